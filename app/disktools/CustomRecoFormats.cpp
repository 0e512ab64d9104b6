/*
 * Builds two checkable trees of file types and keeps their check marks consistent. A page starts a
 * worker thread, which fills a heap list from the engine and emits its pointer; the queued slot on
 * the GUI thread takes ownership, groups the rows by type number and rebuilds the tree. After
 * that, changes flow both ways: an item updates its children, its parent and the select-all box,
 * and the box updates the top-level items. Workers run methods of the widget itself, so a worker
 * must be joined before the members it uses are destroyed.
 */
#include "CustomRecoFormats.h"

#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "FileIconCache.h"
#include "FileTypeMgr.h"
#include "MCheckBox.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"
#include "user/DesktopUser.h"

namespace {

// Item data role, equal to Qt::UserRole, that keeps a category's type number on its top-level
// item, so its name can be looked up again after a language change.
constexpr int kNumberRole = 256;

} // namespace

// Veskar runs as root: the samples are the desktop user's, so the dialog
// opens in that user's Documents (or home), never in root's.
QString CustomRecoCustomFmt::firstDocumentsFolder()
{
    return fmplat::DesktopUserOrSelf().existingUserDirOrHome(QStringLiteral("DOCUMENTS"));
}

// DontResolveSymlinks returns a picked link under its own path instead of its target's.
std::function<QString(QWidget *, const QString &)> CustomRecoCustomFmt::askFolder = [](QWidget *parent,
                                                                                      const QString &start) {
    return QFileDialog::getExistingDirectory(parent, CustomRecoCustomFmt::tr("Open Directory"), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
};

CustomRecoCustomFmt::CustomRecoCustomFmt(QWidget *parent) : QFrame(parent)
{
    setObjectName("CustomRecoCustomFmt");
    resize(1084, 525);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(20);
    m_layout->setContentsMargins(20, 20, 20, 20);

    m_descContainer = new QFrame(this);
    m_descContainer->setObjectName("customFormatDescContainer");
    m_descContainer->setMinimumHeight(22); // a long sentence wraps onto a second line
    auto *descLayout = new QHBoxLayout(m_descContainer);
    descLayout->setSpacing(4);
    descLayout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(m_descContainer);
    icon->setObjectName("label");
    icon->setPixmap(QPixmap(":/images/small_info_icon.png"));
    descLayout->addWidget(icon);
    m_pathDesc = new QLabel(m_descContainer);
    m_pathDesc->setObjectName("pathEditDesc");
    m_pathDesc->setProperty("labelType", "listTextKey");
    m_pathDesc->setWordWrap(true);
    descLayout->addWidget(m_pathDesc, 1);
    m_layout->addWidget(m_descContainer);

    m_editContainer = new QWidget(this);
    m_editContainer->setObjectName("customFormatEditContainer");
    m_editContainer->setFixedHeight(32);
    auto *editLayout = new QHBoxLayout(m_editContainer);
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(0, 0, 0, 0);
    m_pathEdit = new QLineEdit(m_editContainer);
    m_pathEdit->setObjectName("customFormatPathEdit");
    m_pathEdit->setFixedHeight(32);
    m_pathEdit->setMaxLength(512);
    // Read-only because learnFrom sets the text; isFolderEmpty relies on it to tell whether a
    // folder has been chosen.
    m_pathEdit->setReadOnly(true);
    editLayout->addWidget(m_pathEdit);
    m_pathButton = new QPushButton(m_editContainer);
    m_pathButton->setObjectName("customFormatPathSelectBtn");
    m_pathButton->setFixedSize(32, 32);
    editLayout->addWidget(m_pathButton);
    m_layout->addWidget(m_editContainer);

    m_treeContainer = new QWidget(this);
    m_treeContainer->setObjectName("customFormatTreeWidgetContainer");
    m_treeContainer->setMinimumHeight(60);
    auto *treeLayout = new QVBoxLayout(m_treeContainer);
    treeLayout->setSpacing(0);
    treeLayout->setContentsMargins(10, 20, 10, 20);
    auto *header = new QFrame(m_treeContainer);
    header->setObjectName("treeHeader");
    header->setMinimumHeight(34);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(10);
    headerLayout->setContentsMargins(10, 0, 10, 0);
    m_checkBox = new MCheckBox(header);
    m_checkBox->setObjectName("checkBox");
    headerLayout->addWidget(m_checkBox);
    auto *splitter = new QFrame(header);
    splitter->setObjectName("splitter");
    splitter->setFixedSize(1, 14);
    splitter->setStyleSheet("QFrame {\n  background-color: #D9D9D9;\n}");
    headerLayout->addWidget(splitter);
    m_treeDesc = new QLabel(tr("Select the file type that needs to be recovered"), header);
    m_treeDesc->setObjectName("formatTreeDesc");
    m_treeDesc->setProperty("labelType", "listTextKey");
    headerLayout->addWidget(m_treeDesc);
    headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    treeLayout->addWidget(header);
    m_tree = new QTreeWidget(m_treeContainer);
    m_tree->setObjectName("treeWidget");
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabel("name");
    m_tree->setHeaderHidden(true);
    treeLayout->addWidget(m_tree);
    m_layout->addWidget(m_treeContainer);

    connect(m_pathButton, &QPushButton::clicked, this, &CustomRecoCustomFmt::on_customFormatPathSelectBtn_clicked);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CustomRecoCustomFmt::onTreeCheckedChanged);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &CustomRecoCustomFmt::onCheckBoxChanged);
    // The signal is emitted on the worker thread, so its arguments are queued; Qt must know the
    // pointer type under the name used in the signal's signature or it cannot deliver the call.
    qRegisterMetaType<QList<QStringList> *>("QList<QStringList>*");
    // The learning signal is emitted by the user-defined tab only.
    connect(this, &CustomRecoCustomFmt::onExtFileNamesUpdatedSignal0, this,
            &CustomRecoCustomFmt::onExtFileNamesUpdatedSlot0);
    // Virtual calls in a constructor do not reach a derived class, so the qualified name states
    // what runs here. CustomRecoDefaultFmt applies its own texts in initPage.
    CustomRecoCustomFmt::retranslate();
}

