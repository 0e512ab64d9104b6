/*
 * Lists the partitions and disks and takes the picked one through the prompts to a written image.
 * backupUnit runs the steps in order, and a cancelled or refused step ends the attempt;
 * startBackup then runs SaveImage on a worker while a modal dialog shows its progress. The dialog
 * and the worker can end in either order, so onCreateDlgClose and onBackupFinished share
 * m_dialogClosed and m_worker to decide which of them disposes of the dialog. The device hold
 * taken for the copy lasts until the worker has ended, not just until the dialog closes.
 */
#include "TabPageCreateDiskBackup.h"

#include <QFileDialog>
#include <QScrollArea>
#include <QVBoxLayout>

#include "CreateMirrorDialog.h"
#include "ImageGroup.h"
#include "MBackupSizeDlg.h"
#include "MessageDialog.h"
#include "MirrorScanHelper.h"
#include "krinto/Krinto.h"

std::function<bool(TabPageCreateDiskBackup *, quint64, qint64 *)> TabPageCreateDiskBackup::askSize;
std::function<QString(TabPageCreateDiskBackup *)> TabPageCreateDiskBackup::askTarget;
std::function<void(TabPageCreateDiskBackup *, BackupTargetError)> TabPageCreateDiskBackup::showTargetError;
std::function<void(CreateMirrorDialog *)> TabPageCreateDiskBackup::dialogShown;

