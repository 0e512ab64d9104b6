// Veskar as a real process (offscreen, the real engine) on a machine with a
// disk whose reads never come back, as a failing disk's do for minutes: it
// shows its main window, ends when told to (as at a logout), and a Veskar
// started right after shows its own window, although the first may still
// be stuck in the kernel on that disk. The same runs without the stuck disk
// give the times to compare with; only generous bounds are asserted.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

#include "FmTestSupport.h"
#include "StuckDisk.h"
#include "../VeskarProcess.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;
constexpr int kStartBoundMs = 120000;
constexpr int kCloseBoundMs = 60000;

struct Times {
    qint64 startMs = -1; // start until the main window was made
    qint64 closeMs = -1; // SIGTERM until the shutdown had let go of everything it could
};

// The n-th Veskar of the folder over the given drives: started, its main
// window awaited, then ended with SIGTERM.
Times startAndClose(VeskarFolder *folder, const QString &drives, int n, QProcess **process)
{
    Times t;
    QElapsedTimer timer;
    timer.start();
    QProcess *p = folder->start({}, {"FM_PHYSICAL_DRIVES=" + drives});
    *process = p;
    if (!folder->waitForLog("Main window created", n, kStartBoundMs))
        return t;
    t.startMs = timer.elapsed();
    timer.restart();
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    // The last step of an orderly end, or the end that leaves the engine to
    // a device refresh that did not come back.
    const bool ended = fmtest::WaitFor([&] {
        const QByteArray log = folder->log();
        return log.count("Shutdown 9:") + log.count("engine release skipped") >= n;
    }, kCloseBoundMs);
    if (ended)
        t.closeMs = timer.elapsed();
    return t;
}

QString formattedDisk(const QString &folder, QString *why)
{
    const QString image = folder + "/answering.img";
    QByteArray out;
    if (fmtest::Shell(QString("set -e; rm -f '%1'; truncate -s 16M '%1'; mkfs.vfat -n ANSWERING '%1' >/dev/null")
                          .arg(image),
                      &out) != 0) {
        *why = "mkfs.vfat: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

} // namespace

TEST(StuckDisk, VeskarStartsClosesAndMakesWayForTheNextStart)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::UseRootRunnableDeviceHelper();
    QTemporaryDir dir(QDir::tempPath() + "/fmtest-stuck-start-" + QString::number(::getpid()) + "-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    QString why;
    const QString image = formattedDisk(dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    fmtest::LoopDevice answering(image);
    ASSERT_TRUE(answering.ok());

    VeskarFolder folder(false);
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));

    // Without a stuck disk: the times to compare with.
    QProcess *plain = nullptr;
    const Times without = startAndClose(&folder, answering.node(), 1, &plain);
    ASSERT_GE(without.startMs, 0) << "no main window without the stuck disk";
    ASSERT_GE(without.closeMs, 0) << "no end without the stuck disk";
    EXPECT_TRUE(plain->waitForFinished(30000));

    Times with, next;
    {
        // Declared after the folder: taken down first, so the reads still
        // waiting fail and the processes stuck on them can end.
        fmtest::StuckDisk stuck(dir.filePath("stuck"), 16 * MiB);
        ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
        const QString drives = answering.node() + ":" + stuck.node();
        QProcess *first = nullptr, *second = nullptr;
        with = startAndClose(&folder, drives, 2, &first);
        EXPECT_GE(with.startMs, 0) << "the start window waited for the stuck disk";
        EXPECT_GE(with.closeMs, 0) << "the shutdown waited for the stuck disk";
        // Nothing of it waits on the disk (the device-call helper does): it
        // ends and is reaped, no zombie held by a thread in the kernel.
        EXPECT_TRUE(first->waitForFinished(kCloseBoundMs))
            << "not reaped; threads in the kernel: "
            << fmtest::ThreadsInUninterruptibleWait(first->processId());
        // Right after: the first may still have threads stuck in the kernel.
        next = startAndClose(&folder, drives, 3, &second);
        EXPECT_GE(next.startMs, 0) << "the next start showed no window";
        const QByteArray log = folder.log();
        EXPECT_TRUE(log.contains(" does not answer")) << "the stuck disk was not listed as not answering";
        std::cout << "Veskar without a stuck disk: start " << without.startMs << " ms, close " << without.closeMs
                  << " ms; with one: start " << with.startMs << " ms, close " << with.closeMs
                  << " ms; the next start " << next.startMs << " ms, its close " << next.closeMs << " ms"
                  << std::endl;
    }
}

