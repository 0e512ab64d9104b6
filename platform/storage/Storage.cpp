#include "storage/Storage.h"
#include "storage/BlockCalls.h"
#include "storage/DeviceCalls.h"
#include "storage/DeviceHelper.h"
#include "storage/DeviceMemory.h"
#include "system/TestSettings.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <dirent.h>
#include <poll.h>
#include <dlfcn.h>

#include <blkid/blkid.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fmplat {

namespace {

// ---------------------------------------------------------------- sysfs

// What one listing read of sysfs, so that it reads each fact once: a disk's
// size, sequence number or partition folders are asked by several steps of
// the listing (the disk list, the identity keys, the volumes, the sorting of
// partitions), and each read of a sysfs file is an open, a read and a close.
// Made by the listing on its thread; a read outside a listing (a lookup of
// one device) asks sysfs itself.
struct SysfsMemo {
    QHash<QString, QByteArray> files;     // path -> content ("" for a file that does not open)
    QHash<QString, bool> exists;
    QHash<QString, QString> canonical;
    QHash<QString, QStringList> subfolders;
};
thread_local SysfsMemo *t_sysfsMemo = nullptr;

class SysfsListing {
public:
    SysfsListing() : m_outer(t_sysfsMemo) { t_sysfsMemo = &m_memo; }
    ~SysfsListing() { t_sysfsMemo = m_outer; }
    SysfsListing(const SysfsListing &) = delete;
    SysfsListing &operator=(const SysfsListing &) = delete;

private:
    SysfsMemo m_memo;
    SysfsMemo *m_outer;
};

QByteArray readSmallFileNow(const QString &path);

// Small sysfs and proc files are read with plain system calls: a listing
// reads some dozens of them per disk, and QFile's machinery costs more than
// the read itself.
QByteArray readSmallFile(const QString &path)
{
    if (!t_sysfsMemo)
        return readSmallFileNow(path);
    auto known = t_sysfsMemo->files.constFind(path);
    if (known == t_sysfsMemo->files.constEnd())
        known = t_sysfsMemo->files.insert(path, readSmallFileNow(path));
    return *known;
}

QByteArray readSmallFileNow(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buffer, int(n));
        // A sysfs attribute comes whole in one read (at most a page).
        if (size_t(n) < sizeof buffer && path.startsWith(QLatin1String("/sys/")))
            break;
    }
    ::close(fd);
    return data;
}

QString readSysText(const QString &path)
{
    return QString::fromUtf8(readSmallFile(path)).trimmed();
}

bool sysPathExists(const QString &path)
{
    if (t_sysfsMemo) {
        auto known = t_sysfsMemo->exists.constFind(path);
        if (known != t_sysfsMemo->exists.constEnd())
            return *known;
    }
    const bool exists = ::access(QFile::encodeName(path).constData(), F_OK) == 0;
    if (t_sysfsMemo)
        t_sysfsMemo->exists.insert(path, exists);
    return exists;
}

// The subfolders of a sysfs folder, without "." and "..".
QStringList sysSubfoldersNow(const QString &path);

QStringList sysSubfolders(const QString &path)
{
    if (!t_sysfsMemo)
        return sysSubfoldersNow(path);
    auto known = t_sysfsMemo->subfolders.constFind(path);
    if (known == t_sysfsMemo->subfolders.constEnd())
        known = t_sysfsMemo->subfolders.insert(path, sysSubfoldersNow(path));
    return *known;
}

QStringList sysSubfoldersNow(const QString &path)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || (entry->d_type != DT_DIR && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN))
            continue;
        names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

QString canonicalSysPathNow(const QString &path);

QString canonicalSysPath(const QString &path)
{
    if (!t_sysfsMemo)
        return canonicalSysPathNow(path);
    auto known = t_sysfsMemo->canonical.constFind(path);
    if (known == t_sysfsMemo->canonical.constEnd())
        known = t_sysfsMemo->canonical.insert(path, canonicalSysPathNow(path));
    return *known;
}

QString canonicalSysPathNow(const QString &path)
{
    // In the machine's own sysfs the links of /sys/class/block and
    // /sys/dev/block point into /sys/devices, whose folders are no links:
    // one readlink gives the canonical folder (realpath asks every
    // component). A test's tree may link anywhere: realpath there.
    static const QString kSys = QStringLiteral("/sys/");
    const QByteArray encoded = QFile::encodeName(path);
    if (path.startsWith(kSys) && !TestSettingIsSet(TestSetting::SysfsRoot) &&
        (path.startsWith(QLatin1String("/sys/class/block/")) || path.startsWith(QLatin1String("/sys/dev/block/")))) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(encoded.constData(), target, sizeof target - 1);
        if (n <= 0)
            return {};
        target[n] = '\0';
        const QString link = QFile::decodeName(target);
        const QString resolved =
            QDir::cleanPath(link.startsWith('/') ? link : path.left(path.lastIndexOf('/') + 1) + link);
        if (resolved.startsWith(QLatin1String("/sys/devices/")))
            return resolved;
    }
    char resolved[PATH_MAX];
    if (!::realpath(encoded.constData(), resolved))
        return {};
    return QFile::decodeName(resolved);
}

quint64 readSysNumber(const QString &path)
{
    bool ok = false;
    const quint64 v = readSysText(path).toULongLong(&ok);
    return ok ? v : 0;
}

// "8:16" from a sysfs "dev" file.
bool parseDevNumber(const QString &text, dev_t *out)
{
    const int colon = text.indexOf(':');
    if (colon <= 0)
        return false;
    bool okMajor = false, okMinor = false;
    const uint major = text.left(colon).toUInt(&okMajor);
    const uint minor = text.mid(colon + 1).toUInt(&okMinor);
    if (!okMajor || !okMinor)
        return false;
    *out = makedev(major, minor);
    return true;
}

// The key of a whole disk among those that do not answer (detail::diskKeyOfDevice).
QString wholeDiskKey(dev_t disk)
{
    return QStringLiteral("d:%1:%2").arg(major(disk)).arg(minor(disk));
}

// The block device number of a /dev node; false when it is no block device.
bool blockDevOfNode(const QString &node, dev_t *out)
{
    struct stat st {};
    if (::stat(node.toUtf8().constData(), &st) != 0 || !S_ISBLK(st.st_mode))
        return false;
    *out = st.st_rdev;
    return true;
}

// The sysfs tree: /sys, or the tree FM_SYSFS_ROOT names, laid out like /sys
// (tests use one to put loop disks on a USB bus, or to describe disks that
// have no node at all, such as a card reader without a card).
QString sysRoot()
{
    return TestSettingIsSet(TestSetting::SysfsRoot) ? TestSettingText(TestSetting::SysfsRoot)
                                                    : QStringLiteral("/sys");
}

// Canonical sysfs folder of a block device number ("/sys/devices/.../sdb").
QString sysDirOfDev(dev_t dev)
{
    const QString link = QStringLiteral("%1/dev/block/%2:%3").arg(sysRoot()).arg(major(dev)).arg(minor(dev));
    return canonicalSysPath(link);
}

// Whole disks the namespace lists without being told; partitions, RAM disks,
// zram and device-mapper nodes stay out (a test may still name them).
int diskGroup(const QString &name)
{
    static const QRegularExpression sd(QStringLiteral("^(sd|hd)[a-z]+$"));
    static const QRegularExpression vd(QStringLiteral("^x?vd[a-z]+$"));
    static const QRegularExpression nvme(QStringLiteral("^nvme\\d+n\\d+$"));
    static const QRegularExpression mmc(QStringLiteral("^mmcblk\\d+$"));
    static const QRegularExpression loop(QStringLiteral("^loop\\d+$"));
    if (sd.match(name).hasMatch())
        return 0;
    if (vd.match(name).hasMatch())
        return 1;
    if (nvme.match(name).hasMatch())
        return 2;
    if (mmc.match(name).hasMatch())
        return 3;
    if (loop.match(name).hasMatch())
        return 4;
    return -1;
}

// Natural order: "sdb" < "sdz" < "sdaa", "loop2" < "loop10".
bool naturalLess(const QString &a, const QString &b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int si = i, sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            const quint64 na = a.mid(si, i - si).toULongLong();
            const quint64 nb = b.mid(sj, j - sj).toULongLong();
            if (na != nb)
                return na < nb;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return false;
}

// Whether `name` is the kernel's name of a partition of disk `disk`: the
// disk's name and a number, with a "p" between when the disk's name ends
// in a digit ("sdb1", "loop3p1", "nvme0n1p2", not "loop31").
bool partitionNameOf(const QString &disk, const QString &name)
{
    if (disk.isEmpty() || name.size() <= disk.size() || !name.startsWith(disk))
        return false;
    int at = disk.size();
    if (disk.back().isDigit() && name[at++] != QLatin1Char('p'))
        return false;
    if (at >= name.size())
        return false;
    for (; at < name.size(); ++at)
        if (!name[at].isDigit())
            return false;
    return true;
}

struct Disk {
    DiskInfo info;
    QString sysDir;
    dev_t dev = 0;
    QString probeKey; // its identity key when the listing probed it (storageIdentityKey)
};

// What names the medium behind a block device for as long as it stays
// attached: its device number and the disk's sequence number, which the
// kernel counts up whenever the disk takes another medium (a loop node bound
// to another file, another card in a reader). Where the kernel has none, the
// device's size and its node's change time stand in. The same text comes
// from an open descriptor (DeviceIdentity), so a device bound to a node can
// tell whether the node still holds its medium. A node that is no block
// device (a file standing in for a drive in a test, a node that is gone) is
// named by its path alone.
QString blockIdentity(dev_t dev, const QString &diskSysDir, const QString &ownSysDir, const QString &node)
{
    if (dev == 0)
        return QStringLiteral("n:") + node;
    const QString id = QStringLiteral("b:%1:%2").arg(major(dev)).arg(minor(dev));
    const QString seq = diskSysDir.isEmpty() ? QString() : readSysText(diskSysDir + "/diskseq");
    if (!seq.isEmpty())
        return id + QStringLiteral("|s") + seq;
    struct stat st {};
    const qint64 ctime = ::stat(QFile::encodeName(node).constData(), &st) == 0 ? qint64(st.st_ctim.tv_sec) : 0;
    const quint64 bytes = ownSysDir.isEmpty() ? 0 : readSysNumber(ownSysDir + "/size") * 512;
    return id + QStringLiteral("|z%1|c%2").arg(bytes).arg(ctime);
}

