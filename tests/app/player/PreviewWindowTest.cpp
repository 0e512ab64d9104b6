// The preview window's own behaviour, offscreen: paging with the buttons and
// the arrow keys stops at both ends, the opened file becomes checked, and
// Recover with nothing chosen blinks the check boxes six times and recovers
// nothing. A repaired document shows its damaged side beside the repaired
// picture, and leaving it hides that side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QLabel>

#include "FileSystemMgr.h"
#include "MPreviewLoader.h"
#include "NamedFiles.h"
#include "PreviewChannel.h"
#include "PreviewDialog.h"
#include "PreviewItem.h"

namespace {

struct Files {
    QList<FileNodeFT *> nodes;
    explicit Files(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto *node = new FileNodeFT;
            node->fileId = MFileID(100 + i);
            nodes << node;
        }
    }
    ~Files() { qDeleteAll(nodes); }
};


QSharedPointer<QPixmap> pagePicture()
{
    auto p = QSharedPointer<QPixmap>::create(300, 368);
    p->fill(Qt::white);
    return p;
}

} // namespace

TEST(PreviewWindow, ARepairedDocumentShowsBeforeAndAfter)
{
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->stop(); // the cached pictures below are all the window may show
    NamedFiles files;
    FileNodeFT *repaired = files.add(0x9101, "Annual report.pdf");
    FileNodeFT *photo = files.add(0x9102, "photo.jpg");
    loader->addImageCache(0x9101, preview::kFixFile, pagePicture());
    loader->addImageCache(0x9102, preview::kPreview, pagePicture());
    {
        PreviewDialog dialog(0);
        dialog.setNodes(&files, {repaired, photo});
        dialog.show();
        auto *tile = dialog.findChild<PreviewItem *>("previewContent");
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->state(), PreviewItem::Repaired);
        EXPECT_TRUE(dialog.repairFrame()->isVisible());
        EXPECT_FALSE(dialog.damagedPicture()->pixmap(Qt::ReturnByValue).isNull());
        ASSERT_TRUE(tile->afterRepairLabel());
        EXPECT_TRUE(tile->afterRepairLabel()->isVisible());
        EXPECT_EQ(tile->afterRepairLabel()->text(), "After repair");
        // Both sides share the row: the repaired picture keeps half of it.
        QApplication::processEvents();
        EXPECT_GT(dialog.previewFrame()->width(), 380);
        EXPECT_EQ(dialog.recoverButton()->text(), "Recover");

        // The next file is an ordinary picture: no damaged side, no label.
        QTest::keyClick(&dialog, Qt::Key_Right);
        EXPECT_EQ(dialog.currentIndex(), 1);
        EXPECT_FALSE(dialog.repairFrame()->isVisible());
        EXPECT_FALSE(tile->afterRepairLabel() && tile->afterRepairLabel()->isVisible());
        EXPECT_EQ(tile->state(), PreviewItem::Shown);
        QTest::keyClick(&dialog, Qt::Key_Left);
        EXPECT_TRUE(dialog.repairFrame()->isVisible());

        // The Recover button follows the large tile's repair state.
        struct Step {
            PreviewItem::PreviewState state;
            const char *text;
            bool enabled;
        };
        for (const Step &s : {Step{PreviewItem::Repairing, "under repair", true},
                              Step{PreviewItem::AwaitingUpload, "upload for repair", true},
                              Step{PreviewItem::CloudRepairing, "under repair", false},
                              Step{PreviewItem::Repaired, "Recover", true}}) {
            dialog.onPreviewItemStateChanged(s.state);
            EXPECT_EQ(dialog.recoverButton()->text(), s.text) << s.state;
            EXPECT_EQ(dialog.recoverButton()->isEnabled(), s.enabled) << s.state;
        }
    }
    loader->reset();
    MPreviewTile::setFactory({});
}

