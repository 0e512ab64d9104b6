// The update run: KUpdater drives one KQuarnUpdate through its phases on a
// worker thread (Create, DownloadFiles, SaveRebootBackConfig, Update,
// Reupdate, and Finish whatever came before) and keeps the run's result in
// the update state.
#pragma once

#include "ChannelList.h"
#include "RebootConfig.h"
#include "ServerSelect.h"
#include "IndexTree.h"
#include "UpdateProtocol.h"
#include "UpdateUi.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace upwell::run {

// One channel of a run with its index tree, narrowed to the changed files.
struct RunChannel {
    check::ChannelConfig config;
    QString installDir; // ends in '/'
    QList<check::IndexFileGroup> groups;
    bool scrolledBack = false; // its signed index is older than the installed one
    // Method exactly "fast": each file is installed at once (or waits for the
    // next start when it cannot be), and no file fails the replacement.
    bool fast = false;
    // The top index's direct sub paths of this run's index download: the
    // data folders its clean step empties.
    QStringList cleanPaths;
    int changedFiles() const;
    uint64_t downloadSize() const;
};

// Named events of the version request: set while this updater asks the
// service (another one waits up to 5 s for it to clear), and a second one
// made and reset with it.
inline const QString kVersionCheckBusyEvent = QStringLiteral("Global\\{8C29986D-535F-4403-8035-B9E65AC3FEE7}");
inline const QString kVersionCheckSecondEvent = QStringLiteral("Global\\{B5B8FB2A-9844-4970-BCC5-1ADFFA74ECE1}");

class KQuarnUpdate {
public:
    int Init();
    int Create();
    int DownloadFiles();
    int SaveRebootBackConfig();
    int Update();
    int Reupdate();
    void Finish(int result);
    // Remembers the run's TryNo and sets restartSelf when "sarnic.svr" now
    // holds another one (the run installed a new channel list).
    void SaveTryNo();
    // Installs the files a previous run left waiting (in use then); those
    // still in use keep waiting. The number that could not be installed.
    int InstallWaitingFiles();
    // The re-update at the end of a silent run: the programs that hold
    // waiting files are ended (Veskar asked first), then the files are
    // installed; in group mode all of them or, on a failure, none (the
    // channel is rolled back). The outcome goes to the state's reupdateResult.
    int ReupdateSilent();
    // The re-update the window runs on its worker thread: progress as event
    // 31 (40, 60, 80, 100), event 251 before Veskar is asked to end itself
    // (it may decline; then nothing is ended and the files keep waiting),
    // and the state's mainWasRunning set when Veskar ended, so that it is
    // started again afterwards. The outcome goes to reupdateResult (1
    // installed, 2 a driver waits for the reboot, 4 nothing waited, 14 a
    // program did not end, 15/16 as the group install). 0 or -1.
    int ReupdateFromWindow();

    // The damaged-file check at the start of a run: every installed file of
    // the channels whose index tree was backed up by the last successful run
    // (the ".old.txt" copies) is compared with its entry. A file that differs
    // and has no sound copy waiting in the reboot record is damaged. The
    // finding goes to "upwell_need_check_damaged" (1 damaged, 2 sound) and,
    // when damaged, the run does not wait for the version service's
    // permission and the state's fileSystemDamaged is set. Without force, a
    // check that found nothing today is not repeated, and a damaged finding
    // stands until a forced check finds the files sound.
    void CheckDamaged(bool force, const QList<check::ChannelConfig> &configs);
    // The number of damaged files; *loaded when at least one backed-up index
    // tree could be read.
    int HasFileDamage(const QList<check::ChannelConfig> &configs, bool *loaded);
    int damagedCount() const { return m_damagedCount; }

    const QList<RunChannel> &channels() const { return m_channels; }

