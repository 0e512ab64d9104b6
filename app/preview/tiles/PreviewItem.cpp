/*
 * Draws one preview tile and takes it through the states of its file: waiting, a picture, an icon,
 * a failure or a repair. showFileNode takes a new node, and setupPreviewData answers from the
 * loader's cache or registers the tile and sends a request, whose answer comes back through
 * onPreviewFinishFromPreviewFactory. Outcomes go through setState, which hides a stale failure
 * panel, runs the animation timer and tells the owner of a full tile; painting then reads the
 * state, the picture and the icon. Repairs of PDF and Office files use the same answer path, so
 * the state before an answer tells which repair has ended. The functions at the end connect the
 * loader to the recovery dialog and make this class the one that the tile factory creates.
 */
#include "PreviewItem.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "CloudConfig.h"
#include "MTallix.h"
#include "FileIconCache.h"
#include "FileSystemMgr.h"
#include "FmResources.h"
#include "MFun.h"
#include "MIODevice.h"
#include "MMessageDlg.h"
#include "MRecoveryProcessDlg.h"
#include "PreviewChannel.h"
#include "PreviewExtensionTable.h"
#include "PreviewFailItem.h"
#include "PreviewManager.h"
#include "QtHelper.h"

using namespace preview;

namespace {
// The selectors match the object names that enterEvent gives the button and its container; a name
// changed on one side alone loses the style.
const char *const kHoverSheet = R"(
#previewBtn { background: #20B7F8; border: none; border-radius: 12px; color: white; font-size: 12px; padding: 0 18px; }
#previewBtn:hover { background: #4DC5F9; }
#previewBtn:pressed { background: #1A92C6; }
#previewBtnContainer { background: rgba(0, 0, 0, 0.2); }
)";

// The picture drawn over a tile whose file looks damaged, by kind.
QPixmap damagedPicture(const QString &name)
{
    // Keeps one picture per kind for all tiles. There is no lock, and QPixmap belongs to the GUI
    // thread, so this is to be called from painting there.
    static QHash<QString, QPixmap> loaded;
    const QString lower = QFileInfo(name).suffix().toLower();
    const PreviewExtensionTable &t = PreviewExtensionTable::instance();
    // A suffix that matches no branch below keeps "common". The Office and PDF suffixes are tested
    // before the extension table, so a table entry for one of them cannot change its kind:
    // "A.DOCX" gives "docx" and then "doc".
    QString kind = "common";
    if (lower == "doc" || lower == "docx")
        kind = "doc";
    else if (lower == "xls" || lower == "xlsx")
        kind = "xls";
    else if (lower == "ppt" || lower == "pptx")
        kind = "ppt";
    else if (lower == "pdf")
        kind = "pdf";
    else if (t.contains(PreviewExtensionTable::Video, lower))
        kind = "video";
    else if (t.contains(PreviewExtensionTable::Audio, lower))
        kind = "music";
    else if (t.contains(PreviewExtensionTable::Raw, lower) || t.contains(PreviewExtensionTable::Image, lower))
        kind = "image";
    auto it = loaded.find(kind);
    if (it == loaded.end()) {
        FmInitResources();
        it = loaded.insert(kind, QPixmap(":/images/corrupted/" + kind + ".png"));
    }
    return it.value();
}

// Tries the icon's sizes from the widest down and takes the first that yields a real pixmap. The
// 64 by 64 request at the end also serves icons that list no sizes.
QPixmap largestIconPixmap(const QIcon &icon)
{
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](const QSize &a, const QSize &b) { return a.width() > b.width(); });
    for (const QSize &s : sizes) {
        const QPixmap p = icon.pixmap(s);
        if (p.width() > 0)
            return p;
    }
    return icon.pixmap(64, 64);
}

// Picks the formats that may be transparent, for which paintEvent draws a checkerboard behind the
// picture.
bool isPngGifSvg(const QString &name)
{
    return name.endsWith("png", Qt::CaseInsensitive) || name.endsWith("gif", Qt::CaseInsensitive) ||
           name.endsWith("svg", Qt::CaseInsensitive);
}
} // namespace

PreviewItem::PreviewItem(QWidget *parent) : MPreviewTile(parent) { setMouseTracking(true); }

PreviewItem::~PreviewItem()
{
    // existing() may give null when the loader is already gone at shutdown, hence the test. A tile
    // still registered withdraws here, before it dies.
    if (m_registered)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->unregisterItem(this);
}

