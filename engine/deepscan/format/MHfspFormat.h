// Rebuilds the file lists of HFS+ volumes from catalog B-tree leaf nodes met
// anywhere in the deep scan's read, finds their volumes from volume headers
// (primary or alternate) and lets the files vote on the allocation block size.
#pragma once

#include <QByteArray>
#include <QMap>

#include "deepscan/format/MFormatCommon.h"

class MHfspFormat final : public MFormatBase {
public:
    MHfspFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume);

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override;
    bool IsKind(int id) override { return id == MAnalyzer_HfspFormat; }

    void AssignPending(bool byRange);
    void ChooseClusterSize();

private:
    void CheckHeader(quint64 o, const quint8 *sector, quint32 ss);
    void TakeNode(const quint8 *node, quint32 nodeSize, quint64 nodeStart);

    QByteArray m_node;
    quint32 m_lastNodeSize = 0;
    QMap<int, int> m_votes;
};
