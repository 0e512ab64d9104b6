// Signature text format, scrambling, the process-wide lists and the maker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

#include "deepscan/MFeature.h"
#include "deepscan/MSignatureApi.h"

namespace {

// Returns a fresh list on every call, so nodes parsed from one text cannot mix with those of
// another. A text that yields nothing shows up as an empty list.
QList<MFeatureNode> Parse(const QString &text)
{
    QList<MFeatureNode> out;
    ParseFeatureText(text, &out);
    return out;
}

// Must return void, because gtest's ASSERT macros leave a function with a plain return. A failed
// open therefore ends just this helper and marks the test as failed, while the caller carries on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    // The destructor closes the file and flushes its bytes, so a caller can read the path back as
    // soon as this returns.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every test that touches the process-wide lists starts from a scratch folder.
class FeatureListsTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The folder is set before the lists are cleared, so whatever fills them next looks here.
        // Tests write custom.txt after this point and still see its signatures.
        qputenv("FM_FEATURE_DIR", m_dir.path().toUtf8());
        ClearFeatureLists();
        // An empty list means no restriction by extension. The filter is process-wide too, so one
        // left by an earlier test would hide signatures from this one.
        FeatureSetScanFileType({});
    }
    // Undoes SetUp for the tests that follow in the same process. The scratch folder still exists
    // here, since members are destroyed after TearDown; unsetting the variable keeps later tests
    // from looking in a folder that is gone.
    void TearDown() override
    {
        ClearFeatureLists();
        FeatureSetScanFileType({});
        qunsetenv("FM_FEATURE_DIR");
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // gtest builds a new fixture object for each test, so each gets its own folder, removed with
    // the object.
    QTemporaryDir m_dir;
};

} // namespace

TEST(FeatureText, LinesInsideANodeAreRecognisedByTheirBeginning)
{
    // The text mixes the tolerated spellings on purpose: spaces around the equals sign, a
    // lower-case key and a lower-case closing tag are accepted, and the ID line stands before its
    // node.
    const auto nodes = Parse("ID=7\n[NODE]\nEXNAME = JPG\nDEPICT=Word file\nMIN=10\nMAX=20\nMFileType=33\n"
                             "HEAD={4,66}\nTAIL={5,1ff}\nHEAD=4,66\nhead={x,zz}\n[node_end]\n");
    ASSERT_EQ(nodes.size(), 1);
    const MFeatureNode &n = nodes[0];
    EXPECT_EQ(n.ext, "jpg");
    // Plain spaces are removed from values as well, so "Word file" loses its gap.
    EXPECT_EQ(n.description, "Wordfile");
    EXPECT_EQ(n.minSize, 10u);
    EXPECT_EQ(n.maxSize, 20u);
    EXPECT_EQ(n.fileType, 33u);
    // An ID read outside the brackets is applied to the node that follows it.
    EXPECT_EQ(n.id, 7u);
    ASSERT_EQ(n.pattern.size(), 4);
    // The first field is 1 for HEAD and 2 for TAIL. The offset is decimal and the value
    // hexadecimal, so {4,66} becomes offset 4, byte 0x66.
    EXPECT_EQ(n.pattern[0], (MPatternByte{1, 4, 0x66}));
    // A value wider than a byte keeps its low eight bits: 1ff becomes ff.
    EXPECT_EQ(n.pattern[1], (MPatternByte{2, 5, 0xff}));
    // A malformed line is not dropped. It still adds an entry, with offset 0 and value 0, which is
    // why four entries are expected.
    EXPECT_EQ(n.pattern[2], (MPatternByte{1, 0, 0})); // no braces
    EXPECT_EQ(n.pattern[3], (MPatternByte{1, 0, 0})); // not numbers
}

