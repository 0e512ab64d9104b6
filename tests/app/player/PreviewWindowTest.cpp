// The preview window's own behaviour, offscreen: paging with the buttons and
// the arrow keys stops at both ends, the opened file becomes checked, and
// Recover with nothing chosen blinks the check boxes six times and recovers
// nothing. A repaired document shows its damaged side beside the repaired
// picture, and leaving it hides that side. The strip holds every file of the
// folder but makes widgets only for those on screen; the large tile reports
// its usage steps and shows the privacy line before any upload; returning
// home never waits for a preview job.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QFileInfo>

#include <QLabel>
#include <QLineEdit>

#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <thread>

#include "FileSystemMgr.h"
#include "FmRecyclerListView.h"
#include "FmResources.h"
#include "MElidedLabel.h"
#include "MWaitDialogs.h"
#include "PreviewList.h"
#include "PreviewManager.h"
#include "MPreviewLoader.h"
#include "NamedFiles.h"
#include "PreviewChannel.h"
#include "PreviewDialog.h"
#include "PreviewFailItem.h"
#include "PreviewItem.h"

using namespace preview;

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


bool previewtest_wait(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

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

// The window takes the keyboard when it opens, from the window that had it:
// the arrow keys, delivered where the keyboard is, page at once.
TEST(PreviewWindow, TheArrowKeysPageAsSoonAsTheWindowOpens)
{
    Files files(3);
    QWidget opener;
    auto *edit = new QLineEdit(&opener);
    opener.show();
    QApplication::setActiveWindow(&opener);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    PreviewDialog dialog(0, &opener);
    dialog.setNodes(nullptr, files.nodes);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 10000));
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}};
    for (const auto &step : steps) {
        QWidget *keyboard = QApplication::focusWidget();
        ASSERT_TRUE(keyboard);
        ASSERT_TRUE(dialog.isAncestorOf(keyboard)) << "the keyboard stayed with " << keyboard->metaObject()->className();
        QTest::keyClick(keyboard, step.key);
        EXPECT_EQ(dialog.currentIndex(), step.expected) << "the key went to " << qPrintable(keyboard->objectName());
    }
}

