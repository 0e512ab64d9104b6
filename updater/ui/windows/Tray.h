// The update window's notification-area icon (KSystemTray), where that icon
// sits on screen (KTrayIconLocator, asked of the platform's tray host), the
// placement of the tray pop-up next to it (PlaceTrayPop) and the pop-up
// itself (KUpdateTrayPop, layout 103).
#pragma once

#include "VxBase.h"
#include "VxDialogView.h"
#include "tray/Tray.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace upwell {

// The icon record the window fills before Add; an icon with id 2 and
// callback message WM_APP+4 is the update window's.
class KSystemTray {
public:
    KSystemTray() = default;
    virtual ~KSystemTray();
    KSystemTray(const KSystemTray &) = delete;
    KSystemTray &operator=(const KSystemTray &) = delete;

    fmwin::HWND window = nullptr;
    uint32_t id = 0;
    uint32_t flags = 0;           // fmplat::tray::kFlag*
    uint32_t callbackMessage = 0;
    uint32_t timeoutOrVersion = 0; // kept with the record; the tray hosts here do not use it
    QByteArray icon;              // image data (PNG, SVG, ...)
    QString tip;                  // at most 127 characters are used
    QString balloonTitle;         // at most 63
    QString balloonText;          // at most 255

    // Adds the icon (again, without checking); the result, also kept as the
    // added flag.
    bool Add();
    // TRUE when the icon was never added; otherwise deletes it, clears the
    // added flag and answers the call's result.
    bool Remove();
    // Shows the record again: modifies the icon when it is added, else adds it.
    bool Refresh();
    bool IsAdded() const { return m_added; }
    // The platform's record: texts only when non-empty, cut to their fields.
    fmplat::tray::IconRecord FillRecord() const;

private:
    bool m_added = false;
};

// Where the window's own icon sits. The tray hosts of this system tell the
// icon's rectangle and the screen edge of their panel for the icons of this
// process; nothing is read out of another process.
class KTrayIconLocator {
public:
    // The panel that shows the tray's icons: true when a tray host took the
    // icon (the host then answers for its place).
    bool FindToolbar(const KSystemTray &tray) const;
    // The number of the tray's buttons the locator can look at: 1 for an
    // added icon of this process, else 0.
    int ButtonCount(const KSystemTray &tray) const;
    // TRUE when button index shows expectedText (the icon's tip) and the host
    // knows its place; rect then holds its screen rectangle and edge (when
    // given) the panel's edge.
    bool FindButton(const KSystemTray &tray, int index, const QString &expectedText, vx::RECT *rect,
                    fmplat::tray::Edge *edge = nullptr) const;
    // Walks the buttons as the window does: the first that matches the tip.
    bool Locate(const KSystemTray &tray, vx::RECT *rect, fmplat::tray::Edge *edge) const;
};

// The background skins of the pop-up's image 301, by the side the pop-up
// points to.
inline constexpr const char *kTrayPopSkinRight = "skin_update_tray_pop_bg_right";
inline constexpr const char *kTrayPopSkinLeft = "skin_update_tray_pop_bg_left";
inline constexpr const char *kTrayPopSkinTop = "skin_update_tray_pop_bg_top";
inline constexpr const char *kTrayPopSkinBottom = "skin_update_tray_pop_bg_bottom";

struct KTrayPopPlace {
    int x = 0;
    int y = 0;
    const char *skin = kTrayPopSkinBottom;
};

// The taskbar's rectangle from its edge and the work area (the screen less
// the panel); a panel that reserves nothing still gets one pixel.
vx::RECT TaskbarFromEdge(fmplat::tray::Edge edge, vx::SIZE screen, const vx::RECT &workArea);

// Where the pop-up (size pop) goes beside icon:
//   taskbar narrower than the screen, left edge > 0:  (L - w, T - 84), right skin
//   narrower, left edge <= 0:                          (R, T - 84), left skin
//   full width, bottom edge above the screen's bottom: (L - 224, B), top skin
//   otherwise or no taskbar:                           (L - 224, T - h + 30), bottom skin
// then kept on the screen. An empty icon rectangle (the place is unknown)
// puts the pop-up into the work area's bottom-right corner.
KTrayPopPlace PlaceTrayPop(const vx::RECT &icon, vx::SIZE pop, vx::SIZE screen, const vx::RECT *taskbar,
                           const vx::RECT &workArea);

// The screen's size and work area (the primary screen; 1920 x 1080 and
// 1920 x 1040 without one).
vx::SIZE ScreenSize();
vx::RECT ScreenWorkArea();

// The small pop-up beside the tray icon while the update goes on in the
// background. Created hidden with the main window (Create), placed and shown
// by Popup or ShowAt + the caller's show, hidden by its close button or 10 s
// after Popup, destroyed with the main window (Destroy).
class KUpdateTrayPop : public vx::CVxDialogViewEx {
public:
    enum : int { kLayoutId = 103, kIdBackground = 301, kIdClose = 302, kIdResult = 303, kIdText = 304,
                 kIdBody = 305 };
    static constexpr fmwin::UINT_PTR kTimerHide = 10001;
    static constexpr int kHideAfterMs = 10000;
    static constexpr vx::UINT kMsgRestore = fmwin::WM_USER + 101;

    KUpdateTrayPop();
    ~KUpdateTrayPop() override;

    // The main window (told WM_USER+101 by a body click when clickRestores is set).
    fmwin::HWND mainWindow = nullptr;
    bool clickRestores = false;

    // Makes the hidden window; null on failure.
    fmwin::HWND Create();
    void Destroy();
    // Places the pop-up beside the icon (the taskbar given or none) and sets
    // the background that points at it; the caller shows it.
    void ShowAt(const vx::RECT &icon, const vx::RECT *taskbar = nullptr);
    // Places it beside the tray's icon as the platform reports it, shows it
    // without taking the focus and starts the hide timer (hideAfterMs).
    void Popup(const KSystemTray &tray, int hideAfterMs = kHideAfterMs);
    void Hide();
    bool IsShown() const;
    // The background skin chosen by the last ShowAt.
    const char *BackgroundSkin() const { return m_skin; }

    vx::BOOL ProcessWindowMessage(vx::HWND hwnd, vx::UINT message, vx::WPARAM wParam, vx::LPARAM lParam,
                              vx::LRESULT &result) override;
    void PaintBorder(vx::HDC dc) override;

private:
    const char *m_skin = kTrayPopSkinBottom;
};

} // namespace upwell
