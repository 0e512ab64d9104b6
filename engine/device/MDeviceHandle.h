// Raw read-only access to one device path (a device name of the virtual
// namespace or an image file). One mutex guards every operation on it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QMutex>
#include <QString>

#include "storage/BlockCalls.h"

class MDeviceHandle {
public:
    MDeviceHandle() = default;
    ~MDeviceHandle();
    MDeviceHandle(const MDeviceHandle &) = delete;
    MDeviceHandle &operator=(const MDeviceHandle &) = delete;

    // A new path: its first open maps it to a node, once.
    void SetPath(const QString &path);
    // Binds the handle to the node and the medium a listing gave for its path
    // (fmplat::ResolveDevice), so no open maps the path again: every open,
    // reopen and read reaches that medium or fails. A device name stays
    // with its disk while the handle lives (it holds the identity).
    void Bind(const QString &node, const QString &identity, int diskNumber, const QString &label = QString());
    // The binding of the handle of the device this one is carved from.
    void BindLike(const MDeviceHandle &other);
    // Bytes that come from a reader instead of a path (an older image of a
    // volume inside its shadow-copy store): the handle then opens at once and
    // reads, measures and probes through the reader only.
    struct Source {
        std::function<qint64(quint64 offset, void *buffer, quint32 length)> read;
        quint64 length = 0;
    };
    void SetSource(Source source);
    Source GetSource() const;
    QString Path() const;
    // The node or file the handle opens (empty before its path was mapped),
    // the medium it is bound to, and the label the listing gave a volume.
    QString LocalPath() const;
    QString Identity() const;
    QString BoundLabel() const;
    bool Open(int kind, int mode = 1);
    void Close();
    bool IsOpen() const;
    bool Reopen();
    // Seek and read as one step, as fmplat::block::ReadAt reads: the bytes of
    // the range the node holds, every unreadable stretch zeros and listed in
    // *bad (offsets on the handle), the first error met kept as the last
    // error; -1 when the read could not be made. A read through a node that
    // took another medium meanwhile fails (ENXIO), so no byte of another
    // disk is ever returned.
    qint64 ReadAt(quint64 offset, void *buffer, quint32 length, fmplat::block::Spans *bad = nullptr);
    // Several ranges of the handle (offsets on it) read at once, each whole
    // or not at all, as fmplat::block::ReadTogether reads them. False when
    // none could be asked for (a reader source, a time limit on this thread,
    // a closed handle, a node that took another medium): every piece is then
    // unread, and is read as anything else is.
    bool ReadTogether(std::vector<fmplat::block::Piece> *pieces);
    // The same in steps, for reads that go on while the caller works on and
    // the handle serves other reads: BeginTogether (on the caller's thread,
    // which decides about time limits) takes a copy of the descriptor, so
    // the reads neither hold the handle's lock nor lose their descriptor to
    // a close or reopen meanwhile; StartTogether starts them (watched while
    // they run, as every read is); FinishTogether waits for them, checks the
    // medium after them as every read does, and lets the copy go. The
    // pieces stay until FinishTogether returned. False as above.
    struct Together {
        int fd = -1;
        fmplat::block::NodeInfo node;
        quint64 diskSeq = 0;
        QString nodePath;
        std::unique_ptr<fmplat::block::TogetherReads> reads;
        ~Together();
    };
    bool BeginTogether(Together *together);
    static void StartTogether(Together *together, std::vector<fmplat::block::Piece> *pieces);
    static bool FinishTogether(Together *together, std::vector<fmplat::block::Piece> *pieces);
    // Whether the open node still holds the medium the handle read from (the
    // kernel's sequence number; no I/O). False for a closed handle: what it
    // holds is known only once a read has reopened it.
    bool HoldsSameMedium() const;
    // Whether the handle reads a regular file (an image, through its own page
    // cache), which can be read ahead for a reader: ReadAhead asks the kernel
    // for a range it will read next. A device reads past the cache and gets
    // nothing from it.
    bool ReadsThroughCache() const;
    void ReadAhead(quint64 offset, quint64 length);
    quint64 Length();     // seek to the end (image files)
    quint64 DiskLength(); // the device's byte length
    quint32 SectorSize(); // 512 when unknown
    bool IsRemovable();
    int DiskNumber() const;
    int LastError() const;
    QString LastErrorText() const;
    void SetLastError(int error);
    // Opens the node once more without touching this handle: 0, or the error
    // number; ENOENT also when the node holds another medium now (the
    // device is gone as much as a removed one).
    int ProbePath() const;
    // The byte length the path had when this handle first opened it (0 before).
    quint64 FirstLength() const;
    // Where the node the handle reads begins on its whole disk: a
    // partition's start for a partition's node, 0 for a disk's node or a
    // file (looked up once per node, without touching the device).
    quint64 NodeStartOnDisk();

private:
    bool OpenLocked(int kind, int mode);
    void SetLastErrorLocked(int error);
    void SetIdentityLocked(const QString &identity);
    QString LocalPathLocked() const { return m_localPath.isEmpty() ? m_path : m_localPath; }
    bool SameMediumLocked() const;

    mutable QMutex m_mutex;
    QString m_path;
    QString m_localPath; // the node or file the path is bound to (empty: not mapped yet)
    QString m_identity;  // the medium bound to (fmplat::DeviceIdentity)
    QString m_label;
    quint64 m_diskSeq = 0; // the kernel's sequence number of that medium, checked around reads
    quint64 m_survey = 0;  // the survey the descriptor came from (the reads it serves need no check)
    quint64 m_firstLength = 0;
    int m_fd = -1;
    Source m_source;
    int m_kind = 0;
    int m_mode = 1;
    quint32 m_sectorSize = 0;
    // What the open node is (its kind, sector size, direct reads), learned
    // when it was opened: its reads ask nothing of it.
    fmplat::block::NodeInfo m_node;
    int m_diskNumber = -1;
    QString m_placedNode; // the node whose start on its disk m_nodeStart holds
    quint64 m_nodeStart = 0;
    int m_lastError = 0;
    QString m_lastErrorText;
};
