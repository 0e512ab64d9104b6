#include "Updater.h"

#include "EventProxy.h"
#include "Extras.h"
#include "FileOps.h"
#include "../net/Helpers.h" // the transport's, not base's of the same name
#include "Patch.h"
#include "Ini.h"
#include "Log.h"
#include "Notices.h"
#include "Registry.h"
#include "OptionalLibs.h"
#include "Reupdate.h"
#include "Seams.h"
#include "Codec.h"
#include "Versions.h"
#include "State.h"
#include "system/NamedEvent.h"
#include "system/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <vector>

namespace upwell::run {

int RunChannel::changedFiles() const
{
    int n = 0;
    for (const check::IndexFileGroup &g : groups)
        n += int(g.items.size());
    return n;
}

uint64_t RunChannel::downloadSize() const
{
    uint64_t n = 0;
    for (const check::IndexFileGroup &g : groups)
        for (const check::IndexItem &item : g.items)
            n += item.sfs;
    return n;
}

namespace {
// At most this many download workers (the calling thread and three more).
constexpr int kDownloadWorkers = 4;
// Below this much free space in the program folder the channels of the
// large methods sit the run out.
constexpr int64_t kMinFreeMb = 200;

bool Cancelled() { return State().runResult.load() == kResultCancelled; }

QString CleanedPath(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Free space for the caller in the folder's file system, in MiB; -1 when it
// cannot be asked.
int64_t FreeMegabytes(const QString &folder)
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(folder).constData(), &st) != 0)
        return -1;
    return int64_t(uint64_t(st.f_bavail) * uint64_t(st.f_frsize) / 1048576u);
}

// Runs work on the calling thread and on up to extra more threads, and waits
// for all of them. A thread that cannot be started leaves the work to the rest.
void RunOnWorkers(int extra, const std::function<void()> &work)
{
    std::vector<std::thread> threads;
    for (int k = 0; k < extra; ++k) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    work();
    for (std::thread &t : threads)
        t.join();
}

uint32_t HexToNumber(const QString &hex)
{
    bool ok = false;
    const uint32_t v = hex.toUInt(&ok, 16);
    return ok ? v : 0;
}
} // namespace

// ---- KQuarnUpdate ----

int KQuarnUpdate::Init()
{
    m_settings = MakeCheckSettings();
    m_updateDir = m_settings.programDir + QStringLiteral("update/");
    m_localDataDir = m_updateDir + QStringLiteral("fmdata/");
    m_reboot.Init(m_settings.programDir);
    m_patchServers = PatchServers(m_settings.programDir);
    // The server group of the version request: the one remembered in the
    // shared settings (Veskar may have chosen it), else the fastest to answer.
    m_selector = std::make_unique<check::ServerSelector>(m_settings.programDir + QStringLiteral("fm_user_data.ini"),
                                                         RunServerGroups(), RunPinger());
    m_protocol = std::make_unique<check::KUpdateProtocol>(m_settings, TransportPost(), m_selector.get(), RunLog());
    m_protocol->Init();
    return 0;
}

int KQuarnUpdate::Create()
{
    RaiseEvent(7);
    int result = 0;
    m_alreadyCurrent = false;
    m_channels.clear();
    m_versionRecord = check::ChannelUpgradeInfo();
    m_protocol->Init();
    m_protocol->setExcludedChannels({});
    m_protocol->setRunChannels({});
    // The window may have chosen a LAN folder since Init.
    m_dataDir = State().GetDataDir();
    if (m_dataDir.isEmpty())
        m_dataDir = m_localDataDir;
    int registryTryNo = -1;
    {
        KRegKey key;
        uint32_t value = 0;
        if (key.OpenLocalMachine(kUpdateKey, true) && key.QueryDWORDValue(QStringLiteral("TryNo"), &value))
            registryTryNo = int(value);
    }
    const check::ChannelListResult lists = check::ReadChannelLists(m_settings, registryTryNo, RunLog());
    State().tryNo = lists.tryNo;
    State().tryNoChanged = lists.tryNoChanged ? 1 : 0;
    KHelper::LoadUpdateConfig();
    {
        // The first start after a boot, or "-checkdamaged", always looks at the
        // files; a silent run that needs the service's permission looks
        // unless the last look found nothing today.
        const KUpdateState &s = State();
        if (s.options.checkDamaged || s.ranSinceBoot == 0)
            CheckDamaged(true, lists.configs);
        else if (s.options.silent && !s.IsSkipVersionCheck() && !s.options.forceSkipVersionCheck)
            CheckDamaged(false, lists.configs);
    }
    // A LAN share is only read: nothing is made there.
    QDir().mkpath(m_localDataDir);
    initVersionRecords();
    QStringList urls{m_settings.queryAddress};
    urls += m_patchServers;
    for (const check::ChannelConfig &c : lists.configs)
        urls += c.servers;
    for (const check::ServerGroup &g : m_selector->groups())
        urls += QStringLiteral("https://%1/").arg(g.updateHost);
    if (!State().configHost.isEmpty())
        urls += QStringLiteral("https://%1/").arg(State().configHost);
    InstallNetSettings(MakeRunNetSettings(urls));

    QList<check::ChannelConfig> configs = lists.configs;
    if (lists.result != 0 || TestFault("channel-list")) {
        LogPrintf("KQuarnUpdate::Create no channel list");
        result = kResultChannelFailed;
    } else if (!State().options.lanMode) {
        result = CheckVersionService(&configs);
        LogPrintf("KQuarnUpdate::CheckVersionService return:%d", result);
    }
    if (result == 0)
        result = CheckDiskSize(&configs);
    if (result == 0)
        result = CreateChannels(configs);
    const bool lan = State().options.lanMode != 0;
    // In LAN mode this walks the share's index tree with the digest checks
    // of a download, fetching nothing.
    if (result == 0)
        result = downloadIndexes();
    if (result == 0)
        result = parseIndexes();
    if (result == 0) {
        int changed = 0;
        uint64_t total = 0;
        for (const RunChannel &c : m_channels) {
            changed += c.changedFiles();
            total += c.downloadSize();
        }
        LogPrintf("KUpdateInst::GetTotalSize return:%llu", static_cast<unsigned long long>(total));
        if (changed == 0) {
            // The installation already is the announced version (a killed run's
            // waiting files were installed at this start): record it as such.
            m_alreadyCurrent = !m_skippedChannel;
            result = kResultNothingToUpdate;
        } else if (!State().IsQuickMode() && !lan) {
            // A background run follows the remote speed limits.
            KUpdateLimit::Load(FetchThroughTransport);
        }
    }
    LogPrintf("KQuarnUpdate::Create return:%d", result);
    RaiseEvent(9, uint32_t(result));
    return result;
}

int KQuarnUpdate::CheckVersionService(QList<check::ChannelConfig> *configs)
{
    KUpdateState &s = State();
    const int64_t failedDays = GetDaysSinceUpdateFailed();
    if (s.options.forceSkipVersionCheck || failedDays >= 30) {
        // Not asked at all: every channel runs with its own current index.
        LogPrintf("KQuarnUpdate::CheckVersionService not asked, forceskip:%d, days since the first failed run:%lld",
                  s.options.forceSkipVersionCheck, static_cast<long long>(failedDays));
        return 0;
    }
    // A new channel list starts the stored channel versions over.
    if (s.tryNoChanged)
        m_protocol->DeleteChannelUpgradeInfo();
    ReportEventText(QStringLiteral("请求版本信息开始"));
    if (s.options.useLocal) {
        m_protocol->setUseLocal(true);
    } else {
        // Another updater asking the service right now: give it up to 5 s.
        fmplat::NamedEvent other;
        for (int i = 0; i < 10 && other.Open(kVersionCheckBusyEvent) && other.Wait(0); ++i)
            RunWaitClock().sleep(500);
    }
    fmplat::NamedEvent second, busy;
    if (second.Create(kVersionCheckSecondEvent, true, false))
        second.Reset();
    const bool busySet = busy.Create(kVersionCheckBusyEvent, true, false) && busy.Set();
    m_protocol->setIndexNameFilter(s.options.channelNameFilter);
    QSet<QString> methods;
    for (const QString &word : s.options.channelTypeFilter)
        methods.insert(word.toLower());
    m_protocol->setMethodFilter(methods);
    // The built-in channels are always asked about; "sarnic.svr" adds its own.
    m_protocol->AddChannelList(check::BuiltinChannelListText());
    if (s.IsUserMode())
        m_protocol->setInteractive(true);
    int result = kResultNothingToUpdate;
    if (!m_protocol->UpdateRequest()) {
        SetRegTimeNow(QStringLiteral("cs3requestfailed"));
        if (s.IsSkipVersionCheck()) {
            result = 0;
        } else {
            ReportEventText(QStringLiteral("请求版本信息失败"));
            ReportEventText(QStringLiteral("下载升级信息文件失败"));
            uint32_t times = 0;
            KRegKey key;
            if (key.OpenLocalMachine(kUpdateKey, true))
                key.QueryDWORDValue(QStringLiteral("cs3failtimes"), &times);
            KHelper::SetCs3FailTimes(times + 1);
            result = kResultServiceUnreachable;
        }
    } else {
        SetUpdateRegString(QStringLiteral("cs3requestfailed"), QString());
        s.patchAllowed = m_protocol->patchOn() ? 1 : 0;
        KHelper::SetCs3FailTimes(0);
        result = keepServerChannels(configs);
    }
    if (busySet)
        busy.Reset();
    return result;
}

