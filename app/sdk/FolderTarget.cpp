#include "FolderTarget.h"

#include <QRegularExpression>

#include "DevicePlace.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

// "D:" of a volume unit's name ("\\.\D:"); empty for any other unit.
QString driveOfUnit(IMDevice *unit)
{
    const QString name = unit ? unit->GetName() : QString();
    if (name.size() == 6 && name.startsWith(QLatin1String("\\\\.\\")) && name.at(5) == QLatin1Char(':'))
        return name.mid(4).toUpper();
    return {};
}

// Whether a listed volume unit was made on that block device (its node, as
// the listing bound it; never the name looked up again).
bool unitReadsDevice(IMDevice *unit, quint64 device)
{
    const DevicePlace place = deviceplace::Of(unit);
    return place.known && !place.disk && place.place.device == device;
}

QString enginePathOf(const QString &drive, const QString &pathInVolume)
{
    return pathInVolume == QLatin1String("/") ? drive : drive + pathInVolume;
}

} // namespace

FolderTarget LocateFolderTarget(const QString &localFolder)
{
    FolderTarget target;
    target.where = fmplat::LocateFolder(localFolder);
    if (target.where.outcome != fmplat::FolderVolume::Outcome::OnBlockDevice)
        return target;
    target.fileSystemType = fmplat::FileSystemTypeOfPath(target.where.folder);
    for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
        fmplat::BlockPlace place;
        if (fmplat::BlockPlaceOfNode(v.node, &place) && place.device == target.where.device && !v.fsType.isEmpty())
            target.fileSystemType = v.fsType;
    }
    SdkWrapper::PartitionList *partitions = SdkWrapper::instance()->partitionList();
    if (!partitions)
        return target;
    for (SdkWrapper::PartitionInfo &p : *partitions) {
        const QString drive = driveOfUnit(p.unit);
        if (drive.isEmpty() || !unitReadsDevice(p.unit, target.where.device))
            continue;
        target.partition = &p;
        target.enginePath = enginePathOf(drive, target.where.pathInVolume);
        break;
    }
    return target;
}

QString EnginePathOnUnit(IMDevice *unit, const QString &folder)
{
    const QString drive = driveOfUnit(unit);
    if (drive.isEmpty())
        return {};
    static const QRegularExpression engineForm(QStringLiteral("^([A-Za-z]:)(?:[\\\\/](.*))?$"));
    if (const QRegularExpressionMatch m = engineForm.match(folder); m.hasMatch()) {
        if (m.captured(1).toUpper() != drive)
            return {};
        QString rest = m.captured(2);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (rest.endsWith(QLatin1Char('/')))
            rest.chop(1);
        return rest.isEmpty() ? drive : drive + QLatin1Char('/') + rest;
    }
    const fmplat::FolderVolume where = fmplat::LocateFolder(folder);
    if (where.outcome != fmplat::FolderVolume::Outcome::OnBlockDevice || !unitReadsDevice(unit, where.device))
        return {};
    return enginePathOf(drive, where.pathInVolume);
}
