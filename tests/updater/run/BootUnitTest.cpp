// The boot-time unit: setup writes it and its link (into a test folder, never
// the machine's), the uninstaller removes them, systemd accepts the file, and
// the command it runs installs a waiting file of a root-owned 0600 record,
// refuses an entry outside the install folder and a record others may read.
#include "BootUnit.h"
#include "CheckTestSupport.h"
#include "FmTestSupport.h"
#include "InstallFiles.h"
#include "UpwellTestEnv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <sys/stat.h>
#include <zlib.h>

namespace {

using checktest::ReadFile;
using checktest::WriteFile;

QString Crc(const QByteArray &b)
{
    return QString::number(uint32_t(crc32(0, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size()))));
}

class BootUnitTest : public upwelltest::UpwellEnv {
protected:
    void SetUp() override
    {
        UpwellEnv::SetUp();
        set("FM_SETUP_SYSTEMD_DIR", root() + "/systemd");
        // upwell's test build: it keeps the test's registry and named objects.
        ASSERT_EQ(fmtest::Run("cp", {QStringLiteral(FM_UPWELL_TEST_HOST), prog() + "upwell"}), 0);
    }
    void TearDown() override
    {
        qunsetenv("FM_SETUP_SYSTEMD_DIR");
        UpwellEnv::TearDown();
    }

    // The program and arguments of the unit's ExecStart line.
    static QStringList ExecStart(const QString &unitText)
    {
        for (const QString &line : unitText.split('\n'))
            if (line.startsWith("ExecStart=")) {
                const QString rest = line.mid(10);
                const int close = rest.indexOf('"', 1);
                return QStringList{rest.mid(1, close - 1)} + rest.mid(close + 1).split(' ', Qt::SkipEmptyParts);
            }
        return {};
    }

    // Runs what the unit runs, as systemd would: no test settings for the
    // program folder (upwell takes its own folder).
    int RunUnitCommand()
    {
        const QStringList command = ExecStart(QString::fromUtf8(ReadFile(setup::BootUnitPaths(prog()).value(0))));
        EXPECT_EQ(command.value(0), prog() + "upwell");
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove("FM_UPWELL_PROGRAM_DIR");
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(command.value(0), command.mid(1));
        if (!p.waitForFinished(60000))
            return -1000;
        return p.exitStatus() == QProcess::CrashExit ? -2000 : p.exitCode();
    }

    // A record with one sound waiting file and one entry whose install folder
    // lies outside the program folder.
    void WriteRecord(QFile::Permissions permissions)
    {
        WriteFile(prog() + "bin/lib.so", "old library");
        WriteFile(prog() + "update/reboot_update/bin/lib.so", newContent);
        WriteFile(prog() + "update/reboot_update/evil", "evil");
        const QString text = "[bin/lib.so]\ncrc=" + Crc(newContent) + "\ninstallpath=" + prog() +
                             "\npath=bin/lib.so\nrelative=bin\\\nsrc=bin/lib.so\n"
                             "[evil]\ncrc=" + Crc("evil") + "\ninstallpath=" + root() + "/outside/\npath=evil\nrelative=\\\nsrc=evil\n";
        QByteArray bytes("\xFF\xFE", 2);
        bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        WriteFile(prog() + "update/rebootconfig.dat", bytes);
        QFile::setPermissions(prog() + "update/rebootconfig.dat", permissions);
        QDir().mkpath(root() + "/outside");
    }

    QString Log() const
    {
        const QByteArray raw = ReadFile(prog() + "upwell.log");
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    }

    const QByteArray newContent = "new library";
};

TEST_F(BootUnitTest, SetupWritesTheUnitAndItsLinkAndTheUninstallerRemovesThem)
{
    FM_REQUIRE_ROOT(); // a unit only for a path that is root's alone
    const QStringList made = setup::InstallBootUnit(prog());
    ASSERT_EQ(made, setup::BootUnitPaths(prog()));
    EXPECT_TRUE(QFileInfo(made[0]).fileName().startsWith("fennmark-pending-")) << "the installation's own unit";
    EXPECT_NE(setup::BootUnitPaths(root() + "/elsewhere"), made);
    const QString text = QString::fromUtf8(ReadFile(made[0]));
    EXPECT_TRUE(text.contains("Type=oneshot"));
    EXPECT_TRUE(text.contains("Before=display-manager.service"));
    EXPECT_EQ(ExecStart(text), (QStringList{prog() + "upwell", "-bootpending"}));
    EXPECT_EQ(QFileInfo(made[1]).symLinkTarget(), QFileInfo(made[0]).canonicalFilePath());
    EXPECT_EQ(QFileInfo(made[0]).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);

    // Another installation's uninstaller leaves it alone.
    setup::RemoveBootUnit(root() + "/elsewhere");
    EXPECT_TRUE(QFile::exists(made[0]));
    // The uninstaller removes the recorded unit and link (outside the folder).
    setup::InstallNames names;
    ASSERT_TRUE(setup::WriteInstallRecord(setup::JoinInstallPath(prog(), names.appDataIni), {made[1], made[0]}));
    setup::RemovalProgress progress;
    setup::RemoveInstallation(prog(), names, &progress);
    EXPECT_FALSE(QFileInfo::exists(made[0]));
    EXPECT_FALSE(QFileInfo(made[1]).isSymLink());
}

