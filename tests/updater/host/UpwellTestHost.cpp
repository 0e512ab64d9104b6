// upwell's test build: the same program (updater/main.cpp, its main renamed
// UpwellProgramMain for this program only) with the settings a test may give
// it through the environment: its own, below, and the platform layer's test
// settings (tests/support/TestSettings.cpp, which every test build links).
// The shipped upwell, which runs as root, reads none of them;
// UpwellShipped.NamesNoSettingOfItsTestBuild (ProcessTest.cpp) and
// ShippedPrograms.NameNoTestSetting check that it does not even name them.
//   FM_UPWELL_SERVER_GROUPS       "probe,update;..." the groups to choose from
//   FM_UPWELL_TEST_LATENCY        "host=ms,..." the group race's answers
//   FM_UPWELL_NETWORK_TEST_HOSTS  "a,b" hosts of the failed run's network probe
//   FM_UPWELL_QUERY_URL           the version service's address
//   FM_UPWELL_CONFIG_HOST         host[:port] of the speed-limit settings
//   FM_UPWELL_DATX_KEY_FILE       PEM public key of the index signatures
//   FM_UPWELL_CA_FILE             an extra trust bundle
//   FM_UPWELL_RESOLVE             "host=address,..." in place of DNS
//   FM_UPWELL_TEST_HOOK           a point at which the process kills itself
//   FM_UPWELL_TEST_FAULT          "point[:file],..." scripted failures
//   FM_UPWELL_TEST_IN_USE         absolute paths that count as in use
//   FM_UPWELL_TEST_PAUSES         a file that receives the length (ms) of each
//                                 block pause of the checks, one per line
//   FM_UPWELL_STANDIN             the window's stand-in script (StandInUi.h)
#include "App.h"
#include "NetSettings.h"
#include "StandInUi.h"
#include "TestSettings.h"
#include "Updater.h"

#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <mutex>

int UpwellProgramMain(int argc, char **argv);

namespace {

QString hostSetting(const char *name) { return qEnvironmentVariable(name); }

void takeTestSettings()
{
    upwell::UpwellTestSettings &t = upwell::TestSettings();
    t.serverGroups = hostSetting("FM_UPWELL_SERVER_GROUPS");
    t.latency = hostSetting("FM_UPWELL_TEST_LATENCY");
    t.networkTestHosts = hostSetting("FM_UPWELL_NETWORK_TEST_HOSTS");
    t.queryUrl = hostSetting("FM_UPWELL_QUERY_URL");
    t.configHost = hostSetting("FM_UPWELL_CONFIG_HOST");
    t.datxKeyFile = hostSetting("FM_UPWELL_DATX_KEY_FILE");
    t.caFile = hostSetting("FM_UPWELL_CA_FILE");
    t.resolve = hostSetting("FM_UPWELL_RESOLVE");
    t.hook = hostSetting("FM_UPWELL_TEST_HOOK");
    t.faults = hostSetting("FM_UPWELL_TEST_FAULT");
    t.inUse = hostSetting("FM_UPWELL_TEST_IN_USE");
}

// Appends each pause's length to the file the test named.
void recordPauses()
{
    const QByteArray file = qgetenv("FM_UPWELL_TEST_PAUSES");
    if (file.isEmpty())
        return;
    static std::mutex lock;
    static FILE *out = std::fopen(file.constData(), "a");
    if (!out)
        return;
    upwell::SetPauseObserver([](int ms) {
        std::lock_guard<std::mutex> hold(lock);
        std::fprintf(out, "%d\n", ms);
        std::fflush(out);
    });
}

} // namespace

int main(int argc, char **argv)
{
    takeTestSettings();
    recordPauses();
    const QString script = hostSetting("FM_UPWELL_STANDIN");
    if (script.isEmpty())
        return UpwellProgramMain(argc, argv);
    // The tests of the program's start and end script the window's answers.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return upwell::UpwellMain(arguments, std::make_unique<upwell::StandInUi>(script),
                              std::make_unique<upwell::run::KUpdater>());
}
