// The raw search over NTFS metadata: a lost volume whose boot sectors are
// gone comes back at its own start from the INDX blocks that vote for it or
// from a boot sector written from $MFT, $MFTMirr and $Bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <QFile>
#include <QMap>

#include "FormatHarness.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "MemDeviceBase.h"
#include "deepscan/format/MRawScan.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSBootSector.h"
#include "device/rebuild/MFixFileSystem.h"

namespace {

using fmtformat::Found;
using fmtformat::ManifestEntry;

struct VolumeInfo {
    IMDevice *device = nullptr;
    quint64 start = 0;
};

void NtfsVolumes(IMDevice *device, QList<VolumeInfo> *out, int depth)
{
    if (depth > 6)
        return;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (c->GetFileSystemType() == MFS_NTFS) {
            VolumeInfo v;
            v.device = c;
            quint64 end = 0;
            c->GetRange(&v.start, &end);
            out->append(v);
        }
        NtfsVolumes(c, out, depth + 1);
    }
}

struct LostNtfsCase {
    const char *name;
    const char *image;
    bool bootSectorWritten; // the volume comes from a boot sector written by the search
};

class RawNtfsLost : public ::testing::TestWithParam<LostNtfsCase> {};

TEST_P(RawNtfsLost, VolumeComesBackAtItsStartWithEveryFile)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("sfdisk");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("ntfsgone"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_FALSE(manifest.isEmpty());

    const fmtformat::Result r = fmtformat::ScanImage(dir + "/" + GetParam().image, ScanType_Raw);
    ASSERT_TRUE(r.ran);

    const quint64 volumeStart = 2048 * 512;
    QList<VolumeInfo> volumes;
    NtfsVolumes(r.device.get(), &volumes, 0);
    ASSERT_FALSE(volumes.isEmpty());
    // Every NTFS volume the search made lies where the lost one began: a
    // vote or a written boot sector that missed would make one elsewhere.
    for (const VolumeInfo &v : volumes)
        EXPECT_EQ(v.start, volumeStart);
    if (GetParam().bootSectorWritten) {
        const quint8 *boot = volumes.first().device->GetBootSectorOverride();
        ASSERT_NE(boot, nullptr);
        EXPECT_EQ(std::memcmp(boot + 3, "NTFS", 4), 0);
        EXPECT_EQ(quint32(boot[28] | boot[29] << 8 | boot[30] << 16 | quint32(boot[31]) << 24), 2048u);
    }
    const QString volumeName = volumes.first().device->GetDisplayName();

    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        bool whole = false;
        for (const Found &f : r.items)
            whole = whole || (!f.folder && f.volume == volumeName && f.path == e.path && f.size == e.size
                              && f.sha256 == e.sha256);
        EXPECT_TRUE(whole);
    }
    // The folders stand as folders on the volume, not only as path parts.
    for (const char *folder : {"Alpha", "Beta/Deep/Deeper", "Many6"}) {
        bool seen = false;
        for (const Found &f : r.items)
            seen = seen || (f.folder && f.volume == volumeName && f.path == QLatin1String(folder));
        EXPECT_TRUE(seen) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(, RawNtfsLost,
                         ::testing::Values(LostNtfsCase{"IndxVotes", "img.img", false},
                                           LostNtfsCase{"WrittenBootSector", "upcase.img", true}),
                         [](const ::testing::TestParamInfo<LostNtfsCase> &i) { return std::string(i.param.name); });

// ---- sector-level cases over a disk held in memory ----

void Put(QByteArray *b, int at, quint64 v, int n)
{
    for (int i = 0; i < n; ++i)
        (*b)[at + i] = char(quint8(v >> (8 * i)));
}

quint64 Get(const QByteArray &b, qint64 at, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | quint8(b.at(int(at + i)));
    return v;
}

int Align8(int n) { return (n + 7) & ~7; }

// A 1024-byte FILE record as NTFS 3.1 writes it, update sequence applied:
// $STANDARD_INFORMATION, $FILE_NAME, then for a folder a one-run $I30
// index allocation at `indexLcn`, for a file a small resident $DATA.
QByteArray FileRecord(quint32 number, bool folder, quint64 parent, const QString &name, quint64 indexLcn = 0,
                      quint32 clusterSize = 4096)
{
    QByteArray r(1024, '\0');
    std::memcpy(r.data(), "FILE", 4);
    Put(&r, 4, 48, 2);  // update sequence array offset
    Put(&r, 6, 3, 2);   // its count: the value and two strides
    Put(&r, 16, 1, 2);  // sequence number
    Put(&r, 18, 1, 2);  // link count
    Put(&r, 20, 56, 2); // first attribute
    Put(&r, 22, folder ? 3 : 1, 2);
    Put(&r, 28, 1024, 4);
    Put(&r, 44, number, 4);
    int at = 56;
    // $STANDARD_INFORMATION
    Put(&r, at, 0x10, 4);
    Put(&r, at + 4, 96, 4);
    Put(&r, at + 16, 72, 4);
    Put(&r, at + 20, 24, 2);
    at += 96;
    // $FILE_NAME (Win32 namespace)
    const int valueLength = 66 + 2 * int(name.size());
    const int fnLength = 24 + Align8(valueLength);
    Put(&r, at, 0x30, 4);
    Put(&r, at + 4, quint64(fnLength), 4);
    Put(&r, at + 16, quint64(valueLength), 4);
    Put(&r, at + 20, 24, 2);
    Put(&r, at + 24, parent | (quint64(1) << 48), 8);
    r[at + 24 + 64] = char(name.size());
    r[at + 24 + 65] = 1;
    for (int i = 0; i < name.size(); ++i)
        Put(&r, at + 24 + 66 + 2 * i, name.at(i).unicode(), 2);
    at += fnLength;
    if (folder) {
        Put(&r, at, 0xA0, 4);
        Put(&r, at + 4, 80, 4);
        r[at + 8] = 1; // non-resident
        r[at + 9] = 4; // "$I30"
        Put(&r, at + 10, 64, 2);
        Put(&r, at + 32, 72, 2); // runs
        Put(&r, at + 40, clusterSize, 8);
        Put(&r, at + 48, clusterSize, 8);
        Put(&r, at + 56, clusterSize, 8);
        const char *i30 = "$I30";
        for (int i = 0; i < 4; ++i)
            Put(&r, at + 64 + 2 * i, quint8(i30[i]), 2);
        r[at + 72] = 0x31; // one byte of length, three of start cluster
        r[at + 73] = 1;
        Put(&r, at + 74, indexLcn, 3);
        at += 80;
    } else {
        Put(&r, at, 0x80, 4);
        Put(&r, at + 4, 32, 4);
        Put(&r, at + 16, 5, 4);
        Put(&r, at + 20, 24, 2);
        std::memcpy(r.data() + at + 24, "hello", 5);
        at += 32;
    }
    Put(&r, at, 0xFFFFFFFF, 4);
    Put(&r, 24, quint64(at + 8), 4);
    Put(&r, 48, 0x0001, 2);
    for (int i = 1; i <= 2; ++i) {
        r[48 + 2 * i] = r[i * 512 - 2];
        r[48 + 2 * i + 1] = r[i * 512 - 1];
        Put(&r, i * 512 - 2, 0x0001, 2);
    }
    return r;
}

// The first sector of an INDX block whose first entry names a file of the
// folder `owner`.
QByteArray IndxSector(quint64 owner)
{
    QByteArray s(512, '\0');
    std::memcpy(s.data(), "INDX", 4);
    Put(&s, 4, 40, 2);
    Put(&s, 6, 9, 2);
    Put(&s, 24, 40, 4); // entries at 24 + 40
    const int entry = 64;
    const QString name = QStringLiteral("inside.txt");
    Put(&s, entry, 77 | (quint64(1) << 48), 8);
    Put(&s, entry + 8, quint64(Align8(82 + 2 * int(name.size()))), 2);
    Put(&s, entry + 10, quint64(66 + 2 * int(name.size())), 2);
    Put(&s, entry + 16, owner | (quint64(3) << 48), 8);
    s[entry + 80] = char(name.size());
    s[entry + 81] = 1;
    for (int i = 0; i < name.size(); ++i)
        Put(&s, entry + 82 + 2 * i, name.at(i).unicode(), 2);
    return s;
}

struct Partition {
    quint64 start, end;
    quint32 clusterSize;
    qint32 type;
};

// A disk image in memory; the partitions the search asks for are noted,
// not made.
class MemDisk : public fmtest::MemDeviceBase {
public:
    explicit MemDisk(QByteArray bytes) : MemDeviceBase(std::move(bytes)) { SetKind(8); }
    IMDevice *CreatePartition(quint64 start, quint64 end, quint32 clusterSize, quint64, qint32 type) override
    {
        made.append({start, end, clusterSize, type});
        return nullptr;
    }
    QList<Partition> made;
};

// Hands the disk to the search buffer by buffer, as the deep scan does.
void Feed(MRawScan *scan, const QByteArray &bytes, quint32 sectorsPerBuffer)
{
    const quint32 ss = 512;
    MAnalyzeBuffer buffer(ss, sectorsPerBuffer);
    for (qint64 at = 0; at < bytes.size(); at += qint64(ss) * sectorsPerBuffer) {
        const quint32 n = quint32(qMin<qint64>(sectorsPerBuffer, (bytes.size() - at) / ss));
        buffer.SetCount(n);
        for (quint32 i = 0; i < n; ++i)
            std::memcpy(buffer.SectorAt(i), bytes.constData() + at + qint64(i) * ss, ss);
        scan->SaveFileInfor(quint64(at), &buffer);
    }
}

struct SplitCase {
    const char *name;
    // The sectors in disk order: 'A'/'a' the first and second half of
    // record A, 'B'/'b' those of record B, '0' a zeroed sector.
    const char *sectors;
    quint32 sectorsPerBuffer;
    int records; // records the search holds after the read
    int nameLength = 150;
};

class RawNtfsFileRecords : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RawNtfsFileRecords, WholeRecordsAreParsedOnceTornOnesDropped)
{
    // Long names push the attributes past the first sector, as a folder's
    // index root does.
    const int n = GetParam().nameLength;
    const QByteArray a = FileRecord(30, false, 5, QString(n, QLatin1Char('a')));
    const QByteArray b = FileRecord(31, false, 5, QString(n, QLatin1Char('b')));
    QByteArray disk(8 * 512, '\0'); // a run of empty sectors in front
    for (const char *p = GetParam().sectors; *p; ++p) {
        switch (*p) {
        case 'A': disk += a.left(512); break;
        case 'a': disk += a.mid(512); break;
        case 'B': disk += b.left(512); break;
        case 'b': disk += b.mid(512); break;
        default: disk += QByteArray(512, '\0'); break;
        }
    }
    disk += QByteArray(8 * 512, '\0');
    MemDisk device(disk);
    const quint64 before = RegisteredRecordCount();
    auto scan = std::make_unique<MRawScan>(&device, nullptr, true);
    Feed(scan.get(), disk, GetParam().sectorsPerBuffer);
    EXPECT_EQ(RegisteredRecordCount() - before, quint64(GetParam().records));
    scan->AnalyzeFinish(true);
    EXPECT_EQ(RegisteredRecordCount(), before); // nothing left behind, nothing freed twice
}

