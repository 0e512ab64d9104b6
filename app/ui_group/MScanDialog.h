// The scan window: runs one scan at a time on its scan thread, takes the
// found records from the engine's callback into the folder, deleted-file and
// type trees while the scan runs, shows progress, time and speed in its
// footer, keeps the user's check marks consistent over each tree and counts
// what is chosen, and steers the scan with pause, play, stop, home and deep
// scan. Searches run on a worker over a copy of the candidates.
//
// Threads: the GUI thread owns every widget, node and counter; the scan
// thread runs the engine's scan (ScanLink::run) and only reads the callback's
// flags and the two queue sizes; the engine's tree builder thread appends
// found ids to the intake queue under its mutex; the re-filter worker reads
// only the copy it was handed.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "DiskInfoForReport.h"
#include "FileSystemMgr.h"
#include "FileTypeMgr.h"
#include "MCallBack.h"
#include "MRecoveryFlow.h"
#include "MMsgServer.h"
#include "MThread.h"
#include "MWaitDialogs.h"
#include "MWin.h"
#include "RightTitleBar.h"
#include "UnreadableAreas.h"
#include "krinto/Krinto.h"

class MDelScanFinishDlg;
class MIODeviceServer;
class MCheckBox;
class MMessageDlg;
class QMenu;
class MRoundProgress;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class QHBoxLayout;
class MScanResultPane;
class MFilter;
class MFilterWidget;
class MPreviewTile;
class PreviewDialog;

#include "TabButton.h" // the page of the main window that started a scan (kept for a rescan)

// What a search or filter pass applies to each candidate record. The GUI
// thread builds a copy per pass; the worker never reads the live filter.
struct ScanFilterCriteria {
    QString keyword; // lower case; empty: no keyword
    // Further tests of the filter bar (type, state, date, size); empty: all pass.
    std::function<bool(const MFileInfo &)> pass;
    bool isEmpty() const { return keyword.isEmpty() && !pass; }
};

class MScanDialog : public MWin, public MMsgServer::MessageProcessorWnd, public MScanEventSink {
    Q_OBJECT
public:
    // Where a top-level folder node came from; the folder tree shows each
    // kind with its own caption and picture.
    enum class RootKind { Volume, Image, Deep, Orphan, ScanPath, Desktop, Office, RecycleBin };

    explicit MScanDialog(QWidget *parent = nullptr);
    ~MScanDialog() override;

    // Scan entries (GUI thread). Each returns false, changing nothing, while
    // a scan still runs, while resultsInUse() or while leftScanWaits().
    bool scanDevices(const QList<IMDevice *> &devices, qint32 type, TabButton tab);
    bool scanPath(IMDevice *device, const QString &folder, TabButton tab);
    bool scanRecycleBin(const QList<IMDevice *> &devices, TabButton tab);
    bool isScanRunning() const;

    // The window side of the recover entry: the chosen file nodes, each file
    // once (the shown tab's marks; on the folder tab the all-files tree
    // first, then deleted files not chosen there). "Restore Now" hands their
    // ids to the recovery flow (see handleRecoverOpt for what it takes when
    // nothing is checked).
    QList<FileNodeFT *> chosenFileNodes() const;
    // What "Restore Now" would recover now, before any prompt: the checked
    // files, the previewed file while the preview window is open, else the
    // highlighted list row of the shown content (list mode only).
    QSet<MFileID> recoverCandidates() const;

