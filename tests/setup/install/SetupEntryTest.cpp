// setup's command line: modes, install identifiers from switches and from the
// program's name, silent mode, the target folder, the UI language; and the
// program's own answers (usage text, exit codes of a silent install).
#include "SetupEntry.h"

#include "FmTestSupport.h"
#include "MFun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace setup;

namespace {
// Only the usage test runs this program. The silent, elevation and no-desktop tests start
// kSetupTestHost instead, because they depend on the FM_SETUP_TEST_ and similar settings made in
// the child's environment.
const QString kSetup = QStringLiteral(FM_PROGRAM_DIR "/setup");
// The same program with the stand-ins a test may set (tests/setup/host).
const QString kSetupTestHost = QStringLiteral(FM_SETUP_TEST_HOST);
}

TEST(SetupEntry, UsagePrintsTheSixLines)
{
    QByteArray out;
    ASSERT_EQ(fmtest::Run(kSetup, {"-?"}, &out), 0);
    const QStringList lines = QString::fromUtf8(out).split('\n');
    // Eight lines are compared below. Splitting at each newline gives a ninth piece only when the
    // eighth line also ends with a newline, so 9 is the least that a complete text yields.
    ASSERT_GE(lines.size(), 9) << out.constData();
    EXPECT_EQ(lines[0], "Insert the 32-bit and 64-bit ZIP files into the installation package.");
    EXPECT_EQ(lines[1], "Insert the uidata.xml interface file into the installation package.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "eg. setup -p \"/XXX/xxx32.7z\" \"/XXX/xxx/64.7z\" \"/XXX/xxx/uidata.xml\"");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "silent installation");
    EXPECT_EQ(lines[6], "eg. dr_setup_2_2 /i /d=/opt/fm_dr");
    EXPECT_EQ(lines[7], "eg. dr_setup_2_2 /s /d=/opt/fm_dr");
    QByteArray slash;
    ASSERT_EQ(fmtest::Run(kSetup, {"/?"}, &slash), 0);
    // Both spellings of the switch must print the same bytes, so the line checks above hold for
    // "/?" too.
    EXPECT_EQ(slash, out);
}

TEST(SetupEntry, ModesAreChosenByTheStartOfTheCommandLine)
{
    EXPECT_EQ(ModeOf("-?"), Mode::Usage);
    EXPECT_EQ(ModeOf("/?"), Mode::Usage);
    EXPECT_EQ(ModeOf("-P \"a64.7z\""), Mode::Pack);
    EXPECT_EQ(ModeOf("/p a"), Mode::Pack);
    // Only the first switch counts: "/p" in second place does not turn an install into packing.
    EXPECT_EQ(ModeOf("/s /p"), Mode::Install);
    EXPECT_EQ(ModeOf(""), Mode::Install);
}

// Each row gives a command line, a program name and what the parser must leave in the state. An
// invalid row expects both ids to be 0, so a half-read pair such as "/tid1:5" alone must not leave
// its 5 behind. The bd part is independent of that: "dr_setup_16_bdkm5" is invalid and still
// yields "km5".
TEST(SetupEntry, InstallIdentifierTable)
{
    struct Case {
        const char *commandLine;
        const char *programName;
        int tid1, tid2;
        const char *bdId;
        bool valid;
    };
    // For "dr_setup_bdKm5_16_1" the piece after "bd" is lowered to "km5", and 16 and 1 become the
    // two ids. Switch names are matched without regard to case, but "-tid1:7" is not taken as a
    // switch, which leaves "/tid2:3" without its partner and the row invalid.
    const Case cases[] = {
        {"", "dr_setup_2_2", 2, 2, "", true},
        {"", "dr_setup_2_2.exe", 2, 2, "", true},
        {"", "dr_setup_bdKm5_16_1", 16, 1, "km5", true},
        {"", "dr_setup_16_bdkm5", 0, 0, "km5", false},
        {"", "x_y_600000_2", 0, 0, "", false},
        {"", "setup", 0, 0, "", false},
        {"/TID1:7 /Tid2:3", "setup", 7, 3, "", true},
        {"-tid1:7 /tid2:3", "setup", 0, 0, "", false},
        {"/tid1:5", "setup", 0, 0, "", false},
        {"/tid1:5 /tid2:9 /s", "setup", 5, 9, "", true},
        // Valid switches win over the name; invalid ones give way to it.
        {"/tid1:4 /tid2:4", "dr_setup_2_2", 4, 4, "", true},
        {"/tid1:4 /tid2:0", "dr_setup_2_2", 2, 2, "", true},
        {"", "dr_setup_2x_2", 0, 0, "", false},
    };
    for (const Case &c : cases) {
        // A fresh state for each row, so that ids found by one row cannot pass for the result of
        // the next.
        StartupState s;
        const bool valid = ParseSetupCommandLine(QString::fromUtf8(c.commandLine), QString::fromUtf8(c.programName), &s);
        EXPECT_EQ(valid, c.valid) << c.commandLine << " " << c.programName;
        EXPECT_EQ(s.tid1, c.tid1) << c.commandLine << " " << c.programName;
        EXPECT_EQ(s.tid2, c.tid2) << c.commandLine << " " << c.programName;
        EXPECT_EQ(s.bdId, QString::fromUtf8(c.bdId)) << c.programName;
    }
}

