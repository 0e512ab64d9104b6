/*
 * Fills the scene pages and the disk viewer page with tiles built from the partition and disk
 * records SdkWrapper holds. A page's refreshContent reads the records anew, makes one tile or
 * entry per record it accepts and connects the clicks, which leave the page as signals or, in the
 * disk viewer, go to an installed function. The tile groups are cleared, filled and then finished,
 * in that order, with keys that let a group match new tiles to old ones. The records are passed on
 * as pointers into the wrapper's lists, so a page has to be refreshed when those lists are read
 * again.
 */
#include "ScenePages.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "DiskItems.h"
#include "DiskLists.h"
#include "PathItem.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
// Makes headings such as "disk list (3)".
QString counted(const QString &name, int count) { return QStringLiteral("%1 (%2)").arg(name).arg(count); }

// The node of a unit's identity (SdkWrapper::placeKey: kind|node|medium|start|end).
QString nodeOfKey(const QString &key) { return key.section(QLatin1Char('|'), 1, 1); }

// Whether the disk on a node is a card reader without a card, as the
// machine's listing says (no medium; nothing is asked of the device).
bool readerWithoutCard(const QString &node)
{
    for (const fmplat::DiskInfo &disk : fmplat::PhysicalDrives())
        if (disk.node == node)
            return !disk.hasMedia;
    // A node missing from the listing counts as no empty reader, so a choice on it is held by its
    // key alone.
    return false;
}

// Collects pointers to the wrapper's own elements, not copies, so they are good only while that
// list stays as it is. Without a list the result is empty, which the pages treat like a machine
// without partitions.
QList<const SdkWrapper::PartitionInfo *> partitionRecords()
{
    QList<const SdkWrapper::PartitionInfo *> out;
    if (const SdkWrapper::PartitionList *list = SdkWrapper::instance()->partitionList())
        for (const SdkWrapper::PartitionInfo &p : *list)
            out.append(&p);
    return out;
}

// The pointers depend on the wrapper's disk list in the same way as those of partitionRecords.
QList<const SdkWrapper::DiskInfo *> diskRecords()
{
    QList<const SdkWrapper::DiskInfo *> out;
    if (const SdkWrapper::DiskList *list = SdkWrapper::instance()->diskList())
        for (const SdkWrapper::DiskInfo &d : *list)
            out.append(&d);
    return out;
}

// Common start of the partition tiles. The key is set before the caller adds the tile, ready for
// the group to match it; the caller still has to connect the click and add the tile. The partition
// must not be null, since its unit is read for the key.
DiskItem *partitionTile(QWidget *parent, const SdkWrapper::PartitionInfo *partition, int scanType, int style = 0)
{
    auto *item = new DiskItem(parent, style);
    item->setStorageUnit(partition);
    item->setScanType(scanType);
    GroupNormalDiskList::setTileKey(item, SdkWrapper::placeKey(partition->unit));
    return item;
}
} // namespace

// ---------------------------------------------------------------- quick scan

TabPageQuickScan::TabPageQuickScan(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_QuickScan);
    m_pathGroup = new GroupNormalDiskList(this);
    m_pathGroup->setHeader(tr("specified location"), false, false);
    // Relies on the kinds being consecutive numbers from Desktop to WeChat; the tiles appear in
    // that order.
    for (int kind = PathItem::Desktop; kind <= PathItem::WeChat; ++kind) {
        auto *item = new PathItem(m_pathGroup);
        item->setKind(QString(), kind, false);
        // Folder tiles scan with ScanType_Delete, while the partition tiles of this page use
        // ScanType_Delete_Deep.
        item->setScanType(ScanType_Delete);
        connect(item, &DiskItemBase::onClickPath, this, &TabPageBase::onClickPath);
        m_pathGroup->addItem(item);
        m_pathItems.append(item);
        item->setVisible(item->hasFolder());
    }
    contentLayout()->addWidget(m_pathGroup);
    m_partitionGroup = new GroupNormalDiskList(this);
    m_partitionGroup->setHeader(counted(tr("Local disk partition"), 0), true, false);
    connect(m_partitionGroup, &GroupNormalDiskList::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
    // Stays hidden until refreshContent finds a partition.
    m_partitionGroup->hide();
    contentLayout()->addWidget(m_partitionGroup);
    contentLayout()->addStretch(1);
}

