/*
 * Shows an image being written and then how it ended. After prepare has reset the counters and
 * started the timer, OnEvent stores the engine's reports in atomic members, and the timer slot
 * reads them and redraws the figures. The first call of finish stops the timer, completes a good
 * image with its trailer and switches to the result page. Cancelling or closing the dialog early
 * only sets a flag, which the event handler, the timer slot and the result page each consult.
 */
#include "CreateMirrorDialog.h"

#include <QStyle>
#include <algorithm>

#include <QVariant>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "BackupTarget.h"
#include "FileManagerReveal.h"
#include "MirrorTrailer.h"
#include "QtHelper.h"

namespace {
// The object name serves the style sheet and the lookup of children by name; labelType is a
// dynamic property by which the style sheet can tell kinds of text apart.
QLabel *Label(QWidget *parent, const char *name, const char *type, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("labelType", QString::fromLatin1(type));
    return l;
}

// Cutting in the middle keeps both the start of a path and its file name readable. The width is in
// pixels.
QString Elided(const QLabel *label, const QString &text, int width)
{
    return QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, width);
}
} // namespace

// Builds both pages at once, the one for writing and the one for the result; showState later shows
// one and hides the other.
CreateMirrorDialog::CreateMirrorDialog(QWidget *parent) : ShadowDialogBase(parent)
{
    setWindowTitle(QtHelper::ProductName());
    setObjectName(QStringLiteral("CreateMirrorDialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(37, 20, 37, 30);
    m_root = new QWidget(this);
    m_root->setObjectName(QStringLiteral("RootContainer"));
    outer->addWidget(m_root);
    applyDropShadow(m_root);
    auto *column = new QVBoxLayout(m_root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *titlebar = new QWidget(m_root);
    titlebar->setObjectName(QStringLiteral("titlebarContainer"));
    titlebar->setFixedHeight(54);
    auto *titleRow = new QHBoxLayout(titlebar);
    titleRow->setContentsMargins(20, 0, 12, 0);
    m_title = Label(titlebar, "titlebarText", "titleText");
    auto *close = new QPushButton(titlebar);
    // The names of the buttons matter: connectSlotsByName ties closeBtn to on_closeBtn_clicked,
    // and likewise for the others. After a rename on one side only, a click does nothing.
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setFixedSize(32, 32);
    close->setStyleSheet(QtHelper::CloseButtonStyle(QStringLiteral("#closeBtn")));
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    column->addWidget(titlebar);
    setDragWidget(titlebar);

    // Writing: what, how far, where.
    m_create = new QWidget(m_root);
    m_create->setObjectName(QStringLiteral("createContainer"));
    auto *create = new QVBoxLayout(m_create);
    create->setContentsMargins(20, 20, 20, 20);
    create->setSpacing(12);
    auto *top = new QHBoxLayout;
    m_mainDesc = Label(m_create, "mainDesc", "normalText");
    m_mainDesc->setWordWrap(true);
    m_progressDesc = Label(m_create, "progressDesc", "blueText", QStringLiteral("0%"));
    top->addWidget(m_mainDesc, 1);
    top->addWidget(m_progressDesc);
    create->addLayout(top);
    m_bar = new QProgressBar(m_create);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setFixedHeight(12);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    create->addWidget(m_bar);
    auto *middle = new QHBoxLayout;
    middle->addWidget(Label(m_create, "backupLabel0", "subText", tr("had finished")));
    m_current = Label(m_create, "sizeLabelCurrent", "highLightText", QStringLiteral("0B"));
    middle->addWidget(m_current);
    middle->addWidget(Label(m_create, "backupLabel1", "subText", tr(", total size")));
    m_total = Label(m_create, "sizeLabelTotal", "highLightText", QStringLiteral("0B"));
    middle->addWidget(m_total);
    middle->addStretch();
    middle->addWidget(Label(m_create, "SpeedLabel", "subText", tr("Speed")));
    m_speed = Label(m_create, "Speed", "highLightText", tr("0 KB/S"));
    middle->addWidget(m_speed);
    create->addLayout(middle);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label(m_create, "savepathLabel0", "normalText", tr("save to:")));
    auto *pathFrame = new QWidget(m_create);
    pathFrame->setObjectName(QStringLiteral("pathframe"));
    pathFrame->setFixedHeight(32);
    auto *pathRow = new QHBoxLayout(pathFrame);
    pathRow->setContentsMargins(10, 0, 10, 0);
    m_path = Label(pathFrame, "savepathLabel1", "subText");
    m_path->setWordWrap(false);
    pathRow->addWidget(m_path, 1);
    auto *folder = new QPushButton(pathFrame);
    folder->setObjectName(QStringLiteral("selectFolderBtn"));
    folder->setFixedSize(32, 32);
    folder->setToolTip(tr("Show in folder"));
    pathRow->addWidget(folder);
    bottom->addWidget(pathFrame, 1);
    create->addLayout(bottom);
    auto *last = new QHBoxLayout;
    last->addStretch();
    m_mainBtn = new QPushButton(m_create);
    m_mainBtn->setObjectName(QStringLiteral("mainBtn"));
    m_mainBtn->setProperty("btnType", QStringLiteral("primarybtn"));
    m_mainBtn->setFixedSize(88, 32);
    last->addWidget(m_mainBtn);
    create->addLayout(last);
    column->addWidget(m_create);

    // The end: picture, outcome, figures, path, and Scan on success.
    m_done = new QWidget(m_root);
    m_done->setObjectName(QStringLiteral("createSuccContainer"));
    auto *done = new QHBoxLayout(m_done);
    done->setContentsMargins(40, 20, 20, 20);
    done->setSpacing(16);
    m_icon = new QLabel(m_done);
    m_icon->setObjectName(QStringLiteral("infoIcon"));
    m_icon->setFixedSize(54, 54);
    m_icon->setScaledContents(true);
    done->addWidget(m_icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    m_resultLabel = Label(m_done, "resultLabel", "normalText");
    m_resultLabel->setWordWrap(true);
    m_savedSize = Label(m_done, "savedSize", "subText");
    m_savedPath = Label(m_done, "savedPath", "subText");
    m_errorDesc = Label(m_done, "errorDesc", "redText");
    m_errorDesc->setWordWrap(true);
    for (QLabel *l : {m_resultLabel, m_savedSize, m_savedPath, m_errorDesc})
        texts->addWidget(l);
    m_buttons = new QWidget(m_done);
    m_buttons->setObjectName(QStringLiteral("btnContainer"));
    m_buttons->setFixedHeight(32);
    auto *buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    auto *scan = new QPushButton(tr("scan"), m_buttons);
    scan->setObjectName(QStringLiteral("viewFileBtn"));
    scan->setProperty("btnType", QStringLiteral("primarybtn"));
    scan->setFixedSize(88, 32);
    buttonRow->addWidget(scan);
    texts->addStretch();
    texts->addWidget(m_buttons);
    done->addLayout(texts, 1);
    column->addWidget(m_done);

    // Applied once the widgets have their names and properties, because a later change of a
    // property does not restyle a widget by itself.
    setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral(":/qss/createmirrordialog.qss")}));
    m_elapsed.start();
    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &CreateMirrorDialog::onProgressChangedSlot);
    // Covers every way the dialog can end, the Escape key included, and not just its own close
    // button.
    connect(this, &QDialog::finished, this, &CreateMirrorDialog::onDlgFinished);
    // Must come after all buttons exist, since it searches the children present at this moment.
    QMetaObject::connectSlotsByName(this);
}

