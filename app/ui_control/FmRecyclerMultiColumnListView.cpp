/*
 * Draws a table from a pool of row containers under a separate header widget. Data comes from the
 * adapter: relayout() reads its measures, fits the columns, sets the scroll ranges and calls
 * updateItems(), which decides which rows have containers, has their cells bound and then
 * positions everything. Vertical scrolling enters at updateItems() without rebinding; horizontal
 * scrolling just shifts the content and header. Header changes travel back by signal: a new width
 * queues a relayout, a click asks the adapter to sort. Positions in m_rowHolders and row numbers
 * of the adapter are different things.
 */
#include "FmRecyclerMultiColumnListView.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QtMath>
#include <QWindow>
#include <limits>

#include "FmResources.h"

namespace {

// The inner scroll area: its bars drive the view, which places the rows itself.
class MultiColumnScrollArea : public QAbstractScrollArea {
public:
    explicit MultiColumnScrollArea(QWidget *view) : QAbstractScrollArea(view)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

protected:
    void scrollContentsBy(int, int) override {} // the view moves its rows
};

} // namespace

// ---------------------------------------------------------------- containers

ListViewItemContainer::ListViewItemContainer(FmRecyclerMultiColumnListView *view, QWidget *parent)
    : QWidget(parent), m_view(view)
{
    // This policy makes Qt emit the request signal, which the slot passes on to the adapter.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ListViewItemContainer::customContextMenuRequestedSlot);
}

void ListViewItemContainer::customContextMenuRequestedSlot(QPoint pt)
{
    // The result is a position among the held rows, not a row number; the row is read from the
    // holder. It is -1 while the container is not in the list, for instance during a rebuild. The
    // point passed on is relative to this container.
    const int p = m_view->rowOfContainer(this);
    if (p < 0 || !m_view->adapter())
        return;
    m_view->adapter()->onCustomContextMenuRequestedFromListView(m_view->rowHolders()[p].row, pt.x(), pt.y());
}

void ListViewItemContainer::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void ListViewItemContainer::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void ListViewItemContainer::paintEvent(QPaintEvent *)
{
    bool current = false;
    if (FmRecyclerMultiColumnListViewAdapter *a = m_view->adapter()) {
        // The adapter's current row is compared with the container's position among the held rows,
        // so it is used as such a position here and in mousePressEvent.
        const int cur = a->currentRow();
        current = cur >= 0 && cur < m_view->rowHolders().size() && cur == m_view->rowOfContainer(this);
    }
    if (m_hovered || current) {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xD2, 0xF1, 0xFE));
    }
}

void ListViewItemContainer::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // never passed on to the parents
    FmRecyclerMultiColumnListViewAdapter *a = m_view->adapter();
    const int p = m_view->rowOfContainer(this);
    if (p < 0 || !a)
        return;
    // Read before the click is reported, since the adapter may change it in that call. Afterwards
    // the formerly current row and this one are repainted, which moves the highlight. The bounds
    // are tested against the list as it stands after the call.
    const int prev = a->currentRow();
    a->onItemClicked(m_view->rowHolders()[p].row);
    const QList<RowHolder> &holders = m_view->rowHolders();
    if (prev >= 0 && prev < holders.size() && holders[prev].container)
        holders[prev].container->update();
    update();
}

void ListViewItemContainer::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    const int p = m_view->rowOfContainer(this);
    if (p >= 0 && m_view->adapter())
        m_view->adapter()->onItemDoubleClickedFromListView(m_view->rowHolders()[p].row);
}

// ---------------------------------------------------------------- header

MultiColumnListHeader::MultiColumnListHeader(QWidget *parent) : QWidget(parent) {}

