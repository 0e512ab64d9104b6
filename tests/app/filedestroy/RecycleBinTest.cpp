// The Recycle Bin reader on an NTFS volume made by mkntfs and filled through
// ntfs-3g with hand-made "$I" records.
#include "FmTestSupport.h"
#include "MRecycleBinScanner.h"
#include "MShredFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <unistd.h>

#include <memory>

namespace {

// Writes each UTF-16 unit low byte first whatever the host's byte order, and adds no terminator;
// v1() and v2() append the zeros themselves.
QByteArray utf16(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        out.append(unit, 2);
    }
    return out;
}

// The 24 bytes both record versions start with: version at offset 0, size at offset 8, and the
// last 8 bytes left zero.
QByteArray header(quint64 version)
{
    QByteArray out(24, '\0');
    qToLittleEndian<quint64>(version, out.data());
    qToLittleEndian<quint64>(12345, out.data() + 8); // size of the deleted item
    return out;
}

QByteArray v1(const QString &path)
{
    QByteArray out = header(1) + utf16(path);
    // Pads to a fixed 544 bytes, which leaves 520 bytes, or 260 units, for the path.
    // "D:\old\v1.txt" takes 26 bytes after the header, so 494 zeros follow and the first two end
    // the string.
    out.append(544 - out.size(), '\0');
    return out;
}

// The count n includes the closing zero; -1 derives it from the path. Any other value is written
// unchecked, so a case can make the count disagree with the text.
QByteArray v2(const QString &path, qint64 n = -1)
{
    QByteArray out = header(2);
    char len[4];
    qToLittleEndian<quint32>(static_cast<quint32>(n < 0 ? path.size() + 1 : n), len);
    out.append(len, 4);
    return out + utf16(path) + QByteArray(2, '\0');
}

