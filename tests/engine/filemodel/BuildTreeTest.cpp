#include <gtest/gtest.h>

#include <map>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "FmTestSupport.h"

#include "MemDevice.h"
#include "filemodel/MScanState.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
constexpr quint64 kMiB = 1024 * 1024;

struct Fixture {
    MemDevice device{QByteArray(int(kMiB), '\0')};
    TestCallback cb;
    MFileManager manager{&device};
    Fixture() { manager.SetCallback(&cb); }
    ~Fixture() { manager.Clear(); }
    void Post(MFileRecord *r) { manager.PostRecord(r, MPost_Scan); }
};
} // namespace

TEST(BuildTree, FilesReachClientFromBuilderThreadWithCounts)
{
    Fixture f;
    f.Post(MakeFolder("docs", 100, MID_ROOT));
    f.Post(MakeFile("a.txt", 101, 100, 10));
    f.Post(MakeFile("b.txt", 102, 100, 20, MATTR_DELETED));
    f.Post(MakeFile("c.txt", 103, 100, 30, MATTR_DELETED));
    f.manager.FinishTree();

    const auto events = f.cb.Events(MEvent_RecordAdded);
    ASSERT_EQ(events.size(), 3u);
    for (const auto &e : events) {
        EXPECT_NE(e.thread, std::this_thread::get_id());
        EXPECT_TRUE(IsFileRecord(MFileRecord::FromId(e.id)));
    }
    EXPECT_EQ(Listing(f.manager), QStringList({"MemDisk/ 3 d2", "MemDisk/NoParentFolder/ 0 d0",
                                                "MemDisk/docs/ 3 d2", "MemDisk/docs/a.txt 10 d0",
                                                "MemDisk/docs/b.txt 20 d0", "MemDisk/docs/c.txt 30 d0"}));
    // Deleted files join the deleted view; their ancestors do not.
    MFileRecord *b = FindByPath(f.manager, "MemDisk/docs/b.txt");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->Attribute & MATTR_DELETED_VIEW);
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/docs")->Attribute & MATTR_DELETED_VIEW);
    // The end-of-round progress reaches its total.
    const auto progress = f.cb.Events(MEvent_ScanProgress);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().progress.done, progress.back().progress.total);
    EXPECT_EQ(progress.back().progress.stage, 2u);
}

TEST(BuildTree, ClientFilteringEveryRecordLeavesOnlyFolders)
{
    Fixture f;
    f.cb.filterAll = true;
    const quint64 before = RegisteredRecordCount();
    f.Post(MakeFolder("d", 100, MID_ROOT));
    f.Post(MakeFolder("e", 101, 100));
    for (int i = 0; i < 50; ++i)
        f.Post(MakeFile(QString("f%1.bin").arg(i), 200 + i, i % 2 ? 100 : 101, 5));
    f.manager.FinishTree();
    EXPECT_EQ(Listing(f.manager), QStringList({"MemDisk/ 0 d0", "MemDisk/NoParentFolder/ 0 d0", "MemDisk/d/ 0 d0",
                                                "MemDisk/d/e/ 0 d0"}));
    EXPECT_TRUE(f.cb.Events(MEvent_RecordAdded).empty());
    // The filtered files were freed: root, NoParentFolder and two folders remain.
    EXPECT_EQ(RegisteredRecordCount(), before + 4);
}

TEST(BuildTree, ParentlessRecordsEndUnderNoParentFolder)
{
    Fixture f;
    f.Post(MakeFile("early.txt", 10, 500, 1));      // its folder comes later
    f.Post(MakeFolder("late", 500, MID_ROOT));
    f.Post(MakeFile("lost.txt", 11, 777, 1));       // its folder never comes
    f.Post(MakeFile("asked.txt", 12, MID_ASK_NO_PARENT, 1));
    f.manager.FinishTree();
    EXPECT_EQ(Listing(f.manager),
              QStringList({"MemDisk/ 3 d0", "MemDisk/NoParentFolder/ 2 d0", "MemDisk/NoParentFolder/Folder_777/ 1 d0",
                           "MemDisk/NoParentFolder/Folder_777/lost.txt 1 d0", "MemDisk/NoParentFolder/asked.txt 1 d0",
                           "MemDisk/late/ 1 d0", "MemDisk/late/early.txt 1 d0"}));
    MFileID noParent = 0;
    MFileRecord *np = FindByPath(f.manager, "MemDisk/NoParentFolder");
    ASSERT_TRUE(np);
    noParent = np->ToId();
    EXPECT_EQ(f.manager.GetId(noParent), MID_NO_PARENT);
    EXPECT_EQ(np->Attribute, MATTR_NO_PARENT_FOLDER | MATTR_FOLDER);
    EXPECT_EQ(f.manager.GetParentId(noParent), f.manager.GetRootId());
}

