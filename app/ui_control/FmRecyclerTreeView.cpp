/*
 * Shows a tree as a flat run of rows and keeps widgets only for those near the visible part.
 * relayout() takes sizes and the row walk from the adapter, sets the content size, offsets and
 * scroll bars, then calls updateRows(), which reassigns row holders and ends by placing rows and
 * bars. Scrolling changes one offset and goes straight to updateRows() without rebinding, so it
 * relies on the metrics of the last relayout(). A change in the rows or their sizes therefore
 * needs relayout() first.
 */
#include "FmRecyclerTreeView.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace {
const char kItemIndex[] = "item_index";
// The viewport gives up this much on its right and bottom edges even while both bars are hidden,
// so its size does not depend on which bars show.
constexpr int kBar = 6; // width of the reserved scroll-bar strips
} // namespace

FmRecyclerTreeView::FmRecyclerTreeView(QWidget *parent) : QFrame(parent)
{
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_vbar = new QScrollBar(Qt::Vertical, this);
    m_hbar->hide();
    m_vbar->hide();
    m_viewport = new QWidget(this);
    m_content = new QWidget(m_viewport);
    connect(m_hbar, &QScrollBar::valueChanged, this, &FmRecyclerTreeView::onHScrollBarChanged);
    connect(m_vbar, &QScrollBar::valueChanged, this, &FmRecyclerTreeView::onVScrollBarChanged);
}

FmRecyclerTreeView::~FmRecyclerTreeView() = default;

// Takes effect once: null or a second adapter is ignored. If the view is still hidden, relayout()
// returns at once and showEvent() does the first layout.
void FmRecyclerTreeView::setAdapter(FmRecyclerTreeViewAdapter *adapter)
{
    if (!adapter || adapter == m_adapter || m_adapter)
        return;
    m_adapter = adapter;
    adapter->view = this;
    adapter->requestUpdate();
    relayout();
}

void FmRecyclerTreeView::requestAdapterUpdate()
{
    if (m_adapter)
        m_adapter->requestUpdate();
}

void FmRecyclerTreeView::relayout()
{
    if (!isVisible())
        return;
    if (width() < kBar || height() < kBar) {
        m_content->hide();
        return;
    }
    m_content->show();
    if (!m_adapter)
        return;
    m_handleSize = m_adapter->handleSize();
    m_handleSpacing = m_adapter->handleSpacing();
    m_rowSpacing = m_adapter->rowSpacing();
    m_rowHeight = m_adapter->rowHeight();
    m_margins = m_adapter->contentMargins();
    const int indent = m_handleSize.width() + m_handleSpacing;

    m_viewport->setGeometry(0, 0, width() - kBar, height() - kBar);
    const QSize vp = m_viewport->size();

    int rows = 0, widest = 0;
    // Counts the rows the adapter walks, on screen or not. A row at depth d needs d + 1 indents
    // before its own width, because top-level rows also leave room for a handle.
    m_adapter->forEachVisibleRow([&](int depth, int w) {
        ++rows;
        widest = qMax(widest, w + (depth + 1) * indent);
    });
    m_visibleRows = rows;
    // No spacing follows the last row: 3 rows of 20 with spacing 4 take 3 * 24 - 4 = 68 pixels
    // before margins.
    int contentH = rows * (m_rowHeight + m_rowSpacing) - m_rowSpacing;
    int contentW = 0;
    if (rows >= 1 && contentH > 0 && widest > 0) {
        contentW = m_margins.left() + m_margins.right() + widest;
        contentH += m_margins.top() + m_margins.bottom();
    } else {
        contentH = 0;
    }
    // Content at least as wide as the viewport lets the rows stretch to the right margin.
    contentW = qMax(contentW, vp.width());
    m_contentSize = QSize(contentW, contentH);
    m_content->resize(m_contentSize);

    auto setBar = [](QScrollBar *bar, int content, int view, int *offset) {
        if (content > view) {
            const int range = content - view;
            *offset = qBound(0, *offset, range);
            // Without the blocker, setRange() or setValue() could emit valueChanged and run
            // updateRows() before both offsets are settled.
            const QSignalBlocker block(bar);
            bar->setPageStep(view);
            bar->setRange(0, range);
            bar->setValue(*offset);
            bar->show();
        } else {
            bar->hide();
            *offset = 0;
        }
    };
    setBar(m_hbar, contentW, vp.width(), &m_hOffset);
    setBar(m_vbar, contentH, vp.height(), &m_vOffset);
    updateRows(true);
}

