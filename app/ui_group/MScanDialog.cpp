#include "MScanDialog.h"
#include "MIODeviceServer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QCursor>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <condition_variable>
#include <deque>
#include <memory>

#include "CloudConfig.h"
#include "MApplication.h"
#include "MCheckBox.h"
#include "MFileListAdapter.h"
#include "MFrameButton.h"
#include "MLanguage.h"
#include "PreviewDialog.h"
#include "MRawInfo.h"
#include "MElidedLabel.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MPathFrame.h"
#include "MRecoveryFlow.h"
#include "PreviewManager.h"
#include "MRoundProgress.h"
#include "MScanAnimation.h"
#include "MScanNotices.h"
#include "MScanResultPane.h"
#include "MFilter.h"
#include "MFilterPopups.h"
#include "MFilterWidget.h"
#include "EngineWorker.h"
#include "MDeviceView.h"
#include "MPreviewLoader.h"
#include "MPreviewTile.h"
#include "MTallix.h"
#include "MRecoveryFlow.h"
#include "MWaitDialogs.h"
#include "MessageDialog.h"
#include "QtHelper.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"
#include "DevicePlace.h"
#include "FolderTarget.h"
#include "SdkWrapper.h"

namespace {

constexpr int kYieldEvery = 31;

MScanDialog::PreviewOpener &previewOpener()
{
    static MScanDialog::PreviewOpener opener;
    return opener;
}
constexpr quint64 kFourGiB = 4294967296ULL;

bool sameFolder(const QString &a, const QString &b)
{
    auto trimmed = [](QString s) {
        s.replace('\\', '/');
        while (s.size() > 1 && s.endsWith('/'))
            s.chop(1);
        return s;
    };
    return trimmed(a).compare(trimmed(b), Qt::CaseInsensitive) == 0;
}

// The state of a parent from its direct children.
int combinedState(const QList<FileNodeFT *> *children)
{
    if (!children || children->isEmpty())
        return Qt::Unchecked;
    bool checked = false, unchecked = false;
    for (FileNodeFT *c : *children) {
        if (c->checkState == Qt::PartiallyChecked)
            return Qt::PartiallyChecked;
        (c->checkState == Qt::Checked ? checked : unchecked) = true;
        if (checked && unchecked)
            return Qt::PartiallyChecked;
    }
    return checked ? Qt::Checked : Qt::Unchecked;
}

} // namespace

// The form: every widget the code addresses, by its object name.
struct MScanDialog::Form {
    QFrame *TitleFrame, *ToolFrame, *WaitFrame, *FootFrame, *LeftFrame, *RightFrame, *FootContentFrame;
    RightTitleBar *WinTitle;
    QPushButton *HomeButton, *BackFromSearchButton, *IconModeButton, *ListModeButton;
    QFrame *ModeFrame;
    MPathFrame *PathFrame;
    MFrameButton *FindFrame;
    QFrame *ClearFrame, *FindButtonFrame;
    QLineEdit *FindLineEdit;
    QPushButton *ClearButton, *FindButton;
    MScanAnimation *WaitImage;
    QSplitter *LeftRightSplitter;
    QPushButton *FileLocation, *FileType;
    MCheckBox *SelectAll;
    QLabel *Line, *FindResult;
    QFrame *filterContainer;
    QPushButton *CancelFilter;
    QFrame *FilePreviewFrame, *ShowPreviewButtonFrame, *PreviewInfo;
    QPushButton *ShowPreview, *PreviewButton;
    QLabel *LineLabel;
    MElidedLabel *PreviewFileName;
    QLabel *PreviewHint, *PreviewSize, *PreviewSizeText, *PreviewPath, *PreviewPathText, *PreviewChangeTime,
        *PreviewChangeTimeText;
    QVBoxLayout *RightLayout, *LeftLayout;
    QHBoxLayout *ListRow;
    QFrame *FileInfoListFrame;
    QFrame *ProgressFrame, *ScanInfo, *DeepScanFrame, *TimeFrame;
    MRoundProgress *HandleProgress;
    QPushButton *PauseButton, *PlayButton, *StopButton, *DeepScan, *RecoverButton;
    MElidedLabel *ScanTitle;
    QLabel *ScanFinishImage, *ScanText, *label_2, *label, *ElapsedTimeNote, *ElapsedTime, *SpeedNote, *Speed;
    MElidedLabel *ScanIssue; // under the headline at the end: what kept the scan from reading everything
    QLabel *SelectText1, *SelectText2, *SelectText3, *SelectText4;
};

namespace {
// Every scan window, for the shutdown that must not wait on a stuck scan.
QList<MScanDialog *> &scanWindows()
{
    static QList<MScanDialog *> windows;
    return windows;
}
} // namespace

// The scan thread's side of the window: the callback the engine holds, the
// devices and the type of the scan, and the way to the window, through which
// every report and signal of the scan passes. A window that goes while its
// scan is left behind in a read (a disk that stopped answering) cuts that
// way; the thread then finishes on the link alone once the read comes back.
class MScanDialog::ScanLink : public MScanEventSink {
public:
    explicit ScanLink(MScanDialog *window) : m_window(window), m_callback(this), m_thread(this, &ScanLink::run) {}
    // The thread has ended, or never began (the window waits for it, or the
    // link was kept until it ended).
    ~ScanLink() override = default;
    ScanLink(const ScanLink &) = delete;
    ScanLink &operator=(const ScanLink &) = delete;

    MCallBack *callback() { return &m_callback; }
    MThread<ScanLink> *thread() { return &m_thread; }
    // Set on the GUI thread before each start, read by the thread.
    QList<IMDevice *> devices;
    qint32 scanType = 8;

    void AddFileToTempList(MFileID id) override
    {
        toWindow([id](MScanDialog *w) { w->AddFileToTempList(id); });
    }
    void OnScanProgress(MCallbackProgress *progress) override
    {
        if (!toWindow([progress](MScanDialog *w) { w->OnScanProgress(progress); }))
            delete progress;
    }
    void SetScanType(qint32 type) override
    {
        toWindow([type](MScanDialog *w) { w->SetScanType(type); });
    }
    void OnIoError(IMDevice *device, quint32 error) override
    {
        toWindow([device, error](MScanDialog *w) { w->OnIoError(device, error); });
    }
    void OnUnreadableArea(IMDevice *device, const MUnreadableArea &area) override
    {
        toWindow([device, &area](MScanDialog *w) { w->OnUnreadableArea(device, area); });
    }

    // GUI thread: nothing reaches the window any more once this returns. A
    // call into it under way may wait for the GUI thread (a blocking signal),
    // so events are handled until it has returned.
    void cut()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_window = nullptr;
        while (m_calls > 0) {
            m_idle.wait_for(lock, std::chrono::milliseconds(10));
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            lock.lock();
        }
    }

private:
    // The scan (scan thread).
    void run()
    {
        toWindow([](MScanDialog *w) { emit w->scanBegin(); });
        if (IMKrinto *root = MKrintoSDK::root())
            root->Reset();
        MKrintoSDK *sdk = MKrintoSDK::instance();
        for (IMDevice *device : std::as_const(devices)) {
            if (m_callback.IsCancelled())
                break;
            m_callback.SetScanFinished(false);
            if (sdk) {
                sdk->setScanTarget(device, scanType);
                sdk->scan(&m_callback);
            }
            if (m_callback.IsCancelled())
                continue;
            // Every found record reaches the GUI before the end is reported.
            toWindow([](MScanDialog *w) { w->waitUntilIntakeDrained(); });
        }
        toWindow([](MScanDialog *w) { emit w->extensionScan(); });
        if (IMKrinto *root = MKrintoSDK::root())
            root->StopOffice();
        toWindow([](MScanDialog *w) { emit w->scanFinish(); });
    }

    // Runs `call` with the window unless the way was cut; false then.
    template <class Call>
    bool toWindow(Call call)
    {
        MScanDialog *window = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_window)
                return false;
            window = m_window;
            ++m_calls;
        }
        call(window);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_calls;
        }
        m_idle.notify_all();
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_idle;
    MScanDialog *m_window; // null once cut
    int m_calls = 0;       // calls into the window under way
    MCallBack m_callback;
    MThread<ScanLink> m_thread;
};

// The closes of a scan's devices once nothing of the scan reads them any
// more (after "Return to home page", or when a scan left behind ended after
// its window went home). A block device's last close waits in the kernel for
// the reads of it still in flight (another program's read-ahead), as long as
// a read of a disk that stopped answering, so the closes run on a thread of
// their own, where the device-call watch sees them (fmplat::CloseDevice),
// never on the GUI thread. Until they have come back the devices stay held
// (no listing frees them under a close) and no scan starts (leftScanWaits:
// a new scan's engine reset frees the file managers a close goes through).
class MScanDialog::DeviceCloser : public QObject {
public:
    static void start(const QList<IMDevice *> &devices)
    {
        QList<IMDevice *> open;
        for (IMDevice *device : devices)
            if (device && !open.contains(device))
                open.append(device);
        if (!open.isEmpty())
            new DeviceCloser(open);
    }
    // Closers whose closes have not all come back yet.
    static QList<DeviceCloser *> running()
    {
        QList<DeviceCloser *> out;
        for (DeviceCloser *closer : std::as_const(closers()))
            if (!closer->m_thread->isFinished())
                out.append(closer);
        return out;
    }
    QThread *thread() const { return m_thread; }

private:
    explicit DeviceCloser(const QList<IMDevice *> &devices)
        : m_hold(std::make_unique<SdkWrapper::DeviceHold>()), m_thread(QThread::create([devices] {
              for (IMDevice *device : devices)
                  device->Close();
          }))
    {
        closers().append(this);
        m_thread->setObjectName(QStringLiteral("DeviceCloser"));
        // Its end reaches the GUI thread as an event: the hold goes there.
        connect(m_thread, &QThread::finished, this, [this] {
            closers().removeAll(this);
            m_hold.reset();
            deleteLater();
        });
        m_thread->start();
    }
    ~DeviceCloser() override
    {
        closers().removeAll(this);
        m_thread->wait();
        delete m_thread;
    }
    static QList<DeviceCloser *> &closers()
    {
        static QList<DeviceCloser *> list;
        return list;
    }

    std::unique_ptr<SdkWrapper::DeviceHold> m_hold; // until the closes are back
    QThread *m_thread;
};

// The link of a scan left behind (its thread waits on a disk that stopped
// answering), detached from its window for good: it is kept with a hold of
// the devices its call runs on until the thread has ended, and nothing of
// the engine is handed to another scan meanwhile (the engine runs one scan
// at a time: a new one would free what the left one still runs on).
class MScanDialog::LeftScan : public QObject {
public:
    // Counts as waiting from here: no scan starts meanwhile.
    LeftScan(std::unique_ptr<ScanLink> link, const QList<IMDevice *> &devices)
        : m_link(std::move(link)), m_devices(devices)
    {
        leftScans().append(this);
    }
    // Cancelled for good and cut off from its window (handling events until
    // a call into the window under way has returned); it goes once its
    // thread has ended.
    void detach()
    {
        m_link->callback()->Leave();
        m_link->cut();
        connect(m_link->thread(), &QThread::finished, this, &QObject::deleteLater);
        // Its end may have come before the connection (deleting waits for it).
        if (!m_link->thread()->isRunning())
            deleteLater();
    }
    ~LeftScan() override
    {
        leftScans().removeAll(this);
        // Its window went home meanwhile: the disk is no longer read. The
        // closer takes its hold before this one's goes.
        if (m_closeDevices)
            DeviceCloser::start(m_devices);
    }
    void closeDevicesAtEnd() { m_closeDevices = true; }
    QThread *thread() { return m_link->thread(); }
    static QList<LeftScan *> &leftScans()
    {
        static QList<LeftScan *> scans;
        return scans;
    }

private:
    SdkWrapper::DeviceHold m_hold; // let go last
    std::unique_ptr<ScanLink> m_link;
    QList<IMDevice *> m_devices;
    bool m_closeDevices = false;
};

MScanDialog::MScanDialog(QWidget *parent)
    : MWin(parent), ui(new Form), m_allFiles(new FileSystemMgr(this)), m_deleted(new FileSystemMgr(this)),
      m_search(new FileSystemMgr(this)), m_types(new FileTypeMgr(this)), m_panelTimer(new QTimer(this))
{
    qRegisterMetaType<MCallbackProgress *>("MCallbackProgress*");
    qRegisterMetaType<IMDevice *>("IMDevice*");
    setObjectName("MScanDialog");
    scanWindows().append(this);
    buildForm();
    connect(m_panelTimer, &QTimer::timeout, this, &MScanDialog::onUIPanelUpdateTimer);
    m_fileServer = new MIODeviceServer(this);

    m_deleteScanFinishPanel = new MDelScanFinishDlg(this);
    ui->RightLayout->addWidget(m_deleteScanFinishPanel);
    m_deleteScanFinishPanel->hide();

    useDefaultBackground();
    setTitleWidget(ui->TitleFrame);
    ui->HandleProgress->setColors(QColor(32, 210, 154), QColor(208, 217, 220), QColor(255, 255, 255));
    ui->WaitFrame->hide();
    resize(1274, 854);
    ui->LeftRightSplitter->setSizes({int(width() * 0.3), int(width() * 0.7)});
    setPreviewPaneVisible(false);
    clearPreviewPane(); // opened before any click, it says what it is for
    ui->PlayButton->hide();

    m_link = std::make_unique<ScanLink>(this);
    m_callback = m_link->callback();
    ui->WaitImage->setCallBack(m_callback);
    connect(ui->PathFrame, &MPathFrame::pathChange, this, [this](FileNodeFT *node) {
        // A crumb of the path bar: that folder in the tree and the list.
        if (!managerOf(node))
            return;
        m_pane->setDirTreeCurrent(node);
        showNode(node);
    });

    connect(this, &MScanDialog::scanBegin, this, &MScanDialog::slotScanBegin);
    connect(this, &MScanDialog::scanProgress, this, &MScanDialog::slotScanProgress);
    connect(this, &MScanDialog::ioError, this, &MScanDialog::slotIoError);
    connect(this, &MScanDialog::unreadableArea, this, &MScanDialog::slotUnreadableArea, Qt::QueuedConnection);
    connect(this, &MScanDialog::extensionScan, this, &MScanDialog::slotExtensionScan);
    connect(this, &MScanDialog::scanFinish, this, &MScanDialog::slotScanFinish);
    // The scan thread waits until the title follows the engine's scan type.
    connect(this, &MScanDialog::scanTypeChange, this, &MScanDialog::slotScanTypeChange,
            Qt::BlockingQueuedConnection);
    connect(this, &MScanDialog::filterResult, this, &MScanDialog::slotFilterResult, Qt::QueuedConnection);
    connect(ui->SelectAll, &QCheckBox::stateChanged, this, &MScanDialog::onSelectAllCheckboxChanged);
    // The title bar leaves every button to the window: closing asks first.
    ui->WinTitle->setHandlesOwnButtons(false);
    connect(ui->WinTitle, &RightTitleBar::onTitleBarBtnClicked, this, &MScanDialog::slotTitleButton);
    m_flashTimer.setInterval(150);
    connect(&m_flashTimer, &QTimer::timeout, this, &MScanDialog::slotCheckBoxFlash);
    // A mouse release anywhere starts the scan-end notice's countdown.
    if (auto *application = qobject_cast<MApplication *>(QCoreApplication::instance()))
        connect(application, &MApplication::mouseButtonRelease, this, &MScanDialog::onMouseButtonRelease);

    m_pane = new MScanResultPane(this);
    m_pane->attach(ui->LeftLayout, ui->ListRow, ui->RightLayout);
    on_FileLocation_clicked();
    MMsgServer::instance().AddProcessor(this);
    m_iconMode = MFun::GetConfigValue("file_show_mode") == "2";
    applyViewMode();
    // The window lives as long as the program: a language chosen later
    // reaches it here, shown or hidden.
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &MScanDialog::retranslateUi);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

