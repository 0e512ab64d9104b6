// The containers of the pages' pickers: a titled group with a refresh button
// (GroupNormalDiskList), the group of one external disk (GroupUsbDisk), the
// overlay of a page with nothing to list (EmptyTabPage) and the scrolling strip
// that sizes a disk's partition blocks by partition size (ContentWidget inside
// DiskWithParititionScrollArea).
#pragma once

#include <QList>
#include <QScrollArea>
#include <QVector>
#include <QWidget>

#include "SdkWrapper.h"
#include "krinto/KrintoTypes.h"

class QLabel;
class QLayout;
class QTimer;
class QPushButton;
class QFrame;

class GroupNormalDiskList : public QWidget {
    Q_OBJECT
public:
    // layout: the items' layout (taken over), or null for a wrapping tile layout.
    explicit GroupNormalDiskList(QWidget *parent = nullptr, QLayout *layout = nullptr);
    void setHeader(const QString &title, bool showRefreshButton, bool showSelectMirrorButton);
    void setTitle(const QString &title);
    QString title() const;
    void addItem(QWidget *item);
    void removeItem(QWidget *item, bool deleteIt);
    // A page rebuilding its tiles (a new device list) clears them, adds the
    // new ones and then finishes: while the pointer is over the page, a
    // tile that stays keeps its place, one that left leaves an empty place
    // of its size, and new ones come after, so nothing moves under the
    // pointer; once the pointer leaves the page, the empty places close.
    // Tiles are matched by their key (setTileKey: the record's key).
    void clearItems();
    void finishItems();
    static void setTileKey(QWidget *item, const QString &key);
    // The tiles in the order shown (empty places aside).
    const QList<QWidget *> &items() const { return m_items; }
    // Empty places left by tiles that went.
    int emptyPlaces() const;
    QPushButton *refreshButton() const { return m_refresh; }
    void retranslateUi();

signals:
    void clickedRefresh();
    void clickedSelectFile();

protected:
    void leaveEvent(QEvent *event) override;

private:
    struct Place {
        QString key; // empty for an empty place
        QSize size;
    };
    // Puts the tiles in the layout in this order (null: an empty place of that size).
    void arrange(const QList<QWidget *> &order, const QList<QSize> &sizes);
    void closeEmptyPlaces();
    bool pointerOverPage() const;

    QList<QWidget *> m_items;
    QList<QWidget *> m_placeholders;
    QList<Place> m_shown; // what the last finished rebuild showed, in order
    QTimer *m_closeTimer = nullptr;
    QLabel *m_title;
    QPushButton *m_refresh;
    QWidget *m_splitter;
    QPushButton *m_selectPath;
    QWidget *m_list;
};

class GroupUsbDisk : public QWidget {
    Q_OBJECT
public:
    explicit GroupUsbDisk(QWidget *parent = nullptr);
    void setDisk(const QString &title, const SdkWrapper::DiskInfo *disk, int scanType);
    void addItemWidget(QWidget *item);
    void addPartition(const SdkWrapper::PartitionInfo *partition) { m_partitions.append(partition); }
    const QList<const SdkWrapper::PartitionInfo *> &partitions() const { return m_partitions; }
    QString title() const;
    QList<QWidget *> itemWidgets() const;
    void retranslateUi();

signals:
    void onClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);

private:
    QList<const SdkWrapper::PartitionInfo *> m_partitions;
    int m_scanType = 1;
    QLabel *m_title;
    QLabel *m_nameKey;
    QLabel *m_nameValue;
    QLabel *m_sizeKey;
    QLabel *m_sizeValue;
    QWidget *m_list;
};

class EmptyTabPage : public QWidget {
    Q_OBJECT
public:
    explicit EmptyTabPage(QWidget *parent = nullptr);
    void setMessage(const QString &text, int kind);
    void setContent(QWidget *widget, int kind);
    QString message() const;
    QString picturePath() const { return m_picturePath; }
    // The picture of an empty page: kind 1 is "no USB device", others general.
    static QString pictureOf(int kind);
    // Makes this class the overlay of every TabPageBase.
    static void install();

signals:
    void onClickRefresh();

private:
    void setPicture(int kind);
    QLabel *m_picture;
    QLabel *m_desc;
    QFrame *m_refreshRow;
    QWidget *m_custom;
    QString m_picturePath;
};

class ContentWidget : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QWidget *block;
        qint64 weight;
    };
    explicit ContentWidget(QWidget *parent = nullptr);
    void addEntry(QWidget *block, qint64 weight);
    const QList<Entry> &entries() const { return m_entries; }
    void setViewportSize(const QSize &size) { m_viewport = size; }
    QSize viewportSize() const { return m_viewport; }
    void relayout();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The block widths for the weights in a viewport this wide: 80..240 by
    // weight, the spare width shared by weight, the last block taking the rest.
    static QVector<int> blockWidths(const QVector<qint64> &weights, int viewportWidth);
    static constexpr int kMinBlock = 80;
    static constexpr int kMaxBlock = 240;
    static constexpr int kGap = 16;
    static constexpr int kEndSpace = 8;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<Entry> m_entries;
    QSize m_viewport{100, 100};
    bool m_inLayout = false;
};

class DiskWithParititionScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit DiskWithParititionScrollArea(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
