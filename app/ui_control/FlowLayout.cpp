/*
 * Computes the whole arrangement before it touches the regular items. place() first collects
 * rectangles for as many of them as two rows take, then looks for room for the trailing item,
 * giving up collected rectangles from the end, and finally applies geometry and visibility. List
 * order therefore decides which items stay visible. The layout items, the trailing one included,
 * belong to the layout and are deleted with it.
 */
#include "FlowLayout.h"

#include <QWidget>

namespace {
// A hidden widget's layout item reports no size; the layout hides what does
// not fit and must still know how wide it would be.
int widthOf(QLayoutItem *item)
{
    return item->widget() ? item->widget()->sizeHint().width() : item->sizeHint().width();
}

void setShown(QLayoutItem *item, bool shown)
{
    if (QWidget *w = item->widget())
        w->setVisible(shown);
}
} // namespace

FlowLayout::FlowLayout(QWidget *parent, int rowHeight, int hSpacing, int vSpacing)
    : QLayout(parent), m_rowHeight(rowHeight), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop. The trailing item is not in
    // that list and needs its own delete.
    while (QLayoutItem *item = takeAt(0))
        delete item;
    delete m_trailing;
}

void FlowLayout::setTrailingWidget(QWidget *widget)
{
    // Deleting the layout item leaves its widget alone; that belongs to its parent.
    delete m_trailing;
    m_trailing = nullptr;
    if (!widget)
        return;
    addChildWidget(widget);
    m_trailing = new QWidgetItem(widget);
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect);
}

void FlowLayout::place(const QRect &r)
{
    QList<QRect> placed;
    int x = r.left();
    int y = r.top();
    bool wrapped = false;
    for (QLayoutItem *item : qAsConst(m_items)) {
        const int w = widthOf(item);
        int end = x + w;
        // With 80 wide items, spacing 10 and a width of 200, the items start at 0 and 90; the
        // third would end at 260, so it moves to the second row at x 0.
        if (end > r.right()) {
            if (wrapped)
                break;
            wrapped = true;
            x = r.left();
            y += m_rowHeight + m_vSpacing;
            end = x + w;
        }
        if (y + m_rowHeight > r.bottom() || end > r.right())
            break;
        placed.append(QRect(x, y, end - x, m_rowHeight));
        x = end + m_hSpacing;
    }

    int n = placed.size();
    if (m_trailing) {
        const int w = widthOf(m_trailing);
        const auto tryAt = [&](const QPoint &spot) {
            if (spot.y() + m_rowHeight > r.bottom() || spot.x() + w > r.right())
                return false;
            m_trailing->setGeometry(QRect(spot, QSize(w, m_rowHeight)));
            return true;
        };
        bool fits = false;
        while (!fits) {
            if (n == 0) {
                fits = tryAt(r.topLeft());
                break;
            }
            // Beside the last placed item; else, below a first row, at the
            // start of the second; else the last item makes room.
            const QRect &last = placed.at(n - 1);
            fits = tryAt(QPoint(last.right() + m_hSpacing, last.top())) ||
                   (last.top() == r.top() && tryAt(QPoint(r.left(), last.bottom() + m_vSpacing)));
            // Each failed try drops one more item, so the loop ends at n == 0 with a last try in
            // the top left corner. If that fails too, the trailing item is hidden.
            if (!fits)
                --n;
        }
        setShown(m_trailing, fits);
    }
    for (int i = 0; i < m_items.size(); ++i) {
        if (i < n)
            m_items.at(i)->setGeometry(placed.at(i));
        setShown(m_items.at(i), i < n);
    }
}
