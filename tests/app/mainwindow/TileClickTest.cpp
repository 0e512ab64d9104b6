// Clicks on the main window's disk tiles while disks come and go beside
// many idle ones: every click starts the scan of the tile's disk, or, while
// the list is being read, is kept (the box says so) and answered when the
// list comes, or is refused with a word when its disk went; none is lost.
// And a tile that leaves while the pointer is over the window leaves an
// empty place, so the tiles after it do not move under the pointer.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <iostream>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "AppGlobals.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "FmResources.h"
#include "FmTestSupport.h"
#include "LoopChurn.h"
#include "LoopDeviceSet.h"
#include "MLanguage.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MUSBRemind.h"
#include "MWaitDialogs.h"
#include "MainSidebar.h"
#include "QtHelper.h"
#include "ScanTestSupport.h"
#include "ScenePages.h"
#include "StartupOption.h"
#include "SysfsView.h"

namespace {

QLabel *keyedTile(QWidget *parent, const QString &key)
{
    auto *tile = new QLabel(key, parent);
    tile->setFixedSize(120, 80);
    GroupNormalDiskList::setTileKey(tile, key);
    return tile;
}

// The group's tiles by key, and where each shows in the window.
QMap<QString, QPoint> placesOf(const GroupNormalDiskList &group)
{
    QMap<QString, QPoint> places;
    for (QWidget *tile : group.items())
        places.insert(tile->property("fmTileKey").toString(), tile->mapTo(group.window(), QPoint(0, 0)));
    return places;
}

void rebuild(GroupNormalDiskList *group, const QStringList &keys)
{
    group->clearItems();
    for (const QString &key : keys)
        group->addItem(keyedTile(group, key));
    group->finishItems();
    QTest::qWait(50);
}

} // namespace

