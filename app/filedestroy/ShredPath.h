// Where a shred target lies, and how the shredder reaches it again.
//
// When a target is added, its folder is resolved to a canonical path and
// every component from "/" down to the target itself is recorded with its
// identity (device, inode, mount, file type). At shred time the shredder
// walks the same components again, one openat(O_NOFOLLOW) per name starting
// at "/", and compares each step with the record: a folder on the way that
// was renamed, replaced, turned into a link or covered by a mount makes the
// walk stop before anything is touched. Crossing into another mount on the
// way is normal (a target on /home or a stick); the record holds the mount
// each step was on, so a mount that appears or goes away is a change too.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <sys/stat.h>

namespace shredfs {

// A file descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&o) noexcept : fd(o.fd) { o.fd = -1; }
    Fd &operator=(Fd &&o) noexcept;
    ~Fd() { reset(); }
    void reset();
    int get() const { return fd; }
    bool valid() const { return fd >= 0; }

private:
    int fd = -1;
};

// Facts of a name in a folder (never following a link, never triggering an
// automount), or of an open descriptor. The mount id is the kernel's unique
// one where it has it, so a mount that went and came back is not the same.
struct Entry {
    bool ok = false;
    int error = 0; // errno when !ok
    struct statx st {};
};
Entry statAt(int dirFd, const char *name);
Entry statFd(int fd);
// Same inode on the same device and the same mount.
bool sameObject(const struct statx &a, const struct statx &b);
// Opens one folder name inside dirFd without following a link.
Fd openFolderAt(int dirFd, const char *name);

// Identity of one path component.
struct NodeId {
    quint32 devMajor = 0;
    quint32 devMinor = 0;
    quint64 ino = 0;
    quint64 mount = 0;
    quint32 type = 0; // the S_IFMT bits
    static NodeId of(const struct statx &st);
    bool operator==(const NodeId &o) const
    {
        return devMajor == o.devMajor && devMinor == o.devMinor && ino == o.ino && mount == o.mount && type == o.type;
    }
    bool operator!=(const NodeId &o) const { return !(*this == o); }
};

class ShredPath {
public:
    enum Status {
        NotRecorded, // never resolved: the shredder refuses such a target
        Missing,     // the path did not exist when it was resolved
        Changed,     // a component changed while it was being resolved
        Resolved,
    };

    // Resolves a path now: the canonical path of its folder, its own name
    // (a link stays a link) and the identity of every component.
    static ShredPath resolve(const QString &path);

    Status status() const { return m_status; }
    bool isResolved() const { return m_status == Resolved; }
    // The canonical path of the target itself ("/" for the root).
    QString path() const;
    QString folder() const { return m_folder; }
    const QByteArray &name() const { return m_name; }
    // "/", each folder, then the target (empty unless resolved).
    const QVector<NodeId> &chain() const { return m_chain; }
    // The target's file type (S_IFMT bits), 0 unless resolved.
    quint32 type() const { return m_chain.isEmpty() ? 0 : m_chain.last().type; }
    // Same place, same status and the same identity at every step.
    bool sameAs(const ShredPath &o) const;

    enum WalkResult {
        Reached,    // parent folder open, target is the recorded one
        Gone,       // a component no longer exists
        Moved,      // a component is no longer the one recorded
        MountPoint, // the target is on another mount than its folder
        Unchecked,  // nothing was recorded to compare with
    };
    // Walks the recorded components again from "/". On Reached, *parent is
    // open on the target's folder and *target holds the target's facts.
    WalkResult walk(Fd *parent, struct statx *target) const;

private:
    Status m_status = NotRecorded;
    QString m_folder; // canonical; for Missing the canonical form of the path's folder as far as it exists
    QByteArray m_name;
    QVector<NodeId> m_chain;
};

} // namespace shredfs
