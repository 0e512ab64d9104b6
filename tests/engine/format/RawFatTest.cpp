// The raw search's FAT32 and exFAT side: lost volumes whose boot sectors are
// gone come back from their FATs and directories, and the vote and
// boot-sector rules hold at their edges.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <memory>

#include "FormatHarness.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/format/MRawScan.h"

namespace {

using fmtformat::Found;
using fmtformat::ManifestEntry;

constexpr quint32 kRawSector = 512;

// ---------------------------------------------------------------- real disk

// The volumes of a file system below a device, by start.
QList<IMDevice *> VolumesOf(IMDevice *device, qint32 fsType, int depth = 0)
{
    QList<IMDevice *> out;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (c->GetFileSystemType() == fsType)
            out.append(c);
        if (depth < 4)
            out += VolumesOf(c, fsType, depth + 1);
    }
    std::sort(out.begin(), out.end(), [](IMDevice *x, IMDevice *y) {
        quint64 a = 0, b = 0, e = 0;
        x->GetRange(&a, &e);
        y->GetRange(&b, &e);
        return a < b;
    });
    return out;
}

QList<Found> ListedOn(IMDevice *volume)
{
    auto *fm = static_cast<MFileManager *>(volume->GetFileManager());
    fm->FinishTree();
    MFileID root = 0;
    fmtformat::Result listed;
    if (fm->GetRoot(&root))
        fmtformat::Walk(fm, root, QString(), QString(), &listed, 0);
    return listed.items;
}

// Where a volume holds the tree, and which of its top folders (all when empty).
struct Holds {
    QString prefix;
    QStringList tops;
};

struct LostVolumeCase {
    const char *name;
    qint32 fsType;
    QList<Holds> volumes; // the volumes of this file system, in disk order
};

// Every old file at its old path with its old contents, and nothing listed
// where it never was (no file of another volume, none in a wrong folder).
void ExpectVolumeHolds(IMDevice *volume, const Holds &holds, const QList<ManifestEntry> &manifest)
{
    const QList<Found> listed = ListedOn(volume);
    QMap<QString, ManifestEntry> expected;
    QSet<QString> folders;
    for (const ManifestEntry &e : manifest) {
        if (!holds.tops.isEmpty() && !holds.tops.contains(e.path.section(QLatin1Char('/'), 0, 0)))
            continue;
        const QString path = holds.prefix + e.path;
        expected.insert(path, e);
        for (QString f = path.section(QLatin1Char('/'), 0, -2); !f.isEmpty(); f = f.section(QLatin1Char('/'), 0, -2))
            folders.insert(f);
    }
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        bool seen = false;
        for (const Found &f : listed) {
            if (f.folder || f.path != it.key())
                continue;
            seen = true;
            EXPECT_EQ(f.size, it.value().size);
            EXPECT_EQ(f.sha256, it.value().sha256) << "contents differ";
        }
        EXPECT_TRUE(seen) << "not listed at its path";
    }
    for (const Found &f : listed) {
        if (f.path.startsWith(QLatin1String("<orphans>")))
            continue;
        SCOPED_TRACE(f.path.toStdString());
        if (f.folder)
            EXPECT_TRUE(folders.contains(f.path)) << "folder that never was";
        else
            EXPECT_TRUE(expected.contains(f.path)) << "file at a path it never had";
    }
}

struct LostDiskCase {
    const char *fixture;
    QList<LostVolumeCase> volumes;
};

void PrintTo(const LostDiskCase &c, std::ostream *os) { *os << c.fixture; }

class RawFatLostVolumes : public ::testing::TestWithParam<LostDiskCase> {};

