// The real program: a dump left by an earlier run is zipped and its upload
// tried at the next start, on a thread of its own; a server that never answers
// holds up neither the main window nor the shutdown.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <gtest/gtest.h>

#include "TestHttpsServer.h"
#include "VeskarProcess.h"

TEST(VeskarStart, PendingDumpZippedAndUploadDoesNotHoldUpStart)
{
    TestHttpsServer silent([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(silent.ok());
    const QByteArray ini = "[General]\nlog=1\ndump_sign_key=Fm4dR9kQ2vX7pL3s\n"
                           "dump=https://127.0.0.1:" + QByteArray::number(silent.port()) +
                           "/upload/check_upload/v2\n";
    VeskarFolder folder(true, ini);
    ASSERT_TRUE(folder.ok());
    const QString dump = folder.path("5000___0123456789abcdef0123456789abcdef_20260101000000000.dmp");
    {
        QFile f(dump);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FMDUMP 1\nsignal 11\nend\n");
    }

    // An upload time limit no busy machine's start or shutdown comes near: a
    // window or a shutdown that waited for the upload would take that long.
    constexpr int kLimitMs = 120000;
    QElapsedTimer timer;
    timer.start();
    QProcess *p = folder.start({}, {"FM_DUMP_ANNOUNCE_LIMIT_MS=" + QString::number(kLimitMs)});
    ASSERT_TRUE(folder.waitForLog("Main window created", 1, kLimitMs));
    EXPECT_LT(timer.elapsed(), kLimitMs / 2) << "the window waited for the upload's time limit";
    EXPECT_TRUE(folder.log().contains("Init Dump Ok!!!"));
    // Zipping runs beside the start; give it a moment.
    for (int i = 0; i < 100 && !QFile::exists(dump + ".zip"); ++i)
        QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(dump));
    EXPECT_TRUE(QFile::exists(dump + ".zip"));
    // The upload is still waiting for the silent server; a stop request ends the program promptly.
    timer.restart();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(kLimitMs));
    EXPECT_LT(timer.elapsed(), kLimitMs / 2) << "the shutdown waited for the upload's time limit";
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_GE(silent.connections(), 1);
}

TEST(VeskarStart, UploadFailureIsLoggedWithoutServer)
{
    const QByteArray ini = "[General]\nlog=1\ndump_sign_key=Fm4dR9kQ2vX7pL3s\n"
                           "dump=https://127.0.0.1:" + QByteArray::number(ClosedLocalPort()) +
                           "/upload/check_upload/v2\n";
    VeskarFolder folder(true, ini);
    ASSERT_TRUE(folder.ok());
    const QString dump = folder.path("5000_1_2_0123456789abcdef0123456789abcdef_20260101000000000.dmp");
    {
        QFile f(dump);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FMDUMP 1\n");
    }
    QProcess *p = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created", 1, 20000));
    EXPECT_TRUE(folder.waitForLog("Failed to submit dump file to network:  " + QFile::encodeName(dump) + ".zip", 1,
                                  20000));
    EXPECT_TRUE(folder.waitForLog("Upload Url: https://127.0.0.1:", 1, 5000));
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    EXPECT_TRUE(p->waitForFinished(10000));
}