TEST(BuildTree, ChildrenListNonEmptyFoldersFirstThenFiles)
{
    Fixture f;
    // Linking puts folders at the head and files after the folders, so this
    // order gives the child list A, B, C, x, y.
    f.Post(MakeFolder("C", 3, MID_ROOT));
    f.Post(MakeFolder("B", 2, MID_ROOT));
    f.Post(MakeFolder("A", 1, MID_ROOT));
    f.Post(MakeFile("y", 21, MID_ROOT, 1));
    f.Post(MakeFile("x", 20, MID_ROOT, 1));
    f.Post(MakeFile("inA", 22, 1, 1));
    f.Post(MakeFile("inB", 23, 2, 1));
    f.manager.FinishTree();
    MFileID root = 0;
    ASSERT_TRUE(f.manager.GetRoot(&root));
    QList<MFileID> children;
    f.manager.GetChildren(root, &children);
    QStringList names;
    for (MFileID id : children)
        names << f.manager.GetName(id);
    EXPECT_EQ(names, QStringList({"B", "A", "x", "y"}));
    QList<MFileID> files;
    f.manager.GetFiles(root, &files);
    EXPECT_EQ(files.size(), 2);
}

TEST(BuildTree, IdsPathsAndFreedRecords)
{
    MemDevice device(QByteArray(int(kMiB), '\0'));
    device.SetKind(2);
    device.SetName("\\\\.\\C:");
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    EXPECT_EQ(m.NextId(), MID_MADE_UP_BASE + 1);
    EXPECT_EQ(m.NextId(), MID_MADE_UP_BASE + 2);
    m.PostRecord(MakeFolder("a", 5, MID_ROOT), MPost_Scan);
    m.PostRecord(MakeFile("f.txt", 6, 5, 3), MPost_Scan);
    m.FinishTree();
    MFileRecord *file = FindByPath(m, "C:/a/f.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(m.GetParentPath(file->ToId()), "C:/a/");
    EXPECT_EQ(m.GetSavePath(file->ToId()), "C/a/");
    EXPECT_EQ(file->id, 6 | MID_FILE_TAG);
    MFileID root = 0;
    m.GetRoot(&root);
    EXPECT_EQ(m.GetParentPath(root), "");

    // A mark sent for a record that was freed meanwhile is refused.
    MFileRecord *loose = NewFileRecord();
    const MFileID looseId = loose->ToId();
    EXPECT_TRUE(m.SetAttribute(looseId, MATTR_PREVIEW_MADE));
    loose->Release(__func__, __LINE__);
    EXPECT_FALSE(m.SetAttribute(looseId, MATTR_PREVIEW_MADE));
    EXPECT_FALSE(m.GetAttribute(looseId, nullptr));
    EXPECT_FALSE(m.IsValidRecord(looseId));
    m.Clear();
}

TEST(BuildTree, GetSavePathWithoutColonIsParentPath)
{
    Fixture f;
    f.Post(MakeFile("f.txt", 6, MID_ROOT, 3));
    f.manager.FinishTree();
    MFileRecord *file = FindByPath(f.manager, "MemDisk/f.txt");
    ASSERT_TRUE(file);
    EXPECT_EQ(f.manager.GetSavePath(file->ToId()), f.manager.GetParentPath(file->ToId()));
}

TEST(BuildTree, DuplicatesAndSameNameFolders)
{
    Fixture f;
    f.Post(MakeFolder("dup", 1, MID_ROOT));
    f.Post(MakeFolder("dup", 2, MID_ROOT)); // same name, other id: becomes an alias of 1
    f.Post(MakeFile("one.txt", 10, 2, 5));  // linked under "dup" through the alias
    f.Post(MakeFile("same.txt", 11, 1, 5));
    f.Post(MakeFile("same.txt", 11, 1, 5)); // identical: dropped
    f.Post(MakeFile("size.txt", 12, 1, 5));
    f.Post(MakeFile("size.txt", 12, 1, 7)); // same id, other size: kept with a made-up id
    f.manager.FinishTree();
    EXPECT_EQ(Listing(f.manager), QStringList({"MemDisk/ 4 d0", "MemDisk/NoParentFolder/ 0 d0", "MemDisk/dup/ 4 d0",
                                                "MemDisk/dup/one.txt 5 d0", "MemDisk/dup/same.txt 5 d0",
                                                "MemDisk/dup/size.txt 5 d0", "MemDisk/dup/size.txt 7 d0"}));
}

TEST(BuildTree, ValidationTable)
{
    // listedAs: nullptr when the record is dropped, "=" when it is listed
    // under its own name, else the prefix of the numbered name it gets.
    // Names a file system can hold but the checks refuse are held to them
    // only when carved; a file system's own entries are listed repaired.
    struct Case {
        const char *name;
        bool folder;
        quint64 size;
        bool carved;
        const char *listedAs;
        int length = -1; // of the name, when it holds a character 0
    } cases[] = {
        {"dot.", false, 1, true, nullptr},           {"photo.jpg1", false, 2, true, "="},
        {"tilde.jp~", false, 3, true, nullptr},      {"long.abcdefghijk", false, 4, true, nullptr},
        {"ten.abcdefghij", false, 5, true, "="},     {"line\nbreak", false, 6, true, nullptr},
        {"ends.", false, 7, false, "InvalidName_"},  {"trail...", false, 8, false, "InvalidName_"},
        {"x.jpg_old", false, 9, false, "="},         {"report.backup2024", false, 10, false, "="},
        {"line\nbreak", false, 11, false, "InvalidName_"},
        {"cr\rin.txt", false, 12, false, "InvalidName_"},
        // A character 0 is in no file system's names: garbage read as an entry.
        {"nul\0in.txt", false, 16, false, nullptr, 10},
        // Other control characters are in no file system's names either: a
        // name that holds one is held to the checks.
        {"bell\a.x_y", false, 17, false, nullptr},
        {"bell\a.txt", false, 18, false, "="},
        // Refused by no check: files are run through the folder repair only
        // when a check refuses them, so this one keeps its name.
        {"nul.txt", false, 13, false, "="},
        {".", true, 0, false, nullptr},              {".hidden", false, 4096, false, nullptr},
        {".hidden2", false, 4095, false, "="},       {"", false, 14, false, nullptr},
        {"ok name.TXT", false, 15, false, "="},
    };
    Fixture f;
    quint64 id = 1000;
    for (const Case &c : cases) {
        if (c.folder)
            f.Post(MakeFolder(c.name, ++id, MID_ROOT));
        else
            f.Post(MakeFile(QString::fromUtf8(c.name, c.length), ++id, MID_ROOT, c.size,
                            c.carved ? quint32(MATTR_CARVED) : 0u));
    }
    f.Post(MakeFile(QString(261, 'n'), ++id, MID_ROOT, 1));
    f.Post(MakeFolder("self", 77, 77));
    MFileRecord *old = MakeFile("old.txt", ++id, MID_ROOT, 1);
    old->ChangeTime = 4102444800ULL; // 2100: a date from the future is damage
    f.Post(old);
    f.Post(MakeFile("big.bin", ++id, MID_ROOT, kMiB)); // not smaller than the device
    f.manager.FinishTree();
    // Each file case has a size of its own: the record listed with it.
    auto listedWithSize = [&f](quint64 size) -> const MFileRecord * {
        MFileID root = 0, c = 0;
        if (!f.manager.GetRoot(&root))
            return nullptr;
        for (bool ok = f.manager.GetFirstChild(root, &c); ok; ok = f.manager.GetNextSibling(c, &c)) {
            const MFileRecord *r = MFileRecord::FromId(c);
            if (IsFileRecord(r) && r->Size == size)
                return r;
        }
        return nullptr;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder) {
            EXPECT_EQ(FindByPath(f.manager, QString("MemDisk/") + c.name) != nullptr, c.listedAs != nullptr);
            continue;
        }
        const MFileRecord *r = listedWithSize(c.size);
        if (!c.listedAs) {
            EXPECT_FALSE(r) << Listing(f.manager).join("\n").toStdString();
        } else if (QLatin1String(c.listedAs) == QLatin1String("=")) {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->Name, QString::fromUtf8(c.name));
        } else {
            ASSERT_TRUE(r);
            EXPECT_TRUE(r->Name.startsWith(QLatin1String(c.listedAs))) << r->Name.toStdString();
        }
    }
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/" + QString(261, 'n')));
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/self"));
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/big.bin"));
}

