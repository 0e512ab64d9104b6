// The real worker Tessivo over the real engine: a FAT32 image made with
// mkfs.vfat and mtools is scanned, Veskar's file server serves its files on
// 127.0.0.1 (on a port of the case's own), and PreviewManager has Tessivo
// (as the desktop user) preview them. Also the data channel's cases, the
// worker's command line, its supervision with kill -9, its own time limits
// and its end with Veskar.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QSignalSpy>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTextCodec>
#include <QtEndian>

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "FmTestSupport.h"
#include "IoData.h"
#include "MCallBack.h"
#include "MIODevice.h"
#include "IoDataRequest.h"
#include "MIODeviceServer.h"
#include "MProcess.h"
#include "PreviewManager.h"
#include "PreviewScanFixture.h"
#include "PreviewTestSupport.h"
#include "AppGlobals.h"
#include "MFun.h"
#include "MOfficeLoader.h"
#include "MRecoveryProcessDlg.h"
#include "PreviewDialog.h"
#include "PreviewItem.h"
#include "MMessageDlg.h"
#include "MPreviewLoader.h"
#include "FileSystemMgr.h"
#include "RecoveryJob.h"
#include "ScanTestSupport.h"
#include "system/ChildProcess.h"

using namespace preview;
using previewtest::WaitFor;

namespace {

const char kText[] = "Fennmark 数据恢复 — the text of a lost file.\nSecond line 文件.\n";

// How long a case waits for the worker to do what it must: far above what
// any machine needs, so a loaded one is only slower, never wrong (each wait
// ends as soon as its condition holds).
constexpr int kWorkerPatienceMs = 240000;

// The media, archives and pictures of the producer tests (make_media.sh).
QString mediaFolder(QString *why)
{
    const QString media = fmtest::FixtureDir() + "/preview_media";
    if (QFile::exists(media + "/ok"))
        return media;
    if (!fmtest::HaveTool("ffmpeg") || !fmtest::HaveTool("cjxl") || !fmtest::HaveTool("bsdtar")) {
        *why = "needs ffmpeg, cjxl (libjxl-tools) and bsdtar (libarchive-tools)";
        return {};
    }
    if (!fmtest::MakeFixtureFolderOnce(media, FM_SOURCE_DIR "/tests/app/preview/fixtures/make_media.sh")) {
        *why = "make_media.sh failed";
        return {};
    }
    return media;
}

// A FAT32 image with text in UTF-8 and GBK, a PNG, a JPEG, files that have no
// picture, and videos, audio, archives, a raw photo and a JPEG XL picture.
QString previewImage(QString *why)
{
    const QString image = fmtest::FixtureDir() + "/preview_fat32_media_docs_v2.img";
    if (QFile::exists(image))
        return image;
    if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy") || !fmtest::HaveTool("iconv")) {
        *why = "needs mkfs.vfat, mtools and iconv";
        return {};
    }
    const QString media = mediaFolder(why);
    if (media.isEmpty())
        return {};
    QTemporaryDir work;
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(work.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(QColor(20, 120, 220));
    QImage strip(2000, 100, QImage::Format_RGB32);
    strip.fill(QColor(200, 60, 30));
    if (!write("utf8.txt", QByteArray(kText)) || !wide.save(work.filePath("wide.png"), "PNG") ||
        !strip.save(work.filePath("strip.jpg"), "JPEG") || !write("song.mp3", QByteArray(3000, 'M')) ||
        !write("noext", QByteArray(700, 'n')) || !write("pages.pdf", previewtest::PdfFixture(2)) ||
        // A Word document whose head was overwritten: the engine judges it damaged.
        !write("broken.docx", QByteArray(512, '\0') + QByteArray("word/document.xml").repeated(300)) ||
        // The same kind of PDF cut short before its cross-reference table, as on a damaged disk.
        !write("cut.pdf", [] { const QByteArray p = previewtest::PdfFixture(3); return p.left(p.lastIndexOf("xref")); }())) {
        *why = "could not write the sample files";
        return {};
    }
    // A Word document made by LibreOffice (left out when there is none: its case skips).
    QString officeWhy;
    const QString docx = previewtest::OfficeFixture("letter.docx", &officeWhy);
    if (!docx.isEmpty())
        QFile::copy(docx, work.filePath("letter.docx"));
    const QString script = R"(set -eu
img=$1; w=$2
iconv -f UTF-8 -t GBK "$w/utf8.txt" > "$w/gbk.txt"
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 40000 >/dev/null
export MTOOLS_SKIP_CHECK=1
mmd -i "$img.tmp" ::/docs
for f in utf8.txt gbk.txt; do mcopy -i "$img.tmp" "$w/$f" "::/docs/$f"; done
for f in wide.png strip.jpg song.mp3 noext pages.pdf cut.pdf broken.docx; do mcopy -i "$img.tmp" "$w/$f" "::/$f"; done
mmd -i "$img.tmp" ::/media
for f in clip.mp4 clip.mkv short.mp4 voice.m4a broken.mp4 ten.zip climb.zip tree.rar5 photo.cr2 picture.jxl; do
  mcopy -i "$img.tmp" "$3/$f" "::/media/$f"
done
if [ -f "$w/letter.docx" ]; then mcopy -i "$img.tmp" "$w/letter.docx" ::/letter.docx; fi
mv "$img.tmp" "$img"
)";
    QByteArray out;
    if (fmtest::Run("sh", {"-c", script, "sh", image, work.path(), media}, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

struct Outcome {
    MFileID id;
    int code;
    int type;
    QImage picture;
};

// The worker's test build where the desktop user, as whom a root run starts
// it, can reach it (a checkout in a home of mode 0700 is not), with its
// document helper beside it; its settings are read beside it.
QString Worker() { return previewtest::WorkerForDesktopUser(QStringLiteral(FM_TESSIVO)); }

// One scan for the whole program: file name -> engine id.
QHash<QString, MFileID> g_files;
QString g_skip;

class WorkerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!scantest::Engine::ok) {
            g_skip = "the engine did not load";
            return;
        }
        QString why;
        g_files = previewtest::ScanImageFileIds(previewImage(&why), &why, false, true);
        if (g_files.isEmpty()) {
            g_skip = why;
            return;
        }
        if (g_files.size() < 8)
            g_skip = "the scan listed too few files";
    }

    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << qPrintable(g_skip);
        user = std::make_unique<previewtest::DesktopUserScope>();
        if (!user->ok())
            GTEST_SKIP() << "needs useradd to make an unprivileged desktop user: skipped";
        // A port of the case's own: the file server of a Veskar on the machine,
        // or of another test program, is never the one its workers reach.
        ASSERT_TRUE(server.start(fmtest::UseOwnPreviewPort()));
        MProcess::setExtraVariables({"FM_TESSIVO_IDLE_MS", "FM_TESSIVO_TASK_LIMIT_MS", "FM_DOVRANT_LIMIT_MS",
                                     "FM_TESSIVO_HELPER_WAIT_MS", "FM_TESSIVO_PDF_PLUGIN", "FM_PREVIEW_PORT"});
        manager = std::make_unique<PreviewManager>();
        manager->setWorkerProgram(Worker());
        // Supervision's clock stands still: its in-flight and start limits
        // (SupervisionTest checks them) never fire on a slow machine here.
        manager->setClock([] { return qint64(0); });
        manager->SetTValue(1);
        QObject::connect(manager.get(), &PreviewManager::onTaskFinish,
                         [this](MFileID id, int code, int type, QSharedPointer<QPixmap> p) {
                             outcomes.append({id, code, type, p ? p->toImage() : QImage()});
                         });
    }

    void TearDown() override
    {
        if (manager) {
            manager->Quit();
            previewtest::Pump(300);
        }
        manager.reset();
        server.stop();
        qunsetenv("FM_TESSIVO_IDLE_MS");
        qunsetenv("FM_TESSIVO_TASK_LIMIT_MS");
        qunsetenv("FM_DOVRANT_LIMIT_MS");
        qunsetenv("FM_TESSIVO_HELPER_WAIT_MS");
        qunsetenv("FM_TESSIVO_PDF_PLUGIN");
    }

    PreviewObjPtr obj(const QString &name)
    {
        auto o = PreviewObjPtr::create();
        o->fileId = g_files.value(name);
        o->path = "C:/" + name;
        IMFileManager *m = ManagerOfFile(o->fileId);
        o->fileSize = m ? qint64(m->GetSize(o->fileId)) : 0;
        return o;
    }
    // The damaged "cut.pdf" previewed with the automatic repair on and the
    // test plug-in (qpdf) in the worker; true once the worker answered.
    bool previewCutPdfWithAutomaticRepair()
    {
        // The worker reads its settings beside itself; the plug-in's path comes through its environment.
        SetAppPaths(QFileInfo(Worker()).absolutePath());
        MFun::SetConfigValue("auto_pdf_repair", "1");
        MFun::SetConfigValue("auto_pdf_repair_size", "20");
        // The worker loads it as the desktop user: from a copy that account can reach.
        const QString plugin = fmtest::RootRunnable(QStringLiteral(FM_PDF_PLUGIN));
        if (plugin.isEmpty())
            return false;
        qputenv("FM_TESSIVO_PDF_PLUGIN", QFile::encodeName(plugin));
        const MFileID id = g_files.value("cut.pdf");
        if (id == 0)
            return false;
        ClearFileFlags(id, kPreviewOk | kPreviewFailed | kCorrupted | kRepaired);
        manager->AddTask(obj("cut.pdf"), false, true);
        const bool answered = WaitFor([&] { return outcomes.size() == 1; }, kWorkerPatienceMs);
        MFun::RemoveConfigValue("auto_pdf_repair");
        MFun::RemoveConfigValue("auto_pdf_repair_size");
        return answered;
    }
    const Outcome *outcomeOf(MFileID id) const
    {
        for (const Outcome &o : outcomes)
            if (o.id == id)
                return &o;
        return nullptr;
    }

    fmtest::RestoredEnv previewPort{"FM_PREVIEW_PORT"};
    MIODeviceServer server;
    std::unique_ptr<previewtest::DesktopUserScope> user;
    std::unique_ptr<PreviewManager> manager;
    QList<Outcome> outcomes;
};

} // namespace

