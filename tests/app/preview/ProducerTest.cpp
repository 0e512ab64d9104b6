// The worker's producers on real files made in the run: video stills against
// ffmpeg's own, archive cards, the decoder plug-in road (a test plug-in on
// libraw and libjxl), drawings without an associated program, and the bound
// on decoded picture size.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "ArchiveCard.h"
#include "BoundedImage.h"
#include "FmTestSupport.h"
#include "GlimmetLoader.h"
#include "QtHelper.h"
#include "MFrameReader.h"
#include "PictureCompare.h"
#include "PreviewImageJob.h"

namespace {

// Set once by SetUpTestSuite; readAll and the tests build their fixture paths from it.
QString g_media;
// Filled only while captureLog is installed, and emptied before each test by SetUp.
QStringList g_log;
QMutex g_logMutex;

// Qt may call a message handler from any thread, hence the lock. While it is installed, messages
// are collected here instead of being printed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    g_log << text;
}

bool logHas(const QString &part)
{
    QMutexLocker lock(&g_logMutex);
    for (const QString &line : g_log)
        if (line.contains(part))
            return true;
    return false;
}

// A missing fixture gives an empty array, so it shows up as a failed decode and not as a read
// error.
QByteArray readAll(const QString &name)
{
    QFile f(g_media + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Read ok first: errorCode is 0 for several kinds of failure too, so it does not tell success by
// itself.
struct JobRun {
    bool ok = false;
    int errorCode = 0;
    QImage picture;
};

// The bytes come from one fixture and the name the job sees from the second argument, so a test
// can pair them freely, such as photo.jpg offered as fake.7z. The job works on a device in memory,
// so "/found/" needs no real folder.
JobRun runJob(const QString &file, const QString &asName)
{
    QByteArray bytes = readAll(file);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    PreviewImageJob job(&device, "/found/" + asName, 5200);
    JobRun r;
    r.ok = job.load();
    r.errorCode = job.errorCode;
    r.picture = job.picture;
    return r;
}

class ProducerTest : public ::testing::Test {
protected:
    // Fixtures already made need none of the tools. When a tool is missing this returns without a
    // failure, and SetUp then skips each test because the "ok" file is absent.
    static void SetUpTestSuite()
    {
        g_media = fmtest::FixtureDir() + "/preview_media";
        if (!QFile::exists(g_media + "/ok")) {
            if (!fmtest::HaveTool("ffmpeg") || !fmtest::HaveTool("cjxl") || !fmtest::HaveTool("bsdtar"))
                return;
            ASSERT_TRUE(fmtest::MakeFixtureFolderOnce(g_media, FM_SOURCE_DIR "/tests/app/preview/fixtures/make_media.sh"))
                << "the media fixtures could not be made";
        }
    }
    void SetUp() override
    {
        if (!QFile::exists(g_media + "/ok"))
            GTEST_SKIP() << "needs ffmpeg, cjxl (libjxl-tools) and bsdtar (libarchive-tools): skipped";
        ASSERT_TRUE(m_temp.isValid());
        // GoogleTest builds a new fixture object for each test, so every test starts with an empty
        // temporary folder and leftInTemp sees only what its own jobs left.
        SetWorkerTempFolder(m_temp.path());
        // The path names no file, so the plug-in cannot be loaded until a test sets a real one,
        // whatever an earlier test had set.
        SetImagePluginPath(m_temp.path() + "/no-plugin-here.so");
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    // Runs before m_temp is destroyed, so the worker's setting does not outlive the folder it
    // points to.
    void TearDown() override { SetWorkerTempFolder({}); }
    QStringList leftInTemp() const { return QDir(m_temp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QTemporaryDir m_temp;
};

// Sizes must agree exactly, but the pictures only to a mean difference below 4.0, so small
// decoding differences do not fail the test.
TEST_F(ProducerTest, VideoStillsMatchFfmpegsOwn)
{
    struct Case {
        const char *file;
        const char *reference;
    } cases[] = {
        {"clip.mp4", "clip_1s.png"},  // key frame at 1 s
        {"clip.mkv", "clip_1s.png"},  // same picture in another container
        {"short.mp4", "short_last.png"}, // 0.5 s long: the seek goes to its end
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QByteArray bytes = readAll(c.file);
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        QString error;
        // The position is in milliseconds. For short.mp4 it lies past the end of the clip, and the
        // last picture is expected instead of an error.
        const QImage still = MFrameReader::readFrame(&device, 1000, &error);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        EXPECT_FALSE(device.isOpen()) << "a successful read still closes the device";
        const QImage reference(g_media + "/" + c.reference);
        ASSERT_FALSE(reference.isNull());
        EXPECT_EQ(still.size(), reference.size());
        EXPECT_LT(previewtest::MeanDifference(still, reference), 4.0);
    }
}

TEST_F(ProducerTest, VideoFailuresGiveTheirTextAndStatusSix)
{
    {
        // This one opens as a media container and fails later, at the search for a video stream.
        QByteArray bytes = readAll("voice.m4a");
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        QString error;
        EXPECT_TRUE(MFrameReader::readFrame(&device, 1000, &error).isNull());
        EXPECT_EQ(error, "No video stream found");
    }
    {
        // The buffer is left closed on purpose: readFrame has to report that and must not open the
        // device itself.
        QByteArray bytes = readAll("clip.mp4");
        QBuffer device(&bytes);
        QString error;
        EXPECT_TRUE(MFrameReader::readFrame(&device, 1000, &error).isNull());
        EXPECT_EQ(error, "Device is not open");
        EXPECT_FALSE(device.isOpen());
    }
    {
        // Not a media container at all: a zip named .mp4 is refused by the container list.
        QByteArray bytes = readAll("ten.zip");
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        QString error;
        EXPECT_TRUE(MFrameReader::readFrame(&device, 1000, &error).isNull());
        EXPECT_TRUE(error.startsWith("Could not open input: ")) << qPrintable(error);
    }
    // The handler is in place only around the job; passing nullptr brings back Qt's own output
    // before the checks report anything.
    qInstallMessageHandler(captureLog);
    const JobRun broken = runJob("broken.mp4", "broken.mp4");
    qInstallMessageHandler(nullptr);
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.errorCode, 0) << "code 0 is answered with status 6";
    EXPECT_TRUE(logHas("MFrameReader Error:")) << qPrintable(g_log.join('\n'));
    EXPECT_TRUE(logHas("broken.mp4"));
}

TEST_F(ProducerTest, TheVideoStillGoesThroughTheJobIntoThePreviewBox)
{
    // The upper-case suffix must be recognised as well. The width is 320 * 368 / 240 = 490.67, and
    // the fraction is dropped.
    const JobRun r = runJob("clip.mp4", "Holiday.MP4");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.picture.size(), QSize(490, 368)); // 320 x 240 fitted to height 368
}

TEST_F(ProducerTest, ArchivePathsAreNormalisedOrRefused)
{
    // Drive letters, leading slashes, "." segments and outer blanks are dropped, and a trailing
    // slash is kept. A ".." segment refuses the path even where it would stay inside, as in a file
    // below C:\dir, while "..." is an ordinary name.
    struct Case {
        const char *in;
        const char *out;
        bool ok;
    } cases[] = {
        {"C:\\dir\\..\\file.txt", "", false},
        {"\\\\server\\share\\a.txt", "server/share/a.txt", true},
        {"./a/./b/", "a/b/", true},
        {"/etc/passwd", "etc/passwd", true},
        {"D:/Users/x.doc", "Users/x.doc", true},
        {"a/../../b", "", false},
        {"  spaced/name.txt  ", "spaced/name.txt", true},
        {"..", "", false},
        {"...", "...", true},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected value, so a call that never sets it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(NormalizeArchivePath(QString::fromUtf8(c.in), &ok), QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(ok, c.ok) << c.in;
    }
}

TEST_F(ProducerTest, ArchiveCardsShowTheirFirstRowsCountsAndLanguage)
{
    ArchiveListing ten;
    QString error;
    // The last argument limits the rows kept, not the counting: all 10 entries are counted, 7 rows
    // are stored, and the card's extra line reports the remaining 3.
    ASSERT_TRUE(ListArchiveEntries(g_media + "/ten.zip", &ten, &error, ArchiveCardRows())) << qPrintable(error);
    EXPECT_EQ(ten.entries, 10);
    EXPECT_EQ(ten.files, 10);
    EXPECT_EQ(ten.rows.size(), 7) << "only the rows shown are kept";
    // File number i is expected to hold its line i + 1 times. Each line, such as "entry 0" with
    // its newline, is 8 bytes, so the total is 8 * 55 = 440.
    qint64 bytes = 0;
    for (int i = 0; i < 10; ++i)
        bytes += QByteArray("entry " + QByteArray::number(i) + "\n").size() * (i + 1);
    EXPECT_EQ(ten.totalFileBytes, bytes);
    const ArchiveCardText en = ArchiveCardWords("ten.zip", "zip", ten, QLocale::English);
    EXPECT_EQ(en.rows.size(), 7);
    EXPECT_EQ(en.moreLine, "+ 3 more entries");
    EXPECT_EQ(en.rows.first().tag, "[FILE]");
    EXPECT_EQ(en.rows.first().name, "docs/file00.txt");
    EXPECT_TRUE(en.summary.startsWith("10 entries   0 folders   10 files   ")) << qPrintable(en.summary);
    EXPECT_EQ(en.badge, "ZIP");

    const ArchiveCardText de = ArchiveCardWords("ten.zip", "zip", ten, QLocale::German);
    // The words go through fromUtf8 because two of the checks depend on UTF-8 source text matching
    // the translated summary.
    for (const char *word : {"Einträge", "Ordner", "Dateien"})
        EXPECT_TRUE(de.summary.contains(QString::fromUtf8(word))) << qPrintable(de.summary);
    EXPECT_EQ(de.moreLine, QString::fromUtf8("+ 3 weitere Einträge"));
    // A language without a column of its own reads English.
    EXPECT_EQ(TranslateArchivePhrase("files", QLocale::Welsh), "files");

    ArchiveListing empty;
    ASSERT_TRUE(ListArchiveEntries(g_media + "/empty.zip", &empty, &error, ArchiveCardRows())) << qPrintable(error);
    const ArchiveCardText e = ArchiveCardWords("empty.zip", "zip", empty, QLocale::English);
    EXPECT_EQ(e.emptyText, "Archive is empty");
    // The size is built with the same helper the card is expected to use, so this checks its place
    // in the summary and not its wording.
    EXPECT_EQ(e.summary, "0 entries   0 folders   0 files   " + QtHelper::FormatSize(0, true));
    EXPECT_TRUE(e.moreLine.isEmpty());

    // bsdtar writes the root itself as "./": it is skipped, not a reason to refuse the archive.
    ArchiveListing tree;
    ASSERT_TRUE(ListArchiveEntries(g_media + "/tree.rar5", &tree, &error, ArchiveCardRows())) << qPrintable(error);
    const ArchiveCardText t = ArchiveCardWords("tree.rar5", "rar5", tree, QLocale::English);
    EXPECT_EQ(t.badge, "RAR5");
    // Without a suffix the badge falls back to a general one; the listing passed here plays no
    // part in that check.
    EXPECT_EQ(ArchiveCardWords("blob", "", tree, QLocale::English).badge, "ARC");
    EXPECT_GE(tree.folders, 1);
    EXPECT_EQ(tree.files, 2);

    ArchiveListing rooted;
    // Rooted names must come out relative, with no leading slash or drive letter, and in the
    // archive's order.
    ASSERT_TRUE(ListArchiveEntries(g_media + "/rooted.zip", &rooted, &error, 10)) << qPrintable(error);
    QStringList paths;
    for (const ArchiveEntry &a : rooted.rows)
        paths << a.path;
    EXPECT_EQ(paths, QStringList({"etc/passwd.txt", "Users/a.txt"}));
}

TEST_F(ProducerTest, ArchivesThroughTheJob)
{
    const JobRun card = runJob("ten.zip", "Project files.zip");
    ASSERT_TRUE(card.ok);
    EXPECT_EQ(card.picture.size(), QSize(900, 368));
    // The temporary folder must be empty after a success too, not just after a refusal.
    EXPECT_TRUE(leftInTemp().isEmpty()) << qPrintable(leftInTemp().join(','));

    qInstallMessageHandler(captureLog);
    // The error code is 0 for this refusal as for others, so only the log shows that the path was
    // the reason.
    const JobRun climb = runJob("climb.zip", "climb.zip");
    qInstallMessageHandler(nullptr);
    EXPECT_FALSE(climb.ok);
    EXPECT_EQ(climb.errorCode, 0);
    EXPECT_TRUE(logHas("Archive entry contains an unsafe path traversal segment.")) << qPrintable(g_log.join('\n'));
    EXPECT_TRUE(leftInTemp().isEmpty()) << "no temporary copy is left: " << qPrintable(leftInTemp().join(','));

    // The bytes are a good JPEG, but the name says archive: the job has to fail and not fall back
    // to showing the photo.
    const JobRun notArchive = runJob("photo.jpg", "fake.7z");
    EXPECT_FALSE(notArchive.ok);
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(ProducerTest, RawAndJpegXlNeedThePluginOrdinaryImagesDoNot)
{
    struct Case {
        const char *file;
        const char *as;
    } pluginKinds[] = {{"photo.cr2", "IMG_0001.CR2"}, {"photo.dng", "shot.dng"}, {"picture.jxl", "picture.jxl"}};
    // Nothing is at the plug-in path yet, so these kinds must fail while the PNG below still
    // decodes.
    for (const Case &c : pluginKinds) {
        SCOPED_TRACE(c.as);
        const JobRun r = runJob(c.file, c.as);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorCode, 0) << "answered with status 6";
    }
    // Kept for the second half, where the JPEG XL is compared with it.
    const JobRun png = runJob("picture.png", "picture.png");
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.picture.size(), QSize(736, 368));

    // The skip comes after the first half, so those checks run for every user.
    if (!fmtest::IsRoot())
        GTEST_SKIP() << "the plug-in must be owned by root: the plug-in half runs as root";
    const QString plugin = m_temp.path() + "/libGlimmet.so";
    // Copying as root makes root the owner, which leaves the file mode as the thing varied below.
    ASSERT_TRUE(QFile::copy(FM_TEST_GLIMMET, plugin));
    ::chmod(QFile::encodeName(plugin).constData(), 0775);
    EXPECT_EQ(ImagePluginUnfitReason(plugin), "writable by group or others");
    SetImagePluginPath(plugin);
    EXPECT_EQ(LoadImagePlugin(), nullptr) << "a group-writable plug-in is not loaded";
    EXPECT_FALSE(ImagePluginUnfitReason("libGlimmet.so").isEmpty()) << "only an absolute path is loaded";
    ::chmod(QFile::encodeName(plugin).constData(), 0755);
    // The path is not set again after the mode change, so an earlier refusal must not be
    // remembered.
    ASSERT_NE(LoadImagePlugin(), nullptr);

    const JobRun jxl = runJob("picture.jxl", "picture.jxl");
    ASSERT_TRUE(jxl.ok);
    EXPECT_EQ(jxl.picture.size(), QSize(736, 368));
    EXPECT_LT(previewtest::MeanDifference(jxl.picture, png.picture), 6.0) << "the JPEG XL shows the picture it was made from";
    // Both names get the DNG's bytes, so the .CR2 round tests the road chosen by the name and not
    // a real CR2 file.
    for (const char *as : {"IMG_0001.CR2", "shot.dng"}) {
        SCOPED_TRACE(as);
        const JobRun raw = runJob("photo.dng", as);
        ASSERT_TRUE(raw.ok);
        // 96 * 368 / 64 = 552.
        EXPECT_EQ(raw.picture.size(), QSize(552, 368)); // 96 x 64 fitted to height 368
        // The gradient runs from dark at the top left to bright red at the right.
        const QImage pic = raw.picture.convertToFormat(QImage::Format_RGB32);
        // Two points of the same picture are compared, 5 pixels in from the edges, so the check
        // does not depend on exact raw colours.
        EXPECT_GT(qRed(pic.pixel(pic.width() - 5, 5)), qRed(pic.pixel(5, 5)) + 60);
    }
    // The loaded copy lies in this test's temporary folder, so its path is cleared before the
    // folder goes.
    SetImagePluginPath({});
}

TEST_F(ProducerTest, PicturesOverThePixelBoundAreNotDecoded)
{
    const QByteArray jpeg = readAll("photo.jpg"); // 400 x 300
    // Starts true so that the first check proves the call cleared it.
    bool over = true;
    // The bound is inclusive: 400 * 300 = 120000 pixels pass at a bound of 120000 and are refused
    // at 119999.
    EXPECT_EQ(DecodeBoundedImage(jpeg, 400 * 300, &over).size(), QSize(400, 300));
    EXPECT_FALSE(over);
    EXPECT_TRUE(DecodeBoundedImage(jpeg, 400 * 300 - 1, &over).isNull());
    EXPECT_TRUE(over);
    // Unreadable bytes also give a null picture, but with over false, so the flag tells the two
    // failures apart.
    EXPECT_TRUE(DecodeBoundedImage(QByteArray("not a picture"), 1000000, &over).isNull());
    EXPECT_FALSE(over);
    EXPECT_EQ(PreviewPixelBound(), 100000000);
}

TEST_F(ProducerTest, ADrawingWithoutAnAssociatedProgramGivesSixteenAndLeavesNoCopy)
{
    FM_REQUIRE_TOOL("xdg-mime");
    // The result depends on the machine: with a program associated, the job would not end in the
    // failure tested here.
    if (!AssociatedProgram("image/vnd.dwg").isEmpty())
        GTEST_SKIP() << "this machine has a program for DWG drawings: skipped";
    QByteArray bytes("AC1032 not really a drawing but bytes of one");
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    PreviewImageJob job(&device, "/found/Plan.DWG", 5200);
    EXPECT_FALSE(job.load());
    // Unlike the failures above that leave the code at 0, this one has a code of its own.
    EXPECT_EQ(job.errorCode, 16);
    EXPECT_TRUE(leftInTemp().isEmpty()) << qPrintable(leftInTemp().join(','));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plug-in when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
