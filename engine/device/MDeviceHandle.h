// Raw read-only access to one device path (a device name of the virtual
// namespace or an image file). One mutex guards every operation on it.
#pragma once

#include <functional>

#include <QMutex>
#include <QString>

class MDeviceHandle {
public:
    MDeviceHandle() = default;
    ~MDeviceHandle();
    MDeviceHandle(const MDeviceHandle &) = delete;
    MDeviceHandle &operator=(const MDeviceHandle &) = delete;

    void SetPath(const QString &path);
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
    bool Open(int kind, int mode = 1);
    void Close();
    bool IsOpen() const;
    bool Reopen();
    // Seek and read as one step; returns the bytes read or -1.
    qint64 ReadAt(quint64 offset, void *buffer, quint32 length);
    quint64 Length();     // seek to the end (image files)
    quint64 DiskLength(); // the device's byte length
    quint32 SectorSize(); // 512 when unknown
    bool IsRemovable();
    int DiskNumber() const;
    int LastError() const;
    QString LastErrorText() const;
    void SetLastError(int error);
    // Opens the path once more without touching this handle: 0 or the error number.
    int ProbePath() const;
    // The byte length the path had when this handle first opened it (0 before).
    quint64 FirstLength() const;

private:
    bool OpenLocked(int kind, int mode, bool resolveAgain);
    void SetLastErrorLocked(int error);
    void SetIdentityLocked(const QString &identity);

    mutable QMutex m_mutex;
    QString m_path;
    QString m_localPath; // the node or file the path resolved to at the last open
    QString m_identity;  // the medium that node held then (fmplat::DeviceIdentity)
    quint64 m_firstLength = 0;
    int m_fd = -1;
    Source m_source;
    int m_kind = 0;
    int m_mode = 1;
    quint32 m_sectorSize = 0;
    int m_diskNumber = -1;
    int m_lastError = 0;
    QString m_lastErrorText;
};
