/*
 * Collects the updater's smaller helpers: the reboot settings, the tray icon, network probes, the
 * system version code, folder and text tools, the watch list and the engine version. Most stand
 * alone and report failure through an empty text, false or a number. The watch list keeps state
 * between calls: Init loads the entries, Match records files before a change and remembers the
 * entry that fitted, RecordAfter records them afterwards, and Records hands out a copy. That state
 * is guarded by one lock.
 */
#include "Extras.h"

#include "CFileVersionInfo.h"
#include "Helpers.h"
#include "Ini.h"
#include "Log.h"
#include "Machine.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "State.h"
#include "TestSettings.h"
#include "network/Network.h"
#include "profile/Profile.h"
#include "system/Processes.h"
#include "tray/Tray.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <mutex>
#include <netdb.h>
#include <arpa/inet.h>

#ifndef FM_UPWELL_ENGINE_CHANNEL
// A build may define another name. It has to be a string literal, because it is used inside
// QStringLiteral, both for the channel name and for the stamp file's path.
#define FM_UPWELL_ENGINE_CHANNEL "indexengine"
#endif

namespace upwell {

namespace KHelper {

// Compares the installed upcfg.dat with the downloaded one. A reboot flag becomes 1 when the two
// files hold different numbers for it: 3 installed and 4 downloaded gives 1, 4 and 4 gives 0.
int LoadUpdateConfig()
{
    auto read = [](const QString &path) {
        fm::ini::KIniWrapper ini;
        ini.LoadFile(path, fm::ini::kAnsi, false);
        return ini;
    };
    const QString installed = GetModuleDir() + QStringLiteral("ressrc/chs/upcfg.dat");
    const QString downloaded = State().GetDataDir() + QStringLiteral("ressrc/chs/upcfg.dat");
    const fm::ini::KIniWrapper mine = read(installed);
    const QString common = QStringLiteral("common");
    int alert = 0, force = 0, delay = 0;
    // With nothing downloaded there is nothing to compare, so both flags stay 0 and the delay
    // comes from the installed file; otherwise the downloaded delay counts.
    if (!QFileInfo::exists(downloaded)) {
        delay = mine.GetInt(common, QStringLiteral("AutoReupdateDelayTime"));
    } else {
        const fm::ini::KIniWrapper theirs = read(downloaded);
        alert = mine.GetInt(common, QStringLiteral("alertreboot")) != theirs.GetInt(common, QStringLiteral("alertreboot"));
        force = mine.GetInt(common, QStringLiteral("forcereboot")) != theirs.GetInt(common, QStringLiteral("forcereboot"));
        delay = theirs.GetInt(common, QStringLiteral("AutoReupdateDelayTime"));
    }
    KUpdateState &s = State();
    s.alertReboot = alert;
    s.SetForceRebootUpdate(force);
    s.autoReupdateDelay = delay;
    LogPrintf("KHelper::LoadUpdateConfig bAlertReboot:%d, groupupdate:%d, AutoReupdateDelayTime:%ds", alert, force,
              delay);
    return 0;
}

// Shortens the prefix, not the message, when both do not fit. The message has 9 characters, so at
// most 118 of the prefix remain.
QString TrayTip(const QString &productPrefix)
{
    constexpr int kTipChars = 127; // the field holds 128 with its terminator
    const QString text = QStringLiteral("正在进行更新...");
    return productPrefix.left(std::max(0, kTipChars - int(text.size()))) + text.left(kTipChars);
}

// Window and id together name the icon, so add, modify and delete must all use id 1 with the same
// window.
static fmplat::tray::IconRecord trayRecord(uint64_t window, const QByteArray &icon, const QString &prefix)
{
    fmplat::tray::IconRecord r;
    r.window = window;
    r.id = 1;
    r.flags = fmplat::tray::kFlagMessage | fmplat::tray::kFlagIcon | fmplat::tray::kFlagTip;
    r.callbackMessage = 0;
    r.icon = icon;
    r.tip = TrayTip(prefix);
    return r;
}

bool AddTrayIcon(uint64_t window, const QByteArray &icon, const QString &prefix)
{
    return fmplat::tray::NotifyIcon(fmplat::tray::kAdd, trayRecord(window, icon, prefix));
}

bool ModifyTrayIcon(uint64_t window, const QByteArray &icon, const QString &prefix)
{
    return fmplat::tray::NotifyIcon(fmplat::tray::kModify, trayRecord(window, icon, prefix));
}

bool DeleteTrayIcon(uint64_t window)
{
    fmplat::tray::IconRecord r;
    r.window = window;
    r.id = 1;
    return fmplat::tray::NotifyIcon(fmplat::tray::kDelete, r);
}

// Gives the first IPv4 address of the URL's host as text, or an empty text when the name does not
// resolve. The lookup blocks the caller until the resolver answers.
QString GetHostIp(const QString &url)
{
    QString host = GetUrlHost(url);
    // A leading scheme and a port are cut off, as getaddrinfo wants the bare name: //host:8080
    // becomes host:8080 and then host.
    if (host.contains(QStringLiteral("//")))
        host = host.mid(host.indexOf(QStringLiteral("//")) + 2);
    host = host.section(QLatin1Char(':'), 0, 0);
    addrinfo hints{};
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    QString ip;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) == 0 && found) {
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr, text, sizeof text);
        ip = QString::fromLatin1(text);
        ::freeaddrinfo(found);
    }
    LogPrintf("ip:%s, url:%s", qUtf8Printable(ip), qUtf8Printable(url));
    return ip;
}

