/*
 * Turns a local path into the mount that shows it, the block device behind that mount and the path
 * inside its file system. LocateFolder resolves links, picks the holding mount from MountTable,
 * then tries the mount's source node and the folder's own device number. Only when neither names a
 * block device does it sort the mount by type, and only a FUSE mount that is no network share
 * leads to FuseDaemonDevice, which walks /proc for the serving process. The mount table and /proc
 * are read anew on each call.
 */
#include "storage/FolderVolume.h"

#include "storage/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fmplat {

namespace {

bool isNetworkMount(const QString &type, const QString &source)
{
    static const QStringList types{"cifs",  "smb3",      "smbfs",     "nfs",        "nfs4",      "ncpfs",
                                   "afs",   "ceph",      "9p",        "glusterfs",  "davfs",     "fuse.sshfs",
                                   "fuse.rclone", "fuse.s3fs", "fuse.davfs2", "fuse.curlftpfs", "fuse.gvfsd-fuse"};
    // The source decides where the type is not listed: "//server/share" or "host:/export". A
    // leading slash rules out the second form, so a local path that contains ":/" is not taken for
    // a share.
    return types.contains(type) || source.startsWith(QLatin1String("//")) ||
           (!source.startsWith(QLatin1Char('/')) && source.contains(QLatin1String(":/")));
}

bool isFuseType(const QString &type)
{
    // The dot matters: "fusectl", the kernel's control file system, must not match, as no daemon
    // serves it.
    return type == QLatin1String("fuse") || type == QLatin1String("fuseblk") || type.startsWith(QLatin1String("fuse."));
}

QByteArray readProcFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(65536) : QByteArray();
}

// What one process holds open that tells of the FUSE mount it may serve.
struct DaemonFiles {
    bool servesFuse = false;  // holds /dev/fuse open
    int connection = -1;      // the connection of that descriptor, when the kernel says (-1: it does not)
    QSet<quint64> blockDevices;
};

DaemonFiles filesOf(const QString &procDir)
{
    DaemonFiles files;
    // QDir::System is needed, since links to device nodes such as /dev/fuse are left out without
    // it. A process whose fd folder may not be read gives an empty list and so counts as no
    // daemon.
    const QStringList fds = QDir(procDir + "/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &fd : fds) {
        const QString link = procDir + "/fd/" + fd;
        const QString target = QFile::symLinkTarget(link);
        if (target == QLatin1String("/dev/fuse")) {
            files.servesFuse = true;
            for (const QByteArray &line : readProcFile(procDir + "/fdinfo/" + fd).split('\n')) {
                if (!line.startsWith("fuse_connection:"))
                    continue;
                bool ok = false;
                // "fuse_connection:" is 16 characters long, so "fuse_connection:\t52" gives 52;
                // text that is no number leaves -1.
                const int n = line.mid(16).trimmed().toInt(&ok);
                if (ok)
                    files.connection = n;
            }
            continue;
        }
        struct stat st {};
        // stat follows the link to the open file itself, and the set holds device numbers, so a
        // device opened twice counts once.
        if (::stat(QFile::encodeName(link).constData(), &st) == 0 && S_ISBLK(st.st_mode))
            files.blockDevices.insert(quint64(st.st_rdev));
    }
    return files;
}

QStringList commandLineOf(const QString &procDir)
{
    QStringList args;
    for (const QByteArray &arg : readProcFile(procDir + "/cmdline").split('\0'))
        if (!arg.isEmpty())
            args << QFile::decodeName(arg);
    return args;
}

} // namespace