    // The boxes asked before a running scan is stopped or closed, and the
    // menu of one found item (owned by the window; the caller shows and
    // deletes them).
    static MMessageDlg *makeStopPrompt(QWidget *parent);
    static MMessageDlg *makeClosePrompt(QWidget *parent);
    // Asked before a disk listed as not responding is scanned: true to scan
    // it anyway; the box it asks with (the caller shows and deletes it).
    static bool askScanOfSilentDisk(QWidget *parent);
    static MMessageDlg *makeSilentDiskQuestion(QWidget *parent);
    // At shutdown: cancels every scan window's scan, hides the windows and
    // waits up to `waitMs` for their threads and for the reads windows left
    // behind; false when one still runs (stuck in a read of a disk that does
    // not answer: the process must end without releasing the engine under it).
    static bool endScansForShutdown(int waitMs);
    // How long a scan's read may stay away before the disk counts as having
    // stopped answering: the scan then ends, and Stop, Home and Exit leave it
    // behind. After kLeaveOfferAfterMs (or that limit, if shorter) their wait
    // offers to leave it at once.
    static int stalledReadLimitMs();
    static constexpr int kLeaveOfferAfterMs = 5000;
    // True while a scan left behind still waits on its disk, while the
    // closes of a past scan's devices have not come back, or while a read
    // of a window that went (a sector viewer, the file server) still waits
    // on its disk (EngineWorker::waitForLeftBehind): the engine runs
    // one scan at a time, so no other scan may start until they have ended.
    // Closes under way are waited for up to kCloseSettleMs first (on a disk
    // that answers they take no time).
    static bool leftScanWaits();
    static constexpr int kCloseSettleMs = 500;
    // True while closes of a past scan's devices run (off the GUI thread).
    static bool devicesClosing();
    // The box that says so (the caller shows and deletes it), and its showing
    // over a window (darkened meanwhile).
    static MMessageDlg *makeLeftScanBox(QWidget *parent);
    // The title and picture both "Disk not responding" boxes share.
    static MMessageDlg *newDiskNotRespondingBox(QWidget *parent);
    static void showLeftScanRefusal(MWinFrameBase *over);
    // The device nodes a scan of these listed units makes its calls on.
    static QStringList scanNodesOf(const QList<IMDevice *> &devices);
    // The nodes of the running (or last) scan.
    QStringList scanNodes() const { return m_scanNodes; }
    // The last scan was left behind; the window shows what it had found.
    bool scanLeftBehind() const { return m_scanLeftBehind; }
    QMenu *makeMenu(FileNodeFT *node);

    // How a found file opens: the preview window pages through the files of
    // its folder (in search mode through every hit) while this window is
    // darkened; `hexMode` opens the byte view instead. Tests may install an
    // opener that takes every request in place of both.
    using PreviewOpener = std::function<void(MScanDialog *window, FileNodeFT *node, bool hexMode)>;
    static void setPreviewOpener(PreviewOpener opener);
    void openPreview(FileNodeFT *node, bool hexMode);
    // The files the preview window pages through for `node`, and where it starts.
    QList<FileNodeFT *> previewList(FileNodeFT *node, int *start) const;
    // The preview window while it is open (null otherwise).
    PreviewDialog *previewDialog() const;
    // Previews that failed since the last recovery ran, those of the open
    // preview window included (the next recovery's usage report tells it).
    int failedPreviewCount() const;
    // The hex window while it is open (null otherwise).
    QWidget *hexView() const { return m_hexView; }
    // True while something over this window reads the listed nodes or the
    // engine's file managers: the preview window, the hex window, a recovery
    // run, a prompt of this window or a read of the file server for the
    // preview worker. No scan starts then (a new scan frees
    // both); a rescan waits until it has closed.
    bool resultsInUse() const;
    // The picture of the preview pane (made by MPreviewTile's factory).
    MPreviewTile *previewTile() const { return m_previewTile; }
    // The filter bar: state, type, date, size (in that order).
    MFilter *resultFilter() const { return m_filter; }
    QList<MFilterWidget *> filterBars() const { return m_filterBars; }

    // Node display helpers for the views.
    FileSystemMgr *managerOf(FileNodeFT *node) const;
    RootKind rootKind(FileNodeFT *node) const { return m_rootKinds.value(node, RootKind::Volume); }
    // What the scan reads, as the path bar names it while no folder of the
    // results is shown ("Disk 1", "Disk 4 free space", the folder of a folder scan).
    QString scanTargetCaption() const;
    void showNode(FileNodeFT *node);

