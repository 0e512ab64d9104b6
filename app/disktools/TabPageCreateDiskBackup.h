// The image page: the machine's partitions and disks, each with "create
// now". For the one picked it asks how much to image and where, refuses
// unsuitable targets, and writes the image on a worker thread while the
// progress dialog runs; the dialog's Scan button scans the new image.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>

#include "BackupTarget.h"
#include "MThread.h"
#include "SdkWrapper.h"
#include "TabPageBase.h"

class CreateMirrorDialog;
class ImageGroup;
class IMCallback;
class IMDevice;
class MirrorScanHelper;
class QVBoxLayout;

class TabPageCreateDiskBackup : public TabPageBase {
    Q_OBJECT
public:
    explicit TabPageCreateDiskBackup(QWidget *parent = nullptr);
    ~TabPageCreateDiskBackup() override;

    QString contentTitle() override;
    void refreshContent() override;
    bool usesDiskList() override { return !busy; }
    void retranslate() override;

    // The steps of the user's dialogs, replaceable in tests: the size
    // question (true with *limit set when accepted), the save dialog (empty:
    // stop), and the target error box.
    static std::function<bool(TabPageCreateDiskBackup *, quint64 total, qint64 *limit)> askSize;
    static std::function<QString(TabPageCreateDiskBackup *)> askTarget;
    static std::function<void(TabPageCreateDiskBackup *, BackupTargetError)> showTargetError;
    // Called with the progress dialog once it runs (tests drive it from here).
    static std::function<void(CreateMirrorDialog *)> dialogShown;

    ImageGroup *partitionGroup() const { return m_partitions; }
    ImageGroup *diskGroup() const { return m_disks; }
    MirrorScanHelper *scanHelper() const { return m_scanHelper; }
    bool busy = false;
    qint64 sizeLimit = 0;
    bool lastResult() const { return m_result.load(); }

public slots:
    void onClickBackupDisk(const SdkWrapper::DiskInfo *disk);
    void onClickBackupPartition(QList<const SdkWrapper::PartitionInfo *> partitions);
    void onCreateDlgClose();
    void onBackupFinished();

private:
    void backupUnit(const SdkWrapper::StorageUnitBase &record);
    bool askBackupSize(IMDevice *unit);
    void startBackup(const SdkWrapper::StorageUnitBase &record);
    void backupJob();

    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    ImageGroup *m_partitions;
    ImageGroup *m_disks;
    MirrorScanHelper *m_scanHelper;
    IMDevice *m_unit = nullptr;
    QString m_targetPath;
    MThread<TabPageCreateDiskBackup> *m_worker = nullptr;
    QPointer<CreateMirrorDialog> m_dialog;
    IMCallback *m_callback = nullptr; // the dialog, as the writing thread sees it
    bool m_dialogClosed = false;
    std::atomic<bool> m_result{false};
};
