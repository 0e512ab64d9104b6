// Builders for the exact bytes of MBR, EBR and GPT records used by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tb {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes &b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = std::uint8_t(v >> (8 * i));
}

inline void Put64(Bytes &b, size_t at, std::uint64_t v)
{
    Put32(b, at, std::uint32_t(v));
    Put32(b, at + 4, std::uint32_t(v >> 32));
}

struct Slot {
    std::uint8_t type = 0;
    std::uint32_t start = 0;
    std::uint32_t count = 0;
};

// A 512-byte MBR or EBR with the given slots and the 55 AA signature.
inline Bytes Record(std::initializer_list<Slot> table, bool signature = true)
{
    Bytes b(512, 0);
    size_t i = 0;
    for (const Slot &s : table) {
        const size_t at = 446 + 16 * i++;
        b[at + 4] = s.type;
        Put32(b, at + 8, s.start);
        Put32(b, at + 12, s.count);
    }
    if (signature) {
        b[510] = 0x55;
        b[511] = 0xAA;
    }
    return b;
}

// A GPT header sector (sectorSize bytes).
inline Bytes GptHeader(std::uint32_t sectorSize, std::uint64_t entryLba, std::uint32_t entryCount = 128,
                       std::uint32_t entrySize = 128)
{
    Bytes b(sectorSize, 0);
    const char sig[] = "EFI PART";
    for (int i = 0; i < 8; ++i)
        b[size_t(i)] = std::uint8_t(sig[i]);
    Put32(b, 8, 0x00010000);
    Put32(b, 12, 92);
    Put64(b, 24, 1);
    Put64(b, 72, entryLba);
    Put32(b, 80, entryCount);
    Put32(b, 84, entrySize);
    return b;
}

// One 128-byte GPT entry; a zero type GUID makes it unused.
inline Bytes GptEntry(bool used, std::uint64_t first, std::uint64_t last, const std::u16string &name = u"")
{
    Bytes b(128, 0);
    if (used) {
        // EBD0A0A2-B9E5-4433-87C0-68B6B72699C7 (basic data), little-endian fields.
        const std::uint8_t type[16] = {0xA2, 0xA0, 0xD0, 0xEB, 0xE5, 0xB9, 0x33, 0x44,
                                       0x87, 0xC0, 0x68, 0xB6, 0xB7, 0x26, 0x99, 0xC7};
        for (int i = 0; i < 16; ++i)
            b[size_t(i)] = type[i];
        b[16] = 0x11; // unique GUID, any non-zero value
    }
    Put64(b, 32, first);
    Put64(b, 40, last);
    for (size_t i = 0; i < name.size() && i < 36; ++i) {
        b[56 + 2 * i] = std::uint8_t(name[i]);
        b[57 + 2 * i] = std::uint8_t(name[i] >> 8);
    }
    return b;
}

} // namespace tb
