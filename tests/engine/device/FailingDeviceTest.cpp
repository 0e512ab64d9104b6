// A disk with unreadable sectors seen through the engine's device object
// (the failing-disk fixture): Read fails for a range with any unreadable
// byte, with the error's own code and no device-loss event; ReadSalvaging
// gives every readable byte, zeros only in the unreadable sectors, and
// lists them; and the whole-disk image the engine writes equals the medium
// everywhere but those sectors, whose bytes it counts exactly. A 4Kn disk
// that ends within a sector is imaged with every whole sector it has.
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

// A disk of 4096-byte logical sectors whose byte size is no multiple of
// them (a loop device over a file that ends within a sector): a direct read
// cannot reach into its last, partial sector, but every whole sector before
// it reads. The image holds what `dd iflag=direct` reads of the disk, and
// counts as unread only the partial sector's bytes. The tail after the
// writer's last whole chunk (32 MiB) is small: its read is then one piece.
TEST(OddSizedDisk, A4KnDiskEndingWithinASectorIsImagedWithEveryWholeSector)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("dd");
    const struct {
        quint64 wholeTailSectors;
        quint64 partial;
    } cases[] = {{7, 1536}, {15, 512}};
    for (const auto &c : cases) {
        const quint64 size = 32 * MiB + c.wholeTailSectors * 4096 + c.partial;
        const quint64 whole = size / 4096 * 4096;
        SCOPED_TRACE(testing::Message() << size << " bytes");
        QTemporaryDir dir(RunFolderTemplate(QStringLiteral("oddsize")));
        ASSERT_TRUE(dir.isValid());
        // Sparse, with a pattern where a wrong or missing byte would show:
        // the first 2 MiB and the last MiB before the tail, and the tail.
        const QString backing = dir.filePath(QStringLiteral("disk.img"));
        {
            QFile f(backing);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(size)));
            QByteArray pattern(int(MiB), Qt::Uninitialized);
            for (quint64 at : {quint64(0), 31 * MiB}) {
                const quint64 n = std::min<quint64>(size - at, 2 * MiB);
                pattern.resize(int(n));
                for (quint64 i = 0; i < n; ++i)
                    pattern[int(i)] = char(((at + i) >> 9) * 31 + (at + i) % 251 + 1);
                ASSERT_TRUE(f.seek(qint64(at)) && f.write(pattern) == qint64(n));
            }
        }
        LoopDevice loop(backing, false, true, QString(), 4096);
        ASSERT_TRUE(loop.ok());
        ScopedDrives drives(loop.node());
        DevicePtr device(OpenDevice(QStringLiteral("\\\\.\\PhysicalDrive0"), MDeviceKind_Disk));
        ASSERT_TRUE(device.get());
        ASSERT_EQ(device->GetSize(), size);
        ASSERT_EQ(device->GetSectorSize(), 4096u);

        QString target = dir.filePath(QStringLiteral("image.img"));
        UnreadCallback imaging;
        ASSERT_TRUE(device->SaveImage(&target, &imaging));
        // What dd reads past the cache is the oracle: the whole 32 MiB, then
        // sector by sector up to the partial one, where dd stops with
        // "Invalid argument".
        const QString direct = dir.filePath(QStringLiteral("direct.img"));
        const QString from = "if=" + loop.node(), to = "of=" + direct;
        ASSERT_EQ(fmtest::Run(QStringLiteral("dd"), {from, to, "bs=1M", "count=32", "iflag=direct", "status=none"}), 0);
        fmtest::Run(QStringLiteral("dd"), {from, to, "bs=4096", "skip=8192", "seek=8192", "iflag=direct",
                                          "conv=notrunc", "status=none"});
        QFile oracle(direct), image(target);
        ASSERT_TRUE(oracle.open(QIODevice::ReadOnly) && image.open(QIODevice::ReadOnly));
        ASSERT_EQ(quint64(oracle.size()), whole) << "dd read another part of the disk";
        for (quint64 at = 0; at < whole; at += 8 * MiB) {
            const qint64 n = qint64(std::min<quint64>(8 * MiB, whole - at));
            ASSERT_TRUE(image.read(n) == oracle.read(n)) << "the image differs from dd's read in [" << at << ", +8 MiB)";
        }
        EXPECT_TRUE(image.read(qint64(size - whole)) == QByteArray(int(size - whole), '\0'));
        ASSERT_EQ(imaging.unread.size(), 1);
        EXPECT_EQ(imaging.unread.first().first, size - whole) << "bytes the disk gives were counted unread";
        EXPECT_EQ(imaging.unread.first().second, size);
    }
}

} // namespace
} // namespace failingdevice
