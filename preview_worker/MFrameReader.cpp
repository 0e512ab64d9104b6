/*
 * Extracts one video frame from a QIODevice with FFmpeg and returns it as an RGB32 image. FFmpeg
 * reaches the device only through readPacket and seekPacket, and asks interruptCallback whether
 * the time limit has passed. The work of readFrame sits in a lambda, so a failing step sets the
 * error text and returns, and one cleanup block after it releases whatever exists by then. The
 * device stays the caller's object but is closed at the end.
 */
#include "MFrameReader.h"

#include <QElapsedTimer>

#include <atomic>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

const char *const kVideoContainerWhitelist =
    "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,asf,flv,mpegts,mpeg,mpegvideo,swf,ogg,m4v,h264,hevc,rm,dv,nut,mxf";

namespace {
// Atomic, so the limit can be set from another thread. readFrame reads it once at its start, so a
// change applies from the next call.
std::atomic<qint64> g_timeLimitMs{15000};
constexpr int kIoBufferSize = 32768;

struct IoContext {
    QIODevice *device;
};

int readPacket(void *opaque, uint8_t *buf, int size)
{
    auto *io = static_cast<IoContext *>(opaque);
    const qint64 n = io->device->read(reinterpret_cast<char *>(buf), size);
    if (n < 0)
        return AVERROR(EIO);
    // FFmpeg expects an explicit end-of-file code; a plain 0 is not a valid way for a read
    // callback to report the end.
    if (n == 0)
        return AVERROR_EOF;
    return int(n);
}

int64_t seekPacket(void *opaque, int64_t offset, int whence)
{
    auto *io = static_cast<IoContext *>(opaque);
    QIODevice *d = io->device;
    // AVSEEK_FORCE is a flag that may be mixed into whence; left in, it would make the comparisons
    // below fail.
    whence &= ~AVSEEK_FORCE;
    // A question about the total size, not a move: the position must stay as it is.
    if (whence == AVSEEK_SIZE)
        return d->size();
    // An offset of -100 from the end of a 1000-byte device gives 900; a target before the start is
    // refused below.
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target = d->pos() + offset;
    else if (whence == SEEK_END)
        target = d->size() + offset;
    else if (whence != SEEK_SET)
        return -1;
    if (target < 0 || !d->seek(target))
        return -1;
    return target;
}

struct Deadline {
    QElapsedTimer clock;
    qint64 limitMs;
};

// A nonzero answer tells FFmpeg to give up. The clock starts once per readFrame, so the limit
// spans the whole call and not each operation.
int interruptCallback(void *opaque)
{
    auto *d = static_cast<Deadline *>(opaque);
    return d->clock.elapsed() > d->limitMs ? 1 : 0;
}

QString avText(const char *prefix, int code)
{
    char buf[64] = {};
    av_strerror(code, buf, sizeof(buf) - 1);
    return QStringLiteral("%1%2").arg(QString::fromLatin1(prefix), QString::fromUtf8(buf));
}
} // namespace

void MFrameReader::setTimeLimitMs(qint64 ms) { g_timeLimitMs = ms; }

