#include "MRecoveryFinishDlg.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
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
QFrame *noteFrame(const QByteArray &name, QVBoxLayout *column)
{
    auto *frame = new QFrame(column->parentWidget());
    frame->setObjectName(QString::fromLatin1(name));
    auto *notes = new QVBoxLayout(frame);
    notes->setContentsMargins(112, 0, 40, 8);
    notes->setSpacing(4);
    frame->hide();
    column->addWidget(frame);
    return frame;
}

QLabel *noteLabel(QFrame *frame, const QByteArray &name, bool wrap)
{
    QLabel *l = label(frame, name.constData());
    l->setWordWrap(wrap);
    frame->layout()->addWidget(l);
    return l;
}
} // namespace

MRecoveryFinishDlg::ListLabels MRecoveryFinishDlg::listLabels(const char *name, QVBoxLayout *column)
{
    const QByteArray base(name);
    ListLabels list;
    list.frame = noteFrame(base + "Frame", column);
    list.count = noteLabel(list.frame, base, false);
    list.note = noteLabel(list.frame, base + "Note", true);
    list.names = noteLabel(list.frame, base + "Names", true);
    list.names->setTextFormat(Qt::PlainText);
    return list;
}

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

    // Everything between the title and the button scrolls once the dialog
    // has grown to the screen's height: every line of a long list can be
    // read, none is cut.
    m_scroll = QtHelper::NewPlainScrollArea(this, QStringLiteral("ResultScroll"));
    m_body = new QWidget(m_scroll);
    m_body->setObjectName(QStringLiteral("ResultBody"));
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    m_scroll->setWidget(m_body);
    column->addWidget(m_scroll, 1);

    auto *content = new QWidget(m_body);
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
    firstLine->setMinimumHeight(22);
    // One sentence of several labels: a long translation goes on in the
    // next line instead of being cut.
    auto *lineRow = new MSentenceRow(firstLine);
    lineRow->addWidget(label(firstLine, "Restored", tr("Restored")));
    m_count = label(firstLine, "Count", QStringLiteral("0"));
    lineRow->addWidget(m_count);
    lineRow->addWidget(label(firstLine, "TotalSizeText", tr("files, Total size (")));
    m_totalSize = label(firstLine, "TotalSize", QtHelper::FormatSize(0, true));
    lineRow->addWidget(m_totalSize);
    lineRow->addWidget(label(firstLine, "TotalSizeText_2", QStringLiteral(")")));
    for (QLabel *l : firstLine->findChildren<QLabel *>())
        l->setMinimumHeight(22);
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
    bodyColumn->addWidget(content);

    // What the run left out (shown only then).
    m_leftOut = noteFrame("NotRecoveredFrame", bodyColumn);
    m_leftOutCount = noteLabel(m_leftOut, "NotRecovered", false);
    m_leftOutNames = noteLabel(m_leftOut, "NotRecoveredNames", true);
    m_leftOutNames->setTextFormat(Qt::PlainText);
    m_nameOnly = noteLabel(m_leftOut, "NameOnly", true);
    m_nameOnly->hide();

    // Files kept with only what could be read; files written whole from
    // where their parts were guessed to lie; files whose first bytes are not
    // those of their type (each shown only then).
    m_incomplete = listLabels("Incomplete", bodyColumn);
    m_unverified = listLabels("Unverified", bodyColumn);
    m_mismatched = listLabels("Mismatched", bodyColumn);

    // Why "View Files" opened nothing (shown only then), under the path.
    auto *viewNoteFrame = new QFrame(m_body);
    viewNoteFrame->setObjectName(QStringLiteral("ViewNoteFrame"));
    auto *viewNoteColumn = new QVBoxLayout(viewNoteFrame);
    viewNoteColumn->setContentsMargins(112, 0, 40, 8);
    m_viewNote = label(viewNoteFrame, "ViewNote");
    m_viewNote->setWordWrap(true);
    m_viewNote->hide();
    viewNoteColumn->addWidget(m_viewNote);
    bodyColumn->addWidget(viewNoteFrame);
    bodyColumn->addStretch();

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
    column->addSpacing(kBottomMargin);

    setStyleSheet(QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#CloseButton")) +
                  recoveryui::actionButtonStyle(QStringLiteral("QPushButton#ViewButton"), false) +
                  QStringLiteral("QLabel#TitleName { font-size: 14px; font-weight: bold; color: #20B7F8; }"
                                 "QWidget#ResultBody { background: transparent; }"
                                 "QLabel#Count, QLabel#TotalSize { color: #23D6A0; }"
                                 "QLabel#Restored, QLabel#TotalSizeText, QLabel#TotalSizeText_2 { color: #111111; }"
                                 "QLabel#Path, QLabel#NotRecoveredNames, QLabel#RemovedLeftovers,"
                                 " QLabel#IncompleteNames, QLabel#UnverifiedNames, QLabel#MismatchedNames"
                                 " { color: #888888; }"
                                 "QLabel#NotRecovered, QLabel#Incomplete, QLabel#Unverified, QLabel#Mismatched"
                                 " { color: #F64848; font-weight: bold; }"
                                 "QLabel#ViewNote, QLabel#NameOnly, QLabel#IncompleteNote, QLabel#UnverifiedNote,"
                                 " QLabel#MismatchedNote { color: #111111; }"));
    m_body->setAutoFillBackground(false);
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
    QMetaObject::invokeMethod(this, [this] { fitToContent(); }, Qt::QueuedConnection);
}

