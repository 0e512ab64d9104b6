// The update run: KUpdater drives one KQuarnUpdate through its phases on a
// worker thread (Create, DownloadFiles, SaveRebootBackConfig, Update,
// Reupdate, and Finish whatever came before) and keeps the run's result in
// the update state.
#pragma once

#include "ChannelList.h"
#include "RebootConfig.h"
#include "IndexTree.h"
#include "UpdateProtocol.h"
#include "UpdateUi.h"

#include <QList>
#include <QString>
#include <memory>
#include <thread>

namespace upwell::run {

// One channel of a run with its index tree, narrowed to the changed files.
struct RunChannel {
    check::ChannelConfig config;
    QString installDir; // ends in '/'
    QList<check::IndexFileGroup> groups;
    bool scrolledBack = false; // its signed index is older than the installed one
    int changedFiles() const;
};

class KQuarnUpdate {
public:
    int Init();
    int Create();
    int DownloadFiles();
    int SaveRebootBackConfig();
    int Update();
    int Reupdate();
    void Finish(int result);
    // Installs the files a previous run left waiting (in use then); those
    // still in use keep waiting. The number that could not be installed.
    int InstallWaitingFiles();

    const QList<RunChannel> &channels() const { return m_channels; }

private:
    QString stagedPath(const RunChannel &channel, const check::IndexItem &item) const;
    QString restorePath(const RunChannel &channel, const check::IndexItem &item) const;
    int downloadIndexes();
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

    check::CheckSettings m_settings;
    std::unique_ptr<check::KUpdateProtocol> m_protocol;
    QList<RunChannel> m_channels;
    QString m_dataDir;
    QString m_updateDir;
    QStringList m_patchServers;
    KRebootConfigWritter m_reboot;
    bool m_alreadyCurrent = false;
};

class KUpdater : public IKUpdate {
public:
    ~KUpdater() override;
    int Init() override;
    int Start() override;
    int Wait() override;
    int Stop() override;
    int SetConfig() override;
    int SaveTryNo() override { return 0; }

    // The worker's body; public for tests that run it on their own thread.
    void Run();

private:
    std::unique_ptr<KQuarnUpdate> m_update;
    std::thread m_worker;
    int m_exitCode = 0;
};

} // namespace upwell::run
