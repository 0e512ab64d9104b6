// Drawn controls under test: a layout loaded into a root "dlg", and a small
// host window on the headless backend that routes injected mouse input to the
// control under the pointer (hover, press, release) the way a view does, and
// records the notices the controls send it.
#pragma once

#include "ToolkitTestSupport.h"
#include "VxContainer.h"
#include "VxSkin.h"
#include "VxStyle.h"

#include <tinyxml.h>

#include <functional>
#include <memory>
#include <vector>

namespace tktest {

// A parsed layout; the root element becomes a "dlg" of the given size at (0, 0).
struct Layout {
    std::unique_ptr<CVxDialog> root;
    HWND host = nullptr;

    Layout() = default;
    Layout(const char *xml, int w, int h, HWND hostWindow = nullptr, IVxControlCreator *creator = nullptr)
    {
        Load(xml, w, h, hostWindow, creator);
    }
    ~Layout()
    {
        if (root)
            root->SendMessage(fmwin::WM_DESTROY, 0, 0);
    }
    void Load(const char *xml, int w, int h, HWND hostWindow, IVxControlCreator *creator = nullptr)
    {
        host = hostWindow;
        TiXmlDocument doc;
        doc.Parse(xml);
        ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
        root = std::make_unique<CVxDialog>();
        root->SetCreator(creator);
        root->SetContainer(host);
        root->Load(doc.RootElement());
        Place(w, h);
    }
    void Place(int w, int h)
    {
        fmwin::WINDOWPOS pos;
        pos.x = 0;
        pos.y = 0;
        pos.cx = w;
        pos.cy = h;
        pos.flags = kPlaceDirect;
        root->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    }
    template <class T = CVxWindow> T *ById(int id)
    {
        CVxWindow *w = root->FindChildByCmdID(id);
        EXPECT_NE(w, nullptr) << "no control with id " << id;
        return dynamic_cast<T *>(w);
    }
    void Paint(HDC dc) { root->RedrawRegion(dc, nullptr); }
};

inline void UseSkins(const char *xml)
{
    VxSkinRegistry::Instance().Clear();
    ASSERT_TRUE(VxSkinRegistry::Instance().AddSkinsFromText(QByteArray(xml)));
}

// One WM_NOTIFY the host received: its code and the 32-bit fields after the header.
struct Notice {
    UINT code = 0;
    std::vector<std::int32_t> fields;
};

// A host window with a layout; mouse input injected at screen points goes to
// the controls. The window sits at (0, 0), so client and screen points agree.
class TestHost {
public:
    TestHost(const char *xml, int w, int h, IVxControlCreator *creator = nullptr)
    {
        static bool registered = false;
        if (!registered) {
            fmwin::WNDCLASSEXW wc;
            wc.lpfnWndProc = &TestHost::Proc;
            wc.lpszClassName = u"VxControlTestHost";
            fmwin::RegisterClassExW(&wc);
            registered = true;
        }
        s_current = this;
        hwnd = fmwin::CreateWindowExW(0, u"VxControlTestHost", u"controls", fmwin::WS_POPUP | fmwin::WS_VISIBLE, 0, 0,
                                      w, h, nullptr, nullptr, nullptr, nullptr);
        layout.Load(xml, w, h, hwnd, creator);
        Pump();
    }
    ~TestHost()
    {
        layout.root->SendMessage(fmwin::WM_DESTROY, 0, 0);
        layout.root.reset();
        fmwin::DestroyWindow(hwnd);
        s_current = nullptr;
    }
    static void Pump()
    {
        fmwin::MSG msg;
        while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE)) {
            fmwin::TranslateMessage(&msg);
            fmwin::DispatchMessageW(&msg);
        }
    }
    void Click(int x, int y)
    {
        using fmwin::headless::Mouse;
        fmwin::headless::injectMouse(Mouse::Move, x, y);
        fmwin::headless::injectMouse(Mouse::LeftDown, x, y);
        fmwin::headless::injectMouse(Mouse::LeftUp, x, y);
        Pump();
    }
    // Button down and up where the pointer already is.
    void Press(int x, int y)
    {
        using fmwin::headless::Mouse;
        fmwin::headless::injectMouse(Mouse::LeftDown, x, y);
        fmwin::headless::injectMouse(Mouse::LeftUp, x, y);
        Pump();
    }
    void Drag(int x0, int y0, int x1, int y1)
    {
        using fmwin::headless::Mouse;
        fmwin::headless::injectMouse(Mouse::Move, x0, y0);
        fmwin::headless::injectMouse(Mouse::LeftDown, x0, y0);
        fmwin::headless::injectMouse(Mouse::Move, x1, y1);
        fmwin::headless::injectMouse(Mouse::LeftUp, x1, y1);
        Pump();
    }
    void Move(int x, int y)
    {
        fmwin::headless::injectMouse(fmwin::headless::Mouse::Move, x, y);
        Pump();
    }
    std::vector<Notice> Take(UINT code)
    {
        std::vector<Notice> out;
        for (const Notice &n : notices)
            if (n.code == code)
                out.push_back(n);
        return out;
    }

    HWND hwnd = nullptr;
    Layout layout;
    std::vector<Notice> notices;
    // Tool tips the controls announced.
    std::vector<std::u16string> tips;
    // Handles of the controls clicked (pressed and released on the same control).
    std::vector<std::uint32_t> clicks;
    // Answers a notice; may write into the record (a veto).
    std::function<void(UINT code, LPARAM record)> answer;

