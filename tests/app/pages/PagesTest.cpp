// The main window's pages, pickers, sidebar and RAW guide, driven offscreen.
// The device pages run on loop disks that the real engine lists through
// SdkWrapper; a copy of the disks' sysfs files under a "/usb" path
// (FM_SYSFS_ROOT) puts two of them on the USB bus.
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "AppGlobals.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "FmTestSupport.h"
#include "MKrintoSDK.h"
#include "MLanguage.h"
#include "MRawInfo.h"
#include "MainSidebar.h"
#include "PagesFixture.h"
#include "PathItem.h"
#include "ScanTestSupport.h"
#include "ScenePages.h"
#include "SdkWrapper.h"
#include "cloudconfig/CloudConfig.h"
#include "krinto/Krinto.h"

using Partitions = QList<const SdkWrapper::PartitionInfo *>;
// QVariant's value<T>() needs these declarations to read the types back from recorded signals.
// They stand outside the unnamed namespace because the macro must be used at global scope.
Q_DECLARE_METATYPE(const SdkWrapper::DiskInfo *)
Q_DECLARE_METATYPE(const SdkWrapper::PartitionInfo *)
Q_DECLARE_METATYPE(Partitions)
Q_DECLARE_METATYPE(MScanType)

namespace {

// Signed 64-bit, so sizes above 4 GiB and differences between sizes can be computed without
// wrapping.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;
// The test's own home folder. main creates it before the application object and deletes it last.
QTemporaryDir *g_home = nullptr;

// ASSERT_TRUE needs a function returning void. A failure is recorded, but it leaves only this
// function, so the calling test goes on.
void relist() { ASSERT_TRUE(scantest::Relist()); }

// Stays null until the first test that needs the loop disks; later tests in the same process share
// the machine, and main deletes it.
pagetest::Machine *g_machine = nullptr;

// A macro, so that a skip or a failed assertion returns from the test itself. The first use builds
// the disks and then lists them again, because the engine has to see the new FM_PHYSICAL_DRIVES.
// The do/while makes it one statement.
#define REQUIRE_MACHINE()                                                                   \
    do {                                                                                    \
        FM_REQUIRE_ROOT();                                                                  \
        for (const char *tool : {"sfdisk", "losetup", "mkntfs", "mkfs.vfat", "mkfs.exfat",   \
                                 "ntfs-3g", "mount.exfat-fuse"})                            \
            FM_REQUIRE_TOOL(tool);                                                          \
        if (!QFile::exists("/dev/fuse"))                                                    \
            GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                              \
        if (!g_machine) {                                                                   \
            g_machine = new pagetest::Machine;                                                        \
            ASSERT_TRUE(g_machine->build()) << g_machine->why.toStdString();               \
            relist();                                                                       \
        }                                                                                   \
    } while (0)

// Picks the widgets of type T and keeps their order, so index 0 is the first tile of the page. It
// looks at the type only, not at whether a widget is shown.
template <typename T> QList<T *> visibleItems(const QList<QWidget *> &items)
{
    QList<T *> out;
    for (QWidget *w : items)
        if (auto *t = qobject_cast<T *>(w))
            out.append(t);
    return out;
}

// Presses 20 pixels in from the top left corner rather than in the middle, so the widget must be
// larger than that.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20)); }

} // namespace

// ---------------------------------------------------------------- before any enumeration

TEST(Pages, BeforeTheFirstEnumerationOnlyThePathsShow)
{
    // A null list means that nothing has been listed in this process yet. A test that lists disks
    // must therefore not run before this one.
    ASSERT_EQ(SdkWrapper::instance()->partitionList(), nullptr);
    TabPageQuickScan quick;
    quick.resize(900, 700);
    quick.show();
    quick.onShow();
    EXPECT_EQ(quick.pathItems().size(), 6);
    EXPECT_TRUE(quick.pathGroup()->isVisible());
    EXPECT_FALSE(quick.partitionGroup()->isVisible());

    TabPageUSBScan usb;
    usb.resize(900, 700);
    usb.show();
    // Connected before onShow, since the title is sent during that call.
    QSignalSpy titles(&usb, &TabPageBase::updateContentTitle);
    usb.onShow();
    ASSERT_TRUE(usb.hasEmptyPage());
    auto *empty = qobject_cast<EmptyTabPage *>(usb.emptyPage());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->message(), TabPageUSBScan::tr("no usb device found."));
    EXPECT_EQ(empty->picturePath(), EmptyTabPage::pictureOf(1));
    EXPECT_TRUE(empty->isVisible());
    ASSERT_FALSE(titles.isEmpty());
    // Argument 1 of the signal carries the title text.
    EXPECT_TRUE(titles.last().at(1).toString().isEmpty()) << "the overlay hides the page's title";

    TabPageDeepRecoveryLite deep;
    deep.resize(900, 700);
    deep.show();
    deep.onShow();
    ASSERT_TRUE(deep.hasEmptyPage());
    QPushButton *link = nullptr;
    // The button is told apart by its text as well as its object name, so another button called
    // "refresh" would not be taken for the link.
    for (QPushButton *b : deep.emptyPage()->findChildren<QPushButton *>("refresh"))
        if (b->text() == TabPageDeepRecoveryLite::tr("Quick Scan"))
            link = b;
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->isVisible());
    QSignalSpy switched(&deep, &TabPageBase::onSwitchToTab);
    link->click();
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched.first().at(0).value<TabButton>(), TabBtn_QuickScan);
    QSignalSpy disks(&deep, &TabPageBase::onClickDisk);
    // Without a disk the button can still be clicked, but it must send nothing.
    deep.scanButton()->click();
    EXPECT_TRUE(disks.isEmpty()) << "nothing to scan without a disk";
}

