// Hands one message to the running instance: one frame per connection.
#pragma once

#include <QObject>

class QLocalSocket;
class MMsg;

class MMsgSender : public QObject {
    Q_OBJECT
public:
    // True when the whole frame was written to a trusted instance server.
    static bool SendMsg(const MMsg &message);
    // The same to a server of another name (tests).
    static bool SendMsgTo(const QString &serverName, const MMsg &message, int waitMs = 30000);

private:
    explicit MMsgSender(QObject *parent = nullptr);
    bool send(const QString &serverName, const MMsg &message, int waitMs);
    QLocalSocket *m_socket;
};
