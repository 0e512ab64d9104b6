// What the file model asks of the areas above it without linking them: the
// carving signatures judge a file's first bytes, the NTFS reader finds the
// FILE records kept in $LogFile, and the deep scan is remade from its saved
// state when a saved scan loads; a small NTFS file's data is read from its
// FILE record. A shadow copy's records come from the NTFS
// deleted-file scan run over the copy, and a FAT file found as one run is
// followed through the volume's FAT. The engine's top (exports/MEngineWiring)
// installs the real calls when the engine is put together; the file model
// alone (its own unit tests) judges no header, finds no log records and
// loads a deep scan's device without running the scan on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class IMCallback;
class IMDevice;
class IMScan;
class MDevice;
class MResumedScan;
class MUnreadable;
struct MFileRecord;

struct MFileModelHooks {
    // Whether the carving signatures know files with this extension.
    bool (*hasSignatureForExtension)(IMDevice *device, const QString &extension) = nullptr;
    // The extension the content's first bytes show, empty when unknown.
    QString (*detectRealFileType)(IMDevice *device, quint64 firstClusterOffset, const quint8 *head,
                                  quint32 length, const QString &extensionHint) = nullptr;
    // FILE records kept in a $LogFile buffer, appended to `list`; none is
    // taken from the bytes `unreadable` marks (null: every byte was read).
    void (*parseLogFileRecords)(IMDevice *device, const quint8 *buffer, quint32 length,
                                const MUnreadable *unreadable, QList<MFileRecord *> *list) = nullptr;
    // A deep scan remade from a saved state node on the loaded device, run as
    // the scan type that saved it.
    MResumedScan *(*makeDeepFromState)(const QByteArray &state, IMDevice *device, IMCallback *callback,
                                       qint32 scanType) = nullptr;
    // Carving on this process continues above the ids the saved state used.
    bool (*restoreDeepIdFromState)(const QByteArray &state) = nullptr;
    // The NTFS deleted-file scan of a device (null when it cannot be made).
    IMScan *(*createNtfsDeleteScan)(IMDevice *device, IMCallback *cb) = nullptr;
    // Splits a FAT32 or exFAT record's single run along its FAT chain.
    void (*expandFatChain)(MDevice *device, MFileRecord *record) = nullptr;
    // The data of a record whose data stays in its NTFS FILE record
    // (MEXT_INRECORD), read from the device the record was found on.
    bool (*readInRecordData)(IMDevice *device, const MFileRecord *record, quint8 *out, quint32 length) = nullptr;
};

// Installed once, before any scan runs (a later call replaces the set). The
// file model calls a hook only when it is set.
void SetFileModelHooks(const MFileModelHooks &hooks);
const MFileModelHooks &FileModelHooks();
