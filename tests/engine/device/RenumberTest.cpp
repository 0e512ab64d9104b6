// Device objects and names while the machine's disks change under them: loop
// disks that sort before a disk come and go, and a loop node takes another
// medium. A device name keeps opening its disk, and a device object reads the
// disk it was made on or fails (with the loss reported), never another
// disk's bytes.
#include "DeviceTestSupport.h"
#include "FmTestSupport.h"
#include "SysfsView.h"
#include "device/MDiskEnum.h"

#include <QCollator>
#include <QHash>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace devtest;
using namespace fmtest;

namespace {

constexpr int kDiskBytes = 2 << 20;

// An image whose every byte is `tag`: a read shows which disk it came from.
QString TaggedImage(const QString &folder, char tag)
{
    const QString path = QStringLiteral("%1/disk-%2.img").arg(folder).arg(QLatin1Char(tag));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(QByteArray(kDiskBytes, tag)) != kDiskBytes)
        return {};
    return path;
}

// The tag of the disk a read at `offset` reaches; 0 when the read fails.
char TagRead(IMDevice *device, quint64 offset)
{
    QByteArray buffer(4096, '\0');
    if (!device->Read(offset, buffer.data(), quint32(buffer.size()), 0, true))
        return 0;
    return buffer.count(buffer[0]) == buffer.size() ? buffer[0] : '?';
}

QString NameOfNode(const QString &node)
{
    for (const fmplat::DiskInfo &d : fmplat::PhysicalDrives())
        if (d.node == node)
            return d.name;
    return {};
}

class Renumbering : public testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT();
        FM_REQUIRE_TOOL("losetup");
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(view.ok());
        qunsetenv("FM_PHYSICAL_DRIVES");
        qputenv("FM_SYSFS_ROOT", view.root().toUtf8());
    }

    // Attaches a tagged disk and shows it to the device namespace.
    std::unique_ptr<LoopDevice> Attach(char tag)
    {
        const QString image = TaggedImage(dir.path(), tag);
        auto loop = std::make_unique<LoopDevice>(image);
        if (!loop->ok() || !view.Show(loop->node()))
            return nullptr;
        return loop;
    }
    void Detach(std::unique_ptr<LoopDevice> &loop)
    {
        const QString node = loop->node();
        loop.reset();
        view.Hide(node);
        EXPECT_TRUE(WaitUntilDetached(node)) << node.toStdString();
    }

    RestoredEnv drives{"FM_PHYSICAL_DRIVES"};
    RestoredEnv sysfs{"FM_SYSFS_ROOT"};
    QTemporaryDir dir{RunFolderTemplate("renum")};
    SysfsView view{dir.filePath("sys")};
};

} // namespace

