#include "MIODeviceClient.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>
#include <atomic>
#include <cstring>

#include "IoData.h"

namespace {

std::atomic<quint16> g_port{0}; // 0: Veskar's (iodata::FileServerPort)
constexpr int kStepMs = 5000;

bool writeAll(QTcpSocket *socket, const QByteArray &packet)
{
    qint64 written = 0;
    while (written < packet.size()) {
        const qint64 n = socket->write(packet.constData() + written, packet.size() - written);
        if (n < 1)
            return false;
        written += n;
        while (socket->bytesToWrite() > 0)
            if (!socket->waitForBytesWritten(kStepMs))
                return false;
    }
    return true;
}

// One whole packet, or an empty array after 5 s of silence, a closed socket
// or a packet that is no packet of ours (then the socket is closed).
QByteArray receivePacket(QTcpSocket *socket, quint32 maxPayload)
{
    QByteArray buffer;
    QElapsedTimer silence;
    silence.start();
    while (true) {
        if (buffer.size() >= 21) {
            if (!iodata::HasMagic(buffer) || iodata::PayloadLength(buffer) > maxPayload) {
                socket->abort();
                return {};
            }
            const qint64 length = qint64(iodata::PacketLength(buffer));
            if (buffer.size() >= length) {
                buffer.truncate(int(length));
                return buffer;
            }
            if (buffer.capacity() < length)
                buffer.reserve(int(length)); // one allocation for a big read's reply
        }
        if (const qint64 available = socket->bytesAvailable(); available > 0) {
            const int at = buffer.size();
            buffer.resize(at + int(available));
            buffer.resize(at + int(qMax<qint64>(0, socket->read(buffer.data() + at, available))));
            silence.restart();
            continue;
        }
        if (socket->state() != QAbstractSocket::ConnectedState || silence.elapsed() >= kStepMs)
            return {};
        socket->waitForReadyRead(100);
    }
}

QTcpSocket *connectToServer()
{
    auto *socket = new QTcpSocket;
    socket->connectToHost(QHostAddress::LocalHost, MIODeviceClient::port(), QIODevice::ReadWrite);
    if (!socket->waitForConnected(kStepMs)) {
        delete socket;
        return nullptr;
    }
    const QByteArray hello = receivePacket(socket, 64);
    if (hello.isEmpty() || iodata::Payload(hello)[0] != char(iodata::kIoHello)) {
        socket->abort();
        delete socket;
        return nullptr;
    }
    return socket;
}

void dropSocket(QTcpSocket *socket)
{
    if (!socket)
        return;
    socket->abort();
    delete socket;
}

} // namespace

void MIODeviceClient::setPort(quint16 port) { g_port.store(port); }
quint16 MIODeviceClient::port()
{
    const quint16 set = g_port.load();
    return set != 0 ? set : iodata::FileServerPort();
}

MIODeviceClient *MIODeviceClient::instance()
{
    static MIODeviceClient *client = new MIODeviceClient; // lives to the end of the process
    return client;
}

MIODeviceClient::~MIODeviceClient()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    wait();
}

bool MIODeviceClient::ensureStarted()
{
    if (!isRunning())
        start();
    for (int i = 0; i < 50; ++i) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_running)
                return true;
        }
        QThread::msleep(100);
    }
    return false;
}

void MIODeviceClient::perform(IoRequest *request)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_requests.append(request);
    m_wake.notify_all();
    m_doneCondition.wait(lock, [request] { return request->done; });
}

bool MIODeviceClient::remoteInfo(MIOFile *file, qint64 *size, QString *path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    RemoteFile *remote = m_files.value(file);
    if (!remote)
        return false;
    *size = remote->size;
    *path = remote->path;
    return true;
}

void MIODeviceClient::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_running = true;
    while (!m_quit) {
        if (m_requests.isEmpty()) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        IoRequest *request = m_requests.takeLast(); // newest first
        RemoteFile *remote = m_files.value(request->file);
        lock.unlock();
        switch (request->command) {
        case iodata::kIoOpen:
            if (!remote) {
                remote = openRemoteFile(request->file->fileId());
                if (remote) {
                    std::lock_guard<std::mutex> relock(m_mutex);
                    m_files.insert(request->file, remote);
                }
            }
            break;
        case iodata::kIoRead: doRead(remote, request); break;
        case iodata::kIoClose:
            if (remote) {
                {
                    std::lock_guard<std::mutex> relock(m_mutex);
                    m_files.remove(request->file);
                }
                dropSocket(remote->socket);
                delete remote;
            }
            break;
        case iodata::kIoSetFlags: setRemoteFlags(request->file->fileId(), request->flags); break;
        default: break;
        }
        lock.lock();
        request->done = true;
        m_doneCondition.notify_all();
    }
    m_running = false;
    for (RemoteFile *remote : m_files) {
        dropSocket(remote->socket);
        delete remote;
    }
    m_files.clear();
}

