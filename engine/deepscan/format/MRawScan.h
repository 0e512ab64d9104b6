// The raw search for lost volumes. Before the read it scans the partitions
// the partition table still lists. During the read every sector is
// classified: NTFS, FAT32 and exFAT boot sectors and FAT starts are noted;
// NTFS FILE records and INDX blocks, FAT and exFAT directory runs become
// records and directory candidates, and the candidates vote on where a lost
// volume's cluster 0 lies and how large its clusters are. Boot sectors (found
// or written here from what survived) are mounted as child volumes of the
// work device and quick-scanned at once; well-voted geometries become
// volumes; NTFS records go to the volume they lie in, FAT32 and exFAT
// directory runs to the volume whose geometry they prove
// (MRawScanHandOver.cpp).
//
// Offsets: every offset kept here is absolute on the disk (the work device's
// RelativeToAbsolute), and structures are read again from the topmost
// ancestor (the disk), since a lost volume may lie outside the work device's
// own file system.
//
// Code layout: MRawScan.cpp holds the driver, the boot-sector and FAT-start
// classification, votes, volume making and hand-over; MRawScanNtfs.cpp the
// NTFS sectors; MRawScanFat.cpp the FAT32 and exFAT directory runs; the boot
// sectors written here are built in the file of their file system.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

#include "device/MSalvagedRead.h"
#include "deepscan/format/MContentVote.h"
#include "deepscan/format/MFormatCommon.h"
#include "device/exfat/MExFat.h"
#include "device/fat/MFat.h"

struct MVolumeCandidate {
    bool done = false;
    quint64 start = 0;    // NTFS: the volume start; FAT32/exFAT: cluster 0
    quint64 lastVote = 0; // offset of the directory or INDX block that voted last
    quint32 clusterSize = 0;
    quint32 votes = 0;
    quint32 type = 0;     // MFS_NTFS, MFS_FAT32 or MFS_ExFAT
};

struct MDirCandidate {
    quint64 offset = 0;   // where the directory run begins
    quint32 cluster = 0;  // the directory's own cluster
    quint32 parent = 0;   // its parent's cluster
    bool root = false;
};

struct MRootIndex {
    quint32 index = 0;    // a root candidate in the directory candidates
    bool done = false;
};

// The records one FAT or exFAT directory run gave, in reading order.
struct MDirRun {
    quint64 offset = 0;   // absolute offset where the run begins
    QList<MFileRecord *> records;
};

// Where a volume puts its clusters, in absolute disk offsets.
struct MVolumeGrid {
    IMDevice *volume = nullptr;
    quint64 start = 0;       // the volume's range
    quint64 end = 0;
    quint64 base = 0;        // cluster 0
    quint64 clusterSize = 0;
    quint64 rootCluster = 0; // the root directory's first cluster (0: none in the cluster heap)
};

struct MBootCandidate {
    quint64 offset = 0;   // absolute on the disk
    QByteArray bytes;     // one sector
};

// What a written NTFS boot sector needs of the up-case table's place and the
// first two MFT records ($MFT and $MFTMirr). The records are copies owned by
// the triple, so the originals can be handed over independently.
struct MNtfsTriple {
    quint64 upcaseOffset = 0;
    MFileRecord *record0 = nullptr;
    MFileRecord *record1 = nullptr;
};

class MRawScan final : public MFormatBase {
public:
    MRawScan(IMDevice *device, IMCallback *callback, bool makeWorkVolume);
    ~MRawScan() override;

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override {}
    bool IsKind(int id) override { return id == MAnalyzer_RawSearch; }

    void ScanExistingPartitions();
    void BuildBootSectors();
    void MountFoundVolumes();

    // Candidates kept per buffer and volumes mounted per search: a disk full
    // of boot-sector look-alikes must not grow the device tree without end.
    static constexpr int kMaxCandidates = 64;
    static constexpr int kMaxMounted = 64;
    // Volume and directory candidates kept per file system: garbage that
    // votes for ever new geometries must not grow memory without end.
    static constexpr int kMaxVolumeCandidates = 4096;
    static constexpr int kMaxDirCandidates = 1 << 20;