    // Scan-thread side of the callback (MScanEventSink).
    void AddFileToTempList(MFileID id) override;
    void OnScanProgress(MCallbackProgress *progress) override;
    void SetScanType(qint32 type) override;
    void OnIoError(IMDevice *device, quint32 error) override;
    void OnUnreadableArea(IMDevice *device, const MUnreadableArea &area) override;

    // MMsgServer::MessageProcessorWnd
    bool acceptsTarget() override { return false; }
    void handleScanTarget(const QString &) override {}
    void handleShredTarget(const QString &) override {}
    bool canPromptUpdate() override { return IsOkToNotifyNewVersion(); }
    bool isScanning() override { return isScanRunning(); }
    void stopBeforeExit() override { Exit(); }
    QWidget *window() override { return this; }
    // No update prompt over the preview window, a recovery dialog or a prompt.
    Q_INVOKABLE bool IsOkToNotifyNewVersion() const;
    Q_INVOKABLE bool IsScanDlg() const { return true; }
    Q_INVOKABLE void Exit();
    bool isNeedBringToTop() override { return true; }

    // State a test or the tour reads.
    FileSystemMgr *allFilesManager() const { return m_allFiles; }
    FileSystemMgr *deletedManager() const { return m_deleted; }
    FileSystemMgr *searchManager() const { return m_search; }
    FileTypeMgr *typeManager() const { return m_types; }
    int foundFileCount() const { return m_foundFileCount; }
    quint64 foundFileBytes() const { return m_foundFileBytes; }
    const QList<MFileID> &foundFiles() const { return m_foundFiles; }
    bool scanFinished() const { return m_scanFinished; }
    bool searchMode() const { return m_searchMode; }
    bool iconMode() const { return m_iconMode; }
    bool typeTabShown() const;
    FileNodeFT *shownNode() const { return m_shownNode; }
    qint32 scanType() const { return m_scanType; }
    QString scanTitle() const { return m_scanTitle; }
    QString animationCaption() const { return m_animationCaption; }
    QString panelCaption() const { return m_panelCaption; }
    qint64 elapsedMs() const;
    QThread *GetmScanThread() const { return m_scanThread; }
    MCallBack *callback() const { return m_callback; }
    QList<IMDevice *> scanDevicesList() const { return m_devices; }
    MScanResultPane *resultPane() const { return m_pane; }
    RightTitleBar *titleBar() const;
    MDelScanFinishDlg *scanEndNotice() const { return m_deleteScanFinishPanel; }
    bool isFlashing() const { return m_flashTimer.isActive(); }
    // The tour: the blink after the not-selected prompt stays at this tick
    // (odd: the amber boxes) instead of running on; -1 lets it run.
    void holdFlashAt(int tick) { m_flashHoldTick = tick; }
    bool stoppedByUser() const { return m_stoppedByUser; }
    // Bytes of the scanned disks the scan could not read (each counted once),
    // and whether a disk of the scan went away during it.
    quint64 unreadableBytes() const { return m_unreadable.total(); }
    bool deviceLost() const { return m_deviceLost; }
    MIODeviceServer *fileServer() const { return m_fileServer; }
    // The rescan decision of a quick scan entering its deep pass (GUI thread).
    Q_INVOKABLE bool rescanTest();

