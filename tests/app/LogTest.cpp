// The log handler: line form, target files, levels.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppGlobals.h"

namespace {
// A file that cannot be opened reads as empty, so a log that was never written fails the caller's
// content checks instead of stopping the run here.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test logs to a
        // folder that was not made.
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
    }
    // The level sits in a singleton that outlives the fixture, so it goes back to 0 or later tests
    // in this process would inherit it.
    void TearDown() override { AppGlobals::instance().logLevel = 0; }
    QString log() const { return m_dir.filePath("dr.log"); }
    QTemporaryDir m_dir;
};
} // namespace

TEST(LogTarget, OnlyPlainNamesLeaveDrLog)
{
    const QString drlog = "/opt/fm/dr.log";
    struct Case {
        const char *message;
        const char *target; // empty: dr.log
        const char *text;
    };
    // A leading $name$ picks a file beside dr.log, and the text starts after the second dollar and
    // its space; later dollars stay. A refused name leaves the whole message, prefix included, for
    // dr.log.
    const Case cases[] = {
        {"$scan.log$ found 3 files", "/opt/fm/scan.log", "found 3 files"},
        {"$ok.name-1_2$ hello $ more", "/opt/fm/ok.name-1_2", "hello $ more"},
        {"$ text", "", "$ text"},
        {"$$ text", "", "$$ text"},
        {"$../evil$ text", "", "$../evil$ text"},
        {"$..$ text", "", "$..$ text"},
        {"$.$ text", "", "$.$ text"},
        {"$a/b$ text", "", "$a/b$ text"},
        {"$/etc/passwd$ text", "", "$/etc/passwd$ text"},
        {"$a\\b$ text", "", "$a\\b$ text"},
        {"$na me$ text", "", "$na me$ text"},
        {"$caf\xC3\xA9$ text", "", "$caf\xC3\xA9$ text"},
        {"$noend", "", "$noend"},
        {"plain $x$ y", "", "plain $x$ y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        QString text;
        const QString target = LogTargetFor(drlog, QString::fromUtf8(c.message), &text);
        EXPECT_EQ(target, *c.target ? QString::fromUtf8(c.target) : drlog);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}

TEST(LogLine, ExactForm)
{
    const struct {
        QtMsgType type;
        char letter;
    } types[] = {{QtDebugMsg, 'D'}, {QtWarningMsg, 'W'}, {QtCriticalMsg, 'C'}, {QtFatalMsg, 'F'}, {QtInfoMsg, 'I'}};
    QMessageLogContext context("/src/app/sub/Thing.cpp", 42, "void Thing::run(int)", "default");
    for (const auto &t : types) {
        const QString line = QString::fromUtf8(FormatLogLine(t.type, context, QString::fromUtf8("mess\xC3\xA4ge")));
        // The time is matched by shape only, since it changes with each run. The context's path
        // must shrink to its last part, Thing.cpp.
        const QRegularExpression form(QString("^%1\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] "
                                              "mess\u00e4ge    Thing\\.cpp:42 void Thing::run\\(int\\)\r\n$")
                                          .arg(t.letter));
        EXPECT_TRUE(form.match(line).hasMatch()) << qPrintable(line);
    }
    // Outside text in a message (a scan target another program sent) never
    // breaks the line or forges one of its own.
    const struct {
        const char *message;
        // Line feed, return and tab get short escapes, other controls and line separators their
        // hex code: byte 7 becomes \x{07}, U+2028 becomes \x{2028}. The source literal is split
        // before "del" because d and e would be read as further hex digits.
        const char *written;
    } escapes[] = {
        {"Scan target: /t/a\nD[2024-01-01 00:00:00] forged", "Scan target: /t/a\\nD[2024-01-01 00:00:00] forged"},
        {"cr\rtab\tbell\x07" "del\x7f", "cr\\rtab\\tbell\\x{07}del\\x{7f}"},
        {"next line \xE2\x80\xA8 para \xC2\x85", "next line \\x{2028} para \\x{85}"},
    };
    for (const auto &e : escapes) {
        const QByteArray line = FormatLogLine(QtDebugMsg, context, QString::fromUtf8(e.message));
        EXPECT_TRUE(line.contains(QByteArray("] ") + e.written + "    Thing.cpp:42")) << line.constData();
        // The one LF and one CR left are the line's own ending.
        EXPECT_EQ(line.count('\n'), 1) << line.constData();
        EXPECT_EQ(line.count('\r'), 1) << line.constData();
    }
    QMessageLogContext empty;
    const QByteArray line = FormatLogLine(QtMsgType(99), empty, "x");
    EXPECT_TRUE(line.startsWith("U["));
    EXPECT_TRUE(line.endsWith("] x    :0 \r\n")) << line.constData();
}

TEST_F(LogTest, LevelZeroWritesNothing)
{
    AppGlobals::instance().logLevel = 0;
    LogOutput(QtWarningMsg, QMessageLogContext(), "nothing");
    EXPECT_FALSE(QFile::exists(log()));
}

TEST_F(LogTest, LevelOneAppendsLinesAndNamedFiles)
{
    AppGlobals::instance().logLevel = 1;
    testing::internal::CaptureStderr();
    // The handler is process-wide, so it is removed again before the first assertion that can
    // leave the test early.
    qInstallMessageHandler(LogOutput);
    qDebug() << "first";
    qWarning("second %d", 2);
    qDebug("$side.log$ aside");
    qDebug("$../escape$ stays");
    qInstallMessageHandler(nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("first"), std::string::npos) << "level 1 writes no standard error";

    const QList<QByteArray> lines = readFile(log()).split('\n');
    // Four messages were sent, but the one for side.log is not in dr.log.
    ASSERT_EQ(lines.size(), 4); // three lines and the empty rest after the last LF
    EXPECT_TRUE(lines[0].startsWith("D[") && lines[0].contains("] first    LogTest.cpp:"));
    // gtest builds the test's class name from this name, so the logged function signature contains
    // it.
    EXPECT_TRUE(lines[0].contains("LevelOneAppendsLinesAndNamedFiles"));
    EXPECT_TRUE(lines[0].endsWith('\r'));
    EXPECT_TRUE(lines[1].startsWith("W[") && lines[1].contains("] second 2    LogTest.cpp:"));
    EXPECT_TRUE(lines[2].contains("] $../escape$ stays    "));
    EXPECT_TRUE(readFile(m_dir.filePath("side.log")).contains("] aside    LogTest.cpp:"));
    // The path climbs out of the temporary folder, where a followed "../escape" would have landed.
    EXPECT_FALSE(QFile::exists(QDir(m_dir.path()).absoluteFilePath("../escape")));
}

TEST_F(LogTest, LevelTwoAlsoWritesStandardError)
{
    AppGlobals::instance().logLevel = 2;
    testing::internal::CaptureStderr();
    LogOutput(QtInfoMsg, QMessageLogContext(), "both places");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("both places"), std::string::npos);
    EXPECT_TRUE(readFile(log()).contains("] both places    "));
}

TEST_F(LogTest, UnwritableTargetDropsTheLine)
{
    AppGlobals::instance().logLevel = 1;
    // Replaces the path from SetUp with a folder whose parents do not exist either; the handler
    // must return without creating them.
    SetAppPaths(m_dir.filePath("no/such/folder"));
    LogOutput(QtDebugMsg, QMessageLogContext(), "lost");
    EXPECT_FALSE(QFile::exists(m_dir.filePath("no/such/folder/dr.log")));
}
