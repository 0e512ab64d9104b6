/*
 * Builds the lists and strips that device pages put their tiles into, along with the page shown
 * when there is nothing to list. A page rebuilds a tile group by calling clearItems(), adding
 * tiles with their keys, then calling finishItems(). While the pointer is over the page, that last
 * step puts a returning tile back in its old place and fills the place of a vanished one with an
 * empty widget, so a click doesn't land on a tile that has just moved. In the partition strip, the
 * scroll area passes its viewport size to the content widget, which turns the blocks' weights into
 * pixel widths and sets its own fixed size from them.
 */
#include "DiskLists.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "FmIconViewLayout.h"
#include "FmResources.h"
#include "QtHelper.h"
#include "TabPageBase.h"
#include "WidgetShadow.h"

// ---------------------------------------------------------------- GroupNormalDiskList

GroupNormalDiskList::GroupNormalDiskList(QWidget *parent, QLayout *layout) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("GroupNormalDiskList"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("GroupNormalDiskListContainer"));
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 20);
    auto *header = new QWidget(container);
    header->setObjectName(QStringLiteral("widget"));
    header->setFixedHeight(22);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setSpacing(10);
    headerRow->setContentsMargins(10, 0, 10, 0);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("groupNormalDiskListTitle"));
    m_title->setFixedHeight(22);
    m_refresh = new QPushButton(header);
    m_refresh->setObjectName(QStringLiteral("groupNormalDiskListRefreshBtn"));
    m_refresh->setFixedSize(20, 20);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_splitter = new QWidget(header);
    m_splitter->setObjectName(QStringLiteral("splitterLine"));
    m_splitter->setFixedSize(1, 13);
    m_splitter->setAttribute(Qt::WA_StyledBackground, true);
    m_selectPath = new QPushButton(header);
    m_selectPath->setObjectName(QStringLiteral("groupSelectPathBtn"));
    m_selectPath->setFixedHeight(22);
    m_selectPath->setIcon(QIcon(QStringLiteral(":/images/folder_20.png")));
    headerRow->addWidget(m_title);
    headerRow->addWidget(m_refresh);
    headerRow->addWidget(m_splitter);
    headerRow->addWidget(m_selectPath);
    headerRow->addStretch(1);
    column->addWidget(header, 0, Qt::AlignVCenter);
    m_list = new QWidget(container);
    m_list->setObjectName(QStringLiteral("diskList"));
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A layout passed in is installed on the inner list widget, not on this group, and that widget
    // then owns it. Without one, the icon-view layout installs itself through its parent argument.
    // Either way m_list has a layout from here on, which the other methods use without a null
    // check.
    if (layout)
        m_list->setLayout(layout);
    else
        new FmIconViewLayout(m_list);
    column->addWidget(m_list);
    setStyleSheet(QStringLiteral(
        "#groupNormalDiskListTitle { color: #111111; font-size: 14px; }"
        "#groupNormalDiskListRefreshBtn { border: none; image: url(:/images/refresh_n.png); }"
        "#groupNormalDiskListRefreshBtn:hover { image: url(:/images/refresh_h.png); }"
        "#groupNormalDiskListRefreshBtn:pressed { image: url(:/images/refresh_p.png); }"
        "#splitterLine { background: #D9D9D9; }"
        "#groupSelectPathBtn { border: none; color: #20B7F8; background: transparent; }"
        "#groupSelectPathBtn:hover { color: #4DC5F9; } #groupSelectPathBtn:pressed { color: #1DA5DF; }"));
    connect(m_refresh, &QPushButton::clicked, this, &GroupNormalDiskList::clickedRefresh);
    connect(m_selectPath, &QPushButton::clicked, this, &GroupNormalDiskList::clickedSelectFile);
    retranslateUi();
}

void GroupNormalDiskList::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_refresh->setToolTip(tr("refresh device list"));
    m_selectPath->setText(tr("select other backup mirror"));
}

// The splitter only separates the title and refresh button from the mirror button, so it follows
// the mirror button's visibility.
void GroupNormalDiskList::setHeader(const QString &title, bool showRefreshButton, bool showSelectMirrorButton)
{
    m_title->setText(title);
    m_refresh->setVisible(showRefreshButton);
    m_selectPath->setVisible(showSelectMirrorButton);
    m_splitter->setVisible(showSelectMirrorButton);
}

