// The device list against the real engine on loop devices: a partitioned disk
// image attached with "losetup -P" (two partitions mounted through FUSE, so
// they get drive letters) and a disk with a Logical Disk Manager partition;
// disk images opened through the engine; the disk report over the same list.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include "TsanOptions.h"
#include <iostream>
#include <memory>
#include <thread>

#include "AppGlobals.h"
#include "DiskInfoForReport.h"
#include "DiskItems.h"
#include "DiskLists.h"
#include "FailingDisk.h"
#include "ScenePages.h"
#include "FmTestSupport.h"
#include "MDeviceInfo.h"
#include "MKrintoSDK.h"
#include "MUSBRemind.h"
#include "ScanTestSupport.h"
#include "SaveFolderCheck.h"
#include "SdkWrapper.h"
#include "StuckDisk.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

// Built once: disk A (64 MiB, MBR: 16 MiB NTFS mounted, 20 MiB exFAT mounted,
// 10 MiB FAT16 not mounted (lettered after the mounted ones), 17 MiB
// unallocated at the end) and disk B (16 MiB, one partition of type 0x42: a
// dynamic disk's container, no letter).
struct Machine {
    QTemporaryDir dir;
    std::unique_ptr<fmtest::LoopDevice> diskA, diskB;
    std::unique_ptr<scantest::FuseMount> ntfs, exfat;
    QString imageA, imageB, partitionImage, why;
    QByteArray drives; // the machine's disks as the device list sees them

    bool build()
    {
        imageA = dir.filePath("diskA.img");
        imageB = dir.filePath("diskB.img");
        partitionImage = dir.filePath("part.img");
        const QString script = QString(R"(set -eu
truncate -s 64M '%1'
printf 'label: dos\nstart=2048, size=32768, type=7\nstart=34816, size=40960, type=7\nstart=75776, size=20480, type=6\n' | sfdisk -q '%1'
truncate -s 16M '%2'
printf 'label: dos\nstart=2048, size=8192, type=42\n' | sfdisk -q '%2'
truncate -s 8M '%3'
mkntfs -F -Q -q '%3' >/dev/null 2>&1
)").arg(imageA, imageB, partitionImage);
        QByteArray out;
        if (fmtest::Shell(script, &out) != 0)
            return fail("sfdisk: " + out);
        diskA = std::make_unique<fmtest::LoopDevice>(imageA, true);
        diskB = std::make_unique<fmtest::LoopDevice>(imageB, true);
        if (!diskA->ok() || !diskB->ok())
            return fail("losetup -P failed");
        const QString a = diskA->node();
        if (fmtest::Run("mkntfs", {"-F", "-Q", "-q", "-L", "PartOne", a + "p1"}, &out) != 0 ||
            fmtest::Run("mkfs.exfat", {"-L", "PartTwo", a + "p2"}, &out) != 0 ||
            fmtest::Run("mkfs.vfat", {"-F", "16", a + "p3"}, &out) != 0)
            return fail("mkfs: " + out);
        // Mount order gives the letters: D: then E:.
        ntfs = std::make_unique<scantest::FuseMount>(QStringList{"ntfs-3g", a + "p1"}, dir.filePath("d"));
        if (!ntfs->ok())
            return fail("ntfs-3g: " + ntfs->error().toUtf8());
        exfat = std::make_unique<scantest::FuseMount>(QStringList{"mount.exfat-fuse", a + "p2"}, dir.filePath("e"));
        if (!exfat->ok())
            return fail("exfat-fuse: " + exfat->error().toUtf8());
        drives = (a + ":" + diskB->node()).toUtf8();
        return true;
    }
    bool fail(const QByteArray &text)
    {
        why = QString::fromUtf8(text);
        return false;
    }
};

Machine *g_machine = nullptr;

#define REQUIRE_MACHINE()                                                                       \
    do {                                                                                        \
        FM_REQUIRE_ROOT();                                                                      \
        for (const char *tool : {"sfdisk", "losetup", "mkntfs", "ntfs-3g", "mkfs.exfat",        \
                                 "mount.exfat-fuse", "mkfs.vfat"})                              \
            FM_REQUIRE_TOOL(tool);                                                              \
        if (!QFile::exists("/dev/fuse"))                                                        \
            GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                                  \
        if (!g_machine) {                                                                       \
            g_machine = new Machine;                                                            \
            ASSERT_TRUE(g_machine->build()) << g_machine->why.toStdString();                   \
        }                                                                                       \
        /* Cases before this one may have listed other drives. */                               \
        qputenv("FM_PHYSICAL_DRIVES", g_machine->drives);                                       \
    } while (0)