TabPageCreateDiskBackup::TabPageCreateDiskBackup(QWidget *parent) : TabPageBase(parent)
{
    setTabID(TabBtn_DiskBackup);
    m_contentLayout = MakeImagePageTemplate(this);
    m_content = m_contentLayout->parentWidget();
    m_partitions = new ImageGroup(m_content);
    m_disks = new ImageGroup(m_content);
    m_contentLayout->addWidget(m_partitions);
    m_contentLayout->addWidget(m_disks);
    m_contentLayout->addStretch();
    m_scanHelper = new MirrorScanHelper(this);
    connect(m_scanHelper, &MirrorScanHelper::onClickDisk, this, &TabPageBase::onClickDisk);
    connect(m_scanHelper, &MirrorScanHelper::onClickPartitions, this, &TabPageBase::onClickPartitions);
    connect(m_partitions, &ImageGroup::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
    connect(m_disks, &ImageGroup::clickedRefresh, this, &TabPageBase::onClickRefreshDisk);
    setWindowTitle(tr("Form"));
}

TabPageCreateDiskBackup::~TabPageCreateDiskBackup()
{
    // The dialog is the engine's callback: stop the writing and wait for it
    // before the dialog goes with the page.
    if (m_worker) {
        // Acts as a click on the dialog's main button. The wait that follows keeps the page's
        // members alive while backupJob still uses them.
        if (m_dialog)
            m_dialog->on_mainBtn_clicked();
        m_worker->wait();
        delete m_worker;
        SdkWrapper::instance()->releaseDevices(this);
    }
}

QString TabPageCreateDiskBackup::contentTitle()
{
    return tr("Select the partition or disk to be backed up, and create the mirror");
}

void TabPageCreateDiskBackup::retranslate()
{
    setWindowTitle(tr("Form"));
    m_partitions->retranslateUi();
    m_disks->retranslateUi();
    refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

// Rebuilds both groups from the engine's current lists; a missing list shows as "(0)" with no
// rows.
void TabPageCreateDiskBackup::refreshContent()
{
    SdkWrapper *sdk = SdkWrapper::instance();
    SdkWrapper::PartitionList *partitions = sdk ? sdk->partitionList() : nullptr;
    SdkWrapper::DiskList *disks = sdk ? sdk->diskList() : nullptr;

    m_partitions->clearItems();
    m_partitions->setHeader(tr("partitions list") + QStringLiteral(" (%1)").arg(partitions ? partitions->size() : 0),
                            true, false);
    if (partitions)
        for (const SdkWrapper::PartitionInfo &p : *partitions) {
            auto *row = new ImageSourceRow(p.displayName, p.size, false);
            // The row keeps a pointer into the engine's list, not a copy, so it is good only while
            // that list's records stay in place. The rows must be rebuilt when the list is
            // replaced.
            const SdkWrapper::PartitionInfo *record = &p;
            connect(row, &ImageSourceRow::clicked, this, [this, record] { onClickBackupPartition({record}); });
            m_partitions->addItem(row);
        }
    m_disks->clearItems();
    m_disks->setHeader(tr("disk list") + QStringLiteral(" (%1)").arg(disks ? disks->size() : 0), true, false);
    if (disks)
        for (const SdkWrapper::DiskInfo &d : *disks) {
            auto *row = new ImageSourceRow(d.displayName, d.size, true);
            const SdkWrapper::DiskInfo *record = &d;
            connect(row, &ImageSourceRow::clicked, this, [this, record] { onClickBackupDisk(record); });
            m_disks->addItem(row);
        }
}

void TabPageCreateDiskBackup::onClickBackupDisk(const SdkWrapper::DiskInfo *disk)
{
    if (disk)
        backupUnit(*disk);
}

// Only the first partition of the list is imaged; an empty list or a null first entry does
// nothing.
void TabPageCreateDiskBackup::onClickBackupPartition(QList<const SdkWrapper::PartitionInfo *> partitions)
{
    if (!partitions.isEmpty() && partitions.first())
        backupUnit(*partitions.first());
}

void TabPageCreateDiskBackup::backupUnit(const SdkWrapper::StorageUnitBase &record)
{
    // A record of a list being read again may name a unit that is gone.
    if (!record.unit || busy || m_worker || !SdkWrapper::instance()->isReady())
        return;
    // The prompts below wait for the user with the unit in hand.
    const SdkWrapper::DeviceHold hold;
    // The signed cast turns a size with the top bit set into a negative number, so it is refused
    // together with 0.
    if (qint64(record.unit->GetSize()) <= 0) {
        MessageDialog::showMessage(this, MessageDialog::Warning, tr("error title"),
                                   tr("The device has no medium. Please connect it and try again."), false, {tr("ok")});
        return;
    }
    if (!askBackupSize(record.unit))
        return;
    // The save dialog does not ask about an existing file; whatever path it returns goes through
    // CheckBackupTarget below.
    const QString target = askTarget ? askTarget(this)
                                     : QFileDialog::getSaveFileName(
                                           this, tr("Please select the storage path of the disk image file!"),
                                           QStringLiteral("device.img"), QStringLiteral("Device Image (*.img)"),
                                           nullptr, QFileDialog::DontConfirmOverwrite);
    if (target.isEmpty())
        return;
    m_targetPath = target;
    const BackupTargetError error = CheckBackupTarget(target, BackupSourceOf(record.unit), quint64(sizeLimit));
    if (error != kTargetOk) {
        if (showTargetError)
            showTargetError(this, error);
        else
            MessageDialog::showMessage(this, MessageDialog::Error, tr("error title"), BackupTargetErrorText(error),
                                       false, {tr("ok")});
        return;
    }
    startBackup(record);
}

// Stores the answer in sizeLimit only when the user accepts, so a cancelled question keeps the
// former limit.
bool TabPageCreateDiskBackup::askBackupSize(IMDevice *unit)
{
    qint64 chosen = 0;
    bool accepted = false;
    if (askSize) {
        accepted = askSize(this, unit->GetSize(), &chosen);
    } else {
        MBackupSizeDlg dialog;
        if (auto *owner = qobject_cast<MWinFrameBase *>(window()))
            dialog.darkenOwner(owner);
        dialog.setTotalSize(qint64(unit->GetSize()));
        dialog.centreOn(window(), 0);
        dialog.exec();
        accepted = dialog.accepted;
        chosen = dialog.chosenSize;
        dialog.undarkenOwner();
    }
    if (accepted)
        sizeLimit = chosen;
    return accepted;
}

void TabPageCreateDiskBackup::startBackup(const SdkWrapper::StorageUnitBase &record)
{
    // backupJob takes its unit, path and callback from members, so these have to be set before
    // start() and must not change while the worker runs.
    m_result = false;
    m_unit = record.unit;
    // The copy reads the unit until its worker ends.
    SdkWrapper::instance()->holdDevices(this);
    m_dialogClosed = false;
    auto *dialog = new CreateMirrorDialog(this);
    m_dialog = dialog;
    m_callback = dialog;
    dialog->setSizeLimit(quint64(qMax<qint64>(0, sizeLimit)));
    connect(dialog, &QDialog::finished, this, &TabPageCreateDiskBackup::onCreateDlgClose);
    connect(dialog, &CreateMirrorDialog::onScanMirror, m_scanHelper, &MirrorScanHelper::onScanBackup);
    dialog->prepare(record.isDisk(), record.displayName, record.unit->GetSize(), m_targetPath);
    m_worker = new MThread<TabPageCreateDiskBackup>(this, &TabPageCreateDiskBackup::backupJob);
    // Connected before start(), so that a very short copy cannot end unnoticed. The queued
    // connection brings the slot to the page's thread, where the dialog may be touched.
    connect(m_worker, &QThread::finished, this, &TabPageCreateDiskBackup::onBackupFinished, Qt::QueuedConnection);
    m_worker->start();
    busy = true;
    // exec() blocks, so the call is queued and runs inside the dialog's own event loop. The
    // function is tested again there because it may have been cleared in between.
    if (dialogShown)
        QMetaObject::invokeMethod(this, [dialog] { if (dialogShown) dialogShown(dialog); }, Qt::QueuedConnection);
    dialog->exec();
    busy = false;
}

// Runs on the worker thread. SaveImage takes a pointer to the path, so it gets a local copy
// instead of the member; the result crosses back through the atomic m_result.
void TabPageCreateDiskBackup::backupJob()
{
    QString target = m_targetPath;
    m_result = m_unit->SaveImage(&target, m_callback);
}

void TabPageCreateDiskBackup::onBackupFinished()
{
    if (!m_worker)
        return;
    // QThread emits finished shortly before the thread has really ended; deleting it without this
    // wait could destroy a running thread.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    m_unit = nullptr;
    SdkWrapper::instance()->releaseDevices(this);
    if (!m_dialog)
        return;
    // With the dialog still open, it is told the result and goes later through onCreateDlgClose.
    // If it was closed first, it was kept as the worker's callback and can go now.
    if (!m_dialogClosed)
        m_dialog->finish(m_result.load());
    else
        m_dialog->deleteLater();
}

void TabPageCreateDiskBackup::onCreateDlgClose()
{
    m_dialogClosed = true;
    // While the worker exists the dialog must stay, since SaveImage still calls into it.
    // deleteLater is used because this slot runs from the dialog's own finished signal, inside
    // exec().
    if (!m_worker && m_dialog)
        m_dialog->deleteLater();
}
