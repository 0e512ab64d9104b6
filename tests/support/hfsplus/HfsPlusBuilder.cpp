/*
 * Lays out a small HFS+ volume in memory from the folders and files added to the builder, with an
 * optional journal that keeps older catalog nodes. Build packs the catalog once just to count its
 * nodes, gives metadata and file data their blocks through one advancing cursor, and then packs
 * the catalog again with the real extents. Deleted items appear in the old leaf copies and their
 * bytes stay on the volume, but the live catalog omits them. Structures are filled in zeroed
 * buffers, so a field that is not set reads as zero.
 */
#include "HfsPlusBuilder.h"

#include <algorithm>
#include <QFile>

namespace hfstest {
namespace {

// Big-endian, as HFS+ stores its numbers. Only the low 16 bits of v are kept, and b must already
// reach past at + 1.
void Put16(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}
void Put32(QByteArray &b, int at, quint32 v)
{
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xFFFF);
}
void Put64(QByteArray &b, int at, quint64 v)
{
    Put32(b, at, quint32(v >> 32));
    Put32(b, at + 4, quint32(v));
}
// Little-endian, for the journal header and block list only; the volume's own structures use the
// Put functions above.
void PutLe32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}
void PutLe64(QByteArray &b, int at, quint64 v)
{
    PutLe32(b, at, quint32(v));
    PutLe32(b, at + 4, quint32(v >> 32));
}

// The length field does not count its own two bytes: a three-letter name gives a 14-byte key whose
// length field says 12.
QByteArray Key(quint32 parentId, const QString &name)
{
    QByteArray k(8 + 2 * name.size(), '\0');
    Put16(k, 0, 6 + 2 * name.size());
    Put32(k, 2, parentId);
    Put16(k, 6, name.size());
    for (int i = 0; i < name.size(); ++i)
        Put16(k, 8 + 2 * i, name.at(i).unicode());
    return k;
}

// HFS+ orders catalog keys by parent id, then by name without regard to case
// (an empty name, the thread records, first).
bool KeyLess(quint32 pa, const QString &na, quint32 pb, const QString &nb)
{
    if (pa != pb)
        return pa < pb;
    // Both names are folded first, so "B" sorts after "a"; when one name is the start of the
    // other, the shorter comes first.
    const QString fa = na.toLower(), fb = nb.toLower();
    for (int i = 0; i < std::min(fa.size(), fb.size()); ++i)
        if (fa.at(i) != fb.at(i))
            return fa.at(i).unicode() < fb.at(i).unicode();
    return fa.size() < fb.size();
}

// Writes an 80-byte fork description: size, clump size, total blocks and eight extent slots. The
// total counts every extent, even those past the eighth that get no slot, so a deleted file in ten
// pieces shows its full block count but only eight places.
void PutFork(QByteArray &b, int at, quint64 logicalSize, quint32 blockSize, const std::vector<BuiltExtent> &extents)
{
    quint32 total = 0;
    for (const auto &e : extents)
        total += e.blockCount;
    Put64(b, at, logicalSize);
    Put32(b, at + 8, blockSize);
    Put32(b, at + 12, total);
    for (std::size_t i = 0; i < extents.size() && i < 8; ++i) {
        Put32(b, at + 16 + 8 * int(i), extents[i].startBlock);
        Put32(b, at + 20 + 8 * int(i), extents[i].blockCount);
    }
}

