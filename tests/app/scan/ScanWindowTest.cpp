// The scan window against the real engine on the offscreen platform: a disk
// image with an NTFS, a FAT32 and an exFAT partition (sfdisk, attached with
// "losetup -P", filled through ntfs-3g, mtools and exfat-fuse, each holding a
// folder that was deleted), scanned through the window's own entries while
// the tests drive its buttons, check boxes and search box.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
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
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MWaitDialogs.h"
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
#include "MElidedLabel.h"
#include "MMenu.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TsanOptions.h"
#include "MApplication.h"
#include "MLanguage.h"
#include "MPathFrame.h"
#include "MRawInfo.h"
#include "storage/Storage.h"
#include "MPreviewTile.h"
#include "MScanNotices.h"
#include "MIODeviceServer.h"
#include "MIODevice.h"
#include "PreviewDialog.h"
#include "FmRecyclerListView.h"
#include "MPreviewLoader.h"
#include "PreviewItem.h"
#include "PreviewList.h"
#include "QtHelper.h"
#include "RightTitleBar.h"
#include <QScrollBar>
#include <QSplitter>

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
void clearLog()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log.clear();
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
sync -f "$m"
rm -rf "$m/gone_folder" "$m/other/gone2.bin"
)";

// The test disk. No record or unit of the device list is kept here: a
// refresh (a test's own, or one that another program's device event starts)
// replaces the list and may release the units of the one it replaces, so
// every test looks them up when it needs them (diskRecord, unitOf).
struct Disk {
    ~Disk();
    QString image;
    QString fatImage; // the FAT32 partition cut out of the disk image
    std::unique_ptr<fmtest::LoopDevice> loop;
    std::unique_ptr<QTemporaryDir> mountDir;
    std::unique_ptr<scantest::FuseMount> ntfsMount, exfatMount;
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
. '%3'
mkntfs -F -Q -q -L Ntfs '%1p1' >/dev/null 2>&1
mkfs.vfat -F 32 -n FATPART '%1p2' >/dev/null
mkfs.exfat -L ExPart '%1p3' >/dev/null
m=$work/ntfs; mkdir -p "$m"; ntfs-3g '%1p1' "$m"
%2
fuse_unmount "$m" '%1p1'
m=$work/exfat; mkdir -p "$m"; mount.exfat-fuse '%1p3' "$m"
%2
fuse_unmount "$m" '%1p3'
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
# What the tools and the unmounted volumes wrote through the partitions' nodes
# is in the image before it is kept.
sync '%1p1' '%1p2' '%1p3'
)")
                                   .arg(n, QString::fromLatin1(kFill), fmtest::FuseUnmountScript());
        if (fmtest::Shell(script, &out) != 0) {
            *why = "fill: " + QString::fromUtf8(out);
            return false;
        }
    }
    return QFile::rename(tmp, image);
}

// The device list's record of the test disk (the only disk listed), once
// the list is there: a refresh under way is waited for.
SdkWrapper::DiskInfo *diskRecord()
{
    SdkWrapper *w = SdkWrapper::instance();
    waitFor([&] { return w->isReady(); }, 60000);
    SdkWrapper::DiskList *disks = w->diskList();
    return disks && !disks->isEmpty() ? &(*disks)[0] : nullptr;
}

IMDevice *diskUnit()
{
    SdkWrapper::DiskInfo *disk = diskRecord();
    return disk ? disk->unit : nullptr;
}

