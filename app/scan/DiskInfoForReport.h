// Two facts about the machine's storage for the usage records of a scan or a
// recovery: whether any disk supports TRIM, and which file systems the RAW
// partitions carry. Collected in the background; tags() answers at once.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <atomic>

class QThread;

class DiskInfoForReport : public QObject {
    Q_OBJECT
public:
    DiskInfoForReport();
    ~DiskInfoForReport() override;

    // Starts a collection (GUI thread). The device list is read here, on the
    // thread that owns it; the collector works only on that snapshot.
    void collect();
    // "[vss]" when asked, "[trim=N]", "[raw=...]" when known, then extra.
    QStringList tags(bool fromShadowCopy, const QStringList &extra);

    // The two steps of a collection over the snapshot set with setSnapshot
    // (the collector thread runs them over its own copy).
    void collectRawTag() { runRawStep(m_snapshot); }
    void collectTrimTag() { runTrimStep(m_snapshot); }

    // What a collection works on: names only, read from the device list on
    // the GUI thread, so that a collector never touches an engine unit that
    // a later refresh may release.
    struct Snapshot {
        QStringList rawFileSystems; // tag names of the RAW partitions' file systems
        QStringList diskNames;
    };
    void setSnapshot(const Snapshot &snapshot) { m_snapshot = snapshot; }
    static Snapshot snapshotOfDeviceList();
    // The RAW tag's name of an engine file-system type.
    static QString fileSystemTagName(int type);

private:
    void runRawStep(const Snapshot &snapshot);
    void runTrimStep(const Snapshot &snapshot);
    static void storeTag(std::atomic<QString *> &slot, QString *text);
    static bool copyTag(std::atomic<QString *> &slot, QString *out);
    void deleteCollector(QThread *thread);

    QThread *m_collector = nullptr;
    std::atomic<QString *> m_trimTag{nullptr};
    std::atomic<QString *> m_rawTag{nullptr};
    QList<QThread *> m_earlier; // collectors still running when a newer one started
    Snapshot m_snapshot; // for collectRawTag and collectTrimTag called directly
    // Bumped by each collector as its last step and read after waiting for
    // one: orders the collector's writes before its deletion in a way
    // ThreadSanitizer sees (Qt 5's QThread::wait is invisible to it).
    std::atomic<int> m_finishedCollections{0};
};
