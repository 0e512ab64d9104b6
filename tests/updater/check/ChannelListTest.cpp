// Channel lists: the built-in list and "sarnic.svr" read, filtered and merged.
#include "ChannelList.h"
#include "CheckTestSupport.h"
#include "IniText.h"
#include "UpdateProtocol.h"

using namespace upwell::check;
using checktest::WriteFile;

namespace {

class ChannelListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: tests and code append file names straight to programDir.
        settings.programDir = dir.path() + "/";
    }
    // No test creates the ressrc/chs folders first, so this relies on WriteFile to make them.
    void writeExtern(const QByteArray &text) { WriteFile(dir.path() + "/ressrc/chs/sarnic.svr", text); }
    // Compares names exactly, case included, and returns null when there is no match. The pointer
    // leads into r.configs, so it is good only while that result lives unchanged.
    const ChannelConfig *find(const ChannelListResult &r, const QString &name)
    {
        for (const ChannelConfig &c : r.configs)
            if (c.indexName == name)
                return &c;
        return nullptr;
    }

    QTemporaryDir dir;
    CheckSettings settings;
    checktest::LogCollector logs;
};

TEST_F(ChannelListTest, BuiltinListAloneUsesTryNo1335)
{
    // The -1 stands for a registry without a saved number, so the default of 1335 applies and ends
    // up in the server address as well.
    const ChannelListResult r = ReadChannelLists(settings, -1, logs.sink());
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.tryNo, 1335); // not the 1026 written in the built-in list
    EXPECT_FALSE(r.tryNoChanged);
    ASSERT_EQ(r.configs.size(), 1);
    EXPECT_EQ(r.configs[0].indexName, "indexfmrecovery64");
    EXPECT_EQ(r.configs[0].method, "bin");
    ASSERT_EQ(r.configs[0].servers.size(), 1);
    EXPECT_TRUE(r.configs[0].servers[0].endsWith("/cs3/dr64/1335/"));
}

TEST_F(ChannelListTest, TryNoInForce)
{
    // The list's own TryNo wins, then the registry's, then 1335. With 900 in the registry, a list
    // saying 1026 gives 1026 and counts as changed. With no file at all 900 is kept but still
    // counts as changed, because it differs from 1335; with a file that lacks a TryNo, 900 is kept
    // and doesn't.
    struct Case {
        const char *file; // null: no sarnic.svr
        int registry;
        int tryNo;
        bool changed;
    };
    const Case cases[] = {{nullptr, -1, 1335, false}, {nullptr, 900, 900, true}, {"[Common]\nTryNo=1026\n", 900, 1026, true},
                          {"[Common]\nTryNo=1026\n", 1026, 1026, false}, {"[Common]\nChannelCount=0\n", -1, 1335, false},
                          // A list without a TryNo keeps the registry's and is no new list
                          // (each run saves the number it ran with).
                          {"[Common]\nChannelCount=0\n", 1335, 1335, false}, {"[Common]\nChannelCount=0\n", 900, 900, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.file ? c.file : "no list") << " registry " << c.registry);
        // Removes the list of the previous case, or the null cases would read it.
        QFile::remove(dir.path() + "/ressrc/chs/sarnic.svr");
        if (c.file)
            writeExtern(c.file);
        const ChannelListResult r = ReadChannelLists(settings, c.registry, logs.sink());
        EXPECT_EQ(r.tryNo, c.tryNo);
        EXPECT_EQ(r.tryNoChanged, c.changed);
        ASSERT_FALSE(r.configs.isEmpty());
        // The number in force must also be the one in the download addresses, not just the one
        // reported.
        EXPECT_TRUE(r.configs[0].servers[0].endsWith(QString("/cs3/dr64/%1/").arg(c.tryNo)));
    }
}

