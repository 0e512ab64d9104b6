// Boot sectors that claim more than the medium holds. A damaged or hostile
// boot sector must not make a device larger than the image it lives in: the
// device reports the real length, and the deep and raw scans walk only that
// far, reporting the same work as on the undamaged image.
#include "FmTestSupport.h"
#include "HfsPlusBuilder.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "exports/MKrintoSDK.h"
#include "QuietCallback.h"

#include <functional>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using krinto::MKrintoSDK;

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_boundsTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

// Remembers the last scan progress the device reported and whether a read
// error was sent.
class ProgressCallback : public fmtest::FinishTrackingCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (code == MEvent_ScanProgress) {
            const auto *p = static_cast<const MCallbackProgress *>(data);
            if (p->stage == 1)
                lastTotal = p->total;
        } else if (code == MEvent_DeviceReadError) {
            ++readErrors;
        }
        return 0;
    }
    quint64 LastTotal()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return lastTotal;
    }

    int readErrors = 0;

private:
    std::mutex m_mutex;
    quint64 lastTotal = 0;
};

QString BoundsDir()
{
    const QString dir = fmtest::FixtureDir() + "/bounds";
    QDir().mkpath(dir);
    return dir;
}

bool MakeNtfs(const QString &path)
{
    // mkntfs keeps the image's last sector for the backup boot sector, so the
    // image is a little over 1 MiB for a volume of 1 MiB.
    return fmtest::Shell(QString("rm -f '%1' && truncate -s 1052672 '%1' && "
                                 "mkntfs -F -Q -q -s 512 -c 4096 '%1' >/dev/null 2>&1")
                             .arg(path)) == 0;
}

bool MakeFat32(const QString &path)
{
    // The FAT32 probe wants a root folder that holds an entry, and mtools
    // wants the cluster count of a real FAT32 volume.
    return fmtest::Shell(QString("rm -f '%1' && truncate -s 34M '%1' && mkfs.vfat -F 32 -s 1 -n BOUNDS '%1' "
                                 ">/dev/null 2>&1 && echo note | MTOOLS_SKIP_CHECK=1 mcopy -i '%1' - ::/note.txt")
                             .arg(path)) == 0;
}

bool MakeExfat(const QString &path)
{
    return fmtest::Shell(QString("rm -f '%1' && truncate -s 1M '%1' && mkfs.exfat -b 4096 '%1' >/dev/null 2>&1")
                             .arg(path)) == 0;
}

bool MakeHfsPlus(const QString &path)
{
    hfstest::HfsPlusBuilder b(4096, 512);
    const quint32 folder = b.AddFolder(hfstest::HfsPlusBuilder::kRootId, "Docs");
    b.AddFile(folder, "note.txt", QByteArray(5000, 'n'));
    return b.BuildToFile(path);
}

template <class T> void PutLe(QByteArray &bytes, int at, T value) { qToLittleEndian<T>(value, bytes.data() + at); }

// exFAT guards its boot region (sectors 0 to 10) with a checksum in sector 11;
// a lie that is to be believed carries a matching one.
void FixExfatChecksum(QByteArray &bytes)
{
    quint32 sum = 0;
    for (int i = 0; i < 11 * 512; ++i) {
        if (i == 106 || i == 107 || i == 112)
            continue;
        sum = ((sum & 1) ? 0x80000000u : 0) + (sum >> 1) + quint8(bytes[i]);
    }
    for (int i = 0; i < 512; i += 4)
        PutLe<quint32>(bytes, 11 * 512 + i, sum);
}

struct LyingCase {
    const char *name;
    qint32 fsType;
    std::function<bool(const QString &)> make;
    std::function<void(QByteArray &)> lie;
    const char *tool;
};
void PrintTo(const LyingCase &c, std::ostream *os) { *os << c.name; }

