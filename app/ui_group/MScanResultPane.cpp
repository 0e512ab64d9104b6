#include "MScanResultPane.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

#include "FileIconCache.h"
#include "FileTypeMgr.h"
#include "MKrintoSDK.h"
#include "MScanDialog.h"
#include "QtHelper.h"

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;

QTreeWidget *makeTree(const char *name)
{
    auto *t = new QTreeWidget;
    t->setObjectName(name);
    t->setHeaderHidden(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setUniformRowHeights(true);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return t;
}
} // namespace

MScanResultPane::MScanResultPane(MScanDialog *window)
    : QObject(window), m_window(window), m_dirTree(makeTree("DirTree")), m_typeTree(makeTree("TypeTree")),
      m_list(new QTreeWidget), m_icons(new QListWidget), m_updateTimer(new QTimer(this))
{
    m_list->setObjectName("FileInfoList");
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setStretchLastSection(true);
    m_icons->setObjectName("IconList");
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setIconSize(QSize(64, 64));
    m_icons->setGridSize(QSize(128, 112));
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setWordWrap(true);
    m_icons->setFrameShape(QFrame::NoFrame);
    m_icons->setMinimumHeight(50);
    m_icons->setContextMenuPolicy(Qt::CustomContextMenu);
    m_icons->hide();
    m_typeTree->hide();
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(500);
    connect(m_updateTimer, &QTimer::timeout, this, &MScanResultPane::updateNow);

    for (QTreeWidget *tree : {m_dirTree, m_typeTree}) {
        const bool type = tree == m_typeTree;
        connect(tree, &QTreeWidget::itemClicked, this, [this, type](QTreeWidgetItem *item) {
            if (FileNodeFT *n = nodeOf(item))
                type ? m_window->onTypeTreeItemClicked(n) : m_window->onDirTreeItemClicked(n);
        });
        connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
            if (FileNodeFT *n = nodeOf(item))
                m_expanded.insert(n);
            requestUpdate();
        });
        connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
            m_expanded.remove(nodeOf(item));
        });
    }
    auto onBox = [this](QTreeWidgetItem *item, int column) {
        if (m_syncing || column != 0)
            return;
        FileNodeFT *n = nodeOf(item);
        if (!n)
            return;
        // A click on a partly checked box means "all of it".
        const Qt::CheckState wanted = item->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        if (n->checkState != wanted)
            m_window->onTreeItemCheckChanged(n, wanted);
    };
    connect(m_dirTree, &QTreeWidget::itemChanged, this, onBox);
    connect(m_typeTree, &QTreeWidget::itemChanged, this, onBox);
    connect(m_list, &QTreeWidget::itemChanged, this, onBox);
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        m_window->onFileInfoListItemSelectionChanged(nodeOf(item));
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        m_window->onFileNodeDoubleClicked(nodeOf(item));
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        m_window->showMenu(nodeOf(m_list->itemAt(p)));
    });
    connect(m_icons, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        FileNodeFT *n = nodeOf(item);
        if (m_syncing || !n)
            return;
        const Qt::CheckState wanted = item->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        if (n->checkState != wanted)
            m_window->onTreeItemCheckChanged(n, wanted);
    });
    connect(m_icons, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        m_window->onFileNodeDoubleClicked(nodeOf(item));
    });
    connect(m_icons, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        m_window->showMenu(nodeOf(m_icons->itemAt(p)));
    });
    retranslate();
}

void MScanResultPane::attach(QBoxLayout *left, QBoxLayout *listRow, QBoxLayout *right)
{
    left->addWidget(m_dirTree, 1);
    left->addWidget(m_typeTree, 1);
    listRow->insertWidget(0, m_list, 1);
    right->addWidget(m_icons, 1);
}

void MScanResultPane::retranslate()
{
    m_list->setHeaderLabels({tr("Name"), tr("Size"), tr("Type"), tr("Modified"), tr("Path")});
    m_list->setColumnWidth(0, 200);
    m_list->setColumnWidth(1, 80);
    m_list->setColumnWidth(2, 140);
    m_list->setColumnWidth(3, 140);
    requestUpdate();
}

FileNodeFT *MScanResultPane::nodeOf(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    auto *n = reinterpret_cast<FileNodeFT *>(item->data(0, kNodeRole).value<quintptr>());
    return m_window->managerOf(n) ? n : nullptr;
}

FileNodeFT *MScanResultPane::nodeOf(QListWidgetItem *item) const
{
    if (!item)
        return nullptr;
    auto *n = reinterpret_cast<FileNodeFT *>(item->data(kNodeRole).value<quintptr>());
    return m_window->managerOf(n) ? n : nullptr;
}

