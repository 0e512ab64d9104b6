// Reading many on-disk records in one piece (MFT records, folder entries,
// B-tree nodes, bitmap bytes) from a disk that may have bad sectors: one bad
// sector must cost only the records it holds, never the whole piece.
//
// A salvaged read gives every byte the disk could read, zeros in the sectors
// it could not, and notes which bytes of the caller's buffer those zeros
// are. The reader then asks, record by record, whether a record lies wholly
// in bytes that were read, and passes over one that does not as it passes
// over a record that fails its checks: a record is never parsed (nor its
// fix-up "repaired") from zeros that stand for an unreadable sector.
#pragma once

#include <QList>
#include <QtGlobal>

#include "krinto/KrintoTypes.h"

class IMDevice;

// The bytes of a buffer that could not be read, as sorted, disjoint
// stretches counted from the buffer's start.
class MUnreadable {
public:
    void Clear() { m_stretches.clear(); }
    // Marks [begin, begin + length) unreadable.
    void Add(quint64 begin, quint64 length);
    bool IsEmpty() const { return m_stretches.isEmpty(); }
    quint64 Bytes() const;
    // Whether every byte of [begin, begin + length) was read.
    bool Readable(quint64 begin, quint64 length) const;
    // The bytes from `begin` that were read before the first that was not,
    // up to `limit` (0 when `begin` itself was not read).
    quint64 ReadableRun(quint64 begin, quint64 limit) const;
    // The first byte at or after `begin` that was read (`begin` itself when
    // it was; the end of the last stretch when `begin` lies in it).
    quint64 NextReadable(quint64 begin) const;
    // The stretches of [begin, begin + length), counted from `begin`: what a
    // copy of that part of the buffer holds.
    MUnreadable Slice(quint64 begin, quint64 length) const;
    // The buffer's first `bytes` were dropped and the rest moved to its front.
    void DropFront(quint64 bytes);
    const QList<MReadGap> &Stretches() const { return m_stretches; }

private:
    QList<MReadGap> m_stretches;
};

// Reads `length` bytes at the device-relative `offset` (clamped to the
// device's range, as its cluster and relative reads are: what lies past the
// device's end is zeros and no loss) into `buffer`, which lies at position
// `at` of the buffer `unreadable` describes, and marks there the bytes the
// disk could not read. False when the read could not be made at all (a
// device that is gone, an offset past its end, no buffer): the range is
// then zeros and marked unreadable as a whole.
bool ReadSalvaged(IMDevice *device, quint64 offset, void *buffer, quint32 length, MUnreadable *unreadable,
                  quint64 at = 0);