// mkfs.vfat/mtools and mkfs.exfat/exfat-fuse wrote the volumes; the
// partition table and every boot sector (with its copies) were zeroed.
TEST_P(RawFatLostVolumes, FilesComeBackWithNamesFoldersAndContents)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("sfdisk");
    const QString dir = fmtformat::BuildFixture(QLatin1String(GetParam().fixture));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_FALSE(manifest.isEmpty());
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Raw);
    ASSERT_TRUE(r.ran);
    for (const LostVolumeCase &c : GetParam().volumes) {
        SCOPED_TRACE(c.name);
        const QList<IMDevice *> volumes = VolumesOf(r.device.get(), c.fsType);
        ASSERT_EQ(volumes.size(), c.volumes.size());
        for (int k = 0; k < volumes.size(); ++k)
            ExpectVolumeHolds(volumes.at(k), c.volumes.at(k), manifest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Disks, RawFatLostVolumes,
    ::testing::Values(
        LostDiskCase{"rawfatlost", {{"fat32", MFS_FAT32, {{"", {}}}}, {"exfat", MFS_ExFAT, {{"Archive/", {}}}}}},
        // The first volume's records must not be handed to the second.
        LostDiskCase{"rawfattwo",
                     {{"two_fat32", MFS_FAT32, {{"", {}}, {"Second/", {"Alpha", "Beta", "Gamma"}}}}}}),
    [](const ::testing::TestParamInfo<LostDiskCase> &info) { return std::string(info.param.fixture); });

// ---------------------------------------------------------------- made-up sectors

void Put16(QByteArray *b, int at, quint16 v)
{
    for (int i = 0; i < 2; ++i)
        (*b)[at + i] = char((v >> (8 * i)) & 0xFF);
}
void Put32(QByteArray *b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = char((v >> (8 * i)) & 0xFF);
}
void Put64(QByteArray *b, int at, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        (*b)[at + i] = char((v >> (8 * i)) & 0xFF);
}

// A FAT short entry dated 2021-05-17 10:20.
QByteArray FatEntry(const char *name11, quint8 attr, quint32 cluster, quint32 size)
{
    QByteArray e(32, '\0');
    std::memcpy(e.data(), name11, 11);
    e[11] = char(attr);
    const quint16 date = quint16((2021 - 1980) << 9 | 5 << 5 | 17);
    const quint16 time = quint16(10 << 11 | 20 << 5);
    for (int at : {14, 22})
        Put16(&e, at, time);
    for (int at : {16, 18, 24})
        Put16(&e, at, date);
    Put16(&e, 20, quint16(cluster >> 16));
    Put16(&e, 26, quint16(cluster & 0xFFFF));
    Put32(&e, 28, size);
    return e;
}

QByteArray Sector(const QByteArray &entries)
{
    QByteArray s(int(kRawSector), '\0');
    std::memcpy(s.data(), entries.constData(), size_t(qMin(entries.size(), s.size())));
    return s;
}

// One exFAT entry set: file, stream extension, one name entry.
QByteArray ExfatSet(const char *name, bool folder, quint32 firstCluster, quint64 size)
{
    QByteArray set(96, '\0');
    set[0] = char(0x85);
    set[1] = char(2);
    Put16(&set, 4, folder ? 0x10 : 0x20);
    set[32] = char(0xC0);
    set[33] = char(0x03);
    set[35] = char(std::strlen(name));
    Put64(&set, 40, size);
    Put32(&set, 52, firstCluster);
    Put64(&set, 56, size);
    set[64] = char(0xC1);
    for (int i = 0; name[i] && i < 15; ++i)
        Put16(&set, 66 + 2 * i, quint16(name[i]));
    return set;
}

// Sectors placed on an otherwise empty (sparse) disk image.
struct MadeDisk {
    QMap<quint64, QByteArray> sectors; // absolute offset -> one sector
    quint64 size = 0;

    void Place(quint64 at, const QByteArray &sector) { sectors.insert(at, Sector(sector)); }
    QString Write(const QString &name) const
    {
        const QString path = fmtest::FixtureDir() + QStringLiteral("/rawfat_%1.img").arg(name);
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite | QIODevice::Truncate) || !f.resize(qint64(size)))
            return {};
        for (auto it = sectors.begin(); it != sectors.end(); ++it) {
            f.seek(qint64(it.key()));
            f.write(it.value());
        }
        return path;
    }
};