INSTANTIATE_TEST_SUITE_P(
    , RawNtfsFileRecords,
    ::testing::Values(SplitCase{"OneBuffer", "AaBb", 64, 2},
                      // The buffer ends between the halves of B (8 + 3 sectors in).
                      SplitCase{"AcrossBuffers", "AaBb", 11, 2},
                      SplitCase{"SecondHalfNeverWritten", "ABb", 64, 1},
                      SplitCase{"SecondHalfZeroed", "A0Bb", 64, 1},
                      SplitCase{"HalfAtTheEnd", "AaB", 64, 1},
                      // A name of 131 characters puts the $DATA header at byte
                      // 504: the update sequence covers its length's high half.
                      SplitCase{"LengthUnderStrideEnd", "AaBb", 64, 2, 131}),
    [](const ::testing::TestParamInfo<SplitCase> &i) { return std::string(i.param.name); });

struct NtfsVoteCase {
    const char *name;
    bool indxFirst;      // the INDX block lies before its folder's FILE record
    quint64 owner;       // the folder the INDX block names
    int votes;           // votes for the volume start afterwards
};

class RawNtfsIndexVotes : public ::testing::TestWithParam<NtfsVoteCase> {};

TEST_P(RawNtfsIndexVotes, IndxBlockVotesForItsFoldersVolume)
{
    const quint32 cs = 4096;
    const quint64 volumeStart = 64 * 1024;
    const quint64 indexLcn = 100;
    const QByteArray folder = FileRecord(40, true, 5, QStringLiteral("Pictures"), indexLcn, cs);
    QByteArray disk(int(volumeStart + (indexLcn + 8) * cs), '\0');
    const qint64 indxAt = qint64(volumeStart + indexLcn * cs);
    const qint64 fileAt = GetParam().indxFirst ? indxAt + 4 * cs : qint64(volumeStart + 4 * cs);
    disk.replace(int(indxAt), 512, IndxSector(GetParam().owner));
    disk.replace(int(fileAt), 1024, folder);
    MemDisk device(disk);
    auto scan = std::make_unique<MRawScan>(&device, nullptr, true);
    Feed(scan.get(), disk, 16);
    const QList<MVolumeCandidate> &candidates = scan->Candidates(MFS_NTFS);
    if (GetParam().votes == 0) {
        EXPECT_TRUE(candidates.isEmpty());
    } else {
        ASSERT_EQ(candidates.size(), 1);
        EXPECT_EQ(candidates.first().start, volumeStart);
        EXPECT_EQ(candidates.first().clusterSize, cs);
        EXPECT_EQ(candidates.first().votes, quint32(GetParam().votes));
        EXPECT_EQ(candidates.first().lastVote, quint64(indxAt));
    }
    scan->AnalyzeFinish(true);
}

