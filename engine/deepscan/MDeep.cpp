#include "deepscan/MDeep.h"

#include "device/MBytes.h"
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <map>
#include <vector>

#include "deepscan/MAnalyzeFile.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "storage/BlockCalls.h"

namespace {

std::atomic<quint64> g_deepId{100};

std::map<int, MAnalyzerMaker> &AnalyzerMakers()
{
    static std::map<int, MAnalyzerMaker> makers;
    return makers;
}

constexpr quint32 kBufferBytes = 4u * 1024 * 1024;
// The saved state of a deep scan: little-endian fields at these offsets.
constexpr int kStateBytes = 94;
constexpr int kStateClusterSize = 0;  // 32 bits
constexpr int kStateReserved = 4;     // 64 bits
constexpr int kStateSize = 12;        // 64 bits
constexpr int kStateSectorSize = 20;  // 16 bits
constexpr int kStateTotalSectors = 22; // 64 bits
constexpr int kStateSectorsDone = 30; // 64 bits
constexpr int kStateAnalyzers = 38;   // 12 ids of 32 bits
constexpr int kStateAnalyzerCount = 12;
constexpr int kStateIdCounter = 86;   // 64 bits

} // namespace

void RegisterDeepAnalyzer(int id, MAnalyzerMaker maker)
{
    AnalyzerMakers()[id] = maker;
}

MAnalyzerMaker RegisteredDeepAnalyzer(int id)
{
    auto it = AnalyzerMakers().find(id);
    return it == AnalyzerMakers().end() ? nullptr : it->second;
}

// Several threads take ids (the scan thread, header checks on the client's
// threads); an atomic increment keeps two takers from getting the same id.
quint64 NextDeepId() { return ++g_deepId; }
void SetDeepIdCounter(quint64 value) { g_deepId = value; }
quint64 DeepIdCounter() { return g_deepId; }

quint64 RoundUpToMultiple(quint64 a, quint64 b)
{
    if (b == 0 || a % b == 0)
        return a;
    return (a / b + 1) * b;
}

quint32 DeepBufferSectors(quint32 sectorSize, quint32 sectorsPerCluster)
{
    // A cluster smaller than a sector would never grow the buffer; grow by
    // single sectors then.
    const quint32 step = qMax<quint32>(sectorsPerCluster, 1);
    quint32 n = 1024;
    quint64 bytes = quint64(sectorSize) * 1024;
    while (bytes < kBufferBytes) {
        bytes += quint64(sectorSize) * step;
        n += step;
    }
    return n;
}

MDeep::MDeep(IMDevice *device, IMCallback *callback) : m_device(device), m_callback(callback)
{
    m_clusterSize = device->GetClusterSize();
    m_size = device->GetSize();
    m_sectorSize = quint16(device->GetSectorSize() ? device->GetSectorSize() : 512);
    m_fileManager = device->GetFileManager();
    m_sectorsPerCluster = quint16(m_clusterSize / m_sectorSize);
    m_totalSectors = m_size / m_sectorSize;
    SetDeepIdCounter(100);
    m_buffer = std::make_unique<MAnalyzeBuffer>(m_sectorSize, DeepBufferSectors(m_sectorSize, m_sectorsPerCluster));
}

MDeep::~MDeep()
{
    for (IAnalyze *a : m_analyzers)
        a->Release();
    m_analyzers.clear();
}

void MDeep::SetAnalyzerIds(const QList<int> &ids)
{
    std::fill(std::begin(m_analyzerIds), std::end(m_analyzerIds), 0u);
    for (int i = 0; i < ids.size() && i < 11; ++i)
        m_analyzerIds[i] = quint32(ids[i]);
}

QList<int> MDeep::AnalyzerIds() const
{
    QList<int> ids;
    for (quint32 id : m_analyzerIds) {
        if (id == 0)
            break;
        ids.append(int(id));
    }
    return ids;
}

static IMDevice *FindDeepChild(IMDevice *device)
{
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (c->GetDisplayName().compare(QLatin1String("Deep"), Qt::CaseInsensitive) == 0)
            return c;
    }
    return nullptr;
}