void MScanResultPane::clear()
{
    m_updateTimer->stop();
    m_syncing = true;
    m_dirTree->clear();
    m_typeTree->clear();
    m_list->clear();
    m_icons->clear();
    m_syncing = false;
    m_expanded.clear();
    m_dirCurrent = m_typeCurrent = m_content = nullptr;
    m_searchContent = false;
}

void MScanResultPane::showTree(bool typeTree)
{
    m_dirTree->setVisible(!typeTree);
    m_typeTree->setVisible(typeTree);
    requestUpdate();
}

void MScanResultPane::setIconMode(bool on)
{
    m_iconMode = on;
    m_list->setVisible(!on);
    m_icons->setVisible(on);
    requestUpdate();
}

void MScanResultPane::showContent(FileNodeFT *node, bool searchMode)
{
    m_content = node;
    m_searchContent = searchMode;
    rebuildContent();
}

void MScanResultPane::setDirTreeCurrent(FileNodeFT *node)
{
    m_dirCurrent = node;
    for (FileNodeFT *p = node ? node->parent : nullptr; p; p = p->parent)
        m_expanded.insert(p);
    requestUpdate();
}

void MScanResultPane::setTypeTreeCurrent(FileNodeFT *node)
{
    m_typeCurrent = node;
    if (node && node->parent)
        m_expanded.insert(node->parent);
    requestUpdate();
}

void MScanResultPane::setExpanded(FileNodeFT *node, bool expanded)
{
    if (expanded)
        m_expanded.insert(node);
    else
        m_expanded.remove(node);
    requestUpdate();
}

void MScanResultPane::expandFirstRoot()
{
    QList<FileNodeFT *> *tops = m_window->allFilesManager()->topLevelNodes();
    if (!tops->isEmpty())
        setExpanded(tops->first(), true);
}

void MScanResultPane::requestUpdate()
{
    if (!m_updateTimer->isActive())
        m_updateTimer->start();
}

QString MScanResultPane::treeText(FileNodeFT *node, FileSystemMgr *manager) const
{
    if (node->fileId == kNoRecordId) {
        const QString text = manager->nodeName(node);
        return QString("%1 (%2)").arg(text).arg(manager->fileCount(node, false));
    }
    QString name = manager->nodeName(node);
    if (!node->parent) {
        switch (m_window->rootKind(node)) {
        case MScanDialog::RootKind::Orphan: name = tr("Lost folder files"); break;
        case MScanDialog::RootKind::Deep: name = tr("More lost files (deep scan)"); break;
        case MScanDialog::RootKind::Office: name = tr("Unsaved Office files"); break;
        case MScanDialog::RootKind::Desktop: name = tr("Desktop"); break;
        default: {
            QString path;
            manager->nodePath(&path, node);
            if (!path.isEmpty())
                name = path;
        }
        }
    }
    const int count = manager->fileCount(node, manager == m_window->deletedManager());
    return count > 0 ? QString("%1 (%2)").arg(name).arg(count) : name;
}

void MScanResultPane::addTreeItem(QTreeWidget *tree, QTreeWidgetItem *parent, FileNodeFT *node,
                                  FileSystemMgr *manager)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setData(0, kNodeRole, QVariant::fromValue(quintptr(node)));
    item->setText(0, treeText(node, manager));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::CheckState(node->checkState));
    if (node->fileId == kNoRecordId) {
        if (auto *types = qobject_cast<FileTypeMgr *>(manager))
            if (QPixmap *icon = types->categoryIcon(node))
                item->setIcon(0, QIcon(*icon));
    } else {
        item->setIcon(0, FileIconCache::folderIcon());
    }
    bool hasSubfolders = false;
    const bool typeNode = node->fileId == kNoRecordId;
    if (node->children)
        for (FileNodeFT *c : *node->children)
            if (c->isFolder || (typeNode && c->fileId == kNoRecordId)) {
                hasSubfolders = true;
                break;
            }
    item->setChildIndicatorPolicy(hasSubfolders ? QTreeWidgetItem::ShowIndicator
                                                : QTreeWidgetItem::DontShowIndicator);
    if (node == m_dirCurrent || node == m_typeCurrent)
        tree->setCurrentItem(item);
    if (hasSubfolders && m_expanded.contains(node)) {
        for (FileNodeFT *c : *node->children)
            if (c->isFolder || (typeNode && c->fileId == kNoRecordId))
                addTreeItem(tree, item, c, manager);
        item->setExpanded(true);
    }
}

void MScanResultPane::rebuildTree(QTreeWidget *tree, const QList<FileNodeFT *> &tops, FileSystemMgr *manager)
{
    m_syncing = true;
    tree->setUpdatesEnabled(false);
    tree->clear();
    for (FileNodeFT *n : tops)
        addTreeItem(tree, nullptr, n, manager);
    tree->setUpdatesEnabled(true);
    m_syncing = false;
}

