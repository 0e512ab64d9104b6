/*
 * Moves packets from one source through two bounded queues into the decoders and ends a playback
 * in a fixed order. play() starts demuxLoop(), which opens the source, starts the decode threads
 * once m_format and the stream indexes are set, fills the queues, and joins those threads before
 * it frees what they read. audioLoop() and videoLoop() share decodeLoop(), which gets its packets
 * through nextPacket(). Sound sets m_clock, and MAVPacing compares picture times with it. stop()
 * raises m_stopped and waits; demuxLoop() turns that into the queues' abort flags, and its cleanUp
 * resets the state for the next playback.
 */
#include "MAVPlayer.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QtMath>
#include <chrono>
#include <cmath>
#include <thread>

#include "QVideoWidget.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace
{

constexpr int kIoBufferSize = 32768;
constexpr int kQueueLimit = 50;
// How far the sound may be decoded ahead of the playback's wall time.
constexpr double kAudioLeadSeconds = 0.3;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The output format: the wanted 16-bit stereo when the device takes it,
// else the device's nearest one, which the resampler then produces.
AVSampleFormat sampleFormatFor(const QAudioFormat &format)
{
    if (format.sampleType() == QAudioFormat::Float && format.sampleSize() == 32)
        return AV_SAMPLE_FMT_FLT;
    if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 32)
        return AV_SAMPLE_FMT_S32;
    if (format.sampleType() == QAudioFormat::UnSignedInt && format.sampleSize() == 8)
        return AV_SAMPLE_FMT_U8;
    return AV_SAMPLE_FMT_S16;
}

// The system's default output; when the preferred sound system has none (no
// sound server running), the default of another one (ALSA's "default").
QAudioDeviceInfo outputDevice()
{
    QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (!device.isNull())
        return device;
    const QList<QAudioDeviceInfo> all = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    for (const QAudioDeviceInfo &d : all)
        if (d.deviceName() == QLatin1String("default"))
            return d;
    return all.isEmpty() ? device : all.first();
}

} // namespace

// ---- packet queue ---------------------------------------------------------

int MPacketQueue::size()
{
    QMutexLocker lock(&mutex);
    return packets.size();
}

void MPacketQueue::push(AVPacket *packet)
{
    QMutexLocker lock(&mutex);
    packets.append(packet);
}

// The caller becomes the owner of the packet and has to free it, as decodeLoop() does. Null means
// that the queue is empty now, not that the stream has ended.
AVPacket *MPacketQueue::take()
{
    QMutexLocker lock(&mutex);
    return packets.isEmpty() ? nullptr : packets.takeFirst();
}

void MPacketQueue::clear()
{
    QMutexLocker lock(&mutex);
    // p is a copy of the list entry, so av_packet_free() nulls only the copy; the list still holds
    // the old pointers until it is cleared under the same lock.
    for (AVPacket *p : packets)
        av_packet_free(&p);
    packets.clear();
}

// ---- I/O adapter ----------------------------------------------------------

int MAVIoSource::read(void *opaque, uint8_t *buffer, int size)
{
    auto *self = static_cast<MAVIoSource *>(opaque);
    const qint64 got = self->device ? self->device->read(reinterpret_cast<char *>(buffer), size) : -1;
    if (got < 0)
        return AVERROR(EIO);
    if (got == 0) {
        // FFmpeg asks again at once after an empty read; a device that keeps
        // giving nothing has ended. The end is also returned as such: FFmpeg's
        // direct reads (larger than the buffer) would otherwise ask forever.
        if (++self->emptyReads > kMaxEmptyReads) {
            if (self->context)
                self->context->eof_reached = 1;
            return AVERROR_EOF;
        }
        return 0;
    }
    // Only empty reads in a row count: 50 of them followed by data start again from 0, while a
    // 51st would have ended the source.
    self->emptyReads = 0;
    return int(got);
}

int64_t MAVIoSource::seek(void *opaque, int64_t offset, int whence)
{
    auto *self = static_cast<MAVIoSource *>(opaque);
    QIODevice *d = self->device;
    if (!d)
        return -1;
    switch (whence) {
    case AVSEEK_SIZE:
        return d->size();
    case SEEK_SET:
        d->seek(offset);
        break;
    case SEEK_CUR:
        d->seek(d->pos() + offset);
        break;
    case SEEK_END:
        d->seek(d->size() + offset);
        break;
    default:
        return -1;
    }
    // The answer is read back from the device rather than computed from the offset, so FFmpeg
    // learns where the next read will really start.
    return d->pos();
}

