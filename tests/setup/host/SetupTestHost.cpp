// setup with the stand-ins a test may set (the same start-up code,
// setup/SetupMain.cpp with its main renamed SetupMain for this program only):
//   FM_SETUP_TEST_WORKER=success|fail   a stand-in worker walks the progress
//                                       page without installing anything
//   FM_SETUP_TEST_SERVER_GROUPS=probe,update,collector,tag;...
//                                       the server groups setup chooses from
//   FM_TEST_MESSAGE_ANSWER=ok|cancel    every message box is answered with
//                                       that button, its text printed first
//                                       ("message box: <text>" on stderr)
// The shipped setup reads none of them.
#include "MessageBox.h"
#include "ServerChoice.h"
#include "SetupUiTestSupport.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int SetupMain(int argc, char **argv);

namespace {

QByteArray g_answer;

// Clicks the asked button of every message box as it shows; the box's loop
// serves this timer too.
void answerBoxes()
{
    if (g_answer.isEmpty())
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        for (mui::MUIWin *w : mui::VisibleMUIWindows()) {
            auto *box = dynamic_cast<setup::CMessageBox *>(w);
            if (!box || !box->shown || box->closing)
                continue;
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->message->text));
            setuptest::click(g_answer == "ok" ? static_cast<mui::IMUIChild &>(*box->okButton)
                                              : static_cast<mui::IMUIChild &>(*box->cancelButton));
        }
    });
    timer->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(answerBoxes)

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
    return SetupMain(argc, argv);
}
