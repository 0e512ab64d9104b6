#include "SdkWrapper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <climits>
#include <algorithm>
#include <memory>
#include <optional>

#include "DevicePlace.h"
#include "MDeviceInfo.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"

namespace {
SdkWrapper *g_instance = nullptr;

const QString kPhysicalDrivePrefix = QStringLiteral("\\\\.\\PhysicalDrive");

// "\\.\PhysicalDrive" + a non-empty decimal number; -1 otherwise.
qint64 physicalDriveNumber(const QString &name, Qt::CaseSensitivity cs)
{
    if (!name.startsWith(kPhysicalDrivePrefix, cs))
        return -1;
    const QString rest = name.mid(kPhysicalDrivePrefix.size());
    if (rest.isEmpty() || rest.size() > 9)
        return -1;
    for (QChar c : rest)
        if (c < '0' || c > '9')
            return -1;
    return rest.toLongLong();
}

int partitionRank(IMDevice *unit)
{
    if (unit->GetFileSystemType() == MFS_FreeSpace)
        return 3;
    return unit->IsHidden() ? 2 : 1;
}

template <class Record>
Record *findByDriveKey(QList<Record> *list, const QString &key)
{
    if (!list)
        return nullptr;
    for (Record &r : *list)
        if (r.name.compare(key, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

template <class Record>
Record *findByUnit(QList<Record> *list, IMDevice *device)
{
    if (!list || !device)
        return nullptr;
    for (Record &r : *list)
        if (r.unit == device)
            return &r;
    return nullptr;
}

// Where the records of the last listing stood, by key: a refresh keeps the
// records that stay in their order and puts new ones after them, so a tile
// never moves under the cursor because a disk came or went.
struct ListedPlaces {
    QMutex mutex;
    QHash<QString, int> place;
};

ListedPlaces &listedPlaces()
{
    static ListedPlaces places;
    return places;
}

template <typename Record>
void keepPlaces(QList<Record> *records, const QHash<QString, int> &previous)
{
    std::stable_sort(records->begin(), records->end(), [&previous](const Record &a, const Record &b) {
        return previous.value(a.key, INT_MAX) < previous.value(b.key, INT_MAX);
    });
}

template <typename Record>
void notePlaces(const QList<Record> &records, QHash<QString, int> *places)
{
    for (const Record &r : records)
        places->insert(r.key, places->size());
}
} // namespace

// ---------------------------------------------------------------- records

bool SdkWrapper::StorageUnitBase::assign(IMDevice *u)
{
    if (!u)
        return false;
    size = u->GetSize();
    used = u->GetUsedSize();
    unit = u;
    key = recordKey(u);
    refreshNames();
    return true;
}

QString SdkWrapper::placeKey(IMDevice *unit)
{
    if (!unit)
        return QString();
    // What the unit is bound to (node and medium) and its bytes there: an
    // engine object's address may be another unit's after a refresh.
    const DevicePlace place = deviceplace::Of(unit);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(unit->IsDisk() ? QLatin1Char('d') : QLatin1Char('p'))
        .arg(place.node, place.identity)
        .arg(place.start)
        .arg(place.end);
}

QString SdkWrapper::recordKey(IMDevice *unit)
{
    return unit ? placeKey(unit) + QLatin1Char('|') + unit->GetPath() : QString();
}

bool SdkWrapper::DiskInfo::assign(IMDevice *u)
{
    if (!StorageUnitBase::assign(u))
        return false;
    if (u->IsImage() || u->IsDiskImage())
        return true;
    const qint64 number = physicalDriveNumber(name, Qt::CaseInsensitive);
    if (number < 0 || number > 0x7fffffff)
        return false;
    diskNumber = static_cast<qint32>(number);
    return true;
}

void SdkWrapper::StorageUnitBase::refreshNames()
{
    if (!unit)
        return;
    name = unit->GetName();
    if (unit->GetFileSystemType() == MFS_FreeSpace) {
        displayName = QCoreApplication::translate("SdkWrapper", "free space");
        unit->SetDisplayName(displayName);
    } else if (isUnreadable()) {
        // The engine's name stays: it is what tells such a unit.
        displayName = QCoreApplication::translate("SdkWrapper", "cannot be read");
    } else if (isNotResponding()) {
        displayName = QCoreApplication::translate("SdkWrapper", "not responding");
    } else if (unit->IsHidden()) {
        displayName = QCoreApplication::translate("SdkWrapper", "Hide Partition");
        unit->SetDisplayName(displayName);
    } else {
        displayName = unit->GetDisplayName();
    }
}

bool SdkWrapper::StorageUnitBase::isUnreadable() const
{
    return unit && !unit->IsDisk() && unit->GetFileSystemType() == MFS_Unknown &&
           unit->GetDisplayName() == QLatin1String("Unreadable");
}

bool SdkWrapper::StorageUnitBase::isNotResponding() const
{
    return unit && !unit->IsDisk() && unit->GetFileSystemType() == MFS_Unknown &&
           unit->GetDisplayName() == QLatin1String("NotResponding");
}

bool SdkWrapper::StorageUnitBase::isRawVolume(bool *raw) const
{
    if (!unit || unit->IsDisk())
        return false;
    if (unit->UsesBackupBootSector()) {
        *raw = true;
        return true;
    }
    // A mounted volume whose file system nobody recognises reads as RAW.
    const QChar letter = name.size() >= 2 ? name.at(name.size() - 2).toUpper() : QChar();
    if (name.endsWith(':')) {
        for (const fmplat::VolumeInfo &v : fmplat::Volumes())
            if (v.letter == letter) {
                *raw = v.fsType.isEmpty();
                return true;
            }
    }
    *raw = false;
    return true;
}

bool SdkWrapper::DiskInfo::isVirtualDisk()
{
    // Read with the disk's other facts by the listing's worker: a window
    // asks no disk itself (one that does not answer would hold it up).
    return unit && virtualState == 1;
}

bool SdkWrapper::PartitionInfo::isVirtualDisk() { return disk ? disk->isVirtualDisk() : false; }

// ---------------------------------------------------------------- service

SdkWrapper *SdkWrapper::instance()
{
    if (!g_instance)
        g_instance = new SdkWrapper;
    return g_instance;
}

bool SdkWrapper::release(int waitMs)
{
    if (!g_instance)
        return true;
    if (g_instance->m_worker) {
        if (waitMs < 0) {
            bool ok = false;
            const int setting = fmplat::TestSettingInt(fmplat::TestSetting::ShutdownRefreshWaitMs, &ok);
            waitMs = ok && setting >= 0 ? setting : 10000;
        }
        // A refresh stops at the next device and stops waiting for probes.
        MKrintoSDK::cancelDeviceListing(true);
        const bool ended = g_instance->m_worker->wait(QDeadlineTimer(waitMs));
        MKrintoSDK::cancelDeviceListing(false);
        if (!ended)
            return false;
        g_instance->acquireWorker();
        delete g_instance->m_worker;
        g_instance->m_worker = nullptr;
        g_instance->m_workerRefreshes = false;
    }
    g_instance->m_queuedImagePath.clear();
    g_instance->m_imageQueued = false;
    g_instance->m_closePaths.clear();
    g_instance->m_refreshQueued = false;
    g_instance->m_ready = false;
    g_instance->freeLists();
    return true;
}

SdkWrapper::SdkWrapper()
{
    qRegisterMetaType<SdkWrapper::PartitionList *>("SdkWrapper::PartitionList*");
    qRegisterMetaType<SdkWrapper::DiskList *>("SdkWrapper::DiskList*");
    connect(this, &SdkWrapper::sigDeviceFinished, this, &SdkWrapper::onDeviceFinished);
}

SdkWrapper::~SdkWrapper()
{
    if (m_worker)
        m_worker->wait();
    acquireWorker();
    delete m_worker;
    freeLists();
}

void SdkWrapper::acquireWorker()
{
    m_published.load(std::memory_order_acquire);
    // The thread object's own last write (its done flag) also precedes its deletion.
    if (m_worker)
        m_worker->isFinishedOnce();
}

void SdkWrapper::freeLists()
{
    delete m_partitions;
    delete m_disks;
    delete m_imagePartitions;
    delete m_imageDisks;
    m_partitions = nullptr;
    m_disks = nullptr;
    m_imagePartitions = nullptr;
    m_imageDisks = nullptr;
}

void SdkWrapper::startWorker(void (SdkWrapper::*job)())
{
    // The units of the lists handed over so far may be released by the job:
    // until it hands over new lists there are none to read.
    m_ready = false;
    m_worker = new MThread<SdkWrapper>(this, job, this);
    connect(m_worker, &QThread::finished, this, &SdkWrapper::OnWorkerThreadExit);
    m_worker->start();
}

void SdkWrapper::startQueuedJob()
{
    if (m_worker)
        return;
    // An image to open first: that releases nothing, so it need not wait for
    // holds. Closing an image releases its units, a refresh those of devices
    // that went away: both wait until no unit is held.
    if (m_imageQueued) {
        m_imagePath = m_queuedImagePath;
        m_queuedImagePath.clear();
        m_imageQueued = false;
        startWorker(&SdkWrapper::loadImageJob);
    } else if (!m_holders.isEmpty()) {
        return;
    } else if (!m_closePaths.isEmpty()) {
        m_closing = m_closePaths;
        m_closePaths.clear();
        startWorker(&SdkWrapper::closeImageJob);
    } else if (m_refreshQueued) {
        m_refreshQueued = false;
        startWorker(&SdkWrapper::refreshJob);
        m_workerRefreshes = true;
    }
}

void SdkWrapper::refresh()
{
    // A refresh asked while one runs is that one.
    if (m_worker && m_workerRefreshes)
        return;
    m_refreshQueued = true;
    startQueuedJob();
}

QString SdkWrapper::imageFileProblem(const QString &path)
{
    switch (fmplat::CheckImageFile(path)) {
    case fmplat::ImageFileCheck::Ok:
        return {};
    case fmplat::ImageFileCheck::Missing:
        return tr("%1 does not exist or cannot be reached").arg(path);
    case fmplat::ImageFileCheck::Folder:
        return tr("%1 is a folder, not a disk image").arg(path);
    case fmplat::ImageFileCheck::Pipe:
        return tr("%1 is a pipe, not a disk image").arg(path);
    case fmplat::ImageFileCheck::Socket:
        return tr("%1 is a socket, not a disk image").arg(path);
    case fmplat::ImageFileCheck::CharacterDevice:
        return tr("%1 is a device, not a disk image").arg(path);
    case fmplat::ImageFileCheck::Empty:
        return tr("%1 is empty").arg(path);
    case fmplat::ImageFileCheck::TooShort:
        return tr("%1 is shorter than one sector, too short to be a disk image").arg(path);
    case fmplat::ImageFileCheck::Unknown:
        break;
    }
    return tr("%1 is not a disk image file").arg(path);
}

void SdkWrapper::loadImage(const QString &path)
{
    // A path that cannot hold an image is refused at once, before anything
    // opens it (stat() alone): a pipe would hold the device worker, and every
    // job queued behind it, for ever.
    const QString problem = imageFileProblem(path);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "The image is not opened:" << problem;
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                emit loadImageRefused(problem);
                emit loadImageFinished(false);
            },
            Qt::QueuedConnection);
        return;
    }
    // The GUI thread never waits for a refresh: an image asked for meanwhile
    // is opened when the running worker has ended.
    m_queuedImagePath = path;
    m_imageQueued = true;
    startQueuedJob();
}