TEST(TileGroup, ATileThatLeavesLeavesAnEmptyPlaceWhileThePointerIsOverTheWindow)
{
    QWidget window;
    window.resize(800, 600);
    auto *column = new QVBoxLayout(&window);
    auto *group = new GroupNormalDiskList(&window);
    column->addWidget(group);
    column->addStretch(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    rebuild(group, {"a", "b", "c", "d", "e", "f", "g"});
    const QMap<QString, QPoint> before = placesOf(*group);
    ASSERT_EQ(before.size(), 7);

    struct Case {
        const char *name;
        bool pointerOver;
        QStringList next;
        QStringList unmoved; // tiles that keep their place
        int emptyPlaces;
    } cases[] = {
        {"b leaves under the pointer", true, {"a", "c", "d", "e", "f", "g"}, {"a", "c", "d", "e", "f", "g"}, 1},
        {"b and e leave, h comes", true, {"a", "c", "d", "f", "g", "h"}, {"a", "c", "d", "f", "g"}, 2},
        {"the last one leaves", true, {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d", "e", "f"}, 0},
        {"b leaves, the pointer elsewhere", false, {"a", "c", "d", "e", "f", "g"}, {"a"}, 0},
    };
    const QPoint over = window.mapToGlobal(QPoint(400, 500)), away = window.mapToGlobal(QPoint(3000, 3000));
    for (const Case &c : cases) {
        QCursor::setPos(away);
        rebuild(group, {"a", "b", "c", "d", "e", "f", "g"});
        QCursor::setPos(c.pointerOver ? over : away);
        ASSERT_EQ(QCursor::pos(), c.pointerOver ? over : away);
        rebuild(group, c.next);
        const QMap<QString, QPoint> after = placesOf(*group);
        for (const QString &key : c.unmoved)
            EXPECT_EQ(after.value(key), before.value(key)) << c.name << ": " << key.toStdString() << " moved";
        EXPECT_EQ(group->emptyPlaces(), c.emptyPlaces) << c.name;
        QStringList shown;
        for (QWidget *tile : group->items())
            shown << tile->property("fmTileKey").toString();
        if (c.pointerOver) {
            EXPECT_EQ(shown.last(), c.next.last()) << c.name << ": a new tile comes after the others";
        }
    }

    // The pointer leaves: the empty places close and the tiles move up.
    QCursor::setPos(away);
    rebuild(group, {"a", "b", "c", "d", "e", "f", "g"});
    QCursor::setPos(over);
    rebuild(group, {"a", "c", "d", "e", "f", "g"});
    ASSERT_EQ(group->emptyPlaces(), 1);
    QCursor::setPos(away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return group->emptyPlaces() == 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(placesOf(*group).value("c"), before.value("b")) << "c took the place b left";
}

// What the cases on loop disks need: root, the tools that make their image
// and the engine (skipped visibly without them); then `image`, a disk image
// with a FAT32 volume (TileClicks::plugImage), and `machine`, the machine
// the case's window sees (only what its sysfs view shows).
#define LOOP_DISK_MACHINE(image, machine)                                                                             \
    FM_REQUIRE_ROOT();                                                                                               \
    for (const char *tool : {"sfdisk", "mkfs.vfat", "losetup"})                                                     \
        FM_REQUIRE_TOOL(tool);                                                                                       \
    ASSERT_TRUE(scantest::Engine::ok);                                                                               \
    const QString image = plugImage();                                                                               \
    ASSERT_FALSE(image.isEmpty());                                                                                   \
    fmtest::ViewedMachine machine(m_dir.path() + "/sys");                                                           \
    ASSERT_TRUE(machine.view.ok())

namespace {

class TileClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = scantest::UseOwnWindowPlaces(m_dir.path());
        MMainDialog::setScanLauncher([this](const MMainDialog::ScanLaunch &l) {
            m_launches << (l.devices.isEmpty() ? QString() : SdkWrapper::placeKey(l.devices.first()));
        });
        MUSBRemind::setEmptyReaderQuery([]() { return QStringList(); });
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        qApp->installEventFilter(&m_boxes);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&m_boxes);
        MMainDialog::setScanLauncher(nullptr);
        MUSBRemind::setEmptyReaderQuery(nullptr);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    }

    // Counts the boxes that refuse a click because its disk went.
    struct Refusals : QObject {
        int count = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *box = qobject_cast<MMessageDlg *>(watched)) {
                    for (QLabel *label : box->findChildren<QLabel *>())
                        if (label->text() == QLatin1String("Disk removed"))
                            ++count;
                }
            return false;
        }
    } m_boxes;
    // A disk image with a table and a FAT32 volume; empty when it could not be made.
    QString plugImage()
    {
        const QString image = m_dir.path() + "/plug.img";
        return fmtest::Shell(QString("truncate -s 24M '%1' && echo 'start=2048, type=c' | sfdisk -q '%1' && "
                                     "mkfs.vfat -F 32 --offset=2048 -n PLUGGED '%1' 22528 >/dev/null")
                                 .arg(image)) == 0
            ? image
            : QString();
    }
    QTemporaryDir m_dir{fmtest::RootOnlyTemplate("tileclicks")};
    QString m_program;
    QStringList m_launches; // where the launched scans' first devices lie (SdkWrapper::placeKey)
};

} // namespace

