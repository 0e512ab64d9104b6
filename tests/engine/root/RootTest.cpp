// The root object inside the engine: file-id lookups, record offsets, the
// disk-image options of a scan and the scan-type events.
#include "QuietCallback.h"
#include "FmTestSupport.h"
#include "StuckDisk.h"
#include <QDir>
#include "device/MDevice.h"
#include "device/MDeviceEnum.h"
#include "filemodel/MScanFile.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "exports/MKrintoSDK.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <list>

using krinto::MKrintoSDK;

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_rootTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

class EventLog : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        QMutexLocker lock(&m_mutex);
        if (code == MEvent_ScanTypeChosen)
            m_types.append(*static_cast<quint32 *>(data));
        return 0;
    }
    void SetScanFinished(bool finished) override
    {
        QMutexLocker lock(&m_mutex);
        m_finished = finished;
        m_history.append(finished);
    }
    bool IsScanFinished() override
    {
        QMutexLocker lock(&m_mutex);
        return m_finished;
    }
    QList<quint32> types() const
    {
        QMutexLocker lock(&m_mutex);
        return m_types;
    }
    QList<bool> history() const
    {
        QMutexLocker lock(&m_mutex);
        return m_history;
    }

private:
    mutable QMutex m_mutex;
    QList<quint32> m_types;
    QList<bool> m_history;
    bool m_finished = true;
};

void deleteTree(MDevice *device)
{
    while (IMDevice *child = device->GetFirstChild())
        deleteTree(static_cast<MDevice *>(child));
    delete device;
}

MDevice *openImage(const QString &path)
{
    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString p = path;
    if (!device->Open(&p)) {
        delete device;
        return nullptr;
    }
    return device;
}

QString blankImage(const QTemporaryDir &dir, qint64 size)
{
    const QString path = dir.filePath("blank.img");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return {};
    return path;
}

} // namespace

TEST(Root, FileManagerFromFileIdChecksTheRegistry)
{
    IMFileManager *manager = CreateFileManager(nullptr);
    MFileRecord *record = NewFileRecord();
    record->FileManager = manager;
    const MFileID id = record->ToId();

    IMFileManager *out = nullptr;
    EXPECT_TRUE(GetFileManagerFromFileID(id, &out));
    EXPECT_EQ(out, manager);
    EXPECT_EQ(MKrintoSDK::Instance()->GetFileManagerFromFileID(id), manager);

    record->FileManager = nullptr;
    ASSERT_TRUE(record->Release(__func__, __LINE__));
    IMFileManager *untouched = reinterpret_cast<IMFileManager *>(0x1);
    EXPECT_FALSE(GetFileManagerFromFileID(id, &untouched)) << "a freed record is no record";
    EXPECT_EQ(untouched, reinterpret_cast<IMFileManager *>(0x1));
    EXPECT_EQ(MKrintoSDK::Instance()->GetFileManagerFromFileID(id), nullptr);

    IMFileManager *cleared = manager;
    EXPECT_FALSE(GetFileManagerFromFileID(0, &cleared));
    EXPECT_EQ(cleared, nullptr);
    EXPECT_FALSE(GetFileManagerFromFileID(0, nullptr));
    delete static_cast<MFileManager *>(manager);
}

TEST(Root, FileInfoOffsetLeavesNoRecordBehind)
{
    const quint64 before = RegisteredRecordCount();
    QString name = "Attribute";
    EXPECT_EQ(MKrintoSDK::Instance()->GetFileInfoOffset(&name), 48);
    name = "Path";
    EXPECT_EQ(MKrintoSDK::Instance()->GetFileInfoOffset(&name), -1);
    EXPECT_EQ(RegisteredRecordCount(), before);
}

TEST(Root, GetKrintoObjIsOneObject)
{
    IMKrinto *root = GetKrintoObj();
    ASSERT_TRUE(root);
    EXPECT_EQ(GetKrintoObj(), root);
    EXPECT_EQ(static_cast<IMKrinto *>(MKrintoSDK::Existing()), root);
    EXPECT_FALSE(MouseKey(1, 2, 3, 4));
    EXPECT_FALSE(DeviceSeriverStop());
}

TEST(Root, SaveScanStateNeedsAScan)
{
    MKrintoSDK *root = MKrintoSDK::Instance();
    root->Release(nullptr);
    QString path = "/nonexistent/fm/state.scan";
    EXPECT_FALSE(root->SaveScanState(&path, nullptr, nullptr));
    EXPECT_TRUE(root->OpenImage(nullptr, &path)) << "the outcome shows in the device list";
    EXPECT_TRUE(root->CloseImage(&path));
}

