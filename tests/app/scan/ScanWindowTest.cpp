// The scan window against the real engine on the offscreen platform: a disk
// image with an NTFS, a FAT32 and an exFAT partition (sfdisk, attached with
// "losetup -P", filled through ntfs-3g, mtools and exfat-fuse, each holding a
// folder that was deleted), scanned through the window's own entries while
// the tests drive its buttons, check boxes and search box.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MScanDialog.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"
#include "MDirTreeAdapter.h"
#include "MFileListAdapter.h"
#include "MScanResultPane.h"
#include "MFilter.h"
#include "MFilterWidget.h"
#include "MHex.h"
#include "MDeviceView.h"
#include "MMenu.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TsanOptions.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

bool waitFor(const std::function<bool()> &done, int ms = 120000) { return fmtest::WaitFor(done, ms); }

// Log lines of the window, for the decisions it only logs.
std::mutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previous = nullptr;
void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        g_log << text;
    }
    if (g_previous)
        g_previous(type, context, text);
}
bool logged(const QString &part)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (const QString &l : g_log)
        if (l.contains(part))
            return true;
    return false;
}

// The window with a record of every id the engine handed over.
class RecordingScanDialog : public MScanDialog {
public:
    void AddFileToTempList(MFileID id) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_delivered.insert(id);
        }
        MScanDialog::AddFileToTempList(id);
    }
    QSet<MFileID> delivered()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_delivered;
    }

private:
    std::mutex m_mutex;
    QSet<MFileID> m_delivered;
};

// What each partition holds: files kept, and the folder "gone_folder" plus
// other/gone2.bin deleted after they were written.
const char *const kFill = R"(
mkdir -p "$m/keep/sub" "$m/music" "$m/other" "$m/gone_folder/inner"
head -c 5000 /dev/urandom > "$m/keep/a.bin"
head -c 12000 /dev/urandom > "$m/keep/sub/b.bin"
head -c 7000 /dev/urandom > "$m/keep/photo.jpg"
head -c 700 /dev/urandom > "$m/keep/Report.TXT"
head -c 30000 /dev/urandom > "$m/music/song.mp3"
head -c 4000 /dev/urandom > "$m/top.bin"
head -c 9000 /dev/urandom > "$m/other/c.bin"
head -c 8000 /dev/urandom > "$m/other/gone2.bin"
head -c 6000 /dev/urandom > "$m/gone_folder/g1.bin"
head -c 900 /dev/urandom > "$m/gone_folder/g2.txt"
head -c 15000 /dev/urandom > "$m/gone_folder/inner/g3.bin"
sync
rm -rf "$m/gone_folder" "$m/other/gone2.bin"
sync
)";

struct Disk {
    ~Disk();
    QString image;
    QString fatImage; // the FAT32 partition cut out of the disk image
    std::unique_ptr<fmtest::LoopDevice> loop;
    std::unique_ptr<QTemporaryDir> mountDir;
    std::unique_ptr<scantest::FuseMount> ntfsMount, exfatMount;
    SdkWrapper::DiskInfo *disk = nullptr;
    QHash<int, IMDevice *> byFs; // file-system type -> volume unit
    QString why;
};

// First sectors of the three partitions (the layout buildImage writes).
quint64 startSector(int fs) { return fs == MFS_NTFS ? 2048 : fs == MFS_FAT32 ? 83968 : 165888; }

Disk *g_disk = nullptr;

bool buildImage(const QString &image, QString *why)
{
    if (QFile::exists(image))
        return true;
    const QString tmp = image + ".tmp";
    QByteArray out;
    if (fmtest::Shell(QString("set -eu; rm -f '%1'; truncate -s 112M '%1'; printf 'label: dos\\n"
                              "start=2048, size=81920, type=7\\nstart=83968, size=81920, type=c\\n"
                              "start=165888, size=61440, type=7\\n' | sfdisk -q '%1'")
                          .arg(tmp),
                      &out) != 0) {
        *why = "sfdisk: " + QString::fromUtf8(out);
        return false;
    }
    {
        fmtest::LoopDevice loop(tmp, true);
        if (!loop.ok()) {
            *why = "losetup -P failed";
            return false;
        }
        const QString n = loop.node();
        const QString script = QString(R"(set -eu
work=$(mktemp -d); trap 'for d in "$work"/*; do mountpoint -q "$d" && umount "$d"; done; rm -rf "$work"' EXIT
mkntfs -F -Q -q -L Ntfs '%1p1' >/dev/null 2>&1
mkfs.vfat -F 32 -n FATPART '%1p2' >/dev/null
mkfs.exfat -L ExPart '%1p3' >/dev/null
m=$work/ntfs; mkdir -p "$m"; ntfs-3g '%1p1' "$m"
%2
umount "$m"
m=$work/exfat; mkdir -p "$m"; mount.exfat-fuse '%1p3' "$m"
%2
umount "$m"
export MTOOLS_SKIP_CHECK=1
i='%1p2'
mmd -i "$i" ::/keep ::/keep/sub ::/music ::/other ::/gone_folder ::/gone_folder/inner
for f in keep/a.bin:5000 keep/sub/b.bin:12000 keep/photo.jpg:7000 keep/Report.TXT:700 music/song.mp3:30000 \
         top.bin:4000 other/c.bin:9000 other/gone2.bin:8000 gone_folder/g1.bin:6000 gone_folder/g2.txt:900 \
         gone_folder/inner/g3.bin:15000; do
  head -c "${f#*:}" /dev/urandom > "$work/x"; mcopy -i "$i" "$work/x" "::/${f%%:*}"
done
mdeltree -i "$i" ::/gone_folder
mdel -i "$i" ::/other/gone2.bin
sync
)")
                                   .arg(n, QString::fromLatin1(kFill));
        if (fmtest::Shell(script, &out) != 0) {
            *why = "fill: " + QString::fromUtf8(out);
            return false;
        }
    }
    return QFile::rename(tmp, image);
}

