// Process and user services: who runs this process, who is on the other end of
// a local socket, who the desktop user is, named locks of other programs, and
// the Windows-only environment checks that the programs make at start.
#pragma once

#include <QString>
#include <cstdint>

namespace fmplat {

// True when the process runs inside the Wine compatibility layer, i.e. a Wine
// "ntdll" with its "wine_get_version" export is loaded. A native run is never Wine.
bool IsRunningUnderWine();

// Effective user id of this process.
uint32_t CurrentUserId();

// User id of the process at the other end of a connected local (unix) socket,
// taken from the kernel (SO_PEERCRED); false when the descriptor is no such socket.
bool PeerUserId(intptr_t socketDescriptor, uint32_t *uid);

// A local peer is trusted when it runs as the same user as this process or as root.
bool IsTrustedPeerUser(uint32_t uid);

// The desktop user behind an elevated start (PKEXEC_UID, then SUDO_UID), or
// this process's own user when it does not run as root. False when a root
// process cannot name one: work meant for the desktop user must then not start.
bool DesktopUser(uint32_t *uid, uint32_t *gid);

// The file behind a named object of the given kind ("lock", "event"): in a
// test build's FM_NAMED_OBJECT_DIR, else the temporary folder, named "fm-<kind>-<name>"
// with every character other than letters, digits, '_' and '-' as '_'.
QString NamedObjectFile(const QString &kind, const QString &name);
// This process's own folder for its named objects, ahead of the setting and
// not passed on to the programs it starts (empty: back to the setting).
void SetNamedObjectDir(const QString &dir);
// A user's folder for named objects no other user can touch: "/run/fennmark"
// for root, "/run/user/<uid>/fennmark" for others (emptied at boot).
QString RunFolderOf(uint32_t uid);
// True when dir is an absolute path to a real folder (no link) of owner that
// no other account may change (not writable by its group or others).
bool IsFolderOfAlone(const QString &dir, uint32_t owner);
// This user's run folder, made when missing; empty when it cannot be made or
// is not this user's alone.
QString PrivateRunFolder();
// Where this user's program-wide locks go that no other account may make
// or hold (upwell's, setup's): a test build's FM_NAMED_OBJECT_DIR when set,
// else PrivateRunFolder(); empty when there is none.
QString PrivateNamedObjectFolder();
// True while a program holds its lock in such a place: a test build's
// FM_NAMED_OBJECT_DIR when set, else root's run folder or this user's (each
// only while it is its user's alone). A lock in the shared temporary folder,
// which any account can make or hold, never counts.
bool IsPrivateNamedLockHeld(const QString &name);

// True while another process holds the named lock (a program-wide mutex such
// as the updater's "Global\..." instance lock). The lock is an flock on a file
// in the temporary folder named after the lock; an absent file means not held.
bool IsNamedLockHeld(const QString &name);
// The same for a lock kept in the given folder.
bool IsNamedLockHeldIn(const QString &folder, const QString &name);
// Takes the named lock for the life of the process; false when another holds it.
bool AcquireNamedLock(const QString &name);
// Gives up a lock this process took (a program that starts its successor
// hands the lock over this way); false when it held none of that name.
bool ReleaseNamedLock(const QString &name);
// The process that holds the named lock, as the kernel lists it
// (/proc/locks); 0 when nobody holds it or the holder cannot be told.
int64_t NamedLockHolder(const QString &name);
// Takes the lock's file away from its name, so that the lock can be taken
// anew under it while a holder that will never let go (stopped, or stuck in
// the kernel) keeps the old one. False when the file cannot be removed (it is
// another user's in a folder that protects it).
bool BreakNamedLock(const QString &name);

// The same for a lock kept in a folder of the caller's choice: an flock on
// "<folder>/fm-lock-<name>", made owner-only (0600) when missing.
bool AcquireNamedLockIn(const QString &folder, const QString &name);
bool ReleaseNamedLockIn(const QString &folder, const QString &name);
int64_t NamedLockHolderIn(const QString &folder, const QString &name);
bool BreakNamedLockIn(const QString &folder, const QString &name);

} // namespace fmplat