INSTANTIATE_TEST_SUITE_P(, RawNtfsIndexVotes,
                         ::testing::Values(NtfsVoteCase{"FolderFirst", false, 40, 1},
                                           NtfsVoteCase{"IndxFirst", true, 40, 1},
                                           NtfsVoteCase{"OtherOwner", false, 41, 0},
                                           NtfsVoteCase{"OtherOwnerIndxFirst", true, 41, 0}),
                         [](const ::testing::TestParamInfo<NtfsVoteCase> &i) { return std::string(i.param.name); });

// ---- a boot sector written from $MFTMirr, $MFT and $Bitmap ----

enum class Damage {
    None,
    MftUnreadable,
    BitmapNotAFileRecord,
    MftRecordBeforeBitmapGone,
    MirrorRecord1Gone,
    UpcaseFarFromMirror
};

struct BootCase {
    const char *name;
    Damage damage;
    bool mounted;
};

class RawNtfsWrittenBoot : public ::testing::TestWithParam<BootCase> {};

TEST_P(RawNtfsWrittenBoot, MountsTheVolumeOnlyWhenTheMftBearsItOut)
{
    FM_REQUIRE_TOOL("mkntfs");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("ntfsplain"));
    ASSERT_FALSE(dir.isEmpty());
    QFile f(dir + "/vol.img");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray volume = f.readAll();
    ASSERT_GT(volume.size(), 1024 * 1024);

    const qint64 base = 1024 * 1024;
    QByteArray disk = QByteArray(int(base), '\0') + volume + QByteArray(64 * 1024, '\0');
    ASSERT_EQ(disk.mid(int(base) + 3, 4), QByteArray("NTFS"));
    const quint64 cs = 512 * quint8(disk.at(int(base) + 13));
    const quint64 mft = Get(disk, base + 48, 8);
    const quint64 mirror = Get(disk, base + 56, 8);
    const quint64 sectors = Get(disk, base + 40, 8);
    // No boot sector left: neither the first sector nor the copy at the end.
    disk.replace(int(base), 512, QByteArray(512, '\0'));
    disk.replace(int(base + sectors * 512), 512, QByteArray(512, '\0'));
    QByteArray upcase;
    for (quint16 i = 0; i < 32; ++i)
        upcase += char(i), upcase += '\0';
    const qint64 upcaseAt = disk.indexOf(upcase, int(base));
    ASSERT_GT(upcaseAt, 0);
    // The up-case table's start right after $MFTMirr's cluster: the place
    // the search takes as the sign of a volume's system files.
    const qint64 afterMirror = qint64(base + (mirror + 1) * cs);
    const qint64 copyAt = GetParam().damage == Damage::UpcaseFarFromMirror ? afterMirror + qint64(cs) : afterMirror;
    disk.replace(int(copyAt), 512, disk.mid(int(upcaseAt), 512));

    const qint64 mftAt = qint64(base + mft * cs);
    const qint64 bitmapRecord = mftAt + 6 * 1024;
    switch (GetParam().damage) {
    case Damage::BitmapNotAFileRecord: disk.replace(int(bitmapRecord), 4, "BAAD"); break;
    case Damage::MftRecordBeforeBitmapGone: disk.replace(int(mftAt + 3 * 1024), 4, "BAAD"); break;
    case Damage::MirrorRecord1Gone: disk.replace(int(base + mirror * cs + 1024), 4, "BAAD"); break;
    default: break;
    }
    MemDisk device(disk);
    if (GetParam().damage == Damage::MftUnreadable)
        device.FailReads(quint64(bitmapRecord), quint64(bitmapRecord) + 1024);

    const quint64 before = RegisteredRecordCount();
    auto scan = std::make_unique<MRawScan>(&device, nullptr, true);
    Feed(scan.get(), disk, 256);
    QList<Partition> ntfs;
    for (const Partition &p : device.made)
        if (p.type == MFS_NTFS)
            ntfs.append(p);
    if (GetParam().mounted) {
        ASSERT_EQ(ntfs.size(), 1);
        EXPECT_EQ(ntfs.first().start, quint64(base));
        EXPECT_EQ(ntfs.first().clusterSize, cs);
        // The length comes from $Bitmap: whole bitmap bytes of clusters,
        // never less than the volume, at most 64 clusters more.
        const quint64 bytes = ntfs.first().end - ntfs.first().start;
        EXPECT_GE(bytes, sectors * 512);
        EXPECT_LT(bytes, sectors * 512 + 64 * cs);
    } else {
        EXPECT_TRUE(ntfs.isEmpty());
    }
    scan->AnalyzeFinish(true);
    EXPECT_EQ(RegisteredRecordCount(), before);
}