quint64 FuseDaemonDevice(quint64 mountDev, const QString &mountPoint)
{
    const dev_t dev = dev_t(mountDev);
    // A FUSE mount without a block device has major 0, and its minor is the connection number:
    // 0:52 is connection 52.
    if (major(dev) != 0)
        return 0;
    const int connection = int(minor(dev));
    const QString ownNamespace = QFile::symLinkTarget(QStringLiteral("/proc/self/ns/mnt"));
    const QString point = QDir::cleanPath(mountPoint);
    quint64 byConnection = 0;
    int connectionDaemons = 0;
    quint64 byCommandLine = 0;
    int commandLineDaemons = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        const QString procDir = QStringLiteral("/proc/") + pid;
        const DaemonFiles files = filesOf(procDir);
        if (!files.servesFuse)
            continue;
        // One block device, or none can be named: a daemon that reads two
        // leaves open which of them the mount shows.
        const quint64 device = files.blockDevices.size() == 1 ? *files.blockDevices.constBegin() : 0;
        if (files.connection >= 0) {
            if (files.connection == connection) {
                ++connectionDaemons;
                byConnection = device;
            }
            // A daemon with a known connection is settled here, match or not; its command line is
            // never consulted.
            continue;
        }
        // A kernel that names no connection: the daemon's own words, in
        // this mount namespace (a path means something else in another).
        if (QFile::symLinkTarget(procDir + "/ns/mnt") != ownNamespace)
            continue;
        const QStringList args = commandLineOf(procDir);
        for (int i = 1; i < args.size(); ++i)
            if (args.at(i).startsWith(QLatin1Char('/')) && QDir::cleanPath(args.at(i)) == point) {
                ++commandLineDaemons;
                byCommandLine = device;
                // One process counts once, however often it names the mount point.
                break;
            }
    }
    // A connection match outranks the command lines, even when it yields 0 because several
    // processes hold that connection.
    if (connectionDaemons > 0)
        return connectionDaemons == 1 ? byConnection : 0;
    return commandLineDaemons == 1 ? byCommandLine : 0;
}

FolderVolume LocateFolder(const QString &localPath)
{
    FolderVolume found;
    const QFileInfo info(localPath);
    found.folder = info.canonicalFilePath();
    struct stat st {};
    if (found.folder.isEmpty() || !info.isDir() || ::stat(QFile::encodeName(found.folder).constData(), &st) != 0)
        return found;
    // The mount that shows the folder: the one with its device whose mount
    // point is the folder's longest leading folder (the last such one, when
    // one mount lies over another).
    const MountEntry *holder = nullptr;
    const QList<MountEntry> mounts = MountTable();
    for (const MountEntry &m : mounts) {
        if (m.rawDev != quint64(st.st_dev))
            continue;
        // The added slash keeps "/mnt/usb2" out of "/mnt/usb"; "/" needs its own case because "//"
        // would match no folder.
        const bool inside = m.mountPoint == QLatin1String("/") || found.folder == m.mountPoint ||
                            found.folder.startsWith(m.mountPoint + QLatin1Char('/'));
        if (inside && (!holder || m.mountPoint.size() >= holder->mountPoint.size()))
            holder = &m;
    }
    if (!holder) {
        found.outcome = FolderVolume::Outcome::DeviceUnknown;
        return found;
    }
    found.mountPoint = holder->mountPoint;
    found.fsType = holder->fsType;
    found.source = holder->source;
    const QString below = holder->mountPoint == QLatin1String("/") ? found.folder
                                                                   : found.folder.mid(holder->mountPoint.size());
    // For a bind mount of "/home/u" on "/data", the folder "/data/Photos" becomes
    // "/home/u/Photos"; cleanPath removes the doubled slashes.
    found.pathInVolume = QDir::cleanPath(QLatin1Char('/') + holder->root + QLatin1Char('/') + below);

    BlockPlace place;
    // The source comes first because btrfs, for one, reports an anonymous st_dev while its source
    // still names the node.
    if (holder->source.startsWith(QLatin1String("/dev/")) && BlockPlaceOfNode(holder->source, &place))
        found.device = place.device;
    else if (major(st.st_dev) != 0 &&
             QFileInfo::exists(QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev))))
        found.device = quint64(st.st_dev);
    if (found.device != 0) {
        found.outcome = FolderVolume::Outcome::OnBlockDevice;
        return found;
    }
    // This must precede the FUSE check: "fuse.sshfs" would otherwise start a search for a daemon's
    // block device.
    if (isNetworkMount(holder->fsType, holder->source)) {
        found.outcome = FolderVolume::Outcome::Network;
        return found;
    }
    if (!isFuseType(holder->fsType)) {
        found.outcome = FolderVolume::Outcome::NoBlockDevice;
        return found;
    }
    found.device = FuseDaemonDevice(quint64(st.st_dev), holder->mountPoint);
    found.outcome = found.device ? FolderVolume::Outcome::OnBlockDevice : FolderVolume::Outcome::DeviceUnknown;
    return found;
}

} // namespace fmplat