// ---------------------------------------------------------------- numbers of the pickers

TEST(Pickers, UsagePercentAndFloors)
{
    // The floor lifts small values only: 1 of 10000 becomes 7 or 13, while 20 of 50 stays 40. Zero
    // and negative use get the floor too. A size of 0 gives 0 instead of a division by zero, 5050
    // of 10000 (50.5) gives 50, and 300 of 200 gives 150, as there is no cap at 100.
    struct Case {
        qint64 used, size;
        int floor, expected;
    } cases[] = {
        {20, 50, 0, 40},        {99, 250, 0, 49},  {5050, 10000, 0, 50}, {20, 50, diskitems::kTileFloor, 40},
        {1, 10000, diskitems::kTileFloor, 7}, {1, 10000, diskitems::kBlockFloor, 13},
        {0, 10000, diskitems::kTileFloor, 7}, {-5, 10000, diskitems::kBlockFloor, 13},
        {10, 0, 0, 0},          {300, 200, 0, 150},
    };
    for (const Case &c : cases)
        EXPECT_EQ(diskitems::usagePercent(c.used, c.size, c.floor), c.expected)
            << c.used << "/" << c.size << " floor " << c.floor;
}

TEST(Pickers, StripWidths)
{
    // In the first case 550 lies halfway between 100 and 1000, so its block gets 80 + 160 / 2 =
    // 160 pixels. Equal weights have no range to divide by and start at 80. In the third case the
    // 100 spare pixels split into 33, 33 and 34.
    struct Case {
        QVector<qint64> weights;
        int viewport;
        QVector<int> expected;
    } cases[] = {
        // Base widths by size: smallest 80, largest 240, between by proportion.
        {{100, 550, 1000}, 100, {80, 160, 240}},
        // Two equal blocks: 80 + 80 + 2*16 + 8 = 200, grown to the 400 pixels.
        {{5, 5}, 400, {180, 180}},
        // 100 spare pixels by weight 1,1,1: the last block takes the rest.
        {{1, 1, 1}, 3 * 80 + 3 * 16 + 8 + 100, {113, 113, 114}},
        // Wider than the viewport: kept, the scroll bar shows.
        {{100, 550, 1000}, 200, {80, 160, 240}},
        {{}, 400, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContentWidget::blockWidths(c.weights, c.viewport), c.expected) << c.viewport;

    // Laid out in a real strip: blocks left to right with 16-pixel gaps.
    ContentWidget strip;
    // The viewport must be known before relayout, because the spare width is handed out from it.
    strip.setViewportSize(QSize(400, 60));
    QWidget a, b;
    strip.addEntry(&a, 5);
    strip.addEntry(&b, 5);
    strip.relayout();
    EXPECT_EQ(a.geometry(), QRect(0, 0, 180, 60));
    EXPECT_EQ(b.geometry(), QRect(196, 0, 180, 60));
    // 180 + 16 + 180 + 16 + 8 pixels: each block is followed by a gap, and 8 more close the strip.
    EXPECT_EQ(strip.width(), 400);
    strip.setParent(nullptr);
    // Both blocks live on the stack, so they are taken from the strip before it could delete them
    // as its children.
    a.setParent(nullptr);
    b.setParent(nullptr);
}

TEST(Pickers, DiskRowLeavesOutTinyPartitionsAndReadsUnknownTables)
{
    // A disk the system cannot describe: no properties, so no table name.
    SdkWrapper::DiskInfo disk;
    disk.name = QStringLiteral("\\\\.\\PhysicalDrive97");
    disk.displayName = QStringLiteral("Disk 97");
    disk.size = quint64(200 * GiB);
    SdkWrapper::PartitionInfo big, tiny, mid;
    big.size = quint64(100 * GiB);
    tiny.size = 500 * 1024;
    mid.size = quint64(50 * GiB);
    // The disk holds plain pointers to these locals. They are declared before the row, so they
    // outlive it.
    disk.partitions = {&big, &tiny, &mid};
    DiskWithPartition row;
    row.setDisk(&disk);
    EXPECT_EQ(row.strip()->entries().size(), 2) << "the 500 KiB partition gets no block";
    // The table name opens the description, and an unknown one is written out rather than left
    // empty.
    EXPECT_TRUE(row.description().startsWith(DiskWithPartition::tr("unknow") + ", "))
        << row.description().toStdString();
    EXPECT_FALSE(row.description().contains(", ,")) << "no model: no empty field";
    EXPECT_EQ(DiskWithPartition::tableText(QString()), DiskWithPartition::tr("unknow"));
    EXPECT_EQ(DiskWithPartition::tableText("GPT"), "GPT" + DiskWithPartition::tr(" Disk"));
}

TEST(Pickers, GroupRemovesOnlyItsOwnItems)
{
    GroupNormalDiskList group;
    auto *mine = new QWidget;
    group.addItem(mine);
    // On the stack on purpose: if the group deleted a widget it does not hold, this test would
    // crash.
    QWidget stranger;
    group.removeItem(&stranger, true); // not in the group: neither removed nor deleted
    EXPECT_EQ(group.items().size(), 1);
    group.removeItem(mine, true);
    EXPECT_TRUE(group.items().isEmpty());

    EmptyTabPage page;
    // Only kind 1 has the USB picture; 0 and 2 share the general one.
    for (int kind : {0, 1, 2}) {
        page.setMessage("x", kind);
        EXPECT_EQ(page.picturePath(), kind == 1 ? QStringLiteral(":/images/no_usb_empty_area.png")
                                                : QStringLiteral(":/images/empty_area.png"));
    }
}

// ---------------------------------------------------------------- path tiles

TEST(Pickers, PathTilesSendTheirFolderAndCode)
{
    TabPageQuickScan quick;
    quick.resize(900, 700);
    quick.show();
    QSignalSpy paths(&quick, &TabPageBase::onClickPath);
    const QString chosen = g_home->filePath("chosen");
    // The last case's folder is not fixed: main writes an ini file that names the "chat" folder,
    // and the tile is expected to add the subfolder below it. The recycle bin sends a marker text
    // instead of a real path.
    struct Case {
        int kind;
        QString path;
        int code;
    } cases[] = {
        {PathItem::Desktop, g_home->filePath("Desktop"), 1},
        {PathItem::RecycleBin, "__recycle_bin__", 2},
        {PathItem::CustomPath, chosen, 3},
        {PathItem::Documents, g_home->filePath("Documents"), 7},
        {PathItem::Downloads, g_home->filePath("Downloads"), 8},
        {PathItem::WeChat, g_home->filePath("chat/WeChat Files"), 9},
    };
    // Replaces the folder dialog for the whole process, so no window waits for input. The lambda
    // refers to the local string chosen; the second picker further down replaces it before that
    // string is gone.
    PathItem::setFolderPicker([&](QWidget *, const QString &, const QString &) { return chosen; });
    for (const Case &c : cases) {
        // The tiles stand in order of kind, and kinds start at 1, hence the minus one; the next
        // line confirms it.
        PathItem *item = quick.pathItems().at(c.kind - 1);
        ASSERT_EQ(item->kind(), c.kind);
        // Cleared on each round, so the size check below proves exactly one signal per click.
        paths.clear();
        click(item);
        ASSERT_EQ(paths.size(), 1) << "kind " << c.kind;
        EXPECT_EQ(paths.first().at(0).toString(), c.path) << "kind " << c.kind;
        EXPECT_EQ(paths.first().at(1).toInt(), c.code);
        EXPECT_EQ(paths.first().at(2).value<MScanType>(), ScanType_Delete);
    }
    // A cancelled folder dialog sends nothing; neither does a right click.
    PathItem::setFolderPicker([](QWidget *, const QString &, const QString &) { return QString(); });
    paths.clear();
    click(quick.pathItems().at(2));
    QTest::mouseClick(quick.pathItems().at(1), Qt::RightButton);
    EXPECT_TRUE(paths.isEmpty());

    PathItem tile;
    tile.setKind(PathItem::tr("global recyclebin"), PathItem::RecycleBin, false);
    EXPECT_EQ(tile.name(), PathItem::tr("global recyclebin"));
    EXPECT_EQ(tile.iconPath(), ":/images/target_icons/recyclebin.png");
    // An empty text makes the tile fall back to the standard name of its kind, replacing the one
    // given to setKind.
    tile.retranslate(QString());
    EXPECT_EQ(tile.name(), PathItem::tr("RecycleBin"));
    PathItem other;
    // 7 is beyond the six tiles of the page: the name stays empty and the icon is the default
    // disk.
    other.setKind(QString(), 7, false);
    EXPECT_TRUE(other.name().isEmpty());
    EXPECT_EQ(other.iconPath(), ":/images/location_icon/default_disk.png");
}

// ---------------------------------------------------------------- sidebar

TEST(Sidebar, ModesRememberTheirTabsAndRefuseForeignOnes)
{
    MainSidebar bar;
    QSignalSpy switched(&bar, &MainSidebar::OnSwitchTabBtn);
    EXPECT_EQ(bar.recovMode(), RecovMode_Normal);
    EXPECT_EQ(bar.currentTab(), TabBtn_QuickScan);
    // selectTab refuses a tab that belongs to the other mode and sends no signal.
    EXPECT_FALSE(bar.selectTab(TabBtn_CustomFormat)) << "an expert tab in scene mode";
    EXPECT_TRUE(switched.isEmpty());
    EXPECT_EQ(bar.tabButton(TabBtn_Shredding), nullptr) << "shredding is off without the remote switch";

    bar.tabButton(TabBtn_FormatPartition)->click();
    EXPECT_EQ(bar.currentTab(), TabBtn_FormatPartition);
    // The button of the current tab is the disabled one, so isEnabled shows which tab is selected.
    EXPECT_FALSE(bar.tabButton(TabBtn_FormatPartition)->isEnabled());
    EXPECT_TRUE(bar.tabButton(TabBtn_QuickScan)->isEnabled());

    // The first visit to expert mode opens its initial tab. Later switches return to the tab last
    // used in that mode, which is why both modes get a second visit below.
    bar.expertSwitch()->click();
    EXPECT_EQ(bar.currentTab(), TabBtn_CustomFormat);
    bar.tabButton(TabBtn_DiskViewer)->click();
    bar.normalSwitch()->click();
    EXPECT_EQ(bar.currentTab(), TabBtn_FormatPartition);
    bar.expertSwitch()->click();
    EXPECT_EQ(bar.currentTab(), TabBtn_DiskViewer);
    QList<int> seen;
    for (const auto &args : switched)
        seen.append(args.at(0).value<TabButton>());
    // The five values are format partition (4), custom format (103), disk viewer (107), then back
    // to 4 and to 107. The refused selection at the start has left no entry.
    EXPECT_EQ(seen, (QList<int>{4, 103, 107, 4, 107}));

    // Shredding asked for while its button does not exist: expert mode stays, nothing selected.
    switched.clear();
    // False here means that the mode did not change.
    EXPECT_FALSE(bar.setRecovMode(RecovMode_Expert, TabBtn_Shredding)) << "already expert";
    bar.normalSwitch()->click();
    // Drops the signal sent by the return to normal mode, so the later check sees only the refused
    // tab.
    switched.clear();
    // False although the mode does change: the requested tab has no button. Disk viewer, the tab
    // used before, is not selected in its place, so its button stays enabled.
    EXPECT_FALSE(bar.setRecovMode(RecovMode_Expert, TabBtn_Shredding));
    EXPECT_EQ(bar.recovMode(), RecovMode_Expert);
    EXPECT_TRUE(switched.isEmpty());
    EXPECT_TRUE(bar.tabButton(TabBtn_DiskViewer)->isEnabled());
}

TEST(Sidebar, ShreddingButtonFollowsTheRemoteSwitch)
{
    // The value is applied before each sidebar is built, because the test looks for the button
    // right after construction.
    CloudConfig::instance()->apply(QJsonObject{{"enable_file_shred", 1}});
    MainSidebar on;
    EXPECT_NE(on.tabButton(TabBtn_Shredding), nullptr);
    CloudConfig::instance()->apply(QJsonObject{{"enable_file_shred", 0}});
    MainSidebar off;
    EXPECT_EQ(off.tabButton(TabBtn_Shredding), nullptr);
    // The configuration is shared by the whole process, so the next test must not inherit this
    // value.
    CloudConfig::instance()->resetForTest();
}

// ---------------------------------------------------------------- RAW guide

TEST(RawGuide, OnlyRestoreContinues)
{
    // The step is static and outlives a single guide window, so the test begins by resetting it.
    MRawInfo::resetGuideStepForTest();
    EXPECT_FALSE(MRawInfo::advanceStep(2)) << "the guide was never shown";
    for (const char *button : {"Close", "ContactExper", "Restore"}) {
        MRawInfo guide;
        // The click is scheduled first, because showStep returns only after the guide has been
        // answered. With the guide as context object, the timer cannot fire after the guide is
        // gone.
        QTimer::singleShot(50, &guide, [&] { guide.findChild<QPushButton *>(button)->click(); });
        guide.showStep(1);
        // The choices are 0 for Close, 1 for the contact button and 2 for Restore.
        const int expected = QByteArray(button) == "Restore" ? 2 : QByteArray(button) == "Close" ? 0 : 1;
        EXPECT_EQ(guide.userChoice(), expected) << button;
        EXPECT_FALSE(guide.textBrowser()->toPlainText().isEmpty()) << "the guide page loads";
        EXPECT_FALSE(guide.findChild<QPushButton *>("ISee")->isVisible());
    }
    EXPECT_EQ(MRawInfo::guideStep(), 1);
    // Step 2 is accepted only from step 1. The first call moves on, so the second finds the guide
    // already at 2 and is refused.
    EXPECT_TRUE(MRawInfo::advanceStep(2));
    EXPECT_FALSE(MRawInfo::advanceStep(2)) << "only once";
    MRawInfo missing;
    // No page exists for step 9; the text stays empty instead of showing a wrong page.
    missing.prepareStep(9);
    EXPECT_TRUE(missing.textBrowser()->toPlainText().isEmpty());
}

// ---------------------------------------------------------------- pages on loop disks

TEST(Pages, QuickScanListsEveryPartitionAndSendsType8)
{
    REQUIRE_MACHINE();
    const SdkWrapper::PartitionList *list = SdkWrapper::instance()->partitionList();
    ASSERT_NE(list, nullptr);
    // At least three, because free space may be listed as further partitions.
    ASSERT_GE(list->size(), 3) << "two internal partitions and one on the GPT stick";
    TabPageQuickScan quick;
    quick.resize(1100, 800);
    quick.show();
    quick.onShow();
    // Lets pending layout and posted events finish, so the tiles have their final places before
    // the click.
    QCoreApplication::processEvents();
    EXPECT_TRUE(quick.partitionGroup()->isVisible());
    const auto tiles = visibleItems<DiskItem>(quick.partitionGroup()->items());
    ASSERT_EQ(tiles.size(), list->size());
    EXPECT_EQ(quick.partitionGroup()->title(),
              QStringLiteral("%1 (%2)").arg(TabPageQuickScan::tr("Local disk partition")).arg(list->size()));
    QSignalSpy clicks(&quick, &TabPageBase::onClickPartitions);
    click(tiles.first());
    ASSERT_EQ(clicks.size(), 1);
    const auto sent = clicks.first().at(0).value<Partitions>();
    ASSERT_EQ(sent.size(), 1);
    // Compared by address: the signal carries a pointer to the list's own entry, not to a copy.
    EXPECT_EQ(sent.first(), &list->at(0));
    EXPECT_EQ(clicks.first().at(1).value<MScanType>(), ScanType_Delete_Deep);
}

TEST(Pages, UsbPageGroupsEachUsbDiskInListOrder)
{
    REQUIRE_MACHINE();
    TabPageUSBScan usb;
    usb.resize(1100, 800);
    usb.show();
    usb.onShow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(usb.hasEmptyPage());
    // The internal disk gets no group, and the stick without a partition table still gets one.
    ASSERT_EQ(usb.groups().size(), 2);
    const QString external = TabPageUSBScan::tr("External device");
    EXPECT_EQ(usb.groups().at(0)->title(), external + " 1:");
    EXPECT_EQ(usb.groups().at(1)->title(), external + " 2:");
    // The GPT stick: its NTFS volume, mounted as a drive, and the free space behind it.
    int volumes = 0;
    for (const SdkWrapper::PartitionInfo *p : usb.groups().at(0)->partitions())
        volumes += p->unit->GetFileSystemType() == MFS_NTFS && p->usb;
    EXPECT_EQ(volumes, 1);
    // One widget for each partition, so an index means the same in both lists.
    EXPECT_EQ(usb.groups().at(0)->itemWidgets().size(), usb.groups().at(0)->partitions().size());
    // The stick without a table: the engine offers only its whole free space.
    for (const SdkWrapper::PartitionInfo *p : usb.groups().at(1)->partitions())
        EXPECT_EQ(p->unit->GetFileSystemType(), MFS_FreeSpace);
    QSignalSpy clicks(&usb, &TabPageBase::onClickPartitions);
    click(usb.groups().at(0)->itemWidgets().first());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_TRUE(clicks.first().at(0).value<Partitions>().first()->usb);
    EXPECT_EQ(clicks.first().at(1).value<MScanType>(), ScanType_Delete_Deep);

    // German: the groups and the title follow the language at once.
    QSignalSpy titles(&usb, &TabPageBase::updateContentTitle);
    // The language is global. Both the locale and the signal are set back to English below, as
    // other tests compare translated texts.
    MLanguage::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    emit MLanguage::instance()->languageChange(); // as the language menu does after switching
    QCoreApplication::processEvents();
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last().at(1).toString(), usb.contentTitle());
    // Translated anew, since the string stored in external is still the English one.
    EXPECT_EQ(usb.groups().at(0)->title(), TabPageUSBScan::tr("External device") + " 1:");
    MLanguage::instance()->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    emit MLanguage::instance()->languageChange();
    QCoreApplication::processEvents();

    // Both sticks pulled: the empty page comes back.
    const QByteArray drives = qgetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", g_machine->internal->node().toUtf8());
    // The page reads the wrapper's list, so the disks must be listed again before the page is
    // refreshed.
    relist();
    usb.refreshContent();
    EXPECT_TRUE(usb.groups().isEmpty());
    EXPECT_TRUE(usb.hasEmptyPage());
    qputenv("FM_PHYSICAL_DRIVES", drives);
    relist();
    // Going back to two groups shows that the empty page is removed again, not just covered.
    usb.refreshContent();
    EXPECT_EQ(usb.groups().size(), 2);
    EXPECT_FALSE(usb.hasEmptyPage());
}

