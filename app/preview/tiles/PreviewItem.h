// One found file shown as a preview: the picture the preview loader
// delivers, the file-type icon while it waits or when no picture can be made,
// and, in full mode (the large preview), the loading spinner, the failure
// panel and the states of a document repair. Used by the scan window's
// preview pane and by every cell of the thumbnail view.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

#include "MPreviewLoader.h"
#include "MPreviewTile.h"

class FileNodeFT;
class FileSystemMgr;
class PreviewFailItem;
class QLabel;
class QPainter;
class QPushButton;
class QTimer;

class PreviewItem : public MPreviewTile, public PreviewResultSink {
    Q_OBJECT
public:
    enum PreviewState {
        Idle = 0,
        Loading = 1,
        Failed = 2,
        Shown = 3,
        Repairing = 5,
        RepairFailed = 6,
        Repaired = 7,
        AwaitingUpload = 8,
        CloudRepairing = 9,
    };
    Q_ENUM(PreviewState)

    explicit PreviewItem(QWidget *parent = nullptr);
    ~PreviewItem() override;

    // The tile interface: a cell (index 0 and up) or the scan window's
    // preview pane (index below 0, asked first); a null node empties the tile.
    void setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool force, int index) override;
    void setStateMarkEnabled(bool on) override { m_stateMark = on; }
    void setHoverButtonsEnabled(bool on) override { m_hoverButtons = on; }

    // Shows a node; full mode is the large preview (failure panel, repairs).
    void showFileNode(FileSystemMgr *manager, FileNodeFT *node, bool full, bool highestProp);
    void reset();
    void setBackgroundColor(const QColor &c) { m_background = c; }
    FileNodeFT *fileNode() const { return m_node; }
    PreviewState state() const { return m_state; }
    QString failureText() const { return m_failText; }
    const QPixmap &previewImage() const { return m_preview; }
    PreviewFailItem *failItem() const { return m_failItem; }
    QLabel *afterRepairLabel() const { return m_afterRepair; }
    QPushButton *hoverButton() const { return m_hoverButton; }
    const PreviewInfo &info() const { return m_info; }
    int repaintCount() const { return m_repaints; }

    // The preview window's large tile offers the online repair of a damaged
    // Word, Excel or PowerPoint document (state AwaitingUpload); the user
    // starts it there, which uploads the document (CloudRepairing).
    void setOnlineRepairOffered(bool on) { m_onlineRepair = on; }
    bool isAwaitingUpload() const { return m_state == AwaitingUpload; }
    void startCloudRepair();
    // True when the tile may be left: always, unless ask is true and an
    // online repair runs; then the user chooses between stopping it (true)
    // and going on with it (false).
    bool confirmLeaveRepair(bool ask);
    // The question confirmLeaveRepair asks (tests answer it instead of a user).
    static std::function<bool(QWidget *window)> askContinueRepair;
    // Where the large tile's usage steps go (step, suffix, size in bytes as
    // text, result): 21 shown, 22 damaged PDF reported by the worker, 23 the
    // outcome of its repair, 24 cloud repair started, 25 its outcome; results
    // 0, 1 (repaired) or 255 (failed). The telemetry client by default.
    static std::function<void(int step, const QString &suffix, const QString &size, int result)> usageReport;

    // The lines a repair state draws in the large tile: the band's text and,
    // in AwaitingUpload, the line below the middle (empty when none).
    QString stateLine() const;
    QString stateSecondLine() const;
    // The media player could not play the shown audio file (or could not
    // start): the tile shows it as failed, with why when there is a reason.
    void showPlayerFailure(MFileID fileId, const QString &reason);
    // The player of the shown video did not start: its still picture stays,
    // with why under it.
    void showPlayerNote(MFileID fileId, const QString &reason);
    QString playerNote() const { return m_playerNote; }

    void onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType,
                                           QSharedPointer<QPixmap> pixmap) override;

signals:
    void stateChanged(PreviewItem::PreviewState state);
    void notifyFileCorrupted(FileSystemMgr *manager, FileNodeFT *node, int code);
    void notifyRecovery();

public slots:
    void setupPreviewData(bool highestProp);
    void onTimeOutForIcon();
    void updateFailReason(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setState(PreviewState s);
    // A damaged document of a kind the online repair takes, in a tile that offers it.
    bool offersOnlineRepair() const;
    void showFailPanel(int code);
    void showAfterRepairLabel();
    void startIconTimer();
    void retranslateHover();
    void requestRepaint();
    QString nodePath() const;
    void reportStep(int step, int result);
    void paintRepairState(QPainter &p);
    QPixmap statePicture() const;

    FileSystemMgr *m_manager = nullptr;
    FileNodeFT *m_node = nullptr;
    QString m_name;
    QPixmap m_preview;
    QPixmap m_icon;
    QColor m_background{242, 251, 255};
    bool m_full = false;
    bool m_registered = false;
    bool m_stateMark = false;
    bool m_hoverButtons = false;
    bool m_onlineRepair = false;
    PreviewState m_state = Idle;
    int m_taskType = 5200;
    int m_frame = 0;
    int m_spinnerAngle = 0;
    int m_repaints = 0;
    QString m_failText;
    // Why the player does not play the shown file (kept when the preview's
    // own answer arrives after the player's failure).
    QString m_playerNote;
    PreviewInfo m_info;
    QTimer *m_iconTimer = nullptr;
    QTimer *m_animTimer = nullptr;
    QLabel *m_afterRepair = nullptr;
    PreviewFailItem *m_failItem = nullptr;
    QWidget *m_hoverContainer = nullptr;
    QPushButton *m_hoverButton = nullptr;
};

// Makes the thumbnail view and the preview pane show previews, keeps the
// loader's size limits in step with the remote configuration, and installs
// InstallRepairedDocumentRecovery.
void InstallPreviewTiles();
// Recovery writes a document whose preview was made from a repaired copy
// from the repaired bytes the preview side keeps (RepairedDataCache), asking
// for a new repair of a PDF whose bytes are no longer kept.
void InstallRepairedDocumentRecovery();
