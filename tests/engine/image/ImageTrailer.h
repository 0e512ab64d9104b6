// Appends the client's disk-image trailer the way the disk tools do: a body
// of L bytes (fields, then zero padding) right after the engine's block, then
// u32 L and u32 0x84590134, with L + 8 a multiple of 512.
#pragma once

#include <QFile>
#include <QString>

inline bool AppendImageTrailer(const QString &path, quint32 bodyLength = 504)
{
    QFile f(path);
    if (!f.open(QIODevice::Append))
        return false;
    QByteArray body(int(bodyLength), '\0');
    body.replace(0, 6, "client");
    QByteArray tail(8, '\0');
    for (int i = 0; i < 4; ++i) {
        tail[i] = char(bodyLength >> (8 * i));
        tail[4 + i] = char(quint32(0x84590134) >> (8 * i));
    }
    return f.write(body) == body.size() && f.write(tail) == 8;
}
