#include "MMsgSender.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalSocket>

#include "MFun.h"
#include "MMsg.h"
#include "MMsgServer.h"

MMsgSender::MMsgSender(QObject *parent) : QObject(parent), m_socket(new QLocalSocket(this)) {}

bool MMsgSender::SendMsg(const MMsg &message)
{
    return SendMsgTo(QString::fromLatin1(MMsgServer::serverName()), message);
}

bool MMsgSender::SendMsgTo(const QString &serverName, const MMsg &message, int waitMs)
{
    MMsgSender sender;
    return sender.send(serverName, message, waitMs);
}

bool MMsgSender::send(const QString &serverName, const MMsg &message, int waitMs)
{
    m_socket->connectToServer(serverName, QIODevice::ReadWrite);
    if (!m_socket->waitForConnected(waitMs) || m_socket->state() != QLocalSocket::ConnectedState)
        return false;
    // A command goes only to an instance of this user (or root), never to a
    // server someone else put under the name.
    if (!IsTrustedLocalPeer(m_socket)) {
        qWarning() << "MMsgSender: the instance server runs as another user; nothing sent";
        m_socket->abort();
        return false;
    }
    const QByteArray frame = message.frame();
    const qint64 written = m_socket->write(frame);
    m_socket->flush();
    QElapsedTimer timer;
    timer.start();
    while (m_socket->bytesToWrite() > 0 && timer.elapsed() < waitMs) {
        if (!m_socket->waitForBytesWritten(int(waitMs - timer.elapsed())))
            break;
    }
    const bool ok = written == frame.size() && m_socket->bytesToWrite() == 0 &&
                    m_socket->state() == QLocalSocket::ConnectedState;
    m_socket->disconnectFromServer();
    return ok;
}
