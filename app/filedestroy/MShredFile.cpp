#include "MShredFile.h"

#include "MTallix.h"
#include "ShredPath.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QPair>

#include <algorithm>
#include <array>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>
#include <stdio.h>

namespace {

MShredFile::TestHooks &hooks()
{
    static MShredFile::TestHooks h;
    return h;
}

constexpr int kBlock = 4096;
const char kShredName[] = "shred";

// The overwrite pattern: "shred_data", a zero byte, then '1' to the end.
std::array<char, kBlock> makeBlock()
{
    std::array<char, kBlock> block;
    block.fill('1');
    memcpy(block.data(), "shred_data", 10);
    block[10] = '\0';
    return block;
}

using shredfs::Entry;
using shredfs::Fd;
using shredfs::openFolderAt;
using shredfs::sameObject;
using shredfs::statAt;
using shredfs::statFd;

// Renames name to "shred" without replacing anything; the name to delete
// under afterwards.
QByteArray renameToShred(int dirFd, const QByteArray &name)
{
    if (name == kShredName)
        return name;
    if (renameat2(dirFd, name.constData(), dirFd, kShredName, RENAME_NOREPLACE) == 0)
        return QByteArray(kShredName);
    return name;
}

// Puts a name back when its delete failed, so a folder or file that stays
// keeps the name the user knows.
void renameBack(int dirFd, const QByteArray &current, const QByteArray &original)
{
    if (current != original)
        renameat2(dirFd, current.constData(), dirFd, original.constData(), RENAME_NOREPLACE);
}

QByteArray randomShdName(int dirFd)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QByteArray name;
        name.reserve(132);
        for (int i = 0; i < 128; ++i)
            name.append(alphabet[QRandomGenerator::global()->bounded(62)]);
        name.append(".shd");
        struct stat st;
        if (fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            return name;
    }
}

// One short-lived file of 4096 zero bytes in the folder, deleted at once: it
// reuses directory and allocation slots the removed entry left behind.
void writeDecoyFiles(int dirFd, int count = 1)
{
    static const QByteArray zeros(kBlock, '\0');
    QList<QByteArray> made;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = randomShdName(dirFd);
        const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        made.append(name);
        ssize_t n = ::write(fd, zeros.constData(), zeros.size());
        (void)n;
        ::close(fd);
    }
    for (const QByteArray &name : made)
        ::unlinkat(dirFd, name.constData(), 0);
}

// Deletes a name the walk found (a file, link, node, pipe or socket): renamed
// to "shred" first when it can be, put back when the delete fails. Returns 0,
// or the errno of the failed delete.
int unlinkEntry(int dirFd, const QByteArray &name)
{
    const QByteArray current = renameToShred(dirFd, name);
    if (::unlinkat(dirFd, current.constData(), 0) == 0)
        return 0;
    const int error = errno;
    renameBack(dirFd, current, name);
    return error;
}

// What the user is told when something could not be opened, written,
// flushed or deleted.
QString errorReason(int error)
{
    switch (error) {
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return MShredFile::tr("busy (a running program is using it)");
    case ENOSPC:
    case EDQUOT:
        return MShredFile::tr("no space left on the volume");
    case EROFS:
        return MShredFile::tr("the volume is read-only");
    case EIO:
        return MShredFile::tr("I/O error on the device");
    case EPERM:
    case EACCES:
        return MShredFile::tr("not permitted (it is protected against changes)");
    case ENOTEMPTY:
    case EEXIST:
        return MShredFile::tr("the folder still holds what could not be shredded");
    default:
        return MShredFile::tr("error (%1)").arg(QString::fromLocal8Bit(strerror(error)));
    }
}

QString changedWhileShredding() { return MShredFile::tr("it was moved or replaced while being shredded"); }

// The parts of [0, length) that hold data, as the file system tells them
// (SEEK_DATA/SEEK_HOLE); the whole range where it cannot tell. A hole holds
// nothing to destroy, and filling it would need space a full volume lacks.
QList<QPair<qint64, qint64>> dataRegions(int fd, qint64 length)
{
    QList<QPair<qint64, qint64>> out;
    qint64 pos = 0;
    while (pos < length) {
        const off_t data = ::lseek(fd, pos, SEEK_DATA);
        if (data < 0) {
            if (errno != ENXIO) // ENXIO: only a hole from pos to the end
                out << qMakePair(pos, length);
            break;
        }
        if (data >= length)
            break;
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole <= data || hole > length)
            hole = length;
        out << qMakePair(static_cast<qint64>(data), static_cast<qint64>(hole));
        pos = hole;
    }
    return out;
}

