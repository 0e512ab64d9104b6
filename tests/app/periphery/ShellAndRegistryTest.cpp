// The file-backed registry, the install identifier kept in it, the shell verbs
// (registry and .desktop action files), the context-menu extension's
// registration entry, shortcuts, access for the desktop user, and the
// messenger folders.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "AppGlobals.h"
#include "InstallId.h"
#include "MFun.h"
#include "PeripheryTestEnv.h"
#include "registry/Registry.h"

namespace reg = fmplat::reg;

namespace {

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened and an empty file both give an empty array.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the disk when f is destroyed at the end of the function, so callers can read
    // the file at once.
    f.write(bytes);
}

// A Qt message handler is a plain function pointer and cannot carry state, so the captured lines
// go into a global list. Tests clear it before each check.
QStringList g_messages;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message) { g_messages << message; }

// Each test gets a new program folder, but the registry root belongs to the whole process. SetUp()
// therefore empties the Software tree of both hives, or keys from one test would show up in the
// next.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        // The result is ignored on purpose: deleting a tree that does not exist returns false.
        reg::DeleteTree(reg::Hive::LocalMachine, "Software");
        reg::DeleteTree(reg::Hive::CurrentUser, "Software");
    }
    QTemporaryDir m_dir;
};

QString exePath() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

} // namespace

TEST_F(ShellTest, RegistryHivesViewsAndMergedClasses)
{
    // A class key written through the classes root lands in the machine's classes.
    ASSERT_TRUE(reg::SetString(reg::Hive::ClassesRoot, "Directory\\shell\\X", "", "machine"));
    QString v;
    // Read back through the other hive and with different letter case in four parts of the path.
    // The empty value name stands for the key's default value.
    ASSERT_TRUE(reg::GetString(reg::Hive::LocalMachine, "SOFTWARE\\Classes\\directory\\Shell\\x", "", &v));
    EXPECT_EQ(v, "machine") << "names compare without regard to case";
    // The user's classes win in the merged view.
    ASSERT_TRUE(reg::SetString(reg::Hive::CurrentUser, "Software\\Classes\\Directory\\shell\\X", "", "user"));
    // The same key now exists in both hives with different values, so the answer shows which one
    // is asked first.
    ASSERT_TRUE(reg::GetString(reg::Hive::ClassesRoot, "Directory\\shell\\X", "", &v));
    EXPECT_EQ(v, "user");
    ASSERT_TRUE(reg::SetString(reg::Hive::LocalMachine, "Software\\Classes\\Directory\\shell\\Y", "", "y"));
    // X exists in both hives but is listed once; Y exists only in the machine's classes and is
    // listed too.
    EXPECT_EQ(reg::SubKeys(reg::Hive::ClassesRoot, "Directory\\shell"), QStringList({"X", "Y"}));

    // The 32-bit view has keys of its own.
    ASSERT_TRUE(reg::SetString(reg::Hive::LocalMachine, "Software\\Vendor", "v", "64", reg::View::Reg64));
    ASSERT_TRUE(reg::SetString(reg::Hive::LocalMachine, "Software\\Vendor", "v", "32", reg::View::Reg32));
    // A call without a view reads the 64-bit one. The 32-bit value can still be reached from there
    // by spelling out WOW6432Node.
    ASSERT_TRUE(reg::GetString(reg::Hive::LocalMachine, "Software\\Vendor", "v", &v));
    EXPECT_EQ(v, "64");
    ASSERT_TRUE(reg::GetString(reg::Hive::LocalMachine, "Software\\WOW6432Node\\Vendor", "v", &v));
    EXPECT_EQ(v, "32");
    ASSERT_TRUE(reg::SetString(reg::Hive::ClassesRoot, "CLSID\\{A}", "", "c32", reg::View::Reg32));
    // For classes the WOW6432Node part comes after "Classes", not directly after "Software". The
    // default view of the classes root does not see the key.
    EXPECT_TRUE(reg::KeyExists(reg::Hive::LocalMachine, "Software\\Classes\\WOW6432Node\\CLSID\\{A}"));
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, "CLSID\\{A}"));

    // Typed values and removal.
    reg::Value dword;
    dword.type = reg::kRegDword;
    // A DWORD is stored with its lowest byte first: the bytes 78 56 34 12 read back as 0x12345678.
    dword.data = QByteArray::fromHex("78563412");
    ASSERT_TRUE(reg::SetValue(reg::Hive::LocalMachine, "Software\\Vendor", "n", dword));
    uint32_t n = 0;
    ASSERT_TRUE(reg::GetDword(reg::Hive::LocalMachine, "Software\\Vendor", "n", &n));
    EXPECT_EQ(n, 0x12345678u);
    EXPECT_FALSE(reg::GetString(reg::Hive::LocalMachine, "Software\\Vendor", "n", &v)) << "a DWORD is no text";
    // X was written to both the user's and the machine's classes. The check after it would still
    // find the key if the delete had reached only one of them.
    EXPECT_TRUE(reg::DeleteTree(reg::Hive::ClassesRoot, "Directory\\shell"));
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, "Directory\\shell\\X"));
    // A second delete finds nothing and says so with false.
    EXPECT_FALSE(reg::DeleteTree(reg::Hive::ClassesRoot, "Directory\\shell"));
    EXPECT_TRUE(QFile::exists(periphery::RegistryRoot() + "/HKLM.json"));
}

