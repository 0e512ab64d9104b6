// Profile files: the Windows reading rules, and the files shared with QSettings.
#include "FmTestSupport.h"

#include "profile/Profile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using namespace fmplat::profile;

namespace {

// Checks the profile functions against files given as exact bytes, both by the values they return
// and by the bytes they leave behind. Each test gets a fixture with its own temporary folder;
// write() puts a file there and returns the path that is then passed to every call, and read()
// fetches the raw content back. The later tests use the same files from outside, through QSettings
// and from two processes writing at once.
class ProfileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Uses EXPECT because ASSERT can only stand in a function that returns void. The local QFile
    // closes on return, so the text is on disk before the path is used.
    QString write(const QString &name, const QByteArray &text)
    {
        const QString p = m_dir.path() + "/" + name;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return p;
    }
    // A file that cannot be opened reads as empty.
    QByteArray read(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ProfileTest, ReadingRules)
{
    const QString file = write("rules.ini", "; a comment\r\n"
                                           "[General]\r\n"
                                           "  Name  =  Value with blanks  \r\n"
                                           "quoted=\"  kept blanks  \"\r\n"
                                           "single='x'\r\n"
                                           "dup=first\r\n"
                                           "DUP=second\r\n"
                                           "number= -42abc\r\n"
                                           "empty=\r\n"
                                           "[ general ]\r\n"
                                           "late=from the second block\r\n"
                                           "[Other]\r\n"
                                           "k=v\r\n");
    struct Case {
        const char *section, *key, *def, *want;
    } cases[] = {
        {"general", "NAME", "d", "Value with blanks"}, // names without regard to case, blanks trimmed
        {"General", "quoted", "d", "  kept blanks  "}, // one pair of quotes goes, what they hold stays
        {"General", "single", "d", "x"},
        {"General", "dup", "d", "first"},               // first duplicate wins
        {"General", "empty", "d", ""},                  // present but empty is not missing
        {"General", "late", "dflt  ", "dflt"},          // only the first section of a name counts; default's trailing blanks go
        {"Missing", "k", "fallback", "fallback"},
        {"other", "K", "d", "v"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetString(c.section, c.key, c.def, file), QString::fromUtf8(c.want)) << c.section << "/" << c.key;

    // Reading stops at the first character that is no digit, so "-42abc" gives -42. Text without a
    // leading number gives 0; the default is for a key that is absent.
    EXPECT_EQ(GetInt("General", "number", 7, file), -42);
    EXPECT_EQ(GetInt("General", "Name", 7, file), 0);
    EXPECT_EQ(GetInt("General", "absent", 7, file), 7);
    EXPECT_EQ(GetString("General", "Name", "d", m_dir.path() + "/no-such.ini"), "d"); // missing file

    // Buffer truncation: capacity counts the terminator.
    QString out;
    // Room for 6 means 5 characters and the terminator: "Value" is kept and 5 returned.
    EXPECT_EQ(GetString("General", "Name", "", &out, 6, file), 5u);
    EXPECT_EQ(out, "Value");
    EXPECT_EQ(GetString("General", "Name", "", &out, 0, file), 0u);
    // The second block "[ general ]" is the same name again and is not listed twice; likewise DUP
    // and the key "late" are missing from the key names.
    EXPECT_EQ(SectionNames(file), QStringList({"General", "Other"}));
    EXPECT_EQ(KeyNames("GENERAL", file), QStringList({"Name", "quoted", "single", "dup", "number", "empty"}));
    // "ab" and "cd" with a terminator each make 6; the closing one is in the buffer but not in the
    // count.
    EXPECT_EQ(PackNames({"ab", "cd"}, &out, 10), 6u); // the last terminator is not counted
    EXPECT_EQ(out, QString("ab") + QChar(0) + "cd" + QChar(0) + QChar(0));
    // With room for 5, 3 characters are kept ("ab" and its terminator) and two terminators follow,
    // so a reader still finds the end of the list.
    EXPECT_EQ(PackNames({"ab", "cd"}, &out, 5), 3u); // cut: capacity - 2, ends in two terminators
    EXPECT_EQ(out, QString("ab") + QChar(0) + QChar(0) + QChar(0));
}

TEST_F(ProfileTest, WritingKeepsTheRestAndNullsDelete)
{
    const QString file = write("w.ini", "; keep me\n[A]\nx=1\n\n[B]\ny=2\n[A]\nx=shadowed\n");
    EXPECT_TRUE(WriteString("a", QString("X"), QString("10"), file));    // replaced in place, stored spelling kept
    EXPECT_TRUE(WriteString("A", QString("new"), QString("n"), file));  // added to the first [A]
    EXPECT_TRUE(WriteString("C", QString("z"), QString("3"), file));    // new section at the end
    // The new key goes after the last key of the first [A], before the blank line. The comment and
    // the later [A] stay byte for byte.
    EXPECT_EQ(read(file), "; keep me\n[A]\nx=10\nnew=n\n\n[B]\ny=2\n[A]\nx=shadowed\n[C]\nz=3\n");
    EXPECT_TRUE(WriteString("B", QString("y"), std::nullopt, file));     // null value: the key goes
    EXPECT_EQ(GetString("B", "y", "gone", file), "gone");
    EXPECT_TRUE(WriteString("a", std::nullopt, std::nullopt, file));     // null key: the section goes (both blocks)
    EXPECT_EQ(GetString("A", "x", "gone", file), "gone");
    // [B] lost its only key but keeps its header, while the blank line went with the [A] it
    // belonged to.
    EXPECT_EQ(read(file), "; keep me\n[B]\n[C]\nz=3\n");
    // A file that did not exist is made.
    const QString fresh = m_dir.path() + "/fresh.ini";
    EXPECT_TRUE(WriteString("General", QString("svridx"), QString("1"), fresh));
    EXPECT_EQ(read(fresh), "[General]\nsvridx=1\n");
    // A folder that cannot hold the file: false, nothing made.
    EXPECT_FALSE(WriteString("General", QString("k"), QString("v"), m_dir.path() + "/no/such/folder/x.ini"));
}

TEST_F(ProfileTest, SharedWithTheMainProgramsSettings)
{
    // Written as the main program's settings code writes fm_user_data.ini.
    const QString file = m_dir.path() + "/fm_user_data.ini";
    // Holds what an INI writer must quote or escape: backslashes, a comma, quotes, a semicolon, an
    // equals sign, letters beyond ASCII and a blank at the end.
    const QString tricky = QString::fromUtf8("C:\\Daten\\Grüße, \"quoted\"; x=y ");
    {
        // The inner scope matters: QSettings writes its changes at the latest when it is
        // destroyed, so the file is complete before it is read below.
        QSettings s(file, QSettings::IniFormat);
        s.setIniCodec("utf-8");
        // In the INI format a key without a group lands in [General], and "Net/Proxy" becomes
        // Proxy in [Net].
        s.setValue("LanguageID", "31EDSTRING");
        s.setValue("TryNo", "37EDSTRING");
        s.setValue("Path", tricky);
        // QSettings gives a leading @ a meaning of its own and stores such text escaped, so
        // reading has to undo that.
        s.setValue("At", "@home");
        s.setValue("Net/Proxy", "host:8080");
    }
    EXPECT_EQ(GetString("General", "LanguageID", "", file), "31EDSTRING");
    EXPECT_EQ(GetString("General", "tryno", "", file), "37EDSTRING");
    EXPECT_EQ(GetString("General", "Path", "", file), tricky);
    EXPECT_EQ(GetString("General", "At", "", file), "@home");
    EXPECT_EQ(GetString("Net", "Proxy", "", file), "host:8080");

    // Ours, read back through QSettings.
    const QString multi = QString::fromUtf8("line1\nline2\ttab \\ back \"q\" 中文");
    ASSERT_TRUE(WriteString("General", QString("svridx"), QString("34EDSTRING"), file));
    ASSERT_TRUE(WriteString("General", QString("Multi"), multi, file));
    ASSERT_TRUE(WriteString("General", QString("Path"), tricky + "2", file));
    ASSERT_TRUE(WriteString("Net", QString("Proxy"), QString(" lead and trail "), file));
    EXPECT_EQ(GetString("General", "Multi", "", file), multi);
    {
        // Created after the writes, so it loads the file as WriteString left it.
        QSettings s(file, QSettings::IniFormat);
        s.setIniCodec("utf-8");
        EXPECT_EQ(s.value("svridx").toString(), "34EDSTRING");
        EXPECT_EQ(s.value("Multi").toString(), multi);
        EXPECT_EQ(s.value("Path").toString(), tricky + "2");
        EXPECT_EQ(s.value("Net/Proxy").toString(), " lead and trail ");
        // This key was not written again; it shows that the other entries survive the rewriting.
        EXPECT_EQ(s.value("LanguageID").toString(), "31EDSTRING");
    }
}

TEST_F(ProfileTest, TwoProcessesWritingAtOnceLoseNoKey)
{
    const QString file = m_dir.path() + "/shared.ini";
    // Each process adds 60 keys to one file. Every write has to keep what the other process has
    // stored meanwhile, so a lost update shows as a missing key.
    constexpr int kKeys = 60;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            // The &= below does not stop at a failure, so all keys are tried and one false is
            // enough to fail the child.
            bool ok = true;
            for (int i = 0; i < kKeys; ++i)
                ok &= WriteString(c ? "Two" : "One", QString("key%1").arg(i), QString::number(i * 10 + c), file);
            // _exit skips the destructors; otherwise the child would remove the temporary folder
            // that the parent and the other child still use.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Values tell key and writer apart: key7 is 70 in One and 71 in Two. The default -1 is none of
    // them, so a lost key cannot pass.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(GetInt(c ? "Two" : "One", QString("key%1").arg(i), -1, file), i * 10 + c) << c << " " << i;
    // The lock file must not outlast the last writer.
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}