TEST(RootArguments, ScanTypeOptionOnlyForDiskImages)
{
    QTemporaryDir dir;
    MDevice *image = openImage(blankImage(dir, 1 << 20));
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->IsDiskImage());
    struct Case {
        QStringList args;
        qint32 expect;
    } cases[] = {
        {{"prog"}, 1},
        {{"prog", "-ScanType2"}, 2},
        {{"prog", "/ScanType8", "-ScanType9"}, 9},
        {{"prog", "-ScanType"}, 1},     // too short: no number follows
        {{"prog", "-scantype2"}, 1},    // the option is case-sensitive
        {{"prog", "-ScanTypeX"}, 0},    // no number reads as 0
    };
    for (const Case &c : cases) {
        qint32 type = 1;
        EXPECT_EQ(MKrintoSDK::ApplyImageArguments(image, &type, c.args), image);
        EXPECT_EQ(type, c.expect) << c.args.join(' ').toStdString();
    }
    MDevice *partition = CreateDevice(MDeviceKind_Partition);
    qint32 type = 1;
    EXPECT_EQ(MKrintoSDK::ApplyImageArguments(partition, &type, {"prog", "-ScanType9"}), partition);
    EXPECT_EQ(type, 1) << "only disk images take the options";
    delete partition;
    delete image;
}

TEST(RootArguments, VolumeOptionPicksATableEntry)
{
    FM_REQUIRE_TOOL("sfdisk");
    QTemporaryDir dir;
    const QString path = blankImage(dir, 16 << 20);
    ASSERT_EQ(fmtest::Shell(QString("printf 'label: dos\\nstart=2048, size=4096, type=83\\n"
                                    "start=8192, size=8192, type=83\\n' | sfdisk -q '%1'")
                                .arg(path)),
              0);
    MDevice *image = openImage(path);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->IsDiskImage());

    qint32 type = 1;
    IMDevice *second = MKrintoSDK::ApplyImageArguments(image, &type, {"prog", "-Volume1"});
    ASSERT_NE(second, image);
    quint64 start = 0, end = 0;
    second->GetRange(&start, &end);
    EXPECT_EQ(start, 8192u * 512);
    EXPECT_EQ(end, (8192u + 8192u) * 512);
    EXPECT_EQ(image->GetFirstChild(), second);

    IMDevice *first = MKrintoSDK::ApplyImageArguments(image, &type, {"prog", "/Volume0"});
    ASSERT_NE(first, image);
    first->GetRange(&start, &end);
    EXPECT_EQ(start, 2048u * 512);
    EXPECT_EQ(image->GetFirstChild(), first) << "the chosen partition moves to the head";
    // Asking again finds the same child and moves it to the head once more.
    EXPECT_EQ(MKrintoSDK::ApplyImageArguments(image, &type, {"prog", "-Volume1"}), second);
    EXPECT_EQ(image->GetFirstChild(), second);

    EXPECT_EQ(MKrintoSDK::ApplyImageArguments(image, &type, {"prog", "-Volume9"}), image);
    EXPECT_EQ(MKrintoSDK::ApplyImageArguments(image, &type, {"prog", "-Volume1", "-Volume9"}), image)
        << "later options win";
    deleteTree(image);
}

TEST(RootScan, ScanTypeEventsFollowTheRunKind)
{
    QTemporaryDir dir;
    MDevice *image = openImage(blankImage(dir, 1 << 20));
    ASSERT_TRUE(image);
    MKrintoSDK *root = MKrintoSDK::Instance();
    struct Case {
        qint32 type;
        QList<quint32> events;
        qint32 current;
    } cases[] = {{2, {9}, 9}, {3, {9}, 9}, {5, {9}, 9}, {9, {9}, 9}, {1, {1}, 1}, {8, {1, 8}, 8}};
    // Tree builders may call a callback after Scan returns, until their device
    // goes: every callback outlives the device tree.
    std::list<EventLog> callbacks;
    for (const Case &c : cases) {
        EventLog &cb = callbacks.emplace_back();
        root->Scan(image, c.type, &cb);
        EXPECT_EQ(cb.types(), c.events) << c.type;
        EXPECT_EQ(root->GetCurrentScanType(), c.current) << c.type;
        if (c.type == 8) {
            // Between the two passes the finished state is set false.
            EXPECT_TRUE(cb.history().contains(false));
        }
        // A scan frees only the newest child of the last run; this test owns
        // the others the runs left behind.
        while (IMDevice *child = image->GetFirstChild())
            deleteTree(static_cast<MDevice *>(child));
    }
    root->Release(nullptr);
    root->Scan(nullptr, 1, nullptr);
    deleteTree(image);
}

