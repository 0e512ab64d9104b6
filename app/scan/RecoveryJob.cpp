#include "RecoveryJob.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

namespace recovery {

namespace {

constexpr quint32 kAttrFolder = 0x20;
constexpr quint32 kAttrRepaired = 0x10000;
constexpr int kMaxNumber = 1000000;
// How many numbered stand-ins for a folder name are tried ("InvalidPath",
// "InvalidPath_1", ...) before the file counts as not written.
constexpr int kMaxFallbackFolders = 1000;
constexpr qint64 kMinBuffer = 256 * 1024;
// A group of finished files is synced in one pass when it holds this many
// files (each holds its descriptor and at most one of its folder's open: at
// most an eighth of the files the process may open) or bytes, or began this
// long ago (what a power cut can cost).
constexpr size_t kGroupFiles = 128;
constexpr qint64 kGroupBytes = 128 * 1024 * 1024;
constexpr qint64 kGroupNs = 2000000000;
constexpr decltype(statfs::f_type) kFuseMagic = 0x65735546;
// How deep below a time-stamp folder leftovers of earlier runs are looked for
// (one descriptor is open per level).
constexpr int kMaxLeftoverDepth = 256;

QByteArray enc(const QString &name) { return QFile::encodeName(name); }

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    void reset(int f = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = f;
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Who owns what a root process writes: the owner of the folder the user
// chose, so that a user can move and delete the recovered files in a folder
// of their own. Nothing changes when not root or the folder is root's.
struct Owner {
    bool set = false;
    uid_t uid = 0;
    gid_t gid = 0;
    void give(int fd) const
    {
        if (set && fd >= 0 && ::fchown(fd, uid, gid) != 0)
            return; // a target without owners (FAT): nothing to give
    }
};
thread_local Owner t_owner;

// Opens (making it first when missing) one folder entry of `dir`, never
// through a symbolic link. -1 with errno set.
int openSubFolder(int dir, const QString &name)
{
    const QByteArray n = enc(name);
    const bool made = ::mkdirat(dir, n.constData(), 0755) == 0;
    if (!made && errno != EEXIST)
        return -1;
    const int fd = ::openat(dir, n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made)
        t_owner.give(fd);
    return fd;
}

// The text a log line gives for a device error code.
QString errorText(quint32 error)
{
    // No code says only that the bytes did not come (a medium taken out or
    // changed, a read refused).
    return error ? QStringLiteral("device error %1: %2").arg(error).arg(qt_error_string(int(error)))
                 : QStringLiteral("the device gave no reason; it may have been removed or its medium changed");
}

// The log lines that name where a file could not be read: one per stretch
// of unreadable bytes (a stretch that goes on across reads is one), up to a
// bound per file; the rest are counted in one line at the end.
class UnreadableLog {
public:
    explicit UnreadableLog(MFileID id) : m_id(id) {}
    ~UnreadableLog()
    {
        flush();
        if (m_more > 0)
            qWarning().noquote() << QStringLiteral("Recovery: %1 more stretches of record %2 (%3 bytes) could not be "
                                                   "read")
                                        .arg(m_more)
                                        .arg(m_id)
                                        .arg(m_moreBytes);
    }
    void add(const MReadGap &gap, quint32 error)
    {
        if (m_length > 0 && m_at + m_length == gap.offset) {
            m_length += gap.length;
            return;
        }
        flush();
        m_at = gap.offset;
        m_length = gap.length;
        m_error = error;
    }

private:
    static constexpr int kLines = 16;
    void flush()
    {
        if (m_length == 0)
            return;
        if (m_lines < kLines) {
            ++m_lines;
            qWarning().noquote() << QStringLiteral("Recovery: %1 bytes at %2 of record %3 could not be read (%4); "
                                                   "the rest of the file is read on")
                                        .arg(m_length)
                                        .arg(m_at)
                                        .arg(m_id)
                                        .arg(errorText(m_error));
        } else {
            ++m_more;
            m_moreBytes += m_length;
        }
        m_length = 0;
    }
    MFileID m_id;
    quint64 m_at = 0, m_length = 0;
    quint32 m_error = 0;
    int m_lines = 0;
    int m_more = 0;
    quint64 m_moreBytes = 0;
};

// The target refused the name itself (too long, characters it cannot hold),
// as opposed to a failing target.
bool nameRefused(int err) { return err == ENAMETOOLONG || err == EINVAL || err == EILSEQ; }

qint64 nowNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}

} // namespace

quint64 FixWaiter::mark()
{
    QMutexLocker lock(&m_mutex);
    return m_fixes;
}

void FixWaiter::fixed(MFileID fileId)
{
    QMutexLocker lock(&m_mutex);
    ++m_fixes;
    m_lastFix.insert(fileId, m_fixes);
    m_condition.wakeAll();
}

bool FixWaiter::waitSince(quint64 mark, MFileID fileId, int ms)
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_mutex);
    while (m_lastFix.value(fileId) <= mark)
        if (!m_condition.wait(&m_mutex, deadline))
            return m_lastFix.value(fileId) > mark;
    return true;
}

