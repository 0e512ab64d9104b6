#include "filemodel/MScanFile.h"

#include <atomic>
#include <cstring>
#include <QFileInfo>

#include "device/MBytes.h"
#include "device/MDeviceEnum.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileModelHooks.h"

namespace {
template <class T> QByteArray LittleEndian(T v)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    MBytes::PutLe(bytes.data(), 0, quint64(v), int(sizeof(T)));
    return bytes;
}
constexpr quint32 kDeepStateSize = 94;

std::atomic<quint32> g_lastScanType{0};
} // namespace

quint32 LastScanType() { return g_lastScanType; }

void RecordScanType(quint32 scanType) { g_lastScanType = scanType; }

MScanFile::MScanFile(const QString &path, IMCallback *cb)
    : m_path(path), m_cb(cb), m_expectedTotal(ExpectedTotalFromName(path))
{
}

MScanFile::~MScanFile()
{
    // A writer that closed every node it began has a well-formed file: it takes
    // the target's place. One that stopped inside a node is dropped with its
    // temporary file, and the previous save stays.
    if (m_out) {
        if (m_open_nodes.empty() && !m_writeFailed)
            Commit();
        else
            m_out->cancelWriting();
    }
}

quint64 MScanFile::ExpectedTotalFromName(const QString &path)
{
    const QString base = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    const int first = base.indexOf(QLatin1Char('_'));
    if (first <= 0)
        return 0;
    const int second = base.indexOf(QLatin1Char('_'), first + 1);
    if (second <= 0)
        return 0;
    bool ok = false;
    const quint64 total = base.mid(first + 1, second - first - 1).toULongLong(&ok);
    return ok ? total : 0;
}

bool MScanFile::Open(bool forWrite)
{
    m_writeMode = forWrite;
    if (forWrite) {
        m_buffer.clear();
        m_buffer.reserve(int(kBufferSize));
        m_out = std::make_unique<QSaveFile>(m_path);
        if (!m_out->open(QIODevice::WriteOnly))
            return false;
        m_open = true;
        m_flushed = 0;
        if (!CopyEarlierSaves())
            return false;
        if (!BeginNode(MNode_ScanType) || !WriteU32(LastScanType()) || !EndNode())
            return false;
        return true;
    }
    m_in.setFileName(m_path);
    if (!m_in.open(QIODevice::ReadOnly))
        return false;
    m_open = true;
    if (m_scanType == 0)
        GetScanType();
    return Seek(0);
}

// A save is appended to what the file holds: the earlier saves are copied into
// the temporary file first, and the new nodes follow them.
bool MScanFile::CopyEarlierSaves()
{
    QFile earlier(m_path);
    if (!earlier.exists())
        return true;
    if (!earlier.open(QIODevice::ReadOnly)) {
        m_writeFailed = true;
        return false;
    }
    QByteArray chunk;
    while (!(chunk = earlier.read(qint64(kBufferSize))).isEmpty()) {
        if (m_out->write(chunk) != chunk.size()) {
            m_writeFailed = true;
            return false;
        }
        m_flushed += quint64(chunk.size());
    }
    return earlier.error() == QFileDevice::NoError;
}

bool MScanFile::Commit()
{
    if (!m_writeMode || !m_out || !m_open_nodes.empty())
        return false;
    if (!Flush() || m_writeFailed) {
        m_out->cancelWriting();
        m_out.reset();
        return false;
    }
    const bool ok = m_out->commit();
    m_out.reset();
    m_open = false;
    return ok;
}

bool MScanFile::WriteAt(quint64 offset, const QByteArray &bytes)
{
    if (!m_out || m_writeFailed)
        return false;
    if (!m_out->seek(qint64(offset)) || m_out->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        return false;
    }
    return true;
}

