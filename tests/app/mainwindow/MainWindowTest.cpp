// The main window and the dialogs around it, as a user meets them: pages and
// their description strip, outside scan and shred targets, the device
// refresh (on real loop devices with the real engine where root allows), the
// USB reminder, the menus and the language row, the contact dialog's checks,
// the about box's crash test (a child process that dies of a real SIGFPE and
// leaves its dump), the updater start and the file-manager actions.
#include <QApplication>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QPainter>
#include <QVBoxLayout>
#include <QStyle>
#include <QPointer>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QFrame>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <iostream>
#include <memory>
#include <iostream>

#include <unistd.h>

#include "AboutDialog.h"
#include "MScanResultPane.h"
#include "MFileListAdapter.h"
#include "MElidedLabel.h"
#include "FmRecyclerMultiColumnListView.h"
#include "../results/FoundRecords.h"
#include "AppGlobals.h"
#include "AppServices.h"
#include "FmResources.h"
#include "FmTestSupport.h"
#include "Feedback.h"
#include "storage/DeviceMonitor.h"
#include "MDeviceView.h"
#include "MFolderNotice.h"
#include "MFun.h"
#include "MLanguage.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MSubmitDump.h"
#include "MUSBRemind.h"
#include "MWaitDialogs.h"
#include "MWin.h"
#include "MainMenu.h"
#include "MScanDialog.h"
#include "PreviewChannel.h"
#include "PreviewFailItem.h"
#include <QDateTime>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include "QtHelper.h"
#include "ScanTestSupport.h"
#include "StuckDisk.h"
#include "FailingDisk.h"
#include "StuckDiskWindows.h"
#include "LoopChurn.h"
#include "SysfsView.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "MRawInfo.h"
#include "MainSidebar.h"
#include "PathItem.h"
#include "RightTitleBar.h"
#include "ScenePages.h"
#include "TabPageCustomFmtReco.h"
#include "TabPageDestroyFile.h"
#include "TabPageRecovFromMirror.h"
#include "WindowWatcher.h"
#include "MessageDialog.h"
#include "StartupOption.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

using namespace stuckdisk;

namespace {

constexpr int kEnableFileShred = 27;

// Each case gets its own program folder (settings, stand-in programs) and home.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = scantest::UseOwnWindowPlaces(m_dir.path());
        CloudConfig::instance()->resetForTest();
        MMainDialog::setScanLauncher([this](const MMainDialog::ScanLaunch &l) { m_launches << l; });
        MUSBRemind::setEmptyReaderQuery([]() { return QStringList(); });
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    }
    void TearDown() override
    {
        MMainDialog::setScanLauncher(nullptr);
        MUSBRemind::setEmptyReaderQuery(nullptr);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
        QtHelper::SetLanguageID(1, false);
    }
    void setShredEnabled(int value) { CloudConfig::instance()->apply(QJsonObject{{"enable_file_shred", value}}); }
    // A window shown on its first page, as the start window leaves it.
    void showWindow(MMainDialog &w)
    {
        w.showAgain();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_NE(w.currentPage(), nullptr);
    }

    // Root's alone when the tests run as root: Veskar as root starts the
    // updater only from such a folder.
    QTemporaryDir m_dir{fmtest::RootOnlyTemplate("mainwindow")};
    QString m_program;
    QList<MMainDialog::ScanLaunch> m_launches;
};

} // namespace

TEST_F(MainWindowTest, OpensOnQuickScanAndTheDescriptionFollowsTheCurrentPage)
{
    MMainDialog w;
    showWindow(w);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_QuickScan);
    EXPECT_NE(qobject_cast<TabPageQuickScan *>(w.currentPage()), nullptr);
    EXPECT_EQ(MMainDialog::currentMainTab(), TabBtn_QuickScan);
    EXPECT_EQ(w.descriptionText(), "Select a location to start recovery");
    EXPECT_TRUE(w.sidebar()->tabButton(TabBtn_QuickScan)->isChecked());
    // A tile that arrives while the page shows (a device refresh) is shown at once.
    auto *quick = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(quick, nullptr);
    quick->partitionGroup()->show();
    auto *late = new QLabel("late tile");
    quick->partitionGroup()->addItem(late);
    EXPECT_TRUE(late->isVisible());
    quick->refreshContent();

    // A title sent by a hidden page does not change the strip.
    emit w.page(TabBtn_DeepRecovery)->updateContentTitle(TabBtn_DeepRecovery, "not shown");
    EXPECT_EQ(w.descriptionText(), "Select a location to start recovery");

    // A title too long for its line (a long translation) is set in smaller
    // type until it fits; a title that fits keeps the full 20 px.
    auto *label = w.findChild<QLabel *>("topDescLabel");
    ASSERT_NE(label, nullptr);
    const QMargins margins = label->parentWidget()->layout()->contentsMargins();
    const int room = label->parentWidget()->width() - margins.left() - margins.right();
    label->ensurePolished();
    EXPECT_EQ(label->font().pixelSize(), 20);
    const QString longTitle =
        QString::fromUtf8("Sélectionnez un dossier d'exemples pour en extraire les caractéristiques et récupérer");
    emit w.page(TabBtn_QuickScan)->updateContentTitle(TabBtn_QuickScan, longTitle);
    label->ensurePolished();
    EXPECT_LT(label->font().pixelSize(), 20);
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(longTitle), room);
    emit w.page(TabBtn_QuickScan)->updateContentTitle(TabBtn_QuickScan, "Select a location to start recovery");
    label->ensurePolished();
    EXPECT_EQ(label->font().pixelSize(), 20);

    // The shredding tab hides the strip; any other tab shows it again.
    w.SwitchTabPage(TabBtn_Shredding);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_Shredding);
    EXPECT_FALSE(w.descriptionVisible());
    EXPECT_FALSE(w.page(TabBtn_QuickScan)->isVisible());
    w.SwitchTabPage(TabBtn_RecycleBin);
    EXPECT_TRUE(w.descriptionVisible());
    EXPECT_EQ(w.descriptionText(), "Select a location to Start Recovery");

    // A tab without a page leaves the page as it was.
    w.SwitchTabPage(TabButton(5));
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_RecycleBin);
    EXPECT_TRUE(w.currentPage()->isVisible());

    // A page's request for another tab goes through the sidebar, which
    // refuses a tab of the other mode.
    emit w.page(TabBtn_RecycleBin)->onSwitchToTab(TabBtn_UsbScan);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return w.currentPage()->tabID() == TabBtn_UsbScan; }, 5000));
    emit w.page(TabBtn_UsbScan)->onSwitchToTab(TabBtn_CustomFormat);
    QTest::qWait(50);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_UsbScan);
}

TEST_F(MainWindowTest, SidebarButtonsSwitchModesAndPages)
{
    setShredEnabled(1);
    MMainDialog w;
    showWindow(w);
    MainSidebar *bar = w.sidebar();
    EXPECT_FALSE(bar->logo()->logoTextPath().isEmpty()) << "the product logo heads the sidebar";
    QTest::mouseClick(bar->tabButton(TabBtn_FormatPartition), Qt::LeftButton);
    EXPECT_NE(qobject_cast<TabPageFormat *>(w.currentPage()), nullptr);
    EXPECT_EQ(w.descriptionText(), "Select a location to Start Recovery");

    // Expert mode opens on the custom-file-types page at its first step.
    QTest::mouseClick(bar->expertSwitch(), Qt::LeftButton);
    EXPECT_EQ(bar->recovMode(), RecovMode_Expert);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_CustomFormat);
    auto *custom = qobject_cast<TabPageCustomFmtReco *>(w.currentPage());
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->isFirstStep());
    EXPECT_EQ(w.descriptionText(), "Learn a file format from sample files and recover files of it");

    QTest::mouseClick(bar->tabButton(TabBtn_DiskViewer), Qt::LeftButton);
    EXPECT_NE(qobject_cast<TabPageDiskHexViewer *>(w.currentPage()), nullptr);
    EXPECT_TRUE(bar->tabButton(TabBtn_Shredding)->isVisible());
    EXPECT_FALSE(bar->tabButton(TabBtn_QuickScan)->isVisible());

    // Back in scene mode the last scene page returns, and expert mode its last tab.
    QTest::mouseClick(bar->normalSwitch(), Qt::LeftButton);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_FormatPartition);
    QTest::mouseClick(bar->expertSwitch(), Qt::LeftButton);
    EXPECT_EQ(w.currentPage()->tabID(), TabBtn_DiskViewer);

    // The expert start option opens the window in expert mode.
    StartupOption::instance().set(1);
    MMainDialog expert;
    showWindow(expert);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return expert.sidebar()->recovMode() == RecovMode_Expert; }, 5000));
    EXPECT_EQ(expert.currentPage()->tabID(), TabBtn_CustomFormat);
}

TEST_F(MainWindowTest, ShredTargetsFromOutside)
{
    // The page answers a refused path with one reminder box; the user closes it.
    WindowWatcher boxes([](QWidget *w) {
        if (auto *box = qobject_cast<MessageDialog *>(w))
            QTimer::singleShot(0, box->findChild<QPushButton *>("mainBtn"), &QPushButton::click);
    });
    // The targets lie where a user's files may: in the system's temporary
    // folder, never below a system folder (/var, /srv, /opt: refused), whatever
    // folder the checkout and the case's program folder are in.
    QTemporaryDir targets(QStringLiteral("/tmp/fmtest-shredtargets-%1-XXXXXX").arg(::getpid()));
    ASSERT_TRUE(targets.isValid());
    const QString a = targets.path() + "/a";
    const QString b = targets.path() + "/b dir";
    QDir().mkpath(a);
    QDir().mkpath(b);
    const QString missing = targets.path() + "/gone";
    struct Case {
        const char *name;
        int enabled;
        QString text;
        bool opens;
        QStringList expected;
    } cases[] = {
        {"two paths with trailing slashes", 1, a + "/|" + b + "/", true, {a, b}},
        {"setting off", 0, a + "/|" + b + "/", false, {}},
        {"a missing path is dropped", 1, missing + "|" + a, true, {a}},
        {"empty parts", 1, "||" + b + "/|", true, {b}},
        {"the Recycle Bin opens the page only", 1, "$recyclebin", true, {}},
        {"protected folders are refused by the page", 1, "/|" + m_program + "|" + QDir::homePath(), true, {}},
        {"too short", 1, "/a", false, {}},
    };
    QDir().mkpath(QDir::homePath());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setShredEnabled(c.enabled);
        MMainDialog w;
        showWindow(w);
        w.handleShredTarget(c.text);
        QTest::qWait(30);
        auto *shred = qobject_cast<TabPageDestroyFile *>(w.page(TabBtn_Shredding));
        ASSERT_NE(shred, nullptr);
        if (!c.opens) {
            EXPECT_EQ(w.currentPage()->tabID(), TabBtn_QuickScan);
            EXPECT_TRUE(shred->pendingPaths().isEmpty());
            EXPECT_TRUE(w.descriptionVisible());
            continue;
        }
        EXPECT_EQ(w.currentPage()->tabID(), TabBtn_Shredding);
        EXPECT_EQ(w.sidebar()->recovMode(), RecovMode_Expert);
        EXPECT_FALSE(w.descriptionVisible());
        EXPECT_EQ(shred->addedPaths().join(" : ").toStdString(), c.expected.join(" : ").toStdString());
        // A second request while the page shows goes straight into its list.
        const QString later = targets.path() + "/later";
        QDir().mkpath(later);
        w.handleShredTarget(later + "/");
        QTest::qWait(30);
        EXPECT_TRUE(shred->addedPaths().contains(later));
    }
}

TEST_F(MainWindowTest, TargetsOnlyRaiseTheWindowDuringDiskBackupOrARefresh)
{
    MMainDialog w;
    showWindow(w);
    SdkWrapper *sdk = SdkWrapper::instance();
    sdk->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sdk->isReady(); }, 30000));
    EXPECT_TRUE(w.acceptsTarget());
    // While the list is read again (here for an image that loads) its units
    // may be gone: a target waits, and the list is back after the load. (A
    // path that holds no image is refused before the list is touched.)
    const QString image = m_dir.path() + "/blank.img";
    {
        QFile blank(image);
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
        ASSERT_TRUE(blank.resize(1 << 20));
    }
    QSignalSpy loaded(sdk, &SdkWrapper::loadImageFinished);
    sdk->loadImage(image);
    EXPECT_FALSE(w.acceptsTarget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty() && sdk->isReady(); }, 30000));
    EXPECT_TRUE(w.acceptsTarget());
    EXPECT_TRUE(w.canPromptUpdate());
    w.SwitchTabPage(TabBtn_DiskBackup);
    EXPECT_FALSE(w.acceptsTarget());
    EXPECT_FALSE(w.canPromptUpdate());
    w.SwitchTabPage(TabBtn_QuickScan);
    EXPECT_TRUE(w.acceptsTarget());

    bool acceptedDuringRefresh = true;
    bool dialogSeen = false;
    QTimer::singleShot(100, &w, [&]() {
        dialogSeen = w.refreshWaitDialog() && w.refreshWaitDialog()->isVisible();
        acceptedDuringRefresh = w.acceptsTarget();
        w.onDeviceUpdateFinished();
    });
    w.startRefreshAnimeImpl(60000); // the list "arrives" before the timer would ask for it
    EXPECT_TRUE(dialogSeen);
    EXPECT_FALSE(acceptedDuringRefresh);
    EXPECT_EQ(w.refreshWaitDialog(), nullptr);
    EXPECT_TRUE(w.acceptsTarget());
}

