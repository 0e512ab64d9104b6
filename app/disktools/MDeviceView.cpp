/*
 * Shows the raw bytes of a device, or of one file, in a hex view with a search bar below it. A
 * nonzero file ID picks file mode: m_device is then null, a side list maps the file's extents to
 * sectors or clusters, and a click there moves the hex view. In device mode a worker collects
 * volumes and properties, and showFacts puts them into the right panel. Sector and cluster numbers
 * go through gotoUnit, text and hex patterns through search, which keeps the last match so that
 * Next and Previous can continue from it.
 */
#include "MDeviceView.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "EngineWorker.h"
#include "FmRecyclerMultiColumnListView.h"
#include "MDeviceInfo.h"
#include "MFindHex.h"
#include "MKrintoSDK.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"
#include "mhex/MHex.h"

namespace {
// The data role under which a partition row keeps its volume pointer; 256 is the first role value
// Qt leaves to applications. showFacts writes it and on_PartitionInfo_itemClicked reads it.
constexpr int kVolumeRole = 256;
// The values follow the order of the entries in the m_method combo box, because its current index
// is compared with them and handed to the finder unchanged. A new entry has to keep both in step.
enum Method { Ascii = 0, Unicode = 1, Hex = 2, Sector = 3, Cluster = 4 };
} // namespace

// ------------------------------------------------------------- data adapter

MFileDataRows MFileDataRows::build(IMFileManager *manager, MFileID id, int kind)
{
    // Turns the file's extents into a compact table: kind 0 lists sectors, kind 1 clusters and
    // kind 2 whole runs. For sectors and clusters just one span per run is stored and at() works
    // out the single rows, so memory grows with the number of runs and not with the file's size.
    // Without a manager or device the table stays empty.
    MFileDataRows rows;
    rows.m_kind = kind;
    IMDevice *device = manager ? manager->GetDevice() : nullptr;
    if (!device)
        return rows;
    // A missing sector size counts as 512 and a missing cluster size as one sector, so the
    // divisions below have a nonzero divisor.
    const qint64 s = device->GetSectorSize() ? device->GetSectorSize() : 512;
    const qint64 c = device->GetClusterSize() ? device->GetClusterSize() : s;
    QList<MExtentRun> runs;
    manager->GetExtents(id, &runs);
    qint64 r = 0;
    for (const MExtentRun &run : runs) {
        if (kind == 0) {
            // With 4096-byte clusters and 512-byte sectors, a run of 3 clusters gives 4096 / 512 *
            // 3 = 24 rows, and the next run starts at row 24. A run without rows adds no span, so
            // no two spans share a first row.
            const qint64 count = c / s * qint64(run.clusterCount);
            if (count > 0)
                rows.m_spans.append({r, count, qint64(device->ClusterToOffset(run.startCluster)) / s});
            r += count;
        } else if (kind == 1) {
            if (run.clusterCount > 0)
                rows.m_spans.append({r, qint64(run.clusterCount), qint64(run.startCluster)});
            r += qint64(run.clusterCount);
        } else {
            // A chain row holds the start cluster, the cluster count and the number of clusters
            // before it in the file. slotItemClicked turns that last figure into an offset.
            rows.m_chains.append({qint64(run.startCluster), qint64(run.clusterCount), r});
            r += qint64(run.clusterCount);
        }
    }
    rows.m_count = kind == 2 ? rows.m_chains.size() : r;
    return rows;
}

MFileDataRow MFileDataRows::at(qint64 row) const
{
    // An out-of-range row gives a default row. The check also keeps the step back below valid: in
    // the sector and cluster kinds a row exists only if a span does, and the first span starts at
    // row 0.
    if (row < 0 || row >= m_count)
        return {};
    if (m_kind == 2)
        return m_chains.at(int(row));
    // The last span that starts at or before the row holds it.
    auto span = std::upper_bound(m_spans.cbegin(), m_spans.cend(), row,
                                 [](qint64 r, const Span &s) { return r < s.firstRow; });
    // With spans starting at rows 0 and 24, row 23 finds the second span and steps back to the
    // first, while row 24 finds the end and steps back to the second.
    --span;
    return {row, span->firstValue + (row - span->firstRow), row};
}

void MFileDataAdapter::setRows(const MFileDataRows &rows)
{
    // A click on the old table means nothing in the new one, so it is forgotten. The view is not
    // told here; the caller has to call notifyUpdate on it.
    m_rows = rows;
    m_clicked = -1;
}