// ---- pacing ---------------------------------------------------------------

MAVPacing::Decision MAVPacing::decide(double A, const MAVClock &clock, double elapsedSeconds)
{
    Decision decision;
    // A picture without a time is shown at once with no wait, and it leaves the remembered
    // timestamp and gap as they were.
    if (std::isnan(A))
        return decision;
    // More than a second late: skipping the picture lets the decoder catch up. The return comes
    // before lastTimestamp changes, so the next gap is measured from the last picture that was not
    // dropped.
    if (clock.now() - A > 1.0) {
        decision.drop = true;
        return decision;
    }
    // Duplicate or backward times (d <= 0) and jumps of more than a second say nothing about the
    // picture rate, so the previous gap stays in use; before the first usable one it is 0.04 s.
    const double d = A - lastTimestamp;
    if (d > 0 && d <= 1.0)
        frameDuration = d;
    lastTimestamp = A;
    const double t = frameDuration;
    // Within 0.1 s of the clock the normal gap is kept, which avoids jitter; beyond that the delay
    // corrects the drift. With t = 0.04 and A = 5.00, a clock at 4.80 gives a delay of 0.24, one
    // at 5.02 gives 0.04, and one at 5.15 gives 0.
    const double diff = A - clock.now();
    double delay = t;
    if (diff >= 0.1)
        delay = std::max(0.0, diff + t);
    else if (diff <= -0.1)
        delay = std::max(0.0, t + diff);
    // Time already spent since the previous picture, such as on decoding, counts towards the
    // delay: a delay of 0.04 with 0.01 elapsed leaves a wait of 0.03.
    if (delay > elapsedSeconds)
        decision.waitSeconds = delay - elapsedSeconds;
    return decision;
}

// ---- player ---------------------------------------------------------------

const char *MAVPlayer::containerWhitelist()
{
    // Containers and raw streams of sound and pictures only: no playlists,
    // concatenation lists, image sequences, devices or network demuxers.
    return "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,avi,flv,mpeg,mpegts,mpegvideo,asf,ogg,wav,w64,mp3,aac,"
           "flac,ac3,eac3,aiff,dv,rm,nut,nuv,amr,amrnb,amrwb,ape,dts,truehd,mlp,wv,mxf,h264,hevc,m4v,"
           "ivf,xwma,caf,au,voc,swf,tak,gsm,mpc,mpc8";
}

MAVPlayer::MAVPlayer(QObject *parent) : QObject(parent), m_videoView(new QVideoWidget)
{
    // The player reads only through its own I/O: FFmpeg's network layer is never started.
    connect(this, &MAVPlayer::onError, this, &MAVPlayer::slotOnError);
    // The clock stands at 0 until a playback starts: no position is reported before.
    m_clock.freeze();
    m_clock.set(0);
    m_positionTimer.setInterval(30);
    connect(&m_positionTimer, &QTimer::timeout, this, &MAVPlayer::slotTimeout);
    m_positionTimer.start();
}

MAVPlayer::~MAVPlayer()
{
    // The playback threads use the view, the clocks and the queues, so they must have ended before
    // any of these go away.
    stop();
    if (m_videoView) {
        // Takes the view out of whatever parent it was given, so that no parent deletes it as a
        // child while its own deletion waits for the event loop.
        m_videoView->setParent(nullptr);
        m_videoView->deleteLater();
    }
}

void MAVPlayer::setFile(const QString &path)
{
    // demuxLoop() reads the path and the device without a lock, so the old playback has to end
    // before they change. The device is cleared too because demuxLoop() prefers it to the path.
    stop();
    m_path = path;
    m_device = nullptr;
    m_lastPosition = 0;
}

void MAVPlayer::setDevice(QIODevice *device)
{
    stop();
    if (device)
        device->seek(0);
    // The device is not owned: the caller has to keep it alive and open while a playback uses it.
    m_device = device;
    m_path.clear();
    m_lastPosition = 0;
}

