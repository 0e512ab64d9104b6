// Document previews: the helper Dovrant over real LibreOffice, the Office
// producer's content check and outcomes, PDF pages through poppler, and PDF
// repair through the qpdf test plug-in with the size settings. Documents are
// made in the run by LibreOffice and Qt's PDF writer.
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "DovrantRules.h"
#include "FmTestSupport.h"
#include "MFun.h"
#include "MOfficeLoader.h"
#include "MOfficeAutomation.h"
#include "OfficeAutosave.h"
#include "DocumentRepairClient.h"
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include "PdfRepair.h"
#include "PreviewChannel.h"
#include "PreviewImageJob.h"
#include "PreviewTestSupport.h"
#include "registry/Registry.h"
#include <QSettings>
#include <QTextCodec>

namespace {

const QByteArray kCompound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
// Bytes that read as no text in any encoding the detector knows (UTF-8, GBK, UTF-16).
const QByteArray kBinary = QByteArray("\xFF\xFF\xDC\xDC", 4).repeated(32);

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions mode = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return mode == QFile::Permissions() || f.setPermissions(mode);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QFile::Permissions kExec = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

struct HelperRun {
    int exitCode = -1;
    qint64 ms = 0;
};

// The conversion limit, the worker's wait for the helper and the waits of
// these tests on the real LibreOffice: far above what a loaded machine needs
// (the limits themselves are checked with stand-ins that never answer).
constexpr char kOfficeLimitMs[] = "600000";
constexpr char kHelperWaitMs[] = "610000";
constexpr int kOfficeRunWaitMs = 700000;

HelperRun runDovrant(const QString &document, const QStringList &environment = {}, const QString &cwd = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &e : environment)
        env.insert(e.section('=', 0, 0), e.section('=', 1));
    p.setProcessEnvironment(env);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    QElapsedTimer clock;
    clock.start();
    p.start(FM_DOVRANT, {"-i", document});
    p.waitForFinished(kOfficeRunWaitMs);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, clock.elapsed()};
}

// A picture that shows something: some pixels are dark.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 200 && qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// A PDF of noise pictures, one per page, until it holds at least minBytes.
QByteArray bigPdf(qint64 minBytes)
{
    QImage noise(1400, 1400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    QByteArray bytes;
    int pages = 1;
    while (bytes.size() < minBytes) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawImage(QRect(0, 0, 500, 500), noise);
            painter.fillRect(QRect(20, 600, 200, 80), Qt::black);
        }
        painter.end();
        pages = int(pages * double(minBytes) / qMax(1, bytes.size())) + 1;
    }
    return bytes;
}

// The PDF with its cross-reference table and trailer cut off, as a file cut short on a damaged disk.
QByteArray truncatedPdf(const QByteArray &pdf)
{
    const int xref = pdf.lastIndexOf("xref");
    return xref > 0 ? pdf.left(xref) : QByteArray();
}

// A one-page PDF under the standard security handler whose empty user
// password does not open it: what a password-protected PDF looks like to a
// reader without the password (the keys are arbitrary, the structure is whole).
QByteArray passwordPdf(bool locked)
{
    QByteArray out("%PDF-1.4\n");
    QList<int> offsets;
    const QByteArray key = QByteArray(32, '\x5A').toHex().toUpper();
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
        "<< /Filter /Standard /V 1 /R 2 /O <" + key + "> /U <" + key + "> /P -4 >>",
    };
    for (int i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = out.size();
    out += "xref\n0 5\n0000000000 65535 f \n";
    for (int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size 5 /Root 1 0 R ";
    if (locked)
        out += "/Encrypt 4 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>] ";
    out += ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

class DocumentPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previewtest::EnsureApp();
        qputenv("FM_DOVRANT_LIMIT_MS", kOfficeLimitMs);
        qputenv("FM_TESSIVO_HELPER_WAIT_MS", kHelperWaitMs);
        ASSERT_TRUE(temp.isValid());
        SetWorkerTempFolder(temp.path());
        MOfficeLoader::setHelperPath(fmtest::RootRunnable(QStringLiteral(FM_DOVRANT)));
    }
    void TearDown() override { qunsetenv("FM_DOVRANT_SOFFICE"); }

    QString office(const QString &name)
    {
        QString why;
        const QString path = previewtest::OfficeFixture(name, &why);
        if (path.isEmpty())
            skip = why;
        return path;
    }

    // One production, as the worker runs it, over bytes served from memory.
    PreviewImageJob produce(const QString &name, const QByteArray &bytes, qint32 type = preview::kPreview)
    {
        QByteArray copy = bytes;
        QBuffer device(&copy);
        device.open(QIODevice::ReadOnly);
        PreviewImageJob job(&device, "C:/found/" + name, type);
        job.load();
        job.device = nullptr;
        return job;
    }

    QTemporaryDir temp;
    QString skip;
};

