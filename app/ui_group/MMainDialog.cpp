#include "FmResources.h"
#include "MMainDialog.h"

#include <memory>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "AppGlobals.h"
#include "AppServices.h"
#include "Feedback.h"
#include "MFun.h"
#include "MDeviceView.h"
#include "FolderTarget.h"
#include "InstanceWindowCommands.h"
#include "MMsg.h"
#include "MFolderNotice.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MPreviewLoader.h"
#include "MRawInfo.h"
#include "MScanDialog.h"
#include "MUSBRemind.h"
#include "MWaitDialogs.h"
#include "MainSidebar.h"
#include "QtHelper.h"
#include "ScenePages.h"
#include "TabPageCreateDiskBackup.h"
#include "TabPageCustomFmtReco.h"
#include "TabPageDestroyFile.h"
#include "TabPageRecovFromMirror.h"
#include "StartUpdater.h"
#include "StartupOption.h"
#include "krinto/Krinto.h"
#include "storage/DeviceMonitor.h"
#include "storage/Storage.h"

namespace {
MMainDialog *g_instance = nullptr;
TabButton g_currentMainTab = TabBtn_None;
MMainDialog::ScanLauncher g_launcher;
std::function<void()> g_quit;
constexpr int kEnableFileShredKey = 27;

bool isUsablePartition(IMDevice *device)
{
    if (!device || !device->IsPartition())
        return false;
    const qint32 fs = device->GetFileSystemType();
    return fs != 0 && fs != 7 && fs != 8; // unknown, zeroed, free space
}

// A target in the engine's own form ("D:", "D:\\Photos").
bool isDriveForm(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}
} // namespace

MMainDialog *MMainDialog::instance() { return g_instance; }
TabButton MMainDialog::currentMainTab() { return g_currentMainTab; }
void MMainDialog::setScanLauncher(ScanLauncher launcher) { g_launcher = std::move(launcher); }
void MMainDialog::setQuitAction(std::function<void()> quit) { g_quit = std::move(quit); }

MMainDialog::MMainDialog(QWidget *parent) : MWin(parent)
{
    FmInitResources();
    buildForm();
    setStyleSheet(QtHelper::LoadStyleSheets({"://qss/maindialog.qss"}));
    resize(1166, 762);
    useDefaultBackground();
    setDragHeight(52);

    m_titleBar->setLogoVisible(false);
    m_titleBar->setHandlesOwnButtons(false);
    m_titleBar->setSideMargins(20, 10);
    connect(m_titleBar, &RightTitleBar::onTitleBarBtnClicked, this, &MMainDialog::onTitleBarBtnClicked);
    connect(m_sidebar, &MainSidebar::OnSwitchTabBtn, this, &MMainDialog::SwitchTabPage);
    createPages();

    g_instance = this;
    MTallix::instance()->reportActive();
    connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, this, &MMainDialog::onDeviceUpdateFinished);
    connect(SdkWrapper::instance(), &SdkWrapper::devicesReleased, this, &MMainDialog::onDevicesReleased);
    MPreviewLoader::instance();

    m_burstTimer = new QTimer(this);
    m_burstTimer->setSingleShot(true);
    connect(m_burstTimer, &QTimer::timeout, this, &MMainDialog::onDeviceBurstSettled);
    // Clicks under way are watched where they enter the window, once each.
    qApp->installEventFilter(this);

    m_updateTimer = new QTimer(this);
    connect(m_updateTimer, &QTimer::timeout, this, &MMainDialog::slotUpdate);
    m_updateTimer->start(kUpdateIntervalMs);

    startShellIntegration();
    MMsgServer::instance().AddProcessor(this);
    if (StartupOption::instance().id() != 0)
        connect(this, &MMainDialog::sigInitDialog, this, &MMainDialog::onInitDialog, Qt::QueuedConnection);
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &MMainDialog::retranslateUi);
}

MMainDialog::~MMainDialog()
{
    qApp->removeEventFilter(this);
    disconnect(SdkWrapper::instance(), nullptr, this, nullptr);
    MMsgServer::instance().RemoveProcessor(this);
    delete m_scanDialog;
    m_scanDialog = nullptr;
    if (g_instance == this)
        g_instance = nullptr;
}

