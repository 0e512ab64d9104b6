// Files packed back to back on sector boundaries (the way a file system with
// small clusters leaves them) carve one by one, each at its sector with its
// exact size and bytes: the end comes from the format's own structure, not
// from the start of the next file or from padding.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "FmSamples.h"
#include "FmTestSupport.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"

namespace {

struct Carved {
    QStringList missing, wrong;
};

// Lays the files out from sector 64 on, each at the sector after the end of
// the one before (the rest of its last sector zero), between noise.
QByteArray Pack(const QList<FmSample> &files, QList<FmPlaced> *placed, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray image(64 * 512, 0);
    rng.fillRange(reinterpret_cast<quint32 *>(image.data()), image.size() / 4);
    for (const FmSample &s : files) {
        placed->append({s, quint64(image.size()) / 512});
        image += s.bytes;
        image += QByteArray(int((512 - image.size() % 512) % 512), 0);
    }
    QByteArray tail(64 * 512, 0);
    rng.fillRange(reinterpret_cast<quint32 *>(tail.data()), tail.size() / 4);
    return image + tail;
}

Carved CarveAndCompare(const QByteArray &image, const QList<FmPlaced> &placed)
{
    FmRecordCapture cap;
    FmMemDevice dev(image);
    FmTestCallback cb;
    IMScan *scan = CreateDeepScan(&dev, &cb, 0, 0, {1});
    EXPECT_TRUE(scan->Run());
    Carved out;
    for (const FmPlaced &p : placed) {
        const QString what = QFileInfo(p.sample.path).fileName();
        const MFileRecord *r = cap.fileAt(p.sector * 512);
        if (!r) {
            out.missing << what;
            continue;
        }
        if (r->Size != quint64(p.sample.bytes.size()) || image.mid(int(r->entryOffset), int(r->Size)) != p.sample.bytes ||
            !r->Name.endsWith("." + p.sample.ext))
            out.wrong << QString("%1 (%2 bytes as %3, real %4)").arg(what).arg(r->Size).arg(r->Name).arg(p.sample.bytes.size());
    }
    scan->Release();
    return out;
}

class ExactEndCarve : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fmtest::HaveTool("python3"))
            GTEST_SKIP() << "python3 missing";
        qunsetenv("FM_FEATURE_DIR");
        ClearFeatureLists();
        FeatureSetScanFileType({});
    }
    static QList<FmSample> Family(const QList<FmSample> &all, const QString &ext)
    {
        QList<FmSample> out;
        for (const FmSample &s : all)
            if (s.exact && s.ext == ext)
                out << s;
        return out;
    }
};

} // namespace

// Every family whose end the carver knows exactly, its files of every size
// packed back to back, in two orders.
TEST_F(ExactEndCarve, EachFamilyPackedBackToBack)
{
    const QList<FmSample> all = FmMakeSamples();
    const char *const families[] = {"docx", "xlsx", "pptx", "odt", "ods", "odp", "epub", "jar", "zip", "mp3", "jpg",
                                    "ogg",  "ppm",  "pgm",  "pbm", "xcf", "sh",   "py",  "txt", "gz",  "bz2", "xz",
                                    "flac", "psd",  "rtf",  "eml", "pst", "exe",  "tif"};
    for (const char *ext : families) {
        QList<FmSample> files = Family(all, ext);
        // The tools that make the fixtures may be missing on a machine; the
        // families made by Python itself must always be there.
        if (files.isEmpty()) {
            EXPECT_FALSE(QStringList({"txt", "sh", "py", "gz", "bz2", "xz", "eml", "rtf", "pst", "zip"}).contains(ext))
                << ext;
            continue;
        }
        for (int order = 0; order < 2; ++order) {
            if (order)
                std::reverse(files.begin(), files.end());
            QList<FmPlaced> placed;
            const QByteArray image = Pack(files, &placed, 11 + order);
            const Carved c = CarveAndCompare(image, placed);
            EXPECT_TRUE(c.missing.isEmpty()) << ext << " order " << order << ": not found: " << c.missing.join(", ").toStdString();
            EXPECT_TRUE(c.wrong.isEmpty()) << ext << " order " << order << ": " << c.wrong.join(", ").toStdString();
        }
    }
}

// Families mixed: a text file right after a binary one, a script after an
// image, and so on.
TEST_F(ExactEndCarve, AllFamiliesMixedBackToBack)
{
    QList<FmSample> files;
    for (const FmSample &s : FmMakeSamples())
        if (s.exact && s.bytes.size() < 300 * 1024)
            files << s;
    ASSERT_GE(files.size(), 40);
    QRandomGenerator rng(3);
    std::shuffle(files.begin(), files.end(), std::mt19937(rng.generate()));
    QList<FmPlaced> placed;
    const QByteArray image = Pack(files, &placed, 5);
    const Carved c = CarveAndCompare(image, placed);
    EXPECT_TRUE(c.missing.isEmpty()) << "not found: " << c.missing.join(", ").toStdString();
    EXPECT_TRUE(c.wrong.isEmpty()) << c.wrong.join(", ").toStdString();
}

