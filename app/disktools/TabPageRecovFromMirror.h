// The image list page: one row per listed image file, read from its trailer,
// with Remove (forgets the image and closes it in the engine; the file
// stays) and Scan (loads the image once and asks for a raw scan of it).
// "select other backup mirror" adds an image file made here or elsewhere.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "MirrorTrailer.h"
#include "TabPageBase.h"

class BackupListItem;
class ImageGroup;
class MirrorScanHelper;
class QLabel;
class QPushButton;

class BackupListItem : public QWidget {
    Q_OBJECT
public:
    explicit BackupListItem(QWidget *parent = nullptr);
    void setMirrorInfo(const MirrorImageInfo &info);
    QString imagePath() const { return m_path; }
    QString kindText() const;
    QPushButton *scanButton() const { return m_scan; }
    QPushButton *deleteButton() const { return m_delete; }
    QString fieldText(const char *objectName) const;

signals:
    void onClickDelete(QString path);
    void onClickScan(QString path);

private slots:
    void on_deleteBtn_clicked();
    void on_scanBtn_clicked();

private:
    QString m_path;
    qint32 m_kind = 0;
    QPushButton *m_delete;
    QPushButton *m_scan;
};

class TabPageRecovFromMirror : public TabPageBase {
    Q_OBJECT
public:
    explicit TabPageRecovFromMirror(QWidget *parent = nullptr);

    QString contentTitle() override;
    void refreshContent() override;
    bool usesDiskList() override { return false; }
    void retranslate() override;

    // The open dialog and the message box, replaceable in tests.
    static std::function<QString(TabPageRecovFromMirror *)> askImageFile;
    static std::function<void(TabPageRecovFromMirror *, const QString &text)> showError;

    QList<BackupListItem *> rows() const;
    MirrorScanHelper *scanHelper() const { return m_scanHelper; }

public slots:
    void onClickedOpenOtherMirrors();
    void onDeleteBackup(QString path);
    void onScanBackup(QString path);

private:
    void addRow(const MirrorImageInfo &info);
    void error(const QString &text);

    ImageGroup *m_group;
    QHash<QString, BackupListItem *> m_rows;
    MirrorScanHelper *m_scanHelper;
};
