/*
 * Runs a two-step page: first the file types are ticked on one of two tabs, then a partition is
 * picked from a list. One button moves between the steps, with m_firstStep deciding which of the
 * tabs and the list is visible. The contents of the tabs report changes through
 * onCheckStatusChanged, which refreshes m_nothingChecked, and the button reads that flag before it
 * leaves the first step. A picked partition passes through onClickPartitionsSlots, which hands the
 * ticked types to the engine before it sends the scan request on.
 */
#include "TabPageCustomFmtReco.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

#include "CustomRecoFormats.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"
#include "telemetry/MTallix.h"

// Replaceable, like setScanFileType below: both are called only when set, so an empty function
// turns the step off. The default darkens the owner window just when it is an MWinFrameBase and
// undoes that after the box.
std::function<void(TabPageCustomFmtReco *, const QString &)> TabPageCustomFmtReco::showTip =
    [](TabPageCustomFmtReco *page, const QString &text) {
        MMessageDlg box(page->window());
        auto *owner = qobject_cast<MWinFrameBase *>(page->window());
        if (owner)
            box.darkenOwner(owner);
        box.setTitle(TabPageCustomFmtReco::tr("Kind tips"));
        box.setMessage(text, QString(), TabPageCustomFmtReco::tr("Yes"));
        box.hideCancelButton();
        box.centreOn(page->window(), 0);
        box.ask();
        if (owner)
            box.undarkenOwner();
    };

std::function<void(const QStringList &)> TabPageCustomFmtReco::setScanFileType = [](const QStringList &types) {
    // Without an engine root the types are dropped silently. SetScanFileType wants a pointer to a
    // list it may change, hence the copy of the const argument.
    if (IMKrinto *root = MKrintoSDK::root()) {
        QStringList copy = types;
        root->SetScanFileType(&copy);
    }
};

TabPageCustomFmtReco::TabPageCustomFmtReco(QWidget *parent) : TabPageBase(parent)
{
    setObjectName("TabPageCustomFmtReco");
    setTabID(TabBtn_CustomFormat);
    resize(655, 433);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(40, 10, 40, 20);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("tabWidget");
    auto *tab0 = new QWidget;
    tab0->setObjectName("tab0");
    auto *tab0Layout = new QVBoxLayout(tab0);
    tab0Layout->setSpacing(0);
    tab0Layout->setContentsMargins(0, 0, 0, 0);
    m_default = new CustomRecoDefaultFmt(tab0);
    m_default->setObjectName("tabContent0");
    m_default->setMinimumHeight(80);
    m_default->setFrameShape(QFrame::StyledPanel);
    m_default->setFrameShadow(QFrame::Raised);
    tab0Layout->addWidget(m_default);
    auto *tab1 = new QWidget;
    tab1->setObjectName("tab1");
    auto *tab1Layout = new QVBoxLayout(tab1);
    tab1Layout->setSpacing(0);
    tab1Layout->setContentsMargins(0, 0, 0, 0);
    m_user = new CustomRecoCustomFmt(tab1);
    m_user->setObjectName("tabContent1");
    m_user->setFrameShape(QFrame::StyledPanel);
    m_user->setFrameShadow(QFrame::Raised);
    tab1Layout->addWidget(m_user);
    m_tabs->addTab(tab0, QString());
    m_tabs->addTab(tab1, QString());
    layout->addWidget(m_tabs);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("scrollArea");
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setObjectName("scrollAreaWidgetContents");
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_diskList = new GroupNormalDiskList(content);
    m_diskList->setObjectName("diskList");
    contentLayout->addWidget(m_diskList);
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll);

    auto *nextContainer = new QWidget(this);
    nextContainer->setObjectName("nextBtnContainer");
    nextContainer->setFixedHeight(50);
    auto *nextLayout = new QHBoxLayout(nextContainer);
    nextLayout->setSpacing(4);
    nextLayout->setContentsMargins(0, 10, 0, 0);
    m_tipContainer = new QFrame(nextContainer);
    m_tipContainer->setObjectName("tipContainer");
    m_tipContainer->setMinimumWidth(40);
    auto *tipLayout = new QHBoxLayout(m_tipContainer);
    tipLayout->setSpacing(5);
    tipLayout->setContentsMargins(0, 0, 0, 0);
    auto *tipIcon = new QLabel(m_tipContainer);
    tipIcon->setObjectName("label");
    tipIcon->setFixedSize(14, 14);
    tipIcon->setScaledContents(true);
    tipIcon->setPixmap(QPixmap(":/images/small_info_icon.png"));
    tipLayout->addWidget(tipIcon);
    m_tip = new QLabel(m_tipContainer);
    m_tip->setObjectName("tipLabel");
    tipLayout->addWidget(m_tip);
    nextLayout->addWidget(m_tipContainer);
    nextLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_next = new QPushButton(nextContainer);
    m_next->setObjectName("nextStepBtn");
    m_next->setFixedSize(112, 40);
    m_next->setEnabled(false);
    nextLayout->addWidget(m_next);
    layout->addWidget(nextContainer);
    // Opens on the user defined tab. currentChanged is not connected yet, so this switch does not
    // reach onTabChanged; the direct call near the end of the constructor makes up for it.
    m_tabs->setCurrentIndex(1);

    setStyleSheet(QtHelper::LoadStyleSheets({":/qss/tabpagecustomfmtreco.qss"}));
    m_next->setProperty("btnType", QStringLiteral("primarybtn"));
    m_default->initPage();
    m_user->initPage();
    // An explicit hide, so the list stays hidden when the page itself is shown. refreshContent
    // relies on this to do nothing during the first step.
    m_scroll->hide();
    connect(m_tabs, &QTabWidget::currentChanged, this, &TabPageCustomFmtReco::onTabChanged);
    // Both contents are connected through the CustomRecoCustomFmt signal, so the default content
    // has to stay derived from that class; currentContent depends on the same relation.
    connect(m_default, &CustomRecoCustomFmt::onCheckStatusChanged, this, &TabPageCustomFmtReco::onUpdateNextBtnStatus);
    connect(m_user, &CustomRecoCustomFmt::onCheckStatusChanged, this, &TabPageCustomFmtReco::onUpdateNextBtnStatus);
    connect(m_next, &QPushButton::clicked, this, &TabPageCustomFmtReco::on_nextStepBtn_clicked);
    m_diskList->setHeader(tr("local partitions"), false, false);
    contentLayout->addStretch();
    // The button stays enabled from here on, even with nothing ticked; a click then explains what
    // is missing.
    m_next->setEnabled(true);
    onTabChanged(m_tabs->currentIndex());
    retranslate();
}