// Small JPEGs (1 and 3 KiB) stop at their end marker: the one after them is
// its own file, in either order and also as a pair of equal ones.
TEST_F(ExactEndCarve, SmallJpegsBackToBackAreTwoFiles)
{
    QList<FmSample> small;
    for (const FmSample &s : FmMakeSamples())
        if (s.ext == "jpg" && s.bytes.size() < 4096)
            small << s;
    if (small.size() < 2)
        GTEST_SKIP() << "ffmpeg missing";
    ASSERT_LT(small[0].bytes.size(), 1024);
    ASSERT_GT(small[1].bytes.size(), 2048);
    const QList<QList<FmSample>> cases = {{small[0], small[1]}, {small[1], small[0]}, {small[1], small[1]},
                                          {small[0], small[0], small[1]}};
    for (const QList<FmSample> &files : cases) {
        QList<FmPlaced> placed;
        const QByteArray image = Pack(files, &placed, 21);
        const Carved c = CarveAndCompare(image, placed);
        EXPECT_TRUE(c.missing.isEmpty() && c.wrong.isEmpty())
            << files.size() << " files: not found: " << c.missing.join(", ").toStdString()
            << "; wrong: " << c.wrong.join(", ").toStdString();
    }
}

// Files stored as they are inside other files (a picture in a ZIP or a
// TIFF-like container, in a PDF) are found too, at their own sector; inside a
// gzip stream whose walk proved its end no other file is looked for, even
// where one's bytes lie there stored (level 0).
TEST_F(ExactEndCarve, FilesInsideOthersAreFoundExceptInsideProvenCompressedStreams)
{
    QList<FmSample> all = FmMakeSamples();
    FmSample png, jpg;
    for (const FmSample &s : all) {
        if (s.ext == "png" && s.exact && s.bytes.size() < 60000 && png.bytes.isEmpty())
            png = s;
        if (s.ext == "jpg" && s.exact && s.bytes.size() < 60000 && jpg.bytes.isEmpty())
            jpg = s;
    }
    if (png.bytes.isEmpty() || jpg.bytes.isEmpty())
        GTEST_SKIP() << "no small PNG or JPEG sample";
    // A stored ZIP whose member (the PNG) begins on a sector of the image,
    // and a gzip stream (stored blocks) holding the JPEG on a sector too.
    const QString script = QStringLiteral(R"(
import gzip, io, sys, zipfile, zlib
png, jpg, out = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read(), sys.argv[3]
name = 'x' * (512 - 30)
b = io.BytesIO()
with zipfile.ZipFile(b, 'w', zipfile.ZIP_STORED) as z:
    z.writestr(zipfile.ZipInfo(name), png)
zipped = b.getvalue()
assert zipped[512:520] == png[:8]
c = zlib.compressobj(0, zlib.DEFLATED, 31)
gz = c.compress(bytes(512 - 15) + jpg) + c.flush()
assert gz[512:515] == jpg[:3]
open(out + '.zip', 'wb').write(zipped)
open(out + '.gz', 'wb').write(gz)
)");
    QTemporaryDir dir;
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QByteArray out;
    ASSERT_EQ(fmtest::Run("python3", {"-c", script, write("in.png", png.bytes), write("in.jpg", jpg.bytes),
                                      dir.filePath("made")},
                          &out),
              0)
        << out.constData();
    auto read = [&](const QString &name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    FmSample zip{dir.filePath("made.zip"), "zip", true, read("made.zip")};
    FmSample gz{dir.filePath("made.gz"), "gz", true, read("made.gz")};
    QList<FmPlaced> placed;
    const QByteArray image = Pack({zip, gz}, &placed, 9);
    ASSERT_EQ(placed.size(), 2);
    // The containers carve whole, and the PNG inside the ZIP as a file of its own.
    QList<FmPlaced> expected = placed;
    expected.append({png, placed[0].sector + 1});
    const Carved c = CarveAndCompare(image, expected);
    EXPECT_TRUE(c.missing.isEmpty()) << "not found: " << c.missing.join(", ").toStdString();
    EXPECT_TRUE(c.wrong.isEmpty()) << c.wrong.join(", ").toStdString();
    // Nothing starts at the JPEG inside the gzip stream.
    FmRecordCapture cap;
    FmMemDevice dev(image);
    FmTestCallback cb;
    IMScan *scan = CreateDeepScan(&dev, &cb, 0, 0, {1});
    ASSERT_TRUE(scan->Run());
    EXPECT_EQ(cap.fileAt((placed[1].sector + 1) * 512), nullptr);
    scan->Release();
}