SdkWrapper *refreshed()
{
    SdkWrapper *w = SdkWrapper::instance();
    int updated = 0;
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++updated; });
    w->refresh();
    w->refresh(); // ignored while the first runs
    EXPECT_TRUE(fmtest::WaitFor([&] { return updated >= 1; }));
    QCoreApplication::processEvents();
    QThread::msleep(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(updated, 1) << "a second refresh during an enumeration started another";
    return w;
}

quint64 discardMax(const QString &node)
{
    QFile f("/sys/block/" + node.mid(5) + "/queue/discard_max_bytes");
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toULongLong() : 0;
}

} // namespace

// Runs first, on a wrapper that has delivered nothing.
TEST(DeviceList, BeforeTheFirstDeliveryEverythingIsNull)
{
    SdkWrapper *w = SdkWrapper::instance();
    EXPECT_FALSE(w->isReady());
    EXPECT_EQ(w->partitionList(), nullptr);
    EXPECT_EQ(w->diskList(), nullptr);
    EXPECT_EQ(w->imagePartitionList(), nullptr);
    EXPECT_EQ(w->imageDiskList(), nullptr);
    EXPECT_EQ(w->partitionOfPath("C:\\x"), nullptr);
    EXPECT_EQ(w->diskOfPath("C:\\x"), nullptr);
    EXPECT_EQ(w->deviceOfDriveLetter('C'), nullptr);
    // Tags asked before any collection: "[trim=2]" and the caller's items.
    DiskInfoForReport report;
    EXPECT_EQ(report.tags(true, {"jpg", "doc"}), (QStringList{"[vss]", "[trim=2]", "jpg", "doc"}));
}

TEST(DeviceList, PartitionedLoopDiskIsOneDiskWithItsPartitions)
{
    REQUIRE_MACHINE();
    SdkWrapper *w = refreshed();
    ASSERT_TRUE(w->diskList());
    const SdkWrapper::DiskList &disks = *w->diskList();
    QStringList seen;
    for (const auto &p : *w->partitionList())
        seen << QString("%1(%2,fs%3,disk%4)").arg(p.name).arg(p.size).arg(p.unit->GetFileSystemType()).arg(p.diskNumber);
    SCOPED_TRACE(seen.join(' ').toStdString());

    ASSERT_EQ(disks.size(), 2);
    const SdkWrapper::DiskInfo &a = disks[0];
    EXPECT_EQ(a.name, "\\\\.\\PhysicalDrive0");
    EXPECT_EQ(a.diskNumber, 0);
    EXPECT_EQ(a.size, 64 * MiB);
    EXPECT_FALSE(a.usb);
    EXPECT_FALSE(a.system);
    EXPECT_FALSE(a.dynamic);
    EXPECT_TRUE(disks[1].dynamic) << "MBR partition of type 0x42";

    struct Expected {
        const char *name;
        quint64 size;
        int fs;
        const char *label;
    } expected[] = {{"\\\\.\\D:", 16 * MiB, MFS_NTFS, "PartOne"},
                    {"\\\\.\\E:", 20 * MiB, MFS_ExFAT, "PartTwo"},
                    {"\\\\.\\F:", 10 * MiB, MFS_FAT16, ""}};
    QList<const SdkWrapper::PartitionInfo *> lettered;
    for (const SdkWrapper::PartitionInfo *p : a.partitions)
        if (p->name.endsWith(':'))
            lettered << p;
    ASSERT_EQ(lettered.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const SdkWrapper::PartitionInfo *p = lettered[i];
        EXPECT_EQ(p->name, expected[i].name);
        EXPECT_EQ(p->size, expected[i].size);
        EXPECT_EQ(p->unit->GetFileSystemType(), expected[i].fs);
        EXPECT_EQ(p->disk, &a);
        EXPECT_EQ(p->diskNumber, 0);
        EXPECT_FALSE(p->usb);
        EXPECT_FALSE(p->system);
        bool raw = false;
        EXPECT_TRUE(p->isRawVolume(&raw));
        EXPECT_FALSE(raw);
    }
    // Every partition record on disk A points back to it; free space comes last.
    bool sawFree = false;
    for (const SdkWrapper::PartitionInfo &p : *w->partitionList()) {
        if (p.unit->GetFileSystemType() == MFS_FreeSpace) {
            sawFree = true;
            EXPECT_EQ(p.displayName, "free space");
            EXPECT_EQ(p.unit->GetDisplayName(), "free space");
        } else {
            EXPECT_FALSE(sawFree) << "a partition after free space: " << p.name.toStdString();
        }
        if (p.disk) {
            EXPECT_TRUE(p.disk->partitions.contains(const_cast<SdkWrapper::PartitionInfo *>(&p)));
        }
    }

    // Lookups.
    EXPECT_EQ(w->partitionOfPath("d:\\some\\file"), lettered[0]);
    EXPECT_EQ(w->diskOfPath("e:"), &a);
    EXPECT_EQ(w->deviceOfDriveLetter('E'), lettered[1]->unit);
    EXPECT_EQ(w->diskOfDevice(lettered[0]->unit), &a);
    EXPECT_EQ(w->diskOfDevice(a.unit), &a);
    EXPECT_EQ(w->partitionOfDevice(lettered[1]->unit), lettered[1]);
    EXPECT_EQ(w->partitionOfPath(""), nullptr);
    EXPECT_EQ(w->partitionOfPath("dx"), nullptr);
    EXPECT_EQ(w->partitionOfPath("Z:\\"), nullptr);

    // A loop device is a file-backed virtual disk.
    EXPECT_TRUE(const_cast<SdkWrapper::DiskInfo &>(a).isVirtualDisk());
}