void MScanResultPane::updateNow()
{
    m_updateTimer->stop();
    if (m_dirTree->isVisibleTo(m_dirTree->parentWidget()) || !m_typeTree->isVisibleTo(m_typeTree->parentWidget())) {
        QList<FileNodeFT *> tops = *m_window->allFilesManager()->topLevelNodes();
        rebuildTree(m_dirTree, tops, m_window->allFilesManager());
        // "Delete Files" follows the volume trees.
        const QList<FileNodeFT *> deleted = *m_window->deletedManager()->topLevelNodes();
        if (!deleted.isEmpty()) {
            m_syncing = true;
            auto *head = new QTreeWidgetItem(m_dirTree);
            head->setText(0, tr("Delete Files"));
            head->setIcon(0, FileIconCache::folderIcon());
            head->setFlags(Qt::ItemIsEnabled);
            for (FileNodeFT *n : deleted)
                addTreeItem(m_dirTree, head, n, m_window->deletedManager());
            head->setExpanded(true);
            m_syncing = false;
        }
    }
    if (m_typeTree->isVisibleTo(m_typeTree->parentWidget())) {
        QList<FileNodeFT *> categories;
        for (FileCategory *c : m_window->typeManager()->categoryList())
            if (FileNodeFT *n = m_window->typeManager()->categoryNode(c->id))
                if (m_window->typeManager()->fileCount(n, false) > 0)
                    categories << n;
        rebuildTree(m_typeTree, categories, m_window->typeManager());
    }
    rebuildContent();
}

void MScanResultPane::rebuildContent()
{
    QList<FileNodeFT *> rows;
    FileSystemMgr *manager = nullptr;
    if (m_searchContent) {
        manager = m_window->searchManager();
        rows = *manager->topLevelNodes();
    } else if (m_content && (manager = m_window->managerOf(m_content)) && m_content->children) {
        rows = *m_content->children;
    }
    m_syncing = true;
    if (m_iconMode) {
        m_icons->setUpdatesEnabled(false);
        m_icons->clear();
        for (FileNodeFT *n : rows) {
            auto *item = new QListWidgetItem(m_icons);
            item->setData(kNodeRole, QVariant::fromValue(quintptr(n)));
            const QString name = manager->nodeName(n);
            item->setText(name);
            item->setIcon(n->isFolder ? FileIconCache::folderIcon()
                          : n->fileId == kNoRecordId ? QIcon()
                                                     : FileIconCache::fileIconForName(name));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::CheckState(n->checkState));
        }
        m_icons->setUpdatesEnabled(true);
    } else {
        m_list->setUpdatesEnabled(false);
        m_list->clear();
        for (FileNodeFT *n : rows) {
            auto *item = new QTreeWidgetItem(m_list);
            item->setData(0, kNodeRole, QVariant::fromValue(quintptr(n)));
            const QString name = manager->nodeName(n);
            item->setText(0, name);
            item->setIcon(0, n->isFolder ? FileIconCache::folderIcon() : FileIconCache::fileIconForName(name));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::CheckState(n->checkState));
            if (n->fileId != kNoRecordId) {
                MFileInfo info;
                readFileInfo(&info, n->fileId);
                if (!n->isFolder && info.size)
                    item->setText(1, QtHelper::FormatSize(qint64(*info.size), true));
                item->setText(2, n->isFolder ? tr("Folder") : QFileInfo(name).suffix().toUpper());
                QString created, changed;
                manager->nodeTimes(n, &created, &changed, true);
                item->setText(3, changed);
                QString path;
                manager->nodePath(&path, n);
                item->setText(4, path);
            }
        }
        m_list->setUpdatesEnabled(true);
    }
    m_syncing = false;
}

void MScanResultPane::syncChecks(QTreeWidgetItem *item)
{
    if (FileNodeFT *n = nodeOf(item))
        if (item->checkState(0) != n->checkState)
            item->setCheckState(0, Qt::CheckState(n->checkState));
    for (int i = 0; i < item->childCount(); ++i)
        syncChecks(item->child(i));
}

void MScanResultPane::refreshCheckStates()
{
    m_syncing = true;
    for (QTreeWidget *t : {m_dirTree, m_typeTree, m_list})
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            syncChecks(t->topLevelItem(i));
    for (int i = 0; i < m_icons->count(); ++i) {
        QListWidgetItem *item = m_icons->item(i);
        if (FileNodeFT *n = nodeOf(item))
            if (item->checkState() != n->checkState)
                item->setCheckState(Qt::CheckState(n->checkState));
    }
    m_syncing = false;
}
