// Structure walks that give a carved file its exact end from its first byte:
// they follow the format's own lengths (members, streams, frames, pages,
// resources, sections, directories) instead of guessing the end from a sector
// that looks like the last one of a file.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "krinto/Krinto.h"
#include "device/MBytes.h"

// Read buffers the walks of one carver take in turn: a walk that reads past
// the scan's buffer gets one that is already allocated (and mapped) instead
// of a fresh allocation per file.
class MBufferPool {
public:
    std::unique_ptr<quint8[]> Take(size_t bytes)
    {
        for (size_t i = 0; i < m_free.size(); ++i)
            if (m_free[i].first == bytes) {
                std::unique_ptr<quint8[]> b = std::move(m_free[i].second);
                m_free.erase(m_free.begin() + std::ptrdiff_t(i));
                return b;
            }
        return std::unique_ptr<quint8[]>(new quint8[bytes]);
    }
    void Give(std::unique_ptr<quint8[]> buffer, size_t bytes)
    {
        if (buffer && m_free.size() < 4)
            m_free.emplace_back(bytes, std::move(buffer));
    }

private:
    std::vector<std::pair<size_t, std::unique_ptr<quint8[]>>> m_free;
};

// The deep scan's read buffer while the carver looks at it: the walks read
// what lies in it from memory instead of from the device again.
struct MScanView {
    quint64 offset = 0;           // device offset of data[0]
    const quint8 *data = nullptr; // null: no buffer
    quint64 length = 0;
    MBufferPool *pool = nullptr;  // where walks take their read buffers; null: allocate
    // The bytes [abs, abs + n) when they all lie in the buffer, else null.
    const quint8 *At(quint64 abs, quint64 n) const
    {
        return data && abs >= offset && abs - offset <= length && length - (abs - offset) >= n
            ? data + (abs - offset)
            : nullptr;
    }
};

// Sequential reader over the device from a candidate's first byte: from the
// scan's own buffer while the bytes lie in it, then through the device's
// clamped Read in large sector-aligned chunks (the chunk is allocated on the
// first read); nothing at or beyond `limit` bytes from the start is handed out.
class MCarveStream {
public:
    MCarveStream(IMDevice *device, quint64 start, quint32 sectorSize, quint64 limit, MScanView view = {});
    ~MCarveStream();
    MCarveStream(const MCarveStream &) = delete;
    MCarveStream &operator=(const MCarveStream &) = delete;

    // n contiguous bytes at rel (n at most half the chunk), null when they
    // cannot be read or lie past the limit.
    const quint8 *At(quint64 rel, quint32 n);
    // The bytes from rel to the end of the loaded chunk (at least one), with
    // their count; null at the limit or on a failed read.
    const quint8 *Span(quint64 rel, quint32 *count);
    // The same n bytes as a checked view; empty when At gives null.
    MBytes::Reader View(quint64 rel, quint32 n);
    quint64 Limit() const { return m_limit; }

    static constexpr quint32 kChunk = 1024 * 1024;

private:
    bool Load(quint64 abs);
    IMDevice *m_device;
    quint64 m_start;
    quint32 m_sectorSize;
    quint64 m_limit;
    MScanView m_view;
    std::unique_ptr<quint8[]> m_buf;
    quint64 m_bufAbs = 0; // device offset of m_buf[0]
    quint64 m_bufLen = 0; // bytes of m_buf inside the limit
    bool m_valid = false;
};

// Each walk returns the file's size in bytes, 0 when the structure does not
// hold (the carver then falls back to its end finders).
namespace MCarveWalk {
quint64 Jpeg(MCarveStream &s);
// End of central directory and its comment, checked against the directory it
// points to; onName sees each central-directory name (up to 64 bytes).
quint64 ZipByDirectory(MCarveStream &s, const std::function<void(const quint8 *, quint32)> &onName);
quint64 Mp3(MCarveStream &s);
quint64 Ogg(MCarveStream &s);
quint64 Flac(MCarveStream &s);
quint64 Gzip(MCarveStream &s);
quint64 Bzip2(MCarveStream &s);
quint64 Xz(MCarveStream &s);
quint64 Psd(MCarveStream &s);
quint64 Rtf(MCarveStream &s);
quint64 Pst(MCarveStream &s);
quint64 Mpeg(MCarveStream &s);
quint64 Pe(MCarveStream &s);
quint64 Tiff(MCarveStream &s);
quint64 Xcf(MCarveStream &s);
// PNM: the header gives the size of the binary forms; the text forms (P1 to
// P3) return 0 with *isText set. *kind receives the digit.
quint64 Pnm(MCarveStream &s, char *kind, bool *isText);
// Text: up to the first byte that is not text (UTF-8, tabs, line ends, form
// feed). stopAt(rel) is asked at every sector boundary and ends the text
// there when it returns true (another file starts).
quint64 Text(MCarveStream &s, quint64 from, quint32 sectorSize, const std::function<bool(quint64)> &stopAt);
// Whether a sector starts plain text: a run of text from its first byte of at
// least 64 bytes, or a shorter one ended by zeros up to the sector's end.
bool LooksLikeTextStart(const quint8 *d, quint32 n);
// Whether the head of a file named as text is text in any common encoding:
// UTF-16 with its byte-order mark, or bytes with no control character but
// tabs, line and page ends (UTF-8 or an 8-bit code page, any script). The
// carver's rule above asks for Latin letters to tell text from other data
// on a bare disk; a file whose name already says text needs no such proof.
bool LooksLikeNamedText(const quint8 *d, quint32 n);
} // namespace MCarveWalk