int KQuarnUpdate::keepServerChannels(QList<check::ChannelConfig> *configs)
{
    KUpdateState &s = State();
    // The channels the service announces a newer index for, by lower-cased name.
    QHash<QString, check::ChannelUpgradeInfo> announced;
    for (const check::ChannelUpgradeInfo &info : m_protocol->channels()) {
        if (info.id == 2)
            m_versionRecord = info;
        if (!info.indexName.isEmpty() && HexToNumber(info.indexName) != info.curVer)
            announced.insert(info.channelName.toLower(), info);
    }
    const bool skip = s.IsSkipVersionCheck();
    QList<check::ChannelConfig> kept;
    for (check::ChannelConfig config : std::as_const(*configs)) {
        const auto it = announced.constFind(config.indexName.toLower());
        if (it != announced.constEnd()) {
            config.announcedIndex = it->indexName;
            config.announcedCrc = it->indexCrc;
            config.serviceName = it->channelName;
        } else if (!skip) {
            continue; // nothing newer for it
        }
        kept.append(config);
    }
    *configs = kept;
    if (configs->isEmpty())
        return kResultNothingToUpdate;
    if (skip)
        return 0;
    if (m_protocol->normalUpgrade()) {
        KHelper::SetLastRebootTipTime();
    } else if (KHelper::IsRebootTipDue()) {
        // No ticket for weeks: the run goes on without the service's permission.
        s.options.skipVersionCheck = 1;
        KHelper::SetLastRebootTipTime();
        return 0;
    }
    QSet<QString> excluded = m_protocol->excludedChannels();
    if (!m_protocol->normalUpgrade())
        for (const QString &name : check::SplitSpecialChannels(configs, EngineChannelName()))
            excluded.insert(serviceNameOf(name));
    if (!m_protocol->fastUpgrade())
        for (const QString &name : check::DisableChannelByMethod(configs, QStringLiteral("fast"), RunLog()))
            excluded.insert(serviceNameOf(name));
    m_protocol->setExcludedChannels(excluded);
    return configs->isEmpty() ? kResultNothingToUpdate : 0;
}

QString KQuarnUpdate::serviceNameOf(const QString &indexName) const
{
    // The version records know a channel by the name its list gave it.
    for (const check::ChannelUpgradeInfo &info : m_protocol->channels())
        if (info.channelName.compare(indexName, Qt::CaseInsensitive) == 0)
            return info.channelName;
    return indexName;
}

int KQuarnUpdate::CheckDiskSize(QList<check::ChannelConfig> *configs)
{
    // Little free space: the channels of the large methods sit this run out.
    const int64_t freeMb = FreeMegabytes(m_settings.programDir);
    LogPrintf("KQuarnUpdate::CheckDiskSize diskSpace:%lld MB", static_cast<long long>(freeMb));
    if (freeMb < 0 || freeMb >= kMinFreeMb)
        return 0;
    QSet<QString> excluded = m_protocol->excludedChannels();
    for (const char *method : {"bin", "fast", "defend"})
        for (const QString &name : check::DisableChannelByMethod(configs, QLatin1String(method), RunLog()))
            excluded.insert(serviceNameOf(name));
    m_protocol->setExcludedChannels(excluded);
    return configs->isEmpty() ? kResultNothingToUpdate : 0;
}

int KQuarnUpdate::CreateChannels(const QList<check::ChannelConfig> &configs)
{
    QSet<QString> runNames;
    for (const check::ChannelConfig &config : configs) {
        if (!check::ChannelApplies(config.checkFile, m_settings.programDir))
            continue;
        if (!State().MatchChannelTypeFilter(config.method) || !State().MatchChannelNameFilter(config.indexName))
            continue;
        RunChannel channel;
        channel.config = config;
        // Only the exact method "fast" makes a channel that installs at once.
        channel.fast = config.method == QLatin1String("fast");
        channel.installDir = config.installFolder.isEmpty() ? m_settings.programDir : config.installFolder;
        KWatchList::Init(channel.installDir);
        m_channels.append(channel);
        runNames.insert(config.serviceName.isEmpty() ? serviceNameOf(config.indexName) : config.serviceName);
        LogPrintf("KUpdateInst::CreateChannels Add Update Channel, name:%s, checkfile:%s", qUtf8Printable(config.indexName),
                  qUtf8Printable(config.checkFile));
    }
    m_protocol->setRunChannels(runNames);
    const int result = m_channels.isEmpty() ? kResultNothingToUpdate : 0;
    LogPrintf("KUpdateInst::Create return:%d", result);
    return result;
}

int KQuarnUpdate::parseIndexes()
{
    m_skippedChannel = false;
    for (RunChannel &channel : m_channels) {
        if (lanMissing(channel))
            continue;
        if (isScrollBack(channel)) {
            // A validly signed but older index than the one installed: the
            // channel sits this run out, unless the channel list changed.
            channel.groups.clear();
            channel.scrolledBack = true;
            m_skippedChannel = true;
            continue;
        }
        if (TestFault("index-parse")
            || check::LoadIndexTree(&channel.groups, m_dataDir, channel.config.indexName, false, RunLog()) != 0) {
            ReportEventText(QStringLiteral("下载升级信息文件失败"));
            LogPrintf("KUpdateInst::ParseIndex return:%d", kResultIndexParseFailed);
            return kResultIndexParseFailed;
        }
        if (IsNewest(channel)) {
            // Never an older main program over a newer one: nothing of the
            // run is installed.
            LogPrintf("KUpdateInst::ParseIndex %s holds an older main program", qUtf8Printable(channel.config.indexName));
            return kResultNothingToUpdate;
        }
        for (check::IndexFileGroup &group : channel.groups)
            group.DropUnchangedItems(
                channel.installDir,
                [](const QString &dir, const check::IndexItem &item) {
                    const auto path = check::ItemInstallPath(dir, item);
                    return !path || IsItemDiffFromFile(item, *path) != 0;
                },
                [](const QString &, const QString &) {});
    }
    LogPrintf("KUpdateInst::ParseIndex return:%d", 0);
    return 0;
}

bool KQuarnUpdate::IsNewest(const RunChannel &channel) const
{
    const QString installed = GetMainExeVersion(m_settings.programDir);
    // A main program without a version (missing, or a build without its
    // record) is never newer than anything: it can always be repaired.
    if (installed == QLatin1String("0.0.0.0"))
        return false;
    for (const check::IndexFileGroup &g : channel.groups)
        for (const check::IndexItem &item : g.items)
            if (item.fn.compare(kMainProgramName, Qt::CaseInsensitive) == 0) {
                // An entry without a version cannot show that it is newer.
                const bool newest = check::VersionGreater(installed, item.ver);
                LogPrintf("KChannel::IsNewest installed:%s, index:%s, return:%d", qUtf8Printable(installed),
                          qUtf8Printable(item.ver), int(newest));
                return newest;
            }
    return false;
}

