#include "WorkerModes.h"

#include <QDebug>

#include "OfficeAutosave.h"
#include "user/DesktopUser.h"

namespace {

bool isPlayerStart(const QStringList &arguments)
{
    return arguments.isEmpty() || arguments.first().compare("-player", Qt::CaseInsensitive) == 0 ||
           arguments.first().compare("/player", Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsConvertStart(const QStringList &arguments)
{
    return arguments.size() == 1 && (arguments.first().compare("-Convert", Qt::CaseInsensitive) == 0 ||
                                     arguments.first().compare("/Convert", Qt::CaseInsensitive) == 0);
}

bool WorkerRunsServer(const QStringList &arguments) { return arguments.size() > 1 && !isPlayerStart(arguments); }

bool RunConvertModeIfAsked(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return false;
    if (IsConvertStart(arguments))
        ConvertOfficeAutosaves();
    return true;
}

void ConvertOfficeAutosaves()
{
    // The run happens as the desktop user, in that user's own Office temp folder.
    autosave::ConvertAutosaveFiles(fmplat::OfficeTempFolder(false), autosave::AutosaveFolders());
}

// RunPlayerMode lives with the player (player/PlayerDialog.cpp).