// Only the sign of the index matters: -1 gives a full tile with a high-priority request, 0 and
// above give a plain thumbnail. The unnamed flag is ignored.
void PreviewItem::setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool, int index)
{
    if (!node) {
        // No file: the tile empties (picture, icon, failure panel) and lets
        // go of the node, whose manager may free it next. Whether its state
        // mark is drawn is its owner's setting and stays.
        const bool stateMark = m_stateMark;
        reset();
        m_stateMark = stateMark;
        return;
    }
    // The scan window's preview pane (index below 0) is the large tile: it is
    // asked first and explains a failure; the thumbnail cells show icons.
    showFileNode(manager, node, index < 0, index < 0);
}

QString PreviewItem::nodePath() const
{
    QString path;
    if (m_manager && m_node)
        m_manager->nodePath(&path, m_node);
    return path;
}

// Moves the tile to another node: clears what belonged to the former file, then starts the new
// request. A null manager or node changes nothing here; emptying the tile is done by setFileNode.
void PreviewItem::showFileNode(FileSystemMgr *manager, FileNodeFT *node, bool full, bool highestProp)
{
    if (!manager || !node)
        return;
    if (node == m_node) {
        // Shown again while its request was dropped (the list was shown
        // anew in between): asked again, or it would wait for ever.
        if (m_state == Loading && !MPreviewLoader::instance()->isPending(node))
            setupPreviewData(highestProp);
        return;
    }
    if (m_afterRepair)
        m_afterRepair->hide();
    m_preview = QPixmap();
    m_icon = QPixmap();
    m_node = node;
    m_manager = manager;
    m_failText.clear();
    m_playerNote.clear();
    m_taskType = kPreview;
    // Needs m_node already set, because the button reads "Open" for a folder and "Preview" for a
    // file.
    retranslateHover();
    // Going through Idle makes the next state a real change: setState returns early for a state it
    // already has, so Loading after Loading would neither signal nor restart the animation.
    setState(Idle);
    m_full = full;
    m_name = manager->nodeName(node);
    if (m_failItem)
        m_failItem->hide();
    // A timeout left over from the former file would cut short the new file's wait for its icon.
    // startIconTimer makes a new timer when one is needed.
    delete m_iconTimer;
    m_iconTimer = nullptr;
    // Must be filled before setupPreviewData, which sends it with the request, and before
    // showFailPanel, which reads the size limit from it. A folder counts as size 0.
    m_info = MPreviewLoader::instance()->previewInfo(nodePath(), node->isFolder ? 0 : QtHelper::GetFileSize(node->fileId),
                                                     node->isFolder);
    setupPreviewData(highestProp);
    reportStep(21, 0);
    requestRepaint();
}

// A replaceable hook for the usage figures; with an empty function reportStep sends nothing.
std::function<void(int, const QString &, const QString &, int)> PreviewItem::usageReport =
    [](int step, const QString &suffix, const QString &size, int result) {
        MTallix::instance()->reportFunctionResult(step, suffix, size, result);
    };

// Reports for a full tile with an Office or PDF file and is silent otherwise. Here 21 is sent when
// a file is shown, 22 when a repair starts or an upload is awaited, 24 when the upload is started,
// and 23 and 25 when a local or a cloud repair ends, with 1 for success and 255 for failure.
void PreviewItem::reportStep(int step, int result)
{
    if (!m_full || !m_node || !usageReport)
        return;
    const QString suffix = QFileInfo(m_name).suffix();
    if (!MFun::IsOfficeSuffix(suffix) && !MFun::IsPdfSuffix(suffix))
        return;
    usageReport(step, suffix, QString::number(QtHelper::GetFileSize(m_node->fileId)), result);
}

