// Builds NTFS on-disk records byte by byte for parser tests: attributes are
// written field by field at their documented offsets, so a test states every
// byte that matters to it.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace ntfstest {

inline void Put16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
inline void Put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}
inline void Put64(QByteArray &b, int at, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline QByteArray Hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray Utf16(const QString &s)
{
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

inline int Align8(int n) { return (n + 7) & ~7; }

// A resident attribute: 24-byte header (+ name), then the value, 8-aligned.
inline QByteArray Resident(quint32 type, const QByteArray &value, const QString &name = {}, quint16 flags = 0)
{
    const QByteArray nameBytes = Utf16(name);
    const int valueOffset = Align8(24 + nameBytes.size());
    const int length = Align8(valueOffset + value.size());
    QByteArray a(length, 0);
    Put32(a, 0, type);
    Put32(a, 4, quint32(length));
    a[8] = 0;
    a[9] = char(name.size());
    Put16(a, 10, name.isEmpty() ? 0 : 24);
    Put16(a, 12, flags);
    Put32(a, 16, quint32(value.size()));
    Put16(a, 20, quint16(valueOffset));
    a.replace(24, nameBytes.size(), nameBytes);
    a.replace(valueOffset, value.size(), value);
    return a;
}

// A non-resident attribute: 64-byte header (+ name), then the mapping pairs.
inline QByteArray NonResident(quint32 type, const QByteArray &runs, quint64 lowVcn, quint64 highVcn,
                              quint64 allocated, quint64 dataSize, const QString &name = {}, quint16 flags = 0,
                              quint16 compressionUnit = 0)
{
    const QByteArray nameBytes = Utf16(name);
    const int runOffset = Align8(64 + nameBytes.size());
    const int length = Align8(runOffset + runs.size() + 1);
    QByteArray a(length, 0);
    Put32(a, 0, type);
    Put32(a, 4, quint32(length));
    a[8] = 1;
    a[9] = char(name.size());
    Put16(a, 10, name.isEmpty() ? 0 : 64);
    Put16(a, 12, flags);
    Put64(a, 16, lowVcn);
    Put64(a, 24, highVcn);
    Put16(a, 32, quint16(runOffset));
    Put16(a, 34, compressionUnit);
    Put64(a, 40, allocated);
    Put64(a, 48, dataSize);
    Put64(a, 56, dataSize);
    a.replace(64, nameBytes.size(), nameBytes);
    a.replace(runOffset, runs.size(), runs);
    return a;
}

inline QByteArray StandardInfo(quint64 created, quint64 modified, quint32 fileAttributes = 0)
{
    QByteArray v(72, 0);
    Put64(v, 0, created);
    Put64(v, 8, modified);
    Put64(v, 16, modified);
    Put64(v, 24, modified);
    Put32(v, 32, fileAttributes);
    return Resident(0x10, v);
}

inline QByteArray FileNameAttr(quint64 parentRef, const QString &name, quint8 nameSpace = 1)
{
    QByteArray v(66, 0);
    Put64(v, 0, parentRef);
    v[64] = char(name.size());
    v[65] = char(nameSpace);
    v.append(Utf16(name));
    return Resident(0x30, v);
}

// One $ATTRIBUTE_LIST entry (26-byte fixed part, no name, padded to 32).
inline QByteArray ListEntry(quint32 type, quint64 lowestVcn, quint64 reference, quint16 length = 32)
{
    QByteArray e(length, 0);
    Put32(e, 0, type);
    Put16(e, 4, length);
    e[7] = char(26);
    Put64(e, 8, lowestVcn);
    Put64(e, 16, reference);
    return e;
}

// A FILE record of `size` bytes holding the attributes and the end marker,
// with a valid update sequence (value `usn`) applied as on disk.
inline QByteArray FileRecord(quint32 number, quint16 flags, const std::vector<QByteArray> &attributes,
                             int size = 1024, quint64 baseRef = 0, quint16 usn = 0x0003)
{
    QByteArray r(size, 0);
    r.replace(0, 4, "FILE");
    const int strides = size / 512;
    Put16(r, 4, 48);                    // update sequence offset
    Put16(r, 6, quint16(strides + 1));  // update sequence count
    Put16(r, 16, 1);                    // sequence number
    Put16(r, 18, 1);                    // link count
    const int first = Align8(48 + 2 * (strides + 1));
    Put16(r, 20, quint16(first));
    Put16(r, 22, flags);
    Put64(r, 32, baseRef);
    Put32(r, 44, number);
    int at = first;
    for (const QByteArray &a : attributes) {
        r.replace(at, a.size(), a);
        at += a.size();
    }
    Put32(r, at, 0xFFFFFFFF);
    Put32(r, 24, quint32(at + 8));
    Put32(r, 28, quint32(size));
    // Protect each stride's last two bytes with the sequence value.
    Put16(r, 48, usn);
    for (int i = 1; i <= strides; ++i) {
        const int end = i * 512 - 2;
        r[48 + 2 * i] = r[end];
        r[48 + 2 * i + 1] = r[end + 1];
        Put16(r, end, usn);
    }
    return r;
}

} // namespace ntfstest
