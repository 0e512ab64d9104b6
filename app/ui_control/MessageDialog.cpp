/*
 * Builds the message box in code, without a form file, and runs it modally. The constructor lays
 * out the widgets at a fixed size, configure() then fills in icon, texts and buttons, and
 * setDetails() enlarges the card when there is something to list. runModal() blocks until the box
 * closes. The button slots leave their answer in m_result before closing, and that value, not
 * QDialog's own result code, is what showMessage() returns.
 */
#include "MessageDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

#include "FmResources.h"
#include "QtHelper.h"

namespace {
const char kStyle[] = R"(
#rootContainer { border-radius: 8px; background: #FFFFFF; }
QLabel#titleLabel { color: #111111; font-size: 16px; line-height: 24px; font-weight: 600; }
QLabel#content0 { font-size: 14px; line-height: 22px; color: #111111; }
QPlainTextEdit#details { border: 1px solid #E5E5E5; border-radius: 4px; background: #FAFAFA; color: #333333; font-size: 12px; }
QPushButton#mainBtn { border: none; background: #23D6A0; color: #FFFFFF; border-radius: 2px; font-size: 14px; }
QPushButton#mainBtn:hover { background: #4FDEB3; }
QPushButton#mainBtn:pressed { background: #1FAF83; }
)";

// Qt does not match style sheet rules again when a dynamic property changes, so the widget is
// taken out of the style and put back after each change of btnType.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

int runModal(MessageDialog *dialog)
{
    dialog->setModal(true);
    // The return value of exec() is ignored because close() ends the loop with the same code for
    // each button. result() here is the one MessageDialog declares, which reads m_result; a box
    // closed with Escape still holds Otherwise.
    dialog->exec();
    const int result = dialog->result();
    // The box has told its answer; it is not needed any more.
    dialog->deleteLater();
    return result;
}
} // namespace

MessageDialog::MessageDialog(QWidget *parent) : ShadowDialogBase(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(QtHelper::ProductName());
    // The window is 74 pixels wider and higher than the card and the layout centres the card,
    // which leaves 37 pixels on each side for the drop shadow.
    setFixedSize(474, 284);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *root = new QFrame(this);
    m_root = root;
    root->setObjectName(QStringLiteral("rootContainer"));
    root->setFixedSize(400, 210);
    root->setFrameShape(QFrame::StyledPanel);
    root->setFrameShadow(QFrame::Raised);
    outer->addWidget(root);
    auto *column = new QVBoxLayout(root);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 20);

    auto *titleContainer = new QFrame(root);
    titleContainer->setObjectName(QStringLiteral("titleContainer"));
    titleContainer->setFixedHeight(54);
    auto *titleRow = new QHBoxLayout(titleContainer);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(20, 0, 11, 0);
    m_title = new QLabel(tr("message dialog title"), titleContainer);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_close = new QPushButton(titleContainer);
    m_close->setObjectName(QStringLiteral("closeBtn"));
    m_close->setFixedSize(32, 32);
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_close);
    column->addWidget(titleContainer);

    auto *contentFrame = new QFrame(root);
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setMinimumHeight(84);
    auto *contentRow = new QHBoxLayout(contentFrame);
    contentRow->setSpacing(16);
    contentRow->setContentsMargins(40, 0, 20, 0);
    m_icon = new QLabel(contentFrame);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(32, 32);
    m_icon->setScaledContents(true);
    m_icon->setPixmap(QPixmap(QStringLiteral(":/images/message_dialog/warn_icon.png")));
    m_content = new QLabel(QStringLiteral("desc1,\ndesc2"), contentFrame);
    m_content->setObjectName(QStringLiteral("content0"));
    m_content->setMinimumHeight(44);
    m_content->setWordWrap(true);
    contentRow->addWidget(m_icon);
    contentRow->addWidget(m_content, 1);
    column->addWidget(contentFrame);
    m_details = new QPlainTextEdit(root);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setReadOnly(true);
    m_details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Hidden until setDetails() is given a text.
    m_details->hide();
    auto *detailsRow = new QHBoxLayout;
    detailsRow->setContentsMargins(40, 8, 20, 12);
    detailsRow->addWidget(m_details);
    column->addLayout(detailsRow);
    // The stretch takes up spare height, so the button row stays at the bottom of the card.
    column->addStretch();

    auto *btnFrame = new QFrame(root);
    btnFrame->setObjectName(QStringLiteral("btnFrame"));
    btnFrame->setFixedHeight(32);
    auto *buttonRow = new QHBoxLayout(btnFrame);
    buttonRow->setSpacing(10);
    buttonRow->setContentsMargins(20, 0, 20, 0);
    m_sub = new QPushButton(QStringLiteral("PushButton"), btnFrame);
    m_sub->setObjectName(QStringLiteral("subButton"));
    m_sub->setFixedSize(88, 32);
    m_main = new QPushButton(tr("Ok"), btnFrame);
    m_main->setObjectName(QStringLiteral("mainBtn"));
    // Only a minimum is set, so a longer text can widen the main button, while the second one
    // stays at 88 pixels.
    m_main->setMinimumSize(88, 32);
    buttonRow->addStretch();
    buttonRow->addWidget(m_sub);
    buttonRow->addWidget(m_main);
    column->addWidget(btnFrame);

    setStyleSheet(QString::fromLatin1(kStyle) + QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#closeBtn")));
    // Qt pairs slots such as on_subButton_clicked with child widgets by object name. The names
    // must be set before this call, and renaming a button without its slot leaves its clicks
    // unanswered.
    QMetaObject::connectSlotsByName(this);
    applyDropShadow(root);
    setDragWidget(titleContainer);
}

