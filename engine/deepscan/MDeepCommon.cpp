/*
 * Carves files out of the sectors a deep scan reads. Analyze matches sectors against an index
 * built on first use, turns a hit into a pending candidate and lets checks, walks and end finders
 * work out its size; EndCheck and Finish turn sized candidates into records, which leave through
 * Post. MAnalyzeFile wraps such a core as an analyzer and sets the root id before the first buffer
 * arrives, because BuildIndex hangs its folders there. The Shared functions reuse one process-wide
 * core, under a mutex, to judge a file head without making records.
 */
#include "deepscan/MDeepCommon.h"

#include <cstring>
#include <mutex>

#include "deepscan/MDeep.h"
#include "deepscan/MDeepFinders.h"
#include "deepscan/MDeepWalks.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MFilterConfig.h"

namespace {

MCarveSizeLimits &SizeLimits()
{
    static MCarveSizeLimits limits;
    return limits;
}

MCarveRecordSink &RecordSink()
{
    static MCarveRecordSink sink;
    return sink;
}

} // namespace

// An empty function brings the filter settings back, since EmitCandidate tests for one before
// calling it.
void SetCarveSizeLimits(MCarveSizeLimits limits) { SizeLimits() = std::move(limits); }
void SetCarveRecordSink(MCarveRecordSink sink) { RecordSink() = std::move(sink); }

MDeepCommon::MDeepCommon(IMDevice *device)
{
    Bind(device);
}

MDeepCommon::~MDeepCommon() = default;

// Switches device, manager and sector size but leaves the index, the pending candidates and the
// skip position as they are.
void MDeepCommon::Bind(IMDevice *device)
{
    m_device = device;
    // The fallback keeps the divisions and the s - 4 tail offset in EndCheck from ever working
    // with a zero sector size.
    m_sectorSize = device && device->GetSectorSize() ? device->GetSectorSize() : 512;
    m_fileManager = device ? device->GetFileManager() : nullptr;
    if (m_finders.empty())
        InitFinders();
}

void MDeepCommon::InitFinders()
{
    m_finders["default"] = std::make_shared<MDeepAnalyzeDefault>();
    m_finders["mkv"] = std::make_shared<MDeepAnalyzeMkv>();
    m_finders["psd"] = std::make_shared<MDeepAnalyzePsd>();
    m_finders["rar"] = std::make_shared<MDeepAnalyzeRar>();
    m_finders["jpg"] = std::make_shared<MDeepAnalyzeJpg>();
    m_finders["gif"] = std::make_shared<MDeepAnalyzeGif>();
    m_finders["pdf"] = std::make_shared<MDeepAnalyzePdf>();
}

IMDeepAnalyze *MDeepCommon::FinderFor(const QString &ext) const
{
    auto it = m_finders.find(ext);
    if (it == m_finders.end())
        it = m_finders.find(QStringLiteral("default"));
    return it == m_finders.end() ? nullptr : it->second.get();
}

// Passes the record on: an installed sink comes first, then the file manager. With neither, nobody
// takes it, so it is released here.
void MDeepCommon::Post(MFileRecord *record)
{
    if (RecordSink()) {
        RecordSink()(m_fileManager, record, MPost_Scan);
        return;
    }
    if (m_fileManager)
        static_cast<MFileManager *>(m_fileManager)->PostRecord(record, MPost_Scan);
    else
        record->Release(__func__, __LINE__);
}

