// Rebuilds the file lists of FAT volumes from the directory sectors met in the
// deep scan's read. On a FAT volume whose boot sector the device keeps, the
// geometry is known and directory sectors are listed under the folder that
// owns them; elsewhere directory entries are collected blind and handed to the
// volumes found from boot sectors or inferred from "." entries.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>

#include "device/fat/MFatTable.h"
#include "deepscan/format/MContentVote.h"
#include "deepscan/format/MFormatCommon.h"

class MFat32Format final : public MFormatBase {
public:
    MFat32Format(IMDevice *device, IMCallback *callback, bool makeWorkVolume);
    ~MFat32Format() override;

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override;
    bool IsKind(int id) override { return id == MAnalyzer_FatFormat; }

    bool InitFromDevice();
    void ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void ScanUnknownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void MapClusterChain(quint32 firstCluster);
    void HandleFiles();
    bool FindVolume(quint64 offset, const quint8 *sector, quint32 sectorSize);
    void AssignPending(bool byRange);

    bool KnownGeometry() const { return m_known; }
    static constexpr quint64 kNoTag = 0xEFFFFFFFFFFFFFFFULL;
    // A search over raw sectors makes at most this many volumes: a disk full
    // of boot-sector look-alikes must not grow the device tree without end.
    static constexpr int kMaxVolumes = 64;

private:
    struct DotSample {
        quint32 parent;
        quint32 own;
        quint64 offset;
    };
    struct FolderSector {
        quint64 offset;
        quint32 parent;
    };
    // Parses the directory entries from `sector` to the buffer's end; returns
    // the bytes consumed. Records go to `out` with parent `folder` unless the
    // cluster owner map knows better (useOwners: the known-geometry way).
    // The known-geometry way keeps the "." and ".." records (keepDots): the
    // start-cluster repair tells one directory's entries from the next by
    // them, and frees them. anyGeometry: the entries are another volume's,
    // checked against no cluster range of the present one. datesDecide: a
    // date that is no date ends the run (off in the volume's own folders,
    // where it is still the entry's date and the file stays listed).
    quint32 ParseRun(quint64 o, const quint8 *sector, quint32 bytes, quint64 folder, bool useOwners,
                     QList<MFileRecord *> *out, bool keepDots = false, bool anyGeometry = false,
                     bool datesDecide = true);
    void NoteDirectory(quint64 o, const quint8 *sector, quint32 ss, quint64 *folder, bool map);
    // Whether the sector at o begins a directory whose "." entry names the
    // cluster the volume puts at o (not a copy of one elsewhere).
    bool StartsOwnDirectory(quint64 o, const quint8 *sector, quint32 ss) const;
    // Of the records about to be posted, those of the volume's own tree:
    // anchored and listed in the root or in a live folder reached from it.
    QSet<const MFileRecord *> OwnTree(const QList<MFileRecord *> &records);
    bool InRootChain(quint64 o);
    quint64 VolumeTag(const MDeviceGeometry &g) const { return g.rangeStart + g.startOffset; }
    void AddVolume(const MDeviceGeometry &g, bool fromBoot);

    // Known-geometry way: directories an earlier volume wrote with another
    // cluster size or data start (a "." entry that the present geometry
    // does not place where it was found, and what follows it) are held back
    // and read with the geometry their "." entries and their files'
    // contents vote for; with none, their names are listed without data.
    struct ForeignRun {
        quint64 offset = 0;      // scanned-device offset of the run's first sector
        bool startsDir = false;  // it begins a directory (its "." entry, or a root's label)
        bool undecided = false;  // nothing told whose it is (no directory met before it)
        QList<MFileRecord *> records;
    };
    enum class Owner { Own, Foreign, Undecided };
    struct DotPlace {
        quint32 cluster = 0;     // what the "." entry names
        quint64 offset = 0;      // where it was found
    };
    // Whose the directory sector at o is: the volume's (written with its
    // geometry), another volume's, or undecided; updates the context that
    // continuation sectors inherit.
    Owner DirectoryOwner(quint64 o, const quint8 *sector, quint32 ss, bool isRoot);
    // The bytes from sector i up to the next sector that begins a directory
    // of its own: each directory is judged by itself.
    static quint32 RunBytes(IMAnalyzeBuffer *buffer, quint32 i, quint32 count, quint32 ss);
    void PlaceForeignRuns();
    void ReleaseForeign(const char *why);
    QList<MGeometryCandidate> ForeignCandidates() const;
    MSignatureBook &Book();

    QList<ForeignRun> m_foreign;
    QList<DotPlace> m_foreignDots;
    Owner m_context = Owner::Undecided;
    int m_foreignRecords = 0;
    std::unique_ptr<MSignatureBook> m_book;
    // Held-back records are capped: past the cap foreign directories are read no further.
    static constexpr int kMaxForeignRecords = 500000;
    static constexpr int kForeignProbes = 48;
    static constexpr int kPairCandidates = 16;

    QByteArray m_boot;
    QList<DotSample> m_samples;
    quint64 m_tag = kNoTag;
    QSet<quint64> m_folderIds;
    QMap<quint64, FolderSector> m_folderSectors;
    QHash<quint32, quint32> m_clusterOwner;
    QSet<quint64> m_rootSectors; // first root-directory sectors of FAT32 boot sectors met (search way)
    quint32 m_fatOffset = 0;
    quint64 m_rootStart = 0; // FAT16 root directory region (scanned-device offsets)
    quint64 m_rootEnd = 0;
    quint32 m_clusterSize = 0;
    bool m_known = false;
    bool m_fat32 = false;
    MFatTable m_table;
    QList<MFileRecord *> m_collected;
    // FAT16 (known geometry): the records of m_collected read from the root
    // region or from a directory whose "." entry lies where the volume puts
    // that cluster (anchored), and the live folders reached from the root so
    // far. An anchored record listed in one of those folders belongs to the
    // volume's own tree and is placed whatever its dates; any other record
    // (also one whose folder joins the tree only after it was posted) stays
    // a scan record, its dates deciding.
    QSet<const MFileRecord *> m_anchored;
    QSet<quint64> m_treeFolders;
    int m_made = 0;
};
