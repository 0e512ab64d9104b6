// Adapters over generated rows for the recycling views: they record every
// call the view makes (for the call-order and recycling tests) and make
// plain, readable widgets (for the screenshot tour).
#pragma once

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <functional>

#include "FmRecyclerViewBase.h"

namespace viewtest {

// One log line per adapter call, e.g. "create 3", "bind 7", "itemCount".
class CallLog {
public:
    void add(const QString &line) { lines << line; }
    QStringList take()
    {
        QStringList l = lines;
        lines.clear();
        return l;
    }
    int count(const QString &prefix) const;
    QStringList lines;
};

// Items of a grid or strip: a tile with a picture and a caption.
class GridAdapter : public QObject, public FmRecyclerListViewAdapter {
    Q_OBJECT
public:
    GridAdapter(int count, QSize size) : m_count(count), m_size(size) {}
    QSize itemSize() override;
    int itemCount() override;
    QWidget *createItemWidget(int index, FmRecyclerViewBase *view) override;
    void destroyItemWidget(QWidget *w) override;
    void bindItemWidget(QWidget *w, int index) override;

    void setCount(int count) { m_count = count; }
    // Caption and picture of an item (default: "Item <n>", no picture).
    std::function<QString(int)> caption;
    std::function<QPixmap(int)> picture;
    // Whether createItemWidget fills the widget (the strip needs it).
    bool fillOnCreate = false;
    CallLog log;
    int liveWidgets = 0;

private:
    int m_count;
    QSize m_size;
};

// Rows of label cells under a header; sorting reverses the order for 2.
class TableAdapter : public QObject, public FmRecyclerMultiColumnListViewAdapter {
    Q_OBJECT
public:
    explicit TableAdapter(int rows) : m_rows(rows) {}
    int headerHeight() override;
    QStringList columnTitles() override;
    QWidget *createCell(int row, int column, QWidget *parent) override;
    void destroyCell(QWidget *cell, int position, int column) override;
    void createRowCells(int row, QList<QWidget *> *cells, QWidget *container) override;
    int rowHeight() override;
    int rowCount() override;
    int columnCount() override;
    void bindCell(QWidget *cell, int row, int column) override;
    void onItemClicked(int row) override;
    void onItemDoubleClickedFromListView(int row) override { log.add(QString("double %1").arg(row)); }
    void onCustomContextMenuRequestedFromListView(int row, int x, int y) override;
    void startRebuildList() override { log.add("startRebuildList"); }
    int currentRow() override;
    void bindRowCells(int row, QList<QWidget *> *cells, int columnCount) override;
    int bottomPadding() override;
    QMargins cellMargins() override;
    QMargins headerTextMargins() override;
    void sortByColumn(int column, int order) override;
    void onLayoutEnd() override { log.add("onLayoutEnd"); }

    void setRows(int rows) { m_rows = rows; }
    void setRowHeight(int h) { m_rowHeight = h; }
    void setHeaderHeight(int h) { m_headerHeight = h; }
    // Text of a cell for a data row (default: "r<row> c<column>").
    std::function<QString(int row, int column)> text;
    // Picture at the left of the first cell, if any.
    std::function<QPixmap(int row)> icon;
    QStringList titles{"Name", "Size", "Created", "Modified", "Path"};
    QList<QPair<int, int>> sorts; // (column, order) per sortByColumn
    CallLog log;
    int liveCells = 0;
    int current = -1; // data row last clicked

private:
    int dataRow(int row) const;
    void fill(QWidget *cell, int row, int column);
    int m_rows;
    int m_rowHeight = 32;
    int m_headerHeight = 40;
    int m_sortColumn = -1;
    int m_sortOrder = 0;
};

// A tree of generated rows. Each node has a caption, an optional picture,
// a depth and children; the adapter flattens the expanded part.
class TreeAdapter : public QObject, public FmRecyclerTreeViewAdapter {
    Q_OBJECT
public:
    struct Node {
        QString caption;
        QPixmap picture;
        int count = -1; // shown in brackets when >= 0
        bool expanded = false;
        QList<Node *> children;
        ~Node() { qDeleteAll(children); }
    };
    TreeAdapter();
    ~TreeAdapter() override;

    int rowHeight() override;
    int itemWidth(int width) override { return width; }
    int rowSpacing() override;
    QAbstractButton *createHandleButton(QWidget *parent, bool collapseHandle) override;
    QWidget *createItemWidget(int row, QWidget *parent) override;
    void destroyItemWidget(QWidget *w) override;
    QSize handleSize() override;
    int handleSpacing() override;
    QMargins contentMargins() override;
    void forEachVisibleRow(const RowVisitor &callback) override;
    int visibleRowCount() override { return m_rows.size(); }
    void bindItemWidget(QWidget *w, int row) override;
    void requestUpdate() override;
    void relayoutView() override;
    int expandState(int row) override;
    int depth(int row) override;
    void toggleRow(int row, bool fromCollapseHandle) override;

    Node root; // its children are the top-level rows
    CallLog log;
    int liveWidgets = 0;

private:
    struct Row {
        Node *node;
        int depth;
    };
    void fill(QWidget *w, int row);
    QList<Row> m_rows;
};

} // namespace viewtest
