// The contract between Veskar's recycling views and the adapters that feed
// them. A view asks its adapter how many items there are and how large they
// are, and asks it to create, fill and dispose of widgets only for the items
// that intersect the visible area; no list of the program makes a widget per
// entry, however many entries a scan finds.
//
// The order of the virtual functions in each interface is fixed (other code
// relies on it): never reorder, insert or remove one.
//
// Ownership: a view never deletes its adapter; whoever made the adapter keeps
// it alive as long as the view. Every widget an adapter creates gets the view
// (or one of its inner widgets) as parent. Who disposes of a widget that left
// the visible area:
//   FmRecyclerIconView              the adapter's destroyItemWidget
//   FmRecyclerListView              the view itself while laying out; the
//                                   adapter's destroyItemWidget after notifyDataSetChanged
//   FmRecyclerMultiColumnListView   cells: the adapter's destroyCell; row
//                                   containers: the view (deleteLater); surplus
//                                   cells of a reused row: the default bindRowCells
//   FmRecyclerTreeView              row widget: the adapter's destroyItemWidget;
//                                   both handle buttons: the view (deleteLater)
//
// Everything here runs on the GUI thread.
#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QWidget;
class FmRecyclerMultiColumnListView;
class FmRecyclerTreeView;
class FmVirtualizedListView;
class ListViewItemContainer;

// What a list adapter may call back on its view (FmRecyclerIconView,
// FmRecyclerListView). The views derive from their widget base first and from
// this second; the adapter reaches the widget through widget().
class FmRecyclerViewBase {
public:
    // Binds the widget of `index` at once when that index is on screen.
    virtual void notifyItemChanged(int index) = 0;                  // 0
    // The item count or size changed: recount and lay out again.
    virtual void notifyDataSetChanged() = 0;                         // 1
    // Every visible widget shows stale data.
    virtual void notifyAllItemsChanged() = 0;                        // 2
    // The view as a widget: the parent of the item widgets.
    virtual QWidget *widget() = 0;                                   // 3
    // The index `w` shows when it is one of the current widgets, else -1.
    virtual int indexOfItemWidget(QWidget *w) = 0;                   // 4

protected:
    ~FmRecyclerViewBase() = default;
};

// Items of one fixed size, for FmRecyclerIconView (a grid) and
// FmRecyclerListView (a single row or column).
class FmRecyclerListViewAdapter {
public:
    virtual ~FmRecyclerListViewAdapter() = default;                  // 0
    virtual QSize itemSize() = 0;                                    // 1
    virtual int itemCount() = 0;                                     // 2
    // A new widget for `index` with parent view->widget(). The icon view binds
    // it later (it may come back empty); the list view never binds, so there
    // it must come back filled.
    virtual QWidget *createItemWidget(int index, FmRecyclerViewBase *view) = 0; // 3
    virtual void destroyItemWidget(QWidget *w) = 0;                  // 4
    // Fills `w` with the data of `index`; an index at or beyond itemCount()
    // leaves the widget unchanged.
    virtual void bindItemWidget(QWidget *w, int index) = 0;          // 5

    FmRecyclerViewBase *view = nullptr; // set once by the view's setAdapter
};

// One visible row of the multi-column view, as adapters see it.
struct RowHolder {
    ListViewItemContainer *container = nullptr;
    QList<QWidget *> cells; // one per column, in column order
    int row = -1;
};

