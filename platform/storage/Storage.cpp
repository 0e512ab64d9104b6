#include "storage/Storage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat {

QList<DiskInfo> PhysicalDrives() { return {}; }
QList<VolumeInfo> Volumes() { return {}; }
QString ResolveDevicePath(const QString &name) { return name; }

int OpenReadOnly(const QString &name, int *error)
{
    const QByteArray local = ResolveDevicePath(name).toUtf8();
    int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && error)
        *error = errno;
    return fd;
}

quint64 DeviceLength(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? quint64(st.st_size) : 0;
}

quint32 SectorSize(int) { return 512; }
bool IsRemovable(const QString &) { return false; }
int DiskNumberOfVolume(const QString &) { return -1; }
bool FreeBytesOfDrive(const QString &, quint64 *) { return false; }
QString VolumeLabel(const QString &) { return {}; }

} // namespace fmplat
