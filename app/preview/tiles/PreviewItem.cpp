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
const char *const kHoverSheet = R"(
#previewBtn { background: #20B7F8; border: none; border-radius: 12px; color: white; font-size: 12px; padding: 0 18px; }
#previewBtn:hover { background: #4DC5F9; }
#previewBtn:pressed { background: #1A92C6; }
#previewBtnContainer { background: rgba(0, 0, 0, 0.2); }
)";

// The picture drawn over a tile whose file looks damaged, by kind.
QPixmap damagedPicture(const QString &name)
{
    static QHash<QString, QPixmap> loaded;
    const QString lower = QFileInfo(name).suffix().toLower();
    const PreviewExtensionTable &t = PreviewExtensionTable::instance();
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

bool isPngGifSvg(const QString &name)
{
    return name.endsWith("png", Qt::CaseInsensitive) || name.endsWith("gif", Qt::CaseInsensitive) ||
           name.endsWith("svg", Qt::CaseInsensitive);
}
} // namespace

PreviewItem::PreviewItem(QWidget *parent) : MPreviewTile(parent) { setMouseTracking(true); }

PreviewItem::~PreviewItem()
{
    if (m_registered)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->unregisterItem(this);
}

void PreviewItem::setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool, int index)
{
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

void PreviewItem::showFileNode(FileSystemMgr *manager, FileNodeFT *node, bool full, bool highestProp)
{
    if (!manager || !node || node == m_node)
        return;
    if (m_afterRepair)
        m_afterRepair->hide();
    m_preview = QPixmap();
    m_icon = QPixmap();
    m_node = node;
    m_manager = manager;
    m_failText.clear();
    m_taskType = kPreview;
    retranslateHover();
    setState(Idle);
    m_full = full;
    m_name = manager->nodeName(node);
    if (m_failItem)
        m_failItem->hide();
    delete m_iconTimer;
    m_iconTimer = nullptr;
    m_info = MPreviewLoader::instance()->previewInfo(nodePath(), node->isFolder ? 0 : QtHelper::GetFileSize(node->fileId),
                                                     node->isFolder);
    setupPreviewData(highestProp);
    requestRepaint();
}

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
    QPixmap cached;
    int taskType = kPreview;
    if (!loader->findCachedPreview(m_node->fileId, &cached, &taskType)) {
        setState(Loading);
        loader->registerItem(this, m_node->fileId);
        m_registered = true;
        loader->requestPreview(m_node, m_node->fileId, m_info, highestProp);
        startIconTimer();
        return;
    }
    m_taskType = taskType;
    if (cached.isNull()) {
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
        setState(taskType == kFixFile ? RepairFailed : Failed);
        startIconTimer();
        return;
    }
    m_preview = cached;
    if ((GetFileFlags(m_node->fileId) & kRepaired) || taskType == kFixFile) {
        emit notifyFileCorrupted(m_manager, m_node, kPdfDamaged);
        if (m_full)
            showAfterRepairLabel();
    }
    setState(taskType == kFixFile ? Repaired : Shown);
}

void PreviewItem::onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType,
                                                    QSharedPointer<QPixmap> pixmap)
{
    if (!m_node || fileId != m_node->fileId || m_state == Shown)
        return;
    if (m_info.category == kCategoryAudio) {
        if (code == kOk)
            setState(Shown);
        else {
            setState(Failed);
            if (m_full)
                showFailPanel(code);
        }
        requestRepaint();
        return;
    }
    // A preview the worker made from a PDF it repaired on its own (kRepaired)
    // is shown as the repaired side, as a requested repair is.
    bool autoRepaired = false;
    if (code == kOk && pixmap && !pixmap->isNull()) {
        m_preview = *pixmap;
        m_taskType = taskType;
        autoRepaired = taskType != kFixFile && (GetFileFlags(m_node->fileId) & kRepaired);
        if (autoRepaired)
            emit notifyFileCorrupted(m_manager, m_node, kPdfDamaged);
        setState(taskType == kFixFile ? Repaired : Shown);
    } else {
        m_failText.clear();
        if (code == kEncrypted)
            m_failText = tr("File previews are unavailable for encrypted files");
        if (code == kPdfDamaged && m_full) {
            setState(Repairing);
            emit notifyFileCorrupted(m_manager, m_node, code);
            MPreviewLoader::instance()->addPdfRepairTask(m_node->fileId, m_name);
        } else if ((code == kAwaitOnlineRepair && m_full) || (code == kDataDamaged && offersOnlineRepair())) {
            setState(AwaitingUpload);
            emit notifyFileCorrupted(m_manager, m_node, kAwaitOnlineRepair);
        } else if (code == kRepairFailed) {
            setState(RepairFailed);
            if (m_full)
                emit notifyFileCorrupted(m_manager, m_node, code);
        } else {
            setState(Failed);
            if (m_full)
                showFailPanel(code);
        }
    }
    if (m_full && (taskType == kFixFile || code == kRepairFailed || autoRepaired))
        showAfterRepairLabel();
    requestRepaint();
}

