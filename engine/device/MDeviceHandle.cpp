#include "device/MDeviceHandle.h"

#include <cerrno>
#include <limits>
#include <unistd.h>

#include <QMutexLocker>

#include "storage/Storage.h"

namespace {

const QString kPhysicalDrivePrefix = QStringLiteral("\\\\.\\PhysicalDrive");

int diskNumberOfPath(const QString &path)
{
    if (path.startsWith(kPhysicalDrivePrefix)) {
        bool ok = false;
        const int n = path.mid(kPhysicalDrivePrefix.size()).toInt(&ok);
        return ok ? n : -1;
    }
    if ((path.startsWith(QStringLiteral("\\\\.\\")) && path.endsWith(':')) ||
        path.startsWith(QStringLiteral("\\\\?\\Volume"), Qt::CaseInsensitive))
        return fmplat::DiskNumberOfVolume(path);
    return -1;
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
    SetIdentityLocked(QString());
    m_firstLength = 0;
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

bool MDeviceHandle::OpenLocked(int kind, int mode, bool resolveAgain)
{
    if (m_source.read) {
        m_kind = kind;
        m_mode = mode;
        return true;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_kind = kind;
    m_mode = mode;
    // The device name is mapped to its node once: a later reopen asks for the
    // same node, so a drive that went away is not replaced by whatever disk
    // the namespace numbers in its place.
    if (resolveAgain || m_localPath.isEmpty())
        m_localPath = fmplat::ResolveDevicePath(m_path);
    // Every device is read only, whatever mode a caller asks for.
    // A card reader with no card opens (its reads fail) instead of refusing
    // with ENOMEDIUM, so the enumerator can still list it.
    const int fd = fmplat::OpenLocalReadOnly(m_localPath);
    if (fd < 0) {
        SetLastErrorLocked(errno);
        return false;
    }
    // A reopen must reach the same medium: a node that now holds another disk
    // (a loop node bound to another file, another card in a reader) is not
    // this device any more.
    const QString identity = fmplat::DeviceIdentity(fd);
    if (resolveAgain) {
        SetIdentityLocked(identity);
    } else if (!m_identity.isEmpty() && identity != m_identity) {
        ::close(fd);
        SetLastErrorLocked(ENXIO);
        return false;
    }
    m_fd = fd;
    if (m_firstLength == 0)
        m_firstLength = fmplat::DeviceLength(fd);
    m_lastError = 0;
    m_lastErrorText.clear();
    m_sectorSize = 0;
    m_diskNumber = diskNumberOfPath(m_path);
    return true;
}

bool MDeviceHandle::Open(int kind, int mode)
{
    QMutexLocker lock(&m_mutex);
    return OpenLocked(kind, mode, true);
}

void MDeviceHandle::Close()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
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
    return OpenLocked(m_kind, m_mode, false);
}

qint64 MDeviceHandle::ReadAt(quint64 offset, void *buffer, quint32 length)
{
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
    quint32 done = 0;
    auto *bytes = static_cast<char *>(buffer);
    while (done < length) {
        const ssize_t n = ::pread(m_fd, bytes + done, length - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetLastErrorLocked(errno);
            return done > 0 ? qint64(done) : -1;
        }
        if (n == 0)
            break;
        done += quint32(n);
    }
    return qint64(done);
}

quint64 MDeviceHandle::Length()
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return m_source.length;
    if (m_fd < 0)
        return 0;
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    return end < 0 ? 0 : quint64(end);
}

quint64 MDeviceHandle::DiskLength()
{
    QMutexLocker lock(&m_mutex);
    if (m_source.read)
        return m_source.length;
    return m_fd < 0 ? 0 : fmplat::DeviceLength(m_fd);
}

quint32 MDeviceHandle::SectorSize()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return 512;
    if (m_sectorSize == 0)
        m_sectorSize = fmplat::SectorSize(m_fd);
    return m_sectorSize;
}

bool MDeviceHandle::IsRemovable()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return false;
    return fmplat::IsRemovable(m_localPath);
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
    QString local;
    {
        QMutexLocker lock(&m_mutex);
        if (m_source.read)
            return 0;
        local = m_localPath.isEmpty() ? fmplat::ResolveDevicePath(m_path) : m_localPath;
    }
    const int fd = fmplat::OpenLocalReadOnly(local);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}
