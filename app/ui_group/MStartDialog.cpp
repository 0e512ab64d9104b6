/*
 * Runs the splash while the program gets ready and then puts the main window in its place. The
 * constructor connects its signals before it starts the server selection, the timer and the device
 * refresh, so an early answer is not lost. The timer, the first device list and the
 * configuration's answer each lead to openMainDialog, which checks every condition anew, so the
 * order in which they arrive does not matter. The caller's slot receives the new window and also
 * keeps a second one from being made.
 */
#include "FmResources.h"
#include "MStartDialog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "AppServices.h"
#include "MFun.h"
#include "MMainDialog.h"
#include "MainMenu.h"
#include "QtHelper.h"
#include "SdkWrapper.h"
#include "StartupOption.h"

namespace {
// Tick n shows entry n - 1, so tick 1 gives 16 and tick 5 gives 88. The limit of 5 in slotInit has
// to match the number of entries.
const int kSteps[] = {16, 32, 45, 77, 88};
}

// The slot has to outlive this window and hold null until a main window exists; a pointer already
// in it keeps openMainDialog from doing anything.
MStartDialog::MStartDialog(MMainDialog **mainWindowSlot, QWidget *parent)
    : MWin(parent), m_timer(new QTimer(this)), m_slot(mainWindowSlot)
{
    FmInitResources();
    ServerHost *host = ServerHost::instance();
    connect(host, &ServerHost::bestServerWasSelected, CloudConfig::instance(), &CloudConfig::start);
    connect(host, &ServerHost::bestServerWasSelected, MTallix::instance(), &MTallix::Init);
    // The usage records learn the remote configuration's test group once it is fetched.
    connect(CloudConfig::instance(), &CloudConfig::fetchFinished, MTallix::instance(), &MTallix::reportAbTest);
    // A configuration that answers after the other conditions still opens the window.
    connect(CloudConfig::instance(), &CloudConfig::finished, this, &MStartDialog::openMainDialog, Qt::QueuedConnection);
    // Started only after the connections above, so a selection that reports at once still starts
    // the configuration fetch.
    host->startSelection();

    setObjectName("MStartDialog");
    setWindowTitle(QtHelper::ProductName());
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_3");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName("container");
    container->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setObjectName("verticalLayout_4");
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *titlebar = new QWidget(container);
    titlebar->setObjectName("titlebarContainer");
    titlebar->setFixedHeight(32);
    auto *titleLayout = new QHBoxLayout(titlebar);
    titleLayout->setContentsMargins(12, 0, 12, 0);
    auto *smallLogo = new QLabel(titlebar);
    smallLogo->setObjectName("titlebarLogo");
    smallLogo->setFixedSize(16, 16);
    smallLogo->setScaledContents(true);
    smallLogo->setPixmap(QPixmap(":/images/logo_16.png"));
    auto *titleText = new QLabel(MainMenu::productName(), titlebar);
    titleText->setObjectName("titlebarText");
    titleLayout->addWidget(smallLogo);
    titleLayout->addWidget(titleText);
    titleLayout->addStretch(1);
    column->addWidget(titlebar);

    auto *centre = new QVBoxLayout;
    centre->setObjectName("verticalLayout");
    centre->setSpacing(16);
    centre->setContentsMargins(9, 82, 9, 9);
    auto *logo = new QLabel(container);
    logo->setObjectName("centerLogo");
    logo->setFixedSize(80, 80);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(":/images/logo_80.png"));
    centre->addWidget(logo, 0, Qt::AlignHCenter);
    auto *name = new QLabel(MainMenu::productName(), container);
    name->setObjectName("productName");
    name->setAlignment(Qt::AlignCenter);
    centre->addWidget(name);
    centre->addStretch(1);
    column->addLayout(centre, 1);

    auto *bottom = new QWidget(container);
    bottom->setObjectName("bottomContainer");
    // Bar 8, spacing 8, text row 16 and bottom margin 20 make up these 52 pixels.
    bottom->setFixedHeight(52);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setObjectName("verticalLayout_2");
    bottomLayout->setSpacing(8);
    bottomLayout->setContentsMargins(30, 0, 30, 20);
    m_bar = new QProgressBar(bottom);
    m_bar->setObjectName("progressBar");
    m_bar->setFixedHeight(8);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    bottomLayout->addWidget(m_bar);
    auto *texts = new QWidget(bottom);
    texts->setObjectName("progressTextContainer");
    auto *textsLayout = new QHBoxLayout(texts);
    textsLayout->setObjectName("horizontalLayout_2");
    textsLayout->setSpacing(0);
    textsLayout->setContentsMargins(0, 0, 0, 0);
    auto *desc = new QLabel(tr("Loading, wait..."), texts);
    desc->setObjectName("progressDesc");
    desc->setMaximumHeight(16);
    m_value = new QLabel(texts);
    m_value->setObjectName("progressValue");
    textsLayout->addWidget(desc);
    textsLayout->addStretch(1);
    textsLayout->addWidget(m_value);
    bottomLayout->addWidget(texts);
    column->addWidget(bottom);

    useDefaultBackground();
    disableResize();
    setStyleSheet(QtHelper::LoadStyleSheets({"://qss/startupdialog.qss"}));
    resizeContent(674, 474);

    connect(m_timer, &QTimer::timeout, this, &MStartDialog::slotInit);
    // In place before refresh() below asks for the list, since m_deviceListReady depends on this
    // signal.
    connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, this, &MStartDialog::onDeviceListUpdated);
    // Needs the bar and the label made above, and enters 0 as the first value in m_shown.
    setProgress(0);
    m_timer->start(kTickMs);
    SdkWrapper::instance()->refresh();
}

