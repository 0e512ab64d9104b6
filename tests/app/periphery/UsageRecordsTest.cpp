// Usage records through a telemetry library built for the tests (loaded with
// dlopen from a temporary program folder), and the ad-conversion tracker.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppGlobals.h"
#include "CloudConfig.h"
#include "ConversionTracker.h"
#include "InstallId.h"
#include "MFun.h"
#include "MTallix.h"
#include "ServerHost.h"

namespace {

// Reads the log the test library writes, one JSON object per line. A missing file gives an empty
// list, and a line that is not JSON still counts, as an empty object.
QList<QJsonObject> readLog(const QString &path)
{
    QList<QJsonObject> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// The submitted records (lines with a "fields" member).
QList<QJsonObject> records(const QString &path)
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : readLog(path))
        if (o.contains("fields"))
            out << o;
    return out;
}

// Gives the value as text whatever its JSON type, so 255 compares as "255". The "<absent>" marker
// keeps a field that was not sent apart from one sent empty, which the consent checks rely on.
QString field(const QJsonObject &record, const QString &name)
{
    for (const QJsonValue &f : record.value("fields").toArray())
        if (f.toObject().value("name").toString() == name)
            return f.toObject().value("value").toVariant().toString();
    return "<absent>";
}

// Gives each test a fresh program folder and log, and resets the shared MTallix and ServerHost
// objects. The library is not installed and Init() is not called here, so a test can check what
// happens without them.
class UsageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        m_log = m_dir.filePath("tallix.log");
        qputenv("FM_TEST_TALLIX_LOG", QFile::encodeName(m_log));
        // A "fail" left in the environment would make Init() fail in tests that expect it to work.
        qunsetenv("FM_TEST_TALLIX_INIT");
        MTallix::instance()->resetForTest();
        ServerHost::setServerGroupsForTest({{"cfg-sv.test", "", "collector-sv.test", "sv"}});
        ServerHost::instance()->resetForTest();
        MFun::SetConfigValue("report", "https://collector.example:8443/rep");
    }
    // Runs before m_dir is destroyed, so the reset happens while the folder with the library copy
    // still exists.
    void TearDown() override { MTallix::instance()->resetForTest(); }
    // QFile::copy does not overwrite, so call this once per test.
    void installLibrary() { ASSERT_TRUE(QFile::copy(FM_FAKE_TALLIX, m_dir.filePath("libfmtallix.so"))); }

    QTemporaryDir m_dir;
    QString m_log;
};

} // namespace

