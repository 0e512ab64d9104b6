// Found files with made-up engine records (name, path, size, times, the count
// of files below a folder) for result views shown without a scan: the
// screenshot tour's views and the language walk's result list. The list
// reads sizes and times through FoundRecordKeys (MFileListAdapter::
// setRowKeyReader), names and paths through FoundRecordTree.
#pragma once

#include <QHash>
#include <QString>

#include "FileSystemMgr.h"
#include "MFileListSort.h"

namespace resulttest {

struct FoundRecord {
    QString name, path;
    quint64 size = 0;
    qint64 created = 0, changed = 0;
    int count = 0;
};

inline QHash<MFileID, FoundRecord> &FoundRecords()
{
    static QHash<MFileID, FoundRecord> records;
    return records;
}

inline void FoundRecordKeys(const FileNodeFT *node, MRowKeys *out)
{
    const auto it = FoundRecords().constFind(node->fileId);
    if (it == FoundRecords().constEnd())
        return;
    out->name = &it->name;
    out->size = it->size;
    out->createTime = it->created;
    out->changeTime = it->changed;
}

// A node manager whose names, paths and counts are the records'.
class FoundRecordTree : public FileSystemMgr {
public:
    FileNodeFT *add(MFileID parent, MFileID id, const FoundRecord &record, bool isFolder = false)
    {
        FoundRecords().insert(id, record);
        FileNodeFT *n = addNode(parent, id);
        n->isFolder = isFolder;
        return n;
    }
    const QString &nodeName(FileNodeFT *node) override
    {
        static const QString none;
        const auto it = node ? FoundRecords().constFind(node->fileId) : FoundRecords().constEnd();
        return it == FoundRecords().constEnd() ? none : it->name;
    }
    QString &nodePath(QString *out, FileNodeFT *node, IMFileManager *) override
    {
        *out = node ? FoundRecords().value(node->fileId).path : QString();
        return *out;
    }
    qint32 fileCount(FileNodeFT *node, bool) override { return node ? FoundRecords().value(node->fileId).count : 0; }
};

} // namespace resulttest