TEST(DeviceList, DiskPropertiesOfTheLoopDisk)
{
    REQUIRE_MACHINE();
    SdkWrapper *w = refreshed();
    ASSERT_TRUE(w->diskList() && !w->diskList()->isEmpty());
    MDeviceInfo info;
    EXPECT_TRUE(info.loadVolumes((*w->diskList())[0].unit));
    QList<MVolumeInfo *> volumes;
    MPropertyList properties;
    EXPECT_TRUE(info.getDiskProperties("\\\\.\\PhysicalDrive0", &volumes, &properties));
    QStringList names;
    for (const auto &p : properties)
        names << p.first;
    EXPECT_EQ(names, (QStringList{"Disk Number", "Product ID", "Serial Number", "Product Revision", "Bus",
                                  "Partition Table"}));
    EXPECT_EQ(properties[0].second, "0");
    EXPECT_EQ(properties[4].second, "FileBackedVirtual");
    EXPECT_EQ(properties[5].second, "MBR");
    // The three table entries; the mounted ones carry their volume's facts.
    QString vs;
    for (auto *v : volumes) vs += QString(" [%1 %2 %3 %4]").arg(v->rootPath).arg(v->start).arg(v->length).arg(v->style);
    SCOPED_TRACE(vs.toStdString());
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(volumes[0]->rootPath, "D:\\");
    EXPECT_EQ(volumes[0]->fileSystem, "NTFS");
    EXPECT_EQ(volumes[0]->label, "PartOne");
    EXPECT_EQ(volumes[0]->style, 0);
    // The unmounted FAT16 volume has a letter too (but no folder path).
    EXPECT_EQ(volumes[2]->rootPath, "F:\\");
    EXPECT_EQ(volumes[2]->style, 0);
    EXPECT_EQ(volumes[2]->start, 75776ull * 512);
    EXPECT_EQ(volumes[2]->length, 10 * MiB);
    qDeleteAll(volumes);
    volumes.clear();
    properties.clear();
    // Without a lettered volume (disk B's dynamic-disk container) the style
    // is the engine's type code of the entry.
    ASSERT_EQ(w->diskList()->size(), 2);
    MDeviceInfo other;
    other.loadVolumes((*w->diskList())[1].unit);
    EXPECT_TRUE(other.getDiskProperties("\\\\.\\PhysicalDrive1", &volumes, nullptr));
    QList<MPartitionEntry> entries;
    (*w->diskList())[1].unit->EnumPartitions(&entries);
    ASSERT_EQ(entries.size(), 1);
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_EQ(volumes[0]->rootPath, "");
    EXPECT_EQ(volumes[0]->style, entries[0].type);
    EXPECT_EQ(volumes[0]->start, 2048ull * 512);
    qDeleteAll(volumes);
    volumes.clear();
    // Device name and bare letter find the same volume.
    for (const char *v : {"\\\\.\\E:", "e:"}) {
        ASSERT_TRUE(info.getVolumeProperties(v, &volumes, &properties)) << v;
        EXPECT_EQ(volumes.last()->rootPath, "E:\\");
        EXPECT_EQ(volumes.last()->length, 20 * MiB);
    }
    qDeleteAll(volumes);
    EXPECT_EQ(MDeviceInfo::busTypeName(17), "Nvme");
    EXPECT_EQ(MDeviceInfo::busTypeName(9), "Scsi");
    EXPECT_EQ(MDeviceInfo::busTypeName(21), "Unknown");
}