QFont MultiColumnListHeader::listFont()
{
    // The static initialiser runs once, at the first call, and so registers the substitutes before
    // the font below is made.
    static const bool substituted = [] {
        // Fontconfig answers a missing face with its default sans, which has
        // no CJK glyphs; name the CJK-capable faces Debian ships instead.
        QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"),
                                   {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                                    QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Droid Sans Fallback")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(14);
    return f;
}

void MultiColumnListHeader::setColumnTitles(const QStringList &titles)
{
    m_titles = titles;
    // Columns that remain keep their widths, new ones start at 240 and surplus ones are dropped
    // from the end. Three titles on a fresh header give a width of 720.
    while (m_widths.size() < m_titles.size())
        m_widths.append(240);
    while (m_widths.size() > m_titles.size())
        m_widths.removeLast();
    resize(totalWidth(), height());
    // Without tracking, move events would arrive just with a button held, and neither the resize
    // cursor nor the hover colour would follow the pointer.
    setMouseTracking(true);
    update();
}

int MultiColumnListHeader::columnWidth(int column) const
{
    // An unknown column answers with the same 240 that a new column starts with.
    return column >= 0 && column < m_widths.size() ? m_widths[column] : 240;
}

int MultiColumnListHeader::totalWidth() const
{
    int sum = 0;
    for (int w : m_widths)
        sum += w;
    return sum;
}

int MultiColumnListHeader::columnLeft(int column) const
{
    // The sum stops at the last known column, so an index past the end gives the right edge of the
    // header.
    int left = 0;
    for (int c = 0; c < column && c < m_widths.size(); ++c)
        left += m_widths[c];
    return left;
}

// With notify false the change stays silent. fitColumns depends on that: the signal would record
// the fitted widths as the wanted ones and queue another relayout.
void MultiColumnListHeader::setColumnWidth(int column, int width, bool notify)
{
    if (column >= 0 && column < m_widths.size()) {
        const bool changed = m_widths[column] != width;
        m_widths[column] = width;
        if (changed && notify) {
            repaint();
            emit onWidthChanged();
        }
    }
    resize(totalWidth(), height());
}

void MultiColumnListHeader::setTextMargins(QMargins margins)
{
    // Margins are at least 1, so zero and negative values from the adapter become 1.
    m_textMarginLeft = margins.left() <= 0 ? 1 : margins.left();
    m_textMarginRight = margins.right() <= 0 ? 1 : margins.right();
}

void MultiColumnListHeader::setHeaderHeight(int h) { resize(width(), h); }

// The plain header does not sort, so the order is reported as 0 and changes are ignored;
// FileListHeader has its own versions.
void MultiColumnListHeader::setSortOrder(int, int) {}
void MultiColumnListHeader::resetSort() {}
int MultiColumnListHeader::sortOrder(int) { return 0; }

int MultiColumnListHeader::columnAt(int x) const
{
    int left = 0;
    for (int c = 0; c < m_widths.size(); ++c) {
        // The left edge belongs to a column and the right edge to the next one: with widths 240
        // and 240, x 239 is column 0 and x 240 is column 1. Beyond the last column the answer is
        // -1.
        if (x >= left && x < left + m_widths[c])
            return c;
        left += m_widths[c];
    }
    return -1;
}

int MultiColumnListHeader::titleLeft(int column) const { return columnLeft(column) + m_textMarginLeft; }

int MultiColumnListHeader::titleRoom(int column) const
{
    return columnWidth(column) - m_textMarginLeft - m_textMarginRight;
}

QString MultiColumnListHeader::shownTitle(int column) const
{
    // Painting and the tooltip test both use this text, so a tip appears exactly for the titles
    // that are drawn cut. A negative room counts as 0.
    return QFontMetrics(listFont()).elidedText(m_titles.value(column), Qt::ElideRight, qMax(0, titleRoom(column)));
}

int MultiColumnListHeader::drawTitle(QPainter &p, int column)
{
    const int left = titleLeft(column);
    const QRect r(left, 0, qMax(0, titleRoom(column)), height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, shownTitle(column));
    return left;
}

bool MultiColumnListHeader::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A cut title says itself whole; one drawn whole needs no tip.
    auto *help = static_cast<QHelpEvent *>(event);
    const int column = columnAt(help->pos().x());
    if (column < 0 || shownTitle(column) == m_titles.value(column)) {
        // Takes away a tip left over from a neighbouring column. The event still counts as
        // handled, hence the true.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The rectangle limits the tip to this column: Qt hides it when the pointer leaves that area.
    QToolTip::showText(help->globalPos(), m_titles.value(column).trimmed(), this,
                       QRect(columnLeft(column), 0, columnWidth(column), height()));
    return true;
}

void MultiColumnListHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF2, 0xFB, 0xFF));
    p.setFont(listFont());
    for (int c = 0; c < m_titles.size(); ++c) {
        p.setPen(QColor(0x11, 0x11, 0x11));
        drawTitle(p, c);
        const int right = columnLeft(c) + columnWidth(c);
        p.setPen(QColor(0xC2, 0xC9, 0xCC));
        p.drawLine(right, 10, right, height() - 10);
    }
}

