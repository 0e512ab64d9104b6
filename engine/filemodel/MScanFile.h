// One saved-scan file: a tree of typed "NODE" chunks. Writers append nodes and
// patch each header when the node ends; readers walk nodes by their length
// fields and never read past the node they are in.
//
// Writing goes to a temporary file beside the target that starts as a copy of
// what the target already holds; the new save is appended after it, and
// Commit() (or the destructor, when every begun node was ended) renames it over
// the target. Saving twice to one path keeps both saves, one after the other,
// and an interrupted save leaves the previous file as it was.
#pragma once

#include <memory>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <utility>
#include <vector>

#include "krinto/Krinto.h"

constexpr quint32 MNODE_MAGIC = 0x45444F4E; // "NODE"
constexpr quint32 MNODE_HEADER_SIZE = 24;

enum MNodeType : quint32 {
    MNode_Device = 1,
    MNode_DeepScan = 2,
    MNode_Record = 3,
    MNode_ManagerHead = 4,
    MNode_EndOfRecords = 5,
    MNode_ScanType = 6,
};

struct MNodeHeader {
    quint32 magic = 0;
    quint32 type = 0;
    quint64 length = 0;
    quint32 lastChild = 0;
    quint64 start = 0; // file offset of the header (not stored)
};

class MScanFile;

// A deep scan remade from its saved node (the deep-scan area makes one through
// MFileModelHooks): it runs to its end while the load goes on, and a save made
// meanwhile takes its state node too.
class MResumedScan {
public:
    virtual bool Run() = 0;
    virtual void Release() = 0;
    // Writes the state node into a saved-scan file another save is writing.
    virtual bool SaveStateInto(MScanFile *file) = 0;

protected:
    ~MResumedScan() = default;
};

// The scan type of the last scan the factory made past its argument checks (0
// at start); every saved-scan file opened for writing records it.
quint32 LastScanType();
void RecordScanType(quint32 scanType);

class MScanFile {
public:
    // Nested nodes deeper than this are refused (device trees and records are shallow).
    static constexpr int kMaxDepth = 32;
    static constexpr quint32 kMaxString = 1024;
    static constexpr quint32 kBufferSize = 1048576;

    MScanFile(const QString &path, IMCallback *cb);
    ~MScanFile();
    MScanFile(const MScanFile &) = delete;
    MScanFile &operator=(const MScanFile &) = delete;

    bool Open(bool forWrite);
    // Write mode: flushes and puts the written file in place of the target.
    bool Commit();

    bool BeginNode(quint32 type);
    bool EndNode();
    bool Write(const void *bytes, quint32 n);
    bool WriteString(const QString &text);
    bool WriteU8(quint8 v) { return Write(&v, 1); }
    bool WriteU16(quint16 v);
    bool WriteU32(quint32 v);
    bool WriteU64(quint64 v);

    bool Read(void *buffer, quint32 n);
    bool ReadString(QString *out);
    bool ReadU8(quint8 *v) { return Read(v, 1); }
    bool ReadU16(quint16 *v);
    bool ReadU32(quint32 *v);
    bool ReadU64(quint64 *v);
    // Reads a header of the given type at the current position; on failure the
    // position is restored.
    bool ReadNodeHeader(quint32 type, MNodeHeader *out);
    // ReadNodeHeader plus the checks that keep a load finite: the length holds
    // at least the header, the node ends inside the node that holds it, and the
    // nesting is not deeper than kMaxDepth. Reads stay inside the node until
    // LeaveNode, which moves to its end.
    bool EnterNode(quint32 type, MNodeHeader *out = nullptr);
    bool LeaveNode();
    // End of the innermost entered node (the file size at top level).
    quint64 Limit() const;
    int Depth() const { return int(m_entered.size()); }

    quint64 Position() const;
    bool Seek(quint64 offset);
    quint64 Size() const;

    bool IsSaveCancelled();
    IMCallback *Callback() const { return m_cb; }
    quint32 GetScanType();
    IMDevice *ReadFirstDevice(IMCallback *enumCb, IMCallback *cb);
    bool LoadAll(IMCallback *enumCb, IMCallback *cb);
    bool SaveAll(const QString &path);

    quint64 ExpectedTotal() const { return m_expectedTotal; }
    quint64 LoadedCount() const { return m_loadedCount; }
    void AddLoaded() { ++m_loadedCount; }
    const QList<IMDevice *> &LoadedDevices() const { return m_loadedDevices; }
    QString Path() const { return m_path; }
    // The machine's devices are listed once per load, however many saved
    // devices are looked up: true for the first lookup, which lists them.
    bool BeginDeviceListing() { return !std::exchange(m_devicesListed, true); }

    static quint64 ExpectedTotalFromName(const QString &path);

private:
    void AddLoadedDevice(IMDevice *device);
    bool CopyEarlierSaves();
    bool Flush();
    bool WriteAt(quint64 offset, const QByteArray &bytes);
    static QByteArray SerializeHeader(const MNodeHeader &h);
    bool ReadRawHeader(quint64 at, MNodeHeader *out);
    // Reads a deep-scan node: its saved state bytes and the scanned device
    // inside it. Restores the deep-scan id counter from the state.
    bool ReadDeepNode(IMCallback *enumCb, IMCallback *cb, QByteArray *state, IMDevice **device);

    QString m_path;
    IMCallback *m_cb = nullptr;
    quint64 m_expectedTotal = 0;
    quint64 m_loadedCount = 0;
    bool m_writeMode = false;
    bool m_open = false;
    bool m_writeFailed = false;
    QFile m_in;
    std::unique_ptr<QSaveFile> m_out;
    QByteArray m_buffer;
    quint64 m_flushed = 0;
    std::vector<MNodeHeader> m_open_nodes;
    std::vector<quint64> m_entered; // ends of entered nodes, innermost last
    MResumedScan *m_resumedDeepScan = nullptr; // the rebuilt deep scan while it runs
    QList<IMDevice *> m_loadedDevices;
    quint32 m_scanType = 0;
    bool m_devicesListed = false;
};

// Reads one device node (and, with a record callback, its records and child
// devices) at the reader's position. Implemented with the device.
IMDevice *LoadDeviceNode(IMCallback *enumCb, IMDevice *parent, MScanFile *reader, IMCallback *recordCb);

// The root object's LoadDeviceFromScanFile: opens the file for reading and
// reads its first device node with the records; null when either fails.
IMDevice *LoadFirstDeviceFromScanFile(const QString &path, IMCallback *enumCb, IMCallback *recordCb);
