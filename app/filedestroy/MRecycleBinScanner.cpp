/*
 * Finds the Recycle Bin folder at the root of each volume, walks it breadth first and collects the
 * data entries whose record yields a former path. Work goes from the volume roots to the bin
 * folder, then to each "$R" name, its "$I" record and the parser for that record's bytes. Results
 * gather in one table shared by all volumes. Entries are reached relative to open folder
 * descriptors, and what lies on another mount is passed over.
 */
#include "MRecycleBinScanner.h"

#include "storage/Storage.h"
#include "system/TestSettings.h"

#include <QDebug>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxRecord = 64 * 1024; // records are a few hundred bytes

struct Dir {
    int fd = -1;
    QString path;
};

// Also asks for the mount id, which callers compare to stay on one volume; looking at a name does
// not trigger an automount.
bool statNoFollow(int dirFd, const char *name, struct statx *st)
{
    return statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID, st) == 0;
}

// Opening without blocking keeps a pipe under a record's name from stalling the scan; the type
// check then turns it away. Failures give empty bytes, which formerPath() rejects, and a read that
// ends early returns what arrived.
QByteArray readRecord(int dirFd, const QByteArray &name)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    QByteArray data;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        data.resize(static_cast<int>(qMin<qint64>(st.st_size, kMaxRecord)));
        qint64 done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        data.truncate(static_cast<int>(done));
    }
    ::close(fd);
    return data;
}

QString joinPath(const QString &folder, const QByteArray &name)
{
    return (folder.endsWith('/') ? folder : folder + '/') + QString::fromUtf8(name);
}

} // namespace

QString MRecycleBinScanner::formerPath(const QByteArray &record)
{
    // Either version needs bytes beyond the first 24: version 1 starts its path there, version 2
    // has a length there and the path at 28.
    if (record.size() <= 24)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(record.constData());
    const quint64 version = qFromLittleEndian<quint64>(bytes);
    QString path;
    if (version == 2) {
        if (record.size() < 28)
            return {};
        const quint32 n = qFromLittleEndian<quint32>(bytes + 24);
        // The length counts the closing zero unit. For "C:\a.txt" it is 9, so 8 units are read and
        // the record needs at least 28 + 16 = 44 bytes.
        if (n < 2 || n > 259)
            return {};
        // A record cut short of its stated length is left out whole.
        if (static_cast<qint64>(record.size()) < 28 + 2 * static_cast<qint64>(n - 1))
            return {};
        for (quint32 i = 0; i < n - 1; ++i) {
            const char16_t unit = qFromLittleEndian<quint16>(bytes + 28 + 2 * i);
            if (unit == 0)
                break;
            path.append(QChar(unit));
        }
    } else if (version == 1) {
        // Version 1 states no length, so the record's size sets the limit: 544 bytes hold the full
        // 260 units, while 64 bytes hold 20, among which the closing zero must then appear.
        const int available = (record.size() - 24) / 2;
        const int limit = qMin(available, 260);
        bool ended = false;
        for (int i = 0; i < limit; ++i) {
            const char16_t unit = qFromLittleEndian<quint16>(bytes + 24 + 2 * i);
            if (unit == 0) {
                ended = true;
                break;
            }
            path.append(QChar(unit));
        }
        // Without its zero unit inside the record and short of the full
        // 260 units, the record was cut: its path is not trusted.
        if (!ended && limit < 260)
            return {};
    } else {
        return {};
    }
    // A network path such as "\\server\share" fails this test, as does an empty one.
    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:\\\\"));
    if (!drivePath.match(path).hasMatch())
        return {};
    return path;
}

