// The player's controls: the tool bar (Open, Play/Pause, progress, time and
// sound buttons; it also sends the player's notifications to Veskar), the
// volume popup and the turning disc shown while sound without pictures plays.
#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class MAVPlayer;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// Changes the volume through its slider and reports to the outside only when sound goes on or off.
class MVolume : public QWidget {
    Q_OBJECT
public:
    MVolume(MAVPlayer *player, QWidget *parent);
    void setMuted(bool muted);
    int value() const;
    QSlider *slider() const { return m_slider; }

signals:
    void updateVolume();

public slots:
    void on_ValueSlider_valueChanged(int value);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void noteLevel(int level);

    MAVPlayer *m_player;
    QLabel *m_value;
    QSlider *m_slider;
    // Level at the last change between silent and audible, or at the moment the popup was shown.
    int m_lastLevel = 0;
    // Slider level that unmuting goes back to; 0 until setMuted() is first used.
    int m_restoreLevel = 0;
};

class MSoundFlash : public QWidget {
    Q_OBJECT
public:
    MSoundFlash(MAVPlayer *player, QWidget *parent);
    void start();
    void stop();
    int angle() const { return m_angle; }
    bool isTurning() const { return m_timer.isActive(); }

public slots:
    void slotTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MAVPlayer *m_player;
    QPixmap m_disc;
    QPixmap m_overlay;
    // Ready-made pictures of the disc, keyed by angle in steps of 10 from 0 to 350.
    QMap<int, QPixmap> m_turned;
    int m_angle = 0;
    QTimer m_timer;
};

// Stands between the buttons and the player: the slots named after buttons drive the player, and
// most of the others answer its signals.
class MPlayerTool : public QWidget {
    Q_OBJECT
public:
    MPlayerTool(MAVPlayer *player, QWidget *window);

    void setOpenVisible(bool visible);
    bool isVideo() const;
    // Both stay false for an unknown suffix; video is set only together with media.
    struct MediaKind {
        bool media = false;
        bool video = false;
    };
    static MediaKind isMediaFile(const QString &path);
    // "hh:mm:ss / hh:mm:ss" of a position and a duration in milliseconds.
    static QString timeText(double positionMs, double durationMs);
    void updateTimeText();
    void showVolumePopup(bool place);
    void setVolumePopupVisible(bool visible);
    MVolume *volumePopup() const { return m_volume; }
    // Where notifications go (empty: Veskar's instance channel). Tests only.
    static void setMessageServer(const QString &name);
    // The notifications sent so far, in order.
    const QList<qint32> &sentCodes() const { return m_sent; }

signals:
    // Once Open has been used, the argument can differ from isVideo(): it may carry the player's
    // stream report, while isVideo() goes by the suffix.
    void play(bool video);

public slots:
    void on_Play_clicked();
    void on_Sound_clicked();
    void on_NoSound_clicked();
    void on_Pause_clicked();
    void updateSlider(qint64 value);
    void updateVolume();
    void seekToBegin();
    void started();
    void error(int e);
    void loaded();
    void stoped();
    void videoStreamExistSlots(bool exist);
    void on_Open_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void send(qint32 code);
    void sendNoticeIfShort();
    void applyPlayingLook();
    QPushButton *makeButton(const char *name, const QString &images);

    MAVPlayer *m_player;
    QWidget *m_window;
    // Full length of the progress slider; the constructor sets its range to the same 100000.
    const float m_scale = 100000.0f;
    MVolume *m_volume;
    QElapsedTimer m_clickTimer;
    int m_clicks = 0;
    // Shared by updateSlider() and sendNoticeIfShort(), so only one of them sends the notice.
    bool m_noticeSent = false;
    // Set by seekToBegin() and used up by updateSlider() at a position above 0.
    bool m_pauseAtFirstPicture = false;
    bool m_videoStream = false;
    // File chosen by the user but not yet taken up by seekToBegin(); empty when none waits.
    QString m_pendingPath;
    bool m_openVisible = false;
    // Once true, isVideo() goes by m_openedIsAudio and no longer by m_videoStream.
    bool m_openUsed = false;
    bool m_openedIsAudio = false;
    QList<qint32> m_sent;

    QFrame *m_toolFrame;
    QPushButton *m_open;
    QPushButton *m_play;
    QPushButton *m_pause;
    QSlider *m_progress;
    QLabel *m_text;
    QFrame *m_soundFrame;
    QPushButton *m_noSound;
    QPushButton *m_sound;
};
