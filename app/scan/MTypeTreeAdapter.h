// The type tree: the categories of the scan's FileTypeMgr with their icons
// and one row per suffix, each with the number of files filed below it.
#pragma once

#include "MBaseTreeAdapter.h"

class FileTypeMgr;

class MTypeTreeAdapter : public MBaseTreeAdapter {
    Q_OBJECT
public:
    explicit MTypeTreeAdapter(QObject *parent = nullptr);

    qint32 nodeFileCount(FileNodeFT *node) override;
    void managers(QList<FileSystemMgr *> *out) override;
    void nodeCaption(FileNodeFT *node, QString *text, QPixmap **icon) override;

    void setManager(FileTypeMgr *mgr) { m_typeManager = mgr; }
    FileTypeMgr *manager() const { return m_typeManager; }

private:
    QPixmap m_folderIcon;
    FileTypeMgr *m_typeManager = nullptr;
};
