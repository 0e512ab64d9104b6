/*
 * Builds the popups that edit one shared filter: file state, types, change date and size. A choice
 * is written into the filter first, then announced with dataChange, and the filter bar is told
 * whether that criterion is in use. On show, a delayed slotUpdateUI brings the controls back in
 * line with the filter and applies a pending language change. The bar's clear signal reaches each
 * popup separately, and each resets only its own fields. Slots listen to the radio buttons'
 * clicked signal, which setChecked does not emit, so refreshing the controls never writes to the
 * filter.
 */
#include "MFilterPopups.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "FileTypeMgr.h"
#include "FmResources.h"
#include "MFilter.h"
#include "MFilterWidget.h"
#include "MLanguage.h"
#include "MMenu.h"
#include "QtHelper.h"

namespace {
// Binary units, typed as 64-bit from the first step: 1024 to the fourth power does not fit a
// 32-bit int.
constexpr quint64 kKB = 1024;
constexpr quint64 kMB = 1024 * kKB;
constexpr quint64 kGB = 1024 * kMB;
constexpr quint64 kTB = 1024 * kGB;

QVBoxLayout *popupLayout(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setSpacing(0);
    l->setContentsMargins(6, 10, 6, 6);
    return l;
}
} // namespace

// ---- base

MFilterPopupBase::MFilterPopupBase(MFilterWidget *bar, MFilter *filter, QWidget *parent)
    : QWidget(parent), m_filter(filter), m_bar(bar)
{
    FmInitResources();
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &MFilterPopupBase::retranslateUi);
}

// The refresh runs from the event loop after a delay, not inside the show. The popup is the
// timer's context object, so nothing fires if it is destroyed first.
void MFilterPopupBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (updatesOnShow())
        QTimer::singleShot(kUpdateDelayMs, this, &MFilterPopupBase::slotUpdateUI);
}

// Last step of each slotUpdateUI. Texts are set again only when a language change is pending, and
// the flag is dropped so that the next refresh skips the work.
void MFilterPopupBase::finishUpdate()
{
    if (!m_languageChanged)
        return;
    m_languageChanged = false;
    setTexts();
    update();
}

QRadioButton *MFilterPopupBase::addRadio(const char *name, QWidget *parent)
{
    auto *r = new QRadioButton(parent);
    r->setObjectName(QLatin1String(name));
    r->setMinimumHeight(28);
    return r;
}

// Closes the top-level window that holds the popup, which is the popup itself only when it has no
// parent window. Hiding that window also hides the popup, so anything read from the controls must
// be read before this call.
void MFilterPopupBase::closeWindow()
{
    if (QWidget *w = window())
        w->close();
}

// ---- state

MFilterState::MFilterState(MFilterWidget *bar, MFilter *filter, QWidget *parent)
    : MFilterPopupBase(bar, filter, parent)
{
    setObjectName(QStringLiteral("MFilterState"));
    resize(170, 110);
    setMinimumSize(170, 110);
    setMaximumHeight(110);
    auto *l = popupLayout(this);
    m_delete = addRadio("DeleteRadio", this);
    m_exist = addRadio("ExistRadio", this);
    m_all = addRadio("AllFiles", this);
    for (QRadioButton *r : {m_delete, m_exist, m_all})
        l->addWidget(r);
    setTexts();
    connect(m_delete, &QRadioButton::clicked, this, &MFilterState::on_DeleteRadio_clicked);
    connect(m_exist, &QRadioButton::clicked, this, &MFilterState::on_ExistRadio_clicked);
    connect(m_all, &QRadioButton::clicked, this, &MFilterState::on_AllFiles_clicked);
    connect(bar, &MFilterWidget::clear, this, &MFilterState::slotClear);
    // The popup starts with the criterion unset and the matching radio button checked. No
    // dataChange is sent, as nobody has made a choice yet.
    filter->state = 0;
    bar->setActive(0);
    m_all->setChecked(true);
}

void MFilterState::setTexts()
{
    m_delete->setText(tr("Deleted files"));
    m_exist->setText(tr("Existing files"));
    m_all->setText(tr("All files"));
}

// The filter is written before the signal, since listeners read the new state from it. State 0
// means no restriction, so only 1 and 2 mark the bar as active.
void MFilterState::choose(int state)
{
    m_filter->state = state;
    m_bar->setActive(state != 0 ? 1 : 0);
    emit m_filter->dataChange();
}

void MFilterState::on_DeleteRadio_clicked() { choose(1); }
void MFilterState::on_ExistRadio_clicked() { choose(2); }
void MFilterState::on_AllFiles_clicked() { choose(0); }

