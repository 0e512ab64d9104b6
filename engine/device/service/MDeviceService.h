// Client of a local device service: a small TCP protocol of 16-byte headers
// (magic, sequence, command, total length) spoken only over loopback.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "device/MBytes.h"

class MDeviceService {
public:
    enum Command : quint32 { Hello = 14, Start = 15, StopCmd = 16, MouseKeyCmd = 18 };
    static constexpr quint32 kMagic = 0xF2183789u;
    static constexpr quint32 kHeaderSize = 16;
    static constexpr quint32 kInitialBuffer = 20u << 20;   // 20 MiB
    static constexpr quint32 kBufferStep = 1u << 20;       // grows by 1 MiB
    static constexpr quint32 kBufferLimit = 0x3200000u;    // never beyond 50 MiB

    // The client of this process, or null before the first connect.
    static MDeviceService *Instance();
    static bool ConnectService(const QString &host, quint16 port);
    static bool StartService(const QString &host, quint16 port);
    static bool IsStarted();

    bool MouseKey(qint32 a, qint32 b, qint32 c, qint32 d);
    bool Stop();
    bool Transact(const quint8 *packet, qint32 length);

    bool IsConnected() const { return m_connected; }
    // Sequence number of the last packet built (process-wide counter).
    static quint32 LastSequence();
    // Header fields of the reply last received (valid after a complete reply).
    quint32 ReplySequence() const;
    quint32 ReplyLength() const;

    // Time limits: a loopback connect that takes longer than this has failed,
    // and a peer that stays silent this long ends the receive.
    static void SetTimeouts(int connectMs, int receiveMs);

    ~MDeviceService();

private:
    MDeviceService();
    bool Connect(const QString &host, quint16 port);
    bool ConnectOnce(quint32 address, quint16 port);
    bool ReceiveReply();
    bool SendAll(const quint8 *bytes, qint32 length);
    bool ReplyComplete() const;
    // The bytes of the reply received so far.
    MBytes::Reader Reply() const;
    void CloseSocket();
    static QByteArray BuildPacket(quint32 command, const qint32 *values, int count);

    int m_socket = -1;
    std::vector<quint8> m_buffer;
    quint32 m_received = 0;
    bool m_connected = false;
};

// Exposed for tests: whether a host text names a loopback IPv4 address
// ("127.x.x.x" or "localhost"), giving the address in host byte order.
bool MDeviceServiceLoopbackAddress(const QString &host, quint32 *address);
