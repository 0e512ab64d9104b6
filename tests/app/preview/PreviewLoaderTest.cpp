// The preview loader and the preview tiles over a FAT32 volume made with
// mkfs.vfat and mtools and scanned by the real engine: what the loader
// decides for each kind of file, what it draws itself, what it hands to the
// worker, its cache, and what the tiles and the failure panel show for each
// outcome. No worker can start here: tasks for it are answered so.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MIODevice.h"
#include "MPreviewLoader.h"
#include "PreviewChannel.h"
#include "PreviewFailItem.h"
#include "PreviewItem.h"
#include "PreviewManager.h"
#include "PreviewScanFixture.h"
#include "PreviewTestSupport.h"
#include "ScanTestSupport.h"

using namespace preview;
using previewtest::WaitFor;

namespace {

// Maps each file or folder name on the scanned volume to its engine id, filled once for the whole
// suite. Looking up an unknown name with value() gives 0, which node() reports as a failure.
QHash<QString, MFileID> g_files;
// A non-empty text makes each PreviewLoaderTest case skip with that reason. The two plain TEST
// cases do not read it, as they need neither the engine nor the volume.
QString g_skip;

// Returns the path of the fixture volume, building it on first use, or an empty string with the
// reason in *why. An existing image is taken as it is, so a change to the script has no effect
// until the old image is deleted.
QString loaderImage(QString *why)
{
    const QString image = fmtest::FixtureDir() + "/preview_loader_fat32.img";
    if (QFile::exists(image))
        return image;
    if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy") || !fmtest::HaveTool("ffmpeg")) {
        *why = "needs mkfs.vfat, mtools and ffmpeg";
        return {};
    }
    // The volume is built under a .tmp name and renamed in the last step, and set -eu stops at the
    // first failing command. A broken run therefore leaves nothing under the final name that the
    // exists() check above would accept.
    const char *script = R"(set -eu
img=$1; w=$(mktemp -d); trap 'rm -rf "$w"' EXIT
ff="ffmpeg -hide_banner -loglevel error -y"
$ff -f lavfi -i testsrc=size=400x300:rate=1 -frames:v 1 "$w/photo.jpg"
$ff -f lavfi -i testsrc=size=160x120:rate=1 -frames:v 1 -f image2 -c:v mjpeg "$w/IMG_0001.THM"
$ff -f lavfi -i sine=frequency=440:duration=1 -c:a aac "$w/song.m4a"
$ff -f lavfi -i testsrc=size=160x120:rate=10:duration=1 -c:v libx264 -pix_fmt yuv420p "$w/clip.mp4"
# Longer than a cluster: the engine's head check reads the whole first cluster as text.
for i in $(seq 1 200); do printf 'A found note, line %03d.\n' "$i"; done > "$w/note.txt"
printf 'PK\003\004 lock file of an open document' > "$w/~\$a.docx"
head -c 8192 /dev/zero > "$w/zeros.docx"
head -c 8192 /dev/zero > "$w/zeros.pdf"
{ printf '%%PDF-1.4\n%%\342\343\317\323\n'; head -c 31457280 /dev/zero; } > "$w/big.pdf"
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 65536 >/dev/null
export MTOOLS_SKIP_CHECK=1
mmd -i "$img.tmp" ::/album
for f in photo.jpg IMG_0001.THM song.m4a clip.mp4 note.txt '~$a.docx' zeros.docx zeros.pdf big.pdf; do
  mcopy -i "$img.tmp" "$w/$f" "::/album/$f"
done
mv "$img.tmp" "$img"
)";
    QByteArray out;
    // With sh -c, the argument after the script becomes $0, so the second "sh" is a filler that
    // lets the image path arrive as $1.
    if (fmtest::Run("sh", {"-c", script, "sh", image}, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

// What one file has been answered so far. The code starts at -1 so that an entry without an answer
// does not look like a real outcome.
struct Result {
    int code = -1;
    int taskType = 0;
    QSharedPointer<QPixmap> pixmap;
    // Counts the answers, so a file that is answered twice shows up even when both answers are
    // alike.
    int count = 0;
};

// One registered receiver per file, as each tile is; all write into one table.
class Sink : public PreviewResultSink {
public:
    // Keeps a reference to the table, so the table must outlive the sink.
    explicit Sink(QHash<MFileID, Result> *table) : results(*table) {}
    void onPreviewFinishFromPreviewFactory(MFileID id, int code, int taskType, QSharedPointer<QPixmap> p) override
    {
        // operator[] creates the entry on the first answer. A file is therefore in the table
        // exactly when it has been answered, and the table's size is the number of files answered.
        Result &r = results[id];
        r.code = code;
        r.taskType = taskType;
        r.pixmap = p;
        ++r.count;
    }
    QHash<MFileID, Result> &results;
};

class PreviewLoaderTest : public ::testing::Test {
protected:
    // Scans the volume once for all cases of the fixture. Problems are put in g_skip rather than
    // asserted, so a machine without the engine or the tools skips the cases instead of failing
    // them.
    static void SetUpTestSuite()
    {
        if (!scantest::Engine::ok) {
            g_skip = "the engine did not load";
            return;
        }
        QString why;
        g_files = previewtest::ScanImageFileIds(loaderImage(&why), &why, true, false);
        if (g_files.isEmpty()) {
            g_skip = why;
            return;
        }
        // The file copied last and the one with the awkward name stand in for the whole list.
        if (!g_files.contains("big.pdf") || !g_files.contains("~$a.docx"))
            g_skip = "the scan did not list the fixture's files: " + QStringList(g_files.keys()).join(' ');
    }

    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << qPrintable(g_skip);
        loader = MPreviewLoader::instance();
        // The loader is one instance shared by all cases in the process, so its state from the
        // case before must be dropped first.
        loader->reset();
        // A case that holds the queue releases it in its last line, which a failed ASSERT would
        // not reach, so the release is repeated here.
        loader->manager()->setHeld(false);
        // The 20 here puts the 30 MiB big.pdf over the limit, and the failure panel's text is
        // checked against the same number.
        loader->setRemoteSizeLimits({{"pdf", 20}});
        // No worker can start in these cases: its program is missing.
        loader->manager()->setWorkerProgram("/nonexistent/Tessivo");
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, and then the loader pointer is still null.
        if (loader) {
            loader->clearPendingTasks();
            // An empty map takes the limit away again, so that the cases outside this fixture see
            // the built-in limits.
            loader->setRemoteSizeLimits({});
        }
    }

    // Returns the tree node for a file of the volume and adds it on first use, so repeated calls
    // within one case give the same node.
    FileNodeFT *node(const QString &name)
    {
        const MFileID id = g_files.value(name);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(id, 0u) << qPrintable(name);
        FileNodeFT *n = mgr.containsId(id) ? mgr.nodeById(id) : mgr.addNode(0, id);
        return n;
    }
    // Puts together what previewInfo() decides from: the node's path, the engine's size and the
    // folder flag. Without a file manager the size is 0, which counts as an empty file.
    PreviewInfo infoOf(FileNodeFT *n)
    {
        QString path;
        mgr.nodePath(&path, n);
        IMFileManager *m = ManagerOfFile(n->fileId);
        return loader->previewInfo(path, m ? m->GetSize(n->fileId) : 0, n->isFolder);
    }

    MPreviewLoader *loader = nullptr;
    // Belongs to the fixture object, which gtest makes anew for each case, so nodes do not carry
    // over while engine ids and file records do.
    FileSystemMgr mgr;
};

} // namespace