void MMainDialog::buildForm()
{
    setObjectName("MMainDialog");
    setWindowTitle(tr("Dialog"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("splitter");
    splitter->setHandleWidth(1);
    layout->addWidget(splitter);

    auto *left = new QWidget(splitter);
    left->setObjectName("leftContainer");
    left->setMinimumWidth(60);
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName("verticalLayout_2");
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // The sidebar offers the shredding tab when the remote configuration,
    // read before the start window opens this one, allows it.
    m_sidebar = new MainSidebar(left);
    leftLayout->addWidget(m_sidebar);

    auto *right = new QFrame(splitter);
    right->setObjectName("mainContentContainer");
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName("verticalLayout");
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RightTitleBar(right);
    m_titleBar->setObjectName("titleBar");
    rightLayout->addWidget(m_titleBar);
    m_contentTop = new QWidget(right);
    m_contentTop->setObjectName("mainContentTop");
    m_contentTop->setFixedHeight(98);
    auto *topLayout = new QHBoxLayout(m_contentTop);
    topLayout->setObjectName("horizontalLayout_2");
    topLayout->setContentsMargins(50, 30, 50, 30);
    m_topDesc = new QLabel(m_contentTop);
    m_topDesc->setObjectName("topDescLabel");
    topLayout->addWidget(m_topDesc);
    topLayout->addStretch(1);
    m_contentTop->installEventFilter(this); // the title fits the room the row gets
    rightLayout->addWidget(m_contentTop);

    // Without the right to read disks the window says so first, in plain
    // words, and how to get it; folders and images still work.
    m_rightsNotice = new QLabel(right);
    m_rightsNotice->setObjectName("rightsNotice");
    m_rightsNotice->setWordWrap(true);
    m_rightsNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Only as tall as its text: the page below keeps the room.
    m_rightsNotice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_rightsNotice->setVisible(AppGlobals::instance().diskRightsMissing);
    rightLayout->addWidget(m_rightsNotice);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 10000);
    left->setMinimumSize(250, 688);
    right->setMinimumSize(840, 688);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    retranslateUi();
}

void MMainDialog::createPages()
{
    auto *content = static_cast<QVBoxLayout *>(m_contentTop->parentWidget()->layout());
    const TabButton tabs[] = {TabBtn_QuickScan,    TabBtn_UsbScan,    TabBtn_RecycleBin,
                              TabBtn_FormatPartition, TabBtn_DeepRecovery, TabBtn_CustomFormat,
                              TabBtn_DiskBackup,   TabBtn_ImageRecovery, TabBtn_DiskViewer,
                              TabBtn_Shredding};
    // The disk viewer page opens the sector viewer over the chosen disk or partition.
    TabPageDiskHexViewer::setDeviceViewer([](IMDevice *unit, QWidget *window) {
        if (!SdkWrapper::instance()->isReady())
            return;
        const SdkWrapper::DeviceHold hold;
        MDeviceView view(unit, 0, window);
        view.exec();
    });
    for (TabButton tab : tabs) {
        TabPageBase *page = nullptr;
        switch (tab) {
        case TabBtn_QuickScan: page = new TabPageQuickScan(this); break;
        case TabBtn_UsbScan: page = new TabPageUSBScan(this); break;
        case TabBtn_RecycleBin: page = new TabPageRecycleBin(this); break;
        case TabBtn_FormatPartition: page = new TabPageFormat(this); break;
        case TabBtn_DeepRecovery: page = new TabPageDeepRecoveryLite(this); break;
        case TabBtn_CustomFormat: page = new TabPageCustomFmtReco(this); break;
        case TabBtn_DiskBackup: page = new TabPageCreateDiskBackup(this); break;
        case TabBtn_ImageRecovery: page = new TabPageRecovFromMirror(this); break;
        case TabBtn_DiskViewer: page = new TabPageDiskHexViewer(this); break;
        case TabBtn_Shredding: page = new TabPageDestroyFile(this); break;
        default: continue;
        }
        page->hide();
        page->setTabID(tab);
        content->addWidget(page, 1);
        m_pages.insert(tab, page);
        connect(page, &TabPageBase::updateContentTitle, this, &MMainDialog::updateContentTitle);
        connect(page, &TabPageBase::onClickPartitions, this, &MMainDialog::onClickPartitions);
        connect(page, &TabPageBase::onClickPath, this, &MMainDialog::onClickPath);
        connect(page, &TabPageBase::onClickDisk, this, &MMainDialog::onClickDisk);
        connect(page, &TabPageBase::onClickPartitionForRecycleBin, this, &MMainDialog::onClickParitionForRecycleBin);
        connect(page, &TabPageBase::onClickRefreshDisk, this, &MMainDialog::startRefreshAnime);
        connect(page, &TabPageBase::onSwitchToTab, this, &MMainDialog::OnSwitchTabBtnRequest, Qt::QueuedConnection);
        connect(MLanguage::instance(), &MLanguage::languageChange, page, &TabPageBase::slotRetranslateUi);
    }
}

void MMainDialog::startShellIntegration()
{
    bool ok = false;
    const int value = MFun::GetConfigValue(QStringLiteral("regist_shell_ext")).trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return;
    const QString text = tr("recovery deleted files");
    QThread *job = QThread::create([text]() { MFun::ApplyShellIntegration(text); });
    connect(job, &QThread::finished, job, &QObject::deleteLater);
    job->start(QThread::InheritPriority);
}

QString MMainDialog::descriptionText() const { return m_topDesc->text(); }
bool MMainDialog::descriptionVisible() const { return !m_contentTop->isHidden(); }
bool MMainDialog::deviceMonitorRunning() const { return m_monitor && m_monitor->isRunning(); }

void MMainDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    if (m_sidebar)
        m_sidebar->retranslate();
    m_rightsNotice->setText(rightsNoticeText());
}

QString MMainDialog::rightsNoticeText()
{
    QString text = tr("<b>Your disks cannot be read without administrator rights.</b><br>Fennmark only reads disks "
                      "and never changes them, but the system lets only an administrator read them.") +
                   "<br>";
    // The advice fits how asking ended: a password that can be entered next
    // time, or a desktop where nothing can ask for it.
    switch (AppGlobals::instance().diskRightsAsk) {
    case fmplat::ElevationResult::Refused:
        text += tr("To search a disk for deleted files, close Fennmark and start it again, then enter the "
                   "administrator password when you are asked for it. From a terminal you can also start it with:");
        break;
    case fmplat::ElevationResult::AgentMissing:
        text += tr("Fennmark could not ask for the administrator password: no password dialog (polkit "
                   "authentication agent) runs on this desktop. Start Fennmark from a terminal instead:");
        break;
    case fmplat::ElevationResult::PolkitMissing:
        text += tr("Fennmark could not ask for the administrator password: the polkit service does not answer. "
                   "Start Fennmark from a terminal instead:");
        break;
    case fmplat::ElevationResult::PkexecMissing:
        text += tr("Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not "
                   "installed. Start Fennmark from a terminal instead:");
        break;
    default: // our polkit action missing (or a start through pkexec that still cannot read)
        text += tr("Fennmark could not ask for the administrator password: its polkit rule is not installed "
                   "(installing Fennmark again puts it in place). Start Fennmark from a terminal instead:");
        break;
    }
    text += "<br><tt>sudo " + QCoreApplication::applicationFilePath().toHtmlEscaped() + "</tt><br>" +
            tr("Until then you can still open disk images.");
    return text;
}

// ---------------------------------------------------------------- showing

