// The page flow of the main update window on a recording view: events,
// commands, the finish page's choices and the title, with the real string
// tables. The real window runs the same flow (MainDlgTest).
#include "MainPages.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "State.h"
#include "TextTable.h"
#include "UpwellTestEnv.h"
#include "VxStyle.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>

using namespace upwell;

namespace {

// The fixture's temporary folder is made before its SetUp runs.
const bool g_fixtureDir = QDir().mkpath(QStringLiteral(FM_FIXTURE_DIR));

// Holds the state of the window's items in sets and maps by id, so a test can read back what the
// page flow did. An id missing from shown is hidden, one missing from disabled is enabled. The
// setters accept any id and return true.
struct RecordingView : IMainPagesView {
    std::set<int> shown{1000, 2100, 3100, 4402};
    std::set<int> disabled, checked;
    std::map<int, QString> texts;
    std::map<std::pair<int, std::string>, QString> attrs;
    int redraws = 0;

    bool ShowItem(int id, bool show) override
    {
        // Both branches are cast to void because insert and erase return different types, which
        // the conditional operator could not join.
        show ? (void)shown.insert(id) : (void)shown.erase(id);
        return true;
    }
    bool IsItemVisible(int id) override { return shown.count(id) != 0; }
    bool EnableItem(int id, bool enable) override
    {
        enable ? (void)disabled.erase(id) : (void)disabled.insert(id);
        return true;
    }
    bool SetItemText(int id, const QString &text) override
    {
        texts[id] = text;
        return true;
    }
    bool SetItemAttribute(int id, const char *name, const QString &value) override
    {
        attrs[{id, name}] = value;
        return true;
    }
    bool RedrawItem(int) override { return ++redraws, true; }
    bool IsItemChecked(int id) override { return checked.count(id) != 0; }
    // Behaves like a pair of radio buttons: 4301 and 4302 are both cleared before the new one is
    // set, so the two are never checked together.
    void CheckItem(int id) override
    {
        checked.erase(4301);
        checked.erase(4302);
        checked.insert(id);
    }
    // An attribute that was never set reads as 0, and reading it creates an empty entry. A test
    // that wants to know whether it was set has to ask attrs.count instead.
    int value(int id) { return attrs[{id, "value"}].toInt(); }
};

// Counts what the flow asks of its window and gives prepared answers. StartReupdate starts
// nothing, so a test raises the events 30 to 32 itself. The default exitAnswer of 2 declines the
// exit question, 6 accepts it, and quitCode stays -1 until CloseAndQuit is called.
struct RecordingHost : IMainPagesHost {
    int finishes = 0, quitCode = -1, asks = 0, exitAnswer = 2, minimized = 0, background = 0, reupdates = 0, restored = 0;
    int repairAnswer = 2;
    QString folderAnswer;
    void PostFinish() override { ++finishes; }
    void CloseAndQuit(int code) override { quitCode = code; }
    int AskExit() override { return ++asks, exitAnswer; }
    void Minimize() override { ++minimized; }
    void ToBackground() override { ++background; }
    void Restore() override { ++restored; }
    void StartReupdate() override { ++reupdates; }
    int RunRepair() override { return repairAnswer; }
    // An empty folderAnswer plays a user who closes the folder dialog without a choice.
    bool ChooseFolder(const QString &, QString *folder) override
    {
        *folder = folderAnswer;
        return !folderAnswer.isEmpty();
    }
};

// Start and Init count their calls, and every method reports success, so a test sees whether a
// command reached the engine.
struct CountingUpdate : IKUpdate {
    int inits = 0, starts = 0;
    int Init() override { return ++inits, 0; }
    int Start() override { return ++starts, 0; }
    int Wait() override { return 0; }
    int Stop() override { return 0; }
    int SetConfig() override { return 0; }
    int SaveTryNo() override { return 0; }
};

// Runs KMainPages without a window: the view and the host record, and the services that would
// touch the machine are replaced by lambdas on the fixture's fields. A test changes a field such
// as dns or failTime and the next event sees it, even though pages was built before.
class MainPages : public upwelltest::UpwellEnv {
protected:
    void SetUp() override
    {
        UpwellEnv::SetUp();
        vx::VxString::Instance().Clear();
        ASSERT_TRUE(vx::VxString::Instance().LoadTable(60011));
        // Begins with the real services, so those not replaced below, checkLocalFolder among them,
        // do their real work on the test's folders.
        services = KMainPagesServices::Defaults();
        services.dnsServer = [this] { return dns; };
        // Two addresses, so that the failure cases can show that either of them counts as a check
        // resolver.
        services.checkResolvers = [] { return QStringList{QStringLiteral("10.9.8.1"), QStringLiteral("10.9.8.2")}; };
        services.failTime = [this] { return failTime; };
        services.manualFailTime = [this] { return manualFailTime; };
        services.displayVersion = [] { return QStringLiteral("2026.12.1"); };
        services.mainExeVersion = [] { return QStringLiteral("5.1.0.7"); };
        // The flag tells how the main program is started: true in front, false hidden.
        services.startMainExe = [this](bool flag) { return starts.push_back(flag), 0; };
        services.notify = [this](uint32_t s, int p) { notices.push_back({int(s), p}); };
        // Program and arguments are joined with a blank into one entry, as in "roklog2 -sarnic".
        services.runProgram = [this](const QString &p, const QString &a) { return programs << p + ' ' + a, true; };
        services.openAddress = [this](const QString &address) { return opened << address, openWorks; };
        services.canOpenAddress = [this] { return openWorks; };
        // The flow gets the services when it is built, so a test that replaces one of them builds
        // a new KMainPages afterwards.
        pages = std::make_unique<KMainPages>(view, host, services);
        pages->SetUpdate(&update);
    }
    RecordingView view;
    RecordingHost host;
    CountingUpdate update;
    KMainPagesServices services;
    std::unique_ptr<KMainPages> pages;
    // Not one of the check resolvers above, so a network error leads to page 6000 unless a test
    // changes it.
    QString dns = QStringLiteral("192.0.2.53");
    uint32_t failTime = 0, manualFailTime = 0;
    std::vector<bool> starts;
    std::vector<std::pair<int, int>> notices;
    QStringList programs;
    QStringList opened;
    bool openWorks = true;
};

TEST_F(MainPages, CheckProgressFollowsIndexEventsWithAFloorOf15)
{
    pages->OnEvent(1, 0, 0, 0);
    EXPECT_FALSE(view.IsItemVisible(1000));
    EXPECT_TRUE(view.IsItemVisible(2000));
    EXPECT_EQ(pages->stage(), KMainPages::kStageChecking);
    // 3 of 4 gives 75 and 4 of 4 gives 100. 1 of 20 would be 5 and is lifted to 15, and 0 of 0
    // gives 15 without a division.
    struct Case { uint32_t done, total; int expected; } cases[] = {{3, 4, 75}, {0, 0, 15}, {1, 20, 15}, {4, 4, 100}};
    for (const Case &c : cases) {
        pages->OnEvent(11, c.done, c.total, 0);
        EXPECT_EQ(view.value(2101), c.expected) << c.done << "/" << c.total;
    }
    pages->OnEvent(9, 0, 0, 0);
    EXPECT_EQ(view.value(2101), 100);
}

TEST_F(MainPages, DownloadShowsCompletedPercentOfTheAnnouncedBytes)
{
    pages->OnEvent(15, 4000, 2, 0);
    EXPECT_TRUE(view.IsItemVisible(2200));
    EXPECT_FALSE(view.IsItemVisible(2100));
    // The bar shows 5 as soon as the download starts, before any file has arrived, and the text
    // names no percent yet.
    EXPECT_EQ(view.value(2204), 5);
    EXPECT_EQ(view.texts[2203], QStringLiteral("Downloading files..."));
    // The fourth parameter is the size of the finished file: 1000 of the announced 4000 bytes make
    // 25 percent, and 3000 more make 100.
    pages->OnEvent(16, 0, 0, 1000);
    EXPECT_EQ(view.texts[2203], QStringLiteral("Completed 25%"));
    EXPECT_EQ(view.value(2204), 25);
    pages->OnEvent(16, 0, 0, 3000);
    EXPECT_EQ(view.texts[2203], QStringLiteral("Completed 100%"));
    EXPECT_EQ(view.value(2204), 100);
    // The notice carries the percent too, so whoever follows the notices sees the same progress as
    // the window.
    EXPECT_EQ(notices.back(), std::make_pair(3, 100));
    // A third file beyond the announced totals changes nothing.
    pages->OnEvent(16, 0, 0, 10);
    EXPECT_EQ(view.texts[2203], QStringLiteral("Completed 100%"));
}

TEST_F(MainPages, FileEventBeforeTheDownloadStartChangesNothing)
{
    pages->OnEvent(16, 0, 0, 1000);
    // Asks with count, because the index operator would create the very entry whose absence is
    // checked.
    EXPECT_EQ(view.texts.count(2203), 0u);
    EXPECT_EQ(view.attrs.count({2204, "value"}), 0u);
    EXPECT_TRUE(notices.empty());
}

TEST_F(MainPages, ReplacementCountsFilesAndReupdateProgressHasAFloorOf11)
{
    // Here files are counted, not bytes: with 4 announced, each event 20 adds 25 percent.
    pages->OnEvent(19, 4, 0, 0);
    EXPECT_EQ(pages->stage(), KMainPages::kStageReplacing);
    EXPECT_EQ(view.texts[2201], QStringLiteral("Updating..."));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        pages->OnEvent(20, 0, 0, 0);
        seen.push_back(view.value(2204));
    }
    EXPECT_EQ(seen, (std::vector<int>{25, 50, 75, 100}));
    // A progress of 3 is lifted to 11, while 60, above the floor, shows as it is.
    pages->OnEvent(31, 3, 0, 0);
    EXPECT_EQ(view.value(5003), 11);
    pages->OnEvent(31, 60, 0, 0);
    EXPECT_EQ(view.value(5003), 60);
}

