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
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

// What unlinkEntry returns when the name no longer refers to the object it
// was meant to remove (another file was moved or swapped into it).
constexpr int kNameTakenByOther = -1;

// True when name in the folder still is the object seen (same device and
// inode, never following a link).
bool nameStillRefersTo(int dirFd, const QByteArray &name, const struct statx &seen)
{
    const Entry now = statAt(dirFd, name.constData());
    return now.ok && sameObject(now.st, seen);
}

// Deletes a name the walk found (a file, link, node, pipe or socket): renamed
// to "shred" first when it can be, put back when the delete fails. The name
// is checked right before the rename and right before the delete to still
// refer to the object seen: one swapped in meanwhile is left where it is.
// Returns 0, kNameTakenByOther, or the errno of the failed delete.
int unlinkEntry(int dirFd, const QByteArray &name, const struct statx &seen, const QString &path)
{
    if (!nameStillRefersTo(dirFd, name, seen))
        return kNameTakenByOther;
    const QByteArray current = renameToShred(dirFd, name);
    if (hooks().beforeUnlink)
        hooks().beforeUnlink(path, QString::fromUtf8(current));
    if (!nameStillRefersTo(dirFd, current, seen))
        return kNameTakenByOther;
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
    case kNameTakenByOther:
        return MShredFile::tr("the name now belongs to another file");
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

using ByteRanges = QList<QPair<qint64, qint64>>;

// The parts of [from, to) that SEEK_DATA/SEEK_HOLE call data; the whole
// range where the file system cannot tell.
ByteRanges seekDataRanges(int fd, qint64 from, qint64 to)
{
    ByteRanges out;
    qint64 pos = from;
    while (pos < to) {
        const off_t data = ::lseek(fd, pos, SEEK_DATA);
        if (data < 0) {
            if (errno != ENXIO) // ENXIO: only a hole from pos to the end
                out << qMakePair(pos, to);
            break;
        }
        if (data >= to)
            break;
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole <= data || hole > to)
            hole = to;
        out << qMakePair(static_cast<qint64>(data), static_cast<qint64>(hole));
        pos = hole;
    }
    return out;
}

// The parts of [from, to) that have blocks on the volume, as FIEMAP tells
// them (flushing delayed allocations first). Unwritten extents count: a
// range zeroed with FALLOC_FL_ZERO_RANGE or preallocated keeps its blocks,
// and they still hold the old bytes, while SEEK_DATA calls it a hole. False
// when the file system has no FIEMAP.
bool fiemapRanges(int fd, qint64 from, qint64 to, ByteRanges *out)
{
    constexpr quint32 kExtents = 128;
    QByteArray buffer(static_cast<int>(sizeof(struct fiemap) + kExtents * sizeof(struct fiemap_extent)), '\0');
    auto *map = reinterpret_cast<struct fiemap *>(buffer.data());
    quint64 start = static_cast<quint64>(from);
    while (start < static_cast<quint64>(to)) {
        buffer.fill('\0');
        map->fm_start = start;
        map->fm_length = static_cast<quint64>(to) - start;
        map->fm_flags = FIEMAP_FLAG_SYNC;
        map->fm_extent_count = kExtents;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0)
            return false;
        if (map->fm_mapped_extents == 0)
            break;
        bool last = false;
        const quint64 asked = start;
        for (quint32 i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent &e = map->fm_extents[i];
            const qint64 begin = qMax(from, static_cast<qint64>(e.fe_logical));
            const qint64 end = qMin(to, static_cast<qint64>(e.fe_logical + e.fe_length));
            if (begin < end)
                *out << qMakePair(begin, end);
            start = qMax(start, e.fe_logical + e.fe_length);
            last = last || (e.fe_flags & FIEMAP_EXTENT_LAST);
        }
        if (last || start <= asked) // the end, or a map that does not move on
            break;
    }
    return true;
}

// Sorted ranges joined where they meet or overlap.
ByteRanges joinRanges(ByteRanges ranges)
{
    std::sort(ranges.begin(), ranges.end());
    ByteRanges out;
    for (const auto &r : qAsConst(ranges)) {
        if (!out.isEmpty() && r.first <= out.last().second)
            out.last().second = qMax(out.last().second, r.second);
        else
            out << r;
    }
    return out;
}