// Sends one record of each kind through the library, then compares the log with the expected
// schemas, field types, headers and selected values.
TEST_F(UsageTest, SevenRecordKindsWithSchemaAndTypedFields)
{
    installLibrary();
    // These three values come back as header entries 2 to 4: 12, -3 and, because "abc" is not a
    // number, 0.
    MFun::SetConfigValue("Tid1", "12");
    MFun::SetConfigValue("Tid2", "-3");
    MFun::SetConfigValue("TryNo", "abc");
    ASSERT_TRUE(MTallix::instance()->Init());
    const QList<QJsonObject> init = readLog(m_log);
    ASSERT_FALSE(init.isEmpty());
    EXPECT_EQ(init[0].value("init").toInt(), 2);
    EXPECT_EQ(init[0].value("url").toString(), "https://collector-sv.test:8443/rep") << "the group's collector host";

    MTallix *t = MTallix::instance();
    // The result 0x1FF is 511, of which the low 8 bits are 255. The two file types are expected as
    // one text, "jpg|png".
    t->reportFunctionUsage(6, "1", "2", "3", "4", {"jpg", "png"}, "Disk 1", "4", 0x1FF, 42);
    t->reportRecoveryData(10, 8, 2, 7, 3, 5, 3);
    ShredReport shred;
    shred.action = 1;
    shred.file_path = "/home/user/secret.txt";
    shred.total_size = 4096;
    t->reportFileShred(shred);
    t->reportFeedback("works well", "user@example.com", 2);
    t->reportAbTest();
    t->reportActive();
    // The first pair gives the schema and the later pairs give the field values.
    t->reportRaw({{"TABLE_INFO", "dr_custom:9001 a:string b:string"}, {"a", "x"}, {"b", "y"}});

    const QList<QJsonObject> recs = records(m_log);
    ASSERT_EQ(recs.size(), 7);
    // In the order of the calls above. The first word is the table name and number, the others are
    // name:type pairs. The texts are compared character by character, so spellings such as
    // corrput_header_num and user-info are part of what is expected.
    const char *const schemas[] = {
        "dr_function_usage_new:8106 user_info:string vip_level:int func_type:int scan_dst:string "
        "scan_dst_name:string scan_file_size:string scan_file_num:string check_file_size:string "
        "check_file_num:string check_file_type:string step:int result:int err_code:int",
        "dr_rec_data_info:8115 user_info:string vip_level:byte check_file_num:int preview_succ_num:int "
        "preview_fail_num:int normal_header_num:int corrput_header_num:int finish_rec_num:int preview_tips:byte",
        "dr_file_shred:8119 user_type:byte vip_level:byte action:byte add_method:byte confirm_pop:byte result:byte "
        "file_path:string file_count:int subfolder_count:int total_size:int clear_records:byte shred_time:string "
        "shred_method:byte err_msg:string",
        "dr_feedback:8107 user_info:string vip_level:byte contact_type:byte contact_num:string content:string",
        "dr_ab_test:8113 rate_value:string version:byte",
        "dr_active:8116 user-info:string vip-level:byte source:byte osbit:byte dotnet_ver:string",
        "dr_custom:9001 a:string b:string",
    };
    QString uuid;
    GetInstallUuid(&uuid);
    // A further record kind needs a new schema above and a change to each 7 in this test. The size
    // check before the loop keeps recs[i] in range.
    for (int i = 0; i < 7; ++i) {
        const QJsonObject &r = recs[i];
        EXPECT_EQ(r.value("schema").toString(), schemas[i]);
        // Fields arrive in schema order, strings as texts and every other type as integers.
        const QStringList parts = QString(schemas[i]).split(' ').mid(1);
        const QJsonArray fields = r.value("fields").toArray();
        ASSERT_EQ(fields.size(), parts.size()) << schemas[i];
        for (int k = 0; k < parts.size(); ++k) {
            // "step:int" splits into "step" and "int". A "byte" field is also expected to arrive
            // as "int".
            const QStringList nt = parts[k].split(':');
            EXPECT_EQ(fields[k].toObject().value("name").toString(), nt[0]) << schemas[i];
            EXPECT_EQ(fields[k].toObject().value("type").toString(), nt[1] == "string" ? "text" : "int")
                << nt[0].toStdString();
        }
        // The order is fixed: install id, program version, Tid1, Tid2, TryNo.
        const QJsonArray header = r.value("header").toArray();
        EXPECT_EQ(header.at(0).toString(), uuid);
        EXPECT_EQ(header.at(1).toString(), AppGlobals::instance().appVersion);
        EXPECT_EQ(header.at(2).toInt(), 12);
        EXPECT_EQ(header.at(3).toInt(), -3);
        EXPECT_EQ(header.at(4).toInt(), 0) << "\"abc\" is sent as 0";
    }
    EXPECT_EQ(field(recs[0], "check_file_type"), "jpg|png");
    EXPECT_EQ(field(recs[0], "result"), "255") << "low 8 bits";
    EXPECT_EQ(field(recs[0], "err_code"), "42");
    EXPECT_EQ(field(recs[0], "func_type"), "1");
    // The last argument was 3 but 1 is expected, and the rules table below expects 0 for 0, so the
    // field works as a yes or no.
    EXPECT_EQ(field(recs[1], "preview_tips"), "1");
    EXPECT_EQ(field(recs[2], "file_path"), "") << "no path without the user's consent";
    EXPECT_EQ(field(recs[2], "total_size"), "4096");
    EXPECT_EQ(field(recs[3], "contact_num"), "") << "no contact without the user's consent";
    EXPECT_EQ(field(recs[3], "content"), "works well");
    EXPECT_EQ(field(recs[4], "rate_value"), QString::number(CloudConfig::instance()->abTestGroup()));
    EXPECT_EQ(field(recs[5], "source"), "1");
    EXPECT_EQ(field(recs[5], "osbit"), "64");
    EXPECT_EQ(field(recs[5], "dotnet_ver"), "0");
    EXPECT_EQ(field(recs[6], "b"), "y");
    // Every record is released after it was submitted.
    int released = 0;
    // Releases are logged apart from the submitted records, so the whole log is read here. Lines
    // without the member count as 0.
    for (const QJsonObject &o : readLog(m_log))
        released += o.value("released").toBool() ? 1 : 0;
    EXPECT_EQ(released, 7);
}

