#include "filemodel/MVSS.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MFileModelHooks.h"
#include "filemodel/MFilterConfig.h"
#include "filemodel/MTime.h"
#include "snapshot/ShadowStore.h"
#include "snapshot/Snapshot.h"
#include "storage/Storage.h"

#include <map>
#include <mutex>

namespace {
quint64 MidnightOf(const QDateTime &when)
{
    const QDate date = when.isValid() ? when.toLocalTime().date() : QDate();
    quint64 t = 0;
    if (date.isValid())
        DateToTime(date.year(), date.month(), date.day(), &t);
    return t;
}

// Opens a snapshot file without following a link at its last part.
int OpenSnapshotFile(const QString &local)
{
    return ::open(QFile::encodeName(local).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}
} // namespace

// One shadow-copy store of a volume, opened as an older image of it: a
// device reading through the store, scanned once by the NTFS reader, whose
// tree then answers the listing and every later read of a listed file.
class MVSSStore {
public:
    ~MVSSStore() { delete device; }
    std::shared_ptr<fmplat::ShadowStores> stores;
    int index = 0;
    MDevice *device = nullptr;
    bool scanned = false;
    std::mutex mutex;
    // Path below the root ("/" separators) in lower case -> record and path.
    std::map<QString, std::pair<MFileID, QString>> fileByPath;
};

namespace {
// Stores keep their numbers for the whole process, so a listed record reads
// from the same store later; numbers follow those of the configured snapshots.
// The registry only finds a store: the scan that listed its files holds it
// (the scanned volume's file manager, MFileManager::HoldSource), and it goes
// with that scan's records.
struct StoreRegistry {
    std::mutex mutex;
    std::map<std::pair<QString, int>, qint32> numberOf;
    std::map<qint32, std::weak_ptr<MVSSStore>> byNumber;
    qint32 last = 0;
};
StoreRegistry &Stores()
{
    static StoreRegistry registry;
    return registry;
}

// The scan of a store answers the client's pause and cancel but reports
// nothing: its device is ours, not one the client knows.
class StoreScanCallback : public IMCallback {
public:
    explicit StoreScanCallback(IMCallback *client) : m_client(client) {}
    qint32 OnEvent(IMDevice *, qint32, void *) override { return 0; }
    bool IsCancelled() override { return m_client && m_client->IsCancelled(); }
    bool IsFilteredOut(MFileID) override { return false; }
    bool IsPaused() override { return m_client && m_client->IsPaused(); }
    bool IsSaveCancelled() override { return false; }
    void SetScanFinished(bool finished) override { m_finished = finished; }
    bool IsScanFinished() override { return m_finished; }

private:
    IMCallback *m_client;
    std::atomic<bool> m_finished{false};
};
} // namespace

MVSS::MVSS() = default;

MVSS::~MVSS()
{
    if (m_listing)
        m_listing->wait();
    if (m_adding)
        m_adding->wait();
}

int MVSS::LiveStoreCount()
{
    StoreRegistry &registry = Stores();
    std::lock_guard<std::mutex> lock(registry.mutex);
    int n = 0;
    for (const auto &entry : registry.byNumber)
        n += entry.second.expired() ? 0 : 1;
    return n;
}

int MVSS::SnapshotCount() const
{
    int n = 0;
    for (const auto &list : m_snapshots)
        n += list.size();
    return n;
}

bool MVSS::Cancelled() const { return m_cb && m_cb->IsCancelled(); }

void MVSS::Start(IMDevice *device, IMCallback *cb)
{
    m_device = device;
    if (!device || device->IsImage() || !device->IsPartition() || device->UsesBackupBootSector()
        || device->IsPartitionImage() || device->GetFileSystemType() != MFS_NTFS)
        return;
    const QString name = device->GetName();
    if (name.size() != 6)
        return;
    if (!Init())
        return;
    m_letter = name.mid(4, 1).toUpper();
    m_cb = cb;
    m_liveRoot = fmplat::LiveRootOfDrive(m_letter);
    m_listing = std::make_unique<MThread<MVSS>>(this, &MVSS::ListSnapshotFiles);
    m_listing->start();
    m_listing->waitStarted();
}

// The snapshot layer needs no service to be running and no registration, so
// nothing here asks for more than reading the snapshot list.
bool MVSS::Init()
{
    if (!GetVolumes()) {
        qDebug() << "MVSS::Init" << "GetVolumes Error";
        return false;
    }
    m_filter = MFilterConfig::Instance().VssFilterEnabled();
    return true;
}

bool MVSS::GetVolumes()
{
    m_snapshots.clear();
    // Every snapshot counts: a machine with many snapshots of other volumes
    // must not hide the ones of the scanned volume.
    for (const fmplat::SnapshotInfo &s : fmplat::QuerySnapshots()) {
        if (s.deviceName.isEmpty() || s.sourceVolume.isEmpty() || s.driveLetter.isEmpty())
            continue;
        MVSSVolume v;
        v.number = s.number;
        v.driveLetter = s.driveLetter;
        v.sourceVolume = s.sourceVolume;
        v.deviceName = s.deviceName;
        v.root = s.root;
        v.created = s.created;
        m_snapshots[s.driveLetter].append(v);
    }
    AddStores();
    return !m_snapshots.isEmpty();
}

// The shadow-copy stores inside the scanned volume itself, opened read-only.
void MVSS::AddStores()
{
    if (!m_device || m_device->GetName().size() != 6)
        return;
    const QString letter = m_device->GetName().mid(4, 1).toUpper();
    // The node the scanned device is bound to; its name may stand for
    // another volume by now.
    const auto *bound = dynamic_cast<MDevice *>(m_device);
    const QString local = bound && !bound->Handle().LocalPath().isEmpty() ? bound->Handle().LocalPath()
                                                                           : fmplat::ResolveDevicePath(m_device->GetPath());
    const std::shared_ptr<fmplat::ShadowStores> stores = fmplat::ShadowStores::Open(local);
    if (!stores)
        return;
    StoreRegistry &registry = Stores();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.last = qMax<qint32>(registry.last, qint32(fmplat::QuerySnapshots().size()));
    for (int i = 0; i < stores->Count(); ++i) {
        qint32 &number = registry.numberOf[{local, i}];
        if (number == 0)
            number = ++registry.last;
        auto store = std::make_shared<MVSSStore>();
        store->stores = stores;
        store->index = i;
        registry.byNumber[number] = store;
        MVSSVolume v;
        v.number = number;
        v.driveLetter = letter;
        v.sourceVolume = m_device->GetName();
        v.deviceName = fmplat::kSnapshotPrefix + QString::number(number);
        v.store = store;
        v.created = stores->Created(i);
        m_snapshots[letter].append(v);
    }
}

void MVSS::ListSnapshotFiles()
{
    const auto it = m_snapshots.constFind(m_letter);
    if (it == m_snapshots.constEnd())
        return;
    for (const MVSSVolume &volume : it.value()) {
        if (volume.store) {
            ListStore(volume);
            continue;
        }
        QList<QString> queue{QString()};
        while (!queue.isEmpty()) {
            const QString folder = queue.takeFirst();
            if (Cancelled())
                continue; // the queue drains without listing
            ListFolder(volume, folder, &queue);
        }
    }
}

// folder: path inside the snapshot, "" for its root, "a/b" below it.
void MVSS::ListFolder(const MVSSVolume &volume, const QString &folder, QList<QString> *queue)
{
    const QString local = folder.isEmpty() ? volume.root : volume.root + QLatin1Char('/') + folder;
    QDir dir(local);
    // Links in a snapshot are not followed: they could lead out of it.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        while (m_cb && m_cb->IsPaused())
            QThread::msleep(1000);
        if (Cancelled())
            return;
        const QString inside = folder.isEmpty() ? entry.fileName() : folder + QLatin1Char('/') + entry.fileName();
        MVSSFile file;
        file.number = volume.number;
        file.path = volume.deviceName + QLatin1Char('\\') + QString(inside).replace(QLatin1Char('/'), QLatin1Char('\\'));
        file.size = entry.isDir() ? 0 : quint64(entry.size());
        file.path = SourcePath(file).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool isDir = entry.isDir();
        if (m_filter) {
            const MFilterConfig &filter = MFilterConfig::Instance();
            if (isDir ? filter.IsExcludedVssFolder(file.path) : filter.IsExcludedVssFile(file.path))
                continue;
        }
        if (isDir) {
            queue->append(inside);
            continue;
        }
        if (!entry.isFile())
            continue;
        const QString filePath = entry.filePath();
        if (!Accept(&file, inside, false, [&filePath] {
                QByteArray head(128, '\0');
                const int fd = OpenSnapshotFile(filePath);
                if (fd < 0)
                    return QByteArray();
                const ssize_t n = ::read(fd, head.data(), size_t(head.size()));
                ::close(fd);
                head.truncate(n > 0 ? int(n) : 0);
                return head;
            }))
            continue;
        file.created = entry.birthTime().isValid() ? entry.birthTime() : entry.lastModified();
        file.accessed = entry.lastRead();
        file.written = entry.lastModified();
        m_files.append(file);
    }
}

