/*
 * Opens disks, partitions and image files, works out their geometry and reads them, while keeping
 * them in a tree of parents and carved children. Open takes the geometry from the handle, an
 * image's engine block or the boot sector that ProbeFileSystem recognises. Plain reads end in
 * ReadWithGaps, which shifts the offset by m_rangeStart, keeps it inside the range and tells bad
 * sectors from a lost device. Cluster batches take a second path: planned, started, then taken.
 * Each device has its own handle even when it shares a path with its parent, and a closed handle
 * is reopened by the next plain read. A device owns its children and the ones it has retired, and
 * releases both when it is destroyed.
 */
#include "device/MDevice.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "device/MBootProbe.h"
#include "device/MDeviceEnum.h"
#include "device/MDeviceHooks.h"
#include "device/MImageBlock.h"
#include "storage/Storage.h"

namespace {

// The largest cluster size SetClusterSize accepts for a device not named "Deep": 1 MiB.
constexpr quint32 kMaxClusterSize = 1048576;

MDevice *asDevice(IMDevice *device) { return dynamic_cast<MDevice *>(device); }

bool isImageKind(qint32 kind) { return kind >= 7 && kind <= 9; }

// The kind of a partition carved out of a device of the given kind.
qint32 partitionKindOf(qint32 parentKind)
{
    // Disk and partition kinds of one family lead to the same partition kind, so carving a
    // partition out of a partition keeps its kind: 3 and 4 both give 4.
    switch (parentKind) {
    case 1:
    case 2:
        return 2;
    case 3:
    case 4:
        return 4;
    case 10:
    case 11:
        return 11;
    case 7:
    case 8:
    case 9:
        return 9;
    default:
        return parentKind;
    }
}

} // namespace

// ---------------------------------------------------------------- life cycle

MDevice::MDevice(qint32 kind) : m_kind(kind)
{
    m_speedTimer.start();
}

MDevice::~MDevice()
{
    // Closing comes before unlinking, and the Close of a sibling runs on through the siblings
    // after it. Those devices stay usable, because their next plain read reopens the handle.
    m_handle.Close();
    if (m_firstChild)
        m_firstChild->Close();
    if (m_nextSibling)
        m_nextSibling->Close();
    if (m_parent)
        m_parent->RemoveChild(this);
    if (m_retiredBy)
        m_retiredBy->m_retired.removeOne(this);
    // Every device carved from this one goes with it: the children in the tree
    // and those an earlier ReleaseFirstChild unlinked. Each release unlinks
    // the child from these lists itself.
    while (m_firstChild)
        m_firstChild->Release();
    while (!m_retired.isEmpty())
        m_retired.first()->Release();
    if (m_fileManager) {
        m_fileManager->Clear();
        delete m_fileManager;
        m_fileManager = nullptr;
    }
    m_cache.reset();
    m_clusterMap.clear();
}

// Holds one cache object per device, made on the first call that brings a maker and tied to that
// call's key. A caller with another key gets null instead of an object of the wrong type. The
// maker runs with m_cacheLock held, so it must not call Cache on the same device.
MDeviceCache *MDevice::Cache(const void *key, MDeviceCache *(*make)())
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    if (!m_cache && make) {
        m_cache.reset(make());
        m_cacheKey = key;
    }
    return m_cacheKey == key ? m_cache.get() : nullptr;
}

MDevice *CreateDevice(qint32 kind)
{
    auto *device = new MDevice(kind);
    // Without a registered hook the device has no file manager, which is why its uses of
    // m_fileManager test for null.
    if (const auto create = DeviceHooks().createFiles)
        device->m_fileManager = create(device);
    return device;
}

// Takes the device out of the enumerator and deletes it, so the pointer is dead once this returns.
void MDevice::Release()
{
    if (IMDeviceEnum *devices = GetDeviceEnumInstance())
        devices->Remove(this);
    delete this;
}

void MDevice::ReleaseFirstChild()
{
    MDevice *first = m_firstChild;
    if (!first)
        return;
    // The other children leave the tree but stay alive for callers that still
    // hold them; this device keeps them and releases them when it goes.
    for (MDevice *child = first->m_nextSibling; child;) {
        MDevice *next = child->m_nextSibling;
        child->m_parent = nullptr;
        child->m_nextSibling = nullptr;
        child->m_retiredBy = this;
        m_retired.append(child);
        child = next;
    }
    m_firstChild = nullptr;
    m_childCount = 0;
    // With both links cleared, the destructor of the first child neither calls back into
    // RemoveChild nor closes the siblings that were just retired.
    first->m_parent = nullptr;
    first->m_nextSibling = nullptr;
    first->Release();
}

// Takes ownership without showing the device in the tree: it goes to m_retired and is released
// with this one. SetParent(nullptr) returns before it looks at m_retiredBy, so an earlier keeper's
// entry is removed here; otherwise two devices would release the same one.
void MDevice::Adopt(MDevice *device)
{
    if (!device || device == this)
        return;
    device->SetParent(nullptr);
    if (device->m_retiredBy)
        device->m_retiredBy->m_retired.removeOne(device);
    device->m_retiredBy = this;
    m_retired.append(device);
}

// The root holds the read counters for its whole tree. A retired device has no parent and is
// therefore its own root.
MDevice *MDevice::TopLevel()
{
    MDevice *top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top;
}

// ---------------------------------------------------------------- tree links

void MDevice::SetParent(IMDevice *parentInterface)
{
    if (m_parent)
        m_parent->RemoveChild(this);
    // A parent that is not an MDevice gives null here, and the device ends up unlinked.
    MDevice *parent = asDevice(parentInterface);
    m_parent = parent;
    if (!parent)
        return;
    // Linked into a tree again: the new parent owns it from now on.
    if (m_retiredBy) {
        m_retiredBy->m_retired.removeOne(this);
        m_retiredBy = nullptr;
    }
    if (m_fileManager && parent->m_fileManager)
        m_fileManager->SetCallback(parent->m_fileManager->GetCallback());
    // New children go to the head of the list, so walking the siblings meets the newest first.
    m_nextSibling = parent->m_firstChild;
    parent->m_firstChild = this;
    // Counting afresh replaces the number CreatePartition raised for the name, so a new partition
    // isn't counted twice.
    quint32 count = 0;
    for (MDevice *c = parent->m_firstChild; c; c = c->m_nextSibling)
        ++count;
    parent->m_childCount = count;
}

