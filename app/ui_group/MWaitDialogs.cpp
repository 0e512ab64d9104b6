#include "MWaitDialogs.h"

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
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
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

MReturnHomepageDlg::MReturnHomepageDlg(QThread *const *threads, int count, MCallBack *callback, bool waitForPreview,
                                       QWidget *parent, int leaveAfterMs)
    : MWin(parent), m_waitForPreview(waitForPreview), m_callback(callback), m_leaveAfterMs(leaveAfterMs)
{
    m_form.setupUi(this, QStringLiteral(":/images/return_home.png"),
                   tr("Returning to the homepage, please wait..."), leaveAfterMs > 0);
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

void MReturnHomepageDlg::setTexts(const QString &text, const QString &picturePath)
{
    const QPixmap picture(picturePath);
    if (!picture.isNull())
        m_form.image->setPixmap(picture);
    m_form.text->setText(text);
}

void MReturnHomepageDlg::slotCheckThread()
{
    if (m_waitForPreview)
        if (MPreviewLoader *loader = MPreviewLoader::existing())
            loader->releaseFinishedThread();
    int ended = 0;
    for (QThread *t : m_threads)
        if (!t || !t->isRunning())
            ++ended;
    if (ended == m_threads.size()) {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
            m_timer = nullptr;
        }
        close();
        return;
    }
    // A paused scan, or one between two checks, still sees the request.
    if (m_callback)
        m_callback->Cancel();
    m_waitedMs += kCheckMs;
    if (m_leaveAfterMs > 0 && m_waitedMs >= m_leaveAfterMs) {
        // Stuck on a disk that does not answer: left behind, not waited for.
        m_timer->stop();
        reject();
    }
}

bool MReturnHomepageDlg::threadsEnded() const
{
    for (QThread *t : m_threads)
        if (t && t->isRunning())
            return false;
    return true;
}
