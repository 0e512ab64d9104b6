/*
 * Builds two columns of tab buttons from one table and keeps one tab current across both modes. A
 * click reaches selectTab, which accepts ids of the current mode only, moves the checked state
 * inside that mode's button map, records the tab and then emits OnSwitchTabBtn. Each mode
 * remembers its last tab, so switching modes brings that tab back. The mode must be stored before
 * a tab is selected, because it decides which map and which id range selectTab uses.
 */
#include "MainSidebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "FmResources.h"
#include "MFun.h"
#include "QtHelper.h"
#include "MImageLabel.h"
#include "MLanguage.h"
#include "cloudconfig/CloudConfig.h"

namespace {
struct TabRow {
    int mode;
    TabButton id;
    const char *icon;
};
// The buttons stand in their column in this order. A new tab also needs a case in tabText, or its
// caption is empty, and an id in the range selectTab accepts for its mode: up to 99 for scene
// pages, from 101 for expert tools.
const TabRow kTabs[] = {
    {RecovMode_Normal, TabBtn_QuickScan, "tabbtn_quickscan"},
    {RecovMode_Normal, TabBtn_UsbScan, "tabbtn_usb"},
    {RecovMode_Normal, TabBtn_RecycleBin, "tabbtn_recyclebin"},
    {RecovMode_Normal, TabBtn_FormatPartition, "tabbtn_formatdisk"},
    {RecovMode_Normal, TabBtn_DeepRecovery, "tabbtn_deeprecov_lite"},
    {RecovMode_Expert, TabBtn_CustomFormat, "tabbtn_custom"},
    {RecovMode_Expert, TabBtn_DiskBackup, "tabbtn_createbackup"},
    {RecovMode_Expert, TabBtn_ImageRecovery, "tabbtn_recvfrommirror"},
    {RecovMode_Expert, TabBtn_DiskViewer, "tabbtn_hex_view"},
    {RecovMode_Expert, TabBtn_Shredding, "tabbtn_file_destroy"},
};
constexpr int kEnableFileShredKey = 27;
} // namespace

// ---------------------------------------------------------------- tab button

MainSidebarTabBtn::MainSidebarTabBtn(const QString &iconBase, TabButton id, QWidget *parent)
    : QPushButton(parent), m_id(id),
      m_normal(QStringLiteral(":/images/main_tab/%1.png").arg(iconBase)),
      m_checked(QStringLiteral(":/images/main_tab/%1_h.png").arg(iconBase))
{
    setObjectName(QStringLiteral("tabBtn_%1").arg(int(id)));
    setCheckable(true);
    setProperty("btnType", QStringLiteral("mainTabBtn"));
    // OnTabBtnClicked reads this property back from the sender to learn which tab was clicked.
    setProperty("id", int(id));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(48);
}

void MainSidebarTabBtn::paintEvent(QPaintEvent *event)
{
    // The base class paints background and caption first, so the icon lands on top. It covers x 10
    // to 30, clear of the caption, which the sidebar's style sheet starts at 38.
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A tab without a highlighted picture keeps its normal one while checked.
    const QPixmap &picture = isChecked() && !m_checked.isNull() ? m_checked : m_normal;
    painter.drawPixmap(QRect(10, 15, 20, 20), picture);
}

// ---------------------------------------------------------------- logo

LeftProductLogo::LeftProductLogo(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("LeftProductLogo"));
    setFixedHeight(100);
    auto *row = new QHBoxLayout(this);
    // Margins of 34 above and below leave 32 of the fixed height of 100, just the icon's height.
    row->setContentsMargins(24, 34, 24, 34);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedSize(32, 32);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/logo_32.png")));
    m_text = new MImageLabel(this);
    m_text->setObjectName(QStringLiteral("label_2"));
    m_text->setMaximumSize(160, 28);
    m_text->setMinimumSize(100, 22);
    row->addWidget(icon);
    row->addWidget(m_text);
    row->addStretch(1);
    retranslate();
}

void LeftProductLogo::retranslate()
{
    m_logoPath = MLanguage::instance()->localizedLogoPath(QStringLiteral(":/images/logo_text.png"));
    m_text->setPixmap(QPixmap(m_logoPath));
}

void LeftProductLogo::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!MFun::HasSwitch(QStringLiteral("Test")))
        return;
    // Test builds only: the eleventh press proves the crash handler writes a dump.
    static int presses = 0;
    if (++presses == 11) {
        // The volatile operands keep the compiler from working out or dropping the division.
        volatile int zero = 0;
        volatile int crash = 1 / zero;
        Q_UNUSED(crash);
    }
}

// ---------------------------------------------------------------- sidebar