// The volumes get drive letters by being mounted (read-only, through FUSE);
// there is no FAT driver to mount with, so the FAT32 partition is scanned as
// a partition image cut out of the disk image with dd.
bool attachDisk(Disk *d)
{
    d->loop = std::make_unique<fmtest::LoopDevice>(d->image, true);
    if (!d->loop->ok())
        return d->why = "losetup -P failed", false;
    const QString n = d->loop->node();
    d->mountDir = std::make_unique<QTemporaryDir>();
    d->ntfsMount = std::make_unique<scantest::FuseMount>(QStringList{"ntfs-3g", "-o", "ro", n + "p1"}, d->mountDir->filePath("d"));
    if (!d->ntfsMount->ok())
        return d->why = "ntfs-3g: " + d->ntfsMount->error(), false;
    d->exfatMount = std::make_unique<scantest::FuseMount>(QStringList{"mount.exfat-fuse", "-o", "ro", n + "p3"},
                                            d->mountDir->filePath("e"));
    if (!d->exfatMount->ok())
        return d->why = "exfat-fuse: " + d->exfatMount->error(), false;
    qputenv("FM_PHYSICAL_DRIVES", n.toUtf8());
    SdkWrapper *w = SdkWrapper::instance();
    int listed = 0;
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++listed; });
    w->refresh();
    waitFor([&] { return listed > 0; }, 60000);
    if (!w->diskList() || w->diskList()->isEmpty())
        return d->why = "no disk listed", false;
    d->disk = &(*w->diskList())[0];
    for (SdkWrapper::PartitionInfo *p : d->disk->partitions)
        if (p->unit && (p->unit->GetFileSystemType() == MFS_NTFS || p->unit->GetFileSystemType() == MFS_ExFAT))
            d->byFs.insert(p->unit->GetFileSystemType(), p->unit);
    if (IMDevice *fat = scantest::OpenImageUnit(d->fatImage, &d->why))
        d->byFs.insert(MFS_FAT32, fat);
    if (d->byFs.size() != 3) {
        QString seen;
        QList<IMDevice *> *units = nullptr;
        MKrintoSDK::root()->GetDeviceList(nullptr, &units, false);
        for (IMDevice *u : units ? *units : QList<IMDevice *>()) {
            seen += QString(" [%1 t%2 fs%3 img%4 %5]").arg(u->GetName()).arg(u->GetType()).arg(u->GetFileSystemType()).arg(u->IsImage()).arg(u->GetPath());
            for (IMDevice *c = u->GetFirstChild(); c; c = c->GetNextSibling())
                seen += QString(" child[%1 fs%2]").arg(c->GetName()).arg(c->GetFileSystemType());
        }
        return d->why = QString("found %1 of the 3 volumes:").arg(d->byFs.size()) + seen, false;
    }
    return true;
}

#define REQUIRE_DISK()                                                                                   \
    do {                                                                                                 \
        FM_REQUIRE_ROOT();                                                                               \
        for (const char *tool : {"sfdisk", "losetup", "mkntfs", "ntfs-3g", "mkfs.vfat", "mcopy",         \
                                 "mkfs.exfat", "mount.exfat-fuse", "fls"})                               \
            FM_REQUIRE_TOOL(tool);                                                                       \
        if (!QFile::exists("/dev/fuse"))                                                                 \
            GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                                           \
        ASSERT_TRUE(scantest::Engine::ok) << "engine not loaded";                                       \
        if (!g_disk) {                                                                                   \
            g_disk = new Disk;                                                                           \
            g_disk->image = fmtest::FixtureDir() + "/scan_window_disk.img";                              \
            ASSERT_TRUE(buildImage(g_disk->image, &g_disk->why)) << g_disk->why.toStdString();           \
            g_disk->fatImage = g_disk->image + ".fat32";                                                 \
            if (!QFile::exists(g_disk->fatImage)) {                                                      \
                ASSERT_EQ(fmtest::Run("dd", {"if=" + g_disk->image, "of=" + g_disk->fatImage, "bs=512",  \
                                             "skip=83968", "count=81920", "status=none"}), 0);           \
            }                                                                                            \
            ASSERT_TRUE(attachDisk(g_disk)) << g_disk->why.toStdString();                               \
        }                                                                                                \
    } while (0)

// Mounts go before the loop device they sit on.
Disk::~Disk()
{
    ntfsMount.reset();
    exfatMount.reset();
    loop.reset();
}

// Scans and waits for the end to be handled.
bool scanAndWait(MScanDialog *w, IMDevice *unit, int type = 1)
{
    bool ended = false;
    QObject guard;
    QObject::connect(w, &MScanDialog::scanEndHandled, &guard, [&] { ended = true; });
    if (!w->scanDevices({unit}, type, TabBtn_QuickScan))
        return false;
    return waitFor([&] { return ended && !w->isScanRunning(); });
}

int fileNodeCount(FileSystemMgr *m)
{
    int n = 0;
    QList<FileNodeFT *> stack = *m->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *node = stack.takeLast();
        if (!node->isFolder && node->fileId != kNoRecordId)
            ++n;
        if (node->children)
            stack += *node->children;
    }
    return n;
}

QSet<QString> fileNames(FileSystemMgr *m)
{
    QSet<QString> names;
    QList<FileNodeFT *> stack = *m->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *node = stack.takeLast();
        if (!node->isFolder && node->fileId != kNoRecordId)
            names.insert(m->nodeName(node).toLower());
        if (node->children)
            stack += *node->children;
    }
    return names;
}

FileNodeFT *findByName(FileSystemMgr *m, const QString &name, bool folder)
{
    QList<FileNodeFT *> stack = *m->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *node = stack.takeFirst();
        if (node->isFolder == folder && m->nodeName(node).compare(name, Qt::CaseInsensitive) == 0)
            return node;
        if (node->children)
            stack += *node->children;
    }
    return nullptr;
}

// The deleted regular files fls lists on a partition (base names, lower case).
QSet<QString> flsDeletedFiles(int fs)
{
    QByteArray out;
    fmtest::Run("fls", {"-r", "-d", "-p", "-o", QString::number(startSector(fs)), g_disk->image},
                &out);
    QSet<QString> names;
    for (const QByteArray &line : out.split('\n')) {
        const QString l = QString::fromUtf8(line);
        if (!l.startsWith("r/r") && !l.startsWith("-/r"))
            continue;
        if (l.contains("(realloc)") || l.contains("$OrphanFiles"))
            continue;
        const QString path = l.section('\t', 1);
        names.insert(path.section('/', -1).toLower());
    }
    return names;
}