// Rows of cells under a column header, for FmRecyclerMultiColumnListView. It
// has no virtual destructor: implementations are destroyed through their own class.
class FmRecyclerMultiColumnListViewAdapter {
public:
    virtual int headerHeight() = 0;                                                  // 0
    virtual QStringList columnTitles() = 0;                                          // 1
    // Returns the cell already filled for row and column.
    virtual QWidget *createCell(int row, int column, QWidget *parent) = 0;           // 2
    // `position` is the container's place among the containers discarded in
    // the same pass, not a row.
    virtual void destroyCell(QWidget *cell, int position, int column) = 0;           // 3
    virtual void createRowCells(int row, QList<QWidget *> *cells, QWidget *container); // 4
    virtual int rowHeight() = 0;                                                     // 5
    virtual int bottomPadding();                                                     // 6
    virtual int rowCount() = 0;                                                      // 7
    virtual int columnCount() = 0;                                                   // 8
    virtual void bindCell(QWidget *cell, int row, int column) = 0;                   // 9
    virtual void onItemClicked(int row) = 0;                                         // 10
    virtual void onItemDoubleClickedFromListView(int row) = 0;                       // 11
    virtual void onCustomContextMenuRequestedFromListView(int row, int x, int y) = 0; // 12
    virtual void startRebuildList() = 0;                                             // 13
    // Position among the view's current row holders of the highlighted row, -1 for none.
    virtual int currentRow() = 0;                                                    // 14
    virtual void bindRowCells(int row, QList<QWidget *> *cells, int columnCount);    // 15
    virtual int spacingHint();                                                       // 16
    virtual QMargins cellMargins();                                                  // 17
    virtual QMargins headerTextMargins();                                            // 18
    virtual QMargins borderMargins();                                                // 19
    // order 0 unsorted, 1 and 2 the two directions (the adapter defines them).
    virtual void sortByColumn(int column, int order);                                // 20
    // The view's row holders are final; an adapter may read them here.
    virtual void onLayoutEnd();                                                      // 21

    // Called once by the view's setAdapter.
    void setView(FmRecyclerMultiColumnListView *v) { view = v; }

    FmRecyclerMultiColumnListView *view = nullptr;

protected:
    ~FmRecyclerMultiColumnListViewAdapter() = default;
};

// An indented tree with expand and collapse handles, for FmRecyclerTreeView.
// A row is a row of the currently expanded tree, counted from the top.
class FmRecyclerTreeViewAdapter {
public:
    using RowVisitor = std::function<void(int depth, int width)>;

    virtual ~FmRecyclerTreeViewAdapter() = default;                  // 0
    virtual int rowHeight() = 0;                                     // 1
    virtual int itemWidth(int width) = 0;                            // 2
    virtual int rowSpacing() = 0;                                    // 3
    // Asked twice per new row: true for the collapse handle (shown while the
    // row is expanded), then false for the expand handle.
    virtual QAbstractButton *createHandleButton(QWidget *parent, bool collapseHandle) = 0; // 4
    virtual QWidget *createItemWidget(int row, QWidget *parent) = 0; // 5
    virtual void destroyItemWidget(QWidget *w) = 0;                  // 6
    virtual QSize handleSize() = 0;                                  // 7
    virtual int handleSpacing() = 0;                                 // 8
    virtual QMargins contentMargins() = 0;                           // 9
    // Rebuilds the list of visible rows and calls back once per row, in order.
    virtual void forEachVisibleRow(const RowVisitor &callback) = 0;  // 10
    virtual int visibleRowCount() = 0;                               // 11
    virtual void bindItemWidget(QWidget *w, int row) = 0;            // 12
    // Asks for a deferred rebuild; the adapter calls relayoutView when done.
    virtual void requestUpdate() = 0;                                // 13
    virtual void relayoutView() = 0;                                 // 14
    // 0 leaf, 1 expanded, 2 collapsed.
    virtual int expandState(int row) = 0;                            // 15
    virtual int depth(int row) = 0;                                  // 16
    virtual void toggleRow(int row, bool fromCollapseHandle) = 0;    // 17

    FmRecyclerTreeView *view = nullptr;
};

// A vertical list whose items have individual heights and identities, for a
// view that keeps a widget with its item's key.
class FmVirtualizedListViewAdapter {
public:
    virtual ~FmVirtualizedListViewAdapter() = default;               // 0
    virtual int itemCount() = 0;                                     // 1
    virtual int itemHeight(int index) = 0;                           // 2
    virtual int spacingAfter(int index) = 0;                         // 3
    virtual qint64 itemKey(int index) = 0;                           // 4
    virtual QWidget *createItemWidget(int index, QWidget *parent) = 0; // 5
    virtual QMargins contentMargins() = 0;                           // 6
    virtual void bindItemWidget(QWidget *w, int index) = 0;          // 7
    virtual void refreshItemWidget(QWidget *w, int index) = 0;       // 8

    FmVirtualizedListView *view = nullptr;
};
