// Windows and message queues for the programs that draw their own controls.
//
// Messages keep the system's semantics: every thread that touches windows has
// one queue; SendMessageW to a window of another thread runs on that thread
// while the sender waits and still serves messages sent to its own windows;
// GetMessageW serves sent messages first, then posted ones, WM_QUIT, timers
// and WM_PAINT; PostQuitMessage ends the loop that reads it next, so nested
// modal loops end one at a time. A sender whose target window or thread goes
// away gets 0 instead of waiting forever.
//
// Surfaces are kept in memory (premultiplied 32-bit QImage per window); the
// headless functions at the end save them as PNG and inject mouse, wheel and
// key input as a screen would.
#pragma once

#include "Gdi.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace fmwin {

using fmgdi::BOOL;
using fmgdi::DWORD;
using fmgdi::HDC;
using fmgdi::LONG;
using fmgdi::LPCWSTR;
using fmgdi::POINT;
using fmgdi::RECT;
using fmgdi::SIZE;
using fmgdi::UINT;
using fmgdi::WCHAR;
using LPWSTR = WCHAR *;

struct Window;
using HWND = Window *;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ATOM = std::uint16_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
struct CursorShape;
using HCURSOR = const CursorShape *;
struct Menu;
using HMENU = Menu *;

inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(0xFFFF);
inline HWND const HWND_TOP = nullptr;
inline HWND const HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline HWND const HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline HWND const HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

struct WNDCLASSEXW {
    UINT cbSize = sizeof(WNDCLASSEXW);
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    LPCWSTR lpszClassName = nullptr;
    HCURSOR hCursor = nullptr; // set by DefWindowProcW on WM_SETCURSOR
};

struct CREATESTRUCTW {
    void *lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    LONG style = 0;
    DWORD dwExStyle = 0;
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;
    UINT flags = 0;
};

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = 0;
    RECT rcPaint;
};


struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};

// Messages.
constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
               WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
               WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012,
               WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_SETTINGCHANGE = 0x001A, WM_SETCURSOR = 0x0020,
               WM_GETMINMAXINFO = 0x0024, WM_WINDOWPOSCHANGING = 0x0046, WM_WINDOWPOSCHANGED = 0x0047,
               WM_NOTIFY = 0x004E, WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082, WM_NCCALCSIZE = 0x0083,
               WM_NCHITTEST = 0x0084, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
               WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_MOUSEMOVE = 0x0200,
               WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
               WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_MOUSEWHEEL = 0x020A,
               WM_CAPTURECHANGED = 0x0215, WM_MOUSELEAVE = 0x02A3, WM_USER = 0x0400, WM_APP = 0x8000;

// Styles, show commands, window longs, positions.
constexpr DWORD WS_POPUP = 0x80000000u, WS_CHILD = 0x40000000u, WS_VISIBLE = 0x10000000u,
                WS_DISABLED = 0x08000000u;
constexpr DWORD WS_EX_TOPMOST = 0x00000008u, WS_EX_TOOLWINDOW = 0x00000080u, WS_EX_LAYERED = 0x00080000u;
// Never under the pointer: clicks go to the window below (a drop shadow).
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020u;
constexpr int CW_USEDEFAULT = int(0x80000000u);
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_SHOWNA = 8;
constexpr int GWL_STYLE = -16, GWL_EXSTYLE = -20, GWLP_USERDATA = -21, GWLP_WNDPROC = -4;
constexpr UINT SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_NOZORDER = 0x0004, SWP_NOREDRAW = 0x0008,
               SWP_NOACTIVATE = 0x0010, SWP_FRAMECHANGED = 0x0020, SWP_SHOWWINDOW = 0x0040, SWP_HIDEWINDOW = 0x0080;
constexpr UINT PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001;
constexpr DWORD TME_LEAVE = 0x00000002u, TME_CANCEL = 0x80000000u;
constexpr WPARAM MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002;
constexpr DWORD ULW_ALPHA = 0x00000002u;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTERROR = -2, HTNOWHERE = 0;

constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(std::uint32_t((lo & 0xFFFF) | ((hi & 0xFFFF) << 16))); }
constexpr int GET_X_LPARAM(LPARAM l) { return int(std::int16_t(l & 0xFFFF)); }
constexpr int GET_Y_LPARAM(LPARAM l) { return int(std::int16_t((l >> 16) & 0xFFFF)); }
constexpr int LOWORD(std::uintptr_t v) { return int(v & 0xFFFF); }
constexpr int HIWORD(std::uintptr_t v) { return int((v >> 16) & 0xFFFF); }

ATOM RegisterClassExW(const WNDCLASSEXW *wc);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int w, int h,
                     HWND parent, void *menu, void *instance, void *param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int w, int h, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL repaint);