TEST_F(WorkerTest, RealFilesArePreviewedByTheWorkerAsTheDesktopUser)
{
    struct Case {
        const char *name;
        int code;
        QSize size;
    } cases[] = {
        {"utf8.txt", 0, {588, 368}}, {"gbk.txt", 0, {588, 368}}, {"wide.png", 0, {736, 368}},
        {"strip.jpg", 0, {900, 45}}, {"song.mp3", kFailed, {0, 0}},  {"noext", kFailed, {0, 0}},
    };
    for (const Case &c : cases) {
        ASSERT_NE(g_files.value(c.name), 0u) << c.name;
        ClearFileFlags(g_files.value(c.name), kPreviewOk | kPreviewFailed | kCorrupted);
        manager->AddTask(obj(c.name), false, false);
    }
    auto none = PreviewObjPtr::create();
    none->path = "C:/none.txt";
    none->fileSize = 10;
    manager->AddTask(none, false, false);
    // Well inside the 20 s in-flight limit: every answer, failures included, names its task.
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 7; }, kWorkerPatienceMs)) << outcomes.size();

    for (const Case &c : cases) {
        const Outcome *o = outcomeOf(g_files.value(c.name));
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(o->code, c.code) << c.name;
        EXPECT_EQ(o->picture.size(), c.size) << c.name;
        const quint32 flags = GetFileFlags(g_files.value(c.name));
        EXPECT_EQ(bool(flags & kPreviewOk), c.code == 0) << c.name;
        EXPECT_EQ(bool(flags & kPreviewFailed), c.code != 0) << c.name;
    }
    ASSERT_TRUE(outcomeOf(0));
    EXPECT_EQ(outcomeOf(0)->code, kNoFile);
    // The GBK file shows the same text as the UTF-8 one.
    EXPECT_EQ(outcomeOf(g_files.value("gbk.txt"))->picture, outcomeOf(g_files.value("utf8.txt"))->picture);
    // Colours survive: the PNG is blue, the JPEG red.
    const QColor blue = outcomeOf(g_files.value("wide.png"))->picture.pixelColor(10, 10);
    EXPECT_GT(blue.blue(), 200);
    const QColor red = outcomeOf(g_files.value("strip.jpg"))->picture.pixelColor(10, 10);
    EXPECT_GT(red.red(), 180);

    const qint64 pid = manager->workerPid();
    ASSERT_GT(pid, 0);
    if (fmtest::IsRoot()) {
        EXPECT_EQ(previewtest::ProcessUser(pid), user->name());
    }
    const QString args = previewtest::ProcessArguments(pid);
    EXPECT_TRUE(args.endsWith(QStringLiteral("-d:%1 -t:1 -p:%2").arg(manager->channelNumber() - 1).arg(::getpid())))
        << qPrintable(args);
}