QString labelText(QWidget *w, const char *name)
{
    auto *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

struct FsCase {
    int fs;
    const char *name;
};

TEST(ScanWindow, FolderAndDeletedTreesHoldWhatTheEngineFoundOnEachFileSystem)
{
    REQUIRE_DISK();
    for (const FsCase &c : {FsCase{MFS_NTFS, "NTFS"}, FsCase{MFS_FAT32, "FAT32"}, FsCase{MFS_ExFAT, "exFAT"}}) {
        SCOPED_TRACE(c.name);
        RecordingScanDialog w;
        w.show();
        ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(c.fs)));
        FileSystemMgr *all = w.allFilesManager();

        // Every distinct file id delivered is one file node, counted once.
        QSet<MFileID> files;
        for (MFileID id : w.delivered()) {
            MFileInfo info;
            readFileInfo(&info, id);
            if (info.manager && !(*info.attribute & MATTR_FOLDER))
                files.insert(id);
        }
        EXPECT_FALSE(files.isEmpty());
        EXPECT_EQ(fileNodeCount(all), files.size());
        EXPECT_EQ(w.foundFileCount(), files.size());
        EXPECT_TRUE(labelText(&w, "ScanText").contains(">" + QString::number(files.size()) + " <"))
            << labelText(&w, "ScanText").toStdString();

        // The volume is a top-level node; the deleted folder has its files in "Delete Files".
        ASSERT_TRUE(all->rootNode());
        EXPECT_TRUE(all->topLevelNodes()->contains(all->rootNode()));
        FileNodeFT *gone = findByName(w.deletedManager(), "gone_folder", true);
        ASSERT_TRUE(gone) << "no deleted folder node";
        QSet<MFileID> below;
        w.deletedManager()->collectFileIds(gone, &below);
        EXPECT_GE(below.size(), 2);
        const QSet<QString> deletedNames = fileNames(w.deletedManager());
        const QSet<QString> fls = flsDeletedFiles(c.fs);
        EXPECT_FALSE(fls.isEmpty());
        for (const QString &name : fls) {
            // A deleted FAT short name has lost its first letter; fls shows "_" there.
            bool found = deletedNames.contains(name);
            for (const QString &mine : deletedNames)
                found = found || (name.startsWith('_') && mine.mid(1) == name.mid(1));
            EXPECT_TRUE(found) << "fls lists deleted " << name.toStdString() << "; the tree has "
                               << QStringList(deletedNames.values()).join(',').toStdString();
        }
        // Only deleted files are in the deleted tree.
        QList<FileNodeFT *> stack = *w.deletedManager()->topLevelNodes();
        while (!stack.isEmpty()) {
            FileNodeFT *n = stack.takeLast();
            if (!n->isFolder) {
                MFileInfo info;
                readFileInfo(&info, n->fileId);
                EXPECT_TRUE(*info.attribute & MATTR_DELETED) << w.deletedManager()->nodeName(n).toStdString();
            }
            if (n->children)
                stack += *n->children;
        }
        // The tree view shows the volume and the "Delete Files" branch.
        w.resultPane()->updateNow();
        MDirTreeAdapter *tree = w.resultPane()->dirAdapter();
        QStringList tops;
        for (FileNodeFT *row : tree->rows())
            if (!row->parent) {
                QString text;
                QPixmap *icon = nullptr;
                tree->nodeCaption(row, &text, &icon);
                tops << text;
            }
        EXPECT_TRUE(tops.contains("Delete Files")) << tops.join('|').toStdString();
        EXPECT_GT(w.resultPane()->dirTree()->rowWidgetCount(), 0);
        EXPECT_GE(tops.size(), 2);
    }
}

// The whole-disk scan (scan type 9: "Deep Recovery", the disk-image page, a
// quick scan of a file-backed disk) lists each volume through its own
// metadata: its deleted files keep their mark, so "Delete Files" holds the
// deleted folders and the state filter's "Deleted files" finds every file
// fls calls deleted, on each file system of the disk.
TEST(ScanWindow, WholeDiskScanKeepsDeletedFilesApartFromExistingOnes)
{
    REQUIRE_DISK();
    RecordingScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->disk->unit, 9));
    EXPECT_TRUE(findByName(w.deletedManager(), "gone_folder", true)) << "no deleted folder node";
    QSet<QString> fls;
    for (const int fs : {MFS_NTFS, MFS_FAT32, MFS_ExFAT})
        fls += flsDeletedFiles(fs);
    ASSERT_FALSE(fls.isEmpty());
    auto holds = [](const QSet<QString> &mine, const QString &name) {
        // A deleted FAT short name has lost its first letter; fls shows "_" there.
        bool found = mine.contains(name);
        for (const QString &m : mine)
            found = found || (name.startsWith('_') && m.mid(1) == name.mid(1));
        return found;
    };
    const QSet<QString> deletedTree = fileNames(w.deletedManager());
    for (const QString &name : fls)
        EXPECT_TRUE(holds(deletedTree, name)) << "not in the deleted tree: " << name.toStdString();

    MFilterWidget *stateBar = w.filterBars().value(0);
    ASSERT_TRUE(stateBar && stateBar->popupMenu());
    bool applied = false;
    QObject guard;
    QObject::connect(&w, &MScanDialog::filterApplied, &guard, [&] { applied = true; });
    auto *radio = stateBar->popupMenu()->findChild<QRadioButton *>("DeleteRadio");
    ASSERT_TRUE(radio);
    radio->click();
    ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
    QSet<QString> hits;
    for (FileNodeFT *n : *w.searchManager()->topLevelNodes()) {
        MFileInfo info;
        readFileInfo(&info, n->fileId);
        EXPECT_TRUE(info.manager && (*info.attribute & MATTR_DELETED)) << w.searchManager()->nodeName(n).toStdString();
        hits.insert(w.searchManager()->nodeName(n).toLower());
    }
    for (const QString &name : fls)
        EXPECT_TRUE(holds(hits, name)) << "the deleted-files filter misses " << name.toStdString();
}