    // Check marks (GUI thread).
    void setNodeCheckState(FileNodeFT *node, Qt::CheckState state) { onTreeItemCheckChanged(node, state); }
    void setKeyword(const QString &keyword);
    void setFilterPass(std::function<bool(const MFileInfo &)> pass);

signals:
    void scanBegin();
    void scanProgress(MCallbackProgress *progress);
    void scanTypeChange(qint32 type);
    void ioError(IMDevice *device, int er);
    void unreadableArea(QString medium, quint64 offset, quint64 length, quint32 error);
    void extensionScan();
    void scanFinish();
    void filterResult();
    // The user chose "Return to home page" and the scan has ended.
    void returnedHome(bool maximised, QRect geometry);
    // The window finished handling a scan end (tests and the tour wait on it).
    void scanEndHandled();
    // The search or filter hits are shown (or the normal view is back).
    void filterApplied();
    // A recovery run ended (tests and the tour read the outcome).
    void recoveryFinished(const RecoverOutcome &outcome);

public slots:
    void retranslateUi();
    void onTreeItemCheckChanged(FileNodeFT *item, Qt::CheckState newState);
    void onSelectAllCheckboxChanged(int newState);
    void onDirTreeItemClicked(FileNodeFT *ft);
    void onTypeTreeItemClicked(FileNodeFT *ft);
    void onFileNodeDoubleClicked(FileNodeFT *ft);
    void onFileInfoListItemSelectionChanged(FileNodeFT *ft);
    void showMenu(FileNodeFT *node);

    void on_HomeButton_clicked();
    void on_PauseButton_clicked();
    void on_PlayButton_clicked();
    void on_StopButton_clicked();
    void on_DeepScan_clicked();
    void on_FileLocation_clicked();
    void on_FileType_clicked();
    void on_IconModeButton_clicked();
    void on_ListModeButton_clicked();
    void on_ShowPreview_clicked();
    void on_PreviewButton_clicked();
    void on_FindButton_clicked();
    void on_FindLineEdit_returnPressed();
    void on_FindLineEdit_textChanged(const QString &text);
    void on_ClearButton_clicked();
    void on_BackFromSearchButton_clicked();
    void on_CancelFilter_clicked();
    void on_RecoverButton_clicked();
    // The recover entry; `parent` is darkened while its dialogs run (this
    // window, or the preview window that asked).
    void handleRecoverOpt(MWinFrameBase *parent);
    void slotTitleButton(RightTitleBar::TitleBarBtn btn);
    // Each tick of the flash after the not-selected prompt.
    void slotCheckBoxFlash();
    // Application-wide mouse releases (MApplication::mouseButtonRelease).
    void onMouseButtonRelease(QObject *obj, QEvent *event);

