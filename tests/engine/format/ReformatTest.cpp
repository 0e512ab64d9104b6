// Volumes filled with files of common types and formatted again over their
// old contents (make_format_fixtures.sh: mkfs.vfat, mtools, mkfs.exfat,
// exfat-fuse, ffmpeg; reformat_truth.py says from The Sleuth Kit's view of
// the old volume what survived), scanned as the Format Recovery page scans
// them. A file listed under an old file's name holds that file's bytes or
// none at all; where the old folder and data survived, the file is listed
// by name with its bytes.
#include <gtest/gtest.h>

#include <QMultiHash>

#include "FormatHarness.h"
#include "ReformatTruth.h"

namespace {

using Truth = fmtest::OldFile;
using fmtest::OldFileName;

struct ReformatCase {
    const char *kind;
    const char *image;
    // Every file whose folder and data survived comes back named with its
    // bytes (the goal for what the old directories fix by themselves).
    bool allNamedBack;
    int partition; // scanned as this partition of the image (-1: the image is the volume)
};

void PrintTo(const ReformatCase &c, std::ostream *os) { *os << c.kind << "/" << c.image; }

class Reformatted : public ::testing::TestWithParam<ReformatCase> {};

TEST_P(Reformatted, NoNameCarriesBytesThatAreNotItsFile)
{
    FM_REQUIRE_ROOT();
    for (const char *tool :
         {"mkfs.vfat", "mcopy", "mkfs.exfat", "mount.exfat-fuse", "mkntfs", "ntfs-3g", "ffmpeg", "fls", "istat"})
        FM_REQUIRE_TOOL(tool);
    const ReformatCase &c = GetParam();
    const QString dir = fmtformat::BuildFixture(QString::fromLatin1(c.kind));
    ASSERT_FALSE(dir.isEmpty());
    const QList<Truth> truth = fmtest::ReadReformatTruth(dir + "/truth.txt");
    ASSERT_GE(truth.size(), 10);
    QMultiHash<QString, const Truth *> byName;
    for (const Truth &t : truth)
        byName.insert(OldFileName(t.path), &t);

    const fmroot::Result r = fmroot::Scan(dir + "/" + c.image, ScanType_Format, c.partition);
    ASSERT_TRUE(r.ran);

    // Whatever is listed under an old file's name: that file's bytes, or no
    // data. A fragmented file's chain is a guess after a format; it is
    // judged apart.
    for (const fmroot::Item &i : r.items) {
        if (i.folder || i.carved || i.sha256.isEmpty())
            continue;
        const QList<const Truth *> same = byName.values(OldFileName(i.path));
        if (same.isEmpty())
            continue;
        bool right = false, fragmented = false;
        for (const Truth *t : same) {
            right = right || (t->sha256 == i.sha256 && t->size == i.size);
            fragmented = fragmented || t->fragmented;
        }
        if (!fragmented) {
            EXPECT_TRUE(right) << i.volume.toStdString() << ": " << i.path.toStdString() << " lists other bytes";
        }
    }

    int back = 0, expected = 0;
    for (const Truth &t : truth) {
        if (!t.named || t.fragmented)
            continue;
        ++expected;
        bool found = false;
        for (const fmroot::Item &i : r.FilesNamed(t.path.section(QLatin1Char('/'), -1)))
            found = found || (i.sha256 == t.sha256 && i.size == t.size);
        if (!found && c.allNamedBack)
            ADD_FAILURE() << t.path.toStdString() << " is not listed by name with its bytes";
        back += found ? 1 : 0;
    }
    RecordProperty("named_back", back);
    RecordProperty("named_expected", expected);
    if (c.allNamedBack) {
        EXPECT_GE(expected, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Reformatted,
                         ::testing::Values(ReformatCase{"fat32same", "img.img", true, -1},
                                           ReformatCase{"fat32up", "img.img", true, -1},
                                           ReformatCase{"fat32down", "img.img", true, -1},
                                           ReformatCase{"fat32exfat", "img.img", true, -1},
                                           ReformatCase{"exfatup", "img.img", false, -1},
                                           ReformatCase{"ntfsup", "img.img", false, -1},
                                           ReformatCase{"camera", "img.img", true, -1},
                                           ReformatCase{"camera", "disk.img", true, 0}),
                         [](const ::testing::TestParamInfo<ReformatCase> &info) {
                             return std::string(info.param.kind) + (info.param.partition >= 0 ? "_partition" : "");
                         });

} // namespace