TEST(SetupEntry, SilentOnlyFromTheStartOrTheList)
{
    EXPECT_TRUE(StartsSilent("/s d=/tmp/t"));
    EXPECT_TRUE(StartsSilent("-I"));
    // The switch is there but not at the start, so this line alone does not make the install
    // silent.
    EXPECT_FALSE(StartsSilent("/tid1:5 /tid2:1 /s"));
    EXPECT_TRUE(IsSilentByTid(8, 1));
    EXPECT_TRUE(IsSilentByTid(10, 13));
    EXPECT_TRUE(IsSilentByTid(13, 1));
    // The pair decides, not the first id alone: 8 with 1 is silent, 8 with 4 is not.
    EXPECT_FALSE(IsSilentByTid(8, 4));
    EXPECT_FALSE(IsSilentByTid(16, 1));
    // The optional third argument is a list of further pairs. The entry {20, -1} accepts 20 with a
    // second id of 7, while 21 matches no entry.
    EXPECT_TRUE(IsSilentByTid(20, 7, {{20, -1}}));
    EXPECT_FALSE(IsSilentByTid(21, 7, {{20, -1}}));
}

// The folder name given as second argument is appended to the path after "d=", with or without a
// slash in front of the "d". An empty result means that no target was found.
TEST(SetupEntry, TargetFolderOfASilentInstall)
{
    EXPECT_EQ(ParseTargetDir("/s d=/tmp/t", "fmdr"), "/tmp/t/fmdr");
    // A trailing slash must not be doubled when the folder name is joined on.
    EXPECT_EQ(ParseTargetDir("/s /d=/tmp/t/", "fmdr"), "/tmp/t/fmdr");
    EXPECT_EQ(ParseTargetDir("/s /d=\"/tmp/my apps\"", "fmdr"), "/tmp/my apps/fmdr");
    // Joined from the arguments after the shell dropped the quotes.
    EXPECT_EQ(ParseTargetDir("/s /d=/tmp/my apps", "fmdr"), "/tmp/my apps/fmdr");
    // After C++ unescaping the argument is \tmp\\win. Backslashes become slashes and the doubled
    // one collapses, which gives /tmp/win.
    EXPECT_EQ(ParseTargetDir("/s /d=\\tmp\\\\win", "fmdr"), "/tmp/win/fmdr");
    // A "d=" that opens the line is not a target; it has to follow something, as it follows "/s"
    // above.
    EXPECT_EQ(ParseTargetDir("d=/tmp/t", "fmdr"), "");
    EXPECT_EQ(ParseTargetDir("/s", "fmdr"), "");
    // Unlike the switch names, the "d" is matched by case.
    EXPECT_EQ(ParseTargetDir("/s D=/tmp/t", "fmdr"), "");
}

