// Veskar's test build: the same start-up code (app/main.cpp, its main renamed
// VeskarMain for this program only), the platform layer's test settings
// (tests/support/TestSettings.cpp, which every test build links), and:
//   FM_TEST_MESSAGE_ANSWER  "ok" or "cancel": every message box is answered
//                           by that button
//   FM_TEST_SCAN_DISK       a disk number: once the main window shows a list
//                           holding that disk, it is scanned as a click on
//                           its tile would (a deep scan), and the log says
//                           "Test host: deep scan of disk N asked"
// The shipped Veskar has none of them (ShippedPrograms.NameNoTestSetting).
#include <QApplication>
#include <QByteArray>
#include <QDebug>
#include <QTimer>

#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "SdkWrapper.h"

int VeskarMain(int argc, char **argv);

namespace {

void scanDiskWhenListed()
{
    bool ok = false;
    const int number = qEnvironmentVariableIntValue("FM_TEST_SCAN_DISK", &ok);
    if (!ok)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, number] {
        MMainDialog *main = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<MMainDialog *>(w); m && m->isVisible())
                main = m;
        SdkWrapper::DiskList *disks = SdkWrapper::instance()->diskList();
        if (!main || !disks)
            return;
        for (const SdkWrapper::DiskInfo &disk : *disks) {
            if (disk.diskNumber != number)
                continue;
            timer->stop();
            timer->deleteLater();
            qDebug().noquote() << QString("Test host: deep scan of disk %1 asked").arg(number);
            main->onClickDisk(&disk, ScanType_Deep);
            return;
        }
    });
    timer->start(200);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scanDiskWhenListed)

int main(int argc, char **argv)
{
    const QByteArray answer = qgetenv("FM_TEST_MESSAGE_ANSWER");
    if (answer == "ok")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    else if (answer == "cancel")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
    return VeskarMain(argc, argv);
}
