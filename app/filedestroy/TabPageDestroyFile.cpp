/*
 * Builds the shredding page and leads a target from being added, through the confirmed run, to the
 * summary. Paths come from a drop, the two pickers or setPendingPaths(), pass PathSafeDetect, and
 * go into the list adapter together with the place that was checked. Starting a run rechecks each
 * checked row, hands the rows to MShredFile and shows a progress dialog until shredFinish. The
 * shredder's signals feed both the adapter and the page, which counts outcomes and collects notes
 * for the closing message. m_busy spans the time from the confirmation to shredFinish and keeps a
 * second run out.
 */
#include "TabPageDestroyFile.h"

#include "FileDestroyRecordDialog.h"
#include "FileListAdapter.h"
#include "FmResources.h"
#include "FmVirtualizedListView.h"
#include "LoadAnim.h"
#include "MAdminDrag.h"
#include "MShredFile.h"
#include "MTallix.h"
#include "MWin.h"
#include "MessageDialog.h"
#include "PathSafeDetect.h"
#include "QtHelper.h"
#include "ShredPath.h"
#include "TitledCard.h"
#include "user/DesktopUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kPageStyle[] = R"(
QLabel#mainTitle { color: #000000; font-size: 20px; }
QLabel#tips { color: #888888; font-size: 12px; }
QPushButton#historyBtn { border: none; background: transparent; color: #20B7F8; text-decoration: underline; font-size: 12px; }
QPushButton#historyBtn:hover { color: #4DC5F9; }
QPushButton#historyBtn:pressed { color: #1A92C6; }
QPushButton#startBtn { padding-left: 24px; padding-right: 24px; border: none; border-radius: 4px; background: #20B7F8; color: #FFFFFF; font-size: 14px; }
QPushButton#startBtn:hover { background: #4DC5F9; }
QPushButton#startBtn:pressed { background: #1A92C6; }
QPushButton#startBtn:disabled { background: #A6E2FC; }
QFrame#dropArea { background: #FFFFFF; border-radius: 8px; }
QWidget#listContainer { background: #FFFFFF; border-top-left-radius: 8px; border-top-right-radius: 8px; }
QScrollArea#listView { border: none; background: #FFFFFF; }
QPushButton#addFileBtn, QPushButton#addFolderBtn { border-radius: 4px; border: 1px solid #DCDCDC; background: #FFFFFF; font-size: 14px; color: #111111; padding-left: 10px; padding-right: 10px; }
QPushButton#addFileBtn:hover, QPushButton#addFolderBtn:hover { border-color: #20B7F8; color: #20B7F8; }
QPushButton#addFileBtn:pressed, QPushButton#addFolderBtn:pressed { border-color: #1A92C6; color: #1A92C6; }
)";

const char kDialogStyle[] = R"(
#rootContainer { border-radius: 8px; background: #FFFFFF; }
QLabel#title { color: #111111; font-size: 16px; font-weight: bold; }
QLabel#mainText { color: #111111; font-size: 14px; }
QPushButton#stopBtn { border: none; border-radius: 2px; background: #23D6A0; color: #FFFFFF; font-size: 14px; padding-left: 20px; padding-right: 20px; }
QPushButton#stopBtn:hover { background: #39daa9; }
QPushButton#stopBtn:pressed { background: #20c190; }
QPushButton#stopBtn:disabled { background: #84DEC3; }
)";

// The numbers are fixed by the call sites. add_method is 1 for a drop and 2 for a picker;
// confirm_pop is 1 when the question is about to be shown, 2 when it was accepted and 3 when it
// was declined; action 3 goes out as a run starts and action 5 after its summary.
void report(int action, int addMethod = 0, int confirmPop = 0, int result = 1, const QString &path = QString())
{
    ShredReport r;
    r.action = action;
    r.add_method = addMethod;
    r.confirm_pop = confirmPop;
    r.result = result;
    r.file_path = path;
    MTallix::instance()->reportFileShred(r);
}

