// A disk whose reads never come back, for tests: a loop device on the one
// file of fm_stuck_fuse (a FUSE file system that never answers a read),
// until Answer() makes it answer every read with zeros (a disk that was
// only slow).
// Taken down in this order on destruction: the server (every read still
// waiting then fails), the loop device, the mount. Needs root and
// /dev/fuse; the test program names the helper through FM_STUCK_FUSE.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

#include <csignal>

#include "FmTestSupport.h"

namespace fmtest {

class StuckDisk {
public:
    StuckDisk(const QString &folder, quint64 bytes) : m_point(folder)
    {
        if (!QFile::exists(QStringLiteral("/dev/fuse")) || !QDir().mkpath(folder)) {
            m_error = "no /dev/fuse";
            return;
        }
        m_server.start(QStringLiteral(FM_STUCK_FUSE), {folder, QString::number(bytes)});
        if (ReadyLine(&m_server) != "ready") {
            m_error = "fm_stuck_fuse: " + QString::fromUtf8(m_server.readAllStandardError());
            return;
        }
        m_mounted = true;
        QByteArray out;
        if (Run("losetup", {"--find", "--show", "-r", folder + "/disk.img"}, &out) != 0) {
            m_error = "losetup: " + QString::fromUtf8(out);
            return;
        }
        m_node = QString::fromUtf8(out).trimmed();
    }
    ~StuckDisk()
    {
        m_server.kill();
        m_server.waitForFinished(20000);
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
    QString node() const { return m_node; }
    QString error() const { return m_error; }

private:
    bool Mounted() const
    {
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        return table.open(QIODevice::ReadOnly) && table.readAll().contains(" " + QFile::encodeName(m_point) + " ");
    }

    QProcess m_server;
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
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (name) S ...": the state follows the name's closing bracket.
        const int close = text.lastIndexOf(')');
        if (close > 0 && close + 2 < text.size() && text[close + 2] == 'D')
            ++count;
    }
    return count;
}

} // namespace fmtest
