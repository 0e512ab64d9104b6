#include "IconButton.h"

#include <QEvent>
#include <QPainter>

IconButton::IconButton(QWidget *parent) : QPushButton(parent) {}

void IconButton::setIcons(const QString &normal, const QString &hover, const QString &pressed,
                          const QString &disabled)
{
    QPixmap n(normal);
    if (n.isNull())
        return;
    auto orNormal = [&n](const QString &file) {
        QPixmap pm;
        if (!file.isEmpty())
            pm.load(file);
        return pm.isNull() ? n : pm;
    };
    m_normal = n;
    m_hover = orNormal(hover);
    m_pressed = orNormal(pressed);
    m_disabled = orNormal(disabled);
    update();
}

void IconButton::setIconPlacement(int placement, int margin, QSize size)
{
    m_placement = placement;
    m_margin = margin;
    m_iconSize = size;
    update();
}

const QPixmap &IconButton::currentPixmap() const
{
    if (!isEnabled())
        return m_disabled;
    if (isDown() || isChecked())
        return m_pressed;
    if (underMouse())
        return m_hover;
    return m_normal;
}

void IconButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void IconButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    update();
}

void IconButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const QPixmap &pm = currentPixmap();
    if (pm.isNull())
        return;
    int x = 0;
    if (m_placement == Left)
        x = m_margin;
    else if (m_placement == Right)
        x = width() - m_margin - m_iconSize.width();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(x, (height() - m_iconSize.height()) / 2), m_iconSize), pm);
}