// Makes the holders match the rows in view. With rebind false, rows that stay in view keep their
// contents; only holders moved to another row are bound again.
void FmRecyclerTreeView::updateRows(bool rebind)
{
    if (!m_adapter)
        return;
    const int pitch = m_rowHeight + m_rowSpacing;
    if (pitch <= 0)
        return;
    int first = 0, rem = 0;
    if (m_vOffset >= m_margins.top()) {
        first = (m_vOffset - m_margins.top()) / pitch;
        rem = (m_vOffset - m_margins.top()) % pitch;
    }
    if (rem >= m_rowHeight)
        ++first; // the viewport starts inside the gap below a row
    // With rows of 20 and spacing 4, no top margin, offset 34 and a viewport 100 high, first is 1
    // and rem is 10. The span of 110 gives 110 / 24 = 4 plus one partial row, so rows 1 to 5 get
    // widgets.
    const int span = m_viewport->height() + (rem < m_rowHeight ? rem : pitch - rem);
    int budget = span / pitch + (span % pitch ? 1 : 0);
    if (m_visibleRows < first + budget)
        budget = m_visibleRows - first;

    // When no rows are left, the budget is 0 and every holder lands in freed.
    QList<TreeRowHolder> kept, freed;
    for (const TreeRowHolder &h : qAsConst(m_holders)) {
        if (h.row >= first && h.row < first + budget)
            kept.append(h);
        else
            freed.append(h);
    }
    QList<TreeRowHolder> next;
    // One cursor is enough because m_holders is always stored in ascending row order, which kept
    // inherits.
    int k = 0;
    for (int row = first; row < first + budget; ++row) {
        TreeRowHolder h;
        if (k < kept.size() && kept[k].row == row) {
            h = kept[k++];
            if (rebind)
                m_adapter->bindItemWidget(h.widget, row);
        } else if (!freed.isEmpty()) {
            h = freed.takeLast();
            h.row = row;
            m_adapter->bindItemWidget(h.widget, row);
        } else {
            h.row = row;
            // No bind follows creation, so createItemWidget() has to fill the widget for this row
            // itself.
            h.widget = m_adapter->createItemWidget(row, m_content);
            h.collapseHandle = m_adapter->createHandleButton(m_content, true);
            h.expandHandle = m_adapter->createHandleButton(m_content, false);
            if (h.collapseHandle)
                connect(h.collapseHandle, &QAbstractButton::clicked, this, &FmRecyclerTreeView::onColBtnClicked);
            if (h.expandHandle)
                connect(h.expandHandle, &QAbstractButton::clicked, this, &FmRecyclerTreeView::onExpBtnClicked);
            if (h.widget)
                h.widget->show();
        }
        // Holders change rows, so the click slots read the row from this property; it must be
        // refreshed on every pass.
        if (h.collapseHandle)
            h.collapseHandle->setProperty(kItemIndex, row);
        if (h.expandHandle)
            h.expandHandle->setProperty(kItemIndex, row);
        next.append(h);
    }
    for (const TreeRowHolder &h : qAsConst(freed)) {
        m_adapter->destroyItemWidget(h.widget);
        // Deferred deletion matters here: a click reaches this point through relayout(), and the
        // button being freed may be the one still emitting clicked.
        if (h.collapseHandle)
            h.collapseHandle->deleteLater();
        if (h.expandHandle)
            h.expandHandle->deleteLater();
    }
    m_holders = next;
    layoutRows();
    placeScrollBars();
}