TEST(FeatureText, DefaultsDroppedNodesAndOrdering)
{
    // In turn the rows show that SCAN=NO drops a node, that type 5 ends up ahead of the earlier
    // type 3 while a node without a type stays last, that a node with no closing tag is lost, that
    // CR LF and blank lines are accepted, and that a closing tag without an opening one yields
    // nothing.
    struct Case {
        const char *text;
        QStringList exts; // in list order
    } cases[] = {
        {"[NODE]\nEXNAME=a\nSCAN=NO\nHEAD={0,1}\n[NODE_END]\n[NODE]\nEXNAME=b\nHEAD={0,1}\n[NODE_END]\n", {"b"}},
        {"[NODE]\nEXNAME=a\nMFileType=3\n[NODE_END]\n[NODE]\nEXNAME=b\nMFileType=5\n[NODE_END]\n"
         "[NODE]\nEXNAME=c\n[NODE_END]\n",
         {"b", "a", "c"}},
        {"[NODE]\nEXNAME=a\n[NODE_END]\n[NODE]\nEXNAME=open\nHEAD={0,1}\n", {"a"}},
        {"\r\n\r\n[NODE]\r\nEXNAME=crlf\r\n[NODE_END]\r\n", {"crlf"}},
        {"EXNAME=outside\n[NODE_END]\n", {}},
    };
    for (const Case &c : cases) {
        QStringList got;
        for (const MFeatureNode &n : Parse(QString::fromLatin1(c.text)))
            got << n.ext;
        EXPECT_EQ(got, c.exts) << c.text;
    }
    // A node with nothing but an extension shows the defaults: at most 10 MiB (10485760), at least
    // 1024 bytes, type 253 and ID 0.
    const auto d = Parse("[NODE]\nEXNAME=x\n[NODE_END]\n");
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].maxSize, 10485760u);
    EXPECT_EQ(d[0].minSize, 1024u);
    EXPECT_EQ(d[0].fileType, 253u);
    EXPECT_EQ(d[0].id, 0u);
}

TEST(FeatureText, FormatWritesTheFixedLayoutAndReadsBack)
{
    MFeatureNode n;
    n.ext = "abc";
    // The no-break space survives the round trip, whereas an ordinary space would be stripped by
    // the parser and the comparison below would fail.
    n.description = "Some\u00a0type";
    n.minSize = 4096;
    // The maximum is below the minimum on purpose: both are written as they are, without being
    // swapped or clamped.
    n.maxSize = 99;
    n.fileType = 252;
    // The ID does not appear in the formatted text, so it is lost when the node is read back.
    n.id = 55;
    // Only kinds 1 and 2 have a text form. The entry of kind 3 is left out, so two of the three
    // come back, and 0x0a is written as "a" without a leading zero.
    n.pattern = {{1, 0, 0x0a}, {2, 300, 0xff}, {3, 1, 1}};
    const QString text = FormatFeatureNode(n);
    EXPECT_EQ(text, QString("[NODE]\r\nEXNAME=abc\r\nDEPICT=Some\u00a0type\r\nMIN=4096\r\nMAX=99\r\nMFileType=252\r\n"
                            "HEAD={0,a}\r\nTAIL={300,ff}\r\n[NODE_END]\r\n\r\n"));
    const auto back = Parse(text);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].description, n.description);
    EXPECT_EQ(back[0].pattern.size(), 2);
}

TEST(FeatureScramble, RoundTripAndMarkerRule)
{
    const QByteArray phrase("Fennmark2026");
    const QByteArray plain("[NODE]\r\nEXNAME=x\r\n[NODE_END]\r\n");
    QByteArray data = ScrambleFeatureData(phrase, plain);
    ASSERT_EQ(data.size(), plain.size() + 2);
    // The cast is needed where char is signed: 0xED would otherwise compare as a negative number.
    EXPECT_EQ(quint8(data[0]), 0xED);
    EXPECT_EQ(quint8(data[1]), 0xDD);
    EXPECT_TRUE(DescrambleFeatureData(phrase, &data));
    EXPECT_EQ(data, plain);

    // Data without the marker is refused and left untouched, so a caller can go on to use it as
    // plain text.
    QByteArray unmarked("plain text");
    EXPECT_FALSE(DescrambleFeatureData(phrase, &unmarked));
    EXPECT_EQ(unmarked, QByteArray("plain text"));

    QByteArray halfMarked = ScrambleFeatureData(phrase, plain);
    halfMarked[1] = 'x'; // first byte still 0xED: still taken as scrambled
    EXPECT_TRUE(DescrambleFeatureData(phrase, &halfMarked));
    // Two bytes are still removed as the marker, so the length matches the plain text. The content
    // is not compared here.
    EXPECT_EQ(halfMarked.size(), plain.size());

    // The other phrase also has 12 characters, so the differing result comes from its characters
    // and not from its length.
    QByteArray wrong = ScrambleFeatureData(phrase, plain);
    DescrambleFeatureData("another12chr", &wrong);
    EXPECT_NE(wrong, plain);
}