// A target that names nothing to scan is never dropped without a word: a
// short box says so, or, for a folder no listed volume holds, the folder
// notice. Nothing starts and the window stays.
TEST_F(MainWindowTest, ScanTargetsThatNameNothingAreSaid)
{
    QStringList said;
    WindowWatcher answering([&said](QWidget *window) {
        if (auto *notice = qobject_cast<MFolderNotice *>(window)) {
            said << notice->messageText();
            QTimer::singleShot(0, notice->findChild<QPushButton *>("Cancel"), &QPushButton::click);
        } else if (auto *box = qobject_cast<MMessageDlg *>(window)) {
            said << box->findChild<QLabel *>("Text")->text();
        }
    });
    MMainDialog w;
    showWindow(w);
    const QString folder = m_dir.path() + "/folder";
    QDir().mkpath(folder);
    QFile file(m_dir.path() + "/file.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // No partitions are listed here: the folder's drive is unknown.
    const struct {
        QString text;
        QString says;
    } cases[] = {
        {"$RecycleBin", "cannot scan “$RecycleBin”: there is no such folder"},
        {"$other", "cannot scan “$other”: there is no such folder"},
        {"ab", "cannot scan “ab”: there is no such folder"},
        {m_dir.path() + "/none", "cannot scan “" + m_dir.path() + "/none”: there is no such folder"},
        {file.fileName(), "cannot scan “" + file.fileName() + "”: there is no such folder"},
        {folder, "“folder” (" + folder + ")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        said.clear();
        w.handleScanTarget(c.text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000)) << "nothing was said";
        EXPECT_TRUE(said.first().contains(c.says)) << said.first().toStdString();
        EXPECT_TRUE(m_launches.isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
}

// "$raw" with no RAW partition listed: this start's own request ends the
// program (it asked for nothing else); the same from another start's
// message leaves the window up and says so in a box.
TEST_F(MainWindowTest, RawRequestWithoutRawPartitionsEndsOnlyItsOwnStart)
{
    int quits = 0;
    MMainDialog::setQuitAction([&quits]() { ++quits; });
    const auto noQuit = qScopeGuard([] { MMainDialog::setQuitAction(nullptr); });
    bool guideShown = false;
    QStringList boxes;
    WindowWatcher guides([&](QWidget *window) {
        if (auto *guide = qobject_cast<MRawInfo *>(window)) {
            guideShown = true;
            QTimer::singleShot(0, guide, &QWidget::close);
        } else if (auto *box = qobject_cast<MMessageDlg *>(window)) {
            boxes << box->findChild<QLabel *>("Text")->text();
        }
    });
    MMainDialog w;
    showWindow(w);
    // No partition is listed here, so none reads as RAW: nothing to explain or scan.
    w.handleScanTarget("$raw");
    EXPECT_EQ(quits, 0) << "a message ended the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.isEmpty(); }, 5000));
    EXPECT_TRUE(boxes.first().contains("found no drive without a file system (RAW)")) << boxes.first().toStdString();

    StartupOption::instance().set(4, "$raw");
    MMainDialog started;
    showWindow(started);
    ASSERT_TRUE(QTest::qWaitFor([&] { return quits == 1; }, 5000));
    EXPECT_FALSE(guideShown);
    EXPECT_TRUE(m_launches.isEmpty());
}

TEST_F(MainWindowTest, DeviceChangesWaitForAPageThatListsDevices)
{
    MMainDialog w;
    showWindow(w);
    w.SwitchTabPage(TabBtn_Shredding);
    w.onUpdateDeviceEventCome();
    EXPECT_TRUE(w.refreshPending());
    EXPECT_FALSE(w.refreshRunning());

    auto *page = qobject_cast<TabPageQuickScan *>(w.page(TabBtn_QuickScan));
    ASSERT_NE(page, nullptr);
    bool runningSeen = false;
    // A tile put into the partition list while the wait shows (after the
    // page's own rebuild on showing) goes when the new list is laid out.
    bool staleAdded = false;
    QTimer::singleShot(50, &w, [&]() {
        runningSeen = w.refreshRunning() && w.refreshWaitDialog();
        page->partitionGroup()->addItem(new QLabel("stale"));
        staleAdded = page->partitionGroup()->items().size() == 1;
    });
    // Switching to a device page runs the pending refresh; the (empty) list
    // arrives after the wait's delay and closes the dialog.
    w.SwitchTabPage(TabBtn_QuickScan);
    EXPECT_TRUE(runningSeen);
    EXPECT_FALSE(w.refreshPending());
    EXPECT_FALSE(w.refreshRunning());
    EXPECT_TRUE(staleAdded);
    EXPECT_TRUE(page->partitionGroup()->items().isEmpty()) << "the page was rebuilt with the new (empty) list";

    // While the window is hidden (the scan window in its place) a change is
    // only remembered, and carried out when the window comes back.
    w.hide();
    w.onUpdateDeviceEventCome();
    EXPECT_TRUE(w.refreshPending());
    QTimer::singleShot(50, &w, [&]() { runningSeen = w.refreshRunning(); });
    runningSeen = false;
    w.showAgain();
    EXPECT_TRUE(runningSeen);
    EXPECT_FALSE(w.refreshPending());
}

TEST_F(MainWindowTest, ReminderClosesAtTheFirstUpdateThatFindsACard)
{
    QStringList readers{"\\\\.\\PhysicalDrive3"};
    MUSBRemind::setEmptyReaderQuery([&readers]() { return readers; });
    MUSBRemind remind;
    remind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&remind));
    EXPECT_EQ(remind.card(0)->title(), "When recovering camera data");
    EXPECT_EQ(remind.card(1)->title(), "When the USB device cannot be recognized");
    emit SdkWrapper::instance()->onDeviceListUpdated();
    EXPECT_TRUE(remind.isVisible()) << "the reader is still empty";
    readers.clear();
    emit SdkWrapper::instance()->onDeviceListUpdated();
    EXPECT_FALSE(remind.isVisible());
}

// A folder tile with no folder behind it is not offered (and leaves no gap);
// the messengers' folders are looked for where their Linux clients keep them.
TEST_F(MainWindowTest, FolderTilesWithoutAFolderAreHiddenAndMessengersAreFoundWhereLinuxKeepsThem)
{
    const QString home = m_dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    ASSERT_TRUE(QDir().mkpath(home + "/Downloads"));
    MMainDialog w;
    showWindow(w);
    auto *quick = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(quick, nullptr);
    auto shown = [quick] {
        QList<int> kinds;
        for (PathItem *item : quick->pathItems())
            if (item->isVisible())
                kinds << item->kind();
        return kinds;
    };
    EXPECT_EQ(shown(), (QList<int>{PathItem::RecycleBin, PathItem::CustomPath, PathItem::Documents,
                                   PathItem::Downloads}))
        << "no desktop folder, no messenger";
    PathItem *bin = quick->pathItems().at(1);
    bin->parentWidget()->layout()->activate();
    EXPECT_EQ(bin->pos(), bin->parentWidget()->layout()->geometry().topLeft()) << "the hidden tile leaves no gap";

    struct Case {
        const char *what;
        QString folder;       // made before the page is shown again
        QString expected;     // what "$wechat" / the tile stands for
    } wechat[] = {
        {"packaged client", home + "/Documents/xwechat_files", home + "/Documents/xwechat_files"},
        {"the client's own default", home + "/xwechat_files", home + "/xwechat_files"},
        {"a root the configuration names", m_dir.path() + "/chats/xwechat_files", m_dir.path() + "/chats/xwechat_files"},
    };
    for (const Case &c : wechat) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(c.folder));
        if (c.folder.startsWith(m_dir.path() + "/chats")) {
            ASSERT_TRUE(QDir().mkpath(home + "/.xwechat/config"));
            QFile ini(home + "/.xwechat/config/1a2b3c.ini");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write((m_dir.path() + "/chats").toUtf8());
        }
        quick->refreshContent();
        EXPECT_TRUE(shown().contains(PathItem::WeChat));
        EXPECT_EQ(MFun::GetWeChatFilesPath(), c.expected);
        EXPECT_EQ(PathItem::folderOf(PathItem::WeChat), c.expected);
    }
    // QQ: the documents' "Tencent Files", else the configuration folder
    // where QQ for Linux keeps its accounts' files, else the downloads.
    EXPECT_EQ(MFun::GetQQFilesPath(), home + "/Downloads");
    ASSERT_TRUE(QDir().mkpath(home + "/.config/QQ"));
    EXPECT_EQ(MFun::GetQQFilesPath(), home + "/.config/QQ");
    ASSERT_TRUE(QDir().mkpath(home + "/Documents/Tencent Files"));
    EXPECT_EQ(MFun::GetQQFilesPath(), home + "/Documents/Tencent Files");
}

// An English user reads the English texts, and the task bar names the
// program instead of "Dialog".
TEST_F(MainWindowTest, InEnglishTheWindowsSayTheirTextsAndTheProductName)
{
    MMainDialog w;
    showWindow(w);
    EXPECT_EQ(w.windowTitle(), "Fennmark");
    EXPECT_EQ(w.descriptionText(), "Select a location to start recovery");
    auto *quick = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->pathGroup()->title(), "Quick Access");

    w.SwitchTabPage(TabBtn_UsbScan);
    auto *empty = qobject_cast<EmptyTabPage *>(w.currentPage()->emptyPage());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->message(), "Please connect your SD Card or USB Storage Device.");
    w.SwitchTabPage(TabBtn_FormatPartition);
    EXPECT_EQ(qobject_cast<TabPageFormat *>(w.currentPage())->localGroup()->title(), "Local Drives (0)");
    w.SwitchTabPage(TabBtn_DeepRecovery);
    EXPECT_EQ(qobject_cast<TabPageDeepRecoveryLite *>(w.currentPage())->scanButton()->text(), "Scan");
    w.SwitchTabPage(TabBtn_DiskViewer);
    auto *viewer = qobject_cast<TabPageDiskHexViewer *>(w.currentPage());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->partitionGroup()->title(), "Partition List (0)");
    EXPECT_EQ(viewer->diskGroup()->title(), "Disk List (0)");

    MRefeshDevicesDlg wait(&w);
    EXPECT_TRUE(wait.findChild<QLabel *>(QString(), Qt::FindChildrenRecursively) != nullptr);
    QStringList waitTexts;
    for (QLabel *l : wait.findChildren<QLabel *>())
        waitTexts << l->text();
    EXPECT_TRUE(waitTexts.contains("Loading disk...")) << waitTexts.join('|').toStdString();

    AboutDialog about(&w);
    EXPECT_EQ(about.windowTitle(), "Fennmark");
    EXPECT_EQ(about.findChild<QLabel *>("version")->text(), "Version:");
    EXPECT_EQ(about.findChild<QPushButton *>("privacyBtn")->text(), "Privacy Policy");
    EXPECT_EQ(about.findChild<QPushButton *>("userBtn")->text(), "User Agreement");
    MUSBRemind remind;
    EXPECT_EQ(remind.windowTitle(), "Fennmark");
    Feedback feedback(&w);
    EXPECT_EQ(feedback.windowTitle(), "Fennmark");
    MRawInfo guide(nullptr);
    EXPECT_EQ(guide.windowTitle(), "Fennmark");
}

namespace {
// What a title-bar button shows, without the pointer over it.
QImage buttonPicture(QPushButton *button)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->style()->unpolish(button);
    button->style()->polish(button);
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// True when the button shows the title bar's picture `name` stretched over
// it: every opaque pixel of the picture is there (what lies under its
// transparent parts is the window's own).
bool showsPicture(const QImage &shown, const char *name)
{
    QImage expected(shown.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(expected.rect(), QPixmap(QStringLiteral("://images/title_bar/") + QLatin1String(name)));
    }
    int opaque = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            if (qAlpha(e) < 250)
                continue;
            ++opaque;
            const QRgb g = shown.pixel(x, y);
            if (qAbs(qRed(e) - qRed(g)) > 12 || qAbs(qGreen(e) - qGreen(g)) > 12 || qAbs(qBlue(e) - qBlue(g)) > 12)
                return false;
        }
    return opaque > 0;
}

// A window of our own that leaves its buttons to the title bar (as the scan
// window does), with the bar inside its title widget.
class TitledWindow : public MWin {
public:
    TitledWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *title = new QFrame(this);
        title->setFixedHeight(52);
        auto *row = new QHBoxLayout(title);
        row->setContentsMargins(0, 0, 0, 0);
        bar = new RightTitleBar(title);
        row->addWidget(bar);
        layout->addWidget(title);
        layout->addStretch(1);
        useDefaultBackground();
        setTitleWidget(title);
        resize(900, 600);
    }
    RightTitleBar *bar = nullptr;
};
} // namespace

// Maximise and restore through the bar's button: the window's state, the
// value the bar sends and the picture the button shows; the same picture
// after a double click on the title; the window's own answer when it
// handles the buttons itself (the main window).
TEST_F(MainWindowTest, TitleBarMaximisesAndRestoresWithTheRightPictureAndValue)
{
    qRegisterMetaType<RightTitleBar::TitleBarBtn>("RightTitleBar::TitleBarBtn");

    TitledWindow own;
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    auto *max = own.bar->findChild<QPushButton *>("maxBtn");
    ASSERT_NE(max, nullptr);
    QSignalSpy sent(own.bar, &RightTitleBar::onTitleBarBtnClicked);
    EXPECT_TRUE(showsPicture(buttonPicture(max), "btn_max_n.png"));
    QTest::mouseClick(max, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.isMaximized(); }, 5000));
    EXPECT_TRUE(showsPicture(buttonPicture(max), "btn_restore_n.png")) << "a maximised window offers to restore";
    EXPECT_FALSE(showsPicture(buttonPicture(max), "btn_max_n.png"));
    QTest::mouseClick(max, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own.isMaximized(); }, 5000));
    EXPECT_TRUE(showsPicture(buttonPicture(max), "btn_max_n.png"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0][0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Max);
    EXPECT_EQ(sent[1][0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Restore);
    // A double click on the title maximises too, and the button follows.
    QTest::mouseDClick(own.bar->parentWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return own.isMaximized(); }, 5000));
    EXPECT_TRUE(showsPicture(buttonPicture(max), "btn_restore_n.png"));
    QTest::mouseClick(own.bar->findChild<QPushButton *>("minBtn"), Qt::LeftButton);
    EXPECT_EQ(sent.last()[0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Min);
    QTest::mouseClick(own.bar->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
    EXPECT_EQ(sent.last()[0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Close);
    EXPECT_FALSE(own.isVisible()) << "the bar closes its own window";

    // The main window answers the bar itself.
    MMainDialog w;
    showWindow(w);
    auto *mainMax = w.titleBar()->findChild<QPushButton *>("maxBtn");
    QSignalSpy mainSent(w.titleBar(), &RightTitleBar::onTitleBarBtnClicked);
    QTest::mouseClick(mainMax, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 5000));
    EXPECT_TRUE(showsPicture(buttonPicture(mainMax), "btn_restore_n.png"));
    QTest::mouseClick(mainMax, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isMaximized(); }, 5000));
    EXPECT_TRUE(showsPicture(buttonPicture(mainMax), "btn_max_n.png"));
    ASSERT_EQ(mainSent.size(), 2);
    EXPECT_EQ(mainSent[0][0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Max);
    EXPECT_EQ(mainSent[1][0].value<RightTitleBar::TitleBarBtn>(), RightTitleBar::TitleBarBtn_Restore);
}

// The menu button opens the main menu below itself; a second press opens a
// new one in its place.
TEST_F(MainWindowTest, TitleBarMenuOpensBelowItsButton)
{
    MMainDialog w;
    showWindow(w);
    auto *button = w.titleBar()->findChild<QPushButton *>("menuBtn");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<QWidget> first = w.titleBar()->openMenu();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(qobject_cast<MainMenu *>(first.data()), nullptr);
    EXPECT_TRUE(first->isVisible());
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(first->pos(), QPoint(corner.x() - 80, corner.y() + button->height() - 10));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(first.isNull()) << "the earlier menu goes";
    ASSERT_NE(w.titleBar()->openMenu(), nullptr);
    EXPECT_TRUE(w.titleBar()->openMenu()->isVisible());
}

// One contact dialog at a time: asking again while it is open does nothing;
// once it is closed it opens again.
TEST_F(MainWindowTest, OneFeedbackDialogAtATime)
{
    MMainDialog w;
    showWindow(w);
    int opened = 0;
    int alsoOpen = 0;
    WindowWatcher watcher([&](QWidget *window) {
        auto *feedback = qobject_cast<Feedback *>(window);
        if (!feedback)
            return;
        ++opened;
        QTimer::singleShot(0, feedback, [&w, &alsoOpen, feedback] {
            showFeedbackDialog(&w); // returns at once: one is open
            for (QWidget *top : QApplication::topLevelWidgets())
                alsoOpen += qobject_cast<Feedback *>(top) && top != feedback && top->isVisible();
            feedback->close();
        });
    });
    showFeedbackDialog(&w);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(alsoOpen, 0);
    showFeedbackDialog(&w);
    EXPECT_EQ(opened, 2) << "closed, it opens again";
}

