// Reading a record's data through the manager's reader device, and the header
// check that compares a file's first cluster with its extension.
#include <atomic>
#include <cstring>
#include <memory>
#include <QSet>
#include <limits>
#include <unistd.h>

#include "filemodel/MOffice.h"
#include "filemodel/MVSS.h"
#include "device/MDevice.h"
#include "filemodel/MFileManagerImpl.h"
#include "filemodel/MFileModelHooks.h"
#include "filemodel/MNTFSDecompress.h"

namespace {
bool IsRunList(const MExtentNode *list) { return list && list->type == MEXT_RUN && list->payload; }
const MRunPayload *Run(const MExtentNode *node) { return static_cast<const MRunPayload *>(node->payload); }

quint32 LoadAttr(const MFileRecord *r)
{
    return std::atomic_ref<const quint32>(r->Attribute).load(std::memory_order_relaxed);
}

// `n` bytes at `rel` (from the start of the partition) through the reader's
// salvaging read: true with every readable byte in `out` and what could not
// be read in *gaps (offsets from `rel`); false when the read could not be
// made (a gone device), *error then the reader's error.
bool ReadRelativeSalvaged(IMDevice *reader, quint64 rel, quint8 *out, quint32 n, MReadGaps *gaps, quint32 *error)
{
    const quint64 start = reader->GetStartOffset();
    if (rel > std::numeric_limits<quint64>::max() - start) {
        *error = 0;
        return false;
    }
    const quint64 at = rel + start;
    if (!reader->ReadSalvaging(at, out, n, true, gaps)) {
        *error = reader->GetLastError();
        return false;
    }
    *error = gaps->bytes ? reader->GetLastError() : 0;
    for (MReadGap &gap : gaps->ranges)
        gap.offset -= at;
    return true;
}

// Where the device reads of one request go. Strict (ReadFileData): any
// byte the device cannot read fails the request. Salvaging
// (ReadFileDataSalvaged): what the device cannot read is zeros in the
// caller's buffer, counted in the loss when it lies below the file's size,
// and the request goes on; only a gone device ends it.
class DataReader {
public:
    DataReader(IMDevice *reader, MReadLoss *loss, quint64 fileSize) : m_reader(reader), m_loss(loss), m_size(fileSize) {}
    // `n` bytes at `rel` (bytes from the start of the partition) into `out`,
    // which is the file's bytes from `fileOffset` on.
    bool Read(quint64 rel, quint8 *out, quint64 n, quint64 fileOffset)
    {
        if (!m_loss)
            return m_reader->ReadRelative(rel, out, quint32(n), 0);
        MReadGaps gaps;
        quint32 error = 0;
        if (!ReadRelativeSalvaged(m_reader, rel, out, quint32(n), &gaps, &error)) {
            m_loss->error = error;
            return false;
        }
        for (const MReadGap &gap : gaps.ranges)
            if (gap.offset < n)
                Lose(out + gap.offset, qMin(gap.length, n - gap.offset), fileOffset + gap.offset, error);
        return true;
    }
    // Stored bytes that must come whole (a compressed unit): false when any
    // of them could not be read, *failed when the read could not be made at
    // all (then nothing more is read).
    bool ReadWhole(quint64 rel, quint8 *out, quint64 n, bool *failed, quint32 *error)
    {
        *failed = false;
        *error = 0;
        if (!m_loss) {
            *failed = !m_reader->ReadRelative(rel, out, quint32(n), 0);
            return !*failed;
        }
        MReadGaps gaps;
        if (!ReadRelativeSalvaged(m_reader, rel, out, quint32(n), &gaps, error)) {
            *failed = true;
            m_loss->error = *error;
            return false;
        }
        return gaps.bytes == 0;
    }
    // `n` bytes of the file from `fileOffset` could not be read: zeros, and
    // those below the file's size count as lost.
    void Lose(quint8 *out, quint64 n, quint64 fileOffset, quint32 error)
    {
        std::memset(out, 0, n);
        const quint64 counted = fileOffset >= m_size ? 0 : qMin(n, m_size - fileOffset);
        if (counted == 0)
            return;
        if (m_loss->unreadable == 0)
            m_loss->error = error;
        m_loss->unreadable += counted;
        QList<MReadGap> &ranges = m_loss->ranges;
        if (!ranges.isEmpty() && ranges.last().offset + ranges.last().length == fileOffset)
            ranges.last().length += counted;
        else
            ranges.append({fileOffset, counted});
    }

private:
    IMDevice *m_reader;
    MReadLoss *m_loss;
    quint64 m_size;
};

// NTFS compresses in units of 16 clusters, and the reader's run lists start a
// new run at every unit. A unit is compressed when its data run is shorter than
// the unit and a sparse run (start 0) fills it up; a sparse run of its own is a
// hole and reads as zeros.
constexpr quint64 kCompressionUnit = 16;

bool IsSparseRun(const MExtentNode *node) { return node && node->type == MEXT_RUN && node->payload && Run(node)->start == 0; }

bool ReadCompressed(DataReader &reader, const MExtentNode *list, quint64 c, quint64 offset, quint8 *out, quint64 n)
{
    quint64 pos = 0;
    quint64 sparseLeft = 0; // sparse clusters of a run already partly used as a unit's tail
    for (const MExtentNode *node = list; node && n > 0;) {
        if (node->type != MEXT_RUN || !node->payload)
            return true;
        const MRunPayload *run = Run(node);
        const MExtentNode *next = node->next;
        quint64 count = sparseLeft ? sparseLeft : run->count;
        const bool hole = run->start == 0;
        bool compressed = false;
        quint64 expandedClusters = count;
        sparseLeft = 0;
        if (!hole && count < kCompressionUnit && IsSparseRun(next)) {
            compressed = true;
            const quint64 tail = qMin(Run(next)->count, kCompressionUnit - count);
            expandedClusters += tail;
            if (Run(next)->count > tail) {
                sparseLeft = Run(next)->count - tail;
            } else {
                next = next->next;
            }
        }
        const quint64 stored = c * count;
        const quint64 expanded = c * expandedClusters;
        if (pos + expanded <= offset) {
            pos += expanded;
            node = next;
            continue;
        }
        const quint64 inUnit = offset - pos;
        const quint64 want = qMin(expanded - inUnit, n);
        if (hole) {
            std::memset(out, 0, want);
        } else if (compressed) {
            std::unique_ptr<quint8[]> packed(new (std::nothrow) quint8[stored]);
            std::unique_ptr<quint8[]> plain(new (std::nothrow) quint8[expanded]());
            if (!packed || !plain)
                return false;
            bool failed = false;
            quint32 error = 0;
            if (!reader.ReadWhole(c * run->start, packed.get(), stored, &failed, &error)) {
                // A unit with an unreadable byte cannot be expanded: none of
                // it is known, and none of it is made up.
                if (failed)
                    return false;
                reader.Lose(out, want, offset, error);
            } else {
                quint32 produced = 0;
                if (MNTFS_Decompress(packed.get(), quint32(stored), plain.get(), quint32(expanded), &produced) != 0)
                    return false;
                std::memcpy(out, plain.get() + inUnit, want);
            }
        } else {
            if (!reader.Read(c * run->start + inUnit, out, want, offset))
                return false;
        }
        if (want == n)
            return true;
        out += want;
        n -= want;
        offset = pos + expanded;
        pos += expanded;
        node = next;
    }
    return true;
}

// Runs in file order. Sparse files keep holes as runs starting at 0, which read
// as zeros (cluster 0 never holds file data on a file system that has holes).
bool ReadRuns(DataReader &reader, const MExtentNode *list, quint64 c, quint64 offset, quint8 *out, quint64 n,
              bool sparse)
{
    quint64 pos = 0;
    for (const MExtentNode *node = list; node && n > 0; node = node->next) {
        if (node->type != MEXT_RUN || !node->payload)
            break;
        const MRunPayload *run = Run(node);
        const quint64 end = pos + c * run->count;
        if (offset < end) {
            const quint64 want = qMin(end - offset, n);
            bool ok = true;
            if (sparse && run->start == 0)
                std::memset(out, 0, want);
            else
                ok = reader.Read(c * run->start + (offset - pos), out, want, offset);
            if (want == n)
                return ok;
            if (!ok)
                return false;
            out += want;
            n -= want;
            offset = end;
        }
        pos = end;
    }
    return true;
}

bool ReadOfficeSource(const QString &path, quint64 offset, quint8 *out, quint32 n)
{
    // Only converted documents in the conversion folder; a path from a saved
    // scan or a tampered list must not open other files. The descriptor the
    // check opened is the one read.
    const int fd = MOfficeOpenAllowedPath(path);
    if (fd < 0)
        return false;
    const ssize_t got = ::pread(fd, out, n, off_t(offset));
    ::close(fd);
    return got > 0;
}
} // namespace