void put(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed assertion only leaves this helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// An empty result is how formerPath refuses a record. The 259 and 260 rows pin the limit: a count
// of 259, zero included, is still read, one more is refused. The cut row keeps the 28 bytes before
// the text and 10 bytes of it, 5 units where 20 are announced.
TEST(RecycleBinRecords, FormerPathTable)
{
    struct Case {
        const char *what;
        QByteArray record;
        QString expected;
    };
    const QString p19 = "C:\\Docs\\report.docx";
    ASSERT_EQ(p19.size(), 19);
    const QList<Case> cases = {
        {"v2 N = 20", v2(p19, 20), p19},
        {"v2 N = 1", v2("", 1), ""},
        {"v2 N = 260", v2(QString(259, 'x').replace(0, 3, "C:\\"), 260), ""},
        {"v2 N = 259", v2(QString(258, 'x').replace(0, 3, "C:\\"), 259), QString(258, 'x').replace(0, 3, "C:\\")},
        {"v2 cut short of N", v2(p19, 20).left(28 + 10), ""},
        {"v1", v1("D:\\old\\v1.txt"), "D:\\old\\v1.txt"},
        {"v1 cut without its zero", (header(1) + utf16("E:\\cut")), ""},
        {"v1 of 24 bytes", header(1), ""},
        {"unknown version", header(3) + utf16("C:\\x") + QByteArray(2, '\0'), ""},
        {"not a drive path", v2("relative\\file.txt"), ""},
        {"UNC path", v2("\\\\server\\share\\f"), ""},
        {"any drive letter", v2("z:\\lower.txt"), "z:\\lower.txt"},
        {"empty", QByteArray(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MRecycleBinScanner::formerPath(c.record), c.expected) << c.what;
}

TEST(RecycleBinScanner, PairsEntriesOnAnNtfsVolume)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    QTemporaryDir dir;
    const QString image = dir.path() + "/bin.img";
    const QString mnt = dir.path() + "/mnt";
    QDir().mkpath(mnt);
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "16M", image}), 0);
    ASSERT_EQ(fmtest::Run("mkntfs", {"-F", "-Q", "-q", image}), 0);
    fmtest::LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    ASSERT_EQ(fmtest::Run("ntfs-3g", {loop.node(), mnt}), 0);
    // Declared after the loop device and the temporary folder, so it is destroyed first: the
    // volume is unmounted before either goes away, also when an assertion returns early.
    struct Unmounter {
        QString point;
        ~Unmounter() { fmtest::Unmount(point); }
    } unmounter{mnt};

    // An "$R" data entry and its "$I" record share the rest of their names. Only three pairs are
    // expected back; the others each break one condition.
    const QString bin = mnt + "/$RECYCLE.BIN/S-1-5-21-1001";
    put(bin + "/$RAB12CD.docx", "document");
    put(bin + "/$IAB12CD.docx", v2("C:\\Docs\\report.docx", 20));
    put(bin + "/$RV1.txt", "v1");
    put(bin + "/$IV1.txt", v1("D:\\old\\v1.txt"));
    put(bin + "/$RN1.txt", "n1");
    put(bin + "/$IN1.txt", v2("", 1));
    put(bin + "/$RCUT.txt", "cut");
    put(bin + "/$ICUT.txt", v2("C:\\Docs\\report.docx", 20).left(38));
    put(bin + "/$RREL.txt", "rel");
    put(bin + "/$IREL.txt", v2("relative\\file.txt"));
    put(bin + "/$RFOLDER/inner.txt", "inside a deleted folder");
    // Lies inside a deleted folder and has no record, so it must not show up as an entry of its
    // own.
    put(bin + "/$RFOLDER/$Rlonely.txt", "no twin");
    put(bin + "/$IFOLDER", v2("E:\\gone\\folder"));
    put(bin + "/$IORPHAN.txt", v2("C:\\orphan.txt"));
    put(bin + "/$ILINK.txt", v2("C:\\link.txt"));
    // The record for this one is valid; the entry is left out because its data side is a link.
    ASSERT_EQ(::symlink("/etc/hostname", QFile::encodeName(bin + "/$RLINK.txt").constData()), 0);
    ASSERT_TRUE(QFileInfo(bin + "/$RLINK.txt").isSymLink());

    qputenv("FM_SHRED_VOLUMES", mnt.toUtf8());
    const QHash<QString, MRecycleItem> table = MRecycleBinScanner::getRecycleBinFiles(QString());
    // A sorted map makes the comparison independent of the hash's order.
    QMap<QString, QString> found; // data entry -> former path
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const MRecycleItem &item = it.value();
        found.insert(item.realFilePath, item.filePath);
        EXPECT_EQ(it.key(), item.realFilePath.toLower());
        EXPECT_EQ(QFileInfo(item.infoFilePath).fileName().mid(2), QFileInfo(item.realFilePath).fileName().mid(2));
    }
    const QMap<QString, QString> expected = {
        {bin + "/$RAB12CD.docx", "C:\\Docs\\report.docx"},
        {bin + "/$RV1.txt", "D:\\old\\v1.txt"},
        {bin + "/$RFOLDER", "E:\\gone\\folder"},
    };
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(MRecycleBinScanner::getRecycleBinFiles("/no/such/root").isEmpty());
    // The root is matched without regard to case.
    EXPECT_EQ(MRecycleBinScanner::getRecycleBinFiles(mnt.toUpper()).size(), table.size());

    // Through the shredder: former paths and data entries in key order.
    static int argc = 1;
    // QCoreApplication keeps referring to argc and argv, and the instance made here outlives the
    // test, hence static storage.
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    MShredFile shredder;
    QSignalSpy files(&shredder, &MShredFile::findFiles);
    QSignalSpy done(&shredder, &MShredFile::getRecycleBinFinish);
    shredder.scanRecycleBin(QString());
    // The wait runs the event loop and counts only signals emitted during it, up to 20 seconds.
    ASSERT_TRUE(done.wait(20000));
    ASSERT_EQ(files.size(), 1);
    const QStringList formers = files[0][0].toStringList();
    const QStringList reals = files[0][1].toStringList();
    // Keys are lower-cased data paths, so "$rab12cd" comes before "$rfolder" and "$rv1". Former
    // paths follow the same index, which puts E: ahead of D:.
    EXPECT_EQ(reals, QStringList({bin + "/$RAB12CD.docx", bin + "/$RFOLDER", bin + "/$RV1.txt"}));
    EXPECT_EQ(formers, QStringList({"C:\\Docs\\report.docx", "E:\\gone\\folder", "D:\\old\\v1.txt"}));
    qunsetenv("FM_SHRED_VOLUMES");
}
