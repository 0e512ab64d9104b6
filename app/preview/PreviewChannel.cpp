/*
 * Turns task requests and replies into length-prefixed little-endian frames and back. The Append
 * functions build the bodies, WireReader reads them in the same field order, and FrameReader cuts
 * the received stream into whole frames before a body is parsed. A writer and its reader therefore
 * have to change together, at both ends of the socket. A failed parse leaves the caller's record
 * untouched or empties the result list, so half-read data does not get out.
 */
#include "PreviewChannel.h"

#include <QtEndian>
#include <cstring>

namespace preview {

// Works at any alignment, which the header needs: its length field sits at offset 7.
qint32 PeekInt32(const char *p) { return qFromLittleEndian<qint32>(p); }
qint64 PeekInt64(const char *p) { return qFromLittleEndian<qint64>(p); }
void PokeInt32(char *p, qint32 v) { qToLittleEndian<qint32>(v, p); }
void PokeInt64(char *p, qint64 v) { qToLittleEndian<qint64>(v, p); }

void AppendInt32(QByteArray *out, qint32 v)
{
    char b[4];
    PokeInt32(b, v);
    out->append(b, 4);
}

void AppendInt64(QByteArray *out, qint64 v)
{
    char b[8];
    PokeInt64(b, v);
    out->append(b, 8);
}

// The bytes abc become 03 00 00 00 61 62 63; an empty array is four zero bytes.
void AppendBytes(QByteArray *out, const QByteArray &bytes)
{
    AppendInt32(out, bytes.size());
    out->append(bytes);
}

bool WireReader::readInt32(qint32 *v)
{
    if (remaining() < 4)
        return false;
    *v = PeekInt32(m_data.constData() + m_pos);
    m_pos += 4;
    return true;
}

bool WireReader::readInt64(qint64 *v)
{
    if (remaining() < 8)
        return false;
    *v = PeekInt64(m_data.constData() + m_pos);
    m_pos += 8;
    return true;
}

bool WireReader::readBytes(QByteArray *v)
{
    // On a bad count the position has already moved past the four count bytes, so a reader is not
    // used again after false.
    qint32 count = 0;
    if (!readInt32(&count) || count < 0 || count > remaining())
        return false;
    // A deep copy: the reader may run over bytes borrowed from a receive buffer.
    *v = QByteArray(m_data.constData() + m_pos, count);
    m_pos += count;
    return true;
}

bool WireReader::readString(QString *v)
{
    QByteArray bytes;
    if (!readBytes(&bytes))
        return false;
    *v = QString::fromUtf8(bytes);
    return true;
}

namespace {

QByteArray frameHead(quint32 bodyLength)
{
    QByteArray out;
    out.reserve(int(kFrameHeaderSize + bodyLength));
    // 3 is the length of the magic; 4 + 3 + 4 bytes make up kFrameHeaderSize, 11.
    AppendInt32(&out, 3);
    out.append("THL", 3);
    AppendInt32(&out, qint32(bodyLength));
    return out;
}

} // namespace

QByteArray BuildPreviewFrame(qint32 taskType, const QByteArray &payload)
{
    // 8 is the type and the payload count: a 10-byte payload gives a body of 18 and a frame of 29
    // bytes.
    QByteArray out = frameHead(quint32(payload.size() + 8));
    AppendInt32(&out, taskType);
    AppendBytes(&out, payload);
    return out;
}

QByteArray BuildReplyFrame(qint32 taskType, qint32 status, const QByteArray &payload)
{
    // The status adds 4 more: the same 10-byte payload gives a body of 22 and a frame of 33 bytes.
    QByteArray out = frameHead(quint32(payload.size() + 12));
    AppendInt32(&out, taskType);
    AppendInt32(&out, status);
    AppendBytes(&out, payload);
    return out;
}

QByteArray SerializeTaskData(const TaskWire &r)
{
    QByteArray out;
    AppendInt32(&out, r.taskId);
    AppendInt64(&out, r.fileId);
    AppendInt32(&out, r.category);
    AppendInt32(&out, r.fileSize);
    AppendBytes(&out, r.path.toUtf8());
    AppendInt32(&out, r.reserved);
    AppendBytes(&out, r.token.toUtf8());
    AppendBytes(&out, r.openId.toUtf8());
    return out;
}

bool ParseTaskData(const QByteArray &payload, TaskWire *out)
{
    WireReader r(payload);
    TaskWire t;
    // The chain stops at the first field that does not fit, and only a complete record is copied
    // to out. Bytes after the last field are ignored.
    return r.readInt32(&t.taskId) && r.readInt64(&t.fileId) && r.readInt32(&t.category) &&
           r.readInt32(&t.fileSize) && r.readString(&t.path) && r.readInt32(&t.reserved) &&
           r.readString(&t.token) && r.readString(&t.openId) && (*out = t, true);
}

QByteArray SerializeTaskResponse(const PreviewTaskResponseData &d)
{
    QByteArray out;
    AppendInt32(&out, d.taskId);
    AppendBytes(&out, d.image);
    AppendBytes(&out, d.repaired);
    return out;
}

template <typename Body>
bool FrameReader::receive(const char *data, qint64 size, Body body)
{
    // With nothing kept from before, frames are read straight from the new
    // bytes; only an incomplete rest is kept.
    const bool direct = m_buffer.isEmpty();
    if (!direct && size > 0)
        m_buffer.append(data, int(size));
    const char *p = direct ? data : m_buffer.constData();
    const qint64 n = direct ? size : qint64(m_buffer.size());
    qint64 b = 0;
    // Fewer than 11 bytes wait for more data without any check.
    while (n - b >= kFrameHeaderSize) {
        const quint32 length = quint32(PeekInt32(p + b + 7));
        // The header is checked as soon as its 11 bytes are there, so a bad magic or an oversized
        // length fails at once instead of waiting for a body that may never come.
        if (PeekInt32(p + b) != 3 || std::memcmp(p + b + 4, "THL", 3) != 0 || length > kMaxBodyLength ||
            (n - b >= kFrameHeaderSize + qint64(length) && !body(p + b + kFrameHeaderSize, int(length)))) {
            m_buffer.clear();
            return false;
        }
        if (n - b < kFrameHeaderSize + qint64(length))
            break;
        // Say 40 bytes hold a 29-byte frame and the start of another: b becomes 29 and the 11
        // bytes left are kept for the next read.
        b += kFrameHeaderSize + length;
    }
    // Only what the complete frames took is dropped: the bytes of a frame
    // still arriving stay where they are until it is complete.
    if (direct) {
        m_buffer.clear();
        if (b < n)
            m_buffer.append(p + b, int(n - b));
    } else if (b == n) {
        m_buffer.clear();
    } else if (b > 0) {
        m_buffer.remove(0, int(b));
    }
    // A frame whose length is known gets its whole room once (at most 128 MiB).
    if (m_buffer.size() >= kFrameHeaderSize) {
        const qint64 whole = kFrameHeaderSize + qint64(quint32(PeekInt32(m_buffer.constData() + 7)));
        if (m_buffer.capacity() < whole)
            m_buffer.reserve(int(whole));
    }
    return true;
}

bool FrameReader::receiveResponses(const char *data, qint64 size, QList<TaskResponse> *responses)
{
    // Collected aside, since a later bad frame in the same read voids the earlier ones too.
    QList<TaskResponse> parsed;
    const bool ok = receive(data, size, [&](const char *at, int length) {
        // The body is read where it lies; only the payload is copied out.
        const QByteArray body = QByteArray::fromRawData(at, length);
        // The reader keeps a reference to body, so body must be a named object that outlives it.
        WireReader reader(body);
        TaskResponse r;
        if (!reader.readInt32(&r.taskType) || !reader.readInt32(&r.status) || !reader.readBytes(&r.payload))
            return false;
        parsed.append(r);
        return true;
    });
    *responses = ok ? parsed : QList<TaskResponse>();
    return ok;
}

bool FrameReader::receiveRequests(const char *data, qint64 size, QList<TaskRequest> *requests)
{
    QList<TaskRequest> parsed;
    const bool ok = receive(data, size, [&](const char *at, int length) {
        const QByteArray body = QByteArray::fromRawData(at, length);
        WireReader reader(body);
        TaskRequest r;
        if (!reader.readInt32(&r.taskType) || !reader.readBytes(&r.payload))
            return false;
        parsed.append(r);
        return true;
    });
    *requests = ok ? parsed : QList<TaskRequest>();
    return ok;
}

bool ParseTaskResponse(const TaskResponse &response, PreviewTaskResponseData *out)
{
    // Even a failure reply needs both counts: the smallest payload that parses is 12 bytes, the
    // task id and two empty arrays.
    if ((response.taskType != kPreview && response.taskType != kFixFile) || response.payload.size() <= 3)
        return false;
    WireReader r(response.payload);
    PreviewTaskResponseData d;
    if (!r.readInt32(&d.taskId) || !r.readBytes(&d.image) || !r.readBytes(&d.repaired))
        return false;
    *out = d;
    return true;
}

// The fixed part ends in an underscore and the pattern adds one, so the name for channel 1234 ends
// in }__1234.
QString ChannelName(quint32 channel)
{
    // The local socket's file name inside the desktop user's runtime folder.
    return QStringLiteral("%1_%2").arg(QStringLiteral("wczz_{R0RL72E5-277D-7HEL-260E-2KO8XP9U390A}_")).arg(channel);
}

} // namespace preview