TEST(SetupEntry, LanguageSwitchAndDocumentAddresses)
{
    StartupState s;
    // The result is not looked at: neither the line nor the name "setup" carries install ids, and
    // the language must be filled in all the same.
    ParseSetupCommandLine("/Language:fr", "setup", &s);
    EXPECT_EQ(s.language, "fr");
    EXPECT_EQ(CompleteDocumentAddress("https://x/license/", s.language), "https://x/license/fr.html");
    StartupState e;
    ParseSetupCommandLine("-language:en /Test", "setup", &e);
    EXPECT_EQ(e.language, "en");
    EXPECT_FALSE(e.launchAfterInstall);
    // "en" is completed to "en-US.html", whereas "fr" above is used as the page name unchanged.
    EXPECT_EQ(CompleteDocumentAddress("https://x/privacy/", e.language), "https://x/privacy/en-US.html");
}

TEST(SetupEntry, LanguageFromTheSettingsThenTheLocale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteUserDataValue(dir.path(), "LanguageID", "3"));
    EXPECT_EQ(GetUserDataValue(dir.path(), "LanguageID"), "3");
    EXPECT_EQ(GetSetupLanguage(dir.path()), "zh-TW");
    // A plain (not encoded) value is read as it is.
    QFile ini(dir.filePath("fm_user_data.ini"));
    // Opening with WriteOnly truncates the file, so the encoded value written above is gone and
    // only the plain one can answer.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nLanguageID=10\n");
    // Closed before the next call, so that the buffered text is on disk when the file is read
    // again by name.
    ini.close();
    EXPECT_EQ(GetSetupLanguage(dir.path()), "fr");

    // This folder has no settings file, so the language has to come from the locale variables.
    QTemporaryDir empty;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let LANG decide.
    // The old values are kept because the environment belongs to the whole process: later tests
    // pass it on to the setup programs they start.
    const QByteArray oldAll = qgetenv("LC_ALL"), oldMsg = qgetenv("LC_MESSAGES"), oldLang = qgetenv("LANG");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    EXPECT_EQ(GetSetupLanguage(empty.path()), "de");
    qputenv("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(GetSetupLanguage(empty.path()), "zh-TW");
    qputenv("LANG", "C");
    EXPECT_EQ(GetSetupLanguage(empty.path()), "en");
    qputenv("LC_ALL", oldAll);
    qputenv("LC_MESSAGES", oldMsg);
    qputenv("LANG", oldLang);
    EXPECT_EQ(LanguageForId(0), "zh-CN");
    EXPECT_EQ(LanguageForId(24), "vi");
    // Ids run from 0 to 24; the first one past the end gives an empty string instead of a
    // language.
    EXPECT_EQ(LanguageForId(25), "");
}

