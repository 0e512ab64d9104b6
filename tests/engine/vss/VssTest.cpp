// Shadow copies through the snapshot layer: snapshot roots are read-only
// mounts of older images of the scanned volume.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "filemodel/MVSS.h"
#include "MemDevice.h"
#include "TestCallback.h"
#include "TreeHelpers.h"
#include "snapshot/Snapshot.h"
#include "storage/Storage.h"

#include <QHash>

namespace {
// A device held in memory, 4 MiB of zero bytes, with its own file manager. The bytes hold no file
// system, so the files a case finds on it come from the snapshot folders the case names in the
// environment.
class VolumeDevice : public MemDevice {
public:
    explicit VolumeDevice(qint32 fs = MFS_NTFS) : MemDevice(QByteArray(4 << 20, '\0'), 4096, fs), manager(this)
    {
        // Kind 2, an NTFS file system and a drive-letter name together are what the shadow copy
        // search accepts; the second case changes one of them at a time. The letter E matches the
        // "E=" entries in the environment.
        SetKind(2);
        SetName(QStringLiteral("\\\\.\\E:"));
    }
    // The records go while the device is still whole: the manager holds a pointer to this device,
    // and the base part is destroyed only after this body has run.
    ~VolumeDevice() override { manager.Clear(); }
    IMFileManager *GetFileManager() override { return &manager; }
    MFileManager manager;
};

// Creates the parent folders first, so callers can name nested paths directly. A failed open is
// recorded as a test failure but returns only from this helper, and the calling case runs on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs one shadow copy search on the device and lists what its manager then holds. The MVSS object
// is gone when this returns, while callers go on to read file data through the records, so those
// reads must not depend on it.
QStringList ListVolume(VolumeDevice &device, TestCallback &cb)
{
    device.manager.SetCallback(&cb);
    MVSS vss;
    vss.Start(&device, &cb);
    vss.Finish();
    return Listing(device.manager);
}

// Clears the settings at the end of a case, also when a failed ASSERT returns early, so that they
// don't reach the next case. Values set before the test program started are not put back. Cases
// declare it first, so it is destroyed after the devices that may use the settings.
struct EnvGuard {
    ~EnvGuard()
    {
        qunsetenv("FM_SNAPSHOT_ROOTS");
        qunsetenv("FM_SNAPSHOT_LIVE");
        qunsetenv("FM_PHYSICAL_DRIVES");
    }
};

// Mount points unmounted when the case ends, however it ends (the latest
// first); a test program killed before then leaves them in a folder named
// with its process id, which the next test run unmounts.
struct MountsOfTheCase {
    QStringList points;
    // Must run before the temporary folder holding the points is removed, so cases declare this
    // object after their QTemporaryDir: locals are destroyed in reverse order.
    ~MountsOfTheCase()
    {
        for (const QString &point : points)
            fmtest::Unmount(point);
    }
};
} // namespace

TEST(Vss, EverySnapshotCountsAndLiveFilesAreNotDeleted)
{
    EnvGuard guard;
    QTemporaryDir dir;
    // 30 snapshots of another volume come first; the scanned volume's one is last.
    QStringList roots;
    for (int i = 0; i < 30; ++i) {
        const QString root = dir.filePath(QString("other%1").arg(i));
        WriteFile(root + "/other.txt", "x");
        // Each entry is a drive letter, "=" and a folder, and the entries are joined with ";".
        // None of the F entries may show up in the listing of volume E.
        roots << "F=" + root;
    }
    const QString snap = dir.filePath("snapE");
    const QString live = dir.filePath("liveE");
    // The snapshot's kept.txt has 10 bytes and the live one is longer. The expected listing says
    // 10, so the record describes the older copy, yet it is not marked deleted because the path
    // still exists live.
    WriteFile(snap + "/kept.txt", "still here");
    WriteFile(snap + "/docs/gone.txt", "deleted since");
    WriteFile(live + "/kept.txt", "still here, changed");
    // The live docs folder exists but is empty, so gone.txt is missing by itself and not because
    // its folder is missing.
    QDir().mkpath(live + "/docs");
    // A link in the snapshot is not followed.
    QFile::link("/etc", snap + "/etc-link");
    roots << "E=" + snap;
    qputenv("FM_SNAPSHOT_ROOTS", roots.join(';').toUtf8());
    qputenv("FM_SNAPSHOT_LIVE", ("E=" + live).toUtf8());

    VolumeDevice device;
    TestCallback cb;
    const QStringList got = ListVolume(device, cb);
    // Each entry is a path, a number and a folder flag. The number is the size of a file or the
    // child count of a folder: "E:/ 2 d1" counts docs and kept.txt. The comparison is exact, so a
    // followed or listed etc-link, or a file of volume F, would fail it.
    EXPECT_EQ(got, QStringList({"E:/ 2 d1", "E:/NoParentFolder/ 0 d0", "E:/docs/ 1 d1", "E:/docs/gone.txt 13 d0",
                                "E:/kept.txt 10 d0"}))
        << got.join("\n").toStdString();
    MFileRecord *gone = FindByPath(device.manager, "E:/docs/gone.txt");
    ASSERT_TRUE(gone);
    // All three bits of 0x250 (0x200, 0x40 and 0x10) must be set. Of these, 0x40 tells the two
    // files apart: it is set on the one missing from the live folder and clear on kept.txt below.
    EXPECT_EQ(gone->Attribute & 0x250u, 0x250u);
    MFileRecord *kept = FindByPath(device.manager, "E:/kept.txt");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Attribute & 0x40u, 0u);
    QByteArray data(4096, '\0');
    // Asks for 4096 bytes of a 13-byte file: a read reaching past the end of the file still has to
    // succeed, and only the first 13 bytes are compared.
    ASSERT_TRUE(device.manager.ReadFileData(gone->ToId(), 0, data.data(), 4096));
    EXPECT_EQ(data.left(13), QByteArray("deleted since"));
    EXPECT_FALSE(cb.Events(MEvent_ShadowCopyProgress).empty());
}

