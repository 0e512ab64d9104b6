// The scan window on a loop disk while the machine's disks come and go: a
// quick scan of the disk's exFAT volume (a file-backed disk, so it goes on
// to the rescan of the whole disk) and a recovery of every file it names,
// while loop disks that sort before it are attached and detached, or once
// one of them has taken a place before it between the scan's start and its
// rescan. The disks that come and go hold a FAT32 volume with a file of
// their own at the same offset as the scanned volume: anything of theirs in
// the result, or a recovered file whose bytes are not its own, shows a scan
// that read another disk. A recovery after the scanned disk's node took
// another medium writes none of that medium's bytes and does not say it
// completed. The machine seen is the test's own sysfs view: other
// programs' disks do not take part.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "FmTestSupport.h"
#include "LoopChurn.h"
#include "MRecoveryDlg.h"
#include "MScanDialog.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "SysfsView.h"
#include "TsanOptions.h"
#include "krinto/Krinto.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;
constexpr int kChurnCycles = 24;
constexpr int kFiles = 30;

QByteArray sha(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The scanned disk: 64 MiB, MBR, one exFAT volume ("TARGETVOL") at 1 MiB
// holding files of known content, written through exfat-fuse. Made once per
// build folder; `files` maps each name to the SHA-256 of its bytes.
struct Target {
    QString image;
    QMap<QString, QByteArray> files;
    QString why;
};

Target makeTarget()
{
    Target t;
    t.image = fmtest::FixtureDir() + "/churn_target_exfat.img";
    const QString manifest = t.image + ".sha256";
    if (!QFile::exists(t.image) || !QFile::exists(manifest)) {
        const QString tmp = t.image + ".tmp";
        QByteArray out;
        if (fmtest::Shell(QString("set -e; rm -f '%1'; truncate -s 64M '%1'; "
                                  "printf 'label: dos\\nstart=2048, type=7\\n' | sfdisk -q '%1'")
                              .arg(tmp),
                          &out) != 0) {
            t.why = "sfdisk: " + QString::fromUtf8(out);
            return t;
        }
        QTemporaryDir work;
        QFile list(manifest + ".tmp");
        if (!list.open(QIODevice::WriteOnly)) {
            t.why = "cannot write the manifest";
            return t;
        }
        {
            fmtest::LoopDevice loop(tmp, true);
            if (!loop.ok()) {
                t.why = "losetup -P failed";
                return t;
            }
            const QString mount = work.filePath("m");
            const QString partition = loop.node() + "p1";
            if (fmtest::Run("mkfs.exfat", {"-L", "TARGETVOL", partition}, &out) != 0) {
                t.why = "mkfs.exfat: " + QString::fromUtf8(out);
                return t;
            }
            {
                scantest::FuseMount fuse({"mount.exfat-fuse", partition}, mount);
                if (!fuse.ok()) {
                    t.why = "exfat-fuse: " + fuse.error();
                    return t;
                }
                QDir().mkpath(mount + "/docs");
                for (int i = 0; i < kFiles; ++i) {
                    const QString name = QStringLiteral("keep_%1.bin").arg(i, 2, 10, QLatin1Char('0'));
                    QByteArray bytes(int(1024 + QRandomGenerator::global()->bounded(300 * 1024)), '\0');
                    for (char &b : bytes)
                        b = char(QRandomGenerator::global()->bounded(256));
                    QFile f(mount + (i % 3 == 0 ? "/docs/" : "/") + name);
                    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
                        t.why = "cannot write " + name;
                        return t;
                    }
                    list.write(name.toUtf8() + ' ' + sha(bytes) + '\n');
                }
            }
            // Unmounted, the volume has written everything through the
            // partition's node: it goes on into the image before that is kept.
            if (!fmtest::SyncFile(partition)) {
                t.why = "cannot flush " + partition;
                return t;
            }
        }
        list.close();
        if (!QFile::rename(tmp, t.image) || !QFile::rename(manifest + ".tmp", manifest)) {
            t.why = "cannot keep the fixture";
            return t;
        }
    }
    QFile list(manifest);
    if (!list.open(QIODevice::ReadOnly)) {
        t.why = "no manifest";
        return t;
    }
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            t.files.insert(QString::fromUtf8(fields[0]), fields[1]);
    }
    if (t.files.size() != kFiles)
        t.why = "the manifest is incomplete";
    return t;
}

