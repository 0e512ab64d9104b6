// What a new format leaves of a volume's files, through Veskar's own
// entries: the Format Recovery scan of a volume that was filled (a file in
// two fragments among them) and then made again by mkfs over its files
// (make_fragmented_volume.py). The new FAT holds no chain of the old files,
// so where the later parts of a file larger than a cluster lie is a guess
// nothing can check: the list marks such files, and "Restore Now" keeps them
// under a name that says so and names them in the finished box, apart from
// the files it restored. A file whose first bytes are not those of its type
// (the header check the preview shows as "Data corrupted") is written but
// counted apart and named too.
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "FmTestSupport.h"
#include "FragmentedVolumeFixture.h"
#include "MFileListAdapter.h"
#include "MRecoveryDlg.h"
#include "MScanDialog.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "krinto/Krinto.h"

namespace {

constexpr quint64 kVolumeBytes = 300ULL << 20;
constexpr qint64 kCluster = 4096;

struct Reformatted {
    QString image;
    QHash<QString, QByteArray> files;
    QString why;
};

const Reformatted &reformatted(const QString &kind)
{
    static QHash<QString, Reformatted> made;
    if (made.contains(kind))
        return made[kind];
    Reformatted &v = made[kind];
    v.image = fmtest::FixtureDir() + "/reformatted_fragmented_" + kind + "_300m.img";
    v.files = fragvol::Make(kind, v.image, kVolumeBytes, true, &v.why);
    return v;
}

// The mark the file list shows after a file's name ("" when none).
QString listMark(MScanDialog *window, FileNodeFT *file)
{
    window->showNode(file->parent);
    QString mark;
    fmtest::WaitFor(
        [&] {
            for (ItemFirstColumn *row : window->findChildren<ItemFirstColumn *>()) {
                if (row->isVisibleTo(window) && row->nameLabel()->text() == window->allFilesManager()->nodeName(file)) {
                    mark = row->markLabel()->isVisibleTo(window) ? row->markLabel()->text() : QString();
                    return true;
                }
            }
            return false;
        },
        5000);
    return mark;
}

} // namespace

