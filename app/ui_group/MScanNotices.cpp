/*
 * Builds two small notice windows in code and styles them by object name. The first is a strip of
 * fixed height whose picture and two texts are replaced through setters; it is hidden rather than
 * destroyed, and a timer member can hide it after a delay. The second is a prompt made anew on the
 * stack for each showing, and a counter at file level records those showings. Both windows bind
 * their buttons through Qt's connection by name, so object names, style sheet selectors and slot
 * names have to agree.
 */
#include "MScanNotices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <atomic>

#include "FmResources.h"
#include "QtHelper.h"

namespace {
// Belongs to the process rather than to a prompt, so the count outlasts each prompt object until
// resetNotSelectedPromptCount sets it back to 0.
std::atomic<int> g_notSelectedPromptCount{0};

// The name does double duty: connectSlotsByName looks for a slot built from it, and the style
// sheet finds the button by it. The parent owns the button, but the caller still has to put it
// into a layout.
QPushButton *closeButton(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFixedSize(32, 32);
    return b;
}
} // namespace

MDelScanFinishDlg::MDelScanFinishDlg(QWidget *parent) : QDialog(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MDelScanFinishDlg"));
    setWindowTitle(QtHelper::ProductName());
    resize(767, 120);
    // Equal minimum and maximum pin the height at 120 while the width stays free.
    setMinimumHeight(120);
    setMaximumHeight(120);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    // The bottom margin leaves 120 - 20 = 100 pixels for the body. The picture column needs 20 +
    // 56 + 20 = 96 of them, so a larger picture or margin means a taller strip.
    outer->setContentsMargins(0, 0, 0, 20);
    auto *body = new QFrame(this);
    body->setObjectName(QStringLiteral("BodyFrame"));
    outer->addWidget(body);
    auto *columns = new QHBoxLayout(body);
    columns->setSpacing(0);
    columns->setContentsMargins(0, 0, 0, 0);

    auto *imageColumn = new QVBoxLayout;
    imageColumn->setContentsMargins(20, 20, 20, 20);
    m_image = new QLabel(body);
    m_image->setObjectName(QStringLiteral("Image"));
    m_image->setFixedSize(56, 56);
    m_image->setScaledContents(true);
    imageColumn->addWidget(m_image);
    // Has to follow the creation of m_image; it gives the strip a picture even if no caller
    // chooses one.
    setWarning(false);
    columns->addLayout(imageColumn);

    auto *noteColumn = new QVBoxLayout;
    // A margin of -1 counts as unset, which in a layout nested in another comes out as 0, so only
    // the 20 pixels above and below take effect.
    noteColumn->setContentsMargins(-1, 20, -1, 20);
    m_note1 = new QLabel(body);
    m_note1->setObjectName(QStringLiteral("Note1"));
    m_note2 = new QLabel(body);
    m_note2->setObjectName(QStringLiteral("Note2"));
    m_note2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A long note takes a second line rather than widening the window.
    m_note2->setWordWrap(true);
    auto *note1Row = new QHBoxLayout;
    note1Row->addWidget(m_note1);
    noteColumn->addLayout(note1Row);
    noteColumn->addWidget(m_note2);
    // The stretch of 1 gives the notes all the spare width, which keeps the close button at the
    // right edge.
    columns->addLayout(noteColumn, 1);

    auto *closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(-1, 10, 10, -1);
    closeColumn->addWidget(closeButton(body, QStringLiteral("CloseButton")));
    closeColumn->addStretch();
    columns->addLayout(closeColumn);

    setStyleSheet(QStringLiteral("QDialog#MDelScanFinishDlg { background: rgb(255, 255, 255); }"
                                 "QFrame#BodyFrame { background: #F2FBFF; border-radius: 8px; }"
                                 "QLabel#Note1 { color: #111111; font-size: 14px; font-weight: 600; }"
                                 "QLabel#Note2 { color: #666666; font-size: 13px; }") +
                  QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#CloseButton")));
    // Looks the children up by object name, so it has to run after CloseButton was made and named.
    // Run earlier, it would find no button and a click would do nothing.
    QMetaObject::connectSlotsByName(this);
    // Precise, so "3 s after the release" is what the user gets.
    m_autoHideTimer.setTimerType(Qt::PreciseTimer);
    // The timer is a repeating one; slotClose stops it at the first timeout, so each countdown
    // hides the strip once.
    connect(&m_autoHideTimer, &QTimer::timeout, this, &MDelScanFinishDlg::slotClose);
}

void MDelScanFinishDlg::setNote1(const QString &text) { m_note1->setText(text); }

void MDelScanFinishDlg::setNote2(const QString &text) { m_note2->setText(text); }

// Swaps the picture only. The notes keep their text, so a caller that changes what the strip says
// sets them as well.
void MDelScanFinishDlg::setWarning(bool on)
{
    m_image->setPixmap(QPixmap(on ? QStringLiteral(":/images/note/medium_risk.png")
                                  : QStringLiteral(":/images/del_scan_finish.png")));
}

void MDelScanFinishDlg::showNotice()
{
    // A countdown left from an earlier notice would cut this one short: with 3000 ms started 2000
    // ms ago, the strip would vanish after one more second.
    m_autoHideTimer.stop();
    show();
}

void MDelScanFinishDlg::startAutoHide(int ms)
{
    // With 3000 ms running, a second call after 1000 ms leaves 2000 ms to go. Without the check
    // QTimer::start would begin again, and frequent calls could keep the strip up for good.
    if (!m_autoHideTimer.isActive())
        m_autoHideTimer.start(ms);
}

void MDelScanFinishDlg::slotClose()
{
    m_autoHideTimer.stop();
    hide();
}

// Leaves a running countdown alone: it ends in slotClose, which hides the hidden strip once more,
// and showNotice cancels it if the strip comes back first.
void MDelScanFinishDlg::on_CloseButton_clicked() { hide(); }

MNotSelectRecovDlg::MNotSelectRecovDlg(QWidget *parent) : MWin(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MNotSelectRecovDlg"));
    setWindowTitle(QStringLiteral("Form"));
    // The heights add up to 394: title 54, content 20 + 188 + 12 + 48 = 268, bottom bar 72. A
    // change to one of them calls for a change here too.
    resize(500, 394);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("titleContainer"));
    title->setFixedHeight(54);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(20, 0, 12, 0);
    auto *titleLabel = new QLabel(tr("Friendly reminder"), title);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(closeButton(title, QStringLiteral("closeBtn")));
    column->addWidget(title);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentContainer"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setSpacing(12);
    contentColumn->setContentsMargins(40, 20, 40, 0);
    auto *guide = new QLabel(content);
    guide->setObjectName(QStringLiteral("mainImg"));
    // The window's 500 pixels less the two margins of 40 leave exactly these 420.
    guide->setMinimumWidth(420);
    guide->setMaximumWidth(480);
    guide->setFixedHeight(188);
    guide->setScaledContents(true);
    guide->setPixmap(QPixmap(QStringLiteral(":/images/select_guide_img.png")));
    contentColumn->addWidget(guide);
    auto *tips = new QWidget(content);
    tips->setObjectName(QStringLiteral("textContainer"));
    tips->setFixedHeight(48);
    auto *tipColumn = new QVBoxLayout(tips);
    tipColumn->setSpacing(0);
    tipColumn->setContentsMargins(0, 0, 0, 0);
    auto *tip1 = new QLabel(tr("1. Select the files or folders you want to restore"), tips);
    tip1->setObjectName(QStringLiteral("tip1"));
    auto *tip2 = new QLabel(tr("2.Click \"Restore Now\""), tips);
    tip2->setObjectName(QStringLiteral("tip2"));
    tipColumn->addWidget(tip1);
    tipColumn->addWidget(tip2);
    contentColumn->addWidget(tips);
    column->addWidget(content);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomContainer"));
    bottom->setFixedHeight(72);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(0, 0, 20, 0);
    bottomRow->addStretch();
    auto *iKnow = new QPushButton(tr("I know"), bottom);
    iKnow->setObjectName(QStringLiteral("iKnowBtn"));
    iKnow->setFixedSize(88, 32);
    iKnow->setProperty("btnType", QStringLiteral("primarybtn"));
    bottomRow->addWidget(iKnow);
    column->addWidget(bottom);

    setStyleSheet(QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#closeBtn")) +
                  QStringLiteral("QLabel#titleLabel { font-size: 16px; font-weight: 600; color: #111111; }"
                                 "QLabel#tip1, QLabel#tip2 { color: #111111; font-size: 14px; }"
                                 "QPushButton#iKnowBtn { border: none; border-radius: 2px; background: #23D6A0;"
                                 " color: #FFFFFF; }"
                                 "QPushButton#iKnowBtn:hover { background: #4FDEB3; }"
                                 "QPushButton#iKnowBtn:pressed { background: #1FAF83; }"));
    // Binds closeBtn and iKnowBtn to their slots, so both have to exist under these names by now.
    QMetaObject::connectSlotsByName(this);
    setDragAnywhere(true);
    useDefaultBackground();
    disableResize();
}

void MNotSelectRecovDlg::on_closeBtn_clicked() { close(); }

// Does the same as the close button; showNotSelectedPrompt ignores the result of exec(), so the
// caller cannot tell the two apart.
void MNotSelectRecovDlg::on_iKnowBtn_clicked() { close(); }

void showNotSelectedPrompt(QWidget *parent)
{
    // Counted before exec(), which returns only when the prompt is closed, so code that runs in
    // the meantime already sees this showing.
    ++g_notSelectedPromptCount;
    // The prompt gets no parent; the argument serves only to place it.
    MNotSelectRecovDlg prompt;
    prompt.centreOn(parent, 0);
    prompt.exec();
}

int notSelectedPromptCount() { return g_notSelectedPromptCount.load(); }

void resetNotSelectedPromptCount() { g_notSelectedPromptCount.store(0); }
