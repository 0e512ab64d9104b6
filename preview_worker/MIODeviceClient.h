// The worker's client of Veskar's file server (127.0.0.1, port 3765): one
// thread performs every network exchange, newest request first, for the
// MIOFile devices of any thread. One connection per open file; one short
// connection per outcome report.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QThread>
#include <condition_variable>
#include <mutex>

class QTcpSocket;
class MIOFile;

struct IoRequest {
    int command = 0;
    MIOFile *file = nullptr;
    bool done = false;
    qint64 offset = 0;
    qint64 count = 0;
    char *buffer = nullptr;
    qint64 flags = 0;
};

struct RemoteFile {
    QTcpSocket *socket = nullptr;
    qint64 fileId = 0;
    QString path;
    qint64 size = 0;
};

class MIODeviceClient : public QThread {
    Q_OBJECT
public:
    static MIODeviceClient *instance();
    ~MIODeviceClient() override;
    bool ensureStarted();
    // Queues a request and waits until the client thread finished it.
    void perform(IoRequest *request);
    // The record of an open file (null when it is not open); copied under the lock.
    bool remoteInfo(MIOFile *file, qint64 *size, QString *path);

    // The server's port: Veskar's (iodata::FileServerPort) unless one is set.
    static void setPort(quint16 port);
    static quint16 port();

protected:
    void run() override;

private:
    MIODeviceClient() = default;
    RemoteFile *openRemoteFile(qint64 fileId);
    void doRead(RemoteFile *remote, IoRequest *request);
    bool setRemoteFlags(qint64 fileId, qint64 flags);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_doneCondition;
    QList<IoRequest *> m_requests;
    QHash<MIOFile *, RemoteFile *> m_files;
    bool m_running = false;
    bool m_quit = false;
};

// A read-only device over one found file behind Veskar's file server.
class MIOFile : public QIODevice {
    Q_OBJECT
public:
    MIOFile(qint64 fileId, MIODeviceClient *client, QObject *parent = nullptr);
    ~MIOFile() override;
    bool open(OpenMode mode) override;
    void close() override;
    qint64 size() const override { return m_size; }
    qint64 pos() const override { return m_position; }
    bool seek(qint64 pos) override;
    bool atEnd() const override { return m_position >= m_size; }
    bool isSequential() const override { return false; }
    bool canReadLine() const override { return false; }
    qint64 fileId() const { return m_fileId; }
    QString remotePath() const { return m_path; }
    // Reports outcome flags for the file; true while the file is open.
    bool setRemoteFlags(qint64 flags);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_fileId;
    MIODeviceClient *m_client;
    qint64 m_size = 0;
    qint64 m_position = 0;
    QString m_path;
    bool m_remoteOpen = false;
};
