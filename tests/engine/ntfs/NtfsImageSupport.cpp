/*
 * Makes NTFS images and describes their content twice, once as The Sleuth Kit sees it and once as
 * the engine does, both as Entry records keyed by path so that a test can compare them. The
 * engine's side has a fixed order: open the device, scan it, let the file manager finish its tree,
 * then walk that tree. IcatHashes adds reference digests keyed by inode, and ScanCallback records
 * the scan's progress and can stop it.
 */
#include "NtfsImageSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "FmTestSupport.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

namespace ntfstest {

QString NtfsFixture(quint32 clusterSize)
{
    const QString image = fmtest::FixtureDir() + QStringLiteral("/ntfs_%1.img").arg(clusterSize);
    if (QFile::exists(image))
        return image;
    // Test programs run in parallel: one builds, the others wait on the lock.
    const QString script = QStringLiteral(FM_SOURCE_DIR) + "/tests/engine/ntfs/make_ntfs_image.sh";
    // With sh -c the first argument after the script becomes $0, so $0 is the image, $1 the build
    // script and $2 the cluster size. The test for the file runs again under the lock, so a
    // process that had to wait finds the image and does not build it a second time.
    QByteArray out;
    const int rc = fmtest::Run("flock", {image + ".lock", "sh", "-c", "test -f \"$0\" || sh \"$1\" \"$0\" \"$2\"",
                                         image, script, QString::number(clusterSize)},
                               &out);
    if (rc != 0 || !QFile::exists(image)) {
        qWarning("fixture build failed: %s", out.constData());
        return {};
    }
    return image;
}

qint32 ScanCallback::OnEvent(IMDevice *, qint32 code, void *data)
{
    if (code == MEvent_ScanProgress && data) {
        const auto *p = static_cast<const MCallbackProgress *>(data);
        if (p->stage == 1) {
            ++progressEvents;
            lastDone = p->done;
            lastTotal = p->total;
        }
    }
    return 0;
}

// Once cancel is set, cancelWhen is not asked again. A test that wants to go on after a cancel has
// to clear both.
bool ScanCallback::IsCancelled()
{
    if (!cancel && cancelWhen && cancelWhen())
        cancel = true;
    return cancel;
}

// One component with a leading '$' hides the whole path, so files inside a metadata folder go too.
// A colon is how fls shows a named stream, as in "host.bin:stream".
static bool Hidden(const QString &path)
{
    for (const QString &part : path.split('/')) {
        if (part.startsWith('$'))
            return true;
    }
    return path.contains(':');
}

QHash<QString, Entry> FlsListing(const QString &image, QString *error, qint64 sectorOffset)
{
    QHash<QString, Entry> out;
    QByteArray text;
    QStringList args{"-r", "-p", "-l"};
    if (sectorOffset >= 0)
        args << "-o" << QString::number(sectorOffset);
    if (fmtest::Run("fls", args << image, &text) != 0) {
        *error = QString::fromUtf8(text);
        return out;
    }
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // The size is the seventh tab-separated column of the long format, so shorter lines, such
        // as the empty one after the last newline, hold no entry.
        if (fields.size() < 7)
            continue;
        const QString head = QString::fromUtf8(fields[0]);
        if (head.contains("(realloc)"))
            continue;
        // A FAT volume's label entry is no file.
        if (fields[1].endsWith("(Volume Label Entry)"))
            continue;
        Entry e;
        e.path = QString::fromUtf8(fields[1]);
        if (Hidden(e.path))
            continue;
        e.deleted = head.contains('*');
        e.folder = head.startsWith("d/d") || head.startsWith("-/d");
        // For "r/r * 64-128-2:" the last word is "64-128-2:", and its part before the first dash
        // is inode 64. Where the address has no dashes, as in "5:", the colon is still attached
        // and has to be removed.
        const QString inode = head.section(' ', -1).section('-', 0, 0).remove(':');
        e.inode = inode.toULongLong();
        e.size = fields[6].toULongLong();
        out.insert(e.path, e);
    }
    return out;
}

