// Veskar's file server for the preview worker: on 127.0.0.1 (port 3765,
// iodata::FileServerPort) it opens found files by id, answers byte ranges
// read through the engine and stores the worker's verdict in the record's
// flag word. Only a process this Veskar started and still watches (the
// preview worker or player) is served; any other peer is closed before the
// hello.
//
// It runs on the scan window's thread and never waits there for a worker or
// a disk: the file's bytes are read on a thread of the server's own
// (EngineWorker), so a disk that stalls answers its peer late, never
// holding the window; a read still waiting when the server stops is left
// behind (EngineWorker says how). It never waits for a worker either:
// replies leave through the event loop, and a connection whose peer does not
// take its replies is simply not served further until it does (its requests
// wait in a small bounded buffer, and TCP holds back the rest). Nor does a
// read hold that thread, whatever it asks for (up to 16 MiB): its reply is
// made a piece at a time, one piece per turn of the event loop, first the
// file's bytes, then the reply handed to the socket while its unsent bytes
// stay within their bound. The connection's next request waits for it, so
// replies keep their order.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

#include "IoData.h"

class EngineWorker;
class QTcpServer;
class QTcpSocket;

class MIODeviceServer : public QObject {
    Q_OBJECT
public:
    explicit MIODeviceServer(QObject *parent = nullptr);
    ~MIODeviceServer() override;

    bool start(quint16 port = iodata::FileServerPort());
    void stop();
    bool isListening() const;
    quint16 port() const { return m_port; }
    // Reply bytes a connection may have waiting to leave before its further
    // requests wait (two whole read replies).
    static constexpr qint64 kMaxUnsentBytes = 2 * (qint64(iodata::kMaxReadCount) + 41);
    // What one turn of the event loop does for a read at most: read this
    // many bytes of the file, or hand this many bytes of the reply to the
    // socket.
    static constexpr qint32 kPieceBytes = 1024 * 1024;
    // File bytes read for peers so far (failed reads too), and reply bytes
    // of reads handed to their sockets.
    qint64 bytesRead() const { return m_bytesRead; }
    qint64 replyBytesQueued() const { return m_replyBytesQueued; }
    // A read of a found file is under way (its scan's records are in use).
    bool reading() const;

    // Decides whether a peer process may be served; the default accepts only
    // a live child of this process (fmplat's child list) whose owner is the
    // user it was started as.
    using PeerFilter = std::function<bool(qint64 pid)>;
    void setPeerFilter(PeerFilter filter) { m_peerFilter = std::move(filter); }
    static bool IsOurChild(qint64 pid);

private slots:
    void slotNewConnection();
    void slotReadClient();
    void slotDisconnected();
    void slotBytesWritten();

private:
    // Answers the complete requests buffered for the socket while its unsent
    // replies stay below kMaxUnsentBytes.
    void serve(QTcpSocket *socket);
    void hand(QTcpSocket *socket, const QByteArray &packet);
    void handleOpen(QTcpSocket *socket, const QByteArray &packet);
    void handleRead(QTcpSocket *socket, const QByteArray &packet);
    void handleSetFlags(QTcpSocket *socket, const QByteArray &packet);
    void send(QTcpSocket *socket, const QByteArray &packet);
    // One step of the socket's read reply (the one numbered serial); once it
    // has been handed over whole, the requests that waited are served.
    void continueReply(QTcpSocket *socket, quint64 serial);
    void scheduleReply(QTcpSocket *socket);
    // A piece of the reply's file bytes came from the reader (empty: the read failed).
    void pieceRead(QTcpSocket *socket, quint64 serial, const QByteArray &bytes);
    EngineWorker *newReader();

    // A read being answered.
    struct PendingReply {
        quint64 serial = 0;
        quint64 id = 0;
        QByteArray head;     // the packet's start: its header, the request, the bytes read
        qint64 length = 0;   // the whole packet's: the data is zero after the bytes read
        qint64 start = 0;    // the file offset of the first byte
        qint32 wanted = 0;   // file bytes the answer holds (the count, cut at the file's end)
        qint32 done = 0;     // of them read so far
        qint64 sent = 0;     // packet bytes handed to the socket
        bool scheduled = false;
        bool reading = false; // a piece of the file is being read
    };

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, QSet<quint64>> m_opened; // the files opened on each connection
    QHash<QTcpSocket *, PendingReply> m_replies;  // the read reply each connection is given
    quint64 m_nextSerial = 0;
    qint64 m_bytesRead = 0;
    qint64 m_replyBytesQueued = 0;
    quint16 m_port = iodata::kDefaultPort;
    bool m_portSet = false;
    bool m_stopped = true;
    PeerFilter m_peerFilter;
    EngineWorker *m_reader;
};