QWidget *MFileDataAdapter::createCell(int row, int column, QWidget *parent)
{
    auto *label = new QLabel(parent);
    bindCell(label, row, column);
    return label;
}

void MFileDataAdapter::bindCell(QWidget *cell, int row, int column)
{
    auto *label = qobject_cast<QLabel *>(cell);
    if (!label)
        return;
    // The label may still hold text from an earlier binding, so an invalid row or column clears it
    // instead of returning early.
    if (row < 0 || row >= m_rows.count() || column < 0 || column > 1) {
        label->setText(QString());
        return;
    }
    const MFileDataRow r = m_rows.at(row);
    // In the sector and cluster kinds the columns are the row's index in the file and the sector
    // or cluster number; for chains they are the start cluster and the cluster count.
    label->setText(QString::number(column == 0 ? r.number : r.value));
}

void MFileDataAdapter::onItemClickedFromListView(int row)
{
    m_clicked = row;
    emit onItemClickedSignal(row);
}

void MFileDataAdapter::onItemDoubleClickedFromListView(int row) { qDebug() << "data list double click" << row; }

void MFileDataAdapter::onCustomContextMenuRequestedFromListView(int row, int x, int y)
{
    qDebug() << "data list menu" << row << x << y;
}

void MFileDataAdapter::startRebuildList() { qDebug() << "startRebuildList"; }

// Gives the clicked row's place among the rows on screen, not its number in the table. The result
// is -1 when nothing was clicked since the last setRows, when no view is set, or when the row is
// not among the visible ones.
int MFileDataAdapter::currentRow()
{
    if (m_clicked < 0 || !m_view)
        return -1;
    return int(m_view->visibleRows().indexOf(m_clicked));
}

// ------------------------------------------------------------- the dialog

std::function<void(MFindHex *)> MDeviceView::beforeSearchExec;