TEST(Vss, NoWorkForOtherDevicesAndNoEscapeFromSnapshots)
{
    EnvGuard guard;
    QTemporaryDir dir;
    WriteFile(dir.filePath("s/a.txt"), "a");
    qputenv("FM_SNAPSHOT_ROOTS", ("E=" + dir.filePath("s")).toUtf8());
    // Each row departs in one respect from the device that is accepted: file system, kind (9, then
    // 1), or a name without a drive letter. The E snapshot holds a.txt in every round, so a device
    // wrongly accepted would list it.
    struct Case {
        const char *what;
        qint32 kind;
        qint32 fs;
        const char *name;
    } cases[] = {{"FAT32 volume", 2, MFS_FAT32, "\\\\.\\E:"},
                 {"partition image", 9, MFS_NTFS, "\\\\.\\E:"},
                 {"disk", 1, MFS_NTFS, "\\\\.\\E:"},
                 {"no drive letter", 2, MFS_NTFS, "\\\\?\\Volume{1234}\\"}};
    for (const Case &c : cases) {
        VolumeDevice device(c.fs);
        device.SetKind(c.kind);
        device.SetName(QString::fromLatin1(c.name));
        TestCallback cb;
        const QStringList got = ListVolume(device, cb);
        EXPECT_FALSE(got.join("\n").contains("a.txt")) << c.what << "\n" << got.join("\n").toStdString();
    }
    // Paths that try to leave the snapshot root map to nothing.
    const QString prefix = fmplat::kSnapshotPrefix;
    // The number after the prefix counts the entries of FM_SNAPSHOT_ROOTS from 1, and backslashes
    // become slashes: "1\a.txt" is a.txt in the first root. With one root set, number 2 has no
    // folder and gives an empty path.
    EXPECT_EQ(fmplat::SnapshotPathToLocal(prefix + "1\\a.txt"), dir.filePath("s/a.txt"));
    EXPECT_TRUE(fmplat::SnapshotPathToLocal(prefix + "1\\..\\..\\etc\\passwd").isEmpty());
    EXPECT_TRUE(fmplat::SnapshotPathToLocal(prefix + "2\\a.txt").isEmpty());
    // Carries the buffer's capacity in and the number of bytes read out: 16 goes in and 1 comes
    // back for the one-byte a.txt. It is set again before the second call because the refused one
    // may have changed it.
    quint32 n = 16;
    char buf[16];
    EXPECT_FALSE(MVSS::ReadShadowCopyFile(1, "E:/../../etc/passwd", 0, buf, &n));
    n = 16;
    EXPECT_TRUE(MVSS::ReadShadowCopyFile(1, "E:/a.txt", 0, buf, &n));
    EXPECT_EQ(n, 1u);
}

