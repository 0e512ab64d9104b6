/*
 * Works out how long a carved file is by following its own structure from the first byte.
 * MCarveStream turns offsets relative to the file's start into bytes, served from the scan's
 * buffer where possible and else from a chunk it loads, and never beyond the limit it was given.
 * The format walkers in MCarveWalk pull their data through At, View and Span and return 0 when the
 * structure does not hold, so a caller can keep its other end rules. A pointer from the stream
 * must be used before the next call on it, which may refill the chunk.
 */
#include "deepscan/MDeepWalks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <zlib.h>

// ---- MCarveStream ----

MCarveStream::MCarveStream(IMDevice *device, quint64 start, quint32 sectorSize, quint64 limit, MScanView view)
    : m_device(device), m_start(start), m_sectorSize(sectorSize ? sectorSize : 512), m_limit(limit), m_view(view)
{
}

// The size named here is the one Load asks the pool for, so the two expressions have to change
// together.
MCarveStream::~MCarveStream()
{
    if (m_view.pool)
        m_view.pool->Give(std::move(m_buf), size_t(kChunk) + m_sectorSize);
}

// Fills the stream's own buffer with a chunk that begins at the sector holding abs.
bool MCarveStream::Load(quint64 abs)
{
    // Cleared before anything can fail, so that At does not serve old bytes after a failed read.
    m_valid = false;
    if (!m_device)
        return false;
    // Reads start on a sector boundary: with 512-byte sectors, abs 1000 is read from 512.
    const quint64 aligned = abs - abs % m_sectorSize;
    const quint64 end = m_start + m_limit;
    if (aligned >= end)
        return false;
    const quint64 len = qMin<quint64>(kChunk, end - aligned);
    // The read is rounded up to whole sectors: 700 bytes left become a read of 1024. This can
    // exceed kChunk by less than a sector, which is why the buffer is one sector larger.
    const quint64 readLen = (len + m_sectorSize - 1) / m_sectorSize * m_sectorSize;
    if (!m_buf)
        m_buf = m_view.pool ? m_view.pool->Take(size_t(kChunk) + m_sectorSize)
                            : std::unique_ptr<quint8[]>(new quint8[kChunk + m_sectorSize]);
    if (!m_device->Read(aligned, m_buf.get(), quint32(readLen), 0, true))
        return false;
    m_bufAbs = aligned;
    // The length before rounding is kept, so the bytes read beyond the limit are not handed out.
    m_bufLen = len;
    m_valid = true;
    return true;
}

// Gives n contiguous bytes at rel, or null when they pass the limit, cannot be read or are too
// many for one request.
const quint8 *MCarveStream::At(quint64 rel, quint32 n)
{
    // rel is compared with the limit first, so the subtraction cannot wrap. The cap on n leaves
    // room in a chunk for the bytes between the sector's start and abs.
    if (n > kChunk / 2 || rel > m_limit || m_limit - rel < n)
        return nullptr;
    const quint64 abs = m_start + rel;
    if (const quint8 *p = m_view.At(abs, n))
        return p;
    if (!m_valid || abs < m_bufAbs || abs + n > m_bufAbs + m_bufLen) {
        // A successful load may still be too short, since the chunk is cut at the limit, so the
        // range is tested again.
        if (!Load(abs) || abs + n > m_bufAbs + m_bufLen)
            return nullptr;
    }
    return m_buf.get() + (abs - m_bufAbs);
}

// Same rules as At, but with checked access; a failure shows as an empty reader.
MBytes::Reader MCarveStream::View(quint64 rel, quint32 n)
{
    const quint8 *p = At(rel, n);
    return p ? MBytes::Reader(p, n) : MBytes::Reader();
}

// Gives the byte at rel and how many bytes can be read on from it without another call. This lets
// the scanning loops run over a whole stretch at once; the next stretch begins at rel plus the
// count.
const quint8 *MCarveStream::Span(quint64 rel, quint32 *count)
{
    const quint8 *p = At(rel, 1);
    if (!p)
        return nullptr;
    const quint64 abs = m_start + rel;
    // At does not say which buffer it used, so the pointer is compared with the scan buffer's to
    // choose the right end for the count.
    if (m_view.At(abs, 1) == p) {
        // To the end of the scan's buffer, within the limit.
        const quint64 inView = m_view.offset + m_view.length - abs;
        *count = quint32(qMin<quint64>(qMin<quint64>(inView, m_limit - rel), kChunk));
        return p;
    }
    *count = quint32(m_bufAbs + m_bufLen - abs);
    return p;
}

namespace MCarveWalk {
namespace {

// Byte-wise search for a pattern from rel; returns its offset or ~0.
quint64 Find(MCarveStream &s, quint64 rel, const char *pat, quint32 len, quint64 step = 1)
{
    // With step 1 memchr jumps from one possible first byte to the next; with a larger step only
    // the offsets rel, rel + step and so on are tested.
    for (quint64 pos = rel;; pos += step) {
        quint32 n = 0;
        const quint8 *p = s.Span(pos, &n);
        if (!p)
            return ~0ull;
        if (step == 1) {
            const void *hit = std::memchr(p, pat[0], n);
            if (!hit) {
                // The loop's own step adds the last byte: a span of 100 bytes at 0 moves pos to 99
                // and then to 100.
                pos += n - 1;
                continue;
            }
            pos += quint64(static_cast<const quint8 *>(hit) - p);
        } else if (*p != quint8(pat[0])) {
            continue;
        }
        // The pattern may cross the end of the span, so it is fetched anew as one piece. If fewer
        // than len bytes are left before the limit, no later match is possible either.
        const quint8 *q = s.At(pos, len);
        if (!q)
            return ~0ull;
        if (std::memcmp(q, pat, len) == 0)
            return pos;
    }
}

// Bytes of the deflate stream at rel (raw with windowBits -15, zlib-wrapped
// with 15) up to its end, 0 when it does not end; *produced gets the length
// of what it inflates to.
quint64 DeflateLength(MCarveStream &s, quint64 rel, int windowBits, quint64 *produced)
{
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        return 0;
    // The inflated bytes are thrown away; the buffer is reused for each call because only the
    // lengths count.
    std::vector<quint8> out(64 * 1024);
    quint64 consumed = 0;
    int r = Z_OK;
    while (r == Z_OK) {
        quint32 n = 0;
        const quint8 *in = s.Span(rel + consumed, &n);
        if (!in)
            break;
        // zlib's field is not const in its usual declaration, but inflate does not write to its
        // input.
        z.next_in = const_cast<Bytef *>(in);
        z.avail_in = n;
        // One span of input can inflate to much more than the buffer holds, so inflate is called
        // until the span is used up or the stream stops.
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            r = inflate(&z, Z_NO_FLUSH);
        } while (r == Z_OK && z.avail_in > 0);
        // zlib reports Z_BUF_ERROR when it can make no progress. With the input used up, that only
        // asks for the next span.
        if (r == Z_BUF_ERROR && z.avail_in == 0)
            r = Z_OK;
        // Input that inflate left unread lies after the stream's end and is not counted.
        consumed += n - z.avail_in;
    }
    if (produced)
        *produced = z.total_out;
    inflateEnd(&z);
    // Running out of data or a decoding error leaves r at something other than Z_STREAM_END, and
    // the partial count is dropped.
    return r == Z_STREAM_END ? consumed : 0;
}

} // namespace

