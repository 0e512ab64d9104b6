// The scan over a small volume written byte by byte (no root, no tools): a
// boot sector, an MFT in two fragments, and records that show the cases.
// With 512-byte clusters one record straddles the two fragments.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "device/ntfs/MNTFSDelete.h"
#include "NtfsImageSupport.h"
#include "NtfsRecordBuilder.h"

using namespace ntfstest;

namespace {

constexpr quint64 kTime = 132223104000000000ULL; // 2020-01-01
// 4096 sectors, which is a whole number of clusters for both cluster sizes used below.
constexpr int kVolumeBytes = 2 * 1024 * 1024;

// Places everything in clusters. The two runs together must hold at least 16 records of 1024
// bytes, and the areas must not overlap. The mirror starts 2 clusters after the second run, and
// the listed file's pieces start 3 clusters after the payload. With 512-byte clusters that gives
// 16-24 and 100-122 for the MFT, 125-126 for the mirror, 300-319 for the payload, and 323 and
// 328-329 for the pieces.
struct Layout {
    quint32 clusterSize;
    quint64 firstRunCluster, firstRunLength;
    quint64 secondRunCluster, secondRunLength;
    quint64 dataCluster;
    bool tornRecordZero = false; // record 0 torn: the scan must take $MFTMirr's copy
};

// One mapping pair with two length bytes and two signed offset bytes, low byte first. The offset
// counts from the previous run's start, so it may be negative but has to fit 16 bits.
QByteArray RunPair(quint64 length, qint64 delta)
{
    QByteArray out(1, 0);
    out[0] = char(0x22);
    out.append(char(length & 0xFF)).append(char(length >> 8));
    out.append(char(delta & 0xFF)).append(char((delta >> 8) & 0xFF));
    return out;
}

QByteArray BuildVolume(const Layout &l, const QByteArray &payload)
{
    const quint32 cs = l.clusterSize;
    QByteArray v(kVolumeBytes, 0);
    QByteArray boot(512, 0);
    boot.replace(3, 8, "NTFS    ");
    Put16(boot, 11, 512);
    boot[13] = char(cs / 512);
    // One less than the sectors present, as the last sector holds the backup boot sector written
    // below.
    Put64(boot, 40, kVolumeBytes / 512 - 1);
    Put64(boot, 48, l.firstRunCluster);
    // Must stay the same expression as the mirror's place further down, or the scan would look for
    // the copy elsewhere.
    Put64(boot, 56, l.secondRunCluster + l.secondRunLength + 2);
    // A negative value gives the record size as a power of two: 0xF6 is -10, so 2^10 = 1024 bytes.
    boot[64] = char(0xF6);
    boot[510] = char(0x55);
    boot[511] = char(0xAA);
    v.replace(0, 512, boot);
    v.replace(kVolumeBytes - 512, 512, boot);

    const quint64 mftClusters = l.firstRunLength + l.secondRunLength;
    // The second offset is relative: with 512-byte clusters it is 100 - 16 = 84.
    const QByteArray mftRuns = RunPair(l.firstRunLength, qint64(l.firstRunCluster))
                               + RunPair(l.secondRunLength, qint64(l.secondRunCluster) - qint64(l.firstRunCluster));
    std::vector<QByteArray> records(mftClusters * cs / 1024);
    EXPECT_GE(records.size(), 16u) << "the layout leaves room for every record below";
    auto file = [](quint32 n, quint16 flags, quint64 parent, const QString &name, const QByteArray &data) {
        return FileRecord(n, flags, {StandardInfo(kTime, kTime), FileNameAttr(parent, name), data});
    };
    records[0] = file(0, 1, 5, "$MFT", NonResident(0x80, mftRuns, 0, mftClusters - 1, mftClusters * cs, mftClusters * cs));
    records[4] = file(4, 1, 5, "straddle.txt", Resident(0x80, "across two fragments"));
    records[6] = FileRecord(6, 3, {StandardInfo(kTime, kTime), FileNameAttr(5, "dir"), Resident(0x90, QByteArray(32, 0), "$I30")});
    records[7] = file(7, 1, 6, "a.txt", Resident(0x80, "resident a"));
    records[8] = file(8, 0, 6, "gone.txt", Resident(0x80, "deleted but here"));
    records[9] = file(9, 1, 5, "torn.txt", Resident(0x80, "torn"));
    // Changes one byte of the sequence value that closes the second 512-byte stride (0x03 becomes
    // 0x12). It no longer matches the header, so the record counts as damaged.
    records[9][1022] = char(records[9][1022] ^ 0x11);
    const quint64 dataClusters = (payload.size() + cs - 1) / cs;
    // One length byte and two offset bytes: cluster 300 (0x012C) becomes 2C 01. The length must
    // stay below 256 clusters; the payload needs 20 or 3.
    QByteArray dataRuns(1, char(0x21));
    dataRuns.append(char(dataClusters)).append(char(l.dataCluster & 0xFF)).append(char(l.dataCluster >> 8));
    records[10] = file(10, 1, 5, "ok.bin", NonResident(0x80, dataRuns, 0, dataClusters - 1, dataClusters * cs, payload.size()));

    // A file whose data lives in two extension records, found through its
    // attribute list: VCN 0 in record 12, VCNs 1-2 in record 13.
    const QByteArray list = ListEntry(0x10, 0, 11) + ListEntry(0x30, 0, 11) + ListEntry(0x80, 0, 12)
                            + ListEntry(0x80, 1, 13);
    records[11] = FileRecord(11, 1, {StandardInfo(kTime, kTime), Resident(0x20, list), FileNameAttr(5, "listed.bin")});
    // The gap between the pieces makes a reader that takes the file as one contiguous run hit
    // zeros instead of the letters written below.
    const quint64 listedFirst = l.dataCluster + dataClusters + 3, listedRest = listedFirst + 5;
    QByteArray pieceA(1, char(0x21)), pieceB(1, char(0x21));
    pieceA.append(char(1)).append(char(listedFirst & 0xFF)).append(char(listedFirst >> 8));
    // Each attribute's run list starts counting from 0 again, so this offset is the absolute
    // cluster and not the distance from the first piece.
    pieceB.append(char(2)).append(char(listedRest & 0xFF)).append(char(listedRest >> 8));
    // The base reference is record 11 with sequence number 1, the number FileRecord writes into
    // every header. The sizes for the whole file stand only in the piece with VCN 0; the next one
    // carries zeros.
    records[12] = FileRecord(12, 1, {NonResident(0x80, pieceA, 0, 0, 3 * cs, 3 * cs - 100)}, 1024, 11 | (1ull << 48));
    records[13] = FileRecord(13, 1, {NonResident(0x80, pieceB, 1, 2, 0, 0)}, 1024, 11 | (1ull << 48));
    for (quint32 c = 0; c < 3; ++c) {
        const quint64 at = (c == 0 ? listedFirst : listedRest + c - 1) * cs;
        v.replace(int(at), int(cs), QByteArray(int(cs), char('A' + c)));
    }

    // Two records whose attribute lists send their data to each other: a
    // loop, skipped record by record.
    records[14] = FileRecord(14, 1, {StandardInfo(kTime, kTime), Resident(0x20, ListEntry(0x80, 0, 15)),
                                     FileNameAttr(5, "loop1.bin")});
    records[15] = FileRecord(15, 1, {StandardInfo(kTime, kTime), Resident(0x20, ListEntry(0x80, 0, 14)),
                                     FileNameAttr(5, "loop2.bin")});

    // $MFTMirr: a copy of the first records.
    const quint64 mirror = l.secondRunCluster + l.secondRunLength + 2;
    // Copied before record 0 is torn below; the other way round, the mirror would be torn as well.
    v.replace(int(mirror * cs), 1024, records[0]);
    if (l.tornRecordZero)
        records[0][1022] = char(records[0][1022] ^ 0x22);

    // Lay the record stream over the two fragments.
    QByteArray stream;
    // Unused numbers become 1024 zero bytes, so record n stays at n × 1024 in the stream.
    for (const QByteArray &r : records)
        stream.append(r.isEmpty() ? QByteArray(1024, 0) : r);
    // With 512-byte clusters this is 9 × 512 = 4608, the middle of record 4 (4096 to 5119). With
    // 4096-byte clusters it is 8192, exactly the start of record 8.
    const int firstBytes = int(l.firstRunLength * cs);
    v.replace(int(l.firstRunCluster * cs), firstBytes, stream.left(firstBytes));
    v.replace(int(l.secondRunCluster * cs), stream.size() - firstBytes, stream.mid(firstBytes));
    v.replace(int(l.dataCluster * cs), payload.size(), payload);
    return v;
}

class NtfsSyntheticTest : public ::testing::TestWithParam<Layout> {};

TEST_P(NtfsSyntheticTest, ScanListsEveryUsableRecord)
{
    const Layout &l = GetParam();
    QByteArray payload;
    for (int i = 0; i < 10000; ++i)
        payload.append(char(i * 31 + 7));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("synthetic.img");
    {
        // The inner scope closes the file, so all bytes are written out before the device opens
        // the image.
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BuildVolume(l, payload));
    }
    struct Deleter {
        void operator()(MDevice *d) const { delete d; }
    };
    std::unique_ptr<MDevice, Deleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device) << "the boot sector and $MFT pass the probe";
    EXPECT_EQ(device->GetClusterSize(), l.clusterSize);

    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    ScanCallback cb;
    fm->SetCallback(&cb);
    MNTFSDelete scan(device.get(), &cb);
    // Has to be set before Run. With 512-byte clusters, each record then needs two reads.
    scan.SetSliceBytes(l.clusterSize); // one cluster per read: carries records across reads and runs
    EXPECT_TRUE(scan.Run());
    fm->FinishTree();
    // Records 9, 14 and 15 count in each layout. A torn record 0 adds a fourth, even though the
    // mirror's copy lets the scan go on.
    EXPECT_EQ(scan.stats().damagedRecords, l.tornRecordZero ? 4u : 3u) << "the torn records and the two looped ones";
    // Progress is counted in clusters over both fragments: 32 or 4.
    EXPECT_EQ(cb.lastDone.load(), l.firstRunLength + l.secondRunLength);
    EXPECT_EQ(cb.lastTotal.load(), l.firstRunLength + l.secondRunLength);

    const QHash<QString, Entry> got = EngineListing(fm);
    QStringList paths = got.keys();
    paths.removeAll(QStringLiteral("NoParentFolder")); // always there, empty here
    paths.sort();
    // Sorted first, as QHash gives its keys in no fixed order. The torn file, the looped pair,
    // $MFT and the extension records must not appear.
    EXPECT_EQ(paths.join(','), QStringLiteral("dir,dir/a.txt,dir/gone.txt,listed.bin,ok.bin,straddle.txt"));
    EXPECT_TRUE(got.value("dir/gone.txt").deleted);
    EXPECT_FALSE(got.value("dir/a.txt").deleted);
    EXPECT_EQ(got.value("straddle.txt").size, 20u);

    const Entry listed = got.value("listed.bin");
    ASSERT_EQ(listed.size, 3ull * l.clusterSize - 100);
    QByteArray listedData(int(3 * l.clusterSize), 0);
    // Reads whole clusters, 100 bytes past the file's size, so the comparison covers the full
    // third cluster too.
    ASSERT_TRUE(fm->ReadFileData(listed.id, 0, listedData.data(), 3 * l.clusterSize));
    EXPECT_EQ(listedData, QByteArray(int(l.clusterSize), 'A') + QByteArray(int(l.clusterSize), 'B')
                              + QByteArray(int(l.clusterSize), 'C'));

    const Entry ok = got.value("ok.bin");
    ASSERT_EQ(ok.size, quint64(payload.size()));
    // 10000 bytes round up to 10240 or 12288, and only the payload's part of the buffer is
    // compared.
    const quint32 rounded = (payload.size() + l.clusterSize - 1) / l.clusterSize * l.clusterSize;
    QByteArray data(int(rounded), 0);
    ASSERT_TRUE(fm->ReadFileData(ok.id, 0, data.data(), rounded));
    EXPECT_EQ(data.left(payload.size()), payload);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NtfsSyntheticTest,
                         ::testing::Values(Layout{512, 16, 9, 100, 23, 300}, Layout{4096, 4, 2, 40, 2, 100},
                                           Layout{4096, 4, 2, 40, 2, 100, true}),
                         [](const auto &info) {
                             // Test names must be unique within the suite, and two layouts share
                             // the 4096-byte cluster size, so the torn one needs its suffix.
                             return "cluster" + std::to_string(info.param.clusterSize)
                                    + (info.param.tornRecordZero ? "_torn_mft_record" : "");
                         });

} // namespace
