#include "PreviewFailItem.h"

#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "FileSystemMgr.h"
#include "MElidedLabel.h"
#include "MFun.h"
#include "MIODevice.h"
#include "PreviewChannel.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"

namespace {
const char *const kSheet = R"(
#keyOfName, #keyOfSize, #keyOfTime { color: #888888; font-size: 12px; }
#valueOfName, #valueOfSize, #valueOfTime { color: #111111; font-size: 12px; }
#label_8, #label_9, #label_10, #label_11, #fileIsBrokenDesc, #filePreviewFail { color: #111111; font-size: 14px; }
#previewBtn1, #previewBtn2 { border: none; color: #20B7F8; text-decoration: underline; font-size: 14px; background: transparent; }
#previewBtn1:hover, #previewBtn1:pressed, #previewBtn2:hover, #previewBtn2:pressed { color: #4DC5F9; text-decoration: underline; }
)";

QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

MElidedLabel *elidedLabel(const char *name, QWidget *parent, Qt::TextElideMode mode = Qt::ElideRight)
{
    auto *l = new MElidedLabel(parent, mode);
    l->setObjectName(name);
    return l;
}

QWidget *linkLine(QWidget *parent, const char *name, QLabel **before, const char *beforeName, QPushButton **link,
                  const char *linkName, QLabel **after, const char *afterName)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    // The text before the link stands in the row, or on a line of its own
    // above it when the sentence is longer than the tile (balanceLinkLines).
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *before = label(beforeName, w);
    *link = new QPushButton(w);
    (*link)->setObjectName(linkName);
    (*link)->setCursor(Qt::PointingHandCursor);
    (*link)->setFlat(true);
    // A link in the picture area: clicking it leaves the keyboard where it was
    // (the preview window's strip pages with the arrow keys).
    (*link)->setFocusPolicy(Qt::TabFocus);
    *after = label(afterName, w);
    // A line longer than the tile wraps on both sides of the link instead
    // of running under it.
    (*before)->setWordWrap(true);
    (*before)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*after)->setWordWrap(true);
    (*after)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(*before);
    row->addWidget(*link);
    row->addWidget(*after);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return w;
}
} // namespace