// A file still present on the live volume was not deleted: it is never
// marked deleted, and with the filter on (always, for a store inside the
// volume, whose live files the scan of the volume lists already) it is not
// listed at all. With the filter on, a file whose first bytes are all zero
// holds nothing worth restoring; one that cannot be read is kept.
bool MVSS::Accept(MVSSFile *file, const QString &inside, bool fromStore, const std::function<QByteArray()> &head)
{
    const bool live = !m_liveRoot.isEmpty() && QFileInfo::exists(m_liveRoot + QLatin1Char('/') + inside);
    if (live && (m_filter || fromStore))
        return false;
    if (m_filter) {
        const QByteArray bytes = head();
        if (!bytes.isNull() && bytes.count('\0') == bytes.size())
            return false;
    }
    if (!live)
        file->attribute |= 0x40;
    return true;
}

// Lists the files of a store: the store is read as an older image of the
// volume by the NTFS reader, and every file that existed then becomes a
// candidate, at its path.
void MVSS::ListStore(const MVSSVolume &volume)
{
    MVSSStore &store = *volume.store;
    std::unique_lock<std::mutex> lock(store.mutex);
    if (!store.scanned) {
        store.scanned = true;
        const std::shared_ptr<fmplat::ShadowStores> stores = store.stores;
        const int index = store.index;
        MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
        if (!device)
            return;
        MDeviceHandle::Source source;
        source.length = stores->VolumeSize(index);
        source.read = [stores, index](quint64 offset, void *buffer, quint32 length) {
            return stores->Read(index, offset, buffer, length);
        };
        device->Handle().SetSource(std::move(source));
        QString name = volume.deviceName;
        if (!device->Open(&name) || device->GetFileSystemType() != MFS_NTFS) {
            delete device;
            return;
        }
        store.device = device;
        StoreScanCallback cb(m_cb);
        auto *fm = static_cast<MFileManager *>(device->GetFileManager());
        fm->SetCallback(&cb);
        const auto makeScan = FileModelHooks().createNtfsDeleteScan;
        if (IMScan *scan = makeScan ? makeScan(device, &cb) : nullptr) {
            scan->Run();
            scan->Release();
        }
        fm->FinishTree();
        fm->SetCallback(nullptr);
        // Only what existed when the copy was taken: records already deleted
        // then, and those without their folder, are left to the volume's scan.
        MFileID root = 0;
        if (!fm->GetRoot(&root))
            return;
        QList<QPair<MFileID, QString>> folders{{root, QString()}};
        while (!folders.isEmpty()) {
            const auto [folder, prefix] = folders.takeFirst();
            MFileID child = 0;
            for (bool ok = fm->GetFirstChild(folder, &child); ok && child; ok = fm->GetNextSibling(child, &child)) {
                const MFileRecord *r = MFileRecord::FromId(child);
                if (r->Attribute & MATTR_DELETED)
                    continue;
                if (folder == root && r->id == MID_NO_PARENT)
                    continue;
                const QString path = prefix.isEmpty() ? r->Name : prefix + QLatin1Char('/') + r->Name;
                if (IsFolderRecord(r))
                    folders.append({child, path});
                else
                    store.fileByPath[path.toLower()] = {child, path};
            }
        }
    }
    // Written once above, only read from here on (reads take the lock again).
    lock.unlock();
    if (!store.device)
        return;
    for (const auto &e : store.fileByPath) {
        if (Cancelled())
            return;
        while (m_cb && m_cb->IsPaused())
            QThread::msleep(1000);
        const MFileRecord *r = MFileRecord::FromId(e.second.first);
        const QString &inside = e.second.second;
        MVSSFile file;
        file.number = volume.number;
        file.path = m_letter + QLatin1Char(':') + QLatin1Char('/') + inside;
        file.size = r->Size;
        if (m_filter) {
            const MFilterConfig &filter = MFilterConfig::Instance();
            bool excluded = filter.IsExcludedVssFile(file.path);
            for (int slash = file.path.indexOf(QLatin1Char('/'), 3); !excluded && slash > 0;
                 slash = file.path.indexOf(QLatin1Char('/'), slash + 1))
                excluded = filter.IsExcludedVssFolder(file.path.left(slash));
            if (excluded)
                continue;
        }
        const quint64 size = r->Size;
        if (!Accept(&file, inside, true, [&volume, &file, size] {
                QByteArray head(int(qMin<quint64>(size, 128)), '\0');
                quint32 n = quint32(head.size());
                if (n == 0 || !ReadShadowCopyFile(volume.number, file.path, 0, head.data(), &n))
                    return QByteArray("");
                head.truncate(int(n));
                return head;
            }))
            continue;
        file.created = QDateTime::fromSecsSinceEpoch(qint64(r->CreateTime));
        file.written = QDateTime::fromSecsSinceEpoch(qint64(r->ChangeTime));
        file.accessed = file.written;
        m_files.append(file);
    }
}

