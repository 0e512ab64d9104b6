// Where an image may be written. The bytes of the image must never land on
// the device they copy: the target's file system is followed down to its
// real block devices (through loop files and device-mapper), and those are
// compared with the imaged disk or partition as block devices, never by name.
#pragma once

#include <QString>

class IMDevice;

enum BackupTargetError {
    kTargetOk = -1,
    kSameDisk = 0,
    kSamePartition = 1,
    kTooSmall = 2,
    kFat32Limit = 3,
    kNotAFileTarget = 4, // a device node, or a path under /dev, /proc or /sys
    kTargetExists = 5,   // a file of that name exists: it is never replaced
};

// What is imaged: its device node, its byte range there (whole node when
// end <= start), whether it is a disk, and its size.
struct BackupSource {
    QString node;
    quint64 start = 0;
    quint64 end = 0;
    bool disk = true;
    quint64 size = 0;
    QString displayName;
};
BackupSource BackupSourceOf(IMDevice *unit);

namespace backup {
inline constexpr quint64 kChunkBytes = 32ull * 1024 * 1024;
inline constexpr quint64 kSpareBytes = 500ull * 1024 * 1024; // room left to the target's file system
inline constexpr quint64 kFat32MaxFile = 4294967295ull;

// The bytes of the device an image holds for a size limit: the writing stops
// one chunk after the first chunk reported beyond the limit, so
// floor(limit / chunk) + 3 whole chunks, or the whole device when it has fewer.
quint64 ImageBodyBytes(quint64 deviceSize, quint64 limit);
// The file's final size: body, the engine's block and the trailer for the name.
quint64 ImageFileBytes(quint64 deviceSize, quint64 limit, const QString &deviceName);
} // namespace backup

// The first error that keeps an image of source (with the size limit) from
// being written to the file targetPath (a local path that need not exist).
BackupTargetError CheckBackupTarget(const QString &targetPath, const BackupSource &source, quint64 limit);
QString BackupTargetErrorText(BackupTargetError error);