// A file ID takes precedence over the device, which is then not stored at all. The combo boxes are
// connected at the very end, so filling them here runs no slot, and the first extent listing is
// requested by a direct call.
MDeviceView::MDeviceView(IMDevice *device, MFileID fileId, QWidget *parent)
    : MWin(parent), m_device(fileId ? nullptr : device), m_fileId(fileId), m_adapter(new MFileDataAdapter(this)),
      m_worker(new EngineWorker(QStringLiteral("MDeviceView reads"), this)), m_factsWait(new DeviceWait(this))
{
    setObjectName("MDeviceView");
    // The sidebar's name of the page that opens it.
    setWindowTitle(QCoreApplication::translate("MainSidebar", "View HEX data"));
    resizeContent(1148, 695);
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 1, 0);

    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName("TitleFrame");
    titleFrame->setFixedHeight(40);
    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    titleLayout->addSpacing(32);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName("TitleText");
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title, 1);
    auto *close = new QPushButton(titleFrame);
    close->setObjectName("Close");
    close->setFixedSize(32, 32);
    close->setStyleSheet(CloseButtonStyle());
    titleLayout->addWidget(close);
    root->addWidget(titleFrame);

    auto *mid = new QHBoxLayout;
    mid->setObjectName("MidLayout");
    mid->setSpacing(0);
    mid->setContentsMargins(20, 0, 20, 0);
    auto *hexLayout = new QVBoxLayout;
    hexLayout->setObjectName("HexLayout");
    hexLayout->setSpacing(0);
    mid->addLayout(hexLayout, 1);

    m_fileInfoFrame = new QFrame(this);
    m_fileInfoFrame->setObjectName("FileInfoFrame");
    m_fileInfoFrame->setFixedWidth(280);
    auto *fileData = new QVBoxLayout(m_fileInfoFrame);
    fileData->setObjectName("FileDataInfo");
    fileData->setSpacing(0);
    fileData->setContentsMargins(10, 0, 0, 0);
    m_showDataType = new QComboBox(m_fileInfoFrame);
    m_showDataType->setObjectName("ShowDataType");
    m_showDataType->addItems({tr("All sectors"), tr("All clusters"), tr("Cluster chains")});
    fileData->addWidget(m_showDataType);
    m_dataList = new FmRecyclerMultiColumnListView(m_fileInfoFrame);
    m_dataList->setObjectName("DataList");
    fileData->addWidget(m_dataList, 1);
    mid->addWidget(m_fileInfoFrame);

    m_rightFrame = new QFrame(this);
    m_rightFrame->setObjectName("RightFrame");
    m_rightFrame->setFixedWidth(420);
    auto *right = new QVBoxLayout(m_rightFrame);
    right->setContentsMargins(10, 0, 0, 1);
    m_partitionInfo = new QTreeWidget(m_rightFrame);
    m_partitionInfo->setObjectName("PartitionInfo");
    m_partitionInfo->setMaximumHeight(200);
    m_partitionInfo->setIndentation(0);
    m_partitionInfo->setHeaderLabels({tr("Name"), tr("File System"), tr("Size"), tr("Start Sector")});
    right->addWidget(m_partitionInfo);
    // What the panel waits for while the disk is asked (its table and properties).
    m_propertiesState = new QLabel(m_rightFrame);
    m_propertiesState->setObjectName("PropertiesState");
    m_propertiesState->setWordWrap(true);
    m_propertiesState->setContentsMargins(0, 10, 0, 10);
    m_propertiesState->hide();
    right->addWidget(m_propertiesState);
    auto *props = new QHBoxLayout;
    m_keys = new QLabel(m_rightFrame);
    m_keys->setObjectName("Keys");
    m_keys->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_values = new QLabel(m_rightFrame);
    m_values->setObjectName("Values");
    m_values->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    props->addWidget(m_keys);
    props->addWidget(m_values, 1);
    right->addLayout(props, 1);
    mid->addWidget(m_rightFrame);
    root->addLayout(mid, 1);

    auto *foot = new QFrame(this);
    foot->setObjectName("FootFrame");
    foot->setFixedHeight(82);
    auto *footLayout = new QHBoxLayout(foot);
    footLayout->setSpacing(20);
    footLayout->setContentsMargins(20, 0, 20, 0);
    auto *methodNote = new QLabel(tr("Search method"), foot);
    methodNote->setObjectName("MethodNote");
    footLayout->addWidget(methodNote);
    m_method = new QComboBox(foot);
    m_method->setObjectName("Method");
    m_method->addItems({tr("ASCII"), tr("Unicode"), tr("HEX"), tr("Sector"), tr("Cluster")});
    footLayout->addWidget(m_method);
    auto *findNote = new QLabel(tr("Find text"), foot);
    findNote->setObjectName("FindTextNote");
    footLayout->addWidget(findNote);
    m_findText = new QLineEdit(foot);
    m_findText->setObjectName("FindText");
    m_findText->setMaximumSize(180, 32);
    m_findText->setMinimumWidth(180);
    footLayout->addWidget(m_findText);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *previous = new QPushButton(tr("Previous"), foot);
    previous->setObjectName("Previous");
    previous->setMinimumSize(68, 32);
    auto *next = new QPushButton(tr("Next"), foot);
    next->setObjectName("Next");
    next->setMinimumSize(68, 32);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    footLayout->addLayout(buttons, 1);
    auto *findNow = new QPushButton(tr("Find Now"), foot);
    findNow->setObjectName("FindNow");
    findNow->setMinimumSize(140, 42);
    findNow->setProperty("btnType", QStringLiteral("primarybtn"));
    footLayout->addWidget(findNow);
    root->addWidget(foot);
    setStyleSheet(QtHelper::LoadStyleSheets({":/qss/base.qss"}) +
                  "QFrame#FootFrame { border-top: 1px solid #E5E5E5; }"
                  "QLabel#TitleText { font-size: 14px; color: #111111; }"
                  "QTextEdit { border: 1px solid #E5E5E5; background: #FAFAFA; }");

    // 1. the hex view
    m_hex = new MHex(this);
    m_hex->SetDevice(m_device);
    m_hex->SetFileID(m_fileId);
    m_hex->setLineSpacing(1.2f);
    m_hex->setFixedWidthMode(true);
    m_hex->setRightBorderVisible(false);
    m_hex->setObjectName("MHex");
    hexLayout->addWidget(m_hex, 1);
    // The key to the "??" cells, while any are on screen.
    m_legend = new QLabel(this);
    m_legend->setObjectName("UnreadableLegend");
    m_legend->setWordWrap(true);
    m_legend->setText(QStringLiteral("<span style='color:#B3261E; background:#FDE2E0; font-family:monospace;'>"
                                     "&nbsp;??&nbsp;</span>&nbsp; ") +
                      tr("Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros."));
    m_legend->setToolTip(MHex::unreadableText());
    m_legend->setContentsMargins(0, 6, 0, 6);
    m_legend->hide();
    hexLayout->addWidget(m_legend);
    connect(m_hex, &MHex::unreadableShown, m_legend, &QLabel::setVisible);
    setTitleWidget(titleFrame);

    // 2. the data list
    m_adapter->setView(m_dataList);
    m_dataList->setAdapter(m_adapter);
    if (auto *header = m_dataList->header()) {
        header->setColumnWidth(0, 100, false);
        header->setColumnWidth(1, 150, false);
    }
    connect(m_adapter, &MFileDataAdapter::onItemClickedSignal, this, &MDeviceView::slotItemClicked);

    // File mode creates m_info before fillFileInfo, which writes into it. Device mode hides the
    // extent list, and for a partition the volume table as well, because showFacts adds rows to it
    // only for other devices.
    if (m_fileId) {
        m_fileInfoFrame->show();
        m_rightFrame->hide();
        m_info = new QTextEdit(this);
        m_info->setReadOnly(true);
        m_info->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_info->setFixedHeight(150);
        hexLayout->addWidget(m_info);
        fillFileInfo();
        on_ShowDataType_currentIndexChanged(0);
    } else {
        m_fileInfoFrame->hide();
        if (m_device && m_device->IsPartition())
            m_partitionInfo->hide();
    }

    for (int i = 0; i < m_method->count(); ++i)
        if (auto *model = qobject_cast<QStandardItemModel *>(m_method->model()))
            model->item(i)->setSizeHint(QSize(0, 30));
    resizeContent(1100, parent ? qMax(600, parent->height() - 40) : 695);
    useDefaultBackground();
    setDragHeight(52);
    m_findText->setValidator(nullptr);
    m_findText->clear();
    if (parent)
        centreOn(parent, 50);

    // Pairs the property names with their translations. The English names are lookup keys that
    // showFacts passes to propertyTitle and propertyValue, so they must stay untranslated.
    m_propertyTitles = {{"Disk Number", tr("Disk Number")},       {"Product ID", tr("Product ID")},
                        {"Serial Number", tr("Serial Number")},   {"Product Revision", tr("Product Revision")},
                        {"Bus", tr("Bus")},                       {"Partition Table", tr("Partition Table")}};
    if (m_device) {
        // Connected before fillProperties starts the wait, so that no change of its state is
        // missed.
        connect(m_factsWait, &DeviceWait::changed, this, &MDeviceView::showPropertiesWait);
        fillProperties();
    }
    connect(m_hex, QOverload<QRect>::of(&MHex::resize), this, &MDeviceView::slotHexResize);

    connect(close, &QPushButton::clicked, this, &MDeviceView::on_Close_clicked);
    connect(findNow, &QPushButton::clicked, this, &MDeviceView::on_FindNow_clicked);
    connect(previous, &QPushButton::clicked, this, &MDeviceView::on_Previous_clicked);
    connect(next, &QPushButton::clicked, this, &MDeviceView::on_Next_clicked);
    connect(m_method, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MDeviceView::on_Method_currentIndexChanged);
    connect(m_partitionInfo, &QTreeWidget::itemClicked, this, &MDeviceView::on_PartitionInfo_itemClicked);
    connect(m_showDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MDeviceView::on_ShowDataType_currentIndexChanged);
}

