/*
 * Feeds the type tree its counts, captions and icons from the FileTypeMgr passed to setManager;
 * without one, counts are 0 and captions empty.
 */
#include "MTypeTreeAdapter.h"

#include "FileTypeMgr.h"
#include "FmResources.h"

MTypeTreeAdapter::MTypeTreeAdapter(QObject *parent) : MBaseTreeAdapter(parent)
{
    FmInitResources();
    m_folderIcon.load(QStringLiteral(":/images/folder_20.png"));
}

qint32 MTypeTreeAdapter::nodeFileCount(FileNodeFT *node)
{
    return m_typeManager && node ? m_typeManager->fileCount(node, false) : 0;
}

void MTypeTreeAdapter::managers(QList<FileSystemMgr *> *out)
{
    if (m_typeManager)
        out->append(m_typeManager);
}

void MTypeTreeAdapter::nodeCaption(FileNodeFT *node, QString *text, QPixmap **icon)
{
    *icon = &m_folderIcon;
    if (!m_typeManager || !node) {
        text->clear();
        return;
    }
    *text = m_typeManager->categoryText(node);
    // Only a folder node without a parent takes its category's icon; deeper nodes, and categories
    // that return none, keep the folder icon.
    if (!node->parent && node->isFolder)
        if (QPixmap *pm = m_typeManager->categoryIcon(node))
            *icon = pm;
}
