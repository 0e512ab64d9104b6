/*
 * Launches the updater as an independent process, or returns quietly when the program is missing,
 * not executable or, under root, fails the path check.
 */
#include "StartUpdater.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

#include "AppGlobals.h"
#include "system/TrustedFile.h"

#include <unistd.h>

void startUpdater(bool silent)
{
    const QString program = AppGlobals::instance().programFolder + "/upwell";
    QStringList arguments;
    if (silent)
        arguments << "/autorun" << "/forcequicklyupdate" << "/skipcs3" << "/skipcs3force";
    if (!QFileInfo(program).isExecutable())
        return;
    // As root, only an updater no other account could have swapped.
    QString fault;
    // The path check runs only for root; its reason goes to the debug log.
    if (::geteuid() == 0 && !fmplat::IsRootOnlyPath(program, &fault)) {
        qDebug().noquote() << "The updater is not started as root: " + fault;
        return;
    }
    QProcess::startDetached(program, arguments);
}