TEST(RootArguments, ProcessArgumentsComeFromTheHostApplicationOrTheKernel)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const QStringList own = MKrintoSDK::ProcessArguments();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(own.first().endsWith("test_root")) << own.first().toStdString();

    int argc = 3;
    char arg0[] = "veskar", arg1[] = "-Volume1", arg2[] = "/ScanType8";
    char *argv[] = {arg0, arg1, arg2, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(MKrintoSDK::ProcessArguments(), (QStringList{"veskar", "-Volume1", "/ScanType8"}));
}

TEST(Root, LoadDeviceFromScanFileRefusesWhatIsNoSavedScan)
{
    MKrintoSDK *root = MKrintoSDK::Instance();
    QString missing = "/nonexistent/fm/saved.scan";
    EXPECT_EQ(root->LoadDeviceFromScanFile(&missing, nullptr, nullptr), nullptr);
    EXPECT_EQ(root->LoadDeviceFromScanFile(nullptr, nullptr, nullptr), nullptr);
    QTemporaryDir dir;
    QString garbage = dir.filePath("garbage.scan");
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(root->LoadDeviceFromScanFile(&garbage, nullptr, nullptr), nullptr);
}

namespace {
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

// A saved scan whose device nodes name drives and volumes this machine does
// not have (each node as a scan of that device writes it, without records).
void writeScanOfAbsentDevices(const QString &path, const QStringList &names)
{
    MScanFile out(path, nullptr);
    ASSERT_TRUE(out.Open(true));
    for (const QString &name : names) {
        ASSERT_TRUE(out.BeginNode(MNode_Device));
        out.WriteU32(1);                        // NTFS
        out.WriteString(name);
        out.WriteU8(0);
        out.WriteU8(1);
        out.WriteU32(name.contains("PhysicalDrive") ? 1 : 2);
        out.WriteU64(64 << 20);
        out.WriteU64(1 << 20);
        out.WriteU64(65 << 20);
        out.WriteU64(1 << 20);
        out.WriteU32(4096);
        out.WriteU32(0);
        out.WriteU32(0);
        out.WriteU8(0);
        out.WriteU32(512);
        out.WriteString(name);
        out.WriteString("Local Disk");
        out.WriteString("Gone " + name.right(2));
        out.WriteU32(0);
        ASSERT_TRUE(out.EndNode());
    }
    ASSERT_TRUE(out.Commit());
}
} // namespace

// Every device a saved scan names is looked up in one listing of the machine,
// and each one that is not attached is named in a warning and left out.
TEST(RootLoad, AbsentDevicesOfASavedScanCostOneListingAndAreNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QString("\\\\.\\PhysicalDrive%1").arg(900 + i);
    names << "\\\\.\\Q:";
    QString path = dir.filePath("absent.scan");
    writeScanOfAbsentDevices(path, names);
    ASSERT_FALSE(HasFatalFailure());

    MKrintoSDK *root = MKrintoSDK::Instance();
    fmtest::QuietCallback cb;
    g_warnings.clear();
    const quint64 before = DeviceRefreshCount();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    root->LoadScan(&path, &cb);
    qInstallMessageHandler(previous);
    EXPECT_EQ(DeviceRefreshCount() - before, 1u) << "one listing for the whole load";
    for (const QString &name : names) {
        const auto named = std::count_if(g_warnings.begin(), g_warnings.end(), [&](const QString &w) {
            return w.contains('"' + name + '"') && w.contains("not attached") && w.contains(path);
        });
        EXPECT_EQ(named, 1) << name.toStdString();
    }
    // Nothing of the absent devices was loaded: the device list holds none of them.
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(nullptr, &devices, false);
    if (devices) {
        for (IMDevice *d : *devices)
            EXPECT_FALSE(names.contains(d->GetName())) << d->GetName().toStdString();
    }

    // The first-device entry point takes one listing too and gives no device.
    const quint64 again = DeviceRefreshCount();
    EXPECT_EQ(root->LoadDeviceFromScanFile(&path, nullptr, &cb), nullptr);
    EXPECT_EQ(DeviceRefreshCount() - again, 1u);
}