// Settles the tile without the worker where it can: folders first, then files that have only a
// name, then the cache. What remains goes to the loader as a request. m_node, m_name and m_info
// must already be set.
void PreviewItem::setupPreviewData(bool highestProp)
{
    MPreviewLoader *loader = MPreviewLoader::instance();
    if (m_node->isFolder) {
        FmInitResources();
        m_icon = FileIconCache::folderIcon().pixmap(64, 64);
        setState(Shown);
        requestRepaint();
        return;
    }
    if (IsNameOnlyFile(m_node->fileId)) {
        // No data to read: says so instead of asking the worker (whose
        // empty answer would read as a damaged file).
        m_failText = NameOnlyFileNote();
        setState(Failed);
        if (m_full) {
            showFailPanel(kFailed);
            m_failItem->setReason(m_failText);
        }
        startIconTimer();
        return;
    }
    // A hit with a null pixmap is an answer too: an earlier attempt gave no picture. It leads to
    // an offer of repair or to a failure, not to a new request.
    QPixmap cached;
    int taskType = kPreview;
    if (!loader->findCachedPreview(m_node->fileId, &cached, &taskType)) {
        setState(Loading);
        // Registered before the request is sent, so that a quick answer already finds the tile.
        // m_registered makes reset and the destructor withdraw it again.
        loader->registerItem(this, m_node->fileId);
        m_registered = true;
        loader->requestPreview(m_node, m_node->fileId, m_info, highestProp);
        startIconTimer();
        return;
    }
    m_taskType = taskType;
    if (cached.isNull()) {
        // A cached failure of a repair (kFixFile) is not offered for repair a second time; it ends
        // as RepairFailed below.
        if (taskType != kFixFile && offersOnlineRepair()) {
            setState(AwaitingUpload);
            emit notifyFileCorrupted(m_manager, m_node, kAwaitOnlineRepair);
            startIconTimer();
            return;
        }
        if (m_full) {
            const bool damaged = !ManagerOfFile(m_node->fileId) || IsFileHeaderCorrupt(m_node->fileId);
            showFailPanel(damaged ? kDataDamaged : kFailed);
        }
        // For a failed repair this hides the panel just shown, since setState keeps it for Failed
        // alone. The tile then paints its own repair band and picture instead.
        setState(taskType == kFixFile ? RepairFailed : Failed);
        startIconTimer();
        return;
    }
    m_preview = cached;
    // A repair the worker made on its own is known by the kRepaired flag, a requested one by its
    // task type. Both are announced and labelled, but the first ends as Shown, and only kFixFile
    // ends as Repaired with the coloured band.
    if ((GetFileFlags(m_node->fileId) & kRepaired) || taskType == kFixFile) {
        emit notifyFileCorrupted(m_manager, m_node, kPdfDamaged);
        if (m_full)
            showAfterRepairLabel();
    }
    setState(taskType == kFixFile ? Repaired : Shown);
}

// Takes an answer from the loader, or a player's failure passed on by showPlayerFailure, and turns
// it into a state, a panel or the start of a repair.
void PreviewItem::onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType,
                                                    QSharedPointer<QPixmap> pixmap)
{
    // The tile may have moved to another file while the request ran; an answer for the former one
    // is dropped here.
    if (!m_node || fileId != m_node->fileId)
        return;
    // An audio file counts as shown until its player fails: that failure
    // still reaches the tile, so a file that cannot be played looks so.
    const bool audio = m_info.category == kCategoryAudio;
    // A picture on show is final: a late kTimeout for the same file, for example, does not replace
    // it.
    if (m_state == Shown && !(audio && code != kOk))
        return;
    if (audio) {
        // A player that could not start stays the answer: the file's own
        // "nothing to decode" (kOk) that may arrive afterwards does not hide why.
        m_failText = code == kNoWorker ? MPreviewLoader::instance()->manager()->unavailableReason() : m_playerNote;
        if (code == kOk && m_playerNote.isEmpty())
            setState(Shown);
        else {
            // With a player note present even kOk lands here, and the panel is then opened with
            // kFailed, as kOk is no reason for a failure.
            setState(Failed);
            if (m_full)
                showFailPanel(code == kOk ? kFailed : code);
        }
        requestRepaint();
        return;
    }
    // Read before the setState calls below replace it. It tells which repair this answer ends:
    // Repairing reports step 23, CloudRepairing step 25.
    const PreviewState before = m_state;
    // A preview the worker made from a PDF it repaired on its own (kRepaired)
    // is shown as the repaired side, as a requested repair is.
    bool autoRepaired = false;
    // kOk without a usable pixmap is not a success; it falls to the last branch below and ends as
    // Failed.
    if (code == kOk && pixmap && !pixmap->isNull()) {
        if (before == CloudRepairing)
            reportStep(25, 1);
        else if (before == Repairing)
            reportStep(23, 1);
        m_preview = *pixmap;
        m_taskType = taskType;
        autoRepaired = taskType != kFixFile && (GetFileFlags(m_node->fileId) & kRepaired);
        if (autoRepaired)
            emit notifyFileCorrupted(m_manager, m_node, kPdfDamaged);
        setState(taskType == kFixFile ? Repaired : Shown);
    } else {
        // Comes before the branches because showFailPanel and the painted text both read
        // m_failText.
        updateFailReason(code);
        if (code == kPdfDamaged && m_full) {
            // The state is set before the task is queued, so that the repair's answer finds
            // Repairing as the former state. A thumbnail never starts a repair: for it the same
            // code ends as Failed.
            setState(Repairing);
            emit notifyFileCorrupted(m_manager, m_node, code);
            MPreviewLoader::instance()->addPdfRepairTask(m_node->fileId, m_name);
            reportStep(22, 0);
        } else if ((code == kAwaitOnlineRepair && m_full) || (code == kDataDamaged && offersOnlineRepair())) {
            // Nothing is uploaded from here: the user reads the privacy line
            // and starts the upload with the window's button.
            setState(AwaitingUpload);
            emit notifyFileCorrupted(m_manager, m_node, kAwaitOnlineRepair);
            if (code == kAwaitOnlineRepair)
                reportStep(22, 0);
        } else if (code == kRepairFailed) {
            if (before == CloudRepairing)
                reportStep(25, 255);
            else if (before == Repairing)
                reportStep(23, 255);
            setState(RepairFailed);
            if (m_full)
                emit notifyFileCorrupted(m_manager, m_node, code);
        } else {
            setState(Failed);
            if (m_full)
                showFailPanel(code);
        }
    }
    // The label marks the side that stands for the repair's result, so a failed repair gets it as
    // well.
    if (m_full && (taskType == kFixFile || code == kRepairFailed || autoRepaired))
        showAfterRepairLabel();
    requestRepaint();
}