void SdkWrapper::closeImage(const QString &path)
{
    if (path.isEmpty())
        return;
    m_closePaths.append(path);
    startQueuedJob();
}

void SdkWrapper::holdDevices(const void *holder)
{
    if (holder)
        m_holders.insert(holder);
}

void SdkWrapper::releaseDevices(const void *holder)
{
    if (!m_holders.remove(holder) || !m_holders.isEmpty())
        return;
    startQueuedJob();
    emit devicesReleased();
}

SdkWrapper::DeviceHold::DeviceHold() { SdkWrapper::instance()->holdDevices(this); }

SdkWrapper::DeviceHold::~DeviceHold()
{
    if (g_instance)
        g_instance->releaseDevices(this);
}

SdkWrapper::ChosenDevices::ChosenDevices(const QList<IMDevice *> &units) : m_units(units)
{
    for (IMDevice *unit : units)
        m_keys << placeKey(unit);
}

bool SdkWrapper::ChosenDevices::stillThere() const
{
    // Looked up by name again, as nothing but sysfs tells: a node that went
    // or took another medium no longer matches (no device is opened).
    for (int i = 0; i < m_units.size(); ++i)
        if (!m_units[i] || deviceplace::Of(m_units[i]).node.isEmpty() || placeKey(m_units[i]) != m_keys[i])
            return false;
    return true;
}

