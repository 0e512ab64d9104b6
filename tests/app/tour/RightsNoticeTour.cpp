// The main window as an ordinary user sees it when the disks cannot be read:
// the rights notice above an empty device list, with the advice that fits a
// refused password or a desktop where nothing can ask for one.
#include <QDir>
#include <QFile>

#include "AppGlobals.h"
#include "MMainDialog.h"
#include "TabButton.h"
#include "Tour.h"

namespace {
MMainDialog *withoutRights(fmplat::ElevationResult ask)
{
    AppGlobals &g = AppGlobals::instance();
    g.diskRightsMissing = true;
    g.diskRightsAsk = ask;
    g.diskRightsReason = QStringLiteral("no disk can be opened for reading without administrator rights");
    // A home with the usual folders, so the folder list shows what a user has.
    const QString home = QDir::tempPath() + "/fm-tour-home";
    for (const char *name : {"Desktop", "Documents", "Downloads"})
        QDir().mkpath(home + "/" + name);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    auto *w = new MMainDialog;
    w->SwitchTabPage(TabBtn_QuickScan); // as showAgain leaves it
    return w;
}
} // namespace

// The user said no to the password dialog: starting again asks again.
FM_TOUR_WINDOW(rights_notice) { return withoutRights(fmplat::ElevationResult::Refused); }

// Nothing on this desktop can ask for the password: the terminal is the way.
FM_TOUR_WINDOW(rights_notice_no_agent) { return withoutRights(fmplat::ElevationResult::AgentMissing); }
