/*
 * Keeps its own copy of the picture, from which sizeHint works out the proportions and paintEvent
 * draws a scaled version centred in the label.
 */
#include "MImageLabel.h"

#include <QPainter>

#include "QtHelper.h"

MImageLabel::MImageLabel(QWidget *parent) : QLabel(parent) {}

void MImageLabel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    QLabel::setPixmap(pixmap);
    updateGeometry();
}

QSize MImageLabel::sizeHint() const
{
    if (m_pixmap.isNull())
        return QSize();
    // A zero height would otherwise be a divisor below.
    if (m_pixmap.width() == 0 || m_pixmap.height() == 0)
        return m_pixmap.size();
    const int h = minimumHeight();
    // Multiplying before dividing keeps the integer result accurate: a 200 by 50 picture at
    // minimum height 20 asks for 80 by 20.
    return QSize(h * m_pixmap.width() / m_pixmap.height(), h);
}

void MImageLabel::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPixmap scaled = QtHelper::ScalePixmap(m_pixmap, size());
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}
