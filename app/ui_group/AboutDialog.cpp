/*
 * Builds the about box entirely in code and reacts to its four buttons. The constructor stacks the
 * rows in one column, applies a style sheet that finds widgets by object name, and then hands the
 * finished title bar to the window base. The close button and the two links act at once, while the
 * logo feeds a counter kept outside the dialog object. The click that takes the counter past five
 * resets it, closes the dialog and asks in a message box whether to crash; agreeing leads to a
 * deliberate processor fault.
 */
#include "FmResources.h"
#include "AboutDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

#include "AppGlobals.h"
#include "AppServices.h"
#include "HelpLink.h"
#include "MMessageDlg.h"
#include "MainMenu.h"

namespace {
// Belongs to the process, not to a dialog, so three clicks in one opening and three in the next
// add up to six.
int g_logoClicks = 0;

// Gives the row a stretch at its left end. The caller adds its widgets and then a second stretch
// of the same weight, and the two equal stretches keep the widgets centred. The parent owns the
// returned frame.
QFrame *row(QWidget *parent, const char *name, int height, int spacing, QHBoxLayout **layout)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedHeight(height);
    *layout = new QHBoxLayout(frame);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    (*layout)->addStretch(1);
    return frame;
}

// The selectors match the object names set in the constructor. Renaming a widget there without
// changing its rule here drops its styling with no error.
const char *const kStyle = R"(
#rootContainer { background: white url(:/images/about_dlg_bg.png) no-repeat; border-radius: 8px; }
QLabel { color: #888888; font-size: 14px; }
#productLabel { color: #111111; font-size: 14px; font-weight: 600; }
#Logo { background: transparent; border: none; image: url(:/images/logo_48.png); }
#closeBtn { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }
#closeBtn:hover { border-image: url(:/images/title_bar/btn_close_h.png); }
#closeBtn:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }
#privacyBtn, #userBtn { background: transparent; border: none; color: #888888; font-size: 14px; text-decoration: underline; }
#privacyBtn:hover, #userBtn:hover { color: #36BEF9; }
#privacyBtn:pressed, #userBtn:pressed { color: #1DA5DF; }
)";
} // namespace

// Reads 0 again after the sixth click, because that click resets the counter before it does
// anything else.
int AboutDialog::clickCount() { return g_logoClicks; }
void AboutDialog::resetClickCount() { g_logoClicks = 0; }

