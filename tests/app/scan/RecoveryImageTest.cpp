// Recovery from real images made by the real tools: NTFS (mkntfs + ntfs-3g)
// with fragmented, resident, empty, compressed and sparse files, FAT32
// (mkfs.vfat + mtools) and exFAT (mkfs.exfat + exfat-fuse) with deleted
// files. Each image comes with a sha256 manifest written before the
// deletions; the engine scans it, the progress dialog's worker writes every
// listed file in each layout, and `sha256sum -c` checks the result.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MRecoveryProcessDlg.h"
#include "ScanTestSupport.h"
#include "krinto/Krinto.h"

using namespace scantest;

namespace {

// Writes $img and $img.sha256 (paths relative to the volume root, "./a/b").
const char *const kNtfsScript = R"(set -eu
img=$1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 48M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Recovery "$img.tmp" >/dev/null 2>&1
ntfs-3g -o compression "$img.tmp" "$mnt"
mkdir -p "$mnt/pad" "$mnt/docs/deep" "$mnt/packed" "$mnt/comp"
for i in $(seq 1 64); do head -c 8192 /dev/urandom > "$mnt/pad/p$i"; done
sync -f "$mnt"
for i in $(seq 1 2 64); do rm "$mnt/pad/p$i"; done
sync -f "$mnt"
head -c 300000 /dev/urandom > "$mnt/docs/fragmented.bin"
for i in $(seq 2 2 64); do rm "$mnt/pad/p$i"; done
rmdir "$mnt/pad"
head -c 600 /dev/urandom > "$mnt/docs/resident.txt"
: > "$mnt/docs/zero.dat"
head -c 1 /dev/urandom > "$mnt/packed/one.b"
head -c 4097 /dev/urandom > "$mnt/packed/odd4097.c"
head -c 123457 /dev/urandom > "$mnt/packed/odd123457.d"
head -c 70000 /dev/urandom > "$mnt/docs/deep/NOSUFFIX"
python3 - "$mnt/comp" <<'PY'
import os, sys
p = sys.argv[1]
a = int.from_bytes(os.getxattr(p, 'system.ntfs_attrib_be'), 'big')
os.setxattr(p, 'system.ntfs_attrib_be', (a | 0x800).to_bytes(4, 'big'))
PY
yes 'compressible line of text for the compressed folder' | head -c 200000 > "$mnt/comp/compressed.txt"
truncate -s 1M "$mnt/docs/sparse.img"
head -c 8192 /dev/urandom | dd of="$mnt/docs/sparse.img" bs=4096 seek=100 conv=notrunc status=none
head -c 20000 /dev/urandom > "$mnt/docs/deleted-one.bin"
head -c 9000 /dev/urandom > "$mnt/packed/deleted-two.txt"
sync -f "$mnt"
(cd "$mnt" && find . -type f ! -name '$*' -print0 | sort -z | xargs -0 sha256sum) > "$img.sha256.tmp"
rm "$mnt/docs/deleted-one.bin" "$mnt/packed/deleted-two.txt"
umount "$mnt"
mv "$img.sha256.tmp" "$img.sha256"; mv "$img.tmp" "$img"
)";

// Works on the image through mtools without mounting it, so root is not needed. The tree is first
// built under $work/v and hashed there; mdel then removes two files from the image, so the
// manifest still lists them. The paths start with "./" because find runs from the tree's root, and
// readManifest relies on that.
const char *const kFatScript = R"(set -eu
img=$1; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
rm -f "$img.tmp"
mkfs.vfat -F 32 -C "$img.tmp" 40000 >/dev/null
export MTOOLS_SKIP_CHECK=1
mkdir -p "$work/v/docs/deep" "$work/v/packed"
head -c 5000 /dev/urandom > "$work/v/docs/first-file.bin"
: > "$work/v/docs/zero-length.dat"
head -c 1 /dev/urandom > "$work/v/packed/one-byte.b"
head -c 1025 /dev/urandom > "$work/v/packed/odd-1025.c"
head -c 77777 /dev/urandom > "$work/v/docs/deep/no-suffix"
head -c 30000 /dev/urandom > "$work/v/docs/deleted-report.txt"
head -c 2049 /dev/urandom > "$work/v/packed/deleted-notes.bin"
mmd -i "$img.tmp" ::/docs ::/docs/deep ::/packed
for f in docs/first-file.bin docs/zero-length.dat packed/one-byte.b packed/odd-1025.c docs/deep/no-suffix docs/deleted-report.txt packed/deleted-notes.bin; do
  mcopy -i "$img.tmp" "$work/v/$f" "::/$f"
