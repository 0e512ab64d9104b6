#include "PreviewChannel.h"

#include <QtEndian>
#include <cstring>

namespace preview {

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
    qint32 count = 0;
    if (!readInt32(&count) || count < 0 || count > remaining())
        return false;
    *v = m_data.mid(m_pos, count);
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
    AppendInt32(&out, 3);
    out.append("THL", 3);
    AppendInt32(&out, qint32(bodyLength));
    return out;
}

} // namespace

QByteArray BuildPreviewFrame(qint32 taskType, const QByteArray &payload)
{
    QByteArray out = frameHead(quint32(payload.size() + 8));
    AppendInt32(&out, taskType);
    AppendBytes(&out, payload);
    return out;
}

QByteArray BuildReplyFrame(qint32 taskType, qint32 status, const QByteArray &payload)
{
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

bool SplitPreviewFrames(const QByteArray &buffer, QList<QByteArray> *bodies, QByteArray *tail)
{
    bodies->clear();
    tail->clear();
    const qint64 n = buffer.size();
    qint64 b = 0;
    const char *p = buffer.constData();
    while (true) {
        if (n - b < kFrameHeaderSize) {
            *tail = buffer.mid(int(b));
            return true;
        }
        if (PeekInt32(p + b) != 3 || std::memcmp(p + b + 4, "THL", 3) != 0)
            return false;
        const quint32 length = quint32(PeekInt32(p + b + 7));
        if (length > kMaxBodyLength)
            return false;
        if (n - b < kFrameHeaderSize + qint64(length)) {
            *tail = buffer.mid(int(b));
            return true;
        }
        bodies->append(buffer.mid(int(b + kFrameHeaderSize), int(length)));
        b += kFrameHeaderSize + length;
    }
}

namespace {

template <typename T, typename ParseBody>
bool parseFrames(const QByteArray &received, QList<T> *out, QByteArray *tail, ParseBody parseBody)
{
    const QByteArray buffer = *tail + received;
    tail->clear();
    QList<QByteArray> bodies;
    QByteArray rest;
    if (!SplitPreviewFrames(buffer, &bodies, &rest))
        return false;
    QList<T> parsed;
    for (const QByteArray &body : bodies) {
        T item;
        if (!parseBody(body, &item))
            return false;
        parsed.append(item);
    }
    *tail = rest;
    *out = parsed;
    return true;
}

} // namespace

bool ParseResponseFrames(const QByteArray &received, QList<TaskResponse> *responses, QByteArray *tail)
{
    return parseFrames(received, responses, tail, [](const QByteArray &body, TaskResponse *r) {
        WireReader reader(body);
        return reader.readInt32(&r->taskType) && reader.readInt32(&r->status) && reader.readBytes(&r->payload);
    });
}

bool ParseRequestFrames(const QByteArray &received, QList<TaskRequest> *requests, QByteArray *tail)
{
    return parseFrames(received, requests, tail, [](const QByteArray &body, TaskRequest *r) {
        WireReader reader(body);
        return reader.readInt32(&r->taskType) && reader.readBytes(&r->payload);
    });
}

bool ParseTaskResponse(const TaskResponse &response, PreviewTaskResponseData *out)
{
    if ((response.taskType != kPreview && response.taskType != kFixFile) || response.payload.size() <= 3)
        return false;
    WireReader r(response.payload);
    PreviewTaskResponseData d;
    if (!r.readInt32(&d.taskId) || !r.readBytes(&d.image) || !r.readBytes(&d.repaired))
        return false;
    *out = d;
    return true;
}

QString ChannelName(quint32 channel)
{
    // The local socket's file name inside the desktop user's runtime folder.
    return QStringLiteral("%1_%2").arg(QStringLiteral("wczz_{R0RL72E5-277D-7HEL-260E-2KO8XP9U390A}_")).arg(channel);
}

} // namespace preview
