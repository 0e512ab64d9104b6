// What a program that runs as root lets Qt take from its caller. Veskar,
// setup (and its uninstaller) and upwell run as root for whoever started
// them (polkit, sudo, a root shell, the boot unit), and Qt's application
// object loads the plug-ins its command line (-platformpluginpath, -platform,
// -style, -plugin, ...) and the environment (QT_PLUGIN_PATH,
// QT_QPA_PLATFORM_PLUGIN_PATH, QT_STYLE_OVERRIDE, ...) name: a library of the
// caller's would run as root. So, before that object exists, such a program
// takes none of Qt's options, drops every Qt setting of its environment, and
// looks for plug-ins in Qt's own installed folder only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fmplat {

// The first of `arguments` (the program's name left out) that Qt's
// application objects would read as an option of their own ("-platform",
// "--style", "-stylesheet=FILE", ...), or an empty text.
QString QtOptionIn(const QStringList &arguments);

// Why a root program refuses `arguments` ("-style is an option of Qt's, ..."),
// or an empty text when none of them is Qt's.
QString QtOptionRefusal(const QStringList &arguments);

// The Qt platform a root program opens its windows on: the one a test build
// names (offscreen, in tests), else `otherwise`.
QByteArray QtPlatformForRoot(const QByteArray &otherwise);

// Before the application object of a root process: every Qt setting of the
// environment ("QT_*") is dropped, the platform is `platform` (none when
// empty), and plug-ins are looked up in Qt's own installed folder only.
// Returns what the caller should be told: the settings dropped ("Qt's
// settings from the environment are not used by a program running as root:
// QT_PLUGIN_PATH, ..."; a platform that stays the same is not one of them),
// or an empty text when none was.
QString ConfineQtForRoot(const QByteArray &platform);

// Whether the X display named by DISPLAY can be reached: a local display
// (":N", "unix:N") answers on its socket; a display on another host is taken
// as given (Qt tells then). False with the reason in *why otherwise. A root
// program checks it before Qt's xcb platform, which ends the process with an
// abort when it finds no display.
bool XDisplayReachable(QString *why);

// After the application object: Qt adds the program's folder to the plug-in
// search when it makes that object; later plug-ins come from Qt's folder
// alone.
void KeepQtPluginsInSystemFolder();

} // namespace fmplat
