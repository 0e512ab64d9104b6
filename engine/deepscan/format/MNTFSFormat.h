// Rebuilds the file lists of NTFS volumes from the FILE records met anywhere
// in the deep scan's read, and finds their volumes from boot sectors (primary
// or backup) or from the MFT's own first records.
#pragma once

#include <QByteArray>

#include "MFormatCommon.h"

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
    void HandRecord(MFileRecord *record, quint64 offset);
    static void FitToVolume(MFileRecord *record, quint32 volumeClusterSize);

    QByteArray m_readBuffer; // four sectors
};
