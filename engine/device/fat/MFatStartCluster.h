// Repair of the start clusters of deleted FAT32 entries that lost the high
// 16 bits of their start cluster when they were deleted.
#pragma once

#include <functional>
#include <QList>

struct MFileRecord;

namespace MFAT {

// How well `candidate` fits a deleted record as its start cluster: lower is
// better (the device counts the clusters of the run that another chain
// holds); negative when the cluster cannot be the record's at all.
using RateStart = std::function<int(const MFileRecord *record, quint32 candidate)>;

// Takes the entries of one directory listing in on-disk order (start cluster
// in the id), repairs deleted entries group by group (a "." entry opens a
// group), frees the "." and ".." records and leaves the others in `records`.
// A deleted entry whose stored cluster has no high half gets the candidates
// made of its low half and the high half of the nearest entry before it and
// of the nearest entry after it that have one, then the stored cluster
// itself; the best-rated candidate wins, the earlier one on a tie. Without a
// rating the first candidate wins.
void FixStartClusters(QList<MFileRecord *> &records, const RateStart &rate);

} // namespace MFAT