// The unit of one of the disk's volumes: the NTFS and exFAT partitions of
// the disk record, the FAT32 partition as its image.
IMDevice *unitOf(int fs)
{
    SdkWrapper::DiskInfo *disk = diskRecord();
    if (!disk)
        return nullptr;
    if (fs != MFS_FAT32) {
        for (SdkWrapper::PartitionInfo *p : disk->partitions)
            if (p->unit && p->unit->GetFileSystemType() == fs)
                return p->unit;
        return nullptr;
    }
    if (SdkWrapper::PartitionList *images = SdkWrapper::instance()->imagePartitionList())
        for (SdkWrapper::PartitionInfo &p : *images)
            if (p.unit && p.unit->GetFileSystemType() == fs && QFileInfo(p.unit->GetPath()) == QFileInfo(g_disk->fatImage))
                return p.unit;
    return nullptr;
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
    // The FAT32 partition image joins the engine's units; the listing below
    // hands it over with the disk.
    if (!scantest::OpenImageUnit(d->fatImage, &d->why))
        return false;
    SdkWrapper *w = SdkWrapper::instance();
    // The cases start from a wrapper at rest (a refresh one asks for is a new one).
    scantest::Relist();
    if (!w->diskList() || w->diskList()->isEmpty())
        return d->why = "no disk listed", false;
    int found = 0;
    for (int fs : {MFS_NTFS, MFS_FAT32, MFS_ExFAT})
        found += unitOf(fs) ? 1 : 0;
    if (found != 3) {
        QString seen;
        QList<IMDevice *> *units = nullptr;
        MKrintoSDK::root()->GetDeviceList(nullptr, &units, false);
        for (IMDevice *u : units ? *units : QList<IMDevice *>()) {
            seen += QString(" [%1 t%2 fs%3 img%4 %5]").arg(u->GetName()).arg(u->GetType()).arg(u->GetFileSystemType()).arg(u->IsImage()).arg(u->GetPath());
            for (IMDevice *c = u->GetFirstChild(); c; c = c->GetNextSibling())
                seen += QString(" child[%1 fs%2]").arg(c->GetName()).arg(c->GetFileSystemType());
        }
        return d->why = QString("found %1 of the 3 volumes:").arg(found) + seen, false;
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

// Veskar's language as it starts (English, its translation loaded), for a
// case that checks texts: an earlier case of the program may have chosen
// another, or left none loaded.
void useEnglish()
{
    MLanguage::instance()->addBuiltInTranslations();
    QtHelper::SetLanguageID(1, false);
}

TEST(ScanWindow, FolderAndDeletedTreesHoldWhatTheEngineFoundOnEachFileSystem)
{
    REQUIRE_DISK();
    // The branch names are checked in English, as Veskar starts, whatever
    // language an earlier case of the program chose.
    useEnglish();
    for (const FsCase &c : {FsCase{MFS_NTFS, "NTFS"}, FsCase{MFS_FAT32, "FAT32"}, FsCase{MFS_ExFAT, "exFAT"}}) {
        SCOPED_TRACE(c.name);
        RecordingScanDialog w;
        w.show();
        ASSERT_TRUE(scanAndWait(&w, unitOf(c.fs)));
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

        // The volume is a top-level node; the deleted folder has its files in "Deleted Files".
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
        // The tree view shows the volume and the "Deleted Files" branch.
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
        EXPECT_TRUE(tops.contains("Deleted Files")) << tops.join('|').toStdString();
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
    ASSERT_TRUE(scanAndWait(&w, diskUnit(), 9));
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
sync -f "$mnt"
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
    // The desktop of the person at the screen lies on the NTFS volume.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString desktop = g_disk->mountDir->filePath("d") + "/keep";
    QFile dirs(config.filePath("user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n");
    dirs.close();
    fmtest::RestoredEnv configHome("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_EQ(MFun::GetDesktopPath(), desktop);
    const QString music = g_disk->mountDir->filePath("d") + "/music";
    struct Case {
        QString folder;
        QString animation;
        const char *panel;
    } cases[] = {{desktop, "Scanning: Desktop", "Scanning Desktop"},
                 {desktop + "/", "Scanning: Desktop", "Scanning Desktop"},
                 {music, "Scanning: " + music, "Scanning custom folders"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        MScanDialog w;
        bool ended = false;
        QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
        ASSERT_TRUE(w.scanPath(unitOf(MFS_NTFS), c.folder, TabBtn_QuickScan));
        EXPECT_EQ(w.animationCaption(), c.animation);
        EXPECT_EQ(w.panelCaption(), QString(c.panel));
        w.show();
        ASSERT_TRUE(waitFor([&] { return ended; }));
    }
}

// A folder as the user names it (its path below the volume's mount point)
// and as the engine names it ("E:/keep"): the same folder is the scan's top.
TEST(ScanWindow, FolderScanKeepsOnlyTheFolderAsItsTop)
{
    REQUIRE_DISK();
    MScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    IMDevice *unit = unitOf(MFS_NTFS);
    IMFileManager *fm = nullptr;
    ASSERT_TRUE(scanAndWait(&w, unit));
    FileNodeFT *keep = findByName(w.allFilesManager(), "keep", true);
    ASSERT_TRUE(keep);
    fm = MKrintoSDK::root()->GetFileManagerFromFileID(keep->fileId);
    ASSERT_TRUE(fm);
    const QString enginePath = fm->GetFullPath(keep->fileId);
    const QString mounted = g_disk->mountDir->filePath("d") + "/keep";
    for (const QString &folder : {mounted, enginePath.toUpper()}) {
        SCOPED_TRACE(folder.toStdString());
        ended = false;
        ASSERT_TRUE(w.scanPath(unit, folder, TabBtn_QuickScan));
        // Until a folder of it is found, the path bar names the folder scanned.
        EXPECT_EQ(w.findChild<MPathFrame *>("PathFrame")->path(), QDir::toNativeSeparators(folder));
        ASSERT_TRUE(waitFor([&] { return ended && !w.isScanRunning(); }));
        ASSERT_EQ(w.allFilesManager()->topLevelNodes()->size(), 1);
        FileNodeFT *top = w.allFilesManager()->topLevelNodes()->first();
        EXPECT_EQ(w.allFilesManager()->nodeName(top).toLower(), "keep");
        EXPECT_EQ(w.rootKind(top), MScanDialog::RootKind::ScanPath);
        EXPECT_EQ(fileNames(w.allFilesManager()), (QSet<QString>{"a.bin", "b.bin", "photo.jpg", "report.txt"}));
    }
    // A folder of another volume is no folder of this one: nothing starts.
    EXPECT_FALSE(w.scanPath(unit, g_disk->mountDir->filePath("e") + "/keep", TabBtn_QuickScan));
    EXPECT_FALSE(w.isScanRunning());
}

// What a scan reads is named in the path bar from its start, before (and
// whether or not) anything is found: the disk by its number, its free space,
// a volume by its name.
TEST(ScanWindow, PathBarNamesWhatIsScanned)
{
    REQUIRE_DISK();
    // A second disk whose first 4 MiB hold an empty partition and the rest is free space.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("free.img");
    ASSERT_EQ(fmtest::Shell(QString("set -e; truncate -s 24M '%1'; printf 'label: dos\\nstart=2048, size=8192, "
                                    "type=83\\n' | sfdisk -q '%1'").arg(image)),
              0);
    fmtest::LoopDevice extra(image, true, true);
    ASSERT_TRUE(extra.ok());
    const QByteArray drives = qgetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", drives + ":" + extra.node().toUtf8());
    const auto listBack = qScopeGuard([&] {
        qputenv("FM_PHYSICAL_DRIVES", drives);
        scantest::Relist();
    });
    ASSERT_TRUE(scantest::Relist());
    const int number = fmplat::DiskNumberOfDevice(extra.node());
    const SdkWrapper::DiskInfo *disk = nullptr;
    for (const SdkWrapper::DiskInfo &d : *SdkWrapper::instance()->diskList())
        if (d.diskNumber == number)
            disk = &d;
    ASSERT_TRUE(disk) << "disk " << number << " is not listed";
    IMDevice *freeSpace = nullptr;
    for (SdkWrapper::PartitionInfo *p : disk->partitions)
        if (p->unit && p->unit->GetFileSystemType() == MFS_FreeSpace)
            freeSpace = p->unit;
    ASSERT_TRUE(freeSpace) << "the disk's last 20 MiB are free space";
    const SdkWrapper::PartitionInfo *ntfs = SdkWrapper::instance()->partitionOfDevice(unitOf(MFS_NTFS));
    ASSERT_TRUE(ntfs);

    MScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    auto *bar = w.findChild<MPathFrame *>("PathFrame");
    const QString n = QString::number(number);
    const struct {
        IMDevice *unit;
        qint32 type;
        QString caption;
        bool holdsFiles;
    } cases[] = {
        {freeSpace, 2, "Disk " + n + " free space", false},
        {disk->unit, 2, "Disk " + n, false},
        {ntfs->unit, 1, ntfs->displayName, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        ended = false;
        ASSERT_TRUE(w.scanDevices({c.unit}, c.type, TabBtn_DeepRecovery));
        EXPECT_EQ(bar->components(), QStringList{c.caption});
        EXPECT_EQ(w.scanTargetCaption(), c.caption);
        ASSERT_TRUE(waitFor([&] { return ended && !w.isScanRunning(); }));
        // Nothing found: the scan is still named; else the folder shown names itself.
        EXPECT_EQ(w.shownNode() != nullptr, c.holdsFiles);
        if (!c.holdsFiles) {
            EXPECT_EQ(bar->components(), QStringList{c.caption});
        }
    }
}

// Holds the engine's thread in one report of a scan, as a slow disk would,
// until the test lets it go: the test presses Pause meanwhile, so the pause
// catches the scan before its end on any machine. It is let go at the latest
// before the window it holds goes: declared before the window, and let go by a
// guard declared after it.
class ScanReportGate {
public:
    using Match = std::function<bool(qint32 code, const void *data)>;
    ~ScanReportGate() { release(); }
    // The first report that match accepts is held; match runs under the gate's
    // lock, one report at a time.
    void attach(MCallBack *cb, Match match)
    {
        m_match = std::move(match);
        cb->setEventProbe([this](IMDevice *, qint32 code, const void *data) { onReport(code, data); });
    }
    bool held() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }

private:
    void onReport(qint32 code, const void *data)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_held || m_released || !m_match(code, data))
            return;
        m_held = true;
        m_wake.wait(lock, [this] { return m_released; });
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Match m_match;
    bool m_held = false;
    bool m_released = false;
};

// Starts a scan of the whole disk and presses the pause button once files were
// found: the engine is held at its second found-file report (the first one
// reached the window) until the button was pressed, and then it waits where a
// user's pause holds it.
void startAndPauseDeepScan(MScanDialog *w, const bool *ended, ScanReportGate *gate)
{
    gate->attach(w->callback(), [records = 0](qint32 code, const void *) mutable {
        return code == MEvent_RecordAdded && ++records == 2;
    });
    ASSERT_TRUE(w->scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return (gate->held() && w->foundFileCount() > 0) || *ended; }, 60000));
    ASSERT_FALSE(*ended) << "the scan ended before its second found file";
    QTest::mouseClick(w->findChild<QPushButton *>("PauseButton"), Qt::LeftButton);
    ASSERT_TRUE(w->callback()->IsPaused());
    gate->release();
}

// With a paused scan settled: nothing moves for a second, the window says the
// scan is paused, and Play resumes it to its end with the clock going again.
void expectPauseHoldsUntilPlay(MScanDialog *w, const bool *ended)
{
    const int nodes = w->allFilesManager()->nodeCount();
    const int found = w->foundFileCount();
    const qint64 elapsed = w->elapsedMs();
    EXPECT_TRUE(labelText(w, "ElapsedTimeNote").contains("Scan is paused"));
    QTest::qWait(1000);
    EXPECT_EQ(w->allFilesManager()->nodeCount(), nodes);
    EXPECT_EQ(w->foundFileCount(), found);
    EXPECT_EQ(w->elapsedMs(), elapsed);
    EXPECT_TRUE(w->isScanRunning());
    EXPECT_FALSE(*ended);
    QTest::mouseClick(w->findChild<QPushButton *>("PlayButton"), Qt::LeftButton);
    EXPECT_FALSE(w->callback()->IsPaused());
    ASSERT_TRUE(waitFor([&] { return *ended; }));
    EXPECT_GE(w->foundFileCount(), found);
    EXPECT_GT(w->elapsedMs(), elapsed);
    EXPECT_FALSE(labelText(w, "ElapsedTimeNote").contains("paused"));
}

TEST(ScanWindow, PauseHoldsCountAndTimeUntilPlay)
{
    REQUIRE_DISK();
    ScanReportGate gate;
    MScanDialog w;
    const auto letGo = qScopeGuard([&] { gate.release(); });
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    startAndPauseDeepScan(&w, &ended, &gate);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(w.findChild<QPushButton *>("PlayButton")->isVisibleTo(&w));
    // Whatever was in flight settles first.
    QTest::qWait(700);
    expectPauseHoldsUntilPlay(&w, &ended);
}

// The engine names the pass it enters from its scan thread; the call returns
// once the window's title follows.
void announceScanType(MScanDialog *w, qint32 type)
{
    std::atomic<bool> done{false};
    std::thread engineThread([w, type, &done] {
        w->SetScanType(type);
        done = true;
    });
    const bool returned = waitFor([&done] { return done.load(); }, 60000);
    engineThread.join();
    ASSERT_TRUE(returned);
}

// The footer of a scan under way, with the longest names of a pass in
// English and in German, at the window's normal and smallest sizes: the
// count and its size in brackets always show whole after the pass's name
// and before the selection; the name shows whole where there is room (in
// English at both sizes) and is otherwise cut with "…", keeping its
// beginning and saying itself whole in its tooltip.
TEST(ScanWindow, TheFooterKeepsTheCountAndItsBracketsWithALongPassName)
{
    REQUIRE_DISK();
    ScanReportGate gate;
    MScanDialog w;
    const auto letGo = qScopeGuard([&] { gate.release(); });
    w.resize(1274, 854);
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    startAndPauseDeepScan(&w, &ended, &gate);
    if (HasFatalFailure())
        return;
    MLanguage::instance()->addBuiltInTranslations();
    const auto english = qScopeGuard([] { QtHelper::SetLanguageID(1, false); });
    auto *title = w.findChild<MElidedLabel *>("ScanTitle");
    auto *text = w.findChild<QLabel *>("ScanText");
    auto *selection = w.findChild<QLabel *>("SelectText1");
    ASSERT_TRUE(title && text && selection);
    struct Case {
        int language; // QtHelper's language id
        qint32 type;
        bool normalSize;
    };
    for (const Case &c : {Case{1, 6, true}, Case{1, 10, true}, Case{1, 6, false}, Case{6, 6, true},
                          Case{6, 6, false}, Case{6, 5, false}}) {
        QtHelper::SetLanguageID(c.language, false);
        announceScanType(&w, c.type);
        if (HasFatalFailure())
            return;
        w.retranslateUi();
        w.resize(c.normalSize ? QSize(1274, 854) : w.minimumSizeHint().expandedTo(w.minimumSize()));
        QApplication::processEvents();
        QTest::qWait(50);
        SCOPED_TRACE(QStringLiteral("%1, %2 at %3x%4")
                         .arg(w.scanTitle())
                         .arg(c.language)
                         .arg(w.width())
                         .arg(w.height())
                         .toStdString());
        ASSERT_TRUE(w.isScanRunning());
        ASSERT_FALSE(w.scanTitle().isEmpty());
        EXPECT_EQ(title->text(), w.scanTitle());
        EXPECT_TRUE(title->isVisibleTo(&w));
        const QString count = QString::number(w.foundFileCount());
        const QString size = QtHelper::FormatSize(qint64(w.foundFileBytes()), true);
        EXPECT_TRUE(text->text().contains(">" + count + " <") && text->text().contains("(" + size + ") "))
            << text->text().toStdString();
        // Whole: as wide as its text, and before the selection's text.
        EXPECT_GE(text->width(), text->sizeHint().width());
        EXPECT_LE(text->mapTo(&w, QPoint(text->width(), 0)).x(), selection->mapTo(&w, QPoint(0, 0)).x());
        const QString shown = title->shownText();
        if (c.language == 1) {
            EXPECT_EQ(shown, title->text());
        }
        if (shown != title->text()) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_GE(shown.size(), 6) << "too little of the name is left: " << shown.toStdString();
            EXPECT_TRUE(title->text().startsWith(shown.chopped(1))) << shown.toStdString();
            QApplication::processEvents();
            EXPECT_EQ(title->toolTip(), title->text());
        }
    }
}

// Rescues a window that a paused scan blocks: when the window has not said
// within a minute that it got through, the scan is resumed (again and again
// until it did), so a blocked window fails the test instead of hanging it.
class BlockedWindowRescue {
public:
    explicit BlockedWindowRescue(MCallBack *cb)
        : m_thread([this, cb] {
              std::unique_lock<std::mutex> lock(m_mutex);
              auto wait = std::chrono::milliseconds(60000);
              while (!m_through) {
                  if (!m_wake.wait_for(lock, wait, [this] { return m_through; })) {
                      m_rescued = true;
                      wait = std::chrono::milliseconds(100);
                      cb->SetPaused(false);
                  }
              }
          })
    {
    }
    ~BlockedWindowRescue()
    {
        through();
        m_thread.join();
    }
    void through()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_through = true;
        }
        m_wake.notify_all();
    }
    bool rescued()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rescued;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_through = false;
    bool m_rescued = false;
    std::thread m_thread;
};

// A scan paused while it builds its folder trees: the window still counts and
// lists files meanwhile (its tree view asks the engine for folder counts on
// every relayout), the pause holds the scan, and Play resumes it.
TEST(ScanWindow, PausedWhileBuildingTreesTheWindowStillCountsFiles)
{
    REQUIRE_DISK();
    std::atomic<IMFileManager *> building{nullptr};
    MScanDialog w;
    MCallBack *cb = w.callback();
    // The pause takes hold at the first tree-stage report, as a press of the
    // Pause button at that moment does.
    cb->setEventProbe([&building, cb](IMDevice *device, qint32 code, const void *data) {
        const auto *progress = static_cast<const MCallbackProgress *>(data);
        if (code != MEvent_ScanProgress || !progress || progress->stage != MStage_Tree || !device || building.load())
            return;
        cb->SetPaused(true);
        building.store(device->GetFileManager());
    });
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    {
        BlockedWindowRescue rescue(cb);
        ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
        ASSERT_TRUE(waitFor([&] { return building.load() != nullptr; }));
        QTest::mouseClick(w.findChild<QPushButton *>("PauseButton"), Qt::LeftButton);
        // What the window's tree view asks on its relayouts, for the volume
        // whose tree was being built; then the window's own relayouts.
        IMFileManager *fm = building.load();
        MFileID root = 0;
        ASSERT_TRUE(fm->GetRoot(&root));
        fm->GetFileCount(root, false);
        QTest::qWait(700);
        rescue.through();
        EXPECT_FALSE(rescue.rescued()) << "the window was blocked until the scan was resumed";
    }
    ASSERT_TRUE(cb->IsPaused());
    expectPauseHoldsUntilPlay(&w, &ended);
}

