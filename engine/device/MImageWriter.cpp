#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QFile>

#include "krinto/Krinto.h"
#include "device/MDevice.h"
#include "device/MImageBlock.h"
#include "storage/BlockCalls.h"

namespace {

qint32 ImageKindOf(qint32 deviceKind)
{
    switch (deviceKind) {
    case 1: case 3: case 5: case 10: return 8;
    case 2: case 4: case 6: case 11: return 9;
    default: return 0; // image files cannot be imaged again
    }
}

bool WriteAll(int fd, const std::uint8_t *data, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= size_t(n);
    }
    return true;
}

// Removes the files of an unfinished save, and only those.
class PendingImage {
public:
    ~PendingImage()
    {
        if (fd >= 0)
            ::close(fd);
        if (!committed) {
            if (!tempPath.isEmpty())
                ::unlink(tempPath.constData());
            if (!reservedPath.isEmpty())
                ::unlink(reservedPath.constData());
        }
    }
    int fd = -1;
    QByteArray tempPath;     // the image being written
    QByteArray reservedPath; // the empty file that holds the target name
    bool committed = false;
};

// Reads [offset, offset + length) of the device into buffer for the image:
// every readable byte at its device offset, zeros in each sector the disk
// could not give (and past the end of a medium shorter than the device),
// which are counted in *unread.
void ReadChunk(IMDevice *device, std::uint8_t *buffer, quint64 offset, quint32 length, quint64 *unread)
{
    MReadGaps gaps;
    if (device->ReadSalvaging(offset, buffer, length, true, &gaps)) {
        *unread += gaps.bytes;
        return;
    }
    std::memset(buffer, 0, length);
    *unread += length;
}

// Writes the image's chunks on a thread of its own while the caller reads
// the next one, so that the disk is read and the image written at once.
class ChunkWriter {
public:
    explicit ChunkWriter(int fd) : m_fd(fd), m_thread([this] { Run(); }) {}
    ~ChunkWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ChunkWriter(const ChunkWriter &) = delete;
    ChunkWriter &operator=(const ChunkWriter &) = delete;

    // Hands a chunk over once the one before it is written; the caller
    // leaves `data` alone until its next Put or Wait has returned. False
    // when a write failed (errno set).
    bool Put(const std::uint8_t *data, size_t length)
    {
        if (!Wait())
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_data = data;
        m_length = length;
        m_changed.notify_all();
        return true;
    }
    // Waits until every chunk handed over is written; false when a write failed.
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_data == nullptr; });
        errno = m_error;
        return m_error == 0;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_quit || m_data; });
            if (!m_data)
                return;
            const std::uint8_t *data = m_data;
            const size_t length = m_length;
            const bool failed = m_error != 0;
            lock.unlock();
            const bool ok = failed || WriteAll(m_fd, data, length);
            const int error = ok ? 0 : errno;
            lock.lock();
            if (!ok && m_error == 0)
                m_error = error ? error : EIO;
            m_data = nullptr;
            m_changed.notify_all();
        }
    }

    const int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::uint8_t *m_data = nullptr;
    size_t m_length = 0;
    int m_error = 0;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace

