// A whole-disk image file opened by path: it becomes one disk-image unit whose
// partition table reads back exactly as sfdisk wrote it. The image's
// partitions are not added to the device list as units of their own: a disk
// image is scanned whole (its lost volumes are found by the raw search) or one
// of its partitions is picked with "-Volume<n>"; a partition unit sharing the
// image's path would be found first by the image pages' lookup by path and
// only that partition would be scanned.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "device/MDeviceEnum.h"
#include "NtfsImageSupport.h"
#include "QuietCallback.h"
#include "krinto/Krinto.h"

namespace {

struct TableEntry {
    quint8 type;
    quint64 start;
    quint64 end;
    bool operator==(const TableEntry &o) const { return type == o.type && start == o.start && end == o.end; }
};

std::ostream &operator<<(std::ostream &os, const TableEntry &e)
{
    return os << "{type " << int(e.type) << ", " << e.start << ".." << e.end << "}";
}

bool IsExtendedContainer(const QString &dosType)
{
    const int t = dosType.toInt(nullptr, 16);
    return t == 0x05 || t == 0x0F || t == 0x85;
}

// The partitions sfdisk reports for the image, as the engine lists them: an
// extended container is a frame for its logical partitions, not a partition;
// every GPT entry carries the protective type 0xEE.
std::vector<TableEntry> SfdiskEntries(const QString &image)
{
    std::vector<TableEntry> out;
    QByteArray json;
    if (fmtest::Run("sfdisk", {"-J", image}, &json) != 0)
        return out;
    const QJsonObject table = QJsonDocument::fromJson(json).object().value("partitiontable").toObject();
    const bool gpt = table.value("label").toString() == "gpt";
    const quint64 sector = quint64(table.value("sectorsize").toInt(512));
    for (const QJsonValue &v : table.value("partitions").toArray()) {
        const QJsonObject p = v.toObject();
        const QString type = p.value("type").toString();
        if (!gpt && IsExtendedContainer(type))
            continue;
        const quint64 start = quint64(p.value("start").toDouble()) * sector;
        const quint64 size = quint64(p.value("size").toDouble()) * sector;
        out.push_back({gpt ? quint8(0xEE) : quint8(type.toUInt(nullptr, 16)), start, start + size});
    }
    std::sort(out.begin(), out.end(), [](const TableEntry &a, const TableEntry &b) { return a.start < b.start; });
    return out;
}

std::vector<TableEntry> EngineEntries(IMDevice *device)
{
    QList<MPartitionEntry> entries;
    device->EnumPartitions(&entries);
    std::vector<TableEntry> out;
    for (const MPartitionEntry &e : entries)
        out.push_back({e.type, e.start, e.end});
    std::sort(out.begin(), out.end(), [](const TableEntry &a, const TableEntry &b) { return a.start < b.start; });
    return out;
}

struct DiskLayout {
    const char *name;
    const char *script; // sfdisk input
    const char *fill;   // shell command that puts a file system into the first partition; %1 is the image
    qint32 firstFs;     // the file system then found in the first partition
};

class ImageUnits : public ::testing::TestWithParam<DiskLayout> {};

} // namespace

