/*
 * Runs a RecoveryJob on a worker thread and shows its progress in a modal window. The constructor
 * builds the window, connects the signals, sets up the job and starts the thread. The job's
 * callbacks emit signals that carry progress and file names to slots in the window's thread, and
 * the worker waits for each of those slots to return. When the job ends, its error code is
 * delivered first, then a queued finish signal makes the window copy the results and close.
 * runModal keeps showing the window until that has happened, and its caller reads the public
 * results afterwards.
 */
#include "MRecoveryProcessDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "DiskInfoForReport.h"
#include "FmResources.h"
#include "MElidedLabel.h"
#include "MFun.h"
#include "MMessageDlg.h"
#include "QtHelper.h"
#include "RecoveryWidgets.h"
#include "telemetry/MTallix.h"

using recoveryui::label;

// closePromptAnswer is looked up at each press of the close button. The three repair hooks are
// read once, in the constructor, so they must be set before a dialog is created.
std::function<bool(MRecoveryProcessDlg *)> MRecoveryProcessDlg::closePromptAnswer;
std::function<QByteArray(MFileID)> MRecoveryProcessDlg::repairedDataLookup;
std::function<bool(MFileID, const QString &)> MRecoveryProcessDlg::repairRequest;
std::function<void(MRecoveryProcessDlg *)> MRecoveryProcessDlg::connectFixFinish;

bool MRecoveryProcessDlg::writesRepairedDocuments()
{
    // Only "0", with or without blanks around it, turns this off; a missing or empty setting
    // leaves it on.
    return MFun::GetConfigValue(QStringLiteral("recover_repaired_documents")).trimmed() != QLatin1String("0");
}

