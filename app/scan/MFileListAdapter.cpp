/*
 * Shows one list of nodes in five columns, optionally sorted. m_sourceRows is borrowed from a
 * folder or a caller, m_sortedRows is an owned copy that exists only while a sort is active, and
 * m_shownRows points at whichever is displayed. bindCell() fills new and reused cells alike,
 * reading the record through keysOf(). After each layout onLayoutEnd() notes which node sits in
 * which cell, and the check-box methods work from those notes. A new folder, row list or manager
 * drops the sort and the current node first.
 */
#include "MFileListAdapter.h"

#include <QVariant>
#include <QCheckBox>

#include "MCheckBox.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include "FileIconCache.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmResources.h"
#include "MIODevice.h"
#include "MKrintoSDK.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"

ItemFirstColumn::ItemFirstColumn(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 0, 0);
    m_checkBox = new MCheckBox(this);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(20, 20);
    // Shortened in the middle, so the end of a long name with its suffix stays readable.
    m_name = new MElidedLabel(this, Qt::ElideMiddle);
    m_name->setProperty("type", QStringLiteral("filelist_text0"));
    layout->addWidget(m_checkBox);
    layout->addSpacing(4);
    layout->addWidget(m_icon);
    layout->addSpacing(6);
    layout->addWidget(m_name);
    m_mark = new QLabel(this);
    m_mark->setObjectName(QStringLiteral("DataMark"));
    m_mark->setStyleSheet(QStringLiteral("QLabel#DataMark { color: #B86E00; background: #FFF1D6; border-radius: 3px;"
                                         " padding: 0px 4px; margin-left: 6px; }"));
    // Hidden until bindCell() has a mark to show; a hidden label takes no space in the layout.
    m_mark->hide();
    layout->addWidget(m_mark);
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Queued, so the change is handed on from the event loop, after the box has finished its own
    // click handling.
    connect(m_checkBox, &QCheckBox::stateChanged, this, &ItemFirstColumn::onCheckBoxStateChanged,
            Qt::QueuedConnection);
}

MFileListAdapter::MFileListAdapter(QObject *parent) : QObject(parent)
{
    FmRegisterNodeMetaTypes();
    FmInitResources();
    m_folderIcon.load(QStringLiteral(":/images/folder_20.png"));
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &MFileListAdapter::refresh);
}

// The source list belongs to someone else; just the sorted copy is freed.
MFileListAdapter::~MFileListAdapter() { delete m_sortedRows; }

QStringList MFileListAdapter::columnTitles()
{
    // The order matches the column numbers in bindCell(). The blanks before "Name" are part of the
    // key the translation is looked up by.
    const char *titles[] = {QT_TRANSLATE_NOOP("MScanDialog", "     Name"), QT_TRANSLATE_NOOP("MScanDialog", "Size"),
                            QT_TRANSLATE_NOOP("MScanDialog", "Create Date"),
                            QT_TRANSLATE_NOOP("MScanDialog", "Change Date"), QT_TRANSLATE_NOOP("MScanDialog", "Path")};
    QStringList out;
    for (const char *t : titles)
        out << QCoreApplication::translate("MScanDialog", t);
    return out;
}

int MFileListAdapter::rowCount() { return m_shownRows ? m_shownRows->size() : 0; }

// Null for a row out of range or without a list. The click and menu methods pass that null on, so
// their receivers must expect it.
FileNodeFT *MFileListAdapter::nodeAt(int row) const
{
    if (!m_shownRows || row < 0 || row >= m_shownRows->size())
        return nullptr;
    return m_shownRows->at(row);
}

QWidget *MFileListAdapter::createCell(int row, int column, QWidget *parent)
{
    if (!nodeAt(row) || column < 0 || column > 4)
        return nullptr;
    QWidget *cell = nullptr;
    if (column == 0) {
        auto *first = new ItemFirstColumn(parent);
        first->checkBox()->setTristate(true);
        connect(first, &ItemFirstColumn::onCheckBoxStateChanged, this, &MFileListAdapter::onCheckBoxStateChanged,
                Qt::QueuedConnection);
        cell = first;
    } else {
        auto *label = new MElidedLabel(parent, column == 4 ? Qt::ElideMiddle : Qt::ElideRight);
        label->setProperty("type", column == 4 ? QStringLiteral("filelist_text1") : QStringLiteral("filelist_text0"));
        cell = label;
    }
    // A new cell takes the same path as a reused one, so both look the same.
    bindCell(cell, row, column);
    return cell;
}

// Deletes at once. The check box reports through queued connections, so its handler does not run
// inside the cell's own signal.
void MFileListAdapter::destroyCell(QWidget *cell, int, int) { delete cell; }

// False means there are no keys and out was not filled, so callers test the result before they
// read it. A reader that has been set replaces the engine and its checks.
bool MFileListAdapter::keysOf(FileNodeFT *node, MRowKeys *out) const
{
    if (!node || node->fileId == kNoRecordId)
        return false;
    if (m_reader) {
        m_reader(node, out);
        return true;
    }
    // Cells read only records the engine knows (the sort reads the nodes of
    // its own list, which all came from the engine).
    IMKrinto *root = MKrintoSDK::root();
    if (!root || node->fileId == 0 || !root->GetFileManagerFromFileID(node->fileId))
        return false;
    MEngineRowKeys(node, out);
    return true;
}

