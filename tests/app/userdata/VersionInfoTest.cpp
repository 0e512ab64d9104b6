// Version texts from the ELF section our programs carry.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CFileVersionInfo.h"
#include "FmTestSupport.h"

namespace {
QByteArray SelfBytes()
{
    QFile f(QFile::symLinkTarget("/proc/self/exe"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(VersionInfo, OwnExecutableCarriesItsVersion)
{
    CFileVersionInfo info;
    ASSERT_TRUE(info.Create(nullptr));
    EXPECT_EQ(info.GetFileVersion(), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(info.ProductName, QStringLiteral("Fennmark"));
    EXPECT_TRUE(info.InternalName.isEmpty());
    EXPECT_EQ(info.fixed[0], 0xFEEF04BDu);
    EXPECT_EQ(info.fixed[2], 0x00010000u); // 1.0
    EXPECT_EQ(info.fixed[3], 0u);          // .0.0
    // What the start-up code makes of it.
    EXPECT_EQ(info.GetFileVersion().replace(",", "."), QStringLiteral("1.0.0.0"));
    // The same through a path, as the update prompt asks for a staged program.
    CFileVersionInfo byPath;
    ASSERT_TRUE(byPath.Create(QFile::symLinkTarget("/proc/self/exe")));
    EXPECT_EQ(byPath.FileVersion, info.FileVersion);
}

TEST(VersionInfo, FilesWithoutARecordOrDamagedOnesGiveNoVersion)
{
    QTemporaryDir dir;
    const QByteArray self = SelfBytes();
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
    EXPECT_FALSE(info.Create(QStringLiteral("/bin/true"))) << "a program without our record";
    EXPECT_FALSE(info.Create(dir.filePath("missing")));
    EXPECT_TRUE(info.FileVersion.isEmpty());
}