// A disk's identity less the mark of a node a test's drive list names twice.
QString sameMediumIdentity(const QString &identity)
{
    const int repeat = identity.indexOf(QLatin1String("|#"));
    return repeat < 0 ? identity : identity.left(repeat);
}

Disk describeDisk(const QString &node, const QString &sysDir, dev_t dev)
{
    Disk d;
    d.sysDir = sysDir;
    d.dev = dev;
    d.info.node = node;
    if (!sysDir.isEmpty()) {
        d.info.size = readSysNumber(sysDir + "/size") * 512; // sysfs counts 512-byte units
        const quint64 logical = readSysNumber(sysDir + "/queue/logical_block_size");
        d.info.sectorSize = logical ? quint32(logical) : 512;
        d.info.usb = sysDir.contains("/usb");
        // A loop device is neither removable nor has a model: only a drive's
        // sysfs is asked for them.
        if (!sysDir.contains(QLatin1String("/virtual/block/loop"))) {
            d.info.removable = readSysText(sysDir + "/removable") == "1";
            d.info.model = readSysText(sysDir + "/device/model");
        }
    }
    d.info.hasMedia = d.info.size != 0;
    d.info.identity = blockIdentity(dev, sysDir, sysDir, node);
    return d;
}

// ---------------------------------------------------------------- names

// Names that stay with their device: a disk keeps its number and a volume
// its letter for as long as it stays attached (its identity, blockIdentity),
// a new disk takes the lowest number no attached disk holds, and a name is
// not given to another device while anything in the process still holds
// the old one (HoldDeviceIdentity: every engine device object, and what the
// application shows). So a name a scan or a window took never comes to mean
// another disk, however many devices come and go meanwhile.
struct StorageNames {
    std::mutex mutex;
    QByteArray scope;              // the test settings the names were given under
    QHash<QString, int> numbers;   // disk identity -> N of "\\.\PhysicalDriveN"
    QHash<QString, QChar> letters; // volume identity -> drive letter
    QHash<QString, int> holds;     // identity -> holders
};

StorageNames &storageNames();

// The test settings start a numbering of their own: the drives a test names
// are numbered in its order, whatever an earlier test of the process named.
QByteArray storageNameScope()
{
    return TestSettingBytes(TestSetting::PhysicalDrives) + '|' + TestSettingBytes(TestSetting::SysfsRoot);
}

// Drops what no listed device and no holder refers to any more.
template <typename Value>
void forgetUnheld(QHash<QString, Value> *table, const QSet<QString> &present, const QHash<QString, int> &holds)
{
    for (auto it = table->begin(); it != table->end();) {
        if (present.contains(it.key()) || holds.contains(it.key()))
            ++it;
        else
            it = table->erase(it);
    }
}

// Gives each disk of a listing its number (in the listing's order for disks
// that have none yet) and orders the listing by number.
void numberDisks(QList<Disk> *disks)
{
    StorageNames &names = storageNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    const QByteArray scope = storageNameScope();
    if (scope != names.scope) {
        names.scope = scope;
        names.numbers.clear();
        names.letters.clear();
    }
    // A device named twice (a test may name a node twice, or two nodes of
    // one device) is two drives.
    QSet<QString> present;
    QHash<QString, int> repeats;
    for (Disk &d : *disks) {
        const int seen = repeats[d.info.identity]++;
        if (seen > 0)
            d.info.identity += QStringLiteral("|#%1").arg(seen);
        present.insert(d.info.identity);
    }
    forgetUnheld(&names.numbers, present, names.holds);
    QSet<int> taken;
    for (const int n : std::as_const(names.numbers))
        taken.insert(n);
    int next = 0;
    const auto lowestFree = [&taken, &next] {
        while (taken.contains(next))
            ++next;
        return next;
    };
    for (Disk &d : *disks) {
        auto known = names.numbers.find(d.info.identity);
        if (known == names.numbers.end()) {
            known = names.numbers.insert(d.info.identity, lowestFree());
            taken.insert(*known);
        } else if (*known >= kListedDriveLimit && !names.holds.contains(d.info.identity) &&
                   lowestFree() < kListedDriveLimit) {
            // A disk numbered past the listed ones (it came while many
            // others were attached) is in no list, so nothing refers to its
            // number: once a listed number is free again it takes that one,
            // rather than staying out of every list while it is attached.
            taken.remove(*known);
            *known = next;
            taken.insert(next);
        }
        d.info.number = *known;
        d.info.name = QStringLiteral("\\\\.\\PhysicalDrive%1").arg(*known);
    }
    std::stable_sort(disks->begin(), disks->end(),
                     [](const Disk &a, const Disk &b) { return a.info.number < b.info.number; });
}

QList<Disk> listDisks()
{
    QList<Disk> disks;
    const QByteArray restrict = TestSettingBytes(TestSetting::PhysicalDrives);
    if (!restrict.isEmpty()) {
        // Exactly the given nodes; their order is the first numbering.
        const QStringList nodes = QString::fromUtf8(restrict).split(':', Qt::SkipEmptyParts);
        for (const QString &node : nodes) {
            dev_t dev = 0;
            QString sysDir;
            if (blockDevOfNode(node, &dev))
                sysDir = sysDirOfDev(dev);
            disks.append(describeDisk(node, sysDir, dev));
        }
    } else {
        const QString sysBlock = sysRoot() + QStringLiteral("/class/block");
        QStringList names = sysSubfolders(sysBlock);
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString &n) { return diskGroup(n) < 0; }),
                    names.end());
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const int ga = diskGroup(a), gb = diskGroup(b);
            return ga != gb ? ga < gb : naturalLess(a, b);
        });
        for (const QString &name : names) {
            const QString sysDir = canonicalSysPath(sysBlock + "/" + name);
            if (sysDir.isEmpty() || sysPathExists(sysDir + "/partition"))
                continue;
            dev_t dev = 0;
            if (!parseDevNumber(readSysText(sysDir + "/dev"), &dev))
                continue;
            // A detached loop device has no size; it is no drive.
            if (diskGroup(name) == 4 && readSysNumber(sysDir + "/size") == 0)
                continue;
            disks.append(describeDisk("/dev/" + name, sysDir, dev));
        }
    }
    numberDisks(&disks);
    return disks;
}

// ---------------------------------------------------------------- mounts

struct Mount {
    dev_t dev = 0;
    dev_t rawDev = 0;    // st_dev of the files below it, as mountinfo names it
    QString root;        // the folder of its file system it shows ("/" unless a bind mount)
    QString mountPoint;
    QString source;
    QString fsType;      // the kernel's name ("vfat", "ntfs3", "fuseblk", "squashfs")
    QStringList options; // the mount's own and the file system's options
};

// mountinfo escapes blanks, tabs, newlines and backslashes as octal.
QString unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int v = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

QList<Mount> readMounts()
{
    QList<Mount> mounts;
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return mounts;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        const int dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        Mount m;
        if (!parseDevNumber(QString::fromLatin1(fields[2]), &m.dev))
            continue;
        m.rawDev = m.dev;
        m.root = unescapeMountField(fields[3]);
        m.mountPoint = unescapeMountField(fields[4]);
        m.source = unescapeMountField(fields[dash + 2]);
        m.fsType = QString::fromLatin1(fields[dash + 1]);
        m.options = QString::fromLatin1(fields[5]).split(',', Qt::SkipEmptyParts);
        if (dash + 3 < fields.size())
            m.options += QString::fromLatin1(fields[dash + 3]).split(',', Qt::SkipEmptyParts);
        // Some file systems (btrfs) report an anonymous device number; the
        // mount source then names the block device.
        dev_t sourceDev = 0;
        if (m.source.startsWith("/dev/") && blockDevOfNode(m.source, &sourceDev))
            m.dev = sourceDev;
        mounts.append(m);
    }
    return mounts;
}

// ---------------------------------------------------------------- libblkid

struct Probe {
    QString type;
    QString label;
    QString partUuid;
    QString partType; // "0x5" (MBR) or a GPT type GUID
    QString ptUuid;
};

struct StorageState;
StorageState &storageState();
void countProbe();

Probe fromBlockProbe(const block::ProbeResult &r)
{
    Probe p;
    p.type = QString::fromStdString(r.type);
    p.label = QString::fromStdString(r.label);
    p.partUuid = QString::fromStdString(r.partUuid);
    p.partType = QString::fromStdString(r.partType);
    p.ptUuid = QString::fromStdString(r.ptUuid);
    return p;
}

Probe probeNode(const QString &node, bool superblocks, bool partitions)
{
    countProbe();
    return fromBlockProbe(block::Probe(QFile::encodeName(node).constData(), superblocks, partitions));
}

// ---------------------------------------------------------------- probe cache

// One blkid probe per block device and identity: a listing reuses what an
// earlier one learnt about a device that did not change since. A device's
// identity is its number, the disk's sequence number (a new one each time a
// loop node or a card reader takes another medium; its size and the node's
// change time where the kernel has none) and, for an unmounted device, the
// sectors written to its disk so far (a format made while nobody watches
// for device events still shows). Every probe is made by the listing's
// device-call helper (side by side, one request per device) and waited for
// with a time limit: a device that does not answer in time is listed with
// what sysfs knows of it and asked again by a later listing, while its
// probe (blocked in the kernel) finishes on its own; its answer is a late
// answer, which the next listing takes from the running probes.
struct StorageProbeCache {
    QMutex mutex;
    QHash<QString, Probe> known;
    QHash<QString, QString> knownNode; // key -> node, for the monitor's invalidation
    QHash<QString, block::TableLayout> layouts; // a disk's key -> its partition table, as a survey read it
    QHash<QString, std::shared_ptr<detail::HelperCall>> running;
    QSet<QString> used;                // keys a listing asked for
    // What this user's listings learnt, kept between processes (DeviceMemory.h):
    // as the file last held it, and what this process learnt since it last wrote it.
    QHash<QString, detail::Known<detail::KnownProbe>> shared;
    QHash<QString, detail::Known<block::TableLayout>> sharedLayouts;
    QHash<QString, detail::KnownProbe> learnt;
    QHash<QString, block::TableLayout> learntLayouts;
    // When this process last forgot a node (the device monitor heard of it),
    // and everything ("" ): older entries of the file are not taken for it.
    QHash<QString, qint64> forgotten;
};

