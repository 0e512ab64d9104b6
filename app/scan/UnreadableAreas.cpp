#include "UnreadableAreas.h"

#include "krinto/Krinto.h"

#include <iterator>
#include <limits>

QString UnreadableAreas::mediumOf(IMDevice *device)
{
    if (!device)
        return QString();
    const QString path = device->GetPath();
    // A volume of the device namespace reads its own node; the engine gives
    // its areas on the disk that node lies on.
    const bool named = path.startsWith(QLatin1String("\\\\.\\")) || path.startsWith(QLatin1String("\\\\?\\"));
    if (named && device->IsPartition() && !device->IsImage() && device->GetDiskNumber() >= 0)
        return QStringLiteral("\\\\.\\PhysicalDrive%1").arg(device->GetDiskNumber());
    return path;
}

void UnreadableAreas::add(const QString &medium, quint64 offset, quint64 length)
{
    if (length == 0)
        return;
    quint64 start = offset;
    quint64 end = length > std::numeric_limits<quint64>::max() - offset ? std::numeric_limits<quint64>::max()
                                                                         : offset + length;
    std::map<quint64, quint64> &areas = m_areas[medium];
    // The first area that could touch this one: the last starting at or before it.
    auto it = areas.upper_bound(start);
    if (it != areas.begin() && std::prev(it)->second >= start)
        --it;
    // Every area it overlaps or touches joins it.
    while (it != areas.end() && it->first <= end) {
        start = qMin(start, it->first);
        end = qMax(end, it->second);
        m_total -= it->second - it->first;
        it = areas.erase(it);
    }
    areas.emplace(start, end);
    m_total += end - start;
}

void UnreadableAreas::clear()
{
    m_areas.clear();
    m_total = 0;
}
