// Recycle Bin pairing, index-file layouts and EXIF dates on the builder thread.
#include <gtest/gtest.h>

#include <QDateTime>

#include "filemodel/MRecycle.h"
#include "MemDevice.h"
#include "filemodel/MScanState.h"
#include "filemodel/MTime.h"
#include "TestCallback.h"
#include "TreeHelpers.h"

namespace {
// Feeds hand-built bytes straight to the index and EXIF parsers, and posts hand-built records to a
// tree builder whose whole listing is then compared. The Put helpers write little-endian fields,
// and MakeIndex stores an index file as resident data, so its bytes travel with the record while
// the disk stays zeroed. Fixture holds the device, callback and manager of a pairing test and
// keeps the scan type set while it lives. The order of posting is part of those tests, and
// FinishTree has to run before the listing.
void Put64(QByteArray &b, int at, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        b[at + i] = char(v >> (8 * i));
}
void Put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}
void PutUtf16(QByteArray &b, int at, const QString &s)
{
    for (int i = 0; i < s.size(); ++i) {
        b[at + 2 * i] = char(s[i].unicode() & 0xFF);
        b[at + 2 * i + 1] = char(s[i].unicode() >> 8);
    }
}

// A version-2 index file: count includes the final 0.
QByteArray IndexV2(const QString &path, quint32 count = 0)
{
    // A count of 0 asks for the fitting one, the characters plus the final 0. A given count also
    // cuts the path: 20 keeps 19 characters.
    if (count == 0)
        count = quint32(path.size() + 1);
    // The path starts at byte 28 with two bytes per character, so "C:\a" with count 5 gives 38
    // bytes. The zero fill supplies the final 0.
    QByteArray b(28 + int(count) * 2, '\0');
    Put64(b, 0, 2);
    Put64(b, 8, 12345);
    Put32(b, 24, count);
    PutUtf16(b, 28, path.left(int(count) - 1));
    return b;
}

// This version has no count: the file is 544 bytes whatever the path, and the zeros behind the
// path end it.
QByteArray IndexV1(const QString &path)
{
    QByteArray b(544, '\0');
    Put64(b, 0, 1);
    PutUtf16(b, 24, QString()); // v1 has its path at 28
    PutUtf16(b, 28, path);
    return b;
}

MFileRecord *MakeIndex(const QString &name, quint64 id, quint64 parent, const QByteArray &bytes)
{
    MFileRecord *r = MakeFile(name, id, parent);
    r->Size = quint64(bytes.size());
    // The length is cast to 16 bits, so the content has to stay below 65536 bytes.
    r->extents = NewResidentNode(bytes.constData(), quint16(bytes.size()));
    return r;
}

// The manager is declared last and so destroyed first, while the device and callback it points to
// still exist.
struct Fixture {
    MemDevice device{QByteArray(1 << 20, '\0')};
    TestCallback cb;
    MFileManager manager{&device};
    Fixture()
    {
        manager.SetCallback(&cb);
        SetCurrentScanType(1);
    }
    ~Fixture()
    {
        manager.Clear();
        SetCurrentScanType(0);
    }
    void Post(MFileRecord *r) { manager.PostRecord(r, MPost_Scan); }
};

constexpr quint64 kBin = 300;
} // namespace

