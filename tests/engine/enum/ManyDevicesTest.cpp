// The device list on a machine with many disks: what one refresh and one
// device open cost in device probes, a loop node that comes back holding
// another disk, and mounted package images among the volumes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <iostream>

#include "EnumFixtures.h"
#include "LoopDeviceSet.h"
#include "StuckDisk.h"
#include "device/MDevice.h"
#include "storage/Storage.h"

using namespace enumfix;

namespace {

constexpr quint64 MiB = 1024 * 1024;

class ManyDevices : public testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT();
        for (const char *tool : {"losetup", "sfdisk", "mkfs.vfat"})
            FM_REQUIRE_TOOL(tool);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        GetDeviceEnumInstance()->ReleaseAll();
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it)
            EXPECT_TRUE(fmtest::Unmount(*it)) << it->toStdString();
        for (const QString &node : manualLoops)
            fmtest::Run("losetup", {"-d", node});
        qunsetenv("FM_PHYSICAL_DRIVES");
    }

    // A sparse image with a FAT file system of the given label, `mib` long.
    QString FatImage(const QString &name, quint64 mib, const QString &label)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(mib * MiB)))
            return {};
        f.close();
        return fmtest::Run("mkfs.vfat", {"-n", label, path}) == 0 ? path : QString();
    }

    QTemporaryDir dir{fmtest::FixtureDir() + "/many-XXXXXX"};
    QStringList mounts;
    QStringList manualLoops;
};

TEST_F(ManyDevices, ListingAndOpeningStayWithinAFewProbesPerDevice)
{
    fmtest::LoopDeviceSet set(fmtest::FixtureDir() + "/loop-set", 40);
    ASSERT_TRUE(set.ok());
    const int blockDevices = int(set.nodes().size());

    const quint64 before = fmplat::DeviceProbeCount();
    const QList<Listed> all = ListDevices(set.disks().join(':'));
    const quint64 listed = fmplat::DeviceProbeCount() - before;
    // Every disk is listed, and every letter from D: to Z: is taken by one of
    // the 40 volumes that hold FAT or nothing (RAW).
    int disks = 0;
    for (const Listed &l : all)
        disks += l.kind == 1 ? 1 : 0;
    EXPECT_EQ(disks, 40);
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 23);
    EXPECT_EQ(lettered.first().path, QStringLiteral("\\\\.\\D:"));
    EXPECT_EQ(lettered.last().path, QStringLiteral("\\\\.\\Z:"));
    EXPECT_EQ(lettered.first().fsType, MFS_FAT16) << lettered.first().display.toStdString();
    EXPECT_TRUE(lettered.first().display.startsWith("SETFAT")) << lettered.first().display.toStdString();
    EXPECT_LE(listed, quint64(2 * blockDevices)) << "probes for one refresh of " << blockDevices << " devices";

    // Nothing changed: the next refresh reads what it knows.
    const quint64 second = fmplat::DeviceProbeCount();
    const QList<Listed> again = ListDevices(set.disks().join(':'));
    EXPECT_EQ(again.size(), all.size());
    EXPECT_EQ(fmplat::DeviceProbeCount() - second, 0u);

    // Opening one device by its letter and one by its drive number probes
    // nothing else of the machine.
    const quint64 opening = fmplat::DeviceProbeCount();
    for (const QString &name : {QStringLiteral("\\\\.\\K:"), QStringLiteral("\\\\.\\PhysicalDrive31")}) {
        MDevice *device = CreateDevice(name.endsWith(':') ? 2 : 1);
        ASSERT_NE(device, nullptr);
        QString path = name;
        EXPECT_TRUE(device->Open(&path)) << name.toStdString();
        EXPECT_GT(device->GetSize(), 0u);
        device->Release();
    }
    EXPECT_LE(fmplat::DeviceProbeCount() - opening, 2u);
}

