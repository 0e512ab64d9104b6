// A sysfs tree of a test's own (FM_SYSFS_ROOT) that shows chosen block
// devices of the machine and nothing else: each shown disk is a link to its
// real sysfs folder, and device numbers lead to the real ones. The device
// namespace then lists exactly these disks, sorted and numbered as it would
// list the machine's (unlike FM_PHYSICAL_DRIVES, which fixes the list), while
// the disks' sizes, partitions and sequence numbers stay the kernel's. Other
// programs' disks coming and going do not show.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "FmTestSupport.h"

namespace fmtest {

// N of "/dev/loopN": the namespace sorts loop disks by it.
inline int LoopNumber(const QString &node) { return node.mid(node.lastIndexOf(QLatin1String("loop")) + 4).toInt(); }

// Waits until a loop device has let go of its file (its size is 0 then).
inline bool WaitUntilDetached(const QString &node, int ms = 20000)
{
    return WaitFor([&] {
        QFile size("/sys/class/block/" + QFileInfo(node).fileName() + "/size");
        return !size.open(QIODevice::ReadOnly) || size.readAll().trimmed() == "0";
    }, ms);
}

class SysfsView {
public:
    explicit SysfsView(const QString &root) : m_root(root)
    {
        QDir().mkpath(root + "/class/block");
        m_ok = QFile::link(QStringLiteral("/sys/dev"), root + "/dev") || QFileInfo(root + "/dev").isSymLink();
    }
    bool ok() const { return m_ok; }
    QString root() const { return m_root; }

    // Shows a whole disk ("/dev/loop7") in the tree; a detached loop device
    // stays shown and is left out of the listing by its size 0, as on the machine.
    bool Show(const QString &node)
    {
        const QString name = QFileInfo(node).fileName();
        const QString link = m_root + "/class/block/" + name;
        return QFileInfo(link).isSymLink() || QFile::link("/sys/class/block/" + name, link);
    }
    void Hide(const QString &node) { QFile::remove(m_root + "/class/block/" + QFileInfo(node).fileName()); }

private:
    QString m_root;
    bool m_ok = false;
};

// The machine a case's window sees: only the disks its own sysfs view
// shows (the settings are restored when it goes).
struct ViewedMachine {
    explicit ViewedMachine(const QString &root) : drives("FM_PHYSICAL_DRIVES"), sysfs("FM_SYSFS_ROOT"), view(root)
    {
        qunsetenv("FM_PHYSICAL_DRIVES");
        qputenv("FM_SYSFS_ROOT", QFile::encodeName(view.root()));
    }
    RestoredEnv drives, sysfs;
    SysfsView view;
};

} // namespace fmtest
