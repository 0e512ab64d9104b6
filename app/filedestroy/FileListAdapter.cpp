/*
 * Keeps the rows of a virtualized list of shred targets as one flat list of records, in two
 * optional groups, each led by a header record. Index and count fields mark where the groups lie,
 * so inserts and removals have to move them along with the rows. The view asks for heights, keys
 * and widgets by row index, while a run's results come back with a record pointer. Removing a
 * record a run holds is put off until its release.
 */
#include "FileListAdapter.h"

#include "FmVirtualizedListView.h"
#include "QtHelper.h"
#include "RecordDataStorage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>

namespace {
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 34;

// Accepts both separators, since a former Recycle Bin path is written the Windows way:
// "C:\docs\old\" gives "old". Without a separator cut is -1 and the whole text comes back; "/"
// gives an empty name.
QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith('/') || p.endsWith('\\')))
        p.chop(1);
    const int cut = qMax(p.lastIndexOf('/'), p.lastIndexOf('\\'));
    return p.mid(cut + 1);
}
} // namespace

FileListAdapter::FileListAdapter(QObject *parent) : QObject(parent) {}

// The list owns its records, held ones included, so no run may still read them when the adapter
// goes.
FileListAdapter::~FileListAdapter() { qDeleteAll(m_rows); }

// Changes the rows without telling the view or sending the tick state: refresh() does both, once
// for many targets. Duplicates are not looked for here.
void FileListAdapter::addItem(const QString &path, const shredfs::ShredPath &location)
{
    const bool wasEmpty = m_rows.isEmpty();
    if (m_addedHeader < 0) {
        auto *header = new Item;
        header->kind = 0;
        header->checked = false;
        header->fileName = tr("My Added Files");
        // This header pushes a Recycle Bin header down by one, and the new record below does so
        // again: with bin rows alone in the list, m_recycleHeader goes from 0 to 1 to 2.
        m_rows.insert(0, header);
        m_addedHeader = 0;
        m_addedEnd = 1;
        if (m_recycleHeader >= 0)
            ++m_recycleHeader;
    }
    auto *item = new Item;
    item->filePath = path;
    item->location = location.status() == shredfs::ShredPath::NotRecorded ? shredfs::ShredPath::resolve(path) : location;
    item->fileName = lastComponent(path);
    item->modifyTime = QtHelper::FileModifiedTime(path);
    m_rows.insert(m_addedEnd, item);
    ++m_addedEnd;
    if (m_recycleHeader >= 0)
        ++m_recycleHeader;
    if (wasEmpty)
        emit onListEmptyStatusChanged();
}

void FileListAdapter::addRecycleBinItem(const QString &filePath, const QString &realFilePath)
{
    const bool wasEmpty = m_rows.isEmpty();
    if (m_recycleHeader < 0) {
        auto *header = new Item;
        header->kind = 0;
        header->checked = false;
        header->fileName = tr("Recycle Bin Files");
        m_recycleHeader = m_rows.size();
        m_rows.append(header);
        // The count includes the header, so 1 means that no entry is left and the header has to go
        // too.
        m_recycleCount = 1;
    }
    auto *item = new Item;
    item->checked = false;
    item->filePath = filePath;
    item->realFilePath = realFilePath;
    item->location = shredfs::ShredPath::resolve(realFilePath);
    item->fileName = lastComponent(filePath);
    item->modifyTime = QtHelper::FileModifiedTime(realFilePath);
    m_rows.append(item);
    ++m_recycleCount;
    if (wasEmpty)
        emit onListEmptyStatusChanged();
}

void FileListAdapter::onFindRecycleBinFiles(QStringList filePaths, QStringList realFilePaths)
{
    const int n = qMin(filePaths.size(), realFilePaths.size());
    for (int i = 0; i < n; ++i)
        addRecycleBinItem(filePaths[i], realFilePaths[i]);
    if (n > 0) {
        relayoutLater();
        updateCheckState();
    }
}

void FileListAdapter::clearRecycleBinItems()
{
    if (m_recycleHeader < 0)
        return;
    bool removed = false;
    // Entries a running shred still reads stay until their result arrives.
    for (int i = m_rows.size() - 1; i > m_recycleHeader; --i) {
        // Going backwards keeps the indexes still to visit valid after a removal.
        Item *item = m_rows[i];
        if (m_held.contains(item)) {
            m_removeWhenReleased.insert(item);
            continue;
        }
        m_rows.removeAt(i);
        delete item;
        --m_recycleCount;
        removed = true;
    }
    if (m_recycleCount == 1) {
        delete m_rows.takeAt(m_recycleHeader);
        m_recycleHeader = -1;
        m_recycleCount = 0;
        removed = true;
    }
    if (m_rows.isEmpty())
        emit onListEmptyStatusChanged();
    if (removed) {
        relayoutLater();
        updateCheckState();
    }
}

