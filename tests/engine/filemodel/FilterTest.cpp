/*
 * Writes ini text to a temporary file, loads it into an MFilterConfig and checks the answers that
 * config gives about files, folders and paths. Load and Hidden are the two halves of the table
 * test: the first turns ini text into a config, the second turns a name, size and kind into a
 * record and asks whether it is filtered out. The other tests query the config directly for size
 * limits, vss exclusions and replacement folder names.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "filemodel/MFileRecord.h"
#include "filemodel/MFilterConfig.h"

namespace {
MFilterConfig Load(const QByteArray &ini)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mfilter.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    // Closing flushes QFile's buffer, so LoadFile finds the whole text on disk.
    f.close();
    MFilterConfig config;
    config.LoadFile(path);
    return config;
}

bool Hidden(const MFilterConfig &config, const char *name, quint64 size, bool folder = false)
{
    MFileRecord r;
    r.Name = QString::fromUtf8(name);
    r.Size = size;
    r.Attribute = folder ? MATTR_FOLDER : MATTR_FILE;
    return config.IsFilteredOut(&r);
}
} // namespace

TEST(Filter, SettingsTable)
{
    // Limits read min|max: with 100|200, sizes 10 and 201 are hidden and 150 is shown. A key in
    // capitals does not match, although the file's own suffix may be in any case, and a value
    // without the bar sets no limit. Entries under [filter] compare whole names without regard to
    // case, and dir applies to folders only.
    struct Case {
        const char *ini;
        const char *name;
        quint64 size;
        bool folder;
        bool hidden;
    } cases[] = {
        {"[filesize]\njpg=100|200\n", "a.JPG", 10, false, true},
        {"[filesize]\nJPG=100|200\n", "a.JPG", 10, false, false},
        {"[filesize]\njpg=100|200\n", "a.jpg", 150, false, false},
        {"[filesize]\njpg=100|200\n", "a.jpg", 201, false, true},
        {"[filesize]\njpg=100\n", "a.jpg", 1, false, false},
        {"[filesize]\nnosuffix=0|0\n", "README", 5, false, true},
        {"[filesize]\nnosuffix=0|0\n", "README", 0, false, false},
        {"[filesize]\nnosuffix=1|0\n", "README", 0, false, true},
        {"[filesize]\nnosuffix=0|0\n", ".profile", 5, false, true},
        {"[filter]\nfile=Thumbs.db|desktop.ini\n", "THUMBS.DB", 5, false, true},
        {"[filter]\nfile=Thumbs.db\n", "Thumbs.db.bak", 5, false, false},
        {"[filter]\ndir=temp\n", "Temp", 0, true, true},
        {"[filter]\ndir=temp\n", "Temp1", 0, true, false},
        {"[filter]\ndir=temp\n", "temp", 5, false, false},
        {"", "anything.txt", 5, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Hidden(Load(c.ini), c.name, c.size, c.folder), c.hidden) << c.ini << " / " << c.name;
    EXPECT_FALSE(Load("").IsFilteredOut(nullptr));
}

TEST(Filter, SizeLimitsAndVssSettings)
{
    qputenv("FM_FILTER_TEST_HOME", "/home/u");
    // %NAME% is replaced from the environment: the first item becomes /home/u/cache, and the unset
    // variable gives empty text, leaving /t.
    const MFilterConfig c = Load("[filesize]\njpg=100|200\n[vss]\ndir=%FM_FILTER_TEST_HOME%/cache|%FM_UNSET_X%/t\n"
                                 "suffix=.tmp|~\nonly=1\nfilter=abc\n");
    EXPECT_EQ(c.GetFileSizeMin("jpg"), 100u);
    EXPECT_EQ(c.GetFileSizeMax("jpg"), 200u);
    EXPECT_EQ(c.GetFileSizeMax("png"), 0u);
    EXPECT_TRUE(c.VssOnly());
    // A value that is not a number, here abc, leaves the filter off.
    EXPECT_FALSE(c.VssFilterEnabled());
    EXPECT_TRUE(c.IsExcludedVssFolder("/HOME/u/Cache/x"));
    EXPECT_TRUE(c.IsExcludedVssFolder("/t/y"));
    EXPECT_FALSE(c.IsExcludedVssFolder("/home/v"));
    EXPECT_TRUE(c.IsExcludedVssFile("C:/a/b.TMP"));
    EXPECT_FALSE(c.IsExcludedVssFile("C:/a/b.txt"));
    // The empty item between the two bars matches any path, so a folder unrelated to a or b is
    // excluded too.
    const MFilterConfig empty = Load("[vss]\ndir=a||b\n");
    EXPECT_TRUE(empty.IsExcludedVssFolder("C:/anything"));
}

TEST(Filter, FolderNameRepairForDisk)
{
    const MFilterConfig plain = Load("");
    struct Case {
        QString name;
        // Reserved names count up to the first dot, so aux.old is replaced while Auxiliary and
        // COM10 stay.
        const char *prefix; // nullptr: unchanged
    } cases[] = {
        {"AUX", "ReservedName_"},        {"aux.old", "ReservedName_"}, {"LPT9", "ReservedName_"},
        {"Auxiliary", nullptr},          {"Console", nullptr},         {"Contacts", nullptr},
        {"COM10", nullptr},              {"x:", "InvalidName_"},       {"name.", "InvalidName_"},
        {"trail ", "InvalidName_"},      {"a|b", "InvalidName_"},      {QString(201, 'a'), "InvalidName_"},
        {"x.{00021401-0000-0000-C000-000000000046}", "InvalidName_"},
        {"Documents", nullptr},          {"photos 2019", nullptr},
    };
    QSet<QString> seen;
    for (const Case &c : cases) {
        const QString out = plain.RepairedFolderName(c.name);
        if (!c.prefix) {
            EXPECT_EQ(out, c.name);
            continue;
        }
        EXPECT_TRUE(out.contains(QRegularExpression(QString("^%1[0-9]+$").arg(c.prefix)))) << out.toStdString();
        EXPECT_FALSE(seen.contains(out)) << "numbers are never reused";
        seen.insert(out);
    }
    const MFilterConfig renames = Load("[renamefolder]\nPhoto=Pic\n");
    // A rename hit returns the whole name in lower case; a name without a hit keeps its case.
    EXPECT_EQ(renames.RepairedFolderName("MyPhotos"), "mypics");
    EXPECT_EQ(renames.RepairedFolderName("Music"), "Music");
    MFileRecord file;
    file.Name = "AUX";
    file.Attribute = MATTR_FILE;
    // Only folder records are repaired, so a file called AUX keeps its name.
    renames.RepairFolderName(&file);
    EXPECT_EQ(file.Name, "AUX");
}