void MultiColumnListHeader::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    if (m_dragging) {
        // The title list may have shrunk during the drag; the drag then ends instead of indexing
        // past the widths.
        if (m_dragColumn < 0 || m_dragColumn >= m_widths.size()) {
            m_dragging = false;
            return;
        }
        // The column's left edge stays put and the pointer sets its right edge, with 80 as the
        // least width. For a column starting at 240, x 400 gives 160 and x 300 gives 80 rather
        // than 60.
        m_widths[m_dragColumn] = qMax(80, x - columnLeft(m_dragColumn));
        resize(totalWidth(), height());
        update();
        // The view takes the dragged width as the wanted one and queues a relayout, so the rows
        // follow during the drag.
        emit onWidthChanged();
        return;
    }
    bool over = false;
    int boundary = 0;
    for (int c = 0; c < m_widths.size(); ++c) {
        boundary += m_widths[c];
        // The grip is four pixels wide: a boundary at 240 answers to x 238 through 241. The column
        // to its left is the one resized.
        if (x >= boundary - 2 && x < boundary + 2) {
            m_dragColumn = c;
            over = true;
            break;
        }
    }
    // The cursor is set on a change of state, not on each move. The flag also tells the press
    // handlers whether a drag begins.
    if (over != m_overBoundary) {
        m_overBoundary = over;
        setCursor(over ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

void MultiColumnListHeader::mousePressEvent(QMouseEvent *event)
{
    if (m_overBoundary)
        m_dragging = true;
    event->accept();
}

void MultiColumnListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    event->accept();
}

// ---------------------------------------------------------------- file-list header

namespace {
// The whole pixels a title takes (its advance has fractions).
int textWidth(const QString &text)
{
    // Rounded up, because a room one fraction too small would get the title elided.
    return qCeil(QFontMetricsF(MultiColumnListHeader::listFont()).horizontalAdvance(text));
}

// The last column a picture draws in, in device-independent pixels (0 for none).
int drawnRight(const QPixmap &picture)
{
    // A 32-bit format with alpha lets the loop test transparency whatever format the picture had.
    // It runs from the right, so the first pixel that is not fully transparent decides: at pixel
    // ratio 2, a last drawn column of 23 gives 24 / 2 = 12. A null picture has no width and gives
    // 0.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return qCeil((x + 1) / picture.devicePixelRatioF());
    return 0;
}
} // namespace

FileListHeader::FileListHeader(QWidget *parent) : MultiColumnListHeader(parent)
{
    loadSortIcons();
}

void FileListHeader::loadSortIcons()
{
    FmInitResources();
    m_dpr = devicePixelRatioF();
    // The pictures are scaled to device pixels and then marked with the ratio, so they still cover
    // 16 logical pixels: ratio 1.5 makes them 24 device pixels wide. A picture that fails to load
    // stays null and is skipped when painting.
    const int side = int(m_dpr * 16);
    auto load = [&](const char *path) {
        QPixmap pm(QString::fromLatin1(path));
        if (!pm.isNull()) {
            pm = pm.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pm.setDevicePixelRatio(m_dpr);
        }
        return pm;
    };
    m_sortNeutral = load("://images/list_header_sort.png");
    m_sortUp = load("://images/list_header_sort_asce_ord.png");
    m_sortDown = load("://images/list_header_sort_desc_ord.png");
    // The pictures have clear margins: a title may come as close to the next
    // column as their drawn part allows.
    m_markRight = 0;
    // The widest of the three counts for all of them, so the title's room does not change with the
    // sort order.
    for (const QPixmap *picture : {&m_sortNeutral, &m_sortUp, &m_sortDown})
        m_markRight = qMax(m_markRight, drawnRight(*picture));
    // With nothing drawn, or a result beyond the icon's size, the full 16 pixels are reserved.
    if (m_markRight == 0 || m_markRight > 16)
        m_markRight = 16;
}

void FileListHeader::setSortOrder(int column, int order)
{
    if (order == m_sortOrder && column == m_sortColumn)
        return;
    m_sortOrder = order;
    // Order 0 means unsorted, so no column is remembered then. At most one column is sorted at a
    // time, and sortOrder answers 0 for the others.
    m_sortColumn = order != 0 ? column : -1;
    update();
}

void FileListHeader::resetSort()
{
    m_sortOrder = 0;
    m_sortColumn = -1;
    update();
}

int FileListHeader::sortOrder(int column) { return column == m_sortColumn ? m_sortOrder : 0; }

const QPixmap &FileListHeader::sortIconFor(int column) const
{
    const int order = column == m_sortColumn ? m_sortOrder : 0;
    // Order 1 sorts ascending and shows the downward picture, as users of
    // file managers read it ("smallest first, growing downwards").
    return order == 2 ? m_sortUp : order == 1 ? m_sortDown : m_sortNeutral;
}

// Four pixels of gap plus the drawn part of the indicator, so 16 for a drawn part of 12. The last
// column carries no indicator and reserves nothing.
int FileListHeader::markSpace(int column) const { return column < m_titles.size() - 1 ? 4 + m_markRight : 0; }

int FileListHeader::titleIndent(int column) const
{
    // A column too narrow for its title and indicator gives the title part of
    // its indent (down to 4 pixels) before the title is cut.
    const int need = textWidth(m_titles.value(column)) + markSpace(column) + m_textMarginRight;
    // With a title of 60, mark space 16, right margin 8 and left margin 20, a column of 100 leaves
    // an indent of 16, and one of 80 gets the least indent of 4. The inner qMin keeps the lower
    // bound from exceeding the upper when the margin itself is below 4.
    return qBound(qMin(4, m_textMarginLeft), columnWidth(column) - need, m_textMarginLeft);
}

int FileListHeader::titleLeft(int column) const { return columnLeft(column) + titleIndent(column); }

int FileListHeader::titleRoom(int column) const
{
    // Every column but the last keeps the room of its sort indicator: a cut
    // title, never an indicator hidden under the next column.
    return columnWidth(column) - titleIndent(column) - markSpace(column) - m_textMarginRight;
}

QRect FileListHeader::sortIconRect(int column) const
{
    if (column < 0 || column >= m_titles.size() - 1)
        return {};
    // Measured from the title as shown, not as given, so the indicator follows directly after the
    // ellipsis of a cut title.
    const int x = titleLeft(column) + textWidth(shownTitle(column)) + 4;
    return QRect(x, (height() - 16) / 2, 16, 16);
}

QRect FileListHeader::sortMarkRect(int column) const
{
    const QRect box = sortIconRect(column);
    // The same box without the clear margin on the right of the pictures. The null rectangle of a
    // column without an indicator is passed through.
    return box.isNull() ? box : QRect(box.topLeft(), QSize(m_markRight, box.height()));
}

void FileListHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = listFont();
    p.setFont(font);
    const int n = m_titles.size();
    for (int c = 0; c < n; ++c) {
        const QColor bg = (m_pressed && c == m_hoverColumn) ? QColor(207, 207, 207)
                          : c == m_hoverColumn              ? QColor(230, 230, 230)
                                                            : QColor(241, 241, 241);
        const QRectF cell(columnLeft(c), 0, columnWidth(c), height());
        // Pen and brush share the colour, so the rounded shape shows no outline.
        p.setPen(bg);
        p.setBrush(bg);
        if (c == 0 || c == n - 1) {
            // This rounds all four corners, but only the outer ones of the header should be round,
            // so the inner half is painted over. A single column is both first and last and keeps
            // all its corners.
            p.drawRoundedRect(cell, 4, 4);
            if (n > 1) {
                // square off the inner side
                const QRectF half = c == 0 ? QRectF(cell.center().x(), 0, cell.width() / 2, height())
                                           : QRectF(cell.left(), 0, cell.width() / 2, height());
                p.fillRect(half, bg);
            }
        } else {
            p.fillRect(cell, bg);
        }
        p.setPen(QColor(0x66, 0x66, 0x66));
        drawTitle(p, c);
        const QPixmap &icon = sortIconFor(c);
        if (c < n - 1 && !icon.isNull())
            p.drawPixmap(sortIconRect(c), icon);
    }
}

