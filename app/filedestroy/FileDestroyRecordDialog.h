// The shred history window: one row per shredded target (time, path, how many
// files and folders went), newest first, and a button that clears it all. A
// target that was not shredded shows under its path what happened to it.
#pragma once

#include "FmRecyclerViewBase.h"
#include "RecordDataStorage.h"
#include "ShadowDialogBase.h"

#include <QList>
#include <QObject>
#include <QWidget>

class FmVirtualizedListView;
class QLabel;

class RecordListItem : public QWidget {
    Q_OBJECT
public:
    explicit RecordListItem(QWidget *parent = nullptr);
    void bind(const RecordData *record, int index);
    QLabel *pathLabel() const { return m_path; }
    QLabel *noteLabel() const { return m_note; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_time;
    QLabel *m_path;
    QLabel *m_note;
    QLabel *m_count;
    const RecordData *m_record = nullptr;
    int m_index = -1;
};

class RecordListAdapter : public QObject, public FmVirtualizedListViewAdapter {
    Q_OBJECT
public:
    explicit RecordListAdapter(QObject *parent = nullptr);
    ~RecordListAdapter() override;
    void load();
    void clear();
    const QList<RecordData *> &records() const { return m_records; }

    int itemCount() override;
    int itemHeight(int index) override;
    int spacingAfter(int index) override;
    qint64 itemKey(int index) override;
    QWidget *createItemWidget(int index, QWidget *parent) override;
    QMargins contentMargins() override;
    void bindItemWidget(QWidget *w, int index) override;
    void refreshItemWidget(QWidget *w, int index) override;

private:
    QList<RecordData *> m_records;
};

class FileDestroyRecordDialog : public ShadowDialogBase {
    Q_OBJECT
public:
    explicit FileDestroyRecordDialog(QWidget *parent = nullptr);
    RecordListAdapter *adapter() const { return m_adapter; }
    FmVirtualizedListView *listView() const { return m_list; }

private slots:
    void on_closeBtn_clicked();
    void on_clearBtn_clicked();

private:
    RecordListAdapter *m_adapter;
    FmVirtualizedListView *m_list;
    bool m_cleared = false;
};