QHash<quint64, QByteArray> IcatHashes(const QString &image, const QList<quint64> &inodes)
{
    QHash<quint64, QByteArray> out;
    if (inodes.isEmpty())
        return out;
    QStringList numbers;
    for (quint64 inode : inodes)
        numbers << QString::number(inode);
    // Up to eight icat runs finish in no fixed order, so each one prints its inode beside the
    // digest. The cut drops the file name column that sha256sum appends.
    const QString script = QStringLiteral("printf '%s\\n' %1 | xargs -P 8 -I{} sh -c "
                                          "'echo {} $(icat \"$0\" {} | sha256sum | cut -c1-64)' \"%2\"")
                               .arg(numbers.join(' '), image);
    QByteArray text;
    if (fmtest::Shell(script, &text) != 0)
        return out;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            out.insert(parts[0].toULongLong(), parts[1]);
    }
    return out;
}

static void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, QHash<QString, Entry> *out)
{
    MFileID child = 0;
    if (!fm->GetFirstChild(folder, &child))
        return;
    while (child) {
        const MFileRecord *r = MFileRecord::FromId(child);
        Entry e;
        e.path = prefix.isEmpty() ? r->Name : prefix + '/' + r->Name;
        e.folder = r->Attribute & MATTR_FOLDER;
        e.deleted = r->Attribute & MATTR_DELETED;
        e.size = e.folder ? 0 : r->Size;
        // The inode is the low 48 bits of the record id, and it counts as real only when bits 48
        // to 55 are zero. An id of 0x0001000000000040 gives inode 64 with hasInode false.
        e.hasInode = ((r->id >> 48) & 0xFF) == 0;
        e.inode = r->id & 0xFFFFFFFFFFFFULL;
        e.id = child;
        out->insert(e.path, e);
        if (e.folder)
            Walk(fm, child, e.path, out);
        // Starting from zero makes the loop end when there is no further sibling and the call
        // leaves next untouched.
        MFileID next = 0;
        fm->GetNextSibling(child, &next);
        child = next;
    }
}

QHash<QString, Entry> EngineListing(IMFileManager *fm)
{
    QHash<QString, Entry> out;
    MFileID root = 0;
    if (fm->GetRoot(&root))
        Walk(fm, root, QString(), &out);
    return out;
}

MDevice *OpenNtfsImage(const QString &image, qint32 kind)
{
    MDevice *device = CreateDevice(kind);
    QString path = image;
    if (!device->Open(&path) || device->GetFileSystemType() != MFS_NTFS) {
        delete device;
        return nullptr;
    }
    return device;
}

// The callback and the cluster map are in place before the scan runs, and FinishTree follows it,
// so the tree is complete on return. Null comes back when no scan could be created, and then the
// tree is not finished either.
IMScan *ScanAndBuildKeepingScan(MDevice *device, ScanCallback *cb)
{
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    fm->SetCallback(cb);
    EXPECT_TRUE(device->LoadClusterMap()) << "$Bitmap gives the cluster map";
    IMScan *scan = CreateNtfsDeleteScan(device, cb);
    EXPECT_NE(scan, nullptr);
    if (!scan)
        return nullptr;
    EXPECT_TRUE(scan->Run());
    fm->FinishTree();
    return scan;
}

void ScanAndBuild(MDevice *device, ScanCallback *cb)
{
    if (IMScan *scan = ScanAndBuildKeepingScan(device, cb))
        scan->Release();
}

QString NtfsFixtureCopy(quint32 clusterSize, const QString &name)
{
    const QString pristine = NtfsFixture(clusterSize);
    const QString image = fmtest::FixtureDir() + "/" + name;
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(image);
    if (pristine.isEmpty() || !QFile::copy(pristine, image))
        return {};
    QFile::setPermissions(image, QFile::ReadOwner | QFile::WriteOwner);
    return image;
}

} // namespace ntfstest