StorageProbeCache &storageProbeCache();
quint64 storageListingCount();
bool storageListingCancelled();

// The identity key of a block device: see above. `diskSysDir` is the
// folder of the whole disk, `ownSysDir` that of the device itself.
QString storageIdentityKey(const QString &node, dev_t dev, const QString &diskSysDir, const QString &ownSysDir,
                           bool mounted)
{
    QString key = QStringLiteral("%1:%2|%3").arg(major(dev)).arg(minor(dev)).arg(node);
    const QString seq = diskSysDir.isEmpty() ? QString() : readSysText(diskSysDir + "/diskseq");
    key += QStringLiteral("|s%1|z%2").arg(seq, ownSysDir.isEmpty() ? QString() : readSysText(ownSysDir + "/size"));
    if (seq.isEmpty()) {
        struct stat st {};
        if (::stat(QFile::encodeName(node).constData(), &st) == 0)
            key += QStringLiteral("|c%1.%2").arg(qint64(st.st_ctim.tv_sec)).arg(qint64(st.st_ctim.tv_nsec));
    }
    if (!mounted && !diskSysDir.isEmpty()) {
        const QStringList stat = readSysText(diskSysDir + "/stat").split(' ', Qt::SkipEmptyParts);
        key += QStringLiteral("|w%1").arg(stat.size() > 6 ? stat[6] : QString());
    }
    return key;
}

Probe probeOfAnswer(const devcall::Answer &a)
{
    block::ProbeResult r;
    r.type = a.texts[0];
    r.label = a.texts[1];
    r.partUuid = a.texts[2];
    r.partType = a.texts[3];
    r.ptUuid = a.texts[4];
    return fromBlockProbe(r);
}

// Whether an entry of the shared file may stand for `node` in this process:
// it was learnt after this process last forgot the node.
bool sharedStillGoodLocked(const StorageProbeCache &cache, const QString &node, qint64 learnt)
{
    for (auto it = cache.forgotten.constBegin(); it != cache.forgotten.constEnd(); ++it)
        if (node.startsWith(it.key()) && learnt <= it.value())
            return false;
    return true;
}

// Whether what is known under a key may serve other programs: only where
// the key counts the writes to the device's disk (an unmounted device's). A
// mounted volume's label can change with nothing in its key to show it:
// a new program reads it anew.
bool sharedKey(const QString &key) { return key.contains(QLatin1String("|w")); }

// Takes what the shared file holds of a key this process does not know.
void takeSharedLocked(StorageProbeCache &cache, const QString &key, const QString &node)
{
    if (!sharedKey(key))
        return;
    if (!cache.known.contains(key)) {
        const auto shared = cache.shared.constFind(key);
        if (shared != cache.shared.constEnd() && sharedStillGoodLocked(cache, node, shared->learnt)) {
            const detail::KnownProbe &p = shared->value;
            cache.known.insert(key, Probe{p.type, p.label, p.partUuid, p.partType, p.ptUuid});
            cache.knownNode.insert(key, node);
        }
    }
    if (!cache.layouts.contains(key)) {
        const auto shared = cache.sharedLayouts.constFind(key);
        if (shared != cache.sharedLayouts.constEnd() && sharedStillGoodLocked(cache, node, shared->learnt)) {
            cache.layouts.insert(key, shared->value);
            cache.knownNode.insert(key, node);
        }
    }
}

// Reads what other listings of this user wrote since the last look.
void loadSharedProbes(const QString &folder)
{
    QHash<QString, detail::Known<detail::KnownProbe>> probes;
    QHash<QString, detail::Known<block::TableLayout>> layouts;
    if (!detail::LoadKnownDevices(folder, &probes, &layouts))
        return;
    StorageProbeCache &cache = storageProbeCache();
    QMutexLocker lock(&cache.mutex);
    cache.shared = std::move(probes);
    cache.sharedLayouts = std::move(layouts);
}

// Writes what this listing learnt for the next ones, of any process.
void storeSharedProbes(const QString &folder)
{
    QHash<QString, detail::KnownProbe> probes;
    QHash<QString, block::TableLayout> layouts;
    {
        StorageProbeCache &cache = storageProbeCache();
        QMutexLocker lock(&cache.mutex);
        probes.swap(cache.learnt);
        layouts.swap(cache.learntLayouts);
    }
    detail::StoreKnownDevices(folder, probes, layouts);
}

// What one listing asks the device-call helper about a node.
struct NodeAsk {
    QString node;
    QString probeKey;  // the key to probe for; empty when known or running
    QString layoutKey; // a disk's key whose table to read; empty when known
    std::vector<devcall::Region> regions; // the areas of its partitions (a disk's)
};

// Asks about a node: in a refresh (a session of the thread's limit), a
// survey that opens the node, probes it as asked and reads the areas the
// refresh reads (the engine's opens and reads take them from it); in a
// plain listing, only the probe it needs.
void storageAsk(detail::HelperSession *session, bool refresh, NodeAsk ask)
{
    StorageProbeCache &cache = storageProbeCache();
    {
        QMutexLocker lock(&cache.mutex);
        if (!ask.probeKey.isEmpty()) {
            cache.used.insert(ask.probeKey);
            takeSharedLocked(cache, ask.probeKey, ask.node);
            if (cache.known.contains(ask.probeKey) || cache.running.contains(ask.probeKey))
                ask.probeKey.clear();
        }
        if (!ask.layoutKey.isEmpty())
            takeSharedLocked(cache, ask.layoutKey, ask.node);
        if (!ask.layoutKey.isEmpty() && cache.layouts.contains(ask.layoutKey))
            ask.layoutKey.clear();
    }
    if (!refresh && ask.probeKey.isEmpty())
        return;
    // A refresh that lists again (a lookup after the machine changed) reuses
    // the surveys it has of nodes that need no new probe: a node that took
    // another medium since is surveyed again when it is opened.
    if (refresh && ask.probeKey.isEmpty() && ask.layoutKey.isEmpty() && session->SurveyOf(ask.node))
        return;
    devcall::Request request;
    request.path = QFile::encodeName(ask.node).toStdString();
    if (refresh) {
        request.op = devcall::Op::Survey;
        // One listing is built at a time: its number is the count of those before it, plus one.
        request.offset = storageListingCount() + 1;
        request.flags = devcall::kSurveyEdges | (ask.probeKey.isEmpty() ? 0 : devcall::kSurveyProbe) |
                        (ask.layoutKey.isEmpty() ? 0 : devcall::kSurveyLayout);
        request.regions = std::move(ask.regions);
    } else {
        request.op = devcall::Op::Probe;
    }
    if (!ask.probeKey.isEmpty())
        countProbe();
    const QString layoutKey = ask.layoutKey;
    const bool layout = (request.flags & devcall::kSurveyLayout) != 0;
    const std::shared_ptr<detail::HelperCall> call =
        session->Send(ask.node, std::move(request), -1, [layoutKey, layout](detail::HelperCall &answered) {
            if (!layout)
                return;
            block::TableLayout t;
            t.opened = true;
            t.style = answered.answer.tableStyle;
            t.count = int(std::min<quint32>(answered.answer.tableCount, 1u << 16));
            t.dynamic = answered.answer.tableDynamic;
            StorageProbeCache &cache = storageProbeCache();
            QMutexLocker lock(&cache.mutex);
            cache.layouts.insert(layoutKey, t);
            if (sharedKey(layoutKey))
                cache.learntLayouts.insert(layoutKey, t);
        });
    if (refresh)
        session->KeepSurvey(ask.node, call);
    if (!ask.probeKey.isEmpty()) {
        QMutexLocker lock(&cache.mutex);
        cache.running.insert(ask.probeKey, call);
    }
}

// The result of a started probe; false when it did not end within its limit
// or could not be made (no helper could be reached: the device could not
// be read this time, and the next listing asks again).
bool storageFinishProbe(detail::HelperSession *session, const QString &key, const QString &node, Probe *out)
{
    StorageProbeCache &cache = storageProbeCache();
    std::shared_ptr<detail::HelperCall> call;
    {
        QMutexLocker lock(&cache.mutex);
        const auto known = cache.known.constFind(key);
        if (known != cache.known.constEnd()) {
            *out = *known;
            return true;
        }
        call = cache.running.value(key);
    }
    if (!call)
        return false;
    const detail::HelperSession::Outcome outcome = session->Wait(call, call->sent + DeviceProbeTimeLimit());
    if (outcome == detail::HelperSession::Outcome::NotInTime)
        return false;
    QMutexLocker lock(&cache.mutex);
    if (cache.running.value(key) == call)
        cache.running.remove(key);
    if (outcome == detail::HelperSession::Outcome::Unreachable)
        return false;
    {
        std::lock_guard<std::mutex> callLock(call->mutex);
        *out = probeOfAnswer(call->answer);
    }
    cache.known.insert(key, *out);
    cache.knownNode.insert(key, node);
    if (sharedKey(key))
        cache.learnt.insert(key, {out->type, out->label, out->partUuid, out->partType, out->ptUuid});
    return true;
}

// Forgets what the cache holds of keys no listing asked for since the last call.
void storagePruneProbes()
{
    StorageProbeCache &cache = storageProbeCache();
    QMutexLocker lock(&cache.mutex);
    for (auto it = cache.layouts.begin(); it != cache.layouts.end();)
        it = cache.used.contains(it.key()) ? std::next(it) : cache.layouts.erase(it);
    for (auto it = cache.known.begin(); it != cache.known.end();) {
        if (cache.used.contains(it.key())) {
            ++it;
        } else {
            cache.knownNode.remove(it.key());
            it = cache.known.erase(it);
        }
    }
    cache.used.clear();
}