QString downloadsFolder() { return fmplat::DesktopUserOrSelf().existingUserDirOrHome(QStringLiteral("DOWNLOAD")); }

// Runs a modal dialog with the main window darkened behind it.
int runDarkened(QWidget *page, QDialog *dialog)
{
    // The window may be something other than an MWin; the dialog then runs without darkening.
    // exec() blocks, so the darkening is taken back only after the dialog has closed.
    auto *owner = qobject_cast<MWin *>(page->window());
    if (owner)
        owner->darkenOwner(owner);
    const int result = dialog->exec();
    if (owner)
        owner->undarkenOwner();
    return result;
}

} // namespace

DropAreaForFileDestroy::DropAreaForFileDestroy(QWidget *parent) : QFrame(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("dropArea"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    auto *row = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("addIcon"));
    picture->setFixedSize(142, 140);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/add_file_icon@2x.png")));
    row->addStretch();
    row->addWidget(picture);
    row->addStretch();
    column->addLayout(row);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("addLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_label);
    column->addStretch();
    setLabelColor("#111111");
    m_drag = new MAdminDrag(this);
    m_drag->attach(this);
    retranslate();
}

void DropAreaForFileDestroy::retranslate()
{
    m_label->setText(tr("Drag and drop the files or folders that need shredding"));
}

void DropAreaForFileDestroy::setDropEnabled(bool enabled)
{
    // Both ways of receiving a drop are switched together, the MAdminDrag helper and Qt's own. The
    // page turns them on in onShow() and off in onHide().
    m_drag->setDropEnabled(enabled);
    setAcceptDrops(enabled);
}

void DropAreaForFileDestroy::setLabelColor(const char *color)
{
    m_label->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(QLatin1String(color)));
}

void DropAreaForFileDestroy::dragEnterEvent(QDragEnterEvent *event)
{
    // Any URL is accepted here, also a remote one; dropEvent() sorts out which of them are local
    // files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropAreaForFileDestroy::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    // A drop ends the drag without a leave event, so the normal colour is restored here as well.
    setLabelColor("#111111");
    // The page is set after construction through setPage(), so it can still be null. A drop of
    // remote URLs only leaves paths empty, and nothing is added or reported.
    if (!paths.isEmpty() && m_page) {
        m_page->addPaths(paths);
        report(1, 1);
    }
}

void DropAreaForFileDestroy::enterEvent(QEvent *event)
{
    // The darker blue marks a pointer that enters with the left button held, the lighter one a
    // plain hover.
    setLabelColor(QApplication::mouseButtons() & Qt::LeftButton ? "#1A92C6" : "#20B7F8");
    QFrame::enterEvent(event);
}

void DropAreaForFileDestroy::leaveEvent(QEvent *event)
{
    setLabelColor("#111111");
    QFrame::leaveEvent(event);
}

void DropAreaForFileDestroy::dragLeaveEvent(QDragLeaveEvent *event)
{
    setLabelColor("#111111");
    QFrame::dragLeaveEvent(event);
}

