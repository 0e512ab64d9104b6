/*
 * Checks that the first entry of an INDX block fits in its first 512 bytes, then hands back that
 * entry's parent reference with the sequence bits cleared.
 */
#include "device/ntfs/MNTFSIndexEntry.h"

namespace ntfs {

bool IndexOwnerReference(quint8 *record, size_t size, quint64 *reference)
{
    ByteView view(record, size < 512 ? size : 512);
    quint32 magic = 0, entriesOffset = 0;
    if (!view.u32(0, &magic) || magic != 0x58444E49 || !view.u32(24, &entriesOffset)) // "INDX"
        return false;
    const quint64 entry = 24 + quint64(entriesOffset);
    if (entry >= 512)
        return false;
    quint16 length = 0;
    quint8 nameLength = 0;
    if (!view.u16(size_t(entry) + 8, &length) || !view.u8(size_t(entry) + 80, &nameLength))
        return false;
    // The name starts 82 bytes into the entry, so a 10-character name needs 102 bytes, which
    // alignment makes 104.
    if (length == 0 || length % 8 != 0 || length < 82 + 2 * nameLength || entry + length >= 512)
        return false;
    // References are little-endian, so these are the top 16 bits; they must be cleared before the
    // read below.
    record[entry + 6] = record[entry + 7] = 0;
    record[entry + 22] = record[entry + 23] = 0;
    quint64 parent = 0;
    view.u64(size_t(entry) + 16, &parent);
    *reference = parent;
    return true;
}

} // namespace ntfs