TEST_F(ShellTest, RegistryWritersDoNotLoseUpdates)
{
    // Writers of one hive from several threads (each with its own lock
    // descriptor, as separate processes have): every value survives.
    std::vector<std::thread> writers;
    // Four writers with 25 values each, named w0_0 to w3_24, make 100 different names. If one
    // writer read the hive and saved it over another's change, the count at the end would be
    // lower.
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([w]() {
            for (int i = 0; i < 25; ++i)
                reg::SetString(reg::Hive::LocalMachine, "Software\\Load", QString("w%1_%2").arg(w).arg(i), "x");
        });
    // All writers must have finished before the values are counted.
    for (std::thread &t : writers)
        t.join();
    EXPECT_EQ(reg::ValueNames(reg::Hive::LocalMachine, "Software\\Load").size(), 100);
}

TEST_F(ShellTest, InstallIdentifierKeptInRegistry)
{
    reg::DeleteTree(reg::Hive::ClassesRoot, "CLSID", reg::View::Reg32);
    QString first, second;
    ASSERT_TRUE(GetInstallUuid(&first));
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch()) << first.toStdString();
    ASSERT_TRUE(GetInstallUuid(&second));
    EXPECT_EQ(first, second);
    QString stored;
    // The identifier is written in the 32-bit view of the classes root. Reading it by its full
    // machine path in the default view pins down where it is kept, so a moved key would fail here.
    ASSERT_TRUE(reg::GetString(reg::Hive::LocalMachine,
                               QString("Software\\Classes\\WOW6432Node\\") + kInstallUuidKey, "idex", &stored));
    EXPECT_EQ(stored, first);

    // Deleted: a new, different one is made and stored.
    reg::DeleteValue(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", reg::View::Reg32);
    QString third;
    // With the value gone, GetInstallUuid() makes an identifier and stores it. ReadInstallUuid()
    // then returns that same one.
    ASSERT_TRUE(GetInstallUuid(&third));
    EXPECT_NE(third, first);
    ASSERT_TRUE(ReadInstallUuid(&stored));
    EXPECT_EQ(stored, third);

    // A value of another type or of odd size is replaced.
    reg::Value bad;
    bad.type = reg::kRegDword;
    // Four bytes are a valid size for a DWORD, so it is the type that makes this value unusable.
    bad.data = QByteArray(4, '\1');
    reg::SetValue(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", bad, reg::View::Reg32);
    QString fourth;
    ASSERT_TRUE(GetInstallUuid(&fourth));
    EXPECT_EQ(fourth.size(), 32);
    bad.type = reg::kRegSz;
    // REG_SZ text is UTF-16 with two bytes per unit, so three bytes cannot be a whole text.
    bad.data = QByteArray("abc");
    reg::SetValue(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", bad, reg::View::Reg32);
    EXPECT_FALSE(ReadInstallUuid(&stored));

    // A stored empty text reads back as empty: false, and nothing is made.
    reg::SetString(reg::Hive::ClassesRoot, kInstallUuidKey, "idex", "", reg::View::Reg32);
    // Filled beforehand, so the check below shows that the call clears the output even when it
    // returns false.
    QString empty = "x";
    EXPECT_FALSE(GetInstallUuid(&empty));
    EXPECT_TRUE(empty.isEmpty());
    reg::DeleteTree(reg::Hive::ClassesRoot, "CLSID", reg::View::Reg32);
}

TEST_F(ShellTest, RequestCommonBlock)
{
    // A number with trailing letters counts as 0, not as 12, and a missing setting gives 0 too.
    MFun::SetConfigValue("Tid1", "12a");
    MFun::RemoveConfigValue("Tid2");
    MFun::SetConfigValue("TryNo", "3x");
    const QJsonObject o = RequestCommon().toJson();
    // Fixes the number of fields: adding or dropping one in the block must be matched here.
    EXPECT_EQ(o.size(), 16);
    // toInt(-1) would return -1 for a missing field or a text, so a result of 0 also proves that
    // the field is a JSON number.
    EXPECT_EQ(o.value("tid1").toInt(-1), 0);
    EXPECT_EQ(o.value("tid2").toInt(-1), 0);
    // Unlike the tid fields, tryno is passed on as the text it was set to.
    EXPECT_EQ(o.value("tryno").toString(), "3x");
    EXPECT_EQ(o.value("app_id").toString(), "");
    EXPECT_TRUE(o.value("install_time").isString());
    EXPECT_TRUE(o.value("function_id").isDouble());
}

TEST_F(ShellTest, VerbsLandInRegistryAndDesktopFilesAndGoAgain)
{
    // One row for each kind of place a verb can hang on. The function pointers let the same steps
    // run for all three, which differ only in class key, argument, file name and MIME type.
    struct Case {
        const char *classKey;
        void (*reg)(const QString &);
        void (*unreg)();
        const char *argument;
        const char *desktopFile;
        const char *mime;
    };
    const Case cases[] = {
        {"Directory", MFun::RegisterDirectoryVerb, MFun::UnregisterDirectoryVerb, "/source:5",
         "fennmark-fmdr-directory.desktop", "MimeType=inode/directory;"},
        {"Drive", MFun::RegisterDriveVerb, MFun::UnregisterDriveVerb, "/source:4", "fennmark-fmdr-drive.desktop",
         "MimeType=inode/mount-point;"},
        {"CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}", MFun::RegisterRecycleBinVerb,
         MFun::UnregisterRecycleBinVerb, "/source:3", "fennmark-fmdr-recyclebin.desktop",
         "MimeType=x-scheme-handler/trash;"},
    };
    // The non-ASCII character at the end checks that the text survives both the registry and the
    // UTF-8 desktop file.
    const QString text = QString::fromUtf8("recovery deleted files \xE2\x9C\x93");
    for (const Case &c : cases) {
        const QString key = QString(c.classKey) + "\\shell\\FMDR";
        const QString desktop = periphery::ApplicationsDir() + "/" + c.desktopFile;
        c.reg(text);
        QString v;
        ASSERT_TRUE(reg::GetString(reg::Hive::ClassesRoot, key, "Icon", &v)) << c.classKey;
        EXPECT_EQ(v, exePath());
        ASSERT_TRUE(reg::GetString(reg::Hive::ClassesRoot, key, "MUIVerb", &v));
        EXPECT_EQ(v, text);
        ASSERT_TRUE(reg::GetString(reg::Hive::ClassesRoot, key + "\\command", "", &v));
        // In the registry only the program path is in quotes. The Exec line of the desktop file,
        // checked below, quotes the argument as well.
        EXPECT_EQ(v, "\"" + exePath() + "\" " + c.argument);
        EXPECT_TRUE(MFun::IsShellVerbCurrent(c.classKey, c.argument));
        // The same key with another argument is not current, so the check compares the command and
        // not just the key's presence.
        EXPECT_FALSE(MFun::IsShellVerbCurrent(c.classKey, "/source:9"));
        const QString entry = QString::fromUtf8(readFile(desktop));
        EXPECT_TRUE(entry.contains("Actions=FMDR;")) << c.desktopFile;
        EXPECT_TRUE(entry.contains("[Desktop Action FMDR]\nName=" + text + "\n"));
        EXPECT_TRUE(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" \"" + c.argument + "\""));
        EXPECT_TRUE(entry.contains(c.mime));

        // The same registration again writes nothing.
        reg::SetString(reg::Hive::ClassesRoot, key, "MUIVerb", "edited");
        c.reg(text);
        reg::GetString(reg::Hive::ClassesRoot, key, "MUIVerb", &v);
        EXPECT_EQ(v, "edited");
        // After the executable moved, the verb is written again.
        reg::SetString(reg::Hive::ClassesRoot, key + "\\command", "", "\"/old/place/Veskar\" " + QString(c.argument));
        c.reg(text);
        reg::GetString(reg::Hive::ClassesRoot, key, "MUIVerb", &v);
        EXPECT_EQ(v, text);

        c.unreg();
        EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, key));
        // The parent "shell" key stays, since verbs of other programs may live under it.
        EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, QString(c.classKey) + "\\shell"));
        EXPECT_FALSE(QFile::exists(desktop));
        EXPECT_FALSE(MFun::RemoveShellVerb(c.classKey)) << "nothing left to remove";
    }
}

