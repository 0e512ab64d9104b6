// A read-only, seekable device over one found file, read through the engine
// in whole clusters; and the record-flag helpers of the preview.
#pragma once

#include <QIODevice>

#include "krinto/KrintoTypes.h"

class IMFileManager;

class MIODevice : public QIODevice {
    Q_OBJECT
public:
    explicit MIODevice(MFileID id, QObject *parent = nullptr);
    bool open(OpenMode mode) override;
    void close() override;
    qint64 size() const override { return m_size; }
    qint64 pos() const override { return m_position; }
    bool seek(qint64 pos) override;
    bool atEnd() const override { return m_position >= m_size; }
    bool isSequential() const override { return false; }
    QString fileName() const;
    bool hasManager() const { return m_manager != nullptr; }

protected:
    qint64 readData(char *dst, qint64 len) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    MFileID m_id;
    IMFileManager *m_manager = nullptr;
    qint64 m_size = 0;
    qint64 m_position = 0;
    quint32 m_clusterSize = 512;
};

IMFileManager *ManagerOfFile(MFileID id);
quint32 GetFileFlags(MFileID id);
void SetFileFlags(MFileID id, quint32 bits);
void ClearFileFlags(MFileID id, quint32 bits);
bool IsFileHeaderCorrupt(MFileID id);
// The engine lists the file by name only: no data was found for it, so it
// can be neither previewed nor recovered.
bool IsNameOnlyFile(MFileID id);
// What the views say of such a file (their tooltip, the preview's line).
QString NameOnlyFileNote();
// What the views say of a file whose data the engine does not all know
// (part of its chain of clusters could not be read) or cannot check (its
// pieces were taken as lying in one piece after a format), from the
// record's attribute: a short mark beside its name and the sentence behind
// it. Both empty for any other file.
struct FileDataMark {
    QString mark;
    QString note;
};
FileDataMark FileDataMarkOf(quint32 attribute);
