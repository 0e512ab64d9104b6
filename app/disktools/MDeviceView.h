// The sector viewer: the raw bytes of a disk, a partition or one found file in
// a hex view, with a go-to by sector or cluster number and a text, UTF-16 or
// hex search (MFindHex, on its own thread). Device mode lists the device's
// properties and, for a disk, its partitions; file mode describes the file
// and lists its sectors, clusters or cluster runs. Positions are 64-bit.
#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <QVector>

#include <limits>
#include <memory>

#include "FmRecyclerViewBase.h"
#include "MWin.h"
#include "krinto/KrintoTypes.h"

class DeviceWait;
class EngineWorker;
class IMDevice;
class IMFileManager;
class MHex;
class MVolumeInfo;
class FmRecyclerMultiColumnListView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;
class QHBoxLayout;

struct MFileDataRow {
    qint64 number = 0;
    qint64 value = 0;
    qint64 unitIndex = 0;
};

// The rows of a file's data list, made on demand from the file's cluster
// runs: a 4 GiB file holds 8.4 million 512-byte sectors, and an object per
// sector would take hundreds of megabytes and hold the window for seconds.
// Memory and time grow with the number of runs only.
class MFileDataRows {
public:
    // kind 0: all sectors, 1: all clusters, 2: one row per run.
    static MFileDataRows build(IMFileManager *manager, MFileID id, int kind);
    qint64 count() const { return m_count; }
    // The row at a position below count().
    MFileDataRow at(qint64 row) const;

private:
    // Rows [firstRow, firstRow + rows) number themselves and count their value up from firstValue.
    struct Span {
        qint64 firstRow;
        qint64 rows;
        qint64 firstValue;
    };
    int m_kind = 0;
    qint64 m_count = 0;
    QVector<Span> m_spans;          // kinds 0 and 1
    QVector<MFileDataRow> m_chains; // kind 2
};

class MFileDataAdapter : public QObject, public FmRecyclerMultiColumnListViewAdapter {
    Q_OBJECT
public:
    explicit MFileDataAdapter(QObject *parent = nullptr) : QObject(parent) {}

    void setRows(const MFileDataRows &rows);
    const MFileDataRows &rows() const { return m_rows; }
    void setView(FmRecyclerMultiColumnListView *view) { m_view = view; }

    int headerHeight() override { return 25; }
    QStringList columnTitles() override { return {tr("Number"), tr("Value")}; }
    QWidget *createCell(int row, int column, QWidget *parent) override;
    void destroyCell(QWidget *cell, int, int) override { delete cell; }
    int rowHeight() override { return 25; }
    // The list view counts rows in int: a file of more than 2^31 sectors
    // lists its first 2^31 - 1 (the go-to by sector number reaches them all).
    int rowCount() override { return int(qMin<qint64>(m_rows.count(), std::numeric_limits<int>::max())); }
    int columnCount() override { return 2; }
    void bindCell(QWidget *cell, int row, int column) override;
    void onItemClicked(int row) override { onItemClickedFromListView(row); }
    void onItemDoubleClickedFromListView(int row) override;
    void onCustomContextMenuRequestedFromListView(int row, int x, int y) override;
    void startRebuildList() override;
    int currentRow() override;
    void sortByColumn(int, int) override {}
    void onLayoutEnd() override {}

    void onItemClickedFromListView(int row);

signals:
    void onItemClickedSignal(int row);

private:
    MFileDataRows m_rows;
    int m_clicked = -1;
    FmRecyclerMultiColumnListView *m_view = nullptr;
};

class MDeviceView : public MWin {
    Q_OBJECT
public:
    MDeviceView(IMDevice *device, MFileID fileId, QWidget *parent = nullptr);
    ~MDeviceView() override;

    // The rows of a file's data list for a view kind (0 sectors, 1 clusters,
    // 2 cluster runs); no rows for a file without runs.
    static MFileDataRows dataRows(IMFileManager *manager, MFileID id, int kind)
    {
        return MFileDataRows::build(manager, id, kind);
    }
    static QString volumeCaption(const MVolumeInfo *volume);
    // A short name for an MBR partition-type byte (the hexadecimal byte when unknown).
    static QString partitionTypeName(int type);
    qint64 totalSize() const;

    MHex *hexView() const { return m_hex; }
    // Says what "??" in the hex view means; shown while such bytes are on screen.
    QLabel *unreadableLegend() const { return m_legend; }
    QLineEdit *findText() const { return m_findText; }
    QComboBox *method() const { return m_method; }
    QComboBox *showDataType() const { return m_showDataType; }
    QTreeWidget *partitionInfo() const { return m_partitionInfo; }
    QTextEdit *infoBox() const { return m_info; }
    // How long the device's partition table and properties have been waited
    // for (Done once they are shown).
    DeviceWait *propertiesWait() const { return m_factsWait; }
    MFileDataAdapter *adapter() const { return m_adapter; }
    QString keysText() const;
    QString valuesText() const;
    QString titleText() const;
    qint64 lastFoundPosition() const { return m_lastFoundPosition; }
    qint64 lastFoundLength() const { return m_lastFoundLength; }

    // Runs before every search dialog's exec (tests press Close there).
    static std::function<void(class MFindHex *)> beforeSearchExec;

public slots:
    void on_Close_clicked();
    void on_FindNow_clicked();
    void on_Previous_clicked();
    void on_Next_clicked();
    void on_Method_currentIndexChanged(int index);
    void on_PartitionInfo_itemClicked(QTreeWidgetItem *item, int column);
    void on_ShowDataType_currentIndexChanged(int index);
    void slotItemClicked(int row);
    void slotHexResize(QRect rect);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool onTitleDoubleClick() override;

private:
    IMFileManager *fileManager() const;
    IMDevice *shownDevice() const;
    void gotoUnit(int step);
    void search(qint64 start, bool forward);
    void fillFileInfo();
    struct DeviceFacts {
        QList<MVolumeInfo *> volumes;
        QList<QPair<QString, QString>> properties;
        ~DeviceFacts();
    };
    static std::shared_ptr<DeviceFacts> collectFacts(IMDevice *device, QThread *owner);
    void fillProperties();
    void showPropertiesWait();
    void showFacts(DeviceFacts *facts);
    QString propertyValue(const QString &name) const;
    QString propertyTitle(const QString &name) const;

    IMDevice *m_device = nullptr;
    MFileID m_fileId = 0;
    MHex *m_hex = nullptr;
    qint64 m_lastFoundPosition = 0;
    qint64 m_lastFoundLength = 0;
    QTextEdit *m_info = nullptr;
    QList<MVolumeInfo *> m_volumes;
    QList<QPair<QString, QString>> m_properties;
    QList<QPair<QString, QString>> m_propertyTitles;
    MFileDataAdapter *m_adapter;
    QRect m_normalGeometry;
    bool m_fullHeight = false;
    EngineWorker *m_worker;  // the partition table and properties, off the GUI thread
    DeviceWait *m_factsWait; // of those

    QLabel *m_title;
    QLabel *m_legend;
    QFrame *m_fileInfoFrame;
    QComboBox *m_showDataType;
    FmRecyclerMultiColumnListView *m_dataList;
    QFrame *m_rightFrame;
    QTreeWidget *m_partitionInfo;
    QLabel *m_propertiesState;
    QLabel *m_keys;
    QLabel *m_values;
    QComboBox *m_method;
    QLineEdit *m_findText;
};
