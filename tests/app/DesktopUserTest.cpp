// The desktop user as one service: its folders come from that user's own
// user-dirs.dirs, never from the environment of a root process, and what a
// root process creates in that user's home belongs to that user.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "StuckDisk.h"
#include "MFun.h"
#include "MProcess.h"
#include "user/DesktopUser.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uid_t ownerOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Every entry below a folder, relative to it.
QStringList treeOf(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// An unprivileged account of the test's own, its home in a temporary folder
// with a user-dirs.dirs that names folders other than the defaults. Removed
// again at the end.
class FakeDesktopUser {
public:
    FakeDesktopUser() : m_home(m_base.filePath("home")), m_account("desk", m_home)
    {
        ::chmod(QFile::encodeName(m_base.path()).constData(), 0755);
        if (!m_account.ok())
            return;
        m_uid = m_account.uid();
        QDir().mkpath(m_home + "/.config");
        QFile dirs(m_home + "/.config/user-dirs.dirs");
        if (!dirs.open(QIODevice::WriteOnly))
            return;
        dirs.write("# written by xdg-user-dirs-update\n"
                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                   "XDG_DOCUMENTS_DIR=\"$HOME/Papiere und Briefe\"\n"
                   "XDG_DOWNLOAD_DIR=\"/srv/ablage/$HOME-not-expanded\"\n");
        dirs.close();
        fmtest::Run("chown", {"-R", QStringLiteral("%1:%2").arg(m_uid).arg(m_account.gid()), m_home});
        m_ok = true;
    }
    bool ok() const { return m_ok; }
    QString home() const { return m_home; }
    uid_t uid() const { return m_uid; }

private:
    QTemporaryDir m_base;
    QString m_home;
    fmtest::TestAccount m_account;
    uid_t m_uid = 0;
    bool m_ok = false;
};

} // namespace

TEST(DesktopUser, UserDirsFileIsReadAsTheFormatSays)
{
    const QString home = QStringLiteral("/home/ada");
    struct Case {
        const char *line;
        const char *key;
        QString expected; // empty: the line names nothing
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"", "DESKTOP", home + "/Desktop"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Meine Dokumente\"", "DOCUMENTS", home + "/Meine Dokumente"},
        {"XDG_DOWNLOAD_DIR=\"/data/downloads/\"", "DOWNLOAD", "/data/downloads"},
        {"XDG_MUSIC_DIR=\"$HOME\"", "MUSIC", home},
        {"  XDG_VIDEOS_DIR = \"$HOME/Videos\"  ", "VIDEOS", home + "/Videos"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder \\\"alt\\\"\"", "PICTURES", home + "/Bilder \"alt\""},
        {"XDG_DESKTOP_DIR=\"relative/Desktop\"", "DESKTOP", QString()},
        {"XDG_DESKTOP_DIR=$HOME/unquoted", "DESKTOP", QString()},
        {"XDG_DESKTOP_DIR=\"$HOMEX/Desktop\"", "DESKTOP", QString()},
        {"# XDG_DESKTOP_DIR=\"$HOME/commented\"", "DESKTOP", QString()},
        {"OTHER_DESKTOP_DIR=\"$HOME/Desktop\"", "DESKTOP", QString()},
        {"XDG__DIR=\"$HOME/empty-key\"", "", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const QMap<QString, QString> dirs = fmplat::ParseUserDirs(c.line, home);
        if (c.expected.isEmpty())
            EXPECT_TRUE(dirs.isEmpty()) << dirs.firstKey().toStdString();
        else
            EXPECT_EQ(dirs.value(c.key), c.expected);
    }
    // Folders the file does not name fall back to the usual ones below home.
    fmplat::DesktopUserInfo user;
    user.home = home;
    user.userDirs = fmplat::ParseUserDirs("XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n", home);
    EXPECT_EQ(user.userDir("DESKTOP"), home + "/Arbeitsfläche");
    EXPECT_EQ(user.userDir("DOWNLOAD"), home + "/Downloads");
    EXPECT_EQ(user.userDir("NO_SUCH_KEY"), QString());
}

