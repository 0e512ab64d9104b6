// A vertically scrolling grid of equally sized items (the scan window's
// thumbnails). Widgets exist only for the rows on screen: widgets of rows that
// scroll out are taken over for rows that scroll in, and every visible widget
// is refilled 100 ms after the last layout pass, not on every scroll step.
#pragma once

#include <QFrame>
#include <QList>
#include <QMargins>

#include "FmRecyclerViewBase.h"

class QScrollBar;
class QTimer;

class FmRecyclerIconView : public QFrame, public FmRecyclerViewBase {
    Q_OBJECT
public:
    explicit FmRecyclerIconView(QWidget *parent = nullptr);
    ~FmRecyclerIconView() override;

    // Takes effect at the next relayout.
    void setSpacing(int spacing, QMargins margins);
    // Attaches once; later calls, null and the attached adapter are ignored.
    void setAdapter(FmRecyclerListViewAdapter *adapter);
    FmRecyclerListViewAdapter *adapter() const { return m_adapter; }

    void relayout(int offset);
    void layoutItems();

    void notifyItemChanged(int index) override;
    void notifyDataSetChanged() override;
    void notifyAllItemsChanged() override;
    QWidget *widget() override { return this; }
    int indexOfItemWidget(QWidget *w) override;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int scrollOffset() const { return m_offset; }
    QSize contentSize() const { return m_contentSize; }
    int itemWidgetCount() const { return m_holders.size(); }
    QScrollBar *verticalScrollBar() const { return m_bar; }

public slots:
    void itemUpdateTimerSlot();

private slots:
    void onScrollValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct ItemHolder {
        QWidget *widget = nullptr;
        int index = -1;
    };
    int clampOffset(int offset) const;
    void scrollTo(int offset);
    void disposeAll();

    QList<ItemHolder> m_holders;
    int m_offset = 0;
    QSize m_contentSize{0, 0};
    QSize m_itemSize;
    int m_itemCount = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_spacing = 0;
    QMargins m_margins;
    FmRecyclerListViewAdapter *m_adapter = nullptr;
    QScrollBar *m_bar = nullptr;
    QTimer *m_rebindTimer = nullptr;
};