// udev's database answers without read access to the device.
QString udevProperty(dev_t dev, const QByteArray &key)
{
    QFile f(QStringLiteral("/run/udev/data/b%1:%2").arg(major(dev)).arg(minor(dev)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = "E:" + key + "=";
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    return {};
}

bool isGuidText(const QString &text)
{
    static const QRegularExpression guid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return guid.match(text).hasMatch();
}

QString driveIdentity(const Disk &disk);
QString diskIdentityOf(const Disk &disk, const QString &pt);

// What names a disk across reboots and re-attachment: its partition-table id,
// its serial or WWN, a loop device's backing file, at last its node.
QString diskIdentity(const Disk &disk, QString pt)
{
    if (pt.isEmpty() && disk.dev != 0)
        pt = udevProperty(disk.dev, "ID_PART_TABLE_UUID");
    return diskIdentityOf(disk, pt);
}

// The same with the table id the disk's probe read (empty: it has none).
QString diskIdentityOf(const Disk &disk, const QString &pt)
{
    if (!pt.isEmpty())
        return "pt:" + pt.toUpper();
    return driveIdentity(disk);
}

// The same without the table: what tells a disk from its clone, which has
// the same table id.
QString driveIdentity(const Disk &disk)
{
    if (!disk.sysDir.isEmpty()) {
        // A loop device has a backing file and none of a drive's names; a
        // drive has no backing file.
        static const char *const drive[] = {"/device/wwid", "/wwid", "/device/serial", "/serial"};
        static const char *const loop[] = {"/loop/backing_file"};
        const bool isLoop = diskGroup(disk.sysDir.mid(disk.sysDir.lastIndexOf('/') + 1)) == 4;
        for (const char *file : isLoop ? std::vector<const char *>(std::begin(loop), std::end(loop))
                                       : std::vector<const char *>(std::begin(drive), std::end(drive))) {
            const QString v = readSysText(disk.sysDir + file);
            if (!v.isEmpty())
                return QString::fromLatin1(file) + ":" + v;
        }
    }
    return "node:" + disk.info.node;
}

QString guidFromHash(const QString &seed)
{
    QByteArray h = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1).left(16);
    h[6] = char((h[6] & 0x0F) | 0x50); // name-based GUID
    h[8] = char((h[8] & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(h.toHex()).toUpper();
    return hex.mid(0, 8) + "-" + hex.mid(8, 4) + "-" + hex.mid(12, 4) + "-" + hex.mid(16, 4) + "-" + hex.mid(20, 12);
}

QString volumeGuidName(const QString &guid) { return "\\\\?\\Volume{" + guid.toUpper() + "}\\"; }

// ---------------------------------------------------------------- volumes

struct Volume {
    VolumeInfo info;
    dev_t dev = 0;
    int firstMount = -1;
    bool lettered = false;     // an unmounted volume that still gets a letter
    bool packageImage = false; // mounted read-only package image
};

// File systems the engine reads: an unmounted volume that holds one gets a
// drive letter like a mounted one.
bool isRecoverableFileSystem(const QString &type)
{
    return type == QLatin1String("ntfs") || type == QLatin1String("vfat") || type == QLatin1String("exfat")
        || type == QLatin1String("hfsplus");
}

// MBR 0x42 and the GPT LDM metadata and data partition types (a dynamic
// disk's Logical Disk Manager keeps its volumes inside them).
bool isLdmType(const QString &type)
{
    static const QStringList types{QStringLiteral("0x42"), QStringLiteral("5808c8aa-7e8f-42e0-85d2-e1e90434cfb3"),
                                   QStringLiteral("af9b60a0-1431-4f62-bc68-3311714a69ad")};
    return types.contains(type, Qt::CaseInsensitive);
}

// Partitions that hold no user data of their own: extended-partition
// containers, the EFI system, Microsoft reserved and BIOS boot partitions,
// and the Logical Disk Manager's.
bool isSystemPartitionType(const QString &type)
{
    if (isLdmType(type))
        return true;
    static const QStringList types{
        QStringLiteral("0x5"), QStringLiteral("0xf"), QStringLiteral("0x85"), QStringLiteral("0xef"),
        QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b"), // EFI system
        QStringLiteral("e3c9e316-0b5c-4db8-817d-f92df00215ae"), // Microsoft reserved
        QStringLiteral("21686148-6449-6e6f-744e-656564454649"), // BIOS boot
    };
    return types.contains(type);
}

// A read-only package image (squashfs, as snap-based desktops mount dozens
// of) is no volume a user recovers from: it takes no drive letter.
bool isPackageImageFileSystem(const QString &type)
{
    return type == QLatin1String("squashfs") || type == QLatin1String("erofs");
}

// The file-system type a mount names, in libblkid's words; empty when the
// mount does not tell (FUSE mounts of a block device say "fuseblk").
QString fileSystemTypeOfMount(const QString &type)
{
    if (type == QLatin1String("ntfs3") || type == QLatin1String("ntfs"))
        return QStringLiteral("ntfs");
    if (type == QLatin1String("msdos") || type == QLatin1String("vfat"))
        return QStringLiteral("vfat");
    if (type.startsWith(QLatin1String("fuse")))
        return {};
    return type;
}

// Drive letters: the volume holding "/" is C:, the other mounted ones follow
// from D: in the order they were mounted, then the unmounted ones that hold a
// file system the engine reads or none (RAW), in disk and partition order.
// That is the order in which volumes that have no letter yet take the lowest
// free one; a volume keeps its letter while it stays attached, and a letter
// someone still holds goes to no other volume. Letters are this program's
// own names: an unmounted volume has one so that it is listed like any
// other, but no folder path. Mounted package images take none.
void letterVolumes(QList<Volume> *volumes, bool haveRoot, dev_t rootDev)
{
    StorageNames &names = storageNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    QList<int> root, mounted, unmounted;
    for (int i = 0; i < volumes->size(); ++i) {
        const Volume &v = volumes->at(i);
        if (v.firstMount < 0) {
            // A volume keeps its letter also while its probe does not answer
            // (nothing is known of its file system then).
            if (v.lettered || (!v.info.responsive && names.letters.contains(v.info.identity)))
                unmounted.append(i);
        } else if (haveRoot && v.dev == rootDev) {
            root.append(i);
        } else if (!v.packageImage) {
            mounted.append(i);
        }
    }
    std::sort(mounted.begin(), mounted.end(),
              [&](int a, int b) { return volumes->at(a).firstMount < volumes->at(b).firstMount; });
    const QList<int> order = root + mounted + unmounted;

    QSet<QString> present;
    for (int i : order)
        present.insert(volumes->at(i).info.identity);
    forgetUnheld(&names.letters, present, names.holds);
    QSet<QChar> taken;
    for (const QChar letter : std::as_const(names.letters))
        taken.insert(letter);
    for (int i : order) {
        Volume &v = (*volumes)[i];
        const bool isRoot = root.contains(i);
        auto known = names.letters.find(v.info.identity);
        // C: is the root's alone.
        if (known != names.letters.end() && (*known == QLatin1Char('C')) != isRoot) {
            taken.remove(*known);
            names.letters.erase(known);
            known = names.letters.end();
        }
        if (known == names.letters.end()) {
            QChar letter;
            if (isRoot) {
                letter = QLatin1Char('C');
            } else {
                for (char c = 'D'; c <= 'Z' && letter.isNull(); ++c)
                    if (!taken.contains(QLatin1Char(c)))
                        letter = QLatin1Char(c);
            }
            if (letter.isNull())
                continue; // letters stop at Z:
            known = names.letters.insert(v.info.identity, letter);
            taken.insert(letter);
        }
        v.info.letter = *known;
    }
}

bool hasLetter(const QString &identity)
{
    StorageNames &names = storageNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    return names.letters.contains(identity);
}

QList<Volume> listVolumes(QList<Disk> *disksOut, const QList<Mount> &mounts, const QSet<QString> &silentNotes,
                          QList<bool> *diskResponsive)
{
    const QList<Disk> &disks = *disksOut;
    // A refresh (a limit on the thread) surveys every device it lists in its
    // session's helper; a plain listing probes in a session of its own.
    detail::HelperSession *const threadSession = detail::HelperSession::OfThread();
    std::unique_ptr<detail::HelperSession> ownSession;
    if (!threadSession)
        ownSession = std::make_unique<detail::HelperSession>();
    detail::HelperSession *const session = threadSession ? threadSession : ownSession.get();
    const bool refresh = threadSession != nullptr;
    dev_t rootDev = 0;
    bool haveRoot = false;
    for (const Mount &m : mounts) // the last mount on "/" is the visible one
        if (m.mountPoint == "/") {
            rootDev = m.dev;
            haveRoot = true;
        }

    auto findMount = [&](dev_t dev, QString *point) {
        for (int i = 0; i < mounts.size(); ++i)
            if (mounts[i].dev == dev) {
                *point = mounts[i].mountPoint;
                return i;
            }
        return -1;
    };

    // First what sysfs and mountinfo tell, and the probes each device needs,
    // all started at once; then their results.
    struct Pending {
        Volume v;
        QString key;      // empty: needs no probe
        QString ownSysDir;
    };
    QList<QList<Pending>> perDisk;
    QList<QString> diskKeys;
    // Disks a probe or a call left hanging: nothing more is started on them,
    // and nothing of them is waited for, until that returns.
    QList<bool> diskStuck;
    for (const Disk &disk : disks) {
        perDisk.append(QList<Pending>());
        diskKeys.append(QString());
        // A whole disk is its own disk: its key needs no look into sysfs.
        // One whose call ran out of time in another program (its helper
        // still holds the note) is not waited for here either.
        const bool stuck =
            disk.dev != 0 && (detail::isStuck(wholeDiskKey(disk.dev)) ||
                              (!silentNotes.isEmpty() &&
                               silentNotes.contains(detail::SilentNoteName(sameMediumIdentity(disk.info.identity)))));
        diskStuck.append(stuck);
        if (disk.sysDir.isEmpty())
            continue;
        // A partition's folder lies in its disk's and bears its name ("sdb1",
        // "loop3p1", "nvme0n1p2"), and every block device is named in
        // /sys/class/block, which the listing reads once for all disks: the
        // disks' own folders are not looked into. (A test's tree may show
        // only whole disks there: its disks' folders are looked into.) The
        // number at the end of a partition's name is its number.
        const QString diskName = disk.sysDir.mid(disk.sysDir.lastIndexOf('/') + 1);
        QStringList parts = sysSubfolders(TestSettingIsSet(TestSetting::SysfsRoot)
                                              ? disk.sysDir
                                              : sysRoot() + QStringLiteral("/class/block"));
        parts.erase(std::remove_if(parts.begin(), parts.end(),
                                   [&](const QString &n) {
                                       return !partitionNameOf(diskName, n) ||
                                              !sysPathExists(disk.sysDir + "/" + n + "/partition");
                                   }),
                    parts.end());
        std::sort(parts.begin(), parts.end(), naturalLess);
        QString point;
        const int diskMount = findMount(disk.dev, &point);
        const bool diskMounted = diskMount >= 0;
        NodeAsk diskAsk;
        diskAsk.node = disk.info.node;
        if (disk.info.hasMedia && disk.dev != 0 &&
            !(diskMounted && isPackageImageFileSystem(mounts[diskMount].fsType))) {
            diskKeys.last() = storageIdentityKey(disk.info.node, disk.dev, disk.sysDir, disk.sysDir, diskMounted);
            diskAsk.probeKey = diskAsk.layoutKey = diskKeys.last();
        }
        for (const QString &part : parts) {
            const QString partDir = disk.sysDir + "/" + part;
            Pending p;
            if (!parseDevNumber(readSysText(partDir + "/dev"), &p.v.dev))
                continue;
            p.v.info.node = "/dev/" + part;
            p.v.info.start = readSysNumber(partDir + "/start") * 512;
            p.v.info.length = readSysNumber(partDir + "/size") * 512;
            p.v.info.identity = blockIdentity(p.v.dev, disk.sysDir, partDir, p.v.info.node);
            p.ownSysDir = partDir;
            perDisk.last().append(p);
            // What the refresh reads of the partition through the disk: its
            // boot sectors and the backups at its end. The engine reads
            // through the disk only the partitions it may list as hidden
            // (from kHiddenPartitionBytes; the others it reads through their
            // own nodes) and an extended partition's first record (the
            // kernel's node of the container is a sector or two long).
            const bool throughDisk = p.v.info.length >= kHiddenPartitionBytes || p.v.info.length <= 1024;
            if (throughDisk && p.v.info.length > 0 && diskAsk.regions.size() + 2 <= devcall::kMaxRegions) {
                const auto edge = [&](quint32 sectors) {
                    return quint32(std::min<quint64>({p.v.info.length, quint64(sectors) * disk.info.sectorSize,
                                                     devcall::kMaxRead}));
                };
                diskAsk.regions.push_back({p.v.info.start, edge(devcall::kSurveyHeadSectors)});
                const quint32 tail = edge(devcall::kSurveyTailSectors);
                diskAsk.regions.push_back({p.v.info.start + p.v.info.length - tail, tail});
            }
        }
        if (!stuck && (!diskAsk.probeKey.isEmpty() || (refresh && disk.info.hasMedia && disk.dev != 0)))
            storageAsk(session, refresh, diskAsk);
        for (Pending &p : perDisk.last()) {
            p.v.firstMount = findMount(p.v.dev, &p.v.info.mountPoint);
            const bool packageImage =
                p.v.firstMount >= 0 && isPackageImageFileSystem(mounts[p.v.firstMount].fsType);
            if (disk.info.hasMedia && !packageImage) {
                p.key = storageIdentityKey(p.v.info.node, p.v.dev, disk.sysDir, p.ownSysDir, p.v.firstMount >= 0);
                if (!stuck)
                    storageAsk(session, refresh, NodeAsk{p.v.info.node, p.key, QString(), {}});
            }
        }
    }

    for (int d = 0; d < disks.size(); ++d)
        (*disksOut)[d].probeKey = diskKeys[d];
    QList<Volume> volumes;
    QSet<QString> guidNames; // the volume names given so far in this listing
    for (int d = 0; d < disks.size(); ++d) {
        const Disk &disk = disks[d];
        bool responsive = true;
        if (disk.sysDir.isEmpty()) {
            diskResponsive->append(responsive);
            continue;
        }
        Probe diskProbe;
        bool diskProbed = false;
        if (!diskKeys[d].isEmpty()) {
            diskProbed = !diskStuck[d] && storageFinishProbe(session, diskKeys[d], disk.info.node, &diskProbe);
            responsive = diskProbed;
        }
        if (diskStuck[d])
            responsive = false;
        QList<Pending> found = perDisk[d];
        if (found.isEmpty()) {
            // A disk without partition table counts as a volume when it is mounted
            // or carries a file system of its own; its probe is the disk's.
            Pending p;
            p.v.dev = disk.dev;
            p.v.info.node = disk.info.node;
            p.v.info.length = disk.info.size;
            p.v.info.identity = disk.info.identity;
            p.v.firstMount = findMount(disk.dev, &p.v.info.mountPoint);
            p.key = diskKeys[d];
            // One that had a letter stays listed while the disk does not answer.
            if (p.v.firstMount >= 0 || (diskProbed && !diskProbe.type.isEmpty()) ||
                (!diskProbed && hasLetter(p.v.info.identity)))
                found.append(p);
        }

        QString identity;
        bool identityDone = false;
        for (Pending &p : found) {
            Volume &v = p.v;
            v.info.diskNumber = disk.info.number;
            v.info.diskIdentity = disk.info.identity;
            v.info.hasMedia = disk.info.hasMedia;
            const bool mounted = v.firstMount >= 0;
            const QString mountType = mounted ? mounts[v.firstMount].fsType : QString();
            v.packageImage = mounted && isPackageImageFileSystem(mountType);
            QString guid;
            Probe pr;
            bool probed = false;
            if (!p.key.isEmpty()) {
                probed = p.key == diskKeys[d]
                    ? diskProbed
                    : !diskStuck[d] && storageFinishProbe(session, p.key, v.info.node, &pr);
                if (p.key == diskKeys[d])
                    pr = diskProbe;
                if (!probed) {
                    v.info.responsive = false;
                    responsive = false;
                }
            }
            v.info.fsType = mounted ? fileSystemTypeOfMount(mountType) : QString();
            if (probed) {
                if (v.info.fsType.isEmpty())
                    v.info.fsType = pr.type;
                v.info.label = pr.label;
                guid = pr.partUuid;
                // A file system the engine reads, or none at all (RAW: never
                // formatted, or too damaged to be recognised).
                v.lettered = !mounted
                    && (isRecoverableFileSystem(pr.type) || (pr.type.isEmpty() && !isSystemPartitionType(pr.partType)));
            }
            // udev's database tells what the probe would have (it ran blkid):
            // asked only for a device the probe could not read.
            if (!probed && !isGuidText(guid))
                guid = udevProperty(v.dev, "ID_PART_ENTRY_UUID");
            if (!isGuidText(guid)) {
                if (!identityDone) {
                    identity = diskProbed ? diskIdentityOf(disk, diskProbe.ptUuid) : diskIdentity(disk, QString());
                    identityDone = true;
                }
                guid = guidFromHash(QStringLiteral("fennmark-volume|%1|%2").arg(identity).arg(v.info.start));
            }
            v.info.guidName = volumeGuidName(guid);
            // A clone of a disk (a copy of the whole disk, another card
            // written from the same image) holds the same table id and
            // partition GUIDs: its volume takes a name of its own, made from
            // what tells the two disks apart, so each name opens one volume.
            for (int apart = 0; apart < 2 && guidNames.contains(v.info.guidName); ++apart)
                v.info.guidName = volumeGuidName(guidFromHash(QStringLiteral("fennmark-volume-copy|%1|%2")
                                                                  .arg(guid, apart == 0 ? driveIdentity(disk)
                                                                                        : v.info.node)));
            guidNames.insert(v.info.guidName);
            volumes.append(v);
        }
        diskResponsive->append(responsive);
    }

    letterVolumes(&volumes, haveRoot, rootDev);
    return volumes;
}

// One listing of the machine's disks and volumes. Lookups by name (every
// device open) use the last one while nothing changed: the kernel's event
// counter, the mount table, the test settings and what the device monitor
// reported are the same. A refresh builds a new one; its probes come from
// the cache where the devices did not change.
struct StorageListing {
    QList<Disk> disks;
    QList<Volume> volumes;
    QByteArray fingerprint;
    quint64 refresh = 0; // the serial of the refresh's session that made it (0: none)
};

struct StorageListingState {
    QMutex mutex;           // the current listing and the mount watch
    std::mutex building;    // held while a listing is made
    std::shared_ptr<const StorageListing> current;
    std::atomic<quint64> generation{0};
    int mountWatch = -1;      // /proc/self/mountinfo, kept open to be polled
    quint64 mountChanges = 0;
};

// Everything this layer keeps about the machine's devices, once per process.
// The layer is linked into the program and, a second time, into the engine
// library the program loads; both copies must answer with one listing, one
// set of names, one probe cache and one cancellation. The program exports
// the symbol below (see platform/CMakeLists.txt), and a copy that finds it
// uses the program's state; a process without it (a test or tool that links
// the engine itself) has only one copy anyway.
// Reads in flight on devices, for a scan's watch on a disk that stops
// answering in the middle of it.
struct DeviceReads {
    std::mutex mutex;
    struct Read {
        QString node;
        std::chrono::steady_clock::time_point started;
        bool marked = false; // counted against its disk (StalledDeviceCall)
        DeviceCallKind kind = DeviceCallKind::Read;
    };
    std::map<quint64, Read> inFlight;
    quint64 next = 1;
};

struct StorageState {
    DeviceReads reads;
    StorageProbeCache probes;
    StorageListingState listing;
    StorageNames names;
    detail::DeviceCallState calls;
    std::atomic<quint64> probeCount{0};
    std::atomic<quint64> listingCount{0};
    std::atomic<bool> cancelled{false};
};

StorageState *ownStorageState()
{
    // Never destroyed: a probe blocked on a stuck device may end after exit began.
    static auto *const state = new StorageState;
    return state;
}

} // namespace

// The layout's size is checked as well as its name: a copy built from other
// sources keeps to itself rather than reading a state it does not know.
extern "C" __attribute__((visibility("default"), used)) void *fmplat_storage_state_v1(quint64 layoutSize)
{
    return layoutSize == sizeof(StorageState) ? ownStorageState() : nullptr;
}

namespace {

StorageState &storageState()
{
    static StorageState *const state = [] {
        using Get = void *(*)(quint64);
        const auto get = reinterpret_cast<Get>(::dlsym(RTLD_DEFAULT, "fmplat_storage_state_v1"));
        void *shared = get ? get(sizeof(StorageState)) : nullptr;
        return shared ? static_cast<StorageState *>(shared) : ownStorageState();
    }();
    return *state;
}

StorageProbeCache &storageProbeCache() { return storageState().probes; }
StorageListingState &storageListingState() { return storageState().listing; }
StorageNames &storageNames() { return storageState().names; }

} // namespace

namespace detail {

DeviceCallState &deviceCallState() { return storageState().calls; }

void deviceListingChanged() { ++storageListingState().generation; }

QString diskKeyOfDevice(dev_t dev)
{
    // A partition does not answer when its disk does not.
    const QString sysDir = dev != 0 ? sysDirOfDev(dev) : QString();
    dev_t disk = dev;
    if (!sysDir.isEmpty() && sysPathExists(sysDir + "/partition"))
        parseDevNumber(readSysText(QFileInfo(sysDir).path() + "/dev"), &disk);
    return wholeDiskKey(disk);
}

QString diskIdentityOfNode(const QString &node)
{
    dev_t dev = 0;
    if (!blockDevOfNode(node, &dev))
        return {};
    const QString sysDir = sysDirOfDev(dev);
    if (sysDir.isEmpty() || !sysPathExists(sysDir + "/partition"))
        return blockIdentity(dev, sysDir, sysDir, node);
    const QString diskDir = QFileInfo(sysDir).path();
    dev_t disk = 0;
    if (!parseDevNumber(readSysText(diskDir + "/dev"), &disk))
        return {};
    return blockIdentity(disk, diskDir, diskDir, "/dev/" + QFileInfo(diskDir).fileName());
}

QString diskKeyOfNode(const QString &node)
{
    dev_t dev = 0;
    return blockDevOfNode(node, &dev) ? diskKeyOfDevice(dev) : QStringLiteral("p:") + node;
}

} // namespace detail

namespace {
void countProbe() { ++storageState().probeCount; }
quint64 storageListingCount() { return storageState().listingCount.load(); }
bool storageListingCancelled() { return storageState().cancelled.load(); }

QByteArray storageFingerprint()
{
    QByteArray fp = TestSettingBytes(TestSetting::PhysicalDrives) + '|' + TestSettingBytes(TestSetting::SysfsRoot) + '|';
    // A sysfs tree of a test has no event counter: it is read again each time.
    if (TestSettingIsSet(TestSetting::SysfsRoot))
        fp += QByteArray::number(storageListingCount()) + "|t";
    StorageListingState &state = storageListingState();
    fp += readSmallFile(QStringLiteral("/sys/kernel/uevent_seqnum")).trimmed();
    fp += '|' + QByteArray::number(state.generation.load()) + '|';
    // The kernel marks an open mount table readable with priority when a
    // mount comes or goes (and clears the mark on that poll): no need to read
    // and compare the whole table on every lookup.
    if (state.mountWatch < 0) {
        state.mountWatch = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        ++state.mountChanges;
    }
    pollfd watch{state.mountWatch, POLLPRI, 0};
    if (state.mountWatch < 0) {
        fp += QCryptographicHash::hash(readSmallFile(QStringLiteral("/proc/self/mountinfo")), QCryptographicHash::Sha1);
    } else if (::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR))) {
        ++state.mountChanges;
    }
    fp += QByteArray::number(state.mountChanges);
    return fp;
}

std::shared_ptr<const StorageListing> storageListing(bool fresh = false)
{
    StorageListingState &state = storageListingState();
    detail::HelperSession *const refresh = detail::HelperSession::OfThread();
    QByteArray fp;
    {
        QMutexLocker lock(&state.mutex);
        // A refresh looks names up in the listing it made: what changes on
        // the machine meanwhile (other programs' disks come and go every
        // moment) is the next refresh's, not a reason to list all again.
        if (!fresh && refresh && state.current && state.current->refresh == refresh->Serial())
            return state.current;
        fp = storageFingerprint();
        if (!fresh && state.current && state.current->fingerprint == fp)
            return state.current;
    }
    // One listing is made at a time. A lookup by name that finds another
    // thread listing answers from the last listing instead of waiting for
    // probes (the GUI thread looks names up too); a refresh waits its turn.
    std::unique_lock<std::mutex> building(state.building, std::defer_lock);
    if (fresh) {
        building.lock();
    } else if (!building.try_lock()) {
        {
            QMutexLocker lock(&state.mutex);
            if (state.current)
                return state.current;
        }
        building.lock();
    }
    if (!fresh) {
        QMutexLocker lock(&state.mutex);
        if (state.current && state.current->fingerprint == fp)
            return state.current; // made by the thread that listed meanwhile
    }
    auto listing = std::make_shared<StorageListing>();
    listing->fingerprint = fp;
    listing->refresh = refresh ? refresh->Serial() : 0;
    const SysfsListing sysfsOnce;
    // A refresh surveys its devices in its session's helper: the helper
    // starts while sysfs is read.
    if (detail::HelperSession *session = detail::HelperSession::OfThread())
        session->Prestart();
    const QString memory = detail::DeviceMemoryFolder();
    loadSharedProbes(memory);
    listing->disks = listDisks();
    const QList<Mount> mounts = readMounts();
    QList<bool> responsive;
    listing->volumes = listVolumes(&listing->disks, mounts, detail::HeldSilentNotes(memory), &responsive);
    for (int i = 0; i < listing->disks.size() && i < responsive.size(); ++i)
        listing->disks[i].info.responsive = responsive[i];
    storagePruneProbes();
    storeSharedProbes(memory);
    ++storageState().listingCount;
    QMutexLocker lock(&state.mutex);
    state.current = listing;
    return listing;
}

// "C:", "C:\", "\\.\C:", "\\.\C:\" -> 'C'; null when no drive form.
QChar driveLetterOf(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^(?:\\\\\\\\[.?]\\\\)?([A-Za-z]):\\\\?$"));
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).at(0).toUpper() : QChar();
}

