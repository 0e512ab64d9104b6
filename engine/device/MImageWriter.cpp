#include <cerrno>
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

// Copies [offset, offset + length) of the device into the file; unreadable
// stretches (a failed read, the rest of a short one) become zeros so every
// byte keeps its device offset, and are counted in *unread.
bool CopyChunk(IMDevice *device, int fd, std::uint8_t *buffer, quint64 offset, quint32 length, quint64 *unread)
{
    qint64 got = 0;
    if (auto *own = dynamic_cast<MDevice *>(device))
        got = own->ReadCounted(offset, buffer, length, true); // zeros after a short read
    else
        got = device->Read(offset, buffer, length, 0, true) ? qint64(length) : -1;
    if (got < 0) {
        std::memset(buffer, 0, length);
        got = 0;
    }
    *unread += length - quint64(got);
    return WriteAll(fd, buffer, length);
}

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

    // Aligned, so that a disk reads straight into it, past the page cache.
    fmplat::block::AlignedBytes buffer = fmplat::block::AllocateAligned(chunkBytes);
    if (!buffer)
        return false;

    const quint64 size = device->GetSize();
    const quint64 wholeChunks = size / chunkBytes;
    bool ok = true;
    bool cancelled = false;
    quint64 written = 0;
    quint64 unread = 0;
    for (quint64 i = 0; i < wholeChunks && ok; ++i) {
        const quint64 offset = i * chunkBytes;
        ok = CopyChunk(device, pending.fd, buffer.get(), offset, chunkBytes, &unread);
        if (ok)
            written = offset + chunkBytes;
        if (!ok || !cb)
            continue;
        if (cb->IsCancelled()) {
            cancelled = true;
            break;
        }
        MCallbackProgress progress;
        progress.done = offset;
        progress.total = size;
        progress.stage = MStage_Image;
        cb->OnEvent(device, MEvent_ImageProgress, &progress);
    }
    const quint32 tail = quint32(size % chunkBytes);
    if (ok && !cancelled && tail != 0) {
        ok = CopyChunk(device, pending.fd, buffer.get(), wholeChunks * chunkBytes, tail, &unread);
        if (ok)
            written = size;
    }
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

