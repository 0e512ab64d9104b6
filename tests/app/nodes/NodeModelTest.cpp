// The node model and the type tree over the records of a real engine scan of
// an NTFS image filled through ntfs-3g: insert order, inherited check marks,
// top-level ranks and check state, counts, the collectors, node validity, and
// the file-type table filing real names by suffix.
#include <QApplication>
#include <QFile>
#include <QRegExp>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FileTypeMgr.h"
#include "FmResources.h"
#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MKrintoSDK.h"
#include "MLanguage.h"
#include "AppGlobals.h"
#include "ScanTestSupport.h"
#include "TsanOptions.h"
#include "krinto/Krinto.h"

using namespace scantest;

namespace {

// data/ holds 100 files: 90 spread over P/, many/ and many/deep/, 7 in lost/
// and 3 in office/. types/ holds the names the type tree files by suffix.
const char *const kScript = R"(set -eu
img=$1; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 24M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Nodes "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
d=$mnt/data
mkdir -p "$d/P/A" "$d/P/a" "$d/P/b" "$d/P/c" "$d/P/z" "$d/many/deep" "$d/lost" "$d/office"
printf x > "$d/P/x"; printf y > "$d/P/y"
printf 1 > "$d/P/A/inA.txt"; printf 2 > "$d/P/b/inB.txt"
i=0; while [ $i -lt 76 ]; do i=$((i+1)); printf "%05d" $i > "$d/many/f$i.bin"; done
i=0; while [ $i -lt 10 ]; do i=$((i+1)); printf "%03d" $i > "$d/many/deep/g$i.dat"; done
i=0; while [ $i -lt 7 ]; do i=$((i+1)); printf "%02d" $i > "$d/lost/l$i.doc"; done
i=0; while [ $i -lt 3 ]; do i=$((i+1)); printf "%02d" $i > "$d/office/o$i.xlsx"; done
t=$mnt/types; mkdir -p "$t"
for n in Photo.JPG j2.jpg j3.jpg p1.png p2.png b1.bmp a.tar.gz Makefile tool.exe data.xyz; do
  printf "%s" "$n" > "$t/$n"; done
umount "$mnt"
mv "$img.tmp" "$img"
)";


// Records of one scan of the image: every path below the volume root (as
// "/data/P/x") to its file id, and the ids the scan delivered.
struct Scanned {
    QHash<QString, MFileID> ids;
    QList<MFileID> delivered;
    // Stays null unless the scan produced a device. It is borrowed from that device, and nothing
    // here deletes it.
    IMFileManager *fm = nullptr;
    MFileID root = 0;
    // Filled when the scan could not run or did not list the expected file. The test fixture's own
    // message and the sentinel check in ScanOnce() both end up here.
    QString why;
};

// Runs the scan on the first call and hands each later caller the same static result, so the tests
// share one set of record ids instead of rebuilding the image.
const Scanned &ScanOnce()
{
    static Scanned s;
    static bool done = false;
    if (done)
        return s;
    // Set before the work starts, so a failed scan is remembered with its reason and is not tried
    // again by the next test.
    done = true;
    RecordingSink sink;
    IMDevice *device = ScanNtfsFixture(kScript, "app_nodes_ntfs.img", {}, &sink, &s.why);
    if (!device)
        return s;
    // The ids are copied out because the sink is a local that ends with this call, while the
    // static result lives on.
    s.delivered = sink.ids();
    s.fm = device->GetFileManager();
    s.fm->GetRoot(&s.root);
    // EngineFiles() gives id to path; the loop below turns this round, since the tests look
    // records up by path.
    const QHash<MFileID, QString> all = EngineFiles(s.fm, true);
    const QString rootPath = s.fm->GetFullPath(s.root);
    for (auto it = all.begin(); it != all.end(); ++it) {
        // Cuts the root's own path off the front. If the root path ends in a slash, "R/data" minus
        // "R/" leaves "data", so the slash is put back; with a root of "R" the rest is "/data"
        // already. Both forms give the same key.
        QString rel = it.value().mid(rootPath.size());
        if (!rel.startsWith('/'))
            rel.prepend('/');
        s.ids.insert(rel, it.key());
    }
    // One known file serves as a probe: a scan that ran but listed other names is reported here
    // with what it found, rather than as lookup failures spread over the tests.
    if (!s.ids.contains("/data/P/x"))
        s.why = "the scan did not list /data/P/x; it listed " + QStringList(s.ids.keys()).join(' ');
    return s;
}

