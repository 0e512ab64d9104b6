// The real main update window on the headless window layer, driven by a fake
// engine thread through KUpdateEventProxy (each event is raised on a thread
// of its own while this thread runs the window's messages), by injected
// clicks, and by a second process over the window bus.
#include "EventProxy.h"
#include "FmTestSupport.h"
#include "FileOps.h"
#include "GdiTestSupport.h"
#include "MainDlg.h"
#include "NetRepair.h"
#include "ProcessHelpers.h"
#include "RebootConfig.h"
#include "Reupdate.h"
#include "State.h"
#include "Updater.h"
#include "UpwellTestEnv.h"
#include "VxStyle.h"
#include "VxWindow.h"
#include "WinUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <future>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

using namespace upwell;
using namespace fmwin;

namespace {

// Static initialisation runs this before main, so the folder exists before the first fixture is
// constructed.
const bool g_fixtureDir = QDir().mkpath(QStringLiteral(FM_FIXTURE_DIR));

// An engine without any work. Start, Stop and SetConfig count their calls and report 0 through the
// comma operator, so a test can tell that a click reached the engine. The counters are atomic, so
// calls from another thread than the test's are counted correctly too.
struct CountingUpdate : IKUpdate {
    std::atomic<int> starts{0}, stops{0}, configs{0};
    int Init() override { return 0; }
    int Start() override { return ++starts, 0; }
    int Wait() override { return 0; }
    int Stop() override { return ++stops, 0; }
    int SetConfig() override { return ++configs, 0; }
    int SaveTryNo() override { return 0; }
};

// Builds a real PellupMainDlg for each test and keeps its messages on the test's thread: the
// helpers raise events or inject input, then pump until the window has had time to react. A test
// that blocked this thread without pumping would stop the window as well.
class MainWindow : public upwelltest::UpwellEnv {
protected:
    void SetUp() override
    {
        UpwellEnv::SetUp();
        // The flag belongs to the whole process, and the broadcast test leaves it at 1.
        g_cancelUpdate = 0;
        // This resolver is none of the check resolvers, so a network failure leads to the DNS page
        // unless a test writes another one.
        writeResolver(QStringLiteral("192.0.2.53"));
        dlg = std::make_unique<PellupMainDlg>();
        ASSERT_EQ(dlg->InitUi(), 0);
        // English, whatever this machine's language.
        vx::VxString::Instance().Clear();
        ASSERT_TRUE(vx::VxString::Instance().LoadTable(60011));
        dlg->SetUpdate(&update, 0);
        ASSERT_EQ(dlg->CreateUi(), 0);
        hwnd = dlg->VxDialogHost::Window();
        ASSERT_TRUE(hwnd);
        pump(50);
    }
    void TearDown() override
    {
        // The window goes while its environment still stands, and the pump afterwards takes what
        // its end left in the queue, so that a late message or WM_QUIT does not reach the next
        // test's window.
        dlg.reset();
        pump(20);
        UpwellEnv::TearDown();
    }
    void writeResolver(const QString &server)
    {
        const QString conf = root() + QStringLiteral("/resolv.conf");
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("# fixture resolver\nnameserver " + server.toLatin1() + "\n");
        f.close();
        set("FM_RESOLV_CONF", conf);
    }
    // Runs this thread's messages for ms; a WM_QUIT is kept as quitCode.
    void pump(int ms)
    {
        // The loop body comes before the time check, so even pump(0) handles the waiting messages
        // once.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            pumpOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < end);
    }
    void pumpOnce()
    {
        MSG msg;
        // PeekMessageW returns at once on an empty queue, where GetMessageW would block. After a
        // WM_QUIT the loop goes on, so messages queued behind it are still delivered.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quitCode = int(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The fake engine: the event comes from another thread, as the engine's do.
    void raise(int event, uint32_t p1 = 0, uint32_t p2 = 0, int fileSize = -1)
    {
        // A fileSize of 0 or more sends a file event with that size and passes over p1 and p2; the
        // default of -1 sends the plain event.
        std::future<void> done = std::async(std::launch::async, [=] {
            if (fileSize >= 0) {
                KUpdateFileEvent record;
                record.size = uint32_t(fileSize);
                RaiseFileEvent(event, record);
            } else {
                RaiseEvent(event, p1, p2);
            }
        });
        // Pumps while the other thread raises the event: if the raise waits for the window to
        // handle it, a plain wait here would hang both threads.
        while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            pumpOnce();
        // Handles what was posted just before the other thread ended.
        pumpOnce();
    }
    // A left click on a control of the window, as the screen gives it.
    void click(HWND window, const RECT &client)
    {
        // The control's rectangle counts from the window's top left corner, the injected mouse
        // from the screen's. With the window at 100,100 and a control from 10 to 50 across, x
        // becomes 100 + 30 = 130.
        RECT wr;
        GetWindowRect(window, &wr);
        const int x = wr.left + (client.left + client.right) / 2, y = wr.top + (client.top + client.bottom) / 2;
        // Move, press and release are pumped one by one, so the window has handled the pointer's
        // arrival before the button goes down.
        headless::injectMouse(headless::Mouse::Move, x, y);
        pump(20);
        headless::injectMouse(headless::Mouse::LeftDown, x, y);
        pump(20);
        headless::injectMouse(headless::Mouse::LeftUp, x, y);
        pump(30);
    }
    void clickItem(int id)
    {
        // The ASSERT leaves this helper, not the test: a missing control marks the test as failed,
        // and the test carries on with its next line.
        vx::CVxWindow *control = dlg->View().FindItem(id);
        ASSERT_TRUE(control) << id;
        click(hwnd, control->Rect());
    }
    // Answers the exit question when it shows: a click on its first (OK) or
    // second (Cancel) button.
    static inline int s_answerButton = 0;
    // Static, as are the other fields the callback uses, because a timer callback is a plain
    // function that gets no pointer to the fixture.
    static inline bool s_answered = false;
    // Runs as a timer callback while the question is open, which is why closeAnswering can wait in
    // SendMessageW and still have its question answered.
    static void answerBox(HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND box = nullptr;
        EnumWindows(
            [](HWND w, LPARAM out) -> BOOL {
                // The question is recognised as a visible window of 400 x 220. Returning 0 ends
                // the search at the first match, so a changed size of the box has to be changed
                // here too.
                RECT r;
                GetWindowRect(w, &r);
                if (IsWindowVisible(w) && r.width() == 400 && r.height() == 220) {
                    *reinterpret_cast<HWND *>(out) = w;
                    return 0;
                }
                return 1;
            },
            reinterpret_cast<LPARAM>(&box));
        // The question is not up yet: the timer stays and tries again 50 ms later.
        if (!box)
            return;
        // Stopped before the click, so that a further tick cannot click a second time on whatever
        // is there by then.
        KillTimer(s_timerOwner, id);
        // Adding 30 and 14 to a button's corner lands inside it: for button 1 the point is 202,148
        // from the box's corner, within 172 to 252 across and 134 to 166 down.
        RECT wr;
        GetWindowRect(box, &wr);
        // Buttons 101 and 102 of layout 101 (80 x 32 at 172,134 and 268,134).
        const int x = wr.left + (s_answerButton == 1 ? 172 : 268) + 30, y = wr.top + 134 + 14;
        headless::injectMouse(headless::Mouse::Move, x, y);
        headless::injectMouse(headless::Mouse::LeftDown, x, y);
        headless::injectMouse(headless::Mouse::LeftUp, x, y);
        s_answered = true;
    }
    static inline HWND s_timerOwner = nullptr;
    // Closes the window by the system command (0xF060 is SC_CLOSE) and has the question answered:
    // 1 clicks OK, any other value Cancel. Callers check s_answered to know that the question
    // really appeared.
    void closeAnswering(int button)
    {
        s_answerButton = button;
        s_answered = false;
        s_timerOwner = hwnd;
        // Has to be set before SendMessageW, which does not return while the question is open.
        SetTimer(hwnd, 77, 50, &MainWindow::answerBox);
        SendMessageW(hwnd, WM_SYSCOMMAND, 0xF060, 0);
        pump(30);
    }

    // Declared before dlg, so that it is destroyed after the window that holds a pointer to it.
    CountingUpdate update;
    std::unique_ptr<PellupMainDlg> dlg;
    HWND hwnd = nullptr;
    // Stays -1 until pumpOnce sees a WM_QUIT; -1 in a test therefore means that the window has not
    // ended the message loop.
    int quitCode = -1;
};

TEST_F(MainWindow, EngineEventsMoveTheWorkingPage)
{
    raise(1);
    EXPECT_FALSE(dlg->ItemVisible(1000));
    EXPECT_TRUE(dlg->ItemVisible(2000));
    // Event 11 carries the done and total counts: 3 of 4 is 75 percent, while a total of 0 gives
    // the floor of 15 and no division.
    raise(11, 3, 4);
    EXPECT_EQ(dlg->ProgressValue(2101), 75);
    raise(11, 5, 0);
    EXPECT_EQ(dlg->ProgressValue(2101), 15);

    // A file event before the download start changes nothing.
    raise(16, 0, 0, 1000);
    EXPECT_EQ(dlg->ProgressValue(2204), 0);
    EXPECT_EQ(dlg->ItemText(2203), QStringLiteral("Downloading files..."));

    // Announces 4000 bytes in 2 files. The first file of 1000 makes 25 percent, and the second of
    // 3000 completes the sum.
    raise(15, 4000, 2);
    EXPECT_TRUE(dlg->ItemVisible(2200));
    EXPECT_FALSE(dlg->ItemVisible(2100));
    raise(16, 0, 0, 1000);
    EXPECT_EQ(dlg->ItemText(2203), QStringLiteral("Completed 25%"));
    EXPECT_EQ(dlg->ProgressValue(2204), 25);
    raise(16, 0, 0, 3000);
    EXPECT_EQ(dlg->ItemText(2203), QStringLiteral("Completed 100%"));
    EXPECT_EQ(dlg->ProgressValue(2204), 100);

    // Event 19 announces 4 files and each event 20 counts one as replaced, so the bar moves by 25
    // whatever the files' sizes.
    raise(19, 4);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        raise(20);
        seen.push_back(dlg->ProgressValue(2204));
    }
    EXPECT_EQ(seen, (std::vector<int>{25, 50, 75, 100}));
    // The re-update bar has a floor of 11, so a progress of 3 shows as 11.
    raise(31, 3);
    EXPECT_EQ(dlg->ProgressValue(5003), 11);
}

TEST_F(MainWindow, RunResultsChooseTheFinishPage)
{
    raise(1);
    State().runResult = 14;
    raise(33);
    EXPECT_TRUE(dlg->ItemVisible(3000));
    EXPECT_TRUE(dlg->ItemVisible(3100));
    EXPECT_FALSE(dlg->ItemVisible(3200));
    EXPECT_FALSE(dlg->ItemVisible(2000));

    // A network failure with a resolver of its own: the DNS page.
    State().runResult = kResultDownloadFailed;
    State().lastNetworkError = 6;
    raise(33);
    EXPECT_TRUE(dlg->ItemVisible(6000));
    EXPECT_FALSE(dlg->ItemVisible(3000));
}

TEST_F(MainWindow, NetworkFailureWithTheCheckResolverHasNoDetailPage)
{
    // With one of the check resolvers already in use the DNS page has nothing to offer, so the
    // plain failure sub-page 3200 stays. The second of the list is taken to show that not just the
    // first one counts.
    writeResolver(CheckResolvers().value(1));
    State().runResult = kResultIndexDownloadFailed;
    State().lastNetworkError = 7;
    raise(1);
    raise(33);
    EXPECT_TRUE(dlg->ItemVisible(3000));
    EXPECT_TRUE(dlg->ItemVisible(3200));
    for (int page : {6000, 7000, 8000})
        EXPECT_FALSE(dlg->ItemVisible(page)) << page;
}

TEST_F(MainWindow, AlreadyNewestSaysSoAndOkEndsTheWindow)
{
    State().runResult = kResultNothingToUpdate;
    raise(1);
    raise(33);
    EXPECT_TRUE(dlg->ItemVisible(3106));
    EXPECT_FALSE(dlg->ItemVisible(3109));
    // The program folder of this test holds no main program, and the version then reads 0.0.0.0.
    EXPECT_EQ(dlg->ItemText(3104),
              QStringLiteral("The current version [0.0.0.0] is already the newest version available."));
    clickItem(3106);
    EXPECT_EQ(quitCode, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MainWindow, ClosingTheWorkingPageAsksFirst)
{
    raise(1);
    // Starts from a successful result, so that both answers can be told apart: Cancel has to leave
    // it alone, OK has to turn it into kResultCancelled.
    State().runResult = kResultUpdated;
    closeAnswering(2);
    EXPECT_TRUE(s_answered);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(dlg->ItemVisible(2000));
    EXPECT_EQ(quitCode, -1);
    EXPECT_EQ(State().runResult, kResultUpdated);

    closeAnswering(1);
    EXPECT_TRUE(s_answered);
    EXPECT_EQ(State().runResult, kResultCancelled);
    EXPECT_EQ(quitCode, 0);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(MainWindow, ClosingDuringTheReupdateDoesNothing)
{
    raise(30);
    EXPECT_TRUE(dlg->ItemVisible(5000));
    EXPECT_FALSE(dlg->ItemEnabled(101));
    // The system command does not pass through the disabled button 101, so the close handling
    // itself has to refuse. No answer is prepared: a question here would keep SendMessageW from
    // returning.
    SendMessageW(hwnd, WM_SYSCOMMAND, 0xF060, 0);
    pump(30);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(quitCode, -1);
    raise(32);
    EXPECT_TRUE(dlg->ItemEnabled(101));
}

// The window's re-update with the real engine: a file waits for the next
// start while the stand-in main program runs from the program folder and
// agrees to end when asked.
struct EventRecorder : IKUpdateEvent {
    // The re-update may raise its events on another thread than the one on which the test reads
    // the list.
    std::mutex lock;
    std::vector<std::pair<int, uint32_t>> events;
    int OnUpdateEvent(int event, uint32_t p1, uint32_t) override
    {
        std::lock_guard<std::mutex> hold(lock);
        events.emplace_back(event, p1);
        return 0;
    }
};

// Goes the whole way with the real engine: a replacement is recorded as waiting, a dummy Veskar
// runs from the program folder, and the window's message starts the work. The test then checks the
// file, the order of events and the restart under the other user.
TEST_F(MainWindow, ReupdateEndsVeskarInstallsTheWaitingFileAndStartsItAgain)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting Veskar as the desktop user needs root";
    QTemporaryDir channelDir(QStringLiteral("/tmp/fmvk-XXXXXX"));
    ASSERT_TRUE(channelDir.isValid());
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // The temporary folder, where the restarted Veskar (the desktop user's)
    // would keep its place, is the test's own too (UpwellEnv gives the rest).
    set("TMPDIR", channelDir.path());
    // An empty old value counts as unset, so the variable is removed again instead of being left
    // behind empty.
    auto restoreTmp = qScopeGuard([&] { oldTmp.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTmp); });

    // The waiting file: its new copy in the reboot folder, described in the record.
    const QString target = prog() + QStringLiteral("libfmdata.so");
    const QString fresh = root() + QStringLiteral("/fresh.so");
    for (const auto &[file, text] : {std::pair{target, QByteArray("old")}, std::pair{fresh, QByteArray("new data")}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The record describes the new copy, not the old file: its checksum in decimal and its size of
    // 8, the length of "new data".
    uint32_t crc = 0;
    ASSERT_TRUE(run::FileCrc(fresh, &crc));
    {
        // The block ends the writer's life before the re-update reads the record.
        run::KRebootConfigWritter record;
        record.Init(prog());
        check::IndexItem item;
        item.fn = QStringLiteral("libfmdata.so");
        item.c = QString::number(crc);
        item.fs = 8;
        ASSERT_EQ(record.AddRebootBackFile(prog(), fresh, target, item), 0);
        ASSERT_TRUE(record.AddRebootFile());
    }

    // The stand-in Veskar, running from the program folder.
    const QString main = prog() + QStringLiteral("Veskar");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FM_DUMMY_VESKAR), main));
    QFile::setPermissions(main, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FM_TEST_DUMMY_ANSWER"), QStringLiteral("accept"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess veskar;
    veskar.setProcessEnvironment(env);
    veskar.start(main, QStringList());
    // Waits until the program reports itself, so that it is surely running when the re-update
    // looks for it.
    ASSERT_EQ(fmtest::ReadyLine(&veskar), "ready");
    // "Veskar /exit" and the restart run with this environment.
    set("FM_TEST_DUMMY_ANSWER", QStringLiteral("accept"));
    set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    // Veskar comes back as the user at the desktop (here: nobody), who must
    // reach the program folder.
    set("PKEXEC_UID", QStringLiteral("65534"));
    for (const QString &dir : {root(), prog(), main})
        ::chmod(QFile::encodeName(dir).constData(), 0755);
    // Made beforehand and writable for everyone: the restarted program runs as another user, who
    // cannot create a file in a folder of mode 0755.
    const QString starts = prog() + QStringLiteral("veskar-starts.txt");
    {
        QFile f(starts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(starts).constData(), 0666);
    auto restoreEnv = qScopeGuard([] {
        qunsetenv("FM_TEST_DUMMY_ANSWER");
        qunsetenv("PKEXEC_UID");
    });

    EventRecorder recorder;
    KUpdateEventProxy::Instance().AddListener(&recorder);
    // Declared after the recorder and so run before its end, which keeps the proxy from holding a
    // pointer to a destroyed listener.
    auto unlisten = qScopeGuard([&] { KUpdateEventProxy::Instance().RemoveListener(&recorder); });
    dlg->SetReupdateWork([] {
        run::KQuarnUpdate reupdate;
        if (reupdate.Init() == 0)
            reupdate.ReupdateFromWindow();
    });
    // Posted, not sent, so that the call returns at once and the work starts from the pumping
    // below.
    PostMessageW(hwnd, PellupMainDlg::kMsgReupdate, 0, 0);
    // Each poll pumps the window first. The flag alone is not enough to wait for: it can be set
    // before the window has handled the last event and left page 5000.
    ASSERT_TRUE(fmtest::WaitFor([&] { return pumpOnce(), State().reupdateDone.load() != 0 && !dlg->ItemVisible(5000); }, 60000));

    // The state is asked first because waitForFinished returns false for a process that has
    // already ended.
    EXPECT_TRUE(veskar.state() == QProcess::NotRunning || veskar.waitForFinished(10000)) << "Veskar ended when asked";
    EXPECT_EQ(State().mainWasRunning.load(), 1);
    EXPECT_EQ(State().reupdateResult, 1);
    QFile installed(target);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), QByteArray("new data"));
    EXPECT_TRUE(dlg->ItemVisible(3000)) << "the finish page follows";
    EXPECT_TRUE(dlg->ItemEnabled(101));
    {
        std::lock_guard<std::mutex> hold(recorder.lock);
        // The exact order counts: 30 and 32 frame the work, 31 carries the percent, and 251 falls
        // between 40 and 60. A progress step added to the engine has to be added here.
        std::vector<std::pair<int, uint32_t>> expected{{30, 0}, {31, 40}, {251, 0}, {31, 60}, {31, 80}, {31, 100}, {32, 0}};
        EXPECT_EQ(recorder.events, expected);
    }
    // Veskar is back, hidden as it was ended for the update, as the desktop
    // user (ended here if it still runs).
    auto restarted = [&] {
        QFile f(starts);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Polled, since the restarted program writes its line in its own time. The line starts with
    // the user id given in PKEXEC_UID.
    EXPECT_TRUE(fmtest::WaitFor([&] { return restarted().contains("65534 /runhide /fromupdate\n"); }, 10000))
        << restarted().constData();
    // Ends what still runs from the program folder, so that no process outlives the test.
    for (const fmplat::ProcessEntry &p : run::GetAllQuarnProcess(prog()))
        ::kill(pid_t(p.pid), SIGKILL);
}

TEST_F(MainWindow, LocalUpdateWithoutAFolderWarnsAndStays)
{
    clickItem(1002);
    // The link is hidden in the layout: the custom page is reached by command.
    if (!dlg->ItemVisible(4000))
        dlg->Pages().OnCommand(1002);
    ASSERT_TRUE(dlg->ItemVisible(4000));
    clickItem(4302);
    EXPECT_TRUE(dlg->ItemEnabled(4402));
    // Choosing 4302 enabled the folder's control but set no folder, so the start command has to
    // end in the warning and leave the engine alone.
    clickItem(4102);
    EXPECT_TRUE(dlg->ItemVisible(4600));
    EXPECT_EQ(dlg->ItemText(4600), QStringLiteral("Warning: No temp folder set for Fennmark Data Recovery update"));
    EXPECT_TRUE(dlg->ItemVisible(4000));
    EXPECT_EQ(update.starts, 0);
    // Back to the welcome page, and "Update Now" starts the engine.
    clickItem(4101);
    EXPECT_TRUE(dlg->ItemVisible(1000));
    clickItem(1001);
    EXPECT_EQ(update.starts, 1);
}

TEST_F(MainWindow, SecondProcessRaisesTheWindowAndCancelsTheUpdate)
{
    raise(1);
    // The minimise button on the working page sends the window to the tray
    // (a recording tray host here).
    set("FM_TRAY_RECORD", root() + QStringLiteral("/tray.txt"));
    clickItem(100);
    QFile tray(root() + QStringLiteral("/tray.txt"));
    ASSERT_TRUE(tray.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tray.readAll().contains("Fennmark Data Recovery is updating..."));
    EXPECT_FALSE(IsWindowVisible(hwnd));
    // Set to 1 so that the show message can be seen to put it back to 0.
    State().options.silent = 1;
    for (const QString &name : {kShowUiMessage, kCancelUpdateMessage}) {
        QProcess other;
        // Starts this same test program again; with --broadcast its main posts the message and
        // ends without running a test.
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--broadcast"), name});
        ASSERT_TRUE(other.waitForStarted(5000));
        // Pumps between the short waits, because the window that the message is meant for lives on
        // this thread. 500 rounds of twice 10 ms give the other process about 10 s.
        for (int i = 0; i < 500 && !other.waitForFinished(10); ++i)
            pump(10);
        EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
        // A message may arrive after its sender has ended, so the window gets some more time.
        pump(100);
    }
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(State().options.silent, 0);
    EXPECT_GE(update.configs, 1);
    EXPECT_EQ(g_cancelUpdate, 1);
    EXPECT_TRUE(IsWindow(hwnd));
    qunsetenv("FM_TRAY_RECORD");
}

TEST_F(MainWindow, TheShadowFollowsTheWindowIntoTheTrayAndBack)
{
    HWND shadow = dlg->Shadow().Window();
    ASSERT_TRUE(shadow);
    // The shadow has to stand out by kShadowSize on all four sides: with a size of 10, a window
    // from 100 to 500 needs a shadow from 90 to 510. A window that no longer exists gives false.
    auto shadowAroundWindow = [&] {
        RECT w, s;
        if (!GetWindowRect(hwnd, &w) || !GetWindowRect(shadow, &s))
            return false;
        const int k = PellupMainDlg::kShadowSize;
        return s.left == w.left - k && s.top == w.top - k && s.right == w.right + k && s.bottom == w.bottom + k;
    };
    EXPECT_TRUE(IsWindowVisible(shadow));
    EXPECT_TRUE(shadowAroundWindow());
    raise(1);
    set("FM_TRAY_RECORD", root() + QStringLiteral("/tray.txt"));
    clickItem(100);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_FALSE(IsWindowVisible(shadow));
    PostMessageW(hwnd, PellupMainDlg::kMsgShow, 0, 0);
    pump(50);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindowVisible(shadow));
    EXPECT_TRUE(shadowAroundWindow());
    qunsetenv("FM_TRAY_RECORD");
}

// Without a tray there would be no icon to bring a hidden window back, so the button that
// otherwise sends it there must leave it visible.
TEST_F(MainWindow, WithoutATrayTheWindowStaysInSight)
{
    qunsetenv("FM_TRAY_RECORD");
    raise(1);
    clickItem(100);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

} // namespace

int main(int argc, char **argv)
{
    // Decided before the application and the test framework are set up, since the second process
    // has nothing to do but send.
    if (argc == 3 && QByteArray(argv[1]) == "--broadcast") {
        // The second process: what another program (or a second upwell) sends.
        const UINT id = RegisteredMessage(QString::fromUtf8(argv[2]));
        // An id of 0 means that the registration failed; it is reported as exit code 1 instead of
        // being posted as WM_NULL.
        return id && PostMessageW(HWND_BROADCAST, id, 0, 0) ? 0 : 1;
    }
    gditest::pinFonts();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
