/*
 * Builds and reads the little-endian header of the preview packets and picks the server's port.
 * HasMagic checks the buffer's size itself, but PayloadLength and PacketLength read bytes 16 to 19
 * unchecked, so the caller must hold a whole header first.
 */
#include "IoData.h"

#include <QtEndian>
#include <atomic>
#include <cstring>

#include "system/TestSettings.h"

namespace iodata {

namespace {
std::atomic<quint32> g_packetId{0};
}

quint16 FileServerPort()
{
    bool ok = false;
    const int port = fmplat::TestSettingInt(fmplat::TestSetting::PreviewPort, &ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : kDefaultPort;
}

QByteArray NewIoDataPacket(quint32 payloadLength)
{
    QByteArray packet(int(kHeaderSize + payloadLength), '\0');
    std::memcpy(packet.data(), "iodata", 6);
    qToLittleEndian<quint32>(g_packetId.fetch_add(1), packet.data() + 12);
    qToLittleEndian<quint32>(payloadLength, packet.data() + 16);
    return packet;
}

bool HasMagic(const QByteArray &buffer) { return buffer.size() >= 6 && std::memcmp(buffer.constData(), "iodata", 6) == 0; }

quint32 PayloadLength(const QByteArray &buffer) { return qFromLittleEndian<quint32>(buffer.constData() + 16); }

// Widened before adding: a length field of 0xFFFFFFFF gives 4294967315, where 32-bit arithmetic
// would wrap to 19.
quint64 PacketLength(const QByteArray &buffer) { return quint64(PayloadLength(buffer)) + kHeaderSize; }

char *Payload(QByteArray &packet) { return packet.data() + kHeaderSize; }
const char *Payload(const QByteArray &packet) { return packet.constData() + kHeaderSize; }

} // namespace iodata