#define REQUIRE_SCAN(s) FM_REQUIRE_SCAN(s, ScanOnce())

// Places a record with its missing ancestors, as the result intake does.
FileNodeFT *AddWithAncestors(FileSystemMgr *mgr, IMFileManager *fm, MFileID id)
{
    // Collects the missing ancestors by walking up from the record, prepending each, so the
    // topmost comes first. The walk ends when the engine reports no parent, when the parent is 0,
    // or at an ancestor the manager already holds. That check covers ancestors only; the record
    // itself gets added on every call.
    QList<MFileID> chain{id};
    MFileID cur = id, parent = 0;
    while (fm->GetParent(cur, &parent) && parent && !mgr->containsId(parent)) {
        chain.prepend(parent);
        cur = parent;
    }
    FileNodeFT *node = nullptr;
    // Parents must go in before their children, because addNode() turns a record whose parent it
    // does not know into a top-level node. The last pass of the loop handles the requested record,
    // so its node is what gets returned.
    for (MFileID c : chain) {
        MFileID p = 0;
        if (!fm->GetParent(c, &p))
            p = 0;
        node = mgr->addNode(p, c);
    }
    return node;
}

// Returns the child names in list order. The child list pointer can be null, as for a file, and an
// empty list then stands in for it.
QStringList ChildNames(FileSystemMgr *mgr, FileNodeFT *node)
{
    QStringList names;
    for (FileNodeFT *c : node->children ? *node->children : QList<FileNodeFT *>())
        names << mgr->nodeName(c);
    return names;
}

TEST(NodeModel, FoldersSortAheadOfFilesInNameOrderAndFilesKeepArrival)
{
    REQUIRE_SCAN(s);
    FileSystemMgr mgr;
    FileNodeFT *p = mgr.addNode(0, s.ids["/data/P"]);
    ASSERT_TRUE(p->isFolder);
    struct Step {
        const char *path;
        int position; // expected insert position, -2 for a file (no position)
        const char *order;
    };
    const Step steps[] = {
        {"/data/P/A", 0, "A"},
        {"/data/P/c", 1, "A c"},
        {"/data/P/x", -2, "A c x"},
        {"/data/P/b", 1, "A b c x"},     // between A and c
        {"/data/P/a", 1, "A a b c x"},   // equal to A ignoring case: after it
        {"/data/P/y", -2, "A a b c x y"}, // files in arrival order
        {"/data/P/z", 4, "A a b c z x y"}, // a folder after files goes before the first file
    };
    // The steps build on each other in one manager, so their order matters: each expected string
    // is the whole child list after that insert. For the last step, A, a, b and c hold positions 0
    // to 3, so z gets 4 and pushes x and y back.
    for (const Step &step : steps) {
        // A value no insert here can return, since the list never grows past seven entries.
        // Finding it unchanged proves that addNode() did not write to the pointer.
        int pos = 99;
        FileNodeFT *n = mgr.addNode(s.ids["/data/P"], s.ids[step.path], &pos);
        EXPECT_EQ(n->parent, p) << step.path;
        if (step.position == -2)
            EXPECT_EQ(pos, 99) << step.path << ": a file gets no position";
        else
            EXPECT_EQ(pos, step.position) << step.path;
        EXPECT_EQ(ChildNames(&mgr, p).join(' '), QString(step.order)) << step.path;
    }
    // Without a position pointer a folder is appended.
    FileSystemMgr plain;
    // The same two folders with a position pointer would come out as "A c"; without one, c stays
    // first because it arrived first.
    FileNodeFT *q = plain.addNode(0, s.ids["/data/P"]);
    plain.addNode(s.ids["/data/P"], s.ids["/data/P/c"]);
    plain.addNode(s.ids["/data/P"], s.ids["/data/P/A"]);
    EXPECT_EQ(ChildNames(&plain, q).join(' '), QString("c A"));
}

