// An endlessly turning "working" ring (one turn every two seconds), shown
// while files are shredded.
#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

class LoadAnim : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTurnMs = 2000;

    explicit LoadAnim(QWidget *parent = nullptr);
    int angle() const { return m_angle; }
    const QPixmap &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_image;
    // Rebuilt only when the widget's size or the screen's pixel ratio changes.
    QPixmap m_scaled;
    QSize m_scaledFor;
    int m_angle = 0;
    QVariantAnimation *m_animation;
};