void FileListHeader::mouseMoveEvent(QMouseEvent *event)
{
    // The base class goes first because it updates the drag and boundary flags tested next. Over a
    // boundary or in a drag the hover colour stays where it was.
    MultiColumnListHeader::mouseMoveEvent(event);
    if (m_dragging || m_overBoundary)
        return;
    // While a button is held, moves arrive from outside the header too; a y beyond its height
    // counts as no column.
    const int c = event->pos().y() >= 0 && event->pos().y() < height() ? columnAt(event->pos().x()) : -1;
    if (c != m_hoverColumn) {
        m_hoverColumn = c;
        update();
    }
}

void FileListHeader::mousePressEvent(QMouseEvent *event)
{
    if (m_overBoundary)
        m_dragging = true;
    else
        m_pressed = true;
    update();
    event->accept();
}

void FileListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The flag does not change during a drag, since the base move handler returns before it looks
    // for boundaries. Releasing after a drag therefore ends here and does not sort a column.
    if (m_overBoundary) {
        m_dragging = false;
        return;
    }
    const int c = columnAt(event->pos().x());
    // The column under the pointer at release counts, not the one pressed. The last column sends
    // no click, matching its missing indicator.
    if (c >= 0 && c < m_titles.size() - 1)
        emit onClickedColumnHeader(c);
    m_pressed = false;
    update();
}