// A saved scan that names devices this machine does not have, loaded while a
// disk that never answers is attached: the load was not asked about that
// disk and does not wait on it. It returns within the probe's time limit
// (4 s) and a margin, and the disk is listed as not answering.
TEST(RootLoad, SavedScanOfAbsentDevicesDoesNotWaitOnAStuckDisk)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QTemporaryDir dir(fmtest::RunFolderTemplate("stuckload"));
    ASSERT_TRUE(dir.isValid());
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    fmtest::RestoredEnv limit("FM_PROBE_TIME_LIMIT_MS");
    qunsetenv("FM_PROBE_TIME_LIMIT_MS");
    QString path = dir.filePath("absent.scan");
    writeScanOfAbsentDevices(path, {"\\\\.\\PhysicalDrive900", "\\\\.\\Q:"});
    ASSERT_FALSE(HasFatalFailure());

    MKrintoSDK *root = MKrintoSDK::Instance();
    fmtest::QuietCallback cb;
    QList<IMDevice *> *devices = nullptr;
    QElapsedTimer timer;
    // The load and a listing, timed: first on a disk of the same size that
    // answers (for comparison), then with the stuck disk in its place.
    const auto timedLoadAndListing = [&](const QString &node) {
        qputenv("FM_PHYSICAL_DRIVES", node.toUtf8());
        timer.start();
        root->LoadScan(&path, &cb);
        const qint64 loadMs = timer.elapsed();
        timer.restart();
        root->GetDeviceList(&cb, &devices, true);
        return std::pair<qint64, qint64>{loadMs, timer.elapsed()};
    };
    std::pair<qint64, qint64> answering;
    {
        const QString image = dir.filePath("fine.img");
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(24 << 20));
        f.close();
        fmtest::LoopDevice fine(image);
        ASSERT_TRUE(fine.ok());
        answering = timedLoadAndListing(fine.node());
    }
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 24 << 20);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    const auto [loadMs, listMs] = timedLoadAndListing(stuck.node());
    std::cout << "[ stuck ] saved-scan load: " << loadMs << " ms, engine listing after it: " << listMs
              << " ms (probe limit " << fmplat::DeviceProbeTimeLimit().count() << " ms); with an answering disk"
              << " instead: " << answering.first << " ms, " << answering.second << " ms" << std::endl;
    EXPECT_LT(loadMs, fmtest::kPatienceMs) << "the load returns at all";
    EXPECT_LT(listMs, fmtest::kPatienceMs);
    ASSERT_TRUE(devices);
    bool listed = false;
    for (IMDevice *d : *devices) {
        auto *md = dynamic_cast<MDevice *>(d);
        if (md && md->IsDisk() && md->Handle().LocalPath() == stuck.node()) {
            listed = true;
            EXPECT_TRUE(md->IsNotAnswering());
            EXPECT_EQ(md->GetSize(), quint64(24 << 20));
        }
    }
    EXPECT_TRUE(listed) << "the stuck disk is listed";
    root->Release(nullptr);
}

