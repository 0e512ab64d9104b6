/*
 * Builds the tests' media on first use and keeps it in one folder, so later calls return the
 * stored file. Clips are written under a temporary name and renamed once complete, and disk images
 * take the same route with the clips as their contents. The rest prepares the surroundings of a
 * player process: a silent sound device, set through the environment and so needed before the
 * player starts, and a virtual display that lives as long as its object.
 */
#include "PlayerFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include "FmTestSupport.h"
#include <QProcess>

namespace playertest {

namespace {

QString folder()
{
    const QString dir = fmtest::FixtureDir() + "/player";
    QDir().mkpath(dir);
    return dir;
}

// Returns the arguments without an output name, which the caller must append last.
QStringList lavfi(double seconds, bool pictures, bool sound, const QString &size = "160x120")
{
    QStringList a{"-y", "-v", "error"};
    const QString d = QString::number(seconds);
    if (pictures)
        a << "-f" << "lavfi" << "-i" << QString("testsrc=size=%1:rate=25:duration=%2").arg(size, d);
    if (sound)
        a << "-f" << "lavfi" << "-i" << QString("sine=frequency=440:sample_rate=44100:duration=%1").arg(d);
    // ffmpeg applies options to the next file named, so the codecs must follow both inputs to
    // count for the output.
    if (pictures)
        a << "-c:v" << "mpeg4" << "-q:v" << "5";
    if (sound)
        a << "-c:a" << "aac";
    return a;
}

} // namespace

QString Media(const QString &name)
{
    if (!fmtest::HaveTool("ffmpeg"))
        return {};
    const QString path = folder() + "/" + name;
    // A missing file also reports size 0, so this one test covers "not made yet".
    if (QFileInfo(path).size() > 0)
        return path;
    // The suffix is repeated, as in clip3.mp4.part.mp4, because ffmpeg picks the container from
    // the ending.
    const QString partial = path + ".part" + QFileInfo(path).suffix().prepend('.');
    QStringList args;
    if (name == "clip3.mp4")
        args = lavfi(3, true, true);
    else if (name == "clip10.mp4")
        args = lavfi(10, true, true);
    else if (name == "clip12.mp4")
        args = lavfi(12, true, true);
    else if (name == "tone.m4a")
        args = lavfi(2, false, true);
    else if (name == "tone.wav")
        args = lavfi(2, false, true).replaceInStrings("aac", "pcm_s16le");
    else if (name == "silent.mp4")
        args = lavfi(2, true, false);
    else if (name == "broken.mp4" || name == "broken.m4a") {
        // The first 40 %: the index at the end is gone, nothing can be played.
        const QString whole = Media(name == "broken.mp4" ? "clip3.mp4" : "tone.m4a");
        QFile in(whole);
        QFile out(partial);
        if (whole.isEmpty() || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return {};
        // Multiplying first keeps the integer division exact enough: 1001 bytes give 4004 / 10 =
        // 400.
        out.write(in.read(in.size() * 4 / 10));
        // Flushes the buffered bytes before the file gets its final name.
        out.close();
        return QFile::rename(partial, path) ? path : QString();
    } else
        return {};
    args << partial;
    if (fmtest::Run("ffmpeg", args) != 0)
        return {};
    return QFile::rename(partial, path) ? path : QString();
}

void UseNullAudio()
{
    const QString conf = folder() + "/asound-null.conf";
    QFile f(conf);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("pcm.!default {\n  type null\n  hint { show on description \"Null output\" }\n}\n");
    f.close();
    // The player reads it as the desktop user in a root run: from a copy that
    // account can reach (the build tree may lie in a home of mode 0700).
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName("/usr/share/alsa/alsa.conf:" + fmtest::RootRunnable(conf)));
}

} // namespace playertest

namespace playertest {

XDisplay::XDisplay()
{
    if (!fmtest::HaveTool("Xvfb"))
        return;
    // Keeps the server's error messages out of the output that is parsed for the display number.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // With -displayfd 1 the server picks a free display and writes its number to standard output;
    // -ac lets other users connect.
    m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-ac", "-screen", "0", "1280x1024x24"});
    if (!m_server.waitForStarted(5000))
        return;
    QByteArray out;
    // Waits up to about 10 s for the newline, since a number such as 12 could arrive in two
    // pieces.
    for (int i = 0; i < 100 && !out.contains('\n'); ++i) {
        m_server.waitForReadyRead(100);
        out += m_server.readAllStandardOutput();
    }
    bool ok = false;
    // Empty output fails to convert, so the name stays empty and ok() reports false.
    const int number = out.trimmed().toInt(&ok);
    if (ok)
        m_name = QString(":%1").arg(number);
}

XDisplay::~XDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(2000);
        }
    }
}

QString MediaVolume(const QStringList &names, QString *why)
{
    // One cached volume per list of files.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(names.join('|').toUtf8(), QCryptographicHash::Md5).toHex().left(8));
    // The key depends on the order of the names too: the same files listed differently make a
    // second image.
    const QString image = folder() + "/media_fat32_" + key + ".img";
    if (QFile::exists(image))
        return image;
    if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy")) {
        *why = "needs mkfs.vfat and mtools";
        return {};
    }
    QStringList paths;
    for (const QString &n : names) {
        const QString p = Media(n);
        if (p.isEmpty()) {
            *why = "needs ffmpeg to make " + n;
            return {};
        }
        paths << p;
    }
    // The first argument is the image, the rest are the files to copy. With set -e a failed step
    // ends the script before mv, so a half-filled image never gets the cached name.
    const QString script = R"sh(set -eu
img=$1; shift
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 60000 >/dev/null
export MTOOLS_SKIP_CHECK=1
for f in "$@"; do mcopy -i "$img.tmp" "$f" "::/$(basename "$f")"; done
mv "$img.tmp" "$img"
)sh";
    QByteArray out;
    if (fmtest::Run("sh", QStringList{"-c", script, "sh", image} + paths, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

} // namespace playertest
