// The image page, its dialogs and the image list page over real loop disks:
// disk A (300 MiB sparse, MBR: FAT32 with files, NTFS with files mounted
// through ntfs-3g), disk B (1 GiB sparse, two ext4 partitions mounted), a
// 64 MiB ext4 volume, a 6 GiB FAT32 volume mounted through fusefat, and a
// 5 GiB empty disk C. Images are written through the page with the engine
// library Veskar loads, and checked with sha256sum, tail and xxd.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <memory>

#include "BackupTarget.h"
#include "CreateMirrorDialog.h"
#include "FmTestSupport.h"
#include "ImageGroup.h"
#include "ImagePathCases.h"
#include "MBackupSizeDlg.h"
#include "MirrorScanHelper.h"
#include "MirrorTrailer.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "FailingDisk.h"
#include "StaleDiskCache.h"
#include "TabPageCreateDiskBackup.h"
#include "TabPageRecovFromMirror.h"
#include "UserDataStore.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

bool WaitFor(const std::function<bool()> &done) { return fmtest::WaitFor(done, 120000); }

class Mount {
public:
    Mount(const QStringList &command, const QString &point) : m_point(point)
    {
        QDir().mkpath(point);
        QByteArray out;
        m_ok = fmtest::Run(command.first(), command.mid(1) << point, &out, 60000) == 0;
        if (!m_ok)
            m_error = QString::fromUtf8(out);
    }
    ~Mount()
    {
        if (m_ok)
            fmtest::Unmount(m_point);
    }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString point() const { return m_point; }

private:
    QString m_point;
    QString m_error;
    bool m_ok = false;
};

struct Machine {
    QTemporaryDir dir{QStringLiteral(FM_BINARY_DIR "/diskimage-XXXXXX")};
    std::unique_ptr<fmtest::LoopDevice> diskA, diskB, diskC, smallExt4, bigFat, nested;
    std::unique_ptr<Mount> ntfsA, ext4B, ext4B1, smallMount, fatMount, nestedMount;
    QString why;

    bool build()
    {
        const QString a = dir.filePath("diskA.img"), b = dir.filePath("diskB.img");
        const QString script = QString(R"(set -eu
truncate -s 300M '%1'
printf 'label: dos\nstart=2048, size=204800, type=c\nstart=206848, type=7\n' | sfdisk -q '%1'
truncate -s 1G '%2'
printf 'label: dos\nstart=2048, size=131072, type=83\nstart=133120, type=83\n' | sfdisk -q '%2'
truncate -s 5G '%3/diskC.img'
truncate -s 64M '%3/small.img'; mkfs.ext4 -q -F '%3/small.img'
truncate -s 6G '%3/bigfat.img'; mkfs.vfat -F 32 '%3/bigfat.img' >/dev/null
)").arg(a, b, dir.path());
        QByteArray out;
        if (fmtest::Shell(script, &out) != 0)
            return fail("fixture tools: " + out);
        diskA = std::make_unique<fmtest::LoopDevice>(a, true);
        diskB = std::make_unique<fmtest::LoopDevice>(b, true);
        diskC = std::make_unique<fmtest::LoopDevice>(dir.filePath("diskC.img"));
        smallExt4 = std::make_unique<fmtest::LoopDevice>(dir.filePath("small.img"));
        bigFat = std::make_unique<fmtest::LoopDevice>(dir.filePath("bigfat.img"));
        for (auto *l : {diskA.get(), diskB.get(), diskC.get(), smallExt4.get(), bigFat.get()})
            if (!l->ok())
                return fail("losetup failed");
        const QString na = diskA->node(), nb = diskB->node();
        // Files of a few bytes up to some MiB, at odd sizes, on both kinds.
        const QString fill = QString(R"(set -eu
mkfs.vfat -F 32 -n FATPART '%1p1' >/dev/null
head -c 4099 /dev/urandom > '%3/a.bin'; head -c 3000001 /dev/urandom > '%3/b.bin'; printf 'x' > '%3/c.txt'
mcopy -i '%1p1' '%3/a.bin' '%3/b.bin' '%3/c.txt' ::/
mkntfs -F -Q -q -L NTFSPART '%1p2'
mkfs.ext4 -q -F '%2p1'; mkfs.ext4 -q -F '%2p2'
)").arg(na, nb, dir.path());
        if (fmtest::Shell(fill, &out) != 0)
            return fail("mkfs: " + out);
        ntfsA = std::make_unique<Mount>(QStringList{"ntfs-3g", na + "p2"}, dir.filePath("ntfsA"));
        ext4B = std::make_unique<Mount>(QStringList{"mount", nb + "p2"}, dir.filePath("ext4B"));
        ext4B1 = std::make_unique<Mount>(QStringList{"mount", nb + "p1"}, dir.filePath("ext4B1"));
        smallMount = std::make_unique<Mount>(QStringList{"mount", smallExt4->node()}, dir.filePath("small"));
        fatMount = std::make_unique<Mount>(QStringList{"fusefat", "-o", "ro", bigFat->node()}, dir.filePath("fat"));
        for (Mount *m : {ntfsA.get(), ext4B.get(), ext4B1.get(), smallMount.get(), fatMount.get()})
            if (!m->ok())
                return fail("mount " + m->point().toUtf8() + ": " + m->error().toUtf8());
        if (fmtest::Shell(QString("set -eu; cp '%1/a.bin' '%1/b.bin' '%2/'; "
                                  "truncate -s 40M '%2/nested.img'; mkfs.ext4 -q -F '%2/nested.img'")
                              .arg(dir.path(), ntfsA->point()),
                          &out) != 0)
            return fail("filling NTFS: " + out);
        if (!flushDisk(na, {ntfsA.get()}) || !flushDisk(nb, {ext4B.get(), ext4B1.get()}))
            return fail("cannot flush the disks");
        // A file system in a file on A's NTFS partition, mounted through a loop device.
        nested = std::make_unique<fmtest::LoopDevice>(ntfsA->point() + "/nested.img");
        if (!nested->ok())
            return fail("losetup nested");
        nestedMount = std::make_unique<Mount>(QStringList{"mount", nested->node()}, dir.filePath("nested"));
        if (!nestedMount->ok())
            return fail("mount nested: " + nestedMount->error().toUtf8());
        qputenv("FM_PHYSICAL_DRIVES", (na + ":" + nb + ":" + diskC->node()).toUtf8());
        return true;
    }
    ~Machine()
    {
        nestedMount.reset();
        nested.reset();
        ntfsA.reset();
        ext4B.reset();
        ext4B1.reset();
        smallMount.reset();
        fatMount.reset();
    }
    bool fail(const QByteArray &text)
    {
        why = QString::fromUtf8(text);
        return false;
    }
    // What was written to a disk of two partitions, by its mounted volumes and
    // by tools through its nodes, reaches its loop device and so its image
    // file: a read of the device past its caches (a listing, an image) and a
    // read of the image file see the same bytes. The disk's node and each
    // partition's have caches of their own.
    static bool flushDisk(const QString &node, const QList<const Mount *> &volumes)
    {
        for (const Mount *volume : volumes)
            if (!fmtest::SyncFileSystem(volume->point()))
                return false;
        for (const QString &n : {node + "p1", node + "p2", node})
            if (!fmtest::SyncFile(n))
                return false;
        return true;
    }
    bool flushDiskA() const { return flushDisk(diskA->node(), {ntfsA.get()}); }
};

