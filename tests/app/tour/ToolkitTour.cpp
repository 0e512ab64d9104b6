// The frameless window bases and the two message boxes.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "MCheckBox.h"
#include "MDialogFrame.h"
#include "MRoundProgress.h"
#include "MScanNotices.h"
#include "InstanceWindowCommands.h"
#include "MMessageDlg.h"
#include "MWaitDialogs.h"
#include "MLanguage.h"
#include "MWin.h"
#include "QtHelper.h"
#include "MessageDialog.h"
#include "ShadowDialogBase.h"
#include "MMsg.h"
#include "Tour.h"

namespace {
QWidget *titled(QWidget *window, QBoxLayout *layout, const QString &title, const QString &text)
{
    auto *titleLabel = new QLabel(title, window);
    titleLabel->setObjectName(QStringLiteral("Title"));
    titleLabel->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600; color: #111111; padding: 14px 20px;"));
    auto *body = new QLabel(text, window);
    body->setWordWrap(true);
    body->setStyleSheet(QStringLiteral("font-size: 14px; color: #111111; padding: 0 20px;"));
    layout->addWidget(titleLabel);
    layout->addWidget(body, 1);
    return titleLabel;
}
} // namespace

FM_TOUR_WINDOW(message_box)
{
    auto *box = new MMessageDlg(nullptr);
    box->setTitle(QStringLiteral("Stop scanning?"));
    box->setIcon(QStringLiteral(":/images/note/medium_risk.png"));
    box->setMessage(QStringLiteral("The scan has not finished. Files found so far stay in the list, but some lost "
                                   "files may not be found yet."),
                    QStringLiteral("Keep scanning"), QStringLiteral("Stop"));
    return box;
}

// An ordinary user's start handed files to shred to the Veskar that runs
// for that user with administrator rights, which does not take them.
FM_TOUR_WINDOW(shred_not_taken) { return MakeShredNotTakenBox(); }

// The user's own Veskar, asked to give way to one started with
// administrator rights for that user, while it lists found files or scans.
FM_TOUR_WINDOW(give_way_found_files) { return MakeGiveWayBox(nullptr, GiveWayLoss::FoundFiles); }
FM_TOUR_WINDOW(give_way_scanning) { return MakeGiveWayBox(nullptr, GiveWayLoss::Scan); }
// In German, whose texts are the longest of the shipped languages: the box
// grows to hold them.
FM_TOUR_WINDOW(give_way_found_files_de)
{
    QtHelper::SetLanguageID(6, false);
    QWidget *box = MakeGiveWayBox(nullptr, GiveWayLoss::FoundFiles);
    QtHelper::SetLanguageID(1, false);
    return box;
}

// What root's window says of a scan target it did not scan for a program
// of the user's (each outcome), and of a folder that does not exist.
FM_TOUR_WINDOW(target_refused_not_readable)
{
    return MakeTargetRefusalBox(nullptr, QStringLiteral("/home/ana/Private/Tax 2024"), mmsg::kTargetNotReadable);
}
FM_TOUR_WINDOW(target_refused_no_answer)
{
    return MakeTargetRefusalBox(nullptr, QStringLiteral("/media/ana/NAS/Photos"), mmsg::kTargetNoAnswer);
}
FM_TOUR_WINDOW(target_refused_whole_drive)
{
    return MakeTargetRefusalBox(nullptr, QStringLiteral("/media/ana/USB STICK"), mmsg::kTargetWholeDrive);
}
FM_TOUR_WINDOW(target_refused_busy)
{
    return MakeTargetRefusalBox(nullptr, QStringLiteral("/media/ana/USB STICK/Photos"), mmsg::kTargetBusy);
}
FM_TOUR_WINDOW(target_refused_no_raw) { return MakeTargetRefusalBox(nullptr, QStringLiteral("$raw"), mmsg::kTargetNoRaw); }
FM_TOUR_WINDOW(target_refused_no_folder)
{
    return MakeTargetRefusalBox(nullptr, QStringLiteral("/media/ana/Photos 2023"), mmsg::kTargetNoFolder);
}
FM_TOUR_WINDOW(target_refused_whole_drive_de)
{
    QtHelper::SetLanguageID(6, false);
    QWidget *box = MakeTargetRefusalBox(nullptr, QStringLiteral("/media/ana/USB STICK"), mmsg::kTargetWholeDrive);
    QtHelper::SetLanguageID(1, false);
    return box;
}

