// The main application's binding to the engine: loads libKrinto from the
// program folder at run time, keeps its root object, learns once where the
// engine keeps each field of a file record, and runs scans of one target.
#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>

#include "krinto/KrintoTypes.h"
#include "storage/Storage.h"

class IMCallback;
class IMDevice;
class IMFileManager;
class IMKrinto;

// A view of one engine record: the pointers alias the engine's memory and are
// valid only while the engine keeps the record (until its Reset or Release).
struct MFileInfo {
    MFileID id = 0;
    IMFileManager *manager = nullptr;
    QString *name = nullptr;
    quint64 *size = nullptr;
    quint64 *fileCount = nullptr;
    quint64 *deletedFileCount = nullptr;
    quint32 *attribute = nullptr;
    qint64 *createTime = nullptr;
    qint64 *changeTime = nullptr;
};

class MKrintoSDK : public QObject {
    Q_OBJECT
public:
    // Positions in the field-offset table.
    enum Field {
        FileManagerField = 0,
        NameField,
        SizeField,
        FileCountField,
        DeletedFileCountField,
        AttributeField,
        CreateTimeField,
        ChangeTimeField,
        FieldCount
    };

    explicit MKrintoSDK(QObject *parent = nullptr);
    ~MKrintoSDK() override;

    // Loads AppGlobals.engineLibraryPath, resolves "GetKrintoObj", takes the
    // root and builds the offset table. False when any step fails, and also
    // when the engine does not know one of the eight fields: the views read
    // every field in place, so an unknown one would be read at a wild address.
    bool init();
    // Rebuilds the process-wide offset table from the root.
    void initFileInfoOffsets();
    // Remembers the device and scan type of the next scan (scan thread).
    void setScanTarget(IMDevice *device, int scanType);
    // Runs one scan of the remembered target on the calling thread and
    // forgets the target; nothing without a target.
    void scan(IMCallback *callback);
    // Releases the engine's devices and scanner; the library stays loaded.
    void release();
    // The same at exit, on a thread of its own, waited for up to waitMs. The
    // release closes every open disk, and a disk's last close waits in the
    // kernel for reads of it still in flight (another program's read-ahead
    // of a disk that stalls): false when it has not come back by then. It is
    // left running (the process ends around it, as around a scan left
    // behind), so the exit never waits on it for longer.
    bool releaseWithin(int waitMs);

    int scanType() const { return m_scanType; }

    // The root of the process's binding (null before init and after release).
    static IMKrinto *root();
    // The process's binding (null when none exists).
    static MKrintoSDK *instance();
    // The field-offset table, in Field order (empty before init).
    static const QVector<int> &fileInfoOffsets();
    static const char *fieldName(int field);
    // Asks a device refresh in progress to stop soon (set at shutdown), in
    // the engine library and in this program's own device queries.
    static void cancelDeviceListing(bool cancel) { fmplat::CancelDeviceListing(cancel); }

private:
    // Atomic: worker threads ask root() while the GUI thread may release it at exit.
    std::atomic<IMKrinto *> m_root{nullptr};
    QLibrary m_library;
    IMDevice *m_scanDevice = nullptr;
    int m_scanType = 0;
};

// Fills the view of the record and returns it: eight address computations,
// no engine call, no lock, no check of the id.
MFileInfo *readFileInfo(MFileInfo *out, MFileID id);
// The record's name; empty for id 0 and for an id the engine does not know.
QString fileNameById(MFileID id);