CustomRecoCustomFmt::~CustomRecoCustomFmt()
{
    // Join first: the worker reads m_folder and emits through this object, so both must outlive
    // it.
    finishWorker();
    delete m_types;
}

// Blocks until the worker ends, then frees it. With no worker it does nothing, so repeated calls
// are harmless. The result slots can call it on the GUI thread because emitting the result is the
// worker's last step and, being queued, does not wait for the slot.
void CustomRecoCustomFmt::finishWorker()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
}

// A worker that has ended but has not been collected by finishWorker counts as not busy.
bool CustomRecoCustomFmt::busy() const { return m_worker && !m_worker->isFinished(); }

void CustomRecoCustomFmt::initPage()
{
    // There is nothing to tick before the first learning, so the tree stays hidden and an
    // expanding spacer holds the folder row at the top. The result slot reverses both.
    m_treeContainer->hide();
    m_bottomSpacer = new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_layout->addItem(m_bottomSpacer);
    m_treeDesc->setText(tr("Feature recognition has been completed. Please select the file format that needs to be recovered"));
}

void CustomRecoCustomFmt::retranslate()
{
    setWindowTitle(tr("Form"));
    m_pathDesc->setText(tr("Need to save more than 10 files with the same format but different contents to the same folder"));
    m_pathEdit->setPlaceholderText(tr("Please select a folder..."));
    m_pathButton->setToolTip(tr("select folder"));
    m_checkBox->setText(tr("select all"));
}

QStringList CustomRecoCustomFmt::checkedFileTypes()
{
    QStringList out;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        // With children the item is a category and its own text is not an extension. For example,
        // a category with jpg ticked and png unticked yields just jpg. The "parse files..." row
        // has no check state, which reads as unchecked, so it adds nothing.
        if (top->childCount() > 0) {
            for (int c = 0; c < top->childCount(); ++c)
                if (top->child(c)->checkState(0) == Qt::Checked)
                    out << top->child(c)->text(0);
        } else if (top->checkState(0) == Qt::Checked) {
            out << top->text(0);
        }
    }
    return out;
}

