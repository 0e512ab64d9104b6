#include "MMainDialog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "AppServices.h"
#include "QtHelper.h"
#include "SdkWrapper.h"
#include "StartupOption.h"
#include "krinto/Krinto.h"

MMainDialog::MMainDialog(QWidget *parent)
    : QWidget(parent), m_status(new QLabel(this)), m_devices(new QListWidget(this))
{
    setObjectName("MMainDialog");
    setWindowTitle("Fennmark");
    resize(720, 480);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Devices"), this);
    layout->addWidget(title);
    layout->addWidget(m_devices, 1);
    layout->addWidget(m_status);
    fillDevices();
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
    m_status->setText(tr("%1 devices").arg(m_devices->count()));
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