void MMainDialog::showAgain()
{
    show();
    if (m_refreshPending)
        startRefreshAnimeImpl(1000);
    if (!m_currentPage && !m_sidebar->selectTab(TabBtn_QuickScan))
        SwitchTabPage(TabBtn_QuickScan);
}

void MMainDialog::showMaximizedAgain()
{
    showMaximized();
    if (m_refreshPending)
        startRefreshAnimeImpl(1000);
    if (!m_currentPage && !m_sidebar->selectTab(TabBtn_QuickScan))
        SwitchTabPage(TabBtn_QuickScan);
}

void MMainDialog::showNormalAgain(const QRect &geometry)
{
    showNormal();
    setGeometry(geometry);
    if (m_refreshPending)
        startRefreshAnimeImpl(1000);
    if (!m_currentPage && !m_sidebar->selectTab(TabBtn_QuickScan))
        SwitchTabPage(TabBtn_QuickScan);
}

void MMainDialog::showEvent(QShowEvent *event)
{
    MWin::showEvent(event);
    // Device changes are watched only while this window is up.
    if (!m_monitor) {
        m_monitor = new fmplat::DeviceMonitor(this);
        connect(m_monitor, &fmplat::DeviceMonitor::deviceArrived, this, &MMainDialog::onDeviceChange);
        connect(m_monitor, &fmplat::DeviceMonitor::deviceRemoved, this, &MMainDialog::onDeviceChange);
        connect(m_monitor, &fmplat::DeviceMonitor::deviceAnswered, this, &MMainDialog::onDeviceAnswered);
    }
    QString why;
    if (!m_monitor->start(&why))
        qDebug().noquote() << "Device changes are not watched: " + why;
    emit sigInitDialog();
    if (LoadConversionTracker(ConversionTracker()))
        TrackConversionEvent(ConversionTracker(), "launch", QString(), QString(), 0, QString());
}

void MMainDialog::hideEvent(QHideEvent *event)
{
    // Device changes are still watched while the scan window stands in this
    // one's place: what changed meanwhile is listed when it comes back.
    MWin::hideEvent(event);
}

void MMainDialog::closeEvent(QCloseEvent *event) { MWin::closeEvent(event); }

void MMainDialog::onDeviceChange()
{
    if (!isVisible()) {
        // Listed when this window is shown again.
        m_refreshPending = true;
        return;
    }
    if (!m_burstClock.isValid())
        m_burstClock.start();
    const qint64 left = kDeviceBurstLimitMs - m_burstClock.elapsed();
    m_burstTimer->start(int(qBound<qint64>(0, left, kDeviceSettleMs)));
}

void MMainDialog::onDeviceAnswered()
{
    // A disk listed as not answering answers after all: the list is made
    // again with its table and volumes, now or when this window is back.
    if (isVisible())
        onDeviceChange();
    else
        m_refreshPending = true;
}

// ---------------------------------------------------------------- pages

void MMainDialog::OnSwitchTabBtnRequest(TabButton btn) { m_sidebar->selectTab(btn); }

void MMainDialog::SwitchTabPage(TabButton tab)
{
    if (m_currentPage && m_currentPage->tabID() == tab)
        return;
    TabPageBase *next = m_pages.value(tab);
    if (next) {
        if (m_currentPage) {
            m_currentPage->onHide();
            m_currentPage->hide();
        }
        m_currentPage = next;
        m_contentTop->setVisible(tab != TabBtn_Shredding);
        next->show();
        next->onShow();
        if (m_refreshPending && next->usesDiskList())
            startRefreshAnimeImpl(1000);
    }
    MTallix::instance()->setCurrentFunction(tab);
    MTallix::instance()->reportFunctionUsage(1, QString(), QString(), QString(), QString(), QStringList(), QString(), QString(), 0, 0);
    g_currentMainTab = tab;
}

void MMainDialog::updateContentTitle(TabButton tabID, QString title)
{
    if (m_currentPage && m_currentPage->tabID() == tabID) {
        m_topDesc->setText(title);
        fitDescription();
    }
}

void MMainDialog::fitDescription()
{
    const QMargins margins = m_contentTop->layout()->contentsMargins();
    const int room = m_contentTop->width() - margins.left() - margins.right();
    if (room <= 0)
        return;
    QFont font = m_topDesc->font();
    int px = 20;
    for (; px > 14; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(m_topDesc->text()) <= room)
            break;
    }
    m_topDesc->setStyleSheet(px == 20 ? QString() : QStringLiteral("font-size: %1px;").arg(px));
    // Still too long at the smallest size (a long translation): two lines
    // across the whole width instead of a cut line.
    const bool wrap = QFontMetrics(font).horizontalAdvance(m_topDesc->text()) > room;
    m_topDesc->setWordWrap(wrap);
    if (auto *row = qobject_cast<QBoxLayout *>(m_contentTop->layout())) {
        row->setStretch(0, wrap ? 1 : 0);
        row->setStretch(1, wrap ? 0 : 1);
    }
}

bool MMainDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentTop && event->type() == QEvent::Resize)
        fitDescription();
    const QEvent::Type type = event->type();
    if (watched->isWindowType() && watched == windowHandle() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease)) {
        if (type != QEvent::MouseButtonRelease) {
            // A press on the place of the box's close button a moment after
            // the box went, once it was up long enough to be aimed at, was
            // meant for that button: what came out from under it is not
            // what was meant. A press elsewhere on the box's place is the
            // user's next click, aimed at what the list now shows.
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPos();
            if (m_boxShownMs >= kPressAfterBoxMs && m_sinceBoxClosed.isValid() &&
                m_sinceBoxClosed.elapsed() < kPressAfterBoxMs && m_closedBoxButton.contains(at)) {
                qDebug() << "A press right after the device list was read again is ignored";
                m_swallowRelease = true;
                return true;
            }
            ++m_pressesHeld;
        } else {
            const bool swallow = m_swallowRelease;
            m_swallowRelease = false;
            m_pressesHeld = QGuiApplication::mouseButtons() == Qt::NoButton ? 0 : qMax(0, m_pressesHeld - 1);
            // The refresh that waited for the click runs once the click's
            // own work (a scan it starts) has been done.
            if (m_pressesHeld == 0 && m_refreshAfterPress)
                QTimer::singleShot(0, this, &MMainDialog::refreshAfterPress);
            if (swallow)
                return true;
        }
    }
    return MWin::eventFilter(watched, event);
}

