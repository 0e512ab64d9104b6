// Veskar's windows over a disk that stalls (the stuck-disk fixture, a real
// loop device): the sector viewer opened from the disk viewer page and the
// scan window's file server for the preview worker make their device calls
// off the GUI thread. While a call waits in the kernel, the window answers
// (a 20 ms timer ticks, a posted event is handled), the call is one the
// device-call watch sees, the viewer says in words that the disk does not
// answer and shows no byte of another place, and the file server's peer is
// answered late, with the same bytes. A window that goes while its call
// waits leaves it behind: no scan starts until it has come back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "AppServices.h"
#include "DiskItems.h"
#include "IoDataRequest.h"
#include "MDeviceView.h"
#include "MIODeviceServer.h"
#include "MKrintoSDK.h"
#include "MScanDialog.h"
#include "MUSBRemind.h"
#include "ScenePages.h"
#include "StuckDisk.h"
#include "StuckDiskWindows.h"
#include "mhex/MHex.h"
#include "system/ChildProcess.h"

using namespace stuckdisk;

namespace {

constexpr quint64 kOneMiB = 1024 * 1024;
constexpr quint64 kTwoVolumeDiskBytes = 48 * kOneMiB;

class StalledDiskWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        scantest::UseOwnWindowPlaces(m_dir.path());
        CloudConfig::instance()->resetForTest();
        MMainDialog::setScanLauncher(nullptr); // the real scan window
        MUSBRemind::setEmptyReaderQuery([]() { return QStringList(); });
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
        qputenv("FM_PROBE_TIME_LIMIT_MS", "1500");
        qputenv("FM_SCAN_READ_LIMIT_MS", "3600000");
    }
    void TearDown() override
    {
        MUSBRemind::setEmptyReaderQuery(nullptr);
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::None);
    }
    void showWindow(MMainDialog &w)
    {
        w.showAgain();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    QTemporaryDir m_dir{fmtest::RootOnlyTemplate("stalledwindows")};
    fmtest::RestoredEnv m_drives{"FM_PHYSICAL_DRIVES"}, m_probe{"FM_PROBE_TIME_LIMIT_MS"},
        m_readLimit{"FM_SCAN_READ_LIMIT_MS"}, m_port{"FM_PREVIEW_PORT"};
};

// A disk that does not answer holds whatever waits on it for as long as it
// does not: if the window waited, so would the case, until this answers the
// disk after a minute and a half, which the case then tells.
class Watchdog {
public:
    explicit Watchdog(fmtest::StuckDisk *disk) : m_server(disk->ServerPid()), m_thread([this] {
        for (int i = 0; i < 900 && !m_disarmed; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!m_disarmed) {
            m_fired = true;
            ::kill(m_server, SIGUSR1);
        }
    })
    {
    }
    ~Watchdog()
    {
        m_disarmed = true;
        m_thread.join();
    }
    bool fired() const { return m_fired; }

private:
    pid_t m_server;
    std::atomic<bool> m_disarmed{false}, m_fired{false};
    std::thread m_thread;
};

// The first sector from `from` on that holds more than zeros.
qint64 firstFilledSector(const QString &image, quint64 from, quint64 to)
{
    QFile f(image);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(from)))
        return -1;
    for (quint64 at = from; at < to; at += 512)
        if (f.read(512).count('\0') != 512)
            return qint64(at / 512);
    return -1;
}

QByteArray imageBytes(const QString &image, qint64 offset, int length)
{
    QFile f(image);
    return f.open(QIODevice::ReadOnly) && f.seek(offset) ? f.read(length) : QByteArray();
}

// The disk viewer page's row of the disk on `node`, once listed.
DiskItemHorizBar *viewerRowOf(MMainDialog &w, const QString &node)
{
    w.SwitchTabPage(TabBtn_DiskViewer);
    DiskItemHorizBar *found = nullptr;
    (void)QTest::qWaitFor([&] {
        auto *page = qobject_cast<TabPageDiskHexViewer *>(w.currentPage());
        for (QWidget *item : page ? page->diskGroup()->items() : QList<QWidget *>())
            if (auto *row = qobject_cast<DiskItemHorizBar *>(item))
                if (row->disk() && SdkWrapper::recordKey(row->disk()->unit).contains("|" + node + "|"))
                    found = row;
        return found != nullptr;
    }, 60000);
    return found;
}