// Card readers as sysfs describes them, with no device node at all (a reader
// without a card refuses to be opened): only a USB removable disk without a
// medium is an empty reader, and the reminder's own question finds it.
TEST(DeviceList, EmptyUsbCardReaderIsKnownFromSysfsAlone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString usb = QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-%1/1-%1:1.0/host%1/target%1:0:0/%1:0:0:0");
    struct Disk {
        const char *name;
        QString bus;
        quint64 sectors;
        bool removable;
        bool emptyReader;
    } disks[] = {
        {"sdzw", usb.arg(1), 0, false, false},                      // USB, fixed, no size: no reader
        {"sdzx", usb.arg(2), 0, true, true},                        // the empty card reader
        {"sdzy", usb.arg(3), 2048, true, false},                    // a reader with a card in it
        {"sdzz", "pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", 0, true, false}, // not USB
    };
    QStringList expected;
    int minor = 0;
    for (const Disk &d : disks) {
        ASSERT_TRUE(fmtest::WriteSysfsDisk(root.path(), d.name, d.bus, QStringLiteral("65:%1").arg(minor += 16),
                                           d.sectors, d.removable));
        if (d.emptyReader)
            expected << QStringLiteral("\\\\.\\PhysicalDrive%1").arg(int(&d - disks));
    }
    qunsetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_SYSFS_ROOT", root.path().toUtf8());
    const QList<fmplat::DiskInfo> listed = fmplat::PhysicalDrives();
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[1].node, "/dev/sdzx");
    EXPECT_TRUE(listed[1].usb && listed[1].removable && !listed[1].hasMedia);
    QStringList found;
    MDeviceInfo::usbRemovableDevicePaths(&found);
    EXPECT_EQ(found.join(' '), expected.join(' '));
    // What the main window asks before a scan, unless a test replaces it.
    EXPECT_EQ(MUSBRemind::emptyReaders().join(' '), expected.join(' '));
    qunsetenv("FM_SYSFS_ROOT");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-device-list");
}

TEST(DeviceList, OpenedImagesArriveInTheImageListsBeforeTheAnswer)
{
    REQUIRE_MACHINE();
    SdkWrapper *w = refreshed();
    QStringList order;
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { order << "updated"; });
    QObject::connect(w, &SdkWrapper::loadImageFinished, &guard, [&](bool ok) {
        order << (ok ? "finished:true" : "finished:false");
        // Receivers of the answer already see the new lists.
        if (ok) {
            EXPECT_TRUE(w->imageDiskList() && !w->imageDiskList()->isEmpty());
        }
    });
    w->loadImage(g_machine->imageA);
    ASSERT_TRUE(fmtest::WaitFor([&] { return order.size() >= 2; }));
    EXPECT_EQ(order, (QStringList{"updated", "finished:true"}));
    ASSERT_TRUE(w->imageDiskList());
    bool found = false;
    for (const SdkWrapper::DiskInfo &d : *w->imageDiskList())
        if (d.unit->GetName() == g_machine->imageA || d.unit->GetPath() == g_machine->imageA) {
            found = true;
            EXPECT_EQ(d.diskNumber, -1);
            EXPECT_EQ(d.size, 64 * MiB);
        }
    EXPECT_TRUE(found);
    // A partition image goes to the image partitions.
    order.clear();
    w->loadImage(g_machine->partitionImage);
    ASSERT_TRUE(fmtest::WaitFor([&] { return order.size() >= 2; }));
    EXPECT_EQ(order, (QStringList{"updated", "finished:true"}));
    QString kinds;
    for (IMDevice *d : w->devices())
        kinds += QString(" [%1 kind %2 fs %3 size %4]").arg(d->GetName()).arg(d->GetType()).arg(d->GetFileSystemType()).arg(d->GetSize());
    SCOPED_TRACE(kinds.toStdString());
    bool partitionFound = false;
    for (const SdkWrapper::PartitionInfo &p : *w->imagePartitionList())
        // The engine sizes an NTFS volume by its file system (the last sector holds the backup boot sector).
        if (p.unit->GetType() == 9 && p.unit->GetFileSystemType() == MFS_NTFS && p.size <= 8 * MiB &&
            p.size + 4096 >= 8 * MiB)
            partitionFound = true;
    EXPECT_TRUE(partitionFound);
    bool diskStillThere = false;
    for (const SdkWrapper::DiskInfo &d : *w->imageDiskList())
        diskStillThere = diskStillThere || d.size == 64 * MiB;
    EXPECT_TRUE(diskStillThere);
    // The machine's lists are there as before.
    EXPECT_EQ(w->diskList()->size(), 2);

    // An empty path: false, no list change.
    order.clear();
    w->loadImage(QString());
    ASSERT_TRUE(fmtest::WaitFor([&] { return !order.isEmpty(); }));
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(order, QStringList{"finished:false"});
}