// Writes the pattern over [from, to), each byte at offset o getting
// block[o % 4096], in pieces that end on block boundaries; a short write goes
// on where it stopped. With a cancel flag, the hook hears of each block and
// the flag is honoured after it (*stopped). Returns 0, or the failed write's errno.
int writePattern(int fd, const std::array<char, kBlock> &block, qint64 from, qint64 to,
                 const std::atomic<bool> *cancel, bool *stopped)
{
    qint64 off = from;
    while (off < to) {
        const qint64 end = qMin(to, (off / kBlock + 1) * kBlock);
        const ssize_t n = ::pwrite(fd, block.data() + off % kBlock, static_cast<size_t>(end - off), off);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        off += n;
        if (cancel && (off % kBlock == 0 || off == to)) {
            if (hooks().blockWritten)
                hooks().blockWritten((off - 1) / kBlock);
            if (cancel->load()) {
                *stopped = true;
                return 0;
            }
        }
    }
    return 0;
}

struct Folder {
    int parent = -1; // index in the folder list; -1 for the target itself
    QByteArray name;
    struct statx st {};
    QString path;
};

struct FileEntry {
    int folder = 0;
    QByteArray name;
    struct statx st {};
    QString path;
};

// The folders and files of one folder target, reached only through
// descriptors opened without following links and kept within one mount.
class TargetTree {
public:
    TargetTree(int parentFd, quint64 mountId) : parentFd(parentFd), mountId(mountId) {}

    // Opens folder i by walking its chain from the target's parent and
    // checking each step is the folder the walk saw.
    Fd open(int index)
    {
        if (index < 0)
            return Fd(::dup(parentFd));
        const Folder &f = folders[index];
        Fd parent = open(f.parent);
        if (!parent.valid())
            return Fd();
        Fd fd = openFolderAt(parent.get(), f.name.constData());
        if (!fd.valid())
            return Fd();
        const Entry e = statFd(fd.get());
        if (!e.ok || !sameObject(e.st, f.st))
            return Fd();
        return fd;
    }

    int parentFd;
    quint64 mountId;
    QList<Folder> folders;
    QList<FileEntry> files;
    QStringList foreignMounts; // mount points met inside: left alone, each a failure
};

QString joinEntryPath(const QString &folder, const QByteArray &name)
{
    QString path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + QString::fromUtf8(name);
}

} // namespace

MShredFile::MShredFile(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QFileInfo>("QFileInfo");
    qRegisterMetaType<FileDestroyListItem::Item *>("FileDestroyListItem::Item*");
}

MShredFile::~MShredFile() { waitForIdle(); }

QByteArray MShredFile::overwriteBlock()
{
    const auto block = makeBlock();
    return QByteArray(block.data(), kBlock);
}

void MShredFile::setTestHooks(const TestHooks &h) { hooks() = h; }

bool MShredFile::isBusy() const { return running.load() > 0; }

void MShredFile::waitForIdle()
{
    while (running.load() > 0)
        QThread::msleep(5);
}

void MShredFile::cancel() { canceled.store(true); }

void MShredFile::shred(const QList<FileDestroyListItem::Item *> &items, bool async)
{
    targets = items;
    canceled.store(false);
    auto job = [this] {
        shredItems();
        emit shredFinish();
        running.fetch_sub(1);
    };
    running.fetch_add(1);
    if (async)
        QThreadPool::globalInstance()->start(job);
    else
        job();
}

void MShredFile::scanRecycleBin(const QString &filter)
{
    canceled.store(false);
    const quint64 generation = ++collectGeneration;
    running.fetch_add(1);
    QThreadPool::globalInstance()->start([this, filter, generation] {
        {
            QMutexLocker lock(&collectMutex);
            // A newer request is waiting: it delivers, this one steps aside,
            // so the same entries never reach the page twice.
            if (generation == collectGeneration.load()) {
                driveFilter = filter;
                collectRecycleBinFiles(generation);
            }
        }
        running.fetch_sub(1);
    });
}