TEST(RecycleIndex, LayoutsAndLimits)
{
    const QString path = QStringLiteral("C:\\Users\\ann\\Documents\\report.txt");
    struct Case {
        const char *what;
        QByteArray bytes;
        quint64 size;
        bool ok;
        QString expected;
    } cases[] = {
        {"v2", IndexV2(path), 0, true, path},
        {"v2 count 20", IndexV2(QStringLiteral("C:\\abcdefghijklmnopqrstuvwxyz"), 20), 0, true,
         QStringLiteral("C:\\abcdefghijklmnop")},
        {"v2 count 1", IndexV2(QString(), 1), 0, false, {}},
        {"v2 count 300", IndexV2(QString(300, QLatin1Char('a')), 300), 0, false, {}},
        {"v2 count past the file", IndexV2(path).left(40), 0, false, {}},
        {"v1 544", IndexV1(QStringLiteral("D:\\old\\photo.jpg")), 0, true, QStringLiteral("D:\\old\\photo.jpg")},
        {"v1 of another size", IndexV1(QStringLiteral("D:\\x.jpg")).left(540), 0, false, {}},
        {"version 3", [] { QByteArray b = IndexV2(QStringLiteral("C:\\a")); b[0] = 3; return b; }(), 0, true, {}},
    };
    // Entry 7 is the version 3 case, which has to be refused; the index must move along when a
    // case is inserted before it.
    cases[7].ok = false;
    for (Case &c : cases) {
        QString got;
        const quint64 size = c.size ? c.size : quint64(c.bytes.size());
        // The buffer is larger than the stated file size, so the limit has to come from that size.
        // The 40-byte case claims 34 characters, which would need 28 + 68 = 96 bytes, and fails
        // although the buffer has room for them.
        QByteArray padded = c.bytes;
        padded.resize(1024);
        EXPECT_EQ(ParseRecycleIndex(reinterpret_cast<const quint8 *>(padded.constData()), size_t(padded.size()), size, &got),
                  c.ok)
            << c.what;
        if (c.ok) {
            EXPECT_EQ(got, c.expected) << c.what;
        }
    }
}

TEST(RecycleExif, NewerOfTwoDatesAndRejects)
{
    // Writes the JPEG start bytes, the Exif mark at 6 and the text at 100, but no segment marker
    // or length, so the accepted cases show that the parser does without them.
    auto make = [](const QByteArray &exifTail, bool exif = true) {
        QByteArray b(4096, '\0');
        b[0] = char(0xFF);
        b[1] = char(0xD8);
        if (exif)
            b.replace(6, 5, QByteArray("Exif\0", 5));
        b.replace(100, exifTail.size(), exifTail);
        return b;
    };
    // The second row mixes colons and slashes, so both separators have to be understood before the
    // dates can be compared.
    struct Case {
        const char *what;
        QByteArray bytes;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"two dates, first newer", make("2019:05:01 10:00:00 junk2018:01:02 11:00:00"), true, 2019, 5, 1},
        {"two dates, second newer", make("2018:01:02 10:00:00 junk2020/12/31 11:00:00"), true, 2020, 12, 31},
        {"one date", make("2015:07:04 00:00:00"), true, 2015, 7, 4},
        {"no Exif mark", make("2019:05:01 10:00:00", false), false, 0, 0, 0},
        {"no date", make("nothing here"), false, 0, 0, 0},
        {"year out of range", make("1950:05:01 10:00:00"), false, 0, 0, 0},
        {"month out of range", make("2019:13:01 10:00:00"), false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(ParseExifDate(reinterpret_cast<const quint8 *>(c.bytes.constData()), size_t(c.bytes.size()), &y, &m, &d),
                  c.ok)
            << c.what;
        if (c.ok) {
            EXPECT_EQ(QString("%1-%2-%3").arg(y).arg(m).arg(d), QString("%1-%2-%3").arg(c.y).arg(c.m).arg(c.d))
                << c.what;
        }
    }
}

