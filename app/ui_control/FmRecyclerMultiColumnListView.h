// A table of any number of rows under a header row (the scan window's file
// list, the disk viewer's sector list). Only the rows that intersect the
// visible area have widgets: one row container per visible row, one cell per
// column, both reused when the user scrolls. The header is a plain
// MultiColumnListHeader or a FileListHeader with sort indicators.
//
// Rows are placed relative to the scrolled window rather than inside one
// widget as tall as the whole list: a widget cannot be taller than
// 16,777,215 pixels (about 524,000 rows of 32 pixels), so a list of millions
// of files would otherwise never show its last rows.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "FmRecyclerViewBase.h"

class FmRecyclerMultiColumnListView;

// One visible row: the parent of the row's cells.
class ListViewItemContainer : public QWidget {
    Q_OBJECT
public:
    ListViewItemContainer(FmRecyclerMultiColumnListView *view, QWidget *parent);
    bool isHovered() const { return m_hovered; }

public slots:
    void customContextMenuRequestedSlot(QPoint pt);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_hovered = false;
    FmRecyclerMultiColumnListView *m_view;
};

// The column header: titles, one width per title, boundaries dragged with the
// mouse (never narrower than 80 pixels).
class MultiColumnListHeader : public QWidget {
    Q_OBJECT
public:
    explicit MultiColumnListHeader(QWidget *parent = nullptr);

    void setColumnTitles(const QStringList &titles);
    QStringList columnTitles() const { return m_titles; }
    int columnWidth(int column) const;
    int totalWidth() const;
    void setColumnWidth(int column, int width, bool notify);
    void setTextMargins(QMargins margins);
    void setHeaderHeight(int height);
    int columnCount() const { return m_titles.size(); }
    // Left edge of a column (sum of the widths before it).
    int columnLeft(int column) const;
    bool isDragging() const { return m_dragging; }
    bool isOverBoundary() const { return m_overBoundary; }

    virtual void setSortOrder(int column, int order);
    virtual void resetSort();
    virtual int sortOrder(int column);

    // The font of headers and list cells: "Microsoft YaHei" at 14 pixels,
    // falling back to an installed CJK-capable face.
    static QFont listFont();

    // A title as drawn: cut with "…" when its column leaves it too little
    // room; the whole title is then the column's tooltip.
    QString shownTitle(int column) const;

signals:
    void onWidthChanged();
    void onClickedColumnHeader(int column);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Where a column's title starts and the width it may take (less what
    // else the header draws there).
    virtual int titleLeft(int column) const;
    virtual int titleRoom(int column) const;
    // Column under x, -1 for none.
    int columnAt(int x) const;
    // Draws a title into its column's text area; returns the text's left edge.
    int drawTitle(QPainter &p, int column);

    QStringList m_titles;
    QList<int> m_widths;
    int m_textMarginLeft = 0;
    int m_textMarginRight = 0;
    int m_dragColumn = -1;
    bool m_dragging = false;
    bool m_overBoundary = false;
};

// The file list's header: hover and press colours and one sort indicator per
// column but the last, which never reacts to clicks.
class FileListHeader : public MultiColumnListHeader {
    Q_OBJECT
public:
    explicit FileListHeader(QWidget *parent = nullptr);

    void setSortOrder(int column, int order) override;
    void resetSort() override;
    int sortOrder(int column) override;
    int sortColumn() const { return m_sortColumn; }
    // The indicator shown next to a column's title: the neutral, upward or
    // downward picture (for tests and the tour).
    const QPixmap &sortIconFor(int column) const;
    // Where that indicator's picture is drawn: right after the (maybe cut)
    // title; empty for the last column. Its drawn part (the picture has
    // clear margins) never reaches past the column's edge.
    QRect sortIconRect(int column) const;
    QRect sortMarkRect(int column) const;
    void loadSortIcons();

protected:
    int titleLeft(int column) const override;
    int titleRoom(int column) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What follows a title: 4 pixels and the indicator up to its drawn part.
    int markSpace(int column) const;
    int titleIndent(int column) const;

    int m_sortOrder = 0;
    int m_sortColumn = -1;
    QPixmap m_sortNeutral, m_sortUp, m_sortDown;
    int m_markRight = 16; // the indicators' last drawn column in their 16-pixel box
    qreal m_dpr = 1.0;
    int m_hoverColumn = -1;
    bool m_pressed = false;
};

class FmRecyclerMultiColumnListView : public QWidget {
    Q_OBJECT
public:
    explicit FmRecyclerMultiColumnListView(QWidget *parent = nullptr);
    ~FmRecyclerMultiColumnListView() override;

    // Replaces the header (deleting the current one at once); `header` must be
    // a child of this view. Call before setAdapter.
    void setHeader(MultiColumnListHeader *header);
    MultiColumnListHeader *header() const { return m_header; }
    // Attaches once; later calls, null and the attached adapter are ignored.
    void setAdapter(FmRecyclerMultiColumnListViewAdapter *adapter);
    FmRecyclerMultiColumnListViewAdapter *adapter() const { return m_adapter; }
    void reloadColumnTitles();
    // The columns fit the view's width: the last one takes the room the
    // others leave; when that is under 80 pixels, the others shrink in
    // proportion (down to 48 each, the first down to its minimum below) and
    // the last keeps 80. The widths set on
    // the header (by the owner or a drag) are the wanted ones the fit starts
    // from. Only a view narrower than every minimum scrolls sideways.
    void setColumnsFitWidth(bool on);
    // While columns are fitted into too little room, the first one (the
    // names) keeps at least this width, up to its wanted one; the others
    // share what is left.
    void setFirstColumnMinimum(int width);

    void relayout();
    void updateItems(bool rebind);

    const QList<RowHolder> &rowHolders() const { return m_rowHolders; }
    int rowOfContainer(ListViewItemContainer *container) const;
    QList<int> visibleRows() const;

    QAbstractScrollArea *scrollArea() const { return m_area; }
    QWidget *contentWidget() const { return m_content; }
    int contentHeight() const { return m_contentHeight; }

signals:
    void sigUpdate();

public slots:
    void notifyUpdate();
    void updateUI();
    void onVScrollBarChanged(int val);
    void onHScrollBarChanged(int val);
    void layoutHeader();
    void layoutItems();
    void onHeaderClicked(int column);
    void onReset();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectHeader();
    void fitColumns();
    void placeArea();
    QSize viewportSize() const;
    void updateScrollRanges();
    void dropAllRows();
    void destroyRow(const RowHolder &holder, int position);

    MultiColumnListHeader *m_header = nullptr;
    FmRecyclerMultiColumnListViewAdapter *m_adapter = nullptr;
    QAbstractScrollArea *m_area = nullptr;
    QWidget *m_content = nullptr;
    int m_rowCount = 0;
    int m_rowHeight = 0;
    int m_columnCount = 0;
    int m_headerHeight = 0;
    int m_bottomPadding = 0;
    int m_totalWidth = 0;
    int m_contentHeight = 0;
    QMargins m_cellMargins{1, 1, 1, 1};
    QList<RowHolder> m_rowHolders;
    bool m_updatePending = false;
    bool m_fitWidth = false;
    int m_firstMin = 0;
    QList<int> m_wantedWidths; // the header's widths as last set from outside the fit
};
