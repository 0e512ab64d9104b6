/*
 * Supplies made-up data to the recycling views and records how they ask for it. Callbacks append a
 * line to the adapter's log, and creating or destroying a widget moves a live counter, so a test
 * can compare exact call sequences and detect leaked widgets. Grid tiles start empty and wait for
 * a bind unless fillOnCreate is set, while table cells and tree rows are filled as soon as they
 * are made. The tree answers from a flat row list that forEachVisibleRow() rebuilds, so that call
 * has to come before rows are created or queried.
 */
#include "ViewTestAdapters.h"

#include <QHBoxLayout>
#include <QVariant>
#include <QToolButton>
#include <QVBoxLayout>

#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"

namespace viewtest {

// The space after the prefix makes it match a whole call name: "bind" counts "bind 4" but not
// "bindRowCells 4", and "create" does not count "createHandle collapse".
int CallLog::count(const QString &prefix) const
{
    int n = 0;
    for (const QString &l : lines)
        if (l == prefix || l.startsWith(prefix + ' '))
            ++n;
    return n;
}

// ---------------------------------------------------------------- grid

namespace {
// Long names keep their start and their suffix.
void setCaption(QWidget *tile, const QString &text, int width)
{
    auto *label = tile->findChild<QLabel *>("caption");
    // For a tile 160 wide the text gets 140 pixels, which fits between the side margins of 8 each.
    // The tooltip keeps the full text.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, width - 20));
    label->setToolTip(text);
}
} // namespace

QSize GridAdapter::itemSize()
{
    log.add("itemSize");
    return m_size;
}

int GridAdapter::itemCount()
{
    log.add("itemCount");
    return m_count;
}

QWidget *GridAdapter::createItemWidget(int index, FmRecyclerViewBase *view)
{
    log.add(QString("create %1").arg(index));
    auto *tile = new QWidget(view->widget());
    tile->setObjectName("tile");
    tile->setAttribute(Qt::WA_StyledBackground);
    // The #tile selector limits the frame to the tile itself; a plain QWidget rule would also
    // apply to the labels inside it.
    tile->setStyleSheet("QWidget#tile{background:#F7F9FB;border:1px solid #E1E6EB;border-radius:6px}");
    auto *box = new QVBoxLayout(tile);
    box->setContentsMargins(8, 10, 8, 8);
    auto *pic = new QLabel(tile);
    pic->setObjectName("picture");
    pic->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(tile);
    text->setObjectName("caption");
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setStyleSheet("color:#333333;font-size:13px");
    box->addWidget(pic, 1);
    box->addWidget(text);
    // Marks a tile that has been created but not bound. Tests read this property to learn which
    // item a tile shows.
    tile->setProperty("index", -1);
    ++liveWidgets;
    if (fillOnCreate) {
        tile->setProperty("index", index);
        setCaption(tile, caption ? caption(index) : QString("Item %1").arg(index), m_size.width());
        if (picture)
            pic->setPixmap(picture(index));
    }
    return tile;
}

void GridAdapter::destroyItemWidget(QWidget *w)
{
    // The index has to be read before the widget is deleted; -1 stands for a tile that was not
    // bound, or for no widget.
    log.add(QString("destroy %1").arg(w ? w->property("index").toInt() : -1));
    --liveWidgets;
    delete w;
}

void GridAdapter::bindItemWidget(QWidget *w, int index)
{
    // Logged ahead of the guard, so a request for an index past the end is recorded even though it
    // changes nothing.
    log.add(QString("bind %1").arg(index));
    if (!w || index >= m_count)
        return;
    w->setProperty("index", index);
    setCaption(w, caption ? caption(index) : QString("Item %1").arg(index), m_size.width());
    if (picture)
        w->findChild<QLabel *>("picture")->setPixmap(picture(index));
}

// ---------------------------------------------------------------- table

int TableAdapter::headerHeight()
{
    log.add("headerHeight");
    return m_headerHeight;
}

QStringList TableAdapter::columnTitles()
{
    log.add("columnTitles");
    return titles;
}

int TableAdapter::rowHeight()
{
    log.add("rowHeight");
    return m_rowHeight;
}

int TableAdapter::rowCount()
{
    log.add("rowCount");
    return m_rows;
}

int TableAdapter::columnCount()
{
    log.add("columnCount");
    return titles.size();
}

int TableAdapter::bottomPadding()
{
    log.add("bottomPadding");
    return FmRecyclerMultiColumnListViewAdapter::bottomPadding();
}

QMargins TableAdapter::cellMargins()
{
    log.add("cellMargins");
    return FmRecyclerMultiColumnListViewAdapter::cellMargins();
}

QMargins TableAdapter::headerTextMargins()
{
    log.add("headerTextMargins");
    return QMargins(12, 0, 0, 0);
}

// Sorting is simulated by reading the records backwards for order 2; orders 0 and 1 leave them as
// they are, whatever the column. With 1000 rows, row 0 then shows record 999 and row 999 shows
// record 0.
int TableAdapter::dataRow(int row) const { return m_sortOrder == 2 ? m_rows - 1 - row : row; }

// Shared by creation and binding, so a reused cell ends up like a new one. It chooses the cell's
// structure by the same test as createCell(), so icon must be set before the first cells are made:
// a plain label has no "icon" child to find.
void TableAdapter::fill(QWidget *cell, int row, int column)
{
    // The property holds the row in the list, not the record that sorting maps it to.
    cell->setProperty("row", row);
    const int r = dataRow(row);
    const QString t = text ? text(r, column) : QString("r%1 c%2").arg(r).arg(column);
    if (column == 0 && icon) {
        cell->findChild<QLabel *>("icon")->setPixmap(icon(r));
        cell->findChild<QLabel *>("name")->setText(t);
    } else {
        static_cast<QLabel *>(cell)->setText(t);
    }
}

QWidget *TableAdapter::createCell(int row, int column, QWidget *parent)
{
    log.add(QString("createCell %1 %2").arg(row).arg(column));
    auto *label = new QLabel(parent);
    label->setStyleSheet("color:#333333;font-size:13px");
    if (column == 0 && icon) {
        // a picture and the name side by side
        auto *box = new QHBoxLayout(label);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(8);
        auto *pic = new QLabel(label);
        pic->setObjectName("icon");
        pic->setFixedSize(20, 20);
        auto *name = new QLabel(label);
        name->setObjectName("name");
        name->setStyleSheet("color:#333333;font-size:13px");
        box->addWidget(pic);
        box->addWidget(name, 1);
    }
    ++liveCells;
    // Filled here because a newly made row gets no separate bind call from the view.
    fill(label, row, column);
    return label;
}

void TableAdapter::destroyCell(QWidget *cell, int position, int column)
{
    log.add(QString("destroyCell %1 %2").arg(position).arg(column));
    --liveCells;
    delete cell;
}

void TableAdapter::createRowCells(int row, QList<QWidget *> *cells, QWidget *container)
{
    log.add(QString("createRowCells %1").arg(row));
    // The base class builds the row by calling createCell() for each column, so those lines follow
    // this one in the log.
    FmRecyclerMultiColumnListViewAdapter::createRowCells(row, cells, container);
}

// Left out of the log on purpose of counting: rebinding a row shows up as the one bindRowCells
// line.
void TableAdapter::bindCell(QWidget *cell, int row, int column) { fill(cell, row, column); }

void TableAdapter::bindRowCells(int row, QList<QWidget *> *cells, int columnCount)
{
    log.add(QString("bindRowCells %1").arg(row));
    FmRecyclerMultiColumnListViewAdapter::bindRowCells(row, cells, columnCount);
}

void TableAdapter::onItemClicked(int row)
{
    log.add(QString("clicked %1").arg(row));
    current = row;
}

void TableAdapter::onCustomContextMenuRequestedFromListView(int row, int x, int y)
{
    log.add(QString("menu %1 %2 %3").arg(row).arg(x).arg(y));
}

// Turns the clicked row into its position among the rows the view holds now. If the first held row
// is 100 and row 103 is current, the result is 3; it is -1 when nothing was clicked or the row has
// been scrolled away.
int TableAdapter::currentRow()
{
    if (!view || current < 0)
        return -1;
    const QList<RowHolder> &holders = view->rowHolders();
    for (int p = 0; p < holders.size(); ++p)
        if (holders[p].row == current)
            return p;
    return -1;
}

// No data is moved: the new order takes effect when the rows are filled again through dataRow().
// notifyUpdate() defers that to the event loop, so the old texts stay until it runs.
void TableAdapter::sortByColumn(int column, int order)
{
    log.add(QString("sort %1 %2").arg(column).arg(order));
    sorts.append({column, order});
    m_sortColumn = column;
    m_sortOrder = order;
    if (view)
        view->notifyUpdate();
}

// ---------------------------------------------------------------- tree

TreeAdapter::TreeAdapter() = default;
TreeAdapter::~TreeAdapter() = default;

int TreeAdapter::rowHeight()
{
    log.add("rowHeight");
    return 34;
}

int TreeAdapter::rowSpacing()
{
    log.add("rowSpacing");
    return 2;
}

// The two kinds differ in their arrow, down for collapse and right for expand. Nothing is
// connected here; a click reaches this adapter through toggleRow().
QAbstractButton *TreeAdapter::createHandleButton(QWidget *parent, bool collapseHandle)
{
    log.add(QString("createHandle %1").arg(collapseHandle ? "collapse" : "expand"));
    auto *b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setArrowType(collapseHandle ? Qt::DownArrow : Qt::RightArrow);
    b->setStyleSheet("QToolButton{border:none;background:transparent}");
    return b;
}

QWidget *TreeAdapter::createItemWidget(int row, QWidget *parent)
{
    log.add(QString("create %1").arg(row));
    auto *w = new QWidget(parent);
    auto *box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    auto *pic = new QLabel(w);
    pic->setObjectName("picture");
    pic->setFixedSize(20, 20);
    auto *text = new QLabel(w);
    text->setObjectName("caption");
    text->setStyleSheet("color:#333333;font-size:13px");
    box->addWidget(pic);
    box->addWidget(text, 1);
    ++liveWidgets;
    fill(w, row);
    return w;
}

void TreeAdapter::destroyItemWidget(QWidget *w)
{
    log.add("destroy");
    --liveWidgets;
    delete w;
}

QSize TreeAdapter::handleSize()
{
    log.add("handleSize");
    return QSize(16, 16);
}

int TreeAdapter::handleSpacing()
{
    log.add("handleSpacing");
    return 4;
}

QMargins TreeAdapter::contentMargins()
{
    log.add("contentMargins");
    return QMargins(4, 4, 4, 4);
}

// Flattens the tree in display order with an explicit stack. Nodes are pushed last to first so
// that the first is popped first: One with a child, then Two, gives One, Child, Two. Children of a
// collapsed node are not visited.
void TreeAdapter::forEachVisibleRow(const RowVisitor &callback)
{
    log.add("forEachVisibleRow");
    m_rows.clear();
    QList<Row> stack;
    for (int i = root.children.size() - 1; i >= 0; --i)
        stack.append({root.children[i], 0});
    while (!stack.isEmpty()) {
        const Row r = stack.takeLast();
        m_rows.append(r);
        if (r.node->expanded)
            for (int i = r.node->children.size() - 1; i >= 0; --i)
                stack.append({r.node->children[i], r.depth + 1});
    }
    // The callbacks start after the list is complete, so a visitor that asks for depth() or
    // expandState() meanwhile gets answers for the new rows.
    for (const Row &r : qAsConst(m_rows))
        callback(r.depth, 180);
}

void TreeAdapter::fill(QWidget *w, int row)
{
    // A row outside the last flattened list leaves the widget as it was.
    if (row < 0 || row >= m_rows.size())
        return;
    const Node *n = m_rows[row].node;
    w->setProperty("row", row);
    w->findChild<QLabel *>("picture")->setPixmap(n->picture);
    // A negative count means there is none to show; zero is still printed, as in "Name (0)".
    w->findChild<QLabel *>("caption")->setText(n->count >= 0 ? QString("%1 (%2)").arg(n->caption).arg(n->count)
                                                              : n->caption);
}

void TreeAdapter::bindItemWidget(QWidget *w, int row)
{
    log.add(QString("bind %1").arg(row));
    fill(w, row);
}

void TreeAdapter::requestUpdate() { log.add("requestUpdate"); }

void TreeAdapter::relayoutView()
{
    // A view that is not visible is left alone, so no callbacks are triggered on it.
    if (view && view->isVisible())
        view->relayout();
}

// Returns 0 for a row without children or out of range, 1 for an expanded row and 2 for a
// collapsed one. The children decide first, so an expanded flag on a leaf has no effect.
int TreeAdapter::expandState(int row)
{
    log.add(QString("expandState %1").arg(row));
    if (row < 0 || row >= m_rows.size() || m_rows[row].node->children.isEmpty())
        return 0;
    return m_rows[row].node->expanded ? 1 : 2;
}

int TreeAdapter::depth(int row)
{
    log.add(QString("depth %1").arg(row));
    return row >= 0 && row < m_rows.size() ? m_rows[row].depth : 0;
}

void TreeAdapter::toggleRow(int row, bool fromCollapseHandle)
{
    log.add(QString("toggle %1 %2").arg(row).arg(fromCollapseHandle));
    // Sets the state from the handle used instead of flipping it, so a repeated click on the same
    // handle changes nothing more. The flat list still holds the old rows until
    // forEachVisibleRow() runs again.
    if (row >= 0 && row < m_rows.size())
        m_rows[row].node->expanded = !fromCollapseHandle;
}

} // namespace viewtest