TEST_F(DocumentPreviewTest, DovrantWritesABitmapBesideTheDocumentAndRunsInParallel)
{
    const QString docx = office("letter.docx");
    if (docx.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    QDir(temp.path()).mkdir("t");
    ASSERT_TRUE(QFile::copy(docx, temp.filePath("t/a.docx")));
    ASSERT_TRUE(QFile::copy(docx, temp.filePath("t/b.report.docx")));

    // Two runs at once, one with a relative path: each has its own profile, both succeed.
    QProcess first, second;
    first.setWorkingDirectory(temp.path());
    first.start(FM_DOVRANT, {"-i", "t/a.docx"});
    second.start(FM_DOVRANT, {"-i", temp.filePath("t/b.report.docx")});
    ASSERT_TRUE(first.waitForFinished(kOfficeRunWaitMs));
    ASSERT_TRUE(second.waitForFinished(kOfficeRunWaitMs));
    EXPECT_EQ(first.exitCode(), dovrant::kExitBitmap);
    EXPECT_EQ(second.exitCode(), dovrant::kExitBitmap);
    for (const QString &bmp : {temp.filePath("t/a.bmp"), temp.filePath("t/b.report.bmp")}) {
        QByteArray kind;
        ASSERT_EQ(fmtest::Run("file", {"-b", bmp}, &kind), 0);
        EXPECT_TRUE(kind.startsWith("PC bitmap")) << kind.constData();
        QImage page(bmp);
        EXPECT_GT(page.height(), page.width()) << "a portrait page";
        EXPECT_TRUE(hasInk(page));
    }
}

TEST_F(DocumentPreviewTest, DovrantWithoutLibreOfficeEncryptedOrLate)
{
    // A stand-in LibreOffice that records its start and then hangs with a child of its own.
    const QString log = temp.filePath("soffice.log");
    const QString standIn = temp.filePath("soffice-standin");
    ASSERT_TRUE(writeFile(standIn, QString("#!/bin/sh\nsleep 300 &\necho $! >> '%1'\nwait\n").arg(log).toUtf8(), kExec));
    const QString writable = temp.filePath("soffice-writable");
    ASSERT_TRUE(writeFile(writable, readFile(standIn), kExec | QFile::WriteOther));
    ASSERT_TRUE(writeFile(temp.filePath("plain.docx"), QByteArray("PK\x03\x04", 4) + QByteArray(600, 'z')));
    ASSERT_TRUE(writeFile(temp.filePath("locked.docx"), kCompound + QByteArray(600, '\0')));

    struct Case {
        const char *what;
        const char *document;
        QString soffice;
        int exitCode;
        const char *leaves; // the file left beside the document ("" none)
        bool started;       // the stand-in ran
    } cases[] = {
        {"no LibreOffice", "plain.docx", "/nonexistent/soffice", dovrant::kExitNoOffice, "", false},
        {"a LibreOffice others may change", "plain.docx", writable, dovrant::kExitNoOffice, "", false},
        {"a relative LibreOffice path", "plain.docx", "soffice-standin", dovrant::kExitNoOffice, "", false},
        {"an encrypted document", "locked.docx", standIn, dovrant::kExitEncrypted, "locked.enc", false},
    };
    // A conversion limit no busy machine's refusal comes near: a helper that
    // started the hanging stand-in anyway would run until it.
    constexpr int kLimitMs = 60000;
    for (const Case &c : cases) {
        QFile::remove(log);
        const HelperRun run = runDovrant(temp.filePath(c.document),
                                         {"FM_DOVRANT_SOFFICE=" + c.soffice,
                                          "FM_DOVRANT_LIMIT_MS=" + QString::number(kLimitMs)},
                                         temp.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_LT(run.ms, kLimitMs / 2) << c.what << ": refused at once, not after the conversion's limit";
        EXPECT_EQ(QFile::exists(log), c.started) << c.what;
        const QStringList left = QDir(temp.path()).entryList({"plain.*", "locked.*"}, QDir::Files);
        QStringList expected{c.document};
        expected << (QString(c.document) == "plain.docx" ? "locked.docx" : "plain.docx");
        if (*c.leaves)
            expected << c.leaves;
        expected.sort();
        EXPECT_EQ(left, expected) << c.what;
        QFile::remove(temp.filePath("locked.enc"));
    }

    // A late conversion: its whole process group goes, a same-named process of someone else's stays.
    QProcess unrelated;
    unrelated.start("sleep", {"300"});
    ASSERT_TRUE(unrelated.waitForStarted());
    QFile::remove(log);
    const HelperRun late = runDovrant(temp.filePath("plain.docx"),
                                      {"FM_DOVRANT_SOFFICE=" + standIn, "FM_DOVRANT_LIMIT_MS=1500"});
    EXPECT_EQ(late.exitCode, dovrant::kExitLate);
    EXPECT_GE(late.ms, 1400);
    EXPECT_LT(late.ms, 250000) << "ended by the limit, not by the stand-in's own end";
    EXPECT_TRUE(QFile::exists(log));
    EXPECT_FALSE(QFile::exists(temp.filePath("plain.bmp")));
    const qint64 child = readFile(log).trimmed().toLongLong();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(previewtest::WaitFor([&] { return !previewtest::ProcessAlive(child); }, 120000))
        << "the stand-in's own child went with its group";
    EXPECT_TRUE(previewtest::ProcessAlive(unrelated.processId()));
    unrelated.kill();
    unrelated.waitForFinished();
}

TEST_F(DocumentPreviewTest, OfficeDocumentsAndTheirReplyCodes)
{
    const QString docx = office("letter.docx");
    const QString xlsx = office("sheet.xlsx");
    const QString pptx = office("slides.pptx");
    if (docx.isEmpty() || xlsx.isEmpty() || pptx.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *soffice; // FM_DOVRANT_SOFFICE ("" the system's)
        const char *helper;  // "" Dovrant
        qint32 code;
        bool helperRuns;
    } cases[] = {
        {"letter.docx", readFile(docx), "", "", 0, true},
        {"sheet.XLSX", readFile(xlsx), "", "", 0, true},
        {"slides.pptx", readFile(pptx), "", "", 0, true},
        // Password-protected OOXML is told apart by its first bytes: no helper starts.
        {"locked.docx", kCompound + QByteArray(2000, '\x01'), "", "", 8, false},
        // A zip without entries that does not read as text is nothing to convert.
        {"empty.docx", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') + kBinary, "", "", 6, false},
        {"old.doc", QByteArray("PK\x03\x04", 4) + kBinary, "", "", 6, false},
        {"letter.docx", readFile(docx), "/nonexistent/soffice", "", 1, true},
        {"letter.docx", readFile(docx), "", "/nonexistent/Dovrant", 1, false},
    };
    for (const Case &c : cases) {
        if (*c.soffice)
            qputenv("FM_DOVRANT_SOFFICE", c.soffice);
        else
            qunsetenv("FM_DOVRANT_SOFFICE");
        MOfficeLoader::setHelperPath(*c.helper ? QString(c.helper) : fmtest::RootRunnable(QStringLiteral(FM_DOVRANT)));
        const int starts = MOfficeLoader::helperStarts();
        const PreviewImageJob job = produce(c.name, c.bytes);
        EXPECT_EQ(job.errorCode, c.code) << c.name << " " << c.soffice << c.helper;
        EXPECT_EQ(!job.picture.isNull(), c.code == 0) << c.name;
        if (c.code == 0) {
            // The slide made from text by LibreOffice is blank; the page and the sheet show their text.
            if (!QString(c.name).endsWith("pptx")) {
                EXPECT_TRUE(hasInk(job.picture)) << c.name;
            }
            EXPECT_EQ(job.picture.height(), 368) << c.name;
        }
        EXPECT_EQ(MOfficeLoader::helperStarts() - starts, c.helperRuns ? 1 : 0) << c.name;
        // The temporary copy and the helper's bitmap are gone afterwards.
        EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty()) << c.name;
    }
}

// The helper's own limit ends a slow conversion: the worker reports a time-out
// (an ordinary preview failure), never a damaged document; a LibreOffice that
// runs to its end without a page did reject the document.
TEST_F(DocumentPreviewTest, AConversionOutOfTimeIsATimeOutNotADamagedDocument)
{
    const QString hangs = temp.filePath("soffice-hangs");
    ASSERT_TRUE(writeFile(hangs, "#!/bin/sh\nsleep 300 &\nwait\n", kExec));
    const QString rejects = temp.filePath("soffice-rejects");
    ASSERT_TRUE(writeFile(rejects, "#!/bin/sh\nexit 0\n", kExec));
    // Words a content check reads as text, under an Office name: the helper runs.
    const QByteArray words = QByteArray("Quarterly figures, plain words for the page.\n").repeated(20);
    struct Case {
        const char *what;
        QString soffice;
        const char *limitMs;
        qint32 code;
    } cases[] = {
        {"late", hangs, "1000", preview::kTimeout},
        {"no LibreOffice", "/nonexistent/soffice", "100000", preview::kTimeout},
        {"rejected", rejects, "100000", preview::kFailed},
    };
    for (const Case &c : cases) {
        qputenv("FM_DOVRANT_SOFFICE", QFile::encodeName(c.soffice));
        qputenv("FM_DOVRANT_LIMIT_MS", c.limitMs);
        const int starts = MOfficeLoader::helperStarts();
        const PreviewImageJob job = produce("report.docx", words);
        EXPECT_EQ(job.errorCode, c.code) << c.what;
        EXPECT_TRUE(job.picture.isNull()) << c.what;
        EXPECT_EQ(MOfficeLoader::helperStarts() - starts, 1) << c.what;
    }
    qputenv("FM_DOVRANT_LIMIT_MS", "100000");
}

// A PDF that needs its password says so (8, the encrypted answer), whatever
// the repair settings; the same PDF without the lock renders.
TEST_F(DocumentPreviewTest, APasswordProtectedPdfSaysItIsProtected)
{
    const PreviewImageJob open = produce("plain.pdf", passwordPdf(false));
    EXPECT_EQ(open.errorCode, 0);
    EXPECT_FALSE(open.picture.isNull()) << "the fixture is a whole PDF apart from its lock";
    const PreviewImageJob locked = produce("locked.pdf", passwordPdf(true));
    EXPECT_EQ(locked.errorCode, preview::kEncrypted);
    EXPECT_TRUE(locked.picture.isNull());
}

TEST_F(DocumentPreviewTest, TheContentCheck)
{
    struct Case {
        const char *name;
        QByteArray head;
        bool accepted;
        int outcome; // after the check (0: untouched)
    } cases[] = {
        {"drawing.vsdx", "PK\x03\x04", false, 0},
        {"drawing.VSD", kCompound, false, 0},
        {"a.pdf", QByteArray(64, '\x03'), true, office::kConverted},
        {"a.dwg", "AC1032" + QByteArray(60, '\x03'), true, office::kConverted},
        {"b.dwg", kBinary, false, office::kNothing},
        {"c.dwg", "Plain words, no drawing.", true, office::kConverted},
        {"notes.docx", "Plain words in a file named like a document.", true, office::kConverted},
        {"t.xls", kCompound + QByteArray(100, '\x04'), true, office::kConverted},
        {"t.wps", kBinary, false, office::kNothing},
        {"secret.pptx", kCompound, false, office::kEncrypted},
    };
    for (const Case &c : cases) {
        const QString path = temp.filePath(c.name);
        ASSERT_TRUE(writeFile(path, c.head));
        int outcome = 0;
        EXPECT_EQ(MOfficeLoader::instance()->checkRealType(path, outcome), c.accepted) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
    // A file that cannot be opened: nothing produced.
    int outcome = 0;
    EXPECT_FALSE(MOfficeLoader::instance()->checkRealType(temp.filePath("missing.docx"), outcome));
    EXPECT_EQ(outcome, office::kNothing);
    // A PDF passes the check but belongs to no Office group: nothing is converted, outcome stays 2.
    QImage picture;
    outcome = 0;
    EXPECT_FALSE(MakeOfficePreview(temp.filePath("a.pdf"), outcome, picture, 0));
    EXPECT_EQ(outcome, office::kConverted);
    EXPECT_TRUE(picture.isNull());
}

TEST_F(DocumentPreviewTest, PdfPagesRenderAtOnePixelPerPoint)
{
    const QByteArray pdf = previewtest::PdfFixture(3);
    ASSERT_FALSE(pdf.isEmpty());
    const QImage marker(7, 7, QImage::Format_ARGB32);
    for (int page : {0, 2, 3, -1}) {
        QImage picture = marker;
        const bool ok = RenderPdfDataPage(pdf, picture, page);
        EXPECT_EQ(ok, page >= 0 && page < 3) << page;
        if (!ok) {
            EXPECT_EQ(picture, marker) << "a refused page leaves the picture as it was";
            continue;
        }
        EXPECT_EQ(picture.size(), QSize(595, 842)) << page; // A4 in points
        EXPECT_LT(qGray(picture.pixel(100, 80)), 30) << "the black box";
        EXPECT_EQ(picture.pixel(500, 800), qRgb(255, 255, 255)) << "white paper";
    }
    QImage picture;
    EXPECT_FALSE(RenderPdfDataPage(QByteArray("%PDF-1.4 nothing else"), picture, 0));
    EXPECT_FALSE(RenderPdfDataPage(QByteArray(), picture, 0));

    // Through the producer: fitted into the preview box; a repair request without a plug-in fails with 12.
    ASSERT_EQ(InstalledPdfRepairOps(), nullptr);
    const PreviewImageJob shown = produce("report.pdf", pdf);
    EXPECT_EQ(shown.errorCode, 0);
    EXPECT_EQ(shown.picture.height(), 368);
    EXPECT_FALSE(shown.repaired);
    const PreviewImageJob fixed = produce("report.pdf", pdf, preview::kFixFile);
    EXPECT_EQ(fixed.errorCode, 12);
    EXPECT_TRUE(fixed.picture.isNull());
    EXPECT_TRUE(fixed.repairedData.isEmpty());
}

TEST_F(DocumentPreviewTest, DamagedPdfsAreRepairedWithinTheSizeSetting)
{
    if (QString(FM_PDF_PLUGIN).isEmpty())
        GTEST_SKIP() << "needs the qpdf library (libqpdf-dev) for the test plug-in";
    const QString plugin = fmtest::RootRunnable(QStringLiteral(FM_PDF_PLUGIN));
    ASSERT_FALSE(plugin.isEmpty());
    SetAppPaths(temp.path());
    MFun::SetConfigValue("auto_pdf_repair", "1");
    MFun::SetConfigValue("auto_pdf_repair_size", "20");
    ASSERT_TRUE(LoadPdfRepairPlugin(plugin));
    const PdfRepairOps *ops = InstalledPdfRepairOps();
    ASSERT_TRUE(ops);

    const QByteArray small = truncatedPdf(bigPdf(10 * 1048576LL));
    const QByteArray large = truncatedPdf(bigPdf(30 * 1048576LL));
    ASSERT_GT(small.size(), 9 * 1048576);
    ASSERT_LT(small.size(), 20 * 1048576);
    ASSERT_GT(large.size(), 20 * 1048576);
    ASSERT_TRUE(ops->needsRepair(small));
    ASSERT_FALSE(ops->needsRepair(previewtest::PdfFixture(1)));

    const PreviewImageJob repaired = produce("cut.pdf", small);
    EXPECT_EQ(repaired.errorCode, 0);
    EXPECT_TRUE(repaired.repaired);
    EXPECT_EQ(repaired.picture.height(), 368);
    ASSERT_FALSE(repaired.repairedData.isEmpty());
    EXPECT_TRUE(repaired.repairedData.startsWith("%PDF"));
    EXPECT_FALSE(ops->needsRepair(repaired.repairedData)) << "the repaired bytes read without recovery";
    QImage page;
    EXPECT_TRUE(RenderPdfDataPage(repaired.repairedData, page, 0));

    const PreviewImageJob tooLarge = produce("cut-large.pdf", large);
    EXPECT_EQ(tooLarge.errorCode, 10);
    EXPECT_FALSE(tooLarge.repaired);
    EXPECT_TRUE(tooLarge.repairedData.isEmpty());

    // On request the size does not matter; with the automatic repair off a damaged PDF answers 10.
    const PreviewImageJob asked = produce("cut-large.pdf", large, preview::kFixFile);
    EXPECT_EQ(asked.errorCode, 0);
    EXPECT_TRUE(asked.repaired);
    EXPECT_FALSE(asked.repairedData.isEmpty());
    MFun::SetConfigValue("auto_pdf_repair", "0");
    EXPECT_EQ(produce("cut.pdf", small).errorCode, 10);
    SetPdfRepairOps(nullptr);
}

// The conversion fallback behind the helper, switched on for the test: with
// no helper, LibreOffice converts on the Office thread; a converter that hangs
// is given up by the watchdog, which ends only the conversion's own group.
TEST_F(DocumentPreviewTest, TheFallbackConvertsAndItsWatchdogGivesUp)
{
    const QString docx = office("letter.docx");
    if (docx.isEmpty())
        GTEST_SKIP() << qPrintable(skip);
    EXPECT_TRUE(MOfficeLoader::helperOnly()) << "the preview path never starts the fallback";
    MOfficeLoader *loader = MOfficeLoader::instance();
    loader->startOfficeThread();
    MOfficeLoader::setHelperPath("/nonexistent/Dovrant");
    const QString copy = temp.filePath("fallback.docx");
    ASSERT_TRUE(QFile::copy(docx, copy));

    // Up to 200 steps of 3 s: far above what LibreOffice needs even on a busy
    // machine, and over as soon as it has converted.
    SetOfficeWatchdogStepMs(3000);
    int outcome = 0;
    QImage picture;
    EXPECT_TRUE(MakeOfficePreview(copy, outcome, picture, 0));
    EXPECT_EQ(outcome, office::kConverted);
    EXPECT_EQ(picture.size(), QSize(595, 842)) << "the first page, rendered from the PDF";
    EXPECT_TRUE(hasInk(picture));
    EXPECT_FALSE(QFile::exists(temp.filePath("fallback.pdf"))) << "the PDF is removed after loading";

    // A converter that hangs for good, with a child of its own; an unrelated
    // process of the same name. Only the watchdog can end the conversion.
    const QString log = temp.filePath("hang.log");
    const QString standIn = temp.filePath("soffice-hangs");
    ASSERT_TRUE(writeFile(standIn, QString("#!/bin/sh\nsleep infinity &\necho $! >> '%1'\nwait\n").arg(log).toUtf8(), kExec));
    QProcess unrelated;
    unrelated.start("sleep", {"infinity"});
    ASSERT_TRUE(unrelated.waitForStarted());
    qputenv("FM_DOVRANT_SOFFICE", QFile::encodeName(standIn));
    SetOfficeWatchdogStepMs(10); // 1 to 2 s instead of 10 to 20 s
    outcome = 0;
    picture = QImage();
    EXPECT_FALSE(MakeOfficePreview(copy, outcome, picture, 0));
    EXPECT_EQ(outcome, office::kTimedOut);
    EXPECT_TRUE(picture.isNull());
    const qint64 child = readFile(log).trimmed().toLongLong();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(previewtest::WaitFor([&] { return !previewtest::ProcessAlive(child); }, 120000));
    EXPECT_TRUE(previewtest::ProcessAlive(unrelated.processId()));
    unrelated.kill();
    unrelated.waitForFinished();
    SetOfficeWatchdogStepMs(100);
    loader->release();
}

TEST(OfficeAutosave, DisplayNames)
{
    const char *cases[][2] = {
        {"Draft.asd", "Draft.docx"},          {"Report((2024)).wps", "Report.docx"},
        {"Budget%20Q1.xlsb", "BudgetQ1.xlsx"}, {"Deck.TMP", "Deck.pptx"},
        {"Plan.et", "Plan.xlsx"},             {"a.b.docx", "a.b"},
        {"noext", "noext"},                   {"((x)).doc", "((x)).doc"},
        {"Open((.doc", "Open((.doc"},         {"Notes.XLS", "Notes.XLS"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(autosave::AutosaveDisplayName(c[0]), QString(c[1])) << c[0];
    for (const char *plain : {"doc", "DOCX", "wps", "xls", "xlsx", "et", "ppt", "pptx"})
        EXPECT_TRUE(autosave::IsPlainOfficeSuffix(plain)) << plain;
    for (const char *other : {"asd", "xlsb", "tmp", "pdf", ""})
        EXPECT_FALSE(autosave::IsPlainOfficeSuffix(other)) << other;
}

TEST(OfficeAutosave, WhenARunIsRedone)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("office_temp.ini");
    const QDateTime now = QDateTime::fromString("2026-03-10 12:00:00", "yyyy-MM-dd HH:mm:ss");
    struct Case {
        const char *dateTime; // nullptr: no file
        int fileCount;
        int currentIndex; // -1: absent
        bool finished;
        bool fresh;
    } cases[] = {
        {nullptr, 0, -1, false, false},
        {"2026-03-10 11:58:20", 2, 2, true, true},
        {"2026-03-09 12:00:00", 0, -1, true, true},   // exactly a day
        {"2026-03-09 11:59:59", 2, 2, true, false},   // a second more
        {"2026-03-10 11:00:00", 3, 1, false, true},   // unfinished, may still run
        {"2026-03-08 11:00:00", 3, 1, false, false},  // unfinished and stale: redone
        {"10.03.2026 11:00", 3, 3, true, false},      // unreadable time
        {"2026-03-11 12:00:00", 3, 3, true, false},   // a time ahead of the clock
        {"", 3, 3, true, false},
    };
    for (const Case &c : cases) {
        QFile::remove(ini);
        if (c.dateTime) {
            QSettings s(ini, QSettings::IniFormat);
            s.setIniCodec(QTextCodec::codecForName("UTF-8"));
            s.setValue("DateTime", c.dateTime);
            s.setValue("FileCount", QString::number(c.fileCount));
            if (c.currentIndex >= 0)
                s.setValue("CurrentIndex", QString::number(c.currentIndex));
            if (c.finished)
                s.setValue("Scaned", "1");
        }
        EXPECT_EQ(autosave::OfficeTempIsFresh(ini, now), c.fresh) << (c.dateTime ? c.dateTime : "no file");
    }
}

// Tessivo -Convert over a home of its own: autosave folders named in the
// registry, LibreOffice as the converter, the list read back with xxd.
class ConvertModeTest : public ::testing::Test {
protected:
    const fmtest::RestoredEnv keepRegistry{"FM_REGISTRY_ROOT"};
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("FM_REGISTRY_ROOT", home.filePath("registry"));
        env.remove("FM_DOVRANT_SOFFICE");
        qputenv("FM_REGISTRY_ROOT", QFile::encodeName(home.filePath("registry")));
        officeTemp = home.filePath("data/ri_zived");
        ini = officeTemp + "/office_temp.ini";
    }
    int convert()
    {
        QProcess worker;
        worker.setProcessEnvironment(env);
        worker.start(FM_TESSIVO, {"-Convert"});
        worker.waitForFinished(600000);
        return worker.exitStatus() == QProcess::NormalExit ? worker.exitCode() : -1;
    }
    QString value(const QString &key)
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setIniCodec(QTextCodec::codecForName("UTF-8"));
        return s.value(key).toString();
    }
    // The text of a hex value, decoded by xxd.
    QString unhex(const QString &key)
    {
        QTemporaryDir d;
        const QString in = d.filePath("hex");
        writeFile(in, value(key).toLatin1());
        QByteArray out;
        fmtest::Run("sh", {"-c", "xxd -r -p \"$1\"", "sh", in}, &out);
        return QString::fromUtf8(out);
    }

    QTemporaryDir home;
    QProcessEnvironment env;
    QString officeTemp;
    QString ini;
};

TEST_F(ConvertModeTest, AutosaveFilesBecomeListedDocuments)
{
    QString why;
    const QString docx = previewtest::OfficeFixture("letter.docx", &why);
    const QString xlsx = previewtest::OfficeFixture("sheet.xlsx", &why);
    if (docx.isEmpty() || xlsx.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    if (!fmtest::HaveTool("xxd"))
        GTEST_SKIP() << "needs xxd";
    using namespace fmplat::reg;
    const QString wps = home.filePath("wps backup"), word = home.filePath("word"), excel = home.filePath("excel");
    for (const QString &f : {wps + "/deep", word, excel})
        ASSERT_TRUE(QDir().mkpath(f));
    ASSERT_TRUE(SetString(Hive::CurrentUser, "Software\\kingsoft\\Office\\6.0\\Common\\Backup", "AutoRecoverFilePath", wps));
    ASSERT_TRUE(SetString(Hive::CurrentUser, "SOFTWARE\\Microsoft\\Office\\16.0\\Word\\Options", "AUTOSAVE-PATH",
                          QString(word).replace('/', '\\')));
    ASSERT_TRUE(SetString(Hive::CurrentUser, "SOFTWARE\\Microsoft\\Office\\16.0\\Excel\\Options", "AUTOSAVE-PATH", excel));
    ASSERT_TRUE(QFile::copy(docx, word + "/Draft.asd"));
    ASSERT_TRUE(QFile::copy(docx, wps + "/deep/Report((2024)).wps"));
    ASSERT_TRUE(QFile::copy(xlsx, excel + "/Budget%20Q1.xlsb"));
    ASSERT_TRUE(QFile::copy(docx, wps + "/Deck.TMP")); // collected, but neither converted nor listed
    ASSERT_TRUE(QFile::link(docx, word + "/Linked.docx")); // links are not followed

    ASSERT_EQ(convert(), 0);
    EXPECT_EQ(value("Scaned"), "1");
    EXPECT_EQ(value("FileCount"), "3");
    EXPECT_EQ(value("CurrentIndex"), "3");
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << unhex(QString("File_%1/name").arg(i));
        const QString document = unhex(QString("File_%1/otmp").arg(i));
        EXPECT_EQ(document, officeTemp + QString("/%1.otmp").arg(i));
        // Each is a real Office document (a zip with its parts).
        QByteArray listing;
        EXPECT_EQ(fmtest::Run("unzip", {"-l", document}, &listing), 0) << qPrintable(document);
        EXPECT_TRUE(listing.contains("[Content_Types].xml")) << qPrintable(document);
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"BudgetQ1.xlsx", "Draft.docx", "Report.docx"}));
    EXPECT_TRUE(QFile::exists(officeTemp + "/0.otmp"));
    EXPECT_FALSE(QFile::exists(officeTemp + "/3.otmp"));

    // A second run within a day changes nothing.
    const QByteArray before = readFile(ini);
    const QDateTime modified = QFileInfo(ini).lastModified();
    ASSERT_EQ(convert(), 0);
    EXPECT_EQ(readFile(ini), before);
    EXPECT_EQ(QFileInfo(ini).lastModified(), modified);

    // A run that stopped half-way two days ago is redone; without LibreOffice only the plain file is listed.
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setIniCodec(QTextCodec::codecForName("UTF-8"));
        s.clear();
        s.setValue("DateTime", QDateTime::currentDateTime().addDays(-2).toString("yyyy-MM-dd HH:mm:ss"));
        s.setValue("FileCount", "3");
        s.setValue("CurrentIndex", "1");
    }
    env.insert("FM_DOVRANT_SOFFICE", "/nonexistent/soffice");
    ASSERT_EQ(convert(), 0);
    EXPECT_EQ(value("Scaned"), "1");
    EXPECT_EQ(value("FileCount"), "1");
    EXPECT_EQ(unhex("File_0/name"), "Report.docx");
    EXPECT_EQ(readFile(unhex("File_0/otmp")), readFile(docx));
    EXPECT_FALSE(QFile::exists(officeTemp + "/1.otmp"));
}

