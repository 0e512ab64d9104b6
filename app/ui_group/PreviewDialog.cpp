/*
 * Shows one file of a folder large and changes it through one gate, select(), which the strip, the
 * buttons, the arrow keys and the first showing share. A change loads the large tile, then starts
 * the player if the name is audio or video; signals from the tile open the damaged side and
 * relabel the Recover button. Check marks are not stored here: they go out as
 * notifyCheckStateChanged, and updateSelectionSummary() takes in the totals to show. Call
 * setNodes() before the window is shown, since the first show event picks the start file from that
 * list.
 */
#include "PreviewDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "FileSystemMgr.h"
#include "FmResources.h"
#include "MIODevice.h"
#include "MMsg.h"
#include "MMsgServer.h"
#include "MPlayerHost.h"
#include "MPreviewLoader.h"
#include "MPreviewTile.h"
#include "PreviewChannel.h"
#include "PreviewExtensionTable.h"
#include "PreviewItem.h"
#include "PreviewList.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"
#include "FmRecyclerListView.h"

namespace {

// Ticks that show a note picture before the blink ends. At the timer's 150 ms, ticks 1 to 6 swap
// the pictures and tick 7 clears them, about 1050 ms after the press.
constexpr int kFlashTicks = 6;

// The selectors match object names set in the constructor and in PreviewListItem, so renaming a
// widget silently drops its style. The itemStatus rules take effect only once the row is polished
// again, which PreviewListItem::refreshLook() does.
const char *kSheet =
    "#PreviewDialog{background:#FFFFFF;}"
    "#filename{font-size:14px;color:#111111;}"
    "#closeBtn{border:none;border-image:url(://images/title_bar/btn_close_n.png);}"
    "#closeBtn:hover,#closeBtn:pressed{border-image:url(://images/title_bar/btn_close_p.png);}"
    "#previewFrame,#repair_frame{border-radius:4px;border:1px solid #DCDCDC;}"
    "#left_tips{border-radius:9px;border:1px solid #FBA3A3;color:#DB2C21;background:#FEEDED;font-size:12px;"
    "padding:1px 8px;}"
    "#right_tips{border-radius:9px;border:1px solid #4DC5F9;color:#20B7F8;background:#F2FBFF;font-size:12px;"
    "padding:1px 8px;}"
    "#center_tips{font-size:14px;color:#888888;}"
    "#lastItemBtn{border:none;border-image:url(://images/preview/btnlast_n.png);}"
    "#lastItemBtn:hover{border-image:url(://images/preview/btnlast_h.png);}"
    "#lastItemBtn:pressed{border-image:url(://images/preview/btnlast_p.png);}"
    "#lastItemBtn:disabled{border-image:url(://images/preview/btnlast_d.png);}"
    "#nextItemBtn{border:none;border-image:url(://images/preview/btnnext_n.png);}"
    "#nextItemBtn:hover{border-image:url(://images/preview/btnnext_h.png);}"
    "#nextItemBtn:pressed{border-image:url(://images/preview/btnnext_p.png);}"
    "#nextItemBtn:disabled{border-image:url(://images/preview/btnnext_d.png);}"
    "#rootContainer[itemStatus=\"normal\"]{border-radius:4px;border:1px solid #DCDCDC;}"
    "#rootContainer[itemStatus=\"hover\"]{border-radius:4px;border:1px solid #20B7F8;}"
    "#rootContainer[itemStatus=\"checked\"]{border-radius:4px;border:2px solid #20B7F8;}"
    "QCheckBox{font-size:12px;color:#111111;}"
    "#selAllCheckBox,#summary0,#summary2{font-size:14px;color:#888888;}#selAllCheckBox{padding-right:24px;}"
    "#summary1,#summary3{font-size:14px;color:#23D6A0;font-weight:700;padding:0 2px;}";

} // namespace

// One count shared by all preview windows; it returns to 0 when a blink runs to its end.
int PreviewDialog::s_flashCount = 0;

// The last suffix decides, in lower case: "Song.MP3" is looked up as "mp3". *video is written only
// after a usable suffix is found, so the caller sets it beforehand; it may be null when only the
// answer matters.
bool PreviewDialog::isMediaName(const QString &name, bool *video)
{
    const int dot = name.lastIndexOf('.');
    // Nothing to look up: "readme" gives -1, ".mp3" gives 0 and counts as a bare name, and "clip."
    // ends in its dot.
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    const QString suffix = name.mid(dot + 1).toLower();
    const PreviewExtensionTable &table = PreviewExtensionTable::instance();
    const bool isVideo = table.contains(PreviewExtensionTable::Video, suffix);
    if (video)
        *video = isVideo;
    return isVideo || table.contains(PreviewExtensionTable::Audio, suffix);
}