// The unit runs upwell as root only while nobody but root could have swapped
// it: its own condition checks the path at every boot, and upwell checks it
// again itself; setup writes no unit for a folder another account can change.
TEST_F(BootUnitTest, NothingRunsAsRootFromAPathAnotherAccountCouldChange)
{
    FM_REQUIRE_ROOT();
    const QStringList made = setup::InstallBootUnit(prog());
    ASSERT_EQ(made.size(), 2);
    const QString unit = QString::fromUtf8(ReadFile(made[0]));
    EXPECT_EQ(fmtest::RunUnitCondition(unit), 0) << unit.toStdString();
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(prog()));
    struct stat before {};
    ASSERT_EQ(::stat(folder.constData(), &before), 0);
    // A sticky folder open to every account is no safer: once the system
    // empties it, any account may make the name again.
    for (const char *change : {"mode", "sticky", "owner"}) {
        SCOPED_TRACE(change);
        if (std::strcmp(change, "mode") == 0)
            ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
        else if (std::strcmp(change, "sticky") == 0)
            ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
        else
            ASSERT_EQ(::chown(QFile::encodeName(prog() + "upwell").constData(), 65534, 65534), 0);
        EXPECT_NE(fmtest::RunUnitCondition(unit), 0) << "the unit is skipped";
        EXPECT_EQ(RunUnitCommand(), 4) << "upwell refuses to run as root";
        ::chmod(folder.constData(), before.st_mode & 07777);
        ::chown(QFile::encodeName(prog() + "upwell").constData(), 0, 0);
    }
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    EXPECT_TRUE(setup::InstallBootUnit(prog()).isEmpty()) << "no unit for a folder every account can change";
    ::chmod(folder.constData(), before.st_mode & 07777);
}

TEST_F(BootUnitTest, APathThatCannotStandInAUnitGetsNoUnit)
{
    for (const char *path : {"relative/folder", "/opt/with\nbreak", "/opt/with\"quote"})
        EXPECT_TRUE(setup::InstallBootUnit(QString::fromLatin1(path)).isEmpty()) << path;
    // '%' is a specifier for systemd: written doubled.
    EXPECT_TRUE(setup::BootUnitText("/opt/100%/fm").contains("ExecStart=\"/opt/100%%/fm/upwell\" -bootpending"));
}

TEST_F(BootUnitTest, SystemdAcceptsTheUnitFile)
{
    FM_REQUIRE_ROOT(); // a unit only for a path that is root's alone
    const QString analyze = QStandardPaths::findExecutable("systemd-analyze");
    if (analyze.isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed";
    const QStringList made = setup::InstallBootUnit(prog());
    ASSERT_FALSE(made.isEmpty());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(analyze, {"verify", made[0]});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAll());
    // Only complaints about this file count (the machine's other units may have their own).
    for (const QString &line : out.split('\n'))
        EXPECT_FALSE(line.contains(setup::BootUnitName(prog()))) << line.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
}

TEST_F(BootUnitTest, TheUnitsCommandInstallsTheRecordAndRefusesAnEntryOutside)
{
    FM_REQUIRE_ROOT(); // a unit only for a path that is root's alone
    ASSERT_FALSE(setup::InstallBootUnit(prog()).isEmpty());
    WriteRecord(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(RunUnitCommand(), 0) << Log().toStdString();
    EXPECT_EQ(ReadFile(prog() + "bin/lib.so"), newContent);
    EXPECT_FALSE(QFile::exists(root() + "/outside/evil"));
    EXPECT_TRUE(Log().contains("refused entry evil")) << Log().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig.dat"));
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig2.dat"));
}

TEST_F(BootUnitTest, TheUnitsCommandRefusesARecordOthersMayRead)
{
    FM_REQUIRE_ROOT(); // a unit only for a path that is root's alone
    ASSERT_FALSE(setup::InstallBootUnit(prog()).isEmpty());
    WriteRecord(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(RunUnitCommand(), 2) << Log().toStdString();
    EXPECT_EQ(ReadFile(prog() + "bin/lib.so"), "old library");
    EXPECT_TRUE(Log().contains("refused record")) << Log().toStdString();
}

} // namespace
