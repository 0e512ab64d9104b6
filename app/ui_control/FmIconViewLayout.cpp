/*
 * Wraps items into rows with one routine, place(), which serves both the height query and the real
 * placement. Because both run the same arithmetic, the height reported for a width matches the
 * rows later produced at that width. Nothing is cached between the calls.
 */
#include "FmIconViewLayout.h"

#include <QWidget>

FmIconViewLayout::FmIconViewLayout(QWidget *parent) : QLayout(parent) {}

FmIconViewLayout::~FmIconViewLayout()
{
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

void FmIconViewLayout::addItem(QLayoutItem *item) { m_items.append(item); }

QLayoutItem *FmIconViewLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *FmIconViewLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FmIconViewLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), true); }

void FmIconViewLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect, false);
}

int FmIconViewLayout::place(const QRect &rect, bool measureOnly) const
{
    int x = rect.left(), rowTop = rect.top(), bottom = rect.top(), inRow = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->isEmpty()) // a hidden widget takes no place
            continue;
        QWidget *w = m_items[i]->widget();
        const QSize size = w ? w->size() : m_items[i]->sizeHint();
        const int right = x + size.width() + (inRow > 0 ? m_hSpacing : 0);
        // The inRow test lets an item wider than the layout stand alone in its row; without it the
        // retry through --i would never end. In a width of 150, items 60 wide sit two to a row, as
        // a third would end at 180.
        if (right > rect.right() && inRow > 0) {
            // wrap, and try the same item again at the start of a new row
            x = rect.left();
            inRow = 0;
            rowTop = bottom + m_vSpacing;
            --i;
            continue;
        }
        x = right;
        if (!measureOnly && w)
            w->setGeometry(x - size.width(), rowTop, size.width(), size.height());
        bottom = qMax(bottom, rowTop + size.height());
        ++inRow;
    }
    return bottom - rect.top();
}