FileDestroyDialog::FileDestroyDialog(QWidget *parent) : ShadowDialogBase(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("FileDestroyDialog"));
    setFixedSize(434, 284);
    const TitledCard card = BuildTitledCard(this, tr("File Shredding"), QMargins(20, 0, 11, 20));
    QFrame *root = card.root;
    QVBoxLayout *column = card.column;
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *icon = new LoadAnim(root);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setFixedSize(32, 32);
    auto *text = new QLabel(tr("Shredding in progress, please wait..."), root);
    text->setObjectName(QStringLiteral("mainText"));
    text->setWordWrap(true);
    row->addSpacing(20);
    row->addWidget(icon);
    row->addWidget(text, 1);
    column->addLayout(row);
    column->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *stop = new QPushButton(tr("Cancel"), root);
    stop->setObjectName(QStringLiteral("stopBtn"));
    stop->setFixedHeight(32);
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addSpacing(9);
    column->addLayout(buttons);
    setStyleSheet(QString::fromLatin1(kDialogStyle) + QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#closeBtn")));
    // Connects the on_stopBtn_clicked and on_closeBtn_clicked slots by object name, so the buttons
    // must exist and carry their names by now. Renaming a button without its slot breaks the link
    // without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void FileDestroyDialog::on_stopBtn_clicked()
{
    // The dialog stays until the shredder reports its end.
    if (m_shredder)
        m_shredder->cancel();
}

// Unlike the Cancel button, this does not call cancel() on the shredder. Should the dialog close
// before the run ends, m_busy stays set until shredFinish and on_startBtn_clicked() goes on
// refusing a new start.
void FileDestroyDialog::on_closeBtn_clicked() { close(); }

TabPageDestroyFile::TabPageDestroyFile(QWidget *parent) : TabPageBase(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("TabPageDestroyFile"));
    setTabID(TabBtn_Shredding);
    resize(1143, 901);
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(40, 0, 36, 0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 4, 0);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->setContentsMargins(0, 30, 0, 16);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("mainTitle"));
    m_title->setFixedHeight(28);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("tips"));
    m_tips->setFixedHeight(20);
    titles->addWidget(m_title);
    titles->addWidget(m_tips);
    top->addLayout(titles, 1);
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("startBtn"));
    m_start->setMinimumWidth(112);
    m_start->setMaximumWidth(800);
    m_start->setFixedHeight(40);
    m_start->setProperty("btnType", "primarybtn");
    // Nothing is checked in a new page; onListItemCheckStateChanged() enables the button once a
    // row is.
    m_start->setEnabled(false);
    top->addWidget(m_start, 0, Qt::AlignVCenter);
    page->addLayout(top);

    m_dropArea = new DropAreaForFileDestroy(this);
    m_dropArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_dropArea->setPage(this);
    page->addWidget(m_dropArea, 1);

    m_listContainer = new QWidget(this);
    m_listContainer->setObjectName(QStringLiteral("listContainer"));
    // Makes this plain container paint the background and the rounded top corners that kPageStyle
    // gives it.
    m_listContainer->setAttribute(Qt::WA_StyledBackground);
    m_listContainer->setMinimumHeight(300);
    auto *listColumn = new QVBoxLayout(m_listContainer);
    listColumn->setSpacing(0);
    listColumn->setContentsMargins(0, 0, 0, 0);
    m_header = new FileDestroyListHeader(m_listContainer);
    m_header->setObjectName(QStringLiteral("header"));
    m_listView = new FmVirtualizedListView(m_listContainer);
    m_listView->setObjectName(QStringLiteral("listView"));
    listColumn->addWidget(m_header);
    listColumn->addWidget(m_listView, 1);
    // The list and the drop area share the same place in the layout. An empty page starts with the
    // drop area, and updateUIVisible() swaps the two when rows come or go.
    m_listContainer->hide();
    page->addWidget(m_listContainer, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->setContentsMargins(0, 24, 4, 24);
    m_history = new QPushButton(this);
    m_history->setObjectName(QStringLiteral("historyBtn"));
    m_history->setCursor(Qt::PointingHandCursor);
    m_addFile = new QPushButton(this);
    m_addFile->setObjectName(QStringLiteral("addFileBtn"));
    m_addFolder = new QPushButton(this);
    m_addFolder->setObjectName(QStringLiteral("addFolderBtn"));
    for (QPushButton *b : {m_addFile, m_addFolder}) {
        b->setMinimumWidth(88);
        b->setFixedHeight(32);
    }
    bottom->addWidget(m_history);
    bottom->addStretch();
    bottom->addWidget(m_addFile);
    bottom->addWidget(m_addFolder);
    page->addLayout(bottom);
    setStyleSheet(QString::fromLatin1(kPageStyle));

    m_adapter = new FileListAdapter(this);
    m_listView->setAdapter(m_adapter);
    m_shredder = new MShredFile(this);
    // Sets the texts of the labels and buttons and also uses the header and the list view, so it
    // can run only after all of them exist.
    retranslate();

    connect(m_header->checkBox(), &QCheckBox::stateChanged, this, &TabPageDestroyFile::onHeaderCheckStateChanged);
    connect(m_adapter, &FileListAdapter::checkStateUpdate, this, &TabPageDestroyFile::onListItemCheckStateChanged);
    connect(m_adapter, &FileListAdapter::onListEmptyStatusChanged, this, &TabPageDestroyFile::updateUIVisible);
    // Connection order matters, because slots run in the order they were connected. The adapter
    // gets shredOutcome first, so the item's outcome is there when onShredResult() reads it. For
    // shredResult and shredFinish the page comes before the adapter, so it reads the row before
    // the adapter handles the same signal.
    connect(m_shredder, &MShredFile::shredOutcome, m_adapter, &FileListAdapter::onShredOutcome);
    connect(m_shredder, &MShredFile::shredResult, this, &TabPageDestroyFile::onShredResult);
    connect(m_shredder, &MShredFile::shredResult, m_adapter, &FileListAdapter::onShred);
    connect(m_shredder, &MShredFile::shredFinish, this, &TabPageDestroyFile::onShredFinsihed);
    connect(m_shredder, &MShredFile::shredFinish, m_adapter, &FileListAdapter::onShredFinsihed);
    connect(m_shredder, &MShredFile::findFiles, m_adapter, &FileListAdapter::onFindRecycleBinFiles);
    // Links the on_..._clicked slots to the buttons by object name, which is why each name is set
    // above.
    QMetaObject::connectSlotsByName(this);
    // Brings the header box and the start button into the state for an unchecked list.
    onListItemCheckStateChanged(0);
}