// Choosers open in a user folder that exists, else in the user's home.
TEST(DesktopUser, AChooserStartsInAnExistingUserFolderElseInHome)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath("Downloads"));
    fmplat::DesktopUserInfo user;
    user.home = home.path();
    user.userDirs = fmplat::ParseUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/gone\"\n", home.path());
    EXPECT_EQ(user.existingUserDirOrHome("DOWNLOAD"), home.filePath("Downloads"));
    EXPECT_EQ(user.existingUserDirOrHome("DOCUMENTS"), home.path()) << "named but missing";
    EXPECT_EQ(user.existingUserDirOrHome("DESKTOP"), home.path()) << "not named, default missing";
    EXPECT_EQ(user.existingUserDirOrHome("NO_SUCH_KEY"), home.path());
}

TEST(DesktopUser, RootActsForTheDesktopUserInThatUsersFolders)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    FakeDesktopUser desk;
    ASSERT_TRUE(desk.ok());
    // Root's own home and XDG folders: a fresh tree that must stay empty.
    QTemporaryDir rootHome;
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME"),
                                qgetenv("SUDO_UID"), qgetenv("PKEXEC_UID"), qgetenv("FM_APPLICATIONS_DIR")};
    qputenv("HOME", QFile::encodeName(rootHome.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(rootHome.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(rootHome.filePath("config")));
    qunsetenv("FM_APPLICATIONS_DIR");
    qunsetenv("SUDO_UID");
    QTemporaryDir registry;
    const fmtest::RestoredEnv keepRegistry("FM_REGISTRY_ROOT");
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(registry.path()));
    qputenv("PKEXEC_UID", QByteArray::number(desk.uid()));

    fmplat::DesktopUserInfo user;
    ASSERT_TRUE(fmplat::FindDesktopUser(&user));
    EXPECT_EQ(user.uid, desk.uid());
    EXPECT_EQ(user.home, desk.home());
    EXPECT_EQ(user.dataHome, desk.home() + "/.local/share");
    EXPECT_EQ(user.runtimeDir, QStringLiteral("/run/user/%1").arg(desk.uid()));

    EXPECT_EQ(MFun::GetDesktopPath(), desk.home() + "/Schreibtisch");
    EXPECT_EQ(MFun::GetDocumentsPath(), desk.home() + "/Papiere und Briefe");
    EXPECT_EQ(MFun::GetDownloadPath(), "/srv/ablage/$HOME-not-expanded") << "$HOME only at the start";

    // What Veskar creates there as root: the shared Office temp folder (with
    // its missing parents) and the file-manager verb in the applications folder.
    const QString office = MFun::GetOfficeTempPath(true);
    EXPECT_EQ(office, desk.home() + "/.local/share/ri_zived");
    for (const QString &made : {desk.home() + "/.local", desk.home() + "/.local/share", office})
        EXPECT_EQ(ownerOf(made), desk.uid()) << made.toStdString();
    MFun::RegisterDirectoryVerb("recovery deleted files");
    const QString verb = desk.home() + "/.local/share/applications/fennmark-fmdr-directory.desktop";
    EXPECT_TRUE(readFile(verb).contains("Exec="));
    EXPECT_EQ(ownerOf(verb), desk.uid());
    EXPECT_EQ(ownerOf(QFileInfo(verb).path()), desk.uid());
    MFun::UnregisterDirectoryVerb();

    // A helper started for the desktop user runs as that user, in that user's
    // home and environment, with none of root's groups or variables.
    QTemporaryDir out;
    ::chmod(QFile::encodeName(out.path()).constData(), 0777);
    const QString script = out.filePath("helper.sh");
    const QString report = out.filePath("report");
    QFile helper(script);
    ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
    helper.write(QStringLiteral("#!/bin/sh\n"
                                "{ id -u; id -G; echo \"$HOME\"; pwd; echo \"${XDG_DATA_HOME:-none}\"; } > '%1.tmp'\n"
                                "mv '%1.tmp' '%1'\n")
                     .arg(report)
                     .toUtf8());
    helper.close();
    helper.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    MProcess process;
    ASSERT_TRUE(process.start(script, {}, true, false));
    for (int i = 0; i < 100 && !QFile::exists(report); ++i)
        QThread::msleep(50);
    const QStringList lines = QString::fromUtf8(readFile(report)).split('\n');
    ASSERT_GE(lines.size(), 5) << readFile(report).constData();
    EXPECT_EQ(lines[0].toUInt(), desk.uid());
    EXPECT_FALSE(lines[1].split(' ').contains("0")) << "no group of root: " << lines[1].toStdString();
    EXPECT_EQ(lines[2], desk.home());
    EXPECT_EQ(lines[3], desk.home());
    EXPECT_EQ(lines[4], "none") << "root's XDG folders stay behind";

    EXPECT_TRUE(treeOf(rootHome.path()).isEmpty()) << treeOf(rootHome.path()).join(", ").toStdString();

    const char *names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "SUDO_UID", "PKEXEC_UID", "FM_APPLICATIONS_DIR"};
    for (int i = 0; i < 6; ++i)
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
}

