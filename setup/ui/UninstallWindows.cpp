/*
 * Runs the uninstall as modal pages around one removal. UninstallFlow shows the first page and
 * reads its exitFlag; on confirmation it ends the installation's programs, then the progress page
 * runs the removal on a worker thread while a window timer copies the counters in removal to the
 * bar and text. Once removal is marked finished, the page closes itself, the thread is joined and
 * the farewell page appears. A silent run does the same removal on the calling thread.
 */
#include "UninstallWindows.h"

#include "PageParts.h"
#include "SetupReports.h"
#include "RunningPrograms.h"
#include "SetupWiring.h"
#include "system/Processes.h"
#include "UiData.h"

#include <QCoreApplication>

namespace setup {

using namespace mui;
using namespace fmwin;
using namespace parts;

namespace {
// Gives the first page's two buttons one look and leaves them at 0, 0 for the caller to place.
// OnAction compares the handler text, so a new name needs a branch there.
MUIButton *smallButton(MUIWin *win, const QString &text, uint32_t color, unsigned images, const char *handler)
{
    auto *b = new MUIButton(win);
    b->SetRect(0, 0, 88, 32);
    b->minWidth = 88;
    b->SetFontSize(Ui().Int("Font_Size_14"));
    b->SetFontName(Ui().Str("Font_Family"));
    b->SetTextColor(color);
    b->fontStyle = 0;
    b->SetText(text);
    b->SetImages(images, 3);
    AddAction(b, win, handler);
    return b;
}
} // namespace

// --- First page: reason and confirmation ---

CUninstallStarted::CUninstallStarted()
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 432);
    SetBackground(188, 16, 16, 16, 16);
    const gp::Rect c = GetContentRect();

    closeButton = CloseButtonOf(this);
    heading1 = TextOf(this, ui.Str("Text_UnInstall_Main1"), 20, ui.Color("Soft_Name_Font_Color"), true);
    heading1->x = 50;
    heading1->y = 37;
    heading2 = TextOf(this, ui.Str("Text_UnInstall_Main2"), 20, ui.Color("Soft_Name_Font_Color"), true);
    heading2->x = 50;
    heading2->y = 72;
    // The index ties together a box's text key, its place in reasons and the reported reason: box
    // 2 sits at y 220 and reports 3. Reordering the boxes changes what is reported.
    for (int i = 0; i < 4; ++i) {
        auto *box = new MUICheckBox(this);
        box->SetFontSize(ui.Int("Font_Size_14"));
        box->SetFontName(ui.Str("Font_Family"));
        box->textColor = ui.Color("Soft_Name_Font_Color");
        box->SetDefaultImages();
        box->boxWidth = box->boxHeight = 16;
        box->gap = 8;
        box->SetText(ui.Str(QStringLiteral("Text_UnInstall_Reason_%1").arg(i)));
        box->x = 50;
        box->y = 140 + 40 * i;
        AddAction(box, this, "OnSelectChanged");
        reasons.push_back(box);
    }
    uninstallButton = smallButton(this, ui.Str("WTQ_Uninstallation"), ui.Color("Uninstall_Text_Font_Color"), 170,
                                  "OnUninstall");
    // The buttons are laid out from the right edge, so this one is placed before the exit button
    // takes its x from it.
    uninstallButton->x = c.Width - uninstallButton->width - 20;
    uninstallButton->y = c.Height - uninstallButton->height - 20;
    exitButton = smallButton(this, ui.Str("WTQ_Quit"), ui.Color("Select_Path_Font_Color"), 135, "OnExit");
    exitButton->x = uninstallButton->x - exitButton->width - 10;
    exitButton->y = c.Height - exitButton->height - 20;
    ReportUninstallResult(0, 1);
}

void CUninstallStarted::OnAction(const MUIAction &action)
{
    if (!Usable(action))
        return;
    const std::string &h = action.handler;
    if (h == "OnCloseWin") {
        Close();
    } else if (h == "OnUninstall") {
        // UninstallFlow reads this after ShowModal returns. The other two closing branches leave
        // it true, which cancels the uninstall.
        exitFlag = false;
        Close();
        ReportUninstallResult(ReasonCode(), 2);
    } else if (h == "OnSelectChanged") {
        OnSelectChanged();
    } else if (h == "OnExit") {
        exitFlag = true;
        Close();
    }
}

void CUninstallStarted::OnSelectChanged()
{
    // Once a reason is chosen exactly one stays ticked: the newest one.
    std::vector<int> ticked;
    for (int i = 0; i < int(reasons.size()); ++i)
        if (reasons[size_t(i)]->checked)
            ticked.push_back(i);
    if (ticked.empty()) {
        // The user unticked the chosen box; it is ticked again, so a choice can be changed but not
        // withdrawn.
        if (selectedReason >= 0)
            reasons[size_t(selectedReason)]->checked = 1;
    } else if (ticked.size() == 1) {
        selectedReason = ticked.front();
    } else {
        // The old choice and the new one are both ticked. With 1 chosen and 3 just ticked, the
        // loop skips 1, unticks it on reaching 3 and records 3.
        for (int i : ticked)
            if (i != selectedReason) {
                if (selectedReason >= 0)
                    reasons[size_t(selectedReason)]->checked = 0;
                selectedReason = i;
                break;
            }
    }
    Invalidate();
}

// --- Progress page ---

