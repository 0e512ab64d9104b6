// The quick scan of a real NTFS image (made by mkntfs and filled through
// ntfs-3g), saved, and loaded again in a process of its own: the same tree,
// names, sizes, deleted marks and file bytes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "filemodel/MScanFile.h"
#include "filemodel/MScanState.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
// Returns the image path, building the image on first use and reusing it afterwards. The script
// works on img.tmp and moves it into place last, so an interrupted build never leaves a
// half-filled image under the final name. gone.png is synced before it is removed, so its data is
// on disk when the deletion happens. A failed build records a test failure and returns an empty
// path, which the caller has to check.
QString Fixture()
{
    const QString image = fmtest::FixtureDir() + "/filemodel_ntfs.img";
    if (QFile::exists(image))
        return image;
    const QString script = QStringLiteral(R"(set -eu
img=%1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
trap 'mountpoint -q "$mnt" && umount "$mnt"; rm -rf "$work"' EXIT
truncate -s 24M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L FmTest "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
mkdir -p "$mnt/photos/2024" "$mnt/Ünïcode 名前"
head -c 70000 /dev/urandom > "$mnt/photos/2024/big.jpg"
printf 'small resident text' > "$mnt/Ünïcode 名前/note.txt"
head -c 9000 /dev/urandom > "$mnt/photos/keep.png"
head -c 20000 /dev/urandom > "$mnt/photos/gone.png"
sync -f "$mnt"
rm "$mnt/photos/gone.png"
umount "$mnt"
mv "$img.tmp" "$img"
)")
                               .arg(image);
    QByteArray output;
    if (fmtest::Shell(script, &output) != 0) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return image;
}

// Walks the tree with an explicit stack and writes one line per entry, with a hash of the contents
// for files that have a size. Sorting at the end makes the result independent of sibling order, so
// two trees can be compared line by line.
QStringList TreeAndBytes(MFileManager &m)
{
    QStringList lines;
    MFileID root = 0;
    m.GetRoot(&root);
    QList<MFileID> stack{root};
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        const MFileRecord *r = MFileRecord::FromId(id);
        QString line = QString("%1 %2 %3 attr=%4").arg(m.GetFullPath(id)).arg(m.GetSize(id))
                           .arg(m.GetFileCount(id, true)).arg(r->Attribute & (MATTR_FILE | MATTR_FOLDER | MATTR_DELETED), 0, 16);
        if (IsFileRecord(r) && r->Size > 0) {
            const quint64 cluster = 4096;
            // The read covers whole clusters: 9000 bytes need (9000 + 4095) / 4096 = 3 clusters, a
            // buffer of 12288. Only the first 9000 bytes are hashed, so the slack behind the file
            // does not matter.
            QByteArray data(int((r->Size + cluster - 1) / cluster * cluster), '\0');
            const bool ok = m.ReadFileData(id, 0, data.data(), quint32(data.size()));
            line += QString(" read=%1 sha1=%2").arg(ok).arg(QString(
                QCryptographicHash::hash(data.left(int(r->Size)), QCryptographicHash::Sha1).toHex()));
        }
        lines << line;
        MFileID c = 0;
        for (bool ok = m.GetFirstChild(id, &c); ok; ok = m.GetNextSibling(c, &c))
            stack.append(c);
    }
    lines.sort();
    return lines;
}

// Keeps only the lines the child marked with LIST:, since gtest prints to the same output.
QStringList Section(const QByteArray &output)
{
    QStringList lines;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("LIST:"))
            lines << QString::fromUtf8(line.mid(5));
    return lines;
}
} // namespace

TEST(NtfsScanFile, QuickScanSavedAndLoadedInFreshProcess)
{
    // When this variable is set the process is the child started further down: it loads the named
    // scan file, prints the tree and returns before the root and tool checks.
    const QByteArray child = qgetenv("FM_FILEMODEL_CHILD_NTFS_SCAN");
    if (!child.isEmpty()) {
        TestCallback cb;
        MScanFile file(QString::fromUtf8(child), &cb);
        ASSERT_TRUE(file.Open(false));
        ASSERT_TRUE(file.LoadAll(nullptr, &cb));
        ASSERT_EQ(file.LoadedDevices().size(), 1);
        auto *m = static_cast<MFileManager *>(file.LoadedDevices().first()->GetFileManager());
        m->FinishTree();
        for (const QString &line : TreeAndBytes(*m))
            printf("LIST:%s\n", line.toUtf8().constData());
        fflush(stdout);
        return;
    }
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    const QString image = Fixture();
    ASSERT_FALSE(image.isEmpty());

    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString path = image;
    ASSERT_TRUE(device->Open(&path));
    ASSERT_EQ(device->GetFileSystemType(), MFS_NTFS);
    TestCallback cb;
    auto *m = static_cast<MFileManager *>(device->GetFileManager());
    m->SetCallback(&cb);
    // Scan type and deleted marks are set outside the scan object, so they are in place before it
    // is created; the type goes back to 0 once the trees are built.
    SetCurrentScanType(ScanType_Delete);
    SetDeletedMarksEnabled(true);
    EXPECT_TRUE(device->LoadClusterMap()) << "the NTFS reader's bitmap reaches the cluster map";
    IMScan *scan = CreateNtfsDeleteScan(device, &cb);
    ASSERT_TRUE(scan);
    EXPECT_TRUE(scan->Run());
    cb.SetScanFinished(true);
    device->BuildFileTrees();
    scan->Release();
    SetCurrentScanType(0);

    const QStringList expected = TreeAndBytes(*m);
    for (const QString &line : expected)
        printf("scan: %s\n", line.toUtf8().constData());
    // A space sorts before a slash, so the root's own line comes first and its text up to the
    // first space is the prefix of the other paths.
    const QString top = expected.first().section(' ', 0, 0);
    const QStringList wanted{top + "/photos/2024/big.jpg 70000", top + "/photos/keep.png 9000",
                             top + "/Ünïcode 名前/note.txt 19", top + "/photos/gone.png 20000"};
    // The added space makes the size match in full, and read=1 requires that the data could be
    // read.
    for (const QString &w : wanted) {
        bool found = false;
        for (const QString &line : expected)
            found = found || (line.startsWith(w + " ") && line.contains("read=1"));
        EXPECT_TRUE(found) << w.toStdString() << "\n" << expected.join("\n").toStdString();
    }
    for (const QString &line : expected)
        if (line.startsWith(top + "/photos/gone.png ")) {
            // The attribute is masked to three flags and printed in hex, so 50 means that two of
            // them are set, 0x40 and 0x10.
            EXPECT_TRUE(line.contains("attr=50")) << "deleted file keeps its mark: " << line.toStdString();
        }

    QTemporaryDir dir;
    // The number between the underscores is the expected total that ExpectedTotalFromName takes
    // from a file name; the fixture holds four files.
    QString saved = dir.filePath("ntfs_4_scan.dat");
    ASSERT_TRUE(device->SaveScanFile(&saved, &cb));
    QByteArray output;
    // The link leads to the running test binary, and the filter below makes the new process run
    // this same test, which then takes the child branch.
    const QString self = QFile::symLinkTarget("/proc/self/exe");
    const int rc = fmtest::Shell(
        QString("FM_FILEMODEL_CHILD_NTFS_SCAN='%1' '%2' --gtest_filter=NtfsScanFile.QuickScanSavedAndLoadedInFreshProcess")
            .arg(saved, self),
        &output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_EQ(Section(output), expected);
    device->Release();
}
