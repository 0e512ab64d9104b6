// The device enumerator singleton: it owns every top-level device of the
// engine (physical drives with their hidden partitions and free-space gaps,
// volumes with drive letters, opened image files, device-service devices).
#pragma once

#include <QList>
#include <QString>

#include "krinto/Krinto.h"
#include "storage/Storage.h"

// One enumerator source: adds the devices it finds to a device list.
class MDevice;

class IMEnum {
public:
    virtual bool Enumerate(IMCallback *cb, QList<IMDevice *> *devices) = 0; // 0
    virtual ~IMEnum() = default;                                            // 1

    // The listing of the machine the next Enumerate works from: a refresh
    // lists once, and every device it makes is bound to what that listing
    // says of its name. Without one, the current listing.
    void SetListing(const fmplat::DeviceListing *listing) { m_listing = listing; }

protected:
    fmplat::DeviceListing Listing() const { return m_listing ? *m_listing : fmplat::CurrentDeviceListing(); }

private:
    const fmplat::DeviceListing *m_listing = nullptr;
};

class MDeviceEnum : public IMDeviceEnum {
public:
    MDeviceEnum();
    MDeviceEnum(const MDeviceEnum &) = delete;
    MDeviceEnum &operator=(const MDeviceEnum &) = delete;

    bool Refresh(IMCallback *cb) override;
    bool ConnectService(IMCallback *cb, QString *host, qint32 port) override;
    bool StartService(QString *host, qint32 port) override;
    IMDevice *OpenImage(void *unused, QString *path, qint32 kind, bool forceNew) override;
    bool GetDevices(QList<IMDevice *> **out, bool rebuild) override;
    bool Contains(QString *path) override;
    IMDevice *Find(QString *path, quint64 start, quint64 end, quint32 clusterSize,
                   quint64 startOffset) override;
    IMDevice *FindByPath(const QList<IMDevice *> &list, QString *path) override;
    bool Remove(IMDevice *device) override;
    void CloseImage(QString *path) override;
    void ReleaseAll() override;
    // True while the device is one of the enumerator's own (not yet released).
    bool Holds(const IMDevice *device) const;

private:
    void ReleaseServiceSources();
    // Lists the partitions of a disk image's own table as partition devices
    // of the image, bounded by its data size.
    void AddImagePartitions(MDevice *image);
    // Drops from every list the devices carved from root (they go when root is released).
    void ForgetDescendants(IMDevice *root);

    QList<IMEnum *> m_localSources;
    QList<IMEnum *> m_serviceSources;
    QList<IMDevice *> m_localDevices;
    QList<IMDevice *> m_images;
    QList<IMDevice *> m_serviceDevices;
    QList<IMDevice *> m_combined;
};

// The process-wide enumerator (the export GetEnumObject hands it out).
IMDeviceEnum *GetDeviceEnumInstance();
// True when some device of the list has that name (GetName), ignoring case.
bool DeviceListHasName(const QList<IMDevice *> &devices, const QString &name);
// True while the process-wide enumerator holds the device in its lists.
bool EnumeratorHolds(const IMDevice *device);
// Refreshes of any enumerator so far (tests count them).
quint64 DeviceRefreshCount();
