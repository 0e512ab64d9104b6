// What the cases of Veskar's windows on a disk that stalls share (the
// stuck-disk fixture, StuckDisk.h, on a real loop device): the disk's
// image, the device calls of this process that wait on it, the main
// window's list of it, and whether the GUI thread answers meanwhile.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "FmTestSupport.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MWaitDialogs.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "WindowWatcher.h"
#include "storage/Storage.h"

namespace stuckdisk {

// Descriptors of this process open on a disk node or on one of its partitions.
inline int descriptorsOn(const QString &node)
{
    int count = 0;
    const QRegularExpression partition("^" + QRegularExpression::escape(node) + "p\\d+$");
    for (const QFileInfo &fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (target == node || partition.match(target).hasMatch())
            ++count;
    }
    return count;
}

// The engine lists exactly these loop disks (and their mounted volumes get
// letters); the main window shows the fresh list.
inline void relist(MMainDialog &w, const QStringList &nodes)
{
    qputenv("FM_PHYSICAL_DRIVES", QFile::encodeName(nodes.join(':')));
    w.onClickRefreshDisk();
}

// A 48 MiB disk image with two FAT16 volumes of 16 MiB, from 1 MiB and from
// 24 MiB, each holding a few files; on the second, a 10 MiB file comes
// first and a folder after it, so that the folder's entries lie between
// the 30 and 36 MiB marks of the disk and nothing else does but that file.
inline QString makeTwoVolumeDiskImage(const QString &folder, QString *why)
{
    const QString image = folder + "/two.img";
    QByteArray out;
    const QString make = QString(R"(set -eu
export MTOOLS_SKIP_CHECK=1
rm -f '%1'; truncate -s 48M '%1'
printf 'label: dos\nstart=2048, size=32768, type=6\nstart=49152, size=32768, type=6\n' | sfdisk -q '%1'
mkfs.vfat -F 16 -n FIRST --offset=2048 '%1' 16384 >/dev/null
mkfs.vfat -F 16 -n SECOND --offset=49152 '%1' 16384 >/dev/null
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mmd -i '%1@@1M' ::/photos
for f in a.bin:40000 b.bin:120000 photos/c.bin:9000 photos/d.bin:70000; do
  head -c "${f#*:}" /dev/urandom > "$work/x"; mcopy -i '%1@@1M' "$work/x" "::/${f%%:*}"
done
head -c 10M /dev/zero > "$work/x"; mcopy -i '%1@@24M' "$work/x" ::/filler.bin
mmd -i '%1@@24M' ::/late
head -c 9000 /dev/urandom > "$work/x"; mcopy -i '%1@@24M' "$work/x" ::/late/e.bin
)").arg(image);
    if (fmtest::Shell(make, &out) != 0) {
        *why = "sfdisk, mkfs.vfat, mtools: " + QString::fromUtf8(out);
        return QString();
    }
    return image;
}

// The device call of this process (the scan's: the listing's are the
// device helper's) that has been waiting on the disk node or the node of
// one of its partitions for a while, if any.
inline bool scanCallWaits(const QString &node, fmplat::DeviceCallKind *kind = nullptr)
{
    fmplat::StalledCall call;
    if (!fmplat::StalledDeviceCall(std::chrono::milliseconds(500), {node, node + "p1", node + "p2"}, &call))
        return false;
    if (kind)
        *kind = call.kind;
    return true;
}

// The record of the disk on the node in the list now, once it is there.
inline const SdkWrapper::DiskInfo *listedDisk(MMainDialog &w, const QString &node)
{
    const SdkWrapper::DiskInfo *found = nullptr;
    const bool listed = QTest::qWaitFor([&] {
        found = nullptr;
        if (w.refreshRunning() || !SdkWrapper::instance()->diskList())
            return false;
        for (const SdkWrapper::DiskInfo &d : *SdkWrapper::instance()->diskList())
            if (d.unit && SdkWrapper::recordKey(d.unit).contains("|" + node + "|"))
                found = &d;
        return found != nullptr;
    }, 60000);
    return listed ? found : nullptr;
}

// What the cases on a stuck disk need: root, FUSE, the tools that make its
// image and the engine (skipped visibly without them).
#define REQUIRE_STUCK_DISK_MACHINE()                                                                                  \
    FM_REQUIRE_ROOT();                                                                                               \
    FM_REQUIRE_TOOL("sfdisk");                                                                                       \
    FM_REQUIRE_TOOL("mkfs.vfat");                                                                                    \
    FM_REQUIRE_TOOL("mcopy");                                                                                        \
    ASSERT_TRUE(scantest::Engine::ok);                                                                               \
    if (!QFile::exists("/dev/fuse"))                                                                                 \
    GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped"

// Counts the boxes that refuse a new scan while a scan left behind waits.
struct LeftScanRefusals {
    int count = 0;
    WindowWatcher watcher{[this](QWidget *window) {
        if (auto *box = qobject_cast<MMessageDlg *>(window))
            if (box->findChild<QLabel *>("Text")->text().contains("still waiting for a disk"))
                ++count;
    }};
};

// Watches the wait after Stop, Home or the close while it is started: notes
// the way out it offers ("Leave the scan ...") and takes it when `take`.
struct LeaveOffer {
    explicit LeaveOffer(bool take)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, take] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<MReturnHomepageDlg *>(top); box && box->isVisible())
                    if (auto *leave = box->findChild<QPushButton *>("LeaveButton"); leave && leave->isVisible()) {
                        offered = leave->text();
                        if (take)
                            leave->click();
                    }
        });
    }
    QTimer timer;
    QString offered;
};

// The GUI thread answers (a 20 ms timer ticks, an event posted to the window
// is handled) for a second: call it while a device call waits in the kernel.
inline void expectWindowAnswers(QObject *window)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    bool posted = false;
    QMetaObject::invokeMethod(window, [&posted] { posted = true; }, Qt::QueuedConnection);
    QTest::qWait(1000);
    ticker.stop();
    EXPECT_TRUE(posted) << "an event posted to the window was not handled";
    EXPECT_GE(ticks, 10) << "the GUI thread did not answer its timer";
}

} // namespace stuckdisk