// True for a full tile with online repair enabled, an Office file by its suffix, and a damaged
// header. The simple tests come first, and the header is looked at only when the file still has a
// manager.
bool PreviewItem::offersOnlineRepair() const
{
    if (!m_full || !m_onlineRepair || !m_node || m_node->isFolder)
        return false;
    static const QStringList kinds = {"doc", "docx", "xls", "xlsx", "ppt", "pptx"};
    if (!kinds.contains(QFileInfo(m_name).suffix().toLower()))
        return false;
    return ManagerOfFile(m_node->fileId) && IsFileHeaderCorrupt(m_node->fileId);
}

// Works only from AwaitingUpload, so a second click finds CloudRepairing and queues nothing. The
// state changes before the task is added, so that the answer is counted as the end of a cloud
// repair.
void PreviewItem::startCloudRepair()
{
    if (!m_node || m_state != AwaitingUpload)
        return;
    setState(CloudRepairing);
    MPreviewLoader::instance()->addDocumentRepairTask(m_node->fileId, m_name);
    reportStep(24, 0);
}

void PreviewItem::showPlayerFailure(MFileID fileId, const QString &reason)
{
    if (!m_node || fileId != m_node->fileId)
        return;
    // Set before the call below, whose audio branch copies it into m_failText.
    m_playerNote = reason;
    onPreviewFinishFromPreviewFactory(fileId, kFailed, kPreview, {});
    if (!reason.isEmpty()) {
        // Put back after the call, because for other kinds updateFailReason(kFailed) has just
        // cleared the text.
        m_failText = reason;
        if (m_failItem)
            m_failItem->setReason(reason);
        requestRepaint();
    }
}

// Keeps the state, unlike showPlayerFailure: the picture stays and paintEvent writes the note in a
// band below it, in a full tile that is Shown.
void PreviewItem::showPlayerNote(MFileID fileId, const QString &reason)
{
    if (!m_node || fileId != m_node->fileId)
        return;
    m_playerNote = reason;
    requestRepaint();
}

std::function<bool(QWidget *)> PreviewItem::askContinueRepair = [](QWidget *window) {
    MMessageDlg box(window);
    box.setBackground(QStringLiteral(":/images/white_bk.png"), QMargins(37, 37, 37, 37));
    box.setTitle(tr("Close Tips"));
    box.setIcon(QStringLiteral(":/images/note/recover_note.png"));
    box.setMessage(tr("Currently in the cloud document repair"), tr("Stop Repair"), tr("Continue Repair"));
    box.hideCloseButton();
    return box.ask();
};

// Returns true when the caller may leave. The question is put only during a cloud repair, and its
// "continue" answer means staying, hence the negation.
bool PreviewItem::confirmLeaveRepair(bool ask)
{
    if (!ask || m_state != CloudRepairing)
        return true;
    return !askContinueRepair(window());
}

// The label is made on first need and kept for later files: showFileNode hides it, reset deletes
// it.
void PreviewItem::showAfterRepairLabel()
{
    if (!m_afterRepair) {
        m_afterRepair = new QLabel(tr("After repair"), this);
        m_afterRepair->setObjectName("right_tips");
        m_afterRepair->move(20, 20);
    }
    m_afterRepair->adjustSize();
    m_afterRepair->show();
}

// Creates the panel once and fills it for this failure. setFailCode must come first, since it
// clears the reason that may be set after it; an encrypted file keeps the panel's own line.
void PreviewItem::showFailPanel(int code)
{
    if (!m_failItem) {
        m_failItem = new PreviewFailItem(this);
        m_failItem->setGeometry(rect());
        connect(m_failItem, &PreviewFailItem::onRecoverySign, this, &PreviewItem::notifyRecovery);
    }
    m_failItem->setFailCode(code, m_manager, m_node);
    if (!m_failText.isEmpty() && code != kEncrypted)
        m_failItem->setReason(m_failText);
    if (!m_info.withinSizeLimit && m_info.sizeLimitMB > 0)
        m_failItem->setSizeLimit(m_info.sizeLimitMB);
    // The icon may not have arrived yet; onTimeOutForIcon hands it to the panel later.
    if (!m_icon.isNull())
        m_failItem->setIcon(m_icon);
    m_failItem->setGeometry(rect());
    m_failItem->show();
    m_failItem->raise();
}

