#include "device/fat/MFatStartCluster.h"

#include "filemodel/MFileRecord.h"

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

// The high half of the nearest entry from `from` in steps of `step` that has one.
bool HighHalf(const QList<quint64> &stored, int from, int step, quint64 *high)
{
    for (int j = from; j >= 0 && j < stored.size(); j += step) {
        const quint64 id = stored.at(j);
        if (id >= kHighClusters && id <= 0xFFFFFFFFULL) {
            *high = id & 0xFFFF0000ULL;
            return true;
        }
    }
    return false;
}

void RepairGroup(QList<MFileRecord *> &group, const MFAT::StartClusterJudge &judge)
{
    if (group.isEmpty())
        return;
    const bool dotted = Named(group.first(), ".");
    if (dotted && group.size() > 1 && Named(group.at(1), "..")) {
        FreeRecord(group.at(1));
        group.removeAt(1);
    }
    // Stored clusters before any repair: a repaired entry lends no high half.
    QList<quint64> stored;
    stored.reserve(group.size());
    for (const MFileRecord *entry : group)
        stored.append(entry->id);
    for (int i = dotted ? 1 : 0; i < group.size(); ++i) {
        MFileRecord *entry = group.at(i);
        const quint64 cluster = stored.at(i);
        // Cluster 0 is an empty file, not a cut-down cluster number.
        if (!IsDeletedRecord(entry) || cluster == 0 || cluster >= kHighClusters)
            continue;
        // The remembered high half first: that of the nearest entry before
        // this one, or, with none before it, that of the nearest after it.
        QList<quint32> candidates;
        quint64 high = 0;
        const bool before = HighHalf(stored, i - 1, -1, &high);
        if (before)
            candidates.append(quint32(high | cluster));
        if (HighHalf(stored, i + 1, 1, &high) && !candidates.contains(quint32(high | cluster)))
            candidates.append(quint32(high | cluster));
        if (candidates.isEmpty())
            continue;
        candidates.append(quint32(cluster));
        quint32 best = quint32(cluster);
        bool chosen = false;
        // A deleted folder's "." entry keeps its whole cluster number: the
        // candidate whose cluster names itself there is the folder's.
        if (IsFolderRecord(entry) && judge.ownDirectory) {
            for (quint32 c : candidates) {
                if (judge.ownDirectory(c)) {
                    best = c;
                    chosen = true;
                    break;
                }
            }
        }
        if (!chosen && IsFolderRecord(entry) && judge.undecidedFolder)
            judge.undecidedFolder(entry, candidates);
        if (!chosen) {
            for (quint32 c : candidates) {
                if (!judge.ruledOut || !judge.ruledOut(entry, c)) {
                    best = c;
                    break;
                }
            }
        }
        if (best != cluster)
            SetStartCluster(entry, best);
    }
    if (dotted)
        FreeRecord(group.first());
}

} // namespace

namespace MFAT {

void FixStartClusters(QList<MFileRecord *> &records, const StartClusterJudge &judge)
{
    QList<MFileRecord *> output;
    QList<MFileRecord *> group;
    for (MFileRecord *entry : records) {
        if (!entry)
            continue;
        if (Named(entry, ".")) {
            RepairGroup(group, judge);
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
    RepairGroup(group, judge);
    records = output;
}

} // namespace MFAT
