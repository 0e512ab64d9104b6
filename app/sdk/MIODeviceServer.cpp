#include "MIODeviceServer.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <cstring>

#include "EngineWorker.h"
#include "MIODevice.h"
#include "krinto/Krinto.h"
#include "system/ChildProcess.h"

namespace {

qint64 peekInt64(const char *p) { return qFromLittleEndian<qint64>(p); }
qint32 peekInt32(const char *p) { return qFromLittleEndian<qint32>(p); }

// A record the server may read: a file the engine still holds (never a folder).
bool isServedFile(MFileID id)
{
    IMFileManager *m = ManagerOfFile(id);
    quint32 attribute = 0;
    return m && m->GetAttribute(id, &attribute) && (attribute & MATTR_FILE) && !(attribute & MATTR_FOLDER);
}

// kCheckedOk, kCorrupted, kPreviewFailed, kPreviewOk and kRepaired.
constexpr quint32 kPreviewFlagMask = 0x1F000;

} // namespace

MIODeviceServer::MIODeviceServer(QObject *parent)
    : QObject(parent), m_peerFilter(&MIODeviceServer::IsOurChild), m_reader(newReader())
{
}

EngineWorker *MIODeviceServer::newReader()
{
    return new EngineWorker(QStringLiteral("file server reads"), this);
}

bool MIODeviceServer::reading() const { return m_reader->pending() > 0; }

MIODeviceServer::~MIODeviceServer() { stop(); }

bool MIODeviceServer::IsOurChild(qint64 pid)
{
    uint32_t registered = 0;
    uint32_t owner = 0;
    return pid > 0 && fmplat::IsRegisteredChild(pid, &registered) && fmplat::ProcessUid(pid, &owner) &&
           owner == registered;
}

bool MIODeviceServer::isListening() const { return m_server && m_server->isListening(); }

bool MIODeviceServer::start(quint16 port)
{
    m_stopped = true;
    if (!m_server) {
        if (!m_portSet) {
            m_port = port;
            m_portSet = true;
        }
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(100);
        connect(m_server, &QTcpServer::newConnection, this, &MIODeviceServer::slotNewConnection,
                Qt::QueuedConnection);
    }
    if (!m_server->isListening() && !m_server->listen(QHostAddress::LocalHost, m_port)) {
        qWarning().noquote() << "file server: cannot listen on port" << m_port << m_server->errorString();
        return false;
    }
    m_stopped = false;
    return true;
}