void GroupNormalDiskList::setTitle(const QString &title) { m_title->setText(title); }

QString GroupNormalDiskList::title() const { return m_title->text(); }

void GroupNormalDiskList::addItem(QWidget *item)
{
    // m_items holds the real tiles only. The layout may also hold empty places, so the two can
    // differ in length and index.
    m_items.append(item);
    m_list->layout()->addWidget(item);
    // A tile added while the list shows (the page rebuilt after a device
    // change or a language change) shows at once, and the groups above make
    // room for it.
    if (m_list->isVisible() && !item->testAttribute(Qt::WA_WState_ExplicitShowHide))
        item->show();
    // The wish for a new size has to be passed on by hand, so that the layouts around this group
    // measure it again.
    m_list->updateGeometry();
}

// Ignores a widget that isn't one of the tiles. With deleteIt the tile is destroyed before the
// call returns, unlike in clearItems(), so the caller's pointer is dead afterwards. Without it the
// tile stays alive and is neither hidden nor given another parent here.
void GroupNormalDiskList::removeItem(QWidget *item, bool deleteIt)
{
    if (!m_items.removeOne(item))
        return;
    m_list->layout()->removeWidget(item);
    if (deleteIt)
        delete item;
}

// Starts a rebuild: records key and size of what is laid out, then drops tiles and empty places.
// The record lasts until the next finishItems() or clearItems().
void GroupNormalDiskList::clearItems()
{
    // What is shown now, for the rebuild's finish to keep places by.
    m_shown.clear();
    // Walks the layout and not m_items, because only the layout has tiles and empty places
    // together in the order they are seen.
    for (int i = 0; i < m_list->layout()->count(); ++i) {
        QWidget *widget = m_list->layout()->itemAt(i)->widget();
        if (!widget || (!m_items.contains(widget) && !m_placeholders.contains(widget)))
            continue;
        // An empty place carries no key and is recorded with an empty one, so a gap left by an
        // earlier rebuild stays a gap in the next while the pointer remains over the page.
        m_shown.append({widget->property("fmTileKey").toString(), widget->size()});
    }
    // Deletion waits for the event loop, since a rebuild may have been started from a tile's own
    // signal. Hiding at once keeps the old tile from showing beside its replacement until then.
    for (QWidget *item : qAsConst(m_items)) {
        m_list->layout()->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    m_items.clear();
    for (QWidget *place : qAsConst(m_placeholders)) {
        m_list->layout()->removeWidget(place);
        place->hide();
        place->deleteLater();
    }
    m_placeholders.clear();
}

// The key is what recognises a tile across rebuilds, so the same device needs the same key each
// time, set before finishItems() runs. A tile without a key is treated as new and goes to the end.
void GroupNormalDiskList::setTileKey(QWidget *item, const QString &key)
{
    if (item)
        item->setProperty("fmTileKey", key);
}

int GroupNormalDiskList::emptyPlaces() const { return int(m_placeholders.size()); }

bool GroupNormalDiskList::pointerOverPage() const
{
    // The page the group lies on (a tile moving anywhere on it moves under
    // a pointer there), else the window.
    const QWidget *page = this;
    // Stops at the nearest TabPageBase ancestor, or at the topmost widget if there is none.
    while (page->parentWidget() && !page->inherits("TabPageBase"))
        page = page->parentWidget();
    // A hidden page counts as one without a pointer, so its empty places may close.
    return page->isVisible() && page->rect().contains(page->mapFromGlobal(QCursor::pos()));
}

// Ends a rebuild. With nothing recorded or the pointer elsewhere, the tiles simply stay in the
// order they were added. Otherwise the old order is kept: if A, B, C were shown and A, C, D were
// added, the result is A, an empty place of B's size, C, D.
void GroupNormalDiskList::finishItems()
{
    // The record is taken and cleared, so it serves one rebuild only. A second call without
    // clearItems() in between just closes the gaps.
    const QList<Place> shown = m_shown;
    m_shown.clear();
    if (shown.isEmpty() || !pointerOverPage()) {
        arrange(m_items, {});
        return;
    }
    // With duplicate keys the first tile gets the old place, and later ones are appended like new
    // tiles.
    QHash<QString, QWidget *> byKey;
    for (QWidget *item : qAsConst(m_items)) {
        const QString key = item->property("fmTileKey").toString();
        if (!key.isEmpty() && !byKey.contains(key))
            byKey.insert(key, item);
    }
    QList<QWidget *> order;
    QList<QSize> sizes;
    QSet<QWidget *> placed;
    // A place yields a null entry, meaning a gap, when it has no key, when its device is gone, or
    // when its tile already took an earlier place with the same key.
    for (const Place &place : shown) {
        QWidget *item = place.key.isEmpty() ? nullptr : byKey.value(place.key);
        if (item && placed.contains(item))
            item = nullptr;
        if (item)
            placed.insert(item);
        order.append(item);
        sizes.append(place.size);
    }
    // Tiles not matched to an old place go behind all old places, so they push nothing aside.
    // Their size entry is a filler that keeps both lists the same length, as arrange() reads sizes
    // for gaps only.
    for (QWidget *item : qAsConst(m_items)) {
        if (placed.contains(item))
            continue;
        order.append(item);
        sizes.append(QSize());
    }
    // An empty place with nothing after it moves nothing: it closes at once.
    while (!order.isEmpty() && !order.last()) {
        // Trimming comes after the new tiles are appended, so a gap in front of a new tile stays.
        // With A, B, C shown and only A back, both trailing gaps go and A is left alone.
        order.removeLast();
        sizes.removeLast();
    }
    arrange(order, sizes);
}

// Lays out the tiles again in the given order, where a null entry stands for an empty place of the
// size at the same index. The order must contain every tile in m_items, because that list is
// rebuilt from it and a tile left out would no longer be tracked.
void GroupNormalDiskList::arrange(const QList<QWidget *> &order, const QList<QSize> &sizes)
{
    QLayout *layout = m_list->layout();
    for (QWidget *item : qAsConst(m_items))
        layout->removeWidget(item);
    for (QWidget *place : qAsConst(m_placeholders)) {
        layout->removeWidget(place);
        place->hide();
        place->deleteLater();
    }
    m_placeholders.clear();
    // Callers pass m_items itself as the order, so the new list is collected separately and
    // assigned only after the loop. Changing m_items earlier would change the list being walked.
    QList<QWidget *> items;
    for (int i = 0; i < order.size(); ++i) {
        QWidget *widget = order[i];
        if (!widget) {
            // The fixed size of the former tile is what holds the following tiles where they were.
            widget = new QWidget(m_list);
            widget->setObjectName(QStringLiteral("emptyTilePlace"));
            widget->setFixedSize(sizes.value(i));
            m_placeholders.append(widget);
            if (m_list->isVisible())
                widget->show();
        } else {
            items.append(widget);
        }
        layout->addWidget(widget);
    }
    m_items = items;
    m_list->updateGeometry();
    // Without gaps there is nothing left to wait for. This also ends the timer when its own
    // timeout led here through closeEmptyPlaces().
    if (m_placeholders.isEmpty()) {
        if (m_closeTimer)
            m_closeTimer->stop();
        return;
    }
    // The places close once the pointer has left the page.
    if (!m_closeTimer) {
        // The pointer has to be polled because this group gets no leave event when the pointer is
        // already on another part of the page and leaves from there. The timer is created once, on
        // the first gap, and reused.
        m_closeTimer = new QTimer(this);
        m_closeTimer->setInterval(300);
        connect(m_closeTimer, &QTimer::timeout, this, [this] {
            if (!pointerOverPage())
                closeEmptyPlaces();
        });
    }
    // Starting a running timer begins its interval anew, so a rebuild that leaves gaps puts off
    // the next check by the full 300 ms.
    m_closeTimer->start();
}

void GroupNormalDiskList::closeEmptyPlaces()
{
    // m_items is already in the order seen on screen, so laying it out without null entries closes
    // the gaps and keeps the sequence.
    if (!m_placeholders.isEmpty())
        arrange(m_items, {});
}

void GroupNormalDiskList::leaveEvent(QEvent *event)
{
    // Closes the gaps without waiting for the timer when the pointer goes straight from the group
    // out of the page. The check is needed because moving to another part of the same page also
    // sends a leave event.
    QWidget::leaveEvent(event);
    if (!pointerOverPage())
        closeEmptyPlaces();
}

// ---------------------------------------------------------------- GroupUsbDisk

GroupUsbDisk::GroupUsbDisk(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("GroupUsbDisk"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 20);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("GroupMainTitle"));
    m_title->setContentsMargins(10, 0, 10, 10);
    outer->addWidget(m_title);
    auto *frame = new WidgetShadow(this);
    frame->setObjectName(QStringLiteral("GroupUsbDiskContainer"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(30, 10, 30, 20);
    auto *nameRow = new QWidget(frame);
    nameRow->setObjectName(QStringLiteral("deviceNameContainer"));
    nameRow->setFixedHeight(78);
    auto *row = new QHBoxLayout(nameRow);
    row->setContentsMargins(10, 0, 10, 0);
    auto *icon = new QLabel(nameRow);
    icon->setObjectName(QStringLiteral("deviceIcon"));
    icon->setFixedSize(40, 40);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/target_icons/usb.png")));
    m_nameKey = new QLabel(nameRow);
    m_nameKey->setObjectName(QStringLiteral("usbDeviceNameLabel"));
    m_nameValue = new QLabel(nameRow);
    m_nameValue->setObjectName(QStringLiteral("usbDeviceNameLabel2"));
    m_nameValue->setFixedWidth(180);
    m_sizeKey = new QLabel(nameRow);
    m_sizeKey->setObjectName(QStringLiteral("usbDeviceSizeLabel"));
    m_sizeValue = new QLabel(nameRow);
    m_sizeValue->setObjectName(QStringLiteral("usbDeviceSizeLabel2"));
    row->addWidget(icon);
    row->addWidget(m_nameKey);
    row->addWidget(m_nameValue);
    row->addWidget(m_sizeKey);
    row->addWidget(m_sizeValue);
    row->addStretch(1);
    column->addWidget(nameRow);
    m_list = new QWidget(frame);
    m_list->setObjectName(QStringLiteral("deviceList"));
    new FmIconViewLayout(m_list);
    column->addWidget(m_list);
    setStyleSheet(QStringLiteral("#GroupMainTitle { color: #111111; font-size: 14px; }"
                                 "#usbDeviceNameLabel { color: #888888; padding-left: 30px; }"
                                 "#usbDeviceSizeLabel { color: #888888; padding-left: 40px; }"));
    retranslateUi();
}

void GroupUsbDisk::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_nameKey->setText(tr("Device name: "));
    m_sizeKey->setText(tr("Device capacity: "));
}

// Title and scan type are set in any case. With a null disk the name and capacity keep their
// former text. The record is only read during the call and its pointer is not stored.
void GroupUsbDisk::setDisk(const QString &title, const SdkWrapper::DiskInfo *disk, int scanType)
{
    m_title->setText(title);
    m_scanType = scanType;
    if (!disk)
        return;
    m_nameValue->setText(disk->displayName);
    m_sizeValue->setText(QtHelper::FormatSize(qint64(disk->size), true));
}

void GroupUsbDisk::addItemWidget(QWidget *item) { m_list->layout()->addWidget(item); }

QString GroupUsbDisk::title() const { return m_title->text(); }

// The layout is the only record of the tiles, so the result follows its order. Layout items that
// hold no widget are skipped.
QList<QWidget *> GroupUsbDisk::itemWidgets() const
{
    QList<QWidget *> out;
    for (int i = 0; i < m_list->layout()->count(); ++i)
        if (QWidget *w = m_list->layout()->itemAt(i)->widget())
            out.append(w);
    return out;
}

// ---------------------------------------------------------------- EmptyTabPage

EmptyTabPage::EmptyTabPage(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("EmptyTabPage"));
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("emptyTopLevelContainer"));
    top->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(top);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(top);
    container->setObjectName(QStringLiteral("container"));
    topLayout->addWidget(container);
    auto *column = new QVBoxLayout(container);
    column->setSpacing(0);
    column->setContentsMargins(0, 80, 0, 0);
    auto *pictureRow = new QHBoxLayout;
    m_picture = new QLabel(container);
    m_picture->setObjectName(QStringLiteral("label"));
    m_picture->setFixedSize(160, 120);
    m_picture->setScaledContents(true);
    pictureRow->addStretch(1);
    pictureRow->addWidget(m_picture);
    pictureRow->addStretch(1);
    column->addLayout(pictureRow);
    column->addSpacing(16);
    m_desc = new QLabel(container);
    m_desc->setObjectName(QStringLiteral("emptyDesc"));
    m_desc->setMinimumHeight(20);
    m_desc->setAlignment(Qt::AlignCenter);
    m_desc->setWordWrap(true);
    column->addWidget(m_desc);
    m_refreshRow = new QFrame(container);
    m_refreshRow->setObjectName(QStringLiteral("freshContainer"));
    m_refreshRow->setMinimumHeight(28);
    auto *refreshLayout = new QHBoxLayout(m_refreshRow);
    auto *sub = new QLabel(tr("please check devices, and"), m_refreshRow);
    sub->setObjectName(QStringLiteral("subDesc"));
    auto *refresh = new QPushButton(tr("refresh"), m_refreshRow);
    refresh->setObjectName(QStringLiteral("refresh"));
    refresh->setCursor(Qt::PointingHandCursor);
    refreshLayout->addStretch(1);
    refreshLayout->addWidget(sub);
    refreshLayout->addWidget(refresh);
    refreshLayout->addStretch(1);
    column->addWidget(m_refreshRow);
    m_custom = new QWidget(container);
    m_custom->setObjectName(QStringLiteral("customWidgetContainer"));
    auto *customLayout = new QHBoxLayout(m_custom);
    customLayout->setContentsMargins(0, 0, 0, 0);
    // The page starts in its text form, with description and refresh row. The custom area stays
    // hidden until setContent() swaps it in.
    m_custom->hide();
    column->addWidget(m_custom);
    column->addStretch(1);
    setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral(":/qss/emptytabpage.qss")}));
    m_desc->setText(tr("No lost partitions were identified"));
    setWindowTitle(tr("Form"));
    connect(refresh, &QPushButton::clicked, this, &EmptyTabPage::onClickRefresh);
    setPicture(0);
}

