/*
 * Builds the small widgets and path texts of the recovery windows, opens a folder in the desktop
 * user's session, and lays out a row of labels that reads as one sentence. Path texts are measured
 * in pixels with the caller's font, so the same path can break differently in another font. The
 * sentence layout sends both measuring and positioning through place(), with gapBefore() deciding
 * the blanks and the allowed line breaks, so the height it reports matches the lines it later
 * draws.
 */
#include "RecoveryWidgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "QtHelper.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

namespace recoveryui {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Only the bar is returned and nothing is connected to the close button here, so a caller reaches
// the button as a child, by its object name. The bar owns everything in it.
QFrame *titleBar(QWidget *parent, const char *name, const QString &title, const QMargins &margins)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(54);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(margins);
    row->setSpacing(0);
    row->addWidget(label(bar, "TitleName", title));
    row->addStretch();
    auto *close = new QPushButton(bar);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setFixedSize(32, 32);
    close->setCursor(Qt::PointingHandCursor);
    row->addWidget(close);
    return bar;
}

QString elideMiddle(const QString &text, const QFont &font, int width)
{
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, qMax(width, 20));
}

namespace {
// Lines of at most `width` pixels. With `atSeparators` a line ends after a
// '/' or a blank where that leaves it at least half full (a name longer than
// that is broken where the line ends); without, every line is filled.
QStringList pathLines(const QString &text, const QFontMetrics &metrics, int width, bool atSeparators)
{
    QStringList lines;
    int start = 0;
    // The lines joined together give back the whole text, separators included; wrapPath relies on
    // this when it rejoins the tail. Every pass takes at least one character, so the loop ends
    // even when the width is too small.
    while (start < text.size()) {
        int fit = start;
        while (fit < text.size() && metrics.horizontalAdvance(text.mid(start, fit + 1 - start)) <= width)
            ++fit;
        if (fit == start)
            fit = start + 1; // a character wider than the room still takes a line
        int end = fit;
        // Example with 10 pixels per character and a width of 100: "/home/ab/report" fits up to
        // "/home/ab/r", steps back to the slash and ends as "/home/ab/" (90, at least 50).
        // "/ab/reportlong" would step back to "/ab/" (40), so it is broken at the full ten
        // characters instead.
        if (atSeparators && fit < text.size()) {
            int gap = fit - 1;
            while (gap > start && text.at(gap) != QLatin1Char('/') && text.at(gap) != QLatin1Char(' '))
                --gap;
            if (gap > start && metrics.horizontalAdvance(text.mid(start, gap + 1 - start)) >= width / 2)
                end = gap + 1;
        }
        lines << text.mid(start, end - start);
        start = end;
    }
    return lines;
}
} // namespace

// Tries breaks at separators, then filled lines, then an elided last line. `cut` must not be null:
// it is written on every call, and is true only when text was dropped.
QStringList wrapPath(const QString &text, const QFont &font, int width, int maxLines, bool *cut)
{
    const QFontMetrics metrics(font);
    width = qMax(width, 20);
    maxLines = qMax(maxLines, 1);
    *cut = false;
    QStringList lines = pathLines(text, metrics, width, true);
    if (lines.size() <= maxLines)
        return lines;
    // Breaking only after separators wastes the end of each line: filled
    // lines may hold the whole path.
    lines = pathLines(text, metrics, width, false);
    if (lines.size() <= maxLines)
        return lines;
    // Still too long: the last line that fits ends in "...", the rest is in
    // the tooltip.
    *cut = true;
    // With five lines and maxLines 3, lines one and two stay and lines three to five are rejoined
    // and elided into the third. With maxLines 1 nothing is kept and the whole path is elided.
    const QStringList shown = lines.mid(0, maxLines - 1);
    const QString rest = lines.mid(maxLines - 1).join(QString());
    return shown + QStringList{metrics.elidedText(rest, Qt::ElideRight, width)};
}

QString actionButtonStyle(const QString &selector, bool withDisabled)
{
    // One arg() call replaces every "%1", so the selector lands in all three rules.
    QString s = QStringLiteral("%1 { padding-left: 15px; padding-right: 15px; border: none; border-radius: 4px;"
                               " min-width: 80px; background: #23D6A0; color: #FFFFFF; }"
                               "%1:hover { background: rgb(57,218,170); }"
                               "%1:pressed { background: rgb(31,193,144); }")
                    .arg(selector);
    if (withDisabled)
        s += QStringLiteral("%1:disabled { background: rgb(145,235,207); }").arg(selector);
    return s;
}

bool openFolderAsDesktopUser(const QString &folder)
{
    return openFolderForDesktopUser(folder) == FolderOpening::Opened;
}