// Runs previewInfo() on made-up paths: the answer follows from the path, the size, the folder flag
// and the remote limits, so no volume is needed.
TEST(PreviewInfoTable, KindsLimitsAndSidecars)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    const qint64 MiB = 1048576;
    // Sizes are in bytes and limits in MiB; a limitMB of -1 means that the kind has no limit.
    struct Case {
        const char *path;
        qint64 size;
        QMap<QString, qint32> limits;
        const char *suffix;
        int category;
        bool within;
        qint64 limitMB;
    } cases[] = {
        {"/d/~$a.docx", 4000, {}, "docx", kCategoryNone, true, 100},  // an Office lock file
        {"/d/empty.mp4", 0, {}, "mp4", kCategoryVideo, true, -1},     // video: no limit, empty or not
        {"/d/voice.m4a", 0, {}, "m4a", kCategoryAudio, true, -1},
        {"/d/empty.txt", 0, {}, "txt", kCategoryText, false, 100},    // an empty file of any other kind is not
        {"/d/IMG_1.THM", 5000, {}, "JPG", kCategoryImage, true, 100}, // camera sidecars
        {"/d/GH01.LRV", 5000, {}, "MP4", kCategoryVideo, true, -1},
        {"/d/big.pdf", 30 * MiB, {{"pdf", 20}}, "pdf", kCategoryDocument, false, 20},
        {"/d/big.PDF", 30 * MiB, {{"PDF", 20}}, "PDF", kCategoryDocument, false, 20},
        {"/d/big.pdf", 30 * MiB, {}, "pdf", kCategoryDocument, true, 500},
        {"/d/a.psd", 200 * MiB, {}, "psd", kCategoryRaw, true, 256},
        {"/d/a.cr2", 128 * MiB, {}, "cr2", kCategoryRaw, false, 128},
        {"/d/a.TIFF", 127 * MiB, {}, "TIFF", kCategoryImage, true, 128},
        {"/d/plan.dwg", 1000, {}, "dwg", kCategoryShell, true, 100},
        {"/d/a.rar5", 1000, {}, "rar5", kCategoryArchive, true, 100},
        {"/d/pic.png", 100 * MiB, {}, "png", kCategoryImage, false, 100},
        {"/d/noext", 1000, {}, "", kCategoryNone, true, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Set for every row, since the loader keeps its limits between calls: an empty map clears
        // those of the row before, and the third big.pdf row then gets the built-in 500.
        loader->setRemoteSizeLimits(c.limits);
        const PreviewInfo i = loader->previewInfo(QString::fromUtf8(c.path), quint64(c.size), false);
        // The suffix keeps the letter case of the path, so "PDF" stays "PDF", but a sidecar gets
        // the suffix of what it really holds: THM gives "JPG" and LRV gives "MP4".
        EXPECT_EQ(i.suffix, QString::fromUtf8(c.suffix));
        EXPECT_EQ(i.category, c.category);
        // The limit itself is already too much: a.cr2 with 128 MiB against 128 is refused, while
        // a.TIFF with 127 MiB against 128 passes.
        EXPECT_EQ(i.withinSizeLimit, c.within);
        EXPECT_EQ(i.sizeLimitMB, c.limitMB);
        // Both conditions count. The lock file is within its limit but has no category, and the
        // empty text file has a category but fails the size check; neither is previewable.
        EXPECT_EQ(i.previewable, c.within && c.category != kCategoryNone);
    }
    loader->setRemoteSizeLimits({});
    const PreviewInfo folder = loader->previewInfo("/d/photos", 0, true);
    EXPECT_TRUE(folder.isFolder);
    EXPECT_EQ(folder.category, 0);
}

