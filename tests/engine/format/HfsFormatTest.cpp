// HFS+ format recovery: a volume from the test image builder gets a new,
// empty catalog (and header) written over the start of its old one; the old
// catalog leaf nodes that survive give back their folders and files.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSet>
#include <cstring>

#include "FormatHarness.h"
#include "HfsLargeFork.h"
#include "HfsPlusBuilder.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/format/MHfspFormat.h"
#include "device/hfsp/MHFSPFormat.h"

namespace {

TEST(HfsFormatRecovery, OldCatalogNodesGiveBackFoldersAndFiles)
{
    constexpr quint32 kBlock = 4096, kBlocks = 1024, kNode = 1024;
    hfstest::HfsPlusBuilder old(kBlock, kBlocks);
    old.SetJournaled(false);
    old.SetNodeSize(kNode);
    QMap<QString, QByteArray> expected; // "folder/file" -> contents
    const char *folders[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"};
    int n = 0;
    for (const char *f : folders) {
        const quint32 folder = old.AddFolder(hfstest::HfsPlusBuilder::kRootId, QString::fromLatin1(f));
        for (int k = 0; k < 4; ++k) {
            QByteArray data;
            for (int b = 0; data.size() < 3000 + 2500 * k; ++b)
                data += QCryptographicHash::hash(QByteArray::number(n * 100 + b), QCryptographicHash::Sha256);
            const QString name = QStringLiteral("%1_%2.dat").arg(QLatin1String(f)).arg(k);
            old.AddFile(folder, name, data);
            expected.insert(QLatin1String(f) + QLatin1Char('/') + name, data);
            ++n;
        }
    }
    QByteArray image;
    QString error;
    ASSERT_TRUE(old.Build(&image, &error)) << error.toStdString();

    hfstest::HfsPlusBuilder fresh(kBlock, kBlocks);
    fresh.SetJournaled(false);
    fresh.SetNodeSize(kNode);
    QByteArray empty;
    ASSERT_TRUE(fresh.Build(&empty, &error)) << error.toStdString();
    ASSERT_EQ(empty.size(), image.size());

    // The new catalog's header node and first leaf go over the old ones,
    // with everything in front of them and the alternate header.
    MHFSP::VolumeHeader header;
    ASSERT_TRUE(MHFSP::ParseVolumeHeader(
        MHFSP::ByteSpan(reinterpret_cast<const quint8 *>(empty.constData()) + 1024, 512), &header));
    const int newEnd = int(header.catalogFile.extents[0].startBlock * kBlock + 2 * kNode);
    image.replace(0, newEnd, empty.left(newEnd));
    image.replace(image.size() - 1024, 1024, empty.right(1024));

    const QString path = fmtest::FixtureDir() + QStringLiteral("/format_hfs.img");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(image);
    out.close();

    const fmtformat::Result r = fmtformat::ScanImage(path, ScanType_Format);
    ASSERT_TRUE(r.ran);
    // Catalog keys sort by parent id: the first leaf held the root's own
    // entries (the seven folders), the later ones the files. The files come
    // back whole, four to a folder, under folders named for their ids.
    int recovered = 0;
    QMap<QString, QString> parentOf; // old folder -> recovered folder path
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString name = it.key().section(QLatin1Char('/'), -1);
        const QString oldFolder = it.key().section(QLatin1Char('/'), 0, 0);
        const QByteArray sha = QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex();
        const fmtformat::Found *hit = nullptr;
        for (const fmtformat::Found &f : r.items)
            if (!f.folder && f.path.section(QLatin1Char('/'), -1) == name)
                hit = &f;
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->sha256, sha);
        EXPECT_EQ(hit->size, quint64(it.value().size()));
        const QString folder = hit->path.section(QLatin1Char('/'), 0, -2);
        EXPECT_TRUE(folder == oldFolder || folder.startsWith(QLatin1String("<orphans>/Folder_"))) << folder.toStdString();
        if (parentOf.contains(oldFolder)) {
            EXPECT_EQ(parentOf.value(oldFolder), folder);
        }
        parentOf.insert(oldFolder, folder);
        ++recovered;
    }
    EXPECT_EQ(recovered, expected.size());
    EXPECT_EQ(QSet<QString>(parentOf.begin(), parentOf.end()).size(), 7);
}

