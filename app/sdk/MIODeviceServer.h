// Veskar's file server for the preview worker: on 127.0.0.1 (port 3765) it
// opens found files by id, answers byte ranges read through the engine and
// stores the worker's verdict in the record's flag word. Only a process this
// Veskar started and still watches (the preview worker or player) is served;
// any other peer is closed before the hello.
//
// It runs on the scan window's thread and never waits there for a worker:
// replies leave through the event loop, and a connection whose peer does not
// take its replies is simply not served further until it does (its requests
// wait in a small bounded buffer, and TCP holds back the rest).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

#include "IoData.h"

class QTcpServer;
class QTcpSocket;

class MIODeviceServer : public QObject {
    Q_OBJECT
public:
    explicit MIODeviceServer(QObject *parent = nullptr);
    ~MIODeviceServer() override;

    bool start(quint16 port = iodata::kDefaultPort);
    void stop();
    bool isListening() const;
    quint16 port() const { return m_port; }
    // Reply bytes a connection may have waiting to leave before its further
    // requests wait (two whole read replies).
    static constexpr qint64 kMaxUnsentBytes = 2 * (qint64(iodata::kMaxReadCount) + 41);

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

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, QSet<quint64>> m_opened; // the files opened on each connection
    quint16 m_port = iodata::kDefaultPort;
    bool m_portSet = false;
    bool m_stopped = true;
    PeerFilter m_peerFilter;
};