CreateMirrorDialog::~CreateMirrorDialog() = default;

// The size limit must be set before this call, because the total is worked out from it. The total
// covers the device's bytes only, not the block and trailer that follow them in the file.
void CreateMirrorDialog::prepare(bool disk, const QString &displayName, quint64 deviceSize, const QString &targetPath)
{
    m_disk = disk;
    m_displayName = displayName;
    m_deviceSize = deviceSize;
    m_targetPath = targetPath;
    m_totalBytes = backup::ImageBodyBytes(deviceSize, m_sizeLimit);
    m_doneBytes = 0;
    m_unreadBytes = 0;
    m_userCancel = false;
    m_limitReached = false;
    m_finished = false;
    m_result = false;
    // Comes after the resets, since the page is filled from these members. The timer starts last,
    // so its first tick finds the new values.
    showState(Writing);
    m_timer->start();
}

// Touches no widget, only members that the timer slot reads later. After finish, or without data,
// it answers 1 and changes nothing, so a late report cannot alter the result page.
qint32 CreateMirrorDialog::OnEvent(IMDevice *, qint32 code, void *data)
{
    if (m_finished.load() || !data)
        return 1;
    const auto *p = static_cast<const MCallbackProgress *>(data);
    // A stopped image is kept only when the stop came from the size limit. A cancel wins over the
    // limit: if both happened, the answer is 0.
    if (code == MEvent_ImageStopped)
        return m_limitReached.load() && !m_userCancel.load() ? MImageStop_Keep : 0;
    if (code == MEvent_ImageUnreadBytes) {
        // The report holds a running total, so it replaces the old value instead of being added to
        // it.
        m_unreadBytes = p->done;
        return 1;
    }
    if (code != MEvent_ImageProgress)
        return 1;
    // p->done is where the chunk just written starts.
    m_doneBytes = qMin(p->done + backup::kChunkBytes, m_totalBytes.load());
    // With a limit of 100 MiB the chunk starting at 96 MiB does not count as beyond it, but the
    // one at 128 MiB does. A limit as large as the device is no limit.
    if (m_sizeLimit < m_deviceSize && p->done > m_sizeLimit)
        m_limitReached = true;
    return 1;
}

