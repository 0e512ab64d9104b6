// Small static helpers of the main application: settings files and their
// value codec, command line and tool modes, the single-instance block, file,
// folder and device-path helpers, and the shell folders start-up needs.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class IMDevice;
class MMsg;

class MFun {
public:
    // --- Settings files and value codec ---
    static QString GetConfigValue(const QString &key);
    static void SetConfigValue(const QString &key, const QString &value);
    static bool HasConfigValue(const QString &key);
    static void RemoveConfigValue(const QString &key);
    // Decodes a text that ends with "EDSTRING", encodes any other.
    static QString CodeIniValue(const QString &text);
    static QString EncodeIniValue(const QString &text);
    static QString DecodeIniValue(const QString &text);
    static bool IsEncodedIniValue(const QString &text);
    static void EncodeIniFile(const QString &path);
    static void DecodeIniFile(const QString &path);
    static void MergeIniFile(const QString &from, const QString &to);
    // The preview's extension sets from the settings (defined in app/preview).
    static void LoadPreviewExtensions();
    static void AddPreviewExtensions(const QString &category, const QStringList &texts);
    // Tool modes of the command line; true when a mode ran.
    static bool ConvertIniFile();
    static bool ScrambleFeatureFile();
    // The same tools over an explicit argument list (the application's by default).
    static bool ConvertIniFile(const QStringList &arguments);
    static bool ScrambleFeatureFile(const QStringList &arguments);
    static QByteArray ScrambleFeatureData(const QByteArray &plain);
    static QByteArray UnscrambleFeatureData(const QByteArray &data);

    // --- Command line and instance commands ---
    static bool HasSwitch(const QString &name);
    static bool HasSwitch(const QStringList &arguments, const QString &name);
    static bool ParseCommandLine(bool isServer);
    static bool ParseCommandLine(const QStringList &arguments, bool isServer);
    // What a later start asks of the running instance: the updater's exit
    // ("exit_ui" before "exit"), a scan target, a shred target, or else
    // bringing its window forward.
    static std::unique_ptr<MMsg> InstanceCommand(const QStringList &arguments);
    // A start that handed a scan target to a running instance which did not
    // scan it says why on standard error (outcome: the instance's outcome
    // word, MMsg.h) and ends with kExitTargetRefused instead of 0.
    static constexpr int kExitTargetRefused = 5;
    static void SayTargetOutcome(const QString &target, const QString &outcome);
    // What such a start ends with: 0, or kExitTargetRefused once a target was refused.
    static int HandOverResult();

    // --- Single instance ---
    // The block lives in this user's instance place (system/InstancePlace.h).
    // False while a live instance holds it. A block whose holder has ended
    // (or is ending: its threads stuck in the kernel) is taken over. True
    // without a block when there is no safe place for one (logged).
    static bool AcquireSingleInstanceBlock(const QString &key);
    // What a start learnt of the instance that holds the block.
    enum class RunningInstance {
        Shown,        // it answered and brings its window forward
        Taken,        // it has ended or is stuck in the kernel: this start holds the block and the channel now
        NotAnswering, // it lives but answered nothing (busy, or stopped): nothing was taken from it
    };
    // Asks the holder of the block to show its window; takes its place only
    // when the kernel says it has ended or is stuck, never for slowness alone.
    static RunningInstance ReachRunningInstance(const QString &key);
    static void ReleaseSingleInstanceBlock();
    // Asks the running instance to bring its window forward; false when it
    // did not answer (or this process is the only one on the channel).
    static bool ShowRunningInstance();
    // An ordinary user's start hands its command (InstanceCommand) to the
    // Veskar that runs for that user: first to one started for the user with
    // administrator rights, which takes a scan target or "show the window"
    // from the user, and brings its window forward for any other command
    // (*notTaken then names that command's type); then, with ownToo (a start
    // that would otherwise ask for disk rights) or for an exit request, to
    // the user's own instance. True when this start is to end now: an
    // instance took the command or showed its window, or it was an exit
    // request (which ends the start whatever the send gave). False for a
    // root process.
    static bool HandToInstanceOfThisUser(const QStringList &arguments, bool ownToo, qint32 *notTaken);
    // A root start for a user (pkexec, sudo) and that user's own instance
    // (started without administrator rights) are one Veskar: the root start
    // asks the user's own instance to give way, which may ask its user.
    enum class OwnInstance {
        None,    // no instance of the user's own answered: nothing in the way
        GaveWay, // it gave way: this start takes its place
        Kept,    // the user kept it (its window came forward): this start ends
    };
    // How long the user may take to decide.
    static constexpr int kGiveWayDecisionWaitMs = 10 * 60 * 1000;
    static OwnInstance AskOwnInstanceOfElevatingUserToGiveWay();
    static bool IsUpdaterRunning();

    // --- File and folder helpers ---
    static bool GetDeviceNumber(const QString &devicePath, quint32 *number);
    static bool IsUsbDevice(const QString &devicePath, bool *usb);
    static bool IsOnSystemDrive(const QString &devicePath, bool *onSystem);
    static bool IsDriveOnDevice(QChar letter, IMDevice *device);
    static QString JoinPath(const QString &folder, const QString &name);
    static void ToNativeSeparators(QString &text);
    static QString ReadFileAsString(const QString &path);
    static QPixmap GetLogoPixmap(const QSize &size);
    static qint64 DayStartSeconds(int days);
    static bool IsOfficeSuffix(const QString &suffix);
    static bool IsPdfSuffix(const QString &suffix);
    static bool SuffixInList(const QString &suffix, const QStringList &list);

    // --- Shell integration (defined in app/common/shell) ---
    static void RegisterShellVerb(const QString &classKey, const QString &text, const QString &argument);
    static bool IsShellVerbCurrent(const QString &classKey, const QString &argument);
    static void RegisterDirectoryVerb(const QString &text);
    static void RegisterDriveVerb(const QString &text);
    static void RegisterRecycleBinVerb(const QString &text);
    static bool RemoveShellVerb(const QString &classKey);
    static void UnregisterDirectoryVerb();
    static void UnregisterDriveVerb();
    static void UnregisterRecycleBinVerb();
    static int RunShellExtpfn(const QString &exportName);
    static void RegisterShellExt();
    static bool ShellExtFileExists();
    // The main window's choice between the two ways (run on a thread of its own
    // when "regist_shell_ext" is above 0): with the extension library present the
    // three verbs go and the extension registers itself; otherwise the verbs are written.
    static void ApplyShellIntegration(const QString &verbText);
    // The folder of the .desktop files: the user's applications folder (a test build's FM_APPLICATIONS_DIR).
    static QString ApplicationsFolder();
    static bool CreateShortcut(const QString &name, const QString &targetPath, const QString &arguments,
                               int iconIndex, const QString &workingFolder, const QString &destinationFolder,
                               bool force);

    // --- Special folders and the desktop user's access (MFunFolders.cpp) ---
    static void GrantDesktopUserAccess(const QString &path);
    static QString GetDesktopPath();
    static QString GetDocumentsPath();
    static QString GetDownloadPath();
    static QString GetQQFilesPath();
    static QString GetWeChatFilesPath();
    static bool FindWeChatFilesPath(QString &out);
    static bool WeChatFilesUnder(const QString &root, QString &out);
    static bool FindXWeChatFilesPath(QString &out);
    // The "xwechat_files" folder below a root named by an .ini file of the
    // newer client's configuration folder.
    static bool FindXWeChatFilesUnder(const QString &configFolder, QString &out);
    static QString GetOfficeTempPath(bool create);
    static QString GetPreviewTempPath();
};