BOOL GetWindowRect(HWND hwnd, RECT *rect);
BOOL GetClientRect(HWND hwnd, RECT *rect);
// A child's parent, or a popup's owner (the "parent" it was made with).
HWND GetParent(HWND hwnd);
BOOL GetCursorPos(POINT *p);
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
QString windowText(HWND hwnd);
// Top-level windows of this process first (the topmost first), then those
// of the product's other processes on the machine (of this user or root),
// reached over the local bus. A handle of another process's window answers
// IsWindow, IsWindowVisible (as listed), GetClassNameW, GetWindowTextW and
// GetWindowThreadProcessId, and takes PostMessageW, SendMessageW (plain
// values only: a pointer means nothing in the other process),
// SetForegroundWindow, BringWindowToTop and SetWindowPos to the top.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM param);
// Class names compare without case, titles exactly; null matches anything.
HWND FindWindowW(LPCWSTR className, LPCWSTR title);
// Null parent: the top-level windows after `after` in EnumWindows order;
// else the parent's child windows after `after`, in creation order.
HWND FindWindowExW(HWND parent, HWND after, LPCWSTR className, LPCWSTR title);
// Copies at most size - 1 characters and a terminating zero; the count copied.
int GetClassNameW(HWND hwnd, LPWSTR buffer, int size);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size);
// The window's process id (here for our own windows); 0 when no window.
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD *processId);
// Puts the window above the others and activates it (focus, WM_ACTIVATE).
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL BringWindowToTop(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
// A child window's control id is the "menu" value it was created with.
int GetDlgCtrlID(HWND hwnd);
// The first child of parent with that control id; null when none.
HWND GetDlgItem(HWND parent, int id);

// Painting.
BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT *rect);
BOOL UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT *ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *ps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// The source is premultiplied 32-bit; a constant alpha below 255 scales it.
BOOL UpdateLayeredWindow(HWND hwnd, HDC screen, const POINT *pos, const SIZE *size, HDC src, const POINT *srcPos,
                         fmgdi::COLORREF key, const fmgdi::BLENDFUNCTION *blend, DWORD flags);

// Messages.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
// Null hwnd: this thread's queue. HWND_BROADCAST: every top-level window of
// this process and, over the local bus, of the product's other processes.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
void PostQuitMessage(int code);
BOOL GetMessageW(MSG *msg, HWND hwnd, UINT min, UINT max);
BOOL PeekMessageW(MSG *msg, HWND hwnd, UINT min, UINT max, UINT remove);
BOOL TranslateMessage(const MSG *msg);
LRESULT DispatchMessageW(const MSG *msg);
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Input state.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL TrackMouseEvent(TRACKMOUSEEVENT *tme);
HWND SetFocus(HWND hwnd);
HWND GetFocus();

// Cursors: the system's standard ids, shown as the display's matching shapes.
constexpr int IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_UPARROW = 32516,
              IDC_SIZENWSE = 32642, IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645,
              IDC_SIZEALL = 32646, IDC_NO = 32648, IDC_HAND = 32649, IDC_APPSTARTING = 32650, IDC_HELP = 32651;
inline LPCWSTR MAKEINTRESOURCEW(int id) { return reinterpret_cast<LPCWSTR>(std::uintptr_t(std::uint16_t(id))); }
// Null instance and a standard id; null for anything else.
HCURSOR LoadCursorW(void *instance, LPCWSTR name);
// The pointer's shape over our windows; answers the one before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Tool tips: the system's tool-tip control. Tools are added with
// TTM_ADDTOOLW; mouse messages relayed with TTM_RELAYEVENT show the tool's
// text below the pointer after the initial delay and hide it on a press, on
// leaving the tool or after the automatic pop delay; TTM_TRACKPOSITION and
// TTM_TRACKACTIVATE show it at a given screen point at once.
inline LPCWSTR const TOOLTIPS_CLASSW = u"tooltips_class32";
struct TOOLINFOW {
    UINT cbSize = sizeof(TOOLINFOW);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect;
    void *hinst = nullptr;
    LPWSTR lpszText = nullptr;
    LPARAM lParam = 0;
};
constexpr UINT TTM_ACTIVATE = WM_USER + 1, TTM_SETDELAYTIME = WM_USER + 3, TTM_RELAYEVENT = WM_USER + 7,
               TTM_TRACKACTIVATE = WM_USER + 17, TTM_TRACKPOSITION = WM_USER + 18,
               TTM_SETMAXTIPWIDTH = WM_USER + 24, TTM_POP = WM_USER + 28, TTM_POPUP = WM_USER + 34,
               TTM_ADDTOOLW = WM_USER + 50, TTM_DELTOOLW = WM_USER + 51, TTM_NEWTOOLRECTW = WM_USER + 52,
               TTM_UPDATETIPTEXTW = WM_USER + 57;
constexpr UINT TTF_IDISHWND = 0x0001, TTF_SUBCLASS = 0x0010, TTF_TRACK = 0x0020, TTF_ABSOLUTE = 0x0080;
constexpr WPARAM TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3;

