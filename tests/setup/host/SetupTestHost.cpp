// setup with the stand-ins a test may set (the same start-up code,
// setup/SetupMain.cpp with its main renamed SetupMain for this program only):
//   FM_SETUP_TEST_WORKER=success|fail   a stand-in worker walks the progress
//                                       page without installing anything
//   FM_SETUP_TEST_SERVER_GROUPS=probe,update,collector,tag;...
//                                       the server groups setup chooses from
//   FM_TEST_MESSAGE_ANSWER=ok|cancel    every message box is answered with
//                                       that button, its text printed first
//                                       ("message box: <text>" on stderr)
// and the platform layer's test settings (tests/support/TestSettings.cpp,
// which every test build links). The shipped setup reads none of them
// (ShippedPrograms.NameNoTestSetting).
#include "MessageBox.h"
#include "ServerChoice.h"
#include "SetupUiTestSupport.h"


#include <cstdio>

int SetupMain(int argc, char **argv);

namespace {

QByteArray g_answer;

// Clicks the asked button of every message box as it shows: a timer of the
// main thread's window queue, which every modal loop of setup serves.
void answerBoxes(fmwin::HWND, fmwin::UINT, fmwin::UINT_PTR, fmwin::DWORD)
{
    static setup::CMessageBox *answered = nullptr;
    for (mui::MUIWin *w : mui::VisibleMUIWindows()) {
        auto *box = dynamic_cast<setup::CMessageBox *>(w);
        if (!box || !box->shown || box->closing)
            continue;
        if (box != answered)
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->message->text));
        answered = box;
        const QPoint p = setuptest::centreOf(g_answer == "ok" ? static_cast<mui::IMUIChild &>(*box->okButton)
                                                              : static_cast<mui::IMUIChild &>(*box->cancelButton));
        for (auto what : {fmwin::headless::Mouse::Move, fmwin::headless::Mouse::LeftDown, fmwin::headless::Mouse::LeftUp})
            fmwin::headless::injectMouse(what, p.x(), p.y());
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
    if (!g_answer.isEmpty())
        fmwin::SetTimer(nullptr, 0x5E7, 50, &answerBoxes);
    return SetupMain(argc, argv);
}