// The worker as it ships, from the program folder (no test setting in it,
// its document helper beside it): a picture and a PDF come back as pictures,
// so a fault in the shipped program's start fails here, not only in the field.
TEST_F(WorkerTest, TheShippedWorkerPreviewsAPictureAndAPdf)
{
    // In a root run the worker starts as the desktop user: from a copy that
    // account can reach, with its document helper beside it.
    const QString shipped = previewtest::WorkerForDesktopUser(QStringLiteral(FM_SHIPPED_TESSIVO));
    ASSERT_FALSE(shipped.isEmpty());
    // The shipped worker reads no test setting: it asks the usual port.
    server.stop();
    MIODeviceServer usual;
    // Another test run's case may hold it for a while (it has the same
    // need): this one waits for it; a program that keeps it (a Veskar of the
    // machine) leaves nothing to try here.
    if (!fmtest::WaitFor([&] { return usual.start(iodata::kDefaultPort); }, 2 * 60 * 1000))
        GTEST_SKIP() << "port 3765, the only one the shipped worker asks, is held by another program";
    manager->setWorkerProgram(shipped);
    const QStringList names{"wide.png", "pages.pdf"};
    for (const QString &name : names) {
        ASSERT_NE(g_files.value(name), 0u) << qPrintable(name);
        ClearFileFlags(g_files.value(name), kPreviewOk | kPreviewFailed | kCorrupted | kRepaired);
        manager->AddTask(obj(name), false, name.endsWith(QLatin1String(".pdf")));
    }
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == names.size(); }, kWorkerPatienceMs)) << outcomes.size();
    for (const QString &name : names) {
        const Outcome *o = outcomeOf(g_files.value(name));
        ASSERT_TRUE(o) << qPrintable(name);
        EXPECT_EQ(o->code, 0) << qPrintable(name);
        EXPECT_EQ(GetFileFlags(g_files.value(name)) & (kPreviewOk | kPreviewFailed), quint32(kPreviewOk))
            << qPrintable(name);
    }
    const Outcome *picture = outcomeOf(g_files.value("wide.png"));
    EXPECT_EQ(picture->picture.size(), QSize(736, 368));
    EXPECT_GT(picture->picture.pixelColor(10, 10).blue(), 200) << "the PNG is blue";
    const Outcome *page = outcomeOf(g_files.value("pages.pdf"));
    EXPECT_EQ(page->picture.height(), 368);
    EXPECT_LT(page->picture.width(), page->picture.height()) << "a portrait page";
    // The worker that answered is the shipped program, not a test build.
    const qint64 pid = manager->workerPid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(), QFileInfo(shipped).canonicalFilePath());
    EXPECT_EQ(fmtest::Sha256OfFile(shipped), fmtest::Sha256OfFile(QStringLiteral(FM_SHIPPED_TESSIVO)));
}