FM_TOUR_WINDOW(message_dialog)
{
    auto *d = new MessageDialog(nullptr);
    d->configure(MessageDialog::Warning, QStringLiteral("Friendly Reminder"),
                 QStringLiteral("Exit Program? Unsaved data may be lost."), true,
                 {QStringLiteral("Cancel"), QStringLiteral("Exit")});
    return d;
}

FM_TOUR_WINDOW(message_dialog_error)
{
    auto *d = new MessageDialog(nullptr);
    d->configure(MessageDialog::Error, QStringLiteral("Cannot open the disk"),
                 QStringLiteral("The disk was removed or cannot be read. Connect it again and retry."), false,
                 {QStringLiteral("Ok")});
    return d;
}

namespace {
// A shadowed window with a title and a line of text, as the windows build one.
MWin *sampleWindow(const QString &title, const QString &text)
{
    auto *w = new MWin(nullptr);
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    w->setTitleWidget(titled(w, layout, title, text));
    w->useDefaultBackground();
    w->resizeContent(420, 220);
    return w;
}
} // namespace

FM_TOUR_WINDOW(window_base_mwin)
{
    return sampleWindow(QStringLiteral("Frameless window"),
                        QStringLiteral("A window with a soft shadow; drag it by its title, resize it at its edges, "
                                       "double-click the title to maximise."));
}

FM_TOUR_WINDOW(window_base_mwin_darkened)
{
    MWin *w = sampleWindow(QStringLiteral("Darkened window"),
                           QStringLiteral("While a question is open on top, the window behind it is darkened."));
    w->setDarkened(true, w);
    return w;
}

FM_TOUR_WINDOW(window_base_dialog_frame)
{
    auto *d = new MDialogFrame(nullptr);
    d->setStyleSheet(QStringLiteral("MDialogFrame { background: #FFFFFF; }"));
    auto *layout = new QVBoxLayout(d);
    layout->setContentsMargins(0, 0, 0, 20);
    d->setDragWidget(titled(d, layout, QStringLiteral("Rounded dialog"),
                            QStringLiteral("A plain dialog with rounded corners, dragged by its title.")));
    d->resize(360, 180);
    return d;
}

FM_TOUR_WINDOW(window_base_shadow_dialog)
{
    auto *d = new ShadowDialogBase(nullptr);
    auto *outer = new QVBoxLayout(d);
    outer->setContentsMargins(37, 37, 37, 37);
    auto *card = new QFrame(d);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(QStringLiteral("#card { background: #FFFFFF; border-radius: 8px; }"));
    outer->addWidget(card);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 20);
    d->setDragWidget(titled(card, layout, QStringLiteral("Card dialog"),
                            QStringLiteral("A white card with a drop shadow, dragged by its title.")));
    d->applyDropShadow(card);
    d->resize(434, 254);
    return d;
}

FM_TOUR_WINDOW(round_progress)
{
    auto *w = new QWidget;
    w->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto *row = new QHBoxLayout(w);
    for (double shown : {0.0, 0.42, 1.0}) {
        auto *p = new MRoundProgress(w);
        p->setFixedSize(96, 96);
        p->start();
        p->slotSetProgress(float(shown));
        if (shown >= 1.0)
            p->finish();
        else
            for (int i = 0; i < 40; ++i)
                p->slotWaiteProgress();
        p->pause();
        row->addWidget(p);
    }
    return w;
}