INSTANTIATE_TEST_SUITE_P(, RawNtfsWrittenBoot,
                         ::testing::Values(BootCase{"Intact", Damage::None, true},
                                           BootCase{"MftUnreadable", Damage::MftUnreadable, false},
                                           BootCase{"BitmapNotAFileRecord", Damage::BitmapNotAFileRecord, false},
                                           BootCase{"MftRecordBeforeBitmapGone", Damage::MftRecordBeforeBitmapGone,
                                                    false},
                                           BootCase{"MirrorRecord1Gone", Damage::MirrorRecord1Gone, false},
                                           BootCase{"UpcaseFarFromMirror", Damage::UpcaseFarFromMirror, false}),
                         [](const ::testing::TestParamInfo<BootCase> &i) { return std::string(i.param.name); });

// Clusters of 128 KiB and more: byte 13 of the boot sector holds 2^(256 - byte)
// sectors. The quick scan's reader, format recovery's verifier and the raw
// search must read the same geometry from one sector written byte by byte,
// and the rebuild's writer must write such a size the same way.
struct BigClusterCase {
    const char *name;
    quint32 clusterSize;
    quint8 byte13; // as NTFS writes it for 512-byte sectors
};

class NtfsBigClusters : public ::testing::TestWithParam<BigClusterCase> {};

