// exFAT entry sets found by the raw search in buffers read anywhere on a disk.
#include "device/exfat/MExFat.h"
#include "device/fat/MByteView.h"

namespace {
constexpr int kMaxHeldBack = 384; // 12 entries

bool IsRecognisedType(quint8 t, quint8 count)
{
    switch (t) {
    case 0x05: case 0x85:
        return count >= 2 && count <= 18;
    case 0x03: case 0x83: case 0x40: case 0xC0: case 0x41: case 0xC1: case 0x81: case 0x82:
        return true;
    default:
        return false;
    }
}
} // namespace

namespace MEXFAT {

bool EntryCollector::Add(const quint8 *entries, int bytes)
{
    if (!entries || bytes <= 0 || bytes % int(kEntrySize) != 0)
        return false;
    const MByteView view(entries, size_t(bytes));
    if (!IsEntryTypeValid(view, m_collected.isEmpty()))
        return false;
    m_collected.append(m_heldBack);
    m_heldBack.clear();
    bool taken = false;
    const quint32 count = quint32(bytes) / kEntrySize;
    for (quint32 i = 0; i < count; ++i) {
        const size_t offset = size_t(i) * kEntrySize;
        const quint8 type = view.U8(offset);
        const quint8 secondaries = view.U8(offset + 1);
        if (!IsRecognisedType(type, secondaries))
            break;
        if ((type | 0x80) == 0x85 && i + secondaries >= count) {
            // The set goes on in the next buffer.
            m_heldBack = QByteArray(reinterpret_cast<const char *>(entries) + offset, bytes - int(offset));
            if (m_heldBack.size() > kMaxHeldBack)
                m_heldBack.clear();
            break;
        }
        m_collected.append(reinterpret_cast<const char *>(entries) + offset, int(kEntrySize));
        taken = true;
    }
    return taken;
}

void EntryCollector::ClearEntryBuffers()
{
    m_collected.clear();
    m_heldBack.clear();
}

} // namespace MEXFAT