done
(cd "$work/v" && find . -type f -print0 | sort -z | xargs -0 sha256sum) > "$img.sha256.tmp"
mdel -i "$img.tmp" ::/docs/deleted-report.txt ::/packed/deleted-notes.bin
mv "$img.sha256.tmp" "$img.sha256"; mv "$img.tmp" "$img"
)";

// $2 is a shell file that is sourced to provide fuse_unmount. The hashes are taken on the mounted
// volume before the two rm calls. With 8192-byte clusters, odd-8193.c needs a second cluster for
// its last byte. Clearing loop after losetup -d keeps the exit trap from detaching the device a
// second time.
const char *const kExfatScript = R"(set -eu
img=$1; . "$2"; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
loop=""
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; [ -n "$loop" ] && losetup -d "$loop" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 32M "$img.tmp"
mkfs.exfat -c 8192 "$img.tmp" >/dev/null
loop=$(losetup --find --show "$img.tmp")
mount.exfat-fuse "$loop" "$mnt"
mkdir -p "$mnt/docs/deep" "$mnt/packed"
head -c 9999 /dev/urandom > "$mnt/docs/first-file.bin"
: > "$mnt/docs/zero-length.dat"
head -c 8193 /dev/urandom > "$mnt/packed/odd-8193.c"
head -c 65536 /dev/urandom > "$mnt/docs/deep/no-suffix"
head -c 40000 /dev/urandom > "$mnt/docs/deleted-report.txt"
head -c 3 /dev/urandom > "$mnt/packed/deleted-tiny.bin"
(cd "$mnt" && find . -type f -print0 | sort -z | xargs -0 sha256sum) > "$img.sha256.tmp"
rm "$mnt/docs/deleted-report.txt" "$mnt/packed/deleted-tiny.bin"
# What the volume wrote through the loop device is in the image before it is kept.
fuse_unmount "$mnt" "$loop"
losetup -d "$loop"; loop=""
mv "$img.sha256.tmp" "$img.sha256"; mv "$img.tmp" "$img"
)";

// One row describes how an image is made and what the test needs before it can run.
struct Fixture {
    // Becomes part of the image's file name and also the suffix of the test's name, so it must be
    // unique and hold just letters, digits or underscores.
    const char *name;
    const char *script;
    // Looked up before the image is built; a missing one skips the test instead of failing it.
    QStringList tools;
    // True for the scripts that mount the volume.
    bool root;
    // Handed to OpenImageUnit as the single entry of its type list.
    int fsType;
};

// The test parameter is an index into this table, so a new row also needs its index in the Values
// list at the end.
const Fixture kFixtures[] = {
    {"ntfs", kNtfsScript, {"mkntfs", "ntfs-3g", "python3"}, true, 1},
    {"fat32", kFatScript, {"mkfs.vfat", "mcopy"}, false, 2},
    {"exfat", kExfatScript, {"mkfs.exfat", "mount.exfat-fuse", "losetup"}, true, 4},
};

// Returns the image's path, or an empty string with the script's output in why. The contents are
// random, so an image and its manifest belong together: a pair found on disk is reused, and if
// either file is absent the script makes both again.
QString buildImage(const Fixture &f, QString *why)
{
    const QString image = fmtest::FixtureDir() + "/recovery_" + f.name + ".img";
    if (QFile::exists(image) && QFile::exists(image + ".sha256"))
        return image;
    QByteArray out;
    // The argument after the script becomes $0, so the image is $1 and the unmount script is $2.
    // The scripts write to .tmp names and rename as their last step, so a script that fails
    // earlier puts no half-made image under the final name.
    if (fmtest::Run("sh", {"-c", QString::fromLatin1(f.script), "sh", image, fmtest::FuseUnmountScript()}, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return QString();
    }
    return image;
}

// (relative path, sha256) of the manifest.
QList<QPair<QString, QString>> readManifest(const QString &path)
{
    // A file that can't be opened gives an empty list, the same as an empty manifest, so callers
    // check the size.
    QList<QPair<QString, QString>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // 64 hash digits, two separator characters and at least one path character make 67; this
        // also drops the empty piece after the last newline.
        if (line.size() < 67)
            continue;
        // mid(66) passes the hash and separator, and mid(2) cuts the leading "./":
        // "./docs/zero.dat" is kept as "docs/zero.dat".
        out.append({QString::fromUtf8(line.mid(66)).mid(2), QString::fromLatin1(line.left(64))});
    }
    return out;
}

