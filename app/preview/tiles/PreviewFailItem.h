// What a preview tile shows when a found file has no picture: the file's
// icon, name, size and change time, and one line that says why, mostly with a
// "restore" link that starts the recovery of the file.
#pragma once

#include <QWidget>

#include "krinto/KrintoTypes.h"

class FileNodeFT;
class FileSystemMgr;
class QDateTime;
class MElidedLabel;
class QLabel;
class QPushButton;

class PreviewFailItem : public QWidget {
    Q_OBJECT
public:
    enum Mode { OverSize = 1, Failed = 2, NotSupported = 3, Encrypted = 4, Damaged = 5 };

    explicit PreviewFailItem(QWidget *parent = nullptr);
    // Chooses the line from a preview outcome and shows the node's file facts.
    void setFailCode(int code, FileSystemMgr *manager, FileNodeFT *node);
    void setIcon(const QPixmap &picture);
    // The file's facts as shown (setFailCode reads them from the engine).
    void setFileFacts(const QString &name, qint64 size, const QDateTime &changed);
    // The over-size line: "File over <size> . Preview unavailable. ".
    void setSizeLimit(qint64 megabytes);
    // The "preview fail" line replaced by why no preview could be made (no
    // worker could start, the player could not play); cleared by setFailCode.
    void setReason(const QString &text);
    int mode() const { return m_mode; }
    QString reason() const { return m_reason; }

signals:
    void onRecoverySign();

public slots:
    void OnClickRecovery();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A line with a link that fits stays centred; one that does not wraps
    // on both sides of the link, each side as wide as its words need.
    void balanceLinkLines();
    void retranslate();

    int m_mode = Failed;
    QString m_reason;
    qint64 m_limitMB = -1;
    QLabel *m_icon;
    QLabel *m_keyName, *m_keySize, *m_keyTime;
    MElidedLabel *m_valueName, *m_valueSize, *m_valueTime;
    QWidget *m_notSupported;
    QLabel *m_label8, *m_label10;
    QPushButton *m_restore1;
    QWidget *m_overSize;
    QLabel *m_label9, *m_label11;
    QPushButton *m_restore2;
    QLabel *m_broken;
    QLabel *m_failed;
};
