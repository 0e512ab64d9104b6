// Repair of the start clusters of deleted FAT32 entries that lost the high
// 16 bits of their start cluster when they were deleted.
#pragma once

#include <functional>
#include <QList>

struct MFileRecord;

namespace MFAT {

// Decides whether a deleted record whose stored start cluster is `original`
// may take `repaired` instead.
using AcceptRepair = std::function<bool(const MFileRecord *record, quint32 original, quint32 repaired)>;

// Takes the entries of one directory listing in on-disk order (start cluster
// in the id), repairs deleted entries group by group (a "." entry opens a
// group), frees the "." and ".." records and leaves the others in `records`.
void FixStartClusters(QList<MFileRecord *> &records, const AcceptRepair &accept);

} // namespace MFAT
