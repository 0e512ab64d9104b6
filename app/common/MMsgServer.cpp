#include "MMsgServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "MFun.h"
#include "MMsg.h"
#include "system/InstancePlace.h"
#include "system/System.h"
#include "user/DesktopUser.h"

namespace {
const char *const kServerName = "RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}";
constexpr int kConnectWaitMs = 30000;
constexpr int kPromptPollMs = 1000;
// How long the decision on giving way may take to leave (a local socket's
// buffer takes it at once).
constexpr int kAnswerWriteMs = 5000;
} // namespace

namespace {

// The desktop user behind an elevated Veskar (0 when there is none or Veskar
// is not root): the media player runs as that user and reports to us.
uint32_t desktopPeerUser()
{
    uint32_t uid = 0;
    if (::geteuid() != 0 || !fmplat::DesktopUser(&uid, nullptr))
        return 0;
    return uid;
}

// What the desktop user may ask of an elevated instance: the player's
// notices, bringing the window forward (a second start of theirs) and a
// scan target (the file manager's "scan this folder"), which the window
// checks as it checks any target. Files to shred and the exit for an update
// come from that user's programs only through the window itself.
bool desktopUserMayAsk(qint32 type)
{
    return type == mmsg::kPlayerLoaded || type == mmsg::kPlayerPlayed10s || type == mmsg::kPlayerStopped ||
           type == mmsg::kPlayerError || type == mmsg::kShowWindow || type == mmsg::kScanTarget;
}

} // namespace

bool IsTrustedLocalPeer(QLocalSocket *socket)
{
    uint32_t uid = 0;
    if (!socket || !fmplat::PeerUserId(socket->socketDescriptor(), &uid))
        return false;
    return fmplat::IsTrustedPeerUser(uid);
}

MMsgServer &MMsgServer::instance()
{
    static MMsgServer *server = new MMsgServer; // lives until the process ends
    return *server;
}

const char *MMsgServer::channelFileName() { return kServerName; }

QString MMsgServer::serverName()
{
    QString why;
    const QString folder = fmplat::InstanceFolder(&why);
    if (folder.isEmpty()) {
        qWarning().noquote() << "MMsgServer: no place for the instance channel: " + why;
        return {};
    }
    return folder + "/" + QLatin1String(kServerName);
}

QStringList MMsgServer::serverNamesToReach(bool everyInstance)
{
    QStringList names;
    for (const QString &folder : fmplat::InstanceFoldersToReach(everyInstance))
        names << folder + "/" + QLatin1String(kServerName);
    return names;
}

bool MMsgServer::useChannelPath()
{
    m_channelPath = std::make_unique<fmplat::ChannelPath>(m_name);
    if (m_channelPath->ok())
        return true;
    m_channelProblem = m_channelPath->why();
    m_channelPath.reset();
    return false;
}

bool MMsgServer::Init()
{
    if (m_server)
        return true;
    m_name = serverName();
    if (m_name.isEmpty())
        return false; // no channel: the single-instance block decides alone
    if (!useChannelPath())
        return false;
    {
        QLocalSocket probe;
        probe.connectToServer(m_channelPath->address(), QIODevice::ReadWrite);
        if (probe.waitForConnected(kConnectWaitMs)) {
            if (IsTrustedLocalPeer(&probe))
                return false; // another instance runs
            qWarning() << "MMsgServer::Init: the server name is held by another user; taking it over";
            probe.abort();
        }
    }
    return listenOnName();
}

bool MMsgServer::TakeOver()
{
    if (m_server)
        return true;
    qWarning() << "MMsgServer: the running instance no longer answers; its server name is taken over";
    if (m_name.isEmpty())
        m_name = serverName();
    return !m_name.isEmpty() && (m_channelPath || useChannelPath()) && listenOnName();
}

bool MMsgServer::listenOnName()
{
    // Nobody we trust answers: a socket left behind by a killed or ended
    // instance would make listen fail, so it goes first. The folder is this
    // user's (or root's) alone: nobody else put anything there.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &MMsgServer::slotConnected, Qt::QueuedConnection);
    const bool listening = m_server->listen(m_channelPath->address());
    if (!listening) {
        qDebug() << "MMsgServer::Init error" << listening;
        delete m_server;
        m_server = nullptr;
        return false;
    }
    // The socket stays 0600; when Veskar runs elevated it belongs to the
    // desktop user, whose player and starts (and no other user) may then
    // connect. It lies in root's own folder: its owner can neither remove
    // nor replace it.
    const uint32_t desktop = desktopPeerUser();
    if (desktop != 0) {
        const QByteArray path = QFile::encodeName(m_server->fullServerName());
        if (::chown(path.constData(), desktop, uid_t(-1)) != 0 || ::chmod(path.constData(), 0600) != 0)
            qWarning() << "MMsgServer::Init: the player cannot reach the socket";
    }
    connect(this, &MMsgServer::msg, this, &MMsgServer::slotMsgPro, Qt::DirectConnection);
    return true;
}