// Builds four bands from top to bottom: title, preview, strip and bottom panel. No file is loaded
// here; the nodes come with setNodes() and showEvent() shows the first one.
PreviewDialog::PreviewDialog(int startIndex, QWidget *parent) : MDialogFrame(parent), m_startIndex(startIndex)
{
    setObjectName("PreviewDialog");
    setWindowTitle(tr("Preview"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *title = new QWidget(this);
    title->setObjectName("titleContainer");
    title->setFixedHeight(36);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(10, 0, 10, 0);
    titleRow->setSpacing(0);
    m_fileName = new QLabel(title);
    m_fileName->setObjectName("filename");
    m_fileName->setAlignment(Qt::AlignCenter);
    m_close = new QPushButton(title);
    m_close->setObjectName("closeBtn");
    m_close->setFixedSize(32, 32);
    m_close->setToolTip(tr("Close"));
    // As wide as the close button, so the centred file name sits in the middle of the window and
    // not to the left of it.
    titleRow->addSpacing(32);
    titleRow->addWidget(m_fileName, 1);
    titleRow->addWidget(m_close);
    outer->addWidget(title);
    setDragWidget(title);

    auto *middle = new QWidget(this);
    middle->setObjectName("widget");
    middle->setFixedHeight(370);
    auto *middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(20, 0, 20, 0);
    middleRow->setSpacing(20);
    // The damaged document's side: shown only while a damaged file is shown.
    m_repairFrame = new QFrame(middle);
    m_repairFrame->setObjectName("repair_frame");
    auto *repairColumn = new QVBoxLayout(m_repairFrame);
    repairColumn->setContentsMargins(0, 0, 0, 0);
    repairColumn->setSpacing(0);
    auto *tipsRow = new QHBoxLayout;
    tipsRow->setContentsMargins(20, 20, 0, 0);
    auto *beforeTips = new QLabel(tr("Before repair"), m_repairFrame);
    beforeTips->setObjectName("left_tips");
    tipsRow->addWidget(beforeTips);
    tipsRow->addStretch(1);
    repairColumn->addLayout(tipsRow);
    repairColumn->addSpacing(82);
    m_badLogo = new QLabel(m_repairFrame);
    m_badLogo->setObjectName("bad_logo");
    m_badLogo->setFixedSize(80, 80);
    m_badLogo->setScaledContents(true);
    repairColumn->addWidget(m_badLogo, 0, Qt::AlignHCenter);
    repairColumn->addSpacing(16);
    auto *centerTips = new QLabel(tr("Corrupted file, unable to preview"), m_repairFrame);
    centerTips->setObjectName("center_tips");
    centerTips->setAlignment(Qt::AlignCenter);
    centerTips->setMaximumHeight(20);
    repairColumn->addWidget(centerTips);
    repairColumn->addSpacing(40);
    repairColumn->addStretch(1);
    m_repairFrame->hide();
    // Both frames have stretch 1. While this one is hidden the preview has the whole width; when
    // it is shown each gets about (940 - 40 - 20) / 2 = 440 pixels.
    middleRow->addWidget(m_repairFrame, 1);
    m_previewFrame = new QFrame(middle);
    m_previewFrame->setObjectName("previewFrame");
    auto *previewRow = new QHBoxLayout(m_previewFrame);
    previewRow->setContentsMargins(1, 1, 1, 1);
    m_preview = MPreviewTile::create(m_previewFrame);
    m_preview->setObjectName("previewContent");
    previewRow->addWidget(m_preview);
    middleRow->addWidget(m_previewFrame, 1);
    // Damage and repair are reported only by a PreviewItem. With another kind of tile these links
    // are left out and largeTile() gives null, which its callers test for.
    if (auto *item = qobject_cast<PreviewItem *>(m_preview)) {
        item->setOnlineRepairOffered(true);
        connect(item, &PreviewItem::notifyFileCorrupted, this, &PreviewDialog::onFileCorrupted);
        connect(item, &PreviewItem::stateChanged, this,
                [this](PreviewItem::PreviewState state) { onPreviewItemStateChanged(int(state)); });
        connect(item, &PreviewItem::notifyRecovery, this, [this] { emit notifyRecovery(this); });
    }
    outer->addWidget(middle);

    auto *strip = new QWidget(this);
    strip->setObjectName("thumbContainer");
    strip->setFixedHeight(130);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(20, 10, 20, 0);
    stripRow->setSpacing(13);
    m_last = new QPushButton(strip);
    m_last->setObjectName("lastItemBtn");
    m_last->setFixedSize(32, 32);
    m_last->setToolTip(tr("Previous file"));
    m_next = new QPushButton(strip);
    m_next->setObjectName("nextItemBtn");
    m_next->setFixedSize(32, 32);
    m_next->setToolTip(tr("Next file"));
    m_thumbs = strip;
    // Every file of the folder, as many thumbnails made as fit on screen.
    m_itemList = new FmRecyclerListView(strip);
    m_itemList->setObjectName("itemList");
    m_itemList->setLayoutParams(10, 1);
    m_itemList->setFixedHeight(120);
    // The strip has the keyboard from the window's opening on: it has no
    // keys of its own, so the arrows reach the window and page at once.
    m_itemList->setFocusPolicy(Qt::StrongFocus);
    stripRow->addWidget(m_last);
    stripRow->addWidget(m_itemList, 1);
    stripRow->addWidget(m_next);
    outer->addWidget(strip);

    auto *bottom = new QWidget(this);
    m_bottom = bottom;
    bottom->setObjectName("bottomContainer");
    bottom->setFixedHeight(110);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(20, 10, 20, 0);
    bottomRow->setSpacing(0);
    m_selectAll = new QCheckBox(tr("Select All"), bottom);
    m_selectAll->setObjectName("selAllCheckBox");
    auto *summary0 = new QLabel(tr("Had selected"), bottom);
    summary0->setObjectName("summary0");
    m_summary1 = new QLabel(QStringLiteral("0"), bottom);
    m_summary1->setObjectName("summary1");
    auto *summary2 = new QLabel(tr("files, with a total of"), bottom);
    summary2->setObjectName("summary2");
    m_summary3 = new QLabel(bottom);
    m_summary3->setObjectName("summary3");
    m_recover = new QPushButton(tr("Recover"), bottom);
    m_recover->setObjectName("recovBtn");
    m_recover->setFixedSize(140, 42);
    m_recover->setProperty("btnType", "primarybtn");
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one.
    for (QWidget *w : {static_cast<QWidget *>(m_selectAll), static_cast<QWidget *>(summary0),
                       static_cast<QWidget *>(m_summary1), static_cast<QWidget *>(summary2),
                       static_cast<QWidget *>(m_summary3)})
        bottomRow->addWidget(w, 0, Qt::AlignTop);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_recover, 0, Qt::AlignTop);
    outer->addWidget(bottom);
    outer->addStretch(1);

    // Runs before the sheet and the shadow ask for their pictures by resource path.
    FmInitResources();
    setStyleSheet(kSheet);
    m_shadow.load(QStringLiteral("://images/paneltopshadow.png"), 10, 5);
    // The player's window is embedded here, laid over the preview area.
    m_playerFrame = new QFrame(this);
    m_playerFrame->setObjectName("playerFrame");
    m_playerFrame->setStyleSheet("background: #F2FBFF; border-radius: 4px;border: 1px solid #DCDCDC;");
    auto *playerRow = new QHBoxLayout(m_playerFrame);
    playerRow->setContentsMargins(0, 0, 0, 0);
    m_playerFrame->hide();
    m_player = new MPlayerHost(m_playerFrame, this);

    connect(m_close, &QPushButton::clicked, this, &PreviewDialog::on_closeBtn_clicked);
    connect(m_recover, &QPushButton::clicked, this, &PreviewDialog::on_recovBtn_clicked);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &PreviewDialog::on_selAllCheckBox_stateChanged);
    connect(m_next, &QPushButton::clicked, this, &PreviewDialog::onNextItem);
    connect(m_last, &QPushButton::clicked, this, &PreviewDialog::onLastItem);
    m_flashTimer.setInterval(150);
    connect(&m_flashTimer, &QTimer::timeout, this, &PreviewDialog::slotCheckBoxFlash);
    connect(&MMsgServer::instance(), &MMsgServer::msgType, this, &PreviewDialog::onMsgType);
    connect(m_player, &MPlayerHost::failed, this, &PreviewDialog::onPlayerFailed);
    // The keyboard stays with the strip whatever is clicked: a button or box
    // that took it on a click would turn Left and Right into moves between
    // buttons instead of paging. Tab still reaches each of them.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->setFocusPolicy(Qt::TabFocus);
    // The loop above reaches only buttons that exist by now; one made later needs its own focus
    // policy. Focus given to the window itself goes on to the strip through the proxy.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_itemList);
    setFixedSize(940, 637);
}