Machine *g_machine = nullptr;

#define REQUIRE_MACHINE()                                                                         \
    do {                                                                                          \
        FM_REQUIRE_ROOT();                                                                        \
        for (const char *tool : {"sfdisk", "losetup", "mkntfs", "ntfs-3g", "mkfs.vfat", "mcopy",   \
                                 "mkfs.ext4", "fusefat", "sha256sum", "xxd", "fsfreeze"})         \
            FM_REQUIRE_TOOL(tool);                                                                \
        if (!QFile::exists("/dev/fuse"))                                                          \
            GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                                    \
        ASSERT_TRUE(scantest::Engine::ok);                                                        \
        if (!g_machine) {                                                                         \
            g_machine = new Machine;                                                              \
            ASSERT_TRUE(g_machine->build()) << g_machine->why.toStdString();                     \
            ASSERT_TRUE(Refresh());                                                               \
        }                                                                                         \
    } while (0)

// The scan requests a page sends.
struct ScanRequests {
    explicit ScanRequests(TabPageBase *page)
    {
        QObject::connect(page, &TabPageBase::onClickDisk, [this](const SdkWrapper::DiskInfo *d, MScanType t) {
            disks << d;
            types << t;
        });
        QObject::connect(page, &TabPageBase::onClickPartitions,
                         [this](QList<const SdkWrapper::PartitionInfo *> p, MScanType t) {
                             partitions << p;
                             types << t;
                         });
    }
    int count() const { return int(disks.size() + partitions.size()); }
    QList<const SdkWrapper::DiskInfo *> disks;
    QList<QList<const SdkWrapper::PartitionInfo *>> partitions;
    QList<MScanType> types;
};

bool Refresh() { return scantest::Relist(); }

const SdkWrapper::DiskInfo *DiskOf(const QString &node)
{
    const SdkWrapper::DiskList *list = SdkWrapper::instance()->diskList();
    if (!list)
        return nullptr; // the list is being read again
    for (const SdkWrapper::DiskInfo &d : *list)
        if (d.unit && fmplat::ResolveDevicePath(d.unit->GetPath()) == node)
            return &d;
    return nullptr;
}

const SdkWrapper::PartitionInfo *PartitionOf(const QString &node)
{
    const SdkWrapper::PartitionList *list = SdkWrapper::instance()->partitionList();
    if (!list)
        return nullptr; // the list is being read again
    for (const SdkWrapper::PartitionInfo &p : *list)
        if (p.unit && fmplat::ResolveDevicePath(p.unit->GetPath()) == node)
            return &p;
    return nullptr;
}

QByteArray Sha256Sum(const QString &path, quint64 bytes)
{
    QByteArray out;
    fmtest::Shell(QString("head -c %1 '%2' | sha256sum | cut -d' ' -f1").arg(bytes).arg(path), &out);
    return out.trimmed();
}

QByteArray Bytes(const QString &path, qint64 at, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(at))
        return {};
    return f.read(n);
}

// One run of the image page: picks the unit's row, answers the size question
// with the real slider, the save dialog with `target`, and drives the
// progress dialog with `drive` (called once it runs); returns the state the
// dialog ended in.
struct PageRun {
    int sliderValue = 10000;
    QString target;
    std::function<void(CreateMirrorDialog *)> drive; // default: wait for the end, then close
    BackupTargetError error = kTargetOk;
    bool errorShown = false;
    CreateMirrorDialog::State endState = CreateMirrorDialog::Writing;
    bool dialogRan = false;
};

