// Index trees built by a generator in the test: zlib objects named by their
// salted digest and a signed top index, served from a temporary folder behind
// the fetch call; the real transport replaces that folder with HTTPS.
#include <QDirIterator>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <zlib.h>

#include "CheckTestSupport.h"
#include "Codec.h"
#include "IndexTree.h"

using namespace upwell::check;
using checktest::ReadFile;
using checktest::WriteFile;

namespace {

// putTop signs with this key and the decodeDatx step in SetUp checks with it, both through
// signature(), so a top index passes exactly when its text and its trailing signature still belong
// together.
const QByteArray kSigningKey = "index-signing-key-of-the-test";
const QString kServer = "https://upd.test/cs3/";

// An HMAC-SHA256 is 32 raw bytes long, which is the length decodeDatx splits off the end of a
// .datx file.
QByteArray signature(const QByteArray &text)
{
    return QMessageAuthenticationCode::hash(text, kSigningKey, QCryptographicHash::Sha256);
}

// Writes index trees the way the update server lays them out.
struct TreeGenerator {
    QString root; // stands for kServer

    // A sub-index object at path + digest; the digest is returned (salt "index.txt").
    QString putSubIndex(const QString &path, const QByteArray &text, const QString &nameOverride = {})
    {
        // The digest is taken over the plain text, before compression. It is returned even when
        // nameOverride stores the object under another name, so a caller can build an object whose
        // name and content disagree.
        const QString digest = SaltedDigest(text, "index.txt");
        // compressBound gives the worst-case packed size for the buffer. compress2 then overwrites
        // size with the real length, and the resize below cuts the unused tail, which would
        // otherwise end up in the object.
        uLongf size = compressBound(uLong(text.size()));
        QByteArray packed(int(size), '\0');
        compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(text.constData()),
                  uLong(text.size()), 9);
        packed.resize(int(size));
        // No slash is put between path and file name, so path has to end in one.
        WriteFile(root + "/" + path + (nameOverride.isEmpty() ? digest : nameOverride), packed);
        return digest;
    }
    void putTop(const QString &name, const QByteArray &text, bool goodSignature = true)
    {
        QByteArray sig = signature(text);
        // Flipping one bit keeps the signature 32 bytes long, so the file still splits correctly
        // and fails on the comparison, not on its length.
        if (!goodSignature)
            sig[0] = char(sig[0] ^ 0x40);
        WriteFile(root + "/" + name + ".datx", text + sig);
    }
};

class IndexTreeTest : public ::testing::Test {
protected:
    // The server tree and the data folder are siblings below one temporary folder, so a file
    // written outside both still lands where strayFiles can find it. The three steps of the
    // transport are set up here as lambdas: fetch, check the signature, unpack.
    void SetUp() override
    {
        ASSERT_TRUE(top.isValid());
        gen.root = top.path() + "/server";
        dataDir = top.path() + "/program/update/fmdata/";
        QDir().mkpath(dataDir);
        auto fetch = [this](const QString &url, QByteArray *body) {
            // Counted before the checks below, so requests to a foreign server or for a missing
            // file show up in fetches too.
            ++fetches[url];
            if (!url.startsWith(kServer))
                return false;
            // A missing file makes the fetch fail, while an empty file is a successful fetch with
            // an empty body. FailuresEndTheDownload relies on this difference for its codes 7 and
            // 18.
            QFile f(gen.root + "/" + url.mid(kServer.size()));
            if (!f.open(QIODevice::ReadOnly))
                return false;
            *body = f.readAll();
            return true;
        };
        auto decodeDatx = [](const QByteArray &in, QByteArray *out) {
            // Without this check in.size() - 32 would go negative. Exactly 32 bytes pass it and
            // stand for an empty signed text.
            if (in.size() < 32)
                return false;
            const QByteArray text = in.left(in.size() - 32);
            if (signature(text) != in.right(32))
                return false;
            *out = text;
            return true;
        };
        auto inflate = [](const QByteArray &in, QByteArray *out) {
            // The fixed buffer limits an unpacked sub-index to 1 MiB; for a larger one uncompress
            // reports an error and the step fails. size goes in as the capacity and comes back as
            // the real length.
            QByteArray buffer(1 << 20, '\0');
            uLongf size = uLongf(buffer.size());
            if (uncompress(reinterpret_cast<Bytef *>(buffer.data()), &size, reinterpret_cast<const Bytef *>(in.constData()),
                           uLong(in.size())) != Z_OK)
                return false;
            *out = buffer.left(int(size));
            return true;
        };
        transport = MakeIndexTransport(fetch, decodeDatx, inflate, logs.sink());
    }

