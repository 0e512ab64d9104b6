// The preview control channel between Veskar and its preview worker Tessivo:
// "THL" frames on a local stream socket carrying task requests one way and
// their outcomes the other. Both programs build and parse frames with these
// functions only, so the two ends cannot drift apart.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace preview {

enum TaskType : qint32 { kPreview = 5200, kQuit = 5201, kFixFile = 5202, kReportData = 5203 };

// Outcome of a task, as the worker sends it and as the manager reports it.
enum ErrorCode : qint32 {
    kOk = 0,
    kTimeout = 1,          // in flight too long (manager); an Office outcome (worker)
    kDropped = 2,          // more than 200 previews were waiting
    kBadRequest = 3,
    kNoFile = 4,
    kBadImage = 5,
    kFailed = 6,
    kPdfQueueFull = 7,
    kEncrypted = 8,
    kWorkerDied = 9,
    kPdfDamaged = 10,
    kAwaitOnlineRepair = 11,
    kRepairFailed = 12,
    kNotSupported = 13,
    kOverSize = 14,
    kDataDamaged = 15,
    kNoProgram = 16,
    kOffice17 = 17,
    kOffice18 = 18,
    kNoWorker = 19, // no worker can start (manager; never on the wire); the manager says why
};

enum PreviewCategory : qint32 {
    kCategoryNone = 0,
    kCategoryVideo = 100,
    kCategoryText = 101,
    kCategoryDocument = 102,
    kCategoryImage = 103,
    kCategoryRaw = 104,
    kCategoryAudio = 105,
    kCategoryArchive = 106,
    kCategoryShell = 1000,
};

// Preview bits of the engine record's flag word.
enum FileStateFlag : quint32 {
    kCheckedOk = 0x1000,
    kCorrupted = 0x2000,
    kPreviewFailed = 0x4000,
    kPreviewOk = 0x8000,
    kRepaired = 0x10000,
};

constexpr quint32 kMaxBodyLength = 0x8000000; // 128 MiB; a longer frame is a framing error
constexpr int kFrameHeaderSize = 11;

// The wire form of one queued task.
struct TaskWire {
    qint32 taskId = 0;
    qint64 fileId = 0;
    qint32 category = 0;
    qint32 fileSize = 0;
    QString path;
    qint32 reserved = 0;
    QString token;
    QString openId;
};

struct TaskRequest {
    qint32 taskType = 0;
    QByteArray payload;
};

struct TaskResponse {
    qint32 taskType = 0;
    qint32 status = 0;
    QByteArray payload;
};

struct PreviewTaskResponseData {
    qint32 taskId = 0;
    QByteArray image;
    QByteArray repaired;
};

// Request frame: int32 3, "THL", uint32 body length, int32 type, int32 payload size, payload.
QByteArray BuildPreviewFrame(qint32 taskType, const QByteArray &payload);
// Reply frame: int32 3, "THL", uint32 body length, int32 type, int32 status, int32 payload size, payload.
QByteArray BuildReplyFrame(qint32 taskType, qint32 status, const QByteArray &payload);
QByteArray SerializeTaskData(const TaskWire &record);
bool ParseTaskData(const QByteArray &payload, TaskWire *out);
QByteArray SerializeTaskResponse(const PreviewTaskResponseData &data);

// The receive step of both ends. Received bytes are appended in place and
// complete frames are taken from a read offset, so a frame that arrives in
// many reads is copied once, not once per read (frames reach 128 MiB).
class FrameReader {
public:
    // Appends the bytes just read and hands out every complete frame, parsed
    // as a reply (Veskar) or a request (the worker), in order; an incomplete
    // last frame waits for the next read. False on a framing error (magic
    // length not 3, magic not "THL", body longer than 128 MiB) or a malformed
    // body: nothing of the buffer is used, it is emptied, and the stream is
    // used again from the next read on.
    bool receiveResponses(const char *data, qint64 size, QList<TaskResponse> *responses);
    bool receiveRequests(const char *data, qint64 size, QList<TaskRequest> *requests);
    bool receiveResponses(const QByteArray &bytes, QList<TaskResponse> *responses)
    {
        return receiveResponses(bytes.constData(), bytes.size(), responses);
    }
    bool receiveRequests(const QByteArray &bytes, QList<TaskRequest> *requests)
    {
        return receiveRequests(bytes.constData(), bytes.size(), requests);
    }
    // Bytes of an incomplete frame kept for the next read.
    qint64 buffered() const { return m_buffer.size(); }
    void clear() { m_buffer.clear(); }

private:
    // Appends, then calls body(offset, length) for every complete frame; on
    // success the complete frames are dropped from the front.
    template <typename Body>
    bool receive(const char *data, qint64 size, Body body);

    QByteArray m_buffer;
};

// The image and repaired bytes of a kPreview / kFixFile reply.
bool ParseTaskResponse(const TaskResponse &response, PreviewTaskResponseData *out);

// The control channel's name for a channel number.
QString ChannelName(quint32 channel);

// Little-endian cursor over a byte array; every read is bounded by what remains.
class WireReader {
public:
    explicit WireReader(const QByteArray &data, int pos = 0) : m_data(data), m_pos(pos) {}
    bool readInt32(qint32 *v);
    bool readInt64(qint64 *v);
    // int32 count (0 or more, at most what remains), then the bytes.
    bool readBytes(QByteArray *v);
    bool readString(QString *v);
    int remaining() const { return m_data.size() - m_pos; }
    int pos() const { return m_pos; }

private:
    const QByteArray &m_data;
    int m_pos;
};

void AppendInt32(QByteArray *out, qint32 v);
void AppendInt64(QByteArray *out, qint64 v);
void AppendBytes(QByteArray *out, const QByteArray &bytes);
qint32 PeekInt32(const char *p);
qint64 PeekInt64(const char *p);
void PokeInt32(char *p, qint32 v);
void PokeInt64(char *p, qint64 v);

} // namespace preview