// The pointer is looked up among the rows before it is read, so null or a record already deleted
// is ignored. A held record is noted here and goes on its release.
void FileListAdapter::removeItem(Item *item)
{
    const int index = m_rows.indexOf(item);
    if (index < 0 || index == m_addedHeader || index == m_recycleHeader || item->kind == 0)
        return;
    if (m_held.contains(item)) {
        m_removeWhenReleased.insert(item);
        return;
    }
    dropRow(index);
}

// Takes out one entry, then a header left without entries. With rows header, a, bin header, x,
// dropping a moves m_addedEnd and m_recycleHeader from 2 to 1; the lone first header then goes as
// well, and m_recycleHeader ends at 0.
void FileListAdapter::dropRow(int index)
{
    if (m_addedHeader >= 0 && index >= m_addedHeader && index < m_addedEnd) {
        --m_addedEnd;
        if (m_recycleHeader > 0)
            --m_recycleHeader;
    } else {
        --m_recycleCount;
    }
    Item *item = m_rows.takeAt(index);
    m_held.remove(item);
    m_removeWhenReleased.remove(item);
    delete item;
    relayoutLater();
    updateCheckState();
    if (m_recycleHeader >= 0 && m_recycleCount == 1) {
        delete m_rows.takeAt(m_recycleHeader);
        m_recycleHeader = -1;
        m_recycleCount = 0;
    }
    if (m_addedHeader >= 0 && m_addedEnd == 1) {
        delete m_rows.takeAt(m_addedHeader);
        m_addedHeader = -1;
        m_addedEnd = 0;
        if (m_recycleHeader > 0)
            --m_recycleHeader;
    }
    if (m_rows.isEmpty())
        emit onListEmptyStatusChanged();
}

bool FileListAdapter::contains(const QString &path) const
{
    // Names keep their case on this system: /a/X and /a/x are two files.
    for (int i = m_addedHeader + 1; m_addedHeader >= 0 && i < m_addedEnd; ++i)
        if (m_rows[i]->targetPath() == path)
            return true;
    return false;
}

// The records stay the adapter's: pass them to hold() before a worker reads them, or a removal may
// delete one in use.
QList<FileListAdapter::Item *> FileListAdapter::checkedItems() const
{
    QList<Item *> out;
    for (Item *item : m_rows)
        if (item->kind == 1 && item->checked)
            out << item;
    return out;
}

int FileListAdapter::entryCount() const
{
    int n = 0;
    for (const Item *item : m_rows)
        n += item->kind == 1 ? 1 : 0;
    return n;
}

void FileListAdapter::setAllChecked(bool checked)
{
    bool changed = false;
    for (Item *item : m_rows) {
        if (item->kind == 1 && item->checked != checked) {
            item->checked = checked;
            changed = true;
        }
    }
    if (changed && view)
        view->notifyDataSetChanged();
}

// Sends 0 for none, 1 for some and 2 for all ticked, as in Qt::CheckState. None is tested first,
// so a list without entries gives 0, not 2.
void FileListAdapter::updateCheckState()
{
    int total = 0, ticked = 0;
    for (const Item *item : m_rows) {
        if (item->kind != 1)
            continue;
        ++total;
        ticked += item->checked ? 1 : 0;
    }
    emit checkStateUpdate(ticked == 0 ? 0 : ticked == total ? 2 : 1);
}

void FileListAdapter::refresh()
{
    relayoutLater();
    updateCheckState();
}

// Whatever is in m_removeWhenReleased is also in m_held, and a record leaves both sets before it
// is deleted.
void FileListAdapter::hold(const QList<Item *> &items)
{
    for (Item *item : items)
        m_held.insert(item);
}

void FileListAdapter::relayoutLater()
{
    if (view)
        view->notifyDataSetChangedLater();
}

void FileListAdapter::onShredOutcome(Item *item, int outcome, QString note)
{
    if (!m_rows.contains(item))
        return;
    item->outcome = outcome;
    item->note = note;
}

