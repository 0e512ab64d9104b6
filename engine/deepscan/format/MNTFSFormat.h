// Rebuilds the file lists of NTFS volumes from the FILE records met anywhere
// in the deep scan's read, and finds their volumes from boot sectors (primary
// or backup) or from the MFT's own first records.
#pragma once

#include <QByteArray>
#include <QMap>

#include "deepscan/format/MFormatCommon.h"

class MNTFSFormat final : public MFormatBase {
public:
    MNTFSFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume);

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override;
    bool IsKind(int id) override { return id == MAnalyzer_NtfsFormat; }

    bool CheckBootSector(quint64 offset, const quint8 *sector, quint32 sectorSize);
    bool CheckMftRecord(quint64 offset, const quint8 *record);
    void AddFilesToFileManager(bool releaseRest);

private:
    // Parses one FILE record (update sequence restored) found at `offset`
    // and hands its file records on; false when it makes none.
    bool TakeRecord(quint8 *record, quint64 offset);
    void ReadOldRecordsInOwnMft();
    void HandRecord(MFileRecord *record, quint64 offset);
    static bool HasRuns(const MFileRecord *record);
    static quint32 OwnClusterSize(const MFileRecord *record);
    quint32 VotedClusterSize() const;
    static void FitToVolume(MFileRecord *record, quint32 volumeClusterSize, quint32 own);

    QByteArray m_readBuffer; // four sectors
    QMap<quint32, int> m_clusterVotes; // cluster size -> records whose runs count it
    quint32 m_ownClusterSize = 0;      // the scanned NTFS volume's, when it is one
    bool m_readOwnMft = false;         // format recovery of an NTFS volume: its MFT's free slots are read too
};
