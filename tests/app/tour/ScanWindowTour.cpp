// The scan window with a real scan: a FAT32 image made with mkfs.vfat and
// mtools (a camera folder, documents, music, and a deleted folder), opened
// through the engine and scanned while the tour looks: mid-scan, finished in
// list and thumbnail modes, the type tab, search hits, an item menu, the
// scan-end notice of a quick pass and the close prompt.
#include <QTemporaryDir>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include <QHash>

#include <sys/stat.h>

#include "AppGlobals.h"
#include "FileSystemMgr.h"
#include "MFun.h"
#include "MMsgServer.h"
#include "MPlayerHost.h"
#include "MProcess.h"
#include "PlayerFixtures.h"
#include "PreviewDialog.h"
#include "PreviewItem.h"
#include "MPreviewTile.h"
#include "PreviewTestSupport.h"
#include "QtHelper.h"
#include "FmTestSupport.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MScanDialog.h"
#include "MScanNotices.h"
#include "RightTitleBar.h"
#include <QTimer>
#include "MScanResultPane.h"
#include "Tour.h"
#include "krinto/Krinto.h"

namespace {

bool waitFor(const std::function<bool()> &done, int ms = 60000) { return fmtest::WaitFor(done, ms); }

// The engine, loaded once for the tour's scan windows.
bool engine()
{
    static int state = 0; // 0 not tried, 1 loaded, 2 failed
    if (state == 0) {
        AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
        static MKrintoSDK sdk;
        state = sdk.init() ? 1 : 2;
    }
    return state == 1;
}

// The FAT32 fixture; `large` makes the same files on a sparse 4 GiB volume,
// whose deep pass reads for long enough to be seen at work.
QString fixtureImage(bool large)
{
    const QString image = large ? QStringLiteral(FM_FIXTURE_DIR "/tour_scan_fat32_4g.img")
                                : QStringLiteral(FM_FIXTURE_DIR "/tour_scan_fat32.img");
    if (QFile::exists(image))
        return image;
    QDir().mkpath(QFileInfo(image).path());
    const QString script = QStringLiteral(R"(set -eu
img=$1; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
rm -f "$img.tmp"; mkfs.vfat -F 32 -n HOLIDAY -C "$img.tmp" "$2" >/dev/null
export MTOOLS_SKIP_CHECK=1
i="$img.tmp"
mmd -i "$i" ::/DCIM ::/DCIM/100CANON ::/Documents ::/Documents/Invoices ::/Music ::/Trip2024
n=0
for f in DCIM/100CANON/IMG_0001.jpg:240000 DCIM/100CANON/IMG_0002.jpg:310000 DCIM/100CANON/IMG_0003.jpg:185000 \
         DCIM/100CANON/IMG_0004.png:90000 DCIM/100CANON/clip_0005.mp4:900000 Documents/Letter.docx:48000 \
         Documents/Budget.xlsx:27000 Documents/notes.txt:2100 Documents/Invoices/Invoice-2291.pdf:91000 \
         Documents/Invoices/Invoice-2292.pdf:88000 Music/Track01.mp3:610000 Music/Track02.mp3:580000 \
         Trip2024/beach.jpg:260000 Trip2024/sunset.jpg:270000 Trip2024/route.gpx:12000 Trip2024/tickets.pdf:64000; do
  n=$((n+1)); head -c "${f#*:}" /dev/urandom > "$work/x"; mcopy -i "$i" "$work/x" "::/${f%%:*}"
done
mdeltree -i "$i" ::/Trip2024
mdel -i "$i" ::/Documents/Invoices/Invoice-2292.pdf
mv "$img.tmp" "$img"
)");
    QProcess p;
    p.start("sh", {"-c", script, "sh", image, large ? "4194304" : "60000"});
    p.waitForFinished(120000);
    return QFile::exists(image) ? image : QString();
}

// The FAT32 unit of an image, opened through the engine once per image.
IMDevice *imageUnit(QString image)
{
    static QHash<QString, IMDevice *> opened;
    IMDevice *&unit = opened[image];
    if (unit || !engine())
        return unit;
    if (image.isEmpty() || !MKrintoSDK::root()->OpenImage(nullptr, &image))
        return nullptr;
    QList<IMDevice *> *units = nullptr;
    MKrintoSDK::root()->GetDeviceList(nullptr, &units, true);
    for (IMDevice *d : units ? *units : QList<IMDevice *>()) {
        if (d->IsImage() && !d->IsDisk() && d->GetFileSystemType() == MFS_FAT32 &&
            QFileInfo(d->GetPath()) == QFileInfo(image))
            return unit = d;
        if (d->GetType() == 7 && QFileInfo(d->GetName()) == QFileInfo(image))
            for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
                if (c->GetFileSystemType() == MFS_FAT32)
                    return unit = c;
    }
    return nullptr;
}

IMDevice *fixtureUnit(bool large = false) { return imageUnit(fixtureImage(large)); }

// A window whose scan of the fixture (or of the given unit) has ended.
MScanDialog *finishedWindow(IMDevice *unit = fixtureUnit())
{
    if (!unit)
        return nullptr;
    auto *w = new MScanDialog;
    bool ended = false;
    QObject::connect(w, &MScanDialog::scanEndHandled, w, [&ended] { ended = true; });
    w->resize(1274, 854);
    w->scanDevices({unit}, 1, TabBtn_QuickScan);
    waitFor([&] { return ended; });
    QObject::disconnect(w, &MScanDialog::scanEndHandled, w, nullptr);
    return w;
}

FileNodeFT *findFolder(FileSystemMgr *m, const QString &name)
{
    QList<FileNodeFT *> stack = *m->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *n = stack.takeFirst();
        if (n->isFolder && m->nodeName(n).compare(name, Qt::CaseInsensitive) == 0)
            return n;
        if (n->children)
            stack += *n->children;
    }
    return nullptr;
}

