/*
 * Builds small disk images with shell scripts, opens them through the engine, scans them on a
 * runner's thread and hands back what was found, for the scan tests to compare. Control usually
 * runs from an image builder to OpenImageUnit, then to a ScanRunner with an MCallBack that feeds a
 * RecordingSink, then to WaitForQuietIntake, and only then to EngineFiles, because ids can still
 * arrive after the runner ends. The engine root behind MKrintoSDK::root() is shared by all of
 * them, and a Reset on it makes earlier ids stale. Helpers with a why parameter write the reason
 * there when they fail, so it must not be null.
 */
#include "ScanTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "SdkWrapper.h"
#include "StartupOption.h"

namespace scantest {

RecordingSink::~RecordingSink() = default;

// The list and the counter change under one lock, so clear() cannot fall between them. The counter
// is atomic as well because WaitForQuietIntake polls it without the lock.
void RecordingSink::AddFileToTempList(MFileID id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ids.append(id);
    idCount.fetch_add(1);
}

// Takes ownership: the values are copied into the list and the record is deleted, so the sender
// must allocate it with new and not touch it afterwards.
void RecordingSink::OnScanProgress(MCallbackProgress *progress)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_progress.append(*progress);
    delete progress;
}

// Returns a copy made under the lock, so a test can walk it while the scan still appends.
QList<MFileID> RecordingSink::ids()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ids;
}

QList<MCallbackProgress> RecordingSink::progress()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_progress;
}

QList<MUnreadableArea> RecordingSink::unreadable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unreadable;
}

// Empties the lists and the id counter for the next scan. The last scan type and the last error
// are not reset here, so they carry over.
void RecordingSink::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ids.clear();
    m_progress.clear();
    m_unreadable.clear();
    idCount.store(0);
}

// Waits for a running listing to end before it connects and refreshes, so that an older listing is
// less likely to be taken for the new one. Both waits get the full ms, so a call can last about
// twice that long.
bool Relist(int ms)
{
    SdkWrapper *w = SdkWrapper::instance();
    if (!fmtest::WaitFor([&] { return !w->workerRunning(); }, ms))
        return false;
    int listed = 0;
    // Declared after the counter and therefore destroyed before it, which drops the connection
    // while the counter that the lambda writes to still exists.
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++listed; });
    w->refresh();
    // The update signal alone is not enough: the worker must be idle too, so that callers do not
    // read the list while it is still at work.
    return fmtest::WaitFor([&] { return listed > 0 && !w->workerRunning(); }, ms);
}

namespace {
// Folders keep/sub and other with files of known sizes, an empty file, and
// two deleted files (one inside keep) so the deleted-file scan has work.
const char *const kNtfsScript = R"(set -eu
img=$1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 24M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L ScanTest "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
mkdir -p "$mnt/keep/sub" "$mnt/other" "$mnt/Keeper"
head -c 5000 /dev/urandom > "$mnt/keep/a.bin"
head -c 12000 /dev/urandom > "$mnt/keep/sub/b.bin"
head -c 700 /dev/urandom > "$mnt/keep/small.txt"
: > "$mnt/keep/empty.txt"
head -c 9000 /dev/urandom > "$mnt/other/c.bin"
head -c 3000 /dev/urandom > "$mnt/Keeper/d.bin"
head -c 4000 /dev/urandom > "$mnt/top.bin"
head -c 20000 /dev/urandom > "$mnt/keep/sub/gone.bin"
head -c 8000 /dev/urandom > "$mnt/other/gone2.bin"
sync -f "$mnt"
rm "$mnt/keep/sub/gone.bin" "$mnt/other/gone2.bin"
umount "$mnt"
mv "$img.tmp" "$img"
)";

// Needs no mount, since mtools writes straight into the image. Each item is a path and a size:
// keep/a.bin:5000 splits into the target ::/keep/a.bin and 5000 random bytes. The image is built
// under a .tmp name and renamed last, so a script that stops halfway leaves nothing that
// ScanFixtureImage would reuse.
const char *const kFatScript = R"(set -eu
img=$1; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
rm -f "$img.tmp"
mkfs.vfat -F 32 -C "$img.tmp" 40000 >/dev/null
export MTOOLS_SKIP_CHECK=1
mmd -i "$img.tmp" ::/keep ::/keep/sub ::/other ::/Keeper
for f in keep/a.bin:5000 keep/sub/b.bin:12000 keep/small.txt:700 other/c.bin:9000 Keeper/d.bin:3000 top.bin:4000 keep/sub/gone.bin:20000 other/gone2.bin:8000; do
  head -c "${f#*:}" /dev/urandom > "$work/x"; mcopy -i "$img.tmp" "$work/x" "::/${f%%:*}"
