/*
 * Builds a small NTFS image with known live and deleted files, scans it with the engine and hands
 * the result to the result view tests. ScanOnce does this at most once per process and keeps the
 * device, the file manager and two id lookups, by path and by deleted name, in one static object.
 * AddWithAncestors then puts a scanned id into a node tree together with the parents it needs.
 */
#include "ResultFixture.h"

#include <QDebug>
#include <QFile>

#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

using namespace scantest;

namespace resulttest {
namespace {

// The image is made under a .tmp name and renamed last, so a broken run never leaves a file that
// the existence check would accept. Gone is removed only after sync, so its data has reached the
// image before it is deleted.
const char *const kScript = R"(set -eu
img=$1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 24M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Results "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
mkdir -p "$mnt/A/C" "$mnt/B" "$mnt/\$RECYCLE.BIN/S-1-5-21" "$mnt/sizes/inner" "$mnt/names" "$mnt/Gone"
head -c 3000 /dev/urandom > "$mnt/A/inA.bin"
head -c 10 /dev/urandom > "$mnt/A/C/inC.txt"
head -c 5 /dev/urandom > "$mnt/\$RECYCLE.BIN/S-1-5-21/\$RAB12CD.jpg"
head -c 7000 /dev/urandom > "$mnt/sizes/big.bin"
head -c 1 /dev/urandom > "$mnt/sizes/tiny.bin"
head -c 4100 /dev/urandom > "$mnt/sizes/mid.bin"
mkdir -p "$mnt/sizes/alpha"
for n in b A a; do printf "%s" "$n" > "$mnt/names/$n"; done
head -c 9000 /dev/urandom > "$mnt/Gone/lost.bin"
sync -f "$mnt"
rm -rf "$mnt/Gone"
umount "$mnt"
mv "$img.tmp" "$img"
)";

} // namespace

// Climbs to the nearest ancestor already in the tree, then adds downwards, because a parent has to
// be there before its child. With only the root present, /A/C gives the chain A, C. An id already
// present returns its node unchanged.
FileNodeFT *AddWithAncestors(FileSystemMgr *mgr, IMFileManager *fm, MFileID id)
{
    if (mgr->containsId(id))
        return mgr->nodeById(id);
    QList<MFileID> chain{id};
    MFileID cur = id, parent = 0;
    while (fm->GetParent(cur, &parent) && parent && !mgr->containsId(parent)) {
        chain.prepend(parent);
        cur = parent;
    }
    FileNodeFT *node = nullptr;
    for (MFileID c : chain) {
        MFileID p = 0;
        if (!fm->GetParent(c, &p))
            p = 0;
        int pos = 0;
        node = mgr->addNode(p, c, &pos);
    }
    return node;
}

const Scanned &ScanOnce()
{
    static Scanned s;
    static bool done = false;
    if (done)
        return s;
    // Set before any work, so a failed attempt is remembered too and later callers get the same
    // reason in why.
    done = true;
    if (!fmtest::IsRoot() || !fmtest::HaveTool("mkntfs") || !fmtest::HaveTool("ntfs-3g") ||
        !QFile::exists("/dev/fuse")) {
        s.why = "needs mkntfs and ntfs-3g as root";
        return s;
    }
    const QString image = fmtest::FixtureDir() + "/app_result_views_ntfs.img";
    QByteArray out;
    if (!QFile::exists(image) &&
        (fmtest::Run("sh", {"-c", kScript, "sh", image}, &out) != 0 || !QFile::exists(image))) {
        s.why = "fixture script failed: " + QString::fromUtf8(out);
        return s;
    }
    s.device = OpenImageUnit(image, &s.why);
    if (!s.device)
        return s;
    MKrintoSDK::root()->Reset();
    RecordingSink sink;
    MCallBack cb(&sink);
    ScanRunner runner(Engine::sdk, &cb);
    runner.start(s.device, 1);
    while (!runner.wait(20)) {
    }
    WaitForQuietIntake(&sink);
    s.fm = s.device->GetFileManager();
    s.fm->GetRoot(&s.root);
    const QString rootPath = s.fm->GetFullPath(s.root);
    const QHash<MFileID, QString> all = EngineFiles(s.fm, true);
    for (auto it = all.begin(); it != all.end(); ++it) {
        quint32 attribute = 0;
        s.fm->GetAttribute(it.key(), &attribute);
        // Deleted files are keyed by bare name, so two with the same name would share one entry;
        // ids below holds live and deleted ones by path.
        if (attribute & MATTR_DELETED)
            s.gone.insert(s.fm->GetName(it.key()), it.key());
        // Cuts off the root's own path and makes sure of one leading slash, giving keys such as
        // /A/C.
        QString rel = it.value().mid(rootPath.size());
        if (!rel.startsWith('/'))
            rel.prepend('/');
        s.ids.insert(rel, it.key());
    }
    if (qEnvironmentVariableIsSet("FM_DUMP_SCAN"))
        qWarning() << "live" << s.ids.keys() << "deleted" << s.gone.keys();
    if (!s.ids.contains("/A/C") || !s.gone.contains("Gone"))
        s.why = "the scan did not list /A/C and the deleted folder Gone; it listed " +
                QStringList(s.ids.keys()).join(' ') + " | deleted: " + QStringList(s.gone.keys()).join(' ');
    return s;
}

} // namespace resulttest
