#include "device/MDeviceEnum.h"

#include "device/MDevice.h"
#include "device/MDiskEnum.h"
#include "device/MPartitionTable.h"
#include "device/MVolumeEnum.h"
#include "device/service/MDeviceService.h"
#include "storage/Storage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unistd.h>

#include <QDebug>

IMDeviceEnum *GetDeviceEnumInstance()
{
    // Never destroyed: releasing devices during static destruction would run
    // file-manager and thread teardown after the objects they rely on are gone.
    // The process exit returns the memory and closes the handles.
    static MDeviceEnum *const instance = new MDeviceEnum;
    return instance;
}

bool DeviceListHasName(const QList<IMDevice *> &devices, const QString &name)
{
    for (IMDevice *d : devices) {
        if (d && d->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

MDeviceEnum::MDeviceEnum()
{
    m_localSources.append(new MDiskEnum(1));
    m_localSources.append(new MVolumeEnum(2));
}

namespace {
std::atomic<quint64> g_refreshCount{0};
} // namespace

quint64 DeviceRefreshCount() { return g_refreshCount.load(); }

namespace {

QString withoutTrailingBackslash(QString name)
{
    if (name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    return name;
}

// Whether the listing still gives the device's name to the medium the device
// is bound to. A device of another medium under its name (a disk that went
// and came back, a test's drive list that changed) is not this device.
bool StillNamed(IMDevice *device, const fmplat::DeviceListing &listing)
{
    const auto *md = dynamic_cast<MDevice *>(device);
    const QString identity = md ? md->Handle().Identity() : QString();
    if (!identity.startsWith(QLatin1String("b:")))
        return true; // files and nodes named by path: their open decides
    const QString name = withoutTrailingBackslash(device->GetPath());
    for (const fmplat::DiskInfo &d : listing.disks) {
        if (d.identity != identity)
            continue;
        // A disk whose probe did not answer this time is listed with what
        // sysfs knows: the devices made on it before stay as they are.
        if (!d.responsive || d.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const fmplat::VolumeInfo &v : listing.volumes) {
        if (v.identity != identity)
            continue;
        if (!v.letter.isNull() && name.compare(QStringLiteral("\\\\.\\%1:").arg(v.letter), Qt::CaseInsensitive) == 0)
            return true;
        if (withoutTrailingBackslash(v.guidName).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Whether a device of the list stays through a refresh: its medium is still
// listed under its name and its path opens, or it does not answer (then it
// stays as it was). A disk listed as not answering stays until its disk
// answers; then it is listed anew.
bool StaysListed(IMDevice *device, const fmplat::DeviceListing &listing)
{
    if (!StillNamed(device, listing))
        return false;
    auto *md = dynamic_cast<MDevice *>(device);
    if (md && md->IsNotAnswering()) {
        const QString identity = md->Handle().Identity();
        for (const fmplat::DiskInfo &d : listing.disks)
            if (d.identity == identity)
                return !d.responsive || !fmplat::IsDeviceAnswering(d.node);
        return false;
    }
    return device->Reopen() || (md && md->Handle().LastError() == ETIMEDOUT);
}

} // namespace

bool MDeviceEnum::Refresh(IMCallback *cb)
{
    ++g_refreshCount;
    // Nothing this refresh does waits on a disk that does not answer: every
    // open and read of a device has a time limit.
    const fmplat::DeviceCallTimeLimit limit;
    // One listing of the machine per refresh; every device made below is
    // bound to what it says.
    fmplat::DeviceListing listing = fmplat::RefreshDeviceList();
    // Devices whose medium is no longer listed under their name, or whose
    // path no longer opens, leave the list; a top-level one is released, and
    // as its release changes the list the walk starts over.
    bool released = false;
    for (int i = 0; i < m_localDevices.size();) {
        IMDevice *device = m_localDevices[i];
        if (StaysListed(device, listing)) {
            ++i;
            continue;
        }
        m_localDevices.removeAt(i);
        if (!device->GetParent()) {
            ForgetDescendants(device);
            device->Release();
            released = true;
            i = 0;
        }
    }
    // The devices released let go of their names: a disk new in this
    // listing (another card in the same reader) may take one of them.
    if (released)
        listing = fmplat::RefreshDeviceList();
    for (IMEnum *source : m_localSources) {
        source->SetListing(&listing);
        source->Enumerate(cb, &m_localDevices);
        source->SetListing(nullptr);
    }
    for (IMDevice *device : m_localDevices)
        device->Close();
    return true;
}

bool MDeviceEnum::ConnectService(IMCallback *cb, QString *host, qint32 port)
{
    if (m_serviceSources.isEmpty()) {
        // Only the loopback service is spoken to (the client refuses other
        // hosts); a service that cannot be reached leaves everything as it is.
        if (!host || port <= 0 || port > 0xFFFF || !MDeviceService::ConnectService(*host, quint16(port)))
            return false;
        m_serviceSources.append(new MDiskEnum(MDeviceKind_ServiceDisk));
        m_serviceSources.append(new MVolumeEnum(MDeviceKind_ServicePartition));
    }
    for (int i = 0; i < m_serviceDevices.size();) {
        if (m_serviceDevices[i]->Reopen())
            ++i;
        else
            m_serviceDevices.removeAt(i);
    }
    for (IMEnum *source : m_serviceSources)
        source->Enumerate(cb, &m_serviceDevices);
    return true;
}

bool MDeviceEnum::StartService(QString *host, qint32 port)
{
    if (!host || port <= 0 || port > 0xFFFF)
        return false;
    return MDeviceService::StartService(*host, quint16(port));
}

IMDevice *MDeviceEnum::OpenImage(void *, QString *path, qint32 kind, bool forceNew)
{
    if (!path || kind < 7 || kind > 9)
        return nullptr;
    if (!forceNew) {
        for (IMDevice *image : m_images) {
            if (image->GetPath().compare(*path, Qt::CaseInsensitive) == 0)
                return image;
        }
    }
    // Only a file that can hold a disk is opened: a pipe would wait for a
    // writer for ever, and a folder, an empty file or a character device
    // would be a disk of a nonsense size whose scan finds nothing.
    const fmplat::ImageFileCheck check = fmplat::CheckImageFile(*path);
    if (check != fmplat::ImageFileCheck::Ok) {
        qWarning().noquote() << "The image is not opened:" << fmplat::ImageFileProblemText(*path, check);
        return nullptr;
    }
    int error = 0;
    const int fd = fmplat::OpenReadOnly(*path, &error);
    if (fd < 0)
        return nullptr;
    ::close(fd);
    MDevice *device = CreateDevice(kind);
    if (!device)
        return nullptr;
    QString devicePath = *path;
    if (!device->Open(&devicePath)) {
        device->Release();
        return nullptr;
    }
    m_images.append(device);
    // An image the client opens by path lists its partitions next to it, as
    // a drive lists its volumes. Images a saved scan reopens (kinds 8 and 9)
    // bring their own devices.
    if (kind == MDeviceKind_ImageOpening && device->IsDiskImage())
        AddImagePartitions(device);
    // The client learns of the image from the device list, also when it asks
    // without a refresh: the list takes the image at once, as it loses one at
    // once on CloseImage.
    m_combined.clear();
    m_combined << m_localDevices << m_images << m_serviceDevices;
    return device;
}

void MDeviceEnum::AddImagePartitions(MDevice *image)
{
    MPartitionTable table;
    if (!table.Open(image))
        return;
    QList<MPartitionInfo> entries;
    table.GetPartitions(&entries);
    // The image's device bytes end at its data size: a table entry reaching
    // past it (an image stopped at a size limit) is cut there, one that starts
    // beyond it is left out.
    const quint64 dataBytes = image->GetSize();
    int number = 0;
    for (const MPartitionInfo &entry : MPartitionTable::EntriesOnDisk(entries, dataBytes)) {
        const quint64 end = qMin(entry.EndByte(), dataBytes);
        auto *part = dynamic_cast<MDevice *>(image->GetOrCreatePartition(image->RelativeToAbsolute(entry.StartByte()),
                                                                        image->RelativeToAbsolute(end)));
        if (!part || m_images.contains(part))
            continue;
        // Listed on its own, so a scan of the image (which drops the image's
        // first child, the last deep scan's clone) never takes it away; the
        // image still releases it.
        image->Adopt(part);
        part->SetDisplayName(QStringLiteral("Partition%1(%2)").arg(++number).arg(
            MDevice::FileSystemName(part->GetFileSystemType())));
        m_images.append(part);
    }
}

bool MDeviceEnum::GetDevices(QList<IMDevice *> **out, bool rebuild)
{
    if (!out)
        return false;
    if (rebuild) {
        m_combined.clear();
        m_combined << m_localDevices << m_images << m_serviceDevices;
    }
    *out = &m_combined;
    return true;
}

bool MDeviceEnum::Contains(QString *path)
{
    if (!path)
        return false;
    return DeviceListHasName(m_localDevices, *path) || DeviceListHasName(m_images, *path) ||
           DeviceListHasName(m_serviceDevices, *path);
}

IMDevice *MDeviceEnum::Find(QString *path, quint64 start, quint64 end, quint32 clusterSize,
                            quint64 startOffset)
{
    if (!path)
        return nullptr;
    for (const QList<IMDevice *> *list : {&m_localDevices, &m_images, &m_serviceDevices}) {
        for (IMDevice *d : *list) {
            if (d->Matches(*path, start, end, clusterSize, startOffset))
                return d;
        }
    }
    return nullptr;
}

IMDevice *MDeviceEnum::FindByPath(const QList<IMDevice *> &list, QString *path)
{
    if (!path)
        return nullptr;
    for (IMDevice *d : list) {
        if (d && d->GetPath().compare(*path, Qt::CaseInsensitive) == 0)
            return d;
    }
    return nullptr;
}

bool MDeviceEnum::Remove(IMDevice *device)
{
    if (!device)
        return false;
    m_combined.removeAll(device);
    for (QList<IMDevice *> *list : {&m_localDevices, &m_images, &m_serviceDevices}) {
        if (list->removeOne(device))
            return true;
    }
    return false;
}

void MDeviceEnum::CloseImage(QString *path)
{
    if (!path)
        return;
    for (int i = 0; i < m_images.size(); ++i) {
        IMDevice *image = m_images[i];
        if (image->GetPath().compare(*path, Qt::CaseInsensitive) == 0) {
            m_images.removeAt(i);
            m_combined.removeAll(image);
            ForgetDescendants(image);
            image->Release();
            return;
        }
    }
}

void MDeviceEnum::ReleaseServiceSources()
{
    qDeleteAll(m_serviceSources);
    m_serviceSources.clear();
}

void MDeviceEnum::ForgetDescendants(IMDevice *root)
{
    auto descends = [root](IMDevice *d) {
        for (IMDevice *p = d ? d->GetParent() : nullptr; p; p = p->GetParent())
            if (p == root)
                return true;
        return false;
    };
    for (QList<IMDevice *> *list : {&m_localDevices, &m_images, &m_serviceDevices, &m_combined})
        list->erase(std::remove_if(list->begin(), list->end(), descends), list->end());
}

void MDeviceEnum::ReleaseAll()
{
    ReleaseServiceSources();
    // Which devices are top-level is decided before any is released: a
    // release also destroys the devices carved from it, and those must not
    // be looked at afterwards.
    QList<IMDevice *> topLevel;
    for (QList<IMDevice *> *list : {&m_localDevices, &m_images, &m_serviceDevices}) {
        for (IMDevice *d : *list) {
            m_combined.removeAll(d);
            const auto *device = dynamic_cast<MDevice *>(d);
            if (device ? !device->Owner() : !d->GetParent())
                topLevel.append(d);
        }
        list->clear();
    }
    for (IMDevice *d : topLevel)
        d->Release();
}

bool MDeviceEnum::Holds(const IMDevice *device) const
{
    for (const QList<IMDevice *> *list : {&m_localDevices, &m_images, &m_serviceDevices})
        for (const IMDevice *d : *list)
            if (d == device)
                return true;
    return false;
}

bool EnumeratorHolds(const IMDevice *device)
{
    auto *devices = dynamic_cast<MDeviceEnum *>(GetDeviceEnumInstance());
    return devices && device && devices->Holds(device);
}
