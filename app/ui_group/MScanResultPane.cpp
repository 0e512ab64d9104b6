/*
 * Builds the four result views with their adapters and keeps them in step with the node and the
 * modes the window chooses. Clicks, checks and menu requests go out to the window; its choices
 * come back through the setters, which either bind the content at once or ask for a delayed
 * update. m_content, m_searchContent and m_iconMode decide what bindContent shows, and m_boundRows
 * remembers which rows it used, so updateNow can tell a new list from new entries in the same
 * list. The nodes are borrowed, so clear() has to run before their managers free them.
 */
#include "MScanResultPane.h"

#include <QBoxLayout>
#include <QTimer>

#include "FileIconCache.h"
#include "FmRecyclerIconView.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"
#include "MDirTreeAdapter.h"
#include "MFileListAdapter.h"
#include "MIconListAdapter.h"
#include "MScanDialog.h"
#include "MTypeTreeAdapter.h"
#include "QtHelper.h"

// Members are initialised in the order the header declares them, so the views have to stay
// declared ahead of the adapters that receive them. The views start without a parent; attach hands
// them to layouts and so to the widgets these manage.
MScanResultPane::MScanResultPane(MScanDialog *window)
    : QObject(window), m_window(window), m_dirView(new FmRecyclerTreeView), m_typeView(new FmRecyclerTreeView),
      m_listView(new FmRecyclerMultiColumnListView), m_iconView(new FmRecyclerIconView),
      // Each adapter lives as long as its view (a view never deletes its adapter).
      m_dirAdapter(new MDirTreeAdapter(m_dirView)), m_typeAdapter(new MTypeTreeAdapter(m_typeView)),
      m_listAdapter(new MFileListAdapter(m_listView)), m_iconAdapter(new MIconListAdapter(m_iconView)),
      m_updateTimer(new QTimer(this))
{
    FileIconCache::initFileIcons(QSize(20, 20));
    const QString base = QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")});
    m_dirView->setObjectName("DirTree");
    m_typeView->setObjectName("TypeTree");
    for (FmRecyclerTreeView *v : {m_dirView, m_typeView}) {
        v->setStyleSheet(base + QStringLiteral("FmRecyclerTreeView{background:#FFFFFF}"));
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The adapters get their managers before the views get the adapters, so a view that asks for
    // rows while being connected already has a source behind it.
    m_dirAdapter->setAllFilesManager(window->allFilesManager());
    m_dirAdapter->setDeletedManager(window->deletedManager());
    m_typeAdapter->setManager(window->typeManager());
    m_dirView->setAdapter(m_dirAdapter);
    m_typeView->setAdapter(m_typeAdapter);

    m_listView->setObjectName("FileInfoList");
    m_listView->setStyleSheet(base);
    m_listView->setHeader(new FileListHeader(m_listView));
    m_listView->setAdapter(m_listAdapter);
    m_listView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listView->setColumnsFitWidth(true);
    m_listView->setFirstColumnMinimum(kNameColumnMinimum);
    // Writes into the header set above, so it cannot move ahead of setHeader.
    resetColumnWidths();

    m_iconView->setObjectName("IconList");
    m_iconView->setStyleSheet(QStringLiteral("FmRecyclerIconView{background:#FFFFFF}"));
    m_iconView->setSpacing(10, QMargins(10, 10, 10, 10));
    m_iconView->setAdapter(m_iconAdapter);
    m_iconView->setMinimumHeight(50);
    // The start state is the folder tree with the list. The hidden grid has to agree with
    // m_iconMode being false, as bindContent fills only the view that flag names.
    m_iconView->hide();
    m_typeView->hide();

    // Single shot, so after an update the timer rests until the next request starts it.
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(500);
    connect(m_updateTimer, &QTimer::timeout, this, &MScanResultPane::updateNow);

    // Every click reports; the window decides.
    connect(m_dirAdapter, &MBaseTreeAdapter::onItemClicked, window, &MScanDialog::onDirTreeItemClicked);
    connect(m_typeAdapter, &MBaseTreeAdapter::onItemClicked, window, &MScanDialog::onTypeTreeItemClicked);
    for (MBaseTreeAdapter *a : {static_cast<MBaseTreeAdapter *>(m_dirAdapter),
                                static_cast<MBaseTreeAdapter *>(m_typeAdapter)})
        connect(a, &MBaseTreeAdapter::checkStateChanged, window, &MScanDialog::onTreeItemCheckChanged);
    connect(m_listAdapter, &MFileListAdapter::checkStateChanged, window, &MScanDialog::onTreeItemCheckChanged);
    // The row is made current before the window hears of the click, so the list already has its
    // new selection when the window reacts. qOverload picks the signal variant that carries the
    // node.
    connect(m_listAdapter, qOverload<FileNodeFT *>(&MFileListAdapter::onItemClicked), this,
            [this](FileNodeFT *node) {
                m_listAdapter->setCurrentNode(node);
                m_window->onFileInfoListItemSelectionChanged(node);
            });
    connect(m_listAdapter, &MFileListAdapter::onItemDoubleClicked, window, &MScanDialog::onFileNodeDoubleClicked);
    connect(m_listAdapter, &MFileListAdapter::onCustomContextMenuRequested, this,
            [this](FileNodeFT *node, int, int) { m_window->showMenu(node); });
    connect(m_iconAdapter, &MIconListAdapter::checkStateChanged, window, &MScanDialog::onTreeItemCheckChanged);
    connect(m_iconAdapter, &MIconListAdapter::onItemDoubleClicked, window, &MScanDialog::onFileNodeDoubleClicked);
    connect(m_iconAdapter, &MIconListAdapter::notifyNenu, window, &MScanDialog::showMenu);
}

void MScanResultPane::attach(QBoxLayout *left, QBoxLayout *listRow, QBoxLayout *right)
{
    // Both trees sit in the same column with equal stretch; a layout skips hidden widgets, so the
    // visible tree gets the whole room.
    left->addWidget(m_dirView, 1);
    left->addWidget(m_typeView, 1);
    // Index 0 puts the list ahead of whatever the row already holds.
    listRow->insertWidget(0, m_listView, 1);
    right->addWidget(m_iconView, 1);
}

void MScanResultPane::resetColumnWidths()
{
    const int widths[] = {200, 80, 140, 140, 520};
    for (int c = 0; c < 5; ++c)
        m_listView->header()->setColumnWidth(c, widths[c], true);
    m_listView->relayout();
}

void MScanResultPane::retranslate()
{
    m_listView->reloadColumnTitles();
    requestUpdate();
}

void MScanResultPane::clear()
{
    // Stopped first, so no late update starts from nodes that are about to be freed. m_iconMode is
    // left alone: the choice between list and grid survives a clear.
    m_updateTimer->stop();
    m_content = nullptr;
    m_boundRows = nullptr;
    m_searchContent = false;
    m_listAdapter->reset(true);
    m_iconAdapter->clear();
    m_dirAdapter->clear();
    m_typeAdapter->clear();
    // Laid out directly, because the timer that would otherwise do it has just been stopped.
    m_dirView->relayout();
    m_typeView->relayout();
}

// updateNow skips a hidden tree, so the one that now appears may lag behind its data; hence the
// request.
void MScanResultPane::showTree(bool typeTree)
{
    m_dirView->setVisible(!typeTree);
    m_typeView->setVisible(typeTree);
    requestUpdate();
}

void MScanResultPane::setIconMode(bool on)
{
    // Set before bindContent, which fills the view this flag names and empties the other.
    // m_content stays, so the same folder or hits appear in the new view.
    m_iconMode = on;
    m_listView->setVisible(!on);
    m_iconView->setVisible(on);
    bindContent();
}

// Binds at once instead of waiting for the timer. A null node without search mode empties both
// views; in search mode the node is stored but does not affect the rows.
void MScanResultPane::showContent(FileNodeFT *node, bool searchMode)
{
    m_content = node;
    m_searchContent = searchMode;
    bindContent();
}

void MScanResultPane::bindContent()
{
    FileSystemMgr *manager = nullptr;
    QList<FileNodeFT *> *rows = nullptr;
    if (m_searchContent) {
        manager = m_window->searchManager();
        rows = manager->topLevelNodes();
    } else if (m_content && (manager = m_window->managerOf(m_content))) {
        rows = m_content->children;
    }
    // Stored even when null: a folder without a child yet may have no list, and that null is what
    // lets updateNow notice the list once it exists.
    m_boundRows = rows;
    // No manager means nothing to show: either no node was chosen, or managerOf found no owner for
    // it.
    if (!manager) {
        m_listAdapter->reset(true);
        m_iconAdapter->clear();
        return;
    }
    // Only the shown view is bound; the hidden one is bound when it shows.
    if (m_iconMode) {
        if (m_searchContent)
            m_iconAdapter->setRows(manager, rows);
        else
            m_iconAdapter->setFolder(manager, m_content);
        m_listAdapter->reset(true);
    } else {
        m_iconAdapter->clear();
        // The manager goes in ahead of the rows or folder that belong to it.
        m_listAdapter->setManager(manager);
        if (m_searchContent) {
            m_listAdapter->setRows(rows);
        } else {
            // A folder whose children list appeared since it was shown is bound anew.
            if (m_listAdapter->folder() == m_content)
                m_listAdapter->setFolder(nullptr);
            m_listAdapter->setFolder(m_content);
        }
    }
}

// Asks the adapter of the shown view row by row, so the result follows the adapter's order and
// count, not those of m_content->children. The returned list is a copy, but its nodes stay
// borrowed.
QList<FileNodeFT *> MScanResultPane::contentRows() const
{
    QList<FileNodeFT *> out;
    if (m_iconMode) {
        for (int i = 0, n = m_iconAdapter->itemCount(); i < n; ++i)
            out << m_iconAdapter->nodeAt(i);
    } else {
        for (int i = 0, n = m_listAdapter->rowCount(); i < n; ++i)
            out << m_listAdapter->nodeAt(i);
    }
    return out;
}

void MScanResultPane::setDirTreeCurrent(FileNodeFT *node)
{
    m_dirAdapter->setCurrentNode(node);
    requestUpdate();
}

void MScanResultPane::setTypeTreeCurrent(FileNodeFT *node)
{
    m_typeAdapter->setCurrentNode(node);
    requestUpdate();
}

void MScanResultPane::setExpanded(FileNodeFT *node, bool expanded)
{
    // The node's owner picks the tree, not which tree is visible: what the type manager does not
    // recognise goes to the folder tree.
    if (m_window->typeManager()->isValidNode(node))
        m_typeAdapter->setExpanded(node, expanded);
    else
        m_dirAdapter->setExpanded(node, expanded);
    requestUpdate();
}

void MScanResultPane::expandFirstRoot() { m_dirAdapter->expandFirstRoot(); }

void MScanResultPane::markImageRoot(FileNodeFT *node) { m_dirAdapter->addImageRoot(node); }
void MScanResultPane::markDeepRoot(FileNodeFT *node) { m_dirAdapter->addDeepRoot(node); }
void MScanResultPane::markOrphanRoot(FileNodeFT *node) { m_dirAdapter->addOrphanRoot(node); }
void MScanResultPane::markOfficeRoot(FileNodeFT *node) { m_dirAdapter->addOfficeRoot(node); }
void MScanResultPane::setRecycleBinMode(bool on) { m_dirAdapter->setRecycleBinMode(on); }

void MScanResultPane::markScanPathRoot(FileNodeFT *node, bool desktop)
{
    // A desktop folder is registered twice, as a scan path root and as a desktop root.
    m_dirAdapter->addScanPathRoot(node);
    if (desktop)
        m_dirAdapter->addDesktopRoot(node);
}

void MScanResultPane::requestUpdate()
{
    // A running timer is not restarted: requests at 0, 200 and 400 ms share one update at 500 ms.
    // Restarting it would let a steady stream of requests put the update off without end.
    if (!m_updateTimer->isActive())
        m_updateTimer->start();
}

void MScanResultPane::updateNow()
{
    // A direct call takes over a pending request, so the same update does not run again shortly
    // after.
    m_updateTimer->stop();
    // Asks whether the tree itself was hidden within its parent, not whether the window is on
    // screen, so a window not yet shown still gets its tree laid out.
    if (m_dirView->isVisibleTo(m_dirView->parentWidget()))
        m_dirAdapter->relayoutView();
    if (m_typeView->isVisibleTo(m_typeView->parentWidget()))
        m_typeAdapter->relayoutView();
    const QList<FileNodeFT *> *rows = m_searchContent ? m_window->searchManager()->topLevelNodes()
                                      : m_content && m_window->managerOf(m_content) ? m_content->children
                                                                                    : nullptr;
    // Compares pointers, not contents. A folder bound while it had no list has null here; its
    // first child brings a list, the pointers differ and the content is bound anew. Later children
    // join the same list, so a refresh is enough.
    if (rows != m_boundRows)
        bindContent();
    else if (m_iconMode)
        m_iconView->notifyDataSetChanged();
    else
        m_listAdapter->refresh();
}

// Runs at once, so a clicked box does not wait up to 500 ms for the timer, and covers the hidden
// views too, so they are right when they appear.
void MScanResultPane::refreshCheckStates()
{
    m_dirAdapter->refreshCheckStates();
    m_typeAdapter->refreshCheckStates();
    m_listAdapter->refreshCheckStates();
    m_iconView->notifyAllItemsChanged();
}