void MAVPlayer::play()
{
    if (!m_stopped && !m_paused)
        return;
    // Resuming goes on with the running threads; both clocks start again together, so the sound's
    // lead over wall time is the same as before the pause.
    if (!m_stopped && m_paused) {
        m_paused = false;
        m_clock.resume();
        m_wallClock.resume();
        return;
    }
    if (!m_device && m_path.isEmpty())
        return;
    m_paused = false;
    m_stopped = false;
    // A playback that reached its end by itself leaves its finished thread object behind. It is
    // collected here before the pointer is used for the new thread.
    if (m_playThread) {
        m_playThread->wait();
        delete m_playThread;
        m_playThread = nullptr;
    }
    if (m_device)
        m_device->seek(0);
    m_lastPosition = 0;
    if (m_videoView)
        m_videoView->reset();
    m_playThread = new MThread<MAVPlayer>(this, &MAVPlayer::demuxLoop, this);
    m_playThread->start();
}

void MAVPlayer::pause(bool pause)
{
    if (m_stopped)
        return;
    if (pause && !m_paused) {
        m_paused = true;
        m_clock.freeze();
        m_wallClock.freeze();
        emit paused(true);
    } else if (!pause && m_paused) {
        m_paused = false;
        m_clock.resume();
        m_wallClock.resume();
    }
}

void MAVPlayer::stop()
{
    // m_stopped alone is not enough to leave early: at a natural end the play thread sets it
    // itself, and that thread must still be waited for and deleted.
    if (m_stopped && !m_playThread)
        return;
    m_stopped = true;
    if (m_playThread) {
        m_playThread->wait();
        delete m_playThread;
        m_playThread = nullptr;
    }
}

void MAVPlayer::setVolume(double volume)
{
    // qFuzzyCompare() compares relatively and is of no use when one side is 0, a normal volume;
    // adding 1 to both sides moves the comparison away from 0.
    if (qFuzzyCompare(volume + 1.0, m_volume + 1.0))
        return;
    // The value is stored before the flag, so the audio thread, which clears the flag and then
    // reads the volume, cannot miss the newest value.
    m_volume = volume;
    m_volumeChanged = 1;
}

double MAVPlayer::position() const
{
    double p = m_clock.now();
    // The clock can run past the end of the file: at 12.3 s with a duration of 12.0 s the answer
    // is 12000. A duration of 0 means unknown and sets no limit.
    if (m_duration > 0)
        p = std::min(p, m_duration);
    return p * 1000;
}

bool MAVPlayer::setPosterImage(const QByteArray &encoded)
{
    return m_videoView && m_videoView->setPosterImage(encoded);
}

void MAVPlayer::slotTimeout()
{
    const double now = m_clock.now();
    if (now == m_lastPosition)
        return;
    // When the sound takes over the clock at the start it may set it a little
    // back (encoder delay): the shown position never runs backwards.
    if (now < m_lastPosition && !m_stopped)
        return;
    m_lastPosition = now;
    const double shown = m_duration > 0 ? std::min(now, m_duration) : now;
    emit positionChanged(qint64(shown * 1000));
}

void MAVPlayer::slotOnError(const QString &message, int code)
{
    qDebug().noquote() << "MAVPlayer player error, msg:" << message << " code:" << code;
    emit error(0);
}

// FFmpeg polls this during long operations, and a nonzero answer makes it give up. So a stop can
// also end the probing of a file before the packet loop is reached.
int MAVPlayer::interruptCallback(void *opaque) { return static_cast<MAVPlayer *>(opaque)->m_stopped ? 1 : 0; }

