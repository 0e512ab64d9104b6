// Remote configuration: fetched once per run on a thread of its own, right
// after the server group is chosen; applied to the settings on the GUI thread.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

class QThread;

class CloudConfigFetcher : public QObject {
    Q_OBJECT
public:
    // The request and the parsing; a new object, or none on failure.
    static QJsonObject *fetchConfigImpl();
    // Time limit of the request: the start window waits for its answer.
    static constexpr int kTimeoutMs = 10000;

signals:
    void onConfigDownloaded(QJsonObject *respDataObj);

public slots:
    void fetchConfig();
};

class CloudConfig : public QObject {
    Q_OBJECT
public:
    static CloudConfig *instance();
    void start();
    void stop();
    bool isFetched() const { return fetched; }
    int intValue(int index, int defaultValue) const;
    QJsonValue value(int index) const;
    int abTestGroup() const;
    // The key name of a table index; empty outside the table.
    static QString keyName(int index);
    // Applies a configuration object (the "display" object of an answer).
    void apply(const QJsonObject &display);
    // Tests: forget the answer and the buckets of this run.
    void resetForTest();

    QMap<QString, qint32> previewSizeLimits;

signals:
    void startFetch();
    void fetchFinished();
    void finished(); // emitted with fetchFinished, for receivers connected to the older name

public slots:
    void onConfigDownloaded(QJsonObject *respDataObj);
    void onThreadQuit();

private:
    CloudConfig() = default;
    ~CloudConfig() override;
    void applyBucket(int index);

    QThread *fetchThread = nullptr;
    CloudConfigFetcher *fetcher = nullptr;
    QJsonObject *data = nullptr;
    QMap<int, int> buckets;
    bool fetched = false;
    bool startedOnce = false;
    quint64 fetchGeneration = 0;
};
