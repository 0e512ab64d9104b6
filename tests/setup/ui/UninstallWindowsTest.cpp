// The uninstaller's pages through injected input: the reason boxes keep one
// reason, leaving on the first page touches nothing, and the whole run (reason,
// progress, farewell) removes an installation in a temporary HOME, registry and
// folder while files outside it stay. Also the worker's options taken from the UI data.
#include "SetupUiTestSupport.h"

#include "FmTestSupport.h"
#include "InstallFiles.h"
#include "SetupReports.h"
#include "SetupTestServer.h"
#include "SetupWiring.h"
#include "UninstallWindows.h"
#include "registry/RegKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace setup;
using namespace setuptest;

namespace {

// Clicks through the uninstaller's pages from a hidden window's timer (a
// hidden window keeps no modal loop alive): picks reasons on the first page,
// then its uninstall or quit button, and the farewell page's button.
struct PageDriver : mui::MUIWin {
    std::vector<int> reasonClicks;
    bool confirm = true;
    bool sawProgress = false, sawFarewell = false;
    int reasonCode = -1;
    std::vector<int> selectedAfterClicks;
    int step = 0;
    PageDriver()
    {
        Create("driver");
        SetSize(60, 60);
        shown = 1; // the kit serves a window's messages once it was shown; this one stays hidden
        fmwin::SetTimer(hwnd, 77, 50, nullptr);
    }
    bool OnMessage(fmwin::HWND, fmwin::UINT m, fmwin::WPARAM, fmwin::LPARAM) override
    {
        if (m != fmwin::WM_TIMER)
            return false;
        for (mui::MUIWin *w : mui::VisibleMUIWindows()) {
            if (!w->shown || w->closing)
                continue;
            if (auto *first = dynamic_cast<CUninstallStarted *>(w)) {
                if (step < int(reasonClicks.size())) {
                    clickQueued(*first->reasons[size_t(reasonClicks[size_t(step++)])]);
                    return false;
                }
                if (step++ == int(reasonClicks.size())) {
                    selectedAfterClicks.clear();
                    for (auto *box : first->reasons)
                        selectedAfterClicks.push_back(box->checked);
                    reasonCode = first->ReasonCode();
                }
                clickQueued(confirm ? *first->uninstallButton : *first->exitButton); // until it closes
            } else if (dynamic_cast<CUninstalling *>(w)) {
                sawProgress = true;
            } else if (auto *last = dynamic_cast<CUninstallFinished *>(w)) {
                sawFarewell = true;
                clickQueued(*last->finishButton);
            } else if (auto *box = dynamic_cast<CMessageBox *>(w)) {
                // No page here shows a box: the case fails with its text at
                // once, and the box is closed rather than left waiting.
                if (box != m_failedBox)
                    ADD_FAILURE() << "a message box the case did not expect: " << box->message->text.toStdString();
                m_failedBox = box;
                clickQueued(*box->closeButton);
            }
        }
        return false;
    }

private:
    const CMessageBox *m_failedBox = nullptr;
};

class UninstallWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        setuptest::UseTemporaryUser(root);
        // Usage records go to a closed loopback port.
        ReportContext context;
        context.reportUrl = QStringLiteral("https://127.0.0.1:9/c");
        SetReportContext(context);
        names = NamesFromUi();
        folder = root + "/t/" + names.installDir;
    }

    // An installation as the install worker leaves it.
    void Install()
    {
        ASSERT_TRUE(setuptest::WriteFile(folder + "/Veskar", "program"));
        ASSERT_TRUE(setuptest::WriteFile(folder + "/lib/deep/data.bin", QByteArray(5000, 'x')));
        ASSERT_TRUE(setuptest::WriteFile(folder + "/uninstall", "uninstaller"));
        ASSERT_TRUE(setuptest::WriteFile(root + "/t/beside.txt", "beside"));
        ASSERT_TRUE(setuptest::WriteFile(root + "/outside/kept.txt", "kept"));
        ASSERT_EQ(::symlink(QFile::encodeName(root + "/outside").constData(),
                            QFile::encodeName(folder + "/lib/outside-link").constData()), 0);
        const QString desktop = CreateDesktopShortcut(folder + "/Veskar", names.linkName);
        ASSERT_FALSE(desktop.isEmpty());
        ASSERT_TRUE(WriteInstallRecord(folder + names.appDataIni,
                                       {folder + "/Veskar", folder + "/lib/deep/data.bin", folder + "/lib/deep",
                                        folder + "/lib/outside-link", folder + "/lib", desktop,
                                        root + "/outside/kept.txt", "/"}));
        ASSERT_TRUE(WriteUninstallEntry(names, folder));
        ASSERT_EQ(FindInstalledDir(names.regKey), folder);
    }

    QTemporaryDir dir;
    QString root, folder;
    InstallNames names;
};

} // namespace

TEST_F(UninstallWindows, ReasonBoxesKeepExactlyOneReason)
{
    CUninstallStarted page;
    page.ShowOnly();
    pump(50);
    EXPECT_EQ(page.ReasonCode(), 0); // nothing ticked: reason 0
    click(*page.reasons[1]);
    EXPECT_EQ(page.selectedReason, 1);
    click(*page.reasons[3]); // a second tick moves the reason
    EXPECT_EQ(page.selectedReason, 3);
    EXPECT_EQ(page.reasons[1]->checked, 0);
    EXPECT_EQ(page.reasons[3]->checked, 1);
    click(*page.reasons[3]); // the only reason cannot be unticked
    EXPECT_EQ(page.reasons[3]->checked, 1);
    EXPECT_EQ(page.ReasonCode(), 4);
    click(*page.exitButton);
    EXPECT_TRUE(page.exitFlag);
    EXPECT_TRUE(page.closing);
}

