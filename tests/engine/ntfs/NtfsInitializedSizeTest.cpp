// Preallocated NTFS files (initialized size below the file size): what lies
// past the initialized size reads as zeros, as Windows and icat read it,
// whatever the clusters still hold. Through the quick scan, a saved scan
// loaded again, and format recovery of the volume formatted again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <memory>

#include "FmTestSupport.h"
#include "FormatHarness.h"
#include "NtfsImageSupport.h"
#include "device/MDevice.h"
#include "filemodel/MDeleteScans.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MScanFile.h"

using namespace ntfstest;

namespace {

// One tab-separated line of expect.txt: path, size, SHA-256 and a deleted flag written as "1". The
// hash is compared as it stands with the results of icat and of fmtest::Sha256, so all three must
// use the same text form.
struct Expected {
    QString path;
    quint64 size = 0;
    QByteArray sha256;
    bool deleted = false;
};

// dir doubles as the success flag: it stays empty until both lists are read, and SetUp fails the
// test on an empty dir.
struct Fixture {
    QString dir;
    QList<Expected> files;
    // Old files whose content is still expected after the new format; format recovery is checked
    // against these alone.
    QStringList survived;
};

// Volumes made by make_prealloc_image.sh, once per cluster size.
Fixture PreallocFixture(quint32 clusterSize, quint32 newClusterSize)
{
    Fixture f;
    const QString dir = fmtest::FixtureDir() + QStringLiteral("/ntfs_prealloc_%1").arg(clusterSize);
    // Keeps test processes that share the fixture directory from building it at once. The lock
    // file lies beside the directory, so removing a failed build does not remove the lock.
    QLockFile lock(dir + ".lock");
    // With the default of 30 seconds, a waiting process could take the lock of a slow build for a
    // stale one; 0 turns that age limit off.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return f;
    // An existing expect.txt stands for a finished build, so the volumes are reused by later runs.
    // After a change to the script the directory has to be deleted by hand.
    if (!QFile::exists(dir + "/expect.txt")) {
        QByteArray out;
        const int rc = fmtest::Run("sh",
                                   {QStringLiteral(FM_SOURCE_DIR) + "/tests/engine/ntfs/make_prealloc_image.sh", dir,
                                    QString::number(clusterSize), QString::number(newClusterSize)},
                                   &out);
        if (rc != 0) {
            ADD_FAILURE() << "fixture build failed: " << out.constData();
            // A half-built directory must go, or an expect.txt already in it would pass for a
            // finished build next time.
            QDir(dir).removeRecursively();
            return f;
        }
    }
    QFile expect(dir + "/expect.txt");
    QFile survived(dir + "/survived.txt");
    if (!expect.open(QIODevice::ReadOnly) || !survived.open(QIODevice::ReadOnly))
        return f;
    for (const QByteArray &line : expect.readAll().split('\n')) {
        // The empty piece after the last newline has one field, not four, and is dropped here.
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 4)
            f.files.append({QString::fromUtf8(parts[0]), parts[1].toULongLong(), parts[2], parts[3] == "1"});
    }
    for (const QByteArray &line : survived.readAll().split('\n'))
        if (!line.isEmpty())
            f.survived << QString::fromUtf8(line);
    f.dir = dir;
    return f;
}

// The file's bytes read in pieces of three clusters, as the recovery writer
// reads (pieces that start inside, at and past the initialized size).
QByteArray ReadInPieces(IMFileManager *fm, MFileID id, quint64 size, quint32 cluster)
{
    QByteArray all;
    QByteArray piece(int(3 * cluster), '\x5A');
    for (quint64 at = 0; at < size; at += quint64(piece.size())) {
        // Refilled before each read, so a byte the reader leaves untouched shows up as 0x5A and
        // spoils the hash instead of passing for a zero.
        piece.fill('\x5A');
        if (!fm->ReadFileData(id, at, piece.data(), quint32(piece.size())))
            return {};
        all += piece;
    }
    // The last read asks for a whole piece even past the end of the file. With 4096-byte clusters
    // a file of 30000 bytes is read at 0, 12288 and 24576, giving 36864 bytes, which are cut back
    // here.
    all.truncate(int(size));
    return all;
}

void ExpectBytesOf(IMFileManager *fm, const QHash<QString, Entry> &listed, const QList<Expected> &files,
                   quint32 cluster)
{
    for (const Expected &e : files) {
        SCOPED_TRACE(e.path.toStdString());
        // A missing file ends this helper, so the files after it go unchecked, but the calling
        // test carries on.
        ASSERT_TRUE(listed.contains(e.path));
        const Entry &got = listed.value(e.path);
        EXPECT_EQ(got.size, e.size);
        EXPECT_EQ(got.deleted, e.deleted);
        EXPECT_EQ(fmtest::Sha256(ReadInPieces(fm, got.id, e.size, cluster)), e.sha256);
    }
}