bool writeManifest(const QString &path, const QList<QPair<QString, QString>> &entries)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Two spaces between hash and path are the form sha256sum -c reads. The paths are relative, so
    // the check must run from the folder they start in. The file is flushed and closed when f goes
    // out of scope, before the caller starts the check.
    for (const auto &e : entries)
        f.write((e.second + "  " + e.first + "\n").toUtf8());
    return true;
}

// The engine's ids of the manifest's files: matched by the path below the
// volume's root record.
QList<MFileID> idsOfManifest(IMFileManager *fm, const QList<QPair<QString, QString>> &manifest, QString *missing)
{
    const QHash<MFileID, QString> files = EngineFiles(fm);
    QList<MFileID> ids;
    for (const auto &entry : manifest) {
        // Zero stands for "no match yet".
        MFileID found = 0;
        for (auto it = files.begin(); it != files.end(); ++it) {
            QString p = it.value();
            p.replace('\\', '/');
            // The leading slash makes the match start at a whole path component, so "dup" does not
            // match a file named "mydup". When several records share a path, one with a size above
            // zero replaces an earlier match, while an empty one never does. Between two non-empty
            // records the last one visited wins, and QHash gives no fixed order.
            if (p.endsWith("/" + entry.first) && (!found || fm->GetSize(it.key()) > 0))
                found = it.key();
        }
        if (found)
            ids.append(found);
        else
            *missing += entry.first + " ";
    }
    return ids;
}

// A quick scan of an image's volume, and the engine's ids of a manifest's
// files on it. The sink and the callback stay as long as the scan's records.
struct ScannedImage {
    // Declared before cb, which takes its address, so it is built first and destroyed last.
    RecordingSink sink;
    MCallBack cb{&sink};
    IMDevice *device = nullptr;
    QList<MFileID> ids;
    QString why;

    // Fills ids in manifest order. False means the volume did not open or some entries were not
    // found; why then tells which, and ids holds just the files that were matched.
    bool scan(const QString &image, int fsType, const QList<QPair<QString, QString>> &manifest)
    {
        MKrintoSDK::root()->Reset();
        device = OpenImageUnit(image, &why, {fsType});
        if (!device)
            return false;
        ScanRunner runner(Engine::sdk, &cb);
        runner.start(device, 1);
        // Short waits alternate with processEvents so that events queued for this thread are
        // delivered while the scan runs; one long wait would hold them back.
        while (!runner.wait(10))
            QCoreApplication::processEvents();
        // Must come before the lookup below: the end of the runner is not taken to mean that the
        // sink has received everything.
        WaitForQuietIntake(&sink);
        QString missing;
        ids = idsOfManifest(device->GetFileManager(), manifest, &missing);
        if (!missing.isEmpty())
            why = "the engine did not list: " + missing;
        return missing.isEmpty();
    }
    // Adds up the sizes the engine reports, not sizes from the manifest. It needs a successful
    // scan, since device is null until then.
    qint64 totalSize() const
    {
        qint64 total = 0;
        for (MFileID id : ids)
            total += qint64(device->GetFileManager()->GetSize(id));
        return total;
    }
};