QString TabPageQuickScan::contentTitle() { return tr("Select location of lost files for scan & recovery"); }

void TabPageQuickScan::refreshContent()
{
    // A folder may have come or gone since the last showing (a messenger installed).
    for (PathItem *item : qAsConst(m_pathItems))
        item->setVisible(item->hasFolder());
    // The path tiles are kept for the life of the page; only partition tiles are rebuilt. The
    // group compares the new tiles with the last finished set, so finishItems must follow once all
    // of them are added.
    m_partitionGroup->clearItems();
    const auto partitions = partitionRecords();
    for (const SdkWrapper::PartitionInfo *p : partitions) {
        DiskItem *item = partitionTile(m_partitionGroup, p, ScanType_Delete_Deep);
        m_partitionGroup->addItem(item);
        connect(item, &DiskItemBase::onClickPartitions, this, &TabPageBase::onClickPartitions);
    }
    m_partitionGroup->finishItems();
    if (m_partitionGroup->items().isEmpty()) {
        m_partitionGroup->hide();
        return;
    }
    // Only the title changes here; the refresh button was set up with the header in the
    // constructor.
    m_partitionGroup->setTitle(counted(tr("Local disk partition"), partitions.size()));
    m_partitionGroup->show();
}

void TabPageQuickScan::retranslate()
{
    // The text belongs to the base class's translations, so it is looked up there and not under
    // this page's own name.
    setWindowTitle(TabPageTemplate::tr("Form"));
    for (PathItem *item : qAsConst(m_pathItems))
        item->retranslate(QString());
    m_pathGroup->retranslateUi();
    m_partitionGroup->retranslateUi();
    m_pathGroup->setTitle(tr("specified location"));
    // Partition tiles are not translated in place: rebuilding them gives them, and the counted
    // title, the new language.
    refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

// ---------------------------------------------------------------- Recycle Bin

TabPageRecycleBin::TabPageRecycleBin(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_RecycleBin);
    m_pathGroup = new GroupNormalDiskList(this);
    m_pathGroup->setHeader(tr("Specified location"), false, false);
    m_item = new PathItem(m_pathGroup);
    // Passes its own name, which replaces the default "RecycleBin" caption; retranslate has to
    // pass it again for the same reason.
    m_item->setKind(tr("global recyclebin"), PathItem::RecycleBin, false);
    m_item->setScanType(ScanType_Delete);
    connect(m_item, &DiskItemBase::onClickPath, this, &TabPageBase::onClickPath);
    m_pathGroup->addItem(m_item);
    contentLayout()->addWidget(m_pathGroup);
    // Has no header yet: refreshContent sets it together with the count, just before the group is
    // first shown.
    m_partitionGroup = new GroupNormalDiskList(this);
    m_partitionGroup->hide();
    connect(m_partitionGroup, &GroupNormalDiskList::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
    contentLayout()->addWidget(m_partitionGroup);
    contentLayout()->addStretch(1);
}

QString TabPageRecycleBin::contentTitle()
{
    return tr("Select the location of pre-recycle bin deleted files for scanning and recovery");
}

void TabPageRecycleBin::refreshContent()
{
    m_partitionGroup->clearItems();
    int count = 0;
    for (const SdkWrapper::PartitionInfo *p : partitionRecords()) {
        // Unallocated space has no Recycle Bin to look for.
        if (p->unit && p->unit->GetFileSystemType() == MFS_FreeSpace)
            continue;
        DiskItem *item = partitionTile(m_partitionGroup, p, ScanType_Delete_Deep);
        m_partitionGroup->addItem(item);
        // Goes to the page's own slot and not straight to onClickPartitions, because this page
        // reports a partition through a signal of its own.
        connect(item, &DiskItemBase::onClickPartitions, this, &TabPageRecycleBin::onClickPartitionsSlots);
        // Counts the tiles made, not the records: five partitions with one of them unallocated
        // give a title ending in "(4)".
        ++count;
    }
    m_partitionGroup->finishItems();
    if (count == 0) {
        m_partitionGroup->hide();
        return;
    }
    m_partitionGroup->setHeader(counted(tr("Local disk partition"), count), true, false);
    m_partitionGroup->show();
}

void TabPageRecycleBin::retranslate()
{
    setWindowTitle(TabPageTemplate::tr("Form"));
    m_item->retranslate(tr("global recyclebin"));
    m_pathGroup->retranslateUi();
    m_partitionGroup->retranslateUi();
    m_pathGroup->setHeader(tr("Specified location"), false, false);
    refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

// Drops the scan type and reports a single partition; a list of none or of several is ignored.
void TabPageRecycleBin::onClickPartitionsSlots(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType)
{
    if (partitions.size() == 1)
        emit onClickPartitionForRecycleBin(partitions.first());
}

// ---------------------------------------------------------------- USB

TabPageUSBScan::TabPageUSBScan(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_UsbScan);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("usbGroupFrame"));
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    contentLayout()->addWidget(m_frame);
    contentLayout()->addStretch(1);
}

