/*
 * Joins the version check and the transport to one update run by filling settings structs and
 * returning small functions that forward to State(), Log() and the KHelper downloads.
 * KQuarnUpdate::Init takes the check settings, server groups, pinger and post function from here.
 * Create later builds the transport settings, once the channel lists have supplied the update
 * addresses. Test settings can replace the query address, server groups, latencies, host lookups
 * and signature key. Success is true for the post and small-file functions but 0 for the index
 * functions, so the two kinds must not be mixed up.
 */
#include "Seams.h"

#include "../net/Helpers.h" // the transport's, not base's of the same name
#include "Codec.h"
#include "Http.h"
#include "Log.h"
#include "State.h"
#include "Extras.h"
#include "TestSettings.h"
#include "network/Network.h"

#include "ChannelList.h"
#include "IniText.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QUrl>

#include <csignal>
#include <cstdlib>

namespace upwell::run {

namespace {

// Gathers a reply into the caller's array up to kMaxPostReply bytes. Write cannot report a
// refusal, so whoever posts must ask over() afterwards.
class StringStream : public IKStream {
public:
    explicit StringStream(QByteArray *target) : m_target(target) {}
    void Write(const void *bytes, size_t count) override
    {
        // A chunk that would pass the limit is dropped whole, while one that lands exactly on it
        // is kept. Once m_over is set it stays set, because a later, smaller chunk may still fit
        // and would leave a gap in the data.
        if (m_target->size() + qsizetype(count) <= kMaxPostReply)
            m_target->append(static_cast<const char *>(bytes), qsizetype(count));
        else
            m_over = true;
    }
    bool over() const { return m_over; }

private:
    // Borrowed, not owned: the array must outlive the stream.
    QByteArray *m_target;
    bool m_over = false;
};

} // namespace

check::LogSink RunLog()
{
    return [](const QString &line) { Log().Print(line); };
}

NetSettings MakeRunNetSettings(const QStringList &updateUrls)
{
    NetSettings s = DefaultNetSettings();
    KUpdateState &state = State();
    s.log = [](const std::string &line) { Log().Print(QString::fromStdString(line)); };
    for (const QString &url : updateUrls) {
        // Lower-cased so that the exact comparison below finds duplicates; several addresses on
        // one host give one entry. Text without a host part adds nothing.
        const QString host = QUrl(url).host().toLower();
        if (!host.isEmpty() && std::find(s.allowedHosts.begin(), s.allowedHosts.end(), host.toStdString()) == s.allowedHosts.end())
            s.allowedHosts.push_back(host.toStdString());
    }
    for (const QString &pair : TestSettings().resolve.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0)
            s.resolve[pair.left(eq).toLower().toStdString()] = pair.mid(eq + 1).toStdString();
    }
    // After the network repair upwell's lookups go to the DNS server it set;
    // a host that server cannot name is left to the machine's resolver.
    const QString dns = KHelper::GetRepairedDnsServer();
    if (!dns.isEmpty())
        for (const std::string &host : s.allowedHosts) {
            // Must come after the test pairs are read: a host they map keeps its address and is
            // not looked up again.
            if (s.resolve.count(host) != 0 || KHelper::HostIsLiteral("https://" + host + "/"))
                continue;
            const QStringList addresses = fmplat::net::ResolveIPv4Via(dns, QString::fromStdString(host), 3000);
            LogPrintf("Resolve %s through %s: %s", host.c_str(), qUtf8Printable(dns),
                      addresses.isEmpty() ? "no answer" : qUtf8Printable(addresses.first()));
            if (!addresses.isEmpty())
                s.resolve[host] = addresses.first().toStdString();
        }
    if (!state.caFile.isEmpty())
        s.caFile = state.caFile.toStdString();
    const QString keyFile = TestSettings().datxKeyFile;
    if (!keyFile.isEmpty()) {
        QFile f(keyFile);
        if (f.open(QIODevice::ReadOnly))
            s.datxPublicKeyPem = f.readAll().toStdString();
    }
    s.netTimeoutLimit = state.netTimeoutLimit;
    // KUpdater::SetConfig works out the same pause and applies it to the running transport, so
    // both places must change together.
    s.pauseMs = state.IsQuickMode() ? -1 : state.calcSleepMs;
    // The limit is asked of the state at each call instead of being copied, since Create loads the
    // remote limits only after these settings are installed. Quick mode sets no limit function
    // here.
    if (!state.IsQuickMode())
        s.speedLimit = [](int64_t size) { return State().GetSpeedLimit(size); };
    s.proxyInUse = state.proxyInUse != 0;
    s.proxy = state.proxy;
    s.onServerAddress = [](const std::string &url, const std::string &address) {
        State().SetServerAddress(QString::fromStdString(url), QString::fromStdString(address));
    };
    s.onProxyDownloadFailed = [](int status) { State().SetProxyDownloadFailed(status); };
    return s;
}

QList<check::ServerGroup> RunServerGroups()
{
    const QString text = TestSettings().serverGroups;
    if (text.isEmpty())
        return check::DefaultServerGroups();
    QList<check::ServerGroup> groups;
    for (const QString &group : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList hosts = group.split(QLatin1Char(','));
        // The text "a,b;c,d" gives group g0 with probe host a and update host b, then g1 with c
        // and d. value() yields an empty update host when the comma is missing.
        groups.append({hosts.value(0).trimmed(), hosts.value(1).trimmed(), QString(), QStringLiteral("g%1").arg(groups.size())});
    }
    return groups;
}

