// The instance server: the first Veskar listens on a local socket under a fixed
// name; later starts hand it one frame each (a command) and end. It answers
// each frame it takes with a frame of the same type (a sender so tells a live
// instance from a hung one) and dispatches the commands to the first visible
// window that takes them; what is done to windows (bringing one forward, the
// update prompt) the windows layer installs through WindowCommands. The
// socket lies in the instance place of this user (system/InstancePlace.h).
// Only peers that run as the same user (or root) are served; an elevated
// Veskar also takes the media player's notices (4 to 7), "show window" (2)
// and scan targets (3), and nothing else, from the desktop user, who then
// owns the 0600 socket in root's folder; a folder that user sends is taken
// only when the user may read it. An instance that is not root takes the
// request to give way (11) from root alone.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "system/ChannelPath.h"

class QLocalServer;
class QLocalSocket;
class QTimer;
class QWidget;
class MMsg;

class MMsgServer : public QObject {
    Q_OBJECT
public:
    // Windows that take the server's commands implement this beside their widget base.
    class MessageProcessorWnd {
    public:
        virtual ~MessageProcessorWnd() = default;
        virtual bool acceptsTarget() = 0;                        // 0
        virtual void handleScanTarget(const QString &text) = 0;  // 1
        virtual void handleShredTarget(const QString &text) = 0; // 2
        virtual bool canPromptUpdate() = 0;                      // 3
        virtual bool isScanning() = 0;                           // 4
        virtual void stopBeforeExit() = 0;                       // 5
        virtual QWidget *window() = 0;                           // 6
    };

    // The window side of the commands, installed by the windows layer: bringing
    // a window forward, and the update prompt before an exit (exitForUi: the
    // exit came from the updater's interface).
    class WindowCommands {
    public:
        virtual ~WindowCommands() = default;
        virtual void bringToFront(QWidget *window) = 0;
        virtual void promptUpdate(MessageProcessorWnd *processor, bool exitForUi) = 0;
        // A Veskar started with administrator rights for this user asks
        // this instance to make way for it: true to give way. The user is
        // asked when giving way would end work of theirs (a scan, found
        // files); the server's giveWayWithdrawn ends that question as "keep".
        virtual bool giveWay(MessageProcessorWnd *processor) = 0;
        // A scan target was not scanned: why (one of the outcome words of
        // MMsg.h) is said in a short box over the window (none: no window).
        virtual void refuseTarget(QWidget *window, const QString &target, const char *why) = 0;
    };

    static MMsgServer &instance();
    // The full name (a path) of this process's channel; empty when there is
    // no safe place for it.
    static QString serverName();
    // The channels a message of this process may go to, in the order they are
    // tried (everyInstance: see fmplat::InstanceFoldersToReach).
    static QStringList serverNamesToReach(bool everyInstance = false);
    // The channel this process listens on; empty when it is no server.
    QString listeningName() const { return m_server ? m_name : QString(); }
    // The channel's file name in an instance place.
    static const char *channelFileName();
    // Why this process could make no channel in its place although it has
    // one (no path to it fits a socket's address); empty otherwise.
    QString channelProblem() const { return m_channelProblem; }

    // True when this process is (or has just become) the instance server.
    bool Init();
    // Becomes the server although a trusted instance holds the name: that
    // instance took a frame and never answered it (it hangs, or its shutdown
    // is stuck in the kernel).
    bool TakeOver();
    void AddProcessor(MessageProcessorWnd *processor);
    // A window that goes away takes itself out first.
    void RemoveProcessor(MessageProcessorWnd *processor);
    void Close();
    // Without window commands the server still dispatches targets and exits quietly.
    void SetWindowCommands(WindowCommands *commands);
    bool isServer() const { return m_server != nullptr; }

signals:
    void msg(MMsg *message);
    void msgType(int type);
    // The start that asked this instance to give way no longer waits for
    // the answer.
    void giveWayWithdrawn();

public slots:
    void slotConnected();
    void slotReadyRead();
    void slotMsgPro(MMsg *message);
    void onNewVersionNotifyTimeOut();
    void NotifyNewVersion(MMsgServer::MessageProcessorWnd *processor);

private:
    explicit MMsgServer(QObject *parent = nullptr) : QObject(parent) {}
    MessageProcessorWnd *currentProcessor() const;
    void onExitRequest();
    void bringToFront(QWidget *window);
    void dropConnection(QLocalSocket *socket, const char *reason);
    void dispatchBody(const QByteArray &body, const QPointer<QLocalSocket> &from);
    void answerGiveWay(QLocalSocket *requester);
    void checkTargetOfPeer(const QPointer<QLocalSocket> &from, uint32_t user, const QByteArray &body);
    void refuseTargetOfPeer(const QPointer<QLocalSocket> &from, uint32_t user, const QString &text, const char *why);
    // Tells the sender of a scan target what became of it (an outcome word).
    void answerTarget(const QPointer<QLocalSocket> &to, const char *outcome);
    void refuseTarget(const QPointer<QLocalSocket> &from, const QString &text, const char *why);
    bool useChannelPath();
    bool listenOnName();

    QLocalServer *m_server = nullptr;
    QString m_name; // the channel this process listens on (or found taken)
    // The path the socket calls take to m_name while the server lives.
    std::unique_ptr<fmplat::ChannelPath> m_channelPath;
    QString m_channelProblem;
    bool m_askingToGiveWay = false;
    QHash<QLocalSocket *, QByteArray> m_buffers;
    QList<MessageProcessorWnd *> m_processors;
    bool m_exitForUi = false;
    QTimer *m_pollTimer = nullptr;
    WindowCommands *m_windowCommands = nullptr;
    // The sender of the message being dispatched, for what answers it.
    QPointer<QLocalSocket> m_replyTo;
};

// True when the peer of a connected local socket runs as this user or root.
bool IsTrustedLocalPeer(QLocalSocket *socket);
