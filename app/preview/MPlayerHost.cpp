#include "MPlayerHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "MMsg.h"
#include "MProcess.h"
#include "PlayerWindowFinder.h"

#include <signal.h>
#include <unistd.h>

namespace {
constexpr int kKillWaitMs = 30000;
// The title is set before the player says it loaded; the X server may show
// it a moment later: the window is looked for a few times.
constexpr int kFindTries = 40;
constexpr int kFindIntervalMs = 50;
} // namespace

MPlayerHost::MPlayerHost(QWidget *frame, QObject *parent) : QObject(parent), m_frame(frame), m_retry(new QTimer(this))
{
    m_program = QCoreApplication::applicationDirPath() + "/Tessivo";
    m_retry->setInterval(kFindIntervalMs);
    connect(m_retry, &QTimer::timeout, this, &MPlayerHost::tryEmbed);
}

MPlayerHost::~MPlayerHost() { stop(); }

QStringList MPlayerHost::playerArguments(quint64 fileId, bool video)
{
    return {QStringLiteral("-player"), QString::number(fileId, 16), video ? QStringLiteral("video") : QStringLiteral("audio")};
}

qint64 MPlayerHost::playerPid() const { return m_process ? m_process->processId() : 0; }

bool MPlayerHost::start(quint64 fileId, bool video)
{
    stop();
    if (fileId == 0)
        return false;
    m_process = new MProcess(this);
    // Media are untrusted input: the player runs as the desktop user, never
    // as root; it shows on that user's display, so the preview account
    // (which has none) does not play.
    m_process->setServiceAccountAllowed(false);
    m_startFailure.clear();
    if (!m_process->start(m_program, playerArguments(fileId, video), true, false)) {
        const MProcess::StartError error = m_process->lastError();
        m_startFailure = error == MProcess::NeedsDesktopUser || error == MProcess::NoUser
                             ? tr("Playing needs a desktop user other than root; it is off here.")
                             : tr("The player could not be started.");
        delete m_process;
        m_process = nullptr;
        return false;
    }
    m_fileId = fileId;
    return true;
}

void MPlayerHost::stop()
{
    m_retry->stop();
    if (m_process) {
        const qint64 pid = m_process->processId();
        m_process->terminate();
        // The launcher forgets a killed child at once; the wait is for the
        // process itself, until its watcher has reaped it.
        QElapsedTimer waited;
        waited.start();
        while (pid > 0 && ::kill(pid_t(pid), 0) == 0 && waited.elapsed() < kKillWaitMs)
            ::usleep(5000);
        delete m_process;
        m_process = nullptr;
    }
    if (m_container) {
        if (m_frame && m_frame->layout())
            m_frame->layout()->removeWidget(m_container);
        m_container->close();
        delete m_container;
    }
    if (m_frame)
        m_frame->hide();
    m_fileId = 0;
    m_loaded = false;
}

void MPlayerHost::onMessage(int type)
{
    if (!m_process)
        return;
    if (type == mmsg::kPlayerLoaded) {
        m_loaded = true;
        m_tries = 0;
        tryEmbed();
    } else if (type == mmsg::kPlayerError) {
        const quint64 id = m_fileId;
        stop();
        emit failed(id);
    }
}

void MPlayerHost::tryEmbed()
{
    m_retry->stop();
    if (!m_process || m_container || !m_frame || !m_frame->window()->isVisible())
        return;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return; // only an X11 display can take a foreign window
    const quint32 id = playerhost::FindWindowOfProcess(QStringLiteral("FM_VideoPlayer"), m_process->processId());
    if (!id) {
        if (++m_tries < kFindTries)
            m_retry->start();
        return;
    }
    m_windowId = id;
    QWindow *window = QWindow::fromWinId(WId(id));
    m_container = QWidget::createWindowContainer(window, m_frame);
    m_container->setStyleSheet(m_frame->styleSheet());
    if (m_frame->layout())
        m_frame->layout()->addWidget(m_container);
    m_frame->show();
    m_frame->raise();
    emit embedded();
}