// The window owns the volumes once showFacts has taken them; the tree rows only hold plain
// pointers to them.
MDeviceView::~MDeviceView() { qDeleteAll(m_volumes); }

// Looks the manager up from the file ID on each call and keeps no pointer to it. The result is
// null in device mode and while there is no SDK root, so callers have to check it.
IMFileManager *MDeviceView::fileManager() const
{
    IMKrinto *root = MKrintoSDK::root();
    return m_fileId && root ? root->GetFileManagerFromFileID(m_fileId) : nullptr;
}

// In file mode this is the device that holds the file. It supplies the sector and cluster sizes,
// while positions in the hex view stay offsets within the file.
IMDevice *MDeviceView::shownDevice() const
{
    if (m_device)
        return m_device;
    IMFileManager *manager = fileManager();
    return manager ? manager->GetDevice() : nullptr;
}

// The upper bound for jumps and for Next. When there is nothing to ask the result is 0, which
// makes gotoUnit clamp to position 0 and keeps Next from starting a search.
qint64 MDeviceView::totalSize() const
{
    if (m_fileId) {
        IMFileManager *manager = fileManager();
        return manager ? qint64(manager->GetSize(m_fileId)) : 0;
    }
    return m_device ? qint64(m_device->GetSize()) : 0;
}

QString MDeviceView::titleText() const { return m_title->text(); }
QString MDeviceView::keysText() const { return m_keys->text(); }
QString MDeviceView::valuesText() const { return m_values->text(); }