TEST_F(ShellTest, ExtensionRegistrationEntry)
{
    // The new program folder holds no library yet. The call then returns 0 without a log line, so
    // a missing extension is a normal state and not an error.
    EXPECT_FALSE(MFun::ShellExtFileExists());
    g_messages.clear();
    // The old handler is kept and put back after the loop; otherwise messages from later tests
    // would still go into the list.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    EXPECT_EQ(MFun::RunShellExtpfn("DllRegisterServer"), 0) << "no library";
    EXPECT_TRUE(g_messages.isEmpty()) << "and no log line";

    // The library is looked for in the program folder under exactly this name, so copying it there
    // is enough to make it found.
    ASSERT_TRUE(QFile::copy(FM_FAKE_NEMBRA, m_dir.filePath("libNembra64.so")));
    EXPECT_TRUE(MFun::ShellExtFileExists());
    reg::DeleteTree(reg::Hive::ClassesRoot, "CLSID\\{FENNMARK-TEST-NEMBRA}");
    struct Case {
        const char *exportName;
        const char *result;
        const char *message;
    };
    // The return value is 1 in all three rows, even for a failed registration or a missing export.
    // Only the log line tells the outcomes apart, so callers cannot take 1 as success.
    const Case cases[] = {
        {"DllRegisterServer", "0", "call Nembra register \"DllRegisterServer\" success"},
        {"DllRegisterServer", "-5", "call Nembra register \"DllRegisterServer\" fail"},
        {"DllMissing", "0", "import \"DllMissing\" from Nembra fail"},
    };
    for (const Case &c : cases) {
        // Cleared for each row, so the comparison below also proves that exactly one line was
        // logged.
        g_messages.clear();
        // The library built for this test returns this number from its entry: 0 is logged as
        // success, -5 as a failure.
        qputenv("FM_TEST_NEMBRA_RESULT", c.result);
        EXPECT_EQ(MFun::RunShellExtpfn(c.exportName), 1) << "the library is freed: " << c.exportName;
        EXPECT_EQ(g_messages, QStringList{c.message});
    }
    qInstallMessageHandler(previous);
    // The key comes from the library's own entry, so it shows that the code there really ran.
    EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, "CLSID\\{FENNMARK-TEST-NEMBRA}"));
    qunsetenv("FM_TEST_NEMBRA_RESULT");
}