void MDevice::AddChild(IMDevice *child)
{
    if (MDevice *device = asDevice(child))
        device->SetParent(this);
}

// Unlinks the child without deleting it; a device whose parent is another one is left alone. The
// destructor relies on this to shorten the list of its parent, which ends the parent's release
// loop.
void MDevice::RemoveChild(MDevice *child)
{
    if (!child || child->m_parent != this)
        return;
    child->m_parent = nullptr;
    if (m_firstChild == child) {
        m_firstChild = child->m_nextSibling;
    } else {
        for (MDevice *c = m_firstChild; c; c = c->m_nextSibling) {
            if (c->m_nextSibling == child) {
                c->m_nextSibling = child->m_nextSibling;
                break;
            }
        }
    }
    child->m_nextSibling = nullptr;
    quint32 count = 0;
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling)
        ++count;
    m_childCount = count;
}

// ---------------------------------------------------------------- opening

QString MDevice::DiskDisplayName(const QString &path)
{
    // Takes the digits at the end of the path: one that ends in disk12 gives "Disk 12", and one
    // without digits gives "Disk " with nothing after it.
    int digits = 0;
    while (digits < path.size() && path.at(path.size() - 1 - digits).isDigit())
        ++digits;
    return QStringLiteral("Disk ") + path.right(digits);
}

bool MDevice::Open(QString *path)
{
    // A device already opened just gets its handle back: the path argument is ignored and the
    // geometry is not worked out again. CloneUnlinked and the partition makers rely on this,
    // setting m_opened beforehand so that the values they filled in survive Open.
    if (m_opened) {
        Close();
        return m_handle.Reopen();
    }
    if (!path)
        return false;
    // A handle the enumerator bound to its node keeps that binding.
    if (m_handle.Path() != *path)
        m_handle.SetPath(*path);
    m_path = *path;
    if (!m_handle.Open(m_kind, 1))
        return false;
    m_diskNumber = m_handle.DiskNumber();
    if (isImageKind(m_kind))
        OpenImageGeometry();
    else
        OpenDeviceGeometry();
    // Whatever the geometry claims, the device ends where its medium does.
    const quint64 medium = m_handle.DiskLength();
    if (medium != 0 && m_size > medium)
        m_size = medium;
    m_opened = true;
    // Set after the probe, because a clamped read during the probe may have put a provisional
    // m_rangeEnd in place.
    m_rangeStart = 0;
    m_rangeEnd = m_size;
    return true;
}

// Lists a device that can't be read at the moment, with the size the caller knows. It is marked as
// opened although its handle is closed, so a later Open or read merely tries the handle again. A
// sector size of 0 becomes 512.
void MDevice::ListNotAnswering(quint64 size, quint32 sectorSize, bool removable)
{
    m_handle.Close();
    m_path = m_handle.Path();
    m_diskNumber = m_handle.DiskNumber();
    m_size = size;
    m_sectorSize = sectorSize ? sectorSize : 512;
    m_clusterSize = m_sectorSize;
    m_removable = removable;
    m_rangeStart = 0;
    m_rangeEnd = size;
    m_opened = true;
    m_notAnswering = true;
    SetDisplayName(DiskDisplayName(m_path));
}

bool MDevice::OpenImageGeometry()
{
    // Set before the probe, since ReportLoss tries to reopen just those devices that count as
    // opened.
    m_opened = true;
    quint32 clusterSize = 0;
    quint64 startOffset = 0;
    quint64 size = 0;
    qint32 type = m_fsType;
    quint8 backup = 1;

    MImageBlock block;
    if (ReadImageBlock(m_handle, &block)) {
        m_kind = block.kind;
        m_size = block.size;
        // Stays at the stored size even when the probe below lowers m_size, so reads still stop
        // where the device bytes end.
        m_imageDataEnd = block.size;
        m_sectorSize = block.sectorSize ? block.sectorSize : 512;
        m_clusterSize = block.clusterSize;
        m_startOffset = block.startOffset;
        m_fsType = block.fileSystemType;
        m_storedName = block.devicePath;
        SetDisplayName(block.displayName);
        if (IsPartitionKind(m_kind))
            m_kindLabel = QStringLiteral("Partition");
        else if (IsDiskKind(m_kind))
            m_kindLabel = QStringLiteral("Disk");
        // The block's own geometry stands when no boot sector answers; a recognised one replaces
        // cluster size, start, size and type together.
        if (IsPartitionKind(m_kind)) {
            if (ProbeFileSystem(this, &clusterSize, &startOffset, &size, &type, &backup)) {
                m_clusterSize = clusterSize;
                m_startOffset = startOffset;
                m_size = size;
                m_fsType = type;
            }
            m_backupFlag = backup;
        }
        return true;
    }

    m_size = m_handle.Length();
    m_imageDataEnd = m_size;
    m_sectorSize = 512;
    m_clusterSize = 512;
    m_startOffset = 0;
    m_fsType = 0;
    m_storedName = QStringLiteral("NoName");
    const bool recognised = ProbeFileSystem(this, &clusterSize, &startOffset, &size, &type, &backup);
    m_backupFlag = backup;
    // An image opened as kind 9 stays a partition even if nothing was recognised. Other kinds
    // become 9 with a recognised boot sector and 8, a whole disk, without one.
    if (m_kind == 9 || recognised) {
        m_kind = 9;
        m_kindLabel = QStringLiteral("Partition");
        if (recognised) {
            m_clusterSize = clusterSize;
            m_startOffset = startOffset;
            m_size = size;
            m_fsType = type;
        }
        // Type 0 has the name "Unknown", so an unrecognised partition image shows as
        // PartitionImg(Unknown); the bare form is for types without a name.
        const QString name = FileSystemName(m_fsType);
        SetDisplayName(name.isEmpty() ? QStringLiteral("PartitionImg")
                                      : QStringLiteral("PartitionImg(%1)").arg(name));
    } else {
        m_kind = 8;
        m_kindLabel = QStringLiteral("Disk");
        SetDisplayName(QStringLiteral("DiskImg"));
    }
    return true;
}

