/*
 * Runs borderless layered windows, each painted whole into one bitmap, and links platform window
 * handles to MUIWin objects. Create enters a window in a registry; MUIWndProc looks it up there
 * and calls RepaintStep, then HandleMessage, which offers the message to the controls before the
 * window itself. A click leaves a control through FireAction, which finds the records AddAction
 * stored under the control's address. ShowModal runs one loop that serves all pages, while
 * ShowAndWait nests a loop for a box. The registry, the action table and the loop flag have no
 * lock, so windows and controls belong on one thread.
 */
#include "MuiKit.h"

#include "resource/Resources.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>
#include <cstdio>
#include <map>

namespace mui {

using namespace fmwin;

namespace {
// key "<address>_Action" -> records in registration order.
std::map<std::string, std::vector<MUIAction>> &actionTable()
{
    // Built on first use, so it exists for any object that registers, whatever the order of static
    // initialisation.
    static std::map<std::string, std::vector<MUIAction>> table;
    return table;
}

// The closing underscore keeps an address from matching a longer one that starts with the same
// digits.
std::string keyPrefix(const void *object)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%p_", object);
    return buf;
}

std::vector<std::pair<HWND, MUIWin *>> &registry()
{
    static std::vector<std::pair<HWND, MUIWin *>> r;
    return r;
}

bool g_modalRunning = false;

qint64 tickMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

LRESULT MUIWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registering a message can fail and give 0, which is also WM_NULL; the second test keeps such
    // ordinary messages from raising the window.
    if (message == RaiseMessage() && message != 0) {
        if (IsWindowVisible(hwnd)) {
            BringWindowToFront(hwnd);
            MUIDebugPrint(QStringLiteral("setup: another setup was started; this one comes to the front"));
        }
        return 0;
    }
    MUIWin *win = FindMUIWin(hwnd);
    // A window takes part only between ShowOnly and Close. After Close its messages go straight to
    // DefWindowProcW, whose standard answer to WM_CLOSE is to destroy the window.
    if (win && !win->closing && win->shown) {
        win->RepaintStep(message, wParam);
        win->HandleMessage(hwnd, message, wParam, lParam);
        // A handler may have deleted win by now, so only the registry and the handle are used. An
        // empty registry means the last window object is gone, and WM_QUIT ends the loop.
        if (registry().empty())
            PostMessageW(hwnd, WM_QUIT, 0, 0);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
} // namespace

// --- Objects and actions ---

MUIObj::MUIObj()
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "OBJ_%p", static_cast<void *>(this));
    name = QString::fromLatin1(buf);
}

MUIObj::~MUIObj()
{
    // Drops the records this object is the source of; otherwise a new object at the same address
    // would inherit its clicks.
    const std::string prefix = keyPrefix(this);
    auto &table = actionTable();
    for (auto it = table.lower_bound(prefix); it != table.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = table.erase(it);
}

// Several records for one source add up and run in this order. The target is kept as a plain
// pointer and has to live as long as the source can fire.
void AddAction(MUIObj *source, MUIObj *target, const std::string &handler)
{
    actionTable()[keyPrefix(source) + "Action"].push_back(MUIAction{source, "Action", target, handler});
}

size_t ActionCount(const MUIObj *source)
{
    const auto it = actionTable().find(keyPrefix(source) + "Action");
    return it == actionTable().end() ? 0 : it->second.size();
}

void MuiColorBkgnd::Paint(gp::Graphics &g, const gp::Rect &r)
{
    // Only the corner arcs are added; each is joined to the one before by a straight line. The
    // radius is not limited here, so it should be at most half the shorter side.
    const qreal d = 2.0 * radius;
    gp::GraphicsPath path;
    path.AddArc({qreal(r.X), qreal(r.Y), d, d}, 180, 90);
    path.AddArc({r.X + r.Width - d, qreal(r.Y), d, d}, 270, 90);
    path.AddArc({r.X + r.Width - d, r.Y + r.Height - d, d, d}, 0, 90);
    path.AddArc({qreal(r.X), r.Y + r.Height - d, d, d}, 90, 90);
    path.CloseFigure();
    g.FillPath(gp::SolidBrush(gp::Color(color)), path);
}

// --- Controls ---

IMUIChild::IMUIChild(MUIWin *owner) : owner(owner)
{
    enabled = true;
    // The list order is also the paint order, so a control created later covers an earlier one.
    if (owner)
        owner->controls.push_back(this);
}

IMUIChild::~IMUIChild()
{
    for (IMUIChild *c : children)
        delete c;
    // The window keeps plain pointers in both lists; one left behind would be used by the next
    // message or render.
    if (owner) {
        auto &list = owner->controls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        auto &pending = owner->pendingVisibility;
        pending.erase(std::remove_if(pending.begin(), pending.end(), [this](const auto &p) { return p.first == this; }),
                      pending.end());
    }
}

void IMUIChild::Draw(gp::Graphics &, const gp::Rect &) {}

void IMUIChild::DrawChildren(gp::Graphics &g, const gp::Rect &client)
{
    for (IMUIChild *c : children)
        if (c->visible)
            c->Draw(g, client);
}

bool IMUIChild::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    // The call stands before the || so that every child gets the message even after one has used
    // it.
    for (IMUIChild *c : children)
        handled = c->OnMessage(hwnd, message, wParam, lParam) || handled;
    return handled;
}