// Outside the user's home a root process writes for the user with the user's
// rights too: a folder the user may not write to gets nothing (a user-dirs
// entry naming a system folder never makes root write there).
TEST(DesktopUser, FoldersOutsideTheUsersHomeAreMadeWithTheUsersRights)
{
    FM_REQUIRE_ROOT();
    QTemporaryDir outside;
    qputenv("SUDO_UID", "65534");
    ::chmod(QFile::encodeName(outside.path()).constData(), 0755);
    EXPECT_FALSE(fmplat::MakeDesktopUserFolder(outside.filePath("a/b")));
    EXPECT_FALSE(fmplat::WriteDesktopUserFile(outside.filePath("entry.desktop"), "x", 0644));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("a")));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("entry.desktop")));
    ::chmod(QFile::encodeName(outside.path()).constData(), 01777);
    QStringList created;
    ASSERT_TRUE(fmplat::MakeDesktopUserFolder(outside.filePath("a/b"), &created));
    EXPECT_EQ(created, (QStringList{outside.filePath("a"), outside.filePath("a/b")}));
    EXPECT_EQ(ownerOf(outside.filePath("a")), 65534u);
    EXPECT_EQ(ownerOf(outside.filePath("a/b")), 65534u);
    qunsetenv("SUDO_UID");
}

