// Record makers and a tree listing for the file-model tests.
#pragma once

#include <QStringList>

#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

// Builds records by hand and reads a finished tree back through the file manager. MakeFile and
// MakeFolder only fill in a record, linking it by parentId and not adding it to a manager. Listing
// and FindByPath both walk from the root with an explicit stack.
inline MFileRecord *MakeFile(const QString &name, quint64 id, quint64 parentId, quint64 size = 0,
                             quint32 extraAttr = 0)
{
    MFileRecord *r = NewFileRecord();
    r->Name = name;
    r->id = id;
    r->parentId = parentId;
    r->Size = size;
    r->Attribute = MATTR_FILE | extraAttr;
    r->ChangeTime = 1600000000;
    if (size) {
        // One run at cluster 10 + id, long enough for the size (512-byte clusters).
        r->extents = NewRunNode(10 + (id & 0xFFFF), (size + 511) / 512);
    }
    return r;
}

inline MFileRecord *MakeFolder(const QString &name, quint64 id, quint64 parentId, quint32 extraAttr = 0)
{
    MFileRecord *r = NewFileRecord();
    r->Name = name;
    r->id = id;
    r->parentId = parentId;
    r->Attribute = MATTR_FOLDER | extraAttr;
    r->ChangeTime = 1600000000;
    return r;
}

// "path size" lines of every record below the root, sorted; folders show their
// file count and end in "/".
inline QStringList Listing(MFileManager &m)
{
    QStringList lines;
    MFileID root = 0;
    if (!m.GetRoot(&root))
        return lines;
    // The root starts on the stack, so it gets a line too.
    QList<MFileID> stack{root};
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        const MFileRecord *r = MFileRecord::FromId(id);
        const QString path = m.GetFullPath(id);
        lines << (IsFolderRecord(r) ? path + "/ " : path + " ") + QString::number(m.GetSize(id)) + " d"
                + QString::number(m.GetFileCount(id, true));
        MFileID c = 0;
        for (bool ok = m.GetFirstChild(id, &c); ok; ok = m.GetNextSibling(c, &c))
            stack.append(c);
    }
    // The stack visits later siblings first; sorting makes the result independent of that order.
    lines.sort();
    return lines;
}

// Returns nullptr when no path matches; of siblings with equal paths, the last is found first.
inline MFileRecord *FindByPath(MFileManager &m, const QString &path)
{
    MFileID root = 0;
    m.GetRoot(&root);
    QList<MFileID> stack{root};
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        if (m.GetFullPath(id) == path)
            return MFileRecord::FromId(id);
        MFileID c = 0;
        for (bool ok = m.GetFirstChild(id, &c); ok; ok = m.GetNextSibling(c, &c))
            stack.append(c);
    }
    return nullptr;
}