TEST_F(Renumbering, NameAndDevicesStayWithTheirDiskWhileOthersComeAndGo)
{
    // Three disks, in the order the namespace sorts them: the middle one is
    // watched, with one disk before it and one after it.
    struct Tagged {
        std::unique_ptr<LoopDevice> loop;
        char tag;
    };
    std::vector<Tagged> loops;
    for (char t : {'A', 'B', 'C'}) {
        loops.push_back({Attach(t), t});
        ASSERT_TRUE(loops.back().loop) << "losetup failed";
    }
    std::sort(loops.begin(), loops.end(),
              [](const Tagged &a, const Tagged &b) { return LoopNumber(a.loop->node()) < LoopNumber(b.loop->node()); });
    const QString watched = loops[1].loop->node();
    const char tag = loops[1].tag;
    const QString name = NameOfNode(watched);
    ASSERT_EQ(name.toStdString(), "\\\\.\\PhysicalDrive1");

    auto disk = std::make_unique<DevicePtr>(OpenDevice(name, MDeviceKind_Disk));
    ASSERT_TRUE(disk->get());
    ASSERT_EQ(TagRead(disk->get(), 0), tag);
    (*disk)->Close(); // as a refresh leaves every device between scans

    // The disk before it goes, as a card is pulled.
    Detach(loops[0].loop);

    // What was made on the disk before reads the disk, not what its name
    // would have meant meanwhile.
    EXPECT_EQ(TagRead(disk->get(), 4096), tag);
    IMDevice *part = (*disk)->GetOrCreatePartition(64 << 10, 128 << 10);
    ASSERT_TRUE(part);
    EXPECT_EQ(TagRead(part, 0), tag);
    IMDevice *clone = (*disk)->Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(TagRead(clone, 8192), tag);

    // The name still opens that disk.
    EXPECT_EQ(NameOfNode(watched).toStdString(), name.toStdString());
    {
        DevicePtr again(OpenDevice(name, MDeviceKind_Disk));
        ASSERT_TRUE(again.get()) << name.toStdString() << " no longer opens";
        EXPECT_EQ(TagRead(again.get(), 0), tag);
    }

    // A disk that comes takes the lowest free number; the others keep theirs.
    const std::unique_ptr<LoopDevice> newcomer = Attach('N');
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(NameOfNode(newcomer->node()).toStdString(), "\\\\.\\PhysicalDrive0");
    EXPECT_EQ(NameOfNode(watched).toStdString(), name.toStdString());
    EXPECT_EQ(NameOfNode(loops[2].loop->node()).toStdString(), "\\\\.\\PhysicalDrive2");

    // The watched disk goes while a device made on it lives (closed, as
    // between scans): its number goes to no other disk until that device is gone.
    (*disk)->Close();
    Detach(loops[1].loop);
    EXPECT_EQ(TagRead(disk->get(), 0), 0);
    const std::unique_ptr<LoopDevice> late = Attach('L');
    ASSERT_TRUE(late);
    EXPECT_EQ(NameOfNode(late->node()).toStdString(), "\\\\.\\PhysicalDrive3");
    disk.reset();
    const std::unique_ptr<LoopDevice> last = Attach('Z');
    ASSERT_TRUE(last);
    EXPECT_EQ(NameOfNode(last->node()).toStdString(), name.toStdString()) << "let go, the number is free again";
}

// A loop node that takes another medium under a device (a read-only loop
// device's backing file changed, as a card is swapped in a reader), while
// the device's handle is open (a scan reading) and while it is closed (a
// refresh closes every device): the next read fails and reports the loss
// once, instead of returning the other medium's bytes.
TEST_F(Renumbering, NodeTakingAnotherMediumFailsTheReadAndReportsTheLoss)
{
    const QString first = TaggedImage(dir.path(), 'F');
    const QString second = TaggedImage(dir.path(), 'S');
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "handle closed" : "handle open");
        QByteArray out;
        ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", "-r", first}, &out), 0);
        const QString node = QString::fromUtf8(out).trimmed();
        struct Cleanup {
            QString node;
            ~Cleanup() { fmtest::Run("losetup", {"-d", node}); }
        } cleanup{node};
        ASSERT_TRUE(view.Show(node));
        const QString name = NameOfNode(node);
        ASSERT_FALSE(name.isEmpty());

        DevicePtr disk(OpenDevice(name, MDeviceKind_Disk));
        ASSERT_TRUE(disk.get());
        RecordingCallback cb;
        static_cast<MFileManager *>(disk->GetFileManager())->SetCallback(&cb);
        ASSERT_EQ(TagRead(disk.get(), 0), 'F');
        IMDevice *part = disk->GetOrCreatePartition(64 << 10, 128 << 10);
        ASSERT_TRUE(part);
        if (closed)
            disk->Close();

        const int loopFd = ::open(node.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
        const int secondFd = ::open(second.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(loopFd, 0);
        ASSERT_GE(secondFd, 0);
        const int changed = ::ioctl(loopFd, LOOP_CHANGE_FD, secondFd);
        const int why = errno;
        ::close(secondFd);
        ::close(loopFd);
        ASSERT_EQ(changed, 0) << "LOOP_CHANGE_FD: " << strerror(why);
        {
            // The node itself now reads the other medium.
            DevicePtr direct(OpenDevice(node, MDeviceKind_Disk));
            ASSERT_TRUE(direct.get());
            ASSERT_EQ(TagRead(direct.get(), 0), 'S');
        }

        for (quint64 offset : {quint64(0), quint64(1 << 20)})
            EXPECT_EQ(TagRead(disk.get(), offset), 0) << "read at " << offset << " of a device whose medium is gone";
        EXPECT_EQ(TagRead(part, 0), 0);
        EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2}) << "the loss is reported once";
        EXPECT_TRUE(disk->IsLost());
        view.Hide(node);
    }
}