    // The standard tree: top -> bin/ -> bin/deep/ (files), plus "oem/" and "lang/".
    void buildStandardTree()
    {
        // Trees are built from the leaf upwards, because a parent has to contain the digest of its
        // child. Section [b] stands before [a] on purpose, so that a load in file order would
        // differ from one in name order.
        const QString deep = gen.putSubIndex("bin/deep/", "[info]\nv=2026121500\n"
                                                          "[b]\nFN=readme.txt\nLP=%P\\%\nC=1\nSFN=def\nCV=1\nVer=9.9.9.9\n"
                                                          "[a]\nFN=tool.bin\nLP=%P\\sub%\nC=123\nSFN=abc\nRP=files\nFS=10\n"
                                                          "SFS=5\nVer=1.2.3.4\nCV=0\nPVS=x\n");
        const QString bin = gen.putSubIndex("bin/", "[info]\nc=1\np0=deep/\nm0=" + deep.toUtf8() + "\n");
        // oem/ and LANG/ carry the digest of the bin/ index, but no object is stored below those
        // two paths, so an attempt to fetch either of them would fail.
        gen.putTop("indexmain", "[info]\nv=2026121500\nc=3\np0=bin/\nm0=" + bin.toUtf8() + "\np1=oem/\nm1=" + bin.toUtf8()
                                    + "\np2=LANG/\nm2=" + bin.toUtf8() + "\n");
    }

    // Each call makes a new downloader, while fetches, events and texts keep growing over the
    // calls of one test. The result is DownloadTree's own code, 0 for success.
    int download(const QStringList &servers = {kServer})
    {
        IndexReporter reporter;
        reporter.fileEvent = [this](const IndexFileEvent &e) { events.append(e); };
        reporter.text = [this](const QString &t) { texts.append(t); };
        reporter.addressText = [](const QString &) { return QString("(127.0.0.1)"); };
        downloader = std::make_unique<IndexDownloader>(transport, reporter, logs.sink());
        return downloader->DownloadTree("indexmain", QString(), servers, dataDir);
    }

    // Every file below the temporary folder outside the server tree and the data folder.
    QStringList strayFiles() const
    {
        QStringList out;
        QDirIterator it(top.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Both prefixes end in a slash, so a sibling folder whose name merely begins like one
            // of them is still reported.
            const QString f = it.next();
            if (!f.startsWith(gen.root + "/") && !f.startsWith(dataDir))
                out << f;
        }
        return out;
    }

    QTemporaryDir top;
    TreeGenerator gen;
    QString dataDir;
    QMap<QString, int> fetches;
    IndexTransport transport;
    // Kept as a member so that a test can still ask for directSubPaths() after download() has
    // returned.
    std::unique_ptr<IndexDownloader> downloader;
    QList<IndexFileEvent> events;
    QStringList texts;
    checktest::LogCollector logs;
};

