// Watched direct children: a program started by fork and execv (as the
// desktop user when this process is root), a pidfd to wait on, and the
// process-wide list of the children that are still ours. The list is what a
// local server consults before it serves a peer: a pid is ours only while we
// have not reaped it, so it cannot be reused under us.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "system/Process.h"

namespace fmplat {

struct ChildStart {
    int64_t pid = -1;
    int pidfd = -1; // -1 when the kernel has no pidfd_open (the watcher then polls)
};

// Starts program with argv [program, arguments...] as a direct child. With
// user set and this process root, the child drops to that user (no
// supplementary groups, gid, uid) before execv; its environment is small
// (see Process.cpp) plus the variables named in extraVariables as this
// process has them. The child gets SIGKILL when this process ends. The child
// is registered before this returns.
bool StartWatchedChild(const QString &program, const QStringList &arguments, const UserLogin *user,
                       const QStringList &extraVariables, ChildStart *out);

// pidfd_open(2); -1 when unavailable.
int OpenPidFd(int64_t pid);

void RegisterChild(int64_t pid, uint32_t uid);
void UnregisterChild(int64_t pid);
// True when pid is a registered child; its uid goes into *uid.
bool IsRegisteredChild(int64_t pid, uint32_t *uid = nullptr);
QList<int64_t> RegisteredChildren();

// The owner uid of a running process (from /proc); false when it is gone.
bool ProcessUid(int64_t pid, uint32_t *uid);

// The pid among candidates that holds the TCP socket connected from
// 127.0.0.1:peerPort to 127.0.0.1:localPort (the kernel's socket table and the
// candidates' open files); -1 when none does.
int64_t TcpPeerProcess(uint16_t localPort, uint16_t peerPort, const QList<int64_t> &candidates);

// The kernel's credentials of the other end of a connected local socket.
bool LocalSocketPeer(intptr_t fd, int64_t *pid, uint32_t *uid);

} // namespace fmplat