// Root writing into the desktop user's home: missing folders become the
// user's; a link the user's account planted where a folder belongs is
// refused, never followed, so the root-owned folder it points to stays as it
// was; a link at the file's own name is replaced, not written through.
TEST(DesktopUser, RootWritesInTheUsersHomeNeverGoThroughALink)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    FakeDesktopUser desk;
    ASSERT_TRUE(desk.ok());
    const QByteArray savedPkexec = qgetenv("PKEXEC_UID"), savedSudo = qgetenv("SUDO_UID");
    qunsetenv("SUDO_UID");
    qputenv("PKEXEC_UID", QByteArray::number(desk.uid()));
    QTemporaryDir rootOwned;
    ::chmod(QFile::encodeName(rootOwned.path()).constData(), 0755);
    const QString home = desk.home();
    auto plant = [&](const QString &link) {
        QDir().mkpath(QFileInfo(link).path());
        return ::symlink(QFile::encodeName(rootOwned.path()).constData(), QFile::encodeName(link).constData()) == 0 &&
               ::lchown(QFile::encodeName(link).constData(), desk.uid(), desk.uid()) == 0;
    };
    ASSERT_TRUE(plant(home + "/Desktop"));
    ASSERT_TRUE(plant(home + "/.cfglink"));

    struct Case {
        const char *what;
        QString path;
        bool written;
    } cases[] = {
        {"a link where the desktop folder belongs", home + "/Desktop/entry.desktop", false},
        {"a link further up", home + "/.cfglink/sub/entry.desktop", false},
        {"missing folders", home + "/.local/share/applications/entry.desktop", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fmplat::WriteDesktopUserFile(c.path, "[Desktop Entry]\n", 0755), c.written);
        EXPECT_EQ(fmplat::MakeDesktopUserFolder(QFileInfo(c.path).path()), c.written);
        if (c.written) {
            EXPECT_EQ(readFile(c.path), QByteArray("[Desktop Entry]\n"));
            for (const QString &made : {home + "/.local", home + "/.local/share", QFileInfo(c.path).path(), c.path})
                EXPECT_EQ(ownerOf(made), desk.uid()) << made.toStdString();
        }
        EXPECT_TRUE(QDir(rootOwned.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_FALSE(fmplat::GiveToDesktopUser(c.path) && !c.written) << "nothing changes hands through a link";
    }
    // A link at the entry's own name is replaced by the entry.
    const QString target = rootOwned.filePath("victim");
    ASSERT_TRUE(QFile(target).open(QIODevice::WriteOnly));
    const QString entry = home + "/.local/share/applications/named.desktop";
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(entry).constData()), 0);
    ASSERT_TRUE(fmplat::WriteDesktopUserFile(entry, "new", 0644));
    EXPECT_FALSE(QFileInfo(entry).isSymLink());
    EXPECT_EQ(readFile(entry), QByteArray("new"));
    EXPECT_EQ(readFile(target), QByteArray());
    EXPECT_EQ(ownerOf(target), 0u);
    // Removal: the entry itself, and nothing through a link.
    ASSERT_TRUE(QFile(rootOwned.filePath("entry.desktop")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(fmplat::RemoveDesktopUserEntry(home + "/Desktop/entry.desktop"));
    EXPECT_TRUE(QFileInfo::exists(rootOwned.filePath("entry.desktop")));
    EXPECT_TRUE(fmplat::RemoveDesktopUserEntry(entry));
    EXPECT_FALSE(QFileInfo::exists(entry));

    for (const auto &[name, value] : {std::pair<const char *, QByteArray>{"PKEXEC_UID", savedPkexec}, {"SUDO_UID", savedSudo}})
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
}

// Whether a user may read a folder is that user's own rights' answer (user,
// group, supplementary groups), never root's, though root asks.
TEST(DesktopUser, AFolderIsReadableForAUserAsThatUsersOwnRightsDecide)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    FakeDesktopUser desk;
    ASSERT_TRUE(desk.ok());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    struct stat user {};
    ASSERT_EQ(::stat(QFile::encodeName(desk.home()).constData(), &user), 0);
    const QString closed = dir.filePath("closed");
    ASSERT_TRUE(QDir().mkpath(closed));
    ::chmod(QFile::encodeName(closed).constData(), 0700);
    struct Case {
        const char *what;
        QString path;
        uid_t owner;
        mode_t mode; // 0: made as a plain file
        uid_t asker;
        bool readable;
    };
    const Case cases[] = {
        {"the user's own", dir.filePath("own"), desk.uid(), 0700, desk.uid(), true},
        {"open to everyone", dir.filePath("open"), 0, 0755, desk.uid(), true},
        {"root's alone", dir.filePath("roots"), 0, 0700, desk.uid(), false},
        {"root's group's (root's groups are never the user's)", dir.filePath("group"), 0, 0750, desk.uid(), false},
        {"the user's own behind a folder the user may not enter", closed + "/mine", desk.uid(), 0700, desk.uid(),
         false},
        {"a file, not a folder", dir.filePath("file"), desk.uid(), 0, desk.uid(), false},
        {"missing", dir.filePath("missing"), desk.uid(), 0700, desk.uid(), false},
        {"root's alone, asked for root", dir.filePath("roots"), 0, 0700, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray path = QFile::encodeName(c.path);
        if (QString(c.what) != "missing") {
            if (c.mode == 0) {
                QFile f(c.path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            } else {
                ASSERT_TRUE(QDir().mkpath(c.path));
                ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
            }
            ASSERT_EQ(::chown(path.constData(), c.owner, c.owner == 0 ? 0 : user.st_gid), 0);
        }
        EXPECT_EQ(fmplat::UserCanReadFolder(c.asker, c.path), c.readable);
    }
}

namespace {
// The wait channels of a process's threads ("do_wait" for a thread that
// waits for a child), as the kernel names them.
QStringList threadWaits(qint64 pid)
{
    QStringList waits;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(tasks.filePath(task) + "/wchan");
        if (wchan.open(QIODevice::ReadOnly))
            waits << QString::fromLatin1(wchan.readAll());
    }
    return waits;
}
} // namespace

// A folder that never answers (every open of it waits) is no answer once the
// check's limit has passed, and nothing of this process is left waiting on
// it: the process that waits is the user's, not a thread of ours.
TEST(DesktopUser, AFolderThatNeverAnswersIsNoAnswerAndLeavesNoThreadWaiting)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    FakeDesktopUser desk;
    ASSERT_TRUE(desk.ok());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString point = dir.filePath("stuck");
    fmtest::StuckFuseServer server(point, {"--stuck-folder", point});
    QString why;
    ASSERT_TRUE(server.ready(&why)) << why.toStdString();
    const struct stat st = [&] {
        struct stat s {};
        ::stat(QFile::encodeName(point).constData(), &s);
        return s;
    }();
    ASSERT_TRUE(S_ISDIR(st.st_mode)) << "its owner and mode answer";

    QElapsedTimer timer;
    timer.start();
    QString resolved = "unchanged";
    EXPECT_EQ(fmplat::CheckUserFolderAccess(desk.uid(), point, &resolved), fmplat::UserFolderAccess::NoAnswer);
    EXPECT_LT(timer.elapsed(), 8000) << "the check waited past its limit";
    EXPECT_TRUE(resolved.isEmpty());
    EXPECT_FALSE(threadWaits(::getpid()).contains("do_wait")) << threadWaits(::getpid()).join(" ").toStdString();
    // The one that waits on the folder is a process of the user's; it ends
    // once the folder answers (here: its server goes).
    EXPECT_EQ(fmtest::Run("pgrep", {"-u", QString::number(desk.uid())}), 0) << "the user's check process has gone";
    server.Stop();
    EXPECT_TRUE(fmtest::WaitFor([&] { return fmtest::Run("pgrep", {"-u", QString::number(desk.uid())}) != 0; }, 30000));
}

