// The file icon cache: one icon per extension as given, a limit on queries
// for extensions without an icon, never a null icon for a file name, and no
// file created in the program folder.
#include <QApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include "FileIconCache.h"

namespace {

QStringList ProgramFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
}

// A query that counts its calls and draws one colour per extension; it has
// no icon for extensions starting with "none".
struct CountingQuery {
    QStringList asked;
    QIcon operator()(const QString &ext)
    {
        asked << ext;
        if (ext.startsWith("none"))
            return QIcon();
        QPixmap pm(16, 16);
        pm.fill(QColor::fromHsv(qHash(ext) % 360, 200, 200));
        return QIcon(pm);
    }
};

// Runs first: nothing is initialised yet.
TEST(FileIconCache, BeforeInitialisationAnEmptyExtensionGivesANullIcon)
{
    EXPECT_TRUE(FileIconCache::fileIconForExtension(QString()).isNull());
}

TEST(FileIconCache, IconsAreCachedPerExtensionAsGiven)
{
    const QStringList before = ProgramFolder();
    auto query = std::make_shared<CountingQuery>();
    FileIconCache::setQuery([query](const QString &e) { return (*query)(e); });
    const QIcon upper = FileIconCache::fileIconForName("Photo.JPG");
    const QIcon lower = FileIconCache::fileIconForName("other.jpg");
    EXPECT_EQ(query->asked, (QStringList{"JPG", "jpg"}));
    EXPECT_NE(upper.cacheKey(), lower.cacheKey());
    EXPECT_EQ(FileIconCache::fileIconForName("again.JPG").cacheKey(), upper.cacheKey());
    FileIconCache::fileIconForName("a.tar.gz");
    EXPECT_EQ(query->asked, (QStringList{"JPG", "jpg", "gz"}));
    EXPECT_EQ(ProgramFolder(), before) << "nothing new in the program folder";
    FileIconCache::setQuery({});
}

TEST(FileIconCache, FourMissesThenTheDefaultWithoutAQuery)
{
    auto query = std::make_shared<CountingQuery>();
    FileIconCache::setQuery([query](const QString &e) { return (*query)(e); });
    FileIconCache::fileIconForName("first.txt"); // initialises
    const qint64 fallback = FileIconCache::defaultFileIcon().cacheKey();
    ASSERT_NE(fallback, 0);
    for (int i = 0; i < 7; ++i) {
        const QIcon icon = FileIconCache::fileIconForName("x.none1");
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.cacheKey(), fallback);
    }
    EXPECT_EQ(query->asked.count("none1"), 4);
    FileIconCache::setQuery({});
}

TEST(FileIconCache, EveryFileNameGetsAnIconFromTheThemeOrTheKit)
{
    const QStringList before = ProgramFolder();
    const QStringList names{"", "Makefile", "ends.", ".hidden", "a.tar.gz", "Photo.JPG", "song.mp3", "notes.txt",
                            "report.pdf", "x.qqqzzz", "archive.7z"};
    for (const QString &n : names)
        for (int round = 0; round < 5; ++round)
            EXPECT_FALSE(FileIconCache::fileIconForName(n).isNull()) << n.toStdString();
    // No dot, or a dot at the end: the default file icon.
    const qint64 fallback = FileIconCache::defaultFileIcon().cacheKey();
    EXPECT_EQ(FileIconCache::fileIconForName("Makefile").cacheKey(), fallback);
    EXPECT_EQ(FileIconCache::fileIconForName("ends.").cacheKey(), fallback);
    EXPECT_FALSE(FileIconCache::folderIcon().isNull());
    EXPECT_FALSE(FileIconCache::defaultFileIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(ProgramFolder(), before) << "nothing new in the program folder";
    EXPECT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + "/Icon"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
