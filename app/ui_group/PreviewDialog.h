// The preview window: one found file shown large, every file of its folder
// as checkable thumbnails in a recycling strip with previous/next, the
// selection summary and Recover.
// Audio and video play in it: the media player (Tessivo in player mode, as
// the desktop user) is started for the shown file and its window embedded
// over the preview area; showing another file or closing the window kills it.
// A damaged document gets a "Before repair" side beside the large preview,
// which then shows the repaired document under "After repair".
#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>

#include "MDialogFrame.h"
#include "NinePatchPixmap.h"

class FileNodeFT;
class FileSystemMgr;
class FmRecyclerListView;
class PreviewListAdapter;
class MPlayerHost;
class MPreviewTile;
class PreviewItem;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

class PreviewDialog : public MDialogFrame {
    Q_OBJECT
public:
    PreviewDialog(int startIndex, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    // The files to page through (folders are left out), in their order.
    void setNodes(FileSystemMgr *manager, const QList<FileNodeFT *> &nodes);
    void updateSelectionSummary(int checkState, const QString &countText, const QString &sizeText);
    FileNodeFT *currentItem() const;
    int currentIndex() const { return m_current; }
    int itemCount() const { return m_nodes.size(); }
    int failedItemCount() const { return m_failedItemCount; }
    MPlayerHost *playerHost() const { return m_player; }
    QFrame *playerFrame() const { return m_playerFrame; }
    QFrame *previewFrame() const { return m_previewFrame; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QPushButton *recoverButton() const { return m_recover; }
    QPushButton *lastButton() const { return m_last; }
    QPushButton *nextButton() const { return m_next; }
    QFrame *repairFrame() const { return m_repairFrame; }
    FmRecyclerListView *itemList() const { return m_itemList; }
    PreviewListAdapter *listAdapter() const { return m_adapter; }
    const NinePatchPixmap &topShadow() const { return m_shadow; }
    PreviewItem *largeTile() const;
    QLabel *damagedPicture() const { return m_badLogo; }
    // The picture the "Before repair" side shows for a damaged file of this name.
    static QString damagedPictureFor(const QString &name);
    bool isFlashing() const { return m_flashTimer.isActive(); }
    // Whether a file of this name is played rather than pictured (video: *video).
    static bool isMediaName(const QString &name, bool *video);

signals:
    void notifyCheckStateChanged(FileNodeFT *item, Qt::CheckState newState);
    void notifyRecovery(MDialogFrame *parent);

public slots:
    void select(int index);
    void onNextItem();
    void onLastItem();
    void on_closeBtn_clicked();
    void on_recovBtn_clicked();
    void on_selAllCheckBox_stateChanged(int newCheckState);
    void slotCheckBoxFlash();
    void onMsgType(int type);
    void onFileCorrupted(FileSystemMgr *manager, FileNodeFT *node, int code);
    void onPreviewItemStateChanged(int state);
    void onPlayerFailed(quint64 fileId);

    // Close, Escape and the window's own close: while an online repair
    // runs the user is asked first and may stay.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void playMedia(FileNodeFT *node);
    void placePlayerFrame();

    int m_startIndex;
    int m_current = -1;
    FileSystemMgr *m_manager = nullptr;
    QList<FileNodeFT *> m_nodes;
    QTimer m_flashTimer;
    static int s_flashCount;
    int m_failedItemCount = 0;
    bool m_shownOnce = false;

    QLabel *m_fileName;
    QPushButton *m_close;
    QFrame *m_repairFrame;
    QLabel *m_badLogo;
    QFrame *m_previewFrame;
    MPreviewTile *m_preview;
    QWidget *m_thumbs;
    FmRecyclerListView *m_itemList;
    PreviewListAdapter *m_adapter = nullptr;
    QWidget *m_bottom;
    NinePatchPixmap m_shadow;
    bool m_playedIsVideo = false;
    QPushButton *m_last;
    QPushButton *m_next;
    QCheckBox *m_selectAll;
    QLabel *m_summary1;
    QLabel *m_summary3;
    QPushButton *m_recover;
    QFrame *m_playerFrame;
    MPlayerHost *m_player;
};