const LyingCase kCases[] = {
    {"ntfs_total_sectors", 1, MakeNtfs,
     [](QByteArray &b) { PutLe<quint64>(b, 0x28, 0x00000C00000087FFull); }, "mkntfs"},
    {"fat32_total_sectors", 2, MakeFat32,
     [](QByteArray &b) {
         PutLe<quint16>(b, 0x13, 0);
         PutLe<quint32>(b, 0x20, 0xFFFFFFF0u);
     },
     "mcopy"},
    {"exfat_volume_length", 4, MakeExfat,
     [](QByteArray &b) {
         PutLe<quint64>(b, 0x48, 0x0000FFFFFFFFFFFFull);
         FixExfatChecksum(b);
     },
     "mkfs.exfat"},
    {"hfsplus_total_blocks", 5, MakeHfsPlus,
     [](QByteArray &b) { qToBigEndian<quint32>(0xFFFFFFF0u, b.data() + 1024 + 0x2C); }, nullptr},
};

class MediumBounds : public ::testing::TestWithParam<LyingCase> {
protected:
    void SetUp() override
    {
        const LyingCase &c = GetParam();
        if (c.tool && !fmtest::HaveTool(c.tool)) {
            GTEST_SKIP() << "needs the tool " << c.tool << ": skipped";
        }
        clean = BoundsDir() + "/" + c.name + ".clean.img";
        lying = BoundsDir() + "/" + c.name + ".lying.img";
        if (!QFileInfo::exists(clean)) {
            ASSERT_TRUE(c.make(clean)) << c.name;
        }
        QFile in(clean);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        c.lie(bytes);
        QFile out(lying);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    static MDevice *Open(const QString &path)
    {
        MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
        QString p = path;
        if (!device->Open(&p)) {
            delete device;
            return nullptr;
        }
        return device;
    }

    // Runs one scan of the image through the root object and gives the last
    // total the scan passes reported (sectors).
    static quint64 ScanTotal(const QString &path, qint32 type, int *readErrors)
    {
        MKrintoSDK *root = MKrintoSDK::Instance();
        QList<IMDevice *> *devices = nullptr;
        root->GetDeviceList(nullptr, &devices, false);
        QString p = path;
        root->OpenImage(nullptr, &p);
        IMDevice *image = nullptr;
        root->GetDeviceList(nullptr, &devices, true);
        for (IMDevice *d : *devices)
            if (d->GetPath() == path)
                image = d;
        if (!image)
            return 0;
        ProgressCallback cb;
        root->Reset();
        root->Scan(image, type, &cb);
        root->Release(nullptr);
        *readErrors = cb.readErrors;
        return cb.LastTotal();
    }

    QString clean, lying;
};

TEST_P(MediumBounds, DeviceIsNoLargerThanItsImage)
{
    const LyingCase &c = GetParam();
    const quint64 fileLength = quint64(QFileInfo(lying).size());
    MDevice *good = Open(clean);
    MDevice *bad = Open(lying);
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(good->GetFileSystemType(), c.fsType);
    // The lying image is still recognised, but holds no more than its bytes.
    EXPECT_EQ(bad->GetFileSystemType(), c.fsType);
    // Every lie here claims more than the image holds: the device is the image.
    EXPECT_EQ(bad->GetSize(), fileLength);
    EXPECT_LE(good->GetSize(), fileLength);
    quint64 start = 0, end = 0;
    bad->GetRange(&start, &end);
    EXPECT_LE(end, fileLength);
    // A read past the medium fails at once instead of reaching the claimed end.
    char sector[512];
    EXPECT_FALSE(bad->Read(fileLength, sector, sizeof sector, 0, true));
    delete good;
    delete bad;
}

TEST_P(MediumBounds, DeepAndRawScansWalkOnlyTheMedium)
{
    const LyingCase &c = GetParam();
    for (qint32 type : {8, 9}) {
        int cleanErrors = 0, lyingErrors = 0;
        const quint64 cleanTotal = ScanTotal(clean, type, &cleanErrors);
        const quint64 lyingTotal = ScanTotal(lying, type, &lyingErrors);
        ASSERT_NE(cleanTotal, 0u) << c.name << " type " << type;
        // The walk covers the image, not the claimed volume.
        EXPECT_EQ(lyingTotal, quint64(QFileInfo(lying).size()) / 512) << c.name << " type " << type;
        EXPECT_LE(cleanTotal, lyingTotal) << c.name << " type " << type;
        EXPECT_EQ(lyingErrors, 0) << c.name << " type " << type;
    }
}

INSTANTIATE_TEST_SUITE_P(LyingSizes, MediumBounds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LyingCase> &info) { return std::string(info.param.name); });

} // namespace
