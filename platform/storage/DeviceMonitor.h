// Block devices appearing and going away: a libudev monitor on the "block"
// subsystem, read through a socket notifier on the GUI thread. Where udevd
// runs, its processed events are taken (the device nodes exist by then);
// without udevd (containers, rescue systems) the kernel's own events are,
// which needs root. It also tells when a disk that did not answer a listing
// answers after all (fmplat::AddDeviceAnswerListener), from the moment it is
// made, also where no udev monitor can be opened. A test build shown a
// machine of its own (the disks it names, a sysfs tree of its own) hears
// only of the disks of that machine.
#pragma once

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace fmplat {

class DeviceMonitor : public QObject {
    Q_OBJECT
public:
    explicit DeviceMonitor(QObject *parent = nullptr);
    ~DeviceMonitor() override;

    // Starts listening; false (with *why) when no monitor could be opened.
    bool start(QString *why = nullptr);
    void stop();
    bool isRunning() const { return m_monitor != nullptr; }

signals:
    // A block device (disk or partition) was added or removed.
    void deviceArrived(const QString &node);
    void deviceRemoved(const QString &node);
    // A disk that did not answer in time answered after all: a listing made
    // now takes it with its volumes (a device refresh is due).
    void deviceAnswered(const QString &node);

private:
    void readEvents();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    int m_answerListener = 0;
};

} // namespace fmplat