// The reader is a clone of the device, made once and shared by every thread
// that reads through this manager; the device serialises reads on its handle.
// It is a helper of this manager, not a result of the scan: it leaves the
// device's children (so a saved scan does not carry it as a device of its own)
// and the manager frees it.
IMDevice *MFileManager::Reader()
{
    std::lock_guard<std::mutex> lock(d->readerMutex);
    if (!d->reader && d->device) {
        // Linking and unlinking a clone would change the device tree from the
        // reading thread while the scan thread walks it.
        if (auto *device = dynamic_cast<MDevice *>(d->device)) {
            d->reader = device->CloneUnlinked();
        } else {
            d->reader = d->device->Clone();
            if (d->reader)
                d->reader->SetParent(nullptr);
        }
        if (d->reader)
            d->ownedReaders.push_back(d->reader);
    }
    return d->reader;
}

void MFileManager::CloseReaders()
{
    std::vector<IMDevice *> readers;
    {
        std::lock_guard<std::mutex> lock(d->readerMutex);
        readers = d->ownedReaders;
    }
    for (IMDevice *reader : readers)
        reader->Close();
}

bool MFileManager::ReadFileData(MFileID id, quint64 offset, void *buffer, quint32 length)
{
    return ReadData(id, offset, buffer, length, nullptr);
}

