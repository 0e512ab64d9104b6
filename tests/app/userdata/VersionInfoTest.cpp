// Version texts from the ELF section our programs carry.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "CFileVersionInfo.h"
#include "FmTestSupport.h"

namespace {
// Reads the running test program through its /proc link. An unreadable file gives an empty array,
// which the caller has to rule out.
QByteArray SelfBytes()
{
    QFile f(QFile::symLinkTarget("/proc/self/exe"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(VersionInfo, OwnExecutableCarriesItsVersion)
{
    CFileVersionInfo info;
    // A null path stands for the running program itself.
    ASSERT_TRUE(info.Create(nullptr));
    // The project version set in CMake, as the build handed it to the record.
    const QString project = QStringLiteral(FM_FILE_VERSION);
    EXPECT_EQ(info.GetFileVersion(), project);
    EXPECT_EQ(info.ProductName, QStringLiteral("Fennmark"));
    EXPECT_TRUE(info.InternalName.isEmpty());
    // After a failed read this word is 0 instead, as the damaged files below show.
    EXPECT_EQ(info.fixed[0], 0xFEEF04BDu);
    const QStringList parts = project.split('.');
    // The lines below index all four parts, so a version of another length has to stop the test
    // here.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(info.fixed[2], parts[0].toUInt() << 16 | parts[1].toUInt());
    EXPECT_EQ(info.fixed[3], parts[2].toUInt() << 16 | parts[3].toUInt());
    // What the start-up code makes of it.
    EXPECT_EQ(info.GetFileVersion().replace(",", "."), project);
    // The same through a path, as the update prompt asks for a staged program.
    CFileVersionInfo byPath;
    ASSERT_TRUE(byPath.Create(QFile::symLinkTarget("/proc/self/exe")));
    EXPECT_EQ(byPath.FileVersion, info.FileVersion);
}

TEST(VersionInfo, ShippedProgramAndEngineCarryTheProjectVersion)
{
    struct Case {
        const char *file;
        const char *internalName; // empty: the application core's record
    } cases[] = {{"Veskar", ""}, {"libKrinto.so", "Krinto"}};
    for (const Case &c : cases) {
        const QString path = QStringLiteral(FM_PROGRAM_DIR) + "/" + c.file;
        CFileVersionInfo info;
        ASSERT_TRUE(info.Create(path)) << c.file;
        EXPECT_EQ(info.GetFileVersion(), QStringLiteral(FM_FILE_VERSION)) << c.file;
        EXPECT_EQ(info.ProductVersion, QStringLiteral(FM_FILE_VERSION)) << c.file;
        EXPECT_EQ(info.InternalName, QString::fromLatin1(c.internalName)) << c.file;
    }
}

// Each input breaks the lookup at a different stage, and a failed read must leave the fields empty
// rather than half filled.
TEST(VersionInfo, FilesWithoutARecordOrDamagedOnesGiveNoVersion)
{
    QTemporaryDir dir;
    const QByteArray self = SelfBytes();
    // Without this check an unreadable program would turn the cut-down cases into empty input, and
    // they would pass without testing anything.
    ASSERT_GT(self.size(), 64);
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not ELF", QByteArray(4096, 'x')},
        {"ELF header only", self.left(64)},
        {"section headers cut off", self.left(self.size() / 2)},
        {"section header offset past the end", [&] {
             // The copy detaches on the first write, so the other cases keep the intact bytes. In
             // a 64-bit ELF header the section header offset takes the 8 bytes at 0x28; all ones
             // is the largest offset, so adding a table size to it would wrap around.
             QByteArray b = self;
             for (int i = 0; i < 8; ++i)
                 b[0x28 + i] = char(0xFF);
             return b;
         }()},
    };
    for (const Case &c : cases) {
        CFileVersionInfo info;
        EXPECT_FALSE(info.CreateFromBytes(c.bytes)) << c.what;
        EXPECT_TRUE(info.FileVersion.isEmpty()) << c.what;
        EXPECT_EQ(info.fixed[0], 0u) << c.what;
    }
    CFileVersionInfo info;
    // Unlike the cases above, this is an intact program file, so only the absence of the record
    // makes it fail.
    EXPECT_FALSE(info.Create(QStringLiteral("/bin/true"))) << "a program without our record";
    EXPECT_FALSE(info.Create(dir.filePath("missing")));
    EXPECT_TRUE(info.FileVersion.isEmpty());
}
