/*
 * Builds three loop disks and describes them to the storage layer through environment variables.
 * Machine::build partitions the images, attaches them, formats and mounts three volumes, then
 * copies the disks' sysfs files; each step uses device nodes from the one before. The variables
 * are set last, so a failed build leaves them alone and puts its reason in why. Teardown goes
 * backwards, mounts before loop devices.
 */
#include "PagesFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SdkWrapper.h"

namespace pagetest {
namespace {
// An unreadable file gives the same empty text as an empty one. Trimming drops the newline sysfs
// ends its values with, as the text can become a link name.
QString sysText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// Success means at least one byte written, and the added newline counts, so an empty text succeeds
// too.
bool writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(text.toLatin1() + "\n") > 0;
}

} // namespace

bool fakeSysfsDisk(const QString &root, const QString &node, const QString &bus)
{
    const QString name = QFileInfo(node).fileName();
    // Resolves the class link to the device's real folder, where its partitions are subfolders.
    const QString real = QFileInfo("/sys/class/block/" + name).canonicalFilePath();
    if (real.isEmpty())
        return false;
    const QString fake = root + "/devices/" + bus + "/block/" + name;
    auto copyUnit = [&](const QString &from, const QString &to, const QStringList &files) {
        bool ok = true;
        // Files the device lacks are skipped. The write stands before "&& ok", so one failure does
        // not stop the remaining copies.
        for (const QString &f : files)
            if (QFile::exists(from + "/" + f))
                ok = writeText(to + "/" + f, sysText(from + "/" + f)) && ok;
        const QString dev = sysText(from + "/dev");
        QDir().mkpath(root + "/dev/block");
        // The link is named after the device number, such as 7:0, and points at the copied folder.
        return QFile::link(to, root + "/dev/block/" + dev) && ok;
    };
    bool ok = copyUnit(real, fake, {"dev", "size", "removable", "ro", "queue/logical_block_size"});
    // Only subfolders with a "partition" file are partitions; others, such as queue, are passed
    // over.
    for (const QString &child : QDir(real).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(real + "/" + child + "/partition"))
            ok = copyUnit(real + "/" + child, fake + "/" + child, {"dev", "partition", "start", "size"}) && ok;
    return ok;
}


bool Machine::build()
{
    // In 512-byte sectors, the first partition ends at 2048 + 73728 = 75776, where the second
    // starts. That one ends at 116736, or 57 MiB, which leaves the rest of the 96 MiB free.
    const QString script = QString(R"(set -eu
cd '%1'
truncate -s 96M internal.img
printf 'label: dos\nstart=2048, size=73728, type=c\nstart=75776, size=40960, type=7\n' | sfdisk -q internal.img
truncate -s 48M usbA.img
printf 'label: gpt\nstart=2048, size=65536, type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n' | sfdisk -q usbA.img
truncate -s 8M usbB.img
)").arg(dir.path());
    QByteArray out;
    if (fmtest::Shell(script, &out) != 0)
        return fail("sfdisk: " + out);
    internal = std::make_unique<fmtest::LoopDevice>(dir.filePath("internal.img"), true);
    usbA = std::make_unique<fmtest::LoopDevice>(dir.filePath("usbA.img"), true);
    usbB = std::make_unique<fmtest::LoopDevice>(dir.filePath("usbB.img"), true);
    if (!internal->ok() || !usbA->ok() || !usbB->ok())
        return fail("losetup -P failed");
    if (fmtest::Run("mkfs.exfat", {"-L", "Photos", internal->node() + "p1"}, &out) != 0 ||
        fmtest::Run("mkntfs", {"-F", "-Q", "-q", "-L", "Work", internal->node() + "p2"}, &out) != 0 ||
        fmtest::Run("mkntfs", {"-F", "-Q", "-q", "-L", "Stick", usbA->node() + "p1"}, &out) != 0)
        return fail("mkfs: " + out);
    mounts[0] = std::make_unique<FuseMount>("mount.exfat-fuse", internal->node() + "p1", dir.filePath("m1"));
    mounts[1] = std::make_unique<FuseMount>("ntfs-3g", internal->node() + "p2", dir.filePath("m2"));
    mounts[2] = std::make_unique<FuseMount>("ntfs-3g", usbA->node() + "p1", dir.filePath("m3"));
    for (const auto &m : mounts)
        if (!m->ok())
            return fail("FUSE mount failed");
    const QString root = dir.filePath("sys");
    // Only the bus path tells the disks apart: two contain "/usb1/", the internal one does not.
    if (!fakeSysfsDisk(root, internal->node(), "virtual") ||
        !fakeSysfsDisk(root, usbA->node(), "pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0") ||
        !fakeSysfsDisk(root, usbB->node(), "pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host7/target7:0:0/7:0:0:0"))
        return fail("could not copy the disks' sysfs files");
    qputenv("FM_SYSFS_ROOT", root.toUtf8());
    // The internal disk comes first in the list: the deep page must still put USB first.
    qputenv("FM_PHYSICAL_DRIVES", (internal->node() + ":" + usbA->node() + ":" + usbB->node()).toUtf8());
    return true;
}

Machine::~Machine()
{
    // Runs before the members are destroyed, so volumes are unmounted while their loop devices
    // still exist.
    for (auto &m : mounts)
        m.reset();
}

FuseMount::FuseMount(const QString &program, const QString &node, const QString &point) : m_point(point)
{
    QDir().mkpath(point);
    // Remembers success, so the destructor unmounts only what was mounted.
    m_ok = fmtest::Run(program, {node, point}, nullptr, 60000) == 0;
}

FuseMount::~FuseMount()
{
    if (m_ok)
        fmtest::Unmount(m_point);
}

bool Machine::fail(const QByteArray &text)
{
    why = QString::fromUtf8(text);
    return false;
}


} // namespace pagetest