MScanDialog::~MScanDialog()
{
    // Threads end before the window goes: the scan thread may be waiting for
    // the GUI thread (blocking delivery), so events are processed meanwhile.
    scanWindows().removeAll(this);
    MMsgServer::instance().RemoveProcessor(this);
    m_fileServer->stop();
    m_callback->Cancel();
    stopFetchScanResult();
    waitForThreads();
    if (m_leftScan)
        m_leftScan->closeDevicesAtEnd();
    SdkWrapper::instance()->releaseDevices(this);
    m_link.reset();
    m_scanThread = nullptr;
    m_callback = nullptr;
    delete m_filterThread;
    m_filterThread = nullptr;
    delete ui;
}

void MScanDialog::waitForThreads()
{
    for (;;) {
        // A scan left behind is no longer this window's: it is not waited for.
        const bool scanning = m_scanThread && !m_scanThread->wait(10);
        const bool filtering = m_filterThread && !m_filterThread->wait(10);
        if (!scanning && !filtering)
            break;
        m_callback->Cancel();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void MScanDialog::buildForm()
{
    auto frame = [](const char *name, QWidget *parent) {
        auto *f = new QFrame(parent);
        f->setObjectName(name);
        return f;
    };
    auto button = [](const char *name, QWidget *parent) {
        auto *b = new QPushButton(parent);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    auto label = [](const char *name, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    auto hbox = [](QWidget *w, int spacing, QMargins m) {
        auto *l = new QHBoxLayout(w);
        l->setSpacing(spacing);
        l->setContentsMargins(m);
        return l;
    };
    auto vbox = [](QWidget *w, int spacing, QMargins m) {
        auto *l = new QVBoxLayout(w);
        l->setSpacing(spacing);
        l->setContentsMargins(m);
        return l;
    };

    auto *top = vbox(this, 0, {});
    // Title
    ui->TitleFrame = frame("TitleFrame", this);
    ui->TitleFrame->setFixedHeight(52);
    auto *titleRow = hbox(ui->TitleFrame, 0, {20, 0, 10, 0});
    ui->WinTitle = new RightTitleBar(ui->TitleFrame);
    ui->WinTitle->setObjectName("WinTitle");
    titleRow->addWidget(ui->WinTitle, 1);
    top->addWidget(ui->TitleFrame);

    // Tools
    ui->ToolFrame = frame("ToolFrame", this);
    ui->ToolFrame->setFixedHeight(62);
    auto *tools = hbox(ui->ToolFrame, 10, {});
    ui->HomeButton = button("HomeButton", ui->ToolFrame);
    ui->HomeButton->setFixedSize(68, 32);
    ui->BackFromSearchButton = button("BackFromSearchButton", ui->ToolFrame);
    ui->BackFromSearchButton->setFixedHeight(32);
    ui->BackFromSearchButton->setMinimumWidth(68);
    ui->BackFromSearchButton->hide();
    ui->PathFrame = new MPathFrame(ui->ToolFrame);
    ui->PathFrame->setObjectName("PathFrame");
    ui->PathFrame->setMinimumWidth(30);
    ui->PathFrame->setFixedHeight(32);
    ui->PathFrame->setFolderIcon(":/images/folder_20.png");
    ui->PathFrame->setRootIcon(":/images/list_disk_20.png");
    ui->PathFrame->setSeparatorIcon(":/images/right_arrow_normal.png");
    ui->PathFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    ui->ModeFrame = frame("ModeFrame", ui->ToolFrame);
    ui->ModeFrame->setFixedHeight(32);
    ui->ModeFrame->setMinimumWidth(124);
    ui->ModeFrame->setMaximumWidth(1600);
    auto *modeRow = hbox(ui->ModeFrame, 0, {});
    ui->IconModeButton = button("IconModeButton", ui->ModeFrame);
    ui->ListModeButton = button("ListModeButton", ui->ModeFrame);
    for (QPushButton *b : {ui->IconModeButton, ui->ListModeButton}) {
        // As wide as the picture, the caption of the language and the margins.
        const QString mode = b == ui->IconModeButton ? QStringLiteral("icon_mode") : QStringLiteral("list_mode");
        QIcon icon;
        icon.addFile(QStringLiteral(":/images/%1_normal.png").arg(mode), QSize(16, 16), QIcon::Normal);
        icon.addFile(QStringLiteral(":/images/%1_hover.png").arg(mode), QSize(16, 16), QIcon::Active);
        icon.addFile(QStringLiteral(":/images/%1_select.png").arg(mode), QSize(16, 16), QIcon::Disabled);
        b->setIcon(icon);
        b->setIconSize(QSize(16, 16));
        b->setFixedHeight(32);
        b->setMinimumWidth(62);
        b->setMaximumWidth(800);
        modeRow->addWidget(b);
    }
    // The find box: its frame, the magnifier's frame and both pictures
    // follow the pointer as one button does.
    ui->FindFrame = new MFrameButton(ui->ToolFrame);
    ui->FindFrame->setObjectName("FindFrame");
    ui->FindFrame->setFixedSize(200, 32);
    auto *findRow = hbox(ui->FindFrame, 6, {10, 0, 0, 0});
    ui->FindLineEdit = new QLineEdit(ui->FindFrame);
    ui->FindLineEdit->setObjectName("FindLineEdit");
    ui->ClearFrame = frame("ClearFrame", ui->FindFrame);
    ui->ClearFrame->setFixedSize(24, 24);
    ui->ClearButton = button("ClearButton", ui->ClearFrame);
    ui->ClearButton->setFixedSize(16, 16);
    hbox(ui->ClearFrame, 0, {4, 4, 4, 4})->addWidget(ui->ClearButton);
    ui->FindButtonFrame = frame("FindButtonFrame", ui->FindFrame);
    ui->FindButtonFrame->setFrameShape(QFrame::NoFrame);
    ui->FindButton = button("FindButton", ui->FindButtonFrame);
    ui->FindButton->setFixedSize(25, 25);
    ui->FindButton->setFocusPolicy(Qt::NoFocus);
    ui->FindButton->setAutoDefault(false);
    vbox(ui->FindButtonFrame, 0, {})->addWidget(ui->FindButton);
    findRow->addWidget(ui->FindLineEdit);
    findRow->addWidget(ui->ClearFrame);
    findRow->addWidget(ui->FindButtonFrame);
    ui->ClearFrame->hide();
    const QString findNormal = QStringLiteral(
        "MFrameButton#FindFrame{background:#F2FBFF;border:1px solid #FFFFFF;border-radius:4px;}"
        "QPushButton#FindButton{border:none;background:transparent;image:url(:/images/find_normal.png);}"
        "QPushButton#ClearButton{border:none;background:transparent;image:url(:/images/clear_normal.png);}");
    const QString findActive = QStringLiteral(
        "MFrameButton#FindFrame{background:#F2FBFF;border:1px solid #20B7F8;border-radius:4px;}"
        "QFrame#FindButtonFrame{background:#20B7F8;border-top-right-radius:3px;border-bottom-right-radius:3px;}"
        "QPushButton#FindButton{border:none;background:transparent;image:url(:/images/find_normal2.png);}"
        "QPushButton#FindButton:hover{image:url(:/images/find_hover2.png);}"
        "QPushButton#FindButton:pressed{image:url(:/images/find_pressed.png);}"
        "QPushButton#ClearButton{border:none;background:transparent;image:url(:/images/clear_normal.png);}"
        "QPushButton#ClearButton:hover{image:url(:/images/clear_hover.png);}"
        "QPushButton#ClearButton:pressed{image:url(:/images/clear_pressed.png);}");
    ui->FindFrame->setStateStyleSheets(findNormal, findActive, findActive, QString(), QString());
    for (QWidget *w : {static_cast<QWidget *>(ui->HomeButton), static_cast<QWidget *>(ui->BackFromSearchButton),
                       static_cast<QWidget *>(ui->PathFrame), static_cast<QWidget *>(ui->ModeFrame),
                       static_cast<QWidget *>(ui->FindFrame)})
        tools->addWidget(w);
    top->addWidget(ui->ToolFrame);

    // The scan animation while nothing is found yet.
    ui->WaitFrame = frame("WaitFrame", this);
    ui->WaitFrame->setMinimumHeight(30);
    ui->WaitFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui->WaitImage = new MScanAnimation(ui->WaitFrame);
    ui->WaitImage->setObjectName("WaitImage");
    vbox(ui->WaitFrame, 0, {})->addWidget(ui->WaitImage);
    top->addWidget(ui->WaitFrame);

    // Results
    ui->LeftRightSplitter = new QSplitter(Qt::Horizontal, this);
    ui->LeftRightSplitter->setObjectName("LeftRightSplitter");
    ui->LeftRightSplitter->setOpaqueResize(true);
    ui->LeftRightSplitter->setHandleWidth(1);
    ui->LeftFrame = frame("LeftFrame", ui->LeftRightSplitter);
    auto *left = vbox(ui->LeftFrame, 0, {0, 0, 0, 0});
    auto *tabs = frame("horizontalFrame", ui->LeftFrame);
    tabs->setFixedHeight(52);
    auto *tabRow = hbox(tabs, 0, {0, 0, 20, 0});
    ui->FileLocation = button("FileLocation", tabs);
    ui->FileType = button("FileType", tabs);
    for (QPushButton *b : {ui->FileLocation, ui->FileType}) {
        b->setFixedHeight(40);
        tabRow->addWidget(b);
    }
    left->addWidget(tabs);
    ui->LeftLayout = left;
    ui->RightFrame = frame("RightFrame", ui->LeftRightSplitter);
    auto *rightOuter = vbox(ui->RightFrame, 0, {});
    ui->RightLayout = new QVBoxLayout;
    ui->RightLayout->setObjectName("RightLayout");
    ui->RightLayout->setSpacing(0);
    ui->RightLayout->setContentsMargins(20, 0, 0, 0);
    rightOuter->addLayout(ui->RightLayout);
    auto *selectRow = frame("horizontalFrame1", ui->RightFrame);
    selectRow->setFixedHeight(52);
    auto *selectLayout = hbox(selectRow, 0, {});
    ui->SelectAll = new MCheckBox(selectRow);
    ui->SelectAll->setObjectName("SelectAll");
    ui->Line = label("Line", selectRow);
    ui->Line->setFixedSize(2, 16);
    ui->Line->hide();
    ui->FindResult = label("FindResult", selectRow);
    ui->FindResult->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->filterContainer = frame("filterContainer", selectRow);
    ui->filterContainer->setFixedHeight(54);
    auto *filterRow = hbox(ui->filterContainer, 8, {});
    // The filter bar: each button opens its editor; all four apply at once.
    m_filter = new MFilter(this);
    for (const char *name : {"FilterState", "FilterType", "FilterDate", "FilterSize"}) {
        auto *bar = new MFilterWidget(ui->filterContainer);
        bar->setObjectName(name);
        bar->setFixedHeight(51);
        m_filterBars << bar;
        filterRow->addWidget(bar);
    }
    m_filterBars[0]->setPopup(new MFilterState(m_filterBars[0], m_filter, nullptr));
    m_filterBars[1]->setPopup(new MFilterType(m_types, m_filterBars[1], m_filter, nullptr));
    m_filterBars[2]->setPopup(new MFilterDate(m_filterBars[2], m_filter, nullptr));
    m_filterBars[3]->setPopup(new MFilterSize(m_filterBars[3], m_filter, nullptr));
    connect(m_filter, &MFilter::dataChange, this, &MScanDialog::onFilterBarChange);
    ui->CancelFilter = button("CancelFilter", ui->filterContainer);
    ui->CancelFilter->setFixedHeight(32);
    ui->CancelFilter->hide();
    filterRow->addWidget(ui->CancelFilter);
    selectLayout->addWidget(ui->SelectAll);
    selectLayout->addSpacing(10);
    selectLayout->addWidget(ui->Line);
    selectLayout->addSpacing(10);
    selectLayout->addWidget(ui->FindResult);
    selectLayout->addWidget(ui->filterContainer);
    ui->RightLayout->addWidget(selectRow);

    // The list with the preview pane beside it (the preview tile takes its place later).
    ui->FileInfoListFrame = frame("FileInfoListFrame", ui->RightFrame);
    ui->ListRow = hbox(ui->FileInfoListFrame, 0, {});
    ui->RightLayout->addWidget(ui->FileInfoListFrame, 1);
    ui->FilePreviewFrame = frame("FilePreviewFrame", ui->FileInfoListFrame);
    ui->ListRow->addWidget(ui->FilePreviewFrame);
    auto *previewRow = hbox(ui->FilePreviewFrame, 0, {0, 20, 0, 10});
    // The handle that folds the pane, in a strip of its own.
    ui->ShowPreviewButtonFrame = frame("ShowPreviewButtonFrame", ui->FilePreviewFrame);
    ui->ShowPreviewButtonFrame->setFixedWidth(20);
    auto *handleColumn = vbox(ui->ShowPreviewButtonFrame, 0, {});
    ui->ShowPreview = button("ShowPreview", ui->ShowPreviewButtonFrame);
    ui->ShowPreview->setFixedSize(20, 40);
    ui->ShowPreview->setSizeIncrement(20, 40);
    handleColumn->addWidget(ui->ShowPreview);
    handleColumn->addStretch(1);
    previewRow->addWidget(ui->ShowPreviewButtonFrame);
    ui->PreviewInfo = frame("PreviewInfo", ui->FilePreviewFrame);
    auto *info = vbox(ui->PreviewInfo, 6, {0, 0, 20, 0});
    // A long name is cut in its middle: its extension and its start tell it
    // apart, as the name line of the tile above does.
    ui->PreviewFileName = new MElidedLabel(ui->PreviewInfo, Qt::ElideMiddle);
    ui->PreviewFileName->setObjectName("PreviewFileName");
    // What an empty pane is for, until a file is clicked.
    ui->PreviewHint = label("PreviewHint", ui->PreviewInfo);
    ui->PreviewHint->setWordWrap(true);
    ui->PreviewHint->setAlignment(Qt::AlignHCenter);
    ui->PreviewButton = button("PreviewButton", ui->PreviewInfo);
    ui->PreviewButton->setFixedHeight(32);
    ui->PreviewButton->setMinimumWidth(100);
    // A thin rule between the name and the details.
    auto *rule = frame("verticalFrame", ui->PreviewInfo);
    ui->LineLabel = label("LineLabel", rule);
    ui->LineLabel->setFixedHeight(1);
    vbox(rule, 0, {9, 10, 0, 10})->addWidget(ui->LineLabel);
    // The picture of the highlighted file; the picture previews plug in
    // through MPreviewTile's factory.
    m_previewTile = MPreviewTile::create(ui->PreviewInfo);
    m_previewTile->setObjectName("PreviewTile");
    m_previewTile->setFixedSize(200, 200);
    m_previewTile->setStateMarkEnabled(false);
    m_previewTile->setHoverButtonsEnabled(false);
    info->addWidget(m_previewTile, 0, Qt::AlignHCenter);
    info->addWidget(ui->PreviewHint);
    info->addWidget(ui->PreviewFileName);
    info->addWidget(ui->PreviewButton, 0, Qt::AlignHCenter);
    info->addWidget(rule);
    auto row = [&](const char *caption, const char *value, QLabel **c, QLabel **v) {
        auto *r = new QHBoxLayout;
        r->setSpacing(10);
        *c = label(caption, ui->PreviewInfo);
        *v = label(value, ui->PreviewInfo);
        (*v)->setWordWrap(true);
        r->addWidget(*c);
        r->addWidget(*v, 1);
        info->addLayout(r);
    };
    row("PreviewSize", "PreviewSizeText", &ui->PreviewSize, &ui->PreviewSizeText);
    row("PreviewPath", "PreviewPathText", &ui->PreviewPath, &ui->PreviewPathText);
    row("PreviewChangeTime", "PreviewChangeTimeText", &ui->PreviewChangeTime, &ui->PreviewChangeTimeText);
    info->addStretch(1);
    previewRow->addWidget(ui->PreviewInfo);

    ui->LeftRightSplitter->setChildrenCollapsible(false);
    top->addWidget(ui->LeftRightSplitter, 1);

    // Footer
    ui->FootFrame = frame("FootFrame", this);
    ui->FootFrame->setFixedHeight(100);
    ui->FootContentFrame = frame("FootContentFrame", ui->FootFrame);
    vbox(ui->FootFrame, 0, {})->addWidget(ui->FootContentFrame);
    auto *foot = hbox(ui->FootContentFrame, 20, {20, 0, 20, 0});
    ui->ProgressFrame = frame("ProgressFrame", ui->FootContentFrame);
    auto *progressRow = hbox(ui->ProgressFrame, 10, {0, 0, 1, 0});
    ui->HandleProgress = new MRoundProgress(ui->ProgressFrame);
    ui->HandleProgress->setObjectName("HandleProgress");
    ui->HandleProgress->setFixedSize(64, 64);
    progressRow->addWidget(ui->HandleProgress);
    progressRow->addSpacing(10);
    ui->PauseButton = button("PauseButton", ui->ProgressFrame);
    ui->PlayButton = button("PlayButton", ui->ProgressFrame);
    ui->StopButton = button("StopButton", ui->ProgressFrame);
    for (QPushButton *b : {ui->PauseButton, ui->PlayButton, ui->StopButton}) {
        b->setFixedSize(24, 24);
        progressRow->addWidget(b);
    }
    foot->addWidget(ui->ProgressFrame);
    ui->ScanFinishImage = label("ScanFinishImage", ui->FootContentFrame);
    ui->ScanFinishImage->setFixedSize(64, 64);
    ui->ScanFinishImage->setPixmap(QPixmap(":/images/scan_result.png"));
    ui->ScanFinishImage->setScaledContents(true);
    ui->ScanFinishImage->hide();
    foot->addWidget(ui->ScanFinishImage);
    ui->ScanInfo = frame("ScanInfo", ui->FootContentFrame);
    auto *scanInfo = vbox(ui->ScanInfo, 4, {0, 1, 1, 1});
    // The scan's name gives way to the count in a narrow window (a long
    // name, a long language): it is cut and said whole in its tooltip, while
    // the count and its size in brackets always show whole.
    auto *headline = new QHBoxLayout;
    headline->setSpacing(0);
    ui->ScanTitle = new MElidedLabel(ui->ScanInfo);
    ui->ScanTitle->setObjectName("ScanTitle");
    ui->ScanTitle->setMinimumShownWidth(220);
    // A cut name ends right where the count's text begins.
    ui->ScanTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->ScanText = label("ScanText", ui->ScanInfo);
    headline->addWidget(ui->ScanTitle);
    headline->addWidget(ui->ScanText);
    headline->addStretch(1);
    scanInfo->addLayout(headline);
    // Whole at the window's sizes; cut (and whole in its tooltip) rather than
    // widening a narrow window.
    ui->ScanIssue = new MElidedLabel(ui->ScanInfo);
    ui->ScanIssue->setObjectName("ScanIssue");
    ui->ScanIssue->setMinimumShownWidth(220);
    ui->ScanIssue->setTextFormat(Qt::PlainText);
    ui->ScanIssue->setStyleSheet(QStringLiteral("QLabel#ScanIssue { color: #F64848; }"));
    ui->ScanIssue->hide();
    scanInfo->addWidget(ui->ScanIssue);
    ui->DeepScanFrame = frame("DeepScanFrame", ui->ScanInfo);
    auto *deepRow = hbox(ui->DeepScanFrame, 6, {0, 0, 20, 0});
    ui->label_2 = label("label_2", ui->DeepScanFrame);
    ui->label_2->setFixedSize(16, 16);
    ui->label_2->setScaledContents(true);
    ui->label_2->setPixmap(QPixmap(":/images/message_dialog/warn_icon.png"));
    ui->label = label("label", ui->DeepScanFrame);
    ui->DeepScan = button("DeepScan", ui->DeepScanFrame);
    ui->DeepScan->setMinimumSize(92, 26);
    ui->DeepScan->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    deepRow->addWidget(ui->label_2);
    deepRow->addWidget(ui->label);
    deepRow->addWidget(ui->DeepScan);
    deepRow->addStretch(1);
    ui->DeepScanFrame->hide();
    scanInfo->addWidget(ui->DeepScanFrame);
    ui->TimeFrame = frame("TimeFrame", ui->ScanInfo);
    auto *timeRow = hbox(ui->TimeFrame, 6, {0, 0, 10, 0});
    ui->ElapsedTimeNote = label("ElapsedTimeNote", ui->TimeFrame);
    ui->ElapsedTime = label("ElapsedTime", ui->TimeFrame);
    ui->SpeedNote = label("SpeedNote", ui->TimeFrame);
    ui->Speed = label("Speed", ui->TimeFrame);
    ui->Speed->setMinimumWidth(50);
    for (QLabel *l : {ui->ElapsedTimeNote, ui->ElapsedTime, ui->SpeedNote, ui->Speed})
        timeRow->addWidget(l);
    timeRow->addStretch(1);
    scanInfo->addWidget(ui->TimeFrame);
    // The footer's spare room is the scan text's to use.
    foot->addWidget(ui->ScanInfo, 1);
    auto *selectCount = new QHBoxLayout;
    selectCount->setSpacing(2);
    ui->SelectText1 = label("SelectText1", ui->FootContentFrame);
    ui->SelectText2 = label("SelectText2", ui->FootContentFrame);
    ui->SelectText3 = label("SelectText3", ui->FootContentFrame);
    ui->SelectText4 = label("SelectText4", ui->FootContentFrame);
    for (QLabel *l : {ui->SelectText1, ui->SelectText2, ui->SelectText3, ui->SelectText4})
        selectCount->addWidget(l);
    ui->SelectText2->setText("0");
    ui->SelectText4->setText("0 B");
    foot->addLayout(selectCount);
    ui->RecoverButton = button("RecoverButton", ui->FootContentFrame);
    ui->RecoverButton->setMinimumWidth(100);
    ui->RecoverButton->setFixedHeight(42);
    foot->addWidget(ui->RecoverButton);
    top->addWidget(ui->FootFrame);

    ui->FindButton->setDefault(true);
    setStyleSheet(QtHelper::LoadStyleSheets({":/qss/scandialog.qss"}));
}

void MScanDialog::retranslateUi()
{
    setWindowTitle(tr("Fennmark Data Recovery"));
    ui->HomeButton->setText(tr("back"));
    ui->BackFromSearchButton->setText(tr("back from search"));
    ui->IconModeButton->setText(tr("preview"));
    ui->ListModeButton->setText(tr("list"));
    ui->FindLineEdit->setPlaceholderText(tr("Find"));
    ui->FileLocation->setText(tr("File Location"));
    ui->FileType->setText(tr("File Type"));
    ui->SelectAll->setText(tr("Select all"));
    ui->PreviewButton->setText(tr("Preview"));
    ui->PreviewHint->setText(tr("Click a file to see its preview here."));
    ui->PreviewSize->setText(tr("Size:"));
    ui->PreviewPath->setText(tr("Path:"));
    ui->PreviewChangeTime->setText(tr("Change the Time:"));
    ui->label->setText(tr("Deep scan can find more files"));
    ui->DeepScan->setText(tr("Start Deep Scan"));
    ui->ElapsedTimeNote->setText(tr("Elapsed time:"));
    ui->SpeedNote->setText(tr("Speed:"));
    ui->SelectText3->setText(tr("files, total"));
    ui->RecoverButton->setText(tr("Restore Now"));
    // Both grow with their text: "Jetzt wiederherstellen" is twice "Restore Now".
    QtHelper::WidenToText(ui->RecoverButton, 100, false);
    QtHelper::WidenToText(ui->HomeButton, 68, true);
    QtHelper::WidenToText(ui->DeepScan, 92, false);
    ui->CancelFilter->setText(tr("Clear filters"));
    const QStringList barTitles{tr("File State"), tr("File Type"), tr("Modified Date"), tr("File Size")};
    for (int i = 0; i < m_filterBars.size(); ++i)
        m_filterBars[i]->setText(barTitles[i]);
    ui->WinTitle->retranslateUi();
    if (m_pane)
        m_pane->retranslate();
    // Texts the window writes while it runs follow the language too.
    if (m_currentRow && managerOf(m_currentRow))
        ui->PreviewButton->setText(m_currentRow->isFolder ? tr("Open") : tr("Preview"));
    if (m_scanTitleType >= 0)
        m_scanTitle = scanTypeName(m_scanTitleType);
    switch (m_scanSource) {
    case 1:
        m_animationCaption = tr("Scanning: Desktop");
        m_panelCaption = tr("Scanning Desktop");
        break;
    case 2:
        m_animationCaption = tr("Scanning: ") + m_scanFolder;
        m_panelCaption = tr("Scanning custom folders");
        break;
    case 3:
        m_animationCaption = tr("Scanning: Recycle Bin");
        m_panelCaption = tr("Scanning Recycle Bin");
        break;
    default:
        break;
    }
    if (m_searchMode)
        ui->FindResult->setText(tr("Find results: ") + QString::number(m_filterResults.size()) + tr(" Files"));
    showScanTargetInPathBar();
    updateScanPanel();
    updateSelectionInfo();
}

void MScanDialog::showEvent(QShowEvent *event)
{
    MWin::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        const int w = ui->LeftRightSplitter->width();
        ui->LeftRightSplitter->setSizes({w / 4, w * 3 / 4});
        relayoutPath();
    });
}

void MScanDialog::resizeEvent(QResizeEvent *event)
{
    MWin::resizeEvent(event);
    // The children are laid out for the new size by now.
    if (m_splitterResetPending)
        resetSplitter();
    QTimer::singleShot(0, this, &MScanDialog::relayoutPath);
}

void MScanDialog::changeEvent(QEvent *event)
{
    MWin::changeEvent(event);
    // Maximised or restored by the title bar's button or a double click on
    // the title: the trees get their 350 pixels back once the size follows.
    if (event->type() == QEvent::WindowStateChange) {
        const auto before = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized;
        if (before != (windowState() & Qt::WindowMaximized)) {
            m_splitterResetPending = true;
            resetSplitter();
        }
    }
}

void MScanDialog::resetSplitter()
{
    ui->LeftRightSplitter->setSizes({350, qMax(0, ui->LeftRightSplitter->width() - 350)});
    if (m_splitterResetPending) {
        // The window manager may resize in several steps; the later ones of
        // this change follow too, a resize by the user afterwards does not.
        QTimer::singleShot(500, this, [this] { m_splitterResetPending = false; });
    }
}

void MScanDialog::slotTitleButton(RightTitleBar::TitleBarBtn btn)
{
    switch (btn) {
    case RightTitleBar::TitleBarBtn_Close:
        close(); // the close prompts apply
        break;
    case RightTitleBar::TitleBarBtn_Min:
        showMinimized();
        break;
    case RightTitleBar::TitleBarBtn_Max:
    case RightTitleBar::TitleBarBtn_Restore:
        // The bar has changed the window's state already.
        m_splitterResetPending = true;
        resetSplitter();
        break;
    }
}

RightTitleBar *MScanDialog::titleBar() const { return ui->WinTitle; }

void MScanDialog::relayoutPath()
{
    // The bar lays its crumbs out for its width when a path is set; search
    // hits and the type tab show none.
    if (!ui->PathFrame->path().isEmpty() && !m_searchMode && !typeTabShown())
        ui->PathFrame->setPath(ui->PathFrame->currentNode(), ui->PathFrame->path());
}

// ---- Scan entries ----------------------------------------------------------

bool MScanDialog::isScanRunning() const { return m_scanThread && m_scanThread->isRunning(); }

bool MScanDialog::leftScanWaits()
{
    if (!LeftScan::leftScans().isEmpty())
        return true;
    // The closes after a scan take no time on a disk that answers: closes
    // under way (a scan asked for right after "Return to home page") are
    // given a moment before they count. No events are handled meanwhile.
    const QDeadlineTimer settle(kCloseSettleMs);
    for (DeviceCloser *closer : DeviceCloser::running())
        if (!closer->thread()->wait(settle))
            return true;
    // So do reads of a sector viewer or the file server whose window went
    // while they waited on a disk: the engine's reset would free what they read.
    return !EngineWorker::waitForLeftBehind(settle);
}

bool MScanDialog::devicesClosing() { return !DeviceCloser::running().isEmpty(); }

bool MScanDialog::refuseScanWhileLeftScanWaits() const
{
    // Refused before anything is reset: the window keeps what it shows.
    if (!leftScanWaits())
        return false;
    qDebug() << "no scan while a scan left behind still waits on its disk";
    return true;
}

MMessageDlg *MScanDialog::newDiskNotRespondingBox(QWidget *parent)
{
    auto *box = new MMessageDlg(parent);
    box->setTitle(tr("Disk not responding"));
    box->setIcon(":/images/note/medium_risk.png");
    return box;
}

MMessageDlg *MScanDialog::makeLeftScanBox(QWidget *parent)
{
    MMessageDlg *box = newDiskNotRespondingBox(parent);
    box->setMessage(tr("The last scan is still waiting for a disk that stopped answering, so a new scan cannot "
                       "start yet. It can start as soon as that disk answers again or is unplugged."));
    box->hideCancelButton();
    return box;
}

void MScanDialog::showLeftScanRefusal(MWinFrameBase *over)
{
    std::unique_ptr<MMessageDlg> box(makeLeftScanBox(over));
    if (over)
        box->darkenOwner(over);
    box->ask();
    if (over)
        box->undarkenOwner();
}

QStringList MScanDialog::scanNodesOf(const QList<IMDevice *> &devices)
{
    // The engine reads a unit through the node its name stood for when it
    // was listed; a volume scan may read its disk's table too, and a disk
    // scan the partitions it finds through the disk's node.
    QStringList nodes;
    const auto add = [&nodes](IMDevice *unit) {
        const QString node = unit ? deviceplace::Of(unit).node : QString();
        if (!node.isEmpty() && !nodes.contains(node))
            nodes << node;
    };
    for (IMDevice *device : devices) {
        add(device);
        if (SdkWrapper::DiskInfo *disk = SdkWrapper::instance()->diskOfDevice(device)) {
            add(disk->unit);
            for (const SdkWrapper::PartitionInfo *partition : std::as_const(disk->partitions))
                if (partition)
                    add(partition->unit);
        }
    }
    return nodes;
}

bool MScanDialog::resultsInUse() const
{
    // The preview worker's read of a found file, too (it may wait on a disk).
    return m_previewDialog || m_hexView || m_recovering || m_modalChild || m_fileServer->reading();
}

bool MScanDialog::refuseScanWhileResultsInUse() const
{
    // A scan start frees every listed node and the engine forgets its file
    // managers: nothing may still show or read them.
    if (!resultsInUse())
        return false;
    qDebug() << "no scan while a window over the results is open";
    return true;
}

bool MScanDialog::scanDevices(const QList<IMDevice *> &devices, qint32 type, TabButton tab)
{
    if (isScanRunning()) {
        qDebug() << "Error Scan Thread Running !";
        return false;
    }
    if (refuseScanWhileResultsInUse() || refuseScanWhileLeftScanWaits())
        return false;
    ui->ScanInfo->setFixedHeight(60);
    ui->DeepScanFrame->hide();
    resetForScan();
    m_scanSource = 0;
    return ScanImpl(devices, type, tab);
}

bool MScanDialog::scanPath(IMDevice *device, const QString &folder, TabButton tab)
{
    if (isScanRunning()) {
        qDebug() << "Error Scan Thread Running !";
        return false;
    }
    if (refuseScanWhileResultsInUse() || refuseScanWhileLeftScanWaits())
        return false;
    // The engine names its records from the volume's drive name down
    // ("D:/Photos/..."), never by where the volume is mounted: the filter
    // takes the folder in that form.
    const QString enginePath = EnginePathOnUnit(device, folder);
    if (enginePath.isEmpty()) {
        qDebug().noquote() << "Folder scan refused: " + folder + " does not lie on " +
                                  (device ? device->GetName() : QStringLiteral("no volume"));
        return false;
    }
    ui->ScanInfo->setFixedHeight(60);
    ui->DeepScanFrame->hide();
    resetForScan();
    m_scanFolder = QDir::toNativeSeparators(folder);
    m_scanFolderPath = enginePath;
    qDebug().noquote() << "Folder scan: " + folder + " as " + enginePath;
    // The desktop of the person at the screen, also when Veskar runs as root.
    if (isDesktopFolder(folder)) {
        m_scanSource = 1;
        m_animationCaption = tr("Scanning: Desktop");
        m_panelCaption = tr("Scanning Desktop");
    } else {
        m_scanSource = 2;
        m_animationCaption = tr("Scanning: ") + m_scanFolder;
        m_panelCaption = tr("Scanning custom folders");
    }
    m_callback->SetPathFilter(enginePath);
    return ScanImpl({device}, 1, tab);
}

bool MScanDialog::scanRecycleBin(const QList<IMDevice *> &devices, TabButton tab)
{
    if (isScanRunning()) {
        qDebug() << "Error Scan Thread Running !";
        return false;
    }
    if (refuseScanWhileResultsInUse() || refuseScanWhileLeftScanWaits())
        return false;
    ui->ScanInfo->setFixedHeight(60);
    ui->DeepScanFrame->hide();
    resetForScan();
    m_animationCaption = tr("Scanning: Recycle Bin");
    m_panelCaption = tr("Scanning Recycle Bin");
    m_scanSource = 3;
    m_callback->SetRecycleBinMode(true);
    return ScanImpl(devices, 1, tab);
}

QString MScanDialog::unitCaption(IMDevice *unit) const
{
    if (!unit)
        return {};
    if (unit->IsImage() || unit->IsDiskImage())
        return QFileInfo(unit->GetPath()).fileName();
    const SdkWrapper *sdk = SdkWrapper::instance();
    const SdkWrapper::DiskInfo *disk = sdk->diskOfDevice(unit);
    const int number = disk ? disk->diskNumber : unit->GetDiskNumber();
    if (unit->IsDisk())
        return tr("Disk %1").arg(number);
    if (unit->GetFileSystemType() == MFS_FreeSpace)
        return tr("Disk %1 free space").arg(number);
    const SdkWrapper::PartitionInfo *partition = sdk->partitionOfDevice(unit);
    const QString name = partition ? partition->displayName : unit->GetDisplayName();
    // A volume's name holds its drive ("Photos(D:)"); any other partition
    // is named on its disk.
    if (unit->GetName().endsWith(QLatin1Char(':')))
        return name;
    return tr("Disk %1").arg(number) + QStringLiteral(" - ") + name;
}

QString MScanDialog::scanTargetCaption() const
{
    if (m_scanSource == 1 || m_scanSource == 2)
        return m_scanFolder;
    if (m_scanSource == 3)
        return tr("Recycle Bin");
    QStringList names;
    for (IMDevice *unit : m_devices)
        if (const QString name = unitCaption(unit); !name.isEmpty() && !names.contains(name))
            names << name;
    return names.join(QStringLiteral(", "));
}

void MScanDialog::showScanTargetInPathBar()
{
    // Only while the folder tab shows no folder of the results: a shown
    // folder names itself.
    if (m_searchMode || typeTabShown() || (m_shownNode && managerOf(m_shownNode)))
        return;
    ui->PathFrame->setPathSource(nullptr);
    ui->PathFrame->setPath(nullptr, scanTargetCaption());
}

bool MScanDialog::isDesktopFolder(const QString &folder) const
{
    const QString desktop = MFun::GetDesktopPath();
    return !desktop.isEmpty() && sameFolder(folder, desktop);
}

void MScanDialog::resetForScan()
{
    // The preview worker reads found files through this server (a taken port is logged).
    m_fileServer->start();
    m_rescanPending = m_stoppedByUser = m_ioErrorSeen = m_shadowCopyFound = m_returningHome = false;
    m_deviceLost = false;
    m_unreadable.clear();
    m_exiting = false;
    // The scan is this window's own from here (a left one has a link of its own).
    m_scanLeftBehind = false;
    m_scanSource = 0;
    m_devices.clear();
    m_scanType = 0;
    m_fetchStopped = false;
    m_progressFraction = 0;
    m_foundFileBytes = 0;
    m_elapsedTimer.restart();
    m_elapsedBankMs = 0;
    m_scanFinished = false;
    m_animationCaption.clear();
    m_panelCaption.clear();
    m_previewPaneAutoOpen = true;

    ui->FilePreviewFrame->hide();
    m_deleteScanFinishPanel->hide();
    m_deleteScanFinishPanel->setNote1(QString());
    m_deleteScanFinishPanel->setNote2(QString());
    m_deleteScanFinishPanel->setWarning(false);

    m_foundFiles.clear();
    m_foundFileCount = 0;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pendingRecords.clear();
        m_pendingCount = 0;
    }
    m_fetchedRecords.clear();
    m_fetchedCount = 0;
    m_callback->Reset();
    m_lastProgress = MCallbackProgress();
    m_lastProgress.stage = 0;
    m_scanFolder.clear();
    m_scanFolderPath.clear();
    m_scanFolderTopFound = false;
    m_sortingDirectories = false;
    m_failedPreviewCount = 0;
    m_folderTreeTouched = m_typeTreeTouched = false;

    // Views first let go of the nodes, then the managers free them.
    m_shownNode = m_folderTabNode = m_typeTabNode = m_currentRow = nullptr;
    m_pane->clear();
    m_previewTile->setFileNode(nullptr, nullptr, true, -1);
    m_rootKinds.clear();
    m_allFiles->clear();
    m_deleted->clear();
    m_types->clear();
    m_search->clear();
    m_searchMode = false;
    ui->BackFromSearchButton->hide();
    ui->FindResult->clear();
    ui->Line->hide();
    ui->LeftFrame->show();

    m_filterResults.clear();
    m_keyword.clear();
    m_filterPass = nullptr;
    m_filter->reset();
    for (MFilterWidget *bar : std::as_const(m_filterBars))
        bar->setActive(0);
    ui->CancelFilter->hide();
    {
        const QSignalBlocker block(ui->FindLineEdit);
        ui->FindLineEdit->clear();
        ui->ClearFrame->hide();
    }
    ui->LeftRightSplitter->setSizes({350, ui->LeftRightSplitter->width() - 350});
    m_pane->resetColumnWidths();
    ui->PathFrame->resetPath();
    ui->PathFrame->setPathSource(nullptr);
    {
        const QSignalBlocker block(ui->SelectAll);
        ui->SelectAll->setCheckState(Qt::Unchecked);
    }
    updateScanPanel();
    on_FileLocation_clicked();
    // Previews, outcomes and repaired documents belong to the file ids of the
    // last scan; the new scan's ids name other files.
    if (MPreviewLoader *loader = MPreviewLoader::existing())
        loader->reset();
    resetNotSelectedPromptCount();
    ui->PauseButton->show();
    ui->PlayButton->hide();
    RepairedDataCache::instance().clear();
    ui->WaitImage->setText(QString());
    ui->Speed->setText("0KB/S");
    m_iconMode = MFun::GetConfigValue("file_show_mode") == "2";
    applyViewMode();
    updateSelectionInfo();
}

bool MScanDialog::ScanImpl(const QList<IMDevice *> &devices, qint32 type, TabButton tab)
{
    m_tabButton = tab;
    if (type == 8) {
        if (!m_returningHome) {
            m_scanTitle = scanTypeName(1);
            m_scanTitleType = 1;
            if (m_animationCaption.isEmpty())
                ui->WaitImage->setScanType(1);
            else
                ui->WaitImage->setText(m_animationCaption);
        }
    } else {
        slotScanTypeChange(type);
    }
    m_devices = devices;
    showScanTargetInPathBar();
    // The scan and its results use these units until the window returns home.
    SdkWrapper::instance()->holdDevices(this);
    m_scanType = type;
    m_threadScanType = type;
    if (!m_scanThread)
        m_scanThread = m_link->thread();
    ++m_pumpGeneration;
    scheduleFetch(100);
    if (m_scanThread->isRunning()) {
        qDebug() << "Error Scan Thread Running !";
        return false;
    }
    m_scanNodes = scanNodesOf(m_devices);
    m_link->devices = m_devices;
    m_link->scanType = type;
    m_scanThread->start();
    m_reportInfo.collect();
    return true;
}

// ---- Scan thread -----------------------------------------------------------

void MScanDialog::waitUntilIntakeDrained()
{
    // The queue and the GUI batch must stay empty for four checks in a row.
    int quiet = 0;
    for (;;) {
        if (m_pendingCount.load() || m_fetchedCount.load())
            quiet = 0;
        else if (++quiet > 3)
            break;
        QThread::msleep(200);
        if (m_callback->IsCancelled())
            break;
    }
}

void MScanDialog::SetScanType(qint32 type)
{
    // The quick pass's files are all in the trees before the deep pass is
    // announced: its notice counts them and the rescan test reads the trees.
    if (type == 8 && m_threadScanType == 8)
        waitUntilIntakeDrained();
    emit scanTypeChange(type);
    if (type != 8) {
        qDebug() << "skip rescan, type != ScanType_Delete_Deep, type=" << type;
        return;
    }
    // A disk that went away after the quick pass's last read is found now,
    // by a read of its first sector (a loss reaches the window before the
    // question below), not by a whole-disk pass over a disk that is gone.
    for (IMDevice *device : std::as_const(m_devices)) {
        const quint32 sector = qBound<quint32>(512, device->GetSectorSize(), 65536);
        QByteArray first(int(sector), '\0');
        device->Read(0, first.data(), sector, 0, true);
    }
    bool rescan = false;
    QMetaObject::invokeMethod(this, "rescanTest", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, rescan));
    if (rescan)
        QMetaObject::invokeMethod(this, "stopThenRescan", Qt::QueuedConnection);
    else
        qDebug() << "skip rescan because file time limit";
}

