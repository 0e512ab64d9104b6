/*
 * Shows a scrolling grid with a small pool of widgets. relayout() derives columns, rows and
 * content size from the adapter and the view's width, clamps the offset and calls layoutItems(),
 * which picks the visible index range, reuses or creates widgets and positions them. Scrolling
 * changes the offset and goes straight to layoutItems(). Filling the widgets is left to the timer
 * slot, so a reused widget shows its former content until the timer fires.
 */
#include "FmRecyclerIconView.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

FmRecyclerIconView::FmRecyclerIconView(QWidget *parent) : QFrame(parent)
{
    m_bar = new QScrollBar(Qt::Vertical, this);
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, &FmRecyclerIconView::onScrollValueChanged);
    // One timer, restarted by every layout pass: a rebind 100 ms after the last one.
    m_rebindTimer = new QTimer(this);
    m_rebindTimer->setSingleShot(true);
    m_rebindTimer->setInterval(100);
    connect(m_rebindTimer, &QTimer::timeout, this, &FmRecyclerIconView::itemUpdateTimerSlot);
}

FmRecyclerIconView::~FmRecyclerIconView() = default;

void FmRecyclerIconView::setSpacing(int spacing, QMargins margins)
{
    m_spacing = spacing;
    m_margins = margins;
}

void FmRecyclerIconView::setAdapter(FmRecyclerListViewAdapter *adapter)
{
    if (!adapter || adapter == m_adapter || m_adapter)
        return;
    m_adapter = adapter;
    // The back pointer is set before the first relayout, which already calls into the adapter.
    adapter->view = this;
    m_bar->setPageStep(adapter->itemSize().height() + m_margins.top());
    relayout(0);
}

int FmRecyclerIconView::clampOffset(int offset) const
{
    const int h = m_contentSize.height();
    if (height() >= h)
        return 0;
    return qBound(0, offset, h - height());
}

void FmRecyclerIconView::relayout(int offset)
{
    m_itemCount = m_adapter ? m_adapter->itemCount() : 0;
    m_itemSize = m_adapter ? m_adapter->itemSize() : QSize();
    const int iw = m_itemSize.width(), ih = m_itemSize.height();
    if (m_itemCount >= 1 && iw >= 1 && ih >= 1) {
        // A row of n items has n - 1 gaps, so one spacing is added to the width to let every item
        // count as width plus spacing. With width 500, margins of 10, spacing 10 and items 100
        // wide this is 490 / 110 = 4 columns, and the content is 450 wide.
        m_columns = qMax(1, (width() + m_spacing - m_margins.left() - m_margins.right()) / (iw + m_spacing));
        m_rows = (m_itemCount - 1) / m_columns + 1;
        m_contentSize = QSize((iw + m_spacing) * m_columns - m_spacing + m_margins.left() + m_margins.right(),
                              (ih + m_spacing) * m_rows - m_spacing + m_margins.top() + m_margins.bottom());
    } else {
        m_columns = m_rows = 0;
        m_contentSize = QSize(0, 0);
    }
    // Clamping depends on the content height computed just above; a shorter list pulls the offset
    // back to its new end.
    offset = clampOffset(offset);
    if (m_contentSize.height() > height()) {
        m_bar->show();
        // Without the blocker the bar would report its new value and start a second layout through
        // scrollTo while this one is under way.
        const QSignalBlocker block(m_bar);
        if (m_bar->maximum() != m_contentSize.height() - height())
            m_bar->setRange(0, m_contentSize.height() - height());
        m_bar->setValue(offset);
    } else {
        offset = 0;
        m_bar->hide();
    }
    m_offset = offset;
    layoutItems();
}

void FmRecyclerIconView::disposeAll()
{
    for (const ItemHolder &h : qAsConst(m_holders)) {
        if (m_adapter)
            m_adapter->destroyItemWidget(h.widget);
        else
            delete h.widget;
    }
    m_holders.clear();
}

