// The calls that touch a block device or an image file and may block in the
// kernel for as long as the device does not answer: opening, measuring,
// reading and probing. Plain C++ (no Qt), so the device-call helper process
// (devicehelper/) runs exactly the code the storage layer would run itself.
#pragma once

#include <cstdint>
#include <string>

namespace fmplat::block {

// Opens read-only without waiting (O_NONBLOCK: a pipe would wait for a
// writer, an empty card reader would refuse); only a regular file or a
// block device is kept, with blocking reads for files. -1 with errno set
// (EISDIR for a folder, ENODEV for anything else that is neither).
int OpenReadOnly(const char *path);
// Byte length of an open block device (BLKGETSIZE64) or file; 0 when unknown.
uint64_t DeviceBytes(int fd);
// The offset of the end (lseek), as an image file's length is measured.
uint64_t SeekEnd(int fd);
// Logical sector size of a block device; 512 for files and on failure.
uint32_t SectorSize(int fd);
// Reads up to `length` bytes at `offset`, retrying short reads; the bytes
// read, or -1 with *error set when nothing could be read.
int64_t ReadAt(int fd, uint64_t offset, void *buffer, uint32_t length, int *error);

// What libblkid finds on a node (superblocks and the partition entry).
struct ProbeResult {
    std::string type;
    std::string label;
    std::string partUuid;
    std::string partType; // "0x5" (MBR) or a GPT type GUID, lower case
    std::string ptUuid;
};
ProbeResult Probe(const char *path, bool superblocks = true, bool partitions = true);

// A disk's partition table: its style (0 MBR, 1 GPT, 2 none, 3 another kind,
// -1 unread), its entries, and whether one is a Logical Disk Manager's
// (MBR 0x42, the GPT LDM types).
struct TableLayout {
    bool opened = false;
    int style = -1;
    int count = 0;
    bool dynamic = false;
};
TableLayout Layout(const char *path);

} // namespace fmplat::block
