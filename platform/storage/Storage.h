// Storage services: the Windows device names ("\\.\PhysicalDriveN", "\\.\C:",
// "\\?\Volume{GUID}\") as a virtual namespace over the machine's block devices.
// Image files are plain paths and pass through unchanged.
//
// In a test build (system/TestSetting.h), FM_PHYSICAL_DRIVES (colon-separated
// device nodes) restricts the physical drives to the given nodes, so tests
// see only their own loop devices;
// FM_SYSFS_ROOT reads the machine's disks from another sysfs tree;
// FM_PROBE_TIME_LIMIT_MS sets how long one device's probe is waited for
// during a listing (1000 ms by default).
//
// The disks and volumes are listed once and kept: lookups by name use that
// listing while the machine's devices and mounts stay as they were, and a
// refresh lists again, reading only the devices that changed since.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "storage/BlockCalls.h"

#include <chrono>
#include <functional>

namespace fmplat {

struct DiskInfo {
    int number = -1;          // N of "\\.\PhysicalDriveN"
    QString name;             // "\\.\PhysicalDriveN"
    QString node;             // "/dev/sdb"
    quint64 size = 0;
    quint32 sectorSize = 512;
    bool removable = false;
    bool usb = false;
    bool hasMedia = true;
    QString model;
    bool responsive = true;   // false: a probe of the disk or a volume on it did not answer in time
    QString identity;         // the medium the name stays with (see "Names" below)
};

struct VolumeInfo {
    QString guidName;         // "\\?\Volume{GUID}\"
    QString node;             // "/dev/sdb1"
    int diskNumber = -1;      // disk of the first extent
    quint64 start = 0;        // byte offset on the disk
    quint64 length = 0;
    QChar letter;             // null when the volume has no drive letter
    QString mountPoint;       // empty when not mounted
    QString fsType;           // from libblkid ("ntfs", "vfat", "exfat", "hfsplus", ...)
    QString label;
    bool hasMedia = true;
    bool responsive = true;   // false: its probe did not answer in time (type and label unknown)
    QString identity;         // the medium the letter stays with
    QString diskIdentity;     // that of its disk
};

QList<DiskInfo> PhysicalDrives();
QList<VolumeInfo> Volumes();
// The disks and volumes of one listing, which agree with each other.
struct DeviceListing {
    QList<DiskInfo> disks;
    QList<VolumeInfo> volumes;
};
DeviceListing CurrentDeviceListing();
// Lists the disks and volumes again now (a device refresh) and returns that listing.
DeviceListing RefreshDeviceList();
// What is known of a device node and the devices on it is read again by the
// next listing (the device monitor's events); an empty node forgets all.
void ForgetDevice(const QString &node);
// While set, a listing waits for no probe (what has not answered is listed
// as unknown) and the engine's enumerators stop at the next device: set at
// shutdown so that a refresh in progress ends soon. Like everything this
// layer keeps about devices, the setting is one per process: the engine
// library the program loads sees it too, and no child process inherits it.
void CancelDeviceListing(bool cancel);
bool DeviceListingCancelled();
// blkid probes and listings this process made so far (tests count them).
quint64 DeviceProbeCount();
quint64 DeviceListingCount();
// What names the medium behind an open block device, in the form of the
// listing's identities: its device number and the disk's sequence number
// (its size and the node's change time where the kernel has none); empty for
// files. Another disk on the same node gives another text.
QString DeviceIdentity(int fd);
// The same with the disk's sequence number already read (DiskSequence).
QString DeviceIdentity(int fd, quint64 diskSeq);
// Whether a device opened now (DeviceIdentity) holds the medium a listing
// named with `identity` (a device named twice in a test's drive list has
// two names for one medium).
bool IsSameMedium(const QString &identity, const QString &opened);
// The kernel's sequence number of the disk behind an open block device, a new
// one whenever the disk takes another medium; 0 for files or where the kernel
// has none. Cheap (no I/O): readers compare it around their reads.
quint64 DiskSequence(int fd);

// Names. A disk keeps its number and a volume its letter for as long as it
// stays attached (its identity above); a new disk takes the lowest number no
// attached disk holds, a new volume the lowest free letter. While anything
// holds an identity, its number or letter goes to no other device, also
// after the device went away: every engine device object holds the one it
// was made on for its lifetime. FM_PHYSICAL_DRIVES numbers its nodes in its order;
// another value of it starts a numbering of its own. The engine lists the
// drives numbered below kListedDriveLimit; a disk that took a number at or
// past it (many others were attached then) and that nothing holds takes the
// lowest free number below it as soon as there is one.
constexpr int kListedDriveLimit = 50;
// The engine lists an unlettered partition of a disk from this size on (as a
// hidden one, read through the disk's node); a refresh's survey of a disk
// reads the edges of those partitions only.
constexpr quint64 kHiddenPartitionBytes = 1073741824ull; // 1 GiB
void HoldDeviceIdentity(const QString &identity);
void ReleaseDeviceIdentity(const QString &identity);

// What a device name stands for in the current listing: the node to open
// and the medium it holds. A device object takes this once, when it is made,
// and never maps its name again.
struct ResolvedDevice {
    QString node;
    QString identity;
    int diskNumber = -1;
    QString label; // volumes
};
bool ResolveDevice(const QString &name, ResolvedDevice *out);
// Maps a device name to the local path to open; other paths are returned as they are.
QString ResolveDevicePath(const QString &name);

// Disks that do not answer. A failing disk or a card reader can keep an
// open, a length query or a read in the kernel for minutes; nothing that
// lists the machine waits for that. A listing probes its devices side by
// side, waits for each device's probe up to DeviceProbeTimeLimit()
// (FM_PROBE_TIME_LIMIT_MS, 1000 ms by default) and lists a disk whose probe
// did not answer as not answering (`responsive` false), as it lists one it
// could not read because no device-call helper could be reached. While a DeviceCallTimeLimit lives on a thread, every
// call made on that thread through RunDeviceCall (the engine's device
// handles: open, length, sector size, read) runs on a thread of its own and
// is waited for up to the limit; one that does not return in time fails with
// ETIMEDOUT and is left to finish on its own. Either marks the disk as not
// answering: further limited calls on it fail at once, and listings list it
// so, until everything it left hanging has returned. Then the next listing
// takes it as it is, and the answer listeners hear of it.
std::chrono::milliseconds DeviceProbeTimeLimit();
class DeviceCallTimeLimit {
public:
    explicit DeviceCallTimeLimit(std::chrono::milliseconds limit = DeviceProbeTimeLimit());
    ~DeviceCallTimeLimit();
    DeviceCallTimeLimit(const DeviceCallTimeLimit &) = delete;
    DeviceCallTimeLimit &operator=(const DeviceCallTimeLimit &) = delete;

private:
    std::chrono::milliseconds m_previous;
};
// The limit of this thread's device calls; 0 when there is none.
std::chrono::milliseconds DeviceCallLimit();
// Runs a call that touches the device at `node` (a node or file path) under
// this thread's limit, or at once without one. The call must own what it
// touches: when it does not return in time it may outlive the caller, and
// `discard` then runs on its thread after it, to let go of what it got (an
// open descriptor). False (errno ETIMEDOUT) when it did not return in time
// or its disk does not answer.
bool RunDeviceCall(const QString &node, const std::function<void()> &call,
                   const std::function<void()> &discard = {});
bool RunDeviceCallWithin(std::chrono::milliseconds limit, const QString &node, const std::function<void()> &call,
                         const std::function<void()> &discard = {});
// The calls of the engine's device handles. Under this thread's limit each
// is made by a helper process (fmdevcall, one per outermost limit, found in
// the program folder; started again at most once when it fails) and waited
// for up to the limit: one that does not answer in time fails with
// ETIMEDOUT, marks its disk as not answering, and stays stuck in the helper,
// never in this process. A refresh surveys each device it lists in one
// request (open, measures and the areas a listing reads), and the calls on
// that device are answered from the survey where it holds them. Where no
// helper can be reached, the calls fail with ETIMEDOUT: none is made in
// this process instead. Without a limit they are made at once, on this
// thread.
// Opens a node or file read-only (OpenLocalReadOnly) and measures it
// (DeviceLength); false with errno set. *facts (may be null): what
// block::Describe and DiskSequence tell of the descriptor, from the survey
// where it holds them.
struct OpenedFacts {
    block::NodeInfo node;
    quint64 diskSeq = 0;
    quint64 survey = 0; // the survey that handed the descriptor out (0: none)
};
bool LimitedOpen(const QString &node, int *fd, quint64 *length, OpenedFacts *facts = nullptr);
// Reads up to `length` bytes of an open descriptor of `node` (described by
// `info` when it was opened) at `offset`, as block::ReadAt reads: *done the
// bytes of the range the node holds, each unreadable stretch zeros and
// listed in *bad; -1 (false, errno set) when the read could not be made.
// errno is the first error met (0 when every byte came). Under a limit a
// read the survey holds is served from it (LimitedReadFromSurvey() then
// names the survey, as OpenedFacts::survey does): the bytes of the medium
// the survey met, which LimitedOpen found on the descriptors that survey
// handed out. Any other read reaches whatever medium the node holds now:
// the caller compares (DiskSequence) after it.
bool LimitedRead(const QString &node, int fd, const block::NodeInfo &info, quint64 offset, void *buffer,
                 quint32 length, qint64 *done, block::Spans *bad);
quint64 LimitedReadFromSurvey();
// The same for a descriptor not described yet (described here, each time);
// the unreadable stretches are zeros, not listed.
bool LimitedRead(const QString &node, int fd, quint64 offset, void *buffer, quint32 length, qint64 *done);
enum class DeviceQuery { SeekEnd, DeviceBytes, SectorSize };
// A measure of an open descriptor of `node`; `fallback` when it did not answer.
// `surveyed`: the survey that handed the descriptor out (OpenedFacts), which
// then answers without asking the descriptor's medium.
quint64 LimitedQuery(DeviceQuery query, const QString &node, int fd, quint64 fallback, quint64 surveyed = 0);
// Device-call helpers this process started, the requests sent to them, and
// those of the requests that fetched what a survey did not hold (tests and
// benchmarks count them): all of them, or those about one of `nodes`.
quint64 DeviceHelperStarts();
quint64 DeviceHelperRequests();
quint64 DeviceHelperRequests(const QStringList &nodes);
quint64 DeviceHelperMisses();
quint64 DeviceHelperMisses(const QStringList &nodes);
// The helper a listing left for the next one of this process ends now: the
// next listing starts one (a benchmark's listing from cold).
void EndSpareDeviceHelper();
// A blocking call on a device in flight, from construction to destruction:
// the calls made without a time limit (a scan's open, reads, measures and
// close). A thread stuck in the kernel cannot report, so whoever waits for
// it watches its calls from outside (StalledDeviceCall). An open can hang
// as long as a read: the kernel holds it while another opener's read of the
// same disk does not come back.
enum class DeviceCallKind { Open, Read, Query, Close };
class DeviceCallWatch {
public:
    DeviceCallWatch(const QString &node, DeviceCallKind kind);
    ~DeviceCallWatch();
    DeviceCallWatch(const DeviceCallWatch &) = delete;
    DeviceCallWatch &operator=(const DeviceCallWatch &) = delete;

private:
    quint64 m_id = 0;
};
class DeviceReadWatch : public DeviceCallWatch {
public:
    explicit DeviceReadWatch(const QString &node) : DeviceCallWatch(node, DeviceCallKind::Read) {}
};
// A call (on one of `nodes`, or on any node when empty) in flight for at
// least `limit`: true with its node and kind in *call (may be null). Its
// disk then counts as not answering (listings say so) until it returns.
struct StalledCall {
    QString node;
    DeviceCallKind kind = DeviceCallKind::Read;
};
bool StalledDeviceCall(std::chrono::milliseconds limit, const QStringList &nodes, StalledCall *call = nullptr);
// The same for reads only: the node of the read, empty when none.
QString StalledDeviceRead(std::chrono::milliseconds limit, const QStringList &nodes = {});
// Closes a descriptor of `node`; watched as a call of its own when no time
// limit is set (a block device's last close waits for the disk's open lock).
void CloseDevice(const QString &node, int fd);
// False while the disk that holds `node` does not answer.
bool IsDeviceAnswering(const QString &node);
// Who to tell when a disk that did not answer does after all (a late answer):
// called with its node on the thread that got the answer, quickly, and never
// after RemoveDeviceAnswerListener returned; a listener may ask this layer
// anything but to add or remove listeners. The device monitor turns it into
// its `deviceAnswered` signal, on which the application lists again.
int AddDeviceAnswerListener(std::function<void(const QString &node)> listener);
void RemoveDeviceAnswerListener(int id);
// Whether a path can be opened as a disk image: a regular file of at least
// one sector, or a block device node. Looked at with stat() alone, so a pipe
// or a device that never answers is refused before anything opens it.
enum class ImageFileCheck { Ok, Missing, Folder, Pipe, Socket, CharacterDevice, Empty, TooShort, Unknown };
ImageFileCheck CheckImageFile(const QString &localPath);
// What is wrong with the path, in words for a log or a message ("... is a
// pipe, not a disk image"); empty for Ok.
QString ImageFileProblemText(const QString &path, ImageFileCheck check);
// Opens a device name or image path read-only; -1 with *error set (errno) on failure.
int OpenReadOnly(const QString &name, int *error);
// Opens a local node or file read-only, never waiting (a pipe is refused);
// a block device also when it holds no medium (an empty card reader).
// Anything but a regular file or a block device is refused (EISDIR for a
// folder, ENODEV for the rest). -1 with errno set on failure.
int OpenLocalReadOnly(const QString &localPath);
// Byte length of an open block device or file; 0 when unknown.
quint64 DeviceLength(int fd);
// Logical sector size of an open block device; 512 for files and on failure.
quint32 SectorSize(int fd);
bool IsRemovable(const QString &name);
// Disk number of a volume name ("\\.\C:", "\\?\Volume{...}\"), -1 when unknown.
int DiskNumberOfVolume(const QString &name);
// Free bytes available to the caller on a drive ("C:"); false when unknown.
bool FreeBytesOfDrive(const QString &drive, quint64 *freeBytes);
// Space and flags of the file system that holds a local path.
struct FileSystemState {
    quint64 freeBytes = 0;  // available to an unprivileged caller
    quint64 totalBytes = 0;
    bool readOnly = false;
    bool fuse = false;      // a FUSE file system (its device, if any, is named only by its mount)
    bool kernelFat = false; // FAT mounted by the kernel's msdos/vfat driver
};
bool QueryFileSystem(const QString &localPath, FileSystemState *out);

// Where a local path or a block device node lies on the machine's block
// devices: the device that holds it (a partition or a whole disk), the whole
// disk, and the byte range of that device on the disk. For a path the file
// system is found through its st_dev in /proc/self/mountinfo, which names the
// block device also for FUSE mounts (ntfs-3g, exfat-fuse); file systems on no
// block device (tmpfs, network) have no place.
struct BlockPlace {
    quint64 device = 0;   // dev_t of the partition or disk
    quint64 disk = 0;     // dev_t of the whole disk
    quint64 start = 0;    // byte offset of `device` on `disk`
    quint64 length = 0;   // bytes of `device`
};
bool BlockPlaceOfPath(const QString &localPath, BlockPlace *out);
bool BlockPlaceOfNode(const QString &node, BlockPlace *out);
// Every block device a write to a local path reaches: its own place, then,
// for a loop device, the places of its backing file and, for a
// device-mapper device, those of the devices below it, down to the disks.
// Empty when the path lies on no block device.
QList<BlockPlace> UnderlyingPlacesOfPath(const QString &localPath);
// The file-system type (libblkid's name: "vfat", "ntfs", "ext4", ...) on the
// block device that holds a local path, read from the device itself, so FUSE
// mounts answer as the kernel's do. A FUSE mount that names no device
// answers with its own type less "fuse." ("fusefat"); empty when unknown.
QString FileSystemTypeOfPath(const QString &localPath);

// The mounts this process sees, in mount order (/proc/self/mountinfo).
struct MountEntry {
    quint64 rawDev = 0;   // st_dev of the files below the mount point
    quint64 device = 0;   // the block device its source names, else rawDev
    QString root;         // the folder of the file system it shows ("/", or a bind mount's folder)
    QString mountPoint;
    QString source;       // "/dev/sdb1", "fusefat", "//server/share", "tmpfs"
    QString fsType;       // the kernel's name ("vfat", "fuseblk", "fuse.fusefat", "cifs")
};
QList<MountEntry> MountTable();

// Mounts whose file system discards freed blocks at once ("-o discard"):
// deleted data there is gone from an SSD the moment it is freed, and nothing
// short of a remount changes that.
struct DiscardMount {
    QString source;      // "/dev/sdb1"
    QString mountPoint;
    int diskNumber = -1; // listed physical drive that holds it, -1 when none
};
QList<DiscardMount> OnlineDiscardMounts();

// Volume label of a device name plus backslash ("\\.\C:\"), empty when unknown.
QString VolumeLabel(const QString &name);

// Disk number of any device name or local node: a physical drive, a volume
// name, "/dev/sdb" or "/dev/sdb1"; -1 when it is on no listed drive.
int DiskNumberOfDevice(const QString &name);
// Mount point of a drive letter ("D:", "D:\", "\\.\D:"); empty when the letter is unused.
QString MountPointOfDrive(const QString &drive);
// Maps a folder path under a drive letter ("D:\dir\file") to the local path
// below that drive's mount point; other paths are returned as they are.
QString LocalPathOfDrivePath(const QString &path);
// The drive letter ("D:") whose mount point holds a local path; empty when none.
QString DriveOfLocalPath(const QString &localPath);

// What the storage queries tell about a physical drive: the device
// descriptor, TRIM support and the partition layout. Everything is read
// from sysfs, udev's database and a read-only libblkid probe of the disk.
struct DiskProperties {
    QString productId;        // sysfs device/model
    QString serial;           // sysfs device/serial or udev ID_SERIAL_SHORT
    QString revision;         // sysfs device/rev or device/firmware_rev
    int busType = 0;          // Windows bus numbers: 1 Scsi, 7 Usb, 10 Sas, 11 Sata, 12 Sd,
                              // 14 Virtual, 15 FileBackedVirtual (loop), 17 Nvme, 0 unknown
    bool removable = false;
    int trim = -1;            // 1 when queue/discard_max_bytes > 0, 0 when not, -1 unknown
    int partitionStyle = -1;  // 0 MBR, 1 GPT, 2 no table (RAW), -1 layout unreadable
    int partitionCount = 0;
    bool dynamic = false;     // holds a Logical Disk Manager partition (MBR 0x42, GPT LDM types)
};

// Properties of a physical drive ("\\.\PhysicalDriveN" or its node); the disk
// is opened read-only only. False when the drive is not listed or cannot be opened.
bool QueryDiskProperties(const QString &name, DiskProperties *out);

} // namespace fmplat