void MDeviceView::fillFileInfo()
{
    IMFileManager *manager = fileManager();
    if (!manager)
        return;
    m_title->setText(QFontMetrics(m_title->font()).elidedText(manager->GetName(m_fileId), Qt::ElideRight, 848));
    QString text;
    const QString nl = "\r\n";
    text += tr("File ID:") + "0x" + QString::number(m_fileId, 16).toUpper() + nl;
    text += tr("File Name:") + manager->GetFullPath(m_fileId) + nl;
    text += tr("File Size:") + QString::number(manager->GetSize(m_fileId)) + nl;
    quint32 attribute = 0;
    manager->GetAttribute(m_fileId, &attribute);
    QString state;
    // With both header bits set, the corruption wording replaces the normal one because it is
    // assigned later. The preview bits are appended instead, so 0x2000 together with 0x4000 reads
    // "header Corruption Preview Failed".
    if (attribute & 0x1000)
        state = tr("header Normal");
    if (attribute & 0x2000)
        state = tr("header Corruption");
    if (attribute & 0x8000)
        state += (state.isEmpty() ? "" : " ") + tr("Preview successful");
    if (attribute & 0x4000)
        state += (state.isEmpty() ? "" : " ") + tr("Preview Failed");
    text += tr("File State:") + state + nl;
    // Starts at the device that holds the file and climbs through its parents, so the blocks run
    // from the innermost device to the outermost.
    for (IMDevice *d = manager->GetDevice(); d; d = d->GetParent()) {
        quint64 start = 0, end = 0;
        d->GetRange(&start, &end);
        QString fsName;
        d->GetFileSystemName(&fsName, d->GetFileSystemType());
        text += nl;
        text += tr("Device Name: ") + d->GetName() + nl;
        text += tr("Device Type: ") + (d->IsDisk() ? tr("disk") : d->IsPartition() ? tr("partition") : d->GetKindLabel()) +
                nl;
        text += tr("Device Size: ") + QString::number(d->GetSize()) + nl;
        text += tr("File System: ") + fsName + nl;
        text += tr("Sector Size: ") + QString::number(d->GetSectorSize()) + nl;
        text += tr("Cluster Size: ") + QString::number(d->GetClusterSize()) + nl;
        text += tr("Device Offset: ") + QString::number(start) + nl;
        text += tr("First Cluster Offset: ") + QString::number(d->GetStartOffset()) + nl;
    }
    m_info->setPlainText(text);
}

// Rebuilds the side list for the chosen listing. The order of the combo entries matters: the index
// goes to dataRows here, and slotItemClicked takes entry 0 as sectors and the others as clusters.
// The view is notified only after the new rows are in place.
void MDeviceView::on_ShowDataType_currentIndexChanged(int index)
{
    IMFileManager *manager = fileManager();
    if (!manager)
        return;
    // A file without runs (resident, or never placed) lists nothing: any
    // sector number shown for it would belong to other data.
    m_adapter->setRows(dataRows(manager, m_fileId, index));
    m_dataList->notifyUpdate();
}

void MDeviceView::slotItemClicked(int row)
{
    const MFileDataRows &rows = m_adapter->rows();
    // A negative number is no place to jump to; for a chain it means a start cluster that is
    // negative as a signed value.
    if (row < 0 || row >= rows.count() || rows.at(row).number < 0)
        return;
    IMDevice *device = shownDevice();
    if (!device)
        return;
    // unitIndex counts sectors in the sector listing and clusters in the other two, and the
    // product is an offset within the file, not on the disk. A chain with 3 clusters of 4096 bytes
    // before it leads to 3 * 4096 = 12288.
    const qint64 unit = m_showDataType->currentIndex() == 0 ? device->GetSectorSize() : device->GetClusterSize();
    m_hex->setPos(rows.at(row).unitIndex * unit);
}

void MDeviceView::on_PartitionInfo_itemClicked(QTreeWidgetItem *item, int)
{
    if (!item || !m_device)
        return;
    // The row carries only the address, so this relies on m_volumes still holding the object.
    auto *volume = static_cast<MVolumeInfo *>(item->data(0, kVolumeRole).value<void *>());
    if (volume)
        m_hex->setPos(qint64(volume->start));
}

// A label "Data" with the root path "/mnt" becomes "Data (/mnt)"; without a root path the brackets
// are left out.
QString MDeviceView::volumeCaption(const MVolumeInfo *volume)
{
    const QString name = volume->label.isEmpty() ? tr("No Name") : volume->label;
    return volume->rootPath.isEmpty() ? name : name + " (" + volume->rootPath + ")";
}

