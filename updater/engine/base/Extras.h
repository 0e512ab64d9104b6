// The remaining small pieces of the update engine's base: the update
// configuration's reboot settings, the tray icon of the update, network and
// system probes, the companion-file watch list and the engine version record.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace upwell {

// Where the network repair records the DNS server it chose, one key per
// network adapter; upwell resolves its update hosts through it.
inline const QString kInterfacesKey =
    QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\");

namespace KHelper {
// Reads "ressrc/chs/upcfg.dat" (installed) and "fmdata/ressrc/chs/upcfg.dat"
// (downloaded) and sets the alert flag, group replacement and re-update delay; 0.
int LoadUpdateConfig();

// The update's tray icon; the tip is "<product prefix>正在进行更新..." cut to
// the tip field (the prefix gives way first).
QString TrayTip(const QString &productPrefix);
bool AddTrayIcon(uint64_t window, const QByteArray &icon, const QString &productPrefix = QString());
bool ModifyTrayIcon(uint64_t window, const QByteArray &icon, const QString &productPrefix = QString());
bool DeleteTrayIcon(uint64_t window);

// Network probes.
QString GetHostIp(const QString &url);
// 0 when one of six public sites (a test build's own hosts)
// answered an echo, 1 otherwise.
int TestNetwork();
// The DNS server upwell's own lookups use: the one the network repair
// recorded (GetRepairedDnsServer), else the machine's first.
QString GetDnsServer();
// "NameServer" of the network repair under kInterfacesKey + an adapter's
// name: the first one recorded, empty when none is.
QString GetRepairedDnsServer();
// The tray program's answer to "/autorun /GetConnectStatus": its exit code;
// 1 when still running after the wait, 4 when it cannot be started.
int GetTrayConnectStatus(int waitMs = 30000);
} // namespace KHelper

// The Windows version code the engine's rules use (0..13), from the
// platform's configured version.
int GetOsVersionCode();
bool CreateDirectoryTree(const QString &folder);
bool DeleteDirectoryTree(const QString &folder);
// Last-write time, local, "yyyyMMddHHmmss"; empty when the file is missing.
QString FileWriteTimeStamp(const QString &path);
// Environment references "%NAME%" replaced; unknown names stay as written.
QString ExpandEnvironmentText(const QString &text);

// What a file looked like at one moment.
struct WatchRecord {
    QString path;
    bool exists = false;
    qint64 size = 0;
    QString version; // "a.b.c.d" of a program with a version record
    QString md5;     // 32 upper-case hexadecimal digits
};

// Companion files of the product that other programs watch: while a channel
// replaces a file that matches an entry of "data/monsarnicfile.ini", the
// states before and after are kept for the rest of the process.
namespace KWatchList {
void Init(const QString &programFolder);
bool Match(const QString &source, const QString &target);
void RecordAfter(const QString &target);
void Clear();
bool Loaded();
QList<WatchRecord> Records();
WatchRecord StateOf(const QString &path);
} // namespace KWatchList

// Writes the engine index's version stamp into "version.ini"; the write's result.
int SaveEngineVersion();
// The IndexName of the engine's data channel (a build setting).
QString EngineChannelName();

} // namespace upwell
