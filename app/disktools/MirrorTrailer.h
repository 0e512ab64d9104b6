// A disk or partition image that Veskar writes is one file: the device's
// bytes, the engine's 4096-byte block, then this trailer, which carries what
// the image list shows. The trailer is a run of fields (int32 byte count +
// UTF-8 bytes for texts, int32 for the kind), zero padding, int32 L (the
// trailer's length without its last 8 bytes) and the mark 0x84590134. L + 8
// is a multiple of 512 and at most 4096, because the engine looks for its
// block only in the last 8192 bytes, at file end - 8 - L - 4096.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct MirrorImageInfo {
    QString deviceName;
    qint32 kind = 0;       // 2 disk image, 1 partition image, 0 no valid trailer
    QString reserved;
    QString imagePath;     // where the file is; never written into the trailer
    QString savedTime;     // "yyyy-MM-dd hh:mm:ss", local time
    QString sizeText;      // size of the file before the trailer, as shown
};

namespace mirror {

inline constexpr quint32 kTrailerMark = 0x84590134;
inline constexpr quint32 kBlockMagic = 0xFFE0FFEE;
inline constexpr quint32 kBlockBytes = 4096;
inline constexpr quint32 kMaxTrailerBytes = 4096;

// The trailer's bytes for a record. A device name too long for a trailer of
// 4096 bytes is cut at a UTF-8 character boundary.
QByteArray EncodeTrailer(const MirrorImageInfo &info);

// The stored image list: full paths of image files, in the order added.
QStringList ListedImages();
// Adds a path unless an entry already names the same file (the same path,
// the same canonical path, or the same device and inode). Names are compared
// exactly: letter case and '\' are part of a file name here.
bool AddListedImage(const QString &path);
// Removes the first entry that names the same file; false when none did.
bool RemoveListedImage(const QString &path);
// Replaces the stored list (the list page drops unreadable files).
void StoreListedImages(const QStringList &paths);
bool IsSameImageFile(const QString &a, const QString &b);

} // namespace mirror

// Appends the trailer of info to the file at info.imagePath in one write. The
// file must exist and end with an engine block (its magic 4096 bytes before
// the end); after a failed or short write the file is cut back to its size
// before. False on any failure.
bool WriteMirrorTrailer(const MirrorImageInfo &info);
// Fills info from the trailer of the file at path. False only when the file
// cannot be opened or is shorter than 512 bytes; a file without a valid
// trailer gives the fallback record (name "unknow", kind 0, the file's
// modification time and size).
bool ReadMirrorTrailer(MirrorImageInfo *info, const QString &path);
