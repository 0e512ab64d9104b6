// Runs a program where machine folders are hidden behind fresh, empty tmpfs
// mounts of its own: a mount namespace made by `unshare --mount
// --propagation private` (and a network namespace without a network, and a
// host-name namespace whose name a case may change), in which each hidden
// folder gets a tmpfs named "fmtest-private". What the program writes there
// never reaches the host and vanishes with the namespace when its last
// process ends.
//
// Safety: nothing is bind-mounted and nothing is ever deleted recursively.
// On the host only a missing hidden folder itself is made (empty), and it is
// removed again with rmdir(2), which removes empty folders only. The shell
// inside checks every mount before it starts the program and starts nothing
// when one is missing. A program that changes hidden folders checks
// InPrivateMounts first.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace testing {
class Test;
}

namespace fmtest {

// This process's mount namespace ("mnt:[N]").
QString MountNamespace();
// This process's host-name namespace ("uts:[N]"); the program that
// RunWithPrivateMounts starts has one of its own.
QString UtsNamespace();
// Gives this process's host-name namespace the name, only when it is not
// parentUts (the machine's own name is never changed); false with the reason.
bool SetHostNameInPrivateNamespace(const QString &parentUts, const QByteArray &name, QString *why);

// Runs program with args in a private mount namespace with the folders
// hidden; its exit code, or -1 when it did not run (*output says why).
// Needs root and unshare(1).
int RunWithPrivateMounts(const QStringList &hidden, const QString &program, const QStringList &args,
                         const QProcessEnvironment &env, QByteArray *output, int timeoutMs);

// True when this process runs in another mount namespace than `parent` and
// every hidden folder is one of our tmpfs mounts; otherwise *why says what
// is wrong.
bool InPrivateMounts(const QStringList &hidden, const QString &parent, QString *why);

// The main of a test program whose cases start the program again inside
// private mounts with "--in-private-mounts" (RunWithPrivateMounts): started
// that way it registers the inner cases as "InPrivateMounts.<name>" and runs
// only the one FM_NS_CASE names (fallback when unset), after `inside` ran;
// otherwise it runs the program's own cases. Makes the core application.
using InnerCases = std::vector<std::pair<const char *, std::function<::testing::Test *()>>>;
int PrivateMountsMain(int argc, char **argv, const InnerCases &cases, const char *fallback = "",
                      const std::function<void()> &inside = {});

} // namespace fmtest
