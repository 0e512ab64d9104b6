// The real worker Tessivo over the real engine: a FAT32 image made with
// mkfs.vfat and mtools is scanned, Veskar's file server serves its files on
// 127.0.0.1:3765, and PreviewManager has Tessivo (as the desktop user)
// preview them. Also the data channel's cases, the worker's command line,
// its supervision with kill -9, its own time limits and its end with Veskar.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtEndian>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "IoData.h"
#include "MCallBack.h"
#include "MIODevice.h"
#include "MIODeviceServer.h"
#include "MProcess.h"
#include "PreviewManager.h"
#include "PreviewTestSupport.h"
#include "ScanTestSupport.h"
#include "system/ChildProcess.h"

using namespace preview;
using previewtest::WaitFor;

namespace {

const char kText[] = "Fennmark 数据恢复 — the text of a lost file.\nSecond line 文件.\n";

// A FAT32 image with text in UTF-8 and GBK, a PNG, a JPEG and files that have no picture.
QString previewImage(QString *why)
{
    const QString image = fmtest::FixtureDir() + "/preview_fat32.img";
    if (QFile::exists(image))
        return image;
    if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy") || !fmtest::HaveTool("iconv")) {
        *why = "needs mkfs.vfat, mtools and iconv";
        return {};
    }
    QTemporaryDir work;
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(work.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(QColor(20, 120, 220));
    QImage strip(2000, 100, QImage::Format_RGB32);
    strip.fill(QColor(200, 60, 30));
    if (!write("utf8.txt", QByteArray(kText)) || !wide.save(work.filePath("wide.png"), "PNG") ||
        !strip.save(work.filePath("strip.jpg"), "JPEG") || !write("song.mp3", QByteArray(3000, 'M')) ||
        !write("noext", QByteArray(700, 'n'))) {
        *why = "could not write the sample files";
        return {};
    }
    const QString script = R"(set -eu
img=$1; w=$2
iconv -f UTF-8 -t GBK "$w/utf8.txt" > "$w/gbk.txt"
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 40000 >/dev/null
export MTOOLS_SKIP_CHECK=1
mmd -i "$img.tmp" ::/docs
for f in utf8.txt gbk.txt; do mcopy -i "$img.tmp" "$w/$f" "::/docs/$f"; done
for f in wide.png strip.jpg song.mp3 noext; do mcopy -i "$img.tmp" "$w/$f" "::/$f"; done
mv "$img.tmp" "$img"
)";
    QByteArray out;
    if (fmtest::Run("sh", {"-c", script, "sh", image, work.path()}, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

struct Outcome {
    MFileID id;
    int code;
    int type;
    QImage picture;
};

// One scan for the whole program: file name -> engine id.
QHash<QString, MFileID> g_files;
QString g_skip;

class WorkerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!scantest::Engine::ok) {
            g_skip = "the engine did not load";
            return;
        }
        QString why;
        const QString image = previewImage(&why);
        g_files = scantest::ScanFilesByName(image, &why);
        if (g_files.isEmpty()) {
            g_skip = why;
            return;
        }
        if (g_files.size() < 6)
            g_skip = "the scan listed too few files";
    }

    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << qPrintable(g_skip);
        user = std::make_unique<previewtest::DesktopUserScope>();
        if (!user->ok())
            GTEST_SKIP() << "needs useradd to make an unprivileged desktop user: skipped";
        if (!server.start(iodata::kDefaultPort))
            GTEST_SKIP() << "port 3765 is taken: skipped";
        MProcess::setExtraVariables({"FM_TESSIVO_IDLE_MS", "FM_TESSIVO_TASK_LIMIT_MS"});
        manager = std::make_unique<PreviewManager>();
        manager->setWorkerProgram(FM_TESSIVO);
        manager->SetTValue(1);
        QObject::connect(manager.get(), &PreviewManager::onTaskFinish,
                         [this](MFileID id, int code, int type, QSharedPointer<QPixmap> p) {
                             outcomes.append({id, code, type, p ? p->toImage() : QImage()});
                         });
    }

    void TearDown() override
    {
        if (manager) {
            manager->Quit();
            previewtest::Pump(300);
        }
        manager.reset();
        server.stop();
        qunsetenv("FM_TESSIVO_IDLE_MS");
        qunsetenv("FM_TESSIVO_TASK_LIMIT_MS");
    }

    PreviewObjPtr obj(const QString &name)
    {
        auto o = PreviewObjPtr::create();
        o->fileId = g_files.value(name);
        o->path = "C:/" + name;
        IMFileManager *m = ManagerOfFile(o->fileId);
        o->fileSize = m ? qint64(m->GetSize(o->fileId)) : 0;
        return o;
    }
    const Outcome *outcomeOf(MFileID id) const
    {
        for (const Outcome &o : outcomes)
            if (o.id == id)
                return &o;
        return nullptr;
    }

    MIODeviceServer server;
    std::unique_ptr<previewtest::DesktopUserScope> user;
    std::unique_ptr<PreviewManager> manager;
    QList<Outcome> outcomes;
};

} // namespace