TEST_F(ShellTest, ExtensionReplacesPlainVerbs)
{
    // Without the extension library the three verbs are written.
    MFun::ApplyShellIntegration("recovery deleted files");
    EXPECT_TRUE(MFun::IsShellVerbCurrent("Directory", "/source:5"));
    EXPECT_TRUE(MFun::IsShellVerbCurrent("Drive", "/source:4"));
    EXPECT_TRUE(MFun::IsShellVerbCurrent("CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}", "/source:3"));
    // With it, the verbs are removed before its registration entry runs.
    ASSERT_TRUE(QFile::copy(FM_FAKE_NEMBRA, m_dir.filePath("libNembra64.so")));
    // Makes sure that no result set by an earlier test reaches the library.
    qunsetenv("FM_TEST_NEMBRA_RESULT");
    MFun::ApplyShellIntegration("recovery deleted files");
    QString seen;
    // The library notes in verb_seen whether a verb was still present when its entry ran. "no"
    // proves the order, which the final state alone could not show.
    ASSERT_TRUE(reg::GetString(reg::Hive::ClassesRoot, "CLSID\\{FENNMARK-TEST-NEMBRA}", "verb_seen", &seen));
    EXPECT_EQ(seen, "no");
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, "Drive\\shell\\FMDR"));
    // Removing the verbs has to clear the desktop files too, not just the registry keys.
    EXPECT_FALSE(QFile::exists(periphery::ApplicationsDir() + "/fennmark-fmdr-drive.desktop"));
}

