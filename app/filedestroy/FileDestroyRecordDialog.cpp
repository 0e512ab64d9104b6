/*
 * Shows the stored shred history in a virtualized list and lets the user clear it. The adapter
 * loads copies of the records once, before the view gets it, and lends pointers to them to the row
 * widgets. Clearing empties the adapter, which tells the view, and then the storage. Both the
 * clear and the close button send a report, and m_cleared carries the fact of a clear over to the
 * closing one.
 */
#include "FileDestroyRecordDialog.h"

#include "FmResources.h"
#include "FmVirtualizedListView.h"
#include "MTallix.h"
#include "QtHelper.h"
#include "TitledCard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char kStyle[] = R"(
#rootContainer { border-radius: 8px; background: #FFFFFF; }
QLabel#title { color: #111111; font-size: 16px; font-weight: bold; }
QWidget#listTitle { background: #F1F1F1; border-top-left-radius: 4px; border-top-right-radius: 4px; }
QScrollArea#listView { border: none; background: #FFFFFF; }
QLabel#column0, QLabel#column1, QLabel#column3 { color: #888888; font-size: 12px; }
QPushButton#clearBtn { border: none; border-radius: 2px; background: #23D6A0; color: #FFFFFF; font-size: 14px; padding-left: 20px; padding-right: 20px; }
QPushButton#clearBtn:hover { background: #39daa9; }
QPushButton#clearBtn:pressed { background: #20c190; }
QPushButton#clearBtn:disabled { background: #84DEC3; }
)";

// Sends one usage report with a fixed result of 1. The dialog passes 0 for clearRecords on a
// clear; on closing it passes 1 if the records were cleared before and 2 if not.
void report(int action, quint32 clearRecords)
{
    ShredReport r;
    r.action = action;
    r.result = 1;
    r.clear_records = clearRecords;
    MTallix::instance()->reportFileShred(r);
}
} // namespace

RecordListItem::RecordListItem(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("QLabel{color:#111111; font-size:13px;} QLabel#note{color:#D93025; font-size:11px;}"));
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(10, 0, 8, 0);
    m_time = new QLabel(this);
    m_time->setFixedWidth(128);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    m_path = new QLabel(this);
    m_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Hidden until bind() meets a record with a note. The stretches above and below keep the path
    // centred when it stands alone.
    m_note->hide();
    texts->addStretch();
    texts->addWidget(m_path);
    texts->addWidget(m_note);
    texts->addStretch();
    m_count = new QLabel(this);
    m_count->setFixedWidth(40);
    m_count->setAlignment(Qt::AlignCenter);
    row->addWidget(m_time);
    row->addLayout(texts, 1);
    row->addWidget(m_count);
}

void RecordListItem::bind(const RecordData *record, int index)
{
    // The index counts too, because paintEvent() draws the separator by it: the same record at a
    // new place has to be bound again.
    if (record == m_record && index == m_index)
        return;
    m_index = index;
    // Borrowed from the adapter, which owns the records and deletes them.
    m_record = record;
    m_time->setText(record->optTime);
    m_path->setToolTip(record->path);
    m_note->setToolTip(record->note);
    m_note->setVisible(!record->note.isEmpty());
    m_count->setText(QString::number(record->count));
    // Elided once the row has its width.
    QTimer::singleShot(0, this, [this] {
        if (!m_record)
            return;
        // Leaves 8 pixels spare: a label 300 wide gets text cut to 292, and one narrower than 8
        // gets zero, not a negative width. The path is cut in the middle so that its start and its
        // file name stay readable.
        m_path->setText(m_path->fontMetrics().elidedText(m_record->path, Qt::ElideMiddle, qMax(0, m_path->width() - 8)));
        m_note->setText(m_note->fontMetrics().elidedText(m_record->note, Qt::ElideRight, qMax(0, m_note->width() - 8)));
    });
    update();
}

void RecordListItem::paintEvent(QPaintEvent *)
{
    // The first row has no row above it to be separated from, and an unbound row may not have a
    // place yet, so neither draws a line.
    if (m_index <= 0)
        return;
    QPainter p(this);
    p.fillRect(0, 1, width(), 1, QColor(0xF1, 0xF1, 0xF1));
}

RecordListAdapter::RecordListAdapter(QObject *parent) : QObject(parent) {}

RecordListAdapter::~RecordListAdapter() { qDeleteAll(m_records); }

