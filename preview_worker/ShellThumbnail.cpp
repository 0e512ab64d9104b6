// Drawings: a program associated with the type (xdg-mime) tells that the
// desktop can show such files; the picture comes from a freedesktop
// thumbnailer run by argv on the worker's own temporary copy (never the found
// file's old path, which may now hold another file), bounded in time, as the
// worker's own user.
#include "PreviewImageJob.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {
int g_toolLimitMs = 10000;

QString runTool(const QString &program, const QStringList &args, int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(ms))
        return {};
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList thumbnailerFolders()
{
    QStringList dirs;
    for (const QString &d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << d + "/thumbnailers";
    return dirs;
}

// The Exec line of a thumbnailer for the type, split into words ("" when none).
QStringList thumbnailerCommand(const QString &mime)
{
    for (const QString &dir : thumbnailerFolders()) {
        for (const QFileInfo &f : QDir(dir).entryInfoList({"*.thumbnailer"}, QDir::Files, QDir::Name)) {
            QSettings desc(f.absoluteFilePath(), QSettings::IniFormat);
            desc.beginGroup("Thumbnailer Entry");
            const QStringList types = desc.value("MimeType").toString().split(';', Qt::SkipEmptyParts);
            if (!types.contains(mime))
                continue;
            const QStringList exec = QProcess::splitCommand(desc.value("Exec").toString());
            if (!exec.isEmpty())
                return exec;
        }
    }
    return {};
}
} // namespace

void SetShellToolLimitMs(int ms) { g_toolLimitMs = ms; }

QString AssociatedProgram(const QString &mime)
{
    return runTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime}, g_toolLimitMs);
}

bool ShellThumbnail(const QString &copy, QImage *out)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(copy).name();
    const QStringList exec = thumbnailerCommand(mime);
    if (exec.isEmpty())
        return false;
    const QString target = copy + QStringLiteral(".thumb.png");
    QStringList args;
    for (const QString &word : exec.mid(1)) {
        QString w = word;
        w.replace("%i", copy).replace("%u", QUrl::fromLocalFile(copy).toString()).replace("%o", target);
        w.replace("%s", "256");
        args << w;
    }
    runTool(exec.first(), args, g_toolLimitMs);
    QImage picture(target);
    QFile::remove(target);
    if (picture.isNull())
        return false;
    *out = picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    return !out->isNull();
}

bool PreviewImageJob::loadShellThumbnail()
{
    const QString copy = writeTempFile();
    if (copy.isEmpty())
        return false;
    const QString suffix = PathSuffix(path).toLower();
    if (!associatedSuffixes.contains(suffix)) {
        const QString mime = QMimeDatabase().mimeTypeForFile(copy, QMimeDatabase::MatchExtension).name();
        if (AssociatedProgram(mime).isEmpty()) {
            qDebug().noquote() << "loadShellThumbnail no program for" << mime << "path:" << path;
            errorCode = 16;
            QFile::remove(copy);
            return false;
        }
        associatedSuffixes.insert(suffix);
    }
    const bool ok = ShellThumbnail(copy, &picture);
    QFile::remove(copy);
    return ok && !picture.isNull();
}
