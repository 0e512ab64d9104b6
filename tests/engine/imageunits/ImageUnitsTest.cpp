// A whole-disk image file opened by path: it becomes one disk-image unit whose
// partition table reads back exactly as sfdisk wrote it, and the device list
// holds one partition unit per table entry beside it (same file path, no
// parent, the entry's range bounded by the image's data). The image pages
// find the disk unit first by path, so the disk image is what they scan.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "../image/ImageTrailer.h"
#include "device/MDevice.h"
#include "device/MDeviceEnum.h"
#include "NtfsImageSupport.h"
#include "QuietCallback.h"
#include "krinto/Krinto.h"

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_imageUnitsTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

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

    // The device list holds the image and one partition unit per entry; a
    // lookup by path finds the image.
    QList<IMDevice *> *list = nullptr;
    ASSERT_TRUE(devices->GetDevices(&list, true));
    ASSERT_TRUE(list);
    std::vector<TableEntry> listed;
    for (IMDevice *d : *list) {
        if (d == disk || d->GetPath().compare(image, Qt::CaseInsensitive) != 0)
            continue;
        quint64 start = 0, end = 0;
        d->GetRange(&start, &end);
        EXPECT_EQ(d->GetType(), MDeviceKind_PartitionImage);
        EXPECT_EQ(d->GetParent(), nullptr) << "listed units are top-level";
        listed.push_back({quint8(expected.front().type), start, end});
    }
    std::sort(listed.begin(), listed.end(), [](const TableEntry &a, const TableEntry &b) { return a.start < b.start; });
    std::vector<TableEntry> ranges = expected;
    for (TableEntry &e : ranges)
        e.type = expected.front().type;
    EXPECT_EQ(listed, ranges);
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
        if (d->GetPath() == image && d->IsDiskImage())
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