// Runs the raw search over the placed sectors only, in disk order: sectors
// placed back to back share a buffer, and an empty sector after each group
// ends any directory run.
class MadeScan {
public:
    explicit MadeScan(const MadeDisk &disk, const QString &name) : m_disk(disk)
    {
        m_path = disk.Write(name);
        if (m_path.isEmpty())
            return;
        m_device.reset(CreateDevice(MDeviceKind_ImageOpening));
        QString p = m_path;
        if (!m_device->Open(&p)) {
            m_device.reset();
            return;
        }
        static_cast<MFileManager *>(m_device->GetFileManager())->SetCallback(&m_cb);
        m_scan = new MRawScan(m_device.get(), &m_cb, true);
        m_scan->SetMode(1);
    }
    ~MadeScan()
    {
        if (m_scan) {
            Finish();
            m_scan->Release();
        }
        m_device.reset();
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    // The end of the read: what is left is handed over.
    void Finish()
    {
        if (!m_finished)
            m_scan->AnalyzeFinish(false);
        m_finished = true;
    }
    bool Ok() const { return m_scan != nullptr; }
    void Run()
    {
        QList<quint64> offsets = m_disk.sectors.keys();
        for (int i = 0; i < offsets.size();) {
            int n = 1;
            while (i + n < offsets.size() && offsets.at(i + n) == offsets.at(i) + quint64(n) * kRawSector)
                ++n;
            MAnalyzeBuffer buffer(kRawSector, quint32(n + 1));
            buffer.Reset();
            for (int k = 0; k < n; ++k)
                std::memcpy(buffer.SectorAt(quint32(k)), m_disk.sectors.value(offsets.at(i + k)).constData(), kRawSector);
            std::memset(buffer.SectorAt(quint32(n)), 0, kRawSector);
            m_scan->SaveFileInfor(offsets.at(i), &buffer);
            i += n;
        }
    }
    MRawScan *operator->() const { return m_scan; }
    // The volumes of a type the search made or mounted.
    QList<IMDevice *> Volumes(qint32 type) const
    {
        QList<IMDevice *> out;
        for (IMDevice *v : m_scan->FoundVolumes())
            if (v->GetFileSystemType() == type)
                out.append(v);
        return out;
    }

private:
    MadeDisk m_disk;
    QString m_path;
    fmtformat::Callback m_cb;
    std::unique_ptr<MDevice, fmtformat::DeviceDeleter> m_device;
    MRawScan *m_scan = nullptr;
    bool m_finished = false;
};

// The files a volume lists, with contents.
QList<Found> FilesOf(IMDevice *volume)
{
    auto *fm = static_cast<MFileManager *>(volume->GetFileManager());
    fm->FinishTree();
    MFileID root = 0;
    fmtformat::Result listed;
    if (fm->GetRoot(&root))
        fmtformat::Walk(fm, root, QString(), QString(), &listed, 0);
    QList<Found> files;
    for (const Found &f : listed.items)
        if (!f.folder)
            files.append(f);
    return files;
}

quint64 ClusterZero(IMDevice *v)
{
    quint64 a = 0, e = 0;
    v->GetRange(&a, &e);
    return a + v->GetStartOffset();
}

// A FAT32 volume: `dirs` folders below the root, each directory in a
// cluster of its own with one file in the cluster after it, and room
// between them. `fatGap` is the distance from the (second) FAT's start to
// the root; the first FAT lies as far before it.
struct Fat32Layout {
    quint64 volumeStart = 0;
    quint64 fatGap = 0;
    quint32 cluster = 4096;
    int dirs = 0;
    quint64 DataStart() const { return volumeStart + 32 * kRawSector + 2 * fatGap; }
    quint64 ClusterAt(quint64 c) const { return DataStart() + (c - 2) * cluster; }
};

MadeDisk MakeFat32(const Fat32Layout &l)
{
    MadeDisk disk;
    static const quint8 fatStart[16] = {0xF8, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0x0F,
                                        0xF8, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0x0F};
    const QByteArray fat(reinterpret_cast<const char *>(fatStart), 16);
    disk.Place(l.DataStart() - 2 * l.fatGap, fat);
    disk.Place(l.DataStart() - l.fatGap, fat);
    QByteArray root = FatEntry("SYNTHVOL   ", 0x08, 0, 0);
    for (int k = 0; k < l.dirs; ++k) {
        const quint32 own = 3 + 4 * quint32(k);
        char name[32];
        std::snprintf(name, sizeof name, "DIR%-8d", k);
        root += FatEntry(name, 0x10, own, 0);
        QByteArray d = FatEntry(".          ", 0x10, own, 0) + FatEntry("..         ", 0x10, 0, 0);
        d += FatEntry("FILE    BIN", 0x20, own + 1, 100);
        disk.Place(l.ClusterAt(own), d);
        disk.Place(l.ClusterAt(own + 1), QByteArray(100, char(0x5A + k)));
    }
    disk.Place(l.ClusterAt(2), root);
    disk.size = l.ClusterAt(3 + 4 * quint32(l.dirs) + 4);
    return disk;
}

struct Fat32BootCase {
    const char *name;
    quint64 fatGap;
    int dirs;
    bool volume; // a boot sector is written and mounted
};

void PrintTo(const Fat32BootCase &c, std::ostream *os) { *os << c.name; }

class RawFatFat32Boot : public ::testing::TestWithParam<Fat32BootCase> {};

TEST_P(RawFatFat32Boot, WrittenOnlyForANearFatAndEnoughConsistentFolders)
{
    const Fat32BootCase &c = GetParam();
    Fat32Layout l;
    l.volumeStart = 8 << 20;
    l.fatGap = c.fatGap;
    l.dirs = c.dirs;
    MadeScan scan(MakeFat32(l), c.name);
    ASSERT_TRUE(scan.Ok());
    scan.Run();
    // Fewer than five votes: no volume comes from the votes alone.
    for (const MVolumeCandidate &v : scan->Candidates(MFS_FAT32))
        ASSERT_LT(v.votes, 5u);
    const QList<IMDevice *> volumes = scan.Volumes(MFS_FAT32);
    if (!c.volume) {
        EXPECT_TRUE(volumes.isEmpty());
        return;
    }
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_EQ(volumes.first()->GetClusterSize(), l.cluster);
    EXPECT_EQ(ClusterZero(volumes.first()), l.ClusterAt(0));
    // The mounted volume reads its folders from the FAT's place onwards.
    quint64 a = 0, e = 0;
    volumes.first()->GetRange(&a, &e);
    EXPECT_LE(a, l.DataStart() - 2 * l.fatGap);
}

constexpr quint64 kGiB = quint64(1) << 30;

INSTANTIATE_TEST_SUITE_P(
    Cases, RawFatFat32Boot,
    ::testing::Values(Fat32BootCase{"near_fat_four_folders", 64 << 10, 4, true},
                      Fat32BootCase{"near_fat_three_folders", 64 << 10, 3, false},
                      Fat32BootCase{"fat_one_gib_before", kGiB, 4, true},
                      Fat32BootCase{"fat_more_than_one_gib_before", kGiB + kRawSector, 4, false}),
    [](const ::testing::TestParamInfo<Fat32BootCase> &info) { return std::string(info.param.name); });

// An exFAT volume: cluster heap at `heap`, root in cluster 5 with the
// bitmap, up-case table and `dirs` folders; each folder's directory is
// followed by its one file's data.
struct ExfatLayout {
    quint64 heap = 3 << 20;
    quint32 cluster = 4096;
    int dirs = 0;
    quint64 ClusterAt(quint64 c) const { return heap + (c - 2) * cluster; }
};

MadeDisk MakeExfat(const ExfatLayout &l)
{
    MadeDisk disk;
    QByteArray root(96, '\0');
    root[0] = char(0x83);
    root[32] = char(0x81);
    Put32(&root, 52, 2);
    Put64(&root, 56, 2048);
    root[64] = char(0x82);
    Put32(&root, 84, 3);
    Put64(&root, 88, 5836);
    for (int k = 0; k < l.dirs; ++k) {
        const quint32 own = 6 + 3 * quint32(k);
        const QByteArray name = QByteArray("Dir") + QByteArray::number(k);
        root += ExfatSet(name.constData(), true, own, l.cluster);
        disk.Place(l.ClusterAt(own), ExfatSet("file.bin", false, own + 1, 100));
        disk.Place(l.ClusterAt(own + 1), QByteArray(100, char(0x5A + k)));
    }
    disk.Place(l.ClusterAt(5), root);
    disk.size = l.ClusterAt(6 + 3 * quint32(l.dirs) + 4);
    return disk;
}

struct ExfatBootCase {
    const char *name;
    int dirs;
    bool volume;
};

void PrintTo(const ExfatBootCase &c, std::ostream *os) { *os << c.name; }

class RawFatExfatBoot : public ::testing::TestWithParam<ExfatBootCase> {};

TEST_P(RawFatExfatBoot, WrittenOnlyWithEnoughConsistentFolders)
{
    const ExfatBootCase &c = GetParam();
    ExfatLayout l;
    l.dirs = c.dirs;
    MadeScan scan(MakeExfat(l), c.name);
    ASSERT_TRUE(scan.Ok());
    scan.Run();
    for (const MVolumeCandidate &v : scan->Candidates(MFS_ExFAT))
        ASSERT_LT(v.votes, 5u);
    const QList<IMDevice *> volumes = scan.Volumes(MFS_ExFAT);
    if (!c.volume) {
        EXPECT_TRUE(volumes.isEmpty());
        return;
    }
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_EQ(volumes.first()->GetClusterSize(), l.cluster);
    EXPECT_EQ(ClusterZero(volumes.first()), l.ClusterAt(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, RawFatExfatBoot,
                         ::testing::Values(ExfatBootCase{"exfat_four_folders", 4, true},
                                           ExfatBootCase{"exfat_three_folders", 3, false}),
                         [](const ::testing::TestParamInfo<ExfatBootCase> &info) {
                             return std::string(info.param.name);
                         });

// Directories alone, with no root: a volume comes from the votes once five
// agree. The FAT32 folders lie directly below the root, so their ".." entry
// names the root as cluster 0.
struct VoteCase {
    const char *name;
    qint32 fsType;
    int dirs;
    quint32 votes;
    bool volume;
};

void PrintTo(const VoteCase &c, std::ostream *os) { *os << c.name; }

class RawFatVotes : public ::testing::TestWithParam<VoteCase> {};

TEST_P(RawFatVotes, AVolumeOnTheFifthVote)
{
    const VoteCase &c = GetParam();
    const quint64 recordsBefore = RegisteredRecordCount();
    const quint64 zero = 5 << 20; // cluster 0
    const quint32 cluster = 2048;
    MadeDisk disk;
    for (int k = 0; k < c.dirs; ++k) {
        const quint32 own = 40 + 7 * quint32(k);
        const quint64 at = zero + quint64(own) * cluster;
        if (c.fsType == MFS_FAT32)
            disk.Place(at, FatEntry(".          ", 0x10, own, 0) + FatEntry("..         ", 0x10, 0, 0) +
                               FatEntry("FILE    BIN", 0x20, own + 1, 100));
        else
            disk.Place(at, ExfatSet("file.bin", false, own + 1, 100));
        disk.Place(at + cluster, QByteArray(100, char('0' + k)));
        disk.size = at + 8 * cluster;
    }
    {
        MadeScan scan(disk, c.name);
        ASSERT_TRUE(scan.Ok());
        scan.Run();
        const QList<MVolumeCandidate> &candidates = scan->Candidates(quint32(c.fsType));
        ASSERT_EQ(candidates.size(), 1);
        EXPECT_EQ(candidates.first().start, zero);
        EXPECT_EQ(candidates.first().clusterSize, cluster);
        EXPECT_EQ(candidates.first().votes, c.votes);
        const QList<IMDevice *> volumes = scan.Volumes(c.fsType);
        ASSERT_EQ(volumes.size(), c.volume ? 1 : 0);
        scan.Finish();
        if (c.volume) {
            EXPECT_EQ(ClusterZero(volumes.first()), zero);
            EXPECT_EQ(volumes.first()->GetClusterSize(), cluster);
            // Every directory's file reached the volume and reads back the
            // bytes of the cluster after its directory.
            QSet<QByteArray> expected;
            for (int k = 0; k < c.dirs; ++k)
                expected.insert(
                    QCryptographicHash::hash(QByteArray(100, char('0' + k)), QCryptographicHash::Sha256).toHex());
            QSet<QByteArray> read;
            for (const Found &f : FilesOf(volumes.first())) {
                EXPECT_EQ(f.size, 100u) << f.path.toStdString();
                read.insert(f.sha256);
            }
            EXPECT_EQ(read, expected);
        }
    }
    // Records handed over went with their volume; the others were released.
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, RawFatVotes,
                         ::testing::Values(VoteCase{"fat32_five_folders", MFS_FAT32, 5, 4, false},
                                           VoteCase{"fat32_six_folders", MFS_FAT32, 6, 5, true},
                                           VoteCase{"exfat_five_folders", MFS_ExFAT, 5, 4, false},
                                           VoteCase{"exfat_six_folders", MFS_ExFAT, 6, 5, true}),
                         [](const ::testing::TestParamInfo<VoteCase> &info) { return std::string(info.param.name); });

// Single exFAT directory runs: what they leave behind.
struct ExfatRunCase {
    const char *name;
    QByteArray entries;
    int candidates;
    bool root;
    int records;
};

void PrintTo(const ExfatRunCase &c, std::ostream *os) { *os << c.name; }

QByteArray Types(std::initializer_list<std::pair<quint8, quint8>> typeAndCount)
{
    QByteArray out;
    for (const auto &tc : typeAndCount) {
        QByteArray e(32, '\0');
        e[0] = char(tc.first);
        e[1] = char(tc.second);
        out += e;
    }
    return out;
}

QByteArray RootStart()
{
    QByteArray r = Types({{0x83, 0}, {0x81, 0}, {0x82, 0}});
    Put64(&r, 56, 512);
    return r;
}

class RawFatExfatRun : public ::testing::TestWithParam<ExfatRunCase> {};

TEST_P(RawFatExfatRun, CandidatesAndRecordsFromOneRun)
{
    const ExfatRunCase &c = GetParam();
    MadeDisk disk;
    disk.Place(1 << 20, c.entries);
    disk.size = 2 << 20;
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        MadeScan scan(disk, c.name);
        ASSERT_TRUE(scan.Ok());
        scan.Run();
        const QList<MDirCandidate> &dirs = scan->ExfatDirCandidates();
        ASSERT_EQ(dirs.size(), c.candidates);
        if (c.candidates) {
            EXPECT_EQ(dirs.first().offset, quint64(1) << 20);
            EXPECT_EQ(dirs.first().root, c.root);
            // The directory is taken to lie in the cluster before its first file.
            EXPECT_EQ(dirs.first().cluster, 99u);
        }
        EXPECT_EQ(scan->ExfatRecordCount(), c.records);
    }
    // No volume took them: they are released at the end.
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RawFatExfatRun,
    ::testing::Values(
        ExfatRunCase{"one_whole_set", ExfatSet("a.bin", false, 100, 10), 1, false, 1},
        ExfatRunCase{"two_sets", ExfatSet("a.bin", false, 100, 10) + ExfatSet("b", true, 300, 4096), 1, false, 2},
        // Two name entries, then a set too long to be carried to the next
        // sector: 64 bytes are collected.
        ExfatRunCase{"under_96_bytes", Types({{0xC1, 0}, {0xC1, 0}, {0x85, 14}}) + QByteArray(13 * 32, '\x01'), 0,
                     false, 0},
        ExfatRunCase{"not_beginning_with_a_set",
                     Types({{0xC0, 0}, {0xC1, 0}, {0xC1, 0}}) + ExfatSet("a.bin", false, 100, 10), 0, false, 0},
        ExfatRunCase{"root", RootStart() + ExfatSet("a.bin", false, 100, 10) + ExfatSet("b.bin", false, 120, 10), 1,
                     true, 2}),
    [](const ::testing::TestParamInfo<ExfatRunCase> &info) { return std::string(info.param.name); });

// FAT directory sectors read back to back: where one directory ends and
// the next begins.
struct FatRunCase {
    const char *name;
    QList<QByteArray> sectors; // placed back to back
    QList<quint32> clusters;   // the directory candidates expected, in order
};

void PrintTo(const FatRunCase &c, std::ostream *os) { *os << c.name; }

QByteArray DotDir(quint32 own, quint32 parent)
{
    return FatEntry(".          ", 0x10, own, 0) + FatEntry("..         ", 0x10, parent, 0) +
           FatEntry("FILE    BIN", 0x20, own + 100, 100);
}

QByteArray FullDir(quint32 own, quint32 parent)
{
    QByteArray d = DotDir(own, parent);
    for (int k = 0; d.size() < int(kRawSector); ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "F%-7dBIN", k);
        d += FatEntry(name, 0x20, own + 200 + quint32(k), 10);
    }
    return d;
}

class RawFatFatRun : public ::testing::TestWithParam<FatRunCase> {};

TEST_P(RawFatFatRun, EachDirectoryStartIsACandidate)
{
    const FatRunCase &c = GetParam();
    MadeDisk disk;
    const quint64 at = 3 << 20;
    for (int k = 0; k < c.sectors.size(); ++k)
        disk.Place(at + quint64(k) * kRawSector, c.sectors.at(k));
    disk.size = 4 << 20;
    MadeScan scan(disk, c.name);
    ASSERT_TRUE(scan.Ok());
    scan.Run();
    QList<quint32> clusters;
    for (const MDirCandidate &d : scan->FatDirCandidates())
        clusters.append(d.cluster);
    EXPECT_EQ(clusters, c.clusters);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RawFatFatRun,
    ::testing::Values(
        FatRunCase{"below_the_root", {DotDir(50, 0)}, {50}},
        FatRunCase{"below_a_folder", {DotDir(50, 40)}, {50}},
        // A full directory cluster, then the next folder's first cluster.
        FatRunCase{"two_folders_back_to_back", {FullDir(50, 0), DotDir(51, 0)}, {50, 51}},
        FatRunCase{"root_after_a_folder",
                   {FullDir(50, 0), FatEntry("LABEL      ", 0x08, 0, 0) + FatEntry("DIR        ", 0x10, 60, 0) +
                                        FatEntry("NOTES   TXT", 0x20, 61, 10)},
                   {50, 2}},
        // The second sector of a directory is not a new one.
        FatRunCase{"one_folder_over_two_sectors", {FullDir(50, 0), FullDir(70, 0).mid(96)}, {50}}),
    [](const ::testing::TestParamInfo<FatRunCase> &info) { return std::string(info.param.name); });

// Look-alike input: sectors that pass every directory test but name
// clusters at random. The search must end, make no volume of them and keep
// no record alive.
struct RawNoiseCase {
    const char *name;
    int kind; // 0: FAT "." directories, 1: FAT roots after FAT starts, 2: exFAT roots and sets
};

void PrintTo(const RawNoiseCase &c, std::ostream *os) { *os << c.name; }

class RawFatNoise : public ::testing::TestWithParam<RawNoiseCase> {};

TEST_P(RawFatNoise, NoVolumeAndNothingLeftAlive)
{
    QRandomGenerator rng(4242 + quint32(GetParam().kind));
    MadeDisk disk;
    const quint64 from = 1 << 20;
    const int sectors = 8192;
    for (int k = 0; k < sectors; ++k) {
        // Clusters inside the disk, as the directory tests demand.
        const quint32 own = 3 + rng.bounded(8000);
        QByteArray sector;
        switch (GetParam().kind) {
        case 0:
            sector = DotDir(own, k % 3 ? 3 + rng.bounded(8000) : 0);
            break;
        case 1:
            if (k % 2) {
                sector = FatEntry("LABEL      ", 0x08, 0, 0) + FatEntry("DIR        ", 0x10, own, 0);
            } else {
                static const char fat[8] = {'\xF8', '\xFF', '\xFF', '\x0F', '\xFF', '\xFF', '\xFF', '\x0F'};
                sector = QByteArray(fat, 8);
            }
            break;
        default:
            sector = (k % 2 ? RootStart() : QByteArray()) + ExfatSet("n.bin", rng.bounded(2) == 0, own, rng.bounded(99999)) +
                     ExfatSet("m.bin", false, rng.generate(), 10);
            break;
        }
        // Every fourth sector is left empty, so runs of many lengths end.
        if (k % 4 != 3)
            disk.Place(from + quint64(k) * kRawSector, sector);
    }
    disk.size = from + quint64(sectors + 1) * kRawSector;
    const quint64 recordsBefore = RegisteredRecordCount();
    {
        MadeScan scan(disk, GetParam().name);
        ASSERT_TRUE(scan.Ok());
        scan.Run();
        const bool fat = GetParam().kind < 2;
        EXPECT_FALSE((fat ? scan->FatDirCandidates() : scan->ExfatDirCandidates()).isEmpty())
            << "the input must reach the directory runs";
        EXPECT_TRUE(scan->FoundVolumes().isEmpty());
        EXPECT_TRUE(scan->BootCandidates().isEmpty());
    }
    EXPECT_EQ(RegisteredRecordCount(), recordsBefore);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RawFatNoise,
                         ::testing::Values(RawNoiseCase{"fat_dot_directories", 0}, RawNoiseCase{"fat_roots_and_fats", 1},
                                           RawNoiseCase{"exfat_roots_and_sets", 2}),
                         [](const ::testing::TestParamInfo<RawNoiseCase> &info) { return std::string(info.param.name); });

} // namespace