TEST(Pages, DeepPagePutsTheUsbDiskFirstAndScansItAsRaw)
{
    REQUIRE_MACHINE();
    TabPageDeepRecoveryLite deep;
    deep.resize(1100, 800);
    deep.show();
    deep.onShow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(deep.hasEmptyPage());
    const auto rows = visibleItems<DiskWithPartition>(deep.diskGroup()->items());
    ASSERT_EQ(rows.size(), 3);
    // The list itself starts with the internal disk, so this order is the page's own work.
    EXPECT_TRUE(rows.at(0)->disk()->usb);
    EXPECT_TRUE(rows.at(1)->disk()->usb);
    EXPECT_FALSE(rows.at(2)->disk()->usb);
    // The first row is selected without a click, which lets the scan button work at once.
    EXPECT_TRUE(rows.at(0)->radioButton()->isChecked());
    // The internal disk's two volumes and its free space, each over 1 MiB, get a block.
    EXPECT_EQ(rows.at(2)->strip()->entries().size(), rows.at(2)->disk()->partitions.size());
    EXPECT_GE(rows.at(2)->strip()->entries().size(), 2);
    EXPECT_TRUE(rows.at(2)->description().startsWith("MBR")) << rows.at(2)->description().toStdString();
    QSignalSpy disks(&deep, &TabPageBase::onClickDisk);
    deep.scanButton()->click();
    ASSERT_EQ(disks.size(), 1);
    // Must be the very disk of the selected row, again compared by address.
    EXPECT_EQ(disks.first().at(0).value<const SdkWrapper::DiskInfo *>(), rows.at(0)->disk());
    EXPECT_EQ(disks.first().at(1).value<MScanType>(), ScanType_Raw);
    // A press anywhere on another row selects it.
    QTest::mouseClick(rows.at(2), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    deep.scanButton()->click();
    ASSERT_EQ(disks.size(), 2);
    EXPECT_EQ(disks.last().at(0).value<const SdkWrapper::DiskInfo *>(), rows.at(2)->disk());
}

TEST(Pages, RecycleBinPageSendsThePartitionAlone)
{
    REQUIRE_MACHINE();
    TabPageRecycleBin page;
    page.resize(1100, 800);
    page.show();
    page.onShow();
    QCoreApplication::processEvents();
    const auto tiles = visibleItems<DiskItem>(page.partitionGroup()->items());
    ASSERT_FALSE(tiles.isEmpty());
    // Two spies, because the page must use the recycle bin signal instead of the general one, not
    // in addition to it.
    QSignalSpy bins(&page, &TabPageBase::onClickPartitionForRecycleBin);
    QSignalSpy partitions(&page, &TabPageBase::onClickPartitions);
    click(tiles.first());
    ASSERT_EQ(bins.size(), 1);
    EXPECT_TRUE(partitions.isEmpty());
    QSignalSpy paths(&page, &TabPageBase::onClickPath);
    click(page.recycleItem());
    ASSERT_EQ(paths.size(), 1);
    // The same marker that the quick scan page sends for its recycle bin tile.
    EXPECT_EQ(paths.first().at(0).toString(), "__recycle_bin__");
}

TEST(Pages, DiskViewerOpensTheViewerOnTheClickedUnit)
{
    REQUIRE_MACHINE();
    QList<IMDevice *> opened;
    // Records the units instead of opening a viewer window.
    TabPageDiskHexViewer::setDeviceViewer([&](IMDevice *unit, QWidget *) { opened.append(unit); });
    TabPageDiskHexViewer page;
    page.resize(1100, 800);
    page.show();
    page.onShow();
    QCoreApplication::processEvents();
    const auto tiles = visibleItems<DiskItem>(page.partitionGroup()->items());
    const auto rows = visibleItems<DiskItemHorizBar>(page.diskGroup()->items());
    ASSERT_FALSE(tiles.isEmpty());
    ASSERT_EQ(rows.size(), 3);
    click(tiles.first());
    // The second row is compared with the second disk of the list, so unlike the deep page this
    // one keeps the list's order.
    rows.at(1)->button()->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), SdkWrapper::instance()->partitionList()->at(0).unit);
    EXPECT_EQ(opened.at(1), SdkWrapper::instance()->diskList()->at(1).unit);
}

