// The network repair's work: "NameServer" of each adapter in the product's
// file-backed registry, the old values kept for undo, nothing else written.
#include "BoxTestSupport.h"
#include "NetRepair.h"
#include "FakeDns.h"

#include "registry/Registry.h"

#include "WinUi.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace upwell;
namespace reg = fmplat::reg;

namespace {

using RegistryScope = boxtest::RegistryScope;

} // namespace

TEST(UpwellNetRepair, ThreeAdaptersGetThreeNameServerValuesAndNothingElse)
{
    RegistryScope scope;
    // The registry is empty here, so this is the first of the built-in resolvers.
    const QString dns = CheckResolvers().first();
    const auto records = RepairAdapterDns({"eth0", "wlan0", "enp3s0"}, dns);
    ASSERT_EQ(records.size(), 3);
    for (const KDnsRepairRecord &r : records) {
        EXPECT_TRUE(r.written) << r.adapter.toStdString();
        // A fresh registry holds no NameServer, so there is no old value to keep.
        EXPECT_FALSE(r.hadOld);
    }
    // The path is written out instead of taken from kInterfacesKey, so a change of that constant
    // shows up here.
    const QString base = QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\");
    EXPECT_EQ(scope.Values(), QStringList({base + "enp3s0|NameServer=" + dns, base + "eth0|NameServer=" + dns,
                                           base + "wlan0|NameServer=" + dns}));
    // Only the machine hive's file was written (besides the writers' lock).
    QStringList files = QDir(scope.dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral(".lock"));
    EXPECT_EQ(files, QStringList({"HKLM.json"}));
}

TEST(UpwellNetRepair, OldValuesAreKeptAndUndoPutsThemBack)
{
    RegistryScope scope;
    const QString key = kInterfacesKey + QStringLiteral("eth0");
    ASSERT_TRUE(reg::SetString(reg::Hive::LocalMachine, key, "NameServer", "192.0.2.53"));
    const QStringList before = scope.Values();
    const auto records = RepairAdapterDns({"eth0", "wlan0"}, "198.51.100.1");
    ASSERT_EQ(records.size(), 2);
    EXPECT_TRUE(records[0].hadOld);
    EXPECT_EQ(records[0].oldValue, "192.0.2.53");
    QString text;
    ASSERT_TRUE(reg::GetString(reg::Hive::LocalMachine, key, "NameServer", &text));
    EXPECT_EQ(text, "198.51.100.1");
    UndoAdapterDns(records);
    EXPECT_EQ(scope.Values(), before);
}