bool MDevice::OpenDeviceGeometry()
{
    m_sectorSize = m_handle.SectorSize();
    m_removable = m_handle.IsRemovable();
    m_clusterSize = m_sectorSize;
    if (IsPartitionKind(m_kind)) {
        // Must be known before the probe: while m_rangeEnd is 0, a clamped read takes m_size as
        // the end of the range.
        m_size = m_handle.DiskLength();
        quint32 clusterSize = 0;
        quint64 startOffset = 0;
        quint64 size = 0;
        qint32 type = m_fsType;
        quint8 backup = 1;
        // A recognised boot sector counts only with a nonzero size and cluster size. Its size is
        // not taken over: m_size stays the length the handle reported.
        if (ProbeFileSystem(this, &clusterSize, &startOffset, &size, &type, &backup) && size && clusterSize) {
            m_clusterSize = clusterSize;
            m_startOffset = startOffset;
            m_fsType = type;
        } else {
            m_noFileSystem = true;
            m_clusterSize = m_sectorSize;
            m_startOffset = 0;
            m_fsType = 7;
        }
        m_backupFlag = backup;
        const QString label = m_handle.BoundLabel();
        // Takes two characters from index 4, so a path of the form \\.\C: contributes "C:".
        SetDisplayName(label + QStringLiteral("(") + m_path.mid(4, 2) + QStringLiteral(")"));
    } else {
        SetDisplayName(DiskDisplayName(m_path));
        m_size = m_handle.DiskLength();
    }
    return true;
}

// Leaves m_opened set, which lets Reopen and the reads bring the device back. The call runs down
// to the children and along the siblings after this device, so closing one child also closes those
// behind it in the list.
bool MDevice::Close()
{
    m_handle.Close();
    // The clones its files are read through hold descriptors of their own.
    if (m_fileManager)
        m_fileManager->CloseReaders();
    if (m_firstChild)
        m_firstChild->Close();
    if (m_nextSibling)
        m_nextSibling->Close();
    return true;
}

bool MDevice::Reopen()
{
    if (!m_opened)
        return false;
    Close();
    // Brings back this handle alone; the relatives that Close shut wait for their next read.
    return m_handle.Reopen();
}

// ---------------------------------------------------------------- reading

// A read that could not give every byte of its range fails (GetLastError
// tells why); ReadSalvaging gives the readable ones.
bool MDevice::Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp)
{
    MReadGaps gaps;
    return ReadWithGaps(offset, buffer, length, clamp, &gaps) > 0 && gaps.ranges.isEmpty();
}

bool MDevice::ReadSalvaging(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps)
{
    MReadGaps local;
    MReadGaps *out = gaps ? gaps : &local;
    quint32 wanted = 0;
    const qint64 got = ReadWithGaps(offset, buffer, length, clamp, out, &wanted);
    if (got < 0)
        return false;
    // What a medium shorter than the device could not give counts with the
    // unreadable sectors (up to the range end where the read was clamped).
    if (quint64(got) < wanted) {
        // With 4096 bytes wanted and 3072 given, this adds a gap of 1024 bytes at offset + 3072.
        out->ranges.append({offset + quint64(got), wanted - quint64(got)});
        out->bytes += wanted - quint64(got);
    }
    return true;
}

// Returns the number of bytes read, or -1 on failure. The gaps are reported from the same origin
// as offset. A -1 returned before the disk is asked can leave the buffer untouched, so its
// contents mean something only when the result is above 0.
qint64 MDevice::ReadWithGaps(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps,
                             quint32 *wanted)
{
    *gaps = MReadGaps();
    if (!buffer)
        return -1;
    if (!m_handle.IsOpen()) {
        if (!m_handle.Reopen()) {
            // Gone since the handle was closed (a refresh closes every
            // device), or its node holds another medium now: that is the
            // loss a read of an open handle finds, reported once the same way.
            const int error = m_handle.LastError();
            if (error == ENOENT || error == ENXIO)
                ReportLoss(2);
            return -1;
        }
        // A path that opens again after a loss must lead to the same device:
        // one of another size is not read.
        if (m_lost.load() && m_opened) {
            if (!IsSameDeviceLength(m_handle.DiskLength())) {
                m_handle.Close();
                return -1;
            }
            m_lost.store(false);
        }
    }
    if (clamp) {
        if (m_rangeEnd == 0)
            m_rangeEnd = m_size;
        // Tests whether m_rangeStart + offset reaches the end without forming a sum that could
        // wrap; the first half makes sure the subtraction can't go below 0.
        if (offset >= m_rangeEnd || m_rangeStart >= m_rangeEnd - offset)
            return -1;
        const quint64 available = m_rangeEnd - m_rangeStart - offset;
        // The whole buffer is zeroed before the length shrinks, so the part past the range reads
        // as zeros. In a range from 1048576 to 1052672, a read of 4096 at offset 3072 is cut to
        // 1024 bytes.
        if (length > available) {
            std::memset(buffer, 0, length);
            length = quint32(available);
            if (length == 0)
                return -1;
        }
    }
    // Unclamped reads skip the range test, so the sum used below is guarded separately.
    if (offset > std::numeric_limits<quint64>::max() - m_rangeStart)
        return -1;
    // An image file's engine block and trailer follow its device bytes: they
    // are never read as part of the device, clamped or not.
    if (m_imageDataEnd != 0) {
        const quint64 absolute = m_rangeStart + offset;
        if (absolute >= m_imageDataEnd)
            return -1;
        if (length > m_imageDataEnd - absolute) {
            std::memset(buffer, 0, length);
            length = quint32(m_imageDataEnd - absolute);
        }
    }

    // Set once the limits are applied, so ReadSalvaging doesn't count bytes outside the range as
    // unreadable.
    if (wanted)
        *wanted = length;
    QElapsedTimer timer;
    timer.start();
    fmplat::block::Spans bad;
    qint64 got = m_handle.ReadAt(m_rangeStart + offset, buffer, length, &bad);
    if (got < 0)
        std::memset(buffer, 0, length); // nothing of another medium or a half-done read stays
    if (got > 0) {
        // Counted at the root, so GetReadSpeed covers reads made through any device of the tree.
        MDevice *top = TopLevel();
        top->m_readBytes.fetch_add(quint64(got), std::memory_order_relaxed);
        top->m_readNanos.fetch_add(quint64(timer.nsecsElapsed()), std::memory_order_relaxed);
        if (quint64(got) < length)
            std::memset(static_cast<char *>(buffer) + got, 0, length - quint64(got));
    }
    if (got > 0 && bad.empty())
        return got;

    // A read that failed or met unreadable sectors: a device that is gone
    // is reported once (event 8 with 2); a failing sector is not a lost device.
    int error = m_handle.LastError();
    // Given up by its reader (a scan stopped meanwhile): the disk was not
    // asked anything more, and is asked nothing now.
    if (got < 0 && error == ECANCELED)
        return -1;
    // An error other than 2 doesn't tell a failing sector from a missing disk, so the path itself
    // is probed before the device is declared lost.
    if (error != 2)
        error = m_handle.ProbePath();
    if (error == 2) {
        ReportLoss(quint32(error));
        return -1;
    }
    if (got <= 0)
        return -1;
    for (const fmplat::block::Span &span : bad) {
        // The handle reports positions on the medium, the caller thinks in offsets from
        // m_rangeStart: with a start of 1048576, a bad span at 1052672 becomes a gap at 4096.
        // ReportUnreadable gets the unshifted spans.
        gaps->ranges.append({span.offset - m_rangeStart, span.length});
        gaps->bytes += span.length;
    }
    ReportUnreadable(bad, quint32(m_handle.LastError()));
    return got;
}