int physicalDriveNumberOf(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^\\\\\\\\[.?]\\\\PhysicalDrive(\\d+)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    if (!m.hasMatch())
        return -1;
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : -1;
}

QString volumeGuidOf(const QString &name)
{
    static const QRegularExpression re(
        QStringLiteral("^\\\\\\\\[.?]\\\\Volume\\{([0-9A-Fa-f-]{36})\\}\\\\?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// The listed disk of a number; false when none.
bool findDisk(int number, Disk *out)
{
    if (number < 0)
        return false;
    const std::shared_ptr<const StorageListing> listing = storageListing();
    for (const Disk &d : listing->disks) {
        if (d.info.number == number) {
            *out = d;
            return true;
        }
    }
    return false;
}

// The volume a device name names ("\\.\C:", "\\?\Volume{...}\"); false when none.
bool findVolume(const QString &name, Volume *out)
{
    const QChar letter = driveLetterOf(name);
    const QString guid = letter.isNull() ? volumeGuidOf(name) : QString();
    if (letter.isNull() && guid.isEmpty())
        return false;
    const std::shared_ptr<const StorageListing> listing = storageListing();
    for (const Volume &v : listing->volumes) {
        if ((!letter.isNull() && v.info.letter == letter) ||
            (!guid.isEmpty() && v.info.guidName == volumeGuidName(guid))) {
            *out = v;
            return true;
        }
    }
    return false;
}

QString sysDirOfNode(const QString &node)
{
    dev_t dev = 0;
    return blockDevOfNode(node, &dev) ? sysDirOfDev(dev) : QString();
}

} // namespace

QList<DiskInfo> PhysicalDrives()
{
    QList<DiskInfo> out;
    for (const Disk &d : storageListing()->disks)
        out.append(d.info);
    return out;
}

QList<VolumeInfo> Volumes()
{
    QList<VolumeInfo> out;
    for (const Volume &v : storageListing()->volumes)
        out.append(v.info);
    return out;
}

namespace {
DeviceListing listingInfo(const StorageListing &listing)
{
    DeviceListing out;
    for (const Disk &d : listing.disks)
        out.disks.append(d.info);
    for (const Volume &v : listing.volumes)
        out.volumes.append(v.info);
    return out;
}
} // namespace

DeviceListing CurrentDeviceListing()
{
    return listingInfo(*storageListing());
}

DeviceListing RefreshDeviceList()
{
    return listingInfo(*storageListing(true));
}

void ForgetDevice(const QString &node)
{
    StorageProbeCache &cache = storageProbeCache();
    {
        QMutexLocker lock(&cache.mutex);
        // What other listings wrote of it before now is not taken either.
        cache.forgotten.insert(node, QDateTime::currentMSecsSinceEpoch());
        // The node and what lies on it ("/dev/sdb1", "/dev/loop3p1").
        for (auto it = cache.knownNode.begin(); it != cache.knownNode.end();) {
            if (node.isEmpty() || it.value().startsWith(node)) {
                cache.known.remove(it.key());
                cache.layouts.remove(it.key());
                it = cache.knownNode.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++storageListingState().generation;
}

void CancelDeviceListing(bool cancel)
{
    storageState().cancelled.store(cancel);
}

bool DeviceListingCancelled()
{
    return storageListingCancelled();
}

quint64 DeviceProbeCount()
{
    return storageState().probeCount.load();
}

quint64 DeviceListingCount()
{
    return storageListingCount();
}

DeviceCallWatch::DeviceCallWatch(const QString &node, DeviceCallKind kind)
{
    DeviceReads &reads = storageState().reads;
    std::lock_guard<std::mutex> lock(reads.mutex);
    m_id = reads.next++;
    reads.inFlight.emplace(m_id, DeviceReads::Read{node, std::chrono::steady_clock::now(), false, kind});
}

DeviceCallWatch::~DeviceCallWatch()
{
    DeviceReads &reads = storageState().reads;
    DeviceReads::Read read;
    {
        std::lock_guard<std::mutex> lock(reads.mutex);
        const auto it = reads.inFlight.find(m_id);
        if (it == reads.inFlight.end())
            return;
        read = it->second;
        reads.inFlight.erase(it);
    }
    // It came back after all: the disk answers again once nothing else of it hangs.
    if (read.marked)
        detail::markAnswered(detail::diskKeyOfNode(read.node), read.node);
}

namespace {

// A call (a read with readsOnly) in flight for at least `limit` on one of
// `nodes` (any when empty); its disk is marked as not answering.
bool findStalledCall(std::chrono::milliseconds limit, const QStringList &nodes, bool readsOnly, StalledCall *out)
{
    DeviceReads &reads = storageState().reads;
    const auto now = std::chrono::steady_clock::now();
    StalledCall stalled;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(reads.mutex);
        for (auto &entry : reads.inFlight) {
            DeviceReads::Read &read = entry.second;
            if (now - read.started < limit || (!nodes.isEmpty() && !nodes.contains(read.node)) ||
                (readsOnly && read.kind != DeviceCallKind::Read))
                continue;
            stalled = {read.node, read.kind};
            found = true;
            if (!read.marked) {
                read.marked = true;
                // Outside the lock below: marking lists the machine anew.
                break;
            }
        }
    }
    if (found) {
        // Listings show the disk as not answering until the call returns.
        const QString disk = detail::diskKeyOfNode(stalled.node);
        if (!detail::isStuck(disk))
            detail::markStuck(disk);
        if (out)
            *out = stalled;
    }
    return found;
}

} // namespace

bool StalledDeviceCall(std::chrono::milliseconds limit, const QStringList &nodes, StalledCall *call)
{
    return findStalledCall(limit, nodes, false, call);
}

QString StalledDeviceRead(std::chrono::milliseconds limit, const QStringList &nodes)
{
    StalledCall call;
    return findStalledCall(limit, nodes, true, &call) ? call.node : QString();
}

QString ResolveDevicePath(const QString &name)
{
    ResolvedDevice device;
    return ResolveDevice(name, &device) ? device.node : name;
}

bool ResolveDevice(const QString &name, ResolvedDevice *out)
{
    const int number = physicalDriveNumberOf(name);
    if (number >= 0) {
        Disk d;
        if (!findDisk(number, &d))
            return false;
        if (out)
            *out = {d.info.node, d.info.identity, d.info.number, QString()};
        return true;
    }
    Volume v;
    if (!findVolume(name, &v))
        return false;
    if (out)
        *out = {v.info.node, v.info.identity, v.info.diskNumber, v.info.label};
    return true;
}

void HoldDeviceIdentity(const QString &identity)
{
    if (identity.isEmpty())
        return;
    StorageNames &names = storageNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    ++names.holds[identity];
}

void ReleaseDeviceIdentity(const QString &identity)
{
    if (identity.isEmpty())
        return;
    StorageNames &names = storageNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    const auto it = names.holds.find(identity);
    if (it != names.holds.end() && --*it <= 0)
        names.holds.erase(it);
}

int OpenLocalReadOnly(const QString &localPath)
{
    return block::OpenReadOnly(QFile::encodeName(localPath).constData());
}

ImageFileCheck CheckImageFile(const QString &localPath)
{
    struct stat st {};
    if (localPath.isEmpty() || ::stat(QFile::encodeName(localPath).constData(), &st) != 0)
        return ImageFileCheck::Missing;
    if (S_ISDIR(st.st_mode))
        return ImageFileCheck::Folder;
    if (S_ISFIFO(st.st_mode))
        return ImageFileCheck::Pipe;
    if (S_ISSOCK(st.st_mode))
        return ImageFileCheck::Socket;
    if (S_ISCHR(st.st_mode))
        return ImageFileCheck::CharacterDevice;
    if (S_ISBLK(st.st_mode))
        return ImageFileCheck::Ok; // a disk given by its node: read like any disk
    if (!S_ISREG(st.st_mode))
        return ImageFileCheck::Unknown;
    if (st.st_size == 0)
        return ImageFileCheck::Empty;
    if (st.st_size < 512)
        return ImageFileCheck::TooShort;
    return ImageFileCheck::Ok;
}

QString ImageFileProblemText(const QString &path, ImageFileCheck check)
{
    switch (check) {
    case ImageFileCheck::Ok:
        return {};
    case ImageFileCheck::Missing:
        return QStringLiteral("%1 does not exist or cannot be reached").arg(path);
    case ImageFileCheck::Folder:
        return QStringLiteral("%1 is a folder, not a disk image").arg(path);
    case ImageFileCheck::Pipe:
        return QStringLiteral("%1 is a pipe, not a disk image").arg(path);
    case ImageFileCheck::Socket:
        return QStringLiteral("%1 is a socket, not a disk image").arg(path);
    case ImageFileCheck::CharacterDevice:
        return QStringLiteral("%1 is a character device, not a disk image").arg(path);
    case ImageFileCheck::Empty:
        return QStringLiteral("%1 is empty").arg(path);
    case ImageFileCheck::TooShort:
        return QStringLiteral("%1 is shorter than one sector (512 bytes), too short to be a disk image").arg(path);
    case ImageFileCheck::Unknown:
        break;
    }
    return QStringLiteral("%1 is not a disk image file").arg(path);
}

int OpenReadOnly(const QString &name, int *error)
{
    const int fd = OpenLocalReadOnly(ResolveDevicePath(name));
    if (fd < 0 && error)
        *error = errno;
    return fd;
}

quint64 DeviceLength(int fd)
{
    return block::DeviceBytes(fd);
}

QString DeviceIdentity(int fd)
{
    return DeviceIdentity(fd, DiskSequence(fd));
}

QString DeviceIdentity(int fd, quint64 diskSeq)
{
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode))
        return {};
    // The listing's form (blockIdentity). The disk's sequence number comes
    // from the descriptor itself (a partition's is its disk's), which costs
    // no look into sysfs.
    const QString id = QStringLiteral("b:%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    if (const quint64 seq = diskSeq; seq != 0 && !TestSettingIsSet(TestSetting::SysfsRoot))
        return id + QStringLiteral("|s") + QString::number(seq);
    const QString ownDir = sysDirOfDev(st.st_rdev);
    QString diskDir = ownDir;
    if (!diskDir.isEmpty() && sysPathExists(diskDir + "/partition"))
        diskDir = QFileInfo(diskDir).path();
    const QString seq = diskDir.isEmpty() ? QString() : readSysText(diskDir + "/diskseq");
    if (!seq.isEmpty())
        return id + QStringLiteral("|s") + seq;
    const quint64 bytes = ownDir.isEmpty() ? 0 : readSysNumber(ownDir + "/size") * 512;
    return id + QStringLiteral("|z%1|c%2").arg(bytes).arg(qint64(st.st_ctim.tv_sec));
}

bool IsSameMedium(const QString &identity, const QString &opened)
{
    return sameMediumIdentity(identity) == opened;
}

quint64 DiskSequence(int fd)
{
    quint64 seq = 0;
    return ::ioctl(fd, BLKGETDISKSEQ, &seq) == 0 ? seq : 0;
}

quint32 SectorSize(int fd)
{
    return block::SectorSize(fd);
}

bool IsRemovable(const QString &name)
{
    // A listed disk, or a node on one: what the listing read of its disk.
    const QString node = ResolveDevicePath(name);
    const std::shared_ptr<const StorageListing> listing = storageListing();
    int number = -1;
    for (const Volume &v : listing->volumes)
        if (v.info.node == node)
            number = v.info.diskNumber;
    for (const Disk &d : listing->disks)
        if (d.info.node == node || (number >= 0 && d.info.number == number))
            return d.info.removable;
    QString sysDir = sysDirOfNode(node);
    if (sysDir.isEmpty())
        return false;
    if (QFileInfo::exists(sysDir + "/partition"))
        sysDir = QFileInfo(sysDir).path();
    return readSysText(sysDir + "/removable") == "1";
}

int DiskNumberOfVolume(const QString &name)
{
    Volume v;
    return findVolume(name, &v) ? v.info.diskNumber : -1;
}

int DiskNumberOfDevice(const QString &name)
{
    const int number = physicalDriveNumberOf(name);
    if (number >= 0) {
        Disk d;
        return findDisk(number, &d) ? number : -1;
    }
    const std::shared_ptr<const StorageListing> listing = storageListing();
    Volume v;
    if (findVolume(name, &v))
        return v.info.diskNumber;
    dev_t dev = 0;
    if (!blockDevOfNode(name, &dev))
        return -1;
    QString sysDir = sysDirOfDev(dev);
    if (QFileInfo::exists(sysDir + "/partition"))
        sysDir = QFileInfo(sysDir).path();
    for (const Disk &d : listing->disks)
        if (d.dev == dev || (!sysDir.isEmpty() && d.sysDir == sysDir))
            return d.info.number;
    return -1;
}

QString MountPointOfDrive(const QString &drive)
{
    Volume v;
    return findVolume(drive, &v) ? v.info.mountPoint : QString();
}

bool FreeBytesOfDrive(const QString &drive, quint64 *freeBytes)
{
    const QString point = MountPointOfDrive(drive);
    FileSystemState state;
    if (point.isEmpty() || !QueryFileSystem(point, &state))
        return false;
    if (freeBytes)
        *freeBytes = state.freeBytes;
    return true;
}

bool QueryFileSystem(const QString &localPath, FileSystemState *out)
{
    constexpr long kFuseMagic = 0x65735546;
    constexpr long kMsdosMagic = 0x4d44;
    const QByteArray path = QFile::encodeName(localPath);
    struct statvfs s {};
    struct statfs kind {};
    if (localPath.isEmpty() || ::statvfs(path.constData(), &s) != 0 || ::statfs(path.constData(), &kind) != 0)
        return false;
    if (out) {
        out->freeBytes = quint64(s.f_bavail) * quint64(s.f_frsize);
        out->totalBytes = quint64(s.f_blocks) * quint64(s.f_frsize);
        out->readOnly = (s.f_flag & ST_RDONLY) != 0;
        out->fuse = long(kind.f_type) == kFuseMagic;
        out->kernelFat = long(kind.f_type) == kMsdosMagic;
    }
    return true;
}

namespace {
bool placeOfDev(dev_t dev, BlockPlace *out)
{
    const QString sysDir = sysDirOfDev(dev);
    if (sysDir.isEmpty() || !QFileInfo::exists(sysDir + "/size"))
        return false;
    BlockPlace place;
    place.device = quint64(dev);
    place.disk = quint64(dev);
    place.length = readSysNumber(sysDir + "/size") * 512;
    if (QFileInfo::exists(sysDir + "/partition")) {
        dev_t disk = 0;
        if (!parseDevNumber(readSysText(QFileInfo(sysDir).path() + "/dev"), &disk))
            return false;
        place.disk = quint64(disk);
        place.start = readSysNumber(sysDir + "/start") * 512;
    }
    *out = place;
    return true;
}
} // namespace

bool BlockPlaceOfNode(const QString &node, BlockPlace *out)
{
    dev_t dev = 0;
    return blockDevOfNode(node, &dev) && placeOfDev(dev, out);
}

bool BlockPlaceOfPath(const QString &localPath, BlockPlace *out)
{
    struct stat st {};
    if (localPath.isEmpty() || ::stat(QFile::encodeName(localPath).constData(), &st) != 0)
        return false;
    // The mount whose own device number is the path's names the block
    // device; readMounts() already puts that device's number in place of a
    // FUSE mount's anonymous one, so match the raw field here.
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            const int dash = fields.indexOf("-");
            dev_t dev = 0;
            if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size() ||
                !parseDevNumber(QString::fromLatin1(fields[2]), &dev) || dev != st.st_dev)
                continue;
            const QString source = unescapeMountField(fields[dash + 2]);
            dev_t sourceDev = 0;
            if (source.startsWith("/dev/") && blockDevOfNode(source, &sourceDev))
                return placeOfDev(sourceDev, out);
        }
    }
    return major(st.st_dev) != 0 && placeOfDev(st.st_dev, out);
}

