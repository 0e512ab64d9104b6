// "Prepare to recover files": tells how many files were chosen and their
// size, lets the user pick a save folder and refuses folders that would
// endanger the data (on a source device, read-only, without room). It writes
// nothing itself; the recover entry reads its public results after exec().
#pragma once

#include <QSet>
#include <QString>
#include <functional>

#include "MWin.h"
#include "SaveFolderCheck.h"

class IMDevice;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class MRecoveryDlg : public MWin {
    Q_OBJECT
public:
    MRecoveryDlg(bool shadowCopyFlag, qint64 fileCount, qint64 totalSize, QWidget *parent);

    // Applies a folder (local path) and runs the checks; returns folderOk.
    bool setSaveFolder(const QString &folder);
    // Shows the notes of a verdict on the current folder; returns folderOk.
    bool showVerdict(const SaveFolderVerdict &verdict);
    QString defaultFolder() const;
    QString targetPath() const { return m_targetPath; }
    void openPickerLater();

    QSet<IMDevice *> sourceDevices;
    qint64 freeSpace = 0;
    qint64 fileCount = 0;
    qint64 totalSize = 0;
    bool riskyClose = false;
    // The folder of a risky close could not be told apart from the source
    // (rather than found on it).
    bool sourceUnknown = false;
    bool accepted = false;
    bool keepTree = true;
    bool pendingRecover = false;
    bool folderOk = false;
    bool shadowCopyFlag = false;

    // The last folder applied in this run of the program (not saved).
    static QString rememberedFolder;
    // Test seam: answers the folder picker instead of the file dialog.
    static std::function<QString(QWidget *parent, const QString &start)> folderPicker;

public slots:
    void on_CloseButton_clicked();
    void on_RecoverButton_clicked();
    void on_SelectFolder_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void acceptFolder();
    void showPath();

    QLabel *m_noteText;
    QLabel *m_path;
    QFrame *m_editFrame;
    QLabel *m_number;
    QLabel *m_totalSize;
    QFrame *m_spaceFrame;
    QLabel *m_freeSpace;
    QFrame *m_noSpaceFrame;
    QFrame *m_sameSourceFrame;
    QLabel *m_sameSourceText;
    QFrame *m_readOnlyFrame;
    QCheckBox *m_recoverPath;
    QPushButton *m_recoverButton;
    QString m_targetPath;
};