TEST_F(ConvertModeTest, NoCandidatesStillFinishTheList)
{
    ASSERT_EQ(convert(), 0);
    EXPECT_FALSE(value("DateTime").isEmpty());
    EXPECT_EQ(value("FileCount"), "0");
    EXPECT_EQ(value("Scaned"), "1");
    EXPECT_TRUE(value("CurrentIndex").isEmpty());
}

} // namespace

TEST(RepairClient, RepairedNamesStayPlainAndInTheirGroup)
{
    const char *cases[][3] = {
        {"/files/Report%20fixed.docx", "C:/found/a.docx", "Report fixed.docx"},
        {"/files/b.doc", "C:/found/a.DOCX", "b.doc"},
        {"/files/..%2F..%2Fhome%2Fu%2F.bashrc", "C:/found/a.docx", "a.docx"},
        {"/files/tool.exe", "C:/found/a.docx", "a.docx"},
        {"/files/book.xlsx", "C:/found/a.docx", "a.docx"},
        {"/files/book.xlsx", "C:/found/c.xls", "book.xlsx"},
        {"/files/", "C:/found/a.pptx", "a.pptx"},
        {"/files/%2E%2E", "C:/found/a.pptx", "a.pptx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(repair::RepairedName(c[0], c[1]), QString(c[2])) << c[0];
    EXPECT_EQ(repair::RepairType("a.DOCX"), "word");
    EXPECT_EQ(repair::RepairType("a.xls"), "excel");
    EXPECT_EQ(repair::RepairType("a.pptx"), "ppt");
    EXPECT_EQ(repair::RepairType("a.rtf"), "");
}

// The client against a python3 HTTPS stand-in with a certificate made by openssl.
class RepairClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previewtest::EnsureApp();
        if (!fmtest::HaveTool("python3") || !fmtest::HaveTool("openssl"))
            GTEST_SKIP() << "needs python3 and openssl";
        QString why;
        docx = previewtest::OfficeFixture("letter.docx", &why);
        if (docx.isEmpty())
            GTEST_SKIP() << qPrintable(why);
        cert = dir.filePath("cert.pem");
        key = dir.filePath("key.pem");
        ASSERT_EQ(fmtest::Run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                                          "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                          "subjectAltName=IP:127.0.0.1"}),
                  0);
        SetWorkerTempFolder(dir.path());
        MOfficeLoader::setHelperPath(fmtest::RootRunnable(QStringLiteral(FM_DOVRANT)));
    }
    void TearDown() override
    {
        if (mock.state() != QProcess::NotRunning) {
            mock.kill();
            mock.waitForFinished();
        }
    }
    // Starts the stand-in in mode; the settings that reach it.
    repair::Settings serve(const QString &mode)
    {
        if (mock.state() != QProcess::NotRunning) {
            mock.kill();
            mock.waitForFinished();
        }
        log = dir.filePath("requests-" + mode + ".log");
        mock.start("python3", {FM_SOURCE_DIR "/tests/app/preview/repair_service_mock.py", cert, key, docx, log, mode});
        repair::Settings s;
        const QByteArray port = fmtest::ReadyLine(&mock);
        if (port.isEmpty())
            return s;
        s.baseUrl = QStringLiteral("https://127.0.0.1:%1").arg(QString::fromLatin1(port));
        s.appId = "81";
        s.extraCaFile = cert;
        s.pollSleepMs = 20; // the 15 s between queries, scaled down
        return s;
    }
    QList<QJsonObject> requests()
    {
        QList<QJsonObject> out;
        for (const QByteArray &line : readFile(log).split('\n'))
            if (!line.isEmpty())
                out << QJsonDocument::fromJson(line).object();
        return out;
    }
    int count(const QString &method)
    {
        int n = 0;
        for (const QJsonObject &r : requests())
            n += r.value("method").toString() == method;
        return n;
    }

    QTemporaryDir dir;
    QProcess mock;
    QString docx, cert, key, log;
};

