// What an installation leaves on the machine and how it goes again: the file
// list "AppData.ini" in the program folder, the uninstall entry in the
// (file-backed) registry, the desktop and menu shortcuts (desktop entries in
// the XDG folders), the main program's version text, and the removal used
// both before installing over an old installation and by the uninstaller.
//
// Removal deletes only inside the install folder and the exact shortcut
// paths an install of this product makes; any other entry of a tampered or
// foreign "AppData.ini" is skipped and logged. Links are removed, never
// followed.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace setup {

// The names the install and the removal use (UI data items of setup).
struct InstallNames {
    QString startApp = QStringLiteral("/Veskar");        // Start_App
    QString uninstApp = QStringLiteral("/uninstall");    // Uninst_App
    QString appDataIni = QStringLiteral("/AppData.ini"); // App_Data_Ini
    QString downloadZip = QStringLiteral("/app.7z");     // Download_Zip
    QString installDir = QStringLiteral("fmdr");         // Install_Dir
    QString regKey = QStringLiteral("Veskar");           // REG_KEY
    QString appName;                                      // App_Name: "DisplayName"
    QString companyName;                                  // Company_Name: "Publisher"
    QString linkName;                                     // App_Desktop_Link: the shortcuts' name
};

// folder + name, with "\" taken as "/" and doubled separators collapsed.
QString JoinInstallPath(const QString &folder, const QString &name);

// --- "AppData.ini" ---
// The "AppFileList" entries (files that exist first, then the rest), then the
// "TmpFile" entries the same way; entries beginning with "\" are relative to
// the program folder and stay as written.
void ReadInstalledFileList(const QString &ini, QStringList *out);
// Writes the whole file at once (atomically): "AppFileList" with the files in
// order, then the four "TmpFile" entries. One write, however many items.
bool WriteInstallRecord(const QString &ini, const QStringList &files);

// --- Uninstall entry (HKLM ...\Uninstall\<regKey>, 32-bit view) ---
// The folder of the entry's "DisplayIcon" when it exists; empty otherwise.
QString FindInstalledDir(const QString &regKey);
// The folders of every installation the machine's uninstall entries name
// ("DisplayIcon", else "UninstallString"; both registry views), whichever
// version or product name wrote them, as long as the folder exists.
QStringList InstalledFolders();
// Deletes every uninstall entry (both views) whose program lies in one of
// the folders (compared as clean paths).
void DeleteUninstallEntriesFor(const QStringList &folders);
// Writes "DisplayIcon", "UninstallString" (quoted), "Publisher",
// "DisplayName" and "DisplayVersion" (dotted).
bool WriteUninstallEntry(const InstallNames &names, const QString &installPath);
void DeleteUninstallEntry(const QString &regKey);

// --- Shortcuts ---
// The desktop entry paths an install makes for `name` (empty for an empty name).
QString DesktopShortcutPath(const QString &name);
QString MenuShortcutPath(const QString &name);
// Make the shortcut; the desktop entry's path, empty on failure.
QString CreateDesktopShortcut(const QString &target, const QString &name);
// The menu folders it had to make go to *createdFolders, outermost first.
QString CreateStartMenuShortcut(const QString &target, const QString &name, QStringList *createdFolders = nullptr);

// The program's file version with dots ("2026.5.20.1"); empty without one.
QString GetFileVersionString(const QString &file);

// --- Removal ---
// Progress of a removal, read by a window on its timer.
struct RemovalProgress {
    std::atomic<int> total{0};
    std::atomic<int> processed{0};
    std::atomic<int> finished{0};
};
// Removes the listed entries of the folder's "AppData.ini" (inside the folder
// or exact shortcut paths only), then the list itself.
void ClearOldInstallation(const QString &folder, const InstallNames &names, RemovalProgress *progress = nullptr);
// The uninstaller's removal: the listed entries, the list, the uninstall
// entry, the desktop shortcut and the shell verbs; sets finished last.
void RemoveInstallation(const QString &folder, const InstallNames &names, RemovalProgress *progress);
// The uninstaller's last step (no script): removes its own file, then the
// program folder with what is left in it when the folder's name is the
// product's ("Install_Dir"), else the folder only when it is empty.
void FinishSelfRemoval(const QString &folder, const InstallNames &names);
// Calls the file-manager extension's own unregistration in the folder
// (trusted files only) and deletes the extension's files.
void UnregisterShellExtensions(const QString &folder);

// Removal messages (skipped entries, failures) go here; stderr by default.
void SetRemovalLog(std::function<void(const QString &)> log);

} // namespace setup
