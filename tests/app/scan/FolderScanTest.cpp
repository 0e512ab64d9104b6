// "Scan this folder" as the file manager's action runs it: Veskar's own
// entry, `Veskar -scan:<folder>` (offscreen, the real engine), with a folder
// on a volume mounted the way a Debian desktop mounts it, under
// /media/fmtest/<label> in a mount namespace of the test's own: NTFS through
// ntfs-3g, exFAT through exfat-fuse and FAT32 through fusefat (whose mount
// names no device), all over one partitioned loop disk. The window must list
// the folder's live and deleted files and nothing from outside it (a
// sibling folder whose name begins with the folder's is there to tell), and
// its own recovery must write each of them byte for byte. A folder with a
// Unicode name two levels down is found the same way. A folder that no
// listed volume holds (memory, a FUSE file system on an image file) gets
// the notice that says why, and no scan.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <unistd.h>

#include "FmTestSupport.h"
#include "PrivateMounts.h"
#include "ScanTestSupport.h"
#include "../VeskarProcess.h"

namespace {

const QStringList kHidden = {"/media"};
const QString kMedia = QStringLiteral("/media/fmtest");

// The fixture: the disk image, every file's bytes and the list of the files
// (tests/app/scan/fixtures/make_folder_scan.sh), made once.
QString fixture(QString *why)
{
    const QString dir = fmtest::FixtureDir() + "/folder_scan";
    if (!fmtest::MakeFixtureFolderOnce(dir, FM_SOURCE_DIR "/tests/app/scan/fixtures/make_folder_scan.sh")) {
        *why = "the fixture disk could not be made (sfdisk, mkntfs, ntfs-3g, mkfs.exfat, exfat-fuse, mtools)";
        return {};
    }
    return dir;
}

// The fixture's files by their path below a volume's root, with their
// state (true: deleted); the same tree is on every volume.
std::map<QString, bool> fixtureFiles(const QString &dir)
{
    std::map<QString, bool> files;
    QFile list(dir + "/files.list");
    if (!list.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab > 0)
            files[QString::fromUtf8(line.mid(tab + 1))] = line.left(tab) == "deleted";
    }
    return files;
}

// --- Inside the namespace --------------------------------------------------

class FolderScanCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(fmtest::InPrivateMounts(kHidden, qEnvironmentVariable("FM_NS_PARENT"), &why)) << why.toStdString();
        m_fixture = qEnvironmentVariable("FM_NS_FIXTURE");
        ASSERT_FALSE(m_fixture.isEmpty());
        fmtest::UseRootRunnableDeviceHelper();
        m_loop = std::make_unique<fmtest::LoopDevice>(m_fixture + "/disk.img", true, true);
        ASSERT_TRUE(m_loop->ok());
        const QString n = m_loop->node();
        m_mounts.push_back(std::make_unique<scantest::FuseMount>(QStringList{"ntfs-3g", "-o", "ro", n + "p1"},
                                                                 kMedia + "/NTFSVOL"));
        m_mounts.push_back(std::make_unique<scantest::FuseMount>(
            QStringList{"mount.exfat-fuse", "-o", "ro", n + "p2"}, kMedia + "/EXVOL"));
        m_mounts.push_back(std::make_unique<scantest::FuseMount>(QStringList{"fusefat", "-o", "ro", n + "p3"},
                                                                 kMedia + "/FATVOL"));
        for (const auto &m : m_mounts)
            ASSERT_TRUE(m->ok()) << m->error().toStdString();
    }
    void TearDown() override
    {
        m_mounts.clear(); // before the loop device they sit on
        m_loop.reset();
    }

    // Runs `Veskar -scan:<folder>`; the test host lists what the window
    // shows when the scan ended and recovers all of it into `into`. The
    // listed files by their path below the volume's drive ("Photos/x.jpg")
    // with their state, and the time-stamp folder of the recovery.
    struct Run {
        std::map<QString, bool> listed; // path -> deleted
        QString savePath;
        QString pathBar;
        QByteArray log;
    };
    Run ScanAndRecover(const QString &folder, const QString &into)
    {
        Run run;
        VeskarFolder veskar(false);
        EXPECT_TRUE(veskar.ok());
        EXPECT_TRUE(veskar.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));
        QProcess *p = veskar.start({"-scan:" + folder}, {"FM_PHYSICAL_DRIVES=" + m_loop->node(),
                                                         "FM_TEST_MESSAGE_ANSWER=ok", "FM_TEST_RECOVER_TO=" + into});
        const bool done = veskar.waitForLog("Test host: recovery done", 1, fmtest::kPatienceMs);
        run.log = veskar.log();
        EXPECT_TRUE(done) << run.log.constData();
        static const QRegularExpression listed(QStringLiteral("Test host: listed [A-Za-z]:/(.+) (live|deleted)    "));
        static const QRegularExpression saved(QStringLiteral("Test host: recovery done \\d+ into (.+)    "));
        static const QRegularExpression bar(QStringLiteral("Test host: path bar (.*)    "));
        for (const QString &line : QString::fromUtf8(run.log).split("\r\n")) {
            if (const auto m = listed.match(line); m.hasMatch())
                run.listed[m.captured(1)] = m.captured(2) == "deleted";
            if (const auto m = saved.match(line); m.hasMatch())
                run.savePath = m.captured(1);
            if (const auto m = bar.match(line); m.hasMatch())
                run.pathBar = m.captured(1);
        }
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        p->waitForFinished(60000);
        return run;
    }

    // Every file of the fixture below `folder` (a path below the volume's root).
    std::map<QString, bool> ExpectedBelow(const QString &folder) const
    {
        std::map<QString, bool> expected;
        for (const auto &[path, deleted] : fixtureFiles(m_fixture))
            if (path.startsWith(folder + "/"))
                expected[path] = deleted;
        return expected;
    }

    // The recovery wrote each listed file under its volume's folder, with
    // the bytes the fixture wrote to the disk.
    void ExpectRecovered(const Run &run, const std::map<QString, bool> &expected)
    {
        ASSERT_FALSE(run.savePath.isEmpty());
        const QStringList drives = QDir(run.savePath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(drives.size(), 1) << drives.join(", ").toStdString();
        const QString root = run.savePath + "/" + drives.first() + "/";
        int files = 0;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = it.next().mid(root.size());
            ++files;
            EXPECT_TRUE(expected.count(rel)) << "recovered what was not chosen: " << rel.toStdString();
        }
        EXPECT_EQ(files, int(expected.size()));
        for (const auto &[path, deleted] : expected) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(fmtest::Sha256OfFile(root + path), fmtest::Sha256OfFile(m_fixture + "/files/" + path))
                << (deleted ? "deleted" : "live") << " file not recovered byte for byte";
        }
    }

    QString m_fixture;
    std::unique_ptr<fmtest::LoopDevice> m_loop;
    std::vector<std::unique_ptr<scantest::FuseMount>> m_mounts;
};

// Each volume's Photos: its six files, live and deleted, and its Unicode
// folder's two, nothing of "Photos Backup" or "Other"; each recovered.
class EachMountedVolume : public FolderScanCase {
public:
    void TestBody() override
    {
        for (const char *volume : {"NTFSVOL", "EXVOL", "FATVOL"}) {
            SCOPED_TRACE(volume);
            QTemporaryDir into;
            ASSERT_TRUE(into.isValid());
            const Run run = ScanAndRecover(kMedia + "/" + volume + "/Photos", into.path());
            const std::map<QString, bool> expected = ExpectedBelow("Photos");
            ASSERT_EQ(expected.size(), 8u);
            EXPECT_EQ(run.listed, expected) << run.log.constData();
            EXPECT_TRUE(run.pathBar.endsWith("Photos")) << run.pathBar.toStdString();
            ExpectRecovered(run, expected);
        }
    }
};

// A folder two levels down whose name is Greek and Chinese.
class UnicodeFolderTwoLevelsDown : public FolderScanCase {
public:
    void TestBody() override
    {
        const QString folder = QString::fromUtf8("Photos/Ελλάδα 旅行");
        for (const char *volume : {"EXVOL", "FATVOL"}) {
            SCOPED_TRACE(volume);
            QTemporaryDir into;
            ASSERT_TRUE(into.isValid());
            const Run run = ScanAndRecover(kMedia + "/" + volume + "/" + folder, into.path());
            const std::map<QString, bool> expected = ExpectedBelow(folder);
            ASSERT_EQ(expected.size(), 2u);
            EXPECT_EQ(run.listed, expected) << run.log.constData();
            EXPECT_TRUE(run.pathBar.endsWith(QString::fromUtf8("Ελλάδα 旅行"))) << run.pathBar.toStdString();
            ExpectRecovered(run, expected);
        }
    }
};