void MFileListAdapter::bindCell(QWidget *cell, int row, int column)
{
    FileNodeFT *n = nodeAt(row);
    if (!n || !cell)
        return;
    const QString dash = QStringLiteral("-");
    MRowKeys keys;
    if (column == 0) {
        auto *first = qobject_cast<ItemFirstColumn *>(cell);
        if (!first)
            return;
        const QString name = m_manager ? m_manager->nodeName(n) : QString();
        first->nameLabel()->setText(name);
        if (first->checkBox()->checkState() != n->checkState) {
            const bool was = first->checkBox()->blockSignals(true);
            first->checkBox()->setCheckState(Qt::CheckState(n->checkState));
            first->checkBox()->blockSignals(was);
        }
        // A file listed by name only: a faded icon, a grey name and why (the
        // cells are reused, so every row sets all three).
        const bool nameOnly = !n->isFolder && keysOf(n, &keys) && keys.nameOnly;
        if (n->isFolder) {
            first->iconLabel()->setPixmap(m_folderIcon);
        } else {
            const QIcon icon = FileIconCache::fileIconForName(name);
            first->iconLabel()->setPixmap(
                icon.isNull() ? QPixmap() : icon.pixmap(20, 20, nameOnly ? QIcon::Disabled : QIcon::Normal));
        }
        // Setting a style sheet makes Qt restyle the label, so it is done only on a change. A new
        // cell has no such property, which reads as false and matches its plain style.
        if (first->property("nameOnly").toBool() != nameOnly) {
            first->setProperty("nameOnly", nameOnly);
            first->nameLabel()->setStyleSheet(nameOnly ? QStringLiteral("color: #AAAAAA;") : QString());
        }
        // A file whose data is not all known, or is a guess: a mark says so.
        const FileDataMark mark = n->isFolder || nameOnly || !keysOf(n, &keys) ? FileDataMark()
                                                                                : FileDataMarkOf(keys.dataMarks);
        if (first->markLabel()->text() != mark.mark) {
            first->markLabel()->setText(mark.mark);
            first->markLabel()->setVisible(!mark.mark.isEmpty());
        }
        const QString tip = nameOnly ? NameOnlyFileNote() : mark.note;
        if (first->toolTip() != tip)
            first->setToolTip(tip);
        return;
    }
    auto *label = qobject_cast<MElidedLabel *>(cell);
    if (!label)
        return;
    switch (column) {
    case 1:
        // A folder shows a dash even if its record holds a size.
        label->setText(n->isFolder || !keysOf(n, &keys) ? dash : QtHelper::FormatSize(qint64(keys.size), true));
        break;
    case 2:
    case 3:
        if (!keysOf(n, &keys)) {
            label->setText(dash);
        } else {
            // 0 is a time the record does not have (none stored, or none a
            // calendar holds): no date, rather than 1970's first second.
            const qint64 t = column == 2 ? keys.createTime : keys.changeTime;
            // Three outcomes: a node without keys shows "-", a time of 0 shows nothing, and any
            // other value is taken as seconds since 1970 and shown in local time.
            label->setText(t == 0 ? QString()
                                  : QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        }
        break;
    case 4: {
        QString path;
        if (m_manager)
            m_manager->nodePath(&path, n);
        label->setText(path);
        break;
    }
    default:
        break;
    }
}

void MFileListAdapter::onItemClicked(int row)
{
    emit onItemClicked(nodeAt(row));
}

void MFileListAdapter::onItemDoubleClickedFromListView(int row)
{
    emit onItemDoubleClicked(nodeAt(row));
}

void MFileListAdapter::onCustomContextMenuRequestedFromListView(int row, int x, int y)
{
    emit onCustomContextMenuRequested(nodeAt(row), x, y);
}

// Gives the position among the rows laid out last, not in the whole list. With rows 40 to 49 laid
// out in order, a current node in row 42 gives 2. A node outside them gives -1.
int MFileListAdapter::currentRow()
{
    if (!m_currentNode)
        return -1;
    for (int i = 0; i < m_rowRecords.size(); ++i)
        if (m_rowRecords[i].node == m_currentNode)
            return i;
    return -1;
}

// Rebuilt after each layout, because scrolling binds cells to other rows. With stale records a
// check-box change would be reported for the wrong node.
void MFileListAdapter::onLayoutEnd()
{
    m_rowRecords.clear();
    if (!view)
        return;
    for (const RowHolder &h : view->rowHolders()) {
        RowRecord r;
        r.node = nodeAt(h.row);
        r.firstCell = h.cells.isEmpty() ? nullptr : qobject_cast<ItemFirstColumn *>(h.cells.first());
        r.row = h.row;
        m_rowRecords.append(r);
    }
}

void MFileListAdapter::sortByColumn(int column, int order)
{
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // Back to unsorted: the copy is dropped and the source list is shown again in its own order.
    if (order == 0 || column == -1) {
        delete m_sortedRows;
        m_sortedRows = nullptr;
        m_shownRows = m_sourceRows;
        m_sortColumn = -1;
    } else if (m_sourceRows) {
        // The copy keeps the source untouched, as it may be a folder's own children list. A later
        // sort by another column reorders the same copy.
        if (!m_sortedRows)
            m_sortedRows = new QList<FileNodeFT *>(*m_sourceRows);
        // The shown texts of rows without a record, read here on the GUI thread.
        QHash<const FileNodeFT *, QString> texts;
        if (column == MRowComparator::Name && m_manager)
            for (FileNodeFT *n : *m_sortedRows)
                if (n->fileId == kNoRecordId)
                    texts.insert(n, m_manager->nodeName(n));
        const MRowComparator cmp(column, order, m_reader ? m_reader : &MEngineRowKeys, &texts);
        MFileListSort::sortRows(m_sortedRows, cmp, m_sortThreads, &m_lastSort);
        m_shownRows = m_sortedRows;
    }
    if (view)
        view->notifyUpdate();
}

// The view is told last, when the row pointers are already null and rowCount() gives 0.
// m_shownRows may point at the sorted copy, so it must not outlive it.
void MFileListAdapter::resetKeepingManager()
{
    m_folderNode = nullptr;
    m_currentNode = nullptr;
    m_shownRows = nullptr;
    m_sourceRows = nullptr;
    m_rowRecords.clear();
    delete m_sortedRows;
    m_sortedRows = nullptr;
    m_sortOrder = 0;
    m_sortColumn = -1;
    if (view)
        view->onReset();
}

void MFileListAdapter::reset(bool notify)
{
    resetKeepingManager();
    m_manager = nullptr;
    if (notify && view)
        view->notifyUpdate();
}

void MFileListAdapter::setManager(FileSystemMgr *mgr)
{
    if (mgr == m_manager)
        return;
    // Resets without notifying, since refresh() below does that once the new manager is in place
    // to supply names and paths.
    reset(false);
    m_manager = mgr;
    refresh();
}

void MFileListAdapter::setFolder(FileNodeFT *folder)
{
    if (folder == m_folderNode)
        return;
    resetKeepingManager();
    m_folderNode = folder;
    // Borrows the folder's own list, so files added to it later are found by refresh(). A folder
    // without a list shows no rows.
    m_sourceRows = m_shownRows = folder ? folder->children : nullptr;
    refresh();
}

// The list stays the caller's and must live as long as it is shown. Pointers are compared, not
// contents: after a change to the same list, call refresh() instead.
void MFileListAdapter::setRows(QList<FileNodeFT *> *rows)
{
    if (rows == m_sourceRows)
        return;
    resetKeepingManager();
    m_sourceRows = m_shownRows = rows;
    refresh();
}

void MFileListAdapter::setCurrentNode(FileNodeFT *node)
{
    if (node == m_currentNode)
        return;
    m_currentNode = node;
    refresh();
}

void MFileListAdapter::refresh()
{
    // Takes over rows added to the source since the sort. With 100 sorted and 130 source rows,
    // entries 100 to 129 are appended unsorted and stay at the end until the next sort. This needs
    // a source that grows only at its end.
    if (m_sortedRows && m_sourceRows && m_sourceRows->size() > m_sortedRows->size())
        m_sortedRows->append(m_sourceRows->mid(m_sortedRows->size()));
    if (view)
        view->notifyUpdate();
}

void MFileListAdapter::requestRefresh()
{
    // The first request starts the interval and later ones join it, so constant requests cannot
    // postpone the refresh.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start(kRefreshIntervalMs);
}

// Touches just the rows laid out at the moment; the others take their node's state when bindCell()
// next fills them.
void MFileListAdapter::refreshCheckStates()
{
    for (const RowRecord &r : m_rowRecords) {
        if (!r.node || !r.firstCell || r.firstCell->checkBox()->checkState() == r.node->checkState)
            continue;
        QCheckBox *box = r.firstCell->checkBox();
        const bool was = box->blockSignals(true);
        box->setCheckState(Qt::CheckState(r.node->checkState));
        box->blockSignals(was);
    }
}

void MFileListAdapter::onCheckBoxStateChanged(int newCheckState)
{
    // The sender is the first-column cell, and the records of the last layout lead from it to the
    // node. A cell that is not in them is ignored.
    for (const RowRecord &r : m_rowRecords) {
        if (!r.firstCell || r.firstCell != sender() || !r.node)
            continue;
        // A click on an unchecked box arrives as partly checked and is reported as checked. If the
        // node already has the wanted state, nothing is sent.
        const int state = newCheckState == Qt::PartiallyChecked ? Qt::Checked : newCheckState;
        if (state != r.node->checkState)
            emit checkStateChanged(r.node, Qt::CheckState(state));
        return;
    }
}