TEST(UpwellNetRepair, NamesThatWouldLeaveTheAdapterKeyAreSkipped)
{
    RegistryScope scope;
    // The name becomes one part of a registry path. The bad ones are an empty name, two with
    // separators and one of 300 characters, more than the 255 a key name may have. Each still gets
    // a record, so the indexes match the input, and the good name at the end shows that a skipped
    // one does not stop the rest.
    const auto records = RepairAdapterDns({"", "..\\..\\Run", "a/b", QString(300, 'x'), "eth0"}, "198.51.100.1");
    ASSERT_EQ(records.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(records[i].written) << i;
    EXPECT_TRUE(records[4].written);
    EXPECT_EQ(scope.Values().size(), 1);
}

TEST(UpwellNetRepair, TheResolversAreASetting)
{
    RegistryScope scope;
    // Without the setting there are two built-in resolvers.
    EXPECT_EQ(CheckResolvers().size(), 2);
    // The path names WOW6432Node itself, so it is written through the 64-bit view, which takes it
    // literally.
    ASSERT_TRUE(reg::SetString(reg::Hive::LocalMachine, "SOFTWARE\\WOW6432Node\\Orvelle\\FMCommon\\Update",
                               "CheckDnsServers", " 192.0.2.1 , 192.0.2.2 ", reg::View::Reg64));
    // The list is split at commas, blanks are trimmed, and it replaces the built-in entries
    // instead of adding to them.
    EXPECT_EQ(CheckResolvers(), QStringList({"192.0.2.1", "192.0.2.2"}));
}

TEST(UpwellNetRepair, TheAdapterListLeavesLoopbackOutAndNamesEachAdapterOnce)
{
    std::vector<KAdapterInfo> adapters;
    // This one asks the real machine, so no names can be expected, only rules that hold for
    // whatever it has. An empty list goes with the code 232, a filled one with 0.
    const long rc = KNetAdapterManager().GetAdapters(&adapters);
    EXPECT_EQ(rc, adapters.empty() ? 232 : 0);
    QStringList names;
    for (const KAdapterInfo &a : adapters) {
        EXPECT_FALSE(names.contains(a.name)) << a.name.toStdString();
        names << a.name;
        for (const QString &address : a.addresses)
            EXPECT_FALSE(address.startsWith("127.")) << a.name.toStdString();
    }
}

namespace {

// A window of this thread that counts one message.
struct Receiver {
    // Static because the window procedure has no object to count in. All Receivers share it, so
    // only one may be in use at a time.
    static inline int count = 0;
    fmwin::HWND hwnd = nullptr;
    static fmwin::LRESULT Proc(fmwin::HWND h, fmwin::UINT m, fmwin::WPARAM w, fmwin::LPARAM l)
    {
        // Must be the same message number that the tests hand to the job's Start.
        if (m == fmwin::WM_APP + 2) {
            ++count;
            return 0;
        }
        return fmwin::DefWindowProcW(h, m, w, l);
    }
    Receiver()
    {
        fmwin::WNDCLASSEXW wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = u"NetRepairReceiver";
        // Each Receiver registers the same class name with the same procedure, so it makes no
        // difference which registration its window gets.
        fmwin::RegisterClassExW(&wc);
        hwnd = fmwin::CreateWindowExW(0, u"NetRepairReceiver", u"", fmwin::WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                      nullptr, nullptr);
        // Clears what an earlier Receiver counted.
        count = 0;
    }
    ~Receiver() { fmwin::DestroyWindow(hwnd); }
    // Pumps this thread's messages until the count is reached or ms passed.
    bool WaitFor(int n, int ms) { return boxtest::Pump(ms, [n] { return count >= n; }); }
};

} // namespace

TEST(UpwellNetRepair, TheJobRepairsOnItsThreadWaitsAndTellsTheBox)
{
    RegistryScope scope;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    // Declared before the job, so the job is destroyed first and the window it reports to is still
    // there until then.
    Receiver box;
    KNetRepairJob job;
    job.SetAdapterSource([] { return QStringList({"eth0", "eth1", "eth2"}); });
    job.SetDnsServer(dns.Server());
    // The fake resolver knows only the second host. One answer is enough for the repair to count.
    job.SetCheckHosts({"elsewhere.example", "updates.fennmark.test"});
    job.SetWaitMs(300);
    // Taken before Start, so the measured time covers the whole wait and cannot come out below 300
    // ms if the wait was kept.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(job.Start(box.hwnd, fmwin::WM_APP + 2));
    ASSERT_TRUE(box.WaitFor(1, 10000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300)) << "the wait comes first";
    EXPECT_TRUE(job.Done());
    EXPECT_TRUE(job.Repaired()) << "the resolver answers for one of the update hosts";
    EXPECT_EQ(job.Records().size(), 3);
    EXPECT_EQ(scope.Values().size(), 3);
    // What the repair set is what upwell's lookups use now.
    EXPECT_EQ(KHelper::GetRepairedDnsServer(), dns.Server());
    EXPECT_EQ(KHelper::GetDnsServer(), dns.Server());
}

TEST(UpwellNetRepair, AResolverThatDoesNotAnswerIsNoRepairAndIsTakenBack)
{
    RegistryScope scope;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    // The first server gives no answer at all, the second answers but knows none of the hosts.
    // Both count as a failed check. The registry is shared by the two cases, so values left by the
    // first would also show in the second.
    struct Case {
        const char *what;
        QString server;
        QStringList hosts;
    } cases[] = {{"nothing answers", upwelltest::SilentDnsServer(), {"updates.fennmark.test"}},
                 {"it knows none of the hosts", dns.Server(), {"elsewhere.example"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Receiver box;
        KNetRepairJob job;
        job.SetAdapterSource([] { return QStringList({"eth0", "eth1"}); });
        job.SetDnsServer(c.server);
        job.SetCheckHosts(c.hosts);
        job.SetWaitMs(50);
        ASSERT_TRUE(job.Start(box.hwnd, fmwin::WM_APP + 2));
        // The box is told about a failed repair as well; without the message its working page
        // would have no cue to turn.
        ASSERT_TRUE(box.WaitFor(1, 10000));
        EXPECT_FALSE(job.Repaired());
        EXPECT_TRUE(scope.Values().isEmpty()) << scope.Values().join(' ').toStdString();
        EXPECT_TRUE(KHelper::GetRepairedDnsServer().isEmpty());
    }
}

TEST(UpwellNetRepair, CancelCutsTheWaitShortAndTellsNobody)
{
    RegistryScope scope;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    Receiver box;
    KNetRepairJob job;
    job.SetAdapterSource([] { return QStringList({"eth0"}); });
    job.SetDnsServer(dns.Server());
    job.SetCheckHosts({"updates.fennmark.test"});
    // A wait no busy machine's repair outlasts: a cancel that did not cut it
    // would take that long.
    constexpr int kWaitMs = 60000;
    job.SetWaitMs(kWaitMs);
    ASSERT_TRUE(job.Start(box.hwnd, fmwin::WM_APP + 2));
    // Gives the worker time to get going. The cancel may land in the repair or in the wait, which
    // is why the registry is not checked afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    job.Cancel();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kWaitMs / 2));
    // Done holds for a cancelled job too: it says the work is over, not that it succeeded.
    EXPECT_TRUE(job.Done());
    // Pumps for 200 ms more, so a message posted just before the cancel would still be counted.
    EXPECT_FALSE(box.WaitFor(1, 200));
}
