/*
 * Decides whether an image of a disk or partition may go to a chosen file, and works out how large
 * that file will be. BackupSourceOf reduces a unit to plain values, which CheckBackupTarget
 * compares with the place, free space and file system of the target folder. The checks run in a
 * fixed order and the first that fails gives the result, which BackupTargetErrorText turns into a
 * message. Nothing is created or reserved, so an answer describes only the moment of the call.
 */
#include "BackupTarget.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DevicePlace.h"
#include "MirrorTrailer.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
// The added slash makes whole folder names match: "/dev" and "/dev/sdb" are caught, "/devices" is
// not.
bool UnderSystemFolder(const QString &path)
{
    for (const char *root : {"/dev", "/proc", "/sys"}) {
        const QString r = QString::fromLatin1(root);
        if (path == r || path.startsWith(r + '/'))
            return true;
    }
    return false;
}

// The folder the file goes into, resolved through links; empty when missing.
QString TargetFolder(const QString &targetPath)
{
    return QFileInfo(QFileInfo(targetPath).absolutePath()).canonicalFilePath();
}
} // namespace

BackupSource BackupSourceOf(IMDevice *unit)
{
    BackupSource s;
    if (!unit)
        return s;
    // Where the device list placed the unit, not what its name stands for by now.
    s.node = deviceplace::Of(unit).node;
    // A disk keeps start and end at 0, which stands for the whole node; only a partition gets a
    // range.
    s.disk = !unit->IsPartition();
    if (!s.disk)
        unit->GetRange(&s.start, &s.end);
    s.size = unit->GetSize();
    s.displayName = unit->GetDisplayName();
    return s;
}

namespace backup {
quint64 ImageBodyBytes(quint64 deviceSize, quint64 limit)
{
    if (limit >= deviceSize)
        return deviceSize;
    // With a limit of 100 MiB this is 3 + 3 = 6 chunks, or 192 MiB. A device of 128 MiB has only 4
    // chunks and is taken whole.
    const quint64 chunks = limit / kChunkBytes + 3;
    return chunks > deviceSize / kChunkBytes ? deviceSize : chunks * kChunkBytes;
}

quint64 ImageFileBytes(quint64 deviceSize, quint64 limit, const QString &deviceName)
{
    const quint64 withBlock = ImageBodyBytes(deviceSize, limit) + mirror::kBlockBytes;
    // The trailer is encoded once just to measure it. The date is a dummy with the 19 characters
    // of a real time stamp.
    MirrorImageInfo probe;
    probe.deviceName = deviceName;
    probe.savedTime = QStringLiteral("2000-01-01 00:00:00");
    probe.sizeText = QtHelper::FormatSize(qint64(withBlock), true);
    return withBlock + quint64(mirror::EncodeTrailer(probe).size());
}
} // namespace backup

BackupTargetError CheckBackupTarget(const QString &targetPath, const BackupSource &source, quint64 limit)
{
    const QString absolute = QFileInfo(targetPath).absoluteFilePath();
    const QString folder = TargetFolder(targetPath);
    // The path is tested both as given and with links resolved, so a link that leads into one of
    // those folders is caught too.
    if (folder.isEmpty() || UnderSystemFolder(QDir::cleanPath(absolute)) || UnderSystemFolder(folder))
        return kNotAFileTarget;
    struct stat st {};
    // lstat looks at the name itself, so a link there is refused even when it points to nothing.
    if (::lstat(QFile::encodeName(absolute).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? kTargetExists : kNotAFileTarget;

    fmplat::BlockPlace src;
    const bool srcKnown = !source.node.isEmpty() && fmplat::BlockPlaceOfNode(source.node, &src);
    if (srcKnown) {
        quint64 start = src.start, end = src.start + src.length;
        if (!source.disk && source.end > source.start && src.device == src.disk) {
            start = source.start; // a partition known by its range on a whole-disk node
            end = source.end;
        }
        // One folder can rest on several block devices, and each is compared. For a disk, sharing
        // the disk is enough; for a partition the byte ranges must overlap, and ranges that merely
        // touch, such as 100 to 200 and 200 to 300, do not.
        for (const fmplat::BlockPlace &p : fmplat::UnderlyingPlacesOfPath(folder)) {
            if (source.disk && p.disk == src.disk)
                return kSameDisk;
            if (!source.disk && p.disk == src.disk && p.start < end && start < p.start + p.length)
                return kSamePartition;
        }
    }

    const quint64 fileBytes = backup::ImageFileBytes(source.size, limit, source.displayName);
    fmplat::FileSystemState state;
    const bool stateKnown = fmplat::QueryFileSystem(folder, &state);
    if (stateKnown && fileBytes + backup::kSpareBytes > state.freeBytes)
        return kTooSmall;
    // FAT file systems hold no file of 4 GiB or more, mounted by the kernel
    // or through FUSE alike.
    const QString type = fmplat::FileSystemTypeOfPath(folder);
    const bool fat = (stateKnown && state.kernelFat) || type == QLatin1String("vfat") ||
                     type == QLatin1String("msdos") || type == QLatin1String("fusefat");
    // A file of exactly 4294967295 bytes still passes; one byte more does not.
    if (fat && fileBytes > backup::kFat32MaxFile)
        return kFat32Limit;
    return kTargetOk;
}

// The texts are looked up under the context "TabPageCreateDiskBackup", so that name must stay as
// it is for translations to be found. kTargetOk gives an empty string.
QString BackupTargetErrorText(BackupTargetError error)
{
    switch (error) {
    case kSameDisk:
        return QCoreApplication::translate("TabPageCreateDiskBackup", "save to same disk");
    case kSamePartition:
        return QCoreApplication::translate("TabPageCreateDiskBackup", "save to same partition");
    case kTooSmall:
        return QCoreApplication::translate("TabPageCreateDiskBackup", "too small");
    case kFat32Limit:
        return QCoreApplication::translate("TabPageCreateDiskBackup",
                                           "FAT 32 4G limit, please reselect or format as NTFS");
    case kNotAFileTarget:
        return QCoreApplication::translate("TabPageCreateDiskBackup",
                                           "An image can only be saved as a file in a folder on a disk.");
    case kTargetExists:
        return QCoreApplication::translate("TabPageCreateDiskBackup",
                                           "A file with this name exists already. Please choose a new name.");
    case kTargetOk:
        break;
    }
    return {};
}
