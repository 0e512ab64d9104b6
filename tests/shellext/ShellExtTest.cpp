// The file-manager extension end to end: the library loaded as a component
// server (class factory, reference counts, unloading), its menus on real files,
// folders, a mount root and the trash with the argument vectors that reach a
// stand-in pkexec and Veskar, its registration into a test registry root and
// the file managers' action files, and the 32-bit build.
#include "FmTestSupport.h"
#include "NembraHost.h"
#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <ostream>

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace fmcom;
namespace reg = fmplat::reg;

// Readable failures: texts as UTF-8 rather than as arrays of 16-bit units.
void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
// Googletest finds PrintTo by argument-dependent lookup, so both overloads stand in the global
// namespace beside Qt's types; moved into the unnamed namespace below, they would no longer be
// found.
void PrintTo(const QStringList &list, std::ostream *os) { *os << "[" << list.join(" | ").toStdString() << "]"; }

namespace {

// The text form must match what FormatGuid returns and what registration writes, as it is compared
// with both and also spliced into key paths.
const char *const kClsid = "{829D1366-1D31-47C6-A1BC-0354FB3DCF43}";
// The keys below which registration adds ContextMenuHandlers and its own entry. Unregistration
// removes the entry but has to leave these parents in place.
const QStringList kHandlerParents{"Drive\\shellex", "Folder\\shellex", "Directory\\shellex",
                                  "Directory\\Background\\shellex", "*\\ShellEx"};

// One row of a menu table. The position in expectedArgs is also the command offset, so argument 0
// belongs to the item "0 ...". Two empty lists mean that no item is inserted and nothing is
// started.
struct TargetCase {
    const char *name;
    QStringList target;        // the host's target arguments
    QStringList expectedItems; // "OFFSET VERB EDGE TEXT"
    QStringList expectedArgs;  // the Veskar argument of each item, in order
};

// A program folder of its own per test: the library, fmreg, the launcher, a
// stand-in Veskar and the settings file; the registry, the action folders,
// the home folder and the argument log under the same temporary folder.
class ShellExtTest : public ::testing::Test {
protected:
    // The variables set here serve both sides: code loaded into the test process and the programs
    // it starts, which inherit them. They have to be in place before the first registry call or
    // host run of a test.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.filePath("program");
        QDir().mkpath(m_program);
        QDir().mkpath(m_dir.filePath("home/Documents"));
        QDir().mkpath(m_dir.filePath("data"));
        copy(FM_NEMBRA64, "libNembra64.so");
        copy(FM_FMREG, "fmreg");
        copy(FM_NEMBRA_LAUNCH, "nembra-launch");
        // The recorder picks its role from its own file name, so this copy logs as "veskar", while
        // the same program started from FM_ARGV_RECORDER logs as "pkexec".
        copy(FM_ARGV_RECORDER, "Veskar");
        qputenv("FM_REGISTRY_ROOT", QFile::encodeName(m_dir.filePath("registry")));
        qputenv("FM_SHELL_DATA_DIR", QFile::encodeName(m_dir.filePath("share")));
        qputenv("FM_PKEXEC", FM_ARGV_RECORDER);
        qputenv("FM_ARGV_LOG", QFile::encodeName(log()));
        qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("home/.config")));
        // LC_ALL and LC_MESSAGES outrank LANG. Left over from the developer's session, they would
        // decide the language in place of the LANG value a test sets.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
        // The default for the tests: English menu texts whatever LANG says, and the Shred item
        // switched on.
        settings("37EDSTRING", "37EDSTRING");
    }

    // QFile::copy does not overwrite, so a name can be used once per test. The ASSERT ends only
    // this helper, not the test that called it.
    void copy(const char *from, const QString &name)
    {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(from), m_program + "/" + name)) << name.toStdString();
    }
    QString lib() const { return m_program + "/libNembra64.so"; }
    QString log() const { return m_dir.filePath("argv.log"); }
    // Rewrites the whole file. A null string leaves its line out, while an empty one writes the
    // key without a value: settings(QString(), "") gives "[General]" followed by
    // "enable_file_shred=" and no LanguageID line.
    void settings(const QString &language, const QString &shred)
    {
        QFile f(m_program + "/fm_user_data.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The stream is a temporary, so it flushes into the file at the end of this statement,
        // before f closes.
        QTextStream(&f) << "[General]\n"
                        << (language.isNull() ? "" : "LanguageID=" + language + "\n")
                        << (shred.isNull() ? "" : "enable_file_shred=" + shred + "\n");
    }
    // Creates a small real file in the data folder. It is closed, and so completely written, by
    // the time the path is returned to the caller.
    QString file(const QString &name)
    {
        const QString path = m_dir.filePath("data/" + name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("content");
        return path;
    }

    // One menu in a fresh host process; its printed lines.
    // A 32-bit host runs through qemu-i386 where the kernel runs no 32-bit programs.
    QStringList host(const QStringList &args, const QString &program = FM_TEST_HOST, const QString &emulator = {})
    {
        // The log is only ever appended to, so an old one would add the starts of an earlier run
        // to this one's.
        QFile::remove(log());
        QByteArray out;
        // The option -L / makes qemu look for the 32-bit program's ELF loader and libraries from
        // the real root.
        const int rc = emulator.isEmpty() ? fmtest::Run(program, args, &out, 60000)
                                          : fmtest::Run(emulator, QStringList{"-L", "/", program} + args, &out, 60000);
        // The host exits with 1 when loading fails and 2 without a target. A refused init or a
        // failed command still exits with 0 and shows only in the printed lines.
        EXPECT_EQ(rc, 0) << out.toStdString();
        return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    }
    // Keeps the item lines and cuts the five characters of "item ", so "item 0 shred 16 Shred
    // Files" becomes "0 shred 16 Shred Files", the form used in the tables.
    static QStringList items(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith("item "))
                out << l.mid(5);
        return out;
    }
    // The logged starts: "pkexec\t<Veskar>\t<argument>" and "veskar\t<argument>".
    QStringList logged(int expected)
    {
        QStringList lines;
        // Polls because the started programs may write after the host has ended. On a timeout the
        // lines read so far are returned and the caller's comparison reports the difference. With
        // expected 0 the condition holds at the first check.
        fmtest::WaitFor([&] {
            QFile f(log());
            // A log that does not exist yet counts as empty, since the recorder creates it with
            // its first line.
            lines = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                                : QStringList();
            return lines.size() >= expected;
        }, 10000);
        return lines;
    }
    // Each case in a fresh host that runs every inserted item: the items, the
    // results and what reached the stand-in pkexec and Veskar.
    void runTable(const QList<TargetCase> &cases, const QStringList &load, const QString &program = FM_TEST_HOST,
                  const QString &emulator = {})
    {
        for (const TargetCase &c : cases) {
            SCOPED_TRACE(c.name);
            // The target has to come last: the host takes everything after --files as paths, so an
            // option placed behind it would become part of the selection.
            const QStringList lines = host(load + QStringList{"--invoke-all"} + c.target, program, emulator);
            // A refused init ends the whole table here, as the later checks would say nothing
            // useful; the other checks let the remaining rows run.
            ASSERT_TRUE(lines.contains("init 00000000")) << lines.join('\n').toStdString();
            EXPECT_EQ(items(lines), c.expectedItems);
            QStringList expectedLog;
            // Each command leaves two lines, because the recorder logs as pkexec and then runs its
            // first argument, which logs again. For "-scan:/" these are pkexec with the Veskar
            // path and "-scan:/", then veskar with "-scan:/". The recorder escapes backslashes,
            // tabs and line breaks, so table arguments must be free of them to match.
            for (const QString &arg : c.expectedArgs)
                expectedLog << "pkexec\t" + m_program + "/Veskar\t" + arg << "veskar\t" + arg;
            QStringList got = logged(expectedLog.size());
            // Two items start two independent chains whose lines can mix in the log. Sorting both
            // lists drops the order but still catches missing, extra and doubled lines.
            got.sort();
            expectedLog.sort();
            EXPECT_EQ(got, expectedLog);
            // Offsets count from 0 in menu order, so the row with two arguments needs "invoke 0
            // 00000000" and "invoke 1 00000000".
            for (int i = 0; i < c.expectedArgs.size(); ++i)
                EXPECT_TRUE(lines.contains(QString("invoke %1 00000000").arg(i)));
        }
    }
    // Runs the library's registration inside the test process, where it sees the environment from
    // SetUp. The checks are EXPECT because an ASSERT cannot be used in a function that returns a
    // value; a missing export comes back as E_FAIL.
    HRESULT registerServer()
    {
        void *h = dlopen(QFile::encodeName(lib()).constData(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(h, nullptr) << dlerror();
        auto fn = reinterpret_cast<DllRegisterServerFn>(dlsym(h, "DllRegisterServer"));
        return fn ? fn() : E_FAIL;
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // registry, log and set of action files.
    QTemporaryDir m_dir;
    QString m_program;
};

TEST_F(ShellExtTest, ServerHandsOutOnlyItsClassAndCountsReferencesAndLocks)
{
    ASSERT_EQ(registerServer(), S_OK);
    // The library as a file manager finds it: handler key, class id, InprocServer32.
    GUID clsid{};
    std::string why;
    const std::string path = nembra::host::ResolveHandlerLibrary((m_program + "/fmreg").toStdString(), "Directory",
                                                                 &clsid, &why);
    ASSERT_EQ(QString::fromStdString(path), lib()) << why;
    EXPECT_EQ(FormatGuid(clsid), kClsid);
    nembra::host::Server server;
    ASSERT_TRUE(nembra::host::LoadServer(path, &server, &why)) << why;

    // Flipping the lowest bit of the last byte gives an id that differs from the real one in a
    // single bit, so a server comparing only part of the id would fail here.
    GUID other = clsid;
    other.data4[7] ^= 1;
    // Starts as a non-null dummy, so that the null check below proves the server cleared the
    // pointer when it refused. The same trick is used for the refused QueryInterface further down.
    void *out = reinterpret_cast<void *>(0x1);
    EXPECT_EQ(server.getClassObject(&other, &IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(server.getClassObject(&clsid, &IID_IClassFactory, nullptr), E_POINTER);

    IClassFactory *factory = nullptr;
    ASSERT_EQ(server.getClassObject(&clsid, &IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK);
    EXPECT_EQ(server.canUnloadNow(), S_OK) << "the factory alone holds no lock";
    IContextMenu *menu = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IContextMenu, reinterpret_cast<void **>(&menu)), S_OK);
    // A living menu object keeps the library loaded: S_FALSE tells the host that it must not
    // unload yet.
    EXPECT_EQ(server.canUnloadNow(), S_FALSE);
    // The object starts with one reference from CreateInstance. AddRef makes it 2 and the two
    // QueryInterface calls below 3 and 4, so the releases return 3, 2, 1 and 0. This works only
    // while both interfaces share one counter.
    EXPECT_EQ(menu->AddRef(), 2u);
    IShellExtInit *init = nullptr;
    ASSERT_EQ(menu->QueryInterface(IID_IShellExtInit, reinterpret_cast<void **>(&init)), S_OK);
    IUnknown *unknown = nullptr;
    ASSERT_EQ(init->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&unknown)), S_OK);
    // Compares plain addresses: the object answers IID_IUnknown with its IShellExtInit part.
    // Handing out another base class as IUnknown would fail here.
    EXPECT_EQ(static_cast<void *>(unknown), static_cast<void *>(init)) << "one identity";
    void *none = reinterpret_cast<void *>(0x1);
    EXPECT_EQ(menu->QueryInterface(IID_IClassFactory, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(unknown->Release(), 3u);
    EXPECT_EQ(init->Release(), 2u);
    EXPECT_EQ(menu->Release(), 1u);
    EXPECT_EQ(server.canUnloadNow(), S_FALSE);
    EXPECT_EQ(menu->Release(), 0u);
    EXPECT_EQ(server.canUnloadNow(), S_OK);

    // A server lock has to hold the library without any object alive, and giving it back has to
    // free it again.
    ASSERT_EQ(factory->LockServer(1), S_OK);
    EXPECT_EQ(server.canUnloadNow(), S_FALSE);
    ASSERT_EQ(factory->LockServer(0), S_OK);
    EXPECT_EQ(server.canUnloadNow(), S_OK);
    factory->Release();
}

// Registration comes first because the host gets only fmreg and looks the library up by the class
// key of each target, so every row covers that lookup too.
TEST_F(ShellExtTest, TargetTableGivesItemsAndArgumentVectors)
{
    ASSERT_EQ(registerServer(), S_OK);
    const QString data = m_dir.filePath("data");
    // The names are chosen for their edges: a blank that must survive into the argument, program
    // names that get their own Recover text, and a bar, which is also the separator between
    // shredded paths.
    const QString ax = file("a x.doc"), b = file("b.doc"), wechat = file("WeChat.exe"), qq = file("qq.exe"),
                  myqq = file("myqq.exe"), piped = file("a|b.doc");
    const QString docs = m_dir.filePath("home/Documents");
    // Several paths travel in one argument joined by '|', so a selection with a bar in any name
    // gets no items at all. Plain files get only Shred, a folder background only Recover. A
    // trailing slash given by the host, as in the documents row, reaches Veskar unchanged.
    const QList<TargetCase> cases{
        {"one file", {"--files", ax}, {"0 shred 16 Shred Files"}, {"-shred:" + ax}},
        {"two files", {"--files", ax, b}, {"0 shred 16 Shred Files"}, {"-shred:" + ax + "|" + b}},
        {"folder", {"--files", data}, {"0 recover 16 Recover deleted files", "1 shred 16 Shred Files"},
         {"-scan:" + data, "-shred:" + data}},
        {"background", {"--background", data}, {"0 recover 16 Recover deleted files"}, {"-scan:" + data}},
        {"documents", {"--files", docs + "/"}, {"0 recover 16 Recover deleted documents", "1 shred 16 Shred Files"},
         {"-scan:" + docs + "/", "-shred:" + docs + "/"}},
        {"mount root", {"--files", "/"}, {"0 recover 16 Recover deleted files", "1 shred 16 Shred Files"},
         {"-scan:/", "-shred:/"}},
        {"trash", {"--trash"},
         {"0 recover 16 Recover emptied files", "1 shred 16 Permanently shred files in the Recycle Bin"},
         {"-scan:$recyclebin", "-shred:$recyclebin"}},
        {"trash background", {"--trash-background"},
         {"0 recover 16 Recover emptied files", "1 shred 16 Permanently shred files in the Recycle Bin"},
         {"-scan:$recyclebin", "-shred:$recyclebin"}},
        {"wechat", {"--files", wechat}, {"0 recover 16 Recover WeChat files", "1 shred 16 Shred Files"},
         {"-scan:$wechat", "-shred:" + wechat}},
        {"qq", {"--files", qq}, {"0 recover 16 Recover QQ files", "1 shred 16 Shred Files"},
         {"-scan:$qq", "-shred:" + qq}},
        {"myqq", {"--files", myqq}, {"0 recover 16 Recover QQ files", "1 shred 16 Shred Files"},
         {"-scan:$qq", "-shred:" + myqq}},
        {"name with a bar", {"--files", piped}, {}, {}},
        {"bar among two", {"--files", ax, piped}, {}, {}},
    };
    runTable(cases, {"--registry", m_program + "/fmreg"});
}

TEST_F(ShellExtTest, EmptyDropListAndUnknownBackgroundAreRefused)
{
    // 80070057 is E_INVALIDARG. The library is given directly with --lib, so no registration is
    // needed, and "missing" is a path that this test does not create.
    EXPECT_TRUE(host({"--lib", lib(), "--nothing"}).contains("init 80070057"));
    EXPECT_TRUE(host({"--lib", lib(), "--background", m_dir.filePath("missing")}).contains("init 80070057"));
}

TEST_F(ShellExtTest, LanguageAndShredSwitchComeFromSettingsAndLocale)
{
    // Null and empty strings differ here: null leaves the line out of the settings file, empty
    // writes a key without a value.
    struct Case {
        QString language, shred;
        const char *lang;
        const char *recover; // the folder's Recover text
        bool shredItem;
    };
    // A stored language wins over LANG, as the first two rows show with Chinese and English
    // crossed. Without one LANG decides, and de_DE ends up with English. The Shred item needs
    // exactly "37EDSTRING": a missing, empty, different or lower-case value switches it off.
    const QList<Case> cases{
        {"36EDSTRING", "37EDSTRING", "en_US.UTF-8", "恢复误删文件", true},
        {"37EDSTRING", "37EDSTRING", "zh_CN.UTF-8", "Recover deleted files", true},
        {"34EDSTRING", "37EDSTRING", "en_US.UTF-8", "削除されたファイルを復元", true},
        {QString(), "37EDSTRING", "zh_CN.UTF-8", "恢复误删文件", true},
        {"35EDSTRING", QString(), "ja_JP.UTF-8", "削除されたファイルを復元", false},
        {QString(), "", "de_DE.UTF-8", "Recover deleted files", false},
        {QString(), "36EDSTRING", "de_DE.UTF-8", "Recover deleted files", false},
        {QString(), "37edstring", "en_US.UTF-8", "Recover deleted files", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.language.toStdString() + " " + c.shred.toStdString());
        settings(c.language, c.shred);
        // Has to be set before host() starts the process that reads it.
        qputenv("LANG", c.lang);
        const QStringList folder = items(host({"--lib", lib(), "--files", m_dir.filePath("data")}));
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_EQ(folder[0], QString("0 recover 16 ") + QString::fromUtf8(c.recover));
        // Recover is there in every row, so the switch changes the count from 2 to 1 and Recover
        // keeps offset 0.
        EXPECT_EQ(folder.size(), c.shredItem ? 2 : 1);
        const QStringList trash = items(host({"--lib", lib(), "--trash"}));
        EXPECT_EQ(trash.size(), c.shredItem ? 2 : 1) << "the trash follows the same switch";
    }
}

TEST_F(ShellExtTest, DefaultOnlyStringVerbsAndMissingVeskar)
{
    const QString data = m_dir.filePath("data");
    // Flag 1 is CMF_DEFAULTONLY, with which the host wants only a default command. The extension
    // adds nothing but still answers with success.
    QStringList lines = host({"--lib", lib(), "--flags", "1", "--files", data});
    EXPECT_TRUE(lines.contains("query 00000000"));
    EXPECT_TRUE(items(lines).isEmpty());

    lines = host({"--lib", lib(), "--invoke-string", "--files", data});
    // A successful query carries the highest offset used plus one: Recover is 0 and Shred is 1,
    // which gives 2.
    EXPECT_TRUE(lines.contains("query 00000002"));
    // The host passes the text "recover" instead of an offset and prints -1 for it. The extension
    // refuses it, although the item reports that same word as its verb.
    EXPECT_TRUE(lines.contains("invoke -1 80070057")) << lines.join('\n').toStdString();
    // Only offsets 0 and 1 exist in a folder's menu, so 7 must be refused rather than mapped to
    // some command.
    lines = host({"--lib", lib(), "--invoke-offset", "7", "--files", data});
    EXPECT_TRUE(lines.contains("invoke 7 80070057"));

    // The icon follows the menu's edge, clamped to 16..48, and is not empty.
    lines = host({"--lib", lib(), "--edge", "64", "--files", data});
    EXPECT_EQ(items(lines).value(0), "0 recover 48 Recover deleted files");

    ASSERT_TRUE(QFile::remove(m_program + "/Veskar"));
    lines = host({"--lib", lib(), "--invoke-all", "--files", data});
    EXPECT_TRUE(lines.contains("invoke 0 00000000")) << "Recover reports success";
    EXPECT_TRUE(lines.contains("invoke 1 80070057")) << "Shred reports the missing program";
    EXPECT_FALSE(QFile::exists(log())) << "nothing was started";
}

// Registration into a test root: the script table's keys, parents kept, and the
// file managers' action files.
TEST_F(ShellExtTest, RegisterAndUnregisterFollowTheTable)
{
    // Something of another program under the same parents, and a stale value
    // inside our class key, which registration replaces whole.
    reg::SetString(reg::Hive::ClassesRoot, "Directory\\shellex\\ContextMenuHandlers\\Other", "", "{other}");
    reg::SetString(reg::Hive::ClassesRoot, QString("CLSID\\") + kClsid + "\\Stale", "", "x");
    ASSERT_EQ(registerServer(), S_OK);

    const QString cls = QString("CLSID\\") + kClsid;
    QString value;
    EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, cls, "", &value));
    EXPECT_EQ(value, "KrintoShellExtINTL class");
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, cls + "\\Stale"));
    EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, cls + "\\Programmable"));
    EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, cls + "\\InprocServer32", "", &value));
    // The registered path is that of the very file that was loaded, here the copy in the test's
    // program folder.
    EXPECT_EQ(value, lib());
    EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, cls + "\\InprocServer32", "ThreadingModel", &value));
    EXPECT_EQ(value, "Apartment");
    EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, cls + "\\TypeLib", "", &value));
    EXPECT_EQ(value, "{A9B70C37-914A-400E-9A89-CE4C0FEA119E}");
    EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, cls + "\\Version", "", &value));
    EXPECT_EQ(value, "1.0");
    for (const QString &parent : kHandlerParents) {
        EXPECT_TRUE(reg::GetString(reg::Hive::ClassesRoot, parent + "\\ContextMenuHandlers\\KrintoShellExtINTL", "",
                                   &value))
            << parent.toStdString();
        EXPECT_EQ(value, kClsid);
    }
    const QString share = m_dir.filePath("share");
    EXPECT_TRUE(QFile::exists(share + "/kio/servicemenus/fennmark-nembra.desktop"));
    EXPECT_TRUE(QFile::exists(share + "/nemo/actions/fennmark-nembra-recover.nemo_action"));
    EXPECT_TRUE(QFile::exists(share + "/nemo/actions/fennmark-nembra-shred.nemo_action"));

    void *h = dlopen(QFile::encodeName(lib()).constData(), RTLD_NOW | RTLD_LOCAL);
    auto unregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(h, "DllUnregisterServer"));
    ASSERT_NE(unregisterServer, nullptr);
    // Unregistration has to take away just its own keys and files. The shared CLSID key, the
    // handler parents and the other program's entry set up at the start must all remain.
    ASSERT_EQ(unregisterServer(), S_OK);
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, cls));
    EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, "CLSID"));
    for (const QString &parent : kHandlerParents) {
        EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, parent + "\\ContextMenuHandlers")) << parent.toStdString();
        EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, parent + "\\ContextMenuHandlers\\KrintoShellExtINTL"));
    }
    EXPECT_TRUE(reg::KeyExists(reg::Hive::ClassesRoot, "Directory\\shellex\\ContextMenuHandlers\\Other"));
    EXPECT_FALSE(QFile::exists(share + "/kio/servicemenus/fennmark-nembra.desktop"));
    EXPECT_FALSE(QFile::exists(share + "/nemo/actions/fennmark-nembra-recover.nemo_action"));
    dlclose(h);
}

