// Shared pieces of the NTFS image tests: fixture images built by the real
// tools, a scan callback, the engine's listing and The Sleuth Kit's.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

#include "QuietCallback.h"
#include "krinto/Krinto.h"

class MDevice;

namespace ntfstest {

// The fixture image for a cluster size, built once into the fixture folder.
QString NtfsFixture(quint32 clusterSize);
// A fresh, writable copy of that fixture under `name` in the fixture folder,
// for a test that changes it; empty when it cannot be made.
QString NtfsFixtureCopy(quint32 clusterSize, const QString &name);

class ScanCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override;
    bool IsCancelled() override;
    void SetScanFinished(bool finished) override { m_finished = finished; }
    bool IsScanFinished() override { return m_finished; }

    std::atomic<bool> cancel{false};
    std::atomic<int> progressEvents{0};
    std::atomic<quint64> lastDone{0};
    std::atomic<quint64> lastTotal{0};
    // Asked on every IsCancelled; returning true latches the cancel.
    std::function<bool()> cancelWhen;

private:
    std::atomic<bool> m_finished{false};
};

struct Entry {
    QString path;
    quint64 inode = 0;
    bool hasInode = true;
    bool deleted = false;
    bool folder = false;
    quint64 size = 0;
    MFileID id = 0;
};

// What `fls -r -p -l` lists: files and folders with their paths, without
// metadata files, named streams and orphan entries.
// sectorOffset: where the volume starts in a disk image (fls -o), -1 for none.
QHash<QString, Entry> FlsListing(const QString &image, QString *error, qint64 sectorOffset = -1);
// sha256 (hex) of icat's output for each inode, several icat runs at a time.
QHash<quint64, QByteArray> IcatHashes(const QString &image, const QList<quint64> &inodes);
// Every record below the root of a device's file manager, by path.
QHash<QString, Entry> EngineListing(IMFileManager *fm);

// Opens an image as the engine does (kind 7: image being opened, 9: partition image); null when it does not open as NTFS.
MDevice *OpenNtfsImage(const QString &image, qint32 kind = 7);
// Runs the NTFS delete scan and waits for the tree.
void ScanAndBuild(MDevice *device, ScanCallback *cb);
// The same, handing back the scan (to save its state); the caller releases it.
IMScan *ScanAndBuildKeepingScan(MDevice *device, ScanCallback *cb);

} // namespace ntfstest
