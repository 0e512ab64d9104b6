/*
 * Connects the update window to the page flow in m_pages: window messages, view commands, tray
 * notices and engine events become calls on it, and it answers through the view and host
 * interfaces implemented here. An engine event enters OnUpdateEvent on the thread that raises it,
 * is sent to the window's thread and reaches m_pages.OnEvent there. SetUpdate has to come before
 * the dialog initialises, because onInitDialog lets the pages initialise and perhaps start the
 * controller. Both finish and a direct close end in endWindow, whose quit code RunUi returns.
 */
#include "MainDlg.h"

#include "VxShapes.h"

#include "EventProxy.h"
#include "Log.h"
#include "MsgBox.h"
#include "VxControls.h"
#include "ProcessHelpers.h"
#include "State.h"
#include "VxImageSkin.h"
#include "VxResources.h"
#include "VxStyle.h"
#include "WinUi.h"

#include "resource/Resources.h"

#include <QDir>

namespace upwell {

using namespace fmwin;

namespace {

// One engine event on its way from the engine's thread to the window's.
struct EventRecord {
    int event = 0;
    uint32_t p1 = 0, p2 = 0;
    uint32_t fileSize = 0; // event 16: the size from the file record (read on the raising thread)
    // Written by the window's thread before SendMessageW returns to the raising thread, so no lock
    // is needed.
    int result = 0;
};

constexpr WPARAM kScClose = 0xF060, kScMinimize = 0xF020;
// The logo picture doubles as the window's and the tray's icon.
constexpr uint32_t kIconPicture = 1010;

vx::WString wide(const QString &text) { return text.toStdU16String(); }

} // namespace

// The pages get this object as view and as host while it is still being built; their constructor
// merely stores the two references. The worker starts without a callback, which StartReupdate
// supplies before it starts the thread.
PellupMainDlg::PellupMainDlg(KMainPagesServices services)
    : m_pages(*this, *this, std::move(services)), m_worker(nullptr, false)
{
    SetLayoutResourceId(100);
    SetShadowEnabled(true);
    Shadow().SetSize(kShadowSize);
    Shadow().SetPaintHook(this);
}

void PellupMainDlg::showWindow(HWND hwnd, int cmd)
{
    ShowWindow(hwnd, cmd);
    // The shadow shows itself with its owner; it has no other cue for it.
    if (Shadow().Window())
        Shadow().Refresh(hwnd);
}

vx::BOOL PellupMainDlg::PaintShadow(vx::HDC dc, const vx::RECT &rect)
{
    vx::CVxExpendImg shadow;
    shadow.SetAttribute("pos", "0,0,-0,-0", 1);
    // These margins are the edges that keep their size when the picture is stretched; they have to
    // match kShadowSize, or the corners no longer fit the band around the window.
    for (const char *margin : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
        shadow.SetAttribute(margin, "28", 1);
    shadow.SetAttribute("skin", "cnm_showdow", 1);
    fmwin::WINDOWPOS pos;
    pos.x = rect.left;
    pos.y = rect.top;
    pos.cx = rect.width();
    pos.cy = rect.height();
    pos.flags = vx::kPlaceDirect;
    // The image belongs to no view, so nothing else would lay it out. It is sent its position by
    // hand first, then the paint message that draws into that rectangle.
    shadow.SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    shadow.SendMessage(fmwin::WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    return 0;
}

PellupMainDlg::~PellupMainDlg()
{
    // Leaving the proxy comes first so that later events find no listener here. The worker is
    // stopped before the window and the members go, because its callback uses m_update and
    // m_reupdateWork.
    KUpdateEventProxy::Instance().RemoveListener(this);
    m_listening = false;
    m_worker.Stop();
    m_tray.Remove();
    destroyTrayPop();
    // After endWindow the handle is normally gone already; this covers an object that is destroyed
    // while its window still exists.
    if (HWND hwnd = VxDialogHost::Window())
        DestroyWindow(hwnd);
}

int PellupMainDlg::InitUi()
{
    vx::LoadToolkitData();
    vx::VxResourceSettings::Instance().moduleName = QStringLiteral("upwell");
    // Without a table there is nothing to show: run without the window.
    return vx::VxString::Instance().Lookup(60000) ? 0 : -1;
}

void PellupMainDlg::SetUpdate(IKUpdate *update, int silent)
{
    m_update = update;
    m_silent = silent;
    m_pages.SetUpdate(update);
}

int PellupMainDlg::CreateUi()
{
    HWND hwnd = Create(nullptr);
    if (!hwnd)
        return -1;
    Centre();
    // A silent run still creates the window, as engine events and the registered messages need one
    // to arrive at; it just stays hidden until something shows it.
    if (!State().options.silent)
        showWindow(hwnd, SW_SHOW);
    // The icon is added before the window is hidden. When that fails the window keeps its present
    // state, so a visible window does not vanish without a way back.
    if (State().options.trayPopup && addTrayIcon()) {
        m_trayByMinimize = true;
        ShowWindow(hwnd, SW_HIDE);
    }
    return 0;
}

int PellupMainDlg::RunUi()
{
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; testing for more than 0 ends the loop
    // on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

int PellupMainDlg::OnUpdateEvent(int event, uint32_t param1, uint32_t param2)
{
    // The handle is read once into a local, since endWindow may set m_window to null on the
    // window's thread between the test and the send.
    const HWND hwnd = m_window.load();
    if (!hwnd || !m_listening)
        return 0;
    EventRecord record;
    record.event = event;
    record.p1 = param1;
    record.p2 = param2;
    if (const KUpdateFileEvent *file = CurrentFileEvent())
        record.fileSize = file->size;
    // The record lives on this stack. That works because SendMessageW blocks until the window has
    // handled it; a posted message would leave a dangling pointer.
    SendMessageW(hwnd, kMsgUpdateEvent, 0, reinterpret_cast<LPARAM>(&record));
    return record.result;
}

void PellupMainDlg::OnActorRun(KActorThread *thread)
{
    if (!thread || !thread->OnWorkerThread())
        return;
    // Events 30 and 32 bracket the work: the first brings up the re-update page and disables the
    // close button, the second returns to the finish page.
    RaiseEvent(30);
    if (m_reupdateWork)
        m_reupdateWork();
    if (m_update)
        m_update->SaveTryNo();
    // Set before event 32, because FillFinishPage reads it during that event to choose between
    // restarting the computer and restarting the program.
    State().reupdateDone = 1;
    RaiseEvent(32);
}

// Returns 1 when the message was dealt with here and 0 to leave it to the host. The order matters
// little except at the end, where the registered messages are compared, as their numbers are known
// at run time and cannot be case labels.
BOOL PellupMainDlg::ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    result = 0;
    if (message == WM_NOTIFY && wParam == WPARAM(vx::kVxDialogViewId)) {
        const auto *record = reinterpret_cast<const vx::VXNMCOMMAND *>(lParam);
        if (!record || record->hdr.code != vx::VXNM_COMMAND)
            return 0;
        // Escape and the window manager's close act as the close button.
        if (record->uCmdID == uint32_t(IDCANCEL)) {
            m_pages.CloseRequest();
            return 1;
        }
        return m_pages.OnCommand(record->uCmdID) ? 1 : 0;
    }
    switch (message) {
    case vx::WM_INITDIALOG:
        // Stored before onInitDialog, which reads the handle back from m_window for all its calls.
        m_window = hwnd;
        onInitDialog();
        result = 1;
        return 1;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are used by the system itself and are masked off:
        // 0xF063 & 0xFFF0 gives 0xF060, which still counts as a close.
        if ((wParam & 0xFFF0) == kScClose) {
            m_pages.CloseRequest();
            return 1;
        }
        return 0;
    case kMsgUpdateEvent: {
        auto *record = reinterpret_cast<EventRecord *>(lParam);
        if (record) {
            m_pages.OnEvent(record->event, record->p1, record->p2, record->fileSize);
            record->result = 0;
        }
        return 1;
    }
    case WM_DESTROY:
        destroyTrayPop();
        return 0; // the host destroys the view
    case WM_TIMER:
        if (wParam == kProgressTimer) {
            if (IsWindowVisible(hwnd))
                m_pages.RedrawProgress();
            return 1;
        }
        return 0;
    case kMsgFinish:
        finish();
        return 1;
    case kMsgReupdate:
        m_pages.ShowReupdatePage();
        StartReupdate();
        return 1;
    case kMsgTray:
        onTrayMessage(lParam);
        return 1;
    case kMsgShow:
        showWindow(hwnd, SW_SHOW);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == kTrayExitCommand) {
            endWindow(0);
            return 1;
        }
        return 0;
    default:
        break;
    }
    // Both registered numbers are 0 until onInitDialog has run, so the test for 0 keeps an early
    // WM_NULL from matching them.
    if (message != 0 && message == m_showMessage) {
        bringToFront();
        return 1;
    }
    if (message != 0 && message == m_cancelMessage) {
        LogPrintf("PellupMainDlg::OnDrCancelUpdateMsg");
        // Just raises the flag; the window stays open and nothing is stopped from here.
        g_cancelUpdate = 1;
        return 1;
    }
    return 0;
}

void PellupMainDlg::onInitDialog()
{
    const HWND hwnd = m_window.load();
    m_showMessage = RegisteredMessage(kShowUiMessage);
    m_cancelMessage = RegisteredMessage(kCancelUpdateMessage);
    // A less privileged process may ask a running update to stop.
    ChangeWindowMessageFilter(m_cancelMessage, MSGFLT_ADD);
    State().mainWindow = uint64_t(reinterpret_cast<uintptr_t>(hwnd));
    m_textTable.Load();
    SetWindowTextW(hwnd, reinterpret_cast<LPCWSTR>(
                             JoinTitle(UiString(60000), UiString(358)).utf16()));
    // Listening starts before m_pages.Start, which may start the controller at once; events raised
    // before this point would be lost.
    KUpdateEventProxy::Instance().AddListener(this);
    m_listening = true;
    if (m_pages.Start()) {
        // Posted rather than called, so the re-update begins after the initialisation has
        // returned. This path sets up neither the tray icon nor the progress timer.
        PostMessageW(hwnd, kMsgReupdate, 0, 0);
        return;
    }
    m_tray.window = hwnd;
    m_tray.id = 2;
    m_tray.flags = fmplat::tray::kFlagMessage | fmplat::tray::kFlagIcon | fmplat::tray::kFlagTip;
    m_tray.callbackMessage = kMsgTray;
    fmplat::res::LoadOwnResource(QStringLiteral("png"), kIconPicture, 0, &m_tray.icon);
    m_tray.tip = UiString(367);
    m_trayPop.Create();
    m_trayPop.mainWindow = hwnd;
    m_pages.FinishStart();
    SetTimer(hwnd, kProgressTimer, 100, nullptr);
}

void PellupMainDlg::finish()
{
    const HWND hwnd = m_window.load();
    KillTimer(hwnd, kProgressTimer);
    m_tray.Remove();
    if (m_update)
        m_update->Stop();
    // The result is read after the controller was told to stop, so one recorded during Stop still
    // becomes the exit code.
    endWindow(State().runResult);
}

void PellupMainDlg::endWindow(int code)
{
    const HWND hwnd = m_window.load();
    if (hwnd)
        KillTimer(hwnd, kProgressTimer);
    m_tray.Remove();
    // Listening ends and m_window becomes null before the window is destroyed, so an event raised
    // meanwhile returns early in OnUpdateEvent. The local copy keeps the handle for DestroyWindow.
    // A second call finds null, skips the window calls and posts the quit message again.
    m_listening = false;
    KUpdateEventProxy::Instance().RemoveListener(this);
    m_window = nullptr;
    if (hwnd)
        DestroyWindow(hwnd);
    PostQuitMessage(code);
}

void PellupMainDlg::bringToFront()
{
    LogPrintf("PellupMainDlg::OnShowMsg");
    const HWND hwnd = m_window.load();
    m_tray.Remove();
    m_trayByMinimize = false;
    showWindow(hwnd, SW_SHOWNORMAL);
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
    // Once the user has seen the window the run is no longer silent: event 33 would otherwise end
    // it instead of showing the finish page. The controller is told after the option has changed.
    State().options.silent = 0;
    if (m_update)
        m_update->SetConfig();
}

bool PellupMainDlg::addTrayIcon()
{
    return m_tray.IsAdded() || m_tray.Add();
}

void PellupMainDlg::onTrayMessage(LPARAM lParam)
{
    const uint32_t notice = uint32_t(lParam);
    if (notice == fmplat::tray::kLButtonUp || notice == fmplat::tray::kLButtonDblClk) {
        m_trayClicked = true;
        m_trayPop.Hide();
        bringToFront();
    } else if (notice == fmplat::tray::kRButtonUp) {
        const HWND hwnd = m_window.load();
        HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, kTrayExitCommand, reinterpret_cast<LPCWSTR>(UiString(366).utf16()));
        POINT pt;
        GetCursorPos(&pt);
        // The choice is not returned here; it arrives as WM_COMMAND with kTrayExitCommand, and
        // ProcessWindowMessage then ends the window with code 0.
        TrackPopupMenu(menu, 0, pt.x, pt.y, 0, hwnd, nullptr);
        DestroyMenu(menu);
    }
}

// --- IMainPagesView ---------------------------------------------------------------

bool PellupMainDlg::ShowItem(int id, bool show) { return View().ShowItem(id, show ? 1 : 0) != 0; }
bool PellupMainDlg::IsItemVisible(int id) { return View().IsItemVisible(id) != 0; }
bool PellupMainDlg::EnableItem(int id, bool enable) { return View().EnableItem(id, enable ? 1 : 0) != 0; }
bool PellupMainDlg::SetItemText(int id, const QString &text) { return View().SetItemText(id, wide(text)) != 0; }
bool PellupMainDlg::SetItemAttribute(int id, const char *name, const QString &value)
{
    return View().SetItemAttribute(id, name, wide(value)) != 0;
}
bool PellupMainDlg::RedrawItem(int id) { return View().RedrawItem(id) != 0; }
bool PellupMainDlg::IsItemChecked(int id)
{
    vx::CVxWindow *control = View().FindItem(id);
    return control && (control->State() & vx::kStateChecked);
}
// Choosing 4302 checks it and clears 4301, and the other way round. An id that is neither of the
// two skips both turns of the loop and changes nothing.
void PellupMainDlg::CheckItem(int id)
{
    // The two radios of the custom page: one of them is chosen.
    for (const int radio : {4301, 4302}) {
        vx::CVxWindow *control = View().FindItem(radio);
        if (!control || (radio != id && id != 4301 && id != 4302))
            continue;
        if (radio == id)
            control->ModifyState(vx::kStateChecked, 0);
        else
            control->ModifyState(0, vx::kStateChecked);
        View().InvalidateItem(control, 1);
    }
}

QString PellupMainDlg::ItemText(int id)
{
    vx::CVxWindow *control = View().FindItem(id);
    return control ? QString::fromStdU16String(control->InnerText()) : QString();
}

// Gives -1 both for a missing control and for one that is not a progress bar, which no caller can
// mistake for an empty bar at 0.
int PellupMainDlg::ProgressValue(int id)
{
    auto *progress = dynamic_cast<vx::CVxProgress *>(View().FindItem(id));
    return progress ? progress->Value() : -1;
}

bool PellupMainDlg::ItemEnabled(int id)
{
    vx::CVxWindow *control = View().FindItem(id);
    return control && !control->IsDisabled(false);
}

// --- IMainPagesHost ---------------------------------------------------------------

void PellupMainDlg::PostFinish() { PostMessageW(m_window.load(), kMsgFinish, 0, 0); }

// Ends the window at once and, unlike the posted finish, does not call Stop on the controller.
void PellupMainDlg::CloseAndQuit(int code) { endWindow(code); }

int PellupMainDlg::AskExit()
{
    KMsgBoxDlg box;
    box.SetTexts(UiString(360), UiString(318), UiString(319));
    return box.DoModal(nullptr);
}

void PellupMainDlg::Minimize()
{
    // The window layer has no minimised state: the window waits in the tray,
    // where a click brings it back. Without a tray it stays where it is: a
    // hidden window nobody can bring back would look like a lost update.
    if (!addTrayIcon())
        return;
    m_trayByMinimize = true;
    ShowWindow(m_window.load(), SW_HIDE);
}

void PellupMainDlg::Restore()
{
    m_trayPop.Hide();
    bringToFront();
}

void PellupMainDlg::ToBackground()
{
    const HWND hwnd = m_window.load();
    if (!addTrayIcon())
        return;
    ShowWindow(hwnd, SW_HIDE);
    // Beside the icon where the tray host tells its place; hidden after 10 s.
    m_trayPop.Popup(m_tray);
}

void PellupMainDlg::destroyTrayPop()
{
    m_trayPop.Destroy();
}

void PellupMainDlg::StartReupdate()
{
    // A finished thread still counts as existing until it is stopped, and Start then fails; so the
    // old one is released first. This waits for a worker that is still running.
    m_worker.Stop();
    m_worker.SetCallBack(this);
    m_worker.SetRunMessageLoop(false);
    if (m_worker.Start() != vx::S_OK)
        m_worker.Stop();
}

int PellupMainDlg::RunRepair()
{
    KMsgBoxDlgRepair box;
    return box.DoModal(m_window.load());
}

bool PellupMainDlg::ChooseFolder(const QString &title, QString *folder)
{
    // A cancelled dialog gives an empty string; the caller's folder is left untouched then.
    const QString chosen = BrowseForFolder(m_window.load(), title, BIF_RETURNONLYFSDIRS);
    if (chosen.isEmpty())
        return false;
    *folder = chosen;
    return true;
}

} // namespace upwell