void MScanDialog::OnScanProgress(MCallbackProgress *progress) { emit scanProgress(progress); }

void MScanDialog::OnIoError(IMDevice *device, quint32 error) { emit ioError(device, int(error)); }

void MScanDialog::OnUnreadableArea(IMDevice *device, const MUnreadableArea &area)
{
    // On the reading thread, within the read: the area is handed on as it is.
    emit unreadableArea(UnreadableAreas::mediumOf(device), area.offset, area.length, area.error);
}

bool MScanDialog::rescanTest()
{
    if (m_devices.isEmpty())
        return false;
    if (m_deviceLost) {
        qDebug() << "skip rescan, the disk went away";
        return false;
    }
    SdkWrapper::DiskInfo *disk = SdkWrapper::instance()->diskOfDevice(m_devices.first());
    if (!disk)
        return false;
    if (disk->usb || disk->isVirtualDisk())
        return true;
    FileNodeFT *root = m_allFiles->rootNode();
    if (!root || !root->children || root->children->isEmpty())
        return true;
    const qint64 limit = CloudConfig::instance()->intValue(25, 30);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (FileNodeFT *child : *root->children) {
        if (child == m_allFiles->orphanFolderNode())
            continue;
        MFileInfo info;
        readFileInfo(&info, child->fileId);
        const qint64 created = info.createTime ? *info.createTime : 0;
        if (created > now || created < now - limit * 86400)
            return false;
    }
    return true;
}

