/*
 * Writes and reads the record at the end of an image file, and keeps the stored list of image
 * paths. EncodeTrailer turns a record into one padded block, which WriteMirrorTrailer appends
 * behind the engine's block, undoing a failed append. ReadMirrorTrailer goes backwards from the
 * last 8 bytes to the start of the fields and takes them through FieldReader in the order
 * EncodeTrailer put them, so the two must change together. The list functions keep no copy between
 * calls: an add or a removal loads the list from UserDataStore, edits it and stores it whole.
 */
#include "MirrorTrailer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QtEndian>

#include "QtHelper.h"
#include "storage/Storage.h"
#include "UserDataStore.h"

namespace {

void PutInt(QByteArray *out, qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    out->append(b, 4);
}

void PutText(QByteArray *out, const QByteArray &utf8)
{
    PutInt(out, qint32(utf8.size()));
    out->append(utf8);
}

// The longest prefix of s of at most max bytes that ends on a character boundary.
QByteArray CutUtf8(const QByteArray &s, int max)
{
    if (s.size() <= max)
        return s;
    // s is longer than max here, so s.at(end) is a valid index. Example: "aé" is 61 C3 A9; with
    // max 2, s[2] is A9, so end drops to 1, where C3 starts a character, and the result is "a". A
    // negative max gives an empty result.
    int end = qMax(0, max);
    while (end > 0 && (uchar(s.at(end)) & 0xC0) == 0x80)
        --end; // s[end] continues a character: the cut goes before that character
    return s.left(end);
}

// Reads the trailer's fields from body (L bytes); false on a short or bad field.
class FieldReader {
public:
    explicit FieldReader(const QByteArray &body) : m_body(body) {}
    bool integer(qint32 *v)
    {
        if (m_body.size() - m_at < 4)
            return false;
        *v = qFromLittleEndian<qint32>(m_body.constData() + m_at);
        m_at += 4;
        return true;
    }
    bool text(QString *s)
    {
        qint32 n = 0;
        // The count is compared with the bytes that remain, because m_at + n could overflow for a
        // huge count.
        if (!integer(&n) || n < 0 || n > m_body.size() - m_at)
            return false;
        QByteArray bytes = m_body.mid(m_at, n);
        m_at += n;
        // The text ends at its first zero byte, but m_at has already passed all n bytes, so the
        // next field still starts in the right place.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        *s = QString::fromUtf8(bytes);
        return true;
    }

private:
    // Only a reference is kept: the body must outlive the reader.
    const QByteArray &m_body;
    int m_at = 0;
};

// Sets just the shown fields; reserved and imagePath keep what the caller had in them.
void Fallback(MirrorImageInfo *info, const QFileInfo &file)
{
    info->deviceName = QCoreApplication::translate("MirrorTrailer", "unknow");
    info->sizeText = QtHelper::FormatSize(file.size(), true);
    info->savedTime = file.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    info->kind = 0;
}

// Writes at the descriptor's current offset, so the caller has to seek first. Only a call
// interrupted by a signal is repeated.
bool WriteAllAt(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    // One write call; a short answer is a failure (the file is cut back).
    ssize_t n;
    do {
        n = ::write(fd, p, size_t(left));
    } while (n < 0 && errno == EINTR);
    return n == left;
}

} // namespace