QString TabPageUSBScan::contentTitle() { return tr("Select disk/partition of lost files for scan/recovery"); }

// Rebuilds the groups outright, one for each USB disk, without the place keeping of
// GroupNormalDiskList. Deleting a group takes the tiles inside it along.
void TabPageUSBScan::refreshContent()
{
    qDeleteAll(m_groups);
    // The list would otherwise still hold the deleted groups at the next refresh.
    m_groups.clear();
    // Numbers the USB disks alone: with an internal disk listed first and two sticks after it, the
    // sticks become external devices 1 and 2.
    int n = 1;
    for (const SdkWrapper::DiskInfo *disk : diskRecords()) {
        if (!disk->usb)
            continue;
        auto *group = new GroupUsbDisk(this);
        // The group carries ScanType_Feature for the disk, while each partition tile in it carries
        // ScanType_Delete_Deep.
        group->setDisk(QStringLiteral("%1 %2:").arg(tr("External device")).arg(n), disk, ScanType_Feature);
        connect(group, &GroupUsbDisk::onClickPartitions, this, &TabPageBase::onClickPartitions);
        for (const SdkWrapper::PartitionInfo *p : disk->partitions) {
            // A disk's partition list may hold null entries, and partitionTile reads its record
            // without a test.
            if (!p)
                continue;
            DiskItem *item = partitionTile(group, p, ScanType_Delete_Deep, 1);
            group->addItemWidget(item);
            // The group keeps the record besides the tile, so that it has the disk's partitions at
            // hand for its own onClickPartitions signal.
            group->addPartition(p);
            connect(item, &DiskItemBase::onClickPartitions, this, &TabPageBase::onClickPartitions);
        }
        m_frame->layout()->addWidget(group);
        m_groups.append(group);
        ++n;
    }
    if (!m_groups.isEmpty()) {
        hideEmptyPage(true);
        return;
    }
    // The overlay is built only if the page has none yet; showOverlay runs in both cases.
    if (!hasEmptyPage())
        showEmptyPage(1, tr("no usb device found."));
    showOverlay();
}

// ---------------------------------------------------------------- format

TabPageFormat::TabPageFormat(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_FormatPartition);
    m_local = new GroupNormalDiskList(this);
    m_usb = new GroupNormalDiskList(this);
    for (GroupNormalDiskList *group : {m_local, m_usb}) {
        connect(group, &GroupNormalDiskList::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
        contentLayout()->addWidget(group);
    }
    // Local partitions keep their group even when there are none, while the USB group shows only
    // when it has something to list.
    m_usb->hide();
    contentLayout()->addStretch(1);
}

QString TabPageFormat::contentTitle() { return tr("Select misformatted partition for scan & recovery"); }

// Expects a group that was just cleared, because it ends the rebuild with finishItems. Clicks go
// to the page's slot, which may turn a partition scan into a disk scan.
void TabPageFormat::fill(GroupNormalDiskList *group, const QList<const SdkWrapper::PartitionInfo *> &partitions)
{
    for (const SdkWrapper::PartitionInfo *p : partitions) {
        DiskItem *item = partitionTile(group, p, ScanType_Format);
        connect(item, &DiskItemBase::onClickPartitions, this, &TabPageFormat::onClickPartitionsSlot);
        group->addItem(item);
    }
    group->finishItems();
}