void MDeepCommon::BuildIndex()
{
    if (m_indexBuilt)
        return;
    // The index is built once per core, even after Bind, so the pointers it holds into m_nodes and
    // m_byOffset stay valid.
    m_indexBuilt = true;
    QList<MFeatureNode> list;
    GetCarvedSignatures(&list);
    QList<QString> folderOrder;
    for (const MFeatureNode &n : list) {
        // A "txt" node without pattern stands for the plain-text rule; any
        // other node without pattern can never match.
        const bool textRule = n.pattern.isEmpty() && !m_textNode && n.ext.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
        if (n.pattern.isEmpty() && !textRule)
            continue;
        // Each copy is a separate heap object, so raw pointers to it survive the growth of
        // m_nodes.
        m_nodes.push_back(std::make_unique<MFeatureNode>(n));
        MFeatureNode *node = m_nodes.back().get();
        if (textRule) {
            m_textNode = node;
            const QString lower = node->ext.toLower();
            if (!m_folderByExt.contains(lower)) {
                node->id = NextDeepId();
                m_folderByExt.insert(lower, node->id);
                folderOrder.append(lower);
            }
            continue;
        }
        m_byExt[node->ext].push_back(node);
        const QString lower = node->ext.toLower();
        // Only the first signature of an extension gets a new id here, which is also its folder's
        // id. Later ones keep the id they came with; if that is 0, EmitCandidate finds the folder
        // by name.
        if (!m_folderByExt.contains(lower)) {
            node->id = NextDeepId();
            m_folderByExt.insert(lower, node->id);
            folderOrder.append(lower);
        }
        // Only the first pattern byte is indexed: a signature starting with 0x50 at offset 0 lands
        // in m_byOffset[0][0x50]. PatternMatches checks the rest.
        const MPatternByte &first = node->pattern.first();
        m_byOffset[int(first.offset)][first.value].push_back(node);
    }
    const quint64 rootId =
        m_fileManager ? static_cast<MFileManager *>(m_fileManager)->GetRootId() : 0;
    // Only the folder records are dropped. The ids stay in m_folderByExt, which HasExtension
    // answers from.
    if (m_headerChecksOnly)
        folderOrder.clear();
    for (const QString &ext : folderOrder) {
        MFileRecord *folder = NewFileRecord();
        if (!folder)
            continue;
        folder->Attribute = MATTR_FOLDER;
        folder->id = m_folderByExt.value(ext);
        folder->parentId = rootId;
        folder->Name = ext;
        Post(folder);
    }
    m_buckets.clear();
    // The map runs in rising offset order, which lets MatchSector stop at the first bucket out of
    // reach.
    for (auto &[offset, byValue] : m_byOffset) {
        Bucket b;
        b.offset = offset;
        b.lists.fill(nullptr);
        for (auto &[value, nodes] : byValue)
            b.lists[value] = &nodes;
        m_buckets.push_back(b);
    }
}

bool MDeepCommon::HasExtension(const QString &ext) const { return m_folderByExt.contains(ext.toLower()); }

// Returns 0 for an unknown extension, the value EmitCandidate takes as no folder.
quint64 MDeepCommon::FolderForName(const QString &ext) const { return m_folderByExt.value(ext.toLower(), 0); }

static bool PatternMatches(const MFeatureNode &node, const quint8 *d, quint32 avail)
{
    for (const MPatternByte &p : node.pattern) {
        // A pattern byte beyond the bytes at hand cannot be confirmed: no match.
        if (p.offset >= avail || d[p.offset] != p.value)
            return false;
    }
    return true;
}

// The byte at a bucket's offset picks the list to compare, and the earliest listed signature that
// fits wins. That first byte must lie inside the sector, while later pattern bytes may lie beyond
// it, up to avail.
const MFeatureNode *MDeepCommon::MatchSector(const quint8 *d, quint32 avail) const
{
    const quint32 limit = qMin(avail, m_sectorSize);
    for (const Bucket &b : m_buckets) {
        if (quint32(b.offset) >= limit)
            break;
        const std::vector<const MFeatureNode *> *list = b.lists[d[b.offset]];
        if (!list)
            continue;
        for (const MFeatureNode *n : *list) {
            if (PatternMatches(*n, d, avail))
                return n;
        }
        return nullptr; // only the first bucket that has a list is tried
    }
    return nullptr;
}

std::unique_ptr<MDeepCandidate> MDeepCommon::MakeCandidate(const MFeatureNode &node, const quint8 *sector,
                                                           quint32 avail, quint64 start)
{
    auto c = std::make_unique<MDeepCandidate>();
    c->ext = node.ext;
    c->folderId = node.id;
    c->maxSize = node.maxSize;
    c->minSize = node.minSize;
    c->start = start;
    // The refinements read header fields only from the bytes at hand.
    const MBytes::Reader header(sector, avail);
    if (!AcceptJpeg(c.get(), header, start))
        return nullptr;
    Refine(c.get(), header, start);
    if (c->rejected)
        return nullptr;
    // Taken before the finder runs, so a size from FindEnd never counts as walked. Analyze skips
    // sectors only on the strength of a walked size.
    c->walked = c->size != 0 && !c->unverified;
    if (c->size == 0) {
        if (IMDeepAnalyze *f = FinderFor(c->ext))
            f->FindEnd(this, c.get(), sector, start, true);
    }
    return c;
}

