#include "device/fat/MFatTable.h"

#include <algorithm>

#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "device/MDevice.h"
#include "krinto/Krinto.h"
#include "filemodel/MFileRecord.h"

namespace {

constexpr quint32 kFat32EndMark = 0x0FFFFFF8;
constexpr quint32 kExFatEndMark = 0xFFFFFFF8;
constexpr quint32 kFat16EndMark = 0xFFF8;

// Media descriptors a FAT's entry 0 may carry.
bool IsMediaByte(quint8 media)
{
    return media == 0xF0 || media >= 0xF8;
}

} // namespace

MFatTable::~MFatTable()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_sector.clear();
    DropWindows();
}

bool MFatTable::DetectStyle(const quint8 *first8, bool *fat32Style, bool *exFatStyle)
{
    const MByteView view(first8, 8);
    const quint32 entry0 = view.U32(0);
    const quint32 entry1 = view.U32(4);
    *fat32Style = false;
    *exFatStyle = false;
    // exFAT writes exactly these two values.
    if (entry0 == 0xFFFFFFF8 && entry1 == 0xFFFFFFFF) {
        *exFatStyle = true;
        return true;
    }
    // FAT32: entry 0 is the media byte with the other 20 low bits set; entry 1 is an
    // end-of-chain mark whose two top bits of the 28 may be cleared as the
    // clean-shutdown and no-error flags (mkfs.vfat writes 0x0FFFFFFF, Windows
    // 0x0FFFFFFF or 0x07FFFFFF/0x0BFFFFFF/0x03FFFFFF). The reserved high nibble is ignored.
    const bool entry0Ok = (entry0 & 0x0FFFFF00) == 0x0FFFFF00 && IsMediaByte(quint8(entry0 & 0xFF));
    const bool entry1Ok = (entry1 & 0x03FFFFF8) == 0x03FFFFF8;
    if (entry0Ok && entry1Ok) {
        *fat32Style = true;
        return true;
    }
    return false;
}

bool MFatTable::Open(IMDevice *device, quint64 fatOffset, quint32 fatBytes, Kind kind)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return OpenLocked(device, fatOffset, fatBytes, kind);
}

bool MFatTable::OpenLocked(IMDevice *device, quint64 fatOffset, quint32 fatBytes, Kind kind)
{
    if (m_opened)
        return !m_failed;
    m_opened = true;
    m_failed = true;
    if (!device)
        return false;
    m_device = device;
    m_sectorSize = device->GetSectorSize();
    m_clusterSize = device->GetClusterSize();
    m_fatBytes = fatBytes;
    if (fatBytes == 0 || fatBytes % 512 != 0 || m_sectorSize == 0 || m_clusterSize == 0 ||
        m_clusterSize % m_sectorSize != 0)
        return false;
    m_clusterCount = device->GetSize() / m_clusterSize;
    m_sector = QByteArray(int(m_sectorSize), '\0');
    m_fatOffset = fatOffset;
    m_windowBytes = fatBytes <= kWholeTableBytes ? fatBytes : kWindowBytes;
    // The table's start decides its style; the window that holds it is read
    // now (a small table whole), the first sector alone when that fails.
    const quint8 *first = EntryInWindow(0);
    if (!first)
        first = EntryInSector(0);
    if (kind == Kind::Fat16) {
        // Entry 0 is the media byte with the high bits set; entry 1 an end
        // mark whose two top bits may be cleared as flags.
        if (first) {
            const MByteView view(first, 4);
            if ((view.U16(0) & 0xFF00) != 0xFF00 || !IsMediaByte(quint8(view.U16(0) & 0xFF)) ||
                (view.U16(2) & 0x3FF8) != 0x3FF8)
                return false;
        }
        m_fat16Style = true;
        m_entryBytes = 2;
    } else if (first) {
        if (!DetectStyle(first, &m_fat32Style, &m_exFatStyle))
            return false;
    } else if (kind == Kind::Detect) {
        return false;
    } else {
        // The boot sector says what the table is; a bad first sector costs
        // the entries it holds, not every chain of the volume.
        m_fat32Style = kind == Kind::Fat32;
        m_exFatStyle = kind == Kind::ExFat;
    }
    m_maxChain = fatBytes / m_entryBytes;
    m_failed = false;
    return true;
}