TEST_F(MainWindowTest, FeedbackChecksLengthBeforeContact)
{
    struct Case {
        const char *name;
        QString text;
        QString contact;
        QString notice;
        bool closes;
    } cases[] = {
        {"200 characters", QString(200, 'x'), "qq 12345", "Thank you for your feedback, we will contact you in time!",
         true},
        {"201 characters, no contact", QString(201, 'x'), "",
         "Feedback messages are too long, with a maximum of 200 characters allowed", false},
        {"empty", "", "qq", "Please write your feedback.", false},
        {"blanks count as text", "   ", "", "Contact Information is empty", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        Feedback dialog(&owner);
        dialog.show();
        dialog.findChild<QPlainTextEdit *>("feedbackEdit")->setPlainText(c.text);
        auto *contact = dialog.findChild<QLineEdit *>("contactEdit");
        QTest::keyClicks(contact, c.contact);
        dialog.findChild<QPushButton *>("submitBtn")->click();
        EXPECT_EQ(dialog.lastNotice(), c.notice);
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(dialog.findChild<QPlainTextEdit *>("feedbackEdit")->toPlainText(), c.text) << "kept to correct";
        }
    }
    Feedback dialog;
    auto *contact = dialog.findChild<QLineEdit *>("contactEdit");
    QTest::keyClicks(contact, QString(40, '7'));
    EXPECT_EQ(contact->text(), QString(30, '7'));
}

TEST_F(MainWindowTest, SixthLogoClickOffersTheCrashTestAcrossOpenings)
{
    AboutDialog::resetClickCount();
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
    {
        AboutDialog about;
        about.show();
        for (int i = 0; i < 3; ++i)
            about.findChild<QPushButton *>("Logo")->click();
        EXPECT_TRUE(about.isVisible());
    }
    AboutDialog about;
    about.show();
    auto *logo = about.findChild<QPushButton *>("Logo");
    logo->click();
    logo->click();
    EXPECT_EQ(AboutDialog::clickCount(), 5);
    EXPECT_TRUE(about.isVisible());
    logo->click(); // the sixth: the box closes, the crash test is offered and cancelled
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(AboutDialog::clickCount(), 0);
    EXPECT_EQ(about.findChild<QLabel *>("versionNo")->text(), AppGlobals::instance().appVersion);
}

TEST_F(MainWindowTest, CrashTestOkEndsTheProcessWithANewDump)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--about-crash-child", m_program});
    ASSERT_TRUE(child.waitForFinished(60000)) << child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
    const QStringList dumps = QDir(m_program).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    QFile dump(m_program + "/" + dumps[0]);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readAll().startsWith("FMDUMP 1\nsignal 8\n")) << "a division by zero (SIGFPE)";
}

// "Open image file" given a path that holds no image (a pipe): the refusal
// comes in an error box titled and answered in the user's language, as the
// other error boxes are, not under the keys of its texts.
TEST_F(MainWindowTest, TheImageRefusalBoxSpeaksTheUsersLanguage)
{
    const QString pipe = m_dir.path() + "/not-an-image";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TabPageRecovFromMirror page;
    TabPageRecovFromMirror::askImageFile = [&](TabPageRecovFromMirror *) { return pipe; };
    const auto restore = qScopeGuard([] {
        TabPageRecovFromMirror::askImageFile = nullptr;
        QtHelper::SetLanguageID(1, false);
        emit MLanguage::instance()->languageChange();
    });
    const struct {
        const char *tag, *title, *button, *says;
    } languages[] = {{"en", "Error", "OK", "is a pipe, not a disk image"},
                     {"de", "Fehler", "OK", "ist eine Pipe"},
                     {"fr", "Erreur", "OK", "est un tube"}};
    for (const auto &l : languages) {
        SCOPED_TRACE(l.tag);
        int language = -1;
        for (int id = 0; id < 25 && language < 0; ++id) {
            QtHelper::SetLanguageID(id, false);
            if (MLanguage::instance()->locale().name().startsWith(l.tag))
                language = id;
        }
        ASSERT_GE(language, 0);
        emit MLanguage::instance()->languageChange();
        QString title, button, text;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            title = box->findChild<QLabel *>("titleLabel")->text();
            text = box->findChild<QLabel *>("content0")->text();
            auto *main = box->findChild<QPushButton *>("mainBtn");
            button = main->text();
            main->click();
        });
        poll.start(50);
        page.onClickedOpenOtherMirrors();
        EXPECT_EQ(title.toStdString(), l.title);
        EXPECT_EQ(button.toStdString(), l.button);
        EXPECT_TRUE(text.contains(pipe) && text.contains(QString::fromUtf8(l.says))) << text.toStdString();
    }
}

TEST_F(MainWindowTest, LanguageRowAndChoosingALanguage)
{
    EXPECT_EQ(MainMenu::languageCaption(), "Language");
    // A German translation of the row, compiled by lrelease in this run.
    const QString ts = m_dir.path() + "/de.ts", qm = m_dir.path() + "/de.qm";
    QFile f(ts);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
            "<context><name>MainMenu</name><message><source>Language_ML</source>"
            "<translation>Sprache</translation></message></context>\n</TS>\n");
    f.close();
    ASSERT_EQ(fmtest::Run(FM_LRELEASE, {"-silent", ts, "-qm", qm}), 0);
    QTranslator german;
    ASSERT_TRUE(german.load(qm));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(MainMenu::languageCaption(), "Sprache/Language");
    QCoreApplication::removeTranslator(&german);

    MFun::SetConfigValue("LanguageID", "1");
    QWidget owner;
    MainMenu menu(&owner);
    EXPECT_EQ(menu.item(MainMenu::Language)->text(), "Language");
    menu.OnEnterItem(menu.item(MainMenu::Language), MainMenu::Language);
    ASSERT_NE(menu.languageMenu(), nullptr);
    LanguageMenu *languages = menu.languageMenu();
    EXPECT_TRUE(languages->item(1)->isChecked());
    EXPECT_FALSE(languages->item(6)->isChecked());
    QSignalSpy changes(MLanguage::instance(), &MLanguage::languageChange);
    languages->OnMenuCommand(1); // the active one: nothing changes
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(MFun::GetConfigValue("LanguageID"), "1");
    EXPECT_FALSE(menu.isVisible());
    languages->OnMenuCommand(6);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(MFun::GetConfigValue("LanguageID"), "6");
    EXPECT_EQ(QtHelper::GetLanguageID(), 6);
    languages->OnMenuCommand(-1);
    EXPECT_EQ(MFun::GetConfigValue("LanguageID"), "-1") << "Follow System is stored as -1";
}

TEST_F(MainWindowTest, UpdaterStartsFromTheTimerWithItsSwitchesAndFromTheMenuWithout)
{
    const QString record = m_dir.path() + "/upwell-args";
    QFile script(m_program + "/upwell");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(record).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    MMainDialog w;
    w.slotUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(record); }, 10000));
    QWidget owner;
    MainMenu menu(&owner);
    menu.OnMenuCommand(MainMenu::CheckUpdate);
    QStringList lines;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            QFile f(record);
            f.open(QIODevice::ReadOnly);
            lines = QString::fromUtf8(f.readAll()).split('\n');
            return lines.size() >= 3;
        },
        10000));
    EXPECT_EQ(lines.value(0), "/autorun /forcequicklyupdate /skipcs3 /skipcs3force");
    EXPECT_EQ(lines.value(1), "");
}

TEST_F(MainWindowTest, FileManagerActionsOnlyWhenTheSettingAsksForThem)
{
    const QString applications = qEnvironmentVariable("FM_APPLICATIONS_DIR");
    for (const char *value : {"", "0", "abc", "-1", "1"}) {
        SCOPED_TRACE(value);
        QDir(applications).removeRecursively();
        MFun::SetConfigValue("regist_shell_ext", value);
        MMainDialog w;
        const bool wanted = QByteArray(value) == "1";
        if (wanted)
            ASSERT_TRUE(QTest::qWaitFor(
                [&]() {
                    return QDir(applications).entryList({"fennmark-fmdr-*.desktop"}, QDir::Files).size() == 3;
                },
                10000));
        else
            QTest::qWait(200);
        for (const char *file : {"fennmark-fmdr-directory.desktop", "fennmark-fmdr-drive.desktop",
                                 "fennmark-fmdr-recyclebin.desktop"})
            EXPECT_EQ(QFile::exists(applications + "/" + file), wanted) << file;
    }
    EXPECT_TRUE(applications.startsWith(m_dir.path())) << "never the real user's folders";
}

// ---------------------------------------------------------------- real loop devices

namespace {
// A 48 MiB disk image with one FAT32 partition from 1 MiB, made by sfdisk and mkfs.vfat.
QString makeDiskImage(const QString &folder, QString *why)
{
    const QString image = folder + "/plug.img";
    if (fmtest::Run("truncate", {"-s", "48M", image}) != 0 ||
        fmtest::Run("sh", {"-c", "echo 'start=2048, type=c' | sfdisk -q \"$0\"", image}) != 0 ||
        fmtest::Run("mkfs.vfat", {"-F", "32", "--offset=2048", "-n", "PLUGGED", image, "46080"}) != 0) {
        *why = "the image could not be made";
        return QString();
    }
    return image;
}
} // namespace

// Binds the image to a free loop device and lets the
// drive list name only that node (other tests bind loop devices too).
// Empty when no loop device could be had.
QString plugLoopDisk(const QString &image)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QByteArray free;
        if (fmtest::Run("losetup", {"-f"}, &free) != 0)
            return QString();
        const QString candidate = QString::fromUtf8(free).trimmed();
        qputenv("FM_PHYSICAL_DRIVES", QFile::encodeName(candidate));
        if (fmtest::Run("losetup", {"-P", candidate, image}) == 0)
            return candidate;
    }
    return QString();
}

struct Detach {
    QString node;
    ~Detach()
    {
        if (!node.isEmpty())
            fmtest::Run("losetup", {"-d", node});
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-main-window-drive");
    }
};

TEST_F(MainWindowTest, PluggedLoopDiskIsListedAfterLoadingDiskAndGoesWhenRemoved)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.vfat");
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    MMainDialog w;
    showWindow(w);
    ASSERT_TRUE(w.deviceMonitorRunning());
    // The deep-recovery page lists whole disks; only the test's loop node can be one.
    QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
    auto *page = qobject_cast<TabPageDeepRecoveryLite *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    GroupNormalDiskList *disks = page->diskGroup();
    EXPECT_TRUE(disks->items().isEmpty());

    bool waitSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() { waitSeen = waitSeen || (w.refreshWaitDialog() && w.refreshWaitDialog()->isVisible()); });
    poll.start(20);
    Detach detach{plugLoopDisk(image)};
    ASSERT_FALSE(detach.node.isEmpty()) << "no free loop device";
    ASSERT_TRUE(QTest::qWaitFor([&]() { return waitSeen; }, 15000)) << "Loading disk... was not shown";
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !w.refreshRunning() && !disks->items().isEmpty(); }, 30000));
    EXPECT_EQ(disks->title(), "Disk List (1)");
    ASSERT_NE(page->selectedEntry(), nullptr) << "the first disk is preselected";
    const SdkWrapper::DiskInfo *disk = page->selectedEntry()->disk();
    ASSERT_TRUE(disk && disk->unit);
    const QString name = disk->unit->GetName();

    // The disk is an empty card reader: the reminder shows (the user closes
    // it) and no scan starts.
    int reminders = 0;
    WindowWatcher closer([&reminders](QWidget *window) {
        if (auto *remind = qobject_cast<MUSBRemind *>(window)) {
            ++reminders;
            QTimer::singleShot(0, remind, &QWidget::close);
        }
    });
    MUSBRemind::setEmptyReaderQuery([name]() { return QStringList{name.toLower()}; });
    QTest::mouseClick(page->scanButton(), Qt::LeftButton);
    EXPECT_EQ(reminders, 1);
    EXPECT_TRUE(m_launches.isEmpty());
    // With a card in it the page's Scan starts the whole-disk scan from this page.
    MUSBRemind::setEmptyReaderQuery([]() { return QStringList(); });
    QTest::mouseClick(page->scanButton(), Qt::LeftButton);
    ASSERT_EQ(m_launches.size(), 1);
    EXPECT_EQ(m_launches[0].kind, MMainDialog::ScanLaunch::Devices);
    EXPECT_EQ(m_launches[0].type, ScanType_Raw);
    EXPECT_EQ(m_launches[0].origin, TabBtn_DeepRecovery);
    ASSERT_EQ(m_launches[0].devices.size(), 1);
    EXPECT_EQ(m_launches[0].devices[0]->GetName(), name);

    // Detaching is a device change too: the wait shows again and the list is
    // read anew (the old entries are only deleted later, so a new first entry
    // cannot share the old one's address).
    QWidget *oldEntry = disks->items().value(0);
    waitSeen = false;
    const QString sysBlock = "/sys/block/" + QFileInfo(detach.node).fileName();
    ASSERT_EQ(fmtest::Run("losetup", {"-d", detach.node}), 0);
    detach.node.clear();
    // The kernel defers the detach of a loop device someone still holds open
    // (udev's probe, say) and sends its removal only then; a pulled stick goes
    // at once. A device still bound after a while gets the removal event the
    // kernel would send, so the test does not hang on another holder.
    if (!QTest::qWaitFor([&]() { return waitSeen; }, 3000) && QFileInfo::exists(sysBlock + "/loop/backing_file")) {
        QFile uevent(sysBlock + "/uevent");
        ASSERT_TRUE(uevent.open(QIODevice::WriteOnly)) << uevent.errorString().toStdString();
        uevent.write("remove");
    }
    ASSERT_TRUE(QTest::qWaitFor([&]() { return waitSeen; }, 15000)) << "Loading disk... was not shown";
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return !w.refreshRunning() && !disks->items().contains(oldEntry); }, 30000));

    // While the window is hidden (a scan in its place) changes are still
    // watched, and listed when it comes back.
    w.hide();
    EXPECT_TRUE(w.deviceMonitorRunning());
    if (auto *monitor = w.findChild<fmplat::DeviceMonitor *>())
        emit monitor->deviceArrived(QStringLiteral("/dev/loop-test"));
    EXPECT_TRUE(w.refreshPending());
    EXPECT_FALSE(w.refreshRunning());
}

namespace {

// A press and, a moment later, its release, as a hand makes them: through the
// window, as the platform delivers them.
void slowClick(QWidget *window, QWidget *target, const QPoint &at)
{
    const QPoint inWindow = target->mapTo(window, at);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    QTest::qWait(250);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, inWindow);
    QCoreApplication::processEvents();
}

// The quick page's partition tile of a disk node, or null.
DiskItem *tileOf(TabPageQuickScan *page, const QString &node)
{
    for (QWidget *item : page->partitionGroup()->items()) {
        auto *tile = qobject_cast<DiskItem *>(item);
        if (tile && tile->isVisible() && tile->unit() && tile->unit()->key.contains("|" + node + "p"))
            return tile;
    }
    return nullptr;
}

} // namespace

