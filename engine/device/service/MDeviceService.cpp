/*
 * Speaks a request-and-reply protocol with a service on the loopback network, over one TCP socket
 * held by a single process-wide client. Each request is built with a fresh sequence number, sent
 * whole, and answered into m_buffer, where the reply stays until the next exchange overwrites it.
 * A request succeeds only if the reply carries the same sequence number, so callers compare the
 * two right after Transact. Connecting includes a hello exchange, and MouseKey refuses to send
 * until that has succeeded. The client pointer, sequence counter and time limits are plain globals
 * without locking, so calls must not overlap.
 */
#include "device/service/MDeviceService.h"

#include "device/MBytes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::unique_ptr<MDeviceService> g_client;
bool g_started = false;
quint32 g_sequence = 0;
int g_connectMs = 1000;
int g_receiveMs = 5000;

// Every packet starts with magic, sequence, command and total length, each a
// little-endian 32-bit word; a field the bytes do not hold reads as 0.
constexpr size_t kSequenceAt = 4;
constexpr size_t kLengthAt = 12;

// Reads the number back from the built packet instead of g_sequence, which moves on as soon as
// another packet is built. A negative length is treated as empty and gives 0.
quint32 PacketSequence(const quint8 *packet, qint32 length)
{
    return MBytes::Reader(packet, length > 0 ? size_t(length) : 0).U32(kSequenceAt);
}
} // namespace

bool MDeviceServiceLoopbackAddress(const QString &host, quint32 *address)
{
    const QString h = host.trimmed();
    quint32 a = 0;
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        // INADDR_LOOPBACK is already in host byte order, so unlike the parsed address below it
        // needs no ntohl.
        a = INADDR_LOOPBACK;
    } else {
        in_addr parsed{};
        const QByteArray text = h.toLatin1();
        if (inet_pton(AF_INET, text.constData(), &parsed) != 1)
            return false;
        a = ntohl(parsed.s_addr);
    }
    // Only the loopback network: the service is a local one, never a remote peer.
    if ((a >> 24) != 127)
        return false;
    if (address)
        *address = a;
    return true;
}

MDeviceService::MDeviceService() : m_buffer(kInitialBuffer) {}

MDeviceService::~MDeviceService() { CloseSocket(); }

MDeviceService *MDeviceService::Instance() { return g_client.get(); }
bool MDeviceService::IsStarted() { return g_started; }
quint32 MDeviceService::LastSequence() { return g_sequence; }

void MDeviceService::SetTimeouts(int connectMs, int receiveMs)
{
    g_connectMs = connectMs;
    g_receiveMs = receiveMs;
}

// Limits the reader to the m_received bytes of the current reply; the rest of m_buffer may still
// hold bytes of an earlier, longer one.
MBytes::Reader MDeviceService::Reply() const { return MBytes::Reader(m_buffer.data(), m_received); }
quint32 MDeviceService::ReplySequence() const { return Reply().U32(kSequenceAt); }
quint32 MDeviceService::ReplyLength() const { return Reply().U32(kLengthAt); }

void MDeviceService::CloseSocket()
{
    if (m_socket >= 0) {
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
    }
    m_socket = -1;
}

// The values follow the header as little-endian words, so four of them make 16 + 4 * 4 = 32 bytes,
// which is also the length written at offset 12. Building a packet uses up a sequence number even
// if it is never sent.
QByteArray MDeviceService::BuildPacket(quint32 command, const qint32 *values, int count)
{
    const quint32 length = kHeaderSize + quint32(count) * 4;
    QByteArray packet(int(length), '\0');
    auto *p = reinterpret_cast<quint8 *>(packet.data());
    MBytes::PutLe(p, 0, kMagic, 4);
    MBytes::PutLe(p, int(kSequenceAt), ++g_sequence, 4);
    MBytes::PutLe(p, 8, command, 4);
    MBytes::PutLe(p, int(kLengthAt), length, 4);
    for (int i = 0; i < count; ++i)
        MBytes::PutLe(p, int(kHeaderSize) + 4 * i, quint32(values[i]), 4);
    return packet;
}

bool MDeviceService::ConnectService(const QString &host, quint16 port)
{
    // Destroys the old client first, closing its socket and freeing its buffer before the new one
    // allocates its own. Pointers obtained earlier from Instance() dangle after this.
    g_client.reset();
    g_client.reset(new MDeviceService());
    return g_client->Connect(host, port);
}

bool MDeviceService::StartService(const QString &host, quint16 port)
{
    if (g_started)
        return true;
    g_client.reset();
    g_client.reset(new MDeviceService());
    MDeviceService *c = g_client.get();
    if (!c->Connect(host, port) || c->m_socket < 0)
        return false;
    // Connect has just set this flag for the hello; it is withdrawn so that a failed start leaves
    // a client whose MouseKey refuses to send.
    c->m_connected = false;
    const QByteArray packet = BuildPacket(Start, nullptr, 0);
    const auto *bytes = reinterpret_cast<const quint8 *>(packet.constData());
    // A start counts only when the service answered it: a closed connection or
    // a reply that is not ours is a failed start, not a started service.
    if (!c->Transact(bytes, packet.size()) || c->ReplySequence() != PacketSequence(bytes, packet.size()))
        return false;
    c->m_connected = true;
    g_started = true;
    return true;
}