void RunPage(TabPageCreateDiskBackup *page, QPushButton *rowButton, PageRun *run)
{
    TabPageCreateDiskBackup::askSize = [run](TabPageCreateDiskBackup *, quint64 total, qint64 *limit) {
        MBackupSizeDlg dialog;
        dialog.setTotalSize(qint64(total));
        dialog.slider()->setValue(run->sliderValue);
        QTest::mouseClick(dialog.findChild<QPushButton *>("Ok"), Qt::LeftButton);
        *limit = dialog.chosenSize;
        return dialog.accepted;
    };
    TabPageCreateDiskBackup::askTarget = [run](TabPageCreateDiskBackup *) { return run->target; };
    TabPageCreateDiskBackup::showTargetError = [run](TabPageCreateDiskBackup *, BackupTargetError e) {
        run->error = e;
        run->errorShown = true;
    };
    TabPageCreateDiskBackup::dialogShown = [run](CreateMirrorDialog *dialog) {
        run->dialogRan = true;
        QPointer<CreateMirrorDialog> guard(dialog);
        if (run->drive) {
            run->drive(dialog);
        } else {
            WaitFor([&] { return !guard || guard->isFinished(); });
        }
        if (guard) {
            run->endState = guard->state();
            if (guard->isVisible())
                QTest::mouseClick(guard->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        }
    };
    QTest::mouseClick(rowButton, Qt::LeftButton);
    // A dialog closed mid-write is released once the writing has stopped.
    WaitFor([page] { return page->usesDiskList() && page->findChildren<CreateMirrorDialog *>().isEmpty(); });
}

QPushButton *RowButton(ImageGroup *group, const QString &name)
{
    for (QWidget *w : group->items())
        if (auto *l = w->findChild<QLabel *>("sourceName"); l && l->text() == name)
            return w->findChild<QPushButton *>("createBtn");
    return nullptr;
}

// A disk of a case's own, listed with the machine's while this lives.
class ListedDisk {
public:
    explicit ListedDisk(const QString &node) : m_drives(qgetenv("FM_PHYSICAL_DRIVES")), m_node(node)
    {
        qputenv("FM_PHYSICAL_DRIVES", m_drives + ":" + node.toUtf8());
        m_ok = Refresh() && DiskOf(node);
    }
    ~ListedDisk()
    {
        qputenv("FM_PHYSICAL_DRIVES", m_drives);
        Refresh();
    }
    bool ok() const { return m_ok; }
    // Its row's button on the page, once the page lists it.
    QPushButton *rowButton(TabPageCreateDiskBackup *page) const
    {
        page->refreshContent();
        const SdkWrapper::DiskInfo *d = DiskOf(m_node);
        return d ? RowButton(page->diskGroup(), d->displayName) : nullptr;
    }
    // The row's button of its partition `partition` (a node).
    QPushButton *partitionRowButton(TabPageCreateDiskBackup *page, const QString &partition) const
    {
        page->refreshContent();
        const SdkWrapper::PartitionInfo *p = PartitionOf(partition);
        return p ? RowButton(page->partitionGroup(), p->displayName) : nullptr;
    }

private:
    QByteArray m_drives;
    QString m_node;
    bool m_ok = false;
};

class DiskImagePages : public testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_MACHINE();
        UserDataStore::instance().setFilePathForTest(out.filePath("userdata.dat"));
        UserDataStore::instance().load();
        page = std::make_unique<TabPageCreateDiskBackup>();
        page->refreshContent();
    }
    void TearDown() override
    {
        page.reset();
        TabPageCreateDiskBackup::askSize = nullptr;
        TabPageCreateDiskBackup::askTarget = nullptr;
        TabPageCreateDiskBackup::showTargetError = nullptr;
        TabPageCreateDiskBackup::dialogShown = nullptr;
    }
    QPushButton *DiskRowA()
    {
        const SdkWrapper::DiskInfo *d = DiskOf(g_machine->diskA->node());
        return d ? RowButton(page->diskGroup(), d->displayName) : nullptr;
    }
    QStringList Leftovers(const QString &name) const
    {
        return QDir(out.path()).entryList({name + "*"}, QDir::Files | QDir::Hidden | QDir::System);
    }
    QTemporaryDir out{QStringLiteral(FM_BINARY_DIR "/diskimage-out-XXXXXX")};
    std::unique_ptr<TabPageCreateDiskBackup> page;
};

// Holds the writes of a mounted file system off while it lives: nothing
// changes the disk under it then (the loop-mounted ext4 inside A's NTFS
// partition is the only writer there, ntfs-3g writing what it writes).
class Frozen {
public:
    explicit Frozen(const QString &point) : m_point(point) { m_ok = fmtest::Run("fsfreeze", {"-f", point}) == 0; }
    ~Frozen()
    {
        if (m_ok)
            fmtest::Run("fsfreeze", {"-u", m_point});
    }
    bool ok() const { return m_ok; }

private:
    QString m_point;
    bool m_ok = false;
};

