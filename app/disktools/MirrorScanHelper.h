// Scanning an image file: loads it into the engine when it is not loaded
// yet, finds its disk or partition among the engine's image units, and asks
// for a raw scan of it (scan type 9) through the page signals. While one
// load runs, further requests are dropped.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "SdkWrapper.h"
#include "krinto/KrintoTypes.h"

class MirrorScanHelper : public QObject {
    Q_OBJECT
public:
    explicit MirrorScanHelper(QObject *parent = nullptr);
    bool isLoading() const { return m_loading; }
    // The image unit of a file among the loaded images, null when none.
    static SdkWrapper::StorageUnitBase *findImageUnit(const QString &path);

public slots:
    void onScanBackup(QString path);

signals:
    void onClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);
    void onClickDisk(const SdkWrapper::DiskInfo *disk, MScanType type);
    // The image could not be opened, with the reason for the user.
    void imageRefused(const QString &message);

private slots:
    void onImageLoaded(bool ok);

private:
    bool tryScan(const QString &path);
    bool m_loading = false;
    QString m_pending;
    QMetaObject::Connection m_connection;
    QMetaObject::Connection m_refusal;
};
