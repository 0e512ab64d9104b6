// Start-up shared by the drawing layer's tests: the offscreen platform and a
// pinned font (every face name resolves to WenQuanYi Micro Hei), so text
// measures the same on every machine.
#pragma once

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>

namespace gditest {

inline void pinFonts()
{
    const QString dir = QStringLiteral(FM_BINARY_DIR "/fixtures/gdi");
    QDir().mkpath(dir + QStringLiteral("/fontcache"));
    const QString conf = dir + QStringLiteral("/fonts.conf");
    // Cases run side by side and each writes the file: written aside and
    // renamed into place, it is never seen half written by another case.
    QSaveFile f(conf);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                               "  <dir>/usr/share/fonts/truetype/wqy</dir>\n  <cachedir>%1/fontcache</cachedir>\n"
                               "  <match target=\"pattern\"><edit name=\"family\" mode=\"assign\" binding=\"strong\">"
                               "<string>WenQuanYi Micro Hei</string></edit></match>\n</fontconfig>\n")
                    .arg(dir)
                    .toUtf8());
        f.commit();
    }
    qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// For test programs that need a real X display: without one, runs the program
// again inside a private X server and answers its exit code; with one,
// answers -1 and the caller goes on.
inline int rerunUnderXvfb(int argc, char **argv, const char *screen)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return -1;
    // The wrapper lets the server pick its own display number, so test
    // programs started side by side never race for one.
    QStringList args = {QLatin1String(screen), QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return QProcess::execute(QStringLiteral(FM_SOURCE_DIR "/tests/support/run-under-xvfb.sh"), args);
}

} // namespace gditest