// The parts of [from, to) that may hold the file's bytes: every range the
// file system maps to blocks (allocated, unwritten ones included) and every
// range SEEK_DATA calls data, so that neither view alone can hide a block.
// Only real holes, which hold nothing, are left out: filling them would need
// space a full volume lacks. *mapped tells whether the file system's block map
// answered (it did not when nothing could be asked).
ByteRanges allocatedRanges(int fd, qint64 from, qint64 to, bool *mapped)
{
    *mapped = false;
    if (from >= to)
        return {};
    ByteRanges ranges = seekDataRanges(fd, from, to);
    ByteRanges blocks;
    if (fiemapRanges(fd, from, to, &blocks)) {
        *mapped = true;
        ranges += blocks;
    }
    return joinRanges(ranges);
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

bool MShredFile::isBusy() const { return working.load() > 0; }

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
        working.fetch_sub(1);
        emit shredFinish();
        running.fetch_sub(1);
    };
    working.fetch_add(1);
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
    working.fetch_add(1);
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
        working.fetch_sub(1);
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
    // NameRemoved: other names (hard links) share the file's data, so only
    // the chosen name went and the data was not overwritten.
    enum End { Shredded, Cancelled, Failed, NameRemoved };
    End end = Failed;
    QString reason; // for Cancelled, Failed and NameRemoved
    bool inPlace = true; // Failed: the file still lies under its name, as it was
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
    QString firstShared; // the first file whose name alone went (hard links), with the reason
    int shared = 0;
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

    // A file of a folder target whose name went while its data stays under
    // other names: the folder can still go, so this is no failure, but the
    // target says it.
    void sharedData(const QString &path, const QString &reason)
    {
        ++shared;
        if (firstShared.isEmpty())
            firstShared = path + QStringLiteral(": ") + reason;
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
            // Its data also belongs to a name outside the choice: only this
            // name goes.
            fd.reset();
            if (const int error = unlinkEntry(dirFd, name, now.st, path))
                return {FileResult::Failed,
                        MShredFile::tr("its data was not overwritten because other names (hard links) share it, "
                                       "and this name could not be removed: %1")
                            .arg(errorReason(error))};
            return {FileResult::NameRemoved,
                    MShredFile::tr("its data was not overwritten because other names (hard links) share it; "
                                   "this name was removed"),
                    false};
        }

        const std::array<char, kBlock> block = makeBlock();
        bool stopped = false;
        const int overwrite = overwriteGrowing(fd.get(), block, static_cast<qint64>(now.st.stx_size), path, &stopped);
        if (overwrite == kKeptGrowing)
            return {FileResult::Failed, MShredFile::tr("it grew while it was shredded")};
        if (overwrite == kNothingNamedData)
            return {FileResult::Failed, MShredFile::tr("its file system does not tell where its data lies, so none "
                                                       "of it could be overwritten")};
        if (overwrite != 0)
            return {FileResult::Failed, errorReason(overwrite)};
        if (::ftruncate(fd.get(), 0) == 0)
            ::fsync(fd.get());
        fd.reset();
        writeDecoyFiles(dirFd);
        if (const int error = unlinkEntry(dirFd, name, now.st, path))
            return {FileResult::Failed, errorReason(error), error != kNameTakenByOther};
        if (stopped) {
            cut = true;
            return {FileResult::Cancelled, MShredFile::tr("deleted before it was fully overwritten")};
        }
        return {FileResult::Shredded, QString()};
    }

    // What overwriteGrowing returns when the file kept growing for all its
    // passes.
    static constexpr int kKeptGrowing = -2;
    // What overwriteGrowing returns for a file with bytes of which its file
    // system names none as data nor maps a block (a FUSE file system that
    // answers every data query with "hole"): nothing was written, so the
    // file must not go as if it had been overwritten.
    static constexpr int kNothingNamedData = -3;
    // Passes over what a file gained while it was overwritten, before it
    // counts as one that keeps growing (an active log gains little in a pass
    // over a few new blocks, so it settles in one or two).
    static constexpr int kGrowthPasses = 16;

    // Overwrites the allocated parts of the file and flushes them. The length
    // is taken again after each pass: what was appended meanwhile (a log
    // being written) is overwritten in a further pass, until a pass ends with
    // the file no longer than it was, so the truncate frees nothing
    // unwritten. Returns 0 (also when cancelled: *stopped), kKeptGrowing,
    // kNothingNamedData, or the errno of a failed write or flush.
    int overwriteGrowing(int fd, const std::array<char, kBlock> &block, qint64 length, const QString &path,
                         bool *stopped)
    {
        qint64 from = 0;
        qint64 overwritten = 0;
        bool mappedEmpty = false; // the block map answered and holds nothing of the file
        for (int pass = 0;; ++pass) {
            bool dataAtEnd = length == from;
            bool mapped = false;
            const ByteRanges ranges = allocatedRanges(fd, from, length, &mapped);
            if (pass == 0)
                mappedEmpty = mapped && ranges.isEmpty();
            for (const auto &range : ranges) {
                if (const int error = writePattern(fd, block, range.first, range.second, &canceled, stopped))
                    return error;
                overwritten += range.second - range.first;
                dataAtEnd = range.second == length;
                if (*stopped)
                    return 0;
            }
            // The pattern must be on the disk before the truncate frees the blocks.
            if (::fsync(fd) != 0)
                return errno;
            // The rest of the last block, or one block past an end on a block
            // boundary: it may need space a full volume lacks, and the file's
            // own bytes are already covered, so its failure changes nothing.
            // Up to there the file's size is this shredder's own doing.
            const qint64 tail = (length / kBlock + 1) * kBlock;
            const qint64 written = dataAtEnd ? tail : length;
            if (dataAtEnd && writePattern(fd, block, length, tail, nullptr, nullptr) == 0)
                ::fsync(fd);
            const Entry again = statFd(fd);
            if (!again.ok)
                return again.error;
            const qint64 size = static_cast<qint64>(again.st.stx_size);
            if (size <= written) {
                // A file with bytes that nothing was written over is left
                // alone unless its blocks are known to be none (a file that
                // is one hole holds nothing).
                if (length > 0 && overwritten == 0 && !(mappedEmpty && again.st.stx_blocks == 0))
                    return kNothingNamedData;
                if (hooks().overwritten)
                    hooks().overwritten(path, length);
                return 0;
            }
            if (pass + 1 >= kGrowthPasses)
                return kKeptGrowing;
            // Bytes written at the old end after the tail block may lie in
            // it too: that part is overwritten again.
            from = length;
            length = size;
        }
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
            else if (r.end == FileResult::NameRemoved)
                sharedData(f.path, r.reason);
            return;
        }
        // Links, nodes, pipes and sockets are unlinked, never opened.
        const Entry now = statAt(dirFd, f.name.constData());
        if (!now.ok || !sameObject(now.st, f.st)) {
            problem(f.path, changedWhileShredding());
            return;
        }
        if (const int error = unlinkEntry(dirFd, f.name, f.st, f.path))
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
            const int error = unlinkEntry(parentFd.get(), name, target, path); // the link goes, its target stays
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
        case FileResult::NameRemoved:
            // The chosen name is gone, so there is nothing left to retry; the
            // note says the data lives on under the other names.
            finish(NameRemoved, 0, 0,
                   tr("Only this name was removed: its data was not overwritten because other names (hard links) "
                      "share it"));
            break;
        case FileResult::Failed:
            finish(Failed, 0, 1,
                   r.inPlace ? tr("Not shredded, still in place: %1").arg(r.reason) : tr("Not shredded: %1").arg(r.reason));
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
    } else if (work.shared > 0) {
        QString note = tr("Not completely shredded: %1").arg(work.firstShared);
        if (work.shared > 1)
            note += QLatin1Char(' ') + tr("(and %n more)", nullptr, work.shared - 1);
        finish(NameRemoved, work.successes, work.failures, note);
    } else {
        finish(Shredded, work.successes, work.failures, QString());
    }
}
