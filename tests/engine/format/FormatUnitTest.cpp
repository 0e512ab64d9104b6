// The search way of the FAT analyzer on a partition: a volume inferred from
// the "." entries of several directories, and the refusal of samples that do
// not agree.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "FormatHarness.h"
#include "deepscan/format/MContentVote.h"
#include "deepscan/format/MFat32Format.h"

namespace {

void PutEntry(QByteArray *s, int index, const char *name11, quint8 attr, quint32 cluster, quint32 size)
{
    char *e = s->data() + index * 32;
    std::memcpy(e, name11, 11);
    e[11] = char(attr);
    const quint16 time = (10 << 11) | (30 << 5), date = ((2020 - 1980) << 9) | (6 << 5) | 15;
    for (int at : {14, 22}) {
        e[at] = char(time & 0xFF);
        e[at + 1] = char(time >> 8);
    }
    for (int at : {16, 18, 24}) {
        e[at] = char(date & 0xFF);
        e[at + 1] = char(date >> 8);
    }
    e[20] = char((cluster >> 16) & 0xFF);
    e[21] = char(cluster >> 24);
    e[26] = char(cluster & 0xFF);
    e[27] = char((cluster >> 8) & 0xFF);
    for (int i = 0; i < 4; ++i)
        e[28 + i] = char((size >> (8 * i)) & 0xFF);
}

QByteArray DotSector(quint32 own, quint32 parent)
{
    QByteArray s(512, '\0');
    PutEntry(&s, 0, ".          ", 0x10, own, 0);
    PutEntry(&s, 1, "..         ", 0x10, parent, 0);
    PutEntry(&s, 2, "NOTES   TXT", 0x20, own + 100, 1000);
    return s;
}

struct InferCase {
    const char *name;
    std::vector<quint32> clusters; // own clusters of the six samples, in read order
    quint64 spacing;               // bytes between consecutive samples
    bool infers;
};

class FatInference : public ::testing::TestWithParam<InferCase> {};

TEST_P(FatInference, SixDotSectorsInferAVolumeOnlyWhenTheyAgree)
{
    const QString path = fmtest::FixtureDir() + QStringLiteral("/format_infer.img");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(8 << 20));
    }
    std::unique_ptr<MDevice, fmtformat::DeviceDeleter> disk(CreateDevice(MDeviceKind_ImageOpening));
    QString p = path;
    ASSERT_TRUE(disk->Open(&p));
    IMDevice *part = disk->CreatePartition(1 << 20, 8 << 20, 512, 0, 0);
    ASSERT_TRUE(part);
    ASSERT_TRUE(part->IsPartition());
    fmtformat::Callback cb;
    auto *fat = new MFat32Format(part, &cb, true);
    fat->SetMode(1);
    const quint64 first = 1 << 20; // partition offset of the first sample
    for (size_t k = 0; k < GetParam().clusters.size(); ++k) {
        const QByteArray s = DotSector(GetParam().clusters[k], 2);
        fat->FindVolume(first + k * GetParam().spacing, reinterpret_cast<const quint8 *>(s.constData()), 512);
    }
    if (GetParam().infers) {
        ASSERT_EQ(fat->Volumes().size(), 1);
        const MDeviceGeometry *g = fat->Volumes().first();
        EXPECT_EQ(g->clusterSize, GetParam().spacing);
        EXPECT_EQ(g->rangeStart, first - quint64(GetParam().clusters[0]) * GetParam().spacing);
        EXPECT_EQ(g->startOffset, 0u);
    } else {
        EXPECT_TRUE(fat->Volumes().isEmpty());
    }
    fat->AnalyzeFinish(false);
    fat->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Samples, FatInference,
    ::testing::Values(InferCase{"consecutive", {10, 11, 12, 13, 14, 15}, 4096, true},
                      InferCase{"wide_clusters", {3, 4, 5, 6, 7, 8}, 16384, true},
                      InferCase{"repeated_cluster", {10, 11, 11, 13, 14, 15}, 4096, false},
                      InferCase{"uneven_spacing", {10, 11, 13, 14, 15, 16}, 4096, false},
                      InferCase{"five_samples", {10, 11, 12, 13, 14}, 4096, false}),
    [](const ::testing::TestParamInfo<InferCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The type checks the old files' votes rest on: a head fits its name's type
// when one of that type's signatures matches it; a type without signature
// says nothing (-1). Spellings of one type share its signatures.
TEST(SignatureBook, HeadsAgainstTheirTypes)
{
    const MSignatureBook book;
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    const QByteArray png("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR", 16);
    const struct {
        const char *name;
        QByteArray head;
        int fits;
    } cases[] = {
        {"photo.jpg", jpeg, 1},  {"PHOTO.JPEG", jpeg, 1}, {"photo.jpg", png, 0},      {"bars.png", png, 1},
        {"bars.png", jpeg, 0},   {"notes.xyz123", png, -1}, {"no extension", png, -1}, {"short.png", png.left(4), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(book.Fits(QString::fromLatin1(c.name), reinterpret_cast<const quint8 *>(c.head.constData()),
                            quint32(c.head.size())),
                  c.fits);
    }
}

} // namespace
