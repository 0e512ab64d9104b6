/*
 * Draws a picture for the button's current state on top of the styled push button, and can shorten
 * a caption that does not fit. setIcons and setIconPlacement store what paintEvent later reads
 * through currentPixmap and iconRect, so a change of state needs nothing more than a repaint.
 * Eliding affects the drawing, the size hints and the tooltip, while text() keeps the full
 * caption.
 */
#include "IconButton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

IconButton::IconButton(QWidget *parent) : QPushButton(parent) {}

void IconButton::setElidesText(bool elides)
{
    m_elides = elides;
    setProperty("fmElidesText", elides);
    // A push button is never laid out narrower than its hint; this one may be.
    setSizePolicy(elides ? QSizePolicy::Preferred : QSizePolicy::Minimum, sizePolicy().verticalPolicy());
    updateGeometry();
    update();
}

QString IconButton::shownText() const
{
    if (!m_elides)
        return text();
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style decides how much of the button is left for the caption after borders and padding,
    // so the room is asked of it and not taken from width(). A negative result on a tiny button is
    // raised to 0 below.
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
}

QSize IconButton::minimumSizeHint() const
{
    QSize hint = QPushButton::minimumSizeHint();
    // This is a ceiling, not a fixed width: a hint of 120 becomes 48, while a hint of 30 stays 30.
    if (m_elides)
        hint.setWidth(qMin(hint.width(), 48));
    return hint;
}

void IconButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // The cut depends on the width, so the tooltip is worked out again on each resize and emptied
    // once the caption fits.
    if (m_elides)
        setToolTip(shownText() != text() ? text() : QString());
}

void IconButton::setIcons(const QString &normal, const QString &hover, const QString &pressed,
                          const QString &disabled)
{
    // Loaded into a local first, so that a file that fails to load leaves the four current
    // pictures untouched.
    const QPixmap n(normal);
    if (n.isNull())
        return;
    const auto orNormal = [&n](const QString &file) {
        QPixmap p;
        if (!file.isEmpty())
            p.load(file);
        return p.isNull() ? n : p;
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

// The order of the tests is the priority: disabled wins over pressed or checked, which wins over
// hovered. A checked button therefore keeps the pressed picture while the pointer is over it.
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

QRect IconButton::iconRect() const
{
    int x = 0;
    if (m_placement == Left)
        x = m_margin;
    else if (m_placement == Right)
        x = width() - m_margin - m_iconSize.width();
    // The icon is centred vertically. In a 100 by 32 button, a 16 by 16 icon placed right with
    // margin 6 lands at x 78, y 8.
    return QRect(QPoint(x, (height() - m_iconSize.height()) / 2), m_iconSize);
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
    // The picture depends on underMouse(), so entering and leaving both have to ask for a repaint.
    update();
}

void IconButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    update();
}

void IconButton::paintEvent(QPaintEvent *event)
{
    if (m_elides) {
        // This painter ends with the block, before the second one below opens on the same widget;
        // two must not be active on it at once.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = shownText();
        painter.drawControl(QStyle::CE_PushButton, option);
    } else {
        QPushButton::paintEvent(event);
    }
    const QPixmap &pixmap = currentPixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scaled to device pixels and drawn into a rectangle in logical ones: at ratio 2 a 16 by 16
    // icon is scaled to 32 by 32 and stays sharp.
    painter.drawPixmap(iconRect(), pixmap.scaled(m_iconSize * devicePixelRatioF(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}
