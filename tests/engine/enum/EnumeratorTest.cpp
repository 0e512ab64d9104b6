// The enumerator's lists and rules without root: image files stand in for
// physical drives (the drive list can name any file), and image files are
// opened as images.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "EnumFixtures.h"
#include "TableBytes.h"
#include "ImagePathCases.h"
#include "storage/Storage.h"

using namespace enumfix;

namespace {

constexpr quint64 MiB = 1024 * 1024;

bool WriteDisk(const QString &path, quint64 size, const tb::Bytes &mbr)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(size)))
        return false;
    return f.write(reinterpret_cast<const char *>(mbr.data()), qint64(mbr.size())) == qint64(mbr.size());
}

class Enumerator : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        GetDeviceEnumInstance()->ReleaseAll();
        qunsetenv("FM_PHYSICAL_DRIVES");
    }
    QString Path(const char *name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Enumerator, MissingDrivesAreSkippedAndNumbersAboveFortyNineNeverProbed)
{
    ASSERT_TRUE(WriteDisk(Path("a.img"), 32 * MiB, tb::Record({{0x83, 2048, 8192}})));
    QStringList drives{Path("a.img"), Path("missing.img"), Path("a.img")};
    // Drives 3 to 50 exist too; only up to 49 are probed.
    for (int i = 3; i <= 50; ++i)
        drives << Path("a.img");
    const QList<Listed> all = ListDevices(drives.join(':'));
    QStringList diskPaths;
    for (const Listed &l : all)
        if (l.kind == 1)
            diskPaths << l.path;
    ASSERT_EQ(diskPaths.size(), 49);
    EXPECT_EQ(diskPaths[0], QStringLiteral("\\\\.\\PhysicalDrive0"));
    EXPECT_EQ(diskPaths[1], QStringLiteral("\\\\.\\PhysicalDrive2"));
    EXPECT_EQ(diskPaths.last(), QStringLiteral("\\\\.\\PhysicalDrive49"));
}

struct TableCase {
    const char *name;
    std::vector<tb::Slot> entries;
    std::vector<std::pair<quint64, quint64>> freeSpace; // MiB
    std::vector<std::pair<quint64, quint64>> hidden;    // MiB
};

class EnumeratorTables : public Enumerator, public testing::WithParamInterface<TableCase> {};

constexpr quint64 kDiskMiB = 2304; // 2.25 GiB

TEST_P(EnumeratorTables, HiddenPartitionsAndFreeSpace)
{
    const TableCase &c = GetParam();
    tb::Bytes mbr = tb::Record({});
    for (size_t i = 0; i < c.entries.size(); ++i) {
        const size_t at = 446 + 16 * i;
        mbr[at + 4] = c.entries[i].type;
        tb::Put32(mbr, at + 8, c.entries[i].start);
        tb::Put32(mbr, at + 12, c.entries[i].count);
    }
    ASSERT_TRUE(WriteDisk(Path("t.img"), kDiskMiB * MiB, mbr));
    const QList<Listed> all = ListDevices(Path("t.img"));
    auto ranges = [](const QList<Listed> &list) {
        std::vector<std::pair<quint64, quint64>> out;
        for (const Listed &l : list) {
            EXPECT_EQ(l.start % MiB, 0u);
            out.emplace_back(l.start / MiB, l.end / MiB);
        }
        return out;
    };
    EXPECT_EQ(ranges(WithDisplay(all, "FreeSpace")), c.freeSpace);
    EXPECT_EQ(ranges(WithDisplay(all, "HidePartition")), c.hidden);
    for (const Listed &l : WithDisplay(all, "FreeSpace"))
        EXPECT_EQ(l.fsType, MFS_FreeSpace);
    for (const Listed &l : WithDisplay(all, "HidePartition"))
        EXPECT_TRUE(l.hidden);
}

constexpr quint32 S(quint64 mib) { return quint32(mib * 2048); } // MiB in sectors