// The image holds the disk's own bytes: it is compared with the backing file
// once the disk's writes reached it, never with a read of the disk through
// its page cache.
TEST_F(DiskImagePages, WholeDiskImageMatchesTheDeviceAndScansAsADisk)
{
    QPushButton *button = DiskRowA();
    ASSERT_NE(button, nullptr);
    const Frozen frozen(g_machine->nestedMount->point());
    ASSERT_TRUE(frozen.ok());
    ASSERT_TRUE(g_machine->flushDiskA());
    PageRun run;
    run.target = out.filePath("x.img");
    ScanRequests requests(page.get());
    QSignalSpy loads(SdkWrapper::instance(), &SdkWrapper::loadImageFinished);
    run.drive = [&](CreateMirrorDialog *dialog) {
        QPointer<CreateMirrorDialog> guard(dialog);
        ASSERT_TRUE(WaitFor([&] { return guard->isFinished(); }));
        run.endState = guard->state();
        // "scan" on the success state: loads the new image and asks for a raw scan.
        QTest::mouseClick(guard->findChild<QPushButton *>("viewFileBtn"), Qt::LeftButton);
    };
    RunPage(page.get(), button, &run);
    ASSERT_TRUE(run.dialogRan);
    EXPECT_EQ(run.endState, CreateMirrorDialog::Succeeded);

    const quint64 s = 300 * MiB;
    const QString image = run.target;
    const quint64 size = quint64(QFileInfo(image).size());
    ASSERT_GT(size, s + 4096);
    ASSERT_TRUE(g_machine->flushDiskA());
    EXPECT_EQ(Sha256Sum(image, s), Sha256Sum(g_machine->dir.filePath("diskA.img"), s));
    QByteArray mark;
    fmtest::Shell(QString("tail -c4 '%1' | xxd -p").arg(image), &mark);
    EXPECT_EQ(mark.trimmed(), QByteArray("34015984"));
    const quint32 l = qFromLittleEndian<quint32>(Bytes(image, qint64(size) - 8, 4).constData());
    EXPECT_EQ(size, s + 4096 + l + 8);
    EXPECT_EQ(Bytes(image, qint64(size - 8 - l - 4096), 4).toHex(), QByteArray("eeffe0ff"));
    EXPECT_EQ(mirror::ListedImages(), QStringList{image});
    MirrorImageInfo info;
    ASSERT_TRUE(ReadMirrorTrailer(&info, image));
    EXPECT_EQ(info.kind, 2);

    // The engine reopens it as a disk image with both partitions; one raw scan request.
    ASSERT_TRUE(WaitFor([&] { return requests.count() >= 1; }));
    QTest::qWait(300);
    // The lists are read only once the image load handed over its own.
    ASSERT_TRUE(SdkWrapper::instance()->isReady());
    const SdkWrapper::DiskInfo *source = DiskOf(g_machine->diskA->node());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(info.deviceName, source->displayName);
    EXPECT_EQ(loads.size(), 1);
    ASSERT_EQ(requests.disks.size(), 1);
    EXPECT_EQ(requests.partitions.size(), 0);
    const SdkWrapper::DiskInfo *disk = requests.disks.first();
    EXPECT_EQ(requests.types, QList<MScanType>{ScanType_Raw});
    ASSERT_NE(disk, nullptr);
    EXPECT_TRUE(disk->unit->IsDiskImage());
    // The engine's block names the device the image came from.
    EXPECT_EQ(disk->unit->GetName(), DiskOf(g_machine->diskA->node())->unit->GetName());
    EXPECT_EQ(disk->size, s);
    // Its two partitions are listed with it, at the table's offsets.
    QList<qint32> fileSystems;
    QList<quint64> starts;
    for (const SdkWrapper::PartitionInfo &p : *SdkWrapper::instance()->imagePartitionList()) {
        if (p.unit->GetPath() != image)
            continue;
        quint64 start = 0;
        p.unit->GetRange(&start, nullptr);
        starts << start;
        fileSystems << p.unit->GetFileSystemType();
        EXPECT_EQ(p.disk, disk);
    }
    EXPECT_EQ(starts, (QList<quint64>{2048 * 512, 206848 * 512}));
    EXPECT_EQ(fileSystems, (QList<qint32>{MFS_FAT32, MFS_NTFS}));
    EXPECT_EQ(disk->partitions.size(), 2);
    EXPECT_EQ(MirrorScanHelper::findImageUnit(image), disk);
}

// A FAT32 volume with a file of random bytes: the older one the nodes of a
// StaleDiskCache hold in their caches, and the newer one its medium holds.
const char *const kOlderVolume = "mkfs.vfat -F 32 -n OLDVOL \"$1\" >/dev/null; head -c 3000000 /dev/urandom > \"$2/a\";"
                                 " mcopy -i \"$1\" \"$2/a\" ::/DATA.BIN";
const char *const kNewerVolume = "mkfs.vfat -F 32 -n NEWVOL \"$1\" >/dev/null; head -c 3000000 /dev/urandom > \"$2/b\";"
                                 " mcopy -i \"$1\" \"$2/b\" ::/DATA.BIN";

// Images a unit of `disk` through the page's row `button` into `target`,
// driving the dialog to its end, and checks the image against the medium:
// it holds [start, start + length) of the disk as the medium holds it, those
// bytes were read from the medium, and the dialog reports no unread bytes.
void ImageAndCompareWithTheMedium(TabPageCreateDiskBackup *page, QPushButton *button, fmtest::StaleDiskCache *disk,
                                  const QString &target, qint64 start, qint64 length)
{
    disk->ClearReads();
    PageRun run;
    run.target = target;
    quint64 unread = 1;
    run.drive = [&run, &unread](CreateMirrorDialog *dialog) {
        QPointer<CreateMirrorDialog> guard(dialog);
        ASSERT_TRUE(WaitFor([&] { return guard->isFinished(); }));
        run.endState = guard->state();
        unread = guard->unreadBytes();
    };
    RunPage(page, button, &run);
    EXPECT_EQ(run.endState, CreateMirrorDialog::Succeeded);
    EXPECT_EQ(unread, 0u);
    QFile image(target);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_TRUE(image.read(length) == disk->medium(start, length)) << "the image holds bytes the medium does not";
    EXPECT_TRUE(disk->ReadsCover(start, length)) << "the image's bytes did not all come from reads of the medium";
}