void MDeepCommon::Analyze(quint64 offset, IMAnalyzeBuffer *buffer, QList<MDeepCandidate *> *out)
{
    BuildIndex();
    const quint32 s = m_sectorSize;
    // Positions below are computed with this core's sector size, so a buffer divided differently
    // would yield wrong offsets.
    if (!buffer || buffer->SectorSize() != s)
        return;
    const quint32 count = buffer->SectorCount();
    const quint32 valid = buffer->ValidBytes();
    // The walks of the candidates found here read what this buffer holds from it.
    struct ViewScope {
        // Held by reference so that leaving Analyze empties m_view itself; otherwise a later walk
        // could read through a pointer into a buffer that has moved on.
        MScanView &view;
        ~ViewScope() { view = MScanView(); }
    } scope{m_view};
    if (count != 0)
        m_view = MScanView{offset, buffer->SectorAt(0), valid, &m_pool};
    for (quint32 i = 0; i < count; ++i) {
        const quint8 *d = buffer->SectorAt(i);
        const quint64 o = offset + quint64(i) * s;
        if (o < m_skipUntil)
            continue; // inside a compressed file whose extent its walk proved
        // Runs before matching, so older candidates are judged against this sector before one that
        // starts in it joins the list.
        EndCheck(d, o);
        // Counts to the end of the valid data, not of the sector: with 8192 valid bytes and
        // 512-byte sectors, i = 2 leaves 7168. A signature may therefore run on into the next
        // sectors.
        const quint32 avail = valid - i * s;
        const MFeatureNode *node = MatchSector(d, avail);
        std::unique_ptr<MDeepCandidate> c;
        if (node) {
            // Marked before the checks, so the sector stays marked even if MakeCandidate rejects
            // the match.
            buffer->Mark(i, 1, true);
            c = MakeCandidate(*node, d, avail, o);
        } else if (StartsText(d, avail, o)) {
            // Plain text has no signature: it starts where text follows the
            // end of a file whose size is known (or nothing pending).
            c = std::make_unique<MDeepCandidate>();
            c->ext = m_textNode->ext;
            c->folderId = m_textNode->id;
            c->maxSize = m_textNode->maxSize;
            c->minSize = m_textNode->minSize;
            c->start = o;
            c->size = TextEnd(*c);
            if (c->size == 0)
                c.reset();
            else
                buffer->Mark(i, 1, true);
        }
        if (!c)
            continue;
        // With 512-byte sectors, a png at 4096 with a walked size of 10000 gives 14096: sectors up
        // to 13824 are passed over and 14336 is examined next. A candidate that does not qualify
        // resets this to 0.
        m_skipUntil = c->walked && !SearchedInside(c->ext) ? c->start + c->size : 0;
        if (out)
            out->append(c.get());
        m_pending.push_back(std::move(c));
    }
}

// Every sector is a possible file start, also inside other files: pictures
// inside documents, archives, mails, audio tags and camera files are found
// that way. Only inside a file of a compressed format whose walk proved its
// extent is no other file looked for, since nothing is stored there as it is.
bool MDeepCommon::SearchedInside(const QString &ext)
{
    static const QStringList compressed{QStringLiteral("gz"), QStringLiteral("bz2"), QStringLiteral("xz"),
                                        QStringLiteral("7z"), QStringLiteral("ogg"), QStringLiteral("png"),
                                        QStringLiteral("jxl")};
    return !compressed.contains(ext, Qt::CaseInsensitive);
}

