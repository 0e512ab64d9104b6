/*
 * Keeps in one folder what probes and partition tables of media showed, for other processes and
 * later runs to load, and note files that count only while some process holds their lock. Every
 * function given an empty folder does nothing. Storing merges new results into the text file under
 * a lock and renames a complete copy into place, so loading takes no lock between processes and
 * skips a file whose stamp it has already seen. A note is named by SilentNoteName, locked by
 * CreateSilentNote and listed or cleared by HeldSilentNotes.
 */
#include "storage/DeviceMemory.h"

#include "system/System.h"
#include "system/TestSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat::detail {

namespace {

constexpr char kProbesFile[] = "fm-device-probes";
constexpr char kProbesLock[] = "fm-device-probes.lock";
constexpr char kSilentPrefix[] = "fm-silent-";
constexpr char kHeader[] = "fennmark device probes 1";
// Bounds of what is read back: a file that grew past them is not ours.
constexpr qint64 kMaxFileBytes = 4 << 20;
// Probe and layout lines count together, so a medium known by both takes two of these.
constexpr int kMaxEntries = 4096;

// An open file of the folder that is this user's own and open to nobody
// else; -1 otherwise.
int openOwn(const QByteArray &path, int flags, mode_t mode = 0600)
{
    // O_NOFOLLOW makes the open fail when the name itself is a symbolic link. The checks below use
    // the descriptor, not the path, so they are about the very file that was opened even if the
    // name is replaced meanwhile.
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray readAll(int fd)
{
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file, an error and a chunk that would pass the cap all end the loop; the caller
        // gets what was read before.
        if (n <= 0 || data.size() + n > kMaxFileBytes)
            break;
        data.append(buffer, int(n));
    }
    return data;
}

// Encoding turns a tab into %09 and a newline into %0A, so splitting on those characters in parse
// cannot cut a field apart. An empty text stays an empty field and still counts, which keeps a
// probe line at eight fields.
QByteArray field(const QString &text) { return text.toUtf8().toPercentEncoding(); }
QString text(const QByteArray &field) { return QString::fromUtf8(QByteArray::fromPercentEncoding(field)); }

// One line per entry, every field percent-encoded (a label read from a disk
// may hold anything): "p <key> <time> <type> <label> <part uuid> <part type>
// <table uuid>" or "t <key> <time> <style> <count> <dynamic>", tab-separated.
struct Entry {
    // Milliseconds since the epoch, from the line's third field; 0 when that is no number, which
    // puts the entry last when the oldest are cut.
    qint64 time = 0;
    QByteArray line;
};

// Any of the three outputs may be null: loading wants the decoded values, storing only the raw
// lines to carry over. Outputs are added to, not cleared, and a later line replaces an earlier one
// with the same key.
void parse(const QByteArray &data, QHash<QString, Known<KnownProbe>> *probes,
           QHash<QString, Known<block::TableLayout>> *layouts, QHash<QByteArray, Entry> *lines)
{
    const QList<QByteArray> all = data.split('\n');
    if (all.isEmpty() || all.first() != kHeader)
        return;
    for (int i = 1; i < all.size() && i <= 2 * kMaxEntries; ++i) {
        const QList<QByteArray> f = all[i].split('\t');
        const qint64 learnt = f.size() > 2 ? f[2].toLongLong() : 0;
        if (f.size() == 8 && f[0] == "p") {
            if (probes)
                probes->insert(text(f[1]), {{text(f[3]), text(f[4]), text(f[5]), text(f[6]), text(f[7])}, learnt});
        } else if (f.size() == 6 && f[0] == "t") {
            bool okStyle = false, okCount = false;
            block::TableLayout t;
            t.opened = true;
            t.style = f[3].toInt(&okStyle);
            t.count = f[4].toInt(&okCount);
            t.dynamic = f[5] == "1";
            // A line refused here does not reach the raw lines either, so the next store leaves it
            // out of the file.
            if (!okStyle || !okCount || t.style < -1 || t.style > 3 || t.count < 0 || t.count > (1 << 16))
                continue;
            if (layouts)
                layouts->insert(text(f[1]), {t, learnt});
        } else {
            continue;
        }
        if (lines)
            lines->insert(f[0] + '\t' + f[1], {learnt, all[i]});
    }
}

struct LoadedState {
    std::mutex mutex;
    QString folder;
    struct stat seen {};
    bool any = false;
};

LoadedState &loadedState()
{
    static LoadedState state;
    return state;
}

// A store renames a new file into place, so the inode normally changes too, not just size and
// time.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

QString DeviceMemoryFolder()
{
    if (!TestSettingPath(TestSetting::NamedObjectDir).isEmpty())
        return PrivateNamedObjectFolder();
    const QString test = TestSettingPath(TestSetting::DeviceMemoryDir);
    if (test.isEmpty())
        return PrivateNamedObjectFolder();
    QDir().mkpath(test);
    return IsFolderOfAlone(test, ::geteuid()) ? test : QString();
}

// False also means that nothing changed since the last load in this process, in which case the
// outputs are left as they were.
bool LoadKnownDevices(const QString &folder, QHash<QString, Known<KnownProbe>> *probes,
                      QHash<QString, Known<block::TableLayout>> *layouts)
{
    if (folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(folder + '/' + kProbesFile);
    LoadedState &state = loadedState();
    std::lock_guard<std::mutex> lock(state.mutex);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    if (state.any && state.folder == folder && sameFile(state.seen, st))
        return false;
    // The file may have been replaced since the stat above, so it is measured again through the
    // descriptor; the stamp kept below then belongs to the content read.
    const int fd = openOwn(path, O_RDONLY);
    if (fd < 0)
        return false;
    ::fstat(fd, &st);
    // A file over the cap yields no entries but is still stamped, so it is not opened again until
    // it changes.
    const QByteArray data = st.st_size <= kMaxFileBytes ? readAll(fd) : QByteArray();
    ::close(fd);
    parse(data, probes, layouts, nullptr);
    state.folder = folder;
    state.seen = st;
    state.any = true;
    return true;
}

void StoreKnownDevices(const QString &folder, const QHash<QString, KnownProbe> &probes,
                       const QHash<QString, block::TableLayout> &layouts)
{
    if (folder.isEmpty() || (probes.isEmpty() && layouts.isEmpty()))
        return;
    // One writer at a time: what another process added since is read first.
    const int lock = openOwn(QFile::encodeName(folder + '/' + kProbesLock), O_RDONLY | O_CREAT);
    // The lock sits on a file of its own because the rename below replaces the data file, and a
    // lock on that would stay with the old inode. Each call opens it anew, so threads of one
    // process exclude each other as well.
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        if (lock >= 0)
            ::close(lock);
        return;
    }
    const QString file = folder + '/' + kProbesFile;
    QHash<QByteArray, Entry> lines;
    if (const int fd = openOwn(QFile::encodeName(file), O_RDONLY); fd >= 0) {
        parse(readAll(fd), nullptr, nullptr, &lines);
        ::close(fd);
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QByteArray stamp = QByteArray::number(now);
    for (auto it = probes.constBegin(); it != probes.constEnd(); ++it) {
        const QByteArray key = field(it.key());
        const KnownProbe &p = it.value();
        const QByteArray line = "p\t" + key + '\t' + stamp + '\t' + field(p.type) + '\t' + field(p.label) + '\t' +
                                field(p.partUuid) + '\t' + field(p.partType) + '\t' + field(p.ptUuid);
        // The key is built as parse builds it, so a new result replaces the old line for the same
        // medium instead of adding a second.
        lines.insert("p\t" + key, {now, line});
    }
    for (auto it = layouts.constBegin(); it != layouts.constEnd(); ++it) {
        const QByteArray key = field(it.key());
        const block::TableLayout &t = it.value();
        lines.insert("t\t" + key, {now, "t\t" + key + '\t' + stamp + '\t' + QByteArray::number(t.style) + '\t' +
                                           QByteArray::number(t.count) + '\t' + (t.dynamic ? "1" : "0")});
    }
    // The newest entries stay: keys name media, and media that went never come back.
    QList<Entry> kept = lines.values();
    // Newest first, so the cut takes the oldest: of 4100 lines, the last 4 go.
    std::sort(kept.begin(), kept.end(), [](const Entry &a, const Entry &b) { return a.time > b.time; });
    if (kept.size() > kMaxEntries)
        kept.erase(kept.begin() + kMaxEntries, kept.end());
    QByteArray data = QByteArray(kHeader) + '\n';
    for (const Entry &e : kept)
        data += e.line + '\n';
    // Written whole beside the file and put in its place.
    const QByteArray temp = QFile::encodeName(file + QStringLiteral(".%1").arg(::getpid()));
    ::unlink(temp.constData());
    // O_EXCL insists on a new file; the unlink before it clears a leftover from an earlier process
    // with the same number.
    const int out = openOwn(temp, O_WRONLY | O_CREAT | O_EXCL);
    bool written = out >= 0;
    for (qsizetype at = 0; written && at < data.size();) {
        const ssize_t n = ::write(out, data.constData() + at, size_t(data.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        // A write may take only part of the data, so the next one starts where it stopped.
        at += n > 0 ? n : 0;
    }
    if (out >= 0)
        ::close(out);
    if (!written || ::rename(temp.constData(), QFile::encodeName(file).constData()) != 0)
        ::unlink(temp.constData());
    ::close(lock);
}

// Characters other than ASCII letters and digits become underscores, a slash included, so the name
// stays inside the folder: "ab-1/c" gives "fm-silent-ab_1_c".
QString SilentNoteName(const QString &diskIdentity)
{
    QString name = QString::fromLatin1(kSilentPrefix);
    for (const QChar c : diskIdentity)
        name += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
    return name;
}

// Returns a locked descriptor that the caller owns, or -1. The lock lasts until every duplicate of
// that descriptor is closed, including one passed to another process.
int CreateSilentNote(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return -1;
    const QByteArray path = QFile::encodeName(folder + '/' + name);
    // A note another helper holds stays its; one nobody holds is taken over.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = openOwn(path, O_RDONLY | O_CREAT);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // Still the file under that name (not one removed meanwhile)?
        struct stat held {}, named {};
        // HeldSilentNotes may unlink the file between the open and the lock. The lock would then
        // be on a file without a name that no listing finds, so device and inode are compared and
        // the open is tried again.
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

QSet<QString> HeldSilentNotes(const QString &folder)
{
    QSet<QString> held;
    if (folder.isEmpty())
        return held;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return held;
    // Names are gathered first, since the loop below removes files from the directory being read.
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir))
        if (std::strncmp(entry->d_name, kSilentPrefix, sizeof kSilentPrefix - 1) == 0)
            names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    for (const QByteArray &name : names) {
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        // O_NONBLOCK keeps the open from waiting for a writer if the name is a FIFO, which openOwn
        // then turns away as no regular file.
        const int fd = openOwn(path, O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A note nobody holds: its helper ended without removing it (killed).
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        else if (errno == EWOULDBLOCK)
            held.insert(QString::fromLatin1(name));
        ::close(fd);
    }
    return held;
}

} // namespace fmplat::detail