// Codes without a branch leave the text empty; the painted line then falls back to the general
// "load fail or not support".
void PreviewItem::updateFailReason(int code)
{
    m_failText.clear();
    if (code == kEncrypted)
        m_failText = tr("File previews are unavailable for encrypted files");
    else if (code == kNoWorker)
        m_failText = MPreviewLoader::instance()->manager()->unavailableReason();
    else if (code == kTimeout)
        // A slow machine, not a damaged file: nothing is said against the file.
        m_failText = tr("The preview took too long. You can view the file after recovering it.");
}

// Gives the preview 300 ms before the file's icon stands in for it. A picture that arrives later
// still wins, because paintEvent prefers m_preview to m_icon. Starting a running timer begins the
// wait anew.
void PreviewItem::startIconTimer()
{
    if (!m_iconTimer) {
        m_iconTimer = new QTimer(this);
        m_iconTimer->setSingleShot(true);
        connect(m_iconTimer, &QTimer::timeout, this, &PreviewItem::onTimeOutForIcon);
    }
    m_iconTimer->start(300);
}

void PreviewItem::onTimeOutForIcon()
{
    if (!m_node)
        return;
    const QIcon icon = FileIconCache::fileIconForName(m_name);
    if (icon.isNull())
        return;
    m_icon = largestIconPixmap(icon);
    if (m_failItem)
        m_failItem->setIcon(m_icon);
    requestRepaint();
}

// Changes the state with all that hangs on it. The new state is stored and an old panel hidden
// before stateChanged is emitted, so a slot that reads the tile sees the new situation. Thumbnails
// stop at the m_full test: no signal, no animation.
void PreviewItem::setState(PreviewState s)
{
    if (s != Loading && m_animTimer) {
        delete m_animTimer;
        m_animTimer = nullptr;
    }
    if (s == m_state)
        return;
    m_state = s;
    // A later outcome (a repair, a picture) is not hidden under an earlier failure's panel.
    if (s != Failed && m_failItem)
        m_failItem->hide();
    if (!m_full)
        return;
    emit stateChanged(s);
    if (s == Loading || s == Repairing || s == CloudRepairing) {
        if (!m_animTimer) {
            m_frame = 0;
            m_animTimer = new QTimer(this);
            connect(m_animTimer, &QTimer::timeout, this, [this] {
                // 16 frames of 62 ms make one turn in about a second.
                m_frame = (m_frame + 1) % 16;
                update();
            });
            m_animTimer->start(62);
        }
    }
    // The repaired file no longer counts as damaged. The flags belong to the file, so other tiles
    // that show it are affected too; m_stateMark removes the mark from this tile.
    if (s == Repaired && m_node) {
        const quint32 flags = GetFileFlags(m_node->fileId);
        if (flags & (kCorrupted | kPreviewFailed)) {
            ClearFileFlags(m_node->fileId, kCorrupted | kPreviewFailed);
            m_stateMark = false;
        }
    }
    requestRepaint();
}

// Returns the tile to empty. m_state is set directly, so no stateChanged is emitted, and the
// registration is withdrawn while m_node is still set. The failure panel and the hover button are
// hidden for reuse, not deleted.
void PreviewItem::reset()
{
    m_name.clear();
    m_playerNote.clear();
    m_preview = QPixmap();
    m_icon = QPixmap();
    delete m_afterRepair;
    m_afterRepair = nullptr;
    if (m_registered) {
        MPreviewLoader::instance()->unregisterItem(this);
        m_registered = false;
    }
    m_node = nullptr;
    m_manager = nullptr;
    m_stateMark = false;
    m_full = false;
    m_frame = 0;
    m_state = Idle;
    delete m_iconTimer;
    m_iconTimer = nullptr;
    delete m_animTimer;
    m_animTimer = nullptr;
    if (m_failItem)
        m_failItem->hide();
    if (m_hoverContainer)
        m_hoverContainer->hide();
    update();
}

void PreviewItem::requestRepaint()
{
    // Counts requests, not paints: Qt may merge several update() calls into one paintEvent.
    ++m_repaints;
    update();
}

void PreviewItem::retranslateHover()
{
    if (m_hoverButton && m_node)
        m_hoverButton->setText(m_node->isFolder ? tr("Open") : tr("Preview"));
}

