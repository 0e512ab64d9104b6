// The scan window's "scanning" picture: a magnifier circling over a disk, and
// below it a caption that names the scan and, while the scan runs, the path
// the engine is reading (cut in the middle when it is too long).
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>

class MCallBack;

class MScanAnimation : public QLabel {
    Q_OBJECT
public:
    static constexpr int kTickMs = 15;
    static constexpr int kStepDegrees = 5;
    // The path is fetched on every tenth tick (150 ms).
    static constexpr int kPathEveryTicks = 10;

    explicit MScanAnimation(QWidget *parent = nullptr);

    // The callback asked for the path being read; not owned.
    void setCallBack(MCallBack *callback) { m_callback = callback; }
    // The caption of an engine scan type (0..8); other types keep the caption.
    void setScanType(int type);
    void setText(const QString &text);
    QString caption() const { return m_caption; }
    int angle() const { return m_angle; }
    // The caption's rectangle for the current size.
    QRect captionRect() const;
    // The caption as drawn: its middle elided to the rectangle's width.
    QString shownCaption() const;

    static QString scanTypeText(int type);

public slots:
    void slotTimeOut();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    QPixmap m_orbiting;
    QTimer m_timer;
    int m_angle = 0;
    QString m_caption;
    int m_ticks = 0;
    MCallBack *m_callback = nullptr;
};
