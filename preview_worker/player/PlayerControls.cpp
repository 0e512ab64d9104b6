/*
 * Builds the player's button bar, the volume popup and the turning disc, which each hold a pointer
 * to a MAVPlayer. Clicks go from the buttons to the player, and the player's signals come back
 * into the bar's slots, which move the progress slider, rewrite the time text and post notices.
 * Volume changes pass through the popup's slider, which sets the player's volume and tells the bar
 * only when sound goes on or off. A newly chosen file travels as a pending path, which must be
 * stored before seekToBegin() is called to take it up.
 */
#include "PlayerControls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTransform>
#include <QVBoxLayout>

#include "MAVPlayer.h"
#include "MFun.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "PreviewImageJob.h"

namespace {

QString g_messageServer;

const char *kProgressSheet =
    "QSlider::groove:horizontal{height:4px;background:#FFFFFF;border-radius:2px;}"
    "QSlider::handle:horizontal{width:16px;height:16px;margin:-7px 0;border-radius:9px;background:#FFFFFF;"
    "border:2px solid #20B7F8;}"
    "QSlider::sub-page:horizontal{background:#20B7F8;border-radius:2px;}"
    "QSlider::add-page:horizontal{background:#BABEC9;border-radius:2px;}";

QString readSheet(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The repair service's token and the open id the Open button's poster step
// passes on; settings, so that no value is built into the program.
QString configured(const char *key, const char *fallback)
{
    // The fallback also stands in for a setting that is there but empty, since only the emptiness
    // of the value is tested.
    const QString v = MFun::GetConfigValue(QString::fromLatin1(key));
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

} // namespace

// ---- volume popup ---------------------------------------------------------

MVolume::MVolume(MAVPlayer *player, QWidget *parent) : QWidget(parent), m_player(player)
{
    setObjectName("MVolume");
    setWindowTitle("Form");
    setFixedSize(40, 150);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName("Frame");
    frame->setStyleSheet("#Frame{background:#F2FBFF;border-radius:6px;border:1px solid #DCDCDC;}");
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName("verticalLayout");
    inner->setSpacing(5);
    inner->setContentsMargins(0, 10, 0, 14);
    m_value = new QLabel("100", frame);
    m_value->setObjectName("Value");
    m_value->setFixedHeight(20);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setStyleSheet("color:#111111;font-size:14px;font-weight:bold;");
    inner->addWidget(m_value);
    m_slider = new QSlider(Qt::Vertical, frame);
    m_slider->setObjectName("ValueSlider");
    m_slider->setStyleSheet(
        "QSlider::groove:vertical{width:4px;background:#FFFFFF;border-radius:2px;}"
        "QSlider::handle:vertical{width:12px;height:12px;margin:0 -6px;border-radius:8px;background:#FFFFFF;"
        "border:2px solid #20B7F8;}"
        "QSlider::sub-page:vertical{background:#BABEC9;}QSlider::add-page:vertical{background:#20B7F8;}");
    inner->addWidget(m_slider, 0, Qt::AlignHCenter);
    m_slider->setRange(0, 100);
    m_slider->blockSignals(true);
    m_slider->setValue(int(m_player->volume() * 100));
    m_slider->blockSignals(false);
    m_value->setText(QString::number(m_slider->value()));
    // Connected after the slider has taken over the player's volume, so building the popup does
    // not write that volume back.
    connect(m_slider, &QSlider::valueChanged, this, &MVolume::on_ValueSlider_valueChanged);
}

int MVolume::value() const { return m_slider->value(); }

// Emits updateVolume() only when sound goes on or off, not at each step. Starting from 70, the
// moves 40, 20, 0 emit once, at 0, and a later move to 5 emits again. Levels in between leave
// m_lastLevel as it was, which is enough because only zero or above zero matters.
void MVolume::noteLevel(int level)
{
    if ((level == 0 && m_lastLevel > 0) || (level > 0 && m_lastLevel == 0)) {
        m_lastLevel = level;
        emit updateVolume();
    }
}

// Reached by dragging and by setMuted() alike, so player, number and bar are kept in step from one
// place. A value of 30 becomes a volume of about 0.3.
void MVolume::on_ValueSlider_valueChanged(int value)
{
    m_player->setVolume(double(float(value) / float(m_slider->maximum())));
    m_value->setText(QString::number(value));
    noteLevel(value);
}

void MVolume::showEvent(QShowEvent *event)
{
    m_lastLevel = int(m_player->volume() * 100);
    QWidget::showEvent(event);
}

void MVolume::hideEvent(QHideEvent *event)
{
    noteLevel(int(m_player->volume() * 100));
    QWidget::hideEvent(event);
}

// Works by moving the slider, whose valueChanged signal does the rest. Muting at 70 stores 70 and
// goes to 0, and unmuting goes back to 70. Muting at 0 stores 30 instead, and unmuting before any
// mute uses 30 too, so unmuting never ends in silence.
void MVolume::setMuted(bool muted)
{
    if (muted) {
        m_restoreLevel = m_slider->value() == 0 ? 30 : m_slider->value();
        m_slider->setValue(0);
    } else {
        if (m_restoreLevel == 0)
            m_restoreLevel = 30;
        m_slider->setValue(m_restoreLevel);
    }
}

// ---- audio animation ------------------------------------------------------

MSoundFlash::MSoundFlash(MAVPlayer *player, QWidget *parent) : QWidget(parent), m_player(player)
{
    setObjectName("MSoundFlash");
    setWindowTitle("Form");
    setFixedSize(206, 150);
    m_disc.load(":/images/audio1.png");
    m_overlay.load(":/images/audio4.png");
    const int w = m_disc.width();
    const int h = m_disc.height();
    // All 36 positions are turned in advance, so painting only has to look one up. The keys are
    // the multiples of 10 from 0 to 350, and slotTimeout() must step through the same ones, since
    // QMap::value() gives a null pixmap for a missing key.
    for (int angle = 0; angle < 360; angle += 10) {
        QTransform turn;
        turn.translate(w / 2, w / 2).rotate(angle).translate(-(w / 2), -(w / 2));
        const QPixmap turned = m_disc.transformed(turn, Qt::SmoothTransformation);
        // A turned picture gets a larger bounding box, so its middle is cut out to keep each
        // position the same size. A disc of 100 by 100 turned by 40 degrees comes out about 141
        // wide, and the cut starts about 20 pixels in.
        m_turned.insert(angle, turned.copy((turned.width() - w) / 2, (turned.height() - h) / 2, w, h));
    }
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, &MSoundFlash::slotTimeout);
}

void MSoundFlash::start()
{
    m_angle = 0;
    m_timer.start();
}

void MSoundFlash::stop() { m_timer.stop(); }

void MSoundFlash::slotTimeout()
{
    // Goes from 350 back to 0, because 360 has no picture in m_turned. At 40 ms a step, a full
    // turn takes about 1.4 seconds.
    m_angle = m_angle >= 350 ? 0 : m_angle + 10;
    update();
}

void MSoundFlash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), QColor(242, 251, 255));
    const QRect square(0, 0, height(), height());
    // Unless the player is playing, the unturned disc is drawn, whatever m_angle holds.
    painter.drawPixmap(square, m_player && m_player->isPlaying() ? m_turned.value(m_angle) : m_disc);
    painter.drawPixmap(rect(), m_overlay);
}