TabPageDestroyFile::~TabPageDestroyFile()
{
    // The worker reads the list's records: it ends before they go.
    m_shredder->cancel();
    // The adapter and the shredder are children of the page and are deleted after this body ends,
    // so the wait must happen here. cancel() comes first to keep it short.
    m_shredder->waitForIdle();
}

void TabPageDestroyFile::retranslate()
{
    m_title->setText(tr("Add files or folders for shredding"));
    m_tips->setText(tr("Note: Files cannot be recovered after shredding, please operate with caution."));
    m_start->setText(tr("One-Click Shred"));
    m_history->setText(tr("Shred History"));
    m_addFile->setText(tr("Add File"));
    m_addFolder->setText(tr("Add Folder"));
    m_dropArea->retranslate();
    m_header->retranslate();
    m_listView->refreshVisibleItems();
    refreshContent();
}

QString TabPageDestroyFile::contentTitle() { return tr("Add Files or Folders to Shred"); }

void TabPageDestroyFile::addPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList accepted;
    QList<shredfs::ShredPath> places; // where each accepted path was checked
    bool refused = false;
    for (const QString &raw : paths) {
        // Paths keep '/' and '\' as they are: '\' is a name character here.
        const QString path = QDir::cleanPath(QFileInfo(raw).absoluteFilePath());
        // Two tests, because the adapter gets the new paths only after this loop: contains() finds
        // rows already listed, accepted finds repeats within this call. Dropping "/a/b" and
        // "/a/./b" together adds one row, since cleanPath() makes them equal.
        if (m_adapter->contains(path) || accepted.contains(path))
            continue;
        PathSafeDetect check(this);
        shredfs::ShredPath place;
        // A refused path does not stop the others. However many are refused, the user gets one
        // general message at the end, after the accepted ones are in the list.
        if (!check.detect(path, &place).isEmpty()) {
            refused = true;
        } else {
            accepted << path;
            places << place;
        }
    }
    // accepted and places are filled in step, so the same index gives a path and the place that
    // was checked for it. recheckTargets() later compares against exactly that place.
    for (int i = 0; i < accepted.size(); ++i)
        m_adapter->addItem(accepted[i], places[i]);
    if (!accepted.isEmpty())
        m_adapter->refresh();
    if (refused)
        MessageDialog::showMessage(this, MessageDialog::Warning, tr("Friendly Reminder"),
                                   tr("You cannot shred system files or folders; this may cause abnormal system operation."),
                                   false, {tr("Ok")});
}