TEST_P(NtfsBigClusters, QuickScanFormatRecoveryAndRawSearchAgree)
{
    const quint32 cs = GetParam().clusterSize;
    const quint64 volumeStart = 2048 * 512;
    const quint64 totalSectors = 6ULL * cs / 512; // six clusters; $MFT in the third
    const quint64 mftCluster = 2, mirrorCluster = 4;
    QByteArray boot(512, '\0');
    std::memcpy(boot.data() + 3, "NTFS    ", 8);
    Put(&boot, 11, 512, 2);
    boot[13] = char(GetParam().byte13);
    Put(&boot, 28, 2048, 4);
    Put(&boot, 40, totalSectors, 8);
    Put(&boot, 48, mftCluster, 8);
    Put(&boot, 56, mirrorCluster, 8);
    boot[64] = char(0xF6); // FILE records of 2^10 bytes
    boot[510] = char(0x55);
    boot[511] = char(0xAA);

    QByteArray disk(int(volumeStart + totalSectors * 512 + 512), '\0');
    disk.replace(int(volumeStart), 512, boot);
    const QByteArray mft = FileRecord(0, false, 5, QStringLiteral("$MFT"));
    disk.replace(int(volumeStart + mftCluster * cs), mft.size(), mft);

    // The quick scan opens the volume by its own boot sector.
    MemDisk volume(disk.mid(int(volumeStart)));
    volume.SetKind(2);
    quint32 quickCluster = 0;
    quint64 quickStart = 1, quickBytes = 0;
    ASSERT_TRUE(MNTFS::ReadBootSector(&volume, &quickCluster, &quickStart, &quickBytes));
    EXPECT_EQ(quickCluster, cs);
    EXPECT_EQ(quickBytes, totalSectors * 512);

    // Format recovery verifies the sector where it found it.
    MemDisk whole(disk);
    MDeviceGeometry verified;
    ASSERT_TRUE(MNTFS::VerifyBootSector(&whole, volumeStart, reinterpret_cast<const quint8 *>(boot.constData()),
                                        &verified));
    EXPECT_EQ(verified.clusterSize, cs);
    EXPECT_EQ(verified.rangeStart, volumeStart);
    EXPECT_EQ(verified.size, quickBytes);

    // The raw search mounts the lost volume from the same sector.
    auto scan = std::make_unique<MRawScan>(&whole, nullptr, true);
    Feed(scan.get(), disk, 64);
    scan->AnalyzeFinish(true);
    // (This disk makes no volume, so later buffers may ask for it again.)
    ASSERT_FALSE(whole.made.isEmpty());
    for (const Partition &p : whole.made) {
        EXPECT_EQ(p.type, MFS_NTFS);
        EXPECT_EQ(p.start, volumeStart);
        EXPECT_EQ(p.end, volumeStart + quickBytes);
        EXPECT_EQ(p.clusterSize, quickCluster);
    }

    // The rebuild writes the cluster size as the volume itself does.
    const QByteArray written =
        MFixFileSystem::BuildNtfsBootSector(512, cs, 2048, totalSectors, mftCluster, mirrorCluster, 1024);
    EXPECT_EQ(quint8(written[13]), GetParam().byte13);
    ntfs::BootSector parsed;
    ASSERT_TRUE(ntfs::ParseBootSector(ntfs::ByteView(reinterpret_cast<const quint8 *>(written.constData()), 512),
                                      &parsed));
    EXPECT_EQ(parsed.clusterSize(), quint64(cs));
}

INSTANTIATE_TEST_SUITE_P(, NtfsBigClusters,
                         ::testing::Values(BigClusterCase{"Cluster64KiB", 64 * 1024, 0x80},
                                           BigClusterCase{"Cluster128KiB", 128 * 1024, 0xF8},
                                           BigClusterCase{"Cluster2MiB", 2 * 1024 * 1024, 0xF4}),
                         [](const ::testing::TestParamInfo<BigClusterCase> &i) { return std::string(i.param.name); });

} // namespace
