/*
 * Builds a modal message box in code and turns the button pressed into a yes or no. The
 * constructor lays out the title bar, the scrollable text and the buttons, and ties the buttons to
 * the slots by object name. Callers set texts and icon first and then call ask(), which blocks in
 * exec() until the box closes and returns m_result as the slots left it. When the box is shown,
 * fitText makes it taller if the text needs more lines.
 */
#include "MMessageDlg.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "FmResources.h"
#include "MFun.h"
#include "QtHelper.h"

namespace {
// Shared by all boxes in the process; it stays in force until setTestAnswer is called again.
MMessageDlg::TestAnswer s_testAnswer = MMessageDlg::TestAnswer::None;

QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

// The object name matters beyond styling: for Close, Ok and Cancel it is what links the button to
// its on_..._clicked slot.
QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

void MMessageDlg::setTestAnswer(TestAnswer answer) { s_testAnswer = answer; }

MMessageDlg::MMessageDlg(QWidget *parent) : MWin(parent), m_parent(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MMessageDlg"));
    setWindowTitle(tr("Fennmark"));
    resize(400, 225);
    setMinimumSize(400, 0);
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_2"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    QFrame *titleFrame = frame(this, "TitleFrame");
    titleFrame->setFixedHeight(54);
    auto *titleRow = new QHBoxLayout(titleFrame);
    titleRow->setSpacing(8);
    titleRow->setContentsMargins(20, 0, 5, 0);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setMinimumWidth(100);
    QFont f = m_title->font();
    f.setPointSize(11);
    m_title->setFont(f);
    m_close = button(titleFrame, "Close", QString());
    m_close->setFixedSize(32, 32);
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_close);
    root->addWidget(titleFrame);

    QFrame *body = frame(this, "frame");
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setSpacing(0);
    bodyColumn->setContentsMargins(20, 1, 20, 1);
    QFrame *textFrame = frame(body, "TextFrame");
    textFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *textColumn = new QVBoxLayout(textFrame);
    textColumn->setSpacing(0);
    textColumn->setContentsMargins(20, 0, 20, 0);
    auto *textRow = new QHBoxLayout;
    m_imageFrame = frame(textFrame, "ImageFrame");
    m_imageFrame->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *imageRow = new QHBoxLayout(m_imageFrame);
    imageRow->setSpacing(0);
    imageRow->setContentsMargins(0, 0, 20, 0);
    m_image = new QLabel(m_imageFrame);
    m_image->setObjectName(QStringLiteral("Image"));
    m_image->setFixedSize(32, 32);
    // The picture is stretched to the label's fixed size, so setIconSize alone decides how large
    // it appears.
    m_image->setScaledContents(true);
    imageRow->addWidget(m_image);
    // The text scrolls only where the box, grown to the screen's height,
    // still cannot show every line of it.
    m_textScroll = QtHelper::NewPlainScrollArea(textFrame, QStringLiteral("TextScroll"));
    m_text = new QLabel(tr("Message Text."), m_textScroll);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setWordWrap(true);
    m_text->setScaledContents(true);
    m_textScroll->setWidget(m_text);
    textRow->addWidget(m_imageFrame);
    // The stretch factor gives the text the width the icon leaves.
    textRow->addWidget(m_textScroll, 1);
    textColumn->addLayout(textRow);
    bodyColumn->addWidget(textFrame);

    QFrame *buttons = frame(body, "frame1");
    buttons->setFixedHeight(85);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(10);
    // A margin of -1 leaves the style's default in place on the left and right.
    buttonRow->setContentsMargins(-1, 20, -1, 20);
    m_cancel = button(buttons, "Cancel", tr("Cancel"));
    m_cancel->setFixedHeight(32);
    m_ok = button(buttons, "Ok", tr("Ok"));
    m_ok->setFixedHeight(32);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancel);
    buttonRow->addWidget(m_ok);
    bodyColumn->addWidget(buttons);
    root->addWidget(body);
    // Matches the on_<name>_clicked slots with child widgets by object name, so it has to run
    // after the buttons are created and named. Renaming a button or its slot breaks the link
    // without a compile error.
    QMetaObject::connectSlotsByName(this);

    // A box without an icon gives it no space; setIcon shows the frame again.
    m_imageFrame->hide();
    setTitleWidget(titleFrame);
    const QString bk = QStringLiteral(":/images/note/message_bk.png");
    setBackgroundImages(bk, bk, QMargins(), 50);
    setResizeBorder(5);
    setNinePatchBorder(0, true);
    setStyleSheet(MFun::ReadFileAsString(QStringLiteral(":/qss/messagedlg.qss")));
    disableResize();
}