// Stops the player even when the window is deleted without passing through reject().
PreviewDialog::~PreviewDialog() { m_player->stop(); }

// Keeps the node pointers and no copies, so the nodes must stay alive as long as the window uses
// them.
void PreviewDialog::setNodes(FileSystemMgr *manager, const QList<FileNodeFT *> &nodes)
{
    m_manager = manager;
    m_nodes.clear();
    for (FileNodeFT *n : nodes)
        if (n && !n->isFolder)
            m_nodes.append(n);
    // No file counts as shown now, so select() does not take the next index for the one already on
    // display.
    m_current = -1;
    // The strip keeps its first adapter (the view takes one for its life).
    if (m_adapter)
        return;
    // Built from the filtered list, so its row numbers are the indexes that select() takes.
    m_adapter = new PreviewListAdapter(manager, m_nodes, this);
    connect(m_adapter, &PreviewListAdapter::onPreviewChanged, this, &PreviewDialog::select);
    connect(m_adapter, &PreviewListAdapter::notifyCheckItem, this, [this](FileNodeFT *node, bool checked) {
        emit notifyCheckStateChanged(node, checked ? Qt::Checked : Qt::Unchecked);
    });
    m_itemList->setAdapter(m_adapter);
}

// countText must be plain digits, because on_recovBtn_clicked() reads the number back from the
// label: "12" gives 12, while "1,200" would give 0 and start the blink in place of the recovery.
void PreviewDialog::updateSelectionSummary(int checkState, const QString &countText, const QString &sizeText)
{
    m_summary1->setText(countText);
    m_summary3->setText(sizeText);
    if (m_selectAll->checkState() != checkState) {
        // Without the block the box would report this change as the user's own, and
        // on_selAllCheckBox_stateChanged() would send it out as a choice for the whole folder.
        const QSignalBlocker block(m_selectAll);
        m_selectAll->setCheckState(Qt::CheckState(checkState));
    }
    // Rows read their check marks from the nodes when they are bound, so the strip is told to
    // renew them here.
    m_itemList->notifyAllItemsChanged();
}