// Looks the content up by type inside the current tab, so one function serves both tabs. Null when
// there is no current tab. The tab widget keeps its current page while hidden, so this also works
// in the second step.
CustomRecoCustomFmt *TabPageCustomFmtReco::currentContent() const
{
    QWidget *page = m_tabs->currentWidget();
    return page ? page->findChild<CustomRecoCustomFmt *>() : nullptr;
}

// Puts the page back to the first step, so it opens on the tabs the next time. The selected tab is
// left as it was.
void TabPageCustomFmtReco::onHide()
{
    m_firstStep = true;
    m_tabs->show();
    m_scroll->hide();
    m_next->setText(tr("next"));
}

QString TabPageCustomFmtReco::contentTitle()
{
    return tr("Select sample folder, and conduct feature extraction and recovery");
}

void TabPageCustomFmtReco::retranslate()
{
    setWindowTitle(tr("Form"));
    m_tabs->setTabText(0, tr("default format"));
    m_tabs->setTabText(1, tr("user defined format"));
    m_tip->setText(tr("if the required file format for recovery is not found, please use the custom file format"));
    // The caption follows the step, so a language change in the second step keeps the way back on
    // the button.
    m_next->setText(m_firstStep ? tr("Next") : tr("last"));
    m_diskList->setTitle(tr("local partitions"));
    m_default->retranslate();
    m_user->retranslate();
    // Fills the partition list again in the new language if it is showing; in the first step this
    // returns at once.
    refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

void TabPageCustomFmtReco::onTabChanged(int index)
{
    m_currentTab = index;
    // The hint sends users to the custom format, so it is shown only on tab 0, the default
    // formats.
    m_tipContainer->setVisible(index == 0);
    onUpdateNextBtnStatus();
}

void TabPageCustomFmtReco::onUpdateNextBtnStatus()
{
    CustomRecoCustomFmt *content = currentContent();
    // Only the flag changes here, not the button. No content counts as nothing ticked.
    m_nothingChecked = !(content && content->hasCheckedItem());
}

void TabPageCustomFmtReco::on_nextStepBtn_clicked()
{
    // Checked only on the way forward; going back from the partition list needs no selection.
    if (m_firstStep && m_nothingChecked) {
        // On the user defined tab an empty folder gets its own message, since without samples
        // there is nothing to tick. On tab 0 the folder plays no part.
        const bool noFolder = m_currentTab != 0 && m_user->isFolderEmpty();
        if (showTip)
            showTip(this, noFolder ? tr("Please select the sample folder to restore")
                                   : tr("Please select the file type you want to recover"));
        return;
    }
    // The same button goes both ways: true to false shows the partitions, false to true returns to
    // the tabs.
    m_firstStep = !m_firstStep;
    m_tabs->setVisible(m_firstStep);
    m_scroll->setVisible(!m_firstStep);
    m_next->setText(m_firstStep ? tr("next") : tr("last"));
    // Has to come after setVisible, because refreshContent returns early while the scroll area is
    // hidden; called before it, the list would stay unfilled on entering the second step.
    refreshContent();
    MTallix::instance()->reportFunctionUsage(10, QString(), QString(), QString(), QString(), QStringList(), QString(),
                                             QString(), false, 0);
}

void TabPageCustomFmtReco::refreshContent()
{
    // isHidden, not !isVisible: in the second step the list is refreshed even while the page as a
    // whole is off screen.
    if (m_scroll->isHidden())
        return;
    // Cleared before the list is tested, so a missing partition list leaves an empty group, not
    // stale items.
    m_diskList->clearItems();
    const SdkWrapper::PartitionList *list = SdkWrapper::instance()->partitionList();
    if (!list)
        return;
    for (const SdkWrapper::PartitionInfo &partition : *list) {
        // A partition without a unit passes this test and still gets an item.
        if (partition.unit && partition.unit->GetFileSystemType() == 8) // an unallocated stretch
            continue;
        auto *item = new DiskItem(this, 0);
        // The item is given the address of the record in the engine's list, so the items have to
        // be rebuilt when that list is replaced.
        item->setStorageUnit(&partition);
        item->setScanType(ScanType_Feature);
        m_diskList->addItem(item);
        // Goes to the slot, not straight to the page's own signal, because the file types must be
        // set first.
        connect(item, &DiskItemBase::onClickPartitions, this, &TabPageCustomFmtReco::onClickPartitionsSlots);
    }
}

void TabPageCustomFmtReco::onClickPartitionsSlots(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type)
{
    CustomRecoCustomFmt *content = currentContent();
    const QStringList types = content ? content->checkedFileTypes() : QStringList();
    // The order matters: a receiver of the signal below may start the scan at once, and it should
    // find the types already set. An empty list is passed on as well.
    if (setScanFileType)
        setScanFileType(types);
    emit onClickPartitions(partitions, type);
}
