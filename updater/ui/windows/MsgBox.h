// The updater's two modal message boxes, drawn from layouts 101 and 102:
// - KMsgBoxDlg asks a question with two buttons (the exit question of the
//   running update): the first button answers 6, the second button and the
//   close button 2, any other end 0.
// - KMsgBoxDlgRepair is the network repair box of the DNS page: it sets the
//   DNS server of upwell's own lookups on a worker thread (KNetRepairJob)
//   with a moving progress bar, then offers "Retry" (1) when that server
//   answers for the update hosts, else the advice to check the network and
//   "Close" (2); closing answers 2 at once, the wait of the worker is cut
//   short when the box's window goes.
#pragma once

#include "NetRepair.h"
#include "VxCreators.h"
#include "VxDialogView.h"

#include <QString>

namespace upwell {

// The blue band of a title area: w x 30 from (0, 0), a horizontal gradient.
void PaintTitleBand(vx::HDC dc, int width);

class KMsgBoxDlg : public vx::CVxDialogViewImplEx<KMsgBoxDlg>, public vx::IVxWindowPaintHook {
public:
    enum : int { kLayoutId = 101, kIdClose = 100, kIdFirst = 101, kIdSecond = 102, kIdText = 200, kIdBand = 115 };
    enum : int { kResultFirst = 6, kResultSecond = 2 };

    KMsgBoxDlg();

    // Set before DoModal; an empty text keeps the layout's own.
    vx::WString message;
    vx::WString firstButton;
    vx::WString secondButton;
    void SetTexts(const QString &text, const QString &first, const QString &second);

    vx::BOOL ProcessWindowMessage(vx::HWND hwnd, vx::UINT message, vx::WPARAM wParam, vx::LPARAM lParam,
                              vx::LRESULT &result) override;
    void PaintBorder(vx::HDC dc) override;
    vx::BOOL NotifyPaint(vx::CVxWindow *window, vx::HDC dc, const vx::RECT &rect, int phase) override;
};

class KMsgBoxDlgRepair : public vx::CVxDialogViewImplEx<KMsgBoxDlgRepair> {
public:
    enum : int { kLayoutId = 102, kIdClose = 100, kIdRetry = 101, kIdOther = 102, kPageWorking = 1000,
                 kIdProgress = 1001, kPageDone = 2000, kIdDoneText = 2001, kIdDoneButton = 2002 };
    enum : int { kResultRetry = 1, kResultClose = 2 };
    static constexpr vx::UINT kMsgStart = fmwin::WM_APP + 1;
    static constexpr vx::UINT kMsgDone = fmwin::WM_APP + 2;
    static constexpr fmwin::UINT_PTR kTimerProgress = 1;

    KMsgBoxDlgRepair();
    // Cuts the worker's wait short and waits for it.
    ~KMsgBoxDlgRepair() override;

    // The repair's inputs (tests give fixture adapters and a short wait).
    KNetRepairJob &Job() { return m_job; }
    // What the repair changed, for undo.
    QList<KDnsRepairRecord> Records() const { return m_job.Records(); }
    bool RepairDone() const { return m_job.Done(); }

    vx::BOOL ProcessWindowMessage(vx::HWND hwnd, vx::UINT message, vx::WPARAM wParam, vx::LPARAM lParam,
                              vx::LRESULT &result) override;
    void PaintBorder(vx::HDC dc) override;

private:
    vx::KCreateVxControl m_progressCreator;
    KNetRepairJob m_job;
};

} // namespace upwell
