// A disk whose reads never come back, for tests: a loop device on the one
// file of fm_stuck_fuse (a FUSE file system that never answers a read),
// until Answer() makes it answer every read with its bytes (a disk that was
// only slow). Made on an image, it holds the image's bytes and only its
// reads of the bytes from stallFrom to stallTo never come back (a disk that
// stops answering in the middle of a scan); with partitionScan its
// partitions get nodes. HoldOpens() makes every open of it wait as well.
// StallBetween() moves the stretch that does not answer (also after
// Answer()), and ReadAhead() leaves another program's read of a stretch in
// flight, so that the disk's last close waits until the disk answers.
// Taken down as FuseLoopDisk says, the holder HoldOpens() left waiting once
// the server is gone. Needs root and /dev/fuse; the test program names the
// helper through FM_STUCK_FUSE.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "FmTestSupport.h"
#include "FuseLoopDisk.h"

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

class StuckDisk : public FuseLoopDisk {
public:
    StuckDisk(const QString &folder, quint64 bytes, bool partitionScan = false, const QString &image = QString(),
              quint64 stallFrom = 0, quint64 stallTo = 0)
        : FuseLoopDisk(folder), m_folder(folder)
    {
        QStringList arguments{QString::number(bytes)};
        if (!image.isEmpty())
            arguments << image << QString::number(stallFrom) << QString::number(stallTo);
        Start(QStringLiteral(FM_STUCK_FUSE), arguments, 0, partitionScan);
    }
    ~StuckDisk()
    {
        // Its read fails with the server: the holder ends.
        Server().kill();
        Server().waitForFinished(20000);
        if (m_holder)
            m_holder->waitForFinished(20000);
        m_holder.reset();
        Stop();
        QFile::remove(m_folder + ".stall");
    }

    // The server's process, for a watchdog on another thread that answers
    // with SIGUSR1 as Answer() does.
    pid_t ServerPid() { return pid_t(Server().processId()); }
    // The reads waiting and all later ones are answered from now on.
    bool Answer() { return Server().state() == QProcess::Running && ::kill(pid_t(Server().processId()), SIGUSR1) == 0; }
    // From now on only the reads of the bytes from `from` to `to` wait (none
    // when they are equal), those waiting now included: the others are
    // answered. False when it could not be said.
    bool StallBetween(quint64 from, quint64 to)
    {
        QFile stall(m_folder + ".stall");
        if (Server().state() != QProcess::Running || !stall.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            stall.write(QByteArray::number(from) + ' ' + QByteArray::number(to) + '\n') <= 0)
            return false;
        stall.close();
        // Said twice: a signal that comes just before the server waits for
        // its next request is seen only with that request.
        for (int i = 0; i < 2; ++i) {
            if (::kill(pid_t(Server().processId()), SIGUSR2) != 0)
                return false;
            QThread::msleep(100);
        }
        return true;
    }
    // The descriptor the disk was attached through is let go, so that
    // another opener's close can be the last one (ReadAhead). Call it before
    // a read of the disk waits: the change waits for every read in flight.
    bool KeepWithoutDescriptor()
    {
        if (LetGoOfDescriptor())
            return true;
        SetError("the loop device " + node() + " could not be kept without a descriptor");
        return false;
    }
    // Another program reads the bytes from `offset` on ahead and closes the
    // disk at once: what it asked for stays in flight while the disk does
    // not answer there, and the last close of the disk waits for it. Call
    // it after KeepWithoutDescriptor(), while something else holds the disk
    // open (its own close would be the last one otherwise).
    bool ReadAhead(quint64 offset, quint64 length)
    {
        if (!KeepWithoutDescriptor())
            return false;
        QProcess reader;
        reader.setProcessChannelMode(QProcess::MergedChannels);
        reader.start(QStringLiteral(FM_STUCK_FUSE),
                     {"--read-ahead", node(), QString::number(offset), QString::number(length)});
        if (reader.waitForFinished(20000) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0)
            return true;
        SetError("the read-ahead of " + node() + " failed: " + QString::fromUtf8(reader.readAll()));
        reader.kill();
        reader.waitForFinished(20000);
        return false;
    }
    // The disk's file forgets the bytes it keeps cached, so that the next
    // reads of them reach the server again (and wait where it stalls): after
    // something read the whole disk (a deep scan). False when it could not.
    bool ForgetCachedBytes()
    {
        const QByteArray file = QFile::encodeName(m_folder + "/disk.img");
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        const bool forgotten = fd >= 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!forgotten)
            SetError("the cached bytes of " + m_folder + "/disk.img were not let go");
        return forgotten;
    }
    // The disk is pulled out: it answers first, so that whatever waits on it
    // lets go, then its loop device is detached. False when it stayed.
    bool Detach()
    {
        Answer();
        return DetachLoop();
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
        // The descriptor the disk was attached through would be an opener.
        if (!KeepWithoutDescriptor())
            return false;
        m_holder = std::make_unique<QProcess>();
        QProcess *holder = m_holder.get();
        holder->setProcessChannelMode(QProcess::MergedChannels);
        holder->start(QStringLiteral(FM_STUCK_FUSE), {"--hold", node()});
        const qint64 pid = holder->waitForStarted(10000) ? holder->processId() : 0;
        if (pid && WaitFor([&] { return AsleepInTheKernel(QStringLiteral("/proc/%1/stat").arg(pid)); }, 20000))
            return true;
        SetError("the holder of " + node() + " did not wait: " + QString::fromUtf8(holder->readAll()));
        return false;
    }

private:
    QString m_folder;
    std::unique_ptr<QProcess> m_holder;
};

// fm_stuck_fuse serving a folder of its own (mounted there, root and FUSE):
// with {point, size} a file system of one "disk.img" whose reads never come
// back; with {"--stuck-folder", point} a folder every open of which waits.
// ready() once it is mounted; ended and unmounted when it goes, or by
// Stop(), after which whatever waited on it gets an error.
class StuckFuseServer {
public:
    StuckFuseServer(const QString &point, const QStringList &arguments) : m_point(point)
    {
        QDir().mkpath(point);
        m_process.start(QStringLiteral(FM_STUCK_FUSE), arguments);
    }
    ~StuckFuseServer() { Stop(); }
    StuckFuseServer(const StuckFuseServer &) = delete;
    StuckFuseServer &operator=(const StuckFuseServer &) = delete;
    // True once it said it is mounted; else its error output is in *why.
    bool ready(QString *why = nullptr)
    {
        if (ReadyLine(&m_process) == "ready")
            return true;
        if (why)
            *why = QString::fromUtf8(m_process.readAllStandardError());
        return false;
    }
    void Stop()
    {
        m_process.kill();
        m_process.waitForFinished(20000);
        Unmount(m_point);
    }

private:
    QString m_point;
    QProcess m_process;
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