QString MVSS::SourcePath(const MVSSFile &file) const
{
    if (file.path.size() <= fmplat::kSnapshotPrefix.size())
        return file.path;
    for (const auto &list : m_snapshots)
        for (const MVSSVolume &v : list)
            if (v.number == file.number && file.path.startsWith(v.deviceName))
                return v.driveLetter + QLatin1Char(':') + file.path.mid(v.deviceName.size());
    return file.path;
}

void MVSS::Finish()
{
    if (m_listing)
        m_listing->wait();
    if (!m_files.isEmpty() && !m_adding) {
        m_adding = std::make_unique<MThread<MVSS>>(this, &MVSS::AddFiles);
        m_adding->start();
        m_adding->wait(100);
    }
    if (m_adding)
        m_adding->wait();
}

void MVSS::AddFiles()
{
    auto *m = m_device ? static_cast<MFileManager *>(m_device->GetFileManager()) : nullptr;
    if (!m)
        return;
    m->SetCallback(m_cb);
    // The stores the records read from live as long as the records do.
    for (const MVSSVolume &v : m_snapshots.value(m_letter))
        if (v.store)
            m->HoldSource(v.store);
    if (m_cb)
        m_cb->SetScanFinished(false);
    quint64 count = 0;
    const quint64 total = quint64(m_files.size());
    while (!m_files.isEmpty()) {
        if (Cancelled())
            break;
        ++count;
        const MVSSFile f = m_files.takeFirst();
        if (f.path.size() < 4 || f.path.at(1) != QLatin1Char(':'))
            continue;
        MFileRecord *r = NewFileRecord();
        r->Name = f.path.mid(3);
        r->Size = f.size;
        r->Attribute = f.attribute;
        r->CreateTime = MidnightOf(f.created);
        r->ChangeTime = MidnightOf(f.written);
        r->extents = NewSnapshotNode(f.number);
        m->PostRecord(r, 6);
        if (m_cb) {
            MCallbackProgress progress{};
            progress.done = count;
            progress.total = total;
            progress.stage = MStage_Tree;
            m_cb->OnEvent(m_device, 5, &progress);
        }
    }
    m_files.clear();
    if (m_cb)
        m_cb->SetScanFinished(true);
    m->WaitTreeBuilder();
}

