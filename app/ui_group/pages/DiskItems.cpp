/*
 * Draws disks and partitions in several forms: a clickable tile, two wide bars with a button, and
 * a selectable card with one block per partition. Each is built empty and filled by its setter,
 * except the partition block, which takes its data in the constructor. The setters read the
 * storage objects through the helpers in diskitems, which work out fill percentages, icons and
 * disk facts. The widgets keep plain pointers to those objects and hand them back in their signals
 * when clicked, so the storage objects must outlive the widgets showing them.
 */
#include "DiskItems.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DiskLists.h"
#include "FmResources.h"
#include "QtHelper.h"
#include "WidgetShadow.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace diskitems {

// Whole percent of used in size, never below floor. From 100 bytes up, size is divided first, so
// used * 100 cannot overflow; below 100 that divisor would be 0, so the multiplication comes
// first. With a floor of 5, 1 of 1000 gives 1 / 10 = 0 and returns 5, while 30 of 60 gives 3000 /
// 60 = 50. Zero or negative input returns the floor, so an empty volume may still show a sliver.
int usagePercent(qint64 used, qint64 size, int floor)
{
    qint64 percent = 0;
    if (used > 0 && size > 0)
        percent = size < 100 ? used * 100 / size : used / (size / 100);
    return static_cast<int>(qMax<qint64>(percent, floor));
}

// A null disk yields the default-built facts, so callers need no check of their own.
DiskFacts readDiskFacts(const SdkWrapper::DiskInfo *disk)
{
    DiskFacts facts;
    if (!disk)
        return facts;
    facts.partitionTable = disk->partitionTable;
    facts.model = disk->model;
    facts.responsive = disk->responsive;
    return facts;
}

// The system mark wins over USB: a system disk on USB gets the system icon. A null or plain unit
// gets the fallback; callers here pass an empty one, meaning that the present icon should stay.
QString diskIconPath(const SdkWrapper::StorageUnitBase *unit, const QString &fallback)
{
    if (unit && unit->system)
        return QStringLiteral(":/images/disk_sys.png");
    if (unit && unit->usb)
        return QStringLiteral(":/images/disk_usb.png");
    return fallback;
}

} // namespace diskitems

namespace {
// A path that is empty or cannot be loaded leaves the label's current picture in place, so a
// default set in a constructor survives.
void setPicture(QLabel *label, const QString &path)
{
    QPixmap pixmap(path);
    if (!pixmap.isNull())
        label->setPixmap(pixmap);
}

// The object name is what the style sheets and findChild() use to reach the label, so changing one
// breaks both without a compile error.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

// ---------------------------------------------------------------- DiskItemBase

DiskItemBase::DiskItemBase(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setAttribute(Qt::WA_Hover, true);
    setMaskPixmaps(QStringLiteral(":/images/disk_item_h.png"), QStringLiteral(":/images/disk_item_p.png"));
}

// Registers the overlay that refreshMask shows and hides. Either pointer may be null; without a
// mask the tile has no hover look but still reacts to clicks.
void DiskItemBase::setMaskWidgets(QLabel *mask, QLabel *caption)
{
    m_mask = mask;
    m_caption = caption;
    if (m_mask)
        m_mask->hide();
    if (m_caption)
        m_caption->hide();
}

// Only stores the pictures; they appear at the next refreshMask, so a subclass can replace the
// defaults in its constructor.
void DiskItemBase::setMaskPixmaps(const QString &hover, const QString &pressed)
{
    m_hoverPixmap = QPixmap(hover);
    m_pressedPixmap = QPixmap(pressed);
}

// Derives the overlay from the two flags alone, so the handlers just set a flag and call this.
// Pressed wins over hovered, and a tile that is still pressed keeps its overlay when the mouse
// leaves.
void DiskItemBase::refreshMask()
{
    if (!m_mask)
        return;
    if (m_pressed || m_hovered) {
        m_mask->setPixmap(m_pressed ? m_pressedPixmap : m_hoverPixmap);
        m_mask->show();
        // The caption is raised after the mask; the other way round the mask would cover the text.
        m_mask->raise();
        if (m_caption) {
            m_caption->show();
            m_caption->raise();
        }
    } else {
        m_mask->hide();
        if (m_caption)
            m_caption->hide();
    }
}

void DiskItemBase::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    refreshMask();
}