void KQuarnUpdate::CheckDamaged(bool force, const QList<check::ChannelConfig> &configs)
{
    KUpdateState &s = State();
    uint32_t last = 0;
    {
        KRegKey key;
        if (!key.OpenLocalMachine(kUpdateKey, true) || !key.QueryDWORDValue(QStringLiteral("upwell_need_check_damaged"), &last))
            last = 0;
    }
    LogPrintf("Last check flag:%u, forcecheck:%d", last, int(force));
    bool damaged = false, loaded = false;
    if (!force && s.ranToday && last == 2)
        return; // already found sound today
    if (!force && last == 1)
        damaged = true; // an earlier finding stands until a forced check
    else
        damaged = HasFileDamage(configs, &loaded) > 0;
    if (damaged || (s.options.checkDamaged && !loaded)) {
        KHelper::SetNeedCheckDamaged(1);
        s.options.skipVersionCheck = 1;
        LogPrintf("has file damaged. skip cs3.");
    } else {
        KHelper::SetNeedCheckDamaged(2);
    }
    if (damaged)
        s.fileSystemDamaged = 1;
}

int KQuarnUpdate::HasFileDamage(const QList<check::ChannelConfig> &configs, bool *loaded)
{
    *loaded = false;
    m_damagedCount = 0;
    bool waits = false;
    const QList<WaitingFile> waiting = m_reboot.Waiting();
    for (const check::ChannelConfig &config : configs) {
        if (!QFileInfo(m_localDataDir + config.indexName + QStringLiteral(".txt.old.txt")).isFile())
            continue; // never installed by a run: nothing to compare with
        QList<check::IndexFileGroup> groups;
        if (check::LoadIndexTree(&groups, m_localDataDir, config.indexName, true, RunLog()) != 0)
            continue;
        *loaded = true;
        const QString installDir = config.installFolder.isEmpty() ? m_settings.programDir : config.installFolder;
        for (const check::IndexFileGroup &g : groups)
            for (const check::IndexItem &item : g.items) {
                const auto path = check::ItemInstallPath(installDir, item);
                if (!path)
                    continue;
                const int r = IsItemDiffFromFile(item, *path);
                if (r == 0)
                    continue;
                // A new version waiting for the next start is not damage.
                const QString target = CleanedPath(*path);
                const auto copy = std::find_if(waiting.begin(), waiting.end(),
                                               [&](const WaitingFile &f) { return CleanedPath(f.target) == target; });
                if (copy != waiting.end() && MatchesItem(copy->source, item)) {
                    waits = true;
                    continue;
                }
                ++m_damagedCount;
                LogPrintf("KQuarnUpdate::IsFileDamaged file:%s return 1, damage reason:%d", qUtf8Printable(*path), r);
            }
    }
    if (*loaded && m_damagedCount == 0 && !waits)
        SaveVersionRecord(m_localDataDir + QStringLiteral("activeversion.ini"), engineDataVersion());
    LogPrintf("KQuarnUpdate::HasFileDamage return %d, reboot:%d, loadIndex:%d, damage file count : %d",
              int(m_damagedCount > 0), int(waits), int(*loaded), m_damagedCount);
    return m_damagedCount;
}

bool KQuarnUpdate::lanMissing(const RunChannel &channel) const
{
    // In LAN mode the share holds the index trees as a run left them: nothing
    // is downloaded (the walk only checks each sub-index's digest), and a
    // channel the share does not carry sits out.
    if (!State().options.lanMode || QFileInfo(m_dataDir + channel.config.indexName + QStringLiteral(".txt")).isFile())
        return false;
    LogPrintf("KQuarnUpdate::Create LAN folder has no index of %s", qUtf8Printable(channel.config.indexName));
    return true;
}

int KQuarnUpdate::downloadIndexes()
{
    // Each channel's index tree is fetched by exactly one worker; in quick
    // mode up to four workers share the channels, otherwise one does.
    LogPrintf("KUpdateInst::DownloadIndex ...");
    std::atomic<int> next{-1}, progress{0};
    std::atomic<bool> failed{false};
    const int count = int(m_channels.size());
    // Each worker writes only the slot of the channel it took.
    std::vector<QStringList> cleanPaths(size_t(std::max(count, 0)));
    auto work = [&] {
        while (!failed.load()) {
            const int k = ++next;
            if (k >= count)
                return;
            const RunChannel &channel = m_channels[k];
            check::IndexReporter reporter;
            reporter.fileEvent = [](const check::IndexFileEvent &e) {
                RaiseFileEvent(8, KUpdateFileEvent{e.address, e.localFile, e.result, e.size});
            };
            if (lanMissing(channel))
                continue;
            check::IndexDownloader downloader(State().options.lanMode ? LanIndexChecks() : TransportIndexDownloads(),
                                              reporter, RunLog());
            const int r = TestFault("index-download", channel.config.indexName)
                ? -1
                : downloader.DownloadTree(channel.config.indexName, channel.config.announcedIndex, channel.config.servers,
                                          m_dataDir);
            LogPrintf("KChannel::UpdateIndex return:%d, indexname:%s", r, qUtf8Printable(channel.config.indexName));
            if (r != 0) {
                failed = true;
                return;
            }
            cleanPaths[size_t(k)] = downloader.directSubPaths();
            RaiseEvent(11, uint32_t(++progress), uint32_t(count));
        }
    };
    const int extra = count > 0 && State().IsQuickMode() ? std::min(kDownloadWorkers - 1, count - 1) : 0;
    LogPrintf("KUpdateInst::DownloadIndex channels:%d workers:%d", count, extra + 1);
    RunOnWorkers(extra, work);
    for (int k = 0; k < count; ++k)
        m_channels[k].cleanPaths = cleanPaths[size_t(k)];
    const int result = failed ? kResultIndexDownloadFailed : 0;
    LogPrintf("KUpdateInst::DownloadIndex return:%d", result);
    return result;
}

void KQuarnUpdate::lookUpPatches()
{
    // Every changed file that is installed now may come as a patch from its
    // installed version: the patch service says which have one.
    KPatchFiles &patches = KPatchFiles::Instance();
    patches.Clear();
    std::vector<std::string> servers;
    for (const QString &s : m_patchServers)
        servers.push_back(s.toStdString());
    patches.SetServers(servers);
    for (RunChannel &channel : m_channels)
        for (check::IndexFileGroup &g : channel.groups)
            for (check::IndexItem &item : g.items) {
                item.patchAvailable = 0;
                item.patchName.clear();
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                std::string digest;
                if (!installed || !QFileInfo(*installed).isFile()
                    || !GetFileMd5(installed->toStdString(), item.fn.toStdString(), &digest) || digest.empty())
                    continue;
                item.installedDigest = QString::fromStdString(digest);
                item.patchName = item.installedDigest + QLatin1Char('_') + item.sfn + QStringLiteral(".dif");
                patches.AddPatchFile((item.lp + item.fn).toStdString(), digest, item.sfn.toStdString(),
                                     uint16_t(channel.config.tryType != 0 ? State().tryNo : 0));
            }
    const int r = patches.QueryAllPatchFiles();
    if (r == 0)
        for (RunChannel &channel : m_channels)
            for (check::IndexFileGroup &g : channel.groups)
                for (check::IndexItem &item : g.items)
                    if (!item.patchName.isEmpty())
                        item.patchAvailable = patches.GetPatchFlag((item.lp + item.fn).toLower().toStdString());
    LogPrintf("KUpdateInst::GetAllPatchFiles return %d", r == 0 ? 0 : -1);
}

