/*
 * Leaves the box to the style and then paints the icon and the left-aligned text itself, at
 * positions built from two stored distances whose setters ask for a repaint.
 */
#include "MPushButton.h"

#include <QPainter>
#include <QStyleOption>

MPushButton::MPushButton(QWidget *parent) : QPushButton(parent) {}

void MPushButton::setIconLeftMargin(int x)
{
    m_iconLeftMargin = x;
    update();
}

void MPushButton::setIconTextSpace(int space)
{
    m_iconTextSpace = space;
    update();
}

int MPushButton::textLeft() const
{
    if (icon().isNull())
        return m_iconTextSpace;
    return m_iconLeftMargin + iconSize().width() + m_iconTextSpace;
}

void MPushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!icon().isNull()) {
        const QPixmap pixmap = icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off);
        // Pixmap sizes count device pixels: a pixmap 64 wide at ratio 2 is drawn 32 wide. Without
        // the division it would come out twice as large.
        const QSize shown = pixmap.size() / pixmap.devicePixelRatio();
        painter.drawPixmap(QRect(QPoint(m_iconLeftMargin, (height() - iconSize().height()) / 2), shown), pixmap);
    }
    const int x = textLeft();
    style()->drawItemText(&painter, QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                          palette(), true, text(), QPalette::ButtonText);
}