void MScanDialog::stopThenRescan()
{
    if (m_returningHome) {
        qDebug() << "skip rescan, because ready for return";
        return;
    }
    if (m_devices.isEmpty()) {
        qDebug() << "skip rescan, because devices is empty, maybe wait for exit";
        return;
    }
    if (!SdkWrapper::instance()->diskOfDevice(m_devices.first())) {
        qDebug() << "skip rescan, can't find disk info";
        return;
    }
    IMDevice *device = m_devices.first();
    const TabButton tab = m_tabButton;
    m_rescanPending = true;
    m_callback->Cancel();
    stopFetchScanResult();
    for (;;) {
        const bool scanning = m_scanThread && !m_scanThread->wait(10);
        const bool filtering = m_filterThread && !m_filterThread->wait(10);
        if (!scanning && !filtering)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(200);
    }
    QMetaObject::invokeMethod(this, [this, device, tab] { rescanStep(device, tab); }, Qt::QueuedConnection);
}

void MScanDialog::rescanStep(IMDevice *device, TabButton tab, bool waited)
{
    if (m_scanLeftBehind) {
        // The engine is still inside the scan that was left: the results stay.
        qDebug() << "skip rescan, the scan was left behind on a disk that stopped answering";
        m_rescanPending = false;
        updateScanPanel();
        return;
    }
    if (m_exiting || m_closing || m_returningHome) {
        qDebug() << "skip rescan, because ready for return";
        m_rescanPending = false;
        return;
    }
    if (m_deviceLost) {
        qDebug() << "skip rescan, the disk went away";
        finishWithoutRescan();
        return;
    }
    if (!m_stoppedByUser && resultsInUse()) {
        // The preview window, the hex window or a recovery still reads what
        // the stopped scan found: the rescan starts once they have closed.
        if (!waited)
            qDebug() << "rescan waits for the window over the results";
        QTimer::singleShot(200, this, [this, device, tab] { rescanStep(device, tab, true); });
        return;
    }
    if (m_stoppedByUser) {
        qDebug() << "skip rescan, use click stop";
        finishWithoutRescan();
        return;
    }
    SdkWrapper::DiskInfo *disk = SdkWrapper::instance()->diskOfDevice(device);
    if (!disk) {
        qDebug() << "skip rescan, can't find disk info";
        finishWithoutRescan();
        return;
    }
    if (disk->usb) {
        qDebug() << "rescan full disk";
        scanDevices({disk->unit}, 9, tab);
        return;
    }
    SdkWrapper::PartitionInfo *part = SdkWrapper::instance()->partitionOfDevice(device);
    if (part) {
        const qint64 outside = qint64(disk->size) - qint64(part->size);
        if (outside < qint64(kFourGiB)) {
            qDebug() << "rescan full disk";
            scanDevices({disk->unit}, 9, tab);
            return;
        }
        qDebug() << "rescan partition, disk size:" << disk->size << " partitionSize:" << part->size;
    }
    const QList<IMDevice *> again{device};
    scanDevices(again, 9, tab);
}

bool MScanDialog::cancelAndWait(bool waitForPreview, const QString &text, const QString &image,
                                const QString &leaveText)
{
    m_callback->Cancel();
    stopFetchScanResult();
    QThread *threads[2] = {m_scanThread, m_filterThread};
    MReturnHomepageDlg wait(threads, 2, m_callback, waitForPreview, this);
    wait.setTexts(text, image);
    // A scan whose device calls come back is waited for however long its
    // last step takes; only one stuck in a call on a disk that stopped
    // answering (an open, a read, a measure or a close of this scan's
    // nodes) can be left behind.
    const int limit = stalledReadLimitMs();
    if (isScanRunning())
        wait.watchDeviceCalls(leaveText, qMin(kLeaveOfferAfterMs, limit), limit, scanCallWatch());
    wait.centreOn(this, 10);
    m_modalChild = &wait;
    m_waitBox = &wait;
    wait.exec();
    m_waitBox = nullptr;
    m_modalChild = nullptr;
    return !(wait.leftBehind() && isScanRunning());
}

MReturnHomepageDlg::CallWatch MScanDialog::scanCallWatch() const
{
    // Only this scan's nodes: a call of another device that hangs says
    // nothing of this scan. No nodes known: nothing of it is seen to hang.
    const QStringList nodes = m_scanNodes;
    return [nodes](std::chrono::milliseconds away) {
        return !nodes.isEmpty() && fmplat::StalledDeviceCall(away, nodes);
    };
}