// Leaves the radio buttons as they are; slotUpdateUI checks "All files" once it finds the state at
// 0.
void MFilterState::slotClear()
{
    m_filter->state = 0;
    m_bar->setActive(0);
    emit m_filter->dataChange();
}

// Only state 0 needs correcting, because it can be set from outside by a clear. For 1 and 2 the
// button the user clicked is still checked.
void MFilterState::slotUpdateUI()
{
    if (m_filter->state == 0) {
        m_all->setChecked(true);
        m_bar->setActive(0);
    }
    finishUpdate();
}

// ---- type

MFilterType::MFilterType(FileTypeMgr *typeManager, MFilterWidget *bar, MFilter *filter, QWidget *parent)
    : MFilterPopupBase(bar, filter, parent), m_typeManager(typeManager)
{
    setObjectName(QStringLiteral("MFilterType"));
    resize(260, 400);
    setMinimumSize(260, 400);
    auto *l = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TypeTree"));
    m_tree->setHeaderHidden(true);
    l->addWidget(m_tree);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    m_cancel->setMinimumSize(112, 32);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setMinimumSize(110, 32);
    row->addWidget(m_cancel);
    row->addWidget(m_ok);
    l->addLayout(row);
    setStyleSheet(QStringLiteral(
        "QTreeWidget{border:none;}"
        "QTreeWidget::item{height:30px;}"
        "QPushButton#Ok{background:#23D6A0;color:#FFFFFF;border:none;border-radius:4px;padding:0 15px;min-width:80px;}"
        "QPushButton#Ok:hover{background:rgb(57,218,170);}"
        "QPushButton#Ok:pressed{background:rgb(31,193,144);}"
        "QPushButton#Cancel{background:#FFFFFF;color:#111111;border:1px solid #DCDCDC;border-radius:4px;"
        "padding:0 15px;min-width:80px;}"
        "QPushButton#Cancel:hover{background:rgb(233,251,245);border-color:#23D6A0;}"
        "QPushButton#Cancel:pressed{background:rgb(210,226,220);border-color:#1FAF83;}"));
    setTexts();
    bar->setActive(0);
    // The popup filters its own events, so that eventFilter sees each Hide and Close. The tree
    // stays empty until slotUpdateUI fills it.
    installEventFilter(this);
    m_folderIcon.load(QStringLiteral(":/images/folder_20.png"));
    connect(m_tree, &QTreeWidget::itemClicked, this, &MFilterType::on_TypeTree_itemClicked);
    connect(m_ok, &QPushButton::clicked, this, &MFilterType::on_Ok_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &MFilterType::on_Cancel_clicked);
    connect(bar, &MFilterWidget::clear, this, &MFilterType::slotClear);
}

// The button held in m_cancel reads "Reset": its slot clears the type filter and the ticks and
// leaves the window open.
void MFilterType::setTexts()
{
    m_cancel->setText(tr("Reset"));
    m_ok->setText(tr("Ok"));
}

void MFilterType::slotClear()
{
    m_filter->suffixList.clear();
    m_bar->setActive(0);
    emit m_filter->dataChange();
}

namespace {
// Derives a category's box from its children: none ticked gives unchecked, 2 of 3 partially
// checked, 3 of 3 checked. A parent without children comes out unchecked, so callers must not use
// it for the no-suffix category, whose box stands for itself.
Qt::CheckState combined(QTreeWidgetItem *parent)
{
    int checked = 0;
    for (int i = 0; i < parent->childCount(); ++i)
        checked += parent->child(i)->checkState(0) == Qt::Checked;
    if (checked == 0)
        return Qt::Unchecked;
    return checked == parent->childCount() ? Qt::Checked : Qt::PartiallyChecked;
}
} // namespace

