// upwell as a real process against a temporary program folder (its test
// build, which takes a window stand-in and test settings), its log switched
// off and on from another process, and the shipped program checked for the
// names of those test settings.
#include "FmTestSupport.h"
#include "Log.h"
#include "UpdateUi.h"
#include "UpwellTestEnv.h"
#include "WinUi.h"
#include "system/NamedEvent.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstring>
#include <iostream>
#include <unistd.h>

using namespace upwell;

namespace {

// The test build of upwell where a root run may start it (upwell refuses to
// run as root from a folder another account could change).
QString UpwellTestHost() { return fmtest::RootRunnable(QStringLiteral(FM_UPWELL_TEST_HOST)); }

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fromUtf16Le(const QByteArray &bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

QByteArray utf16Le(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

class UpwellProcess : public upwelltest::UpwellEnv {
protected:
    QProcessEnvironment env(const QString &standIn) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("FM_UPWELL_STANDIN"));
        // A run without a window goes to the built-in channel's server: keep
        // it on this machine, where nothing answers on the https port.
        e.insert(QStringLiteral("FM_UPWELL_RESOLVE"), QStringLiteral("dl-sv.fennmark.com=127.0.0.1"));
        if (!standIn.isEmpty())
            e.insert(QStringLiteral("FM_UPWELL_STANDIN"), standIn);
        return e;
    }
    // Runs upwell to its end; its exit code as the process saw it (-1 is 255).
    int run(const QStringList &args, const QString &standIn, QByteArray *out = nullptr,
            const QString &program = UpwellTestHost())
    {
        QProcess p;
        p.setProcessEnvironment(env(standIn));
        p.start(program, args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return -1000;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitCode();
    }
    QString log() const { return fromUtf16Le(readFile(prog() + QStringLiteral("upwell.log"))); }
    // An upwell whose stand-in window stays until told to quit.
    bool startWaiting(QProcess &p, QByteArray *out) const;
};

bool waitForLine(QProcess &p, const QByteArray &line, QByteArray *all, int ms = 10000)
{
    return fmtest::WaitFor([&] {
        p.waitForReadyRead(50);
        *all += p.readAllStandardOutput();
        return all->contains(line);
    }, ms);
}

bool UpwellProcess::startWaiting(QProcess &p, QByteArray *out) const
{
    p.setProcessEnvironment(env(QStringLiteral("wait,result=1")));
    p.start(UpwellTestHost(), QStringList());
    return waitForLine(p, "ready", out);
}

// The other process of the log test: opens a log and writes a line per
// request read from standard input.
int logChild(const char *path)
{
    KLogWriter log;
    if (!log.Open(QFile::decodeName(path)))
        return 2;
    std::cout << "ready " << ::getpid() << std::endl;
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        log.Print(QString::fromStdString(line));
        std::cout << "done" << std::endl;
    }
    log.Stop();
    return 0;
}

} // namespace