TEST_F(MainPages, AWindowThatSteppedAsideForTheReupdateComesBackWithTheFinishPage)
{
    // 251 outside the re-update only minimises; during it, 32 brings the
    // window back so the finish page is seen.
    pages->OnEvent(251, 0, 0, 0);
    // This re-update has no 251 of its own. The one before it does not count, so its end must not
    // restore a window that was minimised earlier.
    pages->OnEvent(30, 0, 0, 0);
    pages->OnEvent(32, 0, 0, 0);
    EXPECT_EQ(host.minimized, 1);
    EXPECT_EQ(host.restored, 0);
    // Now 251 falls between 30 and 32, and the end brings the window back once.
    pages->OnEvent(30, 0, 0, 0);
    pages->OnEvent(251, 0, 0, 0);
    pages->OnEvent(32, 0, 0, 0);
    EXPECT_EQ(host.minimized, 2);
    EXPECT_EQ(host.restored, 1);
}

TEST_F(MainPages, VeskarEndedByTheEnginesReupdateComesBackAtItsEnd)
{
    // Event 29 ends the engine's own (silent) re-update: a Veskar it ended
    // for the files it held is started again in front.
    pages->OnEvent(29, 0, 0, 0);
    // The flag is still 0: the engine ended no Veskar, so there is none to bring back.
    EXPECT_TRUE(starts.empty());
    upwell::State().startMainAfterReupdate = 1;
    pages->OnEvent(29, 0, 0, 0);
    EXPECT_EQ(starts, std::vector<bool>{true});
}