void MDeep::AddAnalyzer(int id)
{
    const bool makeWorkVolume = m_scanType != 8;
    if (id == MAnalyzer_Carve) {
        IMDevice *clone = FindDeepChild(m_device);
        if (!clone) {
            IMDevice *raw = m_device->Clone();
            if (!raw)
                return;
            m_rawSearchDevice = raw;
            clone = m_device->Clone();
            if (!clone)
                return;
            clone->SetDisplayName(QStringLiteral("Deep"));
        }
        // On the clone, cluster n is sector n: carved extents are sector runs.
        clone->SetClusterSize(clone->GetSectorSize());
        clone->SetStartOffset(0);
        IAnalyze *a = new MAnalyzeFile(clone, m_callback);
        m_analyzers.append(a);
        a->SetMode(m_mode);
        return;
    }
    auto &makers = AnalyzerMakers();
    auto it = makers.find(id);
    if (it == makers.end() || !it->second)
        return;
    if (id == MAnalyzer_RawSearch) {
        if (!m_rawSearchDevice)
            return;
        if (IAnalyze *a = it->second(m_rawSearchDevice, m_callback, makeWorkVolume)) {
            m_analyzers.append(a);
            a->SetMode(1);
        }
        return;
    }
    if (id == MAnalyzer_NtfsFormat || id == MAnalyzer_FatFormat || id == MAnalyzer_ExFatFormat ||
        id == MAnalyzer_HfspFormat) {
        if (IAnalyze *a = it->second(m_device, m_callback, makeWorkVolume)) {
            m_analyzers.append(a);
            a->SetMode(m_mode);
        }
    }
}

void MDeep::CreateAnalyzers()
{
    for (quint32 id : m_analyzerIds) {
        if (id == 0)
            break;
        AddAnalyzer(int(id));
    }
}

bool MDeep::IsCancelled() { return m_callback && m_callback->IsCancelled(); }

void MDeep::ClearAll()
{
    for (IAnalyze *a : m_analyzers)
        a->Clear();
}

void MDeep::FinishAll()
{
    for (IAnalyze *a : m_analyzers)
        a->AnalyzeFinish(false);
    if (m_callback) {
        MCallbackProgress p{m_totalSectors, m_totalSectors, 1};
        m_callback->OnEvent(m_device, MEvent_ScanProgress, &p);
    }
}

void MDeep::Progress(quint64 done)
{
    m_sectorsDone = done;
    if (++m_tick > 5) {
        m_tick = 0;
        if (m_callback) {
            MCallbackProgress p{m_sectorsDone, m_totalSectors, 1};
            m_callback->OnEvent(m_device, MEvent_ScanProgress, &p);
        }
    }
}

void MDeep::HandBuffer(quint64 offset)
{
    for (IAnalyze *a : m_analyzers) {
        a->SaveFileInfor(offset, m_buffer.get());
        if (m_buffer->IsFull())
            break;
        m_buffer->CopyTail();
    }
}

bool MDeep::Run()
{
    if (m_device->LoadClusterMap()) {
        bool r = ScanFreeRuns();
        // The format analyzers posted records to the device's tree builder,
        // which marks deleted files by this map: it places them all before
        // the map goes, so no mark depends on how far it got meanwhile.
        FinishDeviceTrees(m_device);
        m_device->FreeClusterMap();
        return r;
    }
    return ScanWholeDevice();
}

