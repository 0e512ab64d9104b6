#include "FmVirtualizedListView.h"

#include <QHash>
#include <QScrollBar>
#include <QTimer>

#include "FmRecyclerViewBase.h"

FmVirtualizedListView::FmVirtualizedListView(QWidget *parent) : QScrollArea(parent)
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("scroll_content_widget"));
    m_content->setStyleSheet(QStringLiteral("QWidget#scroll_content_widget{background:#FFFFFF}"));
    setWidget(m_content);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { relayout(false); });
}

FmVirtualizedListView::~FmVirtualizedListView() = default; // widgets go with the content widget

void FmVirtualizedListView::setAdapter(FmVirtualizedListViewAdapter *adapter)
{
    if (!adapter || m_adapter)
        return;
    m_adapter = adapter;
    adapter->view = this;
    relayout(true);
}

void FmVirtualizedListView::notifyDataSetChanged() { relayout(true); }

void FmVirtualizedListView::notifyDataSetChangedLater()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(100, this, [this] {
        m_updatePending = false;
        relayout(true);
    });
}

void FmVirtualizedListView::refreshVisibleItems()
{
    if (!m_adapter || m_holders.isEmpty())
        return;
    for (int j = 0; j < m_holders.size(); ++j)
        m_adapter->refreshItemWidget(m_holders[j].widget, m_firstVisible + j);
}

void FmVirtualizedListView::clearHolders()
{
    for (const KeyedItemHolder &h : qAsConst(m_holders))
        h.widget->deleteLater();
    m_holders.clear();
    m_firstVisible = -1;
}

void FmVirtualizedListView::relayout(bool rebind)
{
    m_itemCount = m_adapter ? m_adapter->itemCount() : 0;
    m_margins = m_adapter ? m_adapter->contentMargins() : QMargins();
    qint64 height = m_margins.top() + m_margins.bottom();
    for (int i = 0; i < m_itemCount; ++i) {
        height += m_adapter->itemHeight(i);
        if (i + 1 < m_itemCount)
            height += m_adapter->spacingAfter(i);
    }
    m_content->setFixedSize(viewport()->width(), int(qBound<qint64>(0, height, QWIDGETSIZE_MAX)));
    if (m_itemCount > 0)
        updateVisibleItems(rebind);
    else
        clearHolders();
}

void FmVirtualizedListView::updateVisibleItems(bool rebind)
{
    if (!m_adapter)
        return;
    const int v = verticalScrollBar()->value();
    const int b = v + viewport()->height();
    m_firstVisible = -1;
    QList<qint64> keys;
    QList<QPair<int, int>> spans;
    int y = m_margins.top();
    for (int i = 0; i < m_itemCount && y <= b; ++i) {
        const int bottom = y + m_adapter->itemHeight(i);
        const bool startsInside = v <= y && y < b;
        const bool endsInside = v < bottom && bottom <= b;
        const bool covers = y < v && bottom > b;
        if (startsInside || endsInside || covers) {
            keys.append(m_adapter->itemKey(i));
            spans.append({y, bottom});
            if (m_firstVisible < 0)
                m_firstVisible = i;
        }
        y = bottom + m_adapter->spacingAfter(i);
    }

    QHash<qint64, QWidget *> kept;
    for (const KeyedItemHolder &h : qAsConst(m_holders)) {
        if (keys.contains(h.key))
            kept.insert(h.key, h.widget);
        else
            h.widget->deleteLater();
    }
    QList<KeyedItemHolder> holders;
    const int width = viewport()->width() - m_margins.left() - m_margins.right();
    for (int j = 0; j < keys.size(); ++j) {
        const int index = m_firstVisible + j;
        KeyedItemHolder h{keys[j], kept.take(keys[j])};
        if (h.widget) {
            if (rebind)
                m_adapter->bindItemWidget(h.widget, index);
        } else {
            h.widget = m_adapter->createItemWidget(index, m_content);
            if (!h.widget)
                continue;
            h.widget->setParent(m_content);
            h.widget->show();
        }
        const QRect geometry(m_margins.left(), spans[j].first, width, spans[j].second - spans[j].first);
        if (h.widget->geometry() != geometry)
            h.widget->setGeometry(geometry);
        holders.append(h);
    }
    // A key the adapter handed out twice keeps one widget; the other goes.
    for (QWidget *w : qAsConst(kept))
        w->deleteLater();
    m_holders = holders;
}

QList<QWidget *> FmVirtualizedListView::visibleWidgets() const
{
    QList<QWidget *> widgets;
    for (const KeyedItemHolder &h : m_holders)
        widgets.append(h.widget);
    return widgets;
}

QList<qint64> FmVirtualizedListView::visibleKeys() const
{
    QList<qint64> keys;
    for (const KeyedItemHolder &h : m_holders)
        keys.append(h.key);
    return keys;
}

void FmVirtualizedListView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_content->setFixedWidth(viewport()->width());
    relayout(false);
}