TEST(ScanWindow, StopEndsTheThreadAndKeepsResults)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
    waitFor([&] { return w.foundFileCount() > 0 || !w.isScanRunning(); }, 30000);
    ASSERT_TRUE(w.isScanRunning()) << "the scan ended before it could be stopped";
    // The prompt warns with the high-risk picture: what is not found yet stays lost.
    QImage icon;
    QTimer::singleShot(100, [&] {
        if (auto *box = qobject_cast<MMessageDlg *>(QApplication::activeModalWidget()))
            if (auto *image = box->findChild<QLabel *>("Image"))
                icon = image->pixmap(Qt::ReturnByValue).toImage();
    });
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Confirm stop"
    QTest::mouseClick(w.findChild<QPushButton *>("StopButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    const QImage highRisk = QPixmap(":/images/note/high_risk.png").toImage();
    ASSERT_FALSE(highRisk.isNull());
    EXPECT_EQ(icon, highRisk) << "the Stop prompt shows another picture (or none)";
    EXPECT_FALSE(w.isScanRunning()) << "Stop returned before the scan thread ended";
    const int found = w.foundFileCount();
    EXPECT_GT(found, 0);
    ASSERT_TRUE(waitFor([&] { return w.scanFinished(); }));
    EXPECT_EQ(w.foundFileCount(), found);
    EXPECT_EQ(fileNodeCount(w.allFilesManager()), found) << "results kept after stop";
    EXPECT_TRUE(w.findChild<QLabel *>("ScanFinishImage")->isVisibleTo(&w));
}

// Stop and Home on a scan that takes longer to come back than the wait box
// used to wait: the engine is held in a report for 8 seconds (as a large
// volume's last pass or a slow disk that still answers holds it), no call of
// the scan is in flight; a read of another disk stays away all the while (a
// disk that does not answer, but not this scan's). Nothing is left behind:
// Stop keeps the window and what was found; Home goes home once the scan has
// ended. Meanwhile the box says the scan is finishing and offers no way to
// leave it.
TEST(ScanWindow, StopAndHomeWaitForAScanThatIsSlowToEnd)
{
    REQUIRE_DISK();
    constexpr int kHeldMs = 8000;
    for (const char *button : {"StopButton", "HomeButton"}) {
        SCOPED_TRACE(button);
        const bool stop = QByteArray(button) == "StopButton";
        ScanReportGate gate;
        MScanDialog w;
        const auto letGo = qScopeGuard([&] { gate.release(); });
        w.show();
        bool ended = false, home = false, threadEndedAtHome = false;
        QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
        QObject::connect(&w, &MScanDialog::returnedHome, [&] {
            home = true;
            threadEndedAtHome = w.GetmScanThread() && w.GetmScanThread()->isFinished();
        });
        gate.attach(w.callback(), [records = 0](qint32 code, const void *) mutable {
            return code == MEvent_RecordAdded && ++records == 2;
        });
        ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
        ASSERT_TRUE(waitFor([&] { return (gate.held() && w.foundFileCount() > 0) || ended; }, 60000));
        ASSERT_FALSE(ended) << "the scan ended before it could be held";
        clearLog();

        // What the wait box shows while it waits.
        bool leaveOffered = false;
        QString note;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<MReturnHomepageDlg *>(top); box && box->isVisible()) {
                    if (auto *leave = box->findChild<QPushButton *>("LeaveButton"); leave && leave->isVisible())
                        leaveOffered = true;
                    if (auto *n = box->findChild<QLabel *>("Note"); n && n->isVisible())
                        note = n->text();
                }
        });
        watch.start(100);
        QTimer::singleShot(kHeldMs, [&] { gate.release(); });
        const fmplat::DeviceReadWatch otherDisk(QStringLiteral("/nonexistent/fmtest-other-disk"));
        QElapsedTimer clock;
        clock.start();
        // "Confirm stop" and "Return to home page" are the boxes' Cancel buttons.
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
        QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
        const qint64 waited = clock.elapsed();
        watch.stop();

        EXPECT_GE(waited, kHeldMs - 500) << "the box did not wait for the scan";
        EXPECT_FALSE(logged("left behind")) << "a scan whose disk answers was left behind";
        EXPECT_FALSE(leaveOffered) << "the box offered to leave a scan whose disk answers";
        EXPECT_TRUE(note.contains("finishing")) << note.toStdString();
        EXPECT_FALSE(w.isScanRunning());
        if (stop) {
            EXPECT_FALSE(home) << "Stop went home";
            EXPECT_TRUE(w.isVisible());
            ASSERT_TRUE(waitFor([&] { return w.scanFinished(); }, 10000));
            const int found = w.foundFileCount();
            EXPECT_GT(found, 0);
            EXPECT_EQ(fileNodeCount(w.allFilesManager()), found) << "results kept after stop";
            EXPECT_TRUE(w.findChild<QLabel *>("ScanFinishImage")->isVisibleTo(&w));
        } else {
            EXPECT_TRUE(home);
            EXPECT_TRUE(threadEndedAtHome) << "the window went home before its scan ended";
            EXPECT_FALSE(w.isVisible());
        }
    }
}

TEST(ScanWindow, SecondScanRequestLeavesTheRunningScanAlone)
{
    REQUIRE_DISK();
    RecordingScanDialog w;
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
    waitFor([&] { return w.foundFileCount() > 0 || ended; }, 30000);
    ASSERT_FALSE(ended);
    const int before = w.foundFileCount();
    const QList<IMDevice *> devices = w.scanDevicesList();
    EXPECT_FALSE(w.scanDevices({unitOf(MFS_FAT32)}, 1, TabBtn_QuickScan));
    EXPECT_FALSE(w.scanPath(unitOf(MFS_NTFS), g_disk->mountDir->filePath("d") + "/keep", TabBtn_QuickScan));
    EXPECT_FALSE(w.scanRecycleBin({unitOf(MFS_FAT32)}, TabBtn_QuickScan));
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
    ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_FAT32)));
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
    SdkWrapper *sdk = SdkWrapper::instance();
    bool home = false, threadEnded = false;
    qsizetype devicesAtHome = -1;
    QObject::connect(&w, &MScanDialog::returnedHome, [&] {
        home = true;
        threadEnded = !w.isScanRunning();
        devicesAtHome = w.scanDevicesList().size();
    });
    ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return w.isScanRunning(); }));
    // A refresh asked while the scan uses the disk waits: it could release a
    // unit the scan reads. (It is a new one: no job of the wrapper runs.)
    EXPECT_TRUE(sdk->devicesHeld());
    ASSERT_TRUE(waitFor([&] { return !sdk->workerRunning(); }));
    sdk->refresh();
    EXPECT_TRUE(sdk->refreshWaiting());
    EXPECT_TRUE(sdk->isReady()) << "no worker started";
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
    QTest::mouseClick(w.findChild<QPushButton *>("HomeButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    EXPECT_TRUE(home);
    EXPECT_TRUE(threadEnded);
    EXPECT_FALSE(w.isVisible());
    // At home the window keeps no unit; once the disk's closes (off the GUI
    // thread) are back nothing holds it, and the refresh that waited runs.
    EXPECT_EQ(devicesAtHome, 0);
    EXPECT_TRUE(waitFor([&] { return !sdk->devicesHeld() && !sdk->refreshWaiting(); }));
    EXPECT_TRUE(waitFor([&] { return sdk->isReady(); }));
}

TEST(ScanWindow, ChecksPropagateAndTheFooterCountsEachFileOnce)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
    ASSERT_TRUE(w.scanDevices({unitOf(MFS_NTFS)}, 1, TabBtn_QuickScan));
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
            // The viewer's own thread reads the file; its bytes show once in.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !view->readPending(); }, 60000));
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
    IMDevice *ntfs = unitOf(MFS_NTFS);
    ASSERT_TRUE(w.scanDevices({ntfs}, 8, TabBtn_QuickScan));
    // The titles in the language the window shows, whichever an earlier case left.
    EXPECT_EQ(w.scanTitle(), QCoreApplication::translate("MScanDialog", "Delete Scan"));
    // The loop disk is file-backed: the deep pass is replaced by a scan of the whole disk.
    ASSERT_TRUE(waitFor([&] { return logged("rescan full disk"); }, 120000));
    ASSERT_TRUE(waitFor([&] { return w.scanType() == 9 || w.scanType() == 10; }, 60000));
    EXPECT_EQ(w.scanDevicesList(), QList<IMDevice *>{diskUnit()});
    EXPECT_EQ(w.scanTitle(), QCoreApplication::translate("MScanDialog", "Deep Scan"));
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
    ASSERT_TRUE(w.scanDevices({unitOf(MFS_NTFS)}, 8, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return logged("skip rescan, use click stop"); }, 120000));
    QTest::qWait(300);
    EXPECT_FALSE(w.isScanRunning());
    EXPECT_EQ(w.scanDevicesList(), QList<IMDevice *>{unitOf(MFS_NTFS)});
}

// ---- A rescan never frees what an open window shows -------------------------

// What a window over the results holds while the quick scan's rescan is
// decided: the nodes it lists and the files it reads through the engine.
struct HeldResults {
    QList<FileNodeFT *> nodes;
    QList<MFileID> ids;
    bool decided = false;
    int ownedNodes = -1;
    int readableIds = -1;
    QList<IMDevice *> devices; // what the scan window scans meanwhile

    // Runs inside the open window's loop: waits until the window either
    // held the rescan back or (the fault) started it over, then looks.
    void take(MScanDialog *w)
    {
        decided = waitFor([] {
            return logged("rescan waits for the window over the results") || logged("rescan full disk");
        }, 120000);
        // A rescan that does not wait has reset the window and the engine by now.
        QTest::qWait(600);
        ownedNodes = readableIds = 0;
        for (FileNodeFT *n : std::as_const(nodes))
            if (w->managerOf(n))
                ++ownedNodes;
        for (MFileID id : std::as_const(ids))
            if (MKrintoSDK::root() && MKrintoSDK::root()->GetFileManagerFromFileID(id))
                ++readableIds;
        devices = w->scanDevicesList();
    }
};

// A quick scan of the NTFS volume of the file-backed disk: when the engine
// enters its deep pass (the scan is then redone over the whole disk), `open`
// runs with a.bin's node and returns once the window it opened has closed.
// The rescan must wait for it and start after it closed.
void rescanAfterAWindowOverTheResults(const std::function<void(MScanDialog *, FileNodeFT *, HeldResults *)> &open)
{
    clearLog();
    MScanDialog w;
    w.show();
    IMDevice *ntfs = unitOf(MFS_NTFS);
    HeldResults held;
    bool opened = false, closed = false;
    QObject::connect(&w, &MScanDialog::scanTypeChange, &w, [&](qint32 type) {
        if (type != 8 || opened)
            return;
        opened = true;
        FileNodeFT *file = findByName(w.allFilesManager(), "a.bin", false);
        if (file)
            open(&w, file, &held);
        closed = true;
    }, Qt::QueuedConnection);
    ASSERT_TRUE(w.scanDevices({ntfs}, 8, TabBtn_QuickScan));
    ASSERT_TRUE(waitFor([&] { return closed; }, 180000));
    ASSERT_FALSE(held.nodes.isEmpty()) << "nothing was opened";
    EXPECT_TRUE(held.decided);
    EXPECT_EQ(held.ownedNodes, held.nodes.size()) << "the window listed nodes the rescan had freed";
    EXPECT_EQ(held.readableIds, held.ids.size()) << "the engine forgot the files the window reads";
    EXPECT_EQ(held.devices, QList<IMDevice *>{ntfs}) << "the rescan started under the window";
    // Closed: the whole disk is scanned now.
    EXPECT_TRUE(waitFor([&] { return logged("rescan full disk"); }, 60000));
    EXPECT_TRUE(waitFor([&] { return w.scanDevicesList() == QList<IMDevice *>{diskUnit()}; }, 60000));
    w.Exit();
    EXPECT_FALSE(w.isScanRunning());
}