// Sends one echo to a randomly picked host; 0 means it answered, 1 that it did not. A single
// silent host is therefore enough for a 1.
int TestNetwork()
{
    static const char *const sites[6] = {"www.debian.org", "www.wikipedia.org", "www.kernel.org",
                                         "www.mozilla.org", "www.gnu.org",      "www.python.org"};
    // A test build points the probe at hosts of its own.
    QStringList hosts = TestSettings().networkTestHosts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The built-in list also keeps hosts from being empty, which the random index below relies on.
    if (hosts.isEmpty())
        for (const char *site : sites)
            hosts << QLatin1String(site);
    const QString site = hosts.at(int(QRandomGenerator::global()->bounded(uint32_t(hosts.size()))));
    QByteArray payload(1024, '\0');
    // Replaces eight bytes with eight, so the payload stays 1024 bytes long.
    payload.replace(0, 8, "test net");
    return fmplat::net::Echo(site, payload, 10000).ok ? 0 : 1;
}

// Walks the adapters' keys in registry order and returns the first NameServer that is not blank,
// or an empty text when there is none.
QString GetRepairedDnsServer()
{
    KRegKey interfaces;
    // The last character is dropped to open the parent key itself; the full constant serves as the
    // prefix for an adapter's name below.
    if (!interfaces.OpenLocalMachine(kInterfacesKey.chopped(1), true))
        return QString();
    QString adapter;
    for (int i = 0; interfaces.EnumKey(i, &adapter); ++i) {
        KRegKey key;
        QString server;
        if (key.OpenLocalMachine(kInterfacesKey + adapter, true) && key.QueryTextValue(QStringLiteral("NameServer"), &server)
            && !server.trimmed().isEmpty())
            return server.trimmed();
    }
    return QString();
}

// A server set in the registry goes before those the system reports.
QString GetDnsServer()
{
    const QString repaired = GetRepairedDnsServer();
    if (!repaired.isEmpty())
        return repaired;
    const QStringList servers = fmplat::net::DnsServers();
    return servers.isEmpty() ? QString() : servers.first();
}