// Engine clients that list the machine and scan an image file, one after
// the other, while a disk whose reads never come back is attached: the
// first one's listing leaves that disk to the device-call helper, opening
// and scanning the image touch no disk, and the client ends and is reaped
// (a thread of its own stuck in the kernel would keep it a zombie until the
// disk answered). The helper keeps a note of the disk while its call is
// stuck, so the next client asks nothing of the disk (it does not wait out
// the probe's limit again) and lists it as not answering; once the disk
// answers, the note goes and the next client asks it again. Hang checks
// with a generous bound, no timing.
TEST(RootClient, ImageScansEndWhileAStuckDiskIsAttachedAndTheNextOnesDoNotWaitForIt)
{
    FM_REQUIRE_ROOT();
    fmtest::UseRootRunnableDeviceHelper();
    FM_REQUIRE_TOOL("mkfs.vfat");
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    QTemporaryDir dir(fmtest::RunFolderTemplate("stuckclient"));
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("small.img");
    ASSERT_EQ(fmtest::Shell(QString("truncate -s 6M '%1' && mkfs.vfat -n SMALL '%1' >/dev/null").arg(image)), 0);
    // The clients' own private folder: what they keep there is this case's.
    const QString own = dir.filePath("run");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    fmtest::StuckDisk stuck(dir.filePath("stuck"), 24 << 20);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();

    // One client's run: its line about the stuck disk ("answering asked 1").
    const auto scan = [&]() -> QString {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FM_PHYSICAL_DRIVES", stuck.node());
        env.insert("FM_PROBE_TIME_LIMIT_MS", "1000");
        env.insert("FM_NAMED_OBJECT_DIR", own);
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(FM_IMAGE_SCAN_CLIENT), {image, QStringLiteral("--disks")});
        if (!client.waitForStarted())
            return QStringLiteral("did not start");
        const bool ended = client.waitForFinished(120000);
        const QByteArray output = client.readAll();
        if (!ended) {
            const int stuckThreads = fmtest::ThreadsInUninterruptibleWait(client.processId());
            client.kill();
            client.waitForFinished();
            ADD_FAILURE() << "the client did not end; threads in the kernel: " << stuckThreads << "\n"
                          << output.toStdString();
            return {};
        }
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(client.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("scanned")) << output.toStdString();
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("disk " + stuck.node().toUtf8() + ' '))
                return QString::fromUtf8(line.mid(6 + stuck.node().size()));
        return {};
    };
    const QString first = scan();
    EXPECT_TRUE(first.startsWith("not-answering") && !first.endsWith("asked 0")) << first.toStdString();
    EXPECT_EQ(scan(), "not-answering asked 0") << "the next client waited for the disk again";

    // It answers: the helper's call returns and lets go of the note, and a
    // client asks the disk again.
    ASSERT_TRUE(stuck.Answer());
    QString after;
    EXPECT_TRUE(fmtest::WaitFor([&] { return (after = scan()).startsWith("answering"); }, 60000))
        << after.toStdString();
    EXPECT_FALSE(after.endsWith("asked 0")) << after.toStdString();
    EXPECT_TRUE(QDir(own).entryList({"fm-silent-*"}).isEmpty()) << "a note outlived its disk's silence";
}

// New engine clients one after the other beside a FAT disk nothing happens
// to: the first reads it (a probe), the ones after it take what the first
// learnt and read nothing; once the disk was written (relabelled through
// its node), the next one reads it again and shows the new label.
TEST(RootClient, LaterClientsReadAnIdleDiskNoMoreButOneThatWasWrittenAgain)
{
    FM_REQUIRE_ROOT();
    fmtest::UseRootRunnableDeviceHelper();
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("fatlabel");
    QTemporaryDir dir(fmtest::RunFolderTemplate("knownclient"));
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("small.img");
    const QString fat = dir.filePath("fat.img");
    ASSERT_EQ(fmtest::Shell(QString("truncate -s 6M '%1' && mkfs.vfat -n SMALL '%1' >/dev/null && "
                                    "truncate -s 16M '%2' && mkfs.vfat -n BEFORE '%2' >/dev/null")
                                .arg(image, fat)),
              0);
    const QString own = dir.filePath("run");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    fmtest::LoopDevice disk(fat);
    ASSERT_TRUE(disk.ok());

    // One client's run: its probes and the label of the disk's volume.
    const auto scan = [&](QString *label) -> int {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FM_PHYSICAL_DRIVES", disk.node());
        env.insert("FM_NAMED_OBJECT_DIR", own);
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(FM_IMAGE_SCAN_CLIENT), {image, QStringLiteral("--disks")});
        if (!client.waitForFinished(120000)) {
            client.kill();
            client.waitForFinished();
            return -1;
        }
        const QByteArray output = client.readAll();
        EXPECT_TRUE(output.contains("scanned")) << output.toStdString();
        int probes = -1;
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("probes "))
                probes = line.mid(7).toInt();
            if (line.startsWith("volume " + disk.node().toUtf8() + ' '))
                *label = QString::fromUtf8(line.mid(8 + disk.node().size()));
        }
        return probes;
    };
    QString label;
    EXPECT_GT(scan(&label), 0);
    EXPECT_EQ(label, "BEFORE");
    EXPECT_EQ(scan(&label), 0) << "a later client read the idle disk again";
    EXPECT_EQ(label, "BEFORE");
    ASSERT_EQ(fmtest::Run("fatlabel", {disk.node(), "AFTER"}), 0);
    // Written to the disk, as its last close would (the case holds the node open).
    ASSERT_TRUE(fmtest::SyncFile(disk.node()));
    EXPECT_GT(scan(&label), 0) << "the written disk was not read again";
    EXPECT_EQ(label, "AFTER");
}
