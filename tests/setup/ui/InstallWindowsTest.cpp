// The install windows: the first page's install button and path box, the
// overwrite question, the progress page's slides, percentages and worker, and
// a second setup raising the first one's windows.
#include "SetupUiTestSupport.h"

#include "FmTestSupport.h"
#include "SetupEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace setup;
using namespace setuptest;

namespace {
struct HooksGuard {
    InstallHooks saved = Hooks();
    ~HooksGuard() { Hooks() = saved; }
};
} // namespace

TEST(InstallWindows, InstallButtonClearsTheFlowFlag)
{
    ensureApp();
    CInstall page;
    EXPECT_TRUE(page.flowFlag);
    EXPECT_TRUE(page.installPath.endsWith("/fmdr")) << qPrintable(page.installPath);
    EXPECT_EQ(page.pathBox->text, page.installPath);
    page.ShowOnly();
    pump(50);
    click(*page.installButton);
    EXPECT_FALSE(page.flowFlag);
    EXPECT_TRUE(page.closing);
}

TEST(InstallWindows, LongPathShowsItsEnd)
{
    ensureApp();
    CInstall page;
    const QString longPath = "/home/alex/" + QString("very-long-folder-name/").repeated(12) + "the-end/fmdr";
    page.SetInstallPath(longPath);
    const QString shown = page.pathBox->ShownText();
    EXPECT_TRUE(shown.startsWith("...")) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith("the-end/fmdr")) << qPrintable(shown);
    EXPECT_LE(mui::MeasureTextSize(shown, page.pathBox->fontName, page.pathBox->fontSize, false, false, false).width,
              page.pathBox->width);
    page.SetInstallPath("/opt/fmdr");
    EXPECT_EQ(page.pathBox->ShownText(), "/opt/fmdr");
    page.SetInstallPath(QString());
    EXPECT_EQ(page.installPath, page.defaultPath);
}

TEST(InstallWindows, AgreementLineIsCentredAsAWhole)
{
    ensureApp();
    CInstall page;
    ASSERT_EQ(page.agreement.size(), 5u);
    int total = 0;
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(page.agreement[i]->x, page.agreement[i - 1]->x + page.agreement[i - 1]->width);
    for (auto *p : page.agreement)
        total += p->width;
    EXPECT_EQ(page.agreement[0]->x, (page.GetContentRect().Width - total) / 2);
}

TEST(InstallWindows, InstallationWhoseFolderIsGoneIsNotOffered)
{
    ensureApp();
    HooksGuard guard;
    bool cleared = false;
    Hooks().findInstalledDir = [] { return QStringLiteral("/nonexistent/fennmark/fmdr"); };
    Hooks().clearOldInstallation = [&](const QString &) { cleared = true; };
    CInstall page;
    EXPECT_FALSE(page.CheckExistingInstallation());
    EXPECT_TRUE(page.flowFlag);
    EXPECT_TRUE(page.existingPath.isEmpty());
    EXPECT_FALSE(cleared);
}

