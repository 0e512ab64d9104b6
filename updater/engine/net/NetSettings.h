// What the transport layer needs from the rest of upwell, handed in as one small
// record: where log lines go, which hosts updates may come from, how names
// resolve in tests, the trust store, the time-out rule, the throttle and the
// proxy of the run. The update state fills it (InstallNetSettings) before the
// first download; every transfer reads a copy, so a run never sees half a change.
#pragma once

#include "Proxy.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace upwell {

struct NetSettings {
    // One line of "upwell.log" without its time stamp; empty = lines dropped.
    std::function<void(const std::string &line)> log;
    // Host names (lower case) that updates may be fetched from. Only "https://"
    // addresses on one of these hosts are fetched, redirects included.
    std::vector<std::string> allowedHosts;
    // Test seam: host name (lower case) -> IPv4/IPv6 literal used instead of DNS,
    // in every transport. Empty in a shipped run.
    std::map<std::string, std::string> resolve;
    // Trust store: a PEM bundle file; empty = the system's store.
    std::string caFile;
    // A transfer's time-out is (size in whole MiB + 1) x this many seconds.
    int netTimeoutLimit = 120;
    // Receive limit of throttled (silent) runs in bytes per second, 0 = none;
    // given the expected size, it answers the limit for the current hour.
    std::function<int64_t(int64_t expectedSize)> speedLimit;
    // Pause after each block of a digest, CRC or inflate loop; -1 = none.
    int pauseMs = -1;
    // The run's proxy and whether it is in use.
    bool proxyInUse = false;
    KProxySetting proxy;
    // Where a URL was served from (the update state's server addresses).
    std::function<void(const std::string &url, const std::string &address)> onServerAddress;
    // A download failed while a proxy may have been in the way.
    std::function<void(int status)> onProxyDownloadFailed;
    // The RSA public key (PEM) that ".datx" index files are signed for.
    std::string datxPublicKeyPem;
    // The tick count appended to "?cid=" (injectable for tests).
    std::function<uint32_t()> tickCount;
};

// The shipped public key for ".datx" indexes.
const std::string &ShippedDatxPublicKey();
// Default settings: the shipped key, the shipped update hosts, no resolver map.
NetSettings DefaultNetSettings();

void InstallNetSettings(NetSettings settings);
std::shared_ptr<const NetSettings> CurrentNetSettings();
// The two limits a run may change while it runs (the remote settings a
// background run fetched after its index check, or the window bringing the
// run to the front): the per-MiB time-out and the block pause. Transfers and
// checks that start afterwards use them; the other settings stay. A time-out
// below one second is not taken: 0 would mean no time-out at all.
void ApplyRunLimits(int netTimeoutLimit, int pauseMs);
// Sees the length of every block pause taken (test builds count them);
// empty = nobody watches.
void SetPauseObserver(std::function<void(int ms)> observer);
void ObservePause(int ms);

// ASCII lower case (host names, header names, keys).
std::string LowerAscii(std::string text);

// Writes one log line through the installed sink.
void NetLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Parts of an absolute URL; false when it is not one.
struct UrlParts {
    std::string scheme; // lower case
    std::string host;   // lower case, without brackets
    int port = 0;
    std::string path;   // from the first '/' after the host, query included; "/" at least
};
bool ParseUrl(const std::string &url, UrlParts *out);
// True when the URL may be fetched: "https://" on an allowed host. Logs a refusal.
bool UrlAllowed(const std::string &url, const NetSettings &settings);

} // namespace upwell
