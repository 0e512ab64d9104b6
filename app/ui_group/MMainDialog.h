// The main window: the sidebar on the left; on the right the title bar, the
// current page's description and the pages, one visible at a time. A page's
// request becomes a scan in the scan window, which then stands in the main
// window's place until the user returns. The window also refreshes the device
// lists when disks come and go, starts the silent update check every five
// hours, writes the file-manager actions once, and takes the scan and shred
// targets of a second start.
#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

#include "MFolderNotice.h"
#include "MMsgServer.h"
#include "MWin.h"
#include "RightTitleBar.h"
#include "SdkWrapper.h"
#include "TabButton.h"
#include "krinto/KrintoTypes.h"

class IMDevice;
class MMessageDlg;
class MRefeshDevicesDlg;
class MScanDialog;
class QLabel;
class MainSidebar;
class QTimer;
class TabPageBase;
namespace fmplat {
class DeviceMonitor;
}

class MMainDialog : public MWin, public MMsgServer::MessageProcessorWnd {
    Q_OBJECT
public:
    static constexpr int kUpdateIntervalMs = 18000000; // five hours
    // Device events come in bursts (a stick with its partitions, a card
    // reader that resets, a failing cable): one refresh per burst, once the
    // devices have been quiet this long, or this long after the burst began
    // while they never are.
    static constexpr int kDeviceSettleMs = 3000;
    static constexpr int kDeviceBurstLimitMs = 10000;
    // A press this soon after the "Loading disk..." box went, on the place
    // it left, was aimed at the box, not at what lay below it (when the box
    // was up at least as long: one that only flashed was aimed at by no one).
    static constexpr int kPressAfterBoxMs = 400;

    explicit MMainDialog(QWidget *parent = nullptr);
    ~MMainDialog() override;

    // The one main window (null before it exists) and the tab switched to last.
    static MMainDialog *instance();
    static TabButton currentMainTab();

    // One scan start, as handed to the scan window.
    struct ScanLaunch {
        enum Kind { Devices, Path, RecycleBin };
        Kind kind = Devices;
        QList<IMDevice *> devices;
        qint32 type = 0;
        TabButton origin = TabBtn_None;
        QString folder;
    };
    // Replaces what a launch does (tests): without one, the scan window is
    // created once, the scan started on it and the window shown in this one's place.
    using ScanLauncher = std::function<void(const ScanLaunch &)>;
    static void setScanLauncher(ScanLauncher launcher);
    // Replaces how the application ends when a "$raw" request finds nothing
    // to scan or the user does not go on from the RAW guide (tests; without
    // one the application quits).
    static void setQuitAction(std::function<void()> quit);

    void showAgain();
    void showMaximizedAgain();
    void showNormalAgain(const QRect &geometry);

    // MMsgServer::MessageProcessorWnd
    bool acceptsTarget() override;
    void handleScanTarget(const QString &text) override;
    void handleShredTarget(const QString &text) override;
    bool canPromptUpdate() override;
    bool isScanning() override { return false; }
    void stopBeforeExit() override {}
    QWidget *window() override { return this; }
    bool isNeedBringToTop() override { return true; }

    // State tests and the tour read.
    TabPageBase *page(TabButton tab) const { return m_pages.value(tab); }
    TabPageBase *currentPage() const { return m_currentPage; }
    MainSidebar *sidebar() const { return m_sidebar; }
    RightTitleBar *titleBar() const { return m_titleBar; }
    MScanDialog *scanDialog() const { return m_scanDialog; }
    MRefeshDevicesDlg *refreshWaitDialog() const { return m_refreshWaitDialog; }
    bool refreshPending() const { return m_refreshPending; }
    bool refreshRunning() const { return m_refreshRunning; }
    // A burst of device events waits for the devices to settle.
    bool deviceBurstWaiting() const;
    // How many times the "Loading disk..." box came up.
    int refreshWaitShownCount() const { return m_refreshWaitShown; }
    // Where the last box's close button was (on the screen).
    QRect lastRefreshWaitButtonRect() const { return m_closedBoxButton; }
    // A click kept while the list is being read (tests).
    bool clickDeferred() const { return m_deferredClick.has_value(); }
    qint64 sinceRefreshWaitClosedMs() const { return m_sinceBoxClosed.isValid() ? m_sinceBoxClosed.elapsed() : -1; }
    QString descriptionText() const;
    bool descriptionVisible() const;
    bool deviceMonitorRunning() const;

    // The folder target's partition: the listed volume on the block device
    // that holds the path, wherever and however it is mounted (a drive
    // form, "D:\\...", names its drive), or null.
    static SdkWrapper::PartitionInfo *partitionOfTarget(const QString &path);
    // True when the path is its partition's mount point (the drive itself).
    static bool isDriveRoot(const QString &path);
    // What the folder notice tells of a folder (or the desktop's trash) that
    // cannot be searched by name; recycleBins are the drives whose Recycle
    // Bins can still be searched.
    static MFolderNotice::Facts unsearchableFolderFacts(const QString &folder, bool trash,
                                                       const QList<IMDevice *> &recycleBins);
    // What the "Loading disk..." box says while a click waits for the list.
    static QString deferredClickText();
    // The box that refuses a click kept for the list whose disk went meanwhile.
    static MMessageDlg *makeGoneClickBox(QWidget *parent);
    // The no-rights notice: why disks cannot be read and the advice that
    // fits how asking for the rights ended.
    static QString rightsNoticeText();
    // The path itself when it is a folder, else its nearest existing parent.
    static QString existingFolderOf(const QString &path);

signals:
    void sigInitDialog();

public slots:
    void onInitDialog();
    void retranslateUi();

