// The scan window's implementation of the engine callback: hands found records,
// progress, the chosen scan type and read errors to the scan window, drops
// files outside a folder limit or outside the Recycle Bin, and lets the GUI
// pause, resume and cancel the running scan.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <functional>

#include "MEvent.h"
#include "krinto/Krinto.h"

// What the callback reports to. The scan window implements it; progress
// records are heap copies whose ownership passes to the receiver.
class MScanEventSink {
public:
    virtual ~MScanEventSink() = default;
    // Called on the engine's folder-tree builder thread for every linked file.
    virtual void AddFileToTempList(MFileID id) = 0;
    // Scan, shadow-copy or saved-scan progress (at most one per 100 ms).
    virtual void OnScanProgress(MCallbackProgress *progress) = 0;
    virtual void SetScanType(qint32 type) = 0;
    // A device read failed with a Windows error code (2: device gone).
    virtual void OnIoError(IMDevice *device, quint32 error) = 0;
    // A read met sectors the disk could not give, the disk itself still
    // there; later reads may report the same area again. Called within the
    // read, on whichever thread read.
    virtual void OnUnreadableArea(IMDevice *device, const MUnreadableArea &area) = 0;
};

class MCallBack : public IMCallback {
public:
    explicit MCallBack(MScanEventSink *owner);
    ~MCallBack() override;

    // Engine side.
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override;
    bool IsCancelled() override { return m_cancelled.load(); }
    bool IsFilteredOut(MFileID id) override;
    bool IsPaused() override { return m_paused.load(); }
    bool IsSaveCancelled() override { return false; }
    void SetScanFinished(bool finished) override { m_scanFinished.store(finished); }
    bool IsScanFinished() override { return m_scanFinished.load(); }

    // Application side (GUI thread). Reset, SetPathFilter and SetRecycleBinMode
    // only while no scan runs.
    void Reset();
    void SetPathFilter(const QString &folder);
    void SetRecycleBinMode(bool on);
    void SetPaused(bool paused);
    void Cancel();
    // The scan was left behind (its thread waits on a disk that stopped
    // answering): cancelled for good, also across Reset, so the engine ends
    // it at once whenever the disk answers.
    void Leave();
    bool IsLeft() const { return m_left.load(); }
    // The full path the engine handled last; the stored text is left empty.
    // Empty when the engine's thread holds the text at this moment.
    QString TakeCurrentPath();
    // Whether a found folder lies outside the folder limit.
    bool IsOutsidePathFilter(MFileID id, IMFileManager *manager);

    QString pathFilter() const { return m_pathFilter; }
    bool recycleBinMode() const { return m_recycleBinMode; }

    // Tests only: a function every engine report passes through first, on the
    // engine's thread, before a pause holds it. Set while no scan runs.
    using EventProbe = std::function<void(IMDevice *device, qint32 code, const void *data)>;
    void setEventProbe(EventProbe probe) { m_eventProbe = std::move(probe); }

private:
    void storeCurrentPath(const QString &path);
    void waitWhilePaused();
    bool takeProgressSlot();

    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_left{false};
    std::atomic<bool> m_paused{false};
    // Lives as long as the callback, so a resume can never find it missing
    // while an engine thread is about to wait on it.
    MEvent *m_pauseEvent;
    MScanEventSink *m_owner;
    QElapsedTimer m_clock;                  // started once; only read afterwards
    std::atomic<qint64> m_lastProgress{0};  // m_clock time of the last passed-on report
    std::atomic<bool> m_scanFinished{false};
    QString m_pathFilter;
    bool m_recycleBinMode = false;
    std::atomic<QString *> m_currentPath;
    EventProbe m_eventProbe;
};

// The folder-limit rule: an empty folder holds everything; otherwise the path
// is the folder itself or lies below it (case ignored, '\' or '/' after it).
bool isSameOrBelowPath(const QString &folder, const QString &path);

// Whether a paused scan may be held in this engine report: not in one that can
// come while the engine holds a lock the window takes, or on the window's own
// thread.
bool isHoldingPoint(qint32 code, const void *data);