PreviewFailItem::PreviewFailItem(QWidget *parent) : QWidget(parent)
{
    setObjectName("PreviewFailItem");
    setWindowTitle("Form");
    resize(891, 428);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacerItem(new QSpacerItem(20, 124, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *top = new QWidget(this);
    top->setObjectName("topContainer");
    top->setFixedHeight(72);
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->setSpacing(20);
    // The side spacers take what is left; they ask for nothing, so the facts
    // get their whole width first.
    topRow->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_icon = label("icon", top);
    m_icon->setFixedSize(72, 72);
    m_icon->setAlignment(Qt::AlignCenter);
    topRow->addWidget(m_icon);
    auto *form = new QWidget(top);
    form->setObjectName("formContainer");
    form->setFixedHeight(68);
    auto *formLayout = new QFormLayout(form);
    formLayout->setContentsMargins(0, 2, 0, 0);
    formLayout->setVerticalSpacing(4);
    m_keyName = label("keyOfName", form);
    // The values give way in a narrow tile (cut, whole in their tooltip), never the keys;
    // a name is cut in its middle, so that it keeps its extension.
    m_valueName = elidedLabel("valueOfName", form, Qt::ElideMiddle);
    m_keySize = label("keyOfSize", form);
    m_valueSize = elidedLabel("valueOfSize", form);
    m_keyTime = label("keyOfTime", form);
    m_valueTime = elidedLabel("valueOfTime", form);
    for (QLabel *k : {m_keyName, m_keySize, m_keyTime})
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formLayout->addRow(m_keyName, m_valueName);
    formLayout->addRow(m_keySize, m_valueSize);
    formLayout->addRow(m_keyTime, m_valueTime);
    topRow->addWidget(form);
    topRow->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(top);

    auto *space = new QWidget(this);
    space->setObjectName("spaceWidget");
    space->setFixedHeight(40);
    column->addWidget(space);

    m_notSupported = linkLine(this, "formatIsNotSupport", &m_label8, "label_8", &m_restore1, "previewBtn1", &m_label10,
                              "label_10");
    m_overSize = linkLine(this, "fileIsOverSize", &m_label9, "label_9", &m_restore2, "previewBtn2", &m_label11,
                          "label_11");
    column->addWidget(m_notSupported);
    column->addWidget(m_overSize);
    m_broken = label("fileIsBrokenDesc", this);
    m_broken->setAlignment(Qt::AlignCenter);
    m_broken->setWordWrap(true);
    m_failed = label("filePreviewFail", this);
    m_failed->setAlignment(Qt::AlignCenter);
    m_failed->setWordWrap(true);
    column->addWidget(m_broken);
    column->addWidget(m_failed);
    column->addSpacerItem(new QSpacerItem(20, 123, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_restore1, &QPushButton::clicked, this, &PreviewFailItem::onRecoverySign);
    connect(m_restore2, &QPushButton::clicked, this, &PreviewFailItem::onRecoverySign);
    setStyleSheet(kSheet);
    retranslate();
    setFailCode(preview::kFailed, nullptr, nullptr);
}

void PreviewFailItem::OnClickRecovery() { emit onRecoverySign(); }

void PreviewFailItem::retranslate()
{
    m_keyName->setText(tr("Name:"));
    m_keySize->setText(tr("Size:"));
    m_keyTime->setText(tr("Modify time:"));
    m_restore1->setText(tr("restore"));
    m_restore2->setText(tr("restore"));
    // The link keeps its word whole; the words around it wrap.
    QtHelper::WidenToText(m_restore1, 0, false);
    QtHelper::WidenToText(m_restore2, 0, false);
    m_label11->setText(tr(" to view."));
    m_broken->setText(tr("File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable."));
    m_failed->setText(m_reason.isEmpty() ? tr("preview fail") : m_reason);
    if (m_mode == NotSupported) {
        m_label8->setText(tr("This file format is not supported for preview, you can view it after "));
        m_label10->setText(tr(" it to your computer."));
    } else if (m_mode == Encrypted) {
        m_label8->setText(tr("Encrypted files are not supported for preview. Please view it after "));
        m_label10->setText(tr(" to your computer."));
    }
    if (m_limitMB >= 0)
        setSizeLimit(m_limitMB);
    else
        m_label9->setText(tr("File over XX MB. Preview unavailable. "));
    balanceLinkLines();
}

void PreviewFailItem::balanceLinkLines()
{
    const struct {
        QWidget *line;
        QLabel *before;
        QPushButton *link;
        QLabel *after;
    } lines[] = {{m_notSupported, m_label8, m_restore1, m_label10}, {m_overSize, m_label9, m_restore2, m_label11}};
    for (const auto &l : lines) {
        auto *column = qobject_cast<QVBoxLayout *>(l.line->layout());
        QHBoxLayout *row = column ? qobject_cast<QHBoxLayout *>(column->itemAt(column->count() - 1)->layout()) : nullptr;
        if (!row)
            continue;
        const int before = l.before->fontMetrics().horizontalAdvance(l.before->text());
        const int after = l.after->fontMetrics().horizontalAdvance(l.after->text());
        // The line spans the panel (its own width may not follow yet). A
        // sentence that does not fit would wrap on both sides of the link and
        // read out of order: its first part then takes a line of its own, and
        // the link with the rest follows below.
        const bool fits = before + after + l.link->sizeHint().width() <= width();
        if (fits && row->indexOf(l.before) < 0) {
            column->removeWidget(l.before);
            row->insertWidget(1, l.before);
            l.before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else if (!fits && row->indexOf(l.before) >= 0) {
            row->removeWidget(l.before);
            column->insertWidget(0, l.before);
            l.before->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
        // The link and the rest stay together in the middle; a rest longer
        // than the tile still wraps, as the row gives it no more than that.
        row->setStretch(row->indexOf(l.after), after > width() ? 1 : 0);
        l.after->setMinimumWidth(fits ? 0 : qBound(0, after + 1, width() - l.link->sizeHint().width()));
    }
}

void PreviewFailItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A tile as small as the scan window's pane leaves the file's facts the
    // room of the icon.
    m_icon->setVisible(width() >= 320);
    balanceLinkLines();
}

void PreviewFailItem::setFailCode(int code, FileSystemMgr *manager, FileNodeFT *node)
{
    int mode = Failed;
    switch (code) {
    case preview::kEncrypted: mode = Encrypted; break;
    case preview::kNotSupported: mode = NotSupported; break;
    case preview::kOverSize: mode = OverSize; break;
    case preview::kDataDamaged: mode = Damaged; break;
    default: mode = Failed; break;
    }
    if (mode == Failed && node && MFun::GetConfigValue("show_corrupt_icon") == "1" &&
        (GetFileFlags(node->fileId) & preview::kCorrupted))
        mode = Damaged;
    m_mode = mode;
    m_reason.clear();
    m_icon->clear();
    retranslate();
    m_notSupported->setVisible(mode == NotSupported || mode == Encrypted);
    m_overSize->setVisible(mode == OverSize);
    m_broken->setVisible(mode == Damaged);
    m_failed->setVisible(mode == Failed);
    if (!manager || !node)
        return;
    quint64 create = 0, change = 0;
    IMFileManager *fm = ManagerOfFile(node->fileId);
    const bool timed = fm && fm->GetTimes(node->fileId, &create, &change);
    setFileFacts(manager->nodeName(node), qint64(QtHelper::GetFileSize(node->fileId)),
                 timed ? QDateTime::fromSecsSinceEpoch(qint64(change)) : QDateTime());
}

void PreviewFailItem::setReason(const QString &text)
{
    m_reason = text;
    m_failed->setText(text.isEmpty() ? tr("preview fail") : text);
}

void PreviewFailItem::setFileFacts(const QString &name, qint64 size, const QDateTime &changed)
{
    m_valueName->setText(name);
    m_valueSize->setText(QtHelper::FormatSize(size, true));
    m_valueTime->setText(changed.isValid() ? changed.toString("yyyy-MM-dd HH:mm:ss") : QString());
}

void PreviewFailItem::setIcon(const QPixmap &picture)
{
    if (!picture.isNull())
        m_icon->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PreviewFailItem::setSizeLimit(qint64 megabytes)
{
    m_limitMB = megabytes;
    m_label9->setText(tr("File over") + " " + QtHelper::FormatSize(megabytes * 1048576, true) + " " +
                      tr(". Preview unavailable. "));
    balanceLinkLines();
}

void PreviewFailItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(242, 251, 255));
}

void PreviewFailItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