TEST_F(UpwellProcess, InitwdDoesNothingAtAll)
{
    EXPECT_EQ(run({QStringLiteral("-initwd")}, QStringLiteral("result=0")), 0);
    EXPECT_EQ(run({QStringLiteral("-autorun"), QStringLiteral("x-initwdy")}, QStringLiteral("result=0")), 0);
    for (const char *sub : {"prog", "reg", "vol", "obj"})
        EXPECT_TRUE(QDir(path(sub)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << sub;
}

TEST_F(UpwellProcess, CommandLineCases)
{
    // The program's own path is never read for switches: a folder named "-s" starts nothing.
    const QString oddFolder = root() + QStringLiteral("/-s -autorun");
    QDir().mkpath(oddFolder);
    ASSERT_TRUE(QFile::link(UpwellTestHost(), oddFolder + QStringLiteral("/upwell")));
    struct Row {
        const char *name;
        QStringList args;
        const char *options;
        QString program = UpwellTestHost();
    } rows[] = {
        {"no switch", {}, "silent:0 skipcs3:1 continue:0 lan:0"},
        {"autorun then continue", {"-autorun", "-continue"}, "silent:1 skipcs3:1 continue:1 lan:0"},
        {"order given does not matter", {"-continue", "/autorun"}, "silent:1 skipcs3:1 continue:1 lan:0"},
        {"autorun with fast", {"-AutoRun", "-fast"}, "silent:1 skipcs3:0 continue:0 lan:0"},
        {"s in capitals", {"/S"}, "silent:1 skipcs3:0"},
        {"empty lan", {"-lan"}, "lan:0"},
        {"lan with a colon only", {"-lan:"}, "lan:0"},
        {"lan folder with blanks", {"-lan:/srv/up date"}, "lan:1 reupdate:0 quick:1 user:1 datadir:/srv/up date/fmdata/"},
        {"first of two values", {"-lan:/a", "-lan:/b"}, "datadir:/a/fmdata/"},
        {"reupdateforce", {"-reupdateforce"}, "reupdate:1"},
        {"forced quick mode", {"-autorun", "-forcequicklyupdate"}, "silent:1 skipcs3:0 continue:0 lan:0 reupdate:0 quick:1 user:0"},
        {"path holding switch names", {}, "silent:0 skipcs3:1", oddFolder + QStringLiteral("/upwell")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QFile::remove(prog() + QStringLiteral("upwell.log"));
        EXPECT_EQ(run(r.args, QStringLiteral("result=1"), nullptr, r.program), 1);
        const QString text = log();
        const int at = text.indexOf(QStringLiteral("RunOptions "));
        ASSERT_GE(at, 0) << text.toStdString();
        const QString line = text.mid(at, text.indexOf(QLatin1Char('\r'), at) - at);
        EXPECT_TRUE(line.contains(QLatin1String(r.options))) << line.toStdString();
    }
}

TEST_F(UpwellProcess, SecondInstanceExitsAndSignalsTheFirstOnceUnlessSilent)
{
    QProcess first;
    QByteArray out;
    ASSERT_TRUE(startWaiting(first, &out)) << out.toStdString();

    EXPECT_EQ(run({QStringLiteral("-autorun")}, QString()), 255) << "-1 as an exit code";
    EXPECT_EQ(run({}, QString()), 255);
    ASSERT_TRUE(waitForLine(first, "show", &out)) << out.toStdString();
    // Nothing more arrives: the silent start posted nothing.
    waitForLine(first, "show\nshow", &out, 1500);
    EXPECT_EQ(out.count("show"), 1) << out.toStdString();

    const fmwin::UINT quit = RegisteredMessage(QStringLiteral("FM_UPWELL_STANDIN_QUIT"));
    ASSERT_NE(quit, 0u);
    fmwin::PostMessageW(fmwin::HWND_BROADCAST, quit, 0, 0);
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitCode(), 1);
    EXPECT_TRUE(log().contains(QStringLiteral("PrepareRun another upwell runs")));
}

TEST_F(UpwellProcess, AnotherProcessSwitchesARunningUpwellsLogOffAndOn)
{
    QProcess first;
    QByteArray out;
    ASSERT_TRUE(startWaiting(first, &out)) << out.toStdString();
    const qint64 pid = first.processId();
    fmplat::NamedEvent enabled;
    ASSERT_TRUE(enabled.Open(KLogWriter::EnabledEventName(pid)));

    // Each second start makes the first one log that it was asked to show itself.
    ASSERT_TRUE(enabled.Reset());
    EXPECT_EQ(run({}, QString()), 255);
    ASSERT_TRUE(waitForLine(first, "show", &out));
    ASSERT_TRUE(enabled.Set());
    out.clear();
    EXPECT_EQ(run({}, QString()), 255);
    ASSERT_TRUE(waitForLine(first, "show", &out));

    fmwin::PostMessageW(fmwin::HWND_BROADCAST, RegisteredMessage(QStringLiteral("FM_UPWELL_STANDIN_QUIT")), 0, 0);
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(log().count(QStringLiteral("PellupMainDlg::OnShowMsg")), 1) << log().toStdString();
    EXPECT_FALSE(QFile::exists(path("obj") + QStringLiteral("/fm-event-Global_F93DB58D-141B-43d2-BC67-36412B298D13-") +
                               QString::number(pid)))
        << "the switch goes with its process";
}

TEST_F(UpwellProcess, RestartPassesItsSwitchesAndHandsOverTheLock)
{
    const QString lock = path("obj") + QStringLiteral("/fm-lock-Global_KUpdateInstance_7A0E034E-6270-4EB1-8552-7A586065F5BE_");
    const QString script = prog() + QStringLiteral("upwell");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nflock -n '%1' true; echo \"$@ lock:$?\" >> '%2restart.args'\n")
                .arg(lock, prog())
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Row {
        QStringList args;
        const char *standIn;
        const char *restart;
    } rows[] = {
        {{"-autorun"}, "restart,networkrestart,result=1", "-std -continue -autorun -networkrestart lock:0"},
        {{}, "restart,result=1", "-std -continue lock:0"},
        {{"-autorun"}, "restart,result=1", "-std -continue -autorun lock:0"},
        // A session restarted for a new channel list stays told so.
        {{"-autorun", "-trynorestart"}, "restart,result=1", "-std -continue -autorun -trynorestart lock:0"},
    };
    for (const Row &r : rows) {
        QFile::remove(prog() + QStringLiteral("restart.args"));
        EXPECT_EQ(run(r.args, QLatin1String(r.standIn)), 1);
        ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(prog() + QStringLiteral("restart.args")); }, 10000));
        ASSERT_TRUE(fmtest::WaitFor([&] { return readFile(prog() + QStringLiteral("restart.args")).endsWith('\n'); }, 5000));
        EXPECT_EQ(readFile(prog() + QStringLiteral("restart.args")), QByteArray(r.restart) + '\n');
    }
}

