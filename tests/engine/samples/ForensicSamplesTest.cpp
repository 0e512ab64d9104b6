// Debian's forensics-samples disk images (packages forensics-samples-vfat,
// -exfat and -ntfs: a DOS partition table with one partition at sector 2048
// holding 36 files, the folders ending in "2" deleted), made elsewhere than
// this project's fixtures. Scanned the way the application scans them: the
// quick scan of the partition and the whole-disk scan of the image, checked
// against The Sleuth Kit (fls for the listing and the deleted state, icat for
// the bytes); then the partition formatted again (mkfs.vfat with the same
// cluster size, mkfs.exfat with its default layout, whose cluster heap lies
// elsewhere) and recovered by the quick then deep scan.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "FmTestSupport.h"
#include "RootScanHarness.h"

namespace {

constexpr const char *kSamples = "/usr/share/forensics-samples";
constexpr quint64 kPartitionSector = 2048;

struct Truth {
    QString path;
    bool deleted = false;
    QByteArray sha256;
    quint64 size = 0;
};

// The files fls lists in the partition (its own names, not its orphans).
QList<Truth> Oracle(const QString &image)
{
    QList<Truth> out;
    QByteArray listing;
    const QString offset = QString::number(kPartitionSector);
    if (fmtest::Run(QStringLiteral("fls"), {"-r", "-p", "-o", offset, image}, &listing) != 0)
        return out;
    static const QRegularExpression line(QStringLiteral("^r/r (\\* )?(\\d+)(?:-\\d+-\\d+)?:\\t(.*)$"));
    for (const QByteArray &raw : listing.split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw));
        if (!m.hasMatch() || m.captured(3).startsWith(QLatin1Char('$')))
            continue;
        QByteArray data;
        if (fmtest::Run(QStringLiteral("icat"), {"-o", offset, image, m.captured(2)}, &data) != 0)
            continue;
        out.append({m.captured(3), !m.captured(1).isEmpty(), fmtest::Sha256(data), quint64(data.size())});
    }
    return out;
}

QString Sample(const char *kind)
{
    const QString packed = QStringLiteral("%1/fs.%2.xz").arg(QLatin1String(kSamples), QLatin1String(kind));
    return QFileInfo::exists(packed) ? fmtest::UnpackedSharedImage(packed) : QString();
}

#define REQUIRE_SAMPLE(kind)                                                                             \
    do {                                                                                                 \
        FM_REQUIRE_TOOL("fls");                                                                          \
        FM_REQUIRE_TOOL("icat");                                                                         \
        if (!QFileInfo::exists(QStringLiteral("%1/fs.%2.xz").arg(QLatin1String(kSamples), QLatin1String(kind)))) \
            GTEST_SKIP() << "needs the package forensics-samples-" << (kind) << ": skipped";             \
    } while (0)

class ForensicSample : public ::testing::TestWithParam<const char *> {};