check::ServerSelector::Pinger RunPinger()
{
    const QString text = TestSettings().latency;
    if (text.isEmpty())
        return {};
    QHash<QString, int64_t> latency;
    for (const QString &pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        latency.insert(pair.section(QLatin1Char('='), 0, 0).trimmed(), pair.section(QLatin1Char('='), 1).toLongLong());
    // The table is captured by copy because the pinger outlives this call. An entry without a
    // number counts as 0 ms, not as no answer.
    return [latency](const QString &host) { return latency.value(host, check::kNoAnswer); };
}

bool FetchThroughTransport(const QString &url, QByteArray *body)
{
    std::string bytes;
    const bool ok = KHelper::DownloadSimpleCurlMem(url.toStdString(), &bytes, 0, kMaxPostReply) == 0;
    *body = ok ? QByteArray::fromStdString(bytes) : QByteArray();
    return ok;
}

check::CheckSettings MakeCheckSettings()
{
    check::CheckSettings s;
    s.programDir = State().GetAppDir();
    // Init appends "update/" and file names straight to this folder, so the closing slash is
    // required.
    if (!s.programDir.endsWith(QLatin1Char('/')))
        s.programDir += QLatin1Char('/');
    s.queryAddress = TestSettings().queryUrl;
    if (s.queryAddress.isEmpty())
        s.queryAddress = QStringLiteral("https://%1/query").arg(State().configHost);
    s.requestKey = check::DefaultRequestKey();
    s.responseKey = check::DefaultResponseKey();
    return s;
}

check::PostFn TransportPost()
{
    return [](const QString &url, const QByteArray &body, QByteArray *response) {
        KCurlHttpWrap http;
        StringStream stream(response);
        // Cleared before the post because the stream counts what the array already holds towards
        // its limit.
        response->clear();
        const bool ok = http.Post(url.toStdString(), body.constData(), body.size(), &stream);
        // The window offers the network repair when the name did not resolve
        // or no connection came up.
        State().lastNetworkError = ok ? 0 : http.LastError();
        // A reply over the limit fails even though the transfer worked; lastNetworkError is then
        // 0, so it does not look like a connection problem.
        return ok && !stream.over();
    };
}

check::IndexTransport TransportIndexDownloads()
{
    check::IndexTransport t;
    t.datx = [](const QString &url, const QString &file) {
        return KHelper::DownloadAndDecryptDatx(url.toStdString(), file.toStdString());
    };
    t.object = [](const QString &url, const QString &file, const QString &digest) {
        return KHelper::DownloadIndexAndDecompress(url.toStdString(), file.toStdString(), digest.toStdString());
    };
    return t;
}

void TestHook(const char *point)
{
    const QString &hook = TestSettings().hook;
    // SIGKILL cannot be caught: no destructor or later save runs, which leaves the disk as a
    // sudden death at this point would.
    if (!hook.isEmpty() && hook == QLatin1String(point))
        ::raise(SIGKILL);
}

bool TestFault(const char *point, const QString &fileName)
{
    const QString &faults = TestSettings().faults;
    for (const QString &fault : faults.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString at = fault.section(QLatin1Char(':'), 0, 0);
        const QString file = fault.section(QLatin1Char(':'), 1);
        // With "download:a.so,channel-list", the point "download" fails for a.so alone, while
        // "channel-list" fails whatever the file. Both comparisons are case-sensitive.
        if (at == QLatin1String(point) && (file.isEmpty() || file == fileName)) {
            LogPrintf("test fault %s %s", point, qUtf8Printable(fileName));
            return true;
        }
    }
    return false;
}

QStringList PatchServers(const QString &programDir)
{
    auto read = [](const check::IniText &ini) {
        QStringList servers;
        for (int k = 0;; ++k) {
            // Numbering must have no gaps: with s0, s1 and s3 present, reading stops at s2 and s3
            // is not used. An address that is not https is left out, but counting goes on.
            const auto value = ini.value(QStringLiteral("cs3patch"), QStringLiteral("s%1").arg(k));
            if (!value || value->isEmpty())
                break;
            if (value->startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
                servers << *value;
        }
        return servers;
    };
    check::IniText builtin;
    QStringList servers;
    if (builtin.parse(check::BuiltinChannelListText()))
        servers = read(builtin);
    check::IniText extern_;
    // The external list is a fallback and is not merged: one usable built-in address is enough to
    // leave it unread.
    if (servers.isEmpty() && extern_.load(check::ExternChannelListPath(programDir)))
        servers = read(extern_);
    LogPrintf("KPatchFiles::LoadSvrList return:%d", servers.isEmpty() ? -1 : 0);
    return servers;
}

check::IndexTransport LanIndexChecks()
{
    check::IndexTransport t;
    // The top index is read as the share holds it.
    t.datx = [](const QString &, const QString &file) { return QFileInfo(file).isFile() ? 0 : 7; };
    // A sub-index must be there with the digest its parent names.
    t.object = [](const QString &, const QString &file, const QString &digest) {
        if (!QFileInfo(file).isFile())
            return 7;
        // The file name is the salt, so a sub-index stored under another name does not match even
        // with the same content.
        const QString actual = check::SaltedFileDigest(file, QFileInfo(file).fileName());
        if (actual.compare(digest, Qt::CaseInsensitive) != 0) {
            LogPrintf("LAN index %s does not match its digest %s", qUtf8Printable(file), qUtf8Printable(digest));
            return 6;
        }
        return 0;
    };
    return t;
}

} // namespace upwell::run