// The first file record named `name` below `folder`, searched depth first.
MFileID FindFile(IMFileManager *fm, MFileID folder, const QString &name, int depth = 0)
{
    MFileID child = 0;
    if (depth > 16 || !fm->GetFirstChild(folder, &child))
        return 0;
    for (int guard = 0; child && guard < 100000; ++guard) {
        const MFileRecord *r = MFileRecord::FromId(child);
        if (!IsFolderRecord(r) && r->Name == name)
            return child;
        if (IsFolderRecord(r)) {
            if (const MFileID found = FindFile(fm, child, name, depth + 1))
                return found;
        }
        MFileID next = 0;
        if (!fm->GetNextSibling(child, &next))
            break;
        child = next;
    }
    return 0;
}

// A catalog node written byte by byte holds a file of 4 GiB + 1,234 bytes:
// format recovery gives it back with that size and both extents. The volume
// header is made to claim 0x118000 blocks and the image is that long, sparse,
// so that the file fits the volume; the analyzer reads the written part, as
// the deep scan hands it over buffer by buffer.
TEST(HfsFormatRecovery, AForkOfFourGibibytesKeepsItsSizeAndExtents)
{
    constexpr quint32 kBlock = 4096, kBlocks = 0x118000, kSector = 512, kPerBuffer = 256;
    hfstest::HfsPlusBuilder b(kBlock, 800);
    b.AddFolder(hfstest::HfsPlusBuilder::kRootId, QStringLiteral("docs"));
    b.AddJournalNode(hfstest::LargeForkLeafNode(int(b.NodeSize())));
    QByteArray image;
    QString error;
    ASSERT_TRUE(b.Build(&image, &error)) << error.toStdString();
    image.replace(1024 + 44, 4, QByteArray::fromHex("00118000")); // total blocks
    image.replace(image.size() - 1024, 1024, QByteArray(1024, '\0')); // the old alternate header
    const QString path = fmtest::FixtureDir() + QStringLiteral("/format_hfs_large_fork.img");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(image), image.size());
        ASSERT_TRUE(out.resize(qint64(kBlocks) * kBlock));
    }

    std::unique_ptr<MDevice, fmtformat::DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
    QString p = path;
    ASSERT_TRUE(device->Open(&p));
    ASSERT_EQ(device->GetFileSystemType(), MFS_HFSP);
    fmtformat::Callback cb;
    static_cast<MFileManager *>(device->GetFileManager())->SetCallback(&cb);
    auto *hfs = new MHfspFormat(device.get(), &cb, true);
    MAnalyzeBuffer buffer(kSector, kPerBuffer);
    constexpr qint64 kStep = qint64(kPerBuffer) * kSector;
    for (qint64 at = 0; at + kStep <= image.size(); at += kStep) {
        buffer.Reset();
        std::memcpy(buffer.SectorAt(0), image.constData() + at, size_t(kStep));
        buffer.SetCount(kPerBuffer);
        hfs->SaveFileInfor(quint64(at), &buffer);
    }
    hfs->AnalyzeFinish(false);
    hfs->Release();
    // The work volume the analyzer made for the scanned HFS+ device.
    IMDevice *volume = device->GetFirstChild();
    ASSERT_TRUE(volume);
    auto *fm = static_cast<MFileManager *>(volume->GetFileManager());
    fm->FinishTree();
    MFileID root = 0;
    ASSERT_TRUE(fm->GetRoot(&root));
    const MFileID id = FindFile(fm, root, QStringLiteral("big.mov"));
    ASSERT_TRUE(id);
    EXPECT_EQ(MFileRecord::FromId(id)->Size, hfstest::kLargeForkSize);
    QList<MExtentRun> runs;
    fm->GetExtents(id, &runs);
    ASSERT_EQ(runs.size(), int(std::size(hfstest::kLargeForkExtents)));
    for (int i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].startCluster, hfstest::kLargeForkExtents[i].start) << i;
        EXPECT_EQ(runs[i].clusterCount, hfstest::kLargeForkExtents[i].count) << i;
    }
    device.reset();
    QFile::remove(path);
}

} // namespace
