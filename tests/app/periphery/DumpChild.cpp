// A child process for the crash-dump tests, linked with the application's code:
//   crash <program folder> <upload 0|1>   arms the handler and dies of a real SIGSEGV
//   start <program folder> <CA file>      arms as a start does; prints how long
//                                         arming took, then waits for the upload
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <cstdio>

#include "AppGlobals.h"
#include "MSubmitDump.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    SetAppPaths(QString::fromLocal8Bit(argv[2]));
    if (mode == "crash") {
        MSubmitDump::InitDump(QByteArray(argv[3]) == "1");
        std::printf("%s\n", MSubmitDump::DumpPath().toLocal8Bit().constData());
        std::fflush(stdout);
        volatile int *nowhere = nullptr;
        *nowhere = 1;
        return 0;
    }
    if (mode == "start") {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(QSslCertificate::fromPath(QString::fromLocal8Bit(argv[3])));
        QSslConfiguration::setDefaultConfiguration(config);
        QElapsedTimer timer;
        timer.start();
        MSubmitDump::InitDump(true);
        // Whether the upload of the earlier dumps still runs once arming has returned.
        const bool uploading = !MSubmitDump::WaitForPendingUpload(0);
        std::printf("armed %lld %s\n", static_cast<long long>(timer.elapsed()), uploading ? "uploading" : "idle");
        std::fflush(stdout);
        const bool ended = MSubmitDump::WaitForPendingUpload(120000);
        std::printf("upload %s %lld\n", ended ? "ended" : "running", static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
        return 0;
    }
    return 2;
}
