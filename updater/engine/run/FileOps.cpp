/*
 * Compares files on disk with index entries and replaces files through a verified temporary copy.
 * FileCrc is the shared base: both checks and SafeCopy stream files through it. IsItemDiffFromFile
 * goes from the cheapest test to the dearest and stops at the first difference, while MatchesItem
 * also demands the salted digest. SafeCopy knows nothing of the index and proves only that the
 * copy equals its source, so whether the source is the right file has to be settled beforehand.
 */
#include "FileOps.h"

#include "CFileVersionInfo.h"
#include "Codec.h"
#include "Ini.h"
#include "Log.h"
#include "Seams.h"
#include "TestSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace upwell::run {

namespace {

bool FlushPath(const QString &path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (directory ? O_RDONLY | O_DIRECTORY : O_WRONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// Reads in blocks of 64 KiB, so memory use does not grow with the file. *crc is written only on
// success; a caller's starting value survives a failure.
bool FileCrc(const QString &path, uint32_t *crc)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    uLong c = crc32(0L, Z_NULL, 0);
    QByteArray block;
    while (!(block = f.read(1 << 16)).isEmpty())
        c = crc32(c, reinterpret_cast<const Bytef *>(block.constData()), uInt(block.size()));
    // read() returns an empty block both at the end and on an error; without this test a half-read
    // file would yield a plausible CRC.
    if (f.error() != QFileDevice::NoError)
        return false;
    *crc = uint32_t(c);
    return true;
}

int IsItemDiffFromFile(const check::IndexItem &item, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return 1;
    if (uint64_t(info.size()) != item.fs) {
        LogPrintf("IsItemDiffFromFile File Size, local:%lld, server:%u, path:%s", static_cast<long long>(info.size()), item.fs,
                  qUtf8Printable(path));
        return 2;
    }
    // A local file without a readable version is not reported here; the CRC below decides.
    if (!item.ver.isEmpty()) {
        CFileVersionInfo version;
        if (version.Create(path) && !version.GetFileVersion().isEmpty() && version.GetFileVersion() != item.ver) {
            LogPrintf("IsItemDiffFromFile Version, local:%s, server:%s, path:%s", qUtf8Printable(version.GetFileVersion()),
                      qUtf8Printable(item.ver), qUtf8Printable(path));
            return 3;
        }
    }
    uint32_t crc = 0;
    if (!FileCrc(path, &crc))
        return 4;
    // C is compared as decimal text, so an empty C matches no file and ends in 5.
    if (QString::number(crc) != item.c) {
        LogPrintf("IsItemDiffFromFile CRC, local:%u, server:%s, path:%s", crc, qUtf8Printable(item.c), qUtf8Printable(path));
        return 5;
    }
    return 0;
}

bool MatchesItem(const QString &path, const check::IndexItem &item, QString *why)
{
    auto fail = [why](const QString &text) {
        if (why != nullptr)
            *why = text;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QStringLiteral("missing"));
    if (uint64_t(info.size()) != item.fs)
        return fail(QStringLiteral("size %1, expected %2").arg(info.size()).arg(item.fs));
    uint32_t crc = 0;
    if (!FileCrc(path, &crc) || QString::number(crc) != item.c)
        return fail(QStringLiteral("CRC %1, expected %2").arg(crc).arg(item.c));
    // The salted digest comes from the signed index; a file without one is
    // never taken.
    const QString digest = check::SaltedFileDigest(path, item.fn);
    // The empty test is needed by itself, since an empty digest would compare equal to an empty
    // SFN.
    if (item.sfn.isEmpty() || digest.compare(item.sfn, Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("digest %1, expected %2").arg(digest, item.sfn));
    return true;
}

bool SafeCopy(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    LogPrintf("SafeCopy: %s -> %s", qUtf8Printable(source), qUtf8Printable(target));
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    const QString tmp = target + QStringLiteral(".tmp");
    // Clears a leftover of an interrupted run. A name that remains, such as a folder, stops the
    // copy before anything is written.
    QFile::remove(tmp);
    if (QFileInfo::exists(tmp))
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    auto failed = [&tmp] {
        QFile::remove(tmp);
        return false;
    };
    {
        QFile in(source);
        QFile out(tmp);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed();
        QByteArray block;
        while (!(block = in.read(1 << 16)).isEmpty())
            if (out.write(block) != block.size())
                return failed();
        // flush() hands Qt's buffer to the kernel and fsync() puts it on disk; the reverse order
        // could leave the last bytes unsynced.
        if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(out.handle()) != 0)
            return failed();
    }
    uint32_t a = 0, b = 0;
    if (!FileCrc(source, &a) || !FileCrc(tmp, &b) || a != b) {
        LogPrintf("SafeCopy: CRC mismatch, %s", qUtf8Printable(target));
        return failed();
    }
    struct stat st {};
    // When the target is absent, st is filled from the source instead. Setuid and setgid bits are
    // masked out below, so 04755 becomes 0755.
    const bool targetExists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    if (!targetExists && ::stat(QFile::encodeName(source).constData(), &st) != 0)
        return failed();
    ::chmod(QFile::encodeName(tmp).constData(), st.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID));
    TestHook("before-rename");
    // The same folder means the same file system, where rename() swaps the name atomically; a
    // process that has the old file open keeps its contents.
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) != 0) {
        LogPrintf("SafeCopy: rename failed (%d), %s", errno, qUtf8Printable(target));
        return failed();
    }
    // The new file is already in place, so a failed folder flush does not turn the result into a
    // failure.
    FlushPath(QFileInfo(target).absolutePath(), true);
    return true;
}

bool SaveVersionRecord(const QString &file, const QString &version)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("[info]\nv=" + version.toUtf8() + "\n");
    return f.commit();
}

QString ReadVersionRecord(const QString &file)
{
    fm::ini::KIniParser ini;
    if (!ini.LoadFile(file, fm::ini::kUtf8))
        return QString();
    return ini.GetString(QStringLiteral("info"), QStringLiteral("v"));
}

int CleanFolder(const QString &folder)
{
    static const char *const keep[] = {"index", "upcfg.dat", "signs.ini", "vinfo.ini", "reupdatecfg.ini", "activeversion.ini"};
    int removed = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Skips links to folders and dangling links. For a link to a file, remove() takes the link
        // and not what it points to.
        if (info.isSymLink() && !info.isFile())
            continue;
        const QString name = info.fileName().toLower();
        // "index.z" goes because of its extension and "old_index.txt" stays because of its name;
        // "pack.7z" has the extension "7z", so the name decides and it goes.
        bool kept = info.suffix().compare(QLatin1String("z"), Qt::CaseInsensitive) != 0;
        if (kept) {
            kept = false;
            for (const char *k : keep)
                kept = kept || name.contains(QLatin1String(k));
        }
        if (!kept && QFile::remove(path))
            ++removed;
    }
    return removed;
}

bool FileInUse(const QString &path)
{
    const QStringList seam = TestSettings().inUse.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (seam.contains(QFileInfo(path).absoluteFilePath()))
        return true;
    // Opened without O_CREAT or O_TRUNC, so the probe leaves the contents as they are. Other
    // errors, such as a missing file or denied access, count as not in use.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == ETXTBSY;
}

} // namespace upwell::run
