// The scan's circular progress with the percentage in its centre. It eases
// towards each reported value every 200 ms and keeps creeping slowly while
// the scan reports nothing, so the user sees it is still working.
#pragma once

#include <QColor>
#include <QFrame>

class QTimer;

class MRoundProgress : public QFrame {
    Q_OBJECT
public:
    explicit MRoundProgress(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void setColors(const QColor &done, const QColor &track, const QColor &inner);
    void start();
    void finish();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    double shown() const { return m_shown; }
    double target() const { return m_target; }
    // The centre text for a shown fraction: the large part ("42.") and the
    // small part ("17%"). A full circle reads 99.99%, never 100.
    static QPair<QString, QString> percentText(double shown);

    static constexpr int kTickMs = 200;
    static constexpr double kCreepStep = 0.0002;
    static constexpr double kCreepLimit = 0.95;

public slots:
    void slotSetProgress(float value);
    void slotWaiteProgress();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_shown = 0;
    double m_target = 0.5;
    QTimer *m_timer;
    QColor m_done{32, 210, 154};
    QColor m_track{200, 200, 200};
    QColor m_inner{255, 255, 255};
    int m_penWidth = 4;
    bool m_paused = false;
};