TEST(PreviewWindow, TheDamagedSidePicturesTheDocumentKind)
{
    const struct {
        const char *name;
        const char *picture;
    } cases[] = {
        {"a.pdf", ":/images/corrupted/pdf.png"}, {"b.DOCX", ":/images/corrupted/doc.png"},
        {"c.doc", ":/images/corrupted/doc.png"}, {"d.pptx", ":/images/corrupted/ppt.png"},
        {"e.xls", ":/images/corrupted/xls.png"}, {"f.txt", ""},
        {"pdf", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PreviewDialog::damagedPictureFor(c.name), QString(c.picture)) << c.name;
}

TEST(PreviewWindow, PagingStopsAtBothEnds)
{
    Files files(3);
    auto *folder = new FileNodeFT;
    folder->isFolder = true;
    PreviewDialog dialog(0);
    dialog.setNodes(nullptr, QList<FileNodeFT *>{files.nodes[0], folder, files.nodes[1], files.nodes[2]});
    EXPECT_EQ(dialog.itemCount(), 3); // folders are left out
    dialog.show();
    EXPECT_EQ(dialog.currentIndex(), 0);
    EXPECT_FALSE(dialog.lastButton()->isEnabled());
    EXPECT_TRUE(dialog.nextButton()->isEnabled());
    struct Step {
        int key;
        int expected;
    };
    const Step steps[] = {{Qt::Key_Left, 0},  {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                          {Qt::Key_Right, 2}, {Qt::Key_Left, 1},  {Qt::Key_Left, 0}};
    for (const Step &s : steps) {
        QTest::keyClick(&dialog, Qt::Key(s.key));
        EXPECT_EQ(dialog.currentIndex(), s.expected);
        EXPECT_EQ(dialog.currentItem(), files.nodes[s.expected]);
        EXPECT_EQ(dialog.lastButton()->isEnabled(), s.expected > 0);
        EXPECT_EQ(dialog.nextButton()->isEnabled(), s.expected < 2);
    }
    dialog.nextButton()->click();
    dialog.nextButton()->click();
    EXPECT_EQ(dialog.currentIndex(), 2);
    dialog.select(7); // outside the list: nothing changes
    EXPECT_EQ(dialog.currentIndex(), 2);
    delete folder;
}

TEST(PreviewWindow, TheOpenedFileBecomesChecked)
{
    Files files(3);
    files.nodes[2]->checkState = Qt::Checked;
    struct Case {
        int start;
        bool asked;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        PreviewDialog dialog(c.start);
        dialog.setNodes(nullptr, files.nodes);
        QSignalSpy spy(&dialog, &PreviewDialog::notifyCheckStateChanged);
        dialog.show();
        ASSERT_EQ(spy.count(), c.asked ? 1 : 0) << c.start;
        if (c.asked) {
            EXPECT_EQ(spy.at(0).at(0).value<FileNodeFT *>(), files.nodes[1]);
            EXPECT_EQ(spy.at(0).at(1).value<Qt::CheckState>(), Qt::Checked);
        }
    }
}

TEST(PreviewWindow, RecoverWithNothingChosenBlinksSixTimes)
{
    Files files(2);
    PreviewDialog dialog(0);
    dialog.setNodes(nullptr, files.nodes);
    dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
    dialog.show();
    QSignalSpy recover(&dialog, &PreviewDialog::notifyRecovery);
    QStringList sheets{dialog.selectAllBox()->styleSheet()};
    dialog.recoverButton()->click();
    EXPECT_TRUE(dialog.isFlashing());
    while (dialog.isFlashing()) {
        QTest::qWait(20);
        const QString sheet = dialog.selectAllBox()->styleSheet();
        if (sheets.isEmpty() || sheets.last() != sheet)
            sheets << sheet;
        ASSERT_LT(sheets.size(), 20);
    }
    EXPECT_EQ(recover.count(), 0);
    // The plain look, six pictures in turn (note1, note2, ...), the plain look again.
    ASSERT_EQ(sheets.size(), 8);
    EXPECT_TRUE(sheets.first().isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(sheets[i + 1].contains(i % 2 ? "checkbox_note2" : "checkbox_note1")) << i;
    EXPECT_TRUE(sheets.last().isEmpty());

    // With a selection, Recover asks for the recovery at once.
    dialog.updateSelectionSummary(Qt::Checked, "2", "10 KB");
    dialog.recoverButton()->click();
    EXPECT_EQ(recover.count(), 1);
    EXPECT_FALSE(dialog.isFlashing());
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FmRegisterNodeMetaTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