QStringList TabPageDestroyFile::addedPaths() const
{
    QStringList out;
    // Leaves out Recycle Bin entries, which are the rows that carry a realFilePath.
    for (const FileDestroyListItem::Item *item : m_adapter->rows())
        if (item->kind == 1 && item->realFilePath.isEmpty())
            out << item->filePath;
    return out;
}

// Only stores the paths; the next onShow() adds them. Repeated calls before that add up, and
// addPaths() drops the duplicates.
void TabPageDestroyFile::setPendingPaths(const QStringList &paths) { m_pending += paths; }

void TabPageDestroyFile::onShow()
{
    TabPageBase::onShow();
    // A run in progress has the shredder to itself, so the Recycle Bin is not scanned then.
    // Otherwise the results come back through findFiles into the adapter.
    if (!m_shredder->isBusy())
        m_shredder->scanRecycleBin(QString());
    m_dropArea->setDropEnabled(true);
    if (!m_pending.isEmpty()) {
        // The list is copied and emptied before addPaths(), which may open a modal message and let
        // events run. A second onShow() during that time then finds nothing left to add.
        const QStringList pending = m_pending;
        m_pending.clear();
        addPaths(pending);
    }
}

void TabPageDestroyFile::onHide()
{
    TabPageBase::onHide();
    m_dropArea->setDropEnabled(false);
    // The next onShow() scans for these rows afresh, so they are dropped here; rows the user added
    // are not what this call is for.
    m_adapter->clearRecycleBinItems();
}

void TabPageDestroyFile::on_addFileBtn_clicked()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select Files"), downloadsFolder(),
                                                            QStringLiteral("All Files (*)"));
    if (files.isEmpty())
        return;
    addPaths(files);
    report(1, 2);
}

void TabPageDestroyFile::on_addFolderBtn_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder"), downloadsFolder());
    if (folder.isEmpty())
        return;
    const QString path = QDir::cleanPath(folder);
    PathSafeDetect check(this);
    shredfs::ShredPath place;
    // Checked before the test for duplicates, and the refusal text itself is shown here, while
    // addPaths() uses one general sentence for all its paths.
    const QString refusal = check.detect(path, &place);
    if (!refusal.isEmpty()) {
        MessageDialog::showMessage(this, MessageDialog::Warning, tr("Friendly Reminder"), refusal, false, {tr("Ok")});
        return;
    }
    if (m_adapter->contains(path))
        return;
    report(2, 2, 0, 1, path);
    m_adapter->addItem(path, place);
    m_adapter->refresh();
}

