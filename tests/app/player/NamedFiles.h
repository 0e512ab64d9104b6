// File nodes with display names for made-up file ids: the preview tiles and
// the preview window ask the manager for names, not the engine. Used by the
// preview window's tests and the screenshot tour.
#pragma once

#include <QHash>
#include <QString>

#include "FileSystemMgr.h"

class NamedFiles : public FileSystemMgr {
public:
    FileNodeFT *add(MFileID id, const QString &name)
    {
        auto *n = addNode(0, id);
        m_names.insert(n, name);
        return n;
    }
    const QString &nodeName(FileNodeFT *node) override
    {
        auto it = m_names.find(node);
        return it == m_names.end() ? emptyText() : it.value();
    }
    QString &nodePath(QString *out, FileNodeFT *node, IMFileManager *) override
    {
        *out = "/DCIM/" + nodeName(node);
        return *out;
    }

private:
    QHash<FileNodeFT *, QString> m_names;
};
