// The shell services of the Windows-style programs: starting a program,
// document, folder or web address by verb, the user's known folders,
// shortcuts as desktop entries, copying and deleting files, and file
// operations left for the next start.
//
// Nothing here runs through a shell: programs start with an argument list.
// In a test build with FM_SHELL_RECORD set to a file, ShellExecute starts nothing and appends
// one line per start to that file instead (the argument list as a JSON
// array), so tests see exactly what would have run.
#pragma once

#include <QString>
#include <QStringList>

namespace fmplat::shell {

enum class ShellError {
    None,
    FileNotFound,   // the file or program does not exist
    AccessDenied,   // an address whose scheme we do not hand on (file:, javascript:, ...)
    NoAssociation,  // a verb other than none, "open" or "runas"
    StartFailed,    // the program (xdg-open, pkexec, the target) would not start
};

// ShellExecute(Ex): verb empty or "open" hands an http(s) address to the
// desktop's browser and a folder or document to its opener (xdg-open, as the
// desktop user when this process is root), and starts a program with the
// parameters split by Windows' command-line rules; "runas" starts the
// program through pkexec. workDir may be empty.
bool ShellExecute(const QString &verb, const QString &file, const QString &parameters, const QString &workDir,
                  ShellError *error = nullptr);

// Known folders of the desktop user.
enum class KnownFolder { Desktop, Documents, Downloads, Music, Pictures, Videos, AppData, LocalAppData, Programs, Startup };
// The folder's path: XDG user folders from user-dirs.dirs (with the
// freedesktop defaults), the application data folders from XDG_CONFIG_HOME /
// XDG_DATA_HOME, "Programs" = the menu entries' folder
// (<data>/applications), "Startup" = <config>/autostart.
QString KnownFolderPath(KnownFolder folder);

struct Shortcut {
    QString target;      // the program
    QStringList arguments;
    QString workDir;
    QString iconPath;
    QString name;        // shown name; the file's base name when empty
    QString description;
};
// A Windows link name ("...\App.lnk") becomes the desktop entry "App.desktop".
QString ShortcutFilePath(const QString &linkPath);
// Writes the shortcut as a desktop entry (Type=Application, Exec quoted as
// the Desktop Entry rules ask), replacing an old one atomically; executable
// so desktops offer to start it.
bool CreateShortcut(const QString &linkPath, const Shortcut &shortcut);
// The Exec line's value for a program and its arguments.
QString DesktopExecLine(const QString &program, const QStringList &arguments);

// Copies a file (replacing an existing target unless failIfExists); the
// target appears whole or not at all.
bool CopyFile(const QString &from, const QString &to, bool failIfExists);
// Deletes a file even when it is write-protected; true when it is gone.
bool DeleteFileAlways(const QString &path);

// MoveFileEx with MOVEFILE_DELAY_UNTIL_REBOOT: remembers "move from to to"
// (to empty: delete from) in the registry's pending file operations
// (HKLM "SYSTEM\CurrentControlSet\Control\Session Manager"
// "PendingFileRenameOperations"), to be done by RunPendingFileOperations.
bool MoveFileDelayed(const QString &from, const QString &to);
// Done at every start of the programs (Linux has no hook at the next boot
// for this): carries out and forgets the remembered operations; the number
// of operations that failed.
int RunPendingFileOperations();

} // namespace fmplat::shell