// A read of clusters in flight: the clusters asked for, the pieces of the
// device that hold them (close ones together), the memory read into, and
// the thread that reads them.
struct MClustersInFlight {
    MDevice *device = nullptr; // takes the memory back
    // The full size of the allocation, often more than this read uses; SpareMemory matches later
    // requests against it.
    size_t capacity = 0;
    struct Span {
        quint64 first = 0, last = 0; // clusters
        size_t memory = 0;           // its offset in the memory read into
    };
    std::vector<quint64> wanted;
    std::vector<Span> spans;
    fmplat::block::AlignedBytes memory;
    std::vector<fmplat::block::Piece> pieces;
    MDeviceHandle::Together together;
    QElapsedTimer timer;

    // Gives the memory back to the device through a plain pointer, so the device must outlive each
    // read in flight.
    ~MClustersInFlight()
    {
        together.reads.reset(); // no read into the memory goes on
        if (device && memory)
            device->KeepSpareMemory(capacity, std::move(memory));
    }
};

// Takes ownership of the memory; when the list is full, it is freed as the parameter goes out of
// scope.
void MDevice::KeepSpareMemory(size_t capacity, fmplat::block::AlignedBytes memory)
{
    constexpr size_t kKept = 3; // one walked, one in flight, one spare
    std::lock_guard<std::mutex> lock(m_spareMemoryLock);
    if (m_spareMemory.size() < kKept)
        m_spareMemory.emplace_back(capacity, std::move(memory));
}

// Hands out the first spare block that is large enough, else allocates outside the lock. The block
// may exceed the request: 262144 bytes still get 524288. The result is null when the allocation
// fails.
fmplat::block::AlignedBytes MDevice::SpareMemory(size_t bytes, size_t *capacity)
{
    {
        std::lock_guard<std::mutex> lock(m_spareMemoryLock);
        for (auto it = m_spareMemory.begin(); it != m_spareMemory.end(); ++it)
            if (it->first >= bytes) {
                fmplat::block::AlignedBytes memory = std::move(it->second);
                *capacity = it->first;
                m_spareMemory.erase(it);
                return memory;
            }
    }
    // Room for a usual read ahead, so the memory serves the next ones. Not
    // zeroed: only what a piece read whole put there is ever looked at.
    *capacity = std::max<size_t>(bytes, 512 * 1024);
    return fmplat::block::AllocateAligned(*capacity, false);
}

// Works out a batch without starting it. Clusters that don't fit whole inside the range are
// dropped silently, and null means there is nothing to read or the handle can't do it. The 1u <<
// 24 limit on the cluster size keeps a piece of 64 clusters at 1 GiB or less, which fits its
// 32-bit length.
std::shared_ptr<MClustersInFlight> MDevice::PlanClustersTogether(const QList<quint64> &clusters)
{
    const size_t clusterSize = GetClusterSize();
    if (clusters.isEmpty() || clusterSize == 0 || clusterSize > (1u << 24) || !m_handle.IsOpen() || m_lost.load())
        return nullptr;
    const quint64 rangeEnd = m_rangeEnd ? m_rangeEnd : m_size;
    const quint64 end = rangeEnd > m_rangeStart ? rangeEnd - m_rangeStart : 0;
    // Counted from m_rangeStart like end. The inner minimum makes the result 0, not a wrapped
    // number, when the range starts past the image's data.
    const quint64 dataEnd = m_imageDataEnd ? std::min(end, m_imageDataEnd - std::min(m_imageDataEnd, m_rangeStart)) : end;
    auto read = std::make_shared<MClustersInFlight>();
    std::vector<quint64> &wanted = read->wanted;
    for (quint64 cluster : clusters) {
        if (cluster > (std::numeric_limits<quint64>::max() - m_startOffset) / clusterSize)
            continue;
        const quint64 offset = cluster * clusterSize + m_startOffset;
        if (offset < dataEnd && dataEnd - offset >= clusterSize)
            wanted.push_back(cluster);
    }
    // Merging below and placing in TakeClustersTogether both walk the clusters in ascending order,
    // and a duplicate would be placed twice.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty())
        return nullptr;
    // Clusters close to each other are one piece (one request of the disk,
    // the few clusters between them read along): a disk that takes one
    // request at a time (a card reader) gains only there.
    constexpr quint64 kMostGap = 16;     // clusters between two wanted ones
    constexpr quint64 kMostSpan = 64;    // clusters of one piece
    std::vector<MClustersInFlight::Span> &spans = read->spans;
    size_t bytes = 0;
    for (quint64 cluster : wanted) {
        // Wanted clusters 10, 12 and 40 give two pieces: 12 joins 10 and takes 11 along, while 40
        // lies 28 further on and starts anew. With 4096-byte clusters the second piece's memory
        // begins at 12288.
        if (!spans.empty() && cluster - spans.back().last <= kMostGap + 1 &&
            cluster - spans.back().first < kMostSpan) {
            bytes += (cluster - spans.back().last) * clusterSize;
            spans.back().last = cluster;
            continue;
        }
        spans.push_back({cluster, cluster, bytes});
        bytes += clusterSize;
    }
    read->device = this;
    read->memory = SpareMemory(bytes, &read->capacity);
    if (!read->memory)
        return nullptr;
    read->pieces.resize(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        read->pieces[i].offset = m_rangeStart + spans[i].first * clusterSize + m_startOffset;
        read->pieces[i].length = quint32((spans[i].last - spans[i].first + 1) * clusterSize);
        read->pieces[i].buffer = read->memory.get() + spans[i].memory;
    }
    // On failure the destructor hands the memory back to the spare list.
    if (!m_handle.BeginTogether(&read->together))
        return nullptr;
    read->timer.start();
    return read;
}

