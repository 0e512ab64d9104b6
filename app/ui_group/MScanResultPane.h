// The result views of the scan window behind one small interface: the folder
// tree (all files, then "Delete Files"), the type tree, the file list and the
// thumbnail grid. This form draws them with plain item widgets filled from
// the node managers; the recycling views with their adapters take the same
// places through the same calls. The views never change a mark: a click on
// a box goes to MScanDialog::onTreeItemCheckChanged, which sets the marks and
// asks for refreshCheckStates.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class FileNodeFT;
class FileSystemMgr;
class MScanDialog;
class QBoxLayout;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class MScanResultPane : public QObject {
    Q_OBJECT
public:
    explicit MScanResultPane(MScanDialog *window);
    // Places the views: the trees into the left column, the list before the
    // preview pane, the thumbnails below the list.
    void attach(QBoxLayout *left, QBoxLayout *listRow, QBoxLayout *right);

    void clear();
    void showTree(bool typeTree);
    void setIconMode(bool on);
    void showContent(FileNodeFT *node, bool searchMode);
    void setDirTreeCurrent(FileNodeFT *node);
    void setTypeTreeCurrent(FileNodeFT *node);
    void setExpanded(FileNodeFT *node, bool expanded);
    void expandFirstRoot();
    // Coalesced: the views follow the trees at most every 500 ms.
    void requestUpdate();
    void refreshCheckStates();
    void retranslate();

    QTreeWidget *dirTree() const { return m_dirTree; }
    QTreeWidget *typeTree() const { return m_typeTree; }
    QTreeWidget *fileList() const { return m_list; }
    QListWidget *iconList() const { return m_icons; }
    // The node a row or item stands for (null when it is gone).
    FileNodeFT *nodeOf(QTreeWidgetItem *item) const;
    FileNodeFT *nodeOf(QListWidgetItem *item) const;
    // Rebuilds now (tests and the tour call it instead of waiting).
    void updateNow();

private:
    void rebuildTree(QTreeWidget *tree, const QList<FileNodeFT *> &tops, FileSystemMgr *manager);
    void addTreeItem(QTreeWidget *tree, QTreeWidgetItem *parent, FileNodeFT *node, FileSystemMgr *manager);
    void rebuildContent();
    QString treeText(FileNodeFT *node, FileSystemMgr *manager) const;
    void syncChecks(QTreeWidgetItem *item);

    MScanDialog *m_window;
    QTreeWidget *m_dirTree;
    QTreeWidget *m_typeTree;
    QTreeWidget *m_list;
    QListWidget *m_icons;
    QTimer *m_updateTimer;
    QSet<FileNodeFT *> m_expanded;
    FileNodeFT *m_dirCurrent = nullptr;
    FileNodeFT *m_typeCurrent = nullptr;
    FileNodeFT *m_content = nullptr;
    bool m_searchContent = false;
    bool m_iconMode = false;
    bool m_syncing = false;
};
