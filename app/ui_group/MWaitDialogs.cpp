/*
 * Builds two wait boxes on one shared form and polls worker threads to decide when the second may
 * close. Its timer, started in the constructor, runs slotCheckThread at each tick: that counts the
 * ended threads, asks for the cancel again, and then closes the box, leaves the threads behind or
 * changes the note. closeEvent refuses a close until the threads have ended or m_leftBehind is
 * set, so leave() must set that flag before it calls close().
 */
#include "MWaitDialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "FmResources.h"
#include "MCallBack.h"
#include "MPreviewLoader.h"
#include "QtHelper.h"

void MWaitForm::setupUi(MWin *window, const QString &picture, const QString &caption, bool closable)
{
    FmInitResources();
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MReturnHomepageDlg"));
    window->resize(440, 240);
    window->setWindowTitle(QtHelper::ProductName());
    auto *column = new QVBoxLayout(window);
    column->setSpacing(20);
    // Without closable the close pointer stays null. closeButtonRect() uses it unchecked, which
    // holds because MRefeshDevicesDlg passes true.
    if (closable) {
        auto *top = new QHBoxLayout;
        top->setContentsMargins(0, 0, 0, 0);
        top->addStretch();
        close = new QPushButton(window);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setFixedSize(32, 32);
        close->setCursor(Qt::PointingHandCursor);
        close->setStyleSheet(
            QStringLiteral("QPushButton { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }"
                           "QPushButton:hover { border-image: url(:/images/title_bar/btn_close_h.png); }"
                           "QPushButton:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }"));
        QObject::connect(close, &QPushButton::clicked, window, &QDialog::reject);
        top->addWidget(close);
        column->addLayout(top);
    }
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(-1, -1, -1, 0);
    image = new QLabel(window);
    image->setObjectName(QStringLiteral("Image"));
    image->setFixedSize(64, 64);
    // Scales whatever picture is set to 64 x 64, including one that setTexts() puts in later.
    image->setScaledContents(true);
    image->setPixmap(QPixmap(picture));
    row->addStretch();
    row->addWidget(image);
    row->addStretch();
    column->addLayout(row);
    text = new QLabel(caption, window);
    text->setObjectName(QStringLiteral("Text"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #111111; font-size: 14px;"));
    column->addWidget(text);
    // With the spacer above the picture this one keeps the content centred in height. It must stay
    // the last item of the column: MReturnHomepageDlg inserts its note and button just before it.
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Finds children by object name, so it has to follow the naming above. The note and leave
    // button of MReturnHomepageDlg are made later and get no automatic connection.
    QMetaObject::connectSlotsByName(window);

    const QString bk = QStringLiteral(":/images/note/message_bk.png");
    window->setBackgroundImages(bk, bk, QMargins(), 50);
    window->setResizeBorder(0);
    window->setNinePatchBorder(0, true);
}

MRefeshDevicesDlg::MRefeshDevicesDlg(QWidget *parent) : MWin(parent)
{
    m_form.setupUi(this, QStringLiteral(":/images/refresh_devices.png"), tr("refresh disk, waitting"), true);
}

void MRefeshDevicesDlg::setText(const QString &text) { m_form.text->setText(text); }

QString MRefeshDevicesDlg::text() const { return m_form.text->text(); }

QRect MRefeshDevicesDlg::closeButtonRect() const
{
    return QRect(m_form.close->mapToGlobal(QPoint(0, 0)), m_form.close->size());
}

// The thread pointers are copied, so the array may go away after this call, but the QThread
// objects must outlive the checks, which call isRunning() on them. The first check comes one timer
// interval after construction, not at once.
MReturnHomepageDlg::MReturnHomepageDlg(QThread *const *threads, int count, MCallBack *callback, bool waitForPreview,
                                       QWidget *parent)
    : MWin(parent), m_waitForPreview(waitForPreview), m_callback(callback)
{
    m_form.setupUi(this, QStringLiteral(":/images/return_home.png"), tr("Returning to the homepage, please wait..."));
    // Under the text, shown only when the wait is long: why it is, and, when
    // the disk stopped answering, the way out.
    auto *extra = new QVBoxLayout;
    extra->setSpacing(10);
    extra->setContentsMargins(20, 0, 20, 0);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("Note"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #666666; font-size: 12px;"));
    m_note->hide();
    extra->addWidget(m_note);
    m_leave = new QPushButton(this);
    m_leave->setObjectName(QStringLiteral("LeaveButton"));
    m_leave->setCursor(Qt::PointingHandCursor);
    m_leave->setMinimumHeight(32);
    m_leave->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #DCDCDC; border-radius: 2px; padding: 0 15px; background: #FFFFFF;"
        " color: #111111; font-size: 14px; }"
        "QPushButton:hover { background: rgb(233, 251, 245); border-color: #23D6A0; }"
        "QPushButton:pressed { background: rgb(210, 226, 220); border-color: #1FAF83; }"));
    m_leave->hide();
    connect(m_leave, &QPushButton::clicked, this, &MReturnHomepageDlg::leave);
    extra->addWidget(m_leave, 0, Qt::AlignHCenter);
    // The cast relies on setupUi() having installed a QVBoxLayout on this window.
    auto *column = static_cast<QVBoxLayout *>(layout());
    // The column holds spacer, picture row, text and spacer, so count() - 1 is 3 and the extras
    // land between the text and the lower spacer.
    column->insertLayout(column->count() - 1, extra);
    // Previews stop at once: their queue is gone before the first check.
    // The loader's thread ends at its next job; a job reading a large file
    // from a slow disk is never waited for here (the checks only release
    // the thread once it has ended).
    if (m_waitForPreview)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->stop();
    for (int i = 0; i < count; ++i)
        m_threads.append(threads[i]);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MReturnHomepageDlg::slotCheckThread);
    m_timer->start(kCheckMs);
}