void MScanDialog::leaveScanBehind()
{
    if (!isScanRunning())
        return;
    qWarning() << "The scan's thread waits on a disk that does not answer: it is left behind";
    // Detached for good: its cancel stays set, nothing of it reaches this
    // window any more, and a keeper holds what it runs on until it ends.
    // The window goes on with a link of its own, taken before the cut
    // handles events.
    auto *keeper = new LeftScan(std::move(m_link), m_devices);
    m_leftScan = keeper;
    m_link = std::make_unique<ScanLink>(this);
    m_callback = m_link->callback();
    m_scanThread = m_link->thread();
    ui->WaitImage->setCallBack(m_callback);
    keeper->detach();
    // Its own end may come much later, or never: the window ends it now
    // with what was found.
    if (!m_scanFinished)
        slotScanFinish();
    m_scanLeftBehind = true;
}

int MScanDialog::stalledReadLimitMs()
{
    bool ok = false;
    const int ms = fmplat::TestSettingInt(fmplat::TestSetting::ScanReadLimitMs, &ok);
    return ok && ms > 0 ? ms : 30000;
}

void MScanDialog::checkStalledRead()
{
    // The wait after Stop, Home or Exit watches the calls itself.
    if (m_scanFinished || m_waitBox || !isScanRunning())
        return;
    fmplat::StalledCall call;
    if (m_scanNodes.isEmpty() ||
        !fmplat::StalledDeviceCall(std::chrono::milliseconds(stalledReadLimitMs()), m_scanNodes, &call))
        return;
    qWarning().noquote() << "A call (" << int(call.kind) << ") on" << call.node
                         << "has not come back: the disk stopped answering";
    if (m_stopPrompt)
        m_stopPrompt->close();
    leaveScanBehind();
    MMessageDlg box(this);
    box.hideCancelButton();
    box.setTitle(tr("Scan interruption alert"));
    box.setIcon(":/images/note/medium_risk.png");
    box.setMessage(tr("The disk stopped answering, so the scan has ended. The files found so far are listed. "
                      "Check the disk's connection before you scan it again."),
                   QString(), tr("Ok"));
    darkenOwner(this);
    box.centreOn(this, 10);
    m_modalChild = &box;
    box.ask();
    m_modalChild = nullptr;
    undarkenOwner();
}

MMessageDlg *MScanDialog::makeSilentDiskQuestion(QWidget *parent)
{
    MMessageDlg *box = newDiskNotRespondingBox(parent);
    box->setMessage(tr("This disk did not answer when it was read. A scan of it may find nothing and stop when the "
                       "disk stops answering. Check its connection, or scan it anyway."),
                    tr("Go back"), tr("Scan anyway"));
    return box;
}

bool MScanDialog::askScanOfSilentDisk(QWidget *parent)
{
    std::unique_ptr<MMessageDlg> box(makeSilentDiskQuestion(parent));
    return box->ask();
}

bool MScanDialog::endScansForShutdown(int waitMs)
{
    // A scan left behind waits on its disk: the engine may not be released under it.
    QList<QThread *> running;
    for (LeftScan *left : std::as_const(LeftScan::leftScans()))
        if (left->thread()->isRunning())
            running.append(left->thread());
    // So do closes of a scan's devices that have not come back.
    for (DeviceCloser *closer : DeviceCloser::running())
        running.append(closer->thread());
    for (MScanDialog *window : std::as_const(scanWindows())) {
        window->m_exiting = true;
        window->m_callback->Cancel();
        window->stopFetchScanResult();
        // Nothing more is served; a read under way is left behind and waited for below.
        window->m_fileServer->stop();
        window->hide();
        for (QThread *t : {static_cast<QThread *>(window->m_scanThread), static_cast<QThread *>(window->m_filterThread)})
            if (t && t->isRunning())
                running.append(t);
    }
    QDeadlineTimer deadline(waitMs);
    for (QThread *t : std::as_const(running)) {
        // Events keep flowing: a scan thread may wait for the GUI thread.
        while (!t->wait(10)) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    // Reads left behind by windows that went while they waited on a disk.
    return EngineWorker::waitForLeftBehind(deadline);
}

void MScanDialog::Exit()
{
    m_exiting = true;
    if (isScanRunning() || (m_filterThread && m_filterThread->isRunning())) {
        darkenOwner(this);
        if (!cancelAndWait(true, tr("Exiting, please wait..."), QStringLiteral(":/images/exit_app.png"),
                           tr("Leave the scan and exit")))
            leaveScanBehind();
        undarkenOwner();
        waitForThreads();
    }
    // Nothing is served to the preview worker once the program goes.
    m_fileServer->stop();
}

MMessageDlg *MScanDialog::makeStopPrompt(QWidget *parent)
{
    auto *box = new MMessageDlg(parent);
    box->hideCloseButton();
    box->setTitle(tr("Stop prompt"));
    // What is not found yet stays lost: the high-risk warning.
    box->setIcon(":/images/note/high_risk.png");
    box->setMessage(tr("Disk scanning is currently in progress. After stopping, all lost data will not be found. Are "
                       "you sure to stop?"),
                    tr("Confirm stop"), tr("Continue scanning"));
    return box;
}

MMessageDlg *MScanDialog::makeClosePrompt(QWidget *parent)
{
    auto *box = new MMessageDlg(parent);
    box->setTitle(tr("Close prompt"));
    box->setIcon(":/images/note/medium_risk.png");
    box->setMessage(tr("A disk scan is currently in progress. Closing the software will cause the progress to be "
                       "lost. It is recommended to continue scanning."),
                    tr("Close software"), tr("Continue scanning"));
    return box;
}

void MScanDialog::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (isScanRunning()) {
        darkenOwner(this);
        std::unique_ptr<MMessageDlg> owned(makeClosePrompt(nullptr));
        MMessageDlg &box = *owned;
        bool closeChosen = false;
        if (auto *cancel = box.findChild<QPushButton *>("Cancel"))
            connect(cancel, &QPushButton::clicked, &box, [&closeChosen] { closeChosen = true; });
        box.centreOn(this, 10);
        m_modalChild = &box;
        box.ask();
        m_modalChild = nullptr;
        undarkenOwner();
        if (!closeChosen) {
            event->ignore();
            return;
        }
        Exit();
        m_closing = true;
        event->accept();
        return;
    }
    const int answer = MessageDialog::showMessage(this, MessageDialog::Warning, tr("Friendly Reminder"),
                                                  tr("Exit Program? Unsaved data may be lost."), true,
                                                  {tr("Cancel"), tr("Exit")});
    if (answer != MessageDialog::SubButton) {
        event->ignore();
        return;
    }
    Exit();
    m_closing = true;
    event->accept();
}

// ---- Result intake ---------------------------------------------------------

void MScanDialog::AddFileToTempList(MFileID id)
{
    if (!id)
        return;
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pendingRecords.append(id);
    m_pendingCount = m_pendingRecords.size();
}

void MScanDialog::stopFetchScanResult()
{
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pendingRecords.clear();
        m_pendingCount = 0;
    }
    m_fetchedRecords.clear();
    m_fetchedCount = 0;
}

void MScanDialog::scheduleFetch(int ms)
{
    const quint64 generation = m_pumpGeneration;
    QTimer::singleShot(ms, this, [this, generation] { OnTimeForFetchScanResultToUI(generation); });
}

void MScanDialog::OnTimeForFetchScanResultToUI(quint64 generation)
{
    // Each scan start begins one chain; an older chain ends here.
    if (generation != m_pumpGeneration)
        return;
    if (m_callback->IsCancelled()) {
        m_fetchedRecords.clear();
        m_fetchedCount = 0;
        return;
    }
    if (m_callback->IsPaused()) {
        scheduleFetch(500);
        return;
    }
    if (m_fetchedRecords.isEmpty()) {
        std::unique_lock<std::mutex> lock(m_pendingMutex, std::try_to_lock);
        if (lock.owns_lock()) {
            m_fetchedRecords.swap(m_pendingRecords);
            m_pendingCount = 0;
            lock.unlock();
            m_fetchedCount = m_fetchedRecords.size();
        }
    }
    const int interval = m_fetchedRecords.isEmpty() ? 10 : 0;
    int handled = 0;
    while (!m_fetchedRecords.isEmpty()) {
        const MFileID id = m_fetchedRecords.takeFirst();
        m_fetchedCount = m_fetchedRecords.size();
        MFileInfo info;
        readFileInfo(&info, id);
        const quint32 attr = info.attribute ? *info.attribute : 0;
        // Folders appear as ancestors of files only; a file delivered twice counts once.
        if (!(attr & MATTR_FOLDER) && info.manager && !m_allFiles->containsId(id)) {
            m_foundFiles.append(id);
            m_foundFileBytes += info.size ? *info.size : 0;
            ++m_foundFileCount;
            slotFindFolder(id, attr & MATTR_DELETED, info, attr);
        }
        if (++handled >= kYieldEvery) {
            handled = 0;
            QCoreApplication::processEvents();
            if (generation != m_pumpGeneration)
                return;
            if (m_callback->IsCancelled() || m_callback->IsPaused())
                break;
        }
    }
    if (m_callback->IsCancelled()) {
        m_fetchedRecords.clear();
        m_fetchedCount = 0;
        return;
    }
    if (m_fetchStopped)
        return;
    scheduleFetch(m_callback->IsPaused() ? 500 : interval);
}

void MScanDialog::slotFindFolder(MFileID id, bool deleted, const MFileInfo &info, quint32 attr)
{
    if (!m_shadowCopyFound && (attr & MATTR_SHADOW_COPY))
        m_shadowCopyFound = true;

    // Type tree.
    if (FileNodeFT *suffix = m_types->addFile(info, id)) {
        if (!m_typeTabNode && FileTypeMgr::isMainCategorySuffixNode(m_types, suffix)) {
            m_typeTabNode = suffix;
            m_pane->setTypeTreeCurrent(suffix);
            if (typeTabShown())
                showNode(suffix);
        }
    }

    // All-files tree: the missing chain from the file up.
    QList<MFileID> chain;
    MFileID orphan = 0, scanTop = 0;
    MFileID cur = id;
    while (cur) {
        if (m_allFiles->containsId(cur))
            break;
        MFileInfo r;
        readFileInfo(&r, cur);
        if (!r.manager)
            break;
        const quint32 a = r.attribute ? *r.attribute : 0;
        if (!m_scanFolderPath.isEmpty() && !m_scanFolderTopFound &&
            sameFolder(r.manager->GetFullPath(cur), m_scanFolderPath)) {
            m_scanFolderTopFound = true;
            chain.prepend(cur);
            scanTop = cur;
            break;
        }
        chain.prepend(cur);
        if (m_devices.size() == 1 && m_tabButton >= 1 && m_tabButton <= 3 && (a & MATTR_NO_PARENT_FOLDER)) {
            orphan = cur;
            break;
        }
        MFileID parent = 0;
        if (!r.manager->GetParent(cur, &parent) || !parent)
            break;
        if (a & MATTR_OFFICE_TOP) {
            quint32 pa = 0;
            r.manager->GetAttribute(parent, &pa);
            if (!(pa & MATTR_OFFICE_TOP))
                break;
        }
        cur = parent;
    }
    bool first = true;
    for (MFileID c : std::as_const(chain)) {
        placeFolderNode(c, c == orphan, first && c == scanTop);
        first = false;
    }

    // Deleted-files tree (Recycle Bin scans have none).
    if (deleted && m_scanSource != 3) {
        QList<MFileID> missing;
        cur = id;
        IMFileManager *fm = info.manager;
        while (cur && !m_deleted->containsId(cur)) {
            missing.prepend(cur);
            MFileID parent = 0;
            if (!fm || !fm->GetParent(cur, &parent) || !parent)
                break;
            cur = parent;
        }
        for (MFileID c : std::as_const(missing)) {
            if (m_callback->IsOutsidePathFilter(c, fm))
                continue;
            MFileID parent = 0;
            if (fm)
                fm->GetParent(c, &parent);
            FileNodeFT *node = m_deleted->addNode(parent, c);
            if (node && !node->parent)
                m_pane->setExpanded(node, true);
        }
    }
    m_pane->requestUpdate();
}

void MScanDialog::placeFolderNode(MFileID id, bool isOrphanFolder, bool isScanFolderTop)
{
    MFileInfo r;
    readFileInfo(&r, id);
    if (!r.manager)
        return;
    const quint32 attr = r.attribute ? *r.attribute : 0;
    const bool isOfficeTop = (attr & MATTR_OFFICE_TOP) && r.name &&
                             r.name->compare(QLatin1String("NoSavedFile"), Qt::CaseInsensitive) == 0;
    MFileID parent = 0;
    if (!isOrphanFolder && !isScanFolderTop && !isOfficeTop)
        r.manager->GetParent(id, &parent);
    FileNodeFT *node = m_allFiles->addNode(parent, id);
    if (!node || !node->isFolder)
        return;
    if (!node->parent) {
        int rank = 0;
        IMDevice *device = r.manager->GetDevice();
        if (isScanFolderTop) {
            markRoot(node, isDesktopFolder(m_scanFolder) ? RootKind::Desktop : RootKind::ScanPath);
        } else if (isOrphanFolder) {
            markRoot(node, RootKind::Orphan);
            rank = 2;
            m_allFiles->setOrphanFolderNode(node);
        } else if (device && device->GetDisplayName() == QLatin1String("Deep")) {
            markRoot(node, RootKind::Deep);
            rank = 1;
        } else if (isOfficeTop) {
            markRoot(node, RootKind::Office);
            rank = 4;
            m_allFiles->setOfficeFolderNode(node);
        } else {
            if (m_scanSource == 3)
                markRoot(node, RootKind::RecycleBin);
            else if (device && device->IsImage())
                markRoot(node, RootKind::Image);
            else
                markRoot(node, RootKind::Volume);
            m_allFiles->setRootNode(node);
        }
        m_allFiles->setTopLevelRank(rank);
        m_pane->setExpanded(node, true);
    }
    if (!typeTabShown() && !m_shownNode && !m_searchMode) {
        m_pane->setDirTreeCurrent(node);
        showNode(node);
    }
}

void MScanDialog::markRoot(FileNodeFT *node, RootKind kind)
{
    m_rootKinds.insert(node, kind);
    switch (kind) {
    case RootKind::Image: m_pane->markImageRoot(node); break;
    case RootKind::Deep: m_pane->markDeepRoot(node); break;
    case RootKind::Orphan: m_pane->markOrphanRoot(node); break;
    case RootKind::ScanPath: m_pane->markScanPathRoot(node, false); break;
    case RootKind::Desktop: m_pane->markScanPathRoot(node, true); break;
    case RootKind::Office: m_pane->markOfficeRoot(node); break;
    case RootKind::RecycleBin: m_pane->setRecycleBinMode(true); break;
    case RootKind::Volume: break;
    }
}

// ---- Scan thread's signals -------------------------------------------------

void MScanDialog::slotScanBegin()
{
    // Reports a left scan sent before it was cut off arrive late: they are not this window's.
    if (m_scanLeftBehind)
        return;
    ui->HandleProgress->start();
    updateScanPanel();
    m_panelTimer->start(1000);
}

void MScanDialog::slotScanProgress(MCallbackProgress *p)
{
    if (!p || m_scanLeftBehind) {
        delete p;
        return;
    }
    m_sortingDirectories = p->stage == 2;
    m_progressFraction = p->total ? float(double(p->done) / double(p->total)) : 0.0f;
    ui->HandleProgress->slotSetProgress(m_progressFraction);
    m_lastProgress = *p;
    delete p;
}

QString MScanDialog::scanTypeName(qint32 type)
{
    switch (type) {
    case 0: return tr("Unknow Scan");
    case 1: return tr("Delete Scan");
    case 2: return tr("Deep Scan");
    case 3: return tr("Format Scan");
    case 4: return tr("Feature Scan");
    case 5: return tr("Delete Partition Scan");
    case 6: return tr("File System Change Scan");
    case 7: return tr("Lost Partition Scan");
    case 8: return tr("Deep Scan");
    case 9: return tr("Deep Scan");
    case 10: return tr("Extended Scan");
    default: return QString();
    }
}

