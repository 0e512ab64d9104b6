// Interface languages switched at run time (translations compiled with
// lrelease during the test), language ids, web links and localized pictures.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppGlobals.h"
#include "InstallId.h"
#include "MFun.h"
#include "MLanguage.h"
#include "ServerHost.h"

namespace {

// Compiles a one-message translation ("Hello" in context "Probe") to a .qm file.
QString makeTranslation(const QString &folder, const QString &lang, const QString &text)
{
    // Both files carry the language in their names, so several translations can share one folder.
    const QString ts = folder + "/t_" + lang + ".ts";
    const QString qm = folder + "/t_" + lang + ".qm";
    QFile f(ts);
    // A failure at any step gives a null string, which the caller sees through isEmpty().
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // The two-argument arg() fills %1 and %2 in one pass, so a "%1" inside the text would stay as
    // it is. The text goes into the XML unescaped and must not hold characters such as "<" or "&".
    f.write(QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"%1\">\n"
                    "<context><name>Probe</name><message><source>Hello</source>"
                    "<translation>%2</translation></message></context>\n</TS>\n")
                .arg(lang, text)
                .toUtf8());
    // lrelease is a separate process and reads the file from disk, so the buffered bytes must be
    // written out first.
    f.close();
    // execute() waits for the tool to end. It returns a negative number when the tool cannot start
    // or crashes, so the test for non-zero covers those cases too.
    if (QProcess::execute("lrelease", {"-silent", ts, "-qm", qm}) != 0)
        return QString();
    return qm;
}

// The lookup happens at the time of the call, so each call shows the language in use at that
// moment. Without a matching translation it returns the source text "Hello".
QString hello() { return QCoreApplication::translate("Probe", "Hello"); }

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        // The fourth field of a group is what the link test expects as the host item: "sv" for the
        // first group, "jb" for the second.
        ServerHost::setServerGroupsForTest({{"a", "", "c", "sv"}, {"b", "", "d", "jb"}});
        ServerHost::instance()->resetForTest();
        GetInstallUuid(&m_uuid);
    }
    QTemporaryDir m_dir;
    QString m_uuid;
};

} // namespace

TEST_F(LanguageTest, TranslationsSwitchAtRunTime)
{
    // A machine without the Qt tools skips the test instead of failing it.
    if (QStandardPaths::findExecutable("lrelease").isEmpty())
        GTEST_SKIP() << "needs lrelease (qttools5-dev-tools)";
    MLanguage *lang = MLanguage::instance();
    const QString de = makeTranslation(m_dir.path(), "de", "Hallo");
    const QString fr = makeTranslation(m_dir.path(), "fr", "Bonjour");
    // Compiled here but registered only further down, because the first Swahili step needs English
    // to have no entry yet.
    const QString en = makeTranslation(m_dir.path(), "en", "Hello (en)");
    ASSERT_FALSE(de.isEmpty());
    lang->addTranslation(QLocale(QLocale::German), de);
    lang->addTranslation(QLocale(QLocale::French), fr);

    lang->setLocale(QLocale(QLocale::German));
    EXPECT_EQ(hello(), "Hallo");
    lang->setLocale(QLocale(QLocale::French));
    EXPECT_EQ(hello(), "Bonjour");
    EXPECT_EQ(lang->locale().language(), QLocale::French);
    // A country variant of a registered language reads that language.
    lang->setLocale(QLocale(QLocale::German, QLocale::Austria));
    EXPECT_EQ(hello(), "Hallo");
    // Without an entry, English becomes current; without an English entry the text stays.
    lang->setLocale(QLocale(QLocale::Swahili));
    // locale() already reports English although no English text was loaded. "Hallo" is left over
    // from the Austrian step before it.
    EXPECT_EQ(lang->locale().language(), QLocale::English);
    EXPECT_EQ(hello(), "Hallo");
    lang->addTranslation(QLocale(QLocale::English), en);
    // English is current already, so setLocale() has to load the new entry even when the resulting
    // language does not change.
    lang->setLocale(QLocale(QLocale::Swahili));
    EXPECT_EQ(hello(), "Hello (en)");
}

// Both functions are static and work from the locale or id alone, so the test needs no fixture.
TEST(Language, Ids)
{
    struct Case {
        QLocale locale;
        // The id is -1 for a language outside the table, and webTag(-1) is then empty. An empty
        // tag alone does not mean unknown: English has id 1 and no tag either.
        int id;
        const char *tag;
    };
    const Case cases[] = {
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), 0, "zh-CN"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), 3, "zh-TW"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong), 3, "zh-TW"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 1, ""},
        {QLocale(QLocale::Japanese), 2, "ja"},
        {QLocale(QLocale::NorwegianBokmal), 16, "no"},
        {QLocale(QLocale::Vietnamese), 24, "vi"},
        {QLocale(QLocale::Swahili), -1, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MLanguage::languageId(c.locale), c.id) << c.locale.name().toStdString();
        EXPECT_EQ(MLanguage::webTag(c.id), c.tag) << c.locale.name().toStdString();
    }
}

