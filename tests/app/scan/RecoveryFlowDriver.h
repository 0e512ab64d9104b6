// Drives the modal dialogs of one recover flow in a test: picks a folder,
// answers message boxes, closes the finished dialog, and notes what it saw.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include "MMessageDlg.h"
#include "MRecoveryDlg.h"
#include "MRecoveryFinishDlg.h"
#include "MRecoveryProcessDlg.h"
#include "WindowWatcher.h"

// Drives the modal dialogs of one recover flow: picks `folder`, answers
// message boxes with Ok, closes the finished dialog, and notes what it saw.
class FlowDriver {
public:
    explicit FlowDriver(const QString &folder) : m_folder(folder)
    {
        MRecoveryDlg::folderPicker = [this](QWidget *, const QString &) { return m_folder; };
    }
    ~FlowDriver() { MRecoveryDlg::folderPicker = nullptr; }
    QStringList seen;
    QStringList messages;
    // The finished dialog's title and the texts of its shown labels.
    QString finishTitle;
    QStringList finishTexts;
    bool closeRiskWarning = false;
    bool cancelSave = false;

private:
    void handle(QWidget *w)
    {
        if (auto *save = qobject_cast<MRecoveryDlg *>(w)) {
            seen << "save";
            if (cancelSave)
                QTimer::singleShot(0, save, &MRecoveryDlg::on_CloseButton_clicked);
            else
                QTimer::singleShot(0, save, &MRecoveryDlg::on_RecoverButton_clicked);
        } else if (auto *finish = qobject_cast<MRecoveryFinishDlg *>(w)) {
            seen << "finish";
            finishTitle = finish->findChild<QLabel *>("TitleName")->text();
            finishTexts.clear();
            for (QLabel *l : finish->findChildren<QLabel *>())
                if (l->isVisibleTo(finish) && !l->text().isEmpty())
                    finishTexts << l->text();
            QTimer::singleShot(0, finish, &MRecoveryFinishDlg::on_CloseButton_clicked);
        } else if (auto *box = qobject_cast<MMessageDlg *>(w)) {
            seen << box->findChild<QLabel *>("Title")->text();
            QStringList texts;
            for (QLabel *l : box->findChildren<QLabel *>())
                texts << l->text();
            messages << texts.join("|");
            // A warning that keeps coming back is closed, not answered forever.
            const bool again = seen.count(seen.last()) > 2;
            const char *button = closeRiskWarning || again ? "Close" : "Ok";
            QTimer::singleShot(0, box->findChild<QPushButton *>(button), &QPushButton::click);
        } else if (qobject_cast<MRecoveryProcessDlg *>(w)) {
            seen << "progress";
        }
    }
    QString m_folder;
    WindowWatcher m_watcher{[this](QWidget *w) { handle(w); }};
};