void TabPageFormat::refreshContent()
{
    // Splits the records by their USB flag and keeps the order of the wrapper's list within both
    // halves.
    QList<const SdkWrapper::PartitionInfo *> local, usb;
    for (const SdkWrapper::PartitionInfo *p : partitionRecords())
        (p->usb ? usb : local).append(p);
    m_local->clearItems();
    // The header is set even for an empty list, so the title then ends in "(0)" and the refresh
    // button stays within reach.
    m_local->setHeader(counted(tr("Local disk partition"), local.size()), true, false);
    fill(m_local, local);
    if (usb.isEmpty()) {
        m_usb->hide();
        return;
    }
    m_usb->show();
    m_usb->clearItems();
    m_usb->setHeader(counted(tr("USB disk partition"), usb.size()), true, false);
    fill(m_usb, usb);
}

// Decides between scanning a partition and scanning its disk. Several partitions, a null entry or
// a partition without a disk skip the test and are passed on with the type they came with.
void TabPageFormat::onClickPartitionsSlot(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type)
{
    if (partitions.size() == 1 && partitions.first() && partitions.first()->disk) {
        const SdkWrapper::PartitionInfo *p = partitions.first();
        // Signed on purpose of the comparison: a partition recorded as 100 on a disk recorded as
        // 90 gives -10 and not a huge unsigned value.
        const qint64 spare = qint64(p->disk->size) - qint64(p->size);
        if (spare < kWholeDiskSlack) {
            // Formatting may have rewritten the table too: the whole disk holds the old files.
            qDebug() << "TabPageFormat::scan whole disk";
            // The disk is scanned with ScanType_Raw in place of the tile's ScanType_Format.
            emit onClickDisk(p->disk, ScanType_Raw);
            return;
        }
        qDebug() << "TabPageFormat::scan partition as normal";
    }
    emit onClickPartitions(partitions, type);
}

// ---------------------------------------------------------------- deep recovery

TabPageDeepRecoveryLite::TabPageDeepRecoveryLite(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_DeepRecovery);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("bottomBar"));
    bar->setFixedHeight(80);
    auto *row = new QHBoxLayout(bar);
    // The outer layout already keeps some distance on the right, so the row adds just the rest:
    // with an outer margin of 15 it adds 25, and the button ends 40 from the edge.
    const int right = outerLayout()->contentsMargins().right();
    row->setContentsMargins(0, 20, 40 - right, 20);
    row->addStretch(1);
    m_scan = new QPushButton(bar);
    m_scan->setObjectName(QStringLiteral("scanButton"));
    m_scan->setFixedSize(80, 40);
    m_scan->setProperty("btnType", QStringLiteral("primarybtn"));
    // Paler while no disk is chosen (the button does nothing then).
    m_scan->setStyleSheet(QStringLiteral("QPushButton { background: #23D6A0; color: white; border-radius: 2px; }"
                                         "QPushButton:disabled { background: #A7EBD6; }"));
    m_scan->setText(tr("scan"));
    QtHelper::WidenToText(m_scan, 80, true);
    row->addWidget(m_scan);
    // Placed in the outer layout and not with the disk list, which goes into the content layout.
    outerLayout()->addWidget(bar);
    connect(m_scan, &QPushButton::clicked, this, &TabPageDeepRecoveryLite::onScanClicked);
    // Handing over a plain vertical layout puts the disks one below another; without it the group
    // would wrap them like tiles.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    m_group = new GroupNormalDiskList(this, layout);
    connect(m_group, &GroupNormalDiskList::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
    contentLayout()->addWidget(m_group);
    contentLayout()->addStretch(1);
}

QString TabPageDeepRecoveryLite::contentTitle()
{
    return tr("Select lost file's disk/partition for deep scanning & recovery");
}