INSTANTIATE_TEST_SUITE_P(
    Layouts, EnumeratorTables,
    testing::Values(
        // No slots at all: the whole disk is one free-space device.
        TableCase{"EmptyTable", {}, {{0, kDiskMiB}}, {}},
        // A 2 GiB partition is hidden, a 500 MiB one is not; 100 MiB between them is free.
        TableCase{"BigAndSmall", {{7, S(1), S(2048)}, {7, S(2149), S(150)}}, {{2049, 2149}}, {{1, 2049}}},
        // Gaps of exactly 8 MiB give nothing (also at the end), 9 MiB gives free space.
        TableCase{"EightAndNine", {{7, S(1), S(100)}, {7, S(109), S(100)}, {7, S(218), S(2078)}},
                  {{209, 218}},
                  {{218, 2296}}},
        // An entry starting before the previous one's end: no free space
        // between them; free space before the first and after the last entry.
        TableCase{"Descending", {{7, S(300), S(100)}, {7, S(1), S(49)}}, {{0, 300}, {50, kDiskMiB}}, {}},
        // A partition that runs past the disk is cut at its end.
        TableCase{"PastTheEnd", {{7, S(1), 0xFFFFFFF0u}}, {}, {{1, kDiskMiB}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Enumerator, DriveWithoutMediaGivesOneHiddenNonMediaDevice)
{
    // A drive of size 0 stands for a card reader without a card.
    ASSERT_TRUE(WriteDisk(Path("empty.img"), 0, {}));
    const QList<Listed> all = ListDevices(Path("empty.img"));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].kind, 1);
    EXPECT_EQ(all[1].kind, 2);
    EXPECT_EQ(all[1].display, QStringLiteral("NonMedia"));
    EXPECT_TRUE(all[1].hidden);
    EXPECT_EQ(all[1].path, all[0].path);
}

// What cannot hold a disk is refused before it is opened: a pipe would
// hold the open until a writer came, a folder or a character device would
// be a disk of a nonsense size. The refusal comes at once, and a real image
// opens right after.
TEST_F(Enumerator, OpenImageRefusesPathsThatAreNoImageFiles)
{
    const QList<fmtest::ImagePathCase> cases = fmtest::MakeImagePathCases(dir.path());
    ASSERT_FALSE(cases.isEmpty());
    IMDeviceEnum *e = GetDeviceEnumInstance();
    for (const fmtest::ImagePathCase &c : cases) {
        QString path = c.path;
        const fmtest::PipeUnblocker unblocker(cases.first().path);
        EXPECT_EQ(e->OpenImage(nullptr, &path, 7, false), nullptr) << c.name;
        EXPECT_FALSE(unblocker.fired()) << c.name << ": the open waited on the pipe";
        EXPECT_FALSE(fmplat::ImageFileProblemText(c.path, fmplat::CheckImageFile(c.path)).isEmpty()) << c.name;
    }
    ASSERT_TRUE(WriteDisk(Path("real.img"), 4 * MiB, tb::Record({})));
    QString real = Path("real.img");
    EXPECT_NE(e->OpenImage(nullptr, &real, 7, false), nullptr);
    e->CloseImage(&real);
}

TEST_F(Enumerator, OpenImageReusesByPathUnlessForced)
{
    ASSERT_TRUE(WriteDisk(Path("img.bin"), 4 * MiB, tb::Record({})));
    IMDeviceEnum *e = GetDeviceEnumInstance();
    QString path = Path("img.bin");
    QString upper = path;
    EXPECT_EQ(e->OpenImage(nullptr, &path, 1, false), nullptr);
    EXPECT_EQ(e->OpenImage(nullptr, &path, 10, false), nullptr);
    QString missing = Path("missing.bin");
    EXPECT_EQ(e->OpenImage(nullptr, &missing, 7, false), nullptr);

    IMDevice *first = e->OpenImage(nullptr, &path, 7, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetType(), 8); // no file system, no block: a disk image
    EXPECT_EQ(e->OpenImage(nullptr, &path, 7, false), first);
    IMDevice *forced = e->OpenImage(nullptr, &path, 7, true);
    ASSERT_NE(forced, nullptr);
    EXPECT_NE(forced, first);

    QList<IMDevice *> *list = nullptr;
    EXPECT_FALSE(e->GetDevices(nullptr, true));
    ASSERT_TRUE(e->GetDevices(&list, true));
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(e->FindByPath(*list, &path), first);
    quint64 start = 0, end = 0;
    first->GetRange(&start, &end);
    EXPECT_EQ(e->Find(&path, start, end, first->GetClusterSize(), first->GetStartOffset()), first);
    EXPECT_EQ(e->Find(&path, start, end + 1, first->GetClusterSize(), first->GetStartOffset()), nullptr);

    // A released device leaves every list; closing an image releases it.
    forced->Release();
    ASSERT_TRUE(e->GetDevices(&list, false));
    EXPECT_EQ(list->size(), 1);
    e->CloseImage(&path);
    ASSERT_TRUE(e->GetDevices(&list, true));
    EXPECT_TRUE(list->isEmpty());
}

TEST_F(Enumerator, ReleasingAnImageForgetsTheDevicesCarvedFromIt)
{
    // An image made a child of another stays in the image list; when its
    // parent goes, it goes too and must leave every list with it.
    ASSERT_TRUE(WriteDisk(Path("outer.bin"), 4 * MiB, tb::Record({})));
    ASSERT_TRUE(WriteDisk(Path("inner.bin"), 4 * MiB, tb::Record({})));
    IMDeviceEnum *e = GetDeviceEnumInstance();
    QString outerPath = Path("outer.bin"), innerPath = Path("inner.bin");
    IMDevice *outer = e->OpenImage(nullptr, &outerPath, 7, false);
    IMDevice *inner = e->OpenImage(nullptr, &innerPath, 7, false);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    inner->SetParent(outer);
    QList<IMDevice *> *list = nullptr;
    ASSERT_TRUE(e->GetDevices(&list, true));
    ASSERT_EQ(list->size(), 2);
    e->CloseImage(&outerPath);
    ASSERT_TRUE(e->GetDevices(&list, true));
    EXPECT_TRUE(list->isEmpty());
    EXPECT_NE(e->OpenImage(nullptr, &innerPath, 7, false), nullptr);
    e->ReleaseAll();
    ASSERT_TRUE(e->GetDevices(&list, true));
    EXPECT_TRUE(list->isEmpty());
}

TEST_F(Enumerator, RefreshDropsDrivesThatNoLongerOpen)
{
    ASSERT_TRUE(WriteDisk(Path("gone.img"), 2304 * MiB, tb::Record({{7, 2048, S(1100)}})));
    const QList<Listed> before = ListDevices(Path("gone.img"));
    ASSERT_EQ(before.size(), 3); // disk, hidden partition, free space after it
    ASSERT_TRUE(QFile::remove(Path("gone.img")));
    const QList<Listed> after = ListDevices(Path("gone.img"));
    EXPECT_TRUE(after.isEmpty());
}

} // namespace
