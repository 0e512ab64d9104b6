// Real volumes for the boot-sector rebuild tests, made by mkfs.vfat + mtools,
// mkfs.exfat (+ exfat-fuse for content, as root) and mkntfs + ntfscp, cached
// in the fixture folder, and copies of them with their boot sectors zeroed.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "FmTestSupport.h"

namespace rebuildtest {

struct TestFile {
    QString path; // inside the volume, '/'-separated
    QByteArray data;
};

inline QByteArray Pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    quint32 x = 0x2545F491u * quint32(seed + 7);
    for (int i = 0; i < size; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b[i] = char(x);
    }
    return b;
}

inline std::vector<TestFile> ContentFor(bool folders)
{
    std::vector<TestFile> files{{"alpha.txt", Pattern(5000, 1)}, {"beta.bin", Pattern(70000, 2)}};
    if (folders) {
        files.push_back({"docs/gamma.jpg", Pattern(3000, 3)});
        files.push_back({"docs/delta.pdf", Pattern(150000, 4)});
    }
    return files;
}

struct Volume {
    QString path;
    QString skipReason; // set when the volume could not be made here
    std::vector<TestFile> files;
    quint64 backupSector = 0; // sector of the backup boot sector (0: none)
};

inline bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QString Quote(const QString &s) { return "'" + s + "'"; }

// Makes the volume once (into a temporary name, then renamed, so parallel
// test processes never see half an image).
inline Volume MakeVolume(const QString &fs, bool fatLabel = true)
{
    Volume v;
    const bool folders = fs != "ntfs";
    v.files = ContentFor(folders);
    const QString name = QStringLiteral("rebuild_%1%2.img").arg(fs, fatLabel ? "" : "_nolabel");
    v.path = fmtest::FixtureDir() + "/" + name;
    if (fs == "fat32")
        v.backupSector = 6;
    else if (fs == "exfat")
        v.backupSector = 12;
    if (QFileInfo::exists(v.path)) {
        if (fs == "ntfs")
            v.backupSector = QFileInfo(v.path).size() / 512 - 1;
        return v;
    }
    QTemporaryDir src;
    for (const TestFile &f : v.files) {
        QDir(src.path()).mkpath(QFileInfo(src.path() + "/" + f.path).path());
        WriteFile(src.path() + "/" + f.path, f.data);
    }
    const QString tmp = v.path + ".tmp" + QString::number(QCoreApplication::applicationPid());
    QString script;
    if (fs == "fat32") {
        if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy")) {
            v.skipReason = "needs mkfs.vfat and mtools";
            return v;
        }
        script = QString("truncate -s 80M %1 && mkfs.vfat -F 32 -s 2 %2 %1 >/dev/null && mmd -i %1 ::docs && "
                         "mcopy -i %1 %3/alpha.txt %3/beta.bin :: && mcopy -i %1 %3/docs/gamma.jpg %3/docs/delta.pdf ::docs")
                     .arg(Quote(tmp), fatLabel ? "-n FMREBUILD" : "", Quote(src.path()));
    } else if (fs == "exfat") {
        if (!fmtest::HaveTool("mkfs.exfat") || !fmtest::HaveTool("mount.exfat-fuse") || !fmtest::IsRoot()) {
            v.skipReason = "needs mkfs.exfat, exfat-fuse and root";
            return v;
        }
        QTemporaryDir mnt;
        // exfat-fuse mounts block devices only: go through a loop device.
        script = QString("truncate -s 64M %1 && mkfs.exfat -L FMREBUILD %1 >/dev/null && "
                         "dev=$(losetup --find --show %1) && "
                         "{ mount.exfat-fuse $dev %2 && cp -r %3/. %2/ && umount %2 && sync $dev; rc=$?; "
                         "losetup -d $dev; exit $rc; }")
                     .arg(Quote(tmp), Quote(mnt.path()), Quote(src.path()));
        QByteArray out;
        const int rc = fmtest::Shell(script, &out);
        if (rc != 0) {
            fmtest::Shell(QString("umount %1 2>/dev/null").arg(Quote(mnt.path())));
            v.skipReason = "could not make the exFAT volume: " + QString::fromUtf8(out);
            QFile::remove(tmp);
            return v;
        }
        script.clear();
    } else {
        if (!fmtest::HaveTool("mkntfs") || !fmtest::HaveTool("ntfscp")) {
            v.skipReason = "needs mkntfs and ntfscp";
            return v;
        }
        script = QString("truncate -s 64M %1 && mkntfs -F -q -Q -L FMREBUILD %1 >/dev/null 2>&1 && "
                         "ntfscp -f %1 %2/alpha.txt alpha.txt >/dev/null 2>&1 && "
                         "ntfscp -f %1 %2/beta.bin beta.bin >/dev/null 2>&1")
                     .arg(Quote(tmp), Quote(src.path()));
    }
    if (!script.isEmpty()) {
        QByteArray out;
        if (fmtest::Shell(script, &out) != 0) {
            v.skipReason = "could not make the volume: " + QString::fromUtf8(out);
            QFile::remove(tmp);
            return v;
        }
    }
    // Another test process may have finished the same volume first.
    if (!QFile::rename(tmp, v.path))
        QFile::remove(tmp);
    if (fs == "ntfs")
        v.backupSector = QFileInfo(v.path).size() / 512 - 1;
    return v;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The image with the given 512-byte sectors zeroed.
inline QByteArray Zeroed(QByteArray image, std::initializer_list<quint64> sectors)
{
    for (quint64 s : sectors)
        if (s && (s + 1) * 512 <= quint64(image.size()))
            image.replace(int(s * 512), 512, QByteArray(512, '\0'));
    if (image.size() >= 512)
        image.replace(0, 512, QByteArray(512, '\0'));
    return image;
}

} // namespace rebuildtest
