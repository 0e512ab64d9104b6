// Repair of the start clusters of deleted FAT32 entries that lost the high
// 16 bits of their start cluster when they were deleted.
#pragma once

#include <functional>
#include <QList>

struct MFileRecord;

namespace MFAT {

// What the reader of a volume can tell about a candidate start cluster of a
// deleted entry. Either part may be empty: it then knows nothing.
struct StartClusterJudge {
    // True when `candidate` cannot hold the record's data: it lies past the
    // volume's clusters, or the FAT shows its clusters held by a chain.
    std::function<bool(const MFileRecord *record, quint32 candidate)> ruledOut;
    // True when cluster `candidate` begins a directory whose "." entry names
    // `candidate` itself: a deleted folder's own cluster says so.
    std::function<bool(quint32 candidate)> ownDirectory;
    // Told of a deleted folder none of whose candidates was found to hold
    // its own "." entry, with the candidates in the order they were judged,
    // for a reader that learns the volume's layout later.
    std::function<void(MFileRecord *folder, const QList<quint32> &candidates)> undecidedFolder;
};

// Takes the entries of one directory listing in on-disk order (start cluster
// in the id), repairs deleted entries group by group (a "." entry opens a
// group), frees the "." and ".." records and leaves the others in `records`.
// A deleted entry whose stored cluster has no high half gets the candidates
// made of its low half and a high half borrowed from its neighbours: first
// the remembered one (the nearest entry before it that has one, else the
// nearest after it), then the other neighbour's, then the stored cluster
// itself. A deleted folder takes the candidate that holds its own "."
// entry; otherwise the first candidate that the judge does not rule out
// wins, and the stored cluster stays when every candidate is ruled out.
void FixStartClusters(QList<MFileRecord *> &records, const StartClusterJudge &judge);

} // namespace MFAT
