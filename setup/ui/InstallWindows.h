// The install windows: the first page (CInstall: product, folder, agreement
// line, install button), the progress page (CInstalling: slides, status,
// bar, percentage) while the install worker runs on its own thread, and the
// finish page (CInstalled: success or failure, one button).
//
// The worker and the progress page share InstallProgress only: atomics the
// worker writes and the page reads on its 100 ms timer, and two messages the
// worker posts to the page (kMsgDownloadStarts, kMsgUnpackStarts). The page
// closes itself when it sees `finished`.
#pragma once

#include "MessageBox.h"
#include "MuiControls.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace setup {

constexpr fmwin::UINT kMsgDownloadStarts = fmwin::WM_USER + 100; // 1124
constexpr fmwin::UINT kMsgUnpackStarts = fmwin::WM_USER + 101;   // 1125

struct InstallProgress {
    std::atomic<int> downloadPhase{0};
    std::atomic<unsigned> downloadPercent{0};
    std::atomic<int> stopRequested{0};
    std::atomic<int> unpackPhase{0};
    std::atomic<unsigned> unpackPercent{0};
    std::atomic<int> succeeded{0};
    std::atomic<int> finished{0};
    QString installPath; // set before the worker starts

    void SetError(const QString &text);
    QString Error() const;
    void AddInstalledFile(const QString &path);
    QStringList InstalledFiles() const;

    // The download's progress call: percent = received * 100 / (expected + 1)
    // (above 100 when the size was not announced); returns stopRequested.
    int OnProgress(double received, double expected);

private:
    mutable QMutex m_lock;
    QString m_error;
    QStringList m_files;
};

// What the windows ask of the rest of setup; each has a harmless default.
struct InstallHooks {
    // The folder of an existing installation (empty: none).
    std::function<QString()> findInstalledDir;
    // Removes the files of the installation in that folder before reinstalling.
    std::function<void(const QString &folder)> clearOldInstallation;
    // Moves an installation out of a folder other accounts can change
    // (OldInstallation.h); false with *why when its folder was left.
    std::function<bool(const QString &folder, QString *why)> moveUnsafeInstallation;
    // Usage record of an install step (step, code, sub-error, message).
    std::function<void(int, int, int, const QString &)> reportStep;
    // Opens an address or starts a program; false with *error on failure.
    std::function<bool(const QString &pathOrUrl, int *error)> runProgram;
    // Asks for a folder in a dialog owned by the window (empty: cancelled);
    // *opened is false when no dialog could be shown.
    std::function<QString(const QString &title, fmwin::HWND owner, bool *opened)> chooseFolder;
    // The chosen server group of the usage records (kept in the install folder).
    std::function<int()> serverIndex;
    // Runs the install on the worker thread; posts the two messages to page.
    std::function<void(InstallProgress &progress, fmwin::HWND page)> worker;
};
InstallHooks &Hooks();

class CInstall : public mui::MUIWin {
public:
    CInstall();
    void OnAction(const mui::MUIAction &action) override;
    void SetInstallPath(const QString &folder);
    // The overwrite question; true = end setup. An installation in a folder
    // other accounts can change is not installed over: the user is told it
    // will be moved, and movedFrom names it.
    bool CheckExistingInstallation();
    // Without asking (a silent run): movedFrom names the existing
    // installation when its folder is one other accounts can change.
    void NoteUnsafeInstallation();
    void OnSelect();
    // The folder chooser: the chosen folder followed by Install_Dir; empty
    // when it was cancelled or no chooser could open (the user is told how
    // else to choose).
    QString AskForFolder();
    // Root will run the programs of installPath: none goes where another
    // account could swap them. True when installPath is a folder only root
    // can change. Otherwise the refusal (on stderr): silent, that is the
    // end; with windows it offers the chooser until a folder passes or the
    // user gives up.
    bool SettleOnSafeFolder(bool silent);
    // Moves the installation of movedFrom away before the new one goes in;
    // what could not be removed is said (stderr; a box with windows).
    void MoveEarlierInstallation(bool silent);
    void OnInstall();

    QString installPath;
    QString existingPath;
    QString movedFrom;
    QString movedWhy; // why movedFrom is not a folder to install into
    QString defaultPath;
    mui::MUIButton *closeButton = nullptr;
    mui::MUIImage *logo = nullptr;
    mui::MUIText *title = nullptr;
    mui::MUIButton *folderButton = nullptr;
    mui::MUIEdit *pathBox = nullptr;
    mui::MUIText *warning = nullptr;
    mui::MUIButton *installButton = nullptr;
    std::vector<mui::MUIText *> agreement; // five pieces, 1 and 3 are links

private:
    void showPath();
};

class CInstalling : public mui::MUIWin {
public:
    CInstalling();
    ~CInstalling() override;
    bool OnMessage(fmwin::HWND hwnd, fmwin::UINT message, fmwin::WPARAM wParam, fmwin::LPARAM lParam) override;
    void OnAction(const mui::MUIAction &action) override;
    void SetProgress(unsigned percent);
    void ShowSlide(int index);
    void OnCloseWin();
    // Starts the worker of Hooks() on its own thread.
    void StartWorker();
    void JoinWorker();

    InstallProgress progress;
    struct Slide {
        QString title;
        unsigned imageId;
    };
    std::vector<Slide> slides;
    std::vector<mui::MUIStateButton *> dots;
    int currentSlide = 0;
    mui::MUIButton *closeButton = nullptr;
    mui::MUIImage *slideImage = nullptr;
    mui::MUIText *slideTitle = nullptr;
    mui::MUIText *status = nullptr;
    mui::MUIText *percentage = nullptr;
    mui::MUIProgressbar *bar = nullptr;
    std::thread workerThread;
    static constexpr fmwin::UINT_PTR kProgressTimer = 1000, kSlideTimer = 1001;
    fmwin::UINT_PTR progressTimer = 0, slideTimer = 0;

private:
    void placeBottomTexts();
};

class CInstalled : public mui::MUIWin {
public:
    CInstalled(bool succeeded, const QString &errorText);
    void OnAction(const mui::MUIAction &action) override;
    void OnInstallFinish();

    QString installPath;
    bool succeeded;
    mui::MUIButton *closeButton = nullptr;
    mui::MUIImage *image = nullptr;
    mui::MUIText *title = nullptr;
    mui::MUIText *errorLine = nullptr;
    mui::MUIButton *finishButton = nullptr;
};

} // namespace setup