// ---- tool bar -------------------------------------------------------------

QPushButton *MPlayerTool::makeButton(const char *name, const QString &images)
{
    // The pictures come in the order normal, hover, pressed. With value() a missing one becomes an
    // empty string, where at() would need the index to exist.
    const QStringList states = images.split('|');
    auto *b = new QPushButton(m_toolFrame);
    b->setObjectName(name);
    b->setFixedSize(24, 24);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QString("QPushButton{border:none;border-image:url(%1);}"
                             "QPushButton:hover{border-image:url(%2);}QPushButton:pressed{border-image:url(%3);}")
                         .arg(states.value(0), states.value(1), states.value(2)));
    return b;
}

MPlayerTool::MPlayerTool(MAVPlayer *player, QWidget *window) : QWidget(window), m_player(player), m_window(window)
{
    setObjectName("MPlayerTool");
    setWindowTitle("Form");
    resize(842, 50);
    setMinimumHeight(50);
    setMaximumHeight(86);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName("horizontalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_toolFrame = new QFrame(this);
    m_toolFrame->setObjectName("ToolFrame");
    outer->addWidget(m_toolFrame);
    auto *row = new QHBoxLayout(m_toolFrame);
    row->setObjectName("horizontalLayout_2");
    row->setSpacing(10);
    row->setContentsMargins(20, 0, 20, 0);
    m_open = makeButton("Open", ":/images/path_folder_n.png|:/images/path_folder_h.png|:/images/path_folder_p.png");
    m_open->setToolTip(tr("Open a media file"));
    m_play = makeButton("Play", ":/images/playa_normal.png|:/images/playa_hover.png|:/images/playa_pressed.png");
    m_play->setToolTip(tr("Play"));
    m_pause =
        makeButton("Pause", ":/images/pausea_normal.png|:/images/pausea_hover.png|:/images/pausea_pressed.png");
    m_pause->setToolTip(tr("Pause"));
    m_progress = new QSlider(Qt::Horizontal, m_toolFrame);
    m_progress->setObjectName("Progress");
    m_progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_progress->setStyleSheet(kProgressSheet);
    m_text = new QLabel(m_toolFrame);
    m_text->setObjectName("Text");
    QFont font = m_text->font();
    font.setPointSize(10);
    font.setBold(true);
    m_text->setFont(font);
    m_text->setStyleSheet("color:rgb(17, 17, 17);");
    m_soundFrame = new QFrame(m_toolFrame);
    m_soundFrame->setObjectName("SoundFrame");
    m_soundFrame->setMinimumSize(30, 30);
    auto *soundRow = new QHBoxLayout(m_soundFrame);
    soundRow->setObjectName("horizontalLayout_3");
    soundRow->setSpacing(0);
    soundRow->setContentsMargins(0, 0, 0, 0);
    m_noSound = makeButton("NoSound",
                           ":/images/nosounda_normal.png|:/images/nosound_hover.png|:/images/nosounda_pressed.png");
    m_noSound->setToolTip(tr("Sound off"));
    m_sound = makeButton("Sound", ":/images/sounda_normal.png|:/images/sounda_hover.png|:/images/sounda_pressed.png");
    m_sound->setToolTip(tr("Sound on"));
    // makeButton() made both buttons children of the tool frame; they belong in the sound frame,
    // whose Enter event opens the volume popup.
    m_noSound->setParent(m_soundFrame);
    m_sound->setParent(m_soundFrame);
    soundRow->addWidget(m_noSound);
    soundRow->addWidget(m_sound);
    for (QWidget *w : {static_cast<QWidget *>(m_open), static_cast<QWidget *>(m_play),
                       static_cast<QWidget *>(m_pause), static_cast<QWidget *>(m_progress),
                       static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_soundFrame)})
        row->addWidget(w);
    setStyleSheet("#ToolFrame{border-top:2px solid rgb(223,231,235);background:transparent;}"
                  "QSlider::handle:horizontal{width:16px;height:16px;}");

    // A child of the window, not of the bar: Qt clips a child to its parent, and the popup stands
    // above the bar.
    m_volume = new MVolume(m_player, window);
    m_volume->hide();
    // Must match m_scale, with which updateSlider() turns a position into a slider value.
    m_progress->setRange(0, 100000);
    m_play->show();
    m_noSound->show();
    m_pause->hide();
    m_sound->hide();
    if (m_volume->value() != 0) {
        m_sound->show();
        m_noSound->hide();
    }
    m_open->setVisible(m_openVisible);
    updateTimeText();
    connect(m_play, &QPushButton::clicked, this, &MPlayerTool::on_Play_clicked);
    connect(m_pause, &QPushButton::clicked, this, &MPlayerTool::on_Pause_clicked);
    connect(m_sound, &QPushButton::clicked, this, &MPlayerTool::on_Sound_clicked);
    connect(m_noSound, &QPushButton::clicked, this, &MPlayerTool::on_NoSound_clicked);
    connect(m_open, &QPushButton::clicked, this, &MPlayerTool::on_Open_clicked);
    connect(m_volume, &MVolume::updateVolume, this, &MPlayerTool::updateVolume);
    connect(m_player, &MAVPlayer::positionChanged, this, &MPlayerTool::updateSlider);
    connect(m_player, &MAVPlayer::stopped, this, &MPlayerTool::stoped);
    connect(m_player, &MAVPlayer::started, this, &MPlayerTool::started);
    connect(m_player, &MAVPlayer::error, this, &MPlayerTool::error);
    connect(m_player, &MAVPlayer::loaded, this, &MPlayerTool::loaded);
    connect(m_player, &MAVPlayer::videoStreamExist, this, &MPlayerTool::videoStreamExistSlots);
    m_soundFrame->installEventFilter(this);
    // The slider only shows the position; disabled, it takes no mouse or key input.
    m_progress->setEnabled(false);
    // mousePressEvent() reads elapsed(), which is undefined on a QElapsedTimer that was never
    // started.
    m_clickTimer.start();
}