// Loop disks are attached and detached beside the disk the user wants, each
// a few tenths of a second, for several bursts. The disk's tile stays where
// it was (new disks' tiles come after it), so a click aimed where the user
// saw it starts its scan at the first try, also while the events pour in;
// the "Loading disk..." box comes once per burst (at most once per ten
// seconds of events that never settle), not once per event.
TEST_F(MainWindowTest, WhileDisksComeAndGoATileKeepsItsPlaceAndTakesTheFirstClick)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    fmtest::ViewedMachine machine(m_dir.path() + "/sys");
    ASSERT_TRUE(machine.view.ok());
    fmtest::LoopDevice target(image, true);
    ASSERT_TRUE(target.ok());
    machine.view.Show(target.node());

    MMainDialog w;
    showWindow(w);
    auto *page = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && tileOf(page, target.node()); }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int place = page->partitionGroup()->items().indexOf(tileOf(page, target.node()));
    const QPoint aim = tileOf(page, target.node())->mapTo(&w, tileOf(page, target.node())->rect().center());

    int events = 0;
    QObject guard;
    auto *monitor = w.findChild<fmplat::DeviceMonitor *>();
    ASSERT_NE(monitor, nullptr);
    QObject::connect(monitor, &fmplat::DeviceMonitor::deviceArrived, &guard, [&] { ++events; });
    QObject::connect(monitor, &fmplat::DeviceMonitor::deviceRemoved, &guard, [&] { ++events; });
    const int boxesBefore = w.refreshWaitShownCount();
    QElapsedTimer churning;
    churning.start();
    int clicks = 0, scansOfTheTarget = 0, lost = 0;
    QStringList wrong;
    {
        QDir().mkpath(m_dir.path() + "/churn");
        fmtest::LoopChurn churn(&machine.view, image, m_dir.path() + "/churn", 12);
        while (churning.elapsed() < 16000 && !churn.failed()) {
            // A user clicks when no box is in the way, and not in the very
            // moment it went (such a press was aimed at the box).
            const qint64 sinceBox = w.sinceRefreshWaitClosedMs();
            if (w.refreshWaitDialog() || w.refreshRunning() || !SdkWrapper::instance()->isReady() ||
                (sinceBox >= 0 && sinceBox < 2 * MMainDialog::kPressAfterBoxMs)) {
                QTest::qWait(20);
                continue;
            }
            const int before = m_launches.size();
            slowClick(&w, &w, aim);
            ++clicks;
            if (m_launches.size() == before) {
                ++lost;
                std::cout << "lost click: box " << (w.refreshWaitDialog() != nullptr) << ", running "
                          << w.refreshRunning() << ", ready " << SdkWrapper::instance()->isReady() << ", tile "
                          << (tileOf(page, target.node()) != nullptr) << std::endl;
            } else {
                const MMainDialog::ScanLaunch &l = m_launches.last();
                const QString key = l.devices.isEmpty() ? QString() : SdkWrapper::recordKey(l.devices.first());
                if (key.contains("|" + target.node() + "p"))
                    ++scansOfTheTarget;
                else
                    wrong << key;
            }
            QTest::qWait(700);
        }
        churn.stop();
        ASSERT_FALSE(churn.failed()) << "the churn could not attach its disks";
    }
    const qint64 elapsed = churning.elapsed();
    // The last burst settles and is listed; the tile is where it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.deviceBurstWaiting() && !w.refreshRunning(); }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int boxes = w.refreshWaitShownCount() - boxesBefore;
    std::cout << "device events " << events << ", boxes " << boxes << ", clicks " << clicks << " in " << elapsed
              << " ms" << std::endl;
    ASSERT_GE(clicks, 5);
    EXPECT_EQ(lost, 0) << "clicks that started nothing";
    EXPECT_TRUE(wrong.isEmpty()) << "clicks that started the scan of another disk: " << wrong.join(", ").toStdString();
    EXPECT_EQ(scansOfTheTarget, clicks);
    ASSERT_NE(tileOf(page, target.node()), nullptr);
    EXPECT_EQ(page->partitionGroup()->items().indexOf(tileOf(page, target.node())), place);
    // One box per burst: a burst that never settles is listed every ten
    // seconds, and a change seen while a list was read starts one more.
    EXPECT_GT(events, 2 * boxes);
    EXPECT_LE(boxes, 2 + int(elapsed / MMainDialog::kDeviceBurstLimitMs) + 1);
}

// A press that comes right after the box went, on the place its close
// button left, was aimed at that button: nothing below it gets it. A press
// elsewhere on the place the box left (the user's next click, aimed at
// what the list now shows), one beside it, and a later one on the button's
// place are taken.
TEST_F(MainWindowTest, APressOnThePlaceTheLoadingBoxsButtonLeftAMomentAgoIsNotTakenForWhatLayBelow)
{
    ASSERT_TRUE(scantest::Engine::ok);
    MMainDialog w;
    showWindow(w);
    w.onClickRefreshDisk(); // returns once the box closed
    QElapsedTimer sinceBox;
    sinceBox.start();
    ASSERT_TRUE(w.refreshWaitShownCount() > 0 && !w.refreshRunning());
    const QRect button = w.lastRefreshWaitButtonRect();
    ASSERT_FALSE(button.isEmpty());
    // The box is centred on the window: its middle lies on the window's.
    const QPoint inBoxGlobal = w.mapToGlobal(w.rect().center());
    ASSERT_FALSE(button.contains(inBoxGlobal));
    // The widgets there note where the presses that reach them came, and
    // keep the clicks from opening what they would (a folder picker).
    struct Presses : QObject {
        QList<QPoint> at;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                at << static_cast<QMouseEvent *>(e)->globalPos();
            return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                   e->type() == QEvent::MouseButtonDblClick;
        }
    } presses;
    const QList<QPoint> places{button.center(), inBoxGlobal, QPoint(button.right() + 40, button.center().y())};
    QList<QWidget *> filtered;
    for (const QPoint &global : places) {
        QWidget *below = w.childAt(w.mapFromGlobal(global));
        ASSERT_NE(below, nullptr);
        if (!filtered.contains(below)) {
            below->installEventFilter(&presses);
            filtered << below;
        }
    }
    for (const QPoint &global : places) {
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(global));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(global));
    }
    if (sinceBox.elapsed() >= MMainDialog::kPressAfterBoxMs)
        GTEST_SKIP() << "this machine took longer than a hand does to press after the box went";
    EXPECT_FALSE(presses.at.contains(places[0])) << "a press meant for the box's button reached what lay below it";
    EXPECT_TRUE(presses.at.contains(places[1])) << "a press on the box's place away from its button was dropped";
    EXPECT_TRUE(presses.at.contains(places[2])) << "a press beside the button was dropped";
    QTest::qWait(MMainDialog::kPressAfterBoxMs + 100);
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(places[0]));
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, w.mapFromGlobal(places[0]));
    EXPECT_TRUE(presses.at.contains(places[0])) << "a later press there was not taken";
    for (QWidget *below : filtered)
        below->removeEventFilter(&presses);
}

// The disk a scan read is no longer open once its scan window went back
// home: detached, it leaves the machine at once and, at the refresh its
// removal brings, the page. A disk attached while the scan window stood in
// the main window's place is listed when the main window comes back.
TEST_F(MainWindowTest, AfterItsScanWindowClosesADiskIsNotHeldAndLeavesThePageWhenDetached)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    const QString otherImage = m_dir.path() + "/other.img";
    ASSERT_TRUE(QFile::copy(image, otherImage));
    fmtest::ViewedMachine machine(m_dir.path() + "/sys");
    auto target = std::make_unique<fmtest::LoopDevice>(image, true);
    ASSERT_TRUE(target->ok());
    const QString node = target->node();
    machine.view.Show(node);
    const int ownDescriptors = descriptorsOn(node); // the test's own hold of the loop device

    MMainDialog::setScanLauncher(nullptr); // the real scan window
    MMainDialog w;
    showWindow(w);
    auto *page = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && tileOf(page, node); }, 60000));
    DiskItem *tile = tileOf(page, node);
    QTest::qWait(MMainDialog::kPressAfterBoxMs + 100);
    slowClick(&w, tile, tile->rect().center());
    MScanDialog *scan = w.scanDialog();
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scan->isVisible() && !scan->isScanRunning(); }, 120000));
    std::cout << "descriptors on the disk with its results open: " << descriptorsOn(node) - ownDescriptors
              << std::endl;

    // A disk comes while the scan window stands in the main window's place.
    fmtest::LoopDevice other(otherImage, true);
    ASSERT_TRUE(other.ok());
    machine.view.Show(other.node());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.refreshPending(); }, 15000)) << "the new disk went unnoticed";

    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
    QTest::mouseClick(scan->findChild<QPushButton *>("HomeButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 30000));
    // Its closes run off the GUI thread and come back at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return descriptorsOn(node) == ownDescriptors; }, 30000))
        << "the scanned disk is still held open";
    // The new disk is listed without a click on the refresh icon.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && tileOf(page, other.node()); }, 60000));

    // Detached, the disk is gone from the machine and, next, from the page.
    target.reset();
    EXPECT_TRUE(fmtest::WaitUntilDetached(node)) << "something still holds the disk";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !w.refreshRunning() && !w.deviceBurstWaiting() && !tileOf(page, node);
        },
        60000))
        << "the detached disk stays on the page";
    machine.view.Hide(node);
    machine.view.Hide(other.node());
}

// The sector viewer reads a unit of the device list while it is open: a device
// change meanwhile does not list the machine again under it (a refresh may
// release a unit that went away); the refresh runs once the viewer closed.
TEST_F(MainWindowTest, DeviceChangeWhileTheSectorViewerIsOpenWaitsForItToClose)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.vfat");
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    Detach detach{plugLoopDisk(image)};
    ASSERT_FALSE(detach.node.isEmpty()) << "no free loop device";
    MMainDialog w;
    showWindow(w);
    SdkWrapper *sdk = SdkWrapper::instance();
    int lists = 0;
    QObject guard;
    QObject::connect(sdk, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++lists; });
    w.SwitchTabPage(TabBtn_DiskViewer);
    auto *page = qobject_cast<TabPageDiskHexViewer *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists > 0 && sdk->isReady() && !w.refreshRunning(); }, 30000));
    ASSERT_TRUE(sdk->diskList() && sdk->diskList()->size() == 1);
    const SdkWrapper::DiskInfo *disk = &sdk->diskList()->first();

    bool viewerSeen = false, boxOverViewer = true, listedUnderViewer = true, heldInViewer = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *view = qobject_cast<MDeviceView *>(window);
        if (!view || viewerSeen)
            return;
        viewerSeen = true;
        heldInViewer = sdk->devicesHeld();
        const int before = lists;
        QPointer<MDeviceView> open(view);
        // The device change arrives while the viewer is up; a refresh would
        // have started after the box's 3 s.
        QTimer::singleShot(0, &w, [&w] { w.onUpdateDeviceEventCome(); });
        QTimer::singleShot(4000, &w, [&, open, before] {
            boxOverViewer = w.refreshWaitDialog() != nullptr;
            listedUnderViewer = lists != before || !sdk->isReady();
            if (open)
                open->close();
        });
    });
    const int beforeViewer = lists;
    page->SlotOnClickDisk(disk, ScanType_Feature);
    ASSERT_TRUE(viewerSeen) << "the sector viewer did not open";
    EXPECT_TRUE(heldInViewer);
    EXPECT_FALSE(boxOverViewer) << "the refresh box came up over the viewer";
    EXPECT_FALSE(listedUnderViewer) << "the machine was listed again while the viewer read the unit";
    // Closed: the change is taken up now, with the usual wait box.
    EXPECT_FALSE(sdk->devicesHeld());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists > beforeViewer && !w.refreshRunning() && sdk->isReady(); }, 30000));
    EXPECT_FALSE(w.refreshPending());
}

// The names the device list gives (free space) follow a language change on the
// partition tiles and on the disk rows' partition strips the pages rebuild,
// without the devices being listed again.
TEST_F(MainWindowTest, FreeSpaceTilesFollowALanguageChange)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.vfat");
    ASSERT_TRUE(scantest::Engine::ok);
    const QString image = m_dir.path() + "/gap.img";
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "128M", image}), 0);
    // A volume, and after it a gap of 9 MiB: a small block beside the volume's on the deep page.
    ASSERT_EQ(fmtest::Run("sh", {"-c", "echo 'start=2048, size=241664, type=c' | sfdisk -q \"$0\"", image}), 0);
    ASSERT_EQ(fmtest::Run("mkfs.vfat", {"-F", "32", "--offset=2048", "-n", "DATA", image, "120832"}), 0);
    Detach detach{plugLoopDisk(image)};
    ASSERT_FALSE(detach.node.isEmpty()) << "no free loop device";
    // Some kernels make no partition node on "losetup -P"; the volume needs one.
    const QString name = QFileInfo(detach.node).fileName();
    if (!QFileInfo::exists(QString("/sys/block/%1/%1p1").arg(name)))
        fmtest::Run("partx", {"-a", detach.node});
    MMainDialog w;
    showWindow(w);
    SdkWrapper *sdk = SdkWrapper::instance();
    int lists = 0, deviceEvents = 0;
    QObject guard;
    QObject::connect(sdk, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++lists; });
    // Other programs' disks come and go on this machine, and the window lists
    // again for each: those listings are theirs, not the language change's.
    if (auto *monitor = w.findChild<fmplat::DeviceMonitor *>()) {
        const auto count = [&] { ++deviceEvents; };
        QObject::connect(monitor, &fmplat::DeviceMonitor::deviceArrived, &guard, count);
        QObject::connect(monitor, &fmplat::DeviceMonitor::deviceRemoved, &guard, count);
        QObject::connect(monitor, &fmplat::DeviceMonitor::deviceAnswered, &guard, count);
    }
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists > 0 && sdk->isReady() && !w.refreshRunning(); }, 30000));
    // The partition tiles of the quick page, the strips of the deep page.
    auto shownNames = [&](TabButton tab) {
        w.SwitchTabPage(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (DiskItem *item : w.currentPage()->findChildren<DiskItem *>())
            names << item->nameLabel()->text();
        for (QLabel *label : w.currentPage()->findChildren<QLabel *>("partitionName"))
            names << label->text();
        return names;
    };
    for (TabButton tab : {TabBtn_QuickScan, TabBtn_DeepRecovery})
        ASSERT_TRUE(shownNames(tab).contains("free space")) << shownNames(tab).join(" | ").toStdString();

    int german = -1;
    for (int language = 0; language < 25 && german < 0; ++language) {
        QtHelper::SetLanguageID(language, false);
        if (MLanguage::instance()->locale().name().startsWith("de"))
            german = language;
    }
    ASSERT_GE(german, 0);
    const QString translated = QCoreApplication::translate("SdkWrapper", "free space");
    ASSERT_NE(translated, "free space");
    // What the language menu does after switching.
    emit MLanguage::instance()->languageChange();
    QTest::qWait(50);
    // The deep page first: it is the one left showing.
    const QStringList deep = shownNames(TabBtn_DeepRecovery), quick = shownNames(TabBtn_QuickScan);
    QtHelper::SetLanguageID(1, false);
    emit MLanguage::instance()->languageChange();
    for (const QStringList &names : {deep, quick}) {
        EXPECT_TRUE(names.contains(translated)) << names.join(" | ").toStdString();
        EXPECT_FALSE(names.contains("free space")) << names.join(" | ").toStdString();
    }

    // In the languages whose words for it are long, the free-space name of
    // the quick page's tile and of the deep page's block shows whole, or cut
    // with "…" and whole as its tooltip, never cut off at its edge.
    for (const char *tag : {"el", "ru", "vi"}) {
        SCOPED_TRACE(tag);
        int language = -1;
        for (int id = 0; id < 25 && language < 0; ++id) {
            QtHelper::SetLanguageID(id, false);
            if (MLanguage::instance()->locale().name().startsWith(tag))
                language = id;
        }
        ASSERT_GE(language, 0);
        emit MLanguage::instance()->languageChange();
        const QString name = QCoreApplication::translate("SdkWrapper", "free space");
        for (TabButton tab : {TabBtn_QuickScan, TabBtn_DeepRecovery}) {
            w.SwitchTabPage(tab);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            int seen = 0;
            for (QLabel *label : w.currentPage()->findChildren<QLabel *>()) {
                if (label->text() != name || !label->isVisible())
                    continue;
                ++seen;
                auto *elided = qobject_cast<MElidedLabel *>(label);
                const int room = label->contentsRect().width();
                const int need = label->fontMetrics().horizontalAdvance(name);
                if (need <= room)
                    continue;
                ASSERT_TRUE(elided) << label->objectName().toStdString() << " cuts \"" << name.toStdString()
                                    << "\" at its edge: " << need << " px in " << room;
                EXPECT_TRUE(elided->shownText().endsWith(QStringLiteral("…"))) << elided->shownText().toStdString();
                EXPECT_LE(label->fontMetrics().horizontalAdvance(elided->shownText()), room);
                EXPECT_EQ(label->toolTip(), name);
            }
            EXPECT_GT(seen, 0) << "no free-space name shown on page " << int(tab);
        }
    }
    QtHelper::SetLanguageID(1, false);
    emit MLanguage::instance()->languageChange();
    EXPECT_LE(lists, 1 + deviceEvents) << "the language change listed the devices again";
}

