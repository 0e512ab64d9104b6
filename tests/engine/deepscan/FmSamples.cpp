/*
 * Builds the sample files once into a cached fixture folder, loads them, and lays them out in a
 * disk image. A Python script makes most samples and writes a manifest; Qt's writers add JPEG,
 * PNG, BMP and PDF files, which are appended to the manifest's lines in memory. A lock file lets
 * one process fill the cache while others wait, and a hash of the script tells whether the cache
 * still fits. The image builder then places each sample at a sector start and records that sector
 * for the tests to compare with.
 */
#include "FmSamples.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLockFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>

#include "FmTestSupport.h"

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_samplesTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

void EnsureGuiApp()
{
    // An application object that already exists is kept, whatever its type; the offscreen platform
    // has to be set before a new one is created.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "fmtest";
    static char *argv[] = {arg0, nullptr};
    new QGuiApplication(argc, argv); // lives for the whole test program
}

QImage NoiseImage(int w, int h, quint32 seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x * 7 + y * 3) % 256 < 128 ? rng.generate() : qRgb(x % 256, y % 256, 80));
    return img;
}

QByteArray Encode(const QImage &img, const char *format, int quality = -1)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, quality);
    return out;
}

bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// An Exif APP1 segment (a minimal TIFF header with an empty IFD) after SOI.
QByteArray WithExif(const QByteArray &jpeg)
{
    // The explicit length is needed because the literal contains zero bytes.
    QByteArray tiff("II*\0\x08\0\0\0\0\0\0\0\0\0", 14);
    QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes but not the marker: 6 + 14 bytes of body give
    // 22, stored big-endian as 00 16.
    const int len = body.size() + 2;
    QByteArray app1 = QByteArray("\xff\xe1", 2) + char(len >> 8) + char(len & 0xff) + body;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

void MakeQtSamples(const QString &dir)
{
    EnsureGuiApp();
    WriteFile(dir + "/q.jpg", Encode(NoiseImage(300, 200, 1), "JPG", 90));
    WriteFile(dir + "/qexif.jpg", WithExif(Encode(NoiseImage(900, 900, 2), "JPG", 100)));
    WriteFile(dir + "/q.png", Encode(NoiseImage(200, 150, 3), "PNG"));
    WriteFile(dir + "/q.bmp", Encode(NoiseImage(120, 90, 4), "BMP"));
    {
        // The scope ends the painter first and then the writer, which completes the PDF before
        // anyone reads it.
        QPdfWriter pdf(dir + "/q.pdf");
        QPainter p(&pdf);
        for (int i = 0; i < 40; ++i)
            p.fillRect(QRect(i * 50, i * 70, 400, 300), QColor::fromRgb(QRandomGenerator(i).generate()));
    }
}

} // namespace

QList<FmSample> FmMakeSamples(bool large)
{
    QList<FmSample> out;
    if (!fmtest::HaveTool("python3"))
        return out;
    const QString dir = fmtest::FixtureDir() + (large ? "/deepscan_samples_large" : "/deepscan_samples");
    // Test programs run side by side share the cache: one makes it, the others wait.
    QDir().mkpath(fmtest::FixtureDir());
    QLockFile lock(dir + ".lock");
    // Zero keeps a lock from going stale by age, since making the samples may take minutes. The
    // lock is held until the function returns, so no other process empties the folder while the
    // files are being read.
    lock.setStaleLockTime(0);
    lock.lock();
    // The cache is made again whenever the generator changes.
    const QString script = QString(FM_SOURCE_DIR) + "/tests/engine/deepscan/make_samples.py";
    const QByteArray stamp = fmtest::Sha256OfFile(script);
    QFile stampFile(dir + "/generator.sha256");
    const bool fresh = stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == stamp;
    stampFile.close();
    if (!fresh || !QFile::exists(dir + "/manifest.txt") || !QFile::exists(dir + "/qexif.jpg")) {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        QStringList args{script, dir};
        if (large)
            args << "--large";
        fmtest::Run("python3", args);
        MakeQtSamples(dir);
        // The stamp is written last: a run cut short before this leaves none, and the next one
        // starts over.
        if (stampFile.open(QIODevice::WriteOnly))
            stampFile.write(stamp);
    }
    QFile m(dir + "/manifest.txt");
    if (!m.open(QIODevice::ReadOnly))
        return out;
    QStringList lines = QString::fromUtf8(m.readAll()).split('\n', Qt::SkipEmptyParts);
    lines << "q.jpg jpg exact" << "qexif.jpg jpg exact" << "q.png png exact" << "q.bmp bmp exact"
          << "q.pdf pdf exact";
    for (const QString &line : lines) {
        const QStringList parts = line.split(' ');
        if (parts.size() != 3)
            continue;
        FmSample s;
        s.path = dir + "/" + parts[0];
        s.ext = parts[1];
        s.exact = parts[2] == "exact";
        QFile f(s.path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        s.bytes = f.readAll();
        out.append(s);
    }
    return out;
}

QByteArray FmBuildImage(const QList<FmSample> &samples, QList<FmPlaced> *placed, quint32 seed, quint64 minBytes)
{
    QRandomGenerator rng(seed);
    QByteArray image;
    auto noise = [&](int sectors) {
        QByteArray n(sectors * 512, 0);
        // Whole sectors divide evenly into 32-bit words, so no byte stays unfilled.
        rng.fillRange(reinterpret_cast<quint32 *>(n.data()), n.size() / 4);
        image += n;
    };
    noise(64);
    int round = 0;
    do {
        for (const FmSample &s : samples) {
            noise(1 + int(rng.bounded(16)));
            // Noise, padding and gaps all keep the image a multiple of 512 bytes, so this division
            // is exact.
            if (placed)
                placed->append({s, quint64(image.size()) / 512});
            image += s.bytes;
            // Pads to the next sector: a 700-byte sample gets 324 zeros. The outer modulo gives 0
            // instead of 512 when the size already fits.
            image += QByteArray(int((512 - image.size() % 512) % 512), 0);
            image += QByteArray(512 * (1 + int(rng.bounded(8))), 0); // zeroed gap
        }
        ++round;
    } while (quint64(image.size()) < minBytes && round < 100000);
    noise(64);
    return image;
}