// The parameter is an index into kFixtures.
class RecoveryFromImages : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(RecoveryFromImages, EveryLayoutPassesTheManifestCheck)
{
    const Fixture &fx = kFixtures[GetParam()];
    if (fx.root) {
        FM_REQUIRE_ROOT();
    }
    for (const QString &t : fx.tools) {
        if (!fmtest::HaveTool(t))
            GTEST_SKIP() << "needs the tool " << t.toStdString() << ": skipped";
    }
    FM_REQUIRE_TOOL("sha256sum");
    ASSERT_TRUE(Engine::ok);
    QString why;
    const QString image = buildImage(fx, &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    // The engine keeps no record for an empty file (nothing to read back);
    // the engine double covers empty files.
    auto manifest = readManifest(image + ".sha256");
    // Entries are dropped by hash, not by name, so zero.dat and zero-length.dat both go without
    // being listed here.
    manifest.erase(std::remove_if(manifest.begin(), manifest.end(),
                                  [](const QPair<QString, QString> &e) {
                                      return e.second ==
                                             "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
                                  }),
                   manifest.end());
    // After the empty file is dropped, the scripts leave 10 entries for NTFS, 6 for FAT32 and 5
    // for exFAT. An unreadable manifest stops here; otherwise the later counts would compare zero
    // with zero and pass.
    ASSERT_GE(manifest.size(), 4); // the fixture wrote its files

    ScannedImage scanned;
    ASSERT_TRUE(scanned.scan(image, fx.fsType, manifest)) << scanned.why.toStdString();
    const QList<MFileID> &ids = scanned.ids;

    // One scan serves all three layouts. Layout 2 is the case where both setters below get false.
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layout == 0 ? "folder tree" : layout == 1 ? "by extension" : "flat");
        QTemporaryDir target;
        // This folder does not exist yet; QTemporaryDir creates just its parent. A new target for
        // each layout keeps the file count at the end free of earlier output.
        const QString savePath = target.path() + "/FMDR/20260102_030405";
        const qint64 total = scanned.totalSize();
        MRecoveryProcessDlg dialog(nullptr, false, ids.size(), total, ids, total, savePath, nullptr);
        dialog.setKeepTree(layout == 0);
        dialog.setByType(layout == 1);
        dialog.runModal();
        ASSERT_EQ(dialog.errorCode, 0);
        // Every file is written; random bytes under a text file's name are
        // counted apart (their first bytes are no text) with their size.
        qint64 mismatchedBytes = 0;
        for (const auto &f : dialog.mismatchedFiles)
            mismatchedBytes += f.size;
        // Files set apart as mismatched are still written, so both groups together must account
        // for each id, and below for each byte.
        EXPECT_EQ(dialog.restoredCount + dialog.mismatchedFiles.size(), ids.size());
        EXPECT_EQ(dialog.restoredBytes + mismatchedBytes, total);
        EXPECT_TRUE(dialog.unverifiedFiles.isEmpty() && dialog.incompleteFiles.isEmpty());