TEST(NodeModel, ChildrenInheritOnlyAFullCheckAndFileParentsLinkNoList)
{
    REQUIRE_SCAN(s);
    struct Case {
        int parentState;
        int childState;
    };
    // A partly checked parent says that some of its contents are chosen, which tells nothing about
    // a new child, so the child starts unchecked. Each case tries one file and one folder.
    for (const Case c : {Case{Qt::Checked, Qt::Checked}, Case{Qt::PartiallyChecked, Qt::Unchecked},
                         Case{Qt::Unchecked, Qt::Unchecked}}) {
        FileSystemMgr mgr;
        FileNodeFT *p = mgr.addNode(0, s.ids["/data/P"]);
        p->checkState = c.parentState;
        EXPECT_EQ(mgr.addNode(s.ids["/data/P"], s.ids["/data/P/x"])->checkState, c.childState) << c.parentState;
        EXPECT_EQ(mgr.addNode(s.ids["/data/P"], s.ids["/data/P/b"])->checkState, c.childState) << c.parentState;
    }
    // Unknown parent ids make unchecked top-level nodes, appended.
    FileSystemMgr mgr;
    FileNodeFT *first = mgr.addNode(0, s.ids["/data/P"]);
    // The manager has not seen this parent id, so the file goes to the top level even though its
    // real parent P is present. The id passed in decides the place, not the engine's record.
    FileNodeFT *x = mgr.addNode(0xDEAD, s.ids["/data/P/x"]);
    EXPECT_EQ(mgr.topLevelNodes()->size(), 2);
    EXPECT_EQ(mgr.topLevelNodes()->last(), x);
    // Top-level nodes are of a derived type that carries the rank, and code that casts statically
    // to it, as the rank test does, relies on this.
    EXPECT_NE(dynamic_cast<TopLevelFileNodeFT *>(x), nullptr);
    EXPECT_EQ(x->checkState, 0);
    // Below a file record: indexed, linked to its parent, in no list.
    FileNodeFT *under = mgr.addNode(s.ids["/data/P/x"], s.ids["/data/P/y"]);
    EXPECT_EQ(under->parent, x);
    // A file keeps a null child list even with a node linked to it, so a walk down the lists does
    // not meet that node; it is reached through the id index.
    EXPECT_EQ(x->children, nullptr);
    EXPECT_EQ(mgr.nodeById(s.ids["/data/P/y"]), under);
    // The same id twice: two nodes, the index names the newer one.
    FileNodeFT *again = mgr.addNode(0, s.ids["/data/P"]);
    EXPECT_NE(again, first);
    EXPECT_EQ(mgr.nodeById(s.ids["/data/P"]), again);
    EXPECT_TRUE(mgr.isValidNode(first));
}

TEST(NodeModel, RanksOrderTheTopLevel)
{
    // Ranks need no records: ids the engine does not know make top-level nodes.
    struct Case {
        // Ranks given to the nodes already in place, in order of arrival.
        QList<int> ranks;
        int newRank;
        int expectedIndex;
    };
    // In the second case the new node arrives behind ranks 0 and 2 with rank 1 and moves to index
    // 1. In the last case it ties with two nodes of rank 1 and goes behind them, to index 2, so
    // equal ranks keep their order of arrival.
    const Case cases[] = {{{0, 0, 1}, 4, 3}, {{0, 2}, 1, 1}, {{}, 2, 0}, {{2, 4}, 0, 0}, {{1, 1}, 1, 2}};
    for (const Case &c : cases) {
        FileSystemMgr mgr;
        MFileID id = 1;
        for (int r : c.ranks) {
            mgr.addNode(0, id++);
            // Takes no node: it ranks the top-level node added last, so it has to follow its
            // addNode() directly, before another top-level node comes in.
            mgr.setTopLevelRank(r);
        }
        FileNodeFT *x = mgr.addNode(0, 1000);
        EXPECT_EQ(mgr.setTopLevelRank(c.newRank), c.expectedIndex);
        EXPECT_EQ(mgr.topLevelNodes()->indexOf(x), c.expectedIndex);
        QList<int> ranks;
        for (FileNodeFT *n : *mgr.topLevelNodes())
            ranks << static_cast<TopLevelFileNodeFT *>(n)->topLevelRank;
        EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end())) << c.newRank;
    }
    FileSystemMgr empty;
    // With no top-level node there is nothing to rank, and -1 is returned instead of an index.
    EXPECT_EQ(empty.setTopLevelRank(1), -1);
}

