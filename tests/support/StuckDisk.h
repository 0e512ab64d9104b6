// A disk whose reads never come back, for tests: a loop device on the one
// file of fm_stuck_fuse (a FUSE file system that never answers a read),
// until Answer() makes it answer every read with zeros (a disk that was
// only slow). Made on an image, it holds the image's bytes and only its
// reads of the bytes from stallFrom to stallTo never come back (a disk that
// stops answering in the middle of a scan); with partitionScan its
// partitions get nodes. HoldOpens() makes every open of it wait as well.
// Taken down in this order on destruction: the server (every read still
// waiting then fails), the holder HoldOpens() left waiting, the loop
// device, the mount. Needs root and /dev/fuse; the test program names the
// helper through FM_STUCK_FUSE.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

#include <csignal>
#include <memory>

#include "FmTestSupport.h"

namespace fmtest {

// Whether the task of a /proc stat file sleeps in the kernel where no signal
// reaches it ("D"), as a task that reads a stuck disk does.
inline bool AsleepInTheKernel(const QString &statFile)
{
    QFile stat(statFile);
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (name) S ...": the state follows the name's closing bracket.
    const int close = text.lastIndexOf(')');
    return close > 0 && close + 2 < text.size() && text[close + 2] == 'D';
}

class StuckDisk {
public:
    StuckDisk(const QString &folder, quint64 bytes, bool partitionScan = false, const QString &image = QString(),
              quint64 stallFrom = 0, quint64 stallTo = 0)
        : m_point(folder)
    {
        if (!QFile::exists(QStringLiteral("/dev/fuse")) || !QDir().mkpath(folder)) {
            m_error = "no /dev/fuse";
            return;
        }
        QStringList arguments{folder, QString::number(bytes)};
        if (!image.isEmpty())
            arguments << image << QString::number(stallFrom) << QString::number(stallTo);
        m_server.start(QStringLiteral(FM_STUCK_FUSE), arguments);
        if (ReadyLine(&m_server) != "ready") {
            m_error = "fm_stuck_fuse: " + QString::fromUtf8(m_server.readAllStandardError());
            return;
        }
        m_mounted = true;
        QByteArray out;
        QStringList losetup{"--find", "--show", "-r", folder + "/disk.img"};
        if (partitionScan)
            losetup.prepend("-P");
        if (Run("losetup", losetup, &out) != 0) {
            m_error = "losetup: " + QString::fromUtf8(out);
            return;
        }
        m_node = QString::fromUtf8(out).trimmed();
        // A disk that answers its table gets the nodes of its partitions
        // (some kernels make none on "losetup -P"; partx adds them).
        const QString name = QFileInfo(m_node).fileName();
        if (partitionScan && !image.isEmpty() && !QFileInfo::exists(QString("/sys/block/%1/%1p1").arg(name)))
            Run("partx", {"-a", m_node}, nullptr, 10000);
    }
    ~StuckDisk()
    {
        m_server.kill();
        m_server.waitForFinished(20000);
        // Its read failed with the server: it ends.
        if (m_holder)
            m_holder->waitForFinished(20000);
        m_holder.reset();
        if (!m_node.isEmpty()) {
            // The loop device lets go of the file once the last opener (a
            // probe whose read just failed) has closed it.
            Run("losetup", {"-d", m_node});
            const QString backing = "/sys/block/" + QFileInfo(m_node).fileName() + "/loop/backing_file";
            WaitFor([&] { return !QFile::exists(backing); }, 20000);
        }
        if (!m_mounted)
            return;
        // With its server gone the folder no longer answers stat(), so it is
        // looked for in the mount table instead.
        for (int i = 0; i < 50 && Mounted(); ++i) {
            if (Run("umount", {m_point}) != 0)
                QThread::msleep(100);
        }
        if (Mounted())
            Run("umount", {"-l", m_point});
        EXPECT_FALSE(Mounted()) << m_point.toStdString();
    }
    StuckDisk(const StuckDisk &) = delete;
    StuckDisk &operator=(const StuckDisk &) = delete;

    bool ok() const { return !m_node.isEmpty(); }
    // The reads waiting and all later ones are answered from now on.
    bool Answer() { return m_server.state() == QProcess::Running && ::kill(pid_t(m_server.processId()), SIGUSR1) == 0; }
    // The disk is pulled out: it answers first, so that whatever waits on it
    // lets go, then its loop device is detached. False when it stayed.
    bool Detach()
    {
        if (m_node.isEmpty())
            return true;
        Answer();
        Run("losetup", {"-d", m_node});
        const QString backing = "/sys/block/" + QFileInfo(m_node).fileName() + "/loop/backing_file";
        if (!WaitFor([&] { return !QFile::exists(backing); }, 20000))
            return false;
        // Another program may take the number now: it is no longer this disk's.
        m_node.clear();
        return true;
    }
    // Another program held the disk (fm_stuck_fuse --hold): its read-ahead
    // of the disk is still in flight when it closes the disk and opens it
    // again, so it waits in the kernel holding the disk's open lock, and
    // every other open of the disk waits as well. Returns once it waits
    // (false when it did not come to that); it ends when the disk answers
    // or goes. Call it before anything else opened the disk (another
    // opener keeps the pages in flight from being dropped).
    bool HoldOpens()
    {
        m_holder = std::make_unique<QProcess>();
        QProcess *holder = m_holder.get();
        holder->setProcessChannelMode(QProcess::MergedChannels);
        holder->start(QStringLiteral(FM_STUCK_FUSE), {"--hold", m_node});
        const qint64 pid = holder->waitForStarted(10000) ? holder->processId() : 0;
        if (pid && WaitFor([&] { return AsleepInTheKernel(QStringLiteral("/proc/%1/stat").arg(pid)); }, 20000))
            return true;
        m_error = "the holder of " + m_node + " did not wait: " + QString::fromUtf8(holder->readAll());
        return false;
    }
    QString node() const { return m_node; }
    QString error() const { return m_error; }

private:
    bool Mounted() const
    {
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        return table.open(QIODevice::ReadOnly) && table.readAll().contains(" " + QFile::encodeName(m_point) + " ");
    }

    QProcess m_server;
    std::unique_ptr<QProcess> m_holder;
    QString m_point;
    QString m_node;
    QString m_error;
    bool m_mounted = false;
};

// Threads of a process (this one by default) asleep in the kernel where no
// signal reaches them ("D"), as a thread that reads a stuck disk is: such a
// thread keeps its whole process from ending until the disk answers.
inline int ThreadsInUninterruptibleWait(qint64 pid = 0)
{
    const QString tasks = pid > 0 ? QStringLiteral("/proc/%1/task").arg(pid) : QStringLiteral("/proc/self/task");
    int count = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (AsleepInTheKernel(tasks + "/" + task + "/stat"))
            ++count;
    return count;
}

} // namespace fmtest