// The whole path on real images: an older NTFS image mounted read-only by
// ntfs-3g is the snapshot of the newer one.
TEST(Vss, DeletedFilesOfARealOlderImage)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    EnvGuard guard;
    QTemporaryDir dir(fmtest::RunFolderTemplate("vss"));
    ASSERT_TRUE(dir.isValid());
    // The script unmounts "m" itself when all goes well; it is listed here for a script that stops
    // between a mount and its umount.
    MountsOfTheCase mounts{{dir.filePath("m"), dir.filePath("snap"), dir.filePath("live")}};
    // The first umount comes before cp so that the copy is taken from a finished image. From then
    // on old.img keeps the Work folder and serves as the snapshot, while new.img loses it and
    // serves as the live volume. With "set -eu" the first failing command ends the script, and its
    // exit code fails the case.
    const QString script = QStringLiteral(R"(set -eu
d=%1; mkdir -p "$d/snap" "$d/live" "$d/m"
truncate -s 8M "$d/old.img"
mkntfs -F -Q -q -s 512 -c 4096 "$d/old.img" >/dev/null 2>&1
ntfs-3g "$d/old.img" "$d/m"
mkdir -p "$d/m/Work/2024"
printf 'quarterly numbers' > "$d/m/Work/2024/q1.xlsx"
head -c 50000 /dev/zero | tr '\0' 'z' > "$d/m/Work/big.bin"
printf 'stays' > "$d/m/stay.txt"
umount "$d/m"
cp "$d/old.img" "$d/new.img"
ntfs-3g "$d/new.img" "$d/m"
rm -r "$d/m/Work"
umount "$d/m"
ntfs-3g -o ro "$d/old.img" "$d/snap"
ntfs-3g -o ro "$d/new.img" "$d/live"
)")
                               .arg(dir.path());
    QByteArray out;
    const int rc = fmtest::Shell(script, &out);
    ASSERT_EQ(rc, 0) << out.toStdString();
    qputenv("FM_SNAPSHOT_ROOTS", ("E=" + dir.path() + "/snap").toUtf8());
    qputenv("FM_SNAPSHOT_LIVE", ("E=" + dir.path() + "/live").toUtf8());

    // The scanned device is still the zeroed one in memory; new.img is used only as the live
    // folder that the snapshot's files are compared with.
    VolumeDevice device;
    TestCallback cb;
    const QStringList got = ListVolume(device, cb);
    const QString all = got.join("\n");
    EXPECT_TRUE(got.contains("E:/Work/2024/q1.xlsx 17 d0")) << all.toStdString();
    EXPECT_TRUE(got.contains("E:/Work/big.bin 50000 d0")) << all.toStdString();
    EXPECT_TRUE(got.contains("E:/stay.txt 5 d0")) << all.toStdString();
    MFileRecord *big = FindByPath(device.manager, "E:/Work/big.bin");
    MFileRecord *stay = FindByPath(device.manager, "E:/stay.txt");
    ASSERT_TRUE(big && stay);
    EXPECT_TRUE(big->Attribute & 0x40);
    EXPECT_FALSE(stay->Attribute & 0x40);
    // 53248 is 13 * 4096, the 50000 bytes of big.bin rounded up to whole 4096-byte blocks; 12
    // blocks would hold only 49152.
    QByteArray data(53248, '\0');
    ASSERT_TRUE(device.manager.ReadFileData(big->ToId(), 0, data.data(), quint32(data.size())));
    EXPECT_EQ(data.left(50000), QByteArray(50000, 'z'));
    MFileRecord *q1 = FindByPath(device.manager, "E:/Work/2024/q1.xlsx");
    ASSERT_TRUE(q1);
    // The buffer still holds the z bytes of big.bin, so the comparison below passes only if this
    // read really wrote the 17 bytes.
    ASSERT_TRUE(device.manager.ReadFileData(q1->ToId(), 0, data.data(), 4096));
    EXPECT_EQ(data.left(17), QByteArray("quarterly numbers"));
}