TEST(NodeModel, TopLevelCheckStateCombinesTheTopLevelMarks)
{
    struct Case {
        QList<int> states;
        int expected;
    };
    // The numbers are Qt's check states: 0 unchecked, 1 partly checked, 2 checked. The result is 2
    // when all marks are 2, and 0 when all are 0 or the list is empty. Any other mix gives 1, and
    // so does a single partly checked node.
    const Case cases[] = {{{2, 0}, 1}, {{2, 2}, 2}, {{}, 0}, {{0, 1}, 1}, {{0, 0}, 0}, {{1}, 1}, {{2, 2, 0}, 1}};
    for (const Case &c : cases) {
        FileSystemMgr mgr;
        MFileID id = 1;
        for (int st : c.states)
            mgr.addNode(0, id++)->checkState = st;
        EXPECT_EQ(mgr.topLevelCheckState(), c.expected);
    }
}

TEST(NodeModel, RootCountLeavesOutTheTwoSpecialFolders)
{
    REQUIRE_SCAN(s);
    FileSystemMgr mgr;
    for (MFileID id : s.delivered)
        AddWithAncestors(&mgr, s.fm, id);
    FileNodeFT *data = mgr.nodeById(s.ids["/data"]);
    FileNodeFT *lost = mgr.nodeById(s.ids["/data/lost"]);
    FileNodeFT *office = mgr.nodeById(s.ids["/data/office"]);
    ASSERT_TRUE(data && lost && office);
    // data/ holds 100 files: its engine count before the special folders are set.
    mgr.setRootNode(data);
    // The engine's count takes in the whole subtree: 90 ordinary files, 7 in lost/ and 3 in
    // office/.
    EXPECT_EQ(mgr.fileCount(data, false), 100);
    EXPECT_EQ(mgr.fileCount(lost, false), 7);
    EXPECT_EQ(mgr.fileCount(office, false), 3);
    mgr.setOrphanFolderNode(lost);
    // Naming the orphan folder takes its 7 files off the root's count, 100 - 7 = 93. The office
    // folder then takes off 3 more, which leaves 90.
    EXPECT_EQ(mgr.fileCount(data, false), 93);
    mgr.setOfficeFolderNode(office);
    EXPECT_EQ(mgr.fileCount(data, false), 90);
    // Nothing here is deleted: the deleted-only count is 0, not 0 - 7 - 3.
    EXPECT_EQ(mgr.fileCount(data, true), 0);
    EXPECT_EQ(mgr.fileCount(mgr.nodeById(s.ids["/data/P/x"]), false), 1);
    // Paths and times come from the engine; a file gets its own path.
    QString path;
    EXPECT_TRUE(mgr.nodePath(&path, mgr.nodeById(s.ids["/data/P/x"])).endsWith("/data/P/x"));
    EXPECT_TRUE(FileSystemMgr::filePathById(s.ids["/data/P/x"]).endsWith("/data/P/x"));
    // Two ways of having no path: the special id for "no record" gives a dash to show, while an
    // ordinary id that the engine does not know gives an empty string.
    EXPECT_EQ(FileSystemMgr::filePathById(kNoRecordId), QString("-"));
    EXPECT_EQ(FileSystemMgr::filePathById(12345), QString());
    QString created, changed;
    EXPECT_TRUE(mgr.nodeTimes(data, &created, &changed, true));
    EXPECT_FALSE(created.isEmpty());
}