TEST(FeatureScramble, ResourceIsTheScrambledSourceList)
{
    // The flag passed to LoadFeatureFile says whether the file is scrambled: true for the
    // resource, false for the readable source. Both must give the same nodes in the same order, so
    // the resource has to be regenerated whenever the source list changes.
    QList<MFeatureNode> fromResource;
    ASSERT_TRUE(LoadFeatureFile(true, ":/mconfig/Feature.txt", &fromResource));
    QList<MFeatureNode> fromSource;
    ASSERT_TRUE(LoadFeatureFile(false, QString(FM_SOURCE_DIR) + "/engine/deepscan/signatures/Feature.src.txt",
                                &fromSource));
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(fromResource.size(), fromSource.size());
    for (int i = 0; i < fromSource.size(); ++i) {
        EXPECT_EQ(fromResource[i].ext, fromSource[i].ext);
        EXPECT_TRUE(fromResource[i].pattern == fromSource[i].pattern);
    }
    QSet<QString> exts;
    for (const MFeatureNode &n : fromResource) {
        exts.insert(n.ext);
        // Only the plain-text rule goes without a pattern.
        EXPECT_EQ(n.pattern.isEmpty(), n.ext == "txt") << n.ext.toStdString();
        EXPECT_LT(n.minSize, n.maxSize) << n.ext.toStdString();
        for (const MPatternByte &p : n.pattern)
            EXPECT_LT(p.offset, 512u) << n.ext.toStdString();
    }
    // A lower bound on coverage: further extensions may be added to the list without touching this
    // test, but removing one of these fails it.
    for (const char *e : {"jpg", "png", "gif", "bmp", "tif", "webp", "heic", "cr2", "nef", "arw", "dng", "rw2", "raf",
                          "orf", "pdf", "doc", "xls", "ppt", "docx", "xlsx", "pptx", "odt", "rtf", "zip", "rar", "7z",
                          "gz", "bz2", "xz", "mp3", "wav", "flac", "ogg", "m4a", "aac", "mp4", "mov", "avi", "mkv",
                          "webm", "mpg", "flv", "3gp", "psd", "sqlite", "pst", "eml", "exe", "ods", "odp", "epub", "jar",
                          "ppm", "pgm", "pbm", "xcf", "sh", "py", "pl", "txt"})
        EXPECT_TRUE(exts.contains(e)) << e;
}

TEST_F(FeatureListsTest, UserSignaturesComeFirstAndTheFilterKeepsItsExtensions)
{
    WriteFile(path("custom.txt"), "[NODE]\nEXNAME=ABC\nHEAD={0,41}\n[NODE_END]\n");
    QList<MFeatureNode> all;
    GetCarvedSignatures(&all);
    // More than 50 entries shows that the built-in list is still appended behind the single user
    // signature.
    ASSERT_GT(all.size(), 50);
    EXPECT_EQ(all[0].ext, "abc");

    // Set without clearing the lists, so the filter has to act on signatures already loaded. Its
    // case does not matter: JPG keeps the jpg nodes.
    FeatureSetScanFileType({"JPG", "abc"});
    QList<MFeatureNode> filtered;
    GetCarvedSignatures(&filtered);
    QSet<QString> exts;
    for (const MFeatureNode &n : filtered)
        exts.insert(n.ext);
    EXPECT_EQ(exts, (QSet<QString>{"abc", "jpg"}));
}