// The registry tool runs only when nobody else could have changed it.
TEST_F(ShellExtTest, RegistrationRefusesAToolOthersCanChange)
{
    QFile tool(m_program + "/fmreg");
    // Adds the one permission bit and keeps the rest, so the tool could still run and the refusal
    // can only come from that bit.
    ASSERT_TRUE(tool.setPermissions(tool.permissions() | QFileDevice::WriteOther));
    EXPECT_EQ(registerServer(), SELFREG_E_CLASS);
    // A refusal must leave nothing half done: neither the class key nor the action files are
    // written.
    EXPECT_FALSE(reg::KeyExists(reg::Hive::ClassesRoot, QString("CLSID\\") + kClsid));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("share/kio/servicemenus/fennmark-nembra.desktop")));
}

TEST_F(ShellExtTest, InstallForTheUserWritesUnderTheUsersClasses)
{
    void *h = dlopen(QFile::encodeName(lib()).constData(), RTLD_NOW | RTLD_LOCAL);
    auto install = reinterpret_cast<DllInstallFn>(dlsym(h, "DllInstall"));
    ASSERT_NE(install, nullptr);
    // The first argument chooses between installing (1) and removing (0). The scope word is
    // accepted in either case, "USER" here and "user" below.
    ASSERT_EQ(install(1, "USER"), S_OK);
    const QString cls = QString("Software\\Classes\\CLSID\\") + kClsid;
    QString value;
    EXPECT_TRUE(reg::GetString(reg::Hive::CurrentUser, cls + "\\InprocServer32", "", &value));
    EXPECT_EQ(value, lib());
    EXPECT_TRUE(reg::KeyExists(reg::Hive::CurrentUser,
                               "Software\\Classes\\Directory\\Background\\shellex\\ContextMenuHandlers\\KrintoShellExtINTL"));
    // The per-user install must not touch the machine-wide classes.
    EXPECT_FALSE(reg::KeyExists(reg::Hive::LocalMachine, QString("Software\\Classes\\CLSID\\") + kClsid));
    ASSERT_EQ(install(0, "user"), S_OK);
    EXPECT_FALSE(reg::KeyExists(reg::Hive::CurrentUser, cls));
    EXPECT_TRUE(reg::KeyExists(reg::Hive::CurrentUser, "Software\\Classes\\Directory\\Background\\shellex\\ContextMenuHandlers"));
    dlclose(h);
}