void TabPageDeepRecoveryLite::refreshContent()
{
    m_scan->setText(tr("scan"));
    // The entries go with the list read before; the choice stays with the
    // disk (its node and medium), never with a place in the list.
    m_selected = nullptr;
    // Only onDiskChecked enables the button again, once an entry is really selected.
    m_scan->setEnabled(false);
    m_group->clearItems();
    hideEmptyPage(false);
    // USB disks are listed before the others, whatever their order in the wrapper's list, so the
    // entry preselected on a first visit is a USB disk if there is one.
    QList<const SdkWrapper::DiskInfo *> usb, other;
    for (const SdkWrapper::DiskInfo *d : diskRecords()) {
        if (d->dynamic)
            continue; // a dynamic disk's volumes span disks: one disk alone would scan garbage
        (d->usb ? usb : other).append(d);
    }
    const QList<const SdkWrapper::DiskInfo *> candidates = usb + other;
    if (candidates.isEmpty()) {
        // Made without a parent, because it is handed to the overlay as its content further down.
        auto *message = new QFrame;
        message->setStyleSheet(QStringLiteral("QLabel {font-size:12px;color: #111111;}"));
        auto *row = new QHBoxLayout(message);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addStretch(1);
        // Long translations wrap instead of being cut.
        auto *before = new QLabel(tr("Dynamic disks don’t support deep recovery. Switch to "), message);
        before->setWordWrap(true);
        before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The two texts share the width three to two around the link, which keeps its own size.
        row->addWidget(before, 3);
        auto *link = new QPushButton(tr("Quick Scan"), message);
        link->setObjectName(QStringLiteral("refresh"));
        link->setCursor(Qt::PointingHandCursor);
        row->addWidget(link);
        auto *after = new QLabel(tr(", select a partition for recovery."), message);
        after->setWordWrap(true);
        row->addWidget(after, 2);
        row->addStretch(1);
        showEmptyPageWith(0, message);
        connect(link, &QPushButton::clicked, this, &TabPageDeepRecoveryLite::onSwitchToTabBtnClicked);
        showOverlay();
        return;
    }
    hideEmptyPage(true);
    m_group->setHeader(counted(tr("disk list"), candidates.size()), true, false);
    if (m_buttons)
        m_buttons->deleteLater();
    // A new button group for each rebuild holds just the new entries. Radio buttons exclude each
    // other by themselves only under a common parent; the group makes that work across entries.
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    // Three matches are collected in one pass: the chosen disk by its full key, a card now in the
    // chosen reader by its node, and the first entry. They are weighed after the loop.
    DiskWithPartition *chosen = nullptr, *first = nullptr, *readerCard = nullptr;
    for (const SdkWrapper::DiskInfo *d : candidates) {
        auto *entry = new DiskWithPartition(m_group);
        entry->setDisk(d);
        entry->setScanType(ScanType_Raw);
        connect(entry, &DiskWithPartition::onSelected, this, &TabPageDeepRecoveryLite::onDiskChecked);
        m_buttons->addButton(entry->radioButton());
        const QString key = SdkWrapper::placeKey(d->unit);
        GroupNormalDiskList::setTileKey(entry, key);
        m_group->addItem(entry);
        if (!chosen && !m_chosenKey.isEmpty() && key == m_chosenKey)
            chosen = entry;
        // Putting in a card changes the medium part of the key, so the full key no longer matches,
        // but the node part stays the same. m_chosenReader is set only if the reader was empty
        // when it was chosen.
        if (!readerCard && !m_chosenReader.isEmpty() && nodeOfKey(key) == m_chosenReader)
            readerCard = entry;
        if (!first)
            first = entry;
    }
    // A card reader chosen without a card: the card put into it since.
    if (!chosen)
        chosen = readerCard;
    m_group->finishItems();
    // Before any choice the first disk is preselected. A chosen disk that
    // is no longer listed leaves nothing chosen (the user picks again): a
    // Scan never starts on a disk the user did not pick.
    if (m_chosenKey.isEmpty())
        chosen = first;
    // Checking the entry is meant to reach onDiskChecked through the onSelected connection made
    // above; that slot sets m_selected and stores the key. So a preselected first disk counts as
    // the choice at the next refresh: if it has been unplugged by then, its key is not empty but
    // matches nothing, and the scan button stays disabled.
    if (chosen)
        chosen->setChecked(true);
}

// Records the choice twice: the entry for this showing, and the key as text, which outlives the
// entries and records a refresh replaces.
void TabPageDeepRecoveryLite::onDiskChecked()
{
    auto *entry = qobject_cast<DiskWithPartition *>(sender());
    // Ignores a signal from an entry that is not checked, such as one losing its mark to another.
    if (!entry || !entry->radioButton()->isChecked())
        return;
    m_selected = entry;
    m_chosenKey = entry->disk() ? SdkWrapper::placeKey(entry->disk()->unit) : QString();
    // A reader without a card holds no medium to keep the choice by: the
    // choice is the reader, and goes to the card put into it.
    const QString node = nodeOfKey(m_chosenKey);
    // Emptied again when the reader holds a card, so the choice then belongs to that card:
    // swapping card A for card B changes the key, finds no reader to fall back on and leaves
    // nothing chosen.
    m_chosenReader = !node.isEmpty() && readerWithoutCard(node) ? node : QString();
    m_scan->setEnabled(true);
}