    // Test access.
    const QList<MVolumeCandidate> &Candidates(quint32 type) const;
    const QList<MDirCandidate> &FatDirCandidates() const { return m_fatDirs; }
    const QList<MDirCandidate> &ExfatDirCandidates() const { return m_exfatDirs; }
    const QList<MBootCandidate> &BootCandidates() const { return m_boot; }
    const QList<IMDevice *> &FoundVolumes() const { return m_found; }

private:
    // --- driver, boot sectors, votes, volumes, hand-over (MRawScan.cpp) ---
    void ScanVolume(IMDevice *volume);
    bool SkipListed(quint64 start, quint64 size) const;
    // Whether a volume described by boot sector b has its own structures
    // (the MFT, or the FAT) where they belong when it starts at start.
    bool VolumeStructuresAt(quint64 start, const quint8 *b, qint32 type, quint64 clusterSize) const;
    bool CheckBootSector(quint64 o, const quint8 *sector);
    // Adds one vote from the last two directory candidates of a file system.
    void VoteGeometry(const QList<MDirCandidate> &dirs, QList<MVolumeCandidate> *candidates, quint32 type);
    // One vote for {start, clusterSize} in a candidate list.
    static void AddVote(QList<MVolumeCandidate> *candidates, quint64 start, quint32 clusterSize, quint64 voter,
                        quint32 type);
    void VoteFatGeometry() { VoteGeometry(m_fatDirs, &m_fatCandidates, MFS_FAT32); }
    void VoteExfatGeometry() { VoteGeometry(m_exfatDirs, &m_exfatCandidates, MFS_ExFAT); }
    void CreateVolumes(quint32 type);
    // A volume of the type whose cluster 0 lies at `zero` (absolute), made
    // from what the read found; null past the cap or when it cannot be made.
    IMDevice *MakeFoundVolume(quint64 zero, quint64 end, quint32 clusterSize, quint32 type, quint64 rootId);
    void HandOverRecords(quint32 type, bool final);
    // directory: the cluster of the directory the record was read from, as
    // the volume that takes it places that directory (0: not known).
    void Take(IMDevice *volume, MFileRecord *record, quint32 type, quint64 directory = 0);
    void SetParentFromCandidates(IMDevice *volume, MFileRecord *record, quint32 type, quint64 directory = 0);
    void ParentFromDirCandidates(MFileRecord *record, quint32 type);
    void RemoveFolderRecord(MFileRecord *record, quint32 type);
    QList<MFileRecord *> *RecordsOf(quint32 type);
    QList<MVolumeCandidate> *CandidatesOf(quint32 type);
    IMDevice *Disk() const { return m_disk; }
    quint64 Absolute(quint64 offset) const { return m_device->RelativeToAbsolute(offset); }
    // Reads bytes at an absolute offset of the disk; false on a short read.
    // The disk-relative offset of a read of `bytes` at an absolute offset;
    // false when it does not lie on the disk.
    bool DiskOffset(quint64 absolute, quint32 bytes, quint64 *offset) const;
    bool ReadDisk(quint64 absolute, void *out, quint32 bytes) const;
    // The same for a read of several records: every readable byte, the
    // others zeros and marked in *unreadable.
    bool ReadDiskSalvaged(quint64 absolute, void *out, quint32 bytes, MUnreadable *unreadable) const;
    void ReleaseAll();