TEST(InstallWindows, SlidesRotateEveryTwoSeconds)
{
    ensureApp();
    CInstalling page;
    page.ShowOnly();
    std::vector<int> seen;
    int last = page.currentSlide;
    pump(6500, [&] {
        if (page.currentSlide != last) {
            last = page.currentSlide;
            seen.push_back(last);
            int selected = 0;
            for (size_t i = 0; i < page.dots.size(); ++i)
                if (page.dots[i]->selected) {
                    ++selected;
                    EXPECT_EQ(int(i), last);
                }
            EXPECT_EQ(selected, 1);
        }
        return seen.size() >= 3;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(page.slideImage->imageId, 155u);
}

TEST(InstallWindows, DownloadWithoutAnnouncedSizeShowsTheNumberWhileTheBarKeeps)
{
    ensureApp();
    CInstalling page;
    page.ShowOnly();
    page.progress.downloadPhase = 1;
    EXPECT_EQ(page.progress.OnProgress(37, 99), 0);
    pump(250);
    EXPECT_EQ(page.percentage->text, "37%");
    EXPECT_FLOAT_EQ(page.bar->value, 37);
    page.progress.OnProgress(5000, 0);
    pump(250);
    EXPECT_EQ(page.percentage->text, "500000%");
    EXPECT_FLOAT_EQ(page.bar->value, 37);
    // A download of exactly the announced size shows 99 % at most.
    page.progress.OnProgress(1000, 1000);
    EXPECT_EQ(page.progress.downloadPercent, 99u);
    EXPECT_EQ(page.progress.OnProgress(0, 0), 0);
    EXPECT_EQ(page.progress.downloadPercent, 0u);
}

TEST(InstallWindows, WorkerDrivesThePageWhichClosesItselfWhenFinished)
{
    ensureApp();
    HooksGuard guard;
    Hooks().worker = [](InstallProgress &p, fmwin::HWND page) { setuptest::RunTestWorker(p, page, true, 5); };
    CInstalling page;
    std::vector<QString> statuses;
    page.progress.downloadPhase = 1;
    page.StartWorker();
    page.ShowModal();
    page.JoinWorker();
    EXPECT_TRUE(page.progress.finished);
    EXPECT_TRUE(page.progress.succeeded);
    EXPECT_EQ(page.status->text, Ui().Str("Installing_Text_short"));
    EXPECT_TRUE(page.closing);
}

TEST(InstallWindows, ClosingDuringTheDownloadStopsTheWorker)
{
    ensureApp();
    HooksGuard guard;
    Hooks().worker = [](InstallProgress &p, fmwin::HWND page) { setuptest::RunTestWorker(p, page, true, 50); };
    CInstalling page;
    page.progress.downloadPhase = 1;
    page.ShowOnly();
    page.StartWorker();
    pump(200);
    click(*page.closeButton);
    EXPECT_TRUE(page.progress.stopRequested);
    EXPECT_TRUE(page.progress.finished);
    EXPECT_FALSE(page.progress.succeeded);
    EXPECT_EQ(page.progress.Error(), Ui().Str("Download_Install_Package_Fail_Text"));
    EXPECT_FALSE(page.flowFlag);
}

TEST(InstallWindows, FinishPageStartsTheProductOrReportsTheFailure)
{
    ensureApp();
    HooksGuard guard;
    QStringList started;
    std::vector<std::tuple<int, int, int, QString>> reports;
    Hooks().runProgram = [&](const QString &p, int *e) {
        started << p;
        *e = 0;
        return true;
    };
    Hooks().reportStep = [&](int s, int c, int sub, const QString &m) { reports.emplace_back(s, c, sub, m); };
    {
        CInstalled ok(true, QString());
        ok.installPath = "/opt/x/fmdr";
        EXPECT_EQ(ok.image->imageId, 133u);
        ok.OnInstallFinish();
        EXPECT_EQ(started, QStringList{"/opt/x/fmdr/Veskar"});
    }
    {
        CInstalled failed(false, "Download installation package failed");
        ASSERT_NE(failed.errorLine, nullptr);
        EXPECT_EQ(failed.title->text, Ui().Str("Text_Install_Fail"));
        EXPECT_EQ(failed.finishButton->text, Ui().Str("Text_Ok2"));
        failed.OnInstallFinish();
        EXPECT_EQ(started.size(), 1);
    }
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0], std::make_tuple(8, 1, 0, QString()));
    EXPECT_EQ(reports[1], std::make_tuple(7, 1, 0, QString()));
    EXPECT_EQ(reports[2], std::make_tuple(8, 2, 0, QString()));
    EXPECT_EQ(reports[3], std::make_tuple(7, 5, 0, QString("installed fail")));
}

