// The TRIM switch over the platform registry: values 0 go to 1 while Veskar
// runs and back to 0 at its end, values 1 and absent ones are never written,
// and a run that was killed is repaired at the next start, in process and
// with real Veskar processes killed by SIGKILL.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include "TsanOptions.h"
#include <csignal>
#include <optional>

#include "../VeskarProcess.h"
#include "AppGlobals.h"
#include "MFun.h"
#include "MTrim.h"
#include "registry/Registry.h"

using namespace fmplat::reg;

namespace {

const QString kKey = QStringLiteral("SYSTEM\\CurrentControlSet\\Control\\FileSystem");
const QString kNtfs = QStringLiteral("DisableDeleteNotification");
const QString kRefs = QStringLiteral("RefsDisableDeleteNotification");

void setDword(const QString &name, quint32 v)
{
    Value value;
    value.type = kRegDword;
    value.data.resize(4);
    qToLittleEndian<quint32>(v, value.data.data());
    ASSERT_TRUE(SetValue(Hive::LocalMachine, kKey, name, value));
}

std::optional<quint32> dword(const QString &name)
{
    quint32 v = 0;
    if (!GetDword(Hive::LocalMachine, kKey, name, &v))
        return std::nullopt;
    return v;
}

// A program folder and a registry root of the test's own.
class TrimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("FM_REGISTRY_ROOT", m_dir.filePath("registry").toUtf8());
        SetAppPaths(m_dir.path());
    }
    void TearDown() override { qunsetenv("FM_REGISTRY_ROOT"); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(TrimTest, ZeroIsSwitchedOffWhileRunningAndBackAtTheEnd)
{
    using Initial = std::optional<quint32>;
    struct Case {
        Initial ntfs, refs;
    } cases[] = {
        {0u, 0u}, {0u, std::nullopt}, {1u, 0u}, {1u, 1u}, {std::nullopt, std::nullopt}, {std::nullopt, 0u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("ntfs %1 refs %2")
                         .arg(c.ntfs ? QString::number(*c.ntfs) : "absent", c.refs ? QString::number(*c.refs) : "absent")
                         .toStdString());
        DeleteTree(Hive::LocalMachine, kKey);
        CreateKey(Hive::LocalMachine, kKey);
        if (c.ntfs)
            setDword(kNtfs, *c.ntfs);
        if (c.refs)
            setDword(kRefs, *c.refs);

        MTrim trim;
        trim.Disable();
        auto during = [](Initial v) { return v && *v == 0 ? Initial(1u) : v; };
        EXPECT_EQ(dword(kNtfs), during(c.ntfs));
        EXPECT_EQ(dword(kRefs), during(c.refs));
        EXPECT_TRUE(MFun::HasConfigValue("TRIM_NTFS"));
        EXPECT_TRUE(MFun::HasConfigValue("TRIM_ReFS"));

        trim.Restore();
        EXPECT_EQ(dword(kNtfs), c.ntfs);
        EXPECT_EQ(dword(kRefs), c.refs);
        EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
        EXPECT_FALSE(MFun::HasConfigValue("TRIM_ReFS"));
        trim.Restore(); // a second Restore changes nothing
        EXPECT_EQ(dword(kNtfs), c.ntfs);
    }
}

TEST_F(TrimTest, WithoutTheKeyNothingIsWritten)
{
    MTrim trim;
    trim.Disable();
    EXPECT_FALSE(trim.isReady());
    EXPECT_FALSE(KeyExists(Hive::LocalMachine, kKey));
    EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
    trim.Restore();
    EXPECT_FALSE(KeyExists(Hive::LocalMachine, kKey));
}

TEST_F(TrimTest, KilledRunIsRepairedAtTheNextStart)
{
    setDword(kNtfs, 0);
    setDword(kRefs, 0);
    {
        MTrim killed;
        killed.Disable(); // no Restore: the process died
    }
    EXPECT_EQ(dword(kNtfs), 1u);
    EXPECT_EQ(MFun::GetConfigValue("TRIM_NTFS"), "0");

    MTrim next;
    ASSERT_TRUE(next.readState());
    EXPECT_EQ(dword(kNtfs), 0u) << "the saved value went back at once";
    EXPECT_EQ(dword(kRefs), 0u);
    next.Disable();
    EXPECT_EQ(dword(kNtfs), 1u);
    next.Restore();
    EXPECT_EQ(dword(kNtfs), 0u);
    EXPECT_EQ(dword(kRefs), 0u);
    EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
    EXPECT_FALSE(MFun::HasConfigValue("TRIM_ReFS"));
}

TEST(TrimProcess, VeskarKilledByTheSystemIsRepairedByItsNextRun)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    const QString registry = folder.path("registry");
    qputenv("FM_REGISTRY_ROOT", registry.toUtf8());
    setDword(kNtfs, 0);
    setDword(kRefs, 1);
    const QStringList env{"FM_REGISTRY_ROOT=" + registry,
                          QStringLiteral("TSAN_OPTIONS=suppressions=" FM_TSAN_SUPPRESSIONS)};
    auto settingSaved = [&] {
        QSettings user(folder.path("fm_user_data.ini"), QSettings::IniFormat);
        return user.contains("TRIM_NTFS") && user.contains("TRIM_ReFS");
    };

    QProcess *first = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    EXPECT_EQ(dword(kNtfs), 1u);
    EXPECT_EQ(dword(kRefs), 1u);
    EXPECT_TRUE(settingSaved());
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(10000);
    EXPECT_EQ(dword(kNtfs), 1u) << "nobody restored it";

    QProcess *second = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Main window created", 2));
    EXPECT_EQ(dword(kNtfs), 1u);
    ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().right(6000).constData();
    EXPECT_EQ(dword(kNtfs), 0u);
    EXPECT_EQ(dword(kRefs), 1u) << "a value that was 1 is never written";
    EXPECT_FALSE(settingSaved());
    qunsetenv("FM_REGISTRY_ROOT");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
