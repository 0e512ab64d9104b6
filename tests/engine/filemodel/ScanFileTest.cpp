/*
 * Saves file managers to scan files, loads them back and compares the trees, and also feeds
 * hand-built bytes to the loader to pin down how it treats damage. Populate, SaveManager and
 * LoadManager go through the real writer and reader, while Node, Record and Head build the same
 * format byte by byte for LoadBytes. Trees are compared as Listing text, taken after FinishTree
 * has run. A writer changes the file at its path only through Commit, and several tests depend on
 * that. Managers sit on a MemDevice with a fixed byte pattern, so data read through two of them
 * can be compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <ctime>

#include "FmTestSupport.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanFile.h"
#include "MemDevice.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
constexpr quint64 kScanMiB = 1024 * 1024;

// The pattern mixes the sector number with a period of 251, so neighbouring sectors differ and a
// read from the wrong place shows up. Byte 0 is 0, byte 512 is 1 * 7 + 512 % 251 = 17, and byte
// 1024 is 2 * 7 + 20 = 34.
QByteArray DeviceBytes()
{
    QByteArray bytes(int(kScanMiB), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i / 512) * 7 + i % 251);
    return bytes;
}

// A small tree: folders, run-list files, a resident file, a deleted file, a
// parentless file, names that are not plain ASCII.
void Populate(MFileManager &m)
{
    m.PostRecord(MakeFolder("Photos", 100, MID_ROOT), MPost_Scan);
    m.PostRecord(MakeFolder("Ünïcode 名前", 101, 100), MPost_Scan);
    m.PostRecord(MakeFile("a.jpg", 200, 100, 1500), MPost_Scan);
    m.PostRecord(MakeFile("b.png", 201, 101, 700, MATTR_DELETED), MPost_Scan);
    MFileRecord *res = MakeFile("note.txt", 202, 100, 0);
    // The contents sit in the record itself, so size and extent are set by hand, and both must say
    // 11, the length of the text.
    res->Size = 11;
    res->extents = NewResidentNode("hello world", 11);
    res->CreateTime = 1500000000;
    m.PostRecord(res, MPost_Scan);
    m.PostRecord(MakeFile("orphan.bin", 203, 999, 100), MPost_Scan);
    // Data known only up to where a chain could not be read; data guessed
    // past its first cluster.
    MFileRecord *cut = MakeFile("cut.jpg", 204, 100, 2000, MATTR_CHAIN_UNREAD);
    // This node holds a length only: 1024 of the 2000 bytes are known.
    AppendExtentNode(&cut->extents, NewKnownNode(1024));
    m.PostRecord(cut, MPost_Scan);
    MFileRecord *guessed = MakeFile("guessed.jpg", 205, 100, 2000, MATTR_CHAIN_GUESSED);
    AppendExtentNode(&guessed->extents, NewGuessedNode(512));
    m.PostRecord(guessed, MPost_Scan);
    m.FinishTree();
}

// Commit stands on the left of the &&, so it runs even when the manager reported a failed write.
// The file then holds what was written, and the result is still false.
bool SaveManager(MFileManager &m, const QString &path, IMCallback *cb = nullptr)
{
    MScanFile w(path, cb);
    if (!w.Open(true))
        return false;
    const bool ok = m.WriteToScanFile(&w);
    return w.Commit() && ok;
}

// Loads the manager nodes of a file written by SaveManager.
bool LoadManager(MFileManager &m, const QString &path, IMCallback *cb = nullptr)
{
    MScanFile r(path, cb);
    if (!r.Open(false))
        return false;
    // Open(true) puts a scan-type node in front of everything else, and it has to be stepped over
    // before the manager's nodes can be read. LeaveNode is called only if the node was really
    // entered.
    if (r.EnterNode(MNode_ScanType))
        r.LeaveNode();
    const bool ok = m.LoadFromScanFile(&r);
    // The tree is finished even after a failed load, so that the records read up to that point can
    // be listed.
    m.FinishTree();
    return ok;
}

QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
QByteArray Le64(quint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian<quint64>(v, b.data());
    return b;
}
// A string is a 32-bit byte count followed by the bytes, with no terminator.
QByteArray Str(const QByteArray &s) { return Le32(quint32(s.size())) + s; }

// Builds a node with a 24-byte header: magic, type, 64-bit length, a 32-bit word and four zero
// bytes. The length counts the header, so a 4-byte body gives 28. The 32-bit word repeats the
// length, which is what a node without children carries. A length other than -1 is written
// unchanged, whatever the body's size, and that is how the damaged cases are made.
QByteArray Node(quint32 type, const QByteArray &body, qint64 length = -1)
{
    const quint64 len = length == -1 ? quint64(24 + body.size()) : quint64(length);
    return Le32(MNODE_MAGIC) + Le32(type) + Le64(len) + Le32(quint32(len)) + Le32(0) + body;
}

// The fields have no tags, so their order is the format. Files get size 3 and folders 0, and the
// record closes with the end mark 0xEF after its extents.
QByteArray Record(const QByteArray &name, quint64 id, quint64 parent, quint32 attr, const QByteArray &extents)
{
    return Node(MNode_Record, Str(name) + Le64(attr & MATTR_FILE ? 3 : 0) + Le64(id) + Le64(parent) + Le32(attr)
                                  + Le64(0) + Le64(1600000000) + extents + QByteArray(1, char(0xEF)));
}

// The leading byte is the extent type, 1 for a run; start and count follow, which makes 17 bytes
// per entry.
QByteArray RunExtent(quint64 start, quint64 count) { return QByteArray(1, char(1)) + Le64(start) + Le64(count); }

// Has to come before the records: the "no head" case below shows that without it none of them is
// loaded.
QByteArray Head() { return Node(MNode_ManagerHead, Le64(MID_ROOT) + Le64(3)); }

// A failed ASSERT leaves only this helper, not the calling test, which goes on to its next line.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The two members are kept apart because a load can report failure and still have left records in
// the tree.
struct Loaded {
    bool ok = false;
    QStringList listing;
};

// Loads crafted bytes into a fresh manager. With insideDevice set, the outer device node is
// entered first, so the manager reads the nodes within it. If opening or entering fails, the
// result is false with an empty listing. The listing is taken before Clear empties the manager.
Loaded LoadBytes(const QByteArray &bytes, bool insideDevice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("crafted.dat");
    WriteFile(path, bytes);
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    MScanFile r(path, &cb);
    Loaded out;
    if (!r.Open(false))
        return out;
    if (insideDevice && !r.EnterNode(MNode_Device))
        return out;
    out.ok = m.LoadFromScanFile(&r);
    m.FinishTree();
    out.listing = Listing(m);
    m.Clear();
    return out;
}
} // namespace

TEST(ScanFile, SavedScanLoadsIntoFreshManagerWithSameTreeAndData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scan.dat");
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager first(&device);
    first.SetCallback(&cb);
    Populate(first);
    ASSERT_TRUE(SaveManager(first, path, &cb));

    TestCallback cb2;
    MFileManager second(&device);
    second.SetCallback(&cb2);
    ASSERT_TRUE(LoadManager(second, path, &cb2));
    EXPECT_EQ(Listing(second), Listing(first));
    // The lower bound keeps two empty trees from passing as equal.
    EXPECT_GE(Listing(first).size(), 9);

    // Data still reads the same, run lists and resident data alike.
    for (const char *p : {"MemDisk/Photos/a.jpg", "MemDisk/Photos/note.txt"}) {
        MFileRecord *a = FindByPath(first, p);
        MFileRecord *b = FindByPath(second, p);
        ASSERT_TRUE(a && b) << p;
        // The buffers start as zeros and are twice as long as the read, so the comparison also
        // covers the bytes behind the requested 1024.
        QByteArray x(2048, '\0'), y(2048, '\0');
        ASSERT_TRUE(first.ReadFileData(a->ToId(), 0, x.data(), 1024));
        ASSERT_TRUE(second.ReadFileData(b->ToId(), 0, y.data(), 1024));
        EXPECT_EQ(x, y) << p;
        EXPECT_EQ(a->Attribute, b->Attribute) << p;
        EXPECT_EQ(a->CreateTime, b->CreateTime) << p;
    }
    // What is known of a file's place, and where a guess begins.
    for (const char *p : {"MemDisk/Photos/cut.jpg", "MemDisk/Photos/guessed.jpg", "MemDisk/Photos/a.jpg"}) {
        MFileRecord *a = FindByPath(first, p);
        MFileRecord *b = FindByPath(second, p);
        ASSERT_TRUE(a && b) << p;
        EXPECT_EQ(ExtentKnownLength(b->extents), ExtentKnownLength(a->extents)) << p;
        EXPECT_EQ(ExtentGuessedFrom(b->extents), ExtentGuessedFrom(a->extents)) << p;
        EXPECT_EQ(a->Attribute, b->Attribute) << p;
    }
    // Fixed values are needed as well: if both managers had lost the marks, the comparisons above
    // would still hold.
    EXPECT_EQ(ExtentKnownLength(FindByPath(second, "MemDisk/Photos/cut.jpg")->extents), 1024u);
    EXPECT_EQ(ExtentGuessedFrom(FindByPath(second, "MemDisk/Photos/guessed.jpg")->extents), 512u);
    first.Clear();
    second.Clear();
}

// The same load in a process of its own: the child prints the tree it loaded.
TEST(ScanFile, SavedScanLoadsInFreshProcess)
{
    // The variable is set only for the child, which loads the parent's file, prints its listing
    // and returns without starting a further process.
    const QByteArray child = qgetenv("FM_FILEMODEL_CHILD_SCAN");
    if (!child.isEmpty()) {
        MemDevice device(DeviceBytes());
        TestCallback cb;
        MFileManager m(&device);
        m.SetCallback(&cb);
        ASSERT_TRUE(LoadManager(m, QString::fromUtf8(child), &cb));
        for (const QString &line : Listing(m))
            printf("LIST:%s\n", line.toUtf8().constData());
        fflush(stdout);
        m.Clear();
        return;
    }
    QTemporaryDir dir;
    // The 6 is the expected total as read from the name, and Populate posts six files.
    const QString path = dir.filePath("fresh_6_x.dat");
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    Populate(m);
    ASSERT_TRUE(SaveManager(m, path, &cb));
    QByteArray output;
    const QString self = QFile::symLinkTarget("/proc/self/exe");
    const int rc = fmtest::Shell(QString("FM_FILEMODEL_CHILD_SCAN='%1' '%2' --gtest_filter=ScanFile.SavedScanLoadsInFreshProcess")
                                     .arg(path, self),
                                 &output);
    EXPECT_EQ(rc, 0) << output.toStdString();
    QStringList lines;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("LIST:"))
            lines << QString::fromUtf8(line.mid(5));
    // The lines are not sorted here, so the loaded tree must also list its entries in the same
    // order.
    EXPECT_EQ(lines, Listing(m));
    m.Clear();
}

TEST(ScanFile, LoadProgressFollowsDeclaredTotal)
{
    QTemporaryDir dir;
    // ExpectedTotalFromName reads 250 from this name, the number of files posted below. The five
    // folders are not part of it.
    const QString path = dir.filePath("result_250_C.dat");
    MemDevice device(DeviceBytes());
    {
        TestCallback cb;
        MFileManager m(&device);
        m.SetCallback(&cb);
        for (int folder = 0; folder < 5; ++folder)
            m.PostRecord(MakeFolder(QString("d%1").arg(folder), 10 + folder, MID_ROOT), MPost_Scan);
        for (int i = 0; i < 250; ++i)
            m.PostRecord(MakeFile(QString("f%1.txt").arg(i), 1000 + i, 10 + i % 5, 0), MPost_Scan);
        m.FinishTree();
        ASSERT_TRUE(SaveManager(m, path, &cb));
        m.Clear();
    }
    // A fresh callback, so that events from filling and saving the first manager are not counted
    // with those of the load.
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    ASSERT_TRUE(LoadManager(m, path, &cb));
    std::vector<quint64> done;
    for (const auto &e : cb.Events(MEvent_LoadProgress)) {
        done.push_back(e.progress.done);
        EXPECT_EQ(e.progress.total, 250u);
        EXPECT_EQ(e.progress.stage, 4u);
    }
    // Progress is reported after each 100 files and once more at the end, so 250 files give three
    // events.
    EXPECT_EQ(done, (std::vector<quint64>{100, 200, 250}));
    EXPECT_EQ(cb.Events(MEvent_RecordAdded).size(), 250u);
    m.Clear();
}

// A recognised volume's own entries show their dates as stored, however far
// ahead (a camera whose clock ran decades fast), also once a saved scan is
// loaded again. A carved record, and an entry only the raw search found,
// keep the date rule: a far date is garbage there.
TEST(ScanFile, DatesOfAVolumesOwnTreeShowAsStoredAlsoAfterALoad)
{
    struct tm parts {};
    // struct tm counts years from 1900 and months from 0, so 6 is July; tm_isdst = -1 lets mktime
    // work out daylight saving itself.
    parts.tm_year = 2095 - 1900;
    parts.tm_mon = 6;
    parts.tm_mday = 4;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    // The time is built from local parts, so the expected text below holds in whatever time zone
    // the test runs. It lies past 2038, beyond what a signed 32-bit count of seconds can hold.
    const quint64 far = quint64(mktime(&parts)); // noon, local time
    const QString farText = QStringLiteral("2095-07-04 12:00:00");
    const quint64 past = 1600000000;
    const time_t pastT = time_t(past);
    // This text is computed rather than written out because the local form of 1600000000 depends
    // on the machine's time zone.
    localtime_r(&pastT, &parts);
    char pastText[32];
    strftime(pastText, sizeof pastText, "%Y-%m-%d %H:%M:%S", &parts);

    QTemporaryDir dir;
    const QString path = dir.filePath("dated.dat");
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager first(&device);
    first.SetCallback(&cb);
    MFileRecord *folder = MakeFolder("DCIM", 100, MID_ROOT);
    folder->ChangeTime = far;
    // The post mode is what sets these entries apart: the folder and the photo go in as part of
    // the volume's tree, the carved and found files as scan results, and all four carry the same
    // far date.
    first.PostRecord(folder, MPost_VolumeTree);
    MFileRecord *photo = MakeFile("IMG_0001.JPG", 200, 100, 1500);
    photo->CreateTime = photo->ChangeTime = far;
    first.PostRecord(photo, MPost_VolumeTree);
    MFileRecord *carved = MakeFile("carved.jpg", 201, MID_ROOT, 700, MATTR_CARVED);
    carved->CreateTime = far;
    first.PostRecord(carved, MPost_Scan);
    MFileRecord *found = MakeFile("found.txt", 202, MID_ROOT, 300);
    found->ChangeTime = far;
    first.PostRecord(found, MPost_Scan);
    first.FinishTree();
    ASSERT_TRUE(SaveManager(first, path, &cb));
    TestCallback cb2;
    MFileManager second(&device);
    second.SetCallback(&cb2);
    ASSERT_TRUE(LoadManager(second, path, &cb2));

    const struct {
        const char *path;
        QString created;
        QString changed;
    } cases[] = {
        {"MemDisk/DCIM", QString(), farText},
        {"MemDisk/DCIM/IMG_0001.JPG", farText, farText},
        {"MemDisk/carved.jpg", QString(), QString::fromLatin1(pastText)},
    };
    for (MFileManager *m : {&first, &second}) {
        SCOPED_TRACE(m == &first ? "as scanned" : "as loaded");
        for (const auto &c : cases) {
            SCOPED_TRACE(c.path);
            MFileRecord *r = FindByPath(*m, c.path);
            ASSERT_TRUE(r);
            // Starting from "unset" shows that an empty result was really written by the call and
            // not just left over.
            QString created = "unset", changed = "unset";
            ASSERT_TRUE(m->FormatDateTimes(r->ToId(), &created, &changed, true));
            EXPECT_EQ(created, c.created);
            EXPECT_EQ(changed, c.changed);
        }
        // The entry from the raw search carries the far date and must not appear at this path,
        // neither after the scan nor after the load.
        EXPECT_FALSE(FindByPath(*m, "MemDisk/found.txt")) << Listing(*m).join("\n").toStdString();
    }
    first.Clear();
    second.Clear();
}

// Saving appends: a second save to one path keeps the first one in front of
// it, and loading the file reads both.
TEST(ScanFile, SavingAgainKeepsBothSaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("twice.dat");
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    Populate(m);
    ASSERT_TRUE(SaveManager(m, path));
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray once = first.readAll();
    first.close();
    ASSERT_TRUE(SaveManager(m, path));
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray twice = second.readAll();
    second.close();
    EXPECT_EQ(twice.size(), 2 * once.size());
    EXPECT_TRUE(twice.startsWith(once));
    // Both saves are whole: the walk over the top-level nodes meets a scan-type
    // node where each save begins and ends exactly at the end of the file.
    std::vector<qint64> scanTypeNodes;
    qint64 pos = 0;
    // Type sits at offset 4 and length at offset 8 of each header. The length includes the header,
    // so adding it leads straight to the next top-level node, passing over any children.
    while (pos + 24 <= twice.size()) {
        const auto *h = reinterpret_cast<const uchar *>(twice.constData() + pos);
        ASSERT_EQ(qFromLittleEndian<quint32>(h), MNODE_MAGIC) << pos;
        if (qFromLittleEndian<quint32>(h + 4) == MNode_ScanType)
            scanTypeNodes.push_back(pos);
        const quint64 length = qFromLittleEndian<quint64>(h + 8);
        // A length below the header size could stop the walk from advancing, and with 0 it would
        // never end.
        ASSERT_GE(length, 24u);
        pos += qint64(length);
    }
    EXPECT_EQ(pos, twice.size());
    EXPECT_EQ(scanTypeNodes, (std::vector<qint64>{0, once.size()}));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"twice.dat"}));
    const qint64 size = QFileInfo(path).size();

    // A save that fails half-way leaves the earlier save untouched.
    {
        // Without Commit the writer's output must not reach the path, so the size taken above has
        // to stay the same.
        MScanFile w(path, nullptr);
        ASSERT_TRUE(w.Open(true));
        ASSERT_TRUE(w.BeginNode(MNode_Device));
        // No EndNode and no Commit: the writer goes away.
    }
    EXPECT_EQ(QFileInfo(path).size(), size);
    m.Clear();
}

TEST(ScanFile, NodeHeadersCarryLengthAndLastChild)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("h.dat");
    {
        MScanFile w(path, nullptr);
        ASSERT_TRUE(w.Open(true)); // node 6: 28 bytes at 0
        ASSERT_TRUE(w.BeginNode(1));
        w.WriteU32(7);
        ASSERT_TRUE(w.BeginNode(3));
        ASSERT_TRUE(w.EndNode());
        ASSERT_TRUE(w.BeginNode(3));
        w.WriteU8(1);
        ASSERT_TRUE(w.EndNode());
        ASSERT_TRUE(w.EndNode());
        ASSERT_TRUE(w.Commit());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // The sum follows the writes above: the scan-type node, the outer header, its 4-byte value, an
    // empty child and a child with one byte, 105 bytes in all.
    ASSERT_EQ(b.size(), 28 + 24 + 4 + 24 + 25);
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    auto u64 = [&](int at) { return qFromLittleEndian<quint64>(b.constData() + at); };
    EXPECT_EQ(u32(0), MNODE_MAGIC);
    EXPECT_EQ(u32(4), 6u);
    EXPECT_EQ(u64(8), 28u);
    EXPECT_EQ(u32(16), 28u); // no child: its own length
    EXPECT_EQ(u32(28 + 4), 1u);
    EXPECT_EQ(u64(28 + 8), quint64(24 + 4 + 24 + 25));
    // The offset counts from the parent's own start: 24 + 4 + 24 = 52, where the second child
    // begins. For a node without children the same word holds its length, as checked for node 6.
    EXPECT_EQ(u32(28 + 16), quint32(24 + 4 + 24)); // offset of its last direct child
    // The first child starts at 28 + 24 + 4 = 56, and its length field is 8 bytes further on.
    EXPECT_EQ(u64(28 + 28 + 8), 24u);

    MScanFile r(path, nullptr);
    ASSERT_TRUE(r.Open(false));
    EXPECT_EQ(r.GetScanType(), LastScanType());
}

// The total is the number after the first underscore, and some text must stand before that
// underscore: a_7_b.dat gives 7, but _12_x.dat gives 0. A part that is not a number also gives 0,
// and a directory in front does no harm.
TEST(ScanFile, ExpectedTotalFromFileName)
{
    struct Case {
        const char *name;
        quint64 total;
    } cases[] = {{"scan.dat", 0}, {"_12_x.dat", 0}, {"a_b_c.dat", 0}, {"a_7_b.dat", 7},
                 {"/x/y/result_1520_C.dat", 1520}, {"r_15_.tar.gz", 15}, {"r_1_2", 1}};
    for (const Case &c : cases)
        EXPECT_EQ(MScanFile::ExpectedTotalFromName(c.name), c.total) << c.name;
}

TEST(ScanFile, StringLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.dat");
    // The two strings lie back to back without any node around them. Reading the first leaves the
    // reader at the second, whose count of 1025 is one over the limit and is refused.
    WriteFile(path, Str(QByteArray(1024, 'a')) + Str(QByteArray(1025, 'b')));
    MScanFile r(path, nullptr);
    ASSERT_TRUE(r.Open(false));
    QString s;
    EXPECT_TRUE(r.ReadString(&s));
    EXPECT_EQ(s.size(), 1024);
    EXPECT_FALSE(r.ReadString(&s));
}

TEST(ScanFile, EmptyFileLoadsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.dat");
    WriteFile(path, {});
    MScanFile r(path, nullptr);
    ASSERT_TRUE(r.Open(false));
    // An empty file is not an error: the scan type is 0, and LoadAll succeeds with no devices.
    EXPECT_EQ(r.GetScanType(), 0u);
    EXPECT_TRUE(r.LoadAll(nullptr, nullptr));
    EXPECT_TRUE(r.LoadedDevices().isEmpty());
}

// Crafted files: each loads without crash or hang; what is framed correctly
// before the damage stays loaded.
TEST(ScanFile, CorruptFilesLoadSafely)
{
    const QByteArray good1 = Record("one.txt", 10, MID_ROOT, MATTR_FILE, RunExtent(20, 1));
    const QByteArray good2 = Record("two.txt", 11, MID_ROOT, MATTR_FILE, RunExtent(21, 1));
    const QByteArray end = Node(MNode_EndOfRecords, {});
    // These are Listing lines; the 3 is the size that Record gives to files.
    const QString one = "MemDisk/one.txt 3 d0", two = "MemDisk/two.txt 3 d0";
    // Whole records framed wrongly: one whose node claims to run past its
    // device node, one whose node ends a byte before its end mark.
    const QByteArray longRecord = Record("long.txt", 13, MID_ROOT, MATTR_FILE, RunExtent(22, 1));
    // mid(24) below strips the proper header so that the body can be wrapped in one with a wrong
    // length. Here the length is one byte short, which puts the end mark outside the node.
    const QByteArray crossRecord = Record("cross.txt", 14, MID_ROOT, MATTR_FILE, RunExtent(23, 1));
    // Damage inside a correctly framed record costs only that record: the load goes on and returns
    // true. A wrong node length, a missing end node or a missing head makes it return false. In
    // the runaway case, by Record's layout, the 36 zeros and the first 8 of the 200 bytes fill the
    // fixed fields, and the other 192 give 11 whole runs and 5 bytes, with no end mark.
    struct Case {
        const char *what;
        QByteArray body; // inside a device node
        bool ok;
        QStringList present, absent;
    } cases[] = {
        {"well formed", Head() + good1 + good2 + end, true, {one, two}, {}},
        {"unknown extent type is skipped",
         Head() + good1 + Record("bad.txt", 12, MID_ROOT, MATTR_FILE, QByteArray(1, char(3)) + Le32(1)) + good2 + end,
         true, {one, two}, {"MemDisk/bad.txt 3 d0"}},
        {"node shorter than its header", Head() + good1 + Node(MNode_Record, QByteArray(40, 'x'), 10) + good2 + end,
         false, {one}, {two}},
        {"node past its parent", Head() + good1 + Node(MNode_Record, QByteArray(40, 'x'), 1 << 20) + good2 + end,
         false, {one}, {two}},
        {"child longer than its parent holding a parsable record",
         Head() + good1 + Node(MNode_Record, longRecord.mid(24), longRecord.size() + 4096) + good2 + end, false, {one},
         {"MemDisk/long.txt 3 d0", two}},
        {"field read that would cross the node end",
         Head() + good1 + Node(MNode_Record, crossRecord.mid(24), crossRecord.size() - 1) + good2 + end, false, {one},
         {"MemDisk/cross.txt 3 d0"}},
        {"string longer than the limit", Head() + good1 + Node(MNode_Record, Le32(5000) + QByteArray(60, 'n')) + good2 + end,
         true, {one, two}, {}},
        {"record cut inside its node", Head() + good1 + Node(MNode_Record, Str("cut.txt") + Le64(1)) + good2 + end, true,
         {one, two}, {}},
        {"missing end node", Head() + good1 + good2, false, {one, two}, {}},
        {"no head", good1 + good2 + end, false, {}, {one, two}},
        {"runaway extent list", Head() + Node(MNode_Record, Str("x.txt") + QByteArray(8 * 4 + 4, '\0') +
                                                                   QByteArray(200, char(1))) + good2 + end,
         true, {two}, {}},
    };
    for (const Case &c : cases) {
        // The device node itself gets a correct length, so the only damage is in the nodes within
        // it.
        const QByteArray device = Node(MNode_Device, c.body);
        const Loaded loaded = LoadBytes(device, true);
        EXPECT_EQ(loaded.ok, c.ok) << c.what;
        for (const QString &line : c.present)
            EXPECT_TRUE(loaded.listing.contains(line)) << c.what << ": " << line.toStdString();
        for (const QString &line : c.absent)
            EXPECT_FALSE(loaded.listing.contains(line)) << c.what << ": " << line.toStdString();
    }
}

TEST(ScanFile, CorruptTopLevelWalksEnd)
{
    QTemporaryDir dir;
    // Each row would upset a walk that simply adds the stored length. The wrapping case stores
    // -28, which is 2^64 - 28 unsigned: the node starts at 28, so the sum wraps to 0 and the walk
    // would begin again without end. A length of 0 would stay in place, and a length of 1 would
    // land inside the same header.
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"zero length", Node(MNode_ScanType, Le32(1), 0) + Node(MNode_ScanType, Le32(2))},
        {"length 1", Node(7, {}, 1)},
        {"huge length", Node(7, {}, qint64(1) << 62)},
        {"length that wraps the position", Node(MNode_ScanType, Le32(1)) + Node(7, {}, qint64(-28)) + Node(7, {})},
        {"bad magic", QByteArray(24, 'z')},
        {"truncated header", Node(MNode_ScanType, Le32(3)).left(20)},
        {"device node with huge child count", Node(MNode_Device, Le32(1) + Str("/nonexistent") + QByteArray(2, '\0') +
                                                                    Le32(9) + QByteArray(60, '\0') + Le32(0xFFFFFFFF))},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath("top.dat");
        WriteFile(path, c.bytes);
        MScanFile r(path, nullptr);
        ASSERT_TRUE(r.Open(false)) << c.what;
        (void)r.GetScanType();
        // Damage at the top level ends the walk quietly: LoadAll still returns true, and no device
        // comes out of it.
        EXPECT_TRUE(r.LoadAll(nullptr, nullptr)) << c.what;
        EXPECT_EQ(r.ReadFirstDevice(nullptr, nullptr), nullptr) << c.what;
    }
}

TEST(ScanFile, NestingDepthIsBounded)
{
    QByteArray nested = Node(MNode_Device, {});
    // Together with the innermost node this makes 101 levels, so the check on the bound has
    // meaning only while kMaxDepth is below 101.
    for (int i = 0; i < 100; ++i)
        nested = Node(MNode_Device, nested);
    QTemporaryDir dir;
    const QString path = dir.filePath("deep.dat");
    WriteFile(path, nested);
    MScanFile r(path, nullptr);
    ASSERT_TRUE(r.Open(false));
    int depth = 0;
    while (r.EnterNode(MNode_Device))
        ++depth;
    EXPECT_EQ(depth, MScanFile::kMaxDepth);
    // The reader is still inside kMaxDepth entered nodes at this point, and LoadAll has to cope
    // with that too.
    EXPECT_TRUE(r.LoadAll(nullptr, nullptr));
}

TEST(ScanFile, CancelledSaveStaysWellFormed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cancel.dat");
    MemDevice device(DeviceBytes());
    TestCallback cb;
    MFileManager m(&device);
    m.SetCallback(&cb);
    Populate(m);
    // Set only after the tree is filled, so that just the save is cancelled.
    cb.saveCancelled = true;
    // SaveManager is not used here because it folds both results into one. The test needs them
    // apart: the write reports the cancel, while Commit must still succeed.
    MScanFile w(path, &cb);
    ASSERT_TRUE(w.Open(true));
    EXPECT_FALSE(m.WriteToScanFile(&w));
    ASSERT_TRUE(w.Commit());
    TestCallback cb2;
    MFileManager m2(&device);
    m2.SetCallback(&cb2);
    EXPECT_FALSE(LoadManager(m2, path, &cb2)); // no end-of-records node
    // The failed load must still leave something to list.
    EXPECT_FALSE(Listing(m2).isEmpty());
    m.Clear();
    m2.Clear();
}
