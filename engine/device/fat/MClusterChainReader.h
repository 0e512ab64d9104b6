// Walks a directory laid out along a list of clusters (or sectors) through a
// window of two consecutive units, so that an entry set crossing a unit
// border can be read in one piece.
//
// Units that follow each other on the device (a folder's clusters mostly
// do) are read together, up to kAheadBytes at once, and the window is filled
// from that piece: on a card reader each read is a trip over the bus. Reads
// are salvaging: a bad sector is zeros in the window, and the reader tells
// where (ReadableBytesLeft, SkipUnreadable), so a walker passes over the
// entries that sector held and reads on after it.
#pragma once

#include <memory>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

#include "device/MSalvagedRead.h"

class IMDevice;

class MClusterChainReader {
public:
    // `readBefore`: clusters the caller read already (with others, in one
    // trip to the disk), each whole; the reader takes a unit from there
    // instead of reading it. Kept by the caller for the reader's life.
    MClusterChainReader(IMDevice *device, const QList<quint64> &units, bool clusterMode,
                        const QHash<quint64, QByteArray> *readBefore = nullptr);

    bool HasData() const { return m_valid; }
    const quint8 *CurrentEntry() const;
    quint32 BytesLeft() const;
    quint64 CurrentCluster() const;
    quint32 UnitSize() const { return m_unitSize; }
    // Moves on by less than one unit; false (and no data) past the end without extend.
    bool Advance(quint32 bytes, bool extend);
    // Moves on by any number of bytes in steps the window can take.
    bool AdvanceBy(quint64 bytes, bool extend);
    void ExtendChain();
    // The bytes from the position that the disk could read, up to the first
    // it could not (BytesLeft when every byte of the window was read).
    quint32 ReadableBytesLeft() const;
    // Moves the position past the unreadable bytes it lies in, to the next
    // byte that was read; false (and no data) when none follows.
    bool SkipUnreadable();
    // What a walker parses next: the position is first moved past bytes the
    // disk could not read, then the readable bytes from it are counted (0
    // when no data is left). A walk takes its entries from these bytes only.
    quint32 ReadableStretch();
    // Whether a stretch of that many bytes from the position ends at bytes
    // the disk could not read (rather than at the window's end): an entry
    // set cut short there is lost, and the walk goes on after them.
    bool CutByUnreadable(quint32 stretch) const { return stretch < BytesLeft(); }

    static constexpr quint32 kAheadBytes = 256 * 1024;

private:
    void Load();
    void ReadUnit(int index, int half);
    // What of the window's loaded bytes the disk could not read.
    MUnreadable WindowUnreadable() const;
    bool ReadAhead(int index);
    quint64 OffsetOf(int index) const;

    IMDevice *m_device = nullptr;
    const QHash<quint64, QByteArray> *m_readBefore = nullptr;
    QByteArray m_window;
    QList<quint64> m_units;
    quint32 m_unitSize = 0;
    bool m_clusterMode = true;
    qint64 m_total = 0;
    int m_index = -1;
    qint64 m_position = 0;
    bool m_secondLoaded = false;
    bool m_valid = false;
    // Units [m_aheadFirst, m_aheadFirst + m_aheadCount) of the list, read in
    // one piece (aligned memory a disk reads into directly); a copy of the
    // reader shares it until either reads another piece.
    std::shared_ptr<quint8> m_ahead;
    MUnreadable m_aheadUnreadable;
    int m_aheadFirst = 0;
    int m_aheadCount = 0;
    // The unreadable bytes of each half of the window, counted from the half's start.
    MUnreadable m_halfUnreadable[2];
};