done
: > "$work/e"; mcopy -i "$img.tmp" "$work/e" ::/keep/empty.txt
mdel -i "$img.tmp" ::/keep/sub/gone.bin ::/other/gone2.bin
mv "$img.tmp" "$img"
)";
} // namespace

// Returns the path of a ready image, or an empty string with the reason in why. An image that
// exists is reused as it is, so after a change to a script the old image must be deleted to be
// built again.
QString ScanFixtureImage(QString *why)
{
    // FM_APP_SCAN_FIXTURE=fat forces the fallback that needs no root.
    const bool ntfs = qgetenv("FM_APP_SCAN_FIXTURE") != "fat" && fmtest::IsRoot() && fmtest::HaveTool("mkntfs") &&
                      fmtest::HaveTool("ntfs-3g") && QFile::exists("/dev/fuse");
    // The two kinds have separate names, so forcing the FAT fallback does not pick up an NTFS
    // image left by an earlier run.
    const QString image = fmtest::FixtureDir() + (ntfs ? "/app_scan_ntfs.img" : "/app_scan_fat32.img");
    if (QFile::exists(image))
        return image;
    // Checked only after the lookup above, so an image that is already there can be used without
    // the tools that make it.
    if (!ntfs && !(fmtest::HaveTool("mkfs.vfat") && fmtest::HaveTool("mcopy"))) {
        *why = "needs mkntfs+ntfs-3g as root, or mkfs.vfat+mtools";
        return QString();
    }
    QByteArray out;
    const QString script = QString::fromLatin1(ntfs ? kNtfsScript : kFatScript);
    // The word after the script becomes $0, which makes the image path $1 inside it.
    if (fmtest::Run("sh", {"-c", script, "sh", image}, &out) != 0 || !QFile::exists(image)) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return QString();
    }
    return image;
}

// Walks the engine's tree from the root and maps each id with attribute bit 0x10, or 0x20 when
// foldersToo is set, to its full path. A null manager or a missing root gives an empty result; id
// 0 means no record.
QHash<MFileID, QString> EngineFiles(IMFileManager *manager, bool foldersToo)
{
    QHash<MFileID, QString> files;
    MFileID root = 0;
    if (!manager || !manager->GetRoot(&root) || !root)
        return files;
    // An explicit stack instead of recursion, so a deep folder tree does not use up the call
    // stack.
    QList<MFileID> stack{root};
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        quint32 attribute = 0;
        manager->GetAttribute(id, &attribute);
        if ((attribute & 0x10) || (foldersToo && (attribute & 0x20)))
            files.insert(id, manager->GetFullPath(id));
        MFileID child = 0;
        // Children are followed whether or not the parent was recorded; otherwise files below a
        // folder that is left out would be lost. The sibling chain ends at a failed call or at id
        // 0.
        if (manager->GetFirstChild(id, &child) && child) {
            while (child) {
                stack.append(child);
                MFileID next = 0;
                if (!manager->GetNextSibling(child, &next))
                    break;
                child = next;
            }
        }
    }
    return files;
}

// Finds the image's partition in either of two shapes: a listed unit whose own path is the image,
// or a direct child of a type 7 unit named after it. The file-system type must be in fsTypes.
// Paths are compared as QFileInfo, so two spellings of one file still match.
IMDevice *OpenImageUnit(const QString &image, QString *why, const QList<int> &fsTypes)
{
    IMKrinto *root = MKrintoSDK::root();
    QString path = image;
    if (!root->OpenImage(nullptr, &path)) {
        *why = "engine did not open " + image;
        return nullptr;
    }
    QList<IMDevice *> *units = nullptr;
    root->GetDeviceList(nullptr, &units, true);
    // Collects every unit looked at, so that a failure message shows what the engine listed
    // instead.
    QString seen;
    for (IMDevice *d : units ? *units : QList<IMDevice *>()) {
        seen += QString(" [%1 kind %2 fs %3]").arg(d->GetName()).arg(d->GetType()).arg(d->GetFileSystemType());
        if (d->IsImage() && !d->IsDisk() && fsTypes.contains(d->GetFileSystemType()) &&
            QFileInfo(d->GetPath()) == QFileInfo(image))
            return d;
        if (d->GetType() == 7 && QFileInfo(d->GetName()) == QFileInfo(image))
            for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
                if (fsTypes.contains(c->GetFileSystemType()))
                    return c;
    }
    *why = "no image partition among the engine's units:" + seen;
    return nullptr;
}

