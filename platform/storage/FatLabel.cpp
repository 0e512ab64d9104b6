#include "storage/FatLabel.h"

#include <cstring>

namespace fmplat::fat {

namespace {

uint16_t le16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool powerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Eleven label bytes as text: read from a disk, so nothing but printable
// characters is kept (a control character would end up in a window title or
// a log line); blanks at the end go, and "NO NAME" is no label.
std::string labelText(const uint8_t *bytes)
{
    std::string text;
    for (int i = 0; i < 11; ++i) {
        const uint8_t c = bytes[i];
        if (c >= 0x20 && c != 0x7F)
            text.push_back(char(c));
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text == "NO NAME" ? std::string() : text;
}

} // namespace

bool ParseBootSector(const uint8_t *b, size_t size, BootFacts *out)
{
    if (size < 512 || b[510] != 0x55 || b[511] != 0xAA)
        return false;
    if (!(b[0] == 0xEB && b[2] == 0x90) && b[0] != 0xE9)
        return false;
    const uint32_t bytesPerSector = le16(b + 11);
    const uint32_t sectorsPerCluster = b[13];
    const uint32_t reserved = le16(b + 14);
    const uint32_t fats = b[16];
    const uint32_t rootEntries = le16(b + 17);
    const uint32_t fatSectors16 = le16(b + 22);
    const uint8_t media = b[21];
    if (bytesPerSector < 512 || bytesPerSector > 4096 || !powerOfTwo(bytesPerSector) ||
        !powerOfTwo(sectorsPerCluster) || reserved == 0 || fats == 0 || fats > 4 ||
        (media != 0xF0 && media < 0xF8))
        return false;
    BootFacts facts;
    const uint64_t cluster = uint64_t(bytesPerSector) * sectorsPerCluster;
    if (fatSectors16 == 0) {
        // FAT32: the extended fields from byte 36, the root folder a cluster chain.
        const uint32_t fatSectors = le32(b + 36);
        const uint32_t rootCluster = le32(b + 44);
        if (fatSectors == 0 || rootEntries != 0 || rootCluster < 2 || std::memcmp(b + 82, "FAT32   ", 8) != 0)
            return false;
        facts.fat32 = true;
        if (b[66] == 0x29)
            facts.label = labelText(b + 71);
        facts.rootOffset = (uint64_t(reserved) + uint64_t(fats) * fatSectors) * bytesPerSector +
                           uint64_t(rootCluster - 2) * cluster;
        facts.rootBytes = uint32_t(cluster > 65536 ? 65536 : cluster);
    } else {
        // FAT12/16: a root folder of fixed size right after the FATs.
        if (rootEntries == 0 || std::memcmp(b + 54, "FAT1", 4) != 0)
            return false;
        if (b[38] == 0x29)
            facts.label = labelText(b + 43);
        facts.rootOffset = (uint64_t(reserved) + uint64_t(fats) * fatSectors16) * bytesPerSector;
        const uint64_t rootBytes = uint64_t(rootEntries) * 32;
        facts.rootBytes = uint32_t(rootBytes > 65536 ? 65536 : rootBytes);
    }
    *out = facts;
    return true;
}

std::string RootFolderLabel(const uint8_t *bytes, size_t size, bool *found)
{
    if (found)
        *found = false;
    for (size_t at = 0; at + 32 <= size; at += 32) {
        const uint8_t *entry = bytes + at;
        if (entry[0] == 0x00)
            break; // the end of the folder
        const uint8_t attributes = entry[11];
        // A deleted entry, or a long name's piece (which has the label bit too), is none.
        if (entry[0] == 0xE5 || (attributes & 0x3F) == 0x0F || (attributes & 0x18) != 0x08)
            continue;
        if (found)
            *found = true;
        return labelText(entry);
    }
    return {};
}

} // namespace fmplat::fat
