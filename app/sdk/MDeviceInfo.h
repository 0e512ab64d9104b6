// Direct storage queries of the main application: a physical disk's
// descriptor properties and partitions, the machine's volumes, USB removable
// media and read-only volumes. Every query opens devices read-only.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class IMDevice;

// (property name, value) in the order found.
using MPropertyList = QList<QPair<QString, QString>>;

class MVolumeInfo : public QObject {
    Q_OBJECT
public:
    explicit MVolumeInfo(QObject *parent = nullptr) : QObject(parent) {}
    MVolumeInfo(const MVolumeInfo &other) : QObject(nullptr) { *this = other; }
    MVolumeInfo &operator=(const MVolumeInfo &other);

    QString rootPath;      // "D:\"
    QString label;
    qint32 diskNumber = -1;
    quint64 start = 0;     // byte offset on the disk
    quint64 length = 0;
    QString fileSystem;    // "NTFS", "FAT32", "exFAT", ...
    qint32 style = -1;     // mounted: 0 MBR, 1 GPT, 2 RAW; unmounted: partition-type byte
};

class MDeviceInfo : public QObject {
    Q_OBJECT
public:
    explicit MDeviceInfo(QObject *parent = nullptr);
    ~MDeviceInfo() override;

    // Rebuilds the machine's volume list and remembers the unit; true when any volume was found.
    bool loadVolumes(IMDevice *unit);
    // Descriptor properties of "\\.\PhysicalDriveN" and the partitions of the
    // remembered unit (caller owns the volumes); true when any partition was listed.
    bool getDiskProperties(const QString &diskPath, QList<MVolumeInfo *> *volumes, MPropertyList *properties);
    // The loaded volume of "\\.\X:" or "X:" and its disk's properties.
    bool getVolumeProperties(const QString &volume, QList<MVolumeInfo *> *volumes, MPropertyList *properties);
    bool readVolumeExtent(const QString &drive, MVolumeInfo *volume);
    const QList<MVolumeInfo *> &volumes() const { return m_volumes; }

    static void usbRemovableDevicePaths(QStringList *out);
    static void volumeNamePairs(QList<QPair<QString, QString>> *out);
    static QStringList logicalDriveStrings();
    static bool isReadOnlyVolume(const QString &root);
    // The bus name of a Windows bus-type number ("Unknown" above 20).
    static QString busTypeName(int busType);

private:
    QList<MVolumeInfo *> m_volumes;
    IMDevice *m_unit = nullptr;
};