TEST_F(TileClicks, EveryClickOnATileStartsItsScanOrSaysWhyNotWhileDisksComeAndGo)
{
    LOOP_DISK_MACHINE(image, machine);
    fmtest::SysfsView &view = machine.view;
    // The idle disks beside the ones that come and go.
    fmtest::LoopDeviceSet idle(m_dir.path() + "/idle", 24);
    ASSERT_TRUE(idle.ok());
    for (const QString &disk : idle.disks())
        view.Show(disk);

    MMainDialog w;
    w.showAgain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *page = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && !page->partitionGroup()->items().isEmpty(); },
                                60000));

    std::mt19937 random(86);
    int clicks = 0, started = 0, refused = 0;
    QStringList lost, wrong;
    {
        QDir().mkpath(m_dir.path() + "/churn");
        fmtest::LoopChurn churn(&view, image, m_dir.path() + "/churn", 12);
        QElapsedTimer churning;
        churning.start();
        // Ten clicks over at least 20 s of churn. Each click waits for a list
        // of the churning machine, which a machine busy with other work reads
        // slowly: past the bound the clicks made so far are judged.
        while ((churning.elapsed() < 20000 || clicks < 10) && churning.elapsed() < 480000 && !churn.failed()) {
            // Now and then the user closes the box while the list is read,
            // and clicks a tile then.
            if (QPointer<MRefeshDevicesDlg> box = w.refreshWaitDialog()) {
                if (random() % 2 == 0) {
                    QTest::qWait(20);
                    continue;
                }
                box->reject();
                QTest::qWait(20);
            }
            // A press right after the box went was aimed at the box.
            const qint64 sinceBox = w.sinceRefreshWaitClosedMs();
            if (w.refreshWaitDialog() || (sinceBox >= 0 && sinceBox < 2 * MMainDialog::kPressAfterBoxMs)) {
                QTest::qWait(20);
                continue;
            }
            // The tiles a user can click: shown, and in the part of the page in view.
            QList<DiskItem *> tiles;
            for (QWidget *item : page->partitionGroup()->items()) {
                auto *tile = qobject_cast<DiskItem *>(item);
                QWidget *under = tile && tile->isVisible() ? w.childAt(tile->mapTo(&w, tile->rect().center())) : nullptr;
                if (under && (under == tile || tile->isAncestorOf(under)))
                    tiles << tile;
            }
            if (tiles.isEmpty()) {
                QTest::qWait(20);
                continue;
            }
            DiskItem *tile = tiles[int(random() % tiles.size())];
            const QString key = SdkWrapper::placeKey(tile->unit()->unit);
            // Now and then the list is being read again as the click comes
            // (another window asked for it, or the box was closed).
            if (random() % 3 == 0)
                SdkWrapper::instance()->refresh();
            const int launchesBefore = int(m_launches.size()), refusalsBefore = m_boxes.count;
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, tile->mapTo(&w, tile->rect().center()));
            ++clicks;
            // Answered at once, or when the list comes.
            const bool answered = QTest::qWaitFor(
                [&] { return m_launches.size() > launchesBefore || m_boxes.count > refusalsBefore; }, 60000);
            if (!answered) {
                lost << key;
                std::cout << "lost click on " << key.toStdString() << ": kept " << w.clickDeferred() << ", box "
                          << (w.refreshWaitDialog() != nullptr)
                          << ", running " << w.refreshRunning() << ", ready " << SdkWrapper::instance()->isReady()
                          << std::endl;
            } else if (m_boxes.count > refusalsBefore) {
                ++refused;
            } else {
                ++started;
                if (m_launches.last() != key)
                    wrong << key + " -> " + m_launches.last();
            }
            QTest::qWait(int(100 + random() % 300));
        }
        churn.stop();
        ASSERT_FALSE(churn.failed()) << "the churn could not attach its disks";
    }
    std::cout << clicks << " clicks: " << started << " started their scan, " << refused
              << " refused for a disk that went" << std::endl;
    ASSERT_GE(clicks, 3) << "too few clicks to judge";
    EXPECT_TRUE(lost.isEmpty()) << "clicks that did nothing: " << lost.join(", ").toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << "clicks that started another disk's scan: " << wrong.join(", ").toStdString();
}

