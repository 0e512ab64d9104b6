#include "device/MDeviceHandle.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include <QMutexLocker>

#include "storage/BlockCalls.h"
#include "storage/Storage.h"

namespace {

// Whether descriptor `fd` still reads the medium whose sequence number was
// `diskSeq` (0: the node has none, as an image file). The number only grows,
// so one look after a read sees any change since the open.
bool SameMedium(int fd, quint64 diskSeq) { return diskSeq == 0 || fmplat::DiskSequence(fd) == diskSeq; }

// What one open of a node found.
struct Opened {
    int fd = -1;
    int error = 0;
    QString identity;
    quint64 diskSeq = 0;
    quint64 length = 0;
    fmplat::block::NodeInfo node;
    quint64 survey = 0;
};

// Opens a node within the thread's time limit for device calls (a refresh
// sets one: the open and the length query are then made by the device-call
// helper, which hands the descriptor over); false with the error set when
// it failed or did not answer. Every device is read only, whatever mode a
// caller asks for. A card reader with no card opens (its reads fail)
// instead of refusing with ENOMEDIUM, so the enumerator can still list it.
bool openNodeLimited(const QString &node, Opened *out)
{
    fmplat::OpenedFacts facts;
    if (!fmplat::LimitedOpen(node, &out->fd, &out->length, &facts)) {
        out->error = errno ? errno : EIO;
        return false;
    }
    // Neither touches the device: sysfs, and the kernel's counter.
    out->diskSeq = facts.diskSeq;
    out->identity = fmplat::DeviceIdentity(out->fd, facts.diskSeq);
    out->node = facts.node;
    out->survey = facts.survey;
    return true;
}

} // namespace

MDeviceHandle::~MDeviceHandle()
{
    Close();
    QMutexLocker lock(&m_mutex);
    SetIdentityLocked(QString());
}

void MDeviceHandle::SetPath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_path = path;
    m_localPath.clear();
    m_label.clear();
    m_diskSeq = 0;
    m_diskNumber = -1;
    SetIdentityLocked(QString());
    m_firstLength = 0;
}

void MDeviceHandle::Bind(const QString &node, const QString &identity, int diskNumber, const QString &label)
{
    QMutexLocker lock(&m_mutex);
    m_localPath = node;
    SetIdentityLocked(identity);
    m_diskNumber = diskNumber;
    m_label = label;
}

void MDeviceHandle::BindLike(const MDeviceHandle &other)
{
    if (&other == this)
        return;
    QString node, identity, label;
    int diskNumber = -1;
    {
        QMutexLocker lock(&other.m_mutex);
        node = other.m_localPath;
        identity = other.m_identity;
        diskNumber = other.m_diskNumber;
        label = other.m_label;
    }
    Bind(node, identity, diskNumber, label);
}

QString MDeviceHandle::LocalPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_localPath;
}

QString MDeviceHandle::Identity() const
{
    QMutexLocker lock(&m_mutex);
    return m_identity;
}

QString MDeviceHandle::BoundLabel() const
{
    QMutexLocker lock(&m_mutex);
    return m_label;
}

// The device keeps its name (a disk's number, a volume's letter) for as long
// as this handle lives: the namespace gives it to no other disk meanwhile.
void MDeviceHandle::SetIdentityLocked(const QString &identity)
{
    if (identity == m_identity)
        return;
    fmplat::ReleaseDeviceIdentity(m_identity);
    m_identity = identity;
    fmplat::HoldDeviceIdentity(m_identity);
}

QString MDeviceHandle::Path() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

void MDeviceHandle::SetSource(Source source)
{
    QMutexLocker lock(&m_mutex);
    m_source = std::move(source);
    m_firstLength = m_source.length;
}

MDeviceHandle::Source MDeviceHandle::GetSource() const
{
    QMutexLocker lock(&m_mutex);
    return m_source;
}