// A loop node freed and bound to another image is another disk: the device
// made for the old one does not reopen, and a refresh lists the new one with
// its own size and label.
TEST_F(ManyDevices, NodeReusedForAnotherDiskIsListedAsNew)
{
    const QString oldImage = FatImage("old.img", 16, "OLDDISK");
    const QString newImage = FatImage("new.img", 40, "NEWDISK");
    ASSERT_FALSE(oldImage.isEmpty());
    ASSERT_FALSE(newImage.isEmpty());
    // Another program may take the node in the moment it is free (a loop
    // device attached beside the test): then the old disk is attached anew,
    // on whatever node it gets, and the swap tried again.
    QString node;
    IMDevice *oldDisk = nullptr;
    for (int attempt = 1;; ++attempt) {
        QByteArray out;
        ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", oldImage}, &out), 0);
        node = QString::fromUtf8(out).trimmed();
        manualLoops << node;

        const QList<Listed> before = ListDevices(node);
        const QList<Listed> oldLettered = Lettered(before);
        ASSERT_EQ(oldLettered.size(), 1);
        EXPECT_TRUE(oldLettered[0].display.startsWith("OLDDISK")) << oldLettered[0].display.toStdString();
        oldDisk = nullptr;
        for (const Listed &l : before)
            if (l.kind == 1)
                oldDisk = l.device;
        ASSERT_NE(oldDisk, nullptr);
        EXPECT_EQ(oldDisk->GetSize(), 16 * MiB);

        ASSERT_EQ(fmtest::Run("losetup", {"-d", node}), 0);
        if (fmtest::Run("losetup", {node, newImage}) == 0)
            break;
        manualLoops.removeAll(node);
        ASSERT_LT(attempt, 20) << "another process took every node in the moment it was free";
    }
    EXPECT_FALSE(oldDisk->Reopen()) << "a node that holds another disk is not the old device";

    const QList<Listed> after = ListDevices(node);
    const QList<Listed> newLettered = Lettered(after);
    ASSERT_EQ(newLettered.size(), 1);
    EXPECT_TRUE(newLettered[0].display.startsWith("NEWDISK")) << newLettered[0].display.toStdString();
    EXPECT_EQ(newLettered[0].end - newLettered[0].start, 40 * MiB);
    int disks = 0;
    for (const Listed &l : after) {
        if (l.kind != 1)
            continue;
        ++disks;
        EXPECT_EQ(l.device->GetSize(), 40 * MiB);
    }
    EXPECT_EQ(disks, 1);
}