void CreateMirrorDialog::onProgressChangedSlot()
{
    // After a cancel the figures freeze, and the percentage left in the label is the one the
    // result page shows.
    if (m_userCancel.load())
        return;
    // Both values are read once, so all figures of one tick agree with each other.
    const quint64 d = m_doneBytes.load(), t = m_totalBytes.load();
    quint64 p = 0;
    if (d != 0 && t != 0)
        p = t < 100 ? d * 100 / t : d / (t / 100);
    m_bar->setValue(QtHelper::DisplayPercent(int(qMin<quint64>(p, 100))));
    if (t != 0) {
        // Whole hundredths of a percent, rounded down: 1 of 3 gives 3333, shown as 33.33%. So
        // 100.00% appears only when everything is done.
        const int hundredths = int(d * 10000 / t);
        m_progressDesc->setText(QString::number(hundredths / 100.0, 'f', 2) + QStringLiteral("%"));
        m_current->setText(QtHelper::FormatSize(qint64(d), true));
        m_total->setText(QtHelper::FormatSize(qint64(t), true));
    } else {
        m_progressDesc->setText(QStringLiteral("0%"));
        m_current->setText(QStringLiteral("0B"));
        m_total->setText(QStringLiteral("0B"));
    }
    const qint64 ms = m_elapsed.elapsed();
    // An average since the clock started in the constructor, not the speed of the moment:
    // 50,000,000 bytes in 2000 ms give 25,000,000 per second.
    if (ms > 0)
        m_speed->setText(QtHelper::FormatSize(qint64(double(d) * 1000.0 / double(ms)), true) + QStringLiteral("/S"));
}

void CreateMirrorDialog::finish(bool ok)
{
    // The exchange lets only the first call through, so the trailer is not written twice and a
    // shown result is not replaced.
    if (m_finished.exchange(true))
        return;
    m_timer->stop();
    m_result = ok;
    if (ok) {
        MirrorImageInfo info;
        info.deviceName = m_displayName;
        info.kind = m_disk ? 2 : 1;
        info.imagePath = m_targetPath;
        info.savedTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Read before the trailer is added, so the text gives the size without it, just as the
        // estimate in ImageFileBytes does.
        info.sizeText = QtHelper::FormatSize(QFileInfo(m_targetPath).size(), true);
        // An image whose trailer cannot be written counts as failed, even though its data was
        // complete, and it is not added to the list.
        if (!WriteMirrorTrailer(info))
            m_result = false;
        else
            mirror::AddListedImage(m_targetPath);
    }
    // Raises the figure to the total for a success, so the result page shows two equal sizes.
    // After a failure it keeps the last progress.
    if (m_result)
        m_doneBytes = m_totalBytes.load();
    showState(m_result ? Succeeded : Failed);
}

