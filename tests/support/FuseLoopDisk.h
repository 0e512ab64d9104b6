// A disk that misbehaves in a chosen way, for tests: a loop device on the
// one file "disk.img" of a FUSE file system served by a program of
// tests/support (started here, its first argument the mount point). The
// loop device is read-only and detaches itself at its last close
// (AttachReadOnlyLoop), so a killed test program leaves it behind no longer
// than its other users; the mount lies in the folder given, which the
// leftover check of ended runs unmounts when the test program was killed.
// Taken down in this order on destruction: the server (every read still
// waiting then fails), the loop device, the mount. Needs root and /dev/fuse.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <unistd.h>
#include <linux/loop.h>
#include <sys/ioctl.h>

#include "FmTestSupport.h"

namespace fmtest {

class FuseLoopDisk {
public:
    FuseLoopDisk(const FuseLoopDisk &) = delete;
    FuseLoopDisk &operator=(const FuseLoopDisk &) = delete;

    bool ok() const { return !m_node.isEmpty(); }
    // The loop device ("/dev/loopN").
    QString node() const { return m_node; }
    QString error() const { return m_error; }

protected:
    explicit FuseLoopDisk(const QString &folder) : m_point(folder) {}
    ~FuseLoopDisk() { Stop(); }

    // Takes the disk down (see above); a subclass whose members the mount
    // lies in calls it first.
    void Stop()
    {
        if (m_stopped)
            return;
        m_stopped = true;
        m_server.kill();
        m_server.waitForFinished(20000);
        DetachLoop();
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

    // Mounts the file system of `program` (run with the mount point and
    // `args`) and attaches its disk with logical sectors of `sectorSize`
    // bytes (0: 512), with a node per partition when `partitions`; false
    // with error() set when either fails.
    bool Start(const QString &program, const QStringList &args, unsigned sectorSize = 0, bool partitions = false)
    {
        if (!QFile::exists(QStringLiteral("/dev/fuse")) || !QDir().mkpath(m_point)) {
            m_error = "no /dev/fuse";
            return false;
        }
        m_server.start(program, QStringList{m_point} + args);
        if (ReadyLine(&m_server) != "ready") {
            m_error = QFileInfo(program).fileName() + ": " + QString::fromUtf8(m_server.readAllStandardError());
            return false;
        }
        m_mounted = true;
        m_loop = AttachReadOnlyLoop(m_point + "/disk.img", sectorSize, &m_node, &m_error, partitions);
        return m_loop >= 0;
    }
    // Detaches the loop device, now or once the last other opener (a probe
    // whose read just failed) has closed it; through the descriptor held,
    // never by name, which may be another program's device by then. From
    // then on node() is empty: another program may take the number. False
    // when the device was still attached after a wait far above need.
    bool DetachLoop()
    {
        if (m_loop >= 0) {
            ::ioctl(m_loop, LOOP_CLR_FD, 0);
            ::close(m_loop);
            m_loop = -1;
        } else if (m_byName && !m_node.isEmpty()) {
            m_byName = false;
            Run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_node});
        } else {
            return true;
        }
        const QString backing = "/sys/block/" + QFileInfo(m_node).fileName() + "/loop/backing_file";
        const bool gone = WaitFor([&] { return !QFile::exists(backing); }, 20000);
        m_node.clear();
        return gone;
    }
    // Lets go of the descriptor held, for a case in which no other opener
    // may hold the disk (the last close of a disk is what some cases are
    // about): the device then stays attached, and is this disk's, until
    // DetachLoop() detaches it by name. False when it could not be done.
    bool LetGoOfDescriptor()
    {
        if (m_loop < 0)
            return m_byName;
        loop_info64 info {};
        if (::ioctl(m_loop, LOOP_GET_STATUS64, &info) != 0)
            return false;
        info.lo_flags &= ~unsigned(LO_FLAGS_AUTOCLEAR);
        if (::ioctl(m_loop, LOOP_SET_STATUS64, &info) != 0)
            return false;
        ::close(m_loop);
        m_loop = -1;
        m_byName = true;
        return true;
    }
    QProcess &Server() { return m_server; }
    void SetMountPoint(const QString &folder) { m_point = folder; }
    void SetError(const QString &error) { m_error = error; }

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
    int m_loop = -1;
    bool m_mounted = false;
    bool m_stopped = false;
    bool m_byName = false; // attached without a descriptor held (LetGoOfDescriptor)
};

} // namespace fmtest