void FileListHeader::leaveEvent(QEvent *event)
{
    MultiColumnListHeader::leaveEvent(event);
    m_hoverColumn = -1;
    update();
}

void FileListHeader::resizeEvent(QResizeEvent *event)
{
    MultiColumnListHeader::resizeEvent(event);
    // The icons were scaled for one pixel ratio; a resize is the occasion on which a changed ratio
    // is noticed and they are made anew.
    if (!qFuzzyCompare(devicePixelRatioF(), m_dpr)) {
        loadSortIcons();
        update();
    }
}

// ---------------------------------------------------------------- view

FmRecyclerMultiColumnListView::FmRecyclerMultiColumnListView(QWidget *parent) : QWidget(parent)
{
    m_area = new MultiColumnScrollArea(this);
    m_content = new QWidget(m_area->viewport());
    m_content->setObjectName(QStringLiteral("scroll_content_widget"));
    // The selector names this one widget, so the white background does not spread to the rows and
    // cells inside it.
    m_content->setStyleSheet(QStringLiteral("QWidget#scroll_content_widget{background:#FFFFFF}"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    m_header = new MultiColumnListHeader(this);
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FmRecyclerMultiColumnListView::onVScrollBarChanged);
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FmRecyclerMultiColumnListView::onHScrollBarChanged);
    connectHeader();
    // Queued, so a relayout asked for through notifyUpdate runs after the caller has returned to
    // the event loop, and several requests can share it.
    connect(this, &FmRecyclerMultiColumnListView::sigUpdate, this, &FmRecyclerMultiColumnListView::updateUI,
            Qt::QueuedConnection);
}

FmRecyclerMultiColumnListView::~FmRecyclerMultiColumnListView() = default;

void FmRecyclerMultiColumnListView::connectHeader()
{
    // A width set by the owner or dragged by the user is what the fit wants
    // (the fit itself changes widths without this signal).
    connect(m_header, &MultiColumnListHeader::onWidthChanged, this, [this] {
        m_wantedWidths.clear();
        for (int c = 0; c < m_header->columnCount(); ++c)
            m_wantedWidths << m_header->columnWidth(c);
    });
    connect(m_header, &MultiColumnListHeader::onWidthChanged, this, &FmRecyclerMultiColumnListView::notifyUpdate);
    connect(m_header, &MultiColumnListHeader::onClickedColumnHeader, this,
            &FmRecyclerMultiColumnListView::onHeaderClicked);
}

void FmRecyclerMultiColumnListView::setHeader(MultiColumnListHeader *header)
{
    if (!header || header == m_header)
        return;
    // The old header's connections vanish with it, so the new one is connected afresh. It is not
    // given a parent here, and it receives titles and height in setAdapter, so a replacement
    // belongs before that call.
    delete m_header;
    m_header = header;
    connectHeader();
}

void FmRecyclerMultiColumnListView::placeArea()
{
    m_area->setGeometry(0, m_headerHeight, width(), qMax(0, height() - m_headerHeight));
}

void FmRecyclerMultiColumnListView::setAdapter(FmRecyclerMultiColumnListViewAdapter *adapter)
{
    if (!adapter || adapter == m_adapter || m_adapter)
        return;
    m_adapter = adapter;
    adapter->setView(this);
    // Titles come before the relayout because they create the columns whose widths it needs.
    m_header->setColumnTitles(adapter->columnTitles());
    m_headerHeight = adapter->headerHeight();
    m_header->setHeaderHeight(m_headerHeight);
    placeArea();
    relayout();
}