void MShredFile::collectRecycleBinFiles(quint64)
{
    recycleTable = MRecycleBinScanner::getRecycleBinFiles(driveFilter);
    QStringList keys = recycleTable.keys();
    std::sort(keys.begin(), keys.end());
    QStringList filePaths, realFilePaths;
    for (const QString &key : keys) {
        const MRecycleItem &item = recycleTable.value(key);
        if (item.filePath.isEmpty() || item.realFilePath.isEmpty())
            continue;
        filePaths << item.filePath;
        realFilePaths << item.realFilePath;
    }
    emit findFiles(filePaths, realFilePaths);
    emit getRecycleBinFinish();
}

void MShredFile::shredItems()
{
    for (FileDestroyListItem::Item *item : qAsConst(targets)) {
        if (canceled.load())
            break;
        shredTarget(item);
    }
    targets.clear();
}

namespace {

// How one file ended.
struct FileResult {
    enum End { Shredded, Cancelled, Failed };
    End end = Failed;
    QString reason; // for Cancelled and Failed
};

struct TargetWork {
    explicit TargetWork(const std::atomic<bool> &flag) : canceled(flag) {}

    const std::atomic<bool> &canceled;
    ShredReport report;
    int successes = 0;
    int failures = 0;
    quint64 bytes = 0;
    int fileCount = 0;
    QString firstProblem; // the first thing that could not be shredded, with its reason
    int problems = 0;
    bool cut = false; // a file was deleted before it was fully overwritten

    void noteFile(const QString &path, quint64 size)
    {
        if (!report.file_path.isEmpty())
            report.file_path += '|';
        report.file_path += path;
        ++fileCount;
        bytes += size;
    }

    void problem(const QString &path, const QString &reason)
    {
        ++failures;
        ++problems;
        if (firstProblem.isEmpty())
            firstProblem = path.isEmpty() ? reason : path + QStringLiteral(": ") + reason;
    }

    // Overwrites every allocated byte of one regular file, flushes it, then
    // truncates, renames and deletes it. A file that cannot be opened for
    // writing, or whose overwrite or flush fails, keeps its name and what was
    // not overwritten: nothing is reported shredded that may still be read.
    FileResult shredOneFile(int dirFd, const QByteArray &name, const struct statx &seen, const QString &path)
    {
        Fd fd(::openat(dirFd, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!fd.valid()) {
            const int error = errno;
            if (error == ENOENT || error == ELOOP)
                return {FileResult::Failed, changedWhileShredding()};
            return {FileResult::Failed, errorReason(error)};
        }
        const Entry now = statFd(fd.get());
        if (!now.ok || !S_ISREG(now.st.stx_mode) || !sameObject(now.st, seen))
            return {FileResult::Failed, changedWhileShredding()}; // nothing written through this descriptor
        if (now.st.stx_nlink > 1) {
            // Its data also belongs to a name outside the choice.
            fd.reset();
            unlinkEntry(dirFd, name);
            return {FileResult::Failed,
                    MShredFile::tr("it has other hard links: only this name was removed, the data stays under the others")};
        }

        const qint64 length = static_cast<qint64>(now.st.stx_size);
        const std::array<char, kBlock> block = makeBlock();
        bool stopped = false;
        bool dataAtEnd = length == 0;
        for (const auto &region : dataRegions(fd.get(), length)) {
            if (const int error = writePattern(fd.get(), block, region.first, region.second, &canceled, &stopped))
                return {FileResult::Failed, errorReason(error)};
            dataAtEnd = region.second == length;
            if (stopped)
                break;
        }
        if (!stopped) {
            // The pattern must be on the disk before the truncate frees the blocks.
            if (::fsync(fd.get()) != 0)
                return {FileResult::Failed, errorReason(errno)};
            // The rest of the last block, or one block past an end on a block
            // boundary: it may need space a full volume lacks, and the file's
            // own bytes are already covered, so its failure changes nothing.
            if (dataAtEnd &&
                writePattern(fd.get(), block, length, (length / kBlock + 1) * kBlock, nullptr, nullptr) == 0)
                ::fsync(fd.get());
            if (hooks().overwritten)
                hooks().overwritten(path, length);
        }
        if (::ftruncate(fd.get(), 0) == 0)
            ::fsync(fd.get());
        fd.reset();
        writeDecoyFiles(dirFd);
        if (const int error = unlinkEntry(dirFd, name))
            return {FileResult::Failed, errorReason(error)};
        if (stopped) {
            cut = true;
            return {FileResult::Cancelled, MShredFile::tr("deleted before it was fully overwritten")};
        }
        return {FileResult::Shredded, QString()};
    }

    // One entry of a folder target; counts its success or failure.
    void removeEntry(int dirFd, const FileEntry &f)
    {
        if (S_ISREG(f.st.stx_mode)) {
            const FileResult r = shredOneFile(dirFd, f.name, f.st, f.path);
            if (r.end == FileResult::Shredded)
                ++successes;
            else if (r.end == FileResult::Failed)
                problem(f.path, r.reason);
            return;
        }
        // Links, nodes, pipes and sockets are unlinked, never opened.
        const Entry now = statAt(dirFd, f.name.constData());
        if (!now.ok || !sameObject(now.st, f.st)) {
            problem(f.path, changedWhileShredding());
            return;
        }
        if (const int error = unlinkEntry(dirFd, f.name))
            problem(f.path, errorReason(error));
        else
            ++successes;
    }

    void removeFolder(int parentFd, const Folder &f)
    {
        const Entry now = statAt(parentFd, f.name.constData());
        if (!now.ok || !S_ISDIR(now.st.stx_mode) || !sameObject(now.st, f.st)) {
            problem(f.path, changedWhileShredding());
            return;
        }
        const QByteArray current = renameToShred(parentFd, f.name);
        if (::unlinkat(parentFd, current.constData(), AT_REMOVEDIR) == 0) {
            writeDecoyFiles(parentFd);
            ++successes;
            return;
        }
        const int error = errno;
        renameBack(parentFd, current, f.name);
        // A folder left holding what failed says nothing new: the file's
        // reason came first.
        problem(f.path, errorReason(error));
    }
};

} // namespace

QString MShredFile::changedSinceAdded()
{
    return tr("it, or a folder on its path, changed after it was added");
}

void MShredFile::shredTarget(FileDestroyListItem::Item *item)
{
    if (hooks().beforeTarget)
        hooks().beforeTarget(item);
    const shredfs::ShredPath &place = item->location;
    const QString path = place.isResolved() ? place.path() : QFileInfo(item->targetPath()).absoluteFilePath();
    TargetWork work(canceled);
    work.report.action = 3;
    work.report.shred_method = 1;
    work.report.shred_time = QString::number(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));