// A file system made by its own mkfs on a loop device of its own and mounted
// (by the kernel, or by a FUSE driver); unmounted and detached at the end.
struct LoopMount {
    std::unique_ptr<fmtest::LoopDevice> loop;
    QString point;
    bool make(const QString &image, const QStringList &mkfs, const QString &mount, const QString &at)
    {
        if (fmtest::Run("truncate", {"-s", "32M", image}) != 0)
            return false;
        loop = std::make_unique<fmtest::LoopDevice>(image);
        QDir().mkpath(at);
        if (!loop->ok() || fmtest::Run(mkfs.first(), mkfs.mid(1) << loop->node()) != 0 ||
            fmtest::Run(mount, {loop->node(), at}) != 0)
            return false;
        point = at;
        return true;
    }
    ~LoopMount()
    {
        if (!point.isEmpty())
            fmtest::Unmount(point);
    }
};

// The user's home is ext4 (the engine lists its partition but cannot search it
// by name); an NTFS stick is mounted beside it. A folder tile on the home says
// so and offers the partition's deep scan, the Recycle Bin tile says the same
// of the desktop's trash and offers the stick's Recycle Bin; a folder on the
// stick is searched as before.
TEST_F(MainWindowTest, FolderTilesOnAnExt4HomeExplainAndOfferTheDeepScan)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    ASSERT_TRUE(scantest::Engine::ok);
    const QString home = m_dir.path() + "/home";
    LoopMount ext4, stick;
    ASSERT_TRUE(ext4.make(m_dir.path() + "/home.img", {"mkfs.ext4", "-q", "-L", "Home"}, "mount", home));
    ASSERT_TRUE(stick.make(m_dir.path() + "/stick.img", {"mkntfs", "-F", "-Q", "-q", "-L", "Stick"}, "ntfs-3g",
                         m_dir.path() + "/stick"));
    for (const char *folder : {"Desktop", "Documents", "Downloads", ".local/share/Trash/files"})
        ASSERT_TRUE(QDir().mkpath(home + "/" + folder));
    ASSERT_TRUE(QDir().mkpath(stick.point + "/Photos"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));

    MMainDialog w;
    showWindow(w);
    relist(w, {ext4.loop->node(), stick.loop->node()});
    const SdkWrapper::PartitionInfo *homePartition = MMainDialog::partitionOfTarget(home);
    const SdkWrapper::PartitionInfo *stickPartition = MMainDialog::partitionOfTarget(stick.point);
    ASSERT_TRUE(homePartition && homePartition->unit && stickPartition && stickPartition->unit);
    auto *quick = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(quick, nullptr);
    auto tile = [quick](int kind) -> PathItem * {
        for (PathItem *item : quick->pathItems())
            if (item->kind() == kind)
                return item;
        return nullptr;
    };

    // Each notice is read, then answered with one of its buttons.
    QString title, message;
    QStringList buttons;
    const char *answer = "Cancel";
    WindowWatcher answering([&](QWidget *window) {
        auto *notice = qobject_cast<MFolderNotice *>(window);
        if (!notice)
            return;
        title = notice->titleText();
        message = notice->messageText();
        buttons.clear();
        for (QPushButton *b : notice->findChildren<QPushButton *>())
            if (b->objectName() != "Close")
                buttons << b->objectName();
        QTimer::singleShot(0, notice, [notice, answer] { notice->findChild<QPushButton *>(answer)->click(); });
    });

    struct Case {
        int kind;
        const char *answer;
        QStringList buttons;
        const char *says;
    } cases[] = {
        {PathItem::Documents, "DeepScan", {"Cancel", "ShowDisks", "DeepScan"}, "is on a partition with the ext4 file system"},
        {PathItem::Desktop, "Cancel", {"Cancel", "ShowDisks", "DeepScan"}, "is on a partition with the ext4 file system"},
        {PathItem::RecycleBin, "OtherRecycleBins", {"Cancel", "OtherRecycleBins", "ShowDisks", "DeepScan"},
         "The desktop's trash"},
        {PathItem::Downloads, "ShowDisks", {"Cancel", "ShowDisks", "DeepScan"}, "is on a partition with the ext4 file system"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        m_launches.clear();
        title.clear();
        answer = c.answer;
        ASSERT_NE(tile(c.kind), nullptr);
        tile(c.kind)->activate();
        ASSERT_FALSE(title.isEmpty()) << "the tile said nothing";
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        EXPECT_TRUE(message.contains("Fennmark cannot search ext4 for deleted files by name")) << message.toStdString();
        EXPECT_TRUE(message.contains(homePartition->name.right(2))) << "names the partition to deep-scan";
        EXPECT_EQ(buttons, c.buttons);
        const QString answered = QString::fromLatin1(c.answer);
        if (answered == "DeepScan") {
            ASSERT_EQ(m_launches.size(), 1);
            EXPECT_EQ(m_launches[0].kind, MMainDialog::ScanLaunch::Devices);
            EXPECT_EQ(m_launches[0].type, ScanType_Raw);
            EXPECT_EQ(m_launches[0].origin, TabBtn_QuickScan);
            EXPECT_EQ(m_launches[0].devices, QList<IMDevice *>{homePartition->unit});
        } else if (answered == "OtherRecycleBins") {
            EXPECT_TRUE(message.contains("(1) can still be searched")) << message.toStdString();
            ASSERT_EQ(m_launches.size(), 1);
            EXPECT_EQ(m_launches[0].kind, MMainDialog::ScanLaunch::RecycleBin);
            EXPECT_EQ(m_launches[0].devices, QList<IMDevice *>{stickPartition->unit});
        } else if (answered == "ShowDisks") {
            EXPECT_TRUE(m_launches.isEmpty());
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.currentPage()->tabID() == TabBtn_DeepRecovery; }));
        } else {
            EXPECT_TRUE(m_launches.isEmpty());
        }
    }

    // A folder on the stick is searched by name as before, without a word.
    title.clear();
    m_launches.clear();
    const QString photos = stick.point + "/Photos";
    PathItem::setFolderPicker([photos](QWidget *, const QString &, const QString &) { return photos; });
    w.SwitchTabPage(TabBtn_QuickScan);
    tile(PathItem::CustomPath)->activate();
    EXPECT_TRUE(title.isEmpty());
    ASSERT_EQ(m_launches.size(), 1);
    EXPECT_EQ(m_launches[0].kind, MMainDialog::ScanLaunch::Path);
    EXPECT_EQ(m_launches[0].folder, photos);
    EXPECT_EQ(m_launches[0].devices, QList<IMDevice *>{stickPartition->unit});

    // A messenger's folder on the home, asked for from outside, says the same.
    ASSERT_TRUE(QDir().mkpath(home + "/xwechat_files"));
    m_launches.clear();
    answer = "Cancel";
    w.handleScanTarget("$wechat");
    EXPECT_TRUE(message.contains("“xwechat_files”")) << message.toStdString();
    EXPECT_TRUE(m_launches.isEmpty());
}

namespace {
// A card reader without a card as sysfs tells it (USB, removable, size 0):
// a loop device described by a sysfs tree of the test's own (FM_SYSFS_ROOT).
class EmptyReader {
public:
    explicit EmptyReader(const QString &folder)
        : m_root(folder + "/sys"), m_env("FM_SYSFS_ROOT"), m_loop(makeImage(folder))
    {
        m_name = QFileInfo(m_loop.node()).fileName();
        QFile devFile("/sys/class/block/" + m_name + "/dev");
        if (!m_loop.ok() || !devFile.open(QIODevice::ReadOnly))
            return;
        m_dev = QString::fromLatin1(devFile.readAll()).trimmed();
        m_ok = describe(0);
        qputenv("FM_SYSFS_ROOT", QFile::encodeName(m_root));
    }
    bool ok() const { return m_ok; }
    QString node() const { return m_loop.node(); }
    // A card goes in: sysfs gives the disk its size.
    bool insertCard() { return describe(16384); }
    // What the kernel says when a card goes into a reader.
    bool announceChange() const
    {
        QFile uevent("/sys/class/block/" + m_name + "/uevent");
        return uevent.open(QIODevice::WriteOnly) && uevent.write("change") == 6;
    }

private:
    static QString makeImage(const QString &folder)
    {
        const QString image = folder + "/reader.img";
        fmtest::Run("truncate", {"-s", "8M", image});
        return image;
    }
    bool describe(quint64 sectors)
    {
        return fmtest::WriteSysfsDisk(m_root, m_name, "pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/host9/target9:0:0/9:0:0:0",
                                      m_dev, sectors, true);
    }
    QString m_root;
    fmtest::RestoredEnv m_env;
    fmtest::LoopDevice m_loop;
    QString m_name, m_dev;
    bool m_ok = false;
};
} // namespace

// A card reader without a card, as sysfs tells it (USB, removable, size 0):
// the reminder's own question finds it, so choosing it shows the reminder
// and starts nothing. Nobody closes the reminder: a card goes in (sysfs
// gives the disk its size and the kernel announces the change), and the
// device list that follows closes it. With the card in, the scan starts.
TEST_F(MainWindowTest, EmptyCardReaderShowsTheReminderWhichClosesWhenACardGoesIn)
{
    FM_REQUIRE_ROOT();
    ASSERT_TRUE(scantest::Engine::ok);
    EmptyReader reader(m_dir.path());
    ASSERT_TRUE(reader.ok());
    MUSBRemind::setEmptyReaderQuery(nullptr);

    MMainDialog w;
    showWindow(w);
    if (!w.deviceMonitorRunning())
        GTEST_SKIP() << "no device event monitor on this machine: skipped";
    relist(w, {reader.node()});
    QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
    auto *page = qobject_cast<TabPageDeepRecoveryLite *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->selectedEntry(), nullptr) << "the reader is listed";

    int reminders = 0;
    bool closedByTest = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *remind = qobject_cast<MUSBRemind *>(window);
        if (!remind || reminders++ > 0)
            return;
        QTimer::singleShot(0, remind, [&, remind] {
            ASSERT_TRUE(reader.insertCard());
            ASSERT_TRUE(reader.announceChange());
            // A reminder that stays is closed by the test after a generous wait.
            QTimer::singleShot(60000, remind, [&, remind] {
                closedByTest = true;
                remind->close();
            });
        });
    });
    QTest::mouseClick(page->scanButton(), Qt::LeftButton); // returns when the reminder has closed
    EXPECT_EQ(reminders, 1);
    EXPECT_FALSE(closedByTest) << "the reminder stayed until it was closed by hand";
    EXPECT_TRUE(m_launches.isEmpty());
    // The page was read again with the card in: its Scan starts the scan.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && page->selectedEntry(); }, 30000));
    QTest::mouseClick(page->scanButton(), Qt::LeftButton);
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(m_launches.size(), 1);
}

// A disk that does not answer (a failing disk) is listed with what is known
// of it and says so; when it answers after all (it was only slow), the main
// window lists the devices again by itself, and the disk is listed as one
// that answers.
TEST_F(MainWindowTest, ADiskThatAnswersLateIsListedAgain)
{
    FM_REQUIRE_ROOT();
    ASSERT_TRUE(scantest::Engine::ok);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::StuckDisk stuck(m_dir.path() + "/stuck", 16 * 1024 * 1024);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");

    MMainDialog w;
    showWindow(w);
    QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
    auto *page = qobject_cast<TabPageDeepRecoveryLite *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    relist(w, {stuck.node()}); // returns with the new list
    const auto description = [page] {
        return page->selectedEntry() ? page->selectedEntry()->description() : QString();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && description().contains("not responding"); },
                                60000))
        << description().toStdString();

    int lists = 0;
    QObject guard;
    QObject::connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++lists; });
    ASSERT_TRUE(stuck.Answer());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lists > 0 && !w.refreshRunning(); }, 60000))
        << "no new list after the late answer";
    EXPECT_FALSE(description().contains("not responding")) << description().toStdString();
    // The engine lets go of the disk before it is taken down.
    relist(w, {"/nonexistent-fm-main-window-drive"});
}