TEST(SetupProgram, SecondSetupRaisesTheFirstsWindowsAndEnds)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("FM_NAMED_OBJECT_DIR", dir.filePath("named"));
    env.insert("FM_WINUI_BUS_DIR", dir.filePath("bus"));
    // setup's test host (the same program): its one server group is local.
    env.insert("FM_SETUP_TEST_SERVER_GROUPS", "127.0.0.1,,127.0.0.1:9,sv");
    QDir().mkpath(dir.filePath("named"));
    const QString setupProgram = QStringLiteral(FM_SETUP_TEST_HOST);
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(setupProgram, {"/Language:en"});
    ASSERT_TRUE(first.waitForStarted());
    // The first holds the single-instance lock and listens on the window bus.
    const QString lock = dir.filePath("named/fm-lock-FM_DR_Setup_202411111542");
    const QString listening = dir.filePath(QStringLiteral("bus/%1.sock").arg(first.processId()));
    ASSERT_TRUE(fmtest::WaitFor(
        [&] {
            return QFileInfo::exists(listening) && QFileInfo::exists(lock) &&
                   fmtest::Run("flock", {"-n", lock, "true"}) != 0;
        },
        30000));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(setupProgram, QStringList{});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // It did nothing, and says so.
    EXPECT_EQ(second.exitCode(), 2);
    EXPECT_TRUE(second.readAllStandardError().contains("another setup or uninstaller runs"));
    QByteArray err;
    for (int i = 0; i < 50 && !err.contains("comes to the front"); ++i) {
        first.waitForReadyRead(100);
        err += first.readAllStandardError();
    }
    EXPECT_TRUE(err.contains("comes to the front")) << err.constData();
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

namespace {
// A helper window that, on its timer, clicks a button of the message box the
// code under test shows (the box's loop serves this window too). A box after
// the first is one the case did not expect: the case fails at once with the
// box's text, and the box is closed, so the case goes on to its end rather
// than waiting under a box nobody answers.
struct BoxClicker : mui::MUIWin {
    std::function<mui::IMUIChild *(CMessageBox &)> pick;
    bool clicked = false;
    QString seenMessage;
    BoxClicker()
    {
        Create("clicker");
        SetSize(60, 60);
        ShowOnly();
    }
    bool OnMessage(fmwin::HWND, fmwin::UINT m, fmwin::WPARAM, fmwin::LPARAM) override
    {
        if (m != fmwin::WM_TIMER)
            return false;
        for (mui::MUIWin *w : mui::VisibleMUIWindows()) {
            auto *box = dynamic_cast<CMessageBox *>(w);
            if (!box || !box->shown || box->closing)
                continue;
            // The box just answered, its click still on the way; a box still
            // up at that address after a few seconds is another one (boxes
            // live on the stack) or one the click did not close.
            if (box == m_answered && ++m_ticksSince < 30)
                continue;
            m_answered = box;
            m_ticksSince = 0;
            const QString text = box->message->text;
            if (clicked) {
                ADD_FAILURE() << "a message box the case did not expect: " << text.toStdString();
                clickQueued(*box->closeButton);
                continue;
            }
            clicked = true;
            seenMessage = text;
            clickQueued(*pick(*box));
        }
        return false;
    }

private:
    const CMessageBox *m_answered = nullptr;
    int m_ticksSince = 0;
};
} // namespace

TEST(InstallWindows, OverwriteQuestionContinueTakesTheFolderOverCancelEndsSetup)
{
    ensureApp();
    HooksGuard guard;
    // An installation in a folder only root can change (a system folder
    // stands in; the hooks touch nothing).
    const QString installed = QStringLiteral("/usr/share");
    ASSERT_TRUE(IsSafeInstallFolder(installed));
    QStringList cleared;
    Hooks().findInstalledDir = [&] { return installed; };
    Hooks().clearOldInstallation = [&](const QString &f) { cleared << f; };
    {
        // "Continue" is the box's second (left) button.
        BoxClicker clicker;
        clicker.pick = [](CMessageBox &b) { return b.cancelButton; };
        CInstall page;
        EXPECT_FALSE(page.CheckExistingInstallation());
        EXPECT_TRUE(clicker.clicked);
        EXPECT_EQ(clicker.seenMessage, Ui().Str("Overwrite_Note"));
        EXPECT_EQ(cleared, QStringList{installed});
        EXPECT_EQ(page.existingPath, installed);
        EXPECT_EQ(page.installPath, installed);
        EXPECT_TRUE(page.movedFrom.isEmpty());
        EXPECT_FALSE(page.flowFlag);
    }
    for (bool viaClose : {false, true}) {
        BoxClicker clicker;
        clicker.pick = [viaClose](CMessageBox &b) { return viaClose ? b.closeButton : b.okButton; };
        CInstall page;
        EXPECT_TRUE(page.CheckExistingInstallation()) << viaClose;
        EXPECT_TRUE(page.flowFlag);
        EXPECT_EQ(cleared.size(), 1);
    }
}

