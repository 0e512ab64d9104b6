/*
 * Builds a guide window around one HTML page read from the resources and reports which answer
 * ended it. A caller runs showStep, which loads the page and blocks until the window closes, then
 * reads userChoice; the button slots store their choice before they close it. The guide step lives
 * outside the window object: the first load of page 1 starts it, and advanceStep moves it on one
 * step at a time.
 */
#include "MRawInfo.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "FmResources.h"

namespace {
int g_guideStep = 0;
}

MRawInfo::MRawInfo(QWidget *parent) : MWin(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MRawInfo"));
    resize(642, 557);
    setWindowTitle(tr("Dialog"));
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    auto *title = new QFrame(this);
    title->setObjectName(QStringLiteral("TitleFrame"));
    title->setFixedHeight(50);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(20, 0, 15, 0);
    auto *name = new QLabel(title);
    name->setObjectName(QStringLiteral("Name"));
    name->setPixmap(QPixmap(QStringLiteral(":/images/logo_32.png")));
    auto *close = new QPushButton(title);
    close->setObjectName(QStringLiteral("Close"));
    close->setFixedSize(30, 30);
    titleRow->addWidget(name);
    titleRow->addStretch(1);
    titleRow->addWidget(close);
    root->addWidget(title);
    auto *body = new QVBoxLayout;
    body->setObjectName(QStringLiteral("verticalLayout_3"));
    body->setContentsMargins(20, 15, 20, 20);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setOpenLinks(false);
    body->addWidget(m_text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *contact = new QPushButton(tr("Contact an expert"), this);
    contact->setObjectName(QStringLiteral("ContactExper"));
    contact->setCursor(Qt::OpenHandCursor);
    m_restore = new QPushButton(tr("Restore now"), this);
    m_restore->setObjectName(QStringLiteral("Restore"));
    m_iSee = new QPushButton(tr("I see"), this);
    m_iSee->setObjectName(QStringLiteral("ISee"));
    // The width agrees with the style sheet below: 80 of content plus 15 of padding on both sides
    // makes 110.
    for (QPushButton *b : {m_restore, m_iSee}) {
        b->setMinimumSize(110, 30);
        b->setFixedHeight(30);
    }
    buttons->addWidget(contact);
    buttons->addStretch(1);
    buttons->addWidget(m_restore);
    buttons->addWidget(m_iSee);
    body->addLayout(buttons);
    root->addLayout(body, 1);
    setStyleSheet(QStringLiteral(
        "QWidget { background: white; }"
        "#TitleFrame { margin: 2px; border-radius: 10px; }"
        "#Text { border: none; }"
        "#Close { border: none; image: url(:/images/title_bar/btn_close_n.png); }"
        "#Close:hover { image: url(:/images/title_bar/btn_close_h.png); }"
        "#Close:pressed { image: url(:/images/title_bar/btn_close_p.png); }"
        "#ContactExper { border: none; text-decoration: underline; color: rgb(20, 159, 225); }"
        "#Restore, #ISee { padding: 0 15px; border-radius: 4px; min-width: 80px; background: #23D6A0; color: white; }"
        "#Restore:hover, #ISee:hover { background: rgb(57, 218, 170); }"
        "#Restore:pressed, #ISee:pressed { background: rgb(31, 193, 144); }"));
    // Binds the on_NAME_clicked slots by object name, so the buttons must already exist under this
    // window with exactly those names. Renaming a button or a slot alone drops the connection
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
    setTitleWidget(title);
    setBackgroundImage(QStringLiteral(":/images/white_bk.png"), QMargins(37, 37, 37, 37), 50);
    setResizeBorder(0);
    setNinePatchBorder(40, true);
    disableResize();
}

void MRawInfo::prepareStep(int page)
{
    if (page == 1) {
        if (g_guideStep == 0)
            g_guideStep = 1;
        m_iSee->hide();
        m_restore->show();
    }
    // Page 1 reads raw1.html; a page that cannot be opened leaves the text as it was.
    QFile file(QStringLiteral(":/html/raw%1.html").arg(page));
    if (file.open(QIODevice::ReadOnly))
        m_text->setHtml(QString::fromUtf8(file.readAll()));
}

void MRawInfo::showStep(int page)
{
    prepareStep(page);
    exec();
}

// Accepts just the step after the current one: at 1, step 2 is taken, and a second call with 2
// returns false because 3 is now expected. At 0, step 2 is refused, since the guide has not been
// shown.
bool MRawInfo::advanceStep(int step)
{
    if (step != g_guideStep + 1)
        return false;
    g_guideStep = step;
    return true;
}

int MRawInfo::guideStep() { return g_guideStep; }

void MRawInfo::resetGuideStepForTest() { g_guideStep = 0; }

void MRawInfo::on_Close_clicked()
{
    m_choice = ChoiceClosed;
    close();
}

void MRawInfo::on_ContactExper_clicked()
{
    m_choice = ChoiceContactExpert;
    close();
}

void MRawInfo::on_Restore_clicked()
{
    m_choice = ChoiceRestore;
    close();
}

// Leaves the choice alone, so a new window still answers ChoiceClosed.
void MRawInfo::on_ISee_clicked() { close(); }