// Returns once the count has stayed the same for four polls in a row. The first poll cannot match
// -1, so a steady count of 9 gives quiet 0, 1, 2, 3, 4 and returns after about one second. There
// is no upper limit: it waits as long as ids keep arriving.
void WaitForQuietIntake(RecordingSink *sink)
{
    int quiet = 0;
    int last = -1;
    while (quiet < 4) {
        QThread::msleep(200);
        const int now = sink->idCount.load();
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
}

// The extra args reach the script as $2 and onwards. The image is reused by name alone, so
// different args need a different imageName. The engine is not reset after the scan, so the caller
// can still read the records through the returned device.
IMDevice *ScanNtfsFixture(const char *script, const QString &imageName, const QStringList &args,
                          RecordingSink *sink, QString *why)
{
    if (!fmtest::IsRoot() || !fmtest::HaveTool("mkntfs") || !fmtest::HaveTool("ntfs-3g")) {
        *why = "needs mkntfs and ntfs-3g as root";
        return nullptr;
    }
    const QString image = fmtest::FixtureDir() + "/" + imageName;
    QByteArray out;
    if (!QFile::exists(image) &&
        (fmtest::Run("sh", QStringList{"-c", QString::fromLatin1(script), "sh", image} + args, &out) != 0 ||
         !QFile::exists(image))) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return nullptr;
    }
    IMDevice *device = OpenImageUnit(image, why);
    if (!device)
        return nullptr;
    // Drops the records of earlier scans so that only this image's files remain. The device opened
    // just before stays in use.
    MKrintoSDK::root()->Reset();
    MCallBack cb(sink);
    ScanRunner runner(Engine::sdk, &cb);
    runner.start(device, 1);
    while (!runner.wait(20)) {
    }
    WaitForQuietIntake(sink);
    return device;
}

QHash<MFileID, QString> ScanFiles(const QString &image, QString *why, IMFileManager **manager)
{
    return ScanUnitFiles(image, {1, 2}, why, manager);
}

// An empty image path returns at once and leaves why alone, so the reason given by the image
// builder survives. Unlike ScanNtfsFixture it does not reset the engine first. The manager is
// written only when a partition was opened.
QHash<MFileID, QString> ScanUnitFiles(const QString &image, const QList<int> &fsTypes, QString *why,
                                      IMFileManager **manager)
{
    IMDevice *device = image.isEmpty() ? nullptr : OpenImageUnit(image, why, fsTypes);
    if (!device)
        return {};
    // Sink, callback and runner are declared in this order so that they are destroyed in reverse,
    // each before the one it points to.
    RecordingSink sink;
    MCallBack cb(&sink);
    ScanRunner runner(Engine::sdk, &cb);
    runner.start(device, 1);
    runner.wait(60000);
    WaitForQuietIntake(&sink);
    if (manager)
        *manager = device->GetFileManager();
    return EngineFiles(device->GetFileManager());
}

// Keys are lower-case file names without their folder, so docs/A.TXT is found as a.txt. Files of
// the same name in different folders share one key and only one of them is kept, so use it with
// unique names.
QHash<QString, MFileID> ScanFilesByName(const QString &image, QString *why)
{
    QHash<QString, MFileID> byName;
    const auto files = ScanFiles(image, why);
    for (auto it = files.begin(); it != files.end(); ++it)
        byName.insert(QFileInfo(it.value()).fileName().toLower(), it.key());
    return byName;
}