TEST_F(RepairClientTest, ADocumentIsRepairedThroughTheService)
{
    const repair::Settings s = serve("ok");
    ASSERT_FALSE(s.baseUrl.isEmpty());
    const QByteArray damaged = readFile(docx).left(3000);
    QByteArray bytes;
    QString name;
    ASSERT_TRUE(repair::RepairDocument("tok-1", "open-1", "C:/found/Report.DOCX", damaged, &bytes, &name, s));
    EXPECT_EQ(bytes, readFile(docx));
    EXPECT_EQ(name, "Report fixed.docx");

    const QList<QJsonObject> r = requests();
    ASSERT_EQ(r.size(), 5); // create, upload, two queries, download
    const QJsonObject create = r[0].value("json").toObject();
    EXPECT_EQ(r[0].value("path").toString(), "/document/repair/task/create");
    EXPECT_EQ(create.value("repair_filetype").toString(), "word");
    EXPECT_EQ(create.value("filename").toString(), "Report.DOCX");
    EXPECT_EQ(create.value("filesize").toInt(), damaged.size());
    EXPECT_EQ(create.value("file_md5").toString(),
              QString::fromLatin1(QCryptographicHash::hash(damaged, QCryptographicHash::Md5).toHex()));
    const QJsonObject common = create.value("common").toObject();
    EXPECT_EQ(common.value("app_id").toString(), "81");
    EXPECT_EQ(common.value("open_id").toString(), "open-1");
    EXPECT_EQ(common.value("token").toString(), "tok-1");
    // The upload carries the document and only the allowed headers the service named.
    EXPECT_EQ(r[1].value("method").toString(), "PUT");
    EXPECT_EQ(r[1].value("size").toInt(), damaged.size());
    const QJsonObject headers = r[1].value("headers").toObject();
    EXPECT_EQ(headers.value("x-oss-meta-task").toString(), "t-7");
    EXPECT_EQ(headers.value("Content-Type").toString(), "application/octet-stream");
    EXPECT_FALSE(headers.contains("X-Forwarded-For"));
    EXPECT_NE(headers.value("Host").toString(), "evil.example");
    EXPECT_EQ(r[2].value("json").toObject().value("task_id").toString(), "t-7");
}