TEST(BuildTree, NtfsMetadataNamesDroppedOnlyOnNtfs)
{
    for (qint32 fs : {MFS_NTFS, MFS_HFSP}) {
        MemDevice device(QByteArray(int(kMiB), '\0'), 512, fs);
        TestCallback cb;
        MFileManager m(&device);
        m.SetCallback(&cb);
        m.PostRecord(MakeFile("$Volume", 5, MID_ROOT), MPost_Scan);
        m.FinishTree();
        EXPECT_EQ(FindByPath(m, "MemDisk/$Volume") != nullptr, fs != MFS_NTFS) << fs;
        m.Clear();
    }
}

// What lies below NTFS's own folders ("$Extend", its transaction log) is
// metadata as well: not shown, and never parked under NoParentFolder, in
// whatever order the records arrive. A low-numbered folder of the user's
// keeps its files.
TEST(BuildTree, NtfsMetadataFoldersHideWhatTheyHold)
{
    struct Rec {
        bool folder;
        const char *name;
        quint64 id, parent;
    };
    const std::vector<Rec> records = {{true, "$Extend", 11, MID_ROOT},     {true, "$RmMetadata", 27, 11},
                                      {true, "$TxfLog", 29, 27},          {false, "$Tops", 31, 29},
                                      {false, "$TxfLog.blf", 32, 29},     {true, "Txf", 33, 29},
                                      {false, "inner.bin", 34, 33},       {true, "Docs", 28, MID_ROOT},
                                      {false, "b.txt", 42, 28},           {true, "Work", 40, MID_ROOT},
                                      {false, "a.txt", 41, 40}};
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "children first" : "parents first");
        MemDevice device(QByteArray(int(kMiB), '\0'), 512, MFS_NTFS);
        TestCallback cb;
        MFileManager m(&device);
        m.SetCallback(&cb);
        std::vector<Rec> order = records;
        if (reversed)
            std::reverse(order.begin(), order.end());
        for (const Rec &r : order)
            m.PostRecord(r.folder ? MakeFolder(r.name, r.id, r.parent) : MakeFile(r.name, r.id, r.parent, 10),
                         MPost_Scan);
        m.FinishTree();
        const QStringList got = Listing(m);
        EXPECT_EQ(got, QStringList({"MemDisk/ 2 d0", "MemDisk/Docs/ 1 d0", "MemDisk/Docs/b.txt 10 d0",
                                    "MemDisk/NoParentFolder/ 0 d0", "MemDisk/Work/ 1 d0", "MemDisk/Work/a.txt 10 d0"}))
            << got.join("\n").toStdString();
        m.Clear();
    }
}

