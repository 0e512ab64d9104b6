// Names written by Linux tools that the tree's name checks refuse ("ends.",
// "trail...", "x.jpg_old", "report.backup2024", a line feed or carriage
// return in an NTFS name), kept and deleted, on volumes made by mkfs.exfat
// with exfat-fuse and by mkntfs with ntfs-3g: the quick scan lists every one
// with its bytes, under its own name where it can be created and under a
// numbered one where not. (FAT32 names: FatFoldersTest.)
#include <gtest/gtest.h>

#include <QFile>

#include "FormatHarness.h"
#include "RootScanHarness.h"

namespace {

struct WrittenName {
    QString volume;
    QString name;
    bool deleted = false;
    QByteArray sha256;
};

TEST(OddNames, QuickScanListsEveryNameAFileSystemHolds)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("oddnames"));
    ASSERT_FALSE(dir.isEmpty());
    QList<WrittenName> written;
    QFile f(dir + "/names.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 4)
            written.append({QString::fromLatin1(p[0]), QString::fromUtf8(QByteArray::fromHex(p[1])), p[2] == "1", p[3]});
    }
    ASSERT_GE(written.size(), 12);
    for (const char *kind : {"exfat", "ntfs"}) {
        const QString volume = QString::fromLatin1(kind);
        SCOPED_TRACE(volume.toStdString());
        const fmroot::Result r = fmroot::Scan(dir + "/" + volume + ".img", ScanType_Delete);
        ASSERT_TRUE(r.ran);
        for (const WrittenName &w : written) {
            if (w.volume != volume)
                continue;
            SCOPED_TRACE(QString(w.name).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString());
            // A trailing dot or a control character cannot be created on
            // Windows: such a file gets a numbered name.
            const bool numbered = w.name.endsWith(QLatin1Char('.')) || w.name.contains(QLatin1Char('\n')) ||
                                  w.name.contains(QLatin1Char('\r'));
            QList<fmroot::Item> hits;
            for (const fmroot::Item &i : r.items)
                if (!i.folder && i.sha256 == w.sha256)
                    hits.append(i);
            ASSERT_EQ(hits.size(), 1) << "not listed once with its contents";
            const QString shown = hits.first().path.section(QLatin1Char('/'), -1);
            if (numbered) {
                EXPECT_TRUE(shown.startsWith(QLatin1String("InvalidName_"))) << shown.toStdString();
            } else {
                EXPECT_EQ(shown, w.name);
            }
            EXPECT_EQ(hits.first().deleted, w.deleted);
        }
    }
}

} // namespace