int MRecoveryFinishDlg::contentHeightFor(int width) const
{
    QLayout *layout = m_body->layout();
    layout->activate();
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

void MRecoveryFinishDlg::fitToContent()
{
    // The height every line needs at the dialog's width; up to the screen's
    // height (less a margin), beyond which the list scrolls.
    const int chrome = 54 + 38 + kBottomMargin; // title, button row, the margin under it
    const int needed = chrome + contentHeightFor(width());
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const int room = where ? where->availableGeometry().height() - 2 * kScreenMargin : needed;
    const int height = qMax(232, qMin(needed, qMax(room, 232)));
    // A scroll bar only where the screen is too low for every line (one
    // shown while the dialog was still small would narrow its text for good).
    m_scroll->setVerticalScrollBarPolicy(needed > height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (height == this->height() && minimumHeight() == height)
        return;
    setMinimumHeight(height);
    setMaximumHeight(height);
    resize(width(), height);
    // Kept on the screen when it grew below its edge.
    if (isVisible() && where) {
        const QRect avail = where->availableGeometry();
        QRect frame = geometry();
        if (frame.bottom() > avail.bottom())
            frame.moveBottom(avail.bottom());
        if (frame.top() < avail.top())
            frame.moveTop(avail.top());
        move(frame.topLeft());
    }
}

void MRecoveryFinishDlg::showEvent(QShowEvent *event)
{
    MDialogFrame::showEvent(event);
    fitToContent();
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
    fitToContent();
}

namespace {
// Lines of a list: every one of them up to kListed (the log names every
// file), each a name cut in the middle where it is very long.
constexpr int kListed = 500;

void fillList(QLabel *names, const QStringList &lines, qint64 total, const QStringList &tooltip)
{
    QStringList shown = lines.mid(0, kListed);
    if (total > shown.size() && !shown.isEmpty())
        shown << MRecoveryFinishDlg::tr("and %1 more").arg(total - shown.size());
    names->setText(shown.join(QLatin1Char('\n')));
    names->setVisible(!shown.isEmpty());
    names->setToolTip(tooltip.mid(0, 50).join(QLatin1Char('\n')));
}
} // namespace

void MRecoveryFinishDlg::setNotRecovered(qint64 count, const QStringList &names)
{
    if (count <= 0)
        return;
    markIncomplete();
    m_leftOutCount->setText(tr("Not recovered: %1 files").arg(count));
    m_leftOutCount->show();
    QStringList lines;
    for (const QString &name : names)
        lines << recoveryui::elideMiddle(name, m_leftOutNames->font(), kNameWidth);
    fillList(m_leftOutNames, lines, count, names);
    m_leftOut->show();
    fitToContent();
}

void MRecoveryFinishDlg::showList(const ListLabels &list, const QString &count, const QString &note,
                                  const QStringList &lines, qint64 total, const QStringList &whole)
{
    markIncomplete();
    list.count->setText(count);
    list.note->setText(note);
    fillList(list.names, lines, total, whole);
    list.frame->show();
    fitToContent();
}

namespace {
// A bullet line per file, with the name it was kept under; the tooltip's
// lines with where each came from.
void keptLines(const QList<recovery::RecoveryJob::IncompleteFile> &files, const QFont &font, int width,
               QStringList *lines, QStringList *whole)
{
    for (const recovery::RecoveryJob::IncompleteFile &f : files) {
        *lines << QStringLiteral("\u2022 ") + recoveryui::elideMiddle(f.savedAs, font, width);
        *whole << f.source + QStringLiteral(" -> ") + f.savedAs;
    }
}
} // namespace

void MRecoveryFinishDlg::setIncomplete(const QList<recovery::RecoveryJob::IncompleteFile> &files)
{
    if (files.isEmpty())
        return;
    QStringList shown;
    QStringList all;
    for (const recovery::RecoveryJob::IncompleteFile &f : files) {
        QString line;
        QString a, b;
        if (f.unknownFrom >= 0) {
            //: %1 the name a file was kept under, %2 how much of it was read before the disk's record of where
            //: its parts lie could not be read, %3 how much is missing after that point
            line = tr("%1: where its data lies could not be read past the first %2; the remaining %3 are "
                      "saved as zeros");
            a = QtHelper::FormatSize(f.unknownFrom, true);
            b = QtHelper::FormatSize(f.size - f.unknownFrom, true);
        } else {
            //: %1 the name a file was kept under, %2 how much of it could not be read, %3 its size
            line = tr("%1: %2 of %3 could not be read");
            a = QtHelper::FormatSize(f.unreadable, true);
            b = QtHelper::FormatSize(f.size, true);
        }
        shown << QStringLiteral("\u2022 ") +
                     line.arg(recoveryui::elideMiddle(f.savedAs, m_incomplete.names->font(), kNameWidth), a, b);
        all << f.source + QStringLiteral(" -> ") + line.arg(f.savedAs, a, b);
    }
    showList(m_incomplete, tr("Not read whole: %1 files").arg(files.size()),
             tr("Some parts of these files could not be read from the disk. Everything else was saved, in files "
                "marked as incomplete:"),
             shown, files.size(), all);
}

void MRecoveryFinishDlg::setUnverified(const QList<recovery::RecoveryJob::IncompleteFile> &files)
{
    if (files.isEmpty())
        return;
    QStringList shown, all;
    keptLines(files, m_unverified.names->font(), kNameWidth, &shown, &all);
    showList(m_unverified, tr("Not checked: %1 files").arg(files.size()),
             tr("After a format the disk no longer records where the later parts of these files lie. They were "
                "saved as if each lay in one piece, which may be wrong: check them before you rely on them. They "
                "are marked as unverified:"),
             shown, files.size(), all);
}

void MRecoveryFinishDlg::setMismatched(const QList<recovery::RecoveryJob::IncompleteFile> &files)
{
    if (files.isEmpty())
        return;
    QStringList shown, all;
    keptLines(files, m_mismatched.names->font(), kNameWidth, &shown, &all);
    showList(m_mismatched, tr("Content does not match the file type: %1 files").arg(files.size()),
             tr("These files were saved, but they do not begin as files of their type do: they may be empty or "
                "hold other data:"),
             shown, files.size(), all);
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
    fitToContent();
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
    fitToContent();
}

void MRecoveryFinishDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
