/*
 * Turns a picture about the widget's centre for as long as the widget exists. The animation stores
 * each new angle and asks for a repaint, and paintEvent draws a cached scaled copy at that angle.
 */
#include "LoadAnim.h"

#include <QPainter>
#include <QVariantAnimation>

#include "FmResources.h"

LoadAnim::LoadAnim(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    m_image.load(QStringLiteral(":/images/shred_loading@2x.png"));
    m_animation = new QVariantAnimation(this);
    // The value is the angle in degrees, so with 2000 ms a turn it passes 90 after 500 ms.
    m_animation->setStartValue(0);
    m_animation->setEndValue(360);
    m_animation->setDuration(kTurnMs);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_angle = value.toInt();
        update();
    });
    m_animation->start();
}

void LoadAnim::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    // Smooth scaling is costly and the angle changes many times a second, so the scaled copy is
    // reused between frames.
    if (m_scaled.isNull() || m_scaledFor != wanted) {
        m_scaled = m_image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
        m_scaledFor = wanted;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(width() / 2, height() / 2);
    painter.rotate(m_angle);
    // The origin now lies at the centre, so the target starts at minus half the size; the source
    // rectangle is in the pixmap's own device pixels.
    painter.drawPixmap(QRectF(-width() * 0.5, -height() * 0.5, width(), height()), m_scaled,
                       QRectF(QPointF(0, 0), m_scaled.size()));
}