// ---- JPEG: markers to the end-of-image marker, across the entropy-coded data ----
quint64 Jpeg(MCarveStream &s)
{
    const quint8 *h = s.At(0, 2);
    if (!h || h[0] != 0xFF || h[1] != 0xD8)
        return 0;
    quint64 pos = 2;
    // The cap bounds the work on data that keeps looking like markers.
    for (int markers = 0; markers < 100000; ++markers) {
        const quint8 *p = s.At(pos, 2);
        if (!p || p[0] != 0xFF)
            return 0;
        const quint8 m = p[1];
        if (m == 0xFF) { // fill byte
            // Moves on by one byte only, since the second FF may itself begin the marker.
            ++pos;
            continue;
        }
        if (m == 0xD9)
            return pos + 2;
        // A stuffed zero has no place between segments, and a second start-of-image marker means
        // that another picture begins.
        if (m == 0x00 || m == 0xD8)
            return 0;
        // These markers stand alone, without a length field.
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) {
            pos += 2;
            continue;
        }
        const MBytes::Reader l = s.View(pos + 2, 2);
        if (l.empty() || l.Be16(0) < 2)
            return 0;
        // The length includes its own two bytes but not the marker: a length of 16 moves pos by
        // 18. A value below 2 is therefore impossible and was refused above.
        pos += 2 + quint64(l.Be16(0));
        // Only a start-of-scan segment is followed by data without a length, which has to be
        // searched.
        if (m != 0xDA)
            continue;
        // Entropy-coded data: FF 00 is a stuffed byte, FF D0..D7 a restart
        // marker; any other FF xx is the next marker.
        for (;;) {
            const quint64 ff = Find(s, pos, "\xff", 1);
            if (ff == ~0ull)
                return 0;
            const quint8 *q = s.At(ff + 1, 1);
            if (!q)
                return 0;
            if (*q == 0x00 || (*q >= 0xD0 && *q <= 0xD7)) {
                pos = ff + 2;
                continue;
            }
            if (*q == 0xFF) {
                // The second FF may start a real marker, so the search resumes on it and not after
                // it.
                pos = ff + 1;
                continue;
            }
            // The outer loop reads the marker found here, so pictures with several scans pass
            // through this search once per scan.
            pos = ff;
            break;
        }
    }
    return 0;
}

// ---- ZIP: the end-of-central-directory record that points back at its directory ----
quint64 ZipByDirectory(MCarveStream &s, const std::function<void(const quint8 *, quint32)> &onName)
{
    for (quint64 pos = 0;;) {
        const quint64 at = Find(s, pos, "PK\x05\x06", 4);
        if (at == ~0ull)
            return 0;
        // Set before the checks, so that each continue below resumes the search just behind this
        // signature.
        pos = at + 1;
        const MBytes::Reader e = s.View(at, 22);
        if (e.empty())
            return 0;
        quint64 entries = e.U16(10);
        quint64 cdSize = e.U32(12);
        quint64 cdOff = e.U32(16);
        const quint64 end = at + 22 + e.U16(20);
        // Split archives are passed over: both disk numbers must be 0, and the entries on this
        // disk must equal the total.
        if (e.U16(4) != 0 || e.U16(6) != 0 || e.U16(8) != e.U16(10))
            continue;
        quint64 dirEnd = at;
        // A field filled with ones says that its real value stands in the ZIP64 record.
        if (cdOff == 0xFFFFFFFFu || cdSize == 0xFFFFFFFFu || entries == 0xFFFF) {
            // ZIP64: the locator before this record names the ZIP64 record.
            const MBytes::Reader loc = at >= 20 ? s.View(at - 20, 20) : MBytes::Reader();
            if (!loc.Matches(0, "PK\x06\x07", 4))
                continue;
            // The locator's offset counts from the archive's start, which is the stream's offset
            // 0.
            const quint64 z64 = loc.U64(8);
            const MBytes::Reader r = s.View(z64, 56);
            if (!r.Matches(0, "PK\x06\x06", 4))
                continue;
            entries = r.U64(32);
            cdSize = r.U64(40);
            cdOff = r.U64(48);
            // In a ZIP64 archive the directory ends at the ZIP64 record and not at the classic
            // one.
            dirEnd = z64;
        }
        // Offsets count from the archive's start, so this ties the record to the file: a directory
        // at 1000 with 200 bytes needs its record at 1200. The record of an archive stored inside
        // this one fails, because its offsets count from another start.
        if (cdOff + cdSize != dirEnd || end > s.Limit())
            continue;
        // The directory must hold exactly its entries.
        quint64 q = cdOff;
        bool ok = true;
        for (quint64 i = 0; i < entries && ok; ++i) {
            const MBytes::Reader c = s.View(q, 46);
            if (!c.Matches(0, "PK\x01\x02", 4)) {
                ok = false;
                break;
            }
            const quint16 nameLen = c.U16(28);
            const quint64 len = 46ull + nameLen + c.U16(30) + c.U16(32);
            if (onName && nameLen) {
                // The callback sees at most the first 64 bytes of a name, and the pointer is good
                // only during the call.
                const quint32 look = qMin<quint32>(nameLen, 64);
                if (const quint8 *name = s.At(q + 46, look))
                    onName(name, look);
            }
            q += len;
        }
        // Entry lengths must add up exactly to the directory's size; otherwise the search goes on
        // to the next signature.
        if (!ok || q != cdOff + cdSize)
            continue;
        return end;
    }
}

// ---- MP3: ID3v2 tag, MPEG audio frames, then an APE and an ID3v1 tag ----
namespace {
// Computes a frame's length in bytes, header included, from its four header bytes, or 0 when they
// are no usable header. FF FB 90 00 is MPEG-1 layer III at 128 kbit/s and 44100 Hz: 144 * 128000 /
// 44100 gives 417.
quint32 Mp3FrameLength(const quint8 *h)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return 0;
    const int ver = (h[1] >> 3) & 3;   // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3; // 1: III, 2: II, 3: I
    const int bri = h[2] >> 4, sri = (h[2] >> 2) & 3, pad = (h[2] >> 1) & 1;
    // Reserved values are refused, and so is bit rate index 0, the free format, whose frame length
    // cannot be computed from the header.
    if (ver == 1 || layer == 0 || bri == 0 || bri == 15 || sri == 3)
        return 0;
    static const int kRates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
    static const int kSampleRates[3] = {44100, 48000, 32000};
    const int row = ver == 3 ? (layer == 3 ? 0 : layer == 2 ? 1 : 2) : (layer == 3 ? 3 : 4);
    const quint32 br = quint32(kRates[row][bri]) * 1000;
    // The lower versions halve and quarter the rate: 44100 becomes 22050 for version 2 and 11025
    // for 2.5.
    const quint32 sr = quint32(kSampleRates[sri]) >> (ver == 3 ? 0 : ver == 2 ? 1 : 2);
    if (layer == 3)
        return (12 * br / sr + quint32(pad)) * 4;
    // Layer III frames of the later versions hold half as many samples, hence 72 in place of 144.
    if (layer == 1 && ver != 3)
        return 72 * br / sr + quint32(pad);
    return 144 * br / sr + quint32(pad);
}
} // namespace

quint64 Mp3(MCarveStream &s)
{
    quint64 pos = 0;
    bool tagged = false;
    if (const quint8 *h = s.At(0, 10); h && std::memcmp(h, "ID3", 3) == 0) {
        // The tag's size has seven bits in each byte, so a set top bit means that this is no valid
        // tag.
        if ((h[6] | h[7] | h[8] | h[9]) & 0x80)
            return 0;
        // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
        const quint64 size = (quint64(h[6]) << 21) | (quint64(h[7]) << 14) | (quint64(h[8]) << 7) | h[9];
        // The stored size leaves out the ten-byte header and the ten-byte footer that flag 0x10
        // announces.
        pos = 10 + size + ((h[5] & 0x10) ? 10 : 0);
        tagged = true;
        // Some writers pad past the tag's own size.
        for (int i = 0; i < 65536; ++i) {
            const quint8 *z = s.At(pos, 1);
            if (!z || *z != 0)
                break;
            ++pos;
        }
    }
    quint32 frames = 0;
    quint8 first[2] = {0, 0};
    for (;;) {
        const quint8 *f = s.At(pos, 4);
        if (!f)
            break;
        const quint32 len = Mp3FrameLength(f);
        // Version, layer and sample rate stay the same throughout a stream.
        if (len == 0 || (frames && (f[1] != first[0] || (f[2] & 0x0C) != (first[1] & 0x0C))))
            break;
        if (!frames) {
            first[0] = f[1];
            first[1] = f[2];
        }
        // A frame cut off by the limit is not counted, and the file ends before it.
        if (pos + len > s.Limit())
            break;
        pos += len;
        ++frames;
    }
    // The sync pattern is short and turns up by chance, so without a tag at least three frames in
    // a row are required.
    if (frames == 0 || (!tagged && frames < 3))
        return 0;
    if (const MBytes::Reader a = s.View(pos, 32); a.Matches(0, "APETAGEX", 8)) {
        // An APEv2 tag starting with its header: header, items and footer.
        if (a.U32(20) & 0x20000000u)
            pos += 32 + quint64(a.U32(12));
    }
    // This tag comes last and has a fixed size of 128 bytes; pos already stands behind an APE tag
    // if there was one.
    if (const quint8 *t = s.At(pos, 128); t && std::memcmp(t, "TAG", 3) == 0)
        pos += 128;
    return pos;
}

