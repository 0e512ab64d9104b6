// Process-wide values that start-up fills: paths, version text, log level,
// test mode. Written on the GUI thread before any other thread starts and only
// read afterwards.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "system/Elevation.h"

struct AppGlobals {
    QString appVersion = QStringLiteral("2.0");
    QString programFolder;
    QString engineLibraryPath;
    QString telemetryLibraryPath;
    QString fileTypeTablePath;
    QString logFilePath;
    QString dataIniPath;
    QString userIniPath;
    int logLevel = 0;
    bool testMode = false;
    // Set at start when this process cannot read the machine's disks and no
    // elevated copy ran: the main window explains the empty device list.
    bool diskRightsMissing = false;
    QString diskRightsReason;
    // How the request for those rights ended: the user was asked and said no
    // (Refused), or nothing could ask (pkexec, our polkit action, the polkit
    // service or its authentication agent missing).
    fmplat::ElevationResult diskRightsAsk = fmplat::ElevationResult::Refused;

    static AppGlobals &instance();
};

// Absolute program folder of the running executable (forward slashes).
QString ProgramFolder();

// Fills AppGlobals, prepares the settings files and installs LogOutput.
void InitAppPaths();

// Sets the paths of AppGlobals from a program folder (used by InitAppPaths and
// by tests that point the settings at a folder of their own).
void SetAppPaths(const QString &programFolder);

// The Qt message handler: appends one line per message to dr.log (or to a named
// file beside it), and to standard error from log level 2.
void LogOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);

// The line LogOutput writes for a message (without choosing the target file):
// control characters of the message (line breaks above all) are escaped
// ("\n", "\x{1b}"), so a message is one line whatever text it carries.
QByteArray FormatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Splits a "$name$ text" message into its target file and text. Returns the
// path of the file to append to; *text receives the text to write. Only a
// plain file name (letters, digits, '_', '-', '.', not only dots) is taken as
// a target, so a message never writes outside the log folder.
QString LogTargetFor(const QString &logFilePath, const QString &message, QString *text);

// The day setup last installed the program into a folder: setup removes the
// uninstaller and writes its own copy there as the last file of every
// install, so that file's birth (else modification) date is the install's.
// False when the folder holds no uninstaller (a build folder).
bool ReadInstallDate(const QString &programFolder, QDate *out);
// True when the installation was made today (ReadInstallDate); kept after the first call.
bool IsInstalledToday();
