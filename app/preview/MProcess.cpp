#include "MProcess.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "system/System.h"

namespace {
// Starts the program detached (a grandchild of this process, so nothing is
// left to reap) under the given user. Only async-signal-safe calls after fork.
bool startDetachedAs(const QString &program, const QStringList &arguments, uid_t uid, gid_t gid)
{
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString &a : arguments)
        storage.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (fork() != 0)
            _exit(0);
        setsid();
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

bool MProcess::start(const QString &program, const QStringList &arguments, bool asDesktopUser, bool show)
{
    Q_UNUSED(show); // helpers are started without a window of their own
    if (!QFileInfo(program).isExecutable()) {
        qDebug().noquote() << "MProcess: not started (missing): " + program;
        return false;
    }
    if (asDesktopUser && geteuid() == 0) {
        uint32_t uid = 0;
        uint32_t gid = 0;
        // A worker that parses outside data never runs as root.
        if (!fmplat::DesktopUser(&uid, &gid)) {
            qDebug().noquote() << "MProcess: no desktop user; not started: " + program;
            return false;
        }
        return startDetachedAs(program, arguments, uid, gid);
    }
    return QProcess::startDetached(program, arguments);
}