// Whatever the user clicked last in the window (a button, a box, a
// thumbnail, the large preview), Left and Right page: a click leaves the
// keyboard with the strip instead of on a button that would turn the arrows
// into moves between buttons.
TEST(PreviewWindow, TheArrowKeysPageWhateverWasClickedLast)
{
    Files files(5);
    QWidget opener;
    opener.show();
    QApplication::setActiveWindow(&opener);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    PreviewDialog dialog(2, &opener);
    dialog.setNodes(nullptr, files.nodes);
    dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 10000));
    auto thumbnail = [&](int index) -> PreviewListItem * {
        for (auto *item : dialog.itemList()->findChildren<PreviewListItem *>())
            if (dialog.itemList()->indexOfItemWidget(item) == index)
                return item;
        return nullptr;
    };
    const struct {
        const char *what;
        std::function<QWidget *()> target;
    } cases[] = {
        {"the next button", [&]() -> QWidget * { return dialog.nextButton(); }},
        {"the previous button", [&]() -> QWidget * { return dialog.lastButton(); }},
        {"Select All", [&]() -> QWidget * { return dialog.selectAllBox(); }},
        {"Recover", [&]() -> QWidget * { return dialog.recoverButton(); }},
        {"a thumbnail's box", [&]() -> QWidget * { return thumbnail(1) ? thumbnail(1)->checkBox() : nullptr; }},
        {"a thumbnail", [&]() -> QWidget * { return thumbnail(1); }},
        {"the large preview", [&]() -> QWidget * { return dialog.findChild<QWidget *>("previewContent"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dialog.select(2);
        QWidget *clicked = c.target();
        ASSERT_TRUE(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
        const int before = dialog.currentIndex();
        ASSERT_GT(before, 0);
        ASSERT_LT(before, 4);
        for (const auto &step : {std::pair<Qt::Key, int>{Qt::Key_Right, before + 1}, {Qt::Key_Left, before}}) {
            // The key goes where the keyboard is, as a user's key does.
            QWidget *keyboard = QApplication::focusWidget();
            ASSERT_TRUE(keyboard && dialog.isAncestorOf(keyboard));
            QTest::keyClick(keyboard, step.first);
            EXPECT_EQ(dialog.currentIndex(), step.second)
                << "the key went to " << keyboard->metaObject()->className() << " "
                << qPrintable(keyboard->objectName());
        }
    }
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
    // Both pictures exist among our resources and differ, so the boxes blink.
    FmInitResources();
    QList<QImage> pictures;
    for (int i = 1; i <= 2; ++i) {
        const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        const QString path = url.match(sheets[i]).captured(1);
        pictures << QImage(path);
        EXPECT_FALSE(pictures.last().isNull()) << qPrintable(path);
    }
    EXPECT_NE(pictures[0], pictures[1]);

    // With a selection, Recover asks for the recovery at once.
    dialog.updateSelectionSummary(Qt::Checked, "2", "10 KB");
    dialog.recoverButton()->click();
    EXPECT_EQ(recover.count(), 1);
    EXPECT_FALSE(dialog.isFlashing());
}

TEST(PreviewWindow, TheStripHoldsEveryFileAndMakesWidgetsOnlyForThoseOnScreen)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->manager()->setHeld(true);
    NamedFiles files;
    QList<FileNodeFT *> nodes;
    for (int i = 0; i < 300; ++i)
        nodes << files.add(MFileID(0x7000 + i), QStringLiteral("photo_%1.jpg").arg(i));
    {
        PreviewDialog dialog(0);
        dialog.setNodes(&files, nodes);
        dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
        dialog.show();
        QApplication::processEvents();
        ASSERT_TRUE(dialog.listAdapter());
        EXPECT_EQ(dialog.listAdapter()->itemCount(), 300);
        const int onScreen = dialog.itemList()->itemWidgetCount();
        EXPECT_GE(onScreen, 5);
        EXPECT_LE(onScreen, 8) << "widgets only for the thumbnails that fit the strip";
        auto shownItem = [&](int index) -> PreviewListItem * {
            for (auto *item : dialog.itemList()->findChildren<PreviewListItem *>())
                if (dialog.itemList()->indexOfItemWidget(item) == index)
                    return item;
            return nullptr;
        };
        ASSERT_TRUE(shownItem(0));
        EXPECT_TRUE(shownItem(0)->isSelected());
        // Far into the folder: the strip follows, the shown file is marked, the first is not.
        for (int i = 0; i < 250; ++i)
            QTest::keyClick(&dialog, Qt::Key_Right);
        EXPECT_EQ(dialog.currentIndex(), 250);
        ASSERT_TRUE(shownItem(250)) << "the strip scrolled to the shown file";
        EXPECT_TRUE(shownItem(250)->isSelected());
        EXPECT_FALSE(shownItem(0));
        EXPECT_LE(dialog.itemList()->findChildren<PreviewListItem *>().size(), 8);
        // A click on a thumbnail shows its file; its box chooses it.
        PreviewListItem *other = shownItem(248);
        ASSERT_TRUE(other);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(60, 40));
        EXPECT_EQ(dialog.currentIndex(), 248);
        QSignalSpy chosen(&dialog, &PreviewDialog::notifyCheckStateChanged);
        other->checkBox()->click();
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).value<FileNodeFT *>(), nodes[248]);
        EXPECT_EQ(chosen.at(0).at(1).value<Qt::CheckState>(), Qt::Checked);
    }
    loader->manager()->setHeld(false);
    loader->reset();
}

TEST(PreviewWindow, ButtonsAndRepairStatesArePicturesOfOurOwn)
{
    FmInitResources();
    for (const char *name :
         {":/images/preview/btnlast_n.png", ":/images/preview/btnlast_h.png", ":/images/preview/btnlast_p.png",
          ":/images/preview/btnlast_d.png", ":/images/preview/btnnext_n.png", ":/images/preview/btnnext_h.png",
          ":/images/preview/btnnext_p.png", ":/images/preview/btnnext_d.png", ":/images/paneltopshadow.png",
          ":/images/preview/repairing.png", ":/images/preview/repair_fail.png", ":/images/preview/repair_upload.png",
          ":/images/preview/repairing_sub.png", ":/images/preview/check.png", ":/images/loading.png",
          ":/images/title_bar/btn_close_n.png", ":/images/title_bar/btn_close_p.png"})
        EXPECT_FALSE(QPixmap(QString::fromLatin1(name)).isNull()) << name;
    Files files(2);
    PreviewDialog dialog(0);
    dialog.setNodes(nullptr, files.nodes);
    dialog.show();
    // No glyphs: the buttons are drawn by their pictures.
    EXPECT_TRUE(dialog.lastButton()->text().isEmpty());
    EXPECT_TRUE(dialog.nextButton()->text().isEmpty());
    EXPECT_TRUE(dialog.styleSheet().contains("btnnext_d.png"));
    EXPECT_EQ(dialog.topShadow().cornerWidth(), 10);
    EXPECT_FALSE(dialog.topShadow().pixmap().isNull());
    // The shadow darkens the band above the bottom panel.
    const QImage shot = dialog.grab().toImage();
    auto *bottom = dialog.findChild<QWidget *>("bottomContainer");
    ASSERT_TRUE(bottom);
    const QColor band = shot.pixelColor(dialog.width() / 2, bottom->y() + 1);
    EXPECT_LT(band.lightness(), 255);
}