QString EmptyTabPage::pictureOf(int kind)
{
    return kind == 1 ? QStringLiteral(":/images/no_usb_empty_area.png") : QStringLiteral(":/images/empty_area.png");
}

// The path is remembered even if the picture can't be loaded; in that case the label keeps the
// picture it had.
void EmptyTabPage::setPicture(int kind)
{
    m_picturePath = pictureOf(kind);
    QPixmap pixmap(m_picturePath);
    if (!pixmap.isNull())
        m_picture->setPixmap(pixmap);
}

// Replaces the default text. The refresh row goes as well, because its wording continues the
// default message.
void EmptyTabPage::setMessage(const QString &text, int kind)
{
    m_desc->setText(text);
    m_refreshRow->hide();
    setPicture(kind);
}

// Shows a caller's widget in place of text and refresh row. The widget must not be null, and the
// custom area becomes its parent and so its owner. A further call adds its widget beside the
// earlier one, as nothing is taken out.
void EmptyTabPage::setContent(QWidget *widget, int kind)
{
    m_desc->hide();
    m_refreshRow->hide();
    setPicture(kind);
    m_custom->show();
    widget->setParent(m_custom);
    m_custom->layout()->addWidget(widget);
}

QString EmptyTabPage::message() const { return m_desc->text(); }