    auto finish = [&](Outcome outcome, int succ, int fail, const QString &note) {
        ShredReport report = work.report;
        if (hooks().report)
            hooks().report(report);
        QMetaObject::invokeMethod(
            this, [report] { MTallix::instance()->reportFileShred(report); }, Qt::QueuedConnection);
        emit shredOutcome(item, outcome, note);
        emit shredResult(item, succ, fail);
    };
    // Refused: nothing of it is touched.
    auto refuse = [&](const QString &why) {
        work.report.result = 2;
        work.report.file_path = path;
        finish(Refused, 0, 1, tr("Refused, nothing was touched: %1").arg(why));
    };

    if (!item->refusal.isEmpty()) {
        refuse(item->refusal);
        return;
    }
    Fd parentFd;
    struct statx target {};
    switch (place.walk(&parentFd, &target)) {
    case shredfs::ShredPath::Reached:
        break;
    case shredfs::ShredPath::Gone:
        work.report.result = 0;
        work.report.file_path = path;
        work.report.file_count = 1;
        work.report.err_msg = QStringLiteral("not exist");
        finish(Missing, 1, 0, tr("Not found: it was moved or deleted after it was added; nothing was shredded"));
        return;
    case shredfs::ShredPath::Moved:
        refuse(changedSinceAdded());
        return;
    case shredfs::ShredPath::MountPoint:
        refuse(tr("it is a mount point"));
        return;
    case shredfs::ShredPath::Unchecked:
        refuse(tr("its place was not recorded when it was added"));
        return;
    }
    const QByteArray name = place.name();
    const mode_t mode = target.stx_mode;