// Thirty mounted squashfs images (a snap-based desktop) before an unmounted
// FAT32 partition: the package images take no letters, the partition does.
TEST_F(ManyDevices, MountedPackageImagesTakeNoLetters)
{
    FM_REQUIRE_TOOL("mksquashfs");
    const QString content = dir.filePath("content");
    ASSERT_TRUE(QDir().mkpath(content));
    {
        QFile f(content + "/app.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("package payload\n");
    }
    const QString squash = dir.filePath("package.squashfs");
    ASSERT_EQ(fmtest::Run("mksquashfs", {content, squash, "-quiet", "-noappend"}), 0);

    QStringList drives;
    for (int i = 0; i < 30; ++i) {
        QByteArray out;
        ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", "-r", squash}, &out), 0);
        const QString node = QString::fromUtf8(out).trimmed();
        manualLoops << node;
        drives << node;
        const QString point = dir.filePath(QStringLiteral("snap%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(point));
        ASSERT_EQ(fmtest::Run("mount", {"-t", "squashfs", "-o", "ro", node, point}), 0);
        mounts << point;
    }
    const QString disk = dir.filePath("fat32.img");
    ASSERT_TRUE(MakeImage(disk, 96 * MiB, "label: dos\\nstart=2048, type=c\\n"));
    QByteArray out;
    ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", "-P", disk}, &out), 0);
    const QString fatNode = QString::fromUtf8(out).trimmed();
    manualLoops << fatNode;
    AddPartitionNodes(fatNode);
    ASSERT_EQ(fmtest::Run("mkfs.vfat", {"-F", "32", "-n", "USERFAT", fatNode + "p1"}), 0);
    drives << fatNode;

    const QList<Listed> all = ListDevices(drives.join(':'));
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 1);
    EXPECT_EQ(lettered[0].path, QStringLiteral("\\\\.\\D:"));
    EXPECT_EQ(lettered[0].fsType, MFS_FAT32);
    EXPECT_TRUE(lettered[0].display.startsWith("USERFAT")) << lettered[0].display.toStdString();
    for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
        if (!v.mountPoint.isEmpty()) {
            EXPECT_TRUE(v.letter.isNull()) << v.node.toStdString() << " is a mounted package image";
        }
    }
}

// A disk whose reads never come back (a loop device on a file whose reads a
// FUSE server never answers): the list still comes within the probe's limit,
// with that disk in it as sysfs knows it, not opened and without any of its
// contents; the next refresh neither waits for it again nor asks it twice; a
// cancelled listing waits for no probe. When the disk answers after all, the
// process is told, and the next refresh takes it as it is.
TEST_F(ManyDevices, StuckDiskIsListedAsNotAnsweringUntilItAnswers)
{
    fmtest::UseRootRunnableDeviceHelper();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 24 * MiB);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    const QString stuckNode = stuck.node();
    QByteArray out;
    const QString fatImage = FatImage("fine.img", 16, "FINEDISK");
    ASSERT_FALSE(fatImage.isEmpty());
    ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", fatImage}, &out), 0);
    const QString fineNode = QString::fromUtf8(out).trimmed();
    manualLoops << fineNode;
    QStringList answered;
    QMutex answeredLock;
    const int listener = fmplat::AddDeviceAnswerListener([&](const QString &node) {
        QMutexLocker lock(&answeredLock);
        answered << node;
    });
    struct Unlisten {
        int id;
        ~Unlisten() { fmplat::RemoveDeviceAnswerListener(id); }
    } unlisten{listener};

    constexpr int kLimitMs = 1000;
    qputenv("FM_PROBE_TIME_LIMIT_MS", QByteArray::number(kLimitMs));
    QElapsedTimer timer;
    // For comparison: the same listing without the stuck disk (the fine
    // disk's probe result is then forgotten, so the next listing reads it too).
    timer.start();
    ASSERT_FALSE(ListDevices(fineNode).isEmpty());
    const qint64 withoutMs = timer.elapsed();
    fmplat::ForgetDevice(fineNode);
    timer.restart();
    const QList<Listed> all = ListDevices(stuckNode + ":" + fineNode);
    const qint64 firstMs = timer.elapsed();
    // What waits on the stuck disk is the device-call helper, not a thread
    // of this process: one left in the kernel would keep the process from
    // ending until the disk answers.
    EXPECT_EQ(fmtest::ThreadsInUninterruptibleWait(), 0) << "a thread of this process waits on the stuck disk";
    QList<Listed> disks;
    for (const Listed &l : all)
        if (l.kind == 1)
            disks.append(l);
    ASSERT_EQ(disks.size(), 2);
    EXPECT_EQ(disks[0].path, QStringLiteral("\\\\.\\PhysicalDrive0"));
    EXPECT_EQ(disks[0].device->GetSize(), 24 * MiB);
    EXPECT_TRUE(static_cast<MDevice *>(disks[0].device)->IsNotAnswering());
    EXPECT_FALSE(static_cast<MDevice *>(disks[1].device)->IsNotAnswering());
    const QList<fmplat::DiskInfo> drives = fmplat::PhysicalDrives();
    ASSERT_EQ(drives.size(), 2);
    EXPECT_FALSE(drives[0].responsive);
    EXPECT_TRUE(drives[1].responsive);
    EXPECT_FALSE(fmplat::IsDeviceAnswering(stuckNode));
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 1);
    EXPECT_TRUE(lettered[0].display.startsWith("FINEDISK")) << lettered[0].display.toStdString();
    // Nothing is read from the stuck disk: besides the disk, only one unit of
    // its whole size that says it does not answer (for the pages that offer
    // partitions), made from what sysfs tells.
    QList<Listed> fromStuck;
    for (const Listed &l : all)
        if (l.kind != 1 && l.device->GetName() == disks[0].path)
            fromStuck.append(l);
    ASSERT_EQ(fromStuck.size(), 1);
    EXPECT_EQ(fromStuck[0].display, QStringLiteral("NotResponding"));
    EXPECT_EQ(fromStuck[0].end - fromStuck[0].start, 24 * MiB);
    EXPECT_TRUE(static_cast<MDevice *>(fromStuck[0].device)->IsNotAnswering());

    // Again: nothing waits for it, and its probe still running is not started a second time.
    const quint64 probes = fmplat::DeviceProbeCount();
    timer.restart();
    EXPECT_EQ(ListDevices(stuckNode + ":" + fineNode).size(), all.size());
    const qint64 againMs = timer.elapsed();
    EXPECT_EQ(fmplat::DeviceProbeCount(), probes);
    std::cout << "[ stuck ] listing with the stuck disk: " << firstMs << " ms, again: " << againMs
              << " ms (probe limit " << kLimitMs << " ms); without it: " << withoutMs << " ms" << std::endl;
    EXPECT_LT(firstMs, fmtest::kPatienceMs) << "the listing returns at all";
    EXPECT_LT(againMs, fmtest::kPatienceMs);

    // With a limit far above any need, a cancelled listing still returns.
    qputenv("FM_PROBE_TIME_LIMIT_MS", "3600000");
    fmplat::ForgetDevice(fineNode);
    fmplat::CancelDeviceListing(true);
    EXPECT_EQ(ListDevices(stuckNode + ":" + fineNode).size(), all.size());
    fmplat::CancelDeviceListing(false);

    // It answers after all: the process hears of it, and the next refresh
    // lists it as a disk that answers (its reads give zeros: no table).
    ASSERT_TRUE(stuck.Answer());
    EXPECT_TRUE(fmtest::WaitFor([&] {
        QMutexLocker lock(&answeredLock);
        return answered.contains(stuckNode);
    }, 60000)) << "no late answer was told";
    const QList<Listed> later = ListDevices(stuckNode + ":" + fineNode);
    EXPECT_TRUE(fmplat::PhysicalDrives().value(0).responsive);
    for (const Listed &l : later) {
        if (l.path == disks[0].path) {
            EXPECT_FALSE(static_cast<MDevice *>(l.device)->IsNotAnswering());
            EXPECT_NE(l.display, QStringLiteral("NotResponding"));
        }
    }
    qunsetenv("FM_PROBE_TIME_LIMIT_MS");
}

} // namespace