// Looks up the desktop user first, since the program is started under that user's ids, home and
// runtime folder. Opened means that the start succeeded, not that a window appeared.
FolderOpening openFolderForDesktopUser(const QString &folder)
{
    fmplat::DesktopUserInfo user;
    if (!fmplat::FindDesktopUser(&user))
        return FolderOpening::NoDesktopUser;
    fmplat::UserLogin login;
    login.uid = user.uid;
    login.gid = user.gid;
    login.name = user.name;
    login.home = user.home;
    login.runtimeDir = user.runtimeDir;
    const QString program = fmplat::FindProgram(QStringLiteral("xdg-open"));
    return !program.isEmpty() && fmplat::StartDetachedAsUser(program, {folder}, login) ? FolderOpening::Opened
                                                                                        : FolderOpening::NotStarted;
}

} // namespace recoveryui

MClickFrame::MClickFrame(QWidget *parent) : QFrame(parent) { setCursor(Qt::PointingHandCursor); }

void MClickFrame::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // A press that is dragged off the frame before the release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit click();
}

MSentenceRow::MSentenceRow(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// QLayout leaves its items to the subclass. takeAt(0) returns null once the list is empty, which
// ends the loop; deleting a widget's item leaves the widget to its parent.
MSentenceRow::~MSentenceRow()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void MSentenceRow::addItem(QLayoutItem *item) { m_items.append(item); }

// value() gives null for an index out of range, which is how Qt's walks over a layout find the
// end.
QLayoutItem *MSentenceRow::itemAt(int index) const { return m_items.value(index); }

QLayoutItem *MSentenceRow::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

// Zero means more than no space: place() takes it as "same word" and never breaks there. So "(",
// "12 MB" and ")" stay together, while two ordinary labels get one blank in the right one's font.
// An item without a widget gets 4 pixels.
int MSentenceRow::gapBefore(int index) const
{
    if (index <= 0)
        return 0;
    auto text = [this](int i) {
        auto *l = qobject_cast<QLabel *>(m_items.at(i)->widget());
        return l ? l->text().trimmed() : QString();
    };
    const QString left = text(index - 1), right = text(index);
    if (left.endsWith(QLatin1Char('(')) || right.startsWith(QLatin1Char(')')) || right.startsWith(QLatin1Char(',')))
        return 0;
    QWidget *w = m_items.at(index)->widget();
    return w ? QFontMetrics(w->font()).horizontalAdvance(QLatin1Char(' ')) : 4;
}

// Returns the height used; items are moved only when `apply` is set, so a measuring call changes
// nothing.
int MSentenceRow::place(const QRect &rect, bool apply) const
{
    // Labels with no blank between them ("(" and the size it opens) are one
    // word: the line breaks only where a blank parts them.
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    for (int i = 0; i < m_items.size();) {
        int end = i + 1;
        int wordWidth = m_items.at(i)->isEmpty() ? 0 : m_items.at(i)->sizeHint().width();
        while (end < m_items.size() && gapBefore(end) == 0) {
            if (!m_items.at(end)->isEmpty())
                wordWidth += m_items.at(end)->sizeHint().width();
            ++end;
        }
        int left = x == rect.x() ? x : x + gapBefore(i);
        // QRect::right() is x + width - 1, hence the + 1: in a row 100 wide from 0, a word ending
        // at 100 still fits. A word wider than the row stays put when it already starts a line, as
        // wrapping would only add an empty one.
        if (left + wordWidth > rect.right() + 1 && x > rect.x()) {
            x = rect.x();
            left = x;
            y += lineHeight;
            lineHeight = 0;
        }
        for (int k = i; k < end; ++k) {
            QLayoutItem *item = m_items.at(k);
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            if (apply)
                item->setGeometry(QRect(QPoint(left, y), QSize(qMin(size.width(), rect.width()), size.height())));
            left += size.width();
            lineHeight = qMax(lineHeight, size.height());
        }
        x = left;
        i = end;
    }
    return y + lineHeight - rect.y();
}

int MSentenceRow::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

// Asks for the width of the sentence unwrapped, with hidden items left out, and the height that
// goes with it.
QSize MSentenceRow::sizeHint() const
{
    int width = 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (!m_items.at(i)->isEmpty())
            width += m_items.at(i)->sizeHint().width() + gapBefore(i);
    return QSize(width, heightForWidth(width));
}

// The largest single item, not the sum, so the row can be narrowed until its words wrap.
QSize MSentenceRow::minimumSize() const
{
    QSize size;
    for (QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

void MSentenceRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}
