// Small helpers shared by the device tests: a recording callback, image files
// with a known byte pattern, and a scoped drive list.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include "QuietCallback.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "krinto/Krinto.h"

namespace devtest {

class RecordingCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override
    {
        QMutexLocker lock(&m_mutex);
        quint32 value = 0;
        if ((code == MEvent_DeviceReadError || code == MEvent_ScanTypeChosen) && data)
            value = *static_cast<quint32 *>(data);
        m_events.append({code, value});
        m_devices.append(device);
        return 0;
    }
    void SetScanFinished(bool finished) override
    {
        QMutexLocker lock(&m_mutex);
        m_finished = finished;
        m_finishedHistory.append(finished);
    }
    bool IsScanFinished() override
    {
        QMutexLocker lock(&m_mutex);
        return m_finished;
    }

    // Events of one code, as their u32 values.
    QList<quint32> Values(qint32 code) const
    {
        QMutexLocker lock(&m_mutex);
        QList<quint32> out;
        for (const auto &e : m_events)
            if (e.first == code)
                out.append(e.second);
        return out;
    }
    QList<bool> FinishedHistory() const
    {
        QMutexLocker lock(&m_mutex);
        return m_finishedHistory;
    }

private:
    mutable QMutex m_mutex;
    QList<QPair<qint32, quint32>> m_events;
    QList<IMDevice *> m_devices;
    QList<bool> m_finishedHistory;
    bool m_finished = true;
};

// Byte i of a pattern image: no file system recognises it.
inline char PatternByte(quint64 i) { return char((i * 7 + i / 509) % 251); }

inline QByteArray PatternBytes(quint64 offset, int length)
{
    QByteArray out(length, 0);
    for (int i = 0; i < length; ++i)
        out[i] = PatternByte(offset + quint64(i));
    return out;
}

inline bool WritePatternFile(const QString &path, int size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(PatternBytes(0, size)) == size;
}

// Destroys every child of a device. A device's destruction releases only its
// newest child; the owner of the older ones (the enumerator for a disk's
// partitions) frees them, so tests that own the whole tree do it here.
inline void DeleteChildren(IMDevice *device)
{
    while (IMDevice *child = device->GetFirstChild()) {
        DeleteChildren(child);
        delete static_cast<MDevice *>(child);
    }
}

// A device opened through the factory, destroyed with its children on scope exit.
struct DevicePtr {
    MDevice *device = nullptr;
    explicit DevicePtr(MDevice *d = nullptr) : device(d) {}
    ~DevicePtr()
    {
        if (device) {
            DeleteChildren(device);
            delete device;
        }
    }
    DevicePtr(const DevicePtr &) = delete;
    DevicePtr &operator=(const DevicePtr &) = delete;
    MDevice *operator->() const { return device; }
    MDevice *get() const { return device; }
};

// Opens a path as the given kind; null when the open fails.
inline MDevice *OpenDevice(const QString &path, qint32 kind)
{
    MDevice *device = CreateDevice(kind);
    QString p = path;
    if (!device->Open(&p)) {
        delete device;
        return nullptr;
    }
    return device;
}

class ScopedDrives {
public:
    explicit ScopedDrives(const QString &nodes) { qputenv("FM_PHYSICAL_DRIVES", nodes.toUtf8()); }
    ~ScopedDrives() { qunsetenv("FM_PHYSICAL_DRIVES"); }
};

} // namespace devtest
