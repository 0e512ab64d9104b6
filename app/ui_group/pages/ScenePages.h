// The scene pages from which everyday scans start: quick scan (folders and
// partitions), external devices (USB sticks, memory cards), the Recycle Bin,
// formatted partitions, deep recovery (a whole disk), and the expert page
// that opens the sector viewer. Each turns a click into exactly one
// TabPageBase signal; the main window starts the scan. Pages rebuild their
// device groups from SdkWrapper on every show, device change and language change.
#pragma once

#include <QList>
#include <functional>

#include "TabPageTemplate.h"

class GroupNormalDiskList;
class GroupUsbDisk;
class PathItem;
class QButtonGroup;
class QFrame;
class QPushButton;
class DiskWithPartition;
class IMDevice;

class TabPageQuickScan : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageQuickScan(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    void retranslate() override;

    GroupNormalDiskList *pathGroup() const { return m_pathGroup; }
    GroupNormalDiskList *partitionGroup() const { return m_partitionGroup; }
    const QList<PathItem *> &pathItems() const { return m_pathItems; }

private:
    GroupNormalDiskList *m_pathGroup;
    GroupNormalDiskList *m_partitionGroup;
    QList<PathItem *> m_pathItems;
};

class TabPageRecycleBin : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageRecycleBin(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    void retranslate() override;

    GroupNormalDiskList *partitionGroup() const { return m_partitionGroup; }
    PathItem *recycleItem() const { return m_item; }

public slots:
    void onClickPartitionsSlots(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);

private:
    GroupNormalDiskList *m_pathGroup;
    PathItem *m_item;
    GroupNormalDiskList *m_partitionGroup;
};

class TabPageUSBScan : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageUSBScan(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    const QList<GroupUsbDisk *> &groups() const { return m_groups; }

private:
    QFrame *m_frame;
    QList<GroupUsbDisk *> m_groups;
};

class TabPageFormat : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageFormat(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    GroupNormalDiskList *localGroup() const { return m_local; }
    GroupNormalDiskList *usbGroup() const { return m_usb; }

    // A partition this much smaller than its disk or less counts as the whole disk.
    static constexpr qint64 kWholeDiskSlack = 4294967296LL;

public slots:
    void onClickPartitionsSlot(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);

private:
    void fill(GroupNormalDiskList *group, const QList<const SdkWrapper::PartitionInfo *> &partitions);
    GroupNormalDiskList *m_local;
    GroupNormalDiskList *m_usb;
};

class TabPageDeepRecoveryLite : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageDeepRecoveryLite(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    GroupNormalDiskList *diskGroup() const { return m_group; }
    QPushButton *scanButton() const { return m_scan; }
    DiskWithPartition *selectedEntry() const { return m_selected; }

public slots:
    void onDiskChecked();
    void onSwitchToTabBtnClicked();
    void onScanClicked();

private:
    GroupNormalDiskList *m_group;
    QPushButton *m_scan;
    DiskWithPartition *m_selected = nullptr;
    // The chosen disk's identity (SdkWrapper::placeKey), kept over every
    // reading of the list; empty until a disk was chosen or preselected.
    QString m_chosenKey;
    QString m_chosenReader; // the node of a card reader chosen without a card
    QButtonGroup *m_buttons = nullptr;
};

class TabPageDiskHexViewer : public TabPageTemplate {
    Q_OBJECT
public:
    explicit TabPageDiskHexViewer(QWidget *parent = nullptr);
    QString contentTitle() override;
    void refreshContent() override;
    GroupNormalDiskList *partitionGroup() const { return m_partitions; }
    GroupNormalDiskList *diskGroup() const { return m_disks; }

    // Runs the sector viewer on a unit, modally over the window; the disk
    // tools install theirs, a plain hex window serves until then.
    using DeviceViewer = std::function<void(IMDevice *unit, QWidget *window)>;
    static void setDeviceViewer(DeviceViewer viewer);

public slots:
    void SlotOnClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);
    void SlotOnClickDisk(const SdkWrapper::DiskInfo *disk, MScanType type);

private:
    GroupNormalDiskList *m_partitions;
    GroupNormalDiskList *m_disks;
};