void MMainDialog::resizeEvent(QResizeEvent *event)
{
    MWin::resizeEvent(event);
    fitDescription();
}

void MMainDialog::onTitleBarBtnClicked(RightTitleBar::TitleBarBtn btn)
{
    switch (btn) {
    case RightTitleBar::TitleBarBtn_Close: close(); break;
    case RightTitleBar::TitleBarBtn_Min: showMinimized(); break;
    case RightTitleBar::TitleBarBtn_Max:
        if (m_scanDialog)
            m_scanDialog->setGeometry(geometry());
        showMaximized();
        m_titleBar->update();
        break;
    case RightTitleBar::TitleBarBtn_Restore:
        showNormal();
        m_titleBar->update();
        break;
    }
}

void MMainDialog::slotUpdate() { startUpdater(true); }

// ---------------------------------------------------------------- device refresh

void MMainDialog::onUpdateDeviceEventCome()
{
    if (m_refreshRunning) {
        // The list being read may have missed this change.
        m_refreshAgain = true;
        return;
    }
    if (m_refreshPending)
        return;
    if (isVisible() && m_currentPage && m_currentPage->usesDiskList())
        startRefreshAnimeImpl(0);
    else
        m_refreshPending = true;
}

bool MMainDialog::deviceBurstWaiting() const { return m_burstTimer->isActive() || m_refreshAfterPress; }

void MMainDialog::onDeviceBurstSettled()
{
    if (m_burstTimer->isActive())
        return; // the burst went on meanwhile
    // Never pull the page away from a click under way: the box would take
    // its release, and the click would be lost.
    if (pressUnderWay()) {
        m_refreshAfterPress = true;
        return;
    }
    m_refreshAfterPress = false;
    m_burstClock.invalidate();
    onUpdateDeviceEventCome();
}

void MMainDialog::onClickRefreshDisk() { startRefreshAnimeImpl(1000); }
void MMainDialog::startRefreshAnime() { startRefreshAnimeImpl(1000); }

void MMainDialog::refreshAfterPress()
{
    if (!m_refreshAfterPress || pressUnderWay())
        return;
    if (m_refreshPending && !m_burstTimer->isActive()) {
        // A refresh asked while the click was under way.
        m_refreshAfterPress = false;
        if (!m_refreshRunning && isVisible() && m_currentPage && m_currentPage->usesDiskList())
            startRefreshAnimeImpl(0);
        return;
    }
    onDeviceBurstSettled();
}

void MMainDialog::startRefreshAnimeImpl(int mSec)
{
    if (m_refreshRunning)
        return; // one wait dialog at a time
    // A click under way (pressed, not yet released) would lose its release
    // to the box and to the page's new tiles: the refresh waits for it.
    if (pressUnderWay()) {
        m_refreshPending = true;
        m_refreshAfterPress = true;
        return;
    }
    // A prompt or window still uses devices of the list: the refresh, which
    // may release one of them, runs when they let go (onDevicesReleased).
    if (SdkWrapper::instance()->devicesHeld()) {
        m_refreshPending = true;
        return;
    }
    m_refreshRunning = true;
    m_refreshPending = false;
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &MMainDialog::onRefreshAnimTimeout);
    connect(m_refreshTimer, &QTimer::timeout, m_refreshTimer, &QObject::deleteLater);
    m_refreshTimer->start(mSec);
    showRefreshWait();
}

void MMainDialog::showRefreshWait()
{
    // Also for a click kept while a list that no refresh of this window
    // started is being read (an image opened, the first list).
    const bool clickWaits = m_deferredClick && !SdkWrapper::instance()->isReady();
    if (m_refreshWaitDialog) {
        if (clickWaits)
            m_refreshWaitDialog->setText(deferredClickText());
        return;
    }
    if (!m_refreshRunning && !clickWaits)
        return;
    MRefeshDevicesDlg dialog(this);
    if (clickWaits)
        dialog.setText(deferredClickText());
    m_refreshWaitDialog = &dialog;
    ++m_refreshWaitShown;
    dialog.darkenOwner(this);
    dialog.centreOn(this, 0);
    // Ends with the new list, or when the user closes the box: a disk that
    // does not answer may hold the list up for long, and the user may close
    // the window meanwhile (the list is taken when it comes).
    QElapsedTimer shown;
    shown.start();
    dialog.exec();
    m_boxShownMs = shown.elapsed();
    m_refreshWaitDialog = nullptr;
    dialog.undarkenOwner();
    m_closedBoxButton = dialog.closeButtonRect();
    m_sinceBoxClosed.start();
}

void MMainDialog::onRefreshAnimTimeout() { SdkWrapper::instance()->refresh(); }

void MMainDialog::onDevicesReleased()
{
    // Never from inside the hold's end: that may be the middle of a click.
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending && !m_refreshRunning && isVisible() && m_currentPage && m_currentPage->usesDiskList())
            startRefreshAnimeImpl(1000);
    });
}

QString MMainDialog::deferredClickText()
{
    return tr("The disk list is being read. What you chose opens as soon as it is read.");
}

bool MMainDialog::listUsable(const DeferredClick &click)
{
    // Between a refresh's start and its new list the units of the pages'
    // records may be gone: the click is kept (the last one, when there are
    // more), the wait shows with a word of it (its box may have been closed
    // while a disk held the list up), and the new list answers it.
    if (SdkWrapper::instance()->isReady())
        return true;
    qDebug() << "The device list is being read; the click is acted on when it comes";
    m_deferredClick = click;
    QTimer::singleShot(0, this, &MMainDialog::showRefreshWait);
    return false;
}