    void stopThenRescan();
    void stopFetchScanResult();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void slotScanBegin();
    void slotScanProgress(MCallbackProgress *progress);
    void slotScanTypeChange(qint32 type);
    void slotIoError(IMDevice *device, int er);
    void slotUnreadableArea(const QString &medium, quint64 offset, quint64 length, quint32 error);
    void slotExtensionScan();
    void slotScanFinish();
    void slotFilterDataChange();
    void onFilterBarChange();
    void slotFilterResult();
    void onUIPanelUpdateTimer();
    // `waited`: called again while a window over the results kept it waiting.
    void rescanStep(IMDevice *device, TabButton tab, bool waited = false);

private:
    void buildForm();
    void relayoutPath();
    void resetForScan();
    // Logs and answers true while resultsInUse(): the scan entries refuse then.
    bool refuseScanWhileResultsInUse() const;
    // The same while leftScanWaits().
    bool refuseScanWhileLeftScanWaits() const;
    bool ScanImpl(const QList<IMDevice *> &devices, qint32 type, TabButton tab);
    // Scan thread: waits until the GUI has placed every record delivered so far.
    void waitUntilIntakeDrained();
    void filterWorkerRun();
    void scheduleFetch(int ms);
    void OnTimeForFetchScanResultToUI(quint64 generation);
    void slotFindFolder(MFileID id, bool deleted, const MFileInfo &info, quint32 attr);
    void placeFolderNode(MFileID id, bool isOrphanFolder, bool isScanFolderTop);
    void markRoot(FileNodeFT *node, RootKind kind);
    void updateScanPanel();
    QString unitCaption(IMDevice *unit) const;
    void showScanTargetInPathBar();
    void updateSelectionInfo();
    void refreshViews();
    void applyViewMode();
    void setPreviewPaneVisible(bool visible);
    // The preview pane beside the list shows `node` (a row of the list).
    void showInPreviewPane(FileNodeFT *node);
    // The pane shows no file: another folder, hits or view came up.
    void clearPreviewPane();
    void runPreviewWindow(FileNodeFT *node);
    // Splitter back to 350 pixels for the trees (after maximise or restore).
    void resetSplitter();
    void showFilterResults();
    void switchToNormalMode();
    void forgetSearchRow();
    QList<MFileID> searchByKeyword(const QString &keyword) const;
    void startFilterPass();
    void showErrorPrompt(bool scanEnded, int recoveryError);
    // At the scan's end: the footer's mark and lines, and the notice that
    // names what could not be read.
    void showScanEndState();
    void showUnreadableNotice();
    // A rescan that was decided is not run: the end of the scan is told now.
    void finishWithoutRescan();
    // Total size of the scanned devices.
    quint64 scannedBytes() const;
    bool isDesktopFolder(const QString &folder) const;
    void waitForThreads();
    // Cancels the scan and the re-filter and shows the wait until both threads
    // end; false when the scan is to be left behind instead, because a
    // device call of it did not come back (by the user's `leaveText` or the
    // read limit).
    bool cancelAndWait(bool waitForPreview, const QString &text, const QString &image, const QString &leaveText);
    // Whether a device call of this scan (on m_scanNodes) has been away for a time.
    MReturnHomepageDlg::CallWatch scanCallWatch() const;
    // The scan thread is stuck in a call on a disk that stopped answering:
    // the scan is detached for good (LeftScan) and nothing waits for it any
    // more; the window keeps what was found and behaves as after a scan.
    void leaveScanBehind();
    // The call watch (panel timer): a device call of the scan that does not
    // come back within the limit ends the scan as far as the user can see.
    void checkStalledRead();
    // Back to the main window, the scan's results let go.
    void returnHomeNow();
    static QString scanTypeName(qint32 type);

    // Form widgets (object names as in the layout).
    struct Form;
    Form *ui;
    MScanResultPane *m_pane = nullptr;
    MFilter *m_filter = nullptr;
    QList<MFilterWidget *> m_filterBars;
    MPreviewTile *m_previewTile = nullptr;

    // What the scan thread runs on; it outlives the window when the window
    // goes while its scan is left behind (defined in the source).
    class ScanLink;
    class LeftScan;
    class DeviceCloser;
    std::unique_ptr<ScanLink> m_link;
    QPointer<LeftScan> m_leftScan; // this window's last scan, left behind, while it waits
    QStringList m_scanNodes;       // the device nodes of the scan (scanNodesOf)

    QList<IMDevice *> m_devices;
    MThread<ScanLink> *m_scanThread = nullptr; // the link's, once a scan started
    MThread<MScanDialog> *m_filterThread = nullptr;
    MCallBack *m_callback = nullptr; // the link's

    QList<MFileID> m_foundFiles;
    int m_foundFileCount = 0;
    quint64 m_foundFileBytes = 0;

    // Intake queue: written on the engine's tree builder thread under the mutex.
    std::mutex m_pendingMutex;
    QList<MFileID> m_pendingRecords;
    std::atomic<int> m_pendingCount{0};
    // The batch being placed on the GUI thread.
    QList<MFileID> m_fetchedRecords;
    std::atomic<int> m_fetchedCount{0};
    quint64 m_pumpGeneration = 0;

    QElapsedTimer m_elapsedTimer;
    qint64 m_elapsedBankMs = 0;
    bool m_fetchStopped = false;
    bool m_scanFinished = false;
    bool m_scanLeftBehind = false; // the last scan was left on a disk that stopped answering
    float m_progressFraction = 0;
    MCallbackProgress m_lastProgress;
    qint32 m_scanType = 8;
    qint32 m_threadScanType = 8; // the type the scan thread asks for; set before it starts

