// Rebuilds the file list of an exFAT volume from the directory entry sets met
// in the deep scan's read. Directories met anywhere in the read are gathered
// blind, keyed by the sector where they start, and the geometry of the volume
// that wrote them (where cluster 0 lay, how large a cluster was) is voted
// from them: by the folders they name and by their files' contents (a file's
// first cluster under the right geometry begins with its type's signature).
// Once a geometry is supported the gathered directories become records with
// their parents and extents; with none, nothing is read with a guess: on an
// exFAT volume whose format is recovered the names are listed without data,
// elsewhere the records are released. In the deep pass over an exFAT volume's own file
// list (the quick scan's deep part, which is how a reformatted volume is
// recovered) the volume's own tree is walked through its FAT first, and its
// own geometry is one candidate among the voted ones: directories read with
// it go to the volume's own file manager, directories of an earlier volume
// with another geometry to a work volume beside it. Elsewhere (a disk image,
// a RAW partition, a partition formatted with another file system) every
// record goes to the work volume that stands in for the device.
#pragma once

#include <QList>
#include <QMap>
#include <QSet>

#include <memory>

#include "deepscan/format/MContentVote.h"
#include "deepscan/format/MFormatCommon.h"
#include "device/fat/MFatTable.h"

class MExfatFormat final : public MFormatBase {
public:
    MExfatFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume);
    ~MExfatFormat() override;

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override {}
    bool IsKind(int id) override { return id == MAnalyzer_ExFatFormat; }

    bool InitFromDevice();
    void ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void QueueDir(quint64 firstCluster, quint32 maxClusters);
    void AnalyzeDir(const QList<quint64> &chain);
    // Search way: reads the directory that starts at sector s (scanned-device
    // sectors) and gathers its records; *sectorsUsed is how many sectors the
    // read went through. True when records were gathered.
    bool CollectDir(quint64 sector, quint32 *sectorsUsed);
    // Search way: the base (byte offset of cluster 0 on the scanned device)
    // and cluster size the gathered directories vote for.
    bool InferGeometry(quint64 *base, quint32 *clusterSize);
    // The geometries worth asking the old files (`all`) about: the volume's
    // own, the folders' vote, and guesses from the old root directory's
    // layout and from directories taken to lie in the cluster before their
    // first file's data, with the clusters around each guess that the
    // files' contents confirm.
    QList<MGeometryCandidate> GeometryCandidates(const QList<MFileRecord *> &all);
    static bool BeginsEntrySet(const quint8 *sector, quint32 bytes);

    bool KnownGeometry() const { return m_known; }
    bool SearchWay() const { return m_search; }
    // Directories gathered and not yet handed over (test access).
    int WaitingDirectoryCount() const { return m_gathered.size(); }

    // Bounds of the search way. One directory read stops after the largest
    // directory exFAT allows. Records waiting for a clear vote are capped
    // (about 150 MB of records): past the cap directories are read no
    // further until a vote hands the waiting ones over. The folder and
    // first-id maps stop growing at their caps. So sectors full of
    // look-alike entries cannot eat the memory or make the reads quadratic.
    static constexpr quint64 kMaxDirBytes = 256ULL << 20;
    static constexpr int kMaxGatheredRecords = 500000;
    static constexpr int kMaxFolders = 1 << 20;
    static constexpr int kMaxFirstIds = 1 << 20;
    // The vote is taken after every directory while fewer directories than
    // this are known, then each time their number has grown by a sixteenth
    // (each vote costs a pass over all of them); in between, directories are
    // handed over with the last clear vote's geometry.
    static constexpr int kVoteEveryDirectoryUpTo = 512;
    // Directories that start like a root directory kept as root candidates.
    static constexpr int kMaxRootDirs = 64;
    // exFAT's largest cluster.
    static constexpr quint32 kMaxClusterSize = 32u << 20;
    // Files whose first sector is read per candidate geometry in the vote,
    // and per directory when more than one geometry is supported.
    static constexpr int kVoteProbes = 48;
    static constexpr int kDirectoryProbes = 8;
    // Clusters tried on either side of a guessed geometry, with this many files.
    static constexpr int kWindowClusters = 16;
    static constexpr int kWindowProbes = 6;