TEST(PreviewTiles, UsageStepsAndThePrivacyLineBeforeAnyUpload)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->manager()->setHeld(true); // the test answers in the worker's place
    struct Step {
        int step;
        QString suffix;
        int result;
    };
    QList<Step> steps;
    const auto saved = PreviewItem::usageReport;
    PreviewItem::usageReport = [&](int step, const QString &suffix, const QString &, int result) {
        steps.append({step, suffix, result});
    };
    auto stepsAre = [&](const QList<QPair<int, int>> &want) {
        QList<QPair<int, int>> got;
        for (const Step &s : steps)
            got.append({s.step, s.result});
        steps.clear();
        return got == want;
    };
    NamedFiles files;
    FileNodeFT *pdf = files.add(0x9201, "Contract.pdf");
    FileNodeFT *docx = files.add(0x9202, "Minutes.docx");
    FileNodeFT *photo = files.add(0x9203, "photo.jpg");
    PreviewItem tile;
    tile.resize(430, 368);
    tile.setOnlineRepairOffered(true);

    // A damaged PDF: shown (21), reported damaged (22), repaired (23 with 1).
    tile.showFileNode(&files, pdf, true, true);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps.first().suffix, "pdf");
    EXPECT_TRUE(stepsAre({{21, 0}}));
    const int repairs = loader->manager()->pendingRepairCount();
    tile.onPreviewFinishFromPreviewFactory(pdf->fileId, kPdfDamaged, kPreview, {});
    EXPECT_EQ(tile.state(), PreviewItem::Repairing);
    EXPECT_EQ(tile.stateLine(), "The file is being repaired.");
    EXPECT_EQ(loader->manager()->pendingRepairCount(), repairs + 1);
    auto page = QSharedPointer<QPixmap>::create(300, 368);
    page->fill(Qt::white);
    tile.onPreviewFinishFromPreviewFactory(pdf->fileId, kOk, kFixFile, page);
    EXPECT_EQ(tile.state(), PreviewItem::Repaired);
    EXPECT_TRUE(stepsAre({{22, 0}, {23, 1}}));

    // A damaged Word document waits for the user: the privacy line is shown
    // and nothing is uploaded until the button is pressed (24); the cloud's
    // answer ends the repair (25).
    tile.showFileNode(&files, docx, true, true);
    tile.onPreviewFinishFromPreviewFactory(docx->fileId, kAwaitOnlineRepair, kPreview, {});
    ASSERT_EQ(tile.state(), PreviewItem::AwaitingUpload);
    EXPECT_EQ(tile.stateLine(), "Cloud repair uses encrypted upload and download, and does not save files, so there "
                                "is no need to worry about privacy leakage.");
    EXPECT_EQ(tile.stateSecondLine(), "Repair failed, please upload the file for cloud repair");
    EXPECT_EQ(loader->manager()->pendingRepairCount(), repairs + 1) << "nothing goes out before the user asks";
    tile.grab(); // the state draws its picture, band and lines
    tile.startCloudRepair();
    EXPECT_EQ(tile.state(), PreviewItem::CloudRepairing);
    EXPECT_EQ(loader->manager()->pendingRepairCount(), repairs + 2);
    tile.onPreviewFinishFromPreviewFactory(docx->fileId, kRepairFailed, kFixFile, {});
    EXPECT_EQ(tile.state(), PreviewItem::RepairFailed);
    EXPECT_TRUE(stepsAre({{21, 0}, {22, 0}, {24, 0}, {25, 255}}));

    // Pictures are no document: no usage steps.
    tile.showFileNode(&files, photo, true, true);
    EXPECT_TRUE(steps.isEmpty());
    PreviewItem::usageReport = saved;
    loader->manager()->setHeld(false);
    loader->reset();
}