bool MFileManager::ReadFileDataSalvaged(MFileID id, quint64 offset, void *buffer, quint32 length, MReadLoss *loss)
{
    if (!loss)
        return false;
    *loss = MReadLoss();
    return ReadData(id, offset, buffer, length, loss);
}

bool MFileManager::ReadData(MFileID id, quint64 offset, void *buffer, quint32 length, MReadLoss *loss)
{
    if (!id || !buffer)
        return false;
    const MFileRecord *r = MFileRecord::FromId(id);
    IMDevice *reader = Reader();
    if (!reader)
        return false;
    const quint64 c = reader->GetClusterSize();
    if (c == 0 || !r->extents)
        return false;
    auto *out = static_cast<quint8 *>(buffer);
    DataReader source(reader, loss, r->Size);

    if (IsRunList(r->extents)) {
        if (length % c != 0)
            return false;
        // Where the file's chain could not be read, the place of its data is
        // not known: a strict read of those bytes fails, a salvaging one
        // gives zeros there and counts them. Nothing past them is read.
        const quint64 known = ExtentKnownLength(r->extents);
        const quint64 end = offset + length;
        const quint64 fileEnd = qMin<quint64>(end, r->Size);
        const quint64 unplaced = known < fileEnd && offset < fileEnd ? fileEnd - qMax(known, offset) : 0;
        if (unplaced && !loss)
            return false;
        // Bytes past the valid length were never written for this file: they
        // read as zeros, and the clusters that hold nothing else are not read.
        const quint64 valid = qMin(ExtentValidLength(r->extents), known);
        const quint64 keep = valid <= offset ? 0 : qMin<quint64>(valid - offset, length);
        bool ok = true;
        if (keep != 0) {
            const quint64 read = (keep + c - 1) / c * c;
            ok = (LoadAttr(r) & MATTR_COMPRESSED)
                ? ReadCompressed(source, r->extents, c, offset, out, read)
                : ReadRuns(source, r->extents, c, offset, out, read, LoadAttr(r) & MATTR_SPARSE);
        }
        if (keep < length)
            std::memset(out + keep, 0, size_t(length - keep));
        if (loss && ok) {
            if (unplaced) {
                // Counted and placed like unreadable sectors (the chain's
                // sector could not be read), and told apart as unplaced.
                const quint64 from = qMax(known, offset);
                source.Lose(out + (from - offset), unplaced, from, 5 /* EIO */);
                loss->unplaced += unplaced;
            }
            // Bytes given from a place that is a guess (no chain to check it).
            const quint64 guessedFrom = qMax(ExtentGuessedFrom(r->extents), offset);
            const quint64 givenEnd = qMin(fileEnd, offset + keep);
            if (guessedFrom < givenEnd)
                loss->guessed += givenEnd - guessedFrom;
        }
        return ok;
    }
    switch (r->extents->type) {
    case MEXT_RESIDENT: {
        const quint16 m = ResidentLength(r->extents);
        if (length < m)
            return false;
        if (m)
            std::memcpy(out, ResidentBytes(r->extents), m);
        return true;
    }
    case MEXT_INRECORD: {
        const auto read = FileModelHooks().readInRecordData;
        if (!read)
            return false;
        if (read(reader, r, out, length))
            return true;
        // The record that holds the data could not be read: nothing of it
        // is known (a gone device ends the request).
        if (!loss || reader->GetLastError() == 2) {
            if (loss)
                loss->error = 2;
            return false;
        }
        source.Lose(out, length, offset, reader->GetLastError());
        return true;
    }
    case MEXT_SNAPSHOT: {
        quint32 n = length;
        std::memset(out, 0, length);
        return MVSS::ReadShadowCopyFile(ExtentSnapshot(r->extents), GetFullPath(id), offset, out, &n);
    }
    case MEXT_PATH:
        return ReadOfficeSource(ExtentPath(r->extents), offset, out, length);
    default:
        return true;
    }
}

