#include "storage/DeviceMonitor.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <cstring>
#include <libudev.h>
#include <sys/stat.h>

namespace fmplat {

namespace {

// Whether an event is about a disk of the machine this program lists. A
// test build may be shown a machine of its own (the disk nodes it names, or
// a sysfs tree of its own): then the other disks of the real machine, which
// other programs attach and detach as they please, are none of its business.
// Without such a setting every disk is.
bool onListedMachine(udev_device *device)
{
    const QByteArray drives = TestSettingBytes(TestSetting::PhysicalDrives);
    const bool ownSysfs = TestSettingIsSet(TestSetting::SysfsRoot);
    if (drives.isEmpty() && !ownSysfs)
        return true;
    udev_device *disk = device;
    const char *type = udev_device_get_devtype(device);
    if (type && std::strcmp(type, "partition") == 0)
        disk = udev_device_get_parent_with_subsystem_devtype(device, "block", "disk");
    if (!disk)
        return false;
    if (!drives.isEmpty()) {
        const dev_t number = udev_device_get_devnum(disk);
        for (const QByteArray &node : drives.split(':')) {
            struct stat st {};
            if (!node.isEmpty() && ::stat(node.constData(), &st) == 0 && S_ISBLK(st.st_mode) && st.st_rdev == number)
                return true;
        }
        return false;
    }
    const char *name = udev_device_get_sysname(disk);
    return name && QFileInfo::exists(TestSettingPath(TestSetting::SysfsRoot) + "/class/block/" +
                                     QFile::decodeName(name));
}

} // namespace

DeviceMonitor::DeviceMonitor(QObject *parent) : QObject(parent)
{
    // Late answers come on the thread that got them; the signal is sent on
    // the monitor's own.
    m_answerListener = AddDeviceAnswerListener([this](const QString &node) {
        QMetaObject::invokeMethod(this, [this, node] { emit deviceAnswered(node); }, Qt::QueuedConnection);
    });
}

DeviceMonitor::~DeviceMonitor()
{
    RemoveDeviceAnswerListener(m_answerListener);
    stop();
}

bool DeviceMonitor::start(QString *why)
{
    if (m_monitor)
        return true;
    m_udev = udev_new();
    if (!m_udev) {
        if (why)
            *why = QStringLiteral("udev_new failed");
        return false;
    }
    const char *source = QFileInfo::exists(QStringLiteral("/run/udev/control")) ? "udev" : "kernel";
    m_monitor = udev_monitor_new_from_netlink(m_udev, source);
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "block", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        if (why)
            *why = QStringLiteral("no %1 event monitor").arg(QLatin1String(source));
        stop();
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DeviceMonitor::readEvents);
    return true;
}

void DeviceMonitor::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
}

void DeviceMonitor::readEvents()
{
    // The socket is non-blocking: take every queued event, then return.
    while (m_monitor) {
        udev_device *device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return;
        if (!onListedMachine(device)) {
            udev_device_unref(device);
            continue;
        }
        const QString action = QString::fromLatin1(udev_device_get_action(device));
        const char *node = udev_device_get_devnode(device);
        const QString path = node ? QString::fromLocal8Bit(node)
                                  : QStringLiteral("/dev/") + QString::fromLocal8Bit(udev_device_get_sysname(device));
        udev_device_unref(device);
        // What the device listing knows of the node is read again.
        ForgetDevice(path);
        if (action == QLatin1String("add"))
            emit deviceArrived(path);
        else if (action == QLatin1String("remove"))
            emit deviceRemoved(path);
        else if (action == QLatin1String("change"))
            // A loop device bound or freed, or a card put into a reader, comes as a change of the disk.
            emit deviceArrived(path);
    }
}

} // namespace fmplat
