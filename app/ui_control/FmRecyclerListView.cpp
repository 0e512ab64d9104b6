/*
 * Keeps widgets for the visible stretch of a one-dimensional list. relayout() reads count and size
 * from the adapter and forces layoutItems(), which clamps the offset, carries over the widgets of
 * items still in sight, creates those coming in and deletes those leaving. Wheel, scrollToItem and
 * resize also end in layoutItems(). Lengths and offsets run along the chosen orientation, so the
 * same arithmetic serves rows and columns.
 */
#include "FmRecyclerListView.h"

#include <QVector>
#include <QWheelEvent>
#include <cmath>

FmRecyclerListView::FmRecyclerListView(QWidget *parent) : QWidget(parent) {}

FmRecyclerListView::~FmRecyclerListView() = default;

void FmRecyclerListView::setLayoutParams(int spacing, int orientation)
{
    m_spacing = spacing;
    m_orientation = orientation;
}

void FmRecyclerListView::setAdapter(FmRecyclerListViewAdapter *adapter)
{
    if (!adapter || adapter == m_adapter || m_adapter)
        return;
    m_adapter = adapter;
    adapter->view = this;
    relayout(0);
}

int FmRecyclerListView::clampOffset(int offset) const
{
    if (viewLength() >= m_contentLength)
        return 0;
    return qBound(0, offset, m_contentLength - viewLength());
}

void FmRecyclerListView::relayout(int offset)
{
    m_itemCount = m_adapter ? m_adapter->itemCount() : 0;
    const QSize size = m_adapter ? m_adapter->itemSize() : QSize(0, 0);
    m_itemLength = horizontal() ? size.width() : size.height();
    // There is one gap fewer than there are items: five items of 100 with spacing 10 make 540.
    m_contentLength = m_itemCount > 0 ? m_itemLength * m_itemCount + (m_itemCount - 1) * m_spacing : 0;
    // Forced, because count or size may have changed although the offset has not.
    layoutItems(offset, true);
}

void FmRecyclerListView::layoutItems(int offset, bool force)
{
    offset = clampOffset(offset);
    if (offset == m_offset && !force)
        return;
    m_offset = offset;
    const int pitch = m_itemLength + m_spacing;
    // Without a usable pitch the divisions below are impossible, so the view is emptied instead.
    if (!m_adapter || pitch <= 0 || m_itemLength <= 0) {
        for (const ItemHolder &h : qAsConst(m_holders))
            delete h.widget;
        m_holders.clear();
        return;
    }
    const int count = m_adapter->itemCount();
    const int heldFirst = m_holders.isEmpty() ? -1 : m_holders.first().index;
    const int heldLast = m_holders.isEmpty() ? -1 : m_holders.last().index;
    int first = offset / pitch;
    const int rem = offset % pitch;
    if (rem >= m_itemLength)
        ++first;
    // The cut-off part of the first item is added to the view length. With items of 100, spacing
    // 10, offset 250 and a view of 300, item 2 is first with 30 pixels hidden; 330 / 110 gives
    // three items, the first at -30.
    const int span = viewLength() + (rem < m_itemLength ? rem : pitch - rem);
    int budget = span / pitch + (span % pitch ? 1 : 0);
    if (budget > count - first)
        budget = qMax(0, count - first);

    QList<ItemHolder> next;
    QVector<bool> moved(m_holders.size(), false);
    for (int index = first; index < first + budget; ++index) {
        // Held indices are consecutive, so index - heldFirst is the position in the old list. The
        // moved flags mark the widgets that live on; the rest are deleted after the loop.
        if (heldFirst >= 0 && index >= heldFirst && index <= heldLast) {
            next.append(m_holders[index - heldFirst]);
            moved[index - heldFirst] = true;
        } else {
            ItemHolder h;
            h.widget = m_adapter->createItemWidget(index, this);
            h.index = index;
            if (h.widget)
                h.widget->show();
            next.append(h);
        }
    }
    for (int i = 0; i < m_holders.size(); ++i)
        if (!moved[i])
            delete m_holders[i].widget;
    m_holders = next;

    const QSize size = m_adapter->itemSize();
    int pos = rem < m_itemLength ? -rem : pitch - rem;
    for (const ItemHolder &h : qAsConst(m_holders)) {
        if (h.widget)
            h.widget->setGeometry(horizontal() ? pos : 0, horizontal() ? 0 : pos, size.width(), size.height());
        pos += m_itemLength + m_spacing;
    }
}

void FmRecyclerListView::notifyItemChanged(int index)
{
    if (!m_adapter || m_holders.isEmpty())
        return;
    const int first = m_holders.first().index;
    if (index < first || index > m_holders.last().index)
        return;
    m_adapter->bindItemWidget(m_holders[index - first].widget, index);
}

void FmRecyclerListView::notifyDataSetChanged()
{
    // The holders are emptied before the relayout so that no old widget is carried over: after a
    // data change the same index may mean another item. The old widgets go back to the adapter
    // once the new ones exist.
    const QList<ItemHolder> old = m_holders;
    m_holders.clear();
    relayout(m_offset);
    if (m_adapter)
        for (const ItemHolder &h : old)
            m_adapter->destroyItemWidget(h.widget);
}

void FmRecyclerListView::notifyAllItemsChanged()
{
    if (!m_adapter)
        return;
    for (const ItemHolder &h : qAsConst(m_holders))
        m_adapter->bindItemWidget(h.widget, h.index);
}

int FmRecyclerListView::indexOfItemWidget(QWidget *w)
{
    for (const ItemHolder &h : qAsConst(m_holders))
        if (h.widget == w)
            return h.index;
    return -1;
}

void FmRecyclerListView::scrollToItem(int index)
{
    if (viewLength() >= m_contentLength || index >= m_itemCount || m_holders.isEmpty())
        return;
    const int first = m_holders.first().index, last = m_holders.last().index;
    // The first and last held items may be partly cut off, so they do not count as fully visible
    // and are scrolled in.
    if (index > first && index < last)
        return; // fully visible
    const int pitch = m_itemLength + m_spacing;
    int offset;
    // With pitch 110, spacing 10 and a view of 300, item 5 covers 550 to 650, so the offset
    // becomes 660 - 10 - 300 = 350.
    if (index > first)
        offset = pitch * (index + 1) - m_spacing - viewLength(); // far end to the view's far end
    else
        offset = index * pitch; // near end to the view's near end
    layoutItems(offset, false);
}

void FmRecyclerListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The offset may be the same while the view's length is not, so the pass is forced; it also
    // clamps the offset to the new length.
    layoutItems(m_offset, true);
}

void FmRecyclerListView::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
    if (viewLength() >= m_contentLength)
        return;
    const QPoint d = event->angleDelta();
    // The stronger axis counts, so a sideways wheel scrolls the list as well as an upright one,
    // whatever the orientation.
    const int delta = qAbs(d.x()) > qAbs(d.y()) ? d.x() : d.y();
    const int pitch = m_spacing + m_itemLength;
    if (pitch <= 0)
        return;
    const long n = std::lround(double(delta) / pitch);
    layoutItems(int(m_offset - n * pitch), false);
}