MainSidebar::MainSidebar(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("GroupMainSidebar"));
    resize(333, 632);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 40);
    m_logo = new LeftProductLogo(this);
    m_logo->setObjectName(QStringLiteral("logoPlaceHolder"));
    column->addWidget(m_logo);

    // Adds a box to the sidebar with its heading as the first row and hands the heading back
    // through label. Tab buttons are appended to the box's layout later, so they come below the
    // heading.
    auto makeColumn = [this, column](const char *name, const char *labelName, QLabel **label) {
        auto *box = new QWidget(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        layout->setContentsMargins(20, 20, 20, 20);
        *label = new QLabel(box);
        (*label)->setObjectName(QString::fromLatin1(labelName));
        layout->addWidget(*label);
        column->addWidget(box);
        return box;
    };
    m_sceneColumn = makeColumn("tabContainerNormalMode", "recovModeLabel", &m_sceneLabel);
    m_expertColumn = makeColumn("tabContainerExpertMode", "recovModeLabel2", &m_expertLabel);
    // Takes the spare height, which keeps the mode switch at the bottom.
    column->addStretch(1);

    auto *switchRow = new QWidget(this);
    switchRow->setObjectName(QStringLiteral("modeSwitch"));
    switchRow->setFixedHeight(24);
    auto *row = new QHBoxLayout(switchRow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_expertSwitch = new QPushButton(switchRow);
    m_expertSwitch->setObjectName(QStringLiteral("modeSwitchExpertBtn"));
    m_normalSwitch = new QPushButton(switchRow);
    m_normalSwitch->setObjectName(QStringLiteral("modeSwitchNormalBtn"));
    for (QPushButton *b : {m_expertSwitch, m_normalSwitch}) {
        b->setMinimumWidth(120);
        b->setMaximumWidth(800);
        b->setFixedHeight(24);
        b->setCursor(Qt::PointingHandCursor);
    }
    row->addStretch(1);
    row->addWidget(m_expertSwitch);
    row->addWidget(m_normalSwitch);
    row->addStretch(1);
    column->addWidget(switchRow);

    // A plain QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "#GroupMainSidebar { background: white; }"
        "#recovModeLabel, #recovModeLabel2 { color: #888888; margin-bottom: 10px; }"
        "QPushButton[btnType=\"mainTabBtn\"] { border: none; color: #111111; background: none;"
        " text-align: left; padding-left: 38px; font-size: 14px; }"
        "QPushButton[btnType=\"mainTabBtn\"]:hover { color: #20B7F8; }"
        "QPushButton[btnType=\"mainTabBtn\"]:checked { background: #20B7F8; color: white; border-radius: 8px; }"
        "#modeSwitchExpertBtn, #modeSwitchNormalBtn { border: 1px solid #20B7F8; border-radius: 12px;"
        " color: #20B7F8; background: white; }"));

    // A zero value leaves the shredding button out altogether, so tabButton returns null for that
    // tab and the tab cannot be selected.
    const bool shredding = CloudConfig::instance()->intValue(kEnableFileShredKey, 0) != 0;
    for (const TabRow &tab : kTabs) {
        if (tab.id == TabBtn_Shredding && !shredding)
            continue;
        QWidget *box = tab.mode == RecovMode_Normal ? m_sceneColumn : m_expertColumn;
        auto *button = new MainSidebarTabBtn(QString::fromLatin1(tab.icon), tab.id, box);
        connect(button, &QPushButton::clicked, this, &MainSidebar::OnTabBtnClicked);
        box->layout()->addWidget(button);
        (tab.mode == RecovMode_Normal ? m_sceneButtons : m_expertButtons).insert(tab.id, button);
    }
    // These slots carry names that connectSlotsByName would also bind; calling it here as well
    // would run them twice per click.
    connect(m_expertSwitch, &QPushButton::clicked, this, &MainSidebar::on_modeSwitchExpertBtn_clicked);
    connect(m_normalSwitch, &QPushButton::clicked, this, &MainSidebar::on_modeSwitchNormalBtn_clicked);
    // The captions need the filled maps, and selectTab refuses any tab while the mode is still
    // RecovMode_None, so the order matters. The signal sent by this first selection comes before
    // an owner can connect to the sidebar; the owner can read currentTab instead.
    retranslate();
    showMode(RecovMode_Normal);
    m_mode = RecovMode_Normal;
    selectTab(TabBtn_QuickScan);
}

QString MainSidebar::tabText(int tab)
{
    switch (tab) {
    case TabBtn_QuickScan: return tr("Quick scan recovery");
    case TabBtn_UsbScan: return tr("U disk/memory card recovery");
    case TabBtn_RecycleBin: return tr("Recovery for emptying the recycle bin");
    case TabBtn_FormatPartition: return tr("Recovery for formatting the disk");
    case TabBtn_DeepRecovery: return tr("Deep recovery");
    case TabBtn_CustomFormat: return tr("Recovery for custom file format");
    case TabBtn_DiskBackup: return tr("Create disk backup");
    case TabBtn_ImageRecovery: return tr("Recover from backup image");
    case TabBtn_DiskViewer: return tr("View HEX data");
    case TabBtn_Shredding: return tr("File Shredding");
    default: return QString();
    }
}