QList<MountEntry> MountTable()
{
    QList<MountEntry> table;
    for (const Mount &m : readMounts())
        table.append({quint64(m.rawDev), quint64(m.dev), m.root, m.mountPoint, m.source, m.fsType});
    return table;
}

QList<DiscardMount> OnlineDiscardMounts()
{
    QList<DiscardMount> found;
    for (const Mount &m : readMounts()) {
        if (!m.options.contains(QStringLiteral("discard")))
            continue;
        DiscardMount d;
        d.source = m.source;
        d.mountPoint = m.mountPoint;
        d.diskNumber = m.source.startsWith("/dev/") ? DiskNumberOfDevice(m.source) : -1;
        found.append(d);
    }
    return found;
}

QString VolumeLabel(const QString &name)
{
    // The listing probed the volume already (mounted package images excepted,
    // which have no label worth a read).
    Volume v;
    if (!findVolume(name, &v))
        return {};
    return v.info.label;
}

namespace {

int busTypeOfSysDir(const QString &sysDir)
{
    if (sysDir.contains("/usb"))
        return 7;
    if (sysDir.contains("/virtual/block/loop"))
        return 15;
    if (sysDir.contains("/nvme"))
        return 17;
    if (sysDir.contains("/mmc"))
        return 12;
    if (sysDir.contains("/virtio"))
        return 14;
    if (sysDir.contains("/end_device-") || sysDir.contains("/sas_"))
        return 10;
    if (sysDir.contains("/ata"))
        return 11;
    if (sysDir.contains("/session") || sysDir.contains("/host"))
        return 1; // iSCSI and other SCSI transports
    return 0;
}

} // namespace