TEST_F(WorkerTest, RealFilesArePreviewedByTheWorkerAsTheDesktopUser)
{
    struct Case {
        const char *name;
        int code;
        QSize size;
    } cases[] = {
        {"utf8.txt", 0, {588, 368}}, {"gbk.txt", 0, {588, 368}}, {"wide.png", 0, {736, 368}},
        {"strip.jpg", 0, {900, 45}}, {"song.mp3", kFailed, {0, 0}},  {"noext", kFailed, {0, 0}},
    };
    for (const Case &c : cases) {
        ASSERT_NE(g_files.value(c.name), 0u) << c.name;
        ClearFileFlags(g_files.value(c.name), kPreviewOk | kPreviewFailed | kCorrupted);
        manager->AddTask(obj(c.name), false, false);
    }
    auto none = PreviewObjPtr::create();
    none->path = "C:/none.txt";
    none->fileSize = 10;
    manager->AddTask(none, false, false);
    // Well inside the 20 s in-flight limit: every answer, failures included, names its task.
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 7; }, 15000)) << outcomes.size();

    for (const Case &c : cases) {
        const Outcome *o = outcomeOf(g_files.value(c.name));
        ASSERT_TRUE(o) << c.name;
        EXPECT_EQ(o->code, c.code) << c.name;
        EXPECT_EQ(o->picture.size(), c.size) << c.name;
        const quint32 flags = GetFileFlags(g_files.value(c.name));
        EXPECT_EQ(bool(flags & kPreviewOk), c.code == 0) << c.name;
        EXPECT_EQ(bool(flags & kPreviewFailed), c.code != 0) << c.name;
    }
    ASSERT_TRUE(outcomeOf(0));
    EXPECT_EQ(outcomeOf(0)->code, kNoFile);
    // The GBK file shows the same text as the UTF-8 one.
    EXPECT_EQ(outcomeOf(g_files.value("gbk.txt"))->picture, outcomeOf(g_files.value("utf8.txt"))->picture);
    // Colours survive: the PNG is blue, the JPEG red.
    const QColor blue = outcomeOf(g_files.value("wide.png"))->picture.pixelColor(10, 10);
    EXPECT_GT(blue.blue(), 200);
    const QColor red = outcomeOf(g_files.value("strip.jpg"))->picture.pixelColor(10, 10);
    EXPECT_GT(red.red(), 180);

    const qint64 pid = manager->workerPid();
    ASSERT_GT(pid, 0);
    if (fmtest::IsRoot()) {
        EXPECT_EQ(previewtest::ProcessUser(pid), user->name());
    }
    const QString args = previewtest::ProcessArguments(pid);
    EXPECT_TRUE(args.endsWith(QStringLiteral("-d:%1 -t:1 -p:%2").arg(manager->channelNumber() - 1).arg(::getpid())))
        << qPrintable(args);
}