TEST(PreviewCache, TheFirstResultStaysAndTwoHundredAreKept)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    auto first = QSharedPointer<QPixmap>::create(10, 10);
    auto second = QSharedPointer<QPixmap>::create(20, 20);
    EXPECT_TRUE(loader->addImageCache(77, kPreview, first));
    // The second add also returns true although the first picture stays, so true does not mean
    // that the new picture was stored.
    EXPECT_TRUE(loader->addImageCache(77, kFixFile, second));
    QPixmap shown;
    int type = 0;
    ASSERT_TRUE(loader->findCachedPreview(77, &shown, &type));
    EXPECT_EQ(shown.size(), QSize(10, 10));
    EXPECT_EQ(type, kPreview);
    // Ids 0 and all ones are refused as keys.
    EXPECT_FALSE(loader->addImageCache(0, kPreview, first));
    EXPECT_FALSE(loader->addImageCache(~MFileID(0), kPreview, first));
    // Id 77 and the ids 1000 to 1199 make 201 entries, one more than is kept, so 77 has to go and
    // 1000 must still be there.
    for (MFileID id = 1000; id < 1200; ++id)
        loader->addImageCache(id, kPreview, first);
    EXPECT_FALSE(loader->findCachedPreview(77, &shown, &type)) << "the oldest entry left when the 201st came";
    EXPECT_TRUE(loader->findCachedPreview(1000, &shown, &type));
    EXPECT_TRUE(loader->findCachedPreview(1199, &shown, &type));
    loader->reset();
    EXPECT_FALSE(loader->findCachedPreview(1199, &shown, &type));
}