QString MDeviceView::partitionTypeName(int type)
{
    switch (type) {
    case 0x01:
    case 0x04:
    case 0x06:
    case 0x0e:
        return "FAT";
    case 0x0b:
    case 0x0c:
        return "FAT32";
    case 0x07:
        return "NTFS / exFAT";
    case 0x83:
        return "Linux";
    case 0xaf:
        return "HFS+";
    case 0xee:
        return "GPT";
    default:
        // Other types appear as at least two hex digits, padded with a zero: type 5 gives "0x05".
        return QString("0x%1").arg(type, 2, 16, QChar('0'));
    }
}

// The first entry whose name matches, ignoring case, wins. An absent property gives an empty
// string, which showFacts prints as a blank value beside its title.
QString MDeviceView::propertyValue(const QString &name) const
{
    for (const auto &p : m_properties)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    return QString();
}

QString MDeviceView::propertyTitle(const QString &name) const
{
    for (const auto &p : m_propertyTitles)
        if (p.first == name)
            return p.second;
    // A name without a translation is shown as it is.
    return name;
}

// What the properties panel and the partition list show of a device. The
// disk's partition table and its properties are device calls (a disk that
// stalls would hold the window): this runs on the viewer's worker, and the
// volumes it makes belong to `owner`'s thread.
std::shared_ptr<MDeviceView::DeviceFacts> MDeviceView::collectFacts(IMDevice *device, QThread *owner)
{
    // The sources are tried in order, and a later one is used only while the list is still empty:
    // volumes found by the device name, then child devices, then partition table entries. Adding
    // them together could list the same partition twice.
    auto facts = std::make_shared<DeviceFacts>();
    QList<MVolumeInfo *> &volumes = facts->volumes;
    MDeviceInfo info;
    info.loadVolumes(device);
    if (device->IsPartition()) {
        info.getVolumeProperties(device->GetName(), &volumes, &facts->properties);
    } else if (device->IsDisk() || device->GetFirstChild()) { // an opened disk image holds its partitions too
        info.getDiskProperties(device->GetName(), &volumes, &facts->properties);
        if (volumes.isEmpty()) {
            // An image disk has no volumes on the machine: its partitions as the engine reads them.
            for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
                if (c->GetFileSystemType() == 8) // an unallocated stretch
                    continue;
                quint64 start = 0, end = 0;
                c->GetRange(&start, &end);
                auto *v = new MVolumeInfo;
                v->label = c->GetDisplayName();
                v->start = start;
                v->length = c->GetSize();
                c->GetFileSystemName(&v->fileSystem, c->GetFileSystemType());
                volumes.append(v);
            }
        }
        if (volumes.isEmpty()) {
            // An image disk without child devices: the entries of its partition table.
            QList<MPartitionEntry> entries;
            device->EnumPartitions(&entries);
            int n = 0;
            for (const MPartitionEntry &e : qAsConst(entries)) {
                auto *v = new MVolumeInfo;
                v->label = tr("Partition %1").arg(++n);
                v->start = e.start;
                // The end counts as exclusive, so 1000 to 5000 gives 4000. An entry whose end is
                // not past its start gets length 0, and showFacts leaves such volumes out of the
                // list.
                v->length = e.end > e.start ? e.end - e.start : 0;
                v->fileSystem = partitionTypeName(e.type);
                volumes.append(v);
            }
        }
    }
    // Qt lets an object be moved to another thread only from the thread it lives in, so this has
    // to happen here, before the result is handed over.
    for (MVolumeInfo *v : qAsConst(volumes))
        v->moveToThread(owner);
    return facts;
}

// Frees the volumes of a result that was not taken over. showFacts empties the list when it takes
// them, so none is deleted twice.
MDeviceView::DeviceFacts::~DeviceFacts() { qDeleteAll(volumes); }

void MDeviceView::fillProperties()
{
    // Shown at once, asked of the disk on the worker; the panel says what
    // it waits for meanwhile.
    m_title->setText(m_device->GetDisplayName());
    // The wait starts first, so showPropertiesWait reads the new state.
    m_factsWait->start();
    showPropertiesWait();
    // The job works on its own copies of the two pointers and uses no member of the window. The
    // device itself is not copied and must outlive the job. The second function fills widgets, so
    // it has to run on the window's thread.
    IMDevice *device = m_device;
    QThread *owner = thread();
    m_worker->post<std::shared_ptr<DeviceFacts>>([device, owner] { return collectFacts(device, owner); },
                                                 [this](const std::shared_ptr<DeviceFacts> &facts) {
                                                     m_factsWait->finish();
                                                     showFacts(facts.get());
                                                 });
}