TEST(Pages, ImageRowShowsTheDisksDriveLettersAndTable)
{
    REQUIRE_MACHINE();
    const SdkWrapper::DiskList *disks = SdkWrapper::instance()->diskList();
    ASSERT_EQ(disks->size(), 3);
    // The engine names each mounted volume "\\.\X:"; the row reads the letters
    // through the platform's mount table instead.
    auto lettersOf = [](const SdkWrapper::DiskInfo *disk) {
        QStringList letters;
        for (const SdkWrapper::PartitionInfo &p : *SdkWrapper::instance()->partitionList())
            if (p.disk == disk && p.unit->GetFileSystemType() != MFS_FreeSpace)
                letters << p.name.mid(4);
        return letters;
    };
    // Checked first, so that a volume without a letter fails here and not as a puzzling label
    // mismatch.
    ASSERT_EQ(lettersOf(&disks->at(0)).size(), 2);
    ASSERT_EQ(lettersOf(&disks->at(1)).size(), 1);
    // The letters are joined by two spaces, as the row shows them. The third disk has no volume
    // and no table, so it gets a dash and the unknown text.
    struct Case {
        int disk;
        QString label, table;
    } cases[] = {
        {0, lettersOf(&disks->at(0)).join("  "), "MBR"},
        {1, lettersOf(&disks->at(1)).join("  "), "GPT"},
        {2, "-", DiskWithPartition::tr("unknow")},
    };
    for (const Case &c : cases) {
        DiskItemHorizBar2 row;
        row.setDisk(&disks->at(c.disk));
        EXPECT_EQ(row.valueText("valueDiskLabel"), c.label) << c.disk;
        EXPECT_EQ(row.valueText("valueDiskType"), c.table) << c.disk;
        QSignalSpy clicks(&row, &DiskItemHorizBar2::onClick);
        row.button()->click();
        ASSERT_EQ(clicks.size(), 1);
        EXPECT_EQ(clicks.first().at(1).value<MScanType>(), ScanType_Delete);
    }
}