bool MDeviceHandle::OpenLocked(int kind, int mode)
{
    if (m_source.read) {
        m_kind = kind;
        m_mode = mode;
        return true;
    }
    if (m_fd >= 0) {
        fmplat::CloseDevice(LocalPathLocked(), m_fd);
        m_fd = -1;
    }
    m_kind = kind;
    m_mode = mode;
    // A device name is mapped to its node and medium once, at the first
    // open, unless the enumerator bound the handle already. No later open
    // maps it again: the name may stand for another disk by then.
    if (m_localPath.isEmpty()) {
        fmplat::ResolvedDevice device;
        if (fmplat::ResolveDevice(m_path, &device)) {
            m_localPath = device.node;
            SetIdentityLocked(device.identity);
            m_diskNumber = device.diskNumber;
            m_label = device.label;
        }
    }
    Opened opened;
    if (!openNodeLimited(LocalPathLocked(), &opened)) {
        SetLastErrorLocked(opened.error);
        return false;
    }
    // The node must hold the medium the handle is bound to: one that took
    // another disk meanwhile (a loop node bound to another file, another
    // card in a reader) is not this device.
    if (m_identity.startsWith(QLatin1String("b:")) && !fmplat::IsSameMedium(m_identity, opened.identity)) {
        ::close(opened.fd);
        SetLastErrorLocked(ENXIO);
        return false;
    }
    if (m_identity.isEmpty())
        SetIdentityLocked(opened.identity); // a node opened by its own path
    m_fd = opened.fd;
    m_node = opened.node;
    m_survey = opened.survey;
    m_diskSeq = opened.diskSeq;
    if (m_firstLength == 0)
        m_firstLength = opened.length;
    m_lastError = 0;
    m_lastErrorText.clear();
    m_sectorSize = 0;
    return true;
}

bool MDeviceHandle::Open(int kind, int mode)
{
    QMutexLocker lock(&m_mutex);
    return OpenLocked(kind, mode);
}

void MDeviceHandle::Close()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd >= 0) {
        // Watched: the last close of a disk waits for its open lock.
        fmplat::CloseDevice(LocalPathLocked(), m_fd);
        m_fd = -1;
    }
}

bool MDeviceHandle::IsOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_fd >= 0 || m_source.read;
}

bool MDeviceHandle::Reopen()
{
    QMutexLocker lock(&m_mutex);
    if (m_path.isEmpty() && !m_source.read)
        return false;
    return OpenLocked(m_kind, m_mode);
}

qint64 MDeviceHandle::ReadAt(quint64 offset, void *buffer, quint32 length, fmplat::block::Spans *bad)
{
    fmplat::block::Spans local;
    if (!bad)
        bad = &local;
    bad->clear();
    QMutexLocker lock(&m_mutex);
    if (m_source.read) {
        if (offset >= m_source.length)
            return 0;
        const quint32 n = quint32(qMin<quint64>(length, m_source.length - offset));
        const qint64 got = m_source.read(offset, buffer, n);
        if (got < 0)
            SetLastErrorLocked(EIO);
        return got;
    }
    if (m_fd < 0) {
        SetLastErrorLocked(EBADF);
        return -1;
    }
    if (offset > quint64(std::numeric_limits<off_t>::max())) {
        SetLastErrorLocked(EINVAL);
        return -1;
    }
    qint64 got = -1;
    // A read without a limit (a scan's) is watched while it runs: a disk that
    // stops answering shows as a read that does not come back.
    std::optional<fmplat::DeviceReadWatch> watch;
    if (fmplat::DeviceCallLimit().count() <= 0)
        watch.emplace(LocalPathLocked());
    if (!fmplat::LimitedRead(LocalPathLocked(), m_fd, m_node, offset, buffer, length, &got, bad)) {
        SetLastErrorLocked(errno ? errno : EIO);
        return -1;
    }
    // A read that met an error keeps its bytes and the reason.
    if (const int error = errno)
        SetLastErrorLocked(error);
    // The medium may have changed before or while the read ran: its bytes
    // are not this device's. The sequence number only grows, so one look
    // after the read sees any change since the open. Bytes the survey the
    // descriptor came from served are of the medium the open found
    // (fmplat::LimitedOpen).
    const quint64 survey = fmplat::LimitedReadFromSurvey();
    if ((survey == 0 || survey != m_survey) && !SameMediumLocked()) {
        bad->clear();
        SetLastErrorLocked(ENXIO);
        return -1;
    }
    return got;
}

bool MDeviceHandle::ReadTogether(std::vector<fmplat::block::Piece> *pieces)
{
    Together together;
    if (!BeginTogether(&together)) {
        for (fmplat::block::Piece &piece : *pieces)
            piece.got = -1;
        return false;
    }
    StartTogether(&together, pieces);
    return FinishTogether(&together, pieces);
}

MDeviceHandle::Together::~Together()
{
    reads.reset(); // waits for reads still running
    if (fd >= 0)
        ::close(fd);
}

bool MDeviceHandle::BeginTogether(Together *together)
{
    QMutexLocker lock(&m_mutex);
    // Under a time limit every call goes to the device helper one by one;
    // such reads are read as usual.
    if (m_source.read || m_fd < 0 || fmplat::DeviceCallLimit().count() > 0)
        return false;
    // The copy shares the open file (direct reads stay direct) and stays the
    // node's while it lives.
    together->fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (together->fd < 0)
        return false;
    together->node = m_node;
    together->diskSeq = m_diskSeq;
    together->nodePath = LocalPathLocked();
    return true;
}

