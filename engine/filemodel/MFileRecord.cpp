#include "filemodel/MFileRecord.h"

#include <mutex>
#include <unordered_set>

namespace {
std::mutex g_registryMutex;
std::unordered_set<const MFileRecord *> g_registry;
} // namespace

MFileRecord *NewFileRecord()
{
    auto *record = new MFileRecord;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    g_registry.insert(record);
    return record;
}

bool IsRegisteredRecord(const MFileRecord *record, bool remove)
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = g_registry.find(record);
    if (it == g_registry.end())
        return false;
    if (remove)
        g_registry.erase(it);
    return true;
}

quint64 RegisteredRecordCount()
{
    std::lock_guard<std::mutex> lock(g_registryMutex);
    return g_registry.size();
}

#include <cstring>

#include "filemodel/MFileManager.h"

bool MFileRecord::Release(const char *function, int line)
{
    (void)function;
    (void)line;
    const bool wasRegistered = IsRegisteredRecord(this, true);
    if (wasRegistered && !parent && !nextSibling && !firstChild) {
        if (FileManager)
            static_cast<MFileManager *>(FileManager)->DetachRecord(this);
        FreeExtentList(extents);
        extents = nullptr;
        delete this;
    }
    return wasRegistered;
}

static bool IsRunList(const MExtentNode *list) { return list && list->type == MEXT_RUN && list->payload; }

quint32 MFileRecord::ClusterSizeFromExtents() const
{
    if (!extents || dataSize == 0)
        return 0;
    const quint64 clusters = ExtentClusterCount(extents);
    if (clusters == 0)
        return 0;
    const quint64 quotient = dataSize / clusters;
    if (quotient % 512 != 0 || quotient > 0xFFFFFFFFULL)
        return 0;
    return quint32(quotient);
}

qint64 MFileRecord::FirstRunOffset(quint32 clusterSize) const
{
    if (!IsRunList(extents))
        return -1;
    if (clusterSize == 0) {
        const quint64 clusters = ExtentRunClusterTotal(extents);
        if (dataSize == 0 || clusters == 0 || (dataSize / clusters) % 512 != 0)
            return -1;
        return 0;
    }
    return qint64(static_cast<const MRunPayload *>(extents->payload)->start * clusterSize);
}

MExtentNode *NewRunNode(quint64 start, quint64 count)
{
    auto *node = new MExtentNode;
    node->type = MEXT_RUN;
    node->payload = new MRunPayload{start, count};
    return node;
}

// Byte payloads keep their length in front (u16 for resident data, u32 for a
// path), as the saved-scan file stores them.
MExtentNode *NewExtentNode(quint8 type, quint32 length)
{
    auto *node = new MExtentNode;
    node->type = type;
    switch (type) {
    case MEXT_RUN:
        node->payload = new MRunPayload{0, 0};
        break;
    case MEXT_RESIDENT: {
        if (length == 0)
            break;
        const quint16 n = quint16(qMin<quint32>(length, 0xFFFF));
        auto *bytes = new quint8[std::size_t(n) + 2]();
        std::memcpy(bytes, &n, 2);
        node->payload = bytes;
        break;
    }
    case MEXT_SNAPSHOT:
        node->payload = new qint32(0);
        break;
    case MEXT_VALID:
        node->payload = new quint64(0);
        break;
    case MEXT_PATH: {
        if (length == 0)
            break;
        auto *bytes = new quint8[4 + length]();
        std::memcpy(bytes, &length, 4);
        node->payload = bytes;
        break;
    }
    default:
        break;
    }
    return node;
}

static void FreePayload(MExtentNode *node)
{
    switch (node->type) {
    case MEXT_RUN:
        delete static_cast<MRunPayload *>(node->payload);
        break;
    case MEXT_RESIDENT:
    case MEXT_PATH:
        delete[] static_cast<quint8 *>(node->payload);
        break;
    case MEXT_SNAPSHOT:
        delete static_cast<qint32 *>(node->payload);
        break;
    case MEXT_VALID:
        delete static_cast<quint64 *>(node->payload);
        break;
    default:
        break;
    }
    node->payload = nullptr;
}