// A refresh held up by a disk whose reads never come back (its probe may
// take an hour here): opening an image meanwhile does not wait for it, and
// the shutdown step cancels it and gets the worker back well within its limit.
TEST(DeviceList, ShutdownCancelsARefreshHeldUpByAStuckDisk)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QTemporaryDir dir(fmtest::FixtureDir() + "/stuck-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 16 * MiB);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    qputenv("FM_PHYSICAL_DRIVES", stuck.node().toUtf8());
    qputenv("FM_PROBE_TIME_LIMIT_MS", "3600000");
    fmplat::ForgetDevice(QString());

    SdkWrapper *w = SdkWrapper::instance();
    int updated = 0;
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++updated; });
    w->refresh();
    // The worker is inside the listing once the stuck disk has a read in flight.
    const QString inflight = "/sys/block/" + QFileInfo(stuck.node()).fileName() + "/inflight";
    ASSERT_TRUE(fmtest::WaitFor([&] {
        QFile f(inflight);
        return f.open(QIODevice::ReadOnly) && f.readAll().simplified().split(' ').value(0).toInt() > 0;
    }, 20000));
    w->loadImage(dir.filePath("no-such.img"));
    QCoreApplication::processEvents();
    EXPECT_EQ(updated, 0) << "the refresh cannot have ended: its probe never answers";

    EXPECT_TRUE(SdkWrapper::release(120000)) << "the cancelled refresh came back";
    EXPECT_FALSE(w->isReady());
    // What the cancelled listing handed over on its way out is taken here and
    // let go, so that a case after this one in the same process counts only
    // its own listings.
    QCoreApplication::processEvents();
    SdkWrapper::release();
    qunsetenv("FM_PROBE_TIME_LIMIT_MS");
    qunsetenv("FM_PHYSICAL_DRIVES");
}

// The save-folder check places a source where the device list placed it.
// The NTFS volume, mounted first, is unmounted after the list was made: the
// letters the namespace hands out may move (mounted volumes come first), so
// the exFAT source's letter may now name another volume. A folder on the
// source is still refused.
TEST(DeviceList, TheSaveFolderCheckKeepsASourceWhereItWasListedWhenLettersMove)
{
    REQUIRE_MACHINE();
    SdkWrapper *w = refreshed();
    IMDevice *source = nullptr;
    for (const SdkWrapper::PartitionInfo &p : *w->partitionList())
        if (p.unit && p.unit->GetFileSystemType() == MFS_ExFAT)
            source = p.unit;
    ASSERT_NE(source, nullptr);
    const QString folder = g_machine->dir.filePath("e");
    ASSERT_TRUE(CheckSaveFolder(folder, {source}, 1).sameSource);

    g_machine->ntfs.reset();
    // Both mounted again in their first order, for the cases after this one.
    auto remount = qScopeGuard([] {
        const QString a = g_machine->diskA->node();
        g_machine->exfat.reset();
        g_machine->ntfs = std::make_unique<scantest::FuseMount>(QStringList{"ntfs-3g", a + "p1"},
                                                                g_machine->dir.filePath("d"));
        g_machine->exfat = std::make_unique<scantest::FuseMount>(QStringList{"mount.exfat-fuse", a + "p2"},
                                                                 g_machine->dir.filePath("e"));
    });
    const SaveFolderVerdict after = CheckSaveFolder(folder, {source}, 1);
    EXPECT_TRUE(after.sameSource) << "a folder on the source was taken for a folder elsewhere";
    EXPECT_FALSE(after.ok());
}