// Paints in layers: background, loading spinner, picture or icon, text, repair state, and the
// damage and repair marks on top.
void PreviewItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The comparison relies on the enum's order: the repair states must be numbered after all the
    // others.
    const bool repairState = m_full && m_state >= Repairing;
    if (m_node && isPngGifSvg(m_name) && !m_preview.isNull()) {
        // Transparent pictures sit on a light checkerboard.
        const int cell = width() <= 200 ? 8 : 12;
        for (int y = 0; y < height(); y += cell)
            for (int x = 0; x < width(); x += cell)
                p.fillRect(x, y, cell, cell, ((x / cell + y / cell) % 2) ? QColor(236, 240, 244) : Qt::white);
    } else {
        p.fillRect(rect(), repairState ? QColor(Qt::white) : m_background);
    }
    // The text starts centred and moves below whatever is drawn. In a tile 200 high the 64-pixel
    // icon covers rows 68 to 131, so the text starts at 141.
    int textTop = (height() - 22) / 2;
    if (m_full && m_state == Loading) {
        static const QPixmap loading = [] {
            FmInitResources();
            return QPixmap(QStringLiteral("://images/loading.png"));
        }();
        p.save();
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(m_frame * 360 / 16);
        p.drawPixmap(-loading.width() / 2, -loading.height() / 2, loading);
        p.restore();
        textTop = loading.height() / 2 + height() / 2 + 10;
    }
    if (!repairState) {
        if (!m_preview.isNull()) {
            // Counted in logical pixels: 800 by 600 at a ratio of 2 takes 400 by 300. Larger
            // pictures are shrunk to the tile, smaller ones are not enlarged.
            QSize s = m_preview.size() / m_preview.devicePixelRatio();
            if (s.width() > width() || s.height() > height())
                s = QtHelper::FitSize(s, size());
            const QRect r(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
            p.drawPixmap(r, m_preview);
            textTop = r.bottom() + 10;
        } else if (!m_icon.isNull()) {
            const QRect r((width() - 64) / 2, (height() - 64) / 2, 64, 64);
            p.drawPixmap(r, m_icon);
            textTop = r.bottom() + 10;
        }
    }
    // Not drawn while the failure panel is visible, as the panel gives the reason itself.
    if (m_full && (m_state == Loading || m_state == Failed) && !(m_failItem && m_failItem->isVisible())) {
        const QString text = m_state == Loading ? tr("loading")
                             : !m_failText.isEmpty() ? m_failText
                                                     : tr("load fail or not support");
        p.setPen(QColor(17, 17, 17));
        p.drawText(QRect(0, textTop, width(), 22), Qt::AlignCenter, text);
    } else if (m_full && m_state == Shown && !m_playerNote.isEmpty()) {
        // Why the video does not play, under (or over the foot of) its still picture.
        const QRect band(0, qMin(textTop, height() - 34), width(), 34);
        p.fillRect(band, QColor(255, 255, 255, 220));
        p.setPen(QColor(17, 17, 17));
        p.drawText(band.adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap, m_playerNote);
    }
    if (repairState)
        paintRepairState(p);
    if (m_stateMark && m_node && !m_node->isFolder && MFun::GetConfigValue("show_corrupt_icon") == "1") {
        const quint32 f = GetFileFlags(m_node->fileId);
        // A preview that worked (kPreviewOk) rules the mark out. Otherwise kCorrupted is enough by
        // itself, while kPreviewFailed alone counts only if the file was not checked as good:
        // failed with kCheckedOk gives no mark, corrupted with kCheckedOk does.
        const bool damaged = !(f & kPreviewOk) &&
                             (((f & kPreviewFailed) && ((f & kCorrupted) || !(f & kCheckedOk))) ||
                              ((f & kCorrupted) && !(f & kPreviewFailed)));
        if (damaged)
            p.drawPixmap(rect(), damagedPicture(m_name));
        if (f & kRepaired) {
            FmInitResources();
            static const QPixmap fix(":/images/fix.png");
            p.drawPixmap(QRect(width() - 23, 3, 20, 20), fix);
        }
    }
}

QString PreviewItem::stateLine() const
{
    switch (m_state) {
    case Repairing: return tr("The file is being repaired.");
    case RepairFailed: return tr("The file is corrupted and the repair has failed.");
    case Repaired: return tr("Repair completed. Some formats or contents may be lost. Check after restoration.");
    case AwaitingUpload:
        return tr("Cloud repair uses encrypted upload and download, and does not save files, so there is no need to "
                  "worry about privacy leakage.");
    case CloudRepairing:
        return tr("Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for "
                  "the repair to complete...");
    default: return {};
    }
}

QString PreviewItem::stateSecondLine() const
{
    return m_state == AwaitingUpload ? tr("Repair failed, please upload the file for cloud repair") : QString();
}