int KQuarnUpdate::downloadChannel(const RunChannel &channel)
{
    struct Task {
        const check::IndexFileGroup *group;
        const check::IndexItem *item;
    };
    std::vector<Task> tasks;
    for (const check::IndexFileGroup &g : channel.groups)
        for (const check::IndexItem &item : g.items)
            tasks.push_back({&g, &item});
    // Workers take the next file from one counter; the first failure (or a
    // cancel) stops every worker after its current file.
    std::atomic<int> next{-1}, failed{0};
    auto work = [&] {
        for (;;) {
            if (Cancelled())
                return;
            const int k = ++next;
            if (k >= int(tasks.size()))
                return;
            const bool ok = downloadItem(channel, *tasks[size_t(k)].group, *tasks[size_t(k)].item);
            const int count = ok ? failed.load() : ++failed;
            if (count > 0) {
                LogPrintf("MTChannel, download failed. current thread ret:%d, failed count:%d", ok ? 0 : -1, count);
                return;
            }
        }
    };
    // A silent run downloads on one thread so it does not compete with the user.
    const bool oneThread = !State().IsUserMode();
    const int extra = tasks.size() > 1 && !oneThread ? std::min(kDownloadWorkers - 1, int(tasks.size()) - 1) : 0;
    LogPrintf("KMTChannel::DownloadFiles tasks:%d workers:%d", int(tasks.size()), extra + 1);
    RunOnWorkers(extra, work);
    return failed.load();
}

bool KQuarnUpdate::downloadPatch(const RunChannel &channel, const check::IndexFileGroup &group, const check::IndexItem &item,
                                 const QString &staged)
{
    if (!State().patchAllowed || !item.patchAvailable || item.patchName.isEmpty())
        return false;
    const auto installed = check::ItemInstallPath(channel.installDir, item);
    if (!installed)
        return false;
    // The patch is applied to a copy of the installed file (kept apart from
    // the stage, where another item may carry any name), never to the file
    // itself; the result lands in the stage and must match the index.
    const QString base = check::ItemInstallPath(m_updateDir + QStringLiteral("patchbase/") + channel.config.indexName + QLatin1Char('/'), item)
                             .value_or(QString());
    if (base.isEmpty())
        return false;
    QFile::remove(base);
    QDir().mkpath(QFileInfo(base).absolutePath());
    if (!QFile::copy(*installed, base))
        return false;
    bool ok = false;
    for (const QString &server : channel.config.servers) {
        const auto url = check::ItemPatchUrl(server, group, item);
        if (!url)
            break;
        const int r = KHelper::DownloadPatchAndMerge(url->toStdString(), base.toStdString(), staged.toStdString(),
                                                     item.sfn.toStdString(), int64_t(item.fs));
        LogPrintf("KChannel::DownloadPatchAndMerge DownloadFile return:%d, file:%s.p", r, qUtf8Printable(staged));
        QString why;
        if (r == 0 && MatchesItem(staged, item, &why)) {
            ok = true;
            break;
        }
        if (r == 0)
            LogPrintf("KChannel::DownloadPatchAndMerge %s refused: %s", qUtf8Printable(*url), qUtf8Printable(why));
        QFile::remove(staged);
    }
    QFile::remove(base);
    QFile::remove(staged + QStringLiteral(".p"));
    return ok;
}

QString KQuarnUpdate::stagedPath(const RunChannel &channel, const check::IndexItem &item) const
{
    // Named FN so the salted digest (salt: the file name) checks it as it lies.
    return check::ItemInstallPath(m_updateDir + QStringLiteral("stage/") + channel.config.indexName + QLatin1Char('/'), item)
        .value_or(QString());
}

QString KQuarnUpdate::restorePath(const RunChannel &channel, const check::IndexItem &item) const
{
    return check::ItemInstallPath(m_updateDir + QStringLiteral("restore/") + channel.config.indexName + QLatin1Char('/'), item)
        .value_or(QString());
}

bool KQuarnUpdate::downloadItem(const RunChannel &channel, const check::IndexFileGroup &group, const check::IndexItem &item)
{
    const QString staged = stagedPath(channel, item);
    if (staged.isEmpty())
        return false;
    RaiseFileEvent(16, KUpdateFileEvent{QString(), staged, 0, item.sfs});
    if (MatchesItem(staged, item)) {
        LogPrintf("current file is match, no need download: %s", qUtf8Printable(staged));
        return true;
    }
    QFile::remove(staged);
    QDir().mkpath(QFileInfo(staged).absolutePath());
    if (TestFault("cancel", item.fn)) // as the window does when the user confirms closing
        State().runResult = kResultCancelled;
    if (State().options.lanMode) {
        // The share's copy is taken into the stage first and checked there,
        // so what is installed is exactly what passed the checks.
        QString source, why = QStringLiteral("no such file in the LAN folder");
        if (lanSource(group, item, &source) && SafeCopy(source, staged) && MatchesItem(staged, item, &why))
            return true;
        LogPrintf("KChannel::DownloadItem LAN copy %s refused: %s", qUtf8Printable(source), qUtf8Printable(why));
        QFile::remove(staged);
        return false;
    }
    if (downloadPatch(channel, group, item, staged)) {
        TestHook("after-download");
        return true;
    }
    if (TestFault("download", item.fn))
        return false;
    QString address;
    for (const QString &server : channel.config.servers) {
        const auto url = check::ItemObjectUrl(server, group, item);
        if (!url)
            return false;
        address = *url;
        const int r = KHelper::DownloadFileAndDecompressCrc(url->toStdString(), staged.toStdString(), item.c.toStdString(),
                                                            int64_t(item.fs)); // the transport caps the inflated size at it
        QString why;
        if (r == 0 && MatchesItem(staged, item, &why)) {
            TestHook("after-download");
            return true;
        }
        if (r == 0)
            LogPrintf("KChannel::DownloadItem %s refused: %s", qUtf8Printable(*url), qUtf8Printable(why));
        else
            LogPrintf("download fail, error:%d, file:%s, url:%s", r, qUtf8Printable(staged), qUtf8Printable(*url));
        QFile::remove(staged);
    }
    return false;
}

bool KQuarnUpdate::lanSource(const check::IndexFileGroup &group, const check::IndexItem &item, QString *source) const
{
    // A share lays its files out as the data folder does: sub path + LP + FN.
    QString base = m_dataDir + group.subPath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const auto path = check::ItemInstallPath(base, item);
    if (!path || !QFileInfo(*path).isFile())
        return false;
    *source = *path;
    return true;
}

int KQuarnUpdate::DownloadFiles()
{
    uint64_t total = 0;
    int count = 0;
    for (const RunChannel &c : m_channels)
        for (const check::IndexFileGroup &g : c.groups)
            for (const check::IndexItem &item : g.items) {
                total += item.sfs;
                ++count;
            }
    RaiseEvent(15, uint32_t(std::min<uint64_t>(total, UINT32_MAX)), uint32_t(count));
    LogPrintf("KUpdateInst::DownloadFiles ...");
    if (State().patchAllowed)
        lookUpPatches();
    int result = 0;
    for (int i = 0; i < m_channels.size() && result == 0; ++i) {
        if (downloadChannel(m_channels[i]) != 0)
            result = kResultDownloadFailed;
        else if (Cancelled())
            result = kResultCancelled;
        else
            RaiseEvent(17, uint32_t(i), uint32_t(m_channels.size()));
    }
    LogPrintf("KUpdateInst::DownloadFiles return:%d", result);
    if (result == 0)
        KHelper::SetNeedCheckDamaged(3); // what follows replaces the files: the next run looks at them again
    RaiseEvent(18, uint32_t(result));
    return result;
}

int KQuarnUpdate::SaveRebootBackConfig()
{
    // The rollback copy of every installed file a channel is about to replace.
    QDir(m_updateDir + QStringLiteral("restore")).removeRecursively();
    for (const RunChannel &channel : m_channels)
        for (const check::IndexFileGroup &g : channel.groups)
            for (const check::IndexItem &item : g.items) {
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                if (!installed || !QFileInfo(*installed).isFile())
                    continue; // nothing to keep: the file is new in this run
                if (TestFault("backup", item.fn) || !SafeCopy(*installed, restorePath(channel, item))) {
                    LogPrintf("KChannel::SaveRebootBack back-up of %s failed", qUtf8Printable(*installed));
                    return kResultRebootRecordFailed;
                }
            }
    // Every new file is also copied beside the record of files that wait, so
    // one that cannot be replaced now is installed by a later start.
    for (const RunChannel &channel : m_channels)
        for (const check::IndexFileGroup &g : channel.groups)
            for (const check::IndexItem &item : g.items) {
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                if (!installed || m_reboot.AddRebootBackFile(channel.installDir, stagedPath(channel, item), *installed, item) != 0)
                    return kResultRebootRecordFailed;
            }
    if (!m_reboot.AddRebootFile())
        return kResultRebootRecordFailed;
    return 0;
}

