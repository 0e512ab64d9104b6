// The device-list service: lists the engine's storage units on a worker
// thread as disk and partition records, marks USB, system and dynamic disks,
// and hands four finished lists to the GUI thread. Record pointers stay valid
// until the next onDeviceListUpdated; the engine units they name only while
// the list is ready (isReady): a refresh may release a unit that went away,
// so while a worker runs the lists read as absent.
//
// Whatever keeps engine units past the moment it took them (a scan and its
// results, the sector viewer, a disk backup, a prompt before a scan) holds
// the devices: no refresh runs while a hold is taken, and one asked for
// meanwhile runs when the last hold ends.
#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QString>
#include <atomic>

#include "MThread.h"

class IMDevice;

class SdkWrapper : public QObject {
    Q_OBJECT
public:
    struct DiskInfo;

    // A storage unit as the pages show it. Values: copies share the engine
    // unit and the link pointers. No virtual destructor: records are copied
    // and destroyed as their concrete type, which is final.
    struct StorageUnitBase {
        virtual bool isDisk() const = 0;
        // Size, used space, unit and names from the engine unit; false for null.
        virtual bool assign(IMDevice *unit);
        // Whether the partition reads as RAW; false (raw untouched) without a
        // unit or for a disk. Callers pass raw cleared.
        virtual bool isRawVolume(bool *raw) const;
        virtual void refreshNames();
        virtual bool isVirtualDisk() = 0;
        // A disk listed as a whole because it could not give the sectors of
        // its table (a failing disk): not free space.
        bool isUnreadable() const;
        // The whole-disk unit of a disk that did not answer when it was
        // listed (its probe ran out of time): nothing is known of its
        // partitions until it answers; a scan of it asks first.
        bool isNotResponding() const;

        QString name;
        QString displayName;
        quint64 size = 0;
        quint64 used = 0;
        IMDevice *unit = nullptr;
        // Names the unit across refreshes (recordKey): its node, medium and
        // range, never the engine object's address.
        QString key;
        qint32 diskNumber = -1;
        bool usb = false;
        bool system = false;

    protected:
        StorageUnitBase() = default;
        StorageUnitBase(const StorageUnitBase &) = default;
        StorageUnitBase &operator=(const StorageUnitBase &) = default;
        ~StorageUnitBase() = default;
    };

    struct PartitionInfo final : StorageUnitBase {
        bool isDisk() const override { return false; }
        bool isVirtualDisk() override;
        DiskInfo *disk = nullptr;
    };

    struct DiskInfo final : StorageUnitBase {
        bool isDisk() const override { return true; }
        bool assign(IMDevice *unit) override;
        bool isVirtualDisk() override;
        bool dynamic = false;
        QList<PartitionInfo *> partitions;
        qint32 virtualState = 2; // 2 not known (not read, or the disk did not answer), 0 no, 1 yes
        // What the disk told when it was listed (read by the listing's
        // worker, so the windows never wait on a disk): false when it did
        // not answer in time, and then nothing else is known of it.
        bool responsive = true;
        QString model;          // the product name, when the disk gives one
        QString partitionTable; // "MBR", "GPT" or "RAW"; empty when unknown
    };

    using PartitionList = QList<PartitionInfo>;
    using DiskList = QList<DiskInfo>;

    // Holds the devices for the lifetime of the object.
    class DeviceHold {
    public:
        DeviceHold();
        ~DeviceHold();
        DeviceHold(const DeviceHold &) = delete;
        DeviceHold &operator=(const DeviceHold &) = delete;
    };

    // The units a click chose, held from before the first question it asks
    // (a box runs an event loop of its own, in which a device change would
    // otherwise list the machine again and free them) until the click is
    // done, with what each was bound to when they were taken. After a
    // question, stillThere() tells whether every unit is still bound to
    // the same node and medium: a disk pulled or swapped meanwhile is not.
    class ChosenDevices : public DeviceHold {
    public:
        explicit ChosenDevices(const QList<IMDevice *> &units);
        const QList<IMDevice *> &units() const { return m_units; }
        bool stillThere() const;

    private:
        QList<IMDevice *> m_units;
        QStringList m_keys;
    };

    static SdkWrapper *instance();
    // At exit: cancels a device refresh in progress and waits for the worker
    // up to waitMs (-1: 10 s, or a test build's FM_SHUTDOWN_REFRESH_WAIT_MS), then
    // frees the lists. False when the worker did not end in time: it is left
    // running and the engine must not be released under it.
    static bool release(int waitMs = -1);

    // Lists the machine's devices again. Runs after a worker that is
    // running, and only once no hold is taken.
    void refresh();
    // Opens a disk or partition image through the engine and lists its units
    // with the devices already known (the machine is not listed again); the
    // answer comes as loadImageFinished.
    // A path that is no regular file of at least one sector (or a disk node)
    // is refused at once: loadImageRefused with the reason, then
    // loadImageFinished(false), and no job is queued.
    void loadImage(const QString &path);
    // Why a path cannot be opened as an image, for the user; empty when it can.
    static QString imageFileProblem(const QString &path);
    // Closes an image the engine opened and hands over the lists without it;
    // like a refresh, only once no hold is taken.
    void closeImage(const QString &path);

