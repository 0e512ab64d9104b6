// The pickers of the main window's pages: a partition tile (DiskItem), a
// full-width disk row with one button (DiskItemHorizBar) and a selectable disk
// row whose partitions show as a strip of proportional blocks
// (DiskWithPartition, DiskWithPartitionItem). They show records of the device
// list and never enumerate; pages create them on every rebuild.
#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "MElidedLabel.h"
#include "SdkWrapper.h"
#include "krinto/KrintoTypes.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class WidgetShadow;
class DiskWithParititionScrollArea;
class ContentWidget;

namespace diskitems {
// Used space in percent: 0 without size or use; integer division as a bar
// shows it (u*100/s below 100 bytes, u/(s/100) from there), never below floor.
int usagePercent(qint64 used, qint64 size, int floor);
constexpr int kTileFloor = 7;
constexpr int kBlockFloor = 13;
// A disk's partition table and product name as its listing read them (the
// windows never ask the disk itself: it may not answer); empty when unknown.
struct DiskFacts {
    QString partitionTable;
    QString model;
    bool responsive = true; // false: the disk did not answer when it was listed
};
DiskFacts readDiskFacts(const SdkWrapper::DiskInfo *disk);
// The disk's icon: system disk, USB disk, or the fallback.
QString diskIconPath(const SdkWrapper::StorageUnitBase *unit, const QString &fallback);
} // namespace diskitems

// The base of the clickable tiles: hover and pressed look, and a left click
// (press, then release anywhere) runs activate().
class DiskItemBase : public QWidget {
    Q_OBJECT
public:
    explicit DiskItemBase(QWidget *parent = nullptr);
    void setMaskWidgets(QLabel *mask, QLabel *caption);
    void setMaskPixmaps(const QString &hover, const QString &pressed);
    void setScanType(int type) { m_scanType = static_cast<MScanType>(type); }
    MScanType scanType() const { return m_scanType; }
    const SdkWrapper::StorageUnitBase *unit() const { return m_unit; }

    virtual void activate() {}
    virtual void setSubText(const QString &) {}

signals:
    void onClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);
    void onClickPath(QString path, int pathCode, MScanType type);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void refreshMask();

    const SdkWrapper::StorageUnitBase *m_unit = nullptr;

private:
    QLabel *m_mask = nullptr;
    QLabel *m_caption = nullptr;
    bool m_hovered = false;
    bool m_pressed = false;
    QPixmap m_hoverPixmap;
    QPixmap m_pressedPixmap;
    MScanType m_scanType = ScanType_Delete;
};

class DiskItem : public DiskItemBase {
    Q_OBJECT
public:
    // style 0 regular, 1 compact (external-device groups).
    explicit DiskItem(QWidget *parent = nullptr, int style = 0);
    void setStorageUnit(const SdkWrapper::StorageUnitBase *unit);
    void activate() override;
    void setSubText(const QString &text) override;
    void retranslateUi();

    QLabel *nameLabel() const { return m_name; }
    QLabel *sizeLabel() const { return m_size; }
    QProgressBar *bar() const { return m_bar; }
    QLabel *captionLabel() const { return m_caption; }

private:
    QLabel *m_icon;
    MElidedLabel *m_name; // cut with "…" and a tooltip where a translation is too long
    QProgressBar *m_bar;
    QLabel *m_size;
    QLabel *m_caption;
    bool m_customCaption = false;
};

class DiskItemHorizBar : public QWidget {
    Q_OBJECT
public:
    explicit DiskItemHorizBar(QWidget *parent = nullptr);
    void setDisk(const SdkWrapper::DiskInfo *disk);
    void setButtonText(const QString &text);
    void setScanType(int type) { m_scanType = static_cast<MScanType>(type); }
    const SdkWrapper::DiskInfo *disk() const { return m_disk; }
    QPushButton *button() const { return m_button; }

signals:
    void onClick(const SdkWrapper::DiskInfo *disk, MScanType type);

private slots:
    void onMainBtnClicked();

private:
    const SdkWrapper::DiskInfo *m_disk = nullptr;
    MScanType m_scanType = ScanType_Delete;
    QLabel *m_icon;
    QLabel *m_nameValue;
    QLabel *m_sizeValue;
    QPushButton *m_button;
};

// The row of a disk to image: capacity, drive letters, model, partition table
// and a "Create Now" button (scan type 1).
class DiskItemHorizBar2 : public QWidget {
    Q_OBJECT
public:
    explicit DiskItemHorizBar2(QWidget *parent = nullptr);
    void setDisk(const SdkWrapper::DiskInfo *disk);
    void setButtonText(const QString &text);
    const SdkWrapper::DiskInfo *disk() const { return m_disk; }
    QPushButton *button() const { return m_button; }
    QString valueText(const char *objectName) const;

    // The drive letters of the disk's mounted partitions ("D:  E:"), "-" for none.
    static QString driveLetters(const SdkWrapper::DiskInfo *disk);

signals:
    void onClick(const SdkWrapper::DiskInfo *disk, MScanType type);

private slots:
    void onMainBtnClicked();

private:
    const SdkWrapper::DiskInfo *m_disk = nullptr;
    QLabel *m_icon;
    QPushButton *m_button;
};

class DiskWithPartitionItem : public QWidget {
    Q_OBJECT
public:
    DiskWithPartitionItem(const SdkWrapper::PartitionInfo *partition, QWidget *parent = nullptr);
    QProgressBar *bar() const { return m_bar; }

private:
    QProgressBar *m_bar;
};

class DiskWithPartition : public QWidget {
    Q_OBJECT
public:
    explicit DiskWithPartition(QWidget *parent = nullptr);
    void setDisk(const SdkWrapper::DiskInfo *disk);
    const SdkWrapper::DiskInfo *disk() const { return m_disk; }
    QRadioButton *radioButton() const { return m_radio; }
    void setScanType(int type) { m_scanType = static_cast<MScanType>(type); }
    MScanType scanType() const { return m_scanType; }
    void setChecked(bool checked);
    ContentWidget *strip() const { return m_strip; }
    QString description() const;

    // The partition-table text of the header ("GPT Disk", or "unknow").
    static QString tableText(const QString &partitionTable);

signals:
    void onSelected();

private slots:
    void onRadioBtnClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    const SdkWrapper::DiskInfo *m_disk = nullptr;
    MScanType m_scanType = ScanType_Delete;
    WidgetShadow *m_frame;
    QRadioButton *m_radio;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_desc;
    DiskWithParititionScrollArea *m_scroll;
    ContentWidget *m_strip;
};