// The disks that come and go: 48 MiB, MBR, a FAT32 volume ("CHURNVOL") at
// 1 MiB, where the scanned disk has its volume, with a file of its own.
QString makeChurnTemplate(QString *why)
{
    const QString image = fmtest::FixtureDir() + "/churn_other_fat32.img";
    if (QFile::exists(image))
        return image;
    const QString tmp = image + ".tmp";
    QByteArray out;
    if (fmtest::Shell(QString("set -e; rm -f '%1'; truncate -s 48M '%1'; "
                              "printf 'label: dos\\nstart=2048, type=c\\n' | sfdisk -q '%1'; "
                              "mkfs.vfat -F 32 -n CHURNVOL --offset=2048 '%1' %2 >/dev/null; "
                              "head -c 200000 /dev/urandom > '%1.bin'; "
                              "MTOOLS_SKIP_CHECK=1 mcopy -i '%1@@1048576' '%1.bin' ::/OTHER.BIN; rm -f '%1.bin'")
                          .arg(tmp)
                          .arg((48 * MiB - MiB) / 1024),
                      &out) != 0 ||
        !QFile::rename(tmp, image)) {
        *why = "churn template: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

struct Outcome {
    QStringList foreign;  // what of another disk was in the result
    int named = 0;        // files of the scanned volume in the result
    int recovered = 0;    // of those written by the recovery
    int identical = 0;    // of those, byte-identical to the file written to the disk
    qint64 compared = 0;  // bytes of recovered files compared with the files' own
    QSet<QString> missing;
    QString finishTitle;
};

// The device list's scanned disk and its exFAT volume, taken from a list
// made now; the scan that starts next holds them.
bool listedTarget(IMDevice **disk, IMDevice **volume)
{
    return scantest::ListedDiskAndVolume([](const SdkWrapper::DiskInfo &d) { return d.size == 64 * MiB; }, MFS_ExFAT,
                                         disk, volume);
}

// What the window found: anything of another disk, and the files of the
// scanned volume, which are checked for the recovery.
QList<FileNodeFT *> takeResult(MScanDialog *window, const Target &target, Outcome *out)
{
    QList<FileNodeFT *> known;
    scantest::WalkNodes(window->allFilesManager(), [&](FileNodeFT *node, int depth) {
        const QString name = window->allFilesManager()->nodeName(node);
        if (name.compare("OTHER.BIN", Qt::CaseInsensitive) == 0 || (depth == 0 && name.contains("CHURN")) ||
            (depth == 0 && name.contains("FAT32")))
            out->foreign << name;
        if (!node->isFolder && target.files.contains(name))
            known << node;
    });
    out->named = int(known.size());
    out->missing = QSet<QString>(target.files.keyBegin(), target.files.keyEnd());
    for (FileNodeFT *node : std::as_const(known))
        window->setNodeCheckState(node, Qt::Checked);
    return known;
}

// "Restore Now" of what is checked, into a folder of the test's own; every
// recovered file of a known name is compared with the file's own bytes.
void recoverChecked(MScanDialog *window, const Target &target, Outcome *out)
{
    QTemporaryDir save(fmtest::RunFolderTemplate("churnsave"));
    FlowDriver driver(save.path());
    MRecoveryDlg::rememberedFolder.clear();
    QTest::mouseClick(window->findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
    out->finishTitle = driver.finishTitle;
    for (QDirIterator it(save.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        if (!target.files.contains(name))
            continue;
        ++out->recovered;
        out->missing.remove(name);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        out->compared += bytes.size();
        if (sha(bytes) == target.files.value(name))
            ++out->identical;
    }
}

// Quick scan of the target's exFAT volume through the scan window, its
// rescan of the whole disk, and the recovery of every file of known name.
// atDeepSwitch runs when the engine leaves the quick pass (before the rescan).
void scanRescanRecover(const Target &target, const std::function<void()> &atDeepSwitch, Outcome *out)
{
    IMDevice *disk = nullptr, *volume = nullptr;
    ASSERT_TRUE(listedTarget(&disk, &volume)) << "the scanned disk's volume is not listed";
    MScanDialog window;
    window.show();
    bool switched = false;
    QObject::connect(&window, &MScanDialog::scanTypeChange, &window, [&](qint32 type) {
        if (type == ScanType_Delete_Deep && !switched) {
            switched = true;
            atDeepSwitch();
        }
    });
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Delete_Deep, TabBtn_QuickScan));
    // The loop disk is file-backed: the deep pass becomes a scan of the whole disk.
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanDevicesList() == QList<IMDevice *>{disk}; }, 300000))
        << "no rescan of the whole disk";
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 600000));
    if (takeResult(&window, target, out).isEmpty())
        return; // nothing of the scanned volume to recover: the caller's checks say so
    recoverChecked(&window, target, out);
    window.Exit();
}