// A disk that answers, but slowly near its end (100 ms a read there, as a
// failing drive or a card reader on a slow bus): its probe runs past the
// time limit. Every page that offers partitions shows it all the same, as a
// unit that says it does not answer (a click on it asks before it scans);
// when the probe's late answer comes, the window lists the disk again and
// its volume has its own tile.
TEST_F(MainWindowTest, ASlowDiskHasATileOnEveryPageAndItsVolumeOnceItAnswers)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    fmtest::FailingDisk::Options options;
    options.slow = {{46 * 1024 * 1024, 2 * 1024 * 1024}};
    options.slowDelayMs = 100;
    options.partitions = true;
    fmtest::FailingDisk slow(image, options);
    ASSERT_TRUE(slow.ok()) << slow.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PROBE_TIME_LIMIT_MS", "1000");
    fmplat::ForgetDevice(QString());

    MMainDialog w;
    showWindow(w);
    int lists = 0;
    QObject guard;
    QObject::connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++lists; });
    relist(w, {slow.node()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists > 0 && !w.refreshRunning(); }, 60000));
    // The names of the partition tiles of a page.
    const auto tiles = [&w](TabButton tab) {
        w.SwitchTabPage(tab);
        QStringList names;
        const QList<GroupNormalDiskList *> groups = w.currentPage()->findChildren<GroupNormalDiskList *>();
        for (GroupNormalDiskList *group : groups)
            for (QWidget *item : group->items())
                if (auto *tile = qobject_cast<DiskItem *>(item); tile && tile->unit())
                    names << tile->unit()->displayName;
        return names;
    };
    for (TabButton tab : {TabBtn_QuickScan, TabBtn_RecycleBin, TabBtn_FormatPartition}) {
        SCOPED_TRACE(int(tab));
        EXPECT_EQ(tiles(tab), QStringList{"not responding"});
    }
    // A click on it asks first: "Go back" scans nothing, "Scan anyway" the disk.
    w.SwitchTabPage(TabBtn_QuickScan);
    auto *quick = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(quick, nullptr);
    auto *tile = qobject_cast<DiskItem *>(quick->partitionGroup()->items().value(0));
    ASSERT_NE(tile, nullptr);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
    tile->activate();
    EXPECT_TRUE(m_launches.isEmpty()) << "scanned without asking";
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    tile->activate();
    ASSERT_EQ(m_launches.size(), 1);
    EXPECT_EQ(fmplat::ResolveDevicePath(m_launches[0].devices.value(0)->GetPath()), slow.node());

    // The probe answers late: the window lists again by itself.
    const int before = lists;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lists > before && !w.refreshRunning() && tiles(TabBtn_QuickScan).filter("PLUGGED").size() == 1; },
        60000))
        << tiles(TabBtn_QuickScan).join(", ").toStdString();
    EXPECT_TRUE(tiles(TabBtn_QuickScan).filter("not responding").isEmpty());
    relist(w, {"/nonexistent-fm-main-window-drive"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
}

// A scan stuck on a disk that stopped answering: in a read (the disk stops
// in the middle of a scan of its volumes, after the files of the first were
// found), or in its open (the disk never answered, so the user was asked
// first, and another program's read-ahead of it still hangs, so the kernel
// holds every open). Then Stop, Home or the window's
// close ("Close software"). The wait offers "Leave the scan ..." once a call
// of the scan on that disk has been away for five seconds: the user takes
// it, or, with a read limit of eight seconds, the box leaves the scan by
// itself at that limit. A scan left after Stop keeps the files it had found,
// in the window; Home goes home; the close closes the window. While the
// left scan waits in the kernel, a new scan is refused with a word and
// changes nothing. Once the disk answers, the left scan ends on what it was
// left (nothing of the window is touched; under AddressSanitizer, nothing
// freed is read when its window went meanwhile), and a new scan runs as the
// window's own.
TEST_F(MainWindowTest, AScanStuckOnADiskThatStoppedAnsweringIsLeftByStopHomeOrClose)
{
    REQUIRE_STUCK_DISK_MACHINE();
    enum class Action { Stop, Home, Close };
    enum class After { ScanAgain, WindowsGo };
    // In a read: the disk answers but for a stretch in its middle, which a
    // scan of its two volumes reaches after it found the files of the first.
    // In its open: the disk never answers, and another program holds its
    // opens.
    enum class Stuck { InRead, InOpen };
    const struct {
        const char *name;
        Action action;
        Stuck stuck;
        const char *readLimitMs;
        bool userLeaves;
        const char *offered;
        After after;
    } cases[] = {
        {"Stop while the scan waits in a read, the user leaves", Action::Stop, Stuck::InRead, "3600000", true,
         "Leave the scan and keep the files found", After::ScanAgain},
        {"Stop while the scan waits in a read, the read limit leaves", Action::Stop, Stuck::InRead, "8000", false,
         "Leave the scan and keep the files found", After::WindowsGo},
        {"Home while the scan waits in its open, the user leaves", Action::Home, Stuck::InOpen, "3600000", true,
         "Leave the scan and go home", After::ScanAgain},
        {"Close while the scan waits in its open, the read limit leaves", Action::Close, Stuck::InOpen, "8000",
         false, "Leave the scan and exit", After::WindowsGo},
    };
    QString why;
    const QString filled = makeTwoVolumeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(filled.isEmpty()) << why.toStdString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        constexpr quint64 kDiskBytes = 48 * 1024 * 1024;
        // In a read, the disk stops answering between its 30 and 36 MiB
        // marks: a scan of its two volumes finds the files of the first,
        // then waits in its read of the second's folder there (what the
        // listing reads of both volumes lies elsewhere).
        const bool inRead = c.stuck == Stuck::InRead;
        fmtest::StuckDisk stuck(m_dir.path() + "/stuck", kDiskBytes, inRead, inRead ? filled : QString(),
                                30 * 1024 * 1024, 36 * 1024 * 1024);
        ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
        // In its open: another program held the disk before Veskar came.
        if (!inRead) {
            ASSERT_TRUE(stuck.HoldOpens()) << stuck.error().toStdString();
        }
        const QString node = stuck.node();
        fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS"),
            readLimit("FM_SCAN_READ_LIMIT_MS");
        qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
        qputenv("FM_SCAN_READ_LIMIT_MS", c.readLimitMs);
        MMainDialog::setScanLauncher(nullptr);
        // The boxes: "Scan anyway" for a disk that does not respond (and Ok
        // for a refusal), then the box's Cancel for Stop ("Confirm stop"),
        // Home ("Return to home page") and the close ("Close software").
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        LeftScanRefusals refusals;
        LeaveOffer leaver(c.userLeaves);
        QPointer<QThread> leftThread;
        {
            MMainDialog w;
            // A case that fails half way lets the disk answer before the
            // windows go, so that they need not wait for ever.
            bool reachedEnd = false;
            const auto releaseOnFailure = qScopeGuard([&] {
                if (!reachedEnd)
                    stuck.Answer();
            });
            showWindow(w);
            QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
            relist(w, {node});
            const SdkWrapper::DiskInfo *disk = listedDisk(w, node);
            ASSERT_NE(disk, nullptr);
            if (!disk->responsive) {
                // The user is asked first: going back starts nothing.
                MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
                w.onClickDisk(disk, ScanType_Deep);
                EXPECT_EQ(w.scanDialog(), nullptr) << "a scan started although the user went back";
                MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
            }
            if (inRead) {
                ASSERT_EQ(disk->partitions.size(), 2);
                w.onClickPartitions({disk->partitions[0], disk->partitions[1]}, ScanType_Delete);
            } else {
                w.onClickDisk(disk, ScanType_Deep);
            }
            QPointer<MScanDialog> scan = w.scanDialog();
            ASSERT_NE(scan, nullptr);
            fmplat::DeviceCallKind kind = fmplat::DeviceCallKind::Read;
            ASSERT_TRUE(QTest::qWaitFor([&] { return scan->isVisible() && scanCallWaits(node, &kind); }, 60000))
                << "the scan does not wait on the disk";
            EXPECT_EQ(kind, inRead ? fmplat::DeviceCallKind::Read : fmplat::DeviceCallKind::Open);
            // What the window shows when the scan stops.
            if (inRead) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return scan->foundFileCount() > 0; }, 60000))
                    << "nothing was found before the disk stopped answering";
            }
            leftThread = scan->GetmScanThread();

            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
            leaver.timer.start(100);
            // A wait that offers no way out would last as long as the disk
            // does not answer: it answers after two minutes.
            bool waitedTooLong = false;
            QTimer::singleShot(120000, &leaver.timer, [&] {
                waitedTooLong = true;
                stuck.Answer();
            });
            QElapsedTimer timer;
            timer.start();
            switch (c.action) {
            case Action::Stop: scan->findChild<QPushButton *>("StopButton")->click(); break;
            case Action::Home: scan->findChild<QPushButton *>("HomeButton")->click(); break;
            case Action::Close: scan->titleBar()->findChild<QPushButton *>("closeBtn")->click(); break;
            }
            const qint64 leaveMs = timer.elapsed();
            leaver.timer.stop();
            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
            std::cout << "[ stuck ] " << c.name << ": left after " << leaveMs << " ms" << std::endl;
            ASSERT_FALSE(waitedTooLong) << "the wait did not end before the disk answered";
            EXPECT_EQ(leaver.offered, c.offered) << "the wait offered no way out";
            ASSERT_FALSE(scan.isNull());
            EXPECT_FALSE(scan->isScanRunning()) << "the stuck scan still counts as running";
            EXPECT_TRUE(MScanDialog::leftScanWaits());
            EXPECT_TRUE(scanCallWaits(node)) << "the disk answered: the case proved nothing";
            ASSERT_TRUE(leftThread && leftThread->isRunning());
            switch (c.action) {
            case Action::Stop:
                EXPECT_TRUE(scan->isVisible() && !w.isVisible()) << "Stop left the scan window";
                EXPECT_TRUE(scan->scanLeftBehind() && scan->scanFinished() && scan->stoppedByUser());
                break;
            case Action::Home:
                EXPECT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && !scan->isVisible(); }, 60000))
                    << "the home page did not come back";
                break;
            case Action::Close: EXPECT_FALSE(scan->isVisible()) << "the window did not close"; break;
            }
            const int found = scan->foundFileCount();
            const QList<IMDevice *> scanned = scan->scanDevicesList();
            if (inRead) {
                EXPECT_GT(found, 0) << "leaving the scan dropped what it had found";
            }
            QSignalSpy ends(scan.data(), &MScanDialog::scanEndHandled);

            // A new scan while the left one waits in the engine: refused with
            // a word, the window as it was.
            w.onClickDisk(disk, ScanType_Deep);
            EXPECT_EQ(refusals.count, 1) << "a new scan was not refused with a word";
            EXPECT_EQ(scan->foundFileCount(), found);
            EXPECT_EQ(scan->scanDevicesList(), scanned);
            EXPECT_TRUE(!scan->isScanRunning() && scan->scanLeftBehind());
            if (c.action == Action::Close) {
                EXPECT_FALSE(MScanDialog::endScansForShutdown(500))
                    << "the shutdown would release the engine under the left scan";
            }
            if (c.after == After::ScanAgain) {
                // The disk answers: the left scan ends on its own link, and
                // nothing of it reaches the window.
                ASSERT_TRUE(stuck.Answer());
                ASSERT_TRUE(QTest::qWaitFor([&] { return leftThread.isNull() && !MScanDialog::leftScanWaits(); },
                                            60000))
                    << "the left scan did not end or was not let go once the disk answered";
                QTest::qWait(500);
                EXPECT_EQ(ends.count(), 0) << "the left scan's end reached the window";
                EXPECT_EQ(scan->foundFileCount(), found) << "the left scan wrote into the window";
                // A new scan is the window's own and runs to its end.
                const SdkWrapper::DiskInfo *again = listedDisk(w, node);
                ASSERT_NE(again, nullptr);
                QSignalSpy newEnds(scan.data(), &MScanDialog::scanEndHandled);
                w.onClickDisk(again, ScanType_Deep);
                EXPECT_EQ(refusals.count, 1);
                ASSERT_TRUE(QTest::qWaitFor([&] { return newEnds.count() > 0; }, 120000))
                    << "the scan after the left one did not end";
                EXPECT_FALSE(scan->scanLeftBehind());
                EXPECT_FALSE(scan->callback()->IsCancelled()) << "the new scan's callback was cancelled";
                EXPECT_EQ(scan->scanDevicesList(), QList<IMDevice *>{again->unit});
                MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
                scan->findChild<QPushButton *>("HomeButton")->click();
                MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
                ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 60000));
            }
            // The engine lets go of the disk before it is taken down (once no
            // scan holds it).
            if (c.after == After::ScanAgain)
                relist(w, {"/nonexistent-fm-main-window-drive"});
            reachedEnd = true;
        }
        if (c.after == After::WindowsGo) {
            // The windows are gone; the disk answers: the left thread ends,
            // and what it ran on is let go.
            ASSERT_TRUE(stuck.Answer());
            EXPECT_TRUE(QTest::qWaitFor([&] { return leftThread.isNull() && !MScanDialog::leftScanWaits(); }, 60000))
                << "the left scan did not end or was not let go once the disk answered";
            MMainDialog after;
            showWindow(after);
            relist(after, {"/nonexistent-fm-main-window-drive"});
            ASSERT_TRUE(QTest::qWaitFor([&] { return !after.refreshRunning(); }, 60000));
        }
    }
}

// The scan's devices are closed when the window goes home, and a scan left
// behind on a disk closes them when it ends after its window went home.
// The last close of a disk waits in the kernel for another program's
// read-ahead of it that is still in flight, for as long as the disk does
// not answer there: here the disk stalls again after the scan ended (Home),
// or answers the left scan's read and stalls again where the read-ahead
// waits (the left scan's end). Meanwhile the main window is on screen and
// answers (a timer of the GUI thread ticks while the close waits), the
// close is one the device-call watch sees, and a new scan is refused with
// a word; once the disk answers, the close comes back and nothing of the
// process holds the disk.
TEST_F(MainWindowTest, AClosedScansDisksThatWaitInTheKernelNeverHoldTheWindow)
{
    REQUIRE_STUCK_DISK_MACHINE();
    QString why;
    const QString filled = makeTwoVolumeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(filled.isEmpty()) << why.toStdString();
    constexpr quint64 kMiB = 1024 * 1024;
    constexpr quint64 kDiskBytes = 48 * kMiB;
    // The read-ahead asks for bytes after the second volume, which nothing
    // of the listing or the scan reads (what they read stays cached by the
    // disk's file and would be answered from there).
    constexpr quint64 kAheadFrom = 42 * kMiB, kAheadTo = 43 * kMiB;
    enum class Closer { Home, LeftScanEnd };
    const struct {
        const char *name;
        Closer closer;
    } cases[] = {
        {"Home after a scan, the disk stalls again", Closer::Home},
        {"a scan left behind ends after Home, the disk stalls again", Closer::LeftScanEnd},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const bool left = c.closer == Closer::LeftScanEnd;
        // Home: the disk answers everything until the scan has ended. The
        // left scan: it stops answering the second volume's folder.
        fmtest::StuckDisk stuck(m_dir.path() + "/closing", kDiskBytes, true, filled,
                                left ? 30 * kMiB : kDiskBytes, left ? 36 * kMiB : kDiskBytes);
        ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
        // Nothing but the scan holds the disk open (the change waits for reads in flight).
        ASSERT_TRUE(stuck.KeepWithoutDescriptor()) << stuck.error().toStdString();
        const QString node = stuck.node();
        fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS"),
            readLimit("FM_SCAN_READ_LIMIT_MS");
        qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
        qputenv("FM_SCAN_READ_LIMIT_MS", "3600000");
        MMainDialog::setScanLauncher(nullptr);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        LeftScanRefusals refusals;
        LeaveOffer leaver(true);
        // A GUI thread held by a close would hold this case too: the disk
        // answers after a minute and a half, which the case then tells.
        std::atomic<bool> watchdogFired{false}, disarmed{false};
        const pid_t server = stuck.ServerPid();
        std::thread watchdog([&] {
            for (int i = 0; i < 900 && !disarmed; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!disarmed) {
                watchdogFired = true;
                ::kill(server, SIGUSR1);
            }
        });
        const auto endWatchdog = qScopeGuard([&] {
            disarmed = true;
            watchdog.join();
            stuck.Answer();
        });
        {
            MMainDialog w;
            showWindow(w);
            relist(w, {node});
            const SdkWrapper::DiskInfo *disk = listedDisk(w, node);
            ASSERT_NE(disk, nullptr);
            ASSERT_TRUE(disk->responsive);
            ASSERT_EQ(disk->partitions.size(), 2);
            w.onClickPartitions({disk->partitions[0], disk->partitions[1]}, ScanType_Delete);
            QPointer<MScanDialog> scan = w.scanDialog();
            ASSERT_NE(scan, nullptr);
            QPointer<QThread> leftThread;
            if (left) {
                fmplat::DeviceCallKind kind = fmplat::DeviceCallKind::Close;
                ASSERT_TRUE(QTest::qWaitFor([&] { return scanCallWaits(node, &kind); }, 60000))
                    << "the scan does not wait on the disk";
                EXPECT_EQ(kind, fmplat::DeviceCallKind::Read);
                leftThread = scan->GetmScanThread();
            } else {
                QSignalSpy ends(scan.data(), &MScanDialog::scanEndHandled);
                ASSERT_TRUE(ends.count() > 0 || ends.wait(120000)) << "the scan did not end";
                ASSERT_GT(scan->foundFileCount(), 0);
                // The disk stops answering where nothing of the scan reads,
                // and another program reads it ahead there while the scan's
                // devices are open.
                ASSERT_TRUE(stuck.StallBetween(kAheadFrom, kAheadTo));
                ASSERT_TRUE(stuck.ReadAhead(kAheadFrom, kAheadTo - kAheadFrom)) << stuck.error().toStdString();
            }

            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
            leaver.timer.start(100);
            scan->findChild<QPushButton *>("HomeButton")->click();
            leaver.timer.stop();
            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
            ASSERT_FALSE(watchdogFired) << "going home waited until the disk answered";
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && !scan->isVisible(); }, 60000))
                << "the home page did not come back";
            if (left) {
                EXPECT_TRUE(MScanDialog::leftScanWaits());
                ASSERT_TRUE(leftThread && leftThread->isRunning());
                // The scan's read is answered, and the disk stops answering
                // where nothing of the scan reads. The left scan's thread
                // ends; before its end reaches the GUI thread (no event is
                // handled here meanwhile), another program reads the disk
                // ahead there while the scan's devices are still open. A
                // read-ahead made before would come to the disk's queue
                // before the scan's next reads and hold them.
                ASSERT_TRUE(stuck.StallBetween(kAheadFrom, kAheadTo));
                ASSERT_TRUE(leftThread->wait(60000)) << "the left scan did not end once its read was answered";
                ASSERT_TRUE(stuck.ReadAhead(kAheadFrom, kAheadTo - kAheadFrom)) << stuck.error().toStdString();
                ASSERT_TRUE(QTest::qWaitFor([&] { return leftThread.isNull(); }, 60000))
                    << "the left scan was not let go once it ended";
            }
            fmplat::DeviceCallKind kind = fmplat::DeviceCallKind::Read;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return scanCallWaits(node, &kind) && kind == fmplat::DeviceCallKind::Close; }, 60000))
                << "no close of the disk waits: the case proves nothing";
            ASSERT_FALSE(watchdogFired);

            // The window answers while the close waits in the kernel.
            expectWindowAnswers(&w);
            EXPECT_TRUE(scanCallWaits(node)) << "the disk answered meanwhile: the case proved nothing";
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(MScanDialog::devicesClosing());
            // No scan starts on the engine while the close waits: refused with a word.
            w.onClickDisk(disk, ScanType_Deep);
            EXPECT_EQ(refusals.count, 1) << "a new scan was not refused with a word";
            EXPECT_TRUE(scan->isHidden());

            // The disk answers: the close comes back and lets go of the disk.
            ASSERT_TRUE(stuck.Answer());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return !MScanDialog::devicesClosing() && !MScanDialog::leftScanWaits() &&
                           descriptorsOn(node) == 0;
                },
                60000))
                << "the close did not come back or the disk is still held once it answered";
            // The engine lets go of the disk before it is taken down.
            relist(w, {"/nonexistent-fm-main-window-drive"});
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
        }
    }
}

