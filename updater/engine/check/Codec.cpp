/*
 * Computes the checksums, the key XOR, the hexadecimal conversions and the MD5 digests behind the
 * version protocol and the index files. The functions share no state. SaltedDigest and
 * SaltedFileDigest run the same two MD5 rounds, one over bytes in memory and one over a file, so a
 * change to one must be made in the other or their results stop matching.
 */
#include "Codec.h"

#include <QCryptographicHash>
#include <QFile>
#include <zlib.h>

namespace upwell::check {

uint32_t Crc32(uint32_t previous, const void *data, size_t length)
{
    if (data == nullptr)
        return 0;
    uLong crc = previous;
    const auto *bytes = static_cast<const Bytef *>(data);
    // zlib takes a 32-bit length; long inputs go in slices.
    while (length > 0) {
        // A 2.5 GiB input goes through in three steps of 1, 1 and 0.5 GiB, each continuing the
        // checksum of the one before.
        const uInt slice = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        crc = crc32(crc, bytes, slice);
        bytes += slice;
        length -= slice;
    }
    return static_cast<uint32_t>(crc);
}

void XorWithKey(const uint8_t *source, size_t length, uint8_t *target, const QByteArray &key)
{
    // Without a key the target is left untouched; going on would divide by a key length of zero.
    if (key.isEmpty())
        return;
    const auto keyLength = static_cast<size_t>(key.size());
    for (size_t i = 0; i < length; ++i)
        target[i] = static_cast<uint8_t>(source[i] ^ static_cast<uint8_t>(key[static_cast<int>(i % keyLength)]));
}

namespace {

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 0;
}

} // namespace

QByteArray HexToBytes(const QString &hex, int size, bool reversed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) {
        const int at = 2 * i;
        if (at + 1 >= hex.size())
            break;
        const auto value = static_cast<char>((hexValue(hex[at]) << 4) | hexValue(hex[at + 1]));
        out[reversed ? size - 1 - i : i] = value;
    }
    return out;
}

uint32_t HexToUint32(const QString &hex)
{
    // Reversed order puts the last pair into b[0], the lowest byte: "0000004a" gives b[0] = 0x4a,
    // which is 74. Short texts are not padded on the left, so "4a" gives 0x4a000000.
    const QByteArray b = HexToBytes(hex, 4, true);
    return static_cast<uint32_t>(static_cast<uint8_t>(b[0])) | static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 8
        | static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24;
}

QString Uint32ToHex(uint32_t value) { return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')); }

QByteArray Md5Digest(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5); }

QString SaltedDigest(const QByteArray &content, const QString &salt)
{
    const QString first = QString::fromLatin1(Md5Digest(content).toHex()) + salt;
    // Lower-casing the joined text makes the case of the salt irrelevant.
    return QString::fromLatin1(Md5Digest(first.toLower().toUtf8()).toHex());
}

QString SaltedFileDigest(const QString &path, const QString &salt)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The file is hashed as a stream, so large files are not loaded whole. An empty file still
    // gives a digest; an empty result means a failed read.
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QString();
    const QString first = QString::fromLatin1(hash.result().toHex()) + salt;
    return QString::fromLatin1(Md5Digest(first.toLower().toUtf8()).toHex());
}

} // namespace upwell::check