// Runs with the volume's root as its current folder. The order matters: gone.txt gets its far date
// before it is deleted, and the folders are dated last because creating or removing an entry
// changes its folder's time.
const char *const kFarDatedExFatFill = R"fill(far=$(date -d '2095-07-04 12:00:00' +%s)
mkdir -p DCIM/100CANON Docs/Deep
head -c 3000 /dev/urandom > notes.txt
head -c 20000 /dev/urandom > DCIM/100CANON/IMG_0001.JPG
head -c 9000 /dev/urandom > DCIM/100CANON/IMG_0002.JPG
head -c 5000 /dev/urandom > Docs/report.pdf
head -c 700 /dev/urandom > Docs/Deep/a.txt
head -c 4000 /dev/urandom > Docs/gone.txt
touch -d "@$far" DCIM/100CANON/IMG_0002.JPG Docs/gone.txt
rm Docs/gone.txt
touch -d "@$(( far + 86400 * 400 ))" Docs/Deep
touch -d "@$far" DCIM/100CANON DCIM Docs
)fill";

// Formats a plain file as exFAT, fills it through a loop device and a FUSE mount, then copies it
// behind a partition table into image. The mount is gone before the copy, so the copy holds
// everything that was written.
bool MakeExFatCard(const QString &image, quint32 clusterSize, quint32 volumeMiB, const QString &fill, QString *why)
{
    if (!fmtest::IsRoot()) {
        *why = "needs root (a loop device and a FUSE mount)";
        return false;
    }
    for (const char *tool : {"mkfs.exfat", "mount.exfat-fuse", "sfdisk"}) {
        if (!fmtest::HaveTool(tool)) {
            *why = QStringLiteral("needs the tool ") + tool;
            return false;
        }
    }
    if (!QFile::exists("/dev/fuse")) {
        *why = "needs FUSE (/dev/fuse)";
        return false;
    }
    QTemporaryDir work(fmtest::RunFolderTemplate("exfat"));
    const QString volume = work.filePath("vol");
    QByteArray out;
    {
        QFile file(volume);
        // Widened before the shift: 4096 MiB shifted by 20 is 4294967296, which no longer fits in
        // 32 bits.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(volumeMiB) << 20)) {
            *why = "cannot make " + volume;
            return false;
        }
    }
    if (fmtest::Run("mkfs.exfat", {"-c", QString::number(clusterSize), volume}, &out) != 0) {
        *why = "mkfs.exfat: " + QString::fromUtf8(out);
        return false;
    }
    {
        // The mount goes before the loop device it sits on.
        fmtest::LoopDevice loop(volume);
        if (!loop.ok()) {
            *why = "no loop device for " + volume;
            return false;
        }
        FuseMount mount({"mount.exfat-fuse", loop.node()}, work.filePath("mnt"));
        if (!mount.ok()) {
            *why = "mount.exfat-fuse: " + mount.error();
            return false;
        }
        // Both values go into one arg() call, which replaces them in a single pass, so a %1 inside
        // the path or the fill text is not replaced again.
        if (fmtest::Shell(QStringLiteral("set -eu\ncd '%1'\n%2\nsync\n").arg(work.filePath("mnt"), fill), &out) != 0) {
            *why = "fill: " + QString::fromUtf8(out);
            return false;
        }
    }
    // The partition starts at sector 2048, and 2048 * 512 is the 1 MiB that dd skips. A 64 MiB
    // volume has 131072 sectors and gives an image of 65 MiB. Without notrunc dd would cut the
    // file and lose the image's prepared size.
    const QString script = QStringLiteral(R"(set -eu
img=$1; vol=$2; sectors=$(( $(stat -c %s "$vol") / 512 ))
rm -f "$img"; truncate -s $(( (2048 + sectors) * 512 )) "$img"
printf 'label: dos\nstart=2048, size=%s, type=7\n' "$sectors" | sfdisk -q "$img"
dd if="$vol" of="$img" bs=1M seek=1 conv=notrunc status=none
)");
    if (fmtest::Run("sh", {"-c", script, "sh", image, volume}, &out) != 0) {
        *why = "image: " + QString::fromUtf8(out);
        return false;
    }
    return true;
}

// Visits a parent before its children, with depth 0 for top-level nodes. The stack takes the last
// sibling first, so callers must not rely on the list's order. Children are read after the visit.
void WalkNodes(FileSystemMgr *manager, const std::function<void(FileNodeFT *, int)> &visit)
{
    QList<QPair<FileNodeFT *, int>> stack;
    for (FileNodeFT *n : *manager->topLevelNodes())
        stack.append({n, 0});
    while (!stack.isEmpty()) {
        const auto [node, depth] = stack.takeLast();
        visit(node, depth);
        if (node->children)
            for (FileNodeFT *c : *node->children)
                stack.append({c, depth + 1});
    }
}