void MScanDialog::slotScanTypeChange(qint32 type)
{
    if (m_returningHome || m_scanLeftBehind)
        return;
    if (type <= 10)
    {
        m_scanTitle = scanTypeName(type);
        m_scanTitleType = type;
    }
    if (m_scanType == 1 && type == 8 && m_foundFileCount > 0) {
        m_deleteScanFinishPanel->setNote1("<span style=\"font-weight: bold;\">" +
                                          tr("Quick scan completed, number of files found: ") +
                                          "</span><span style=\"color:#23D6A0;\">" +
                                          QString::number(m_foundFileCount) + " </span>(" +
                                          QtHelper::FormatSize(qint64(m_foundFileBytes), true) + ") ");
        m_deleteScanFinishPanel->setNote2("<span style=\"color:#888888;\">" +
                                          tr("Tip: Deep Scan is working hard to find more files for you") +
                                          "</span>");
        m_deleteScanFinishPanel->showNotice();
        if (ui->PreviewInfo->isVisibleTo(this)) {
            m_previewPaneAutoOpen = true;
            setPreviewPaneVisible(false);
        }
    }
    m_scanType = type;
    if (!m_animationCaption.isEmpty())
        ui->WaitImage->setText(m_animationCaption);
    else if (type <= 8)
        ui->WaitImage->setScanType(type);
    else
        ui->WaitImage->setText(m_scanTitle);
}

void MScanDialog::slotIoError(IMDevice *, int er)
{
    m_ioErrorSeen = true;
    if (er == 2 && !m_deviceLost) {
        m_deviceLost = true;
        qWarning() << "Scan: a disk of the scan went away";
    }
}

void MScanDialog::slotUnreadableArea(const QString &medium, quint64 offset, quint64 length, quint32 error)
{
    // Reads after the scan (the hex view of a found file's disk) are not the scan's.
    if (m_scanFinished)
        return;
    if (m_unreadable.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Scan: %1 bytes at %2 of %3 could not be read (error %4: %5); "
                                               "the scan goes on past them")
                                    .arg(length)
                                    .arg(offset)
                                    .arg(medium)
                                    .arg(error)
                                    .arg(qt_error_string(int(error)));
    }
    m_unreadable.add(medium, offset, length);
}

quint64 MScanDialog::scannedBytes() const
{
    quint64 total = 0;
    for (IMDevice *d : std::as_const(m_devices))
        total += d->GetSize();
    return total;
}

void MScanDialog::slotExtensionScan()
{
    if (m_returningHome || m_scanLeftBehind)
        return;
    m_scanTitle = scanTypeName(10);
    m_scanTitleType = 10;
    m_scanType = 10;
    ui->WaitImage->setText(m_animationCaption.isEmpty() ? m_scanTitle : m_animationCaption);
}

void MScanDialog::slotScanFinish()
{
    // The late end of a scan the window ended when its disk stopped answering.
    if (m_scanLeftBehind)
        return;
    // The question whether to stop has no object any more.
    if (m_stopPrompt && !m_rescanPending)
        m_stopPrompt->close();
    ui->HandleProgress->finish();
    m_fetchStopped = true;
    m_scanFinished = true;
    qDebug().noquote() << QString("Scan finished: %1 files found").arg(m_foundFileCount);
    updateScanPanel();
    m_panelTimer->stop();
    const int seconds = int(elapsedMs() / 1000);
    const QStringList tags = m_reportInfo.tags(m_shadowCopyFound, {});
    MTallix::instance()->reportFunctionUsage(6, QString::number(m_foundFileBytes), QString::number(m_foundFileCount),
                                             QString(), QString(), tags, QString(), QString(), 0, seconds);
    if (!m_folderTreeTouched)
        m_pane->expandFirstRoot();
    if (!m_typeTreeTouched) {
        bool found = false;
        for (FileCategory *category : m_types->categoryList()) {
            FileNodeFT *cnode = m_types->categoryNode(category->id);
            if (!cnode)
                continue;
            if (found) {
                m_pane->setExpanded(cnode, false);
                continue;
            }
            if (m_types->fileCount(cnode, false) <= 0)
                continue;
            found = true;
            m_pane->setExpanded(cnode, true);
            if (cnode->children)
                for (FileNodeFT *suffix : *cnode->children)
                    if (m_types->fileCount(suffix, false) > 0) {
                        m_typeTabNode = suffix;
                        m_pane->setTypeTreeCurrent(suffix);
                        if (typeTabShown()) {
                            showNode(suffix);
                            const int id = category->id;
                            if (!m_iconMode && (id == 1 || id == 2 || id == 3 || id == 4 || id == 9))
                                on_IconModeButton_clicked();
                        }
                        break;
                    }
        }
    }
    if (!m_rescanPending && !m_stoppedByUser && !m_returningHome)
        ui->DeepScanFrame->setVisible(!m_devices.isEmpty() && m_scanSource == 0 && m_threadScanType == 1);
    m_pane->requestUpdate();
    // A scan about to be redone over the whole disk tells its end once, after that pass.
    if (!m_rescanPending)
        showUnreadableNotice();
    emit scanEndHandled();
    if (!m_rescanPending)
        showErrorPrompt(true, 0);
}

void MScanDialog::finishWithoutRescan()
{
    m_rescanPending = false;
    updateScanPanel();
    showUnreadableNotice();
    showErrorPrompt(true, 0);
}

void MScanDialog::showUnreadableNotice()
{
    if (m_unreadable.isEmpty() || m_returningHome)
        return;
    qWarning().noquote() << QStringLiteral("Scan: %1 bytes of the %2 scanned could not be read")
                                .arg(m_unreadable.total())
                                .arg(scannedBytes());
    const bool none = m_unreadable.total() >= scannedBytes();
    m_deleteScanFinishPanel->setWarning(true);
    m_deleteScanFinishPanel->setNote1(
        "<span style=\"font-weight: bold;\">" +
        (none ? tr("The disk could not be read")
              : tr("Part of the disk could not be read: %1").arg(QtHelper::FormatSize(qint64(m_unreadable.total()), true))) +
        "</span>");
    m_deleteScanFinishPanel->setNote2(
        "<span style=\"color:#888888;\">" +
        (none ? tr("Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.")
              : tr("Files stored there may be incomplete. Recover the files you need to another disk soon: a "
                   "failing disk can get worse.")) +
        "</span>");
    m_deleteScanFinishPanel->showNotice();
}

qint64 MScanDialog::elapsedMs() const
{
    // A paused scan's time stands still: the running stretch was banked.
    const bool running = m_elapsedTimer.isValid() && !m_callback->IsPaused();
    return (running ? m_elapsedTimer.elapsed() : 0) + m_elapsedBankMs;
}

void MScanDialog::updateScanPanel()
{
    if (m_scanFinished) {
        ui->WaitFrame->hide();
        ui->LeftRightSplitter->show();
    } else {
        const bool waiting = m_foundFileCount <= 0 && isScanRunning();
        ui->WaitFrame->setVisible(waiting);
        ui->LeftRightSplitter->setVisible(!waiting);
    }
    const QString count = "<span style=\"color:#23D6A0;\">" + QString::number(m_foundFileCount) + " </span>";
    const QString size = QtHelper::FormatSize(qint64(m_foundFileBytes), true);
    if (m_scanFinished) {
        if (m_rescanPending && !m_stoppedByUser)
            return;
        showScanEndState();
        ui->ProgressFrame->hide();
        ui->TimeFrame->hide();
        ui->ScanTitle->hide();
    } else {
        ui->ScanIssue->hide();
        ui->ScanInfo->setFixedHeight(60);
        ui->FootFrame->setFixedHeight(100);
        ui->ScanFinishImage->hide();
        ui->ProgressFrame->show();
        ui->TimeFrame->show();
        ui->ScanTitle->setVisible(!m_sortingDirectories);
        ui->ScanTitle->setText(m_scanSource ? m_panelCaption : m_scanTitle);
        const QString headline = m_sortingDirectories ? tr("Sorting out directories: ") : tr(", File found ");
        ui->ScanText->setText("<p><span style=\"font-weight:700;\">" + headline + "</span>" + count + "(" + size +
                              ") </p>");
    }
    if (m_callback->IsPaused()) {
        ui->ElapsedTime->hide();
        ui->ElapsedTimeNote->setText("<span style=\"color:#F64848;\">" + tr("Scan is paused") + " </span>");
    } else {
        ui->ElapsedTimeNote->setText(tr("Elapsed time:"));
        ui->ElapsedTime->show();
        ui->ElapsedTime->setText(QtHelper::FormatDuration(elapsedMs()));
    }
    quint64 bestBytes = 0, bestTime = 0;
    for (IMDevice *d : std::as_const(m_devices)) {
        quint64 bytes = 0, ns = 0;
        d->GetReadSpeed(&bytes, &ns);
        if (ns > bestTime) {
            bestTime = ns;
            bestBytes = bytes;
        }
    }
    // A paused scan reads nothing: its last speed would be a speed it no longer has.
    const bool speedShown = !m_sortingDirectories && !m_callback->IsPaused();
    ui->Speed->setVisible(speedShown);
    ui->SpeedNote->setVisible(speedShown);
    ui->Speed->setText(bestTime ? QtHelper::FormatSize(qint64(double(bestBytes) * 1e9 / double(bestTime)), true) + "/S"
                                : QStringLiteral("0KB/S"));
    refreshViews();
}

void MScanDialog::showScanEndState()
{
    // Only a scan that read everything it set out to read ends "completed"
    // with the green mark: one whose disk went away, one the user stopped
    // and one that met unreadable areas each say so, with a mark of their own.
    QString image = QStringLiteral(":/images/scan_result.png");
    QString headline = tr("Scan completed: File found ");
    QString issue;
    if (m_deviceLost) {
        image = QStringLiteral(":/images/note/medium_risk.png");
        headline = tr("Scan interrupted: File found ");
        issue = tr("The disk was disconnected during the scan, so it was not scanned to the end.");
    } else if (m_stoppedByUser) {
        image = QStringLiteral(":/images/scan_stopped.png");
        headline = tr("Scan stopped: File found ");
    }
    if (!m_deviceLost && !m_unreadable.isEmpty()) {
        if (!m_stoppedByUser) {
            image = QStringLiteral(":/images/note/medium_risk.png");
            headline = tr("Scan finished with read errors: File found ");
        }
        issue = m_unreadable.total() >= scannedBytes()
                    ? tr("None of the disk could be read.")
                    : tr("%1 of the disk could not be read. Files stored there may be incomplete.")
                          .arg(QtHelper::FormatSize(qint64(m_unreadable.total()), true));
    }
    ui->ScanFinishImage->setPixmap(QPixmap(image));
    ui->ScanFinishImage->show();
    const QString count = "<span style=\"color:#23D6A0;\">" + QString::number(m_foundFileCount) + " </span>";
    ui->ScanText->setText("<p><span style=\"font-weight:700;\">" + headline + "</span>" + count + tr("(total") + " " +
                          QtHelper::FormatSize(qint64(m_foundFileBytes), true) + ") </p>");
    ui->ScanIssue->setText(issue);
    ui->ScanIssue->setVisible(!issue.isEmpty());
    // A line more for what kept the scan from reading everything, with the
    // deep scan's offer still whole below it.
    const int extra = issue.isEmpty() ? 0 : ui->ScanIssue->sizeHint().height() + 4;
    ui->ScanInfo->setFixedHeight(60 + extra);
    ui->FootFrame->setFixedHeight(100 + extra);
}

void MScanDialog::onUIPanelUpdateTimer()
{
    updateScanPanel();
    checkStalledRead();
}

void MScanDialog::showErrorPrompt(bool scanEnded, int recoveryError)
{
    if (scanEnded && !m_ioErrorSeen)
        return;
    if (!scanEnded && recoveryError <= 0)
        return;
    darkenOwner(this);
    MMessageDlg box(scanEnded ? nullptr : this);
    box.hideCancelButton();
    if (scanEnded) {
        box.setTitle(tr("Scan interruption alert"));
        box.setMessage(tr("The disk is read incorrectly, please check whether the device connection is normal."),
                       QString(), tr("Ok"));
        box.setIcon(":/images/note/medium_risk.png");
    } else {
        box.hideCloseButton();
        box.setTitle(tr("Restore the error message"));
        box.setMessage(recoveryError == 255
                           ? tr("The disk is read incorrectly, please check whether the device connection is normal.")
                           : tr("During the recovery process, the target device is abnormal, please select the "
                                "recovery file path again."));
        box.setIcon(":/images/note/medium_risk.png");
    }
    box.centreOn(this, 10);
    m_modalChild = &box;
    box.ask();
    m_modalChild = nullptr;
    undarkenOwner();
}

// ---- Showing nodes ---------------------------------------------------------

bool MScanDialog::typeTabShown() const { return !ui->FileType->isEnabled(); }

FileSystemMgr *MScanDialog::managerOf(FileNodeFT *node) const
{
    if (!node)
        return nullptr;
    for (FileSystemMgr *m : {m_allFiles, m_deleted, static_cast<FileSystemMgr *>(m_types), m_search})
        if (m->isValidNode(node))
            return m;
    return nullptr;
}

void MScanDialog::showNode(FileNodeFT *node)
{
    if ((m_shownNode && !managerOf(m_shownNode)) || (node && !managerOf(node)))
        return;
    if (node != m_shownNode)
        resetNotSelectedPromptCount();
    // Another folder or a new filter result: previews still queued for the
    // list shown before are not wanted any more.
    if (node != m_shownNode || m_searchMode) {
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->clearPendingTasks();
        // The pane showed a row of the content before; its Preview button
        // must not open a file of another folder.
        clearPreviewPane();
    }
    m_shownNode = node;
    if (m_searchMode) {
        ui->PathFrame->clearPath();
    } else if (typeTabShown()) {
        m_typeTabNode = node;
        ui->PathFrame->clearPath();
    } else {
        m_folderTabNode = node;
        QString path;
        FileSystemMgr *manager = managerOf(node);
        if (manager)
            manager->nodePath(&path, node);
        else
            path = scanTargetCaption(); // nothing found yet: what is scanned
        ui->PathFrame->setPathSource(manager);
        ui->PathFrame->setPath(node, path);
    }
    {
        const QSignalBlocker block(ui->SelectAll);
        const int state = m_searchMode ? m_search->topLevelCheckState() : node ? node->checkState : 0;
        if (ui->SelectAll->checkState() != state)
            ui->SelectAll->setCheckState(Qt::CheckState(state));
    }
    m_pane->showContent(node, m_searchMode);
    updateSelectionInfo();
}

void MScanDialog::refreshViews() { m_pane->requestUpdate(); }

void MScanDialog::applyViewMode()
{
    m_pane->setIconMode(m_iconMode);
    ui->FileInfoListFrame->setVisible(!m_iconMode);
    ui->ListModeButton->setEnabled(m_iconMode);
    ui->IconModeButton->setEnabled(!m_iconMode);
    m_pane->showContent(m_shownNode, m_searchMode);
    // The other view has no highlighted row: the pane follows.
    clearPreviewPane();
}

void MScanDialog::setPreviewPaneVisible(bool visible)
{
    ui->PreviewInfo->setVisible(visible);
    ui->FilePreviewFrame->setFixedWidth(visible ? 250 : 20);
    // The handle shows which way it folds the pane.
    const QString picture = visible ? QStringLiteral("hide_previewframe") : QStringLiteral("show_previewframe");
    ui->FilePreviewFrame->setStyleSheet(
        QStringLiteral("QFrame#FilePreviewFrame{background:%1;}"
                       "QPushButton#ShowPreview{border:none;background:transparent;image:url(:/images/%2_normal.png);}"
                       "QPushButton#ShowPreview:hover{image:url(:/images/%2_hover.png);}"
                       "QPushButton#ShowPreview:pressed{image:url(:/images/%2_pressed.png);}")
            .arg(visible ? QStringLiteral("#F2FBFF") : QStringLiteral("#FFFFFF"), picture));
    ui->ShowPreview->setToolTip(visible ? tr("Hide the preview") : tr("Show the preview"));
    if (!visible)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->clearHighestPriorityTask();
}