void MIODeviceServer::stop()
{
    m_stopped = true;
    if (m_server) {
        if (m_server->isListening())
            m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    const auto sockets = m_buffers.keys();
    m_buffers.clear();
    m_opened.clear();
    m_replies.clear();
    // A read still waiting on its disk is nothing of this server's any more:
    // it is left behind (it holds the devices and the engine until it comes
    // back), and the next one goes to a thread of its own.
    if (m_reader->pending() > 0) {
        delete m_reader;
        m_reader = newReader();
    }
    for (QTcpSocket *s : sockets) {
        disconnect(s, &QTcpSocket::disconnected, this, &MIODeviceServer::slotDisconnected);
        s->close();
        s->deleteLater();
    }
}

void MIODeviceServer::slotNewConnection()
{
    QTcpServer *server = m_server;
    while (server && server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        if (!socket)
            break;
        const qint64 pid = m_stopped ? -1
                                     : fmplat::TcpPeerProcess(m_port, socket->peerPort(), fmplat::RegisteredChildren());
        const bool allowed = !m_stopped && socket->peerAddress().isLoopback() &&
                             (m_peerFilter ? m_peerFilter(pid) : false);
        if (!allowed) {
            qInfo().noquote() << "file server: peer refused, pid" << pid;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_buffers.insert(socket, QByteArray());
        // Requests the server does not take yet stay in the kernel, not in memory of ours.
        socket->setReadBufferSize(64 * 1024);
        connect(socket, &QTcpSocket::readyRead, this, &MIODeviceServer::slotReadClient);
        connect(socket, &QTcpSocket::bytesWritten, this, &MIODeviceServer::slotBytesWritten);
        connect(socket, &QTcpSocket::disconnected, this, &MIODeviceServer::slotDisconnected);
        QByteArray hello = iodata::NewIoDataPacket(2);
        iodata::Payload(hello)[0] = char(iodata::kIoHello);
        iodata::Payload(hello)[1] = char(0xEF);
        send(socket, hello);
    }
}

void MIODeviceServer::slotReadClient()
{
    if (auto *socket = qobject_cast<QTcpSocket *>(sender()))
        serve(socket);
}

void MIODeviceServer::slotBytesWritten()
{
    // Replies left: the read reply that waited for room goes on, or the
    // requests that waited for them are served now.
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    if (m_replies.contains(socket))
        scheduleReply(socket);
    else
        serve(socket);
}

void MIODeviceServer::serve(QTcpSocket *socket)
{
    while (true) {
        auto it = m_buffers.find(socket); // a handler's write may have let the socket go
        if (it == m_buffers.end())
            return;
        // The next request waits until the read reply before it has left.
        if (m_replies.contains(socket))
            return;
        // A peer that does not take its replies gets nothing more for now.
        if (socket->bytesToWrite() > kMaxUnsentBytes)
            return;
        QByteArray &buffer = it.value();
        if (buffer.size() < iodata::kHeaderSize + 1 + int(iodata::kMaxRequestPayload))
            buffer.append(socket->read(iodata::kHeaderSize + 1 + iodata::kMaxRequestPayload - buffer.size()));
        if (buffer.size() < 21)
            return;
        // Requests are small: a longer announced packet is no request of ours.
        if (!iodata::HasMagic(buffer) || iodata::PayloadLength(buffer) > iodata::kMaxRequestPayload ||
            iodata::PayloadLength(buffer) == 0) {
            m_buffers.erase(it);
            m_opened.remove(socket);
            m_replies.remove(socket);
            socket->abort();
            return;
        }
        const qint64 length = qint64(iodata::PacketLength(buffer));
        if (buffer.size() < length)
            return;
        const QByteArray packet = buffer.left(int(length));
        buffer.remove(0, int(length));
        if (!m_stopped)
            hand(socket, packet);
    }
}

void MIODeviceServer::slotDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    m_buffers.remove(socket);
    m_opened.remove(socket);
    m_replies.remove(socket);
    socket->deleteLater();
}

void MIODeviceServer::hand(QTcpSocket *socket, const QByteArray &packet)
{
    const quint8 command = quint8(iodata::Payload(packet)[0]);
    switch (command) {
    case iodata::kIoOpen: handleOpen(socket, packet); break;
    case iodata::kIoRead: handleRead(socket, packet); break;
    case iodata::kIoSetFlags: handleSetFlags(socket, packet); break;
    case iodata::kIoClose: break;
    default: qDebug() << "Error: " << command; break;
    }
}

void MIODeviceServer::handleOpen(QTcpSocket *socket, const QByteArray &packet)
{
    if (iodata::PayloadLength(packet) < 9)
        return;
    const MFileID id = MFileID(peekInt64(iodata::Payload(packet) + 1));
    QString path;
    qint64 size = 0;
    if (isServedFile(id)) {
        MIODevice device(id);
        path = device.fileName();
        size = device.size();
        m_opened[socket].insert(id);
    }
    const QByteArray utf8 = path.toUtf8();
    QByteArray reply = iodata::NewIoDataPacket(quint32(21 + utf8.size()));
    char *p = iodata::Payload(reply);
    p[0] = char(iodata::kIoOpen);
    qToLittleEndian<qint64>(qint64(id), p + 1);
    qToLittleEndian<qint64>(size, p + 9);
    qToLittleEndian<quint32>(quint32(utf8.size()), p + 17);
    std::memcpy(p + 21, utf8.constData(), size_t(utf8.size()));
    send(socket, reply);
}

void MIODeviceServer::handleRead(QTcpSocket *socket, const QByteArray &packet)
{
    if (iodata::PayloadLength(packet) < 21)
        return;
    const char *request = iodata::Payload(packet);
    const MFileID id = MFileID(peekInt64(request + 1));
    const qint64 offset = peekInt64(request + 9);
    const qint32 count = peekInt32(request + 17);
    // Only a file opened on this connection is read on it.
    if (id == 0 || !m_opened.value(socket).contains(id) || !isServedFile(id))
        return;
    MIODevice device(id);
    if (!device.open(QIODevice::ReadOnly))
        return;
    if (count < 0 || count > iodata::kMaxReadCount) {
        // Answered without data, so a confused client neither hangs nor makes us allocate.
        QByteArray reply = iodata::NewIoDataPacket(21);
        std::memcpy(iodata::Payload(reply), request, 21);
        qToLittleEndian<qint32>(-1, iodata::Payload(reply) + 17);
        send(socket, reply);
        return;
    }
    // A negative offset reads from the start. The answer holds what lies
    // before the file's end, and nothing (-1) when no byte does; its data
    // has `count` bytes either way, zero after the bytes read.
    PendingReply reply;
    reply.serial = ++m_nextSerial;
    reply.id = id;
    reply.start = offset >= 0 ? offset : 0;
    reply.wanted = qint32(qBound<qint64>(0, device.size() - reply.start, count));
    reply.head = iodata::NewIoDataPacket(21);
    qToLittleEndian<quint32>(quint32(21 + count), reply.head.data() + 16);
    reply.length = iodata::kHeaderSize + 21 + qint64(count);
    std::memcpy(iodata::Payload(reply.head), request, 21);
    qToLittleEndian<qint32>(-1, iodata::Payload(reply.head) + 17);
    m_replies.insert(socket, std::move(reply));
    scheduleReply(socket);
}

void MIODeviceServer::scheduleReply(QTcpSocket *socket)
{
    auto it = m_replies.find(socket);
    if (it == m_replies.end() || it->scheduled)
        return;
    it->scheduled = true;
    // Queued: the window's thread handles what else waits before each step.
    const quint64 serial = it->serial;
    QMetaObject::invokeMethod(this, [this, socket, serial] { continueReply(socket, serial); }, Qt::QueuedConnection);
}

void MIODeviceServer::continueReply(QTcpSocket *socket, quint64 serial)
{
    auto it = m_replies.find(socket);
    if (it == m_replies.end() || it->serial != serial)
        return; // the connection or the server went meanwhile
    PendingReply &reply = it.value();
    reply.scheduled = false;
    if (reply.done < reply.wanted) {
        // The file's bytes come from the reader's thread: a disk that stalls
        // holds that thread, never the window's. The file is looked up again
        // for each piece: its scan may have been closed meanwhile. A failed
        // read answers -1, its data all zero.
        if (reply.reading)
            return;
        reply.reading = true;
        const MFileID id = MFileID(reply.id);
        const qint64 at = reply.start + reply.done;
        const qint32 piece = qMin(kPieceBytes, reply.wanted - reply.done);
        m_reader->post<QByteArray>(
            [id, at, piece] {
                QByteArray bytes(piece, Qt::Uninitialized);
                MIODevice device{id};
                const bool read = isServedFile(id) && device.open(QIODevice::ReadOnly) && device.seek(at) &&
                                  device.read(bytes.data(), piece) == piece;
                return read ? bytes : QByteArray();
            },
            [this, socket, serial](const QByteArray &bytes) { pieceRead(socket, serial, bytes); });
        return;
    }
    // Handed over while the socket's unsent bytes stay within their bound;
    // the socket's bytesWritten brings the next step when they do not.
    if (socket->bytesToWrite() > kMaxUnsentBytes)
        return;
    const qint64 size = qMin<qint64>(kPieceBytes, reply.length - reply.sent);
    QByteArray piece(int(size), '\0');
    if (reply.sent < reply.head.size())
        std::memcpy(piece.data(), reply.head.constData() + reply.sent,
                    size_t(qMin<qint64>(size, reply.head.size() - reply.sent)));
    reply.sent += size;
    m_replyBytesQueued += size;
    const bool whole = reply.sent == reply.length;
    if (whole)
        m_replies.erase(it);
    send(socket, piece);
    if (whole)
        serve(socket);
    else
        scheduleReply(socket);
}

void MIODeviceServer::pieceRead(QTcpSocket *socket, quint64 serial, const QByteArray &bytes)
{
    auto it = m_replies.find(socket);
    if (it == m_replies.end() || it->serial != serial)
        return; // the connection or the server went meanwhile
    PendingReply &reply = it.value();
    reply.reading = false;
    m_bytesRead += qMin(kPieceBytes, reply.wanted - reply.done);
    if (bytes.isEmpty()) {
        reply.head.resize(iodata::kHeaderSize + 21);
        reply.wanted = 0;
    } else {
        reply.head.append(bytes);
        if ((reply.done += bytes.size()) == reply.wanted)
            qToLittleEndian<qint32>(reply.wanted, iodata::Payload(reply.head) + 17);
    }
    scheduleReply(socket);
}

void MIODeviceServer::handleSetFlags(QTcpSocket *socket, const QByteArray &packet)
{
    if (iodata::PayloadLength(packet) < 17)
        return;
    const char *request = iodata::Payload(packet);
    const MFileID id = MFileID(peekInt64(request + 1));
    const qint64 flags = peekInt64(request + 9);
    qint64 result = 0;
    // The worker reports preview outcomes only: no other bit of the record is its to set.
    const quint32 bits = quint32(flags) & kPreviewFlagMask;
    if (IMFileManager *m = isServedFile(id) && bits ? ManagerOfFile(id) : nullptr)
        result = m->SetAttribute(id, bits) ? 1 : 0;
    QByteArray reply = iodata::NewIoDataPacket(17);
    char *p = iodata::Payload(reply);
    p[0] = char(iodata::kIoSetFlags);
    qToLittleEndian<qint64>(qint64(id), p + 1);
    qToLittleEndian<qint64>(result, p + 9);
    send(socket, reply);
}

void MIODeviceServer::send(QTcpSocket *socket, const QByteArray &packet)
{
    // Handed to the socket whole; the event loop sends it while the window goes on.
    if (socket->write(packet) != packet.size())
        qWarning() << "file server: a reply could not be queued, the connection has gone";
}