TEST_F(UninstallWindows, QuitOnTheFirstPageTouchesNothing)
{
    Install();
    PageDriver driver;
    driver.confirm = false;
    EXPECT_EQ(UninstallFlow(folder, false), 1);
    EXPECT_FALSE(driver.sawProgress);
    EXPECT_TRUE(QFileInfo::exists(folder + "/Veskar"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/uninstall"));
    EXPECT_EQ(FindInstalledDir(names.regKey), folder);
    EXPECT_TRUE(QFileInfo::exists(DesktopShortcutPath(names.linkName)));
}

TEST_F(UninstallWindows, ThePagesRemoveTheInstallationAndNothingElse)
{
    Install();
    PageDriver driver;
    driver.reasonClicks = {0, 2};
    EXPECT_EQ(UninstallFlow(folder, false), 0);
    EXPECT_EQ(driver.reasonCode, 3);
    EXPECT_EQ(driver.selectedAfterClicks, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(driver.sawProgress);
    EXPECT_TRUE(driver.sawFarewell);

    EXPECT_FALSE(QFileInfo::exists(folder)) << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(DesktopShortcutPath(names.linkName)));
    EXPECT_TRUE(FindInstalledDir(names.regKey).isEmpty());
    fmplat::reg::RegKey key;
    EXPECT_EQ(key.Open(fmplat::reg::Hive::LocalMachine,
                       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + names.regKey),
              fmplat::reg::kErrorFileNotFound);
    EXPECT_TRUE(QFileInfo::exists(root + "/t/beside.txt"));
    EXPECT_TRUE(QFileInfo::exists(root + "/outside/kept.txt"));
    EXPECT_TRUE(QFileInfo(root + "/home/Desktop").isDir());
}

TEST_F(UninstallWindows, ProgressPageShowsTheShareOfEntriesHandled)
{
    CUninstalling page;
    page.removal.total = 8;
    page.removal.processed = 3;
    page.UpdateProgress();
    EXPECT_EQ(page.percentage->text, QStringLiteral("37%"));
    EXPECT_EQ(page.bar->maximum, 8.0f);
    EXPECT_EQ(page.bar->value, 3.0f);
    CUninstalling empty; // an empty list keeps 0%
    empty.removal.total = 0;
    empty.UpdateProgress();
    EXPECT_EQ(empty.percentage->text, QStringLiteral("0%"));
}

TEST(SetupWiring, WorkerOptionsComeFromTheUiData)
{
    ensureApp();
    UiData saved = Ui();
    const QString bits = fmplat::reg::IsWow64() ? "64" : "32";
    Ui().strings["APP_URL_" + bits] = "https://example.test/p.7z";
    Ui().strings["APP_SIZE_" + bits] = " 12345 ";
    Ui().strings["APP_SHA256_" + bits] = QString(64, 'a');
    InstallOptions o = OptionsFromUi("/tmp/x/fmdr", nullptr);
    EXPECT_EQ(o.installPath, "/tmp/x/fmdr");
    EXPECT_EQ(o.payloadUrl, "https://example.test/p.7z");
    EXPECT_EQ(o.payloadSize, 12345);
    EXPECT_EQ(o.payloadSha256, QByteArray(64, 'a'));
    EXPECT_EQ(o.names.linkName, Ui().Str("App_Desktop_Link"));
    EXPECT_EQ(o.names.regKey, Ui().Str("REG_KEY"));
    EXPECT_EQ(o.downloadFailText, Ui().Str("Download_Install_Package_Fail_Text"));
    Ui().strings["APP_SIZE_" + bits] = "";
    EXPECT_EQ(OptionsFromUi("/tmp/x/fmdr", nullptr).payloadSize, -1); // not given: any size
    Ui() = saved;
}

TEST(SetupWiring, PageStateWritesTheSharedFields)
{
    InstallProgress progress;
    PageInstallState state(progress);
    state.SetDownloadPhase(1);
    state.SetUnpackPhase(1);
    state.SetUnpackPercent(42);
    state.AddInstalledFiles({"/a", "/b"});
    state.SetError("boom");
    EXPECT_EQ(state.OnDownloadProgress(50, 99), 0);
    progress.stopRequested = 1;
    EXPECT_EQ(state.OnDownloadProgress(60, 99), 1); // the page's close stops the download
    state.SetSucceeded(1);
    state.Finish();
    EXPECT_EQ(progress.downloadPhase.load(), 1);
    EXPECT_EQ(progress.unpackPercent.load(), 42u);
    EXPECT_EQ(progress.downloadPercent.load(), 60u);
    EXPECT_EQ(progress.InstalledFiles(), (QStringList{"/a", "/b"}));
    EXPECT_EQ(progress.Error(), "boom");
    EXPECT_TRUE(state.Succeeded());
    EXPECT_EQ(progress.finished.load(), 1);
}