bool QueryDiskProperties(const QString &name, DiskProperties *out)
{
    Disk disk;
    if (!out || !findDisk(DiskNumberOfDevice(name), &disk))
        return false;
    // The table as the listing's survey read it, while the disk is as it was
    // then; else read within the probe's time limit (by the device-call
    // helper: nothing of this process waits on a disk that stops answering),
    // and not at all while it does not answer.
    detail::DiskLayout layout;
    bool known = false;
    if (!disk.probeKey.isEmpty() && disk.dev != 0) {
        // The listing's key counts the disk's writes unless it was mounted.
        const bool mounted = !disk.probeKey.contains(QLatin1String("|w"));
        const QString key = storageIdentityKey(disk.info.node, disk.dev, disk.sysDir, disk.sysDir, mounted);
        StorageProbeCache &cache = storageProbeCache();
        QMutexLocker lock(&cache.mutex);
        const auto it = cache.layouts.constFind(key);
        if (it != cache.layouts.constEnd() && IsDeviceAnswering(disk.info.node)) {
            layout.opened = true;
            layout.style = it->style;
            layout.count = it->count;
            layout.dynamic = it->dynamic;
            known = true;
        }
    }
    if (!known && (!detail::LimitedLayout(disk.info.node, DeviceProbeTimeLimit(), &layout) || !layout.opened))
        return false;
    DiskProperties p;
    const QString &sys = disk.sysDir;
    if (!sys.isEmpty()) {
        p.productId = readSysText(sys + "/device/model");
        p.serial = readSysText(sys + "/device/serial");
        if (p.serial.isEmpty() && disk.dev != 0)
            p.serial = udevProperty(disk.dev, "ID_SERIAL_SHORT");
        p.revision = readSysText(sys + "/device/rev");
        if (p.revision.isEmpty())
            p.revision = readSysText(sys + "/device/firmware_rev");
        p.busType = busTypeOfSysDir(sys);
        p.removable = readSysText(sys + "/removable") == "1";
        if (QFileInfo::exists(sys + "/queue/discard_max_bytes"))
            p.trim = readSysNumber(sys + "/queue/discard_max_bytes") > 0 ? 1 : 0;
    }
    p.partitionStyle = layout.style;
    p.partitionCount = layout.count;
    p.dynamic = layout.dynamic;
    *out = p;
    return true;
}