void CreateMirrorDialog::showState(State s)
{
    m_state = s;
    const QString savedSize = tr("finished:") + QtHelper::FormatSize(qint64(m_doneBytes.load()), true) + "/" +
                              QtHelper::FormatSize(qint64(m_totalBytes.load()), true);
    switch (s) {
    case Writing:
        // The width is the 500 of the inner frame plus two margins of 37. The frame's height of
        // 294 is the title bar's 54 plus the page's 240.
        setFixedSize(574, 368);
        m_root->setFixedSize(500, 294);
        m_title->setText(tr("create backup"));
        m_mainBtn->setText(tr("cancel"));
        m_create->show();
        m_create->setFixedSize(500, 240);
        m_done->hide();
        m_mainDesc->setText(m_disk ? tr("Creating an image of the disk %1, please wait...").arg(m_displayName)
                                   : tr("Creating an image of the partition %1, please wait...").arg(m_displayName));
        m_mainDesc->setToolTip(m_mainDesc->text());
        m_progressDesc->setText(QStringLiteral("0%"));
        m_path->setText(Elided(m_path, m_targetPath, 250));
        m_path->setToolTip(m_targetPath);
        m_bar->setRange(0, 100);
        m_bar->setValue(0);
        break;
    case Succeeded:
    case Failed: {
        const bool ok = s == Succeeded;
        // An image with stretches the disk did not give is no plain success:
        // a warning, which says how much of it is zeros instead of the disk's bytes.
        const quint64 unread = ok ? m_unreadBytes.load() : 0;
        m_icon->setPixmap(QPixmap(!ok     ? QStringLiteral(":/images/diskimage/backup_fail_icon.png")
                                  : unread ? QStringLiteral(":/images/diskimage/backup_warn_icon.png")
                                           : QStringLiteral(":/images/diskimage/backup_succ_icon.png")));
        m_title->setText(!ok ? tr("backup fail") : unread ? tr("Image created with unreadable parts") : tr("backup succ"));
        m_create->hide();
        m_done->show();
        m_resultLabel->setText(!ok     ? tr("create backup fail")
                               : unread ? tr("The image was created, but parts of the disk could not be read.")
                                        : tr("create backup succ"));
        // A failure takes its percentage from the progress label, which still holds the text of
        // the last tick.
        m_savedSize->setText(savedSize + "(" + (ok ? QStringLiteral("100%") : m_progressDesc->text()) + ")");
        m_savedPath->setText(QStringLiteral("%1%2").arg(tr("saved path:"), Elided(m_savedPath, m_targetPath, 350)));
        m_savedPath->setToolTip(m_targetPath);
        m_buttons->setVisible(ok);
        // Shown for a failure that is not a cancel, and for a success with unread bytes. A cancel
        // is told by the result line alone.
        m_errorDesc->setVisible((!ok && !m_userCancel.load()) || unread);
        // The warning's lines in the colour of a warning, not of a failure.
        m_errorDesc->setProperty("labelType", unread ? QStringLiteral("warnText") : QStringLiteral("redText"));
        // A changed property takes effect in the style sheet only after the widget has been
        // unpolished and polished again.
        m_errorDesc->style()->unpolish(m_errorDesc);
        m_errorDesc->style()->polish(m_errorDesc);
        // Replaces the general failure text set above, so this has to come after it.
        if (!ok && m_userCancel.load())
            m_resultLabel->setText(tr("backup was canceled"));
        else if (!ok)
            m_errorDesc->setText(QStringLiteral("%1: %2").arg(tr("error code"), tr("unknow error")));
        else if (unread)
            m_errorDesc->setText(tr("%1 (%2 bytes) could not be read and were written as zeros.")
                                     .arg(QtHelper::FormatSize(qint64(unread), true), QLocale().toString(unread)));
        if (!ok) {
            // A failed image is not listed and nothing is left at its name.
            m_savedPath->setText(
                QStringLiteral("%1 %2").arg(tr("Not saved:").trimmed(), Elided(m_savedPath, m_targetPath, 350)));
        }
        // As high as its texts need at the machine's own font (wrapped
        // lines included), and never lower than the usual layout.
        const int base = ok ? 178 : 156;
        // The texts and visible lines have just changed; without this the layout could still
        // answer with its old measurements.
        m_done->layout()->activate();
        // Wrapped labels grow taller as they get narrower, so the height is asked for at the real
        // width of 500 where the layout supports that.
        const int needed = m_done->layout()->hasHeightForWidth() ? m_done->layout()->heightForWidth(500)
                                                                  : m_done->layout()->sizeHint().height();
        // If a success needs 200 against the base of 178, extra is 22: the page becomes 200 high,
        // the frame 254 and the dialog 328.
        const int extra = std::max(0, needed - base);
        setFixedSize(574, (ok ? 306 : 284) + extra);
        m_root->setFixedSize(500, (ok ? 232 : 210) + extra);
        m_done->setFixedSize(500, base + extra);
        break;
    }
    }
    // Follows the resizing, because the position is worked out from the new width and height.
    centreOnDialogAncestor();
}

// Looks upwards for the nearest dialog and ignores other parents; without one the position stays
// as it is. Over a dialog 800 wide at x = 100, this one, 574 wide, goes to 100 + 113 = 213.
void CreateMirrorDialog::centreOnDialogAncestor()
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QDialog *>(w)) {
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            move(at.x() + (w->width() - width()) / 2, at.y() + (w->height() - height()) / 2);
            return;
        }
}

bool CreateMirrorDialog::isInDragArea(const QPoint &p)
{
    // Mapped from the inner frame because the shadow margins shift it. Only the upper 38 pixels of
    // the 54 high title bar count.
    const QRect strip(m_root->mapTo(this, QPoint(0, 0)), QSize(m_root->width(), 38));
    return strip.contains(p);
}

void CreateMirrorDialog::on_closeBtn_clicked()
{
    m_timer->stop();
    // Closing ends in onDlgFinished, which turns an early close into a cancel.
    close();
}

// Leaves the dialog open; the result page appears only when finish is called.
void CreateMirrorDialog::on_mainBtn_clicked() { m_userCancel = true; }

void CreateMirrorDialog::onDlgFinished(int)
{
    // Closing the result page is no cancel, since finish has already run by then.
    if (!m_finished.load())
        m_userCancel = true;
}

void CreateMirrorDialog::on_selectFolderBtn_clicked() { ShowInFileManager(m_targetPath); }

void CreateMirrorDialog::on_viewFileBtn_clicked()
{
    // Emitted before closing, so a directly connected receiver runs while the dialog is still
    // open.
    emit onScanMirror(m_targetPath);
    close();
}