// Rebuilds the whole tree from the type manager's current counts, taking the ticks from the
// filter's suffix list. Ticks that were not confirmed with Ok are therefore lost here. Categories
// and suffixes with no files are left out.
void MFilterType::rebuildTree()
{
    m_tree->clear();
    // Clearing the tree deletes its items, so the pointer has to be dropped along with them.
    m_noSuffixItem = nullptr;
    // Lets waiting events run, such as the repaint of the emptied tree, before the items are made.
    // The filter's list is read only after this.
    QCoreApplication::processEvents();
    m_bar->setActive(!m_filter->suffixList.isEmpty());
    if (!m_typeManager)
        return;
    for (FileNodeFT *cat : *m_typeManager->topLevelNodes()) {
        const qint32 n = m_typeManager->fileCount(cat, false);
        if (n == 0)
            continue;
        const QString text = m_typeManager->categoryText(cat);
        auto *item = new QTreeWidgetItem(m_tree);
        item->setText(0, QStringLiteral("%1 (%2)").arg(text).arg(n));
        // The label carries a count, as in "jpg (12)", so the bare text is kept apart in the user
        // role. on_Ok_clicked builds the suffix list from the children's user role, never from the
        // label.
        item->setData(0, Qt::UserRole, text);
        if (QPixmap *pm = m_typeManager->categoryIcon(cat))
            item->setIcon(0, QIcon(*pm));
        item->setCheckState(0, Qt::Unchecked);
        // Null children give an empty list, so the loop does not run. The conditional yields a
        // list of its own, which lives as long as the loop.
        for (FileNodeFT *child : cat->children ? *cat->children : QList<FileNodeFT *>()) {
            // A child with a record id is a file, not a suffix node. The first one found marks the
            // category as the no-suffix one and ends the loop, so the files are not listed one by
            // one.
            if (child->fileId != kNoRecordId) {
                // Files hang directly below the No Suffix category.
                item->setData(0, Qt::UserRole, QString::fromLatin1(MFilter::kNoSuffix));
                m_noSuffixItem = item;
                if (m_filter->suffixList.contains(QLatin1String(MFilter::kNoSuffix)))
                    item->setCheckState(0, Qt::Checked);
                break;
            }
            const qint32 c = m_typeManager->fileCount(child, false);
            if (c == 0)
                continue;
            const QString suffix = m_typeManager->categoryText(child);
            auto *ci = new QTreeWidgetItem(item);
            ci->setText(0, QStringLiteral("%1 (%2)").arg(suffix).arg(c));
            ci->setData(0, Qt::UserRole, suffix);
            ci->setIcon(0, QIcon(m_folderIcon));
            ci->setCheckState(0, m_filter->suffixList.contains(suffix) ? Qt::Checked : Qt::Unchecked);
        }
        // The no-suffix category has no child items, and combined would untick the box set for it
        // above.
        if (item->childCount() > 0)
            item->setCheckState(0, combined(item));
    }
}

// Runs after each delayed show, and is needed because hiding the popup empties the tree.
void MFilterType::slotUpdateUI()
{
    rebuildTree();
    m_bar->setActive(!m_filter->suffixList.isEmpty());
    finishUpdate();
}

// Keeps the two levels of boxes in step. Setting a check state from code does not emit
// itemClicked, so the changes made here do not call the slot again.
void MFilterType::on_TypeTree_itemClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    if (!item->parent()) {
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setCheckState(0, item->checkState(0));
        return;
    }
    // With three suffixes, ticking the first turns the category partially checked, and ticking the
    // third turns it checked.
    item->parent()->setCheckState(0, combined(item->parent()));
}

// Turns the ticks into the filter's suffix list. With jpg, png and the no-suffix category ticked
// the list is "NoSuffix", "jpg", "png"; with nothing ticked it is empty, which switches the type
// criterion off.
void MFilterType::on_Ok_clicked()
{
    QStringList list;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        // A partially checked category is not skipped, as some of its children are ticked.
        if (top->checkState(0) == Qt::Unchecked)
            continue;
        if (top == m_noSuffixItem) {
            // Put in front wherever the category stands in the tree, because
            // MFilterCriteria::passes looks for this entry in the first place only.
            list.prepend(QString::fromLatin1(MFilter::kNoSuffix));
            continue;
        }
        for (int c = 0; c < top->childCount(); ++c)
            if (top->child(c)->checkState(0) == Qt::Checked)
                list.append(top->child(c)->data(0, Qt::UserRole).toString());
    }
    // The list must be complete before closeWindow: hiding the popup clears the tree and deletes
    // the items it was read from.
    m_filter->suffixList = list;
    closeWindow();
    emit m_filter->dataChange();
    m_bar->setActive(!m_filter->suffixList.isEmpty());
}

// Takes effect at once, without Ok: the filter is emptied and announced, and the boxes are
// unticked in place, so the tree needs no rebuild while the window stays open.
void MFilterType::on_Cancel_clicked()
{
    m_filter->suffixList.clear();
    m_bar->setActive(0);
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        top->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < top->childCount(); ++c)
            top->child(c)->setCheckState(0, Qt::Unchecked);
    }
    emit m_filter->dataChange();
}

// Empties the tree when the popup is hidden or closed. Hide matters when the popup sits inside
// another window: closing that window sends the close event to the window, while the popup only
// gets a hide. The event is passed on, so normal handling continues.
bool MFilterType::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        m_tree->clear();
        m_noSuffixItem = nullptr;
    }
    return QWidget::eventFilter(watched, event);
}