// A disk whose whole-disk node caches an older FAT32 volume than the disk
// holds (the medium changed behind it, and the old pages are pinned in the
// cache): its image holds the disk's bytes, as the medium holds them, byte
// for byte, read from the medium, and the dialog reports no unread bytes.
TEST_F(DiskImagePages, AWholeDiskImageHoldsTheDisksBytesNotWhatItsNodeCached)
{
    fmtest::StaleDiskCache disk(64, kOlderVolume, kNewerVolume);
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    ASSERT_TRUE(disk.diskStale()) << "the whole disk's cache was not stale: the case shows nothing";
    const ListedDisk listed(disk.node());
    ASSERT_TRUE(listed.ok());
    QPushButton *button = listed.rowButton(page.get());
    ASSERT_NE(button, nullptr);

    ImageAndCompareWithTheMedium(page.get(), button, &disk, out.filePath("stale.img"), 0, disk.bytes());
    EXPECT_TRUE(disk.diskStale()) << "the cache the image passed no longer holds the old bytes";
}

// A partition imaged through the page's partition row, on a disk whose
// partition node and whole-disk node both cache an older FAT32 volume than
// the medium holds (pinned): the image holds the partition's bytes as the
// medium holds them, from the partition's first byte to its last, read from
// the medium, and its trailer says it is a partition image of that size.
TEST_F(DiskImagePages, APartitionImageHoldsThePartitionsBytesNotWhatItsNodesCached)
{
    fmtest::StaleDiskCache disk(64, kOlderVolume, kNewerVolume,
                                fmtest::StaleDiskCache::kDisk | fmtest::StaleDiskCache::kPartition);
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    ASSERT_TRUE(disk.partitionStale()) << "the partition's cache was not stale: the case shows nothing";
    ASSERT_TRUE(disk.diskStale()) << "the whole disk's cache was not stale: the case shows nothing";
    const ListedDisk listed(disk.node());
    ASSERT_TRUE(listed.ok());
    QPushButton *button = listed.partitionRowButton(page.get(), disk.partition());
    ASSERT_NE(button, nullptr) << "the partition has no row on the page";

    const qint64 start = fmtest::StaleDiskCache::kPartitionStart, length = disk.bytes() - start;
    const QString target = out.filePath("stale-partition.img");
    ImageAndCompareWithTheMedium(page.get(), button, &disk, target, start, length);
    EXPECT_TRUE(disk.partitionStale()) << "the partition's cache the image passed no longer holds the old bytes";
    EXPECT_TRUE(disk.diskStale()) << "the disk's cache the image passed no longer holds the old bytes";
    // What follows the partition's bytes: the block, then the trailer.
    const quint64 size = quint64(QFileInfo(target).size());
    const quint32 l = qFromLittleEndian<quint32>(Bytes(target, qint64(size) - 8, 4).constData());
    EXPECT_EQ(size, quint64(length) + 4096 + l + 8);
    EXPECT_EQ(Bytes(target, length, 4).toHex(), QByteArray("eeffe0ff"));
    MirrorImageInfo info;
    ASSERT_TRUE(ReadMirrorTrailer(&info, target));
    EXPECT_EQ(info.kind, 1);
}

// A disk that ends before the size it was listed with (a stick that claims
// more than it holds): what it cannot give is written as zeros, never as
// bytes an earlier chunk left in the buffer, and the dialog says how much.
TEST_F(DiskImagePages, ADiskThatEndsEarlyIsImagedWithZerosAndTheDialogSaysHowMany)
{
    QTemporaryDir dir(fmtest::RunFolderTemplate("short"));
    const QString backing = dir.filePath("short.img");
    ASSERT_EQ(fmtest::Shell(QString("head -c 64M /dev/urandom > '%1'").arg(backing)), 0);
    fmtest::LoopDevice loop(backing);
    ASSERT_TRUE(loop.ok());
    const ListedDisk listed(loop.node());
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(DiskOf(loop.node())->size, 64 * MiB);
    QPushButton *button = listed.rowButton(page.get());
    ASSERT_NE(button, nullptr);
    // The disk now ends at 40 MiB: the second 32 MiB chunk is read short.
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "40M", backing}), 0);
    ASSERT_EQ(fmtest::Run("losetup", {"-c", loop.node()}), 0);

    PageRun run;
    run.target = out.filePath("short.img");
    quint64 unread = 0;
    QString result, zeros;
    run.drive = [&](CreateMirrorDialog *dialog) {
        QPointer<CreateMirrorDialog> guard(dialog);
        ASSERT_TRUE(WaitFor([&] { return guard->isFinished(); }));
        unread = guard->unreadBytes();
        result = guard->findChild<QLabel *>("resultLabel")->text();
        const QLabel *line = guard->findChild<QLabel *>("errorDesc");
        if (line->isVisibleTo(guard))
            zeros = line->text();
    };
    RunPage(page.get(), button, &run);
    EXPECT_EQ(run.endState, CreateMirrorDialog::Succeeded);
    EXPECT_EQ(unread, 24 * MiB);
    EXPECT_EQ(result.toStdString(), "The image was created, but parts of the disk could not be read.");
    EXPECT_TRUE(zeros.contains(QLocale().toString(24 * MiB))) << zeros.toStdString();
    QFile image(run.target), medium(backing);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly) && medium.open(QIODevice::ReadOnly));
    EXPECT_TRUE(image.read(qint64(40 * MiB)) == medium.readAll());
    EXPECT_TRUE(image.read(qint64(24 * MiB)) == QByteArray(int(24 * MiB), '\0')) << "the missing part is not zeros";
}