// A player that cannot start (root without a desktop user) is said, not a
// grey icon without a word: a sound file shows as failed with the reason even
// when the loader's own answer for it arrives afterwards; a video keeps its
// still picture and says why it does not play.
TEST(PreviewTiles, APlayerThatCannotStartSaysWhy)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->manager()->setHeld(true);
    NamedFiles files;
    FileNodeFT *sound = files.add(0x9301, "voice.wav");
    FileNodeFT *film = files.add(0x9302, "holiday.mp4");
    PreviewItem tile;
    tile.resize(430, 368);
    const QString why = QStringLiteral("Playing needs a desktop user other than root; it is off here.");

    tile.showFileNode(&files, sound, true, true);
    tile.showPlayerFailure(sound->fileId, why);
    tile.onPreviewFinishFromPreviewFactory(sound->fileId, kOk, kPreview, {});
    EXPECT_EQ(tile.state(), PreviewItem::Failed);
    EXPECT_EQ(tile.failureText(), why);
    auto *panel = tile.findChild<PreviewFailItem *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(&tile));
    EXPECT_EQ(panel->reason(), why);

    tile.showFileNode(&files, film, true, true);
    EXPECT_TRUE(tile.playerNote().isEmpty()) << "a new file starts without the last one's note";
    tile.onPreviewFinishFromPreviewFactory(film->fileId, kOk, kPreview, pagePicture());
    tile.showPlayerNote(film->fileId, why);
    EXPECT_EQ(tile.state(), PreviewItem::Shown);
    EXPECT_EQ(tile.playerNote(), why);
    tile.grab(); // the still picture with the note drawn over its foot
    loader->manager()->setHeld(false);
    loader->reset();
}

// The failure panel of a pane-sized tile cuts a long name in its middle, so
// the extension stays; reused for the next file (the pane keeps its panel),
// its tooltip is that file's whole name, or none when the name fits, never
// the name of the file before. Text set through the plain label interface
// gets its tooltip too once the user points at it.
TEST(PreviewTiles, TheFailurePanelCutsANameInTheMiddleAndTipsTheFileShown)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->stop(); // the test gives the outcomes itself
    NamedFiles files;
    PreviewItem tile;
    tile.resize(200, 200); // the scan window's pane
    tile.show();
    const struct {
        const char *name;
        bool cut;
    } cases[] = {
        {"Quarterly report for the board meeting, final version.docx", true},
        {"IMG_20191027_053012_HDR_panorama_stitched_from_eleven_frames.jpeg", true},
        {"a.jpg", false},
        {"Minutes of the annual general meeting of 2024, signed.pdf", true},
    };
    MFileID id = 0x9401;
    MElidedLabel *label = nullptr;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        tile.showFileNode(&files, files.add(id, name), true, true);
        tile.onPreviewFinishFromPreviewFactory(id++, kFailed, kPreview, {});
        ASSERT_TRUE(tile.failItem() && tile.failItem()->isVisible());
        QApplication::processEvents();
        label = tile.failItem()->findChild<MElidedLabel *>("valueOfName");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), name);
        const bool fits = label->fontMetrics().horizontalAdvance(name) <= label->contentsRect().width();
        ASSERT_EQ(fits, !c.cut) << "the case needs a name that " << (c.cut ? "does not fit" : "fits");
        const QString shown = label->shownText();
        if (!c.cut) {
            EXPECT_EQ(shown, name);
            EXPECT_TRUE(label->toolTip().isEmpty()) << qPrintable(label->toolTip());
            continue;
        }
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        const int dots = shown.indexOf(QStringLiteral("…"));
        ASSERT_GT(dots, 0) << qPrintable(shown);
        EXPECT_TRUE(name.startsWith(shown.left(dots))) << qPrintable(shown);
        EXPECT_TRUE(name.endsWith(shown.mid(dots + 1))) << qPrintable(shown);
        EXPECT_TRUE(shown.endsWith("." + QFileInfo(name).suffix())) << "the extension is kept: " << qPrintable(shown);
        EXPECT_EQ(label->toolTip().toStdString(), name.toStdString());
    }
    ASSERT_TRUE(label);
    const QString other = QStringLiteral("Another long name of a found document that does not fit.odt");
    static_cast<QLabel *>(label)->setText(other);
    QHelpEvent hover(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &hover);
    EXPECT_EQ(label->toolTip().toStdString(), other.toStdString());
    QToolTip::hideText();
    loader->reset();
}

