// A loop disk whose nodes cache bytes the disk no longer holds. Linux keeps
// one page cache per block-device node, alive while anyone holds the node
// open, and nothing that changes the medium behind a node (a write through
// another node of the disk, or here a change of the medium itself) updates
// or drops what that node cached. The disk is a FailingDisk without bad
// ranges: its medium is an image file that the FUSE server reads anew for
// each read that reaches it, so the case changes the disk behind every
// cache, and the server logs what reached the medium.
//
// Made so, from an empty folder: the image gets one MBR partition (FAT32
// type, from 1 MiB to the end), then the `before` script's state; a copy of
// it then takes the `after` script's. The disk is served holding the
// `before` state, the chosen nodes (the whole disk's, the partition's) are
// held open and read whole, which fills their caches, and then the medium
// takes the `after` state in place. The scripts run on files, before any
// device exists, with $1 = the partition as a file of its own (written into
// the image after the script when the script changed it), $2 = a folder for
// files, $3 = the whole image.
//
// How the stale pages are held:
// - Pinned: mapped and locked into memory. No drop (another program's
//   listing, a probe of the product's own, the kernel short of memory)
//   takes a mapped page out of the cache, so every read through the cache
//   gives the old bytes for as long as the fixture lives: a read that gives
//   the medium's bytes did not come through the cache. For reads that must
//   pass the cache.
// - Droppable: only held open, so that a drop lets them go, as a probe that
//   reads through the cache must drop them first. Another program's drop
//   lets them go as well: WhileStale() finds right before its call whether
//   the cache still holds the disk as it was, and makes it stale again when
//   it does not.
//
// Needs root, /dev/fuse and sfdisk; the test program names the FUSE helper
// through FM_FAILING_FUSE. Taken down with the object.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "FailingDisk.h"
#include "FmTestSupport.h"

namespace fmtest {

class StaleDiskCache {
public:
    // The nodes whose caches are made stale.
    enum Nodes { kDisk = 1, kPartition = 2 };
    enum class Hold { Pinned, Droppable };
    static constexpr qint64 kPartitionStart = 1024 * 1024;

    StaleDiskCache(int mib, const QString &before, const QString &after, int nodes = kDisk, Hold hold = Hold::Pinned)
        : m_dir(RunFolderTemplate(QStringLiteral("stale"))), m_hold(hold)
    {
        m_held[0].which = kDisk;
        m_held[1].which = kPartition;
        m_ok = make(mib, before, after, nodes);
    }
    ~StaleDiskCache() { release(); } // before the disk and its folder go
    StaleDiskCache(const StaleDiskCache &) = delete;
    StaleDiskCache &operator=(const StaleDiskCache &) = delete;

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }
    QString node() const { return m_disk ? m_disk->node() : QString(); }
    QString partition() const { return m_disk ? node() + QStringLiteral("p1") : QString(); }
    // The medium: the file the disk is served from.
    QString image() const { return m_image; }
    // The folder the scripts got as $2.
    QString files() const { return m_files; }
    qint64 bytes() const { return m_bytes; }
    // Bytes of the medium: the disk as it is.
    QByteArray medium(qint64 offset, qint64 length) const { return fileBytes(m_image, offset, length); }

    // Whether the node's cache holds, now, the bytes the disk held before,
    // where they differ from what the medium holds. A case checks the one
    // it relies on: a fixture whose cache is not stale shows nothing.
    bool diskStale() const { return stale(kDisk); }
    bool partitionStale() const { return stale(kPartition); }

    // Makes `call` right after finding the node's cache stale; where a drop
    // (another program's, or an earlier call's of the case) let it go, the
    // cache is made stale again first. False, without the call, when it
    // could not be.
    template <typename Call>
    bool WhileStale(int which, Call call)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (stale(which)) {
                call();
                return true;
            }
            if (m_hold != Hold::Droppable || !makeStaleAgain())
                return false;
        }
        return false;
    }

    // The reads that reached the medium since the fixture was made or the
    // last ClearReads (a read served from a cache never does).
    QList<FailingDisk::Read> reads() const { return m_disk ? m_disk->reads() : QList<FailingDisk::Read>(); }
    void ClearReads()
    {
        if (m_disk)
            m_disk->ClearReads();
    }
    // Whether those reads cover the sectors of [offset, offset + length) on
    // the disk. Other programs' reads may be among them: a case asks whether
    // its bytes came from the medium, never whether nothing else did.
    bool ReadsCover(qint64 offset, qint64 length) const
    {
        const quint64 from = quint64(offset) / 512 * 512;
        const quint64 to = std::min(quint64(m_bytes), (quint64(offset + length) + 511) / 512 * 512);
        QList<FailingDisk::Read> got = reads();
        std::sort(got.begin(), got.end(), [](const auto &a, const auto &b) { return a.offset < b.offset; });
        quint64 covered = from;
        for (const FailingDisk::Read &r : got)
            if (r.error == 0 && r.offset <= covered)
                covered = std::max(covered, r.offset + r.length);
        return covered >= to;
    }

