// HFS+ format recovery: a volume from the test image builder gets a new,
// empty catalog (and header) written over the start of its old one; the old
// catalog leaf nodes that survive give back their folders and files.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include "FormatHarness.h"
#include "HfsPlusBuilder.h"
#include "hfsp/MHFSPFormat.h"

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
        if (parentOf.contains(oldFolder))
            EXPECT_EQ(parentOf.value(oldFolder), folder);
        parentOf.insert(oldFolder, folder);
        ++recovered;
    }
    EXPECT_EQ(recovered, expected.size());
    EXPECT_EQ(QSet<QString>(parentOf.begin(), parentOf.end()).size(), 7);
}

} // namespace
