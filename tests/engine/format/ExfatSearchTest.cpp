// The exFAT analyzer's search way: on a device that is not (or no longer)
// an exFAT volume, directories are gathered blind and the old volume's
// geometry is voted from them before any record is handed over.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <cstring>

#include "FormatHarness.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/format/MExfatFormat.h"

namespace {

using fmtformat::Found;
using fmtformat::ManifestEntry;

// ---------------------------------------------------------------- real volume

struct LostCase {
    const char *name;
    const char *fixture; // "exfatlost": boot region zeroed; "exfatntfs": formatted again as NTFS
    qint32 scanType;
    QList<int> only; // empty: the analyzers the scan plan chooses
};

void PrintTo(const LostCase &c, std::ostream *os) { *os << c.name; }

// The old files that must come back at their old paths: all of them, or
// those the fixture's expect.txt marks (their data and directories survived).
QSet<QString> ExpectedBack(const QString &dir, const QList<ManifestEntry> &manifest)
{
    QSet<QString> out;
    QFile expect(dir + QStringLiteral("/expect.txt"));
    if (!expect.open(QIODevice::ReadOnly)) {
        for (const ManifestEntry &e : manifest)
            out.insert(e.path);
        return out;
    }
    for (const QByteArray &line : expect.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 2 && parts[1] == "2") // at its old path
            out.insert(QString::fromUtf8(parts[0]));
    }
    return out;
}

class ExfatRealVolume : public ::testing::TestWithParam<LostCase> {};