TEST(NodeModel, CollectorsEnterOnlyCheckedAndPartlyCheckedFolders)
{
    REQUIRE_SCAN(s);
    FileSystemMgr mgr;
    for (const char *p : {"/data/P/A/inA.txt", "/data/P/b/inB.txt", "/data/P/x", "/data/P/y"})
        AddWithAncestors(&mgr, s.fm, s.ids[p]);
    auto node = [&](const char *p) { return mgr.nodeById(s.ids[p]); };
    // Top-level is the volume root; mark a partial path down to P.
    for (FileNodeFT *n = node("/data/P"); n; n = n->parent)
        n->checkState = Qt::PartiallyChecked;
    node("/data/P/A")->checkState = Qt::Unchecked;
    node("/data/P/A/inA.txt")->checkState = Qt::Checked; // below an unchecked folder: ignored
    node("/data/P/b")->checkState = Qt::Checked;
    node("/data/P/b/inB.txt")->checkState = Qt::Checked;
    node("/data/P/x")->checkState = Qt::Checked;
    node("/data/P/y")->checkState = Qt::Unchecked;

    QSet<MFileID> ids;
    mgr.collectCheckedFileIds(&ids);
    // x counts through its own mark under the partly checked P, and inB.txt through its mark under
    // the checked b. The folder b itself adds no id, since only files are collected.
    EXPECT_EQ(ids, (QSet<MFileID>{s.ids["/data/P/b/inB.txt"], s.ids["/data/P/x"]}));
    QSet<FileNodeFT *> nodes;
    mgr.collectCheckedFileNodes(&nodes);
    EXPECT_EQ(nodes, (QSet<FileNodeFT *>{node("/data/P/b/inB.txt"), node("/data/P/x")}));
    QSet<MFileID> below;
    // Unlike the two collectors above, this one ignores check marks: the file below the unchecked
    // A and the unchecked y are both included.
    mgr.collectFileIds(node("/data/P"), &below);
    EXPECT_EQ(below, (QSet<MFileID>{s.ids["/data/P/A/inA.txt"], s.ids["/data/P/b/inB.txt"], s.ids["/data/P/x"],
                                    s.ids["/data/P/y"]}));
}

TEST(NodeModel, ClearInvalidatesEveryOldNode)
{
    REQUIRE_SCAN(s);
    FileSystemMgr mgr;
    QList<FileNodeFT *> old;
    for (MFileID id : s.delivered)
        old << AddWithAncestors(&mgr, s.fm, id);
    mgr.setRootNode(mgr.topLevelNodes()->first());
    old << mgr.topLevelNodes()->first();
    // The root node was appended to the list as well, so passing this means at least 100 records
    // were delivered. That also makes the first() on the delivered ids further down valid.
    ASSERT_GT(old.size(), 100);
    for (FileNodeFT *n : old)
        ASSERT_TRUE(mgr.isValidNode(n));
    mgr.clear();
    EXPECT_EQ(mgr.rootNode(), nullptr);
    EXPECT_EQ(mgr.nodeCount(), 0);
    EXPECT_TRUE(mgr.topLevelNodes()->isEmpty());
    // The old pointers are no longer read here after clear(); they are only handed to
    // isValidNode() to be looked up.
    for (FileNodeFT *n : old)
        EXPECT_FALSE(mgr.isValidNode(n));
    EXPECT_FALSE(mgr.containsId(s.delivered.first()));
}

// ---------------------------------------------------------------- type table

