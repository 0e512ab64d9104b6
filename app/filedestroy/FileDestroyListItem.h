// One row of the shred list (a target with its tick, icon, name, path, time
// and a Remove button) and the record it shows. The list creates, owns and
// deletes the records; the shredder only reads them and hands their addresses
// back with each target's result.
#pragma once

#include "ShredPath.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

class FileDestroyListItem : public QWidget {
    Q_OBJECT
public:
    struct Item {
        int kind = 1;          // 0 group header row, 1 shred target
        bool checked = true;
        QString filePath;      // shown path; for a Recycle Bin entry the path it had before deletion
        QString fileName;      // last component of filePath; for a header the group title
        QString realFilePath;  // Recycle Bin entry: its data entry inside the bin; empty for added targets
        QString modifyTime;    // "yyyy-MM-dd hh:mm", empty when the file does not exist
        // Where the target lay when it was added (its folder's canonical path
        // and the identity of every component); the shredder goes only there.
        shredfs::ShredPath location;
        // Set on the GUI thread just before a shred: why this target must not
        // be touched (the path check refuses it now, or it moved since it was
        // added). The shredder reports it as refused and touches nothing.
        QString refusal;
        // The last shred's outcome (MShredFile::Outcome, -1 before any) and
        // what the user is told about it.
        int outcome = -1;
        QString note;

        // The path the shredder works on.
        const QString &targetPath() const { return realFilePath.isEmpty() ? filePath : realFilePath; }
    };

    explicit FileDestroyListItem(QWidget *parent = nullptr);
    void bind(Item *item);
    Item *item() const { return m_item; }
    QCheckBox *checkBox() const { return m_check; }
    void retranslate();

signals:
    void checkBoxStateChanged(int state);
    void itemDelete();

private slots:
    void on_removeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void toggle();
    void elideTexts();

    QCheckBox *m_check;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_path;
    QLabel *m_time;
    QPushButton *m_remove;
    Item *m_item = nullptr;
    bool m_hover = false;
};

// The column header above the list, with the tick-all box.
class FileDestroyListHeader : public QWidget {
    Q_OBJECT
public:
    explicit FileDestroyListHeader(QWidget *parent = nullptr);
    QCheckBox *checkBox() const { return m_box; }
    void setCheckState(int state);
    void retranslate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *m_box;
    QLabel *m_path;
    QLabel *m_time;
    QLabel *m_operation;
};
