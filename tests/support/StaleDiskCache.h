// A loop disk whose nodes cache bytes the disk no longer holds. Linux keeps
// one page cache per block-device node, alive while anyone holds the node
// open, and a write through one node (the partition's, as mkfs or a mounted
// volume writes, or the whole disk's) neither updates nor drops what another
// node cached. So: the disk gets one MBR partition (FAT32 type, from 1 MiB to
// the end) and the `before` script's state; the whole disk's node and the
// partition's are held open and read once, which fills both caches; then the
// `after` script writes the disk anew and everything is synced. Scripts run
// with $1 = the partition's node, $2 = a folder for files, $3 = the whole
// disk's node, $4 = the backing file.
//
// diskStale() / partitionStale(): reading that node through its cache now
// gives other bytes than the backing file (the medium) holds. A case checks
// the one it relies on: a fixture whose cache is not stale shows nothing.
// Needs root and losetup, sfdisk; fresh for each use (the cache is the
// fixture), taken down with the object.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "FmTestSupport.h"

namespace fmtest {

class StaleDiskCache {
public:
    StaleDiskCache(int mib, const QString &before, const QString &after)
    {
        // A listing of another program that probes the new disk meanwhile
        // drops its caches: with nothing stale left, the fixture is made
        // again, from an empty folder (the scripts may make files that must
        // not exist yet). A Veskar that lists the machine each time a loop
        // device comes or goes (one every second or two on a busy machine)
        // can do that to several fixtures in a row.
        for (int attempt = 0; attempt < 10; ++attempt) {
            release();
            if (!make(mib, before, after) || m_diskStale || m_partitionStale)
                return;
        }
    }
    ~StaleDiskCache()
    {
        for (int fd : {m_heldDisk, m_heldPartition})
            if (fd >= 0)
                ::close(fd);
    }
    StaleDiskCache(const StaleDiskCache &) = delete;
    StaleDiskCache &operator=(const StaleDiskCache &) = delete;

    static constexpr qint64 kPartitionStart = 1024 * 1024;

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }
    bool diskStale() const { return m_diskStale; }
    bool partitionStale() const { return m_partitionStale; }
    QString node() const { return m_loop ? m_loop->node() : QString(); }
    QString partition() const { return node() + QStringLiteral("p1"); }
    QString image() const { return m_image; }
    // The folder the scripts got as $2.
    QString files() const { return m_files; }
    qint64 bytes() const { return m_bytes; }
    // Bytes of the backing file: the disk as it is.
    QByteArray medium(qint64 offset, qint64 length) const
    {
        const int fd = ::open(QFile::encodeName(m_image).constData(), O_RDONLY | O_CLOEXEC);
        const QByteArray bytes = fd >= 0 ? readAll(fd, offset, length) : QByteArray();
        if (fd >= 0)
            ::close(fd);
        return bytes;
    }

private:
    bool make(int mib, const QString &before, const QString &after)
    {
        m_dir = std::make_unique<QTemporaryDir>(RunFolderTemplate(QStringLiteral("stale")));
        m_image = m_dir->filePath(QStringLiteral("disk.img"));
        m_files = m_dir->filePath(QStringLiteral("files"));
        if (!m_dir->isValid() || !QDir().mkpath(m_files)) {
            m_why = QStringLiteral("no folder for the disk");
            return false;
        }
        QByteArray out;
        if (Shell(QString("set -e; truncate -s %1M '%2'; printf 'label: dos\\nstart=2048, type=c\\n' | sfdisk -q '%2'")
                      .arg(mib)
                      .arg(m_image),
                  &out) != 0) {
            m_why = "sfdisk: " + QString::fromUtf8(out);
            return false;
        }
        m_loop = std::make_unique<LoopDevice>(m_image, true);
        if (!m_loop->ok() || !QFile::exists(partition())) {
            m_why = QStringLiteral("losetup -P made no partition node");
            return false;
        }
        if (!runScript(before, "before"))
            return false;
        m_bytes = QFile(m_image).size();
        m_partitionBytes = m_bytes - kPartitionStart;
        m_heldDisk = ::open(QFile::encodeName(node()).constData(), O_RDONLY | O_CLOEXEC);
        m_heldPartition = ::open(QFile::encodeName(partition()).constData(), O_RDONLY | O_CLOEXEC);
        if (m_heldDisk < 0 || m_heldPartition < 0 || readAll(m_heldDisk, 0, m_bytes).size() != m_bytes ||
            readAll(m_heldPartition, 0, m_partitionBytes).size() != m_partitionBytes) {
            m_why = QStringLiteral("the loop disk could not be read through its cache");
            return false;
        }
        if (!runScript(after, "after"))
            return false;
        Run(QStringLiteral("sync"), {});
        m_diskStale = readAll(m_heldDisk, 0, m_bytes) != medium(0, m_bytes);
        m_partitionStale = readAll(m_heldPartition, 0, m_partitionBytes) != medium(kPartitionStart, m_partitionBytes);
        m_ok = true;
        return true;
    }
    void release()
    {
        for (int *fd : {&m_heldDisk, &m_heldPartition}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        m_loop.reset();
        m_dir.reset();
        m_ok = m_diskStale = m_partitionStale = false;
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
    bool runScript(const QString &script, const char *what)
    {
        QByteArray out;
        if (Run(QStringLiteral("sh"), {"-c", "set -e; export MTOOLS_SKIP_CHECK=1; " + script, "sh", partition(),
                                       m_files, node(), m_image},
                &out) == 0)
            return true;
        m_why = QStringLiteral("%1 script: %2").arg(QLatin1String(what), QString::fromUtf8(out));
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_image;
    QString m_files;
    QString m_why;
    std::unique_ptr<LoopDevice> m_loop;
    int m_heldDisk = -1;
    int m_heldPartition = -1;
    qint64 m_bytes = 0;
    qint64 m_partitionBytes = 0;
    bool m_diskStale = false;
    bool m_partitionStale = false;
    bool m_ok = false;
};

} // namespace fmtest