TEST_F(IndexTreeTest, TreeDownloadsAndLoadsRecursively)
{
    buildStandardTree();
    ASSERT_EQ(download(), 0);
    EXPECT_TRUE(QFileInfo::exists(dataDir + "indexmain.txt"));
    EXPECT_TRUE(QFileInfo::exists(dataDir + "bin/index.txt"));
    EXPECT_TRUE(QFileInfo::exists(dataDir + "bin/deep/index.txt"));
    EXPECT_FALSE(QFileInfo::exists(dataDir + "oem"));
    EXPECT_FALSE(QFileInfo::exists(dataDir + "LANG"));
    EXPECT_EQ(downloader->directSubPaths(), QStringList({"bin/"}));
    // One event per fetched index: the top, bin/ and bin/deep/. The six texts are a start and a
    // result line for each of them.
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].address, kServer + "indexmain.datx");
    EXPECT_EQ(events[2].localFile, dataDir + "bin/deep/index.txt");
    EXPECT_EQ(events[0].localFile, dataDir + "indexmain.datx");
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts[0], "下载升级信息文件:" + kServer + "indexmain.datx(127.0.0.1)");
    EXPECT_EQ(texts[1], "下载升级信息文件成功");
    for (auto it = fetches.begin(); it != fetches.end(); ++it)
        EXPECT_FALSE(it.key().contains("oem") || it.key().contains("LANG")) << it.key().toStdString();

    QList<IndexFileGroup> groups;
    ASSERT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", false, logs.sink()), 0);
    // Three index files are on disk but one group comes back: the top and bin/ list sub-indexes
    // and add no group of their own, so the single group belongs to the leaf.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].subPath, "bin/deep/");
    ASSERT_EQ(groups[0].items.size(), 2);
    const IndexItem &a = groups[0].items[0]; // sections in name order
    EXPECT_EQ(a.fn, "tool.bin");
    EXPECT_EQ(a.lp, "sub\\");
    EXPECT_EQ(a.ver, "1.2.3.4");
    EXPECT_EQ(a.c, "123");
    EXPECT_EQ(a.fs, 10u);
    EXPECT_EQ(a.sfs, 5u);
    EXPECT_EQ(a.pvs, "x");
    const IndexItem &b = groups[0].items[1];
    EXPECT_EQ(b.lp, "\\");
    EXPECT_EQ(b.ver, ""); // CV other than "0": the version is not compared
    // The item is stored as "tool.bin", so the lookup has to ignore case.
    ASSERT_NE(groups[0].FindItem("TOOL.BIN"), nullptr);
    EXPECT_EQ(ItemInstallPath("/opt/fm/", a), QString("/opt/fm/sub/tool.bin"));
    EXPECT_EQ(ItemInstallPath("/opt/fm/", b), QString("/opt/fm/readme.txt"));
    // The parts are the server, the group's subPath "bin/deep/", RP "files", a slash and SFN
    // "abc". The object is named by SFN, not by FN.
    EXPECT_EQ(ItemObjectUrl(kServer, groups[0], a), kServer + "bin/deep/files/abc");
}

TEST_F(IndexTreeTest, LangIsLoadedOnlyWhenAlreadyPresent)
{
    buildStandardTree();
    ASSERT_EQ(download(), 0);
    // Both files are put on disk by hand, and the top index lists both paths. Only LANG/ turns
    // into a group, so oem/ stays out even when its index is present.
    WriteFile(dataDir + "LANG/index.txt", "[x]\nFN=de.qm\nC=5\nSFN=fff\n");
    WriteFile(dataDir + "oem/index.txt", "[x]\nFN=oem.bin\nC=5\nSFN=eee\n");
    QList<IndexFileGroup> groups;
    ASSERT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", false), 0);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1].subPath, "LANG/");
    EXPECT_EQ(groups[1].items[0].fn, "de.qm");
}

TEST_F(IndexTreeTest, CachedObjectWithTheRightDigestIsReused)
{
    buildStandardTree();
    ASSERT_EQ(download(), 0);
    // A copy, because the next download goes on counting in fetches.
    const QMap<QString, int> first = fetches;
    ASSERT_EQ(download(), 0);
    for (auto it = first.begin(); it != first.end(); ++it) {
        const int expected = it.key().endsWith(".datx") ? 2 : 1; // the top index is always asked again
        EXPECT_EQ(fetches[it.key()], expected) << it.key().toStdString();
    }
    EXPECT_TRUE(logs.has("cache file, reuse:"));

    // A damaged cached file is fetched again.
    WriteFile(dataDir + "bin/index.txt", "[info]\nc=0\n");
    ASSERT_EQ(download(), 0);
    // The name of the object is worked out from the repaired local file. The count of 2 therefore
    // shows both the second fetch and the restored content; a file still damaged would give a URL
    // that was never asked for, with a count of 0.
    EXPECT_EQ(fetches.value(kServer + "bin/" + SaltedFileDigest(dataDir + "bin/index.txt", "index.txt")), 2);
}