void MPlayerTool::setMessageServer(const QString &name) { g_messageServer = name; }

void MPlayerTool::send(qint32 code)
{
    // Recorded before posting, so sentCodes() lists what was handed over, not what Veskar has
    // received.
    m_sent.append(code);
    // Veskar may be busy (a scan, a disk that answers slowly): its answer is
    // waited for on the sender's own thread, never here, where it would
    // freeze the player's buttons. Notices keep their order.
    MMsgSender::Post(MMsg(code), g_messageServer);
}

// Covers files too short for updateSlider(), which sends the same notice once a longer file passes
// 10000 ms. The shared flag is not cleared again, so the bar sends this notice once in its life,
// also across several files. A duration of 0 counts as short too.
void MPlayerTool::sendNoticeIfShort()
{
    if (m_player->duration() <= 10000 && !m_noticeSent) {
        m_noticeSent = true;
        send(mmsg::kPlayerPlayed10s);
    }
}

void MPlayerTool::setOpenVisible(bool visible)
{
    m_openVisible = visible;
    m_open->setVisible(visible);
}

// Until Open has been used, the player's report of a video stream decides. Afterwards the suffix
// of the opened file does, and later stream reports no longer change the answer.
bool MPlayerTool::isVideo() const { return m_openUsed ? !m_openedIsAudio : m_videoStream; }