void MDeviceView::showPropertiesWait()
{
    const DeviceWait::State state = m_factsWait->state();
    m_propertiesState->setText(DeviceWait::text(state));
    m_propertiesState->setStyleSheet(state == DeviceWait::State::NoAnswer ? "color: #B3261E;" : QString());
    // A state without a text hides the label, so the panel takes no room for it.
    m_propertiesState->setVisible(!m_propertiesState->text().isEmpty());
}

void MDeviceView::showFacts(DeviceFacts *facts)
{
    // Ownership of the volumes moves to the window here. The pointers are copied and the source
    // list is emptied; otherwise the result would delete the objects while the tree rows still
    // point at them.
    qDeleteAll(m_volumes);
    m_volumes = facts->volumes;
    facts->volumes.clear();
    m_properties = facts->properties;
    if (!m_device->IsPartition()) {
        // The fallback of 512 keeps the division below valid. With it, a volume starting at byte
        // 1048576 shows start sector 2048.
        const qint64 sector = m_device->GetSectorSize() ? m_device->GetSectorSize() : 512;
        for (MVolumeInfo *v : qAsConst(m_volumes)) {
            if (v->length < 1)
                continue;
            auto *item = new QTreeWidgetItem(m_partitionInfo);
            item->setText(0, volumeCaption(v));
            item->setText(1, v->fileSystem);
            item->setText(2, QtHelper::FormatSize(qint64(v->length), true));
            item->setText(3, QString::number(qint64(v->start) / sector));
            item->setData(0, kVolumeRole, QVariant::fromValue(static_cast<void *>(v)));
        }
    }
    if (m_device->IsPartition() || m_device->IsDisk() || m_device->GetFirstChild()) {
        const QString product = propertyValue("Product ID"), serial = propertyValue("Serial Number");
        // An image or a device without descriptor properties is named instead of showing a bare "--".
        m_title->setText(product.isEmpty() && serial.isEmpty() ? m_device->GetDisplayName()
                                                               : product + "--" + serial);
    } else {
        m_title->clear();
    }
    QString keys = "<html><body style='line-height: 30px;color:rgb(136,136,136);'>";
    QString values = "<html><body style='line-height: 30px;'>";
    // Titles and values are two separate labels that line up only if both get a line each time, so
    // rows are added through this function. Both are rich text, so angle brackets or ampersands in
    // a device's strings have to be escaped.
    auto line = [&](const QString &k, const QString &v) {
        keys += k.toHtmlEscaped() + "<br>";
        values += v.toHtmlEscaped() + "<br>";
    };
    line(tr("Property name"), tr("Value"));
    for (const char *name : {"Disk Number", "Product Revision", "Bus", "Partition Table"})
        line(propertyTitle(name), propertyValue(name));
    const quint64 size = m_device->GetSize();
    const quint32 sector = m_device->GetSectorSize();
    line(tr("Total Capacity"), QString::number(size));
    line(tr("Bytes per sector"), QString::number(sector));
    line(tr("Bytes per cluster"), QString::number(m_device->GetClusterSize()));
    // An unknown sector size is printed as 0 above, and the count is then 0 too instead of a
    // division by zero.
    line(tr("Total sectors"), QString::number(sector ? size / sector : 0));
    m_keys->setText(keys + "</body></html>");
    m_values->setText(values + "</body></html>");
}

void MDeviceView::slotHexResize(QRect rect)
{
    // The text panel follows the width of the hex view above it. It exists only in file mode,
    // hence the check.
    if (m_info)
        m_info->setFixedWidth(rect.width());
}

// Adapts the input box to the search method. The text is cleared because setting a validator
// leaves what is already typed in place. The hex pattern takes digits without spaces, and sector
// and cluster searches start out with number 0.
void MDeviceView::on_Method_currentIndexChanged(int index)
{
    if (index == Hex) {
        m_findText->setValidator(
            new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]+"), m_findText));
        m_findText->clear();
    } else if (index == Ascii || index == Unicode) {
        m_findText->setValidator(nullptr);
        m_findText->clear();
    } else {
        m_findText->setText("0");
    }
}

