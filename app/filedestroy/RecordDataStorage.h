// The shred history "shredhistory.dat" in the program folder: one record per
// shredded target, and one with its note per target that was not shredded
// (failed, refused, cancelled, not found), newest first, at most 500. New records
// wait in memory and are written in batches (every 30 s, at the end of a
// shred run, beyond 100 waiting records, and at exit) on the global thread
// pool. Writes replace the file atomically; a failed write keeps its records
// waiting; a clear is never undone by a save that started before it.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWaitCondition>

struct RecordData {
    RecordData() = default;
    RecordData(const QString &time, const QString &shownPath, qint32 shredded, const QString &what = QString())
        : optTime(time), path(shownPath), count(shredded), note(what)
    {
    }

    QString optTime; // local time "yyyy-MM-dd hh:mm"
    QString path;
    qint32 count = 0;
    QString note; // empty when the target was shredded; else what happened to it

    bool operator==(const RecordData &o) const
    {
        return optTime == o.optTime && path == o.path && count == o.count && note == o.note;
    }
};

class RecordDataStorage : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRecords = 500;
    static constexpr int kSaveAbove = 100;

    static RecordDataStorage *instance();

    bool addRecord(const RecordData &record);
    // Starts a save of the waiting records; returns at once.
    void saveInWorkerThread();
    bool allRecords(QList<RecordData> &out);
    bool clearRecords();
    // Saves what waits and returns when it is on disk (at exit).
    void flushAndWait();

    bool loadFromFile(QList<RecordData> &out);
    bool saveToFile(const QList<RecordData> &records);

    QString filePath() const;
    // Points the store at another file (tests and the screenshot tour).
    void setFilePath(const QString &filePath);
    // Tests: a store over a file of their own (the instance uses the program folder).
    explicit RecordDataStorage(const QString &path, QObject *parent = nullptr);
    ~RecordDataStorage() override;
    int pendingCount();
    // Returns when no save task runs.
    void waitForSave();

public slots:
    void onFlushTimeout();

private:
    QString path;
    QMutex mutex;     // pending, inFlight, saving, epoch (taken after fileMutex)
    QMutex fileMutex; // every read and write of the file
    QList<RecordData> pending;
    QList<RecordData> inFlight; // taken by the running save, not yet on disk
    bool saving = false;
    quint64 epoch = 0; // grows with each clear
    QWaitCondition saved; // a save task ended
    QTimer flushTimer;
};
