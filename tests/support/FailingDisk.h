// A disk with unreadable sectors, for tests: a read-only loop device on the
// one file of fm_failing_fuse, which serves a backing file and answers EIO,
// the kernel's medium error, for every read that touches a chosen byte
// range (optionally after a delay, a drive's own time to give up), and logs
// every read that reaches it; reads that touch a chosen slow range are
// answered right, but late, and in a slow mode every read is answered late.
// The backing file is the medium: what a good
// read must give. Made from a file the test made (a file system image) or
// from a size (every 512-byte sector then holds its own number and a
// pattern, so a byte read at the wrong place shows).
//
//   fmtest::FailingDisk disk(1 << 20, {{{4096, 512}}});   // one bad sector
//   ... read disk.node() ...
//   disk.medium(0, 4096);          // what the medium holds there
//   disk.reads();                  // what reached it since the last ClearReads
//
// Taken down as FuseLoopDisk says. Needs root and /dev/fuse; the test
// program names the helper through FM_FAILING_FUSE.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

#include "FmTestSupport.h"
#include "FuseLoopDisk.h"

namespace fmtest {

class FailingDisk : public FuseLoopDisk {
public:
    struct Range {
        quint64 offset = 0;
        quint64 length = 0;
        quint64 end() const { return offset + length; }
    };
    struct Options {
        QList<Range> bad;        // byte ranges whose reads fail with EIO
        int errorDelayMs = 0;    // each failing read is answered after this
        QList<Range> slow;       // byte ranges whose reads are answered, but late
        int slowDelayMs = 0;     // how late: each read that touches a slow range
        int readDelayMs = 0;     // from the end of construction, every read is answered after this (a slow drive)
        unsigned sectorSize = 0; // the loop device's logical sector size (0: 512)
        bool partitions = false; // a node per partition of the medium's table
    };
    // One read that reached the medium: where, how long, its errno (0: read).
    struct Read {
        quint64 offset = 0;
        quint32 length = 0;
        int error = 0;
    };

    // Serves a copy-free view of `backing`, which the test keeps unchanged
    // while the disk lives, or changes in place on purpose (its size stays):
    // each read reaches the file as it is then, as a disk that changed
    // behind every cache of its nodes.
    FailingDisk(const QString &backing, const Options &options) : FailingDisk(options, backing, 0) {}
    // Serves a patterned medium of `bytes` bytes (a multiple of 512) made here.
    FailingDisk(quint64 bytes, const Options &options) : FailingDisk(options, QString(), bytes) {}

    QString backing() const { return m_backing; }
    QList<Range> bad() const { return m_bad; }
    // The bytes the medium holds (the backing file's).
    QByteArray medium(quint64 offset, quint64 length) const
    {
        QFile f(m_backing);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(offset)))
            return {};
        return f.read(qint64(length));
    }
    // The medium as a read that salvages what it can must give it: zeros in
    // every logical sector that touches a bad range.
    QByteArray salvaged(quint64 offset, quint64 length) const
    {
        QByteArray bytes = medium(offset, length);
        forBadSectors(offset, quint64(bytes.size()), [&](quint64 from, quint64 to) {
            std::fill(bytes.begin() + int(from - offset), bytes.begin() + int(to - offset), '\0');
        });
        return bytes;
    }
    // The bytes of [offset, offset + length) in logical sectors that touch a bad range.
    quint64 unreadableBytes(quint64 offset, quint64 length) const
    {
        QByteArray marked(int(length), '\1');
        forBadSectors(offset, length, [&](quint64 from, quint64 to) {
            std::fill(marked.begin() + int(from - offset), marked.begin() + int(to - offset), '\0');
        });
        return quint64(marked.count('\0'));
    }
    unsigned sectorSize() const { return m_sectorSize; }

    // The reads that reached the medium since the disk was made or the last
    // ClearReads, in the order they came.
    QList<Read> reads() const
    {
        QList<Read> out;
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3)
                continue;
            out.append({fields[0].toULongLong(), fields[1].toUInt(), fields[2].toInt()});
        }
        return out;
    }
    int failedReads() const
    {
        int n = 0;
        for (const Read &r : reads())
            n += r.error != 0 ? 1 : 0;
        return n;
    }
    void ClearReads() { QFile(m_log).resize(0); }
    // Every read from now on is answered `ms` after it came (0: at once).
    bool SetReadDelay(int ms)
    {
        QFile f(m_slowFile);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray::number(ms)) > 0;
    }

    ~FailingDisk() { Stop(); } // before the folder the mount lies in goes

private:
    // Calls mark(from, to) for the part of each bad range's logical sectors within [offset, offset + length).
    template <typename Mark>
    void forBadSectors(quint64 offset, quint64 length, Mark mark) const
    {
        const quint64 sector = m_sectorSize;
        for (const Range &r : m_bad) {
            const quint64 from = std::max(offset, r.offset / sector * sector);
            const quint64 to = std::min(offset + length, (r.end() + sector - 1) / sector * sector);
            if (from < to)
                mark(from, to);
        }
    }

    FailingDisk(const Options &options, const QString &backing, quint64 bytes)
        : FuseLoopDisk(QString()), m_dir(RunFolderTemplate(QStringLiteral("faildisk"))), m_bad(options.bad),
          m_sectorSize(options.sectorSize ? options.sectorSize : 512)
    {
        SetMountPoint(m_dir.filePath(QStringLiteral("mnt")));
        m_log = m_dir.filePath(QStringLiteral("reads.log"));
        m_backing = backing.isEmpty() ? m_dir.filePath(QStringLiteral("medium.img")) : backing;
        if (backing.isEmpty() && !MakePatterned(m_backing, bytes)) {
            SetError(QStringLiteral("cannot make %1").arg(m_backing));
            return;
        }
        m_slowFile = m_dir.filePath(QStringLiteral("slow.ms"));
        QStringList args{m_backing, m_log, QStringLiteral("%1:%2").arg(options.errorDelayMs).arg(m_slowFile)};
        for (const Range &r : options.bad)
            args << QStringLiteral("%1+%2").arg(r.offset).arg(r.length);
        for (const Range &r : options.slow)
            args << QStringLiteral("slow:%1:%2+%3").arg(options.slowDelayMs).arg(r.offset).arg(r.length);
        if (!Start(QStringLiteral(FM_FAILING_FUSE), args, options.sectorSize, options.partitions))
            return;
        // What udev's probe of the new disk read is not the test's.
        Run(QStringLiteral("udevadm"), {QStringLiteral("settle")}, nullptr, 10000);
        ClearReads();
        SetReadDelay(options.readDelayMs);
    }

    // Each 512-byte sector: its number (64-bit little-endian), then bytes
    // that follow from the number and their place.
    static bool MakePatterned(const QString &path, quint64 bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        constexpr int kPiece = 1 << 20;
        QByteArray piece(kPiece, '\0');
        for (quint64 at = 0; at < bytes; at += kPiece) {
            const int n = int(std::min<quint64>(kPiece, bytes - at));
            for (int s = 0; s < n; s += 512) {
                const quint64 sector = (at + quint64(s)) / 512;
                char *p = piece.data() + s;
                qToLittleEndian<quint64>(sector, p);
                for (int i = 8; i < 512; ++i)
                    p[i] = char(sector * 131 + quint64(i) * 7 + 1);
            }
            if (f.write(piece.constData(), n) != n)
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QList<Range> m_bad;
    unsigned m_sectorSize;
    QString m_backing;
    QString m_log;
    QString m_slowFile;
};

} // namespace fmtest