// A partition of 100 GiB on a disk 3 GiB larger is the whole disk (type 9);
// 4 GiB larger, the partition alone is scanned as formatted (type 3). The
// engine keeps the units it listed first, so this runs on a fresh list.
TEST(Pages, FormatPageScansTheWholeDiskWhenThePartitionFillsIt)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat"})
        FM_REQUIRE_TOOL(tool);
    if (SdkWrapper::instance()->isReady())
        GTEST_SKIP() << "needs a process whose engine has listed nothing yet (ctest runs each test alone)";
    QTemporaryDir dir;
    const qint64 spares[] = {3 * GiB, 4 * GiB};
    // Declared after dir, so the devices are detached before the folder with their images is
    // removed.
    std::unique_ptr<fmtest::LoopDevice> loops[2];
    QStringList nodes;
    for (int i = 0; i < 2; ++i) {
        const QString image = dir.filePath(QString("format-%1.img").arg(i));
        QByteArray out;
        // truncate makes sparse files, so images of 103 and 104 GiB take up little real space. The
        // partition has 100 GiB / 512 = 209715200 sectors and starts at sector 2048, which leaves
        // it well inside the image.
        ASSERT_EQ(fmtest::Shell(QString("set -eu; truncate -s %1 '%2'; printf 'label: dos\\nstart=2048, size=%3, "
                                         "type=c\\n' | sfdisk -q '%2'")
                                     .arg(100 * GiB + spares[i])
                                     .arg(image)
                                     .arg(100 * GiB / 512),
                                 &out),
                  0)
            << out.toStdString();
        loops[i] = std::make_unique<fmtest::LoopDevice>(image, true);
        ASSERT_TRUE(loops[i]->ok());
        ASSERT_EQ(fmtest::Run("mkfs.vfat", {"-F", "32", loops[i]->node() + "p1"}, &out), 0) << out.toStdString();
        nodes << loops[i]->node();
    }
    // The real sysfs describes these disks, so the copied tree must not be in force. Both
    // variables have to be settled before the list is made.
    qunsetenv("FM_SYSFS_ROOT");
    qputenv("FM_PHYSICAL_DRIVES", nodes.join(':').toUtf8());
    relist();
    TabPageFormat page;
    page.resize(1100, 800);
    page.show();
    page.onShow();
    QCoreApplication::processEvents();
    int checked = 0;
    for (DiskItem *tile : visibleItems<DiskItem>(page.localGroup()->items())) {
        const auto *p = static_cast<const SdkWrapper::PartitionInfo *>(tile->unit());
        // The engine sizes an unmounted volume by its file system (a few sectors under 100 GiB).
        if (!p || qint64(p->size) < 99 * GiB || !p->disk)
            continue;
        // With the volume a little under 100 GiB, 103 leaves just over 3 GiB and counts as the
        // whole disk. 104 leaves just over 4 GiB and does not.
        const bool wholeDisk = qint64(p->disk->size) - qint64(p->size) < 4 * GiB;
        QSignalSpy disks(&page, &TabPageBase::onClickDisk);
        QSignalSpy partitions(&page, &TabPageBase::onClickPartitions);
        click(tile);
        if (wholeDisk) {
            ASSERT_EQ(disks.size(), 1);
            EXPECT_TRUE(partitions.isEmpty());
            EXPECT_EQ(disks.first().at(1).value<MScanType>(), ScanType_Raw);
            EXPECT_EQ(qint64(disks.first().at(0).value<const SdkWrapper::DiskInfo *>()->size), 103 * GiB);
        } else {
            ASSERT_EQ(partitions.size(), 1);
            EXPECT_TRUE(disks.isEmpty());
            EXPECT_EQ(partitions.first().at(1).value<MScanType>(), ScanType_Format);
            EXPECT_EQ(qint64(p->disk->size), 104 * GiB);
        }
        ++checked;
    }
    // Without this count the test would pass even if the loop had skipped every tile.
    EXPECT_EQ(checked, 2) << "both 100 GiB partitions are listed with their disks";
}