// A deep scan of the disk whose reads never come back, asked as a click on
// its tile would (the test host's FM_TEST_SCAN_DISK; the question about a
// disk that does not respond is answered "Scan anyway"). SIGTERM during the
// scan: its windows go within seconds (the scan's thread, stuck in the
// kernel, is not waited for past a short limit, and the engine is not
// released under it), and a Veskar started right after shows its window.
// The ended process itself may wait in the kernel until the disk answers.
TEST(StuckDisk, SigtermDuringAScanOfTheStuckDiskEndsTheWindowsAndMakesWayForTheNextStart)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::UseRootRunnableDeviceHelper();
    QTemporaryDir dir(QDir::tempPath() + "/fmtest-stuck-scan-" + QString::number(::getpid()) + "-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    VeskarFolder folder(false);
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 16 * MiB);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    const QStringList env{"FM_PHYSICAL_DRIVES=" + stuck.node(), "FM_PROBE_TIME_LIMIT_MS=1500",
                          "FM_TEST_SCAN_DISK=0", "FM_TEST_MESSAGE_ANSWER=ok", "FM_SCAN_READ_LIMIT_MS=3600000"};
    QProcess *scanning = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Test host: deep scan of disk 0 asked", 1, kStartBoundMs)) << folder.log().toStdString();
    // The scan runs; its first read of the disk never comes back.
    ASSERT_TRUE(folder.waitForLog("Scan object: ", 1, kStartBoundMs)) << folder.log().toStdString();
    QThread::msleep(2000);
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(scanning->processId()), SIGTERM);
    EXPECT_TRUE(folder.waitForLog("a scan still waits on a disk, engine release skipped", 1, kCloseBoundMs))
        << folder.log().toStdString();
    const qint64 closeMs = timer.elapsed();
    // The next start while the first may still be held in the kernel.
    QProcess *next = folder.start({}, {"FM_PHYSICAL_DRIVES=" + stuck.node(), "FM_PROBE_TIME_LIMIT_MS=1500"});
    EXPECT_TRUE(folder.waitForLog("Main window created", 2, kStartBoundMs)) << folder.log().toStdString();
    std::cout << "SIGTERM during the stuck scan: shutdown done after " << closeMs << " ms" << std::endl;
    ::kill(static_cast<pid_t>(next->processId()), SIGTERM);
    EXPECT_TRUE(next->waitForFinished(kCloseBoundMs));
}

// A deep scan of a disk that ends; then the disk stalls again where another
// program reads it ahead, so that the last close of the disk, which the
// engine's release makes at the exit, waits in the kernel until it answers.
// SIGTERM: the shutdown does not wait for that close past its bound (the
// release is left behind, as a scan stuck on its disk is), and once the
// disk answers the process is reaped.
TEST(StuckDisk, ACloseThatWaitsInTheKernelAtTheExitDoesNotHoldTheEnd)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    fmtest::UseRootRunnableDeviceHelper();
    QTemporaryDir dir(QDir::tempPath() + "/fmtest-stuck-exit-" + QString::number(::getpid()) + "-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    QString why;
    const QString image = formattedDisk(dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    VeskarFolder folder(false);
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));
    constexpr quint64 kDisk = 16 * MiB;
    fmtest::StuckDisk stuck(dir.filePath("closing"), kDisk, false, image, kDisk, kDisk);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    // Nothing but Veskar holds the disk open once the read-ahead is made.
    ASSERT_TRUE(stuck.KeepWithoutDescriptor()) << stuck.error().toStdString();
    const QStringList env{"FM_PHYSICAL_DRIVES=" + stuck.node(), "FM_PROBE_TIME_LIMIT_MS=1500",
                          "FM_TEST_SCAN_DISK=0", "FM_TEST_MESSAGE_ANSWER=ok"};
    QProcess *veskar = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Test host: deep scan of disk 0 asked", 1, kStartBoundMs)) << folder.log().toStdString();
    ASSERT_TRUE(folder.waitForLog("Scan finished: ", 1, kStartBoundMs)) << folder.log().toStdString();
    // The scan's device stays open with its results; the disk stops
    // answering at its end and another program's read of it waits there.
    ASSERT_TRUE(stuck.StallBetween(kDisk - MiB, kDisk));
    ASSERT_TRUE(stuck.ForgetCachedBytes()) << stuck.error().toStdString();
    ASSERT_TRUE(stuck.ReadAhead(kDisk - MiB, MiB)) << stuck.error().toStdString();
    QElapsedTimer timer;
    timer.start();
    ::kill(static_cast<pid_t>(veskar->processId()), SIGTERM);
    const QByteArray leftBehind = "the engine's release waits on a disk, left behind";
    const bool ended = fmtest::WaitFor([&] {
        const QByteArray log = folder.log();
        return log.contains(leftBehind) || log.contains("Shutdown 9:");
    }, kCloseBoundMs);
    const qint64 endMs = timer.elapsed();
    // Whatever happened, the disk answers now: nothing waits on it any more.
    ASSERT_TRUE(stuck.Answer());
    EXPECT_TRUE(ended) << "the exit waited for the close: " << folder.log().toStdString();
    EXPECT_TRUE(folder.log().contains(leftBehind)) << "the close did not wait: the case proved nothing";
    EXPECT_TRUE(veskar->waitForFinished(kCloseBoundMs)) << "not reaped once the disk answered";
    std::cout << "SIGTERM with a close that waits in the kernel: shutdown done after " << endMs << " ms"
              << std::endl;
}
