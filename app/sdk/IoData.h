// The preview data channel's packets ("iodata"): a 20-byte header (magic,
// reserved, packet id, payload length) and a payload that begins with the
// command byte. Veskar's file server and the worker's file client share them.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace iodata {

enum IoCommand : quint8 { kIoHello = 1, kIoOpen = 2, kIoRead = 3, kIoClose = 4, kIoSetFlags = 5 };

constexpr int kHeaderSize = 20;
constexpr quint16 kDefaultPort = 3765;
// The port of Veskar's file server, where the worker finds it: kDefaultPort.
// A test build may name another, so that test programs beside each other,
// and a Veskar running on the machine, each serve on a port of their own.
quint16 FileServerPort();
// The largest read one packet answers; the client splits bigger reads.
constexpr qint32 kMaxReadCount = 16 * 1024 * 1024;
// No request is longer than this (the open and set-flags requests are 17 bytes).
constexpr quint32 kMaxRequestPayload = 64;
// A reply carries at most one read's data and its 21 leading bytes; an open
// reply a path (bounded well below this).
constexpr quint32 kMaxReplyPayload = kMaxReadCount + 21;

// A zeroed packet with magic, the process's next packet id and the payload length.
QByteArray NewIoDataPacket(quint32 payloadLength);
bool HasMagic(const QByteArray &buffer);
quint32 PayloadLength(const QByteArray &buffer);
// The whole packet length (header + payload) without overflow.
quint64 PacketLength(const QByteArray &buffer);
char *Payload(QByteArray &packet);
const char *Payload(const QByteArray &packet);

} // namespace iodata
