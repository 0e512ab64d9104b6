// The common part of the test devices: every IMDevice slot over bytes held in
// memory, with the defaults a plain partition image would have. A test's
// device derives from it and overrides only what it does differently (where
// the bytes come from, counters, cloning, a file manager).
//
// Reads follow the device rules: offsets are relative to the range start, a
// read at or past the end fails, and a clamped read that crosses the end
// zero-fills the whole buffer before the bytes that exist are copied in.
#pragma once

#include <algorithm>
#include <cstring>
#include <utility>

#include <QByteArray>
#include <QString>

#include "krinto/Krinto.h"

namespace fmtest {

// Reads come in through three doors that meet in Read: ReadRelative adds the start offset,
// ReadCluster turns a cluster number into an offset, and Read adds the range start, checks the
// range and has Fetch copy the bytes. ReadSalvaging repeats these steps itself, so a change to the
// range rules belongs in both. Overriding Fetch changes where bytes come from, overriding GetSize
// moves the end of a device without a range. The parent, child, sibling and file manager pointers
// are borrowed: nothing here deletes them.
class MemDeviceBase : public IMDevice {
public:
    // Leaves the size at 0, so every Read fails until a range or geometry is set or a subclass
    // overrides GetSize.
    MemDeviceBase() = default;
    explicit MemDeviceBase(QByteArray bytes, quint32 sectorSize = 512)
        : m_bytes(std::move(bytes)), m_sectorSize(sectorSize), m_size(quint64(m_bytes.size()))
    {
    }

    // Reads touching [begin, end) fail, as a bad sector would.
    void FailReads(quint64 begin, quint64 end) { m_failBegin = begin, m_failEnd = end; }
    void SetFileManager(IMFileManager *fm) { m_fileManager = fm; }
    void SetName(const QString &name) { m_name = name; }
    void SetKind(qint32 kind) { m_kind = kind; }
    // An empty map makes LoadClusterMap report failure.
    void SetMap(const MClusterRunList &map) { m_map = map; }

