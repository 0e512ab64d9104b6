// The main window without the right to read disks: a notice that says so in
// plain words and how to start with rights, and the user's own folders still
// offered on the first page. (Its picture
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
#include "AboutDialog.h"
#include "MMainDialog.h"
#include "DiskLists.h"
#include "PathItem.h"
#include "ScenePages.h"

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

} // namespace

TEST_F(RightsNoticeTest, NoticeShowsOnlyWithoutRightsAndTheUsersFoldersStayOffered)
{
    struct Case {
        bool rightsMissing;
    } cases[] = {{true}, {false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rightsMissing ? "without rights" : "with rights");
        AppGlobals::instance().diskRightsMissing = c.rightsMissing;
        MMainDialog window;
        window.showAgain();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto *notice = window.findChild<QLabel *>("rightsNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isVisible(), c.rightsMissing);
        if (c.rightsMissing) {
            EXPECT_TRUE(notice->text().contains("cannot be read without administrator rights"));
            EXPECT_TRUE(notice->text().contains("sudo " + QCoreApplication::applicationFilePath()))
                << "how to start with rights";
            // Folders need the same rights: nothing is promised that would do nothing.
            EXPECT_FALSE(notice->text().contains("folders")) << notice->text().toStdString();
        }
        // What the user can read is still offered on the first page.
        auto *page = qobject_cast<TabPageQuickScan *>(window.currentPage());
        ASSERT_NE(page, nullptr);
        QList<int> offered;
        for (PathItem *item : page->pathItems())
            if (item->isVisible())
                offered << item->kind();
        for (int kind : {int(PathItem::Desktop), int(PathItem::RecycleBin), int(PathItem::Documents),
                         int(PathItem::Downloads)})
            EXPECT_TRUE(offered.contains(kind)) << kind;
        EXPECT_TRUE(page->pathGroup()->isVisible());
    }
}

// The advice fits how asking for the rights ended: a password the user can
// enter next time, or a desktop where nothing can ask for one.
TEST_F(RightsNoticeTest, AdviceFitsWhyTheRightsAreMissing)
{
    using fmplat::ElevationResult;
    struct Case {
        ElevationResult ask;
        const char *says;
        bool restartAdvised;
    } cases[] = {
        {ElevationResult::Refused, "enter the administrator password when you are asked", true},
        {ElevationResult::AgentMissing, "no password dialog (polkit authentication agent) runs on this desktop", false},
        {ElevationResult::PolkitMissing, "the polkit service does not answer", false},
        {ElevationResult::PkexecMissing, "pkexec (Debian package pkexec) is not installed", false},
        {ElevationResult::ActionMissing, "its polkit rule is not installed", false},
    };
    AppGlobals::instance().diskRightsMissing = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        AppGlobals::instance().diskRightsAsk = c.ask;
        MMainDialog window;
        auto *notice = window.findChild<QLabel *>("rightsNotice");
        ASSERT_NE(notice, nullptr);
        const QString text = notice->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_EQ(text.contains("start it again"), c.restartAdvised) << text.toStdString();
        EXPECT_EQ(text.contains("could not ask for the administrator password"), !c.restartAdvised);
        EXPECT_TRUE(text.contains("sudo " + QCoreApplication::applicationFilePath().toHtmlEscaped()));
    }
    AppGlobals::instance().diskRightsAsk = ElevationResult::Refused;
}

TEST_F(RightsNoticeTest, AboutShowsTheProjectVersion)
{
    AppGlobals::instance().appVersion = QStringLiteral(FM_FILE_VERSION);
    QWidget owner;
    AboutDialog about(&owner);
    auto *version = about.findChild<QLabel *>("versionNo");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), FM_FILE_VERSION);
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