TEST_F(MainPages, TheVersionLineAfterAnUpdateComesFromTheVersionFile)
{
    QDir().mkpath(prog() + QStringLiteral("ressrc/chs"));
    QFile ini(prog() + QStringLiteral("ressrc/chs/fmmain.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[infos]\nversion=2046820353\n[DisplayVersions]\nVersion=2026.0612\nMainVersion=3\n");
    ini.close();
    // Puts the real service back in place of the fixture's fixed text, so that the version file
    // written above is read.
    services.displayVersion = KMainPagesServices::Defaults().displayVersion;
    pages = std::make_unique<KMainPages>(view, host, services);
    upwell::State().runResult = 0;
    pages->OnEvent(33, 0, 0, 0);
    // MainVersion 3 comes first, then the year 2026 and the day 12 of 2026.0612 without its month,
    // then the last six digits of 2046820353.
    EXPECT_EQ(view.texts[3102], QStringLiteral("Version: 3.2026.12.820353"));
}

TEST_F(MainPages, FinishPageByResult)
{
    // For result 0 the two flags choose the buttons. Without needReboot there is a plain OK
    // (3106); with it, a finished re-update leaves the restart of the PC (3107 and 3108), and an
    // outstanding one offers the restart of the program (3109 and 3110). Result 1 passes over
    // needReboot and names the main program's version, not the display version.
    struct Case {
        int result;
        int needReboot, reupdateDone;
        std::set<int> buttons;
        QString text;
        QString version;
    } cases[] = {
        {0, 0, 0, {3106}, QStringLiteral("Fennmark Data Recovery updated successfully"),
         QStringLiteral("Version: 2026.12.1")},
        {0, 1, 1, {3107, 3108}, QStringLiteral("New features after PC restart"), QStringLiteral("Version: 2026.12.1")},
        {0, 1, 0, {3110, 3109}, QStringLiteral("New features after Fennmark Data Recovery restart"),
         QStringLiteral("Version: 2026.12.1")},
        {1, 1, 0, {3106}, QStringLiteral("The current version [5.1.0.7] is already the newest version available."),
         QStringLiteral("Version: 5.1.0.7")},
    };
    for (const Case &c : cases) {
        // A new view for each case, so that a button shown by one case cannot pass for the result
        // of the next.
        RecordingView fresh;
        KMainPages p(fresh, host, services);
        State().runResult = c.result;
        State().needReboot = c.needReboot;
        State().reupdateDone = c.reupdateDone;
        p.OnEvent(33, 0, 0, 0);
        EXPECT_TRUE(fresh.IsItemVisible(3000));
        EXPECT_TRUE(fresh.IsItemVisible(3100));
        for (int b : {3106, 3107, 3108, 3109, 3110})
            EXPECT_EQ(fresh.IsItemVisible(b), c.buttons.count(b) != 0) << c.result << " button " << b;
        EXPECT_EQ(fresh.texts[3104], c.text);
        EXPECT_EQ(fresh.texts[3102], c.version);
    }
    // Result 14 shows the finish page and changes none of its sub-pages.
    RecordingView fresh;
    KMainPages p(fresh, host, services);
    State().runResult = 14;
    p.OnEvent(33, 0, 0, 0);
    EXPECT_TRUE(fresh.IsItemVisible(3000));
    // No text was set and 3100 is still visible from the view's start, which shows that the
    // sub-pages were left alone.
    EXPECT_TRUE(fresh.texts.empty());
    EXPECT_TRUE(fresh.IsItemVisible(3100));
    EXPECT_FALSE(fresh.IsItemVisible(3200));
}

TEST_F(MainPages, FailureChoosesItsDetailPage)
{
    // The causes are tried in a fixed order. A network error with a foreign resolver gives 6000
    // even when the file system is damaged as well; with a check resolver the damage decides and
    // gives 7000. After that the failure counts give 8000: 8 manual failures are enough and 7 are
    // not, and with 7 manual ones 48 failures are enough and 47 are not.
    struct Case {
        int netError;
        const char *dns;
        int damaged;
        uint32_t fails, manual;
        int page; // 0: the failure sub-page stays
    } cases[] = {
        {6, "192.0.2.53", 0, 0, 0, 6000}, {7, "192.0.2.53", 1, 0, 0, 6000}, {6, "10.9.8.2", 0, 0, 0, 0},
        {0, "192.0.2.53", 1, 0, 0, 7000}, {6, "10.9.8.1", 1, 0, 0, 7000}, {0, "", 0, 8, 8, 8000},
        {0, "", 0, 48, 7, 8000},          {0, "", 0, 47, 7, 0},          {0, "", 0, 3, 7, 0},
    };
    for (const Case &c : cases) {
        RecordingView fresh;
        KMainPages p(fresh, host, services);
        State().runResult = kResultDownloadFailed;
        State().lastNetworkError = c.netError;
        State().fileSystemDamaged = c.damaged;
        // The fixture's lambdas read these fields when the event asks for them, so they may be set
        // after p was built.
        dns = QLatin1String(c.dns);
        failTime = c.fails;
        manualFailTime = c.manual;
        p.OnEvent(33, 0, 0, 0);
        EXPECT_TRUE(fresh.IsItemVisible(3200));
        for (int page : {6000, 7000, 8000})
            EXPECT_EQ(fresh.IsItemVisible(page), page == c.page) << c.netError << c.dns << " page " << page;
        // A detail page takes the place of page 3000. Sub-page 3200 is marked visible in both
        // cases.
        EXPECT_EQ(fresh.IsItemVisible(3000), c.page == 0);
    }
}

TEST_F(MainPages, CloseAsksOnTheWorkingPageAndIsIgnoredWhileReupdating)
{
    pages->OnEvent(1, 0, 0, 0);
    State().runResult = 0;
    // First the question is declined, and neither the window nor the result may change. Then 6
    // accepts it: the quit code is 0 and the successful result becomes kResultCancelled.
    host.exitAnswer = 2;
    pages->OnCommand(101);
    EXPECT_EQ(host.asks, 1);
    EXPECT_EQ(host.quitCode, -1);
    EXPECT_EQ(State().runResult, 0);
    host.exitAnswer = 6;
    pages->OnCommand(101);
    EXPECT_EQ(host.quitCode, 0);
    EXPECT_EQ(State().runResult, kResultCancelled);

    // A failure result stays what it was.
    host.quitCode = -1;
    State().runResult = kResultDownloadFailed;
    pages->CloseRequest();
    EXPECT_EQ(State().runResult, kResultDownloadFailed);

    // A new flow and host, so that the questions counted above do not blur the check that the
    // re-update asks none.
    RecordingView fresh;
    RecordingHost other;
    KMainPages p(fresh, other, services);
    p.OnEvent(30, 0, 0, 0);
    EXPECT_TRUE(fresh.disabled.count(101));
    // Calls the close handling directly, past the disabled button 101: the refusal must not depend
    // on the button.
    p.CloseRequest();
    EXPECT_EQ(other.asks, 0);
    EXPECT_EQ(other.quitCode, -1);
}

TEST_F(MainPages, LocalUpdateWarnsAboutAnEmptyFolderOrOneWithoutIndex)
{
    pages->OnCommand(1002);
    EXPECT_TRUE(view.IsItemVisible(4000));
    pages->OnCommand(4302);
    EXPECT_TRUE(view.IsItemChecked(4302));
    EXPECT_FALSE(view.IsItemChecked(4301));
    EXPECT_FALSE(view.disabled.count(4402));
    // No folder is set yet, so the command warns, stays on page 4000 and does not start the
    // engine.
    pages->OnCommand(4102);
    EXPECT_EQ(view.texts[4600], QStringLiteral("Warning: No temp folder set for Fennmark Data Recovery update"));
    EXPECT_TRUE(view.IsItemVisible(4600));
    EXPECT_TRUE(view.IsItemVisible(4000));
    EXPECT_EQ(update.starts, 0);

    // A folder without any index is refused when chosen, and warns when it
    // came from the registry.
    const QString empty = root() + QStringLiteral("/lan-empty");
    QDir().mkpath(empty);
    host.folderAnswer = empty + QLatin1Char('/');
    // The folder exists but holds no index, so the choice is refused and localFolder stays empty.
    pages->OnCommand(4508);
    EXPECT_TRUE(pages->localFolder().isEmpty());
    EXPECT_EQ(view.texts[4600], QStringLiteral("Warning: No update files found in this folder"));
    // Erased so that the same text appearing again has to come from the next command.
    view.texts.erase(4600);
    // Sets the folder without the check made at its choice, as a value from the registry would;
    // the start command has to check it again.
    pages->SetLocalFolder(empty);
    pages->OnCommand(4102);
    EXPECT_EQ(view.texts[4600], QStringLiteral("Warning: No update files found in this folder"));
    EXPECT_EQ(update.starts, 0);

    // With an index of a channel it starts and remembers the folder.
    services.checkLocalFolder = [](const QString &) { return 0; };
    // The check now reports 0, a usable folder, so the same path passes both at its choice and at
    // the start.
    KMainPages p(view, host, services);
    p.SetUpdate(&update);
    pages.reset();
    host.folderAnswer = empty + QLatin1Char('/');
    p.OnCommand(4508);
    // The answer ended in a slash; the folder is kept, shown and stored without it.
    EXPECT_EQ(p.localFolder(), empty);
    EXPECT_EQ(view.texts[4507], empty);
    p.OnCommand(4102);
    EXPECT_EQ(update.starts, 1);
    EXPECT_TRUE(view.IsItemVisible(2000));
    EXPECT_EQ(State().options.useLocal, 1);
    EXPECT_EQ(State().options.lanMode, 1) << "the folder is only read";
    // The choice is stored as "lanpath", from which Start of a later window takes the folder and
    // checks 4301.
    KRegKey key;
    QString stored;
    ASSERT_TRUE(key.OpenLocalMachine(kVeskarUpdateKey, true));
    EXPECT_TRUE(key.QueryTextValue(QStringLiteral("lanpath"), &stored));
    EXPECT_EQ(stored, empty);
    // The next window starts with it.
    RecordingView next;
    KMainPages again(next, host, services);
    again.Start();
    EXPECT_EQ(again.localFolder(), empty);
    EXPECT_TRUE(next.IsItemChecked(4301));
}

TEST_F(MainPages, CommandsOfTheFinishAndDetailPages)
{
    // The button for the PC's restart just sets the flag and ends the window; the restart itself
    // is left to the code that reads State.
    pages->OnCommand(3108);
    EXPECT_EQ(State().rebootNow, 1);
    EXPECT_EQ(host.finishes, 1);
    // An answer of 1 from the repair asks for a restart of the network and of the updater itself,
    // and then finishes the window.
    host.repairAnswer = 1;
    pages->OnCommand(6001);
    EXPECT_EQ(State().networkRestartRequested, 1);
    EXPECT_EQ(State().restartSelf, 1);
    EXPECT_EQ(host.finishes, 2);
    // "Restart App" does not finish the window yet: it starts the re-update and remembers that the
    // main program has to follow.
    pages->OnCommand(3109);
    EXPECT_EQ(host.reupdates, 1);
    EXPECT_TRUE(pages->restartAfterReupdate());
    EXPECT_EQ(g_exitUiFlag, 1);
    // The flag belongs to the whole process and would otherwise carry over into the tests that
    // follow.
    g_exitUiFlag = 0;
    // After the re-update the main program starts and the window finishes.
    pages->OnEvent(32, 0, 0, 0);
    EXPECT_EQ(starts, std::vector<bool>{true});
    EXPECT_EQ(host.finishes, 3);
    // Without "Restart App" only a Veskar the re-update ended comes back, hidden.
    State().restartSelf = 0;
    // This flow never saw command 3109, so event 32 starts nothing until mainWasRunning says that
    // the re-update ended a Veskar. That one is started with false, which means hidden.
    KMainPages plain(view, host, services);
    plain.OnEvent(32, 0, 0, 0);
    EXPECT_EQ(starts, std::vector<bool>{true});
    State().mainWasRunning = 1;
    plain.OnEvent(32, 0, 0, 0);
    EXPECT_EQ(starts, (std::vector<bool>{true, false}));
    // Still 3: without "Restart App" the end of the re-update does not finish the window.
    EXPECT_EQ(host.finishes, 3);
    pages->OnCommand(102);
    EXPECT_EQ(programs, QStringList{QStringLiteral("roklog2 -sarnic")});
    // Minimise outside the working page minimises; on it the window goes to the tray.
    pages->OnCommand(100);
    EXPECT_EQ(host.minimized, 1);
    pages->OnEvent(1, 0, 0, 0);
    pages->OnCommand(2105);
    EXPECT_EQ(host.background, 1);
    // False tells the caller that the flow does not handle this id.
    EXPECT_FALSE(pages->OnCommand(4303));
}

TEST_F(MainPages, RepeatedFailuresRepairOpensTheDownloadPageOrIsNotOffered)
{
    // 9 manual failures are enough for page 8000 on their own; failTime stays 0.
    manualFailTime = 9;
    State().runResult = kResultDownloadFailed;
    pages->OnEvent(33, 0, 0, 0);
    ASSERT_TRUE(view.IsItemVisible(8000));
    EXPECT_TRUE(view.IsItemVisible(8001));
    pages->OnCommand(8001);
    EXPECT_EQ(opened, QStringList{DownloadPage()});
    EXPECT_TRUE(DownloadPage().startsWith("https://"));
    EXPECT_EQ(host.quitCode, 0) << "the window makes way for the browser";
    // No browser for the user: no button that would do nothing.
    openWorks = false;
    KMainPages plain(view, host, services);
    // Shown beforehand, so that its absence afterwards can only come from FillFinishPage.
    view.ShowItem(8001, true);
    plain.FillFinishPage(kResultDownloadFailed);
    EXPECT_FALSE(view.IsItemVisible(8001));
    // A page that did not open leaves the window as it is.
    host.quitCode = -1;
    plain.OnCommand(8001);
    EXPECT_EQ(host.quitCode, -1);
}

TEST_F(MainPages, TitleJoinsWithABlankExceptBetweenCjkCharacters)
{
    EXPECT_EQ(JoinTitle(QStringLiteral("Fennmark Data Recovery"), QStringLiteral("Online Updater")),
              QStringLiteral("Fennmark Data Recovery Online Updater"));
    EXPECT_EQ(JoinTitle(QStringLiteral("Fennmark 数据恢复"), QStringLiteral("在线升级")),
              QStringLiteral("Fennmark 数据恢复在线升级"));
    // One CJK side is not enough: the blank falls away when the characters on both sides of the
    // joint are CJK.
    EXPECT_EQ(JoinTitle(QStringLiteral("Fennmark"), QStringLiteral("在线升级")), QStringLiteral("Fennmark 在线升级"));
    // The full-width colon takes no blank even before a Latin digit, whereas the plain colon on
    // the next line does.
    EXPECT_EQ(JoinTitle(QStringLiteral("版本："), QStringLiteral("5.1.0.7")), QStringLiteral("版本：5.1.0.7"));
    EXPECT_EQ(JoinTitle(QStringLiteral("Version:"), QStringLiteral("5.1.0.7")), QStringLiteral("Version: 5.1.0.7"));
    // 1000 of 4000 is 25. The result is held between 1 and 100: 0 bytes give 1, and 9000 of 4000,
    // which would be 225, gives 100.
    EXPECT_EQ(Percent(1000, 4000), 25);
    EXPECT_EQ(Percent(0, 4000), 1);
    EXPECT_EQ(Percent(9000, 4000), 100);
}

TEST_F(MainPages, DisplayVersionAndTextTableFromTheProgramFolder)
{
    // Without the version file the line still shows a version, never dots.
    EXPECT_EQ(GetDisplayVersion(prog()), QStringLiteral("0.0.0.0"));
    QDir().mkpath(prog() + QStringLiteral("ressrc/chs"));
    QFile ini(prog() + QStringLiteral("ressrc/chs/fmmain.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[infos]\nversion=1234567\n[DisplayVersions]\nVersion=2024.0612\n");
    ini.close();
    // Without MainVersion the Version text stays whole, and the last six digits of 1234567 follow
    // as the build.
    EXPECT_EQ(GetDisplayVersion(prog()), QStringLiteral("2024.0612.234567"));
    // Appended at the end of the file, the line falls into [DisplayVersions], the last section.
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("MainVersion=2\n");
    ini.close();
    // With a main version the month is passed over: main, year, day, build.
    EXPECT_EQ(GetDisplayVersion(prog()), QStringLiteral("2.2024.12.234567"));
    EXPECT_EQ(GetMainExeVersion(prog()), QStringLiteral("0.0.0.0"));

    KTextTable table;
    // Load tells two failures apart: -1 for a file that is absent or cannot be parsed, -2 for one
    // that parses but holds no entry.
    EXPECT_EQ(table.Load(prog()), -1);
    QFile xml(prog() + QStringLiteral("ressrc/chs/pellup.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<texts/>");
    xml.close();
    EXPECT_EQ(table.Load(prog()), -2);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Of two entries with the same id the first one wins. An entry without a text still counts, so
    // the size is 2.
    xml.write("<texts><t id=\"a\" text=\"\xe5\x8d\x87\"/><t id=\"a\" text=\"second\"/><t id=\"b\"/></texts>");
    xml.close();
    EXPECT_EQ(table.Load(prog()), 0);
    EXPECT_EQ(table.Text(QStringLiteral("a")), QStringLiteral("升"));
    EXPECT_EQ(table.Size(), 2u);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cut off inside a tag, so parsing fails and Load reports -1 although the table was loaded
    // before.
    xml.write("<texts><t id=");
    xml.close();
    EXPECT_EQ(table.Load(prog()), -1);
}

} // namespace
