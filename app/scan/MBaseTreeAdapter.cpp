/*
 * Keeps a flat row list and the row widgets in step with the node trees. forEachVisibleRow() walks
 * the expanded folders and rebuilds m_rows, and the methods that take a row number index the list
 * left by the last walk. fillItem() binds a widget to its node in m_itemNodes, which the slots
 * later use to turn the sending widget back into a node. Expansion is stored per node in
 * m_expanded, so it outlasts a relayout, but a change to it shows only after the next walk.
 */
#include "MBaseTreeAdapter.h"

#include <QVariant>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "FmRecyclerTreeView.h"
#include "TreeItem.h"

namespace {
// Files never become rows, so a node that holds only files has nothing to expand.
bool hasFolderChild(const FileNodeFT *n)
{
    if (!n->children)
        return false;
    for (const FileNodeFT *c : *n->children)
        if (c->isFolder)
            return true;
    return false;
}
} // namespace

MBaseTreeAdapter::MBaseTreeAdapter(QObject *parent) : QObject(parent)
{
    FmRegisterNodeMetaTypes();
    m_updateTimer = new QTimer(this);
    m_updateTimer->setSingleShot(true);
    connect(m_updateTimer, &QTimer::timeout, this, &MBaseTreeAdapter::onUpdateTimer);
}

MBaseTreeAdapter::~MBaseTreeAdapter() = default;

QAbstractButton *MBaseTreeAdapter::createHandleButton(QWidget *parent, bool collapseHandle)
{
    auto *b = new QPushButton(parent);
    b->setProperty("btnType", collapseHandle ? QStringLiteral("tree_handler_col") : QStringLiteral("tree_handler_exp"));
    return b;
}

// Used for new and for reused widgets, so whatever depends on the node is set again on each call,
// including the highlight.
void MBaseTreeAdapter::fillItem(TreeItem *item, FileNodeFT *node, bool creating)
{
    QString caption;
    QPixmap *icon = nullptr;
    nodeCaption(node, &caption, &icon);
    // Binding never reports: a partly checked node would otherwise come back
    // as a request to check it.
    QCheckBox *box = item->checkBox();
    // With three states Qt steps a click from unchecked to partly checked first;
    // onCheckBoxStateChanged() turns that into checked.
    if (creating)
        box->setTristate(true);
    if (box->checkState() != node->checkState) {
        const bool was = box->blockSignals(true);
        box->setCheckState(Qt::CheckState(node->checkState));
        box->blockSignals(was);
    }
    item->nameLabel()->setText(caption);
    item->iconLabel()->setPixmap(icon ? *icon : QPixmap());
    item->countLabel()->setText(QString::number(nodeFileCount(node)));
    // Rebinding overwrites the old entry, so the slots report the node the widget shows now.
    m_itemNodes.insert(item, node);
    item->setSelected(m_currentNode && node == m_currentNode);
}

QWidget *MBaseTreeAdapter::createItemWidget(int row, QWidget *parent)
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    auto *item = new TreeItem(parent);
    fillItem(item, m_rows[row], true);
    connect(item, &TreeItem::onItemClicked, this, &MBaseTreeAdapter::onItemClickedFromUI);
    connect(item, &TreeItem::onCheckBoxStateChanged, this, &MBaseTreeAdapter::onCheckBoxStateChanged);
    connect(item, &TreeItem::onItemDoubleClicked, this, &MBaseTreeAdapter::onItemDoubleClickedFromUI);
    return item;
}

// Widgets not created here, or already given up, are ignored. Deletion is deferred because a
// relayout can start inside a slot called by this very widget, as after a double click.
void MBaseTreeAdapter::destroyItemWidget(QWidget *w)
{
    if (!m_itemNodes.contains(w))
        return;
    w->deleteLater();
    m_itemNodes.remove(w);
}

void MBaseTreeAdapter::bindItemWidget(QWidget *w, int row)
{
    auto *item = qobject_cast<TreeItem *>(w);
    if (!item || row < 0 || row >= m_rows.size())
        return;
    fillItem(item, m_rows[row], false);
}

// Depth-first walk with its own stack. Siblings are pushed in reverse so that the first is popped
// first: for A (expanded, with child A1) and B, the stack takes B, A, then A1 after A is popped,
// and the rows come out as A, A1, B. Without a view the old rows are kept.
void MBaseTreeAdapter::forEachVisibleRow(const RowVisitor &callback)
{
    if (!view)
        return;
    m_rows.clear();
    m_rowManagers.clear();
    QList<FileSystemMgr *> mgrs;
    managers(&mgrs);
    struct Entry {
        int depth;
        FileNodeFT *node;
    };
    QList<Entry> stack;
    for (FileSystemMgr *mgr : mgrs) {
        const QList<FileNodeFT *> &top = *mgr->topLevelNodes();
        for (int i = top.size() - 1; i >= 0; --i)
            if (top[i]->isFolder)
                stack.append({0, top[i]});
        while (!stack.isEmpty()) {
            const Entry e = stack.takeLast();
            // Called before the node is appended, so during the callback visibleRowCount() equals
            // the index of the row being reported.
            if (callback)
                callback(e.depth, kItemWidth);
            m_rows.append(e.node);
            m_rowManagers.insert(e.node, mgr);
            if (e.node->children && !e.node->children->isEmpty() && m_expanded.contains(e.node)) {
                const QList<FileNodeFT *> &ch = *e.node->children;
                for (int i = ch.size() - 1; i >= 0; --i)
                    if (ch[i]->isFolder)
                        stack.append({e.depth + 1, ch[i]});
            }
        }
    }
}