// A user who installed today counts as new (user_type 1): setup dates the
// install by the uninstaller it writes into the program folder last.
TEST_F(UsageTest, InstalledTodayFromTheUninstallerSetupWrites)
{
    QDate date;
    EXPECT_FALSE(ReadInstallDate(m_dir.path(), &date)) << "a build folder has no uninstaller";
    // The same folder gave no date a moment ago, so the date found next can come only from this
    // file.
    QFile uninstaller(m_dir.filePath("uninstall"));
    ASSERT_TRUE(uninstaller.open(QIODevice::WriteOnly));
    uninstaller.write("#!/bin/sh\n");
    uninstaller.close();
    ASSERT_TRUE(ReadInstallDate(m_dir.path(), &date));
    EXPECT_EQ(date, QDate::currentDate());

    installLibrary();
    ASSERT_TRUE(MTallix::instance()->Init());
    // Nothing sets a user type on this report, so the 1 expected below has to come from the
    // install date.
    MTallix::instance()->reportFileShred(ShredReport());
    const QList<QJsonObject> recs = records(m_log);
    ASSERT_EQ(recs.size(), 1);
    EXPECT_EQ(field(recs[0], "user_type"), "1");
}

// Runs small calls against one initialised library and checks a single field after each. State
// carries over from case to case, so their order matters: the first leaves the raw tag set by
// target 10, and the second shows that target 6 clears it.
TEST_F(UsageTest, RecordRulesTable)
{
    installLibrary();
    ASSERT_TRUE(MTallix::instance()->Init());
    MTallix *t = MTallix::instance();
    // act makes the calls, and field must then hold expect in the last record submitted.
    struct Case {
        const char *name;
        std::function<void()> act;
        const char *field;
        const char *expect;
    };
    const Case cases[] = {
        {"raw target tags the types", [t] { t->reportFunction(10, "x"); t->reportFunctionUsage(6, "", "", "", "", {"jpg", "png"}, "", "", 0, 0); },
         "check_file_type", "[fm_raw]|jpg|png"},
        {"another target clears the tag", [t] { t->reportFunction(6, "x"); t->reportFunctionUsage(6, "", "", "", "", {"jpg", "png"}, "", "", 0, 0); },
         "check_file_type", "jpg|png"},
        {"reportFunction id as scan_dst", [t] { t->reportFunction(4, "Disk 0"); }, "scan_dst", "4"},
        {"reportFunction step 2", [t] { t->reportFunction(4, "Disk 0"); }, "step", "2"},
        {"a picked folder path is not sent", [t] { t->reportFunction(7, "/home/ann/Pictures"); }, "scan_dst_name", ""},
        {"a device name is sent", [t] { t->reportFunction(4, "Disk 0"); }, "scan_dst_name", "Disk 0"},
        {"function result", [t] { t->reportFunctionResult(40, "pdf", "123", 1); }, "check_file_type", "pdf"},
        {"function result size", [t] { t->reportFunctionResult(40, "pdf", "123", 1); }, "check_file_size", "123"},
        {"no preview tips", [t] { t->reportRecoveryData(1, 1, 1, 1, 1, 1, 0); }, "preview_tips", "0"},
        {"with consent the path goes", [t] {
             // Consent is this setting. It is removed again so that nothing after this case runs
             // with it.
             MFun::SetConfigValue("report_personal_info", "1");
             ShredReport s;
             s.file_path = "/tmp/a";
             t->reportFileShred(s);
             MFun::RemoveConfigValue("report_personal_info");
         }, "file_path", "/tmp/a"},
    };
    for (const Case &c : cases) {
        // Each case starts with no log, which the library's next write must create again under the
        // same name.
        QFile::remove(m_log);
        c.act();
        const QList<QJsonObject> recs = records(m_log);
        ASSERT_FALSE(recs.isEmpty()) << c.name;
        // The first two cases submit two records each, and only the second carries the file types
        // under test.
        EXPECT_EQ(field(recs.last(), c.field), c.expect) << c.name;
    }

    // A raw record without "table_info" first: no schema, header or field, still submitted and released.
    QFile::remove(m_log);
    // Here table_info comes second, so it is not taken as the schema, and "a" has no schema to
    // belong to.
    t->reportRaw({{"a", "1"}, {"table_info", "t:1 a:string"}});
    const QList<QJsonObject> lines = readLog(m_log);
    // One line for the submission and one for the release.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0].contains("schema"));
    EXPECT_FALSE(lines[0].contains("header"));
    EXPECT_TRUE(lines[0].value("fields").toArray().isEmpty());
    EXPECT_TRUE(lines[1].value("released").toBool());
}