AboutDialog::AboutDialog(QWidget *parent) : MWin(parent)
{
    FmInitResources();
    setObjectName("AboutDialog");
    setWindowTitle(tr("Dialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *root = new QFrame(this);
    root->setObjectName("rootContainer");
    root->setMinimumSize(400, 250);
    root->setMaximumSize(1000, 1000);
    outer->addWidget(root);
    auto *column = new QVBoxLayout(root);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 20);

    auto *titlebar = new QFrame(root);
    titlebar->setObjectName("titlebar");
    titlebar->setMinimumHeight(36);
    auto *titleLayout = new QHBoxLayout(titlebar);
    titleLayout->setContentsMargins(0, 2, 10, 2);
    titleLayout->addStretch(1);
    auto *close = new QPushButton(titlebar);
    close->setObjectName("closeBtn");
    close->setFixedSize(32, 32);
    titleLayout->addWidget(close);
    column->addWidget(titlebar);
    column->addSpacing(3);

    // One pointer serves all three rows. Each call to row() points it at a new layout, so a row's
    // widgets and closing stretch must be added before the next call.
    QHBoxLayout *l = nullptr;
    QFrame *logoRow = row(root, "productLogoContainer", 48, 0, &l);
    m_logo = new QPushButton(logoRow);
    m_logo->setObjectName("Logo");
    m_logo->setFixedSize(48, 48);
    l->addWidget(m_logo);
    l->addStretch(1);
    column->addWidget(logoRow);
    // The stretches 10, 3 and 30 in this column divide the spare height by weight: 43 spare pixels
    // would go 10 above the product name, 3 below it and 30 above the links.
    column->addStretch(10);

    auto *product = new QLabel(MainMenu::productName(), root);
    product->setObjectName("productLabel");
    product->setFixedHeight(22);
    product->setAlignment(Qt::AlignCenter);
    column->addWidget(product);
    column->addStretch(3);

    QFrame *verRow = row(root, "verContainer", 22, 10, &l);
    auto *version = new QLabel(tr("version:"), verRow);
    version->setObjectName("version");
    auto *versionNo = new QLabel(AppGlobals::instance().appVersion, verRow);
    versionNo->setObjectName("versionNo");
    l->addWidget(version);
    l->addWidget(versionNo);
    l->addStretch(1);
    column->addWidget(verRow);

    auto *declare = new QLabel(tr("thirdparty software statement"), root);
    declare->setObjectName("qtDeclare");
    declare->setMinimumHeight(22);
    declare->setAlignment(Qt::AlignCenter);
    declare->setWordWrap(true);
    column->addWidget(declare);
    column->addStretch(30);

    QFrame *lawRow = row(root, "lawContainer", 22, 20, &l);
    auto *privacy = new QPushButton(tr("privacy contract"), lawRow);
    privacy->setObjectName("privacyBtn");
    auto *user = new QPushButton(tr("user contract"), lawRow);
    user->setObjectName("userBtn");
    for (QPushButton *b : {privacy, user}) {
        b->setFixedHeight(22);
        b->setCursor(Qt::PointingHandCursor);
        l->addWidget(b);
    }
    l->addStretch(1);
    column->addWidget(lawRow);

    setStyleSheet(QLatin1String(kStyle));
    // The slots are connected by hand, although their names also fit Qt's on_<object
    // name>_<signal> pattern. A connectSlotsByName call on this dialog would connect them a second
    // time, and one logo click would then count as two.
    connect(close, &QPushButton::clicked, this, &AboutDialog::on_closeBtn_clicked);
    connect(m_logo, &QPushButton::clicked, this, &AboutDialog::on_Logo_clicked);
    connect(privacy, &QPushButton::clicked, this, &AboutDialog::on_privacyBtn_clicked);
    connect(user, &QPushButton::clicked, this, &AboutDialog::on_userBtn_clicked);

    useDefaultBackground();
    setTitleWidget(titlebar);
    disableResize();
    resizeContent(511, 284);
}

void AboutDialog::on_closeBtn_clicked() { close(); }

void AboutDialog::on_privacyBtn_clicked() { HelpLink::openWebPage(MLanguage::instance()->webUrl(6)); }

void AboutDialog::on_userBtn_clicked() { HelpLink::openWebPage(MLanguage::instance()->webUrl(7)); }

void AboutDialog::on_Logo_clicked()
{
    // The counter is raised before the comparison: clicks one to five leave 1 to 5 and return, the
    // sixth makes it 6 and goes on.
    if (++g_logoClicks <= 5)
        return;
    // Resetting before the question means a refusal starts a fresh count of six. It also sets the
    // zero that crashNow() divides by, so it has to stay ahead of that call.
    g_logoClicks = 0;
    close();
    // The box has this dialog as parent but is deleted here at the end of the function. Deleting a
    // child removes it from its parent, so the parent does not delete it again.
    std::unique_ptr<MMessageDlg> box(makeCrashTestBox(this));
    box->centreOn(this, 0);
    if (box->ask())
        crashNow();
}

MMessageDlg *AboutDialog::makeCrashTestBox(QWidget *parent)
{
    auto *box = new MMessageDlg(parent);
    box->setBackground(":/images/white_bk.png", QMargins(37, 37, 37, 37));
    box->setMessage(tr("Program crash testing"), tr("Cancel"), tr("Crash Immediately"));
    return box;
}

// Both variables are volatile so that the compiler must read the divisor at run time and keep the
// division, even though its result is not used.
void AboutDialog::crashNow()
{
    // A real processor fault, so the crash handler writes its dump as for any crash.
    volatile int divisor = g_logoClicks;
    // With the counter at 0 this is 100 / 0, which raises a fault on x86; ARM processors yield 0
    // instead and execution goes on to the next statement.
    volatile int result = 100 / divisor;
    (void)result;
    // Ends the process with SIGABRT, which also keeps the [[noreturn]] promise of the declaration.
    std::abort(); // only reached where integer division does not trap
}
