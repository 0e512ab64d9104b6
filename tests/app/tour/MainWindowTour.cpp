// The main window and the windows around it: the start window, the main
// window on each scene page and in expert mode (listing the loop disks of
// the pages' tour setup when it runs as root), the "Loading disk..." wait,
// the main and language menus, the about box and its crash-test box, the
// contact dialog and the USB reminder.
#include <QTimer>

#include "AboutDialog.h"
#include "Feedback.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MScanDialog.h"
#include "MStartDialog.h"
#include "MUSBRemind.h"
#include "MWaitDialogs.h"
#include "MainMenu.h"
#include "MLanguage.h"
#include "MainSidebar.h"
#include "QtHelper.h"
#include "SdkWrapper.h"
#include "TabPageBase.h"
#include "Tour.h"
#include "storage/DeviceMonitor.h"

namespace {
MMainDialog *g_startSlot = nullptr;

MMainDialog *mainWindowOn(RecovMode mode, TabButton tab)
{
    auto *w = new MMainDialog;
    // The sidebar is in scene mode on quick scan from the start; the window
    // shows the page the sidebar selects, or the one asked for.
    if (!w->sidebar()->setRecovMode(mode, tab))
        w->sidebar()->selectTab(tab);
    if (!w->currentPage() || w->currentPage()->tabID() != tab)
        w->SwitchTabPage(tab);
    return w;
}
} // namespace

// Every window in English, as the program shows it to an English user (the
// translation gives the pages their texts and the sidebar its short captions).
FM_TOUR_SETUP(english)
{
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
}

FM_TOUR_WINDOW(start_window)
{
    auto *start = new MStartDialog(&g_startSlot);
    // Caught mid-way: the tick stops after the third step.
    QTimer::singleShot(MStartDialog::kTickMs * 3 + 20, start, [start]() { start->findChild<QTimer *>()->stop(); });
    return start;
}

FM_TOUR_WINDOW(main_window_scene)
{
    return mainWindowOn(RecovMode_Normal, TabBtn_QuickScan);
}

FM_TOUR_WINDOW(main_window_usb) { return mainWindowOn(RecovMode_Normal, TabBtn_UsbScan); }
FM_TOUR_WINDOW(main_window_recycle_bin) { return mainWindowOn(RecovMode_Normal, TabBtn_RecycleBin); }
FM_TOUR_WINDOW(main_window_format) { return mainWindowOn(RecovMode_Normal, TabBtn_FormatPartition); }
FM_TOUR_WINDOW(main_window_deep_recovery) { return mainWindowOn(RecovMode_Normal, TabBtn_DeepRecovery); }

FM_TOUR_WINDOW(main_window_expert)
{
    return mainWindowOn(RecovMode_Expert, TabBtn_DiskViewer);
}

// Custom file types: the first step, the two lists of types.
FM_TOUR_WINDOW(main_window_custom_format)
{
    return mainWindowOn(RecovMode_Expert, TabBtn_CustomFormat);
}

// Disks come and go (a card reader that resets): the page stays usable
// while the burst of device events lasts, and is listed once it settled.
FM_TOUR_WINDOW(main_window_during_device_burst)
{
    MMainDialog *w = mainWindowOn(RecovMode_Normal, TabBtn_QuickScan);
    QTimer::singleShot(0, w, [w] {
        if (auto *monitor = w->findChild<fmplat::DeviceMonitor *>())
            for (int i = 0; i < 3; ++i) {
                emit monitor->deviceArrived(QStringLiteral("/dev/loop-tour"));
                emit monitor->deviceRemoved(QStringLiteral("/dev/loop-tour"));
            }
    });
    return w;
}

FM_TOUR_WINDOW(refresh_wait_dialog)
{
    return new MRefeshDevicesDlg(nullptr);
}

// A click on a tile while the list is read waits for it, and the box says so.
FM_TOUR_WINDOW(refresh_wait_dialog_kept_click)
{
    auto *box = new MRefeshDevicesDlg(nullptr);
    box->setText(MMainDialog::deferredClickText());
    return box;
}

// The disk of a click that waited for the list went meanwhile.
FM_TOUR_WINDOW(gone_click_box)
{
    return MMainDialog::makeGoneClickBox(nullptr);
}

// A click while a scan left behind still waits on its disk is refused.
FM_TOUR_WINDOW(left_scan_refusal_box)
{
    return MScanDialog::makeLeftScanBox(nullptr);
}

FM_TOUR_WINDOW(main_menu)
{
    return new MainMenu(nullptr);
}

FM_TOUR_WINDOW(language_menu)
{
    return new LanguageMenu(nullptr);
}

FM_TOUR_WINDOW(about_box)
{
    return new AboutDialog(nullptr);
}

FM_TOUR_WINDOW(crash_test_box)
{
    return AboutDialog::makeCrashTestBox(nullptr);
}

FM_TOUR_WINDOW(feedback_dialog)
{
    return new Feedback(nullptr);
}

FM_TOUR_WINDOW(usb_reminder)
{
    return new MUSBRemind(nullptr);
}

// German texts are long: the windows in German, back to English when closed.
// The device list names free space and hidden partitions in the language of
// its listing; a user who switches gets them renamed by the pages, here the
// list follows the switch directly.
namespace {
void switchLanguage(int id)
{
    QtHelper::SetLanguageID(id, false);
    SdkWrapper *sdk = SdkWrapper::instance();
    for (SdkWrapper::PartitionList *list : {sdk->partitionList(), sdk->imagePartitionList()})
        if (list)
            for (SdkWrapper::PartitionInfo &p : *list)
                p.refreshNames();
}

QWidget *inGerman(QWidget *(*make)())
{
    switchLanguage(6);
    QWidget *w = make();
    QObject::connect(w, &QObject::destroyed, [] { switchLanguage(1); });
    return w;
}
} // namespace

FM_TOUR_WINDOW(main_window_scene_de)
{
    return inGerman([]() -> QWidget * { return mainWindowOn(RecovMode_Normal, TabBtn_QuickScan); });
}
FM_TOUR_WINDOW(main_window_expert_de)
{
    return inGerman([]() -> QWidget * { return mainWindowOn(RecovMode_Expert, TabBtn_DiskViewer); });
}
FM_TOUR_WINDOW(main_menu_de)
{
    return inGerman([]() -> QWidget * { return new MainMenu(nullptr); });
}
FM_TOUR_WINDOW(main_window_deep_recovery_de)
{
    return inGerman([]() -> QWidget * { return mainWindowOn(RecovMode_Normal, TabBtn_DeepRecovery); });
}
FM_TOUR_WINDOW(main_window_custom_format_de)
{
    return inGerman([]() -> QWidget * { return mainWindowOn(RecovMode_Expert, TabBtn_CustomFormat); });
}

// The two "Disk not responding" boxes in German, whose text is long: the
// question before a scan of a disk that did not answer, and the refusal
// while a left scan waits. Each grows to show every line.
FM_TOUR_WINDOW(silent_disk_question)
{
    return MScanDialog::makeSilentDiskQuestion(nullptr);
}

FM_TOUR_WINDOW(silent_disk_question_de)
{
    return inGerman([]() -> QWidget * { return MScanDialog::makeSilentDiskQuestion(nullptr); });
}

FM_TOUR_WINDOW(left_scan_refusal_box_de)
{
    return inGerman([]() -> QWidget * { return MScanDialog::makeLeftScanBox(nullptr); });
}
