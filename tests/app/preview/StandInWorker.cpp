// A stand-in preview worker for the supervision tests: it takes the worker's
// command line and control channel, and behaves as FM_STANDIN_MODE says:
// "die" ends at once; "silent" never listens; "hang" takes requests and never answers; "reply"
// answers every preview with the status written in its path ("status16"),
// a small PNG for status 0 and repaired bytes when the path says "repaired".
// "parent" stands in for Veskar itself (see below).
// Every request is appended to FM_STANDIN_LOG as "type id path".
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "system/ChildProcess.h"
#include "user/DesktopUser.h"

#include "PreviewChannel.h"

using namespace preview;

int main(int argc, char *argv[])
{
    const QByteArray mode = qgetenv("FM_STANDIN_MODE");
    if (mode == "die")
        return 1;
    if (mode == "parent") {
        // Stands in for Veskar: starts the real worker as its watched child,
        // prints the child's pid and waits to be killed.
        fmplat::DesktopUserInfo desktop;
        fmplat::UserLogin login;
        const bool asUser = ::geteuid() == 0 && fmplat::FindDesktopUser(&desktop);
        login.uid = desktop.uid;
        login.gid = desktop.gid;
        login.name = desktop.name;
        login.home = desktop.home;
        login.runtimeDir = desktop.runtimeDir;
        fmplat::ChildStart child;
        const QStringList args = {"-d:4242", "-t:1", QStringLiteral("-p:%1").arg(::getpid())};
        if (!fmplat::StartWatchedChild(QFile::decodeName(qgetenv("FM_STANDIN_CHILD")), args, asUser ? &login : nullptr,
                                       {}, &child))
            return 3;
        std::printf("%lld\n", static_cast<long long>(child.pid));
        std::fflush(stdout);
        while (true)
            ::pause();
    }
    QCoreApplication app(argc, argv);
    if (mode == "silent") // runs, but never opens its channel
        return app.exec();
    quint32 channel = 0;
    for (const QString &a : app.arguments())
        if (a.startsWith("-d:"))
            channel = a.mid(3).toUInt();
    QLocalServer server;
    const QString path = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")) + "/" + ChannelName(channel);
    QLocalServer::removeServer(path);
    if (!server.listen(path))
        return 2;
    QLocalSocket *client = nullptr;
    FrameReader reader;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        client = server.nextPendingConnection();
        QObject::connect(client, &QLocalSocket::disconnected, &app, &QCoreApplication::quit);
        QObject::connect(client, &QLocalSocket::readyRead, [&] {
            QList<TaskRequest> requests;
            if (!reader.receiveRequests(client->readAll(), &requests))
                return;
            for (const TaskRequest &r : requests) {
                if (r.taskType == kQuit) {
                    app.quit();
                    return;
                }
                TaskWire wire;
                ParseTaskData(r.payload, &wire);
                QFile log(QFile::decodeName(qgetenv("FM_STANDIN_LOG")));
                if (log.open(QIODevice::Append))
                    log.write(QByteArray::number(r.taskType) + " " + QByteArray::number(wire.taskId) + " " +
                              wire.path.toUtf8() + "\n");
                if (mode == "hang")
                    continue;
                const auto m = QRegularExpression("status(\\d+)").match(wire.path);
                // A repair always succeeds: the status in a path is its preview's.
                const int status = m.hasMatch() && r.taskType == kPreview ? m.captured(1).toInt() : 0;
                PreviewTaskResponseData d;
                d.taskId = wire.taskId;
                if (status == 0) {
                    QImage image(10, 10, QImage::Format_RGB32);
                    image.fill(Qt::red);
                    QBuffer b(&d.image);
                    b.open(QIODevice::WriteOnly);
                    image.save(&b, "PNG");
                }
                if (wire.path.contains("repaired"))
                    d.repaired = "REPAIRED:" + wire.path.toUtf8();
                client->write(BuildReplyFrame(r.taskType, status, SerializeTaskResponse(d)));
                client->flush();
            }
        });
    });
    return app.exec();
}