// Folders no listed volume holds: in memory (the tmpfs over /media), and on
// a FAT volume that fusefat serves from an image file (no block device).
// Each gets the notice, in words, and no scan starts.
class FoldersNoVolumeHolds : public FolderScanCase {
public:
    void TestBody() override
    {
        const QString memory = kMedia + "/in memory";
        ASSERT_TRUE(QDir().mkpath(memory));
        const QString image = kMedia + "/fat-in-a-file.img";
        ASSERT_EQ(fmtest::Shell(QStringLiteral("set -e; truncate -s 40M '%1'; mkfs.vfat -F 32 '%1' >/dev/null; "
                                               "MTOOLS_SKIP_CHECK=1 mmd -i '%1' ::/Docs")
                                    .arg(image)),
                  0);
        scantest::FuseMount inFile({"fusefat", "-o", "ro", image}, kMedia + "/FILEVOL");
        ASSERT_TRUE(inFile.ok()) << inFile.error().toStdString();

        VeskarFolder veskar(false);
        ASSERT_TRUE(veskar.ok());
        ASSERT_TRUE(veskar.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));
        const QStringList env{"FM_PHYSICAL_DRIVES=" + m_loop->node(), "FM_TEST_MESSAGE_ANSWER=ok"};
        QProcess *p = veskar.start({"-scan:" + memory}, env);
        ASSERT_TRUE(veskar.waitForLog("Folder notice: " + memory.toUtf8())) << veskar.log().constData();
        EXPECT_TRUE(veskar.log().contains("is kept in the computer's memory (tmpfs), not on a disk"))
            << veskar.log().constData();
        EXPECT_TRUE(veskar.log().contains("page you can choose a disk to search by contents")) << veskar.log().constData();
        // The running window takes the next target from the same action.
        const QString docs = kMedia + "/FILEVOL/Docs";
        QByteArray err;
        EXPECT_TRUE(veskar.handOver("-scan:" + docs, "Folder notice: " + docs.toUtf8(), &err)) << err.constData();
        EXPECT_TRUE(veskar.log().contains("Fennmark cannot tell which disk holds")) << veskar.log().constData();
        EXPECT_FALSE(veskar.log().contains("Folder scan: ")) << veskar.log().constData();
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        p->waitForFinished(60000);
    }
};

// --- On the host -----------------------------------------------------------

void RunInPrivateMounts(const char *which)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"unshare", "findmnt", "sfdisk", "losetup", "mkntfs", "ntfs-3g", "mkfs.exfat",
                             "mount.exfat-fuse", "mkfs.vfat", "mcopy", "fusefat"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QString why;
    const QString dir = fixture(&why);
    ASSERT_FALSE(dir.isEmpty()) << why.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FM_NS_PARENT", fmtest::MountNamespace());
    env.insert("FM_NS_FIXTURE", dir);
    env.insert("FM_NS_CASE", which);
    QByteArray out;
    const int code = fmtest::RunWithPrivateMounts(kHidden, QCoreApplication::applicationFilePath(),
                                                  {"--in-private-mounts"}, env, &out, 1200000);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(FolderScan, EachMountedVolumesFolderIsListedAndRecovered) { RunInPrivateMounts("EachVolume"); }
TEST(FolderScan, AUnicodeFolderTwoLevelsDownIsListedAndRecovered) { RunInPrivateMounts("Unicode"); }
TEST(FolderScan, AFolderNoListedVolumeHoldsGetsTheNotice) { RunInPrivateMounts("NoVolume"); }

} // namespace

int main(int argc, char **argv)
{
    return fmtest::PrivateMountsMain(argc, argv,
                                     {{"EachVolume", [] { return new EachMountedVolume; }},
                                      {"Unicode", [] { return new UnicodeFolderTwoLevelsDown; }},
                                      {"NoVolume", [] { return new FoldersNoVolumeHolds; }}});
}