// One case's machine: its own sysfs view showing the scanned disk (attached
// first, so the disks attached later sort before it), the listing settings.
class ChurnMachine {
public:
    // readOnly: the scanned disk is attached read-only, so its node can take
    // another medium of the same size while it is open (LOOP_CHANGE_FD).
    explicit ChurnMachine(bool readOnly = false)
        : m_dir(fmtest::RunFolderTemplate("churn")), m_drives("FM_PHYSICAL_DRIVES"), m_sysfs("FM_SYSFS_ROOT"),
          m_limit("FM_PROBE_TIME_LIMIT_MS"), m_view(m_dir.filePath("sys"))
    {
        target = makeTarget();
        if (!target.why.isEmpty())
            return;
        churnTemplate = makeChurnTemplate(&target.why);
        if (churnTemplate.isEmpty())
            return;
        // Spacers hold the lowest free loop numbers while the scanned disk is
        // attached, and leave them to the disks that come later.
        std::vector<std::unique_ptr<fmtest::LoopDevice>> spacers;
        for (int i = 0; i < 4; ++i) {
            const QString spacer = m_dir.filePath(QStringLiteral("spacer-%1.img").arg(i));
            QFile f(spacer);
            if (f.open(QIODevice::WriteOnly) && f.resize(qint64(MiB)))
                spacers.push_back(std::make_unique<fmtest::LoopDevice>(spacer));
        }
        m_loop = std::make_unique<fmtest::LoopDevice>(target.image, true, readOnly);
        spacers.clear();
        if (!m_loop->ok() || !m_view.ok() || !m_view.Show(m_loop->node())) {
            target.why = "the scanned disk could not be attached";
            return;
        }
        qunsetenv("FM_PHYSICAL_DRIVES");
        qputenv("FM_SYSFS_ROOT", m_view.root().toUtf8());
        // A machine this busy answers slowly; the cases are about names, not time.
        qputenv("FM_PROBE_TIME_LIMIT_MS", "60000");
        ok = true;
    }
    ~ChurnMachine() { SdkWrapper::release(); }
    fmtest::SysfsView *view() { return &m_view; }
    QString targetNode() const { return m_loop->node(); }
    QString folder() const { return m_dir.path(); }

    Target target;
    QString churnTemplate;
    bool ok = false;

private:
    QTemporaryDir m_dir;
    fmtest::RestoredEnv m_drives, m_sysfs, m_limit;
    fmtest::SysfsView m_view;
    std::unique_ptr<fmtest::LoopDevice> m_loop;
};

#define REQUIRE_CHURN_MACHINE(m, ...)                                                                    \
    FM_REQUIRE_ROOT();                                                                                   \
    for (const char *tool : {"sfdisk", "losetup", "mkfs.exfat", "mount.exfat-fuse", "mkfs.vfat", "mcopy"}) \
        FM_REQUIRE_TOOL(tool);                                                                           \
    if (!QFile::exists("/dev/fuse"))                                                                     \
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                                               \
    ASSERT_TRUE(scantest::Engine::ok);                                                                   \
    ChurnMachine m{__VA_ARGS__};                                                                         \
    ASSERT_TRUE(m.ok) << m.target.why.toStdString()

void expectOnlyTheScannedDisk(const Outcome &out)
{
    EXPECT_TRUE(out.foreign.isEmpty()) << "of another disk: " << out.foreign.join(", ").toStdString();
    EXPECT_TRUE(out.missing.isEmpty()) << "not recovered: " << QStringList(out.missing.values()).join(", ").toStdString();
    EXPECT_GE(out.named, kFiles);
    EXPECT_EQ(out.identical, out.recovered) << "recovered with bytes that are not the file's own";
    EXPECT_EQ(out.finishTitle.toStdString(), "Recovery completed");
}

} // namespace