void KQuarnUpdate::rollBack(const RunChannel &channel, int replacedCount)
{
    State().AddRolledBackChannel(channel.config.indexName);
    int n = 0;
    for (const check::IndexFileGroup &g : channel.groups)
        for (const check::IndexItem &item : g.items) {
            if (n++ >= replacedCount) {
                if (const auto installed = check::ItemInstallPath(channel.installDir, item))
                    m_reboot.RemoveRebootFile(channel.installDir, *installed);
                continue;
            }
            const auto installed = check::ItemInstallPath(channel.installDir, item);
            const QString backup = restorePath(channel, item);
            if (!installed)
                continue;
            m_reboot.RemoveRebootFile(channel.installDir, *installed);
            if (QFileInfo::exists(backup))
                SafeCopy(backup, *installed);
            else
                QFile::remove(*installed); // the file was new in this run
        }
}

int KQuarnUpdate::Update()
{
    int count = 0;
    for (const RunChannel &c : m_channels)
        count += c.changedFiles();
    RaiseEvent(19, uint32_t(count));
    int result = renameSelf();
    QSet<QString> selfDone;
    if (result == 0)
        selfDone.insert(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    for (int i = 0; i < m_channels.size() && result == 0; ++i) {
        const RunChannel &channel = m_channels[i];
        int replaced = 0;
        for (const check::IndexFileGroup &g : channel.groups) {
            for (const check::IndexItem &item : g.items) {
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                const QString staged = stagedPath(channel, item);
                ++replaced;
                if (installed && selfDone.contains(QFileInfo(*installed).canonicalFilePath()))
                    continue;
                if (channel.fast) {
                    installFast(channel, item, installed, staged);
                    continue;
                }
                if (installed)
                    KWatchList::Match(staged, *installed);
                if (installed && State().IsGroupUpdate(channel.config.indexName) && !IsIgnoredRebootFile(*installed)) {
                    // Group mode: every file waits in the record; the re-update
                    // installs the group as a whole, or the next start does.
                    LogPrintf("KChannel::ReplaceAtReboot %s", qUtf8Printable(*installed));
                    State().needReboot = 1;
                    RaiseEvent(20, 0);
                    continue;
                }
                if (installed && FileInUse(*installed)) {
                    // Stays in the record; installed at the next start.
                    LogPrintf("KChannel::Update %s is in use, it waits for the next start", qUtf8Printable(*installed));
                    State().needReboot = 1;
                    RaiseEvent(20, 0);
                    continue;
                }
                bool ok = installed && !TestFault("replace", item.fn) && MatchesItem(staged, item) && SafeCopy(staged, *installed) && MatchesItem(*installed, item);
                if (ok) {
                    m_reboot.RemoveRebootFile(channel.installDir, *installed);
                    KNotifyDefendReload::Instance().AddUpdatedFile(*installed);
                    KWatchList::RecordAfter(*installed);
                }
                RaiseEvent(20, ok ? 0u : uint32_t(-1));
                if (!ok) {
                    LogPrintf("KChannel::Update replacing %s failed; the channel is rolled back",
                              qUtf8Printable(installed.value_or(item.fn)));
                    rollBack(channel, replaced);
                    result = kResultReplaceFailed;
                    break;
                }
                TestHook("between-files");
            }
            if (result != 0)
                break;
        }
        if (result == 0)
            RaiseEvent(21, uint32_t(i), uint32_t(m_channels.size()));
    }
    m_reboot.SaveRebootConfig();
    LogPrintf("KUpdateInst::Update return:%d", result);
    RaiseEvent(22, uint32_t(result));
    return result;
}

void KQuarnUpdate::installFast(const RunChannel &channel, const check::IndexItem &item, const std::optional<QString> &installed,
                               const QString &staged)
{
    // A "fast" channel installs each file at once, in use or not (the rename
    // leaves a running program its old file); a file that cannot go in now
    // keeps its entry in the record and goes in at the next start. It never
    // fails the replacement and keeps no watch-list records.
    const bool ok = installed && !TestFault("replace", item.fn) && MatchesItem(staged, item) && SafeCopy(staged, *installed)
        && MatchesItem(*installed, item);
    const QString target = installed.value_or(item.fn);
    if (ok) {
        m_reboot.RemoveRebootFile(channel.installDir, *installed);
        KNotifyDefendReload::Instance().AddUpdatedFile(*installed);
        ReportEventText(QStringLiteral("更新文件:%1 %2").arg(target, QStringLiteral("成功")));
    } else {
        LogPrintf("KFastChannel::Update %s waits for the next start", qUtf8Printable(target));
        ReportEventText(QStringLiteral("更新文件:%1 %2").arg(target, QStringLiteral("失败，重启后生效")));
    }
    RaiseEvent(20, 0);
}

int KQuarnUpdate::renameSelf()
{
    // upwell replaces its own program before any channel runs. A running
    // program is replaced by renaming over it; the process keeps the old one.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    for (const RunChannel &channel : m_channels)
        for (const check::IndexFileGroup &g : channel.groups)
            for (const check::IndexItem &item : g.items) {
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                if (!installed || QFileInfo(*installed).canonicalFilePath() != self)
                    continue;
                const QString staged = stagedPath(channel, item);
                const QString bak = *installed + QStringLiteral(".bak");
                QFile::remove(bak);
                if (!SafeCopy(*installed, bak))
                    return kResultReplaceFailed;
                uint32_t want = 0, got = 0;
                const bool replaced = MatchesItem(staged, item) && SafeCopy(staged, *installed);
                if (replaced && FileCrc(staged, &want) && FileCrc(*installed, &got) && want == got) {
                    LogPrintf("SelfUpdate::renameUpdate double check success");
                    m_reboot.RemoveRebootFile(channel.installDir, *installed);
                    QFile::remove(bak);
                    return 0;
                }
                LogPrintf("SelfUpdate::renameUpdate double check failed, file : %s", qUtf8Printable(*installed));
                SafeCopy(bak, *installed);
                QFile::remove(bak);
                return kResultReplaceFailed;
            }
    return 0;
}

int KQuarnUpdate::Reupdate()
{
    RaiseEvent(25);
    if (State().options.silent) {
        ReupdateSilent();
    } else {
        // The window asks the user before ending programs. The outcome the
        // version records look at: 1 everything waiting was installed, 4
        // nothing waits.
        const bool waited = !m_reboot.Waiting().isEmpty();
        const int failed = InstallWaitingFiles();
        State().reupdateResult = failed != 0 ? 0 : waited ? 1 : 4;
    }
    RaiseEvent(29);
    return 0;
}

int KQuarnUpdate::ReupdateSilent()
{
    KUpdateState &s = State();
    int outcome = 1;
    const QList<WaitingFile> waiting = m_reboot.Waiting();
    bool inUse = false;
    for (const WaitingFile &f : waiting)
        inUse = inUse || FileInUse(f.target);
    int engineFiles = 0;
    for (const RunChannel &channel : std::as_const(m_channels))
        if (channel.config.indexName.compare(EngineChannelName(), Qt::CaseInsensitive) == 0)
            engineFiles += channel.changedFiles();
    if (s.forceReboot && (s.IsGroupUpdate(QString()) || engineFiles == 0)) {
        LogPrintf("KReupdate::ReupdateSilent IsDriverUpdated return TRUE");
        outcome = 2;
    } else if (waiting.isEmpty()) {
        outcome = 4;
    } else if (s.autoReupdateDelay == -1 || SecondsSinceBoot() < s.autoReupdateDelay) {
        // The configured quiet time after a boot: the files wait for a later run.
        LogPrintf("KUpdater::ReUpdateFile current time is low than time of autoreupdate");
        outcome = 7;
    } else if (const int refused = NeedRebootOutcome(waiting)) {
        LogPrintf("KReupdate::ReupdateSilent IsNeedReboot return TRUE");
        outcome = refused;
    } else if (inUse) {
        // The programs holding waiting files are ended first; Veskar is asked.
        bool restart = false;
        const int r = ExitActiveProcess(m_settings.programDir, GetAllQuarnProcess(m_settings.programDir), RunWaitClock(),
                                        &restart);
        LogPrintf("KReupdate::ReupdateSilent ExitActiveProcess return:%d", r);
        if (r != 0)
            outcome = 14; // declined or still running: the files keep waiting
        // Veskar ended for the update is started again afterwards, even when
        // a later step fails (the window does it at event 29, upwell without
        // one after the run).
        s.startMainAfterReupdate = restart ? 1 : 0;
    }
    if (outcome == 1) {
        if (s.IsGroupUpdate(QString()))
            outcome = installGroup(waiting);
        else if (InstallWaitingFiles() != 0)
            outcome = 16;
    }
    if (outcome == 1 && m_reboot.empty())
        s.needReboot = 0;
    s.reupdateResult = outcome;
    LogPrintf("KReupdate::ReupdateSilent succeed:%d, error:%d, return:%d", int(outcome == 1), outcome, outcome == 1 ? 0 : -1);
    return outcome == 1 ? 0 : -1;
}

int KQuarnUpdate::NeedRebootOutcome(const QList<WaitingFile> &waiting) const
{
    const KUpdateState &s = State();
    QStringList targets;
    for (const WaitingFile &f : waiting)
        targets.append(f.target);
    if (!s.firstUpdate && isOnRebootFileList(targets))
        return 17; // only the next start installs these
    // A program from elsewhere has a waiting file loaded: it is not ours to
    // end, so the files wait for the next start.
    if (!s.firstUpdate && IsHasOtherProcess(m_settings.programDir, targets))
        return 8;
    if (!IsDataFileWriteAble(targets))
        return 9;
    if (!s.IsGroupUpdate(QString())) {
        LogPrintf("KReupdate::IsNeedReboot group update is FALSE");
        return 0;
    }
    // A group goes in whole, and upwell cannot end itself to free a file
    // it has loaded.
    return IsNeedExitPellup(targets) ? 10 : 0;
}

bool KQuarnUpdate::isOnRebootFileList(const QStringList &targets) const
{
    const QStringList names = LoadRebootFileList(m_dataDir);
    for (const QString &t : targets) {
        const QString name = QFileInfo(t).fileName();
        for (const QString &n : names)
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                LogPrintf("KReupdate::IsNeedReboot %s is on the reboot-file list", qUtf8Printable(t));
                return true;
            }
    }
    return false;
}

