// A disk with unreadable sectors seen through the engine's device object
// (the failing-disk fixture): Read fails for a range with any unreadable
// byte, with the error's own code and no device-loss event; ReadSalvaging
// gives every readable byte, zeros only in the unreadable sectors, and
// lists them; and the whole-disk image the engine writes equals the medium
// everywhere but those sectors, whose bytes it counts exactly.
#include "DeviceTestSupport.h"
#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "QuietCallback.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

using namespace devtest;
using namespace fmtest;

namespace failingdevice {
namespace {

constexpr quint64 KiB = 1024;
constexpr quint64 MiB = 1024 * KiB;

void BindCallback(IMDevice *device, IMCallback *cb)
{
    static_cast<MFileManager *>(device->GetFileManager())->SetCallback(cb);
}

class UnreadCallback : public RecordingCallback {
public:
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override
    {
        if (code == MEvent_ImageUnreadBytes) {
            const auto *p = static_cast<MCallbackProgress *>(data);
            unread.append({p->done, p->total});
        }
        return RecordingCallback::OnEvent(device, code, data);
    }
    QList<QPair<quint64, quint64>> unread;
};

struct DiskCase {
    const char *name;
    unsigned sector;
    QList<FailingDisk::Range> bad;
};

const DiskCase kDisks[] = {
    {"spots and an area", 512, {{3 * MiB + 512, 512}, {5 * MiB, 4 * KiB}, {9 * MiB + 7 * KiB, 1 * MiB}}},
    {"4096-byte sectors", 4096, {{3 * MiB + 512, 512}, {6 * MiB + 100 * KiB, 64 * KiB}}},
};

class FailingDevice : public testing::TestWithParam<DiskCase> {};

TEST_P(FailingDevice, ReadFailsSalvagingReadGivesEveryReadableByteAndTheImageHoldsThem)
{
    FM_REQUIRE_ROOT();
    const DiskCase &c = GetParam();
    FailingDisk::Options options;
    options.bad = c.bad;
    options.sectorSize = c.sector;
    FailingDisk disk(40 * MiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    ScopedDrives drives(disk.node());
    DevicePtr device(OpenDevice(QStringLiteral("\\\\.\\PhysicalDrive0"), MDeviceKind_Disk));
    ASSERT_TRUE(device.get());
    ASSERT_EQ(device->GetSize(), 40 * MiB);
    EXPECT_EQ(device->GetSectorSize(), c.sector);
    RecordingCallback cb;
    BindCallback(device.get(), &cb);

    // Reads across each unreadable stretch, and one that touches none.
    for (const FailingDisk::Range &r : c.bad) {
        const quint64 offset = r.offset / MiB * MiB;
        const quint32 length = quint32(std::min<quint64>(r.end() + MiB - offset, 40 * MiB - offset));
        SCOPED_TRACE(testing::Message() << length << " bytes at " << offset);
        QByteArray buffer(int(length), char(0x5A));
        EXPECT_FALSE(device->Read(offset, buffer.data(), length, 0, true));
        EXPECT_EQ(device->GetLastError(), quint32(EIO));
        MReadGaps gaps;
        buffer.fill(char(0x5A));
        ASSERT_TRUE(device->ReadSalvaging(offset, buffer.data(), length, true, &gaps));
        EXPECT_TRUE(buffer == disk.salvaged(offset, length)) << "bytes other than the medium's or zeros where it failed";
        EXPECT_EQ(gaps.bytes, disk.unreadableBytes(offset, length));
        quint64 sum = 0;
        for (const MReadGap &gap : gaps.ranges) {
            EXPECT_EQ(disk.unreadableBytes(gap.offset, gap.length), gap.length) << "a readable byte listed at " << gap.offset;
            sum += gap.length;
        }
        EXPECT_EQ(sum, gaps.bytes);
    }
    QByteArray clean(int(MiB), '\0');
    EXPECT_TRUE(device->Read(MiB, clean.data(), quint32(MiB), 0, true));
    EXPECT_TRUE(clean == disk.medium(MiB, MiB));
    // An unreadable sector is no lost device.
    EXPECT_TRUE(cb.Values(MEvent_DeviceReadError).isEmpty());
    EXPECT_FALSE(device->IsLost());

    // The whole disk imaged by the engine, as the image page has it done.
    QTemporaryDir dir;
    QString target = dir.filePath("disk.img");
    UnreadCallback imaging;
    ASSERT_TRUE(device->SaveImage(&target, &imaging));
    QFile image(target);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    for (quint64 at = 0; at < 40 * MiB; at += 8 * MiB)
        ASSERT_TRUE(image.read(qint64(8 * MiB)) == disk.salvaged(at, 8 * MiB))
            << "the image differs from the medium outside its unreadable sectors in [" << at << ", +8 MiB)";
    ASSERT_EQ(imaging.unread.size(), 1);
    EXPECT_EQ(imaging.unread.first().first, disk.unreadableBytes(0, 40 * MiB));
    EXPECT_EQ(imaging.unread.first().second, 40 * MiB);
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingDevice, testing::ValuesIn(kDisks), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
} // namespace failingdevice