// Every file fls lists comes back at its path, once, with icat's bytes and
// fls's deleted state, in the quick scan of the partition and in the
// whole-disk scan (which lists the partition through its own metadata too).
TEST_P(ForensicSample, EveryFileAtItsPathWithItsBytesAndState)
{
    REQUIRE_SAMPLE(GetParam());
    const QString image = Sample(GetParam());
    ASSERT_FALSE(image.isEmpty());
    const QList<Truth> truth = Oracle(image);
    ASSERT_GE(truth.size(), 18);
    int deleted = 0;
    for (const Truth &t : truth)
        deleted += t.deleted ? 1 : 0;
    ASSERT_GE(deleted, 1);
    const struct {
        const char *what;
        qint32 type;
        int volume;
    } scans[] = {{"quick scan of the partition", ScanType_Delete, 0}, {"whole-disk scan", ScanType_Raw, -1}};
    for (const auto &s : scans) {
        SCOPED_TRACE(s.what);
        const fmroot::Result r = fmroot::Scan(image, s.type, s.volume);
        ASSERT_TRUE(r.ran);
        for (const Truth &t : truth) {
            SCOPED_TRACE(t.path.toStdString());
            const QList<fmroot::Item> at = r.FilesAt(t.path);
            ASSERT_EQ(at.size(), 1) << "not listed once at its path";
            EXPECT_EQ(at.first().sha256, t.sha256);
            EXPECT_EQ(at.first().size, t.size);
            EXPECT_EQ(at.first().deleted, t.deleted);
            EXPECT_EQ(at.first().deletedView, t.deleted) << "the deleted-files view";
        }
        // No file is listed a second time elsewhere on the volume (under an
        // 8.3 name, among the parentless records).
        for (const Truth &t : truth) {
            int copies = 0;
            for (const fmroot::Item &i : r.items)
                copies += !i.folder && !i.carved && i.sha256 == t.sha256 && i.size == t.size ? 1 : 0;
            EXPECT_EQ(copies, 1) << t.path.toStdString() << " listed " << copies << " times";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Images, ForensicSample, ::testing::Values("vfat", "exfat", "ntfs"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// The partition formatted again: the quick then deep scan lists the old
// files it finds with their bytes and never with bytes read at the wrong
// place. The deleted folders' files on FAT32 come back whole.
struct Reformat {
    const char *kind;
    const char *tool;
    QStringList args;
    int atLeast; // old files that must come back with their bytes
};

void PrintTo(const Reformat &c, std::ostream *os) { *os << c.kind; }

class ForensicSampleFormatted : public ::testing::TestWithParam<Reformat> {};

TEST_P(ForensicSampleFormatted, OldFilesComeBackWithTheirBytesOnly)
{
    const Reformat &c = GetParam();
    REQUIRE_SAMPLE(c.kind);
    FM_REQUIRE_TOOL(c.tool);
    const QString image = Sample(c.kind);
    ASSERT_FALSE(image.isEmpty());
    const QList<Truth> truth = Oracle(image);
    ASSERT_GE(truth.size(), 18);
    // The partition alone, formatted again, as a partition image.
    const QString formatted = fmtest::FixtureDir() + QStringLiteral("/forensic_%1_formatted.img").arg(c.kind);
    if (!QFileInfo::exists(formatted)) {
        const QString part = formatted + QStringLiteral(".part");
        ASSERT_EQ(fmtest::Run(QStringLiteral("dd"), {"if=" + image, "of=" + part, "bs=512",
                                                     QStringLiteral("skip=%1").arg(kPartitionSector), "count=100352",
                                                     "conv=sparse", "status=none"}),
                  0);
        QStringList args = c.args;
        args << part;
        ASSERT_EQ(fmtest::Run(QString::fromLatin1(c.tool), args), 0);
        ASSERT_TRUE(QFile::rename(part, formatted));
    }
    const fmroot::Result r = fmroot::Scan(formatted, ScanType_Delete_Deep);
    ASSERT_TRUE(r.ran);
    int recovered = 0;
    for (const Truth &t : truth) {
        SCOPED_TRACE(t.path.toStdString());
        bool right = false;
        for (const fmroot::Item &i : r.FilesNamed(t.path.section(QLatin1Char('/'), -1))) {
            if (i.size != t.size || i.noData)
                continue;
            EXPECT_EQ(i.sha256, t.sha256) << "listed as " << i.path.toStdString() << " with other bytes";
            right = right || i.sha256 == t.sha256;
        }
        recovered += right ? 1 : 0;
        if (QString::fromLatin1(c.kind) == QLatin1String("vfat") && t.deleted && t.path.contains(QLatin1Char('/'))) {
            EXPECT_TRUE(right) << "a deleted folder's file not recovered";
        }
    }
    EXPECT_GE(recovered, c.atLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Images, ForensicSampleFormatted,
    ::testing::Values(
        // The same 512-byte clusters and layout: only the old root is gone.
        Reformat{"vfat", "mkfs.vfat", {"-F", "32", "-s", "1", "-S", "512"}, 30},
        // mkfs.exfat's default layout puts the cluster heap 3864 sectors
        // further than the sample's; it wipes what lies before it, the old
        // root with seven files' folders among it.
        Reformat{"exfat", "mkfs.exfat", {}, 29}),
    [](const ::testing::TestParamInfo<Reformat> &info) { return std::string(info.param.kind); });

} // namespace
