// An indented tree of any size (the scan window's folder and type trees). The
// adapter flattens the expanded part of its tree into rows; the view creates
// row widgets only for the rows inside the visible area, gives each an expand
// and a collapse handle, indents it by its depth and reuses row widgets when
// the user scrolls. Two 6-pixel scroll bars run along the right and bottom edges.
#pragma once

#include <QFrame>
#include <QList>
#include <QMargins>

#include "FmRecyclerViewBase.h"

class QAbstractButton;
class QScrollBar;

class FmRecyclerTreeView : public QFrame {
    Q_OBJECT
public:
    explicit FmRecyclerTreeView(QWidget *parent = nullptr);
    ~FmRecyclerTreeView() override;

    // Attaches once; later calls, null and the attached adapter are ignored.
    void setAdapter(FmRecyclerTreeViewAdapter *adapter);
    FmRecyclerTreeViewAdapter *adapter() const { return m_adapter; }
    void requestAdapterUpdate();
    void relayout();
    void updateRows(bool rebind);
    void layoutRows();

    int visibleRowCount() const { return m_visibleRows; }
    int rowWidgetCount() const { return m_holders.size(); }
    QSize contentSize() const { return m_contentSize; }
    QWidget *contentWidget() const { return m_content; }
    QScrollBar *verticalScrollBar() const { return m_vbar; }
    QScrollBar *horizontalScrollBar() const { return m_hbar; }
    // The row the widget shows, -1 when it is none of the current row widgets.
    int rowOfWidget(QWidget *w) const;

public slots:
    void onHScrollBarChanged(int val);
    void onVScrollBarChanged(int val);
    void onColBtnClicked();
    void onExpBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct TreeRowHolder {
        QWidget *widget = nullptr;
        QAbstractButton *collapseHandle = nullptr;
        QAbstractButton *expandHandle = nullptr;
        int row = -1;
    };
    void placeScrollBars();

    QScrollBar *m_hbar = nullptr;
    QScrollBar *m_vbar = nullptr;
    int m_hOffset = 0;
    int m_vOffset = 0;
    QSize m_handleSize;
    int m_handleSpacing = 0;
    int m_rowSpacing = 0;
    int m_rowHeight = 0;
    QMargins m_margins;
    int m_visibleRows = 0;
    QSize m_contentSize{0, 0};
    FmRecyclerTreeViewAdapter *m_adapter = nullptr;
    QWidget *m_viewport = nullptr;
    QWidget *m_content = nullptr;
    QList<TreeRowHolder> m_holders;
};