namespace {

// Reads the pieces of a scan in order on a thread of its own, into the
// buffer's spare areas, up to as many pieces ahead as there are spares, while
// the analyzers look at the piece before: a disk read past the page cache
// gets no read-ahead from the kernel, and a reader that never waits for the
// analyzers keeps the disk busy however late the scan thread is woken. An
// image file is read through its page cache, which the kernel fills ahead
// (asked to for the next piece as each is read): its pieces are read when
// they are asked for, on the scan thread, with no spare area. (Copied into
// a spare on a thread of its own, a page-cached image scanned slower, not
// faster: the carving then finds each piece in another core's cache, which
// costs more than the copy it no longer waits for, and the spare piece.)
// Without memory for the spares a disk's pieces are read when asked for too.
// A piece is what the disk could give of it, zeros only in the sectors it
// could not: an unreadable sector costs the analyzers that sector alone.
// The analyzers learn which sectors those are (MAnalyzeBuffer::IsUnreadable).
// A stopped scan reads nothing more: no piece is begun after the stop, and
// the piece under way is given up between the parts it is read in (a slow
// disk is read one request at a time, see fmplat::block::ReadStop).
class PieceReader {
public:
    PieceReader(IMDevice *device, IMCallback *callback, MAnalyzeBuffer *buffer, std::vector<MDeepPiece> pieces)
        : m_device(device), m_callback(callback), m_buffer(buffer), m_pieces(std::move(pieces))
    {
        m_readAhead = ReadsThroughPageCache(device);
        if (m_readAhead)
            return;
        bool spares = true;
        for (size_t i = 0; i < MAnalyzeBuffer::kSpares; ++i)
            spares = spares && m_buffer->SpareSectors(i);
        if (spares && !m_pieces.empty())
            m_thread = std::thread([this] { Work(); });
    }
    ~PieceReader()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // The next piece of the list; on success it is the buffer's sectors now.
    // False for a piece that could not be read, and for every piece once the
    // scan was stopped.
    bool Next()
    {
        if (!m_thread.joinable()) {
            const size_t index = m_taken++;
            AskAhead(index + 1);
            MUnreadable unreadable;
            const bool ok = ReadPiece(m_pieces[index], m_buffer->SectorAt(0), &unreadable);
            m_buffer->SetUnreadable(unreadable);
            return ok;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        const size_t index = m_taken;
        m_wake.wait(lock, [&] { return m_read > index || m_stopped; });
        if (m_read <= index)
            return false;
        const size_t spare = index % MAnalyzeBuffer::kSpares;
        const bool ok = m_ok[spare];
        // The area the analyzers are done with becomes that spare: free for
        // the reader again.
        if (ok) {
            m_buffer->TakeSpare(spare);
            m_buffer->SetUnreadable(m_unreadable[spare]);
        }
        ++m_taken;
        m_wake.notify_all();
        return ok;
    }

private:
    static bool Stopped(void *context)
    {
        auto *callback = static_cast<IMCallback *>(context);
        return callback && callback->IsCancelled();
    }

    bool ReadPiece(const MDeepPiece &p, quint8 *into, MUnreadable *unreadable)
    {
        unreadable->Clear();
        if (Stopped(m_callback))
            return false;
        const fmplat::block::ReadStop stop(&PieceReader::Stopped, m_callback, &m_pace);
        return ReadSalvaged(m_device, p.pos, into, p.bytes, unreadable);
    }

    // An image file: the kernel reads the piece after `index - 1` into its
    // cache meanwhile.
    void AskAhead(size_t index)
    {
        if (m_readAhead && index < m_pieces.size())
            ReadAheadOf(m_device, m_pieces[index].pos, m_pieces[index].bytes);
    }

    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (size_t index = 0; index < m_pieces.size(); ++index) {
            m_wake.wait(lock, [&] { return m_quit || index < m_taken + MAnalyzeBuffer::kSpares; });
            if (m_quit)
                return;
            if (Stopped(m_callback))
                break;
            const size_t spare = index % MAnalyzeBuffer::kSpares;
            quint8 *into = m_buffer->SpareSectors(spare);
            lock.unlock();
            AskAhead(index + 1);
            const MDeepPiece &p = m_pieces[index];
            MUnreadable unreadable;
            const bool ok = ReadPiece(p, into, &unreadable);
            lock.lock();
            // A piece given up part way is no piece: the scan was stopped.
            if (!ok && Stopped(m_callback))
                break;
            m_ok[spare] = ok;
            m_unreadable[spare] = unreadable;
            m_read = index + 1;
            m_wake.notify_all();
        }
        m_stopped = true;
        m_wake.notify_all();
    }

    IMDevice *m_device;
    IMCallback *m_callback;
    MAnalyzeBuffer *m_buffer;
    const std::vector<MDeepPiece> m_pieces;
    fmplat::block::ReadPace m_pace; // how large a piece of a read the disk answers in good time
    std::mutex m_mutex;
    std::condition_variable m_wake;
    size_t m_read = 0;  // pieces the reader has read (under the mutex)
    size_t m_taken = 0; // pieces handed to the analyzers (under the mutex)
    bool m_ok[MAnalyzeBuffer::kSpares] = {};
    MUnreadable m_unreadable[MAnalyzeBuffer::kSpares]; // of each spare's piece
    bool m_readAhead = false; // an image file: the kernel is asked to read each piece ahead
    bool m_quit = false;
    bool m_stopped = false; // the reader has ended (the list read, or the scan stopped)
    std::thread m_thread;
};

} // namespace

bool MDeep::ScanWholeDevice()
{
    const quint32 bpb = m_buffer->ValidBytes();
    std::vector<MDeepPiece> pieces;
    for (quint64 offset = 0; offset < m_size; offset += bpb)
        pieces.push_back({offset, bpb, offset == 0});
    m_sectorsDone = 0;
    m_tick = 0;
    ScanPieces(pieces);
    return true;
}

