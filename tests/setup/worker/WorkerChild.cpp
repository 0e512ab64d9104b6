// A setup stand-in that runs the install worker: `worker_child PAYLOAD FOLDER MARKER`.
// It installs PAYLOAD (as the embedded payload) into FOLDER and, when the
// unpacking has ended, writes MARKER and waits to be killed: the test kills it
// there, or earlier while it unpacks.
#include "InstallWorker.h"

#include <QCoreApplication>
#include <QFile>

#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    setup::InstallOptions o;
    o.installPath = QString::fromLocal8Bit(argv[2]);
    o.names.appName = o.names.linkName = QStringLiteral("Fennmark Test");
    o.unpackPauseMs = 0;
    o.minimumShowMs = 0;
    const QString payload = QString::fromLocal8Bit(argv[1]);
    const QString marker = QString::fromLocal8Bit(argv[3]);
    o.loadPayload = [payload](uint32_t, QByteArray *out) {
        QFile f(payload);
        return f.open(QIODevice::ReadOnly) && !(*out = f.readAll()).isEmpty();
    };
    o.report = [marker](int step, int, int, const QString &) {
        if (step == 5 || step == 6) {
            QFile m(marker + QString::number(step));
            m.open(QIODevice::WriteOnly);
        }
        if (step == 6)
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    setup::WorkerProgress progress;
    setup::InstallWorker(o, &progress);
    return 0;
}