bool MFatTable::OpenFromBootSector(IMDevice *device, int copyIndex)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_opened)
        return !m_failed;
    m_copyIndex = copyIndex;
    if (!device) {
        m_opened = true;
        return false;
    }
    const quint8 *boot = device->GetBootSectorOverride();
    const qint32 type = device->GetFileSystemType();
    if (boot && type == 2) {
        const MByteView view(boot, 512);
        const quint32 sectorSize =
            MFAT::VolumeSectorSize(MFAT::BootSector::Parse(view), device->GetSectorSize());
        const quint64 tableBytes = quint64(sectorSize) * view.U32(36);
        const quint64 offset = quint64(sectorSize) * view.U16(14) + tableBytes * quint64(copyIndex);
        if (tableBytes <= 0xFFFFFFFFULL)
            return OpenLocked(device, offset, quint32(tableBytes), Kind::Fat32);
    } else if (boot && type == 3) {
        const MByteView view(boot, 512);
        const quint32 sectorSize =
            MFAT::VolumeSectorSize(MFAT::BootSector::Parse(view), device->GetSectorSize());
        const quint64 tableBytes = quint64(sectorSize) * view.U16(22);
        const quint64 offset = quint64(sectorSize) * view.U16(14) + tableBytes * quint64(copyIndex);
        if (tableBytes != 0 && copyIndex < view.U8(16))
            return OpenLocked(device, offset, quint32(tableBytes), Kind::Fat16);
    } else if (boot && type == 4 && copyIndex == 0) {
        const MByteView view(boot, 512);
        // exFAT keeps its sector size as a power of two (512 to 4096 bytes).
        const quint8 shift = view.U8(108);
        const quint32 sectorSize = shift >= 9 && shift <= 12 ? quint32(1) << shift : device->GetSectorSize();
        const quint64 offset = quint64(sectorSize) * view.U32(80);
        const quint64 tableBytes = quint64(sectorSize) * view.U32(84);
        if (tableBytes <= 0xFFFFFFFFULL)
            return OpenLocked(device, offset, quint32(tableBytes), Kind::ExFat);
    }
    m_opened = true;
    m_failed = true;
    return false;
}

bool MFatTable::IsOpen()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_opened && !m_failed;
}

bool MFatTable::IsUsable(quint32 value) const
{
    const quint32 endMark = m_exFatStyle ? kExFatEndMark : m_fat16Style ? kFat16EndMark : kFat32EndMark;
    // FAT16 marks a bad cluster with 0xFFF7, right below its end marks.
    if (m_fat16Style && value == kFat16EndMark - 1)
        return false;
    return value >= 2 && value < m_clusterCount && value < endMark;
}

void MFatTable::DropWindows()
{
    for (Window &w : m_windows) {
        w.index = ~0ULL;
        w.length = 0;
        w.bytes.reset();
    }
    // What was bad on the medium read before says nothing of this one.
    m_unreadableWindows.clear();
    m_unreadableSectors.clear();
}

quint64 &MFatTable::LastSectorOfThisThread()
{
    const std::thread::id self = std::this_thread::get_id();
    LastSector *slot = &m_lastSectors[0];
    for (LastSector &s : m_lastSectors) {
        if (s.thread == self) {
            slot = &s;
            break;
        }
        if (s.lastUse < slot->lastUse)
            slot = &s;
    }
    if (slot->thread != self)
        *slot = LastSector{self, ~0ULL, 0}; // a thread not seen lately starts afresh
    slot->lastUse = ++m_uses;
    return slot->sector;
}

// The entry at table byte `position` from its window, reading the window
// when it is not held; null when the window cannot be read whole.
const quint8 *MFatTable::EntryInWindow(quint64 position)
{
    if (m_windowBytes == 0 || !m_device)
        return nullptr;
    const quint64 index = position / m_windowBytes;
    if (std::find(m_unreadableWindows.begin(), m_unreadableWindows.end(), index) != m_unreadableWindows.end())
        return nullptr;
    const quint64 sector = position / m_sectorSize;
    Window *window = nullptr;
    for (Window &w : m_windows)
        if (w.index == index)
            window = &w;
    // Where the sector cache would have read again: is the medium the one
    // the windows were read from? If not, they are read again, and that
    // read meets the change.
    quint64 &lastSector = LastSectorOfThisThread();
    if (window && sector != lastSector && !HoldsSameMedium(m_device)) {
        DropWindows();
        window = nullptr;
    }
    if (!window) {
        window = &m_windows[0];
        for (Window &w : m_windows)
            if (w.lastUse < window->lastUse)
                window = &w;
        const quint64 start = index * m_windowBytes;
        const quint32 length = quint32(qMin<quint64>(m_windowBytes, m_fatBytes - start));
        if (!window->bytes)
            window->bytes = fmplat::block::AllocateAligned(m_windowBytes);
        window->index = ~0ULL;
        if (!window->bytes || !ReadEveryByte(m_device, m_fatOffset + start, window->bytes.get(), length)) {
            // A damaged sector: the window's entries are read sector by
            // sector from now on. Not so for a device that is gone or holds
            // another medium now: every read fails there, and one that
            // comes back is read in windows again.
            if (window->bytes && HoldsSameMedium(m_device))
                m_unreadableWindows.push_back(index);
            return nullptr;
        }
        window->index = index;
        window->length = length;
    }
    window->lastUse = ++m_uses;
    lastSector = sector;
    return window->bytes.get() + (position - index * m_windowBytes);
}