TEST_F(UpwellProcess, RebootIsRecordedAndFailureCountsFollowTheResult)
{
    const QString record = root() + QStringLiteral("/reboots.txt");
    qputenv("FM_UPWELL_REBOOT_RECORD", QFile::encodeName(record));
    EXPECT_EQ(run({}, QStringLiteral("reboot,result=10")), 10);
    qunsetenv("FM_UPWELL_REBOOT_RECORD");
    EXPECT_EQ(readFile(record), QByteArray("reboot\n"));
    const QString hive = QString::fromUtf8(readFile(path("reg") + QStringLiteral("/HKLM.json")));
    EXPECT_TRUE(hive.contains(QStringLiteral("pellupFailTime"))) << "a failed run keeps its count";
    EXPECT_EQ(run({}, QStringLiteral("result=0")), 0);
    const QString after = QString::fromUtf8(readFile(path("reg") + QStringLiteral("/HKLM.json")));
    EXPECT_FALSE(after.contains(QStringLiteral("pellupFailTime"))) << "a good run clears it";
    EXPECT_TRUE(after.contains(QStringLiteral("WOW6432Node"))) << "32-bit view";

    // Without a window the run goes straight to the built-in channels' servers
    // (no version check without arguments); none answers here, so the index
    // download fails with 13.
    EXPECT_EQ(run({}, QString()), 13);
    EXPECT_TRUE(log().contains(QStringLiteral("KUpdater::Run result:13")));
    const QString failed = QString::fromUtf8(readFile(path("reg") + QStringLiteral("/HKLM.json")));
    EXPECT_TRUE(failed.contains(QStringLiteral("pellupFailTime")));
    EXPECT_FALSE(failed.contains(QStringLiteral("pellupManualFailTime"))) << "counted for window runs only";
}