bool MVSS::ReadShadowCopyFile(qint32 number, const QString &fullPath, quint64 offset, void *buffer, quint32 *length)
{
    if (!buffer || !length || fullPath.size() < 4 || fullPath.at(1) != QLatin1Char(':'))
        return false;
    std::shared_ptr<MVSSStore> store;
    bool storeNumber = false;
    {
        StoreRegistry &registry = Stores();
        std::lock_guard<std::mutex> lock(registry.mutex);
        const auto it = registry.byNumber.find(number);
        if (it != registry.byNumber.end()) {
            storeNumber = true;
            store = it->second.lock();
        }
    }
    // A store whose scan was released reads nothing any more.
    if (storeNumber && !store)
        return false;
    if (store) {
        QString inside = fullPath.mid(3);
        inside.replace(QLatin1Char('\\'), QLatin1Char('/'));
        std::lock_guard<std::mutex> lock(store->mutex);
        const auto it = store->fileByPath.find(inside.toLower());
        if (!store->device || it == store->fileByPath.end())
            return false;
        IMFileManager *fm = store->device->GetFileManager();
        const MFileID id = it->second.first;
        const quint64 size = fm->GetSize(id);
        const quint64 c = store->device->GetClusterSize();
        if (c == 0 || offset >= size || *length == 0)
            return false;
        // The reader takes whole clusters: read those that hold the range.
        const quint64 end = qMin<quint64>(offset + *length, size);
        const quint64 first = offset / c * c;
        const quint64 last = (end + c - 1) / c * c;
        if (last - first > 0x10000000ULL)
            return false;
        std::vector<quint8> chunk(size_t(last - first), 0);
        if (!fm->ReadFileData(id, first, chunk.data(), quint32(chunk.size())))
            return false;
        std::memcpy(buffer, chunk.data() + (offset - first), size_t(end - offset));
        *length = quint32(end - offset);
        return true;
    }
    QString path = fullPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString snapshotPath = fmplat::kSnapshotPrefix + QString::number(number) + path.mid(2);
    const QString local = fmplat::SnapshotPathToLocal(snapshotPath);
    if (local.isEmpty())
        return false;
    const int fd = OpenSnapshotFile(local);
    if (fd < 0)
        return false;
    const ssize_t n = ::pread(fd, buffer, *length, off_t(offset));
    ::close(fd);
    if (n <= 0)
        return false;
    *length = quint32(n);
    return true;
}
