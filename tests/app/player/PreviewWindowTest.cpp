// The preview window's own behaviour, offscreen: paging with the buttons and
// the arrow keys stops at both ends, the opened file becomes checked, and
// Recover with nothing chosen blinks the check boxes six times and recovers
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "FileSystemMgr.h"
#include "PreviewDialog.h"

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

} // namespace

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
