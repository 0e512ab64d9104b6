/*
 * Shows one shred target per row under a matching column header. bind() points a row at a record
 * owned by the list and copies its state into the widgets; the row never writes to the record. A
 * tick or a click on Remove goes out as a signal, and whoever listens must update the record.
 * Ticks set from code are applied with signals blocked, so just the user's own changes are
 * reported. The full path and name are kept in the tooltips, from which the shortened texts are
 * cut again at each resize.
 */
#include "FileDestroyListItem.h"

#include "FileIconCache.h"
#include "MCheckBox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
const char kRowStyle[] = R"(
QPushButton#removeBtn { border: none; background: transparent; font-size: 12px; color: #20B7F8; }
QPushButton#removeBtn:hover { color: #4DC5F9; }
QPushButton#removeBtn:pressed { color: #1A92C6; }
QLabel#time, QLabel#path { font-size: 12px; color: #666666; }
QLabel#name { font-size: 12px; color: #111111; }
)";

// Cuts to the label's present width, so the result holds until the next resize. A width below zero
// counts as zero.
QString elided(const QLabel *label, const QString &text)
{
    return label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, label->width()));
}
} // namespace

// The margins, the spacing and the widths 240, 108 and 64 are repeated in FileDestroyListHeader;
// change them in both or the columns no longer line up.
FileDestroyListItem::FileDestroyListItem(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(34);
    setAttribute(Qt::WA_Hover);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(4);
    row->setContentsMargins(20, 0, 20, 0);
    m_check = new MCheckBox(this);
    m_check->setObjectName(QStringLiteral("checkBox"));
    m_check->setFixedSize(16, 16);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(20, 20);
    m_icon->setScaledContents(true);
    m_icon->setPixmap(QPixmap(QStringLiteral(":/images/folder_20.png")));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("name"));
    // Ignores the text's own width, so a long name cannot widen the row; the name gets what the
    // fixed columns leave.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setFixedWidth(240);
    m_path->setTextInteractionFlags(Qt::NoTextInteraction);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setFixedWidth(108);
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("removeBtn"));
    m_remove->setMinimumWidth(64);
    m_remove->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_check);
    row->addWidget(m_icon);
    row->addWidget(m_name, 1);
    row->addWidget(m_path);
    row->addWidget(m_time);
    row->addWidget(m_remove);
    setStyleSheet(QString::fromLatin1(kRowStyle));
    retranslate();
    connect(m_check, &QCheckBox::stateChanged, this, &FileDestroyListItem::checkBoxStateChanged);
    QMetaObject::connectSlotsByName(this);
}

void FileDestroyListItem::retranslate() { m_remove->setText(tr("Remove")); }

// Can be called again for the record already shown: the tick is compared each time, because the
// record's flag may have changed meanwhile. A null record leaves the row as it is.
void FileDestroyListItem::bind(Item *item)
{
    if (!item)
        return;
    const Qt::CheckState state = item->checked ? Qt::Checked : Qt::Unchecked;
    if (m_check->checkState() != state) {
        // Keeps checkBoxStateChanged from firing, which would report a tick the user did not make.
        // The row is repainted by hand because its background depends on the tick.
        const QSignalBlocker block(m_check);
        m_check->setCheckState(state);
        update();
    }
    // The same record needs no new texts, and returning here also spares the file lookup for the
    // icon.
    if (item == m_item)
        return;
    m_item = item;
    // The tooltips double as the store of the full texts and must be set before elideTexts() reads
    // them.
    m_path->setToolTip(item->filePath);
    m_name->setToolTip(item->fileName);
    // For a Recycle Bin entry this looks at the data inside the bin, not at the shown path.
    // isDir() follows links, so a link to a folder is ruled out separately and gets a file icon.
    const QFileInfo info(item->targetPath());
    const QIcon icon = info.isDir() && !info.isSymLink() ? FileIconCache::folderIcon()
                                                         : FileIconCache::fileIconForName(info.fileName());
    m_icon->setPixmap(icon.pixmap(32, 32));
    m_time->setText(item->modifyTime);
    elideTexts();
}

void FileDestroyListItem::elideTexts()
{
    m_path->setText(elided(m_path, m_path->toolTip()));
    m_name->setText(elided(m_name, m_name->toolTip()));
}

void FileDestroyListItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideTexts();
}

void FileDestroyListItem::on_removeBtn_clicked() { emit itemDelete(); }

// Goes through the check box, so a click on the row sends the same signal as a click on the box.
void FileDestroyListItem::toggle()
{
    m_check->setCheckState(m_check->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void FileDestroyListItem::mousePressEvent(QMouseEvent *event)
{
    // Presses on the box and the button reach those widgets, not the row.
    if (event->button() == Qt::LeftButton)
        toggle();
    QWidget::mousePressEvent(event);
}

void FileDestroyListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Each click of a fast double click toggles once.
    if (event->button() == Qt::LeftButton)
        toggle();
    QWidget::mouseDoubleClickEvent(event);
}

void FileDestroyListItem::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void FileDestroyListItem::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

// Hovered and ticked rows share one background, so both kinds of change have to call update().
void FileDestroyListItem::paintEvent(QPaintEvent *)
{
    if (m_hover || m_check->checkState() == Qt::Checked) {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xD2, 0xF1, 0xFE));
    }
}

FileDestroyListHeader::FileDestroyListHeader(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(46);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(4);
    row->setContentsMargins(20, 0, 20, 0);
    m_box = new MCheckBox(this);
    m_box->setObjectName(QStringLiteral("fileName"));
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setFixedWidth(240);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setFixedWidth(108);
    m_operation = new QLabel(this);
    m_operation->setObjectName(QStringLiteral("operation"));
    m_operation->setMinimumWidth(64);
    row->addWidget(m_box);
    row->addStretch();
    row->addWidget(m_path);
    row->addWidget(m_time);
    row->addWidget(m_operation);
    setStyleSheet(QStringLiteral("QCheckBox, QLabel { font-size: 12px; color: #111111; }"));
    retranslate();
}

void FileDestroyListHeader::retranslate()
{
    m_box->setText(tr("File Name"));
    m_path->setText(tr("Path"));
    m_time->setText(tr("Modify Time"));
    m_operation->setText(tr("Operation"));
}

// Lets the list show its overall tick state. The signal is blocked so that this is not taken for a
// click on the tick-all box.
void FileDestroyListHeader::setCheckState(int state)
{
    const auto s = static_cast<Qt::CheckState>(state);
    if (m_box->checkState() == s)
        return;
    const QSignalBlocker block(m_box);
    m_box->setCheckState(s);
}

void FileDestroyListHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A one-pixel line along the bottom edge: at the fixed height of 46 it lies at y = 45.
    p.fillRect(0, height() - 1, width(), 1, QColor(0xF1, 0xF1, 0xF1));
}