// Repaired has no entry and gives a null pixmap, because the repaired preview is drawn in its
// place. Loaded pictures are shared by all tiles.
QPixmap PreviewItem::statePicture() const
{
    static const QHash<int, QString> names = {{Repairing, "repairing"},
                                              {CloudRepairing, "repairing"},
                                              {RepairFailed, "repair_fail"},
                                              {AwaitingUpload, "repair_upload"}};
    static QHash<int, QPixmap> loaded;
    const QString name = names.value(m_state);
    if (name.isEmpty())
        return {};
    auto it = loaded.find(m_state);
    if (it == loaded.end()) {
        FmInitResources();
        it = loaded.insert(m_state, QPixmap(":/images/preview/" + name + ".png"));
    }
    return it.value();
}

// Paints the repair states: a picture above, a coloured band with the state line at the foot, and
// a turning spinner while a repair runs.
void PreviewItem::paintRepairState(QPainter &p)
{
    const QString line = stateLine();
    QColor band(241, 251, 255), ink(32, 183, 248);
    if (m_state == RepairFailed) {
        band = QColor(254, 237, 237);
        ink = QColor(246, 72, 72);
    }
    // The band grows to hold the whole line in a narrow tile (the preview
    // window's half beside the damaged side).
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Measured at the same width as the text is drawn below, 18 pixels in from either side;
    // otherwise the wrapping could differ and cut the line. qMax(1, ...) keeps the width positive
    // in very narrow tiles. A wrapped text 32 high gives a band of 38, and 22 is the least.
    const int bandHeight =
        qMax(22, p.fontMetrics().boundingRect(QRect(8, 0, qMax(1, width() - 36), height()), flags, line).height() + 6);
    const QRect above(0, 0, width(), height() - bandHeight);
    if (m_state == Repaired && !m_preview.isNull()) {
        const QSize s = QtHelper::FitSize(m_preview.size(), above.size());
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (above.height() - s.height()) / 2), s), m_preview);
    }
    const QPixmap picture = statePicture();
    if (!picture.isNull()) {
        // Drawn at its own size on screens of any scale.
        QSize s = picture.size() * devicePixelRatioF() / picture.devicePixelRatio();
        s = s.scaled(qMin(s.width(), width()), qMin(s.height(), above.height()), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), picture);
    }
    p.fillRect(QRect(0, height() - bandHeight, width(), bandHeight), band);
    p.setPen(ink);
    if (m_state == Repaired) {
        // The check and the text as one group, centred in the band.
        static const QPixmap check = [] {
            FmInitResources();
            return QPixmap(QStringLiteral(":/images/preview/check.png"));
        }();
        const QSize icon = check.size().boundedTo(QSize(16, 16));
        // The 19 is the gap of 3 and 16 for the margins. With a tile 300 wide and a 16-pixel check
        // the text gets at most 265 and is elided beyond that; the group then starts at 8.
        const int textWidth = qMin(p.fontMetrics().horizontalAdvance(line), width() - icon.width() - 19);
        const int left = (width() - icon.width() - 3 - textWidth) / 2;
        const int top = height() - bandHeight;
        p.drawPixmap(QRect(QPoint(left, top + (bandHeight - icon.height()) / 2), icon), check);
        p.drawText(QRect(left + icon.width() + 3, top, textWidth, bandHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(line, Qt::ElideRight, textWidth));
    } else {
        p.drawText(QRect(18, height() - bandHeight, width() - 36, bandHeight), flags, line);
    }
    const QString second = stateSecondLine();
    if (!second.isEmpty()) {
        p.setPen(QColor(17, 17, 17));
        p.drawText(QRect(0, height() / 2 + 50, width(), 22), Qt::AlignCenter, second);
    }
    if (m_state == Repairing || m_state == CloudRepairing) {
        static const QPixmap spinner = [] {
            FmInitResources();
            return QPixmap(QStringLiteral(":/images/preview/repairing_sub.png"));
        }();
        p.save();
        p.translate(width() / 2 + 25, height() / 2 + 3);
        p.rotate(m_spinnerAngle);
        p.drawPixmap(-spinner.width() / 2, -spinner.height() / 2, spinner);
        p.restore();
        // Moves on with each paint, which the animation timer requests: 45 paints of 8 degrees
        // make a full turn.
        m_spinnerAngle = (m_spinnerAngle + 8) % 360;
    }
}

// The panel and the hover layer are in no layout, so they have to follow the tile's size here.
void PreviewItem::resizeEvent(QResizeEvent *event)
{
    if (m_failItem)
        m_failItem->setGeometry(rect());
    if (m_hoverContainer)
        m_hoverContainer->setGeometry(rect());
    MPreviewTile::resizeEvent(event);
}