// Builds node 0 of a B-tree, which holds three records: the tree header at 14, a reserved one at
// 120 and the node map at 248. An empty tree passes 0 for depth, root and leaves.
QByteArray HeaderNode(quint32 nodeSize, quint16 depth, quint32 root, quint32 leafRecords, quint32 firstLeaf,
                      quint32 lastLeaf, quint16 maxKeyLength, quint32 totalNodes, quint32 usedNodes,
                      quint32 clumpSize, quint32 attributes)
{
    QByteArray n(nodeSize, '\0');
    n[8] = char(1); // header node
    Put16(n, 10, 3);
    const int r = 14;
    Put16(n, r + 0, depth);
    Put32(n, r + 2, root);
    Put32(n, r + 6, leafRecords);
    Put32(n, r + 10, firstLeaf);
    Put32(n, r + 14, lastLeaf);
    Put16(n, r + 18, nodeSize);
    Put16(n, r + 20, maxKeyLength);
    Put32(n, r + 22, totalNodes);
    // The field holds the free nodes, not the used ones.
    Put32(n, r + 26, totalNodes - usedNodes);
    Put32(n, r + 32, clumpSize);
    Put32(n, r + 38, attributes);
    // Map record: one bit per node in use, most significant bit first.
    for (quint32 i = 0; i < usedNodes; ++i)
        n[248 + int(i / 8)] = char(quint8(n[248 + int(i / 8)]) | (0x80 >> (i % 8)));
    // Record offsets are stored backwards from the node's end; the fourth entry marks where free
    // space starts, which here is the table itself, as the map record fills everything before it.
    Put16(n, nodeSize - 2, 14);
    Put16(n, nodeSize - 4, 120);
    Put16(n, nodeSize - 6, 248);
    Put16(n, nodeSize - 8, nodeSize - 8);
    return n;
}

} // namespace

HfsPlusBuilder::HfsPlusBuilder(quint32 blockSize, quint32 totalBlocks)
    : m_blockSize(blockSize), m_totalBlocks(totalBlocks)
{
}

quint32 HfsPlusBuilder::AddFolder(quint32 parentId, const QString &name, bool deleted)
{
    BuiltItem it;
    it.folder = true;
    it.deleted = deleted;
    // Ids are handed out in the order of adding, shared by files and folders, starting at 16. The
    // caller passes the returned id as the parent of later items.
    it.id = m_nextId++;
    it.parentId = parentId;
    it.name = name;
    it.createDate = 3786912000u;
    it.modifyDate = 3786912000u;
    m_items.push_back(it);
    return it.id;
}

quint32 HfsPlusBuilder::AddFile(quint32 parentId, const QString &name, const QByteArray &data, const FileOptions &opts)
{
    BuiltItem it;
    it.deleted = opts.deleted;
    // Reuse counts only for a deleted file; on a live one the option is ignored.
    it.firstBlockReused = opts.deleted && opts.reuseFirstBlock;
    it.id = m_nextId++;
    it.parentId = parentId;
    it.name = name;
    it.data = data;
    it.createDate = opts.createDate;
    it.modifyDate = opts.modifyDate;
    // Extents are placed by Build; remember the wish as the count of empty extents.
    it.extents.resize(std::max(1, opts.fragments));
    m_items.push_back(it);
    return it.id;
}

