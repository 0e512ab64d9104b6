// Hands one message to the running instance: one frame per connection,
// answered by the server with a frame of the same type.
#pragma once

#include <QObject>
#include <QString>

class QLocalSocket;
class MMsg;

class MMsgSender : public QObject {
    Q_OBJECT
public:
    // How long a sender waits for the server to answer a frame it wrote.
    static constexpr int kAnswerWaitMs = 10000;

    // True when the whole frame was written to a trusted instance server and
    // the server answered that it took it. The server is the first of the
    // instance places this process may reach that takes the connection.
    // A scan target's sender also hears what became of it: *outcome is the
    // instance's outcome word (MMsg.h, "taken" or why it was not scanned);
    // empty when the instance said nothing more (it counts as taken).
    static bool SendMsg(const MMsg &message, QString *outcome = nullptr);
    // The same to every instance this process may reach (the updater's exit
    // requests, which are for every Veskar that runs from the installation,
    // whichever desktop user it runs for), but this process's own channel
    // when it is the server there; true when one took it.
    static bool SendMsgToEveryInstance(const MMsg &message, bool isServer);
    // The same to a server of another name (tests).
    static bool SendMsgTo(const QString &serverName, const MMsg &message, int waitMs = 30000,
                          QString *outcome = nullptr);
    // How long a scan target's sender waits for its outcome after the
    // instance took it (the instance checks a folder for up to 5 s first).
    static constexpr int kOutcomeWaitMs = 20000;

    // Asks the instance on serverName to give way (MMsgGiveWay) and waits up
    // to decisionWaitMs for its decision, which may wait for its user.
    enum class GiveWayAnswer {
        NotReached, // no instance took the request (none listens, or it hangs)
        GivesWay,   // it gave way (or ended while it decided)
        Keeps,      // it stays: its user kept it, or no decision came in time
    };
    static GiveWayAnswer AskToGiveWay(const QString &serverName, int decisionWaitMs);

    // Sends the message on a thread of its own and returns at once: a window
    // whose notices must not wait for a busy instance (the media player's).
    // Messages leave in the order they were posted. An empty serverName
    // means the instance, as SendMsg finds it.
    static void Post(const MMsg &message, const QString &serverName = QString());
    // Waits up to waitMs until every posted message has been sent or given
    // up; true when that happened and each of them was taken by the server.
    // A program calls it before it ends, so that its last notices leave.
    static bool WaitForPosted(int waitMs);

private:
    enum class Outcome { NotConnected, Taken, NotTaken };
    explicit MMsgSender(QObject *parent = nullptr);
    // With keepConnected the connection stays open for a further answer.
    Outcome send(const QString &serverName, const MMsg &message, int waitMs, bool keepConnected = false,
                 QString *targetOutcome = nullptr);
    bool waitForAnswer(qint32 type, int waitMs);
    // One frame of a text message of that type on the connection, within waitMs.
    bool readTextFrame(qint32 type, int waitMs, QString *text);
    GiveWayAnswer waitForDecision(int waitMs);
    QLocalSocket *m_socket;
};
