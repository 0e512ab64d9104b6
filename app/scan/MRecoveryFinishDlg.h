// "Recovery completed": how many files were written, their size and where
// they are, with "View Files" to open that folder in the desktop user's file
// manager. A run that left chosen files out, or could not read some whole,
// is "Recovery incomplete" and names them. It only reports; it changes nothing on disk.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "MDialogFrame.h"
#include "RecoveryJob.h"
#include "RecoveryWidgets.h"

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class MRecoveryFinishDlg : public MDialogFrame {
    Q_OBJECT
public:
    enum CloseReason { Other = 0, CloseButton = 1, ViewButton = 3 };
    Q_ENUM(CloseReason)

    explicit MRecoveryFinishDlg(QWidget *parent);
    void setResult(qint64 count, qint64 bytes, const QString &savePath);
    // `count` chosen files were not written; `names` are those that were
    // tried and failed (their paths on the source).
    void setNotRecovered(qint64 count, const QStringList &names);
    // Chosen files the disk could not give whole, kept with what could be
    // read: the dialog names them and how much of each could not be read.
    void setIncomplete(const QList<recovery::RecoveryJob::IncompleteFile> &files);
    // Chosen files written whole from where their parts were guessed to lie
    // (after a format), kept under a name that says they are unverified.
    void setUnverified(const QList<recovery::RecoveryJob::IncompleteFile> &files);
    // Chosen files written whole whose first bytes are not those of their type.
    void setMismatched(const QList<recovery::RecoveryJob::IncompleteFile> &files);
    // `count` chosen files were listed by name only (no data was found for
    // them), so none was written: the dialog says so and why.
    void setNameOnly(qint64 count);
    static QString nameOnlyText(qint64 count);
    // The run removed `count` unfinished files that earlier, interrupted
    // runs had left in the save folder: the dialog says so.
    void setRemovedLeftovers(int count);
    CloseReason closeReason() const { return m_closeReason; }
    // The save path shows in up to kPathLines lines of the room its label
    // has (a path of 160 characters fills five), cut at its end only when it
    // needs more (whole in its tooltip).
    static constexpr int kPathLines = 6;
    // The dialog grows with what it shows up to the screen's height less
    // twice this margin; beyond that its middle scrolls.
    static constexpr int kScreenMargin = 20;
    // Lays the dialog out anew for what it shows now.
    void fitToContent();
    // Opens the save folder for the desktop user ("View Files"); tests put a stand-in here.
    static std::function<recoveryui::FolderOpening(const QString &)> openFolder;

public slots:
    void on_CloseButton_clicked();
    void on_ViewButton_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kBottomMargin = 14; // under the button row
    static constexpr int kNameWidth = 300;   // a listed name is cut in the middle past this
    void layoutPath();
    int contentHeightFor(int width) const;
    // "Recovery incomplete": title, window title and the warning picture.
    void markIncomplete();
    QLabel *m_count;
    QLabel *m_totalSize;
    QLabel *m_path;
    QFrame *m_leftOut;
    QLabel *m_leftOutCount;
    QLabel *m_leftOutNames;
    // A list of files with its heading and note ("<name>Frame", "<name>",
    // "<name>Note", "<name>Names").
    struct ListLabels {
        QFrame *frame = nullptr;
        QLabel *count = nullptr;
        QLabel *note = nullptr;
        QLabel *names = nullptr;
    };
    static ListLabels listLabels(const char *name, QVBoxLayout *column);
    void showList(const ListLabels &list, const QString &count, const QString &note, const QStringList &lines,
                  qint64 total, const QStringList &whole);
    ListLabels m_incomplete;
    ListLabels m_unverified;
    ListLabels m_mismatched;
    QScrollArea *m_scroll;
    QWidget *m_body;
    QLabel *m_viewNote;
    QLabel *m_nameOnly;
    QLabel *m_leftovers;
    QString m_savePath;
    int m_pathRoom = -1; // the width the path was laid out for
    CloseReason m_closeReason = Other;
};