// Jumps to the number in the box plus step, which is 0 for Find Now, 1 for Next and -1 for
// Previous. With 512-byte sectors and 10240 bytes in total, 5 and Next give 6 * 512 = 3072, while
// 25 is past the limit of 20 and lands at 10240. The text and hex methods leave at once.
void MDeviceView::gotoUnit(int step)
{
    const int method = m_method->currentIndex();
    if (method != Sector && method != Cluster)
        return;
    IMDevice *device = shownDevice();
    if (!device)
        return;
    const qint64 unit = method == Sector ? device->GetSectorSize() : device->GetClusterSize();
    if (unit <= 0)
        return;
    bool ok = false;
    qint64 number = m_findText->text().trimmed().toLongLong(&ok);
    if (!ok)
        number = 0;
    const qint64 total = totalSize();
    // Saturating: a typed number of any size lands at the end, never wraps.
    qint64 position;
    if (number + step < 0)
        position = 0;
    else if (number + step > total / unit)
        position = total;
    else
        position = (number + step) * unit;
    position = qBound<qint64>(0, position, total);
    // Writing the reached number back lets the next click go on from there; the 25 of that example
    // becomes 20.
    m_findText->setText(QString::number(position / unit));
    m_hex->highlight(position, 1);
}

// Runs one search in a dialog and returns when it is closed. If the finder does not start, or ends
// with a negative position, the last match is kept, so another Next begins at the same place.
// Callers clear the old marks first.
void MDeviceView::search(qint64 start, bool forward)
{
    MFindHex finder;
    const bool started = m_fileId ? finder.startOnFile(m_fileId, start, m_findText->text(), m_method->currentIndex(), forward)
                                  : finder.startOnDevice(m_device, start, m_findText->text(),
                                                         m_method->currentIndex(), forward);
    if (!started)
        return;
    finder.centreOn(this, 30);
    // The static hook, when set, gets the finder after it has started and before exec blocks. The
    // finder lives on the stack, so the pointer must not be kept.
    if (beforeSearchExec)
        beforeSearchExec(&finder);
    finder.exec();
    if (finder.foundPosition() >= 0) {
        m_lastFoundPosition = finder.foundPosition();
        m_lastFoundLength = finder.patternLength();
        m_hex->highlight(m_lastFoundPosition, int(m_lastFoundLength));
    }
}

void MDeviceView::on_FindNow_clicked()
{
    m_hex->clearMarks();
    // Forgetting the last match makes Next begin at byte 0 again after a search that found
    // nothing.
    m_lastFoundPosition = 0;
    m_lastFoundLength = 0;
    const int method = m_method->currentIndex();
    if (method == Sector || method == Cluster)
        gotoUnit(0);
    else
        search(0, true);
}

// Goes on behind the last match, so its bytes are not searched again: a match at 100 with length 4
// resumes at 104. Once that point reaches the total size, no search starts.
void MDeviceView::on_Next_clicked()
{
    m_hex->clearMarks();
    const int method = m_method->currentIndex();
    if (method == Sector || method == Cluster)
        gotoUnit(1);
    else if (m_lastFoundPosition + m_lastFoundLength < totalSize())
        search(m_lastFoundPosition + m_lastFoundLength, true);
}

// Searches backward from the start of the last match, provided at least one match length lies
// before it. A match at 2 with length 4 gives -2, so no search starts.
void MDeviceView::on_Previous_clicked()
{
    m_hex->clearMarks();
    const int method = m_method->currentIndex();
    if (method == Sector || method == Cluster)
        gotoUnit(-1);
    else if (m_lastFoundPosition - m_lastFoundLength >= 0)
        search(m_lastFoundPosition, false);
}

void MDeviceView::on_Close_clicked() { close(); }

void MDeviceView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        on_FindNow_clicked();
        // Enter ends here and does not reach the base class.
        return;
    }
    MWin::keyPressEvent(event);
}

void MDeviceView::showEvent(QShowEvent *event)
{
    MWin::showEvent(event);
    m_normalGeometry = geometry();
}

// Switches between the full height of the screen and the earlier size. The current x is used both
// ways, so a window moved sideways while tall stays in its new place.
bool MDeviceView::onTitleDoubleClick()
{
    if (!m_fullHeight) {
        m_normalGeometry = geometry();
        m_fullHeight = true;
        QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect avail = screen->availableGeometry();
        const QMargins shadow = shadowMargins();
        // The geometry includes the shadow, so the window reaches past the available area by those
        // margins and its body fills the height. With an area from 0 to 1040 and margins of 10, y
        // becomes -10 and the height 1060.
        setGeometry(x(), avail.top() - shadow.top(), width(), avail.height() + shadow.top() + shadow.bottom());
    } else {
        m_fullHeight = false;
        setGeometry(x(), m_normalGeometry.top(), m_normalGeometry.width(), m_normalGeometry.height());
    }
    return true;
}