    // Asks the version service (the built-in channel list and "sarnic.svr",
    // the server group, the failure records) and narrows configs to what it
    // announces and its switches allow. 0 go on, 1 nothing to update, 16 the
    // service could not be asked (only when its permission is needed).
    int CheckVersionService(QList<check::ChannelConfig> *configs);
    // Below 200 MB free the channels of "bin", "fast" and "defend" sit out;
    // 1 when no channel is left.
    int CheckDiskSize(QList<check::ChannelConfig> *configs);
    // The run's channels from what is left; 1 when none applies.
    int CreateChannels(const QList<check::ChannelConfig> &configs);
    // True when the channel's index lists the main program with a lower
    // version than the installed one: the run installs nothing.
    bool IsNewest(const RunChannel &channel) const;
    // The re-update's refusals before anything is ended or installed, for
    // the files that wait: 0, or 17 (reboot-file list), 8 (a program from
    // elsewhere maps one), 9 (a skin data file in use), 10 (group mode: this
    // upwell maps one).
    int NeedRebootOutcome(const QList<WaitingFile> &waiting) const;

private:
    QString stagedPath(const RunChannel &channel, const check::IndexItem &item) const;
    QString restorePath(const RunChannel &channel, const check::IndexItem &item) const;
    int downloadIndexes();
    int parseIndexes();
    int keepServerChannels(QList<check::ChannelConfig> *configs);
    QString serviceNameOf(const QString &indexName) const;
    void cleanChannels();
    void processReupdateInfo();
    void lookUpPatches();
    int downloadChannel(const RunChannel &channel);
    bool downloadItem(const RunChannel &channel, const check::IndexFileGroup &group, const check::IndexItem &item);
    bool downloadPatch(const RunChannel &channel, const check::IndexFileGroup &group, const check::IndexItem &item,
                       const QString &staged);
    int backupIndexes(const RunChannel &channel);
    QString engineDataVersion() const;
    void initVersionRecords();
    void saveEngineVersionRecords();
    void rollBack(const RunChannel &channel, int replacedCount);
    bool isScrollBack(const RunChannel &channel) const;
    int renameSelf();
    void installFast(const RunChannel &channel, const check::IndexItem &item, const std::optional<QString> &installed,
                     const QString &staged);
    // The share's copy of an item in LAN mode: data folder + sub path + LP + FN.
    bool lanMissing(const RunChannel &channel) const;
    bool lanSource(const check::IndexFileGroup &group, const check::IndexItem &item, QString *source) const;
    int installGroup(const QList<WaitingFile> &waiting);
    bool isOnRebootFileList(const QStringList &targets) const;

    check::CheckSettings m_settings;
    std::unique_ptr<check::ServerSelector> m_selector;
    std::unique_ptr<check::KUpdateProtocol> m_protocol;
    check::ChannelUpgradeInfo m_versionRecord; // the service's record of channel Id 2
    bool m_skippedChannel = false;             // a channel sat out with an older index
    QList<RunChannel> m_channels;
    QString m_dataDir;      // where the index trees are read (the share's "fmdata/" in LAN mode)
    QString m_localDataDir; // this installation's "update/fmdata/"
    QString m_updateDir;
    QStringList m_patchServers;
    KRebootConfigWritter m_reboot;
    bool m_alreadyCurrent = false;
    int m_damagedCount = 0;
};

// Installs the files of the reboot record ("update/rebootconfig.dat") that
// are not in use, under the record's path rules; the boot-time unit runs it
// ("upwell -bootpending") before the desktop starts. The record must be a
// plain file of root (or this user), readable by its owner only; otherwise
// nothing is installed. failedTargets (optional) receives the files that
// failed. The number of files that failed, or -1 for a refused record.
// only (optional) picks the files to install.
int InstallWaiting(KRebootConfigWritter &reboot, QStringList *failedTargets = nullptr,
                   const std::function<bool(const WaitingFile &)> &only = {});

// Which channel's back-ups hold the old version of an installed file, and
// which channels a failed file marked for rollback. Paths are compared
// cleaned and absolute on both sides, so a failed file always finds its
// channel however its path was spelt.
class KBackupRegistry {
public:
    void Add(const QString &channel, const QString &installed);
    void MarkRollback(const QString &installed);
    bool IsMarked(const QString &channel) const { return m_marked.contains(channel); }
    void Clear();

private:
    QHash<QString, QString> m_channelOf; // cleaned path -> channel
    QSet<QString> m_marked;
};
int RunPendingOperations(const QString &programDir);

// The hot-fix libraries of the program folder, run after every run in this
// order; each is loaded only when it is a trusted file (owned by root or this
// user, writable by neither group nor others, in trusted folders).
inline const char *const kHotfixLibraries[] = {"libfmhotfix.so", "libfmhotfix2.so", "libfmhotfix3.so"};
// 0 done (or no such file), -1 not loaded, untrusted, without RZHotFix2 or
// when it answered 0.
int ExecHotfix(const QString &programDir, const QString &name);

class KUpdater : public IKUpdate {
public:
    ~KUpdater() override;
    int Init() override;
    int Start() override;
    int Wait() override;
    int Stop() override;
    int SetConfig() override;
    int SaveTryNo() override;

    // The worker's body; public for tests that run it on their own thread.
    void Run();
    // After the run: the forced reboot's bookkeeping, the diagnostics of a
    // failed run (and the proxy switched off when it is what fails), the
    // notices of a successful one.
    void NotifyAfterRun();

private:
    std::unique_ptr<KQuarnUpdate> m_update;
    std::thread m_worker;
    int m_exitCode = 0;
};

} // namespace upwell::run