FM_TOUR_WINDOW(check_box)
{
    auto *w = new QWidget;
    w->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    auto *column = new QVBoxLayout(w);
    const struct {
        const char *text;
        Qt::CheckState state;
    } boxes[] = {{"Select all (none selected)", Qt::Unchecked},
                 {"Select all (some selected)", Qt::PartiallyChecked},
                 {"Select all (all selected)", Qt::Checked}};
    for (const auto &b : boxes) {
        auto *box = new MCheckBox(QString::fromLatin1(b.text), w);
        box->setTristate(true);
        box->setCheckState(b.state);
        column->addWidget(box);
    }
    return w;
}

FM_TOUR_WINDOW(wait_return_home)
{
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    // Nothing to wait for would close it at once; the tour keeps it open.
    d->findChild<QTimer *>()->stop();
    return d;
}

FM_TOUR_WINDOW(wait_exit)
{
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    d->findChild<QTimer *>()->stop();
    d->setTexts(QStringLiteral("Exiting, please wait..."), QStringLiteral(":/images/exit_app.png"));
    return d;
}

// After Stop, a scan that takes a while to end: the box says it is finishing.
FM_TOUR_WINDOW(wait_stop_scan)
{
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    d->findChild<QTimer *>()->stop();
    d->setTexts(QStringLiteral("Scan is stopping, please wait..."), QStringLiteral(":/images/stop_scan.png"));
    d->showStage(MReturnHomepageDlg::Stage::Finishing);
    return d;
}

// After Stop, a scan whose call on a disk that stopped answering does not
// come back: the box says so and offers to leave the scan, keeping what it
// found.
FM_TOUR_WINDOW(wait_stop_scan_disk_silent)
{
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    d->findChild<QTimer *>()->stop();
    d->setTexts(QStringLiteral("Scan is stopping, please wait..."), QStringLiteral(":/images/stop_scan.png"));
    d->watchDeviceCalls(QStringLiteral("Leave the scan and keep the files found"), 5000, 30000, {});
    d->showStage(MReturnHomepageDlg::Stage::ReadAway);
    return d;
}

// The same after Home: leaving goes home.
FM_TOUR_WINDOW(wait_home_disk_silent)
{
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    d->findChild<QTimer *>()->stop();
    d->watchDeviceCalls(QStringLiteral("Leave the scan and go home"), 5000, 30000, {});
    d->showStage(MReturnHomepageDlg::Stage::ReadAway);
    return d;
}

// The same in Greek, whose words for it are among the longest.
FM_TOUR_WINDOW(wait_stop_scan_disk_silent_el)
{
    for (int id = 0; id < 25; ++id) {
        QtHelper::SetLanguageID(id, false);
        if (MLanguage::instance()->locale().name().startsWith(QLatin1String("el")))
            break;
    }
    auto *d = new MReturnHomepageDlg(nullptr, 0, nullptr, false, nullptr);
    d->findChild<QTimer *>()->stop();
    d->setTexts(QCoreApplication::translate("MScanDialog", "Scan is stopping, please wait..."),
                QStringLiteral(":/images/stop_scan.png"));
    d->watchDeviceCalls(QCoreApplication::translate("MScanDialog", "Leave the scan and keep the files found"), 5000,
                        30000, {});
    d->showStage(MReturnHomepageDlg::Stage::ReadAway);
    QtHelper::SetLanguageID(1, false);
    return d;
}

FM_TOUR_WINDOW(wait_refresh_devices) { return new MRefeshDevicesDlg(nullptr); }

FM_TOUR_WINDOW(scan_end_notice)
{
    auto *n = new MDelScanFinishDlg(nullptr);
    n->setNote1(QStringLiteral("The quick scan has finished: 1,284 deleted files found."));
    n->setNote2(QStringLiteral("The deep scan goes on to find more. You can recover what is listed already."));
    return n;
}

FM_TOUR_WINDOW(not_selected_prompt) { return new MNotSelectRecovDlg; }