void MMainDialog::actOnDeferredClick()
{
    if (!m_deferredClick || !SdkWrapper::instance()->isReady())
        return;
    const DeferredClick click = *m_deferredClick;
    m_deferredClick.reset();
    // The records of the new list are found by where they lie (a volume
    // whose letter changed meanwhile is still the one chosen).
    const auto partitionOf = [](const QString &key) -> const SdkWrapper::PartitionInfo * {
        if (const SdkWrapper::PartitionList *list = SdkWrapper::instance()->partitionList())
            for (const SdkWrapper::PartitionInfo &p : *list)
                if (p.unit && SdkWrapper::placeKey(p.unit) == key)
                    return &p;
        return nullptr;
    };
    switch (click.kind) {
    case DeferredClick::Disk: {
        if (const SdkWrapper::DiskList *list = SdkWrapper::instance()->diskList())
            for (const SdkWrapper::DiskInfo &d : *list)
                if (d.unit && SdkWrapper::placeKey(d.unit) == click.keys.value(0)) {
                    clickDisk(&d, click.type, click.origin);
                    return;
                }
        break;
    }
    case DeferredClick::RecycleBin:
        if (const SdkWrapper::PartitionInfo *p = partitionOf(click.keys.value(0))) {
            clickPartitionForRecycleBin(p, click.origin);
            return;
        }
        break;
    case DeferredClick::Partitions: {
        QList<const SdkWrapper::PartitionInfo *> found;
        for (const QString &key : click.keys)
            if (const SdkWrapper::PartitionInfo *p = partitionOf(key))
                found << p;
        if (!found.isEmpty() && found.size() == click.keys.size()) {
            clickPartitions(found, click.type, click.origin);
            return;
        }
        break;
    }
    case DeferredClick::Path:
        clickPath(click.path, click.dst, click.type, click.origin);
        return;
    }
    refuseGoneClick();
}

MMessageDlg *MMainDialog::makeGoneClickBox(QWidget *parent)
{
    auto *box = new MMessageDlg(parent);
    box->setTitle(tr("Disk removed"));
    box->setIcon(QStringLiteral(":/images/note/medium_risk.png"));
    box->setMessage(tr("The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it "
                       "again and choose it once more."));
    box->hideCancelButton();
    return box;
}

void MMainDialog::refuseGoneClick()
{
    qDebug() << "What the click chose is no longer attached; the click is refused";
    std::unique_ptr<MMessageDlg> box(makeGoneClickBox(this));
    box->ask();
}

void MMainDialog::onDeviceUpdateFinished()
{
    // A list that arrives outside a refresh (the start window's, an image
    // load) leaves a pending change pending.
    if (m_refreshRunning)
        m_refreshPending = false;
    m_refreshRunning = false;
    if (m_refreshWaitDialog)
        m_refreshWaitDialog->accept();
    if (isVisible() && m_currentPage && m_currentPage->usesDiskList())
        m_currentPage->refreshContent();
    // A click kept while the list was read is answered now (out of the box's loop).
    if (m_deferredClick)
        QTimer::singleShot(0, this, &MMainDialog::actOnDeferredClick);
    // A change the list may have missed makes a burst of its own.
    if (m_refreshAgain) {
        m_refreshAgain = false;
        onDeviceChange();
    }
}

// ---------------------------------------------------------------- scans from the pages

TabButton MMainDialog::senderTab() const
{
    auto *page = qobject_cast<TabPageBase *>(sender());
    return page ? page->tabID() : (m_currentPage ? m_currentPage->tabID() : TabBtn_None);
}

bool MMainDialog::checkUsbReminder(const QList<IMDevice *> &devices)
{
    const QStringList empty = MUSBRemind::emptyReaders();
    if (empty.isEmpty())
        return true;
    bool match = false;
    for (IMDevice *device : devices)
        for (const QString &path : empty)
            if (device && device->GetName().compare(path, Qt::CaseInsensitive) == 0)
                match = true;
    if (!match)
        return true;
    // The reminder waits for a card: it closes itself on the device list
    // that a new device brings, so it holds no device (a hold would keep
    // that list from being made). The click is over, nothing of the list it
    // read is used after the box: the user picks again. So it comes before
    // any question that holds the devices.
    MUSBRemind remind(nullptr);
    remind.setWindowModality(Qt::ApplicationModal);
    darkenWidget(this, &remind, true);
    remind.move(geometry().center() - remind.rect().center());
    remind.exec();
    darkenWidget(this, &remind, false);
    return false;
}

void MMainDialog::ensureScanDialog()
{
    if (m_scanDialog)
        return;
    m_scanDialog = new MScanDialog(nullptr);
    connect(m_scanDialog, &MScanDialog::returnedHome, this, [this](bool maximised, QRect geometry) {
        if (maximised)
            showMaximizedAgain();
        else
            showNormalAgain(geometry);
    });
}

void MMainDialog::showScanDialog()
{
    if (isVisible()) {
        if (isMaximized()) {
            m_scanDialog->showMaximized();
        } else {
            m_scanDialog->showNormal();
            m_scanDialog->setGeometry(geometry());
        }
        hide();
    } else {
        m_scanDialog->show();
    }
}

void MMainDialog::launch(const ScanLaunch &request)
{
    if (g_launcher) {
        g_launcher(request);
        return;
    }
    // A scan left behind on a disk that stopped answering still runs in the
    // engine: the click is refused with a word, and the scan window (with
    // what it shows) is not touched.
    if (MScanDialog::leftScanWaits()) {
        qDebug() << "The scan was not started: a scan left behind still waits on its disk";
        MScanDialog::showLeftScanRefusal(this);
        return;
    }
    // The engine keeps the types of the last custom-format scan; a scan
    // started from any other page looks for every type again.
    if (request.origin != TabBtn_CustomFormat)
        TabPageCustomFmtReco::setScanFileType({});
    ensureScanDialog();
    bool started = false;
    switch (request.kind) {
    case ScanLaunch::Devices:
        started = m_scanDialog->scanDevices(request.devices, request.type, request.origin);
        break;
    case ScanLaunch::Path:
        started = m_scanDialog->scanPath(request.devices.value(0), request.folder, request.origin);
        break;
    case ScanLaunch::RecycleBin: started = m_scanDialog->scanRecycleBin(request.devices, request.origin); break;
    }
    if (!started)
        qDebug() << "The scan window refused the scan (one still runs)";
    showScanDialog();
}

