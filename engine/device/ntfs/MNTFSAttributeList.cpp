/*
 * Splits attribute list bytes into entries, stepping by each entry's own length and appending as
 * it goes, so entries before a bad one remain in the output.
 */
#include "device/ntfs/MNTFSAttributeList.h"

namespace ntfs {

bool ParseAttributeList(ByteView bytes, std::vector<AttributeListEntry> *out)
{
    size_t pos = 0;
    while (bytes.has(pos, 26)) {
        AttributeListEntry e;
        quint16 length = 0;
        quint8 nameOffset = 0;
        bytes.u32(pos, &e.type);
        if (e.type == 0 || e.type == 0xFFFFFFFF)
            return true;
        bytes.u16(pos + 4, &length);
        bytes.u8(pos + 6, &e.nameLength);
        bytes.u8(pos + 7, &nameOffset);
        bytes.u64(pos + 8, &e.lowestVcn);
        bytes.u64(pos + 16, &e.segmentReference);
        bytes.u16(pos + 24, &e.attributeId);
        // A length of 26 fails the multiple-of-8 test, so the shortest entry accepted is 32 bytes.
        if (length < 26 || length % 8 != 0 || !bytes.has(pos, length))
            return false;
        if (e.nameLength != 0 && (nameOffset < 26 || size_t(nameOffset) + size_t(e.nameLength) * 2 > length))
            return false;
        out->push_back(e);
        pos += length;
    }
    return true;
}

} // namespace ntfs
