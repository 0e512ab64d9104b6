/*
 * Records the identity of each step from "/" to a target and later walks the same steps again to
 * see whether they still match. resolve() builds the record, with one NodeId for the root, one per
 * folder and one for the target. walk() compares it step by step through open descriptors and
 * hands the caller the target's open parent folder. Both use the statx() and openat() helpers
 * here, which do not follow a link in the name they are given.
 */
#include "ShredPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U // Linux 6.8: mount ids that are never reused
#endif

namespace shredfs {

namespace {

// A kernel that does not know the unique-id bit ignores it and fills in the ordinary mount id.
constexpr unsigned kStatxMask = STATX_BASIC_STATS | STATX_MNT_ID | STATX_MNT_ID_UNIQUE;

Fd openRoot() { return Fd(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); }

// A component of a canonical path is a plain name.
bool plainName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

QList<QByteArray> components(const QString &folder)
{
    QList<QByteArray> out;
    for (const QString &part : folder.split('/', Qt::SkipEmptyParts))
        out << QFile::encodeName(part);
    return out;
}

void splitPath(const QString &absolute, QString *folder, QByteArray *name)
{
    // "/a/b" gives "/a" and "b"; "/a" has its slash at 0 and gives "/" and "a".
    const int slash = absolute.lastIndexOf('/');
    *folder = slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
    *name = QFile::encodeName(absolute.mid(slash + 1));
}

} // namespace

Fd &Fd::operator=(Fd &&o) noexcept
{
    if (this != &o) {
        // Closes the descriptor held so far, so the walks below can move each child into fd
        // without leaking the parent.
        reset();
        fd = o.fd;
        o.fd = -1;
    }
    return *this;
}

void Fd::reset()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

Entry statAt(int dirFd, const char *name)
{
    Entry e;
    e.ok = statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &e.st) == 0;
    e.error = e.ok ? 0 : errno;
    return e;
}

Entry statFd(int fd)
{
    Entry e;
    e.ok = statx(fd, "", AT_EMPTY_PATH, kStatxMask, &e.st) == 0;
    e.error = e.ok ? 0 : errno;
    return e;
}

bool sameObject(const struct statx &a, const struct statx &b)
{
    return a.stx_ino == b.stx_ino && a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor &&
           a.stx_mnt_id == b.stx_mnt_id;
}

