// The main window as an ordinary user sees it when the disks cannot be read:
// the rights notice above an empty device list, the user's own folders and
// the button that opens a disk image.
#include <QDir>
#include <QFile>

#include "AppGlobals.h"
#include "MMainDialog.h"
#include "TabButton.h"
#include "Tour.h"

FM_TOUR_WINDOW(rights_notice)
{
    AppGlobals &g = AppGlobals::instance();
    g.diskRightsMissing = true;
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