TEST_F(IndexTreeTest, FailuresEndTheDownload)
{
    struct Case {
        const char *name;
        std::function<void()> build;
        int code;
    };
    const QList<Case> cases = {
        {"wrong digest",
         [this] {
             // The object is stored under the very name that m0 announces, so the fetch succeeds
             // and only the comparison of the content's digest can fail.
             const QString wrongName = SaltedDigest("something else", "index.txt");
             gen.putSubIndex("bin/", "[info]\nc=0\n", wrongName);
             gen.putTop("indexmain", "[info]\nc=1\np0=bin/\nm0=" + wrongName.toUtf8() + "\n");
         },
         6},
        {"bad signature", [this] { gen.putTop("indexmain", "[info]\nc=0\n", false); }, 3},
        {"empty top index", [this] { WriteFile(gen.root + "/indexmain.datx", ""); }, 18},
        {"no top index", [] {}, 7},
        {"p0 without m0", [this] { gen.putTop("indexmain", "[info]\nc=1\np0=bin/\n"); }, -1},
        {"sub-index missing on the server", [this] { gen.putTop("indexmain", "[info]\nc=1\np0=bin/\nm0=0123\n"); }, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are emptied for each case: a cached sub-index could otherwise hide a
        // failure, and "no top index" builds nothing and depends on the server tree being gone.
        QDir(gen.root).removeRecursively();
        QDir(dataDir).removeRecursively();
        c.build();
        EXPECT_EQ(download(), c.code);
    }
}

TEST_F(IndexTreeTest, SecondServerServesWhenTheFirstFails)
{
    buildStandardTree();
    EXPECT_EQ(download({"https://down.test/", kServer}), 0);
    // The fetch call refuses the foreign prefix but has counted the request, which proves that the
    // first server was tried before the second.
    EXPECT_EQ(fetches.value("https://down.test/indexmain.datx"), 1);
}

TEST_F(IndexTreeTest, HostilePathsAreRefusedAndNothingLandsOutside)
{
    // The list covers parent steps at the start and in the middle, an absolute path, a drive
    // letter and backslash separators.
    const QByteArray escapes[] = {"../x/", "../../", "/etc/", "a/../../b/", "c:/x/", "x\\..\\..\\/"};
    for (const QByteArray &p : escapes) {
        SCOPED_TRACE(p.toStdString());
        QDir(gen.root).removeRecursively();
        QDir(dataDir).removeRecursively();
        // The object itself lies at a harmless place: the refusal comes before any fetch.
        const QString digest = gen.putSubIndex("obj/", "[f]\nFN=evil\nC=1\nSFN=abc\n");
        gen.putTop("indexmain", "[info]\nc=1\np0=" + p + "\nm0=" + digest.toUtf8() + "\n");
        EXPECT_EQ(download(), 19);
        QList<IndexFileGroup> groups;
        // A missing index loads as 0 without groups, so -1 means that the top index was stored and
        // that loading refuses the path again, independently of the download.
        EXPECT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", false), -1);
        EXPECT_TRUE(groups.isEmpty());
    }
    EXPECT_EQ(strayFiles(), QStringList());

    // Each entry breaks one field: FN, LP, RP or SFN. "a\..\b\" is refused although it would
    // resolve to a place inside the folder.
    const QByteArray items[] = {"FN=../x\nC=1\nSFN=abc\n",      "FN=/etc/x\nC=1\nSFN=abc\n",
                                "FN=x\nLP=a\\..\\b\\\nC=1\nSFN=abc\n", "FN=x\nLP=/etc/\nC=1\nSFN=abc\n",
                                "FN=x\nLP=\\\\server\\share\\\nC=1\nSFN=abc\n", "FN=x\nRP=../up\nC=1\nSFN=abc\n",
                                "FN=x\nC=1\nSFN=../abc\n",        "FN=c:x\nC=1\nSFN=abc\n"};
    for (const QByteArray &item : items) {
        SCOPED_TRACE(item.toStdString());
        WriteFile(dataDir + "indexmain.txt", "[a]\nFN=fine.txt\nC=1\nSFN=abc\n[b]\n" + item);
        IndexFileGroup group;
        EXPECT_EQ(ParseIndexFile(dataDir + "indexmain.txt", &group), -1);
        EXPECT_EQ(group.items.size(), 1); // the items before the refused one stay
        QList<IndexFileGroup> groups;
        // Unlike a refused sub-index path, a refused item leaves the load result at 0, and the
        // whole group is dropped, including the valid fine.txt.
        EXPECT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", false), 0);
        EXPECT_TRUE(groups.isEmpty()); // nothing of that index is updated
    }
}

TEST_F(IndexTreeTest, InstallPathsStayUnderTheInstallFolder)
{
    struct Case {
        QString lp, fn;
        std::optional<QString> path;
    };
    // LP uses backslashes as separators and a doubled one collapses, so "x\\y\" gives x/y. An
    // empty path result means refusal, which also meets a forward slash inside LP and a zero
    // character in FN.
    const Case cases[] = {
        {"\\", "a.dll", QString("/opt/fm/a.dll")},
        {"", "a.dll", QString("/opt/fm/a.dll")},
        {"x\\\\y\\", "a.dll", QString("/opt/fm/x/y/a.dll")},
        {"x\\..\\", "a.dll", std::nullopt},
        {".\\", "a.dll", std::nullopt},
        {"x\\", "..", std::nullopt},
        {"x\\", QString("a") + QChar(0) + "b", std::nullopt},
        {"/abs\\", "a.dll", std::nullopt},
        {"x/y\\", "a.dll", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lp.toStdString());
        IndexItem item;
        item.lp = c.lp;
        item.fn = c.fn;
        EXPECT_EQ(ItemInstallPath("/opt/fm/", item), c.path);
    }
}

TEST_F(IndexTreeTest, FileSectionRules)
{
    // In name order the sections run a, m, z, so the parse stops at m and never reaches z,
    // although z comes first in the file.
    WriteFile(dataDir + "indexmain.txt", "[info]\nv=1\n[z]\nFN=last\nC=1\nSFN=s\n[a]\nFN=first\nC=2\nSFN=t\n"
                                         "[m]\nFN=broken\nC=3\n");
    IndexFileGroup group;
    EXPECT_EQ(ParseIndexFile(dataDir + "indexmain.txt", &group), -1);
    ASSERT_EQ(group.items.size(), 1); // name order: "a" taken, "m" lacks SFN and stops the parse
    EXPECT_EQ(group.items[0].fn, "first");

    WriteFile(dataDir + "indexmain.txt", "[info]\nc=0\n");
    QList<IndexFileGroup> groups;
    ASSERT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", false), 0);
    ASSERT_EQ(groups.size(), 1); // an empty group
    EXPECT_TRUE(groups[0].items.isEmpty());

    groups.clear();
    // indexmain.txt from the step before is still there and would give an empty group, so finding
    // the item "old" proves which of the two files the flag selects.
    WriteFile(dataDir + "indexmain.txt.old.txt", "[k]\nFN=old\nC=1\nSFN=s\n");
    ASSERT_EQ(LoadIndexTree(&groups, dataDir, "indexmain", true), 0);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].items[0].fn, "old");

    groups.clear();
    EXPECT_EQ(LoadIndexTree(&groups, dataDir, "absent", false), 0);
    EXPECT_TRUE(groups.isEmpty());
}