// A click while the list is read is kept, and the box says so; when the
// list comes the click starts its disk's scan, or, when its disk went
// meanwhile, a box says that it went. Nothing is started for another disk.
TEST_F(TileClicks, AClickWhileTheListIsReadIsActedOnWhenItComesOrRefusedWhenItsDiskWent)
{
    LOOP_DISK_MACHINE(image, machine);
    ASSERT_TRUE(QFile::copy(image, image + ".2"));
    fmtest::SysfsView &view = machine.view;
    fmtest::LoopDevice staying(image, true), leaving(image + ".2", true);
    ASSERT_TRUE(staying.ok() && leaving.ok());
    view.Show(staying.node());
    view.Show(leaving.node());

    MMainDialog w;
    w.showAgain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *page = qobject_cast<TabPageQuickScan *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    const auto tileOf = [&](const QString &node) -> DiskItem * {
        for (QWidget *item : page->partitionGroup()->items())
            if (auto *tile = qobject_cast<DiskItem *>(item);
                tile && tile->property("fmTileKey").toString().contains("|" + node + "p"))
                return tile;
        return nullptr;
    };
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning() && tileOf(staying.node()) && tileOf(leaving.node()); },
                                60000));

    for (const bool gone : {false, true}) {
        const QString node = gone ? leaving.node() : staying.node();
        QPointer<DiskItem> tile = tileOf(node);
        ASSERT_FALSE(tile.isNull());
        const QString key = SdkWrapper::placeKey(tile->unit()->unit);
        if (gone)
            view.Hide(node);
        const int launchesBefore = int(m_launches.size()), refusalsBefore = m_boxes.count;
        // What the box says while the click waits.
        QString said;
        QTimer peek;
        QObject::connect(&peek, &QTimer::timeout, [&] {
            if (MRefeshDevicesDlg *box = w.refreshWaitDialog(); box && said.isEmpty() && w.clickDeferred())
                said = box->text();
        });
        peek.start(10);
        // A press right after the box went was aimed at the box.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.sinceRefreshWaitClosedMs() >= 2 * MMainDialog::kPressAfterBoxMs; },
                                    10000));
        // A list is read (a worker that just ended lets the next start a moment later).
        SdkWrapper::instance()->refresh();
        ASSERT_TRUE(QTest::qWaitFor([] { return !SdkWrapper::instance()->isReady(); }, 5000))
            << "held " << SdkWrapper::instance()->devicesHeld() << ", waiting " << SdkWrapper::instance()->refreshWaiting();
        ASSERT_FALSE(tile.isNull());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, tile->mapTo(&w, tile->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_launches.size() > launchesBefore || m_boxes.count > refusalsBefore; }, 60000))
            << "the kept click was answered";
        peek.stop();
        EXPECT_FALSE(w.clickDeferred());
        // The click was kept while the list was read, and the box said so.
        EXPECT_EQ(said.toStdString(), MMainDialog::deferredClickText().toStdString());
        if (gone) {
            EXPECT_EQ(m_boxes.count, refusalsBefore + 1) << "a box says the disk went";
            EXPECT_EQ(m_launches.size(), launchesBefore) << "nothing is started for a disk that went";
        } else {
            ASSERT_EQ(m_launches.size(), launchesBefore + 1);
            EXPECT_EQ(m_launches.last(), key) << "the scan is the clicked disk's";
        }
    }
}