TEST_F(ShellTest, ShortcutNotOverwrittenWithoutForce)
{
    const QString dest = m_dir.filePath("desk");
    // An empty destination folder is refused.
    EXPECT_FALSE(MFun::CreateShortcut("Fennmark", "/opt/fm/Veskar", "/source:1", 0, "/opt/fm", "", false));
    ASSERT_TRUE(MFun::CreateShortcut("Fennmark", "/opt/fm/Veskar", "/source:1", 0, "/opt/fm", dest, false));
    const QString path = dest + "/Fennmark.desktop";
    const QByteArray first = readFile(path);
    // The program is quoted and the arguments follow as given. With empty arguments, as in the
    // last check, the line ends right after the closing quote.
    EXPECT_TRUE(first.contains("Exec=\"/opt/fm/Veskar\" /source:1\n"));
    EXPECT_TRUE(first.contains("Path=/opt/fm\n"));
    EXPECT_FALSE(MFun::CreateShortcut("Fennmark", "/other", "", 0, "", dest, false));
    // The refused call must leave the existing file unchanged byte for byte.
    EXPECT_EQ(readFile(path), first);
    EXPECT_TRUE(MFun::CreateShortcut("Fennmark", "/other", "", 0, "", dest, true));
    // With force set, the same name is replaced by the new target.
    EXPECT_TRUE(readFile(path).contains("Exec=\"/other\"\n"));
}

TEST_F(ShellTest, DesktopUserGetsDataFolderNeverProgramFolder)
{
    // Giving access to another user's account needs root rights, so other runs skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: access is granted to another user";
    // sudo leaves the ids of the calling user in these variables, and here they say who the
    // desktop user is.
    qputenv("SUDO_UID", "65534");
    qputenv("SUDO_GID", "65534");
    // This folder lies below the path given to SetAppPaths(), which makes it part of the program
    // folder. The data folder further down is in a separate temporary folder.
    const QString plugins = m_dir.filePath("plugins/imagemagick");
    ASSERT_TRUE(QDir().mkpath(plugins));
    ::chmod(QFile::encodeName(plugins).constData(), 0700);
    MFun::GrantDesktopUserAccess(plugins);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plugins).constData(), &st), 0);
    // The folder was set to 0700 just before, so 0755 can only come from the call. Others may read
    // and enter, but write access stays with the owner, who is still root.
    EXPECT_EQ(st.st_mode & 0777, 0755u) << "read and enter only";
    EXPECT_EQ(st.st_uid, 0u);
    // Room for the 4-byte header and 31 entries of 8 bytes each.
    char buf[256];
    EXPECT_LT(::getxattr(QFile::encodeName(plugins).constData(), "system.posix_acl_access", buf, sizeof(buf)), 0)
        << "no extra access entry in the program folder";

    QTemporaryDir other;
    const QString data = other.filePath("ri_zived");
    // The inner folder exists before access is granted, so checking it shows that the call also
    // reaches existing content and not just the top folder.
    ASSERT_TRUE(QDir().mkpath(data + "/inner"));
    MFun::GrantDesktopUserAccess(data);
    const QByteArray native = QFile::encodeName(data + "/inner");
    const ssize_t n = ::getxattr(native.constData(), "system.posix_acl_access", buf, sizeof(buf));
    // Some file systems have no ACLs. In that case the other branch expects a change of owner
    // instead.
    if (n > 0) {
        // version 2, then entries of 8 bytes: one names user 65534 with rwx.
        bool found = false;
        for (ssize_t off = 4; off + 8 <= n; off += 8) {
            // The fields are stored with the lowest byte first: tag in two bytes, rights in two,
            // id in four. The wanted entry is 02 00 07 00 FE FF 00 00, that is a named user, rwx,
            // id 65534.
            const quint16 tag = quint8(buf[off]) | (quint8(buf[off + 1]) << 8);
            const quint16 perm = quint8(buf[off + 2]) | (quint8(buf[off + 3]) << 8);
            const quint32 id = quint8(buf[off + 4]) | (quint8(buf[off + 5]) << 8) | (quint8(buf[off + 6]) << 16) |
                               (quint32(quint8(buf[off + 7])) << 24);
            found |= tag == 0x02 && id == 65534 && perm == 7;
        }
        EXPECT_TRUE(found);
        // The default ACL on the folder is inherited by whatever is created in it later, so new
        // files are covered as well.
        EXPECT_GT(::getxattr(QFile::encodeName(data).constData(), "system.posix_acl_default", buf, sizeof(buf)), 0);
    } else {
        ASSERT_EQ(::stat(native.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u) << "without ACLs the desktop user owns the data folder";
    }
    // Later tests in this process must not see a desktop user.
    qunsetenv("SUDO_UID");
    qunsetenv("SUDO_GID");
}

