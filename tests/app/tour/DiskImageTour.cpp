// The disk-image windows: the image page, the size question, the progress
// dialog writing, succeeded (also with bytes the disk could not give),
// failed and cancelled, and the image list page
// with a made image and a foreign one.
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QStandardPaths>
#include <QtEndian>

#include "CreateMirrorDialog.h"
#include "ImageGroup.h"
#include "MBackupSizeDlg.h"
#include "MessageDialog.h"
#include "MirrorTrailer.h"
#include "SdkWrapper.h"
#include "QtHelper.h"
#include "TabPageCreateDiskBackup.h"
#include "TabPageRecovFromMirror.h"
#include "Tour.h"
#include "UserDataStore.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

QString TourFolder()
{
    const QString folder = QDir::tempPath() + "/fm-tour-images";
    QDir().mkpath(folder);
    return folder;
}

CreateMirrorDialog *ProgressDialog(quint64 done)
{
    auto *d = new CreateMirrorDialog;
    d->setSizeLimit(300 * MiB);
    d->prepare(true, QStringLiteral("Disk 1 · SanDisk Ultra (300 MB)"), 300 * MiB,
               QStringLiteral("/home/anna/Images/sandisk-2026-12-14.img"));
    MCallbackProgress p;
    p.done = done;
    p.total = 300 * MiB;
    d->OnEvent(nullptr, MEvent_ImageProgress, &p);
    d->onProgressChangedSlot();
    return d;
}

QWidget *Framed(QWidget *page)
{
    page->resize(960, 640);
    page->setStyleSheet(QStringLiteral("#TabPageContent { background: #F5F7FA; }"
                                       "#ImageSourceRow { background: white; border: 1px solid #E6E8EE;"
                                       " border-radius: 6px; }"
                                       "#groupTitle { font-size: 15px; font-weight: bold; color: #1F2329; }"
                                       "QPushButton[btnType=\"primarybtn\"] { background: #2F80ED; color: white;"
                                       " border: none; border-radius: 4px; padding: 0 12px; min-height: 30px; }"));
    return page;
}

} // namespace

FM_TOUR_WINDOW(image_page)
{
    auto *page = new TabPageCreateDiskBackup;
    page->partitionGroup()->setHeader(page->tr("partitions list") + " (2)", true, false);
    page->partitionGroup()->addItem(new ImageSourceRow(QStringLiteral("PHOTOS (D:)"), 104857600, false));
    page->partitionGroup()->addItem(new ImageSourceRow(QStringLiteral("BACKUP (E:)"), 208666624, false));
    page->diskGroup()->setHeader(page->tr("disk list") + " (1)", true, false);
    page->diskGroup()->addItem(new ImageSourceRow(QStringLiteral("Disk 1 · SanDisk Ultra"), 300 * MiB, true));
    return Framed(page);
}

FM_TOUR_WINDOW(image_size_dialog)
{
    auto *d = new MBackupSizeDlg;
    d->setTotalSize(qint64(300 * MiB));
    d->slider()->setValue(3334);
    return d;
}

FM_TOUR_WINDOW(image_progress_writing) { return ProgressDialog(128 * MiB); }

FM_TOUR_WINDOW(image_progress_success)
{
    CreateMirrorDialog *d = ProgressDialog(300 * MiB);
    d->showState(CreateMirrorDialog::Succeeded);
    return d;
}

// A disk that could not give every byte: the image is made, with zeros there.
FM_TOUR_WINDOW(image_progress_unread)
{
    CreateMirrorDialog *d = ProgressDialog(300 * MiB);
    MCallbackProgress zeros;
    zeros.done = 3 * 1024 * 1024 + 512;
    zeros.total = 300 * MiB;
    d->OnEvent(nullptr, MEvent_ImageUnreadBytes, &zeros);
    d->showState(CreateMirrorDialog::Succeeded);
    return d;
}

FM_TOUR_WINDOW(image_progress_failed)
{
    CreateMirrorDialog *d = ProgressDialog(64 * MiB);
    d->showState(CreateMirrorDialog::Failed);
    return d;
}

FM_TOUR_WINDOW(image_progress_canceled)
{
    CreateMirrorDialog *d = ProgressDialog(96 * MiB);
    d->on_mainBtn_clicked();
    d->showState(CreateMirrorDialog::Failed);
    return d;
}

// "Open image file" given a pipe: the refusal, titled and answered in the
// user's language like the other error boxes.
FM_TOUR_WINDOW(image_refused_pipe)
{
    auto *box = new MessageDialog(nullptr);
    box->configure(MessageDialog::Error, TabPageRecovFromMirror::tr("error title"),
                   SdkWrapper::tr("%1 is a pipe, not a disk image").arg(QStringLiteral("/home/alex/Downloads/disk.img")),
                   false, {TabPageRecovFromMirror::tr("ok")});
    return box;
}

FM_TOUR_WINDOW(image_list_page)
{
    const QString folder = TourFolder();
    UserDataStore::instance().setFilePathForTest(folder + "/userdata.dat");
    UserDataStore::instance().load();
    // A made image in a user's documents (a long path): device bytes, an
    // engine block, the trailer.
    const QString documents = folder + "/home/alexandra.whitfield/Documents/Fennmark disk images";
    QDir().mkpath(documents);
    const QString made = documents + "/SanDisk Ultra USB 3.0, whole disk, 2026-12-14.img";
    QFile::remove(made);
    QFile f(made);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray(64 * 1024, '\0'));
        QByteArray block(4096, '\0');
        qToLittleEndian<quint32>(mirror::kBlockMagic, block.data());
        f.write(block);
        f.close();
    }
    MirrorImageInfo info;
    info.imagePath = made;
    info.deviceName = QStringLiteral("Disk 1 · SanDisk Ultra USB 3.0 Flash Drive (64 GB)");
    info.kind = 2;
    info.savedTime = QStringLiteral("2026-12-14 18:02:11");
    info.sizeText = QStringLiteral("300.00MB");
    WriteMirrorTrailer(info);
    // A foreign image without trailer.
    const QString foreign = folder + "/camera-card.dmg";
    QFile g(foreign);
    if (g.open(QIODevice::WriteOnly)) {
        g.write(QByteArray(128 * 1024, '\x5a'));
        g.close();
    }
    mirror::StoreListedImages({made, foreign});
    auto *page = new TabPageRecovFromMirror;
    page->refreshContent();
    Framed(page);
    // Veskar's own sheet for every widget, and the page's width in the main window.
    page->setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")}) + page->styleSheet());
    page->resize(900, 640);
    return page;
}
