// Many small loop devices at once, as a machine with dozens of disks has
// them: four kinds in turn (a partition table with a FAT volume and an
// unformatted partition, an empty disk, a FAT volume without a table, a
// partition table with one unformatted partition). Each device has an image
// file of its own with its own disk signature; all are detached on
// destruction, also when the set was only half made.
#pragma once

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "FmTestSupport.h"

namespace fmtest {

class LoopDeviceSet {
public:
    static constexpr qint64 kImageBytes = 8 * 1024 * 1024;

    LoopDeviceSet(const QString &folder, int count)
    {
        QDir().mkpath(folder);
        for (int kind = 0; kind < 4; ++kind)
            if (!MakeTemplate(folder, kind))
                return;
        for (int i = 0; i < count; ++i) {
            const int kind = i % 4;
            const QString image = QStringLiteral("%1/dev-%2.img").arg(folder).arg(i);
            QFile::remove(image);
            if (Run("cp", {"--sparse=always", TemplatePath(folder, kind), image}) != 0 || !Sign(image, kind, i))
                return;
            auto loop = std::make_unique<LoopDevice>(image, kind == 0 || kind == 3);
            if (!loop->ok())
                return;
            m_disks << loop->node();
            m_nodes << loop->node();
            if (kind == 0)
                m_nodes << loop->node() + "p1" << loop->node() + "p2";
            if (kind == 3)
                m_nodes << loop->node() + "p1";
            m_loops.push_back(std::move(loop));
        }
        m_ok = true;
    }

    bool ok() const { return m_ok; }
    // The whole disks, in attach order.
    QStringList disks() const { return m_disks; }
    // Every block device of the set: the disks and their partitions.
    QStringList nodes() const { return m_nodes; }

private:
    static QString TemplatePath(const QString &folder, int kind)
    {
        return QStringLiteral("%1/template-%2.img").arg(folder).arg(kind);
    }

    static bool MakeTemplate(const QString &folder, int kind)
    {
        const QString path = TemplatePath(folder, kind);
        if (QFileInfo(path).size() == kImageBytes)
            return true;
        const QString part = path + ".part";
        QFile::remove(part);
        {
            QFile f(part);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(kImageBytes))
                return false;
        }
        bool made = true;
        if (kind == 0) {
            made = Shell(QStringLiteral("printf 'label: dos\\nstart=2048, size=8192, type=6\\nsize=2048, type=7\\n' | "
                                        "sfdisk -q '%1'").arg(part)) == 0 &&
                Run("mkfs.vfat", {"-F", "16", "-s", "1", "-n", "SETFAT", "--offset=2048", part, "4096"}) == 0;
        } else if (kind == 2) {
            made = Run("mkfs.vfat", {"-F", "16", "-s", "1", "-n", "SETSTICK", part}) == 0;
        } else if (kind == 3) {
            made = Shell(QStringLiteral("printf 'label: dos\\nstart=2048, type=7\\n' | sfdisk -q '%1'").arg(part)) == 0;
        }
        return made && QFile::rename(part, path);
    }

    // A disk signature (MBR) or volume serial (FAT) of the device's own.
    static bool Sign(const QString &image, int kind, int index)
    {
        QFile f(image);
        if (!f.open(QIODevice::ReadWrite))
            return false;
        const qint64 at = kind == 0 || kind == 3 ? 440 : kind == 2 ? 39 : -1;
        if (at < 0)
            return true;
        const quint32 value = 0x46000000u + quint32(index) * 7919u + quint32(kind);
        const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        return f.seek(at) && f.write(bytes, 4) == 4;
    }

    std::vector<std::unique_ptr<LoopDevice>> m_loops;
    QStringList m_disks;
    QStringList m_nodes;
    bool m_ok = false;
};

} // namespace fmtest