TEST_F(RepairClientTest, RefusalsAndFailures)
{
    struct Case {
        const char *mode;
        const char *path;
        bool trustCa;
        int requests; // how many reached the service
        int uploads;
    } cases[] = {
        {"ok", "C:/found/Letter.rtf", true, 0, 0},          // refused before any request
        {"http-upload", "C:/found/a.docx", true, 1, 0},     // upload address not https
        {"other-host-upload", "C:/found/a.docx", true, 1, 0},
        {"no-upload-url", "C:/found/a.docx", true, 1, 0},
        {"empty-headers", "C:/found/a.docx", true, 1, 0},
        {"busy", "C:/found/a.xlsx", true, 12, 1},          // create, upload and ten queries
        {"ok", "C:/found/a.docx", false, 0, 0},             // a certificate nobody vouches for
    };
    for (const Case &c : cases) {
        repair::Settings s = serve(c.mode);
        ASSERT_FALSE(s.baseUrl.isEmpty()) << c.mode;
        if (!c.trustCa)
            s.extraCaFile.clear();
        QByteArray bytes;
        QString name;
        EXPECT_FALSE(repair::RepairDocument("t", "o", c.path, readFile(docx), &bytes, &name, s)) << c.mode;
        EXPECT_TRUE(bytes.isEmpty()) << c.mode;
        EXPECT_EQ(requests().size(), c.requests) << c.mode << " " << c.path;
        EXPECT_EQ(count("PUT"), c.uploads) << c.mode;
    }
    // A service address that is not https is never asked.
    repair::Settings plain = serve("ok");
    plain.baseUrl.replace("https://", "http://");
    QByteArray bytes;
    QString name;
    EXPECT_FALSE(repair::RepairDocument("t", "o", "C:/found/a.docx", readFile(docx), &bytes, &name, plain));
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(RepairClientTest, AFixRequestReturnsThePictureAndTheRepairedBytes)
{
    const repair::Settings s = serve("ok");
    ASSERT_FALSE(s.baseUrl.isEmpty());
    SetAppPaths(dir.path());
    MFun::SetConfigValue("doc_repair_url", s.baseUrl);
    qputenv("FM_TESSIVO_REPAIR_CA", QFile::encodeName(cert));
    qputenv("FM_TESSIVO_REPAIR_POLL_MS", "20");
    qputenv("FM_DOVRANT_LIMIT_MS", kOfficeLimitMs);
    qputenv("FM_TESSIVO_HELPER_WAIT_MS", kHelperWaitMs);
    QByteArray damaged = readFile(docx).left(2000);
    QBuffer device(&damaged);
    device.open(QIODevice::ReadOnly);
    PreviewImageJob job(&device, "C:/found/Report.docx", preview::kFixFile, 0, "tok", "oid");
    EXPECT_TRUE(job.load());
    qunsetenv("FM_TESSIVO_REPAIR_CA");
    qunsetenv("FM_TESSIVO_REPAIR_POLL_MS");
    EXPECT_EQ(job.errorCode, 0);
    EXPECT_FALSE(job.picture.isNull());
    EXPECT_EQ(job.repairedData, readFile(docx));
    EXPECT_FALSE(job.repaired) << "a repaired Office document is flagged kPreviewOk only";

    // A repair the service cannot take answers 12, without picture or bytes.
    const repair::Settings refusing = serve("no-upload-url");
    MFun::SetConfigValue("doc_repair_url", refusing.baseUrl);
    qputenv("FM_TESSIVO_REPAIR_CA", QFile::encodeName(cert));
    device.seek(0);
    PreviewImageJob failed(&device, "C:/found/Report.docx", preview::kFixFile, 0, "tok", "oid");
    EXPECT_FALSE(failed.load());
    qunsetenv("FM_TESSIVO_REPAIR_CA");
    EXPECT_EQ(failed.errorCode, 12);
    EXPECT_TRUE(failed.picture.isNull());
    EXPECT_TRUE(failed.repairedData.isEmpty());
    EXPECT_EQ(count("POST"), 1);
}

int main(int argc, char **argv)
{
    previewtest::EnsureApp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