void MMsgServer::AddProcessor(MessageProcessorWnd *processor)
{
    if (processor && !m_processors.contains(processor))
        m_processors.append(processor);
}

void MMsgServer::RemoveProcessor(MessageProcessorWnd *processor) { m_processors.removeAll(processor); }

void MMsgServer::Close()
{
    m_processors.clear();
    disconnect(this, &MMsgServer::msg, this, &MMsgServer::slotMsgPro);
    if (m_server) {
        m_server->close(); // removes the socket through the short path: before that is let go
        m_server->deleteLater(); // its connections are its children
        m_server = nullptr;
    }
    m_channelPath.reset();
    m_buffers.clear();
    if (m_pollTimer) {
        m_pollTimer->stop();
        m_pollTimer->deleteLater();
        m_pollTimer = nullptr;
    }
}

void MMsgServer::slotConnected()
{
    if (!m_server)
        return;
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        uint32_t uid = 0;
        const bool known = fmplat::PeerUserId(socket->socketDescriptor(), &uid);
        const uint32_t desktop = desktopPeerUser();
        const bool desktopUser = known && !fmplat::IsTrustedPeerUser(uid) && desktop != 0 && uid == desktop;
        if (!known || (!fmplat::IsTrustedPeerUser(uid) && !desktopUser)) {
            qWarning().noquote() << QString("MMsgServer: refused a peer of user %1").arg(uid);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_buffers.insert(socket, QByteArray());
        // The desktop user's processes may send the player's notices, bring
        // the window forward and hand over a scan target, nothing else.
        socket->setProperty("fmDesktopUser", desktopUser);
        socket->setProperty("fmPeerUid", uid);
        connect(socket, &QLocalSocket::readyRead, this, &MMsgServer::slotReadyRead);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() {
            // Senders write one frame per connection and close it; what is left is dropped.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void MMsgServer::dropConnection(QLocalSocket *socket, const char *reason)
{
    qWarning().noquote() << QString("MMsgServer: dropped a frame (%1)").arg(QLatin1String(reason));
    m_buffers.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void MMsgServer::slotReadyRead()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket || !m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    // Never buffer more than the longest frame we accept.
    const qint64 room = 4 + qint64(mmsg::kMaxBodyLength) - buffer.size();
    const qint64 available = socket->bytesAvailable();
    if (available > room) {
        dropConnection(socket, "more data than any frame");
        return;
    }
    buffer.append(socket->read(available));
    if (buffer.size() < 4)
        return;
    const qint32 length = mmsg::readInt32(buffer.constData());
    if (length < 0 || length > mmsg::kMaxBodyLength) {
        dropConnection(socket, "length out of bounds");
        return;
    }
    if (length < 4) {
        emit msgType(0);
        dropConnection(socket, "body shorter than its type");
        return;
    }
    if (buffer.size() < 4 + length)
        return; // the rest arrives later
    const QByteArray body = buffer.mid(4, length);
    buffer.remove(0, 4 + length);
    const qint32 type = mmsg::readInt32(body.constData());
    if (socket->property("fmDesktopUser").toBool() && !desktopUserMayAsk(type)) {
        dropConnection(socket, "the desktop user sends player notices, show-window and scan targets only");
        return;
    }
    // Only root makes an ordinary user's instance give way (its Veskar with
    // administrator rights for that user), and a root instance gives way to none.
    if (type == mmsg::kGiveWay && (socket->property("fmPeerUid").toUInt() != 0 || ::geteuid() == 0)) {
        dropConnection(socket, "only root asks an instance of a user to give way");
        return;
    }
    const bool known = type == mmsg::kExit || type == mmsg::kShowWindow || type == mmsg::kScanTarget ||
                       type == mmsg::kExitUi || type == mmsg::kShredTarget || type == mmsg::kGiveWay;
    if (known && (type == mmsg::kScanTarget || type == mmsg::kShredTarget)) {
        MMsgScanTarget probe;
        if (!probe.deserialize(body)) {
            emit msgType(type);
            dropConnection(socket, "text length out of bounds");
            return;
        }
    }
    // The frame is taken: the sender learns that this instance still answers
    // (a start that hears nothing takes the place of a hung instance).
    socket->write(MMsg(type).frame());
    socket->flush();
    // The handlers may run a nested event loop (the update prompt), in which this
    // connection can end and be deleted; the body is dispatched once the
    // socket's own signal has returned.
    const QPointer<QLocalSocket> from(socket);
    if (type == mmsg::kGiveWay) {
        QMetaObject::invokeMethod(this, [this, from]() { answerGiveWay(from); }, Qt::QueuedConnection);
        return;
    }
    // A folder from the desktop user is searched with root's rights only
    // when that user may read it, which a check off this thread finds out.
    if (type == mmsg::kScanTarget && socket->property("fmDesktopUser").toBool()) {
        checkTargetOfPeer(from, socket->property("fmPeerUid").toUInt(), body);
        return;
    }
    QMetaObject::invokeMethod(this, [this, body, from]() { dispatchBody(body, from); }, Qt::QueuedConnection);
}

void MMsgServer::checkTargetOfPeer(const QPointer<QLocalSocket> &from, uint32_t user, const QByteArray &body)
{
    MMsgScanTarget target;
    target.deserialize(body);
    QString text = target.text;
    // Every drive's Recycle Bin, every RAW drive: whole drives, which a
    // program of the user's does not make root list.
    if (text.compare(QLatin1String("$recyclebin"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("$raw"), Qt::CaseInsensitive) == 0) {
        QMetaObject::invokeMethod(this, [this, from, user, text]() {
            refuseTargetOfPeer(from, user, text, mmsg::kTargetWholeDrive);
        }, Qt::QueuedConnection);
        return;
    }
    // The messengers' folders are folders of the desktop user's: checked as any folder.
    if (text == QLatin1String("$wechat"))
        text = MFun::GetWeChatFilesPath();
    else if (text == QLatin1String("$qq"))
        text = MFun::GetQQFilesPath();
    if (text.size() <= 2 || text.startsWith(QLatin1Char('$'))) {
        // Names nothing to read: the window says so.
        QMetaObject::invokeMethod(this, [this, body, from]() { dispatchBody(body, from); }, Qt::QueuedConnection);
        return;
    }
    // The check waits on the folder (a mount that does not answer holds it
    // for its whole limit) and leaves behind no thread of this process: its
    // own ends within the limit.
    std::thread([this, from, user, text]() {
        QString resolved;
        const fmplat::UserFolderAccess access = fmplat::CheckUserFolderAccess(user, text, &resolved);
        QMetaObject::invokeMethod(this, [this, from, user, text, access, resolved]() {
            if (access != fmplat::UserFolderAccess::Readable) {
                const char *why = access == fmplat::UserFolderAccess::NoAnswer    ? mmsg::kTargetNoAnswer
                                  : access == fmplat::UserFolderAccess::WholeDrive ? mmsg::kTargetWholeDrive
                                                                                   : mmsg::kTargetNotReadable;
                refuseTargetOfPeer(from, user, text, why);
                return;
            }
            // The folder the user's own lookup reached is the one scanned.
            QByteArray checked;
            MMsgScanTarget(mmsg::kScanTarget, resolved).serialize(checked);
            dispatchBody(checked, from);
        }, Qt::QueuedConnection);
    }).detach();
}

void MMsgServer::refuseTargetOfPeer(const QPointer<QLocalSocket> &from, uint32_t user, const QString &text,
                                    const char *why)
{
    if (!m_server)
        return;
    qDebug().noquote() << QString("MMsgServer: scan target refused (%1): user %2, %3")
                              .arg(QLatin1String(why))
                              .arg(user)
                              .arg(text);
    emit msgType(mmsg::kScanTarget);
    refuseTarget(from, text, why);
}

void MMsgServer::answerTarget(const QPointer<QLocalSocket> &to, const char *outcome)
{
    if (!to || to->state() != QLocalSocket::ConnectedState)
        return;
    to->write(MMsgText(mmsg::kTargetOutcome, QLatin1String(outcome)).frame());
    to->flush();
}

void MMsgServer::refuseTarget(const QPointer<QLocalSocket> &from, const QString &text, const char *why)
{
    answerTarget(from, why);
    // Said where the user looks: in the window that would have scanned it.
    MessageProcessorWnd *p = currentProcessor();
    if (p)
        bringToFront(p->window());
    if (m_windowCommands)
        m_windowCommands->refuseTarget(p ? p->window() : nullptr, text, why);
}

void MMsgServer::answerGiveWay(QLocalSocket *requester)
{
    if (!m_server)
        return; // closed while the request waited
    emit msgType(mmsg::kGiveWay);
    const QPointer<QLocalSocket> asking(requester);
    MessageProcessorWnd *p = currentProcessor();
    // One question at a time: a second start that asks meanwhile is told no.
    bool gives = false;
    if (!m_askingToGiveWay && asking) {
        m_askingToGiveWay = true;
        const QMetaObject::Connection withdrawn =
            connect(asking, &QLocalSocket::disconnected, this, &MMsgServer::giveWayWithdrawn);
        gives = !m_windowCommands || m_windowCommands->giveWay(p);
        disconnect(withdrawn);
        m_askingToGiveWay = false;
    }
    // Only a start that still waits takes this place.
    gives = gives && asking && asking->state() == QLocalSocket::ConnectedState;
    if (asking && asking->state() == QLocalSocket::ConnectedState) {
        asking->write(MMsgGiveWay(QLatin1String(gives ? mmsg::kGivesWay : mmsg::kKeeps)).frame());
        asking->flush();
        asking->waitForBytesWritten(kAnswerWriteMs);
    }
    if (!gives) {
        qDebug() << "MMsgServer: this instance was kept; the start with administrator rights ends";
        if (p)
            bringToFront(p->window());
        return;
    }
    qDebug() << "MMsgServer: giving way to the Veskar started with administrator rights for this user";
    // The place is free before this process has ended: no start of the
    // user's reaches it meanwhile.
    Close();
    MFun::ReleaseSingleInstanceBlock();
    QCoreApplication::quit();
}

void MMsgServer::dispatchBody(const QByteArray &body, const QPointer<QLocalSocket> &from)
{
    if (!m_server)
        return; // closed while the body waited for dispatch
    const qint32 type = mmsg::readInt32(body.constData());
    emit msgType(type);
    MMsg *message = nullptr;
    switch (type) {
    case mmsg::kExit: message = new MMsgExit; break;
    case mmsg::kShowWindow: message = new MMsgShowWindow; break;
    case mmsg::kScanTarget:
    case mmsg::kShredTarget: message = new MMsgScanTarget; break;
    case mmsg::kExitUi: message = new MMsgExitUI; break;
    default: return;
    }
    if (!message->deserialize(body)) {
        delete message;
        return;
    }
    qDebug().noquote() << QString("MMsgServer: message %1").arg(message->type);
    m_replyTo = from;
    emit msg(message); // slotMsgPro deletes it
    m_replyTo.clear();
}

MMsgServer::MessageProcessorWnd *MMsgServer::currentProcessor() const
{
    for (MessageProcessorWnd *p : m_processors)
        if (p->window() && p->window()->isVisible())
            return p;
    return nullptr;
}

void MMsgServer::slotMsgPro(MMsg *message)
{
    std::unique_ptr<MMsg> owned(message);
    MessageProcessorWnd *p = currentProcessor();
    switch (message->type) {
    case mmsg::kExit:
        m_exitForUi = false;
        onExitRequest();
        break;
    case mmsg::kShowWindow:
        if (p)
            bringToFront(p->window());
        break;
    case mmsg::kScanTarget: {
        // The sender hears what became of it, and a target the window does
        // not take now is said there too.
        const QPointer<QLocalSocket> replyTo = m_replyTo;
        const QString text = static_cast<MMsgScanTarget *>(message)->text;
        if (!p || !p->acceptsTarget()) {
            qDebug().noquote() << "MMsgServer: scan target refused (busy): " + text;
            refuseTarget(replyTo, text, mmsg::kTargetBusy);
            break;
        }
        bringToFront(p->window());
        answerTarget(replyTo, mmsg::kTargetTaken);
        p->handleScanTarget(text);
        break;
    }
    case mmsg::kShredTarget:
        if (p) {
            bringToFront(p->window());
            if (p->acceptsTarget())
                p->handleShredTarget(static_cast<MMsgScanTarget *>(message)->text);
        }
        break;
    case mmsg::kExitUi:
        m_exitForUi = true;
        onExitRequest();
        break;
    default:
        break;
    }
}

void MMsgServer::onExitRequest()
{
    MessageProcessorWnd *p = currentProcessor();
    if (p && p->canPromptUpdate()) {
        NotifyNewVersion(p);
        return;
    }
    if (m_pollTimer)
        return;
    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &MMsgServer::onNewVersionNotifyTimeOut);
    m_pollTimer->start(kPromptPollMs);
}

void MMsgServer::onNewVersionNotifyTimeOut()
{
    MessageProcessorWnd *p = currentProcessor();
    if (!p || !p->canPromptUpdate() || !m_pollTimer)
        return;
    m_pollTimer->blockSignals(true);
    m_pollTimer->stop();
    m_pollTimer->deleteLater();
    m_pollTimer = nullptr;
    NotifyNewVersion(p);
}

void MMsgServer::NotifyNewVersion(MMsgServer::MessageProcessorWnd *p)
{
    if (m_windowCommands)
        m_windowCommands->promptUpdate(p, m_exitForUi);
}

void MMsgServer::SetWindowCommands(WindowCommands *commands) { m_windowCommands = commands; }

void MMsgServer::bringToFront(QWidget *window)
{
    if (m_windowCommands)
        m_windowCommands->bringToFront(window);
}