void FmRecyclerMultiColumnListView::reloadColumnTitles()
{
    if (m_adapter)
        m_header->setColumnTitles(m_adapter->columnTitles());
}

QSize FmRecyclerMultiColumnListView::viewportSize() const
{
    // Worked out from the area's own size: a hidden area lays out its
    // viewport only when it is shown, and the rows are needed before that.
    const int extent = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    int w = m_area->width(), h = m_area->height();
    // Each scroll bar takes room that may make the other one necessary, hence two passes. Take an
    // area of 300 x 200, bars of 15, columns 295 wide and rows 220 high: the rows need the
    // vertical bar, that leaves 285 for 295, so the horizontal bar is needed too, and the second
    // pass gives 285 x 185.
    bool needH = m_totalWidth > w, needV = false;
    for (int pass = 0; pass < 2; ++pass) {
        h = m_area->height() - (needH ? extent : 0);
        needV = m_contentHeight > h;
        w = m_area->width() - (needV ? extent : 0);
        needH = m_totalWidth > w;
    }
    return QSize(qMax(0, w), qMax(0, h));
}

void FmRecyclerMultiColumnListView::updateScrollRanges()
{
    const QSize vp = viewportSize();
    QScrollBar *v = m_area->verticalScrollBar();
    QScrollBar *h = m_area->horizontalScrollBar();
    {
        // A range change can move a bar's value and report it, which would run updateItems in the
        // middle of a relayout.
        const QSignalBlocker bv(v), bh(h);
        v->setRange(0, qMax(0, m_contentHeight - vp.height()));
        v->setPageStep(qMax(1, vp.height()));
        v->setSingleStep(qMax(1, m_rowHeight));
        h->setRange(0, qMax(0, m_totalWidth - vp.width()));
        h->setPageStep(qMax(1, vp.width()));
        h->setSingleStep(20);
    }
    // With the bars' signals blocked the area never heard of the new ranges:
    // let it show or hide each bar for them now.
    m_area->setHorizontalScrollBarPolicy(m_area->horizontalScrollBarPolicy());
    // The content is shifted sideways only. Vertically it is no taller than the viewport, and
    // layoutItems subtracts the scroll value from the rows, so a long list needs no huge widget.
    m_content->setGeometry(-h->value(), 0, qMax(m_totalWidth, vp.width()), vp.height());
}

void FmRecyclerMultiColumnListView::setColumnsFitWidth(bool on)
{
    m_fitWidth = on;
    relayout();
}

void FmRecyclerMultiColumnListView::setFirstColumnMinimum(int width)
{
    m_firstMin = qMax(0, width);
    relayout();
}

void FmRecyclerMultiColumnListView::fitColumns()
{
    const int count = m_header->columnCount();
    if (count < 1)
        return;
    // The fit starts from the wanted widths, not from the current ones, so columns squeezed in a
    // narrow view widen again when it grows. Columns without a recorded wish use their present
    // width.
    QList<int> wanted = m_wantedWidths;
    for (int c = wanted.size(); c < count; ++c)
        wanted << m_header->columnWidth(c);
    // The room beside a vertical scroll bar when the rows need one.
    const int extent = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    const int room = m_area->width() - (m_contentHeight > m_area->height() ? extent : 0);
    constexpr int kLastMin = 80, kOtherMin = 48;
    int others = 0;
    for (int c = 0; c < count - 1; ++c)
        others += wanted[c];
    QList<int> shown = wanted.mid(0, count - 1);
    // Take a room of 400, wanted widths 300, 100 and 100 before the last column, and a first
    // minimum of 200. The factor is 320 / 500 = 0.64, which would give the first 192, so it gets
    // 200; the others share the remaining 120 and get 60 each. The last column then has its 80.
    if (others + kLastMin > room && others > 0 && !shown.isEmpty()) {
        // Names cut to a few letters are no longer told apart: the first
        // column shrinks with the others only down to its minimum.
        const double factor = double(qMax(0, room - kLastMin)) / others;
        const int rest = others - shown[0];
        shown[0] = qMax(kOtherMin, qMax(qMin(shown[0], m_firstMin), int(shown[0] * factor)));
        const double restFactor = rest > 0 ? double(qMax(0, room - kLastMin - shown[0])) / rest : 0.0;
        others = shown[0];
        for (int c = 1; c < shown.size(); ++c) {
            shown[c] = qMax(kOtherMin, int(shown[c] * restFactor));
            others += shown[c];
        }
    }
    for (int c = 0; c < count - 1; ++c)
        m_header->setColumnWidth(c, shown[c], false);
    // The last column takes what is left. When the minimums add up to more than the room, the
    // total exceeds the view and the horizontal bar appears.
    m_header->setColumnWidth(count - 1, qMax(kLastMin, room - others), false);
}