TEST(ScanWindow, RecycleBinScanHasNoDeletedTree)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"mkntfs", "ntfs-3g", "python3"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    const QString image = fmtest::FixtureDir() + "/scan_window_recycle.img";
    if (!QFile::exists(image)) {
        QByteArray out;
        ASSERT_EQ(fmtest::Shell(QString(R"(set -eu
img='%1'; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
trap 'mountpoint -q "$mnt" && umount "$mnt"; rm -rf "$work"' EXIT
truncate -s 16M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Bin "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
bin="$mnt/\$RECYCLE.BIN/S-1-5-21-100-200-300-1001"
mkdir -p "$bin" "$mnt/docs"
head -c 3000 /dev/urandom > "$mnt/docs/kept.bin"
head -c 5000 /dev/urandom > "$mnt/docs/removed.bin"
python3 - "$bin" <<'PY'
import struct, sys
rb = sys.argv[1]
def v2(path, size):
    p = path.encode('utf-16-le') + b'\0\0'
    return struct.pack('<QQQI', 2, size, 0, len(p) // 2) + p
open(rb + '/$IAB12.txt', 'wb').write(v2('C:\\docs\\report.txt', 4800))
open(rb + '/$RAB12.txt', 'wb').write(b'recycled report\n' * 300)
open(rb + '/$ICD34.bin', 'wb').write(v2('C:\\photos\\old.bin', 10240))
open(rb + '/$RCD34.bin', 'wb').write(bytes(range(256)) * 40)
PY
sync
rm "$mnt/docs/removed.bin"
umount "$mnt"
mv "$img.tmp" "$img"
)")
                                    .arg(image),
                                &out),
                  0)
            << out.toStdString();
    }
    QString why;
    IMDevice *unit = scantest::OpenImageUnit(image, &why);
    ASSERT_TRUE(unit) << why.toStdString();
    MScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    ASSERT_TRUE(w.scanRecycleBin({unit}, TabBtn_QuickScan));
    EXPECT_EQ(w.panelCaption(), "Scanning Recycle Bin");
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_EQ(w.deletedManager()->nodeCount(), 0) << "a Recycle Bin scan has no deleted tree";
    const QSet<QString> names = fileNames(w.allFilesManager());
    EXPECT_TRUE(names.contains("report.txt")) << QStringList(names.values()).join(',').toStdString();
    EXPECT_TRUE(names.contains("old.bin"));
    EXPECT_FALSE(names.contains("kept.bin")) << "a file outside the Recycle Bin";
    ASSERT_TRUE(w.allFilesManager()->rootNode());
    EXPECT_EQ(w.rootKind(w.allFilesManager()->rootNode()), MScanDialog::RootKind::RecycleBin);
}

TEST(ScanWindow, DesktopFolderScanNamesTheDesktop)
{
    REQUIRE_DISK();
    const QString desktop = MFun::GetDesktopPath();
    ASSERT_FALSE(desktop.isEmpty());
    struct Case {
        QString folder;
        const char *animation;
        const char *panel;
    } cases[] = {{desktop, "Scanning: Desktop", "Scanning Desktop"},
                 {desktop.toUpper(), "Scanning: Desktop", "Scanning Desktop"},
                 {desktop + "/", "Scanning: Desktop", "Scanning Desktop"},
                 {"/keep", "Scanning: /keep", "Scanning custom folders"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        MScanDialog w;
        bool ended = false;
        QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
        ASSERT_TRUE(w.scanPath(g_disk->byFs.value(MFS_NTFS), c.folder, TabBtn_QuickScan));
        EXPECT_EQ(w.animationCaption(), QString(c.animation));
        EXPECT_EQ(w.panelCaption(), QString(c.panel));
        w.show();
        ASSERT_TRUE(waitFor([&] { return ended; }));
    }
}

TEST(ScanWindow, FolderScanKeepsOnlyTheFolderAsItsTop)
{
    REQUIRE_DISK();
    MScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    IMDevice *unit = g_disk->byFs.value(MFS_NTFS);
    // The folder as the engine names it on this volume.
    IMFileManager *fm = nullptr;
    ASSERT_TRUE(scanAndWait(&w, unit));
    FileNodeFT *keep = findByName(w.allFilesManager(), "keep", true);
    ASSERT_TRUE(keep);
    fm = MKrintoSDK::root()->GetFileManagerFromFileID(keep->fileId);
    ASSERT_TRUE(fm);
    const QString keepPath = fm->GetFullPath(keep->fileId);
    ASSERT_TRUE(w.scanPath(unit, keepPath.toUpper(), TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return ended && !w.isScanRunning(); }));
    ASSERT_EQ(w.allFilesManager()->topLevelNodes()->size(), 1);
    FileNodeFT *top = w.allFilesManager()->topLevelNodes()->first();
    EXPECT_EQ(w.allFilesManager()->nodeName(top).toLower(), "keep");
    EXPECT_EQ(w.rootKind(top), MScanDialog::RootKind::ScanPath);
    EXPECT_EQ(fileNames(w.allFilesManager()), (QSet<QString>{"a.bin", "b.bin", "photo.jpg", "report.txt"}));
}

// Starts a deep scan of the whole disk (it runs long enough to be paused)
// and presses the pause button once files were found.
void startAndPauseDeepScan(MScanDialog *w, const bool *ended)
{
    ASSERT_TRUE(w->scanDevices({g_disk->disk->unit}, 2, TabBtn_QuickScan));
    waitFor([&] { return w->foundFileCount() > 0 || *ended; }, 30000);
    ASSERT_FALSE(*ended) << "the scan ended before it could be paused";
    QTest::mouseClick(w->findChild<QPushButton *>("PauseButton"), Qt::LeftButton);
    ASSERT_TRUE(w->callback()->IsPaused());
}

TEST(ScanWindow, PauseHoldsCountAndTimeUntilPlay)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    startAndPauseDeepScan(&w, &ended);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(w.findChild<QPushButton *>("PlayButton")->isVisibleTo(&w));
    // Whatever was in flight settles; then nothing moves for a second.
    QTest::qWait(700);
    const int nodes = w.allFilesManager()->nodeCount();
    const int found = w.foundFileCount();
    const qint64 elapsed = w.elapsedMs();
    EXPECT_TRUE(labelText(&w, "ElapsedTimeNote").contains("Scan is paused"));
    QTest::qWait(1000);
    EXPECT_EQ(w.allFilesManager()->nodeCount(), nodes);
    EXPECT_EQ(w.foundFileCount(), found);
    EXPECT_EQ(w.elapsedMs(), elapsed);
    EXPECT_TRUE(w.isScanRunning());
    QTest::mouseClick(w.findChild<QPushButton *>("PlayButton"), Qt::LeftButton);
    EXPECT_FALSE(w.callback()->IsPaused());
    ASSERT_TRUE(waitFor([&] { return ended; }));
    EXPECT_GE(w.foundFileCount(), found);
    EXPECT_GT(w.elapsedMs(), elapsed);
    EXPECT_FALSE(labelText(&w, "ElapsedTimeNote").contains("paused"));
}