void IMUIChild::SetRect(int nx, int ny, int w, int h)
{
    x = nx;
    y = ny;
    SetSize(w, h);
}

void IMUIChild::SetSize(int w, int h)
{
    width = w;
    height = h;
}

// Does nothing without records. The target tells its sources apart by the handler string in the
// record. Nothing of this control is read after the lookup, so a handler may delete it.
void IMUIChild::FireAction()
{
    const auto it = actionTable().find(keyPrefix(this) + "Action");
    if (it == actionTable().end())
        return;
    const std::vector<MUIAction> records = it->second; // a handler may delete controls
    for (const MUIAction &a : records)
        if (a.target)
            a.target->OnAction(a);
}

TextSize IMUIChild::MeasureText() const { return MeasureText(text); }

TextSize IMUIChild::MeasureText(const QString &t) const
{
    return MeasureTextSize(t, fontName, fontSize, fontStyle & 1, fontStyle & 2, fontStyle & 4);
}

// With an owner the change waits in the window's list until HandleMessage has offered the current
// message to all controls. Requests are applied in order, so the last one for a control wins.
void IMUIChild::SetVisible(bool v)
{
    if (owner)
        owner->pendingVisibility.emplace_back(this, v);
    else
        visible = v;
}

// The placing helpers use the owner's content area and the control's size as they are now, so they
// need an owner, and a later change of either size calls for placing again.
void IMUIChild::AlignBottomRight(int dx, int dy)
{
    const gp::Rect c = owner->GetContentRect();
    x = c.Width - width - dx;
    y = c.Height - height - dy;
}

void IMUIChild::CenterHorizontally(int ny)
{
    x = (owner->GetContentRect().Width - width) / 2;
    y = ny;
}

void IMUIChild::CenterBottom()
{
    const gp::Rect c = owner->GetContentRect();
    x = (c.Width - width) / 2;
    y = c.Height - height - 20;
}

// Sets position and size, leaving 45 pixels free below: in a content area of 400 by 210, (20, 70,
// 20) gives 360 by 95.
void IMUIChild::FillContent(int left, int top, int right)
{
    const gp::Rect c = owner->GetContentRect();
    x = left;
    y = top;
    width = c.Width - left - right;
    height = c.Height - top - 45;
}

gp::Rect IMUIChild::WindowRect() const
{
    return owner ? owner->ToWindowRect(x, y, width, height) : gp::Rect{x, y, width, height};
}

// Takes the margins off the mouse position, the reverse of ToWindowRect. Both edges count: with x
// 10 and width 5, positions 10 to 15 hit.
bool IMUIChild::HitTest(LPARAM lParam) const
{
    const int mx = GET_X_LPARAM(lParam) - (owner ? owner->marginLeft : 0);
    const int my = GET_Y_LPARAM(lParam) - (owner ? owner->marginTop : 0);
    return mx >= x && mx <= x + width && my >= y && my <= y + height;
}

// --- Windows ---

MUIWin::MUIWin()
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "MUI_%p", static_cast<void *>(this));
    className = QString::fromLatin1(buf);
}

MUIWin::~MUIWin()
{
    // Each delete takes the control out of this list through its own destructor, so the loop reads
    // the list anew each time instead of iterating over it.
    while (!controls.empty()) {
        IMUIChild *c = controls.back();
        delete c; // leaves the list itself
    }
    if (hwnd) {
        KillTimer(hwnd, repaintTimer);
        // The default handling of WM_CLOSE may have destroyed the window already.
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
    }
    auto &r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const auto &p) { return p.second == this; }), r.end());
}

