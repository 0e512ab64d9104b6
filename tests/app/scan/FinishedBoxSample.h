// The finished box of a run that left much to say, shared by the box test
// and the screenshot tour: twelve files not read whole (two of them whose
// chain could not be read past a point), two whose pieces were guessed after
// a format and one whose content does not fit its type, after "View Files"
// found no desktop user to open the folder for.
#pragma once

#include "MRecoveryFinishDlg.h"
#include "RecoveryWidgets.h"

namespace finishsample {

inline QList<recovery::RecoveryJob::IncompleteFile> TwelveNotReadWhole()
{
    QList<recovery::RecoveryJob::IncompleteFile> files;
    for (int i = 0; i < 12; ++i) {
        recovery::RecoveryJob::IncompleteFile f{QString("D:/DCIM/100CANON/IMG_%1.JPG").arg(4471 + i),
                                                QString("IMG_%1 (incomplete).JPG").arg(4471 + i),
                                                2411724 + i * 40960, 4608 * (i + 1)};
        if (i == 2 || i == 7) {
            f.unknownFrom = 1048576;
            f.unreadable = f.size - f.unknownFrom;
        }
        files << f;
    }
    return files;
}

inline MRecoveryFinishDlg *FinishedBoxWithTwelve()
{
    auto *d = new MRecoveryFinishDlg(nullptr);
    d->setResult(114, 604241920, "/home/alexandra/Recovered from the camera card/FMDR/20261214_170405");
    d->setIncomplete(TwelveNotReadWhole());
    d->setUnverified({{"D:/DCIM/100CANON/MVI_4480.MP4", "MVI_4480 (unverified).MP4", 73400320, 0},
                      {"D:/DCIM/100CANON/IMG_4490.JPG", "IMG_4490 (unverified).JPG", 3145728, 0}});
    d->setMismatched({{"D:/DCIM/100CANON/IMG_4491.JPG", "IMG_4491.JPG", 2097152, 0}});
    MRecoveryFinishDlg::openFolder = [](const QString &) { return recoveryui::FolderOpening::NoDesktopUser; };
    d->on_ViewButton_clicked();
    MRecoveryFinishDlg::openFolder = recoveryui::openFolderForDesktopUser;
    return d;
}

} // namespace finishsample
