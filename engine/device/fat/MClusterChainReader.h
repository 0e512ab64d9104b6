// Walks a directory laid out along a list of clusters (or sectors) through a
// window of two consecutive units, so that an entry set crossing a unit
// border can be read in one piece.
#pragma once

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

private:
    void Load();
    void ReadUnit(int index, int half);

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
};
