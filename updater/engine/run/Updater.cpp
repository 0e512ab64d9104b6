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

bool IsSpaceHungryMethod(const QString &method)
{
    for (const char *m : {"bin", "fast", "defend"})
        if (method.compare(QLatin1String(m), Qt::CaseInsensitive) == 0)
            return true;
    return false;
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
    m_dataDir = State().GetDataDir();
    if (m_dataDir.isEmpty())
        m_dataDir = m_localDataDir;
    m_reboot.Init(m_settings.programDir);
    m_patchServers = PatchServers(m_settings.programDir);
    return 0;
}

int KQuarnUpdate::Create()
{
    RaiseEvent(7);
    int result = 0;
    m_alreadyCurrent = false;
    m_channels.clear();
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
    QDir().mkpath(m_dataDir);
    initVersionRecords();
    QStringList urls{m_settings.queryAddress};
    urls += m_patchServers;
    for (const check::ChannelConfig &c : lists.configs)
        urls += c.servers;
    InstallNetSettings(MakeRunNetSettings(urls));

    m_protocol = std::make_unique<check::KUpdateProtocol>(m_settings, TransportPost(), nullptr, RunLog());
    m_protocol->Init();
    QHash<QString, check::ChannelUpgradeInfo> announced;
    if (lists.result != 0 || TestFault("channel-list")) {
        LogPrintf("KQuarnUpdate::Create no channel list");
        result = kResultChannelFailed;
    } else if (!State().IsSkipVersionCheck()) {
        if (!m_protocol->UpdateRequest()) {
            result = kResultServiceUnreachable;
        } else {
            State().patchAllowed = m_protocol->patchOn() ? 1 : 0;
            for (const check::ChannelUpgradeInfo &info : m_protocol->channels())
                if (!info.indexName.isEmpty() && HexToNumber(info.indexName) != info.curVer)
                    announced.insert(info.channelName.toLower(), info);
            if (announced.isEmpty() || !(m_protocol->normalUpgrade() || m_protocol->fastUpgrade()))
                result = kResultNothingToUpdate;
        }
    }
    QSet<QString> runNames, excluded;
    if (result == 0) {
        // Little free space: the channels of the large methods sit this run out.
        const int64_t freeMb = FreeMegabytes(m_settings.programDir);
        LogPrintf("KQuarnUpdate::CheckDiskSize diskSpace:%lld MB", static_cast<long long>(freeMb));
        const bool lowSpace = freeMb >= 0 && freeMb < kMinFreeMb;
        for (check::ChannelConfig config : lists.configs) {
            if (!State().MatchChannelTypeFilter(config.method) || !State().MatchChannelNameFilter(config.indexName))
                continue;
            QString announcedName = config.indexName;
            if (!State().IsSkipVersionCheck()) {
                auto it = announced.find(config.indexName.toLower());
                if (it == announced.end())
                    continue;
                config.announcedIndex = it->indexName;
                config.announcedCrc = it->indexCrc;
                announcedName = it->channelName;
            }
            if (lowSpace && IsSpaceHungryMethod(config.method)) {
                LogPrintf("KUpdateInst::DisableChannelByMethod method:%s delete channle:%s", qUtf8Printable(config.method),
                          qUtf8Printable(config.indexName));
                excluded.insert(announcedName);
                continue;
            }
            runNames.insert(announcedName);
            RunChannel channel;
            channel.config = config;
            channel.installDir = config.installFolder.isEmpty() ? m_settings.programDir : config.installFolder;
            m_channels.append(channel);
        }
        m_protocol->setExcludedChannels(excluded);
        m_protocol->setRunChannels(runNames);
        if (m_channels.isEmpty())
            result = kResultNothingToUpdate;
    }
    const bool lan = State().options.lanMode != 0;
    if (!lan)
        QDir().mkpath(m_dataDir);
    if (result == 0)
        result = downloadIndexes();
    bool skipped = false;
    for (RunChannel &channel : m_channels) {
        if (result != 0)
            break;
        if (lanMissing(channel))
            continue;
        if (isScrollBack(channel)) {
            // A validly signed but older index than the one installed: the
            // channel sits this run out, unless the channel list changed.
            channel.groups.clear();
            channel.scrolledBack = true;
            skipped = true;
            continue;
        }
        if (TestFault("index-parse")
            || check::LoadIndexTree(&channel.groups, m_dataDir, channel.config.indexName, false, RunLog()) != 0) {
            LogPrintf("KUpdateInst::ParseIndex return:%d", kResultIndexParseFailed);
            result = kResultIndexParseFailed;
            break;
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
    if (result == 0) {
        int changed = 0;
        for (const RunChannel &c : m_channels)
            changed += c.changedFiles();
        if (changed == 0) {
            // The installation already is the announced version (a killed run's
            // waiting files were installed at this start): record it as such.
            m_alreadyCurrent = !skipped;
            result = kResultNothingToUpdate;
        }
    }
    LogPrintf("KQuarnUpdate::Create return:%d", result);
    RaiseEvent(9, uint32_t(result));
    return result;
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
        SaveVersionRecord(m_dataDir + QStringLiteral("activeversion.ini"), engineDataVersion());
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
            RaiseEvent(11, uint32_t(++progress), uint32_t(count));
        }
    };
    const int extra = count > 0 && State().IsQuickMode() ? std::min(kDownloadWorkers - 1, count - 1) : 0;
    LogPrintf("KUpdateInst::DownloadIndex channels:%d workers:%d", count, extra + 1);
    RunOnWorkers(extra, work);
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
    QStringList targets;
    for (const WaitingFile &f : waiting)
        targets.append(f.target);
    if (waiting.isEmpty()) {
        outcome = 4;
    } else if (s.autoReupdateDelay == -1 || SecondsSinceBoot() < s.autoReupdateDelay) {
        // The configured quiet time after a boot: the files wait for a later run.
        LogPrintf("KUpdater::ReUpdateFile current time is low than time of autoreupdate");
        outcome = 7;
    } else if (!s.firstUpdate && isOnRebootFileList(targets)) {
        outcome = 17; // only the next start installs these
    } else if (!s.firstUpdate && IsHasOtherProcess(m_settings.programDir, targets)) {
        // A program from elsewhere has a waiting file loaded: it is not ours to
        // end, so the files wait for the next start.
        outcome = 8;
    } else if (inUse) {
        // The programs holding waiting files are ended first; Veskar is asked.
        bool restart = false;
        const int r = ExitActiveProcess(m_settings.programDir, GetAllQuarnProcess(m_settings.programDir), RunWaitClock(),
                                        &restart);
        LogPrintf("KReupdate::ReupdateSilent ExitActiveProcess return:%d", r);
        if (r != 0)
            outcome = 14; // declined or still running: the files keep waiting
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
        if (FileInUse(f.target) && !IsIgnoredRebootFile(f.target)) {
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

int InstallWaiting(KRebootConfigWritter &reboot, QStringList *failedTargets, const std::function<bool(const WaitingFile &)> &only)
{
    int failed = 0;
    const QList<WaitingFile> waiting = reboot.Waiting();
    for (const WaitingFile &f : waiting) {
        if (FileInUse(f.target) || (only && !only(f)))
            continue;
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
        if (!ok) {
            ++failed;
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
    const QString arrive = m_dataDir + QStringLiteral("arriveversion.ini");
    const QString active = m_dataDir + QStringLiteral("activeversion.ini");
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
    SaveVersionRecord(m_dataDir + QStringLiteral("arriveversion.ini"), v);
    if (!State().options.silent)
        return;
    const int reupdate = State().reupdateResult;
    LogPrintf("reupdate result:%d", reupdate);
    if (reupdate == 1 || reupdate == 4 || reupdate == 5) {
        LogPrintf("update rok successful, update active version");
        SaveVersionRecord(m_dataDir + QStringLiteral("activeversion.ini"), v);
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
    for (const char *name : kHotfixLibraries)
        ExecHotfix(m_settings.programDir, QString::fromLatin1(name));
    // The channel list's TryNo of this run is remembered, so the next run
    // can tell whether the list changed.
    {
        KRegKey key;
        if (key.OpenLocalMachine(kUpdateKey, false))
            key.SetDWORDValue(QStringLiteral("TryNo"), uint32_t(State().tryNo));
    }
    if (State().runResult.load() == kResultUpdated) {
        SaveEngineVersion();
        KNotifyDefendReload::Instance().Notify();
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
    QDir(m_updateDir + QStringLiteral("patchbase")).removeRecursively();
    if (result == 0) {
        QDir(m_updateDir + QStringLiteral("stage")).removeRecursively();
        CleanFolder(m_localDataDir + QStringLiteral("download/")); // never the LAN share
    }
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
    const int pause = State().IsQuickMode() ? -1 : State().calcSleepMs;
    LogPrintf("SetConfig, SleepMS:%d", pause);
    return 0;
}

void KUpdater::Run()
{
    fmplat::NamedEvent running;
    running.Create(kUpdatingEventName, false, false);
    RaiseEvent(1);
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
    if (State().runResult.load() == kResultUpdated)
        StartUpdateNotifier(); // the uninstall entry's version and the list of updated files
    LogPrintf("KUpdater::Run result:%d", State().runResult.load());
    RaiseEvent(33);
    m_exitCode = 0;
}

} // namespace upwell::run