namespace mirror {

QByteArray EncodeTrailer(const MirrorImageInfo &info)
{
    const QByteArray time = info.savedTime.toUtf8();
    const QByteArray size = info.sizeText.toUtf8();
    const QByteArray reserved = info.reserved.toUtf8();
    // Everything but the name: the tag (7), kind (4), reserved, time and size.
    const int fixed = 7 + 4 + (4 + int(reserved.size())) + (4 + int(time.size())) + (4 + int(size.size()));
    // The length and the mark take 8 bytes, which leaves 4088 for the fields. With an empty
    // reserved text, a 19-byte time and a 7-byte size, fixed is 49 and the name may take 4088 - 49
    // - 4 = 4035 bytes.
    const int maxBody = int(kMaxTrailerBytes) - 8;
    const QByteArray name = CutUtf8(info.deviceName.toUtf8(), maxBody - fixed - 4);

    QByteArray out;
    PutText(&out, QByteArrayLiteral("thl"));
    PutText(&out, name);
    PutInt(&out, info.kind);
    PutText(&out, reserved);
    PutText(&out, time);
    PutText(&out, size);
    const int f = int(out.size());
    // Makes f + padding + 8 a multiple of 512. f = 100 gives 404 and a trailer of 512 bytes; f =
    // 504 gives 0, also 512; f = 505 gives 511 and 1024.
    const int padding = 511 - ((f + 7) % 512);
    out.append(QByteArray(padding, '\0'));
    PutInt(&out, qint32(f + padding));
    char mark[4];
    qToLittleEndian<quint32>(kTrailerMark, mark);
    out.append(mark, 4);
    return out;
}

QStringList ListedImages()
{
    QStringList paths;
    const QJsonValue v = UserDataStore::instance().value(UserDataStore::kMirrorBackupList);
    if (!v.isArray())
        return paths;
    // Entries that are not text are skipped, so they also vanish from the store at the next add or
    // removal that saves the list.
    for (const QJsonValue &e : v.toArray())
        if (e.isString())
            paths << e.toString();
    return paths;
}

void StoreListedImages(const QStringList &paths)
{
    UserDataStore::instance().setValue(UserDataStore::kMirrorBackupList, QJsonArray::fromStringList(paths));
}

bool IsSameImageFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A canonical path is empty when the file does not exist; without the first test, two
    // different missing files would count as the same one.
    if (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath())
        return true;
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool AddListedImage(const QString &path)
{
    QStringList paths = ListedImages();
    for (const QString &p : paths)
        if (IsSameImageFile(p, path))
            return false;
    paths << path;
    StoreListedImages(paths);
    return true;
}

bool RemoveListedImage(const QString &path)
{
    QStringList paths = ListedImages();
    for (int i = 0; i < paths.size(); ++i)
        if (IsSameImageFile(paths.at(i), path)) {
            paths.removeAt(i);
            StoreListedImages(paths);
            return true;
        }
    return false;
}

} // namespace mirror

bool WriteMirrorTrailer(const MirrorImageInfo &info)
{
    // Reading is needed for the check of the magic, writing for the append. O_NOFOLLOW makes the
    // open fail when the last part of the path is a symbolic link.
    const int fd = ::open(QFile::encodeName(info.imagePath).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool ok = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > off_t(mirror::kBlockBytes)) {
        // The engine's block must end the file: a file that already carries
        // a trailer, or is no engine image, is left alone.
        char magic[4];
        const off_t before = st.st_size;
        // pread does not move the file offset, so it is the lseek that puts the write at the old
        // end.
        if (::pread(fd, magic, 4, before - off_t(mirror::kBlockBytes)) == 4 &&
            qFromLittleEndian<quint32>(magic) == mirror::kBlockMagic &&
            ::lseek(fd, before, SEEK_SET) == before) {
            // A failed fsync counts as a failed write: the file is cut back even if all bytes went
            // out.
            ok = WriteAllAt(fd, mirror::EncodeTrailer(info)) && ::fsync(fd) == 0;
            if (!ok && ::ftruncate(fd, before) != 0)
                qWarning("WriteMirrorTrailer: cannot cut %s back after a failed write",
                         qPrintable(info.imagePath));
        }
    }
    ::close(fd);
    return ok;
}

bool ReadMirrorTrailer(MirrorImageInfo *info, const QString &path)
{
    // Opened without waiting and only as a file or a disk: a pipe named here
    // would hold the window for ever.
    if (!info || fmplat::CheckImageFile(path) != fmplat::ImageFileCheck::Ok)
        return false;
    const int fd = fmplat::OpenLocalReadOnly(path);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const qint64 size = f.size();
    if (size < 512 || !f.seek(size - 8))
        return false;
    info->imagePath = path;
    const QFileInfo file(path);
    const QByteArray last = f.read(8);
    if (last.size() != 8 || qFromLittleEndian<quint32>(last.constData() + 4) != mirror::kTrailerMark) {
        Fallback(info, file);
        return true;
    }
    const qint32 length = qFromLittleEndian<qint32>(last.constData());
    // Example: a file of 1,000,000 bytes with length 504 has its fields at 999,488. A start of 0
    // or less would leave nothing in front of the trailer, so such a length is taken as invalid.
    const qint64 start = size - qint64(length) - 8;
    if (length < 0 || start <= 0 || !f.seek(start)) {
        Fallback(info, file);
        return true;
    }
    const QByteArray body = f.read(length);
    FieldReader r(body);
    // The fields go into a copy, so a trailer that breaks off halfway leaves no partial values in
    // info. The copy also carries over imagePath, which the trailer does not hold.
    MirrorImageInfo read = *info;
    QString tag;
    qint32 kind = 0;
    if (body.size() != length || !r.text(&tag) || tag != QLatin1String("thl") || !r.text(&read.deviceName) ||
        !r.integer(&kind) || !r.text(&read.reserved) || !r.text(&read.savedTime) || !r.text(&read.sizeText)) {
        Fallback(info, file);
        return true;
    }
    read.kind = kind;
    *info = read;
    return true;
}