// Registers the function through which TabPageBase obtains its empty pages. It captures nothing,
// so it depends on no object's lifetime. If content is given, the text is ignored.
void EmptyTabPage::install()
{
    TabPageBase::setEmptyPageMaker([](QWidget *parent, int kind, const QString &text, QWidget *content) {
        auto *page = new EmptyTabPage(parent);
        if (content)
            page->setContent(content, kind);
        else
            page->setMessage(text, kind);
        return page;
    });
}

// ---------------------------------------------------------------- ContentWidget

ContentWidget::ContentWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// Only takes the block in as a child and stores its weight. Its position and width come from the
// next relayout().
void ContentWidget::addEntry(QWidget *block, qint64 weight)
{
    block->setParent(this);
    block->show();
    m_entries.append({block, weight});
}

// Computes one width per weight in two steps. The smallest weight gets kMinBlock, the largest
// kMaxBlock, and the rest lie linearly between: for weights 1, 2, 3 the middle block is halfway.
// If the row is then narrower than the viewport, the surplus is shared out by weight; if not, the
// widths stay and the strip scrolls.
QVector<int> ContentWidget::blockWidths(const QVector<qint64> &weights, int viewportWidth)
{
    QVector<int> widths;
    if (weights.isEmpty())
        return widths;
    const auto [minIt, maxIt] = std::minmax_element(weights.begin(), weights.end());
    const qint64 lo = *minIt, hi = *maxIt;
    qint64 sum = 0;
    for (qint64 w : weights) {
        sum += w;
        // Equal weights, including a single block, all keep the minimum here. The scale below
        // would otherwise divide by zero.
        int width = kMinBlock;
        if (lo != hi) {
            if (w == hi)
                width = kMaxBlock;
            else if (w != lo)
                width = qBound(kMinBlock,
                               int(double(w - lo) / double(hi - lo) * (kMaxBlock - kMinBlock) + kMinBlock),
                               kMaxBlock);
        }
        widths.append(width);
    }
    // Counts a gap after every block, the last one included, plus the end space. relayout() adds
    // up the same way, and the two must stay in step for the strip to fill the viewport exactly.
    qint64 total = kEndSpace + qint64(kGap) * weights.size();
    for (int w : widths)
        total += w;
    // A sum of zero would be a division by zero below, so blocks without weight keep their width.
    if (total < viewportWidth && sum > 0) {
        const qint64 extra = viewportWidth - total;
        qint64 given = 0;
        for (int i = 0; i + 1 < widths.size(); ++i) {
            const qint64 add = extra * weights[i] / sum;
            widths[i] += int(add);
            given += add;
        }
        // The last block takes what integer division left over, so no pixel is lost. A surplus of
        // 100 over weights 1, 2, 3 gives 16 and 33, and the last block gets 51 instead of 50.
        widths.last() += int(extra - given);
    }
    return widths;
}

