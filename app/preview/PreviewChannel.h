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

// Splits a buffer into frame bodies; an incomplete last frame becomes the
// tail. False on a framing error (wrong magic, body longer than 128 MiB).
bool SplitPreviewFrames(const QByteArray &buffer, QList<QByteArray> *bodies, QByteArray *tail);
// Veskar's receive step: kept tail + new bytes, split, every body parsed as a
// reply. On false nothing is used and the kept tail is emptied.
bool ParseResponseFrames(const QByteArray &received, QList<TaskResponse> *responses, QByteArray *tail);
// The worker's receive step, the same over request bodies.
bool ParseRequestFrames(const QByteArray &received, QList<TaskRequest> *requests, QByteArray *tail);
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
