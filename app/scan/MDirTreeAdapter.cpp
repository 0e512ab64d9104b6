/*
 * Feeds the folder tree with its managers, file counts, captions and icons. nodeCaption() first
 * asks which manager a row came from, then how deep the node lies, and looks at the marked roots
 * and the engine's device only for top-level nodes. The marks are node pointers added from outside
 * through the add...Root() methods, and clear() must drop them together with the rows. The
 * managers are borrowed and stay set across clear().
 */
#include "MDirTreeAdapter.h"

#include <QCoreApplication>

#include "FmResources.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

namespace {
// The scan window's texts, translated in its context.
QString scanText(const char *text) { return QCoreApplication::translate("MScanDialog", text); }
} // namespace

// Loaded once and kept as members, because nodeCaption() hands out pointers to them.
MDirTreeAdapter::MDirTreeAdapter(QObject *parent) : MBaseTreeAdapter(parent)
{
    FmInitResources();
    m_desktopIcon.load(QStringLiteral(":/images/desktop_20.png"));
    m_sysRecycleIcon.load(QStringLiteral(":/images/sys_recyclebin_20.png"));
    m_lostNameIcon.load(QStringLiteral(":/images/lostname_20.png"));
    m_folderIcon.load(QStringLiteral(":/images/folder_20.png"));
    m_lostPathIcon.load(QStringLiteral(":/images/lostpath_20.png"));
    m_recycleIcon.load(QStringLiteral(":/images/recyclebin_20.png"));
    m_diskIcon.load(QStringLiteral(":/images/list_disk.png"));
    m_officeIcon.load(QStringLiteral(":/images/path_icon/office_20.png"));
}

void MDirTreeAdapter::clear()
{
    MBaseTreeAdapter::clear();
    m_recycleBinMode = false;
    // The sets hold bare pointers. An entry left from an earlier scan could match a new node at
    // the same address and give it the wrong caption.
    for (QSet<FileNodeFT *> *s :
         {&m_imageRoots, &m_deepRoots, &m_orphanRoots, &m_scanPathRoots, &m_desktopRoots, &m_officeRoots})
        s->clear();
}

// Relies on the manager noted in the last walk, so a node that is no row gives -1.
qint32 MDirTreeAdapter::nodeFileCount(FileNodeFT *node)
{
    FileSystemMgr *mgr = node ? managerOfRow(node) : nullptr;
    if (!mgr)
        return -1;
    return mgr->fileCount(node, mgr == m_deleted);
}

// The order here is the order on screen: the folders first, the deleted files after them. A
// manager not set yet is left out.
void MDirTreeAdapter::managers(QList<FileSystemMgr *> *out)
{
    if (m_allFiles)
        out->append(m_allFiles);
    if (m_deleted)
        out->append(m_deleted);
}

void MDirTreeAdapter::setAllFilesManager(FileSystemMgr *mgr)
{
    if (mgr == m_allFiles)
        return;
    m_allFiles = mgr;
    // Goes through the timer, so setting both managers in a row leads to one relayout.
    requestUpdate();
}

void MDirTreeAdapter::setDeletedManager(FileSystemMgr *mgr)
{
    if (mgr == m_deleted)
        return;
    m_deleted = mgr;
    requestUpdate();
}

void MDirTreeAdapter::expandFirstRoot()
{
    QSet<FileNodeFT *> &expanded = expandedSet();
    expanded.clear();
    auto firstFolder = [](FileSystemMgr *mgr) -> FileNodeFT * {
        if (!mgr)
            return nullptr;
        // Top-level files are passed over, since they have no row that could be expanded.
        for (FileNodeFT *n : *mgr->topLevelNodes())
            if (n->isFolder)
                return n;
        return nullptr;
    };
    if (FileNodeFT *n = firstFolder(m_allFiles))
        expanded.insert(n);
    // Reached with an empty set only if the first manager is missing or has no top-level folder.
    if (expanded.isEmpty())
        if (FileNodeFT *n = firstFolder(m_deleted))
            expanded.insert(n);
    relayoutView();
}