RemoteFile *MIODeviceClient::openRemoteFile(qint64 fileId)
{
    QTcpSocket *socket = connectToServer();
    if (!socket)
        return nullptr;
    QByteArray request = iodata::NewIoDataPacket(9);
    iodata::Payload(request)[0] = char(iodata::kIoOpen);
    qToLittleEndian<qint64>(fileId, iodata::Payload(request) + 1);
    if (!writeAll(socket, request)) {
        dropSocket(socket);
        return nullptr;
    }
    // A path of a few KiB at most; an open reply is never larger than this.
    const QByteArray reply = receivePacket(socket, 21 + 1024 * 1024);
    const char *p = reply.isEmpty() ? nullptr : iodata::Payload(reply);
    if (!p || iodata::PayloadLength(reply) < 21 || p[0] != char(iodata::kIoOpen) ||
        qFromLittleEndian<qint64>(p + 1) != fileId) {
        dropSocket(socket);
        return nullptr;
    }
    const quint32 pathLength = qFromLittleEndian<quint32>(p + 17);
    if (pathLength > iodata::PayloadLength(reply) - 21) {
        dropSocket(socket);
        return nullptr;
    }
    auto *remote = new RemoteFile;
    remote->socket = socket;
    remote->fileId = fileId;
    remote->size = qFromLittleEndian<qint64>(p + 9);
    remote->path = QString::fromUtf8(p + 21, int(pathLength));
    return remote;
}

void MIODeviceClient::doRead(RemoteFile *remote, IoRequest *request)
{
    request->count = qMin<qint64>(request->count, iodata::kMaxReadCount);
    if (!remote || !request->buffer || request->count <= 0 ||
        remote->socket->state() != QAbstractSocket::ConnectedState) {
        request->count = -1;
        return;
    }
    QByteArray packet = iodata::NewIoDataPacket(21);
    char *p = iodata::Payload(packet);
    p[0] = char(iodata::kIoRead);
    qToLittleEndian<qint64>(remote->fileId, p + 1);
    qToLittleEndian<qint64>(request->offset, p + 9);
    qToLittleEndian<qint32>(qint32(request->count), p + 17);
    if (!writeAll(remote->socket, packet)) {
        request->count = -1;
        return;
    }
    const QByteArray reply = receivePacket(remote->socket, iodata::kMaxReplyPayload);
    if (reply.isEmpty() || iodata::PayloadLength(reply) < 21 || iodata::Payload(reply)[0] != char(iodata::kIoRead)) {
        request->count = -1;
        return;
    }
    const qint32 got = qFromLittleEndian<qint32>(iodata::Payload(reply) + 17);
    if (got < 1) {
        request->count = 0;
        return;
    }
    const qint64 available = qint64(iodata::PayloadLength(reply)) - 21;
    const qint64 n = qMin<qint64>(qMin<qint64>(got, request->count), available);
    std::memcpy(request->buffer, iodata::Payload(reply) + 21, size_t(n));
    request->count = n;
}

bool MIODeviceClient::setRemoteFlags(qint64 fileId, qint64 flags)
{
    QTcpSocket *socket = connectToServer();
    if (!socket)
        return false;
    QByteArray request = iodata::NewIoDataPacket(17);
    char *p = iodata::Payload(request);
    p[0] = char(iodata::kIoSetFlags);
    qToLittleEndian<qint64>(fileId, p + 1);
    qToLittleEndian<qint64>(flags, p + 9);
    bool ok = false;
    if (writeAll(socket, request)) {
        const QByteArray reply = receivePacket(socket, 64);
        const char *r = reply.isEmpty() ? nullptr : iodata::Payload(reply);
        ok = r && iodata::PayloadLength(reply) >= 17 && r[0] == char(iodata::kIoSetFlags) &&
             qFromLittleEndian<qint64>(r + 1) == fileId && qFromLittleEndian<qint64>(r + 9) > 0;
    }
    dropSocket(socket);
    return ok;
}

MIOFile::MIOFile(qint64 fileId, MIODeviceClient *client, QObject *parent)
    : QIODevice(parent), m_fileId(fileId), m_client(client)
{
}

MIOFile::~MIOFile()
{
    if (isOpen() || m_remoteOpen)
        close();
}

bool MIOFile::open(OpenMode mode)
{
    IoRequest request;
    request.command = iodata::kIoOpen;
    request.file = this;
    m_client->perform(&request);
    if (!m_client->remoteInfo(this, &m_size, &m_path))
        return false;
    m_remoteOpen = true;
    m_position = 0;
    // Unbuffered: every read reaches readData at the device's own position.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void MIOFile::close()
{
    IoRequest request;
    request.command = iodata::kIoClose;
    request.file = this;
    m_client->perform(&request);
    m_remoteOpen = false;
    if (isOpen())
        QIODevice::close();
}

bool MIOFile::seek(qint64 pos)
{
    if (pos < 0)
        return false;
    m_position = pos;
    QIODevice::seek(pos);
    return true;
}

qint64 MIOFile::readData(char *data, qint64 maxSize)
{
    qint64 count = qMin(maxSize, m_size - m_position);
    if (!data || count <= 0)
        return -1;
    qint64 total = 0;
    // Big reads go out in pieces the server answers (16 MiB at most each).
    while (count > 0) {
        IoRequest request;
        request.command = iodata::kIoRead;
        request.file = this;
        request.offset = m_position;
        request.count = qMin<qint64>(count, iodata::kMaxReadCount);
        request.buffer = data + total;
        m_client->perform(&request);
        if (request.count <= 0)
            break;
        m_position += request.count;
        total += request.count;
        count -= request.count;
    }
    return total > 0 ? total : -1;
}

bool MIOFile::setRemoteFlags(qint64 flags)
{
    IoRequest request;
    request.command = iodata::kIoSetFlags;
    request.file = this;
    request.flags = flags;
    m_client->perform(&request);
    return m_remoteOpen;
}
