// The player's picture widget (our own class, not Qt Multimedia's): the video
// thread hands it decoded frames, a render thread converts the newest one to
// an RGB image with libswscale, and painting draws it scaled down to fit and
// centred on the light player background. Without a current picture it shows
// the poster: the first picture of the playback, or one given from outside.
#pragma once

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QRect>
#include <QWaitCondition>
#include <QWidget>
#include <thread>

struct AVFrame;
struct SwsContext;

class QVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit QVideoWidget(QWidget *parent = nullptr);
    ~QVideoWidget() override;

    // GUI thread.
    void reset();
    bool setPosterImage(const QByteArray &encoded);

    // The light background the picture sits on.
    static QColor backgroundColour() { return QColor(242, 251, 255); }
    // Where an image of imageSize is drawn in a widget of widgetSize: never
    // enlarged, scaled down with its aspect kept, centred.
    static QRect targetRect(const QSize &widgetSize, const QSize &imageSize);
    // A copy of what painting would draw from (current picture, else poster).
    QImage shownImage() const;

public slots:
    // Video thread.
    void onFrameCome(AVFrame *frame);
    void onPlayFinished();
    void onPlayStart();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderLoop();
    void convertFrame(AVFrame *frame);
    void requestRepaint();

    QWaitCondition m_wake;
    QMutex m_frameMutex;
    mutable QMutex m_imageMutex;
    AVFrame *m_holder = nullptr;
    bool m_framePending = false;
    QImage *m_image = nullptr;
    bool m_stop = false;
    SwsContext *m_scaler = nullptr;
    int m_scalerWidth = 0;
    int m_scalerHeight = 0;
    int m_scalerFormat = -1;
    QImage *m_poster = nullptr;
    std::thread m_renderThread;
};