// Sends one request per file and compares code, picture size and number of answers, then checks
// what was left in the file records, the cache and the log.
TEST_F(PreviewLoaderTest, LocalAnswersAndWhatGoesToTheWorker)
{
    QHash<MFileID, Result> results;
    // The loader is given plain pointers, so each sink sits in its own allocation and keeps its
    // address while the vector grows.
    std::vector<std::unique_ptr<Sink>> sinks;
    struct Case {
        const char *name;
        int code;
        QSize size; // of the picture; empty: none
    } cases[] = {
        {"note.txt", kOk, {900, 368}},    // text is drawn here
        {"~$a.docx", kNotSupported, {}},
        {"big.pdf", kOverSize, {}},       // 30 MiB over the 20 MiB remote limit for pdf
        {"zeros.docx", kDataDamaged, {}}, // answered at once, without the worker
        {"song.m4a", kOk, {}},            // audio is played, not pictured
        // Pictures (never decoded in this process), video and a damaged PDF
        // go to the worker; none can start here (its program is missing),
        // and each is told so once.
        {"photo.jpg", kNoWorker, {}},
        {"IMG_0001.THM", kNoWorker, {}},
        {"zeros.pdf", kNoWorker, {}},
        {"clip.mp4", kNoWorker, {}},
    };
    // Static because the message handler has to be a plain function pointer: its lambda cannot
    // capture, but it can use a static. The clear() matters when the case is repeated in one
    // process.
    static QStringList log;
    log.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        log << m;
    });
    auto said = [] {
        return int(std::count_if(log.begin(), log.end(),
                                 [](const QString &l) { return l.contains("the preview worker does not start"); }));
    };
    for (const Case &c : cases) {
        FileNodeFT *n = node(c.name);
        // Outcome flags live in the engine's file record, which outlasts a case, so old ones are
        // removed before the request and the flag checks below see this run's outcome.
        ClearFileFlags(n->fileId, kPreviewOk | kPreviewFailed);
        sinks.push_back(std::make_unique<Sink>(&results));
        // Registered before the request, so that an answer finds its receiver however soon it
        // comes.
        loader->registerItem(sinks.back().get(), n->fileId);
        loader->requestPreview(n, n->fileId, infoOf(n), false);
    }
    // Kept in a variable instead of asserted at once, so the loop below can name the files without
    // an answer before the case ends.
    const bool all = WaitFor([&] { return results.size() == int(std::size(cases)); }, 10000);
    for (const Case &c : cases)
        EXPECT_TRUE(results.contains(g_files.value(c.name))) << c.name << " has no answer";
    ASSERT_TRUE(all);
    previewtest::Pump(600); // a few scheduler turns: nothing is tried again
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = results.value(g_files.value(c.name));
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.count, 1);
        EXPECT_EQ(r.taskType, kPreview);
        // A missing and a null pixmap both become QSize(), the same invalid size that {} gives in
        // the table.
        EXPECT_EQ(r.pixmap && !r.pixmap->isNull() ? r.pixmap->size() : QSize(), c.size);
    }
    EXPECT_EQ(loader->manager()->pendingPreviewCount() + loader->manager()->inFlightCount(), 0);
    EXPECT_FALSE(loader->manager()->unavailableReason().isEmpty());
    // Four files were refused for want of a worker, yet the log line came once.
    EXPECT_EQ(said(), 1) << log.join('\n').toStdString();
    // Asked again, a picture is answered with the same reason at once, without a word more in the log.
    FileNodeFT *photo = node("photo.jpg");
    loader->requestPreview(photo, photo->fileId, infoOf(photo), false);
    ASSERT_TRUE(WaitFor([&] { return results.value(photo->fileId).count == 2; }, 5000));
    EXPECT_EQ(results.value(photo->fileId).code, kNoWorker);
    EXPECT_EQ(said(), 1);
    qInstallMessageHandler(before);
    // Text outcomes are written into the record and cached; "not previewable" is not; a
    // picture this process never decoded has no outcome of its own.
    EXPECT_TRUE(GetFileFlags(g_files.value("note.txt")) & kPreviewOk);
    EXPECT_FALSE(GetFileFlags(g_files.value("photo.jpg")) & (kPreviewOk | kPreviewFailed));
    QPixmap cached;
    int type = 0;
    EXPECT_TRUE(loader->findCachedPreview(g_files.value("note.txt"), &cached, &type));
    EXPECT_EQ(cached.size(), QSize(900, 368));
    EXPECT_FALSE(loader->findCachedPreview(g_files.value("~$a.docx"), &cached, &type));
    EXPECT_FALSE(loader->findCachedPreview(g_files.value("big.pdf"), &cached, &type));
    // The loader outlives the sinks, so they are taken out before they are destroyed.
    for (const auto &sink : sinks)
        loader->unregisterItem(sink.get());
}