// The engine frees the units of a disk that left a listing and makes those
// of a disk that arrived in the same refresh, and the allocator hands the
// freed addresses straight back: the newcomer's volume and whole disk must
// be placed where they are, not where the units that sat at their addresses
// were. Each leaving disk has the newcomer's layout, so its units are freed
// at the sizes the newcomer's are made at.
TEST(DeviceList, ASaveFolderOnADiskThatArrivedAsAnotherLeftIsRefused)
{
    REQUIRE_MACHINE();
    const QString a = g_machine->diskA->node();
    auto restore = qScopeGuard([] { qputenv("FM_PHYSICAL_DRIVES", g_machine->drives); });
    QByteArray out;
    const QString leaving = g_machine->dir.filePath("leaving.img");
    const QString arriving = g_machine->dir.filePath("arriving.img");
    for (const QString &image : {leaving, arriving})
        ASSERT_EQ(fmtest::Shell(QString("set -e; rm -f '%1'; truncate -s 24M '%1'; "
                                        "printf 'label: dos\\nstart=2048, type=7\\n' | sfdisk -q '%1'")
                                    .arg(image),
                                &out),
                  0)
            << out.toStdString();
    fmtest::LoopDevice left(leaving, true), came(arriving, true);
    ASSERT_TRUE(left.ok() && came.ok());
    ASSERT_EQ(fmtest::Run("mkfs.exfat", {"-L", "LEAVING", left.node() + "p1"}, &out), 0) << out.toStdString();
    ASSERT_EQ(fmtest::Run("mkfs.exfat", {"-L", "ARRIVING", came.node() + "p1"}, &out), 0) << out.toStdString();
    const QString folder = g_machine->dir.filePath("arriving");
    scantest::FuseMount mounted(QStringList{"mount.exfat-fuse", came.node() + "p1"}, folder);
    ASSERT_TRUE(mounted.ok()) << mounted.error().toStdString();

    qputenv("FM_PHYSICAL_DRIVES", (a + ":" + left.node()).toUtf8());
    SdkWrapper *w = refreshed();
    ASSERT_EQ(w->diskList()->size(), 2);
    QSet<IMDevice *> before;
    for (IMDevice *unit : w->devices())
        before.insert(unit);

    // One disk left and another arrived on another node before this listing.
    qputenv("FM_PHYSICAL_DRIVES", (a + ":" + came.node()).toUtf8());
    w = refreshed();
    const SdkWrapper::DiskInfo *disk = nullptr;
    for (const SdkWrapper::DiskInfo &d : *w->diskList())
        if (d.unit && fmplat::ResolveDevicePath(d.unit->GetPath()) == came.node())
            disk = &d;
    ASSERT_NE(disk, nullptr);
    const SdkWrapper::PartitionInfo *volume = nullptr;
    for (const SdkWrapper::PartitionInfo *p : disk->partitions)
        if (p->unit && p->unit->GetFileSystemType() == MFS_ExFAT)
            volume = p;
    ASSERT_NE(volume, nullptr);
    // Shows whether this run met the case the check guards against.
    std::cout << "addresses taken over from the leaving disk: volume "
              << (before.contains(volume->unit) ? "yes" : "no") << ", disk "
              << (before.contains(disk->unit) ? "yes" : "no") << std::endl;

    for (IMDevice *source : {volume->unit, disk->unit}) {
        SCOPED_TRACE(source->IsDisk() ? "the whole disk" : "its volume");
        const SaveFolderVerdict verdict = CheckSaveFolder(folder, {source}, 1);
        EXPECT_TRUE(verdict.sameSource) << "a folder on the disk being recovered was taken for one elsewhere";
        EXPECT_FALSE(verdict.ok());
    }
    // A folder on no listed disk stays a place for the newcomer's files.
    EXPECT_FALSE(CheckSaveFolder(g_machine->dir.path(), {volume->unit}, 1).sameSource);
}

// A disk whose reads never come back beside one that answers: the list
// still arrives, the stuck disk is listed as not responding (and its entry
// on the pages says so), the other with what its table tells.
TEST(DeviceList, ADiskThatDoesNotAnswerIsListedAsNotResponding)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QTemporaryDir dir(fmtest::FixtureDir() + "/not-answering-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("answering.img");
    ASSERT_EQ(fmtest::Shell(QString("truncate -s 16M '%1' && printf 'label: dos\\nstart=2048, type=6\\n' | "
                                    "sfdisk -q '%1'")
                                .arg(image)),
              0);
    fmtest::LoopDevice answering(image);
    ASSERT_TRUE(answering.ok());
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 24 * MiB);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES"), limit("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PHYSICAL_DRIVES", (answering.node() + ":" + stuck.node()).toUtf8());
    qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
    fmplat::ForgetDevice(QString());

    SdkWrapper *w = refreshed();
    ASSERT_TRUE(w->isReady()) << "the list waited for the stuck disk";
    const SdkWrapper::DiskInfo *stuckDisk = nullptr, *answeringDisk = nullptr;
    for (const SdkWrapper::DiskInfo &d : *w->diskList())
        (d.size == 24 * MiB ? stuckDisk : answeringDisk) = &d;
    ASSERT_TRUE(stuckDisk && answeringDisk);
    EXPECT_FALSE(stuckDisk->responsive);
    EXPECT_TRUE(answeringDisk->responsive);
    EXPECT_EQ(answeringDisk->partitionTable, "MBR");
    DiskWithPartition entry;
    entry.setDisk(stuckDisk);
    EXPECT_TRUE(entry.description().endsWith("not responding")) << entry.description().toStdString();
    entry.setDisk(answeringDisk);
    EXPECT_FALSE(entry.description().contains("not responding")) << entry.description().toStdString();
    SdkWrapper::release(60000);
}

namespace {

// The display names of the quick page's partition tiles, after a refresh.
QStringList quickTiles()
{
    TabPageQuickScan page;
    page.refreshContent();
    QStringList names;
    for (QWidget *item : page.partitionGroup()->items())
        if (auto *tile = qobject_cast<DiskItem *>(item))
            names << (tile->unit() ? tile->unit()->displayName : QString());
    return names;
}

// A 40 MiB disk image (MBR, one FAT32 volume from 1 MiB labelled TWINVOL).
bool makeFat32Disk(const QString &image, const QString &extra = QString())
{
    return fmtest::Shell(QString("set -e; rm -f '%1'; truncate -s 40M '%1'; "
                                 "printf 'label: dos\\nlabel-id: 0x1234abcd\\nstart=2048, type=c\\n' | sfdisk -q '%1'; "
                                 "mkfs.vfat -F 32 -s 1 -n TWINVOL -i 0BADF00D --offset=2048 '%1' >/dev/null; %2")
                             .arg(image, extra)) == 0;
}

} // namespace

