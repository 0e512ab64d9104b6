#include "MRecoveryFinishDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "FmResources.h"
#include "QtHelper.h"
#include "RecoveryWidgets.h"

using recoveryui::label;

namespace {
// A hidden block of notes under the result, aligned with its text.
QFrame *noteFrame(const char *name, QVBoxLayout *column)
{
    auto *frame = new QFrame(column->parentWidget());
    frame->setObjectName(QLatin1String(name));
    auto *notes = new QVBoxLayout(frame);
    notes->setContentsMargins(112, 0, 40, 8);
    notes->setSpacing(4);
    frame->hide();
    column->addWidget(frame);
    return frame;
}

QLabel *noteLabel(QFrame *frame, const char *name, bool wrap)
{
    QLabel *l = label(frame, name);
    l->setWordWrap(wrap);
    frame->layout()->addWidget(l);
    return l;
}
} // namespace

MRecoveryFinishDlg::MRecoveryFinishDlg(QWidget *parent) : MDialogFrame(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MRecoveryFinishDlg"));
    setWindowTitle(tr("Recovery completed"));
    setMinimumSize(500, 232);
    setMaximumSize(500, 240);
    resize(500, 232);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QFrame *title = recoveryui::titleBar(this, "TitleFrame", tr("Recovery completed"), QMargins(20, 0, 12, 0));
    column->addWidget(title);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentContainer"));
    content->setMinimumHeight(100); // more for a long save path
    auto *contentRow = new QHBoxLayout(content);
    contentRow->setSpacing(16);
    contentRow->setContentsMargins(40, 20, 40, 14);
    auto *image = label(content, "Image");
    image->setFixedSize(56, 56);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(QStringLiteral(":/images/scan_finish.png")));
    contentRow->addWidget(image, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(4);
    auto *firstLine = new QWidget(content);
    firstLine->setObjectName(QStringLiteral("first_line_text"));
    firstLine->setFixedHeight(22);
    auto *lineRow = new QHBoxLayout(firstLine);
    lineRow->setSpacing(2);
    lineRow->setContentsMargins(0, 0, 0, 0);
    lineRow->addWidget(label(firstLine, "Restored", tr("Restored")));
    m_count = label(firstLine, "Count", QStringLiteral("0"));
    lineRow->addWidget(m_count);
    lineRow->addWidget(label(firstLine, "TotalSizeText", tr("files, Total size (")));
    m_totalSize = label(firstLine, "TotalSize", QtHelper::FormatSize(0, true));
    lineRow->addWidget(m_totalSize);
    lineRow->addWidget(label(firstLine, "TotalSizeText_2", QStringLiteral(")")));
    lineRow->addStretch();
    text->addWidget(firstLine);
    m_path = label(content, "Path");
    m_path->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_path->setTextFormat(Qt::PlainText);
    m_path->installEventFilter(this); // laid out anew for the room it gets
    text->addWidget(m_path);
    m_leftovers = label(content, "RemovedLeftovers");
    m_leftovers->setWordWrap(true);
    m_leftovers->hide();
    text->addWidget(m_leftovers);
    text->addStretch();
    contentRow->addLayout(text, 1);
    column->addWidget(content);

    // What the run left out (shown only then).
    m_leftOut = noteFrame("NotRecoveredFrame", column);
    m_leftOutCount = noteLabel(m_leftOut, "NotRecovered", false);
    m_leftOutNames = noteLabel(m_leftOut, "NotRecoveredNames", true);
    m_leftOutNames->setTextFormat(Qt::PlainText);
    m_nameOnly = noteLabel(m_leftOut, "NameOnly", true);
    m_nameOnly->hide();

    // Files kept with only what could be read (shown only then).
    m_incomplete = noteFrame("IncompleteFrame", column);
    m_incompleteCount = noteLabel(m_incomplete, "Incomplete", false);
    m_incompleteNote = noteLabel(m_incomplete, "IncompleteNote", true);
    m_incompleteNames = noteLabel(m_incomplete, "IncompleteNames", true);
    m_incompleteNames->setTextFormat(Qt::PlainText);

    // Why "View Files" opened nothing (shown only then), under the path.
    auto *viewNoteFrame = new QFrame(this);
    viewNoteFrame->setObjectName(QStringLiteral("ViewNoteFrame"));
    auto *viewNoteColumn = new QVBoxLayout(viewNoteFrame);
    viewNoteColumn->setContentsMargins(112, 0, 40, 8);
    m_viewNote = label(viewNoteFrame, "ViewNote");
    m_viewNote->setWordWrap(true);
    m_viewNote->hide();
    viewNoteColumn->addWidget(m_viewNote);
    column->addWidget(viewNoteFrame);

    auto *bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    bottom->setFixedHeight(38);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 6, 20, 0);
    bottomRow->addStretch();
    auto *view = new QPushButton(tr("View Files"), bottom);
    view->setObjectName(QStringLiteral("ViewButton"));
    view->setMinimumSize(110, 32);
    view->setCursor(Qt::PointingHandCursor);
    bottomRow->addWidget(view);
    column->addWidget(bottom);
    column->addStretch();

    setStyleSheet(QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#CloseButton")) +
                  recoveryui::actionButtonStyle(QStringLiteral("QPushButton#ViewButton"), false) +
                  QStringLiteral("QLabel#TitleName { font-size: 14px; font-weight: bold; color: #20B7F8; }"
                                 "QLabel#Count, QLabel#TotalSize { color: #23D6A0; }"
                                 "QLabel#Restored, QLabel#TotalSizeText, QLabel#TotalSizeText_2 { color: #111111; }"
                                 "QLabel#Path, QLabel#NotRecoveredNames, QLabel#RemovedLeftovers,"
                                 " QLabel#IncompleteNames { color: #888888; }"
                                 "QLabel#NotRecovered, QLabel#Incomplete { color: #F64848; font-weight: bold; }"
                                 "QLabel#ViewNote, QLabel#NameOnly, QLabel#IncompleteNote { color: #111111; }"));
    QMetaObject::connectSlotsByName(this);
    setDragWidget(title);
}