bool MUIWin::OnMessage(HWND, UINT, WPARAM, LPARAM) { return false; }

// The window starts hidden at a provisional place and size; SetSize and ShowOnly settle both.
// False leaves hwnd null, and the showing methods that test it then return at once.
bool MUIWin::Create(const QString &title)
{
    const std::u16string cls = className.toStdU16String();
    WNDCLASSEXW wc;
    wc.lpfnWndProc = &MUIWndProc;
    wc.lpszClassName = cls.c_str();
    RegisterClassExW(&wc); // an earlier window at this address may have left the class registered
    const std::u16string t = title.toStdU16String();
    hwnd = CreateWindowExW(WS_EX_LAYERED, cls.c_str(), t.c_str(), WS_POPUP, 300, 500, 800, 600, nullptr, nullptr,
                           nullptr, nullptr);
    if (!hwnd) {
        MUIDebugPrint(QStringLiteral("MUIWin::Create CreateWindowEx failed"));
        return false;
    }
    // The handle of a window destroyed earlier can come back for this one while
    // the old object still lives (a closed page kept until its flow ends): the
    // old object lets go of it, so messages and visibility belong to this window.
    auto &r = registry();
    // Runs before the old entries are erased, since they are the only way to reach the objects
    // that still hold this handle.
    for (auto &[h, w] : r)
        if (h == hwnd && w != this)
            w->hwnd = nullptr;
    r.erase(std::remove_if(r.begin(), r.end(), [this](const auto &p) { return p.first == hwnd; }), r.end());
    r.emplace_back(hwnd, this);
    return true;
}