TEST_F(UpwellProcess, LogIsUtf16WithItsPrefixRollsOverAndAnotherProcessSwitchesItOffAndOn)
{
    EXPECT_EQ(KLogWriter::Prefix(upwelltest::kNow), QStringLiteral("2024-3-2 09:05:03 007  "));
    EXPECT_EQ(KLogWriter::Prefix(QDateTime(QDate(2024, 11, 12), QTime(23, 0, 0, 999))),
              QStringLiteral("2024-11-12 23:00:00 999  "));

    const QString path = prog() + QStringLiteral("upwell.log");
    struct Roll {
        qint64 size;
        bool rolled;
    } rolls[] = {{1048575, false}, {1048576, true}};
    for (const Roll &r : rolls) {
        QFile::remove(path);
        QFile::remove(path + QLatin1Char('0'));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(r.size, 'x'));
        f.close();
        KLogWriter::RollLogFile(path);
        EXPECT_EQ(QFileInfo(path).size(), r.rolled ? 2 : r.size) << r.size;
        EXPECT_EQ(QFileInfo(path + QLatin1Char('0')).size(), r.rolled ? r.size : 0) << r.size;
    }

    QFile::remove(path);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--log-child"), path});
    QByteArray out;
    ASSERT_TRUE(waitForLine(child, "ready", &out)) << out.toStdString();
    const qint64 pid = out.mid(out.indexOf("ready ") + 6).trimmed().toLongLong();
    auto say = [&](const char *text) {
        out.clear();
        child.write(QByteArray(text) + '\n');
        return waitForLine(child, "done", &out);
    };
    ASSERT_TRUE(say("first line"));
    fmplat::NamedEvent enabled;
    ASSERT_TRUE(enabled.Open(KLogWriter::EnabledEventName(pid)));
    ASSERT_TRUE(enabled.Reset());
    ASSERT_TRUE(say("hidden line"));
    ASSERT_TRUE(enabled.Set());
    ASSERT_TRUE(say("last line"));
    child.write("quit\n");
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitCode(), 0);

    const QByteArray bytes = readFile(path);
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE")) << "byte-order mark";
    const QString text = fromUtf16Le(bytes.mid(2));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    const QRegularExpression prefix(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2} \\d\\d:\\d\\d:\\d\\d \\d{3}  "));
    EXPECT_TRUE(prefix.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  first line")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  last line")));
    EXPECT_TRUE(bytes.endsWith(utf16Le(QStringLiteral("last line\r\n"))));
}

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--log-child") == 0)
        return logChild(argv[2]);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The shipped upwell runs as root: it must not take test settings from its
// environment, so it does not even hold their names (in either encoding a
// name can have in the program). The test build lists them in its header;
// it must hold them, or this check would look for the wrong thing. The test
// settings of the platform layer (program folder, registry root, reboot
// record, ...) are looked for in every shipped program by
// ShippedPrograms.NameNoTestSetting.
TEST(UpwellShipped, NamesNoSettingOfItsTestBuild)
{
    const QString header = QString::fromUtf8(readFile(QStringLiteral(FM_UPWELL_TEST_HOST_SOURCE)));
    QStringList names;
    const QRegularExpression listed(QStringLiteral("^//   (FM_UPWELL_[A-Z_]+)"), QRegularExpression::MultilineOption);
    for (auto it = listed.globalMatch(header); it.hasNext();)
        names << it.next().captured(1);
    for (const char *expected : {"FM_UPWELL_SERVER_GROUPS", "FM_UPWELL_TEST_LATENCY", "FM_UPWELL_NETWORK_TEST_HOSTS",
                                 "FM_UPWELL_QUERY_URL", "FM_UPWELL_DATX_KEY_FILE", "FM_UPWELL_TEST_FAULT"})
        ASSERT_TRUE(names.contains(QLatin1String(expected))) << expected << " is not listed as a test setting";
    const QByteArray shipped = readFile(QStringLiteral(FM_PROGRAM_DIR "/upwell"));
    const QByteArray testBuild = readFile(QStringLiteral(FM_UPWELL_TEST_HOST));
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_FALSE(testBuild.isEmpty());
    auto holds = [](const QByteArray &program, const QString &name) {
        return program.contains(name.toLatin1()) || program.contains(utf16Le(name));
    };
    for (const QString &name : names) {
        EXPECT_FALSE(holds(shipped, name)) << name.toStdString() << " is in the shipped upwell";
        EXPECT_TRUE(holds(testBuild, name)) << name.toStdString() << " is not read by the test build";
    }
}