// The Exec line of a desktop entry as a file manager splits it: the file's
// string escapes first, then the quoting rules; %F becomes the selection.
QStringList splitExec(const QString &exec, const QStringList &selection)
{
    QString text;
    for (int i = 0; i < exec.size(); ++i) {
        // Turns \s into a blank, \n into a line break and any other escaped character into itself,
        // so a doubled backslash becomes a single one for the quoting pass. A lone backslash at
        // the very end stays.
        if (exec[i] == '\\' && i + 1 < exec.size()) {
            const QChar n = exec[++i];
            text += n == 's' ? QChar(' ') : n == 'n' ? QChar('\n') : n;
        } else {
            text += exec[i];
        }
    }
    QStringList args;
    QString current;
    // The flag any records that an argument has begun, even if it is still empty: "" in quotes
    // yields an empty argument, while several blanks in a row yield none.
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '\\' && i + 1 < text.size())
                current += text[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == '"') {
            // Quotes may open in the middle of a word: a"b c" becomes the single argument ab c.
            quoted = any = true;
        } else if (c == ' ') {
            if (any)
                args << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        args << current;
    QStringList out;
    for (const QString &a : args) {
        // Only an argument that is exactly %F is replaced, by one argument per path. This happens
        // after splitting, so a blank in a file name cannot break it apart, and an empty selection
        // adds nothing. Elsewhere %% stands for a single percent sign.
        if (a == "%F")
            out << selection;
        else
            out << QString(a).replace("%%", "%");
    }
    return out;
}