// Sixty disks attached one after another (each listed while the others are
// still attached, so they take numbers up to 59), then detached in turn
// but for the last few, which came in past the 50 numbers the engine lists.
// Once numbers below 50 are free again, those disks move down and every
// attached disk is in the engine's list; a disk attached after all that is
// listed too.
TEST_F(Renumbering, AfterSixtyDisksCameAndWentEveryAttachedDiskIsListed)
{
    constexpr int kDisks = 60;
    constexpr int kKept = 3;
    struct Release {
        ~Release() { GetDeviceEnumInstance()->ReleaseAll(); }
    } release;
    const auto attachBlank = [this](int i) -> std::unique_ptr<LoopDevice> {
        const QString image = dir.filePath(QStringLiteral("blank-%1.img").arg(i));
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(1 << 20))
            return nullptr;
        f.close();
        auto loop = std::make_unique<LoopDevice>(image);
        if (!loop->ok() || !view.Show(loop->node()))
            return nullptr;
        return loop;
    };
    // The engine's disks of one refresh, by node.
    const auto listedDisks = [] {
        IMDeviceEnum *e = GetDeviceEnumInstance();
        e->Refresh(nullptr);
        QList<IMDevice *> *list = nullptr;
        e->GetDevices(&list, true);
        QHash<QString, QString> disks;
        for (IMDevice *d : *list)
            if (d->GetType() == MDeviceKind_Disk)
                disks.insert(static_cast<MDevice *>(d)->Handle().LocalPath(), d->GetPath());
        return disks;
    };

    std::vector<std::unique_ptr<LoopDevice>> loops;
    for (int i = 0; i < kDisks; ++i) {
        loops.push_back(attachBlank(i));
        ASSERT_TRUE(loops.back()) << "losetup failed at disk " << i;
        ASSERT_FALSE(NameOfNode(loops.back()->node()).isEmpty());
    }
    QStringList kept;
    for (int i = kDisks - kKept; i < kDisks; ++i) {
        kept << loops[size_t(i)]->node();
        EXPECT_GE(NameOfNode(kept.last()).mid(17).toInt(), MDiskEnum::kMaxDrives) << "numbered while all were attached";
    }
    for (int i = 0; i < kDisks - kKept; ++i) {
        Detach(loops[size_t(i)]);
        NameOfNode(QString()); // the machine is listed after each change
    }

    QHash<QString, QString> disks = listedDisks();
    EXPECT_EQ(disks.size(), kKept);
    for (const QString &node : kept) {
        ASSERT_TRUE(disks.contains(node)) << node.toStdString() << " is attached but not listed";
        EXPECT_LT(disks[node].mid(17).toInt(), MDiskEnum::kMaxDrives);
    }
    const std::unique_ptr<LoopDevice> next = attachBlank(kDisks);
    ASSERT_TRUE(next);
    disks = listedDisks();
    EXPECT_EQ(disks.size(), kKept + 1);
    EXPECT_TRUE(disks.contains(next->node())) << "the disk attached last is not listed";
    // Listed disks keep their numbers: the newcomer took a free one.
    for (const QString &node : kept)
        EXPECT_EQ(disks.value(node), NameOfNode(node));
}