// A disk and its clone (a copy of the whole disk: the same table id and
// partition GUIDs, the same volume with the same label and serial) are two
// disks with a volume each: the quick page shows a tile for each volume,
// and each opens its own node.
TEST(DeviceList, ADiskAndItsCloneGiveATileEach)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.vfat");
    struct Layout {
        const char *name;
        const char *table; // sfdisk input; none: the volume fills the disk
    };
    const Layout layouts[] = {
        {"MBR", "label: dos\\nlabel-id: 0x1234abcd\\nstart=2048, type=c\\n"},
        {"GPT", "label: gpt\\nlabel-id: 3B2F1E9A-0C4D-4B7E-9E55-2A61D0C0FFEE\\n"
                "start=2048, size=77824, uuid=6A1C3B0E-5D2F-4E81-B7A9-0F3C2D1E4B5A\\n"},
        {"no table", nullptr},
    };
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.name);
        QTemporaryDir dir(fmtest::FixtureDir() + "/clone-XXXXXX");
        ASSERT_TRUE(dir.isValid());
        const QString original = dir.filePath("original.img"), copy = dir.filePath("copy.img");
        const QString make = layout.table
            ? QString("printf '%3' | sfdisk -q '%1'; mkfs.vfat -F 32 -n TWINVOL -i 0BADF00D --offset=2048 '%1' 38912")
            : QString("mkfs.vfat -F 32 -n TWINVOL -i 0BADF00D '%1' %3");
        ASSERT_EQ(fmtest::Shell(QString("set -e; truncate -s 40M '%1'; " + make + " >/dev/null; "
                                        "cp --sparse=always '%1' '%2'")
                                    .arg(original, copy, QString::fromLatin1(layout.table ? layout.table : ""))),
                  0);
        fmtest::LoopDevice first(original, true), second(copy, true);
        ASSERT_TRUE(first.ok() && second.ok());
        qputenv("FM_PHYSICAL_DRIVES", (first.node() + ":" + second.node()).toUtf8());

        SdkWrapper *w = refreshed();
        ASSERT_TRUE(w->isReady());
        QStringList nodes;
        for (const SdkWrapper::PartitionInfo &p : *w->partitionList())
            if (p.displayName.startsWith("TWINVOL"))
                nodes << fmplat::ResolveDevicePath(p.unit->GetPath());
        nodes.sort();
        const QString suffix = layout.table ? "p1" : "";
        QStringList expected{first.node() + suffix, second.node() + suffix};
        expected.sort();
        EXPECT_EQ(nodes, expected);
        EXPECT_EQ(quickTiles().filter("TWINVOL").size(), 2) << quickTiles().join(", ").toStdString();
        QSet<QString> names;
        for (const fmplat::VolumeInfo &v : fmplat::Volumes())
            names.insert(v.guidName);
        EXPECT_EQ(names.size(), 2) << "two volumes under one volume name";
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-device-list");
        refreshed(); // the engine lets go of the disks before they go
    }
    SdkWrapper::release(60000);
}