int main(int argc, char **argv)
{
    // Qt picks its platform when the QApplication is constructed, so this must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Names a device that does not exist, so tests without the loop disks do not list the real
    // disks of the computer.
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-pages");
    // The desktop user's folders point into a folder of the test's own.
    g_home = new QTemporaryDir;
    // sudo and pkexec store the calling user's id here. The tests run as root, and with these set
    // the folders could be taken from that user's real home.
    qunsetenv("SUDO_UID");
    qunsetenv("PKEXEC_UID");
    qputenv("HOME", g_home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", g_home->filePath(".config").toUtf8());
    qputenv("XDG_DATA_HOME", g_home->filePath(".local/share").toUtf8());
    QDir().mkpath(g_home->filePath("chat/WeChat Files"));
    {
        // Holds nothing but the path of the chat folder. The enclosing block closes the file, so
        // its content is on disk before anything reads it.
        const QString ini = g_home->filePath(".local/share/Tencent/WeChat/All Users/config/3ebffe94.ini");
        QDir().mkpath(QFileInfo(ini).path());
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write(g_home->filePath("chat").toUtf8());
    }
    QApplication app(argc, argv);
    // Registered under the spellings used in the signals. QSignalSpy looks argument types up by
    // name and could not record them otherwise.
    qRegisterMetaType<Partitions>("QList<const SdkWrapper::PartitionInfo*>");
    qRegisterMetaType<const SdkWrapper::DiskInfo *>("const SdkWrapper::DiskInfo*");
    qRegisterMetaType<const SdkWrapper::PartitionInfo *>("const SdkWrapper::PartitionInfo*");
    qRegisterMetaType<MScanType>("MScanType");
    ::testing::InitGoogleTest(&argc, argv);
    AppGlobals::instance().testMode = true;
    // Has to be set before init, which loads the engine from this path.
    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    MLanguage::instance()->addBuiltInTranslations();
    auto *sdk = new MKrintoSDK;
    // Without the engine the device tests mean nothing, so the program ends with an error before
    // any test runs.
    if (!sdk->init()) {
        fprintf(stderr, "engine not loaded\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    // The wrapper goes first, as it refers to the disks. Then the machine unmounts and detaches
    // them, which is a no-op if no test built it. The engine follows, and the home folder is
    // removed last.
    SdkWrapper::release();
    delete g_machine;
    sdk->release();
    delete sdk;
    delete g_home;
    return result;
}
