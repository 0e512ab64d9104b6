#include "AppGlobals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "CFileVersionInfo.h"
#include "MFun.h"

AppGlobals &AppGlobals::instance()
{
    static AppGlobals globals;
    return globals;
}

QString ProgramFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath();
}

void SetAppPaths(const QString &programFolder)
{
    AppGlobals &g = AppGlobals::instance();
    g.programFolder = programFolder;
    // The engine is a Linux shared object beside the executable; the Windows
    // names of the table map to the files this platform builds.
    g.engineLibraryPath = programFolder + "/libKrinto.so";
    g.telemetryLibraryPath = programFolder + "/libfmtallix.so";
    g.fileTypeTablePath = QStringLiteral("://config/filetype.ini");
    g.logFilePath = programFolder + "/dr.log";
    g.dataIniPath = programFolder + "/" + "fm_data.ini";
    g.userIniPath = programFolder + "/" + "fm_user_data.ini";
}

void InitAppPaths()
{
    AppGlobals &g = AppGlobals::instance();
    const QString folder = ProgramFolder();

    CFileVersionInfo version;
    if (version.Create(QCoreApplication::applicationFilePath()))
        g.appVersion = version.GetFileVersion().replace(",", ".");

    SetAppPaths(folder);

    MFun::EncodeIniFile(g.dataIniPath);
    MFun::EncodeIniFile(g.userIniPath);
    MFun::MergeIniFile(g.dataIniPath, g.userIniPath);

    MFun::GrantDesktopUserAccess(folder + "/plugins/imagemagick");

    const QString level = MFun::GetConfigValue("log");
    if (!level.isEmpty())
        g.logLevel = level.toInt(); // 0 when it is no number

    qInstallMessageHandler(LogOutput);
    qDebug().noquote() << "Veskar version " + g.appVersion;
}

static bool isPlainFileName(const QString &name)
{
    if (name.isEmpty())
        return false;
    bool onlyDots = true;
    for (QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                        u == '_' || u == '-' || u == '.';
        if (!ok)
            return false;
        if (u != '.')
            onlyDots = false;
    }
    return !onlyDots;
}

QString LogTargetFor(const QString &logFilePath, const QString &message, QString *text)
{
    *text = message;
    if (!message.startsWith('$'))
        return logFilePath;
    const int end = message.indexOf(QStringLiteral("$ "), 1);
    if (end < 1)
        return logFilePath;
    const QString name = message.mid(1, end - 1);
    // The name comes from message text, which may carry outside data: anything
    // but a plain file name stays in dr.log, message unchanged.
    if (!isPlainFileName(name))
        return logFilePath;
    *text = message.mid(end + 2);
    return QFileInfo(logFilePath).absolutePath() + "/" + name;
}

static char typeLetter(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return 'D';
    case QtWarningMsg: return 'W';
    case QtCriticalMsg: return 'C';
    case QtFatalMsg: return 'F';
    case QtInfoMsg: return 'I';
    }
    return 'U';
}

// A message may carry outside text (a path another program handed over):
// a line break or any other control character in it is written as an
// escape, so one message is always one line and never forges another.
static QString escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0) && u != 0x2028 && u != 0x2029) {
            out += c;
            continue;
        }
        switch (u) {
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += QStringLiteral("\\x{%1}").arg(u, 2, 16, QLatin1Char('0')); break;
        }
    }
    return out;
}

QByteArray FormatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    const QString function = context.function ? QString::fromUtf8(context.function) : QString();
    QString line;
    line += QChar(typeLetter(type));
    line += "[" + QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss") + "] ";
    line += escapeControls(message);
    line += "    " + file + ":" + QString::number(context.line) + " " + function + "\r\n";
    return line.toUtf8();
}

void LogOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const AppGlobals &g = AppGlobals::instance();
    if (g.logLevel == 0)
        return;
    QString text;
    const QString target = LogTargetFor(g.logFilePath, message, &text);
    if (g.logLevel > 1) {
        const QByteArray err = text.toLocal8Bit() + '\n';
        std::fwrite(err.constData(), 1, static_cast<size_t>(err.size()), stderr);
        std::fflush(stderr);
    }
    const QByteArray line = FormatLogLine(type, context, text);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(line);
}

bool ReadInstallDate(const QString &programFolder, QDate *out)
{
    // Setup's "Uninst_App" (uidata.xml): the uninstaller, a fresh copy of setup.
    const QFileInfo uninstaller(programFolder + "/uninstall");
    if (!uninstaller.isFile())
        return false;
    // The copy is a new file; a file system without birth times still has its write time.
    QDateTime written = uninstaller.birthTime();
    if (!written.isValid())
        written = uninstaller.lastModified();
    if (out)
        *out = written.date();
    return written.isValid();
}

bool IsInstalledToday()
{
    static int answer = -1;
    if (answer < 0) {
        QDate installed;
        answer = ReadInstallDate(AppGlobals::instance().programFolder, &installed) &&
                         installed == QDate::currentDate()
                     ? 1
                     : 0;
    }
    return answer == 1;
}