// ---- Check marks -----------------------------------------------------------

void MScanDialog::onTreeItemCheckChanged(FileNodeFT *item, Qt::CheckState newState)
{
    if (m_searchMode) {
        if (m_checkUpdateGuard)
            return;
        m_checkUpdateGuard = true;
        if (item) {
            item->checkState = newState;
        } else {
            for (FileNodeFT *hit : *m_search->topLevelNodes())
                hit->checkState = newState;
        }
        const int box = m_search->topLevelCheckState();
        if (ui->SelectAll->checkState() != box)
            ui->SelectAll->setCheckState(Qt::CheckState(box));
        m_pane->refreshCheckStates();
        updateSelectionInfo();
        m_checkUpdateGuard = false;
        return;
    }
    if (m_checkUpdateGuard || !item)
        return;
    m_checkUpdateGuard = true;
    item->checkState = newState;
    if (newState != Qt::PartiallyChecked) {
        // Breadth-first: deep trees cannot exhaust the stack.
        std::deque<FileNodeFT *> queue{item};
        while (!queue.empty()) {
            FileNodeFT *n = queue.front();
            queue.pop_front();
            n->checkState = newState;
            if (n->children)
                for (FileNodeFT *c : *n->children)
                    queue.push_back(c);
        }
    }
    for (FileNodeFT *p = item->parent; p; p = p->parent)
        p->checkState = combinedState(p->children);
    if (m_shownNode && ui->SelectAll->checkState() != m_shownNode->checkState)
        ui->SelectAll->setCheckState(Qt::CheckState(m_shownNode->checkState));
    m_pane->refreshCheckStates();
    updateSelectionInfo();
    m_checkUpdateGuard = false;
}

void MScanDialog::onSelectAllCheckboxChanged(int newState)
{
    if (m_searchMode) {
        if (newState == Qt::PartiallyChecked)
            return;
        onTreeItemCheckChanged(nullptr, Qt::CheckState(newState));
        return;
    }
    if (!m_shownNode) {
        const QSignalBlocker block(ui->SelectAll);
        ui->SelectAll->setCheckState(Qt::Unchecked);
        return;
    }
    if (!managerOf(m_shownNode) || (newState != Qt::Unchecked && newState != Qt::Checked))
        return;
    onTreeItemCheckChanged(m_shownNode, Qt::CheckState(newState));
}

QList<FileNodeFT *> MScanDialog::chosenFileNodes() const
{
    QList<FileNodeFT *> nodes;
    QSet<MFileID> seen;
    auto take = [&](FileSystemMgr *m) {
        QSet<FileNodeFT *> checked;
        m->collectCheckedFileNodes(&checked);
        QList<FileNodeFT *> ordered = checked.values();
        std::sort(ordered.begin(), ordered.end(),
                  [](FileNodeFT *a, FileNodeFT *b) { return a->fileId < b->fileId; });
        for (FileNodeFT *n : ordered)
            if (!seen.contains(n->fileId)) {
                seen.insert(n->fileId);
                nodes.append(n);
            }
    };
    if (m_searchMode) {
        take(m_search);
    } else if (typeTabShown()) {
        take(m_types);
    } else {
        take(m_allFiles);
        take(m_deleted);
    }
    return nodes;
}

void MScanDialog::updateSelectionInfo()
{
    // A file checked in two trees of the folder tab is one file to recover.
    // Files listed by name only are no part of what Restore Now promises:
    // they have no data to write.
    const QList<FileNodeFT *> nodes = chosenFileNodes();
    quint64 bytes = 0;
    int files = 0;
    for (FileNodeFT *n : nodes) {
        MFileInfo info;
        readFileInfo(&info, n->fileId);
        if (info.manager && info.attribute && (*info.attribute & MATTR_NO_DATA))
            continue;
        ++files;
        if (info.manager && info.size)
            bytes += *info.size;
    }
    ui->SelectText2->setText(QString::number(files));
    ui->SelectText4->setText(QtHelper::FormatSize(qint64(bytes), true));
    // Each tab keeps its own marks: the footer names the one "Restore Now" takes.
    const QString source = m_searchMode ? tr("search results") : typeTabShown() ? tr("File Type") : tr("File Location");
    ui->SelectText1->setText(tr("Chosen in %1:").arg(source));
    if (m_previewDialog)
        m_previewDialog->updateSelectionSummary(ui->SelectAll->checkState(), ui->SelectText2->text(),
                                                ui->SelectText4->text());
}

// ---- Item actions ----------------------------------------------------------

void MScanDialog::onDirTreeItemClicked(FileNodeFT *ft)
{
    m_folderTreeTouched = true;
    if (ft)
        showNode(ft);
}

void MScanDialog::onTypeTreeItemClicked(FileNodeFT *ft)
{
    m_typeTreeTouched = true;
    if (!ft)
        return;
    showNode(ft);
    if (ft->parent) {
        for (int id : {1, 2, 3, 4, 9})
            if (ft->parent == m_types->categoryNode(id)) {
                if (!m_iconMode)
                    on_IconModeButton_clicked();
                break;
            }
    }
}

void MScanDialog::onFileNodeDoubleClicked(FileNodeFT *ft)
{
    if (!ft)
        return;
    if (ft->isFolder || ft->fileId == kNoRecordId) {
        if (typeTabShown())
            m_pane->setTypeTreeCurrent(ft);
        else
            m_pane->setDirTreeCurrent(ft);
        showNode(ft);
        return;
    }
    openPreview(ft, false);
}

void MScanDialog::setPreviewOpener(PreviewOpener opener) { previewOpener() = std::move(opener); }

void MScanDialog::openPreview(FileNodeFT *node, bool hexMode)
{
    FileSystemMgr *manager = managerOf(node);
    if (!manager || node->isFolder || node->fileId == kNoRecordId)
        return;
    if (const PreviewOpener &opener = previewOpener()) {
        opener(this, node, hexMode);
        return;
    }
    if (!hexMode) {
        runPreviewWindow(node);
        return;
    }
    // The sector viewer in file mode: the file's details, its sectors,
    // clusters and runs, and its own bytes.
    if (!MKrintoSDK::root() || !MKrintoSDK::root()->GetFileManagerFromFileID(node->fileId)) {
        qDebug() << "Error: fm is null!";
        return;
    }
    MDeviceView view(nullptr, node->fileId, this);
    m_hexView = &view;
    view.exec();
    m_hexView = nullptr;
}

QList<FileNodeFT *> MScanDialog::previewList(FileNodeFT *node, int *start) const
{
    QList<FileNodeFT *> files;
    *start = 0;
    if (!node)
        return files;
    // Search results page through every hit; otherwise the files (not the
    // folders) of the node's own folder or suffix.
    const QList<FileNodeFT *> *rows = nullptr;
    if (m_searchMode && m_search->isValidNode(node))
        rows = m_search->topLevelNodes();
    else if (node->parent)
        rows = node->parent->children;
    if (rows) {
        for (FileNodeFT *n : *rows)
            if (!n->isFolder && n->fileId != kNoRecordId)
                files.append(n);
    } else {
        files.append(node); // a file on its own still opens
    }
    *start = qMax(0, int(files.indexOf(node)));
    return files;
}

PreviewDialog *MScanDialog::previewDialog() const { return m_previewDialog; }

int MScanDialog::failedPreviewCount() const
{
    const int open = m_previewDialog ? m_previewDialog->failedItemCount() - m_previewFailuresReported : 0;
    return m_failedPreviewCount + open;
}

bool MScanDialog::IsOkToNotifyNewVersion() const { return !m_modalChild && !m_recovering && !m_previewDialog; }

void MScanDialog::runPreviewWindow(FileNodeFT *node)
{
    int start = 0;
    const QList<FileNodeFT *> files = previewList(node, &start);
    if (files.isEmpty() || m_previewDialog)
        return;
    {
        PreviewDialog dialog(start, this);
        dialog.setNodes(managerOf(files.first()), files);
        // Marks set in the window's strip are this window's marks; its Recover
        // runs the recover entry over it, the shown file included.
        connect(&dialog, &PreviewDialog::notifyCheckStateChanged, this, &MScanDialog::onTreeItemCheckChanged);
        connect(&dialog, &PreviewDialog::notifyRecovery, this, [this](MDialogFrame *over) { handleRecoverOpt(over); });
        dialog.updateSelectionSummary(ui->SelectAll->checkState(), ui->SelectText2->text(), ui->SelectText4->text());
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            dialog.move(mapToGlobal(rect().center()) - dialog.rect().center());
        });
        MWinFrameBase::darkenWidget(this, &dialog, true);
        m_previewDialog = &dialog;
        m_previewFailuresReported = 0;
        dialog.exec();
        m_failedPreviewCount = failedPreviewCount();
        m_previewDialog = nullptr;
        MWinFrameBase::darkenWidget(this, &dialog, false);
    }
    // Results that waited for the window show now that nothing holds the
    // old nodes; a pass still running delivers its own.
    if (m_filterResultWaiting && !(m_filterThread && m_filterThread->isRunning()))
        slotFilterResult();
}

void MScanDialog::onFileInfoListItemSelectionChanged(FileNodeFT *ft)
{
    if (!ft || ft->fileId == kNoRecordId)
        return;
    // The highlighted row (the recover entry takes it when nothing is checked).
    if (!m_iconMode)
        m_pane->listAdapter()->setCurrentNode(ft);
    m_currentRow = ft;
    if (m_previewPaneAutoOpen) {
        m_deleteScanFinishPanel->hide();
        m_previewPaneAutoOpen = false;
        ui->FilePreviewFrame->show();
        setPreviewPaneVisible(true);
    }
    if (ui->PreviewInfo->isVisibleTo(this))
        showInPreviewPane(ft);
}

void MScanDialog::clearPreviewPane()
{
    m_currentRow = nullptr;
    m_previewTile->setFileNode(nullptr, nullptr, true, -1);
    for (QLabel *text : std::initializer_list<QLabel *>{ui->PreviewFileName, ui->PreviewSizeText, ui->PreviewPathText,
                                                        ui->PreviewChangeTimeText}) {
        text->clear();
        text->setToolTip(QString());
    }
    // The rule between the file and its facts goes with them: an empty pane
    // shows nothing that looks like a half-loaded file.
    for (QLabel *row : {ui->PreviewSize, ui->PreviewSizeText, ui->PreviewPath, ui->PreviewPathText,
                        ui->PreviewChangeTime, ui->PreviewChangeTimeText, ui->LineLabel})
        row->hide();
    // Nothing to open: no button that looks as if it would.
    ui->PreviewButton->setEnabled(false);
    ui->PreviewButton->hide();
    ui->PreviewHint->show();
}

void MScanDialog::showInPreviewPane(FileNodeFT *ft)
{
    m_currentRow = ft;
    ui->PreviewButton->setEnabled(true);
    ui->PreviewButton->show();
    ui->PreviewHint->hide();
    ui->PreviewPath->show();
    ui->PreviewPathText->show();
    ui->LineLabel->show();
    ui->PreviewButton->setText(ft->isFolder ? tr("Open") : tr("Preview"));
    m_previewTile->setFileNode(managerOf(ft), ft, true, -1);
    IMFileManager *fm = MKrintoSDK::root() ? MKrintoSDK::root()->GetFileManagerFromFileID(ft->fileId) : nullptr;
    if (!fm)
        return;
    QString created, changed;
    fm->FormatDateTimes(ft->fileId, &created, &changed, true);
    ui->PreviewSize->setVisible(!ft->isFolder);
    ui->PreviewSizeText->setVisible(!ft->isFolder);
    if (!ft->isFolder)
        ui->PreviewSizeText->setText(QtHelper::FormatSize(qint64(fm->GetSize(ft->fileId)), true));
    const QString path = fm->GetFullPath(ft->fileId);
    ui->PreviewPathText->setToolTip(path);
    ui->PreviewPathText->setText(ui->PreviewPathText->fontMetrics().elidedText(path, Qt::ElideMiddle, 150));
    const QString name = QFileInfo(path).fileName();
    ui->PreviewFileName->setText(name);
    ui->PreviewChangeTime->setVisible(!changed.isEmpty());
    ui->PreviewChangeTimeText->setVisible(!changed.isEmpty());
    if (!changed.isEmpty())
        ui->PreviewChangeTimeText->setText(changed.left(10));
}

QMenu *MScanDialog::makeMenu(FileNodeFT *node)
{
    auto *menu = new QMenu(this);
    menu->setObjectName("ItemMenu");
    if (node->isFolder) {
        menu->addAction(tr("Open folder"), this, [this, node] {
            if (managerOf(node))
                onFileNodeDoubleClicked(node);
        });
    } else {
        menu->addAction(tr("Preview item"), this, [this, node] {
            if (managerOf(node))
                openPreview(node, false);
        });
        menu->addAction(tr("Preview item in HEX mode"), this, [this, node] {
            if (managerOf(node))
                openPreview(node, true);
        });
    }
    return menu;
}

