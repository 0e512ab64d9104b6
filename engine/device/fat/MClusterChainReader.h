// Walks a directory laid out along a list of clusters (or sectors) through a
// window of two consecutive units, so that an entry set crossing a unit
// border can be read in one piece.
//
// Units that follow each other on the device (a folder's clusters mostly
// do) are read together, up to kAheadBytes at once, and the window is filled
// from that piece: on a card reader each read is a trip over the bus. A
// piece that cannot be read whole is read a unit at a time, so a damaged
// sector costs only its own unit (which reads as zeros).
#pragma once

#include <memory>
#include <QByteArray>
#include <QList>
#include <QtGlobal>

class IMDevice;

class MClusterChainReader {
public:
    MClusterChainReader(IMDevice *device, const QList<quint64> &units, bool clusterMode);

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

    static constexpr quint32 kAheadBytes = 256 * 1024;

private:
    void Load();
    void ReadUnit(int index, int half);
    bool ReadAhead(int index);
    quint64 OffsetOf(int index) const;

    IMDevice *m_device = nullptr;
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
    int m_aheadFirst = 0;
    int m_aheadCount = 0;
};