MPlayerTool::MediaKind MPlayerTool::isMediaFile(const QString &path)
{
    static const QStringList video = {"3gp", "3iv", "asf",  "avi",  "cpk", "dat",  "divx", "dv",  "flac", "fli",
                                      "flv", "h264", "i263", "m2ts", "m4v", "mkv",  "mov",  "mp2", "mp4",  "mpeg",
                                      "mpg", "mpg2", "mpg4", "mts",  "nsv", "nut",  "nuv",  "ogg", "ogm",  "qt",
                                      "rm",  "rmvb", "vcd",  "vfw",  "vob", "webm", "wmv",  "f4v", "ts",   "swf"};
    static const QStringList audio = {"aac", "ac3", "aiff", "m4a", "mka", "mp3",
                                      "ogg", "pcm", "vaw",  "wav", "waw", "wma"};
    MediaKind kind;
    // The last dot of the whole path counts: for C:/a.b/clip the suffix is b/clip, which is in
    // neither list, so the result is not media.
    const int dot = path.lastIndexOf('.');
    if (dot <= 0)
        return kind;
    const QString suffix = path.mid(dot + 1);
    // This list is asked first, so ogg, which stands in both, comes out as video.
    if (video.contains(suffix, Qt::CaseInsensitive)) {
        kind.media = kind.video = true;
    } else if (audio.contains(suffix, Qt::CaseInsensitive)) {
        kind.media = true;
    }
    return kind;
}

