// Where Veskar keeps its single-instance block and its instance channel: one
// place per desktop user, in a folder that only that user and root can
// change, so that nothing another account makes or holds stops a start.
//
// - A process that is not root uses its user's runtime folder
//   ($XDG_RUNTIME_DIR when it is that user's own and closed to others, else
//   /run/user/<uid>), subfolder "fennmark"; without one, a folder in the
//   user's home ("~/.cache/fennmark-<host>", every part the user's alone, the
//   home as the account database names it); failing that, a folder of its
//   own in the temporary folder ("fennmark-<uid>", 0700) when it can make one.
// - A root process keeps the place of the desktop user it runs for (from
//   PKEXEC_UID / SUDO_UID or the graphical session; root itself when there is
//   none) in a folder that is root's alone: "/run/fennmark/veskar-<uid>"
//   (a test build's FM_INSTANCE_DIR names another folder than /run/fennmark).
//   The desktop user may reach the channel there (to bring the window
//   forward, and the media player's notices) but can neither replace nor
//   remove it, nor open the block's file.
// A place may lie deeper than a socket address reaches: its channel is then
// bound and reached through system/ChannelPath.h, never moved elsewhere.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fmplat {

// This process's place, made when missing (unless create is false: a
// sender makes nothing); empty with the reason in *why when there is none
// that is safe (the caller then goes on without a block).
QString InstanceFolder(QString *why = nullptr, bool create = true);
// The places a message of this process may reach, in order: a process that
// is not root first tries the place of a root instance started for its user,
// then its own. With everyInstance, a root process adds the places of the
// root instances started for other users and those of its desktop user's
// own instance (the updater's exit request is for every Veskar that runs
// from the installation). Folders that do not exist are left out.
QStringList InstanceFoldersToReach(bool everyInstance = false);
// The root-only folder of a root instance started for the given user (not made).
QString RootInstanceFolderOf(uint32_t uid);
// For a process that is not root: the folder of a root instance started for
// its user, when it exists and is root's alone; else empty.
QString ElevatedInstanceFolderOfThisUser();
// For a root process started for a user through pkexec or sudo: the places
// where that user's own instance (one started without administrator rights)
// may listen, those that exist; empty for any other process.
QStringList OwnInstanceFoldersOfElevatingUser();
// Whether a channel in folder may be served by a process of user peer:
// root, this process's own user, or the user whose own place it is (a
// folder of that user's alone, which no other account can put a channel in).
bool MayServeIn(const QString &folder, uint32_t peer);

// What the kernel says of a process's first thread (the one that runs the
// event loop of a Qt program).
enum class ThreadState {
    Gone,          // ended (no such process, or a zombie)
    InKernelWait,  // in an uninterruptible wait ("D")
    Stopped,       // stopped by a signal or a tracer ("T", "t")
    Other,         // running or sleeping: alive
};
ThreadState MainThreadState(int64_t pid);

} // namespace fmplat
