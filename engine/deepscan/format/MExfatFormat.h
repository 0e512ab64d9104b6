// Rebuilds the file list of an exFAT volume from the directory entry sets met
// in the deep scan's read. On a volume whose boot sector the device keeps,
// every directory cluster met is walked as a directory and its
// sub-directories are followed through the FAT. All records go to the file
// manager of the analyzer's device (the work volume or the scanned device).
#pragma once

#include <QMap>
#include <QSet>

#include "MFormatCommon.h"
#include "fat/MFatTable.h"

class MExfatFormat final : public MFormatBase {
public:
    MExfatFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume);

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override {}
    bool IsKind(int id) override { return id == MAnalyzer_ExFatFormat; }

    bool InitFromDevice();
    void ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void QueueDir(quint64 firstCluster, quint32 maxClusters);
    void AnalyzeDir(const QList<quint64> &chain);
    static bool BeginsEntrySet(const quint8 *sector, quint32 bytes);

    bool KnownGeometry() const { return m_known; }

private:
    bool m_known = false;
    QByteArray m_boot;
    quint64 m_fatOffset = 0;
    quint64 m_clusterCount = 0;
    QSet<quint64> m_visited;
    QMap<quint64, QList<quint64>> m_waiting;
    MFatTable m_table;
};
