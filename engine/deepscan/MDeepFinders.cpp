/*
 * Looks at one sector of a carved file and, when the file's last bytes lie in it, writes the
 * file's size into the candidate. The finders share one pattern: they refuse null arguments, study
 * how the sector's data gives way to padding, and hand the end to SetEnd, which turns it into a
 * size counted from the candidate's start. A result of false leaves the size as it was, so the
 * scan can go on to later sectors. The Matroska finder is the exception: it runs on the file's
 * first sector and adds up the element lengths it reads through ParseEbmlElement.
 */
#include "deepscan/MDeepFinders.h"

#include <cstring>
#include <vector>

#include "device/MBytes.h"

namespace {

// o is the sector's absolute offset and e the count of its bytes that belong to the file: start
// 4096, o 8192 and e 100 give a size of 4196.
void SetEnd(MDeepCandidate *c, quint64 o, quint64 e) { c->size = o + e - c->start; }

// The k-th 64-bit word of a sector of s bytes; 0 past its end.
quint64 Word(const quint8 *d, quint32 s, quint32 k) { return MBytes::Reader(d, s).U64(8 * size_t(k)); }

// Index of the last non-zero byte, -1 when the sector is all zero.
qint64 LastNonZero(const quint8 *d, quint32 s)
{
    for (qint64 i = qint64(s) - 1; i >= 0; --i)
        if (d[i] != 0)
            return i;
    return -1;
}

} // namespace

bool MDeepAnalyzeDefault::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    const quint32 s = core->GetSectorSize();
    // A non-zero last word means that the data may run on into the next sector. The lower bound on
    // s keeps the word indexes below from wrapping.
    if (s < 16 || Word(d, s, s / 8 - 1) != 0)
        return false;
    // When the first word is zero too, the sector is taken as padding and the file ends where the
    // sector begins.
    if (Word(d, s, 0) == 0) {
        SetEnd(c, o, 0);
        return true;
    }
    // The end is rounded up to a whole word: with word 12 the last non-zero one, the file takes
    // 104 bytes of the sector.
    for (qint64 k = qint64(s / 8) - 2; k >= 0; --k) {
        if (Word(d, s, quint32(k)) != 0) {
            SetEnd(c, o, quint64(k + 1) * 8);
            return true;
        }
    }
    return false;
}

bool MDeepAnalyzePsd::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    const quint32 s = core->GetSectorSize();
    if (s < 32)
        return false;
    for (quint32 i = s - 32; i < s; ++i)
        if (d[i] != 0)
            return false;
    // An all-zero sector falls through to false here, whereas MDeepAnalyzeDefault ends the file at
    // such a sector.
    for (qint64 k = qint64(s / 8) - 1; k >= 0; --k) {
        if (Word(d, s, quint32(k)) != 0) {
            SetEnd(c, o, quint64(k + 1) * 8);
            return true;
        }
    }
    return false;
}

bool MDeepAnalyzeJpg::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    // AcceptJpeg raises minSize to 1048576 for Exif files, which keeps an embedded thumbnail's end
    // marker from ending the file early.
    if (o - c->start < c->minSize)
        return false;
    const quint32 s = core->GetSectorSize();
    if (s < 8)
        return false;
    // The padding may have any value, so it is sampled from the sector itself and then stepped
    // over backwards.
    const quint8 pad = d[s - 4];
    qint64 i = qint64(s) - 5;
    while (i >= 0 && d[i] == pad)
        --i;
    if (i < 1 || d[i] != 0xD9 || d[i - 1] != 0xFF)
        return false;
    SetEnd(c, o, quint64(i) + 1);
    return true;
}

bool MDeepAnalyzeGif::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    const qint64 last = LastNonZero(d, core->GetSectorSize());
    if (last >= 0 && d[last] == 0x3B) {
        SetEnd(c, o, quint64(last) + 1);
        return true;
    }
    // Without the trailer byte the candidate is marked as unverified, and the search can go on.
    c->unverified = true;
    return false;
}