// A FAT32 volume whose first FAT sectors cannot be read (the areas libblkid
// looks at include them, so its probe fails): the listing still names it
// with its label, from the root folder's label entry where that reads, else
// from the boot sector's copy (which a later relabel can leave behind).
TEST(DeviceList, AFat32LabelIsListedPastAFailingProbe)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "mlabel"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QTemporaryDir dir(fmtest::FixtureDir() + "/fatlabel-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("fat32.img");
    // The root folder's entry says ROOTNAME, the boot sector still BOOTNAME.
    ASSERT_TRUE(makeFat32Disk(image, QString("MTOOLS_SKIP_CHECK=1 mlabel -i '%1'@@1M ::ROOTNAME; "
                                             "printf 'BOOTNAME   ' | dd of='%1' bs=1 seek=$((1048576 + 71)) "
                                             "conv=notrunc status=none")
                                         .arg(image)));
    constexpr quint64 kVolume = 1 * MiB;
    constexpr quint64 kFat = kVolume + 32 * 512;  // mkfs.vfat's 32 reserved sectors
    quint64 root = 0;                             // the root folder's cluster (2), after both FATs
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly) && f.seek(qint64(kVolume)));
        const QByteArray boot = f.read(512);
        const quint32 fatSectors = qFromLittleEndian<quint32>(boot.constData() + 36);
        root = kVolume + (32 + 2 * quint64(fatSectors)) * 512;
    }
    struct Case {
        const char *name;
        QList<fmtest::FailingDisk::Range> bad;
        const char *label;
    };
    const Case cases[] = {
        {"the first FAT sectors fail", {{kFat, 8 * 512}}, "ROOTNAME"},
        {"the FAT and the root folder fail", {{kFat, 8 * 512}, {root, 512}}, "BOOTNAME"},
    };
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fmtest::FailingDisk::Options options;
        options.bad = c.bad;
        options.partitions = true;
        fmtest::FailingDisk disk(image, options);
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        qputenv("FM_PHYSICAL_DRIVES", disk.node().toUtf8());
        fmplat::ForgetDevice(QString());
        SdkWrapper *w = refreshed();
        ASSERT_TRUE(w->isReady());
        EXPECT_GT(disk.failedReads(), 0) << "nothing met the bad sectors: the case shows nothing";
        QStringList names;
        for (const SdkWrapper::PartitionInfo &p : *w->partitionList())
            names << p.displayName;
        ASSERT_EQ(names.size(), 1) << names.join(", ").toStdString();
        EXPECT_TRUE(names[0].startsWith(c.label)) << names[0].toStdString();
        EXPECT_EQ(quickTiles(), names);
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-device-list");
        refreshed(); // the engine lets go of the disk before it goes
    }
    SdkWrapper::release(60000);
}

TEST(DiskReport, TrimTagFromTheListedDisks)
{
    REQUIRE_MACHINE();
    refreshed();
    const bool anyTrim = discardMax(g_machine->diskA->node()) > 0 || discardMax(g_machine->diskB->node()) > 0;
    const QString expected = QString("[trim=%1]").arg(anyTrim ? 1 : 0);
    DiskInfoForReport report;
    report.collect();
    // The GUI replaces the lists while the collection runs: it works on its snapshot.
    SdkWrapper::instance()->refresh();
    ASSERT_TRUE(fmtest::WaitFor([&] { return report.tags(false, {}).first() != "[trim=2]"; }));
    // The unallocated gaps at the disks' ends are the only units without a
    // recognised boot sector here.
    EXPECT_EQ(report.tags(false, {"x"}), (QStringList{expected, "[raw=freespace]", "x"}));

    // A disk that cannot be opened is skipped: only such disks give 2.
    DiskInfoForReport missing;
    missing.setSnapshot({{}, {"\\\\.\\PhysicalDrive77"}});
    missing.collectTrimTag();
    EXPECT_EQ(missing.tags(false, {}), QStringList{"[trim=2]"});
}

TEST(DiskReport, TagsReadWhileTagsAreStoredAreWholeAndSingle)
{
    REQUIRE_MACHINE();
    DiskInfoForReport report;
    report.setSnapshot({{}, {"\\\\.\\PhysicalDrive0", "\\\\.\\PhysicalDrive1"}});
    std::atomic<bool> stop{false};
    std::atomic<int> stores{0};
    QString bad;
    std::thread writer([&] {
        while (!stop.load()) {
            report.collectTrimTag();
            stores.fetch_add(1);
        }
    });
    for (int i = 0; i < 3000 || stores.load() < 50; ++i) {
        const QStringList tags = report.tags(false, {"end"});
        const bool whole = tags.size() == 2 && tags[1] == "end" &&
                           (tags[0] == "[trim=0]" || tags[0] == "[trim=1]" || tags[0] == "[trim=2]");
        if (!whole) {
            bad = tags.join('|');
            break;
        }
    }
    stop = true;
    writer.join();
    EXPECT_TRUE(bad.isEmpty()) << bad.toStdString();
    EXPECT_GE(stores.load(), 50);
}

TEST(DiskReport, SecondStartDoesNotWaitLong)
{
    // Each start waits at most 100 ms for the collection before it. One that
    // waited a collection out would wait as long as a disk query may take
    // (the probe limit), here one no busy machine's five starts come near.
    constexpr int kProbeLimitMs = 60000;
    const fmtest::RestoredEnv restore("FM_PROBE_TIME_LIMIT_MS");
    qputenv("FM_PROBE_TIME_LIMIT_MS", QByteArray::number(kProbeLimitMs));
    DiskInfoForReport report;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 5; ++i)
        report.collect();
    EXPECT_LT(t.elapsed(), kProbeLimitMs / 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Until the machine is built the engine sees no disks at all.
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-device-list");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    auto *sdk = new MKrintoSDK;
    if (!sdk->init()) {
        fprintf(stderr, "engine not loaded\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    SdkWrapper::release();
    delete g_machine;
    sdk->release();
    delete sdk;
    return result;
}
