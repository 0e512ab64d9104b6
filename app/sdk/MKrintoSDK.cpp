/*
 * Binds the process to the engine library: init loads it, keeps its root object and asks that root
 * where each record field lies. Scans and name lookups then go through the root, until release or
 * releaseWithin swaps it for null. readFileInfo works without the root, from the offset table
 * alone, so its views depend on init having filled that table. A scan needs setScanTarget before
 * it, each time.
 */
#include "MKrintoSDK.h"

#include <QDeadlineTimer>
#include <QThread>

#include <QDebug>
#include <atomic>
#include <cstring>
#include <utility>

#include "AppGlobals.h"
#include "krinto/Krinto.h"

namespace {
std::atomic<MKrintoSDK *> g_current{nullptr};
// Written once by init on the main thread before other threads exist, then only read.
QVector<int> g_offsets;

// Indexed by Field, so the order must match the enum: the offsets are asked for in this order and
// read back by enum position.
const char *const kFieldNames[MKrintoSDK::FieldCount] = {"FileManager",      "Name",      "Size",       "FileCount",
                                                         "DeletedFileCount", "Attribute", "CreateTime", "ChangeTime"};
} // namespace

MKrintoSDK::MKrintoSDK(QObject *parent) : QObject(parent) { g_current = this; }

MKrintoSDK::~MKrintoSDK()
{
    MKrintoSDK *self = this;
    // Clears the pointer only if it still names this object, so a binding constructed later stays
    // current.
    g_current.compare_exchange_strong(self, nullptr);
}

MKrintoSDK *MKrintoSDK::instance() { return g_current.load(); }

IMKrinto *MKrintoSDK::root()
{
    MKrintoSDK *sdk = g_current.load();
    return sdk ? sdk->m_root.load() : nullptr;
}

const QVector<int> &MKrintoSDK::fileInfoOffsets() { return g_offsets; }

const char *MKrintoSDK::fieldName(int field)
{
    // Positions outside 0 to 7 give an empty string, never null.
    return field >= 0 && field < FieldCount ? kFieldNames[field] : "";
}

bool MKrintoSDK::init()
{
    m_library.setFileName(AppGlobals::instance().engineLibraryPath);
    if (!m_library.load()) {
        qWarning().noquote() << "Engine library not loaded: " + m_library.errorString();
        return false;
    }
    auto get = reinterpret_cast<GetKrintoObjFn>(m_library.resolve("GetKrintoObj"));
    if (!get)
        return false;
    m_root = get();
    if (!m_root.load())
        return false;
    initFileInfoOffsets();
    for (int i = 0; i < g_offsets.size(); ++i) {
        if (g_offsets[i] < 0) {
            qWarning().noquote() << QString("Engine does not know the record field %1").arg(QLatin1String(kFieldNames[i]));
            m_root = nullptr;
            return false;
        }
    }
    return true;
}

void MKrintoSDK::initFileInfoOffsets()
{
    g_offsets.clear();
    IMKrinto *root = m_root.load();
    if (!root)
        return;
    for (const char *name : kFieldNames) {
        // GetFileInfoOffset takes a pointer to a QString, hence the named local.
        QString field = QString::fromLatin1(name);
        g_offsets.append(root->GetFileInfoOffset(&field));
    }
}

void MKrintoSDK::setScanTarget(IMDevice *device, int scanType)
{
    m_scanDevice = device;
    m_scanType = scanType;
}

void MKrintoSDK::scan(IMCallback *callback)
{
    IMKrinto *root = m_root.load();
    // Taken out before the checks, so a call without a root forgets the target too.
    IMDevice *device = std::exchange(m_scanDevice, nullptr);
    if (!device || !root)
        return;
    // The target is used for this one scan: the unit may be released by a
    // later refresh.
    root->Scan(device, m_scanType, callback);
}

void MKrintoSDK::release()
{
    // The exchange hands the root to a single caller: a second release, or releaseWithin after it,
    // finds null and does nothing.
    IMKrinto *root = m_root.exchange(nullptr);
    if (root)
        root->Release(nullptr);
}

bool MKrintoSDK::releaseWithin(int waitMs)
{
    IMKrinto *root = m_root.exchange(nullptr);
    if (!root)
        return true;
    // The lambda holds the root by value and touches nothing of this object, so it can outlast the
    // binding.
    QThread *thread = QThread::create([root] { root->Release(nullptr); });
    thread->setObjectName(QStringLiteral("engine release"));
    thread->start();
    if (!thread->wait(QDeadlineTimer(waitMs))) {
        qWarning() << "The engine's release waits on a disk: left behind";
        return false; // the thread object goes with the process
    }
    delete thread;
    return true;
}

MFileInfo *readFileInfo(MFileInfo *out, MFileID id)
{
    const QVector<int> &off = g_offsets;
    // The id is the record's address. With a size offset of 24, id 0x1000 gives a size pointer of
    // 0x1018.
    auto *record = reinterpret_cast<char *>(static_cast<quintptr>(id));
    out->id = id;
    if (off.size() != MKrintoSDK::FieldCount) // no engine bound: nothing to point at
        return out;
    // init refuses a table with an unknown field, so every offset here is valid.
    std::memcpy(&out->manager, record + off[MKrintoSDK::FileManagerField], sizeof(out->manager));
    // Unlike the manager, copied by value above, these point into the record: writing through them
    // changes it.
    out->name = reinterpret_cast<QString *>(record + off[MKrintoSDK::NameField]);
    out->size = reinterpret_cast<quint64 *>(record + off[MKrintoSDK::SizeField]);
    out->fileCount = reinterpret_cast<quint64 *>(record + off[MKrintoSDK::FileCountField]);
    out->deletedFileCount = reinterpret_cast<quint64 *>(record + off[MKrintoSDK::DeletedFileCountField]);
    out->attribute = reinterpret_cast<quint32 *>(record + off[MKrintoSDK::AttributeField]);
    out->createTime = reinterpret_cast<qint64 *>(record + off[MKrintoSDK::CreateTimeField]);
    out->changeTime = reinterpret_cast<qint64 *>(record + off[MKrintoSDK::ChangeTimeField]);
    return out;
}

QString fileNameById(MFileID id)
{
    if (id == 0)
        return QString();
    IMKrinto *root = MKrintoSDK::root();
    if (!root)
        return QString();
    // The engine resolves the id here; it is not used as an address, as readFileInfo does.
    IMFileManager *manager = root->GetFileManagerFromFileID(id);
    if (!manager)
        return QString();
    return manager->GetName(id);
}