void showFolder(MScanDialog *w, const char *name)
{
    if (FileNodeFT *n = findFolder(w->allFilesManager(), name)) {
        w->resultPane()->setDirTreeCurrent(n);
        w->showNode(n);
        if (n->children && !n->children->isEmpty()) {
            w->setNodeCheckState(n->children->first(), Qt::Checked);
            w->onFileInfoListItemSelectionChanged(n->children->first());
        }
    }
    w->resultPane()->updateNow();
}

} // namespace

// A quick scan in its deep pass, its quick-pass files shown in the Documents
// folder. `keepNotice` keeps the notice that the quick pass has ended;
// `pause` holds the picture still with the window's own pause button; a
// `large` volume keeps the deep pass reading until the pause.
MScanDialog *inDeepPass(bool keepNotice, bool pause, bool large)
{
    IMDevice *unit = fixtureUnit(large);
    if (!unit)
        return nullptr;
    auto *w = new MScanDialog;
    w->resize(1274, 854);
    w->scanDevices({unit}, 8, TabBtn_None);
    auto *notice = w->findChild<MDelScanFinishDlg *>();
    waitFor([w, notice] { return notice->isVisibleTo(w) || w->scanFinished(); });
    if (pause)
        w->findChild<QPushButton *>("PauseButton")->click();
    if (!keepNotice)
        notice->slotClose();
    if (FileNodeFT *n = findFolder(w->allFilesManager(), "Documents")) {
        w->resultPane()->setDirTreeCurrent(n);
        w->showNode(n);
    }
    QTimer::singleShot(0, w, [w] { w->resultPane()->updateNow(); });
    return w;
}

// A scan at work: the files of the quick pass in the views while the deep
// pass reads on (it runs for many seconds over the fixture).
FM_TOUR_WINDOW(scan_window_scanning) { return inDeepPass(false, false, true); }

FM_TOUR_WINDOW(scan_window_finished_list)
{
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("ListModeButton")->click();
        showFolder(w, "Documents");
    }
    return w;
}

// The preview pane open on a row of Documents, then the Music folder
// opened: the pane shows no file of the folder left and offers no Preview.
// Its tile is the real preview tile, which empties its picture too.
FM_TOUR_WINDOW(scan_window_pane_after_folder_change)
{
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MScanDialog *w = finishedWindow();
    MPreviewTile::setFactory({});
    if (w) {
        w->findChild<QPushButton *>("ListModeButton")->click();
        showFolder(w, "Documents");
        if (FileNodeFT *music = findFolder(w->allFilesManager(), "Music")) {
            w->resultPane()->setDirTreeCurrent(music);
            w->showNode(music);
        }
        w->resultPane()->updateNow();
    }
    return w;
}