TEST_P(ImageUnits, DiskImageListsItsTableLikeSfdisk)
{
    FM_REQUIRE_TOOL("sfdisk");
    QTemporaryDir dir;
    const QString image = dir.filePath(QString("%1.img").arg(GetParam().name));
    ASSERT_EQ(fmtest::Shell(QString("truncate -s 40M '%1' && printf '%2' | sfdisk -q '%1'").arg(image, GetParam().script)),
              0);
    if (*GetParam().fill) {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        FM_REQUIRE_TOOL("mkfs.exfat");
        ASSERT_EQ(fmtest::Shell(QString(GetParam().fill).arg(image)), 0);
    }
    const std::vector<TableEntry> expected = SfdiskEntries(image);
    ASSERT_GE(expected.size(), 2u);

    IMDeviceEnum *devices = GetDeviceEnumInstance();
    QString path = image;
    IMDevice *disk = devices->OpenImage(nullptr, &path, MDeviceKind_ImageOpening, false);
    ASSERT_TRUE(disk);
    struct Close {
        IMDeviceEnum *devices;
        QString path;
        ~Close() { devices->CloseImage(&path); }
    } close{devices, image};

    EXPECT_EQ(disk->GetType(), MDeviceKind_DiskImage);
    EXPECT_TRUE(disk->IsDisk());
    EXPECT_EQ(disk->GetSize(), quint64(40) << 20);
    EXPECT_EQ(EngineEntries(disk), expected);

    // Opening the same path again hands back the same unit.
    EXPECT_EQ(devices->OpenImage(nullptr, &path, MDeviceKind_ImageOpening, false), disk);

    // The device list holds the image once; no other unit answers to its path.
    QList<IMDevice *> *list = nullptr;
    ASSERT_TRUE(devices->GetDevices(&list, true));
    ASSERT_TRUE(list);
    int withPath = 0;
    for (IMDevice *d : *list)
        withPath += d->GetPath().compare(image, Qt::CaseInsensitive) == 0 ? 1 : 0;
    EXPECT_EQ(withPath, 1);
    EXPECT_EQ(devices->FindByPath(*list, &path), disk);

    // Each table entry opens as a partition of the image over exactly its range.
    for (const TableEntry &e : expected) {
        IMDevice *part = disk->GetOrCreatePartition(e.start, e.end);
        ASSERT_TRUE(part) << e;
        EXPECT_EQ(part->GetType(), MDeviceKind_PartitionImage) << e;
        EXPECT_EQ(part->GetParent(), disk) << e;
        EXPECT_EQ(part->GetSize(), e.end - e.start) << e;
        if (e.start == expected.front().start) {
            EXPECT_EQ(part->GetFileSystemType(), GetParam().firstFs) << e;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ImageUnits,
    ::testing::Values(DiskLayout{"dos", "label: dos\\nstart=2048, size=8192, type=c\\n"
                                        "start=12288, size=20480, type=83\\n", "", MFS_Unknown},
                      // A file system in the first partition must not make the
                      // whole disk look like a volume image.
                      DiskLayout{"dos_fat32", "label: dos\\nstart=2048, size=69632, type=c\\n"
                                              "start=71680, size=8192, type=83\\n",
                                 "mkfs.vfat -F 32 -h 2048 --offset 2048 '%1' 34816 >/dev/null 2>&1 && "
                                 "echo hello > '%1.txt' && mcopy -i '%1@@1048576' '%1.txt' ::/HELLO.TXT",
                                 MFS_FAT32},
                      DiskLayout{"dos_logical", "label: dos\\nstart=2048, size=8192, type=7\\n"
                                                "start=12288, size=61440, type=f\\n"
                                                "start=14336, size=10240, type=83\\n"
                                                "start=26624, size=4096, type=b\\n", "", MFS_Unknown},
                      DiskLayout{"gpt", "label: gpt\\nstart=2048, size=8192, name=one\\n"
                                        "start=12288, size=20480, name=two\\n", "", MFS_Unknown},
                      DiskLayout{"gpt_exfat", "label: gpt\\nstart=2048, size=16384, name=one\\n"
                                              "start=18432, size=20480, name=two\\n",
                                 "truncate -s 8M '%1.vol' && mkfs.exfat '%1.vol' >/dev/null 2>&1 && "
                                 "dd if='%1.vol' of='%1' bs=512 seek=2048 conv=notrunc status=none", MFS_ExFAT}),
    [](const ::testing::TestParamInfo<DiskLayout> &info) { return std::string(info.param.name); });

// Through the root object as the application uses it: a disk image opened by
// path lists its three partitions (NTFS, FAT32, exFAT), each opens as a
// partition of the image with its file system, and a quick scan of each
// lists what The Sleuth Kit lists in it.
TEST(ImageUnitsScan, EachPartitionOfADiskImageScansLikeFls)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkntfs", "ntfs-3g", "mkfs.vfat", "mcopy", "mkfs.exfat", "mount.exfat-fuse",
                             "fls", "flock"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse) for ntfs-3g and exfat-fuse: skipped";
    const QString image = fmtest::FixtureDir() + "/three_volume_disk.img";
    QByteArray out;
    ASSERT_EQ(fmtest::Run("flock", {image + ".lock", "sh", "-c", "test -f \"$0\" || bash \"$1\" \"$0\"", image,
                                    QStringLiteral(FM_SOURCE_DIR "/tests/engine/imageunits/make_three_volume_disk.sh")},
                          &out),
              0)
        << out.toStdString();
    const std::vector<TableEntry> table = SfdiskEntries(image);
    ASSERT_EQ(table.size(), 3u);

    IMKrinto *root = GetKrintoObj();
    fmtest::QuietCallback cb;
    QString path = image;
    root->OpenImage(nullptr, &path);
    struct Close {
        IMKrinto *root;
        QString path;
        ~Close() { root->CloseImage(&path); }
    } close{root, image};
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(&cb, &devices, false);
    ASSERT_TRUE(devices);
    IMDevice *disk = nullptr;
    for (IMDevice *d : *devices)
        if (d->GetPath() == image)
            disk = d;
    ASSERT_TRUE(disk) << "the opened image is in the device list";
    EXPECT_EQ(disk->GetType(), MDeviceKind_DiskImage);
    EXPECT_EQ(EngineEntries(disk), table);

    const qint32 fileSystems[] = {MFS_NTFS, MFS_FAT32, MFS_ExFAT};
    for (size_t i = 0; i < table.size(); ++i) {
        const TableEntry &e = table[i];
        SCOPED_TRACE(::testing::Message() << e);
        IMDevice *part = disk->GetOrCreatePartition(e.start, e.end);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->GetFileSystemType(), fileSystems[i]);
        root->Reset();
        root->Scan(part, ScanType_Delete, &cb);
        QString error;
        const QHash<QString, ntfstest::Entry> expected = ntfstest::FlsListing(image, &error, qint64(e.start / 512));
        ASSERT_FALSE(expected.isEmpty()) << error.toStdString();
        const QHash<QString, ntfstest::Entry> got = ntfstest::EngineListing(part->GetFileManager());
        for (const ntfstest::Entry &want : expected) {
            SCOPED_TRACE(want.path.toStdString());
            const auto it = got.find(want.path);
            ASSERT_NE(it, got.end()) << "missing from the scan";
            EXPECT_EQ(it->folder, want.folder);
            EXPECT_EQ(it->deleted, want.deleted);
            if (!want.folder) {
                EXPECT_EQ(it->size, want.size);
            }
        }
        for (const ntfstest::Entry &have : got) {
            if (!have.deleted && !have.path.startsWith("NoParentFolder")) {
                EXPECT_TRUE(expected.contains(have.path)) << "the scan lists what fls does not: "
                                                          << have.path.toStdString();
            }
        }
    }
    root->Reset();
}
