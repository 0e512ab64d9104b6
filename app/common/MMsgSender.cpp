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
    bool ok = written == frame.size() && m_socket->bytesToWrite() == 0 &&
              m_socket->state() == QLocalSocket::ConnectedState;
    // A hung instance (one whose shutdown is stuck in the kernel still holds
    // its socket) takes the bytes into the socket's buffer and never reads
    // them: only its answer shows that it took the frame.
    ok = ok && waitForAnswer(message.type, qMin(waitMs, kAnswerWaitMs));
    m_socket->disconnectFromServer();
    return ok;
}

bool MMsgSender::waitForAnswer(qint32 type, int waitMs)
{
    const QByteArray expected = MMsg(type).frame();
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (answer.size() < expected.size()) {
        answer += m_socket->read(expected.size() - answer.size());
        if (answer.size() >= expected.size())
            break;
        const qint64 left = waitMs - timer.elapsed();
        if (left <= 0 || !m_socket->waitForReadyRead(int(left)))
            break;
    }
    if (answer == expected)
        return true;
    qWarning().noquote() << QString("MMsgSender: the instance server did not answer message %1").arg(type);
    return false;
}
