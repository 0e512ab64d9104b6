/*
 * Turns messages into bytes and back: frame() lets the virtual serialize() write the body, then
 * puts the length before it, while deserialize() expects a body without that length.
 */
#include "MMsg.h"

namespace mmsg {

void appendInt32(QByteArray &out, qint32 value)
{
    const quint32 v = static_cast<quint32>(value);
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.append(bytes, 4);
}

// The caller must make sure four bytes are readable at p; reading them as unsigned stops a byte
// such as 0x80 from sign-extending over the higher ones.
qint32 readInt32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return static_cast<qint32>(static_cast<quint32>(u[0]) | (static_cast<quint32>(u[1]) << 8) |
                               (static_cast<quint32>(u[2]) << 16) | (static_cast<quint32>(u[3]) << 24));
}

} // namespace mmsg

void MMsg::serialize(QByteArray &out) const { mmsg::appendInt32(out, type); }

bool MMsg::deserialize(const QByteArray &body)
{
    if (body.size() < 4)
        return false;
    type = mmsg::readInt32(body.constData());
    return true;
}

QByteArray MMsg::frame() const
{
    QByteArray body;
    serialize(body);
    QByteArray out;
    mmsg::appendInt32(out, body.size());
    out.append(body);
    return out;
}

void MMsgText::serialize(QByteArray &out) const
{
    // The length written counts UTF-8 bytes, not characters: "é" gives 2.
    const QByteArray utf8 = text.toUtf8();
    mmsg::appendInt32(out, type);
    mmsg::appendInt32(out, utf8.size());
    out.append(utf8);
}

bool MMsgText::deserialize(const QByteArray &body)
{
    if (body.size() < 8)
        return false;
    const qint32 n = mmsg::readInt32(body.constData() + 4);
    // Subtracting from the size avoids the overflow n + 8 could have; a 12-byte body allows n from
    // 0 to 4.
    if (n < 0 || n > body.size() - 8)
        return false;
    type = mmsg::readInt32(body.constData());
    text = QString::fromUtf8(body.constData() + 8, n);
    return true;
}