// Returns 4 when the tray program cannot be started and 1 when it has not ended within waitMs;
// otherwise the program's own exit code is the status.
int GetTrayConnectStatus(int waitMs)
{
    fmplat::ProcessHandle process;
    if (!fmplat::StartProcess(GetModuleDir() + QStringLiteral("Trevtray"),
                              {QStringLiteral("/autorun"), QStringLiteral("/GetConnectStatus")}, QString(), &process))
        return 4;
    if (!process.Wait(waitMs))
        return 1; // still running: the status is unknown
    return process.exitCode();
}

} // namespace KHelper

// Maps the reported Windows version to the updater's own codes. Version 6.1 gives 8 and 6.3 gives
// 11; 10.0 gives 12 below build 21996 and 13 from there on. Newer or unlisted versions end at 10.
int GetOsVersionCode()
{
    const fmplat::WindowsVersion v = fmplat::GetWindowsVersion();
    if (v.major <= 4)
        return 4;
    if (v.major == 5)
        return v.minor == 0 ? 3 : v.minor == 1 ? 6 : v.minor == 2 ? 5 : 0;
    if (v.major == 6)
        return v.minor == 0 ? 7 : v.minor == 1 ? 8 : v.minor == 3 ? 11 : v.minor == 4 ? 12 : 10;
    if (v.major == 10 && v.minor == 0)
        return v.build < 21996 ? 12 : 13;
    return 10;
}

bool CreateDirectoryTree(const QString &folder) { return !folder.isEmpty() && QDir().mkpath(folder); }

// False means the folder was not there. True means removal was attempted, so a caller that needs
// it gone must check.
bool DeleteDirectoryTree(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;
    dir.removeRecursively(); // goes on past what it cannot delete
    return true;
}

