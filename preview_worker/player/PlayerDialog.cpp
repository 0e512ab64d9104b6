/*
 * Runs the player's window: it joins the MAVPlayer, its video view, the tool bar and the turning
 * disc, and opens a file given by id in the arguments. The bar and the disc are not in the layout
 * but float over the video, so they are placed by hand when the window is resized. The player's
 * signals start and stop the disc, while the bar's play signal leads to the choice whether it
 * shows at all. RunPlayerWindow() keeps the window for the length of the event loop and then waits
 * for the last notices.
 */
#include "PlayerDialog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "FmResources.h"
#include "MAVPlayer.h"
#include "MIODeviceClient.h"
#include "MMsgSender.h"
#include "PlayerControls.h"
#include "QVideoWidget.h"
#include "WorkerModes.h"

namespace {

QString playingSheet()
{
    QFile f(":/qss/autio.qss");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The id is read as hexadecimal, so 1F gives 31. Zero stands for text that is no number, and
// openFromArguments() therefore refuses an id of zero as well.
quint64 PlayerDialog::parseFileId(const QString &text)
{
    bool ok = false;
    const quint64 id = text.toULongLong(&ok, 16);
    return ok ? id : 0;
}

PlayerDialog::PlayerDialog(const QStringList &arguments, QWidget *parent) : QDialog(parent)
{
    FmInitResources();
    setObjectName("PlayerDialog");
    resize(800, 600);
    setWindowTitle(tr("MPlayer"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName("MainFrame");
    m_mainFrame->setStyleSheet("background-color: rgb(53, 53, 53);");
    outer->addWidget(m_mainFrame);
    auto *frameLayout = new QVBoxLayout(m_mainFrame);
    frameLayout->setObjectName("Frame");
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_layout = new QHBoxLayout;
    m_layout->setObjectName("layout");
    frameLayout->addLayout(m_layout);

    m_player = new MAVPlayer(this);
    m_view = m_player->videoWidget();
    // Set before the tool bar is built, because its volume slider takes its first value from the
    // player.
    m_player->setVolume(1.0);
    m_tool = new MPlayerTool(m_player, this);
    m_layout->addWidget(m_view);
    m_view->setMouseTracking(true);
    m_view->installEventFilter(this);
    setMouseTracking(true);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    connect(m_player, &MAVPlayer::paused, this, &PlayerDialog::onPaused);
    connect(m_player, &MAVPlayer::started, this, &PlayerDialog::onStarted);
    connect(m_player, &MAVPlayer::stopped, this, &PlayerDialog::onStopped);
    connect(m_tool, &MPlayerTool::play, this, &PlayerDialog::onPlayType);
    m_flash = new MSoundFlash(m_player, this);
    m_flash->hide();
    MIODeviceClient::instance()->ensureStarted();

    if (openFromArguments(arguments)) {
        // These flags replace the ones set above. With a file given, the window starts without a
        // frame, at 1 by 1 pixel and without the Open button.
        setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
        resize(1, 1);
        m_tool->setOpenVisible(false);
    } else {
        m_tool->setOpenVisible(true);
    }
}

PlayerDialog::~PlayerDialog()
{
    if (m_view) {
        m_view->removeEventFilter(this);
        m_layout->removeWidget(m_view);
        // Left in place, the view would be deleted as a child of the frame.
        m_view->setParent(nullptr);
    }
    // The player was given m_file as its device, so it must stop before the file is closed and
    // deleted.
    m_player->stop();
    if (m_file) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
}

bool PlayerDialog::openFromArguments(const QStringList &arguments)
{
    // The entries are the program path, the mode, the id and one more that is counted but not
    // read.
    if (arguments.size() != 4)
        return false;
    const quint64 id = parseFileId(arguments.at(2));
    if (id == 0)
        return false;
    auto *file = new MIOFile(qint64(id), MIODeviceClient::instance());
    // An id the file server does not know comes back empty: nothing to play.
    if (!file->open(QIODevice::ReadOnly) || file->size() <= 0) {
        delete file;
        return false;
    }
    // From here on the dialog owns the file and deletes it in its destructor; the failed case
    // above deletes it at once.
    m_file = file;
    // No stream has been reported yet and Open has not been used, so isVideo() is false and the
    // disc shows until the player reports pictures.
    updateSoundFlash();
    m_player->setDevice(m_file);
    m_tool->on_Play_clicked();
    return true;
}

void PlayerDialog::showPlayer() { show(); }

void PlayerDialog::placeTool()
{
    // Puts the bar along the lower edge: in a window 600 high, a bar of 50 starts at 550.
    m_tool->setGeometry(0, height() - m_tool->height(), width(), m_tool->height());
    m_tool->setVisible(true);
    m_tool->raise();
}

void PlayerDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_tool->setStyleSheet(playingSheet());
    placeTool();
}

void PlayerDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_tool->isVisible())
        m_tool->setGeometry(0, height() - 50, width(), 50);
    updateSoundFlash();
}

bool PlayerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        // The view also gets Leave when the cursor moves onto the bar lying over it. The cursor
        // position tells this apart from really leaving the window, so the volume popup is not
        // closed on the way to it.
        const bool inside = rect().contains(mapFromGlobal(QCursor::pos()));
        if (event->type() == QEvent::Enter && inside) {
            placeTool();
            m_tool->setStyleSheet(playingSheet());
        } else if (event->type() == QEvent::Leave && !inside && !m_player->isPaused()) {
            m_tool->setVisible(true);
            m_tool->setVolumePopupVisible(false);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_tool->setVolumePopupVisible(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// No key is passed to QDialog, whose own handler would close the window on Escape and could press
// a default button on Enter.
void PlayerDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape never closes the window: Veskar decides when the player ends.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
}

void PlayerDialog::updateSoundFlash()
{
    if (m_tool->isVideo()) {
        m_flash->stop();
        m_flash->hide();
        return;
    }
    m_flash->start();
    m_flash->show();
    m_flash->raise();
    // Centres the disc: 206 by 150 in a window of 800 by 600 goes to 297, 225.
    m_flash->move((width() - m_flash->width()) / 2, (height() - m_flash->height()) / 2);
}

void PlayerDialog::onPlayType(bool) { updateSoundFlash(); }

void PlayerDialog::onPaused(bool paused)
{
    if (!m_flash->isVisible())
        return;
    if (paused)
        m_flash->stop();
    else
        m_flash->start();
}

void PlayerDialog::onStarted()
{
    if (!m_flash->isVisible())
        return;
    if (m_player->isPaused())
        m_flash->stop();
    else
        m_flash->start();
}

void PlayerDialog::onStopped()
{
    // The disc stays on screen and only its turning ends.
    if (m_flash->isVisible())
        m_flash->stop();
}

int RunPlayerWindow(const QStringList &arguments)
{
    QStringList all = arguments;
    // Puts the program path in front, so that the id stands at index 2, where openFromArguments()
    // looks for it.
    all.prepend(QCoreApplication::applicationFilePath());
    if (all.size() < 2)
        all << QStringLiteral("-player");
    {
        // The inner block destroys the dialog before the wait below, so a stop notice caused by
        // its destructor is already posted when the waiting begins.
        PlayerDialog dialog(all);
        dialog.showPlayer();
        QCoreApplication::exec();
    }
    // The window is gone; its last notices (the stop of its playback) may
    // still be on their way to Veskar. A Veskar that takes nothing does not
    // keep the process for long.
    constexpr int kLastNoticesWaitMs = 3000;
    MMsgSender::WaitForPosted(kLastNoticesWaitMs);
    return 0;
}

void RunPlayerMode(const QStringList &arguments) { RunPlayerWindow(arguments); }
