// The custom-format page (built-in types, learnt types, the partition step),
// the sector viewer over a partitioned disk image and over one found file of
// a FAT32 image, over a disk that stalls (reading, then not answering), and
// the search dialog while it searches.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <condition_variable>
#include <mutex>

#include "AppGlobals.h"
#include "CustomRecoFormats.h"
#include "MCallBack.h"
#include "MDeviceView.h"
#include "MFindHex.h"
#include "MKrintoSDK.h"
#include "MemDeviceBase.h"
#include "SdkWrapper.h"
#include "TabPageCustomFmtReco.h"
#include "Tour.h"
#include "krinto/Krinto.h"
#include "mhex/MHex.h"

namespace {

bool engine()
{
    if (MKrintoSDK::root())
        return true;
    if (qEnvironmentVariableIsEmpty("FM_PHYSICAL_DRIVES"))
        qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-tour-drive");
    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    static MKrintoSDK *sdk = new MKrintoSDK; // lives as long as the tour
    return sdk->init();
}

IMDevice *imageDevice(const QString &image, const QString &script)
{
    QDir().mkpath(QFileInfo(image).absolutePath());
    if (!QFile::exists(image))
        QProcess::execute("sh", {"-c", script.arg(image)});
    if (!engine())
        return nullptr;
    QString path = image;
    MKrintoSDK::root()->OpenImage(nullptr, &path);
    QList<IMDevice *> *units = nullptr;
    MKrintoSDK::root()->GetDeviceList(nullptr, &units, true);
    IMDevice *found = nullptr;
    for (IMDevice *d : units ? *units : QList<IMDevice *>()) {
        if (d->GetType() == 7 && QFileInfo(d->GetName()) == QFileInfo(image) && d->GetFirstChild())
            return d; // a disk image with its partitions
        if (!found && d->IsImage() && QFileInfo(d->GetPath()) == QFileInfo(image))
            found = d;
    }
    return found;
}

TabPageCustomFmtReco *page()
{
    engine();
    auto *p = new TabPageCustomFmtReco;
    p->resize(1000, 680);
    p->setStyleSheet(p->styleSheet() + "TabPageCustomFmtReco { background: #F5F7FA; }");
    return p;
}

class NullSink : public MScanEventSink {
public:
    void AddFileToTempList(MFileID) override {}
    void OnScanProgress(MCallbackProgress *) override {}
    void SetScanType(qint32) override {}
    void OnIoError(IMDevice *, quint32) override {}
    void OnUnreadableArea(IMDevice *, const MUnreadableArea &) override {}
};

} // namespace

FM_TOUR_WINDOW(custom_format_default)
{
    TabPageCustomFmtReco *p = page();
    p->tabWidget()->setCurrentIndex(0);
    QTreeWidget *tree = p->defaultFormats()->tree();
    for (int i = 0; i < 100 && tree->topLevelItemCount() == 0; ++i) {
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    if (QTreeWidgetItem *first = tree->topLevelItem(0)) {
        first->setExpanded(true);
        if (first->childCount() > 1)
            first->child(1)->setCheckState(0, Qt::Checked);
    }
    return p;
}

FM_TOUR_WINDOW(custom_format_user)
{
    TabPageCustomFmtReco *p = page();
    p->userFormats()->pathEdit()->setText(QDir::homePath() + "/Documents/plotter-samples");
    p->userFormats()->onExtFileNamesUpdatedSlot0(
        true, new QList<QStringList>{{"qzx", "learnt from samples", "252"}, {"plt3", "learnt from samples", "252"},
                                     {"dxr", "learnt from samples", "252"}});
    p->userFormats()->tree()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    return p;
}

FM_TOUR_WINDOW(custom_format_user_empty) { return page(); }

FM_TOUR_WINDOW(custom_format_step2)
{
    TabPageCustomFmtReco *p = page();
    p->userFormats()->onExtFileNamesUpdatedSlot0(true, new QList<QStringList>{{"qzx", "learnt", "252"}});
    p->userFormats()->tree()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    SdkWrapper::instance()->refresh();
    for (int i = 0; i < 250 && !SdkWrapper::instance()->isReady(); ++i) {
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    p->nextButton()->click();
    return p;
}

FM_TOUR_WINDOW(device_view_disk)
{
    IMDevice *device = imageDevice(QStringLiteral(FM_FIXTURE_DIR "/tour_deviceview_disk.img"), R"(set -e
truncate -s 96M '%1.tmp'
printf 'label: dos\nstart=2048, size=81920, type=c\nstart=83968, type=7\n' | sfdisk -q '%1.tmp'
mkfs.vfat -F 32 -n PHOTOS --offset 2048 '%1.tmp' 40960 >/dev/null
mv '%1.tmp' '%1')");
    if (!device)
        return nullptr;
    auto *view = new MDeviceView(device, 0);
    view->resize(1100, 700);
    view->method()->setCurrentIndex(3);
    view->findText()->setText("2048");
    // Once shown and laid out, as a user would: the first partition's boot sector.
    QTimer::singleShot(300, view, [view] { view->findChild<QPushButton *>("FindNow")->click(); });
    return view;
}

// A disk with a bad sector (2049): the end of a letter before it, a photo's
// first bytes after it, and the sector itself as unreadable bytes, with the
// key below the view.
FM_TOUR_WINDOW(device_view_bad_sector)
{
    QByteArray bytes(2 * 1024 * 1024, '\0');
    const QByteArray letter = "... and the photos from the lake are in the folder Summer 2026. Love, Anna\r\n";
    bytes.replace(2048 * 512 + 512 - letter.size() - 40, letter.size(), letter);
    const QByteArray photo = QByteArray::fromHex("FFD8FFE000104A46494600010101004800480000FFE1");
    bytes.replace(2050 * 512, photo.size(), photo);
    static fmtest::MemDeviceBase *disk = [&] { // lives as long as the tour
        auto *d = new fmtest::MemDeviceBase(bytes);
        d->SetKind(MDeviceKind_Disk);
        d->FailReads(2049 * 512, 2050 * 512);
        return d;
    }();
    auto *view = new MDeviceView(disk, 0);
    view->resize(1100, 700);
    view->method()->setCurrentIndex(3);
    view->findText()->setText("2049");
    // Once shown: the last lines of the readable sector before the bad one on top.
    QTimer::singleShot(300, view, [view] { view->hexView()->setPos(2049 * 512 - 8 * 16); });
    return view;
}

namespace {
// A disk whose reads and partition table wait until it is released, as a
// failing drive's or a hung card reader's do.
class StallingDisk : public fmtest::MemDeviceBase {
public:
    StallingDisk() : MemDeviceBase(QByteArray(8 * 1024 * 1024, '\0')) { SetKind(MDeviceKind_Disk); }
    void EnumPartitions(QList<MPartitionEntry> *) override { waitForRelease(); }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }

protected:
    void OnRead(quint64 offset) override
    {
        waitForRelease();
        MemDeviceBase::OnRead(offset);
    }

private:
    void waitForRelease()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_released; });
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};