        // Where each manifest entry must be in this layout.
        QString folder = savePath;
        QList<QPair<QString, QString>> expected;
        if (layout == 0) {
            // The tree layout puts the volume's content under one top folder. Its name is read
            // from disk, so the test does not depend on how that folder is called.
            const QStringList roots = QDir(savePath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            ASSERT_EQ(roots.size(), 1) << roots.join(",").toStdString();
            folder = savePath + "/" + roots.first();
            expected = manifest;
        } else {
            // The other layouts drop the folders, so file names within one image must be unique.
            // "docs/deep/NOSUFFIX" becomes "EmptySuffix/NOSUFFIX" by extension and "NOSUFFIX" when
            // flat; "packed/odd4097.c" becomes "c/odd4097.c" or "odd4097.c".
            for (const auto &e : manifest) {
                const QString name = QFileInfo(e.first).fileName();
                const int dot = name.lastIndexOf('.');
                const QString type = dot < 0 ? QStringLiteral("EmptySuffix") : name.mid(dot + 1);
                expected.append({layout == 1 ? type + "/" + name : name, e.second});
            }
        }
        // Kept beside savePath's top folder, not inside savePath, so it is not counted as a
        // restored file below.
        ASSERT_TRUE(writeManifest(target.path() + "/check.sha256", expected));
        QByteArray out;
        // Fails if a listed file is missing or differs, but takes no notice of extra files; the
        // count below covers those.
        EXPECT_EQ(fmtest::Run("sh", {"-c", "cd \"$1\" && sha256sum -c \"$2\"", "sh", folder,
                                     target.path() + "/check.sha256"}, &out), 0)
            << out.toStdString();
        // Nothing else was written: no temporary or extra file.
        int count = 0;
        for (QDirIterator it(savePath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++count;
        EXPECT_EQ(count, manifest.size());
    }
    // Runs while scanned is still alive, because its sink and callback must outlast the scan's
    // records.
    MKrintoSDK::root()->Reset();
}

// An NTFS volume whose deleted folder "dup" (with inner.txt) shares its name
// with a file "dup" written later, next to a file "InvalidPath": with the
// folder tree kept, neither name can hold the folder, so inner.txt goes to
// the first free stand-in, "InvalidPath_1". All three files are written
// (the deleted file's clusters may hold the later files' bytes by now, so
// only the two kept files are checked byte for byte).
TEST(RecoveryFromImages, AFolderWhoseNameAndStandInAreFilesLosesNoFile)
{
    FM_REQUIRE_ROOT();
    for (const char *t : {"mkntfs", "ntfs-3g", "sha256sum"})
        FM_REQUIRE_TOOL(t);
    ASSERT_TRUE(Engine::ok);
    const QString image = fmtest::FixtureDir() + "/recovery_taken_names_ntfs.img";
    if (!QFile::exists(image) || !QFile::exists(image + ".sha256")) {
        QByteArray out;
        // The hash of inner.txt has to be taken before its folder is removed, since a file then
        // takes the name dup. It waits in $work and is added as the manifest's third line.
        ASSERT_EQ(fmtest::Run("sh", {"-c", R"(set -eu
img=$1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 16M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Taken "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
mkdir "$mnt/dup"
head -c 7001 /dev/urandom > "$mnt/dup/inner.txt"
sync -f "$mnt"
(cd "$mnt" && sha256sum ./dup/inner.txt) > "$work/inner.sha256"
rm -r "$mnt/dup"
sync -f "$mnt"
head -c 3000 /dev/urandom > "$mnt/dup"
head -c 2000 /dev/urandom > "$mnt/InvalidPath"
sync -f "$mnt"
(cd "$mnt" && sha256sum ./dup ./InvalidPath; cat "$work/inner.sha256") > "$img.sha256.tmp"
umount "$mnt"
mv "$img.sha256.tmp" "$img.sha256"; mv "$img.tmp" "$img"
)", "sh", image}, &out), 0) << out.toStdString();
    }
    const auto manifest = readManifest(image + ".sha256");
    ASSERT_EQ(manifest.size(), 3);
    ScannedImage scanned;
    ASSERT_TRUE(scanned.scan(image, 1, manifest)) << scanned.why.toStdString();
    const QList<MFileID> &ids = scanned.ids;

    QTemporaryDir target;
    const QString savePath = target.path() + "/FMDR/20260102_030405";
    const qint64 total = scanned.totalSize();
    MRecoveryProcessDlg dialog(nullptr, false, ids.size(), total, ids, total, savePath, nullptr);
    dialog.setKeepTree(true);
    dialog.runModal();
    EXPECT_EQ(dialog.errorCode, 0);
    EXPECT_EQ(dialog.restoredCount + dialog.mismatchedFiles.size(), 3); // inner.txt holds no text
    EXPECT_TRUE(dialog.failedFiles.isEmpty()) << dialog.failedFiles.join(",").toStdString();
    EXPECT_EQ(dialog.notStartedCount, 0);
    const QStringList roots = QDir(savePath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(roots.size(), 1) << roots.join(",").toStdString();
    const QString folder = savePath + "/" + roots.first();
    QList<QPair<QString, QString>> expected;
    // inner.txt is left out of the hash check and is checked by place and size instead.
    for (const auto &e : manifest)
        if (e.first != "dup/inner.txt")
            expected.append(e);
    ASSERT_EQ(expected.size(), 2);
    EXPECT_TRUE(QFileInfo(folder + "/dup").isFile());
    // QFileInfo gives size 0 for a file that does not exist, so this one comparison covers both
    // presence and length.
    EXPECT_EQ(QFileInfo(folder + "/InvalidPath_1/inner.txt").size(), 7001);
    ASSERT_TRUE(writeManifest(target.path() + "/check.sha256", expected));
    QByteArray out;
    EXPECT_EQ(fmtest::Run("sh", {"-c", "cd \"$1\" && sha256sum -c \"$2\"", "sh", folder,
                                 target.path() + "/check.sha256"}, &out), 0)
        << out.toStdString();
    MKrintoSDK::root()->Reset();
}

// The Images prefix keeps these tests apart from the plain TEST above that has the same suite
// name. The generator replaces the index with the fixture's name, so a test ends in "/ntfs"
// instead of "/0".
INSTANTIATE_TEST_SUITE_P(Images, RecoveryFromImages, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(kFixtures[info.param].name);
                         });

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must be set earlier.
    // With offscreen the dialogs run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-recovery-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Engine);
    // The Engine environment registered above is set up inside this call, before the first test,
    // and GoogleTest deletes it.
    return RUN_ALL_TESTS();
}
