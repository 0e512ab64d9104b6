// The process-wide update state: the run options of the command line, the
// folders, the run's result and reboot flags, the proxy state, the speed
// limits. One record for the whole process; the few fields that download
// threads change while others read them sit behind the state lock.
#pragma once

#include <QByteArray>
#include <QString>

#include "Proxy.h"
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace upwell {

// Run results of an update run.
enum KUpdateResult : int {
    kResultUpdated = 0,
    kResultNothingToUpdate = 1,
    kResultCancelled = 3,
    kResultDownloadFailed = 10,
    kResultReplaceFailed = 11,
    kResultIndexParseFailed = 12,
    kResultIndexDownloadFailed = 13,
    kResultChannelFailed = 14,
    kResultServiceUnreachable = 16,
    kResultRebootRecordFailed = 17,
};

struct KRunOptions {
    std::atomic<int> silent{0};
    int skipVersionCheck = 1;
    int useLocal = 0;
    int standard = 0;
    int clean = 1;
    int lanMode = 0;
    int continueRun = 0;
    int forceSkipVersionCheck = 0;
    int reupdate = 0;
    int reupdateForceMark = 1;
    int networkRestart = 0;
    int checkDamaged = 0;
    QStringList channelTypeFilter;
    QString channelNameFilter;
    QString updateValue;
    int listenValue = 0;
    int trayPopup = 0;
    int newTrayPopup = 0;
    int forceQuickUpdate = 0;
    int notifyPopup = 1;
    int forceUserMode = 0;
    int notifyProgress = 0;
    // Started by a restart after a run that brought a channel list with
    // another TryNo ("-trynorestart"): this update session restarts no more
    // for that reason, so two mirrors out of step cannot restart it for ever.
    int channelListRestarted = 0;
};


// The remote speed-limit settings fetch: the address and what came back.
using FetchFunction = std::function<bool(const QString &url, QByteArray *body)>;

class KUpdateState {
public:
    KUpdateState();
    KRunOptions options;

    int tryNo = 0;
    int tryNoChanged = 0;
    std::atomic<int> runResult{kResultNothingToUpdate};
    std::atomic<int> needReboot{0};
    int forceReboot = 0;
    int rebootCompulsory = 0;
    int groupUpdate = 0;
    int autoReupdateDelay = 0;
    int alertReboot = 0;
    std::atomic<int> restartSelf{0};
    std::atomic<int> channelListChanged{0}; // restartSelf because the run brought another TryNo
    std::atomic<int> networkRestartRequested{0};
    std::atomic<int> rebootNow{0};
    std::atomic<int> startMainAfterReupdate{0};
    int reupdateResult = 0;
    int firstUpdate = 0;
    int ranSinceBoot = 0;
    int ranToday = 0;
    int useHttps = 1;
    int patchAllowed = 1;
    std::atomic<int> proxyInUse{0};
    // Written by the engine's threads and read by the update window's thread
    // (or the other way round).
    std::atomic<int> reupdateDone{0};       // the window's re-update ran
    std::atomic<int> mainWasRunning{0};     // the re-update found the main program running
    std::atomic<int> lastNetworkError{0};   // 6 and 7 make the window offer the network repair
    std::atomic<int> fileSystemDamaged{0};  // the window offers a restart that repairs it
    std::atomic<uint64_t> mainWindow{0};    // the update window's handle, 0 without one
    KProxySetting proxy;
    int trayConnectStatus = 0;
    int networkTestResult = 0;
    int needEvSign = 0;
    int evProbeLegacy = 0;
    std::array<int32_t, 24> speedTable;
    std::array<int32_t, 24> firstSpeedTable;
    int netTimeoutLimit = 120;
    int calcSleepMs = 0;
    // The host that serves "kupdate.ini" (a build setting; a test build's
    // settings override it) and an extra CA bundle for it (test builds only).
    QString configHost;
    QString caFile;

    QString GetAppDir() const;
    QString GetDataDir() const;
    void SetAppDir(const QString &dir);
    void SetLocalDataDir(const QString &folder);
    void SetForceRebootUpdate(int value);
    int IsGroupUpdate(const QString &channel) const;
    bool IsSkipVersionCheck() const { return options.skipVersionCheck || options.lanMode; }
    bool IsQuickMode() const { return !options.silent || options.forceQuickUpdate; }
    bool IsUserMode() const { return !options.silent || options.forceUserMode; }
    void AddChannelTypeFilter(const QString &word) { options.channelTypeFilter.append(word); }
    bool MatchChannelTypeFilter(const QString &method) const;
    bool MatchChannelNameFilter(const QString &channel) const;
    void SetServerAddress(const QString &url, const QString &address);
    QString GetServerAddressText(const QString &url) const;
    void SetProxyState(const KProxySetting &proxy);
    void SetProxyDownloadFailed(int flag);
    int proxyDownloadFailed() const;
    void AddRolledBackChannel(const QString &name);
    QString rolledBackChannels() const;
    // Bytes per second for a download of this size at the current hour.
    int64_t GetSpeedLimit(int64_t fileSize) const;
    int LoadRunEnvironment();

private:
    mutable std::mutex m_lock;
    std::map<QString, QString> m_serverAddresses;
    int m_proxyDownloadFailed = 0;
    QString m_rolledBack;
    QString m_programDir;
    QString m_dataDir;
};

KUpdateState &State();
// Fresh defaults (tests).
void ResetState();

// The remote speed-limit settings ("kupdate.ini").
namespace KUpdateLimit {
// Fetches with fetch (default: FetchConfigFile over HTTPS from the configured
// host) and applies the tables; the settings stay as they were on any failure.
bool Load(const FetchFunction &fetch = {});
// Applies settings already fetched; false (nothing changed) when not INI text.
bool Apply(const QByteArray &body);
} // namespace KUpdateLimit

// Time stamps of the version-service failure bookkeeping.
void SetUpdateRegString(const QString &name, const QString &text);
QString GetUpdateRegString(const QString &name);
void SetRegTimeNow(const QString &name);
int64_t GetCs3FailedSpan();
bool IsCs3FailOld();
int64_t GetDaysSinceUpdateFailed();

} // namespace upwell
