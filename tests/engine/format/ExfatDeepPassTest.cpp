// exFAT volumes formatted again by mkfs.exfat (the same cluster size and
// heap; another cluster size; the same clusters with the heap moved) and
// recovered the way the application does it: the quick then deep scan of the
// volume, whose deep part reads the old directories. Every old file comes
// back with its bytes, never with bytes read at a wrong place: with nothing
// to tell the old geometry by, the names are listed without data.
#include <gtest/gtest.h>

#include <QFile>

#include "FormatHarness.h"
#include "RootScanHarness.h"

namespace {

struct DeepPassCase {
    const char *fixture;
    bool dataKnown;   // some vote can place the old files' data
    bool oldRootGone; // the new format wrote its root over the old one
};

void PrintTo(const DeepPassCase &c, std::ostream *os) { *os << c.fixture; }

class ExfatDeepPass : public ::testing::TestWithParam<DeepPassCase> {};

// expect.txt (when the fixture has one): per old file 0 when the new format
// destroyed it, 1 when it must come back, 2 when at its old path too.
QMap<QString, int> Expectations(const QString &dir)
{
    QMap<QString, int> out;
    QFile f(dir + "/expect.txt");
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 2)
            out.insert(QString::fromUtf8(p[0]), p[1].toInt());
    }
    return out;
}

TEST_P(ExfatDeepPass, OldFilesComeBackWithTheirBytesOrWithoutData)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("ffmpeg");
    const DeepPassCase &c = GetParam();
    const QString dir = fmtformat::BuildFixture(QString::fromLatin1(c.fixture));
    ASSERT_FALSE(dir.isEmpty());
    const QList<fmtformat::ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 3);
    const QMap<QString, int> expect = Expectations(dir);
    const fmroot::Result r = fmroot::Scan(dir + "/img.img", ScanType_Delete_Deep);
    ASSERT_TRUE(r.ran);
    int recovered = 0;
    for (const fmtformat::ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        const int want = expect.value(e.path, 1);
        // The old root's own entries are gone with it.
        if (want == 0 || (c.oldRootGone && !e.path.contains(QLatin1Char('/'))))
            continue;
        const QList<fmroot::Item> named = r.FilesNamed(e.path.section(QLatin1Char('/'), -1));
        ASSERT_FALSE(named.isEmpty()) << "not listed";
        for (const fmroot::Item &i : named) {
            EXPECT_EQ(i.size, e.size);
            if (c.dataKnown) {
                EXPECT_EQ(i.sha256, e.sha256) << "listed as " << i.path.toStdString() << " with other bytes";
                EXPECT_FALSE(i.noData);
            } else {
                EXPECT_TRUE(i.noData) << i.path.toStdString();
                EXPECT_TRUE(i.sha256.isEmpty()) << "bytes read with a geometry nothing supports";
            }
        }
        if (c.dataKnown && want == 2) {
            EXPECT_FALSE(r.FilesAt(e.path).isEmpty()) << "not at its old path";
        }
        ++recovered;
    }
    EXPECT_GE(recovered, 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, ExfatDeepPass,
                         ::testing::Values(DeepPassCase{"exfat", true, true}, DeepPassCase{"exfatgeo", true, false},
                                           DeepPassCase{"exfatgeo2", true, false},
                                           DeepPassCase{"exfatheap", true, false},
                                           DeepPassCase{"exfatblind", false, true}),
                         [](const ::testing::TestParamInfo<DeepPassCase> &info) {
                             return std::string(info.param.fixture);
                         });

} // namespace