// Does nothing until there are blocks and a viewport size, so it may be called in either order of
// setup.
void ContentWidget::relayout()
{
    if (m_entries.isEmpty() || m_viewport.width() <= 0 || m_viewport.height() <= 0 || m_inLayout)
        return;
    // setFixedSize() below can send a resize event at once, and resizeEvent() calls back into this
    // method. The flag cuts that recursion off.
    m_inLayout = true;
    QVector<qint64> weights;
    for (const Entry &e : qAsConst(m_entries))
        weights.append(e.weight);
    const QVector<int> widths = blockWidths(weights, m_viewport.width());
    int total = kEndSpace + kGap * widths.size();
    for (int w : widths)
        total += w;
    setFixedSize(total, m_viewport.height());
    int x = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        m_entries[i].block->setGeometry(x, 0, widths[i], m_viewport.height());
        x += widths[i] + kGap;
    }
    m_inLayout = false;
}

// The width assumes every block at its minimum, which is a lower bound for what relayout()
// produces. Once relayout() has fixed the size, that size takes precedence over the hint.
QSize ContentWidget::sizeHint() const
{
    if (m_entries.isEmpty())
        return QSize(100, 100);
    return QSize((kMinBlock + kGap) * m_entries.size() + kEndSpace, m_viewport.height());
}