struct DeviceDeleter {
    void operator()(MDevice *d) const { delete d; }
};

class NtfsInitializedSize : public ::testing::TestWithParam<quint32> {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT();
        for (const char *tool : {"mkntfs", "ntfs-3g", "ifind", "istat", "icat", "python3"})
            FM_REQUIRE_TOOL(tool);
        if (!QFile::exists("/dev/fuse"))
            GTEST_SKIP() << "needs FUSE (/dev/fuse) for ntfs-3g: skipped";
        // The new format uses the other cluster size, so recovery cannot rely on the current
        // volume's clusters to read the old files.
        fixture = PreallocFixture(GetParam(), GetParam() == 4096 ? 1024 : 4096);
        ASSERT_FALSE(fixture.dir.isEmpty());
        ASSERT_GE(fixture.files.size(), 8);
    }
    Fixture fixture;
};

TEST_P(NtfsInitializedSize, QuickScanAndSavedScanReadZerosPastIt)
{
    const QString image = fixture.dir + "/volume.img";
    // The oracle agrees with what the fixture says Windows reads.
    QList<quint64> inodes;
    QHash<QString, quint64> inodeOf;
    for (const Expected &e : fixture.files) {
        QByteArray out;
        ASSERT_EQ(fmtest::Run("ifind", {"-f", "ntfs", "-n", e.path, image}, &out), 0) << e.path.toStdString();
        // Output such as "64-128-2" is cut at the first dash, leaving the file record number 64 as
        // the key for icat.
        inodeOf.insert(e.path, out.trimmed().split('-').first().toULongLong());
        inodes << inodeOf.value(e.path);
    }
    const QHash<quint64, QByteArray> icat = IcatHashes(image, inodes);
    for (const Expected &e : fixture.files)
        EXPECT_EQ(icat.value(inodeOf.value(e.path)), e.sha256) << e.path.toStdString();

    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    ScanCallback cb;
    // The scan object is kept because SaveState below needs it; it is released once the state is
    // written.
    IMScan *scan = ScanAndBuildKeepingScan(device.get(), &cb);
    ASSERT_NE(scan, nullptr);
    IMFileManager *fm = device->GetFileManager();
    ExpectBytesOf(fm, EngineListing(fm), fixture.files, device->GetClusterSize());

    // A saved scan keeps what was written of each file.
    QTemporaryDir tmp;
    QString saved = tmp.filePath("prealloc.dat");
    ASSERT_TRUE(scan->SaveState(&saved));
    scan->Release();
    ScanCallback loadCb;
    IMDevice *loaded = LoadFirstDeviceFromScanFile(saved, nullptr, &loadCb);
    ASSERT_TRUE(loaded);
    // The cast is unchecked and holds only while the loaded device's manager is an MFileManager.
    // FinishTree is called before the files are listed.
    auto *loadedFm = static_cast<MFileManager *>(loaded->GetFileManager());
    loadedFm->FinishTree();
    ExpectBytesOf(loadedFm, EngineListing(loadedFm), fixture.files, loaded->GetClusterSize());
    loaded->Release();
}

TEST_P(NtfsInitializedSize, FormatRecoveryReadsZerosPastIt)
{
    // Files that did not survive are skipped below, so without this floor the test could pass
    // having compared almost nothing.
    ASSERT_GE(fixture.survived.size(), 6) << "the new format left most of the old files alone";
    const fmtformat::Result r = fmtformat::ScanImage(fixture.dir + "/reformatted.img", ScanType_Format);
    ASSERT_TRUE(r.ran);
    for (const Expected &e : fixture.files) {
        if (!fixture.survived.contains(e.path))
            continue;
        SCOPED_TRACE(e.path.toStdString());
        bool listed = false;
        // A path may be found more than once; each file found under it must have the right size
        // and bytes, while folders of that path are passed over.
        for (const fmtformat::Found &f : r.items) {
            if (f.folder || f.path != e.path)
                continue;
            listed = true;
            EXPECT_EQ(f.size, e.size);
            EXPECT_EQ(f.sha256, e.sha256);
        }
        // Format recovery lists the old volume's live files; a file deleted
        // before the format may or may not be among them.
        if (!e.deleted) {
            EXPECT_TRUE(listed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ClusterSizes, NtfsInitializedSize, ::testing::Values(4096u, 1024u),
                         [](const auto &info) { return "cluster" + std::to_string(info.param); });

} // namespace
