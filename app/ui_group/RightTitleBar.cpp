/*
 * Builds the row of window buttons and turns each click into an action. Close, minimise and
 * maximise clicks go out as onTitleBarBtnClicked, which is at first connected back to the bar's
 * own slot acting on window(); setHandlesOwnButtons drops or restores that connection. Menu and
 * contact clicks are dealt with here and send no signal. The look and tip of the maximise button
 * follow the real window state, read again when the bar is resized and when the filtered window
 * reports a state change. Two free functions run dialogs modally over a darkened window.
 */
#include "FmResources.h"
#include "RightTitleBar.h"

#include "HelpLink.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "AppServices.h"
#include "Feedback.h"
#include "MLanguage.h"
#include "MainMenu.h"
#include "MWin.h"
#include "QtHelper.h"

namespace {
QPushButton *titleButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(32, 32);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
// True while the contact dialog runs. exec() spins a nested event loop, so a second request can
// arrive before the first call has returned.
bool g_feedbackOpen = false;
} // namespace

RightTitleBar::RightTitleBar(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName("RightTitleBar");
    setWindowTitle(tr("Form"));
    setFixedHeight(52);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 10, 0, 10);
    m_logo = new QLabel(this);
    m_logo->setObjectName("titlebarLogo");
    m_logo->setFixedHeight(28);
    m_logo->setPixmap(QPixmap(":/images/title_bar/titlebar_logo.png"));
    m_logo->setScaledContents(false);
    m_layout->addWidget(m_logo);
    m_layout->addStretch(1);
    auto *space = new QWidget(this);
    space->setObjectName("space");
    space->setFixedSize(8, 1);
    m_layout->addWidget(space);
    m_feedback = titleButton(this, "feedbackBtn");
    m_menu = titleButton(this, "menuBtn");
    m_min = titleButton(this, "minBtn");
    m_max = titleButton(this, "maxBtn");
    m_close = titleButton(this, "closeBtn");
    // Sets the tips through the button pointers, so all five buttons must exist by now.
    retranslateUi();
    for (QPushButton *b : {m_feedback, m_menu, m_min, m_max, m_close})
        m_layout->addWidget(b);
    connect(m_close, &QPushButton::clicked, this, &RightTitleBar::on_closeBtn_clicked);
    connect(m_max, &QPushButton::clicked, this, &RightTitleBar::on_maxBtn_clicked);
    connect(m_min, &QPushButton::clicked, this, &RightTitleBar::on_minBtn_clicked);
    connect(m_menu, &QPushButton::clicked, this, &RightTitleBar::on_menuBtn_clicked);
    connect(m_feedback, &QPushButton::clicked, this, &RightTitleBar::on_feedbackBtn_clicked);

    setStyleSheet(QtHelper::LoadStyleSheets({":/qss/righttitlebar.qss"}));
    // isMax is "1" while a click would maximise and "0" while it would restore. Qt does not
    // re-evaluate style rules when a property changes, hence the unpolish and polish.
    m_max->setProperty("isMax", "1");
    m_max->style()->unpolish(m_max);
    m_max->style()->polish(m_max);
    // Matches m_handlesOwnButtons starting as true; setHandlesOwnButtons relies on the two
    // agreeing.
    connect(this, &RightTitleBar::onTitleBarBtnClicked, this, &RightTitleBar::onTitleBarBtnClickedSlot);
    // The bar retranslates itself: its tips follow a language change in every
    // window that carries it, whether or not that window retranslates it too.
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &RightTitleBar::retranslateUi);
    MTallix::instance()->reportActive();
}

// The early return keeps the connection single: a second connect would run the slot twice for each
// click.
void RightTitleBar::setHandlesOwnButtons(bool on)
{
    if (on == m_handlesOwnButtons)
        return;
    if (on)
        connect(this, &RightTitleBar::onTitleBarBtnClicked, this, &RightTitleBar::onTitleBarBtnClickedSlot);
    else
        disconnect(this, &RightTitleBar::onTitleBarBtnClicked, this, &RightTitleBar::onTitleBarBtnClickedSlot);
    m_handlesOwnButtons = on;
}

void RightTitleBar::setSideMargins(int left, int right)
{
    const QMargins m = m_layout->contentsMargins();
    m_layout->setContentsMargins(left, m.top(), right, m.bottom());
}