// The result owns the pieces and the memory the reads write to, so the caller keeps it until
// TakeClustersTogether. Dropping it earlier ends the reads before the memory is given back.
std::shared_ptr<MClustersInFlight> MDevice::StartClustersTogether(const QList<quint64> &clusters)
{
    std::shared_ptr<MClustersInFlight> read = PlanClustersTogether(clusters);
    if (read)
        MDeviceHandle::StartTogether(&read->together, &read->pieces);
    return read;
}

// Waits for the batch and puts the clusters into out, returning how many arrived. Without copy the
// arrays point into the read's own memory and are valid just as long as the read object lives.
int MDevice::TakeClustersTogether(MClustersInFlight *read, QHash<quint64, QByteArray> *out, bool copy)
{
    if (!read || !MDeviceHandle::FinishTogether(&read->together, &read->pieces))
        return 0;
    const size_t clusterSize = GetClusterSize();
    int taken = 0;
    size_t next = 0; // the wanted cluster to place next
    for (size_t i = 0; i < read->spans.size(); ++i) {
        const MClustersInFlight::Span &span = read->spans[i];
        for (; next < read->wanted.size() && read->wanted[next] <= span.last; ++next) {
            // A piece that didn't arrive whole gives none of its clusters, and no gap is reported
            // for it; the caller sees them missing from out.
            if (read->pieces[i].got != qint64(read->pieces[i].length))
                continue;
            const size_t at = span.memory + (read->wanted[next] - span.first) * clusterSize;
            const char *bytes = reinterpret_cast<const char *>(read->memory.get() + at);
            out->insert(read->wanted[next],
                        copy ? QByteArray(bytes, int(clusterSize)) : QByteArray::fromRawData(bytes, int(clusterSize)));
            ++taken;
        }
    }
    MDevice *top = TopLevel();
    // Counts the clusters handed out, not the unwanted ones read along between them.
    top->m_readBytes.fetch_add(quint64(taken) * clusterSize, std::memory_order_relaxed);
    top->m_readNanos.fetch_add(quint64(read->timer.nsecsElapsed()), std::memory_order_relaxed);
    return taken;
}

int MDevice::ReadClustersTogether(const QList<quint64> &clusters, QHash<quint64, QByteArray> *out)
{
    // The read object dies at the end of this statement and its memory goes back for reuse, so
    // what stays in out has to be copies.
    return TakeClustersTogether(StartClustersTogether(clusters).get(), out);
}

void MDevice::ReportUnreadable(const fmplat::block::Spans &bad, quint32 error)
{
    // The scan learns what its reads could not get (event 11), apart from a
    // lost device: the sectors are bad, the disk is still there, and the
    // scan goes on past them.
    IMCallback *cb = m_fileManager ? m_fileManager->GetCallback() : nullptr;
    if (!cb)
        return;
    // Counted on the whole disk, whichever of its nodes was read: one bad
    // area met through a volume and through its disk is one area.
    const quint64 nodeStart = m_handle.NodeStartOnDisk();
    for (const fmplat::block::Span &span : bad) {
        // Lives on the stack, so the callback has to copy what it wants to keep.
        MUnreadableArea area;
        area.offset = nodeStart + span.offset;
        area.length = span.length;
        area.error = error;
        cb->OnEvent(this, MEvent_UnreadableArea, &area);
    }
}

// The device that comes back must have the lost one's size. A partition shares
// its parent's path, so the path's length is the whole drive's (or image
// file's) length, which the handle noted when it first opened.
bool MDevice::IsSameDeviceLength(quint64 length)
{
    // A length of 0 means unknown and matches nothing. The root's size is accepted because a
    // partition's handle reports the length of the whole medium.
    return length != 0 && (length == m_size || length == m_handle.FirstLength() || length == TopLevel()->m_size);
}

// Closes the device, sends the event once and tries the path again straight away. If the same
// device answers, the lost mark is cleared and later reads work, though the read that led here
// still fails; a new loss then sends a new event.
void MDevice::ReportLoss(quint32 error)
{
    Close();
    // exchange() keeps concurrent readers of a lost device from reporting twice.
    if (!m_lost.exchange(true)) {
        IMCallback *cb = m_fileManager ? m_fileManager->GetCallback() : nullptr;
        if (cb) {
            quint32 value = error;
            cb->OnEvent(this, MEvent_DeviceReadError, &value);
        }
    }
    if (m_opened && !m_handle.IsOpen()) {
        if (m_handle.Reopen()) {
            if (IsSameDeviceLength(m_handle.DiskLength())) {
                m_lost.store(false);
                return;
            }
        }
        // Also reached when the path opened but leads to a medium of another size, which must not
        // stay open.
        Close();
        m_lost.store(true);
        // The devices carved from this one are lost with it: one loss, one event.
        MarkDescendantsLost();
    }
}

void MDevice::MarkDescendantsLost()
{
    for (MDevice *child = m_firstChild; child; child = child->m_nextSibling) {
        // With the mark already set, a later ReportLoss on the child finds it and sends no event.
        child->m_lost.store(true);
        child->MarkDescendantsLost();
    }
}

bool MDevice::ReadRelative(quint64 offset, void *buffer, quint32 length, qint32 unused)
{
    // The offset counts from cluster 0. A sum that wraps or goes past the signed 64-bit range is
    // refused.
    const quint64 sum = offset + m_startOffset;
    if (qint64(sum) < 0 || sum < offset)
        return false;
    return Read(sum, buffer, length, unused, true);
}

