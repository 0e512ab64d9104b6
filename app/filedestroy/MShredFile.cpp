#include "MShredFile.h"

#include "MTallix.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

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

struct Entry {
    bool ok = false;
    struct statx st {};
};

// Facts of a name in a folder, never following a link.
Entry statAt(int dirFd, const char *name)
{
    Entry e;
    e.ok = statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID, &e.st) == 0;
    return e;
}

Entry statFd(int fd)
{
    Entry e;
    e.ok = statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_MNT_ID, &e.st) == 0;
    return e;
}

bool sameObject(const struct statx &a, const struct statx &b)
{
    return a.stx_ino == b.stx_ino && a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor &&
           a.stx_mnt_id == b.stx_mnt_id;
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&o) noexcept : fd(o.fd) { o.fd = -1; }
    Fd &operator=(Fd &&o) noexcept
    {
        if (this != &o) {
            reset();
            fd = o.fd;
            o.fd = -1;
        }
        return *this;
    }
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }

private:
    int fd = -1;
};

Fd openFolderAt(int dirFd, const char *name)
{
    return Fd(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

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
// to "shred" first when it can be, put back when the delete fails.
bool unlinkEntry(int dirFd, const QByteArray &name)
{
    const QByteArray current = renameToShred(dirFd, name);
    if (::unlinkat(dirFd, current.constData(), 0) == 0)
        return true;
    renameBack(dirFd, current, name);
    return false;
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
    int foreignMounts = 0; // mount points met inside: left alone, each a failure
};

QString joinPath(const QString &folder, const QByteArray &name)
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

struct TargetWork {
    const std::atomic<bool> &canceled;
    ShredReport report;
    int successes = 0;
    int failures = 0;
    quint64 bytes = 0;
    int fileCount = 0;

    void noteFile(const QString &path, quint64 size)
    {
        if (!report.file_path.isEmpty())
            report.file_path += '|';
        report.file_path += path;
        ++fileCount;
        bytes += size;
    }

    // Overwrites, flushes, truncates, renames and deletes one regular file.
    bool shredOneFile(int dirFd, const QByteArray &name, const struct statx &seen, const QString &path)
    {
        const int fd = ::openat(dirFd, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            const Entry now = statFd(fd);
            if (!now.ok || !S_ISREG(now.st.stx_mode) || !sameObject(now.st, seen)) {
                // Not the file the walk saw (swapped meanwhile): nothing is
                // written through this descriptor, and the name is left.
                ::close(fd);
                return false;
            }
            if (now.st.stx_nlink > 1) {
                // Its data also belongs to a name outside the choice.
                ::close(fd);
                unlinkEntry(dirFd, name);
                return false;
            }
            const qint64 length = static_cast<qint64>(now.st.stx_size);
            const std::array<char, kBlock> block = makeBlock();
            const qint64 blocks = length / kBlock + 1;
            for (qint64 i = 0; i < blocks; ++i) {
                if (::pwrite(fd, block.data(), kBlock, i * kBlock) != kBlock)
                    break;
                if (hooks().blockWritten)
                    hooks().blockWritten(i);
                if (canceled.load())
                    break;
            }
            // The pattern must reach the disk before the truncate frees the blocks.
            ::fsync(fd);
            if (hooks().overwritten)
                hooks().overwritten(path, length);
            if (::ftruncate(fd, 0) == 0)
                ::fsync(fd);
            ::close(fd);
            writeDecoyFiles(dirFd);
        } else {
            const Entry e = statAt(dirFd, name.constData());
            if (e.ok && e.st.stx_nlink > 1 && S_ISREG(e.st.stx_mode)) {
                unlinkEntry(dirFd, name);
                return false;
            }
        }
        return unlinkEntry(dirFd, name);
    }

    bool removeEntry(int dirFd, const FileEntry &f)
    {
        if (S_ISREG(f.st.stx_mode))
            return shredOneFile(dirFd, f.name, f.st, f.path);
        // Links, nodes, pipes and sockets are unlinked, never opened.
        const Entry now = statAt(dirFd, f.name.constData());
        if (!now.ok || !sameObject(now.st, f.st))
            return false;
        return unlinkEntry(dirFd, f.name);
    }

    bool removeFolder(int parentFd, const Folder &f)
    {
        const Entry now = statAt(parentFd, f.name.constData());
        if (!now.ok || !S_ISDIR(now.st.stx_mode) || !sameObject(now.st, f.st))
            return false;
        const QByteArray current = renameToShred(parentFd, f.name);
        if (::unlinkat(parentFd, current.constData(), AT_REMOVEDIR) == 0) {
            writeDecoyFiles(parentFd);
            return true;
        }
        renameBack(parentFd, current, f.name);
        return false;
    }
};

void splitPath(const QString &path, QString *parent, QByteArray *name)
{
    QString clean = path;
    while (clean.size() > 1 && clean.endsWith('/'))
        clean.chop(1);
    const int slash = clean.lastIndexOf('/');
    *parent = slash <= 0 ? QStringLiteral("/") : clean.left(slash);
    *name = clean.mid(slash + 1).toUtf8();
}

} // namespace

void MShredFile::shredTarget(FileDestroyListItem::Item *item)
{
    const QString path = QFileInfo(item->targetPath()).absoluteFilePath();
    TargetWork work{canceled, {}};
    work.report.action = 3;
    work.report.shred_method = 1;
    work.report.shred_time = QString::number(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));

    auto finish = [&](int succ, int fail) {
        ShredReport report = work.report;
        if (hooks().report)
            hooks().report(report);
        QMetaObject::invokeMethod(
            this, [report] { MTallix::instance()->reportFileShred(report); }, Qt::QueuedConnection);
        emit shredResult(item, succ, fail);
    };

    QString parentPath;
    QByteArray name;
    splitPath(path, &parentPath, &name);
    Fd parentFd(::open(QFile::encodeName(parentPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int error = parentFd.valid() ? 0 : errno;
    Entry target;
    if (parentFd.valid()) {
        target = statAt(parentFd.get(), name.constData());
        error = target.ok ? 0 : errno;
    }
    if (error == ENOENT || error == ENOTDIR) {
        work.report.result = 0;
        work.report.file_path = path;
        work.report.file_count = 1;
        work.report.err_msg = QStringLiteral("not exist");
        finish(1, 0);
        return;
    }
    const Entry parentSt = parentFd.valid() ? statFd(parentFd.get()) : Entry{};
    const mode_t mode = target.st.stx_mode;
    if (!target.ok || name.isEmpty() || !parentSt.ok) {
        work.report.result = 2;
        work.report.file_path = path;
        finish(0, 1);
        return;
    }

    if (!S_ISDIR(mode)) {
        work.report.file_path = path;
        work.report.file_count = 1;
        work.report.total_size = static_cast<quint32>(target.st.stx_size >> 20);
        bool ok = false;
        if (S_ISREG(mode))
            ok = work.shredOneFile(parentFd.get(), name, target.st, path);
        else if (S_ISLNK(mode))
            ok = unlinkEntry(parentFd.get(), name); // the link goes, its target stays
        // A device node, pipe or socket chosen as a target is left alone.
        const int succ = ok ? 1 : 0;
        const int fail = ok ? 0 : 1;
        work.report.result = ok ? 1 : 2;
        finish(succ, fail);
        return;
    }

    work.report.file_path = path;
    if (target.st.stx_mnt_id != parentSt.st.stx_mnt_id) {
        // A mount root is never removed (the path check refuses it as well).
        work.report.result = 2;
        finish(0, 1);
        return;
    }

    TargetTree tree(parentFd.get(), target.st.stx_mnt_id);
    tree.folders.append(Folder{-1, name, target.st, path});
    int visited = 0;
    for (int next = 0; next < tree.folders.size() && !canceled.load(); ++next) {
        ++visited;
        Fd fd = tree.open(next);
        if (!fd.valid())
            continue;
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
                ++tree.foreignMounts; // another file system mounted here
                continue;
            }
            if (S_ISDIR(e.st.stx_mode))
                tree.folders.append(Folder{next, entryName, e.st, joinPath(folderPath, entryName)});
            else
                tree.files.append(FileEntry{next, entryName, e.st, joinPath(folderPath, entryName)});
        }
        ::closedir(dir);
    }

    int successes = 0;
    int failures = tree.foreignMounts;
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
        if (openFd.valid() && work.removeEntry(openFd.get(), f))
            ++successes;
        else
            ++failures;
    }
    openFd.reset();

    for (int i = visited - 1; i >= 0 && !canceled.load(); --i) {
        const Folder &f = tree.folders[i];
        Fd parent = tree.open(f.parent);
        if (parent.valid() && work.removeFolder(parent.get(), f))
            ++successes;
        else
            ++failures;
    }

    // Cancelled before the target was gone: it still exists, so it is not
    // reported as shredded.
    if (canceled.load()) {
        const Entry still = statAt(parentFd.get(), name.constData());
        if (still.ok && sameObject(still.st, target.st))
            ++failures;
    }

    work.report.file_count = work.fileCount;
    work.report.total_size = static_cast<quint32>(work.bytes >> 20);
    work.report.subfolder_count = visited > 0 ? visited - 1 : 0;
    work.report.result = successes > 0 && failures == 0 ? 1 : 2;
    finish(successes, failures);
}