void MainSidebar::retranslate()
{
    m_sceneLabel->setText(tr("Scene recovery mode"));
    m_expertLabel->setText(tr("Expert mode"));
    m_expertSwitch->setText(tr("Expert Mode"));
    m_normalSwitch->setText(tr("Scene Mode"));
    m_logo->retranslate();
    applyTabTexts();
}

void MainSidebar::applyTabTexts()
{
    // Starts from the full caption each time, so a text shortened earlier is not shortened again.
    for (auto *map : {&m_sceneButtons, &m_expertButtons})
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            QtHelper::SetElidedText(it.value(), tabText(it.key())); // the column's width is fixed
}

MainSidebarTabBtn *MainSidebar::tabButton(int tab) const
{
    if (MainSidebarTabBtn *b = m_sceneButtons.value(tab))
        return b;
    return m_expertButtons.value(tab);
}

bool MainSidebar::selectIn(QMap<int, MainSidebarTabBtn *> &buttons, int &last, int tab)
{
    // The last tab starts at 0, which has no button, so the first selection has nothing to
    // release.
    if (MainSidebarTabBtn *previous = buttons.value(last)) {
        previous->setChecked(false);
        previous->setEnabled(true);
    }
    MainSidebarTabBtn *button = buttons.value(tab);
    if (!button)
        return false;
    // A checkable button would toggle off when clicked again; disabling the selected one prevents
    // that, and it is enabled again when another tab takes over.
    button->setEnabled(false);
    button->setChecked(true);
    last = tab;
    return true;
}

// Returns true only if the tab changed and the signal was sent. The current tab, an id of the
// other mode and an id without a button give false: in scene mode 101 fails the range test, so a
// caller goes through setRecovMode to reach it. The id 100 belongs to neither range.
bool MainSidebar::selectTab(int tab)
{
    if (tab == m_current)
        return false;
    if (m_mode == RecovMode_Expert) {
        if (tab < 101 || !selectIn(m_expertButtons, m_lastExpert, tab))
            return false;
    } else if (m_mode == RecovMode_Normal) {
        if (tab > 99 || !selectIn(m_sceneButtons, m_lastScene, tab))
            return false;
    } else {
        return false;
    }
    // Recorded before the signal, so a handler sees the new tab in currentTab, and a handler that
    // selects the same tab again stops at the first test.
    m_current = tab;
    emit OnSwitchTabBtn(static_cast<TabButton>(tab));
    return true;
}

// Changes visibility only; callers set m_mode themselves. The switch button shown is the one that
// leads to the other mode.
void MainSidebar::showMode(int mode)
{
    const bool expert = mode == RecovMode_Expert;
    m_expertColumn->setVisible(expert);
    m_sceneColumn->setVisible(!expert);
    m_expertSwitch->setVisible(!expert);
    m_normalSwitch->setVisible(expert);
}

// With tab 0 the mode's last tab comes back, or its default if none was selected yet. Asking for
// the mode already in use returns false and ignores tab, so a caller staying in one mode uses
// selectTab.
bool MainSidebar::setRecovMode(int mode, int tab)
{
    if (mode == m_mode || (mode != RecovMode_Normal && mode != RecovMode_Expert))
        return false;
    showMode(mode);
    m_mode = mode;
    // The mode has changed by now, whatever selectTab answers.
    if (tab != 0)
        return selectTab(tab);
    if (mode == RecovMode_Expert)
        selectTab(m_lastExpert ? m_lastExpert : TabBtn_CustomFormat);
    else
        selectTab(m_lastScene ? m_lastScene : TabBtn_QuickScan);
    return true;
}

void MainSidebar::OnTabBtnClicked()
{
    // A direct call has no sender and does nothing.
    if (QObject *s = sender())
        selectTab(s->property("id").toInt());
}

void MainSidebar::on_modeSwitchExpertBtn_clicked()
{
    if (m_mode == RecovMode_Expert)
        return;
    showMode(RecovMode_Expert);
    m_mode = RecovMode_Expert;
    selectTab(m_lastExpert ? m_lastExpert : TabBtn_CustomFormat);
}

void MainSidebar::on_modeSwitchNormalBtn_clicked()
{
    if (m_mode == RecovMode_Normal)
        return;
    showMode(RecovMode_Normal);
    m_mode = RecovMode_Normal;
    if (!m_lastScene) {
        selectTab(TabBtn_QuickScan);
        return;
    }
    if (MainSidebarTabBtn *b = m_sceneButtons.value(m_lastScene)) {
        b->setChecked(true);
        b->setEnabled(false);
    }
    // Until here m_current still holds the expert tab. If it stayed, say at 101, returning to
    // expert mode would ask selectTab for 101, match m_current and send no signal, so the page
    // would not change.
    m_current = m_lastScene;
    emit OnSwitchTabBtn(static_cast<TabButton>(m_lastScene));
}
