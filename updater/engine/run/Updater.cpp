#include "Updater.h"

#include "EventProxy.h"
#include "FileOps.h"
#include "../net/Helpers.h" // the transport's, not base's of the same name
#include "Ini.h"
#include "Log.h"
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

#include <climits>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

namespace upwell::run {

int RunChannel::changedFiles() const
{
    int n = 0;
    for (const check::IndexFileGroup &g : groups)
        n += int(g.items.size());
    return n;
}

namespace {
// Test seam: FM_UPWELL_TEST_HOOK names a point at which the process kills itself.
void TestHook(const char *point)
{
    const char *hook = std::getenv("FM_UPWELL_TEST_HOOK");
    if (hook != nullptr && qstrcmp(hook, point) == 0)
        ::raise(SIGKILL);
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
    QStringList urls{m_settings.queryAddress};
    for (const check::ChannelConfig &c : lists.configs)
        urls += c.servers;
    InstallNetSettings(MakeRunNetSettings(urls));

    m_protocol = std::make_unique<check::KUpdateProtocol>(m_settings, TransportPost(), nullptr, RunLog());
    m_protocol->Init();
    QHash<QString, check::ChannelUpgradeInfo> announced;
    if (lists.result != 0) {
        LogPrintf("KQuarnUpdate::Create no channel list");
        result = kResultChannelFailed;
    } else if (!State().IsSkipVersionCheck()) {
        if (!m_protocol->UpdateRequest()) {
            result = kResultServiceUnreachable;
        } else {
            for (const check::ChannelUpgradeInfo &info : m_protocol->channels())
                if (!info.indexName.isEmpty() && HexToNumber(info.indexName) != info.curVer)
                    announced.insert(info.channelName.toLower(), info);
            if (announced.isEmpty() || !(m_protocol->normalUpgrade() || m_protocol->fastUpgrade()))
                result = kResultNothingToUpdate;
        }
    }
    QSet<QString> runNames;
    if (result == 0) {
        for (check::ChannelConfig config : lists.configs) {
            if (!State().MatchChannelTypeFilter(config.method) || !State().MatchChannelNameFilter(config.indexName))
                continue;
            if (!State().IsSkipVersionCheck()) {
                auto it = announced.find(config.indexName.toLower());
                if (it == announced.end())
                    continue;
                config.announcedIndex = it->indexName;
                config.announcedCrc = it->indexCrc;
                runNames.insert(it->channelName);
            }
            RunChannel channel;
            channel.config = config;
            channel.installDir = config.installFolder.isEmpty() ? m_settings.programDir : config.installFolder;
            m_channels.append(channel);
        }
        m_protocol->setRunChannels(runNames);
        if (m_channels.isEmpty())
            result = kResultNothingToUpdate;
    }
    const bool lan = State().options.lanMode != 0;
    if (!lan)
        QDir().mkpath(m_dataDir);
    int done = 0;
    bool skipped = false;
    for (RunChannel &channel : m_channels) {
        if (result != 0)
            break;
        // In LAN mode the share holds the index trees as a run left them:
        // nothing is downloaded (the walk only checks each sub-index's
        // digest), and a channel the share does not carry sits out.
        if (lan && !QFileInfo(m_dataDir + channel.config.indexName + QStringLiteral(".txt")).isFile()) {
            LogPrintf("KQuarnUpdate::Create LAN folder has no index of %s", qUtf8Printable(channel.config.indexName));
            continue;
        }
        check::IndexReporter reporter;
        reporter.fileEvent = [](const check::IndexFileEvent &e) {
            RaiseFileEvent(8, KUpdateFileEvent{e.address, e.localFile, e.result, e.size});
        };
        check::IndexDownloader downloader(lan ? LanIndexChecks() : TransportIndexDownloads(), reporter, RunLog());
        const int r = downloader.DownloadTree(channel.config.indexName, channel.config.announcedIndex, channel.config.servers, m_dataDir);
        if (r != 0) {
            LogPrintf("KQuarnUpdate::Create index download of %s failed: %d", qUtf8Printable(channel.config.indexName), r);
            result = kResultIndexDownloadFailed;
            break;
        }
        RaiseEvent(11, uint32_t(++done), uint32_t(m_channels.size()));
        if (isScrollBack(channel)) {
            // A validly signed but older index than the one installed: the
            // channel sits this run out, unless the channel list changed.
            channel.groups.clear();
            skipped = true;
            continue;
        }
        if (check::LoadIndexTree(&channel.groups, m_dataDir, channel.config.indexName, false, RunLog()) != 0) {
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
    int result = 0;
    for (int i = 0; i < m_channels.size() && result == 0; ++i) {
        const RunChannel &channel = m_channels[i];
        for (const check::IndexFileGroup &g : channel.groups) {
            for (const check::IndexItem &item : g.items)
                if (!downloadItem(channel, g, item)) {
                    result = kResultDownloadFailed;
                    break;
                }
            if (result != 0)
                break;
        }
        if (result == 0)
            RaiseEvent(17, uint32_t(i), uint32_t(m_channels.size()));
    }
    LogPrintf("KUpdateInst::DownloadFiles return:%d", result);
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
                if (!SafeCopy(*installed, restorePath(channel, item))) {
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
                if (installed && State().IsGroupUpdate(channel.config.indexName)) {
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
                bool ok = installed && MatchesItem(staged, item) && SafeCopy(staged, *installed) && MatchesItem(*installed, item);
                if (ok)
                    m_reboot.RemoveRebootFile(channel.installDir, *installed);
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
    if (State().options.silent)
        ReupdateSilent();
    else
        InstallWaitingFiles(); // the window asks the user before ending programs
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
    if (waiting.isEmpty()) {
        outcome = 4;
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

int KQuarnUpdate::installGroup(const QList<WaitingFile> &waiting)
{
    for (const WaitingFile &f : waiting)
        if (FileInUse(f.target)) {
            // The group goes in whole or not at all: everything waits.
            LogPrintf("KReupdate::IsAllWritable file is not writable:%s", qUtf8Printable(f.target));
            return 15;
        }
    WaitForLockFile(State().options.silent != 0, RunWaitClock());
    QStringList failed;
    if (InstallWaiting(m_reboot, &failed) == 0)
        return 1;
    LogPrintf("Reupdate, roolback");
    for (const RunChannel &channel : std::as_const(m_channels)) {
        bool marked = false;
        for (const check::IndexFileGroup &g : channel.groups)
            for (const check::IndexItem &item : g.items) {
                const auto installed = check::ItemInstallPath(channel.installDir, item);
                marked = marked || (installed && failed.contains(*installed));
            }
        if (marked)
            rollBack(channel, INT_MAX);
    }
    m_reboot.SaveRebootConfig();
    return 16;
}

int KQuarnUpdate::InstallWaitingFiles() { return InstallWaiting(m_reboot); }

int InstallWaiting(KRebootConfigWritter &reboot, QStringList *failedTargets)
{
    int failed = 0;
    const QList<WaitingFile> waiting = reboot.Waiting();
    for (const WaitingFile &f : waiting) {
        if (FileInUse(f.target))
            continue;
        uint32_t crc = 0;
        bool ok = false;
        if (!FileCrc(f.source, &crc) || QString::number(crc) != f.crc) {
            // A copy that is gone or damaged is never installed.
            LogPrintf("Reupdate: %s has no sound copy, dropped", qUtf8Printable(f.target));
            reboot.RemoveRebootFile(f.installDir, f.target);
        } else if (SafeCopy(f.source, f.target)) {
            LogPrintf("Reupdate: installed %s", qUtf8Printable(f.target));
            reboot.RemoveRebootFile(f.installDir, f.target);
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
    auto version = [](const QString &file) {
        fm::ini::KIniParser ini;
        if (!ini.LoadFile(file, fm::ini::kUtf8))
            return int64_t(0);
        return fm::ini::ToInt64(ini.GetString(QStringLiteral("info"), QStringLiteral("v")));
    };
    const QString top = m_dataDir + channel.config.indexName + QStringLiteral(".txt");
    const bool back = version(top) < version(m_localDataDir + channel.config.indexName + QStringLiteral(".txt.old.txt"));
    LogPrintf("KChannel::IsScrollBack name:%s return:%d", qUtf8Printable(channel.config.indexName), int(back));
    return back;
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
    if (result == 0) {
        // The installed index becomes the one an older index is compared with.
        for (const RunChannel &channel : m_channels) {
            const QString top = m_dataDir + channel.config.indexName + QStringLiteral(".txt");
            const QString old = m_localDataDir + channel.config.indexName + QStringLiteral(".txt.old.txt");
            QDir().mkpath(m_localDataDir);
            if (!channel.groups.isEmpty() && !SafeCopy(top, old))
                LogPrintf("KChannel::RecursiveBackupIndex fail, path:%s", qUtf8Printable(top));
        }
    }
    if (m_protocol)
        m_protocol->OnUpdateEnd(result == 0 || (result == kResultNothingToUpdate && m_alreadyCurrent));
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
    LogPrintf("KUpdater::Run result:%d", State().runResult.load());
    RaiseEvent(33);
    m_exitCode = 0;
}

} // namespace upwell::run