    if (!S_ISDIR(mode)) {
        work.report.file_path = path;
        work.report.file_count = 1;
        work.report.total_size = static_cast<quint32>(target.stx_size >> 20);
        FileResult r;
        if (S_ISREG(mode)) {
            r = work.shredOneFile(parentFd.get(), name, target, path);
        } else if (S_ISLNK(mode)) {
            const int error = unlinkEntry(parentFd.get(), name); // the link goes, its target stays
            r = error ? FileResult{FileResult::Failed, errorReason(error)} : FileResult{FileResult::Shredded, {}};
        } else {
            // A device node, pipe or socket chosen as a target is left alone.
            r = {FileResult::Failed, tr("not a regular file")};
        }
        work.report.result = r.end == FileResult::Shredded ? 1 : 2;
        switch (r.end) {
        case FileResult::Shredded:
            finish(Shredded, 1, 0, QString());
            break;
        case FileResult::Cancelled:
            // Deleted, but not shredded: neither a success nor left to retry.
            finish(Cancelled, 0, 0, tr("Cancelled: %1").arg(r.reason));
            break;
        case FileResult::Failed:
            finish(Failed, 0, 1, tr("Not shredded, still in place: %1").arg(r.reason));
            break;
        }
        return;
    }

    work.report.file_path = path;
    TargetTree tree(parentFd.get(), target.stx_mnt_id);
    tree.folders.append(Folder{-1, name, target, path});
    int visited = 0;
    for (int next = 0; next < tree.folders.size() && !canceled.load(); ++next) {
        ++visited;
        Fd fd = tree.open(next);
        if (!fd.valid())
            continue; // its removal fails later and says so
        DIR *dir = ::fdopendir(::dup(fd.get()));
        if (!dir)
            continue;
        const QString folderPath = tree.folders[next].path;
        while (struct dirent *d = ::readdir(dir)) {
            const QByteArray entryName(d->d_name);
            if (entryName == "." || entryName == "..")
                continue;
            const Entry e = statAt(fd.get(), d->d_name);
            if (!e.ok)
                continue;
            if (e.st.stx_mnt_id != tree.mountId) {
                tree.foreignMounts << joinEntryPath(folderPath, entryName); // another file system mounted here
                continue;
            }
            if (S_ISDIR(e.st.stx_mode))
                tree.folders.append(Folder{next, entryName, e.st, joinEntryPath(folderPath, entryName)});
            else
                tree.files.append(FileEntry{next, entryName, e.st, joinEntryPath(folderPath, entryName)});
        }
        ::closedir(dir);
    }
    for (const QString &mount : qAsConst(tree.foreignMounts))
        work.problem(mount, tr("a mount point inside it was left alone"));

    int openIndex = -2;
    Fd openFd;
    for (const FileEntry &f : qAsConst(tree.files)) {
        if (canceled.load())
            break;
        work.noteFile(f.path, f.st.stx_size);
        if (openIndex != f.folder) {
            openFd = tree.open(f.folder);
            openIndex = f.folder;
        }
        if (openFd.valid())
            work.removeEntry(openFd.get(), f);
        else
            work.problem(f.path, changedWhileShredding());
    }
    openFd.reset();

    for (int i = visited - 1; i >= 0 && !canceled.load(); --i) {
        const Folder &f = tree.folders[i];
        Fd parent = tree.open(f.parent);
        if (parent.valid())
            work.removeFolder(parent.get(), f);
        else
            work.problem(f.path, changedWhileShredding());
    }

    // Cancelled before the target was gone: it still exists, so it is not
    // reported as shredded.
    bool remains = false;
    if (canceled.load()) {
        const Entry still = statAt(parentFd.get(), name.constData());
        remains = still.ok && sameObject(still.st, target);
        if (remains)
            ++work.failures;
    }

    work.report.file_count = work.fileCount;
    work.report.total_size = static_cast<quint32>(work.bytes >> 20);
    work.report.subfolder_count = visited > 0 ? visited - 1 : 0;
    work.report.result = work.successes > 0 && work.failures == 0 ? 1 : 2;
    if (work.problems > 0) {
        QString note = tr("Not completely shredded: %1").arg(work.firstProblem);
        if (work.problems > 1)
            note += QLatin1Char(' ') + tr("(and %n more)", nullptr, work.problems - 1);
        finish(Failed, work.successes, work.failures, note);
    } else if (remains || work.cut) {
        finish(Cancelled, work.successes, work.failures,
               remains ? tr("Cancelled: part of it remains") : tr("Cancelled: a file was deleted before it was fully overwritten"));
    } else {
        finish(Shredded, work.successes, work.failures, QString());
    }
}