TEST_F(WorkerTest, DataChannelCases)
{
    // This test process reads as a child of itself would: it is put on the list of served peers.
    fmplat::RegisterChild(::getpid(), ::geteuid());
    const MFileID id = g_files.value("song.mp3");
    const qint64 size = 3000;
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", iodata::kDefaultPort);
    ASSERT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    QByteArray in;
    auto receive = [&](int bytes, int ms) {
        WaitFor([&] { in += socket.readAll(); return in.size() >= bytes; }, ms);
        const QByteArray got = in.left(bytes);
        in.remove(0, qMin(bytes, in.size()));
        return got;
    };
    const QByteArray hello = receive(22, 3000);
    ASSERT_EQ(hello.size(), 22);
    EXPECT_EQ(hello.mid(20), QByteArray::fromHex("01ef"));
    auto request = [&](char command, qint64 offset, qint32 count) {
        QByteArray p = iodata::NewIoDataPacket(command == iodata::kIoRead ? 21 : 9);
        iodata::Payload(p)[0] = command;
        qToLittleEndian<qint64>(qint64(id), iodata::Payload(p) + 1);
        if (command == iodata::kIoRead) {
            qToLittleEndian<qint64>(offset, iodata::Payload(p) + 9);
            qToLittleEndian<qint32>(count, iodata::Payload(p) + 17);
        }
        return p;
    };
    // A read before the open on this connection is not answered.
    socket.write(request(iodata::kIoRead, 0, 10));
    EXPECT_TRUE(receive(1, 500).isEmpty());
    socket.write(request(iodata::kIoOpen, 0, 0));
    QByteArray open = receive(20, 3000);
    ASSERT_EQ(open.size(), 20);
    open += receive(int(qFromLittleEndian<quint32>(open.constData() + 16)), 3000);
    ASSERT_GE(open.size(), 41);
    EXPECT_EQ(open[20], char(iodata::kIoOpen));
    EXPECT_EQ(qFromLittleEndian<qint64>(open.constData() + 29), size);
    const QByteArray path = open.mid(41);
    EXPECT_EQ(int(qFromLittleEndian<quint32>(open.constData() + 37)), path.size());
    EXPECT_TRUE(path.toLower().endsWith("song.mp3")) << path.constData();

    struct Case {
        const char *name;
        qint64 offset;
        qint32 count;
        qint32 answered;
        int dataBytes;
    } cases[] = {
        {"100 bytes 10 before the end", size - 10, 100, 10, 100},
        {"at the end", size, 10, -1, 10},
        {"offset -1 reads from the start", -1, 4, 4, 4},
        {"negative count", 0, -5, -1, 0},
        {"above 16 MiB", 0, iodata::kMaxReadCount + 1, -1, 0},
    };
    for (const Case &c : cases) {
        socket.write(request(iodata::kIoRead, c.offset, c.count));
        const QByteArray reply = receive(20 + 21 + c.dataBytes, 3000);
        ASSERT_EQ(reply.size(), 41 + c.dataBytes) << c.name;
        EXPECT_EQ(quint32(qFromLittleEndian<quint32>(reply.constData() + 16)), quint32(21 + c.dataBytes)) << c.name;
        EXPECT_EQ(qFromLittleEndian<qint32>(reply.constData() + 37), c.answered) << c.name;
        if (c.answered > 0) {
            EXPECT_EQ(reply.mid(41, c.answered), QByteArray(c.answered, 'M')) << c.name;
        }
        EXPECT_EQ(reply.mid(41 + qMax(0, c.answered)), QByteArray(c.dataBytes - qMax(0, c.answered), '\0')) << c.name;
    }
    // Fewer than 21 bytes are not looked at, even with a wrong magic; the 21st closes the connection.
    socket.write(QByteArray(20, 'X'));
    previewtest::Pump(300);
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    socket.write("X");
    EXPECT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    fmplat::UnregisterChild(::getpid());
}

TEST_F(WorkerTest, AnyOtherPeerIsClosedWithoutAHello)
{
    if (!fmtest::HaveTool("python3"))
        GTEST_SKIP() << "needs python3";
    QProcess client;
    client.start("python3", {"-c", "import socket\n"
                                   "s = socket.create_connection(('127.0.0.1', 3765), 5)\n"
                                   "s.settimeout(5)\n"
                                   "print(len(s.recv(100)))\n"});
    ASSERT_TRUE(WaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(client.readAllStandardOutput().trimmed(), QByteArray("0")) << client.readAllStandardError().constData();
}

TEST_F(WorkerTest, AKilledWorkerIsReplacedOnceThenItsTasksGetNine)
{
    manager->AddTask(obj("utf8.txt"), false, false);
    manager->AddTask(obj("wide.png"), false, false);
    // Events stop as soon as both are sent: the file server does not answer, the tasks stay in flight.
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 2; }, 20000));
    const qint64 first = manager->workerPid();
    const quint32 next = manager->channelNumber();
    ::kill(pid_t(first), SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return manager->workerPid() != first && manager->workerPid() > 0 &&
                                      manager->inFlightCount() == 2; }, 20000));
    const qint64 second = manager->workerPid();
    EXPECT_TRUE(previewtest::ProcessArguments(second).contains(QStringLiteral("-d:%1 ").arg(next)))
        << qPrintable(previewtest::ProcessArguments(second));
    EXPECT_TRUE(outcomes.isEmpty());
    ::kill(pid_t(second), SIGKILL);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 10000));
    for (const Outcome &o : outcomes)
        EXPECT_EQ(o.code, kWorkerDied);
}

