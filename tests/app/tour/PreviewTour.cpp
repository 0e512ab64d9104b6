// Previews with fixture data: the thumbnail cells with a JPEG, a video still,
// an archive card and a raw photo made from files the tour makes with
// ffmpeg, python and bsdtar (the worker's own producers draw them; the raw
// photo through the test decoder plug-in), and the preview pane's failure
// panel for a file over its size limit, an encrypted one, a damaged one and
// one whose name is far longer than the scan window's pane.
// The preview window pages through a JPEG, a PDF, a Word document (made and
// pictured by LibreOffice), a video still and an archive listing, and shows
// a repaired PDF beside its damaged side; a folder of 65 files fills its
// strip; a damaged Word document waits for the upload under the privacy
// line; the empty boxes blink when Recover finds nothing chosen; and the
// large tile's repair states are shown side by side.
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "ArchiveCard.h"
#include "FmTestSupport.h"
#include "BoundedImage.h"
#include "FileSystemMgr.h"
#include "GlimmetLoader.h"
#include "MFrameReader.h"
#include "MOfficeLoader.h"
#include "MPlayerHost.h"
#include "MPreviewLoader.h"
#include "PreviewChannel.h"
#include "PreviewDialog.h"
#include "PreviewFailItem.h"
#include "PreviewItem.h"
#include "PreviewList.h"
#include "PreviewManager.h"
#include "Tour.h"
#include "../player/NamedFiles.h"

using namespace preview;

namespace {

NamedFiles &files()
{
    static NamedFiles f;
    return f;
}

QString mediaFolder()
{
    const QString media = QStringLiteral(FM_FIXTURE_DIR "/preview_media");
    fmtest::MakeFixtureFolderOnce(media, FM_SOURCE_DIR "/tests/app/preview/fixtures/make_media.sh");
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

QWidget *failurePane(MFileID id, const QString &name, qint64 size, int code, qint64 limitMB,
                     QSize paneSize = QSize(891, 428))
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    // The tour drives the outcome itself: no request reaches the loader's thread.
    loader->stop();
    auto *pane = new PreviewItem;
    pane->resize(paneSize);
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

// A two-page report drawn by Qt's PDF writer, its first page rendered by
// poppler as the worker does.
QImage reportPage()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont title("DejaVu Sans", 22, QFont::Bold);
        painter.setFont(title);
        painter.drawText(QRect(50, 50, 500, 40), Qt::AlignLeft, "Annual report 2025");
        painter.setFont(QFont("DejaVu Sans", 11));
        const char *lines[] = {"Sales rose in every region but the north.", "Costs stayed within the plan.",
                               "The new warehouse opened in September.", "Staff: 48 people at the end of the year."};
        int y = 120;
        for (const char *line : lines) {
            painter.drawText(QPoint(50, y), line);
            y += 22;
        }
        const int bars[] = {120, 160, 90, 200};
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(70 + i * 70, 460 - bars[i], 40, bars[i]), QColor(32, 183, 248));
        painter.drawLine(50, 460, 380, 460);
        writer.newPage();
        painter.drawText(QPoint(50, 80), "Page two");
    }
    QImage page;
    if (!RenderPdfDataPage(bytes, page, 0))
        return {};
    return FitPreviewBox(page);
}

