// The recovery dialogs: save folder (plain, on the source, not told apart
// from the source, without room), the
// risk warning, the progress window mid-run with its close prompt, the
// finished dialog and the error prompt.
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "../scan/FakeFileManager.h"
#include "../scan/FinishedBoxSample.h"
#include "MMessageDlg.h"
#include "MRecoveryDlg.h"
#include "MRecoveryFinishDlg.h"
#include "MRecoveryFlow.h"
#include "RecoveryJob.h"
#include "MRecoveryProcessDlg.h"
#include "QtHelper.h"
#include "Tour.h"

namespace {

QString sampleFolder()
{
    const QString folder = QDir::tempPath() + "/fm-tour-recovered";
    QDir().mkpath(folder);
    return folder;
}

MRecoveryDlg *saveFolderDialog()
{
    MRecoveryDlg::rememberedFolder = sampleFolder();
    return new MRecoveryDlg(false, 128, 734003200, nullptr);
}

} // namespace

FM_TOUR_WINDOW(recovery_save_folder) { return saveFolderDialog(); }

FM_TOUR_WINDOW(recovery_save_folder_same_source)
{
    MRecoveryDlg *d = saveFolderDialog();
    SaveFolderVerdict v;
    v.sameSource = true;
    // After the first show, which checks the remembered folder again.
    QTimer::singleShot(50, d, [d, v] { d->showVerdict(v); });
    return d;
}

// A folder that cannot be told apart from the source is refused, and says why.
FM_TOUR_WINDOW(recovery_save_folder_unknown_source)
{
    MRecoveryDlg *d = saveFolderDialog();
    SaveFolderVerdict v;
    v.sourceUnknown = true;
    QTimer::singleShot(50, d, [d, v] { d->showVerdict(v); });
    return d;
}

FM_TOUR_WINDOW(recovery_save_folder_no_space)
{
    MRecoveryDlg *d = saveFolderDialog();
    SaveFolderVerdict v;
    v.spaceKnown = true;
    v.freeSpace = 52428800;
    v.noSpace = true;
    QTimer::singleShot(50, d, [d, v] { d->showVerdict(v); });
    return d;
}

FM_TOUR_WINDOW(recovery_risk_warning) { return newRiskWarning(nullptr); }

FM_TOUR_WINDOW(recovery_progress)
{
    // A slow source, so the window is caught mid-run.
    static recoverytest::FakeFileManager fm;
    static QList<MFileID> ids;
    if (ids.isEmpty()) {
        QByteArray data(40960 * 400, 0);
        for (int i = 0; i < data.size(); i += 97)
            data[i] = char(QRandomGenerator::global()->bounded(256));
        ids << fm.add("Family photos 2024 - summer holiday at the lake (original).jpg", data);
        fm.beforeRead = [](MFileID, quint64) { QThread::msleep(5); };
    }
    const QString save = sampleFolder() + "/FMDR/20261214_170405";
    auto *d = new MRecoveryProcessDlg(nullptr, false, 1, 0, ids, 40960 * 400, save, nullptr,
                                      [](MFileID) -> IMFileManager * { return &fm; });
    d->setKeepTree(false);
    return d;
}

FM_TOUR_WINDOW(recovery_close_prompt) { return MRecoveryProcessDlg::newClosePrompt(nullptr); }

FM_TOUR_WINDOW(recovery_finished)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(128, 733991424, QStringLiteral("/home/alex/Recovered/FMDR/20261214_170405"));
    return d;
}

// A save path of three lines shows whole; the run removed what an earlier,
// interrupted run had left unfinished, and says so.
FM_TOUR_WINDOW(recovery_finished_long_path_leftovers)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(128, 733991424,
                 QStringLiteral("/home/alexandra.whitfield/Documents/Recovered from the camera card of the "
                                "summer holiday/FMDR/20261214_170405"));
    d->setRemovedLeftovers(2);
    d->adjustSize();
    return d;
}