TEST(FileTypeTable, GroupsHaveTheirSizesAndNoSuffixTwice)
{
    FmInitResources();
    QSettings table("://config/filetype.ini", QSettings::IniFormat);
    // QSettings needs its codec set before the first access to the data, so this comes ahead of
    // childGroups().
    table.setIniCodec("utf-8");
    const QList<QPair<QString, int>> groups = {{"Office", 56},   {"Document", 345}, {"Video", 199}, {"Image", 277},
                                               {"Raw_Photo", 39}, {"Audio", 80},     {"Archive", 116}, {"Email", 19},
                                               {"Database", 23}, {"Others", 14}};
    QStringList order;
    for (const QString &g : table.childGroups())
        order << g;
    // Maps each suffix to the group that claimed it first. It lives outside the loop so that a
    // suffix repeated in a later group is caught, and the message can name both groups.
    QHash<QString, QString> owner;
    int total = 0;
    for (const auto &g : groups) {
        table.beginGroup(g.first);
        const QStringList keys = table.childKeys();
        EXPECT_EQ(keys.size(), g.second) << g.first.toStdString();
        // The keys must be numbered from 1 without a gap. With suffix1, suffix2 and suffix4 there
        // are 3 keys, so the loop asks for suffix3 and finds it empty.
        for (int i = 1; i <= keys.size(); ++i) {
            const QString v = table.value(QString("suffix%1").arg(i)).toString();
            EXPECT_FALSE(v.isEmpty()) << g.first.toStdString() << " has a gap at " << i;
            EXPECT_EQ(v, v.toLower());
            EXPECT_FALSE(v.contains('.'));
            EXPECT_FALSE(owner.contains(v)) << v.toStdString() << " in " << owner.value(v).toStdString() << " and "
                                            << g.first.toStdString();
            owner.insert(v, g.first);
        }
        total += keys.size();
        table.endGroup();
    }
    EXPECT_EQ(total, 1168);

    // Lines are "key = value" and end in CR LF.
    QFile raw("://config/filetype.ini");
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR on the end of each line, which is why the pattern below
    // demands one.
    const QList<QByteArray> lines = raw.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("suffix")) {
            EXPECT_TRUE(QRegExp("suffix\\d+ = [a-z0-9_-]+\r").exactMatch(QString::fromLatin1(line))) << line.constData();
        }
    }

    // The loader reads every group but Others, in key order.
    FileExtIconMgr icons;
    icons.loadFileTypes();
    // Nine groups are read from the table, and the categories Other and NoSuffix bring the number
    // to 11.
    ASSERT_EQ(icons.categories.size(), 11);
    EXPECT_EQ(icons.suffixCategory.size(), 1168 - 14);
    EXPECT_FALSE(icons.suffixCategory.contains("exe"));
    EXPECT_EQ(icons.categories[0]->suffixes.mid(0, 3), (QStringList{"docx", "docm", "doc"}));
    // Sorted as text, suffix10 would come straight after suffix1. Finding its value at index 9
    // shows that the keys are ordered by number.
    EXPECT_EQ(icons.categories[0]->suffixes.value(9), QString("xlsx")); // suffix10 after suffix9
    for (const FileCategory *c : icons.categories)
        EXPECT_FALSE(c->icon.isNull()) << c->name.toStdString();
    EXPECT_NE(icons.iconForSuffix("jpg"), nullptr);
    EXPECT_EQ(icons.iconForSuffix("exe"), nullptr);
}

MFileInfo InfoOf(const Scanned &s, const char *path)
{
    MFileInfo info;
    readFileInfo(&info, s.ids.value(path));
    return info;
}