bool PreviewItem::offersOnlineRepair() const
{
    if (!m_full || !m_onlineRepair || !m_node || m_node->isFolder)
        return false;
    static const QStringList kinds = {"doc", "docx", "xls", "xlsx", "ppt", "pptx"};
    if (!kinds.contains(QFileInfo(m_name).suffix().toLower()))
        return false;
    return ManagerOfFile(m_node->fileId) && IsFileHeaderCorrupt(m_node->fileId);
}

void PreviewItem::startCloudRepair()
{
    if (!m_node || m_state != AwaitingUpload)
        return;
    setState(CloudRepairing);
    MPreviewLoader::instance()->addDocumentRepairTask(m_node->fileId, m_name);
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

bool PreviewItem::confirmLeaveRepair(bool ask)
{
    if (!ask || m_state != CloudRepairing)
        return true;
    return !askContinueRepair(window());
}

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

void PreviewItem::showFailPanel(int code)
{
    if (!m_failItem) {
        m_failItem = new PreviewFailItem(this);
        m_failItem->setGeometry(rect());
        connect(m_failItem, &PreviewFailItem::onRecoverySign, this, &PreviewItem::notifyRecovery);
    }
    m_failItem->setFailCode(code, m_manager, m_node);
    if (!m_info.withinSizeLimit && m_info.sizeLimitMB > 0)
        m_failItem->setSizeLimit(m_info.sizeLimitMB);
    if (!m_icon.isNull())
        m_failItem->setIcon(m_icon);
    m_failItem->setGeometry(rect());
    m_failItem->show();
    m_failItem->raise();
}

void PreviewItem::updateFailReason(int code)
{
    m_failText.clear();
    if (code == kEncrypted)
        m_failText = tr("File previews are unavailable for encrypted files");
}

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

void PreviewItem::setState(PreviewState s)
{
    if (s != Loading && m_animTimer) {
        delete m_animTimer;
        m_animTimer = nullptr;
    }
    if (s == m_state)
        return;
    m_state = s;
    if (!m_full)
        return;
    emit stateChanged(s);
    if (s == Loading || s == Repairing || s == CloudRepairing) {
        if (!m_animTimer) {
            m_frame = 0;
            m_animTimer = new QTimer(this);
            connect(m_animTimer, &QTimer::timeout, this, [this] {
                m_frame = (m_frame + 1) % 16;
                update();
            });
            m_animTimer->start(62);
        }
    }
    if (s == Repaired && m_node) {
        const quint32 flags = GetFileFlags(m_node->fileId);
        if (flags & (kCorrupted | kPreviewFailed)) {
            ClearFileFlags(m_node->fileId, kCorrupted | kPreviewFailed);
            m_stateMark = false;
        }
    }
    requestRepaint();
}

void PreviewItem::reset()
{
    m_name.clear();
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
    update();
}

void PreviewItem::requestRepaint()
{
    ++m_repaints;
    update();
}

void PreviewItem::retranslateHover()
{
    if (m_hoverButton && m_node)
        m_hoverButton->setText(m_node->isFolder ? tr("Open") : tr("Preview"));
}

void PreviewItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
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
    int textTop = (height() - 22) / 2;
    if (m_full && m_state == Loading) {
        p.save();
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(m_frame * 360 / 16);
        p.setPen(QPen(QColor(32, 183, 248), 3));
        p.drawArc(QRectF(-16, -16, 32, 32), 0, 270 * 16);
        p.restore();
        textTop = height() / 2 + 16 + 10;
    }
    if (!repairState) {
        if (!m_preview.isNull()) {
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
    if (m_full && (m_state == Loading || m_state == Failed) && !(m_failItem && m_failItem->isVisible())) {
        const QString text = m_state == Loading ? tr("loading")
                             : !m_failText.isEmpty() ? m_failText
                                                     : tr("load fail or not support");
        p.setPen(QColor(17, 17, 17));
        p.drawText(QRect(0, textTop, width(), 22), Qt::AlignCenter, text);
    }
    if (repairState) {
        QString line;
        QColor band(241, 251, 255), ink(32, 183, 248);
        switch (m_state) {
        case Repairing: line = tr("The file is being repaired."); break;
        case RepairFailed:
            line = tr("The file is corrupted and the repair has failed.");
            band = QColor(254, 237, 237);
            ink = QColor(246, 72, 72);
            break;
        case Repaired:
            line = tr("Repair completed. Some formats or contents may be lost. Check after restoration.");
            break;
        case AwaitingUpload: line = tr("Repair failed, please upload the file for cloud repair"); break;
        case CloudRepairing:
            line = tr("Analyzing and reconstructing the file structure and data in the cloud, please wait patiently "
                      "for the repair to complete...");
            break;
        default: break;
        }
        // The band grows to hold the whole line in a narrow tile (the
        // preview window's half beside the damaged side).
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const int bandHeight =
            qMax(22, p.fontMetrics().boundingRect(QRect(8, 0, qMax(1, width() - 16), height()), flags, line).height() + 6);
        if (m_state == Repaired && !m_preview.isNull()) {
            const QSize s = QtHelper::FitSize(m_preview.size(), QSize(width(), height() - bandHeight));
            p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - bandHeight - s.height()) / 2), s),
                         m_preview);
        }
        p.fillRect(QRect(0, height() - bandHeight, width(), bandHeight), band);
        p.setPen(ink);
        p.drawText(QRect(8, height() - bandHeight, width() - 16, bandHeight), flags, line);
    }
    if (m_stateMark && m_node && !m_node->isFolder && MFun::GetConfigValue("show_corrupt_icon") == "1") {
        const quint32 f = GetFileFlags(m_node->fileId);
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

void PreviewItem::resizeEvent(QResizeEvent *event)
{
    if (m_failItem)
        m_failItem->setGeometry(rect());
    if (m_hoverContainer)
        m_hoverContainer->setGeometry(rect());
    MPreviewTile::resizeEvent(event);
}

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

void InstallRepairedDocumentRecovery()
{
    MRecoveryProcessDlg::repairedDataLookup = [](MFileID fileId) {
        QSharedPointer<QByteArray> bytes;
        if (!RepairedDataCache::instance().find(fileId, &bytes) || !bytes)
            return QByteArray();
        return *bytes;
    };
    // Called on the recovery worker's thread: the loader and its manager live
    // on the GUI thread, so the request is handed over there.
    MRecoveryProcessDlg::repairRequest = [](MFileID fileId, const QString &name) {
        if (!fileId || !name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return false;
        MPreviewLoader *loader = MPreviewLoader::instance();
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
        QObject::connect(
            loader, &MPreviewLoader::onRemoteTaskFinish, dialog,
            [dialog](MFileID fileId, int, int taskType, QSharedPointer<QPixmap>) {
                if (taskType == kFixFile)
                    dialog->slotFixFinish(fileId);
            },
            Qt::QueuedConnection);
    };
}

void InstallPreviewTiles()
{
    InstallRepairedDocumentRecovery();
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader *loader = MPreviewLoader::instance();
    CloudConfig *config = CloudConfig::instance();
    loader->setRemoteSizeLimits(config->previewSizeLimits);
    QObject::connect(config, &CloudConfig::fetchFinished, loader,
                     [loader, config] { loader->setRemoteSizeLimits(config->previewSizeLimits); },
                     Qt::UniqueConnection);
}