namespace {
// A FAT32 volume of names that are told apart only at their beginnings and
// ends, and one far longer than the preview pane.
QString namesImage()
{
    const QString image = QStringLiteral(FM_FIXTURE_DIR "/tour_scan_names_fat32.img");
    if (QFile::exists(image))
        return image;
    QDir().mkpath(QFileInfo(image).path());
    const QString script = QStringLiteral(R"(set -eu
img=$1; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
rm -f "$img.tmp"; mkfs.vfat -F 32 -n PHONE -C "$img.tmp" 40000 >/dev/null
export MTOOLS_SKIP_CHECK=1
mmd -i "$img.tmp" ::/Shared
for f in "IMG-20240101-WA0001 holiday at the lake.jpg" "IMG_20240101-WA0001 holiday at the lake.JPG" \
         "IMG20240101-WA0001 holiday at the lake.jpg" "a-team quarterly report for the board, final.pdf" \
         "b-team quarterly report for the board, final.pdf" \
         "Quarterly report for the board meeting, final version 3.docx"; do
  head -c 20000 /dev/urandom > "$work/x"; mcopy -i "$img.tmp" "$work/x" "::/Shared/$f"
done
mv "$img.tmp" "$img"
)");
    QProcess p;
    p.start("sh", {"-c", script, "sh", image});
    p.waitForFinished(120000);
    return QFile::exists(image) ? image : QString();
}
} // namespace

// The list beside the open preview pane, its name column at its narrowest:
// look-alike names keep their beginnings and ends; the pane shows a long
// name that nothing could preview, its caption cut in the middle so that the
// extension stays.
FM_TOUR_WINDOW(scan_window_names_beside_preview)
{
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MScanDialog *w = finishedWindow(imageUnit(namesImage()));
    MPreviewTile::setFactory({});
    if (!w)
        return nullptr;
    w->findChild<QPushButton *>("ListModeButton")->click();
    FileNodeFT *folder = findFolder(w->allFilesManager(), "Shared");
    if (!folder || !folder->children)
        return w;
    w->resultPane()->setDirTreeCurrent(folder);
    w->showNode(folder);
    for (FileNodeFT *n : *folder->children)
        if (w->allFilesManager()->nodeName(n).endsWith(".docx"))
            w->onFileInfoListItemSelectionChanged(n);
    w->resultPane()->updateNow();
    // Shot once the pane's tile has its answer.
    auto *tile = qobject_cast<PreviewItem *>(w->previewTile());
    w->setProperty("fmTourReady", false);
    w->setProperty("fmTourSettleMs", 300);
    auto *watch = new QTimer(w);
    QObject::connect(watch, &QTimer::timeout, w, [w, tile, watch] {
        if (!tile || tile->state() != PreviewItem::Loading) {
            w->setProperty("fmTourReady", true);
            watch->stop();
        }
    });
    watch->start(20);
    return w;
}

// The same in German, whose texts are the longest of the shipped languages.
FM_TOUR_WINDOW(scan_window_finished_list_de)
{
    QtHelper::SetLanguageID(6, false);
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("ListModeButton")->click();
        showFolder(w, "Documents");
        QObject::connect(w, &QObject::destroyed, [] { QtHelper::SetLanguageID(1, false); });
    } else {
        QtHelper::SetLanguageID(1, false);
    }
    return w;
}

FM_TOUR_WINDOW(scan_window_finished_thumbnails)
{
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("IconModeButton")->click();
        showFolder(w, "100CANON");
    }
    return w;
}

FM_TOUR_WINDOW(scan_window_type_tab)
{
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("FileType")->click();
        w->resultPane()->updateNow();
    }
    return w;
}

FM_TOUR_WINDOW(scan_window_search)
{
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("ListModeButton")->click();
        bool applied = false;
        QObject::connect(w, &MScanDialog::filterApplied, w, [&applied] { applied = true; });
        w->setKeyword("invoice");
        waitFor([&] { return applied; }, 10000);
        QObject::disconnect(w, &MScanDialog::filterApplied, w, nullptr);
    }
    return w;
}

FM_TOUR_WINDOW(scan_window_item_menu)
{
    static MScanDialog *owner = nullptr;
    delete owner;
    owner = finishedWindow();
    if (!owner)
        return nullptr;
    FileNodeFT *file = nullptr;
    if (FileNodeFT *canon = findFolder(owner->allFilesManager(), "100CANON"))
        if (canon->children && !canon->children->isEmpty())
            file = canon->children->first();
    if (!file)
        return nullptr;
    QMenu *menu = owner->makeMenu(file);
    menu->setParent(nullptr, Qt::Popup);
    return menu;
}

FM_TOUR_WINDOW(scan_window_quick_pass_notice) { return inDeepPass(true, true, false); }