    bool Open(QString *) override { return true; }
    bool Close() override { return true; }
    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        OnRead(offset);
        if (!buffer)
            return false;
        const quint64 at = offset + RangeStart();
        const quint64 end = RangeEnd();
        if (at >= end)
            return false;
        // With the end at 1000, a clamped read of 200 bytes at 900 clears all 200, fetches 100 and
        // leaves the last 100 zero.
        quint32 n = length;
        if (at + length > end) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            n = quint32(end - at);
        }
        // Both ranges are half-open: with [1000, 1100) failing, 100 bytes read at 900 pass and 101
        // fail. The test uses the shortened n, so the part past the end can't trip it. The initial
        // 0, 0 matches nothing.
        if (at < m_failEnd && at + n > m_failBegin)
            return false;
        return Fetch(at, buffer, n);
    }
    // Readable bytes as they are, zeros in the sectors FailReads names.
    bool ReadSalvaging(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps) override
    {
        // Reset before any check, so a refused call leaves no gaps from an earlier one.
        if (gaps)
            *gaps = MReadGaps();
        OnRead(offset);
        if (!buffer)
            return false;
        const quint64 at = offset + RangeStart();
        const quint64 end = RangeEnd();
        if (at >= end || (at + length > end && !clamp))
            return false;
        // This tail past the end is zero but isn't reported as a gap.
        if (at + length > end)
            std::memset(buffer, 0, length);
        // The minimum is taken in 64 bits, as the rest of a large device may not fit in 32.
        const quint32 n = quint32(std::min<quint64>(length, end - at));
        if (!Fetch(at, buffer, n))
            return false;
        // The rounding below divides by this, so a sector size of 0 falls back to 512.
        const quint64 s = m_sectorSize ? m_sectorSize : 512;
        // The failing bytes are widened to whole sectors, counted from absolute offset 0: with
        // 512-byte sectors, [700, 900) becomes [512, 1024). Both ends are then cut to what was
        // read.
        const quint64 from = std::max(at, m_failBegin / s * s);
        const quint64 to = std::min(at + n, (m_failEnd + s - 1) / s * s);
        // The first test is needed because rounding would grow an empty mark such as [700, 700)
        // into a whole sector.
        if (m_failEnd > m_failBegin && from < to) {
            // Done after Fetch, which filled these bytes too.
            std::memset(static_cast<char *>(buffer) + (from - at), 0, size_t(to - from));
            if (gaps) {
                // Gaps are given in the caller's offsets, without the range start: with the range
                // at 4096 and a read at offset 0, a bad sector at 4608 is reported at 512.
                gaps->ranges.append({offset + (from - at), to - from});
                gaps->bytes = to - from;
            }
        }
        // True even if the whole read was a gap, so only gaps tells the caller what was lost.
        return true;
    }
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32) override
    {
        // Read adds the range start on top of the start offset, so both apply when both are set.
        return Read(offset + GetStartOffset(), buffer, length, 0, true);
    }
    bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32) override
    {
        // ClusterToOffset already includes the start offset, hence Read and not ReadRelative,
        // which would add it twice.
        return Read(ClusterToOffset(cluster), buffer, length, 0, true);
    }
    IMDevice *Clone() override { return nullptr; }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    // Frees nothing: the object stays with whoever made it.
    void Release() override {}
    bool Reopen() override { return true; }
    qint32 GetType() override { return m_kind; }
    QString GetName() override { return m_name; }
    QString GetDisplayName() override { return m_displayName; }
    void SetDisplayName(QString name) override { m_displayName = name; }
    quint64 GetSize() override { return m_size; }
    quint64 GetUsedSize() override { return GetSize(); }
    quint32 GetSectorSize() override { return m_sectorSize; }
    quint32 GetClusterSize() override { return m_clusterSize ? m_clusterSize : GetSectorSize(); }
    void SetClusterSize(quint32 size) override { m_clusterSize = size; }
    quint64 GetStartOffset() override { return m_startOffset; }
    void SetStartOffset(quint64 offset) override { m_startOffset = offset; }
    quint32 GetAuxValue() override { return m_aux; }
    void SetAuxValue(quint32 value) override { m_aux = value; }
    void GetRange(quint64 *start, quint64 *end) override
    {
        if (start)
            *start = RangeStart();
        if (end)
            *end = RangeEnd();
    }
    // Nothing clears m_hasRange again, so from here on GetSize no longer decides where reads end.
    void SetRange(quint64 start, quint64 end) override { m_hasRange = true, m_rangeStart = start, m_rangeEnd = end; }
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return m_kindLabel; }
    qint32 GetFileSystemType() override { return m_fsType; }
    IMDevice *GetParent() override { return m_parent; }
    IMDevice *GetFirstChild() override { return m_firstChild; }
    IMDevice *GetNextSibling() override { return m_next; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return GetName(); }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override { return m_fileManager; }
    // Kinds as the engine numbers them: odd disks/partitions pairs, 8 and 9
    // the disk and partition images.
    bool IsPartition() override { const qint32 k = GetType(); return k == 2 || k == 4 || k == 6 || k == 9 || k == 11; }
    bool IsDisk() override { const qint32 k = GetType(); return k == 1 || k == 3 || k == 5 || k == 8 || k == 10; }
    bool IsImage() override { const qint32 k = GetType(); return k == 8 || k == 9; }
    bool IsPartitionImage() override { return GetType() == 9; }
    bool IsDiskImage() override { return GetType() == 8; }
    void SetGeometry(const MDeviceGeometry &g) override
    {
        m_size = g.size;
        // This always sets a range, so a geometry with rangeStart and rangeEnd both 0 makes every
        // read fail.
        SetRange(g.rangeStart, g.rangeEnd);
        m_startOffset = g.startOffset;
        m_clusterSize = g.clusterSize;
        m_fsType = g.fileSystemType;
    }
    void GetGeometry(MDeviceGeometry *g) override
    {
        if (!g)
            return;
        g->device = this;
        g->size = GetSize();
        g->rangeStart = RangeStart();
        g->rangeEnd = RangeEnd();
        g->startOffset = GetStartOffset();
        // The effective size: where none was set, this is the sector size, not 0.
        g->clusterSize = GetClusterSize();
        g->auxValue = GetAuxValue();
        g->fileSystemType = GetFileSystemType();
    }
    void SetParent(IMDevice *parent) override { m_parent = parent; }
    // New children go first, as the engine's device tree adds them.
    void AddChild(IMDevice *child) override
    {
        if (!child)
            return;
        child->SetParent(this);
        // The old first child must be linked before m_firstChild changes, or the rest of the list
        // is lost. Adding A, then B gives B, A. Adding the current first child again would make it
        // its own sibling.
        child->SetNextSibling(m_firstChild);
        m_firstChild = child;
    }
    void SetNextSibling(IMDevice *next) override { m_next = next; }
    bool HasNoFileSystem() override { return false; }
    // With 4096-byte clusters and a start offset of 8192, cluster 3 is at 20480.
    quint64 ClusterToOffset(quint64 cluster) override { return cluster * GetClusterSize() + GetStartOffset(); }
    // Rounds down to the cluster that holds the offset. An offset below the start offset would
    // wrap around, as the subtraction is unsigned.
    quint64 OffsetToCluster(quint64 offset) override { return (offset - GetStartOffset()) / GetClusterSize(); }
    void SetBootSectorOverride(const void *buffer, qint32 length, quint8 fromBackup) override
    {
        // Bad input keeps the earlier override instead of clearing it.
        if (!buffer || length <= 0)
            return;
        // A deep copy, so the caller's buffer may go away afterwards.
        m_override = QByteArray(static_cast<const char *>(buffer), length);
        m_overrideBackup = fromBackup;
    }
    const quint8 *GetBootSectorOverride() override
    {
        // Points into m_override, so it is good only until the next override is set.
        return m_override.isEmpty() ? nullptr : reinterpret_cast<const quint8 *>(m_override.constData());
    }
    bool UsesBackupBootSector() override { return m_overrideBackup != 0; }
    bool LoadClusterMap() override { return !m_map.isEmpty(); }
    // Drops the map for good: LoadClusterMap builds nothing and fails until SetMap is called
    // again.
    void FreeClusterMap() override { m_map.clear(); }
    bool IsClusterUsed(quint64) override { return false; }
    const MClusterRunList &GetClusterMap() override { return m_map; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return m_diskNumber; }
    bool IsHidden() override { return m_hidden; }
    void SetHidden(bool hidden) override { m_hidden = hidden; }
    void SetFileSystemType(qint32 type) override { m_fsType = type; }
    quint64 RelativeToAbsolute(quint64 offset) override { return offset + RangeStart(); }
    void GetReadSpeed(quint64 *bytes, quint64 *ns) override
    {
        if (bytes)
            *bytes = 0;
        if (ns)
            *ns = 0;
    }
    quint32 GetLastError() override { return 0; }