// A run that could not write every chosen file says so and names them.
FM_TOUR_WINDOW(recovery_finished_incomplete)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(125, 731240448, QStringLiteral("/home/alex/Recovered/FMDR/20261214_170405"));
    d->setNotRecovered(3, {QStringLiteral("D:/Pictures/2024/Lake/IMG_4471.JPG"),
                           QStringLiteral("D:/Pictures/2024/Lake/IMG_4472.JPG"),
                           QStringLiteral("D:/Documents/Tax return 2023 (final, signed).pdf")});
    return d;
}

// Files the disk could not give whole: kept with what could be read, named,
// with how much of each is missing.
MRecoveryFinishDlg *notReadWholeDialog()
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(126, 731240448, QStringLiteral("/home/alex/Recovered/FMDR/20261214_170405"));
    d->setIncomplete({{QStringLiteral("D:/Pictures/2024/Lake/IMG_4471.JPG"), QStringLiteral("IMG_4471 (incomplete).JPG"),
                       2411724, 4608},
                      {QStringLiteral("D:/Documents/Tax return 2023 (final, signed).pdf"),
                       QStringLiteral("Tax return 2023 (final, signed) (incomplete).pdf"), 1048576, 65536}});
    return d;
}

FM_TOUR_WINDOW(recovery_finished_not_read_whole) { return notReadWholeDialog(); }

// Twelve files not read whole, files whose pieces were guessed after a
// format and one whose content does not fit its type, then "View Files"
// without a desktop user: the box grows to the screen and its middle scrolls.
MRecoveryFinishDlg *twelveNotReadWholeDialog() { return finishsample::FinishedBoxWithTwelve(); }

FM_TOUR_WINDOW(recovery_finished_12_not_read_whole) { return twelveNotReadWholeDialog(); }

FM_TOUR_WINDOW(recovery_finished_12_not_read_whole_de)
{
    QtHelper::SetLanguageID(6, false);
    MRecoveryFinishDlg *d = twelveNotReadWholeDialog();
    QObject::connect(d, &QObject::destroyed, [] { QtHelper::SetLanguageID(1, false); });
    return d;
}

// The same in German, whose texts are longer.
FM_TOUR_WINDOW(recovery_finished_not_read_whole_de)
{
    QtHelper::SetLanguageID(6, false);
    MRecoveryFinishDlg *d = notReadWholeDialog();
    QObject::connect(d, &QObject::destroyed, [] { QtHelper::SetLanguageID(1, false); });
    return d;
}

// A save path of 159 characters shows whole, in lines filled to the end.
FM_TOUR_WINDOW(recovery_finished_159_character_path)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(128, 733991424,
                 QStringLiteral("/media/alexandra/Backup disk 2TB/Recovered files/From the camera card of our summer "
                                "holiday at the lake in August 2026/Second attempt, now/FMDR/20261216_185540"));
    d->adjustSize();
    return d;
}

FM_TOUR_WINDOW(recovery_error_prompt) { return newRecoveryErrorPrompt(nullptr, 255); }

// The save folder was unmounted while the files were written into it.
FM_TOUR_WINDOW(recovery_unreachable_prompt)
{
    return newRecoveryErrorPrompt(nullptr, recovery::kSaveFolderUnreachable,
                                  QStringLiteral("/media/alex/USB STICK/FMDR/20261216_185540"));
}

// Chosen files listed by name only are not written: the dialog says why.
FM_TOUR_WINDOW(recovery_finished_name_only)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(125, 731240448, QStringLiteral("/home/alex/Recovered/FMDR/20261214_170405"));
    d->setNameOnly(2);
    return d;
}

// Nothing but names chosen: nothing runs, a prompt says why.
FM_TOUR_WINDOW(recovery_name_only_prompt) { return newNameOnlyPrompt(nullptr, 3); }

// "View Files" without a desktop user to open the folder for: the dialog stays and says why.
FM_TOUR_WINDOW(recovery_finished_no_desktop_user)
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(128, 733991424, QStringLiteral("/home/alex/Recovered/FMDR/20261214_170405"));
    MRecoveryFinishDlg::openFolder = [](const QString &) { return recoveryui::FolderOpening::NoDesktopUser; };
    d->on_ViewButton_clicked();
    MRecoveryFinishDlg::openFolder = recoveryui::openFolderForDesktopUser;
    return d;
}