void DiskItemBase::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    refreshMask();
}

void DiskItemBase::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    refreshMask();
}

void DiskItemBase::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release is only ours after our own left press (the widget grabs the
    // mouse on press, so releasing outside still comes here).
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // Cleared and redrawn before activate(), so whatever the click starts, even something that
    // blocks, does not leave the tile looking pressed.
    m_pressed = false;
    refreshMask();
    activate();
}

// ---------------------------------------------------------------- DiskItem

DiskItem::DiskItem(QWidget *parent, int style) : DiskItemBase(parent)
{
    setObjectName(QStringLiteral("DiskItem"));
    const bool compact = style == 1;
    setFixedSize(compact ? 240 : 254, 100);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("dummyContainer"));
    container->setAttribute(Qt::WA_StyledBackground, true);
    container->setGeometry(10, 10, compact ? 220 : 234, 80);
    auto *row = new QHBoxLayout(container);
    row->setSpacing(14);
    row->setContentsMargins(20, 0, 20, 0);
    m_icon = namedLabel(container, "icon");
    m_icon->setFixedSize(40, 40);
    m_icon->setScaledContents(true);
    setPicture(m_icon, QStringLiteral(":/images/location_icon/default_disk.png"));
    row->addWidget(m_icon);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 12, 0, 12);
    m_name = new MElidedLabel(container);
    m_name->setObjectName(QStringLiteral("diskLabel"));
    m_bar = new QProgressBar(container);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setFixedHeight(6);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_size = namedLabel(container, "diskSizeLabel");
    column->addWidget(m_name);
    column->addWidget(m_bar);
    column->addWidget(m_size);
    row->addLayout(column, 1);

    // The overlay and its caption are placed by hand on the tile itself, outside the row layout,
    // so they can cover it without moving its contents. They must keep the same width as the tile.
    auto *mask = namedLabel(this, "itemMask");
    mask->setGeometry(0, 0, compact ? 240 : 254, 100);
    m_caption = namedLabel(this, "scanMaskLabel");
    m_caption->setGeometry(0, 54, compact ? 240 : 254, 35);
    m_caption->setAlignment(Qt::AlignCenter);
    // Hides both labels until the mouse comes in.
    setMaskWidgets(mask, m_caption);
    if (compact)
        setMaskPixmaps(QStringLiteral(":/images/disk_item_lite_h.png"), QStringLiteral(":/images/disk_item_lite_p.png"));

    setStyleSheet(QStringLiteral(
                      "#dummyContainer { background: %1; border-radius: 8px; }"
                      "#progressBar { border-radius: 3px; background: #D0D9DC; border: none; }"
                      "#progressBar::chunk { background: #20B7F8; border-radius: 3px; }"
                      "#diskLabel { font-size: 14px; color: black; padding-bottom: 8px; }"
                      "#diskSizeLabel { font-size: 12px; color: #888888; padding-top: 2px; }"
                      "#scanMaskLabel { font-size: 12px; color: white; }")
                      .arg(compact ? QStringLiteral("#F2FBFF") : QStringLiteral("white")));
    // Fills the caption, so m_caption must exist already.
    retranslateUi();
}

void DiskItem::retranslateUi()
{
    setWindowTitle(tr("Form"));
    // A caption given through setSubText is left alone, since a language change would otherwise
    // overwrite it with the default words.
    if (!m_customCaption)
        m_caption->setText(tr("Scan it"));
}

