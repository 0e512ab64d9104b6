// Plays a found audio or video file inside a Veskar window: starts the worker
// Tessivo in player mode as the desktop user (watched, like the preview
// worker), and when the player reports that its media is loaded embeds the
// player's window, the one titled "FM_VideoPlayer" whose owner is our child,
// into the given frame. Another file, an error or the end kills the player.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class MProcess;
class QTimer;

class MPlayerHost : public QObject {
    Q_OBJECT
public:
    // frame: the widget the player's window is embedded into (it needs a layout).
    explicit MPlayerHost(QWidget *frame, QObject *parent = nullptr);
    ~MPlayerHost() override;

    // The worker program (default: Tessivo beside this program).
    void setProgram(const QString &program) { m_program = program; }
    // Starts a player for the file after stopping any other; false when none started.
    bool start(quint64 fileId, bool video);
    // Why the last start failed, in words for the user (empty after a start).
    QString startFailure() const { return m_startFailure; }
    // Kills the player (SIGKILL) and waits up to 30 s for it; removes its window.
    void stop();

    quint64 fileId() const { return m_fileId; }
    bool isLoaded() const { return m_loaded; }
    qint64 playerPid() const;
    QWidget *container() const { return m_container; }
    // The X window of the embedded player (0 while none is embedded).
    quint32 embeddedWindow() const { return m_container ? m_windowId : 0; }
    // The player's notices of the instance channel (4 loaded, 7 error; others ignored).
    void onMessage(int type);

    // The arguments a player for this file is started with.
    static QStringList playerArguments(quint64 fileId, bool video);

signals:
    void embedded();
    void failed(quint64 fileId);

private:
    void tryEmbed();

    QPointer<QWidget> m_frame;
    QString m_program;
    MProcess *m_process = nullptr;
    QPointer<QWidget> m_container;
    QTimer *m_retry;
    int m_tries = 0;
    quint64 m_fileId = 0;
    quint32 m_windowId = 0;
    bool m_loaded = false;
    QString m_startFailure;
};