TEST(ScanWindow, ARescanWaitsWhileThePreviewWindowListsTheFoundFiles)
{
    REQUIRE_DISK();
    rescanAfterAWindowOverTheResults([](MScanDialog *w, FileNodeFT *file, HeldResults *held) {
        WindowWatcher watcher([&](QWidget *window) {
            auto *preview = qobject_cast<PreviewDialog *>(window);
            if (!preview)
                return;
            QTimer::singleShot(0, preview, [&, preview] {
                for (int i = 0; i < preview->itemCount(); ++i)
                    held->nodes << preview->listAdapter()->nodeAt(i);
                for (FileNodeFT *n : std::as_const(held->nodes))
                    held->ids << n->fileId;
                held->take(w);
                preview->close();
            });
        });
        w->openPreview(file, false); // the double click's window, modal
    });
}

TEST(ScanWindow, ARescanWaitsWhileTheHexWindowReadsAFoundFile)
{
    REQUIRE_DISK();
    rescanAfterAWindowOverTheResults([](MScanDialog *w, FileNodeFT *file, HeldResults *held) {
        held->nodes << file;
        held->ids << file->fileId;
        WindowWatcher watcher([&](QWidget *window) {
            auto *viewer = qobject_cast<MDeviceView *>(window);
            if (!viewer)
                return;
            QTimer::singleShot(0, viewer, [&, viewer] {
                held->take(w);
                EXPECT_EQ(w->hexView(), viewer);
                viewer->on_Close_clicked();
            });
        });
        w->openPreview(file, true);
        EXPECT_EQ(w->hexView(), nullptr);
    });
}