void MRecoveryFinishDlg::setResult(qint64 count, qint64 bytes, const QString &savePath)
{
    m_savePath = savePath;
    m_count->setText(QString::number(count));
    if (auto *files = findChild<QLabel *>(QStringLiteral("TotalSizeText")))
        files->setText(count == 1 ? tr("file, Total size (") : tr("files, Total size ("));
    m_totalSize->setText(QtHelper::FormatSize(bytes, true));
    m_pathRoom = -1;
    layoutPath();
}

void MRecoveryFinishDlg::layoutPath()
{
    const int room = m_path->contentsRect().width();
    if (room <= 0 || room == m_pathRoom)
        return;
    m_pathRoom = room;
    bool cut = false; // the tooltip holds it whole either way
    const QStringList lines =
        recoveryui::wrapPath(tr("Save path: ") + m_savePath, m_path->font(), room, kPathLines, &cut);
    m_path->setText(lines.join(QLatin1Char('\n')));
    m_path->setToolTip(m_savePath);
    // Grown by a line or two, the dialog takes the room it needs (once the
    // layout that gave the label its width is done).
    if (sizeHint().height() > height()) {
        setMaximumHeight(qMax(maximumHeight(), sizeHint().height()));
        QMetaObject::invokeMethod(this, [this] { adjustSize(); }, Qt::QueuedConnection);
    }
}

bool MRecoveryFinishDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_path && event->type() == QEvent::Resize)
        layoutPath();
    return MDialogFrame::eventFilter(watched, event);
}

void MRecoveryFinishDlg::setRemovedLeftovers(int count)
{
    if (count <= 0)
        return;
    m_leftovers->setText(
        tr("Unfinished files of an earlier, interrupted recovery removed from the save folder: %1").arg(count));
    m_leftovers->show();
    setMaximumHeight(qMax(maximumHeight(), sizeHint().height()));
    adjustSize();
}

void MRecoveryFinishDlg::setNotRecovered(qint64 count, const QStringList &names)
{
    if (count <= 0)
        return;
    markIncomplete();
    m_leftOutCount->setText(tr("Not recovered: %1 files").arg(count));
    m_leftOutCount->show();
    // The first few by name; the log names every one.
    constexpr int kShown = 3;
    QStringList shown;
    for (const QString &name : names.mid(0, kShown))
        shown << recoveryui::elideMiddle(name, m_leftOutNames->font(), 340);
    if (count > shown.size() && !shown.isEmpty())
        shown << tr("and %1 more").arg(count - shown.size());
    m_leftOutNames->setText(shown.join(QLatin1Char('\n')));
    m_leftOutNames->setVisible(!shown.isEmpty());
    m_leftOutNames->setToolTip(names.mid(0, 50).join(QLatin1Char('\n')));
    m_leftOut->show();
    setMaximumHeight(qMax(maximumHeight(), 400));
    adjustSize();
}