// Reads length bytes from the start of the cluster; length is not tied to the cluster size.
bool MDevice::ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32 unused)
{
    const quint64 clusterSize = GetClusterSize();
    if (clusterSize && cluster > (std::numeric_limits<quint64>::max() - m_startOffset) / clusterSize)
        return false;
    const quint64 sum = cluster * clusterSize + m_startOffset;
    if (qint64(sum) < 0)
        return false;
    return Read(sum, buffer, length, unused, true);
}

void MDevice::GetReadSpeed(quint64 *bytes, quint64 *nanoseconds)
{
    // Figures are renewed at most once a second, and calls in between get those of the last
    // window. The root's counter is emptied by whichever device asks. The time given is the length
    // of the window, not the time spent reading: 100000000 bytes in a window of 1.2 seconds come
    // back with 1200000000 nanoseconds.
    if (m_speedTimer.elapsed() > 1000) {
        MDevice *top = TopLevel();
        m_lastWindowBytes = top->m_readBytes.exchange(0, std::memory_order_relaxed);
        top->m_readNanos.store(0, std::memory_order_relaxed);
        m_lastWindowNanos = quint64(m_speedTimer.nsecsElapsed());
        m_speedTimer.restart();
    }
    if (bytes)
        *bytes = m_lastWindowBytes;
    if (nanoseconds)
        *nanoseconds = m_lastWindowNanos;
}

quint32 MDevice::GetLastError() { return quint32(m_handle.LastError()); }

// ---------------------------------------------------------------- derived devices

IMDevice *MDevice::Clone()
{
    MDevice *clone = CloneUnlinked();
    if (!clone)
        return nullptr;
    AddChild(clone);
    if (clone->m_fileManager && m_fileManager)
        clone->m_fileManager->SetCallback(m_fileManager->GetCallback());
    return clone;
}

// The copy has its own handle and no parent, so the caller owns it until it is linked or adopted.
// Clone is the form that links it under this device.
MDevice *MDevice::CloneUnlinked()
{
    MDevice *clone = CreateDevice(m_kind);
    clone->m_handle.SetPath(m_handle.Path());
    clone->m_handle.BindLike(m_handle);
    clone->m_handle.SetSource(m_handle.GetSource());
    clone->m_path = m_path;
    clone->m_removable = m_removable;
    clone->m_opened = m_opened;
    clone->m_size = m_size;
    clone->m_rangeStart = m_rangeStart;
    clone->m_rangeEnd = m_rangeEnd;
    clone->m_imageDataEnd = m_imageDataEnd;
    clone->m_startOffset = m_startOffset;
    clone->m_clusterSize = m_clusterSize;
    clone->m_auxValue = m_auxValue;
    clone->m_reserved32 = m_reserved32;
    clone->m_reserved8 = m_reserved8;
    clone->m_fsType = m_fsType;
    clone->m_sectorSize = m_sectorSize;
    clone->m_storedName = m_storedName;
    clone->m_kindLabel = m_kindLabel;
    clone->m_displayName = m_displayName;
    clone->m_deep = m_deep;
    clone->m_diskNumber = m_diskNumber;
    clone->m_bootOverride = m_bootOverride;
    clone->m_backupFlag = m_backupFlag;
    QString path = m_path;
    if (!clone->Open(&path)) {
        delete clone;
        return nullptr;
    }
    return clone;
}

// start and end are positions on the medium, while startOffset counts from start. This device
// should be open already: the copied m_opened makes Open keep the carved range, whereas a full
// opening would set it back to begin at 0.
IMDevice *MDevice::CreatePartition(quint64 start, quint64 end, quint32 clusterSize, quint64 startOffset,
                                   qint32 fsType)
{
    MDevice *part = CreateDevice(partitionKindOf(m_kind));
    part->m_handle.SetPath(m_path);
    part->m_handle.BindLike(m_handle);
    part->m_path = m_path;
    part->m_sectorSize = m_sectorSize;
    part->m_removable = m_removable;
    part->m_opened = m_opened;
    part->m_diskNumber = m_diskNumber;
    part->m_rangeEnd = qMin(m_rangeEnd, end);
    part->m_rangeStart = start;
    part->m_imageDataEnd = m_imageDataEnd;
    // An end at or before start gives a size of 0 instead of a wrapped number.
    part->m_size = part->m_rangeEnd > start ? part->m_rangeEnd - start : 0;
    part->m_clusterSize = clusterSize;
    part->m_startOffset = startOffset;
    part->m_fsType = fsType;
    QString path = m_path;
    if (!part->Open(&path)) {
        delete part;
        return nullptr;
    }
    ++m_childCount;
    part->SetDisplayName(QStringLiteral("Partition%1(%2)").arg(m_childCount).arg(FileSystemName(fsType)));
    AddChild(part);
    return part;
}

IMDevice *MDevice::GetOrCreatePartition(quint64 start, quint64 end)
{
    // An existing child with exactly this range is handed back and stays owned by this device.
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling)
        if (c->m_rangeStart == start && c->m_rangeEnd == end)
            return c;

    MDevice *part = CreateDevice(IsImage() || m_kind == 7 ? 9 : 2);
    part->m_handle.SetPath(m_path);
    part->m_handle.BindLike(m_handle);
    part->m_path = m_path;
    part->m_sectorSize = m_sectorSize;
    part->m_removable = m_removable;
    part->m_diskNumber = m_diskNumber;
    part->m_opened = true;
    part->m_rangeEnd = qMin(m_rangeEnd, end);
    part->m_rangeStart = start;
    part->m_imageDataEnd = m_imageDataEnd;
    part->m_size = part->m_rangeEnd > start ? part->m_rangeEnd - start : 0;
    part->m_clusterSize = m_sectorSize;
    part->m_startOffset = 0;
    part->m_fsType = 0;
    QString path = m_path;
    if (!part->Open(&path)) {
        delete part;
        return nullptr;
    }
    quint32 clusterSize = 0;
    quint64 startOffset = 0;
    quint64 size = 0;
    qint32 type = 0;
    quint8 backup = 1;
    // The probe reads through the new partition's handle, so it has to follow Open. A recognised
    // volume sets m_size, while the carved range stays as asked.
    if (ProbeFileSystem(part, &clusterSize, &startOffset, &size, &type, &backup)) {
        part->m_clusterSize = clusterSize;
        part->m_startOffset = startOffset;
        part->m_size = size;
        part->m_fsType = type;
        part->m_backupFlag = backup;
    } else {
        part->m_fsType = 0;
        part->m_backupFlag = 1;
    }
    ++m_childCount;
    part->SetDisplayName(QStringLiteral("Partition%1(%2)").arg(m_childCount).arg(FileSystemName(part->m_fsType)));
    AddChild(part);
    return part;
}