// The root of a mounted file system stands for its whole drive: readable for
// a user only when the user may read the drive's device as well.
TEST(DesktopUser, AWholeDriveIsReadableOnlyWithItsDevice)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    FakeDesktopUser desk;
    ASSERT_TRUE(desk.ok());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString image = dir.filePath("drive.img");
    ASSERT_EQ(fmtest::Shell(QString("set -e; truncate -s 16M '%1'; mkfs.exfat '%1' >/dev/null").arg(image)), 0);
    fmtest::LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    const QString point = dir.filePath("drive");
    ASSERT_TRUE(QDir().mkpath(point));
    ASSERT_EQ(fmtest::Run("mount.exfat-fuse", {"-o", "ro", loop.node(), point}), 0);
    const auto unmount = qScopeGuard([&] { fmtest::Unmount(point); });
    ASSERT_TRUE(QDir().mkpath(dir.filePath("link-dir")));
    const QString link = dir.filePath("link-dir/to-drive");
    ASSERT_TRUE(QFile::link(point, link));

    const QByteArray node = QFile::encodeName(loop.node());
    struct stat was {};
    ASSERT_EQ(::stat(node.constData(), &was), 0);
    const auto restore = qScopeGuard([&] {
        ::chown(node.constData(), was.st_uid, was.st_gid);
        ::chmod(node.constData(), was.st_mode & 07777);
    });
    ASSERT_EQ(::chmod(node.constData(), 0600), 0);
    ASSERT_EQ(::chown(node.constData(), 0, 0), 0);
    // The drive's root, also reached through a link the user's lookup follows.
    for (const QString &path : {point, link}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(fmplat::CheckUserFolderAccess(desk.uid(), path), fmplat::UserFolderAccess::WholeDrive);
    }
    ASSERT_EQ(::chown(node.constData(), desk.uid(), 0), 0);
    QString resolved;
    EXPECT_EQ(fmplat::CheckUserFolderAccess(desk.uid(), link, &resolved), fmplat::UserFolderAccess::Readable);
    EXPECT_EQ(resolved, point) << "the folder the user's lookup reached";
}