// Also clears when the popup itself is closed. The filter above has then usually emptied the tree
// already, and clearing an empty tree changes nothing.
void MFilterType::closeEvent(QCloseEvent *event)
{
    m_tree->clear();
    m_noSuffixItem = nullptr;
    QWidget::closeEvent(event);
}

// ---- calendar

FmCalendarWidget::FmCalendarWidget(QWidget *parent) : QCalendarWidget(parent)
{
    if (layout())
        layout()->setContentsMargins(16, 16, 16, 16);
    setMinimumSize(326, 330);
    setMaximumSize(326, 330);
    // QCalendarWidget colours weekends differently by default; this gives them the same dark text
    // as the other days.
    QTextCharFormat weekend;
    weekend.setForeground(QColor(17, 17, 17));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The bar is found by the object name Qt gives it internally, so the code goes on without it
    // when the lookup fails.
    if (QWidget *nav = findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar")))
        nav->setMinimumHeight(28);
    setStyleSheet(QStringLiteral(
        "FmCalendarWidget{background:#FFFFFF;}"
        "QWidget#qt_calendar_navigationbar{background:#FFFFFF;}"
        "QToolButton{color:#111111;background:transparent;border:none;font-size:14px;}"
        "QToolButton:hover{color:#20B7F8;}"
        "QAbstractItemView{background:#FFFFFF;selection-background-color:#20B7F8;selection-color:#FFFFFF;"
        "color:#111111;outline:0;}"));
}

// The grid covers six weeks, so a month number cannot come up for two different years, and
// comparing months without the year is enough. Neighbouring days skip the base painting, and with
// it the selection colour.
void FmCalendarWidget::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    // Days of the neighbouring months are drawn faint, so the month shown
    // stands out.
    if (date.month() != monthShown()) {
        painter->save();
        painter->fillRect(rect, Qt::white);
        painter->setPen(QColor(190, 190, 190));
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
        painter->restore();
        return;
    }
    QCalendarWidget::paintCell(painter, rect, date);
}

// ---- date

MFilterDate::MFilterDate(MFilterWidget *bar, MFilter *filter, QWidget *parent)
    : MFilterPopupBase(bar, filter, parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("MFilterDate"));
    resize(252, 220);
    setMinimumSize(252, 220);
    // The custom range starts as the last 30 days up to today. Both dates must be set before
    // setTexts, which prints them on the two buttons, and before the calendars take them as their
    // selection.
    m_endDate = QDate::currentDate();
    m_beginDate = m_endDate.addDays(-30);
    auto *l = popupLayout(this);
    m_today = addRadio("Today", this);
    m_yesterday = addRadio("Yesterday", this);
    m_past7 = addRadio("Past7Days", this);
    m_past30 = addRadio("Past30Days", this);
    m_customize = addRadio("Customize", this);
    for (QRadioButton *r : {m_today, m_yesterday, m_past7, m_past30, m_customize})
        l->addWidget(r);
    m_customizeFrame = new QFrame(this);
    m_customizeFrame->setObjectName(QStringLiteral("CustomizeFrame"));
    m_customizeFrame->setMinimumHeight(28);
    auto *cf = new QVBoxLayout(m_customizeFrame);
    cf->setContentsMargins(8, 0, 8, 0);
    cf->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *range = new QFrame(m_customizeFrame);
    range->setObjectName(QStringLiteral("dateRangeContainer"));
    range->setFixedHeight(24);
    auto *rl = new QHBoxLayout(range);
    rl->setContentsMargins(4, 0, 4, 0);
    rl->setSpacing(0);
    m_startBtn = new QPushButton(range);
    m_startBtn->setObjectName(QStringLiteral("datePickBtnStart"));
    m_startBtn->setFixedHeight(24);
    auto *dash = new QLabel(QStringLiteral("-"), range);
    dash->setFixedWidth(6);
    m_endBtn = new QPushButton(range);
    m_endBtn->setObjectName(QStringLiteral("datePickBtnEnd"));
    m_endBtn->setFixedHeight(24);
    rl->addWidget(m_startBtn);
    rl->addWidget(dash);
    rl->addWidget(m_endBtn);
    m_customizeOk = new QPushButton(m_customizeFrame);
    m_customizeOk->setObjectName(QStringLiteral("CustomizeOK"));
    m_customizeOk->setMinimumSize(44, 24);
    m_customizeOk->setFixedHeight(24);
    row->addWidget(range, 1);
    row->addWidget(m_customizeOk);
    cf->addLayout(row);
    m_dateError = new QLabel(m_customizeFrame);
    m_dateError->setObjectName(QStringLiteral("DateError"));
    m_dateError->setStyleSheet(QStringLiteral("color:#E5484D;font-size:12px;"));
    m_dateError->setWordWrap(true);
    m_dateError->hide();
    cf->addWidget(m_dateError);
    l->addWidget(m_customizeFrame);
    m_all = addRadio("AllFiles", this);
    l->addWidget(m_all);
    m_customizeFrame->hide();

    // Each calendar sits in a menu of its own, so the start and end dates are picked separately. A
    // pick only changes m_beginDate or m_endDate; the filter follows when the range is confirmed.
    m_startCalendar = new FmCalendarWidget(this);
    m_endCalendar = new FmCalendarWidget(this);
    m_startMenu = new MMenu(this);
    m_startMenu->setContentWidget(m_startCalendar);
    m_endMenu = new MMenu(this);
    m_endMenu->setContentWidget(m_endCalendar);
    m_startCalendar->setSelectedDate(m_beginDate);
    m_endCalendar->setSelectedDate(m_endDate);

    setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral(":/qss/filtertoolwin.qss")}));
    setTexts();
    connect(m_today, &QRadioButton::clicked, this, &MFilterDate::on_Today_clicked);
    connect(m_yesterday, &QRadioButton::clicked, this, &MFilterDate::on_Yesterday_clicked);
    connect(m_past7, &QRadioButton::clicked, this, &MFilterDate::on_Past7Days_clicked);
    connect(m_past30, &QRadioButton::clicked, this, &MFilterDate::on_Past30Days_clicked);
    connect(m_customize, &QRadioButton::clicked, this, &MFilterDate::on_Customize_clicked);
    connect(m_all, &QRadioButton::clicked, this, &MFilterDate::on_AllFiles_clicked);
    connect(m_startBtn, &QPushButton::clicked, this, &MFilterDate::on_datePickBtnStart_clicked);
    connect(m_endBtn, &QPushButton::clicked, this, &MFilterDate::on_datePickBtnEnd_clicked);
    connect(m_customizeOk, &QPushButton::clicked, this, &MFilterDate::on_CustomizeOK_clicked);
    connect(m_startCalendar, &QCalendarWidget::clicked, this, &MFilterDate::slotClickedBegin);
    connect(m_endCalendar, &QCalendarWidget::clicked, this, &MFilterDate::slotClickedEng);
    connect(bar, &MFilterWidget::clear, this, &MFilterDate::slotClear);
}