// The preview window's Recover runs the recovery without pausing the scan;
// the recovery's dialogs hold the rescan as long as they are up.
TEST(ScanWindow, ARescanWaitsWhileARecoveryOfFoundFilesRuns)
{
    REQUIRE_DISK();
    QTemporaryDir target;
    MRecoveryDlg::rememberedFolder.clear();
    MRecoveryDlg::folderPicker = [&](QWidget *, const QString &) { return target.path(); };
    rescanAfterAWindowOverTheResults([](MScanDialog *w, FileNodeFT *file, HeldResults *held) {
        held->nodes << file;
        held->ids << file->fileId;
        bool finished = false;
        WindowWatcher watcher([&](QWidget *window) {
            if (auto *save = qobject_cast<MRecoveryDlg *>(window)) {
                QTimer::singleShot(0, save, &MRecoveryDlg::on_RecoverButton_clicked);
            } else if (auto *box = qobject_cast<MMessageDlg *>(window)) {
                QTimer::singleShot(0, box->findChild<QPushButton *>("Ok"), &QPushButton::click);
            } else if (auto *finish = qobject_cast<MRecoveryFinishDlg *>(window)) {
                QTimer::singleShot(0, finish, [&, finish] {
                    held->take(w);
                    finished = true;
                    finish->on_CloseButton_clicked();
                });
            }
        });
        w->setNodeCheckState(file, Qt::Checked);
        ASSERT_TRUE(w->isScanRunning());
        w->handleRecoverOpt(w);
        EXPECT_TRUE(finished);
    });
    MRecoveryDlg::folderPicker = nullptr;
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
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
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
    ScanReportGate gate;
    MScanDialog w;
    const auto letGo = qScopeGuard([&] { gate.release(); });
    w.show();
    bool ended = false;
    QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
    startAndPauseDeepScan(&w, &ended, &gate);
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

// ---- The recover entry ("Restore Now") ------------------------------------

namespace {

// The base names of the files a recovery wrote below its time-stamp folder.
QSet<QString> writtenNames(const QString &target)
{
    QSet<QString> names;
    for (QDirIterator it(target + "/FMDR", QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        names.insert(QFileInfo(it.next()).fileName().toLower());
    return names;
}

// The file names below a node of a manager.
QSet<QString> namesBelow(FileSystemMgr *m, FileNodeFT *node)
{
    QSet<MFileID> ids;
    m->collectFileIds(node, &ids);
    QSet<QString> names;
    for (MFileID id : ids) {
        MFileInfo info;
        readFileInfo(&info, id);
        if (info.name)
            names.insert(info.name->toLower());
    }
    return names;
}

// Clicks the list row of `node` as the user does.
bool clickRow(MScanDialog *w, FileNodeFT *node)
{
    w->resultPane()->updateNow();
    MFileListAdapter *rows = w->resultPane()->listAdapter();
    for (const RowHolder &h : w->resultPane()->fileList()->rowHolders())
        if (rows->nodeAt(h.row) == node) {
            QTest::mouseClick(h.container, Qt::LeftButton, {}, QPoint(h.container->width() / 2, h.container->height() / 2));
            return true;
        }
    return false;
}

// The list's change date cell of the shown folder's row named `name`.
QString changeDateCell(MScanDialog *w, const QString &name)
{
    MFileListAdapter *rows = w->resultPane()->listAdapter();
    for (const RowHolder &h : w->resultPane()->fileList()->rowHolders())
        if (w->allFilesManager()->nodeName(rows->nodeAt(h.row)) == name && h.cells.size() > 3)
            if (auto *label = qobject_cast<QLabel *>(h.cells[3]))
                return label->text();
    return QStringLiteral("(no row)");
}

// Shows a folder in the list and waits until the view has bound its cells to
// the folder's rows, which it does once it has laid them out: the row named
// `today` then shows today's date.
void showFolderRows(MScanDialog *w, FileNodeFT *folder, const QString &today)
{
    w->resultPane()->setDirTreeCurrent(folder);
    w->showNode(folder);
    w->resultPane()->updateNow();
    waitFor([&] { return changeDateCell(w, today).startsWith(QDate::currentDate().toString(Qt::ISODate)); }, 10000);
}

// Runs a case in UTC and puts the zone the program had back at its end.
struct UtcForTheCase {
    UtcForTheCase()
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    ~UtcForTheCase()
    {
        keep.reset();
        tzset();
    }
    std::unique_ptr<fmtest::RestoredEnv> keep = std::make_unique<fmtest::RestoredEnv>("TZ");
};

// The names (lower case, sorted) the Modified Date filter from `from` to the
// end of `to` lets through; "(not applied)" when the filter did not answer.
QString modifiedDateHits(MScanDialog *w, QDate from, QDate to)
{
    bool applied = false;
    QObject guard;
    QObject::connect(w, &MScanDialog::filterApplied, &guard, [&] { applied = true; });
    MFilter *filter = w->resultFilter();
    filter->dateFrom = QDateTime(from, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    filter->dateTo = QDateTime(to, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
    emit filter->dataChange();
    if (!waitFor([&] { return applied; }, 10000))
        return QStringLiteral("(not applied)");
    QStringList names;
    for (FileNodeFT *n : *w->searchManager()->topLevelNodes())
        names << w->searchManager()->nodeName(n).toLower();
    names.sort();
    return names.join(", ");
}

// Scans a card image in the shown window and turns the list on; false (the
// failure noted) when the image cannot be opened or its scan does not end.
bool scanCardInList(MScanDialog *w, const QString &image, int fsType)
{
    QString why;
    IMDevice *unit = scantest::OpenImageUnit(image, &why, {fsType});
    EXPECT_TRUE(unit) << why.toStdString();
    if (!unit)
        return false;
    w->show();
    if (!scanAndWait(w, unit)) {
        ADD_FAILURE() << "the scan of " << image.toStdString() << " did not end";
        return false;
    }
    QTest::mouseClick(w->findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    return true;
}

// Closes every "choose files first" prompt that shows, counting them.
struct PromptCloser {
    int shown = 0;
    WindowWatcher watcher{[this](QWidget *w) {
        if (auto *prompt = qobject_cast<MNotSelectRecovDlg *>(w)) {
            ++shown;
            QTimer::singleShot(0, prompt, [prompt] { prompt->findChild<QPushButton *>("iKnowBtn")->click(); });
        }
    }};
};

// A finished scan of the NTFS volume in list mode, its "keep" folder shown.
struct KeepShown {
    MScanDialog w;
    FileNodeFT *keep = nullptr;
    bool ok = false;
    KeepShown()
    {
        w.show();
        if (!scanAndWait(&w, unitOf(MFS_NTFS)))
            return;
        QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
        keep = findByName(w.allFilesManager(), "keep", true);
        if (!keep)
            return;
        w.resultPane()->setDirTreeCurrent(keep);
        w.showNode(keep);
        ok = true;
    }
};

} // namespace

// Nothing checked, list mode: the highlighted row of the shown folder is
// recovered without a prompt (a folder row with everything below it). Files
// written move the RAW guide on to its second step.
TEST(ScanWindow, RestoreNowTakesTheHighlightedRowOfTheShownFolder)
{
    REQUIRE_DISK();
    struct Case {
        const char *row;
        bool folder;
        QSet<QString> written;
    } cases[] = {{"a.bin", false, {"a.bin"}}, {"sub", true, {"b.bin"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        KeepShown k;
        ASSERT_TRUE(k.ok);
        FileNodeFT *row = findByName(k.w.allFilesManager(), c.row, c.folder);
        ASSERT_TRUE(row);
        ASSERT_TRUE(clickRow(&k.w, row));
        EXPECT_EQ(k.w.resultPane()->listAdapter()->currentNode(), row);
        PromptCloser prompts;
        QTemporaryDir target;
        FlowDriver driver(target.path());
        MRecoveryDlg::rememberedFolder.clear();
        MRawInfo::resetGuideStepForTest();
        ASSERT_TRUE(MRawInfo::advanceStep(1)); // the guide was shown
        QTest::mouseClick(k.w.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
        EXPECT_EQ(prompts.shown, 0);
        EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
        EXPECT_EQ(writtenNames(target.path()), c.written);
        EXPECT_EQ(MRawInfo::guideStep(), 2);
    }
}

// A row highlighted earlier is never recovered once the right pane shows
// something else: another folder, the type tab, the thumbnails.
TEST(ScanWindow, RestoreNowIgnoresARowTheUserNoLongerSees)
{
    REQUIRE_DISK();
    struct Case {
        const char *move;
        std::function<void(MScanDialog *)> act;
    } cases[] = {
        {"another folder", [](MScanDialog *w) { w->showNode(findByName(w->allFilesManager(), "music", true)); }},
        {"the type tab", [](MScanDialog *w) {
             QTest::mouseClick(w->findChild<QPushButton *>("FileType"), Qt::LeftButton);
             QTest::mouseClick(w->findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
         }},
        {"the thumbnails", [](MScanDialog *w) {
             QTest::mouseClick(w->findChild<QPushButton *>("IconModeButton"), Qt::LeftButton);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.move);
        KeepShown k;
        ASSERT_TRUE(k.ok);
        ASSERT_TRUE(clickRow(&k.w, findByName(k.w.allFilesManager(), "a.bin", false)));
        ASSERT_FALSE(k.w.recoverCandidates().isEmpty());
        c.act(&k.w);
        EXPECT_TRUE(k.w.recoverCandidates().isEmpty());
        PromptCloser prompts;
        QTemporaryDir target;
        FlowDriver driver(target.path());
        QTest::mouseClick(k.w.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
        EXPECT_EQ(prompts.shown, 1) << "nothing chosen: the prompt, not the row of before";
        EXPECT_TRUE(driver.seen.isEmpty()) << driver.seen.join(",").toStdString();
        EXPECT_FALSE(QFileInfo::exists(target.path() + "/FMDR"));
    }
}

// Nothing checked and nothing highlighted: the first press shows how to
// choose and the empty boxes blink; the next press recovers every file of
// the shown folder; after a change of folder the prompt comes again.
TEST(ScanWindow, RestoreNowWithNothingChosenPromptsThenTakesTheShownFolder)
{
    REQUIRE_DISK();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    QSplitter *results = k.w.findChild<QSplitter *>("LeftRightSplitter");
    PromptCloser prompts;
    QTemporaryDir target;
    FlowDriver driver(target.path());
    MRecoveryDlg::rememberedFolder.clear();
    auto press = [&] { QTest::mouseClick(k.w.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton); };

    press();
    EXPECT_EQ(prompts.shown, 1);
    EXPECT_TRUE(driver.seen.isEmpty());
    EXPECT_TRUE(k.w.isFlashing());
    bool highlighted = false;
    ASSERT_TRUE(waitFor([&] {
        highlighted = highlighted || results->styleSheet().contains("checkbox_note1");
        return !k.w.isFlashing();
    }, 5000));
    EXPECT_TRUE(highlighted) << "the empty boxes never blinked";
    EXPECT_TRUE(results->styleSheet().isEmpty());

    press();
    EXPECT_EQ(prompts.shown, 1);
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
    EXPECT_EQ(writtenNames(target.path()), namesBelow(k.w.allFilesManager(), k.keep));

    k.w.showNode(findByName(k.w.allFilesManager(), "music", true));
    press();
    EXPECT_EQ(prompts.shown, 2) << "another folder: the prompt again";
}

// From the preview window the previewed file is recovered whatever its
// mark, with the files checked in the window; the recovery runs over the
// preview window, which the scan window darkens meanwhile; the update prompt
// waits while it is open.
TEST(ScanWindow, RestoreNowFromThePreviewWindowTakesThePreviewedFileWithTheChecked)
{
    REQUIRE_DISK();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    FileNodeFT *previewed = findByName(k.w.allFilesManager(), "photo.jpg", false);
    FileNodeFT *checked = findByName(k.w.allFilesManager(), "a.bin", false);
    ASSERT_TRUE(previewed && checked);
    QTemporaryDir target;
    FlowDriver driver(target.path());
    MRecoveryDlg::rememberedFolder.clear();
    bool darkened = false, updateHeld = false, ranOverPreview = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *preview = qobject_cast<PreviewDialog *>(window);
        if (!preview)
            return;
        QTimer::singleShot(100, preview, [&, preview] {
            darkened = MWinFrameBase::isWidgetDarkened(&k.w);
            updateHeld = !k.w.IsOkToNotifyNewVersion();
            // The shown file unchecked, another one checked, then Recover.
            k.w.setNodeCheckState(previewed, Qt::Unchecked);
            k.w.setNodeCheckState(checked, Qt::Checked);
            QObject guard;
            QObject::connect(&k.w, &MScanDialog::recoveryFinished, &guard,
                             [&] { ranOverPreview = preview->isVisible(); });
            preview->recoverButton()->click();
            preview->close();
        });
    });
    k.w.openPreview(previewed, false); // returns when the preview window closed
    EXPECT_TRUE(darkened);
    EXPECT_TRUE(updateHeld);
    EXPECT_TRUE(ranOverPreview);
    EXPECT_FALSE(MWinFrameBase::isWidgetDarkened(&k.w));
    EXPECT_TRUE(k.w.IsOkToNotifyNewVersion());
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
    EXPECT_EQ(writtenNames(target.path()), (QSet<QString>{"photo.jpg", "a.bin"}));
}

// A preview that failed in the open preview window counts for a recovery
// run from that window, and once only: the run reported it, so the window
// adds nothing for it when it closes.
TEST(ScanWindow, APreviewFailedInThePreviewWindowCountsOnceForARecoveryRunFromIt)
{
    REQUIRE_DISK();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    FileNodeFT *photo = findByName(k.w.allFilesManager(), "photo.jpg", false);
    ASSERT_TRUE(photo);
    SetFileFlags(photo->fileId, 0x4000); // its preview has failed
    QTemporaryDir target;
    FlowDriver driver(target.path());
    MRecoveryDlg::rememberedFolder.clear();
    int whileOpen = -1, afterRun = -1;
    WindowWatcher watcher([&](QWidget *window) {
        auto *preview = qobject_cast<PreviewDialog *>(window);
        if (!preview)
            return;
        QTimer::singleShot(50, preview, [&, preview] {
            whileOpen = k.w.failedPreviewCount();
            preview->recoverButton()->click(); // the opened file is chosen
            afterRun = k.w.failedPreviewCount();
            preview->close();
        });
    });
    k.w.openPreview(photo, false);
    EXPECT_EQ(whileOpen, 1);
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
    EXPECT_EQ(afterRun, 0);
    EXPECT_EQ(k.w.failedPreviewCount(), 0);
}

namespace {
// A finished scan of the NTFS volume searched for ".txt": its two hits are
// report.txt and the deleted g2.txt, in two folders.
struct TxtHitsShown {
    MScanDialog w;
    QList<FileNodeFT *> hits;
    bool applied = false; // set by every filterApplied
    bool ok = false;
    TxtHitsShown()
    {
        w.show();
        if (!scanAndWait(&w, unitOf(MFS_NTFS)))
            return;
        QObject::connect(&w, &MScanDialog::filterApplied, &w, [this] { applied = true; });
        w.setKeyword(".txt");
        if (!waitFor([&] { return applied; }, 10000))
            return;
        hits = *w.searchManager()->topLevelNodes();
        ok = hits.size() == 2;
    }
};
} // namespace

// Search results page through every hit in the preview window, and a
// preview that failed there counts for the next recovery's report.
TEST(ScanWindow, PreviewOfSearchResultsPagesThroughEveryHit)
{
    REQUIRE_DISK();
    TxtHitsShown t;
    ASSERT_TRUE(t.ok);
    MScanDialog &w = t.w;
    const QList<FileNodeFT *> &hits = t.hits;
    // The second hit's preview has failed before.
    SetFileFlags(hits[1]->fileId, 0x4000);
    int count = 0;
    QList<FileNodeFT *> shown;
    WindowWatcher watcher([&](QWidget *window) {
        auto *preview = qobject_cast<PreviewDialog *>(window);
        if (!preview)
            return;
        QTimer::singleShot(50, preview, [&, preview] {
            count = preview->itemCount();
            shown << preview->currentItem();
            preview->onNextItem();
            shown << preview->currentItem();
            preview->close();
        });
    });
    w.openPreview(hits[0], false);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(shown, (QList<FileNodeFT *>{hits[0], hits[1]}));
    EXPECT_EQ(w.failedPreviewCount(), 1);
}

// The preview window opened from the scan window holds every file of the
// shown folder in its strip, in the list's order, with the opened one shown
// and marked; a thumbnail clicked in the strip is shown next. The window's
// tiles are the real preview tiles, fed by the running loader.
TEST(ScanWindow, ThePreviewWindowStripHoldsEveryFileOfTheShownFolder)
{
    REQUIRE_DISK();
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader::instance()->reset();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    FileNodeFT *photo = findByName(k.w.allFilesManager(), "photo.jpg", false);
    ASSERT_TRUE(photo);
    QList<FileNodeFT *> folderFiles;
    for (FileNodeFT *n : *k.keep->children)
        if (!n->isFolder)
            folderFiles << n;
    ASSERT_EQ(folderFiles.size(), 3) << "a.bin, photo.jpg and Report.TXT; the folder sub stays out";

    QList<FileNodeFT *> strip;
    FileNodeFT *shownFirst = nullptr, *shownAfterClick = nullptr;
    int shownIndex = -1;
    bool selectedMarked = false, settled = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *preview = qobject_cast<PreviewDialog *>(window);
        if (!preview)
            return;
        QTimer::singleShot(0, preview, [&, preview] {
            PreviewListAdapter *adapter = preview->listAdapter();
            for (int i = 0; adapter && i < adapter->itemCount(); ++i)
                strip << adapter->nodeAt(i);
            shownFirst = preview->currentItem();
            shownIndex = preview->currentIndex();
            FmRecyclerListView *list = preview->itemList();
            for (PreviewListItem *item : list->findChildren<PreviewListItem *>())
                if (item->node() == photo)
                    selectedMarked = item->isSelected();
            // A click on the first thumbnail shows that file.
            for (PreviewListItem *item : list->findChildren<PreviewListItem *>())
                if (list->indexOfItemWidget(item) == 0)
                    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(60, 40));
            shownAfterClick = preview->currentItem();
            // The large tile's answer comes (the worker cannot start here).
            settled = waitFor([&] {
                PreviewItem *tile = preview->largeTile();
                return tile && tile->state() != PreviewItem::Loading &&
                       MPreviewLoader::instance()->queuedJobCount() == 0;
            }, 30000);
            preview->close();
        });
    });
    k.w.openPreview(photo, false);
    EXPECT_EQ(strip, folderFiles);
    EXPECT_EQ(shownFirst, photo);
    EXPECT_EQ(shownIndex, folderFiles.indexOf(photo));
    EXPECT_TRUE(selectedMarked) << "the shown file's thumbnail is marked";
    EXPECT_EQ(shownAfterClick, folderFiles.first());
    EXPECT_TRUE(settled) << "the large tile never got its answer";
    MPreviewTile::setFactory({});
}

// The preview of search results holds every hit in its strip: a click on a
// thumbnail shows that hit, and "Select All" there checks every hit. A
// search pass that ends while the window is open leaves the window's hits
// alone; its results show once the window has closed.
TEST(ScanWindow, ThePreviewWindowStripHoldsEveryHitAndKeepsThemThroughANewSearch)
{
    REQUIRE_DISK();
    TxtHitsShown t;
    ASSERT_TRUE(t.ok);
    MScanDialog &w = t.w;
    const QList<FileNodeFT *> &hits = t.hits;
    bool &applied = t.applied;
    QList<FileNodeFT *> strip;
    FileNodeFT *clicked = nullptr;
    bool allChecked = false, keptDuringSearch = false, newResultsWaited = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *preview = qobject_cast<PreviewDialog *>(window);
        if (!preview)
            return;
        QTimer::singleShot(0, preview, [&, preview] {
            for (int i = 0; i < preview->listAdapter()->itemCount(); ++i)
                strip << preview->listAdapter()->nodeAt(i);
            FmRecyclerListView *list = preview->itemList();
            for (PreviewListItem *item : list->findChildren<PreviewListItem *>())
                if (list->indexOfItemWidget(item) == 1)
                    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(60, 40));
            clicked = preview->currentItem();
            preview->selectAllBox()->setCheckState(Qt::Checked);
            allChecked = std::all_of(hits.begin(), hits.end(),
                                     [](FileNodeFT *n) { return n->checkState == Qt::Checked; });
            // Another search ends while the window pages through these hits.
            applied = false;
            bool passEnded = false;
            QObject guard;
            QObject::connect(&w, &MScanDialog::filterResult, &guard, [&] { passEnded = true; });
            w.setKeyword(".bin");
            waitFor([&] { return passEnded; }, 10000);
            QApplication::processEvents();
            keptDuringSearch = *w.searchManager()->topLevelNodes() == hits && preview->itemCount() == 2;
            newResultsWaited = !applied;
            preview->close();
        });
    });
    w.openPreview(hits[0], false);
    EXPECT_EQ(strip, hits);
    EXPECT_EQ(clicked, hits[1]);
    EXPECT_TRUE(allChecked) << "Select All in the window checks every hit";
    EXPECT_TRUE(keptDuringSearch) << "the window's hits were freed under it";
    EXPECT_TRUE(newResultsWaited) << "new results replaced the hits while the window was open";
    ASSERT_TRUE(waitFor([&] { return applied; }, 10000));
    EXPECT_GT(w.searchManager()->topLevelNodes()->size(), 2) << "the .bin hits show after the window closed";
}

// ---- Search and filter states ---------------------------------------------

namespace {
// Applies a change and waits until the window shows its result.
bool applyAndWait(MScanDialog *w, const std::function<void()> &change)
{
    bool applied = false;
    QObject guard;
    QObject::connect(w, &MScanDialog::filterApplied, &guard, [&] { applied = true; });
    change();
    return waitFor([&] { return applied; }, 10000);
}

QSet<QString> hitNames(MScanDialog *w)
{
    QSet<QString> names;
    for (FileNodeFT *n : *w->searchManager()->topLevelNodes())
        names.insert(w->searchManager()->nodeName(n).toLower());
    return names;
}
} // namespace

// "Back from search" leaves the keyword and every filter: the bar marks none
// as on, and the next filter change starts from nothing.
TEST(ScanWindow, BackFromSearchClearsTheFiltersAndTheirMarks)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
    MFilterWidget *stateBar = w.filterBars().value(0);
    ASSERT_TRUE(applyAndWait(&w, [&] { stateBar->popupMenu()->findChild<QRadioButton *>("DeleteRadio")->click(); }));
    ASSERT_TRUE(applyAndWait(&w, [&] { w.setKeyword("g"); }));
    ASSERT_TRUE(w.searchMode());
    ASSERT_EQ(stateBar->active(), 1);
    ASSERT_TRUE(applyAndWait(&w, [&] {
        QTest::mouseClick(w.findChild<QPushButton *>("BackFromSearchButton"), Qt::LeftButton);
    }));
    EXPECT_FALSE(w.searchMode());
    EXPECT_TRUE(w.resultFilter()->isEmpty());
    for (MFilterWidget *bar : w.filterBars())
        EXPECT_EQ(bar->active(), 0) << bar->objectName().toStdString();
    EXPECT_FALSE(w.findChild<QPushButton *>("CancelFilter")->isVisibleTo(&w));
    EXPECT_TRUE(w.findChild<QLineEdit *>("FindLineEdit")->text().isEmpty());
    // A new filter applies alone: existing files, not the deleted ones of before.
    ASSERT_TRUE(applyAndWait(&w, [&] { stateBar->popupMenu()->findChild<QRadioButton *>("ExistRadio")->click(); }));
    const QSet<QString> names = hitNames(&w);
    EXPECT_TRUE(names.contains("a.bin")) << QStringList(names.values()).join(',').toStdString();
    EXPECT_FALSE(names.contains("g1.bin"));
}

// Clearing the search text while a bar filter stays on lists what the
// filter alone lets through, not the keyword's hits of before.
TEST(ScanWindow, ClearingTheKeywordRefiltersWithTheBarFilter)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_NTFS)));
    MFilterWidget *stateBar = w.filterBars().value(0);
    ASSERT_TRUE(applyAndWait(&w, [&] { stateBar->popupMenu()->findChild<QRadioButton *>("ExistRadio")->click(); }));
    const QSet<QString> existing = hitNames(&w);
    ASSERT_TRUE(applyAndWait(&w, [&] { w.setKeyword("keep"); }));
    ASSERT_EQ(hitNames(&w), (QSet<QString>{"a.bin", "b.bin", "photo.jpg", "report.txt"}));
    ASSERT_TRUE(applyAndWait(&w, [&] {
        QTest::mouseClick(w.findChild<QPushButton *>("ClearButton"), Qt::LeftButton);
    }));
    EXPECT_TRUE(w.searchMode()) << "the state filter is still on";
    EXPECT_EQ(hitNames(&w), existing);
    EXPECT_EQ(stateBar->active(), 1);
}