void MMainDialog::onClickDisk(const SdkWrapper::DiskInfo *di, MScanType st)
{
    if (di)
        clickDisk(di, st, senderTab());
}

void MMainDialog::clickDisk(const SdkWrapper::DiskInfo *di, MScanType st, TabButton origin)
{
    if (!listUsable({DeferredClick::Disk, {SdkWrapper::placeKey(di->unit)}, st, origin, QString(), 0}))
        return;
    const QList<IMDevice *> devices{di->unit};
    if (!checkUsbReminder(devices))
        return;
    // Held before the question: the list it runs beside is not read again
    // until the click is done, and the disk is checked when it is answered.
    const SdkWrapper::ChosenDevices chosen(devices);
    if (!di->responsive) {
        if (!MScanDialog::askScanOfSilentDisk(this))
            return;
        if (!chosen.stillThere()) {
            refuseGoneClick();
            return;
        }
    }
    launch({ScanLaunch::Devices, devices, st, origin, QString()});
    MTallix::instance()->reportFunction(4, QString());
}

bool MMainDialog::confirmSilentDisks(const QList<const SdkWrapper::PartitionInfo *> &partitions,
                                     const SdkWrapper::ChosenDevices &chosen)
{
    // A partition of a disk that did not answer when it was listed (its
    // whole-disk unit, or a volume listed before it stopped) is scanned as
    // its disk is: only when the user wants to wait for it.
    bool silent = false;
    for (const SdkWrapper::PartitionInfo *p : partitions)
        silent = silent || (p && (p->isNotResponding() || (p->disk && !p->disk->responsive)));
    if (!silent)
        return true;
    if (!MScanDialog::askScanOfSilentDisk(this))
        return false;
    if (!chosen.stillThere()) {
        refuseGoneClick();
        return false;
    }
    return true;
}

void MMainDialog::onClickParitionForRecycleBin(const SdkWrapper::PartitionInfo *pi)
{
    if (pi)
        clickPartitionForRecycleBin(pi, senderTab());
}

void MMainDialog::clickPartitionForRecycleBin(const SdkWrapper::PartitionInfo *pi, TabButton origin)
{
    if (!listUsable({DeferredClick::RecycleBin, {SdkWrapper::placeKey(pi->unit)}, ScanType_Delete, origin, QString(), 0}))
        return;
    const QList<IMDevice *> devices{pi->unit};
    if (!checkUsbReminder(devices))
        return;
    const SdkWrapper::ChosenDevices chosen(devices);
    if (!confirmSilentDisks({pi}, chosen))
        return;
    launch({ScanLaunch::RecycleBin, devices, 0, origin, QString()});
    MTallix::instance()->reportFunction(2, QString());
}

void MMainDialog::onClickPartitions(QList<const SdkWrapper::PartitionInfo *> pi, MScanType st)
{
    clickPartitions(pi, st, senderTab());
}

void MMainDialog::clickPartitions(const QList<const SdkWrapper::PartitionInfo *> &pi, MScanType st, TabButton origin)
{
    QStringList keys;
    for (const SdkWrapper::PartitionInfo *p : pi)
        if (p && p->unit)
            keys << SdkWrapper::placeKey(p->unit);
    if (keys.isEmpty() || !listUsable({DeferredClick::Partitions, keys, st, origin, QString(), 0}))
        return;
    QList<IMDevice *> devices;
    for (const SdkWrapper::PartitionInfo *p : pi)
        if (p && p->unit)
            devices << p->unit;
    if (devices.isEmpty() || !checkUsbReminder(devices))
        return;
    const SdkWrapper::ChosenDevices chosen(devices);
    if (!confirmSilentDisks(pi, chosen))
        return;
    launch({ScanLaunch::Devices, devices, st, origin, QString()});
    MTallix::instance()->reportFunction(6, devices.first()->GetName());
}

void MMainDialog::onClickPath(QString path, int dst, MScanType st)
{
    clickPath(path, dst, st, senderTab());
}

void MMainDialog::clickPath(const QString &path, int dst, MScanType st, TabButton origin)
{
    if (!listUsable({DeferredClick::Path, {}, st, origin, path, dst}))
        return;
    const bool recycleBin = path == QLatin1String("__recycle_bin__");
    QList<IMDevice *> *all = nullptr;
    QList<IMDevice *> collected;
    if (recycleBin) {
        if (IMKrinto *root = MKrintoSDK::root(); root && root->GetDeviceList(nullptr, &all, false) && all)
            for (IMDevice *device : *all)
                if (isUsablePartition(device))
                    collected << device;
    } else if (const SdkWrapper::PartitionInfo *p = partitionOfTarget(path); p && isUsablePartition(p->unit)) {
        // The volume on the folder's own block device, wherever it is mounted.
        collected << p->unit;
    }
    if (!checkUsbReminder(collected))
        return;
    // The folder notice waits for the user with units in hand.
    const SdkWrapper::DeviceHold hold;
    if (recycleBin) {
        // The desktop's own trash lies on the Linux home, whose file system
        // the engine may not read: the user learns that before anything runs.
        const QString trash = MFolderNotice::desktopTrashFolder();
        if (collected.isEmpty() ||
            !MFolderNotice::isSearchedByName(fmplat::FileSystemTypeOfPath(existingFolderOf(trash))))
            explainUnsearchableFolder(trash, true, collected, origin);
        else
            launch({ScanLaunch::RecycleBin, collected, 0, origin, QString()});
    } else if (!collected.isEmpty()) {
        launch({ScanLaunch::Path, collected, 0, origin, path});
    } else {
        explainUnsearchableFolder(path, false, {}, origin);
    }
    MTallix::instance()->reportFunction(dst, path);
}