// Turns items into catalog records in key order, two for each item plus two for the root folder,
// which is never in the list itself. Fork data comes from the items' extents as they stand, so the
// places are real only once Build has set them.
std::vector<HfsPlusBuilder::Record> HfsPlusBuilder::RecordsFor(const std::vector<const BuiltItem *> &items) const
{
    std::vector<Record> out;
    // Counts children within the given list only, so a folder's count includes deleted children in
    // the old copies and leaves them out in the live catalog.
    auto valence = [&](quint32 folderId) {
        quint32 n = 0;
        for (const BuiltItem *c : items)
            n += c->parentId == folderId;
        return n;
    };
    auto folderRecord = [&](quint32 parent, const QString &name, quint32 id, quint32 date) {
        QByteArray d(88, '\0');
        Put16(d, 0, 1);
        Put32(d, 4, valence(id));
        Put32(d, 8, id);
        for (int at = 12; at <= 28; at += 4)
            Put32(d, at, date);
        // Octal file mode: a directory with permissions 755.
        Put16(d, 42, 040755);
        out.push_back({parent, name, Key(parent, name) + d});
    };
    // A thread record is keyed by the item's own id and an empty name, and leads back to its
    // parent and name. Type 3 is for folders, 4 for files.
    auto thread = [&](quint16 type, quint32 id, quint32 parent, const QString &name) {
        QByteArray d(10 + 2 * name.size(), '\0');
        Put16(d, 0, type);
        Put32(d, 4, parent);
        Put16(d, 8, name.size());
        for (int i = 0; i < name.size(); ++i)
            Put16(d, 10 + 2 * i, name.at(i).unicode());
        out.push_back({id, QString(), Key(id, QString()) + d});
    };
    folderRecord(1, m_volumeName, kRootId, 3786912000u);
    thread(3, kRootId, 1, m_volumeName);
    for (const BuiltItem *it : items) {
        if (it->folder) {
            folderRecord(it->parentId, it->name, it->id, it->createDate);
            thread(3, it->id, it->parentId, it->name);
            continue;
        }
        QByteArray d(248, '\0');
        Put16(d, 0, 2);
        Put16(d, 2, 2); // thread record exists
        Put32(d, 8, it->id);
        Put32(d, 12, it->createDate);
        Put32(d, 16, it->modifyDate);
        Put32(d, 20, it->modifyDate);
        Put32(d, 24, it->modifyDate);
        Put16(d, 42, 0100644);
        // The data fork sits at 88; the resource fork after it, at 168, stays zero and so is
        // empty.
        PutFork(d, 88, quint64(it->data.size()), m_blockSize, it->extents);
        out.push_back({it->parentId, it->name, Key(it->parentId, it->name) + d});
        thread(4, it->id, it->parentId, it->name);
    }
    // Leaves must hold records in ascending key order, and threads carry other parent ids than
    // their items, so the whole list is sorted at once.
    std::sort(out.begin(), out.end(),
              [](const Record &a, const Record &b) { return KeyLess(a.parentId, a.name, b.parentId, b.name); });
    return out;
}

// Fills leaves greedily in record order, numbering them from firstNodeNumber. An empty result
// means some record would run past a node's end. firstKeys, when given, receives the first record
// of each leaf, from which Build makes the index.
std::vector<QByteArray> HfsPlusBuilder::PackLeaves(const std::vector<Record> &records, quint32 firstNodeNumber,
                                                   std::vector<Record> *firstKeys) const
{
    std::vector<std::vector<const Record *>> groups(1);
    // 14 bytes of node descriptor and 2 for the free-space offset; each record then costs its
    // bytes plus 2 for its own offset.
    quint32 used = 14 + 2;
    for (const Record &r : records) {
        const quint32 need = quint32(r.bytes.size()) + 2;
        // A record too large for any node still gets a group of its own here, and is caught when
        // the node is filled.
        if (used + need > m_nodeSize && !groups.back().empty()) {
            groups.emplace_back();
            used = 14 + 2;
        }
        groups.back().push_back(&r);
        used += need;
    }
    std::vector<QByteArray> nodes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QByteArray n(m_nodeSize, '\0');
        const quint32 self = firstNodeNumber + quint32(g);
        // Forward and backward links join the leaves; 0 ends the chain, as node 0 is the header.
        // Three leaves from 1 link forward as 2, 3, 0.
        Put32(n, 0, g + 1 < groups.size() ? self + 1 : 0);
        Put32(n, 4, g > 0 ? self - 1 : 0);
        n[8] = char(0xFF); // leaf
        n[9] = char(1);
        Put16(n, 10, quint32(groups[g].size()));
        int at = 14;
        int k = 0;
        for (const Record *r : groups[g]) {
            if (at + r->bytes.size() > int(m_nodeSize))
                return {};
            n.replace(at, r->bytes.size(), r->bytes);
            Put16(n, int(m_nodeSize) - 2 * (k + 1), at);
            at += r->bytes.size();
            ++k;
        }
        Put16(n, int(m_nodeSize) - 2 * (k + 1), at);
        nodes.push_back(n);
        if (firstKeys && !groups[g].empty())
            firstKeys->push_back(*groups[g].front());
    }
    return nodes;
}