void TabPageDeepRecoveryLite::onSwitchToTabBtnClicked() { emit onSwitchToTab(TabBtn_QuickScan); }

void TabPageDeepRecoveryLite::onScanClicked()
{
    // The record is taken from the entry at click time; with no entry selected nothing is sent.
    if (m_selected && m_selected->disk())
        emit onClickDisk(m_selected->disk(), ScanType_Raw);
}

// ---------------------------------------------------------------- disk viewer

namespace {
// The main window installs the sector viewer of the disk tools; a page on its
// own opens nothing.
TabPageDiskHexViewer::DeviceViewer &deviceViewer()
{
    // Starts as an empty function, so both click slots test it before calling.
    static TabPageDiskHexViewer::DeviceViewer viewer;
    return viewer;
}
} // namespace

void TabPageDiskHexViewer::setDeviceViewer(DeviceViewer viewer)
{
    // An empty function is ignored: once a viewer is installed it can be replaced but not taken
    // away.
    if (viewer)
        deviceViewer() = std::move(viewer);
}

TabPageDiskHexViewer::TabPageDiskHexViewer(QWidget *parent) : TabPageTemplate(parent)
{
    setTabID(TabBtn_DiskViewer);
    // No layout is passed, so the partitions wrap as tiles, while the disks below get a vertical
    // layout and stand as rows.
    m_partitions = new GroupNormalDiskList(this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    m_disks = new GroupNormalDiskList(this, layout);
    for (GroupNormalDiskList *group : {m_partitions, m_disks}) {
        connect(group, &GroupNormalDiskList::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
        contentLayout()->addWidget(group);
    }
    contentLayout()->addStretch(1);
}

QString TabPageDiskHexViewer::contentTitle() { return tr("Select partition or disk and view HEX data"); }

void TabPageDiskHexViewer::refreshContent()
{
    m_partitions->clearItems();
    const auto partitions = partitionRecords();
    // Both groups stay visible when empty, with "(0)" in the title and the refresh button still
    // there.
    m_partitions->setHeader(counted(tr("partition list"), partitions.size()), true, false);
    for (const SdkWrapper::PartitionInfo *p : partitions) {
        // The scan type has no effect on this page, since both click slots leave it unused.
        DiskItem *item = partitionTile(m_partitions, p, ScanType_Deep);
        // Replaces the tile's sub text, because a click here opens data and starts no scan.
        item->setSubText(tr("view data"));
        connect(item, &DiskItemBase::onClickPartitions, this, &TabPageDiskHexViewer::SlotOnClickPartitions);
        m_partitions->addItem(item);
    }
    m_partitions->finishItems();
    m_disks->clearItems();
    const auto disks = diskRecords();
    m_disks->setHeader(counted(tr("disk list"), disks.size()), true, false);
    for (const SdkWrapper::DiskInfo *d : disks) {
        auto *row = new DiskItemHorizBar(m_disks);
        row->setDisk(d);
        row->setScanType(ScanType_Feature);
        row->setButtonText(tr("view data"));
        // Rows report a disk record directly, so they need a slot of their own beside the one for
        // partition lists.
        connect(row, &DiskItemHorizBar::onClick, this, &TabPageDiskHexViewer::SlotOnClickDisk);
        GroupNormalDiskList::setTileKey(row, SdkWrapper::placeKey(d->unit));
        m_disks->addItem(row);
    }
    m_disks->finishItems();
}

// Opens the first partition of the list and ignores the rest. The viewer works on the unit, so a
// record without one opens nothing; the top-level window is passed along with it.
void TabPageDiskHexViewer::SlotOnClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType)
{
    if (deviceViewer() && !partitions.isEmpty() && partitions.first() && partitions.first()->unit)
        deviceViewer()(partitions.first()->unit, window());
}

void TabPageDiskHexViewer::SlotOnClickDisk(const SdkWrapper::DiskInfo *disk, MScanType)
{
    // The same conditions as for partitions: a viewer is installed and the disk has a unit.
    if (deviceViewer() && disk && disk->unit)
        deviceViewer()(disk->unit, window());
}