// ---- Ogg: pages until every logical stream begun has ended ----
quint64 Ogg(MCarveStream &s)
{
    // Serial numbers of the logical streams that have begun and not yet ended.
    std::vector<quint32> open;
    quint64 pos = 0;
    for (int pages = 0; pages < 10000000; ++pages) {
        const MBytes::Reader h = s.View(pos, 27);
        if (!h.Matches(0, "OggS\0", 5))
            return 0;
        const quint8 flags = h.U8(5);
        const quint32 serial = h.U32(14);
        const quint8 segments = h.U8(26);
        const quint8 *table = s.At(pos + 27, segments);
        if (!table)
            return 0;
        // The page's body is the sum of its segment table: two segments of 255 and 10 bytes make
        // 265, and the whole page 27 + 2 + 265 = 294.
        quint64 body = 0;
        for (int i = 0; i < segments; ++i)
            body += table[i];
        auto it = std::find(open.begin(), open.end(), serial);
        // Flag 2 marks a stream's first page. A serial that is already open is not entered twice,
        // so one end page closes it.
        if (flags & 2) {
            if (it == open.end())
                open.push_back(serial);
        } else if (it == open.end()) {
            return 0; // a page of a stream that never began: not this file
        }
        pos += 27u + segments + body;
        if (flags & 4) {
            // The serial is looked up again because push_back may have made the iterator invalid.
            // It is present by now, either found or just added.
            open.erase(std::find(open.begin(), open.end(), serial));
            // The file ends with the last open stream; a stream chained on behind it is not
            // counted in.
            if (open.empty())
                return pos;
        }
    }
    return 0;
}

