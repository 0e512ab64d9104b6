/*
 * Builds the contact dialog as two fixed columns and handles its buttons. The left column holds
 * support details with a copy button; the right one scrolls through the questions, the feedback
 * text and the contact, with the close and submit buttons below the scrolling part. Choosing a
 * question sends its answer by signal to a label that stays hidden until then. Submitting checks
 * the text, its length and the contact in that order, then passes them to the usage reporter,
 * thanks the user and closes. Refusals, thanks and the copy confirmation all go through one notice
 * box.
 */
#include "FmResources.h"
#include "Feedback.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "AppServices.h"
#include "MMessageDlg.h"
#include "QuestAndAnswer.h"

#ifndef FM_SUPPORT_ACCOUNT
// Applies when the build does not define the macro. A build's own value must be a quoted string
// literal, because QStringLiteral accepts nothing else.
#define FM_SUPPORT_ACCOUNT "800088526"
#endif

namespace {
// Rules are tied to object names such as label_2 and closeBtn_2 that the constructor sets, so a
// name and its rule have to change together.
const char *const kFeedbackStyle = R"(
#rootContainer { background: white url(:/images/feedback_bg.png) no-repeat; border-radius: 8px; }
#closeBtn { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }
#closeBtn:hover { border-image: url(:/images/title_bar/btn_close_h.png); }
#closeBtn:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }
#contactUs { font-size: 15pt; font-weight: bold; }
#weChat { font-size: 10pt; }
#qqText, #techText, #specialDayText { color: #888888; }
#workDayText1, #workDayText2 { color: #666666; font-size: 13px; padding-left: 8px; }
#label { color: #111111; font-size: 16px; }
#label_3 { color: #111111; font-size: 14px; padding-top: 16px; padding-bottom: 10px; }
#faq_answer { font-size: 12px; color: #1FAF83; background: #E9FBF5; border-radius: 4px;
              padding: 8px 10px 2px 10px; margin-bottom: 10px; }
#feedbackEdit { background: #F7F7F7; border: none; border-radius: 3px; padding: 5px 10px; }
#label_2 { font-size: 10pt; }
#comboBox { background: #F7F7F7; border: none; padding-left: 8px; }
#comboBox::down-arrow { image: url(:/images/feedback_dropdown.png); }
#comboBox::drop-down { border: none; }
#contactEdit { background: #F7F7F7; border: none; padding-left: 10px; }
#closeBtn_2 { color: black; background: white; border: 1px solid #DCDCDC; border-radius: 3px; }
#closeBtn_2:hover { background: #E9FBF5; }
#closeBtn_2:pressed { background: #D2E2DC; }
#submitBtn, #onlineBtn { color: white; background: #23D6A0; border: none; border-radius: 3px; }
#submitBtn:hover, #onlineBtn:hover { background: #4FDEB3; }
#submitBtn:pressed, #onlineBtn:pressed { background: #1FAF83; }
#scrollArea, #scrollAreaWidgetContents { background: transparent; border: none; }
)";

// Creates a label with the object name the style sheet looks for. The parent owns it, but the
// caller still has to put it into a layout.
QLabel *label(QWidget *parent, const char *name, const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(align);
    return l;
}
} // namespace

// Both the displayed line and the clipboard copy take the account from here, so the two cannot
// differ.
QString Feedback::supportAccount() { return QStringLiteral(FM_SUPPORT_ACCOUNT); }