// A scan that met sectors the disk could not give (reported as a failing
// disk reports them, from the scan's first progress report on): its end
// names how much could not be read, with a warning, not "Scan completed".
MScanDialog *unreadableAreasWindow()
{
    IMDevice *unit = fixtureUnit();
    if (!unit)
        return nullptr;
    auto *w = new MScanDialog;
    w->resize(1274, 854);
    std::atomic<bool> told{false};
    w->callback()->setEventProbe([w, &told](IMDevice *device, qint32 code, const void *) {
        if (code != MEvent_ScanProgress || told.exchange(true))
            return;
        w->OnUnreadableArea(device, MUnreadableArea{3145728, 4608, 5});
        w->OnUnreadableArea(device, MUnreadableArea{9437184, 65536, 5});
    });
    bool ended = false;
    QObject::connect(w, &MScanDialog::scanEndHandled, w, [&ended] { ended = true; });
    w->scanDevices({unit}, 1, TabBtn_QuickScan);
    waitFor([&] { return ended; });
    QObject::disconnect(w, &MScanDialog::scanEndHandled, w, nullptr);
    w->callback()->setEventProbe(nullptr);
    w->findChild<QPushButton *>("ListModeButton")->click();
    if (FileNodeFT *n = findFolder(w->allFilesManager(), "Documents")) {
        w->resultPane()->setDirTreeCurrent(n);
        w->showNode(n);
    }
    w->resultPane()->updateNow();
    return w;
}

FM_TOUR_WINDOW(scan_window_unreadable_areas) { return unreadableAreasWindow(); }

// The same in German, whose texts are longer.
FM_TOUR_WINDOW(scan_window_unreadable_areas_de)
{
    QtHelper::SetLanguageID(6, false);
    MScanDialog *w = unreadableAreasWindow();
    if (w)
        QObject::connect(w, &QObject::destroyed, [] { QtHelper::SetLanguageID(1, false); });
    else
        QtHelper::SetLanguageID(1, false);
    return w;
}

namespace {
// The engine names the pass it enters from its scan thread, and the window's
// title follows before the call returns.
void announceScanType(MScanDialog *w, qint32 type)
{
    std::atomic<bool> done{false};
    std::thread engineThread([w, type, &done] {
        w->SetScanType(type);
        done = true;
    });
    waitFor([&done] { return done.load(); });
    engineThread.join();
    w->retranslateUi(); // the footer now, not at the panel's next tick
}
} // namespace

// A paused scan whose pass has the longest English name: the footer says the
// whole of it, the count and the size in brackets.
FM_TOUR_WINDOW(scan_window_long_scan_title)
{
    MScanDialog *w = inDeepPass(false, true, true);
    if (w)
        announceScanType(w, 6);
    return w;
}

// The same in German at the window's smallest size.
FM_TOUR_WINDOW(scan_window_long_scan_title_de)
{
    QtHelper::SetLanguageID(6, false);
    MScanDialog *w = inDeepPass(false, true, true);
    if (!w) {
        QtHelper::SetLanguageID(1, false);
        return nullptr;
    }
    QObject::connect(w, &QObject::destroyed, [] { QtHelper::SetLanguageID(1, false); });
    announceScanType(w, 6);
    w->resize(w->minimumSizeHint());
    return w;
}

// "Restore Now" pressed with nothing chosen: after the prompt that shows how
// to choose, the empty check boxes of the trees and the list blink; the blink
// is held at its first (amber) phase, so every run takes the same picture.
FM_TOUR_WINDOW(scan_window_restore_flash)
{
    MScanDialog *w = finishedWindow();
    if (!w)
        return nullptr;
    w->findChild<QPushButton *>("ListModeButton")->click();
    if (FileNodeFT *n = findFolder(w->allFilesManager(), "Documents")) {
        w->resultPane()->setDirTreeCurrent(n);
        w->showNode(n);
    }
    w->resultPane()->updateNow();
    w->setProperty("fmTourReady", false);
    w->setProperty("fmTourSettleMs", 0);
    // Once shown: the press, the prompt closed as the user closes it, then
    // ready on the first blink.
    QTimer::singleShot(800, w, [w] {
        auto *closer = new QTimer(w);
        QObject::connect(closer, &QTimer::timeout, w, [closer] {
            if (auto *prompt = qobject_cast<MNotSelectRecovDlg *>(QApplication::activeModalWidget())) {
                prompt->close();
                closer->deleteLater();
            }
        });
        closer->start(20);
        auto *splitter = w->findChild<QWidget *>("LeftRightSplitter");
        auto *watch = new QTimer(w);
        QObject::connect(watch, &QTimer::timeout, w, [w, splitter, watch] {
            if (splitter->styleSheet().contains("checkbox_note1")) {
                w->setProperty("fmTourReady", true);
                watch->stop();
            }
        });
        watch->start(5);
        w->holdFlashAt(1);
        w->on_RecoverButton_clicked();
    });
    return w;
}