// ---------------------------------------------------------------- plain values

QString MDevice::GetName() { return isImageKind(m_kind) ? m_storedName : m_path; }

void MDevice::SetDisplayName(QString name)
{
    m_displayName = name;
    // The name "Deep", in any case, lifts the limits in SetClusterSize; any other name restores
    // them.
    m_deep = name.compare(QStringLiteral("Deep"), Qt::CaseInsensitive) == 0;
}

// Free space is asked for partitions alone, by the last two characters of the path. Other kinds
// and a failed query report the full size, and free space at or above the size gives 0.
quint64 MDevice::GetUsedSize()
{
    if (!IsPartitionKind(m_kind))
        return m_size;
    quint64 freeBytes = 0;
    if (!fmplat::FreeBytesOfDrive(m_path.right(2), &freeBytes))
        return m_size;
    return freeBytes < m_size ? m_size - freeBytes : 0;
}

quint32 MDevice::GetClusterSize()
{
    if (m_clusterSize == 0)
        m_clusterSize = m_sectorSize;
    return m_clusterSize;
}

void MDevice::SetClusterSize(quint32 size)
{
    if (m_deep) {
        m_clusterSize = size;
        return;
    }
    // Outside "Deep" the size can grow but not shrink, and a refused value is ignored silently.
    // From 4096, 8192 is accepted, while 2048 (smaller) and 5000 (no multiple of 512) are not.
    if (size < m_clusterSize || size % 512 != 0 || size > kMaxClusterSize)
        return;
    m_clusterSize = size;
}

void MDevice::GetRange(quint64 *start, quint64 *end)
{
    if (start)
        *start = m_rangeStart;
    if (end)
        *end = m_rangeEnd;
}

void MDevice::SetRange(quint64 start, quint64 end)
{
    m_rangeStart = start;
    m_rangeEnd = end;
}

QString MDevice::FileSystemName(qint32 type)
{
    switch (type) {
    case 0: return QStringLiteral("Unknown");
    case 1: return QStringLiteral("NTFS");
    case 2: return QStringLiteral("FAT32");
    case 3: return QStringLiteral("FAT16");
    case 4: return QStringLiteral("ExFAT");
    case 5: return QStringLiteral("HFSP");
    case 6: return QStringLiteral("APFS");
    case 7: return QStringLiteral("ZERO");
    case 8: return QStringLiteral("FreeSpace");
    default: return {};
    }
}

QString MDevice::GetFileSystemName(QString *out, qint32 type)
{
    // Type 0 asks for the device's own file system.
    const QString name = FileSystemName(type == 0 ? m_fsType : type);
    if (out)
        *out = name;
    return name;
}

bool MDevice::Matches(QString path, quint64 start, quint64 end, quint32 clusterSize, quint64 startOffset)
{
    return path.compare(m_path, Qt::CaseInsensitive) == 0 && m_rangeStart == start && m_rangeEnd == end &&
           m_clusterSize == clusterSize && m_startOffset == startOffset;
}

IMFileManager *MDevice::GetFileManager() { return m_fileManager; }

bool MDevice::WriteToScanFile(MScanFile *writer)
{
    const auto write = DeviceHooks().writeDeviceNode;
    // Answers false when no hook is registered.
    return write && write(this, writer);
}

bool MDevice::SaveScanFile(QString *path, IMCallback *cb)
{
    const auto save = DeviceHooks().saveScanFile;
    return path && save && save(this, *path, cb);
}

// Copies the values as they are, without the checks of SetClusterSize; auxValue and reserved are
// given out by GetGeometry but not taken here.
void MDevice::SetGeometry(const MDeviceGeometry &geometry)
{
    m_size = geometry.size;
    m_rangeStart = geometry.rangeStart;
    m_rangeEnd = geometry.rangeEnd;
    m_startOffset = geometry.startOffset;
    m_clusterSize = geometry.clusterSize;
    m_fsType = geometry.fileSystemType;
}

void MDevice::GetGeometry(MDeviceGeometry *geometry)
{
    if (!geometry)
        return;
    geometry->device = this;
    geometry->size = m_size;
    geometry->rangeStart = m_rangeStart;
    geometry->rangeEnd = m_rangeEnd;
    geometry->startOffset = m_startOffset;
    geometry->clusterSize = m_clusterSize;
    geometry->auxValue = m_auxValue;
    geometry->reserved = m_reserved32;
    geometry->fileSystemType = m_fsType;
}

quint64 MDevice::ClusterToOffset(quint64 cluster) { return cluster * GetClusterSize() + m_startOffset; }

quint64 MDevice::OffsetToCluster(quint64 offset)
{
    const quint32 clusterSize = GetClusterSize();
    if (clusterSize == 0)
        return 0;
    // The offset must not lie below m_startOffset, as the unsigned difference would wrap. With a
    // start of 1048576 and 4096-byte clusters, offset 1056768 is cluster 2.
    return (offset - m_startOffset) / clusterSize;
}

bool MDevice::IsClusterInRange(quint64 cluster)
{
    const quint32 clusterSize = GetClusterSize();
    // After Close this answers false until something reopens the handle.
    if (!m_handle.IsOpen())
        return false;
    if (clusterSize && cluster > (std::numeric_limits<quint64>::max() - m_startOffset) / clusterSize)
        return false;
    return cluster * clusterSize + m_startOffset < m_rangeEnd;
}

bool MDevice::IsOffsetInRange(quint64 offset)
{
    if (!m_handle.IsOpen() || offset > std::numeric_limits<quint64>::max() - m_startOffset)
        return false;
    return offset + m_startOffset < m_rangeEnd;
}

// ---------------------------------------------------------------- boot sector

void MDevice::SetBootSectorOverride(const void *buffer, qint32 length, quint8 fromBackup)
{
    if (!buffer || length <= 0)
        return;
    // Keeps a copy, so the caller's buffer may go. Replacing it invalidates a pointer that
    // GetBootSectorOverride gave out before.
    m_bootOverride = QByteArray(static_cast<const char *>(buffer), length);
    m_backupFlag = fromBackup;
}