int KQuarnUpdate::ReupdateFromWindow()
{
    // The user asked for it (or upwell was started for it): unlike the
    // silent path there is no delay or reboot check, and Veskar's own answer
    // to the exit request decides whether the files go in now.
    KUpdateState &s = State();
    int outcome = 1;
    int answer = -1;
    const QList<WaitingFile> waiting = m_reboot.Waiting();
    if (s.forceReboot) {
        LogPrintf("KReupdate::ReupdateSilent IsDriverUpdated return TRUE");
        outcome = 2;
    } else if (waiting.isEmpty()) {
        // Nothing waits: Veskar is not bothered.
        outcome = 4;
        answer = 0;
    } else {
        const QList<fmplat::ProcessEntry> processes = GetAllQuarnProcess(m_settings.programDir);
        LogPrintf("KReupdate::Reupdate GetQuarnProcess return:%d", 0);
        RaiseEvent(31, 40);
        // The window steps aside so Veskar's question is seen.
        RaiseEvent(251);
        bool restart = false;
        const int r = ExitActiveProcess(m_settings.programDir, processes, RunWaitClock(), &restart);
        LogPrintf("KReupdate::Reupdate ExitActiveProcess return:%d", r);
        // Veskar ended at our request is started again after the update,
        // even when a later step fails.
        if (restart)
            s.mainWasRunning = 1;
        if (r != 0) {
            outcome = 14;
        } else {
            RaiseEvent(31, 60);
            if (s.IsGroupUpdate(QString()))
                outcome = installGroup(waiting);
            else if (InstallWaitingFiles() != 0)
                outcome = 16;
            if (outcome == 1) {
                RaiseEvent(31, 80);
                if (m_reboot.empty())
                    s.needReboot = 0;
                answer = 0;
            }
        }
    }
    s.reupdateResult = outcome;
    RaiseEvent(31, 100);
    LogPrintf("KReupdate::Reupdate return:%d", answer);
    return answer;
}

int KQuarnUpdate::installGroup(const QList<WaitingFile> &waiting)
{
    for (const WaitingFile &f : waiting)
        if (!IsWritableForGroup(f.target)) {
            // The group goes in whole or not at all: everything waits, except
            // the files that never wait for a restart.
            LogPrintf("KReupdate::IsAllWritable file is not writable:%s", qUtf8Printable(f.target));
            const int failed = InstallWaiting(m_reboot, nullptr, [](const WaitingFile &w) { return IsIgnoredRebootFile(w.target); });
            LogPrintf("KReupdate::UpdateIgnoreRebootFiles return %d", failed);
            return 15;
        }
    WaitForLockFile(State().options.silent != 0, RunWaitClock());
    QStringList failed;
    if (InstallWaiting(m_reboot, &failed) == 0)
        return 1;
    // Each failed file marks the channel whose back-ups hold its old version;
    // the marked channels go back to those copies as a whole.
    LogPrintf("Reupdate, roolback");
    KBackupRegistry backups;
    for (const RunChannel &channel : std::as_const(m_channels))
        for (const check::IndexFileGroup &g : channel.groups)
            for (const check::IndexItem &item : g.items)
                if (const auto installed = check::ItemInstallPath(channel.installDir, item))
                    backups.Add(channel.config.indexName, *installed);
    for (const QString &target : std::as_const(failed))
        backups.MarkRollback(target);
    for (const RunChannel &channel : std::as_const(m_channels))
        if (backups.IsMarked(channel.config.indexName)) {
            LogPrintf("KBackupRegistry::Rollback channel %s", qUtf8Printable(channel.config.indexName));
            rollBack(channel, INT_MAX);
        }
    m_reboot.SaveRebootConfig();
    return 16;
}

int KQuarnUpdate::InstallWaitingFiles() { return InstallWaiting(m_reboot); }

namespace {

// The update configuration goes in last, and only after every other waiting
// file went in: it describes the files, so it must never run ahead of them.
bool IsUpdateConfig(const WaitingFile &f) { return f.target.endsWith(QLatin1String("ressrc/chs/upcfg.dat"), Qt::CaseInsensitive); }

} // namespace

int InstallWaiting(KRebootConfigWritter &reboot, QStringList *failedTargets, const std::function<bool(const WaitingFile &)> &only)
{
    int failed = 0;
    QList<WaitingFile> waiting = reboot.Waiting();
    std::stable_partition(waiting.begin(), waiting.end(), [](const WaitingFile &f) { return !IsUpdateConfig(f); });
    bool othersWait = false;
    for (const WaitingFile &f : std::as_const(waiting)) {
        const bool config = IsUpdateConfig(f);
        if (FileInUse(f.target) || (only && !only(f))) {
            othersWait = othersWait || !config;
            continue;
        }
        if (config) {
            if (othersWait) {
                LogPrintf("upcfg.dat pending update.  %s", qUtf8Printable(f.target));
                continue;
            }
            LogPrintf("upcfg.dat update.  %s", qUtf8Printable(f.target));
        }
        uint32_t crc = 0;
        bool ok = false;
        if (TestFault("reupdate", QFileInfo(f.target).fileName())) {
            LogPrintf("Reupdate: installing %s failed", qUtf8Printable(f.target));
        } else if (!FileCrc(f.source, &crc) || QString::number(crc) != f.crc) {
            // A copy that is gone or damaged is never installed.
            LogPrintf("Reupdate: %s has no sound copy, dropped", qUtf8Printable(f.target));
            reboot.RemoveRebootFile(f.installDir, f.target);
        } else if (SafeCopy(f.source, f.target)) {
            LogPrintf("Reupdate: installed %s", qUtf8Printable(f.target));
            reboot.RemoveRebootFile(f.installDir, f.target);
            KNotifyDefendReload::Instance().AddUpdatedFile(f.target);
            ok = true;
        }
        if (!ok && !config) {
            ++failed;
            othersWait = true;
            if (failedTargets)
                failedTargets->append(f.target);
        }
    }
    if (!waiting.isEmpty() || !reboot.empty())
        reboot.SaveRebootConfig();
    return failed;
}