void MessageDialog::configure(int iconKind, const QString &title, const QString &text, bool showSubButton,
                              const QStringList &buttonTexts)
{
    static const struct {
        int kind;
        const char *image;
    } icons[] = {{Warning, ":/images/message_dialog/warn_icon.png"},
                 {Error, ":/images/message_dialog/error_icon.png"},
                 {Information, ":/images/message_dialog/info_icon.png"}};
    // A kind that is not in the table, such as 7, matches nothing and leaves the icon as it is,
    // which on a new box is the warning picture from the constructor.
    for (const auto &icon : icons) {
        if (icon.kind != iconKind)
            continue;
        const QPixmap pixmap(QLatin1String(icon.image));
        // A picture that cannot be loaded must not blank the label, so the earlier icon stays.
        if (!pixmap.isNull())
            m_icon->setPixmap(pixmap);
        break;
    }
    m_main->setProperty("btnType", iconKind == Error ? QStringLiteral("primarybtn2") : QStringLiteral("primarybtn"));
    repolish(m_main);
    if (showSubButton) {
        m_sub->setProperty("btnType", QStringLiteral("subbtn"));
        repolish(m_sub);
    } else {
        m_sub->hide();
    }
    m_title->setText(title);
    m_content->setText(text);
    // With an empty list the main button keeps the translated Ok from the constructor.
    if (!buttonTexts.isEmpty())
        m_main->setText(buttonTexts.at(0));
    if (buttonTexts.size() >= 2)
        m_sub->setText(buttonTexts.at(1));
}

void MessageDialog::setDetails(const QString &details)
{
    // Returning early keeps the compact size, so the overload with details may pass an empty text.
    if (details.isEmpty())
        return;
    constexpr int kDetailsHeight = 150;
    constexpr int kExtraWidth = 120;
    m_details->setPlainText(details);
    m_details->setFixedHeight(kDetailsHeight);
    m_details->show();
    // The extra 20 equals the top and bottom margins of the details row, 8 + 12. The growth is
    // 170, giving a card of 520 by 380 in a window of 594 by 454. Both grow by the same amounts,
    // so the room for the shadow stays the same.
    const int grow = kDetailsHeight + 20;
    m_root->setFixedSize(400 + kExtraWidth, 210 + grow);
    setFixedSize(474 + kExtraWidth, 284 + grow);
}

// This overload shows the main button only. Pass details as a QString: a plain string literal
// converts to bool first and would select the other overload.
int MessageDialog::showMessage(QWidget *parent, int iconKind, const QString &title, const QString &text,
                               const QString &details, const QStringList &buttonTexts)
{
    auto *dialog = new MessageDialog(parent);
    dialog->configure(iconKind, title, text, false, buttonTexts);
    dialog->setDetails(details);
    return runModal(dialog);
}

int MessageDialog::showMessage(QWidget *parent, int iconKind, const QString &title, const QString &text,
                               bool showSubButton, const QStringList &buttonTexts)
{
    auto *dialog = new MessageDialog(parent);
    dialog->configure(iconKind, title, text, showSubButton, buttonTexts);
    return runModal(dialog);
}

// Like the other two slots, this one stores the answer before close(), because closing ends the
// exec() loop and runModal() then reads m_result.
void MessageDialog::on_closeBtn_clicked()
{
    m_result = CloseButton;
    close();
}

void MessageDialog::on_mainBtn_clicked()
{
    m_result = MainButton;
    close();
}

void MessageDialog::on_subButton_clicked()
{
    m_result = SubButton;
    close();
}