const quint8 *MDevice::GetBootSectorOverride()
{
    if (m_bootOverride.isEmpty())
        return nullptr;
    return reinterpret_cast<const quint8 *>(m_bootOverride.constData());
}

bool MDevice::ApplyBootSectorOverride()
{
    // State 0 means not tried, 1 failed and 2 parsed. The outcome is kept, so later calls answer
    // without parsing again.
    if (m_overrideParseState != 0)
        return m_overrideParseState == 2;
    const auto apply = FileSystemReader(m_fsType).applyBootOverride;
    const bool parsed = apply && apply(this);
    m_overrideParseState = parsed ? 2 : 1;
    return parsed;
}

QString MDevice::ReadVolumeLabel()
{
    if (!IsPartitionKind(m_kind) || m_bootOverride.isEmpty())
        return {};
    const auto read = FileSystemReader(m_fsType).readVolumeLabel;
    return read ? read(this) : QString();
}

void MDevice::LoadVolumeLabel()
{
    const QString label = ReadVolumeLabel();
    // An empty label keeps the name the device already has.
    if (!label.isEmpty())
        SetDisplayName(label);
}

// ---------------------------------------------------------------- file managers

void MDevice::ClearFileManagers()
{
    if (m_fileManager)
        m_fileManager->Clear();
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling)
        c->ClearFileManagers();
}

void MDevice::BuildFileTrees()
{
    // One round of the tree builder: wake it for what is queued and wait
    // until it has linked everything.
    if (m_fileManager) {
        m_fileManager->WakeTreeBuilder();
        m_fileManager->FinishTree();
    }
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling)
        c->BuildFileTrees();
}

// ---------------------------------------------------------------- probing

quint64 MDevice::MediumLength()
{
    // Combines the end of the medium with the device's range and takes the smaller. With a handle
    // of 8388608 bytes and a range from 1048576 to 5242880, the medium leaves 7340032 bytes and
    // the range 4194304, which is the answer. 0 means that neither is known.
    quint64 handleLength = m_handle.IsOpen() ? m_handle.DiskLength() : m_handle.FirstLength();
    if (m_imageDataEnd != 0 && (handleLength == 0 || handleLength > m_imageDataEnd))
        handleLength = m_imageDataEnd;
    quint64 length = 0;
    if (handleLength != 0)
        length = handleLength > m_rangeStart ? handleLength - m_rangeStart : 0;
    if (m_rangeEnd > m_rangeStart && (length == 0 || m_rangeEnd - m_rangeStart < length))
        length = m_rangeEnd - m_rangeStart;
    return length;
}

quint64 MediumLengthOf(IMDevice *device)
{
    if (!device)
        return 0;
    if (auto *md = dynamic_cast<MDevice *>(device))
        return md->MediumLength();
    quint64 start = 0, end = 0;
    device->GetRange(&start, &end);
    return end > start ? end - start : device->GetSize();
}

bool IsPastMediumEnd(IMDevice *device, quint64 offset)
{
    const quint64 length = MediumLengthOf(device);
    // An unknown length puts no offset past the end.
    return length != 0 && offset >= length;
}

bool ReadEveryByte(IMDevice *device, quint64 offset, void *buffer, quint32 length)
{
    if (!device)
        return false;
    if (auto *md = dynamic_cast<MDevice *>(device)) {
        MReadGaps gaps;
        // Stricter than Read, which accepts a count below length: a read cut short at the range
        // end or the end of the medium fails here.
        return md->ReadWithGaps(offset, buffer, length, true, &gaps) == qint64(length) && gaps.ranges.isEmpty();
    }
    return device->Read(offset, buffer, length, 0, true);
}

bool HoldsSameMedium(IMDevice *device)
{
    auto *md = dynamic_cast<MDevice *>(device);
    // A device of another class can't be checked and is taken as unchanged.
    return !md || md->HoldsSameMedium();
}

bool ReadsThroughPageCache(IMDevice *device)
{
    auto *md = dynamic_cast<MDevice *>(device);
    return md && md->Handle().ReadsThroughCache();
}

void ReadAheadOf(IMDevice *device, quint64 offset, quint64 length)
{
    quint64 start = 0, end = 0;
    auto *md = dynamic_cast<MDevice *>(device);
    if (!md)
        return;
    md->GetRange(&start, &end);
    // The handle works with positions on the medium, so the range start is added.
    md->Handle().ReadAhead(start + offset, length);
}

// Asks each reader in turn and stops at the first that recognises its file system. Each output may
// be null. On failure the numbers become 0, *type keeps the caller's value and *backup is 1, so
// *backup alone doesn't show that a backup was found.
bool ProbeFileSystem(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *size, qint32 *type,
                     quint8 *backup)
{
    // The order the boot sectors are asked in; three file systems keep a
    // backup copy, asked when no primary one answers.
    static constexpr qint32 primary[] = {MFS_NTFS, MFS_FAT32, MFS_ExFAT, MFS_HFSP, MFS_FAT16};
    static constexpr qint32 backups[] = {MFS_NTFS, MFS_FAT32, MFS_ExFAT};

    // A boot sector may claim any size; the volume holds no more than its medium.
    const quint64 medium = MediumLengthOf(device);
    auto report = [&](const MProbeResult &r, qint32 t) {
        if (clusterSize)
            *clusterSize = r.clusterSize;
        if (startOffset)
            *startOffset = r.startOffset;
        if (size)
            *size = medium != 0 && r.size > medium ? medium : r.size;
        if (type)
            *type = t;
    };

    if (backup)
        *backup = 0;
    if (!device)
        return false;
    for (const qint32 t : primary) {
        const auto probe = FileSystemReader(t).probe;
        // A fresh result for each reader, so values left by one that failed don't reach the next.
        MProbeResult r;
        if (probe && probe(device, &r)) {
            report(r, t);
            return true;
        }
    }
    if (backup)
        *backup = 1;
    for (const qint32 t : backups) {
        const auto probe = FileSystemReader(t).probeBackup;
        MProbeResult r;
        if (probe && probe(device, &r)) {
            report(r, t);
            return true;
        }
    }
    if (clusterSize)
        *clusterSize = 0;
    if (startOffset)
        *startOffset = 0;
    if (size)
        *size = 0;
    return false;
}