TEST_F(ShellExtTest, ServiceMenuRunsTheLauncherWithTheSelection)
{
    ASSERT_EQ(registerServer(), S_OK);
    QFile f(m_dir.filePath("share/kio/servicemenus/fennmark-nembra.desktop"));
    EXPECT_TRUE(f.permissions() & QFileDevice::ExeOther) << "KDE runs only executable service menus";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            group = line.mid(1, line.size() - 2);
            ASSERT_FALSE(groups.contains(group)) << "group twice: " << group.toStdString();
            // Creates the group even when no key follows, so that a second header of the same name
            // is noticed.
            groups[group];
            continue;
        }
        const int eq = line.indexOf('=');
        // Rejects lines without an equals sign and lines with an empty key. Only the first sign
        // splits, so a value may contain further ones.
        ASSERT_GT(eq, 0) << line.toStdString();
        ASSERT_FALSE(group.isEmpty());
        groups[group][line.left(eq)] = line.mid(eq + 1);
    }
    const auto entry = groups.value("Desktop Entry");
    EXPECT_EQ(entry.value("Type"), "Service");
    EXPECT_EQ(entry.value("X-KDE-ServiceTypes"), "KonqPopupMenu/Plugin");
    EXPECT_TRUE(entry.value("MimeType").split(';').contains("inode/directory"));
    const QStringList actions = entry.value("Actions").split(';', Qt::SkipEmptyParts);
    ASSERT_EQ(actions, (QStringList{"fennmarkRecover", "fennmarkShred"}));
    for (const QString &a : actions) {
        const auto action = groups.value("Desktop Action " + a);
        EXPECT_FALSE(action.value("Name").isEmpty());
        EXPECT_FALSE(action.value("Name[zh_CN]").isEmpty());
        // The blank before %F makes it an argument of its own, which splitExec needs in order to
        // expand it.
        EXPECT_TRUE(action.value("Exec").endsWith(" %F")) << action.value("Exec").toStdString();
    }
    EXPECT_EQ(groups.value("Desktop Action fennmarkShred").value("Name"), "Shred Files");

    // Running the Recover command on a folder with a blank in its name.
    const QString folder = m_dir.filePath("data/my photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList argv = splitExec(groups.value("Desktop Action fennmarkRecover").value("Exec"), {folder});
    ASSERT_EQ(argv.value(0), m_program + "/nembra-launch");
    // The launcher is run directly, not through host(), so the old log has to be removed by hand
    // before each run.
    QFile::remove(log());
    QByteArray out;
    ASSERT_EQ(fmtest::Run(argv[0], argv.mid(1), &out, 60000), 0) << out.toStdString();
    QStringList got = logged(2);
    got.sort();
    EXPECT_EQ(got, (QStringList{"pkexec\t" + m_program + "/Veskar\t-scan:" + folder, "veskar\t-scan:" + folder}));

    // The Shred command on one file; on a folder background nothing applies.
    const QString doc = file("c.doc");
    argv = splitExec(groups.value("Desktop Action fennmarkShred").value("Exec"), {doc});
    QFile::remove(log());
    ASSERT_EQ(fmtest::Run(argv[0], argv.mid(1), &out, 60000), 0) << out.toStdString();
    EXPECT_TRUE(logged(2).contains("veskar\t-shred:" + doc));
    // The launcher reports that no command fits with exit code 3, in line with the background
    // menu, which has no Shred item.
    EXPECT_EQ(fmtest::Run(m_program + "/nembra-launch", {"shred", "--background", folder}, &out, 60000), 3);
}

