// One still picture of a video, read through FFmpeg from an open device (the
// remote file of the data channel). Only our own I/O is used: no network, no
// nested protocols, only media containers, and every blocking step is bounded
// in time.
#pragma once

#include <QImage>
#include <QIODevice>
#include <QString>

class MFrameReader {
public:
    // The first picture the decoder yields after a backward seek to timeMs
    // (clamped to the duration), or a null image with *error set. The device
    // is closed afterwards, whatever the outcome.
    static QImage readFrame(QIODevice *device, qint64 timeMs, QString *error);
    // How long one call may take before FFmpeg is interrupted (default 15 s).
    static void setTimeLimitMs(qint64 ms);
};

// The demuxers the reader accepts (FFmpeg short names, comma separated).
extern const char *const kVideoContainerWhitelist;
