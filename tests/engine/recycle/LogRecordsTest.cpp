// FILE records kept in the NTFS log file: they replace empty records of the
// same id and name, and add files whose MFT entries were reused.
#include <gtest/gtest.h>

#include "filemodel/MScanState.h"
#include "MemDevice.h"
#include "NtfsRecordBuilder.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

using namespace ntfstest;

namespace {
// Lays hand-made FILE records into an in-memory disk as the content of $LogFile, posts that log
// file and two ordinary records to the tree builder, and checks the finished tree as text lines.
// The builder reaches the log's bytes through the run attached to the $LogFile record, so cluster
// number, log size and run length have to agree. FinishTree comes before the tree is listed, and
// one recovered file is then read back to prove that its content came along with its name.
QByteArray ResidentFile(quint32 number, const QString &name, const QByteArray &data)
{
    const quint64 t = 133000000000000000ULL; // 2022 in 100-ns units since 1601
    // The parent reference packs record number 5, the root, into the low 48 bits and sequence
    // number 5 into the top 16. Attribute 0x80 is the data, kept resident, so the content lies
    // inside the record and needs no clusters.
    return FileRecord(number, 0x1, {StandardInfo(t, t), FileNameAttr(5 | (quint64(5) << 48), name), Resident(0x80, data)});
}
} // namespace

TEST(LogRecords, ReplaceEmptyFilesAndAddLostOnes)
{
    // With 512-byte clusters the log starts at byte 51200 and its 8192 bytes fill 16 clusters, the
    // length of the run below.
    constexpr quint64 kLogCluster = 100;
    QByteArray log(8192, '\0');
    log.replace(0, 4, "RSTR");
    log.replace(1024, 1024, ResidentFile(40, "report.docx", "hello log"));
    log.replace(3072, 1024, ResidentFile(42, "extra.txt", "more"));
    // A metadata-looking name with a low number is ignored.
    log.replace(5120, 1024, ResidentFile(20, "$Secret", "x"));
    QByteArray disk(1 << 20, '\0');
    disk.replace(int(kLogCluster * 512), log.size(), log);

    MemDevice device(disk, 512, MFS_NTFS);
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    m.SetRootId(5);
    SetCurrentScanType(1);

    MFileRecord *logFile = MakeFile("$LogFile", 2, 5);
    logFile->Size = quint64(log.size());
    logFile->extents = NewRunNode(kLogCluster, quint64(log.size()) / 512);
    m.PostRecord(logFile, MPost_Scan);
    m.PostRecord(MakeFile("report.docx", 40, 5), MPost_Scan); // empty: replaced
    m.PostRecord(MakeFile("kept.txt", 41, 5, 3), MPost_Scan);
    m.FinishTree();

    const QStringList got = Listing(m);
    EXPECT_TRUE(got.contains("MemDisk/report.docx 9 d0")) << got.join("\n").toStdString();
    EXPECT_FALSE(got.contains("MemDisk/report.docx 0 d0")) << "the empty record is gone";
    EXPECT_TRUE(got.contains("MemDisk/extra.txt 4 d0")) << got.join("\n").toStdString();
    EXPECT_TRUE(got.contains("MemDisk/kept.txt 3 d0")) << got.join("\n").toStdString();
    EXPECT_FALSE(got.join("\n").contains("$LogFile")) << got.join("\n").toStdString();
    EXPECT_FALSE(got.join("\n").contains("$Secret")) << got.join("\n").toStdString();
    MFileRecord *report = FindByPath(m, "MemDisk/report.docx");
    ASSERT_TRUE(report);
    char data[512] = {};
    ASSERT_TRUE(m.ReadFileData(report->ToId(), 0, data, sizeof data));
    EXPECT_EQ(QByteArray(data, 9), QByteArray("hello log"));
    m.Clear();
    SetCurrentScanType(0);
}
