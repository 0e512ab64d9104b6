// The engine library as a client sees it: one resolved export, one root object,
// and exactly the eleven C exports.
#include "FmTestSupport.h"
#include "krinto/Krinto.h"

#include <QLibrary>
#include <QSet>

namespace {

// The path is joined from adjacent literals at compile time, so FM_PROGRAM_DIR has to be defined
// as a quoted string.
const QString kLibrary = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");

} // namespace

TEST(RootLibrary, GetKrintoObjGivesOneRootWithTheRecordOffsets)
{
    QLibrary library(kLibrary);
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // QLibrary looks the symbol up by its plain, unmangled name and gives null when it is absent,
    // so the pointer is checked before the call.
    auto get = reinterpret_cast<GetKrintoObjFn>(library.resolve("GetKrintoObj"));
    ASSERT_TRUE(get);
    IMKrinto *root = get();
    ASSERT_TRUE(root);
    EXPECT_EQ(get(), root);

    // Lookup ignores case but otherwise needs the exact name: "size" gives 16, while "Size " with
    // its trailing blank gives -1, as does an empty name. Size and FileCount share offset 16.
    struct Case {
        QString name;
        qint32 offset;
    } cases[] = {{"FileManager", 0}, {"Name", 8},        {"name", 8},           {"Size", 16},
                 {"size", 16},       {"FileCount", 16},  {"FILECOUNT", 16},     {"DeletedFileCount", 40},
                 {"Attribute", 48},  {"CreateTime", 56}, {"ChangeTime", 64},    {"Path", -1},
                 {"", -1},           {"Size ", -1}};
    for (Case &c : cases)
        EXPECT_EQ(root->GetFileInfoOffset(&c.name), c.offset) << c.name.toStdString();
    EXPECT_EQ(root->GetFileInfoOffset(nullptr), -1);
    EXPECT_EQ(root->GetCurrentScanType(), 0) << "no scan ran in this process";
    EXPECT_EQ(root->GetFileManagerFromFileID(0), nullptr);
}

TEST(RootLibrary, ExportsExactlyTheElevenFunctions)
{
    FM_REQUIRE_TOOL("nm");
    QByteArray out;
    // -D reads the dynamic symbol table, and --defined-only drops the symbols the library merely
    // imports.
    ASSERT_EQ(fmtest::Run("nm", {"-D", "--defined-only", kLibrary}, &out), 0) << out.toStdString();
    QSet<QString> symbols;
    for (const QByteArray &line : out.split('\n')) {
        // A defined symbol prints as address, type and name, so the name is parts[2]; the empty
        // piece after the last newline has fewer fields and is skipped.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 3)
            continue;
        // Version nodes show as absolute symbols; they are no exports.
        if (parts[1] == "A")
            continue;
        symbols.insert(QString::fromLatin1(parts[2]));
    }
    const QSet<QString> expected{"GetKrintoObj",   "GetEnumObject", "GetScanFactory", "GetFileManagerFromFileID",
                                 "SetScanFileType", "GetAllExNameList", "GetDeepType", "MakeFeature",
                                 "SaveFeature",    "MouseKey",      "DeviceSeriverStop"};
    // Comparing whole sets fails on an extra export as well as on a lost one.
    EXPECT_EQ(symbols, expected) << out.toStdString();
}