// Sets disk and volume together, so a disk without a matching partition does not count. The search
// goes on after a match, so the last matching pair is returned. When the relisting fails, both
// pointers stay untouched.
bool ListedDiskAndVolume(const std::function<bool(const SdkWrapper::DiskInfo &)> &isDisk, qint32 fsType,
                         IMDevice **disk, IMDevice **volume)
{
    SdkWrapper *w = SdkWrapper::instance();
    if (!Relist() || !w->isReady())
        return false;
    *disk = *volume = nullptr;
    for (SdkWrapper::DiskInfo &d : *w->diskList())
        if (d.unit && isDisk(d))
            for (SdkWrapper::PartitionInfo *p : d.partitions)
                if (p->unit && p->unit->GetFileSystemType() == fsType) {
                    *disk = d.unit;
                    *volume = p->unit;
                }
    return *disk && *volume;
}

// The platform variable must be set before QApplication is constructed, because Qt chooses its
// platform plugin there. GoogleTest takes ownership of the Engine environment and deletes it.
int RunScanTests(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No machine disks: the tests see only the images they open.
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-scan-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Engine);
    return RUN_ALL_TESTS();
}

// The mount point is appended as the last argument: {"mount.exfat-fuse", "/dev/loop0"} runs
// mount.exfat-fuse /dev/loop0 point. The command must not be empty.
FuseMount::FuseMount(const QStringList &command, const QString &point) : m_point(point)
{
    QDir().mkpath(point);
    QByteArray out;
    m_ok = fmtest::Run(command.first(), command.mid(1) << point, &out, 60000) == 0;
    if (!m_ok)
        m_error = QString::fromUtf8(out);
    // Remembered only for a real device node, since the destructor picks its way of unmounting by
    // it.
    if (command.last().startsWith(QLatin1String("/dev/")))
        m_device = command.last();
}

FuseMount::~FuseMount()
{
    if (!m_ok)
        return;
    // Falls back to the plain unmount when there is no device or the unmount by device fails.
    if (m_device.isEmpty() || !fmtest::UnmountFuseDisk(m_point, m_device))
        fmtest::Unmount(m_point);
}

// A disk image with one MBR partition holding a FAT volume; the arguments
// after the volume's are pairs of a path and a time (seconds since 1970),
// written in that order by mcopy with the time as the entry's creation and
// change time (in the zone of the case); a path ending in "/" is a folder,
// one beginning with "-" a file deleted again.
const char *const kDatedCardScript = R"(set -eu
img=$1 bits=$2 kib=$3 spc=$4; shift 4; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1
vol=$work/vol
if [ "$spc" = 0 ]; then mkfs.vfat -F "$bits" -C "$vol" "$kib" >/dev/null
else mkfs.vfat -F "$bits" -s "$spc" -C "$vol" "$kib" >/dev/null; fi
while [ $# -ge 2 ]; do
  case "$1" in
    */) mmd -i "$vol" "::/${1%/}" ;;
    -*) mdel -i "$vol" "::/${1#-}" ;;
    *) head -c 3000 /dev/urandom > "$work/f"; touch -d "@$2" "$work/f"; mcopy -m -i "$vol" "$work/f" "::/$1" ;;
  esac
  shift 2
done
# The slot's type as tools give it: FAT32 with LBA; FAT16 up to 32 MiB (4),
# then the larger FAT16 type (6), then FAT16 with LBA (e) beyond 64 MiB.
sectors=$(( kib * 2 )); type=c
if [ "$bits" != 32 ]; then type=4; [ "$kib" -le 32768 ] || type=6; [ "$kib" -le 65536 ] || type=e; fi
truncate -s $(( (2048 + sectors) * 512 )) "$img"
printf 'label: dos\nstart=2048, size=%s, type=%s\n' "$sectors" "$type" | sfdisk -q "$img"
dd if="$vol" of="$img" bs=512 seek=2048 conv=notrunc,sparse status=none
)";

