// Veskar's own light trees of found records. The engine keeps every found
// file and folder as a record named by its 64-bit file id; Veskar shows one
// small FileNodeFT per shown record, carrying the check mark the user sets.
// Names, sizes, times and counts stay in the engine records and are read in
// place on demand (readFileInfo), never copied into nodes. A FileSystemMgr
// owns one such tree and indexes it by file id; node pointers stay valid
// until its next clear() (check older ones with isValidNode).
//
// GUI thread only.
#pragma once

#include <QHash>
#include <QMetaType>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "krinto/KrintoTypes.h"

class IMFileManager;

// The id of a node that stands for no record (category and suffix nodes).
constexpr MFileID kNoRecordId = MFileID(-1);

class FileNodeFT {
public:
    FileNodeFT() = default;
    FileNodeFT(const FileNodeFT &) = delete;
    FileNodeFT &operator=(const FileNodeFT &) = delete;
    // Deletes the children list, never the children (the manager owns them).
    virtual ~FileNodeFT();

    qint32 checkState = 0; // Qt::CheckState; files are only ever 0 or 2
    MFileID fileId = 0;
    FileNodeFT *parent = nullptr;
    QList<FileNodeFT *> *children = nullptr; // made on the first child
    bool isFolder = false;
};

// Nodes travel in queued signals and signal spies.
Q_DECLARE_METATYPE(FileNodeFT *)
// Registers FileNodeFT* and Qt::CheckState for queued signals (once is enough;
// the views' adapters call it).
void FmRegisterNodeMetaTypes();

// A node without a parent, with its place among the top-level nodes:
// 0 a scanned volume or folder, 1 a deep-scan clone, 2 the folder of
// parentless records, 4 the unsaved-Office folder.
class TopLevelFileNodeFT : public FileNodeFT {
public:
    qint32 topLevelRank = 0;
};

class FileSystemMgr : public QObject {
    Q_OBJECT
public:
    explicit FileSystemMgr(QObject *parent = nullptr);
    ~FileSystemMgr() override;

    // Creates, registers and links the node of `fileId` below the node of
    // `parentId` (a top-level node when that id is unknown). A folder placed
    // into a parent's children keeps folders ahead of files in ascending
    // case-insensitive name order and writes its index through
    // `insertPosition` (-1 first); files follow in arrival order. A child of
    // a checked folder starts checked.
    FileNodeFT *addNode(MFileID parentId, MFileID fileId, int *insertPosition = nullptr);
    void clear();
    bool isValidNode(const FileNodeFT *node) const { return m_nodes.contains(const_cast<FileNodeFT *>(node)); }
    bool containsId(MFileID id) const { return m_idIndex.contains(id); }
    FileNodeFT *nodeById(MFileID id) const { return m_idIndex.value(id); }
    QList<FileNodeFT *> *topLevelNodes() { return &m_topLevel; }
    int nodeCount() const { return m_nodes.size(); }

    FileNodeFT *rootNode() const { return m_root; }
    void setRootNode(FileNodeFT *node) { m_root = node; }
    FileNodeFT *orphanFolderNode() const { return m_orphanFolder; }
    void setOrphanFolderNode(FileNodeFT *node) { m_orphanFolder = node; }
    FileNodeFT *officeFolderNode() const { return m_officeFolder; }
    void setOfficeFolderNode(FileNodeFT *node) { m_officeFolder = node; }

    // Gives the last top-level node its rank and moves it before the first
    // node of a greater rank; returns its new index (-1 for an empty list).
    int setTopLevelRank(int rank);
    // 0 all unchecked (or none), 2 all checked, 1 otherwise.
    int topLevelCheckState() const;

    // The name text of the node's record, read in place.
    virtual const QString &nodeName(FileNodeFT *node);
    // The record's full path; `fm` null asks the engine for the id's manager.
    virtual QString &nodePath(QString *out, FileNodeFT *node, IMFileManager *fm = nullptr);
    virtual bool nodeTimes(FileNodeFT *node, QString *created, QString *changed, bool yearFirst,
                           IMFileManager *fm = nullptr);
    // Files at or below the node (the engine's recursive counts for folders).
    virtual qint32 fileCount(FileNodeFT *node, bool deletedOnly);

    // Checked files reachable through checked or partly checked folders.
    void collectCheckedFileIds(QSet<MFileID> *out) const;
    void collectCheckedFileNodes(QSet<FileNodeFT *> *out) const;
    // Every file id at or below the node, whatever the check marks.
    void collectFileIds(FileNodeFT *node, QSet<MFileID> *out) const;
    // "-" for the id -1, the full path, or empty for an id the engine does not know.
    static QString filePathById(MFileID id);

protected:
    // The engine's file manager of an id; null when it knows none.
    static IMFileManager *managerOf(MFileID id);
    static const QString &emptyText();
    // Registers a node the manager owns without indexing it by id.
    void adopt(FileNodeFT *node) { m_nodes.insert(node); }

    QList<FileNodeFT *> m_topLevel;
    QHash<MFileID, FileNodeFT *> m_idIndex;
    QSet<FileNodeFT *> m_nodes;
    FileNodeFT *m_root = nullptr;
    FileNodeFT *m_orphanFolder = nullptr;
    FileNodeFT *m_officeFolder = nullptr;

private:
    template <typename Visit>
    void walkChecked(Visit visit) const;
};