TEST(ReformattedVolume, FilesWhosePiecesAreGuessedAreMarkedAndCorruptOnesAreCountedApart)
{
    for (const char *tool : {"mkfs.vfat", "mcopy", "mmd", "python3"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok) << "engine not loaded";
    const struct {
        const char *kind;
        qint32 fsType;
        bool needsRoot; // exfat-fuse fills the volume through a loop device
        // Files larger than a cluster whose pieces the format route guesses:
        // every one on FAT32; on exFAT the one whose entry does not say it
        // lies in one piece.
        QStringList guessed;
    } cases[] = {
        {"fat32", MFS_FAT32, false, {"FRAG.BIN", "LEAD.BIN"}},
        {"exfat", MFS_ExFAT, true, {"FRAG.BIN"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.needsRoot && !fmtest::IsRoot()) {
            std::cout << "[  SKIPPED ] " << c.kind << ": exfat-fuse needs root" << std::endl;
            continue;
        }
        const Reformatted &v = reformatted(c.kind);
        ASSERT_TRUE(v.why.isEmpty()) << v.why.toStdString();
        QString why;
        IMDevice *unit = scantest::OpenImageUnit(v.image, &why, {c.fsType});
        ASSERT_TRUE(unit) << why.toStdString();
        MScanDialog window;
        window.show();
        bool ended = false;
        QObject guard;
        QObject::connect(&window, &MScanDialog::scanEndHandled, &guard, [&] { ended = true; });
        ASSERT_TRUE(window.scanDevices({unit}, ScanType_Format, TabBtn_FormatPartition));
        ASSERT_TRUE(fmtest::WaitFor([&] { return ended && !window.isScanRunning(); }, 600000));

        for (auto it = v.files.cbegin(); it != v.files.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            FileNodeFT *node = fragvol::FindFile(window.allFilesManager(), it.key());
            ASSERT_TRUE(node) << "not listed";
            IMFileManager *manager = MKrintoSDK::root()->GetFileManagerFromFileID(node->fileId);
            ASSERT_TRUE(manager);
            quint32 attribute = 0;
            ASSERT_TRUE(manager->GetAttribute(node->fileId, &attribute));
            const bool guessed = c.guessed.contains(it.key());
            EXPECT_EQ((attribute & MATTR_CHAIN_GUESSED) != 0, guessed);
            // The engine reads the guess, and says how much of it is one.
            const qint64 size = it.value().size();
            const quint32 all = quint32((size + kCluster - 1) / kCluster * kCluster);
            QByteArray bytes(int(all), '\0');
            MReadLoss loss;
            ASSERT_TRUE(manager->ReadFileDataSalvaged(node->fileId, 0, bytes.data(), all, &loss));
            EXPECT_EQ(loss.guessed, guessed ? quint64(size - kCluster) : 0u);
            EXPECT_EQ(loss.unreadable, 0u);
            EXPECT_EQ(listMark(&window, node), guessed ? "unverified" : "");
            window.setNodeCheckState(node, Qt::Checked);
        }

        QTemporaryDir save(fmtest::RunFolderTemplate("guesssave"));
        FlowDriver driver(save.path());
        const fragvol::Restored restored = fragvol::RestoreChecked(&window, &driver, save.path());
        const RecoverOutcome &outcome = restored.outcome;
        const QHash<QString, QString> &written = restored.written;
        ASSERT_TRUE(outcome.ran) << driver.seen.join(" > ").toStdString();
        EXPECT_EQ(outcome.errorCode, 0);
        EXPECT_EQ(written.size(), v.files.size()) << QStringList(written.keys()).join(", ").toStdString();
        QStringList unverified;
        for (const auto &f : outcome.unverifiedFiles)
            unverified << f.savedAs;
        unverified.sort();
        QStringList expectedUnverified;
        for (const QString &name : c.guessed)
            expectedUnverified << QFileInfo(name).completeBaseName() + " (unverified)." + QFileInfo(name).suffix();
        expectedUnverified.sort();
        EXPECT_EQ(unverified, expectedUnverified);
        ASSERT_EQ(outcome.mismatchedFiles.size(), 1);
        EXPECT_EQ(outcome.mismatchedFiles[0].savedAs, "NOTES.JPG");
        EXPECT_EQ(outcome.restoredCount, v.files.size() - c.guessed.size() - 1);
        // What was written, against the originals: a file in one piece is
        // right however it was guessed; the fragmented one is not (the guess
        // runs on into the clusters after its first fragment).
        for (auto it = v.files.cbegin(); it != v.files.cend(); ++it) {
            const QString name = c.guessed.contains(it.key()) ? QFileInfo(it.key()).completeBaseName() +
                                                                    " (unverified)." + QFileInfo(it.key()).suffix()
                                                              : it.key();
            ASSERT_TRUE(written.contains(name)) << name.toStdString();
            EXPECT_EQ(fragvol::FileBytes(written[name]) == it.value(), it.key() != "FRAG.BIN") << name.toStdString();
        }
        EXPECT_EQ(driver.finishTitle, "Recovery incomplete");
        const QString texts = driver.finishTexts.join("|");
        EXPECT_TRUE(texts.contains(QString("Not checked: %1 files").arg(c.guessed.size()))) << texts.toStdString();
        EXPECT_TRUE(texts.contains("Content does not match the file type: 1 files")) << texts.toStdString();
        EXPECT_TRUE(texts.contains("\u2022 FRAG (unverified).BIN")) << texts.toStdString();
        EXPECT_TRUE(texts.contains("\u2022 NOTES.JPG")) << texts.toStdString();
        window.Exit();
        unit->Close();
    }
}

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