QString cleanComponent(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u == ':')
            continue;
        if (u == '/' || u == '\\' || u < 0x20 || u == 0x7f)
            out.append('_');
        else
            out.append(c);
    }
    if (out.isEmpty() || out == "." || out == "..")
        return QStringLiteral("_");
    return out;
}

QString incompleteName(const QString &name, const QString &pattern)
{
    // The marker goes before the extension, so that the file still opens
    // with its program.
    const QString form = pattern.contains(QLatin1String("%1")) ? pattern : QStringLiteral("%1 (incomplete)");
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return cleanComponent(form.arg(name));
    return cleanComponent(form.arg(name.left(dot)) + name.mid(dot));
}

bool isUnfinishedName(const QString &name)
{
    return name.size() > kUnfinishedPrefix.size() + kUnfinishedSuffix.size() &&
           name.startsWith(kUnfinishedPrefix) && name.endsWith(kUnfinishedSuffix);
}

QString suffixOf(const QString &name)
{
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString baseOf(const QString &name)
{
    const int dot = name.indexOf('.');
    return dot < 0 ? name : name.left(dot);
}

QString typeFolderOf(const QString &name)
{
    const QString suffix = suffixOf(name);
    return suffix.isEmpty() ? QStringLiteral("EmptySuffix") : suffix;
}

RecoveryJob::RecoveryJob(QList<MFileID> ids, QString savePath, ManagerLookup lookup)
    : m_ids(std::move(ids)), m_savePath(std::move(savePath)), m_lookup(std::move(lookup))
{
    if (!m_lookup)
        m_lookup = [](MFileID id) -> IMFileManager * {
            IMKrinto *root = MKrintoSDK::root();
            return root ? root->GetFileManagerFromFileID(id) : nullptr;
        };
}

bool RecoveryJob::openSaveFolder()
{
    // The folder the user chose is opened as it is (a link there was the
    // user's own choice); "FMDR" and the time stamp below it are ours and
    // are never followed through a link.
    const QFileInfo stamp(QDir::cleanPath(QDir::fromNativeSeparators(m_savePath)));
    const QFileInfo parent(stamp.absolutePath());
    const bool withFmdr = parent.fileName() == QLatin1String("FMDR");
    const QString chosen = withFmdr ? parent.absolutePath() : parent.absoluteFilePath();
    Fd base(::open(enc(chosen).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (base.fd < 0) {
        endWith(QFileInfo::exists(chosen) ? kTargetOpen : kSaveFolderGone);
        return false;
    }
    struct stat st {};
    t_owner = Owner();
    if (::geteuid() == 0 && ::fstat(base.fd, &st) == 0 && st.st_uid != 0)
        t_owner = Owner{true, st.st_uid, st.st_gid};
    if (withFmdr) {
        const int fmdr = openSubFolder(base.fd, QStringLiteral("FMDR"));
        if (fmdr < 0) {
            endWith(errno == ENOSPC ? kTargetFull : kTargetOpen);
            return false;
        }
        base.reset(fmdr);
    }
    removeLeftovers(base.fd, withFmdr ? parent.absoluteFilePath() : chosen);
    m_saveFd = openSubFolder(base.fd, stamp.fileName());
    if (m_saveFd < 0) {
        endWith(errno == ENOSPC ? kTargetFull : kTargetOpen);
        return false;
    }
    struct stat saved {};
    struct statfs fs {};
    m_saveFsSyncs = ::fstat(m_saveFd, &saved) == 0 && ::fstatfs(m_saveFd, &fs) == 0 && fs.f_type != kFuseMagic;
    m_saveDev = saved.st_dev;
    return true;
}

bool RecoveryJob::saveFolderReachable() const
{
    // Compared by device and inode: a name compares nothing once the file
    // system under it was detached or covered.
    struct stat written {}, named {};
    return ::fstat(m_saveFd, &written) == 0 && ::stat(enc(m_savePath).constData(), &named) == 0 &&
           written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

QStringList RecoveryJob::folderComponents(IMFileManager *fm, MFileID id, const QString &name) const
{
    QStringList parts;
    if (keepTree) {
        // The names of the ancestors, each one component, so that a name
        // holding a separator can never climb out of its folder.
        MFileID at = id;
        MFileID parentId = 0;
        for (int depth = 0; depth < 4096 && fm->GetParent(at, &parentId) && parentId && parentId != at; ++depth) {
            parts.prepend(cleanComponent(fm->GetName(parentId)));
            at = parentId;
        }
    } else if (byType) {
        parts.append(cleanComponent(typeFolderOf(name)));
    }
    return parts;
}

int RecoveryJob::openFolderChain(const QStringList &components)
{
    Fd dir(::dup(m_saveFd));
    // A folder whose name the target refuses, or whose name a file or link
    // already holds, becomes "InvalidPath"; when that name is taken by a
    // file too, the first free "InvalidPath_<n>".
    auto taken = [](int err) { return err == ENOTDIR || err == ELOOP || err == EEXIST; };
    // A folder about to be made may have the name a finished file waits to
    // take: the files take their names first, as they finished first.
    auto open = [&](const QString &name) {
        struct stat st {};
        if (!m_finished.empty() && ::fstatat(dir.fd, enc(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT && !commitFinished()) {
            errno = EIO;
            return -1;
        }
        return openSubFolder(dir.fd, name);
    };
    for (const QString &part : components) {
        int next = open(part);
        for (int n = 0; next < 0 && (nameRefused(errno) || taken(errno)) && n < kMaxFallbackFolders && !stop; ++n) {
            const QString fallback = n == 0 ? QStringLiteral("InvalidPath") : QStringLiteral("InvalidPath_%1").arg(n);
            next = open(fallback);
            if (next < 0 && !taken(errno))
                break;
        }
        if (next < 0)
            return -1;
        dir.reset(next);
    }
    return dir.release();
}

QString RecoveryJob::sourcePathOf(IMFileManager *fm, MFileID id)
{
    QString path = fm ? fm->GetFullPath(id) : QString();
    if (path.isEmpty())
        path = fm ? fm->GetName(id) : QString();
    if (path.isEmpty())
        path = QStringLiteral("#%1").arg(id, 0, 16);
    return path;
}

void RecoveryJob::recordFailure(IMFileManager *fm, MFileID id, const char *why)
{
    const QString path = sourcePathOf(fm, id);
    failedFiles.append(path);
    qWarning().noquote() << QStringLiteral("Recovery: %1 was not written: %2").arg(path, QLatin1String(why));
}

int RecoveryJob::createTemporary(int dir, const QString &name, QString *tmpName)
{
    // Hidden, and named as unfinished with the product's own suffix: a file
    // cut short by a kill or a power cut is never taken for a recovered one,
    // and the next run into the same folder knows it for a leftover of ours.
    QString base = baseOf(name);
    for (int n = 1; n < kMaxNumber && !stop; ++n) {
        const QString candidate = kUnfinishedPrefix + base + "_" + QString::number(n) + kUnfinishedSuffix;
        const int fd = ::openat(dir, enc(candidate).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            *tmpName = candidate;
            t_owner.give(fd);
            // Held while the file is written, so that another run's clean-up
            // leaves a file still being written alone (where the target
            // knows such locks; elsewhere nothing is lost but that guard).
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno == EEXIST)
            continue;
        if (nameRefused(errno) && base != QLatin1String("fm")) {
            base = QStringLiteral("fm");
            n = 0;
            continue;
        }
        return -1;
    }
    errno = stop ? ECANCELED : EEXIST;
    return -1;
}

namespace {
// Whether a folder name is a run's time stamp ("yyyyMMdd_hhmmss").
bool isStampName(const char *name)
{
    if (std::strlen(name) != 15 || name[8] != '_')
        return false;
    for (int i = 0; i < 15; ++i) {
        if (i != 8 && (name[i] < '0' || name[i] > '9'))
            return false;
    }
    return true;
}

// Removes the unfinished files of earlier runs below the folder `dir`
// (which this call closes); folders are entered without following links.
int removeUnfinishedBelow(int dir, int depth)
{
    DIR *listing = ::fdopendir(dir);
    if (!listing) {
        ::close(dir);
        return 0;
    }
    QList<QByteArray> folders;
    QList<QByteArray> unfinished;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        // An earlier run may have written a great many files: only names of
        // ours and entries of an unknown type are looked at closer.
        unsigned char type = entry->d_type;
        const bool ours = isUnfinishedName(QFile::decodeName(name));
        if (type == DT_UNKNOWN || (type == DT_REG && ours)) {
            struct stat st {};
            if (::fstatat(::dirfd(listing), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : (S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN);
        }
        if (type == DT_DIR)
            folders.append(name);
        else if (type == DT_REG && ours)
            unfinished.append(name);
    }
    const int at = ::dirfd(listing);
    int removed = 0;
    for (const QByteArray &name : unfinished) {
        Fd file(::openat(at, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // A file another run is writing right now holds its lock.
        if (file.fd >= 0 && ::flock(file.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            continue;
        if (::unlinkat(at, name.constData(), 0) == 0)
            ++removed;
    }
    if (depth < kMaxLeftoverDepth) {
        for (const QByteArray &name : folders) {
            const int sub = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                removed += removeUnfinishedBelow(sub, depth + 1);
        }
    }
    ::closedir(listing);
    return removed;
}
} // namespace

void RecoveryJob::removeLeftovers(int runsFolder, const QString &where)
{
    // Only below earlier runs' time-stamp folders, and only files under the
    // worker's own unfinished names: nothing a user or a finished run put there.
    Fd again(::openat(runsFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *listing = again.fd >= 0 ? ::fdopendir(again.fd) : nullptr;
    if (!listing)
        return;
    again.release();
    QList<QByteArray> stamps;
    while (const dirent *entry = ::readdir(listing)) {
        if (isStampName(entry->d_name))
            stamps.append(entry->d_name);
    }
    for (const QByteArray &stamp : stamps) {
        const int sub = ::openat(::dirfd(listing), stamp.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0)
            removedLeftovers += removeUnfinishedBelow(sub, 0);
    }
    ::closedir(listing);
    if (removedLeftovers > 0)
        qInfo().noquote() << QStringLiteral("Recovery: removed %1 unfinished file(s) left by an earlier run below %2")
                                 .arg(removedLeftovers)
                                 .arg(where);
}

bool RecoveryJob::writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(length, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_lastWriteErrno = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

bool RecoveryJob::syncData(int fd)
{
    while (::fdatasync(fd) != 0) {
        if (errno == EINTR)
            continue;
        // A target that cannot sync (some FUSE file systems) has nothing to flush
        // that a later close would not report.
        return errno == EINVAL || errno == ENOSYS || errno == EROFS;
    }
    return true;
}

bool RecoveryJob::keepFinished(Finished file)
{
    // Its bytes start on their way to the target now, while the next file
    // is read; the group's sync then mostly waits for writes already done.
    ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (m_finished.empty())
        m_groupStartNs = nowNs();
    // Files of one folder share one descriptor of it.
    struct stat st {};
    if (::fstat(file.dir, &st) == 0) {
        const auto folder = std::make_pair(st.st_dev, st.st_ino);
        const auto known = m_groupFolders.find(folder);
        if (known == m_groupFolders.end()) {
            m_groupFolders.emplace(folder, file.dir);
        } else {
            ::close(file.dir);
            file.dir = known->second;
        }
    } else {
        m_groupFolders.emplace(std::make_pair(dev_t(0), ino_t(file.dir)), file.dir);
    }
    m_finishedBytes += file.size;
    m_finished.push_back(std::move(file));
    static const size_t groupFiles = [] {
        rlimit limit {};
        const bool known = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
        return known ? qBound<size_t>(1, size_t(limit.rlim_cur / 8), kGroupFiles) : kGroupFiles;
    }();
    if (m_finished.size() < groupFiles && m_finishedBytes < kGroupBytes && nowNs() - m_groupStartNs < kGroupNs)
        return true;
    return commitFinished();
}

bool RecoveryJob::commitFinished()
{
    // Every byte on the target before a file takes its final name: after a
    // power cut a final name never holds a short file. A sync per file waits
    // for a journal commit and a flush of the disk's write cache each time;
    // one sync of the target's file system writes the whole group at once,
    // and the sync of one file of it then flushes the disk's cache (a file
    // system's sync need not). A file elsewhere, or on a FUSE file system
    // (whose sync does not reach the medium its program writes to, where a
    // file's sync asks that program to), is synced on its own.
    std::vector<bool> covered(m_finished.size(), false);
    int last = -1;
    if (m_saveFsSyncs && m_finished.size() > 1 && ::syncfs(m_saveFd) == 0) {
        for (size_t i = 0; i < m_finished.size(); ++i) {
            struct stat st {};
            covered[i] = ::fstat(m_finished[i].fd, &st) == 0 && st.st_dev == m_saveDev;
            if (covered[i])
                last = int(i);
        }
    }
    bool flushed = true;
    int flushError = 0;
    if (last >= 0 && !syncData(m_finished[size_t(last)].fd)) {
        flushed = false;
        flushError = errno;
    }
    bool ended = false;
    for (size_t i = 0; i < m_finished.size(); ++i) {
        Finished &f = m_finished[i];
        bool complete = true;
        int error = 0;
        if (covered[i]) {
            complete = flushed;
            error = flushError;
        } else if (!syncData(f.fd)) {
            complete = false;
            error = errno;
        }
        if (::close(f.fd) != 0 && complete) {
            complete = false;
            error = errno;
        }
        if (!complete && errorCode == 0)
            endWith(error == ENOSPC || error == EDQUOT ? kTargetFull : kTargetWrite);
        ended = ended || !complete;
        QString finalName;
        const bool unverified = f.unreadable == 0 && f.guessed > 0 && !f.headerBad;
        if (complete && f.unreadable > 0 && finalRename(f.dir, f.tmpName, f.name, &finalName, incompleteForm)) {
            // Every readable byte is kept, under a name that says the file
            // is not whole; it is not counted as recovered.
            const qint64 unknownFrom = f.unplaced > 0 ? f.size - f.unplaced : -1;
            incompleteFiles.append(
                IncompleteFile{sourcePathOf(f.fm, f.id), finalName, f.size, f.unreadable, unknownFrom});
            qWarning().noquote() << QStringLiteral("Recovery: %1 was not read whole: %2 of its %3 bytes could not be "
                                                   "read%4; the rest is kept as %5")
                                        .arg(incompleteFiles.last().source)
                                        .arg(f.unreadable)
                                        .arg(f.size)
                                        .arg(unknownFrom >= 0 ? QStringLiteral(" (its chain of clusters could not be "
                                                                               "read past byte %1)")
                                                                    .arg(unknownFrom)
                                                              : QString())
                                        .arg(finalName);
        } else if (complete && unverified && finalRename(f.dir, f.tmpName, f.name, &finalName, unverifiedForm)) {
            // Written whole, but from where its parts were guessed to lie:
            // a name that says so, and not counted as recovered.
            unverifiedFiles.append(IncompleteFile{sourcePathOf(f.fm, f.id), finalName, f.size, 0, -1});
            qWarning().noquote() << QStringLiteral("Recovery: %1: %2 of its bytes were read where its pieces were "
                                                   "guessed to lie; kept as %3")
                                        .arg(unverifiedFiles.last().source)
                                        .arg(f.guessed)
                                        .arg(finalName);
        } else if (complete && f.unreadable == 0 && f.headerBad &&
                   finalRename(f.dir, f.tmpName, f.name, &finalName)) {
            mismatchedFiles.append(IncompleteFile{sourcePathOf(f.fm, f.id), finalName, f.size, 0, -1});
            qWarning().noquote() << QStringLiteral("Recovery: %1 was written as %2, but its first bytes are not those "
                                                   "of its type")
                                        .arg(mismatchedFiles.last().source, finalName);
        } else if (complete && f.unreadable == 0 && !unverified && !f.headerBad &&
                   finalRename(f.dir, f.tmpName, f.name, &finalName)) {
            ++completedFiles;
            completedBytes += f.size;
            const QString suffix = suffixOf(finalName);
            bool digits = false;
            suffix.toULongLong(&digits);
            if (!suffix.isEmpty() && !digits)
                extensions.insert(suffix);
            finalPaths.append(finalName);
        } else {
            ::unlinkat(f.dir, enc(f.tmpName).constData(), 0);
            recordFailure(f.fm, f.id, complete ? "no free final name" : "the run ended while it was written");
        }
    }
    for (const auto &folder : m_groupFolders)
        ::close(folder.second);
    m_groupFolders.clear();
    m_finished.clear();
    m_finishedBytes = 0;
    return !ended;
}

void RecoveryJob::report(bool force)
{
    const qint64 now = nowNs();
    if (!force && now - m_lastReportNs <= qint64(progressIntervalMs) * 1000000)
        return;
    if (onProgress)
        onProgress(Progress{m_runBytes, openedFiles, m_sinceReport, now - m_lastReportNs});
    m_lastReportNs = now;
    m_sinceReport = 0;
}

RecoveryJob::Copy RecoveryJob::copyData(IMFileManager *fm, MFileID id, quint32 attribute, int fd, qint64 *size,
                                        CopyLoss *lost)
{
    *size = qint64(fm->GetSize(id));
    *lost = CopyLoss();
    qint64 *unreadable = &lost->unreadable;
    if ((attribute & kAttrRepaired) && findRepaired) {
        QByteArray bytes = findRepaired(id);
        if (bytes.isNull() && requestRepair && fixWaiter) {
            const quint64 mark = fixWaiter->mark();
            if (requestRepair(id, fm->GetName(id))) {
                if (!fixWaiter->waitSince(mark, id, repairWaitMs))
                    ++repairWaitTimeouts;
                bytes = findRepaired(id);
            }
        }
        if (!bytes.isNull()) {
            *size = bytes.size();
            if (!writeAll(fd, bytes.constData(), bytes.size()))
                return Copy::EndRun;
            m_runBytes += bytes.size();
            m_sinceReport += bytes.size();
            report(false);
            return Copy::Complete;
        }
    }
    IMDevice *device = fm->GetDevice();
    const quint32 cluster = device ? qMax<quint32>(device->GetClusterSize(), 512) : 4096;
    // Ten clusters, and at least 256 KiB of whole clusters: on a carving
    // clone a cluster is one sector, and ten of them would take a read and a
    // write call per 5 KiB (a buffer that stays in the processor's cache).
    qint64 length = qint64(qMin<quint32>(cluster, 1u << 24)) * 10;
    if (length < kMinBuffer)
        length = (kMinBuffer + cluster - 1) / cluster * cluster;
    if (m_buffer.size() < length)
        m_buffer.resize(int(length));
    UnreadableLog gapLog(id);
    for (qint64 offset = 0; offset < *size;) {
        // The engine reads whole buffers (it fails a request that ends
        // inside a cluster); only the bytes within the size are written.
        const quint32 want = quint32(qMin(length, *size - offset));
        // Whole clusters of what is left (the engine reads whole clusters).
        const quint32 read = quint32(qMin<qint64>(length, (qint64(want) + cluster - 1) / cluster * cluster));
        // Cleared before each read: a read that leaves part of the buffer
        // unfilled must not repeat bytes of an earlier read.
        std::memset(m_buffer.data(), 0, read);
        // A bad sector costs only itself: what the disk cannot give is zeros
        // and counted, every byte around it is read and kept.
        MReadLoss loss;
        if (!fm->ReadFileDataSalvaged(id, quint64(offset), m_buffer.data(), read, &loss)) {
            const quint32 error = loss.error ? loss.error : (device ? device->GetLastError() : 0);
            qWarning().noquote() << QStringLiteral("Recovery: reading %1 bytes at %2 of record %3 failed (%4)")
                                        .arg(read)
                                        .arg(offset)
                                        .arg(id)
                                        .arg(errorText(error));
            if (error == 2) {
                endWith(kSourceGone);
                return Copy::EndRun;
            }
            return Copy::Failed;
        }
        if (loss.unreadable > 0) {
            // The unplaced bytes are the request's tail past where the chain
            // could be read: said once, where the file is kept, not per read.
            const quint64 placedEnd = quint64(offset) + qMin<quint64>(read, quint64(*size - offset)) - loss.unplaced;
            for (MReadGap gap : std::as_const(loss.ranges)) {
                if (gap.offset >= placedEnd)
                    continue;
                gap.length = qMin(gap.length, placedEnd - gap.offset);
                gapLog.add(gap, loss.error);
            }
        }
        *unreadable += qMin<qint64>(qint64(loss.unreadable), want);
        lost->unplaced += qMin<qint64>(qint64(loss.unplaced), want);
        lost->guessed += qMin<qint64>(qint64(loss.guessed), want);
        if (!writeAll(fd, m_buffer.constData(), want))
            return Copy::EndRun;
        offset += want;
        m_runBytes += want;
        m_sinceReport += want;
        report(false);
        if (stop)
            return Copy::Failed;
        // Files finished before a long one do not wait for it to take their names.
        if (!m_finished.empty() && nowNs() - m_groupStartNs >= kGroupNs && !commitFinished())
            return Copy::EndRun;
    }
    // Nothing at all could be read: zeros kept under a name would be no part of the file.
    if (*size > 0 && *unreadable >= *size)
        return Copy::Failed;
    return *unreadable > 0 ? Copy::Partial : Copy::Complete;
}

namespace {
// Renames without ever replacing an entry; 0 or an errno value.
int renameNoReplace(int dir, const QString &from, const QString &to)
{
    const QByteArray f = enc(from), t = enc(to);
    if (::renameat2(dir, f.constData(), dir, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // Some FUSE file systems know no RENAME_NOREPLACE: look first, then
    // rename (only this run writes in the time-stamp folder).
    struct stat st {};
    if (::fstatat(dir, t.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return ::renameat(dir, f.constData(), dir, t.constData()) == 0 ? 0 : errno;
}

QString numbered(const QString &base, int n, const QString &suffix)
{
    const QString stem = n ? base + "_" + QString::number(n) : base;
    return suffix.isEmpty() ? stem : stem + "." + suffix;
}
} // namespace

bool RecoveryJob::finalRename(int dir, const QString &tmpName, const QString &name, QString *finalName,
                              const QString &form)
{
    // A name taken gets "_" and the first free number before its suffix
    // (a.b.c becomes a_1.c); a name the target refuses becomes the time in
    // milliseconds with the old suffix. A file that is not whole keeps its
    // mark in every one of them (a_1 (incomplete).c).
    QString base = baseOf(name);
    QString suffix = suffixOf(name);
    bool plain = true; // the first candidate is the name itself
    bool refusedOnce = false;
    for (int n = 0; n < kMaxNumber; ++n) {
        QString candidate = plain && n == 0 ? name : numbered(base, n, suffix);
        if (!form.isEmpty())
            candidate = incompleteName(candidate, form);
        if (candidate == tmpName) {
            *finalName = candidate; // the file already holds this free name
            return true;
        }
        const int err = renameNoReplace(dir, tmpName, candidate);
        if (err == 0) {
            *finalName = candidate;
            return true;
        }
        if (nameRefused(err) && !refusedOnce) {
            refusedOnce = true;
            plain = false;
            base = QString::number(QDateTime::currentMSecsSinceEpoch());
            if (suffix.size() > 16)
                suffix.clear();
            n = -1;
            continue;
        }
        if (err != EEXIST || stop)
            return false;
    }
    return false;
}

int RecoveryJob::probe()
{
    // The save folder is gone (its drive unplugged), or the target fails for
    // every file: tell the two apart from a name that only this file cannot use.
    struct stat st {};
    if (::stat(enc(m_savePath).constData(), &st) != 0)
        return kSaveFolderGone;
    const QString probeName = QStringLiteral(".fennmark-probe-%1-%2")
                                  .arg(::getpid())
                                  .arg(QRandomGenerator::global()->generate64(), 0, 16);
    Fd fd(::openat(m_saveFd, enc(probeName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.fd < 0)
        return errno == ENOENT ? kSaveFolderGone : (errno == ENOSPC ? kTargetFull : kTargetOpen);
    const QByteArray block(4096, 'C');
    const bool written = writeAll(fd.fd, block.constData(), block.size());
    const bool closed = ::close(fd.release()) == 0;
    ::unlinkat(m_saveFd, enc(probeName).constData(), 0);
    if (!written || !closed)
        return (written ? errno : m_lastWriteErrno) == ENOSPC ? kTargetFull : kTargetWrite;
    return 0;
}

void RecoveryJob::run()
{
    checkedCount = int(m_ids.size());
    m_lastReportNs = nowNs();
    report(true);
    if (openSaveFolder()) {
        for (const MFileID id : m_ids) {
            if (stop)
                break;
            IMFileManager *fm = m_lookup(id);
            if (!fm) {
                recordFailure(nullptr, id, "the engine no longer knows the file");
                continue;
            }
            quint32 attribute = 0;
            if (!fm->GetAttribute(id, &attribute))
                attribute = 0;
            previewOkCount += (attribute & 0x8000) ? 1 : 0;
            previewFailedCount += (attribute & 0x4000) ? 1 : 0;
            headerOkCount += (attribute & 0x1000) ? 1 : 0;
            headerMismatchCount += (attribute & 0x2000) ? 1 : 0;
            if (attribute & kAttrFolder)
                continue;
            const QString diskName = fm->GetName(id);
            if (onFileName)
                onFileName(diskName);
            QString name = cleanComponent(diskName);
            // A file of the source whose name looks like one of our unfinished
            // files is recovered under a name the next run's clean-up leaves alone.
            if (isUnfinishedName(name))
                name.append(QLatin1Char('_'));

            Fd dir(openFolderChain(folderComponents(fm, id, diskName)));
            if (errorCode)
                break; // the sync of the finished files before it failed
            QString tmpName;
            Fd file(dir.fd >= 0 ? createTemporary(dir.fd, name, &tmpName) : -1);
            if (file.fd < 0) {
                if (stop)
                    break;
                const int code = probe();
                if (code > 0) {
                    endWith(code);
                    break;
                }
                recordFailure(fm, id, dir.fd < 0 ? "its folder could not be made" : "the file could not be created");
                continue;
            }
            ++openedFiles;
            qint64 size = 0;
            CopyLoss lost;
            const Copy copy = copyData(fm, id, attribute, file.fd, &size, &lost);
            const qint64 unreadable = lost.unreadable;
            if (copy == Copy::EndRun && errorCode == 0)
                endWith(m_lastWriteErrno == ENOSPC || m_lastWriteErrno == EDQUOT ? kTargetFull : kTargetWrite);
            if (copy == Copy::Complete || copy == Copy::Partial) {
                // A whole copy of the raw data whose first bytes are not
                // those of its type is not called recovered (the check's
                // verdict is the one the preview shows).
                const bool headerBad = copy == Copy::Complete && checkHeaders && !(attribute & kAttrRepaired) &&
                                       size > 0 && fm->IsHeaderCorrupt(id);
                // Its final name waits for the sync of its group; a file with
                // unreadable parts takes a name that says it is incomplete.
                if (!keepFinished({file.release(), dir.release(), tmpName, name, size, fm, id, unreadable,
                                   lost.unplaced, lost.guessed, headerBad}))
                    break;
                continue;
            }
            ::close(file.release());
            // Never leave a short file that looks complete.
            ::unlinkat(dir.fd, enc(tmpName).constData(), 0);
            const char *why = "its data could not be read";
            if (copy == Copy::Failed && unreadable > 0 && unreadable >= size)
                why = "none of its data could be read";
            if (copy == Copy::EndRun)
                why = "the run ended while it was written";
            else if (stop)
                why = "the user stopped the recovery";
            recordFailure(fm, id, why);
            if (copy == Copy::EndRun)
                break;
        }
        commitFinished();
        // Every file went through the folder's descriptor: before the run
        // says it is done, the folder must still be where the user will look.
        if (openedFiles > 0 && errorCode != kSourceGone && !saveFolderReachable()) {
            qWarning().noquote() << QStringLiteral("Recovery: the save folder %1 is no longer at that path (its file "
                                                   "system was unmounted or covered while the recovery ran): the %2 "
                                                   "files written into it cannot be reached")
                                        .arg(m_savePath)
                                        .arg(completedFiles + incompleteFiles.size());
            endWith(kSaveFolderUnreachable);
        }
    }
    // The files of the list never reached (a stop, an error that ended the
    // run, a save folder that could not be opened).
    qint64 files = 0;
    for (const MFileID id : m_ids) {
        IMFileManager *fm = m_lookup(id);
        quint32 attribute = 0;
        if (!fm || !fm->GetAttribute(id, &attribute) || !(attribute & kAttrFolder))
            ++files;
    }
    notStarted = qMax<qint64>(0, files - completedFiles - incompleteFiles.size() - unverifiedFiles.size() -
                                     mismatchedFiles.size() - failedFiles.size());
    if (m_saveFd >= 0)
        ::close(m_saveFd);
    m_saveFd = -1;
    m_buffer = QByteArray();
    // The last report shows what was really recovered.
    m_runBytes = completedBytes;
    if (onProgress)
        onProgress(Progress{completedBytes, completedFiles, 0, 0});
}

} // namespace recovery
