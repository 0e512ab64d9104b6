#include "MsgBox.h"

#include "GdiPlus.h"
#include "VxStyle.h"

namespace upwell {

using namespace vx;

namespace {

// The settings both boxes share: no frame line, the drop shadow with its own
// painting, no glass, opaque.
void CommonBoxSettings(VxDialogWindow &box, int layoutId)
{
    box.SetLayoutResourceId(layoutId);
    box.SetPaintBorder(false);
    box.SetCreateShadow(true);
    box.SetLayerAlpha(255);
}

// The box's own click notices: the id of a VXNM_COMMAND sent to itself, or -1.
long long OwnCommand(UINT message, LPARAM lParam)
{
    if (message != fmwin::WM_NOTIFY || !lParam)
        return -1;
    const auto *nm = reinterpret_cast<const VXNMCOMMAND *>(lParam);
    if (nm->hdr.idFrom != kVxSelfNotifyId || nm->hdr.code != VXNM_COMMAND)
        return -1;
    return nm->uCmdID;
}

// A text of the loaded string table with its markers expanded.
WString UiText(int id)
{
    const std::optional<WString> text = VxString::Instance().Lookup(id, true);
    return text ? *text : WString();
}

} // namespace

void PaintTitleBand(HDC dc, int width)
{
    namespace plus = fmgdi::plus;
    plus::Graphics g(dc);
    const plus::LinearGradientBrush brush(plus::PointF{0, 15}, plus::PointF{qreal(width), 15},
                                          plus::Color(0xFF2F91D7u), plus::Color(0xFF226AC0u));
    g.FillRectangle(brush, plus::RectF{0, 0, qreal(width), 30});
}

// --- KMsgBoxDlg -------------------------------------------------------------------

KMsgBoxDlg::KMsgBoxDlg()
{
    CommonBoxSettings(*this, kLayoutId);
}

void KMsgBoxDlg::SetTexts(const QString &text, const QString &first, const QString &second)
{
    message = text.toStdU16String();
    firstButton = first.toStdU16String();
    secondButton = second.toStdU16String();
}

BOOL KMsgBoxDlg::ProcessWindowMessage(HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT &result)
{
    if (msg == WM_INITDIALOG) {
        if (!message.empty())
            SetItemText(kIdText, message);
        if (!firstButton.empty())
            SetItemText(kIdFirst, firstButton);
        if (!secondButton.empty())
            SetItemText(kIdSecond, secondButton);
        if (CVxWindow *band = FindItem(kIdBand))
            band->SetPaintHook(this);
        result = 1;
        return 1;
    }
    switch (OwnCommand(msg, lParam)) {
    case kIdFirst:
        EndDialog(kResultFirst);
        result = 0;
        return 1;
    case kIdClose:
    case kIdSecond:
        EndDialog(kResultSecond);
        result = 0;
        return 1;
    default:
        return 0;
    }
}

void KMsgBoxDlg::PaintBorder(HDC dc)
{
    VxDialogWindow::PaintBorder(dc);
}

BOOL KMsgBoxDlg::NotifyPaint(CVxWindow *window, HDC dc, const RECT &, int phase)
{
    if (phase == 1 && window && window->CommandId() == kIdBand)
        PaintTitleBand(dc, 400);
    return 0;
}

// --- KMsgBoxDlgRepair -----------------------------------------------------------------

KMsgBoxDlgRepair::KMsgBoxDlgRepair()
{
    CommonBoxSettings(*this, kLayoutId);
    Creator().SetNext(&m_progressCreator);
}

KMsgBoxDlgRepair::~KMsgBoxDlgRepair()
{
    m_job.Cancel();
}

BOOL KMsgBoxDlgRepair::ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    result = 0;
    switch (msg) {
    case WM_INITDIALOG:
        fmwin::PostMessageW(hwnd, kMsgStart, 0, 0);
        result = 1;
        return 1;
    case kMsgStart:
        if (FindItem(kIdProgress))
            SetItemAttribute(kIdProgress, "value", "80");
        fmwin::SetTimer(hwnd, kTimerProgress, 200, nullptr);
        m_job.Start(hwnd, kMsgDone);
        return 1;
    case fmwin::WM_TIMER:
        if (wParam != kTimerProgress)
            return 0;
        RedrawItem(kIdProgress);
        return 1;
    case fmwin::WM_DESTROY:
        // The box is gone once its modal run ends: cut the worker's wait
        // short so that it never posts to a window handle that no longer is
        // this box's. The standard handling goes on.
        fmwin::KillTimer(hwnd, kTimerProgress);
        m_job.Cancel();
        return 0;
    case kMsgDone:
        fmwin::KillTimer(hwnd, kTimerProgress);
        if (!m_job.Repaired()) {
            // Never a failure shown as a repair: the advice and "Close".
            SetItemText(kIdDoneText, UiText(334));
            SetItemText(kIdDoneButton, UiText(336));
        }
        ShowItem(kPageWorking, 0);
        ShowItem(kPageDone, 1);
        return 1;
    default:
        break;
    }
    switch (OwnCommand(msg, lParam)) {
    case kIdRetry:
        EndDialog(m_job.Repaired() ? kResultRetry : kResultClose);
        return 1;
    case kIdClose:
    case kIdOther:
        EndDialog(kResultClose);
        return 1;
    default:
        return 0;
    }
}

void KMsgBoxDlgRepair::PaintBorder(HDC dc)
{
    VxDialogWindow::PaintBorder(dc);
}

} // namespace upwell