// Runs `inView` over the sector viewer its click opens (modal), then closes it.
void openViewer(QPushButton *button, const std::function<void(MDeviceView *)> &inView)
{
    bool ran = false;
    WindowWatcher watcher([&](QWidget *window) {
        auto *view = qobject_cast<MDeviceView *>(window);
        if (!view || ran)
            return;
        ran = true;
        QTimer::singleShot(0, view, [&, view] {
            inView(view);
            view->on_Close_clicked();
        });
    });
    button->click(); // returns when the viewer has closed
    EXPECT_TRUE(ran) << "no sector viewer opened";
}

bool waitsWith(const QString &node, fmplat::DeviceCallKind want)
{
    fmplat::DeviceCallKind kind = fmplat::DeviceCallKind::Close;
    return QTest::qWaitFor([&] { return scanCallWaits(node, &kind) && kind == want; }, 60000);
}

} // namespace

// The sector viewer over a disk that never answers (listed as not
// responding, opened all the same), and over one that answers but for a
// stretch the user goes to. Until the disk answers the viewer says that it
// does not, its hex view shows no byte, and the window answers; closed
// meanwhile, it goes at once and leaves its calls behind. Once the disk
// answers, the bytes shown are the disk's.
TEST_F(StalledDiskWindows, TheSectorViewerOnADiskThatStallsSaysSoAndNeverHoldsTheWindow)
{
    REQUIRE_STUCK_DISK_MACHINE();
    QString why;
    const QString image = makeTwoVolumeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    // The second volume's folder lies between the 30 and 36 MiB marks, which
    // nothing of the listing reads.
    const qint64 stalledSector = firstFilledSector(image, 30 * kOneMiB, 36 * kOneMiB);
    ASSERT_GT(stalledSector, 0);
    const struct {
        const char *name;
        bool answersAtFirst;
        bool closedWhileWaiting;
    } cases[] = {
        {"a disk that never answered, closed while it waits", false, true},
        {"a disk that stalls where the user goes, answering at last", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<fmtest::StuckDisk> stuck =
            c.answersAtFirst ? std::make_unique<fmtest::StuckDisk>(m_dir.path() + "/viewed", kTwoVolumeDiskBytes, true, image,
                                                                   30 * kOneMiB, 36 * kOneMiB)
                             : std::make_unique<fmtest::StuckDisk>(m_dir.path() + "/viewed", 16 * kOneMiB);
        ASSERT_TRUE(stuck->ok()) << stuck->error().toStdString();
        const QString node = stuck->node();
        const auto answer = qScopeGuard([&] { stuck->Answer(); });
        Watchdog watchdog(stuck.get());
        {
            MMainDialog w;
            showWindow(w);
            relist(w, {node});
            const SdkWrapper::DiskInfo *disk = listedDisk(w, node);
            ASSERT_NE(disk, nullptr);
            ASSERT_EQ(disk->responsive, c.answersAtFirst);
            DiskItemHorizBar *row = viewerRowOf(w, node);
            ASSERT_NE(row, nullptr);
            QElapsedTimer opened;
            qint64 closedAfterMs = -1;
            openViewer(row->button(), [&](MDeviceView *view) {
                MHex *hex = view->hexView();
                if (c.answersAtFirst) {
                    // Its table, properties and first bytes come; then the
                    // user goes to a sector where the disk stalls.
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] {
                            return !hex->readPending() &&
                                   view->propertiesWait()->state() == DeviceWait::State::Done;
                        },
                        60000));
                    EXPECT_EQ(view->partitionInfo()->topLevelItemCount(), 2);
                    EXPECT_EQ(hex->rowBytes(0), imageBytes(image, 0, 16));
                    view->method()->setCurrentIndex(3); // Sector
                    view->findText()->setText(QString::number(stalledSector));
                    view->findChild<QPushButton *>("FindNow")->click();
                }
                ASSERT_TRUE(waitsWith(node, fmplat::DeviceCallKind::Read)) << "no read of the viewer waits";
                ASSERT_TRUE(QTest::qWaitFor([&] { return hex->readState() == DeviceWait::State::NoAnswer; }, 60000))
                    << "the viewer does not say that the disk does not answer";
                if (!c.answersAtFirst) {
                    EXPECT_EQ(view->propertiesWait()->state(), DeviceWait::State::NoAnswer);
                    EXPECT_TRUE(view->findChild<QLabel *>("PropertiesState")->isVisibleTo(view));
                }
                EXPECT_TRUE(hex->rowBytes(0).isEmpty()) << "bytes shown before they were read";
                expectWindowAnswers(view);
                EXPECT_TRUE(scanCallWaits(node)) << "the disk answered meanwhile: the case proved nothing";
                if (c.closedWhileWaiting) {
                    opened.start();
                    return;
                }
                ASSERT_TRUE(stuck->Answer());
                ASSERT_TRUE(QTest::qWaitFor([&] { return !hex->readPending(); }, 60000))
                    << "the bytes did not come once the disk answered";
                EXPECT_EQ(hex->readState(), DeviceWait::State::Done);
                EXPECT_EQ(hex->firstLine(), stalledSector * 512 / 16);
                for (int row = 0; row < hex->visibleLines(); ++row)
                    EXPECT_EQ(hex->rowBytes(row), imageBytes(image, stalledSector * 512 + row * 16, 16)) << row;
            });
            if (opened.isValid())
                closedAfterMs = opened.elapsed();
            EXPECT_FALSE(watchdog.fired()) << "the window waited until the disk answered";
            if (c.closedWhileWaiting) {
                EXPECT_LT(closedAfterMs, 5000) << "closing the viewer waited";
                // Its calls wait on: no scan resets the engine under them.
                EXPECT_TRUE(MScanDialog::leftScanWaits());
                expectWindowAnswers(&w);
                ASSERT_TRUE(stuck->Answer());
                EXPECT_TRUE(QTest::qWaitFor([&] { return !MScanDialog::leftScanWaits(); }, 60000))
                    << "the calls left behind were not let go once the disk answered";
            }
            // The engine lets go of the disk before it is taken down.
            relist(w, {"/nonexistent-fm-main-window-drive"});
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
        }
    }
}