void FmRecyclerIconView::layoutItems()
{
    const int ih = m_itemSize.height();
    const int count = m_adapter ? m_adapter->itemCount() : 0;
    if (!m_adapter || count < 1 || m_columns < 1 || ih < 1 || m_itemSize.width() < 1) {
        disposeAll();
        return;
    }
    const int pitch = ih + m_spacing;
    // Distance from the top of row 0 to the top of the view, negative while the top margin is in
    // sight. With pitch 110, top margin 10 and offset 250 it is 240: row 2 is first, 20 pixels of
    // it are cut off, and it is placed at y -20. At offset 0 it is -10 and row 0 starts at y 10.
    const int d = m_offset - m_margins.top();
    int firstRow = 0, rem = d;
    if (d >= 0) {
        firstRow = d / pitch;
        rem = d % pitch;
    }
    if (rem >= ih)
        ++firstRow; // the top edge lies in the gap below a row
    const int firstIndex = firstRow * m_columns;
    const int span = height() + (rem < ih ? rem : pitch - rem);
    const int visibleRows = span / pitch + (span % pitch ? 1 : 0);
    int budget = visibleRows * m_columns;
    // The last row may be incomplete, so the range stops at the item count.
    if (count < firstIndex + budget)
        budget = qMax(0, count - firstIndex);

    // The holders are kept in ascending index order without gaps. The merge below relies on it,
    // and so does notifyItemChanged, which finds a holder by subtracting the first index.
    QList<ItemHolder> kept, freed;
    for (const ItemHolder &h : qAsConst(m_holders)) {
        if (h.index >= firstIndex && h.index < firstIndex + budget)
            kept.append(h);
        else
            freed.append(h);
    }
    QList<ItemHolder> next;
    next.reserve(budget);
    int k = 0;
    for (int index = firstIndex; index < firstIndex + budget; ++index) {
        if (k < kept.size() && kept[k].index == index) {
            next.append(kept[k++]);
        } else if (!freed.isEmpty()) {
            ItemHolder h = freed.takeLast();
            h.index = index; // refilled by the rebind timer
            next.append(h);
        } else {
            ItemHolder h;
            h.widget = m_adapter->createItemWidget(index, this);
            h.index = index;
            if (h.widget)
                h.widget->show();
            next.append(h);
        }
    }
    for (const ItemHolder &h : qAsConst(freed))
        m_adapter->destroyItemWidget(h.widget);
    m_holders = next;

    // Starting a running timer restarts it, so a quick series of scroll steps ends in a single
    // refill.
    m_rebindTimer->start();

    const QSize size = m_adapter->itemSize();
    int y = rem < ih ? -rem : pitch - rem;
    int x = m_margins.left();
    int inRow = 0;
    for (const ItemHolder &h : qAsConst(m_holders)) {
        if (h.widget)
            h.widget->setGeometry(x, y, size.width(), size.height());
        if (++inRow == m_columns) {
            inRow = 0;
            x = m_margins.left();
            y += pitch;
        } else {
            x += size.width() + m_spacing;
        }
    }
    m_bar->setGeometry(width() - 10, 2, 6, height() - 4);
    // Widgets created in this pass lie above the bar, which shares their parent, so it has to be
    // brought to the front again.
    m_bar->raise();
}

void FmRecyclerIconView::notifyItemChanged(int index)
{
    if (!m_adapter || m_holders.isEmpty())
        return;
    const int first = m_holders.first().index;
    if (index < first || index > m_holders.last().index)
        return;
    m_adapter->bindItemWidget(m_holders[index - first].widget, index);
}

void FmRecyclerIconView::notifyDataSetChanged() { relayout(m_offset); }

void FmRecyclerIconView::notifyAllItemsChanged() { m_rebindTimer->start(); }

int FmRecyclerIconView::indexOfItemWidget(QWidget *w)
{
    for (const ItemHolder &h : qAsConst(m_holders))
        if (h.widget == w)
            return h.index;
    return -1;
}

void FmRecyclerIconView::itemUpdateTimerSlot()
{
    if (!m_adapter)
        return;
    for (int i = m_holders.size() - 1; i >= 0; --i)
        m_adapter->bindItemWidget(m_holders[i].widget, m_holders[i].index);
}

void FmRecyclerIconView::scrollTo(int offset)
{
    offset = clampOffset(offset);
    // An unchanged offset returns here, so wheel turns at either end do not postpone the refill.
    if (offset == m_offset)
        return;
    m_offset = offset;
    const QSignalBlocker block(m_bar);
    m_bar->setValue(offset);
    layoutItems();
}

void FmRecyclerIconView::onScrollValueChanged(int value) { scrollTo(value); }

void FmRecyclerIconView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout(m_offset);
}

void FmRecyclerIconView::wheelEvent(QWheelEvent *event)
{
    QFrame::wheelEvent(event);
    if (m_contentSize.height() <= height())
        return;
    const double pitch = m_itemSize.height() + m_spacing;
    if (pitch <= 0)
        return;
    // The wheel moves by whole rows: an angle of 120 with a pitch of 110 rounds to 1 and lowers
    // the offset by 110. A negative angle raises it.
    const long n = std::lround(event->angleDelta().y() / pitch);
    scrollTo(int(m_offset - n * pitch));
}