// Acts only on sectors that could be a file's last: the final four bytes are all 0x00 or all 0xFF,
// while the first four are neither.
void MDeepCommon::EndCheck(const quint8 *d, quint64 o)
{
    if (m_pending.empty())
        return;
    const quint32 s = m_sectorSize;
    const MBytes::Reader sector(d, s);
    const quint32 head = sector.U32(0);
    const quint32 tail = sector.U32(s - 4);
    if ((tail != 0 && tail != 0xFFFFFFFFu) || head == 0 || head == 0xFFFFFFFFu)
        return;
    MDeepCandidate *last = m_pending.back().get();
    // The newest candidate's start closes the one before it if that has no size yet: starts at
    // 4096 and 20480 give 16384 bytes.
    if (m_pending.size() >= 2) {
        MDeepCandidate *prev = m_pending[m_pending.size() - 2].get();
        if (prev->size == 0)
            prev->size = last->start - prev->start;
    }
    if (last->size == 0 && o - last->start > last->minSize) {
        if (IMDeepAnalyze *f = FinderFor(last->ext))
            f->FindEnd(this, last, d, o, false);
    }
    // Keeps the list short during a long scan. The newest candidate is set aside first because its
    // end may still be open, and Finish discards whatever has no size.
    if (m_pending.size() > 20) {
        std::unique_ptr<MDeepCandidate> keep = std::move(m_pending.back());
        m_pending.pop_back();
        Finish(false);
        m_pending.push_back(std::move(keep));
    }
}

// Candidates whose size is still 0 are dropped without a record.
void MDeepCommon::Finish(bool)
{
    for (const auto &c : m_pending) {
        if (c->size != 0)
            EmitCandidate(*c);
    }
    m_pending.clear();
}

// Drops pending files without records. The skip position must go too, or a new pass from a lower
// offset would ignore the sectors before it.
void MDeepCommon::Clear()
{
    m_pending.clear();
    m_skipUntil = 0;
}

void MDeepCommon::EmitCandidate(const MDeepCandidate &c)
{
    if (m_sectorSize == 0 || c.size == 0 || !m_device)
        return;
    MFileRecord *record = NewFileRecord();
    if (!record)
        return;
    quint64 size = c.size;
    {
        // Size limits of the filter settings ("filesize" group).
        const auto [min, max] = SizeLimits() ? SizeLimits()(c.ext)
                                             : std::make_pair(MFilterConfig::Instance().GetFileSizeMin(c.ext),
                                                              MFilterConfig::Instance().GetFileSizeMax(c.ext));
        // A maximum of 0 switches off the minimum as well. Dividing before multiplying keeps max *
        // 3 from overflowing: 1003 gives 600 + 1 = 601.
        if (max != 0) {
            if (size >= max)
                size = max / 5 * 3 + (max % 5) * 3 / 5; // max x 0.6, rounded down
            else if (size <= min)
                size = min;
        }
    }
    const quint64 id = NextDeepId();
    record->id = id;
    record->parentId = c.folderId;
    // A start of 1048576 with 512-byte sectors and id 17 gives 2048_17.jpg.
    record->Name = QStringLiteral("%1_%2.%3").arg(c.start / m_sectorSize).arg(id).arg(c.ext);
    record->Size = size;
    record->entryOffset = c.start;
    record->Attribute = MATTR_FILE | MATTR_CARVED | MATTR_HEADER_OK | (c.unverified ? quint32(MATTR_CARVED_UNCHECKED) : 0u);
    const quint32 cluster = m_device->GetClusterSize() ? m_device->GetClusterSize() : m_sectorSize;
    // Rounds up to whole clusters: 10000 bytes in 4096-byte clusters take 3.
    record->extents = NewRunNode(m_device->OffsetToCluster(c.start), (size + cluster - 1) / cluster);
    if (record->parentId == 0) {
        const int dot = record->Name.lastIndexOf(QLatin1Char('.'));
        record->parentId = dot >= 0 ? m_folderByExt.value(record->Name.mid(dot + 1).toLower(), 0) : 0;
    }
    Post(record);
}