void KBackupRegistry::Add(const QString &channel, const QString &installed) { m_channelOf.insert(CleanedPath(installed), channel); }

void KBackupRegistry::MarkRollback(const QString &installed)
{
    const auto it = m_channelOf.constFind(CleanedPath(installed));
    if (it == m_channelOf.constEnd()) {
        LogPrintf("KBackupRegistry::MarkRollback no channel holds %s", qUtf8Printable(installed));
        return;
    }
    m_marked.insert(*it);
}

void KBackupRegistry::Clear()
{
    m_channelOf.clear();
    m_marked.clear();
}

int RunPendingOperations(const QString &programDir)
{
    const QString dir = programDir.endsWith(QLatin1Char('/')) ? programDir : programDir + QLatin1Char('/');
    // Run as root before anybody logs in: a record that another user could
    // have written or read is not followed.
    for (const QString &name : {QStringLiteral("update/rebootconfig.dat"), QStringLiteral("update/rebootconfig2.dat")}) {
        const QString record = dir + name;
        struct stat st {};
        if (::lstat(QFile::encodeName(record).constData(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || (st.st_mode & 077) != 0 || !fmplat::IsTrustedFile(record)) {
            LogPrintf("KRebootOperations refused record %s (mode %o, owner %u)", qUtf8Printable(record),
                      unsigned(st.st_mode & 07777), unsigned(st.st_uid));
            return -1;
        }
    }
    KRebootConfigWritter reboot;
    reboot.Init(dir);
    const int failed = InstallWaiting(reboot);
    LogPrintf("KRebootOperations return:%d", failed);
    return failed;
}

int ExecHotfix(const QString &programDir, const QString &name)
{
    const QString path = programDir + name;
    int rc = 0;
    if (!QFileInfo::exists(path)) {
        LogPrintf("no hotfix file exist path:%s", qUtf8Printable(path));
    } else {
        using HotFix = int (*)(int, int, int);
        void *lib = LoadTrustedLibrary(path); // stays loaded
        auto entry = lib ? reinterpret_cast<HotFix>(::dlsym(lib, "RZHotFix2")) : nullptr;
        if (!lib)
            LogPrintf("KUpdateInst::ExecHotfix %s is not trusted or does not load", qUtf8Printable(path));
        rc = entry && entry(0, 0, 0) != 0 ? 0 : -1;
    }
    LogPrintf("KUpdateInst::ExecHotfix return:%d", rc);
    return rc;
}

bool KQuarnUpdate::isScrollBack(const RunChannel &channel) const
{
    if (State().tryNoChanged)
        return false;
    auto version = [](const QString &file) { return fm::ini::ToInt64(ReadVersionRecord(file)); };
    const QString top = m_dataDir + channel.config.indexName + QStringLiteral(".txt");
    const bool back = version(top) < version(m_localDataDir + channel.config.indexName + QStringLiteral(".txt.old.txt"));
    LogPrintf("KChannel::IsScrollBack name:%s return:%d", qUtf8Printable(channel.config.indexName), int(back));
    return back;
}

QString KQuarnUpdate::engineDataVersion() const
{
    const QString v = ReadVersionRecord(m_localDataDir + EngineChannelName() + QStringLiteral(".txt.old.txt"));
    return v.isEmpty() ? QStringLiteral("0") : v;
}

void KQuarnUpdate::initVersionRecords()
{
    // "arriveversion.ini": the engine data version that arrived;
    // "activeversion.ini": the one in use. A new channel list starts both over.
    // Both belong to this installation: a LAN share is only read.
    const QString arrive = m_localDataDir + QStringLiteral("arriveversion.ini");
    const QString active = m_localDataDir + QStringLiteral("activeversion.ini");
    if (State().tryNoChanged) {
        LogPrintf("tryno changed, clean version.");
        SaveVersionRecord(arrive, QStringLiteral("0"));
        SaveVersionRecord(active, QStringLiteral("0"));
        return;
    }
    if (!QFileInfo::exists(arrive)) {
        const QString v = engineDataVersion();
        SaveVersionRecord(arrive, v);
        LogPrintf("No arriveversion.ini, create, and write version:%s", qUtf8Printable(v));
    }
}

void KQuarnUpdate::saveEngineVersionRecords()
{
    bool engine = false;
    for (const RunChannel &channel : m_channels)
        engine = engine || channel.config.indexName.compare(EngineChannelName(), Qt::CaseInsensitive) == 0;
    if (!engine) {
        LogPrintf("No rok update, no version info update");
        return;
    }
    const QString v = engineDataVersion();
    SaveVersionRecord(m_localDataDir + QStringLiteral("arriveversion.ini"), v);
    if (!State().options.silent)
        return;
    const int reupdate = State().reupdateResult;
    LogPrintf("reupdate result:%d", reupdate);
    if (reupdate == 1 || reupdate == 4 || reupdate == 5) {
        LogPrintf("update rok successful, update active version");
        SaveVersionRecord(m_localDataDir + QStringLiteral("activeversion.ini"), v);
    }
}

int KQuarnUpdate::backupIndexes(const RunChannel &channel)
{
    // The top index, then every leaf index of its tree, each beside itself as
    // ".old.txt". A rolled-back or failed run never gets here, so the copies
    // always describe the files that are installed. They are kept in this
    // installation's data folder: a LAN share is only read.
    auto backupOf = [this](const QString &file) {
        const QString copy = m_localDataDir + QDir(m_dataDir).relativeFilePath(file) + QStringLiteral(".old.txt");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        return copy;
    };
    const QString top = m_dataDir + channel.config.indexName + QStringLiteral(".txt");
    if (!SafeCopy(top, backupOf(top)))
        LogPrintf("KChannel::RecursiveBackupIndex fail, path:%s", qUtf8Printable(top));
    const int r = check::BackupIndexTree(m_dataDir, channel.config.indexName, [&backupOf](const QString &file) {
        if (SafeCopy(file, backupOf(file)))
            return true;
        LogPrintf("KChannel::RecursiveBackupIndex fail, path:%s", qUtf8Printable(file));
        return false;
    });
    LogPrintf("KChannel::RecursiveBackupIndex return:%d, name:%s", r, qUtf8Printable(channel.config.indexName));
    return r;
}

void KQuarnUpdate::Finish(int result)
{
    KUpdateState &s = State();
    for (const char *name : kHotfixLibraries)
        ExecHotfix(m_settings.programDir, QString::fromLatin1(name));
    const QString mainVersion = GetMainVersion(m_settings.programDir);
    LogPrintf("KUpdater::SaveVersionToReg return %d, version:%s", int(!mainVersion.isEmpty()), qUtf8Printable(mainVersion));
    SaveTryNo();
    const int runResult = s.runResult.load();
    if (runResult == kResultUpdated) {
        SaveEngineVersion();
        KNotifyDefendReload::Instance().Notify();
        // The window's version line reads "fmmain.ini"; files still waiting
        // for a restart are not the installed version yet.
        if (!s.needReboot && !s.forceReboot)
            SaveVersionToMainIni(m_settings.programDir, m_localDataDir, EngineChannelName());
    }
    if (result == 0) {
        // The installed indexes become the ones an older index is compared with.
        int failed = 0;
        for (const RunChannel &channel : m_channels)
            if (!channel.scrolledBack && !lanMissing(channel) && backupIndexes(channel) != 0)
                ++failed;
        LogPrintf("KUpdateInst::BackupIndex return:%d", failed);
        saveEngineVersionRecords();
    }
    if (m_protocol)
        m_protocol->OnUpdateEnd(result == 0 || (result == kResultNothingToUpdate && m_alreadyCurrent));
    if (runResult != kResultNothingToUpdate && !m_versionRecord.channelName.isEmpty()
        && !m_protocol->IsChannelExcluded(m_versionRecord.channelName))
        LogPrintf("Version: prev:%u, cur:%u, new:%u", m_versionRecord.preVer, m_versionRecord.curVer,
                  check::HexToUint32(m_versionRecord.indexName));
    // The first failed run of a series: after 30 days of them the service is
    // no longer asked. Nothing to update is no failure.
    if (runResult == kResultUpdated || runResult == kResultNothingToUpdate)
        SetUpdateRegString(QStringLiteral("updatefailed"), QString());
    else if (GetDaysSinceUpdateFailed() < 1)
        SetRegTimeNow(QStringLiteral("updatefailed"));
    QDir(m_updateDir + QStringLiteral("patchbase")).removeRecursively();
    if (s.options.clean && !s.needReboot && (result == kResultUpdated || result == kResultNothingToUpdate))
        cleanChannels();
    processReupdateInfo();
}

void KQuarnUpdate::SaveTryNo()
{
    {
        KRegKey key;
        if (key.OpenLocalMachine(kUpdateKey, false))
            key.SetDWORDValue(QStringLiteral("TryNo"), uint32_t(State().tryNo));
    }
    // A run that brought a new channel list is followed by a run with it.
    if (!QFileInfo::exists(check::ExternChannelListPath(m_settings.programDir))) {
        LogPrintf("KUpdateInst::CheckTryNoChanged newTryNo:%d oldTryNo:%d", 0, State().tryNo);
        return;
    }
    const int now = check::ExternChannelListTryNo(m_settings.programDir);
    LogPrintf("KUpdateInst::CheckTryNoChanged newTryNo:%d oldTryNo:%d", now, State().tryNo);
    // A list without a TryNo (-1) is the same list to the next run: starting
    // one for it would start the next one too, without end. So would two
    // mirrors that serve lists with different TryNos: a run started by such
    // a restart takes the list it has and restarts no more.
    if (now == -1 || now == State().tryNo)
        return;
    if (State().options.channelListRestarted) {
        LogPrintf("KUpdateInst::CheckTryNoChanged started by a restart for a new channel list: no further restart");
        return;
    }
    State().channelListChanged = 1;
    State().restartSelf = 1;
}

void KQuarnUpdate::cleanChannels()
{
    // What the run downloaded and no longer needs; index files, the update
    // configuration and the version records stay. Never the LAN share.
    for (const RunChannel &channel : std::as_const(m_channels))
        for (const QString &path : channel.cleanPaths) {
            LogPrintf("Clean path<%s>:%s", qUtf8Printable(channel.config.indexName), qUtf8Printable(m_localDataDir + path));
            CleanFolder(m_localDataDir + path);
        }
    QDir(m_updateDir + QStringLiteral("stage")).removeRecursively();
    CleanFolder(m_localDataDir + QStringLiteral("download/"));
    ReportEventText(QStringLiteral("清理升级产生的临时文件"));
    LogPrintf("KUpdateInst::Clean return:%d", 0);
}

void KQuarnUpdate::processReupdateInfo()
{
    KUpdateState &s = State();
    int rc = -1;
    if (s.options.silent) {
        LogPrintf("KUpdater::ProcessReupdateInfo is silentmode skip detect pellup module");
        return;
    }
    if (s.needReboot) {
        // Files wait for a restart: the finish page offers the restart the
        // waiting files need when nothing short of one can install them.
        if (s.forceReboot || NeedRebootOutcome(m_reboot.Waiting()) != 0)
            s.rebootCompulsory = 1;
        rc = 0;
    }
    LogPrintf("KUpdater::ProcessReupdateInfo return %d", rc);
}

// ---- KUpdater ----

KUpdater::~KUpdater()
{
    if (m_worker.joinable())
        m_worker.join();
}

int KUpdater::Init()
{
    auto update = std::make_unique<KQuarnUpdate>();
    if (update->Init() == 0)
        m_update = std::move(update);
    return 0;
}

int KUpdater::Start()
{
    if (m_worker.joinable())
        return -1;
    m_exitCode = 0;
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error &) {
        return -1;
    }
    return 0;
}

int KUpdater::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
    return m_exitCode;
}

