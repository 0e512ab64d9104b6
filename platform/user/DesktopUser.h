// The desktop user: the person for whom the product acts outside the scan.
// Veskar runs as root for raw reads (started through pkexec or sudo), yet the
// folders it offers, the files it leaves behind and the helper programs it
// starts belong to the user at the desktop. This service names that user
// (PKEXEC_UID, then SUDO_UID, then for a root process the owner of the
// graphical session its display belongs to, as logind reports it, else the
// process's own user when it is not root) and that user's folders, read from
// the user's own configuration.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QString>
#include <cstdint>

namespace fmplat {

struct DesktopUserInfo {
    uint32_t uid = 0;
    uint32_t gid = 0;
    QString name;
    QString home;
    QString configHome;             // $XDG_CONFIG_HOME of that user, else home/.config
    QString dataHome;               // $XDG_DATA_HOME of that user, else home/.local/share
    QString stateHome;              // $XDG_STATE_HOME of that user, else home/.local/state
    QString runtimeDir;             // /run/user/<uid> (or $XDG_RUNTIME_DIR for one's own user)
    QMap<QString, QString> userDirs; // "DESKTOP", "DOCUMENTS", "DOWNLOAD", ... from user-dirs.dirs

    // A user folder by its user-dirs.dirs key without "XDG_" and "_DIR"
    // ("DESKTOP", "DOCUMENTS", "DOWNLOAD"); the freedesktop defaults below
    // home when the file does not name it. Empty for an unknown key.
    QString userDir(const QString &key) const;
    // The same folder when it exists, else home: where a chooser opens (a
    // user without, say, a Downloads folder starts in their home, not in the
    // chooser's own default, which for a root program is root's).
    QString existingUserDirOrHome(const QString &key) const;
};

// The desktop user and their folders. False when a root process cannot name
// one (no PKEXEC_UID or SUDO_UID, no graphical session): work meant for that
// user must then not start. A root desktop session names root (uid 0).
bool FindDesktopUser(DesktopUserInfo *out);

// The user who started this process through pkexec or sudo (PKEXEC_UID,
// then SUDO_UID); false when neither names one.
bool ElevatingUser(uint32_t *uid);

// Whether that user may open the folder for reading (search rights on the
// way to it, read rights on it), as the user's own identity (user, group
// and supplementary groups) decides: checked in a child process that holds
// that identity alone, so root's rights never count for a user. A check
// that does not end within a few seconds (a mount that does not answer)
// counts as no, and leaves no thread behind: the process that waits on the
// folder is a grandchild that init reaps, which ends as soon as its call
// comes back. From a process that is not root only its own user can be
// checked.
bool UserCanReadFolder(uint32_t uid, const QString &path);

// The same check, telling why a folder is refused. A folder that is the
// root of a mounted file system stands for the whole drive, all of whose
// deleted files a scan lists: it counts as readable only when the user may
// also read the block device behind it. *resolved is the folder as the
// user's own lookup resolved it (every link followed), the one the answer
// is about; empty unless Readable.
enum class UserFolderAccess {
    Readable,
    NotReadable, // no folder, or the user may not open it
    WholeDrive,  // a drive's root, whose device the user may not read
    NoAnswer,    // the folder did not answer within the check's limit
};
UserFolderAccess CheckUserFolderAccess(uint32_t uid, const QString &path, QString *resolved = nullptr);

struct UserLogin;

// Whom a program that parses found data runs as, from a root process: the
// desktop user when that is not root; else (a root desktop session, or no
// session at all) the unprivileged system account "_fennmark-preview"
// (a test build's FM_PREVIEW_ACCOUNT names another) with a private folder of its
// own, /run/fennmark/preview-<account> (mode 0700, its HOME and runtime
// folder). Never root. False with a reason in *why when neither exists.
// *serviceAccount tells which of the two it is. From a process that is not
// root: that process's own user (nothing to drop).
bool FindParserUser(UserLogin *out, bool *serviceAccount, QString *why);
// The name of the preview system account.
QString PreviewAccountName();
// The private folder of an account (no check, nothing created).
QString PreviewAccountFolder(const QString &account);

// The folders where the preview worker leaves its crash dumps: the desktop
// user's "$XDG_STATE_HOME/fennmark" and the preview account's, each with the
// uid that must own what is taken from there.
QList<QPair<QString, uint32_t>> WorkerStateFolders();

// The desktop user, or this process's own user when none can be named (a
// root session, CI): whose folders the path helpers answer with. Helper
// programs are never started for this fallback.
DesktopUserInfo DesktopUserOrSelf();

// Parses the text of a user-dirs.dirs file: lines XDG_<KEY>_DIR="$HOME/..."
// or "/absolute". Keys come back without "XDG_" and "_DIR"; "$HOME" is
// replaced by home; relative or malformed lines are ignored.
QMap<QString, QString> ParseUserDirs(const QByteArray &text, const QString &home);

// Files and folders a process makes for the desktop user (desktop entries,
// shortcuts, folders). From a root process acting for a desktop user who is
// not root, every write is made with that user's identity (setfsuid and
// setfsgid for the call, on this thread only), so the user's own rights
// decide and what is made is the user's; each folder is opened with
// O_NOFOLLOW, from the user's home down (from "/" for a path outside it): a
// link where a folder is expected is refused, never followed. Otherwise
// (this process is the user, or the desktop is root's own) they are plain
// writes.

// Creates a folder with its missing parents, the made ones first to last in
// *created. True when the folder exists afterwards.
bool MakeDesktopUserFolder(const QString &path, QStringList *created = nullptr);

// Writes a whole file (atomically: a new file renamed over the old one, a
// link there replaced rather than followed) with the given mode, making its
// missing folders as MakeDesktopUserFolder does (listed in *created).
bool WriteDesktopUserFile(const QString &path, const QByteArray &bytes, unsigned mode,
                          QStringList *created = nullptr);

// Removes a file, link or empty folder that such a write made; nothing
// through a link. True when it is gone (or was never there).
bool RemoveDesktopUserEntry(const QString &path);

// Opens a file of the desktop user's the same way (the file itself opened
// with O_NOFOLLOW too; with O_CREAT its missing folders are made and a new
// file is the user's): a descriptor the caller closes, -1 on failure.
int OpenDesktopUserFile(const QString &path, int flags, unsigned mode);

// Reads a whole file of the desktop user's the same way: a root process
// never reads, through a link the user planted, a file of root's. False when
// it cannot be read.
bool ReadDesktopUserFile(const QString &path, QByteArray *bytes);

// Removes a folder with everything in it as the desktop user would: from a
// root process, in a child process that holds that user's identity alone
// (user, group and supplementary groups), so only what the user may remove
// goes; no link is followed and no other file system entered. What the user
// may not remove stays. From a process that is not root, the same with its
// own rights. Nothing is done by a root process that cannot name a desktop
// user other than root. True when the folder is gone afterwards.
bool RemoveDesktopUserTree(const QString &path);

// As root: gives a file or folder below the desktop user's home or runtime
// folder to that user (the entry itself, reached with no link on the way;
// nothing through a link). Anything elsewhere, and everything when not root,
// is left alone. False when the change failed.
bool GiveToDesktopUser(const QString &path);

// Starts a program detached for the desktop user: as that user from a root
// process (never as root), as this process's own user otherwise. False,
// starting nothing, when a root process cannot name a desktop user.
bool StartDetachedForDesktopUser(const QString &program, const QStringList &arguments);

// The Office temp folder the engine and the preview worker share: "ri_zived"
// in the desktop user's data folder (DesktopUserOrSelf); created, owned by
// that user, when asked.
QString OfficeTempFolder(bool create);

} // namespace fmplat