void FmRecyclerTreeView::layoutRows()
{
    const int indent = m_handleSize.width() + m_handleSpacing;
    const int pitch = m_rowHeight + m_rowSpacing;
    for (const TreeRowHolder &h : qAsConst(m_holders)) {
        // With left margin 10, handle width 16 and spacing 4, a row at depth 1 starts at 10 + 20 *
        // 2 = 50 and its handle at 30.
        const int x = m_margins.left() + indent * (m_adapter->depth(h.row) + 1);
        const int y = m_margins.top() + pitch * h.row;
        const QRect handle(x - m_handleSize.width() - m_handleSpacing, y + (m_rowHeight - m_handleSize.height()) / 2,
                           m_handleSize.width(), m_handleSize.height());
        if (h.collapseHandle)
            h.collapseHandle->setGeometry(handle);
        if (h.expandHandle)
            h.expandHandle->setGeometry(handle);
        if (h.widget)
            h.widget->setGeometry(x, y, m_contentSize.width() - x - m_margins.right(), m_rowHeight);
        // State 2 shows the expand handle and 1 the collapse handle; any other value hides both.
        const int state = m_adapter->expandState(h.row);
        if (h.expandHandle)
            h.expandHandle->setVisible(state == 2);
        if (h.collapseHandle)
            h.collapseHandle->setVisible(state == 1);
    }
    // Rows keep fixed content coordinates; scrolling moves the whole content widget under the
    // viewport, which clips it.
    m_content->setGeometry(-m_hOffset, -m_vOffset, m_contentSize.width(), m_contentSize.height());
}

void FmRecyclerTreeView::placeScrollBars()
{
    // When both bars show, each is shortened by the strip width so they do not overlap in the
    // corner. isVisibleTo() gives the right answer even while the view itself is hidden.
    const bool both = m_hbar->isVisibleTo(this) && m_vbar->isVisibleTo(this);
    const QRect hr(1, height() - 7, width() - 2 - (both ? kBar : 0), kBar);
    const QRect vr(width() - 7, 1, kBar, height() - 2 - (both ? kBar : 0));
    if (m_hbar->geometry() != hr)
        m_hbar->setGeometry(hr);
    if (m_vbar->geometry() != vr)
        m_vbar->setGeometry(vr);
    m_hbar->raise();
    m_vbar->raise();
}

int FmRecyclerTreeView::rowOfWidget(QWidget *w) const
{
    for (const TreeRowHolder &h : m_holders)
        if (h.widget == w)
            return h.row;
    return -1;
}

void FmRecyclerTreeView::onHScrollBarChanged(int val)
{
    const int vpw = m_viewport->width();
    const int offset = (m_contentSize.width() > vpw && val >= 0) ? qMin(val, m_contentSize.width() - vpw) : 0;
    if (offset == m_hOffset)
        return;
    m_hOffset = offset;
    const QSignalBlocker block(m_hbar);
    m_hbar->setValue(offset);
    updateRows(false);
}

// Also called directly by wheelEvent() with unclamped values, so it limits the offset and writes
// it back to the bar, with signals blocked to avoid re-entry.
void FmRecyclerTreeView::onVScrollBarChanged(int val)
{
    const int vph = m_viewport->height();
    const int offset = (m_contentSize.height() > vph && val >= 0) ? qMin(val, m_contentSize.height() - vph) : 0;
    if (offset == m_vOffset)
        return;
    m_vOffset = offset;
    const QSignalBlocker block(m_vbar);
    m_vbar->setValue(offset);
    updateRows(false);
}

// Toggling shifts the rows below, so a full relayout() must follow to recount and rebind them.
void FmRecyclerTreeView::onColBtnClicked()
{
    if (!m_adapter || !sender())
        return;
    m_adapter->toggleRow(sender()->property(kItemIndex).toInt(), true);
    relayout();
}

void FmRecyclerTreeView::onExpBtnClicked()
{
    if (!m_adapter || !sender())
        return;
    m_adapter->toggleRow(sender()->property(kItemIndex).toInt(), false);
    relayout();
}

void FmRecyclerTreeView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

void FmRecyclerTreeView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    relayout();
}

void FmRecyclerTreeView::wheelEvent(QWheelEvent *event)
{
    QFrame::wheelEvent(event);
    if (!m_adapter || m_contentSize.height() <= m_viewport->height())
        return;
    const int step = m_adapter->rowSpacing() + m_adapter->rowHeight();
    if (step <= 0)
        return;
    const QPoint d = event->angleDelta();
    const int delta = qAbs(d.x()) > qAbs(d.y()) ? d.x() : d.y();
    // Scrolls by whole rows: a delta of 120 with a step of 32 is 3.75, rounded to 4 rows or 128
    // pixels. A positive delta moves towards the top.
    const long n = std::lround(double(delta) / step);
    onVScrollBarChanged(int(m_vOffset - n * step));
}
