#include "StandInPages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "AppGlobals.h"
#include "MFun.h"
#include "QtHelper.h"
#include "storage/Storage.h"

namespace {
struct TabEntry {
    TabButton tab;
    RecovMode mode;
};
const TabEntry kTabs[] = {
    {TabBtn_QuickScan, RecovMode_Normal},     {TabBtn_UsbScan, RecovMode_Normal},
    {TabBtn_RecycleBin, RecovMode_Normal},    {TabBtn_FormatPartition, RecovMode_Normal},
    {TabBtn_DeepRecovery, RecovMode_Normal},  {TabBtn_CustomFormat, RecovMode_Expert},
    {TabBtn_DiskBackup, RecovMode_Expert},    {TabBtn_ImageRecovery, RecovMode_Expert},
    {TabBtn_DiskViewer, RecovMode_Expert},    {TabBtn_Shredding, RecovMode_Expert},
};

RecovMode modeOf(TabButton tab) { return tab > 100 ? RecovMode_Expert : RecovMode_Normal; }

QString buttonText(TabButton tab)
{
    switch (tab) {
    case TabBtn_QuickScan: return SidebarStandIn::tr("Quick Scan");
    case TabBtn_UsbScan: return SidebarStandIn::tr("USB and Memory Cards");
    case TabBtn_RecycleBin: return SidebarStandIn::tr("Recycle Bin");
    case TabBtn_FormatPartition: return SidebarStandIn::tr("Formatted Partition");
    case TabBtn_DeepRecovery: return SidebarStandIn::tr("Deep Recovery");
    case TabBtn_CustomFormat: return SidebarStandIn::tr("Custom File Types");
    case TabBtn_DiskBackup: return SidebarStandIn::tr("Create Disk Image");
    case TabBtn_ImageRecovery: return SidebarStandIn::tr("Recover from Disk Image");
    case TabBtn_DiskViewer: return SidebarStandIn::tr("Disk Viewer");
    case TabBtn_Shredding: return SidebarStandIn::tr("File Shredding");
    default: return QString();
    }
}
} // namespace

// ---------------------------------------------------------------- sidebar

SidebarStandIn::SidebarStandIn(QWidget *parent) : QWidget(parent)
{
    setObjectName("sidebar");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 20, 16, 20);
    layout->setSpacing(6);
    m_logo = new QLabel(this);
    m_logo->setObjectName("sidebarLogo");
    m_logo->setPixmap(MFun::GetLogoPixmap(QSize(32, 32)));
    layout->addWidget(m_logo);
    layout->addSpacing(20);
    for (const TabEntry &e : kTabs) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("tabBtn_%1").arg(int(e.tab)));
        b->setCheckable(true);
        b->setProperty("btnType", "sidebarTab");
        b->setMinimumHeight(40);
        connect(b, &QPushButton::clicked, this, [this, tab = e.tab]() {
            if (!selectTab(tab) && m_buttons.value(tab))
                m_buttons.value(tab)->setChecked(m_current == tab);
        });
        m_buttons.insert(e.tab, b);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    m_modeButton = new QPushButton(this);
    m_modeButton->setObjectName("modeBtn");
    m_modeButton->setMinimumHeight(36);
    connect(m_modeButton, &QPushButton::clicked, this, [this]() {
        setRecovMode(m_mode == RecovMode_Normal ? RecovMode_Expert : RecovMode_Normal, TabBtn_None);
    });
    layout->addWidget(m_modeButton);
    retranslate();
    showModeButtons();
}

void SidebarStandIn::retranslate()
{
    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it)
        it.value()->setText(buttonText(it.key()));
    m_modeButton->setText(m_mode == RecovMode_Normal ? tr("Advanced tools") : tr("Back to recovery"));
}

void SidebarStandIn::showModeButtons()
{
    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it) {
        bool visible = modeOf(it.key()) == m_mode;
        if (it.key() == TabBtn_Shredding)
            visible = visible && m_shredVisible;
        it.value()->setVisible(visible);
    }
    retranslate();
}

void SidebarStandIn::setShredButtonVisible(bool visible)
{
    m_shredVisible = visible;
    showModeButtons();
}

bool SidebarStandIn::selectTab(TabButton tab)
{
    QPushButton *button = m_buttons.value(tab);
    if (!button || tab == m_current || modeOf(tab) != m_mode)
        return false;
    for (QPushButton *b : qAsConst(m_buttons))
        b->setChecked(b == button);
    m_current = tab;
    (m_mode == RecovMode_Normal ? m_lastNormal : m_lastExpert) = tab;
    emit OnSwitchTabBtn(tab);
    return true;
}