// The 32-bit library in its 32-bit host: the same table, Chinese on an English system.
TEST_F(ShellExtTest, ThirtyTwoBitBuildPassesTheTableInChinese)
{
    if (!QFile::exists(FM_TEST_HOST32) || !QFile::exists(FM_NEMBRA32))
        GTEST_SKIP() << "no 32-bit build (install g++-multilib and configure again)";
    QString emulator;
    // Probes whether the program can be started at all. Given no library, the host fails to load
    // and exits with 1, so a negative result means that it did not run.
    if (fmtest::Run(FM_TEST_HOST32, {"--nothing"}) < 0) {
        if (!fmtest::HaveTool("qemu-i386"))
            GTEST_SKIP() << "this kernel runs no 32-bit programs and qemu-i386 (qemu-user) is missing";
        emulator = "qemu-i386";
    }
    copy(FM_NEMBRA32, "libNembra.so");
    const QString lib32 = m_program + "/libNembra.so";
    const QString data = m_dir.filePath("data");
    const QString ax = file("a x.doc"), b = file("b.doc"), myqq = file("myqq.exe"), piped = file("a|b.doc");
    // SetUp's settings and English LANG still apply, yet this library answers in Chinese. Which
    // items appear and which arguments they pass must be the same as in the 64-bit build.
    const QList<TargetCase> cases{
        {"two files", {"--files", ax, b}, {"0 shred 16 文件粉碎"}, {"-shred:" + ax + "|" + b}},
        {"folder", {"--files", data}, {"0 recover 16 恢复误删文件", "1 shred 16 文件粉碎"},
         {"-scan:" + data, "-shred:" + data}},
        {"background", {"--background", data}, {"0 recover 16 恢复误删文件"}, {"-scan:" + data}},
        {"documents", {"--files", m_dir.filePath("home/Documents")}, {"0 recover 16 恢复误删文档", "1 shred 16 文件粉碎"},
         {"-scan:" + m_dir.filePath("home/Documents"), "-shred:" + m_dir.filePath("home/Documents")}},
        {"mount root", {"--files", "/"}, {"0 recover 16 恢复误删文件", "1 shred 16 文件粉碎"}, {"-scan:/", "-shred:/"}},
        {"trash", {"--trash"}, {"0 recover 16 恢复清空的文件", "1 shred 16 彻底粉碎文件"},
         {"-scan:$recyclebin", "-shred:$recyclebin"}},
        {"myqq", {"--files", myqq}, {"0 recover 16 恢复QQ文件", "1 shred 16 文件粉碎"}, {"-scan:$qq", "-shred:" + myqq}},
        {"name with a bar", {"--files", piped}, {}, {}},
    };
    // The library is given by path, so this run does not depend on a registration.
    runTable(cases, {"--lib", lib32}, FM_TEST_HOST32, emulator);
}

} // namespace
