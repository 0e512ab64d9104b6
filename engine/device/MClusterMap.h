// Cluster maps: which byte ranges of a volume the file system uses. Each
// file-system reader turns its own allocation bitmap into runs through
// MClusterMapSink; the device keeps the runs and answers IsClusterUsed.
#pragma once

#include <QByteArray>
#include <QList>

#include "krinto/Krinto.h"
#include "device/MSalvagedRead.h"

// Builds a run list from pieces of an allocation bitmap.
class MClusterMapSink {
public:
    MClusterMapSink(MClusterRunList *runs, quint64 startOffset, quint32 clusterSize, quint32 sectorSize)
        : m_runs(runs), m_startOffset(startOffset), m_clusterSize(clusterSize), m_sectorSize(sectorSize)
    {
    }
    // Appends the runs of `count` bitmap bytes whose bit 0 stands for firstCluster
    // (bit n of the piece is bit n mod 8, least significant first, of byte n / 8).
    void AddBitmapChunk(quint64 firstCluster, const quint8 *bytes, quint32 count);
    // The same for bitmap bytes read salvaging: the bytes `unreadable` marks
    // (counted from `bytes`) give clusters of unknown state.
    void AddBitmapChunk(quint64 firstCluster, const quint8 *bytes, quint32 count, const MUnreadable &unreadable);
    // Appends a run of `count` clusters from firstCluster whose state is unknown.
    void AddUnknown(quint64 firstCluster, quint64 count);
    // Whether any run of known state was added: a map that knows nothing is none.
    bool AnyKnown() const { return m_anyKnown; }

private:
    MClusterRunList *m_runs;
    bool m_anyKnown = false;
    quint64 m_startOffset;
    quint32 m_clusterSize;
    quint32 m_sectorSize;
};

// The readers' hooks, one per file system that has a bitmap: each reads the
// volume's allocation data from `device` and hands it to `sink`; false when it
// cannot. Defined by the readers (ntfs/, fat/, exfat/ probe units).
bool LoadNtfsClusterMap(IMDevice *device, MClusterMapSink *sink);
bool LoadFat32ClusterMap(IMDevice *device, MClusterMapSink *sink);
bool LoadExFatClusterMap(IMDevice *device, MClusterMapSink *sink);

// Lookup behind IsClusterUsed: the state of the run that holds the offset
// (MCluster_Free for an offset no run holds). `cursor` remembers the
// run that answered last, so ascending queries need no search.
quint8 ClusterRunIsUsed(const MClusterRunList &runs, quint32 sectorSize, int *cursor, quint64 offset);
// Appends every free run, in order (not those of unknown state).
void GetFreeRuns(const MClusterRunList &runs, MClusterRunList *out);

// An allocation bitmap kept in memory as it is read (exFAT and HFS+ scans).
class MBitmapChunkList {
public:
    bool AppendChunk(const quint8 *bytes, quint32 length);
    // True with the bit; false (bit 0) when n lies past the last chunk.
    bool GetBit(quint64 n, quint8 *bit) const;
    void Clear() { m_chunks.clear(); m_total = 0; }

private:
    QList<QByteArray> m_chunks;
    quint64 m_total = 0;
};
