// The main window without the right to read disks: a notice that says so in
// plain words and how to start with rights, a status line that never says
// "0 devices" alone, and the user's own folders still offered. (Its picture
// is the screenshot tour's "rights_notice".)
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppGlobals.h"
#include "fm_version.h"
#include "MMainDialog.h"

namespace {

// Home and user folders of the test's own, so the folder list has content.
class RightsNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        for (const char *name : {"Desktop", "Documents", "Downloads"})
            QDir().mkpath(m_home.filePath(name));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(".config")));
        qunsetenv("SUDO_UID");
        qunsetenv("PKEXEC_UID");
        SetAppPaths(m_home.path());
    }
    void TearDown() override
    {
        AppGlobals::instance().diskRightsMissing = false;
        AppGlobals::instance().diskRightsReason.clear();
    }
    QTemporaryDir m_home;
};

QString statusText(MMainDialog &window)
{
    auto *status = window.findChild<QLabel *>("status");
    return status ? status->text() : QString();
}

} // namespace

TEST_F(RightsNoticeTest, NoticeShowsOnlyWithoutRightsAndTheEmptyListIsExplained)
{
    struct Case {
        bool rightsMissing;
    } cases[] = {{true}, {false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rightsMissing ? "without rights" : "with rights");
        AppGlobals::instance().diskRightsMissing = c.rightsMissing;
        MMainDialog window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto *notice = window.findChild<QLabel *>("rightsNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isVisible(), c.rightsMissing);
        const QString status = statusText(window);
        if (c.rightsMissing) {
            EXPECT_TRUE(notice->text().contains("cannot be read without administrator rights"));
            EXPECT_TRUE(notice->text().contains("sudo " + QCoreApplication::applicationFilePath()))
                << "how to start with rights";
            EXPECT_FALSE(QRegularExpression("^\\d+ devices$").match(status).hasMatch()) << status.toStdString();
            EXPECT_TRUE(status.contains("administrator rights")) << status.toStdString();
        } else {
            EXPECT_EQ(status, "0 devices");
        }
        // What the user can read is still offered.
        auto *folders = window.findChild<QListWidget *>("folders");
        ASSERT_NE(folders, nullptr);
        ASSERT_EQ(folders->count(), 3);
        EXPECT_TRUE(folders->item(1)->text().endsWith(m_home.filePath("Documents")));
    }
}

TEST_F(RightsNoticeTest, AboutShowsTheProjectVersion)
{
    AppGlobals::instance().appVersion = QStringLiteral(FM_FILE_VERSION);
    MMainDialog window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList shown;
    // The box is modal: read it from inside its own loop, then close it.
    QTimer::singleShot(200, [&shown]() {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel *label : box->findChildren<QLabel *>())
            shown << label->text();
        if (auto *ok = box->findChild<QPushButton *>("Ok"))
            ok->click();
    });
    auto *about = window.findChild<QPushButton *>("about");
    ASSERT_NE(about, nullptr);
    about->click();
    EXPECT_TRUE(shown.join('\n').contains("Version " FM_FILE_VERSION)) << shown.join('|').toStdString();
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