void MBaseTreeAdapter::requestUpdate()
{
    // A running timer is not restarted. Otherwise a steady stream of results would keep pushing
    // the relayout back.
    if (!m_updateTimer->isActive())
        m_updateTimer->start(kUpdateIntervalMs);
}

void MBaseTreeAdapter::relayoutView()
{
    if (view && view->isVisible())
        view->relayout();
}

// Gives 1 for an expanded node, 2 for a collapsed one with a folder to show, and 0 when there is
// nothing to expand or no such row.
int MBaseTreeAdapter::expandState(int row)
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    FileNodeFT *n = m_rows[row];
    if (!n->children || n->children->isEmpty())
        return 0;
    if (m_expanded.contains(n))
        return 1;
    return hasFolderChild(n) ? 2 : 0;
}

int MBaseTreeAdapter::depth(int row)
{
    if (row < 0 || row >= m_rows.size())
        return -1;
    int d = 0;
    for (FileNodeFT *p = m_rows[row]->parent; p; p = p->parent)
        ++d;
    return d;
}

void MBaseTreeAdapter::toggleRow(int row, bool)
{
    if (row < 0 || row >= m_rows.size())
        return;
    FileNodeFT *n = m_rows[row];
    if (!n->children || n->children->isEmpty())
        return;
    // remove() tells whether the node was in the set, which makes this a toggle. The rows stay as
    // they are until the next walk.
    if (!m_expanded.remove(n))
        m_expanded.insert(n);
}

void MBaseTreeAdapter::clear()
{
    m_expanded.clear();
    m_rows.clear();
    m_rowManagers.clear();
    // Drops a relayout still pending for the old rows.
    m_updateTimer->stop();
}

// Null is normal here: only rows that currently have a widget are in the map.
TreeItem *MBaseTreeAdapter::widgetOf(FileNodeFT *node) const
{
    if (!node)
        return nullptr;
    for (auto it = m_itemNodes.constBegin(); it != m_itemNodes.constEnd(); ++it)
        if (it.value() == node)
            return qobject_cast<TreeItem *>(it.key());
    return nullptr;
}

void MBaseTreeAdapter::setCurrentNode(FileNodeFT *node)
{
    if (node == m_currentNode)
        return;
    if (TreeItem *old = widgetOf(m_currentNode))
        old->setSelected(false);
    m_currentNode = nullptr;
    if (!node)
        return;
    // Set before the relayout below, because fillItem() reads it to highlight the row when it gets
    // its widget.
    m_currentNode = node;
    if (TreeItem *w = widgetOf(node)) {
        w->setSelected(true);
        return;
    }
    // Starts at the parent: the node has to become visible, but is not opened itself.
    for (FileNodeFT *p = node->parent; p; p = p->parent)
        m_expanded.insert(p);
    relayoutView();
}

void MBaseTreeAdapter::setExpanded(FileNodeFT *node, bool expand)
{
    if (!node || !node->isFolder)
        return;
    bool changed = false;
    if (expand) {
        for (FileNodeFT *n = node; n; n = n->parent)
            if (!m_expanded.contains(n)) {
                m_expanded.insert(n);
                changed = true;
            }
    } else {
        // Collapsing removes just this node. Folders below keep their mark and are open again when
        // it is next expanded.
        changed = m_expanded.remove(node);
    }
    if (changed)
        relayoutView();
}

void MBaseTreeAdapter::refreshCheckStates()
{
    for (auto it = m_itemNodes.constBegin(); it != m_itemNodes.constEnd(); ++it) {
        auto *item = qobject_cast<TreeItem *>(it.key());
        if (!item || item->checkBox()->checkState() == it.value()->checkState)
            continue;
        // Signals are blocked because this change comes from the node; without that it would be
        // reported as a wish of the user.
        const bool was = item->checkBox()->blockSignals(true);
        item->checkBox()->setCheckState(Qt::CheckState(it.value()->checkState));
        item->checkBox()->blockSignals(was);
    }
}

// Works only inside a slot called by a row widget's signal. For a direct call, or a widget already
// given up, it is null and the slots return.
FileNodeFT *MBaseTreeAdapter::senderNode() const
{
    return m_itemNodes.value(qobject_cast<QWidget *>(sender()), nullptr);
}

void MBaseTreeAdapter::onUpdateTimer() { relayoutView(); }

void MBaseTreeAdapter::onItemClickedFromUI()
{
    FileNodeFT *n = senderNode();
    if (!n)
        return;
    // Comes before the signal so that a receiver already sees the new currentNode().
    setCurrentNode(n);
    emit onItemClicked(n);
}

void MBaseTreeAdapter::onItemDoubleClickedFromUI()
{
    FileNodeFT *n = senderNode();
    if (!n)
        return;
    bool changed = false;
    if (m_expanded.contains(n)) {
        m_expanded.remove(n);
        changed = true;
    } else if (hasFolderChild(n)) {
        m_expanded.insert(n);
        changed = true;
    }
    setCurrentNode(n);
    emit onItemClicked(n);
    // Left to the end, as the relayout may rebind or give up the widget whose signal is being
    // handled.
    if (changed)
        relayoutView();
}

void MBaseTreeAdapter::onCheckBoxStateChanged(int newCheckState)
{
    FileNodeFT *n = senderNode();
    if (!n)
        return;
    // Clicking an unchecked box delivers partly checked, which becomes checked here and is
    // reported. The node is left alone, and the box shows its final state after
    // refreshCheckStates().
    const int state = newCheckState == Qt::PartiallyChecked ? Qt::Checked : newCheckState;
    if (state != n->checkState)
        emit checkStateChanged(n, Qt::CheckState(state));
}
