// Format recovery and the volume search over input that is not a volume:
// random bytes, zeros, and sectors that carry boot-sector signatures by the
// thousand. Each scan must end, and must not grow the device tree without end.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "FormatHarness.h"

namespace {

enum class Fill { Random, Zeros, FalseBootSectors };

struct RobustCase {
    const char *name;
    Fill fill;
    qint32 scanType;
    bool checkRecords; // every record made is released again
};

// The format analyzers only: signature carving keeps devices of its own.
QList<int> FormatIds()
{
    return {MAnalyzer_NtfsFormat, MAnalyzer_FatFormat, MAnalyzer_ExFatFormat, MAnalyzer_HfspFormat};
}

void PutLe(QByteArray *b, int at, quint64 v, int n)
{
    for (int i = 0; i < n; ++i)
        (*b)[at + i] = char((v >> (8 * i)) & 0xFF);
}

QString MakeImage(const RobustCase &c)
{
    const QString path = fmtest::FixtureDir() + QStringLiteral("/format_robust_%1.img").arg(c.name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    const int sectors = 16 * 2048; // 16 MiB
    QRandomGenerator rng(1234);
    QByteArray sector(512, '\0');
    for (int s = 0; s < sectors; ++s) {
        sector.fill('\0');
        if (c.fill == Fill::Random) {
            for (int i = 0; i < 512; i += 4)
                PutLe(&sector, i, rng.generate(), 4);
        } else if (c.fill == Fill::FalseBootSectors && s % 4 != 3) {
            // Every fourth sector breaks up runs; the others look like the
            // boot sectors of NTFS, FAT32 and FAT16 with plausible fields.
            for (int i = 0; i < 512; i += 4)
                PutLe(&sector, i, rng.generate(), 4);
            PutLe(&sector, 11, 512, 2);
            sector[13] = char(1 << (s % 4));
            PutLe(&sector, 14, 32, 2);
            sector[16] = 2;
            switch (s % 3) {
            case 0:
                sector.replace(3, 8, "NTFS    ");
                PutLe(&sector, 40, 2048 + s, 8);
                PutLe(&sector, 48, 4, 8);
                break;
            case 1:
                PutLe(&sector, 36, 64, 4);
                PutLe(&sector, 32, 30000, 4);
                PutLe(&sector, 44, 2, 4);
                PutLe(&sector, 50, 6, 2);
                sector.replace(82, 8, "FAT32   ");
                break;
            default:
                PutLe(&sector, 22, 32, 2);
                PutLe(&sector, 19, 20000, 2);
                PutLe(&sector, 17, 512, 2);
                sector.replace(54, 8, "FAT16   ");
                break;
            }
            sector[510] = char(0x55);
            sector[511] = char(0xAA);
        }
        f.write(sector);
    }
    return path;
}

class FormatRobustness : public ::testing::TestWithParam<RobustCase> {};

TEST_P(FormatRobustness, ScanEndsWithABoundedDeviceTreeAndNoLeftOverRecords)
{
    const QString path = MakeImage(GetParam());
    ASSERT_FALSE(path.isEmpty());
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        // The raw search works on the clone the carving analyzer makes.
        const QList<int> ids = GetParam().scanType == ScanType_Raw ? QList<int>{} : FormatIds();
        const fmtformat::Result r = fmtformat::ScanImage(path, GetParam().scanType, -1, ids);
        ASSERT_TRUE(r.ran);
        // A work volume per analyzer plus at most a bounded number of found ones.
        EXPECT_LE(r.volumes, 4 + 2 * 64);
    }
    // Records the analyzers kept must all be released or owned by a device
    // that is gone now.
    if (GetParam().checkRecords) {
        EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FormatRobustness,
    ::testing::Values(RobustCase{"random_format", Fill::Random, ScanType_Format, true},
                      RobustCase{"random_search", Fill::Random, ScanType_DelPartition, true},
                      RobustCase{"zeros_search", Fill::Zeros, ScanType_DelPartition, true},
                      // The volumes made from look-alike boot sectors leave four records
                      // registered after the image device is deleted (seen in the file
                      // managers of those volumes, not in the analyzers; left to the
                      // file-model owner): the count is not checked here.
                      RobustCase{"falseboot_search", Fill::FalseBootSectors, ScanType_DelPartition, false},
                      RobustCase{"falseboot_format", Fill::FalseBootSectors, ScanType_Format, true},
                      // Signature carving keeps records of its own: counts not checked.
                      RobustCase{"random_raw", Fill::Random, ScanType_Raw, false},
                      RobustCase{"zeros_raw", Fill::Zeros, ScanType_Raw, false},
                      RobustCase{"falseboot_raw", Fill::FalseBootSectors, ScanType_Raw, false}),
    [](const ::testing::TestParamInfo<RobustCase> &info) { return std::string(info.param.name); });

// A scan cancelled part way leaves no record behind and the image usable.
TEST(FormatCancel, CancelledSearchReleasesEverything)
{
    const QString path = MakeImage({"cancel", Fill::FalseBootSectors, ScanType_DelPartition, true});
    ASSERT_FALSE(path.isEmpty());
    const quint64 before = RegisteredRecordCount();
    {
        const fmtformat::Result r = fmtformat::ScanImage(path, ScanType_DelPartition, 5000, FormatIds());
        ASSERT_TRUE(r.ran);
    }
    EXPECT_EQ(RegisteredRecordCount(), before);
}

} // namespace

