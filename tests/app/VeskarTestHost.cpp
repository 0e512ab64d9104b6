// Veskar with the test seams a test program may set: the same start-up code
// (app/main.cpp, its main renamed VeskarMain for this program only), with
// every message box answered by the button that FM_TEST_MESSAGE_ANSWER names
// ("ok" or "cancel"). The shipped Veskar has no such answer.
#include <QByteArray>

#include "MMessageDlg.h"

int VeskarMain(int argc, char **argv);

int main(int argc, char **argv)
{
    const QByteArray answer = qgetenv("FM_TEST_MESSAGE_ANSWER");
    if (answer == "ok")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    else if (answer == "cancel")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
    return VeskarMain(argc, argv);
}