// Popup menus, drawn by this layer. TrackPopupMenu runs a modal loop until
// an item is chosen (click or Enter) or the menu is dismissed (Escape, a press
// outside it, WM_QUIT, which is posted again for the loop outside). With
// TPM_RETURNCMD it answers the chosen id (0 when dismissed); otherwise it
// posts WM_COMMAND with the id to the owner and answers non-zero when an item
// was chosen. A test answers without showing the menu through its hook: true
// when it answers, with the id to choose in *id.
constexpr UINT MF_STRING = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_CHECKED = 0x0008,
               MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000, TPM_CENTERALIGN = 0x0004, TPM_RIGHTALIGN = 0x0008, TPM_TOPALIGN = 0x0000,
               TPM_VCENTERALIGN = 0x0010, TPM_BOTTOMALIGN = 0x0020, TPM_LEFTBUTTON = 0x0000,
               TPM_RIGHTBUTTON = 0x0002, TPM_NONOTIFY = 0x0080, TPM_RETURNCMD = 0x0100;
struct TPMPARAMS {
    UINT cbSize = sizeof(TPMPARAMS);
    RECT rcExclude;
};
HMENU CreatePopupMenu();
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
int GetMenuItemCount(HMENU menu);
BOOL DestroyMenu(HMENU menu);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT *ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS *params);
using MenuAnswerHook = bool (*)(UINT_PTR *id);
void SetMenuAnswerHook(MenuAnswerHook hook);

// The folder chooser: a QApplication's folder dialog, starting in the
// desktop user's home (without a QApplication nothing can be shown:
// cancelled, with a warning). The answer is a path of this system; free it
// with ILFree. A test answers it without showing it through its hook: true
// when it answers, with the folder in *answer (empty: cancelled).
using FolderAnswerHook = bool (*)(QString *answer);
void SetFolderAnswerHook(FolderAnswerHook hook);
struct ItemIdList;
using PIDLIST_ABSOLUTE = ItemIdList *;
using BFFCALLBACK = int (*)(HWND, UINT, LPARAM, LPARAM);
struct BROWSEINFOW {
    HWND hwndOwner = nullptr;
    PIDLIST_ABSOLUTE pidlRoot = nullptr; // a folder to start in
    LPWSTR pszDisplayName = nullptr;     // MAX_PATH characters: the chosen folder's name
    LPCWSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};
constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001, BIF_DONTGOBELOWDOMAIN = 0x0002, BIF_NEWDIALOGSTYLE = 0x0040;
constexpr int MAX_PATH = 260;
PIDLIST_ABSOLUTE SHBrowseForFolderW(const BROWSEINFOW *info);
// True when SHBrowseForFolderW can ask: the answer setting is set, or a
// QApplication runs. Otherwise it answers as cancelled without asking.
bool CanBrowseForFolder();
// SHBrowseForFolderW and SHGetPathFromIDListW together: the chosen folder,
// empty when cancelled or when nothing could be asked.
QString BrowseForFolder(HWND owner, const QString &title, UINT flags);
// Copies the path (at most MAX_PATH characters with the zero); FALSE when it
// does not fit or there is none.
BOOL SHGetPathFromIDListW(PIDLIST_ABSOLUTE item, LPWSTR path);
void ILFree(PIDLIST_ABSOLUTE item);

// One number per name on the whole machine (0xC000 and up; names compare
// without case); 0 for an empty or over-long name.
UINT RegisterWindowMessageW(LPCWSTR name);
constexpr DWORD MSGFLT_ADD = 1, MSGFLT_REMOVE = 2;
// Lets processes of other users deliver this id to our windows over the bus.
BOOL ChangeWindowMessageFilter(UINT msg, DWORD action);

// A message box drawn by this layer; a test build's FM_WINUI_MESSAGEBOX_ANSWER
// answers without showing it. A WM_QUIT that arrives while it runs ends it (as Cancel,
// or its only button) and is posted again for the loop outside.
constexpr UINT MB_OK = 0, MB_OKCANCEL = 1, MB_YESNOCANCEL = 3, MB_YESNO = 4, MB_RETRYCANCEL = 5;
constexpr int IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7;
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// System settings. Setting the foreground lock time-out is accepted and
// changes nothing on the machine; the work area is the primary screen's
// available area (1920 x 1040 without a screen).
constexpr UINT SPI_GETWORKAREA = 0x0030, SPI_GETFOREGROUNDLOCKTIMEOUT = 0x2000,
               SPI_SETFOREGROUNDLOCKTIMEOUT = 0x2001;
BOOL SystemParametersInfoW(UINT action, UINT uiParam, void *pvParam, UINT winIni);
UINT GetDpiForWindow(HWND hwnd); // the DPI setting

namespace headless {

// A copy of the window's surface (premultiplied 32-bit); null when none.
QImage surface(HWND hwnd);
bool saveSurface(HWND hwnd, const QString &path);
enum class Mouse { Move, LeftDown, LeftUp, RightDown, RightUp };
// Screen coordinates; goes to the capture window, else the topmost visible
// window under the point. Leaving a window that asked for it posts one
// WM_MOUSELEAVE.
void injectMouse(Mouse what, int x, int y);
void injectWheel(int x, int y, int delta);
// A key press (down and up) of a virtual-key code to the focus window.
void injectKey(UINT vk, QChar text = {});
// The standard id (IDC_*) of the cursor last set; 0 for none.
int cursorId();

} // namespace headless

} // namespace fmwin