TEST_F(LanguageTest, WebLinks)
{
    MLanguage *lang = MLanguage::instance();
    const QString base = MLanguage::siteBase();
    const QString version = AppGlobals::instance().appVersion;
    // No text is looked up in this test. The entries matter because a language without one falls
    // back to English, which would change the tag in the link.
    lang->addTranslation(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "/none.qm");
    lang->addTranslation(QLocale(QLocale::English), "/none.qm");
    lang->addTranslation(QLocale(QLocale::Japanese), "/none.qm");

    struct Case {
        QLocale locale;
        int kind;
        const char *appId;
        QString expect;
    };
    // Links are compared as whole strings, so the order of the query items counts as well as their
    // values.
    const QString q = "uuid=" + m_uuid + "&host=sv&isClient=1";
    // The tag's place depends on the kind: a path part for 5 and 2, part of the file name for 6
    // and 7. English adds no path part for kind 1, Swahili gives the same link as English, and
    // kind 3 gives an empty string.
    const Case cases[] = {
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), 5, "",
         base + "/zh-TW/query-steps?" + q},
        {QLocale(QLocale::English, QLocale::UnitedStates), 6, "", base + "/privacy/privacy_en-US.html"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1, "", base + "?" + q},
        {QLocale(QLocale::Swahili), 1, "", base + "?" + q},
        {QLocale(QLocale::Japanese), 7, "", base + "/userAgreement/userAgreement_ja.html"},
        {QLocale(QLocale::Japanese), 2, "",
         base + "/ja/feedback?uuid=" + m_uuid + "&version=" + version + "&app_id=81&host=sv&isClient=1"},
        // Query values are URL-encoded: a setting cannot add items of its own.
        {QLocale(QLocale::Japanese), 2, "7 7&isClient=0",
         base + "/ja/feedback?uuid=" + m_uuid + "&version=" + version + "&app_id=7%207%26isClient%3D0&host=sv&isClient=1"},
        {QLocale(QLocale::Japanese), 3, "", ""},
    };
    for (const Case &c : cases) {
        lang->setLocale(c.locale);
        // Set for every case, so that no value carries over from the case before. An empty AppID
        // appears in the feedback link as app_id=81.
        MFun::SetConfigValue("AppID", c.appId);
        EXPECT_EQ(lang->webUrl(c.kind), c.expect) << c.locale.name().toStdString() << " kind " << c.kind;
    }
    // The chosen group's tag.
    MFun::SetConfigValue("svridx", "1");
    // The index counts from zero, so "1" picks the second group and the link changes from host=sv
    // to host=jb. The setting has to be stored before the selection starts.
    ServerHost::instance()->startSelection();
    lang->setLocale(QLocale(QLocale::English));
    EXPECT_EQ(lang->webUrl(1), base + "?uuid=" + m_uuid + "&host=jb&isClient=1");
}

TEST_F(LanguageTest, LocalizedLogo)
{
    MLanguage *lang = MLanguage::instance();
    lang->addTranslation(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "/none.qm");
    lang->setLocale(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
    const QString stem = m_dir.filePath("logo");
    // The file names below are built from the locale the class reports, because bcp47Name() may
    // shorten it.
    const QLocale zh = lang->locale();
    // With no localized picture on disk the built-in English one is returned, not the path that
    // was passed in.
    EXPECT_EQ(lang->localizedLogoPath(stem + ".png"), ":/images/logo_text_en.png");
    // An empty file is enough, since only its presence matters here. The temporary QFile closes it
    // at the end of the statement.
    QFile(stem + "_" + zh.bcp47Name() + ".png").open(QIODevice::WriteOnly);
    EXPECT_EQ(lang->localizedLogoPath(stem + ".png"), stem + "_" + zh.bcp47Name() + ".png");
    QFile(stem + "_zh_CN.png").open(QIODevice::WriteOnly);
    // Both pictures exist now, so this shows that the name with language and country goes before
    // the bcp47 one.
    EXPECT_EQ(lang->localizedLogoPath(stem + ".png"), stem + "_zh_CN.png");
    EXPECT_EQ(lang->localizedLogoPath("noext"), "noext");
    // A path with no extension, or with nothing before the dot, comes back unchanged.
    EXPECT_EQ(lang->localizedLogoPath(".png"), ".png");
}
