// How the version check and the transport are plugged into one update run:
// the transport's settings filled from the update state and log, the version
// request posted through the transport, and the two index downloads.
#pragma once

#include "CheckSeams.h"
#include "NetSettings.h"
#include "ServerSelect.h"

#include <QString>
#include <QStringList>

namespace upwell::run {

// The transport settings of this run. Update hosts are the version service's
// and the channel servers' hosts (`updateUrls`). A test build points a whole
// upwell at a local server through its test settings (TestSettings.h: the
// resolver map, an extra trust bundle and the index signatures' public key).
NetSettings MakeRunNetSettings(const QStringList &updateUrls);

// The server groups the version request chooses from: the test settings'
// ("probe host,update host;..." in group order) or the shipped ones.
QList<check::ServerGroup> RunServerGroups();
// The latency probe of the group race: with the test settings' latencies
// ("host=ms,...") a listed host answers in that time and every other one not
// at all; otherwise the platform's echo.
check::ServerSelector::Pinger RunPinger();
// A small settings file through the run's transport (its proxy, hosts and
// trust), as the remote speed limits are fetched; false when it failed.
bool FetchThroughTransport(const QString &url, QByteArray *body);

// The version check's settings: program folder, version service address
// (the test settings' one, else "https://<config host>/query") and the keys.
check::CheckSettings MakeCheckSettings();

check::LogSink RunLog();
check::PostFn TransportPost();
check::IndexTransport TransportIndexDownloads();
// LAN mode: the same walk over a share's index tree without downloading or
// writing: the top index must be there, each sub-index must match the salted
// digest its parent names (6 when not, 7 when missing).
check::IndexTransport LanIndexChecks();

// Test seams of a test build (TestSettings.h): the hook names a point at which
// the process kills itself (SIGKILL); the faults are a comma-separated list,
// each "point" or "point:file name", and TestFault answers whether one names
// this point (and this file, when the fault names one). Both are empty in the
// shipped program.
void TestHook(const char *point);
bool TestFault(const char *point, const QString &fileName = QString());

// The patch service addresses: "s0", "s1", ... of section "cs3patch" of the
// built-in channel list, else of "sarnic.svr" (https:// only).
QStringList PatchServers(const QString &programDir);

} // namespace upwell::run
