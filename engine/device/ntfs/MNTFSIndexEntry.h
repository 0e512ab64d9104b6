// INDX index records: the owner of an index block, named by the parent
// reference of its first entry.
#pragma once

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

// "INDX" magic; the first entry (at 24 + the uint32 at 24) must start and end
// before byte 512 and have a length that is non-zero, 8-aligned and holds its
// file name. Zeroes the sequence halves of the entry's own reference and of
// its parent reference in the buffer and returns that parent reference.
bool IndexOwnerReference(quint8 *record, size_t size, quint64 *reference);

} // namespace ntfs
