/*
 * Builds and hands out the process's single KUpdateState and fills it from the machine, the
 * registry and a fetched INI text. LoadRunEnvironment sets the folders and the reboot and cleaning
 * flags; KUpdateLimit::Load fetches the limits and Apply writes them to the hourly tables, from
 * which GetSpeedLimit picks the rate of a download. The folders, server addresses, proxy failure
 * flag and rolled-back list are reached under m_lock, and their getters return copies. The
 * functions at the end keep failure times as registry text and turn them into spans.
 */
#include "State.h"

#include "Fetch.h"
#include "Helpers.h"
#include "Ini.h"
#include "Log.h"
#include "Machine.h"
#include "Registry.h"
#include "TestSettings.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

#ifndef FM_UPWELL_CONFIG_HOST
#define FM_UPWELL_CONFIG_HOST "update.fennmark.invalid"
#endif

namespace upwell {
namespace {

constexpr int32_t kDefaultSpeed = 51200;

// The record is built on the first call, so its constructor sees the test settings of that moment;
// a host or CA file set later needs ResetState.
std::unique_ptr<KUpdateState> &slot()
{
    static std::unique_ptr<KUpdateState> s = std::make_unique<KUpdateState>();
    return s;
}

// Gives an invalid time unless the text has exactly this pattern, which is the one SetRegTimeNow
// writes; the two must change together.
QDateTime parseStamp(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Seconds from the stamp in the named value to now; 0 for an empty,
// malformed or future stamp, so a wrong clock never gives a negative span.
int64_t secondsSince(const QString &name)
{
    const QDateTime then = parseStamp(GetUpdateRegString(name));
    if (!then.isValid())
        return 0;
    const int64_t span = then.secsTo(machine().now());
    return span > 0 ? span : 0;
}

} // namespace

KUpdateState::KUpdateState()
{
    // The class gives the tables no initial values, so they must be filled before GetSpeedLimit
    // can read them.
    speedTable.fill(kDefaultSpeed);
    firstSpeedTable.fill(kDefaultSpeed);
    const QString &host = TestSettings().configHost;
    configHost = host.isEmpty() ? QStringLiteral(FM_UPWELL_CONFIG_HOST) : host;
    caFile = TestSettings().caFile;
}

KUpdateState &State() { return *slot(); }
// The old record is destroyed here, so a reference kept from an earlier State() call must not be
// used afterwards.
void ResetState() { slot() = std::make_unique<KUpdateState>(); }

QString KUpdateState::GetAppDir() const
{
    std::lock_guard lk(m_lock);
    return m_programDir;
}

QString KUpdateState::GetDataDir() const
{
    std::lock_guard lk(m_lock);
    return m_dataDir;
}

// The data folder is derived anew too, so a folder chosen with SetLocalDataDir lasts only if it is
// set after this call, and therefore after LoadRunEnvironment.
void KUpdateState::SetAppDir(const QString &dir)
{
    std::lock_guard lk(m_lock);
    m_programDir = AppendSeparator(dir);
    m_dataDir = m_programDir + QStringLiteral("update/fmdata/");
}

void KUpdateState::SetLocalDataDir(const QString &folder)
{
    std::lock_guard lk(m_lock);
    m_dataDir = AppendSeparator(folder) + QStringLiteral("fmdata/");
}

// The first non-zero value sticks: once groupUpdate is 2, a call with 0 or 1 changes nothing.
void KUpdateState::SetForceRebootUpdate(int value)
{
    if (groupUpdate)
        return;
    LogPrintf("SetForceRebootUpdate:%d", value);
    groupUpdate = value;
}

// A first update and the two channels named here, in any letter case, get 0 whatever groupUpdate
// holds.
int KUpdateState::IsGroupUpdate(const QString &channel) const
{
    if (firstUpdate || channel.compare(QLatin1String("indexvqg"), Qt::CaseInsensitive) == 0 ||
        channel.compare(QLatin1String("indexdata"), Qt::CaseInsensitive) == 0)
        return 0;
    return groupUpdate;
}

bool KUpdateState::MatchChannelTypeFilter(const QString &method) const
{
    if (options.channelTypeFilter.isEmpty())
        return true;
    // The filter is a list, so a whole entry has to equal the method; part of a word does not
    // match.
    return options.channelTypeFilter.contains(method, Qt::CaseInsensitive);
}

bool KUpdateState::MatchChannelNameFilter(const QString &channel) const
{
    // This filter is one string searched for the lower-cased name, so its own text has to be in
    // lower case to match.
    return options.channelNameFilter.isEmpty() || options.channelNameFilter.contains(channel.toLower());
}

void KUpdateState::SetServerAddress(const QString &url, const QString &address)
{
    std::lock_guard lk(m_lock);
    // The key is the host alone: all URLs of one host share an entry, and the latest address
    // replaces the one before.
    m_serverAddresses[GetUrlHost(url)] = address;
}

QString KUpdateState::GetServerAddressText(const QString &url) const
{
    std::lock_guard lk(m_lock);
    const auto it = m_serverAddresses.find(GetUrlHost(url));
    return it == m_serverAddresses.end() ? QString() : QStringLiteral("[%1]").arg(it->second);
}

void KUpdateState::SetProxyState(const KProxySetting &p) { proxy = p; }

void KUpdateState::SetProxyDownloadFailed(int flag)
{
    std::lock_guard lk(m_lock);
    m_proxyDownloadFailed = flag;
}

int KUpdateState::proxyDownloadFailed() const
{
    std::lock_guard lk(m_lock);
    return m_proxyDownloadFailed;
}

void KUpdateState::AddRolledBackChannel(const QString &name)
{
    std::lock_guard lk(m_lock);
    // Each name is followed by a comma, so "a" and then "b" give "a,b,"; repeated names are kept.
    m_rolledBack += name + QLatin1Char(',');
}

QString KUpdateState::rolledBackChannels() const
{
    std::lock_guard lk(m_lock);
    return m_rolledBack;
}

int64_t KUpdateState::GetSpeedLimit(int64_t fileSize) const
{
    const int hour = machine().now().time().hour() % 24;
    int64_t limit = (firstUpdate ? firstSpeedTable : speedTable)[hour];
    // Large files earn 200 KiB/s for every whole 20 MiB, whatever the table says.
    const int64_t floor = (fileSize / 20971520) * 204800;
    // A 50 MiB file holds two whole 20 MiB steps, so its floor is 409600 and lifts the default
    // 51200; below 20 MiB the floor is 0 and the table decides.
    if (limit < floor) {
        LogPrintf("now hour:%d, filesize:%lld, speed:%lld, fixspeed:%lld", hour, qlonglong(fileSize),
                  qlonglong(limit), qlonglong(floor));
        limit = floor;
    }
    LogPrintf("now hour:%d,  filesize:%lld,  speed:%lld", hour, qlonglong(fileSize), qlonglong(limit));
    return limit;
}

int KUpdateState::LoadRunEnvironment()
{
    KRegKey key;
    uint32_t value = 0;
    // The key is only opened, not created: a missing key or value counts as 0 and leaves
    // forceReboot as it was.
    if (!key.OpenLocalMachine(kForceRebootKey, true) || !key.QueryDWORDValue(QStringLiteral("value"), &value))
        value = 0;
    LogPrintf("KHelper::IsReupdateForceReboot return:%d", int(value));
    if (value)
        forceReboot = 1;

    SetAppDir(machine().programDir);

    options.clean = 1;
    uint32_t clean = 1;
    // This key is created when absent; if the value cannot be read, cleaning stays on.
    if (key.OpenLocalMachine(kVeskarUpdateKey, false) && key.QueryDWORDValue(QStringLiteral("Clean Temp Dir1"), &clean))
        options.clean = int(clean);
    LogPrintf("Auto Clean:%d", options.clean);

    // Driver signing rules of Windows have no counterpart here.
    needEvSign = 0;
    evProbeLegacy = 0;
    LogPrintf("IsNeedEvSign:%d", needEvSign);
    return 0;
}

namespace KUpdateLimit {
namespace {

using Table = std::vector<int32_t>;

// Returns either no entries or exactly 24, in bytes per second. Gaps repeat the value before them,
// and the first value also covers the hours ahead of it: "8=100" and "20=50" give 102400 for hours
// 0 to 19 and 51200 for 20 to 23.
Table readSpeedTable(const fm::ini::KeyMap &keys)
{
    std::map<int, int> pairs; // ascending hour; a repeated hour keeps its last value
    for (const auto &[k, v] : keys)
        pairs[fm::ini::ToInt(k)] = fm::ini::ToInt(v);
    Table table;
    for (const auto &[hour, kib] : pairs) {
        LogPrintf("KUpdateLimit Read: %d = %d", hour, kib);
        if (!table.empty())
            while (int(table.size()) < hour)
                table.push_back(table.back());
        table.push_back(int32_t(int64_t(kib) * 1024));
    }
    while (!table.empty() && table.size() < 24)
        table.push_back(table.back());
    if (table.size() > 24)
        table.resize(24);
    return table;
}

// An empty table, from a missing or empty section, puts all 24 hours back to the default instead
// of keeping earlier limits.
void fillSpeedTable(std::array<int32_t, 24> &out, const Table &work)
{
    for (size_t i = 0; i < 24; ++i)
        out[i] = i < work.size() ? work[i] : kDefaultSpeed;
}

} // namespace

// Parsing comes before any change to the state, so a failure leaves it whole. After that the
// timeout and sleep values change only if their keys are present, while both speed tables are
// always rewritten.
bool Apply(const QByteArray &body)
{
    KUpdateState &s = State();
    fm::ini::KIniWrapper ini;
    const QString text = fm::ini::DecodeText(body, fm::ini::kAnsi);
    if (!ini.Parse(text)) {
        LogPrintf("KUpdateLimit parse limit failed:%s", qUtf8Printable(text));
        return false;
    }
    Table speed, first;
    for (const auto &[name, keys] : ini.sections()) {
        if (name == QLatin1String("common")) {
            for (const auto &[k, v] : keys) {
                if (k == QLatin1String("nettimeoutlimit")) {
                    LogPrintf("net timeout limit: %d  -> %d", s.netTimeoutLimit, fm::ini::ToInt(v));
                    s.netTimeoutLimit = fm::ini::ToInt(v);
                } else if (k == QLatin1String("calcsleepms")) {
                    LogPrintf("sleep time limit: %d  -> %d", s.calcSleepMs, fm::ini::ToInt(v));
                    s.calcSleepMs = fm::ini::ToInt(v);
                }
            }
        } else if (name == QLatin1String("updatespeedlimit")) {
            speed = readSpeedTable(keys);
        } else if (name == QLatin1String("firstupdatespeedlimit")) {
            first = readSpeedTable(keys);
        }
    }
    fillSpeedTable(s.speedTable, speed);
    fillSpeedTable(s.firstSpeedTable, first);
    LogPrintf("KUpdateLimit load upload limit config successful");
    return true;
}

bool Load(const FetchFunction &fetch)
{
    KUpdateState &s = State();
    QElapsedTimer ticks;
    ticks.start();
    // The millisecond clock, cut to 32 bits, makes the query differ from one fetch to the next, so
    // a cache keyed by URL does not answer with an old copy.
    const QString url = QStringLiteral("https://%1/pellup/%2/kupdate.ini?%3")
                            .arg(s.configHost)
                            .arg(s.tryNo)
                            .arg(quint32(QDateTime::currentMSecsSinceEpoch()));
    // These settings steer the downloads: they come over HTTPS only.
    if (!s.useHttps)
        LogPrintf("KUpdateLimit UseHttps is 0; the settings are still fetched over HTTPS, URL:%s",
                  qUtf8Printable(url));
    QByteArray body;
    const bool fetched = fetch ? fetch(url, &body) : FetchConfigFile(url, s.configHost, s.caFile, &body);
    if (!fetched) {
        LogPrintf("KUpdateLimit download limit failed");
        return false;
    }
    // An empty body must stop before Apply, which resets a table whose section is missing.
    if (body.isEmpty()) {
        LogPrintf("KUpdateLimit download limit empty");
        return false;
    }
    return Apply(body);
}

} // namespace KUpdateLimit

// The key is not created here: without it the text is dropped and the caller is not told.
void SetUpdateRegString(const QString &name, const QString &text)
{
    KRegKey key;
    if (key.OpenLocalMachine(kUpdateKey, true))
        key.SetStringValue(name, text);
}

// A failed read is not reported; secondsSince takes the resulting empty text as a span of 0.
QString GetUpdateRegString(const QString &name)
{
    QString text;
    KHelper::ReadUpdateString(name, &text);
    return text;
}

void SetRegTimeNow(const QString &name)
{
    SetUpdateRegString(name, machine().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

int64_t GetCs3FailedSpan() { return secondsSince(QStringLiteral("cs3requestfailed")); }
// Whole hours are compared, so 7199 seconds is not old and 7200 is; a missing stamp, with span 0,
// is not old either.
bool IsCs3FailOld() { return GetCs3FailedSpan() / 3600 > 1; }
// Counts full days: 86399 seconds gives 0, the same result as no stamp at all.
int64_t GetDaysSinceUpdateFailed() { return secondsSince(QStringLiteral("updatefailed")) / 86400; }

} // namespace upwell
