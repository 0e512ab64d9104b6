// The uninstaller's windows: the first page asks why the user leaves and
// whether to go on (CUninstallStarted), the progress page runs the removal on
// its own thread (CUninstalling), the last page says goodbye
// (CUninstallFinished). UninstallFlow drives them in turn, or removes without
// windows when the run is silent.
#pragma once

#include "InstallFiles.h"
#include "MuiControls.h"

#include <thread>

namespace setup {

class CUninstallStarted : public mui::MUIWin {
public:
    CUninstallStarted();
    void OnAction(const mui::MUIAction &action) override;
    void OnSelectChanged();
    // The usage record's reason: the selected box 0..3 gives 1..4, none 0.
    int ReasonCode() const { return selectedReason + 1; }

    mui::MUIButton *closeButton = nullptr;
    std::vector<mui::MUICheckBox *> reasons;
    mui::MUIText *heading1 = nullptr;
    mui::MUIText *heading2 = nullptr;
    mui::MUIButton *uninstallButton = nullptr;
    int selectedReason = -1;
    mui::MUIButton *exitButton = nullptr;
    // True until the user confirms: closing or "Quit" leaves everything as it is.
    bool exitFlag = true;
};

class CUninstalling : public mui::MUIWin {
public:
    CUninstalling();
    ~CUninstalling() override;
    bool OnMessage(fmwin::HWND hwnd, fmwin::UINT message, fmwin::WPARAM wParam, fmwin::LPARAM lParam) override;
    // Starts the progress timer and the removal of folder on the worker thread.
    void StartWorker(const QString &folder, const InstallNames &names);
    void JoinWorker();
    void UpdateProgress();

    mui::MUIImage *logo = nullptr;
    mui::MUIText *title = nullptr;
    mui::MUIProgressbar *bar = nullptr;
    mui::MUIText *status = nullptr;
    mui::MUIText *percentage = nullptr;
    mui::MUIText *farewell = nullptr;
    mui::MUIImage *illustration = nullptr;
    std::thread workerThread;
    RemovalProgress removal;
    static constexpr fmwin::UINT_PTR kProgressTimer = 10;
    fmwin::UINT_PTR progressTimer = 0;

private:
    void placePercentage();
};

class CUninstallFinished : public mui::MUIWin {
public:
    CUninstallFinished();
    void OnAction(const mui::MUIAction &action) override;

    mui::MUIButton *closeButton = nullptr;
    mui::MUIImage *logo = nullptr;
    mui::MUIText *title = nullptr;
    mui::MUIButton *finishButton = nullptr;
};

// The uninstaller run for the product in folder (the uninstaller's own
// folder): the three pages, or with silent no window and reason 0; then the
// queued usage records are sent, the update program ends and the uninstaller
// removes itself and the folder. 0 when the product was removed, 1 when the
// user left on the first page (nothing touched).
int UninstallFlow(const QString &folder, bool silent);

} // namespace setup