void MDirTreeAdapter::nodeCaption(FileNodeFT *node, QString *text, QPixmap **icon)
{
    *icon = &m_folderIcon;
    // Folder icon and empty text are the defaults, so the early returns below still leave valid
    // output.
    text->clear();
    if (!node)
        return;
    FileSystemMgr *mgr = managerOfRow(node);
    // A node that is not a row yet is named through the all-files manager.
    if (!mgr)
        mgr = m_allFiles;
    // Names come from the record (read in place; an id the engine does not
    // know gives an empty name).
    auto recordName = [&]() -> QString { return mgr ? mgr->nodeName(node) : QString(); };
    if (mgr && mgr == m_deleted) {
        if (node->parent) {
            *text = recordName();
        } else {
            *text = scanText(QT_TRANSLATE_NOOP("MScanDialog", "Delete Files"));
            *icon = &m_recycleIcon;
        }
        return;
    }
    if (node->parent) {
        *text = recordName();
        // Only a folder directly below a top-level node is renamed. The test ignores case, so
        // "$RECYCLE.BIN" matches too, while the same name deeper down is shown as it is.
        if (!node->parent->parent && text->startsWith(QLatin1String("$Recycle"), Qt::CaseInsensitive)) {
            *text = scanText(QT_TRANSLATE_NOOP("MScanDialog", "Recycle"));
            *icon = &m_recycleIcon;
        }
        return;
    }
    // Settled before the engine is asked for a device: such a root is captioned with its own
    // record name. The desktop icon needs a mark in both sets.
    if (m_scanPathRoots.contains(node)) {
        *text = recordName();
        if (m_desktopRoots.contains(node))
            *icon = &m_desktopIcon;
        return;
    }
    IMKrinto *root = MKrintoSDK::root();
    // Nodes without a record and id 0 are not looked up. A null at any step of this chain leaves
    // the display name empty and the device tests off.
    IMFileManager *fm = root && node->fileId != kNoRecordId && node->fileId != 0
                            ? root->GetFileManagerFromFileID(node->fileId)
                            : nullptr;
    IMDevice *device = fm ? fm->GetDevice() : nullptr;
    const QString display = device ? device->GetDisplayName() : QString();
    bool officeFolder = false;
    if (fm) {
        MFileInfo info;
        readFileInfo(&info, node->fileId);
        // Both the attribute and the name must match. The pointers in info may be null and are
        // tested before they are read.
        officeFolder = info.attribute && (*info.attribute & MATTR_OFFICE_TOP) && info.name &&
                       info.name->compare(QLatin1String("NoSavedFile"), Qt::CaseInsensitive) == 0;
    }
    // The first match wins, so an orphan root keeps its caption even on a device named "Deep". In
    // recycle-bin mode a device shown as "C:" becomes "C: - " plus the translated word, and the
    // image test in the last branch is not reached.
    if (m_orphanRoots.contains(node)) {
        *text = scanText(QT_TRANSLATE_NOOP("MScanDialog", "UnknownDirectoryName"));
        *icon = &m_lostPathIcon;
    } else if (display == QLatin1String("Deep")) {
        *text = scanText(QT_TRANSLATE_NOOP("MScanDialog", "Deep Recovery"));
        *icon = &m_lostNameIcon;
    } else if (officeFolder) {
        *text = tr("Unsaved Office Files");
        *icon = &m_officeIcon;
    } else if (m_recycleBinMode) {
        *text = display + QStringLiteral(" - ") + scanText(QT_TRANSLATE_NOOP("MScanDialog", "recyclebin"));
        *icon = &m_sysRecycleIcon;
    } else {
        *icon = &m_diskIcon;
        *text = display;
        if (device && (device->IsImage() || device->IsDiskImage()))
            *text = display + QStringLiteral(" - ") + scanText(QT_TRANSLATE_NOOP("MScanDialog", "mirror"));
    }
}