// Looking at the top level is enough, because onTreeCheckedChanged makes a category partial or
// checked as soon as one of its children is ticked.
bool CustomRecoCustomFmt::hasCheckedItem() const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->checkState(0) != Qt::Unchecked)
            return true;
    return false;
}

bool CustomRecoCustomFmt::isFolderEmpty() const { return m_pathEdit->text().isEmpty(); }

void CustomRecoCustomFmt::on_customFormatPathSelectBtn_clicked()
{
    // Stays disabled while the dialog is open. A cancel enables it again here; after a choice the
    // result slot does, once the learning has ended.
    m_pathButton->setEnabled(false);
    const QString folder = askFolder ? askFolder(this, firstDocumentsFolder()) : QString();
    if (folder.isEmpty()) {
        m_pathButton->setEnabled(true);
        return;
    }
    learnFrom(folder);
}

void CustomRecoCustomFmt::learnFrom(const QString &folder)
{
    m_pathButton->setEnabled(false);
    m_pathEdit->setText(folder);
    m_folder = folder;
    finishWorker();
    m_tree->clear();
    new QTreeWidgetItem(m_tree, QStringList(tr("parse files...")));
    auto *worker = new MThread<CustomRecoCustomFmt>(this, &CustomRecoCustomFmt::learnWorker, this);
    worker->start();
    worker->waitStarted();
    // The result arrives through the event loop, so its slot finds m_worker set and can join it.
    m_worker = worker;
}

// Runs on the worker thread and must not touch widgets. The list is emitted even when there is no
// engine or the call failed, because the slot has to free it and enable the folder button again.
void CustomRecoCustomFmt::learnWorker()
{
    IMKrinto *root = MKrintoSDK::root();
    auto *list = new QList<QStringList>;
    bool ok = false;
    if (root) {
        // Learning comes before listing so that the list can include the new types. An empty
        // folder skips the learning and just lists.
        if (!m_folder.isEmpty()) {
            QString folder = m_folder;
            QStringList none;
            root->MakeFeature(&folder, &none, 0);
        }
        // The second argument is false here and true in loadWorker; it alone separates the request
        // for the user's types from that for the built-in ones.
        ok = root->GetDeepTypeList(list, false, true);
    }
    emit onExtFileNamesUpdatedSignal0(ok, list);
}

// Rows (jpg, Image, 1), (mp4, Video, 2), (png, Image, 1) give group 1 with jpg and png and group 2
// with mp4. QMap sorts by key, so categories appear in number order whatever the row order. The
// last row of a group sets its name, and repeated extensions are kept.
QMap<int, FormatGroup> CustomRecoCustomFmt::groupRows(const QList<QStringList> &rows)
{
    QMap<int, FormatGroup> groups;
    for (const QStringList &row : rows) {
        if (row.size() != 3)
            continue;
        FormatGroup &g = groups[row[2].toInt()]; // not a number: 0
        g.name = row[1];
        g.extensions << row[0];
    }
    return groups;
}

