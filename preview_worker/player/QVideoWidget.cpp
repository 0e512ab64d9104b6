/*
 * One decoded picture at a time travels from the video thread to the render thread through
 * m_holder, and from there as an RGB image to painting. m_frameMutex guards m_holder,
 * m_framePending and m_stop, while m_imageMutex guards m_image and m_poster. The render thread is
 * the one that converts, so a slow conversion costs dropped frames, not a blocked video thread.
 */
#include "QVideoWidget.h"

#include <QMetaObject>
#include <QPainter>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

QVideoWidget::QVideoWidget(QWidget *parent) : QWidget(parent)
{
    m_holder = av_frame_alloc();
    // Started in the constructor's body, when the mutexes, flags and m_holder that renderLoop uses
    // are ready.
    m_renderThread = std::thread([this] { renderLoop(); });
}

QVideoWidget::~QVideoWidget()
{
    {
        QMutexLocker lock(&m_frameMutex);
        // Set under the mutex, so the render thread cannot miss the wake between testing m_stop
        // and starting to wait.
        m_stop = true;
        m_wake.wakeAll();
    }
    // Join before freeing: a running conversion still uses the frame, the images and the scaler,
    // and it puts the frame back into m_holder before the loop sees m_stop.
    m_renderThread.join();
    av_frame_free(&m_holder);
    delete m_image;
    delete m_poster;
    sws_freeContext(m_scaler);
}

void QVideoWidget::onFrameCome(AVFrame *frame)
{
    QMutexLocker lock(&m_frameMutex);
    if (!m_holder) {
        // The render thread is still converting the previous picture: this one is dropped.
        av_frame_unref(frame);
        return;
    }
    // A picture that was not yet converted gives way to the newer one. The move takes over the
    // buffers without copying pixels and leaves the caller's frame blank, but still the caller's
    // to free.
    av_frame_unref(m_holder);
    av_frame_move_ref(m_holder, frame);
    m_framePending = true;
    m_wake.wakeAll();
}

void QVideoWidget::onPlayStart()
{
    QMutexLocker lock(&m_imageMutex);
    // With no poster, convertFrame keeps the first picture of the new playback as the next one.
    delete m_poster;
    m_poster = nullptr;
}

void QVideoWidget::onPlayFinished()
{
    {
        QMutexLocker lock(&m_frameMutex);
        if (m_holder)
            av_frame_unref(m_holder);
        m_framePending = false;
    }
    {
        // Only the current picture goes; the poster stays, so painting falls back to it.
        QMutexLocker lock(&m_imageMutex);
        delete m_image;
        m_image = nullptr;
    }
    requestRepaint();
}

void QVideoWidget::reset()
{
    {
        QMutexLocker lock(&m_imageMutex);
        delete m_image;
        m_image = nullptr;
        delete m_poster;
        m_poster = nullptr;
    }
    update();
}

bool QVideoWidget::setPosterImage(const QByteArray &encoded)
{
    QImage decoded;
    if (!decoded.loadFromData(encoded))
        return false;
    {
        QMutexLocker lock(&m_imageMutex);
        delete m_poster;
        m_poster = new QImage(decoded);
    }
    update();
    return true;
}

// Queued, so update() runs in the widget's own thread even when the video or render thread asks.
void QVideoWidget::requestRepaint() { QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection); }

void QVideoWidget::renderLoop()
{
    for (;;) {
        AVFrame *frame = nullptr;
        {
            QMutexLocker lock(&m_frameMutex);
            while (!m_stop && !m_framePending)
                m_wake.wait(&m_frameMutex);
            if (m_stop)
                return;
            frame = m_holder;
            // Null marks the frame as taken: the conversion runs without m_frameMutex, and
            // onFrameCome drops pictures until the frame is put back below.
            m_holder = nullptr;
            m_framePending = false;
        }
        convertFrame(frame);
        av_frame_unref(frame);
        requestRepaint();
        QMutexLocker lock(&m_frameMutex);
        m_holder = frame;
    }
}

void QVideoWidget::convertFrame(AVFrame *frame)
{
    if (!frame->data[0] || frame->width < 1 || frame->height < 1 || frame->format < 0)
        return;
    // The scaler is kept between frames and rebuilt when size or pixel format changes, or when the
    // last attempt gave none.
    if (!m_scaler || m_scalerWidth != frame->width || m_scalerHeight != frame->height ||
        m_scalerFormat != frame->format) {
        sws_freeContext(m_scaler);
        m_scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                  frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        m_scalerWidth = frame->width;
        m_scalerHeight = frame->height;
        m_scalerFormat = frame->format;
    }
    if (!m_scaler)
        return;
    // Held through sws_scale, because painting reads this same pixel buffer in place.
    QMutexLocker lock(&m_imageMutex);
    const QSize size(frame->width, frame->height);
    if (!m_image || m_image->size() != size) {
        delete m_image;
        m_image = new QImage(size, QImage::Format_RGB32);
    }
    uint8_t *destination[1] = {m_image->bits()};
    const int strides[1] = {int(m_image->bytesPerLine())};
    sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, destination, strides);
    // A deep copy, so later frames written into m_image leave the poster alone.
    if (!m_poster)
        m_poster = new QImage(m_image->copy());
}

QRect QVideoWidget::targetRect(const QSize &widgetSize, const QSize &imageSize)
{
    int w = imageSize.width();
    int h = imageSize.height();
    if (w < 1 || h < 1)
        return QRect();
    // A 1920 x 1080 image in a 400 x 100 widget first becomes 400 x 225, then 177 x 100, drawn at
    // x 111, y 0.
    if (widgetSize.width() < w) {
        h = h * widgetSize.width() / w;
        w = widgetSize.width();
    }
    // A very flat image can reach height 0 above (1000 x 1 at width 100), and dividing by it must
    // be avoided.
    if (widgetSize.height() < h && h > 0) {
        w = w * widgetSize.height() / h;
        h = widgetSize.height();
    }
    return QRect((widgetSize.width() - w) / 2, (widgetSize.height() - h) / 2, w, h);
}

QImage QVideoWidget::shownImage() const
{
    QMutexLocker lock(&m_imageMutex);
    if (m_image && !m_image->isNull())
        return *m_image;
    if (m_poster && !m_poster->isNull())
        return *m_poster;
    return QImage();
}

void QVideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(backgroundColour()));
    // Held until the drawing ends, since image points at an object other threads may delete or
    // overwrite.
    QMutexLocker lock(&m_imageMutex);
    const QImage *image = (m_image && !m_image->isNull()) ? m_image : (m_poster && !m_poster->isNull()) ? m_poster : nullptr;
    if (!image)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(targetRect(size(), image->size()), *image);
}