TEST(BuildTree, ParentLoopIsCut)
{
    Fixture f;
    f.Post(MakeFolder("A", 1, 2));
    f.Post(MakeFolder("B", 2, 1));
    f.Post(MakeFile("inB.txt", 3, 2, 1));
    f.manager.FinishTree();
    const QStringList list = Listing(f.manager);
    // One of the two hangs under NoParentFolder and the other under it.
    const bool aTop = list.contains("MemDisk/NoParentFolder/A/B/inB.txt 1 d0");
    const bool bTop = list.contains("MemDisk/NoParentFolder/B/A/ 0 d0");
    EXPECT_TRUE(aTop || bTop) << list.join("\n").toStdString();
    EXPECT_EQ(f.manager.GetFileCount(FindByPath(f.manager, "MemDisk")->ToId(), false), 1u);
}

TEST(BuildTree, DeletedViewAndRecycleMarks)
{
    Fixture f;
    f.Post(MakeFolder("view", 1, MID_ROOT, MATTR_DELETED_VIEW));
    f.Post(MakeFolder("bin", 2, MID_ROOT, MATTR_DELETED_VIEW | MATTR_RECYCLE_DELETED));
    f.Post(MakeFile("v.txt", 3, 1, 1));
    f.Post(MakeFile("r.txt", 4, 2, 1));
    f.Post(MakeFile("plain.txt", 5, MID_ROOT, 1));
    f.manager.FinishTree();
    EXPECT_EQ(FindByPath(f.manager, "MemDisk/view/v.txt")->Attribute, MATTR_FILE | MATTR_DELETED_VIEW);
    EXPECT_EQ(FindByPath(f.manager, "MemDisk/bin/r.txt")->Attribute,
              MATTR_FILE | MATTR_DELETED_VIEW | MATTR_RECYCLE_DELETED | MATTR_DELETED);
    EXPECT_EQ(FindByPath(f.manager, "MemDisk/plain.txt")->Attribute, MATTR_FILE);
}