// Opening the folded preview pane shows the row highlighted meanwhile.
TEST(ScanWindow, OpeningThePreviewPaneShowsTheHighlightedRow)
{
    REQUIRE_DISK();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    auto *pane = k.w.findChild<QFrame *>("PreviewInfo");
    auto *toggle = k.w.findChild<QPushButton *>("ShowPreview");
    auto *name = k.w.findChild<QLabel *>("PreviewFileName");
    ASSERT_TRUE(clickRow(&k.w, findByName(k.w.allFilesManager(), "a.bin", false)));
    ASSERT_TRUE(pane->isVisibleTo(&k.w)) << "the first click opens the pane";
    EXPECT_EQ(name->text(), "a.bin");
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_FALSE(pane->isVisibleTo(&k.w));
    ASSERT_TRUE(clickRow(&k.w, findByName(k.w.allFilesManager(), "photo.jpg", false)));
    EXPECT_EQ(name->text(), "a.bin") << "a folded pane loads nothing";
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(pane->isVisibleTo(&k.w));
    EXPECT_EQ(name->text(), "photo.jpg");
    EXPECT_EQ(k.w.findChild<QPushButton *>("PreviewButton")->text(), "Preview");
    auto *tile = qobject_cast<MPlaceholderTile *>(k.w.previewTile());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->node(), findByName(k.w.allFilesManager(), "photo.jpg", false));
}

// A found file whose name is far longer than the preview pane: the caption
// under the pane's picture (a failure panel here: nothing makes a picture of
// it) is cut in its middle, so it keeps the name's beginning and extension
// as the panel's own name line does, and says the whole name in its tooltip.
TEST(ScanWindow, ThePreviewPaneCaptionKeepsTheExtensionOfALongName)
{
    REQUIRE_DISK();
    const QString longName = "Quarterly report for the board meeting, final version 3.docx";
    const QString image = fmtest::FixtureDir() + "/scan_window_long_name.img";
    if (!QFile::exists(image)) {
        QByteArray out;
        ASSERT_EQ(fmtest::Shell(QString("set -eu; rm -f '%1.tmp'; mkfs.vfat -F 32 -C '%1.tmp' 40000 >/dev/null;"
                                        " head -c 30000 /dev/urandom > '%1.file';"
                                        " MTOOLS_SKIP_CHECK=1 mcopy -i '%1.tmp' '%1.file' '::/%2';"
                                        " rm -f '%1.file'; mv '%1.tmp' '%1'")
                                    .arg(image, longName),
                                &out),
                  0)
            << out.toStdString();
    }
    QString why;
    IMDevice *unit = scantest::OpenImageUnit(image, &why, {MFS_FAT32});
    ASSERT_TRUE(unit) << why.toStdString();
    MScanDialog w;
    w.resize(1274, 854);
    w.show();
    ASSERT_TRUE(scanAndWait(&w, unit));
    QTest::mouseClick(w.findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
    FileNodeFT *file = findByName(w.allFilesManager(), longName.toLower(), false);
    ASSERT_TRUE(file);
    w.resultPane()->setDirTreeCurrent(file->parent);
    w.showNode(file->parent);
    ASSERT_TRUE(clickRow(&w, file));
    auto *caption = w.findChild<MElidedLabel *>("PreviewFileName");
    ASSERT_TRUE(caption);
    ASSERT_TRUE(caption->isVisibleTo(&w));
    QTest::qWait(50); // painted: the tooltip follows what is shown
    EXPECT_EQ(caption->text(), longName);
    const QString shown = caption->shownText();
    ASSERT_NE(shown, longName) << "the pane is wide enough for the whole name";
    EXPECT_TRUE(shown.startsWith("Quarterly")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(" 3.docx")) << shown.toStdString();
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(shown), caption->contentsRect().width());
    EXPECT_EQ(caption->toolTip(), longName);
}