TEST(SetupEntry, InstallIdsAreWrittenEncoded)
{
    QTemporaryDir dir;
    StartupState s;
    s.tid1 = 16;
    s.tid2 = 1;
    s.bdId = "km5";
    ASSERT_TRUE(WriteInstallIds(dir.path(), s));
    // This second write goes to the same file and must keep the ids already there; all three
    // values are read back below.
    ASSERT_TRUE(WriteTryNo(dir.path(), 1026));
    QFile ini(dir.filePath("fm_user_data.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // A plainly written Tid1 would show up as "=16" in the raw text. GetUserDataValue then has to
    // return the readable value from the same file.
    EXPECT_FALSE(text.contains("=16")) << text.constData();
    EXPECT_TRUE(text.contains("EDSTRING"));
    EXPECT_EQ(GetUserDataValue(dir.path(), "Tid1"), "16");
    EXPECT_EQ(GetUserDataValue(dir.path(), "BaiduOCPCSid"), "km5");
    EXPECT_EQ(GetUserDataValue(dir.path(), "TryNo"), "1026");
}

namespace {
// Runs a setup program silently with FM_SETUP_TEST_WORKER set; everything it
// writes stays in dir.
int silentInstall(const QString &program, const QTemporaryDir &dir, const char *worker, QByteArray *err)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No desktop session: a silent install runs all the same.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("FM_SETUP_TEST_WORKER", worker);
    env.insert("FM_SETUP_TEST_SERVER_GROUPS", "127.0.0.1,,127.0.0.1:9,sv");
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("FM_NAMED_OBJECT_DIR", dir.filePath("named"));
    env.insert("FM_SHELL_RECORD", dir.filePath("shell.txt"));
    QDir().mkpath(dir.filePath("named"));
    p.setProcessEnvironment(env);
    // The space in the folder name checks that a path with spaces survives the way from the
    // arguments to the target folder.
    const QStringList args{"/s", "/d=" + dir.filePath("target dir")};
    // Without a network of its own where that can be had: the shipped
    // program's server race and usage records never leave the machine.
    if (fmtest::IsRoot() && fmtest::HaveTool("unshare"))
        p.start("unshare", QStringList{"--net", "--", program} + args);
    else
        p.start(program, args);
    // A program that cannot start or does not end in a minute gives -1, which cannot be confused
    // with setup's 0 or 1. In that case err is left as it was.
    if (!p.waitForFinished(60000))
        return -1;
    *err = p.readAllStandardError();
    // unshare replaces itself with the program it is given, so this is setup's own exit code on
    // both ways of starting it.
    return p.exitCode();
}
} // namespace

TEST(SetupEntry, SilentInstallExitCodeSaysHowItEnded)
{
    // Folders only root can change: setup installs nowhere else.
    QTemporaryDir dir(fmtest::RootOnlyTemplate("silent"));
    QByteArray err;
    // The worker is told to fail. The target folder and Tid1 are there even so, but TryNo stays
    // empty: it appears only after the successful run below, which expects 1026.
    EXPECT_EQ(silentInstall(fmtest::RootRunnable(kSetupTestHost), dir, "fail", &err), 1) << err.constData();
    EXPECT_TRUE(QFileInfo(dir.filePath("target dir/fmdr")).isDir());
    EXPECT_EQ(GetUserDataValue(dir.filePath("target dir/fmdr"), "Tid1"), "16"); // the UI data's default
    EXPECT_EQ(GetUserDataValue(dir.filePath("target dir/fmdr"), "TryNo"), "");

    // A new folder, so that nothing left by the failed run can satisfy the checks of the
    // successful one.
    QTemporaryDir ok(fmtest::RootOnlyTemplate("silent"));
    EXPECT_EQ(silentInstall(fmtest::RootRunnable(kSetupTestHost), ok, "success", &err), 0) << err.constData();
    EXPECT_EQ(GetUserDataValue(ok.filePath("target dir/fmdr"), "TryNo"), "1026");
    EXPECT_EQ(GetUserDataValue(ok.filePath("target dir/fmdr"), "svridx"), "0");
}

// Installing changes the machine, so an ordinary user's setup asks for
// administrator rights once, through pkexec (here a stand-in that records its
// arguments), keeping the display and language, and ends with the result of
// the copy that got them; refused, or without pkexec, it says why and ends
// with 1, having changed nothing.
TEST(SetupEntry, AnOrdinaryUsersSetupAsksForAdministratorRightsOnce)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    // The elevated copy's 0 and 1 are passed through without a message. 127 is the code with which
    // pkexec itself reports a refusal; setup turns it into 1 and explains it. The said field is
    // empty where no message is checked.
    struct Case {
        const char *what;
        int pkexecExit; // -1: no pkexec
        int setupExit;
        const char *said;
    } cases[] = {
        {"elevated copy ran", 0, 0, ""},
        {"elevated copy failed", 1, 1, ""},
        {"refused", 127, 1, "administrator rights were refused"},
        {"no pkexec", -1, 1, "pkexec is not installed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A temporary folder is open to its maker alone, so its mode is widened next: the account
        // 65534 has to run the program inside it, and the pkexec script, running as that account,
        // has to create the calls file there.
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        const QString program = dir.filePath("setup");
        ASSERT_TRUE(QFile::copy(kSetupTestHost, program));
        // The PATH holds only this folder: env, which keeps the display and
        // language across pkexec, and pkexec where the case has one; without,
        // pkexec is missing also on a machine that has /usr/bin/pkexec.
        QDir().mkpath(dir.filePath("tools"));
        ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("env"), dir.filePath("tools/env")));
        const QString calls = dir.filePath("calls");
        if (c.pkexecExit >= 0) {
            QFile pkexec(dir.filePath("tools/pkexec"));
            ASSERT_TRUE(pkexec.open(QIODevice::WriteOnly));
            // Each argument goes on a line of its own, which lets the checks below split the file
            // back into the argument list. The script uses shell builtins only, since PATH leads
            // to nothing but the tools folder.
            pkexec.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\nexit %2\n")
                             .arg(calls)
                             .arg(c.pkexecExit)
                             .toUtf8());
            // Linux refuses to execute a file that is still open for writing, so it is closed
            // before setup can start it.
            pkexec.close();
            // The file is root's and the caller is not, so the bits for others count. Read is
            // needed as well as execute, because the shell has to read the script.
            pkexec.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // PKEXEC_UID or SUDO_UID may be inherited when the tests themselves run under such a tool.
        // The language variables go too, leaving LANG as the one that the recorded arguments must
        // contain.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PKEXEC_UID", "SUDO_UID", "LC_ALL",
                                 "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", "C.UTF-8");
        env.insert("PATH", dir.filePath("tools"));
        env.insert("FM_NAMED_OBJECT_DIR", dir.filePath("named"));
        p.setProcessEnvironment(env);
        // The parent folder is writable for the account, so a missing target afterwards shows that
        // setup did not try, not that the system stopped it.
        const QString target = dir.filePath("target");
        p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", program, "/s", "d=" + target});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray err = p.readAllStandardError();
        EXPECT_EQ(p.exitCode(), c.setupExit) << err.constData();
        EXPECT_FALSE(QFileInfo::exists(target)) << "nothing done without the rights";
        QFile recorded(calls);
        // The file exists only if the script ran, so a file that cannot be opened counts as no
        // request.
        const QStringList asked =
            recorded.open(QIODevice::ReadOnly) ? QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
        if (c.pkexecExit < 0) {
            EXPECT_TRUE(asked.isEmpty());
        } else {
            // An assertion, because first() and the slice of the last three entries below need a
            // list that is long enough.
            ASSERT_GE(asked.size(), 4) << asked.join(' ').toStdString();
            EXPECT_EQ(asked.first(), dir.filePath("tools/env"));
            EXPECT_TRUE(asked.contains("LANG=C.UTF-8")) << asked.join(' ').toStdString();
            // The request ends with the original program and its arguments, unchanged and in
            // order.
            EXPECT_EQ(asked.mid(asked.size() - 3), (QStringList{program, "/s", "d=" + target}));
        }
        if (*c.said) {
            EXPECT_TRUE(err.contains(c.said)) << err.constData();
            EXPECT_TRUE(err.contains("needs administrator rights")) << err.constData();
        }
    }
}