// Callers keep the value within 0 to 100: the bar ignores a value outside its range, while the
// label and m_shown take whatever they are given. Each call adds an entry, even for a repeated
// value.
void MStartDialog::setProgress(int value)
{
    m_bar->setValue(value);
    m_value->setText(QStringLiteral("%1%").arg(value));
    m_shown << value;
}

int MStartDialog::progress() const { return m_bar->value(); }

void MStartDialog::slotInit()
{
    ++m_tick;
    if (m_tick <= 5) {
        setProgress(kSteps[m_tick - 1]);
        return;
    }
    // Reached from the sixth tick on, about 6 * 50 = 300 ms after the start. The timer is not
    // stopped here, so while something is still outstanding the bar rests at 88 and every further
    // tick tries openMainDialog again.
    m_animationDone = true;
    openMainDialog();
}

void MStartDialog::onDeviceListUpdated()
{
    // Only the first list matters to the splash; later device changes no longer reach it.
    disconnect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, this, &MStartDialog::onDeviceListUpdated);
    m_deviceListReady = true;
    openMainDialog();
}

void MStartDialog::openMainDialog()
{
    // A missing condition changes nothing, and the next trigger simply tries again. The test of
    // *m_slot matters because a queued configuration signal can still arrive after the window was
    // made.
    if (!m_animationDone || !m_deviceListReady || !ServerHost::instance()->isSelected() ||
        !CloudConfig::instance()->isFetched() || *m_slot)
        return;
    // Made without a parent, so it survives the splash, and stored in the slot before it is shown,
    // so a trigger that arrives during the showing finds the slot taken.
    auto *main = new MMainDialog;
    *m_slot = main;
    m_timer->stop();
    // A null slot argument removes every connection from this signal to that receiver, so a later
    // server selection does not start the fetch or the usage records again.
    disconnect(ServerHost::instance(), &ServerHost::bestServerWasSelected, CloudConfig::instance(), nullptr);
    disconnect(ServerHost::instance(), &ServerHost::bestServerWasSelected, MTallix::instance(), nullptr);
    qDebug() << "Main window created";
    if (StartupOption::instance().id() == 4) {
        // A scan request: the scan window comes up in place of the main window.
        main->onInitDialog();
        // Here the splash was neither shown nor set to delete on close, so it has to be freed
        // explicitly. The deletion is deferred because this code runs inside one of the object's
        // own slots.
        deleteLater();
        return;
    }
    // Hidden first, so the splash and the main window are not on screen together.
    hide();
    main->showAgain();
    close(); // delete-on-close; the main window is up, so the event loop goes on
}

void showStartDialogUnlessScanRequested(MStartDialog *dialog)
{
    // The unshown dialog still runs its timer and waits for its conditions; openMainDialog frees
    // it in the end.
    if (StartupOption::instance().id() == 4)
        return;
    // From here the dialog frees itself when closed, so it has to come from new, and the caller
    // must not use the pointer after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