// Null while no file is shown.
FileNodeFT *PreviewDialog::currentItem() const
{
    return m_current >= 0 && m_current < m_nodes.size() ? m_nodes.at(m_current) : nullptr;
}

// The work is done on the first showing only. A later one, as after a restore, must not take the
// user back to the start file or check it again.
void PreviewDialog::showEvent(QShowEvent *event)
{
    MDialogFrame::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    activateWindow();
    m_itemList->setFocus(Qt::ActiveWindowFocusReason);
    // Comes before the check mark goes out, so a listener that asks for currentItem() already gets
    // the opened file.
    select(m_startIndex);
    // The file the user opened becomes part of the selection.
    if (m_startIndex >= 0 && m_startIndex < m_nodes.size() && m_nodes.at(m_startIndex)->checkState == Qt::Unchecked)
        emit notifyCheckStateChanged(m_nodes.at(m_startIndex), Qt::Checked);
}

PreviewItem *PreviewDialog::largeTile() const { return qobject_cast<PreviewItem *>(m_preview); }

// The only place that moves to another file. If the user declines to leave a repair, the current
// file stays; an index outside the list loads nothing but still brings the buttons up to date.
void PreviewDialog::select(int index)
{
    // Choosing the shown file again neither asks about a repair nor reloads it.
    if (index == m_current)
        return;
    // Leaving a running online repair: the user may choose to stay.
    if (PreviewItem *tile = largeTile(); tile && !tile->confirmLeaveRepair(true))
        return;
    if (index >= 0 && index < m_nodes.size()) {
        // The old row is unmarked while m_current still names it.
        if (m_adapter && m_current >= 0)
            m_adapter->setSelected(m_current, false);
        m_current = index;
        if (m_adapter)
            m_adapter->setSelected(index, true);
        FileNodeFT *node = m_nodes.at(index);
        // The old file's repair look is cleared before the tile loads the new one; done
        // afterwards, these lines would wipe out a damage or state signal raised during
        // setFileNode(). m_current is already the new index, because onFileCorrupted() compares
        // the node with currentItem().
        m_repairFrame->hide();
        m_recover->setText(tr("Recover"));
        m_recover->setEnabled(true);
        // Index -1: the large tile (asked first; failure panel and repair states).
        m_preview->setFileNode(m_manager, node, true, -1);
        m_fileName->setText(m_manager ? m_manager->nodeName(node) : QString());
        // Follows setFileNode(), because a failed start puts its message into the tile under this
        // file's id.
        playMedia(node);
        // Counts showings, not different files: leaving a damaged file and coming back to it adds
        // one more.
        const quint32 flags = GetFileFlags(node->fileId);
        if (flags & (preview::kCorrupted | preview::kPreviewFailed))
            ++m_failedItemCount;
    }
    // With three files, index 0 allows only Next and index 2 only Previous, as 2 + 1 is not below
    // 3. With an empty list both are off.
    m_last->setEnabled(!m_nodes.isEmpty() && m_current > 0);
    m_next->setEnabled(m_current + 1 < m_nodes.size());
    if (m_current >= 0)
        m_itemList->scrollToItem(m_current);
}

