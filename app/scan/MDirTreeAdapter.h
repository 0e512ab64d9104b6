// The folder tree: every scanned volume with its folders, then the "Delete
// Files" branch of deleted records. Special top-level folders (parentless
// records, deep-scan clones, unsaved Office documents, a scanned folder or the
// desktop) get captions and icons of their own.
#pragma once

#include "MBaseTreeAdapter.h"

class MDirTreeAdapter : public MBaseTreeAdapter {
    Q_OBJECT
public:
    explicit MDirTreeAdapter(QObject *parent = nullptr);

    void clear() override;
    qint32 nodeFileCount(FileNodeFT *node) override;
    void managers(QList<FileSystemMgr *> *out) override;
    void nodeCaption(FileNodeFT *node, QString *text, QPixmap **icon) override;

    void setAllFilesManager(FileSystemMgr *mgr);
    void setDeletedManager(FileSystemMgr *mgr);
    FileSystemMgr *allFilesManager() const { return m_allFiles; }
    FileSystemMgr *deletedManager() const { return m_deleted; }
    void setRecycleBinMode(bool on) { m_recycleBinMode = on; }
    bool recycleBinMode() const { return m_recycleBinMode; }

    void addImageRoot(FileNodeFT *n) { m_imageRoots.insert(n); }
    void addDeepRoot(FileNodeFT *n) { m_deepRoots.insert(n); }
    void addOrphanRoot(FileNodeFT *n) { m_orphanRoots.insert(n); }
    void addScanPathRoot(FileNodeFT *n) { m_scanPathRoots.insert(n); }
    void addDesktopRoot(FileNodeFT *n) { m_desktopRoots.insert(n); }
    void addOfficeRoot(FileNodeFT *n) { m_officeRoots.insert(n); }

    // At the end of a scan: only the first volume (or, without one, the
    // first deleted-files folder) stays expanded.
    void expandFirstRoot();

private:
    bool m_recycleBinMode = false;
    QSet<FileNodeFT *> m_imageRoots, m_deepRoots, m_orphanRoots, m_scanPathRoots, m_desktopRoots, m_officeRoots;
    QPixmap m_desktopIcon, m_sysRecycleIcon, m_lostNameIcon, m_folderIcon, m_lostPathIcon, m_recycleIcon,
        m_diskIcon, m_officeIcon;
    FileSystemMgr *m_allFiles = nullptr;
    FileSystemMgr *m_deleted = nullptr;
};
