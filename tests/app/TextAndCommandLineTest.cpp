// Size, duration and percentage texts, language ids, path comparisons, the
// file helpers, and the command-line readers.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FmTestSupport.h"
#include "AppGlobals.h"
#include "CmdLineParser.h"
#include "MFun.h"
#include "QtHelper.h"
#include "RootStart.h"
#include "StartupOption.h"

// Below GB the fraction is cut off, not rounded, so 1536 bytes (1.5 KB) show as 1KB. From GB up
// one decimal appears if asked for, but an exact multiple goes without it: GB gives 1GB, not
// 1.0GB. Negative sizes read as 0B.
TEST(FormatSize, Table)
{
    struct Case {
        qint64 bytes;
        // False cuts the fraction in GB and TB as well: 1.5 GB becomes 1GB and 2.5 TB becomes 2TB.
        bool decimals;
        const char *text;
    };
    const qint64 KB = 1024, MB = KB * 1024, GB = MB * 1024, TB = GB * 1024;
    // TB is the largest unit, so 1024 * TB stays 1024TB. The last row is one byte short of a TB:
    // the unit follows from the bytes before rounding, so it stays in GB while the rounded number
    // reads 1024.0. Stripping ".0" from the finished text would break that row.
    const Case cases[] = {
        {0, true, "0B"},
        {-5, true, "0B"},
        {-GB, false, "0B"},
        {1, true, "1B"},
        {1023, true, "1023B"},
        {1024, true, "1KB"},
        {1536, true, "1KB"},          // KB and MB take no decimals
        {MB + MB / 2, true, "1MB"},
        {GB, true, "1GB"},
        {GB + GB / 2, true, "1.5GB"},
        {GB + GB / 2, false, "1GB"},
        {GB + GB / 10, true, "1.1GB"},
        {TB, true, "1TB"},
        {TB, false, "1TB"},
        {2 * TB + TB / 2, true, "2.5TB"},
        {2 * TB + TB / 2, false, "2TB"},
        {1024 * TB, true, "1024TB"},
        {TB - 1, true, "1024.0GB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtHelper::FormatSize(c.bytes, c.decimals), QString::fromLatin1(c.text))
            << c.bytes << " decimals " << c.decimals;
}

// The input is in milliseconds and part seconds are cut off: 999 gives 0 seconds and 59999 gives
// 59.
TEST(FormatDuration, Table)
{
    EXPECT_EQ(QtHelper::FormatDuration((3600 + 2 * 60 + 3) * 1000LL), "01:02:03");
    // Hours do not wrap at a day and may grow past two digits.
    EXPECT_EQ(QtHelper::FormatDuration(100 * 3600 * 1000LL), "100:00:00");
    EXPECT_EQ(QtHelper::FormatDuration(999), "00:00:00");
    EXPECT_EQ(QtHelper::FormatDuration(0), "00:00:00");
    EXPECT_EQ(QtHelper::FormatDuration(59999), "00:00:59");
    EXPECT_EQ(QtHelper::FormatDuration(60000), "00:01:00");
}

// Only 0 and below show as 0. A started job is lifted at once, 1 to 6 and 50 to 53, and the lift
// fades out towards the end, where 99 stays 99. Values outside 0 to 100 are clamped.
TEST(DisplayPercent, Table)
{
    const int cases[][2] = {{-3, 0}, {0, 0}, {1, 6}, {50, 53}, {99, 99}, {100, 100}, {250, 100}};
    for (const auto &c : cases)
        EXPECT_EQ(QtHelper::DisplayPercent(c[0]), c[1]) << c[0];
}

TEST(Paths, SameAndInside)
{
    // One pair covers three differences that must not matter: the slash direction, the letter case
    // and a single trailing slash.
    EXPECT_TRUE(QtHelper::IsSamePath("C:\\Data\\Photos", "c:/data/photos/"));
    EXPECT_TRUE(QtHelper::IsSamePath("/srv/a", "/srv/a"));
    EXPECT_FALSE(QtHelper::IsSamePath("/srv/a", "/srv/ab"));
    // Just one trailing slash is forgiven; with two the paths count as different.
    EXPECT_FALSE(QtHelper::IsSamePath("/srv/a", "/srv/a//"));
    EXPECT_TRUE(QtHelper::IsPathInside("/srv/data", "/srv/data/x/y"));
    // A folder counts as inside itself, with or without the trailing slash.
    EXPECT_TRUE(QtHelper::IsPathInside("/srv/data/", "/srv/data"));
    // A plain prefix test would accept this pair; the match has to end at a path separator.
    EXPECT_FALSE(QtHelper::IsPathInside("/srv/data", "/srv/database"));
    EXPECT_FALSE(QtHelper::IsPathInside("/srv/data", "/srv"));
    EXPECT_TRUE(QtHelper::IsPngGifSvgFile("logo.PNG"));
    EXPECT_FALSE(QtHelper::IsPngGifSvgFile("logo.jpg"));
}

TEST(Text, UrlQuery)
{
    EXPECT_EQ(QtHelper::AppendUrlQuery("https://h/p", "a", "1"), "https://h/p?a=1");
    // An existing query is continued with '&', and the value goes in as given: the blank is not
    // percent-encoded.
    EXPECT_EQ(QtHelper::AppendUrlQuery("https://h/p?x=2", "a", "b c"), "https://h/p?x=2&a=b c");
    EXPECT_EQ(QtHelper::AppendUrlQuery("?only", "k", quint64(42)), "?only?k=42"); // '?' at index 0 does not count
}

TEST(Language, StoredIds)
{
    // The settings file lives in this folder, so SetAppPaths has to run before the first value is
    // stored or removed.
    QTemporaryDir dir;
    SetAppPaths(dir.path());
    // Ids run up to 24. An absent key and numbers out of range give -1, but text that is no number
    // gives 0, so callers cannot take 0 as proof of a stored choice.
    const struct {
        const char *stored;
        int id;
    } cases[] = {{nullptr, -1}, {"abc", 0}, {"25", -1}, {"-2", -1}, {"24", 24}, {"-1", -1}, {"6", 6}};
    for (const auto &c : cases) {
        if (c.stored)
            MFun::SetConfigValue("LanguageID", c.stored);
        else
            MFun::RemoveConfigValue("LanguageID");
        EXPECT_EQ(QtHelper::GetLanguageID(), c.id) << (c.stored ? c.stored : "(absent)");
    }
    QLocale locale;
    ASSERT_TRUE(QtHelper::LocaleForLanguageID(3, &locale));
    EXPECT_EQ(locale.script(), QLocale::TraditionalHanScript);
    ASSERT_TRUE(QtHelper::LocaleForLanguageID(16, &locale));
    EXPECT_EQ(locale.language(), QLocale::NorwegianBokmal);
    // 25 is the first id past the range, the same limit that the stored ids above have.
    EXPECT_FALSE(QtHelper::LocaleForLanguageID(25, &locale));
}

TEST(FileHelpers, SuffixesAndDevicePaths)
{
    EXPECT_TRUE(MFun::IsOfficeSuffix("DOCX"));
    EXPECT_TRUE(MFun::IsOfficeSuffix("Wps"));
    EXPECT_FALSE(MFun::IsOfficeSuffix("docm"));
    EXPECT_TRUE(MFun::IsPdfSuffix("PdF"));
    bool out = false;
    // Two answers come back: the return value tells whether the text was understood as a device
    // path, and out tells whether it is the system drive. D: is therefore true with out false,
    // while a bare "C:" without the device prefix is refused.
    EXPECT_TRUE(MFun::IsOnSystemDrive("\\\\.\\c:", &out));
    EXPECT_TRUE(out);
    EXPECT_TRUE(MFun::IsOnSystemDrive("\\\\.\\D:", &out));
    EXPECT_FALSE(out);
    EXPECT_FALSE(MFun::IsOnSystemDrive("C:", &out));
    EXPECT_FALSE(MFun::IsUsbDevice(QString(40, QChar('x')), &out));
    EXPECT_EQ(MFun::JoinPath("/opt/fm", "Tessivo"), "/opt/fm/Tessivo");
    // An absolute second part replaces the folder instead of being appended to it.
    EXPECT_EQ(MFun::JoinPath("/opt/fm", "/usr/bin/x"), "/usr/bin/x");
    EXPECT_EQ(MFun::ReadFileAsString("/nonexistent/file"), "");
    // Local midnight, one day apart (23 to 25 hours across a clock change).
    const qint64 today = MFun::DayStartSeconds(0);
    const qint64 tomorrow = MFun::DayStartSeconds(1);
    EXPECT_GE(tomorrow - today, 23 * 3600);
    EXPECT_LE(tomorrow - today, 25 * 3600);
    // fromSecsSinceEpoch converts to local time by default, so this checks midnight in the
    // machine's own zone.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(today).time(), QTime(0, 0));
}

// The switch needs a leading '-' or '/', and the rest must equal the name apart from letter case.
// A value after a colon or extra letters make it a different switch.
TEST(HasSwitch, ExactNamesOnly)
{
    EXPECT_TRUE(MFun::HasSwitch({"Veskar", "-test"}, "Test"));
    EXPECT_TRUE(MFun::HasSwitch({"Veskar", "/TEST"}, "Test"));
    EXPECT_FALSE(MFun::HasSwitch({"Veskar", "-Test:1"}, "Test"));
    EXPECT_FALSE(MFun::HasSwitch({"Veskar", "Test"}, "Test"));
    EXPECT_FALSE(MFun::HasSwitch({"Veskar", "-Testing"}, "Test"));
}

// When several switches are given, a fixed rank decides and not their order: -crash (5) beats
// -expert_mode (1), which beats -show_feedback (2). For a repeated -scan the first target stays. A
// true result means the process should end, as for -exit and -exit_ui.
TEST(ParseCommandLine, StartOptionsAsServer)
{
    struct Case {
        QStringList args;
        bool ends;
        int option;
        const char *argument;
    };
    const Case cases[] = {
        {{"Veskar"}, false, 0, ""},
        {{"Veskar", "-expert_mode", "-show_feedback"}, false, 1, ""},
        {{"Veskar", "-show_feedback", "-expert_mode"}, false, 1, ""},
        {{"Veskar", "-show_feedback"}, false, 2, ""},
        {{"Veskar", "-expert_mode", "-show_feedback", "/crash"}, false, 5, ""},
        {{"Veskar", "-SCAN:C:/Photos/2024"}, false, 4, "C:/Photos/2024"},
        {{"Veskar", "-scanx:/a"}, false, 0, ""},
        {{"Veskar", "-scan:/first", "-scan:/second"}, false, 4, "/first"},
        {{"Veskar", "-shred:/a|/b"}, false, 6, "/a|/b"},
        {{"Veskar", "-exit"}, true, 0, ""},
        {{"Veskar", "-exit_ui"}, true, 0, ""},
        {{"Veskar", "-exitx"}, false, 0, ""},
    };
    // No instance of the machine's is reached from here.
    QTemporaryDir dir;
    const fmtest::RestoredEnv instances("FM_INSTANCE_DIR"), runtime("XDG_RUNTIME_DIR");
    qputenv("FM_INSTANCE_DIR", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        // StartupOption is shared by the whole process. Without this reset a row that expects
        // option 0 would still see the option of the row before it.
        StartupOption::instance().set(0, QString());
        // The process is the server itself: nothing is sent anywhere.
        EXPECT_EQ(MFun::ParseCommandLine(c.args, true), c.ends);
        EXPECT_EQ(StartupOption::instance().id(), c.option);
        EXPECT_EQ(StartupOption::instance().argument(), QString::fromUtf8(c.argument));
    }
}

TEST(ParseCommandLine, ScanWithoutRunningInstanceKeepsTarget)
{
    // QCoreApplication keeps references to argc and argv for its whole life, so they must outlive
    // this test; static storage does that.
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    // A process may have only one application object, so one is made just when none exists yet. It
    // is not deleted and stays for later tests.
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    QTemporaryDir dir; // no server listens in this instance place
    const fmtest::RestoredEnv instances("FM_INSTANCE_DIR"), runtime("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    qputenv("FM_INSTANCE_DIR", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    StartupOption::instance().set(0, QString());
    // False means this process goes on starting by itself, so the target must be kept in
    // StartupOption, with its blank intact.
    EXPECT_FALSE(MFun::ParseCommandLine({"Veskar", "-Scan:/data/My Photos"}, false));
    EXPECT_EQ(StartupOption::instance().id(), 4);
    EXPECT_EQ(StartupOption::instance().argument(), "/data/My Photos");
    qunsetenv("TMPDIR");
}

// A root Veskar takes its own arguments only (Qt's options refused above
// all); started through polkit it runs no tool mode either. The copy an
// unprivileged Veskar starts with disk rights gets its own switches alone.
TEST(RootArguments, OwnArgumentsOnly)
{
    struct Case {
        QStringList args;
        // The first argument that is refused, or an empty text when all are accepted. An empty
        // argument is reported as two quote marks, so it can't be mistaken for "nothing refused".
        const char *refused;        // as root
        const char *refusedPolkit;  // as root, started through polkit
        QStringList handedOn;       // to the copy with disk rights
        bool toolMode;
    };
    // Letter case matters for some names only: -EXPERT_MODE passes, while -volume2 and -Enc are
    // refused. A tool mode brings its file arguments with it, so "-in.txt" is accepted after -enc
    // although it looks like a switch. The elevated copy gets neither the mode nor its files: of
    // "/decini fm_user_data.ini -crash" only -crash is handed on.
    const Case cases[] = {
        {{}, "", "", {}, false},
        {{"/source:1", "-Scan:/media/My Photos", "-shred:/a|/b", "-EXPERT_MODE", "/show_feedback", "-crash"},
         "", "", {"/source:1", "-Scan:/media/My Photos", "-shred:/a|/b", "-EXPERT_MODE", "/show_feedback", "-crash"},
         false},
        {{"/exit", "/exit_ui"}, "", "", {"/exit", "/exit_ui"}, false},
        {{"/runhide", "/fromupdate", "-Test"}, "", "", {"/runhide", "/fromupdate", "-Test"}, false},
        {{"-Volume2", "/ScanType4"}, "", "", {"-Volume2", "/ScanType4"}, false},
        {{"-platformpluginpath", "/tmp/x", "-platform", "marker"}, "-platformpluginpath", "-platformpluginpath", {},
         false},
        {{"/source:1", "--platform", "offscreen"}, "--platform", "--platform", {"/source:1"}, false},
        {{"-style", "fusion", "/source:1"}, "-style", "-style", {"/source:1"}, false},
        {{"-stylesheet=/tmp/a.qss"}, "-stylesheet=/tmp/a.qss", "-stylesheet=/tmp/a.qss", {}, false},
        {{"/source:1", "stray"}, "stray", "stray", {"/source:1"}, false},
        {{""}, "\"\"", "\"\"", {}, false},
        {{"-exit:now"}, "-exit:now", "-exit:now", {}, false},
        {{"-scanx:/a"}, "-scanx:/a", "-scanx:/a", {}, false},
        {{"-volume2"}, "-volume2", "-volume2", {}, false},
        {{"-enc", "-in.txt", "/out.bin"}, "", "-enc", {}, true},
        {{"/decini", "fm_user_data.ini", "-crash"}, "", "/decini", {"-crash"}, true},
        {{"-Enc", "a", "b"}, "-Enc", "-Enc", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        EXPECT_EQ(rootstart::RefusedArgument(c.args, false), QString::fromUtf8(c.refused));
        EXPECT_EQ(rootstart::RefusedArgument(c.args, true), QString::fromUtf8(c.refusedPolkit));
        EXPECT_EQ(rootstart::ArgumentsForElevatedCopy(c.args), c.handedOn);
        EXPECT_EQ(rootstart::AsksForToolMode(c.args), c.toolMode);
    }
}

// Names are stored in lower case and values keep theirs. The first value of a repeated name wins,
// so -Source:3 followed by /SOURCE:5 gives 3.
TEST(CmdLineParser, Table)
{
    using fm::cmdLine::CmdLineParser;
    struct Case {
        const char *text;
        std::map<QString, QString> expected;
    };
    // An unquoted value ends at a blank, a quoted one at the closing quote or the end of the text.
    // Escaped quotes do not end it, and their backslashes stay in the value. A slash inside a word
    // also opens a switch: "C:/dir-x" yields the name "dir-x", whose hyphen does not start
    // another.
    const Case cases[] = {
        {"Veskar -source:3", {{"source", "3"}}},
        {"Veskar -Source:3 /SOURCE:5", {{"source", "3"}}},
        {"Veskar -path:\"C:\\My Files\\x\" -z", {{"path", "C:\\My Files\\x"}, {"z", ""}}},
        {"Veskar -a:one two", {{"a", "one"}}},
        {"Veskar -flag", {{"flag", ""}}},
        {"Veskar -flag: -b", {{"flag", ""}, {"b", ""}}},
        {"Veskar -v:\"say \\\"hi\\\" now\"", {{"v", "say \\\"hi\\\" now"}}},
        {"Veskar -p C:/dir-x", {{"p", ""}, {"dir-x", ""}}}, // a value after a blank is not taken
        {"Veskar -Name:CaseKept", {{"name", "CaseKept"}}},
        {"Veskar -q:\"unterminated value", {{"q", "unterminated value"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        CmdLineParser parser;
        // Parse reports whether it found at least one switch, so the expected result follows from
        // the map.
        EXPECT_EQ(parser.Parse(QString::fromUtf8(c.text)), !c.expected.empty());
        EXPECT_EQ(parser.values(), c.expected);
    }
    CmdLineParser parser;
    EXPECT_FALSE(parser.Parse(QString()));
    EXPECT_FALSE(parser.Parse("no switches here"));
    ASSERT_TRUE(parser.Parse("x -SOURCE:4"));
    // The lookup ignores letter case and gives an iterator. This has to be an ASSERT, because the
    // next line dereferences the iterator.
    ASSERT_NE(parser.GetVal("Source"), parser.end());
    EXPECT_EQ(parser.GetVal("source")->second, "4");
    EXPECT_EQ(parser.GetVal("other"), parser.end());
}