TEST_F(WorkerTest, FoundMediaArchivesAndRawPhotosThroughTheWorker)
{
    struct Case {
        const char *name;
        int code;
        QSize size;
    } cases[] = {
        {"clip.mp4", 0, {490, 368}},  {"clip.mkv", 0, {490, 368}},    {"short.mp4", 0, {490, 368}},
        {"voice.m4a", kFailed, {0, 0}}, {"broken.mp4", kFailed, {0, 0}}, {"ten.zip", 0, {900, 368}},
        {"tree.rar5", 0, {900, 368}},  {"climb.zip", kFailed, {0, 0}},
        // No decoder plug-in beside this build's worker.
        {"photo.cr2", kFailed, {0, 0}}, {"picture.jxl", kFailed, {0, 0}},
    };
    for (const Case &c : cases) {
        ASSERT_NE(g_files.value(c.name), 0u) << c.name;
        manager->AddTask(obj(c.name), false, false);
    }
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == int(std::size(cases)); }, kWorkerPatienceMs)) << outcomes.size();
    for (const Case &c : cases) {
        const Outcome *o = outcomeOf(g_files.value(c.name));
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(o->code, c.code) << c.name;
        EXPECT_EQ(o->picture.size(), c.size) << c.name;
    }
    // The still at 1 s is ffmpeg's own, fitted into the preview box.
    QString why;
    const QImage reference = QImage(mediaFolder(&why) + "/clip_1s.png")
                                 .scaled(490, 368, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    const QImage still = outcomeOf(g_files.value("clip.mp4"))->picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(still.size(), reference.size());
    double diff = 0;
    for (int y = 0; y < still.height(); y += 2)
        for (int x = 0; x < still.width(); x += 2) {
            const QRgb a = still.pixel(x, y), b = reference.pixel(x, y);
            diff += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(diff / (3.0 * (still.width() / 2) * (still.height() / 2)), 6.0);

    // The worker kept no temporary copy (archives are listed from one).
    const qint64 pid = manager->workerPid();
    ASSERT_GT(pid, 0);
    const QString runtime = PreviewRuntimeFolder();
    ASSERT_FALSE(runtime.isEmpty());
    bool tempEmpty = true;
    for (const QFileInfo &f : QDir(runtime).entryInfoList({"tessivo-*"}, QDir::Dirs))
        tempEmpty = tempEmpty && QDir(f.absoluteFilePath()).isEmpty();
    EXPECT_TRUE(tempEmpty);
}

TEST_F(WorkerTest, DocumentsArePreviewedAsTheirFirstPage)
{
    // LibreOffice takes minutes on a loaded machine: the helper's conversion
    // limit, the worker's wait for the helper and its task limit lie far above
    // that (the limits themselves are checked with stand-ins that never answer).
    qputenv("FM_DOVRANT_LIMIT_MS", "600000");
    qputenv("FM_TESSIVO_HELPER_WAIT_MS", "610000");
    qputenv("FM_TESSIVO_TASK_LIMIT_MS", "620000");
    QStringList names{"pages.pdf"};
    if (g_files.contains("letter.docx"))
        names << "letter.docx";
    for (const QString &name : names) {
        ClearFileFlags(g_files.value(name), kPreviewOk | kPreviewFailed | kCorrupted | kRepaired);
        // Documents are long previews (60 s in flight): LibreOffice starts afresh for each.
        manager->AddTask(obj(name), false, true);
    }
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == names.size(); }, 700000)) << outcomes.size();
    for (const QString &name : names) {
        const Outcome *o = outcomeOf(g_files.value(name));
        ASSERT_TRUE(o) << qPrintable(name);
        EXPECT_EQ(o->code, 0) << qPrintable(name);
        EXPECT_EQ(o->picture.height(), 368) << qPrintable(name);
        EXPECT_LT(o->picture.width(), o->picture.height()) << "a portrait page: " << qPrintable(name);
        EXPECT_EQ(GetFileFlags(g_files.value(name)) & (kPreviewOk | kPreviewFailed | kRepaired), quint32(kPreviewOk))
            << qPrintable(name);
    }
    if (!g_files.contains("letter.docx"))
        GTEST_SKIP() << "no LibreOffice to make the Word document: only the PDF was previewed";
}

TEST_F(WorkerTest, ADamagedPdfComesBackRepairedWithItsBytes)
{
    if (QString(FM_PDF_PLUGIN).isEmpty())
        GTEST_SKIP() << "needs the qpdf library (libqpdf-dev) for the test plug-in";
    const MFileID id = g_files.value("cut.pdf");
    ASSERT_TRUE(previewCutPdfWithAutomaticRepair());
    EXPECT_EQ(outcomes[0].code, 0);
    EXPECT_EQ(outcomes[0].picture.height(), 368);
    EXPECT_EQ(GetFileFlags(id) & (kPreviewOk | kPreviewFailed | kRepaired), quint32(kPreviewOk | kRepaired));
    QSharedPointer<QByteArray> bytes;
    ASSERT_TRUE(RepairedDataCache::instance().find(id, &bytes));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->startsWith("%PDF"));
    EXPECT_TRUE(bytes->contains("trailer") || bytes->contains("/XRef")) << "the repaired file has its table again";
    QImage page;
    EXPECT_TRUE(RenderPdfDataPage(*bytes, page, 2)) << "all three pages are there";
}

