// setup's drawn-window kit: borderless layered windows (MUIWin) whose
// content is drawn controls (IMUIChild) painted with GDI+ into an off-screen
// canvas and pushed with UpdateLayeredWindow every 100 ms. Controls report
// clicks through the action table: a window registers, for a control, the
// name of a handler ("OnOk", "OnInstall") and receives that name in OnAction.
// Images are "PNG" resources of the program (SetupArt.h draws them).
// Everything runs on the thread that made the windows.
#pragma once

#include "GdiPlus.h"
#include "WinUi.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mui {

using fmwin::HWND;
using fmwin::LPARAM;
using fmwin::UINT;
using fmwin::WPARAM;
namespace gp = fmgdi::plus;

class MUIObj;

// A measured text, in whole pixels.
struct TextSize {
    int width = 0;
    int height = 0;
};

struct MUIAction {
    MUIObj *source = nullptr;
    std::string event;   // always "Action"
    MUIObj *target = nullptr;
    std::string handler; // "OnOk", "OnCloseWin", ...
};

class MUIObj {
public:
    MUIObj();
    virtual ~MUIObj();
    MUIObj(const MUIObj &) = delete;
    MUIObj &operator=(const MUIObj &) = delete;
    virtual void OnAction(const MUIAction &) {}

    bool enabled = false;
    QString name;
};

// Registers handler for the "Action" event of source; twice registered runs twice.
void AddAction(MUIObj *source, MUIObj *target, const std::string &handler);
// Records registered for a source (for tests and diagnostics).
size_t ActionCount(const MUIObj *source);

class MuiBkgnd {
public:
    virtual ~MuiBkgnd() = default;
    virtual void Paint(gp::Graphics &g, const gp::Rect &rect) = 0;
};

class MuiColorBkgnd : public MuiBkgnd {
public:
    MuiColorBkgnd(uint32_t color, int radius) : color(color), radius(radius) {}
    void Paint(gp::Graphics &g, const gp::Rect &rect) override;
    uint32_t color;
    int radius;
};

class MUIWin;

class IMUIChild : public MUIObj {
public:
    explicit IMUIChild(MUIWin *owner);
    ~IMUIChild() override;

    virtual void Draw(gp::Graphics &g, const gp::Rect &client);
    virtual void DrawChildren(gp::Graphics &g, const gp::Rect &client);
    virtual bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual void SetRect(int x, int y, int width, int height);
    virtual void Resize(int width, int height) { SetSize(width, height); }
    virtual void SetSize(int width, int height);
    virtual void OffsetX(int dx) { x += dx; }
    virtual void OffsetY(int dy) { y += dy; }
    virtual void SetText(const QString &text) { this->text = text; }
    virtual void SetFontSize(int pixels) { fontSize = pixels; }
    virtual void FireAction();

    void SetFontName(const QString &font) { fontName = font; }
    TextSize MeasureText() const;
    TextSize MeasureText(const QString &text) const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void AlignBottomRight(int dx, int dy);
    void CenterHorizontally(int y);
    void CenterBottom();
    void FillContent(int left, int top, int right);

    // The control's rectangle in window-client coordinates.
    gp::Rect WindowRect() const;
    // The mouse position of lParam is inside (edges count).
    bool HitTest(LPARAM lParam) const;

    MUIWin *owner;
    int x = 0, y = 0, width = 50, height = 50;
    QString text;
    QString fontName = QStringLiteral("微软雅黑");
    uint32_t textColor = 0xFF000000u;
    int fontStyle = 0; // bit 0 bold, 1 italic, 2 underline
    int fontSize = 12;
    std::unique_ptr<gp::Bitmap> backgroundImage;
    bool visible = true;
    std::vector<IMUIChild *> children;
    std::unique_ptr<MuiBkgnd> background;
};

class MUIWin : public MUIObj {
public:
    MUIWin();
    ~MUIWin() override;

    virtual bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    bool Create(const QString &title);
    void SetSize(int width, int height);
    // Loads "PNG" resourceId as the nine-slice background; true when it is missing.
    bool SetBackground(unsigned resourceId, int left, int top, int right, int bottom);
    gp::Rect GetClientRect() const;
    gp::Rect GetContentRect() const;
    gp::Rect ToWindowRect(int x, int y, int width, int height) const;
    void CenterOnScreen();
    // Shows the window and serves the modal loop until no kit window is
    // visible; inside another window's loop it returns at once.
    void ShowModal();
    // Shows the window and serves messages until a WM_CLOSE was dispatched.
    void ShowAndWait();
    // Centres and shows the window, starts its repaint timer, runs no loop
    // (the caller serves the messages).
    void ShowOnly();
    void Close();
    void Invalidate();
    // Renders the window now (the canvas the next UpdateLayeredWindow shows).
    const QImage *Render();

    HWND hwnd = nullptr;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    int nineLeft = 0, nineTop = 0, nineRight = 0, nineBottom = 0;
    int shown = 0;
    bool dragging = false;
    int anchorX = 0, anchorY = 0;
    std::unique_ptr<gp::Bitmap> backgroundImage;
    int closing = 0;
    std::vector<IMUIChild *> controls;
    std::vector<std::pair<IMUIChild *, bool>> pendingVisibility;
    bool flowFlag = true;
    fmwin::UINT_PTR repaintTimer = 0;
    QString className;
    qint64 lastRender = -1000;

    // Called by the kit's window procedure.
    void HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void RepaintStep(UINT message, WPARAM wParam);

private:
    std::unique_ptr<gp::Bitmap> m_canvas;
    std::unique_ptr<gp::Bitmap> m_stretched;
    int m_canvasW = 0, m_canvasH = 0;
};

// The kit window of a handle, or null.
MUIWin *FindMUIWin(HWND hwnd);
// Every visible kit window of this process (class names begin "MUI_").
std::vector<MUIWin *> VisibleMUIWindows();
// The message a second setup broadcasts: every visible kit window of the
// receiving process comes to the front.
UINT RaiseMessage();
// True while a ShowModal loop runs.
bool ModalLoopRunning();

std::unique_ptr<gp::Bitmap> LoadPngResource(unsigned id);
TextSize MeasureTextSize(const QString &text, const QString &fontName, int pixelSize, bool bold, bool italic,
                          bool underline);
gp::Font MakeFont(const QString &fontName, int pixelSize, int style);
void DrawRoundRect(gp::Graphics &g, qreal x, qreal y, qreal width, qreal height, qreal radius, uint32_t border,
                   qreal borderWidth, uint32_t fill);
std::unique_ptr<gp::Bitmap> StretchNineSlice(std::unique_ptr<gp::Bitmap> image, int width, int height, int left,
                                             int top, int right, int bottom);
std::unique_ptr<gp::Bitmap> CreateSolidBitmap(int width, int height, uint32_t color);
// Shows the window above the others and gives it the focus.
void BringWindowToFront(HWND hwnd);
void MUIDebugPrint(const QString &text);

} // namespace mui