// Also writes the chosen dates on the buttons again, in the same fixed format the calendar slots
// use, so a language change keeps the picked range.
void MFilterDate::setTexts()
{
    m_today->setText(tr("Today"));
    m_yesterday->setText(tr("Yesterday"));
    m_past7->setText(tr("Past 7 days"));
    m_past30->setText(tr("Past 30 days"));
    m_customize->setText(tr("Customize"));
    m_customizeOk->setText(tr("Ok"));
    m_all->setText(tr("All files"));
    m_startBtn->setText(m_beginDate.toString(QStringLiteral("yyyy.MM.dd")));
    m_endBtn->setText(m_endDate.toString(QStringLiteral("yyyy.MM.dd")));
}

// Refreshes only while no date range is set. With one set, the popup opens as it was left,
// including an open custom range.
bool MFilterDate::updatesOnShow() const { return m_filter->dateFrom == 0; }

// Sets a range from midnight, `days` days from today, up to the present moment; an earlier start
// needs a negative value. With -6 at 15:30 on 10 May, it runs from 00:00 on 4 May to 15:30 on 10
// May.
void MFilterDate::preset(int days)
{
    // The clock is read once, so both bounds belong to the same moment even around midnight.
    const QDateTime now = m_clock();
    m_filter->dateFrom = QDateTime(now.date().addDays(days), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    m_filter->dateTo = now.toSecsSinceEpoch();
    m_bar->setActive(1);
    emit m_filter->dataChange();
    m_customizeFrame->hide();
}

// Only opens the range editor. The filter keeps its former range until the dates are confirmed. An
// error left from an earlier attempt is hidden first.
void MFilterDate::on_Customize_clicked()
{
    m_dateError->hide();
    m_customizeFrame->show();
}

void MFilterDate::on_AllFiles_clicked()
{
    m_filter->dateFrom = m_filter->dateTo = 0;
    m_bar->setActive(0);
    emit m_filter->dataChange();
    m_customizeFrame->hide();
}

// Puts the calendar below the popup with their right edges in line: a corner at x = 500 and a menu
// 326 wide give x = 174. The menu is shown before it is moved, because its final width may only be
// settled by showing it.
void MFilterDate::showCalendar(MMenu *menu)
{
    const QPoint br = mapToGlobal(rect().bottomRight());
    menu->show();
    menu->move(br.x() - menu->width(), br.y());
}

void MFilterDate::on_datePickBtnStart_clicked() { showCalendar(m_startMenu); }
void MFilterDate::on_datePickBtnEnd_clicked() { showCalendar(m_endMenu); }

void MFilterDate::slotClickedBegin(const QDate &date)
{
    m_beginDate = date;
    m_startBtn->setText(date.toString(QStringLiteral("yyyy.MM.dd")));
}

void MFilterDate::slotClickedEng(const QDate &date)
{
    m_endDate = date;
    m_endBtn->setText(date.toString(QStringLiteral("yyyy.MM.dd")));
}

void MFilterDate::on_CustomizeOK_clicked()
{
    // Equal dates are allowed and cover that one day. A reversed range leaves the filter untouched
    // and the window open, so that the user can correct it.
    if (m_endDate < m_beginDate) {
        m_dateError->setText(tr("The end date is before the start date."));
        m_dateError->show();
        return;
    }
    m_dateError->hide();
    // Both bounds are inclusive, so the range runs from the first second of the start day to the
    // last second of the end day, in local time.
    m_filter->dateFrom = QDateTime(m_beginDate, QTime(0, 0, 0), Qt::LocalTime).toSecsSinceEpoch();
    m_filter->dateTo = QDateTime(m_endDate, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
    closeWindow();
    m_bar->setActive(1);
    emit m_filter->dataChange();
}

// Resets the bounds but not the picked dates, so the custom editor still offers the last range.
void MFilterDate::slotClear()
{
    m_filter->dateFrom = m_filter->dateTo = 0;
    m_bar->setActive(0);
    emit m_filter->dataChange();
}

void MFilterDate::slotUpdateUI()
{
    m_customizeFrame->hide();
    update();
    // Runs waiting events, so the popup can be drawn without the custom frame before the radio
    // buttons are set.
    QCoreApplication::processEvents();
    if (m_filter->dateFrom == 0) {
        m_all->setChecked(true);
        m_bar->setActive(0);
    }
    finishUpdate();
}

// ---- size

MFilterSize::MFilterSize(MFilterWidget *bar, MFilter *filter, QWidget *parent)
    : MFilterPopupBase(bar, filter, parent)
{
    setObjectName(QStringLiteral("MFilterSize"));
    resize(332, 250);
    setFixedHeight(250);
    setMinimumWidth(332);
    auto *l = popupLayout(this);
    m_less1 = addRadio("Less1MB", this);
    m_1to100 = addRadio("Size1MB_100MB", this);
    m_100to1g = addRadio("Size100MB_1GB", this);
    m_greater1g = addRadio("Greater1GB", this);
    m_customize = addRadio("SizeCustomize", this);
    for (QRadioButton *r : {m_less1, m_1to100, m_100to1g, m_greater1g, m_customize})
        l->addWidget(r);
    m_customizeFrame = new QFrame(this);
    m_customizeFrame->setObjectName(QStringLiteral("CustomizeFrame"));
    auto *cf = new QVBoxLayout(m_customizeFrame);
    cf->setContentsMargins(8, 0, 8, 0);
    cf->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    // Builds one bound of the custom range, a number field with a unit box, and hands both widgets
    // back through the pointers. The order of the units is a contract: unitBytes turns the box's
    // index 0, 1 or 2 into KB, MB or GB. m_customizeFrame must exist before the first call, as it
    // becomes the parent.
    auto makeBound = [this](const char *frameName, const char *editName, const char *unitName, QLineEdit **edit,
                            QComboBox **unit) {
        auto *f = new QFrame(m_customizeFrame);
        f->setObjectName(QLatin1String(frameName));
        f->setFixedHeight(32);
        auto *fl = new QHBoxLayout(f);
        fl->setContentsMargins(4, 0, 0, 0);
        fl->setSpacing(0);
        *edit = new QLineEdit(f);
        (*edit)->setObjectName(QLatin1String(editName));
        (*edit)->setMinimumWidth(60);
        *unit = new QComboBox(f);
        (*unit)->setObjectName(QLatin1String(unitName));
        (*unit)->setMinimumWidth(58);
        (*unit)->addItems({QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB")});
        (*unit)->setItemDelegate(new QStyledItemDelegate(*unit));
        auto *list = new QListView(*unit);
        (*unit)->setView(list);
        auto *shadow = new QGraphicsDropShadowEffect(list);
        shadow->setBlurRadius(6);
        shadow->setColor(Qt::black);
        shadow->setOffset(0, 0);
        list->setGraphicsEffect(shadow);
        // Once the view is set, the list's parent is the container the combo box opens as its
        // popup. It is made frameless and translucent, without the system shadow, so that the
        // shadow effect on the list can be seen around it.
        if (QWidget *container = list->parentWidget()) {
            container->setStyleSheet(QStringLiteral("QWidget{border:none;background-color: rgb(255, 255, 255);}"));
            container->setAttribute(Qt::WA_TranslucentBackground);
            container->setWindowFlags(container->windowFlags() | Qt::FramelessWindowHint |
                                      Qt::NoDropShadowWindowHint);
        }
        fl->addWidget(*edit, 1);
        fl->addWidget(*unit);
        return f;
    };
    row->addWidget(makeBound("BeginFrame", "CustomizeBegin", "BeginUnit", &m_begin, &m_beginUnit), 1);
    row->addWidget(new QLabel(QStringLiteral("-"), m_customizeFrame));
    row->addWidget(makeBound("EndFrame", "CustomizeEnd", "EndUnit", &m_end, &m_endUnit), 1);
    m_customizeOk = new QPushButton(m_customizeFrame);
    m_customizeOk->setObjectName(QStringLiteral("CustomizeOK"));
    m_customizeOk->setMinimumSize(80, 27);
    m_customizeOk->setFixedHeight(27);
    row->addWidget(m_customizeOk);
    cf->addLayout(row);
    m_error = new QLabel(m_customizeFrame);
    m_error->setObjectName(QStringLiteral("SizeError"));
    m_error->setStyleSheet(QStringLiteral("color:#E5484D;font-size:12px;"));
    m_error->setWordWrap(true);
    m_error->hide();
    cf->addWidget(m_error);
    l->addWidget(m_customizeFrame);
    m_all = addRadio("AllFiles", this);
    l->addWidget(m_all);
    l->addStretch(1);
    // Never translated: they read the same in every language.
    m_1to100->setText(QStringLiteral("1MB~100MB"));
    m_100to1g->setText(QStringLiteral("100MB~1GB"));
    setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral(":/qss/filtertoolwin.qss")}));
    setTexts();
    connect(m_less1, &QRadioButton::clicked, this, &MFilterSize::on_Less1MB_clicked);
    connect(m_1to100, &QRadioButton::clicked, this, &MFilterSize::on_Size1MB_100MB_clicked);
    connect(m_100to1g, &QRadioButton::clicked, this, &MFilterSize::on_Size100MB_1GB_clicked);
    connect(m_greater1g, &QRadioButton::clicked, this, &MFilterSize::on_Greater1GB_clicked);
    connect(m_all, &QRadioButton::clicked, this, &MFilterSize::on_AllFiles_clicked);
    connect(m_customize, &QRadioButton::clicked, this, &MFilterSize::on_SizeCustomize_clicked);
    connect(m_customizeOk, &QPushButton::clicked, this, &MFilterSize::on_CustomizeOK_clicked);
    connect(bar, &MFilterWidget::clear, this, &MFilterSize::slotClear);
    // Starts with no size limit and sends no dataChange, as nothing has been chosen yet.
    filter->sizeFrom = filter->sizeTo = 0;
    m_all->setChecked(true);
    m_customizeFrame->hide();
}

void MFilterSize::setTexts()
{
    m_less1->setText(tr("Less than 1MB"));
    m_greater1g->setText(tr("Greater than 1GB"));
    m_customize->setText(tr("Customize"));
    m_customizeOk->setText(tr("Ok"));
    m_all->setText(tr("All files"));
}

// An upper bound of 0 means that no size filter is set; only then does the popup refresh on show,
// so a chosen range stays visible.
bool MFilterSize::updatesOnShow() const { return m_filter->sizeTo == 0; }

// Maps a unit box's index to bytes. Any other index, such as -1 when nothing is selected, gives 0,
// which parseRange reports as a missing unit.
quint64 MFilterSize::unitBytes(int index)
{
    switch (index) {
    case 0: return kKB;
    case 1: return kMB;
    case 2: return kGB;
    default: return 0;
    }
}

// Turns the four inputs into byte bounds. On failure it returns false, leaves `from` and `to`
// untouched and puts a translated reason into `why`, which may be null; the other two pointers
// must be valid.
bool MFilterSize::parseRange(const QString &begin, int beginUnit, const QString &end, int endUnit, quint64 *from,
                             quint64 *to, QString *why)
{
    auto fail = [why](const char *text) {
        if (why)
            *why = QCoreApplication::translate("MFilterSize", text);
        return false;
    };
    const QString b = begin.trimmed(), e = end.trimmed();
    // Tested ahead of the number parsing, so that a minus sign gets a message of its own.
    if (b.contains(QLatin1Char('-')) || e.contains(QLatin1Char('-')))
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "Sizes cannot be negative."));
    bool ok = true;
    // An empty lower field means 0, and `ok` then keeps its initial true. The upper field has no
    // such default and must be filled in.
    const quint64 bn = b.isEmpty() ? 0 : b.toULongLong(&ok, 10);
    if (!ok)
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "The lower size is not a whole number."));
    if (e.isEmpty())
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "Enter the upper size."));
    const quint64 en = e.toULongLong(&ok, 10);
    if (!ok)
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "The upper size is not a whole number."));
    // An upper bound of 0 would read as "no size filter" everywhere else, so it is refused as a
    // custom limit.
    if (en == 0)
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "The upper size must be greater than 0."));
    const quint64 bu = unitBytes(beginUnit), eu = unitBytes(endUnit);
    if (bu == 0 || eu == 0)
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "Choose a unit."));
    quint64 f = 0, t = 0;
    // Without the check a product beyond 64 bits would wrap: 17,179,869,184 GB is exactly 2^64
    // bytes and would become 0.
    if (__builtin_mul_overflow(bn, bu, &f) || __builtin_mul_overflow(en, eu, &t))
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "The size is too large."));
    // Compared in bytes because the units may differ: 900 KB to 1 MB is valid, being 921,600 to
    // 1,048,576 bytes. Equal bounds pass too.
    if (t < f)
        return fail(QT_TRANSLATE_NOOP("MFilterSize", "The upper size is below the lower size."));
    *from = f;
    *to = t;
    return true;
}