TEST_F(WorkerTest, RecoveryWritesTheRepairedBytesOfARepairedPdf)
{
    // A PDF the worker repaired while previewing it is recovered as the
    // repaired document: from the kept bytes, or, once they are no longer
    // kept, from a new repair the recovery asks for. With the repair not
    // wanted ("recover_repaired_documents" = 0) the found bytes are written
    // as they are on the disk (mtools reads them from the image).
    if (QString(FM_PDF_PLUGIN).isEmpty())
        GTEST_SKIP() << "needs the qpdf library (libqpdf-dev) for the test plug-in";
    const MFileID id = g_files.value("cut.pdf");
    RepairedDataCache::instance().clear();
    ASSERT_TRUE(previewCutPdfWithAutomaticRepair());
    ASSERT_EQ(outcomes[0].code, 0);
    ASSERT_TRUE(GetFileFlags(id) & kRepaired);
    QSharedPointer<QByteArray> kept;
    ASSERT_TRUE(RepairedDataCache::instance().find(id, &kept));

    QTemporaryDir work;
    QString why;
    QByteArray onDisk;
    {
        const QString copy = work.filePath("cut_from_image.pdf");
        qputenv("MTOOLS_SKIP_CHECK", "1");
        ASSERT_EQ(fmtest::Run("mcopy", {"-n", "-i", previewImage(&why), "::/cut.pdf", copy}), 0);
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        onDisk = f.readAll();
    }
    ASSERT_FALSE(onDisk.isEmpty());
    ASSERT_NE(onDisk, *kept);

    InstallRepairedDocumentRecovery();
    // Only a PDF is sent for a new repair (the online repair of Office files is asked by the user).
    EXPECT_FALSE(MRecoveryProcessDlg::repairRequest(id, "letter.docx"));
    recovery::FixWaiter waiter;
    // The manager of this test stands in for the loader's: the same repair road.
    QObject::connect(manager.get(), &PreviewManager::onTaskFinish,
                     [&waiter](MFileID fileId, int, int type, QSharedPointer<QPixmap>) {
                         if (type == kFixFile)
                             waiter.fixed(fileId);
                     });
    QList<MFileID> asked;
    auto recover = [&](const QString &folder, bool wanted) {
        QDir().mkpath(work.filePath(folder));
        auto job = std::make_unique<recovery::RecoveryJob>(QList<MFileID>{id}, work.filePath(folder + "/FMDR/1"));
        job->keepTree = false;
        if (wanted) {
            job->findRepaired = MRecoveryProcessDlg::repairedDataLookup;
            job->fixWaiter = &waiter;
            job->repairWaitMs = 30000;
            job->requestRepair = [&](MFileID fileId, const QString &name) {
                asked << fileId;
                // As the installed hook does: the manager lives on this (the GUI) thread.
                QMetaObject::invokeMethod(manager.get(), [this] { manager->AddFixTask(obj("cut.pdf")); },
                                          Qt::QueuedConnection);
                return name.endsWith(".pdf");
            };
        }
        std::atomic<bool> done{false};
        std::thread runner([&] {
            job->run();
            done = true;
        });
        WaitFor([&] { return done.load(); }, kWorkerPatienceMs);
        runner.join();
        EXPECT_EQ(job->errorCode, 0);
        EXPECT_EQ(job->repairWaitTimeouts, 0);
        QFile f(work.filePath(folder + "/FMDR/1/cut.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    EXPECT_EQ(recover("kept", true), *kept);
    EXPECT_TRUE(asked.isEmpty());

    // A new scan (or two later repairs) lets go of the bytes: the recovery
    // has the worker repair the file again and writes that result.
    RepairedDataCache::instance().clear();
    const QByteArray again = recover("again", true);
    EXPECT_EQ(asked, QList<MFileID>{id});
    EXPECT_TRUE(again.startsWith("%PDF"));
    EXPECT_NE(again, onDisk);
    QImage page;
    EXPECT_TRUE(RenderPdfDataPage(again, page, 2)) << "the repaired file has all three pages";

    MFun::SetConfigValue("recover_repaired_documents", "0");
    EXPECT_FALSE(MRecoveryProcessDlg::writesRepairedDocuments());
    MFun::RemoveConfigValue("recover_repaired_documents");
    EXPECT_TRUE(MRecoveryProcessDlg::writesRepairedDocuments());
    EXPECT_EQ(recover("unwanted", false), onDisk);
}

namespace {

// Answers the next message box that opens with the button of this text and
// keeps the box's texts in *seen.
void AnswerNextBox(const QString &button, QString *seen)
{
    auto *timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer, button, seen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<MMessageDlg *>(w);
            if (!box || !box->isVisible())
                continue;
            QStringList texts;
            for (QLabel *l : box->findChildren<QLabel *>())
                texts << l->text();
            *seen = texts.join('|');
            for (QPushButton *b : box->findChildren<QPushButton *>())
                if (b->text() == button && b->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    b->click();
                    return;
                }
        }
    });
    timer->start();
}

} // namespace

