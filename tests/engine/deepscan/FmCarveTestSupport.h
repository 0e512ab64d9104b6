// Shared pieces of the deep-scan tests: a callback that records progress and
// can cancel, and a sink that keeps the records the carver posts.
#pragma once

#include <QList>
#include <QMutex>
#include <atomic>
#include <vector>

#include "QuietCallback.h"
#include "deepscan/MDeepCommon.h"
#include "filemodel/MFileRecord.h"
#include "krinto/Krinto.h"

// Collects what a deep scan reports so a test can check it afterwards. The callback stores each
// progress event as a done/total pair and answers cancel polls from an atomic flag, which a test
// may set from another thread. The capture installs a sink for its lifetime, sorts posted records
// into folders and files, and owns them until it is destroyed.
class FmTestCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        if (code == MEvent_ScanProgress && data) {
            auto *p = static_cast<MCallbackProgress *>(data);
            progress.append({p->done, p->total});
        }
        return 0;
    }
    bool IsCancelled() override { return cancelled.load(); }

    QList<QPair<quint64, quint64>> progress;
    std::atomic<bool> cancelled{false};
};

// Keeps every record the carver posts while it lives, then frees them.
class FmRecordCapture {
public:
    FmRecordCapture()
    {
        SetCarveRecordSink([this](IMFileManager *, MFileRecord *r, int kind) {
            // Guards the pushes only; the lookups and public lists are read without it, so use
            // them once the scan has stopped posting.
            QMutexLocker lock(&m_mutex);
            if (r->Attribute & MATTR_FOLDER)
                folders.push_back(r);
            else
                files.push_back(r);
            // One entry per record in posting order, so an index here matches neither folders nor
            // files.
            kinds.push_back(kind);
        });
    }
    ~FmRecordCapture()
    {
        // The sink captures this, so it is detached before the records and lists go away.
        SetCarveRecordSink(nullptr);
        for (auto *v : {&folders, &files})
            for (MFileRecord *r : *v) {
                IsRegisteredRecord(r, true);
                FreeExtentList(r->extents);
                delete r;
            }
    }
    const MFileRecord *fileAt(quint64 start) const
    {
        for (const MFileRecord *r : files)
            if (r->entryOffset == start)
                return r;
        return nullptr;
    }
    quint64 folderId(const QString &ext) const
    {
        for (const MFileRecord *r : folders)
            if (r->Name == ext)
                return r->id;
        return 0;
    }
    std::vector<MFileRecord *> folders;
    std::vector<MFileRecord *> files;
    std::vector<int> kinds;

private:
    QMutex m_mutex;
};
