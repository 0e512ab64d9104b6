// A vertical list whose items have their own heights and gaps (group headings
// between file rows, say). Only the items that intersect the viewport have
// widgets, and a widget belongs to its item's key (FmVirtualizedListViewAdapter::
// itemKey), not to a position: inserting or removing items above the visible
// ones leaves the visible widgets with their items, so nothing flickers or
// loses its state; only keys that come into view get new widgets.
#pragma once

#include <QList>
#include <QMargins>
#include <QScrollArea>

class FmVirtualizedListViewAdapter;

class FmVirtualizedListView : public QScrollArea {
    Q_OBJECT
public:
    explicit FmVirtualizedListView(QWidget *parent = nullptr);
    ~FmVirtualizedListView() override;

    // Attaches once; null, the same adapter or a second one are ignored.
    void setAdapter(FmVirtualizedListViewAdapter *adapter);
    FmVirtualizedListViewAdapter *adapter() const { return m_adapter; }
    // Relayout with rebinding, now.
    void notifyDataSetChanged();
    // Relayout with rebinding 100 ms after the first of any number of calls.
    void notifyDataSetChangedLater();
    // Lets the adapter update the texts of every visible widget in place.
    void refreshVisibleItems();

    void relayout(bool rebind);
    void updateVisibleItems(bool rebind);

    // What is on screen: the index of the first visible item (-1 for none),
    // and the visible widgets with their keys, top to bottom.
    int firstVisibleIndex() const { return m_firstVisible; }
    QList<QWidget *> visibleWidgets() const;
    QList<qint64> visibleKeys() const;
    QWidget *contentWidget() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct KeyedItemHolder {
        qint64 key = 0;
        QWidget *widget = nullptr;
    };
    void clearHolders();

    int m_firstVisible = -1;
    QList<KeyedItemHolder> m_holders;
    int m_itemCount = 0;
    QMargins m_margins;
    FmVirtualizedListViewAdapter *m_adapter = nullptr;
    QWidget *m_content = nullptr;
    bool m_updatePending = false;
};