// A record keeps the deleted state its entry gave in every scan type: the
// whole-disk scan (type 9, deleted marks off) lists volumes through their own
// metadata as the quick scan does, and their deleted files must be told from
// the live ones there too. Carved records never carry the mark.
TEST(BuildTree, EntriesKeepTheirDeletedStateInEveryScanType)
{
    for (const qint32 type : {1, 8, 9, 4, 5, 6}) {
        SCOPED_TRACE(type);
        Fixture f;
        SetCurrentScanType(type);
        SetDeletedMarksEnabled(type == 1 || type == 8);
        f.Post(MakeFolder("gone", 2, MID_ROOT, MATTR_DELETED));
        f.Post(MakeFile("d.txt", 3, 2, 1, MATTR_DELETED));
        f.Post(MakeFile("live.txt", 4, MID_ROOT, 1));
        f.Post(MakeFile("1_5.jpg", 5, MID_ROOT, 1, MATTR_CARVED | MATTR_HEADER_OK));
        f.manager.FinishTree();
        SetCurrentScanType(0);
        SetDeletedMarksEnabled(true);
        const MFileRecord *deleted = FindByPath(f.manager, "MemDisk/gone/d.txt");
        ASSERT_TRUE(deleted);
        EXPECT_EQ(deleted->Attribute, MATTR_FILE | MATTR_DELETED | MATTR_DELETED_VIEW);
        EXPECT_TRUE(FindByPath(f.manager, "MemDisk/gone")->Attribute & MATTR_DELETED);
        EXPECT_EQ(FindByPath(f.manager, "MemDisk/live.txt")->Attribute, MATTR_FILE);
        EXPECT_FALSE(FindByPath(f.manager, "MemDisk/1_5.jpg")->Attribute & MATTR_DELETED);
        EXPECT_EQ(f.manager.GetFileCount(FindByPath(f.manager, "MemDisk")->ToId(), true), 1u);
    }
}

TEST(BuildTree, ClusterMapMarksFilesInFreeSpaceDeleted)
{
    Fixture f;
    // Clusters 0-19 used, 20 onwards free (512-byte clusters, 512-byte sectors).
    f.device.SetMap({MClusterRun{0, 20, 1}, MClusterRun{20 * 512, 1000, 0}});
    f.Post(MakeFile("used.txt", 5, MID_ROOT, 1));  // run at cluster 15
    f.Post(MakeFile("freed.txt", 15, MID_ROOT, 1)); // run at cluster 25
    f.manager.FinishTree();
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/used.txt")->Attribute & MATTR_DELETED);
    EXPECT_EQ(FindByPath(f.manager, "MemDisk/freed.txt")->Attribute, MATTR_FILE | MATTR_DELETED | MATTR_DELETED_VIEW);
    EXPECT_EQ(f.manager.GetFileCount(FindByPath(f.manager, "MemDisk")->ToId(), true), 1u);
}

TEST(BuildTree, CancelFreesQueuedRecordsAndKeepsLinkedOnes)
{
    Fixture f;
    f.Post(MakeFolder("kept", 1, MID_ROOT));
    f.Post(MakeFile("k.txt", 2, 1, 1));
    f.manager.FinishTree();
    const quint64 before = RegisteredRecordCount();

    f.cb.cancelled = true;
    QList<MFileRecord *> batch;
    for (int i = 0; i < 10000; ++i)
        batch.append(MakeFile(QString("q%1.txt").arg(i), 100 + i, 1, 1));
    f.manager.PostRecords(batch, MPost_Scan);
    f.manager.FinishTree();
    EXPECT_EQ(RegisteredRecordCount(), before);
    EXPECT_EQ(Listing(f.manager), QStringList({"MemDisk/ 1 d0", "MemDisk/NoParentFolder/ 0 d0", "MemDisk/kept/ 1 d0",
                                                "MemDisk/kept/k.txt 1 d0"}));
}

