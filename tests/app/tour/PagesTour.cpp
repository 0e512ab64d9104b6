// The main window's pages on loop disks the engine lists (one internal disk,
// two USB sticks described by a copied sysfs tree), the sidebar in both
// modes, the USB page with no stick and the RAW partition guide.
#include <QApplication>
#include <QRadioButton>

#include "AppGlobals.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "MKrintoSDK.h"
#include "MRawInfo.h"
#include "MainSidebar.h"
#include "PagesFixture.h"
#include "ScanTestSupport.h"
#include "ScenePages.h"
#include "SdkWrapper.h"
#include "StuckDisk.h"
#include "Tour.h"

#include <QFile>

namespace {

bool engineReady()
{
    if (MKrintoSDK::root())
        return true;
    if (qEnvironmentVariableIsEmpty("FM_PHYSICAL_DRIVES"))
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-tour-drive");
    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    static MKrintoSDK sdk;
    return sdk.init();
}

void relist() { scantest::Relist(); }

pagetest::Machine *g_machine = nullptr;

template <typename Page> QWidget *page()
{
    auto *p = new Page;
    p->resize(1000, 660);
    p->setStyleSheet(QStringLiteral("background: #F2FBFF;"));
    p->onShow();
    return p;
}

} // namespace

// The loop disks go in before anything in the tour lists devices (the engine
// keeps the first units it lists), and stay for the whole tour (root only).
FM_TOUR_SETUP(page_disks)
{
    if (!fmtest::IsRoot())
        return;
    g_machine = new pagetest::Machine;
    // Mounts and loop devices go when the application does.
    qAddPostRoutine([] {
        delete g_machine;
        g_machine = nullptr;
    });
    if (engineReady() && g_machine->build())
        relist();
    else
        qWarning("page tour without loop disks: %s", qPrintable(g_machine->why));
}

// With the sticks pulled: the page asks for one.
FM_TOUR_WINDOW(page_usb_empty)
{
    const QByteArray drives = qgetenv("FM_PHYSICAL_DRIVES");
    if (g_machine && g_machine->internal) {
        qputenv("FM_PHYSICAL_DRIVES", g_machine->internal->node().toUtf8());
        relist();
    }
    auto *p = new TabPageUSBScan;
    p->resize(1000, 660);
    p->onShow();
    qputenv("FM_PHYSICAL_DRIVES", drives);
    relist();
    return p;
}

FM_TOUR_WINDOW(page_quick_scan) { return page<TabPageQuickScan>(); }

// A disk that does not answer beside the others: its tile says so.
FM_TOUR_WINDOW(page_quick_scan_not_responding)
{
    if (!g_machine || !g_machine->internal || !QFile::exists(QStringLiteral("/dev/fuse")))
        return page<TabPageQuickScan>();
    QWidget *shown = nullptr;
    {
        // The machine's own sysfs: the tour's tree knows only its three disks.
        const fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), sysfs("FM_SYSFS_ROOT"),
            limit("FM_PROBE_TIME_LIMIT_MS");
        fmtest::StuckDisk stuck(g_machine->dir.filePath(QStringLiteral("stuck")), 64 << 20);
        if (stuck.ok()) {
            qunsetenv("FM_SYSFS_ROOT");
            qputenv("FM_PHYSICAL_DRIVES", (g_machine->internal->node() + ':' + stuck.node()).toUtf8());
            qputenv("FM_PROBE_TIME_LIMIT_MS", "300");
            relist();
        }
        shown = page<TabPageQuickScan>();
        // The engine lets go of the disk before it goes.
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-tour-drive");
        relist();
    }
    relist();
    return shown;
}
FM_TOUR_WINDOW(page_usb) { return page<TabPageUSBScan>(); }
FM_TOUR_WINDOW(page_recycle_bin) { return page<TabPageRecycleBin>(); }
FM_TOUR_WINDOW(page_format) { return page<TabPageFormat>(); }
FM_TOUR_WINDOW(page_deep_recovery) { return page<TabPageDeepRecoveryLite>(); }
FM_TOUR_WINDOW(page_disk_viewer) { return page<TabPageDiskHexViewer>(); }

// The user chose a stick on the deep page, and the stick was pulled: no
// disk is chosen, and Scan waits for a choice.
FM_TOUR_WINDOW(page_deep_recovery_chosen_disk_gone)
{
    auto *p = static_cast<TabPageDeepRecoveryLite *>(page<TabPageDeepRecoveryLite>());
    if (!g_machine || !g_machine->internal || p->diskGroup()->items().size() < 2)
        return p;
    if (auto *stick = qobject_cast<DiskWithPartition *>(p->diskGroup()->items().first()))
        stick->radioButton()->click();
    const QByteArray drives = qgetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", g_machine->internal->node().toUtf8());
    relist();
    p->refreshContent();
    qputenv("FM_PHYSICAL_DRIVES", drives);
    relist();
    return p;
}

FM_TOUR_WINDOW(sidebar_scene)
{
    auto *bar = new MainSidebar;
    bar->resize(260, 640);
    return bar;
}

FM_TOUR_WINDOW(sidebar_expert)
{
    auto *bar = new MainSidebar;
    bar->resize(260, 640);
    bar->setRecovMode(RecovMode_Expert, 0);
    return bar;
}

FM_TOUR_WINDOW(raw_guide)
{
    auto *guide = new MRawInfo;
    guide->prepareStep(1);
    return guide;
}

// A disk that did not answer when it was listed (a failing disk, a card
// reader in trouble): listed with what is known of it, and saying so.
FM_TOUR_WINDOW(disk_entry_not_responding)
{
    static SdkWrapper::DiskInfo disk;
    disk.displayName = QStringLiteral("Disk 2");
    disk.size = 64ull * 1024 * 1024 * 1024;
    disk.usb = true;
    disk.responsive = false;
    auto *entry = new DiskWithPartition;
    entry->resize(900, 140);
    entry->setStyleSheet(entry->styleSheet() + QStringLiteral("DiskWithPartition { background: #F2FBFF; }"));
    entry->setDisk(&disk);
    return entry;
}