// A Word letter made by LibreOffice from HTML and pictured by LibreOffice
// (its first page as PNG), kept in the fixture folder between runs.
QImage letterPage()
{
    const QString cached = QStringLiteral(FM_FIXTURE_DIR "/tour_letter_docx.png");
    if (!QFile::exists(cached)) {
        QTemporaryDir work;
        QFile html(work.filePath("Letter.html"));
        if (!html.open(QIODevice::WriteOnly))
            return {};
        html.write("<html><body><h2>Dear Ms Lindqvist,</h2>"
                   "<p>Thank you for your order of 14 November. The parts will leave our warehouse on Monday "
                   "and should reach you within three working days.</p>"
                   "<p>Please find the invoice attached. Do not hesitate to call us with any question.</p>"
                   "<p>Kind regards,<br>Jonas Berg<br>Fennmark Supplies</p></body></html>");
        html.close();
        const QString profile = "-env:UserInstallation=file://" + work.filePath("profile");
        QProcess::execute("soffice", {profile, "--headless", "--norestore", "--convert-to", "docx:MS Word 2007 XML",
                                      "--outdir", work.path(), html.fileName()});
        QProcess::execute("soffice", {profile, "--headless", "--norestore", "--convert-to", "png", "--outdir",
                                      work.filePath("png"), work.filePath("Letter.docx")});
        QFile::copy(work.filePath("png/Letter.png"), cached);
    }
    return FitPreviewBox(QImage(cached));
}

// The preview window over made-up files whose pictures are in the loader's
// cache; the large tile and the thumbnails are the real preview tiles. With
// extra photos the folder holds more files than the strip shows at once.
PreviewDialog *previewWindow(int start, bool repaired, int extraPhotos = 0, bool damagedDocument = false)
{
    const QString media = mediaFolder();
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->stop();
    struct File {
        MFileID id;
        const char *name;
        QImage picture;
    };
    const QList<File> list = {
        {0x7401, "IMG_2041.jpg", pictureOf(media + "/photo.jpg")},
        {0x7402, "Annual report 2025.pdf", reportPage()},
        {0x7403, "Letter to Ms Lindqvist.docx", letterPage()},
        {0x7404, "Holiday clip.mp4", stillOf(media + "/clip.mp4")},
        {0x7405, "Project files.zip", cardOf(media + "/ten.zip", "Project files.zip")},
    };
    QList<FileNodeFT *> nodes;
    for (const File &f : list) {
        if (damagedDocument && f.id == 0x7403) {
            // No picture: the worker found it damaged, only the cloud repair can help.
            nodes << files().add(0x74F3, "Wedding speech.docx");
            continue;
        }
        const bool fixed = repaired && f.id == 0x7402;
        loader->addImageCache(f.id, fixed ? kFixFile : kPreview,
                              QSharedPointer<QPixmap>::create(QPixmap::fromImage(f.picture)));
        FileNodeFT *n = files().add(f.id, f.name);
        n->checkState = f.id % 2 ? Qt::Checked : Qt::Unchecked;
        nodes << n;
    }
    const QImage photo = pictureOf(media + "/photo.jpg");
    for (int i = 0; i < extraPhotos; ++i) {
        const MFileID id = 0x7500 + MFileID(i);
        // Every other photo tinted, so the strip shows that they are other files.
        QImage tinted = photo.convertToFormat(QImage::Format_RGB32);
        if (i % 2) {
            QPainter p(&tinted);
            p.fillRect(tinted.rect(), QColor(32, 183, 248, 70));
        }
        loader->addImageCache(id, kPreview, QSharedPointer<QPixmap>::create(QPixmap::fromImage(tinted)));
        FileNodeFT *n = files().add(id, QStringLiteral("IMG_%1.jpg").arg(2100 + i));
        n->checkState = i % 3 ? Qt::Unchecked : Qt::Checked;
        nodes << n;
    }
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    auto *dialog = new PreviewDialog(start);
    QObject::connect(dialog, &QObject::destroyed, [] {
        MPreviewTile::setFactory({});
        MPreviewLoader::instance()->reset();
    });
    dialog->setNodes(&files(), nodes);
    dialog->updateSelectionSummary(Qt::PartiallyChecked, "3", "2.84 MB");
    return dialog;
}

} // namespace

