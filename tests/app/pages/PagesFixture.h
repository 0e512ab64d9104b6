// Loop disks for the main window's pages: one internal disk (MBR: exFAT and
// NTFS), then two USB disks (GPT with one NTFS partition; one without any
// table). The three volumes are mounted through FUSE, so they get letters. A copy of the disks' sysfs files, the USB ones under a "/usb" path,
// becomes FM_SYSFS_ROOT, and FM_PHYSICAL_DRIVES lists exactly these disks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "FmTestSupport.h"

namespace pagetest {

// Copies what the storage layer reads of a block device's sysfs folder (and
// its partitions') to <root>/devices/<bus>/block/<name>, with the dev/block links.
bool fakeSysfsDisk(const QString &root, const QString &node, const QString &bus);

// A FUSE mount (so the volume gets a drive letter), undone before its loop device goes.
class FuseMount {
public:
    FuseMount(const QString &program, const QString &node, const QString &point);
    ~FuseMount();
    bool ok() const { return m_ok; }

private:
    QString m_point;
    bool m_ok = false;
};

struct Machine {
    QTemporaryDir dir{fmtest::RunFolderTemplate(QStringLiteral("pages"))}; // holds mounts and loop images
    std::unique_ptr<fmtest::LoopDevice> internal, usbA, usbB;
    std::unique_ptr<FuseMount> mounts[3];
    ~Machine();
    QString why;
    // Makes the disks and points the platform at them; false with why set.
    bool build();
    bool fail(const QByteArray &text);
};

} // namespace pagetest