TEST_F(ChannelListTest, ListsMergeByIndexName)
{
    // Each channel tests one rule. Only alpha has TryType=1, so 1026/ is appended to its servers
    // while Channel0 keeps its address as written. The http server is dropped from alpha, and
    // onlyhttp, left without a server, vanishes, as does nomethod. A count of 6 covers Channel0 to
    // Channel5, so Channel6 isn't read.
    writeExtern("[Common]\nTryNo=1026\nChannelCount=6\n"
                "[Channel0]\nIndexName=indexfmrecovery64\nMethod=fast\nServer0=https://mirror.test/a/\n"
                "[Channel1]\nIndexName=alpha\nMethod=bin\nTryType=1\nServer0=https://mirror.test/b/\n"
                "Server1=http://plain.test/b/\nServer2=https://second.test/b/\n"
                "[Channel2]\nIndexName=needskid\nMethod=bin\nCheckFile=plugin\nServer0=https://mirror.test/c/\n"
                "[Channel3]\nIndexName=onlyhttp\nMethod=bin\nServer0=http://plain.test/d/\n"
                "[Channel4]\nIndexName=nomethod\nServer0=https://mirror.test/e/\n"
                "[Channel5]\nIndexName=haskid\nMethod=bin\nCheckFile=tool\nServer0=https://mirror.test/f/\n"
                "[Channel6]\nIndexName=beyondcount\nMethod=bin\nServer0=https://mirror.test/g/\n");
    WriteFile(dir.path() + "/tool.kid", "");
    const ChannelListResult r = ReadChannelLists(settings, 1026, logs.sink());
    QStringList names;
    for (const ChannelConfig &c : r.configs)
        names << c.indexName;
    // Ascending IndexName; the CheckFile rule is applied when channels are made.
    EXPECT_EQ(names, QStringList({"alpha", "haskid", "indexfmrecovery64", "needskid"}));
    const ChannelConfig *builtin = find(r, "indexfmrecovery64");
    ASSERT_NE(builtin, nullptr);
    EXPECT_EQ(builtin->method, "fast"); // the file's channel replaces the built-in one whole
    EXPECT_EQ(builtin->servers, QStringList({"https://mirror.test/a/"}));
    const ChannelConfig *alpha = find(r, "alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->servers, QStringList({"https://mirror.test/b/1026/", "https://second.test/b/1026/"}));
    EXPECT_TRUE(logs.has("not https: http://plain.test/b/"));
    // CheckFile=plugin asks for plugin.kid in the program folder, and only tool.kid was written.
    // Its being empty doesn't matter; existence is enough.
    EXPECT_FALSE(ChannelApplies(find(r, "needskid")->checkFile, settings.programDir));
    EXPECT_TRUE(ChannelApplies(find(r, "haskid")->checkFile, settings.programDir));
}

TEST_F(ChannelListTest, VersionCheckTakesChannelsThatApply)
{
    // Here a channel that doesn't apply is dropped while the list is loaded, unlike in
    // ReadChannelLists, which keeps it. So Id 20 is gone, having no plugin.kid, and 21 and 74
    // remain.
    writeExtern("[Common]\nChannelCount=3\n"
                "[Channel0]\nId=20\nIndexName=needskid\nMethod=bin\nCheckFile=plugin\n"
                "[Channel1]\nId=21\nIndexName=haskid\nMethod=Fast\nCheckFile=tool\n"
                "[Channel2]\nId=74\nIndexName=replaced\nMethod=bin\n");
    WriteFile(dir.path() + "/tool.kid", "");
    // The post function is empty, which is enough here because the test only loads lists and sends
    // no request.
    KUpdateProtocol protocol(settings, PostFn(), nullptr, logs.sink());
    ASSERT_TRUE(protocol.AddChannelList(BuiltinChannelListText()));
    ASSERT_TRUE(protocol.LoadDefaultChannelList());
    EXPECT_EQ(protocol.channels().keys(), QList<int32_t>({21, 74}));
    EXPECT_EQ(protocol.channels()[74].channelName, "replaced"); // the later list wins for one Id

    KUpdateProtocol filtered(settings, PostFn(), nullptr, logs.sink());
    // The filter has to be set before the list is loaded. It ignores case, so "fast" keeps the
    // "Fast" channel 21, while 74 with method bin is left out.
    filtered.setMethodFilter({"fast"});
    ASSERT_TRUE(filtered.LoadDefaultChannelList());
    EXPECT_EQ(filtered.channels().keys(), QList<int32_t>({21}));

    KUpdateProtocol none(settings, PostFn(), nullptr, logs.sink());
    // A count of 0 hides the Channel0 section, yet the call succeeds: an empty list is valid, and
    // false is kept for text that can't be parsed.
    ASSERT_TRUE(none.AddChannelList("[Common]\nChannelCount=0\n[Channel0]\nId=5\nIndexName=x\nMethod=bin\n"));
    EXPECT_TRUE(none.channels().isEmpty());
    EXPECT_FALSE(none.AddChannelList("this is no ini text"));
}

TEST_F(ChannelListTest, SelfDefinedInstallFolderMustLieUnderAnAllowedRoot)
{
    QTemporaryDir root;
    settings.installRoots = QStringList {root.path()};
    // The variable is expanded inside the folder setting, and stays set for the rest of the test
    // process.
    qputenv("FM_TEST_INSTALL_ROOT", root.path().toLocal8Bit());
    // Ends in "SelfDefineInstallPath=", so each case's folder completes the last line.
    const QByteArray channel = "Method=bin\nUseSelfDefineInstallPath=1\nServer0=https://m.test/\nSelfDefineInstallPath=";
    struct Case {
        QByteArray folder;
        bool kept;
    };
    // The program folder is accepted without being in installRoots. "/../elsewhere" begins with an
    // allowed root but leads out of it, so comparing the start of the text alone wouldn't do.
    // "//double" is refused even though it lies below the root, and a variable that isn't set
    // makes the path unusable.
    const Case cases[] = {
        {"%FM_TEST_INSTALL_ROOT%/plugins", true},
        {root.path().toUtf8() + "/sub/dir/", true},
        {settings.programDir.toUtf8() + "addon", true},
        {"%FM_TEST_INSTALL_ROOT%/../elsewhere", false},
        {"/etc", false},
        {"relative/path", false},
        {root.path().toUtf8() + "//double", false},
        {"%FM_TEST_UNSET_VARIABLE%/x", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        IniText ini;
        ASSERT_TRUE(ini.parse("[Common]\nChannelCount=1\n[Channel0]\nIndexName=own\n" + channel + c.folder + "\n"));
        const QList<ChannelConfig> list = ParseChannelList(ini, 1, settings, logs.sink());
        // A refused folder costs the whole channel; it isn't kept with some default folder
        // instead.
        ASSERT_EQ(list.size(), c.kept ? 1 : 0);
        if (c.kept) {
            // The first case is written without a final slash, so the parser must have added it.
            EXPECT_TRUE(list[0].installFolder.endsWith('/'));
        }
    }
    // Asking for an own folder without naming one drops the channel too.
    IniText missing;
    ASSERT_TRUE(missing.parse("[Common]\nChannelCount=1\n[Channel0]\nIndexName=own\nMethod=bin\nUseSelfDefineInstallPath=1\n"
                              "Server0=https://m.test/\n"));
    EXPECT_TRUE(ParseChannelList(missing, 1, settings, logs.sink()).isEmpty());
}

TEST_F(ChannelListTest, LocalFolderCheckFindsAnApplicableChannelIndex)
{
    QTemporaryDir lan;
    writeExtern("[Common]\nChannelCount=2\n[Channel0]\nIndexName=plugin\nMethod=bin\nCheckFile=PlugIn\n"
                "[Channel1]\nIndexName=indexfmrecovery64\nMethod=bin\nCheckFile=gone\n");
    struct Case {
        const char *indexFile; // below <folder>/fmdata/
        bool kid;
        int result;
    };
    // A result of 0 means that an index file of an applicable channel was found, -1 that none was.
    // In the last case plugin.kid exists and its channel applies, but other.txt belongs to no
    // channel.
    const Case cases[] = {
        {nullptr, false, -1},
        {"plugin.txt", false, -1},                // its CheckFile has no ".kid" twin
        {"plugin.txt", true, 0},                  // the CheckFile is lower-cased before ".kid" is appended
        {"indexfmrecovery64.txt", false, -1},     // the file's entry replaced the built-in one and does not apply
        {"other.txt", true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.indexFile ? c.indexFile : "none");
        // This removes the folder itself along with its contents, so it is made again. Together
        // with the removal of plugin.kid it keeps one case's files from satisfying the next.
        QDir(lan.path()).removeRecursively();
        QDir().mkpath(lan.path());
        QFile::remove(dir.path() + "/plugin.kid");
        if (c.indexFile)
            WriteFile(lan.path() + "/fmdata/" + c.indexFile, "[info]\n");
        if (c.kid)
            WriteFile(dir.path() + "/plugin.kid", "");
        EXPECT_EQ(CheckLocalFolderIndex(lan.path(), settings.programDir), c.result); // no trailing '/' given
    }
    // The built-in channel alone, and the command line's filters.
    QFile::remove(dir.path() + "/ressrc/chs/sarnic.svr");
    // With sarnic.svr gone, the built-in entry counts again, and it has no unmet CheckFile. The
    // same index file that failed in the table is therefore found now.
    WriteFile(lan.path() + "/fmdata/indexfmrecovery64.txt", "[info]\n");
    EXPECT_EQ(CheckLocalFolderIndex(lan.path() + "/", settings.programDir), 0);
    LanFolderFilters onlyFast;
    // The built-in channel's method is bin, so this filter rejects it and the result turns from 0
    // to -1 with the files unchanged.
    onlyFast.type = [](const QString &method) { return method.compare("fast", Qt::CaseInsensitive) == 0; };
    EXPECT_EQ(CheckLocalFolderIndex(lan.path(), settings.programDir, onlyFast), -1);
}

} // namespace

TEST_F(ChannelListTest, TheServiceSwitchesDropChannelsByMethodAndNameThem)
{
    auto configs = [] {
        QList<ChannelConfig> list;
        // The first element spells out std::pair so that the list's element type can be deduced;
        // the plain braces after it depend on that.
        for (const auto &[name, method] : {std::pair{"indexmain", "normal"}, {"indexvqg", "VQG"}, {"indexquick", "FAST"},
                                           {"indexdefend", "defend"}, {"indexengine", "bin"}, {"indexdata", "data"}})
        {
            ChannelConfig c;
            c.indexName = QString::fromLatin1(name);
            c.method = QString::fromLatin1(method);
            list.append(c);
        }
        return list;
    };
    auto names = [](const QList<ChannelConfig> &list) {
        QStringList out;
        for (const ChannelConfig &c : list)
            out << c.indexName;
        return out;
    };
    // Normal switch off: the set-apart methods (any case) and the engine channel stay.
    QList<ChannelConfig> list = configs();
    // Changes the list in place and returns the names it took out. indexengine has the ordinary
    // method bin and stays only because its name matches the second argument, in which case is
    // ignored; indexmain and indexdata have neither ground for staying.
    EXPECT_EQ(SplitSpecialChannels(&list, "INDEXENGINE"), QStringList({"indexmain", "indexdata"}));
    EXPECT_EQ(names(list), QStringList({"indexvqg", "indexquick", "indexdefend", "indexengine"}));
    // Fast switch off: "FAST" counts as "fast"; the order of the rest stays.
    EXPECT_EQ(DisableChannelByMethod(&list, "fast", logs.sink()), QStringList{"indexquick"});
    EXPECT_EQ(names(list), QStringList({"indexvqg", "indexdefend", "indexengine"}));
    // The log text is compared as it stands, "channle" included, so a changed spelling in the
    // message must be changed here as well.
    EXPECT_TRUE(logs.has("KUpdateInst::DisableChannelByMethod method:fast delete channle:indexquick"));
    // A second call finds no fast channel left and returns an empty list, so repeating it does no
    // harm.
    EXPECT_TRUE(DisableChannelByMethod(&list, "fast", logs.sink()).isEmpty());
}

TEST_F(ChannelListTest, TheListsTryNoAsARunReadsItAtItsEnd)
{
    // A missing list and a list without a TryNo both give -1, so a caller can't tell them apart.
    // It is the same value that ReadChannelLists takes for a registry without a number.
    EXPECT_EQ(ExternChannelListTryNo(settings.programDir), -1) << "no list";
    writeExtern("[Common]\nChannelCount=0\n");
    EXPECT_EQ(ExternChannelListTryNo(settings.programDir), -1) << "no TryNo";
    writeExtern("[Common]\nTryNo=1027\n");
    EXPECT_EQ(ExternChannelListTryNo(settings.programDir), 1027);
}