void MScanDialog::showMenu(FileNodeFT *node)
{
    if (!node || !managerOf(node))
        return;
    QMenu *menu = makeMenu(node);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

// ---- Controls --------------------------------------------------------------

void MScanDialog::on_HomeButton_clicked()
{
    MMessageDlg box(this);
    box.hideCloseButton();
    box.setTitle(tr("Return reminder"));
    box.setIcon(":/images/note/medium_risk.png");
    if (isScanRunning())
        box.setMessage(tr("Disk scanning is currently in progress. Returning to the main interface will cause the "
                          "scanning progress to be lost. It is recommended to continue recovery."),
                       tr("Return to home page"), tr("Continue scanning"));
    else
        box.setMessage(tr("The disk scan has been completed. Returning to the main interface will cause the scan "
                          "progress to be lost. It is recommended to continue the recovery."),
                       tr("Return to home page"), tr("Continue recovery"));
    darkenOwner(this);
    box.centreOn(this, 10);
    m_modalChild = &box;
    const bool stay = box.ask();
    m_modalChild = nullptr;
    if (stay) {
        undarkenOwner();
        return;
    }
    m_returningHome = true;
    if (!cancelAndWait(true, tr("Returning to the homepage, please wait..."),
                       QStringLiteral(":/images/return_home.png"), tr("Leave the scan and go home")))
        leaveScanBehind();
    undarkenOwner();
    returnHomeNow();
}

void MScanDialog::returnHomeNow()
{
    m_returningHome = true;
    m_callback->Cancel();
    stopFetchScanResult();
    // Nothing of this scan is served to the preview worker any more, and the
    // pane forgets the file it showed.
    m_fileServer->stop();
    m_previewTile->setFileNode(nullptr, nullptr, true, -1);
    m_currentRow = nullptr;
    waitForThreads();
    QCoreApplication::processEvents();
    const bool maximised = isMaximized();
    const QRect geometry = this->geometry();
    hide();
    QCoreApplication::processEvents();
    // The results are left behind: nothing reads the scanned devices any
    // more, so none of them stays open (a user may now safely remove the
    // disk), and the main window may list the devices again once they are
    // closed. A close can wait in the kernel as long as a read of a disk
    // that stopped answering, so the closes run off the GUI thread, holding
    // the devices until they have come back. A scan left behind still waits
    // on them in the kernel: its keeper holds them as they are and has them
    // closed when its call comes back.
    if (m_leftScan)
        m_leftScan->closeDevicesAtEnd();
    else
        DeviceCloser::start(m_devices);
    m_devices.clear();
    m_scanNodes.clear();
    SdkWrapper::instance()->releaseDevices(this);
    emit returnedHome(maximised, geometry);
}

void MScanDialog::on_PauseButton_clicked()
{
    ui->PauseButton->hide();
    ui->PlayButton->show();
    ui->HandleProgress->pause();
    if (!m_callback->IsPaused())
        m_callback->SetPaused(true);
    m_elapsedBankMs += m_elapsedTimer.elapsed();
    m_elapsedTimer.restart();
    m_panelTimer->stop();
    updateScanPanel();
    MTallix::instance()->reportFunctionUsage(4, {}, {}, {}, {}, {}, {}, {}, 0, int(m_elapsedBankMs / 1000));
}

void MScanDialog::on_PlayButton_clicked()
{
    ui->PauseButton->show();
    ui->PlayButton->hide();
    ui->HandleProgress->resume();
    if (m_callback->IsPaused())
        m_callback->SetPaused(false);
    m_elapsedTimer.restart();
    m_panelTimer->start(1000);
    updateScanPanel();
}

void MScanDialog::on_StopButton_clicked()
{
    // Nothing to stop once the scan has ended (a queued click, a stale
    // button), unless a deeper scan is about to replace it.
    const auto stoppable = [this] { return m_rescanPending || (isScanRunning() && !m_scanFinished); };
    if (!stoppable())
        return;
    std::unique_ptr<MMessageDlg> owned(makeStopPrompt(this));
    MMessageDlg &box = *owned;
    bool confirmed = false;
    if (auto *stop = box.findChild<QPushButton *>("Cancel"))
        connect(stop, &QPushButton::clicked, &box, [&confirmed] { confirmed = true; });
    darkenOwner(this);
    box.centreOn(this, 10);
    m_modalChild = &box;
    m_stopPrompt = &box;
    box.ask();
    m_stopPrompt = nullptr;
    m_modalChild = nullptr;
    // A scan that ended while the question was up closed it: nothing to stop.
    if (confirmed && stoppable()) {
        m_stoppedByUser = true;
        // A scan stuck on a disk that stopped answering cannot end: it is
        // left behind, and the window shows what it found, as it would have
        // had the disk answered.
        if (!cancelAndWait(false, tr("Scan is stopping, please wait..."), QStringLiteral(":/images/stop_scan.png"),
                           tr("Leave the scan and keep the files found")))
            leaveScanBehind();
    }
    undarkenOwner();
    MTallix::instance()->reportFunctionUsage(5, {}, {}, {}, {}, {}, {}, {}, 0, int(elapsedMs() / 1000));
}

void MScanDialog::on_DeepScan_clicked()
{
    if (leftScanWaits()) {
        showLeftScanRefusal(this);
        return;
    }
    const QList<IMDevice *> devices = m_devices;
    scanDevices(devices, 2, m_tabButton);
}

void MScanDialog::on_FileLocation_clicked()
{
    m_pane->showTree(false);
    ui->FileLocation->setEnabled(false);
    ui->FileType->setEnabled(true);
    showNode(m_folderTabNode);
    updateSelectionInfo();
}

void MScanDialog::on_FileType_clicked()
{
    m_pane->showTree(true);
    ui->FileLocation->setEnabled(true);
    ui->FileType->setEnabled(false);
    showNode(m_typeTabNode);
    if (m_typeTabNode && m_typeTabNode->parent && !m_iconMode)
        for (int id : {1, 2, 3, 4, 9})
            if (m_typeTabNode->parent == m_types->categoryNode(id)) {
                on_IconModeButton_clicked();
                break;
            }
    updateSelectionInfo();
}

void MScanDialog::on_IconModeButton_clicked()
{
    m_iconMode = true;
    applyViewMode();
}

void MScanDialog::on_ListModeButton_clicked()
{
    m_iconMode = false;
    applyViewMode();
}

void MScanDialog::on_ShowPreview_clicked()
{
    if (ui->PreviewInfo->isVisibleTo(this)) {
        setPreviewPaneVisible(false);
        return;
    }
    setPreviewPaneVisible(true);
    // The pane opens on the row highlighted in the list.
    FileNodeFT *row = m_iconMode ? nullptr : m_pane->listAdapter()->currentNode();
    if (row && row->fileId != kNoRecordId && managerOf(row))
        showInPreviewPane(row);
}

void MScanDialog::on_PreviewButton_clicked()
{
    if (m_currentRow && managerOf(m_currentRow))
        onFileNodeDoubleClicked(m_currentRow);
}

// ---- Search and filters ----------------------------------------------------

void MScanDialog::on_FindButton_clicked()
{
    if (!ui->FindLineEdit->hasFocus())
        return;
    on_FindLineEdit_returnPressed();
}

void MScanDialog::on_FindLineEdit_returnPressed()
{
    const QString text = ui->FindLineEdit->text();
    if (text.isEmpty())
        return;
    m_keyword = text;
    slotFilterDataChange();
}

void MScanDialog::on_FindLineEdit_textChanged(const QString &text)
{
    m_keyword = text;
    ui->ClearFrame->setVisible(!text.isEmpty());
    // Emptying the box by hand brings every result back at once.
    if (m_keyword.isEmpty() && !m_filterPass)
        slotFilterDataChange();
}

void MScanDialog::on_ClearButton_clicked()
{
    if (ui->FindLineEdit->text().isEmpty())
        return;
    // The keyword goes; what the filter bar still asks for stays applied.
    m_keyword.clear();
    {
        const QSignalBlocker block(ui->FindLineEdit);
        ui->FindLineEdit->clear();
    }
    ui->ClearFrame->hide();
    slotFilterDataChange();
}

void MScanDialog::on_BackFromSearchButton_clicked()
{
    // Back to the trees: the keyword and all four filters go, and the bar
    // no longer marks any of them as on.
    {
        const QSignalBlocker block(ui->FindLineEdit);
        ui->FindLineEdit->clear();
    }
    ui->ClearFrame->hide();
    m_keyword.clear();
    for (MFilterWidget *bar : std::as_const(m_filterBars))
        bar->setActive(0);
    m_filterResults.clear();
    m_filter->clear(2); // one re-filter pass through onFilterBarChange
}

void MScanDialog::on_CancelFilter_clicked()
{
    m_filter->reset();
    for (MFilterWidget *bar : std::as_const(m_filterBars))
        bar->setActive(0);
    ui->CancelFilter->hide();
    m_filterPass = nullptr;
    m_filterResults.clear();
    slotFilterDataChange();
}

void MScanDialog::setKeyword(const QString &keyword)
{
    ui->FindLineEdit->setText(keyword);
    m_keyword = keyword;
    slotFilterDataChange();
}

void MScanDialog::onFilterBarChange()
{
    // The worker gets its own copy of the criteria, never the live filter.
    ui->CancelFilter->setVisible(!m_filter->isEmpty());
    if (m_filter->isEmpty()) {
        setFilterPass(nullptr);
        return;
    }
    const MFilterCriteria criteria = m_filter->criteria();
    setFilterPass([criteria](const MFileInfo &info) { return criteria.passes(info); });
}

void MScanDialog::setFilterPass(std::function<bool(const MFileInfo &)> pass)
{
    m_filterPass = std::move(pass);
    slotFilterDataChange();
}

void MScanDialog::slotFilterDataChange()
{
    if (!m_filterThread)
        m_filterThread = new MThread<MScanDialog>(this, &MScanDialog::filterWorkerRun, this);
    if (m_filterThread->isRunning()) {
        // Run again with the newest criteria once this pass ends.
        m_filterRerun = true;
        return;
    }
    m_filterRerun = false;
    m_filterResults.clear();
    ScanFilterCriteria criteria{m_keyword.toLower(), m_filterPass};
    if (criteria.isEmpty()) {
        emit filterResult();
        return;
    }
    // The worker gets copies: the trees and the filter belong to this thread.
    m_workerCandidates = criteria.keyword.isEmpty() ? m_foundFiles : searchByKeyword(criteria.keyword);
    m_workerCriteria = std::move(criteria);
    m_filterThread->start();
}

void MScanDialog::filterWorkerRun()
{
    QList<MFileID> results;
    for (MFileID id : std::as_const(m_workerCandidates)) {
        if (!id)
            continue;
        if (m_workerCriteria.pass) {
            MFileInfo info;
            readFileInfo(&info, id);
            if (!info.manager || !m_workerCriteria.pass(info))
                continue;
        }
        results.append(id);
    }
    m_filterResults = std::move(results);
    m_filterPasses.fetch_add(1, std::memory_order_release);
    emit filterResult();
}

QList<MFileID> MScanDialog::searchByKeyword(const QString &keyword) const
{
    QList<MFileID> out;
    QSet<MFileID> seen;
    std::deque<FileNodeFT *> queue;
    for (FileNodeFT *top : *m_allFiles->topLevelNodes())
        if (top->children)
            for (FileNodeFT *c : *top->children)
                queue.push_back(c);
    auto addFile = [&](FileNodeFT *n) {
        if (!seen.contains(n->fileId)) {
            seen.insert(n->fileId);
            out.append(n->fileId);
        }
    };
    while (!queue.empty()) {
        FileNodeFT *n = queue.front();
        queue.pop_front();
        const QString &name = m_allFiles->nodeName(n);
        if (name.contains(keyword, Qt::CaseInsensitive)) {
            if (!n->isFolder) {
                addFile(n);
                continue;
            }
            std::deque<FileNodeFT *> below;
            if (n->children)
                for (FileNodeFT *c : *n->children)
                    below.push_back(c);
            while (!below.empty()) {
                FileNodeFT *b = below.front();
                below.pop_front();
                if (b->isFolder) {
                    if (b->children)
                        for (FileNodeFT *c : *b->children)
                            below.push_back(c);
                } else {
                    addFile(b);
                }
            }
            continue;
        }
        if (n->isFolder && n->children)
            for (FileNodeFT *c : *n->children)
                queue.push_back(c);
    }
    return out;
}

void MScanDialog::slotFilterResult()
{
    if (m_filterThread && m_filterThread->isRunning()) {
        // The worker emits as its last step; wait for it to return.
        m_filterThread->wait();
    }
    m_filterPasses.load(std::memory_order_acquire); // the worker's results are complete
    if (m_filterRerun) {
        slotFilterDataChange();
        return;
    }
    // The preview window pages through nodes of the list shown now, which
    // new results would free under it: they show once it has closed.
    if (m_previewDialog) {
        m_filterResultWaiting = true;
        return;
    }
    m_filterResultWaiting = false;
    if (m_keyword.isEmpty() && !m_filterPass) {
        switchToNormalMode();
    } else {
        showFilterResults();
    }
    emit filterApplied();
}

void MScanDialog::forgetSearchRow()
{
    // The search hits are about to be freed: nothing may keep one.
    if (m_currentRow && m_search->isValidNode(m_currentRow))
        clearPreviewPane();
}

void MScanDialog::switchToNormalMode()
{
    ui->BackFromSearchButton->hide();
    if (!m_searchMode)
        qDebug() << "switch to normal when it's not search mode";
    m_searchMode = false;
    m_pane->clear();
    forgetSearchRow();
    m_search->clear();
    ui->FindResult->clear();
    ui->Line->hide();
    ui->LeftFrame->show();
    m_shownNode = nullptr;
    showNode(typeTabShown() ? m_typeTabNode : m_folderTabNode);
}

void MScanDialog::showFilterResults()
{
    ui->FindResult->setText(tr("Find results: ") + QString::number(m_filterResults.size()) + tr(" Files"));
    ui->BackFromSearchButton->show();
    ui->Line->show();
    ui->LeftFrame->hide();
    m_pane->clear();
    forgetSearchRow();
    m_search->clear();
    for (MFileID id : std::as_const(m_filterResults))
        m_search->addNode(0, id);
    m_searchMode = true;
    m_shownNode = nullptr;
    showNode(nullptr);
}

// ---- Recover entry ---------------------------------------------------------

void MScanDialog::on_RecoverButton_clicked()
{
    // A running scan waits while the files are recovered and goes on
    // afterwards, also when the user had paused it before.
    const bool running = isScanRunning();
    if (running && !m_callback->IsPaused())
        on_PauseButton_clicked();
    handleRecoverOpt(this);
    if (running && isScanRunning())
        on_PlayButton_clicked();
}

QSet<MFileID> MScanDialog::recoverCandidates() const
{
    QSet<MFileID> chosen;
    for (FileNodeFT *n : chosenFileNodes())
        chosen.insert(n->fileId);
    // The file shown in the preview window counts, whatever its mark.
    if (m_previewDialog)
        if (FileNodeFT *shown = m_previewDialog->currentItem(); shown && !shown->isFolder &&
                                                                 shown->fileId != kNoRecordId && managerOf(shown))
            chosen.insert(shown->fileId);
    // Nothing checked: the row highlighted in the list of what the right
    // pane shows now (a folder row stands for every file below it). The
    // thumbnails have no highlighted row; a row of another folder or tab is
    // never taken, the list forgets it when the pane shows something else.
    if (chosen.isEmpty() && !m_iconMode) {
        FileNodeFT *row = m_pane->listAdapter()->currentNode();
        if (FileSystemMgr *manager = managerOf(row))
            manager->collectFileIds(row, &chosen);
    }
    chosen.remove(kNoRecordId);
    return chosen;
}

void MScanDialog::handleRecoverOpt(MWinFrameBase *parent)
{
    if (!parent)
        parent = this;
    RecoverRequest request;
    request.chosen = recoverCandidates();
    request.byType = typeTabShown() && !m_searchMode;
    request.foundFileCount = m_foundFileCount;
    request.foundFileBytes = qint64(m_foundFileBytes);
    request.reportInfo = &m_reportInfo;
    request.failedPreviewCount = failedPreviewCount();
    request.promptOwner = this;
    if (request.chosen.isEmpty()) {
        if (notSelectedPromptCount() == 0) {
            // First press with nothing chosen: how to choose, then the empty
            // boxes blink where the user can tick them.
            MWinFrameBase::darkenWidget(parent, this, true);
            showNotSelectedPrompt(parent);
            MWinFrameBase::darkenWidget(parent, this, false);
            reportRecoverClick(request);
            m_flashTicks = 0;
            m_flashTimer.start();
            return;
        }
        // Pressed again without changing folder: everything the right pane
        // shows, that is every file below the shown folder or category.
        if (FileSystemMgr *manager = managerOf(m_shownNode))
            manager->collectFileIds(m_shownNode, &request.chosen);
        request.chosen.remove(kNoRecordId);
        if (request.chosen.isEmpty()) {
            // Nothing is shown either (an empty folder, search results):
            // the boxes blink again rather than the button doing nothing.
            reportRecoverClick(request);
            m_flashTicks = 0;
            m_flashTimer.start();
            return;
        }
    }
    m_recovering = true;
    const RecoverOutcome outcome = recoverChosenFiles(parent, request, &m_recoveryDialogs);
    m_recovering = false;
    if (outcome.ran) {
        m_failedPreviewCount = 0;
        if (m_previewDialog)
            m_previewFailuresReported = m_previewDialog->failedItemCount();
        // The RAW guide's second step: files came back from the volume.
        if (outcome.restoredBytes > 0)
            MRawInfo::advanceStep(2);
    }
    emit recoveryFinished(outcome);
}

void MScanDialog::slotCheckBoxFlash()
{
    // Three blinks of the empty boxes of the trees, the list and the
    // thumbnails, then their usual look again.
    if (m_flashHoldTick >= 0 && m_flashTicks == m_flashHoldTick)
        return;
    ++m_flashTicks;
    if (m_flashTicks > 6) {
        ui->LeftRightSplitter->setStyleSheet(QString());
        m_flashTicks = 0;
        m_flashTimer.stop();
        return;
    }
    const QString image = m_flashTicks % 2 ? QStringLiteral(":/images/checkbox/checkbox_note1.png")
                                           : QStringLiteral(":/images/checkbox/check_check_n.png");
    ui->LeftRightSplitter->setStyleSheet(QStringLiteral("QCheckBox::indicator:unchecked{image:url(%1);}").arg(image));
    ui->LeftRightSplitter->repaint();
}

void MScanDialog::onMouseButtonRelease(QObject *obj, QEvent *)
{
    // A release reaches the window first and then its widgets; the window's
    // copy is the one counted.
    if (!obj || obj->isWidgetType())
        return;
    if (m_deleteScanFinishPanel && m_deleteScanFinishPanel->isVisible())
        m_deleteScanFinishPanel->startAutoHide(3000);
}