bool SaveDeviceImage(IMDevice *device, const QString &target, IMCallback *cb, quint32 chunkBytes)
{
    if (!device || target.isEmpty() || chunkBytes == 0)
        return false;
    const qint32 imageKind = ImageKindOf(device->GetType());
    if (imageKind == 0)
        return false;

    // The name is taken exclusively first: an existing file is never appended
    // to or replaced. The bytes go to a temporary file that only a complete
    // image is renamed from, so a failure cannot leave an image that looks whole.
    PendingImage pending;
    const QByteArray local = QFile::encodeName(target);
    const int reserved = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (reserved < 0) {
        qWarning("SaveImage: cannot create %s: %s", local.constData(), strerror(errno));
        return false;
    }
    ::close(reserved);
    pending.reservedPath = local;
    QByteArray temp = local + ".partial-XXXXXX";
    pending.fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (pending.fd < 0) {
        qWarning("SaveImage: cannot create a temporary file beside %s: %s", local.constData(),
                 strerror(errno));
        return false;
    }
    pending.tempPath = temp;

    // Two chunks, one read while the other is written; aligned, so that a
    // disk reads straight into them, past the page cache.
    fmplat::block::AlignedBytes buffers[2] = {fmplat::block::AllocateAligned(chunkBytes),
                                              fmplat::block::AllocateAligned(chunkBytes)};
    if (!buffers[0] || !buffers[1])
        return false;

    const quint64 size = device->GetSize();
    const quint64 wholeChunks = size / chunkBytes;
    bool ok = true;
    bool cancelled = false;
    quint64 written = 0;
    quint64 unread = 0;
    ChunkWriter writer(pending.fd);
    // Once a whole chunk is written (while the next one was read), the
    // client may stop the copy, or hears how far it is; false to stop.
    const auto written_ = [&](quint64 offset) {
        ok = writer.Wait();
        if (!ok)
            return false;
        written = offset + chunkBytes;
        if (!cb)
            return true;
        if (cb->IsCancelled()) {
            cancelled = true;
            return false;
        }
        MCallbackProgress progress;
        progress.done = offset;
        progress.total = size;
        progress.stage = MStage_Image;
        cb->OnEvent(device, MEvent_ImageProgress, &progress);
        return true;
    };
    bool handed = false; // a whole chunk is being written
    for (quint64 i = 0; i < wholeChunks; ++i) {
        const quint64 offset = i * chunkBytes;
        std::uint8_t *buffer = buffers[i % 2].get();
        quint64 chunkUnread = 0; // counted once the chunk goes into the image
        ReadChunk(device, buffer, offset, chunkBytes, &chunkUnread);
        if (handed && !written_(offset - chunkBytes)) {
            handed = false;
            break;
        }
        unread += chunkUnread;
        ok = writer.Put(buffer, chunkBytes);
        handed = ok;
        if (!ok)
            break;
    }
    if (handed)
        written_((wholeChunks - 1) * chunkBytes);
    const quint32 tail = quint32(size % chunkBytes);
    if (ok && !cancelled && tail != 0) {
        std::uint8_t *buffer = buffers[wholeChunks % 2].get();
        ReadChunk(device, buffer, wholeChunks * chunkBytes, tail, &unread);
        ok = writer.Put(buffer, tail) && writer.Wait();
        if (ok)
            written = size;
    }
    ok = writer.Wait() && ok;
    // A stop before the end keeps the whole chunks written only when the
    // client says a size limit was reached; a user's cancel discards them.
    bool limited = false;
    if (ok && cancelled) {
        MCallbackProgress stopped;
        stopped.done = written;
        stopped.total = size;
        stopped.stage = MStage_Image;
        limited = cb->OnEvent(device, MEvent_ImageStopped, &stopped) == MImageStop_Keep;
    }
    device->Close();
    for (fmplat::block::AlignedBytes &buffer : buffers)
        buffer.reset();
    if (!ok)
        qWarning("SaveImage: writing %s failed: %s", temp.constData(), strerror(errno));
    if (!ok || (cancelled && !limited))
        return false;

    if (unread > 0) {
        qWarning("SaveImage: %llu of the %llu bytes imaged into %s could not be read and were written as zeros",
                 static_cast<unsigned long long>(unread), static_cast<unsigned long long>(written),
                 local.constData());
        if (cb) {
            MCallbackProgress zeros;
            zeros.done = unread;
            zeros.total = written;
            zeros.stage = MStage_Image;
            cb->OnEvent(device, MEvent_ImageUnreadBytes, &zeros);
        }
    }

    MImageBlock block;
    block.kind = imageKind;
    block.size = written;
    block.sectorSize = device->GetSectorSize();
    block.clusterSize = device->GetClusterSize();
    block.startOffset = device->GetStartOffset();
    block.fileSystemType = device->GetFileSystemType();
    block.devicePath = device->GetPath();
    block.displayName = device->GetDisplayName();
    std::uint8_t raw[mimg::kBlockSize];
    mimg::EncodeBlock(block, raw);
    if (!WriteAll(pending.fd, raw, sizeof raw) || ::fsync(pending.fd) != 0) {
        qWarning("SaveImage: writing %s failed: %s", temp.constData(), strerror(errno));
        return false;
    }
    const int fd = pending.fd;
    pending.fd = -1;
    if (::close(fd) != 0 || ::rename(temp.constData(), local.constData()) != 0) {
        qWarning("SaveImage: finishing %s failed: %s", local.constData(), strerror(errno));
        return false;
    }
    pending.committed = true;
    return true;
}

