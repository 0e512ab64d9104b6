/*
 * Finds the login session behind an X display by asking logind over the system bus and picking one
 * entry from its answer. A lookup first tries the kept result; when that is too old, it lists the
 * sessions, reads the properties of each and hands them to the chooser together with $DISPLAY.
 * Success and failure are both kept, under one mutex that stays locked during the bus calls, so
 * concurrent callers wait and then share the fresh answer.
 */
#include "user/GraphicalSession.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMutex>
#include <QVariantMap>

namespace fmplat {

namespace {

const char kLogind[] = "org.freedesktop.login1";

QString withoutScreen(const QString &display)
{
    // ":0.1" and ":0" name one X server; logind records the server.
    const int colon = display.lastIndexOf(':');
    // The search starts at the last colon so that dots in a host name survive: "a.b:0.1" becomes
    // "a.b:0".
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? display : display.left(dot);
}

bool isGraphical(const LoginSession &s)
{
    return s.type == "x11" || s.type == "wayland" || s.type == "mir";
}

QDBusMessage callLogind(const QString &path, const QString &interface, const QString &member,
                        const QVariantList &arguments, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogind, path, interface, member);
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call, QDBus::Block, timeoutMs);
}

// Each call gets its own timeoutMs, so with n sessions the total wait can reach (n + 1) times
// that. An empty list still counts as success.
bool readSessions(QList<LoginSession> *out, QString *why, int timeoutMs)
{
    if (!QCoreApplication::instance()) {
        *why = QStringLiteral("no application object to reach the system bus with");
        return false;
    }
    if (!QDBusConnection::systemBus().isConnected()) {
        *why = QStringLiteral("no system bus: ") + QDBusConnection::systemBus().lastError().message();
        return false;
    }
    const QDBusMessage listed = callLogind(QStringLiteral("/org/freedesktop/login1"),
                                           QStringLiteral("org.freedesktop.login1.Manager"),
                                           QStringLiteral("ListSessions"), {}, timeoutMs);
    if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty()) {
        *why = QStringLiteral("logind did not list its sessions: ") + listed.errorMessage();
        return false;
    }
    // a(susso): id, uid, user name, seat, object path.
    QList<QPair<LoginSession, QString>> found;
    const QDBusArgument array = listed.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        LoginSession s;
        QString user, seat;
        QDBusObjectPath path;
        array.beginStructure();
        // The reads must follow the order of the signature; user and seat are taken only to get
        // past them.
        array >> s.id >> s.uid >> user >> seat >> path;
        array.endStructure();
        found.append({s, path.path()});
    }
    array.endArray();
    for (auto &entry : found) {
        const QDBusMessage got = callLogind(entry.second, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("GetAll"),
                                            {QStringLiteral("org.freedesktop.login1.Session")}, timeoutMs);
        if (got.type() != QDBusMessage::ReplyMessage || got.arguments().isEmpty())
            continue; // a session that ended between the two questions
        const QVariantMap p = qdbus_cast<QVariantMap>(got.arguments().first());
        LoginSession &s = entry.first;
        // A property absent from the reply becomes an empty string or false; an empty class is
        // later accepted like "user".
        s.type = p.value("Type").toString();
        s.display = p.value("Display").toString();
        s.active = p.value("Active").toBool();
        s.remote = p.value("Remote").toBool();
        s.sessionClass = p.value("Class").toString();
        out->append(s);
    }
    return true;
}

} // namespace

bool ChooseGraphicalSession(const QList<LoginSession> &sessions, const QString &display, LoginSession *out)
{
    const QString wanted = withoutScreen(display);
    // A display match wins outright, whether or not the session is active and whatever its class.
    if (!wanted.isEmpty())
        for (const LoginSession &s : sessions)
            if (s.type == "x11" && !s.display.isEmpty() && withoutScreen(s.display) == wanted) {
                *out = s;
                return true;
            }
    const LoginSession *only = nullptr;
    for (const LoginSession &s : sessions) {
        if (!isGraphical(s) || !s.active || (!s.sessionClass.isEmpty() && s.sessionClass != "user"))
            continue;
        // Two candidates are refused even when both have the same uid; *out is then left
        // untouched.
        if (only)
            return false; // several seats: which one the program is on cannot be told
        only = &s;
    }
    if (!only)
        return false;
    *out = *only;
    return true;
}

namespace {
QMutex g_sessionMutex;
QElapsedTimer g_lastAsked;
bool g_lastFound = false;
LoginSession g_lastSession;
QString g_lastWhy;
} // namespace

void ForgetGraphicalSession()
{
    QMutexLocker lock(&g_sessionMutex);
    // Only the age is dropped; the old result stays stored until the next lookup overwrites it.
    g_lastAsked.invalidate();
}

bool FindGraphicalSession(LoginSession *out, QString *why, int timeoutMs)
{
    QMutexLocker lock(&g_sessionMutex);
    // A change of $DISPLAY goes unnoticed while the answer is at most 5000 ms old.
    if (!g_lastAsked.isValid() || g_lastAsked.elapsed() > 5000) {
        QList<LoginSession> sessions;
        QString reason;
        g_lastFound = readSessions(&sessions, &reason, timeoutMs) &&
                      ChooseGraphicalSession(sessions, qEnvironmentVariable("DISPLAY"), &g_lastSession);
        // An empty reason here means the sessions were read but none was chosen.
        if (!g_lastFound && reason.isEmpty())
            reason = QStringLiteral("no graphical session of logind fits this display");
        g_lastWhy = reason;
        // Started after the bus calls, so a slow query does not use up the answer's lifetime.
        g_lastAsked.start();
    }
    if (g_lastFound && out)
        *out = g_lastSession;
    if (!g_lastFound && why)
        *why = g_lastWhy;
    return g_lastFound;
}

} // namespace fmplat