namespace {

constexpr quint64 MiB = 1024 * 1024;

// The FAT32 + NTFS disk of make_fat_ntfs_disk.sh with a dos or gpt table,
// built once into the fixture folder; its files stay beside it.
QString FatNtfsDisk(const QString &label)
{
    const QString image = fmtest::FixtureDir() + "/fat_ntfs_" + label + ".img";
    QByteArray out;
    const int rc = fmtest::Run("flock", {image + ".lock", "sh", "-c", "test -f \"$0\" || bash \"$1\" \"$0\" \"$2\"", image,
                                         QStringLiteral(FM_SOURCE_DIR "/tests/engine/imageunits/make_fat_ntfs_disk.sh"),
                                         label},
                               &out);
    EXPECT_EQ(rc, 0) << out.toStdString();
    return rc == 0 ? image : QString();
}

// Stops an image after `chunks` whole chunks and keeps what was written, as
// the disk tools do at a size limit.
class LimitStop : public fmtest::QuietCallback {
public:
    explicit LimitStop(int chunks) : m_chunks(chunks) {}
    bool IsCancelled() override { return ++m_asks >= m_chunks; }
    qint32 OnEvent(IMDevice *, qint32 code, void *) override
    {
        return code == MEvent_ImageStopped ? MImageStop_Keep : 0;
    }

private:
    int m_chunks;
    int m_asks = 0;
};

// The disk of the fixture as a drive, imaged by the engine (with its block
// and a client trailer) into `target`; `cb` may stop it at a limit.
bool SaveDiskImage(const QString &source, const QString &target, IMCallback *cb)
{
    qputenv("FM_PHYSICAL_DRIVES", source.toUtf8());
    IMDevice *drive = CreateDevice(MDeviceKind_Disk);
    QString drivePath = QStringLiteral("\\\\.\\PhysicalDrive0");
    QString to = target;
    const bool ok = drive->Open(&drivePath) && drive->GetSize() == 100 * MiB && drive->SaveImage(&to, cb) &&
                    AppendImageTrailer(target);
    drive->Release();
    fmtest::ListNoMachineDisks();
    return ok;
}

// The units the root's device list holds for a file, the disk image first.
QList<IMDevice *> UnitsOfFile(IMKrinto *root, const QString &file)
{
    QList<IMDevice *> *devices = nullptr;
    fmtest::QuietCallback cb;
    root->GetDeviceList(&cb, &devices, false);
    QList<IMDevice *> out;
    if (!devices)
        return out;
    for (IMDevice *d : *devices)
        if (d->GetPath() == file)
            out.append(d);
    std::stable_sort(out.begin(), out.end(), [](IMDevice *a, IMDevice *b) {
        quint64 sa = 0, sb = 0;
        a->GetRange(&sa, nullptr);
        b->GetRange(&sb, nullptr);
        return a->IsDiskImage() != b->IsDiskImage() ? a->IsDiskImage() : sa < sb;
    });
    return out;
}

// Scans a partition unit and checks every reference file of `files` reads
// back byte-exact through the engine, and that the listing is fls's.
void ExpectFilesReadBack(IMKrinto *root, IMDevice *part, const QString &disk, quint64 startSector, const QString &files)
{
    fmtest::QuietCallback cb;
    root->Reset();
    root->Scan(part, ScanType_Delete, &cb);
    const QHash<QString, ntfstest::Entry> got = ntfstest::EngineListing(part->GetFileManager());
    QString error;
    const QHash<QString, ntfstest::Entry> fls = ntfstest::FlsListing(disk, &error, qint64(startSector));
    ASSERT_FALSE(fls.isEmpty()) << error.toStdString();
    for (const ntfstest::Entry &want : fls) {
        EXPECT_TRUE(got.contains(want.path)) << "fls lists, the engine does not: " << want.path.toStdString();
    }
    const quint32 cs = part->GetClusterSize();
    int compared = 0;
    QDirIterator it(files, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(files).relativeFilePath(file);
        SCOPED_TRACE(rel.toStdString());
        ASSERT_TRUE(got.contains(rel)) << "missing from the scan";
        const ntfstest::Entry e = got.value(rel);
        const quint64 size = quint64(QFileInfo(file).size());
        EXPECT_EQ(e.size, size);
        QByteArray data(int((size + cs - 1) / cs * cs), 0);
        ASSERT_TRUE(part->GetFileManager()->ReadFileData(e.id, 0, data.data(), quint32(data.size())));
        data.truncate(int(size));
        EXPECT_EQ(fmtest::Sha256(data), fmtest::Sha256OfFile(file));
        ++compared;
    }
    EXPECT_EQ(compared, 3);
}

struct ReopenCase {
    const char *name;
    const char *label;  // partition table
    bool engineImage;   // an image the engine wrote (block and trailer), else the plain disk file
};

class ReopenedImage : public ::testing::TestWithParam<ReopenCase> {};

} // namespace