void CustomRecoCustomFmt::onExtFileNamesUpdatedSlot0(bool succ, QList<QStringList> *pExtFileNames)
{
    m_pathButton->setEnabled(true);
    finishWorker();
    // The slot owns the list from here on, so a failed result is freed and the former types and
    // groups stay as they are.
    if (!pExtFileNames || !succ) {
        delete pExtFileNames;
        return;
    }
    delete m_types;
    m_types = pExtFileNames;
    m_groups = groupRows(*m_types);
    // Setting check states emits itemChanged, which would run onTreeCheckedChanged on a half-built
    // tree. The block lasts to the end of the function.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    // A single group needs no category level: its extensions become top-level items with their own
    // check boxes. From two groups on, each gets a parent item.
    const bool nested = m_groups.size() > 1;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
        QTreeWidgetItem *parent = nullptr;
        if (nested) {
            parent = new QTreeWidgetItem(m_tree, QStringList(it->name));
            parent->setIcon(0, QIcon("://images/list_disk_20.png"));
            parent->setCheckState(0, Qt::Unchecked);
        }
        for (const QString &ext : it->extensions) {
            auto *item = parent ? new QTreeWidgetItem(parent, QStringList(ext))
                                : new QTreeWidgetItem(m_tree, QStringList(ext));
            item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
            item->setIcon(0, FileIconCache::fileIconForExtension(ext));
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    m_treeContainer->show();
    // removeItem hands the spacer back without deleting it. Clearing the pointer lets later
    // learnings skip this step.
    if (m_bottomSpacer) {
        m_layout->removeItem(m_bottomSpacer);
        delete m_bottomSpacer;
        m_bottomSpacer = nullptr;
    }
    // If this changes the box, onCheckBoxChanged finds the new items already unchecked and changes
    // nothing. With the tree's signals blocked, the status signal has to be sent by hand.
    m_checkBox->setCheckState(Qt::Unchecked);
    emit onCheckStatusChanged();
}

// Checked with unchecked gives partial, one partial state makes the whole partial, and an empty
// list gives unchecked.
Qt::CheckState CustomRecoCustomFmt::combinedState(const QList<Qt::CheckState> &states)
{
    if (states.contains(Qt::PartiallyChecked))
        return Qt::PartiallyChecked;
    const bool any = states.contains(Qt::Checked), none = states.contains(Qt::Unchecked);
    if (any && none)
        return Qt::PartiallyChecked;
    return any ? Qt::Checked : Qt::Unchecked;
}

// Each setCheckState here emits itemChanged and re-enters this slot; the comparisons before the
// calls end the recursion. Ticking jpg beside an unticked png makes the category partial, and the
// nested call for the category leaves the children alone because a partial state is not passed
// down.
void CustomRecoCustomFmt::onTreeCheckedChanged(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    // Keep this in a local. When a category with two children is ticked, setting the first child
    // makes the category partial for a moment, and setting the second makes it checked again; a
    // state read anew inside the loop would be the partial one.
    const Qt::CheckState state = item->checkState(0);
    if (state != Qt::PartiallyChecked)
        for (int c = 0; c < item->childCount(); ++c)
            if (item->child(c)->checkState(0) != state)
                item->child(c)->setCheckState(0, state);
    if (QTreeWidgetItem *parent = item->parent()) {
        QList<Qt::CheckState> states;
        for (int c = 0; c < parent->childCount(); ++c)
            states << parent->child(c)->checkState(0);
        const Qt::CheckState combined = combinedState(states);
        if (parent->checkState(0) != combined)
            parent->setCheckState(0, combined);
    }
    QList<Qt::CheckState> tops;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        tops << m_tree->topLevelItem(i)->checkState(0);
    {
        const QSignalBlocker block(m_checkBox); // the box follows the tree; it must not push back
        m_checkBox->setCheckState(combinedState(tops));
    }
    emit onCheckStatusChanged();
}

void CustomRecoCustomFmt::onCheckBoxChanged(int state)
{
    // A partial box only mirrors a mixed tree and gives no single state to apply to the items.
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        // Changing a top-level item reaches its children through onTreeCheckedChanged. That slot
        // also resets the box, possibly to partial midway, but with the box's signals blocked, so
        // this loop is not re-entered.
        if (top->checkState(0) != Qt::CheckState(state))
            top->setCheckState(0, Qt::CheckState(state));
    }
}

// ---------------------------------------------------------------------------

CustomRecoDefaultFmt::CustomRecoDefaultFmt(QWidget *parent) : CustomRecoCustomFmt(parent) {}

CustomRecoDefaultFmt::~CustomRecoDefaultFmt()
{
    // Must happen here and not just in the base destructor: loadWorker belongs to this class,
    // whose part of the object is gone by then. The base call then finds no worker.
    finishWorker();
    delete m_defaultTypes;
}

