// The result views of the scan window: the folder tree (every volume, then
// "Delete Files"), the type tree, the five-column file list and the thumbnail
// grid, each a recycling view over its adapter (MDirTreeAdapter,
// MTypeTreeAdapter, MFileListAdapter, MIconListAdapter). The window talks to
// them only through this class. The views never change a mark: a click on a
// box goes to MScanDialog::onTreeItemCheckChanged, which sets the marks and
// asks for refreshCheckStates.
//
// GUI thread only.
#pragma once

#include <QList>
#include <QObject>

class FileNodeFT;
class FileSystemMgr;
class FmRecyclerIconView;
class FmRecyclerMultiColumnListView;
class FmRecyclerTreeView;
class MDirTreeAdapter;
class MFileListAdapter;
class MIconListAdapter;
class MScanDialog;
class MTypeTreeAdapter;
class QBoxLayout;
class QTimer;

class MScanResultPane : public QObject {
    Q_OBJECT
public:
    // With the preview pane open the list is narrow: names keep this much
    // room (their beginnings and extensions tell them apart).
    static constexpr int kNameColumnMinimum = 180;

    explicit MScanResultPane(MScanDialog *window);
    // Places the views: the trees into the left column, the list before the
    // preview pane, the thumbnails below the list.
    void attach(QBoxLayout *left, QBoxLayout *listRow, QBoxLayout *right);

    // Lets go of every node (before the managers free them).
    void clear();
    void showTree(bool typeTree);
    void setIconMode(bool on);
    // The list and the grid show the children of `node`, or the search hits.
    void showContent(FileNodeFT *node, bool searchMode);
    void setDirTreeCurrent(FileNodeFT *node);
    void setTypeTreeCurrent(FileNodeFT *node);
    void setExpanded(FileNodeFT *node, bool expanded);
    void expandFirstRoot();
    // Where a top-level folder came from, for its caption and picture.
    void markImageRoot(FileNodeFT *node);
    void markDeepRoot(FileNodeFT *node);
    void markOrphanRoot(FileNodeFT *node);
    void markScanPathRoot(FileNodeFT *node, bool desktop);
    void markOfficeRoot(FileNodeFT *node);
    void setRecycleBinMode(bool on);
    // Coalesced: the views follow the trees at most every 500 ms.
    void requestUpdate();
    void refreshCheckStates();
    void retranslate();
    // Name, size, two dates and path: 200, 80, 140, 140 and 520 pixels as
    // wanted; the list fits them to its width (the path column takes what is
    // left, a narrow list shrinks all), so the header ends at its right edge.
    void resetColumnWidths();
    // Relayouts every view now (tests and the tour call it instead of waiting).
    void updateNow();

    FmRecyclerTreeView *dirTree() const { return m_dirView; }
    FmRecyclerTreeView *typeTree() const { return m_typeView; }
    FmRecyclerMultiColumnListView *fileList() const { return m_listView; }
    FmRecyclerIconView *iconList() const { return m_iconView; }
    MDirTreeAdapter *dirAdapter() const { return m_dirAdapter; }
    MTypeTreeAdapter *typeAdapter() const { return m_typeAdapter; }
    MFileListAdapter *listAdapter() const { return m_listAdapter; }
    MIconListAdapter *iconAdapter() const { return m_iconAdapter; }
    // The rows the list or the grid shows now (folder children or search hits).
    QList<FileNodeFT *> contentRows() const;

private:
    void bindContent();

    MScanDialog *m_window;
    FmRecyclerTreeView *m_dirView;
    FmRecyclerTreeView *m_typeView;
    FmRecyclerMultiColumnListView *m_listView;
    FmRecyclerIconView *m_iconView;
    MDirTreeAdapter *m_dirAdapter;
    MTypeTreeAdapter *m_typeAdapter;
    MFileListAdapter *m_listAdapter;
    MIconListAdapter *m_iconAdapter;
    QTimer *m_updateTimer;
    FileNodeFT *m_content = nullptr;
    // The children list the views were bound to: a folder gets its list with
    // its first child, so the binding is renewed when it appears.
    const QList<FileNodeFT *> *m_boundRows = nullptr;
    bool m_searchContent = false;
    bool m_iconMode = false;
};
