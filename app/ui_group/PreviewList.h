// The preview window's strip: every file of the shown folder as a 120 x 120
// thumbnail with its check box, in a recycling list (FmRecyclerListView):
// widgets exist only for the thumbnails on screen, however many files the
// folder holds.
#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

#include "FmRecyclerViewBase.h"

class FileNodeFT;
class FileSystemMgr;
class MPreviewTile;
class QCheckBox;

// One thumbnail: the file's small tile, its check box with the name, and the
// look of the shown item ("checked"), of the item under the mouse ("hover")
// and of the others ("normal").
class PreviewListItem : public QWidget {
    Q_OBJECT
public:
    PreviewListItem(FileSystemMgr *manager, FileNodeFT *node, QWidget *parent);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Sets the box without telling anyone.
    void setCheckState(Qt::CheckState state);
    FileNodeFT *node() const { return m_node; }
    QCheckBox *checkBox() const { return m_check; }
    MPreviewTile *tile() const { return m_tile; }

signals:
    void itemClick(PreviewListItem *item);
    void notifyCheckItem(FileNodeFT *node, bool checked);

private slots:
    void on_checkBox_stateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void refreshLook();

    FileNodeFT *m_node;
    QWidget *m_root;
    QCheckBox *m_check;
    MPreviewTile *m_tile;
    bool m_selected = false;
    bool m_hovered = false;
};

// The strip's entries: the files given (folders left out), in order, each
// with whether it is the one shown.
class PreviewListAdapter : public QObject, public FmRecyclerListViewAdapter {
    Q_OBJECT
public:
    PreviewListAdapter(FileSystemMgr *manager, const QList<FileNodeFT *> &nodes, QObject *parent = nullptr);

    QSize itemSize() override { return {120, 120}; }
    int itemCount() override { return m_entries.size(); }
    QWidget *createItemWidget(int index, FmRecyclerViewBase *view) override;
    void destroyItemWidget(QWidget *w) override { delete w; }
    void bindItemWidget(QWidget *w, int index) override;

    FileSystemMgr *manager() const { return m_manager; }
    FileNodeFT *nodeAt(int index) const;
    void setSelected(int index, bool selected);

signals:
    void onPreviewChanged(int index);
    void notifyCheckItem(FileNodeFT *node, bool checked);

public slots:
    void onItemClicked(PreviewListItem *item);
    void onCheckItem(FileNodeFT *node, bool checked) { emit notifyCheckItem(node, checked); }

private:
    struct Entry {
        FileNodeFT *node;
        bool selected;
    };
    FileSystemMgr *m_manager;
    QList<Entry> m_entries;
};