QString MMainDialog::existingFolderOf(const QString &path)
{
    QString folder = QDir::cleanPath(path);
    while (!folder.isEmpty() && !QFileInfo(folder).isDir() && folder != QLatin1String("/"))
        folder = QFileInfo(folder).path();
    return folder;
}

MFolderNotice::Facts MMainDialog::unsearchableFolderFacts(const QString &folder, bool trash,
                                                         const QList<IMDevice *> &recycleBins)
{
    MFolderNotice::Facts facts;
    facts.folder = folder;
    facts.name = QFileInfo(folder).fileName();
    facts.trash = trash;
    const FolderTarget target = isDriveForm(folder) ? FolderTarget() : LocateFolderTarget(existingFolderOf(folder));
    switch (target.where.outcome) {
    case fmplat::FolderVolume::Outcome::Network: facts.place = MFolderNotice::Place::Network; break;
    case fmplat::FolderVolume::Outcome::NoBlockDevice: facts.place = MFolderNotice::Place::Memory; break;
    case fmplat::FolderVolume::Outcome::DeviceUnknown: facts.place = MFolderNotice::Place::UnknownDisk; break;
    default: break;
    }
    const QString type = facts.place == MFolderNotice::Place::Disk ? target.fileSystemType : target.where.fsType;
    facts.fileSystem = MFolderNotice::fileSystemDisplayName(type);
    facts.searchable = MFolderNotice::isSearchedByName(type);
    facts.rightsMissing = AppGlobals::instance().diskRightsMissing;
    const SdkWrapper::PartitionInfo *p = isDriveForm(folder) ? partitionOfTarget(folder) : target.partition;
    if (p && p->unit) {
        facts.partition = p->unit;
        facts.partitionText = QStringLiteral("%1 (%2)").arg(p->name.right(2), QtHelper::FormatSize(qint64(p->size), true));
    }
    if (trash)
        facts.otherRecycleBins = int(recycleBins.size());
    return facts;
}

void MMainDialog::explainUnsearchableFolder(const QString &folder, bool trash, const QList<IMDevice *> &recycleBins,
                                            TabButton origin)
{
    const MFolderNotice::Facts facts = unsearchableFolderFacts(folder, trash, recycleBins);
    // What the notice offers to scan is held while it waits, and checked after.
    const SdkWrapper::ChosenDevices partition(facts.partition ? QList<IMDevice *>{facts.partition}
                                                              : QList<IMDevice *>{});
    const SdkWrapper::ChosenDevices bins(recycleBins);
    MFolderNotice notice(facts, this);
    const MFolderNotice::Choice choice = notice.ask();
    if ((choice == MFolderNotice::DeepScan && !partition.stillThere()) ||
        (choice == MFolderNotice::OtherRecycleBins && !bins.stillThere())) {
        refuseGoneClick();
        return;
    }
    switch (choice) {
    case MFolderNotice::DeepScan:
        launch({ScanLaunch::Devices, {facts.partition}, ScanType_Raw, origin, QString()});
        MTallix::instance()->reportFunction(6, facts.partition->GetName());
        break;
    case MFolderNotice::ShowDisks:
        // Never hide the page from inside its own click.
        QTimer::singleShot(0, this, [this] { OnSwitchTabBtnRequest(TabBtn_DeepRecovery); });
        break;
    case MFolderNotice::OtherRecycleBins:
        launch({ScanLaunch::RecycleBin, recycleBins, 0, origin, QString()});
        break;
    case MFolderNotice::Cancelled: break;
    }
}

// ---------------------------------------------------------------- start option and outside requests

void MMainDialog::onInitDialog()
{
    if (m_initDone)
        return;
    m_initDone = true;
    QTimer::singleShot(0, this, &MMainDialog::initDialogImpl);
}

void MMainDialog::initDialogImpl()
{
    StartupOption &option = StartupOption::instance();
    const int id = option.id();
    const QString argument = option.argument();
    option.set(0, QString());
    disconnect(this, &MMainDialog::sigInitDialog, this, &MMainDialog::onInitDialog);
    switch (id) {
    case 1: m_sidebar->setRecovMode(RecovMode_Expert, TabBtn_None); break;
    case 2: showFeedbackDialog(this); break;
    case 4:
        // This start's own request: what it alone may end with (a "$raw"
        // without RAW drives ends the program, as the start asked for nothing else).
        m_targetOfThisStart = true;
        handleScanTarget(argument);
        m_targetOfThisStart = false;
        // A scan request that names nothing usable still leaves the user a window.
        if (!isVisible() && !(m_scanDialog && m_scanDialog->isVisible()))
            showAgain();
        break;
    case 6: handleShredTarget(argument); break;
    default: break;
    }
}

bool MMainDialog::acceptsTarget()
{
    return g_currentMainTab != TabBtn_DiskBackup && !m_refreshWaitDialog && !m_refreshRunning &&
           SdkWrapper::instance()->isReady();
}

bool MMainDialog::canPromptUpdate() { return g_currentMainTab != TabBtn_DiskBackup; }

void MMainDialog::handleScanTarget(const QString &text)
{
    QString target;
    if (text.size() <= 2)
        target.clear();
    else if (!text.startsWith(QLatin1Char('$')))
        target = QFileInfo(text).isDir() ? text : QString();
    else if (text == QLatin1String("$recyclebin") || text == QLatin1String("$raw"))
        target = text;
    else if (text == QLatin1String("$wechat"))
        target = MFun::GetWeChatFilesPath();
    else if (text == QLatin1String("$qq"))
        target = MFun::GetQQFilesPath();
    if (target.isEmpty()) {
        qDebug().noquote() << "Scan target ignored: " + text;
        InstanceWindowCommands::instance().refuseTarget(this, text, mmsg::kTargetNoFolder);
        return;
    }
    qDebug().noquote() << "Scan target: " + target;
    scanTarget(target);
}

