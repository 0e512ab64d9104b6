// Shared pieces of the version-check tests: a program folder in a temporary
// directory and small file helpers.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace checktest {

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct LogCollector {
    QStringList lines;
    std::function<void(const QString &)> sink()
    {
        return [this](const QString &line) { lines.append(line); };
    }
    bool has(const QString &part) const
    {
        for (const QString &l : lines)
            if (l.contains(part))
                return true;
        return false;
    }
};

inline void set16(QByteArray &b, int at, uint16_t v)
{
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}
inline void set32(QByteArray &b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}
// CRC-32 of b from `from` on, continued over the key.
inline uint32_t crcWithKey(const QByteArray &b, int from, const QByteArray &key)
{
    uLong c = crc32(0L, reinterpret_cast<const Bytef *>(b.constData() + from), uInt(b.size() - from));
    return uint32_t(crc32(c, reinterpret_cast<const Bytef *>(key.constData()), uInt(key.size())));
}

// One channel the version service announces.
struct AnnouncedEntry {
    uint16_t id;
    uint32_t version, crc;
};

// The version service's answer, scrambled and checksummed with `key`: total
// size `size` (at least 22; -1 fits the entries), entries laid out from 22.
inline QByteArray MakeVersionResponse(const QByteArray &key, uint16_t status, uint32_t serverTime, uint8_t fast,
                                      uint8_t normal, uint8_t patch, uint16_t interval,
                                      const std::vector<AnnouncedEntry> &announced, int size = -1)
{
    if (size < 0)
        size = 22 + 11 * int(announced.size());
    QByteArray b(size, '\0');
    set16(b, 0, uint16_t(size));
    set16(b, 6, status);
    set32(b, 8, serverTime);
    b[12] = char(fast);
    b[13] = char(normal);
    b[14] = char(patch);
    set16(b, 15, interval);
    int at = 22;
    for (const AnnouncedEntry &e : announced) {
        if (at + 10 <= size) {
            set16(b, at, e.id);
            set32(b, at + 2, e.version);
            set32(b, at + 6, e.crc);
        }
        at += 11;
    }
    for (int i = 6; i < b.size(); ++i)
        b[i] = char(b[i] ^ key[(i - 6) % 16]);
    set32(b, 2, crcWithKey(b, 6, key));
    return b;
}

// The channel Ids a version request lists, deciphered with the request key
// (the cipher starts at byte 8, the entries at byte 31, 14 bytes each).
inline std::vector<uint16_t> RequestChannelIds(const QByteArray &request, const QByteArray &key)
{
    std::vector<uint16_t> ids;
    QByteArray b = request;
    for (int i = 8; i < b.size(); ++i)
        b[i] = char(b[i] ^ key[(i - 8) % key.size()]);
    for (int at = 31; at + 14 <= b.size(); at += 14)
        ids.push_back(uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8));
    return ids;
}

} // namespace checktest
