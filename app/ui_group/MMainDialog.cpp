#include "MMainDialog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "AppGlobals.h"
#include "AppServices.h"
#include "MFun.h"
#include "MMessageDlg.h"
#include "QtHelper.h"
#include "SdkWrapper.h"
#include "StartupOption.h"
#include "krinto/Krinto.h"

MMainDialog::MMainDialog(QWidget *parent)
    : QWidget(parent), m_status(new QLabel(this)), m_rightsNotice(new QLabel(this)),
      m_devices(new QListWidget(this)), m_folders(new QListWidget(this))
{
    setObjectName("MMainDialog");
    setWindowTitle("Fennmark");
    resize(720, 520);
    auto *layout = new QVBoxLayout(this);
    // Without the right to read disks the window says so first, in plain
    // words, and how to get it; what the user can read is still listed.
    m_status->setObjectName("status");
    m_rightsNotice->setObjectName("rightsNotice");
    m_rightsNotice->setWordWrap(true);
    m_rightsNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_rightsNotice->setStyleSheet("QLabel#rightsNotice { background: #fff4d6; color: #3d2b00;"
                                  " border: 1px solid #e0b040; border-radius: 4px; padding: 10px; }");
    m_rightsNotice->setText(
        tr("<b>Your disks cannot be read without administrator rights.</b><br>"
           "Fennmark only reads disks and never changes them, but the system lets only an administrator "
           "read them. To search a disk for deleted files, close Fennmark and start it again, then enter "
           "the administrator password when you are asked for it. From a terminal you can also start it with:"
           "<br><tt>sudo %1</tt><br>"
           "Until then you can still open disk images and search the folders listed below.")
            .arg(QCoreApplication::applicationFilePath().toHtmlEscaped()));
    m_rightsNotice->setVisible(AppGlobals::instance().diskRightsMissing);
    layout->addWidget(m_rightsNotice);
    layout->addWidget(new QLabel(tr("Devices"), this));
    layout->addWidget(m_devices, 2);
    layout->addWidget(new QLabel(tr("Folders"), this));
    m_folders->setObjectName("folders");
    layout->addWidget(m_folders, 1);
    layout->addWidget(m_status);
    auto *about = new QPushButton(tr("About"), this);
    about->setObjectName("about");
    connect(about, &QPushButton::clicked, this, [this]() {
        MMessageDlg box(this);
        box.setTitle(tr("About Fennmark"));
        box.setMessage(tr("Fennmark file recovery\nVersion %1").arg(AppGlobals::instance().appVersion));
        box.hideCancelButton();
        box.ask();
    });
    // Disk images are read with the user's own rights, so they open with or
    // without administrator rights.
    auto *openImage = new QPushButton(tr("Open disk image..."), this);
    openImage->setObjectName("openImage");
    connect(openImage, &QPushButton::clicked, this, [this]() {
        const QString path = QFileDialog::getOpenFileName(this, tr("Open disk image"), MFun::GetDocumentsPath());
        if (!path.isEmpty())
            SdkWrapper::instance()->loadImage(path);
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openImage);
    buttons->addStretch(1);
    buttons->addWidget(about);
    layout->addLayout(buttons);
    connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, this, &MMainDialog::fillDevices);
    fillDevices();
    fillFolders();
    MMsgServer::instance().AddProcessor(this);
}

void MMainDialog::fillDevices()
{
    m_devices->clear();
    for (IMDevice *device : SdkWrapper::instance()->devices()) {
        const QString text = QString("%1  %2  %3")
                                 .arg(device->GetDisplayName(), device->GetPath(),
                                      QtHelper::FormatSize(static_cast<qint64>(device->GetSize()), true));
        m_devices->addItem(text);
    }
    // An empty list never stands alone: without rights it says why.
    if (AppGlobals::instance().diskRightsMissing)
        m_status->setText(m_devices->count() == 0
                              ? tr("No disks listed: reading disks needs administrator rights")
                              : tr("%1 disk images; reading disks needs administrator rights")
                                    .arg(m_devices->count()));
    else
        m_status->setText(tr("%1 devices").arg(m_devices->count()));
}

void MMainDialog::fillFolders()
{
    m_folders->clear();
    const QPair<QString, QString> folders[] = {
        {tr("Desktop"), MFun::GetDesktopPath()},
        {tr("Documents"), MFun::GetDocumentsPath()},
        {tr("Downloads"), MFun::GetDownloadPath()},
    };
    for (const auto &f : folders) {
        const QFileInfo info(f.second);
        if (!f.second.isEmpty() && info.isDir() && info.isReadable())
            m_folders->addItem(QString("%1  %2").arg(f.first, QDir::toNativeSeparators(f.second)));
    }
}

void MMainDialog::initDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    StartupOption &option = StartupOption::instance();
    switch (option.id()) {
    case 4: handleScanTarget(option.argument()); break;
    case 6: handleShredTarget(option.argument()); break;
    case 5: QTimer::singleShot(5000, this, []() {}); break;
    case 1: qDebug() << "Start option: expert mode"; break;
    case 2: qDebug() << "Start option: feedback window"; break;
    default: break;
    }
    option.set(0, QString());
}

bool MMainDialog::acceptsTarget() { return !m_busy; }

void MMainDialog::handleScanTarget(const QString &text)
{
    if (text.size() <= 2)
        return;
    QString target;
    if (text == "$recyclebin" || text == "$raw")
        target = text;
    else if (QFileInfo(text).isDir())
        target = text;
    // "$wechat" and "$qq" name the messengers' folders once the shell folders know them.
    if (target.isEmpty()) {
        qDebug().noquote() << "Scan target ignored: " + text;
        return;
    }
    qDebug().noquote() << "Scan target: " + target;
    m_status->setText(tr("Scan requested: %1").arg(target));
}

void MMainDialog::handleShredTarget(const QString &text)
{
    QStringList kept;
    if (text == "$recyclebin") {
        kept << text;
    } else {
        for (QString path : text.split('|', Qt::SkipEmptyParts)) {
            path = QDir::toNativeSeparators(path);
            if (path.size() > 1 && path.endsWith(QDir::separator()))
                path.chop(1);
            if (QFileInfo::exists(path))
                kept << path;
        }
    }
    qDebug().noquote() << "Shred target: " + kept.join('|');
}

void MMainDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit sigInitDialog();
    if (LoadConversionTracker(ConversionTracker()))
        TrackConversionEvent(ConversionTracker(), "launch", QString(), QString(), 0, QString());
}
