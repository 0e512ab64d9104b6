// The raw search over a disk whose partition table is gone or still there:
// every volume whose boot sector survives is mounted once and lists its
// files with their contents.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>

#include "FormatHarness.h"

namespace {

using fmtformat::Found;
using fmtformat::ManifestEntry;

// For every old file under the given top folders: the set of volumes that
// list it under its own path with its exact contents.
QMap<QString, QSet<QString>> VolumesPerFile(const fmtformat::Result &r, const QList<ManifestEntry> &manifest,
                                            const QSet<QString> &tops)
{
    QMap<QString, QSet<QString>> out;
    for (const ManifestEntry &e : manifest) {
        if (!tops.contains(e.path.section(QLatin1Char('/'), 0, 0)))
            continue;
        QSet<QString> &where = out[e.path];
        for (const Found &f : r.items)
            if (!f.folder && f.path == e.path && f.sha256 == e.sha256)
                where.insert(f.volume);
    }
    return out;
}

struct TableCase {
    const char *name;
    bool restoreTable; // the partition table is written back before the scan
    bool staleStarts;  // every boot sector copy names start 0, as when a
                       // volume was formatted without knowing its place
};

// Sets the start field of the NTFS and FAT32 boot sectors (and their copies)
// of the fixture disk to 0.
bool ClearStartFields(const QString &image)
{
    QFile f(image);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // NTFS at 1 MiB (48 MiB long, its copy in the last sector), FAT32 after it
    // (its copy six sectors in): the fixture's layout.
    const qint64 ntfs = 2048 * 512, fat = ntfs + 48ll * 1024 * 1024;
    const qint64 places[] = {ntfs, ntfs + 48ll * 1024 * 1024 - 512, fat, fat + 6 * 512};
    for (qint64 at : places) {
        if (!f.seek(at + 28) || f.write(QByteArray(4, '\0')) != 4)
            return false;
    }
    return true;
}

class RawSearch : public ::testing::TestWithParam<TableCase> {};

TEST_P(RawSearch, EveryVolumeComesBackOnceWithItsFiles)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("partx");
    FM_REQUIRE_TOOL("sfdisk");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("lostdisk"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_FALSE(manifest.isEmpty());

    QString image = dir + "/img.img";
    if (GetParam().restoreTable) {
        image = dir + "/withtable.img";
        QFile::remove(image);
        ASSERT_TRUE(QFile::copy(dir + "/img.img", image));
        QByteArray out;
        ASSERT_EQ(fmtest::Shell(QStringLiteral("printf 'label: dos\\n2048,48M,7\\n,80M,c\\n,40M,7\\n' | "
                                               "sfdisk -q '%1'").arg(image),
                                &out),
                  0)
            << out.constData();
    }
    if (GetParam().staleStarts) {
        image = dir + "/stalestart.img";
        QFile::remove(image);
        ASSERT_TRUE(QFile::copy(dir + "/img.img", image));
        ASSERT_TRUE(ClearStartFields(image));
    }
    const fmtformat::Result r =
        fmtformat::ScanImage(image, ScanType_Raw);
    ASSERT_TRUE(r.ran);

    // NTFS holds Alpha and Beta, FAT32 Gamma, exFAT Delta: three volumes,
    // each file on exactly one of them.
    QMap<QString, QString> volumeOfTop;
    const QMap<QString, QSet<QString>> where =
        VolumesPerFile(r, manifest, {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                                     QStringLiteral("Delta")});
    ASSERT_FALSE(where.isEmpty());
    for (auto it = where.begin(); it != where.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_EQ(it.value().size(), 1);
        const QString top = it.key().section(QLatin1Char('/'), 0, 0);
        const QString volume = *it.value().begin();
        if (volumeOfTop.contains(top)) {
            EXPECT_EQ(volumeOfTop[top], volume);
        }
        volumeOfTop[top] = volume;
    }
    EXPECT_EQ(volumeOfTop.value("Alpha"), volumeOfTop.value("Beta"));
    const QSet<QString> distinct{volumeOfTop.value("Alpha"), volumeOfTop.value("Gamma"), volumeOfTop.value("Delta")};
    EXPECT_EQ(distinct.size(), 3);

    // No volume is made twice: the boot sectors met in the read name the
    // volumes the table (when there is one) already gave.
    QMap<quint64, int> starts;
    for (IMDevice *c = r.device->GetFirstChild(); c; c = c->GetNextSibling())
        for (IMDevice *v = c->GetFirstChild(); v; v = v->GetNextSibling()) {
            quint64 a = 0, e = 0;
            v->GetRange(&a, &e);
            if (v->GetFileSystemType() != 0)
                ++starts[a];
        }
    for (auto it = starts.begin(); it != starts.end(); ++it)
        EXPECT_EQ(it.value(), 1) << "volume at " << it.key() << " made more than once";
}

INSTANTIATE_TEST_SUITE_P(Tables, RawSearch,
                         ::testing::Values(TableCase{"zeroed_table", false, false},
                                           TableCase{"intact_table", true, false},
                                           TableCase{"stale_start_fields", false, true}),
                         [](const ::testing::TestParamInfo<TableCase> &i) { return std::string(i.param.name); });

} // namespace