// Shared end of the fixed choices. The bounds are in bytes, and both are written before dataChange
// goes out. The custom frame and its error are hidden, as they no longer describe the filter.
void MFilterSize::preset(quint64 from, quint64 to, int active)
{
    m_filter->sizeFrom = from;
    m_filter->sizeTo = to;
    m_bar->setActive(active);
    emit m_filter->dataChange();
    m_error->hide();
    m_customizeFrame->hide();
}

void MFilterSize::on_Less1MB_clicked() { preset(0, kMB, 1); }
void MFilterSize::on_Size1MB_100MB_clicked() { preset(kMB, 100 * kMB, 1); }
void MFilterSize::on_Size100MB_1GB_clicked() { preset(100 * kMB, kGB, 1); }
void MFilterSize::on_Greater1GB_clicked() { preset(kGB, kTB, 1); }
// Bounds of 0 and 0 switch the size criterion off, so the bar is told it is inactive.
void MFilterSize::on_AllFiles_clicked() { preset(0, 0, 0); }

// Offers a starting range in a unit that suits the current upper bound. Up to 1 MB, or with no
// filter, it is 0 to 1024 KB; up to 1 GB it is 1 to 1024 MB; above that 1 to 1024 GB. After the
// 100 MB preset, for instance, the fields read 1 and 1024 in MB. The filter does not change until
// Ok.
void MFilterSize::on_SizeCustomize_clicked()
{
    const quint64 to = m_filter->sizeTo;
    int unit = 2;
    QString begin = QStringLiteral("1");
    if (to <= kMB) {
        unit = 0;
        begin = QStringLiteral("0");
    } else if (to <= kGB) {
        unit = 1;
    }
    m_beginUnit->setCurrentIndex(unit);
    m_endUnit->setCurrentIndex(unit);
    m_begin->setText(begin);
    m_end->setText(QStringLiteral("1024"));
    m_error->hide();
    m_customizeFrame->show();
}