void FmRecyclerMultiColumnListView::relayout()
{
    if (!m_adapter)
        return;
    m_rowCount = m_adapter->rowCount();
    m_rowHeight = m_adapter->rowHeight();
    m_columnCount = m_adapter->columnCount();
    m_headerHeight = m_adapter->headerHeight();
    m_bottomPadding = m_adapter->bottomPadding();
    const QMargins cm = m_adapter->cellMargins();
    m_cellMargins = QMargins(qMax(1, cm.left()), qMax(1, cm.top()), qMax(1, cm.right()), qMax(1, cm.bottom()));
    m_header->setTextMargins(m_adapter->headerTextMargins());

    // Multiplied in 64 bits and then capped: 100 million rows of 30 pixels would be 3,000,000,000,
    // more than an int holds.
    const qint64 height64 = m_rowCount >= 1 && m_rowHeight >= 1
                                ? qint64(m_rowCount) * m_rowHeight + m_bottomPadding
                                : 0;
    m_contentHeight = int(qMin<qint64>(height64, std::numeric_limits<int>::max()));
    // Has to stand between the content height, from which it tells whether a vertical bar takes
    // room, and the total width, which it changes.
    if (m_fitWidth)
        fitColumns();
    m_totalWidth = m_header->totalWidth();
    m_header->setVisible(m_columnCount >= 1 && m_totalWidth >= 1 && m_headerHeight >= 1);
    placeArea();
    updateScrollRanges();

    if (m_rowCount >= 1 && m_columnCount >= 1 && m_rowHeight >= 1 && m_totalWidth >= 1 && m_contentHeight >= 1)
        updateItems(true);
    else
        dropAllRows();
}

void FmRecyclerMultiColumnListView::destroyRow(const RowHolder &holder, int position)
{
    // The cells are handed to the adapter before their container goes. The container is deleted
    // later because this can run inside one of its own mouse events, through an adapter that asks
    // for a relayout.
    for (int c = 0; c < holder.cells.size(); ++c)
        m_adapter->destroyCell(holder.cells[c], position, c);
    holder.container->deleteLater();
}

void FmRecyclerMultiColumnListView::dropAllRows()
{
    // The list is emptied first, so calls back into the view during the destruction find no rows.
    const QList<RowHolder> old = m_rowHolders;
    m_rowHolders.clear();
    for (int p = 0; p < old.size(); ++p)
        destroyRow(old[p], p);
}

void FmRecyclerMultiColumnListView::updateItems(bool rebind)
{
    if (!m_adapter || m_rowHeight < 1)
        return;
    const int rowCount = m_adapter->rowCount();
    const int first = m_area->verticalScrollBar()->value() / m_rowHeight;
    // Two extra rows cover those cut at the top and bottom: a height of 100 with rows of 30,
    // scrolled to 50, shows parts of rows 1 to 4, and the budget of 5 holds them.
    int budget = m_area->height() / m_rowHeight + 2;
    if (rowCount < first + budget)
        budget = qMax(0, rowCount - first);

    QList<RowHolder> kept, freed;
    for (const RowHolder &h : qAsConst(m_rowHolders)) {
        if (h.row >= first && h.row < first + budget)
            kept.append(h);
        else
            freed.append(h);
    }
    // Until the new list is set, rowOfContainer gives -1 and visibleRows is empty, so adapter code
    // called in between sees no half-built state.
    m_rowHolders.clear();
    m_adapter->startRebuildList();

    QList<RowHolder> next;
    next.reserve(budget);
    int k = 0;
    for (int row = first; row < first + budget; ++row) {
        if (k < kept.size() && kept[k].row == row) {
            RowHolder h = kept[k++];
            // Rows that stay in sight during scrolling still hold the right content and are left
            // alone. A relayout rebinds them, since the data behind the same row may have changed.
            if (rebind) {
                m_adapter->bindRowCells(row, &h.cells, m_columnCount);
                h.container->update();
            }
            next.append(h);
        } else if (!freed.isEmpty()) {
            // A container that scrolled out is taken over for the new row, so its cells are bound
            // even when rebind is false.
            RowHolder h = freed.takeLast();
            h.row = row;
            m_adapter->bindRowCells(row, &h.cells, m_columnCount);
            h.container->update();
            next.append(h);
        } else {
            RowHolder h;
            h.container = new ListViewItemContainer(this, m_content);
            h.row = row;
            m_adapter->createRowCells(row, &h.cells, h.container);
            h.container->show();
            for (QWidget *cell : qAsConst(h.cells))
                if (cell)
                    cell->show();
            next.append(h);
        }
    }
    for (int p = 0; p < freed.size(); ++p)
        destroyRow(freed[p], p);
    m_rowHolders = next;
    // Called with the new list in place but before the rows get their geometry, so cells the
    // adapter exchanges here are still picked up by layoutItems.
    m_adapter->onLayoutEnd();
    layoutHeader();
    layoutItems();
}

