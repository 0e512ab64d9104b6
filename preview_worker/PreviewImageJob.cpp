/*
 * Chooses a producer by file suffix and leaves its result in picture. load reads the device into
 * data, except for audio and video, then tries the suffix sets in a fixed order and passes a
 * picture that came out through FitPreviewBox. The producers share the job's members: they take
 * data, path or device as input and report success by their return value. Archives and Office
 * documents first go through writeTempFile, which needs the folder given to SetWorkerTempFolder.
 */
#include "PreviewImageJob.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTextCodec>
#include <QThread>

#include "ArchiveCard.h"
#include "BoundedImage.h"
#include "GlimmetLoader.h"
#include "MFrameReader.h"
#include "PreviewExtensionTable.h"
#include "TextEncoding.h"
#include "PreviewChannel.h"
#include "office/LibreOffice.h"

namespace {
// No lock guards this string, so it has to be set before other threads start reading it.
QString g_tempFolder;
}

QString WorkerTempFolder() { return g_tempFolder; }
void SetWorkerTempFolder(const QString &path) { g_tempFolder = path; }

QString PathSuffix(const QString &path)
{
    // Both slash kinds end a folder name, so in dir.d/readme the dot at 3 is ignored and the
    // suffix is empty. With neither present both searches give -1 and the name starts at 0.
    const QString name = path.mid(qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString SafeTempSuffix(const QString &suffix) { return fmplat::office::PlainFileSuffix(suffix); }

bool IsQtStillFormat(const QString &lowerSuffix)
{
    static const QSet<QString> formats = {"tif", "tiff", "psd", "psb", "heic", "heif",
                                          "svg", "webp", "ppm", "exr", "hdr"};
    // The match is case-sensitive, so the caller lowers the suffix first, as load does.
    return formats.contains(lowerSuffix);
}

bool MatchSuffix(const QString &suffix, const QStringList &names)
{
    for (const QString &n : names)
        if (suffix.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool EncodePng(const QImage &picture, QByteArray *out)
{
    if (picture.isNull())
        return false;
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG");
}

PreviewImageJob::PreviewImageJob(QIODevice *device, const QString &path, qint32 requestType, qint32 requestValue,
                                 const QString &token, const QString &openId)
    : device(device), path(path), requestValue(requestValue), token(token), openId(openId), requestType(requestType)
{
}

bool PreviewImageJob::takeRepairedBytes(QByteArray *out) const
{
    if (repairedData.isEmpty())
        return false;
    *out = repairedData;
    return true;
}

QString PreviewImageJob::writeTempFile() const
{
    if (data.isEmpty() || g_tempFolder.isEmpty()) {
        qDebug().noquote() << "loadDocumentsImage buf is empty, filepath:" << path;
        return {};
    }
    // The name is ours: the thread's id and a short plain suffix, never a path from the disk.
    const QString suffix = SafeTempSuffix(PathSuffix(path));
    // One name per thread and suffix keeps parallel jobs apart, but a second copy with the same
    // suffix on the same thread overwrites the first, so callers delete theirs after use.
    const QString name = QString::number(quintptr(QThread::currentThreadId())) + (suffix.isEmpty() ? "" : "." + suffix);
    const QString file = g_tempFolder + "/" + name;
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        qDebug().noquote() << "loadDocumentsImage open fail, filepath:" << path << " open fail";
        return file;
    }
    out.write(data);
    out.flush();
    return file;
}

bool PreviewImageJob::load()
{
    const QString lower = PathSuffix(path).toLower();
    const PreviewExtensionTable &t = PreviewExtensionTable::instance();
    QElapsedTimer clock;
    clock.start();
    bool result = false;
    if (!device || !device->isOpen())
        return false;
    const bool streamed = t.contains(PreviewExtensionTable::Video, lower) || t.contains(PreviewExtensionTable::Audio, lower);
    if (!streamed) {
        // Streamed suffixes leave data empty, and loadVideoFrame reads the device itself.
        // Everything else is held in memory whole, and an empty file fails here.
        data = device->readAll();
        if (data.isEmpty())
            return false;
    }
    // Raw outranks Image: a suffix in both sets reaches loadQtImage only if IsQtStillFormat knows
    // it. Text is tested earlier still, so the order of the tests decides for a suffix in several
    // sets.
    const bool raw = t.contains(PreviewExtensionTable::Raw, lower);
    if (t.contains(PreviewExtensionTable::Text, lower)) {
        result = loadText();
    } else if (t.contains(PreviewExtensionTable::Image, lower) && !raw) {
        result = lower == "jxl" ? loadJxl() : loadQtImage();
    } else if (raw && IsQtStillFormat(lower)) {
        // Pictures of the raw photo set that are no camera raw files: Qt's
        // image plug-ins read them; the decoder plug-in is the fallback.
        result = loadQtImage() || loadRaw();
    } else if (t.contains(PreviewExtensionTable::Video, lower)) {
        result = loadVideoFrame();
    } else if (t.contains(PreviewExtensionTable::Document, lower) || t.contains(PreviewExtensionTable::Pdf, lower)) {
        result = loadDocument();
    } else if (t.contains(PreviewExtensionTable::Audio, lower)) {
        result = true; // no picture: the PNG step fails and the task is answered 6
    } else if (!raw && t.contains(PreviewExtensionTable::Shell, lower)) {
        result = loadShellThumbnail();
    } else if (!raw && t.contains(PreviewExtensionTable::Archive, lower)) {
        result = loadArchive();
    } else if (raw) {
        result = loadRaw();
    }
    // An audio file arrives here with result true and no picture, hence the null test.
    if (result && !picture.isNull())
        picture = FitPreviewBox(picture);
    qDebug().noquote() << "loadbitmap path:" << path << " ret:" << int(result) << " cost:" << clock.elapsed() << " ms";
    return result;
}

bool PreviewImageJob::loadText()
{
    if (data.isEmpty())
        return false;
    // The encoding is guessed from the first bytes, so GBK and UTF-16 text reads as written.
    const QString text = DecodeTextSample(data);
    // The canvas has a fixed size, so long text is cut at its lower edge and the rest is not
    // drawn.
    QImage image(1280, 800, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = QGuiApplication::font();
    font.setPointSize(20);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 1280, 800), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // Ending the painter first lets the assignment below share the pixels; an image still being
    // painted would be copied whole.
    painter.end();
    picture = image;
    return !picture.isNull();
}

bool PreviewImageJob::loadQtImage()
{
    if (data.isEmpty())
        return false;
    bool over = false;
    picture = DecodeBoundedImage(data, PreviewPixelBound(), &over);
    if (over)
        qDebug().noquote() << "loadQtImage picture over the pixel bound, path:" << path;
    return !picture.isNull();
}

bool PreviewImageJob::loadJxl()
{
    GlimmetLoader *plugin = LoadImagePlugin();
    if (!plugin || data.isEmpty())
        return false;
    QImage out;
    // In Qt 5 size() is a non-negative int, so the cast to quint32 loses nothing.
    const bool ok = plugin->decodeJxl(reinterpret_cast<const uchar *>(data.constData()), quint32(data.size()), &out);
    // A failed decode clears picture, so nothing the plug-in may have left in out is shown.
    picture = ok ? out : QImage();
    return ok && !picture.isNull();
}

bool PreviewImageJob::loadRaw()
{
    if (data.isEmpty()) {
        qDebug().noquote() << "loadRawFileImage buf is empty, filepath:" << path;
        return false;
    }
    GlimmetLoader *plugin = LoadImagePlugin();
    if (!plugin)
        return false;
    QImage out;
    const bool ok =
        plugin->decodeRaw(path, reinterpret_cast<const uchar *>(data.constData()), quint32(data.size()), &out);
    picture = ok ? out : QImage();
    return ok && !picture.isNull();
}

bool PreviewImageJob::loadVideoFrame()
{
    // The reader reports failures as text; it throws nothing, so one attempt serves.
    QString error;
    picture = MFrameReader::readFrame(device, 1000, &error);
    if (!error.isEmpty())
        qDebug().noquote() << "MFrameReader Error:" << error << " path:" << path;
    return !picture.isNull();
}

bool PreviewImageJob::loadArchive()
{
    const QString copy = writeTempFile();
    if (copy.isEmpty())
        return false;
    ArchiveListing listing;
    QString error;
    const bool listed = ListArchiveEntries(copy, &listing, &error, ArchiveCardRows());
    // Deleted before the result is looked at, so a failed listing leaves no file; the card is
    // drawn from the listing alone.
    QFile::remove(copy);
    if (!listed) {
        qDebug().noquote() << "loadArchive list entries failed, filepath:" << path << " error:" << error;
        return false;
    }
    // A path ending in a slash, such as a/b/, gives an empty title; the temporary copy's name then
    // stands in, which works after the deletion because fileName only reads the text.
    QString title = path.mid(qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    if (title.isEmpty())
        title = QFileInfo(copy).fileName();
    picture = DrawArchiveCard(ArchiveCardWords(title, PathSuffix(path), listing));
    return !picture.isNull();
}