// ---- FLAC: metadata blocks, then frames, each closed by its CRC-16 ----
namespace {
// Bit by bit is enough here, since a frame header has at most 15 bytes before its CRC.
quint8 Crc8(const quint8 *p, quint32 n)
{
    quint8 crc = 0;
    for (quint32 i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = quint8((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

// CRC-16 with the polynomial 0x8005, most significant bit first, as FLAC
// closes its frames: eight tables, so that eight bytes take one step.
struct Crc16Tables {
    // t[k][i] is the CRC of the byte i followed by k zero bytes.
    quint16 t[8][256];
    Crc16Tables()
    {
        for (int i = 0; i < 256; ++i) {
            quint16 c = quint16(i << 8);
            for (int b = 0; b < 8; ++b)
                c = quint16((c & 0x8000) ? (c << 1) ^ 0x8005 : c << 1);
            t[0][i] = c;
        }
        // Each table comes from the one before by sending one more zero byte through t[0].
        for (int k = 1; k < 8; ++k)
            for (int i = 0; i < 256; ++i)
                t[k][i] = quint16((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
    }
};

// Built on first use and shared from then on; C++ makes the setup of a local static safe between
// threads.
const Crc16Tables &Crc16()
{
    static const Crc16Tables tables;
    return tables;
}

quint16 Crc16Byte(quint16 crc, quint8 b) { return quint16((crc << 8) ^ Crc16().t[0][((crc >> 8) ^ b) & 0xFF]); }

quint16 Crc16Bytes(quint16 crc, const quint8 *p, size_t n)
{
    const auto &t = Crc16().t;
    // The old CRC is folded into the first two bytes. p[0] has seven more bytes behind it in the
    // step and so uses t[7], down to p[7] with t[0].
    for (; n >= 8; p += 8, n -= 8)
        crc = quint16(t[7][(crc >> 8) ^ p[0]] ^ t[6][(crc & 0xFF) ^ p[1]] ^ t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]]
                      ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
    for (; n; ++p, --n)
        crc = Crc16Byte(crc, *p);
    return crc;
}

// Length of a frame header at h (up to 16 bytes) with its block size, 0 when
// it is none (sync, reserved values, CRC-8).
quint32 FlacFrameHeader(const quint8 *h, quint32 *blockSize)
{
    if (h[0] != 0xFF || (h[1] & 0xFE) != 0xF8)
        return 0;
    const int bs = h[2] >> 4, sr = h[2] & 0x0F;
    // Block size code 0, sample rate code 15, channel codes above 10, sample size code 3 and a set
    // last bit are reserved or invalid.
    if (bs == 0 || sr == 15 || (h[3] >> 4) > 10 || ((h[3] >> 1) & 7) == 3 || (h[3] & 1))
        return 0;
    quint32 n = 4;
    // Frame or sample number, UTF-8 style.
    int extra = 0;
    // The first byte's leading ones tell how many bytes follow; 0xFE, with six more, goes beyond
    // ordinary UTF-8.
    if (h[4] < 0x80)
        extra = 0;
    else if ((h[4] & 0xE0) == 0xC0)
        extra = 1;
    else if ((h[4] & 0xF0) == 0xE0)
        extra = 2;
    else if ((h[4] & 0xF8) == 0xF0)
        extra = 3;
    else if ((h[4] & 0xFC) == 0xF8)
        extra = 4;
    else if ((h[4] & 0xFE) == 0xFC)
        extra = 5;
    else if (h[4] == 0xFE)
        extra = 6;
    else
        return 0;
    // Each following byte must have the form 10xxxxxx.
    for (int i = 1; i <= extra; ++i)
        if ((h[4 + i] & 0xC0) != 0x80)
            return 0;
    n += 1 + quint32(extra);
    quint32 size = 0;
    // Codes 2 to 5 double from 576, so 4 gives 2304; codes from 8 double from 256, so 12 gives
    // 4096. Codes 6 and 7 store the size less one after the number, and n moves over those bytes.
    if (bs == 1)
        size = 192;
    else if (bs <= 5)
        size = 576u << (bs - 2);
    else if (bs == 6)
        size = quint32(h[n++]) + 1;
    else if (bs == 7) {
        size = quint32(MBytes::Reader(h, 16).Be16(n)) + 1;
        n += 2;
    } else
        size = 256u << (bs - 8);
    // A sample rate written out in the header is skipped, but its bytes must be counted to find
    // the CRC. The longest case is 4 + 7 + 2 + 2 = 15 bytes plus the CRC, which is why callers
    // supply 16.
    if (sr == 12)
        n += 1;
    else if (sr == 13 || sr == 14)
        n += 2;
    if (Crc8(h, n) != h[n])
        return 0;
    *blockSize = size;
    return n + 1;
}
} // namespace

quint64 Flac(MCarveStream &s)
{
    const quint8 *h = s.At(0, 4);
    if (!h || std::memcmp(h, "fLaC", 4) != 0)
        return 0;
    quint64 pos = 4;
    quint64 totalSamples = 0;
    quint32 maxFrame = 0;
    for (int blocks = 0;; ++blocks) {
        const MBytes::Reader b = s.View(pos, 4);
        if (b.empty() || blocks > 100000)
            return 0;
        const quint8 type = b.U8(0);
        const quint32 len = b.Be32(0) & 0xFFFFFFu;
        // The low seven bits are the block's type; type 0 describes the stream and has a fixed
        // length of 34.
        if ((type & 0x7F) == 0) {
            const MBytes::Reader si = s.View(pos + 4, 34);
            if (si.empty() || len != 34)
                return 0;
            // The largest frame size is the three bytes at offset 7. Reading four from offset 6
            // and masking the first gives it in one step.
            maxFrame = si.Be32(6) & 0xFFFFFFu;
            // The sample count has 36 bits: the low half of byte 13 and the four bytes after it.
            totalSamples = (quint64(si.U8(13) & 0x0F) << 32) | si.Be32(14);
        } else if ((type & 0x7F) == 127) {
            return 0;
        }
        pos += 4 + quint64(len);
        // The top bit marks the last metadata block, so pos now stands at the first frame.
        if (type & 0x80)
            break;
    }
    // The stated maximum plus a little slack bounds the search for a frame's end; where none is
    // stated, 16 MiB does.
    const quint64 frameCap = maxFrame ? quint64(maxFrame) + 16 : 16u * 1024 * 1024;
    quint64 samples = 0;
    quint64 lastEnd = pos;
    quint32 blockSize = 0;
    const quint8 *fh = s.At(pos, 16);
    if (!fh || !FlacFrameHeader(fh, &blockSize))
        return totalSamples == 0 ? pos : 0; // a stream without audio
    for (;;) {
        // pos holds a checked frame header; the frame ends at the first place
        // (at least 6 bytes on) where the CRC-16 over it is 0 and the next
        // frame's header begins, or, for the last frame, where the CRC is 0.
        const bool lastFrame = totalSamples && samples + blockSize >= totalSamples;
        quint64 end = 0;
        quint32 nextBlock = 0;
        quint16 crc = 0;
        quint64 crcAt = pos; // the CRC covers [pos, crcAt)
        // No header follows the last frame, so the CRC is taken byte by byte. A CRC run over data
        // and its own stored CRC comes to 0, which marks a possible end.
        if (lastFrame) {
            for (quint64 q = pos; q - pos < frameCap && !end;) {
                quint32 n = 0;
                const quint8 *p = s.Span(q, &n);
                if (!p)
                    break;
                for (quint32 i = 0; i < n; ++i) {
                    crc = Crc16Byte(crc, p[i]);
                    if (crc == 0 && q + i + 1 - pos >= 6) {
                        end = q + i + 1;
                        break;
                    }
                }
                q += n;
            }
        } else {
            // Only where a frame header follows can the frame end: find the
            // next sync byte, check the header, then bring the CRC up to it.
            for (quint64 q = pos + 6; q - pos < frameCap && !end;) {
                quint32 n = 0;
                const quint8 *p = s.Span(q, &n);
                if (!p)
                    break;
                const void *hit = std::memchr(p, 0xFF, n);
                if (!hit) {
                    q += n;
                    continue;
                }
                const quint64 at = q + quint64(static_cast<const quint8 *>(hit) - p);
                // Set before the checks, so a false sync byte is left behind when the loop goes
                // round.
                q = at + 1;
                const quint8 *nh = s.At(at, 16);
                if (!nh || (nh[1] & 0xFE) != 0xF8 || !FlacFrameHeader(nh, &nextBlock))
                    continue;
                // The CRC goes on from where the previous possible header left it, so each byte
                // enters it once however many false headers there are.
                while (crcAt < at) {
                    quint32 m = 0;
                    const quint8 *c = s.Span(crcAt, &m);
                    if (!c)
                        break;
                    const quint32 take = quint32(qMin<quint64>(m, at - crcAt));
                    crc = Crc16Bytes(crc, c, take);
                    crcAt += take;
                }
                // A header whose preceding bytes do not give 0 is chance data inside the frame,
                // and the search goes on.
                if (crcAt == at && crc == 0)
                    end = at;
            }
        }
        // With an unknown total the file ends after the last frame that checked out; with a known
        // total, a missing frame rejects the whole walk.
        if (!end)
            return totalSamples == 0 ? lastEnd : 0;
        samples += blockSize;
        lastEnd = end;
        if (lastFrame)
            return end;
        pos = end;
        // The next frame's header has already been checked, so only its block size has to be
        // carried over.
        blockSize = nextBlock;
    }
}

// ---- gzip: members, each a deflate stream checked by its length field ----
quint64 Gzip(MCarveStream &s)
{
    quint64 pos = 0;
    int members = 0;
    for (;;) {
        const quint8 *h = s.At(pos, 10);
        // Method 8 is deflate, the only one gzip defines; the three top flag bits are reserved and
        // must be 0.
        if (!h || h[0] != 0x1F || h[1] != 0x8B || h[2] != 8 || (h[3] & 0xE0))
            break;
        const quint8 flags = h[3];
        quint64 p = pos + 10;
        bool ok = true;
        // The optional fields must be passed in this order: extra field, name, comment, header
        // CRC.
        if (flags & 4) {
            const MBytes::Reader x = s.View(p, 2);
            ok = !x.empty();
            p += 2 + quint64(x.U16(0));
        }
        // Flag 8 is the file name and 16 the comment. Both run to a zero byte, which has to come
        // within 65536 bytes.
        for (quint8 bit : {quint8(8), quint8(16)}) {
            if (!ok || !(flags & bit))
                continue;
            const quint64 nul = Find(s, p, "\0", 1);
            ok = nul != ~0ull && nul - p < 65536;
            p = nul + 1;
        }
        if (flags & 2)
            p += 2;
        if (!ok)
            break;
        quint64 produced = 0;
        const quint64 consumed = DeflateLength(s, p, -15, &produced);
        if (!consumed)
            break;
        const MBytes::Reader t = s.View(p + consumed, 8);
        // The trailer holds a CRC-32 and the inflated length modulo 2^32. The length is compared,
        // which needs no second pass over the data.
        if (t.empty() || t.U32(4) != quint32(produced))
            break;
        // pos moves only past a complete member, so whatever follows the last good one is left out
        // of the size.
        pos = p + consumed + 8;
        ++members;
    }
    return members ? pos : 0;
}

// ---- bzip2: blocks and the end-of-stream mark, found at any bit position
// and checked by the combined CRC ----
namespace {
// These 48-bit marks open a block and the stream's end. Both are followed by a 32-bit CRC, and
// neither needs to start on a byte boundary.
constexpr quint64 kBzBlock = 0x314159265359ull;
constexpr quint64 kBzEnd = 0x177245385090ull;

// For the last 16 bits read: which of the 8 bit positions within the last
// byte a mark could end at (its lowest byte, 0x59 or 0x90, is there).
const std::array<quint8, 65536> &BzMarkEnds()
{
    // Most pairs of bytes have no bit set here, which spares the 48-bit comparison for nearly all
    // of the input.
    static const auto table = [] {
        std::array<quint8, 65536> t{};
        for (quint32 v = 0; v < 65536; ++v)
            for (int k = 0; k < 8; ++k) {
                const quint32 low = (v >> k) & 0xFF;
                if (low == (kBzBlock & 0xFF) || low == (kBzEnd & 0xFF))
                    t[v] = quint8(t[v] | (1u << k));
            }
        return t;
    }();
    return table;
}
} // namespace

quint64 Bzip2(MCarveStream &s)
{
    const auto &markEnds = BzMarkEnds();
    quint64 pos = 0;
    int streams = 0;
    for (;;) {
        const quint8 *h = s.At(pos, 4);
        if (!h || h[0] != 'B' || h[1] != 'Z' || h[2] != 'h' || h[3] < '1' || h[3] > '9')
            break;
        const quint64 first = pos + 4;
        // Bits are counted from `first`; `window` holds the last 64 of them.
        quint64 window = 0, bits = 0;
        // Each block's CRC is mixed in by a rotation to the left and an exclusive or; the end mark
        // carries the final value.
        quint32 combined = 0;
        quint64 crcEnd = 0;   // bit position where the CRC after the last mark ends; 0: none pending
        quint64 lastMark = 0; // bit position where the last mark ended
        quint64 freeFrom = 0; // marks may begin here (after the last CRC)
        bool eos = false;
        quint64 end = 0;
        for (quint64 q = first; !end;) {
            quint32 n = 0;
            const quint8 *p = s.Span(q, &n);
            if (!p)
                break;
            for (quint32 i = 0; i < n && !end; ++i) {
                window = (window << 8) | p[i];
                bits += 8;
                // While a CRC is still being read no mark is looked for, since its bits could
                // resemble one.
                if (crcEnd) {
                    if (bits < crcEnd)
                        continue;
                    // The shift drops the bits read beyond the CRC: with crcEnd 83 and 88 bits
                    // read it is 5. It stays below 8 because the test runs after every byte.
                    const quint32 crc = quint32(window >> (bits - crcEnd));
                    if (!eos) {
                        combined = ((combined << 1) | (combined >> 31)) ^ crc;
                    } else if (crc == combined) {
                        // The stream is padded to a whole byte, so 83 bits take 11 bytes.
                        end = first + (crcEnd + 7) / 8;
                        break;
                    } else {
                        // A wrong combined CRC drops this stream only; streams finished before it
                        // still make up the file.
                        return streams ? pos : 0;
                    }
                    freeFrom = crcEnd;
                    crcEnd = 0;
                }
                // A compressed block is never larger than its 900 kB input
                // by much: a longer stretch without a mark is not bzip2.
                if (bits - lastMark > 8ull * 2 * 1024 * 1024)
                    return streams ? pos : 0;
                quint8 ends = markEnds[window & 0xFFFF];
                while (ends) {
                    const int k = 31 - __builtin_clz(quint32(ends)); // the earliest end first
                    ends = quint8(ends & ~(1u << k));
                    // With 64 bits read and k = 3, the mark ends at bit 61 and begins after bit
                    // 13.
                    const quint64 at = bits - quint64(k); // the mark's last bit is bit `at` (counted from 1)
                    const quint64 m = (window >> k) & 0xFFFFFFFFFFFFull;
                    // Too few bits so far, an overlap with the previous CRC or a different value
                    // rules this position out.
                    if (at < 48 || at - 48 < freeFrom || (m != kBzBlock && m != kBzEnd))
                        continue;
                    eos = m == kBzEnd;
                    lastMark = at;
                    crcEnd = at + 32;
                    break;
                }
            }
            q += n;
        }
        if (!end)
            break;
        // Streams may follow one another in a file, so the next header is looked for right at this
        // end.
        pos = end;
        ++streams;
    }
    return streams ? pos : 0;
}

// ---- xz: streams ended by a footer whose CRC and backward size check out ----
quint64 Xz(MCarveStream &s)
{
    quint64 pos = 0;
    int streams = 0;
    for (;;) {
        const MBytes::Reader h = s.View(pos, 12);
        // The header's CRC covers only the two flag bytes after the magic.
        if (!h.Matches(0, "\xFD" "7zXZ\0", 6) || crc32(0, h.data() + 6, 2) != h.U32(8))
            break;
        const quint8 flags[2] = {h.U8(6), h.U8(7)};
        quint64 end = 0;
        for (quint64 f = pos + 12;; f += 4) {
            // The footer's magic "YZ" lies at a multiple of four plus 10.
            const quint64 yz = Find(s, f + 10, "YZ", 2, 4);
            if (yz == ~0ull)
                break;
            // Back to the footer's start, so that a continue moves on by four bytes from a footer
            // that failed.
            f = yz - 10;
            const MBytes::Reader ft = s.View(f, 12);
            if (ft.empty())
                break;
            // The footer repeats the header's flags, and its CRC covers the backward size and
            // those flags, six bytes from offset 4.
            if (ft.U8(8) != flags[0] || ft.U8(9) != flags[1] || crc32(0, ft.data() + 4, 6) != ft.U32(0))
                continue;
            // The index size is stored in units of four, less one: 0 means 4 bytes and 1 means 8.
            const quint64 backward = (quint64(ft.U32(4)) + 1) * 4;
            // The index has to fit between the 12-byte header and this footer; this also keeps the
            // subtraction below within the stream.
            if (backward > f - pos - 12)
                continue;
            const quint8 *index = s.At(f - backward, 1);
            // An index begins with a zero byte, which sets it apart from a block header.
            if (!index || *index != 0)
                continue;
            end = f + 12;
            break;
        }
        if (!end)
            break;
        pos = end;
        ++streams;
    }
    return streams ? pos : 0;
}

// ---- Photoshop: header, three length-prefixed sections, image data ----
quint64 Psd(MCarveStream &s)
{
    const MBytes::Reader h = s.View(0, 26);
    if (!h.Matches(0, "8BPS", 4))
        return 0;
    const quint16 version = h.Be16(4);
    const quint64 channels = h.Be16(12), height = h.Be32(14), width = h.Be32(18), depth = h.Be16(22);
    // Implausible dimensions are refused before they are multiplied to form the data size.
    if ((version != 1 && version != 2) || channels == 0 || channels > 56 || height == 0 || width == 0 ||
        height > 300000 || width > 300000 || (depth != 1 && depth != 8 && depth != 16 && depth != 32))
        return 0;
    quint64 pos = 26;
    for (int section = 0; section < 3; ++section) {
        // Version 2 files widen the length of the third section to eight bytes; the first two keep
        // four.
        const bool wide = section == 2 && version == 2;
        const MBytes::Reader l = s.View(pos, wide ? 8 : 4);
        if (l.empty())
            return 0;
        pos += (wide ? 8 + l.Be64(0) : 4 + quint64(l.Be32(0)));
    }
    const MBytes::Reader c = s.View(pos, 2);
    if (c.empty())
        return 0;
    const quint16 compression = c.Be16(0);
    pos += 2;
    // Rows are padded to whole bytes: 10 pixels of depth 1 take 2 bytes.
    const quint64 rowBytes = (width * depth + 7) / 8;
    if (compression == 0)
        return pos + channels * height * rowBytes;
    if (compression != 1)
        return 0;
    // Run-length data is preceded by a table with the packed length of each row of each channel,
    // in entries of two bytes or, for version 2, four. Their sum is the length of the data.
    const quint64 rows = channels * height;
    const quint32 entry = version == 1 ? 2 : 4;
    quint64 data = 0;
    for (quint64 i = 0; i < rows; ++i) {
        const MBytes::Reader e = s.View(pos + i * entry, entry);
        if (e.empty())
            return 0;
        data += entry == 2 ? e.Be16(0) : e.Be32(0);
    }
    const quint64 end = pos + rows * entry + data;
    return end <= s.Limit() ? end : 0;
}

// ---- RTF: braces to the closing one of the outer group ----
quint64 Rtf(MCarveStream &s)
{
    qint64 depth = 0;
    quint64 pos = 0;
    for (;;) {
        quint32 n = 0;
        const quint8 *p = s.Span(pos, &n);
        if (!p)
            return 0;
        // Declared outside the loop because the test after it needs to know whether the span was
        // used up.
        quint32 i = 0;
        for (; i < n; ++i) {
            const quint8 c = p[i];
            // A zero byte does not occur in RTF text; binary data, where it may, is jumped over
            // below.
            if (c == 0)
                return 0;
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (--depth == 0) {
                    quint64 end = pos + i + 1;
                    // The line end writers put after the last brace.
                    if (const quint8 *t = s.At(end, 2); t && t[0] == '\r' && t[1] == '\n')
                        end += 2;
                    else if (const quint8 *u = s.At(end, 1); u && (*u == '\n' || *u == '\r'))
                        end += 1;
                    return end;
                }
                // A closing brace before the first opening one means that this is no RTF group.
                if (depth < 0)
                    return 0;
            } else if (c == '\\') {
                // An escaped brace or backslash, or the binary data of \binN.
                const quint8 *w = s.At(pos + i + 1, 16); // may move the span: go on from a new one
                if (!w)
                    return 0;
                if (w[0] == '{' || w[0] == '}' || w[0] == '\\') {
                    // Passes the backslash and the character after it, so an escaped brace does
                    // not change the depth.
                    pos += i + 2;
                    break;
                }
                if (std::memcmp(w, "bin", 3) == 0 && w[3] >= '0' && w[3] <= '9') {
                    // For the text \bin5 and a blank, k ends at 5 and len is 5, so pos moves past
                    // the backslash, five characters and five data bytes. Braces in the data are
                    // not counted.
                    quint64 len = 0;
                    int k = 3;
                    while (k < 13 && w[k] >= '0' && w[k] <= '9')
                        len = len * 10 + (w[k++] - '0');
                    if (w[k] == ' ')
                        ++k;
                    pos += i + 1 + quint64(k) + len;
                    break;
                }
                // For other control words only the backslash is passed; their letters then go by
                // as plain characters.
                pos += i + 1;
                break;
            }
        }
        // After a break pos has already been set, so only a span read to its end is added here.
        if (i == n)
            pos += n;
    }
}

// ---- MPEG program stream: packs and packets up to the end code ----
quint64 Mpeg(MCarveStream &s)
{
    quint64 pos = 0;
    for (quint64 n = 0; n < 100000000; ++n) {
        const quint8 *h = s.At(pos, 14);
        // Many writers leave out the end code: the stream ends after its
        // last complete pack.
        if (!h || h[0] != 0 || h[1] != 0 || h[2] != 1)
            return n >= 2 ? pos : 0;
        const quint8 code = h[3];
        if (code == 0xB9)
            return pos + 4;
        if (code == 0xBA) {
            // The two top bits tell an MPEG-2 pack header from an MPEG-1 one; the low three bits
            // of byte 13 count the stuffing bytes.
            if ((h[4] & 0xC0) == 0x40)
                pos += 14 + (h[13] & 7); // MPEG-2 pack header and its stuffing
            else if ((h[4] & 0xF0) == 0x20)
                pos += 12; // MPEG-1
            else
                return n >= 2 ? pos : 0;
        } else if (code >= 0xBB) {
            // The length field leaves out the start code and itself: a value of 2034 moves pos by
            // 2040.
            pos += 6 + quint64(MBytes::Reader(h, 14).Be16(4)); // system header or packet
        } else {
            return n >= 2 ? pos : 0;
        }
    }
    return 0;
}

// ---- Outlook store: the header's end-of-file offset ----
quint64 Pst(MCarveStream &s)
{
    const MBytes::Reader h = s.View(0, 0xC0);
    if (!h.Matches(0, "!BDN", 4) || !h.Matches(8, "SM", 2))
        return 0;
    const quint16 version = h.U16(10);
    quint64 eof = 0;
    // The field's place and width depend on the version; versions not listed leave eof at 0 and so
    // fail the range check.
    if (version == 14 || version == 15)
        eof = h.U32(0xA8);
    else if (version >= 23)
        eof = h.U64(0xB8);
    return eof >= 0x200 && eof <= s.Limit() ? eof : 0;
}

// ---- Windows programs: headers, sections, certificate table, COFF symbols ----
quint64 Pe(MCarveStream &s)
{
    const MBytes::Reader mz = s.View(0, 64);
    if (!mz.Matches(0, "MZ", 2))
        return 0;
    // The offset of the PE header; the range check refuses one inside the DOS header or far away
    // from it.
    const quint32 lfanew = mz.U32(0x3C);
    if (lfanew < 64 || lfanew > 65536)
        return 0;
    const MBytes::Reader pe = s.View(lfanew, 24);
    if (!pe.Matches(0, "PE\0\0", 4))
        return 0;
    const quint32 sections = pe.U16(6), symbols = pe.U32(16), optSize = pe.U16(20);
    const quint64 symPtr = pe.U32(12);
    if (sections == 0 || sections > 96)
        return 0;
    const quint64 opt = lfanew + 24ull;
    const MBytes::Reader o = s.View(opt, qMin<quint32>(optSize, 240));
    if (o.empty() || optSize < 96)
        return 0;
    const quint16 magic = o.U16(0);
    if (magic != 0x10B && magic != 0x20B)
        return 0;
    // Starts with the larger of the stated header size and the end of the section table, so a
    // program whose sections hold no data still has a size.
    quint64 end = qMax<quint64>(o.U32(60), opt + optSize + 40ull * sections);
    // The directory table starts later in the 64-bit format, whose optional header has wider
    // fields.
    const quint32 dirAt = magic == 0x10B ? 96 : 112;
    // Fields past the optional header's own size read as absent.
    const quint32 dirs = o.U32(dirAt - 4);
    // The certificate table is the fifth directory, 32 bytes into the table. Its address is an
    // offset in the file and not a memory address, so it can be used directly.
    if (dirs > 4 && optSize >= dirAt + 5 * 8) {
        const quint64 certOff = o.U32(dirAt + 32), certSize = o.U32(dirAt + 36);
        if (certOff && certSize)
            end = qMax(end, certOff + certSize);
    }
    for (quint32 i = 0; i < sections; ++i) {
        const MBytes::Reader sec = s.View(opt + optSize + 40ull * i, 40);
        if (sec.empty())
            return 0;
        const quint64 raw = sec.U32(16), ptr = sec.U32(20);
        // Sections for uninitialised data take no room in the file and are skipped.
        if (raw && ptr)
            end = qMax(end, ptr + raw);
    }
    if (symPtr && symbols) {
        // Symbol records are 18 bytes each, and the string table follows them directly. Its first
        // four bytes give its length, themselves included.
        const quint64 strings = symPtr + 18ull * symbols;
        if (const MBytes::Reader st = s.View(strings, 4); !st.empty())
            end = qMax(end, strings + qMax<quint32>(4, st.U32(0)));
    }
    return end <= s.Limit() ? end : 0;
}

// ---- TIFF: every directory, its values, strips, tiles and sub-directories ----
quint64 Tiff(MCarveStream &s)
{
    const MBytes::Reader h = s.View(0, 8);
    if (h.empty())
        return 0;
    // The first letter sets the byte order for every number in the file.
    const bool le = h.U8(0) == 'I';
    if (!h.Matches(0, "II\x2A\0", 4) && !h.Matches(0, "MM\0\x2A", 4))
        return 0;
    auto u16 = [le](const MBytes::Reader &r, size_t at) -> quint32 { return le ? r.U16(at) : r.Be16(at); };
    auto u32 = [le](const MBytes::Reader &r, size_t at) -> quint32 { return le ? r.U32(at) : r.Be32(at); };
    // Bytes per value, indexed by the field type.
    static const quint32 kTypeSize[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    quint64 end = 8;
    // Directories still to be read, and those already read, so that a chain leading back to itself
    // ends.
    std::vector<quint64> queue{u32(h, 4)}, seen;
    bool ok = true;
    // The values of a SHORT or LONG array entry.
    auto values = [&](const MBytes::Reader &e, std::vector<quint64> *out) {
        const quint32 type = u16(e, 2), count = u32(e, 4);
        if ((type != 3 && type != 4 && type != 13) || count > 1000000)
            return;
        const quint32 size = type == 3 ? 2 : 4;
        // Values of up to four bytes sit in the entry itself, marked here by 0: two SHORTs fit,
        // while three take 6 bytes and are read from the offset.
        const quint64 at = quint64(count) * size <= 4 ? 0 : u32(e, 8);
        for (quint32 k = 0; k < count; ++k) {
            const MBytes::Reader v = at ? s.View(at + quint64(k) * size, size) : e.Sub(8 + k * size, size);
            if (v.empty()) {
                // An array that cannot be read leaves the end unknown, so the whole walk fails.
                ok = false;
                return;
            }
            out->push_back(size == 2 ? u16(v, 0) : u32(v, 0));
        }
    };
    while (!queue.empty() && seen.size() < 256 && ok) {
        const quint64 ifd = queue.back();
        queue.pop_back();
        if (ifd < 8 || std::find(seen.begin(), seen.end(), ifd) != seen.end())
            continue;
        seen.push_back(ifd);
        const MBytes::Reader c = s.View(ifd, 2);
        if (c.empty())
            return 0;
        const quint32 count = u16(c, 0);
        if (count == 0 || count > 4096)
            return 0;
        // A directory is a count, 12 bytes per entry and the offset of the next one: at 8 with 10
        // entries it ends at 134.
        end = qMax(end, ifd + 2 + 12ull * count + 4);
        std::vector<quint64> offsets[3], lengths[3]; // strips, tiles, JPEG thumbnail
        for (quint32 i = 0; i < count && ok; ++i) {
            const MBytes::Reader e = s.View(ifd + 2 + 12ull * i, 12);
            if (e.empty())
                return 0;
            const quint32 tag = u16(e, 0), type = u16(e, 2);
            const quint64 bytes = type < 14 ? quint64(u32(e, 4)) * kTypeSize[type] : 0;
            // Longer values lie elsewhere in the file and may be its last bytes, so entries of
            // other tags count too.
            if (bytes > 4)
                end = qMax(end, quint64(u32(e, 8)) + bytes);
            switch (tag) {
            case 273: values(e, &offsets[0]); break;
            case 279: values(e, &lengths[0]); break;
            case 324: values(e, &offsets[1]); break;
            case 325: values(e, &lengths[1]); break;
            case 513: values(e, &offsets[2]); break;
            case 514: values(e, &lengths[2]); break;
            // These entries point to further directories, which go into the same queue as the main
            // chain.
            case 330: case 34665: case 34853: case 40965: values(e, &queue); break;
            default: break;
            }
        }
        // An offset counts only together with the length at the same index, since it says nothing
        // about the end alone.
        for (int k = 0; k < 3; ++k)
            for (size_t j = 0; j < offsets[k].size() && j < lengths[k].size(); ++j)
                end = qMax(end, offsets[k][j] + lengths[k][j]);
        const MBytes::Reader next = s.View(ifd + 2 + 12ull * count, 4);
        if (next.empty())
            return 0;
        if (u32(next, 0))
            queue.push_back(u32(next, 0));
    }
    // A failed read or an end beyond the limit gives 0 and not a guess.
    return ok && end <= s.Limit() ? end : 0;
}

// ---- GIMP: image, layers, channels, hierarchies, levels and tiles ----
namespace {
// Carries the state of one walk: the pointer width, the tile compression, the furthest end reached
// and ok. Once a read fails ok stays false, the loops stop and Xcf returns 0.
struct XcfWalk {
    MCarveStream &s;
    quint32 ptrSize = 4;
    int compression = 1;
    quint64 end = 0;
    bool ok = true;

    // File offsets are four or eight bytes wide depending on the version; 0 stands for none, or
    // for a failed read with ok cleared.
    quint64 Ptr(quint64 at)
    {
        const MBytes::Reader p = s.View(at, ptrSize);
        if (p.empty()) {
            ok = false;
            return 0;
        }
        return ptrSize == 8 ? p.Be64(0) : p.Be32(0);
    }
    quint32 U32(quint64 at)
    {
        const MBytes::Reader p = s.View(at, 4);
        if (p.empty())
            ok = false;
        return p.Be32(0);
    }
    // Properties up to the end marker; returns the position after it.
    quint64 Props(quint64 at, bool image)
    {
        // Each property is a type, a length and that many bytes. Type 0 closes the list, and its
        // eight bytes are passed as well.
        for (int i = 0; i < 100000 && ok; ++i) {
            const quint32 type = U32(at), len = U32(at + 4);
            if (type == 0) {
                at += 8;
                break;
            }
            // The compression is taken only from the image's own properties and then holds for all
            // tiles.
            if (image && type == 17) { // compression
                const quint8 *c = s.At(at + 8, 1);
                compression = c ? *c : 1;
            }
            at += 8ull + len;
            if (at > s.Limit())
                ok = false;
        }
        return at;
    }
    // Pointers up to the terminating 0.
    std::vector<quint64> Ptrs(quint64 at, quint64 *after)
    {
        std::vector<quint64> out;
        for (int i = 0; i < 1000000 && ok; ++i) {
            const quint64 p = Ptr(at);
            at += ptrSize;
            if (!p)
                break;
            out.push_back(p);
        }
        *after = at;
        return out;
    }
    // Byte length of one tile's data.
    quint64 TileLength(quint64 at, quint64 pixels, quint32 bpp)
    {
        // Uncompressed tiles follow from their size alone, zlib tiles have to be inflated to find
        // their end, and the rest are read as run-length data.
        if (compression == 0)
            return pixels * bpp;
        if (compression == 2)
            return DeflateLength(s, at, 15, nullptr);
        // RLE, one plane per byte of a pixel.
        quint64 q = at;
        for (quint32 plane = 0; plane < bpp; ++plane) {
            qint64 left = qint64(pixels);
            while (left > 0) {
                const MBytes::Reader op = s.View(q, 3);
                if (op.empty())
                    return 0;
                const quint8 code = op.U8(0);
                qint64 n;
                // Codes from 129 copy 256 - code bytes, so 250 is 6 pixels in 7 bytes. Codes up to
                // 126 repeat one value code + 1 times, so 4 is 5 pixels in 2 bytes. Codes 127 and
                // 128 are the long forms, with a 16-bit count.
                if (code >= 128) {
                    if (code == 128) {
                        n = op.Be16(1);
                        q += 3 + quint64(n);
                    } else {
                        n = 256 - code;
                        q += 1 + quint64(n);
                    }
                } else if (code == 127) {
                    n = op.Be16(1);
                    q += 4;
                } else {
                    n = code + 1;
                    q += 2;
                }
                left -= n;
            }
            // Runs must end exactly at the plane's last pixel; an overrun means damaged data.
            if (left < 0)
                return 0;
        }
        return q - at;
    }
    void Level(quint64 at, quint32 bpp)
    {
        const quint32 w = U32(at), h = U32(at + 4);
        quint64 after = 0;
        const std::vector<quint64> tiles = Ptrs(at + 8, &after);
        end = qMax(end, after);
        if (!ok || tiles.empty())
            return;
        // Tiles are 64 pixels square and the count is rounded up: a width of 130 needs 3 across.
        const quint32 across = (w + 63) / 64, down = (h + 63) / 64;
        if (quint64(across) * down != tiles.size()) {
            ok = false;
            return;
        }
        // Tiles lie one after another: the furthest one ends the level.
        size_t last = 0;
        for (size_t i = 1; i < tiles.size(); ++i)
            if (tiles[i] > tiles[last])
                last = i;
        // Tiles on the right and lower edges are smaller: with a width of 130, column 2 is 130 -
        // 128 = 2 pixels wide.
        const quint32 tw = qMin<quint32>(64, w - quint32(last % across) * 64);
        const quint32 th = qMin<quint32>(64, h - quint32(last / across) * 64);
        const quint64 len = TileLength(tiles[last], quint64(tw) * th, bpp);
        if (!len)
            ok = false;
        end = qMax(end, tiles[last] + len);
    }
    void Hierarchy(quint64 at)
    {
        const quint32 bpp = U32(at + 8);
        // bpp drives the loop over planes, so an absurd value is refused before any tile is read.
        if (bpp == 0 || bpp > 32) {
            ok = false;
            return;
        }
        quint64 after = 0;
        const std::vector<quint64> levels = Ptrs(at + 12, &after);
        end = qMax(end, after);
        if (!levels.empty())
            Level(levels[0], bpp);
        // The smaller levels GIMP writes are empty: width, height and a
        // 32-bit zero, whatever the pointer size.
        for (size_t i = 1; i < levels.size() && ok; ++i)
            end = qMax(end, levels[i] + 12);
    }
    // A layer (with its mask) or a channel.
    void Drawable(quint64 at, bool layer)
    {
        // A layer starts with width, height and type, a channel with width and height only; both
        // then have a name with its length in front.
        quint64 q = at + (layer ? 12 : 8);
        const quint32 nameLen = U32(q);
        q = Props(q + 4 + nameLen, false);
        const quint64 hierarchy = Ptr(q);
        q += ptrSize;
        quint64 mask = 0;
        if (layer) {
            mask = Ptr(q);
            q += ptrSize;
        }
        end = qMax(end, q);
        if (ok && hierarchy)
            Hierarchy(hierarchy);
        if (ok && mask)
            Drawable(mask, false);
    }
};
} // namespace

quint64 Xcf(MCarveStream &s)
{
    const quint8 *h = s.At(0, 14);
    if (!h || std::memcmp(h, "gimp xcf ", 9) != 0 || h[13] != 0)
        return 0;
    int version = 0;
    // The word "file" stands for version 0; later versions are written as v and three digits.
    if (std::memcmp(h + 9, "file", 4) != 0) {
        if (h[9] != 'v' || !std::isdigit(h[10]) || !std::isdigit(h[11]) || !std::isdigit(h[12]))
            return 0;
        version = (h[10] - '0') * 100 + (h[11] - '0') * 10 + (h[12] - '0');
    }
    XcfWalk w{s};
    // Pointers are 64 bits wide from version 11 on. This must be set before the first pointer list
    // is read.
    w.ptrSize = version >= 11 ? 8 : 4;
    // Behind the 14-byte signature come width, height and type, and from version 4 on four more
    // bytes.
    quint64 pos = 14 + 12 + (version >= 4 ? 4 : 0);
    pos = w.Props(pos, true);
    quint64 after = 0;
    const std::vector<quint64> layers = w.Ptrs(pos, &after);
    // The channel list starts where the layer list ended; after is read for the start and then
    // overwritten with the new end.
    const std::vector<quint64> channels = w.Ptrs(after, &after);
    w.end = after;
    for (quint64 l : layers)
        if (w.ok)
            w.Drawable(l, true);
    for (quint64 c : channels)
        if (w.ok)
            w.Drawable(c, false);
    return w.ok && w.end <= s.Limit() ? w.end : 0;
}

// ---- PNM ----
quint64 Pnm(MCarveStream &s, char *kind, bool *isText)
{
    *isText = false;
    const quint8 *h = s.At(0, 3);
    if (!h || h[0] != 'P' || h[1] < '1' || h[1] > '6')
        return 0;
    *kind = char(h[1]);
    // The two bitmap kinds have no maximum value, just width and height.
    const int numbers = (h[1] == '1' || h[1] == '4') ? 2 : 3;
    quint64 value[3] = {0, 0, 0};
    quint64 pos = 2;
    auto space = [](quint8 c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    for (int k = 0; k < numbers; ++k) {
        // Blanks and comments, then digits.
        int skipped = 0;
        for (;; ++skipped) {
            const quint8 *c = s.At(pos, 1);
            if (!c || skipped > 4096)
                return 0;
            if (*c == '#') {
                const quint64 nl = Find(s, pos, "\n", 1);
                if (nl == ~0ull || nl - pos > 4096)
                    return 0;
                // A comment runs to the end of its line, and blanks or further comments may follow
                // it.
                pos = nl + 1;
            } else if (space(*c)) {
                ++pos;
            } else {
                break;
            }
        }
        if (pos == 2)
            return 0; // the magic must be followed by a blank
        int digits = 0;
        for (const quint8 *c; (c = s.At(pos, 1)) && *c >= '0' && *c <= '9' && digits < 10; ++pos, ++digits)
            value[k] = value[k] * 10 + (*c - '0');
        // A missing number or a zero leaves no picture to measure.
        if (digits == 0 || value[k] == 0)
            return 0;
    }
    const quint8 *sep = s.At(pos, 1);
    // Exactly one blank separates the last number from the pixels; a second one would already be
    // pixel data.
    if (!sep || !space(*sep) || value[0] > 1000000 || value[1] > 1000000 || (numbers == 3 && value[2] > 65535))
        return 0;
    if (h[1] <= '3') {
        *isText = true;
        // The plain kinds write their pixels as digits, so no size follows from the header; the
        // flag tells the caller to look for the end of the text.
        return 0;
    }
    const quint64 data = pos + 1;
    const quint64 w = value[0], hgt = value[1];
    // A maximum value above 255 needs two bytes per sample.
    const quint64 sample = numbers == 3 && value[2] > 255 ? 2 : 1;
    // Bitmap rows are packed to whole bytes, so a width of 10 takes 2; the last case has three
    // samples per pixel.
    const quint64 bytes = h[1] == '4' ? (w + 7) / 8 * hgt : h[1] == '5' ? w * hgt * sample : 3 * w * hgt * sample;
    return data + bytes <= s.Limit() ? data + bytes : 0;
}

// ---- text ----
namespace {
// Length of the text character at p (n bytes available), 0 when it is none.
quint32 TextChar(const quint8 *p, quint32 n)
{
    const quint8 c = p[0];
    if (c < 0x80)
        return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r' || c == '\f' ? 1 : 0;
    // Lead bytes C0, C1 and those above F4 are left out, as they never occur in valid UTF-8.
    quint32 len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // A character cut off by the end of the available bytes counts as none.
    if (!len || len > n)
        return 0;
    for (quint32 i = 1; i < len; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F) ||
        (c == 0xED && p[1] > 0x9F))
        return 0; // overlong, beyond U+10FFFF, or a surrogate
    return len;
}
} // namespace

// Returns the offset of the first byte that is no text, or the limit if there is none. stopAt may
// be empty; otherwise it is asked at sector boundaries after offset 0 and ends the text by
// returning true.
quint64 Text(MCarveStream &s, quint64 from, quint32 sectorSize, const std::function<bool(quint64)> &stopAt)
{
    // One-byte text characters, passed over in a tight loop; anything else
    // goes through TextChar.
    static const auto ascii = [] {
        // Holds the same set as the one-byte case of TextChar, and a change to one belongs in
        // both.
        std::array<bool, 256> t{};
        for (int c = 0x20; c < 0x7F; ++c)
            t[size_t(c)] = true;
        for (char c : {'\t', '\n', '\r', '\f'})
            t[quint8(c)] = true;
        return t;
    }();
    quint64 pos = from;
    for (;;) {
        if (pos % sectorSize == 0 && pos > 0 && stopAt && stopAt(pos))
            return pos;
        quint32 n = 0;
        const quint8 *p = s.Span(pos, &n);
        if (!p)
            return pos;
        // Up to the next sector boundary, where stopAt is asked again.
        const quint32 lim = quint32(qMin<quint64>(n, sectorSize - pos % sectorSize));
        quint32 i = 0;
        // Eight printable ASCII bytes (0x20 to 0x7E) at a time; a line end or
        // tab among them is passed on its own and the eight-byte steps go on.
        constexpr quint64 ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        for (;;) {
            while (i + 8 <= lim) {
                quint64 x;
                // Copied because p + i need not be aligned for a 64-bit read.
                std::memcpy(&x, p + i, 8);
                // Sets the top bit of a byte below 0x20. A borrow from a neighbour can flag a good
                // byte as well, which only sends it to the slower loop.
                const quint64 below20 = (x - 0x20 * ones) & ~x;
                // Exclusive or turns 0x7F into 0, and the rest is the usual test for a zero byte.
                const quint64 is7F = ((x ^ (0x7F * ones)) - ones) & ~(x ^ (0x7F * ones));
                // x itself is included so that bytes from 0x80 up, the parts of multi-byte
                // characters, stop the fast steps.
                if ((x | below20 | is7F) & highs)
                    break;
                i += 8;
            }
            // At most eight bytes are taken singly; if all of them pass, as with a lone line end,
            // the fast loop resumes.
            const quint32 stop = qMin(lim, i + 8);
            while (i < stop && ascii[p[i]])
                ++i;
            if (i < stop || i == lim)
                break; // a byte that is no one-byte text character, or the limit
        }
        if (i > 0) {
            // Going round again renews the span and asks stopAt if a sector boundary has been
            // reached.
            pos += i;
            continue;
        }
        const quint8 *q = s.At(pos, 4);
        quint32 m = 4;
        // Fewer than four bytes may be left before the limit, so whatever remains is offered to
        // TextChar.
        if (!q) {
            q = s.Span(pos, &m);
            if (!q)
                return pos;
            m = qMin<quint32>(m, 4);
        }
        const quint32 len = TextChar(q, m);
        if (!len)
            return pos;
        pos += len;
    }
}

// Judges a sector by the run of text at its start: how long it is, how varied, and what follows
// it.
bool LooksLikeTextStart(const quint8 *d, quint32 n)
{
    quint32 run = 0;
    bool seen[256] = {};
    int distinct = 0, letters = 0, blanks = 0;
    while (run < n) {
        const quint32 len = TextChar(d + run, n - run);
        if (!len)
            break;
        const quint8 c = d[run];
        if (!seen[c]) {
            seen[c] = true;
            ++distinct;
        }
        // Setting bit 0x20 folds capitals onto small letters, so one range test serves both.
        letters += (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        blanks += c == ' ' || c == '\n' || c == '\t';
        run += len;
    }
    // Refuses runs with fewer than six different lead bytes, less than a quarter letters or no
    // blank; a run of 100 bytes needs 25 letters.
    if (distinct < 6 || letters * 4 < int(run) || blanks == 0)
        return false;
    // A long run is enough by itself, whatever comes after it in the sector.
    if (run >= 64)
        return true;
    if (run < 8)
        return false;
    // A short run counts only if zeros fill the rest, as when a small file ends within its sector.
    for (quint32 i = run; i < n; ++i)
        if (d[i] != 0)
            return false;
    return true;
}

// Looser than LooksLikeTextStart: bytes from 0x80 up pass in any order, so text in older 8-bit
// encodings is accepted too.
bool LooksLikeNamedText(const quint8 *d, quint32 n)
{
    // A UTF-16 byte order mark settles it at once, since the zero bytes common in such text would
    // fail the test below.
    if (n >= 2 && ((d[0] == 0xFF && d[1] == 0xFE) || (d[0] == 0xFE && d[1] == 0xFF)))
        return true;
    quint32 shown = 0;
    for (quint32 i = 0; i < n; ++i) {
        const quint8 c = d[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1A /* an old end-of-file mark */)
            continue;
        if (c < 0x20 || c == 0x7F)
            return false;
        ++shown;
    }
    // Empty input, or input of nothing but line ends, tabs and the like, is not taken for text.
    return shown > 0;
}

} // namespace MCarveWalk