QString MPlayerTool::timeText(double positionMs, double durationMs)
{
    const qint64 D = qint64(durationMs / 1000);
    // A duration under one second gives zeros on both sides, even if a position is known.
    if (D <= 0)
        return QStringLiteral("00:00:00 / 00:00:00");
    const qint64 P = qint64(positionMs / 1000);
    // Splits whole seconds: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, so 01:02:05.
    // Hours do not wrap at 24.
    auto hms = [](qint64 s) {
        return QString::asprintf("%02lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
    };
    return hms(P) + " / " + hms(D);
}

void MPlayerTool::updateTimeText() { m_text->setText(timeText(m_player->position(), m_player->duration())); }

// The buttons change at once, without waiting for the player's started signal. A paused player is
// resumed with pause(false); play() is kept for one that is neither playing nor paused.
void MPlayerTool::on_Play_clicked()
{
    m_play->hide();
    m_pause->show();
    if (m_player->isPlaying() || m_player->isPaused())
        m_player->pause(false);
    else
        m_player->play();
}

void MPlayerTool::on_Pause_clicked()
{
    m_play->show();
    m_pause->hide();
    if (m_player->isPlaying())
        m_player->pause(true);
}

// The button shows the present state, so a click on it mutes. The two buttons are then swapped
// through the popup's updateVolume signal.
void MPlayerTool::on_Sound_clicked() { m_volume->setMuted(true); }

void MPlayerTool::on_NoSound_clicked() { m_volume->setMuted(false); }

void MPlayerTool::updateVolume()
{
    const bool on = m_volume->value() > 0;
    m_sound->setVisible(on);
    m_noSound->setVisible(!on);
    updateTimeText();
}

void MPlayerTool::showVolumePopup(bool place)
{
    updateVolume();
    if (place && m_window) {
        const QRect r = m_window->rect();
        // In a window of 800 by 600, right() is 799 and bottom() is 599, so the popup of 40 by 150
        // goes to 749, 399 and ends just above a bar 50 pixels high.
        m_volume->move(r.right() - m_volume->width() - 10, r.bottom() - m_volume->height() - 50);
    }
    m_volume->show();
    m_volume->raise();
    updateTimeText();
}

void MPlayerTool::setVolumePopupVisible(bool visible) { m_volume->setVisible(visible); }

bool MPlayerTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_soundFrame && event->type() == QEvent::Enter)
        showVolumePopup(true);
    return QWidget::eventFilter(watched, event);
}

void MPlayerTool::updateSlider(qint64 value)
{
    const qint64 d = qint64(m_player->duration());
    // A position of 30000 ms in a file of 120000 ms gives 30000 * 100000 / 120000 = 25000. Without
    // a duration the result is 0, which also avoids dividing by zero.
    const int p = d > 0 ? int(float(value) * m_scale / float(d)) : 0;
    // The notice, the pause and the time text below are all skipped while the slider value stays
    // the same.
    if (p == m_progress->value())
        return;
    bool pauseCheck = true;
    if (d > 10000 && value > 10000 && !m_noticeSent) {
        m_noticeSent = true;
        send(mmsg::kPlayerPlayed10s);
    } else if (value <= 0) {
        pauseCheck = false;
    }
    // The pause asked for by seekToBegin() waits for a position above 0, the sign that playback
    // has moved. The flag is cleared first, so one request pauses once.
    if (pauseCheck && m_pauseAtFirstPicture) {
        m_pauseAtFirstPicture = false;
        m_play->show();
        m_pause->hide();
        if (m_player->isPlaying())
            m_player->pause(true);
    }
    m_progress->blockSignals(true);
    m_progress->setValue(p);
    m_progress->blockSignals(false);
    updateTimeText();
}