int KUpdater::Stop() { return Wait(), 0; }

int KUpdater::SetConfig()
{
    const KUpdateState &s = State();
    const int pause = s.IsQuickMode() ? -1 : s.calcSleepMs;
    LogPrintf("SetConfig, SleepMS:%d", pause);
    // The running transport takes them at once: the remote settings arrive
    // after the transport was set up for the run, and the window may turn a
    // background run into a quick one.
    ApplyRunLimits(s.netTimeoutLimit, pause);
    return 0;
}

int KUpdater::SaveTryNo()
{
    if (m_update)
        m_update->SaveTryNo();
    return 0;
}

void KUpdater::Run()
{
    fmplat::NamedEvent running;
    running.Create(kUpdatingEventName, false, false);
    RaiseEvent(1);
    // The proxy the user set for updates carries every request of the run.
    KProxySetting proxy;
    if (proxy.LoadFromRegistry()) {
        State().SetProxyState(proxy);
        State().proxyInUse = 1;
        LogPrintf("KUpdater::Run proxy method:%d, host:%s, port:%s", proxy.method, proxy.host.c_str(), proxy.portText.c_str());
    }
    SetConfig();
    if (m_update) {
        m_update->InstallWaitingFiles();
        int r = m_update->Create();
        if (r == 0) {
            SetConfig();
            r = m_update->DownloadFiles();
        }
        if (r == 0 && Cancelled())
            r = kResultCancelled; // nothing is replaced once the user cancelled
        if (r == 0)
            r = m_update->SaveRebootBackConfig();
        if (r == 0)
            r = m_update->Update();
        if (r == 0)
            r = m_update->Reupdate();
        int expected = State().runResult.load();
        if (expected == kResultUpdated || expected == kResultNothingToUpdate)
            State().runResult = r;
        m_update->Finish(r);
    }
    NotifyAfterRun();
    LogPrintf("KUpdater::Run result:%d", State().runResult.load());
    RaiseEvent(33);
    m_exitCode = 0;
}

void KUpdater::NotifyAfterRun()
{
    KUpdateState &s = State();
    const int result = s.runResult.load();
    if (s.forceReboot) {
        // A driver waits for the machine's restart: the run's copies for a
        // rollback are of no use any more.
        KHelper::SetRegForceReboot();
        s.needReboot = 1;
        s.rebootCompulsory = 1;
        QDir(s.GetAppDir() + QStringLiteral("update/restore")).removeRecursively();
    }
    if (result == kResultNothingToUpdate) {
        ReportEventText(QStringLiteral("目前已是最新版本"));
        return;
    }
    if (result != kResultUpdated) {
        // What the window's failure page tells the user about the network.
        s.trayConnectStatus = KHelper::GetTrayConnectStatus();
        s.networkTestResult = KHelper::TestNetwork();
        const uint32_t failedStarts = KHelper::GetFailTime();
        LogPrintf("KUpdater::NotifyAfterRun network:%d, proxy:%d, failed starts:%u, proxy download failed:%d",
                  s.networkTestResult, s.proxyInUse.load(), failedStarts, s.proxyDownloadFailed());
        if (s.networkTestResult == 0 && s.proxyInUse && failedStarts > 20 && s.proxyDownloadFailed()) {
            // The network answers but the proxy has failed for many starts:
            // the next runs connect directly.
            KRegKey key;
            if (key.OpenLocalMachine(kUpdateKey, false))
                key.SetDWORDValue(QStringLiteral("Update Proxy Method"), 0);
            LogPrintf("KUpdater::NotifyAfterRun proxy switched off");
        }
        ReportEventText(QStringLiteral("升级失败"));
        return;
    }
    StartUpdateNotifier(); // the uninstall entry's version and the list of updated files
}

} // namespace upwell::run