void SdkWrapper::OnWorkerThreadExit()
{
    // Only the current worker's end is ours to handle; a replaced worker was
    // already waited for and scheduled for deletion.
    if (!m_worker || sender() != m_worker)
        return;
    disconnect(m_worker, &QThread::finished, this, &SdkWrapper::OnWorkerThreadExit);
    m_worker->wait();
    acquireWorker();
    m_worker->deleteLater();
    m_worker = nullptr;
    m_workerRefreshes = false;
    // A job that ended without handing over lists leaves the last ones valid:
    // it released nothing.
    if (!m_ready && m_partitions)
        m_ready = true;
    startQueuedJob();
}

void SdkWrapper::loadImageJob()
{
    IMKrinto *root = MKrintoSDK::root();
    QString path = m_imagePath;
    if (!path.isEmpty() && root && root->OpenImage(nullptr, &path)) {
        enumerate(false);
        m_imagePath.clear();
        m_published.fetch_add(1, std::memory_order_acq_rel);
        emit loadImageFinished(true);
        return;
    }
    m_published.fetch_add(1, std::memory_order_acq_rel);
    emit loadImageFinished(false);
}

void SdkWrapper::closeImageJob()
{
    if (IMKrinto *root = MKrintoSDK::root()) {
        for (QString path : std::as_const(m_closing))
            root->CloseImage(&path);
    }
    enumerate(false);
}

