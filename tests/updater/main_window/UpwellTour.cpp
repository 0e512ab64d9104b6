// The screenshot tour of upwell's main window: every page (and each button
// set of the finish page) in English and Simplified Chinese, as
// upwell_<page>.png and upwell_<page>_zh_CN.png.
// Usage: fm_upwell_tour <output folder> [page ...]; exit code 1 when a page
// could not be shot or came out blank.
#include "MainDlg.h"
#include "Machine.h"
#include "State.h"
#include "VxStyle.h"
#include "WinUi.h"
#include "BlankImage.h"
#include "WindowShot.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <thread>

using namespace upwell;
using namespace fmwin;

namespace {

// Serves the Win32-style message queue and Qt's own event queue in turn, since the window needs
// both to create, lay out and paint itself. The body runs before the clock is checked, so even
// pump(0) makes one pass. The 5 ms sleep keeps the wait from spinning.
void pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // PM_REMOVE has already taken the message out, so skipping it here swallows the quit:
            // a page that posts one cannot cut the wait short.
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

struct Page {
    const char *name;
    std::function<void(PellupMainDlg &)> drive;
};

void finishWith(PellupMainDlg &w, int result, int reboot = 0, int reupdated = 0)
{
    // The result goes into the shared state before the events are sent, so the handlers already
    // find this case's values. All three fields are written each time, with 0 for the flags the
    // caller leaves out.
    KUpdateState &s = State();
    s.runResult = result;
    s.needReboot = reboot;
    s.reupdateDone = reupdated;
    w.Pages().OnEvent(1, 0, 0, 0);
    w.Pages().OnEvent(33, 0, 0, 0);
}

// Each name serves three purposes: the filter on the command line, part of the picture's file name
// and, for "8000", the key that main's fail time looks for. Rename that entry in both places.
const Page kPages[] = {
    {"1000", [](PellupMainDlg &) {}},
    {"2000_checking",
     [](PellupMainDlg &w) {
         w.Pages().OnEvent(1, 0, 0, 0);
         w.Pages().OnEvent(11, 1, 3, 0);
     }},
    {"2000_downloading",
     [](PellupMainDlg &w) {
         w.Pages().OnEvent(1, 0, 0, 0);
         w.Pages().OnEvent(15, 4000, 2, 0);
         w.Pages().OnEvent(16, 0, 0, 1500);
     }},
    {"3000_ok", [](PellupMainDlg &w) { finishWith(w, kResultUpdated); }},
    {"3000_restart_pc", [](PellupMainDlg &w) { finishWith(w, kResultUpdated, 1, 1); }},
    {"3000_restart_app", [](PellupMainDlg &w) { finishWith(w, kResultUpdated, 1, 0); }},
    {"3000_newest", [](PellupMainDlg &w) { finishWith(w, kResultNothingToUpdate); }},
    {"3000_failure", [](PellupMainDlg &w) { finishWith(w, kResultServiceUnreachable); }},
    {"4000",
     [](PellupMainDlg &w) {
         w.Pages().OnCommand(1002);
         w.Pages().OnCommand(4302);
         w.Pages().OnCommand(4102); // no folder yet: the warning
     }},
    {"5000",
     [](PellupMainDlg &w) {
         w.Pages().ShowReupdatePage();
         w.Pages().OnEvent(30, 0, 0, 0);
         w.Pages().OnEvent(31, 40, 0, 0);
     }},
    {"6000",
     [](PellupMainDlg &w) {
         // Set before finishWith, which leaves this field alone. The ResetState call in main comes
         // before the next page's window is built.
         State().lastNetworkError = 6;
         finishWith(w, kResultIndexDownloadFailed);
     }},
    {"7000",
     [](PellupMainDlg &w) {
         State().fileSystemDamaged = 1;
         finishWith(w, kResultReplaceFailed);
     }},
    {"8000",
     [](PellupMainDlg &w) { finishWith(w, kResultDownloadFailed); }},
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fm_upwell_tour OUTDIR [page ...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(out);

    // A private machine: registry, named objects, window bus, program folder.
    QTemporaryDir machineDir;
    // The folders are made first, then the variables point at them, all before the first
    // ResetMachine or window. machineDir must live until main returns, because its destructor
    // deletes the whole tree.
    for (const char *sub : {"prog", "reg", "vol", "obj", "bus"})
        QDir(machineDir.path()).mkpath(QLatin1String(sub));
    const auto set = [&](const char *name, const char *sub) {
        qputenv(name, QFile::encodeName(machineDir.path() + QLatin1Char('/') + QLatin1String(sub)));
    };
    set("FM_UPWELL_PROGRAM_DIR", "prog");
    set("FM_REGISTRY_ROOT", "reg");
    set("FM_REGISTRY_VOLATILE_ROOT", "vol");
    set("FM_NAMED_OBJECT_DIR", "obj");
    set("FM_WINUI_BUS_DIR", "bus");
    QFile resolver(machineDir.path() + QStringLiteral("/resolv.conf"));
    if (resolver.open(QIODevice::WriteOnly))
        resolver.write("nameserver 192.0.2.53\n");
    // Closing flushes the text to disk before the path is handed out through the environment.
    resolver.close();
    qputenv("FM_RESOLV_CONF", QFile::encodeName(resolver.fileName()));

    int failures = 0;
    for (const auto &[table, suffix] : {std::pair<uint32_t, const char *>{60011, ""}, {60010, "_zh_CN"}}) {
        for (const Page &page : kPages) {
            // Names must match in full: "2000" selects neither 2000_checking nor 2000_downloading.
            // With no names given, every page is shot.
            if (!only.isEmpty() && !only.contains(QLatin1String(page.name)))
                continue;
            ResetMachine();
            ResetState();
            State().SetAppDir(machineDir.path() + QStringLiteral("/prog/"));
            // The replaced services give fixed version strings, so pictures do not change with the
            // build, and a start of the main program that only reports 0.
            KMainPagesServices services = KMainPagesServices::Defaults();
            services.displayVersion = [] { return QStringLiteral("2026.12.1.120530"); };
            services.mainExeVersion = [] { return QStringLiteral("5.1.0.7"); };
            services.startMainExe = [](bool) { return 0; };
            // Page 8000 alone sees 9 failures, the others 0. The name is captured by value, so the
            // function does not depend on the loop variable.
            services.manualFailTime = [name = QString::fromLatin1(page.name)] { return name == "8000" ? 9u : 0u; };
            services.failTime = services.manualFailTime;
            PellupMainDlg window(services);
            if (window.InitUi() != 0) {
                std::fprintf(stderr, "%s: the window's data did not load\n", page.name);
                return 1;
            }
            // The string table is shared by the process and is swapped before CreateUi, so the
            // controls are built with this pass's language.
            vx::VxString::Instance().Clear();
            vx::VxString::Instance().LoadTable(table);
            window.SetUpdate(nullptr, 0);
            window.CreateUi();
            const HWND hwnd = window.VxDialogHost::Window();
            // The fresh window gets time to settle before the page is driven, and a longer wait
            // follows so the driven page is painted before the shot.
            pump(200);
            page.drive(window);
            pump(500);
            const QString path = out + QStringLiteral("/upwell_%1%2.png").arg(QLatin1String(page.name), QLatin1String(suffix));
            // As the user sees it: the window on its 28-pixel drop shadow.
            const QImage shot = fmtest::WindowWithShadow(hwnd, window.Shadow().Window());
            // The blank check comes first, so a blank picture is not saved. A failure is only
            // counted and the tour goes on, unlike a failed InitUi, which ends it.
            if (fmtest::BlankImage(shot) || !shot.save(path)) {
                std::fprintf(stderr, "%s: blank or not saved\n", qPrintable(path));
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
            std::fflush(stdout);
        }
    }
    return failures ? 1 : 0;
}