bool MDeepAnalyzePdf::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    const qint64 last = LastNonZero(d, core->GetSectorSize());
    if (last < 7)
        return false;
    auto endsWith = [&](const char *seq) {
        const qint64 n = qint64(std::strlen(seq));
        return last + 1 >= n && std::memcmp(d + last + 1 - n, seq, size_t(n)) == 0;
    };
    // The line end after the mark counts as part of the file, so the size runs through the last
    // non-zero byte.
    if (endsWith("%%EOF\r") || endsWith("%%EOF\n") || endsWith("%%EOF\r\n")) {
        SetEnd(c, o, quint64(last) + 1);
        return true;
    }
    return false;
}

bool MDeepAnalyzeRar::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || atStart)
        return false;
    const quint32 s = core->GetSectorSize();
    const qint64 last = LastNonZero(d, s);
    if (last < 0 || last + 1 >= qint64(s) || d[last + 1] != 0x00)
        return false;
    static const quint8 rar4[] = {0xC4, 0x3D, 0x7B, 0x00, 0x40};
    static const quint8 rar5[] = {0x1D, 0x77, 0x56, 0x51, 0x03, 0x05};
    bool ok = false;
    if (d[last] == 0x07 && last >= 5)
        ok = std::memcmp(d + last - 5, rar4, 5) == 0;
    else if (d[last] == 0x04 && last >= 6)
        ok = std::memcmp(d + last - 6, rar5, 6) == 0;
    if (!ok)
        return false;
    // The archive's final byte is itself zero, so LastNonZero stops one short of it: last 99 gives
    // 101 bytes.
    SetEnd(c, o, quint64(last) + 2);
    return true;
}

bool ParseEbmlElement(const quint8 *p, quint32 len, quint64 *total)
{
    if (len < 5)
        return false;
    const quint32 id = MBytes::Reader(p, len).Be32(0);
    if (id != 0x1A45DFA3 && id != 0x18538067)
        return false;
    const quint8 first = p[4];
    // A zero byte has no marker bit, and the loop below would never find one.
    if (first == 0)
        return false;
    // The position of the first set bit gives the length field's size: 0x84 means one byte with
    // value 4, so the total is 4 + 1 + 4 = 9.
    int n = 1;
    while (!(first & (0x80 >> (n - 1))))
        ++n;
    if (quint32(4 + n) > len)
        return false;
    quint64 value = first & (0xFF >> n);
    for (int i = 1; i < n; ++i)
        value = (value << 8) | p[4 + i];
    *total = 4 + quint64(n) + value;
    return true;
}

bool MDeepAnalyzeMkv::FindEnd(MDeepCommon *core, MDeepCandidate *c, const quint8 *d, quint64 o, bool atStart)
{
    if (!core || !c || !d || !atStart)
        return false;
    const quint32 s = core->GetSectorSize();
    quint64 first = 0;
    if (!ParseEbmlElement(d, s, &first))
        return false;
    quint64 second = 0;
    // An element header takes at most 12 bytes here, a four-byte id and up to eight bytes of
    // length.
    if (first + 12 <= s) {
        if (!ParseEbmlElement(d + first, quint32(s - first), &second))
            return false;
    } else {
        // Two sectors, so a header that starts near the end of the first is complete.
        IMDevice *dev = core->GetDevice();
        if (!dev)
            return false;
        const quint64 abs = c->start + first;
        const quint64 base = abs - abs % s;
        std::vector<quint8> buf(2 * size_t(s));
        if (!dev->Read(base, buf.data(), 2 * s, 0, true))
            return false;
        const quint32 at = quint32(abs - base);
        if (!ParseEbmlElement(buf.data() + at, 2 * s - at, &second))
            return false;
    }
    c->size = first + second;
    c->unverified = false;
    Q_UNUSED(o)
    return true;
}