// The preview worker's read of a found file while the disk stalls where
// the file lies: the scan window answers meanwhile, the read is one the
// device-call watch sees, and the answer comes once the disk does, with the
// file's bytes. A second read waits when the user goes home: the home page
// comes at once, the read is left behind (no scan starts until it is back),
// and once the disk answers nothing of the scan holds the disk.
TEST_F(StalledDiskWindows, AFileServerReadOfAStalledDiskNeverHoldsTheScanWindow)
{
    REQUIRE_STUCK_DISK_MACHINE();
    QString why;
    const QString image = makeTwoVolumeDiskImage(m_dir.path(), &why);
    ASSERT_FALSE(image.isEmpty()) << why.toStdString();
    QByteArray file;
    ASSERT_EQ(fmtest::Shell(QString("MTOOLS_SKIP_CHECK=1 mcopy -n -i '%1@@1M' ::/b.bin -").arg(image), &file), 0);
    ASSERT_EQ(file.size(), 120000);
    fmtest::StuckDisk stuck(m_dir.path() + "/served", kTwoVolumeDiskBytes, true, image, kTwoVolumeDiskBytes, kTwoVolumeDiskBytes);
    ASSERT_TRUE(stuck.ok()) << stuck.error().toStdString();
    ASSERT_TRUE(stuck.KeepWithoutDescriptor()) << stuck.error().toStdString();
    const QString node = stuck.node();
    const auto answer = qScopeGuard([&] { stuck.Answer(); });
    const quint16 port = fmtest::UseOwnPreviewPort();
    // This process asks as the preview worker would: a served peer.
    fmplat::RegisterChild(::getpid(), ::geteuid());
    const auto unregister = qScopeGuard([] { fmplat::UnregisterChild(::getpid()); });
    Watchdog watchdog(&stuck);
    LeftScanRefusals refusals;

    MMainDialog w;
    showWindow(w);
    relist(w, {node});
    const SdkWrapper::DiskInfo *disk = listedDisk(w, node);
    ASSERT_NE(disk, nullptr);
    ASSERT_EQ(disk->partitions.size(), 2);
    w.onClickPartitions({disk->partitions[0], disk->partitions[1]}, ScanType_Delete);
    QPointer<MScanDialog> scan = w.scanDialog();
    ASSERT_NE(scan, nullptr);
    QSignalSpy ends(scan.data(), &MScanDialog::scanEndHandled);
    ASSERT_TRUE(ends.count() > 0 || ends.wait(120000)) << "the scan did not end";
    MFileID id = 0;
    QList<FileNodeFT *> nodes = *scan->allFilesManager()->topLevelNodes();
    while (!nodes.isEmpty() && !id) {
        FileNodeFT *n = nodes.takeLast();
        if (n->children)
            nodes += *n->children;
        if (!n->isFolder && n->fileId != kNoRecordId && fileNameById(n->fileId) == "b.bin")
            id = n->fileId;
    }
    ASSERT_NE(id, 0u) << "the scan did not list b.bin";
    ASSERT_TRUE(scan->fileServer()->isListening());
    ASSERT_EQ(scan->fileServer()->port(), port);

    QTcpSocket client;
    client.connectToHost("127.0.0.1", port);
    QByteArray in;
    auto receive = [&](int bytes, int ms) {
        (void)QTest::qWaitFor([&] { in += client.readAll(); return in.size() >= bytes; }, ms);
        const QByteArray got = in.left(bytes);
        in.remove(0, qMin(bytes, in.size()));
        return got;
    };
    auto request = [&](char command, qint64 offset, qint32 count) {
        return fmtest::IoDataRequest(command, qint64(id), offset, count);
    };
    ASSERT_EQ(receive(22, 60000).size(), 22) << "no hello";
    client.write(request(iodata::kIoOpen, 0, 0));
    QByteArray open = receive(20, 60000);
    ASSERT_EQ(open.size(), 20);
    open += receive(int(qFromLittleEndian<quint32>(open.constData() + 16)), 60000);
    ASSERT_EQ(qFromLittleEndian<qint64>(open.constData() + 29), file.size());

    // The first volume stops answering, and the disk's file forgets what the
    // scan's reads brought into its cache (with what the kernel read ahead).
    ASSERT_TRUE(stuck.StallBetween(1 * kOneMiB, 24 * kOneMiB));
    ASSERT_TRUE(stuck.ForgetCachedBytes()) << stuck.error().toStdString();
    constexpr qint64 kAt = 100000;
    constexpr qint32 kCount = 16384;
    client.write(request(iodata::kIoRead, kAt, kCount));
    ASSERT_TRUE(waitsWith(node, fmplat::DeviceCallKind::Read))
        << "the read does not wait on the disk; answered: " << receive(1, 100).size();
    expectWindowAnswers(scan);
    EXPECT_TRUE(scan->isVisible());
    EXPECT_TRUE(receive(1, 200).isEmpty()) << "answered although the disk did not";
    EXPECT_TRUE(scan->resultsInUse()) << "a scan could start under the read";
    EXPECT_TRUE(scanCallWaits(node)) << "the disk answered meanwhile: the case proved nothing";

    ASSERT_TRUE(stuck.Answer());
    const QByteArray reply = receive(20 + 21 + kCount, 60000);
    ASSERT_EQ(reply.size(), 20 + 21 + kCount) << "no answer once the disk answered";
    EXPECT_EQ(qFromLittleEndian<qint32>(reply.constData() + 37), kCount);
    EXPECT_TRUE(reply.mid(41) == file.mid(int(kAt), kCount)) << "the bytes answered are not the file's";

    // Again, then home while the read waits.
    ASSERT_TRUE(stuck.StallBetween(1 * kOneMiB, 24 * kOneMiB));
    ASSERT_TRUE(stuck.ForgetCachedBytes()) << stuck.error().toStdString();
    client.write(request(iodata::kIoRead, 40000, 8192));
    ASSERT_TRUE(waitsWith(node, fmplat::DeviceCallKind::Read)) << "the second read does not wait on the disk";
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel); // "Return to home page"
    QElapsedTimer home;
    home.start();
    scan->findChild<QPushButton *>("HomeButton")->click();
    MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && !scan->isVisible(); }, 60000))
        << "the home page did not come back";
    EXPECT_LT(home.elapsed(), 5000) << "going home waited for the read";
    EXPECT_FALSE(watchdog.fired()) << "the window waited until the disk answered";
    EXPECT_TRUE(MScanDialog::leftScanWaits()) << "a scan could reset the engine under the read";
    w.onClickDisk(disk, ScanType_Deep);
    EXPECT_EQ(refusals.count, 1) << "a new scan was not refused with a word";
    expectWindowAnswers(&w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 60000))
        << "the stopped server kept its peer";

    ASSERT_TRUE(stuck.Answer());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !MScanDialog::leftScanWaits() && !MScanDialog::devicesClosing() && descriptorsOn(node) == 0; },
        60000))
        << "the read left behind was not let go, or the disk is still held, once it answered";
    relist(w, {"/nonexistent-fm-main-window-drive"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshRunning(); }, 60000));
}