QImage MFrameReader::readFrame(QIODevice *device, qint64 timeMs, QString *error)
{
    QString err;
    QImage result;
    IoContext io{device};
    Deadline deadline{{}, g_timeLimitMs.load()};
    deadline.clock.start();
    // All pointers start as null, so the cleanup can run after a failure at any step: the FFmpeg
    // free functions used there accept a null pointer.
    AVIOContext *avio = nullptr;
    AVFormatContext *fmt = nullptr;
    AVCodecContext *codec = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    bool opened = false;
    unsigned char *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferSize));

    [&] {
        if (!device || !device->isOpen()) {
            err = QStringLiteral("Device is not open");
            return;
        }
        if (!buffer) {
            err = QStringLiteral("Could not open input: ") + QStringLiteral("out of memory");
            return;
        }
        avio = avio_alloc_context(buffer, kIoBufferSize, 0, &io, readPacket, nullptr, seekPacket);
        fmt = avformat_alloc_context();
        if (!avio || !fmt) {
            err = avText("Could not open input: ", AVERROR(ENOMEM));
            return;
        }
        fmt->pb = avio;
        // Marks the I/O context as the caller's, so closing the input leaves avio alone and the
        // cleanup frees it.
        fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
        fmt->interrupt_callback.callback = interruptCallback;
        fmt->interrupt_callback.opaque = &deadline;
        // Our own reader is the only input: no protocol may be opened from
        // inside a file (playlists, references), and only media containers
        // are probed (no image sequences, playlists or text formats).
        fmt->protocol_whitelist = av_strdup("");
        // The lists are copies made with FFmpeg's allocator because the format context frees them
        // along with itself.
        fmt->format_whitelist = av_strdup(kVideoContainerWhitelist);
        int r = avformat_open_input(&fmt, nullptr, nullptr, nullptr);
        if (r < 0) {
            // avformat_open_input frees the context on failure.
            fmt = nullptr;
            err = avText("Could not open input: ", r);
            return;
        }
        // From here on the context has to be closed, not just freed; the cleanup chooses by this
        // flag.
        opened = true;
        r = avformat_find_stream_info(fmt, nullptr);
        if (r < 0) {
            err = avText("Could not find stream info: ", r);
            return;
        }
        int index = -1;
        for (unsigned i = 0; i < fmt->nb_streams; ++i)
            if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                index = int(i);
                break;
            }
        if (index < 0) {
            err = QStringLiteral("No video stream found");
            return;
        }
        AVStream *stream = fmt->streams[index];
        // The container's duration is in microseconds: 5,000,000 gives 5000 ms. Failing that, the
        // stream's own is used in its time base: 450,000 at 1/90000 also gives 5000 ms.
        qint64 durationMs = 0;
        if (fmt->duration != AV_NOPTS_VALUE && fmt->duration > 0)
            durationMs = qint64(double(fmt->duration) / 1e6 * 1000);
        else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            durationMs = qint64(double(stream->duration) * av_q2d(stream->time_base) * 1000);
        // No usable duration is an error except for swf, where a time of 0 skips the seek and the
        // first frame is taken.
        if (durationMs == 0) {
            if (fmt->iformat && qstrcmp(fmt->iformat->name, "swf") == 0)
                timeMs = 0;
            else {
                err = QStringLiteral("Zero duration video");
                return;
            }
        }
        const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!decoder) {
            err = QStringLiteral("Unsupported codec");
            return;
        }
        codec = avcodec_alloc_context3(decoder);
        if (!codec) {
            err = QStringLiteral("Failed to allocate codec context");
            return;
        }
        // Must come before avcodec_open2, since many decoders need the stream's dimensions and
        // extra data when they open.
        r = avcodec_parameters_to_context(codec, stream->codecpar);
        if (r < 0) {
            err = avText("Failed to copy codec parameters: ", r);
            return;
        }
        r = avcodec_open2(codec, decoder, nullptr);
        if (r < 0) {
            err = avText("Failed to open codec: ", r);
            return;
        }
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !packet) {
            err = QStringLiteral("Failed to allocate frame or packet");
            return;
        }
        if (timeMs > 0) {
            // A time past the end is cut to the duration. 2000 ms then becomes 180,000 in a
            // 1/90000 time base.
            const qint64 t = qMin(timeMs, durationMs);
            const int64_t ts = av_rescale_q(int64_t(t) * 1000, AVRational{1, 1000000}, stream->time_base);
            // A backward seek lands on a keyframe at or before the time, where decoding can start.
            // The loop below takes the first usable frame, so the picture may be earlier than
            // asked. If the seek fails, the start is tried.
            if (av_seek_frame(fmt, index, ts, AVSEEK_FLAG_BACKWARD) < 0)
                av_seek_frame(fmt, index, 0, AVSEEK_FLAG_BACKWARD);
            avcodec_flush_buffers(codec);
        }
        bool flushing = false;
        for (;;) {
            if (!flushing) {
                r = av_read_frame(fmt, packet);
                if (r < 0) {
                    // The end of the input: let the decoder give what it holds
                    // (a clip whose only frames sit in the decoder's delay).
                    if (r != AVERROR_EOF) {
                        err = QStringLiteral("Failed to get any frame");
                        return;
                    }
                    flushing = true;
                    // A null packet starts draining and is sent once. After that the loop only
                    // receives, until a frame comes or the decoder reports its end, which is
                    // treated as a failure.
                    avcodec_send_packet(codec, nullptr);
                } else if (packet->stream_index != index) {
                    av_packet_unref(packet);
                    continue;
                } else {
                    r = avcodec_send_packet(codec, packet);
                    av_packet_unref(packet);
                    if (r < 0 && r != AVERROR(EAGAIN)) {
                        err = QStringLiteral("Failed to get any frame");
                        return;
                    }
                }
            }
            r = avcodec_receive_frame(codec, frame);
            // The decoder needs more input before it can give a frame, so the loop goes back for
            // the next packet.
            if (r == AVERROR(EAGAIN))
                continue;
            if (r < 0) {
                err = QStringLiteral("Failed to get any frame");
                return;
            }
            // Frames without pixels, size or format cannot be converted; they are released and the
            // loop goes on.
            if (frame->data[0] && frame->width > 0 && frame->height > 0 && frame->format != -1)
                break;
            av_frame_unref(frame);
        }
        QImage image(frame->width, frame->height, QImage::Format_RGB32);
        if (image.isNull()) {
            err = QStringLiteral("Failed to create image converter");
            return;
        }
        // The size stays the same and only the pixel format changes. BGRA is the byte order of
        // Format_RGB32 on little-endian machines.
        SwsContext *sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                         frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) {
            err = QStringLiteral("Failed to create image converter");
            return;
        }
        uint8_t *dst[4] = {image.bits(), nullptr, nullptr, nullptr};
        int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
        sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
        sws_freeContext(sws);
        result = image;
    }();

    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    // An opened input is closed together with its streams. One that was allocated but never opened
    // is only freed, after its link to avio has been cut.
    if (opened)
        avformat_close_input(&fmt);
    else if (fmt) {
        fmt->pb = nullptr;
        avformat_free_context(fmt);
    }
    // FFmpeg may have replaced the buffer since it was handed over, so the context's current one
    // is freed, not the original pointer. Without a context the original is still ours.
    if (avio) {
        av_freep(&avio->buffer);
        avio_context_free(&avio);
    } else {
        av_free(buffer);
    }
    // The device is closed on success and failure alike, so a caller must reopen it before reading
    // another frame.
    if (device && device->isOpen())
        device->close();
    if (!err.isEmpty())
        result = QImage();
    // Success stores an empty string, so an old message does not survive.
    if (error)
        *error = err;
    return result;
}