void TabPageDestroyFile::on_startBtn_clicked()
{
    if (m_busy)
        return;
    // The counters and notes belong to one run. onShredResult() adds to them as rows finish and
    // onShredFinsihed() reads them, so they must start empty.
    m_succeeded = 0;
    m_failed = 0;
    m_other = 0;
    m_notes.clear();
    const QList<FileDestroyListItem::Item *> items = m_adapter->checkedItems();
    if (items.isEmpty())
        return;
    report(4, 0, 1);
    const int answer = MessageDialog::showMessage(
        window(), MessageDialog::Warning, tr("File Shredding"),
        tr("The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?"),
        true, {tr("OK"), tr("Cancel")});
    // Any answer but the main button counts as a refusal, so closing the question in another way
    // does not start a run.
    if (answer != MessageDialog::MainButton) {
        report(4, 0, 3);
        return;
    }
    report(4, 0, 2);
    // Set only after the confirmation, so declining leaves the page ready for another start.
    // onShredFinsihed() clears it.
    m_busy = true;
    report(3);
    m_adapter->hold(items);
    // Runs once the dialog's event loop is turning, so the dialog is already connected to
    // shredFinish and open when the run begins. Otherwise a run that ends at once could call
    // close() before exec() and leave the dialog standing. The lambda carries plain row pointers,
    // so the rows have to outlive the run.
    QTimer::singleShot(0, this, [this, items] {
        recheckTargets(items);
        m_shredder->shred(items, true);
    });

    auto *dialog = new FileDestroyDialog(window());
    connect(m_shredder, &MShredFile::shredFinish, dialog, &QDialog::close);
    dialog->setShredder(m_shredder);
    runDarkened(this, dialog);
    // Deleted through the event loop, because signals aimed at the dialog may still be in delivery
    // when exec() returns.
    dialog->deleteLater();
}

void TabPageDestroyFile::recheckTargets(const QList<FileDestroyListItem::Item *> &items)
{
    // What was safe when added may not be now (a folder on the way renamed
    // or replaced by a link): every target is checked again, and one whose
    // place is no longer the one recorded is refused. The shredder then walks
    // the recorded place itself, so a change after this check is caught too.
    for (FileDestroyListItem::Item *item : items) {
        // A row may carry results from an earlier run. An outcome of -1 means none has been
        // reported, which onShredResult() tests for with >= 0.
        item->refusal.clear();
        item->outcome = -1;
        item->note.clear();
        shredfs::ShredPath now;
        if (item->realFilePath.isEmpty()) {
            PathSafeDetect check(this);
            // A refusal by the path check keeps its own message; the comparison of places below is
            // then skipped so that it cannot overwrite the reason.
            item->refusal = check.detect(item->filePath, &now);
            if (!item->refusal.isEmpty())
                continue;
        } else {
            now = shredfs::ShredPath::resolve(item->realFilePath); // Recycle Bin entries pass no path check
        }
        // Compares status, folder, name and each recorded identity. A file deleted and created
        // again under the same name normally has another inode, so it is refused although its path
        // is unchanged.
        if (!now.sameAs(item->location))
            item->refusal = MShredFile::changedSinceAdded();
    }
}

void TabPageDestroyFile::on_historyBtn_clicked()
{
    FileDestroyRecordDialog dialog(window());
    runDarkened(this, &dialog);
}

void TabPageDestroyFile::onHeaderCheckStateChanged(int)
{
    const Qt::CheckState state = m_header->checkBox()->checkState();
    // A partial state only mirrors a mix of checked and unchecked rows. Passing it on would
    // uncheck every row, because it is not equal to Qt::Checked.
    if (state == Qt::PartiallyChecked)
        return;
    m_adapter->setAllChecked(state == Qt::Checked);
    m_start->setEnabled(state == Qt::Checked && m_adapter->entryCount() > 0);
}

void TabPageDestroyFile::onListItemCheckStateChanged(int state)
{
    m_header->setCheckState(state);
    const bool any = m_adapter->entryCount() > 0;
    // A state of 0 is Qt::Unchecked. Both partly and fully checked lists enable the button, but
    // only if there are entries, and an empty list also disables the header box.
    m_start->setEnabled(state != 0 && any);
    m_header->checkBox()->setEnabled(any);
}