// A damaged Word document in the preview window: the window offers the
// online repair, its button uploads the document through the real worker to
// a stand-in of the service (python3, HTTPS with a certificate made by
// openssl, "busy": the task never finishes), and while that repair runs,
// leaving the document or closing the window asks first.
TEST_F(WorkerTest, ADamagedDocumentIsUploadedForRepairFromThePreviewWindow)
{
    if (!fmtest::HaveTool("python3") || !fmtest::HaveTool("openssl"))
        GTEST_SKIP() << "needs python3 and openssl";
    const MFileID id = g_files.value("broken.docx");
    ASSERT_NE(id, 0u);
    // The certificate must be readable by the worker, which runs as the desktop user.
    const QString dir = user->sharedFolder();
    const QString cert = dir + "/repair-cert.pem", key = dir + "/repair-key.pem";
    const QString log = dir + "/repair-requests.log", repaired = dir + "/repaired.docx";
    QFile::remove(log);
    {
        QFile f(repaired);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04 a repaired document");
    }
    ASSERT_EQ(fmtest::Run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                                      "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
              0);
    QFile::setPermissions(cert, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QProcess service;
    service.start("python3", {FM_SOURCE_DIR "/tests/app/preview/repair_service_mock.py", cert, key, repaired, log, "busy"});
    const QByteArray port = fmtest::ReadyLine(&service, kWorkerPatienceMs);
    ASSERT_FALSE(port.isEmpty());
    const QString base = "https://127.0.0.1:" + QString::fromLatin1(port);
    SetAppPaths(QFileInfo(Worker()).absolutePath());
    MFun::SetConfigValue("doc_repair_url", base);
    qputenv("FM_TESSIVO_REPAIR_CA", QFile::encodeName(cert));
    qputenv("FM_TESSIVO_REPAIR_POLL_MS", "1500"); // ten queries: the repair runs for 15 s and more
    MProcess::setExtraVariables({"FM_TESSIVO_IDLE_MS", "FM_TESSIVO_TASK_LIMIT_MS", "FM_DOVRANT_LIMIT_MS",
                                 "FM_TESSIVO_HELPER_WAIT_MS", "FM_TESSIVO_PDF_PLUGIN", "FM_TESSIVO_REPAIR_CA",
                                 "FM_TESSIVO_REPAIR_POLL_MS", "FM_PREVIEW_PORT"});
    auto requests = [&] {
        QList<QJsonObject> out;
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    };
    auto uploads = [&] {
        int n = 0;
        for (const QJsonObject &r : requests())
            n += r.value("method").toString() == "PUT";
        return n;
    };

    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->manager()->setWorkerProgram(Worker());
    loader->manager()->setClock([] { return qint64(0); }); // as in SetUp: no limit of supervision fires
    loader->manager()->SetTValue(1);
    FileSystemMgr files;
    FileNodeFT *broken = files.addNode(0, id);
    FileNodeFT *text = files.addNode(0, g_files.value("utf8.txt"));
    {
        PreviewDialog dialog(0);
        dialog.setNodes(&files, {broken, text});
        dialog.updateSelectionSummary(Qt::PartiallyChecked, "1", "10 KB");
        dialog.show();
        PreviewItem *tile = dialog.largeTile();
        ASSERT_TRUE(tile);
        ASSERT_TRUE(WaitFor([&] { return tile->state() == PreviewItem::AwaitingUpload; }, kWorkerPatienceMs)) << tile->state();
        EXPECT_TRUE(dialog.repairFrame()->isVisible());
        EXPECT_EQ(dialog.recoverButton()->text(), "upload for repair");
        EXPECT_TRUE(requests().isEmpty()) << "nothing leaves before the user asks";

        QSignalSpy recover(&dialog, &PreviewDialog::notifyRecovery);
        dialog.recoverButton()->click();
        EXPECT_EQ(recover.count(), 0) << "the button uploads, it does not recover";
        EXPECT_EQ(tile->state(), PreviewItem::CloudRepairing);
        EXPECT_EQ(dialog.recoverButton()->text(), "under repair");
        EXPECT_FALSE(dialog.recoverButton()->isEnabled());
        ASSERT_TRUE(WaitFor([&] { return uploads() == 1; }, kWorkerPatienceMs)) << requests().size();
        const QJsonObject create = requests().first().value("json").toObject();
        EXPECT_EQ(create.value("filename").toString(), "broken.docx");
        EXPECT_EQ(create.value("repair_filetype").toString(), "word");
        EXPECT_EQ(create.value("filesize").toInt(), 512 + 17 * 300);
        ASSERT_EQ(tile->state(), PreviewItem::CloudRepairing) << "the service is still working";

        // The next document: asked first; going on with the repair stays.
        QString seen;
        AnswerNextBox("Continue Repair", &seen);
        QTest::keyClick(&dialog, Qt::Key_Right);
        EXPECT_TRUE(seen.contains("Currently in the cloud document repair")) << qPrintable(seen);
        EXPECT_EQ(dialog.currentIndex(), 0);
        EXPECT_EQ(tile->state(), PreviewItem::CloudRepairing);
        // Closing: asked too; staying keeps the window, stopping closes it.
        seen.clear();
        AnswerNextBox("Continue Repair", &seen);
        dialog.findChild<QPushButton *>("closeBtn")->click();
        EXPECT_FALSE(seen.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        seen.clear();
        AnswerNextBox("Stop Repair", &seen);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(seen.isEmpty());
        EXPECT_FALSE(dialog.isVisible());
    }
    service.kill();
    service.waitForFinished();
    MFun::RemoveConfigValue("doc_repair_url");
    qunsetenv("FM_TESSIVO_REPAIR_CA");
    qunsetenv("FM_TESSIVO_REPAIR_POLL_MS");
    // The worker ends (its repair fails at once without the service) before
    // the desktop user of the case is removed.
    const qint64 worker = loader->manager()->workerPid();
    loader->manager()->Quit();
    EXPECT_TRUE(WaitFor([&] { return worker <= 0 || !previewtest::ProcessAlive(worker); }, kWorkerPatienceMs));
    loader->reset();
    MPreviewTile::setFactory({});
}

TEST_F(WorkerTest, DataChannelCases)
{
    // This test process reads as a child of itself would: it is put on the list of served peers.
    fmplat::RegisterChild(::getpid(), ::geteuid());
    const MFileID id = g_files.value("song.mp3");
    const qint64 size = 3000;
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", server.port());
    ASSERT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWorkerPatienceMs));
    QByteArray in;
    auto receive = [&](int bytes, int ms) {
        WaitFor([&] { in += socket.readAll(); return in.size() >= bytes; }, ms);
        const QByteArray got = in.left(bytes);
        in.remove(0, qMin(bytes, in.size()));
        return got;
    };
    const QByteArray hello = receive(22, 3000);
    ASSERT_EQ(hello.size(), 22);
    EXPECT_EQ(hello.mid(20), QByteArray::fromHex("01ef"));
    auto request = [&](char command, qint64 offset, qint32 count) {
        return fmtest::IoDataRequest(command, qint64(id), offset, count);
    };
    // A read before the open on this connection is not answered.
    socket.write(request(iodata::kIoRead, 0, 10));
    EXPECT_TRUE(receive(1, 500).isEmpty());
    socket.write(request(iodata::kIoOpen, 0, 0));
    QByteArray open = receive(20, 3000);
    ASSERT_EQ(open.size(), 20);
    open += receive(int(qFromLittleEndian<quint32>(open.constData() + 16)), 3000);
    ASSERT_GE(open.size(), 41);
    EXPECT_EQ(open[20], char(iodata::kIoOpen));
    EXPECT_EQ(qFromLittleEndian<qint64>(open.constData() + 29), size);
    const QByteArray path = open.mid(41);
    EXPECT_EQ(int(qFromLittleEndian<quint32>(open.constData() + 37)), path.size());
    EXPECT_TRUE(path.toLower().endsWith("song.mp3")) << path.constData();

    struct Case {
        const char *name;
        qint64 offset;
        qint32 count;
        qint32 answered;
        int dataBytes;
    } cases[] = {
        {"100 bytes 10 before the end", size - 10, 100, 10, 100},
        {"at the end", size, 10, -1, 10},
        {"offset -1 reads from the start", -1, 4, 4, 4},
        {"negative count", 0, -5, -1, 0},
        {"above 16 MiB", 0, iodata::kMaxReadCount + 1, -1, 0},
    };
    for (const Case &c : cases) {
        socket.write(request(iodata::kIoRead, c.offset, c.count));
        const QByteArray reply = receive(20 + 21 + c.dataBytes, 3000);
        ASSERT_EQ(reply.size(), 41 + c.dataBytes) << c.name;
        EXPECT_EQ(quint32(qFromLittleEndian<quint32>(reply.constData() + 16)), quint32(21 + c.dataBytes)) << c.name;
        EXPECT_EQ(qFromLittleEndian<qint32>(reply.constData() + 37), c.answered) << c.name;
        if (c.answered > 0) {
            EXPECT_EQ(reply.mid(41, c.answered), QByteArray(c.answered, 'M')) << c.name;
        }
        EXPECT_EQ(reply.mid(41 + qMax(0, c.answered)), QByteArray(c.dataBytes - qMax(0, c.answered), '\0')) << c.name;
    }
    // Fewer than 21 bytes are not looked at, even with a wrong magic; the 21st closes the connection.
    socket.write(QByteArray(20, 'X'));
    previewtest::Pump(300);
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    socket.write("X");
    EXPECT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWorkerPatienceMs));
    fmplat::UnregisterChild(::getpid());
}

