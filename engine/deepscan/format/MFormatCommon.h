// What the format-recovery analyzers share: the work volume and the volumes
// found during the read, records waiting for their volume, hand-over to a
// volume's file manager, and cancellation.
//
// Coordinates: every offset an analyzer compares (buffer offsets, volume
// starts and ends) is a byte offset in the read coordinates of the scanned
// device, that is counted from its own first byte. CreatePartition takes
// offsets on the underlying disk or image, so volumes are made through
// MakeVolume, which adds the scanned device's own start.
#pragma once

#include <QList>
#include <QString>

#include "deepscan/MDeep.h"
#include "filemodel/MFileRecord.h"

class MFileManager;

struct MPendingRecord {
    MFileRecord *record = nullptr;
    quint64 offset = 0; // byte offset on the scanned device of the metadata it came from
    quint64 tag = 0;    // a volume tag; its meaning is the analyzer's
};

class MFormatBase : public IAnalyze {
public:
    bool AnalyzeFinish(bool flag) override = 0;
    void SetMode(int mode) override { m_mode = mode != 0; }

    // Test access.
    const QList<MDeviceGeometry *> &Volumes() const { return m_volumes; }
    int PendingCount() const { return m_pending.size(); }
    bool Found() const { return m_found; }
    IMDevice *Device() const { return m_device; }

protected:
    MFormatBase(IMDevice *device, IMCallback *callback, bool makeWorkVolume, const char *logTag);
    virtual ~MFormatBase();

    static MFileManager *Manager(IMDevice *device);
    bool Cancelled() const;
    // A child of the scanned device over [start, end) (scanned-device
    // coordinates) with the given geometry; its file manager gets the
    // callback and the root id. Null when the device cannot be made.
    IMDevice *MakeVolume(quint64 start, quint64 end, quint32 clusterSize, quint64 startOffset, qint32 fsType,
                         quint64 rootId);
    // The geometry of a device in scanned-device coordinates.
    MDeviceGeometry RelativeGeometry(IMDevice *device) const;
    // The first volume in list order whose range holds the offset.
    MDeviceGeometry *VolumeAt(quint64 offset) const;
    bool HasVolumeStart(quint64 start) const;
    void ReleasePending(const char *tag);
    void DropVolumes();
    void WakeVolumes();
    // kind: an MPostKind (a plain scan record unless told otherwise).
    static void Post(IMDevice *volume, MFileRecord *record, int kind = 1);
    // A record whose data no geometry places: its name and size are listed,
    // no byte is read with a guess (reads of its data fail).
    static void ListWithoutData(MFileRecord *record);
    // A FAT-family file found without its chain (one run from its start
    // cluster, as a directory entry gives it), before it goes to `volume`:
    // its chain is followed through the volume's own FAT where it has one
    // (both FAT32 copies); where none gives the whole chain (a re-format
    // cleared it), the data past the first cluster (or the part of the
    // chain that was found) is a guess and the record says so.
    static void SettleFatChain(IMDevice *volume, MFileRecord *record);
    // Marks a file whose data from byte `from` on is taken as lying in one
    // piece with nothing to check it (MATTR_CHAIN_GUESSED); nothing for a
    // file that ends before it, or whose pieces are known otherwise.
    static void MarkChainGuessed(MFileRecord *record, quint64 from);

    IMDevice *m_device = nullptr;   // the scanned device, or the work volume standing in for it
    IMDevice *m_scanned = nullptr;  // the scanned device as given
    IMCallback *m_callback = nullptr;
    quint64 m_deviceSize = 0;
    quint64 m_base = 0;             // the scanned device's own start on its disk
    quint32 m_sectorSize = 512;
    bool m_isPartition = false;
    bool m_makeWorkVolume = false;
    bool m_mode = false;
    bool m_found = false;
    const char *m_logTag;
    QList<MDeviceGeometry *> m_volumes;
    QList<MPendingRecord> m_pending;
};

// Registers the makers of the format analyzers with the deep scan; safe to
// call more than once.
void RegisterFormatAnalyzers();
