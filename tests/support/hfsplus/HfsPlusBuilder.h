// A small HFS+ image writer for tests, written from the published volume
// format: volume header and its alternate copy, allocation bitmap, catalog
// B-tree (header, leaf and index nodes, folder/file records and their thread
// records), empty extents and attributes B-trees, and a journal area that
// holds old copies of catalog leaf nodes, as a journaled volume keeps them
// after files are deleted. Its images are checked against The Sleuth Kit's
// fls so that it cannot simply agree with the engine's reader.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QSet>
#include <QString>

namespace hfstest {

struct BuiltExtent {
    quint32 startBlock = 0;
    quint32 blockCount = 0;
};

struct BuiltItem {
    bool folder = false;
    bool deleted = false;       // only in the journal's old node copies
    bool firstBlockReused = false; // deleted, but its first block is in use again
    quint32 id = 0;
    quint32 parentId = 0;
    QString name;
    QByteArray data;             // files
    std::vector<BuiltExtent> extents; // every extent of the data, in file order
    quint32 createDate = 0;      // HFS+ dates (seconds since 1904)
    quint32 modifyDate = 0;
};

struct FileOptions {
    bool deleted = false;
    int fragments = 1;           // >8 only for deleted files (no extents-overflow records are written)
    bool reuseFirstBlock = false;
    quint32 createDate = 3786912000u; // 2024-01-01 00:00:00 UTC
    quint32 modifyDate = 3786998400u; // 2024-01-02 00:00:00 UTC
};

class HfsPlusBuilder {
public:
    static constexpr quint32 kRootId = 2;

    explicit HfsPlusBuilder(quint32 blockSize = 4096, quint32 totalBlocks = 512);

    void SetVolumeName(const QString &name) { m_volumeName = name; }
    void SetJournaled(bool on) { m_journaled = on; }
    void SetNodeSize(quint32 size) { m_nodeSize = size; }
    // Also put copies of the current (after-deletion) leaf nodes in the journal.
    void SetJournalLiveCopies(bool on) { m_liveCopies = on; }
    // Called on each old node copy (by index) before it goes into the journal.
    void SetOldNodeHook(std::function<void(int, QByteArray &)> hook) { m_oldNodeHook = std::move(hook); }
    // Raw extra nodes to put in the journal after the generated ones.
    void AddJournalNode(const QByteArray &node) { m_extraJournalNodes.push_back(node); }

    quint32 AddFolder(quint32 parentId, const QString &name, bool deleted = false);
    quint32 AddFile(quint32 parentId, const QString &name, const QByteArray &data, const FileOptions &opts = {});

    // Lays the volume out; false (with a reason) when it does not fit.
    bool Build(QByteArray *image, QString *error = nullptr);
    bool BuildToFile(const QString &path, QString *error = nullptr);

    const std::vector<BuiltItem> &Items() const { return m_items; }
    quint32 BlockSize() const { return m_blockSize; }
    quint32 NodeSize() const { return m_nodeSize; }
    // Filled by Build: where the journal area begins (block) and the catalog leaf count.
    quint32 JournalInfoBlock() const { return m_jibBlock; }
    // Filled by Build: the byte offset of the first node copy in the journal
    // (the copies follow one another, NodeSize() bytes each).
    quint64 FirstJournalCopy() const { return m_firstJournalCopy; }
    quint32 CatalogLeafNodes() const { return m_liveLeafCount; }

    // A catalog leaf node of nodeSize bytes holding these items' records (and
    // their thread records), as the builder writes them. Empty when they do not fit.
    QByteArray MakeLeafNode(const std::vector<const BuiltItem *> &items) const;

private:
    struct Record {
        quint32 parentId;
        QString name;
        QByteArray bytes; // key + data
    };
    std::vector<Record> RecordsFor(const std::vector<const BuiltItem *> &items) const;
    std::vector<QByteArray> PackLeaves(const std::vector<Record> &records, quint32 firstNodeNumber,
                                       std::vector<Record> *firstKeys) const;

    quint32 m_blockSize;
    quint32 m_totalBlocks;
    quint32 m_nodeSize = 4096;
    bool m_journaled = true;
    bool m_liveCopies = true;
    QString m_volumeName = QStringLiteral("fm_hfs_test");
    quint32 m_nextId = 16;
    std::vector<BuiltItem> m_items;
    std::function<void(int, QByteArray &)> m_oldNodeHook;
    std::vector<QByteArray> m_extraJournalNodes;
    quint32 m_jibBlock = 0;
    quint64 m_firstJournalCopy = 0;
    quint32 m_liveLeafCount = 0;
};

// The journal's node copies (by index from the first) that hold the catalog
// record of a file or folder of the root folder called `name`: where its key
// (parent id 2 and the name) lies in the image's bytes.
QSet<quint64> JournalCopiesHolding(const QByteArray &image, quint64 firstCopy, quint32 nodeSize, const QString &name);

} // namespace hfstest