private:
    static inline TestHost *s_current = nullptr;
    CVxWindow *m_pressed = nullptr;
    CVxWindow *m_hover = nullptr;

    CVxWindow *At(POINT pt)
    {
        return VxWindowRegistry::Instance().GetWindow(layout.root->HitTest(pt));
    }
    void Route(UINT msg, WPARAM w, LPARAM l)
    {
        const POINT pt{fmwin::GET_X_LPARAM(l), fmwin::GET_Y_LPARAM(l)};
        CVxWindow *under = At(pt);
        if (msg == fmwin::WM_MOUSEMOVE) {
            if (m_pressed) {
                m_pressed->SendMessage(msg, w, l);
                return;
            }
            if (under != m_hover && m_hover) {
                m_hover->ModifyState(0, kStateHover);
                m_hover->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
            }
            m_hover = under;
            if (under) {
                under->ModifyState(kStateHover, 0);
                under->SendMessage(msg, w, l);
            }
        } else if (msg == fmwin::WM_LBUTTONDOWN && under && !under->IsDisabled(true)) {
            fmwin::SetCapture(hwnd);
            m_pressed = under;
            under->ModifyState(kStatePushed, 0);
            under->SendMessage(msg, w, l);
        } else if (msg == fmwin::WM_LBUTTONUP && m_pressed) {
            fmwin::ReleaseCapture();
            CVxWindow *pressed = m_pressed;
            m_pressed = nullptr;
            pressed->ModifyState(0, kStatePushed);
            pressed->SendMessage(msg, w, l);
            if (under == pressed)
                clicks.push_back(pressed->Handle());
        }
    }
    static fmwin::LRESULT Proc(HWND h, UINT msg, WPARAM w, LPARAM l)
    {
        TestHost *self = s_current;
        if (!self || !self->layout.root)
            return fmwin::DefWindowProcW(h, msg, w, l);
        switch (msg) {
        case fmwin::WM_NOTIFY: {
            const auto *hdr = reinterpret_cast<const VxNmHdr *>(l);
            Notice n;
            n.code = hdr->code;
            const auto *fields = reinterpret_cast<const std::int32_t *>(hdr + 1);
            const std::size_t count = hdr->code == kNotifyInvalidateRect ? 5 : 4;
            n.fields.assign(fields, fields + count);
            self->notices.push_back(n);
            if (self->answer)
                self->answer(hdr->code, l);
            return 0;
        }
        case fmwin::WM_MOUSEMOVE:
        case fmwin::WM_LBUTTONDOWN:
        case fmwin::WM_LBUTTONUP:
            self->Route(msg, w, l);
            return 0;
        case fmwin::WM_APP + 501: // a control's tool tip (text in wParam)
            if (w)
                self->tips.emplace_back(reinterpret_cast<const char16_t *>(w));
            return 0;
        case fmwin::WM_PAINT: {
            fmwin::PAINTSTRUCT ps;
            HDC dc = fmwin::BeginPaint(h, &ps);
            self->layout.Paint(dc);
            fmwin::EndPaint(h, &ps);
            return 0;
        }
        default:
            return fmwin::DefWindowProcW(h, msg, w, l);
        }
    }
};

} // namespace tktest