TEST_F(ShellTest, MessengerFolders)
{
    const QString home = m_dir.filePath("home");
    // QStandardPaths works out its folders from these variables, so they have to be set before the
    // first path is asked for.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/config"));
    const QString docs = MFun::GetDocumentsPath();
    ASSERT_EQ(docs, home + "/Documents");
    // The messenger's data lies next to this program's own data folder, so the test steps up one
    // level; cleanPath() resolves the "..".
    const QString roaming = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/..");

    // QQ: the documents folder's "Tencent Files", else downloads.
    EXPECT_EQ(MFun::GetQQFilesPath(), MFun::GetDownloadPath());
    QDir().mkpath(docs + "/Tencent Files");
    EXPECT_EQ(MFun::GetQQFilesPath(), docs + "/Tencent Files");

    // WeChat: nothing yet.
    EXPECT_EQ(MFun::GetWeChatFilesPath(), "");
    // The newer client: an ini naming "MyDocument:" means the documents' parent.
    writeFile(roaming + "/Tencent/xwechat/config/a.INI", "MyDocument:");
    QDir().mkpath(home + "/Documents/xwechat_files");
    // The documents' parent has no xwechat_files folder yet, so the one inside the documents is
    // taken. The upper-case .INI ending is accepted.
    EXPECT_EQ(MFun::GetWeChatFilesPath(), home + "/Documents/xwechat_files");
    QDir().mkpath(home + "/xwechat_files");
    // Both folders exist now and the parent's one wins. The steps below likewise keep all earlier
    // folders in place, so each of them proves an order of preference and not just a hit.
    EXPECT_EQ(MFun::GetWeChatFilesPath(), home + "/xwechat_files");
    // The registry's save path comes before it.
    QDir().mkpath(home + "/saved/WeChat Files");
    // The registry names the folder above "WeChat Files"; that last part is added by the lookup.
    reg::SetString(reg::Hive::CurrentUser, "Software\\Tencent\\WeChat", "FileSavePath", home + "/saved");
    EXPECT_EQ(MFun::GetWeChatFilesPath(), home + "/saved/WeChat Files");
    // And the older client's configuration file before that.
    writeFile(roaming + "/Tencent/WeChat/All Users/config/3ebffe94.ini", "mydocument:");
    QDir().mkpath(docs + "/WeChat Files");
    // The older file wins over both the registry path and the newer client. Its "mydocument:" is
    // in lower case and means the documents folder itself, not its parent.
    EXPECT_EQ(MFun::GetWeChatFilesPath(), docs + "/WeChat Files");

    QString out;
    // An empty base and a folder that does not exist both give false.
    EXPECT_FALSE(MFun::WeChatFilesUnder("", out));
    EXPECT_FALSE(MFun::WeChatFilesUnder(home + "/none", out));
}
