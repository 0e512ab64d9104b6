/*
 * Animates a picture with a caption from one timer that runs as long as the widget lives. While
 * the widget is visible, each tick advances the angle and requests a repaint, and at intervals the
 * path from the callback replaces the caption. Painting uses only this state, so QLabel's own
 * content is not drawn.
 */
#include "MScanAnimation.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include "FmResources.h"
#include "MCallBack.h"

MScanAnimation::MScanAnimation(QWidget *parent) : QLabel(parent)
{
    FmInitResources();
    m_background.load(QStringLiteral(":/images/scan_bk.png"));
    m_orbiting.load(QStringLiteral(":/images/scan_image.png"));
    connect(&m_timer, &QTimer::timeout, this, &MScanAnimation::slotTimeOut);
    m_timer.start(kTickMs);
}

QString MScanAnimation::scanTypeText(int type)
{
    switch (type) {
    case 0: return tr("Unknow scanning");
    case 1: return tr("Delete scanning");
    case 2: return tr("Deep scanning");
    case 3: return tr("Format scanning");
    case 4: return tr("Feature scanning");
    case 5: return tr("Delete Partition scanning");
    case 6: return tr("File System Change scanning");
    case 7: return tr("Lost Partition scanning");
    case 8: return tr("Deep scanning");
    default: return QString();
    }
}

void MScanAnimation::setScanType(int type)
{
    if (type < 0 || type > 8)
        return;
    m_caption = scanTypeText(type);
    update();
}

// QLabel::setText() is not virtual, so a call through a QLabel pointer misses this one and sets
// text that paintEvent() does not draw.
void MScanAnimation::setText(const QString &text)
{
    m_caption = text;
    update();
}

void MScanAnimation::slotTimeOut()
{
    if (!isVisible())
        return;
    m_angle += kStepDegrees;
    if (m_angle >= 360)
        m_angle = 0;
    if (m_callback) {
        m_ticks = (m_ticks + 1) % kPathEveryTicks;
        // The counter runs from 0 to 9, so the first fetch comes on the fifth counted tick and the
        // next ones ten ticks apart. An empty path keeps the caption.
        if (m_ticks == kPathEveryTicks / 2) {
            const QString path = m_callback->TakeCurrentPath();
            if (!path.isEmpty())
                m_caption = tr("Scanning: ") + path;
        }
    }
    update();
}

// Begins at the lower edge of the centred background. A widget 600 wide gets a caption 350 wide,
// with 100 free on the left and 150 on the right.
QRect MScanAnimation::captionRect() const
{
    const QPointF c = QRectF(rect()).center();
    return QRect(rect().left() + 100, int(c.y() + 0.5 * m_background.height()), width() - 250, 32);
}

QString MScanAnimation::shownCaption() const
{
    return QFontMetrics(font()).elidedText(m_caption, Qt::ElideMiddle, captionRect().width());
}

void MScanAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QColor(242, 251, 255));
    const QPointF c = QRectF(rect()).center();
    painter.drawPixmap(QPointF(c.x() - m_background.width() / 2.0, c.y() - m_background.height() / 2.0),
                       m_background);
    // Since y grows downwards, rising angles circle clockwise; 72 steps of 5 degrees make a turn
    // in about 1.1 seconds.
    const double a = qDegreesToRadians(double(m_angle));
    const QPoint p(int(c.x() + 25 * std::cos(a)), int(c.y() + 25 * std::sin(a)));
    painter.drawPixmap(int(p.x() - 0.4 * m_orbiting.width()), int(p.y() - 0.6 * m_orbiting.height()), m_orbiting);
    if (m_caption.isEmpty())
        return;
    painter.setPen(QColor(17, 17, 17));
    painter.drawText(captionRect(), Qt::AlignCenter, shownCaption());
}
