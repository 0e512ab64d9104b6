// The update configuration's reboot settings, the tray tip, the version
// code, the watch list and the engine version record.
#include "Extras.h"
#include "UpwellTestEnv.h"
#include "profile/Profile.h"

#include <QCryptographicHash>
#include <QFile>

using namespace upwell;

namespace {

// Writes small configuration files into the fixture's program and data folders, calls the helper
// under test, and compares what it returns, leaves in State() or writes to disk. The helpers take
// part of their input from environment variables and shared state, so the tests set those up
// before the call and clear what they set afterwards. The watch list depends on order: it is
// loaded, then matched, then told of the replacement, and its records are read last.
class UpwellExtras : public upwelltest::UpwellEnv {
protected:
    // Creates missing parent folders first, since QFile does not. ASSERT_TRUE needs a void
    // function and on failure leaves only this helper, so the calling test runs on. The file is
    // closed when f goes out of scope, so its bytes are on disk before the next step reads them.
    void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

} // namespace

TEST_F(UpwellExtras, RebootSettingsCountOnlyWhenTheDownloadedCopyChangesThem)
{
    // The two reboot flags count only as a difference between the copies: 1 in both gives 0, and 0
    // turning into 1 gives 1. The delay is a plain value, 30 from the installed copy when it
    // stands alone, 5 from the downloaded one, and 0 when neither names it.
    struct Row {
        const char *name;
        QByteArray installed, downloaded; // empty downloaded: no downloaded copy
        int alert, group, delay;
    } rows[] = {
        {"no downloaded copy", "[common]\nalertreboot=1\nforcereboot=1\nAutoReupdateDelayTime=30\n", "", 0, 0, 30},
        {"same values", "[common]\nalertreboot=1\nforcereboot=0\n", "[common]\nalertreboot=1\nforcereboot=0\nautoreupdatedelaytime=5\n", 0, 0, 5},
        {"both changed", "[common]\nalertreboot=0\nforcereboot=0\n", "[common]\nalertreboot=1\nforcereboot=1\n", 1, 1, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ResetState();
        State().SetAppDir(prog());
        // ResetState is not relied on to remove files, so a download written by another row is
        // deleted here; otherwise a row without one would compare against it.
        QFile::remove(State().GetDataDir() + QStringLiteral("ressrc/chs/upcfg.dat"));
        write(prog() + QStringLiteral("ressrc/chs/upcfg.dat"), r.installed);
        if (!r.downloaded.isEmpty())
            write(State().GetDataDir() + QStringLiteral("ressrc/chs/upcfg.dat"), r.downloaded);
        EXPECT_EQ(KHelper::LoadUpdateConfig(), 0);
        EXPECT_EQ(State().alertReboot, r.alert);
        EXPECT_EQ(State().groupUpdate, r.group);
        EXPECT_EQ(State().autoReupdateDelay, r.delay);
    }
}

TEST_F(UpwellExtras, TrayTipNeverOverflowsItsField)
{
    const QString text = QStringLiteral("正在进行更新...");
    EXPECT_EQ(KHelper::TrayTip(QString()), text);
    EXPECT_EQ(KHelper::TrayTip(QStringLiteral("Fennmark ")), QStringLiteral("Fennmark ") + text);
    const QString longPrefix(200, QLatin1Char('P'));
    const QString tip = KHelper::TrayTip(longPrefix);
    // The text takes 9 of the 127 characters, which leaves 118 for the 200-character prefix.
    EXPECT_EQ(tip.size(), 127);
    EXPECT_TRUE(tip.endsWith(text)) << "the prefix gives way, the text stays whole";

    const QString record = root() + QStringLiteral("/tray.txt");
    set("FM_TRAY_RECORD", record);
    // The long prefix goes in uncut, so the record shows whether AddTrayIcon itself shortens it.
    EXPECT_TRUE(KHelper::AddTrayIcon(7, QByteArray(), longPrefix));
    EXPECT_TRUE(KHelper::DeleteTrayIcon(7));
    qunsetenv("FM_TRAY_RECORD");
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString calls = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(calls.contains(text)) << calls.toStdString();
    EXPECT_FALSE(calls.contains(longPrefix)) << "cut before it reached the tray";
}

TEST_F(UpwellExtras, VersionCodes)
{
    struct Row {
        const char *version;
        // The codes have gaps: 6.1 gives 8 and 6.2 gives 10. Both 10.0 rows share major and minor
        // numbers, so only the build separates 12 from 13.
        int code;
    } rows[] = {{"5.1.2600", 6}, {"6.0.6000", 7}, {"6.1.7601", 8}, {"6.2.9200", 10}, {"6.3.9600", 11},
                {"10.0.19045", 12}, {"10.0.22631", 13}, {"4.0.1381", 4}};
    for (const Row &r : rows) {
        set("FM_WINDOWS_VERSION", QLatin1String(r.version));
        EXPECT_EQ(GetOsVersionCode(), r.code) << r.version;
    }
    qunsetenv("FM_WINDOWS_VERSION");
}

TEST_F(UpwellExtras, WatchListRecordsTheFilesItWatches)
{
    KWatchList::Clear();
    KWatchList::Init(prog());
    EXPECT_FALSE(KWatchList::Loaded()) << "no list file";
    set("FM_TEST_TARGET_DIR", root() + QStringLiteral("/target"));
    // Only file0 has full patterns for both sides. file1 has no target and file2 holds bare names,
    // and neither may keep the list from loading.
    write(prog() + QStringLiteral("data/monsarnicfile.ini"),
          "[file0]\nsrc=**/update/*.dat\ntarget=%FM_TEST_TARGET_DIR%/*.dat\noutside=%FM_TEST_TARGET_DIR%/copy.bin\n"
          "[file1]\nsrc=*.so\n[file2]\nsrc=x\ntarget=y\n");
    KWatchList::Init(prog());
    ASSERT_TRUE(KWatchList::Loaded());
    // Init also exports the program folder to the environment, without the trailing slash that
    // prog() carries.
    EXPECT_EQ(qgetenv("pellpath"), QFile::encodeName(path("prog")));
    const QString source = prog() + QStringLiteral("update/rules.dat");
    const QString target = root() + QStringLiteral("/target/rules.dat");
    write(source, "new rules");
    write(target, "old");
    // The source fits file0 but the target lies in another folder; both sides must fit.
    EXPECT_FALSE(KWatchList::Match(source, root() + QStringLiteral("/elsewhere/rules.dat")));
    ASSERT_TRUE(KWatchList::Match(source, target));
    // The staged copy carries the target's name with a 0 added, here rules.dat0.
    write(target + QStringLiteral("0"), "new rules");
    KWatchList::RecordAfter(target);
    const QList<WatchRecord> records = KWatchList::Records();
    // Three entries describe the source, the target and the outside file; RecordAfter brings the
    // other two, the staged copy first.
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0].md5, QString::fromLatin1(QCryptographicHash::hash("new rules", QCryptographicHash::Md5).toHex().toUpper()));
    // The target still holds the three bytes of "old".
    EXPECT_EQ(records[1].size, 3);
    EXPECT_FALSE(records[2].exists) << "the outside copy is missing";
    EXPECT_EQ(records[3].path, target + QStringLiteral("0")) << "the staged copy after the replacement";
    EXPECT_EQ(records[3].md5, records[0].md5);
    KWatchList::Clear();
    EXPECT_FALSE(KWatchList::Loaded());
    qunsetenv("FM_TEST_TARGET_DIR");
}

TEST_F(UpwellExtras, EngineVersionStampGoesIntoVersionIni)
{
    EXPECT_EQ(SaveEngineVersion(), 0) << "no stamp file";
    write(prog() + QStringLiteral("update/rok/indexengine.txt"), "[info]\nv=2024030209\n");
    EXPECT_EQ(SaveEngineVersion(), 1);
    // Read back through the profile functions, not through SaveEngineVersion. The ten digits split
    // into a four-digit year and three pairs: 2024030209 becomes 2024.03.02.09.
    EXPECT_EQ(fmplat::profile::GetString(QStringLiteral("av"), QStringLiteral("virusversion"), QString(),
                                         prog() + QStringLiteral("version.ini")),
              QStringLiteral("2024.03.02.09"));
}