// Local time in a fixed-width form, so stamps sort as text; empty when the path is missing or is
// not a regular file.
QString FileWriteTimeStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return info.lastModified().toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Replaces each %NAME% with the variable's value. An unset name stays in the text with its percent
// signs, and inserted values are not expanded again, since the scan runs over the original text.
QString ExpandEnvironmentText(const QString &text)
{
    static const QRegularExpression ref(QStringLiteral("%([^%]+)%"));
    QString out;
    int last = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QByteArray name = m.captured(1).toLocal8Bit();
        out += qEnvironmentVariableIsSet(name.constData()) ? qEnvironmentVariable(name.constData()) : m.captured(0);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

namespace KWatchList {
namespace {

// The patterns src and target are matched against a file's source and destination; outside is a
// further path recorded along with them.
struct Entry {
    QString src, target, outside;
};

std::mutex g_lock;
QList<Entry> g_entries;
QList<WatchRecord> g_records;
// Index of the entry from the last successful Match, or -1 when there is none.
int g_matched = -1;

// Callers hold g_lock. It is not recursive, so nothing called from here may take it again.
void record(const QString &path)
{
    if (!path.isEmpty())
        g_records.append(StateOf(path));
}

} // namespace

// A missing or empty file keeps an empty version and MD5; size and exists tell the two cases
// apart. The file is read to its end for the hash.
WatchRecord StateOf(const QString &path)
{
    WatchRecord r;
    r.path = path;
    const QFileInfo info(path);
    r.exists = info.isFile();
    r.size = r.exists ? info.size() : 0;
    if (r.exists && r.size > 0) {
        CFileVersionInfo version;
        if (version.Create(path))
            r.version = version.GetFileVersion();
        QFile f(path);
        QCryptographicHash md5(QCryptographicHash::Md5);
        if (f.open(QIODevice::ReadOnly) && md5.addData(&f))
            r.md5 = QString::fromLatin1(md5.result().toHex().toUpper());
    }
    return r;
}

// Loads the entries once; later calls return at once until Clear empties the list. Without the ini
// file the list stays empty and the next call looks again.
void Init(const QString &programFolder)
{
    std::lock_guard lk(g_lock);
    if (!g_entries.isEmpty())
        return;
    QString folder = programFolder;
    // Trailing slashes go, but a lone / is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString file = folder + QStringLiteral("/data/monsarnicfile.ini");
    if (!QFileInfo::exists(file))
        return;
    // Programs started from now on learn where the product lives.
    qputenv("pellpath", QFile::encodeName(folder));
    // Sections run file0, file1 and so on without gaps: the first one lacking src or target ends
    // the list, and file299 is the last one read. pellpath is already set here, so entries may
    // refer to it as %pellpath%.
    for (int i = 0; i < 300; ++i) {
        const QString section = QStringLiteral("file%1").arg(i);
        const QString src = ExpandEnvironmentText(fmplat::profile::GetString(section, QStringLiteral("src"), QString(), file));
        const QString target =
            ExpandEnvironmentText(fmplat::profile::GetString(section, QStringLiteral("target"), QString(), file));
        if (src.isEmpty() || target.isEmpty())
            break;
        const QString outside =
            ExpandEnvironmentText(fmplat::profile::GetString(section, QStringLiteral("outside"), QString(), file));
        g_entries.append({src, target, outside});
    }
}

// The first entry whose two patterns both fit wins, so the order in the ini file matters. The
// files are recorded as they are now, so call this before the target is replaced.
bool Match(const QString &source, const QString &target)
{
    std::lock_guard lk(g_lock);
    for (int i = 0; i < g_entries.size(); ++i) {
        const Entry &e = g_entries[i];
        if (WildcardMatch(e.src, source) && WildcardMatch(e.target, target)) {
            record(source);
            record(target);
            record(e.outside);
            g_matched = i;
            return true;
        }
    }
    return false;
}

// Belongs after a Match that returned true for the same target, because it takes the outside path
// from the remembered entry.
void RecordAfter(const QString &target)
{
    std::lock_guard lk(g_lock);
    if (g_matched < 0 || g_matched >= g_entries.size())
        return;
    // A new file may wait beside the target under its name plus 0, such as a.so0 for a.so. If that
    // one exists and is not empty, it is recorded instead of the target.
    const QString staged = target + QLatin1Char('0');
    const QFileInfo info(staged);
    record(info.isFile() && info.size() > 0 ? staged : target);
    record(g_entries[g_matched].outside);
}

// Forgets the entries and the match but keeps the records, so Records still returns them
// afterwards.
void Clear()
{
    std::lock_guard lk(g_lock);
    g_entries.clear();
    g_matched = -1;
}

bool Loaded()
{
    std::lock_guard lk(g_lock);
    return !g_entries.isEmpty();
}

QList<WatchRecord> Records()
{
    std::lock_guard lk(g_lock);
    return g_records;
}

} // namespace KWatchList

QString EngineChannelName() { return QStringLiteral(FM_UPWELL_ENGINE_CHANNEL); }

// Copies the engine's version stamp into version.ini, for example 2024051307 as 2024.05.13.07.
// Returns 1 only when the value was written; a missing stamp file or an empty stamp gives 0 and
// leaves version.ini alone.
int SaveEngineVersion()
{
    const QString dir = State().GetAppDir();
    const QString stamp = dir + QStringLiteral("update/rok/") + QStringLiteral(FM_UPWELL_ENGINE_CHANNEL) +
                          QStringLiteral(".txt");
    if (!QFileInfo::exists(stamp))
        return 0;
    const QString v = fmplat::profile::GetString(QStringLiteral("info"), QStringLiteral("v"), QString(), stamp);
    if (v.isEmpty())
        return 0;
    // A ten-digit year, month, day and hour stamp.
    const QString version = QStringLiteral("%1.%2.%3.%4").arg(v.mid(0, 4), v.mid(4, 2), v.mid(6, 2), v.mid(8, 2));
    return fmplat::profile::WriteString(QStringLiteral("av"), QStringLiteral("virusversion"), version,
                                        dir + QStringLiteral("version.ini"))
               ? 1
               : 0;
}

} // namespace upwell
