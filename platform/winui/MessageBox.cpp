// MessageBoxW drawn with the drawing layer: caption, text, buttons, a modal
// loop with the owner disabled. FM_WINUI_MESSAGEBOX_ANSWER (a button id) answers
// at once without showing anything, for unattended runs and tests.
#include "WinUi.h"
#include "UiDraw.h"
#include "WinUiPrivate.h"

#include "Text.h"
#include "system/TestSettings.h"

#include <QString>

#include <vector>

namespace fmwin {

namespace {

// Shows a modal message box and returns the id of the button that answered it. MessageBoxW picks
// the buttons from the type, lets a test setting answer first, and otherwise lays everything out
// in a BoxState on its stack, which the window reaches through GWLP_USERDATA. boxProc maps clicks,
// keys and close requests to a button id in result, and the loop runs until that is nonzero. The
// owner is disabled only after the window exists and enabled again before it goes.
struct Button {
    int id;
    const char16_t *label;
    QRect rect;
};

// A result of 0 means still open, so no button may have the id 0. The rectangles are in client
// coordinates and hot is a button index or -1.
struct BoxState {
    QString caption, text;
    std::vector<Button> buttons;
    int result = 0;
    int hot = -1;
    QRect textRect;
};

constexpr int kCaption = 30, kMargin = 16, kButtonW = 84, kButtonH = 28, kGap = 10, kTextMax = 380;

// Only the low four bits choose the set; 0x24, for instance, selects by 4. The order matters, as
// the first button is painted as the default, answers Enter and stands in for an unsuitable test
// answer. The list is never empty, which the front() calls rely on.
std::vector<Button> buttonsFor(UINT type)
{
    switch (type & 0xF) {
    case MB_OKCANCEL: return {{IDOK, u"OK", {}}, {IDCANCEL, u"Cancel", {}}};
    case MB_YESNOCANCEL: return {{IDYES, u"Yes", {}}, {IDNO, u"No", {}}, {IDCANCEL, u"Cancel", {}}};
    case MB_YESNO: return {{IDYES, u"Yes", {}}, {IDNO, u"No", {}}};
    case MB_RETRYCANCEL: return {{IDRETRY, u"Retry", {}}, {IDCANCEL, u"Cancel", {}}};
    default: return {{IDOK, u"OK", {}}};
    }
}

using detail::drawText;
using detail::fillRect;

fmgdi::HFONT boxFont() { return detail::uiFont(13); }

void paint(HWND h, BoxState &st)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    const QRect all(0, 0, rc.right, rc.bottom);
    fillRect(dc, all, fmgdi::RGB(250, 250, 250));
    fillRect(dc, QRect(0, 0, rc.right, kCaption), fmgdi::RGB(38, 92, 160));
    fmgdi::HGDIOBJ old = fmgdi::SelectObject(dc, boxFont());
    fmgdi::SetBkMode(dc, fmgdi::TRANSPARENT);
    drawText(dc, st.caption, QRect(12, 0, rc.right - 24, kCaption),
             fmgdi::DT_SINGLELINE | fmgdi::DT_VCENTER | fmgdi::DT_END_ELLIPSIS | fmgdi::DT_NOPREFIX,
             fmgdi::RGB(255, 255, 255));
    drawText(dc, st.text, st.textRect, fmgdi::DT_WORDBREAK | fmgdi::DT_EDITCONTROL | fmgdi::DT_NOPREFIX,
             fmgdi::RGB(30, 30, 30));
    for (size_t i = 0; i < st.buttons.size(); ++i) {
        const Button &b = st.buttons[i];
        // The first button is tested before hot, so it keeps its colour under the mouse.
        fillRect(dc, b.rect, i == 0 ? fmgdi::RGB(38, 92, 160) : int(i) == st.hot ? fmgdi::RGB(225, 232, 242) : fmgdi::RGB(238, 238, 238));
        detail::frameRect(dc, b.rect, fmgdi::RGB(150, 160, 175));
        drawText(dc, QString::fromStdU16String(b.label), b.rect,
                 fmgdi::DT_SINGLELINE | fmgdi::DT_VCENTER | fmgdi::DT_CENTER | fmgdi::DT_NOPREFIX,
                 i == 0 ? fmgdi::RGB(255, 255, 255) : fmgdi::RGB(30, 30, 30));
    }
    fmgdi::HBRUSH edge = fmgdi::CreateSolidBrush(fmgdi::RGB(120, 130, 145));
    fmgdi::FrameRect(dc, &rc, edge);
    fmgdi::DeleteObject(edge);
    fmgdi::SelectObject(dc, old);
    EndPaint(h, &ps);
}

// Returns 0 for a key that fits no button, which leaves the box open. Escape needs a Cancel button
// or a lone button: it answers an OK box with OK but does nothing in a Yes/No box.
int buttonByKey(const BoxState &st, UINT vk)
{
    for (const Button &b : st.buttons) {
        if ((vk == 0x0D && &b == &st.buttons.front()) || (vk == 0x1B && (b.id == IDCANCEL || st.buttons.size() == 1)) ||
            (vk == 'Y' && b.id == IDYES) || (vk == 'N' && b.id == IDNO) || (vk == 'R' && b.id == IDRETRY))
            return b.id;
    }
    return 0;
}

LRESULT boxProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    auto *st = reinterpret_cast<BoxState *>(GetWindowLongPtrW(h, GWLP_USERDATA));
    // No state is attached during creation and destruction, so those messages go to the default
    // handler.
    if (!st)
        return DefWindowProcW(h, m, w, l);
    switch (m) {
    case WM_PAINT: paint(h, *st); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        const QPoint p(GET_X_LPARAM(l), GET_Y_LPARAM(l));
        int hot = -1;
        for (size_t i = 0; i < st->buttons.size(); ++i)
            if (st->buttons[i].rect.contains(p))
                hot = int(i);
        // The release answers, not the press; a release between the buttons leaves result alone.
        if (m == WM_LBUTTONUP && hot >= 0)
            st->result = st->buttons[size_t(hot)].id;
        if (hot != st->hot) {
            st->hot = hot;
            InvalidateRect(h, nullptr, 0);
        }
        return 0;
    }
    case WM_KEYDOWN:
        st->result = buttonByKey(*st, UINT(w));
        return 0;
    case WM_CLOSE:
        // Closing acts as Escape. The default handler is bypassed because it would destroy the
        // window while the loop still waits for a result.
        st->result = buttonByKey(*st, 0x1B);
        return 0;
    default: return DefWindowProcW(h, m, w, l);
    }
}

} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    std::vector<Button> buttons = buttonsFor(type);
    bool ok = false;
    const int answer = fmplat::TestSettingInt(fmplat::TestSetting::MessageBoxAnswer, &ok);
    if (ok) {
        // The answer counts only if this box offers that button; a No set for an OK/Cancel box
        // gives OK, the first button.
        for (const Button &b : buttons)
            if (b.id == answer)
                return answer;
        return buttons.front().id;
    }
    static const bool registered = [] {
        WNDCLASSEXW wc;
        wc.lpfnWndProc = boxProc;
        wc.lpszClassName = u"FmMessageBox";
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;

    BoxState st;
    st.caption = caption ? fmgdi::fromWide(caption, -1) : QStringLiteral("Error");
    st.text = fmgdi::fromWide(text, -1);
    st.buttons = std::move(buttons);
    // Size from the text, measured with the box's own font.
    const QSize textSize = detail::measureText(st.text, 13, kTextMax, fmgdi::DT_WORDBREAK | fmgdi::DT_EDITCONTROL | fmgdi::DT_NOPREFIX);
    const RECT tr{0, 0, textSize.width(), textSize.height()};
    const int nb = int(st.buttons.size());
    // Two buttons take 2*84+10 = 178, or 210 with margins, so the minimum width of 260 applies.
    // With a text 16 px high the height is 30+16+16+16+28+16 = 122, and the buttons start at x =
    // 66 and 160, y = 78, ending one margin from the right edge.
    const int buttonsW = nb * kButtonW + (nb - 1) * kGap;
    const int width = std::max({tr.right + 2 * kMargin, buttonsW + 2 * kMargin, 260});
    const int height = kCaption + kMargin + tr.bottom + kMargin + kButtonH + kMargin;
    st.textRect = QRect(kMargin, kCaption + kMargin, width - 2 * kMargin, tr.bottom);
    for (int i = 0; i < nb; ++i)
        st.buttons[size_t(i)].rect = QRect(width - kMargin - buttonsW + i * (kButtonW + kGap), height - kMargin - kButtonH,
                                           kButtonW, kButtonH);
    RECT area{0, 0, 1920, 1040};
    if (owner)
        GetWindowRect(owner, &area);
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Centres the box on the owner, or on the work area without one. An owner spanning 100 to 900
    // puts a 260 px box at 100+(800-260)/2 = 370.
    const int x = area.left + (area.right - area.left - width) / 2, y = area.top + (area.bottom - area.top - height) / 2;

    HWND box = CreateWindowExW(WS_EX_TOPMOST, u"FmMessageBox", caption ? caption : u"Error", WS_POPUP, x, y, width,
                               height, nullptr, nullptr, nullptr, nullptr);
    // Leaving here is harmless to the owner, which has not been disabled yet.
    if (!box)
        return 0;
    SetWindowLongPtrW(box, GWLP_USERDATA, LONG_PTR(&st));
    // An owner that was already disabled, say by an outer modal window, must stay so afterwards;
    // hence the state is remembered and not simply switched on at the end.
    const bool ownerWasEnabled = owner && !(GetWindowLongPtrW(owner, GWL_STYLE) & WS_DISABLED);
    if (ownerWasEnabled)
        EnableWindow(owner, 0);
    ShowWindow(box, SW_SHOW);
    MSG msg;
    bool quit = false;
    while (!st.result) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            // A quit for the loop outside: end this box and hand it on.
            quit = true;
            // Gives the Escape answer, which is 0 for a Yes/No box, so callers can receive 0 here
            // too.
            st.result = buttonByKey(st, 0x1B);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Enabled before the box is destroyed, because a disabled window cannot take the activation or
    // the focus that SetFocus gives back.
    if (ownerWasEnabled)
        EnableWindow(owner, 1);
    SetWindowLongPtrW(box, GWLP_USERDATA, 0);
    DestroyWindow(box);
    if (owner)
        SetFocus(owner);
    // Repeats the quit with its exit code, since this loop has already taken the message from the
    // queue.
    if (quit)
        PostQuitMessage(int(msg.wParam));
    return st.result;
}

} // namespace fmwin