void TabPageDestroyFile::onShredResult(FileDestroyListItem::Item *item, int succCount, int failCount)
{
    if (!item)
        return;
    // The outcome arrived just before (MShredFile::shredOutcome); a target
    // counts as shredded only when all of it was.
    const int outcome = item->outcome >= 0 ? item->outcome
                        : failCount == 0 && succCount > 0 ? MShredFile::Shredded
                                                          : MShredFile::Failed;
    if (outcome == MShredFile::Shredded)
        ++m_succeeded;
    else if (outcome == MShredFile::Failed)
        ++m_failed;
    else
        ++m_other;
    // Only targets that were not fully shredded get an entry, so a run without problems ends with
    // empty details.
    if (outcome != MShredFile::Shredded)
        m_notes << summaryEntry(item->filePath, item->note);
}

QString TabPageDestroyFile::summaryEntry(const QString &path, const QString &note)
{
    // The path stands on its own line with the note indented below it; summarize() puts a blank
    // line between two entries.
    return path + QStringLiteral("\n    ") + note;
}

// Chooses the text by which counts are above zero and works from its arguments alone. With 2
// succeeded, 1 failed and 1 other, the first branch reads 4 selected, 2 shredded, 1 failed, 1 not
// shredded. Without failures the advice to exit a program or restart is left out.
TabPageDestroyFile::Summary TabPageDestroyFile::summarize(int succeeded, int failed, int other,
                                                          const QStringList &entries)
{
    Summary s;
    s.details = entries.join(QStringLiteral("\n\n"));
    if (failed > 0 && other > 0) {
        // Targets that were refused, cancelled, gone or shared by hard links
        // did not fail: closing a program would change nothing for them.
        s.icon = MessageDialog::Information;
        s.text = tr("{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please "
                    "exit the occupied program or restart your computer and try again.");
        // The marks are replaced after translation, so a translated text may put them in another
        // order but has to keep each one.
        s.text.replace("{0}", QString::number(succeeded + failed + other))
            .replace("{1}", QString::number(succeeded))
            .replace("{2}", QString::number(failed))
            .replace("{3}", QString::number(other));
    } else if (failed > 0) {
        s.icon = MessageDialog::Information;
        s.text = tr("{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the "
                    "occupied program or restart your computer and try again.");
        s.text.replace("{0}", QString::number(succeeded + failed))
            .replace("{1}", QString::number(succeeded))
            .replace("{2}", QString::number(failed));
    } else if (other > 0) {
        // Refused, cancelled, gone, or only its name removed (hard links): no
        // program to close; the details say what.
        s.icon = MessageDialog::Information;
        s.text = tr("{0} shred targets selected, {1} successfully shredded, {2} not shredded.");
        s.text.replace("{0}", QString::number(succeeded + other))
            .replace("{1}", QString::number(succeeded))
            .replace("{2}", QString::number(other));
    } else {
        s.icon = MessageDialog::Warning;
        s.text = tr("0 shred targets selected, 0 successfully shredded");
        // Both zeros in the text are replaced in one pass: 3 shredded targets give "3 shred
        // targets selected, 3 successfully shredded". Inserted digits are not searched again, so
        // 10 comes out as 10.
        s.text.replace("0", QString::number(succeeded));
    }
    return s;
}

void TabPageDestroyFile::onShredFinsihed()
{
    m_busy = false;
    // Taken before the message opens, so the box shows the totals of the run that just ended.
    const Summary summary = summarize(m_succeeded, m_failed, m_other, m_notes);
    MessageDialog::showMessage(window(), summary.icon, tr("File Shredding"), summary.text, summary.details, {tr("OK")});
    // One shredded target is enough to report the run with result 1, even if others failed or were
    // refused.
    report(5, 0, 0, m_succeeded > 0 ? 1 : 0);
}

void TabPageDestroyFile::updateUIVisible()
{
    const bool rows = m_adapter->itemCount() > 0;
    // isVisibleTo() tells whether the list would show if the page did. isVisible() would be false
    // on a hidden page whatever the list's own state, and the comparison would go wrong there.
    if (m_listContainer->isVisibleTo(this) == rows)
        return;
    m_listContainer->setVisible(rows);
    m_dropArea->setVisible(!rows);
}