// Moves nothing; Render notices the new size and rebuilds its bitmaps.
void MUIWin::SetSize(int w, int h)
{
    if (hwnd)
        SetWindowPos(hwnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
}

// The same four numbers become the margins of the content area and the unstretched borders of the
// image. Controls placed by the content area need this call first. Returns true when the image
// could not be loaded.
bool MUIWin::SetBackground(unsigned resourceId, int left, int top, int right, int bottom)
{
    marginLeft = nineLeft = left;
    marginTop = nineTop = top;
    marginRight = nineRight = right;
    marginBottom = nineBottom = bottom;
    backgroundImage = LoadPngResource(resourceId);
    m_stretched.reset();
    return !backgroundImage;
}

gp::Rect MUIWin::GetClientRect() const
{
    RECT r{};
    if (hwnd)
        fmwin::GetClientRect(hwnd, &r);
    return {0, 0, int(r.right - r.left), int(r.bottom - r.top)};
}

// Starts at 0, 0 like the client area, because controls count from inside the margins: a 432 by
// 242 window with margins of 16 gives 400 by 210.
gp::Rect MUIWin::GetContentRect() const
{
    const gp::Rect c = GetClientRect();
    return {0, 0, c.Width - marginLeft - marginRight, c.Height - marginTop - marginBottom};
}

gp::Rect MUIWin::ToWindowRect(int x, int y, int w, int h) const { return {x + marginLeft, y + marginTop, w, h}; }

void MUIWin::CenterOnScreen()
{
    if (!hwnd)
        return;
    // These values stay in use if the work area cannot be queried.
    RECT area{0, 0, 1920, 1040}, win{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    GetWindowRect(hwnd, &win);
    const int w = win.right - win.left, h = win.bottom - win.top;
    SetWindowPos(hwnd, nullptr, area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void MUIWin::ShowOnly()
{
    CenterOnScreen();
    // Must be set before ShowWindow, because MUIWndProc passes nothing to a window that is not
    // shown, not even its first paint.
    shown = 1;
    // This timer drives the repainting, so a field changed in a control appears at one of the next
    // ticks without a call to Invalidate.
    repaintTimer = SetTimer(hwnd, 1, 100, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    Invalidate();
}

// Returns on WM_QUIT or once no registered window is visible. Called from a handler while the loop
// runs, it returns at once with the window still open.
void MUIWin::ShowModal()
{
    if (!hwnd)
        return;
    ShowOnly();
    BringWindowToFront(hwnd);
    if (g_modalRunning)
        return; // the running loop serves this window too
    g_modalRunning = true;
    MSG msg;
    for (;;) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            if (!g_modalRunning)
                break;
            continue;
        }
        // Tested only when the queue is empty, so a page that closes and shows its successor while
        // messages are waiting does not end the loop in between.
        bool anyVisible = false;
        for (const auto &[h, w] : registry())
            if (h && IsWindow(h) && IsWindowVisible(h))
                anyVisible = true;
        if (!anyVisible)
            break;
        // Nothing queued: wait for the next message (timers come every 100 ms).
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
            break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    g_modalRunning = false;
}

void MUIWin::ShowAndWait()
{
    if (!hwnd)
        return;
    ShowOnly();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        // Tested after dispatching, so the default handling has already run when the caller gets
        // control back. Close posts WM_CLOSE, which is why it passes through this queue.
        if (msg.message == WM_CLOSE)
            break;
    }
    if (msg.message == WM_QUIT)
        PostQuitMessage(int(msg.wParam)); // for the loop outside
}

// The message is posted, so the handler that called this finishes with its window still there.
// With closing set, the object gets no further messages and Render returns null.
void MUIWin::Close()
{
    if (hwnd)
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
    closing = 1;
}

void MUIWin::Invalidate()
{
    if (hwnd)
        InvalidateRect(hwnd, nullptr, 0);
}

// Paints the background, then each visible control with its own background first and its children
// last. The returned image belongs to the window and is overwritten by the next render.
const QImage *MUIWin::Render()
{
    if (closing || !hwnd)
        return nullptr;
    const gp::Rect client = GetClientRect();
    if (client.Width <= 0 || client.Height <= 0)
        return nullptr;
    if (!m_canvas || m_canvasW != client.Width || m_canvasH != client.Height) {
        // Premultiplied alpha is the form UpdateLayeredWindow expects for per-pixel blending.
        m_canvas = std::make_unique<gp::Bitmap>(client.Width, client.Height, gp::PixelFormat32bppPARGB);
        m_canvasW = client.Width;
        m_canvasH = client.Height;
        m_stretched.reset();
    }
    if (!m_stretched) {
        if (backgroundImage) {
            // StretchNineSlice takes over the bitmap it is given, and the original is needed again
            // at the next size.
            auto copy = std::make_unique<gp::Bitmap>(backgroundImage->image());
            m_stretched = StretchNineSlice(std::move(copy), client.Width, client.Height, nineLeft, nineTop, nineRight,
                                           nineBottom);
        } else {
            m_stretched = CreateSolidBitmap(client.Width, client.Height, 0xFFFFFFFF);
        }
    }
    gp::Graphics g(m_canvas.get());
    g.SetSmoothingMode(gp::SmoothingModeHighQuality);
    g.SetTextRenderingHint(3);
    // Clearing to fully transparent removes the last frame, so see-through corners of the
    // background stay see-through.
    g.Clear(gp::Color(0x00FFFFFFu));
    g.DrawImage(m_stretched.get(), gp::RectF{0, 0, qreal(client.Width), qreal(client.Height)});
    for (IMUIChild *c : controls) {
        if (!c->visible)
            continue;
        if (c->background)
            c->background->Paint(g, c->WindowRect());
        c->Draw(g, client);
        c->DrawChildren(g, client);
    }
    return &m_canvas->image();
}

void MUIWin::RepaintStep(UINT message, WPARAM wParam)
{
    if (message == WM_TIMER && wParam == repaintTimer) {
        UpdateWindow(hwnd);
        Invalidate();
    } else if (message == WM_PAINT) {
        const qint64 now = tickMs();
        // Limits painting to about 25 frames a second: after a render at 1000 ms, a paint at 1020
        // is skipped and a later timer tick asks again.
        if (now - lastRender < 40)
            return;
        lastRender = now;
        const QImage *canvas = Render();
        if (!canvas)
            return;
        HDC mem = fmgdi::CreateCompatibleDC(nullptr);
        fmgdi::HBITMAP bmp = fmgdi::BitmapFromImage(*canvas);
        fmgdi::HGDIOBJ old = fmgdi::SelectObject(mem, bmp);
        const SIZE size{canvas->width(), canvas->height()};
        const POINT src{0, 0};
        fmgdi::BLENDFUNCTION blend;
        blend.SourceConstantAlpha = 255;
        blend.AlphaFormat = 1; // AC_SRC_ALPHA
        HDC screen = GetDC(nullptr);
        // The null position leaves the window where it is; only its size and pixels are replaced.
        // A constant alpha of 255 leaves the blending to the pixels.
        UpdateLayeredWindow(hwnd, screen, nullptr, &size, mem, &src, 0, &blend, ULW_ALPHA);
        ReleaseDC(nullptr, screen);
        // A bitmap must be out of the device context before it can be deleted.
        fmgdi::SelectObject(mem, old);
        fmgdi::DeleteObject(bmp);
        fmgdi::DeleteDC(mem);
    }
}

void MUIWin::HandleMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    // Handlers may add or delete controls, so the loop walks a copy and checks that each one is
    // still in the real list before calling it.
    const std::vector<IMUIChild *> list = controls;
    for (IMUIChild *c : list)
        if (std::find(controls.begin(), controls.end(), c) != controls.end())
            handled = c->OnMessage(h, message, wParam, lParam) || handled;
    // Applied before the window's own OnMessage, which therefore sees the new visibility.
    for (const auto &[control, v] : pendingVisibility)
        control->visible = v;
    pendingVisibility.clear();
    OnMessage(h, message, wParam, lParam);
    if (handled)
        return;
    // With no title bar, the window is dragged by any spot where no control used the press. The
    // capture keeps the moves coming when the pointer leaves the window.
    if (message == WM_LBUTTONDOWN) {
        dragging = true;
        SetCapture(h);
        anchorX = GET_X_LPARAM(lParam);
        anchorY = GET_Y_LPARAM(lParam);
    } else if (message == WM_MOUSEMOVE && dragging) {
        RECT win{};
        GetWindowRect(h, &win);
        // The cursor's screen position: the window's origin plus the client position.
        const int sx = win.left + GET_X_LPARAM(lParam), sy = win.top + GET_Y_LPARAM(lParam);
        // A window at 300 pressed at client x 50 and moved to client x 60 goes to 300 + 60 - 50 =
        // 310.
        SetWindowPos(h, nullptr, sx - anchorX, sy - anchorY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    } else if (message == WM_LBUTTONUP && dragging) {
        dragging = false;
        ReleaseCapture();
    }
}

MUIWin *FindMUIWin(HWND hwnd)
{
    for (const auto &[h, w] : registry())
        if (h == hwnd)
            return w;
    return nullptr;
}

std::vector<MUIWin *> VisibleMUIWindows()
{
    std::vector<MUIWin *> out;
    for (const auto &[h, w] : registry())
        if (h && IsWindow(h) && IsWindowVisible(h) && w->className.startsWith(QLatin1String("MUI_"), Qt::CaseInsensitive))
            out.push_back(w);
    return out;
}

// A registered name gives the same number in every process, so another running setup can send it.
UINT RaiseMessage()
{
    static const UINT id = RegisterWindowMessageW(u"FM_DR_Setup_202411111542_Raise");
    return id;
}

bool ModalLoopRunning() { return g_modalRunning; }

// --- Helpers ---

std::unique_ptr<gp::Bitmap> LoadPngResource(unsigned id)
{
    // Returns null for a missing, empty or undecodable picture; a button then falls back to plain
    // colours.
    QByteArray bytes;
    if (!fmplat::res::LoadOwnResource(QStringLiteral("PNG"), id, 0, &bytes) || bytes.isEmpty())
        return nullptr;
    auto bmp = gp::Bitmap::FromBytes(bytes);
    if (!bmp || bmp->GetLastStatus() != gp::Ok)
        return nullptr;
    return bmp;
}

gp::Font MakeFont(const QString &fontName, int pixelSize, int style)
{
    // A family that is neither installed nor mapped to an installed one by
    // fontconfig is replaced by the generic sans-serif family.
    static const QString sans = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
    bool known = !fontName.isEmpty() && QFontDatabase().families().contains(fontName, Qt::CaseInsensitive);
    // A family that resolves to the same font as sans-serif counts as unknown, which ends in the
    // same font anyway.
    if (!known && !fontName.isEmpty())
        known = QFontInfo(QFont(fontName)).family() != sans;
    return gp::Font(known ? fontName : QStringLiteral("sans-serif"), qreal(pixelSize), style);
}

TextSize MeasureTextSize(const QString &text, const QString &fontName, int pixelSize, bool bold, bool italic,
                         bool underline)
{
    // Measuring needs a Graphics with a target, though nothing is drawn on it. The empty layout
    // area means no wrapping, and rounding up (59.2 to 60) keeps the box from being narrower than
    // its text.
    gp::Bitmap one(1, 1);
    gp::Graphics g(&one);
    const gp::Font font = MakeFont(fontName, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0));
    gp::StringFormat format;
    format.SetFormatFlags(0x0800); // measure trailing spaces
    gp::RectF bounds;
    g.MeasureString(text, font, gp::RectF{}, &format, &bounds);
    return {int(std::ceil(bounds.Width)), int(std::ceil(bounds.Height))};
}

void DrawRoundRect(gp::Graphics &g, qreal x, qreal y, qreal w, qreal h, qreal radius, uint32_t border, qreal borderWidth,
                   uint32_t fill)
{
    const qreal m = std::min(w, h);
    // A bar 400 by 10 with radius 200 gets radius 5, so opposite arcs meet and never overlap.
    if (m <= 2 * radius)
        radius = m / 2;
    const qreal d = 2 * radius;
    gp::GraphicsPath path;
    path.AddLine(x + radius, y, x + w - radius, y);
    path.AddArc({x + w - d, y, d, d}, 270, 90);
    path.AddLine(x + w, y + radius, x + w, y + h - radius);
    path.AddArc({x + w - d, y + h - d, d, d}, 0, 90);
    path.AddLine(x + w - radius, y + h, x + radius, y + h);
    path.AddArc({x, y + h - d, d, d}, 90, 90);
    path.AddLine(x, y + h - radius, x, y + radius);
    path.AddArc({x, y, d, d}, 180, 90);
    path.CloseFigure();
    g.DrawPath(gp::Pen(gp::Color(border), borderWidth), path);
    // A fill with alpha 0 is replaced by the border colour, so the shape is painted either way.
    g.FillPath(gp::SolidBrush(gp::Color((fill >> 24) ? fill : border)), path);
}

// Keeps the four corners at their size, stretches the edges along one direction and the middle
// along both. It takes ownership and hands the same bitmap back when the size already fits or the
// bitmap is null.
std::unique_ptr<gp::Bitmap> StretchNineSlice(std::unique_ptr<gp::Bitmap> image, int w, int h, int left, int top,
                                             int right, int bottom)
{
    if (!image || (int(image->GetWidth()) == w && int(image->GetHeight()) == h))
        return image;
    auto out = std::make_unique<gp::Bitmap>(w, h, gp::PixelFormat32bppARGB);
    out->image().fill(Qt::transparent);
    gp::Graphics g(out.get());
    g.SetInterpolationMode(gp::InterpolationModeNearestNeighbor);
    auto pieces = [&](int W, int H) {
        // With borders of 15, a 100-pixel image has a middle of 70, which becomes 170 at a width
        // of 200. Borders that use up the whole size leave 0, and the loop skips such pieces.
        const int mw = left + right < W ? W - left - right : 0, mh = top + bottom < H ? H - top - bottom : 0;
        return std::array<gp::Rect, 9>{gp::Rect{0, 0, left, top}, {left, 0, mw, top}, {W - right, 0, right, top},
                                       {0, top, left, mh}, {left, top, mw, mh}, {W - right, top, right, mh},
                                       {0, H - bottom, left, bottom}, {left, H - bottom, mw, bottom},
                                       {W - right, H - bottom, right, bottom}};
    };
    const auto dst = pieces(w, h);
    const auto src = pieces(int(image->GetWidth()), int(image->GetHeight()));
    for (int i = 0; i < 9; ++i) {
        if (!dst[i].Width || !dst[i].Height || !src[i].Width || !src[i].Height)
            continue;
        g.DrawImage(image.get(), gp::RectF{qreal(dst[i].X), qreal(dst[i].Y), qreal(dst[i].Width), qreal(dst[i].Height)},
                    src[i].X, src[i].Y, src[i].Width, src[i].Height);
    }
    return out;
}

std::unique_ptr<gp::Bitmap> CreateSolidBitmap(int w, int h, uint32_t color)
{
    auto bmp = std::make_unique<gp::Bitmap>(w, h, gp::PixelFormat32bppARGB);
    // fromRgba keeps the alpha of the colour; the plain QColor constructor would make it opaque.
    bmp->image().fill(QColor::fromRgba(color));
    return bmp;
}

void BringWindowToFront(HWND hwnd)
{
    if (!hwnd || !IsWindow(hwnd))
        return;
    // Without SWP_NOZORDER the null second argument means the top of the window order, which is
    // what raises the window.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetFocus(hwnd);
}

void MUIDebugPrint(const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

} // namespace mui