// An installation in a folder other accounts can change (the old default in
// the user's home; here the temporary folder, open to all) is never cleared
// or installed into: the user is told it will be moved, and the first page
// follows with a folder only root can change. Cancel or close ends setup.
TEST(InstallWindows, AnInstallationInAFolderOthersCanChangeIsMovedNotInstalledOver)
{
    ensureApp();
    HooksGuard guard;
    QTemporaryDir installed;
    ASSERT_FALSE(IsSafeInstallFolder(installed.path()));
    QStringList cleared;
    Hooks().findInstalledDir = [&] { return installed.path(); };
    Hooks().clearOldInstallation = [&](const QString &f) { cleared << f; };
    {
        BoxClicker clicker;
        clicker.pick = [](CMessageBox &b) { return b.cancelButton; }; // "Continue"
        CInstall page;
        EXPECT_FALSE(page.CheckExistingInstallation());
        EXPECT_EQ(clicker.seenMessage, Ui().Str("Moved_Install_Note") + '\n' + installed.path());
        EXPECT_EQ(page.movedFrom, installed.path());
        EXPECT_TRUE(page.existingPath.isEmpty()) << "its folder is not taken over";
        EXPECT_EQ(page.installPath, "/opt/fmdr");
        EXPECT_TRUE(page.flowFlag) << "the first page is shown";
    }
    for (bool viaClose : {false, true}) {
        BoxClicker clicker;
        clicker.pick = [viaClose](CMessageBox &b) { return viaClose ? b.closeButton : b.okButton; };
        CInstall page;
        EXPECT_TRUE(page.CheckExistingInstallation()) << viaClose;
    }
    EXPECT_TRUE(cleared.isEmpty()) << "nothing of it was touched";
}

// The test's answer to the platform's folder chooser; null: no answer (the
// chooser itself would open).
static const char *g_folderAnswer = nullptr;

static bool answerFolderChooser(QString *answer)
{
    if (!g_folderAnswer)
        return false;
    *answer = QString::fromUtf8(g_folderAnswer);
    return true;
}

