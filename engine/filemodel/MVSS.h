// Shadow copies: lists the files of every snapshot of the scanned volume on a
// worker thread beside the main scan, then adds them as records (kind 6) of the
// volume's file manager after it. Their data is read from the snapshot later.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "MThread.h"
#include "krinto/Krinto.h"

class MVSSStore;

struct MVSSVolume {
    qint32 number = 0;
    QString driveLetter;
    QString sourceVolume;
    QString deviceName;
    QString root; // local folder of the snapshot (older-image snapshots)
    std::shared_ptr<MVSSStore> store; // the store inside the volume (shadow-copy stores)
    QDateTime created;
};

struct MVSSFile {
    qint32 number = 0;
    QString path; // inside the snapshot at first, then on the source volume
    QDateTime created, accessed, written;
    quint64 size = 0;
    quint32 attribute = 0x210;
};

class MVSS : public QObject {
public:
    MVSS();
    ~MVSS() override;

    void Start(IMDevice *device, IMCallback *cb);
    void Finish();
    static bool ReadShadowCopyFile(qint32 number, const QString &fullPath, quint64 offset, void *buffer,
                                   quint32 *length);

    // Exposed for tests.
    int SnapshotCount() const;
    // Shadow-copy stores opened and not yet released with their scan.
    static int LiveStoreCount();

private:
    bool Init();
    bool GetVolumes();
    void ListSnapshotFiles();
    void ListFolder(const MVSSVolume &volume, const QString &folder, QList<QString> *queue);
    void ListStore(const MVSSVolume &volume);
    void AddStores();
    // Whether a file listed in a snapshot is accepted (filter rules, the live
    // volume); sets the deleted bit of an accepted one.
    bool Accept(MVSSFile *file, const QString &inside, bool fromStore, const std::function<QByteArray()> &head);
    QString SourcePath(const MVSSFile &file) const;
    void AddFiles();
    bool Cancelled() const;

    QMap<QString, QList<MVSSVolume>> m_snapshots;
    std::unique_ptr<MThread<MVSS>> m_listing;
    std::unique_ptr<MThread<MVSS>> m_adding;
    QString m_letter;
    IMCallback *m_cb = nullptr;
    QList<MVSSFile> m_files;
    IMDevice *m_device = nullptr;
    bool m_filter = false;
    QString m_liveRoot;
};
