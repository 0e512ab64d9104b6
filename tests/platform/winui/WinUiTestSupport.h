// Shared by the window layer's tests: class registration, and the other
// process of the two-process tests: a test binary started again with
// "--peer-windows" makes setup-like windows, reports on stdout what they
// receive, and ends when its visible window gets WM_CLOSE (or after 20 s).
#pragma once

#include "FmTestSupport.h"
#include "WinUi.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace winuitest {

// The bus folder of this test program, which every case uses unless it
// names its own, for as long as the object lives: the machine's folder
// holds the windows of every program running beside this one (a menu
// another test program has open among them), and a case that looks for a
// window by its class must find only its own. Short wherever TMPDIR lies
// (its sockets' paths must fit an address), open to the peers of other
// users as the machine's is.
class OwnBus {
public:
    OwnBus() : m_setting("FM_WINUI_BUS_DIR"), m_bus(fmtest::InstancePlaceTemplate(QStringLiteral("winuibus")))
    {
        if (!m_bus.isValid())
            return;
        ::chmod(QFile::encodeName(m_bus.path()).constData(), 01777);
        qputenv("FM_WINUI_BUS_DIR", QFile::encodeName(m_bus.path()));
    }

private:
    fmtest::RestoredEnv m_setting;
    QTemporaryDir m_bus;
};

inline void registerOnce(const char16_t *name, fmwin::WNDPROC proc, fmwin::HCURSOR cursor = nullptr)
{
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    wc.hCursor = cursor;
    fmwin::RegisterClassExW(&wc); // a second registration of a name fails harmlessly
}

} // namespace winuitest

namespace peer {

using namespace fmwin;

constexpr UINT kTriple = WM_APP + 7, kReport = WM_APP + 8, kAskBack = WM_APP + 9, kTimesTen = WM_APP + 10;

// In the test's own process: a window the other process sends back to.
inline LRESULT askedProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return m == kTimesTen ? LRESULT(w * 10) : DefWindowProcW(h, m, w, l);
}

inline LRESULT peerProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case kTriple: return LRESULT(w * 3);
    case kAskBack: // sends to the asking process's window while that one waits for us
        return SendMessageW(FindWindowW(u"FmAsked", nullptr), kTimesTen, w, 0) + 1;
    case kReport:
        std::printf("got post %d\n", int(w));
        std::fflush(stdout);
        return 0;
    case WM_ACTIVATE:
        std::printf("activated %s\n", qPrintable(windowText(h)));
        std::fflush(stdout);
        return 0;
    case WM_CLOSE: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(h, m, w, l);
    }
}

// Runs in the other process: one visible and one hidden "MUI_" window and a
// visible window of another class.
inline int run()
{
    for (const char16_t *name : {u"MUI_0x5581", u"mui_hidden", u"FmOther"})
        winuitest::registerOnce(name, peerProc);
    CreateWindowExW(WS_EX_LAYERED, u"MUI_0x5581", u"Setup", WS_POPUP | WS_VISIBLE, 40, 40, 200, 120, nullptr, nullptr,
                    nullptr, nullptr);
    CreateWindowExW(WS_EX_LAYERED, u"mui_hidden", u"Hidden", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                    nullptr);
    CreateWindowExW(0, u"FmOther", u"Other", WS_POPUP | WS_VISIBLE, 300, 40, 100, 100, nullptr, nullptr, nullptr,
                    nullptr);
    SetTimer(nullptr, 1, 20000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(3); });
    std::printf("ready %d\n", int(::getpid()));
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0))
        DispatchMessageW(&msg);
    return int(msg.wParam);
}

inline bool waitForLine(QProcess &p, const QByteArray &line, QByteArray *all)
{
    for (int i = 0; i < 100; ++i) {
        *all += p.readAllStandardOutput();
        if (all->contains(line))
            return true;
        p.waitForReadyRead(100);
    }
    return false;
}

// The other process, started with its own bus folder (made from busTemplate),
// running and ready; the folder and the setting go with the object.
class Started {
public:
    // busTemplate: a QTemporaryDir template for the bus folder.
    explicit Started(const QString &busTemplate)
        : m_setting("FM_WINUI_BUS_DIR"), m_bus(busTemplate)
    {
        ::chmod(QFile::encodeName(m_bus.path()).constData(), 01777);
        qputenv("FM_WINUI_BUS_DIR", QFile::encodeName(m_bus.path()));
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peer-windows")});
        ready = m_bus.isValid() && process.waitForStarted() && waitForLine(process, "ready", &out);
    }
    ~Started()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    QProcess process;
    QByteArray out;
    bool ready = false;

private:
    fmtest::RestoredEnv m_setting; // the program's own bus again afterwards
    QTemporaryDir m_bus;
};

struct Found {
    std::vector<HWND> windows;
};

// What setup does when another one runs: every visible window whose class
// begins with "MUI_" (without regard to case).
inline BOOL collectSetupWindows(HWND h, LPARAM param)
{
    WCHAR cls[256];
    const int n = GetClassNameW(h, cls, 256);
    const QString name = QString::fromUtf16(cls, n);
    if (IsWindowVisible(h) && name.startsWith(QLatin1String("mui_"), Qt::CaseInsensitive))
        reinterpret_cast<Found *>(param)->windows.push_back(h);
    return 1;
}

} // namespace peer