// The shadow-copy stores of a volume Windows made, read inside the volume
// itself: the volume is a lettered partition (a loop device mounted
// read-only) scanned through the root object.
TEST(Vss, StoresOfARealWindowsVolume)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"losetup", "ntfs-3g", "vshadowmount", "icat", "xz", "flock"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse) for ntfs-3g and vshadowmount: skipped";
    const QString packed = fmtest::SharedData("vsstest.raw.xz");
    if (packed.isEmpty())
        GTEST_SKIP() << "needs vsstest.raw.xz from the shared data folder (FM_SHARED_DATA): skipped";
    const QString image = fmtest::UnpackedSharedImage(packed);
    ASSERT_FALSE(image.isEmpty());
    EnvGuard guard;
    // The guard clears this only at the end of the case. A value inherited from the environment
    // could offer folders as snapshots, where this case wants the stores inside the volume.
    qunsetenv("FM_SNAPSHOT_ROOTS");

    // The reference: the first store as vshadowmount exposes it, read by icat
    // (record 35 then held "syslog").
    QTemporaryDir dir(fmtest::RunFolderTemplate("vss"));
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath("vss"));
    QDir().mkpath(dir.filePath("live"));
    MountsOfTheCase mounts{{dir.filePath("live"), dir.filePath("vss")}};
    QByteArray out;
    ASSERT_EQ(fmtest::Run("vshadowmount", {image, dir.filePath("vss")}, &out), 0) << out.toStdString();
    QByteArray reference;
    ASSERT_EQ(fmtest::Shell(QString("icat '%1/vss1' 35").arg(dir.filePath("vss")), &reference), 0);
    // Later checks compare exactly 1247 bytes with this reference, so a wrong length ends the case
    // here.
    ASSERT_EQ(reference.size(), 1247);
    EXPECT_EQ(fmtest::Sha256(reference), "0420b023f8dc1b71ff25191ce4ce88d10028f99f99f7c21532611f4c273aeae9");

    fmtest::LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    ASSERT_EQ(fmtest::Run("ntfs-3g", {"-o", "ro", loop.node(), dir.filePath("live")}, &out), 0) << out.toStdString();
    // The volume's own disk is the only one listed, not every disk of the machine.
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());
    const QString drive = fmplat::DriveOfLocalPath(dir.filePath("live"));
    ASSERT_EQ(drive.size(), 2) << "the mounted volume has a letter";

    IMKrinto *root = GetKrintoObj();
    TestCallback cb;
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(&cb, &devices, true);
    ASSERT_TRUE(devices);
    IMDevice *volume = nullptr;
    // Compares the full device name without regard to case: for drive "E:" it looks for "\\.\E:".
    for (IMDevice *d : *devices)
        if (d->GetName().compare("\\\\.\\" + drive, Qt::CaseInsensitive) == 0)
            volume = d;
    ASSERT_TRUE(volume) << "no unit for " << drive.toStdString();
    ASSERT_EQ(volume->GetFileSystemType(), MFS_NTFS);
    // The volume pointer was taken from the list before this call and is scanned after it, so the
    // case relies on Reset leaving the listed devices alive.
    root->Reset();
    root->Scan(volume, ScanType_Delete, &cb);

    auto *manager = static_cast<MFileManager *>(volume->GetFileManager());
    const QString letter = drive.left(1);
    MFileRecord *syslog = FindByPath(*manager, letter + ":/syslog");
    ASSERT_TRUE(syslog) << Listing(*manager).join("\n").toStdString();
    EXPECT_EQ(syslog->Size, 1247u);
    EXPECT_EQ(syslog->Attribute & 0x250u, 0x250u) << "a shadow copy, deleted since";
    QByteArray data(4096, '\0');
    ASSERT_TRUE(manager->ReadFileData(syslog->ToId(), 0, data.data(), quint32(data.size())));
    EXPECT_EQ(data.left(1247), reference);

    // Nothing from the stores that the live volume still holds, and every
    // live file once, as it is now.
    QStringList shadows;
    MFileID top = 0;
    ASSERT_TRUE(manager->GetRoot(&top));
    // Walks the whole tree with a stack instead of recursion. Folders are not counted, but their
    // children are still pushed.
    QList<MFileID> stack{top};
    QHash<QString, int> seen;
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        const MFileRecord *r = MFileRecord::FromId(id);
        const QString path = manager->GetFullPath(id);
        if (IsFileRecord(r)) {
            ++seen[path];
            if (r->Attribute & 0x200) {
                shadows << path;
                // mid(3) drops the letter, colon and slash, so "E:/syslog" is looked up as
                // "syslog" under the live mount.
                EXPECT_FALSE(QFileInfo::exists(dir.filePath("live") + "/" + path.mid(3)))
                    << "still on the live volume: " << path.toStdString();
            }
        }
        MFileID c = 0;
        // The id is pushed before the step to the next sibling, which overwrites it.
        for (bool ok = manager->GetFirstChild(id, &c); ok; ok = manager->GetNextSibling(c, &c))
            stack.append(c);
    }
    EXPECT_TRUE(shadows.contains(letter + ":/syslog")) << shadows.join("\n").toStdString();
    // A count of 0 would mean a live file was missed, and 2 that a store's copy was listed beside
    // it.
    for (const char *name : {"syslog.gz", "password.txt", "another_file"})
        EXPECT_EQ(seen.value(letter + ":/" + name), 1) << name;

    // The stores (each with a device and the tree of its volume) live as long
    // as the records listed from them, and go with them.
    EXPECT_EQ(MVSS::LiveStoreCount(), 2);
    // No record pointer obtained above may be used after this call, because the records go with
    // it.
    root->Reset();
    EXPECT_EQ(MVSS::LiveStoreCount(), 0);
}