void MRecoveryFinishDlg::setIncomplete(const QList<recovery::RecoveryJob::IncompleteFile> &files)
{
    if (files.isEmpty())
        return;
    markIncomplete();
    m_incompleteCount->setText(tr("Not read whole: %1 files").arg(files.size()));
    m_incompleteNote->setText(tr("Some parts of these files could not be read from the disk. Everything else was "
                                 "saved, in files marked as incomplete:"));
    // The first few with how much of each is missing; the tooltip and the log name more.
    constexpr int kShown = 3;
    QStringList shown;
    QStringList all;
    for (const recovery::RecoveryJob::IncompleteFile &f : files) {
        const QString unread = QtHelper::FormatSize(f.unreadable, true);
        const QString size = QtHelper::FormatSize(f.size, true);
        //: %1 the name a file was kept under, %2 how much of it could not be read, %3 its size
        const QString line = tr("%1: %2 of %3 could not be read");
        if (shown.size() < kShown)
            shown << QStringLiteral("\u2022 ") +
                         line.arg(recoveryui::elideMiddle(f.savedAs, m_incompleteNames->font(), 300), unread, size);
        if (all.size() < 50)
            all << f.source + QStringLiteral(" -> ") + line.arg(f.savedAs, unread, size);
    }
    if (files.size() > shown.size())
        shown << tr("and %1 more").arg(files.size() - shown.size());
    m_incompleteNames->setText(shown.join(QLatin1Char('\n')));
    m_incompleteNames->setToolTip(all.join(QLatin1Char('\n')));
    m_incomplete->show();
    setMaximumHeight(qMax(maximumHeight(), 480));
    adjustSize();
}

void MRecoveryFinishDlg::markIncomplete()
{
    if (auto *title = findChild<QLabel *>(QStringLiteral("TitleName")))
        title->setText(tr("Recovery incomplete"));
    setWindowTitle(tr("Recovery incomplete"));
    // A warning, not the tick of a complete run.
    if (auto *image = findChild<QLabel *>(QStringLiteral("Image")))
        image->setPixmap(QPixmap(QStringLiteral(":/images/note/medium_risk.png")));
}

QString MRecoveryFinishDlg::nameOnlyText(qint64 count)
{
    return tr("%1 of the chosen files were not written: only their names were found, their contents are gone.")
        .arg(count);
}

void MRecoveryFinishDlg::setNameOnly(qint64 count)
{
    if (count <= 0)
        return;
    markIncomplete();
    m_nameOnly->setText(nameOnlyText(count));
    m_nameOnly->show();
    m_leftOutCount->setVisible(!m_leftOutCount->text().isEmpty());
    m_leftOutNames->setVisible(!m_leftOutNames->text().isEmpty());
    m_leftOut->show();
    setMaximumHeight(qMax(maximumHeight(), 480));
    adjustSize();
}

void MRecoveryFinishDlg::on_CloseButton_clicked()
{
    m_closeReason = CloseButton;
    close();
}

std::function<recoveryui::FolderOpening(const QString &)> MRecoveryFinishDlg::openFolder =
    recoveryui::openFolderForDesktopUser;

void MRecoveryFinishDlg::on_ViewButton_clicked()
{
    const recoveryui::FolderOpening opened = openFolder(m_savePath);
    if (opened == recoveryui::FolderOpening::Opened) {
        m_closeReason = ViewButton;
        close();
        return;
    }
    // Nothing opened (Veskar runs as root and the file manager is never
    // started as root): the dialog stays and says where the files are.
    m_viewNote->setText(opened == recoveryui::FolderOpening::NoDesktopUser
                            ? tr("No desktop user is signed in, so the folder cannot be opened from here. "
                                 "The files are in the save path above.")
                            : tr("The folder could not be opened. The files are in the save path above."));
    m_viewNote->show();
    setMaximumHeight(qMax(maximumHeight(), 480));
    adjustSize();
}

void MRecoveryFinishDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
