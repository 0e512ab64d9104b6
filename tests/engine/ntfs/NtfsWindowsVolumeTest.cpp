// The NTFS scan on a volume that Windows made (with two shadow-copy stores
// and a transactional-NTFS log): every live file is listed once at its path,
// as The Sleuth Kit lists it, and nothing live is shown as deleted.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "FmTestSupport.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "NtfsImageSupport.h"

using namespace ntfstest;

namespace {

struct DeviceDeleter {
    void operator()(MDevice *d) const { delete d; }
};

// Every record below the root as "path size deleted", duplicates kept.
void WalkAll(IMFileManager *fm, MFileID folder, const QString &prefix, QList<Entry> *out)
{
    MFileID child = 0;
    for (bool ok = fm->GetFirstChild(folder, &child); ok && child; ok = fm->GetNextSibling(child, &child)) {
        const MFileRecord *r = MFileRecord::FromId(child);
        Entry e;
        e.path = prefix.isEmpty() ? r->Name : prefix + '/' + r->Name;
        e.folder = r->Attribute & MATTR_FOLDER;
        e.deleted = r->Attribute & MATTR_DELETED;
        e.size = e.folder ? 0 : r->Size;
        e.inode = r->id & 0xFFFFFFFFFFFFULL;
        e.id = child;
        out->append(e);
        if (e.folder)
            WalkAll(fm, child, e.path, out);
    }
}

} // namespace

TEST(NtfsWindowsVolume, EachLiveFileOnceAtItsPath)
{
    FM_REQUIRE_TOOL("fls");
    FM_REQUIRE_TOOL("xz");
    FM_REQUIRE_TOOL("flock");
    const QString packed = fmtest::SharedData("vsstest.raw.xz");
    if (packed.isEmpty())
        GTEST_SKIP() << "needs vsstest.raw.xz from the shared data folder (FM_SHARED_DATA): skipped";
    const QString image = fmtest::UnpackedSharedImage(packed);
    ASSERT_FALSE(image.isEmpty());

    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device) << "image does not open as NTFS";
    ScanCallback cb;
    ScanAndBuild(device.get(), &cb);

    QList<Entry> got;
    IMFileManager *fm = device->GetFileManager();
    MFileID root = 0;
    ASSERT_TRUE(fm->GetRoot(&root));
    WalkAll(fm, root, QString(), &got);

    QString error;
    const QHash<QString, Entry> expected = FlsListing(image, &error);
    ASSERT_FALSE(expected.isEmpty()) << error.toStdString();
    ASSERT_TRUE(expected.contains("syslog.gz") && expected.contains("password.txt")
                && expected.contains("another_file"))
        << "the sample is the Windows volume with the three files at its root";

    QHash<QString, int> seen;
    for (const Entry &e : got)
        ++seen[e.path];
    for (const Entry &want : expected) {
        SCOPED_TRACE(want.path.toStdString());
        EXPECT_EQ(seen.value(want.path), 1) << "listed once at its path";
        for (const Entry &e : got) {
            if (e.path != want.path)
                continue;
            EXPECT_EQ(e.folder, want.folder);
            EXPECT_EQ(e.deleted, want.deleted);
            EXPECT_EQ(e.inode, want.inode);
            if (!want.folder) {
                EXPECT_EQ(e.size, want.size);
            }
        }
    }
    for (const Entry &e : got) {
        SCOPED_TRACE(e.path.toStdString());
        if (e.path == QLatin1String("NoParentFolder")) {
            MFileID child = 0;
            EXPECT_FALSE(fm->GetFirstChild(e.id, &child)) << "nothing here is without its folder";
            continue;
        }
        // What fls does not list as it is now can only be an old copy, and is
        // shown as one.
        if (!expected.contains(e.path)) {
            EXPECT_TRUE(e.deleted) << "listed as existing but not on the volume";
        }
    }

    // The bytes of every file are icat's, the shadow-copy store files too:
    // the copy service allocates them without writing them (initialized size
    // 0), and what their clusters hold from earlier reads as zeros.
    QList<quint64> inodes;
    for (const Entry &want : expected)
        if (!want.folder && want.size != 0)
            inodes << want.inode;
    const QHash<quint64, QByteArray> reference = IcatHashes(image, inodes);
    const quint32 cs = device->GetClusterSize();
    for (const Entry &e : got) {
        if (e.folder || e.deleted || !expected.contains(e.path) || e.size == 0)
            continue;
        SCOPED_TRACE(e.path.toStdString());
        QByteArray data(int((e.size + cs - 1) / cs * cs), 0);
        ASSERT_TRUE(fm->ReadFileData(e.id, 0, data.data(), quint32(data.size())));
        data.truncate(int(e.size));
        EXPECT_EQ(fmtest::Sha256(data), reference.value(expected.value(e.path).inode));
    }
}
