// FAT directory entries found by the raw search in buffers read anywhere on a
// disk: the plausibility test and the collector that joins such buffers.
#include <cstring>

#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "krinto/Krinto.h"

namespace {
constexpr int kMaxHeldBack = 640; // 20 long-name parts
constexpr quint8 kDeleted = 0xE5;
} // namespace

namespace MFAT {

namespace {
bool IsDotDotToRoot(const MByteView &entry)
{
    return std::memcmp(entry.data(), "..         ", 11) == 0 && (entry.U8(11) & 0x10) && entry.U8(11) != 0x0F &&
           StartCluster(entry) == 0 && entry.U32(28) == 0;
}
} // namespace

bool LooksLikeDirectory(IMDevice *device, const quint8 *entries, int bytes)
{
    return device && LooksLikeDirectory(device->GetClusterSize(), device->GetSize(), entries, bytes);
}

bool LooksLikeDirectory(quint64 clusterSize, quint64 deviceSize, const quint8 *entries, int bytes)
{
    if (!entries || bytes <= 0 || bytes % 32 != 0 || bytes / 32 <= 2)
        return false;
    const MByteView view(entries, size_t(bytes));
    if (view.U8(0) == 0)
        return false;
    bool inName = false;
    bool nameDeleted = false;
    int checksum = -1;
    quint64 sizes = 0;
    for (size_t offset = 0; view.Has(offset, 32); offset += 32) {
        const MByteView entry = view.Sub(offset, 32);
        if (entry.U8(0) == 0)
            break;
        if (IsLongNamePart(entry)) {
            const quint8 sequence = entry.U8(0);
            const quint8 sum = entry.U8(13);
            if (sequence == 0 || sum == 0)
                return false;
            if (!inName) {
                inName = true;
                nameDeleted = sequence == kDeleted;
                checksum = sum;
            } else if (sum != checksum || (nameDeleted && sequence != kDeleted)) {
                return false;
            }
            continue;
        }
        if (inName) {
            if (nameDeleted)
                return entry.U8(0) == kDeleted && IsValidEntry(entry);
            return ShortNameChecksum(entry.data()) == checksum;
        }
        // A folder right below the root names its parent ".." as cluster 0,
        // which the entry test rejects for any other folder.
        if (IsDotDotToRoot(entry))
            continue;
        if (!IsValidEntry(entry))
            return false;
        const quint8 attr = entry.U8(11);
        if (!(attr & 0x08)) {
            const quint64 start = StartCluster(entry);
            sizes += entry.U32(28);
            if (start * clusterSize > deviceSize || sizes > deviceSize)
                return false;
        }
    }
    return true;
}

bool EntryCollector::Add(IMDevice *device, const quint8 *entries, int bytes)
{
    return device && Add(device->GetClusterSize(), device->GetSize(), entries, bytes);
}

bool EntryCollector::Add(quint64 clusterSize, quint64 deviceSize, const quint8 *entries, int bytes)
{
    if (!LooksLikeDirectory(clusterSize, deviceSize, entries, bytes))
        return false;
    const MByteView view(entries, size_t(bytes));
    // Entries up to the last one that is not a long-name part are taken; the
    // long-name parts after it wait for the short entry in the next buffer.
    size_t end = 0;
    size_t stop = size_t(bytes);
    for (size_t offset = 0; view.Has(offset, 32); offset += 32) {
        const MByteView entry = view.Sub(offset, 32);
        if (entry.U8(11) > 191) {
            stop = offset;
            break;
        }
        if (!IsLongNamePart(entry))
            end = offset + 32;
    }
    m_collected.append(m_heldBack);
    m_heldBack.clear();
    m_collected.append(reinterpret_cast<const char *>(entries), int(end));
    if (stop > end)
        m_heldBack = QByteArray(reinterpret_cast<const char *>(entries) + end, int(stop - end));
    if (m_heldBack.size() > kMaxHeldBack)
        m_heldBack.clear();
    return true;
}

void EntryCollector::ClearEntryBuffers()
{
    m_collected.clear();
    m_heldBack.clear();
}

} // namespace MFAT