// A disk with unreadable sectors (the failing-disk fixture), imaged through
// the page: the image holds every byte the disk gives, zeros only in its
// unreadable sectors, the dialog counts exactly those, and its end state is
// a warning (not the success check) whose lines all show.
TEST_F(DiskImagePages, AFailingDiskIsImagedWholeButItsBadSectorsAndTheDialogWarns)
{
    FM_REQUIRE_ROOT();
    fmtest::FailingDisk::Options options;
    options.bad = {{3 * MiB + 512, 512}, {20 * MiB + 4096, 8192}, {40 * MiB - 100 * 1024, 1 * MiB}};
    fmtest::FailingDisk disk(72 * MiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const ListedDisk listed(disk.node());
    ASSERT_TRUE(listed.ok());
    QPushButton *button = listed.rowButton(page.get());
    ASSERT_NE(button, nullptr);

    PageRun run;
    run.target = out.filePath("failing.img");
    quint64 unread = 0;
    QString result, title, zeros;
    bool warningIcon = false, linesFit = false;
    run.drive = [&](CreateMirrorDialog *dialog) {
        QPointer<CreateMirrorDialog> guard(dialog);
        ASSERT_TRUE(WaitFor([&] { return guard->isFinished(); }));
        unread = guard->unreadBytes();
        result = guard->findChild<QLabel *>("resultLabel")->text();
        title = guard->findChild<QLabel *>("titlebarText")->text();
        const QLabel *line = guard->findChild<QLabel *>("errorDesc");
        if (line->isVisibleTo(guard))
            zeros = line->text();
        const QLabel *icon = guard->findChild<QLabel *>("infoIcon");
        warningIcon = icon->pixmap(Qt::ReturnByValue).toImage() ==
                      QPixmap(QStringLiteral(":/images/diskimage/backup_warn_icon.png")).toImage();
        // Every line of the end state has the height its text needs at the
        // dialog's width: nothing is cut.
        guard->show();
        QCoreApplication::processEvents();
        linesFit = true;
        for (const char *name : {"resultLabel", "savedSize", "savedPath", "errorDesc"}) {
            const QLabel *l = guard->findChild<QLabel *>(name);
            if (l->isVisible() && l->height() < l->heightForWidth(l->width()))
                linesFit = false;
        }
    };
    RunPage(page.get(), button, &run);
    EXPECT_EQ(run.endState, CreateMirrorDialog::Succeeded);
    EXPECT_EQ(unread, disk.unreadableBytes(0, 72 * MiB));
    EXPECT_EQ(result.toStdString(), "The image was created, but parts of the disk could not be read.");
    EXPECT_NE(title, QStringLiteral("backup succ"));
    EXPECT_TRUE(zeros.contains(QLocale().toString(disk.unreadableBytes(0, 72 * MiB)))) << zeros.toStdString();
    EXPECT_TRUE(warningIcon) << "the end state shows another picture than the warning";
    EXPECT_TRUE(linesFit) << "a line of the end state is cut";
    QFile image(run.target);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    for (quint64 at = 0; at < 72 * MiB; at += 8 * MiB)
        ASSERT_TRUE(image.read(qint64(8 * MiB)) == disk.salvaged(at, 8 * MiB))
            << "the image differs from the medium outside its unreadable sectors in [" << at << ", +8 MiB)";
}

struct LimitCase {
    const char *name;
    int slider;           // of 10000
    quint64 body;         // bytes of the device in the image
};

class DiskImageLimits : public DiskImagePages, public testing::WithParamInterface<LimitCase> {};

TEST_P(DiskImageLimits, LimitStopKeepsWholeChunksAndCountsAsCreated)
{
    const LimitCase &c = GetParam();
    // The ext4 inside A's NTFS partition writes to A now and then (its
    // journal): held off, the disk stays what the image copied.
    const Frozen frozen(g_machine->nestedMount->point());
    ASSERT_TRUE(frozen.ok());
    ASSERT_TRUE(g_machine->flushDiskA());
    PageRun run;
    run.sliderValue = c.slider;
    run.target = out.filePath(QString::fromLatin1(c.name) + ".img");
    RunPage(page.get(), DiskRowA(), &run);
    EXPECT_EQ(run.endState, CreateMirrorDialog::Succeeded);
    const quint64 size = quint64(QFileInfo(run.target).size());
    const quint32 l = qFromLittleEndian<quint32>(Bytes(run.target, qint64(size) - 8, 4).constData());
    EXPECT_EQ(size - 8 - l - 4096, c.body);
    EXPECT_EQ(Bytes(run.target, qint64(c.body), 4).toHex(), QByteArray("eeffe0ff"));
    // Checked against the medium, not through the disk node's cache (which a
    // write through a partition node leaves stale while the node is open).
    ASSERT_TRUE(g_machine->flushDiskA());
    EXPECT_EQ(Sha256Sum(run.target, c.body), Sha256Sum(g_machine->dir.filePath("diskA.img"), c.body));
    EXPECT_EQ(mirror::ListedImages(), QStringList{run.target});
}

// 100 MiB of 300 MiB is slider 3333 (99.99 MiB): six chunks of 32 MiB.
INSTANTIATE_TEST_SUITE_P(Limits, DiskImageLimits,
                         testing::Values(LimitCase{"HundredMiB", 3334, 6 * 32 * MiB},
                                         LimitCase{"SliderAtZero", 0, 3 * 32 * MiB}),
                         [](const auto &info) { return std::string(info.param.name); });

struct StopCase {
    const char *name;
    bool closeDialog; // else Cancel
};

class DiskImageStops : public DiskImagePages, public testing::WithParamInterface<StopCase> {};

TEST_P(DiskImageStops, StoppedWritingLeavesNothing)
{
    PageRun run;
    run.target = out.filePath("stopped.img");
    const bool close = GetParam().closeDialog;
    run.drive = [&](CreateMirrorDialog *dialog) {
        QPointer<CreateMirrorDialog> guard(dialog);
        if (close) {
            dialog->reject();
            return;
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>("mainBtn"), Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return guard->isFinished(); }));
        run.endState = guard->state();
        EXPECT_EQ(guard->findChild<QLabel *>("resultLabel")->text(), QStringLiteral("backup was canceled"));
    };
    RunPage(page.get(), DiskRowA(), &run);
    if (!close) {
        EXPECT_EQ(run.endState, CreateMirrorDialog::Failed);
    }
    EXPECT_FALSE(page->lastResult());
    EXPECT_TRUE(Leftovers("stopped").isEmpty()) << Leftovers("stopped").join(",").toStdString();
    EXPECT_TRUE(mirror::ListedImages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stops, DiskImageStops,
                         testing::Values(StopCase{"Cancel", false}, StopCase{"CloseTheDialog", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Real mounted targets: the imaged disk, the imaged partition (also through a
// loop-mounted file on it), a volume too small, a FAT32 volume the file
// would overflow; another partition of the same disk takes a partition image.
TEST_F(DiskImagePages, TargetsAreCheckedAgainstTheRealDevices)
{
    Machine &m = *g_machine;
    struct Case {
        const char *name;
        IMDevice *unit;
        quint64 limit;
        QString target;
        BackupTargetError error;
    };
    const SdkWrapper::PartitionInfo *ntfsA = PartitionOf(m.diskA->node() + "p2");
    const SdkWrapper::PartitionInfo *ext4B1 = PartitionOf(m.diskB->node() + "p1");
    const SdkWrapper::PartitionInfo *ext4B2 = PartitionOf(m.diskB->node() + "p2");
    ASSERT_TRUE(ntfsA && ext4B1 && ext4B2 && DiskOf(m.diskC->node()));
    IMDevice *diskA = DiskOf(m.diskA->node())->unit, *diskB = DiskOf(m.diskB->node())->unit;
    IMDevice *diskC = DiskOf(m.diskC->node())->unit;
    const std::vector<Case> cases{
        {"DiskImageOntoItsOwnDisk", diskA, 300 * MiB, m.ntfsA->point() + "/a.img", kSameDisk},
        {"DiskImageIntoALoopFileOnIt", diskA, 0, m.nestedMount->point() + "/a.img", kSameDisk},
        {"PartitionImageOntoItself", ntfsA->unit, 0, m.ntfsA->point() + "/p.img", kSamePartition},
        {"PartitionImageIntoALoopFileOnIt", ntfsA->unit, 0, m.nestedMount->point() + "/p.img", kSamePartition},
        {"TooSmallVolume", diskA, 300 * MiB, m.smallMount->point() + "/a.img", kTooSmall},
        {"Fat32Overflow", diskC, 5 * 1024 * MiB, m.fatMount->point() + "/c.img", kFat32Limit},
        {"Fat32Fits", diskC, 0, m.fatMount->point() + "/c.img", kTargetOk},
        {"OtherPartitionOfTheSameDisk", ext4B1->unit, ext4B1->size, m.ext4B->point() + "/p1.img", kTargetOk},
        {"DiskImageOntoAnotherDisk", diskC, 0, m.ext4B->point() + "/c.img", kTargetOk},
        {"DiskImageOfBOntoB", diskB, 0, m.ext4B->point() + "/b.img", kSameDisk},
        {"DeviceNode", diskC, 0, m.diskA->node(), kNotAFileTarget},
        {"UnderProc", diskC, 0, "/proc/fennmark-test.img", kNotAFileTarget},
        {"UnderSys", diskC, 0, "/sys/fennmark-test.img", kNotAFileTarget},
        {"ExistingFile", diskC, 0, m.ntfsA->point() + "/a.bin", kTargetExists},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckBackupTarget(c.target, BackupSourceOf(c.unit), c.limit), c.error) << c.name;

    // Through the page: the error is shown and nothing is written.
    PageRun run;
    run.target = m.ntfsA->point() + "/refused.img";
    RunPage(page.get(), DiskRowA(), &run);
    EXPECT_TRUE(run.errorShown);
    EXPECT_EQ(run.error, kSameDisk);
    EXPECT_FALSE(run.dialogRan);
    EXPECT_FALSE(QFile::exists(run.target));
}

// The image list page: rows from the stored list, a foreign image without
// trailer, Remove, and Scan pressed twice.
TEST_F(DiskImagePages, ImageListRowsRemoveAndScan)
{
    // An image made through the page, and a foreign ".dmg": A's FAT32 partition copied raw.
    PageRun run;
    run.target = out.filePath("listed.img");
    run.sliderValue = 0;
    RunPage(page.get(), DiskRowA(), &run);
    ASSERT_EQ(run.endState, CreateMirrorDialog::Succeeded);
    const QString dmg = out.filePath("Foreign.dmg");
    ASSERT_EQ(fmtest::Shell(QString("head -c %1 '%2' > '%3'").arg(100 * MiB).arg(g_machine->diskA->node() + "p1").arg(dmg)), 0);

    TabPageRecovFromMirror list;
    QString ask = dmg;
    QStringList errors;
    TabPageRecovFromMirror::askImageFile = [&](TabPageRecovFromMirror *) { return ask; };
    TabPageRecovFromMirror::showError = [&](TabPageRecovFromMirror *, const QString &t) { errors << t; };
    list.refreshContent();
    ASSERT_EQ(list.rows().size(), 1);
    list.onClickedOpenOtherMirrors();
    list.onClickedOpenOtherMirrors(); // the same file again
    ask = out.path() + "/./Foreign.dmg";
    list.onClickedOpenOtherMirrors(); // the same file by another path
    EXPECT_EQ(errors, (QStringList{"image had loaded already", "image had loaded already"}));
    ASSERT_EQ(list.rows().size(), 2);
    EXPECT_EQ(mirror::ListedImages(), (QStringList{run.target, dmg}));
    BackupListItem *made = list.rows().at(0), *foreign = list.rows().at(1);
    EXPECT_EQ(made->fieldText("mode1"), QStringLiteral("disk backup"));
    EXPECT_EQ(foreign->fieldText("name1"), QStringLiteral("unknow"));
    EXPECT_EQ(foreign->fieldText("mode1"), QStringLiteral("unknow"));

    // Scan twice before the load answers: one load, one request.
    QSignalSpy loads(SdkWrapper::instance(), &SdkWrapper::loadImageFinished);
    ScanRequests requests(&list);
    QTest::mouseClick(foreign->scanButton(), Qt::LeftButton);
    QTest::mouseClick(foreign->scanButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return requests.count() >= 1; }));
    QTest::qWait(300);
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(requests.count(), 1);
    ASSERT_EQ(requests.partitions.size(), 1) << "a FAT32 partition copy scans as a partition image";
    EXPECT_EQ(requests.types, QList<MScanType>{ScanType_Raw});
    ASSERT_NE(MirrorScanHelper::findImageUnit(dmg), nullptr);

    // Remove: the row and the entry go, the engine closes it, the file stays.
    QTest::mouseClick(foreign->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(list.rows().size(), 1);
    EXPECT_EQ(mirror::ListedImages(), QStringList{run.target});
    EXPECT_TRUE(QFile::exists(dmg));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(MirrorScanHelper::findImageUnit(dmg), nullptr);

    // A listed file that is gone leaves the list at the next refresh.
    QFile::remove(run.target);
    list.refreshContent();
    EXPECT_TRUE(list.rows().isEmpty());
    EXPECT_TRUE(mirror::ListedImages().isEmpty());
    TabPageRecovFromMirror::askImageFile = nullptr;
    TabPageRecovFromMirror::showError = nullptr;
}

// "Open image file" and the device worker's image load, given paths that
// hold no image: each is refused at once with what the path is, nothing
// waits on the pipe (neither the window nor the worker), no row is added,
// and the worker then loads a real image.
TEST_F(DiskImagePages, PathsThatHoldNoImageAreRefusedWithTheirReason)
{
    const QList<fmtest::ImagePathCase> cases = fmtest::MakeImagePathCases(out.path());
    ASSERT_FALSE(cases.isEmpty());
    TabPageRecovFromMirror list;
    QString ask;
    QStringList errors;
    TabPageRecovFromMirror::askImageFile = [&](TabPageRecovFromMirror *) { return ask; };
    TabPageRecovFromMirror::showError = [&](TabPageRecovFromMirror *, const QString &t) { errors << t; };
    list.refreshContent();
    const int rowsBefore = list.rows().size();
    SdkWrapper *sdk = SdkWrapper::instance();
    for (const fmtest::ImagePathCase &c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ask = c.path;
        {
            const fmtest::PipeUnblocker unblocker(cases.first().path);
            list.onClickedOpenOtherMirrors();
            EXPECT_FALSE(unblocker.fired()) << "the window waited on the pipe";
        }
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(c.reason)) << errors.first().toStdString();
        EXPECT_TRUE(errors.first().contains(c.path)) << errors.first().toStdString();
        EXPECT_EQ(list.rows().size(), rowsBefore);

        QSignalSpy refused(sdk, &SdkWrapper::loadImageRefused);
        QSignalSpy finished(sdk, &SdkWrapper::loadImageFinished);
        const fmtest::PipeUnblocker unblocker(cases.first().path);
        sdk->loadImage(c.path);
        ASSERT_TRUE(fmtest::WaitFor([&] { return finished.size() >= 1; }, 60000));
        EXPECT_FALSE(unblocker.fired()) << "the device worker waited on the pipe";
        EXPECT_FALSE(finished.first().first().toBool());
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused.first().first().toString().contains(c.reason));
    }
    TabPageRecovFromMirror::askImageFile = nullptr;
    TabPageRecovFromMirror::showError = nullptr;

    // The worker takes the next job: a real image loads.
    const QString real = out.filePath("real.img");
    ASSERT_EQ(fmtest::Shell(QString("truncate -s 8M '%1' && mkfs.vfat -n REAL '%1' >/dev/null").arg(real)), 0);
    QSignalSpy finished(sdk, &SdkWrapper::loadImageFinished);
    sdk->loadImage(real);
    ASSERT_TRUE(fmtest::WaitFor([&] { return finished.size() >= 1; }, 60000));
    EXPECT_TRUE(finished.first().first().toBool());
    // Closed, and the lists whole again before the next case looks at them.
    QSignalSpy closed(sdk, &SdkWrapper::onDeviceListUpdated);
    sdk->closeImage(real);
    ASSERT_TRUE(fmtest::WaitFor([&] { return closed.size() >= 1; }, 60000));
    ASSERT_TRUE(Refresh());
    ASSERT_TRUE(fmtest::WaitFor([&] { return sdk->isReady() && !sdk->refreshWaiting(); }, 60000));
}

} // namespace

// Unmounts and detaches the machine after the last case.
class MachineCleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete g_machine;
        g_machine = nullptr;
    }
};

int main(int argc, char **argv)
{
    ::testing::AddGlobalTestEnvironment(new MachineCleanup);
    return scantest::RunScanTests(argc, argv);
}