TEST_F(FeatureListsTest, TypeRowsFollowTheUserList)
{
    QList<QStringList> rows;
    // With no custom.txt in the folder the rows come from the built-in list. Each has three
    // columns: extension, description and type.
    FeatureGetAllExNameList(&rows);
    ASSERT_FALSE(rows.isEmpty());
    QSet<QString> seen;
    for (const QStringList &r : rows) {
        ASSERT_EQ(r.size(), 3);
        EXPECT_FALSE(seen.contains(r[0].toLower())) << "duplicate row " << r[0].toStdString();
        seen.insert(r[0].toLower());
        EXPECT_NE(r[2], "252");
    }

    // With a user list only its rows come back, each with "252".
    ClearFeatureLists();
    // The lists had to be cleared first, since the call above already loaded them without this
    // file. The two nodes differ in extension case alone and collapse into one row, which keeps
    // the first description.
    WriteFile(path("custom.txt"),
              "[NODE]\nEXNAME=abc\nDEPICT=A\nHEAD={0,41}\n[NODE_END]\n[NODE]\nEXNAME=ABC\nHEAD={0,42}\n[NODE_END]\n");
    // The list still holds the earlier rows, so a size of 1 also shows that the call replaces its
    // contents.
    FeatureGetAllExNameList(&rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QStringList{"abc", "A", "252"}));

    // Unlike the rows above, this call does not merge equal extensions, so both user nodes are
    // counted. The flag picks the built-in list, which stays available beside a user list.
    QList<QStringList> user, builtIn;
    FeatureGetDeepType(&user, false);
    EXPECT_EQ(user.size(), 2);
    FeatureGetDeepType(&builtIn, true);
    EXPECT_GT(builtIn.size(), 50);
}

TEST_F(FeatureListsTest, MergeSkipsKnownSignaturesAndSaveFeatureWritesNothing)
{
    QList<MFeatureNode> builtIn;
    GetCarvedSignatures(&builtIn);
    MFeatureNode known = builtIn.first();
    // Upper case shows that a signature counts as known whatever the case of its extension.
    known.ext = known.ext.toUpper();
    MergeFeatureNodes(known, 252);
    EXPECT_TRUE(UserFeatures().isEmpty());

    MFeatureNode fresh;
    fresh.ext = "qqq";
    fresh.fileType = 3;
    fresh.pattern = {{1, 0, 1}, {1, 1, 2}};
    // Merged twice to show that the duplicate check covers the user list as well as the built-in
    // one.
    MergeFeatureNodes(fresh, 252);
    MergeFeatureNodes(fresh, 252);
    ASSERT_EQ(UserFeatures().size(), 1);
    // The stored type is 253, neither the node's own 3 nor the 252 passed to the merge.
    EXPECT_EQ(UserFeatures()[0].fileType, 253u);

    WriteFile(path("import.txt"), "[NODE]\nEXNAME=zzz\nHEAD={0,5a}\nHEAD={1,5a}\n[NODE_END]\n");
    SignaturesSaveFeature(path("import.txt"));
    // The imported node is appended to the list in memory, behind the one merged before.
    ASSERT_EQ(UserFeatures().size(), 2);
    EXPECT_EQ(UserFeatures()[1].ext, "zzz");
    EXPECT_FALSE(QFile::exists(path("custom.txt")));
}

TEST(FeatureMaker, WantedFileNames)
{
    MFeatureList any;
    // The part after the last dot decides, so x.y.tar passes as tar. Plain numbers such as 12, 0
    // and -1 are refused while 007 is accepted; an empty extension, one of six letters and a name
    // with nothing before the dot are refused too.
    struct Case {
        const char *name;
        bool wanted;
    } cases[] = {{"a.abc", true},  {"a.12", false},   {"a.007", true}, {"a.-1", false}, {"a.0", false},
                 {".abc", false},  {"noext", false},  {"a.", false},   {"a.abcdef", false}, {"x.y.tar", true}};
    for (const Case &c : cases)
        EXPECT_EQ(any.IsWantedFileName(c.name), c.wanted) << c.name;

    MFeatureList only;
    QStringList want{"ABC"};
    // With a list of wanted extensions, others are refused even if well formed, and case is
    // ignored.
    only.SetSearchRoots(nullptr, &want, 0);
    EXPECT_TRUE(only.IsWantedFileName("x.abc"));
    EXPECT_FALSE(only.IsWantedFileName("x.abd"));
}

