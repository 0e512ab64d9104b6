#include "fat/MFatStartCluster.h"

#include "MFileRecord.h"

namespace {

constexpr quint64 kHighClusters = 0x10000;

bool Named(const MFileRecord *record, const char *name)
{
    return record->Name == QLatin1String(name);
}

void FreeRecord(MFileRecord *record)
{
    record->Release(__func__, __LINE__);
}

void SetStartCluster(MFileRecord *record, quint32 cluster)
{
    record->id = cluster;
    MExtentNode *head = record->extents;
    if (head && head->type == MEXT_RUN && !head->next && head->payload)
        static_cast<MRunPayload *>(head->payload)->start = cluster;
}

void RepairGroup(QList<MFileRecord *> &group, const MFAT::AcceptRepair &accept)
{
    if (group.isEmpty())
        return;
    const bool dotted = Named(group.first(), ".");
    if (dotted && group.size() > 1 && Named(group.at(1), "..")) {
        FreeRecord(group.at(1));
        group.removeAt(1);
    }
    quint64 remembered = 0;
    bool haveHigh = false;
    for (int i = 0; i < group.size(); ++i) {
        MFileRecord *entry = group.at(i);
        const quint64 cluster = entry->id;
        if (cluster >= kHighClusters) {
            remembered = cluster & 0xFFFF0000ULL;
            haveHigh = true;
            continue;
        }
        // Cluster 0 is an empty file, not a cut-down cluster number.
        if (!IsDeletedRecord(entry) || cluster == 0)
            continue;
        if (!haveHigh) {
            for (int j = i + 1; j < group.size(); ++j) {
                if (group.at(j)->id >= kHighClusters && group.at(j)->id <= 0xFFFFFFFFULL) {
                    remembered = group.at(j)->id & 0xFFFF0000ULL;
                    haveHigh = true;
                    break;
                }
            }
            if (!haveHigh)
                continue;
        }
        const quint32 repaired = quint32(remembered | cluster);
        if (!accept || accept(entry, quint32(cluster), repaired))
            SetStartCluster(entry, repaired);
    }
    if (dotted)
        FreeRecord(group.first());
}

} // namespace

namespace MFAT {

void FixStartClusters(QList<MFileRecord *> &records, const AcceptRepair &accept)
{
    QList<MFileRecord *> output;
    QList<MFileRecord *> group;
    for (MFileRecord *entry : records) {
        if (!entry)
            continue;
        if (Named(entry, ".")) {
            RepairGroup(group, accept);
            group.clear();
            group.append(entry);
        } else if (Named(entry, "..")) {
            if (group.size() == 1 && Named(group.first(), "."))
                group.append(entry);
            else
                FreeRecord(entry);
        } else {
            group.append(entry);
            output.append(entry);
        }
    }
    RepairGroup(group, accept);
    records = output;
}

} // namespace MFAT
