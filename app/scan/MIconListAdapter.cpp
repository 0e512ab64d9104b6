/*
 * Supplies a recycler view with cells from one of two borrowed node lists, a folder's children or
 * a separate list of rows. setFolder and setRows select a source, drop the other one and notify
 * the view, which can then count the rows and bind nodes to cells by index. Signals from the cells
 * are passed on to the adapter's own listeners. Neither list is copied or deleted here, so the one
 * in use must stay alive until it is replaced or cleared.
 */
#include "MIconListAdapter.h"

#include "FileSystemMgr.h"
#include "MIconView.h"

MIconListAdapter::MIconListAdapter(QObject *parent) : QObject(parent) { FmRegisterNodeMetaTypes(); }

int MIconListAdapter::itemCount()
{
    if (m_folderMode)
        return m_folderNode && m_folderNode->children ? m_folderNode->children->size() : 0;
    return m_listRows ? m_listRows->size() : 0;
}

FileNodeFT *MIconListAdapter::nodeAt(int index) const
{
    const QList<FileNodeFT *> *src =
        m_folderMode ? (m_folderNode ? m_folderNode->children : nullptr) : m_listRows;
    if (!src || index < 0 || index >= src->size())
        return nullptr;
    return src->at(index);
}

QWidget *MIconListAdapter::createItemWidget(int, FmRecyclerViewBase *v)
{
    auto *cell = new MIconView(v ? v->widget() : nullptr);
    connect(cell, &MIconView::onCheckStateChanged, this, &MIconListAdapter::checkStateChanged);
    connect(cell, &MIconView::onDoubleClicked, this, &MIconListAdapter::onItemDoubleClicked);
    connect(cell, &MIconView::notifyNenu, this, &MIconListAdapter::onNotifyNenu);
    return cell;
}

void MIconListAdapter::destroyItemWidget(QWidget *w) { delete w; }

// An index that no longer has a node leaves the cell showing what it had before.
void MIconListAdapter::bindItemWidget(QWidget *w, int index)
{
    auto *cell = qobject_cast<MIconView *>(w);
    FileNodeFT *n = nodeAt(index);
    if (cell && n)
        cell->setFileNode(m_manager, n);
}

void MIconListAdapter::changed()
{
    if (view)
        view->notifyDataSetChanged();
}

// The mode and the manager are kept; with both sources null the count is 0 in either mode.
void MIconListAdapter::clear()
{
    m_folderNode = nullptr;
    m_listRows = nullptr;
    changed();
}

void MIconListAdapter::setFolder(FileSystemMgr *manager, FileNodeFT *folder)
{
    m_manager = manager;
    m_folderNode = folder;
    m_listRows = nullptr;
    m_folderMode = true;
    changed();
}

void MIconListAdapter::setRows(FileSystemMgr *manager, QList<FileNodeFT *> *rows)
{
    m_manager = manager;
    m_listRows = rows;
    m_folderNode = nullptr;
    m_folderMode = false;
    changed();
}

void MIconListAdapter::onItemClicked(PreviewListItem *) {}

void MIconListAdapter::onNotifyNenu(FileNodeFT *ft) { emit notifyNenu(ft); }