// Numbers without a case of their own, including the 0 of an unparsable number, fall under
// "Other". loadWorker and retranslate share this mapping, so names stay the same after a rebuild
// or a language change.
QString CustomRecoDefaultFmt::categoryName(int typeNumber)
{
    switch (typeNumber) {
    case 1:
        return tr("Image");
    case 2:
        return tr("Video");
    case 3:
        return tr("Music");
    case 4:
        return tr("Document");
    case 5:
        return tr("Archive");
    case 252:
        return tr("Customize");
    default:
        return tr("Other");
    }
}

// Replaces the base version without calling it, so the tree stays visible and no spacer is added.
// Call it once: a second connection would hand the same list to the slot twice, and both calls
// would take ownership.
void CustomRecoDefaultFmt::initPage()
{
    m_descContainer->hide();
    m_editContainer->hide();
    // Connected before the worker starts, so its result cannot be missed.
    connect(this, &CustomRecoDefaultFmt::onExtFileNamesUpdatedSignal_1, this,
            &CustomRecoDefaultFmt::onExtFileNamesUpdatedSlot_1);
    auto *worker = new MThread<CustomRecoDefaultFmt>(this, &CustomRecoDefaultFmt::loadWorker, this);
    worker->start();
    worker->waitStarted();
    m_worker = worker;
    retranslate();
}

void CustomRecoDefaultFmt::retranslate()
{
    CustomRecoCustomFmt::retranslate();
    m_treeDesc->setText(tr("Select the type of file that needs to be restored"));
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        // The name comes from the stored number, not from the old text: 2 gives "Video" in the
        // current language. A changed text also emits itemChanged, which leaves the check states
        // as they were.
        top->setText(0, categoryName(int(top->data(0, kNumberRole).toUInt())));
    }
}

void CustomRecoDefaultFmt::loadWorker()
{
    IMKrinto *root = MKrintoSDK::root();
    auto *list = new QList<QStringList>;
    const bool ok = root && root->GetDeepTypeList(list, true, true);
    // Replaces the engine's description with the translated category name, which groupRows then
    // takes as the group name. The width is tested first because shorter rows have no third field.
    for (QStringList &row : *list)
        if (row.size() == 3)
            row[1] = categoryName(row[2].toInt());
    emit onExtFileNamesUpdatedSignal_1(ok, list);
}

void CustomRecoDefaultFmt::onExtFileNamesUpdatedSlot_1(bool succ, QList<QStringList> *pExtFileNames)
{
    if (!pExtFileNames || !succ) {
        delete pExtFileNames;
        return;
    }
    delete m_defaultTypes;
    m_defaultTypes = pExtFileNames;
    m_defaultGroups = groupRows(*m_defaultTypes);
    // As in the learning slot, keeps the check logic from running while the tree is being built.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    auto *icons = new FileExtIconMgr(this);
    icons->loadFileTypes();
    for (auto it = m_defaultGroups.cbegin(); it != m_defaultGroups.cend(); ++it) {
        // Categories are created even when there is just one group, unlike in the learned list.
        auto *top = new QTreeWidgetItem(m_tree, QStringList(it->name));
        top->setData(0, kNumberRole, uint(it.key()));
        QIcon icon;
        // The first extension with a usable pixmap gives the category its icon; if none has one,
        // the generic disk icon is used.
        for (const QString &ext : it->extensions) {
            const QPixmap *p = icons->iconForSuffix(ext);
            if (p && !p->isNull()) {
                icon = QIcon(*p);
                break;
            }
        }
        top->setIcon(0, icon.isNull() ? QIcon("://images/list_disk_20.png") : icon);
        top->setCheckState(0, Qt::Unchecked);
        for (const QString &ext : it->extensions) {
            auto *child = new QTreeWidgetItem(top, QStringList(ext));
            child->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
            child->setIcon(0, FileIconCache::fileIconForExtension(ext));
            child->setCheckState(0, Qt::Unchecked);
        }
    }
    // QIcon keeps its own copy of the pixmap, so the icon manager is no longer needed once the
    // tree is built.
    icons->deleteLater();
    finishWorker();
}
