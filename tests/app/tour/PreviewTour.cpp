// Previews with fixture data: the thumbnail cells with a JPEG, a video still,
// an archive card and a raw photo made from files the tour makes with
// ffmpeg, python and bsdtar (the worker's own producers draw them; the raw
// photo through the test decoder plug-in), and the preview pane's failure
// panel for a file over its size limit, an encrypted one and a damaged one.
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>

#include "ArchiveCard.h"
#include "BoundedImage.h"
#include "FileSystemMgr.h"
#include "GlimmetLoader.h"
#include "MFrameReader.h"
#include "MPreviewLoader.h"
#include "PreviewChannel.h"
#include "PreviewFailItem.h"
#include "PreviewItem.h"
#include "Tour.h"

using namespace preview;

namespace {

// Names for made-up file ids: the tiles ask the manager, not the engine.
class TourFiles : public FileSystemMgr {
public:
    FileNodeFT *add(MFileID id, const QString &name)
    {
        auto *n = addNode(0, id);
        m_names.insert(n, name);
        return n;
    }
    const QString &nodeName(FileNodeFT *node) override
    {
        auto it = m_names.find(node);
        return it == m_names.end() ? emptyText() : it.value();
    }
    QString &nodePath(QString *out, FileNodeFT *node, IMFileManager *) override
    {
        *out = "/DCIM/" + nodeName(node);
        return *out;
    }

private:
    QHash<FileNodeFT *, QString> m_names;
};

TourFiles &files()
{
    static TourFiles f;
    return f;
}

QString mediaFolder()
{
    const QString media = QStringLiteral(FM_FIXTURE_DIR "/preview_media");
    if (!QFile::exists(media + "/ok")) {
        QDir(media).removeRecursively();
        QProcess::execute("sh", {FM_SOURCE_DIR "/tests/app/preview/fixtures/make_media.sh", media});
    }
    return media;
}

QImage stillOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString error;
    return FitPreviewBox(MFrameReader::readFrame(&f, 1000, &error));
}

QImage pictureOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? FitPreviewBox(DecodeBoundedImage(f.readAll(), PreviewPixelBound())) : QImage();
}

QImage cardOf(const QString &file, const QString &title)
{
    ArchiveListing listing;
    QString error;
    if (!ListArchiveEntries(file, &listing, &error, ArchiveCardRows()))
        return {};
    return DrawArchiveCard(ArchiveCardWords(title, "zip", listing, QLocale::English));
}

QImage rawOf(const QString &file)
{
    SetImagePluginPath(QStringLiteral(FM_BINARY_DIR "/tests/plugin/libGlimmet.so"));
    GlimmetLoader *plugin = LoadImagePlugin();
    QFile f(file);
    QImage out;
    if (!plugin || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    plugin->decodeRaw(file, reinterpret_cast<const uchar *>(bytes.constData()), quint32(bytes.size()), &out);
    return FitPreviewBox(out);
}

// A tile whose picture is already in the loader's cache: shown at once.
PreviewItem *cachedTile(QWidget *parent, MFileID id, const QString &name, const QImage &picture, bool pane)
{
    MPreviewLoader::instance()->addImageCache(id, kPreview, QSharedPointer<QPixmap>::create(QPixmap::fromImage(picture)));
    auto *tile = new PreviewItem(parent);
    tile->setStateMarkEnabled(true);
    tile->setFileNode(&files(), files().add(id, name), false, pane ? -1 : 0);
    return tile;
}

QWidget *failurePane(MFileID id, const QString &name, qint64 size, int code, qint64 limitMB)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    // The tour drives the outcome itself: no request reaches the loader's thread.
    loader->stop();
    auto *pane = new PreviewItem;
    pane->resize(891, 428);
    pane->setFileNode(&files(), files().add(id, name), true, -1);
    pane->onPreviewFinishFromPreviewFactory(id, code, kPreview, {});
    if (PreviewFailItem *panel = pane->failItem()) {
        panel->setFileFacts(name, size, QDateTime(QDate(2026, 11, 3), QTime(18, 42, 7)));
        if (limitMB > 0)
            panel->setSizeLimit(limitMB);
    }
    loader->reset();
    return pane;
}

} // namespace

FM_TOUR_WINDOW(preview_thumbnails)
{
    const QString media = mediaFolder();
    MPreviewLoader::instance()->reset();
    auto *w = new QWidget;
    w->setStyleSheet("background: white;");
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(12);
    const struct {
        const char *name;
        QImage picture;
    } cells[] = {
        {"IMG_2041.jpg", pictureOf(media + "/photo.jpg")},
        {"Holiday clip.mp4", stillOf(media + "/clip.mp4")},
        {"Project files.zip", cardOf(media + "/ten.zip", "Project files.zip")},
        {"DSC_0193.dng", rawOf(media + "/photo.dng")},
    };
    MFileID id = 0x7100;
    int column = 0;
    for (const auto &c : cells) {
        PreviewItem *tile = cachedTile(w, ++id, c.name, c.picture, false);
        tile->setFixedSize(232, 176);
        grid->addWidget(tile, 0, column);
        auto *caption = new QLabel(c.name, w);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 1, column++);
    }
    return w;
}

FM_TOUR_WINDOW(preview_pane_video_still)
{
    const QString media = mediaFolder();
    MPreviewLoader::instance()->reset();
    auto *tile = cachedTile(nullptr, 0x7200, "Holiday clip.mp4", stillOf(media + "/clip.mp4"), true);
    tile->resize(600, 368);
    return tile;
}

FM_TOUR_WINDOW(preview_pane_over_size)
{
    return failurePane(0x7301, "Annual report scans.pdf", 30 * 1048576LL + 1234, kOverSize, 20);
}

FM_TOUR_WINDOW(preview_pane_encrypted)
{
    return failurePane(0x7302, "Tax return 2025.zip", 2 * 1048576LL + 77, kEncrypted, 0);
}

FM_TOUR_WINDOW(preview_pane_damaged)
{
    return failurePane(0x7303, "Wedding speech.docx", 48213, kDataDamaged, 0);
}