void SidebarStandIn::setRecovMode(RecovMode mode, TabButton tab)
{
    m_mode = mode;
    showModeButtons();
    if (tab == TabBtn_None)
        tab = mode == RecovMode_Normal ? m_lastNormal : m_lastExpert;
    selectTab(tab);
}

// ---------------------------------------------------------------- pages

QString StandInPage::titleOf(TabButton tab)
{
    switch (tab) {
    case TabBtn_QuickScan: return tr("Choose where the files were lost, then scan it");
    case TabBtn_UsbScan: return tr("Choose the USB drive or memory card to scan");
    case TabBtn_RecycleBin: return tr("Recover files emptied from the Recycle Bin");
    case TabBtn_FormatPartition: return tr("Recover files from a formatted partition");
    case TabBtn_DeepRecovery: return tr("Search a whole disk sector by sector");
    case TabBtn_CustomFormat: return tr("Find files of your own types");
    case TabBtn_DiskBackup: return tr("Save a disk to an image file");
    case TabBtn_ImageRecovery: return tr("Recover files from a disk image");
    case TabBtn_DiskViewer: return tr("Look at a disk's sectors");
    case TabBtn_Shredding: return tr("Shred files so they cannot be recovered");
    default: return QString();
    }
}

StandInPage::StandInPage(TabButton tab, QWidget *parent) : TabPageBase(parent)
{
    setTabID(tab);
    setObjectName(QStringLiteral("page_%1").arg(int(tab)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(50, 0, 50, 30);
    m_note = new QLabel(this);
    m_note->setObjectName("pageNote");
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_listHost = new QWidget;
    m_listHost->setObjectName("pageList");
    m_list = new QVBoxLayout(m_listHost);
    m_list->setAlignment(Qt::AlignTop);
    scroll->setWidget(m_listHost);
    layout->addWidget(scroll, 1);
    retranslate();
}

bool StandInPage::usesDiskList()
{
    switch (tabID()) {
    case TabBtn_CustomFormat:
    case TabBtn_ImageRecovery:
    case TabBtn_Shredding: return false;
    default: return true;
    }
}

void StandInPage::retranslate()
{
    m_note->setText(usesDiskList() || tabID() == TabBtn_Shredding
                        ? QString()
                        : tr("This tool comes with a later version of the program."));
    m_note->setVisible(!m_note->text().isEmpty());
    if (isVisible())
        refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

void StandInPage::refreshContent()
{
    ++m_refreshCount;
    m_listed.clear();
    while (QLayoutItem *item = m_list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!usesDiskList() || tabID() == TabBtn_DiskBackup || tabID() == TabBtn_DiskViewer)
        return;
    auto addRow = [this](const QString &text, const QString &action, std::function<void()> run) {
        auto *b = new QPushButton(QStringLiteral("%1    %2").arg(text, action), m_listHost);
        b->setObjectName("scanItem");
        b->setProperty("btnType", "scanItem");
        b->setMinimumHeight(44);
        connect(b, &QPushButton::clicked, this, run);
        m_list->addWidget(b);
        m_listed << text;
    };
    SdkWrapper *sdk = SdkWrapper::instance();
    const TabButton tab = tabID();
    if (tab == TabBtn_DeepRecovery) {
        if (SdkWrapper::DiskList *disks = sdk->diskList())
            for (const SdkWrapper::DiskInfo &d : *disks) {
                const SdkWrapper::DiskInfo *disk = &d;
                addRow(d.displayName + "  " + QtHelper::FormatSize(qint64(d.size), true), tr("Scan the whole disk"),
                       [this, disk]() { emit onClickDisk(disk, ScanType_Deep); });
            }
        return;
    }
    if (tab == TabBtn_QuickScan) {
        addRow(tr("Desktop"), tr("Scan"), [this]() { emit onClickPath(MFun::GetDesktopPath(), 1, ScanType_Delete); });
        addRow(tr("Recycle Bin"), tr("Scan"),
               [this]() { emit onClickPath(QStringLiteral("__recycle_bin__"), 2, ScanType_Delete); });
    }
    if (SdkWrapper::PartitionList *parts = sdk->partitionList())
        for (const SdkWrapper::PartitionInfo &p : *parts) {
            if (tab == TabBtn_UsbScan && !p.usb)
                continue;
            const SdkWrapper::PartitionInfo *part = &p;
            const QString text = p.displayName + "  " + QtHelper::FormatSize(qint64(p.size), true);
            if (tab == TabBtn_RecycleBin)
                addRow(text, tr("Scan"), [this, part]() { emit onClickPartitionForRecycleBin(part); });
            else
                addRow(text, tr("Scan"), [this, part, tab]() {
                    emit onClickPartitions({part}, tab == TabBtn_FormatPartition ? ScanType_Format : ScanType_Delete);
                });
        }
}