// A limit of 0 or less switches its step off, and an empty leaveText keeps the button hidden. Keep
// offerMs below leaveMs, because the leave limit is tested first: with 10000 and 60000, a call
// away for 12 s brings the button and one away for 60 s ends the wait.
void MReturnHomepageDlg::watchDeviceCalls(const QString &leaveText, int offerMs, int leaveMs, CallWatch watch)
{
    m_leave->setText(leaveText);
    m_offerMs = offerMs;
    m_leaveMs = leaveMs;
    m_callWatch = std::move(watch);
}

void MReturnHomepageDlg::setTexts(const QString &text, const QString &picturePath)
{
    const QPixmap picture(picturePath);
    if (!picture.isNull())
        m_form.image->setPixmap(picture);
    m_form.text->setText(text);
}

void MReturnHomepageDlg::showStage(Stage stage)
{
    switch (stage) {
    case Stage::Waiting:
        m_note->hide();
        break;
    case Stage::Finishing:
        m_note->setText(tr("The scan is finishing the step it is on. On a large or slow disk this can take a "
                           "while."));
        m_note->show();
        break;
    case Stage::ReadAway:
        m_note->setText(tr("The disk has stopped answering, so the scan cannot finish until it answers again."));
        m_note->show();
        break;
    }
    // Tied to the stage, so the button goes away again if the disk answers and a later check shows
    // another stage.
    m_leave->setVisible(stage == Stage::ReadAway && !m_leave->text().isEmpty());
    // A long text or the button may need more room than the box has.
    const int need = layout()->sizeHint().height();
    // Measured after the note and button are shown or hidden, since hidden widgets take no room in
    // the size hint. The box only grows, so it does not jump back when a stage has less to show.
    if (need > height())
        resize(width(), need);
}

void MReturnHomepageDlg::leave()
{
    // Set before close(), because closeEvent() would otherwise ignore it while a thread still
    // runs. The threads themselves are not touched and go on running.
    m_leftBehind = true;
    if (m_timer)
        m_timer->stop();
    close();
}

void MReturnHomepageDlg::slotCheckThread()
{
    if (m_waitForPreview)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->releaseFinishedThread();
    int ended = 0;
    // Null entries and threads that are not running count as ended. With no threads at all, 0
    // equals 0 and the first check closes the box. The preview thread is not counted.
    for (QThread *t : m_threads)
        if (!t || !t->isRunning())
            ++ended;
    if (ended == m_threads.size()) {
        if (m_timer) {
            m_timer->stop();
            // This slot runs inside the timer's own timeout signal, so the timer is deleted later
            // rather than here. The null pointer tells leave() that there is nothing to stop.
            m_timer->deleteLater();
            m_timer = nullptr;
        }
        close();
        return;
    }
    // A paused scan, or one between two checks, still sees the request.
    if (m_callback)
        m_callback->Cancel();
    // Counts checks, not clock time: the sixth check brings it to 3000 and with that the Finishing
    // stage, unless a device call is away.
    m_waitedMs += kCheckMs;
    using std::chrono::milliseconds;
    if (m_callWatch && m_leaveMs > 0 && m_callWatch(milliseconds(m_leaveMs))) {
        // Stuck on a disk that does not answer: left behind, not waited for.
        leave();
        return;
    }
    // Goes before the test of the waited time, so a disk that does not answer is named as the
    // cause even after a long wait.
    if (m_callWatch && m_offerMs > 0 && m_callWatch(milliseconds(m_offerMs)))
        showStage(Stage::ReadAway);
    else if (m_waitedMs >= kFinishingAfterMs)
        showStage(Stage::Finishing);
}

void MReturnHomepageDlg::closeEvent(QCloseEvent *event)
{
    // Catches a close from anywhere, such as the window manager; ignoring the event keeps the box
    // open.
    if (!m_leftBehind && !threadsEnded()) {
        event->ignore();
        return;
    }
    MWin::closeEvent(event);
}

bool MReturnHomepageDlg::threadsEnded() const
{
    // The same test as the count in slotCheckThread(), so the close() made there once all have
    // ended passes closeEvent().
    for (QThread *t : m_threads)
        if (t && t->isRunning())
            return false;
    return true;
}