TEST_F(WorkerTest, AWorkerThatDoesNotReadItsRepliesNeverHoldsUpTheWindow)
{
    fmplat::RegisterChild(::getpid(), ::geteuid());
    const MFileID id = g_files.value("song.mp3");
    ASSERT_NE(id, 0u);
    // A peer that asks for eight 16 MiB reads and takes none of the answers yet.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(server.port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to), 0);
    auto packet = [&](char command, qint32 count) { return fmtest::IoDataRequest(command, qint64(id), 0, count); };
    constexpr int kReads = 8;
    QByteArray requests = packet(iodata::kIoOpen, 0);
    for (int i = 0; i < kReads; ++i)
        requests += packet(iodata::kIoRead, iodata::kMaxReadCount);
    ASSERT_EQ(::send(fd, requests.constData(), size_t(requests.size()), 0), ssize_t(requests.size()));

    // The window's thread goes on while the answers are made and wait: a
    // chain of events of the test's own, each posted by the one before,
    // takes turns with the server's work, and between two of them the server
    // reads at most one piece of a file or hands at most one piece of a reply
    // to the socket. (Making each 16 MiB answer at once held the thread for
    // seconds on a busy machine.)
    auto work = [&] { return server.bytesRead() + server.replyBytesQueued(); };
    qint64 lastWork = work(), largestStep = 0;
    int turns = 0;
    bool ticking = true, tickQueued = false;
    std::function<void()> tick = [&] {
        largestStep = qMax(largestStep, work() - lastWork);
        lastWork = work();
        ++turns;
        tickQueued = ticking;
        if (ticking)
            QMetaObject::invokeMethod(QCoreApplication::instance(), tick, Qt::QueuedConnection);
    };
    tick();
    // Two whole answers are handed over while the peer takes none.
    const qint64 twoAnswers = 2 * (20 + 21 + qint64(iodata::kMaxReadCount));
    const bool served = WaitFor([&] { return server.replyBytesQueued() >= twoAnswers; }, kWorkerPatienceMs);
    ticking = false;
    ASSERT_TRUE(WaitFor([&] { return !tickQueued; }, kWorkerPatienceMs));
    ASSERT_TRUE(served) << "only " << server.replyBytesQueued() << " bytes of answers were handed over";
    EXPECT_LE(largestStep, MIODeviceServer::kPieceBytes)
        << "the file server did " << largestStep << " bytes of work in one turn of the window's thread";
    EXPECT_GE(turns, twoAnswers / MIODeviceServer::kPieceBytes);

    // Once the peer reads, every answer comes, whole.
    const qint64 openReply = 20 + 21 + qint64(QByteArray("song.mp3").size());
    qint64 wanted = 22 + openReply + kReads * (20 + 21 + qint64(iodata::kMaxReadCount));
    qint64 got = 0;
    QByteArray chunk(1 << 20, '\0');
    QElapsedTimer clock;
    clock.start();
    while (got < wanted && clock.elapsed() < kWorkerPatienceMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const ssize_t n = ::recv(fd, chunk.data(), size_t(chunk.size()), MSG_DONTWAIT);
        if (n > 0)
            got += n;
        else if (n == 0)
            break;
    }
    ::close(fd);
    fmplat::UnregisterChild(::getpid());
    // The open reply carries the file's path as the engine names it.
    EXPECT_GE(got, wanted - openReply + 41) << "answers went missing";
    EXPECT_LE(got, wanted - openReply + 41 + 4096);
}

TEST_F(WorkerTest, AnyOtherPeerIsClosedWithoutAHello)
{
    if (!fmtest::HaveTool("python3"))
        GTEST_SKIP() << "needs python3";
    QProcess client;
    client.start("python3", {"-c", "import socket, sys\n"
                                   "s = socket.create_connection(('127.0.0.1', int(sys.argv[1])), 120)\n"
                                   "s.settimeout(120)\n"
                                   "print(len(s.recv(100)))\n",
                             QString::number(server.port())});
    ASSERT_TRUE(WaitFor([&] { return client.state() == QProcess::NotRunning; }, kWorkerPatienceMs));
    EXPECT_EQ(client.readAllStandardOutput().trimmed(), QByteArray("0")) << client.readAllStandardError().constData();
}

TEST_F(WorkerTest, AKilledWorkerIsReplacedOnceThenItsTasksGetNine)
{
    manager->AddTask(obj("utf8.txt"), false, false);
    manager->AddTask(obj("wide.png"), false, false);
    // Events stop as soon as both are sent: the file server does not answer, the tasks stay in flight.
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 2; }, kWorkerPatienceMs));
    const qint64 first = manager->workerPid();
    const quint32 next = manager->channelNumber();
    ::kill(pid_t(first), SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return manager->workerPid() != first && manager->workerPid() > 0 &&
                                      manager->inFlightCount() == 2; }, kWorkerPatienceMs));
    const qint64 second = manager->workerPid();
    EXPECT_TRUE(previewtest::ProcessArguments(second).contains(QStringLiteral("-d:%1 ").arg(next)))
        << qPrintable(previewtest::ProcessArguments(second));
    EXPECT_TRUE(outcomes.isEmpty());
    ::kill(pid_t(second), SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, kWorkerPatienceMs));
    for (const Outcome &o : outcomes)
        EXPECT_EQ(o.code, kWorkerDied);
}

