// A real NTFS image whose Recycle Bin was filled through ntfs-3g with $I/$R
// pairs of both index versions, a found fragment holding a JPEG and a photo
// with EXIF dates: the quick scan shows them as a user expects.
#include <memory>
#include <gtest/gtest.h>

#include <QFile>

#include "FmTestSupport.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "filemodel/MScanState.h"
#include "filemodel/MTime.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
// Creates the NTFS image once with a shell script, keeps it in the fixture folder, and scans it
// afresh for each test, which then checks text lines of the resulting tree and a few records
// behind them. ScanFixture opens the image, hooks the callback into the device's own file manager,
// loads the cluster map, runs the scan and builds the trees, in that order. It gives null when the
// image, the file system or the scan object is not as needed, so the tests assert the device
// first.
QString Fixture()
{
    const QString image = fmtest::FixtureDir() + "/recycle_ntfs.img";
    // An image left by an earlier run is taken as it is, so a change to the script shows once the
    // old file has been deleted.
    if (QFile::exists(image))
        return image;
    const QString script = QStringLiteral(R"(set -eu
img=%1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
trap 'mountpoint -q "$mnt" && umount "$mnt"; rm -rf "$work"' EXIT
truncate -s 16M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Recycle "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
bin="$mnt/\$RECYCLE.BIN/S-1-5-21-100-200-300-1001"
mkdir -p "$bin" "$mnt/docs/sub" "$mnt/photos/sub" "$mnt/found.000"
ffmpeg -loglevel error -f lavfi -i testsrc=size=96x64 -frames:v 1 "$work/real.jpg"
cp "$work/real.jpg" "$mnt/found.000/FILE0001.CHK"
python3 - "$mnt" "$bin" <<'PY'
import struct, sys
mnt, rb = sys.argv[1], sys.argv[2]
def v2(path):
    p = path.encode('utf-16-le') + b'\0\0'
    return struct.pack('<QQQI', 2, 4096, 0, len(p) // 2) + p
def v1(path):
    b = struct.pack('<QQQ', 1, 8192, 0) + b'\0' * 4 + path.encode('utf-16-le')
    return b + b'\0' * (544 - len(b))
open(rb + '/$IAB12.txt', 'wb').write(v2('C:\\docs\\sub\\report.txt'))
open(rb + '/$RAB12.txt', 'wb').write(b'recycled report\n' * 300)
open(rb + '/$ICD34.dat', 'wb').write(v1('C:\\Photos\\old.dat'))
open(rb + '/$RCD34.dat', 'wb').write(bytes(range(256)) * 40)
open(rb + '/$RZZ99.txt', 'wb').write(b'alone')
open(mnt + '/found.000/FILE0002.CHK', 'wb').write(b'\x01\x02\x03 not a known type ' * 300)
exif = b'\xff\xd8\xff\xe1\x01\x00Exif\x00\x00' + b'\x00' * 120 + b'2018:01:02 11:00:00\x00' + b'\x00' * 40 \
       + b'2019:05:01 10:00:00\x00'
open(mnt + '/photos/cam.jpg', 'wb').write(exif + b'\x22' * 9000 + b'\xff\xd9')
PY
umount "$mnt"
mv "$img.tmp" "$img"
)")
                               .arg(image);
    QByteArray output;
    if (fmtest::Shell(script, &output) != 0) {
        // ADD_FAILURE records the script's output but does not leave the function, hence the
        // explicit empty path, which ScanFixture turns into null.
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return image;
}
} // namespace

// Quick-scans the fixture; returns the scanned device, which the caller owns
// (it goes before the callback its tree builder asks).
std::unique_ptr<MDevice> ScanFixture(TestCallback &cb)
{
    const QString image = Fixture();
    if (image.isEmpty())
        return nullptr;
    std::unique_ptr<MDevice> device(CreateDevice(MDeviceKind_ImageOpening));
    QString path = image;
    if (!device->Open(&path) || device->GetFileSystemType() != MFS_NTFS)
        return nullptr;
    auto *m = static_cast<MFileManager *>(device->GetFileManager());
    m->SetCallback(&cb);
    SetCurrentScanType(ScanType_Delete);
    SetDeletedMarksEnabled(true);
    device->LoadClusterMap();
    IMScan *scan = CreateNtfsDeleteScan(device.get(), &cb);
    if (!scan)
        return nullptr;
    scan->Run();
    cb.SetScanFinished(true);
    device->BuildFileTrees();
    scan->Release();
    // The scan type is shared state and has to last through the tree building, so it goes back to
    // 0 after that.
    SetCurrentScanType(0);
    return device;
}

// Expands to several statements, the last without its semicolon, so it has to stand on its own
// line in a test body, ahead of the fixture, and not as the body of an unbraced if.
#define REQUIRE_FIXTURE_TOOLS()                                                                                  \
    FM_REQUIRE_ROOT();                                                                                           \
    FM_REQUIRE_TOOL("mkntfs");                                                                                   \
    FM_REQUIRE_TOOL("ntfs-3g");                                                                                  \
    FM_REQUIRE_TOOL("python3");                                                                                  \
    FM_REQUIRE_TOOL("ffmpeg")

TEST(RecycleNtfs, PairsAndPhotoDatesOnARealImage)
{
    REQUIRE_FIXTURE_TOOLS();
    TestCallback cb;
    const std::unique_ptr<MDevice> device = ScanFixture(cb);
    ASSERT_TRUE(device);
    auto *m = static_cast<MFileManager *>(device->GetFileManager());
    const QStringList got = Listing(*m);
    const QString all = got.join("\n");
    // The first line is the top folder, so the part before its first slash is the volume's name:
    // "MemDisk/ 6 d6" would give "MemDisk".
    const QString top = got.first().section('/', 0, 0);
    auto has = [&](const QString &line) { return got.contains(top + "/" + line); };
    // Pairs under their original names and folders (case-insensitive folder match).
    EXPECT_TRUE(has("docs/sub/report.txt 4800 d0")) << all.toStdString();
    // The size is that of the $R file, 256 * 40 = 10240 bytes, and not the 8192 written in its
    // index.
    EXPECT_TRUE(has("photos/old.dat 10240 d0")) << all.toStdString();
    // An unpaired data file keeps its name under NoParentFolder; index files never show.
    EXPECT_TRUE(has("NoParentFolder/$RZZ99.txt 5 d0")) << all.toStdString();
    EXPECT_FALSE(all.contains("$IAB12") || all.contains("$ICD34") || all.contains("$RAB12")) << all.toStdString();

    MFileRecord *report = FindByPath(*m, top + "/docs/sub/report.txt");
    ASSERT_TRUE(report);
    // Two 4096-byte clusters hold the 16 * 300 = 4800 bytes, so the read covers whole clusters and
    // the comparison cuts off the rest.
    QByteArray data(8192, '\0');
    ASSERT_TRUE(m->ReadFileData(report->ToId(), 0, data.data(), quint32(data.size())));
    EXPECT_EQ(data.left(4800), QByteArray("recycled report\n").repeated(300));
    EXPECT_TRUE(report->Attribute & MATTR_RECYCLE_DELETED);

    // The newer EXIF date, local midnight, as both times.
    MFileRecord *photo = FindByPath(*m, top + "/photos/cam.jpg");
    ASSERT_TRUE(photo);
    quint64 midnight = 0;
    // The photo carries 2018:01:02 first and 2019:05:01 after it, so a parser that stopped at the
    // first date would fail here.
    ASSERT_TRUE(DateToTime(2019, 5, 1, &midnight));
    EXPECT_EQ(photo->ChangeTime, midnight);
    EXPECT_EQ(photo->CreateTime, midnight);
}

// Needs the carving core to recognise a plain JPEG from its first cluster.
TEST(RecycleNtfs, FoundFragmentsAreRenamedAfterTheirContent)
{
    REQUIRE_FIXTURE_TOOLS();
    TestCallback cb;
    const std::unique_ptr<MDevice> device = ScanFixture(cb);
    ASSERT_TRUE(device);
    auto *m = static_cast<MFileManager *>(device->GetFileManager());
    const QStringList got = Listing(*m);
    const QString all = got.join("\n");
    const QString top = got.first().section('/', 0, 0);
    // The 21-byte text repeated 300 times makes 6300 bytes; content of no known type leaves the
    // .CHK name alone.
    EXPECT_TRUE(got.contains(top + "/found.000/FILE0002.CHK 6300 d0")) << all.toStdString();
    MFileRecord *chk = nullptr;
    // The JPEG's size depends on the encoder, so the line is found by its path and the space after
    // it. Cutting at the first space gives the path back because these names contain none.
    for (const QString &line : got)
        if (line.startsWith(top + "/found.000/FILE0001CHK.jpg "))
            chk = FindByPath(*m, line.section(' ', 0, 0));
    ASSERT_TRUE(chk) << all.toStdString();
    EXPECT_TRUE(chk->Attribute & MATTR_HEADER_OK);
}
