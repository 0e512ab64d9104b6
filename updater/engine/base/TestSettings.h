// What only a test build of upwell hands in: the shipped program leaves every
// field empty and reads none of them from anywhere, so a root upwell cannot be
// steered through its environment. The test build (tests/updater/host) fills
// them before the program starts; tests that run the engine inside their own
// process set them directly and call ResetTestSettings afterwards.
#pragma once

#include <QString>

namespace upwell {

struct UpwellTestSettings {
    // The server groups the version request chooses from: "probe host,update
    // host;..." in group order; empty = the shipped groups.
    QString serverGroups;
    // The latency probe of the group race: "host=ms,..."; a listed host
    // answers in that time, every other one not at all; empty = the echo.
    QString latency;
    // Hosts the network probe of a failed run asks ("a,b"); empty = the six
    // public sites.
    QString networkTestHosts;
    // The version service's address; empty = "https://<config host>/query".
    QString queryUrl;
    // The host (and port) of the version service and the speed-limit
    // settings; empty = the build's configuration host.
    QString configHost;
    // A PEM file with the public key the ".datx" indexes are signed for;
    // empty = the shipped key.
    QString datxKeyFile;
    // An extra PEM trust bundle for the update hosts; empty = the system's.
    QString caFile;
    // "host=address,..." used in place of DNS by every transport.
    QString resolve;
    // A point at which the process kills itself (SIGKILL).
    QString hook;
    // "point" or "point:file name", comma-separated: scripted failures.
    QString faults;
    // Absolute paths, comma-separated, that count as in use.
    QString inUse;
};

UpwellTestSettings &TestSettings();
void ResetTestSettings();

} // namespace upwell
