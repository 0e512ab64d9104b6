/*
 * Keeps a real child window of the container in step with a drawn placeholder, and draws small
 * icons. Messages to the placeholder arrive in ProcessMessage: a new place goes through Follow,
 * which moves the child and notifies the container, and showing or hiding goes through
 * ShowLikeThePlaceholder. The child is looked up by control id at each use, so no handle is kept.
 * The icon control keeps one decoded picture and compares source ids at paint time to see whether
 * it must load another.
 */
#include "VxRealWnd.h"

#include "VxControls.h"
#include "VxDialogView.h"
#include "VxResources.h"

#include <QIcon>
#include <QImage>

namespace vx {

using attr::Is;
using attr::Text;

namespace {

// With the size, move and z-order flags set, the zeros Follow passes for place and size are
// ignored; the call only refreshes the frame and shows the window.
constexpr UINT kRealWindowFlags = fmwin::SWP_NOSIZE | fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER | fmwin::SWP_FRAMECHANGED |
                                  fmwin::SWP_SHOWWINDOW; // 0x67

// The record lives on the stack. That works because SendMessageW returns only after the receiver
// has handled it, so a receiver must copy what it wants to keep.
void SendMoved(HWND container, WPARAM wParam, std::uintptr_t idFrom, int cmdId, const RECT &rect)
{
    VxNmRealWndMoved record;
    record.hdr.hwndFrom = container;
    record.hdr.idFrom = idFrom;
    record.hdr.code = VXNM_REALWND_MOVED;
    record.cmdId = cmdId;
    record.rect = rect;
    fmwin::SendMessageW(container, fmwin::WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(&record));
}

// The system's icons by their standard ids, as the desktop's icon theme
// names them.
QString ThemeIconName(int id)
{
    switch (id) {
    case 32512: return QStringLiteral("application-x-executable"); // IDI_APPLICATION
    case 32513: return QStringLiteral("dialog-error");             // IDI_HAND
    case 32514: return QStringLiteral("dialog-question");          // IDI_QUESTION
    case 32515: return QStringLiteral("dialog-warning");           // IDI_EXCLAMATION
    case 32516: return QStringLiteral("dialog-information");       // IDI_ASTERISK
    case 32517: return QStringLiteral("computer");                 // IDI_WINLOGO
    case 32518: return QStringLiteral("security-high");            // IDI_SHIELD
    // An empty name makes Reload skip the theme lookup, which leaves the control without a
    // picture.
    default: return QString();
    }
}

} // namespace

// --- realwnd ---

HWND CVxRealWnd::RealWindow() const { return m_host ? fmwin::GetDlgItem(m_host, m_id) : nullptr; }

void CVxRealWnd::ShowRealWindow(bool show)
{
    if (HWND real = RealWindow())
        fmwin::ShowWindow(real, show ? fmwin::SW_SHOW : fmwin::SW_HIDE);
}

bool CVxRealWnd::Follow(const fmwin::WINDOWPOS *pos)
{
    const RECT old = m_rect;
    OnPlace(pos);
    // The same rectangle again ends here: no move, no notice, no repaint of the child. The caller
    // learns this from the false result.
    if (m_rect.left == old.left && m_rect.top == old.top && m_rect.right == old.right && m_rect.bottom == old.bottom)
        return false;
    HWND real = RealWindow();
    if (real)
        fmwin::SetWindowPos(real, nullptr, m_rect.left, m_rect.top, m_rect.width(), m_rect.height(),
                            fmwin::SWP_NOZORDER | fmwin::SWP_NOREDRAW);
    // The notice goes out even when no child with this id exists. The header and wParam carry the
    // container's own control id; the placeholder's id is in cmdId.
    if (m_host)
        SendMoved(m_host, WPARAM(fmwin::GetDlgCtrlID(m_host)), std::uintptr_t(fmwin::GetDlgCtrlID(m_host)), m_id, m_rect);
    // The visibility test is needed because kRealWindowFlags includes SWP_SHOWWINDOW: without it,
    // moving a hidden child would make it appear.
    if (real && fmwin::IsWindowVisible(real)) {
        fmwin::InvalidateRect(real, nullptr, 1);
        fmwin::SetWindowPos(real, nullptr, 0, 0, 0, 0, kRealWindowFlags);
    }
    return true;
}

void CVxRealWnd::ShowLikeThePlaceholder(bool show)
{
    SetVisible(show);
    // A real window shows only while every drawn ancestor is shown.
    if (!show)
        ShowRealWindow(false);
    else if (IsVisible(true))
        ShowRealWindow(true);
}

BOOL CVxRealWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    switch (message) {
    case fmwin::WM_WINDOWPOSCHANGED:
        m_handled = 1;
        Follow(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        return 1;
    case fmwin::WM_SHOWWINDOW:
        m_handled = 1;
        ShowLikeThePlaceholder(wParam != 0);
        return 1;
    case fmwin::WM_DESTROY:
        // The child is hidden, not destroyed; the base class then handles the placeholder's own
        // end.
        ShowRealWindow(false);
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    case fmwin::WM_PAINT:
        m_handled = 1; // the real window paints itself
        return 1;
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

BOOL CVxRealWnd2::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxRealWnd::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    // The child gets a plain WM_PAINT; the drawing context in wParam is not handed on.
    if (HWND real = RealWindow())
        fmwin::SendMessageW(real, fmwin::WM_PAINT, 0, 0);
    return 1;
}

// --- realwndex ---

bool CVxRealWndEx::HostIsLayered() const { return m_host && fmwin::SendMessageW(m_host, WM_VX_ISLAYERED, 0, 0) != 0; }

BOOL CVxRealWndEx::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    switch (message) {
    case fmwin::WM_DESTROY:
        // For a layered host this goes straight to CVxWindow, past the step in CVxRealWnd that
        // hides the child.
        if (HostIsLayered())
            return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        return CVxRealWnd::ProcessMessage(host, message, wParam, lParam, result);
    case fmwin::WM_WINDOWPOSCHANGED: {
        m_handled = 1;
        if (!m_host)
            return 1;
        const bool layered = HostIsLayered();
        // Follow stands first in the condition so that it runs for both kinds of host; only the
        // extra notice below depends on layering.
        if (!Follow(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam)) || !layered)
            return 1;
        // A layered host draws the window itself: it hears the move as well.
        VxRealWndHostQuery query;
        query.left = m_rect.left;
        query.top = m_rect.top;
        query.rect = m_rect;
        fmwin::SendMessageW(m_host, WM_VX_GETWINDOW, 0, reinterpret_cast<LPARAM>(&query));
        // The query's host field starts as null, so a host that does not answer gets no second
        // notice. The -1 and kVxSelfNotifyId tell this notice from the one Follow sent.
        if (query.host && fmwin::IsWindow(query.host))
            SendMoved(m_host, WPARAM(-1), kVxSelfNotifyId, m_id, m_rect);
        return 1;
    }
    case fmwin::WM_SHOWWINDOW:
        m_handled = 1;
        if (HostIsLayered())
            SetVisible(wParam != 0);
        else
            ShowLikeThePlaceholder(wParam != 0);
        return 1;
    default:
        return CVxRealWnd::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- icon ---

BOOL CVxIconWnd::Load(const TiXmlElement *element)
{
    if (!CVxWindow::Load(element))
        return 0;
    Reload();
    return 1;
}

HRESULT CVxIconWnd::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return attr::SetInt({{"src", &m_src}, {"oem", &m_oem}, {"size", &m_size}}, name, value) ? S_OK : E_FAIL;
}

void CVxIconWnd::Reload()
{
    m_icon.reset();
    // Noted before the attempt, so a source that fails to load is not tried again at every paint.
    m_loaded = m_src;
    const int size = std::max(1, m_size);
    QImage image;
    if (m_oem) {
        const QString name = ThemeIconName(m_src);
        if (!name.isEmpty()) {
            const QIcon icon = QIcon::fromTheme(name);
            if (!icon.isNull())
                image = icon.pixmap(size, size).toImage();
        }
    } else if (m_src >= 0) {
        // The program's own pictures stand for its icon resources.
        QByteArray bytes;
        if (GetResourceData(std::uint32_t(m_src), &bytes, "icon") || GetResourceData(std::uint32_t(m_src), &bytes, kTypePng))
            image.loadFromData(bytes);
    }
    if (image.isNull())
        return;
    // The picture is stretched to a square whatever its shape: at size 16, a 32 by 16 picture
    // becomes 16 by 16.
    image = image.convertToFormat(QImage::Format_ARGB32)
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_icon = std::make_unique<plus::Bitmap>(image);
}

BOOL CVxIconWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // Runs after the base class so that the icon's square replaces its answer, except when
        // m_posCount is 4.
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam); size && m_posCount != 4)
            *size = SIZE{m_size, m_size};
        return 1;
    }
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    if (m_src != m_loaded)
        Reload();
    if (m_icon) {
        plus::Graphics g(reinterpret_cast<HDC>(wParam));
        // The picture is m_size pixels square but fills the control's rectangle, so it may be
        // scaled a second time here, for example from 16 to 24 pixels.
        g.SetInterpolationMode(plus::InterpolationModeHighQuality);
        g.DrawImage(m_icon.get(), plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())});
    }
    return 1;
}

} // namespace vx