// Needs no range check: from index 4 of 5 files, select(5) finds nothing to load and keeps index
// 4.
void PreviewDialog::onNextItem() { select(m_current + 1); }

// "Last" here is the previous file, not the final one.
void PreviewDialog::onLastItem() { select(m_current - 1); }

// The ends are tested before select() is called, so Left on the first file does not raise the
// question about leaving a repair. The arrows are accepted even there, which keeps them from
// travelling on to a parent.
void PreviewDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        if (m_current > 0)
            select(m_current - 1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        if (m_current + 1 < m_nodes.size())
            select(m_current + 1);
        event->accept();
        return;
    }
    MDialogFrame::keyPressEvent(event);
}

void PreviewDialog::on_closeBtn_clicked() { close(); }

// The question comes first, since after a refusal the window goes on with its loads and its player
// untouched. Otherwise the waiting loader tasks are dropped and the player is stopped before the
// base class ends the dialog.
void PreviewDialog::reject()
{
    if (PreviewItem *tile = largeTile(); tile && !tile->confirmLeaveRepair(true))
        return;
    // Nothing of this window is waited for any more.
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->clearHighestPriorityTask();
    loader->clearFixFileTask();
    m_player->stop();
    MDialogFrame::reject();
}

// One button with three outcomes, tried in this order: start the online repair, ask for the
// recovery of the selection, or blink. A waiting upload wins even when files are selected.
void PreviewDialog::on_recovBtn_clicked()
{
    // A damaged document waiting for the online repair: the button starts it.
    if (PreviewItem *tile = largeTile(); tile && tile->isAwaitingUpload()) {
        tile->startCloudRepair();
        return;
    }
    if (m_summary1->text().toLongLong() != 0) {
        emit notifyRecovery(this);
        return;
    }
    // Nothing is selected: the check boxes blink to show where to choose.
    m_flashTimer.start();
}

// Each tick swaps the picture of the unchecked boxes: before is 0, 2, 4 for note1 and 1, 3, 5 for
// note2. The seventh tick resets the count and stops the timer.
void PreviewDialog::slotCheckBoxFlash()
{
    const int before = s_flashCount++;
    if (s_flashCount > kFlashTicks) {
        s_flashCount = 0;
        // Dropping these local sheets brings back the look given by the window's own sheet.
        m_thumbs->setStyleSheet(QString());
        m_selectAll->setStyleSheet(QString());
        m_flashTimer.stop();
        return;
    }
    const QString sheet = QStringLiteral("QCheckBox::indicator:unchecked{image:url(:/images/checkbox/%1.png)}")
                              .arg(before % 2 ? "checkbox_note2" : "checkbox_note1");
    m_thumbs->setStyleSheet(sheet);
    m_selectAll->setStyleSheet(sheet);
    repaint();
}

// Sends the folder in place of a file. It is taken from the first node, so the list must hold
// files of one folder; an empty list sends null.
void PreviewDialog::on_selAllCheckBox_stateChanged(int newCheckState)
{
    FileNodeFT *parentNode = m_nodes.isEmpty() ? nullptr : m_nodes.first()->parent;
    emit notifyCheckStateChanged(parentNode, Qt::CheckState(newCheckState));
}

