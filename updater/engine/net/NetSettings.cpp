/*
 * Keeps one settings record for the whole process behind a lock and hands it out as shared
 * pointers to constant snapshots. A change builds a new record and swaps the pointer, so work that
 * already holds a snapshot keeps its old values until it lets go. Logging takes its sink from the
 * current snapshot. The address check splits a URL into parts and compares the host exactly with
 * the allowed list, which relies on both sides having been lowered beforehand.
 */
#include "NetSettings.h"

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <mutex>

namespace upwell {

namespace {

std::mutex g_lock;
std::shared_ptr<const NetSettings> g_settings;
std::mutex g_pauseLock;
std::function<void(int ms)> g_pauseObserver;

// The key the release indexes are signed for; its private half stays with the
// release signer. A setting, so that a build for another signer (or a test)
// hands in its own.
const char kShippedDatxKey[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQC/jW6H9JMIIMc1X11N0RL1p30l\n"
    "Tn1omMzL0gLd0FW3bVprl979iI2LhTWMQUweoB2l49kSZeSKWsPbw8HHel4j0wo3\n"
    "R2bXLDMxi1IQcqoV0SXA3h2JOOFY2JojWHfBEWEQV458/oNAVDsq9u0hBTtc9fkL\n"
    "0OBap7ofzv988DF3IQIDAQAB\n"
    "-----END PUBLIC KEY-----\n";

} // namespace

std::string LowerAscii(std::string text)
{
    // The cast matters because tolower is undefined for negative values, which bytes from 0x80 up
    // would be where char is signed.
    for (auto &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const std::string &ShippedDatxPublicKey()
{
    static const std::string key(kShippedDatxKey);
    return key;
}

NetSettings DefaultNetSettings()
{
    NetSettings s;
    s.allowedHosts = {"update.fennmark.com", "dl.fennmark.com", "patch.fennmark.com"};
    s.datxPublicKeyPem = ShippedDatxPublicKey();
    return s;
}

void InstallNetSettings(NetSettings settings)
{
    // UrlAllowed compares by exact match with the lowered host from ParseUrl, so a capital letter
    // left here would make that host unreachable.
    for (auto &host : settings.allowedHosts)
        host = LowerAscii(host);
    auto fresh = std::make_shared<const NetSettings>(std::move(settings));
    std::lock_guard<std::mutex> hold(g_lock);
    g_settings = std::move(fresh);
}

void ApplyRunLimits(int netTimeoutLimit, int pauseMs)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // Works on a copy because the installed record may be in use by others. CurrentNetSettings
    // cannot be called here: it takes g_lock too, and the mutex is not recursive.
    auto changed = std::make_shared<NetSettings>(g_settings ? *g_settings : DefaultNetSettings());
    if (netTimeoutLimit > 0)
        changed->netTimeoutLimit = netTimeoutLimit;
    // Taken as it comes, unlike the time-out, since -1 is a meaningful value here.
    changed->pauseMs = pauseMs;
    g_settings = std::move(changed);
}

void SetPauseObserver(std::function<void(int ms)> observer)
{
    std::lock_guard<std::mutex> hold(g_pauseLock);
    g_pauseObserver = std::move(observer);
}

void ObservePause(int ms)
{
    // The observer is copied under the lock but called outside it, so it may itself call
    // SetPauseObserver without a deadlock.
    std::function<void(int)> observer;
    {
        std::lock_guard<std::mutex> hold(g_pauseLock);
        observer = g_pauseObserver;
    }
    if (observer)
        observer(ms);
}

std::shared_ptr<const NetSettings> CurrentNetSettings()
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_settings)
        g_settings = std::make_shared<const NetSettings>(DefaultNetSettings());
    return g_settings;
}

void NetLog(const char *format, ...)
{
    auto settings = CurrentNetSettings();
    if (!settings->log)
        return;
    // Longer text is cut to 2047 characters plus the terminator.
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    settings->log(line);
}

// Writes the result only on success. After the scheme, "Host:8443?a=1#b" gives host "host", port
// 8443 and path "/?a=1".
bool ParseUrl(const std::string &url, UrlParts *out)
{
    auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0)
        return false;
    UrlParts parts;
    parts.scheme = LowerAscii(url.substr(0, sep));
    std::string rest = url.substr(sep + 3);
    auto pathAt = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, pathAt);
    parts.path = pathAt == std::string::npos ? "/" : rest.substr(pathAt);
    if (!parts.path.empty() && parts.path[0] != '/')
        parts.path = "/" + parts.path;
    auto fragment = parts.path.find('#');
    if (fragment != std::string::npos)
        parts.path.resize(fragment);
    if (authority.find('@') != std::string::npos)
        return false; // no credentials inside update addresses
    std::string portText;
    // An IPv6 literal has colons of its own, so its brackets must be found before a port can be
    // split off.
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos)
            return false;
        parts.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':')
                return false;
            portText = authority.substr(close + 2);
        }
    } else {
        auto colon = authority.find(':');
        parts.host = authority.substr(0, colon);
        if (colon != std::string::npos)
            portText = authority.substr(colon + 1);
    }
    parts.host = LowerAscii(parts.host);
    if (parts.host.empty())
        return false;
    if (!portText.empty()) {
        // Five digits at most keep stoi from throwing on overflow; 99999 passes here and fails the
        // range check below.
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos)
            return false;
        parts.port = std::stoi(portText);
        if (parts.port <= 0 || parts.port > 65535)
            return false;
    } else {
        // Also reached for a colon with nothing after it. Schemes other than http and https get
        // port 0.
        parts.port = parts.scheme == "https" ? 443 : parts.scheme == "http" ? 80 : 0;
    }
    *out = parts;
    return true;
}

bool UrlAllowed(const std::string &url, const NetSettings &settings)
{
    UrlParts parts;
    if (!ParseUrl(url, &parts)) {
        if (settings.log)
            settings.log("refused address (not a URL): " + url);
        return false;
    }
    if (parts.scheme != "https") {
        if (settings.log)
            settings.log("refused address (only https is fetched): " + url);
        return false;
    }
    // The whole name must match, so a subdomain of an allowed host is refused unless it is listed
    // itself.
    if (std::find(settings.allowedHosts.begin(), settings.allowedHosts.end(), parts.host)
        == settings.allowedHosts.end()) {
        if (settings.log)
            settings.log("refused address (host is not an update host): " + url);
        return false;
    }
    return true;
}

} // namespace upwell