void MDeviceHandle::StartTogether(Together *together, std::vector<fmplat::block::Piece> *pieces)
{
    if (together->fd < 0 || together->reads)
        return;
    // Watched from the start to the last piece read: a disk that stops
    // answering shows as a read that does not come back.
    auto watch = std::make_shared<fmplat::DeviceReadWatch>(together->nodePath);
    together->reads = fmplat::block::StartTogether(together->fd, together->node, pieces->data(), pieces->size(),
                                                   [watch]() mutable { watch.reset(); });
}

bool MDeviceHandle::FinishTogether(Together *together, std::vector<fmplat::block::Piece> *pieces)
{
    const auto unread = [pieces] {
        for (fmplat::block::Piece &piece : *pieces)
            piece.got = -1;
        return false;
    };
    if (together->fd < 0 || !together->reads)
        return unread();
    together->reads->Wait();
    together->reads.reset();
    const bool same = SameMedium(together->fd, together->diskSeq);
    ::close(together->fd);
    together->fd = -1;
    return same ? true : unread();
}

bool MDeviceHandle::HoldsSameMedium() const
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return true;
    return m_fd >= 0 && SameMediumLocked();
}

bool MDeviceHandle::ReadsThroughCache() const
{
    QMutexLocker lock(&m_mutex);
    return !m_source.read && m_fd >= 0 && !m_node.block;
}

void MDeviceHandle::ReadAhead(quint64 offset, quint64 length)
{
    QMutexLocker lock(&m_mutex);
    if (!m_source.read && m_fd >= 0 && !m_node.block)
        fmplat::block::ReadAhead(m_fd, offset, length);
}

// The kernel counts a disk's sequence number up when the node takes another
// medium; an open descriptor of a loop device reads whatever file is bound
// to it now, so the number is compared around every read (no I/O).
bool MDeviceHandle::SameMediumLocked() const
{
    return SameMedium(m_fd, m_diskSeq);
}

quint64 MDeviceHandle::NodeStartOnDisk()
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return 0;
    const QString node = LocalPathLocked();
    if (node != m_placedNode) {
        fmplat::BlockPlace place;
        m_nodeStart = fmplat::BlockPlaceOfNode(node, &place) ? place.start : 0;
        m_placedNode = node;
    }
    return m_nodeStart;
}

quint64 MDeviceHandle::Length()
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return m_source.length;
    if (m_fd < 0)
        return 0;
    return fmplat::LimitedQuery(fmplat::DeviceQuery::SeekEnd, LocalPathLocked(), m_fd, 0, m_survey);
}

quint64 MDeviceHandle::DiskLength()
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return m_source.length;
    if (m_fd < 0)
        return 0;
    return fmplat::LimitedQuery(fmplat::DeviceQuery::DeviceBytes, LocalPathLocked(), m_fd, 0, m_survey);
}

quint32 MDeviceHandle::SectorSize()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return 512;
    if (m_sectorSize == 0)
        m_sectorSize = quint32(
            fmplat::LimitedQuery(fmplat::DeviceQuery::SectorSize, LocalPathLocked(), m_fd, 512, m_survey));
    return m_sectorSize;
}

bool MDeviceHandle::IsRemovable()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return false;
    return fmplat::IsRemovable(LocalPathLocked());
}

int MDeviceHandle::DiskNumber() const
{
    QMutexLocker lock(&m_mutex);
    return m_diskNumber;
}

int MDeviceHandle::LastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

QString MDeviceHandle::LastErrorText() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastErrorText;
}

void MDeviceHandle::SetLastError(int error)
{
    QMutexLocker lock(&m_mutex);
    SetLastErrorLocked(error);
}

void MDeviceHandle::SetLastErrorLocked(int error)
{
    m_lastError = error;
    m_lastErrorText = error ? qt_error_string(error) : QString();
}

quint64 MDeviceHandle::FirstLength() const
{
    QMutexLocker lock(&m_mutex);
    return m_firstLength;
}

int MDeviceHandle::ProbePath() const
{
    QString local, identity;
    {
        QMutexLocker lock(&m_mutex);
        if (m_source.read)
            return 0;
        local = LocalPathLocked();
        identity = m_identity;
    }
    Opened opened;
    if (!openNodeLimited(local, &opened))
        return opened.error;
    ::close(opened.fd);
    const bool same = !identity.startsWith(QLatin1String("b:")) || fmplat::IsSameMedium(identity, opened.identity);
    return same ? 0 : ENOENT;
}