TEST(BuildTree, CancelledRoundStillPlacesParkedRecords)
{
    Fixture f;
    f.Post(MakeFile("waiting.txt", 2, 9, 1)); // parked: folder 9 is not there yet
    f.Post(MakeFolder("nine", 9, MID_ROOT));
    // Wait until the folder is linked while the round is still open.
    for (int i = 0; i < 500 && !FindByPath(f.manager, "MemDisk/nine"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(FindByPath(f.manager, "MemDisk/nine"));
    EXPECT_FALSE(FindByPath(f.manager, "MemDisk/nine/waiting.txt"));
    f.cb.cancelled = true;
    f.manager.FinishTree();
    EXPECT_TRUE(FindByPath(f.manager, "MemDisk/nine/waiting.txt"));
}

// Producers on several threads, a client walking the tree meanwhile, and the
// round ended by the client's "scan finished": every record ends up linked.
TEST(BuildTree, ConcurrentProducersAndReaders)
{
    Fixture f;
    constexpr int kThreads = 4, kPerThread = 1500;
    for (int t = 0; t < kThreads; ++t)
        f.Post(MakeFolder(QString("t%1").arg(t), 1 + t, MID_ROOT));
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop) {
            MFileID root = 0;
            f.manager.GetRoot(&root);
            QList<MFileID> children;
            f.manager.GetChildren(root, &children);
            for (MFileID c : children) {
                QList<MFileID> files;
                f.manager.GetFiles(c, &files);
                if (!files.isEmpty())
                    (void)f.manager.GetFullPath(files.first());
                (void)f.manager.GetFileCount(c, false);
            }
        }
    });
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                f.Post(MakeFile(QString("f%1.dat").arg(i), 1000 + t * kPerThread + i, 1 + t, 0));
                if (i % 200 == 0)
                    f.manager.WakeTreeBuilder();
            }
        });
    }
    for (auto &p : producers)
        p.join();
    f.cb.SetScanFinished(true);
    f.manager.WaitTreeBuilder();
    stop = true;
    reader.join();
    EXPECT_EQ(f.cb.Events(MEvent_RecordAdded).size(), size_t(kThreads * kPerThread));
    MFileID root = 0;
    f.manager.GetRoot(&root);
    EXPECT_EQ(f.manager.GetFileCount(root, false), quint64(kThreads * kPerThread));
}

// A second round after the first ended: posting starts the builder again.
TEST(BuildTree, BuilderRestartsForLaterPosts)
{
    Fixture f;
    f.cb.SetScanFinished(true);
    for (int round = 0; round < 20; ++round) {
        f.Post(MakeFile(QString("r%1.txt").arg(round), 10 + round, MID_ROOT, 1));
        f.manager.WaitTreeBuilder();
    }
    MFileID root = 0;
    f.manager.GetRoot(&root);
    EXPECT_EQ(f.manager.GetFileCount(root, false), 20u);
}