    // --- which volume takes a FAT32 or exFAT directory run (MRawScanHandOver.cpp) ---
    // A volume takes a run only when the run proves it was written with
    // that volume's geometry; runs no volume proves wait for the end of the
    // read, where the geometry their "." entries, folders and contents fix
    // makes a volume for them, and what is still unproven is listed by name
    // without data.
    void HandOverRuns(quint32 type, bool final);
    // Hands each run of `records` to the volume that proves it; the others wait.
    void OfferRuns(quint32 type, QList<MFileRecord *> *records, QSet<IMDevice *> *took);
    QList<MDirRun> SplitRuns(QList<MFileRecord *> *records, quint32 type);
    bool Compatible(IMDevice *volume, quint32 type) const;
    MVolumeGrid GridOf(IMDevice *volume) const;
    // Whether the run was written with the grid's geometry; *directory is
    // the cluster of the run's directory under it (0: not known).
    bool RunFits(const MVolumeGrid &g, quint32 type, const MDirRun &run, quint64 *directory);
    // Folders the run names whose own directory lies where the grid puts
    // their first cluster.
    bool FoldersConfirm(const MVolumeGrid &g, quint32 type, const MDirRun &run);
    MContentTally RunTally(const MVolumeGrid &g, const QList<MFileRecord *> &records, int limit);
    // The grid of the volume that proves the run, null-volumed when none does.
    MVolumeGrid ProvingGrid(quint32 type, const MDirRun &run, quint64 *directory);
    void TakeRun(const MVolumeGrid &g, quint32 type, const MDirRun &run, quint64 directory);
    // End of the read: the geometries the waiting runs fix, each made a
    // volume when the runs' own evidence and their files' contents support it.
    void PlaceWaitingRuns(quint32 type);
    QList<MGeometryCandidate> WaitingGeometries(quint32 type, const QList<MDirRun> &runs) const;
    int GeometryScore(quint32 type, const MGeometryCandidate &g, const QList<MDirRun> &runs);
    IMDevice *VolumeWithGeometry(quint32 type, const MGeometryCandidate &g, const QList<MDirRun> &runs);
    void ListRunsWithoutData(quint32 type, const QList<MDirRun> &runs);
    const MDirCandidate *FatDirAt(quint64 offset) const;
    // Whether the record's data, read where the volume puts it, lies where
    // a file system now on the disk keeps its own structures or files: the
    // bytes there are no longer the old file's.
    bool DataOverwritten(IMDevice *volume, const MFileRecord *record);
    MSignatureBook &Book();

    // --- NTFS sectors (MRawScanNtfs.cpp) ---
    bool CheckNtfsSector(quint64 o, const quint8 *sector, bool *found);
    void MatchIndexOwners();
    void BuildNtfsBootSectors();
    // Parses the whole FILE records held in the pending bytes.
    void ParsePendingFileRecords(bool *found);
    // Remembers {up-case offset, record 0, record 1} when the last record 0
    // and the record after it fit the up-case table at b.
    void StoreNtfsTriple(quint64 b);
    // The boot sector a triple describes; false when the MFT cannot be read.
    bool NtfsBootSectorFromTriple(const MNtfsTriple &triple, MBootCandidate *out) const;
    void ReleaseNtfsTriples();
    // Brings an NTFS record's runs to the cluster size of the volume that
    // takes it; false when they cannot be told in its units or the file's
    // first bytes are not what its type begins with there.
    bool FitNtfsRuns(IMDevice *volume, MFileRecord *record);

    // --- FAT32 and exFAT directory runs (MRawScanFat.cpp) ---
    bool CheckFatDirectory(quint64 o, const quint8 *sector, bool *found);
    void ProcessFatRun();
    void FinishFatGroup();
    // Whether `cluster` of a FAT32 volume begins a directory whose "."
    // entry names it.
    bool OwnFatDirectoryOn(IMDevice *volume, quint32 cluster) const;
    // A deleted folder whose start-cluster candidates no known volume
    // settled takes the one whose "." entry `volume` finds.
    void SettleFolderCluster(IMDevice *volume, MFileRecord *record);
    // Whether the quick scan of `volume` listed this file already (its
    // directory walk met the same entry: same start cluster and size).
    bool ListedByOwnScan(IMDevice *volume, const MFileRecord *record);
    // The same for every volume of the type that was quick-scanned.
    bool ListedByAnyOwnScan(quint32 type, const MFileRecord *record);
    bool CheckExfatDirectory(quint64 o, const quint8 *sector, bool *found);
    void ProcessExfatRun();
    void BuildExfatBootSectors();
    void BuildFat32BootSectors();
    // The collected run ends: true when it was examined (the buffer's found mark).
    bool EndFatRun();
    bool EndExfatRun();
    // Cluster size and cluster-0 offset voted by the pairs of directory
    // candidates after the root at `rootIndex`; false with fewer than three votes.
    bool GeometryAfterRoot(const QList<MDirCandidate> &dirs, int rootIndex, quint32 maxCluster, quint32 *clusterSize,
                           quint64 *base) const;
    // The byte spacing of one cluster between two directory candidates; 0 when
    // they cannot lie on the same volume.
    quint32 ClusterSpacing(const MDirCandidate &a, const MDirCandidate &b, quint32 maxCluster) const;

public:
    // Test access: exFAT records collected and not yet handed over.
    int ExfatRecordCount() const { return m_exfatRecords.size(); }

private:

    // Driver state.
    IMDevice *m_disk = nullptr;     // the topmost ancestor of the work device
    bool m_started = false;
    QList<IMDevice *> m_found;      // volumes (existing, mounted, voted)
    // Files the quick scan of a volume listed, by start cluster and size;
    // made when raw FAT32 or exFAT records first reach a quick-scanned volume.
    QSet<IMDevice *> m_quickScanned;
    QHash<IMDevice *, QSet<QPair<quint64, quint64>>> m_listedFiles;
    QList<IMDevice *> m_skip;       // listed partitions whose boot sector fails
    QList<MBootCandidate> m_boot;
    QList<quint64> m_fat32Starts;   // sectors that begin a FAT32 FAT
    int m_mounted = 0;

    // NTFS.
    QList<MFileRecord *> m_ntfsRecords;
    int m_lastRecord0 = -1;         // index in m_ntfsRecords of the last record with id 0
    QList<MFileRecord *> m_ntfsFolders; // folders not yet matched with an INDX block
    struct IndxOwner {
        quint64 offset;
        quint64 reference;
    };
    QList<IndxOwner> m_indxOwners;
    QList<MVolumeCandidate> m_ntfsCandidates;
    QByteArray m_pendingFile;       // a sector that began a FILE record
    QList<MNtfsTriple> m_triples;
    quint64 m_pendingFileOffset = 0; // absolute offset of m_pendingFile's first byte
    // Records are handed over from the front of m_ntfsRecords during the
    // read, which shifts the indexes: the last record 0 is kept as its
    // sequence number among all records ever appended.
    quint64 m_ntfsAppended = 0;
    quint64 m_record0Sequence = 0;
    QHash<quint64, int> m_waitingIds; // ids in m_ntfsFolders (may overcount)

    // FAT32.
    QList<MFileRecord *> m_fatRecords;
    QList<MFileRecord *> m_fatGroup;
    QList<MDirCandidate> m_fatDirs;
    QList<MRootIndex> m_fatRoots;
    QSet<quint64> m_fatFolderIds;
    QHash<MFileRecord *, QList<quint32>> m_folderCandidates; // deleted folders not yet settled
    MFAT::EntryCollector m_fatCollector;
    quint64 m_fatPendingOffset = 0;
    QList<MVolumeCandidate> m_fatCandidates;
    QList<MFileRecord *> m_fatWaiting;   // runs no volume proved yet

    // exFAT.
    QList<MFileRecord *> m_exfatRecords;
    QList<MDirCandidate> m_exfatDirs;
    QList<MRootIndex> m_exfatRoots;
    QSet<quint64> m_exfatFolderIds;
    MEXFAT::EntryCollector m_exfatCollector;
    quint64 m_exfatPendingOffset = 0;
    QList<MVolumeCandidate> m_exfatCandidates;
    QList<MFileRecord *> m_exfatWaiting;
    QHash<const MFileRecord *, quint64> m_exfatRunOf; // an exFAT record's run offset
    QSet<quint64> m_exfatRunStarts;   // where exFAT directory runs began
    QSet<quint64> m_exfatRootRuns;    // runs that begin like a root directory

    std::unique_ptr<MSignatureBook> m_book;
    QSet<IMDevice *> m_inferred;      // volumes made for waiting runs at the end
    QSet<IMDevice *> m_mapped;        // present volumes whose cluster map was loaded here
    QSet<IMDevice *> m_mapTried;
    // Reads the hand-over may make: files probed per run and per candidate
    // geometry, folders checked per run, geometries ranked at the end.
    static constexpr int kRunProbes = 8;
    static constexpr int kFolderChecks = 4;
    static constexpr int kGeometryProbes = 48;
    static constexpr int kGeometryCandidates = 24;
};
