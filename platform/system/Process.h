// Starting programs: as another user (the desktop user's helpers of a root
// process) and waiting for short commands whose output the caller reads.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fmplat {

struct UserLogin {
    uint32_t uid = 0;
    uint32_t gid = 0;
    QString name;    // USER and LOGNAME of the started program
    QString home;    // HOME
    QString runtimeDir; // XDG_RUNTIME_DIR when it exists
};

// Starts program detached (nothing is left to reap) as the given user: no
// supplementary groups of this process, that user's HOME, USER, LOGNAME and
// XDG_RUNTIME_DIR, the display variables kept, everything else of a root
// environment dropped. True when the program was started.
bool StartDetachedAsUser(const QString &program, const QStringList &arguments, const UserLogin &user);

// Runs a program found on PATH (or given by path), waits at most timeoutMs
// and returns its exit code; -1 when it could not be started or did not end
// in time (it is killed then). Standard output goes into *output when given.
int RunCommand(const QString &program, const QStringList &arguments, int timeoutMs, QByteArray *output = nullptr);

// The full path of a program on PATH; empty when there is none.
QString FindProgram(const QString &name);

} // namespace fmplat