FM_TOUR_WINDOW(preview_window_jpeg) { return previewWindow(0, false); }
FM_TOUR_WINDOW(preview_window_pdf) { return previewWindow(1, false); }
FM_TOUR_WINDOW(preview_window_docx) { return previewWindow(2, false); }
FM_TOUR_WINDOW(preview_window_mp4_still) { return previewWindow(3, false); }
FM_TOUR_WINDOW(preview_window_zip) { return previewWindow(4, false); }
FM_TOUR_WINDOW(preview_window_repaired_pdf) { return previewWindow(1, true); }
// A folder of 65 files: the strip shows the thumbnails around the 15th, all
// of them reachable by scrolling and paging.
FM_TOUR_WINDOW(preview_window_full_strip) { return previewWindow(14, false, 60); }

// Recover with nothing chosen: the empty boxes of the strip and "Select All"
// blink amber; shown in the blink's second phase. (The blink's count is
// shared by the process's preview windows; no later window of the tour blinks.)
FM_TOUR_WINDOW(preview_window_nothing_chosen)
{
    PreviewDialog *dialog = previewWindow(0, false);
    for (int i = 0; i < dialog->listAdapter()->itemCount(); ++i)
        dialog->listAdapter()->nodeAt(i)->checkState = Qt::Unchecked;
    dialog->updateSelectionSummary(Qt::Unchecked, "0", "0 B");
    // Once shown, as Recover is pressed in a window on screen.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->slotCheckBoxFlash();
        dialog->slotCheckBoxFlash();
    });
    return dialog;
}

// A damaged Word document that only the cloud repair can mend: the privacy
// line is shown before anything is uploaded; the button starts the upload.
FM_TOUR_WINDOW(preview_window_awaiting_upload)
{
    PreviewDialog *dialog = previewWindow(2, false, 0, true);
    dialog->select(2);
    if (PreviewItem *tile = dialog->largeTile())
        tile->onPreviewFinishFromPreviewFactory(0x74F3, kAwaitOnlineRepair, kPreview, {});
    return dialog;
}

// The large tile's states, each as the preview window shows it beside the
// damaged side: loading, repairing, repaired, repair failed, waiting for the
// upload (with the privacy line), repairing in the cloud, and no worker.
FM_TOUR_WINDOW(preview_tile_states)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    auto *w = new QWidget;
    w->setStyleSheet("background: white;");
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(12);
    const QImage page = reportPage();
    struct Step {
        MFileID id;
        const char *name;
        QList<QPair<int, int>> results; // code, task type
        const char *caption;
    };
    const QList<Step> steps = {
        {0x7601, "Holiday clip.mp4", {}, "Loading"},
        {0x7602, "Annual report 2025.pdf", {{kPdfDamaged, kPreview}}, "Repairing"},
        {0x7603, "Budget 2025.pdf", {{kPdfDamaged, kPreview}, {kOk, kFixFile}}, "Repaired"},
        {0x7604, "Invoice 118.pdf", {{kPdfDamaged, kPreview}, {kRepairFailed, kFixFile}}, "Repair failed"},
        {0x7605, "Minutes.docx", {{kAwaitOnlineRepair, kPreview}}, "Waiting for the upload"},
        {0x7606, "Offer.docx", {{kAwaitOnlineRepair, kPreview}}, "Repairing in the cloud"},
    };
    // A worker that cannot start (its program is missing here) says why, as
    // it would without a desktop user or preview account.
    loader->manager()->setWorkerProgram("/nonexistent/Tessivo");
    auto task = PreviewObjPtr::create();
    task->fileId = 0x7607;
    loader->manager()->AddTask(task, false, false);
    QElapsedTimer waited;
    waited.start();
    while (loader->manager()->unavailableReason().isEmpty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // From here the tour answers in the loader's and the worker's place.
    loader->stop();
    loader->manager()->setHeld(true);
    auto *alone = new PreviewItem(w);
    alone->setFixedSize(430, 300);
    alone->setFileNode(&files(), files().add(0x7607, "IMG_2050.jpg"), true, -1);
    alone->onPreviewFinishFromPreviewFactory(0x7607, kNoWorker, kPreview, {});
    int cell = 0;
    for (const Step &s : steps) {
        auto *tile = new PreviewItem(w);
        tile->setFixedSize(430, 300);
        tile->setOnlineRepairOffered(true);
        tile->setFileNode(&files(), files().add(s.id, s.name), true, -1);
        for (const auto &r : s.results)
            tile->onPreviewFinishFromPreviewFactory(
                s.id, r.first, r.second,
                r.first == kOk ? QSharedPointer<QPixmap>::create(QPixmap::fromImage(page)) : QSharedPointer<QPixmap>());
        if (s.id == 0x7606)
            tile->startCloudRepair();
        grid->addWidget(tile, (cell / 3) * 2, cell % 3);
        auto *caption = new QLabel(QString::fromLatin1(s.caption), w);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, (cell / 3) * 2 + 1, cell % 3);
        ++cell;
    }
    grid->addWidget(alone, (cell / 3) * 2, cell % 3);
    auto *caption = new QLabel(QStringLiteral("No worker could start"), w);
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(caption, (cell / 3) * 2 + 1, cell % 3);
    QObject::connect(w, &QObject::destroyed, [] {
        MPreviewLoader::instance()->manager()->setHeld(false);
        MPreviewLoader::instance()->reset();
    });
    return w;
}