protected:
    // Called first by every Read, before any check.
    virtual void OnRead(quint64) { ++m_reads; }
    // Copies n bytes at absolute offset `at`; the range checks are done.
    virtual bool Fetch(quint64 at, void *out, quint32 n)
    {
        // Checked against the bytes held, since SetRange or SetGeometry may reach beyond them.
        if (at + n > quint64(m_bytes.size()))
            return false;
        std::memcpy(out, m_bytes.constData() + at, n);
        return true;
    }
    quint64 RangeStart() const { return m_hasRange ? m_rangeStart : 0; }
    quint64 RangeEnd() { return m_hasRange ? m_rangeEnd : GetSize(); }

    QByteArray m_bytes;
    quint32 m_sectorSize = 512;
    quint32 m_clusterSize = 0; // 0: the sector size
    // Must stay below m_bytes: the constructor takes it from m_bytes.size(), and members are
    // initialised in declaration order.
    quint64 m_size = 0;
    bool m_hasRange = false; // without a range, the whole size
    quint64 m_rangeStart = 0;
    quint64 m_rangeEnd = 0;
    quint64 m_startOffset = 0;
    quint32 m_aux = 0;
    qint32 m_fsType = 0;
    qint32 m_kind = 9;
    qint32 m_diskNumber = -1;
    bool m_hidden = false;
    QString m_name = QStringLiteral("memory");
    QString m_displayName;
    QString m_kindLabel;
    QByteArray m_override;
    quint8 m_overrideBackup = 0;
    IMDevice *m_parent = nullptr;
    IMDevice *m_firstChild = nullptr;
    IMDevice *m_next = nullptr;
    IMFileManager *m_fileManager = nullptr;
    MClusterRunList m_map;
    // Absolute offsets, compared after the range start is added.
    quint64 m_failBegin = 0, m_failEnd = 0;
    // Counts refused reads and ReadSalvaging calls too.
    quint64 m_reads = 0;
};

} // namespace fmtest