void FmRecyclerMultiColumnListView::layoutItems()
{
    const int top = m_area->verticalScrollBar()->value();
    for (const RowHolder &h : qAsConst(m_rowHolders)) {
        // Relative to the top of the viewport: row 10 of height 30 lies at y 10 when scrolled to
        // 290.
        h.container->setGeometry(0, h.row * m_rowHeight - top, m_totalWidth, m_rowHeight);
        int x = 0;
        for (int c = 0; c < h.cells.size(); ++c) {
            const int w = m_header->columnWidth(c);
            if (QWidget *cell = h.cells[c]) {
                // Binding may put another widget into the cell list. It is adopted here, and shown
                // again because setParent hides a widget.
                if (cell->parentWidget() != h.container) {
                    cell->setParent(h.container);
                    cell->show();
                }
                cell->setGeometry(x + m_cellMargins.left(), m_cellMargins.top(),
                                  w - m_cellMargins.left() - m_cellMargins.right(),
                                  m_rowHeight - m_cellMargins.top() - m_cellMargins.bottom());
            }
            // Advances for an empty cell as well, which keeps later cells under their header
            // columns.
            x += w;
        }
    }
}

void FmRecyclerMultiColumnListView::layoutHeader()
{
    if (m_headerHeight < 1) {
        m_header->hide();
        return;
    }
    m_header->show();
    // The header lies outside the scroll area, so it has to follow the horizontal bar by hand.
    m_header->move(-m_area->horizontalScrollBar()->value(), 0);
    m_header->raise();
}

int FmRecyclerMultiColumnListView::rowOfContainer(ListViewItemContainer *container) const
{
    if (!container)
        return -1;
    for (int p = 0; p < m_rowHolders.size(); ++p)
        if (m_rowHolders[p].container == container)
            return p;
    return -1;
}

QList<int> FmRecyclerMultiColumnListView::visibleRows() const
{
    QList<int> rows;
    // isHidden asks whether the cell itself was hidden, so the rows are listed even while the
    // window is not on screen.
    for (const RowHolder &h : m_rowHolders)
        if (!h.cells.isEmpty() && h.cells.first() && !h.cells.first()->isHidden())
            rows.append(h.row);
    return rows;
}

void FmRecyclerMultiColumnListView::notifyUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    emit sigUpdate();
}

void FmRecyclerMultiColumnListView::updateUI()
{
    relayout();
    // Cleared after the layout, so a request made during it does not queue another round.
    m_updatePending = false;
}

void FmRecyclerMultiColumnListView::onVScrollBarChanged(int)
{
    updateItems(false);
}

void FmRecyclerMultiColumnListView::onHScrollBarChanged(int val)
{
    // The rows are children of the content and move along with it, so no row is laid out again.
    m_content->move(-val, 0);
    layoutHeader();
}

void FmRecyclerMultiColumnListView::onHeaderClicked(int column)
{
    // Clicks step through 0, 1, 2 and back to 0. A column that is not the sorted one reports 0 and
    // so starts with 1. The header is updated before the adapter sorts.
    const int order = (m_header->sortOrder(column) + 1) % 3;
    m_header->setSortOrder(column, order);
    if (m_adapter)
        m_adapter->sortByColumn(column, order);
}

// Resets the header's indicator alone; the adapter is not asked to sort.
void FmRecyclerMultiColumnListView::onReset() { m_header->resetSort(); }

void FmRecyclerMultiColumnListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The area needs its new size before the relayout, because the column fit reads the area's
    // width earlier than relayout places the area itself.
    placeArea();
    relayout();
}
