// A stand-in for the main program in the update tests. Copied into the test
// installation as "Veskar" and started from there, it holds its own file as
// a running program does, takes the instance channel with Veskar's own code
// (MMsgServer, MFun::ParseCommandLine: "Veskar /exit" hands the request to
// the running one and ends) and answers an exit request as
// FM_TEST_DUMMY_ANSWER says: "accept" ends the program as Veskar's "Update
// Now" does, "decline" sends the cancel message as Veskar's "Cancel update"
// does, "ignore" does nothing (a program that hangs). Every start is noted
// (user id and arguments) in "veskar-starts.txt" beside it when a test put
// that file there, so a restart is seen whoever it runs as.
#include "DesktopBroadcast.h"
#include "MFun.h"
#include "MMsgServer.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class Window : public QWidget, public MMsgServer::MessageProcessorWnd {
public:
    bool acceptsTarget() override { return false; }
    void handleScanTarget(const QString &) override {}
    void handleShredTarget(const QString &) override {}
    bool canPromptUpdate() override { return true; }
    bool isScanning() override { return false; }
    void stopBeforeExit() override {}
    QWidget *window() override { return this; }
};

class Commands : public MMsgServer::WindowCommands {
public:
    void bringToFront(QWidget *) override {}
    // No start with administrator rights takes its place in the update tests.
    bool giveWay(MMsgServer::MessageProcessorWnd *) override { return false; }
    // The update cases send no scan targets.
    void refuseTarget(QWidget *, const QString &, const char *) override {}
    void promptUpdate(MMsgServer::MessageProcessorWnd *processor, bool) override
    {
        const QByteArray answer = qgetenv("FM_TEST_DUMMY_ANSWER");
        std::printf("exit request: %s\n", answer.constData());
        std::fflush(stdout);
        if (answer == "accept") {
            processor->stopBeforeExit();
            MMsgServer::instance().Close();
            ::_exit(0);
        }
        if (answer == "decline")
            PostToAllTopLevelWindows(QStringLiteral("MMSG_CANCEL_UPDATE_{BDBB33FC-D73B-4237-8D73-331E84D6ECCB}"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFile starts(QCoreApplication::applicationDirPath() + QStringLiteral("/veskar-starts.txt"));
    if (starts.exists() && starts.open(QIODevice::Append)) {
        QByteArray line = QByteArray::number(::getuid());
        for (int i = 1; i < argc; ++i)
            line += ' ' + QByteArray(argv[i]);
        starts.write(line + '\n');
        starts.close();
    }
    const bool isServer = MMsgServer::instance().Init();
    if (MFun::ParseCommandLine(isServer))
        return 0; // "/exit" was handed to the running one
    if (!isServer)
        return 2;
    Window window;
    window.resize(200, 100);
    window.show();
    Commands commands;
    MMsgServer::instance().SetWindowCommands(&commands);
    MMsgServer::instance().AddProcessor(&window);
    std::printf("ready\n");
    std::fflush(stdout);
    const int code = app.exec();
    MMsgServer::instance().Close();
    return code;
}
