/*
 * Builds and queries a tree of light nodes over engine records, reading names, paths, times and
 * folder counts from the engine on demand. addNode puts each node into the id index and the owning
 * set, then links it below its parent or at the top level. A parent must therefore be added before
 * its children, or they become top-level nodes. Check-mark collection walks down from the
 * top-level list, and clear() ends the life of the nodes together with the lists that point to
 * them.
 */
#include "FileSystemMgr.h"

#include <QQueue>

#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

namespace {
constexpr quint32 kFolderBit = 0x20;
}

FileNodeFT::~FileNodeFT() { delete children; }

void FmRegisterNodeMetaTypes()
{
    qRegisterMetaType<FileNodeFT *>("FileNodeFT*");
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
}

FileSystemMgr::FileSystemMgr(QObject *parent) : QObject(parent) {}

FileSystemMgr::~FileSystemMgr() { clear(); }

IMFileManager *FileSystemMgr::managerOf(MFileID id)
{
    // Neither 0 nor the no-record id reaches the engine, so nodes without a record get null here
    // and callers take their empty result.
    if (id == 0 || id == kNoRecordId)
        return nullptr;
    IMKrinto *root = MKrintoSDK::root();
    return root ? root->GetFileManagerFromFileID(id) : nullptr;
}

// The static string lives on after the call, so nodeName can return a reference even when there is
// no name.
const QString &FileSystemMgr::emptyText()
{
    static const QString empty;
    return empty;
}

FileNodeFT *FileSystemMgr::addNode(MFileID parentId, MFileID fileId, int *insertPosition)
{
    FileNodeFT *parent = m_idIndex.value(parentId, nullptr);
    FileNodeFT *node = parent ? new FileNodeFT : new TopLevelFileNodeFT;
    m_idIndex.insert(fileId, node);
    m_nodes.insert(node);
    if (managerOf(fileId)) {
        MFileInfo info;
        readFileInfo(&info, fileId);
        // An id without a manager, or a record without attributes, leaves the node a file, and a
        // file never gets a children list.
        node->isFolder = info.attribute && (*info.attribute & kFolderBit);
    }
    node->parent = parent;
    node->fileId = fileId;
    if (!parent) {
        m_topLevel.append(node);
        return node;
    }
    if (!parent->isFolder)
        return node; // indexed and pointing to its parent, but in no list
    if (!parent->children)
        parent->children = new QList<FileNodeFT *>;
    // Only a fully checked parent passes its mark on; below a partly checked one the new node
    // starts unchecked.
    node->checkState = parent->checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    QList<FileNodeFT *> &siblings = *parent->children;
    if (node->isFolder && insertPosition) {
        *insertPosition = -1;
        const QString &name = nodeName(node);
        int i = 0;
        // Stops at the first file or greater folder name: with folders "Alpha", "delta" and then a
        // file, "Beta" gets index 1. Equal names go after the existing ones.
        for (; i < siblings.size(); ++i) {
            FileNodeFT *s = siblings[i];
            if (!s->isFolder || QString::compare(nodeName(s), name, Qt::CaseInsensitive) > 0)
                break;
        }
        siblings.insert(i, node);
        *insertPosition = i;
        return node;
    }
    siblings.append(node);
    return node;
}

void FileSystemMgr::clear()
{
    // Deletion order does not matter, because a node's destructor frees its children list but not
    // the nodes in it.
    qDeleteAll(m_nodes);
    m_nodes.clear();
    m_topLevel.clear();
    m_idIndex.clear();
    m_root = m_orphanFolder = m_officeFolder = nullptr;
}

int FileSystemMgr::setTopLevelRank(int rank)
{
    if (m_topLevel.isEmpty())
        return -1;
    FileNodeFT *last = m_topLevel.last();
    auto *top = dynamic_cast<TopLevelFileNodeFT *>(last);
    if (top)
        top->topLevelRank = rank;
    // Only a strictly greater rank stops the search, so equal ranks keep their arrival order: with
    // 0, 1, 4 in place, a new rank 2 lands at index 2.
    for (int i = 0; i < m_topLevel.size() - 1; ++i) {
        auto *other = dynamic_cast<TopLevelFileNodeFT *>(m_topLevel[i]);
        if (other && other->topLevelRank > rank) {
            m_topLevel.removeLast();
            m_topLevel.insert(i, last);
            return i;
        }
    }
    return m_topLevel.size() - 1;
}