// With a hint, only that type's signatures are tried and the hint comes back as the caller spelled
// it. Without one, the type is worked out from the index. An empty result means no match.
QString MDeepCommon::Detect(quint64 start, const quint8 *head, quint32 length, const QString &hint)
{
    if (!head || length == 0)
        return {};
    // Type checks read up to a whole sector: work on a zero-padded copy.
    std::vector<quint8> sector(qMax(m_sectorSize, length), 0);
    std::memcpy(sector.data(), head, length);
    if (!hint.isEmpty()) {
        auto it = m_byExt.find(hint.toLower());
        if (it == m_byExt.end()) {
            // Plain text has no signature: its head is judged as text in
            // any script and encoding, else every text file would count as
            // damaged.
            if (m_textNode && hint.compare(m_textNode->ext, Qt::CaseInsensitive) == 0)
                return MCarveWalk::LooksLikeNamedText(head, length) ? hint : QString();
            return {};
        }
        for (const MFeatureNode *n : it->second) {
            if (PatternMatches(*n, head, length))
                return hint;
        }
        return {};
    }
    // Passes the real length, so the zeros of the padding cannot complete a pattern.
    const MFeatureNode *node = MatchSector(sector.data(), length);
    if (!node)
        return {};
    // The walks that read a whole file for its end have nothing to add here.
    m_detecting = true;
    std::unique_ptr<MDeepCandidate> c = MakeCandidate(*node, sector.data(), length, start);
    m_detecting = false;
    return c ? c->ext : QString();
}

// ---- MAnalyzeFile ----

MAnalyzeFile::MAnalyzeFile(IMDevice *clone, IMCallback *callback) : m_callback(callback)
{
    m_deviceSize = clone->GetSize();
    m_sectorSize = clone->GetSectorSize();
    m_fileManager = clone->GetFileManager();
    m_rootId = NextDeepId();
    // Must happen before the first Analyze, when BuildIndex reads the root id as the parent of its
    // folders.
    if (auto *fm = static_cast<MFileManager *>(m_fileManager)) {
        fm->SetRootId(m_rootId);
        fm->SetCallback(callback);
    }
    m_cores.append(new MDeepCommon(clone));
}

MAnalyzeFile::~MAnalyzeFile() = default;

MDeepCommon *MAnalyzeFile::Core() const
{
    return m_cores.isEmpty() ? nullptr : static_cast<MDeepCommon *>(m_cores.first());
}

bool MAnalyzeFile::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    QList<MDeepCandidate *> found;
    for (IMAnalyzeFile *core : m_cores) {
        // On cancel this core drops its pending files and later cores are not run, yet the result
        // is still true.
        if (m_callback && m_callback->IsCancelled()) {
            core->Clear();
            break;
        }
        core->Analyze(offset, buffer, &found);
    }
    if (!found.isEmpty()) {
        for (IMAnalyzeFile *core : m_cores)
            core->OnFound(found);
    }
    return true;
}

bool MAnalyzeFile::AnalyzeFinish(bool flag)
{
    for (IMAnalyzeFile *core : m_cores)
        core->Finish(flag);
    return true;
}

void MAnalyzeFile::Clear()
{
    for (IMAnalyzeFile *core : m_cores)
        core->Clear();
}

// The destructor does not release the cores, so they must go here first. The object is gone when
// this returns.
void MAnalyzeFile::Release()
{
    for (IMAnalyzeFile *core : m_cores)
        core->Release();
    m_cores.clear();
    delete this;
}

// ---- shared core ----

static std::recursive_mutex g_sharedMutex;

// Takes no lock itself. Bind can move the one core to another device, so the wrappers below hold
// g_sharedMutex both for this call and while they use the result.
MDeepCommon *SharedDeepCore(IMDevice *device)
{
    static MDeepCommon *core = nullptr;
    if (!core) {
        core = new MDeepCommon(device); // lives until the process ends
        // A check runs on any thread at any time after a scan (the preview
        // loader's): it must not start the checked volume's tree builder,
        // which would place folders into a finished tree and ask the scan's
        // callback, whose owner may have freed it.
        core->SetHeaderChecksOnly();
    } else if (core->GetDevice() != device) {
        core->Bind(device);
    }
    core->BuildIndex();
    return core;
}

bool SharedHasSignature(IMDevice *device, const QString &ext)
{
    std::lock_guard<std::recursive_mutex> lock(g_sharedMutex);
    return SharedDeepCore(device)->HasExtension(ext);
}

QString SharedDetect(IMDevice *device, quint64 start, const quint8 *head, quint32 length, const QString &hint)
{
    // Held until Detect has returned, or another thread could rebind the core halfway through.
    std::lock_guard<std::recursive_mutex> lock(g_sharedMutex);
    return SharedDeepCore(device)->Detect(start, head, length, hint);
}