QSize ContentWidget::minimumSizeHint() const { return sizeHint(); }

void ContentWidget::resizeEvent(QResizeEvent *event)
{
    // The layout follows the stored viewport size, not the size in the event, so a resize from
    // outside is set back to the computed width.
    if (!m_entries.isEmpty())
        relayout();
    QWidget::resizeEvent(event);
}

// ---------------------------------------------------------------- DiskWithParititionScrollArea

DiskWithParititionScrollArea::DiskWithParititionScrollArea(QWidget *parent) : QScrollArea(parent)
{
    // With a resizable widget the scroll area stretches the strip but respects its minimum size.
    // That is why a strip wider than the viewport scrolls sideways instead of being squeezed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

void DiskWithParititionScrollArea::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so the viewport size read below already reflects its handling of
    // the scroll bars.
    QScrollArea::resizeEvent(event);
    auto *content = qobject_cast<ContentWidget *>(widget());
    // An unchanged viewport needs no new layout. When the horizontal bar appears, the viewport
    // loses height and the blocks are laid out again to the lower height.
    if (!content || content->viewportSize() == viewport()->size())
        return;
    // Passed on even while the strip is empty, so that blocks added later can be laid out without
    // waiting for another resize.
    content->setViewportSize(viewport()->size());
    if (!content->entries().isEmpty())
        content->relayout();
}
