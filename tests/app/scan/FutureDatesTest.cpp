// Files dated after today, through the engine as Veskar loads and runs it, on
// disk images whose FAT32 partition was made by mkfs.vfat and filled by
// mtools with the dates a user's devices leave: a file written late on a
// summer evening (FAT keeps local wall time, which the engine reads as
// standard time, so it lands on the next day) and a card whose root holds a
// file dated tomorrow (a camera with a wrong clock).
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "FmTestSupport.h"
#include "ScanTestSupport.h"

using namespace scantest;

namespace {

// Puts the zone the program had back when a case ends.
class ZoneOfTheCase {
public:
    ZoneOfTheCase() : m_keep(std::make_unique<fmtest::RestoredEnv>("TZ")) {}
    ~ZoneOfTheCase()
    {
        m_keep.reset();
        tzset();
    }

private:
    std::unique_ptr<fmtest::RestoredEnv> m_keep;
};

// Sets a zone whose clocks run on summer time now: central Europe or eastern
// Australia, one of which always does. Empty when neither is known here.
QByteArray ZoneOnSummerTime()
{
    for (const char *zone : {"Europe/Berlin", "Australia/Sydney"}) {
        qputenv("TZ", zone);
        tzset();
        struct tm now {};
        const time_t t = time(nullptr);
        localtime_r(&t, &now);
        if (now.tm_isdst > 0)
            return zone;
    }
    return {};
}

// Seconds since 1970 of a local wall time, days ahead of today's date.
qint64 LocalWallTime(int daysAhead, int hour, int minute)
{
    struct tm t {};
    const time_t now = time(nullptr);
    localtime_r(&now, &t);
    t.tm_mday += daysAhead;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return qint64(mktime(&t));
}

// A disk image with one MBR partition holding a FAT32 volume; the arguments
// are pairs of a path and a time (seconds since 1970), written in that order
// by mcopy with the time as the entry's creation and change time (in the
// zone of the case); a path ending in "/" is a folder.
const char *const kDatedCardScript = R"(set -eu
img=$1; shift; work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1
vol=$work/vol
mkfs.vfat -F 32 -C "$vol" 40000 >/dev/null
while [ $# -ge 2 ]; do
  case "$1" in
    */) mmd -i "$vol" "::/${1%/}" ;;
    *) head -c 3000 /dev/urandom > "$work/f"; touch -d "@$2" "$work/f"; mcopy -m -i "$vol" "$work/f" "::/$1" ;;
  esac
  shift 2
done
truncate -s $(( (2048 + 80000) * 512 )) "$img"
printf 'label: dos\nstart=2048, size=80000, type=c\n' | sfdisk -q "$img"
dd if="$vol" of="$img" bs=512 seek=2048 conv=notrunc status=none
)";

QString DatedCard(const QTemporaryDir &dir, const QList<QPair<QString, qint64>> &entries)
{
    const QString image = dir.filePath("card.img");
    QStringList args{"-c", kDatedCardScript, "sh", image};
    for (const auto &e : entries)
        args << e.first << QString::number(e.second);
    QByteArray out;
    EXPECT_EQ(fmtest::Run("sh", args, &out), 0) << out.constData();
    return image;
}

// Each case runs in a zone on summer time, on a card of its own.
class FutureDates : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        FM_REQUIRE_TOOL("sfdisk");
        ASSERT_TRUE(Engine::ok);
        zone = ZoneOnSummerTime();
        ASSERT_FALSE(zone.isEmpty());
    }

    const ZoneOfTheCase keepZone;
    QByteArray zone;
    QTemporaryDir dir;
};

} // namespace

TEST_F(FutureDates, AFileWrittenLateOnASummerEveningIsListedByAQuickScan)
{
    const QString image = DatedCard(dir, {{"noon.txt", LocalWallTime(0, 12, 0)},
                                          {"evening.txt", LocalWallTime(0, 23, 30)}});
    QString why;
    const QHash<QString, MFileID> files = ScanFilesByName(image, &why);
    EXPECT_TRUE(files.contains("noon.txt")) << why.toStdString() << " in " << zone.constData();
    EXPECT_TRUE(files.contains("evening.txt")) << QStringList(files.keys()).join(", ").toStdString() << " in "
                                               << zone.constData();
}

TEST_F(FutureDates, ACardWhoseRootHoldsAFileDatedTomorrowIsRecognisedAndAllItsFilesListed)
{
    const qint64 now = qint64(time(nullptr));
    const QString image = DatedCard(dir, {{"IMG_0001.JPG", LocalWallTime(1, 12, 0)},
                                          {"notes.txt", now},
                                          {"DCIM/", now},
                                          {"DCIM/IMG_0002.JPG", now}});
    QString why;
    IMDevice *partition = OpenImageUnit(image, &why, {2});
    ASSERT_TRUE(partition) << why.toStdString(); // FAT32, not "Unknown"
    const QHash<QString, MFileID> files = ScanFilesByName(image, &why);
    for (const char *name : {"img_0001.jpg", "notes.txt", "img_0002.jpg"})
        EXPECT_TRUE(files.contains(name)) << name << " among " << QStringList(files.keys()).join(", ").toStdString();
}