private:
    struct FolderSeen {
        quint32 firstCluster = 0;
        quint32 size = 0; // in clusters of the analyzer's device
        quint8 deleted = 0;
        quint8 contiguous = 0;
    };

    void SearchBuffer(quint64 offset, IMAnalyzeBuffer *buffer);
    void GatherAt(quint64 sector, quint32 index, IMAnalyzeBuffer *buffer);
    void VoteAndFlush(bool force);
    // The folders' vote (InferGeometry), kept as the last clear one.
    void TakeFolderVote();
    // The allocation bitmap's length and the up-case table's cluster and
    // length that a directory starting like a root names; false without them.
    bool ReadRootTables(quint64 rootSector, quint64 *bitmapLength, quint64 *upcaseCluster, quint64 *upcaseLength);
    // The end of the read: every directory still gathered is placed by the
    // geometry its files or the folders support, or listed without data.
    void FinalVote();
    void Flush(quint64 base, quint32 clusterSize);
    void FlushDirectory(quint64 sector, QList<MFileRecord *> list, const MGeometryCandidate &g);
    void FlushWithoutData(QList<MFileRecord *> list);
    // Where records read with geometry g go: the volume itself for its own
    // geometry in the deep pass over its file list, else the work volume.
    IMDevice *TargetFor(const MGeometryCandidate &g);
    QList<MFileProbe> Probes(const QList<MFileRecord *> &records, int limit);
    // Of the supported geometries, the one under which most of a
    // directory's files begin with their type's signature; `global` when
    // none does better or the directory has no file of a known type.
    MGeometryCandidate ChooseFor(const QList<MFileRecord *> &list, const QList<MGeometryCandidate> &supported,
                                 const MGeometryCandidate &global);
    // What speaks for a geometry: files that begin with their type's
    // signature under it, an old root's up-case table found where it names
    // it, and for the volume's own geometry directories right before their
    // first file's data. (For a guessed geometry such directories only
    // suggest it: a writer that leaves the same gap after every folder would
    // make them agree on a wrong one.)
    int Support(const MGeometryCandidate &g, const QList<MFileProbe> &probes);
    MSignatureBook &BookRef();
    const MSignatureBook &Book() { return BookRef(); }
    bool IsOwn(const MGeometryCandidate &g) const
    {
        return m_ownClusterSize != 0 && g.base == m_ownBase && g.clusterSize == m_ownClusterSize;
    }
    void ReleaseGathered(const char *why);
    void MarkFree(IMAnalyzeBuffer *buffer, quint32 first, quint32 count);

    bool m_known = false;
    QByteArray m_boot;
    quint64 m_fatOffset = 0;
    quint64 m_clusterCount = 0;
    QSet<quint64> m_visited;
    QMap<quint64, QList<quint64>> m_waiting;

    // Search way. Sector numbers are kept in 64 bits: a device of more than
    // 2^32 sectors is searched over its whole length.
    bool m_search = false;
    bool m_hasLastHit = false;
    quint64 m_lastHit = 0;
    QMap<quint64, QList<MFileRecord *>> m_gathered;
    int m_gatheredRecords = 0;
    QMap<quint64, quint64> m_firstIds;
    QMap<quint64, FolderSeen> m_folders;
    quint32 m_smallestFolder = 0; // the smallest size among m_folders
    QList<quint64> m_rootDirSectors; // directories met that start like a root directory
    bool m_rootIdSet = false;
    int m_lastVoteSize = 0;
    bool m_haveGeometry = false;
    quint64 m_voteBase = 0;
    quint32 m_voteClusterSize = 0;
    // The scanned exFAT volume's own geometry (cluster 0's byte offset on the
    // scanned device and its cluster size), when its format is recovered.
    quint64 m_ownBase = 0;
    quint32 m_ownClusterSize = 0;
    // Deep pass over the volume's own file list: the work volume (cluster n
    // = sector n of the device) that takes what an earlier volume wrote,
    // made when the first such directory is placed.
    IMDevice *m_workVolume = nullptr;
    bool m_workVolumeTried = false;
    bool m_ownTreeWalked = false;
    std::unique_ptr<MSignatureBook> m_book;

    MFatTable m_table;
};