// mkfs.exfat and exfat-fuse wrote the volume; then its boot region was
// zeroed, or it was formatted with another file system, so the scanned
// device carries no exFAT boot sector.
TEST_P(ExfatRealVolume, OldFilesComeBackWithTheirFoldersAndContents)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("fls");
    FM_REQUIRE_TOOL("blkls");
    const QString dir = fmtformat::BuildFixture(QString::fromLatin1(GetParam().fixture));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_FALSE(manifest.isEmpty());
    const QSet<QString> back = ExpectedBack(dir, manifest);
    ASSERT_FALSE(back.isEmpty()) << "the fixture left nothing to recover";
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", GetParam().scanType, -1, GetParam().only);
    ASSERT_TRUE(r.ran);
    int missing = 0;
    QSet<QString> folders;
    for (const ManifestEntry &e : manifest) {
        if (!back.contains(e.path))
            continue;
        SCOPED_TRACE(e.path.toStdString());
        int atPath = 0;
        for (const Found &f : r.items) {
            if (f.folder || f.path != e.path)
                continue;
            ++atPath;
            EXPECT_EQ(f.size, e.size);
            EXPECT_EQ(f.sha256, e.sha256) << "contents differ";
        }
        EXPECT_EQ(atPath, 1) << "listed at its old path " << atPath << " times";
        missing += atPath == 0;
        const QStringList parts = e.path.split(QLatin1Char('/'));
        for (int k = 1; k < parts.size(); ++k)
            folders.insert(QStringList(parts.mid(0, k)).join(QLatin1Char('/')));
    }
    for (const QString &folder : folders) {
        bool listed = false;
        for (const Found &f : r.items)
            listed = listed || (f.folder && f.path == folder);
        EXPECT_TRUE(listed) << folder.toStdString();
    }
    if (missing) {
        for (const Found &f : r.items)
            std::cerr << f.volume.toStdString() << " : " << f.path.toStdString() << " " << f.size << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scans, ExfatRealVolume,
    ::testing::Values(LostCase{"lost_boot_partition_search", "exfatlost", ScanType_DelPartition, {}},
                      LostCase{"lost_boot_exfat_only", "exfatlost", ScanType_FileSystemChange, {MAnalyzer_ExFatFormat}},
                      LostCase{"formatted_ntfs_fs_change", "exfatntfs", ScanType_FileSystemChange, {}},
                      LostCase{"formatted_ntfs_zero_partition", "exfatntfs", ScanType_ZeroPartition, {}}),
    [](const ::testing::TestParamInfo<LostCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- made-up volumes

constexpr quint32 kSector = 512;
constexpr quint32 kCluster = 4096;
constexpr quint64 kHeapBase = (1u << 20) + 3 * kSector; // cluster 0 at an odd sector offset
constexpr quint32 kRootCluster = 4;

void Put16(char *p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void Put32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
void Put64(char *p, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

// One entry set: file, stream extension and name entries.
QByteArray EntrySet(const QString &name, bool folder, quint32 firstCluster, quint64 size)
{
    const int nameEntries = (name.size() + 14) / 15;
    QByteArray set((2 + nameEntries) * 32, '\0');
    char *file = set.data();
    file[0] = char(0x85);
    file[1] = char(1 + nameEntries);
    Put16(file + 4, folder ? 0x10 : 0x20);
    const quint32 stamp = (quint32((2021 - 1980) << 9 | 5 << 5 | 17) << 16) | (10 << 11 | 20 << 5);
    Put32(file + 8, stamp);
    Put32(file + 12, stamp);
    Put32(file + 16, stamp);
    set[32] = char(0xC0);
    set[33] = char(0x03); // allocation possible, no FAT chain
    set[35] = char(name.size());
    char *stream = set.data() + 32;
    Put64(stream + 8, size);
    Put32(stream + 20, firstCluster);
    Put64(stream + 24, size);
    for (int n = 0; n < nameEntries; ++n) {
        char *e = set.data() + (2 + n) * 32;
        e[0] = char(0xC1);
        for (int c = 0; c < 15 && n * 15 + c < name.size(); ++c)
            Put16(e + 2 + c * 2, name.at(n * 15 + c).unicode());
    }
    return set;
}

QByteArray FileContents(const QString &name, int size)
{
    QByteArray out;
    int i = 0;
    while (out.size() < size)
        out += QCryptographicHash::hash((name + QString::number(i++)).toUtf8(), QCryptographicHash::Sha256);
    return out.left(size);
}

struct MadeFile {
    QString path;
    QByteArray contents;
};

struct SearchCase {
    const char *name;
    int folders;          // folders below the root, one directory cluster each
    int filesInFirst;     // files in the first folder (its directory spans sectors when many)
    bool handedOver;      // some vote supports the geometry
    bool adjacent = false; // each folder's first file lies in the cluster right after its directory
    bool typed = false;    // the files are PNG pictures (their contents vote), not data of no known type
};

// A volume image without boot region: a root directory naming the folders
// and one directory per folder listing its files, each file's data after
// its directory (right after it when adjacent, else two clusters further)
// and after the previous file.
QString MakeVolume(const SearchCase &c, QList<MadeFile> *files)
{
    const QString path = fmtest::FixtureDir() + QStringLiteral("/exfat_search_%1.img").arg(c.name);
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Truncate) || !f.resize(8 << 20))
        return {};
    auto writeAt = [&](quint64 cluster, const QByteArray &bytes) {
        f.seek(qint64(kHeapBase + cluster * kCluster));
        f.write(bytes);
    };
    QByteArray root(32 * 3, '\0');
    root[0] = char(0x83); // volume label
    root[32] = char(0x81); // allocation bitmap
    Put32(root.data() + 32 + 20, 2);
    Put64(root.data() + 32 + 24, 512);
    root[64] = char(0x82); // up-case table
    Put32(root.data() + 64 + 20, 3);
    Put64(root.data() + 64 + 24, 5836);
    quint32 next = 10;
    for (int k = 0; k < c.folders; ++k) {
        const QString name = QStringLiteral("Folder%1").arg(k);
        const int count = k == 0 ? c.filesInFirst : 1;
        // The first folder's directory takes as many clusters as its sets need.
        const quint32 dirClusters = quint32((count * 96 + kCluster - 1) / kCluster);
        root += EntrySet(name, true, next, quint64(dirClusters) * kCluster);
        quint32 data = next + dirClusters + (c.adjacent ? 0 : 2);
        QByteArray dir;
        for (int n = 0; n < count; ++n) {
            const QString fileName = QStringLiteral("f%1_%2.%3").arg(k).arg(n).arg(c.typed ? "png" : "bin");
            QByteArray bytes = FileContents(fileName, 700 + 3 * n);
            if (c.typed)
                bytes.replace(0, 16, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
            dir += EntrySet(fileName, false, data, quint64(bytes.size()));
            writeAt(data, bytes);
            files->append({name + QLatin1Char('/') + fileName, bytes});
            ++data;
        }
        writeAt(next, dir);
        next = data + 3;
    }
    writeAt(kRootCluster, root);
    return path;
}

void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

class ExfatGeometryVote : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ExfatGeometryVote, RecordsReachTheWorkVolumeOnlyAfterAClearVote)
{
    const SearchCase &c = GetParam();
    QList<MadeFile> files;
    const QString path = MakeVolume(c, &files);
    ASSERT_FALSE(path.isEmpty());
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        const fmtformat::Result r =
            fmtformat::ScanImage(path, ScanType_FileSystemChange, -1, {MAnalyzer_ExFatFormat});
        ASSERT_TRUE(r.ran);
        if (!c.handedOver) {
            EXPECT_TRUE(r.items.isEmpty()) << r.items.size() << " items, first " << r.items.first().path.toStdString();
        } else {
            for (const MadeFile &m : files) {
                SCOPED_TRACE(m.path.toStdString());
                int seen = 0;
                for (const Found &f : r.items) {
                    if (f.path.section(QLatin1Char('/'), -1) != m.path.section(QLatin1Char('/'), -1))
                        continue;
                    ++seen;
                    EXPECT_EQ(f.path, m.path);
                    EXPECT_EQ(f.size, quint64(m.contents.size()));
                    EXPECT_EQ(f.sha256, QCryptographicHash::hash(m.contents, QCryptographicHash::Sha256).toHex());
                }
                EXPECT_EQ(seen, 1);
            }
            int folders = 0;
            for (const Found &f : r.items)
                folders += f.folder;
            EXPECT_EQ(folders, c.folders);
        }
    }
    // What the analyzer gathered either reached a file manager that is gone
    // now or was released by the analyzer itself.
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, ExfatGeometryVote,
    ::testing::Values(
        // The first folder's directory never votes (nothing lies below it),
        // so n folders give n - 1 votes; more than five make the geometry.
        SearchCase{"six_votes", 7, 1, true}, SearchCase{"five_votes", 6, 1, false},
        SearchCase{"two_folders", 2, 1, false},
        // Directories right before their first file's data only suggest a
        // geometry: without files of a known type nothing confirms it.
        SearchCase{"two_folders_before_their_data", 2, 1, false, true},
        // Files whose first cluster holds their type's signature vote, right
        // after their folders or a few clusters further.
        SearchCase{"two_folders_of_pictures_before_their_data", 2, 1, true, true, true},
        SearchCase{"two_folders_of_pictures", 2, 1, true, false, true},
        SearchCase{"one_folder_of_pictures", 1, 3, true, false, true},
        // A directory over three clusters whose sectors all begin an entry set.
        SearchCase{"long_directory", 7, 120, true}),
    [](const ::testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

// Feeds the image to the analyzer buffer by buffer, as the deep scan does;
// `before` runs ahead of each buffer with its offset.
template <typename Before>
void Feed(MExfatFormat *exfat, const QByteArray &bytes, quint32 perBuffer, Before before)
{
    MAnalyzeBuffer buffer(kSector, perBuffer);
    const qint64 step = qint64(perBuffer) * kSector;
    for (qint64 at = 0; at + step <= bytes.size(); at += step) {
        before(quint64(at));
        buffer.Reset();
        std::memcpy(buffer.SectorAt(0), bytes.constData() + at, size_t(step));
        exfat->SaveFileInfor(quint64(at), &buffer);
    }
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------- cancellation

// A scan cancelled after some directories were gathered, before any vote was
// clear: the analyzer keeps nothing alive and hands nothing over.
TEST(ExfatSearchCancelled, GatheredDirectoriesAreReleased)
{
    QList<MadeFile> files;
    const QString path = MakeVolume({"cancelled", 9, 1, true, true}, &files);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray bytes = ReadAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        std::unique_ptr<MDevice, fmtformat::DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
        QString p = path;
        ASSERT_TRUE(device->Open(&p));
        fmtformat::Callback cb;
        static_cast<MFileManager *>(device->GetFileManager())->SetCallback(&cb);
        auto *exfat = new MExfatFormat(device.get(), &cb, true);
        ASSERT_TRUE(exfat->SearchWay());
        int waitingAtCancel = 0;
        // The root and the first folders lie in the second megabyte; the
        // scan is cancelled just before the third folder's directory.
        const quint64 cancelAt = kHeapBase + 20 * kCluster;
        Feed(exfat, bytes, 8, [&](quint64 at) {
            if (at >= cancelAt && cb.cancelAfter < 0) {
                waitingAtCancel = exfat->WaitingDirectoryCount();
                cb.cancelAfter = 0;
            }
        });
        EXPECT_GE(waitingAtCancel, 2) << "the case must cancel with directories gathered";
        exfat->Clear();
        exfat->AnalyzeFinish(false);
        EXPECT_EQ(exfat->WaitingDirectoryCount(), 0);
        IMDevice *work = exfat->Device();
        exfat->Release();
        ASSERT_NE(work, device.get());
        auto *fm = static_cast<MFileManager *>(work->GetFileManager());
        fm->FinishTree();
        MFileID root = 0;
        ASSERT_TRUE(fm->GetRoot(&root));
        fmtformat::Result listed;
        fmtformat::Walk(fm, root, QString(), QString(), &listed, 0);
        EXPECT_TRUE(listed.items.isEmpty());
    }
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

// ---------------------------------------------------------------- look-alike input

struct NoiseCase {
    const char *name;
    int breakEvery; // a zero sector every this many sectors (0: never)
};

void PrintTo(const NoiseCase &c, std::ostream *os) { *os << c.name; }

class ExfatSearchNoise : public ::testing::TestWithParam<NoiseCase> {};

// Sectors packed with well-formed entry sets naming random clusters: the
// search must end, must not make up a volume, and must release all it read.
TEST_P(ExfatSearchNoise, EndsWithoutAVolumeAndReleasesWhatItRead)
{
    const QString path = fmtest::FixtureDir() + QStringLiteral("/exfat_search_noise_%1.img").arg(GetParam().name);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QRandomGenerator rng(77);
        QByteArray set = EntrySet(QStringLiteral("x.bin"), false, 0, 0);
        const int sectors = 8 * 2048; // 8 MiB
        QByteArray sector(int(kSector), '\0');
        for (int s = 0; s < sectors; ++s) {
            sector.fill('\0');
            if (GetParam().breakEvery == 0 || s % GetParam().breakEvery != 0) {
                for (int at = 0; at + set.size() <= sector.size(); at += set.size()) {
                    const bool folder = rng.bounded(3) == 0;
                    set = EntrySet(QStringLiteral("n%1.bin").arg(rng.bounded(1000)), folder, rng.generate(),
                                   folder ? quint64(kCluster) << rng.bounded(3) : rng.bounded(100000));
                    std::memcpy(sector.data() + at, set.constData(), size_t(set.size()));
                }
                // The tail entries of the sector start a set that the next
                // sector cannot finish; it still begins with valid types.
            }
            f.write(sector);
        }
    }
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        const fmtformat::Result r =
            fmtformat::ScanImage(path, ScanType_FileSystemChange, -1, {MAnalyzer_ExFatFormat});
        ASSERT_TRUE(r.ran);
        EXPECT_TRUE(r.items.isEmpty()) << r.items.size() << " items listed from noise";
        EXPECT_LE(r.volumes, 1);
    }
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ExfatSearchNoise,
                         ::testing::Values(NoiseCase{"one_long_run", 0}, NoiseCase{"many_short_runs", 4}),
                         [](const ::testing::TestParamInfo<NoiseCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- no work volume

// When the work volume cannot be made (here: the image vanished after it was
// opened), the device stays as it was and nothing is handed to it.
TEST(ExfatSearchWithoutWorkVolume, LeavesTheScannedDeviceAlone)
{
    QList<MadeFile> files;
    const QString path = MakeVolume({"vanishing", 8, 1, true, true}, &files);
    ASSERT_FALSE(path.isEmpty());
    const QByteArray bytes = ReadAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        std::unique_ptr<MDevice, fmtformat::DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
        QString p = path;
        ASSERT_TRUE(device->Open(&p));
        ASSERT_TRUE(QFile::remove(path));
        fmtformat::Callback cb;
        auto *fm = static_cast<MFileManager *>(device->GetFileManager());
        fm->SetCallback(&cb);
        auto *exfat = new MExfatFormat(device.get(), &cb, true);
        EXPECT_FALSE(exfat->SearchWay());
        EXPECT_EQ(exfat->Device(), device.get());
        EXPECT_EQ(device->GetFirstChild(), nullptr);
        Feed(exfat, bytes, 2048, [](quint64) {});
        exfat->AnalyzeFinish(false);
        exfat->Release();
        fm->FinishTree();
        MFileID root = 0;
        ASSERT_TRUE(fm->GetRoot(&root));
        fmtformat::Result listed;
        fmtformat::Walk(fm, root, QString(), device->GetDisplayName(), &listed, 0);
        EXPECT_TRUE(listed.items.isEmpty());
        // The device still reads.
        QByteArray sector(int(kSector), '\0');
        EXPECT_TRUE(device->Read(kHeapBase + kRootCluster * kCluster, sector.data(), kSector, 0, true));
        EXPECT_EQ(quint8(sector[0]), 0x83);
    }
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

} // namespace