QByteArray HfsPlusBuilder::MakeLeafNode(const std::vector<const BuiltItem *> &items) const
{
    // The root folder's records are always included and take room too. Items not yet placed by
    // Build get extents of zeros.
    auto nodes = PackLeaves(RecordsFor(items), 1, nullptr);
    return nodes.size() == 1 ? nodes.front() : QByteArray();
}

bool HfsPlusBuilder::Build(QByteArray *image, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const quint32 bs = m_blockSize;
    // Rounds up, so 0 bytes need 0 blocks and 4,097 bytes need two of 4,096.
    auto blocksFor = [&](quint64 bytes) { return quint32((bytes + bs - 1) / bs); };

    // These point into m_items, so the extents set further down show up in later RecordsFor calls;
    // m_items must not grow or be reordered during Build.
    std::vector<const BuiltItem *> all, live;
    for (const BuiltItem &it : m_items) {
        all.push_back(&it);
        if (!it.deleted)
            live.push_back(&it);
    }
    // Record sizes do not depend on where the data goes, so the node counts are known now.
    const auto liveLeaves = PackLeaves(RecordsFor(live), 1, nullptr);
    const auto oldLeaves = PackLeaves(RecordsFor(all), 1, nullptr);
    if (liveLeaves.empty() || oldLeaves.empty())
        return fail("a record does not fit a node");
    const quint32 leafCount = quint32(liveLeaves.size());
    // The header, the leaves, and one index node only when there are several leaves to point to.
    const quint32 usedCatalogNodes = 1 + leafCount + (leafCount > 1 ? 1 : 0);
    // Two spare nodes are added. One leaf gives 2 used nodes, so 4 in all, or 4 blocks when nodes
    // and blocks are both 4,096 bytes.
    const quint32 catalogBlocks = blocksFor(quint64(usedCatalogNodes + 2) * m_nodeSize);
    const quint32 catalogNodes = quint32(quint64(catalogBlocks) * bs / m_nodeSize);
    const quint32 treeBlocks = blocksFor(m_nodeSize);
    const quint32 allocBlocks = blocksFor((m_totalBlocks + 7) / 8);
    // Only the count is needed here; the copies are made once the data has its place.
    const std::size_t journalNodeCount =
        oldLeaves.size() + (m_liveCopies ? liveLeaves.size() : 0) + m_extraJournalNodes.size();
    const quint32 journalHeaderSize = 512, blockListSize = 4096;
    const quint32 journalBlocks =
        m_journaled ? blocksFor(journalHeaderSize + blockListSize + quint64(journalNodeCount) * m_nodeSize) + 1 : 0;

    // The first 1,024 bytes and the 512-byte volume header come first. With 4,096-byte blocks and
    // nodes, 512 blocks, one live leaf and one old leaf, the bitmap is block 1, the two small
    // trees 2 and 3, the catalog 4 to 7, the journal info block 8, the journal 9 to 13, and data
    // starts at 14.
    quint32 cursor = blocksFor(1024 + 512);
    const quint32 allocStart = cursor;
    cursor += allocBlocks;
    const quint32 extentsStart = cursor;
    cursor += treeBlocks;
    const quint32 attributesStart = cursor;
    cursor += treeBlocks;
    const quint32 catalogStart = cursor;
    cursor += catalogBlocks;
    m_jibBlock = 0;
    quint32 journalStart = 0;
    if (m_journaled) {
        m_jibBlock = cursor++;
        journalStart = cursor;
        cursor += journalBlocks;
    }
    const quint32 metadataEnd = cursor;

    // File data, each fragment followed by a free gap so the extents stay apart.
    for (BuiltItem &it : m_items) {
        if (it.folder)
            continue;
        const quint32 blocks = blocksFor(quint64(it.data.size()));
        // Never more pieces than blocks. Building again finds the number of extents made the first
        // time and so splits the file the same way.
        const quint32 fragments = std::max<quint32>(1, std::min<quint32>(quint32(it.extents.size()), blocks));
        if (!it.deleted && fragments > 8)
            return fail("live files take at most eight extents");
        it.extents.clear();
        quint32 left = blocks;
        for (quint32 f = 0; f < fragments && left; ++f) {
            // The last piece takes the remainder: 10 blocks in 3 pieces from block 14 become
            // 14-16, 18-20 and 22-25, with a free block after each.
            const quint32 count = f + 1 == fragments ? left : std::max<quint32>(1, blocks / fragments);
            it.extents.push_back({cursor, count});
            cursor += count + (fragments > 1 ? 1 : 0);
            left -= count;
        }
    }
    // Keeps data clear of the alternate volume header, written 1,024 bytes before the image's end.
    if (cursor + 1 >= m_totalBlocks)
        return fail("the volume is too small for its contents");

    QByteArray img(qsizetype(quint64(m_totalBlocks) * bs), '\0');
    std::vector<bool> used(m_totalBlocks, false);
    for (quint32 b = 0; b < metadataEnd; ++b)
        used[b] = true;
    used[m_totalBlocks - 1] = true;
    for (const BuiltItem &it : m_items) {
        if (it.folder)
            continue;
        quint64 pos = 0;
        for (const BuiltExtent &e : it.extents) {
            const quint64 bytes = std::min<quint64>(quint64(e.blockCount) * bs, it.data.size() - pos);
            img.replace(qsizetype(quint64(e.startBlock) * bs), qsizetype(bytes), it.data.mid(qsizetype(pos), qsizetype(bytes)));
            pos += bytes;
            // A deleted file's bytes are written like any other, but its blocks are left free in
            // the bitmap.
            for (quint32 b = 0; b < e.blockCount; ++b)
                used[e.startBlock + b] = !it.deleted;
        }
        // Only the bitmap changes: the block counts as in use while still holding the deleted
        // file's bytes.
        if (it.firstBlockReused && !it.extents.empty())
            used[it.extents.front().startBlock] = true;
    }

    // Catalog B-tree.
    std::vector<Record> firstKeys;
    const auto leaves = PackLeaves(RecordsFor(live), 1, &firstKeys);
    m_liveLeafCount = quint32(leaves.size());
    quint32 root = 1;
    quint16 depth = 1;
    QByteArray indexNode;
    if (leaves.size() > 1) {
        // The index node follows the leaves: with three leaves it is node 4 and the tree has depth
        // 2.
        root = quint32(leaves.size()) + 1;
        depth = 2;
        indexNode = QByteArray(m_nodeSize, '\0');
        indexNode[8] = char(0); // index node
        indexNode[9] = char(2);
        Put16(indexNode, 10, quint32(firstKeys.size()));
        int at = 14;
        for (std::size_t k = 0; k < firstKeys.size(); ++k) {
            QByteArray rec = Key(firstKeys[k].parentId, firstKeys[k].name);
            rec.append(QByteArray(4, '\0'));
            // An index record is the leaf's first key followed by the leaf's node number, which is
            // one more than its position.
            Put32(rec, rec.size() - 4, quint32(k) + 1);
            // Leaves room for the k + 1 record offsets and the free-space offset; a second index
            // level is not built.
            if (at + rec.size() + 2 * int(k + 2) > int(m_nodeSize))
                return fail("the catalog index does not fit one node");
            indexNode.replace(at, rec.size(), rec);
            Put16(indexNode, int(m_nodeSize) - 2 * int(k + 1), at);
            at += rec.size();
        }
        Put16(indexNode, int(m_nodeSize) - 2 * int(firstKeys.size() + 1), at);
    }
    const quint32 leafRecords = 2 * quint32(live.size()) + 2; // each item and the root: record + thread
    const qsizetype catalogAt = qsizetype(quint64(catalogStart) * bs);
    // 516 is the longest catalog key, 6 + 2 * 255. Attribute 6 marks 16-bit key lengths and index
    // keys of varying length.
    img.replace(catalogAt, m_nodeSize,
                HeaderNode(m_nodeSize, depth, root, leafRecords, 1, quint32(leaves.size()), 516, catalogNodes,
                           usedCatalogNodes, bs, 6));
    for (std::size_t i = 0; i < leaves.size(); ++i)
        img.replace(catalogAt + qsizetype((i + 1) * m_nodeSize), m_nodeSize, leaves[i]);
    if (!indexNode.isEmpty())
        img.replace(catalogAt + qsizetype(root) * m_nodeSize, m_nodeSize, indexNode);
    const quint32 treeNodes = quint32(quint64(treeBlocks) * bs / m_nodeSize);
    img.replace(qsizetype(quint64(extentsStart) * bs), m_nodeSize,
                HeaderNode(m_nodeSize, 0, 0, 0, 0, 0, 10, treeNodes, 1, bs, 2));
    img.replace(qsizetype(quint64(attributesStart) * bs), m_nodeSize,
                HeaderNode(m_nodeSize, 0, 0, 0, 0, 0, 266, treeNodes, 1, bs, 6));

    // Journal: info block, header, one block-list header, then the node copies
    // (old ones first, as a transaction that was written before the deletion).
    if (m_journaled) {
        // Packed again, now that deleted files have their extents too; the count matches the one
        // used to size the journal.
        std::vector<QByteArray> journalNodes = PackLeaves(RecordsFor(all), 1, nullptr);
        const std::size_t oldCount = journalNodes.size();
        if (m_liveCopies)
            journalNodes.insert(journalNodes.end(), leaves.begin(), leaves.end());
        journalNodes.insert(journalNodes.end(), m_extraJournalNodes.begin(), m_extraJournalNodes.end());
        QByteArray jib(bs, '\0');
        Put32(jib, 0, 1); // journal in this file system
        Put64(jib, 36, quint64(journalStart) * bs);
        Put64(jib, 44, quint64(journalBlocks) * bs);
        img.replace(qsizetype(quint64(m_jibBlock) * bs), bs, jib);
        const qsizetype jAt = qsizetype(quint64(journalStart) * bs);
        m_firstJournalCopy = quint64(jAt) + journalHeaderSize + blockListSize;
        QByteArray jh(journalHeaderSize, '\0');
        // The journal is little-endian, unlike the info block above that locates it; the value
        // 0x12345678 lets a reader tell the byte order.
        PutLe32(jh, 0, 0x4a4e4c78);
        PutLe32(jh, 4, 0x12345678);
        PutLe64(jh, 8, journalHeaderSize);
        // The transaction runs from 512 to this end, the byte after the last node copy.
        PutLe64(jh, 16, journalHeaderSize + blockListSize + quint64(journalNodes.size()) * m_nodeSize);
        PutLe64(jh, 24, quint64(journalBlocks) * bs);
        PutLe32(jh, 32, blockListSize);
        PutLe32(jh, 40, journalHeaderSize);
        img.replace(jAt, jh.size(), jh);
        QByteArray bl(blockListSize, '\0');
        bl[0] = char(0xFF);
        bl[2] = char(journalNodes.size() + 1);
        PutLe32(bl, 4, blockListSize + quint32(journalNodes.size()) * m_nodeSize);
        // Each 16-byte entry names a home sector and a length; the bound stops at the list's 4,096
        // bytes. With the catalog at block 4 and 4,096-byte blocks and nodes, node 1 is sector
        // (16384 + 4096) / 512 = 40.
        for (std::size_t i = 0; i < journalNodes.size() && 16 * (i + 2) <= blockListSize; ++i) {
            PutLe64(bl, 16 * int(i + 1), (quint64(catalogStart) * bs + (i % leaves.size() + 1) * m_nodeSize) / 512);
            PutLe32(bl, 16 * int(i + 1) + 8, m_nodeSize);
        }
        img.replace(jAt + journalHeaderSize, bl.size(), bl);
        for (std::size_t i = 0; i < journalNodes.size(); ++i) {
            QByteArray node = journalNodes[i];
            // The hook edits a copy, so the live catalog is not touched. It must keep the node's
            // length, because the copies lie back to back.
            if (m_oldNodeHook && i < oldCount)
                m_oldNodeHook(int(i), node);
            img.replace(jAt + journalHeaderSize + blockListSize + qsizetype(i * m_nodeSize), node.size(), node);
        }
    }

    // Allocation bitmap: block n is bit n, most significant bit first.
    const qsizetype allocAt = qsizetype(quint64(allocStart) * bs);
    quint32 freeBlocks = 0;
    for (quint32 b = 0; b < m_totalBlocks; ++b) {
        if (used[b])
            img[int(allocAt + b / 8)] = char(quint8(img[int(allocAt + b / 8)]) | (0x80 >> (b % 8)));
        else
            ++freeBlocks;
    }

    // Live items only, and the root folder is not counted.
    quint32 files = 0, folders = 0;
    for (const BuiltItem *it : live)
        (it->folder ? folders : files)++;
    QByteArray vh(512, '\0');
    Put16(vh, 0, 0x482B);
    Put16(vh, 2, 4);
    Put32(vh, 4, 0x100 | (m_journaled ? 0x2000 : 0));
    Put32(vh, 8, m_journaled ? 0x4846534A : 0x31302E30);
    Put32(vh, 12, m_jibBlock);
    for (int at = 16; at <= 28; at += 4)
        Put32(vh, at, 3786912000u);
    Put32(vh, 32, files);
    Put32(vh, 36, folders);
    Put32(vh, 40, bs);
    Put32(vh, 44, m_totalBlocks);
    Put32(vh, 48, freeBlocks);
    Put32(vh, 52, cursor);
    Put32(vh, 56, bs);
    Put32(vh, 60, bs);
    // The next unused id, above every one given out.
    Put32(vh, 64, m_nextId);
    Put32(vh, 68, 1);
    Put64(vh, 72, 1);
    PutFork(vh, 112, quint64(allocBlocks) * bs, bs, {{allocStart, allocBlocks}});
    PutFork(vh, 192, quint64(treeBlocks) * bs, bs, {{extentsStart, treeBlocks}});
    PutFork(vh, 272, quint64(catalogBlocks) * bs, bs, {{catalogStart, catalogBlocks}});
    PutFork(vh, 352, quint64(treeBlocks) * bs, bs, {{attributesStart, treeBlocks}});
    img.replace(1024, 512, vh);
    // The alternate header has the same bytes as the first.
    img.replace(img.size() - 1024, 512, vh);
    *image = img;
    return true;
}

bool HfsPlusBuilder::BuildToFile(const QString &path, QString *error)
{
    QByteArray img;
    // Building comes first, so a failed layout leaves an existing file at path untouched.
    if (!Build(&img, error))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(img) != img.size()) {
        if (error)
            *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

// Searches for the exact key bytes, so the case of the name matters here although catalog order
// ignores it.
QSet<quint64> JournalCopiesHolding(const QByteArray &image, quint64 firstCopy, quint32 nodeSize, const QString &name)
{
    QByteArray key;
    const auto be16 = [&](quint32 v) { key.append(char(v >> 8)).append(char(v)); };
    be16(6 + 2 * quint32(name.size()));
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    key.append(QByteArray("\0\0\0\2", 4));
    be16(quint32(name.size()));
    for (QChar ch : name)
        be16(ch.unicode());
    QSet<quint64> copies;
    for (qsizetype at = image.indexOf(key, qsizetype(firstCopy)); at >= 0; at = image.indexOf(key, at + 1))
        copies.insert((quint64(at) - firstCopy) / nodeSize);
    return copies;
}

} // namespace hfstest