// Nothing is written until the whole input has been parsed, so a bad entry keeps the former
// filter, shows the reason and leaves the window open for another try.
void MFilterSize::on_CustomizeOK_clicked()
{
    quint64 from = 0, to = 0;
    QString why;
    if (!parseRange(m_begin->text(), m_beginUnit->currentIndex(), m_end->text(), m_endUnit->currentIndex(), &from,
                    &to, &why)) {
        m_error->setText(why);
        m_error->show();
        return;
    }
    m_error->hide();
    m_filter->sizeFrom = from;
    m_filter->sizeTo = to;
    m_bar->setActive(1);
    emit m_filter->dataChange();
    closeWindow();
}

// Only the filter and the bar are reset here; the radio buttons follow in slotUpdateUI.
void MFilterSize::slotClear()
{
    m_filter->sizeFrom = m_filter->sizeTo = 0;
    m_bar->setActive(0);
    emit m_filter->dataChange();
}

// Folds the custom editor away, and checks "All files" when no limit is set. With a limit set, the
// checked button is left alone.
void MFilterSize::slotUpdateUI()
{
    m_customizeFrame->hide();
    if (m_filter->sizeTo == 0) {
        m_all->setChecked(true);
        m_bar->setActive(0);
    }
    finishUpdate();
}