TEST(FileTypeTree, FilesLandUnderTheirCategoryAndSuffix)
{
    REQUIRE_SCAN(s);
    FileTypeMgr mgr;
    struct Case {
        const char *path;
        int category;
        const char *suffixNode; // empty: directly under the category
    };
    // Only the part after the last dot counts, so a.tar.gz goes under gz, and case is folded, so
    // JPG goes under jpg. Suffixes missing from the loaded table still get a node of their own,
    // below Other.
    const Case cases[] = {
        {"/types/Photo.JPG", FileExtIconMgr::Image, "jpg"},
        {"/types/a.tar.gz", FileExtIconMgr::Archive, "gz"},
        {"/types/Makefile", FileExtIconMgr::NoSuffix, ""},
        {"/types/tool.exe", FileExtIconMgr::Other, "exe"},
        {"/types/data.xyz", FileExtIconMgr::Other, "xyz"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(s.ids.contains(c.path)) << c.path << " not among "
                                             << QStringList(s.ids.keys()).filter("/types/").join(' ').toStdString();
        FileNodeFT *file = mgr.addFile(InfoOf(s, c.path), s.ids[c.path]);
        ASSERT_NE(file, nullptr) << c.path;
        EXPECT_EQ(file->fileId, s.ids[c.path]);
        EXPECT_FALSE(mgr.containsId(s.ids[c.path])) << "file nodes stay out of the id index";
        FileNodeFT *cat = mgr.categoryNode(c.category);
        // Tests the first character, so an empty string picks the branch where the file hangs
        // directly under its category.
        if (*c.suffixNode) {
            ASSERT_NE(file->parent, nullptr);
            EXPECT_EQ(mgr.nodeName(file->parent), QString(c.suffixNode)) << c.path;
            EXPECT_EQ(file->parent->parent, cat) << c.path;
        } else {
            EXPECT_EQ(file->parent, cat) << c.path;
        }
        EXPECT_TRUE(mgr.nodeName(file).endsWith(QString(c.path).section('/', -1))) << c.path;
    }
    // The engine lists no record for a name ending in a dot (Windows cannot
    // make one); filing reads the name alone, so it is given directly.
    QString endsInDot("ends.");
    MFileInfo dotted;
    // The info holds a pointer to the name, so the string must still be alive when addFile() reads
    // it.
    dotted.name = &endsInDot;
    EXPECT_EQ(mgr.addFile(dotted, 42)->parent, mgr.categoryNode(FileExtIconMgr::NoSuffix));
    // Category and suffix nodes stand for no record.
    FileNodeFT *jpg = mgr.categoryNode(FileExtIconMgr::Image)->children->first();
    QString path, created, changed;
    EXPECT_EQ(mgr.nodePath(&path, jpg), QString("-"));
    EXPECT_TRUE(mgr.nodeTimes(jpg, &created, &changed, true));
    EXPECT_EQ(created, QString("-"));
    EXPECT_EQ(changed, QString("-"));
    EXPECT_EQ(mgr.categoryIcon(jpg), nullptr);
    EXPECT_NE(mgr.categoryIcon(mgr.categoryNode(FileExtIconMgr::Image)), nullptr);
    EXPECT_TRUE(FileTypeMgr::isMainCategorySuffixNode(&mgr, jpg));
    // The exe and xyz nodes have the same depth as jpg, but their parent is Other, which does not
    // count as a main category.
    EXPECT_FALSE(FileTypeMgr::isMainCategorySuffixNode(&mgr, mgr.categoryNode(FileExtIconMgr::Other)->children->first()));

    // Clearing this tree leaves the eleven categories standing, empty and in their order, whereas
    // the file tree's top level ends up empty.
    mgr.clear();
    ASSERT_EQ(mgr.topLevelNodes()->size(), 11);
    for (FileNodeFT *cat : *mgr.topLevelNodes()) {
        EXPECT_EQ(mgr.fileCount(cat, false), 0);
        EXPECT_TRUE(!cat->children || cat->children->isEmpty());
    }
    EXPECT_EQ(mgr.nodeName(mgr.topLevelNodes()->first()), QString("Office"));
    EXPECT_EQ(mgr.nodeName(mgr.topLevelNodes()->last()), QString("No Suffix"));
}

TEST(FileTypeTree, SuffixNodesSortAndReportTheirIndex)
{
    REQUIRE_SCAN(s);
    FileTypeMgr mgr;
    struct Step {
        const char *path;
        int newIndex; // -1: no new suffix node
    };
    // png comes first at 0, bmp sorts ahead of it at 0, and jpg falls between them at 1. The
    // second png file reuses the existing node, so no new index is reported.
    const Step steps[] = {{"/types/p1.png", 0}, {"/types/b1.bmp", 0}, {"/types/Photo.JPG", 1}, {"/types/p2.png", -1}};
    for (const Step &st : steps) {
        FileNodeFT *made = nullptr;
        // Both outputs are reset for each step, so a value left from the step before cannot pass
        // for a new node.
        int index = -1;
        mgr.addFile(InfoOf(s, st.path), s.ids[st.path], &made, &index);
        EXPECT_EQ(index, st.newIndex) << st.path;
        EXPECT_EQ(made != nullptr, st.newIndex >= 0) << st.path;
    }
    EXPECT_EQ(ChildNames(&mgr, mgr.categoryNode(FileExtIconMgr::Image)).join(' '), QString("bmp jpg png"));
}

TEST(FileTypeTree, CountsFollowTheFilesFiled)
{
    REQUIRE_SCAN(s);
    FileTypeMgr mgr;
    QList<FileNodeFT *> files;
    for (const char *p : {"/types/Photo.JPG", "/types/j2.jpg", "/types/j3.jpg", "/types/p1.png", "/types/p2.png"})
        files << mgr.addFile(InfoOf(s, p), s.ids[p]);
    FileNodeFT *image = mgr.categoryNode(FileExtIconMgr::Image);
    QHash<QString, FileNodeFT *> bySuffix;
    for (FileNodeFT *n : *image->children)
        bySuffix.insert(mgr.nodeName(n), n);
    EXPECT_EQ(mgr.fileCount(bySuffix["jpg"], false), 3);
    // Asking for deleted files only makes no difference here: neither png is deleted, yet both are
    // counted. In the file tree the same flag gave 0 for data/.
    EXPECT_EQ(mgr.fileCount(bySuffix["png"], true), 2);
    EXPECT_EQ(mgr.fileCount(image, false), 5);
    for (FileNodeFT *f : files)
        EXPECT_EQ(mgr.fileCount(f, false), 1);
    EXPECT_EQ(mgr.fileCount(mgr.categoryNode(FileExtIconMgr::Audio), false), 0);
}

TEST(FileTypeTree, FilesArrivingBelowACheckedTypeStartChecked)
{
    REQUIRE_SCAN(s);
    FileTypeMgr mgr;
    FileNodeFT *jpgFile = mgr.addFile(InfoOf(s, "/types/Photo.JPG"), s.ids["/types/Photo.JPG"]);
    FileNodeFT *jpg = jpgFile->parent;
    FileNodeFT *image = mgr.categoryNode(FileExtIconMgr::Image);
    // The user checks the whole Image type while the scan still runs.
    image->checkState = jpg->checkState = jpgFile->checkState = Qt::Checked;
    FileNodeFT *later = mgr.addFile(InfoOf(s, "/types/j2.jpg"), s.ids["/types/j2.jpg"]);
    // The png node does not exist yet, so the mark passes down twice: from Image to the new suffix
    // node, and from there to the file.
    FileNodeFT *newSuffixFile = mgr.addFile(InfoOf(s, "/types/p1.png"), s.ids["/types/p1.png"]);
    EXPECT_EQ(later->checkState, Qt::Checked);
    EXPECT_EQ(newSuffixFile->checkState, Qt::Checked);
    EXPECT_EQ(newSuffixFile->parent->checkState, Qt::Checked);
    QSet<MFileID> ids;
    mgr.collectCheckedFileIds(&ids);
    EXPECT_EQ(ids, (QSet<MFileID>{s.ids["/types/Photo.JPG"], s.ids["/types/j2.jpg"], s.ids["/types/p1.png"]}));
    // A partly checked suffix passes nothing on.
    jpg->checkState = Qt::PartiallyChecked;
    // The direct parent decides: Image is still fully checked, but the file hangs below jpg, which
    // is now only partly checked.
    EXPECT_EQ(mgr.addFile(InfoOf(s, "/types/j3.jpg"), s.ids["/types/j3.jpg"])->checkState, Qt::Unchecked);
}

class SuffixTranslator : public QTranslator {
public:
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator() treats an empty translator differently.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "FileTypeMgr" && QByteArray(source) == "No Suffix")
            return QStringLiteral("Ohne Endung");
        // A null string means "no translation here", so Qt goes on to other translators and in the
        // end to the source text.
        return QString();
    }
};

TEST(FileTypeTree, ALanguageChangeRenamesTheCategories)
{
    FileTypeMgr mgr;
    FileNodeFT *none = mgr.categoryNode(FileExtIconMgr::NoSuffix);
    EXPECT_EQ(mgr.categoryText(none), QString("No Suffix"));
    SuffixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The test sends the signal itself after installing the translator, and checks the category
    // texts only after that.
    emit MLanguage::instance()->languageChange();
    EXPECT_EQ(mgr.categoryText(none), QString("Ohne Endung"));
    // The name is a fixed key and stays the same in each language; only the text shown changes.
    EXPECT_EQ(mgr.categoryList().last()->name, QString("NoSuffix"));
    // Removed before the second signal, so the category text is looked up again without it and
    // returns to the source wording.
    QCoreApplication::removeTranslator(&translator);
    emit MLanguage::instance()->languageChange();
    EXPECT_EQ(mgr.categoryText(none), QString("No Suffix"));
}

} // namespace

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