TEST(RecyclePairs, PairsMoveToTheirOriginalPlace)
{
    Fixture f;
    f.Post(MakeFolder("$RECYCLE.BIN", kBin, MID_ROOT));
    f.Post(MakeFolder("docs", 400, MID_ROOT));
    f.Post(MakeFolder("Sub", 401, 400));
    // Data file first, its index later: held until the partner comes.
    f.Post(MakeFile("$RAB12.txt", 500, kBin, 100));
    // The drive is dropped and the folders are matched without regard to case, so DOCS\sub leads
    // into the existing docs/Sub.
    f.Post(MakeIndex("$IAB12.txt", 501, kBin, IndexV2(QStringLiteral("C:\\DOCS\\sub\\report.txt"))));
    // Version-1 index first.
    // Version-1 index last, after a second data file under the same key: that
    // one is shown on its own with "dr_".
    f.Post(MakeFile("$RCD34.jpg", 503, kBin, 200));
    f.Post(MakeFile("$RCD34.jpg", 504, kBin, 300));
    // Of the two data files waiting under this key the first, of 200 bytes, gets the original
    // name, and the one of 300 bytes stays in the bin folder.
    f.Post(MakeIndex("$ICD34.jpg", 502, kBin, IndexV1(QStringLiteral("C:\\docs\\old.jpg"))));
    // Original folder missing: NoParentFolder under the original name.
    f.Post(MakeFile("$REF56.doc", 505, kBin, 400));
    f.Post(MakeIndex("$IEF56.doc", 506, kBin, IndexV2(QStringLiteral("C:\\gone\\away\\x.doc"))));
    // Data file alone, index file alone, unreadable index (count 1).
    f.Post(MakeFile("$RGH78.bin", 507, kBin, 500));
    // An index without its data file leaves no trace, so never.txt must not turn up anywhere in
    // the listing.
    f.Post(MakeIndex("$IKL90.txt", 508, kBin, IndexV2(QStringLiteral("C:\\docs\\never.txt"))));
    f.Post(MakeFile("$RMN11.txt", 509, kBin, 600));
    // Count 1 is just the final 0, an empty path, so the index is refused and its data file is
    // treated as unpaired.
    f.Post(MakeIndex("$IMN11.txt", 510, kBin, IndexV2(QString(), 1)));
    f.manager.FinishTree();

    // A folder's first number counts the files at any depth below it, and d the deleted ones among
    // them: the top has 1 + 3 + 2 = 6, all from the bin.
    const QStringList got = Listing(f.manager);
    const QStringList want{
        "MemDisk/ 6 d6",
        "MemDisk/$RECYCLE.BIN/ 1 d1",
        "MemDisk/$RECYCLE.BIN/dr_RCD34.jpg 300 d0",
        "MemDisk/NoParentFolder/ 3 d3",
        "MemDisk/NoParentFolder/$RGH78.bin 500 d0",
        "MemDisk/NoParentFolder/$RMN11.txt 600 d0",
        "MemDisk/NoParentFolder/x.doc 400 d0",
        "MemDisk/docs/ 2 d2",
        "MemDisk/docs/Sub/ 1 d1",
        "MemDisk/docs/Sub/report.txt 100 d0",
        "MemDisk/docs/old.jpg 200 d0",
    };
    EXPECT_EQ(got, want) << got.join("\n").toStdString();
    // Recycle Bin items are deleted items of the deleted view.
    MFileRecord *report = FindByPath(f.manager, "MemDisk/docs/Sub/report.txt");
    ASSERT_TRUE(report);
    // The mask makes the test demand all three flags while other attribute bits may have any
    // value.
    EXPECT_EQ(report->Attribute & (MATTR_DELETED | MATTR_RECYCLE_DELETED | MATTR_DELETED_VIEW),
              quint32(MATTR_DELETED | MATTR_RECYCLE_DELETED | MATTR_DELETED_VIEW));
}

TEST(RecyclePairs, ShadowCopyPathsMakeFoldersOnce)
{
    Fixture f;
    f.Post(MakeFolder("A", 400, MID_ROOT));
    // The name carries the whole relative path, and the builder splits it into folders below the
    // root.
    auto shadow = [&](const QString &name, quint64 size) {
        MFileRecord *r = MakeFile(name, 0, MID_ROOT, size);
        r->Attribute |= MATTR_SHADOW_COPY;
        f.manager.PostRecord(r, MPost_ShadowCopy);
    };
    // The part "a" finds the posted folder A, and "b" is created here and used again by d.txt, so
    // neither appears twice.
    shadow("a/b/c.txt", 10);
    shadow("a/b/d.txt", 20);
    shadow("x/y.txt", 30);
    shadow("/abs.txt", 40);  // empty first part: dropped
    shadow("dir/", 50);      // empty last part: dropped
    f.manager.FinishTree();
    // Shadow copies do not count as deleted, hence d0 throughout, and the two dropped paths leave
    // NoParentFolder empty.
    EXPECT_EQ(Listing(f.manager),
              QStringList({"MemDisk/ 3 d0", "MemDisk/A/ 2 d0", "MemDisk/A/b/ 2 d0", "MemDisk/A/b/c.txt 10 d0",
                           "MemDisk/A/b/d.txt 20 d0", "MemDisk/NoParentFolder/ 0 d0", "MemDisk/x/ 1 d0",
                           "MemDisk/x/y.txt 30 d0"}));
}
