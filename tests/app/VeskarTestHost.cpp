// Veskar's test build: the same start-up code (app/main.cpp, its main renamed
// VeskarMain for this program only), the platform layer's test settings
// (tests/support/TestSettings.cpp, which every test build links), and:
//   FM_TEST_MESSAGE_ANSWER  "ok" or "cancel": every message box is answered
//                           by that button
//   FM_TEST_SCAN_DISK       a disk number: once the main window shows a list
//                           holding that disk, it is scanned as a click on
//                           its tile would (a deep scan), and the log says
//                           "Test host: deep scan of disk N asked"
//   FM_TEST_RECOVER_TO      a folder: when a scan has ended, the host logs
//                           what the scan window shows ("Test host: path
//                           bar ...", one "Test host: listed <path> live"
//                           or "... deleted" per file), checks everything
//                           and recovers it into the folder through the
//                           window's own recover flow (the save-folder
//                           dialog takes the folder, boxes are answered Ok,
//                           the finished box is closed); then "Test host:
//                           recovery done N" (the files recovered)
//   With FM_TEST_MESSAGE_ANSWER set, the folder notice (a folder that cannot
//   be searched) is closed with Cancel once it is up.
// The shipped Veskar has none of them (ShippedPrograms.NameNoTestSetting).
#include <QApplication>
#include <QByteArray>
#include <QDebug>
#include <QTimer>

#include "FileSystemMgr.h"
#include "MFolderNotice.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MPathFrame.h"
#include "MRecoveryFlow.h"
#include "MScanDialog.h"
#include "RecoveryFlowDriver.h"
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

// What the scan window lists once its scan ended, then a recovery of all of it.
void reportAndRecover(MScanDialog *window, const QString &target)
{
    if (auto *bar = window->findChild<MPathFrame *>("PathFrame"))
        qDebug().noquote() << "Test host: path bar " + bar->components().join(" > ");
    FileSystemMgr *all = window->allFilesManager();
    QList<FileNodeFT *> stack = *all->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *node = stack.takeLast();
        if (node->children)
            stack += *node->children;
        if (node->isFolder || node->fileId == kNoRecordId)
            continue;
        QString path;
        all->nodePath(&path, node);
        const bool deleted = window->deletedManager()->containsId(node->fileId);
        qDebug().noquote() << "Test host: listed " + path + (deleted ? " deleted" : " live");
    }
    for (FileNodeFT *top : *all->topLevelNodes())
        window->setNodeCheckState(top, Qt::Checked);
    auto *driver = new FlowDriver(target);
    auto *done = new QMetaObject::Connection;
    *done = QObject::connect(window, &MScanDialog::recoveryFinished, window, [driver, done](const RecoverOutcome &outcome) {
        qDebug().noquote() << QString("Test host: recovery done %1 into %2").arg(outcome.restoredCount).arg(outcome.savePath);
        QObject::disconnect(*done);
        delete done;
        delete driver;
    });
    QTimer::singleShot(0, window, [window] {
        if (auto *recover = window->findChild<QPushButton *>("RecoverButton"))
            recover->click();
    });
}

void recoverWhenScanned()
{
    const QString target = qEnvironmentVariable("FM_TEST_RECOVER_TO");
    if (target.isEmpty())
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, target] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *scan = qobject_cast<MScanDialog *>(w);
            if (!scan)
                continue;
            timer->stop();
            timer->deleteLater();
            auto *ended = new QMetaObject::Connection;
            *ended = QObject::connect(scan, &MScanDialog::scanEndHandled, scan, [scan, target, ended] {
                QObject::disconnect(*ended);
                delete ended;
                reportAndRecover(scan, target);
            });
            return;
        }
    });
    timer->start(50);
}

void closeFolderNotices()
{
    if (qEnvironmentVariableIsEmpty("FM_TEST_MESSAGE_ANSWER"))
        return;
    new WindowWatcher([](QWidget *window) {
        if (auto *notice = qobject_cast<MFolderNotice *>(window))
            QTimer::singleShot(200, notice, [notice] { notice->findChild<QPushButton *>("Cancel")->click(); });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scanDiskWhenListed)
Q_COREAPP_STARTUP_FUNCTION(recoverWhenScanned)
Q_COREAPP_STARTUP_FUNCTION(closeFolderNotices)

int main(int argc, char **argv)
{
    const QByteArray answer = qgetenv("FM_TEST_MESSAGE_ANSWER");
    if (answer == "ok")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Ok);
    else if (answer == "cancel")
        MMessageDlg::setTestAnswer(MMessageDlg::TestAnswer::Cancel);
    return VeskarMain(argc, argv);
}