Feedback::Feedback(QWidget *parent) : MWin(parent)
{
    FmInitResources();
    setObjectName("Feedback");
    setWindowTitle(tr("Dialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *root = new QFrame(this);
    root->setObjectName("rootContainer");
    // The same 800 by 540 is passed to resizeContent() at the end, and the columns of 250 and 550
    // add up to the 800. A change to one of these numbers calls for the others.
    root->setFixedSize(800, 540);
    outer->addWidget(root);
    auto *rootLayout = new QVBoxLayout(root);
    rootLayout->setSpacing(0);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = new QFrame(root);
    titleBar->setObjectName("titleBar");
    titleBar->setFixedHeight(40);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(0, 0, 11, 0);
    titleLayout->addStretch(1);
    auto *close = new QPushButton(titleBar);
    close->setObjectName("closeBtn");
    close->setFixedSize(32, 32);
    titleLayout->addWidget(close);
    rootLayout->addWidget(titleBar);

    auto *container = new QFrame(root);
    container->setObjectName("containerFrame");
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addWidget(container, 1);

    // Left: how to reach support.
    auto *left = new QFrame(container);
    left->setObjectName("leftFrame");
    left->setFixedWidth(250);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(7);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *contactUs = label(left, "contactUs", tr("Contact Us"), Qt::AlignHCenter | Qt::AlignTop);
    contactUs->setMinimumHeight(35);
    leftLayout->addWidget(contactUs);
    QLabel *weChat = label(left, "weChat", tr("Wechat scan the code to contact sppport"));
    weChat->setWordWrap(true);
    leftLayout->addWidget(weChat);
    // The object name is set by the helper; the picture replaces the empty text once setPixmap()
    // is called.
    QLabel *qr = label(left, "weChat_2", QString(), Qt::AlignHCenter | Qt::AlignTop);
    qr->setMinimumSize(80, 80);
    qr->setPixmap(QPixmap(":/images/feedback_qr.png"));
    leftLayout->addWidget(qr);
    QLabel *expert = label(left, "weChat_7", tr("Technical expert"));
    expert->setMinimumHeight(30);
    leftLayout->addWidget(expert);
    auto *qqRow = new QHBoxLayout;
    qqRow->addStretch(1);
    qqRow->addWidget(label(left, "qqText", tr("QQ：%1").arg(supportAccount())));
    auto *copy = new QPushButton(tr("Copy"), left);
    copy->setObjectName("onlineBtn");
    copy->setFixedSize(68, 24);
    qqRow->addWidget(copy);
    qqRow->addStretch(1);
    leftLayout->addLayout(qqRow);
    QLabel *tech = label(left, "techText", QString());
    tech->setWordWrap(true);
    leftLayout->addWidget(tech);
    QLabel *hours = label(left, "weChat_5", tr("Service Hours "));
    hours->setMinimumHeight(30);
    leftLayout->addWidget(hours);
    leftLayout->addWidget(label(left, "specialDayText", tr("(Excluding public holidays)")));
    leftLayout->addWidget(label(left, "workDayText1", QString::fromUtf8("周一至周五：9:00-12:00 14:00-19:00"),
                                Qt::AlignLeft | Qt::AlignVCenter));
    leftLayout->addWidget(label(left, "workDayText2", QString::fromUtf8("周六至周日：10:00-12:00 15:00-20:00"),
                                Qt::AlignLeft | Qt::AlignVCenter));
    leftLayout->addStretch(1);
    leftLayout->addWidget(label(left, "weChat_3", QString()));
    leftLayout->addWidget(label(left, "phoneText", QString()));
    containerLayout->addWidget(left);

    // Right: questions, the feedback and the contact.
    auto *right = new QFrame(container);
    right->setObjectName("rightFrame");
    right->setFixedWidth(550);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(20, 0, 16, 20);
    auto *scroll = new QScrollArea(right);
    scroll->setObjectName("scrollArea");
    // Lets the contents grow with the visible height. The stretch at the end of their column takes
    // up the extra space, so the fields stay together at the top.
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    // The column's margins of 20 and 16 leave 514 of its 550 pixels, so a content width of 508
    // fits with 6 to spare before any vertical scroll bar takes its share. Wider contents would
    // need scrolling sideways.
    contents->setFixedWidth(508);
    auto *col = new QVBoxLayout(contents);
    col->setSpacing(0);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(label(contents, "label", tr("Feedback and suggestions")));
    col->addWidget(label(contents, "label_3", tr("Frequently asked questions"), Qt::AlignLeft | Qt::AlignVCenter));
    m_faq = new QuestAndAnswer(contents);
    m_faq->setObjectName("faq");
    m_faq->setMinimumHeight(80);
    col->addWidget(m_faq);
    // Placed between the questions and the editor. While hidden it takes no room in the layout;
    // once shown, it pushes the editor and the contact row down.
    m_answer = label(contents, "faq_answer", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    m_answer->setWordWrap(true);
    col->addWidget(m_answer);
    m_feedback = new QPlainTextEdit(contents);
    m_feedback->setObjectName("feedbackEdit");
    m_feedback->setMinimumSize(490, 178);
    m_feedback->setPlaceholderText(tr("Welcome to suggest improvements for our product features."));
    col->addWidget(m_feedback);
    QLabel *contactLabel = label(contents, "label_2", tr("Contact information"), Qt::AlignLeft | Qt::AlignVCenter);
    contactLabel->setMinimumHeight(30);
    col->addWidget(contactLabel);
    auto *contactRow = new QHBoxLayout;
    contactRow->setSpacing(10);
    contactRow->setContentsMargins(0, 0, 0, 25);
    m_kind = new QComboBox(contents);
    m_kind->setObjectName("comboBox");
    m_kind->setMinimumSize(70, 32);
    // The order is part of what is reported: submitting sends the position plus one, so the
    // entries stand for 1, 2 and 3. Add new kinds at the end, or the existing numbers change their
    // meaning.
    m_kind->addItems({tr("QQ"), tr("手机"), tr("微信")});
    contactRow->addWidget(m_kind);
    m_contact = new QLineEdit(contents);
    m_contact->setObjectName("contactEdit");
    m_contact->setMinimumHeight(32);
    // The field itself stops at 30 characters, typed or pasted, which is why submitting has no
    // length check for the contact. The feedback editor has no such setting, so its length is
    // checked on submit.
    m_contact->setMaxLength(kMaxContactLength);
    m_contact->setPlaceholderText(
        tr("QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data."));
    contactRow->addWidget(m_contact, 1);
    col->addLayout(contactRow);
    col->addStretch(1);
    // The contents were created without a parent; the scroll area takes ownership here. Qt
    // requires their layout to be set before this call.
    scroll->setWidget(contents);
    rightLayout->addWidget(scroll, 1);

    auto *buttons = new QFrame(right);
    buttons->setObjectName("horizontalFrame");
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addStretch(1);
    auto *close2 = new QPushButton(tr("Close"), buttons);
    close2->setObjectName("closeBtn_2");
    close2->setFixedSize(88, 32);
    auto *submit = new QPushButton(tr("Submit"), buttons);
    submit->setObjectName("submitBtn");
    submit->setMinimumSize(88, 32);
    submit->setFixedHeight(32);
    buttonLayout->addWidget(close2);
    buttonLayout->addWidget(submit);
    rightLayout->addWidget(buttons);
    containerLayout->addWidget(right);

    // Set on the dialog, so it reaches all the named widgets below it in both columns.
    setStyleSheet(QLatin1String(kFeedbackStyle));
    // These slots also fit Qt's automatic on_<object name>_<signal> naming. Connecting by name as
    // well would run the submit handler twice for one click.
    connect(close, &QPushButton::clicked, this, &Feedback::on_closeBtn_clicked);
    connect(close2, &QPushButton::clicked, this, &Feedback::on_closeBtn_2_clicked);
    connect(submit, &QPushButton::clicked, this, &Feedback::on_submitBtn_clicked);
    connect(copy, &QPushButton::clicked, this, &Feedback::on_onlineBtn_clicked);

    useDefaultBackground();
    setTitleWidget(titleBar);
    disableResize();
    resizeContent(800, 540);
    // The questions load before the answer signal is connected, so a signal sent during loading
    // cannot open the answer label. The label is first shown when a question is chosen afterwards.
    m_faq->loadQuestions();
    m_answer->hide();
    connect(m_faq, &QuestAndAnswer::showMsg, this, &Feedback::onShowAnswer);
}

void Feedback::on_closeBtn_clicked() { close(); }
void Feedback::on_closeBtn_2_clicked() { close(); }

// Each new answer replaces the one before it; nothing here hides the label again.
void Feedback::onShowAnswer(const QString &answer)
{
    // The paragraph makes QLabel treat the text as rich text, which is how the line height of 1.5
    // is set. Markup inside the answer is therefore rendered as well, not shown as typed.
    m_answer->setText("<p style='line-height: 1.5;'>" + answer + "</p>");
    m_answer->show();
}

// Each refusal shows its notice and returns with the dialog still open, so what was typed stays
// there to be corrected. The first failed check is the one reported.
void Feedback::on_submitBtn_clicked()
{
    const QString text = m_feedback->toPlainText();
    const QString warn = QStringLiteral(":/images/note/medium_risk.png");
    // Tests for no characters at all; a text of spaces or line breaks counts as filled in.
    if (text.isEmpty()) {
        showNotice(tr("feedback message is empty"), warn);
        return;
    }
    // The length check comes first: a too-long text is reported even without a contact.
    if (text.size() > kMaxFeedbackLength) {
        // Exactly 200 passes and 201 is refused. QString counts UTF-16 units, so an emoji outside
        // the basic plane counts as two and 100 of them reach the limit. The number also stands in
        // the message itself, so changing the constant means changing this text and its
        // translations.
        showNotice(tr("Feedback messages are too long, with a maximum of 200 characters allowed"), warn);
        return;
    }
    const QString contact = m_contact->text();
    if (contact.isEmpty()) {
        showNotice(tr("Contact Information is empty"), warn);
        return;
    }
    // The list counts from 0 and the report from 1: the first entry, selected by default, is sent
    // as 1 and the third as 3.
    MTallix::instance()->reportFeedback(text, contact, m_kind->currentIndex() + 1);
    // The thanks come before close(), because the notice box uses this dialog as its parent and is
    // centred on it.
    showNotice(tr("Thank you for your feedback, we will contact you in time!"), ":/images/note/succ_icon.png");
    close();
}

void Feedback::on_onlineBtn_clicked()
{
    QApplication::clipboard()->setText(supportAccount());
    showNotice(tr("QQ ID has been copied to clipboard"), ":/images/note/succ_icon.png");
}

// Waits until the box is answered before returning, so callers can close the dialog straight
// afterwards.
void Feedback::showNotice(const QString &text, const QString &iconPath)
{
    // Stored before the box opens, so lastNotice() already gives this text while the box is still
    // waiting.
    m_lastNotice = text;
    MMessageDlg box(this);
    box.darkenOwner(this); // the box darkens the dialog; the dialog's own darkening of its owner stays
    box.setBackground(":/images/white_bk.png", QMargins(37, 37, 37, 37));
    box.setMessage(text);
    box.setTitle(tr("notification"));
    box.setIcon(iconPath);
    box.hideCancelButton();
    box.centreOn(this, 0);
    // The answer is ignored: with the cancel button hidden, the notice offers no choice.
    box.ask();
    // Has to follow ask(), so that the dialog stays dark as long as the box is open.
    box.undarkenOwner();
}