void MMessageDlg::setTitle(const QString &text) { m_title->setText(text); }

void MMessageDlg::setMessage(const QString &message, const QString &cancelText, const QString &okText)
{
    m_text->setText(message);
    if (!cancelText.isEmpty())
        m_cancel->setText(cancelText);
    if (!okText.isEmpty())
        m_ok->setText(okText);
}

void MMessageDlg::setIcon(const QString &file)
{
    // The frame is shown even if the file does not load, in which case the icon's space stays
    // empty.
    m_imageFrame->show();
    m_image->setPixmap(QPixmap(file));
}

void MMessageDlg::setIconSize(const QSize &size) { m_image->setFixedSize(size); }

void MMessageDlg::setTextAlignment(Qt::Alignment alignment) { m_text->setAlignment(alignment); }

void MMessageDlg::setButtonHeight(int height)
{
    m_ok->setFixedHeight(height);
    m_cancel->setFixedHeight(height);
}

void MMessageDlg::hideCancelButton() { m_cancel->hide(); }

void MMessageDlg::hideCloseButton() { m_close->hide(); }

void MMessageDlg::setBackground(const QString &file, const QMargins &shadow)
{
    setBackgroundImages(file, file, shadow, 50);
    setResizeBorder(5);
    // The top shadow margin alone is passed on as the border width, while setBackgroundImages gets
    // all four margins.
    setNinePatchBorder(shadow.top(), true);
}

bool MMessageDlg::ask()
{
    centreOn(m_parent, 10);
    qDebug().noquote() << "Message box: " + m_title->text();
    if (s_testAnswer != TestAnswer::None) {
        QPushButton *b = s_testAnswer == TestAnswer::Ok ? m_ok : m_cancel;
        // Armed before exec(), which does not return until the box closes; the click is delivered
        // by the dialog's own event loop. With the button as context, the timer does nothing if
        // the button is gone by then.
        QTimer::singleShot(200, b, &QPushButton::click);
    }
    exec();
    // Stays false if the first run ends without a button slot having set it.
    return m_result;
}

void MMessageDlg::showEvent(QShowEvent *event)
{
    MWin::showEvent(event);
    // Measured here and not in setMessage, because the width available to the text is known once
    // the box is being shown with its final texts and icon.
    fitText();
}

void MMessageDlg::fitText()
{
    // A box keeps the size it was given while its text fits; a text that
    // needs more lines (a longer translation, a larger font) makes it taller,
    // up to the screen's height, and scrolls only beyond that.
    if (QLayout *l = layout())
        l->activate();
    // The text wraps, so the height it needs depends on the width it gets. Missing is the part of
    // it that the scroll area cannot show at its present height.
    const int needed = m_text->heightForWidth(m_textScroll->width());
    const int missing = needed - m_textScroll->height();
    if (missing <= 0)
        return;
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    // Keeps 40 pixels of the screen's usable height free. Without a known screen the box may grow
    // by all that is missing.
    const int room = where ? where->availableGeometry().height() - 40 : height() + missing;
    // With height 225 and 300 missing, a usable height of 1080 gives room 1040 and the box grows
    // to 525; a usable height of 480 gives room 440, so it stops there and scrolls. The inner qMax
    // keeps a box already taller than the room from shrinking.
    const int grown = qMin(height() + missing, qMax(room, height()));
    // A scroll bar only where even the screen's height is not enough (one
    // shown while the box was still small would narrow the text for good).
    if (grown < height() + missing)
        m_textScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (grown > height())
        resize(width(), grown);
}

void MMessageDlg::on_Close_clicked()
{
    close();
    // The slot runs inside the loop of exec(), so this value is stored before ask() goes on to
    // read it, although close() came first.
    m_result = false;
}

void MMessageDlg::on_Ok_clicked()
{
    m_result = true;
    close();
}

void MMessageDlg::on_Cancel_clicked()
{
    close();
    m_result = false;
}
