/*
 * Judges a guessed volume geometry by file contents. The constructor indexes the signatures by
 * lower-case extension; Tally then reads one sector where each probe's first cluster would lie and
 * counts those that fit the type their name claims. Results are not kept in the book, so one
 * instance can judge many candidates.
 */
#include "deepscan/format/MContentVote.h"

#include "deepscan/MFeature.h"
#include "krinto/Krinto.h"

namespace {
// Extensions written in more than one way share the signatures of one.
QString CanonicalType(const QString &ext)
{
    static const QHash<QString, QString> aliases = {
        {QStringLiteral("jpeg"), QStringLiteral("jpg")}, {QStringLiteral("jpe"), QStringLiteral("jpg")},
        {QStringLiteral("mpeg"), QStringLiteral("mpg")}, {QStringLiteral("tiff"), QStringLiteral("tif")},
        {QStringLiteral("m4v"), QStringLiteral("mp4")},
    };
    return aliases.value(ext, ext);
}
} // namespace

MSignatureBook::MSignatureBook()
{
    QList<MFeatureNode> nodes;
    GetAllSignatures(&nodes);
    for (const MFeatureNode &n : nodes) {
        if (n.pattern.isEmpty())
            continue; // the plain-text rule has no bytes to compare
        Pattern p;
        for (const MPatternByte &b : n.pattern)
            p.bytes.emplace_back(b.offset, b.value);
        m_byType[n.ext.toLower()].push_back(std::move(p));
    }
}

QString MSignatureBook::TypeOf(const QString &name) const
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Names like "readme", ".jpg" and "photo." have no type; "a.tar.gz" has type "gz".
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return CanonicalType(name.mid(dot + 1).toLower());
}

bool MSignatureBook::Knows(const QString &name) const { return m_byType.contains(TypeOf(name)); }

int MSignatureBook::Fits(const QString &name, const quint8 *head, quint32 length) const
{
    const auto it = m_byType.constFind(TypeOf(name));
    if (it == m_byType.constEnd())
        return -1;
    for (const Pattern &p : it.value()) {
        bool all = true;
        for (const auto &[offset, value] : p.bytes) {
            // A head too short to reach a pattern byte does not fit, and the test also keeps the
            // read inside the buffer.
            if (offset >= length || head[offset] != value) {
                all = false;
                break;
            }
        }
        if (all)
            return 1;
    }
    return 0;
}

MContentTally MSignatureBook::Tally(IMDevice *device, const MGeometryCandidate &g,
                                    const QList<MFileProbe> &probes) const
{
    MContentTally tally;
    if (!device || g.clusterSize == 0)
        return tally;
    const quint32 ss = qMax<quint32>(device->GetSectorSize(), 512);
    const quint64 size = device->GetSize();
    QByteArray head(int(ss), '\0');
    for (const MFileProbe &probe : probes) {
        // Dividing first keeps the offset below from overflowing. With base 1048576 and clusters
        // of 4096, cluster 5 lies at 1069056.
        if (!Knows(probe.name) || probe.firstCluster > (~0ULL - g.base) / g.clusterSize)
            continue;
        const quint64 at = g.base + probe.firstCluster * g.clusterSize;
        // Testing at against size first keeps the subtraction from wrapping; a probe that cannot
        // be read counts neither way.
        if (at >= size || size - at < ss || !device->Read(at, head.data(), ss, 0, false))
            continue;
        ++tally.checked;
        if (Fits(probe.name, reinterpret_cast<const quint8 *>(head.constData()), ss) == 1)
            ++tally.matches;
    }
    return tally;
}