TEST(FeatureMaker, SampleCollectionRules)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("sub");
    auto make = [&](const QString &rel, int size) { WriteFile(dir.filePath(rel), QByteArray(size, 'x')); };
    // Four files are one too few for a group, while the five below are just enough.
    for (int i = 0; i < 4; ++i)
        make(QString("f%1.four").arg(i), 2000);
    for (int i = 0; i < 5; ++i)
        make(QString("f%1.five").arg(i), 2000);
    for (int i = 0; i < 6; ++i)
        make(QString("f%1.small").arg(i), 1024); // 1024 bytes or less: never a sample
    // Names are zero-padded so that name order equals number order. Most files have 2000 bytes,
    // g10 has 3000 and g11 has 1500, which tests the replacement rule once the limit of ten
    // samples is reached.
    for (int i = 0; i < 12; ++i)
        make(QString("g%1.many").arg(i, 2, 10, QChar('0')), 2000 + (i == 10 ? 1000 : 0) - (i == 11 ? 500 : 0));
    for (int i = 0; i < 5; ++i)
        make(QString("sub/s%1.deep").arg(i), 2000);

    MFeatureList flat;
    QString root = dir.path();
    // The last argument is 0, so the subfolder is not entered and no "deep" group appears.
    flat.SetSearchRoots(&root, nullptr, 0);
    ASSERT_TRUE(flat.CollectSamples());
    QMap<QString, int> sizes;
    for (const MSampleGroup &g : flat.Groups())
        sizes[g.ext] = g.samples.size();
    // Comparing the whole map also proves that the groups "four", "small" and "deep" are absent.
    EXPECT_EQ(sizes, (QMap<QString, int>{{"five", 5}, {"many", 10}}));
    for (const MSampleGroup &g : flat.Groups()) {
        if (g.ext != "many")
            continue;
        // g10 (largest) replaced the first sample; g11 (smaller) was ignored.
        EXPECT_TRUE(g.samples.last().path.endsWith("g10.many"));
        EXPECT_TRUE(g.samples.first().path.endsWith("g01.many"));
    }

    MFeatureList deep;
    // With 1 as the last argument the search goes into the subfolder.
    deep.SetSearchRoots(&root, nullptr, 1);
    ASSERT_TRUE(deep.CollectSamples());
    bool sawDeep = false;
    for (const MSampleGroup &g : deep.Groups())
        sawDeep = sawDeep || g.ext == "deep";
    EXPECT_TRUE(sawDeep);
}

TEST(FeatureMaker, LearnedSignatureTrimming)
{
    QTemporaryDir dir;
    // Makes five samples with a common head and a tail of 600 bytes that differs from file to
    // file, so just the head can become a signature.
    auto group = [&](const QString &ext, const QByteArray &head) {
        MSampleGroup g{ext, {}};
        for (int i = 0; i < 5; ++i) {
            const QString p = dir.filePath(QString("s%1.%2").arg(i).arg(ext));
            WriteFile(p, head + QByteArray(600, char(i)));
            g.samples.append({p, quint64(head.size() + 600)});
        }
        return g;
    };
    MFeatureList maker;
    QByteArray noZero(512, 0);
    // Values run from 1 to 200, so no byte of this head is zero and nothing is trimmed.
    for (int i = 0; i < 512; ++i)
        noZero[i] = char(1 + i % 200);
    MFeatureNode node;
    ASSERT_TRUE(maker.LearnSignature(group("nz", noZero), &node));
    // All 512 head bytes agree, but the pattern is cut to the first 20.
    ASSERT_EQ(node.pattern.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(node.pattern[i].offset, quint32(i));
    // Each sample has 512 + 600 = 1112 bytes, and the learned maximum is twice that, 2224.
    EXPECT_EQ(node.maxSize, 2u * 1112u);
    EXPECT_EQ(node.minSize, 1024u);

    // A head of nothing but zeros leaves no pattern after trimming, so learning fails.
    EXPECT_FALSE(maker.LearnSignature(group("zero", QByteArray(512, 0)), &node));

    // Leading zeros are trimmed first: a head of 10 zeros then distinct bytes.
    QByteArray zerosFirst(512, 0);
    for (int i = 10; i < 512; ++i)
        zerosFirst[i] = char(0x20 + i % 90);
    ASSERT_TRUE(maker.LearnSignature(group("zf", zerosFirst), &node));
    EXPECT_EQ(node.pattern.first().offset, 10u);
    // The limit of 20 applies after trimming, so the ten dropped zeros do not shorten the pattern.
    EXPECT_EQ(node.pattern.size(), 20);
}
