// setup's start-up: the command line, install identifiers (switches, else
// setup's own file name, else the UI data), the UI language, silent mode and
// the small helpers the install and uninstall flows share.
//
// Command line (the arguments after the program, joined by blanks):
//   -? or /?                 usage text
//   -p or /p  paths...       offline installer builder (OfflineBuilder.h)
//   -i /i -s /s (at the very start)  silent install
//   d=<folder> (after the first character, silent only)  target folder
//   /tid1:N /tid2:N          install identifiers (any case; "-tid1:" is not one)
//   /Language:code -Language:code    UI language
//   /Test -Test              show the finish page instead of starting the product
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace setup {

struct StartupState {
    int silent = 0;
    bool silentByList = false;
    int tid1 = 0;
    int tid2 = 0;
    QString bdId;
    QString language;
    bool launchAfterInstall = true;
    QString moduleFolder;
};

// The process-wide start-up state (read-only once the flows start).
StartupState &Startup();

// Text tests.
bool EndsWithNoCase(const QString &text, const QString &suffix);
bool StartsWithNoCase(const QString &text, const QString &prefix);
bool IsExistingFile(const QString &path);
// Pieces between separators; empty pieces are skipped.
QStringList SplitText(const QString &text, QChar separator);

// The six lines of "setup -?".
QString UsageText();

// Switch at the very start of the command line.
enum class Mode { Usage, Pack, Install };
Mode ModeOf(const QString &commandLine);
bool StartsSilent(const QString &commandLine);

// Fills tid1, tid2, language, launchAfterInstall and bdId from the command line
// and setup's own file name; true when valid identifiers (1..500000) remain,
// else both become 0.
bool ParseSetupCommandLine(const QString &commandLine, const QString &programFileName, StartupState *state);
// The folder of a silent install: everything after "d=" (quotes dropped) plus
// "/" and installDir, "\" turned into "/", no doubled or trailing "/"; empty
// when there is no "d=" after the first character.
QString ParseTargetDir(const QString &commandLine, const QString &installDir);

// Pairs (tid1, tid2) that make an install silent; tid2 -1 matches any.
const QList<QPair<int, int>> &BuiltinSilentList();
bool IsSilentByTid(int tid1, int tid2, const QList<QPair<int, int>> &extra = {});

// "LanguageID" of "fm_user_data.ini" in setupFolder, else the user's locale.
QString LanguageForId(int languageId);  // empty when outside 0..24
QString LanguageForLangId(uint16_t langId);
QString GetSetupLanguage(const QString &setupFolder);
// The document addresses get "en-US" or the language code, then ".html".
QString CompleteDocumentAddress(const QString &prefix, const QString &language);

// "fm_user_data.ini" [General] of a folder: decoded ("EDSTRING") and trimmed.
QString GetUserDataValue(const QString &folder, const QString &key);
bool WriteUserDataValue(const QString &folder, const QString &key, const QString &value);
bool WriteInstallIds(const QString &installFolder, const StartupState &state);
bool WriteTryNo(const QString &installFolder, int tryNo);
bool WriteServerIndex(const QString &installFolder, int index);

// Creates every missing folder of the path (mode 0755).
bool CreateDirectoryPath(const QString &path);
// "/opt/" followed by installDir: a machine-wide installation's folder, which
// only root can change.
QString DefaultInstallFolder(const QString &installDir);
// Whether the installation may go to folder: every part of its path that
// exists is root's and writable by nobody else (fmplat::IsRootOnlyPath), so
// no other account can swap the programs root will run from it. Otherwise
// *why names the part that fails.
bool IsSafeInstallFolder(const QString &folder, QString *why = nullptr);
// The class of a system version (0 and 1: too old for setup; 25: unknown major).
int OsVersionClass(uint32_t major, uint32_t minor, uint32_t build);
// The class of the version the platform reports, computed once.
int GetOsVersionClass();
// True when setup's own path ends (any case) with the uninstaller's name.
bool IsUninstallerInstance(const QString &programPath, const QString &uninstApp);

} // namespace setup