// The window maximised through its title bar: the restore button replaces
// the maximise button, and the trees keep 350 pixels.
FM_TOUR_WINDOW(scan_window_maximised)
{
    MScanDialog *w = finishedWindow();
    if (w) {
        w->findChild<QPushButton *>("ListModeButton")->click();
        showFolder(w, "100CANON");
        // Clicked once the window is up, as a user would.
        QTimer::singleShot(300, w, [w] {
            if (auto *max = w->titleBar()->findChild<QPushButton *>("maxBtn"))
                max->click();
        });
    }
    return w;
}

FM_TOUR_WINDOW(scan_window_close_prompt) { return MScanDialog::makeClosePrompt(nullptr); }

FM_TOUR_WINDOW(scan_window_stop_prompt) { return MScanDialog::makeStopPrompt(nullptr); }

// The preview window over a film found by a scan (the media player's volume,
// films made by ffmpeg): the player runs as the desktop user, reads the film
// through the scan window's data channel and its window is embedded in the
// preview window; the picture is taken from the screen while it plays.
FM_TOUR_WINDOW(preview_window_mp4_playing)
{
    QString why;
    IMDevice *unit = imageUnit(playertest::MediaVolume({"clip12.mp4", "clip10.mp4", "broken.mp4", "tone.wav"}, &why));
    if (!unit) {
        std::fprintf(stderr, "preview_window_mp4_playing: %s\n", qPrintable(why));
        return nullptr;
    }
    // The player is never root: as root a desktop user of the tour's own
    // plays the film, with a copy of the display's cookie it may read.
    static std::unique_ptr<previewtest::DesktopUserScope> user;
    if (!user) {
        user = std::make_unique<previewtest::DesktopUserScope>();
        qAddPostRoutine([] { user.reset(); });
        const QString cookie = qEnvironmentVariable("XAUTHORITY");
        if (fmtest::IsRoot() && !cookie.isEmpty()) {
            const QString copy = user->sharedFolder() + "/Xauthority";
            QFile::remove(copy);
            QFile::copy(cookie, copy);
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            qputenv("XAUTHORITY", QFile::encodeName(copy));
        }
        playertest::UseNullAudio();
        // The channel lies in an instance place of the tour's own, which the
        // player (the desktop user) is told of as well.
        static QTemporaryDir instances(fmtest::InstancePlaceTemplate("tour"));
        ::chmod(QFile::encodeName(instances.path()).constData(), 0755);
        qputenv("FM_INSTANCE_DIR", QFile::encodeName(instances.path()));
        MProcess::setExtraVariables({"ALSA_CONFIG_PATH", "FM_INSTANCE_DIR"});
        MFun::LoadPreviewExtensions();
        MMsgServer::instance().Init();
    }
    if (!user->ok())
        return nullptr;
    MScanDialog *scan = finishedWindow(unit);
    if (!scan)
        return nullptr;
    FileSystemMgr *files = scan->allFilesManager();
    QList<FileNodeFT *> films;
    QList<FileNodeFT *> stack = *files->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *n = stack.takeFirst();
        if (n->children)
            stack += *n->children;
        else if (!n->isFolder && files->nodeName(n).endsWith(".mp4", Qt::CaseInsensitive))
            films << n;
    }
    std::sort(films.begin(), films.end(),
              [files](FileNodeFT *a, FileNodeFT *b) { return files->nodeName(a) > files->nodeName(b); });
    if (films.isEmpty()) {
        delete scan;
        return nullptr;
    }
    films.first()->checkState = Qt::Checked;
    auto *dialog = new PreviewDialog(0);
    QObject::connect(dialog, &QObject::destroyed, scan, &QObject::deleteLater);
    dialog->setNodes(files, films);
    IMFileManager *owner = MKrintoSDK::root()->GetFileManagerFromFileID(films.first()->fileId);
    const qint64 bytes = owner ? qint64(owner->GetSize(films.first()->fileId)) : 0;
    dialog->updateSelectionSummary(Qt::PartiallyChecked, "1", QtHelper::FormatSize(bytes, true));
    // Started as the desktop user: from a copy that account can reach.
    dialog->playerHost()->setProgram(previewtest::WorkerForDesktopUser(QStringLiteral(FM_TESSIVO)));
    // Shot once the player's window is in and has played a moment.
    dialog->setProperty("fmTourReady", false);
    dialog->setProperty("fmTourSettleMs", 2500);
    dialog->setProperty("fmTourScreenGrab", true);
    QObject::connect(dialog->playerHost(), &MPlayerHost::embedded, dialog,
                     [dialog] { dialog->setProperty("fmTourReady", true); });
    return dialog;
}
