// Mapping pairs: the run list of a non-resident attribute.
#pragma once

#include <vector>

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

struct DataRun {
    quint64 lcn = 0;    // first cluster on the volume; 0 for a sparse run
    quint64 length = 0; // clusters
    bool sparse = false;
};

// Decodes pairs until a header byte of 0 or the end of the bytes. A pair whose
// fields would pass the end, a length field wider than 8 bytes or of value 0,
// an offset field wider than 8 bytes, or a run that would start before
// cluster 0 makes the list invalid (false); runs decoded so far stay in *out.
bool DecodeRunList(ByteView bytes, std::vector<DataRun> *out);

quint64 TotalClusters(const std::vector<DataRun> &runs);

// Cuts runs at every multiple of `unit` clusters of the stream (file order),
// so each compression unit starts its own run.
std::vector<DataRun> SplitAtUnits(const std::vector<DataRun> &runs, quint64 unit);

// Keeps at most `maxClusters` clusters of the runs, cutting the run that
// crosses the limit. Used to drop allocation past the end of a file's data
// (whole compression units, preallocation) that no reader needs.
std::vector<DataRun> TrimRuns(const std::vector<DataRun> &runs, quint64 maxClusters);
} // namespace ntfs