// Builds the hover button on the first entry and reuses it afterwards. An empty tile shows none.
void PreviewItem::enterEvent(QEvent *event)
{
    if (m_hoverButtons && m_node) {
        if (!m_hoverContainer) {
            m_hoverContainer = new QWidget(this);
            m_hoverContainer->setObjectName("previewBtnContainer");
            m_hoverContainer->setAttribute(Qt::WA_StyledBackground);
            auto *layout = new QVBoxLayout(m_hoverContainer);
            layout->setContentsMargins(0, 50, 0, 16);
            m_hoverButton = new QPushButton(m_hoverContainer);
            m_hoverButton->setObjectName("previewBtn");
            m_hoverButton->setFixedHeight(24);
            m_hoverButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            m_hoverButton->setCursor(Qt::PointingHandCursor);
            layout->addWidget(m_hoverButton, 0, Qt::AlignCenter);
            setStyleSheet(kHoverSheet);
            connect(m_hoverButton, &QPushButton::clicked, this, &MPreviewTile::onClickPreviewOrOpen);
        }
        m_hoverContainer->setGeometry(rect());
        retranslateHover();
        m_hoverContainer->show();
        // showFailPanel raises its panel too, so the button has to be brought to the front at
        // every entry.
        m_hoverContainer->raise();
    }
    MPreviewTile::enterEvent(event);
}

void PreviewItem::leaveEvent(QEvent *event)
{
    if (m_hoverContainer)
        m_hoverContainer->hide();
    MPreviewTile::leaveEvent(event);
}

void PreviewItem::mousePressEvent(QMouseEvent *event)
{
    // A left press belongs to the cell (it toggles the box); the right
    // button is kept here so that its release reaches the tile.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        event->ignore();
}

// Acts only when the button is released inside the tile, so dragging out cancels the menu. An
// empty tile sends a null node, which receivers must expect.
void PreviewItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && rect().contains(event->pos())) {
        emit notifyNenu(m_node);
        event->accept();
        return;
    }
    event->ignore();
}

void PreviewItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateHover();
    MPreviewTile::changeEvent(event);
}

// Fills the recovery dialog's three hooks, so that recovery can use repaired bytes from the cache,
// ask for a repair and hear of its end.
void InstallRepairedDocumentRecovery()
{
    MRecoveryProcessDlg::repairedDataLookup = [](MFileID fileId) {
        QSharedPointer<QByteArray> bytes;
        // An empty array tells the dialog that no repaired data is there.
        if (!RepairedDataCache::instance().find(fileId, &bytes) || !bytes)
            return QByteArray();
        return *bytes;
    };
    // Called on the recovery worker's thread: the loader and its manager live
    // on the GUI thread, so the request is handed over there.
    MRecoveryProcessDlg::repairRequest = [](MFileID fileId, const QString &name) {
        // Only PDF files can be requested this way; false tells the caller that there is no repair
        // to wait for.
        if (!fileId || !name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return false;
        MPreviewLoader *loader = MPreviewLoader::instance();
        // The values are captured by copy, because the call runs after this function has returned.
        // The true below means that the request was queued, not that the repair worked.
        QMetaObject::invokeMethod(loader, [loader, fileId, name] { loader->addPdfRepairTask(fileId, name); },
                                  Qt::QueuedConnection);
        return true;
    };
    // A repair's end wakes the waiting worker: with bytes (fixFinish) or
    // without (a failed repair answers only with its status). The bytes are
    // in the cache before either signal leaves the manager.
    MRecoveryProcessDlg::connectFixFinish = [](MRecoveryProcessDlg *dialog) {
        MPreviewLoader *loader = MPreviewLoader::instance();
        QObject::connect(loader, &MPreviewLoader::fixFinish, dialog, &MRecoveryProcessDlg::slotFixFinish,
                         Qt::QueuedConnection);
        // The dialog is the context object, so the connection ends with it and the slot runs on
        // its thread. The result code is not tested, so a repair that succeeds can wake the dialog
        // through both signals.
        QObject::connect(
            loader, &MPreviewLoader::onRemoteTaskFinish, dialog,
            [dialog](MFileID fileId, int, int taskType, QSharedPointer<QPixmap>) {
                if (taskType == kFixFile)
                    dialog->slotFixFinish(fileId);
            },
            Qt::QueuedConnection);
    };
}

// Sets up the hooks and the factory; from then on the tiles that the factory makes are of this
// class.
void InstallPreviewTiles()
{
    InstallRepairedDocumentRecovery();
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader *loader = MPreviewLoader::instance();
    CloudConfig *config = CloudConfig::instance();
    // Applied at once with the limits the configuration holds now, and again when a fetch has
    // finished, so previews need not wait for it.
    loader->setRemoteSizeLimits(config->previewSizeLimits);
    QObject::connect(config, &CloudConfig::fetchFinished, loader,
                     [loader, config] { loader->setRemoteSizeLimits(config->previewSizeLimits); },
                     Qt::UniqueConnection);
}
