// upwell's main window: the 400 x 480 drawn window of layout 100 that walks
// welcome -> checking -> downloading -> finish (and the custom, re-update and
// failure detail pages). The update engine creates it, hands it the
// controller and runs its loop; engine events arrive from the engine's thread
// through KUpdateEventProxy and are handed to the window's thread with
// SendMessage(WM_APP+1). The page flow itself is KMainPages.
#pragma once

#include "ActorThread.h"
#include "MainPages.h"
#include "TextTable.h"
#include "Tray.h"
#include "UpdateUi.h"
#include "VxDialogView.h"
#include "VxShadow.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace upwell {

using vx::BOOL;
using vx::HWND;
using vx::LPARAM;
using vx::LRESULT;
using vx::UINT;
using vx::WPARAM;

class PellupMainDlg : public vx::CVxDialogImpl<PellupMainDlg, vx::CVxDialogView>,
                      public IKUpdateUi,
                      public IActorCallBack,
                      public vx::IShadowPaintHook,
                      private IMainPagesView,
                      private IMainPagesHost {
public:
    // Private messages of the window.
    static constexpr fmwin::UINT kMsgUpdateEvent = fmwin::WM_APP + 1, kMsgFinish = fmwin::WM_APP + 2,
                                 kMsgReupdate = fmwin::WM_APP + 3, kMsgTray = fmwin::WM_APP + 4,
                                 kMsgShow = fmwin::WM_USER + 101;
    static constexpr int kTrayExitCommand = 9002;
    static constexpr fmwin::UINT_PTR kProgressTimer = 4;
    // The drop shadow: 28 pixels on every side, drawn from "cnm_showdow".
    static constexpr int kShadowSize = 28;

    explicit PellupMainDlg(KMainPagesServices services = KMainPagesServices::Defaults());
    ~PellupMainDlg() override;

    // IKUpdateUi
    int OnUpdateEvent(int event, uint32_t param1, uint32_t param2) override;
    int InitUi() override;
    void SetUpdate(IKUpdate *update, int silent) override;
    int CreateUi() override;
    int RunUi() override;
    // IActorCallBack: the re-update on the worker thread.
    void OnActorRun(KActorThread *thread) override;

    BOOL ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override;
    // IShadowPaintHook: the nine-patch "cnm_showdow" stretched over the
    // shadow window, its 28-pixel edges kept; FALSE (painted here).
    vx::BOOL PaintShadow(vx::HDC dc, const vx::RECT &rect) override;

    // The re-update's work on the worker thread (default: nothing to do).
    void SetReupdateWork(std::function<void()> work) { m_reupdateWork = std::move(work); }
    // The exit question's answer, for tests that cannot click it (empty: ask).
    KMainPages &Pages() { return m_pages; }
    KSystemTray &Tray() { return m_tray; }
    KUpdateTrayPop &TrayPop() { return m_trayPop; }

    // Reads a control for tests and tools: its text, an int attribute
    // ("value" of a progress bar), visibility.
    QString ItemText(int id);
    int ProgressValue(int id);
    bool ItemVisible(int id) { return IsItemVisible(id); }
    bool ItemEnabled(int id);

private:
    // IMainPagesView
    bool ShowItem(int id, bool show) override;
    bool IsItemVisible(int id) override;
    bool EnableItem(int id, bool enable) override;
    bool SetItemText(int id, const QString &text) override;
    bool SetItemAttribute(int id, const char *name, const QString &value) override;
    bool RedrawItem(int id) override;
    bool IsItemChecked(int id) override;
    void CheckItem(int id) override;
    // IMainPagesHost
    void PostFinish() override;
    void CloseAndQuit(int code) override;
    int AskExit() override;
    void Minimize() override;
    void ToBackground() override;
    void Restore() override;
    void StartReupdate() override;
    int RunRepair() override;
    bool ChooseFolder(const QString &title, QString *folder) override;

    void onInitDialog();
    void bringToFront();
    // Shows (or shows normally) the window and its drop shadow with it.
    void showWindow(HWND hwnd, int cmd);
    void finish();
    void onTrayMessage(LPARAM lParam);
    bool addTrayIcon();
    void endWindow(int code);
    void destroyTrayPop();

    KMainPages m_pages;
    IKUpdate *m_update = nullptr;
    int m_silent = 0;
    KTextTable m_textTable;
    KActorThread m_worker;
    KSystemTray m_tray;
    KUpdateTrayPop m_trayPop;
    std::function<void()> m_reupdateWork;
    std::atomic<HWND> m_window{nullptr};
    std::atomic<bool> m_listening{false};
    bool m_trayByMinimize = false;
    bool m_trayClicked = false;
    UINT m_showMessage = 0, m_cancelMessage = 0;
};

} // namespace upwell