SdkWrapper::PartitionInfo *MMainDialog::partitionOfTarget(const QString &path)
{
    if (isDriveForm(path))
        return SdkWrapper::instance()->partitionOfPath(path.left(2).toUpper() + "\\");
    return LocateFolderTarget(path).partition;
}

bool MMainDialog::isDriveRoot(const QString &path)
{
    if (path.size() <= 3 && isDriveForm(path))
        return true;
    const FolderTarget target = LocateFolderTarget(path);
    return target.partition && target.volumeRoot();
}

void MMainDialog::scanTarget(const QString &text)
{
    if (text.isEmpty())
        return;
    SdkWrapper *sdk = SdkWrapper::instance();
    // The RAW guide and the folder notice wait for the user with units in hand.
    const SdkWrapper::DeviceHold hold;
    if (text.compare(QLatin1String("$recyclebin"), Qt::CaseInsensitive) == 0) {
        QList<IMDevice *> devices;
        if (SdkWrapper::PartitionList *parts = sdk->partitionList())
            for (const SdkWrapper::PartitionInfo &p : *parts)
                if (p.unit && p.unit->IsPartition() && !p.unit->UsesBackupBootSector())
                    devices << p.unit;
        if (devices.isEmpty())
            return;
        launch({ScanLaunch::RecycleBin, devices, 0, TabBtn_External, QString()});
        MTallix::instance()->reportFunction(11, devices.first()->GetName());
        return;
    }
    if (text.compare(QLatin1String("$raw"), Qt::CaseInsensitive) == 0) {
        QList<IMDevice *> devices;
        if (SdkWrapper::PartitionList *parts = sdk->partitionList())
            for (const SdkWrapper::PartitionInfo &p : *parts) {
                bool raw = false;
                if (p.isRawVolume(&raw) && raw)
                    devices << p.unit;
            }
        // Only this start's own request ends the program: a message from
        // another start (another user's program too) never ends a window
        // that is already up.
        if (devices.isEmpty()) {
            if (m_targetOfThisStart)
                quitApplication();
            else
                InstanceWindowCommands::instance().refuseTarget(this, text, mmsg::kTargetNoRaw);
            return;
        }
        // The guide explains what a RAW partition is; only "Restore now" goes on.
        const SdkWrapper::ChosenDevices chosen(devices);
        MRawInfo guide(nullptr);
        guide.showStep(1);
        if (guide.userChoice() != MRawInfo::ChoiceRestore) {
            if (m_targetOfThisStart)
                quitApplication();
            return;
        }
        if (!chosen.stillThere()) {
            refuseGoneClick();
            return;
        }
        launch({ScanLaunch::Devices, devices, ScanType_Raw, TabBtn_RawPartition, QString()});
        MTallix::instance()->reportFunction(10, devices.first()->GetName());
        return;
    }
    SdkWrapper::PartitionInfo *partition = partitionOfTarget(text);
    if (!partition || !partition->unit) {
        // No listed volume holds the folder (a network share, a file system
        // in memory, a disk that is not listed or cannot be told): the user
        // learns why and what still works, never nothing at all.
        explainUnsearchableFolder(text, false, {}, TabBtn_External);
        return;
    }
    const QList<IMDevice *> devices{partition->unit};
    const QString name = partition->unit->GetName();
    if (!isDriveRoot(text)) {
        // A folder on a file system the engine cannot search by name (a
        // messenger's folder on a Linux home): say so rather than scan nothing.
        if (!isUsablePartition(partition->unit)) {
            explainUnsearchableFolder(text, false, {}, TabBtn_External);
            return;
        }
        launch({ScanLaunch::Path, devices, 0, TabBtn_External, text});
        MTallix::instance()->reportFunction(11, name);
        return;
    }
    bool raw = false;
    if (partition->isRawVolume(&raw) && raw) {
        launch({ScanLaunch::Devices, devices, ScanType_Raw, TabBtn_RawPartition, QString()});
        MTallix::instance()->reportFunction(10, name);
        return;
    }
    launch({ScanLaunch::Devices, devices, ScanType_Delete_Deep, TabBtn_External, QString()});
    MTallix::instance()->reportFunction(11, name);
}

void MMainDialog::quitApplication()
{
    if (g_quit)
        g_quit();
    else
        QCoreApplication::quit();
}

void MMainDialog::handleShredTarget(const QString &text)
{
    if (text.size() <= 2)
        return;
    qDebug().noquote() << "Shred target: " + text;
    if (CloudConfig::instance()->intValue(kEnableFileShredKey, 0) == 0) {
        qDebug() << "Shred target ignored: file shredding is switched off";
        return;
    }
    if (text != QLatin1String("$recyclebin")) {
        QStringList kept;
        for (QString part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            part = QDir::toNativeSeparators(part);
            if (part.size() > 1 && part.endsWith(QDir::separator()))
                part.chop(1);
            if (QtHelper::PathExists(part))
                kept << part;
        }
        if (!kept.isEmpty()) {
            auto *shred = qobject_cast<TabPageDestroyFile *>(m_pages.value(TabBtn_Shredding));
            if (shred && m_currentPage == shred)
                shred->addPaths(kept);
            else if (shred)
                shred->setPendingPaths(kept);
        }
    }
    QTimer::singleShot(0, this, [this]() {
        // Already in expert mode the mode switch does nothing: select the tab itself.
        if (!m_sidebar->setRecovMode(RecovMode_Expert, TabBtn_Shredding))
            m_sidebar->selectTab(TabBtn_Shredding);
        SwitchTabPage(TabBtn_Shredding);
    });
}