void SdkWrapper::buildLists(const QList<IMDevice *> &units, PartitionList *partitions, DiskList *disks,
                            PartitionList *imagePartitions, DiskList *imageDisks)
{
    for (IMDevice *unit : units) {
        if (!unit)
            continue;
        switch (unit->GetType()) {
        case 1:
        case 3: {
            DiskInfo d;
            if (d.assign(unit))
                disks->append(d);
            break;
        }
        case 2:
        case 4: {
            PartitionInfo p;
            p.assign(unit);
            partitions->append(p);
            break;
        }
        case 9: {
            PartitionInfo p;
            p.assign(unit);
            imagePartitions->append(p);
            break;
        }
        case 7:
        case 8: {
            DiskInfo d;
            if (d.assign(unit))
                imageDisks->append(d);
            break;
        }
        default: // service devices and further pairs are not listed
            break;
        }
    }

    std::stable_sort(partitions->begin(), partitions->end(), [](const PartitionInfo &a, const PartitionInfo &b) {
        return partitionRank(a.unit) < partitionRank(b.unit);
    });
    {
        ListedPlaces &places = listedPlaces();
        QMutexLocker lock(&places.mutex);
        keepPlaces(partitions, places.place);
        keepPlaces(disks, places.place);
        keepPlaces(imagePartitions, places.place);
        keepPlaces(imageDisks, places.place);
        places.place.clear();
        notePlaces(*partitions, &places.place);
        notePlaces(*disks, &places.place);
        notePlaces(*imagePartitions, &places.place);
        notePlaces(*imageDisks, &places.place);
    }

    for (PartitionInfo &p : *partitions) {
        // The disk the unit was opened on, as the engine bound it: looking
        // its name up again could find another disk (numbers and letters
        // follow the disks that come and go).
        const qint32 bound = p.unit->GetDiskNumber();
        quint32 number = 0;
        if (bound >= 0)
            p.diskNumber = bound;
        else if (MFun::GetDeviceNumber(p.name, &number) && number <= 0x7fffffff)
            p.diskNumber = static_cast<qint32>(number);
        MFun::IsUsbDevice(p.name, &p.usb);
        MFun::IsOnSystemDrive(p.name, &p.system);
    }

    for (DiskInfo &d : *disks) {
        if (!d.unit->IsImage() && !d.unit->IsDiskImage())
            MFun::IsUsbDevice(d.name, &d.usb);
        bool system = false;
        for (PartitionInfo &p : *partitions) {
            if (p.diskNumber >= 0 && p.diskNumber == d.diskNumber) {
                d.partitions.append(&p);
                p.disk = &d;
                p.usb = d.usb;
                system = system || p.system;
            }
        }
        d.system = system;
    }

    // The partitions the engine lists for an opened disk image share its file.
    for (DiskInfo &d : *imageDisks) {
        for (PartitionInfo &p : *imagePartitions) {
            if (p.unit && d.unit && p.unit->GetPath() == d.unit->GetPath()) {
                d.partitions.append(&p);
                p.disk = &d;
            }
        }
    }

    if (!disks->isEmpty())
        markDynamicDisks(disks);
}