    // A holder is any address; holding twice under one address counts once.
    void holdDevices(const void *holder);
    void releaseDevices(const void *holder);
    bool devicesHeld() const { return !m_holders.isEmpty(); }
    // True while a refresh waits for the holds to end.
    bool refreshWaiting() const { return m_refreshQueued; }
    // True while a job (a refresh, an image opened or closed) has not ended:
    // a refresh asked meanwhile is that one, when the job is one.
    bool workerRunning() const { return m_worker != nullptr; }

    bool isReady() const { return m_ready; }
    PartitionList *partitionList() const { return m_ready ? m_partitions : nullptr; }
    DiskList *diskList() const { return m_ready ? m_disks : nullptr; }
    PartitionList *imagePartitionList() const { return m_ready ? m_imagePartitions : nullptr; }
    DiskList *imageDiskList() const { return m_ready ? m_imageDisks : nullptr; }

    PartitionInfo *partitionOfPath(const QString &path) const;
    DiskInfo *diskOfPath(const QString &path) const;
    IMDevice *deviceOfDriveLetter(QChar letter) const;
    DiskInfo *diskOfDevice(IMDevice *device) const;
    PartitionInfo *partitionOfDevice(IMDevice *device) const;

    // Kept for the start and main windows: the same as refresh, ready, and
    // every listed unit (disks, partitions, image disks, image partitions).
    void startListing() { refresh(); }
    bool isListed() const { return m_ready; }
    QList<IMDevice *> devices() const;

    // Builds the four lists from the engine's units (the worker's job; public
    // for tests, which run it on a thread of their own). Records listed
    // before keep their order; new ones follow them.
    static void buildLists(const QList<IMDevice *> &units, PartitionList *partitions, DiskList *disks,
                           PartitionList *imagePartitions, DiskList *imageDisks);
    // Reads the dynamic flag of every disk from its partition table, with
    // what else the windows show of a disk (model, table, bus), each disk
    // waited for up to the device-query limit: one that does not answer (or
    // did not answer the listing's probe) is marked as not responsive and
    // not touched again. Runs on the listing's worker.
    static void markDynamicDisks(DiskList *disks);
    // What a record is across refreshes: the unit's node, medium and range as
    // its listing placed it. Records of the same key in two listings are the
    // same disk or partition; the engine unit behind them may differ.
    static QString recordKey(IMDevice *unit);
    // Where a record lies, whatever it is named: the unit's node, medium and
    // range without its path (a volume whose letter changed keeps it). The
    // pages keep a tile's place by it.
    static QString placeKey(IMDevice *unit);

signals:
    void onDeviceListUpdated();
    void deviceListReady(); // emitted together with onDeviceListUpdated
    void sigDeviceFinished(SdkWrapper::PartitionList *partitions, SdkWrapper::DiskList *disks,
                           SdkWrapper::PartitionList *imagePartitions, SdkWrapper::DiskList *imageDisks);
    void loadImageFinished(bool ok);
    void loadImageRefused(const QString &message);
    // The last hold ended (a refresh that waited for it has been started).
    void devicesReleased();

private slots:
    void onDeviceFinished(SdkWrapper::PartitionList *partitions, SdkWrapper::DiskList *disks,
                          SdkWrapper::PartitionList *imagePartitions, SdkWrapper::DiskList *imageDisks);
    void OnWorkerThreadExit();

private:
    SdkWrapper();
    ~SdkWrapper() override;
    void enumerate(bool refreshMachine = true);
    void refreshJob() { enumerate(true); }
    void loadImageJob();
    void closeImageJob();
    void startWorker(void (SdkWrapper::*job)());
    // Starts the next queued job when no worker runs.
    void startQueuedJob();
    void freeLists();
    void acquireWorker();

    MThread<SdkWrapper> *m_worker = nullptr;
    bool m_ready = false;
    PartitionList *m_partitions = nullptr;
    DiskList *m_disks = nullptr;
    PartitionList *m_imagePartitions = nullptr;
    DiskList *m_imageDisks = nullptr;
    QString m_imagePath;
    QString m_queuedImagePath; // an image asked for while a worker ran (GUI thread only)
    QStringList m_closePaths;  // images to close, in the order asked (GUI thread hands them to the worker)
    QStringList m_closing;     // the ones the running worker closes
    bool m_imageQueued = false;
    bool m_refreshQueued = false;
    bool m_workerRefreshes = false; // the running worker lists the machine
    std::atomic<bool> m_machineListed{false}; // a worker listed the machine once
    QSet<const void *> m_holders;
    // Publishes the worker's lists and state to the GUI thread: bumped by the
    // worker before it hands anything over, read after the hand-over arrives
    // and after waiting for the worker. Qt 5's queued signals and
    // QThread::wait order the same accesses, but ThreadSanitizer cannot see them.
    std::atomic<quint64> m_published{0};
};

Q_DECLARE_METATYPE(SdkWrapper::PartitionList *)
Q_DECLARE_METATYPE(SdkWrapper::DiskList *)