TEST(ScanWindow, StopEndsTheThreadAndKeepsResults)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(w.scanDevices({g_disk->disk->unit}, 2, TabBtn_QuickScan));
    waitFor([&] { return w.foundFileCount() > 0 || !w.isScanRunning(); }, 30000);
    ASSERT_TRUE(w.isScanRunning()) << "the scan ended before it could be stopped";
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Confirm stop"
    QTest::mouseClick(w.findChild<QPushButton *>("StopButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    EXPECT_FALSE(w.isScanRunning()) << "Stop returned before the scan thread ended";
    const int found = w.foundFileCount();
    EXPECT_GT(found, 0);
    ASSERT_TRUE(waitFor([&] { return w.scanFinished(); }));
    EXPECT_EQ(w.foundFileCount(), found);
    EXPECT_EQ(fileNodeCount(w.allFilesManager()), found) << "results kept after stop";
    EXPECT_TRUE(w.findChild<QLabel *>("ScanFinishImage")->isVisibleTo(&w));
}

TEST(ScanWindow, SecondScanRequestLeavesTheRunningScanAlone)
{
    REQUIRE_DISK();
    RecordingScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    ASSERT_TRUE(w.scanDevices({g_disk->disk->unit}, 2, TabBtn_QuickScan));
    waitFor([&] { return w.foundFileCount() > 0 || ended; }, 30000);
    ASSERT_FALSE(ended);
    const int before = w.foundFileCount();
    const QList<IMDevice *> devices = w.scanDevicesList();
    EXPECT_FALSE(w.scanDevices({g_disk->byFs.value(MFS_FAT32)}, 1, TabBtn_QuickScan));
    EXPECT_FALSE(w.scanPath(g_disk->byFs.value(MFS_FAT32), "/keep", TabBtn_QuickScan));
    EXPECT_FALSE(w.scanRecycleBin({g_disk->byFs.value(MFS_FAT32)}, TabBtn_QuickScan));
    EXPECT_TRUE(logged("Error Scan Thread Running !"));
    EXPECT_TRUE(w.isScanRunning());
    EXPECT_GE(w.foundFileCount(), before) << "counters were reset";
    EXPECT_EQ(w.scanDevicesList(), devices);
    EXPECT_TRUE(w.panelCaption().isEmpty());
    ASSERT_TRUE(waitFor([&] { return ended; }));
    QSet<MFileID> files;
    for (MFileID id : w.delivered()) {
        MFileInfo info;
        readFileInfo(&info, id);
        if (info.manager && !(*info.attribute & MATTR_FOLDER))
            files.insert(id);
    }
    EXPECT_EQ(fileNodeCount(w.allFilesManager()), files.size()) << "the first scan's results stay whole";
}

// Presses a button of the modal box once it is up.
void pressInBoxLater(const char *button)
{
    QTimer::singleShot(300, [button] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        auto *b = box->findChild<QPushButton *>(button);
        ASSERT_TRUE(b) << button;
        b->click();
    });
}

TEST(ScanWindow, ClosePromptClosesOnlyOnCloseSoftware)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(w.scanDevices({g_disk->disk->unit}, 2, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return w.isScanRunning(); }));
    // The box's own close button, then "Continue scanning": the window and the scan stay.
    for (const char *button : {"Close", "Ok"}) {
        SCOPED_TRACE(button);
        pressInBoxLater(button);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isScanRunning());
        EXPECT_FALSE(w.callback()->IsCancelled());
    }
    // "Close software": the scan ends, then the window closes.
    pressInBoxLater("Cancel");
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isScanRunning());
}