// A disk that answers every request late (a failing drive that retries
// each read for a second): the deep scan reads it one request at a time, so
// once the user stops the scan (and leaves it, when the wait offers that),
// no request reaches the disk beyond the one under way at the stop, the
// scan's thread ends with it, and a new scan starts at once instead of
// being refused while a left scan waits for the rest of an 8 MiB read.
TEST_F(MainWindowTest, AStoppedDeepScanOfASlowDiskAsksItNothingMoreAndANewScanStarts)
{
    FM_REQUIRE_ROOT();
    ASSERT_TRUE(scantest::Engine::ok);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::FailingDisk slow(64 * 1024 * 1024, fmtest::FailingDisk::Options());
    ASSERT_TRUE(slow.ok()) << slow.error().toStdString();
    const QString node = slow.node();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
    MMainDialog::setScanLauncher(nullptr);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    int refusals = 0;
    WindowWatcher watcher([&](QWidget *window) {
        if (auto *box = qobject_cast<MMessageDlg *>(window))
            if (box->findChild<QLabel *>("Text")->text().contains("still waiting for a disk"))
                ++refusals;
    });
    // The user leaves the scan when the wait offers it.
    bool left = false;
    QTimer leaver;
    QObject::connect(&leaver, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<MReturnHomepageDlg *>(top); box && box->isVisible())
                if (auto *leave = box->findChild<QPushButton *>("LeaveButton"); leave && leave->isVisible()) {
                    left = true;
                    leave->click();
                }
    });
    {
        MMainDialog w;
        showWindow(w);
        QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
        relist(w, {node});
        const SdkWrapper::DiskInfo *disk = listedDisk(w, node);
        ASSERT_NE(disk, nullptr);
        ASSERT_TRUE(slow.SetReadDelay(1000));
        const auto quick = qScopeGuard([&] { slow.SetReadDelay(0); });
        // The deep scan's reads of its buffers: requests of 128 KiB (the
        // largest a loop device makes) from the disk's start on, after the
        // probe of the scan's start has read the disk's end.
        const auto bufferReads = [&] {
            int n = 0;
            for (const fmtest::FailingDisk::Read &r : slow.reads())
                n = r.offset >= 32 * 1024 * 1024 ? 0 : n + (r.length >= 128 * 1024 ? 1 : 0);
            return n;
        };
        w.onClickDisk(disk, ScanType_Deep);
        QPointer<MScanDialog> scan = w.scanDialog();
        ASSERT_NE(scan, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scan->isScanRunning() && bufferReads() >= 2; }, 60000))
            << "the deep scan does not read the disk";

        // Stop ("Confirm stop"). What reaches the disk from here on was asked
        // for after the stop.
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
        leaver.start(100);
        slow.ClearReads();
        scan->findChild<QPushButton *>("StopButton")->click();
        leaver.stop();
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scan->isScanRunning() && !MScanDialog::leftScanWaits(); }, 30000))
            << "the stopped scan still reads the disk";
        // Longer than two requests take: one asked for meanwhile would show.
        QTest::qWait(2500);
        const QList<fmtest::FailingDisk::Read> after = slow.reads();
        std::cout << "[ slow ] left: " << left << ", requests after the stop: " << after.size() << std::endl;
        EXPECT_LE(after.size(), 1) << "the disk was asked for more after the stop (first at "
                                   << (after.isEmpty() ? 0 : after.first().offset) << ")";

        // A new scan is not refused: it starts, and reads the disk.
        const SdkWrapper::DiskInfo *again = listedDisk(w, node);
        ASSERT_NE(again, nullptr);
        slow.ClearReads();
        w.onClickDisk(again, ScanType_Deep);
        EXPECT_EQ(refusals, 0) << "a new scan was refused";
        ASSERT_TRUE(QTest::qWaitFor([&] { return scan->isScanRunning() && bufferReads() >= 2; }, 60000))
            << "the new scan did not start";
        // Ended the same way: stopped, then home.
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
        leaver.start(100);
        scan->findChild<QPushButton *>("StopButton")->click();
        leaver.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scan->isScanRunning() && !MScanDialog::leftScanWaits(); }, 30000));
        scan->findChild<QPushButton *>("HomeButton")->click(); // "Return to home page"
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }, 60000));
        // The engine lets go of the disk before it is taken down.
        relist(w, {"/nonexistent-fm-main-window-drive"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
    }
}

namespace {

// A 32 MiB disk image with one MBR partition from 1 MiB that holds no file
// system (a partition that turned RAW), made by sfdisk.
QString makeRawDiskImage(const QString &path, QString *why)
{
    if (fmtest::Run("truncate", {"-s", "32M", path}) != 0 ||
        fmtest::Run("sh", {"-c", "echo 'start=2048, type=7' | sfdisk -q \"$0\"", path}) != 0) {
        *why = "sfdisk could not make " + path;
        return QString();
    }
    return path;
}

// What a launch was asked with, read at the moment it was asked: the keys
// of its units, and whether every unit belonged to the list then current
// (a unit of a list read again meanwhile may be freed).
struct CheckedLaunch {
    QStringList keys;
    bool current = false;
};

CheckedLaunch checkLaunch(const MMainDialog::ScanLaunch &launch)
{
    CheckedLaunch checked;
    SdkWrapper *sdk = SdkWrapper::instance();
    const QList<IMDevice *> listed = sdk->devices();
    checked.current = sdk->isReady() && !launch.devices.isEmpty();
    for (IMDevice *unit : launch.devices) {
        checked.current = checked.current && listed.contains(unit);
        checked.keys << (listed.contains(unit) ? SdkWrapper::recordKey(unit) : QString());
    }
    return checked;
}

// The listed units on a disk node (the disk, its partitions).
QList<IMDevice *> unitsOn(const QString &node)
{
    QList<IMDevice *> found;
    const QRegularExpression onNode("\\|" + QRegularExpression::escape(node) + "(p\\d+)?\\|");
    if (SdkWrapper::instance()->isReady())
        for (IMDevice *unit : SdkWrapper::instance()->devices())
            if (onNode.match(SdkWrapper::recordKey(unit)).hasMatch())
                found << unit;
    return found;
}

} // namespace

// A question asked on a click (the disk does not respond, the RAW guide, the
// USB reminder) runs an event loop of its own, in which a device change
// would list the machine again. Each box is answered while a disk was
// attached or the chosen disk removed behind it: the question's devices are
// held, so the list is read again only once the click is done, and "Scan
// anyway" / "Restore now" start the scan of the disk chosen on units of the
// list then current, or say "Disk removed" when it went. The USB reminder
// waits for a card, holds nothing and ends the click (the list is read while
// it is up); the next click uses the new list. Afterwards the change is
// listed.
TEST_F(MainWindowTest, AListReadAgainBehindAQuestionNeverFreesWhatTheClickChose)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    ASSERT_TRUE(scantest::Engine::ok);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    enum class Box { SilentDisk, RawGuide, UsbReminder };
    enum class Outcome { Scanned, Refused, ClickEnded };
    const struct {
        const char *name;
        Box box;
        bool removeChosen; // else another disk is attached
        Outcome outcome;
    } rows[] = {
        {"disk not responding, another disk attached", Box::SilentDisk, false, Outcome::Scanned},
        {"disk not responding, the disk removed", Box::SilentDisk, true, Outcome::Refused},
        {"RAW guide, another disk attached", Box::RawGuide, false, Outcome::Scanned},
        {"RAW guide, the disk removed", Box::RawGuide, true, Outcome::Refused},
        {"USB reminder, another disk attached", Box::UsbReminder, false, Outcome::ClickEnded},
    };
    QString why;
    const QString rawImage = makeRawDiskImage(m_dir.path() + "/raw.img", &why);
    ASSERT_FALSE(rawImage.isEmpty()) << why.toStdString();
    int quits = 0;
    MMainDialog::setQuitAction([&quits] { ++quits; });
    const auto restoreQuit = qScopeGuard([] { MMainDialog::setQuitAction(nullptr); });
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS");
        qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
        // The chosen disk: one that does not answer, or a RAW disk.
        std::unique_ptr<fmtest::StuckDisk> stuck;
        std::unique_ptr<fmtest::LoopDevice> chosenLoop;
        QString chosenNode;
        if (row.box == Box::SilentDisk) {
            stuck = std::make_unique<fmtest::StuckDisk>(m_dir.path() + "/stuck", 16 * 1024 * 1024);
            ASSERT_TRUE(stuck->ok()) << stuck->error().toStdString();
            chosenNode = stuck->node();
        } else {
            const QString copy = m_dir.path() + "/chosen.img";
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(rawImage, copy));
            chosenLoop = std::make_unique<fmtest::LoopDevice>(copy, true);
            ASSERT_TRUE(chosenLoop->ok());
            chosenNode = chosenLoop->node();
        }
        const QString otherImage = m_dir.path() + "/other.img";
        QFile::remove(otherImage);
        ASSERT_TRUE(QFile::copy(rawImage, otherImage));
        std::unique_ptr<fmtest::LoopDevice> other;

        QList<CheckedLaunch> launches;
        MMainDialog::setScanLauncher([&launches](const MMainDialog::ScanLaunch &l) { launches << checkLaunch(l); });
        MMainDialog w;
        showWindow(w);
        QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
        relist(w, {chosenNode});
        // The chosen disk's record (listed as not responding when it does
        // not answer), and what the click would scan of it.
        const SdkWrapper::DiskInfo *chosen = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            chosen = nullptr;
            if (w.refreshRunning() || !SdkWrapper::instance()->diskList())
                return false;
            for (const SdkWrapper::DiskInfo &d : *SdkWrapper::instance()->diskList())
                if (d.unit && SdkWrapper::recordKey(d.unit).contains("|" + chosenNode + "|"))
                    chosen = &d;
            return chosen && chosen->responsive == (row.box != Box::SilentDisk);
        }, 60000)) << "the chosen disk is not listed as it should be";
        QStringList chosenKeys;
        if (row.box == Box::RawGuide) {
            for (const SdkWrapper::PartitionInfo *p : chosen->partitions) {
                bool raw = false;
                if (p && p->unit && p->isRawVolume(&raw) && raw)
                    chosenKeys << SdkWrapper::recordKey(p->unit);
            }
            ASSERT_FALSE(chosenKeys.isEmpty()) << "no RAW partition on the RAW disk";
        } else {
            chosenKeys << SdkWrapper::recordKey(chosen->unit);
        }

        // Each box is answered once the change behind it has been seen.
        int goneBoxes = 0, questions = 0;
        bool changeSeen = false, listReadWhileUp = false;
        const auto change = [&](QWidget *box, std::function<void()> answer) {
            ++questions;
            QTimer::singleShot(0, box, [&, box, answer] {
                int lists = 0;
                QObject counter;
                QObject::connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, &counter, [&] { ++lists; });
                if (row.removeChosen) {
                    if (stuck)
                        ASSERT_TRUE(stuck->Detach());
                    else
                        chosenLoop.reset();
                } else {
                    other = std::make_unique<fmtest::LoopDevice>(otherImage, true);
                    ASSERT_TRUE(other->ok());
                    qputenv("FM_PHYSICAL_DRIVES", QFile::encodeName(chosenNode + ":" + other->node()));
                }
                // What a device event leads to.
                w.onUpdateDeviceEventCome();
                changeSeen = QTest::qWaitFor(
                    [&] { return lists > 0 || (w.refreshPending() && !w.refreshRunning()); }, 60000);
                listReadWhileUp = lists > 0;
                if (box->isVisible())
                    answer();
            });
        };
        WindowWatcher boxes([&](QWidget *window) {
            auto *message = qobject_cast<MMessageDlg *>(window);
            const QString title = message ? message->findChild<QLabel *>("Title")->text() : QString();
            if (title == "Disk not responding")
                change(window, [message] { message->findChild<QPushButton *>("Ok")->click(); });
            else if (title == "Disk removed") {
                ++goneBoxes;
                QTimer::singleShot(0, message, [message] { message->findChild<QPushButton *>("Ok")->click(); });
            } else if (auto *guide = qobject_cast<MRawInfo *>(window))
                change(window, [guide] { guide->findChild<QPushButton *>("Restore")->click(); });
            else if (auto *remind = qobject_cast<MUSBRemind *>(window))
                change(window, [remind] { remind->findChild<QPushButton *>("CloseButton")->click(); });
        });
        const auto restoreReaders = qScopeGuard([] { MUSBRemind::setEmptyReaderQuery([] { return QStringList(); }); });
        switch (row.box) {
        case Box::SilentDisk: w.onClickDisk(chosen, ScanType_Deep); break;
        case Box::RawGuide: w.handleScanTarget("$raw"); break;
        case Box::UsbReminder: {
            // The disk is an empty card reader.
            const QString name = chosen->unit->GetName().toLower();
            MUSBRemind::setEmptyReaderQuery([name] { return QStringList{name}; });
            w.onClickDisk(chosen, ScanType_Deep);
            break;
        }
        }
        EXPECT_EQ(questions, 1) << "the question was not asked";
        EXPECT_TRUE(changeSeen) << "the change behind the box was not taken up";
        EXPECT_EQ(quits, 0);
        switch (row.outcome) {
        case Outcome::Scanned:
            EXPECT_FALSE(listReadWhileUp) << "the list was read while the question held the click's disk";
            ASSERT_EQ(launches.size(), 1) << "no scan after the question was answered";
            EXPECT_TRUE(launches[0].current) << "the scan was asked with units of a list read since";
            EXPECT_EQ(launches[0].keys, chosenKeys);
            EXPECT_EQ(goneBoxes, 0);
            break;
        case Outcome::Refused:
            EXPECT_TRUE(launches.isEmpty()) << "a disk that went was scanned";
            EXPECT_EQ(goneBoxes, 1) << "a disk that went was refused without a word";
            break;
        case Outcome::ClickEnded: {
            EXPECT_TRUE(listReadWhileUp) << "the reminder held the list that a card would bring";
            EXPECT_TRUE(launches.isEmpty());
            // With a card in, the next click scans on the list read meanwhile.
            MUSBRemind::setEmptyReaderQuery([] { return QStringList(); });
            const SdkWrapper::DiskInfo *again = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                again = nullptr;
                if (!w.refreshRunning() && SdkWrapper::instance()->diskList())
                    for (const SdkWrapper::DiskInfo &d : *SdkWrapper::instance()->diskList())
                        if (d.unit && SdkWrapper::recordKey(d.unit) == chosenKeys[0])
                            again = &d;
                return again != nullptr;
            }, 60000));
            w.onClickDisk(again, ScanType_Deep);
            ASSERT_EQ(launches.size(), 1);
            EXPECT_TRUE(launches[0].current);
            EXPECT_EQ(launches[0].keys, chosenKeys);
            break;
        }
        }
        // The change is listed once the click is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshPending() && !w.refreshRunning() && SdkWrapper::instance()->isReady(); }, 60000));
        if (row.removeChosen) {
            // (Another program may attach a disk to the number meanwhile.)
            for (IMDevice *unit : SdkWrapper::instance()->devices())
                EXPECT_FALSE(chosenKeys.contains(SdkWrapper::recordKey(unit))) << "the disk removed is still listed";
        } else {
            EXPECT_FALSE(unitsOn(other->node()).isEmpty()) << "the disk attached is not listed";
        }
        // The engine lets go of the disks before they are taken down.
        relist(w, {"/nonexistent-fm-main-window-drive"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
        MMainDialog::setScanLauncher([this](const MMainDialog::ScanLaunch &l) { m_launches << l; });
    }
}