void RightTitleBar::setLogoVisible(bool visible) { m_logo->setVisible(visible); }

void RightTitleBar::retranslateUi()
{
    m_feedback->setToolTip(tr("Contact us"));
    m_menu->setToolTip(tr("Menu"));
    m_min->setToolTip(tr("Minimise"));
    m_max->setToolTip(window()->isMaximized() ? tr("Restore") : tr("Maximise"));
    m_close->setToolTip(tr("Close"));
}

void RightTitleBar::onTitleBarBtnClickedSlot(RightTitleBar::TitleBarBtn btn)
{
    QWidget *w = window();
    switch (btn) {
    case TitleBarBtn_Close: w->close(); break;
    case TitleBarBtn_Min: w->showMinimized(); break;
    case TitleBarBtn_Max: w->showMaximized(); break;
    case TitleBarBtn_Restore: w->showNormal(); break;
    }
}

void RightTitleBar::on_closeBtn_clicked() { emit onTitleBarBtnClicked(TitleBarBtn_Close); }
void RightTitleBar::on_minBtn_clicked() { emit onTitleBarBtnClicked(TitleBarBtn_Min); }

void RightTitleBar::on_maxBtn_clicked()
{
    // The state changes here, before the signal, so it happens even when the bar's own slot is
    // disconnected.
    QWidget *w = window();
    if (w->isMaximized()) {
        w->showNormal();
        emit onTitleBarBtnClicked(TitleBarBtn_Restore);
    } else {
        w->showMaximized();
        emit onTitleBarBtnClicked(TitleBarBtn_Max);
    }
}

void RightTitleBar::on_menuBtn_clicked()
{
    // One menu per opening; the one before (hidden by now) goes.
    delete m_openMenu;
    auto *menu = new MainMenu(this);
    // Held in a QPointer: a menu destroyed elsewhere reads as null, and the delete at the next
    // opening then does nothing.
    m_openMenu = menu;
    const QPoint corner = m_menu->mapToGlobal(QPoint(0, 0));
    // The point is at the button's left edge, 10 pixels above its bottom: with the fixed height of
    // 32, 22 pixels below its top.
    menu->popupAt(corner + QPoint(0, m_menu->height() - 10));
}

void RightTitleBar::on_feedbackBtn_clicked()
{
    // The contact page of the current language, opened as the desktop user.
    HelpLink::openWebPage(MLanguage::instance()->webUrl(2));
}

void RightTitleBar::updateMaxButton()
{
    // A resize that leaves the window state alone ends at the comparison below, without restyling
    // the button.
    const char *value = window()->isMaximized() ? "0" : "1";
    if (m_max->property("isMax").toString() == QLatin1String(value))
        return;
    m_max->setProperty("isMax", value);
    m_max->setToolTip(window()->isMaximized() ? tr("Restore") : tr("Maximise"));
    m_max->style()->unpolish(m_max);
    m_max->style()->polish(m_max);
}

// The filter is installed here because the bar may not yet sit in its final window during
// construction. Qt does not double a filter that is installed again.
void RightTitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMaxButton();
    // The window's state changes also without a resize of the bar (restore to the same width).
    if (window() != this)
        window()->installEventFilter(this);
}

bool RightTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        updateMaxButton();
    return QWidget::eventFilter(watched, event);
}

void showFeedbackDialog(QWidget *widget)
{
    if (g_feedbackOpen || !widget)
        return;
    g_feedbackOpen = true;
    // The dialog lives on the stack, and runDarkenedOver returns only after exec() has ended, so
    // the flag covers its whole run.
    Feedback dialog(widget->window());
    runDarkenedOver(dialog, widget);
    g_feedbackOpen = false;
}

// A null `over`, or a window that is no MWinFrameBase, skips the darkening, yet undarkenOwner is
// still called and has to accept that.
void runDarkenedOver(MWin &dialog, QWidget *over)
{
    QWidget *top = over ? over->window() : nullptr;
    if (auto *owner = qobject_cast<MWinFrameBase *>(top))
        dialog.darkenOwner(owner);
    dialog.centreOn(top, 0);
    dialog.exec();
    dialog.undarkenOwner();
}