TEST(SetupEntry, SystemVersionClasses)
{
    struct Case {
        uint32_t major, minor, build;
        int cls;
    };
    // Within 10.0 the build number decides: 10240 gives 7, 10586 gives 8 and 22000 gives 22.
    // Version 11.0 gets 22 as well, even with build 0.
    for (const Case c : {Case{4, 0, 0, 0}, Case{5, 0, 0, 0}, Case{5, 1, 2600, 1}, Case{5, 2, 3790, 2},
                         Case{6, 0, 0, 3}, Case{6, 1, 7601, 4}, Case{6, 3, 9600, 6}, Case{10, 0, 10240, 7},
                         Case{10, 0, 10586, 8}, Case{10, 0, 18362, 14}, Case{10, 0, 19041, 16},
                         Case{10, 0, 19045, 20}, Case{10, 0, 22000, 22}, Case{10, 0, 22621, 23},
                         Case{10, 0, 26100, 24}, Case{11, 0, 0, 22}, Case{12, 0, 0, 25}})
        EXPECT_EQ(OsVersionClass(c.major, c.minor, c.build), c.cls) << c.major << "." << c.minor << "." << c.build;
}

TEST(SetupEntry, WithoutADesktopOnlyASilentInstallRuns)
{
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three have to go: either display variable, or a platform such as "offscreen", would give
    // the windows something to run on.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("FM_NAMED_OBJECT_DIR", dir.path());
    p.setProcessEnvironment(env);
    // No silent switch here, so setup needs its windows and must end with 1 and a reason.
    // silentInstall removes the same three variables and still expects 0 from a successful run.
    p.start(kSetupTestHost, {"/Language:en"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("no desktop session"));
}