void DiskItem::setStorageUnit(const SdkWrapper::StorageUnitBase *unit)
{
    // A null unit, or one without its inner unit, leaves the tile as it was; the check also covers
    // the use of unit->unit further down.
    if (!unit || !unit->unit)
        return;
    // Kept as a plain pointer and read again at the click.
    m_unit = unit;
    // Hidden partitions and free space get their translated names here.
    const_cast<SdkWrapper::StorageUnitBase *>(unit)->refreshNames();
    // Read only after refreshNames, which may have changed the name. That call works on the
    // caller's own object, not on a copy.
    m_name->setText(unit->displayName);
    m_bar->setMaximum(100);
    m_bar->setValue(diskitems::usagePercent(qint64(unit->used), qint64(unit->size), diskitems::kTileFloor));
    m_size->setText(QtHelper::FormatSize(qint64(unit->used), true) + QLatin1Char('/') +
                    QtHelper::FormatSize(qint64(unit->size), true));
    // Nothing is known of what a disk that did not answer holds: its size only.
    if (unit->isNotResponding()) {
        // Set outright, because usagePercent does not go below its floor and would draw some use
        // where none is known.
        m_bar->setValue(0);
        m_size->setText(QtHelper::FormatSize(qint64(unit->size), true));
    }
    // The order decides: free space first, then the warning sign for units that cannot be read or
    // do not answer, and only then the system or USB icon. A plain partition gets an empty path
    // there, so setPicture keeps the picture already shown.
    if (unit->unit->GetFileSystemType() == MFS_FreeSpace)
        setPicture(m_icon, QStringLiteral(":/images/disk_lost.png"));
    else if (unit->isUnreadable() || unit->isNotResponding())
        setPicture(m_icon, QStringLiteral(":/images/note/medium_risk.png"));
    else
        setPicture(m_icon, diskitems::diskIconPath(unit, QString()));
}

// Called on release by the base class. Without a unit, or when the tile shows a whole disk, the
// click does nothing; that test also has to come before the cast to PartitionInfo. The signal
// takes a list, here with a single entry.
void DiskItem::activate()
{
    if (!m_unit || m_unit->isDisk())
        return;
    emit onClickPartitions({static_cast<const SdkWrapper::PartitionInfo *>(m_unit)}, scanType());
}

// From here on the caption belongs to the caller, who must also translate it again after a
// language change.
void DiskItem::setSubText(const QString &text)
{
    m_customCaption = true;
    m_caption->setText(text);
}

// ---------------------------------------------------------------- DiskItemHorizBar

DiskItemHorizBar::DiskItemHorizBar(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("DiskItemHorizBar"));
    setFixedHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new WidgetShadow(this);
    frame->setObjectName(QStringLiteral("DiskItemHorizBarContainer"));
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(30, 0, 30, 0);
    m_icon = namedLabel(frame, "icon");
    m_icon->setFixedSize(40, 40);
    m_icon->setScaledContents(true);
    setPicture(m_icon, QStringLiteral(":/images/location_icon/default_disk.png"));
    auto *nameKey = namedLabel(frame, "deviceNameLabel", tr("Device name: "));
    m_nameValue = namedLabel(frame, "deviceNameLabel1");
    m_nameValue->setMinimumWidth(200);
    auto *sizeKey = namedLabel(frame, "deviceSizeLabel", tr("Device capacity: "));
    m_sizeValue = namedLabel(frame, "deviceSizeLabel1");
    // The style sheet below selects labels by this property. It is set before the sheet is
    // applied, so no restyling is needed.
    nameKey->setProperty("labelType", QStringLiteral("listTextKey"));
    sizeKey->setProperty("labelType", QStringLiteral("listTextKey"));
    m_nameValue->setProperty("labelType", QStringLiteral("listTextValue"));
    m_sizeValue->setProperty("labelType", QStringLiteral("listTextValue"));
    m_button = new QPushButton(tr("Scan the whole disk"), frame);
    m_button->setObjectName(QStringLiteral("fullDiskScanBtn"));
    m_button->setMinimumSize(100, 32);
    m_button->setFixedHeight(32);
    m_button->setProperty("btnType", QStringLiteral("primarybtn"));
    row->addWidget(m_icon);
    row->addSpacing(14);
    row->addWidget(nameKey);
    row->addWidget(m_nameValue);
    row->addWidget(sizeKey);
    row->addWidget(m_sizeValue);
    row->addStretch(1);
    row->addWidget(m_button);
    setStyleSheet(QStringLiteral("QLabel[labelType=\"listTextKey\"] { color: #888888; font-size: 14px; }"
                                 "QLabel[labelType=\"listTextValue\"] { color: black; font-size: 14px; }"
                                 "#fullDiskScanBtn { padding: 8px 15px; }"));
    QtHelper::WidenToText(m_button, 100, false); // a long translation is never squeezed
    connect(m_button, &QPushButton::clicked, this, &DiskItemHorizBar::onMainBtnClicked);
}

