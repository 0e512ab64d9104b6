#include "WorkerModes.h"

#include <QDebug>

namespace {

bool isPlayerStart(const QStringList &arguments)
{
    return arguments.isEmpty() || arguments.first().compare("-player", Qt::CaseInsensitive) == 0 ||
           arguments.first().compare("/player", Qt::CaseInsensitive) == 0;
}

} // namespace

bool WorkerRunsServer(const QStringList &arguments) { return arguments.size() > 1 && !isPlayerStart(arguments); }

bool RunConvertModeIfAsked(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return false;
    const QString a = arguments.first();
    if (a.compare("-Convert", Qt::CaseInsensitive) == 0 || a.compare("/Convert", Qt::CaseInsensitive) == 0)
        ConvertOfficeAutosaves();
    return true;
}

void ConvertOfficeAutosaves()
{
    // The conversion of Office autosave files arrives with the Office previews;
    // until then this mode has nothing to convert and ends at once.
    qInfo() << "convert mode: no Office conversion in this build";
}

// RunPlayerMode lives with the player (player/PlayerDialog.cpp).