// Entries are applied in order, so a folder must precede its files and a deletion must follow the
// file it removes. Those two kinds need a time as well, because the script reads pairs. The image
// lives in dir and goes with it; a script failure is recorded as a test failure, but the path is
// still returned.
QString DatedCard(const QTemporaryDir &dir, const QList<QPair<QString, qint64>> &entries,
                  const CardVolume &volume)
{
    const QString image = dir.filePath("card.img");
    QStringList args{"-c", kDatedCardScript, "sh", image, QString::number(volume.bits), QString::number(volume.kib),
                     QString::number(volume.clusterSectors)};
    for (const auto &e : entries)
        args << e.first << QString::number(e.second);
    QByteArray out;
    EXPECT_EQ(fmtest::Run("sh", args, &out), 0) << out.constData();
    return image;
}

// Packs the date as FAT stores it: seven bits of years since 1980, four of month, five of day.
// 2024-03-15 gives 22528 + 96 + 15 = 22639, or 0x586F. Years outside 1980 to 2107 do not fit.
quint16 FatDate(int year, int month, int day) { return quint16(((year - 1980) << 9) | (month << 5) | day); }

// Hands the root folder's 32-byte entries to patch and writes them back. It expects the volume at
// sector 2048, as kDatedCardScript places it. On FAT32 only the root's first cluster is covered.
void PatchRootEntries(const QString &image, const std::function<void(uchar *entry)> &patch)
{
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 volume = 2048 * 512;
    ASSERT_TRUE(file.seek(volume));
    const QByteArray boot = file.read(512);
    ASSERT_EQ(boot.size(), 512);
    const auto *b = reinterpret_cast<const uchar *>(boot.constData());
    const auto u16 = [b](int at) { return qint64(b[at] | (b[at + 1] << 8)); };
    const auto u32 = [&u16](int at) { return u16(at) | (u16(at + 2) << 16); };
    const qint64 cluster = u16(11) * b[13];
    const bool fat16 = u16(22) != 0; // FAT32 keeps its table's size at 36
    // The root follows the reserved sectors and the tables. On FAT32 it is a cluster, numbered
    // from 2: with 32 reserved sectors, two tables of 315 sectors and root cluster 2 it lies (32 +
    // 630) * 512 = 338944 bytes into the volume.
    const qint64 root = fat16 ? volume + (u16(14) + b[16] * u16(22)) * u16(11)
                              : volume + (u16(14) + b[16] * u32(36)) * u16(11) + (u32(44) - 2) * cluster;
    ASSERT_TRUE(file.seek(root));
    QByteArray entries = file.read(fat16 ? u16(17) * 32 : cluster);
    int patched = 0;
    for (int at = 0; at + 32 <= entries.size(); at += 32) {
        auto *e = reinterpret_cast<uchar *>(entries.data() + at);
        // A first byte of 0 marks the end of the folder; nothing after it is in use.
        if (e[0] == 0)
            break;
        // Skips long-name pieces and the volume label. Folders and deleted entries do reach patch.
        if (e[11] == 0x0F || (e[11] & 0x08))
            continue;
        patch(e);
        ++patched;
    }
    // Catches a wrongly computed root, which would otherwise pass as a patch that changed nothing.
    ASSERT_GT(patched, 0);
    ASSERT_TRUE(file.seek(root));
    ASSERT_EQ(file.write(entries), entries.size());
}

// Writes the low byte first, so 0x586F is stored as 6F 58. The time fields beside the dates keep
// their values.
void SetEntryDates(uchar *entry, quint16 date)
{
    for (int at : {16, 18, 24}) { // created, accessed, changed
        entry[at] = uchar(date & 0xFF);
        entry[at + 1] = uchar(date >> 8);
    }
}

// Points the program's folders at places below dir. The changes hold for the whole process and are
// not undone, so later tests in it see them too. Only the program folder is created here.
QString UseOwnWindowPlaces(const QString &dir)
{
    const QString program = dir + "/program";
    QDir().mkpath(program);
    SetAppPaths(program);
    qputenv("HOME", QFile::encodeName(dir + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir + "/home/.config"));
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(dir + "/registry"));
    qputenv("FM_APPLICATIONS_DIR", QFile::encodeName(dir + "/applications"));
    AppGlobals::instance().testMode = true;
    StartupOption::instance().set(0);
    return program;
}

} // namespace scantest