void DiskItemHorizBar::setDisk(const SdkWrapper::DiskInfo *disk)
{
    // Stored even when null, so a later click does not report the previous disk; the texts,
    // however, stay as they were.
    m_disk = disk;
    if (!disk)
        return;
    m_nameValue->setText(disk->displayName);
    m_sizeValue->setText(QtHelper::FormatSize(qint64(disk->size), true));
    const QString icon = diskitems::diskIconPath(disk, QString());
    // An empty path means neither system nor USB disk, and the default icon stays.
    if (!icon.isEmpty())
        setPicture(m_icon, icon);
}

void DiskItemHorizBar::setButtonText(const QString &text)
{
    m_button->setText(text);
    // The width was fitted to the old text, so it is worked out again for the new one.
    QtHelper::WidenToText(m_button, 100, false);
}

// Passes m_disk as it stands, which is null until setDisk has been given a disk; receivers have to
// allow for that.
void DiskItemHorizBar::onMainBtnClicked() { emit onClick(m_disk, m_scanType); }

// ---------------------------------------------------------------- DiskItemHorizBar2

DiskItemHorizBar2::DiskItemHorizBar2(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("DiskItemHorizBar2"));
    setFixedHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new WidgetShadow(this);
    frame->setObjectName(QStringLiteral("widget"));
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(24);
    row->setContentsMargins(30, 0, 30, 0);
    m_icon = namedLabel(frame, "icon");
    m_icon->setFixedSize(40, 40);
    m_icon->setScaledContents(true);
    setPicture(m_icon, QStringLiteral(":/images/location_icon/default_disk.png"));
    row->addWidget(m_icon);
    // Builds a box of caption and value pairs, one pair per row. Each value label is named after
    // its caption label with the first three letters replaced: "keyDiskModel" gives
    // "valueDiskModel". The names passed in must therefore begin with "key".
    auto grid = [frame](const char *name, const QList<QPair<const char *, QString>> &keys) {
        auto *box = new QWidget(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedHeight(44);
        auto *layout = new QGridLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(8);
        layout->setVerticalSpacing(4);
        for (int i = 0; i < keys.size(); ++i) {
            auto *key = namedLabel(box, keys[i].first, keys[i].second);
            key->setProperty("rowKey", true);
            QByteArray valueName(keys[i].first);
            valueName.replace(0, 3, "value");
            layout->addWidget(key, i, 0);
            layout->addWidget(namedLabel(box, valueName.constData()), i, 1);
        }
        return box;
    };
    QWidget *left = grid("leftContainer", {{"keyDiskCapacity", tr("Device Capacity:")}, {"keyDiskLabel", tr("Disk Label:")}});
    left->setFixedWidth(190);
    row->addWidget(left);
    // Takes the stretch, so spare width goes to the model and type, while the left box stays at
    // 190.
    row->addWidget(grid("rightContainer_2", {{"keyDiskModel", tr("Disk Model:")}, {"keyDiskType", tr("Disk Type:")}}), 1);
    m_button = new QPushButton(tr("Create Now"), frame);
    m_button->setObjectName(QStringLiteral("createBtn"));
    m_button->setMinimumSize(92, 32);
    m_button->setFixedHeight(32);
    m_button->setProperty("btnType", QStringLiteral("primarybtn"));
    row->addWidget(m_button);
    setStyleSheet(QStringLiteral("QLabel { font-size: 12px; color: #000000; }"
                                 "QLabel[rowKey=\"true\"] { color: #888888; }"));
    connect(m_button, &QPushButton::clicked, this, &DiskItemHorizBar2::onMainBtnClicked);
}

// Collects the letters of the mounted partitions, joined by two spaces, or "-" when there are none
// or the disk is null. A partition without a mount point or a letter is left out.
QString DiskItemHorizBar2::driveLetters(const SdkWrapper::DiskInfo *disk)
{
    QStringList letters;
    for (const SdkWrapper::PartitionInfo *p : disk ? disk->partitions : QList<SdkWrapper::PartitionInfo *>()) {
        if (!p)
            continue;
        // The platform maps a volume name to its mount point and back to its letter.
        const QString mountPoint = fmplat::MountPointOfDrive(p->name);
        // The second lookup runs only when a mount point was found.
        const QString letter = mountPoint.isEmpty() ? QString() : fmplat::DriveOfLocalPath(mountPoint);
        if (!letter.isEmpty())
            letters << letter;
    }
    return letters.isEmpty() ? QStringLiteral("-") : letters.join(QStringLiteral("  "));
}