// The preview pane follows what the right pane shows: after another folder,
// a search, or the thumbnails and back, no file of before stays in it and
// its Preview button opens nothing; a row of the new content fills it again.
// The pane's tile is the real preview tile: after the move it draws what an
// empty tile draws, not the picture (or failure panel) of the file before.
TEST(ScanWindow, ThePreviewPaneLetsGoOfTheRowWhenTheShownContentChanges)
{
    REQUIRE_DISK();
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    const auto restore = qScopeGuard([] {
        MPreviewTile::setFactory({});
        MPreviewLoader::instance()->reset();
    });
    struct Case {
        const char *move;
        std::function<void(MScanDialog *)> act;
        const char *nextRow; // a row of what is shown afterwards
    } cases[] = {
        {"another folder",
         [](MScanDialog *w) {
             FileNodeFT *music = findByName(w->allFilesManager(), "music", true);
             w->resultPane()->setDirTreeCurrent(music);
             w->showNode(music);
         },
         "song.mp3"},
        {"a search", [](MScanDialog *w) { ASSERT_TRUE(applyAndWait(w, [w] { w->setKeyword("song"); })); },
         "song.mp3"},
        {"the thumbnails and back",
         [](MScanDialog *w) {
             QTest::mouseClick(w->findChild<QPushButton *>("IconModeButton"), Qt::LeftButton);
             QTest::mouseClick(w->findChild<QPushButton *>("ListModeButton"), Qt::LeftButton);
         },
         "photo.jpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.move);
        MPreviewLoader::instance()->reset();
        KeepShown k;
        ASSERT_TRUE(k.ok);
        auto *name = k.w.findChild<QLabel *>("PreviewFileName");
        auto *previewButton = k.w.findChild<QPushButton *>("PreviewButton");
        auto *rule = k.w.findChild<QLabel *>("LineLabel");
        auto *tile = qobject_cast<PreviewItem *>(k.w.previewTile());
        ASSERT_TRUE(tile);
        // What the pane's tile draws with nothing in it.
        const auto picture = [](QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
        PreviewItem emptyTile;
        emptyTile.resize(tile->size());
        const QImage empty = picture(&emptyTile);

        auto *hint = k.w.findChild<QLabel *>("PreviewHint");
        FileNodeFT *first = findByName(k.w.allFilesManager(), "a.bin", false);
        ASSERT_TRUE(clickRow(&k.w, first));
        ASSERT_EQ(name->text(), "a.bin");
        EXPECT_FALSE(hint->isVisibleTo(&k.w)) << "a hint over a file";
        // Its answer arrives (no worker starts here): the tile shows why.
        ASSERT_TRUE(waitFor([&] { return tile->state() != PreviewItem::Loading; }, 30000));
        ASSERT_EQ(tile->fileNode(), first);
        ASSERT_NE(picture(tile), empty) << "the tile shows the clicked file";

        c.act(&k.w);
        QList<FileNodeFT *> opened;
        MScanDialog::setPreviewOpener([&](MScanDialog *, FileNodeFT *node, bool) { opened << node; });
        EXPECT_TRUE(name->text().isEmpty()) << qPrintable(name->text());
        EXPECT_EQ(tile->fileNode(), nullptr);
        EXPECT_EQ(picture(tile), empty) << "the picture of a.bin stayed in the pane";
        EXPECT_FALSE(previewButton->isVisibleTo(&k.w));
        EXPECT_FALSE(rule->isVisibleTo(&k.w)) << "a rule under nothing";
        EXPECT_TRUE(hint->isVisibleTo(&k.w) && !hint->text().isEmpty()) << "an empty pane says what it is for";
        QTest::mouseClick(previewButton, Qt::LeftButton);
        EXPECT_TRUE(opened.isEmpty()) << "Preview opened a file the pane no longer shows";
        // A row of the new content: the pane, its tile and its button take it.
        FileSystemMgr *rows = k.w.searchMode() ? k.w.searchManager() : k.w.allFilesManager();
        FileNodeFT *next = findByName(rows, c.nextRow, false);
        ASSERT_TRUE(next);
        ASSERT_TRUE(clickRow(&k.w, next));
        EXPECT_EQ(name->text(), c.nextRow);
        EXPECT_EQ(tile->fileNode(), next);
        EXPECT_NE(picture(tile), empty);
        EXPECT_TRUE(previewButton->isVisibleTo(&k.w));
        EXPECT_TRUE(rule->isVisibleTo(&k.w));
        EXPECT_FALSE(hint->isVisibleTo(&k.w));
        QTest::mouseClick(previewButton, Qt::LeftButton);
        EXPECT_EQ(opened, QList<FileNodeFT *>{next});
        MScanDialog::setPreviewOpener(nullptr);
    }
}

// The program's exit (for an update) stops the preview worker's data
// server as Home does, with or without a scan running.
TEST(ScanWindow, TheProgramsExitStopsTheDataServer)
{
    REQUIRE_DISK();
    // A port of the case's own: another program's server on the usual one is not this window's.
    const fmtest::RestoredEnv port("FM_PREVIEW_PORT");
    ASSERT_NE(fmtest::UseOwnPreviewPort(), 0);
    KeepShown k;
    ASSERT_TRUE(k.ok);
    ASSERT_TRUE(k.w.fileServer()->isListening());
    k.w.Exit();
    EXPECT_FALSE(k.w.fileServer()->isListening());
}

// Home: the preview worker's data server stops listening and the pane's
// tile lets go of its file before the main window comes back.
TEST(ScanWindow, HomeStopsTheDataServerAndResetsTheTile)
{
    REQUIRE_DISK();
    const fmtest::RestoredEnv port("FM_PREVIEW_PORT");
    ASSERT_NE(fmtest::UseOwnPreviewPort(), 0);
    KeepShown k;
    ASSERT_TRUE(k.ok);
    ASSERT_TRUE(clickRow(&k.w, findByName(k.w.allFilesManager(), "a.bin", false)));
    auto *tile = qobject_cast<MPlaceholderTile *>(k.w.previewTile());
    ASSERT_TRUE(tile && tile->node());
    ASSERT_TRUE(k.w.fileServer()->isListening());
    bool home = false;
    QObject::connect(&k.w, &MScanDialog::returnedHome, [&] { home = true; });
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
    QTest::mouseClick(k.w.findChild<QPushButton *>("HomeButton"), Qt::LeftButton);
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    ASSERT_TRUE(home);
    EXPECT_FALSE(k.w.fileServer()->isListening());
    EXPECT_EQ(tile->node(), nullptr);
}

// ---- Title bar, language, notice, footer ----------------------------------

// The title bar has the window buttons; maximising and restoring give the
// trees their 350 pixels back; its close button asks before closing.
TEST(ScanWindow, TitleBarMaximisesRestoresAndClosesThroughThePrompt)
{
    REQUIRE_DISK();
    MScanDialog w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(scanAndWait(&w, unitOf(MFS_FAT32)));
    RightTitleBar *bar = w.titleBar();
    ASSERT_TRUE(bar);
    for (const char *name : {"minBtn", "maxBtn", "closeBtn"})
        EXPECT_TRUE(bar->findChild<QPushButton *>(name)->isVisibleTo(&w)) << name;
    auto *splitter = w.findChild<QSplitter *>("LeftRightSplitter");
    splitter->setSizes({600, splitter->width() - 600});
    QTest::mouseClick(bar->findChild<QPushButton *>("maxBtn"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return w.isMaximized(); }, 5000));
    EXPECT_TRUE(waitFor([&] { return splitter->sizes().value(0) == 350; }, 5000)) << splitter->sizes().value(0);
    splitter->setSizes({600, splitter->width() - 600});
    QTest::mouseClick(bar->findChild<QPushButton *>("maxBtn"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !w.isMaximized(); }, 5000));
    EXPECT_TRUE(waitFor([&] { return splitter->sizes().value(0) == 350; }, 5000)) << splitter->sizes().value(0);
    // Close asks "Exit Program?"; its "Cancel" keeps the window.
    pressInBoxLater("mainBtn");
    QTest::mouseClick(bar->findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
}

// A language chosen while the window is hidden is the window's language
// when it shows again: its form, filter bar and list header follow, and it
// still shows the same folder.
TEST(ScanWindow, ALanguageChosenWhileHiddenShowsWhenTheWindowReturns)
{
    REQUIRE_DISK();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    MLanguage *lang = MLanguage::instance();
    lang->addBuiltInTranslations();
    k.w.hide();
    lang->setLocale(QLocale(QLocale::German));
    emit lang->languageChange();
    k.w.show();
    EXPECT_EQ(k.w.findChild<QPushButton *>("RecoverButton")->text(), QCoreApplication::translate("MScanDialog", "Restore Now"));
    EXPECT_EQ(k.w.findChild<QPushButton *>("RecoverButton")->text(), "Jetzt wiederherstellen");
    EXPECT_EQ(k.w.findChild<QPushButton *>("FileLocation")->text(),
              QCoreApplication::translate("MScanDialog", "File Location"));
    const QList<QPushButton *> barButtons = k.w.filterBars().value(0)->findChildren<QPushButton *>();
    ASSERT_FALSE(barButtons.isEmpty());
    EXPECT_EQ(barButtons.first()->text(), QCoreApplication::translate("MScanDialog", "File State"));
    EXPECT_EQ(k.w.resultPane()->fileList()->header()->columnTitles().value(2),
              QCoreApplication::translate("MScanDialog", "Create Date"));
    EXPECT_NE(k.w.resultPane()->fileList()->header()->columnTitles().value(2), "Create Date");
    EXPECT_EQ(k.w.shownNode(), k.keep);
    EXPECT_TRUE(labelText(&k.w, "ScanText").contains(QCoreApplication::translate("MScanDialog", "Scan completed: File found ")));
    lang->setLocale(QLocale(QLocale::English));
    emit lang->languageChange();
    EXPECT_EQ(k.w.findChild<QPushButton *>("RecoverButton")->text(), "Restore Now");
}

// The notice that the quick pass has ended hides 3 seconds after the user's
// next mouse release, wherever it happens.
TEST(ScanWindow, TheScanEndNoticeHidesAfterAMouseRelease)
{
    MScanDialog w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    MDelScanFinishDlg *notice = w.scanEndNotice();
    notice->setNote1("Quick scan completed");
    notice->showNotice();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->autoHidePending());
    // A real release on the window (through the window system, as a user's).
    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_TRUE(notice->autoHidePending());
    EXPECT_LE(notice->autoHideRemainingMs(), 3000);
    // The countdown started during the click: what is left of it plus the
    // time since is close to the whole 3 s, however slowly the click went.
    EXPECT_GT(notice->autoHideRemainingMs() + sinceClick.elapsed(), 2000);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(waitFor([&] { return !notice->isVisible(); }, 6000));
    EXPECT_GE(t.elapsed(), 2000);
}

