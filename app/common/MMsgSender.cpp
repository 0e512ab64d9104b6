#include "MMsgSender.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "MFun.h"
#include "MMsg.h"
#include "MMsgServer.h"
#include "system/ChannelPath.h"
#include "system/InstancePlace.h"
#include "system/System.h"

MMsgSender::MMsgSender(QObject *parent) : QObject(parent), m_socket(new QLocalSocket(this)) {}

bool MMsgSender::SendMsg(const MMsg &message, QString *targetOutcome)
{
    // A stale socket (its instance was killed) refuses the connection, and
    // the next place is tried; a server that took the connection decides.
    for (const QString &name : MMsgServer::serverNamesToReach()) {
        MMsgSender sender;
        const Outcome outcome = sender.send(name, message, 30000, false, targetOutcome);
        if (outcome != Outcome::NotConnected)
            return outcome == Outcome::Taken;
    }
    return false;
}

bool MMsgSender::SendMsgToEveryInstance(const MMsg &message, bool isServer)
{
    const QString own = isServer ? MMsgServer::instance().listeningName() : QString();
    bool taken = false;
    for (const QString &name : MMsgServer::serverNamesToReach(true)) {
        if (name == own)
            continue;
        MMsgSender sender;
        taken = sender.send(name, message, 30000) == Outcome::Taken || taken;
    }
    return taken;
}

bool MMsgSender::SendMsgTo(const QString &serverName, const MMsg &message, int waitMs, QString *targetOutcome)
{
    MMsgSender sender;
    return sender.send(serverName, message, waitMs, false, targetOutcome) == Outcome::Taken;
}

MMsgSender::GiveWayAnswer MMsgSender::AskToGiveWay(const QString &serverName, int decisionWaitMs)
{
    MMsgSender sender;
    if (sender.send(serverName, MMsgGiveWay(), 30000, true) != Outcome::Taken)
        return GiveWayAnswer::NotReached;
    return sender.waitForDecision(decisionWaitMs);
}

MMsgSender::Outcome MMsgSender::send(const QString &serverName, const MMsg &message, int waitMs, bool keepConnected,
                                     QString *targetOutcome)
{
    if (targetOutcome)
        targetOutcome->clear();
    // A channel deep in a long folder is reached by a short path to it,
    // held open only while connecting.
    {
        const fmplat::ChannelPath path(serverName);
        if (!path.ok()) {
            qWarning().noquote() << "MMsgSender: " + path.why();
            return Outcome::NotConnected;
        }
        m_socket->connectToServer(path.address(), QIODevice::ReadWrite);
        if (!m_socket->waitForConnected(waitMs) || m_socket->state() != QLocalSocket::ConnectedState)
            return Outcome::NotConnected;
    }
    // A command goes only to an instance of this user (or root), or of the
    // user whose own place the channel lies in, never to a server someone
    // else put under the name.
    uint32_t peer = 0;
    if (!fmplat::PeerUserId(m_socket->socketDescriptor(), &peer) ||
        !fmplat::MayServeIn(QFileInfo(serverName).path(), peer)) {
        qWarning() << "MMsgSender: the instance server runs as another user; nothing sent";
        m_socket->abort();
        return Outcome::NotTaken;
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
    // Taken: what became of a scan target follows on the same connection.
    if (ok && targetOutcome && message.type == mmsg::kScanTarget &&
        !readTextFrame(mmsg::kTargetOutcome, kOutcomeWaitMs, targetOutcome))
        targetOutcome->clear();
    if (!ok || !keepConnected)
        m_socket->disconnectFromServer();
    return ok ? Outcome::Taken : Outcome::NotTaken;
}

bool MMsgSender::readTextFrame(qint32 type, int waitMs, QString *text)
{
    // One frame: its length, then a text message of that type.
    QByteArray frame;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        frame += m_socket->readAll();
        if (frame.size() >= 4) {
            const qint32 length = mmsg::readInt32(frame.constData());
            if (length < 0 || length > mmsg::kMaxBodyLength)
                return false;
            if (frame.size() >= 4 + length) {
                MMsgText message(type, QString());
                if (!message.deserialize(frame.mid(4, length)) || message.type != type)
                    return false;
                *text = message.text;
                return true;
            }
        }
        if (m_socket->state() != QLocalSocket::ConnectedState)
            return false;
        const qint64 left = waitMs - timer.elapsed();
        if (left <= 0)
            return false;
        m_socket->waitForReadyRead(int(left));
    }
}