void MAVPlayer::demuxLoop()
{
    m_clock.restart();
    m_wallClock.restart();
    m_io = MAVIoSource{};
    m_audioThreadsStarted.store(0);
    m_videoThreadsStarted.store(0);

    uint8_t *buffer = static_cast<uint8_t *>(av_malloc(kIoBufferSize));
    AVIOContext *io = nullptr;
    bool inputOpen = false;
    QFile file;
    // m_device is a guarded pointer: a device deleted since setDevice() reads as null here, and as
    // setDevice() emptied the path, the playback ends with an error below.
    QIODevice *source = m_device.data();
    AVPacket *packet = nullptr;

    auto cleanUp = [&]() {
        m_paused = false;
        m_stopped = true;
        // The format context goes before the I/O context it reads through. Closing the input
        // leaves that I/O context alone because it was supplied by us, so it is freed separately.
        if (inputOpen)
            avformat_close_input(&m_format);
        else if (m_format)
            avformat_free_context(m_format);
        m_format = nullptr;
        // FFmpeg may have replaced the I/O buffer during probing, so the one to free is the
        // context's current buffer, not the local pointer. Without a context the first buffer
        // still belongs to this function.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        } else {
            av_free(buffer);
        }
        m_audioIndex = m_videoIndex = -1;
        // The decode threads have been joined or were never started, so the flags can be reset for
        // the next playback and the packets left after an abort freed.
        for (MPacketQueue *q : {&m_audioQueue, &m_videoQueue}) {
            q->abort = 0;
            q->closed = false;
            q->clear();
        }
        if (file.isOpen())
            file.close();
        emit stopped();
    };

    if (!source) {
        file.setFileName(m_path);
        if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            emit onError(tr("Device is null"), 0);
            cleanUp();
            return;
        }
        source = &file;
    }
    // The player does not open a device given to setDevice(); it has to arrive open.
    if (!source->isOpen()) {
        emit onError(tr("Device open failure"), 0);
        cleanUp();
        return;
    }

    m_io.device = source;
    io = avio_alloc_context(buffer, kIoBufferSize, 0, &m_io, &MAVIoSource::read, nullptr, &MAVIoSource::seek);
    m_io.context = io;
    m_format = avformat_alloc_context();
    m_format->pb = io;
    m_format->interrupt_callback.callback = &MAVPlayer::interruptCallback;
    m_format->interrupt_callback.opaque = this;
    // Nothing but our own I/O: no protocol may be opened from inside a file.
    m_format->protocol_whitelist = av_strdup("");
    m_format->format_whitelist = av_strdup(containerWhitelist());
    int r = avformat_open_input(&m_format, nullptr, nullptr, nullptr);
    if (r < 0) {
        // A failed open frees the context.
        m_format = nullptr;
        emit onError(QString("Open input fail, return:%1").arg(r), r);
        cleanUp();
        return;
    }
    inputOpen = true;
    r = avformat_find_stream_info(m_format, nullptr);
    if (r < 0) {
        emit onError(QString("Find stream info fail, return:%1").arg(r), r);
        cleanUp();
        return;
    }

    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVMediaType type = m_format->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && m_videoIndex < 0)
            m_videoIndex = int(i);
        else if (type == AVMEDIA_TYPE_AUDIO && m_audioIndex < 0)
            m_audioIndex = int(i);
    }
    emit videoStreamExist(m_videoIndex >= 0);

    auto streamSeconds = [this](int index) {
        if (index < 0)
            return 0.0;
        const AVStream *s = m_format->streams[index];
        return s->duration == AV_NOPTS_VALUE ? 0.0 : double(s->duration) * av_q2d(s->time_base);
    };
    // The container's duration is in microseconds, so 12500000 gives 12.5 s. Without one the
    // longer of the two streams counts: 1125000 ticks of 1/90000 s are also 12.5 s. If nothing is
    // known the result is 0.
    if (m_format->duration != AV_NOPTS_VALUE)
        m_duration = double(m_format->duration) / 1e6;
    else
        m_duration = std::max(streamSeconds(m_videoIndex), streamSeconds(m_audioIndex));

    if (m_audioIndex < 0 && m_videoIndex < 0) {
        emit onError(QStringLiteral("Neither an audio stream nor a video stream was found"), 0);
        cleanUp();
        return;
    }

    // Opening and probing took time since the restart above. Both clocks go back to 0 so that the
    // first pictures do not count as late; if a pause came meanwhile, they stay frozen at 0.
    m_clock.set(0);
    m_wallClock.set(0);
    // Must be reset before the decode threads start: a value left from the previous playback would
    // make them take a queue that is still empty for the end of the stream.
    m_demuxFinished = false;
    if (m_audioIndex >= 0) {
        m_audioThread = new MThread<MAVPlayer>(this, &MAVPlayer::audioLoop);
        m_audioThreadsStarted++;
        m_audioThread->start();
    }
    if (m_videoIndex >= 0) {
        m_videoThread = new MThread<MAVPlayer>(this, &MAVPlayer::videoLoop);
        m_videoThreadsStarted++;
        m_videoThread->start();
    }
    emit loaded();
    emit started();

    packet = av_packet_alloc();
    while (!m_stopped) {
        // Reading pauses while either open queue holds more than 50 packets, so a queue grows to
        // 51 at most. A closed queue is left out, since nobody would ever empty it.
        const bool audioFull = !m_audioQueue.closed && m_audioQueue.size() > kQueueLimit;
        const bool videoFull = !m_videoQueue.closed && m_videoQueue.size() > kQueueLimit;
        if (audioFull || videoFull) {
            sleepMs(100);
            continue;
        }
        if (av_read_frame(m_format, packet) < 0)
            break;
        MPacketQueue *queue = packet->stream_index == m_audioIndex   ? &m_audioQueue
                              : packet->stream_index == m_videoIndex ? &m_videoQueue
                                                                     : nullptr;
        // A stream whose decoder is gone is not queued any more.
        if (queue && !queue->closed) {
            // The queue needs a reference of its own, because the packet used for reading is
            // emptied and used again in each round.
            AVPacket *copy = av_packet_alloc();
            if (av_packet_ref(copy, packet) == 0)
                queue->push(copy);
            else
                av_packet_free(&copy);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    m_demuxFinished = true;
    // At a natural end the threads may play what is still queued. The waits are short so that a
    // stop arriving meanwhile is noticed and passed on as an abort; one long wait would hold it
    // up.
    while (m_audioThread || m_videoThread) {
        for (MThread<MAVPlayer> **thread : {&m_videoThread, &m_audioThread}) {
            if (*thread && (*thread)->wait(1)) {
                delete *thread;
                *thread = nullptr;
            }
        }
        if (m_stopped) {
            m_audioQueue.abort = 1;
            m_videoQueue.abort = 1;
        }
    }
    m_clock.freeze();
    m_wallClock.freeze();
    cleanUp();
}

bool MAVPlayer::nextPacket(MPacketQueue &queue, bool endOfStream, AVPacket **packet, bool *retry)
{
    *packet = nullptr;
    *retry = false;
    // Nothing is taken from the queue during a pause. The short sleep returns to decodeLoop(),
    // which checks for an abort before each try, so a paused playback can still be stopped.
    if (m_paused) {
        sleepMs(5);
        *retry = true;
        return true;
    }
    *packet = queue.take();
    if (*packet)
        return true;
    if (!m_demuxFinished) {
        sleepMs(5);
        *retry = true;
        return true;
    }
    return !endOfStream; // null packet: drain the decoder once
}

void MAVPlayer::decodeLoop(MPacketQueue &queue, AVCodecContext *codec, AVFrame *frame,
                           const std::function<void()> &eachPass, const std::function<bool()> &onFrame)
{
    bool endOfStream = false;
    while (!queue.abort) {
        eachPass();
        AVPacket *packet = nullptr;
        bool retry = false;
        if (!nextPacket(queue, endOfStream, &packet, &retry))
            break;
        if (retry)
            continue;
        // A null packet tells the decoder to hand out the frames it still holds back.
        const int sent = avcodec_send_packet(codec, packet);
        av_packet_free(&packet);
        // A packet the decoder refuses, such as a damaged one, is skipped and playback goes on
        // with the next.
        if (sent < 0)
            continue;
        // One packet can give no frame, one or several. A negative result other than the end of
        // the stream usually means that the decoder wants more input, and the outer loop fetches
        // it.
        while (!queue.abort) {
            const int r = avcodec_receive_frame(codec, frame);
            // Reached after the drain: nextPacket() then returns false on the empty queue, which
            // ends the loop instead of sending another null packet.
            if (r == AVERROR_EOF)
                endOfStream = true;
            if (r < 0 || !onFrame())
                break;
        }
    }
}

void MAVPlayer::audioLoop()
{
    AVCodecContext *codec = nullptr;
    SwrContext *swr = nullptr;
    AVFrame *frame = nullptr;
    QAudioOutput *output = nullptr;
    AVChannelLayout inLayout{};
    AVChannelLayout outLayout{};
    const AVStream *stream = m_format->streams[m_audioIndex];

    // Called on every way out, at whatever step. The FFmpeg free functions accept pointers that
    // are still null, so nothing has to record how far the setup came.
    auto finish = [&]() {
        // Nothing drains this queue any more: the demultiplexer stops filling it.
        m_audioQueue.closed = true;
        avcodec_free_context(&codec);
        swr_free(&swr);
        av_frame_free(&frame);
        av_channel_layout_uninit(&inLayout);
        av_channel_layout_uninit(&outLayout);
        if (output) {
            output->stop();
            delete output;
        }
    };

    const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    // Sound that cannot be decoded raises no error: the pictures still play, and m_clock simply
    // runs on as wall time because no audio frame sets it.
    if (!decoder) {
        finish();
        return;
    }
    codec = avcodec_alloc_context3(decoder);
    int r = avcodec_parameters_to_context(codec, stream->codecpar);
    if (r < 0) {
        emit onError(QString("Audio parameters to context failed, return: %1").arg(r), r);
        finish();
        return;
    }
    r = avcodec_open2(codec, decoder, nullptr);
    if (r < 0) {
        emit onError(QString("Open audio codec failed, return: %1").arg(r), r);
        finish();
        return;
    }
    const int rate = codec->sample_rate;

    QAudioFormat wanted;
    wanted.setSampleRate(rate);
    wanted.setChannelCount(2);
    wanted.setSampleSize(16);
    wanted.setCodec("audio/pcm");
    wanted.setByteOrder(QAudioFormat::LittleEndian);
    wanted.setSampleType(QAudioFormat::SignedInt);
    const QAudioDeviceInfo device = outputDevice();
    QAudioFormat format = wanted;
    if (!device.isFormatSupported(wanted)) {
        qWarning() << "Default format not supported, using nearest format";
        format = device.nearestFormat(wanted);
    }
    // The resampler produces what the device takes (16-bit stereo at the
    // source's rate unless the device asked for something near it).
    const int outChannels = format.channelCount() == 1 ? 1 : 2;
    const int outRate = format.sampleRate() > 0 ? format.sampleRate() : rate;
    const AVSampleFormat outSampleFormat = sampleFormatFor(format);
    const int outBytesPerSample = av_get_bytes_per_sample(outSampleFormat);

    // Some streams give only a channel count. The resampler needs a definite layout, so the usual
    // one for that count is taken, such as stereo for 2.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, codec->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&inLayout, &codec->ch_layout);
    av_channel_layout_default(&outLayout, outChannels);
    r = swr_alloc_set_opts2(&swr, &outLayout, outSampleFormat, outRate, &inLayout, codec->sample_fmt, rate, 0, nullptr);
    if (r < 0) {
        emit onError(QString("swr_alloc_set_opts2 failed, code:%1").arg(r), r);
        finish();
        return;
    }
    r = swr_init(swr);
    if (r < 0) {
        emit onError(QString("Audio swr init failed, code:%1").arg(r), r);
        finish();
        return;
    }
    output = new QAudioOutput(device, format);
    QIODevice *sink = output->start();
    if (!sink) {
        const int e = int(output->error());
        emit onError(QString("QAudioOutput start failed, code:%1").arg(e), e);
        finish();
        return;
    }
    // Carries over a volume set before this output existed. m_volume starts at 0, so there is no
    // sound until setVolume() has been called.
    output->setVolume(m_volume);
    frame = av_frame_alloc();

    QByteArray converted;
    decodeLoop(
        m_audioQueue, codec, frame,
        [&] {
            if (m_volumeChanged.exchange(0))
                output->setVolume(m_volume);
        },
        [&]() -> bool {
            if (frame->pts != AV_NOPTS_VALUE)
                m_audioTime = double(frame->pts) * av_q2d(stream->time_base);
            // The clock gets the time at the end of the frame: a timestamp of 1.0 s with 1024
            // samples at 48000 Hz gives about 1.021. A frame without a timestamp follows on from
            // the one before.
            m_audioTime += double(frame->nb_samples) / rate;
            m_clock.set(m_audioTime);
            // Room for the samples the resampler still holds plus the new ones at the output rate,
            // rounded up: 1024 samples from 44100 to 48000 Hz with nothing held back need 1115.
            const int count =
                int(av_rescale_rnd(swr_get_delay(swr, rate) + frame->nb_samples, outRate, rate, AV_ROUND_UP));
            const int size = av_samples_get_buffer_size(nullptr, outChannels, count, outSampleFormat, 0);
            if (size < 1) {
                av_frame_unref(frame);
                return true;
            }
            converted.fill('\0', size);
            // One pointer is enough because sampleFormatFor() returns only packed formats, whose
            // channels are interleaved in a single plane.
            uint8_t *out[1] = {reinterpret_cast<uint8_t *>(converted.data())};
            const int samples =
                swr_convert(swr, out, count, const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
            if (samples <= 0)
                return true;
            // Never run far ahead of real time, whatever the device swallows.
            while (!m_audioQueue.abort && !m_paused && m_audioTime - m_wallClock.now() > kAudioLeadSeconds)
                sleepMs(5);
            // Counts what was really converted, since the buffer can be larger: 1114 samples of
            // 16-bit stereo are 4456 bytes.
            const qint64 total = qint64(samples) * outChannels * outBytesPerSample;
            qint64 written = 0;
            // The output takes only as much as it has room for, so one frame may need several
            // writes; the abort check lets a stop through even when no room appears.
            while (written < total && !m_audioQueue.abort) {
                const qint64 free = output->bytesFree();
                if (free <= 0) {
                    sleepMs(10);
                    continue;
                }
                const qint64 w = sink->write(converted.constData() + written, std::min(free, total - written));
                if (w <= 0)
                    return false; // the rest of this packet is abandoned
                written += w;
            }
            return true;
        });
    finish();
}

void MAVPlayer::videoLoop()
{
    const AVStream *stream = m_format->streams[m_videoIndex];
    AVCodecContext *codec = nullptr;
    AVFrame *frame = nullptr;
    auto finish = [&]() {
        m_videoQueue.closed = true;
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    };
    const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) {
        const int id = int(stream->codecpar->codec_id);
        emit onError(QString("Video find decoder failed, codec_id: %1").arg(id), id);
        finish();
        return;
    }
    // Software decoding: no hardware decoding device is used on this platform.
    codec = avcodec_alloc_context3(decoder);
    int r = avcodec_parameters_to_context(codec, stream->codecpar);
    if (r < 0) {
        emit onError(QString("Video parameters_to_context failed, ret: %1").arg(r), r);
        finish();
        return;
    }
    AVDictionary *options = nullptr;
    av_dict_set(&options, "threads", "auto", 0);
    r = avcodec_open2(codec, decoder, &options);
    // avcodec_open2() leaves the options it did not use in the dictionary, so it is freed whether
    // or not the open succeeded.
    av_dict_free(&options);
    if (r < 0) {
        emit onError(QString("Video avcodec_open2 failed, ret: %1").arg(r), r);
        finish();
        return;
    }
    frame = av_frame_alloc();
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastShown = Clock::now();
    if (m_videoView)
        m_videoView->onPlayStart();
    MAVPacing pacing;
    decodeLoop(
        m_videoQueue, codec, frame, [] {},
        [&]() -> bool {
            const int64_t ts = frame->best_effort_timestamp;
            // Converts stream ticks to seconds: 9000 ticks of 1/90000 s are 0.1 s. NaN marks a
            // picture without a time for decide().
            const double A = ts == AV_NOPTS_VALUE ? NAN : double(ts) * av_q2d(stream->time_base);
            const double elapsed =
                double(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastShown).count()) /
                1000.0;
            const MAVPacing::Decision decision = pacing.decide(A, m_clock, elapsed);
            // lastShown stays as it is for a dropped picture, so the time spent on it counts
            // against the wait after the next one shown.
            if (decision.drop) {
                av_frame_unref(frame);
                return true;
            }
            if (m_videoView)
                m_videoView->onFrameCome(frame);
            av_frame_unref(frame);
            if (decision.waitSeconds > 0) {
                // Waits in short steps so that a stop is never held up by a far timestamp.
                const Clock::time_point until =
                    Clock::now() + std::chrono::milliseconds(qint64(decision.waitSeconds * 1000));
                while (!m_videoQueue.abort && Clock::now() < until)
                    std::this_thread::sleep_until(std::min(until, Clock::now() + std::chrono::milliseconds(20)));
            }
            // Taken after the wait, so the next elapsed time covers only the work on the next
            // picture and is not reduced by a wait already served.
            lastShown = Clock::now();
            return true;
        });
    if (m_videoView)
        m_videoView->onPlayFinished();
    finish();
}
