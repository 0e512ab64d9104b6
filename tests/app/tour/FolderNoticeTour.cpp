// What a folder tile says when its folder lies on a file system the engine
// cannot search by name (a Linux home on ext4): the folder's notice with the
// partition's deep scan, and the desktop trash's notice with the other
// drives' Recycle Bins.
#include "MFolderNotice.h"
#include "QtHelper.h"
#include "SdkWrapper.h"
#include "Tour.h"

namespace {
MFolderNotice::Facts ext4Facts(bool trash)
{
    MFolderNotice::Facts facts;
    facts.trash = trash;
    facts.folder = trash ? QStringLiteral("/home/ana/.local/share/Trash") : QStringLiteral("/home/ana/Documents");
    facts.name = trash ? QStringLiteral("Trash") : QStringLiteral("Documents");
    facts.fileSystem = MFolderNotice::fileSystemDisplayName(QStringLiteral("ext4"));
    // The deep scan is offered on a partition the tour lists (its loop disks, as root).
    if (const SdkWrapper::PartitionList *parts = SdkWrapper::instance()->partitionList(); parts && !parts->isEmpty()) {
        facts.partition = parts->first().unit;
        facts.partitionText = QStringLiteral("%1 (%2)").arg(parts->first().name.right(2),
                                                          QtHelper::FormatSize(qint64(parts->first().size), true));
    }
    facts.otherRecycleBins = trash ? 2 : 0;
    return facts;
}
} // namespace

FM_TOUR_WINDOW(folder_notice) { return new MFolderNotice(ext4Facts(false), nullptr); }

FM_TOUR_WINDOW(folder_notice_trash) { return new MFolderNotice(ext4Facts(true), nullptr); }

// A folder no listed volume holds: on a network share, in memory (tmpfs),
// on a FUSE file system whose disk cannot be told.
namespace {
MFolderNotice::Facts placeFacts(MFolderNotice::Place place, const QString &folder, const QString &type)
{
    MFolderNotice::Facts facts;
    facts.place = place;
    facts.folder = folder;
    facts.name = folder.section('/', -1);
    facts.fileSystem = type;
    return facts;
}
} // namespace

FM_TOUR_WINDOW(folder_notice_network)
{
    return new MFolderNotice(placeFacts(MFolderNotice::Place::Network, QStringLiteral("/mnt/nas/Family Photos"),
                                        QStringLiteral("cifs")),
                             nullptr);
}
FM_TOUR_WINDOW(folder_notice_memory)
{
    return new MFolderNotice(placeFacts(MFolderNotice::Place::Memory, QStringLiteral("/tmp/Downloads"),
                                        QStringLiteral("tmpfs")),
                             nullptr);
}
FM_TOUR_WINDOW(folder_notice_unknown_disk)
{
    return new MFolderNotice(placeFacts(MFolderNotice::Place::UnknownDisk, QStringLiteral("/media/ana/CARD/DCIM"),
                                        QString()),
                             nullptr);
}