// A record without failures leaves the list, even with no success: a file cancelled midway but
// deleted arrives as 0 and 0. After a failure it stays, unless its removal was asked for during
// the run.
void FileListAdapter::onShred(Item *item, int succCount, int failCount)
{
    if (!m_rows.contains(item))
        return;
    // Read before the sets forget the record. They must forget it before removeItem() runs, which
    // would otherwise put the removal off again.
    const bool deferred = m_removeWhenReleased.contains(item);
    m_held.remove(item);
    m_removeWhenReleased.remove(item);
    // Every processed target goes into the history; one that was not
    // shredded with what happened to it, so the user can look it up later.
    RecordData record;
    record.optTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    record.path = item->filePath;
    record.count = succCount;
    record.note = item->note;
    if (failCount == 0 || !record.note.isEmpty())
        RecordDataStorage::instance()->addRecord(record);
    if (failCount == 0)
        removeItem(item);
    else if (deferred)
        removeItem(item); // the user removed it (or the page hid its group) meanwhile
}

// The pending removals are copied because the set is emptied before the loop, and m_held must be
// empty by then for removeItem() to delete anything.
void FileListAdapter::onShredFinsihed()
{
    RecordDataStorage::instance()->saveInWorkerThread();
    // Targets the run did not reach are free again.
    const QSet<Item *> deferred = m_removeWhenReleased;
    m_held.clear();
    m_removeWhenReleased.clear();
    for (Item *item : deferred)
        removeItem(item);
}

void FileListAdapter::onItemDeleted()
{
    if (auto *row = qobject_cast<FileDestroyListItem *>(sender()))
        removeItem(row->item());
}

void FileListAdapter::onCheckBoxStateChanged(int state)
{
    auto *row = qobject_cast<FileDestroyListItem *>(sender());
    if (!row || !row->item())
        return;
    row->item()->checked = state == Qt::Checked;
    row->update();
    updateCheckState();
}

int FileListAdapter::itemCount() { return m_rows.size(); }

int FileListAdapter::itemHeight(int index)
{
    if (index < 0 || index >= m_rows.size())
        return 0;
    return m_rows[index]->kind == 0 ? kHeaderHeight : kRowHeight;
}

// For header, entry, entry, header, entry the gaps are 2, 2, 8, 2 and 0: the wide one separates
// the groups.
int FileListAdapter::spacingAfter(int index)
{
    if (index < 0 || index >= m_rows.size() - 1)
        return 0;
    if (m_rows[index]->kind == 0)
        return 2;
    return m_rows[index + 1]->kind == 1 ? 2 : 8;
}

// The record's address stays the same when rows above it come or go; an index out of range gives
// 0.
qint64 FileListAdapter::itemKey(int index) { return reinterpret_cast<qint64>(m_rows.value(index)); }

QWidget *FileListAdapter::createItemWidget(int index, QWidget *parent)
{
    QWidget *w;
    if (m_rows[index]->kind == 0) {
        auto *label = new QLabel(parent);
        label->setStyleSheet(QStringLiteral("color:#888888;font-size:12px;padding-left:18px;"));
        label->setFixedHeight(kHeaderHeight);
        w = label;
    } else {
        auto *row = new FileDestroyListItem(parent);
        connect(row, &FileDestroyListItem::checkBoxStateChanged, this, &FileListAdapter::onCheckBoxStateChanged);
        connect(row, &FileDestroyListItem::itemDelete, this, &FileListAdapter::onItemDeleted);
        w = row;
    }
    bindItemWidget(w, index);
    return w;
}

QMargins FileListAdapter::contentMargins() { return QMargins(0, 10, 0, 40); }

void FileListAdapter::bindItemWidget(QWidget *w, int index)
{
    Item *item = m_rows.value(index);
    if (!item)
        return;
    if (item->kind == 0) {
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(item->fileName);
    } else if (auto *row = qobject_cast<FileDestroyListItem *>(w)) {
        row->bind(item);
    }
}

// Header texts are stored already translated, so they are made anew here before the label takes
// them.
void FileListAdapter::refreshItemWidget(QWidget *w, int index)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (index == m_addedHeader)
            m_rows[index]->fileName = tr("My Added Files");
        else if (index == m_recycleHeader)
            m_rows[index]->fileName = tr("Recycle Bin Files");
        label->setText(m_rows.value(index) ? m_rows[index]->fileName : QString());
    } else if (auto *row = qobject_cast<FileDestroyListItem *>(w)) {
        row->retranslate();
    }
}