MMsgSender::GiveWayAnswer MMsgSender::waitForDecision(int waitMs)
{
    QString decision;
    const bool answered = readTextFrame(mmsg::kGiveWay, waitMs, &decision);
    const bool ended = m_socket->state() != QLocalSocket::ConnectedState;
    m_socket->disconnectFromServer();
    if (answered)
        return decision == QLatin1String(mmsg::kGivesWay) ? GiveWayAnswer::GivesWay : GiveWayAnswer::Keeps;
    if (ended) {
        // It ended while it decided: its place is free.
        qDebug() << "MMsgSender: the instance asked to give way ended before it answered";
        return GiveWayAnswer::GivesWay;
    }
    qWarning() << "MMsgSender: the instance asked to give way gave no decision";
    return GiveWayAnswer::Keeps;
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

namespace {

// The queue of posted messages and the one thread that sends them. It lives
// until the process ends (the thread is detached): a program may end while a
// send still waits for a server that does not answer.
struct PostQueue {
    struct Item {
        QByteArray body; // the message's body; the frame is made from it again
        qint32 type;
        QString serverName;
    };
    // A server that takes nothing holds each send for its whole wait: beyond
    // this many waiting messages, new ones are dropped.
    static constexpr size_t kMaxWaiting = 64;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Item> items;
    bool sending = false;
    bool allTaken = true;
    bool started = false;

    static PostQueue &instance()
    {
        static PostQueue *queue = new PostQueue; // never destroyed, see above
        return *queue;
    }
};

// A message rebuilt from its type and body for the sending thread.
class PostedMsg : public MMsg {
public:
    PostedMsg(qint32 type, const QByteArray &body) : MMsg(type), m_body(body) {}
    void serialize(QByteArray &out) const override { out.append(m_body); }

private:
    QByteArray m_body;
};

void sendPosted(PostQueue &q)
{
    for (;;) {
        PostQueue::Item item;
        {
            std::unique_lock lk(q.lock);
            q.changed.wait(lk, [&] { return !q.items.empty(); });
            item = std::move(q.items.front());
            q.items.pop_front();
            q.sending = true;
        }
        const PostedMsg message(item.type, item.body);
        const bool taken = item.serverName.isEmpty() ? MMsgSender::SendMsg(message)
                                                     : MMsgSender::SendMsgTo(item.serverName, message);
        {
            std::lock_guard lk(q.lock);
            q.sending = false;
            q.allTaken = q.allTaken && taken;
        }
        q.changed.notify_all();
    }
}

} // namespace

void MMsgSender::Post(const MMsg &message, const QString &serverName)
{
    PostQueue &q = PostQueue::instance();
    QByteArray body;
    message.serialize(body);
    {
        std::lock_guard lk(q.lock);
        if (q.items.size() >= PostQueue::kMaxWaiting) {
            qWarning().noquote() << QString("MMsgSender: message %1 dropped, the instance takes nothing")
                                        .arg(message.type);
            q.allTaken = false;
            return;
        }
        q.items.push_back({body, message.type, serverName});
        if (!q.started) {
            q.started = true;
            std::thread([&q] { sendPosted(q); }).detach();
        }
    }
    q.changed.notify_all();
}

bool MMsgSender::WaitForPosted(int waitMs)
{
    PostQueue &q = PostQueue::instance();
    std::unique_lock lk(q.lock);
    const bool done = q.changed.wait_for(lk, std::chrono::milliseconds(waitMs),
                                         [&] { return q.items.empty() && !q.sending; });
    const bool allTaken = done && q.allTaken;
    q.allTaken = true;
    return allTaken;
}
