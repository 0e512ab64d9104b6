// A single row (horizontal) or column of equally sized items without a scroll
// bar, scrolled by the wheel and by scrollToItem (the preview strip). A widget
// stays with its item while the item is visible; items that come in get new
// widgets, those that leave are deleted.
#pragma once

#include <QList>
#include <QWidget>

#include "FmRecyclerViewBase.h"

class FmRecyclerListView : public QWidget, public FmRecyclerViewBase {
    Q_OBJECT
public:
    explicit FmRecyclerListView(QWidget *parent = nullptr);
    ~FmRecyclerListView() override;

    // orientation 1 horizontal, anything else vertical.
    void setLayoutParams(int spacing, int orientation);
    void setAdapter(FmRecyclerListViewAdapter *adapter);
    void scrollToItem(int index);

    void relayout(int offset);
    void layoutItems(int offset, bool force);

    void notifyItemChanged(int index) override;
    void notifyDataSetChanged() override;
    void notifyAllItemsChanged() override;
    QWidget *widget() override { return this; }
    int indexOfItemWidget(QWidget *w) override;

    int scrollOffset() const { return m_offset; }
    int itemWidgetCount() const { return m_holders.size(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct ItemHolder {
        QWidget *widget = nullptr;
        int index = -1;
    };
    bool horizontal() const { return m_orientation == 1; }
    int viewLength() const { return horizontal() ? width() : height(); }
    int clampOffset(int offset) const;

    int m_orientation = 1;
    int m_spacing = 0;
    QList<ItemHolder> m_holders;
    int m_offset = 0;
    int m_contentLength = 0;
    int m_itemCount = 0;
    int m_itemLength = 0;
    FmRecyclerListViewAdapter *m_adapter = nullptr;
};