void MRecycleBinScanner::scanRecycleFolder(const QString &folder, QHash<QString, MRecycleItem> &table)
{
    const int rootFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0)
        return;
    struct statx rootSt;
    if (statx(rootFd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID, &rootSt) != 0) {
        ::close(rootFd);
        return;
    }
    QList<Dir> queue{{rootFd, folder}};
    for (int next = 0; next < queue.size(); ++next) {
        // A copy, not a reference: appending subfolders below may move the queue's storage.
        const Dir current = queue[next];
        // closedir() closes the descriptor it was given, so the stream gets a duplicate and the
        // original is closed separately.
        DIR *dir = ::fdopendir(::dup(current.fd));
        if (dir) {
            while (struct dirent *d = ::readdir(dir)) {
                const QByteArray name(d->d_name);
                if (name == "." || name == "..")
                    continue;
                struct statx st;
                if (!statNoFollow(current.fd, d->d_name, &st) || st.stx_mnt_id != rootSt.stx_mnt_id)
                    continue;
                // Links never count: a "$R" link could point out of the bin.
                if (S_ISLNK(st.stx_mode))
                    continue;
                if (name.startsWith("$R") && (S_ISREG(st.stx_mode) || S_ISDIR(st.stx_mode))) {
                    const QString real = joinPath(current.path, name);
                    const QString key = real.toLower();
                    // The pair shares what follows the first two characters: "$RAB12.txt" belongs
                    // to "$IAB12.txt". Without a usable record the data entry is not listed.
                    const QByteArray infoName = "$I" + name.mid(2);
                    if (!table.contains(key)) {
                        const QString former = formerPath(readRecord(current.fd, infoName));
                        if (!former.isEmpty())
                            table.insert(key, MRecycleItem{joinPath(current.path, infoName), real, former});
                    }
                }
                // Deleted folders are entered too, not just the bin's own subfolders. Each opened
                // descriptor stays with the queue until its turn ends.
                if (S_ISDIR(st.stx_mode)) {
                    const int fd = ::openat(current.fd, d->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (fd >= 0)
                        queue.append({fd, joinPath(current.path, name)});
                }
            }
            ::closedir(dir);
        }
        ::close(current.fd);
    }
}

// A non-empty setting replaces the mounted volumes altogether. Roots get a closing slash, which
// getRecycleBinFiles() relies on when it appends the bin's name.
QStringList MRecycleBinScanner::volumeRoots()
{
    QStringList roots;
    const QByteArray narrowed = fmplat::TestSettingBytes(fmplat::TestSetting::ShredVolumes);
    if (!narrowed.isEmpty()) {
        for (const QString &p : QString::fromUtf8(narrowed).split(':', Qt::SkipEmptyParts))
            roots << (p.endsWith('/') ? p : p + '/');
        return roots;
    }
    for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
        if (v.mountPoint.isEmpty())
            continue;
        const QString root = v.mountPoint.endsWith('/') ? v.mountPoint : v.mountPoint + '/';
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

QHash<QString, MRecycleItem> MRecycleBinScanner::getRecycleBinFiles(const QString &driveFilter)
{
    QHash<QString, MRecycleItem> table;
    for (const QString &root : volumeRoots()) {
        if (!driveFilter.isEmpty() && !root.startsWith(driveFilter, Qt::CaseInsensitive))
            continue;
        const int before = table.size();
        // Windows writes the bin as "$RECYCLE.BIN"; names here keep their case.
        const int rootFd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (rootFd >= 0) {
            struct statx rootSt;
            const bool rootOk = statx(rootFd, "", AT_EMPTY_PATH, STATX_MNT_ID, &rootSt) == 0;
            if (DIR *dir = ::fdopendir(::dup(rootFd))) {
                while (struct dirent *d = ::readdir(dir)) {
                    if (QString::fromUtf8(d->d_name).compare(QLatin1String("$Recycle.Bin"), Qt::CaseInsensitive) != 0)
                        continue;
                    struct statx st;
                    // rootOk comes first because rootSt is not filled when its query failed; no
                    // bin of that volume is then scanned.
                    if (rootOk && statNoFollow(rootFd, d->d_name, &st) && S_ISDIR(st.stx_mode) &&
                        st.stx_mnt_id == rootSt.stx_mnt_id)
                        scanRecycleFolder(root + QString::fromUtf8(d->d_name), table);
                }
                ::closedir(dir);
            }
            ::close(rootFd);
        }
        qDebug().noquote() << root << " file count: " << (table.size() - before);
    }
    return table;
}