    // Also reached directly by tests.
    void onTitleBarBtnClicked(RightTitleBar::TitleBarBtn btn);
    void OnSwitchTabBtnRequest(TabButton btn);
    void SwitchTabPage(TabButton tab);
    void updateContentTitle(TabButton tabID, QString title);
    void onClickParitionForRecycleBin(const SdkWrapper::PartitionInfo *pi);
    void onClickPartitions(QList<const SdkWrapper::PartitionInfo *> pi, MScanType st);
    void onClickPath(QString path, int dst, MScanType st);
    void onClickDisk(const SdkWrapper::DiskInfo *di, MScanType st);
    void onUpdateDeviceEventCome();
    void onDeviceUpdateFinished();
    void onClickRefreshDisk();
    void onDevicesReleased();
    void startRefreshAnime();
    void startRefreshAnimeImpl(int mSec);
    void onRefreshAnimTimeout();
    void slotUpdate();
    void initDialogImpl();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void createPages();
    // Shrinks the page description's type (down to 14 px) until it fits on its line.
    void fitDescription();
    void startShellIntegration();
    void onDeviceChange();
    void onDeviceAnswered();
    void onDeviceBurstSettled();
    // The click that held a refresh back was released: the refresh runs now.
    void refreshAfterPress();
    // A mouse button is down on this window (a click under way).
    bool pressUnderWay() const { return m_pressesHeld > 0; }
    bool checkUsbReminder(const QList<IMDevice *> &devices);
    // A click on a tile while the list is being read: kept, the box says
    // so, and it is acted on when the list comes (its records found again by
    // where they lie: SdkWrapper::placeKey), or refused with a word when what
    // it chose went away.
    struct DeferredClick {
        enum Kind { Disk, Partitions, RecycleBin, Path };
        Kind kind = Disk;
        QStringList keys;
        MScanType type = ScanType_Delete;
        TabButton origin = TabBtn_None;
        QString path;
        int dst = 0;
    };
    // True when the list can be used now; otherwise the click is kept.
    bool listUsable(const DeferredClick &click);
    void actOnDeferredClick();
    void refuseGoneClick();
    void clickDisk(const SdkWrapper::DiskInfo *di, MScanType st, TabButton origin);
    void clickPartitionForRecycleBin(const SdkWrapper::PartitionInfo *pi, TabButton origin);
    void clickPartitions(const QList<const SdkWrapper::PartitionInfo *> &pi, MScanType st, TabButton origin);
    // Asks before a scan of partitions on a disk that did not answer its
    // listing; false when the user declines or a chosen unit went meanwhile.
    bool confirmSilentDisks(const QList<const SdkWrapper::PartitionInfo *> &partitions,
                            const SdkWrapper::ChosenDevices &chosen);
    void clickPath(const QString &path, int dst, MScanType st, TabButton origin);
    // The "Loading disk..." box until the refresh's list comes or the user closes it.
    void showRefreshWait();
    void ensureScanDialog();
    void showScanDialog();
    void launch(const ScanLaunch &request);
    void explainUnsearchableFolder(const QString &folder, bool trash, const QList<IMDevice *> &recycleBins,
                                   TabButton origin);
    void scanTarget(const QString &text);
    void quitApplication();
    TabButton senderTab() const;

    MainSidebar *m_sidebar = nullptr;
    RightTitleBar *m_titleBar = nullptr;
    QWidget *m_contentTop = nullptr;
    QLabel *m_topDesc = nullptr;
    QLabel *m_rightsNotice = nullptr;
    QMap<TabButton, TabPageBase *> m_pages;
    TabPageBase *m_currentPage = nullptr;
    MScanDialog *m_scanDialog = nullptr;
    QPointer<QTimer> m_refreshTimer;
    bool m_refreshPending = false;
    bool m_refreshRunning = false;
    MRefeshDevicesDlg *m_refreshWaitDialog = nullptr;
    QTimer *m_updateTimer = nullptr;
    bool m_targetOfThisStart = false; // handleScanTarget runs for this start's own command line
    bool m_initDone = false;
    fmplat::DeviceMonitor *m_monitor = nullptr;
    QTimer *m_burstTimer = nullptr;
    QElapsedTimer m_burstClock;        // since the first event of the burst; invalid between bursts
    bool m_refreshAfterPress = false;  // a settled burst waits for the click under way
    bool m_refreshAgain = false;       // a device event came while a refresh ran
    int m_pressesHeld = 0;
    bool m_swallowRelease = false;
    QElapsedTimer m_sinceBoxClosed;
    QRect m_closedBoxButton; // where the box's close button was, on the screen
    qint64 m_boxShownMs = 0;
    int m_refreshWaitShown = 0;
    std::optional<DeferredClick> m_deferredClick;
};