    FileNodeFT *m_folderTabNode = nullptr;
    FileNodeFT *m_typeTabNode = nullptr;
    FileNodeFT *m_shownNode = nullptr;
    FileNodeFT *m_currentRow = nullptr;
    FileSystemMgr *m_allFiles;
    FileSystemMgr *m_deleted;
    FileSystemMgr *m_search;
    FileTypeMgr *m_types;
    QHash<FileNodeFT *, RootKind> m_rootKinds;

    // Search and filter.
    QString m_keyword;
    std::function<bool(const MFileInfo &)> m_filterPass;
    ScanFilterCriteria m_workerCriteria;    // the worker's copy
    QList<MFileID> m_workerCandidates;      // the worker's copy
    QList<MFileID> m_filterResults;          // written by the worker, read after it ended
    bool m_filterRerun = false;
    // A search or filter result that ended while the preview window was open.
    bool m_filterResultWaiting = false;
    // Bumped by the worker after its last write, read after waiting for it, so
    // the hand-over is ordered where ThreadSanitizer can see it.
    std::atomic<int> m_filterPasses{0};
    bool m_searchMode = false;

    QString m_scanTitle;
    qint32 m_scanTitleType = -1; // the scan type m_scanTitle names (-1: none yet)
    bool m_checkUpdateGuard = false;
    TabButton m_tabButton = TabBtn_None;
    bool m_previewPaneAutoOpen = false;
    QTimer *m_panelTimer;
    MDelScanFinishDlg *m_deleteScanFinishPanel = nullptr;
    QPointer<QWidget> m_modalChild;
    QPointer<QWidget> m_hexView;
    RecoveryDialogs m_recoveryDialogs; // set by the recovery flow while one of its dialogs runs
    bool m_recovering = false;

    QString m_scanFolder;      // the folder as the user named it (native separators)
    QString m_scanFolderPath;  // the same folder as the engine names it ("D:/Photos")
    bool m_scanFolderTopFound = false;
    int m_scanSource = 0;
    QString m_animationCaption;
    QString m_panelCaption;
    bool m_returningHome = false;
    bool m_shadowCopyFound = false;
    bool m_sortingDirectories = false;
    DiskInfoForReport m_reportInfo;
    bool m_ioErrorSeen = false;
    // A disk of the scan went away (event 8 with 2): no automatic whole-disk
    // pass follows, and the scan does not end as completed.
    bool m_deviceLost = false;
    UnreadableAreas m_unreadable;
    bool m_iconMode = false;
    int m_failedPreviewCount = 0;
    // Failures of the open preview window already reported by a recovery
    // run from it (taken off what the window adds when it closes).
    int m_previewFailuresReported = 0;
    bool m_folderTreeTouched = false;
    bool m_typeTreeTouched = false;
    bool m_rescanPending = false;
    bool m_stoppedByUser = false;
    bool m_closing = false;
    bool m_exiting = false; // Exit ran: no rescan may start any more
    bool m_splitterResetPending = false;
    // The empty check boxes blink after the not-selected prompt (150 ms ticks).
    QTimer m_flashTimer;
    int m_flashTicks = 0;
    int m_flashHoldTick = -1;
    QPointer<PreviewDialog> m_previewDialog;
    // The stop prompt while it is up: a scan that ends meanwhile closes it.
    QPointer<MMessageDlg> m_stopPrompt;
    // The wait after Stop, Home or Exit while it is up: it watches the reads itself.
    QPointer<QWidget> m_waitBox;
    // Serves found files' bytes to the preview worker from each scan start
    // until the window goes home or the program exits.
    MIODeviceServer *m_fileServer = nullptr;
};

Q_DECLARE_METATYPE(MCallbackProgress *)
Q_DECLARE_METATYPE(IMDevice *)