// "Choose" opens the platform's folder chooser, whatever the PATH holds (no
// zenity here): a chosen folder gets the install folder's name appended, a
// cancel changes nothing, a folder another account could change is refused
// with a message, and where no chooser can open (no widgets application) a
// message says how else to choose instead of nothing happening.
TEST(InstallWindows, ChooseOpensThePlatformsChooserOrSaysWhyNot)
{
    ensureApp();
    QTemporaryDir emptyPath;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    QTemporaryDir folders(fmtest::RootOnlyTemplate("choose"));
    const QString rootOnly = folders.filePath("programs"), shared = folders.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(rootOnly) && QDir().mkpath(shared));
    ::chmod(QFile::encodeName(shared).constData(), 0777);
    const bool asRoot = ::geteuid() == 0 && QFileInfo(folders.path()).ownerId() == 0;
    const QByteArray rootOnlyAnswer = QFile::encodeName(rootOnly + "/");
    const QByteArray sharedAnswer = QFile::encodeName(shared);
    struct Case {
        const char *answer; // the chooser's answer; null: no chooser
        QString path;       // installPath after the click; empty: unchanged
        QString message;    // the message shown; empty: none
    } cases[] = {
        {rootOnlyAnswer.constData(), rootOnly + "/fmdr", QString()},
        {sharedAnswer.constData(), QString(), Ui().Str("Folder_Unsafe_Text")},
        {"", QString(), QString()},
        {nullptr, QString(), Ui().Str("Select_Path_Unavailable")},
    };
    fmwin::SetFolderAnswerHook(answerFolderChooser);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(no chooser)");
        if (!c.path.isEmpty() && !asRoot)
            continue; // only a folder that is root's alone is accepted
        g_folderAnswer = c.answer;
        BoxClicker clicker;
        clicker.pick = [](CMessageBox &b) { return b.okButton; };
        CInstall page;
        const QString before = page.installPath;
        EXPECT_EQ(before, "/opt/fmdr") << "a machine-wide installation's folder";
        page.ShowOnly();
        pump(50);
        click(*page.folderButton);
        pump(200, [&] { return clicker.clicked; });
        EXPECT_EQ(page.installPath, c.path.isEmpty() ? before : c.path);
        EXPECT_EQ(page.pathBox->text, page.installPath);
        EXPECT_EQ(clicker.clicked, !c.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(clicker.seenMessage, c.message);
        }
        EXPECT_TRUE(page.flowFlag);
    }
    g_folderAnswer = nullptr;
    fmwin::SetFolderAnswerHook(nullptr);
    qputenv("PATH", savedPath);
}

// A folder that is not root's alone is refused before anything is touched:
// silent, setup ends; with windows the refusal offers the chooser ("Choose")
// until a folder passes, and "Cancel" ends setup.
TEST(InstallWindows, AnUnsafeFolderIsRefusedAndTheRefusalOffersTheChooser)
{
    ensureApp();
    // A folder every account can change, whatever the temporary folder is.
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString unsafe = shared.filePath("fmdr");
    {
        CInstall page;
        page.installPath = unsafe;
        EXPECT_FALSE(page.SettleOnSafeFolder(true)) << "silent: refused, nobody to ask";
    }
    {
        BoxClicker clicker;
        clicker.pick = [](CMessageBox &b) { return b.cancelButton; };
        CInstall page;
        page.installPath = unsafe;
        EXPECT_FALSE(page.SettleOnSafeFolder(false));
        EXPECT_EQ(clicker.seenMessage, Ui().Str("Folder_Unsafe_Text"));
        EXPECT_EQ(page.installPath, unsafe);
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a folder that is root's alone is accepted: needs root";
    QTemporaryDir programs(fmtest::RootOnlyTemplate("chooser"));
    const QByteArray answer = QFile::encodeName(programs.path());
    g_folderAnswer = answer.constData();
    fmwin::SetFolderAnswerHook(answerFolderChooser);
    {
        BoxClicker clicker;
        clicker.pick = [](CMessageBox &b) { return b.okButton; }; // "Choose"
        CInstall page;
        page.installPath = unsafe;
        EXPECT_TRUE(page.SettleOnSafeFolder(false));
        EXPECT_TRUE(clicker.clicked);
        EXPECT_EQ(page.installPath, programs.path() + "/fmdr");
        EXPECT_EQ(page.pathBox->text, page.installPath);
    }
    g_folderAnswer = nullptr;
    fmwin::SetFolderAnswerHook(nullptr);
}

TEST(InstallWindows, InstallWithoutAFolderAsksForOneAndStays)
{
    ensureApp();
    BoxClicker clicker;
    clicker.pick = [](CMessageBox &b) { return b.okButton; };
    CInstall page;
    page.installPath.clear();
    page.OnInstall();
    EXPECT_TRUE(clicker.clicked);
    EXPECT_EQ(clicker.seenMessage, Ui().Str("Select_Instal_Path"));
    EXPECT_TRUE(page.flowFlag);
    EXPECT_FALSE(page.closing);
}
