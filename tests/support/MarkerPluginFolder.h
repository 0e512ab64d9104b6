// A folder for one marker plug-in (MarkerPlugin.h) that a program is pointed
// at: the folder every account may reach, the plug-in in the subfolder Qt
// looks in for its kind ("platforms" or "styles"), writable by every account
// so whoever loads it can leave the mark.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

namespace fmtest {

struct MarkerPluginFolder {
    QTemporaryDir dir;
    QString kind;
    bool make(const char *library, const QString &subfolder)
    {
        kind = subfolder;
        const QString target = dir.filePath(subfolder);
        if (!QDir().mkpath(target) || !QFile::copy(QString::fromUtf8(library), target + "/libfmtestmarker.so"))
            return false;
        return ::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0 &&
               ::chmod(QFile::encodeName(target).constData(), 0777) == 0;
    }
    // The folder for QT_PLUGIN_PATH, and the plug-in's own folder
    // (-platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH).
    QString root() const { return dir.path(); }
    QString plugins() const { return dir.filePath(kind); }
    // The mark a process of `uid` leaves by loading the plug-in.
    QString mark(uid_t uid) const { return dir.filePath(kind + "/loaded-by-" + QString::number(uid)); }
};

} // namespace fmtest