// Goes through three reasons for telemetry to stay off: no library, no collector address, and a
// library that refuses. Init() must return false each time, and reports made afterwards must leave
// no record.
TEST_F(UsageTest, TelemetryOffWithoutLibraryOrAddress)
{
    // No library in the program folder.
    EXPECT_FALSE(MTallix::instance()->Init());
    MTallix::instance()->reportAbTest();
    MTallix::instance()->reportActive();
    EXPECT_FALSE(QFile::exists(m_log));

    // Library present, but no collector address.
    installLibrary();
    MFun::SetConfigValue("report", "");
    EXPECT_FALSE(MTallix::instance()->Init());
    // Init() with a working setup logs an "init" line, so a missing log shows that the library was
    // not called.
    EXPECT_FALSE(QFile::exists(m_log)) << "the library is not even asked";

    // The library refuses to initialise.
    MFun::SetConfigValue("report", "https://collector.example/rep");
    qputenv("FM_TEST_TALLIX_INIT", "fail");
    EXPECT_FALSE(MTallix::instance()->Init());
    MTallix::instance()->reportAbTest();
    // Looks for records and not for a missing file, since the refused call may itself have been
    // logged.
    EXPECT_TRUE(records(m_log).isEmpty());
    qunsetenv("FM_TEST_TALLIX_INIT");
}

// Uses the tracker without the fixture, so it sets the program folder and log itself. One holder
// goes through a failed load, two shows and two releases.
TEST(ConversionTracker, LaunchOnEveryShowAndOneRelease)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetAppPaths(dir.path());
    const QString log = dir.filePath("tracker.log");
    qputenv("FM_TEST_TRACKER_LOG", QFile::encodeName(log));
    ConversionTrackerHolder holder;

    EXPECT_FALSE(LoadConversionTracker(holder)) << "absent library";
    ReleaseConversionTracker(holder); // nothing held: nothing happens
    EXPECT_FALSE(QFile::exists(log));

    // The failed load above must not stick: the same holder has to find the library once it is
    // there.
    ASSERT_TRUE(QFile::copy(FM_FAKE_TRACKER, dir.filePath("libuetdata64.so")));
    // Loads before each event, as on every show. The second load must succeed without starting the
    // library again, so the log has one "init" line but two "track" lines.
    for (int show = 0; show < 2; ++show)
        if (LoadConversionTracker(holder))
            TrackConversionEvent(holder, "launch", QString(), QString(), 0, QString());
    ReleaseConversionTracker(holder);
    // The holder is already empty here, so this second call must add no further "release" line.
    ReleaseConversionTracker(holder);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole log is compared, so order and number of calls both count. The arguments are joined
    // by bars: "launch", two empty texts, 0 and an empty text give "launch|||0|".
    EXPECT_EQ(f.readAll(), "init Fennmark FM0TAG00000001 10000001\n"
                           "track launch|||0|\n"
                           "track launch|||0|\n"
                           "release 1\n");
}
