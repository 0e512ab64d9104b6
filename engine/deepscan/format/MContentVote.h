// Old files vote for the geometry of the volume that wrote them: under the
// right cluster size and position of cluster 0, a file's first cluster begins
// with the signature of its type. Format recovery asks this when its
// directories alone cannot tell which geometry to read an old volume with.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

class IMDevice;

// Where cluster 0 of a volume lies (byte offset on the scanned device) and
// how large its clusters are.
struct MGeometryCandidate {
    quint64 base = 0;
    quint32 clusterSize = 0;
    bool operator==(const MGeometryCandidate &o) const { return base == o.base && clusterSize == o.clusterSize; }
};

// A file whose type can be judged: its name and its first cluster in the
// numbering of the volume that wrote it.
struct MFileProbe {
    QString name;
    quint64 firstCluster = 0;
};

struct MContentTally {
    int matches = 0; // probes whose first cluster holds their type's signature
    int checked = 0; // probes of a known type whose first cluster could be read
};

class MSignatureBook {
public:
    // The signatures of the user's and the built-in list, by extension.
    MSignatureBook();
    // 1 when the head fits a signature of the name's type, 0 when it fits
    // none, -1 when no signature of that type is known.
    int Fits(const QString &name, const quint8 *head, quint32 length) const;
    bool Knows(const QString &name) const;
    // Counts the probes whose first cluster under g begins with their type's
    // signature, reading one sector of `device` (scanned-device offsets) each.
    MContentTally Tally(IMDevice *device, const MGeometryCandidate &g, const QList<MFileProbe> &probes) const;

private:
    struct Pattern {
        std::vector<std::pair<quint32, quint8>> bytes; // offset, value
    };
    QString TypeOf(const QString &name) const;
    QHash<QString, std::vector<Pattern>> m_byType;
};