TEST_F(WorkerTest, APreviewPastItsLimitCostsTheWorkerARepairDoesNot)
{
    qputenv("FM_TESSIVO_TASK_LIMIT_MS", "1000");
    manager->AddFixTask(obj("utf8.txt"));
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 1; }, 20000));
    const qint64 worker = manager->workerPid();
    ::sleep(3); // no events: the repair waits for its bytes past the limit
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, 20000));
    EXPECT_EQ(outcomes[0].code, 0);
    EXPECT_EQ(manager->workerPid(), worker);

    manager->AddTask(obj("gbk.txt"), false, false);
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 1; }, 20000));
    ::sleep(3);
    EXPECT_FALSE(previewtest::ProcessAlive(worker)) << "the worker gave itself up";
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 20000));
    EXPECT_EQ(outcomes[1].code, 0) << "resent once to a new worker";
    EXPECT_NE(manager->workerPid(), worker);
}

TEST_F(WorkerTest, AnIdleWorkerSaysQuitAndEnds)
{
    qputenv("FM_TESSIVO_IDLE_MS", "1500");
    manager->AddTask(obj("wide.png"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, 20000));
    const qint64 worker = manager->workerPid();
    ASSERT_TRUE(WaitFor([&] { return !previewtest::ProcessAlive(worker); }, 10000));
    previewtest::Pump(300);
    EXPECT_EQ(manager->restartCount(), 0) << "an announced end is no crash";
    // The next task starts a new worker.
    manager->AddTask(obj("strip.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 20000));
    EXPECT_EQ(outcomes[1].code, 0);
}

TEST_F(WorkerTest, OnlyTheFirstVerifiedClientIsServed)
{
    manager->AddTask(obj("wide.png"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, 20000));
    QLocalSocket second;
    second.connectToServer(manager->socketPath());
    second.waitForConnected(1000);
    EXPECT_TRUE(WaitFor([&] { return second.state() == QLocalSocket::UnconnectedState; }, 3000));
    if (fmtest::HaveTool("python3")) {
        QProcess client;
        client.start("python3", {"-c", "import socket, sys\n"
                                       "s = socket.socket(socket.AF_UNIX)\n"
                                       "s.connect(sys.argv[1]); s.settimeout(5)\n"
                                       "print(len(s.recv(100)))\n",
                                 manager->socketPath()});
        ASSERT_TRUE(WaitFor([&] { return client.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(client.readAllStandardOutput().trimmed(), QByteArray("0"));
    }
    manager->AddTask(obj("strip.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 20000));
    EXPECT_EQ(outcomes[1].code, 0) << "the first client is still served";
}

TEST_F(WorkerTest, CommandLinesThatStartNoServer)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList cases[] = {
        {"-d:0", "-p:" + QString::number(::getpid())}, {"-d:5"}, {"-convert"}, {"/CONVERT"},
        {"-d:7", "-p:1"}, // a "parent" that did not start it
    };
    for (const QStringList &args : cases) {
        QProcess worker;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        worker.setProcessEnvironment(env);
        worker.start(FM_TESSIVO, args);
        ASSERT_TRUE(worker.waitForFinished(10000)) << qPrintable(args.join(' '));
        EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit) << qPrintable(args.join(' '));
        EXPECT_EQ(worker.exitCode(), 0) << qPrintable(args.join(' '));
        EXPECT_TRUE(QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty())
            << qPrintable(args.join(' '));
    }
}

TEST_F(WorkerTest, TheWorkerEndsWithItsParent)
{
    ASSERT_FALSE(PreviewRuntimeFolder().isEmpty());
    QProcess parent;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FM_STANDIN_MODE", "parent");
    env.insert("FM_STANDIN_CHILD", FM_TESSIVO);
    parent.setProcessEnvironment(env);
    parent.start(FM_STANDIN_WORKER, QStringList());
    ASSERT_TRUE(parent.waitForReadyRead(10000));
    const qint64 worker = parent.readLine().trimmed().toLongLong();
    ASSERT_GT(worker, 0);
    previewtest::Pump(1000);
    ASSERT_TRUE(previewtest::ProcessAlive(worker)) << "the worker serves while its parent lives";
    ::kill(pid_t(parent.processId()), SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return !previewtest::ProcessAlive(worker); }, 1500));
    parent.waitForFinished(3000);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-preview-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}