TEST_F(WorkerTest, APreviewPastItsLimitCostsTheWorkerARepairDoesNot)
{
    qputenv("FM_TESSIVO_TASK_LIMIT_MS", "1000");
    manager->AddFixTask(obj("utf8.txt"));
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 1; }, kWorkerPatienceMs));
    const qint64 worker = manager->workerPid();
    ::sleep(3); // no events: the repair waits for its bytes past the limit
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, kWorkerPatienceMs));
    EXPECT_EQ(outcomes[0].code, 0);
    EXPECT_EQ(manager->workerPid(), worker);

    manager->AddTask(obj("gbk.txt"), false, false);
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 1; }, kWorkerPatienceMs));
    // No events: the preview waits for its bytes until the worker's limit ends it.
    for (int waited = 0; waited < kWorkerPatienceMs && previewtest::ProcessAlive(worker); waited += 100)
        QThread::msleep(100);
    EXPECT_FALSE(previewtest::ProcessAlive(worker)) << "the worker gave itself up";
    // The worker it is resent to has time far above need: a busy machine may
    // take more than a second for the preview itself.
    qputenv("FM_TESSIVO_TASK_LIMIT_MS", QByteArray::number(kWorkerPatienceMs));
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, kWorkerPatienceMs));
    EXPECT_EQ(outcomes[1].code, 0) << "resent once to a new worker";
    EXPECT_NE(manager->workerPid(), worker);
}

TEST_F(WorkerTest, AnIdleWorkerSaysQuitAndEnds)
{
    qputenv("FM_TESSIVO_IDLE_MS", "1500");
    manager->AddTask(obj("wide.png"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, kWorkerPatienceMs));
    const qint64 worker = manager->workerPid();
    // The window's thread looks again only once the worker has ended, as on a
    // busy machine: its notice and the report of its end wait side by side.
    for (int waited = 0; waited < kWorkerPatienceMs && previewtest::ProcessAlive(worker); waited += 50)
        QThread::msleep(50);
    ASSERT_FALSE(previewtest::ProcessAlive(worker));
    previewtest::Pump(300);
    EXPECT_EQ(manager->restartCount(), 0) << "an announced end is no crash";
    // The next task starts a new worker.
    manager->AddTask(obj("strip.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, kWorkerPatienceMs));
    EXPECT_EQ(outcomes[1].code, 0);
}

TEST_F(WorkerTest, OnlyTheFirstVerifiedClientIsServed)
{
    manager->AddTask(obj("wide.png"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, kWorkerPatienceMs));
    QLocalSocket second;
    second.connectToServer(manager->socketPath());
    second.waitForConnected(1000);
    EXPECT_TRUE(WaitFor([&] { return second.state() == QLocalSocket::UnconnectedState; }, kWorkerPatienceMs));
    if (fmtest::HaveTool("python3")) {
        QProcess client;
        client.start("python3", {"-c", "import socket, sys\n"
                                       "s = socket.socket(socket.AF_UNIX)\n"
                                       "s.connect(sys.argv[1]); s.settimeout(120)\n"
                                       "print(len(s.recv(100)))\n",
                                 manager->socketPath()});
        ASSERT_TRUE(WaitFor([&] { return client.state() == QProcess::NotRunning; }, kWorkerPatienceMs));
        EXPECT_EQ(client.readAllStandardOutput().trimmed(), QByteArray("0"));
    }
    manager->AddTask(obj("strip.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, kWorkerPatienceMs));
    EXPECT_EQ(outcomes[1].code, 0) << "the first client is still served";
}

TEST_F(WorkerTest, CommandLinesThatStartNoServer)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList cases[] = {
        {"-d:0", "-p:" + QString::number(::getpid())}, {"-d:5"}, {"-convert"}, {"/CONVERT"},
        {"-d:7", "-p:1"}, // a "parent" that did not start it
    };
    for (const QStringList &args : cases) {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        // The conversion run works in a home of its own here, never in the tester's.
        env.insert("HOME", runtime.path());
        env.insert("XDG_DATA_HOME", runtime.path() + "/data");
        env.insert("XDG_CONFIG_HOME", runtime.path() + "/config");
        env.insert("FM_REGISTRY_ROOT", runtime.path() + "/registry");
        worker.setProcessEnvironment(env);
        worker.start(FM_TESSIVO, args);
        ASSERT_TRUE(worker.waitForFinished(kWorkerPatienceMs)) << qPrintable(args.join(' '));
        EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit) << qPrintable(args.join(' '));
        EXPECT_EQ(worker.exitCode(), 0) << qPrintable(args.join(' '));
        EXPECT_TRUE(QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty())
            << qPrintable(args.join(' '));
    }
}

TEST_F(WorkerTest, TheWorkerEndsWithItsParent)
{
    ASSERT_FALSE(PreviewRuntimeFolder().isEmpty());
    QProcess parent;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FM_STANDIN_MODE", "parent");
    // The stand-in starts the worker as the desktop user: the copy that account can reach.
    ASSERT_FALSE(Worker().isEmpty());
    env.insert("FM_STANDIN_CHILD", Worker());
    parent.setProcessEnvironment(env);
    parent.start(FM_STANDIN_WORKER, QStringList());
    ASSERT_TRUE(parent.waitForReadyRead(kWorkerPatienceMs));
    const qint64 worker = parent.readLine().trimmed().toLongLong();
    ASSERT_GT(worker, 0);
    previewtest::Pump(1000);
    ASSERT_TRUE(previewtest::ProcessAlive(worker)) << "the worker serves while its parent lives";
    ::kill(pid_t(parent.processId()), SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return !previewtest::ProcessAlive(worker); }, kWorkerPatienceMs));
    parent.waitForFinished(3000);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-preview-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}