QString LocalPathOfDrivePath(const QString &path)
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]):(?:[\\\\/](.*))?$"));
    const auto m = re.match(path);
    if (!m.hasMatch())
        return path;
    const QString point = MountPointOfDrive(m.captured(1) + ":");
    if (point.isEmpty())
        return path;
    QString rest = m.captured(2);
    rest.replace('\\', '/');
    if (rest.isEmpty())
        return point;
    return point.endsWith('/') ? point + rest : point + "/" + rest;
}

QString DriveOfLocalPath(const QString &localPath)
{
    const QString canonical = QFileInfo(localPath).canonicalFilePath();
    const QString path = canonical.isEmpty() ? localPath : canonical;
    QString best;
    int bestLength = -1;
    for (const Volume &v : storageListing()->volumes) {
        if (v.info.letter.isNull() || v.info.mountPoint.isEmpty())
            continue;
        const QString point = v.info.mountPoint;
        const bool inside = point == "/" || path == point || path.startsWith(point + "/");
        if (inside && point.size() > bestLength) {
            best = QString(v.info.letter) + ":";
            bestLength = point.size();
        }
    }
    return best;
}

namespace {
void addUnderlying(dev_t dev, int depth, QList<BlockPlace> *out);

void addUnderlyingOfPath(const QString &localPath, int depth, QList<BlockPlace> *out)
{
    BlockPlace place;
    if (depth < 8 && BlockPlaceOfPath(localPath, &place))
        addUnderlying(dev_t(place.device), depth, out);
}

void addUnderlying(dev_t dev, int depth, QList<BlockPlace> *out)
{
    BlockPlace place;
    if (!placeOfDev(dev, &place))
        return;
    for (const BlockPlace &known : *out)
        if (known.device == place.device)
            return;
    out->append(place);
    // A partition's backing is its whole disk's: a loop device's file, or
    // the devices below a device-mapper node.
    const QString diskDir = sysDirOfDev(dev_t(place.disk));
    const QString backing = readSysText(diskDir + "/loop/backing_file");
    if (!backing.isEmpty())
        addUnderlyingOfPath(backing, depth + 1, out);
    const QString ownDir = sysDirOfDev(dev);
    for (const QString &dir : {ownDir, diskDir}) {
        const QFileInfoList slaves = QDir(dir + "/slaves").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo &slave : slaves) {
            dev_t below = 0;
            if (depth < 8 && parseDevNumber(readSysText(slave.absoluteFilePath() + "/dev"), &below))
                addUnderlying(below, depth + 1, out);
        }
    }
}
} // namespace

QList<BlockPlace> UnderlyingPlacesOfPath(const QString &localPath)
{
    QList<BlockPlace> places;
    addUnderlyingOfPath(localPath, 0, &places);
    return places;
}

QString FileSystemTypeOfPath(const QString &localPath)
{
    BlockPlace place;
    if (!BlockPlaceOfPath(localPath, &place)) {
        // A FUSE file system that names no device (fusefat): its type, less "fuse.".
        struct stat st {};
        if (::stat(QFile::encodeName(localPath).constData(), &st) != 0)
            return {};
        QFile f(QStringLiteral("/proc/self/mountinfo"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            const int dash = fields.indexOf("-");
            dev_t dev = 0;
            if (dash >= 6 && dash + 1 < fields.size() && parseDevNumber(QString::fromLatin1(fields[2]), &dev) &&
                dev == st.st_dev) {
                QString type = QString::fromLatin1(fields[dash + 1]);
                return type.startsWith(QLatin1String("fuse.")) ? type.mid(5) : type;
            }
        }
        return {};
    }
    const QString uevent = readSysText(sysDirOfDev(dev_t(place.device)) + "/uevent");
    for (const QString &line : uevent.split('\n'))
        if (line.startsWith(QLatin1String("DEVNAME=")))
            return probeNode(QStringLiteral("/dev/") + line.mid(8), true, false).type;
    return {};
}

} // namespace fmplat