MRecoveryProcessDlg::MRecoveryProcessDlg(DiskInfoForReport *reportInfo, bool shadowCopyFlag, qint64 scanFileCount,
                                         qint64 scanFileSize, QList<MFileID> ids, qint64 totalSize,
                                         QString savePath, QWidget *parent,
                                         recovery::RecoveryJob::ManagerLookup lookup)
    : MWin(parent), m_savePath(savePath), m_totalSize(totalSize), m_scanFileCount(scanFileCount),
      m_scanFileSize(scanFileSize), m_shadowCopyFlag(shadowCopyFlag), m_reportInfo(reportInfo)
{
    FmInitResources();
    setObjectName(QStringLiteral("MRecoveryProcessDlg"));
    setWindowTitle(tr("Recover files"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QFrame *title = recoveryui::titleBar(this, "TitleFrame", tr("Recover files"), QMargins(20, 0, 6, 0));
    column->addWidget(title);

    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyColumn->setSpacing(20);
    bodyColumn->setContentsMargins(20, 20, 20, 30);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(label(body, "Recovering", tr("Recovering:")));
    m_fileName = label(body, "FileName");
    // The name takes the width its row has left over, and slotRecoverFileName shortens each name
    // to that width.
    m_fileName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_fileName->setMinimumWidth(50);
    nameRow->addWidget(m_fileName, 1);
    bodyColumn->addLayout(nameRow);
    m_progress = new QProgressBar(body);
    m_progress->setObjectName(QStringLiteral("RecoveryProgress"));
    m_progress->setFixedHeight(12);
    // The bar's own text is off because m_percentLabel lies over it and shows the percentage with
    // two decimals.
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    bodyColumn->addWidget(m_progress);
    auto *countRow = new QHBoxLayout;
    countRow->setSpacing(2);
    countRow->addWidget(label(body, "RestoredText", tr("Restored")));
    m_count = label(body, "Count", QStringLiteral("0"));
    countRow->addWidget(m_count);
    countRow->addWidget(label(body, "TotalSizeText", tr("files, Total size (")));
    m_totalSizeLabel = label(body, "TotalSize", QtHelper::FormatSize(0, true));
    countRow->addWidget(m_totalSizeLabel);
    countRow->addWidget(label(body, "TotalSizeText_2", QStringLiteral(")")));
    countRow->addWidget(label(body, "SpeedNote", tr(",Speed")));
    m_speed = label(body, "Speed", QStringLiteral(" 0KB/S"));
    m_speed->setMinimumWidth(100);
    countRow->addWidget(m_speed);
    countRow->addStretch();
    bodyColumn->addLayout(countRow);

    auto *pathFrame = new QFrame(body);
    pathFrame->setObjectName(QStringLiteral("frame"));
    pathFrame->setFixedHeight(32);
    auto *pathRow = new QHBoxLayout(pathFrame);
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->addWidget(label(pathFrame, "SaveToText", tr("Save To:")));
    auto *pathButton = new MClickFrame(pathFrame);
    pathButton->setObjectName(QStringLiteral("PathFrame"));
    pathButton->setFixedHeight(32);
    auto *pathInner = new QHBoxLayout(pathButton);
    pathInner->setContentsMargins(10, 0, 5, 0);
    // Cut in its middle only when the box has no room for all of it, at the
    // width the label has once laid out.
    auto *path = new MElidedLabel(pathButton, Qt::ElideMiddle);
    path->setObjectName(QStringLiteral("Path"));
    path->setMinimumWidth(0);
    // With the width hint ignored, a long path cannot widen the window; it is cut to the room
    // there is.
    path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    path->setText(m_savePath);
    m_path = path;
    pathInner->addWidget(m_path, 1);
    auto *folderImage = label(pathButton, "SelectImage");
    folderImage->setFixedSize(32, 32);
    pathInner->addWidget(folderImage);
    pathRow->addWidget(pathButton, 1);
    bodyColumn->addWidget(pathFrame);
    column->addWidget(body, 1);

    // A child of the dialog rather than of the bar, and in no layout: resizeEvent and showEvent
    // place it.
    m_percentLabel = new QLabel(this);
    m_percentLabel->setObjectName(QStringLiteral("percentLabel"));
    m_percentLabel->setAlignment(Qt::AlignCenter);

    // The rules find their widgets by object name, so a renamed widget loses its style without any
    // error.
    setStyleSheet(
        QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#CloseButton")) +
        QStringLiteral("QLabel#TitleName { color: #20B7F8; font-size: 14px; font-weight: bold; }"
                       "QLabel#Count, QLabel#TotalSize, QLabel#Speed { color: #23D6A0; }"
                       "QLabel#RestoredText, QLabel#TotalSizeText, QLabel#TotalSizeText_2, QLabel#SpeedNote,"
                       " QLabel#SaveToText, QLabel#Path { color: #888888; }"
                       "QLabel#Recovering { color: #111111; font-size: 14px; }"
                       "QLabel#FileName { color: #111111; }"
                       "QLabel#percentLabel { color: #111111; font-size: 9px; }"
                       "QProgressBar#RecoveryProgress { border: none; border-radius: 5px; background: #EDEFF2; }"
                       "QProgressBar#RecoveryProgress::chunk { border-radius: 5px; background: #23D6A0; }"
                       "QFrame#PathFrame { border: 1px solid rgb(220,220,220); border-radius: 4px; }"
                       "QFrame#PathFrame:hover { border: 1px solid #23D6A0; }"
                       "QLabel#SelectImage { border: none; image: url(:/images/path_folder_n.png); }"
                       "QFrame#PathFrame:hover QLabel#SelectImage { image: url(:/images/path_folder_h.png); }"));
    // Connected by hand because the button is named PathFrame, which does not match the slot's
    // name.
    connect(pathButton, &MClickFrame::click, this, &MRecoveryProcessDlg::on_SelectFolder_clicked);
    // Attaches on_CloseButton_clicked by object name, so the title bar and its children must exist
    // by now.
    QMetaObject::connectSlotsByName(this);
    useDefaultBackground();
    setTitleWidget(title);
    resize(500, 252);
    disableResize();

    // Blocking makes the worker wait until the slot has run, so updates cannot pile up in the
    // event queue. It also means these signals must not be emitted from the window's own thread,
    // which would deadlock, and that the window's thread must handle events while the worker runs.
    connect(this, &MRecoveryProcessDlg::recoverProgress, this, &MRecoveryProcessDlg::slotRecoverProgress,
            Qt::BlockingQueuedConnection);
    connect(this, &MRecoveryProcessDlg::recoverFileName, this, &MRecoveryProcessDlg::slotRecoverFileName,
            Qt::BlockingQueuedConnection);
    connect(this, &MRecoveryProcessDlg::deviceError, this, &MRecoveryProcessDlg::slotTargetDeviceError,
            Qt::BlockingQueuedConnection);
    // Queued, so the worker does not wait for the window to close and can end by itself.
    connect(this, &MRecoveryProcessDlg::recoverFinish, this, &MRecoveryProcessDlg::slotRecoverFinish,
            Qt::QueuedConnection);

    m_job = std::make_unique<recovery::RecoveryJob>(std::move(ids), savePath, std::move(lookup));
    // The job calls these two on the worker thread; they only emit, and the connections above move
    // the work to the window's thread.
    m_job->onProgress = [this](const recovery::Progress &p) {
        emit recoverProgress(p.bytes, p.files, p.deltaBytes, p.deltaNs);
    };
    m_job->onFileName = [this](const QString &name) { emit recoverFileName(name); };
    //: How a recovered file that could not be read whole is named: %1 is its
    //: name without the extension, which follows. No slashes in it.
    m_job->incompleteForm = tr("%1 (incomplete)");
    //: How a recovered file is named whose later parts were read from where
    //: they were guessed to lie after a format: %1 is its name without the
    //: extension, which follows. No slashes in it.
    m_job->unverifiedForm = tr("%1 (unverified)");
    // If the setting is off, the job gets neither the lookup nor the waiter, and files are written
    // from their raw data.
    if (writesRepairedDocuments()) {
        m_job->findRepaired = repairedDataLookup;
        m_job->requestRepair = repairRequest;
        m_job->fixWaiter = &m_fixWaiter;
        if (connectFixFinish)
            connectFixFinish(this);
    }
    // Comes last because the worker uses the job, its callbacks and the fix waiter as soon as it
    // runs.
    m_thread = new MThread<MRecoveryProcessDlg>(this, &MRecoveryProcessDlg::recoverThreadRun, this);
    m_thread->start();
    m_thread->waitStarted();
}

MRecoveryProcessDlg::~MRecoveryProcessDlg()
{
    // The worker may be waiting for this thread to run one of its slots.
    m_job->stop = true;
    // A plain wait could hang for good: the worker may sit in a blocking signal that only this
    // thread can answer. Short waits with event handling in between let it get on to the stop
    // flag. The thread has to be over before m_job and m_fixWaiter, which it uses, are destroyed.
    while (!m_thread->wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void MRecoveryProcessDlg::setKeepTree(bool on) { m_job->keepTree = on; }
void MRecoveryProcessDlg::setByType(bool on) { m_job->byType = on; }
void MRecoveryProcessDlg::requestStop() { m_job->stop = true; }

void MRecoveryProcessDlg::recoverThreadRun()
{
    m_job->run();
    // This connection blocks, so errorCode is set in the window before the finish signal is even
    // posted.
    if (m_job->errorCode > 0)
        emit deviceError(m_job->errorCode);
    // Runs on the worker thread, after run() has returned and before the window can learn of the
    // end, so it must not touch widgets.
    reportRecoveryComplete();
    emit recoverFinish();
}

void MRecoveryProcessDlg::reportRecoveryComplete()
{
    QStringList suffixes;
    int total = 0;
    for (const QString &s : m_job->extensions) {
        // An extension above 16 characters is passed over, but the first one that would take the
        // sum past 1000 ends the list. At 995 characters, one of 5 still fits and one of 6 stops
        // the loop, even if shorter ones follow.
        if (s.size() > 16)
            continue;
        if (total + s.size() > 1000)
            break;
        total += s.size();
        suffixes << s;
    }
    // Without report info only the extensions are sent, and the shadow copy flag is left out.
    const QStringList tags = m_reportInfo ? m_reportInfo->tags(m_shadowCopyFlag, suffixes) : suffixes;
    MTallix::instance()->reportFunctionUsage(9, QString::number(m_scanFileSize), QString::number(m_scanFileCount),
                                             QString::number(m_totalSize), QString::number(m_job->checkedCount), tags,
                                             QString(), QString(), 0, 0);
}

void MRecoveryProcessDlg::runModal()
{
    // exec() also returns when the close button hides the window, so the window is shown again
    // until slotRecoverFinish has set m_finished. That holds after "Stop recovery" too, while the
    // worker winds down.
    while (!m_finished.load())
        exec();
    m_thread->wait();
}

void MRecoveryProcessDlg::slotRecoverProgress(qint64 restoreSize, qint64 restoreCount, qint64 writeSize,
                                              qint64 writeTime)
{
    m_count->setText(QString::number(restoreCount));
    // This label has no member of its own and is found by the object name given in the
    // constructor. Its text changes between "file" and "files" with the count.
    if (auto *files = findChild<QLabel *>(QStringLiteral("TotalSizeText")))
        files->setText(restoreCount == 1 ? tr("file, Total size (") : tr("files, Total size ("));
    m_totalSizeLabel->setText(QtHelper::FormatSize(restoreSize, true));
    // With 512 of 2048 bytes done this gives 25.00%. The sum is done in double, so large byte
    // counts do not overflow when multiplied by 100, and a total of 0 shows 0% instead of dividing
    // by it.
    const float percent = m_totalSize > 0 ? float(double(restoreSize) * 100.0 / double(m_totalSize)) : 0.0f;
    // The bar takes whole numbers, so 99.9 shows as 99; the label keeps the decimals.
    m_progress->setValue(qBound(0, int(percent), 100));
    m_percentLabel->setText(QString::asprintf("%0.2f%%", double(percent)));
    // writeTime is in nanoseconds: 1048576 bytes in 500000000 ns give 2097152 bytes per second.
    // Both values cover the latest step, not the whole run. A time of 0 shows no speed, as there
    // is nothing to divide by.
    m_speed->setText(writeTime != 0
                         ? " " + QtHelper::FormatSize(qint64(double(writeSize) * 1e9 / double(writeTime)), true) + "/S"
                         : QStringLiteral(" 0KB/S"));
}

void MRecoveryProcessDlg::slotRecoverFileName(QString name)
{
    // Cut to the label's present width; the tooltip keeps the full name.
    m_fileName->setText(recoveryui::elideMiddle(name, font(), m_fileName->width()));
    m_fileName->setToolTip(name);
}

void MRecoveryProcessDlg::slotTargetDeviceError(int er) { errorCode = er; }

// The job was given the address of this same waiter, so this is how the end of a repair reaches
// the running job.
void MRecoveryProcessDlg::slotFixFinish(MFileID fid) { m_fixWaiter.fixed(fid); }

// Runs in the window's thread after run() has returned, so the worker no longer changes the fields
// copied here. errorCode is not among them because slotTargetDeviceError has already set it.
void MRecoveryProcessDlg::slotRecoverFinish()
{
    restoredBytes = m_job->completedBytes;
    restoredCount = m_job->completedFiles;
    checkedCount = m_job->checkedCount;
    previewOkCount = m_job->previewOkCount;
    previewFailedCount = m_job->previewFailedCount;
    headerOkCount = m_job->headerOkCount;
    headerMismatchCount = m_job->headerMismatchCount;
    finishedCount = int(m_job->completedFiles);
    failedFiles = m_job->failedFiles;
    incompleteFiles = m_job->incompleteFiles;
    unverifiedFiles = m_job->unverifiedFiles;
    mismatchedFiles = m_job->mismatchedFiles;
    notStartedCount = m_job->notStarted;
    removedLeftovers = m_job->removedLeftovers;
    // Set before close(), because runModal tests it as soon as exec() returns and would otherwise
    // show the window again.
    m_finished = true;
    close();
}

void MRecoveryProcessDlg::on_CloseButton_clicked()
{
    // Hides the window behind the prompt. The worker goes on writing meanwhile, and its blocking
    // signals are answered by the prompt's event loop. Once this slot returns, runModal shows the
    // window again unless the job ended in the meantime.
    close();
    bool carryOn = false;
    if (closePromptAnswer) {
        carryOn = closePromptAnswer(this);
    } else {
        std::unique_ptr<MMessageDlg> prompt(newClosePrompt(this));
        carryOn = prompt->ask();
    }
    // Only raises the stop flag; the window still closes through slotRecoverFinish, with the
    // results of what was done so far.
    if (!carryOn)
        requestStop();
}

MMessageDlg *MRecoveryProcessDlg::newClosePrompt(QWidget *parent)
{
    auto *prompt = new MMessageDlg(parent);
    prompt->setTitle(tr("Close prompt"));
    prompt->setIcon(QStringLiteral(":/images/note/recover_note.png"));
    // The button texts are the cancel one first, then the confirming one, so a true answer from
    // ask() means carry on. Swapping them would turn "Continue recovery" into a stop.
    prompt->setMessage(tr("Data recovery is currently in progress, Closing the software will result in file loss, "
                          "It is recommended to continue recovery."),
                       tr("Stop recovery"), tr("Continue recovery"));
    return prompt;
}

// Despite its name this does not change the target: it opens the save folder of the running job.
void MRecoveryProcessDlg::on_SelectFolder_clicked() { recoveryui::openFolderAsDesktopUser(m_savePath); }

void MRecoveryProcessDlg::resizeEvent(QResizeEvent *event)
{
    MWin::resizeEvent(event);
    // The bar's geometry is relative to the body widget, while the label belongs to the dialog, so
    // the body's position is added. A bar at (20, 50) in a body at (0, 40) puts the label at (20,
    // 90). This works only while the body is a direct child of the dialog.
    m_percentLabel->setGeometry(m_progress->geometry().translated(m_progress->parentWidget()->pos()));
    m_percentLabel->raise();
}

void MRecoveryProcessDlg::showEvent(QShowEvent *event)
{
    MWin::showEvent(event);
    // Repeated here because the layout can settle the bar's place when the window is shown,
    // without a resize of the window itself.
    m_percentLabel->setGeometry(m_progress->geometry().translated(m_progress->parentWidget()->pos()));
    m_percentLabel->raise();
}
