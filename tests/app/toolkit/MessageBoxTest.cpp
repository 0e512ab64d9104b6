// The two message boxes: which way out gives which answer, and the texts
// that survive empty arguments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "MMessageDlg.h"
#include "MessageDialog.h"

namespace {

// Once a modal box of type T is up under `parent`, runs `act` on it.
template <typename T> void whenShown(QWidget *parent, std::function<void(T *)> act)
{
    // Call this before the call that opens the box: that one blocks in its own event loop, and the
    // timer runs `act` from inside it. The parent owns the timer, so a box that never appears
    // leaves no timer behind once the parent is gone.
    auto *poll = new QTimer(parent);
    // `act` is captured by value because the timer fires long after this function has returned.
    QObject::connect(poll, &QTimer::timeout, parent, [parent, poll, act] {
        for (T *box : parent->findChildren<T *>()) {
            if (box->isVisible()) {
                // The timer stops before `act` runs. `act` may process events itself, and another
                // tick would then run it a second time on the same box.
                poll->stop();
                // The timer is in the middle of emitting its signal here, so it can only be
                // deleted later.
                poll->deleteLater();
                act(box);
                return;
            }
        }
    });
    poll->start(20);
}

void click(QWidget *box, const char *name)
{
    auto *b = box->findChild<QPushButton *>(QLatin1String(name));
    // The names are object names. A failed check returns before the click, so a renamed button is
    // reported by name and not as a crash.
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

TEST(MessageBoxes, AskIsTrueOnlyForOk)
{
    const struct {
        const char *button;
        bool answer;
    } cases[] = {{"Ok", true}, {"Cancel", false}, {"Close", false}};
    for (const auto &c : cases) {
        QWidget window;
        window.resize(600, 400);
        window.show();
        // The box is declared after its parent and so is destroyed first. It takes itself off the
        // parent's list of children, and the parent does not delete it again.
        MMessageDlg box(&window);
        box.setTitle(QStringLiteral("Stop the scan?"));
        // Capturing by reference works here because ask() does not return until the box is left,
        // so `c` outlives the call.
        whenShown<MMessageDlg>(&window, [&](MMessageDlg *b) {
            // Esc first: it must not answer or close the box.
            QTest::keyClick(b, Qt::Key_Escape);
            EXPECT_TRUE(b->isVisible());
            click(b, c.button);
        });
        // ask() blocks until the lambda above has clicked a button. Closing by the title's button
        // must count as a refusal, just like Cancel.
        EXPECT_EQ(box.ask(), c.answer) << c.button;
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(MessageBoxes, EmptyButtonTextsKeepTheDefaults)
{
    QWidget window;
    MMessageDlg box(&window);
    auto text = [&](const char *name) { return box.findChild<QPushButton *>(QLatin1String(name))->text(); };
    box.setMessage(QStringLiteral("Nothing found."), QString(), QString());
    EXPECT_EQ(text("Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(text("Ok"), QStringLiteral("Ok"));
    EXPECT_EQ(box.findChild<QLabel *>(QStringLiteral("Text"))->text(), QStringLiteral("Nothing found."));
    // Real texts are set first and empty ones after, which tells keeping the last text apart from
    // going back to the default.
    box.setMessage(QStringLiteral("Stop?"), QStringLiteral("Keep scanning"), QStringLiteral("Stop"));
    box.setMessage(QStringLiteral("Stop now?"), QString(), QString());
    EXPECT_EQ(text("Cancel"), QStringLiteral("Keep scanning")) << "an empty text leaves the last one";
    EXPECT_EQ(text("Ok"), QStringLiteral("Stop"));
}

TEST(MessageBoxes, ShowMessageTellsEachWayOut)
{
    const struct {
        std::function<void(MessageDialog *)> leave;
        int result;
    } cases[] = {
        {[](MessageDialog *d) { click(d, "mainBtn"); }, MessageDialog::MainButton},
        {[](MessageDialog *d) { click(d, "subButton"); }, MessageDialog::SubButton},
        {[](MessageDialog *d) { click(d, "closeBtn"); }, MessageDialog::CloseButton},
        {[](MessageDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, MessageDialog::Otherwise},
    };
    for (const auto &c : cases) {
        QWidget window;
        window.show();
        whenShown<MessageDialog>(&window, c.leave);
        // The first text goes to the main button and the second to the sub button, so here
        // "Cancel" is the main one.
        const int got = MessageDialog::showMessage(&window, MessageDialog::Warning, QStringLiteral("Friendly Reminder"),
                                                   QStringLiteral("Exit?"), true,
                                                   {QStringLiteral("Cancel"), QStringLiteral("Exit")});
        // Esc has a result of its own and is not folded into the close button's, so a caller can
        // tell the two apart.
        EXPECT_EQ(got, c.result);
    }
}

TEST(MessageBoxes, ShowMessageButtonsAndIcons)
{
    // The dialogs below are configured but never shown, so the checks read only what configure()
    // has set.
    QWidget window;
    const struct {
        int kind;
        bool sub;
        QStringList texts;
        QString mainText, subText, style;
    } cases[] = {
        {MessageDialog::Error, true, {"Retry", "Skip"}, "Retry", "Skip", "primarybtn2"},
        {MessageDialog::Warning, true, {}, "Ok", "PushButton", "primarybtn"},
        {0, false, {"Close"}, "Close", "PushButton", "primarybtn"},
        {4, true, {"A"}, "A", "PushButton", "primarybtn"},
    };
    // A missing text falls back per button: with no texts the main button says "Ok" and the sub
    // button keeps its "PushButton". Only the Error kind changes the main button's style, and the
    // bare kinds 0 and 4 must still give a usable box.
    for (const auto &c : cases) {
        MessageDialog d(&window);
        d.configure(c.kind, QStringLiteral("t"), QStringLiteral("x"), c.sub, c.texts);
        auto *main = d.findChild<QPushButton *>(QStringLiteral("mainBtn"));
        auto *sub = d.findChild<QPushButton *>(QStringLiteral("subButton"));
        EXPECT_EQ(main->text(), c.mainText);
        EXPECT_EQ(sub->text(), c.subText);
        EXPECT_EQ(main->property("btnType").toString(), c.style);
        // isHidden() reads the button's own flag. isVisible() would be false for both buttons,
        // because the dialog is not on the screen.
        EXPECT_EQ(sub->isHidden(), !c.sub);
        const QPixmap icon = d.findChild<QLabel *>(QStringLiteral("icon"))->pixmap(Qt::ReturnByValue);
        EXPECT_FALSE(icon.isNull()) << "kind " << c.kind;
    }
}

// Details go into their own box under the text, and the message grows to
// hold them; without details the box keeps its size.
TEST(MessageBoxes, DetailsGrowTheBoxAndStaySelectable)
{
    QWidget window;
    MessageDialog plain(&window);
    plain.configure(MessageDialog::Information, QStringLiteral("t"), QStringLiteral("x"), false, {});
    // Empty details must hide the details box and not leave an empty one in the layout.
    plain.setDetails(QString());
    EXPECT_TRUE(plain.findChild<QPlainTextEdit *>(QStringLiteral("details"))->isHidden());
    // The size is taken after the empty details were set, so it is the baseline for a box without
    // any.
    const QSize plainSize = plain.size();

    MessageDialog detailed(&window);
    detailed.configure(MessageDialog::Information, QStringLiteral("t"), QStringLiteral("x"), false, {});
    detailed.setDetails(QStringLiteral("/a/b.txt\n    Not shredded\n\n/c.txt\n    Refused"));
    auto *details = detailed.findChild<QPlainTextEdit *>(QStringLiteral("details"));
    EXPECT_FALSE(details->isHidden());
    EXPECT_TRUE(details->isReadOnly());
    // The line breaks, the blank line and the indents must come back unchanged, because the text
    // is meant to be selected and copied.
    EXPECT_EQ(details->toPlainText(), QStringLiteral("/a/b.txt\n    Not shredded\n\n/c.txt\n    Refused"));
    // The height must grow strictly, while the width may stay as it was.
    EXPECT_GT(detailed.height(), plainSize.height());
    EXPECT_GE(detailed.width(), plainSize.width());
}

} // namespace