// A click on a disk's tile at the moment a device change asks for the list
// to be read again: its press came before, its release after. The list is
// read once the click is done, so the click is not lost to the "Loading
// disk..." box nor to the page's new tiles: its scan is asked, then the
// list is read.
TEST_F(MainWindowTest, AClickAtTheMomentTheListIsReadAgainIsTakenAndTheListReadAfterIt)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.vfat");
    ASSERT_TRUE(scantest::Engine::ok);
    QString why;
    const QString image = makeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    fmtest::LoopDevice disk(image, true);
    ASSERT_TRUE(disk.ok());
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    MMainDialog w;
    showWindow(w);
    auto *page = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    relist(w, {disk.node()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && tileOf(page, disk.node()); }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DiskItem *tile = tileOf(page, disk.node());
    const QString key = SdkWrapper::recordKey(tile->unit()->unit);
    const int boxes = w.refreshWaitShownCount();

    const QPoint at = tile->mapTo(&w, tile->rect().center());
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    // The release comes a moment after the change, while a box it brought
    // would be up.
    QTimer::singleShot(30, &w, [&] { QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at); });
    w.onUpdateDeviceEventCome();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_launches.isEmpty(); }, 10000)) << "the click was lost";
    ASSERT_EQ(m_launches[0].devices.size(), 1);
    EXPECT_EQ(SdkWrapper::recordKey(m_launches[0].devices[0]), key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.refreshWaitShownCount() > boxes && !w.refreshRunning() &&
                                             !w.refreshPending(); }, 60000))
        << "the list was not read after the click";
    relist(w, {"/nonexistent-fm-main-window-drive"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
}

// The child of the crash test: arms the dump handler as Veskar does, opens
// the about box and clicks its logo six times; the crash-test box is
// answered with Ok.
static int aboutCrashChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    FmInitResources();
    SetAppPaths(QString::fromLocal8Bit(argv[2]));
    MSubmitDump::InitDump(false);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    AboutDialog about;
    about.show();
    QTimer::singleShot(0, &about, [&about]() {
        for (int i = 0; i < 6; ++i)
            about.findChild<QPushButton *>("Logo")->click();
    });
    about.exec();
    return 3; // not reached: the crash ends the process
}

namespace {

// The shown labels and buttons under root whose text is wider than the
// widget (drawn cut), as "class objectName: text".
QStringList CutTexts(QWidget *root)
{
    QStringList cut;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        QString text;
        int need = 0;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || l->hasScaledContents())
                continue;
            text = l->text();
            // The label's own measure of its text (rich text included), margins and indent as it lays them.
            need = l->minimumSizeHint().width();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            // Buttons that draw their caption cut with "…" and a tooltip are
            // checked only for the window's edge.
            const bool elides = b->property("fmElidesText").toBool();
            text = b->text();
            need = b->fontMetrics().horizontalAdvance(QString(text).remove('&'));
            if (!b->icon().isNull())
                need += b->iconSize().width() + 4;
            // The room the style leaves the text (style-sheet padding, the box of a check box).
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = text;
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox *>(b))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton *>(b))
                contents = QStyle::SE_RadioButtonContents;
            else if (!qobject_cast<QPushButton *>(b))
                continue; // painted by its own class
            const int room = b->style()->subElementRect(contents, &option, b).width();
            if (!elides && need > room)
                cut << QString("%1 %2 (%3 of %4 px): %5")
                           .arg(w->metaObject()->className(), w->objectName())
                           .arg(room)
                           .arg(need)
                           .arg(text.left(80));
            need = 0; // measured above; the window's edge below
        } else {
            continue;
        }
        // A widget pushed past its window's edge is cut by the window
        // (what scrolls inside a scroll area is not).
        // Every parent clips it, up to the window.
        QString clippedBy;
        for (QWidget *p = w->parentWidget(); p && clippedBy.isEmpty(); p = p->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(p))
                break;
            const QRect onParent(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().contains(onParent))
                clippedBy = p->metaObject()->className() + QString(" ") + p->objectName();
            if (p == root)
                break;
        }
        if (!clippedBy.isEmpty())
            cut << QString("%1 %2 cut by %3: %4")
                       .arg(w->metaObject()->className(), w->objectName(), clippedBy)
                       .arg(text.left(80));
        if (need > w->width() + 1)
            cut << QString("%1 %2 (%3 of %4 px): %5")
                       .arg(w->metaObject()->className(), w->objectName())
                       .arg(w->width())
                       .arg(need)
                       .arg(text.left(80));
    }
    return cut;
}

// The tooltip a widget shows where the user points, through its own event.
QString TipAt(QWidget *widget, QPoint pos)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// The scan window's result list: a column title its column cuts ends in "…"
// and says itself whole where the user points; each sort indicator stays
// inside its column; a cell shows its text whole or cut with "…", never
// past its edge, with the whole text as its tooltip. `sawCut` tells whether
// some cell was cut.
QStringList ListProblems(MScanDialog &scan, bool *sawCut)
{
    QStringList problems;
    FmRecyclerMultiColumnListView *list = scan.resultPane()->fileList();
    auto *header = qobject_cast<FileListHeader *>(list->header());
    if (!header || !header->isVisible())
        return {"no list header shown"};
    for (int c = 0; c < header->columnCount(); ++c) {
        const QString title = header->columnTitles().value(c);
        const QString shown = header->shownTitle(c);
        const QRect column(header->columnLeft(c), 0, header->columnWidth(c), header->height());
        if (shown != title) {
            if (!shown.endsWith(QStringLiteral("…")) || !title.startsWith(shown.chopped(1)))
                problems << QString("title \"%1\" drawn as \"%2\"").arg(title, shown);
            const QString tip = TipAt(header, column.center());
            if (tip != title.trimmed())
                problems << QString("title \"%1\" cut, its tip \"%2\"").arg(title, tip);
        }
        if (c < header->columnCount() - 1 && !column.contains(header->sortMarkRect(c)))
            problems << QString("sort indicator of \"%1\" outside its column").arg(title);
    }
    if (list->rowHolders().isEmpty())
        problems << "no rows shown";
    for (const RowHolder &holder : list->rowHolders())
        for (int c = 0; c < holder.cells.size(); ++c) {
            auto *label = qobject_cast<MElidedLabel *>(holder.cells[c]);
            if (auto *first = qobject_cast<ItemFirstColumn *>(holder.cells[c]))
                label = first->nameLabel();
            if (!label) {
                problems << QString("cell %1 of row %2 draws its text as a plain label").arg(c).arg(holder.row);
                continue;
            }
            const QString shown = label->shownText();
            if (label->fontMetrics().horizontalAdvance(shown) > label->contentsRect().width())
                problems << QString("cell \"%1\" drawn past its edge").arg(shown);
            if (shown == label->text())
                continue;
            *sawCut = true;
            if (!shown.contains(QStringLiteral("…")))
                problems << QString("cell \"%1\" cut as \"%2\"").arg(label->text(), shown);
            const QString tip = TipAt(label, label->rect().center());
            if (tip != label->text())
                problems << QString("cell \"%1\" cut, its tip \"%2\"").arg(label->text(), tip);
        }
    return problems;
}

// A title bar's tips, as its window's language says them.
QStringList TitleBarProblems(RightTitleBar *bar)
{
    const struct {
        const char *button, *tip;
    } buttons[] = {{"feedbackBtn", "Contact us"},
                   {"menuBtn", "Menu"},
                   {"minBtn", "Minimise"},
                   {"maxBtn", bar->window()->isMaximized() ? "Restore" : "Maximise"},
                   {"closeBtn", "Close"}};
    QStringList problems;
    for (const auto &b : buttons) {
        auto *button = bar->findChild<QPushButton *>(b.button);
        const QString want = QCoreApplication::translate("RightTitleBar", b.tip);
        if (!button || button->toolTip() != want)
            problems << QString("%1 tip \"%2\", not \"%3\"").arg(b.button, button ? button->toolTip() : "-", want);
    }
    return problems;
}

} // namespace

// Every text of the main window (each page), its menu and the scan window
// fits its widget in every shipped language: nothing reads
// "tzt wiederherstell" in German. A scan window that stays open while the
// language changes (as the language menu changes it) lists found files with
// the preview pane open: its column titles and cells are cut with "…" and
// say themselves whole as tooltips, every sort indicator stays visible. The
// title bars' tips follow each change, the main window's too.
TEST_F(MainWindowTest, EveryTextFitsItsWidgetInEveryLanguage)
{
    QStringList cut;
    MScanDialog results;
    results.resize(1274, 854);
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    resulttest::FoundRecordTree listed;
    const qint64 taken = QDateTime(QDate(2020, 10, 27), QTime(5, 30, 12)).toSecsSinceEpoch();
    const QString photo = "IMG_20201027_053012_HDR_panorama_of_the_harbour.jpg";
    listed.add(0, 0x6101, {photo, "E:/DCIM/Camera/2020/October/Holiday on the coast/" + photo, 7340032, taken,
                           taken + 3600});
    listed.add(0, 0x6102, {"a.txt", "E:/a.txt", 12, taken, taken});
    MFileListAdapter *rows = results.resultPane()->listAdapter();
    rows->setRowKeyReader(&resulttest::FoundRecordKeys);
    rows->setManager(&listed);
    rows->setRows(listed.topLevelNodes());
    // The preview pane opened with its handle narrows the list.
    QTest::mouseClick(results.findChild<QPushButton *>("ShowPreview"), Qt::LeftButton);
    ASSERT_TRUE(results.findChild<QWidget *>("PreviewInfo")->isVisible());
    bool sawCutCell = false;
    for (int language = 0; language < 25; ++language) {
        QtHelper::SetLanguageID(language, false);
        emit MLanguage::instance()->languageChange();
        const QString tag = MLanguage::instance()->locale().name();
        auto note = [&](const QString &where, const QStringList &texts) {
            for (const QString &t : texts)
                cut << tag + " " + where + ": " + t;
        };
        QApplication::processEvents();
        note("result list", ListProblems(results, &sawCutCell));
        note("scan window title bar", TitleBarProblems(results.titleBar()));
        {
            MMainDialog w;
            showWindow(w);
            for (TabButton tab : {TabBtn_QuickScan, TabBtn_UsbScan, TabBtn_RecycleBin, TabBtn_FormatPartition,
                                  TabBtn_DeepRecovery}) {
                w.sidebar()->setRecovMode(RecovMode_Normal, tab);
                w.SwitchTabPage(tab);
                QApplication::processEvents();
                note(QString("main page %1").arg(int(tab)), CutTexts(&w));
            }
            for (TabButton tab : {TabBtn_CustomFormat, TabBtn_DiskBackup, TabBtn_ImageRecovery, TabBtn_DiskViewer}) {
                w.sidebar()->setRecovMode(RecovMode_Expert, tab);
                w.SwitchTabPage(tab);
                QApplication::processEvents();
                note(QString("main page %1").arg(int(tab)), CutTexts(&w));
            }
            MainMenu menu(&w);
            menu.show();
            QApplication::processEvents();
            // The rows are painted: the text has the row less 68 px (its left
            // inset and the sub-menu arrow's room).
            for (int id : {int(MainMenu::DiskManager), int(MainMenu::Guide), int(MainMenu::Homepage),
                           int(MainMenu::CheckUpdate), int(MainMenu::Language), int(MainMenu::About)}) {
                MainMenuItem *row = menu.item(id);
                QFont f = row->font();
                f.setPixelSize(14);
                if (QFontMetrics(f).horizontalAdvance(row->text()) > row->width() - 68)
                    note("main menu", {row->text()});
            }
            // The language changes while the window is open, and back.
            for (int shown : {(language + 1) % 25, language}) {
                QtHelper::SetLanguageID(shown, false);
                emit MLanguage::instance()->languageChange();
                note("main window title bar in " + MLanguage::instance()->locale().name(),
                     TitleBarProblems(w.titleBar()));
            }
        }
        {
            MScanDialog scan;
            scan.resize(1274, 854);
            scan.show();
            QApplication::processEvents();
            note("scan window", CutTexts(&scan));
        }
        // The wait after Stop, Home or Exit offering to leave a scan whose
        // disk stopped answering.
        for (const char *leave :
             {"Leave the scan and go home", "Leave the scan and exit", "Leave the scan and keep the files found"}) {
            MReturnHomepageDlg wait(nullptr, 0, nullptr, false, nullptr);
            wait.findChild<QTimer *>()->stop();
            wait.setTexts(QCoreApplication::translate("MScanDialog", "Scan is stopping, please wait..."),
                          ":/images/stop_scan.png");
            wait.watchDeviceCalls(QCoreApplication::translate("MScanDialog", leave), 5000, 30000, {});
            wait.showStage(MReturnHomepageDlg::Stage::ReadAway);
            wait.show();
            QApplication::processEvents();
            note(QString("wait box (%1)").arg(leave), CutTexts(&wait));
        }
        {
            // The preview's failure panel over a tile as small as the scan
            // window's pane and as the preview window's, in each of its lines.
            for (int width : {200, 430})
                for (int code : {int(preview::kFailed), int(preview::kEncrypted), int(preview::kNotSupported),
                                 int(preview::kOverSize)}) {
                    QWidget tile;
                    tile.resize(width, 300);
                    auto *panel = new PreviewFailItem(&tile);
                    panel->setFailCode(code, nullptr, nullptr);
                    panel->setFileFacts("Quarterly report for the board, final version.docx", 48213,
                                        QDateTime(QDate(2025, 3, 14), QTime(9, 30)));
                    panel->setGeometry(tile.rect());
                    tile.show();
                    QApplication::processEvents();
                    note(QString("preview %1 px, code %2").arg(width).arg(code), CutTexts(&tile));
                }
        }
    }
    QtHelper::SetLanguageID(1, false);
    emit MLanguage::instance()->languageChange();
    EXPECT_TRUE(sawCutCell) << "no cell of the list was cut: the list checks nothing";
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut texts:\n" << cut.join("\n").toStdString();
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--about-crash-child")
        return aboutCrashChild(argc, argv);
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-main-window-drive");
    QApplication app(argc, argv);
    FmInitResources();
    // In English, as an English user reads the windows.
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}