// A disk image reopened by path lists the disk and its FAT32 and NTFS
// partitions at the table's offsets; each scans like fls and gives its files
// back byte for byte; closing the image takes all three units away.
TEST_P(ReopenedImage, ListsItsPartitionsAndReadsTheirFiles)
{
    for (const char *tool : {"sfdisk", "mkntfs", "ntfscp", "mkfs.vfat", "mcopy", "fls", "flock"})
        FM_REQUIRE_TOOL(tool);
    const ReopenCase &c = GetParam();
    const QString disk = FatNtfsDisk(c.label);
    ASSERT_FALSE(disk.isEmpty());
    const std::vector<TableEntry> table = SfdiskEntries(disk);
    ASSERT_EQ(table.size(), 2u);
    QTemporaryDir dir(fmtest::FixtureDir() + "/reopen-XXXXXX");
    QString path = disk;
    if (c.engineImage) {
        path = dir.filePath("x.img");
        ASSERT_TRUE(SaveDiskImage(disk, path, nullptr));
        ASSERT_EQ(QFileInfo(path).size(), qint64(100 * MiB + 4096 + 512));
    }

    IMKrinto *root = GetKrintoObj();
    root->OpenImage(nullptr, &path);
    const QList<IMDevice *> units = UnitsOfFile(root, path);
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0]->GetType(), MDeviceKind_DiskImage);
    EXPECT_EQ(units[0]->GetSize(), 100 * MiB);
    const qint32 fileSystems[] = {MFS_FAT32, MFS_NTFS};
    for (int i = 0; i < 2; ++i) {
        IMDevice *part = units[i + 1];
        SCOPED_TRACE(::testing::Message() << table[size_t(i)]);
        quint64 start = 0, end = 0;
        part->GetRange(&start, &end);
        EXPECT_EQ(start, table[size_t(i)].start);
        EXPECT_EQ(end, table[size_t(i)].end);
        EXPECT_EQ(part->GetType(), MDeviceKind_PartitionImage);
        EXPECT_EQ(part->GetParent(), nullptr);
        EXPECT_EQ(part->GetFileSystemType(), fileSystems[i]);
        ExpectFilesReadBack(root, part, disk, table[size_t(i)].start / 512,
                            disk + (i == 0 ? ".files/fat" : ".files/ntfs"));
    }
    root->Reset();
    root->CloseImage(&path);
    EXPECT_TRUE(UnitsOfFile(root, path).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Images, ReopenedImage,
                         ::testing::Values(ReopenCase{"MbrEngineImage", "dos", true},
                                           ReopenCase{"MbrPlainDisk", "dos", false},
                                           ReopenCase{"GptEngineImage", "gpt", true},
                                           ReopenCase{"GptPlainDisk", "gpt", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// An image stopped at a size limit (two 32 MiB chunks) ends inside the NTFS
// partition: the partition is cut at the image's data end, and no read of
// the disk or the partition returns the engine block or the trailer as data.
TEST(ReopenedImageBounds, APartitionCutByTheLimitEndsAtTheImageData)
{
    for (const char *tool : {"sfdisk", "mkntfs", "ntfscp", "mkfs.vfat", "mcopy", "fls", "flock"})
        FM_REQUIRE_TOOL(tool);
    const QString disk = FatNtfsDisk("dos");
    ASSERT_FALSE(disk.isEmpty());
    QTemporaryDir dir(fmtest::FixtureDir() + "/reopen-XXXXXX");
    QString path = dir.filePath("limit.img");
    LimitStop stop(2);
    ASSERT_TRUE(SaveDiskImage(disk, path, &stop));
    const quint64 data = 64 * MiB;
    ASSERT_EQ(QFileInfo(path).size(), qint64(data + 4096 + 512));

    IMKrinto *root = GetKrintoObj();
    root->OpenImage(nullptr, &path);
    const QList<IMDevice *> units = UnitsOfFile(root, path);
    ASSERT_EQ(units.size(), 3);
    IMDevice *image = units[0], *fat = units[1], *ntfs = units[2];
    EXPECT_EQ(image->GetSize(), data);
    quint64 start = 0, end = 0;
    ntfs->GetRange(&start, &end);
    EXPECT_EQ(start, 83968u * 512);
    EXPECT_EQ(end, data);

    // The last bytes of data are the disk's; what lies past them reads as
    // zeros or not at all, never as the block that follows in the file.
    QFile source(disk);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.seek(qint64(data - 512)));
    const QByteArray lastSector = source.read(512);
    const QByteArray zeros(4096 - 512, '\0');
    for (IMDevice *unit : {image, ntfs}) {
        quint64 unitStart = 0;
        unit->GetRange(&unitStart, nullptr);
        for (bool clamp : {false, true}) {
            SCOPED_TRACE(::testing::Message() << unit->GetDisplayName().toStdString() << " clamp " << clamp);
            QByteArray buffer(4096, '\x55');
            ASSERT_TRUE(unit->Read(data - 512 - unitStart, buffer.data(), 4096, 0, clamp));
            EXPECT_EQ(buffer.left(512), lastSector);
            EXPECT_EQ(buffer.mid(512), zeros);
            QByteArray past(512, '\x55');
            EXPECT_FALSE(unit->Read(data - unitStart, past.data(), 512, 0, clamp));
            EXPECT_FALSE(past.startsWith(QByteArray::fromHex("eeffe0ff")));
        }
    }
    // The partition the limit left whole still gives its files back.
    ExpectFilesReadBack(root, fat, disk, 2048, disk + ".files/fat");
    root->Reset();
    root->CloseImage(&path);
}
