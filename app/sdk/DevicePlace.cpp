#include "DevicePlace.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <sys/vfs.h>

#include "krinto/Krinto.h"

namespace {

constexpr long kFuseMagic = 0x65735546;

// Names of the device namespace; anything else is a plain path that denotes itself.
bool isNamespaceName(const QString &name)
{
    return name.startsWith(QLatin1String("\\\\.\\")) || name.startsWith(QLatin1String("\\\\?\\"));
}

bool onFuseWithoutDevice(const QString &folder)
{
    struct statfs fs {};
    return ::statfs(QFile::encodeName(folder).constData(), &fs) == 0 && long(fs.f_type) == kFuseMagic;
}

struct Registry {
    QMutex mutex;
    QHash<IMDevice *, DevicePlace> byUnit;
    QHash<QString, DevicePlace> byName; // lower-case name of a listed unit
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

FolderReach FolderReachesPlace(const QString &folder, const DevicePlace &source)
{
    if (!source.known)
        return FolderReach::Unknown;
    const QList<fmplat::BlockPlace> places = fmplat::UnderlyingPlacesOfPath(folder);
    if (places.isEmpty())
        return onFuseWithoutDevice(folder) ? FolderReach::Unknown : FolderReach::Elsewhere;
    // The source's bytes on its disk.
    quint64 from = source.place.start;
    quint64 to = source.place.start + source.place.length;
    if (!source.disk && source.end > source.start) {
        from = source.place.start + source.start;
        to = source.place.start + source.end;
    }
    for (const fmplat::BlockPlace &p : places) {
        if (p.disk != source.place.disk)
            continue;
        if (source.disk || p.length == 0 || to <= from)
            return FolderReach::Source;
        if (p.start < to && from < p.start + p.length)
            return FolderReach::Source;
    }
    return FolderReach::Elsewhere;
}

namespace deviceplace {

DevicePlace Capture(IMDevice *unit)
{
    DevicePlace out;
    if (!unit)
        return out;
    const QString name = unit->GetPath();
    if (isNamespaceName(name)) {
        // The name stays with the disk the engine made the unit on (the
        // unit holds it), so the node it stands for now is that disk's.
        fmplat::ResolvedDevice resolved;
        if (!fmplat::ResolveDevice(name, &resolved) || resolved.node.isEmpty())
            return out;
        out.node = resolved.node;
    } else {
        out.node = name;
    }
    out.known = fmplat::BlockPlaceOfNode(out.node, &out.place);
    out.disk = unit->IsDisk();
    if (!out.disk)
        unit->GetRange(&out.start, &out.end);
    return out;
}

void Remember(const QList<IMDevice *> &listed)
{
    Registry &r = registry();
    QHash<IMDevice *, DevicePlace> kept;
    {
        QMutexLocker lock(&r.mutex);
        for (IMDevice *unit : listed)
            if (unit && r.byUnit.contains(unit))
                kept.insert(unit, r.byUnit.value(unit));
    }
    // New units are captured outside the lock: a capture reads sysfs.
    for (IMDevice *unit : listed)
        if (unit && !kept.contains(unit))
            kept.insert(unit, Capture(unit));
    // Units that share a name (a disk and the hidden partitions and free
    // space listed on it) answer for the devices a scan makes under that
    // name with all of them: the widest place wins.
    QHash<QString, DevicePlace> byName;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        const QString name = it.key()->GetPath().toLower();
        if (!isNamespaceName(name))
            continue;
        auto found = byName.find(name);
        if (found == byName.end()) {
            byName.insert(name, it.value());
            continue;
        }
        DevicePlace &merged = *found;
        if (!it.value().known || !merged.known || it.value().node != merged.node) {
            merged.known = false;
            continue;
        }
        merged.disk = merged.disk || it.value().disk;
        if (merged.start != it.value().start || merged.end != it.value().end)
            merged.start = merged.end = 0;
    }
    QMutexLocker lock(&r.mutex);
    r.byUnit = kept;
    r.byName = byName;
}

DevicePlace Of(IMDevice *device)
{
    if (!device)
        return {};
    Registry &r = registry();
    {
        QMutexLocker lock(&r.mutex);
        for (IMDevice *at = device; at; at = at->GetParent())
            if (r.byUnit.contains(at))
                return r.byUnit.value(at);
        const QString name = device->GetPath();
        if (isNamespaceName(name))
            return r.byName.value(name.toLower());
    }
    return Capture(device);
}

} // namespace deviceplace
