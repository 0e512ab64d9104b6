// The guide shown when a scan of RAW partitions is asked for from outside: an
// HTML page explaining what a RAW partition is, and three answers. Only
// "Restore" (choice 2) lets the caller go on with the scan. A process-wide
// guide step records how far the user has come (1 once shown, 2 after files
// were recovered).
#pragma once

#include "MWin.h"

class QPushButton;
class QTextBrowser;

class MRawInfo : public MWin {
    Q_OBJECT
public:
    enum Choice { ChoiceClosed = 0, ChoiceContactExpert = 1, ChoiceRestore = 2 };

    explicit MRawInfo(QWidget *parent = nullptr);
    // Prepares page `page` and runs the window modally.
    void showStep(int page);
    // Loads page `page` without running the window (the screenshot tour and
    // tests show it themselves).
    void prepareStep(int page);
    int userChoice() const { return m_choice; }
    QTextBrowser *textBrowser() const { return m_text; }

    static bool advanceStep(int step);
    static int guideStep();
    static void resetGuideStepForTest();

public slots:
    void on_Close_clicked();
    void on_ContactExper_clicked();
    void on_Restore_clicked();
    void on_ISee_clicked();

private:
    int m_choice = ChoiceClosed;
    QTextBrowser *m_text;
    QPushButton *m_restore;
    QPushButton *m_iSee;
};
