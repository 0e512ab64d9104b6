// Plays one audio or video file with FFmpeg: a play thread opens and
// demultiplexes the source, an audio thread decodes into a QAudioOutput and
// drives the playback clock, a video thread decodes pictures for the video
// view and paces them against that clock (wall time when there is no sound).
// The source is a random-access QIODevice (the remote file of a found file) or
// a local path; only media containers are opened, through our own I/O only.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>

#include "MAVClock.h"
#include "MThread.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
class QIODevice;
class QVideoWidget;

// Packets of one stream, oldest first. When its decoder could not be opened
// the queue is closed: the demultiplexer drops that stream's packets instead
// of waiting for room that never comes.
struct MPacketQueue {
    std::atomic<int> abort{0};
    std::atomic<bool> closed{false};
    QMutex mutex;
    QList<AVPacket *> packets;

    int size();
    void push(AVPacket *packet);
    AVPacket *take();
    void clear();
};

// The I/O adapter between FFmpeg and a QIODevice. Read and seek are the
// callbacks of the AVIOContext; after more than kMaxEmptyReads reads in a row
// that return nothing the source has ended (AVERROR_EOF, and the context is
// told it reached the end).
struct MAVIoSource {
    static constexpr int kMaxEmptyReads = 50;
    QIODevice *device = nullptr;
    AVIOContext *context = nullptr;
    int emptyReads = 0;

    static int read(void *opaque, uint8_t *buffer, int size);
    static int64_t seek(void *opaque, int64_t offset, int whence);
};

// How the video thread treats one decoded picture.
struct MAVPacing {
    double frameDuration = 0.04; // t: the last sane gap between two timestamps
    double lastTimestamp = 0;

    struct Decision {
        bool drop = false;
        double waitSeconds = 0; // after showing the picture
    };
    // A is the picture's time (NaN when it has none), behind/ahead measured on
    // the clock; elapsed is the time since the previous picture was shown.
    Decision decide(double A, const MAVClock &clock, double elapsedSeconds);
};

class MAVPlayer : public QObject {
    Q_OBJECT
public:
    explicit MAVPlayer(QObject *parent = nullptr);
    ~MAVPlayer() override;

    void setFile(const QString &path);
    void setDevice(QIODevice *device);
    void play();
    void pause(bool paused);
    void stop();
    void setVolume(double volume);
    double volume() const { return m_volume.load(); }
    double duration() const { return m_duration * 1000; } // milliseconds
    double position() const;                              // milliseconds
    bool isPaused() const { return m_paused && !m_stopped; }
    bool isPlaying() const { return !m_stopped && !m_paused; }
    QVideoWidget *videoWidget() const { return m_videoView; }
    bool setPosterImage(const QByteArray &encoded);

    // How many audio and video threads the last playback started (0 or 1).
    int audioThreadStarts() const { return m_audioThreadsStarted.load(); }
    int videoThreadStarts() const { return m_videoThreadsStarted.load(); }
    // The names of the containers the player opens (FFmpeg demuxer names).
    static const char *containerWhitelist();

signals:
    void positionChanged(qint64 milliseconds);
    void stopped();
    void started();
    void onError(const QString &message, int code);
    void loaded();
    void paused(bool paused);
    void error(int code);
    void videoStreamExist(bool exist);

public slots:
    void slotTimeout();
    void slotOnError(const QString &message, int code);

private:
    void demuxLoop();
    void audioLoop();
    void videoLoop();
    // Takes the next packet for a decode thread; returns false to leave the
    // loop. *packet is null for "drain" and when the caller should poll again
    // (then *retry is set).
    bool nextPacket(MPacketQueue &queue, bool endOfStream, AVPacket **packet, bool *retry);
    // Feeds the queue's packets to the decoder until the end of the stream or
    // an abort; eachPass runs before each packet, onFrame for each decoded
    // frame (false: the rest of that packet's frames are skipped).
    void decodeLoop(MPacketQueue &queue, AVCodecContext *codec, AVFrame *frame, const std::function<void()> &eachPass,
                    const std::function<bool()> &onFrame);
    static int interruptCallback(void *opaque);

    std::atomic<double> m_volume{0};
    std::atomic<int> m_volumeChanged{0};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_stopped{true};
    double m_lastPosition = 0;
    double m_duration = 0;
    QPointer<QIODevice> m_device;
    QString m_path;
    QVideoWidget *m_videoView = nullptr;
    MThread<MAVPlayer> *m_playThread = nullptr;
    MThread<MAVPlayer> *m_audioThread = nullptr;
    MThread<MAVPlayer> *m_videoThread = nullptr;
    QTimer m_positionTimer;
    AVFormatContext *m_format = nullptr;
    int m_audioIndex = -1;
    int m_videoIndex = -1;
    MPacketQueue m_audioQueue;
    MPacketQueue m_videoQueue;
    double m_audioTime = 0;
    std::atomic<bool> m_demuxFinished{false};
    MAVClock m_clock;
    // Wall time of the playback (frozen while paused): sound is never decoded
    // far ahead of it, so an output that swallows data at any speed (the null
    // device, a broken driver) still plays in real time.
    MAVClock m_wallClock;
    MAVIoSource m_io;
    std::atomic<int> m_audioThreadsStarted{0};
    std::atomic<int> m_videoThreadsStarted{0};
};