int FileSystemMgr::topLevelCheckState() const
{
    if (m_topLevel.isEmpty())
        return Qt::Unchecked;
    bool anyChecked = false, anyUnchecked = false;
    for (const FileNodeFT *n : m_topLevel) {
        if (n->checkState == Qt::PartiallyChecked)
            return Qt::PartiallyChecked;
        (n->checkState == Qt::Checked ? anyChecked : anyUnchecked) = true;
        if (anyChecked && anyUnchecked)
            return Qt::PartiallyChecked;
    }
    return anyChecked ? Qt::Checked : Qt::Unchecked;
}

const QString &FileSystemMgr::nodeName(FileNodeFT *node)
{
    if (!node || !managerOf(node->fileId))
        return emptyText();
    MFileInfo info;
    readFileInfo(&info, node->fileId);
    return info.name ? *info.name : emptyText();
}

// Without a node or a manager, the caller's text in out stays as it was.
QString &FileSystemMgr::nodePath(QString *out, FileNodeFT *node, IMFileManager *fm)
{
    if (!fm && node)
        fm = managerOf(node->fileId);
    if (fm && node)
        *out = fm->GetFullPath(node->fileId);
    return *out;
}

bool FileSystemMgr::nodeTimes(FileNodeFT *node, QString *created, QString *changed, bool yearFirst,
                              IMFileManager *fm)
{
    if (!fm && node)
        fm = managerOf(node->fileId);
    if (!fm || !node)
        return false;
    return fm->FormatDateTimes(node->fileId, created, changed, yearFirst);
}

qint32 FileSystemMgr::fileCount(FileNodeFT *node, bool deletedOnly)
{
    if (!node || node->fileId == kNoRecordId)
        return 0;
    if (!node->isFolder)
        return 1;
    IMFileManager *fm = nullptr;
    // The root takes its manager from its own record's info, other folders from the id lookup.
    if (node == m_root) {
        if (managerOf(node->fileId)) {
            MFileInfo info;
            readFileInfo(&info, node->fileId);
            fm = info.manager;
        }
    } else {
        fm = managerOf(node->fileId);
    }
    if (!fm)
        return 0;
    qint64 count = qint64(fm->GetFileCount(node->fileId, deletedOnly));
    if (node == m_root) {
        // The two special folders are shown as top-level nodes of their own,
        // so their files come off the volume's count: counted the same way
        // (all, or deleted only), so a deleted-only count never goes below 0.
        if (m_orphanFolder)
            count -= fileCount(m_orphanFolder, deletedOnly);
        if (m_officeFolder)
            count -= fileCount(m_officeFolder, deletedOnly);
        count = qMax<qint64>(0, count);
    }
    return qint32(count);
}

// Goes breadth first and drops an unchecked folder with its whole subtree, so marks below count
// only if every ancestor is checked or partly checked.
template <typename Visit>
void FileSystemMgr::walkChecked(Visit visit) const
{
    QQueue<const FileNodeFT *> folders;
    auto take = [&](const FileNodeFT *n) {
        if (n->checkState == Qt::Unchecked)
            return;
        if (n->isFolder) {
            // Only folders with a non-empty list are queued, which lets the loop below dereference
            // children without a test.
            if (n->children && !n->children->isEmpty())
                folders.enqueue(n);
        } else {
            visit(const_cast<FileNodeFT *>(n));
        }
    };
    for (const FileNodeFT *n : m_topLevel)
        take(n);
    while (!folders.isEmpty())
        for (const FileNodeFT *child : *folders.dequeue()->children)
            take(child);
}

void FileSystemMgr::collectCheckedFileIds(QSet<MFileID> *out) const
{
    walkChecked([out](FileNodeFT *n) { out->insert(n->fileId); });
}

void FileSystemMgr::collectCheckedFileNodes(QSet<FileNodeFT *> *out) const
{
    walkChecked([out](FileNodeFT *n) { out->insert(n); });
}

void FileSystemMgr::collectFileIds(FileNodeFT *node, QSet<MFileID> *out) const
{
    if (!node)
        return;
    // An explicit stack keeps deep folder trees off the call stack. Folders without a record are
    // still entered; only files with the no-record id are left out.
    QList<const FileNodeFT *> stack{node};
    while (!stack.isEmpty()) {
        const FileNodeFT *n = stack.takeLast();
        if (n->isFolder) {
            if (n->children)
                for (const FileNodeFT *c : *n->children)
                    stack.append(c);
        } else if (n->fileId != kNoRecordId) {
            out->insert(n->fileId);
        }
    }
}

QString FileSystemMgr::filePathById(MFileID id)
{
    if (id == kNoRecordId)
        return QStringLiteral("-");
    IMFileManager *fm = managerOf(id);
    return fm ? fm->GetFullPath(id) : QString();
}
