// The about box: logo, product name, version, the line on software of other
// makers it contains, and the privacy and user-agreement links. The sixth
// click on the logo (counted across openings) offers a crash test that
// exercises the crash-dump handler.
#pragma once

#include "MWin.h"

class QPushButton;
class QLabel;
class MMessageDlg;

class AboutDialog : public MWin {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    // The process-wide logo click counter (tests read it).
    static int clickCount();
    static void resetClickCount();
    // Divides by zero through a volatile divisor: a real SIGFPE.
    [[noreturn]] static void crashNow();
    // The box that offers the crash test (the caller runs and deletes it).
    static MMessageDlg *makeCrashTestBox(QWidget *parent);

private slots:
    void on_closeBtn_clicked();
    void on_Logo_clicked();
    void on_privacyBtn_clicked();
    void on_userBtn_clicked();

private:
    QPushButton *m_logo;
};