TEST(DeviceChurn, AScanAndItsRecoveryStayOnTheirDiskWhileLoopDisksComeAndGo)
{
    REQUIRE_CHURN_MACHINE(m);
    Outcome out;
    int cycles = 0;
    {
        fmtest::LoopChurn churn(m.view(), m.churnTemplate, m.folder(), kChurnCycles);
        scanRescanRecover(m.target, [] {}, &out);
        churn.stop();
        ASSERT_FALSE(churn.failed()) << "the churn thread could not attach a loop device";
        cycles = churn.cycles();
    }
    EXPECT_GE(cycles, kChurnCycles);
    expectOnlyTheScannedDisk(out);
    std::cout << "[ churn ] " << cycles << " loop disks attached and detached; " << out.named
              << " files of the scanned volume listed, " << out.recovered << " recovered, " << out.identical
              << " byte-identical (" << out.compared << " bytes compared)" << std::endl;
}

TEST(DeviceChurn, TheRescanAndTheRecoveryStayOnTheDiskWhenADiskTakesAPlaceBeforeIt)
{
    REQUIRE_CHURN_MACHINE(m);
    // Attached when the quick pass ends: it sorts before the scanned disk.
    std::unique_ptr<fmtest::LoopDevice> before;
    const QString copy = m.folder() + "/before.img";
    Outcome out;
    scanRescanRecover(m.target, [&] {
        if (fmtest::Run("cp", {"--sparse=always", m.churnTemplate, copy}) != 0)
            return;
        before = std::make_unique<fmtest::LoopDevice>(copy, true);
        if (before->ok())
            m.view()->Show(before->node());
    }, &out);
    ASSERT_TRUE(before && before->ok()) << "no disk could be attached before the scanned one";
    m.view()->Hide(before->node());
    expectOnlyTheScannedDisk(out);
    std::cout << "[ renumbered ] " << out.named << " files of the scanned volume listed, " << out.recovered
              << " recovered, " << out.identical << " byte-identical (" << out.compared << " bytes compared)"
              << std::endl;
}

// The scanned disk's node takes another medium of the same size after the
// scan (a read-only loop device's backing file changed, as a card is swapped
// in a reader): the recovery reads none of its bytes into the files, and
// never says "Recovery completed".
TEST(DeviceChurn, ARecoveryAfterTheDiskTookAnotherMediumWritesNoneOfItsBytes)
{
    REQUIRE_CHURN_MACHINE(m, true);
    const QString other = m.folder() + "/other-medium.img";
    ASSERT_EQ(fmtest::Run("cp", {"--sparse=always", m.churnTemplate, other}), 0);
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "64M", other}), 0);
    IMDevice *disk = nullptr, *volume = nullptr;
    ASSERT_TRUE(listedTarget(&disk, &volume)) << "the scanned disk's volume is not listed";
    MScanDialog window;
    window.show();
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Delete, TabBtn_QuickScan));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 300000));
    Outcome out;
    ASSERT_EQ(takeResult(&window, m.target, &out).size(), kFiles);

    const int loop = ::open(QFile::encodeName(m.targetNode()).constData(), O_RDONLY | O_CLOEXEC);
    const int medium = ::open(QFile::encodeName(other).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(loop, 0);
    ASSERT_GE(medium, 0);
    const int changed = ::ioctl(loop, LOOP_CHANGE_FD, medium);
    ::close(medium);
    ::close(loop);
    ASSERT_EQ(changed, 0) << "LOOP_CHANGE_FD failed";

    recoverChecked(&window, m.target, &out);
    window.Exit();
    EXPECT_EQ(out.identical, out.recovered) << "recovered with bytes of the other medium";
    EXPECT_NE(out.finishTitle.toStdString(), "Recovery completed");
    std::cout << "[ medium changed ] " << out.named << " files listed, " << out.recovered << " recovered, "
              << out.identical << " byte-identical; finished dialog: \"" << out.finishTitle.toStdString() << "\""
              << std::endl;
}

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
