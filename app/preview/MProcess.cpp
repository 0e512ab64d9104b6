#include "MProcess.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

#include "system/Process.h"
#include "system/System.h"
#include "user/DesktopUser.h"

bool MProcess::start(const QString &program, const QStringList &arguments, bool asDesktopUser, bool show)
{
    Q_UNUSED(show); // helpers are started without a window of their own
    if (!QFileInfo(program).isExecutable()) {
        qDebug().noquote() << "MProcess: not started (missing): " + program;
        return false;
    }
    if (asDesktopUser && fmplat::CurrentUserId() == 0) {
        // A worker that parses outside data never runs as root.
        fmplat::DesktopUserInfo user;
        if (!fmplat::FindDesktopUser(&user) || user.uid == 0) {
            qDebug().noquote() << "MProcess: no desktop user; not started: " + program;
            return false;
        }
        fmplat::UserLogin login;
        login.uid = user.uid;
        login.gid = user.gid;
        login.name = user.name;
        login.home = user.home;
        login.runtimeDir = user.runtimeDir;
        return fmplat::StartDetachedAsUser(program, arguments, login);
    }
    return QProcess::startDetached(program, arguments);
}