TEST(ScanWindow, ClosingAfterTheScanAsksFirst)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_FAT32)));
    for (const char *button : {"closeBtn", "mainBtn"}) {
        SCOPED_TRACE(button);
        pressInBoxLater(button);
        w.close();
        EXPECT_TRUE(w.isVisible());
    }
    pressInBoxLater("subButton");
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST(ScanWindow, HomeEndsTheScanBeforeTheMainWindowShows)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    bool home = false, threadEnded = false;
    QObject::connect(&w, &MScanDialog::returnedHome, [&] {
        home = true;
        threadEnded = !w.isScanRunning();
    });
    ASSERT_TRUE(w.scanDevices({g_disk->disk->unit}, 2, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return w.isScanRunning(); }));
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
    QTest::mouseClick(w.findChild<QPushButton *>("HomeButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    EXPECT_TRUE(home);
    EXPECT_TRUE(threadEnded);
    EXPECT_FALSE(w.isVisible());
}

TEST(ScanWindow, ChecksPropagateAndTheFooterCountsEachFileOnce)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    FileSystemMgr *all = w.allFilesManager();
    FileNodeFT *keep = findByName(all, "keep", true);
    FileNodeFT *sub = findByName(all, "sub", true);
    ASSERT_TRUE(keep && sub && keep->parent);

    w.setNodeCheckState(keep, Qt::Checked);
    QList<FileNodeFT *> stack{keep};
    while (!stack.isEmpty()) {
        FileNodeFT *n = stack.takeLast();
        EXPECT_EQ(n->checkState, Qt::Checked);
        if (n->children)
            stack += *n->children;
    }
    EXPECT_EQ(keep->parent->checkState, Qt::PartiallyChecked);
    EXPECT_EQ(labelText(&w, "SelectText2"), "4");

    // Unchecking the only file of sub: sub unchecked, keep partial; checking it again: all checked.
    FileNodeFT *b = sub->children->first();
    w.setNodeCheckState(b, Qt::Unchecked);
    EXPECT_EQ(sub->checkState, Qt::Unchecked);
    EXPECT_EQ(keep->checkState, Qt::PartiallyChecked);
    w.setNodeCheckState(b, Qt::Checked);
    EXPECT_EQ(sub->checkState, Qt::Checked);
    EXPECT_EQ(keep->checkState, Qt::Checked);
    w.setNodeCheckState(keep, Qt::Unchecked);
    EXPECT_EQ(keep->parent->checkState, Qt::Unchecked);
    EXPECT_EQ(labelText(&w, "SelectText2"), "0");

    // "Select all" marks the shown folder and below.
    w.showNode(sub);
    w.findChild<QCheckBox *>("SelectAll")->click();
    EXPECT_EQ(sub->checkState, Qt::Checked);
    EXPECT_EQ(keep->checkState, Qt::PartiallyChecked);
    EXPECT_EQ(labelText(&w, "SelectText2"), "1");
    w.showNode(nullptr);
    w.findChild<QCheckBox *>("SelectAll")->click();
    EXPECT_EQ(w.findChild<QCheckBox *>("SelectAll")->checkState(), Qt::Unchecked) << "nothing shown";
    w.setNodeCheckState(sub, Qt::Unchecked);

    // A deleted file checked in both trees is one file in the footer and to recover.
    FileNodeFT *gone2 = findByName(all, "gone2.bin", false);
    FileNodeFT *gone2Deleted = findByName(w.deletedManager(), "gone2.bin", false);
    ASSERT_TRUE(gone2 && gone2Deleted);
    w.setNodeCheckState(gone2, Qt::Checked);
    w.setNodeCheckState(gone2Deleted, Qt::Checked);
    EXPECT_EQ(labelText(&w, "SelectText2"), "1");
    EXPECT_EQ(w.chosenFileNodes().size(), 1);

    // Type-tab marks leave the folder tab alone, and the footer follows the shown tab.
    QTest::mouseClick(w.findChild<QPushButton *>("FileType"), Qt::LeftButton);
    EXPECT_EQ(labelText(&w, "SelectText2"), "0");
    FileNodeFT *image = w.typeManager()->categoryNode(FileExtIconMgr::Image);
    ASSERT_TRUE(image);
    w.setNodeCheckState(image, Qt::Checked);
    EXPECT_EQ(labelText(&w, "SelectText2"), "1");
    FileNodeFT *photo = findByName(all, "photo.jpg", false);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->checkState, Qt::Unchecked);
    QTest::mouseClick(w.findChild<QPushButton *>("FileLocation"), Qt::LeftButton);
    EXPECT_EQ(labelText(&w, "SelectText2"), "1") << "the gone2.bin of the folder tab";
}