// A user's stop says so in the footer; a stop prompt over a scan that ends
// meanwhile stops nothing and goes away, and none shows once it has ended.
TEST(ScanWindow, TheFooterTellsAStoppedScanAndTheStopPromptFollowsTheScan)
{
    REQUIRE_DISK();
    {
        MScanDialog w;
        w.show();
        ASSERT_TRUE(w.scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
        waitFor([&] { return w.foundFileCount() > 0 || !w.isScanRunning(); }, 30000);
        ASSERT_TRUE(w.isScanRunning());
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Confirm stop"
        QTest::mouseClick(w.findChild<QPushButton *>("StopButton"), Qt::LeftButton);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
        ASSERT_TRUE(waitFor([&] { return w.scanFinished(); }));
        EXPECT_TRUE(labelText(&w, "ScanText").contains("Scan stopped")) << labelText(&w, "ScanText").toStdString();
        EXPECT_FALSE(labelText(&w, "ScanText").contains("Scan completed"));
    }
    {
        MScanDialog w;
        w.show();
        int prompts = 0;
        WindowWatcher watcher([&](QWidget *window) {
            if (auto *box = qobject_cast<MMessageDlg *>(window))
                if (box->findChild<QLabel *>("Title")->text() == "Stop prompt")
                    ++prompts;
        });
        bool ended = false;
        QObject::connect(&w, &MScanDialog::scanEndHandled, [&] { ended = true; });
        ASSERT_TRUE(w.scanDevices({unitOf(MFS_FAT32)}, 1, TabBtn_QuickScan));
        // The prompt is up (nobody answers it) when the scan ends.
        QTimer::singleShot(0, &w, [&] { QMetaObject::invokeMethod(&w, "on_StopButton_clicked"); });
        ASSERT_TRUE(waitFor([&] { return ended; }));
        ASSERT_TRUE(waitFor([&] { return !QApplication::activeModalWidget(); }, 5000)) << "the prompt stayed up";
        EXPECT_EQ(prompts, 1);
        EXPECT_FALSE(w.stoppedByUser());
        EXPECT_TRUE(labelText(&w, "ScanText").contains("Scan completed"));
        // After the end no prompt shows at all.
        QMetaObject::invokeMethod(&w, "on_StopButton_clicked");
        QTest::qWait(300);
        EXPECT_EQ(prompts, 1);
    }
}

// Each tab keeps its own marks: the footer names the tab whose choice
// "Restore Now" takes. In English, as Veskar starts.
TEST(ScanWindow, TheFooterNamesTheChoiceThatWillBeRecovered)
{
    REQUIRE_DISK();
    useEnglish();
    KeepShown k;
    ASSERT_TRUE(k.ok);
    k.w.setNodeCheckState(k.keep, Qt::Checked);
    EXPECT_EQ(labelText(&k.w, "SelectText1"), "Chosen in File Location:");
    EXPECT_EQ(labelText(&k.w, "SelectText2"), "4");
    QTest::mouseClick(k.w.findChild<QPushButton *>("FileType"), Qt::LeftButton);
    EXPECT_EQ(labelText(&k.w, "SelectText1"), "Chosen in File Type:");
    EXPECT_EQ(labelText(&k.w, "SelectText2"), "0");
    EXPECT_TRUE(k.w.chosenFileNodes().isEmpty());
    ASSERT_TRUE(applyAndWait(&k.w, [&] { k.w.setKeyword("keep"); }));
    EXPECT_EQ(labelText(&k.w, "SelectText1"), "Chosen in Search results:");
}

// ---- The engine's threads and the window's callback ------------------------

namespace {
// The first record an engine tree builder reports is held inside the
// window's callback until the test lets go; whether the window (and with it
// its callback) went away meanwhile is noted.
struct BuilderHold {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false, released = false, windowGone = false, goneWhileInside = false, held = false;
};
BuilderHold *g_hold = nullptr;

class HoldingScanDialog : public MScanDialog {
public:
    void AddFileToTempList(MFileID id) override
    {
        if (BuilderHold *hold = g_hold; hold && QThread::currentThread() != GetmScanThread()) {
            std::unique_lock<std::mutex> lock(hold->mutex);
            if (!hold->held) {
                hold->held = hold->inside = true;
                hold->changed.notify_all();
                hold->changed.wait_for(lock, std::chrono::seconds(60), [hold] { return hold->released; });
                hold->inside = false;
                if (hold->windowGone)
                    return; // nothing of the window may be touched any more
            }
        }
        MScanDialog::AddFileToTempList(id);
    }
};
} // namespace

// A tree builder inside the window's callback while the window closes: the
// window waits until the builder has left the callback before the callback
// goes. The builder of a deep scan's carving clone is joined by the engine
// before its scan returns, so the window's wait for its scan thread covers it.
TEST(ScanWindow, ClosingWhileATreeBuilderIsInsideTheCallbackWaitsForIt)
{
    REQUIRE_DISK();
    BuilderHold hold;
    g_hold = &hold;
    auto *w = new HoldingScanDialog;
    QObject::connect(w, &QObject::destroyed, [&] {
        std::lock_guard<std::mutex> lock(hold.mutex);
        hold.windowGone = true;
        hold.goneWhileInside = hold.inside;
        hold.changed.notify_all();
    });
    w->show();
    // A deep scan of the whole disk: the volumes' trees and the carving
    // clone's report their records from their builders.
    ASSERT_TRUE(w->scanDevices({diskUnit()}, 2, TabBtn_QuickScan));
    // The GUI thread keeps serving the scan thread meanwhile.
    const bool reported = waitFor([&] {
        std::lock_guard<std::mutex> lock(hold.mutex);
        return hold.inside;
    }, 60000);
    if (!reported) {
        delete w;
        g_hold = nullptr;
        FAIL() << "no tree builder reported a record";
    }
    // Lets the builder go once the window is gone (the fault) or after it had
    // a second and a half to go while the builder is held: nothing marks
    // "the window waits", so the test gives it that long to finish early.
    std::thread releaser([&] {
        std::unique_lock<std::mutex> lock(hold.mutex);
        hold.changed.wait_for(lock, std::chrono::milliseconds(1500), [&] { return hold.windowGone; });
        hold.released = true;
        hold.changed.notify_all();
    });
    delete w; // cancels the scan and waits for its threads
    releaser.join();
    g_hold = nullptr;
    EXPECT_TRUE(hold.windowGone);
    EXPECT_FALSE(hold.goneWhileInside) << "the window and its callback went while a builder was inside it";
}

// ---- Layout ---------------------------------------------------------------

// At the default size the list's header ends at its right edge (no column
// cut off behind a horizontal scroll bar), with the preview pane open or
// folded; the mode buttons hold their captions; a path button holds its
// name also under the application's own style sheet.
TEST(ScanWindow, AtTheDefaultSizeEveryCaptionFits)
{
    REQUIRE_DISK();
    const QString appSheet = qApp->styleSheet();
    qApp->setStyleSheet(QtHelper::LoadStyleSheets({"://qss/base.qss"})); // as Veskar sets it
    {
        KeepShown k;
        ASSERT_TRUE(k.ok);
        ASSERT_EQ(k.w.size(), QSize(1274, 854));
        FmRecyclerMultiColumnListView *list = k.w.resultPane()->fileList();
        for (const bool paneOpen : {false, true}) {
            SCOPED_TRACE(paneOpen ? "pane open" : "pane folded");
            if (paneOpen) {
                ASSERT_TRUE(clickRow(&k.w, findByName(k.w.allFilesManager(), "a.bin", false)));
            }
            k.w.resultPane()->updateNow();
            QTest::qWait(50);
            const QScrollBar *h = list->scrollArea()->horizontalScrollBar();
            EXPECT_LE(list->header()->totalWidth(), list->width());
            EXPECT_FALSE(h->isVisible()) << "range " << h->maximum();
        }
        for (const char *name : {"IconModeButton", "ListModeButton"}) {
            auto *b = k.w.findChild<QPushButton *>(name);
            EXPECT_GE(b->width(), b->sizeHint().width()) << name;
        }
        auto *path = k.w.findChild<MPathFrame *>("PathFrame");
        ASSERT_FALSE(path->componentButtons().isEmpty());
        for (QPushButton *b : path->componentButtons())
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
    }
    qApp->setStyleSheet(appSheet);
}

// A card whose folders a device with a fast clock dated in 2095: the list,
// the preview pane, the Modified Date filter and the sort by change date all
// take the volume's own dates as written.
TEST(ScanWindow, DatesDecadesAheadOnAVolumesOwnFoldersShowAsWritten)
{
    ASSERT_TRUE(scantest::Engine::ok);
    const UtcForTheCase utc;
    QTemporaryDir dir;
    const QString image = dir.filePath("far.img");
    QString why;
    if (!scantest::MakeExFatCard(image, 16384, 40, scantest::kFarDatedExFatFill, &why)) {
        if (why.startsWith("needs"))
            GTEST_SKIP() << why.toStdString();
        FAIL() << why.toStdString();
    }
    MScanDialog w;
    ASSERT_TRUE(scanCardInList(&w, image, MFS_ExFAT));
    FileNodeFT *folder = findByName(w.allFilesManager(), "100CANON", true);
    ASSERT_TRUE(folder) << "the folder dated 2095 is listed";
    // The list: the change date column, and the sort by it (newest first).
    showFolderRows(&w, folder, "IMG_0001.JPG");
    EXPECT_EQ(changeDateCell(&w, "IMG_0002.JPG"), "2095-07-04 12:00:00");
    MFileListAdapter *rows = w.resultPane()->listAdapter();
    rows->sortByColumn(3, 2);
    w.resultPane()->updateNow();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(w.allFilesManager()->nodeName(rows->nodeAt(0)), "IMG_0002.JPG");

    // The preview pane: the date of the change time.
    ASSERT_TRUE(clickRow(&w, findByName(w.allFilesManager(), "IMG_0002.JPG", false)));
    auto *changed = w.findChild<QLabel *>("PreviewChangeTimeText");
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->isVisibleTo(&w));
    EXPECT_EQ(changed->text(), "2095-07-04");

    // The Modified Date filter over July 2095: the two files written then,
    // the one deleted in its live folder included.
    EXPECT_EQ(modifiedDateHits(&w, QDate(2095, 7, 1), QDate(2095, 7, 31)).toStdString(), "gone.txt, img_0002.jpg");
}

// A FAT16 card whose folders a device with a fast clock dated in 2095: the
// folders stay in the volume's tree with their files in them, and the list
// shows their dates as written.
TEST(ScanWindow, AFat16CardWhoseFoldersAreDated2095KeepsThemInPlace)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("sfdisk");
    ASSERT_TRUE(scantest::Engine::ok);
    const UtcForTheCase utc;
    QTemporaryDir dir;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString image = scantest::DatedCard(
        dir, {{"notes.txt", now}, {"DCIM/", now}, {"DCIM/IMG_0002.JPG", now}, {"Docs/", now}, {"Docs/report.pdf", now}},
        {16, 48 * 1024, 8});
    scantest::PatchRootEntries(image, [](uchar *entry) {
        if (entry[11] & 0x10)
            scantest::SetEntryDates(entry, scantest::FatDate(2095, 7, 4));
    });
    MScanDialog w;
    ASSERT_TRUE(scanCardInList(&w, image, MFS_FAT16));
    FileSystemMgr *m = w.allFilesManager();
    FileNodeFT *notes = findByName(m, "notes.txt", false);
    ASSERT_TRUE(notes && notes->parent);
    FileNodeFT *volume = notes->parent;
    for (const char *name : {"IMG_0002.JPG", "report.pdf"}) {
        FileNodeFT *file = findByName(m, name, false);
        ASSERT_TRUE(file && file->parent) << name;
        const QString folder = m->nodeName(file->parent);
        EXPECT_TRUE(folder == "DCIM" || folder == "Docs") << name << " lies in " << folder.toStdString();
        EXPECT_EQ(file->parent->parent, volume) << name << "'s folder lies outside the volume's root";
    }
    showFolderRows(&w, volume, "notes.txt");
    for (const char *name : {"DCIM", "Docs"})
        EXPECT_TRUE(changeDateCell(&w, name).startsWith("2095-07-04 "))
            << name << ": " << changeDateCell(&w, name).toStdString();
}

// A FAT card whose root entry "NODATE.TXT" stores month 0 and day 0
// ("2100-00-00", which the calendar would roll back to 30 November 2099)
// beside one that stores no date at all: both stay in the volume's tree,
// and the list, the preview pane, the Modified Date filter and the sort by
// change date treat both alike, as files without a date. FAT32 and FAT16
// volumes are listed by different code.
struct UndatedCard {
    const char *name;
    scantest::CardVolume volume;
    qint32 fileSystem;
};

class AFatDateThatIsNoCalendarDate : public ::testing::TestWithParam<UndatedCard> {};

TEST_P(AFatDateThatIsNoCalendarDate, ShowsAsNoDate)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("sfdisk");
    ASSERT_TRUE(scantest::Engine::ok);
    const UtcForTheCase utc;
    QTemporaryDir dir;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString image = scantest::DatedCard(
        dir, {{"notes.txt", now}, {"older.txt", now - 400 * 86400}, {"nodate.txt", now}, {"missing.txt", now}},
        GetParam().volume);
    scantest::PatchRootEntries(image, [](uchar *entry) {
        if (std::memcmp(entry, "NODATE  TXT", 11) == 0)
            scantest::SetEntryDates(entry, scantest::FatDate(2100, 0, 0));
        else if (std::memcmp(entry, "MISSING TXT", 11) == 0)
            scantest::SetEntryDates(entry, 0);
    });
    MScanDialog w;
    ASSERT_TRUE(scanCardInList(&w, image, GetParam().fileSystem));
    FileSystemMgr *m = w.allFilesManager();
    FileNodeFT *notes = findByName(m, "notes.txt", false);
    ASSERT_TRUE(notes && notes->parent);
    showFolderRows(&w, notes->parent, "notes.txt");

    // The list: no date in the change date column, and, newest first, after
    // every dated file with the other one that has none.
    for (const char *name : {"nodate.txt", "missing.txt"})
        EXPECT_EQ(changeDateCell(&w, name).toStdString(), "") << name;
    MFileListAdapter *rows = w.resultPane()->listAdapter();
    rows->sortByColumn(3, 2);
    w.resultPane()->updateNow();
    QStringList order;
    for (int row = 0; row < rows->rowCount(); ++row)
        order << m->nodeName(rows->nodeAt(row)).toLower();
    ASSERT_EQ(order.size(), 4) << order.join(", ").toStdString();
    EXPECT_EQ(order.mid(0, 2).join(", ").toStdString(), "notes.txt, older.txt") << order.join(", ").toStdString();

    // The preview pane: no change date row.
    ASSERT_TRUE(clickRow(&w, findByName(m, "nodate.txt", false)));
    auto *changed = w.findChild<QLabel *>("PreviewChangeTimeText");
    ASSERT_TRUE(changed);
    EXPECT_FALSE(changed->isVisibleTo(&w)) << changed->text().toStdString();

    // The Modified Date filter over every date FAT can hold: the dated files.
    EXPECT_EQ(modifiedDateHits(&w, QDate(1980, 1, 1), QDate(2107, 12, 31)).toStdString(), "notes.txt, older.txt");
}

INSTANTIATE_TEST_SUITE_P(ScanWindow, AFatDateThatIsNoCalendarDate,
                         ::testing::Values(UndatedCard{"fat32", {}, MFS_FAT32},
                                           UndatedCard{"fat16", {16, 48 * 1024, 8}, MFS_FAT16}),
                         [](const ::testing::TestParamInfo<UndatedCard> &info) { return info.param.name; });

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-scan-window");
    // The application object of Veskar: its mouse-release announcements
    // drive the scan-end notice.
    MApplication app(argc, argv);
    g_previous = qInstallMessageHandler(recordLog);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    ::testing::AddGlobalTestEnvironment(new DiskTearDown);
    return RUN_ALL_TESTS();
}
