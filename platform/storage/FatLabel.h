// The label of a FAT volume read from its own sectors, for a listing whose
// libblkid probe could not read the volume (a failing sector among the
// areas the probe looks at makes it give up on the whole device): the boot
// sector holds the label given at format time, the root folder's
// volume-label entry the one given since, which wins where it can be read.
// Plain C++ over byte ranges (no Qt), so the device-call helper runs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fmplat::fat {

// What a FAT boot sector says of the volume, after its fields were checked.
struct BootFacts {
    bool fat32 = false;
    std::string label;        // the boot sector's label, blanks at the end cut; empty for "NO NAME"
    uint64_t rootOffset = 0;  // bytes from the volume's start to the root folder's first bytes
    uint32_t rootBytes = 0;   // bytes of the root folder to look at there (its first cluster, or the FAT12/16 root)
};

// Parses the first `size` bytes of a volume; false when they are no FAT
// boot sector (every field used is checked before it is used).
bool ParseBootSector(const uint8_t *bytes, size_t size, BootFacts *out);

// The volume-label entry of root-folder bytes, as the root folder holds it
// (blanks at the end cut; empty when there is none before the folder's end).
// `found` tells a folder that has no label entry from one whose label is empty.
std::string RootFolderLabel(const uint8_t *bytes, size_t size, bool *found = nullptr);

} // namespace fmplat::fat
