#include "StartUpdater.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

#include "AppGlobals.h"

void startUpdater(bool silent)
{
    const QString program = AppGlobals::instance().programFolder + "/upwell";
    QStringList arguments;
    if (silent)
        arguments << "/autorun" << "/forcequicklyupdate" << "/skipcs3" << "/skipcs3force";
    if (QFileInfo(program).isExecutable())
        QProcess::startDetached(program, arguments);
}