bool MFileManager::GetFirstClusterOffset(MFileID id, quint64 *out)
{
    if (!id || !d->device)
        return false;
    const MFileRecord *r = MFileRecord::FromId(id);
    const quint64 c = d->device->GetClusterSize();
    if (c == 0 || !IsRunList(r->extents))
        return false;
    if (out)
        *out = d->device->GetStartOffset() + c * Run(r->extents)->start;
    return true;
}

bool MFileManager::GetFirstExtentLength(MFileID id, quint64 *out)
{
    if (!id)
        return false;
    const MFileRecord *r = MFileRecord::FromId(id);
    if (!r->extents)
        return false;
    if (out)
        *out = IsRunList(r->extents) ? Run(r->extents)->count : 1;
    return true;
}

void MFileManager::GetExtents(MFileID id, QList<MExtentRun> *inOut)
{
    if (!id || !inOut || !d->device || d->device->GetClusterSize() == 0)
        return;
    const MFileRecord *r = MFileRecord::FromId(id);
    if (!IsRunList(r->extents))
        return;
    for (const MExtentNode *n = r->extents; n; n = n->next) {
        if (n->type != MEXT_RUN || !n->payload)
            break;
        inOut->append(MExtentRun{Run(n)->start, Run(n)->count});
    }
}

bool MFileManager::IsHeaderCorrupt(MFileID id)
{
    if (!id)
        return true;
    MFileRecord *r = MFileRecord::FromId(id);
    if (!IsRegisteredRecord(r, false))
        return true;
    const quint32 attr = LoadAttr(r);
    if (attr & MATTR_HEADER_BAD)
        return true;
    if (attr & MATTR_HEADER_OK)
        return false;
    auto mark = [r](bool corrupt) {
        std::atomic_ref<quint32>(r->Attribute).fetch_or(corrupt ? MATTR_HEADER_BAD : MATTR_HEADER_OK);
        return corrupt;
    };
    quint32 cs = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(d->tree);
        cs = d->clusterSize;
    }
    if (cs == 0)
        return mark(true);
    const QString name = r->Name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1 || r->Size == 0)
        return mark(false);
    const QString ext = name.mid(dot + 1);

    QByteArray head(int(cs), '\0');
    auto *bytes = reinterpret_cast<quint8 *>(head.data());
    if (!ReadFileData(id, 0, bytes, cs))
        return mark(true);
    bool allZero = true;
    for (int i = 0; i < 32 && i < head.size(); ++i)
        allZero = allZero && bytes[i] == 0;
    if (allZero)
        return mark(true);
    const MFileModelHooks &hooks = FileModelHooks();
    if (!hooks.hasSignatureForExtension || !hooks.detectRealFileType
        || !hooks.hasSignatureForExtension(d->device, ext))
        return mark(false);
    quint64 firstOffset = 0;
    GetFirstClusterOffset(id, &firstOffset);
    // Only the file's own bytes are judged, not what its last cluster holds
    // past its end.
    const quint32 own = quint32(qMin<quint64>(cs, r->Size));
    const QString detected = hooks.detectRealFileType(d->device, firstOffset, bytes, own, ext);
    if (detected.isEmpty()) {
        static const QSet<QString> officeXml{QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx")};
        static const quint8 ole[4] = {0xD0, 0xCF, 0x11, 0xE0};
        const bool oleHead = std::memcmp(bytes, ole, 4) == 0;
        return mark(!(officeXml.contains(ext) && oleHead));
    }
    return mark(detected.compare(ext, Qt::CaseInsensitive) != 0);
}
