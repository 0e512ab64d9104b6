#include "MStartDialog.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

#include "AppServices.h"
#include "MMainDialog.h"
#include "SdkWrapper.h"
#include "StartupOption.h"

MStartDialog::MStartDialog(MMainDialog **mainWindowSlot, QWidget *parent)
    : QWidget(parent), m_slot(mainWindowSlot), m_label(new QLabel(tr("Loading devices..."), this))
{
    setObjectName("MStartDialog");
    setWindowTitle("Fennmark");
    resize(360, 160);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignCenter);

    ServerHost *host = ServerHost::instance();
    connect(host, &ServerHost::bestServerWasSelected, CloudConfig::instance(), &CloudConfig::start);
    connect(host, &ServerHost::bestServerWasSelected, MTallix::instance(), &MTallix::Init);
    // The usage records learn the remote configuration's test group once it is fetched.
    connect(CloudConfig::instance(), &CloudConfig::fetchFinished, MTallix::instance(), &MTallix::reportAbTest);
    connect(CloudConfig::instance(), &CloudConfig::finished, this, &MStartDialog::checkReady, Qt::QueuedConnection);
    connect(SdkWrapper::instance(), &SdkWrapper::deviceListReady, this, &MStartDialog::checkReady);
    SdkWrapper::instance()->startListing();
    host->startSelection();
}

void MStartDialog::checkReady()
{
    if (m_done || !SdkWrapper::instance()->isListed() || !ServerHost::instance()->isSelected() ||
        !CloudConfig::instance()->isFetched())
        return;
    m_done = true;
    disconnect(ServerHost::instance(), &ServerHost::bestServerWasSelected, CloudConfig::instance(), nullptr);
    disconnect(ServerHost::instance(), &ServerHost::bestServerWasSelected, MTallix::instance(), nullptr);

    auto *main = new MMainDialog;
    *m_slot = main;
    qDebug() << "Main window created";
    if (StartupOption::instance().id() == 4) {
        main->show();
        main->initDialog();
        deleteLater();
        return;
    }
    main->show();
    main->initDialog();
    close(); // delete-on-close; the main window is already up, so the loop goes on
}

void showStartDialogUnlessScanRequested(MStartDialog *dialog)
{
    if (StartupOption::instance().id() == 4)
        return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