bool MDeviceService::ConnectOnce(quint32 address, quint16 port)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    // Non-blocking mode lets poll bound the connect by g_connectMs; a blocking connect would wait
    // for the system's own limit.
    const int flags = fcntl(m_socket, F_GETFL, 0);
    fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(address);
    bool ok = ::connect(m_socket, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0;
    if (!ok && errno == EINPROGRESS) {
        pollfd pfd{m_socket, POLLOUT, 0};
        if (::poll(&pfd, 1, g_connectMs) == 1) {
            int err = 0;
            socklen_t len = sizeof err;
            // POLLOUT reports only that the attempt has ended; SO_ERROR tells whether it
            // succeeded.
            ok = getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
    }
    // Back to blocking mode, because the socket timeouts below apply to blocking calls. A limit of
    // 1500 ms becomes 1 s and 500000 µs, and it covers each recv or send, not a whole reply.
    fcntl(m_socket, F_SETFL, flags & ~O_NONBLOCK);
    if (ok) {
        timeval tv{g_receiveMs / 1000, (g_receiveMs % 1000) * 1000};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    }
    return ok;
}

bool MDeviceService::Connect(const QString &host, quint16 port)
{
    quint32 address = 0;
    if (!MDeviceServiceLoopbackAddress(host, &address))
        return false;
    for (int i = 0; i < 6; ++i) {
        // Tries the given port, then five more from 100 above it: 5000 is followed by 5100 to
        // 5104. The sum is 32-bit so that it can pass 0xFFFF and end the loop instead of wrapping
        // to a low port.
        const quint32 p = i == 0 ? port : quint32(port) + 99 + quint32(i);
        if (p > 0xFFFF)
            break;
        CloseSocket();
        if (ConnectOnce(address, quint16(p))) {
            const QByteArray hello = BuildPacket(Hello, nullptr, 0);
            const auto *bytes = reinterpret_cast<const quint8 *>(hello.constData());
            if (Transact(bytes, hello.size()) && ReplySequence() == PacketSequence(bytes, hello.size())) {
                m_connected = true;
                return true;
            }
        }
        CloseSocket();
    }
    // A port that accepted but never answered our hello is not a service.
    m_connected = false;
    return false;
}

bool MDeviceService::ReplyComplete() const
{
    if (m_received < kHeaderSize)
        return false;
    const MBytes::Reader reply = Reply();
    // Without the right magic a reply never completes, so receiving goes on until the peer closes,
    // the timeout expires or the buffer limit is reached.
    return reply.U32(0) == kMagic && m_received >= reply.U32(kLengthAt);
}

bool MDeviceService::ReceiveReply()
{
    m_received = 0;
    if (m_socket < 0)
        return false;
    while (!ReplyComplete()) {
        // A full buffer must grow before recv, since a zero-length read returns 0 and would look
        // like a closed connection.
        if (m_received == m_buffer.size()) {
            const size_t grown = m_buffer.size() + kBufferStep;
            if (grown > kBufferLimit)
                return false;
            m_buffer.resize(grown);
        }
        const ssize_t n = ::recv(m_socket, m_buffer.data() + m_received, m_buffer.size() - m_received, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        m_received += quint32(n);
    }
    return true;
}

bool MDeviceService::SendAll(const quint8 *bytes, qint32 length)
{
    qint32 sent = 0;
    while (sent < length) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE that would end the process. A short send is normal, so the loop continues from
        // the bytes already accepted.
        const ssize_t n = ::send(m_socket, bytes + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += qint32(n);
    }
    return sent == length;
}

bool MDeviceService::Transact(const quint8 *packet, qint32 length)
{
    if (m_socket < 0 || !packet || length <= 0 || !SendAll(packet, length)) {
        // Drops the previous reply, so its header cannot be read as the answer to a request that
        // was not sent.
        m_received = 0;
        return false;
    }
    return ReceiveReply() && ReplyLength() != 0;
}

bool MDeviceService::MouseKey(qint32 a, qint32 b, qint32 c, qint32 d)
{
    if (!m_connected)
        return false;
    const qint32 values[4] = {a, b, c, d};
    const QByteArray packet = BuildPacket(MouseKeyCmd, values, 4);
    const auto *bytes = reinterpret_cast<const quint8 *>(packet.constData());
    return Transact(bytes, packet.size()) && ReplySequence() == PacketSequence(bytes, packet.size());
}

bool MDeviceService::Stop()
{
    const QByteArray packet = BuildPacket(StopCmd, nullptr, 0);
    const auto *bytes = reinterpret_cast<const quint8 *>(packet.constData());
    const bool ok = Transact(bytes, packet.size()) && ReplySequence() == PacketSequence(bytes, packet.size());
    // Cleared only after the comparison above, which reads the sequence from these bytes.
    m_received = 0;
    return ok;
}
