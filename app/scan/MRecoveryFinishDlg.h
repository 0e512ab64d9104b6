// "Recovery completed": how many files were written, their size and where
// they are, with "View Files" to open that folder in the desktop user's file
// manager. It only reports; it changes nothing on disk.
#pragma once

#include <QString>

#include "MDialogFrame.h"

class QLabel;

class MRecoveryFinishDlg : public MDialogFrame {
    Q_OBJECT
public:
    enum CloseReason { Other = 0, CloseButton = 1, ViewButton = 3 };
    Q_ENUM(CloseReason)

    explicit MRecoveryFinishDlg(QWidget *parent);
    void setResult(qint64 count, qint64 bytes, const QString &savePath);
    CloseReason closeReason() const { return m_closeReason; }

public slots:
    void on_CloseButton_clicked();
    void on_ViewButton_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_count;
    QLabel *m_totalSize;
    QLabel *m_path;
    QString m_savePath;
    CloseReason m_closeReason = Other;
};