CUninstalling::CUninstalling()
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 432);
    SetBackground(129, 16, 16, 16, 16);
    const gp::Rect c = GetContentRect();

    logo = new MUIImage(this);
    logo->SetRect(20, 15, 24, 24);
    logo->SetImage(133);
    title = TextOf(this, ui.Str("Soft_Name"), ui.Int("Font_Size_16"), ui.Color("Soft_Name_Font_Color"), true);
    title->x = 52;
    title->y = 15;
    bar = new MUIProgressbar(this);
    bar->SetRect(30, 348, 540, 8);
    bar->barColor = 0xFF23D6A0u;
    bar->trackColor = 0xFFE6E6E6u;
    bar->maximum = 100;
    bar->value = 0;
    status = TextOf(this, ui.Str("Uninstalling_Text"), ui.Int("Font_Size_12"), 0xFF555555u, false);
    status->x = 30;
    status->y = c.Height - status->height - 20;
    percentage = TextOf(this, QStringLiteral("0%"), ui.Int("Font_Size_12"), 0xFF555555u, false);
    placePercentage();
    illustration = new MUIImage(this);
    illustration->SetRect(203, 62, 194, 200);
    illustration->SetImage(162);
    farewell = TextOf(this, ui.Str("Uninstall_Finished_Text"), 18, 0xFF000000u, true);
    farewell->CenterHorizontally(278);
}

// Destroying a joinable std::thread ends the program, and the worker uses removal, so it must be
// done before the members go.
CUninstalling::~CUninstalling() { JoinWorker(); }

void CUninstalling::placePercentage()
{
    const gp::Rect c = GetContentRect();
    percentage->x = c.Width - percentage->width - 30;
    percentage->y = c.Height - percentage->height - 20;
}

// Call this once per page: assigning over a thread not yet joined ends the program. The folder and
// names are copied into the worker, but removal is used in place, so the page must outlive the
// thread.
void CUninstalling::StartWorker(const QString &folder, const InstallNames &names)
{
    progressTimer = SetTimer(hwnd, kProgressTimer, 100, nullptr);
    workerThread = std::thread([this, folder, names] { RemoveInstallation(folder, names, &removal); });
}

void CUninstalling::JoinWorker()
{
    // UninstallFlow joins first and the destructor calls this again; the check turns that second
    // call into a no-op, where joining twice would throw.
    if (workerThread.joinable())
        workerThread.join();
}

void CUninstalling::UpdateProgress()
{
    const int total = removal.total, processed = removal.processed;
    // Until a total is known there is nothing to divide by, so the page keeps its 0%.
    if (total == 0)
        return;
    if (float(total) >= float(processed)) {
        bar->maximum = float(total);
        bar->value = float(processed);
    }
    // Whole percent, rounded down: 2 of 3 gives 200 / 3, shown as 66%.
    percentage->SetText(QStringLiteral("%1%").arg(unsigned(processed) * 100u / unsigned(total)));
    placePercentage();
}

bool CUninstalling::OnMessage(HWND, UINT message, WPARAM, LPARAM)
{
    // Tested on whatever message arrives, and the 100 ms timer keeps messages coming even when the
    // user does nothing. The last update shows the final counts before the page closes.
    if (removal.finished) {
        UpdateProgress();
        KillTimer(hwnd, progressTimer);
        Close();
    } else if (message == WM_TIMER) {
        UpdateProgress();
    }
    return false;
}

// --- Farewell page ---

CUninstallFinished::CUninstallFinished()
{
    const UiData &ui = Ui();
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(632, 432);
    SetBackground(129, 16, 16, 16, 16);
    closeButton = CloseButtonOf(this);
    title = TextOf(this, ui.Str("Uninstall_Done_Text"), ui.Int("Font_Size_24"), ui.Color("Soft_Name_Font_Color"),
                   true);
    title->CenterHorizontally(170);
    logo = new MUIImage(this);
    logo->SetRect(260, 76, 80, 80);
    logo->SetImage(133);
    finishButton = MainButton(this, ui.Str("Uninstalled_Text"), ui.Color("Install_Text_Font_Color"), 235, "OnFinish");
}

void CUninstallFinished::OnAction(const MUIAction &action)
{
    if (Usable(action) && (action.handler == "OnCloseWin" || action.handler == "OnFinish"))
        Close();
}

// --- The run ---

int UninstallFlow(const QString &folder, bool silent)
{
    const InstallNames names = NamesFromUi();
    // The updater's file is known before the removal takes it: one started
    // meanwhile still runs that file.
    const QString updaterName = Ui().Str("FM_Live");
    const fmplat::InstallationProcesses updater(folder, {updaterName});
    if (silent) {
        ReportUninstallResult(0, 2);
        EndInstallationPrograms(folder);
        RemovalProgress removal;
        RemoveInstallation(folder, names, &removal);
    } else {
        CUninstallStarted first;
        first.ShowModal();
        if (first.exitFlag) {
            // No program has been ended and no file removed at this point, so only the wrapper
            // needs shutting down.
            CFmTallixWrapper::Instance().Uninit();
            return 1;
        }
        EndInstallationPrograms(folder);
        ShowProgramsLeftRunning();
        CUninstalling page;
        page.StartWorker(folder, names);
        page.ShowModal();
        // Whatever ended the modal loop, the farewell page must not appear before the removal has
        // returned.
        page.JoinWorker();
        CUninstallFinished last;
        last.ShowModal();
    }
    CFmTallixWrapper::Instance().Uninit();
    // An updater of this installation started meanwhile is ended too; one of
    // another installation (or another user's) is none of this uninstall's
    // business.
    if (!updaterName.isEmpty())
        EndInstallationPrograms(updater);
    // The earlier box already took its list, so this one names just the programs left since then.
    if (!silent)
        ShowProgramsLeftRunning();
    FinishSelfRemoval(folder, names);
    return 0;
}

} // namespace setup