void PreviewDialog::playMedia(FileNodeFT *node)
{
    const quint64 id = node ? node->fileId : 0;
    // The file already in the player goes on playing and is not started over.
    if (id != 0 && id == m_player->fileId())
        return;
    // Comes before the media test, so moving on to a picture or a document also ends the old
    // playback.
    m_player->stop();
    bool video = false;
    if (!node || !m_manager || !isMediaName(m_manager->nodeName(node), &video))
        return;
    // A file without a manager or with size 0 is not handed to the player; the tile alone stands
    // for it.
    IMFileManager *fm = ManagerOfFile(node->fileId);
    if (!fm || fm->GetSize(node->fileId) == 0)
        return;
    // The frame is laid over the preview before the player starts in it. The kind is noted before
    // the start as well, because onPlayerFailed() decides by it.
    placePlayerFrame();
    m_playedIsVideo = video;
    // A sound file that cannot be played has no picture either: it shows as
    // failed; a video keeps its still picture and says why it does not play.
    if (!m_player->start(id, video))
        if (PreviewItem *tile = largeTile()) {
            if (video)
                tile->showPlayerNote(id, m_player->startFailure());
            else
                tile->showPlayerFailure(id, m_player->startFailure());
        }
}

void PreviewDialog::onPlayerFailed(quint64 fileId)
{
    // The player reported an error (its code 7) and is gone: a sound file
    // it was playing shows as failed; a video keeps its still picture.
    FileNodeFT *node = currentItem();
    // A late report about a file that is no longer shown must not mark the current one as failed.
    if (m_playedIsVideo || !node || node->fileId != fileId)
        return;
    if (PreviewItem *tile = largeTile())
        tile->showPlayerFailure(fileId, QString());
}

void PreviewDialog::placePlayerFrame()
{
    // The two frames have different parents, so the preview's corner is mapped into the window's
    // coordinates.
    const QRect r(m_previewFrame->mapTo(this, QPoint(0, 0)), m_previewFrame->size());
    m_playerFrame->setGeometry(r);
    // Needed besides setGeometry(): the fixed size from an earlier call limits what setGeometry()
    // can do, for example when the preview has become narrower beside the repair side.
    m_playerFrame->setFixedSize(r.size());
}

void PreviewDialog::onMsgType(int type)
{
    // The frame is placed before the host gets the message, so the host works with the current
    // size. Each type is passed on, not only this one.
    if (type == mmsg::kPlayerLoaded && isVisible())
        placePlayerFrame();
    m_player->onMessage(type);
}

// Old and new office formats share a picture: "Report.DOCX" gives "docx" and then doc.png. An
// empty result means there is no picture for the name, and the caller clears the label.
QString PreviewDialog::damagedPictureFor(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == "pdf")
        return QStringLiteral(":/images/corrupted/pdf.png");
    if (suffix == "doc" || suffix == "docx")
        return QStringLiteral(":/images/corrupted/doc.png");
    if (suffix == "ppt" || suffix == "pptx")
        return QStringLiteral(":/images/corrupted/ppt.png");
    if (suffix == "xls" || suffix == "xlsx")
        return QStringLiteral(":/images/corrupted/xls.png");
    return {};
}

void PreviewDialog::onFileCorrupted(FileSystemMgr *manager, FileNodeFT *node, int)
{
    // A report about another file than the one shown is dropped; it would open the damaged side
    // beside the wrong preview.
    if (!node || node != currentItem())
        return;
    const QString picture = damagedPictureFor(manager ? manager->nodeName(node) : QString());
    FmInitResources();
    m_badLogo->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    m_repairFrame->show();
    // Opening the side narrows the preview area, and no layout manages the player's frame, so it
    // has to be moved by hand.
    if (m_playerFrame->isVisible())
        placePlayerFrame();
}

void PreviewDialog::onPreviewItemStateChanged(int state)
{
    // While a repair runs the button says so; during an online repair the
    // user cannot recover the half-repaired file. A damaged document that
    // the online repair takes is uploaded from this button.
    if (state == PreviewItem::Repairing || state == PreviewItem::CloudRepairing)
        m_recover->setText(tr("under repair"));
    else if (state == PreviewItem::AwaitingUpload)
        m_recover->setText(tr("upload for repair"));
    else
        m_recover->setText(tr("Recover"));
    // Repairing changes only the caption and leaves the button usable; CloudRepairing alone
    // switches it off.
    m_recover->setEnabled(state != PreviewItem::CloudRepairing);
}

void PreviewDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The bottom panel lies under a soft shadow along its top edge.
    m_shadow.draw(&painter, QRect(m_bottom->x(), m_bottom->y(), m_bottom->width(), 10));
    // Ended before the base class paints, because a widget can have only one active painter at a
    // time.
    painter.end();
    MDialogFrame::paintEvent(event);
}