void DiskItemHorizBar2::setDisk(const SdkWrapper::DiskInfo *disk)
{
    m_disk = disk;
    if (!disk)
        return;
    // The value labels exist only under the names made in the constructor's grid helper, and the
    // results of findChild are used unchecked; rename them in both places together.
    findChild<QLabel *>(QStringLiteral("valueDiskCapacity"))->setText(QtHelper::FormatSize(qint64(disk->size), true));
    const QString icon = diskitems::diskIconPath(disk, QString());
    if (!icon.isEmpty())
        setPicture(m_icon, icon);
    const diskitems::DiskFacts facts = diskitems::readDiskFacts(disk);
    findChild<QLabel *>(QStringLiteral("valueDiskModel"))->setText(facts.model);
    // No answer is tested before an empty partition table, because a silent disk may lack the
    // table for that very reason. The words come from DiskWithPartition's translations, so both
    // widgets say the same.
    findChild<QLabel *>(QStringLiteral("valueDiskType"))
        ->setText(!facts.responsive               ? DiskWithPartition::tr("not responding")
                  : facts.partitionTable.isEmpty() ? DiskWithPartition::tr("unknow")
                                                   : facts.partitionTable);
    findChild<QLabel *>(QStringLiteral("valueDiskLabel"))->setText(driveLetters(disk));
}

// An unknown name gives an empty string.
QString DiskItemHorizBar2::valueText(const char *objectName) const
{
    const QLabel *label = findChild<QLabel *>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

void DiskItemHorizBar2::setButtonText(const QString &text) { m_button->setText(text); }

// Reports a fixed scan type, unlike DiskItemHorizBar, which sends its m_scanType.
void DiskItemHorizBar2::onMainBtnClicked() { emit onClick(m_disk, ScanType_Delete); }

// ---------------------------------------------------------------- DiskWithPartitionItem

DiskWithPartitionItem::DiskWithPartitionItem(const SdkWrapper::PartitionInfo *partition, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DiskWithPartitionItem"));
    setFixedHeight(60);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setFixedHeight(10);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    m_bar->setValue(diskitems::usagePercent(qint64(partition->used), qint64(partition->size), diskitems::kBlockFloor));
    column->addWidget(m_bar);
    column->addSpacing(8);
    // A block may be narrower than its name (free space beside a large
    // volume, in a language with a long word for it): cut with "…".
    auto *name = new MElidedLabel(this);
    name->setObjectName(QStringLiteral("partitionName"));
    name->setText(partition->displayName);
    column->addWidget(name);
    column->addWidget(namedLabel(this, "partitionSize", QtHelper::FormatSize(qint64(partition->size), true)));
    setStyleSheet(QStringLiteral("#partitionName { font-size: 12px; font-weight: 700; color: #000000; }"
                                 "#partitionSize { font-size: 12px; color: #888888; }"
                                 "#progressBar { border: none; border-radius: 3px; background: #D0D9DC; }"
                                 "#progressBar::chunk { background: #20B7F8; border-radius: 3px; }"));
}

// ---------------------------------------------------------------- DiskWithPartition

DiskWithPartition::DiskWithPartition(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("DiskWithPartition"));
    setFixedHeight(140);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new WidgetShadow(this);
    m_frame->setObjectName(QStringLiteral("widget"));
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setSpacing(12);
    row->setContentsMargins(24, 24, 10, 0);
    auto *radioBox = new QWidget(m_frame);
    radioBox->setObjectName(QStringLiteral("widget_2"));
    radioBox->setFixedWidth(20);
    // Each radio button is alone in its own small box, and Qt's automatic exclusion works only
    // among buttons with the same parent. Checking one card therefore does not clear another; that
    // is left to whoever holds several cards.
    m_radio = new QRadioButton(radioBox);
    m_radio->setObjectName(QStringLiteral("radioButton"));
    m_radio->move(0, 32);
    row->addWidget(radioBox);
    auto *block = new QVBoxLayout;
    block->setSpacing(10);
    block->setContentsMargins(0, 0, 0, 10);
    auto *header = new QHBoxLayout;
    m_icon = namedLabel(m_frame, "icon");
    m_icon->setFixedSize(20, 20);
    m_icon->setScaledContents(true);
    setPicture(m_icon, QStringLiteral(":/images/disk.png"));
    m_name = namedLabel(m_frame, "diskName");
    m_name->setFixedHeight(22);
    m_desc = namedLabel(m_frame, "diskDesc");
    m_desc->setFixedHeight(22);
    header->addWidget(m_icon);
    header->addWidget(m_name);
    header->addWidget(m_desc);
    header->addStretch(1);
    block->addLayout(header);
    m_scroll = new DiskWithParititionScrollArea(m_frame);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    // Made without a parent, because setWidget hands it over to the scroll area.
    m_strip = new ContentWidget;
    m_strip->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_scroll->setWidget(m_strip);
    block->addWidget(m_scroll, 1);
    row->addLayout(block, 1);
    setStyleSheet(QStringLiteral("#diskName { color: #000000; font-size: 14px; font-weight: bold; }"
                                 "#diskDesc { color: #888888; font-size: 12px; font-weight: bold; }"
                                 "#scrollArea, #scrollAreaWidgetContents { background: transparent; border: none; }"));
    // Uses toggled rather than clicked, so a change made in code through setChecked or
    // mousePressEvent also updates the frame and emits onSelected.
    connect(m_radio, &QRadioButton::toggled, this, &DiskWithPartition::onRadioBtnClicked);
}