// What a preview that could not be made says, with nothing said against a
// whole file: a document whose conversion ran out of time, a
// password-protected PDF, a sound file and a video the player cannot play
// (root without a desktop user).
FM_TOUR_WINDOW(preview_tile_honest_states)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    loader->stop();
    loader->manager()->setHeld(true);
    auto *w = new QWidget;
    w->setStyleSheet("background: white;");
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(12);
    const QString why = MPlayerHost::tr("Playing needs a desktop user other than root; it is off here.");
    auto add = [&](int cell, MFileID id, const char *name, const char *caption) {
        auto *tile = new PreviewItem(w);
        tile->setFixedSize(430, 300);
        tile->setOnlineRepairOffered(true);
        tile->setFileNode(&files(), files().add(id, name), true, -1);
        grid->addWidget(tile, (cell / 2) * 2, cell % 2);
        auto *label = new QLabel(QString::fromLatin1(caption), w);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, (cell / 2) * 2 + 1, cell % 2);
        return tile;
    };
    add(0, 0x7701, "Quarterly report.docx", "Conversion ran out of time")
        ->onPreviewFinishFromPreviewFactory(0x7701, kTimeout, kPreview, {});
    add(1, 0x7702, "Payslips 2025.pdf", "Password-protected PDF")
        ->onPreviewFinishFromPreviewFactory(0x7702, kEncrypted, kPreview, {});
    PreviewItem *sound = add(2, 0x7703, "Voice memo.m4a", "Sound, no player as root");
    sound->showPlayerFailure(0x7703, why);
    sound->onPreviewFinishFromPreviewFactory(0x7703, kOk, kPreview, {});
    PreviewItem *film = add(3, 0x7704, "Holiday clip.mp4", "Video still, no player as root");
    film->onPreviewFinishFromPreviewFactory(0x7704, kOk, kPreview,
                                            QSharedPointer<QPixmap>::create(QPixmap::fromImage(reportPage())));
    film->showPlayerNote(0x7704, why);
    QObject::connect(w, &QObject::destroyed, [] {
        MPreviewLoader::instance()->manager()->setHeld(false);
        MPreviewLoader::instance()->reset();
    });
    return w;
}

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

// The scan window's pane (a 200-pixel tile) with a name far longer than it:
// cut in the middle, so that its extension shows; the whole name is its tooltip.
FM_TOUR_WINDOW(preview_pane_long_name)
{
    return failurePane(0x7304, "Quarterly report for the board meeting, final version 3.docx", 48213, kFailed, 0,
                       QSize(200, 200));
}