TEST(ScanWindow, KeywordMatchingAFolderListsEveryFileBelowIt)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    struct Case {
        const char *keyword;
        QSet<QString> files;
    } cases[] = {{"KEEP", {"a.bin", "b.bin", "photo.jpg", "report.txt"}},
                 {"report", {"report.txt"}},
                 {"SUB", {"b.bin"}},
                 {".mp3", {"song.mp3"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyword);
        bool applied = false;
        QObject guard;
        QObject::connect(&w, &MScanDialog::filterApplied, &guard, [&] { applied = true; });
        w.setKeyword(c.keyword);
        ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
        EXPECT_TRUE(w.searchMode());
        QSet<QString> hits;
        for (FileNodeFT *n : *w.searchManager()->topLevelNodes())
            hits.insert(w.searchManager()->nodeName(n).toLower());
        EXPECT_EQ(hits, c.files);
        EXPECT_EQ(w.searchManager()->topLevelNodes()->size(), c.files.size()) << "a file listed twice";
    }
    // Back from search: the folder tab again.
    bool applied = false;
    QObject::connect(&w, &MScanDialog::filterApplied, [&] { applied = true; });
    QTest::mouseClick(w.findChild<QPushButton *>("BackFromSearchButton"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
    EXPECT_FALSE(w.searchMode());
    EXPECT_EQ(w.searchManager()->nodeCount(), 0);
}

TEST(ScanWindow, FilterChangesDuringAScanEndWithTheLastCriteria)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    ASSERT_TRUE(w.scanDevices({g_disk->byFs.value(MFS_NTFS)}, 1, TabBtn_QuickScan));
    const char *keywords[] = {"b", "bin", "zz", "g", "keep"};
    int round = 0;
    while (!ended) {
        w.setKeyword(keywords[round++ % 5]);
        QTest::qWait(3);
    }
    // The last change wins, whatever ran when it came.
    int applied = 0;
    QObject::connect(&w, &MScanDialog::filterApplied, [&] { ++applied; });
    w.setKeyword("keep");
    ASSERT_TRUE(waitFor([&] { return applied > 0; }, 10000));
    QTest::qWait(300);
    QSet<QString> hits;
    for (FileNodeFT *n : *w.searchManager()->topLevelNodes())
        hits.insert(w.searchManager()->nodeName(n).toLower());
    EXPECT_EQ(hits, (QSet<QString>{"a.bin", "b.bin", "photo.jpg", "report.txt"}));
}

TEST(ScanWindow, ImageSuffixSwitchesToThumbnailsAndFolderRowsOpen)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton *>("FileType"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    ASSERT_FALSE(w.iconMode());
    FileTypeMgr *types = w.typeManager();
    auto suffix = [&](int category) {
        FileNodeFT *c = types->categoryNode(category);
        return c && c->children && !c->children->isEmpty() ? c->children->first() : nullptr;
    };
    FileNodeFT *mp3 = suffix(FileExtIconMgr::Audio);
    ASSERT_TRUE(mp3);
    w.onTypeTreeItemClicked(mp3);
    EXPECT_FALSE(w.iconMode()) << "Audio keeps the list";
    FileNodeFT *jpg = suffix(FileExtIconMgr::Image);
    ASSERT_TRUE(jpg);
    w.onTypeTreeItemClicked(jpg);
    EXPECT_TRUE(w.iconMode()) << "Image shows thumbnails";
    EXPECT_EQ(w.shownNode(), jpg);

    // Back on the folder tab, a double click on a folder row opens it and marks it in the tree.
    QTest::mouseClick(w.findChild<QPushButton *>("FileLocation"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    FileNodeFT *keep = findByName(w.allFilesManager(), "keep", true);
    ASSERT_TRUE(keep);
    w.showNode(keep);
    w.resultPane()->updateNow();
    FmRecyclerMultiColumnListView *list = w.resultPane()->fileList();
    MFileListAdapter *rows = w.resultPane()->listAdapter();
    QWidget *subRow = nullptr;
    for (const RowHolder &h : list->rowHolders())
        if (w.allFilesManager()->nodeName(rows->nodeAt(h.row)) == "sub")
            subRow = h.container;
    ASSERT_TRUE(subRow);
    QTest::mouseDClick(subRow, Qt::LeftButton, {}, QPoint(subRow->width() / 2, subRow->height() / 2));
    FileNodeFT *sub = findByName(w.allFilesManager(), "sub", true);
    EXPECT_EQ(w.shownNode(), sub);
    w.resultPane()->updateNow();
    EXPECT_EQ(w.resultPane()->dirAdapter()->currentNode(), sub);
    EXPECT_TRUE(w.resultPane()->dirAdapter()->rows().contains(sub));
    EXPECT_EQ(rows->rowCount(), sub->children ? sub->children->size() : 0);
}

TEST(ScanWindow, FilterBarStateKeepsDeletedOrExistingFilesAndClearBringsAllBack)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    MFilterWidget *stateBar = w.filterBars().value(0);
    ASSERT_TRUE(stateBar && stateBar->popupMenu());
    struct Case {
        const char *radio;
        bool deleted;
    } cases[] = {{"DeleteRadio", true}, {"ExistRadio", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radio);
        // What the engine says of each found file, apart from the window's filter.
        QSet<MFileID> expected;
        for (MFileID id : w.foundFiles()) {
            MFileInfo info;
            readFileInfo(&info, id);
            if (info.manager && bool(*info.attribute & MATTR_DELETED) == c.deleted)
                expected.insert(id);
        }
        ASSERT_FALSE(expected.isEmpty());
        bool applied = false;
        QObject guard;
        QObject::connect(&w, &MScanDialog::filterApplied, &guard, [&] { applied = true; });
        auto *radio = stateBar->popupMenu()->findChild<QRadioButton *>(c.radio);
        ASSERT_TRUE(radio);
        radio->click();
        ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
        EXPECT_TRUE(w.searchMode());
        EXPECT_TRUE(w.findChild<QPushButton *>("CancelFilter")->isVisibleTo(&w));
        QSet<MFileID> hits;
        QSet<QString> names;
        for (FileNodeFT *n : *w.searchManager()->topLevelNodes()) {
            hits.insert(n->fileId);
            names.insert(w.searchManager()->nodeName(n).toLower());
        }
        EXPECT_EQ(hits, expected);
        if (c.deleted) {
            for (const QString &name : flsDeletedFiles(MFS_NTFS))
                EXPECT_TRUE(names.contains(name)) << name.toStdString();
        } else {
            EXPECT_TRUE(names.contains("a.bin") && !names.contains("g1.bin"));
        }
        // The list shows the hits.
        w.resultPane()->updateNow();
        EXPECT_EQ(w.resultPane()->contentRows().size(), hits.size());
    }
    bool applied = false;
    QObject::connect(&w, &MScanDialog::filterApplied, [&] { applied = true; });
    QTest::mouseClick(w.findChild<QPushButton *>("CancelFilter"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
    EXPECT_FALSE(w.searchMode());
    EXPECT_EQ(stateBar->active(), 0);
    EXPECT_TRUE(w.resultFilter()->isEmpty());
}

TEST(ScanWindow, FilesOpenThroughThePreviewHookAndTheHexEntryShowsTheirBytes)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    FileNodeFT *keep = findByName(w.allFilesManager(), "keep", true);
    FileNodeFT *file = findByName(w.allFilesManager(), "a.bin", false);
    ASSERT_TRUE(keep && file);
    auto actionOf = [&](QMenu *menu, const QString &text) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };

    // With a preview window installed, every way of opening a file goes to it.
    QList<QPair<FileNodeFT *, bool>> opened;
    MScanDialog::setPreviewOpener([&](MScanDialog *window, FileNodeFT *node, bool hex) {
        EXPECT_EQ(window, &w);
        opened.append({node, hex});
    });
    w.showNode(keep);
    w.resultPane()->updateNow();
    QWidget *fileRow = nullptr;
    for (const RowHolder &h : w.resultPane()->fileList()->rowHolders())
        if (w.resultPane()->listAdapter()->nodeAt(h.row) == file)
            fileRow = h.container;
    ASSERT_TRUE(fileRow);
    QTest::mouseDClick(fileRow, Qt::LeftButton, {}, QPoint(fileRow->width() / 2, fileRow->height() / 2));
    std::unique_ptr<QMenu> menu(w.makeMenu(file));
    QAction *preview = actionOf(menu.get(), "Preview item");
    QAction *hex = actionOf(menu.get(), "Preview item in HEX mode");
    ASSERT_TRUE(preview && hex);
    EXPECT_TRUE(hex->isEnabled());
    preview->trigger();
    hex->trigger();
    using Open = QPair<FileNodeFT *, bool>;
    EXPECT_EQ(opened, (QList<Open>{Open{file, false}, Open{file, false}, Open{file, true}}));
    EXPECT_EQ(w.shownNode(), keep) << "a file never replaces the shown folder";
    MScanDialog::setPreviewOpener(nullptr);

    // Without one, the hex entry runs the sector viewer on the file, whose hex
    // view shows the bytes The Sleuth Kit reads for it.
    const QString start = QString::number(startSector(MFS_NTFS));
    QByteArray listing, bytes;
    fmtest::Run("fls", {"-r", "-p", "-o", start, g_disk->image}, &listing);
    QString inode;
    for (const QByteArray &line : listing.split('\n'))
        if (QString::fromUtf8(line).section('\t', 1) == "keep/a.bin")
            inode = QString::fromUtf8(line).section(' ', 1).section(':', 0, 0);
    ASSERT_FALSE(inode.isEmpty());
    ASSERT_EQ(fmtest::Run("icat", {"-o", start, g_disk->image, inode}, &bytes), 0);
    qint64 shownSize = -1;
    int shownLines = 0;
    QList<QByteArray> shownRows;
    bool viewerShown = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *viewer = qobject_cast<MDeviceView *>(window);
        if (!viewer)
            return;
        viewerShown = true;
        // Read once the window is laid out, then close it as the user would.
        QTimer::singleShot(300, viewer, [&, viewer] {
            MHex *view = viewer->hexView();
            shownSize = view->dataSize();
            shownLines = view->visibleLines();
            for (int row = 0; row < view->visibleLines() && row * 16 < bytes.size(); ++row)
                shownRows.append(view->rowBytes(row));
            viewer->on_Close_clicked();
        });
    });
    hex->trigger(); // returns when the modal viewer closes
    ASSERT_TRUE(viewerShown);
    ASSERT_GT(shownLines, 2);
    EXPECT_EQ(shownSize, bytes.size());
    ASSERT_FALSE(shownRows.isEmpty());
    for (int row = 0; row < shownRows.size(); ++row)
        EXPECT_EQ(shownRows[row], bytes.mid(row * 16, 16)) << "row " << row;
}

