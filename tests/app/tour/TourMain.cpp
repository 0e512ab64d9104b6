// Runs every window of the tour (Tour.h) and writes one PNG per window.
// Usage: fm_screenshot_tour <output folder> [name ...]; exit code 1 when a
// window could not be shot or came out blank.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QScreen>
#include <QTest>

#include <cstdio>

#include "FmTestSupport.h"
#include "Tour.h"

namespace {
QMap<QString, tour::MakeWindow> &windows()
{
    static QMap<QString, tour::MakeWindow> w;
    return w;
}

QList<tour::Setup> &setups()
{
    static QList<tour::Setup> s;
    return s;
}

// A picture of one flat colour shows that nothing was drawn.
bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace

int tour::registerSetup(Setup setup)
{
    setups().append(setup);
    return setups().size();
}

int tour::registerWindow(const char *name, MakeWindow make)
{
    windows().insert(QString::fromLatin1(name), make);
    return windows().size();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A bare X server has no desktop session to name the icon theme; use the
    // one a Debian desktop ships, as a user's desktop would.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The pointer stays out of the way, so no row shows its hover colour.
    QCursor::setPos(0, 0);
    const QStringList args = app.arguments();
    const QString outDir = args.value(1, QStringLiteral("screenshots"));
    const QStringList only = args.mid(2);
    QDir().mkpath(outDir);
    for (tour::Setup setup : setups())
        setup();
    int failures = 0;
    for (auto it = windows().constBegin(); it != windows().constEnd(); ++it) {
        if (!only.isEmpty() && !only.contains(it.key()))
            continue;
        QWidget *w = it.value()();
        if (!w) {
            std::fprintf(stderr, "%s: no window\n", qPrintable(it.key()));
            ++failures;
            continue;
        }
        w->move(200, 100);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            std::fprintf(stderr, "%s: window not exposed\n", qPrintable(it.key()));
        QTest::qWait(600); // deferred layouts, 100 ms rebinds, 500 ms tree timers
        // A window that waits for another program (the embedded media
        // player) says so with "fmTourReady" and is shot from the screen,
        // where the other program's window is drawn too.
        if (w->property("fmTourReady").isValid()) {
            fmtest::WaitFor([w] { return w->property("fmTourReady").toBool(); }, 60000);
            QTest::qWait(w->property("fmTourSettleMs").toInt());
        }
        const QImage shot = w->property("fmTourScreenGrab").toBool() && w->screen()
                                ? w->screen()->grabWindow(w->winId()).toImage()
                                : w->grab().toImage();
        const QString path = outDir + "/" + it.key() + ".png";
        if (isBlank(shot) || !shot.save(path)) {
            std::fprintf(stderr, "%s: blank or not saved\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
        }
        delete w;
    }
    return failures ? 1 : 0;
}