// The entry read with the sector that holds it alone (the sector kept for
// the next entry); null when that sector cannot be read.
const quint8 *MFatTable::EntryInSector(quint64 position)
{
    const quint64 sectorOffset = m_fatOffset + position / m_sectorSize * m_sectorSize;
    if (sectorOffset != m_cachedOffset) {
        if (std::find(m_unreadableSectors.begin(), m_unreadableSectors.end(), sectorOffset) !=
            m_unreadableSectors.end())
            return nullptr;
        QByteArray fresh(int(m_sectorSize), '\0');
        if (!m_device->Read(sectorOffset, fresh.data(), m_sectorSize, 0, true)) {
            // A bad sector is remembered; a device that is gone or holds
            // another medium now is asked again (one that comes back reads).
            if (HoldsSameMedium(m_device) && m_unreadableSectors.size() < 4096)
                m_unreadableSectors.push_back(sectorOffset);
            return nullptr; // the cache keeps its old sector
        }
        m_sector = fresh;
        m_cachedOffset = sectorOffset;
    }
    LastSectorOfThisThread() = position / m_sectorSize;
    const size_t inSector = size_t((m_fatOffset + position) - sectorOffset);
    if (!MByteView(m_sector.constData(), size_t(m_sector.size())).Has(inSector, m_entryBytes))
        return nullptr;
    return reinterpret_cast<const quint8 *>(m_sector.constData()) + inSector;
}

bool MFatTable::ReadEntryLocked(quint32 cluster, quint32 *value)
{
    if (!m_opened || m_failed)
        return false;
    const quint64 position = quint64(cluster) * m_entryBytes;
    if (position + m_entryBytes > m_fatBytes)
        return false;
    const quint8 *at = EntryInWindow(position);
    if (!at)
        at = EntryInSector(position);
    if (!at)
        return false;
    quint32 entry = m_fat16Style ? MByteView(at, 2).U16(0) : MByteView(at, 4).U32(0);
    // The top four bits of a FAT32 entry are reserved and not part of the cluster number.
    if (m_fat32Style)
        entry &= 0x0FFFFFFF;
    *value = entry;
    return true;
}

quint32 MFatTable::LookupLocked(quint32 cluster)
{
    quint32 value = 0;
    if (!ReadEntryLocked(cluster, &value))
        return 0;
    return IsUsable(value) ? value : 0;
}

quint32 MFatTable::Lookup(quint32 cluster)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return LookupLocked(cluster);
}

bool MFatTable::RawEntry(quint32 cluster, quint32 *value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return ReadEntryLocked(cluster, value);
}

quint32 MFatTable::ChainLength(quint32 startCluster)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_opened || m_failed || !IsUsable(startCluster))
        return 0;
    quint32 length = 0;
    quint32 current = startCluster;
    while (current != 0) {
        ++length;
        if (length >= m_maxChain)
            return 0; // longer than the table can hold: a loop
        current = LookupLocked(current);
    }
    return length;
}

MFatLink MFatTable::LinkLocked(quint32 cluster, quint32 *next)
{
    quint32 value = 0;
    if (!ReadEntryLocked(cluster, &value))
        return MFatLink::Unreadable;
    if (!IsUsable(value))
        return MFatLink::End;
    *next = value;
    return MFatLink::Next;
}

MFatLink MFatTable::Link(quint32 cluster, quint32 *next)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return LinkLocked(cluster, next);
}

bool MFatTable::ExpandChain(MFileRecord *record, MFatChainWalk *walk)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (walk)
        *walk = MFatChainWalk();
    if (!m_opened || m_failed || !record || !m_device)
        return false;
    const qint32 type = m_device->GetFileSystemType();
    if (type != 2 && type != 3 && type != 4)
        return false;
    return SplitRunAlongChain(
        record, m_clusterSize, [this](quint32 cluster, quint32 *next) { return LinkLocked(cluster, next); }, walk);
}