static MExtentNode *CopyNode(const MExtentNode *src)
{
    auto *node = new MExtentNode;
    node->type = src->type;
    if (!src->payload)
        return node;
    switch (src->type) {
    case MEXT_RUN:
        node->payload = new MRunPayload(*static_cast<const MRunPayload *>(src->payload));
        break;
    case MEXT_RESIDENT: {
        const quint16 n = ResidentLength(src);
        auto *bytes = new quint8[std::size_t(n) + 2];
        std::memcpy(bytes, src->payload, 2 + n);
        node->payload = bytes;
        break;
    }
    case MEXT_PATH: {
        quint32 n = 0;
        std::memcpy(&n, src->payload, 4);
        auto *bytes = new quint8[4 + n];
        std::memcpy(bytes, src->payload, 4 + n);
        node->payload = bytes;
        break;
    }
    case MEXT_SNAPSHOT:
        node->payload = new qint32(*static_cast<const qint32 *>(src->payload));
        break;
    case MEXT_VALID:
        node->payload = new quint64(*static_cast<const quint64 *>(src->payload));
        break;
    default:
        break;
    }
    return node;
}

MExtentNode *CopyExtentList(const MExtentNode *list)
{
    MExtentNode *head = nullptr;
    MExtentNode **tail = &head;
    for (const MExtentNode *node = list; node; node = node->next) {
        *tail = CopyNode(node);
        tail = &(*tail)->next;
    }
    return head;
}

void FreeExtentList(MExtentNode *list)
{
    while (list) {
        MExtentNode *next = list->next;
        FreePayload(list);
        delete list;
        list = next;
    }
}

quint64 ExtentRunClusterTotal(const MExtentNode *list)
{
    if (!IsRunList(list))
        return 0;
    quint64 total = 0;
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type == MEXT_RUN && node->payload)
            total += static_cast<const MRunPayload *>(node->payload)->count;
    }
    return total;
}

quint64 ExtentClusterCount(const MExtentNode *list)
{
    if (list && list->type == MEXT_RESIDENT)
        return 1;
    return ExtentRunClusterTotal(list);
}

quint64 ExtentClusterAt(const MExtentNode *list, quint64 index)
{
    if (!IsRunList(list))
        return 0;
    quint64 before = 0;
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type != MEXT_RUN || !node->payload)
            return 0;
        const auto *run = static_cast<const MRunPayload *>(node->payload);
        if (before + run->count >= index)
            return run->start + (index - before);
        before += run->count;
    }
    return 0;
}

void ScaleRuns(MExtentNode *list, quint64 a, quint64 b, quint64 c)
{
    if (c == 0)
        return;
    for (MExtentNode *node = list; node; node = node->next) {
        if (node->type == MEXT_RESIDENT)
            return;
        if (node->type == MEXT_RUN && node->payload) {
            auto *run = static_cast<MRunPayload *>(node->payload);
            run->start = (a + b * run->start) / c;
        }
    }
}

quint16 ResidentLength(const MExtentNode *node)
{
    if (!node || node->type != MEXT_RESIDENT || !node->payload)
        return 0;
    quint16 n = 0;
    std::memcpy(&n, node->payload, 2);
    return n;
}

const quint8 *ResidentBytes(const MExtentNode *node)
{
    if (!node || node->type != MEXT_RESIDENT || !node->payload)
        return nullptr;
    return static_cast<const quint8 *>(node->payload) + 2;
}

MExtentNode *NewResidentNode(const void *bytes, quint16 length)
{
    MExtentNode *node = NewExtentNode(MEXT_RESIDENT, length);
    if (length && node->payload)
        std::memcpy(static_cast<quint8 *>(node->payload) + 2, bytes, length);
    return node;
}

MExtentNode *NewPathNode(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    MExtentNode *node = NewExtentNode(MEXT_PATH, quint32(utf8.size()));
    if (!utf8.isEmpty() && node->payload)
        std::memcpy(static_cast<quint8 *>(node->payload) + 4, utf8.constData(), size_t(utf8.size()));
    return node;
}

MExtentNode *NewSnapshotNode(qint32 snapshot)
{
    MExtentNode *node = NewExtentNode(MEXT_SNAPSHOT, 4);
    *static_cast<qint32 *>(node->payload) = snapshot;
    return node;
}

MExtentNode *NewValidNode(quint64 length)
{
    MExtentNode *node = NewExtentNode(MEXT_VALID, 8);
    *static_cast<quint64 *>(node->payload) = length;
    return node;
}

quint64 ExtentValidLength(const MExtentNode *list)
{
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type == MEXT_VALID && node->payload)
            return *static_cast<const quint64 *>(node->payload);
    }
    return ~0ULL;
}

QString ExtentPath(const MExtentNode *node)
{
    if (!node || node->type != MEXT_PATH || !node->payload)
        return {};
    quint32 n = 0;
    std::memcpy(&n, node->payload, 4);
    return QString::fromUtf8(reinterpret_cast<const char *>(node->payload) + 4, int(n));
}

qint32 ExtentSnapshot(const MExtentNode *node)
{
    if (!node || node->type != MEXT_SNAPSHOT || !node->payload)
        return -1;
    return *static_cast<const qint32 *>(node->payload);
}
