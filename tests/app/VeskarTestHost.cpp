// Veskar's test build: the same start-up code (app/main.cpp, its main renamed
// VeskarMain for this program only), the platform layer's test settings
// (tests/support/TestSettings.cpp, which every test build links), and:
//   FM_TEST_MESSAGE_ANSWER  "ok" or "cancel": every message box is answered
//                           by that button
// The shipped Veskar has none of them (ShippedPrograms.NameNoTestSetting).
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