private:
    // A node of the disk held open, and its cache's pages locked when pinned.
    struct Held {
        int which = 0;
        int fd = -1;
        qint64 start = 0;  // on the disk
        qint64 length = 0;
        void *pinned = nullptr;
    };

    bool make(int mib, const QString &before, const QString &after, int nodes)
    {
        m_image = m_dir.filePath(QStringLiteral("disk.img"));
        m_files = m_dir.filePath(QStringLiteral("files"));
        m_before = m_dir.filePath(QStringLiteral("before.img"));
        m_after = m_dir.filePath(QStringLiteral("after.img"));
        if (!m_dir.isValid() || !QDir().mkpath(m_files))
            return fail(QStringLiteral("no folder for the disk"));
        QByteArray out;
        if (Shell(QString("set -e; truncate -s %1M '%2'; printf 'label: dos\\nstart=2048, type=c\\n' | sfdisk -q '%2'")
                      .arg(mib)
                      .arg(m_image),
                  &out) != 0)
            return fail("sfdisk: " + QString::fromUtf8(out));
        if (!runScript(before, "before") || !QFile::copy(m_image, m_before) || !runScript(after, "after") ||
            !QFile::copy(m_image, m_after) || !writeMedium(m_before))
            return fail(m_why.isEmpty() ? QStringLiteral("the disk's two states could not be kept") : m_why);
        m_bytes = QFile(m_image).size();

        FailingDisk::Options options;
        options.partitions = true;
        m_disk = std::make_unique<FailingDisk>(m_image, options);
        if (!m_disk->ok())
            return fail(QStringLiteral("failing disk: ") + m_disk->error());
        if (!WaitFor([&] { return QFile::exists(partition()); }, 20000))
            return fail(QStringLiteral("no partition node ") + partition());
        for (Held &h : m_held) {
            if (!(nodes & h.which))
                continue;
            h.start = h.which == kPartition ? kPartitionStart : 0;
            h.length = m_bytes - h.start;
            h.fd = ::open(QFile::encodeName(h.which == kPartition ? partition() : node()).constData(),
                          O_RDONLY | O_CLOEXEC);
            if (h.fd < 0 || !fill(&h))
                return fail(QStringLiteral("the disk's nodes could not be read into their caches"));
        }
        if (!writeMedium(m_after))
            return fail(QStringLiteral("the medium could not take its new state"));
        m_disk->ClearReads();
        return true;
    }

    // Fills the node's cache with what the medium holds now; pinned, its
    // pages are mapped and locked (which reads them in).
    bool fill(Held *h)
    {
        if (m_hold == Hold::Droppable) {
            ::posix_fadvise(h->fd, 0, 0, POSIX_FADV_DONTNEED);
            return readAll(h->fd, 0, h->length).size() == h->length;
        }
        void *pages = ::mmap(nullptr, size_t(h->length), PROT_READ, MAP_SHARED | MAP_POPULATE, h->fd, 0);
        if (pages == MAP_FAILED)
            return false;
        h->pinned = pages;
        return ::mlock(pages, size_t(h->length)) == 0;
    }

    bool stale(int which) const
    {
        for (const Held &h : m_held) {
            if (h.which != which || h.fd < 0)
                continue;
            const QByteArray old = fileBytes(m_before, h.start, h.length);
            return readAll(h.fd, 0, h.length) == old && old != medium(h.start, h.length);
        }
        return false;
    }

    // The disk as it was, read into the held caches, then the medium as it
    // is again: the caches hold what the medium no longer does.
    bool makeStaleAgain()
    {
        if (!writeMedium(m_before))
            return false;
        for (Held &h : m_held)
            if (h.fd >= 0 && !fill(&h))
                return false;
        if (!writeMedium(m_after))
            return false;
        m_disk->ClearReads();
        return true;
    }

    // The medium takes the bytes of `state` in place (the server keeps the
    // file open; its size stays).
    bool writeMedium(const QString &state) const
    {
        QFile from(state), to(m_image);
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::ReadWrite))
            return false;
        const QByteArray bytes = from.readAll();
        return to.size() == bytes.size() && to.write(bytes) == bytes.size();
    }

    // Runs a script with the partition as a file of its own ($1), written
    // into the image afterwards when the script changed it.
    bool runScript(const QString &script, const char *what)
    {
        const QString part = m_dir.filePath(QStringLiteral("partition.img"));
        const qint64 size = QFile(m_image).size();
        const QByteArray was = fileBytes(m_image, kPartitionStart, size - kPartitionStart);
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(was) != was.size())
            return fail(QStringLiteral("cannot write %1").arg(part));
        file.close();
        QByteArray out;
        if (Run(QStringLiteral("sh"), {"-c", "set -e; export MTOOLS_SKIP_CHECK=1; " + script, "sh", part, m_files,
                                       m_image},
                &out) != 0)
            return fail(QStringLiteral("%1 script: %2").arg(QLatin1String(what), QString::fromUtf8(out)));
        const QByteArray now = fileBytes(part, 0, size - kPartitionStart);
        if (now != was) {
            QFile image(m_image);
            if (now.size() != was.size() || !image.open(QIODevice::ReadWrite) || !image.seek(kPartitionStart) ||
                image.write(now) != now.size())
                return fail(QStringLiteral("%1 script: the partition no longer fits the disk").arg(QLatin1String(what)));
        }
        QFile::remove(part);
        return true;
    }

    void release()
    {
        for (Held &h : m_held) {
            if (h.pinned)
                ::munmap(h.pinned, size_t(h.length));
            h.pinned = nullptr;
            if (h.fd >= 0)
                ::close(h.fd);
            h.fd = -1;
        }
    }

    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }

    static QByteArray fileBytes(const QString &path, qint64 offset, qint64 length)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
            return {};
        return f.read(length);
    }
    static QByteArray readAll(int fd, qint64 offset, qint64 length)
    {
        QByteArray bytes(int(length), '\0');
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd, bytes.data() + done, size_t(length - done), off_t(offset + done));
            if (n <= 0)
                break;
            done += n;
        }
        bytes.resize(int(done));
        return bytes;
    }

    QTemporaryDir m_dir;
    Hold m_hold;
    std::unique_ptr<FailingDisk> m_disk;
    Held m_held[2];
    QString m_image;
    QString m_files;
    QString m_before;
    QString m_after;
    QString m_why;
    qint64 m_bytes = 0;
    bool m_ok = false;
};

} // namespace fmtest
