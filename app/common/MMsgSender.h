// Hands one message to the running instance: one frame per connection,
// answered by the server with a frame of the same type.
#pragma once

#include <QObject>

class QLocalSocket;
class MMsg;

class MMsgSender : public QObject {
    Q_OBJECT
public:
    // How long a sender waits for the server to answer a frame it wrote.
    static constexpr int kAnswerWaitMs = 10000;

    // True when the whole frame was written to a trusted instance server and
    // the server answered that it took it.
    static bool SendMsg(const MMsg &message);
    // The same to a server of another name (tests).
    static bool SendMsgTo(const QString &serverName, const MMsg &message, int waitMs = 30000);

private:
    explicit MMsgSender(QObject *parent = nullptr);
    bool send(const QString &serverName, const MMsg &message, int waitMs);
    bool waitForAnswer(qint32 type, int waitMs);
    QLocalSocket *m_socket;
};
