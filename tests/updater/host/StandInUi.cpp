/*
 * Plays the update window's part from a script. InitUi refuses an empty script, CreateUi registers
 * the messages and makes a small popup window, and RunUi applies the script to the shared State
 * and returns the quit code. Messages from other processes reach standInProc, which changes State
 * or g_cancelUpdate and prints a word for the test reading standard output. CreateUi has to come
 * before RunUi, whose timer and quit message need its window and ids.
 */
#include "StandInUi.h"

#include "Log.h"
#include "Notices.h"
#include "ProcessHelpers.h"
#include "State.h"
#include "WinUi.h"

#include <cstdio>

namespace upwell {

using namespace fmwin;

namespace {

UINT g_show = 0, g_cancel = 0, g_quit = 0;
HWND g_window = nullptr;

void say(const char *text)
{
    // Output to a pipe is buffered, so without the flush a test waiting for a word would not see
    // it while this process runs on.
    std::printf("%s\n", text);
    std::fflush(stdout);
}

LRESULT standInProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    // The ids are 0 until CreateUi registers them; the check for 0 keeps a WM_NULL from matching
    // one of them.
    if (msg != 0 && msg == g_show) {
        LogPrintf("PellupMainDlg::OnShowMsg");
        State().options.silent = 0;
        say("show");
        return 0;
    }
    if (msg != 0 && msg == g_cancel) {
        LogPrintf("PellupMainDlg::OnDrCancelUpdateMsg");
        g_cancelUpdate = 1;
        say("cancel");
        return 0;
    }
    if (msg != 0 && msg == g_quit) {
        PostQuitMessage(State().runResult);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, w, l);
}

} // namespace

int StandInUi::OnUpdateEvent(int, uint32_t, uint32_t) { return 0; }

StandInUi::StandInUi(QString script) : m_script(std::move(script)) {}

int StandInUi::InitUi() { return m_script.isEmpty() ? -1 : 0; }

void StandInUi::SetUpdate(IKUpdate *update, int) { m_update = update; }

int StandInUi::CreateUi()
{
    g_show = RegisteredMessage(kShowUiMessage);
    g_cancel = RegisteredMessage(kCancelUpdateMessage);
    g_quit = RegisteredMessage(QStringLiteral("FM_UPWELL_STANDIN_QUIT"));
    ChangeWindowMessageFilter(g_cancel, MSGFLT_ADD);
    WNDCLASSEXW wc;
    wc.lpfnWndProc = standInProc;
    wc.lpszClassName = u"UpwellStandIn";
    RegisterClassExW(&wc);
    HWND hwnd = g_window = CreateWindowExW(0, u"UpwellStandIn", u"upwell", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    if (!hwnd)
        return -1;
    // Printed once the window exists, so a test may broadcast as soon as it reads the word.
    say("ready");
    return 0;
}

int StandInUi::RunUi()
{
    KUpdateState &s = State();
    bool wait = false;
    for (const QString &action : m_script.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // "result=14" gives 14, and text that is no number gives 0.
        if (action.startsWith(QLatin1String("result=")))
            s.runResult = action.mid(7).toInt();
        else if (action == QLatin1String("restart"))
            s.restartSelf = 1;
        else if (action == QLatin1String("networkrestart"))
            s.networkRestartRequested = 1;
        else if (action == QLatin1String("reboot"))
            s.rebootNow = 1;
        else if (action == QLatin1String("wait"))
            wait = true;
        else if (action.startsWith(QLatin1String("updated=")))
            KNotifyDefendReload::Instance().AddUpdatedFile(s.GetAppDir() + action.mid(8));
    }
    if (!wait)
        return s.runResult;
    SetTimer(g_window, 1, 30000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(State().runResult); });
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0))
        DispatchMessageW(&msg);
    return int(msg.wParam);
}

} // namespace upwell
