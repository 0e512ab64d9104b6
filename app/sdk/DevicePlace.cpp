#include "DevicePlace.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "krinto/Krinto.h"

namespace {

// Names of the device namespace; anything else is a plain path that denotes itself.
bool isNamespaceName(const QString &name)
{
    return name.startsWith(QLatin1String("\\\\.\\")) || name.startsWith(QLatin1String("\\\\?\\"));
}

bool onFuseWithoutDevice(const QString &folder)
{
    fmplat::FileSystemState state;
    return fmplat::QueryFileSystem(folder, &state) && state.fuse;
}

// What a unit's name stands for now: its node and medium. A listed unit
// holds its medium, so for a live unit this is what it was made on.
bool bindingOf(IMDevice *unit, QString *node, QString *identity)
{
    const QString name = unit->GetPath();
    if (!isNamespaceName(name)) {
        *node = name;
        identity->clear();
        return true;
    }
    fmplat::ResolvedDevice resolved;
    if (!fmplat::ResolveDevice(name, &resolved) || resolved.node.isEmpty())
        return false;
    *node = resolved.node;
    *identity = resolved.identity;
    return true;
}

bool sameBinding(const DevicePlace &a, const DevicePlace &b)
{
    return a.known && b.known && a.node == b.node && a.identity == b.identity && a.disk == b.disk &&
           a.start == b.start && a.end == b.end;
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
    // The name stays with the disk the engine made the unit on (the unit
    // holds it), so the node it stands for now is that disk's.
    if (!bindingOf(unit, &out.node, &out.identity))
        return out;
    out.known = fmplat::BlockPlaceOfNode(out.node, &out.place);
    out.disk = unit->IsDisk();
    if (!out.disk)
        unit->GetRange(&out.start, &out.end);
    return out;
}

void Remember(const QList<IMDevice *> &listed)
{
    Registry &r = registry();
    // Every unit is captured again (outside the lock: a capture reads
    // sysfs): an address seen before may now be another unit, made on
    // another disk after the old one was freed.
    QHash<IMDevice *, DevicePlace> kept;
    for (IMDevice *unit : listed)
        if (unit && !kept.contains(unit))
            kept.insert(unit, Capture(unit));
    {
        QMutexLocker lock(&r.mutex);
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            const auto old = r.byUnit.constFind(it.key());
            if (old != r.byUnit.cend() && sameBinding(*old, *it))
                *it = *old;
        }
    }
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
        for (IMDevice *at = device; at; at = at->GetParent()) {
            const auto found = r.byUnit.constFind(at);
            if (found == r.byUnit.cend())
                continue;
            // An entry answers only for the unit it was captured from: one
            // at a freed unit's address that another unit took since is
            // bound elsewhere.
            QString node, identity;
            if (bindingOf(at, &node, &identity) && node == found->node && identity == found->identity)
                return *found;
            break;
        }
        const QString name = device->GetPath();
        if (isNamespaceName(name)) {
            const auto named = r.byName.constFind(name.toLower());
            QString node, identity;
            if (named != r.byName.cend() && bindingOf(device, &node, &identity) && node == named->node &&
                identity == named->identity)
                return *named;
            if (named != r.byName.cend())
                return {};
        }
    }
    return Capture(device);
}

} // namespace deviceplace