TEST(IndexFileGroupTest, DropUnchangedItemsWithdrawsTheirRebootReplacements)
{
    IndexFileGroup group;
    for (const char *name : {"same.dll", "changed.dll", "also-same.exe"}) {
        IndexItem item;
        item.fn = name;
        item.lp = "bin\\";
        group.items.append(item);
    }
    QStringList withdrawn;
    // The first callback decides what stays: true keeps the item, false drops it. The second is
    // called for each dropped item with the install folder and LP + FN, backslashes unchanged.
    group.DropUnchangedItems(
        "/opt/fm/", [](const QString &, const IndexItem &item) { return item.fn == "changed.dll"; },
        [&](const QString &dir, const QString &relative) { withdrawn << dir + relative; });
    ASSERT_EQ(group.items.size(), 1);
    EXPECT_EQ(group.items[0].fn, "changed.dll");
    EXPECT_EQ(withdrawn, QStringList({"/opt/fm/bin\\same.dll", "/opt/fm/bin\\also-same.exe"}));
}

TEST(VersionGreaterTest, Table)
{
    struct Case {
        const char *a, *b;
        bool greater;
    };
    const Case cases[] = {{"1.10", "1.9", true},   {"1.9", "1.10", false},  {"1.2.10", "1.2.9", true},
                          {"1.2", "1.2.0", false}, {"1.2.0", "1.2", true},  {"1.2.3.4", "1.2.3.4", false},
                          {"1", "", true},         {"", "1", false},        {"2.0.0.0", "10.0.0.0", false}};
    for (const Case &c : cases)
        EXPECT_EQ(VersionGreater(c.a, c.b), c.greater) << c.a << " > " << c.b;
}

} // namespace
