// Byte helpers of the version protocol and the index files: the chainable
// CRC-32, the repeating-key XOR, hexadecimal texts of fixed-size numbers, MD5
// and the salted file digest that names index objects.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace upwell::check {

// CRC-32 of ISO-HDLC (zlib's crc32) continued from previous; null data gives 0.
uint32_t Crc32(uint32_t previous, const void *data, size_t length);

// target[i] = source[i] ^ key[i % key length]; source and target may be the same.
void XorWithKey(const uint8_t *source, size_t length, uint8_t *target, const QByteArray &key);

// Hexadecimal digits into `size` bytes, two per byte, stopping at a pair that
// is cut short; a character that is no hexadecimal digit counts as 0. With
// reversed set the first pair becomes the last byte.
QByteArray HexToBytes(const QString &hex, int size, bool reversed);
// Eight digits read as a big-endian 32-bit number ("0000004a" -> 74).
uint32_t HexToUint32(const QString &hex);
// "%08x".
QString Uint32ToHex(uint32_t value);

// MD5 (RFC 1321) of bytes, 16 bytes.
QByteArray Md5Digest(const QByteArray &bytes);

// The digest of a file's content as the index files name objects: the MD5 of
// the bytes as 32 lower-case digits, the salt appended, the whole text
// lower-cased and hashed again (UTF-8), as 32 lower-case digits.
QString SaltedDigest(const QByteArray &content, const QString &salt);
// The same over a file; empty when the file cannot be read.
QString SaltedFileDigest(const QString &path, const QString &salt);

} // namespace upwell::check