// Copies each record to the heap, so its address stays the same while rows point to it, even if
// the list grows. It appends without emptying first, so a second call would show each record
// twice.
void RecordListAdapter::load()
{
    QList<RecordData> all;
    RecordDataStorage::instance()->allRecords(all);
    for (const RecordData &r : all)
        m_records << new RecordData(r);
}

// Drops just the copies shown here; the dialog clears the storage itself. The view, if one is
// attached, is told once the list is already empty, so it finds a count of zero.
void RecordListAdapter::clear()
{
    qDeleteAll(m_records);
    m_records.clear();
    if (view)
        view->notifyDataSetChanged();
}

int RecordListAdapter::itemCount() { return m_records.size(); }
int RecordListAdapter::itemHeight(int) { return 41; }
int RecordListAdapter::spacingAfter(int) { return 0; }
// The position can serve as the key because records are not reordered or inserted while shown.
qint64 RecordListAdapter::itemKey(int index) { return index; }

QWidget *RecordListAdapter::createItemWidget(int index, QWidget *parent)
{
    auto *row = new RecordListItem(parent);
    // Binds at once, so a new row never appears without its texts.
    bindItemWidget(row, index);
    return row;
}

QMargins RecordListAdapter::contentMargins() { return QMargins(); }

// A widget of another type or an index out of range is ignored, and the widget keeps what it
// shows.
void RecordListAdapter::bindItemWidget(QWidget *w, int index)
{
    if (auto *row = qobject_cast<RecordListItem *>(w))
        if (index >= 0 && index < m_records.size())
            row->bind(m_records[index], index);
}

// Nothing to do, since the adapter does not change a record after loading it.
void RecordListAdapter::refreshItemWidget(QWidget *, int) {}

FileDestroyRecordDialog::FileDestroyRecordDialog(QWidget *parent) : ShadowDialogBase(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("FileDestroyRecordDialog"));
    setWindowTitle(tr("Shred History"));
    setFixedSize(654, 447);
    const TitledCard card = BuildTitledCard(this, tr("Shred History"), QMargins(20, 0, 20, 0));
    QFrame *root = card.root;
    QVBoxLayout *column = card.column;

    auto *listTitle = new QWidget(root);
    listTitle->setObjectName(QStringLiteral("listTitle"));
    listTitle->setAttribute(Qt::WA_StyledBackground);
    listTitle->setFixedHeight(40);
    auto *titleRow = new QHBoxLayout(listTitle);
    titleRow->setContentsMargins(10, 0, 20, 0);
    titleRow->setSpacing(1);
    auto *c0 = new QLabel(tr("Operation Time"), listTitle);
    c0->setObjectName(QStringLiteral("column0"));
    c0->setFixedWidth(130);
    auto *c1 = new QLabel(tr("Shredded Files/Folders"), listTitle);
    c1->setObjectName(QStringLiteral("column1"));
    c1->setMaximumWidth(800);
    c1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *c3 = new QLabel(tr("Count"), listTitle);
    c3->setObjectName(QStringLiteral("column3"));
    c3->setFixedWidth(56);
    c3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleRow->addWidget(c0);
    titleRow->addWidget(c1, 1);
    titleRow->addWidget(c3);
    column->addWidget(listTitle);

    m_list = new FmVirtualizedListView(root);
    m_list->setObjectName(QStringLiteral("listView"));
    column->addWidget(m_list, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 20, 0, 20);
    auto *clear = new QPushButton(tr("Clear Records"), root);
    clear->setObjectName(QStringLiteral("clearBtn"));
    clear->setFixedHeight(32);
    bottom->addStretch();
    bottom->addWidget(clear);
    column->addLayout(bottom);

    setStyleSheet(QString::fromLatin1(kStyle) + QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#closeBtn")));
    m_adapter = new RecordListAdapter(this);
    // Loaded before the view gets the adapter, so the view finds the full count from the start and
    // needs no change notice.
    m_adapter->load();
    m_list->setAdapter(m_adapter);
    // Has to come after the children are built and named: on_clearBtn_clicked() and
    // on_closeBtn_clicked() are linked to clearBtn and closeBtn by name alone.
    QMetaObject::connectSlotsByName(this);
}

// Empties the list on screen and the stored records, and both are needed: without the second, the
// old entries would be back when the dialog is next built. It does not ask the user first.
void FileDestroyRecordDialog::on_clearBtn_clicked()
{
    m_adapter->clear();
    RecordDataStorage::instance()->clearRecords();
    report(7, 0);
    // Remembered for the report sent on closing.
    m_cleared = true;
}

void FileDestroyRecordDialog::on_closeBtn_clicked()
{
    close();
    report(6, m_cleared ? 1 : 2);
}