TEST(PreviewLoaderThread, ReturningHomeNeverWaitsForAJobAndAFolderChangeDropsQueuedOnes)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->manager()->setHeld(true);
    // A job stuck in a read of a slow or failing disk.
    QSemaphore stuck;
    std::atomic<bool> released{false};
    loader->setJobStartHook([&](MFileID) { stuck.acquire(); });
    NamedFiles files;
    QList<FileNodeFT *> nodes;
    for (int i = 0; i < 5; ++i)
        nodes << files.add(MFileID(0x9300 + i), QStringLiteral("note%1.txt").arg(i));
    PreviewInfo info = loader->previewInfo("/d/note.txt", 100, false);
    for (FileNodeFT *n : nodes)
        loader->requestPreview(n, n->fileId, info, false);
    ASSERT_TRUE(previewtest_wait([&] { return loader->queuedJobCount() == 4; }));
    // Another folder is shown: the jobs of the old one that wait are dropped.
    loader->clearPendingTasks();
    EXPECT_EQ(loader->queuedJobCount(), 0);
    EXPECT_FALSE(loader->isPending(nodes[1]));

    // A watchdog frees the job after a while, so a window that waits for it
    // would come back late rather than never.
    std::atomic<bool> over{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !over; ++i)
            QThread::msleep(100);
        released = true;
        stuck.release(10);
    });
    bool returnedBeforeRelease = false;
    {
        MReturnHomepageDlg back(nullptr, 0, nullptr, true, nullptr);
        returnedBeforeRelease = !released;
        back.slotCheckThread();
    }
    EXPECT_TRUE(returnedBeforeRelease) << "the window waited for the preview job";
    EXPECT_TRUE(loader->isThreadRunning()) << "the job still runs; it is not waited for";
    // Requests are ignored while stopped; the job's end lets the thread go.
    loader->requestPreview(nodes[0], nodes[0]->fileId, info, false);
    EXPECT_EQ(loader->queuedJobCount(), 0);
    over = true;
    watchdog.join();
    ASSERT_TRUE(previewtest_wait([&] { return !loader->isThreadRunning(); }));
    EXPECT_TRUE(loader->releaseFinishedThread());
    loader->setJobStartHook({});
    // After a scan start the loader works again with a new thread.
    loader->reset();
    loader->requestPreview(nodes[2], nodes[2]->fileId, info, false);
    EXPECT_TRUE(previewtest_wait([&] { return !loader->isPending(nodes[2]); }));
    loader->manager()->setHeld(false);
    loader->reset();
}

// The program's end with a preview job still inside a read of the disk:
// queued jobs are cancelled and the running one is waited for a while; when
// it has not come out by then the loader says so, and the engine it reads
// must stay (Veskar's end then skips the engine's release). A job that
// comes out in time lets the engine go.
TEST(PreviewLoaderThread, QuitTellsWhetherAJobIsStillInsideTheEngine)
{
    for (const bool leavesInTime : {false, true}) {
        SCOPED_TRACE(leavesInTime ? "the job leaves in time" : "the job stays in its read");
        MPreviewLoader *loader = MPreviewLoader::instance();
        loader->reset();
        loader->manager()->setHeld(true);
        // The first job stays in its read until told; a queued job may still
        // slip in between its end and the quit, and then passes straight on.
        QSemaphore inRead, leave;
        std::atomic<int> starts{0};
        loader->setJobStartHook([&](MFileID) {
            if (starts.fetch_add(1) > 0)
                return;
            inRead.release();
            leave.acquire();
        });
        NamedFiles files;
        QList<FileNodeFT *> nodes;
        for (int i = 0; i < 3; ++i)
            nodes << files.add(MFileID(0x9400 + i), QStringLiteral("page%1.txt").arg(i));
        const PreviewInfo info = loader->previewInfo("/d/page.txt", 100, false);
        for (FileNodeFT *n : nodes)
            loader->requestPreview(n, n->fileId, info, false);
        ASSERT_TRUE(inRead.tryAcquire(1, 10000));
        if (leavesInTime)
            leave.release();
        const bool engineFree = MPreviewLoader::quit();
        const int startsAtQuit = starts.load();
        EXPECT_EQ(engineFree, leavesInTime);
        EXPECT_EQ(MPreviewLoader::existing(), nullptr);
        if (!leavesInTime) {
            EXPECT_EQ(startsAtQuit, 1) << "a queued job started while the first one still read";
            EXPECT_TRUE(loader->isThreadRunning()) << "the job still reads";
            // The read returns at last: the thread ends without another job.
            leave.release();
            ASSERT_TRUE(previewtest_wait([&] { return !loader->isThreadRunning(); }));
        }
        EXPECT_EQ(starts.load(), startsAtQuit) << "a queued job started after the end was asked";
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FmRegisterNodeMetaTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
