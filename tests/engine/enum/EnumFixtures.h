// Disk fixtures for the enumerator tests: sparse image files partitioned with
// sfdisk, attached as loop devices, with sfdisk's own reading of the table as
// the oracle for every byte range.
#pragma once

#include <algorithm>
#include <memory>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "FmTestSupport.h"
#include "krinto/Krinto.h"
#include "device/MDeviceEnum.h"

namespace enumfix {

struct Part {
    quint64 start = 0; // sectors of the table's sector size
    quint64 size = 0;
    QString type;
    QString name;
    quint64 sectorSize = 512;
    quint64 StartByte() const { return start * sectorSize; }
    quint64 EndByte() const { return (start + size) * sectorSize; }
};

// The partitions as sfdisk reads them back from the image or device.
inline QList<Part> SfdiskParts(const QString &path)
{
    QByteArray out;
    QList<Part> parts;
    if (fmtest::Run("sfdisk", {"-J", path}, &out) != 0)
        return parts;
    const QJsonObject table = QJsonDocument::fromJson(out).object().value("partitiontable").toObject();
    const quint64 sectorSize = quint64(table.value("sectorsize").toInt(512));
    for (const QJsonValue &v : table.value("partitions").toArray()) {
        const QJsonObject o = v.toObject();
        Part p;
        p.start = quint64(o.value("start").toDouble());
        p.size = quint64(o.value("size").toDouble());
        p.type = o.value("type").toString();
        p.name = o.value("name").toString();
        p.sectorSize = sectorSize;
        parts.append(p);
    }
    return parts;
}

// A fresh sparse image of the given size partitioned by an sfdisk script.
inline bool MakeImage(const QString &path, quint64 bytes, const QString &script)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(bytes)))
        return false;
    f.close();
    return fmtest::Shell(QStringLiteral("printf '%1' | sfdisk -q '%2'").arg(script, path)) == 0;
}

// The kernel in some containers does not scan a loop device's table on
// attach; partx adds the partition nodes in that case.
inline void AddPartitionNodes(const QString &node)
{
    fmtest::Run("partx", {"-a", node}, nullptr, 20000);
    fmtest::Run("udevadm", {"settle"}, nullptr, 10000);
}

struct Listed {
    qint32 kind;
    QString path;
    QString display;
    quint64 start, end;
    bool hidden;
    qint32 fsType;
    IMDevice *device;
};

// Refreshes the enumerator with only the given drive nodes visible and
// returns the combined list.
inline QList<Listed> ListDevices(const QString &drives)
{
    qputenv("FM_PHYSICAL_DRIVES", drives.toUtf8());
    IMDeviceEnum *e = GetDeviceEnumInstance();
    e->Refresh(nullptr);
    QList<IMDevice *> *list = nullptr;
    e->GetDevices(&list, true);
    QList<Listed> out;
    for (IMDevice *d : *list) {
        Listed l{d->GetType(), d->GetPath(), d->GetDisplayName(), 0, 0, d->IsHidden(), d->GetFileSystemType(), d};
        d->GetRange(&l.start, &l.end);
        EXPECT_EQ(d->GetParent(), nullptr) << "listed devices are top-level: " << l.display.toStdString();
        out.append(l);
    }
    return out;
}

// The devices listed by a drive letter ("\\.\X:"), in letter order.
inline QList<Listed> Lettered(const QList<Listed> &all)
{
    QList<Listed> out;
    for (const Listed &l : all)
        if (l.path.size() == 6 && l.path.startsWith("\\\\.\\") && l.path.endsWith(':'))
            out.append(l);
    std::sort(out.begin(), out.end(), [](const Listed &a, const Listed &b) { return a.path < b.path; });
    return out;
}

inline QList<Listed> WithDisplay(const QList<Listed> &all, const QString &display)
{
    QList<Listed> out;
    for (const Listed &l : all)
        if (l.display == display)
            out.append(l);
    return out;
}

} // namespace enumfix