bool MScanFile::Flush()
{
    if (m_buffer.isEmpty())
        return !m_writeFailed;
    const bool ok = WriteAt(m_flushed, m_buffer);
    m_flushed += quint64(m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool MScanFile::Write(const void *bytes, quint32 n)
{
    if (!m_writeMode || !m_out)
        return false;
    if (n >= kBufferSize) {
        if (!Flush())
            return false;
        const bool ok = WriteAt(m_flushed, QByteArray::fromRawData(static_cast<const char *>(bytes), int(n)));
        m_flushed += n;
        return ok;
    }
    if (quint64(m_buffer.size()) + n > kBufferSize && !Flush())
        return false;
    m_buffer.append(static_cast<const char *>(bytes), int(n));
    return !m_writeFailed;
}

bool MScanFile::WriteU16(quint16 v) { return Write(LittleEndian(v).constData(), 2); }
bool MScanFile::WriteU32(quint32 v) { return Write(LittleEndian(v).constData(), 4); }
bool MScanFile::WriteU64(quint64 v) { return Write(LittleEndian(v).constData(), 8); }

bool MScanFile::WriteString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (!WriteU32(quint32(utf8.size())))
        return false;
    return utf8.isEmpty() || Write(utf8.constData(), quint32(utf8.size()));
}

QByteArray MScanFile::SerializeHeader(const MNodeHeader &h)
{
    QByteArray bytes(int(MNODE_HEADER_SIZE), '\0');
    MBytes::PutLe(bytes.data(), 0, h.magic, 4);
    MBytes::PutLe(bytes.data(), 4, h.type, 4);
    MBytes::PutLe(bytes.data(), 8, h.length, 8);
    MBytes::PutLe(bytes.data(), 16, h.lastChild, 4);
    return bytes;
}

bool MScanFile::BeginNode(quint32 type)
{
    if (!m_writeMode || !m_out)
        return false;
    MNodeHeader h;
    h.magic = MNODE_MAGIC;
    h.type = type;
    h.start = m_flushed + quint64(m_buffer.size());
    h.length = h.start;
    if (!m_open_nodes.empty()) {
        MNodeHeader &outer = m_open_nodes.back();
        outer.lastChild = quint32(h.start - outer.start);
    }
    m_open_nodes.push_back(h);
    const QByteArray bytes = SerializeHeader(h);
    return Write(bytes.constData(), MNODE_HEADER_SIZE);
}

// The header is patched in place: in the buffer when the node began after the
// last flush, else in the file.
bool MScanFile::EndNode()
{
    if (m_open_nodes.empty())
        return false;
    MNodeHeader h = m_open_nodes.back();
    m_open_nodes.pop_back();
    const quint64 end = m_flushed + quint64(m_buffer.size());
    h.length = end - h.start;
    if (h.lastChild == 0)
        h.lastChild = quint32(h.length);
    const QByteArray bytes = SerializeHeader(h);
    if (h.start >= m_flushed) {
        std::memcpy(m_buffer.data() + (h.start - m_flushed), bytes.constData(), MNODE_HEADER_SIZE);
        return !m_writeFailed;
    }
    if (!Flush())
        return false;
    return WriteAt(h.start, bytes);
}

quint64 MScanFile::Position() const
{
    if (m_writeMode)
        return m_flushed + quint64(m_buffer.size());
    return quint64(m_in.pos());
}

bool MScanFile::Seek(quint64 offset)
{
    if (m_writeMode || !m_in.isOpen())
        return false;
    return m_in.seek(qint64(offset));
}

quint64 MScanFile::Size() const
{
    if (m_writeMode)
        return m_flushed + quint64(m_buffer.size());
    return quint64(m_in.size());
}

quint64 MScanFile::Limit() const { return m_entered.empty() ? Size() : m_entered.back(); }

bool MScanFile::Read(void *buffer, quint32 n)
{
    if (m_writeMode || !m_in.isOpen())
        return false;
    const quint64 pos = Position();
    if (pos > Limit() || Limit() - pos < n)
        return false;
    return m_in.read(static_cast<char *>(buffer), n) == qint64(n);
}

bool MScanFile::ReadU16(quint16 *v)
{
    uchar b[2];
    if (!Read(b, 2))
        return false;
    *v = MBytes::Reader(b, sizeof b).U16(0);
    return true;
}

bool MScanFile::ReadU32(quint32 *v)
{
    uchar b[4];
    if (!Read(b, 4))
        return false;
    *v = MBytes::Reader(b, sizeof b).U32(0);
    return true;
}

bool MScanFile::ReadU64(quint64 *v)
{
    uchar b[8];
    if (!Read(b, 8))
        return false;
    *v = MBytes::Reader(b, sizeof b).U64(0);
    return true;
}

bool MScanFile::ReadString(QString *out)
{
    quint32 n = 0;
    if (!ReadU32(&n) || n > kMaxString)
        return false;
    QByteArray bytes(int(n), '\0');
    if (n && !Read(bytes.data(), n))
        return false;
    if (out)
        *out = QString::fromUtf8(bytes);
    return true;
}

bool MScanFile::ReadRawHeader(quint64 at, MNodeHeader *out)
{
    uchar b[MNODE_HEADER_SIZE];
    if (!m_in.seek(qint64(at)) || m_in.read(reinterpret_cast<char *>(b), MNODE_HEADER_SIZE) != MNODE_HEADER_SIZE)
        return false;
    const MBytes::Reader header(b, sizeof b);
    out->magic = header.U32(0);
    out->type = header.U32(4);
    out->length = header.U64(8);
    out->lastChild = header.U32(16);
    out->start = at;
    return true;
}

bool MScanFile::ReadNodeHeader(quint32 type, MNodeHeader *out)
{
    if (m_writeMode || !m_in.isOpen())
        return false;
    const quint64 pos = Position();
    MNodeHeader h;
    if (pos > Limit() || Limit() - pos < MNODE_HEADER_SIZE || !ReadRawHeader(pos, &h) || h.magic != MNODE_MAGIC
        || h.type != type) {
        m_in.seek(qint64(pos));
        return false;
    }
    if (out)
        *out = h;
    return true;
}

bool MScanFile::EnterNode(quint32 type, MNodeHeader *out)
{
    const quint64 pos = Position();
    MNodeHeader h;
    if (!ReadNodeHeader(type, &h))
        return false;
    const quint64 limit = Limit();
    bool ok = h.length >= MNODE_HEADER_SIZE && Depth() < kMaxDepth;
    quint64 end = 0;
    if (ok) {
        if (m_entered.empty()) {
            // A top-level node cut short by the end of the file keeps what it holds.
            end = (h.length > limit - pos) ? limit : pos + h.length;
        } else {
            ok = h.length <= limit - pos;
            end = pos + h.length;
        }
    }
    if (!ok) {
        m_in.seek(qint64(pos));
        return false;
    }
    m_entered.push_back(end);
    if (out)
        *out = h;
    return true;
}

bool MScanFile::LeaveNode()
{
    if (m_entered.empty())
        return false;
    const quint64 end = m_entered.back();
    m_entered.pop_back();
    return m_in.seek(qint64(end));
}

bool MScanFile::IsSaveCancelled() { return m_cb && m_cb->IsSaveCancelled(); }

quint32 MScanFile::GetScanType()
{
    if (m_scanType != 0)
        return m_scanType;
    if (m_writeMode || !m_in.isOpen())
        return 0;
    const quint64 size = Size();
    for (quint64 pos = 0; pos + MNODE_HEADER_SIZE <= size;) {
        MNodeHeader h;
        if (!ReadRawHeader(pos, &h))
            break;
        if (h.type == MNode_ScanType) {
            m_in.seek(qint64(pos));
            quint32 type = 0;
            if (EnterNode(MNode_ScanType) && ReadU32(&type)) {
                LeaveNode();
                m_scanType = type;
                return type;
            }
            while (!m_entered.empty())
                LeaveNode();
        }
        // A length below a header cannot move the walk on, and one past the end
        // of the file ends it (and must not wrap the position around).
        if (h.length < MNODE_HEADER_SIZE || h.length > size - pos)
            break;
        pos += h.length;
    }
    return 0;
}

bool MScanFile::ReadDeepNode(IMCallback *enumCb, IMCallback *cb, QByteArray *state, IMDevice **device)
{
    *device = nullptr;
    if (!EnterNode(MNode_DeepScan))
        return false;
    state->resize(int(kDeepStateSize));
    if (!Read(state->data(), kDeepStateSize)) {
        LeaveNode();
        return false;
    }
    // The carved records inside hold ids up to the saved counter; whatever
    // carves next on this process must continue above them, or a new record
    // would take the id of a loaded one and the two files would be mixed.
    if (const auto restore = FileModelHooks().restoreDeepIdFromState)
        restore(*state);
    *device = LoadDeviceNode(enumCb, nullptr, this, cb);
    LeaveNode();
    return true;
}

bool MScanFile::LoadAll(IMCallback *enumCb, IMCallback *cb)
{
    if (!m_open || m_writeMode)
        return false;
    m_resumedDeepScan = nullptr;
    m_cb = cb;
    if (!Seek(0))
        return true;
    const quint64 size = Size();
    // The scan type written in front of each save: the deep scan rebuilt from
    // a save runs as the scan that made it (a deleted-file plus deep scan makes
    // no work volumes; a format scan does).
    quint32 sectionType = m_scanType;
    for (quint64 pos = 0; pos + MNODE_HEADER_SIZE <= size;) {
        MNodeHeader h;
        if (!ReadRawHeader(pos, &h))
            break;
        m_in.seek(qint64(pos));
        if (h.type == MNode_ScanType) {
            quint32 type = 0;
            if (EnterNode(MNode_ScanType) && ReadU32(&type))
                sectionType = type;
        } else if (h.type == MNode_Device) {
            if (IMDevice *device = LoadDeviceNode(enumCb, nullptr, this, cb))
                AddLoadedDevice(device);
        } else if (h.type == MNode_DeepScan) {
            QByteArray state;
            IMDevice *device = nullptr;
            if (ReadDeepNode(enumCb, cb, &state, &device) && device) {
                // The rebuilt deep scan renames the carving clone's root as it
                // starts; a loaded record still queued then would no longer find
                // its parent (the saved root id) and would land in the
                // parentless folder.
                FinishDeviceTrees(device);
                // Unlike a new driver, the rebuilt one keeps the restored id counter.
                const auto make = FileModelHooks().makeDeepFromState;
                if (MResumedScan *scan = make ? make(state, device, cb, qint32(sectionType)) : nullptr) {
                    m_resumedDeepScan = scan;
                    scan->Run();
                    m_resumedDeepScan = nullptr;
                    scan->Release();
                }
                AddLoadedDevice(device);
            }
        }
        while (!m_entered.empty())
            LeaveNode();
        // A length shorter than a header cannot move the walk on: stop there.
        // A length below a header cannot move the walk on, and one past the end
        // of the file ends it (and must not wrap the position around).
        if (h.length < MNODE_HEADER_SIZE || h.length > size - pos)
            break;
        pos += h.length;
    }
    return true;
}

// A later node of the same image opens that image again and releases the one
// an earlier node loaded: only devices the enumerator still holds are kept.
void MScanFile::AddLoadedDevice(IMDevice *device)
{
    QList<IMDevice *> alive;
    for (IMDevice *d : m_loadedDevices)
        if (d != device && EnumeratorHolds(d))
            alive.append(d);
    alive.append(device);
    m_loadedDevices = alive;
}

IMDevice *MScanFile::ReadFirstDevice(IMCallback *enumCb, IMCallback *cb)
{
    if (!m_open || m_writeMode || !Seek(0))
        return nullptr;
    IMDevice *result = nullptr;
    const quint64 size = Size();
    for (quint64 pos = 0; pos + MNODE_HEADER_SIZE <= size;) {
        MNodeHeader h;
        if (!ReadRawHeader(pos, &h))
            break;
        m_in.seek(qint64(pos));
        if (h.type == MNode_Device) {
            if (IMDevice *device = LoadDeviceNode(enumCb, nullptr, this, cb)) {
                m_loadedDevices.append(device);
                return device;
            }
        } else if (h.type == MNode_DeepScan) {
            QByteArray state;
            IMDevice *device = nullptr;
            if (ReadDeepNode(enumCb, cb, &state, &device) && device)
                result = device;
        }
        while (!m_entered.empty())
            LeaveNode();
        // A length below a header cannot move the walk on, and one past the end
        // of the file ends it (and must not wrap the position around).
        if (h.length < MNODE_HEADER_SIZE || h.length > size - pos)
            break;
        pos += h.length;
    }
    return result;
}

bool MScanFile::SaveAll(const QString &path)
{
    MScanFile out(path, m_cb);
    if (!out.Open(true))
        return false;
    bool first = true;
    for (IMDevice *device : m_loadedDevices) {
        if (!first && !(out.BeginNode(MNode_ScanType) && out.WriteU32(LastScanType()) && out.EndNode()))
            return false;
        first = false;
        device->WriteToScanFile(&out);
    }
    // The running deep scan's node goes into this same save, after the devices.
    if (MResumedScan *deep = m_resumedDeepScan) {
        if (!first && !(out.BeginNode(MNode_ScanType) && out.WriteU32(LastScanType()) && out.EndNode()))
            return false;
        deep->SaveStateInto(&out);
    }
    return out.Commit();
}

IMDevice *LoadFirstDeviceFromScanFile(const QString &path, IMCallback *enumCb, IMCallback *recordCb)
{
    MScanFile file(path, recordCb);
    if (!file.Open(false))
        return nullptr;
    return file.ReadFirstDevice(enumCb, recordCb);
}
