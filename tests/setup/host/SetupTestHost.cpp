// setup with the stand-ins a test may set (the same start-up code,
// setup/SetupMain.cpp with its main renamed SetupMain for this program only):
//   FM_SETUP_TEST_WORKER=success|fail   a stand-in worker walks the progress
//                                       page without installing anything
//   FM_SETUP_TEST_SERVER_GROUPS=probe,update,collector,tag;...
//                                       the server groups setup chooses from
//   FM_TEST_MESSAGE_ANSWER=ok|cancel    every message box is answered with
//                                       that button (a box with one button
//                                       with that one), its text printed first
//                                       ("message box: <text>" on stderr)
//   FM_SETUP_TEST_FIRST_PAGE=install    the first page's install button is
//                                       clicked, its folder printed first
//                                       ("first page: <folder>" on stderr)
// and the platform layer's test settings (tests/support/TestSettings.cpp,
// which every test build links). The shipped setup reads none of them
// (ShippedPrograms.NameNoTestSetting).
#include "InstallWindows.h"
#include "MessageBox.h"
#include "ServerChoice.h"
#include "SetupUiTestSupport.h"


#include <cstdio>
#include <utility>

int SetupMain(int argc, char **argv);

namespace {

QByteArray g_answer;
bool g_installOnFirstPage = false;

void click(const mui::IMUIChild &control)
{
    const QPoint p = setuptest::centreOf(control);
    for (auto what : {fmwin::headless::Mouse::Move, fmwin::headless::Mouse::LeftDown, fmwin::headless::Mouse::LeftUp})
        fmwin::headless::injectMouse(what, p.x(), p.y());
}

// Clicks the asked button of every message box as it shows (and the first
// page's install button when asked): a timer of the main thread's window
// queue, which every modal loop of setup serves.
void answerBoxes(fmwin::HWND, fmwin::UINT, fmwin::UINT_PTR, fmwin::DWORD)
{
    // Boxes come and go on the stack: one is told from the last by its
    // address and its text.
    static std::pair<setup::CMessageBox *, QString> answered;
    static setup::CInstall *installed = nullptr;
    const std::vector<mui::MUIWin *> windows = mui::VisibleMUIWindows();
    for (mui::MUIWin *w : windows) {
        auto *box = dynamic_cast<setup::CMessageBox *>(w);
        if (!box || !box->shown || box->closing || g_answer.isEmpty())
            continue;
        if (answered != std::make_pair(box, box->message->text))
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->message->text));
        answered = {box, box->message->text};
        // A box with one button (no cancel text) is answered with it.
        const bool ok = g_answer == "ok" || !box->cancelButton->visible;
        click(ok ? static_cast<mui::IMUIChild &>(*box->okButton) : static_cast<mui::IMUIChild &>(*box->cancelButton));
        return; // a box holds the windows below it
    }
    for (mui::MUIWin *w : windows) {
        auto *first = dynamic_cast<setup::CInstall *>(w);
        if (!first || !g_installOnFirstPage || !first->shown || first->closing)
            continue;
        if (first != installed)
            std::fprintf(stderr, "first page: %s\n", qPrintable(first->installPath));
        installed = first;
        click(*first->installButton);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray worker = qgetenv("FM_SETUP_TEST_WORKER");
    if (worker == "success" || worker == "fail") {
        const bool succeed = worker == "success";
        setup::Hooks().worker = [succeed](setup::InstallProgress &p, fmwin::HWND page) {
            setuptest::RunTestWorker(p, page, succeed, 40);
        };
    }
    const QString groups = qEnvironmentVariable("FM_SETUP_TEST_SERVER_GROUPS");
    if (!groups.isEmpty()) {
        setup::SetupServerGroups().clear();
        for (const QString &group : groups.split(';', Qt::SkipEmptyParts)) {
            const QStringList f = group.split(',');
            setup::SetupServerGroups().append({f.value(0), f.value(1), f.value(2), f.value(3)});
        }
    }
    g_answer = qgetenv("FM_TEST_MESSAGE_ANSWER");
    g_installOnFirstPage = qgetenv("FM_SETUP_TEST_FIRST_PAGE") == "install";
    if (!g_answer.isEmpty() || g_installOnFirstPage)
        fmwin::SetTimer(nullptr, 0x5E7, 50, &answerBoxes);
    return SetupMain(argc, argv);
}