// Never empty: "GPT" gives "GPT" plus the translated " Disk", and no table gives the word for
// unknown.
QString DiskWithPartition::tableText(const QString &partitionTable)
{
    if (partitionTable.isEmpty())
        return tr("unknow");
    return partitionTable + tr(" Disk");
}

// Fills the header and adds one block per partition. Blocks are appended and none is removed here,
// so call it with a disk once per widget.
void DiskWithPartition::setDisk(const SdkWrapper::DiskInfo *disk)
{
    m_disk = disk;
    if (!disk)
        return;
    m_name->setText(disk->displayName);
    const QString icon = diskitems::diskIconPath(disk, QString());
    if (!icon.isEmpty())
        setPicture(m_icon, icon);
    for (const SdkWrapper::PartitionInfo *partition : disk->partitions) {
        if (!partition)
            continue;
        // The weight is the size in whole MiB, rounded down, so blocks can share the strip by
        // size: 524288000 bytes give 500, and 1048575 bytes give 0 and no block.
        const int weight = static_cast<int>(qint64(partition->size) / 1048576);
        if (weight < 1)
            continue; // under 1 MiB: no room for a readable block
        auto *item = new DiskWithPartitionItem(partition, m_strip);
        m_strip->addEntry(item, weight);
        m_strip->relayout();
    }
    const diskitems::DiskFacts facts = diskitems::readDiskFacts(disk);
    // A fact the disk does not give (loop devices and card readers often have
    // no model) is left out rather than shown as an empty field.
    // A disk that did not answer in time (a failing disk, a card reader in
    // trouble) is listed with what is known of it, and says so.
    QStringList parts{facts.responsive ? tableText(facts.partitionTable) : QString(), facts.model.trimmed(),
                      QtHelper::FormatSize(qint64(disk->size), true)};
    if (disk->usb)
        parts << tr("USB Device");
    if (!facts.responsive)
        parts << tr("not responding");
    // Drops the empty entries, so no stray comma appears: "GPT Disk", "" and the size become "GPT
    // Disk, " and the size. It is also why a silent disk puts in an empty string above instead of
    // calling tableText, which would add the word for unknown.
    parts.removeAll(QString());
    m_desc->setText(parts.join(QStringLiteral(", ")));
}

QString DiskWithPartition::description() const { return m_desc->text(); }

// Qt sends toggled only on a real change, so checking a card that is already checked does not emit
// onSelected again.
void DiskWithPartition::setChecked(bool checked) { m_radio->setChecked(checked); }

// Clearing the button only removes the frame's highlight; no signal tells of a deselection.
void DiskWithPartition::onRadioBtnClicked(bool checked)
{
    m_frame->setSelected(checked);
    if (checked)
        emit onSelected();
}

// A press with any mouse button selects the card, including presses on child widgets that pass
// them up, such as the labels. It only ever checks, so a second press does not deselect.
void DiskWithPartition::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!m_radio->isChecked())
        m_radio->setChecked(true);
}
