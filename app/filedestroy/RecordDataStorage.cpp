/*
 * Keeps the shred history as one JSON array, newest entry first, and moves new entries to disk in
 * batches. An entry starts in pending, moves to inFlight when a save starts, and leaves memory
 * once a pool task has written it in front of what the file holds. fileMutex guards the file and
 * its path, mutex guards the lists and flags, and code that holds both takes fileMutex first. The
 * epoch counter tells a queued save that a clear came in between.
 */
#include "RecordDataStorage.h"

#include "AppGlobals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThreadPool>

namespace {

QString historyPath()
{
    const QString folder =
        AppGlobals::instance().programFolder.isEmpty() ? ProgramFolder() : AppGlobals::instance().programFolder;
    return folder + QStringLiteral("/shredhistory.dat");
}

} // namespace

RecordDataStorage *RecordDataStorage::instance()
{
    // Nothing here deletes the store, so its destructor cannot be relied on at exit and
    // aboutToQuit does the last flush. The direct connection runs it inside the signal, without
    // needing another turn of the event loop.
    static RecordDataStorage *store = [] {
        auto *s = new RecordDataStorage(historyPath());
        // The last batch must land before the process ends.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, s,
                             &RecordDataStorage::flushAndWait, Qt::DirectConnection);
        return s;
    }();
    return store;
}

RecordDataStorage::RecordDataStorage(const QString &filePath, QObject *parent) : QObject(parent), path(filePath)
{
    flushTimer.setInterval(30000);
    connect(&flushTimer, &QTimer::timeout, this, &RecordDataStorage::onFlushTimeout);
    flushTimer.start();
}

RecordDataStorage::~RecordDataStorage() { flushAndWait(); }

QString RecordDataStorage::filePath() const { return path; }

void RecordDataStorage::setFilePath(const QString &filePath)
{
    // Waits first, so a batch already taken ends up in the old file. Records still in pending go
    // to the new one.
    waitForSave();
    QMutexLocker fileLock(&fileMutex);
    path = filePath;
}

int RecordDataStorage::pendingCount()
{
    QMutexLocker lock(&mutex);
    return pending.size();
}

bool RecordDataStorage::addRecord(const RecordData &record)
{
    bool save = false;
    {
        QMutexLocker lock(&mutex);
        pending.prepend(record);
        save = pending.size() > kSaveAbove;
    }
    // Called with the lock released: saveInWorkerThread() takes the same non-recursive mutex and
    // would deadlock. The 101st waiting record is the first to trigger a save.
    if (save)
        saveInWorkerThread();
    return true;
}

void RecordDataStorage::onFlushTimeout() { saveInWorkerThread(); }

void RecordDataStorage::saveInWorkerThread()
{
    QMutexLocker lock(&mutex);
    // One save at a time, since inFlight holds a single batch. Records added meanwhile stay in
    // pending for a later trigger.
    if (saving || pending.isEmpty())
        return;
    saving = true;
    inFlight = pending;
    pending.clear();
    const quint64 startEpoch = epoch;
    QThreadPool::globalInstance()->start([this, startEpoch] {
        // Lock order everywhere: the file first, then the records.
        QMutexLocker fileLock(&fileMutex);
        QList<RecordData> batch;
        bool cleared;
        {
            QMutexLocker lock(&mutex);
            batch = inFlight;
            cleared = epoch != startEpoch; // a clear since dropped these records too
        }
        bool ok = true;
        if (!cleared) {
            QList<RecordData> stored;
            if (!loadFromFile(stored))
                stored.clear();
            QList<RecordData> merged = batch + stored;
            // The front is newest, so the cut drops the oldest: 101 new and 450 stored make 551,
            // and the last 51 go.
            if (merged.size() > kMaxRecords)
                merged = merged.mid(0, kMaxRecords);
            ok = saveToFile(merged);
        }
        QMutexLocker lock(&mutex);
        // fileMutex is still held here, so allRecords() cannot meet the batch both in the file and
        // in inFlight.
        saving = false;
        inFlight.clear();
        saved.wakeAll();
        if (!ok) {
            qDebug() << "Failed to save record data in worker thread";
            // Kept for the next save, behind anything added meanwhile.
            if (epoch == startEpoch)
                pending.append(batch);
        }
    });
}

void RecordDataStorage::waitForSave()
{
    QMutexLocker lock(&mutex);
    while (saving)
        saved.wait(&mutex);
}

void RecordDataStorage::flushAndWait()
{
    waitForSave();
    // Does nothing while a save runs, hence the wait before it. A failed write puts its batch back
    // in pending and is not retried here.
    saveInWorkerThread();
    waitForSave();
}

bool RecordDataStorage::allRecords(QList<RecordData> &out)
{
    QMutexLocker fileLock(&fileMutex);
    QList<RecordData> stored;
    if (!loadFromFile(stored))
        stored.clear();
    QMutexLocker lock(&mutex);
    // Joined from newest to oldest, so no sorting is needed. The 500 limit applies to the file
    // only: 500 stored and 40 waiting give 540.
    out = pending + inFlight + stored;
    return true;
}

bool RecordDataStorage::clearRecords()
{
    QMutexLocker fileLock(&fileMutex);
    {
        QMutexLocker lock(&mutex);
        pending.clear();
        inFlight.clear();
        // A save started at epoch 4 that gets fileMutex after this sees 5 and writes nothing.
        ++epoch;
    }
    return saveToFile({});
}

// Takes no lock; the store's own methods call it with fileMutex held. A missing file is an empty
// history, and on failure out is left as it was.
bool RecordDataStorage::loadFromFile(QList<RecordData> &out)
{
    QFile file(path);
    if (!file.exists()) {
        out.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open file for reading:" << path;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "JSON parse error:" << error.errorString();
        return false;
    }
    if (!doc.isArray()) {
        qDebug() << "Invalid JSON format: expected array";
        return false;
    }
    out.clear();
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        RecordData r;
        r.optTime = o.value("optTime").toString();
        r.path = o.value("path").toString();
        const QJsonValue c = o.value("count");
        const double d = c.toDouble(-1);
        // Takes whole numbers only: 2.5 becomes 2, differs, and leaves count at 0.
        if (c.isDouble() && d == static_cast<double>(static_cast<qint32>(d)))
            r.count = static_cast<qint32>(d);
        r.note = o.value("note").toString();
        out.append(r);
    }
    return true;
}

bool RecordDataStorage::saveToFile(const QList<RecordData> &records)
{
    QJsonArray array;
    for (const RecordData &r : records) {
        QJsonObject o;
        o.insert("optTime", r.optTime);
        o.insert("path", r.path);
        o.insert("count", r.count);
        if (!r.note.isEmpty()) // absent for a shredded target, as in files written before notes existed
            o.insert("note", r.note);
        array.append(o);
    }
    // Lines end in CR LF, as the file has always been written.
    QByteArray text = QJsonDocument(array).toJson(QJsonDocument::Indented);
    // Touches only the line ends of the layout, because a newline inside a string is escaped in
    // JSON.
    text.replace("\n", "\r\n");
    // Written to a temporary file that replaces the old one at commit(); any earlier return leaves
    // the old history in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Failed to open file for writing:" << path;
        return false;
    }
    if (file.write(text) != text.size() || !file.commit()) {
        qDebug() << "Failed to write data to file:" << path;
        return false;
    }
    return true;
}