// A folder is recreated by its name when it is recovered: the builder repairs
// the names Windows cannot create, keeps ordinary ones (also those that merely
// begin with a device name) and never renames files. Children follow their
// folder under its new name.
TEST(BuildTree, FolderNamesAreRepairedWhenPlaced)
{
    Fixture f;
    struct Case {
        QString name;
        const char *prefix; // nullptr: kept as found
    } cases[] = {
        {"AUX", "ReservedName_"}, {"com1.old", "ReservedName_"}, {"x:", "InvalidName_"},
        {"trail ", "InvalidName_"}, {"name.", "InvalidName_"},  {"x.{00021401-0000-0000-C000-000000000046}", "InvalidName_"},
        {"Console", nullptr},     {"Contacts", nullptr},        {"Ärger ß", nullptr},
    };
    quint64 id = 300;
    std::vector<quint64> ids;
    for (const Case &c : cases) {
        ids.push_back(++id);
        f.Post(MakeFolder(c.name, id, MID_ROOT));
        f.Post(MakeFile("inside.txt", id + 1000, id, 1));
    }
    f.Post(MakeFile("AUX", ++id, MID_ROOT, 1));
    f.manager.FinishTree();

    // Each folder as placed under the root, by the id it was found with, when
    // its child followed it.
    std::map<quint64, QString> placedById;
    MFileID root = 0;
    ASSERT_TRUE(f.manager.GetRoot(&root));
    MFileID c = 0;
    for (bool ok = f.manager.GetFirstChild(root, &c); ok; ok = f.manager.GetNextSibling(c, &c)) {
        const MFileRecord *r = MFileRecord::FromId(c);
        MFileID first = 0;
        if (IsFolderRecord(r) && f.manager.GetFirstChild(c, &first) && f.manager.GetName(first) == "inside.txt")
            placedById[r->id] = r->Name;
    }
    QSet<QString> names;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        ASSERT_TRUE(placedById.count(ids[i])) << c.name.toStdString();
        const QString placed = placedById[ids[i]];
        if (c.prefix)
            EXPECT_TRUE(placed.contains(QRegularExpression(QString("^%1[0-9]+$").arg(c.prefix))))
                << c.name.toStdString() << " -> " << placed.toStdString();
        else
            EXPECT_EQ(placed, c.name);
        EXPECT_FALSE(names.contains(placed)) << "every repair has its own number";
        names.insert(placed);
    }
    EXPECT_TRUE(FindByPath(f.manager, "MemDisk/AUX")) << "files keep their names";
}

// The rename table of the program folder's filter settings applies to found
// folders. The settings are read once per process, so this runs in a copy of
// the test program that has its own program folder.
TEST(BuildTree, FolderRenameSettingsApplyWhenPlaced)
{
    if (qEnvironmentVariableIsSet("FM_BUILDTREE_RENAME_CHILD")) {
        Fixture f;
        f.Post(MakeFolder("MyPhotos", 400, MID_ROOT));
        f.Post(MakeFile("a.jpg", 401, 400, 1));
        f.Post(MakeFolder("Music", 402, MID_ROOT));
        f.manager.FinishTree();
        EXPECT_TRUE(FindByPath(f.manager, "MemDisk/mypics/a.jpg"));
        EXPECT_TRUE(FindByPath(f.manager, "MemDisk/Music"));
        EXPECT_FALSE(FindByPath(f.manager, "MemDisk/MyPhotos"));
        return;
    }
    const QString dir = fmtest::FixtureDir() + "/renamefolder";
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    {
        QFile ini(dir + "/mfilter.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[renamefolder]\nPhoto=Pic\n");
    }
    const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
    const QString copy = dir + "/" + QFileInfo(self).fileName();
    ASSERT_TRUE(QFile::copy(self, copy));
    QFile::setPermissions(copy, QFile::permissions(self));
    QByteArray output;
    const int rc = fmtest::Shell(
        QString("FM_BUILDTREE_RENAME_CHILD=1 '%1' --gtest_filter=BuildTree.FolderRenameSettingsApplyWhenPlaced")
            .arg(copy),
        &output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    QDir(dir).removeRecursively();
}

TEST(BuildTree, RunsMustEndOnTheDevice)
{
    // 1 MiB device of 512-byte clusters: clusters 0 to 2047.
    struct Case {
        const char *name;
        quint64 start;
        quint64 count;
        bool kept;
    } cases[] = {
        {"ends_on_last_cluster.bin", 2046, 2, true},
        {"is_last_cluster.bin", 2047, 1, true},
        {"one_past_the_end.bin", 2047, 2, false},
        {"starts_past_the_end.bin", 2048, 1, false},
    };
    Fixture f;
    quint64 id = 5000;
    for (const Case &c : cases) {
        MFileRecord *r = MakeFile(c.name, ++id, MID_ROOT, 512);
        FreeExtentList(r->extents);
        r->extents = NewRunNode(c.start, c.count);
        r->Size = c.count * 512;
        f.Post(r);
    }
    f.manager.FinishTree();
    for (const Case &c : cases)
        EXPECT_EQ(FindByPath(f.manager, QString("MemDisk/") + c.name) != nullptr, c.kept) << c.name;
}
