// A disk whose reads never come back, for tests: a loop device on the one
// file of fm_stuck_fuse (a FUSE file system that never answers a read),
// until Answer() makes it answer every read with zeros (a disk that was
// only slow).
// Taken down as FuseLoopDisk says. Needs root and /dev/fuse; the test
// program names the helper through FM_STUCK_FUSE.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QThread>

#include <csignal>

#include "FmTestSupport.h"
#include "FuseLoopDisk.h"

namespace fmtest {

class StuckDisk : public FuseLoopDisk {
public:
    StuckDisk(const QString &folder, quint64 bytes) : FuseLoopDisk(folder)
    {
        Start(QStringLiteral(FM_STUCK_FUSE), {QString::number(bytes)});
    }

    // The reads waiting and all later ones are answered from now on.
    bool Answer() { return Server().state() == QProcess::Running && ::kill(pid_t(Server().processId()), SIGUSR1) == 0; }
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