TEST(ScanWindow, QuickScanOfAVirtualDiskIsRedoneDeepOverTheWholeDisk)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    IMDevice *ntfs = g_disk->byFs.value(MFS_NTFS);
    ASSERT_TRUE(w.scanDevices({ntfs}, 8, TabBtn_QuickScan));
    EXPECT_EQ(w.scanTitle(), "Delete Scan");
    // The loop disk is file-backed: the deep pass is replaced by a scan of the whole disk.
    ASSERT_TRUE(waitFor([&] { return logged("rescan full disk"); }, 120000));
    ASSERT_TRUE(waitFor([&] { return w.scanType() == 9 || w.scanType() == 10; }, 60000));
    EXPECT_EQ(w.scanDevicesList(), QList<IMDevice *>{g_disk->disk->unit});
    EXPECT_EQ(w.scanTitle(), "Deep Scan");
    w.Exit();
    EXPECT_FALSE(w.isScanRunning());
}

TEST(ScanWindow, StopBeforeTheRescanSkipsIt)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    // Stop as soon as the engine enters its deep pass, before the rescan step.
    QObject::connect(&w, &MScanDialog::scanTypeChange, &w, [&](qint32 type) {
        if (type != 8)
            return;
        QTimer::singleShot(0, &w, [&] {
            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
            QMetaObject::invokeMethod(&w, "on_StopButton_clicked");
            MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
        });
    }, Qt::QueuedConnection);
    ASSERT_TRUE(w.scanDevices({g_disk->byFs.value(MFS_NTFS)}, 8, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return logged("skip rescan, use click stop"); }, 120000));
    QTest::qWait(300);
    EXPECT_FALSE(w.isScanRunning());
    EXPECT_EQ(w.scanDevicesList(), QList<IMDevice *>{g_disk->byFs.value(MFS_NTFS)});
}

// Runs before the engine's own tear-down: the device list and the loop disk go first.
class DiskTearDown : public ::testing::Environment {
public:
    void TearDown() override
    {
        SdkWrapper::release();
        delete g_disk;
        g_disk = nullptr;
    }
};

} // namespace

TEST(ScanWindow, RestoreNowWritesTheCheckedFilesAsIcatReadsThem)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, g_disk->byFs.value(MFS_NTFS)));
    FileNodeFT *keep = findByName(w.allFilesManager(), "keep", true);
    ASSERT_TRUE(keep);
    w.setNodeCheckState(keep, Qt::Checked);
    QTemporaryDir target;
    FlowDriver driver(target.path());
    MRecoveryDlg::rememberedFolder.clear();
    QTest::mouseClick(w.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));

    // Every file below keep, as The Sleuth Kit reads it from the same partition.
    const QString start = QString::number(startSector(MFS_NTFS));
    QByteArray listing;
    fmtest::Run("fls", {"-r", "-p", "-u", "-o", start, g_disk->image}, &listing);
    const QStringList stamps = QDir(target.path() + "/FMDR").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(stamps.size(), 1);
    const QString stamp = target.path() + "/FMDR/" + stamps.first();
    int compared = 0;
    for (const QByteArray &line : listing.split('\n')) {
        const QString l = QString::fromUtf8(line);
        const QString path = l.section('\t', 1);
        if (!l.startsWith("r/r") || !path.startsWith("keep/"))
            continue;
        const QString inode = l.section(' ', 1).section(':', 0, 0);
        QByteArray bytes;
        ASSERT_EQ(fmtest::Run("icat", {"-o", start, g_disk->image, inode}, &bytes), 0);
        QStringList found;
        for (QDirIterator it(stamp, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (f.endsWith("/" + path))
                found << f;
        }
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        QFile f(found.first());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes) << path.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 2);
}

TEST(ScanWindow, RestoreNowDuringAPausedScanResumesItAfterwards)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    startAndPauseDeepScan(&w, &ended);
    if (HasFatalFailure())
        return;
    QTest::qWait(500);
    FileNodeFT *file = nullptr;
    for (FileNodeFT *n : *w.allFilesManager()->topLevelNodes()) {
        QList<FileNodeFT *> stack{n};
        while (!stack.isEmpty() && !file) {
            FileNodeFT *at = stack.takeLast();
            if (!at->isFolder && at->fileId != kNoRecordId)
                file = at;
            else if (at->children)
                stack += *at->children;
        }
    }
    ASSERT_TRUE(file);
    w.setNodeCheckState(file, Qt::Checked);
    QTemporaryDir target;
    FlowDriver driver(target.path());
    driver.cancelSave = true;
    QTest::mouseClick(w.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
    EXPECT_EQ(driver.seen, QStringList{"save"});
    EXPECT_FALSE(w.callback()->IsPaused()) << "the scan goes on after the recovery";
    EXPECT_TRUE(w.findChild<QPushButton *>("PauseButton")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QPushButton *>("PlayButton")->isVisibleTo(&w));
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Confirm stop"
    QTest::mouseClick(w.findChild<QPushButton *>("StopButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-scan-window");
    QApplication app(argc, argv);
    g_previous = qInstallMessageHandler(recordLog);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    ::testing::AddGlobalTestEnvironment(new DiskTearDown);
    return RUN_ALL_TESTS();
}