// The Deep Scan page's choice is the disk itself (its node and medium),
// not a place in the list: while disks of the machine come and go and the
// list is read again each time, the chosen disk stays chosen, and Scan
// scans it. When the chosen disk itself goes, nothing is chosen (Scan does
// nothing) until the user picks again: the choice never moves to another
// disk, not to one that comes either.
TEST_F(TileClicks, TheDeepScanPagesChoiceStaysWithItsDiskWhileOthersComeAndGo)
{
    LOOP_DISK_MACHINE(image, machine);
    fmtest::SysfsView &view = machine.view;
    // A machine busy with other work answers a listing's probe late: the
    // disks are not taken for ones that do not answer.
    fmtest::RestoredEnv probeLimit("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PROBE_TIME_LIMIT_MS", "20000");
    std::map<QString, std::unique_ptr<fmtest::LoopDevice>> disks; // by name: "a", "b", ...
    const auto attach = [&](const QString &name) {
        const QString copy = image + "." + name;
        if (!QFile::exists(copy) && !QFile::copy(image, copy))
            return false;
        // Shown before it is attached: what watches the view sees it come.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QString node = fmtest::FreeLoopNode();
            if (node.isEmpty() || !view.Show(node))
                return false;
            auto loop = std::make_unique<fmtest::LoopDevice>(copy, true, false, node);
            if (loop->ok()) {
                disks[name] = std::move(loop);
                return true;
            }
            view.Hide(node);
        }
        return false;
    };
    // Detached, it stays in the view with size 0, as on the machine (its
    // change is seen and the listing leaves it out); hidden at the end.
    QStringList gone;
    const auto detach = [&](const QString &name) {
        const QString node = disks.at(name)->node();
        disks.erase(name);
        gone << node;
        return fmtest::WaitUntilDetached(node);
    };
    for (const char *name : {"a", "b", "c"})
        ASSERT_TRUE(attach(name)) << name;

    MMainDialog w;
    w.showAgain();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.sidebar()->tabButton(TabBtn_DeepRecovery), Qt::LeftButton);
    auto *page = qobject_cast<TabPageDeepRecoveryLite *>(w.currentPage());
    ASSERT_NE(page, nullptr);
    const auto entryOf = [&](const QString &name) -> DiskWithPartition * {
        if (!disks.count(name))
            return nullptr;
        for (QWidget *item : page->diskGroup()->items())
            if (item->property("fmTileKey").toString().contains("|" + disks.at(name)->node() + "|"))
                return qobject_cast<DiskWithPartition *>(item);
        return nullptr;
    };
    // The page lists exactly the disks attached now.
    const auto listed = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (w.refreshRunning() || w.deviceBurstWaiting() || w.refreshWaitDialog() ||
            page->diskGroup()->items().size() != int(disks.size()))
            return false;
        for (const auto &disk : disks)
            if (!entryOf(disk.first))
                return false;
        return true;
    };
    // The name of the disk whose entry is checked ("" for none, "?" for several).
    const auto chosen = [&] {
        QString out;
        for (QWidget *item : page->diskGroup()->items()) {
            auto *entry = qobject_cast<DiskWithPartition *>(item);
            if (!entry || !entry->radioButton()->isChecked())
                continue;
            if (!out.isEmpty())
                return QStringLiteral("?");
            for (const auto &disk : disks)
                if (entry == entryOf(disk.first))
                    out = disk.first;
        }
        return out;
    };
    w.onClickRefreshDisk();
    ASSERT_TRUE(QTest::qWaitFor(listed, 60000));
    // Before any choice one disk is preselected; the user picks another.
    ASSERT_FALSE(chosen().isEmpty());
    const QString picked = chosen() == "b" ? "c" : "b";
    QTest::mouseClick(entryOf(picked)->radioButton(), Qt::LeftButton);
    ASSERT_EQ(chosen(), picked);
    const QString pickedKey = SdkWrapper::placeKey(entryOf(picked)->disk()->unit);

    const auto scanClick = [&] {
        const int before = int(m_launches.size());
        QTest::mouseClick(page->scanButton(), Qt::LeftButton);
        QTest::qWait(50);
        return m_launches.size() > before ? m_launches.last() : QString();
    };
    const QString other = picked == "b" ? "c" : "b";
    const struct {
        const char *change;
        std::function<bool()> act;
        QString stays; // the disk chosen afterwards ("" for none)
    } steps[] = {
        {"a disk comes", [&] { return attach("d"); }, picked},
        {"a disk that was not chosen goes", [&] { return detach("a"); }, picked},
        {"the chosen disk goes", [&] { return detach(picked); }, QString()},
        {"a disk comes while none is chosen", [&] { return attach("e"); }, QString()},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        ASSERT_TRUE(step.act());
        // The change brings a reading of the list; where the device event
        // went into a reading already under way, the refresh icon's does.
        if (!QTest::qWaitFor(listed, 20000))
            w.onClickRefreshDisk();
        ASSERT_TRUE(QTest::qWaitFor(listed, 60000)) << "the list was not read again";
        EXPECT_EQ(chosen().toStdString(), step.stays.toStdString());
        if (!step.stays.isEmpty()) {
            EXPECT_EQ(page->selectedEntry(), entryOf(step.stays));
            EXPECT_EQ(scanClick().toStdString(), pickedKey.toStdString()) << "Scan did not scan the chosen disk";
        } else {
            EXPECT_EQ(page->selectedEntry(), nullptr);
            EXPECT_FALSE(page->scanButton()->isEnabled());
            EXPECT_EQ(scanClick().toStdString(), "") << "Scan started a disk the user did not pick";
        }
    }
    // The user picks again, and Scan scans that disk.
    QTest::mouseClick(entryOf(other)->radioButton(), Qt::LeftButton);
    EXPECT_EQ(chosen(), other);
    EXPECT_TRUE(page->scanButton()->isEnabled());
    EXPECT_EQ(scanClick().toStdString(), SdkWrapper::placeKey(entryOf(other)->disk()->unit).toStdString());
    for (const auto &disk : disks)
        view.Hide(disk.second->node());
    for (const QString &node : gone)
        view.Hide(node);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-tile-click-drive");
    QApplication app(argc, argv);
    FmInitResources();
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}