void MPlayerTool::applyPlayingLook()
{
    setStyleSheet(readSheet(":/qss/autio.qss"));
    repaint();
    // Other slots can run inside this call while waiting events are handled; seekToBegin() does no
    // more work after it.
    QCoreApplication::processEvents();
}

void MPlayerTool::seekToBegin()
{
    if (!m_pendingPath.isEmpty()) {
        // Copied and cleared first, so a path is tried only once and slots that run during
        // applyPlayingLook() do not find it again.
        const QString path = m_pendingPath;
        m_pendingPath.clear();
        if (isMediaFile(path).media) {
            m_player->setFile(path);
            m_play->hide();
            m_pause->show();
            m_player->play();
            applyPlayingLook();
            return;
        }
    }
    // Set before play(), because the position report that makes updateSlider() pause can come as
    // soon as playback runs. The player is started and then halted near the beginning.
    m_pauseAtFirstPicture = true;
    m_player->play();
    sendNoticeIfShort();
    send(mmsg::kPlayerStopped);
}

void MPlayerTool::started() {}

void MPlayerTool::error(int) { send(mmsg::kPlayerError); }

void MPlayerTool::loaded()
{
    if (m_window)
        m_window->setWindowTitle(QStringLiteral("FM_VideoPlayer"));
    QCoreApplication::processEvents();
    send(mmsg::kPlayerLoaded);
}

void MPlayerTool::stoped()
{
    // Goes first, so for a file of 8 seconds Veskar gets the played notice before the stop.
    sendNoticeIfShort();
    send(mmsg::kPlayerStopped);
}

void MPlayerTool::videoStreamExistSlots(bool exist)
{
    // Stored before the signal goes out, because PlayerDialog ignores the signal's argument and
    // asks isVideo() instead.
    m_videoStream = exist;
    emit play(exist);
}

// Repeated left clicks on the bar open the file dialog. A click that comes more than 3 seconds
// after the clock was started only restarts it and is not counted, so after a rest it takes five:
// one to restart the clock and four more within 3 seconds.
void MPlayerTool::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    ++m_clicks;
    if (m_clickTimer.elapsed() > 3000) {
        m_clicks = 0;
        m_clickTimer.restart();
        return;
    }
    if (m_clicks < 4)
        return;
    m_clicks = 0;
    const QString path = QFileDialog::getOpenFileName(this);
    if (path.isEmpty())
        return;
    m_pendingPath = path;
    if (m_player->isPlaying())
        m_player->stop();
    else
        seekToBegin();
}

void MPlayerTool::on_Open_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this);
    m_openUsed = true;
    if (path.isEmpty())
        return;
    static const QStringList audio = {"aac", "ape", "dts", "flac", "m4a", "m4r", "mp3", "ogg", "wav", "wma"};
    // Lower-cased because contains() tells case apart here. This list is separate from those in
    // isMediaFile(): flac and ogg count as audio here.
    m_openedIsAudio = audio.contains(QFileInfo(path).suffix().toLower());
    // Both fields that isVideo() reads must be set by now, since the receiver of this signal asks
    // it.
    emit play(!m_openedIsAudio);
    m_pendingPath = path;
    if (m_player->isPlaying())
        m_player->stop();
    seekToBegin();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // The job holds a pointer to the local file, so the file must stay open until load() has
        // returned.
        PreviewImageJob job(&file, path, 1, 1, configured("player_repair_token", "DemoBadge"),
                            configured("player_open_id", "MockUserNo"));
        QByteArray png;
        // A poster is set only if both loading and encoding succeed; a failure is passed over
        // without a message.
        if (job.load() && EncodePng(job.picture, &png))
            m_player->setPosterImage(png);
        file.close();
    }
}