Fd openFolderAt(int dirFd, const char *name)
{
    // With O_NOFOLLOW a link fails to open even when it points to a folder.
    return Fd(::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

NodeId NodeId::of(const struct statx &st)
{
    NodeId id;
    id.devMajor = st.stx_dev_major;
    id.devMinor = st.stx_dev_minor;
    id.ino = st.stx_ino;
    id.mount = st.stx_mnt_id;
    id.type = st.stx_mode & S_IFMT;
    return id;
}

ShredPath ShredPath::resolve(const QString &input)
{
    ShredPath p;
    const QString absolute = QDir::cleanPath(QDir::isAbsolutePath(input) ? input : QDir::current().absoluteFilePath(input));
    QString folder;
    // Only the folder part is made canonical, so a target that is itself a link stays that link.
    // With "/tmp/l" linking to "/data", "/tmp/l/f" is recorded as "/data/f" with three identities:
    // "/", "data" and "f".
    splitPath(absolute, &folder, &p.m_name);
    if (absolute == QLatin1String("/"))
        p.m_name.clear();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty()) {
        p.m_status = Missing;
        p.m_folder = folder;
        return p;
    }
    p.m_folder = canonicalFolder;

    // Walk what realpath() named, one name at a time: a link that appeared
    // on the way since then makes the record fail instead of going along.
    Fd fd = openRoot();
    Entry e = fd.valid() ? statFd(fd.get()) : Entry{};
    if (!e.ok) {
        p.m_status = Changed;
        return p;
    }
    p.m_chain << NodeId::of(e.st);
    for (const QByteArray &name : components(p.m_folder)) {
        Fd next = plainName(name) ? openFolderAt(fd.get(), name.constData()) : Fd();
        // errno is kept before statFd() can overwrite it. If the open works and the stat fails,
        // error stays 0 and the status becomes Changed.
        const int error = next.valid() ? 0 : plainName(name) ? errno : EINVAL;
        e = next.valid() ? statFd(next.get()) : Entry{};
        if (!e.ok) {
            p.m_status = error == ENOENT ? Missing : Changed;
            // Half a chain is not kept, so type() gives 0 for anything unresolved.
            p.m_chain.clear();
            return p;
        }
        p.m_chain << NodeId::of(e.st);
        fd = std::move(next);
    }
    if (!p.m_name.isEmpty()) {
        e = statAt(fd.get(), p.m_name.constData());
        if (!e.ok) {
            p.m_status = e.error == ENOENT ? Missing : Changed;
            p.m_chain.clear();
            return p;
        }
        p.m_chain << NodeId::of(e.st);
    }
    p.m_status = Resolved;
    return p;
}

QString ShredPath::path() const
{
    if (m_name.isEmpty())
        return m_folder;
    const QString name = QFile::decodeName(m_name);
    return m_folder == QLatin1String("/") ? QLatin1Char('/') + name : m_folder + QLatin1Char('/') + name;
}

bool ShredPath::sameAs(const ShredPath &o) const
{
    return m_status == o.m_status && m_folder == o.m_folder && m_name == o.m_name && m_chain == o.m_chain;
}

// Fills *parent and *target on Reached only; every other result leaves them as they were.
ShredPath::WalkResult ShredPath::walk(Fd *parent, struct statx *target) const
{
    switch (m_status) {
    case NotRecorded:
        return Unchecked;
    case Changed:
        return Moved;
    case Missing: {
        // Nothing was there when it was added: still nothing, or something new.
        struct stat st;
        // lstat() sees a dangling link too, so that also counts as something new.
        return ::lstat(QFile::encodeName(path()).constData(), &st) == 0 ? Moved : Gone;
    }
    case Resolved:
        break;
    }
    if (m_name.isEmpty())
        return Moved; // the root itself is never a target

    Fd fd = openRoot();
    Entry e = fd.valid() ? statFd(fd.get()) : Entry{};
    if (!e.ok || NodeId::of(e.st) != m_chain.value(0))
        return Moved;
    const QList<QByteArray> names = components(m_folder);
    // The chain has the root and the target besides the folders: "/data/x/f" has two folder names
    // and four identities. This also keeps m_chain[i + 1] in range below.
    if (names.size() + 2 != m_chain.size())
        return Moved;
    for (int i = 0; i < names.size(); ++i) {
        if (!plainName(names[i]))
            return Moved;
        Fd next = openFolderAt(fd.get(), names[i].constData());
        if (!next.valid())
            return errno == ENOENT ? Gone : Moved;
        e = statFd(next.get());
        if (!e.ok || NodeId::of(e.st) != m_chain[i + 1])
            return Moved;
        fd = std::move(next);
    }
    // The parent's own mount id is what shows whether the target lies on another mount. This is
    // tested before the identity, so a target that was already a mount point when recorded is
    // refused as well.
    const Entry folder = statFd(fd.get());
    e = statAt(fd.get(), m_name.constData());
    if (!e.ok)
        return e.error == ENOENT ? Gone : Moved;
    if (!folder.ok)
        return Moved;
    // A mount on the target itself (a file or folder bind mount): what lies
    // there belongs to another place.
    if (e.st.stx_mnt_id != folder.st.stx_mnt_id)
        return MountPoint;
    if (NodeId::of(e.st) != m_chain.last())
        return Moved;
    *parent = std::move(fd);
    *target = e.st;
    // The caller can now work by name relative to the open parent, without going through the path
    // again.
    return Reached;
}

} // namespace shredfs
