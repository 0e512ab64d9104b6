/*
 * Keeps the caller's Qt options and settings from a program running as root, and tests whether its
 * X display answers. QtOptionRefusal checks the arguments against a table of option names and
 * words the refusal, while ConfineQtForRoot clears the environment, sets the platform and fixes
 * the plug-in folder. Both belong before the application object, which reads arguments and
 * environment as it is made; KeepQtPluginsInSystemFolder is needed again after it.
 */
#include "QtForRoot.h"

#include <cstddef>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cstdlib>
#include <cstring>

#include "system/TestSettings.h"

extern char **environ;

namespace fmplat {

namespace {

// What Qt 5's application objects take out of argv as their own: those of
// QCoreApplication, QGuiApplication, its X11 platform and QApplication. Qt
// reads them after one "-" or two, some also as "-name=value"; names compare
// exactly, as Qt compares them.
const char *const kQtOptions[] = {
    "platformpluginpath", "platform", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "reverse", "testability", "qmljsdebugger", "style", "stylesheet",
    "widgetcount", "qdevel", "qdebug", "geometry", "title", "icon", "display", "name", "visual",
    "nograb", "dograb"};

// Takes off one or two dashes and anything from "=" on, then compares the whole name:
// "--style=fusion" is "style", while "-styles" is no option. Without "=" indexOf gives -1, and
// left(-1) keeps all of the text.
bool isQtOption(const QString &arg)
{
    if (!arg.startsWith(QLatin1Char('-')))
        return false;
    const QString rest = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    const QString name = rest.left(rest.indexOf(QLatin1Char('=')));
    for (const char *option : kQtOptions)
        if (name == QLatin1String(option))
            return true;
    return false;
}

} // namespace

// Looks at each argument by itself, so a Qt name is found even after a bare "--" or where it was
// meant as another option's value.
QString QtOptionIn(const QStringList &arguments)
{
    for (const QString &arg : arguments)
        if (isQtOption(arg))
            return arg;
    return QString();
}

QString QtOptionRefusal(const QStringList &arguments)
{
    const QString option = QtOptionIn(arguments);
    if (option.isEmpty())
        return QString();
    return option + QStringLiteral(" is an option of Qt's, which a program running as root does not take");
}

QByteArray QtPlatformForRoot(const QByteArray &otherwise)
{
    const QByteArray chosen = TestSettingBytes(TestSetting::QtPlatform);
    return chosen.isEmpty() ? otherwise : chosen;
}

QString ConfineQtForRoot(const QByteArray &platform)
{
    // The names are copied first because unsetenv moves the entries of environ, and a loop
    // removing them as it goes would skip some.
    QList<QByteArray> names;
    for (char **entry = environ; entry && *entry; ++entry) {
        const char *equals = std::strchr(*entry, '=');
        if (equals && std::strncmp(*entry, "QT_", 3) == 0)
            names << QByteArray(*entry, int(equals - *entry));
    }
    QStringList dropped;
    for (const QByteArray &name : names) {
        // Compared before unsetenv takes the value away. The variable is removed even when it is
        // the same, and set again after the loop.
        if (!(name == "QT_QPA_PLATFORM" && !platform.isEmpty() && qgetenv(name.constData()) == platform))
            dropped << QString::fromLatin1(name);
        ::unsetenv(name.constData());
    }
    if (!platform.isEmpty())
        ::setenv("QT_QPA_PLATFORM", platform.constData(), 1);
    KeepQtPluginsInSystemFolder();
    if (dropped.isEmpty())
        return QString();
    return QStringLiteral("Qt's settings from the environment are not used by a program running as root: ") +
           dropped.join(QStringLiteral(", "));
}

void KeepQtPluginsInSystemFolder()
{
    // Replaces the whole search list rather than adding to it, so folders put in earlier are gone.
    QCoreApplication::setLibraryPaths({QLibraryInfo::location(QLibraryInfo::PluginsPath)});
}

namespace {

bool connectsTo(const QByteArray &address, bool abstract)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un sa {};
    sa.sun_family = AF_UNIX;
    const int offset = abstract ? 1 : 0; // an abstract name begins with a zero byte
    // Leaves room for the closing zero of a path or the leading zero of an abstract name; a longer
    // address is cut.
    const int length = int(qMin<qsizetype>(address.size(), qsizetype(sizeof(sa.sun_path)) - 1 - offset));
    std::memcpy(sa.sun_path + offset, address.constData(), size_t(length));
    // An abstract name ends where the size says, so a closing zero must not be counted, while for
    // a path it is. "/tmp/.X11-unix/X0" has 17 characters, and both forms come to 20 on Linux: 2 +
    // 1 + 17 and 2 + 17 + 1.
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + offset + length + (abstract ? 0 : 1));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&sa), size) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool XDisplayReachable(QString *why)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (why)
            *why = QStringLiteral("no X display is named (DISPLAY is not set)");
        return false;
    }
    // The last colon separates host and number, and a screen after the dot is dropped: "host:10.0"
    // gives "host" and "10". Without a colon the number stays empty and is refused below.
    const int colon = display.lastIndexOf(':');
    const QByteArray host = colon < 0 ? QByteArray() : display.left(colon);
    QByteArray number = colon < 0 ? QByteArray() : display.mid(colon + 1);
    number = number.left(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool isNumber = false;
    number.toUInt(&isNumber);
    if (!isNumber) {
        if (why)
            *why = QStringLiteral("DISPLAY names no X display (\"%1\")").arg(QString::fromLocal8Bit(display));
        return false;
    }
    if (!host.isEmpty() && host != "unix")
        return true;
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    // Either form of the socket is enough: the abstract name is tried first, then the socket file.
    if (connectsTo(socket, true) || connectsTo(socket, false))
        return true;
    if (why)
        *why = QStringLiteral("the X display %1 does not answer").arg(QString::fromLocal8Bit(display));
    return false;
}

} // namespace fmplat