// Drives real tiles instead of sinks: first a folder cell, then one preview pane per kind of
// failure.
TEST_F(PreviewLoaderTest, TheTilesAndTheFailurePanelTellWhy)
{
    // A folder: its picture, state 3, no request, and "Open" on hover.
    FileNodeFT *folder = node("album");
    ASSERT_TRUE(folder->isFolder);
    PreviewItem cell;
    cell.resize(116, 88);
    cell.setHoverButtonsEnabled(true);
    cell.setFileNode(&mgr, folder, false, 0);
    // Checked without waiting: a folder's tile is done when setFileNode() returns.
    EXPECT_EQ(cell.state(), PreviewItem::Shown);
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers directly, so the hover button can be checked on the next line without
    // running the event loop.
    QApplication::sendEvent(&cell, &enter);
    ASSERT_TRUE(cell.hoverButton());
    EXPECT_EQ(cell.hoverButton()->text(), "Open");
    EXPECT_EQ(loader->queuedJobCount(), 0);

    // The preview pane (index -1) explains a failure with the panel.
    struct Case {
        const char *name;
        int code;
        int mode;
        const char *line;
    } cases[] = {
        {"big.pdf", kOverSize, PreviewFailItem::OverSize, "File over 20MB . Preview unavailable. "},
        {"zeros.docx", kDataDamaged, PreviewFailItem::Damaged, nullptr},
        {"clip.mp4", kEncrypted, PreviewFailItem::Encrypted, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PreviewItem pane;
        pane.resize(600, 400);
        // Needed for the isVisible() checks below, since a child widget is not visible while its
        // window is hidden.
        pane.show();
        pane.setFileNode(&mgr, node(c.name), true, -1);
        // The encrypted row takes two steps, because its code does not come from the loader here:
        // the pane first fails for want of a worker, then the test sends the encrypted answer
        // itself.
        if (c.code == kEncrypted) {
            // No worker can start here: the pane says why, in words.
            ASSERT_TRUE(WaitFor([&] { return pane.state() == PreviewItem::Failed; }, 8000));
            ASSERT_TRUE(pane.failItem());
            EXPECT_EQ(pane.failItem()->mode(), PreviewFailItem::Failed);
            EXPECT_EQ(pane.failItem()->findChild<QLabel *>("filePreviewFail")->text(),
                      loader->manager()->unavailableReason());
            // The answer of a worker that could start:
            emit loader->manager()->onTaskFinish(node(c.name)->fileId, kEncrypted, kPreview, {});
            // Waits for the panel's mode, not the pane's state: the state is already Failed from
            // the first answer and would end the wait too early.
            ASSERT_TRUE(WaitFor([&] { return pane.failItem()->mode() == c.mode; }, 8000));
        }
        ASSERT_TRUE(WaitFor([&] { return pane.state() == PreviewItem::Failed; }, 8000));
        ASSERT_TRUE(pane.failItem());
        EXPECT_TRUE(pane.failItem()->isVisible());
        EXPECT_EQ(pane.failItem()->mode(), c.mode);
        EXPECT_EQ(pane.failItem()->findChild<QLabel *>("valueOfName")->text(), QString::fromUtf8(c.name));
        if (c.line) {
            // The 20MB in this text is the pdf limit from SetUp; the two have to change together.
            EXPECT_EQ(pane.failItem()->findChild<QLabel *>("label_9")->text(), c.line);
        }
        if (c.mode == PreviewFailItem::OverSize || c.mode == PreviewFailItem::Encrypted) {
            // The panel has a row and a restore button for each of these two modes. The encrypted
            // one uses the row named formatIsNotSupport with previewBtn1.
            const char *row = c.mode == PreviewFailItem::OverSize ? "fileIsOverSize" : "formatIsNotSupport";
            EXPECT_FALSE(pane.failItem()->findChild<QWidget *>(row)->isHidden());
            QPushButton *restore = pane.failItem()->findChild<QPushButton *>(
                c.mode == PreviewFailItem::OverSize ? "previewBtn2" : "previewBtn1");
            EXPECT_EQ(restore->text(), "restore");
            int asked = 0;
            // The click must come out of the pane as notifyRecovery exactly once; the pane passes
            // the wish on to whoever listens.
            QObject::connect(&pane, &PreviewItem::notifyRecovery, [&] { ++asked; });
            restore->click();
            EXPECT_EQ(asked, 1);
        }
        if (c.code == kEncrypted) {
            EXPECT_EQ(pane.failureText(), "File previews are unavailable for encrypted files");
        }
    }
}

// Sends the same damaged-PDF answer to a small cell and then with a large pane open, and follows
// the pane from Repairing to Repaired.
TEST_F(PreviewLoaderTest, ADamagedPdfIsRepairedOnceInTheLargeTileOnly)
{
    // The test answers in the worker's place: its tasks wait.
    loader->manager()->setHeld(true);
    FileNodeFT *pdf = node("zeros.pdf");
    PreviewItem cell;
    cell.resize(116, 88);
    cell.setFileNode(&mgr, pdf, false, 3);
    // Later checks compare with this count rather than with zero, so they measure just what this
    // case adds.
    const int before = loader->manager()->pendingRepairCount();
    emit loader->manager()->onTaskFinish(pdf->fileId, kPdfDamaged, kPreview, {});
    ASSERT_TRUE(WaitFor([&] { return cell.state() == PreviewItem::Failed; }, 3000));
    EXPECT_EQ(loader->manager()->pendingRepairCount(), before) << "the thumbnail view never queues a repair";
    EXPECT_FALSE(cell.failItem());

    PreviewItem pane;
    pane.resize(600, 400);
    pane.show();
    pane.setFileNode(&mgr, pdf, true, -1);
    emit loader->manager()->onTaskFinish(pdf->fileId, kPdfDamaged, kPreview, {});
    ASSERT_TRUE(WaitFor([&] { return pane.state() == PreviewItem::Repairing; }, 3000));
    // The cell still shows the same file at this point, so the rise by one is the total for both
    // tiles.
    EXPECT_EQ(loader->manager()->pendingRepairCount(), before + 1);
    auto repaired = QSharedPointer<QPixmap>::create(300, 200);
    // A new QPixmap has undefined content until it is filled.
    repaired->fill(Qt::darkCyan);
    // The task type kFixFile is what sets this answer apart: the pane ends as Repaired, with its
    // label, instead of plain Shown.
    emit loader->manager()->onTaskFinish(pdf->fileId, kOk, kFixFile, repaired);
    ASSERT_TRUE(WaitFor([&] { return pane.state() == PreviewItem::Repaired; }, 3000));
    ASSERT_TRUE(pane.afterRepairLabel());
    EXPECT_TRUE(pane.afterRepairLabel()->isVisible());
    EXPECT_EQ(pane.afterRepairLabel()->text(), "After repair");
    EXPECT_EQ(pane.previewImage().size(), QSize(300, 200));
    loader->manager()->setHeld(false);
}

// Puts 2000 tiles on five files, 400 tiles each, and counts the repaints and deliveries that one
// answer causes.
TEST_F(PreviewLoaderTest, OneResultReachesOnlyItsOwnTiles)
{
    // Worker tasks wait: the one answer below is the test's.
    loader->manager()->setHeld(true);
    const QStringList names = {"photo.jpg", "note.txt", "clip.mp4", "song.m4a", "zeros.pdf"};
    std::vector<std::unique_ptr<PreviewItem>> tiles;
    for (int i = 0; i < 2000; ++i) {
        auto t = std::make_unique<PreviewItem>();
        t->resize(116, 88);
        // The names take turns: clip.mp4 is at index 2, so tiles 2, 7, 12 and so on up to 1997
        // show it.
        t->setFileNode(&mgr, node(names.at(i % names.size())), false, i);
        tiles.push_back(std::move(t));
    }
    // The local answers (the text and the sound file) arrive first, and every
    // tile has drawn its file-type icon (a timer of its own).
    const QSet<QString> local = {"note.txt", "song.m4a"};
    // Everything that could still repaint a tile has to settle first: queued jobs, local answers
    // and the icon timers. A late repaint would otherwise be counted as caused by the answer
    // below.
    ASSERT_TRUE(WaitFor([&] {
        if (loader->queuedJobCount() != 0)
            return false;
        for (size_t i = 0; i < tiles.size(); ++i) {
            if (local.contains(names.at(int(i) % names.size())) && tiles[i]->state() == PreviewItem::Loading)
                return false;
            for (QTimer *timer : tiles[i]->findChildren<QTimer *>())
                if (timer->isActive())
                    return false;
        }
        return true;
    }, 60000));
    // Taken after the wait, so that a higher count later means a repaint since the answer.
    std::vector<int> before;
    for (const auto &t : tiles)
        before.push_back(t->repaintCount());
    const int delivered = loader->deliveredCount();
    auto still = QSharedPointer<QPixmap>::create(490, 368);
    still->fill(Qt::darkGreen);
    const MFileID clip = g_files.value("clip.mp4");
    emit loader->manager()->onTaskFinish(clip, kOk, kPreview, still);
    // A fixed time rather than a wait for a condition, so that surplus repaints of other tiles
    // also have time to appear.
    previewtest::Pump(200);
    int changed = 0, changedOthers = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->repaintCount() == before[i])
            continue;
        ++changed;
        if (tiles[i]->fileNode()->fileId != clip)
            ++changedOthers;
        else
            EXPECT_EQ(tiles[i]->state(), PreviewItem::Shown);
    }
    // 2000 tiles over five names give 400 for clip.mp4; the other 1600 must keep their repaint
    // counts.
    EXPECT_EQ(changed, 400);
    EXPECT_EQ(changedOthers, 0);
    // Deliveries are counted apart from repaints: a result handed to the wrong tile would show
    // here even if that tile ignored it.
    EXPECT_EQ(loader->deliveredCount() - delivered, 400);
    loader->manager()->setHeld(false);
}

// The shared scan runner takes the place of gtest's own main.
int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