bool MDeep::ScanFreeRuns()
{
    m_tick = 0;
    const MClusterRunList runs = m_device->GetClusterMap();
    const quint32 capacity = m_buffer->CapacityBytes();
    std::vector<MDeepPiece> pieces;
    auto addRange = [&](quint64 start, quint64 end) {
        bool first = true;
        for (quint64 pos = start - start % m_sectorSize; pos < end; first = false) {
            const quint32 n = quint32(qMin<quint64>(capacity, end - pos));
            pieces.push_back({pos, n, first, start});
            pos += n;
        }
        if (first)
            pieces.push_back({start, 0, true, start}); // an empty range still moves the progress there
    };
    // What lies in front of the first cluster (the reserved sectors and FATs
    // of a FAT32 volume, the boot region and FAT of an exFAT one) is no
    // cluster of the map. A format that moved the clusters further in left
    // the old volume's directories and data there, so it is read like the
    // free clusters.
    if (!runs.isEmpty() && runs.first().offset >= m_sectorSize)
        addRange(0, qMin<quint64>(runs.first().offset, m_size));
    // Clusters whose state the map could not learn (their bitmap was on bad
    // sectors) may hold lost files as free ones do.
    for (const MClusterRun &run : runs)
        if (run.used != MCluster_Used)
            addRange(run.offset, run.offset + quint64(run.length) * m_sectorSize);
    ScanPieces(pieces);
    return true;
}

void MDeep::ScanPieces(const std::vector<MDeepPiece> &pieces)
{
    CreateAnalyzers();
    std::vector<MDeepPiece> reads;
    for (const MDeepPiece &piece : pieces)
        if (piece.bytes)
            reads.push_back(piece);
    PieceReader reader(m_device, m_callback, m_buffer.get(), std::move(reads));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const MDeepPiece &piece = pieces[i];
        if (piece.rangeStart)
            m_sectorsDone = piece.rangeOffset / m_sectorSize;
        if (IsCancelled()) {
            // Every range left is cleared once more, as each would find the
            // scan cancelled when it began.
            ClearAll();
            for (size_t j = i + 1; j < pieces.size(); ++j)
                if (pieces[j].rangeStart) {
                    m_sectorsDone = pieces[j].rangeOffset / m_sectorSize;
                    ClearAll();
                }
            break;
        }
        if (piece.bytes == 0)
            continue;
        const quint32 k = piece.bytes / m_sectorSize;
        Progress(m_sectorsDone + k);
        if (!reader.Next()) {
            // Past the end of the medium nothing more can be read (a map
            // built from a volume that claims more than it holds): the walk
            // stops instead of failing once per buffer up to the claimed size.
            if (IsPastMediumEnd(m_device, piece.pos))
                break;
            continue;
        }
        m_buffer->Reset();
        m_buffer->SetCount(k);
        HandBuffer(piece.pos);
    }
    FinishAll();
}

QByteArray MDeep::StateBytes() const
{
    uchar p[kStateBytes] = {};
    MBytes::PutLe(p, kStateClusterSize, m_clusterSize, 4);
    MBytes::PutLe(p, kStateReserved, m_reserved, 8);
    MBytes::PutLe(p, kStateSize, m_size, 8);
    MBytes::PutLe(p, kStateSectorSize, m_sectorSize, 2);
    MBytes::PutLe(p, kStateTotalSectors, m_totalSectors, 8);
    MBytes::PutLe(p, kStateSectorsDone, m_sectorsDone, 8);
    for (int i = 0; i < kStateAnalyzerCount; ++i)
        MBytes::PutLe(p, kStateAnalyzers + 4 * i, quint32(m_analyzerIds[i]), 4);
    MBytes::PutLe(p, kStateIdCounter, DeepIdCounter(), 8);
    return QByteArray(reinterpret_cast<const char *>(p), kStateBytes);
}

bool RestoreDeepIdFromState(const QByteArray &state)
{
    if (state.size() < kStateBytes)
        return false;
    SetDeepIdCounter(MBytes::Reader(state.constData(), size_t(state.size())).U64(kStateIdCounter));
    return true;
}

MDeep *MakeDeepFromState(const QByteArray &state, IMDevice *device, IMCallback *callback)
{
    if (!device || state.size() < kStateBytes)
        return nullptr;
    const MBytes::Reader saved(state.constData(), size_t(state.size()));
    const quint64 counter = saved.U64(kStateIdCounter);
    auto *deep = new MDeep(device, callback); // resets the counter to 100 ...
    SetDeepIdCounter(counter);                // ... so the saved value goes back afterwards
    QList<int> ids;
    for (int i = 0; i < kStateAnalyzerCount; ++i) {
        const quint32 id = saved.U32(size_t(kStateAnalyzers + 4 * i));
        if (id != 0)
            ids.append(int(id));
    }
    deep->SetAnalyzerIds(ids);
    deep->SetSectorsDone(saved.U64(kStateSectorsDone));
    return deep;
}

bool MDeep::SaveState(QString *path)
{
    return WriteDeepState(this, m_device, m_callback, path);
}