void SdkWrapper::markDynamicDisks(DiskList *disks)
{
    // One device-call helper for every disk's table.
    const fmplat::DeviceCallTimeLimit limit;
    QHash<int, bool> answered; // disk number -> the listing's probe answered
    for (const fmplat::DiskInfo &drive : fmplat::PhysicalDrives())
        answered.insert(drive.number, drive.responsive);
    for (DiskInfo &d : *disks) {
        const qint64 number = physicalDriveNumber(d.name, Qt::CaseSensitive);
        if (number < 0 || number >= 1000)
            continue;
        const QString node = deviceplace::Of(d.unit).node;
        d.responsive = answered.value(int(number), true) && fmplat::IsDeviceAnswering(node);
        if (!d.responsive) {
            qDebug().noquote() << d.name + " does not answer: listed with what is known of it";
            continue;
        }
        // The query reads the disk's table in the device-call helper, within
        // the probe limit: a disk that stops answering holds the helper, not
        // this worker.
        fmplat::DiskProperties p;
        if (!fmplat::QueryDiskProperties(d.name, &p)) {
            if (!fmplat::IsDeviceAnswering(node)) {
                qDebug().noquote() << d.name + " does not answer: listed with what is known of it";
                d.responsive = false;
            }
            continue;
        }
        d.dynamic = p.dynamic;
        d.model = p.productId.trimmed();
        // A table without entries tells nothing about the disk's layout.
        if (p.partitionStyle >= 0 && p.partitionCount > 0)
            d.partitionTable = p.partitionStyle == 0   ? QStringLiteral("MBR")
                               : p.partitionStyle == 1 ? QStringLiteral("GPT")
                               : p.partitionStyle == 2 ? QStringLiteral("RAW")
                                                       : QStringLiteral("Unknown");
        d.virtualState = MDeviceInfo::busTypeName(p.busType) == QLatin1String("FileBackedVirtual") ? 1 : 0;
    }
}

void SdkWrapper::enumerate(bool refreshMachine)
{
    IMKrinto *root = MKrintoSDK::root();
    QList<IMDevice *> *units = nullptr;
    // The machine is listed at least once before its list is reused.
    const bool relist = !m_machineListed.exchange(true) || refreshMachine;
    if (root)
        root->GetDeviceList(nullptr, &units, relist);
    // Where each unit lives is taken now, when the listing that made it has
    // just bound its name, and kept with the unit: the save-folder check
    // never looks a source's name up again.
    deviceplace::Remember(units ? *units : QList<IMDevice *>());
    auto *partitions = new PartitionList;
    auto *disks = new DiskList;
    auto *imagePartitions = new PartitionList;
    auto *imageDisks = new DiskList;
    buildLists(units ? *units : QList<IMDevice *>(), partitions, disks, imagePartitions, imageDisks);
    m_published.fetch_add(1, std::memory_order_acq_rel);
    emit sigDeviceFinished(partitions, disks, imagePartitions, imageDisks);
}

void SdkWrapper::onDeviceFinished(PartitionList *partitions, DiskList *disks, PartitionList *imagePartitions,
                                  DiskList *imageDisks)
{
    acquireWorker();
    freeLists();
    m_partitions = partitions;
    m_disks = disks;
    m_imagePartitions = imagePartitions;
    m_imageDisks = imageDisks;
    m_ready = true;
    emit onDeviceListUpdated();
    emit deviceListReady();
}

QList<IMDevice *> SdkWrapper::devices() const
{
    QList<IMDevice *> out;
    if (!m_ready)
        return out;
    for (const DiskInfo &d : *m_disks)
        out.append(d.unit);
    for (const PartitionInfo &p : *m_partitions)
        out.append(p.unit);
    for (const DiskInfo &d : *m_imageDisks)
        out.append(d.unit);
    for (const PartitionInfo &p : *m_imagePartitions)
        out.append(p.unit);
    return out;
}

// ---------------------------------------------------------------- lookups

SdkWrapper::PartitionInfo *SdkWrapper::partitionOfPath(const QString &path) const
{
    if (path.size() < 2 || path.at(1) != ':')
        return nullptr;
    return findByDriveKey(partitionList(), QStringLiteral("\\\\.\\") + path.at(0) + ":");
}

SdkWrapper::DiskInfo *SdkWrapper::diskOfPath(const QString &path) const
{
    PartitionInfo *p = partitionOfPath(path);
    return p ? p->disk : nullptr;
}

IMDevice *SdkWrapper::deviceOfDriveLetter(QChar letter) const
{
    PartitionInfo *p = findByDriveKey(partitionList(), QStringLiteral("\\\\.\\") + letter + ":");
    return p ? p->unit : nullptr;
}

SdkWrapper::DiskInfo *SdkWrapper::diskOfDevice(IMDevice *device) const
{
    if (DiskInfo *d = findByUnit(diskList(), device))
        return d;
    if (DiskInfo *d = findByUnit(imageDiskList(), device))
        return d;
    if (PartitionInfo *p = findByUnit(partitionList(), device))
        return p->disk;
    if (PartitionInfo *p = findByUnit(imagePartitionList(), device))
        return p->disk;
    return nullptr;
}

SdkWrapper::PartitionInfo *SdkWrapper::partitionOfDevice(IMDevice *device) const
{
    if (PartitionInfo *p = findByUnit(partitionList(), device))
        return p;
    return findByUnit(imagePartitionList(), device);
}