// The sector viewer over such a disk (one per window, living as long as the
// tour), shot once the viewer says `state`; its going lets the disk answer.
QWidget *stalledDeviceView(DeviceWait::State state)
{
    auto *disk = new StallingDisk;
    auto *view = new MDeviceView(disk, 0);
    QObject::connect(view, &QObject::destroyed, [disk] { disk->release(); });
    view->setProperty("fmTourReady", false);
    view->setProperty("fmTourSettleMs", 100);
    view->resize(1100, 700);
    auto *poll = new QTimer(view);
    QObject::connect(poll, &QTimer::timeout, view, [view, state] {
        if (view->hexView()->readState() == state)
            view->setProperty("fmTourReady", true);
    });
    poll->start(50);
    return view;
}
} // namespace

// The disk does not give the bytes asked for yet: the viewer says it reads.
FM_TOUR_WINDOW(device_view_reading) { return stalledDeviceView(DeviceWait::State::Reading); }

// Five seconds later it says that the disk does not answer, and that the
// window may be closed; it stays on screen and answers meanwhile.
FM_TOUR_WINDOW(device_view_no_answer) { return stalledDeviceView(DeviceWait::State::NoAnswer); }

FM_TOUR_WINDOW(device_view_file)
{
    IMDevice *device = imageDevice(QStringLiteral(FM_FIXTURE_DIR "/tour_deviceview_fat.img"), R"(set -e
d=$(mktemp -d)
mkfs.vfat -C -F 32 -S 512 -s 1 -n HOLIDAY '%1.tmp' 71680 >/dev/null
head -c 30000 /dev/urandom > "$d/a"; head -c 20000 /dev/urandom > "$d/b"; head -c 90000 /dev/urandom > "$d/report.pdf"
mcopy -i '%1.tmp' "$d/a" "$d/b" ::/; mdel -i '%1.tmp' ::/b; mcopy -i '%1.tmp' "$d/report.pdf" ::/
rm -rf "$d"; mv '%1.tmp' '%1')");
    if (!device)
        return nullptr;
    IMDevice *unit = device->GetFirstChild() ? device->GetFirstChild() : device;
    NullSink sink;
    MCallBack cb(&sink);
    MKrintoSDK::root()->Reset();
    MKrintoSDK::instance()->setScanTarget(unit, 1);
    MKrintoSDK::instance()->scan(&cb);
    QThread::msleep(800); // the tree builder links the records
    IMFileManager *manager = unit->GetFileManager();
    MFileID root = 0, child = 0, found = 0;
    if (manager && manager->GetRoot(&root) && manager->GetFirstChild(root, &child))
        for (MFileID c = child; c && !found;) {
            if (manager->GetName(c) == "report.pdf")
                found = c;
            MFileID next = 0;
            if (!manager->GetNextSibling(c, &next))
                break;
            c = next;
        }
    if (!found)
        return nullptr;
    auto *view = new MDeviceView(nullptr, found);
    view->resize(1100, 760);
    view->showDataType()->setCurrentIndex(2);
    return view;
}

FM_TOUR_WINDOW(find_hex_dialog)
{
    auto *finder = new MFindHex;
    finder->slotFindProgress(1024000, 67108864);
    return finder;
}
