/*
 * Packs one file into a new archive beside it, and unpacks whole archives below a folder, both
 * through minizip. Packing streams the source in chunks and deletes it only once entry and archive
 * have closed without error. Unpacking walks the entries in archive order: each name and its
 * attributes are checked, its folder is made and resolved, and only then are its bytes written.
 * The first error ends the walk and becomes the result, while files extracted earlier stay in
 * place.
 */
#include "archive/Zip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <QDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat {

bool ZipOneFile(const QString &path, QString *archive)
{
    if (path.isEmpty())
        return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString target = path + ".zip";
    const QByteArray targetName = QFile::encodeName(target);
    zipFile zf = zipOpen64(targetName.constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;

    zip_fileinfo info {};
    const QDateTime mtime = QFileInfo(path).lastModified();
    info.tmz_date.tm_sec = static_cast<uInt>(mtime.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(mtime.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(mtime.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(mtime.date().day());
    // minizip counts months from 0, so March goes in as 2; the year may be given in full.
    info.tmz_date.tm_mon = static_cast<uInt>(mtime.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(mtime.date().year());

    const QByteArray entry = QFileInfo(path).fileName().toUtf8();
    // The final 1 turns on zip64 for the entry, which lets it grow past 4 GiB.
    bool ok = zipOpenNewFileInZip64(zf, entry.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
    while (ok) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        ok = zipWriteInFileInZip(zf, chunk.constData(), static_cast<unsigned>(chunk.size())) == ZIP_OK;
    }
    // read() gives an empty chunk both at the end and on failure, so only the file's error state
    // tells a complete copy from a cut one. An empty source passes and yields an empty entry.
    if (ok && in.error() != QFileDevice::NoError)
        ok = false;
    // Each close stands left of && so that it runs even after a failure; the entry must be closed
    // before the archive.
    ok = (zipCloseFileInZip(zf) == ZIP_OK) && ok;
    ok = (zipClose(zf, nullptr) == ZIP_OK) && ok;
    in.close();
    if (!ok) {
        QFile::remove(target);
        return false;
    }
    if (archive)
        *archive = target;
    QFile::remove(path);
    return true;
}

namespace {
// Whether an entry name stays below the destination: relative, no ".." part,
// forward or backward slashes alike.
bool IsSafeEntryName(const QString &name)
{
    // A colon in second place refuses drive forms such as "C:x", which have no leading slash.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return false;
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Whole parts are compared, so "a/../b" is refused but "a..b" passes.
    for (const QString &part : n.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

bool IsLinkEntry(const unz_file_info64 &info)
{
    // The high byte names the system that made the entry, 3 being Unix. Attributes 0xA1FF0000 give
    // mode 0xA1FF, whose type bits 0xA000 mean a symbolic link.
    const uLong madeBy = info.version >> 8;
    // Unix-made archives keep the mode in the high half of the external attributes.
    return madeBy == 3 && ((info.external_fa >> 16) & S_IFMT) == S_IFLNK;
}

int ExtractCurrent(unzFile uf, const QString &target)
{
    int rc = unzOpenCurrentFile(uf);
    if (rc != UNZ_OK)
        return rc;
    // Removing the old file first lets O_EXCL succeed on a repeat extraction; a file or link that
    // appears at the name in between makes the open fail instead of being written through.
    QFile::remove(target);
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0644);
    if (fd < 0) {
        unzCloseCurrentFile(uf);
        return UNZ_ERRNO;
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const int n = unzReadCurrentFile(uf, buffer.data(), unsigned(buffer.size()));
        if (n < 0) {
            rc = n;
            break;
        }
        if (n == 0)
            break;
        if (::write(fd, buffer.constData(), size_t(n)) != n) {
            rc = UNZ_ERRNO;
            break;
        }
    }
    ::close(fd);
    // Closing an entry that was read to its end reports a CRC mismatch, so this result counts
    // unless an earlier error is already held.
    const int closeRc = unzCloseCurrentFile(uf);
    return rc != UNZ_OK ? rc : closeRc;
}
} // namespace

int UnzipAll(const QString &archive, const QString &destination, const std::function<void(double)> &progress)
{
    if (destination.isEmpty() || !QFileInfo::exists(archive) || !QFileInfo(destination).isDir())
        return kUnzipMissing;
    const QString root = QFileInfo(destination).canonicalFilePath();
    unzFile uf = unzOpen64(QFile::encodeName(archive).constData());
    if (!uf)
        return UNZ_BADZIPFILE;
    unz_global_info64 global{};
    int rc = unzGetGlobalInfo64(uf, &global);
    const quint64 count = global.number_entry;
    // An archive without entries skips positioning and the loop, and returns success.
    if (rc == UNZ_OK && count > 0)
        rc = unzGoToFirstFile(uf);
    for (quint64 i = 0; rc == UNZ_OK && i < count; ++i) {
        if (i > 0 && (rc = unzGoToNextFile(uf)) != UNZ_OK)
            break;
        unz_file_info64 info{};
        char nameBytes[4096] = {};
        // One byte less than the zeroed buffer is offered, so the name stays terminated even when
        // it fills it.
        if ((rc = unzGetCurrentFileInfo64(uf, &info, nameBytes, sizeof nameBytes - 1, nullptr, 0, nullptr, 0)) != UNZ_OK)
            break;
        const QString name = (info.flag & (1u << 11)) ? QString::fromUtf8(nameBytes) : QString::fromLocal8Bit(nameBytes);
        if (!IsSafeEntryName(name) || IsLinkEntry(info)) {
            rc = kUnzipRefusedEntry;
            break;
        }
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
        // Taken from the raw name, because cleanPath drops the trailing slash that marks a folder.
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        const QString folder = isFolder ? target : QFileInfo(target).path();
        QDir().mkpath(folder);
        // A folder reached through a link already in the destination is outside it.
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        // The added slash keeps "/data/outside" from passing for root "/data/out". A folder that
        // could not be made resolves to an empty path and is refused too.
        if (realFolder != root && !realFolder.startsWith(root + QLatin1Char('/'))) {
            rc = kUnzipRefusedEntry;
            break;
        }
        if (!isFolder && (rc = ExtractCurrent(uf, target)) != UNZ_OK)
            break;
        // With four entries the reports are 0, 25, 50 and 75; 100 is never sent.
        if (progress)
            progress(double(i) * 100.0 / double(count));
    }
    unzClose(uf);
    return rc;
}

} // namespace fmplat
