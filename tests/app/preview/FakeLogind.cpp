// A stand-in for logind on a test's own message bus: it owns the name
// "org.freedesktop.login1" and answers what Veskar asks of it, the session
// list (Manager.ListSessions) and each session's properties (GetAll). The
// sessions come from the command line as "id,uid,type,display,active,class";
// the bus address from FM_FAKE_LOGIND_BUS. It prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QVariantMap>
#include <cstdio>

namespace {

// main turns each argument into a Session before it touches the bus, then registers one Logind
// object and claims the service name last. From then on the event loop hands calls to
// Logind::handleMessage, which answers from its own copy of the list; nothing changes that list
// later. ListSessions gives out the object paths by which GetAll finds a session again. Each
// failure in main has its own exit code, and none of them gets as far as printing "ready".
struct Session {
    QString id;
    uint uid = 0;
    QString user;
    QString seat;
    QDBusObjectPath path;
    QVariantMap properties;
};

// One element of the ListSessions reply. The streaming operators send the fields in this order, so
// a list goes out with the D-Bus signature a(susso).
struct ListEntry {
    QString id;
    uint uid;
    QString user;
    QString seat;
    QDBusObjectPath path;
};

} // namespace

// QVariant::fromValue needs this declaration, which has to stand outside any namespace.
Q_DECLARE_METATYPE(ListEntry)

QDBusArgument &operator<<(QDBusArgument &a, const ListEntry &e)
{
    // The bracket makes the five values one structure; without it they would be streamed as
    // separate values.
    a.beginStructure();
    a << e.id << e.uid << e.user << e.seat << e.path;
    a.endStructure();
    return a;
}

// This program only sends entries, but qDBusRegisterMetaType needs both directions to compile.
const QDBusArgument &operator>>(const QDBusArgument &a, ListEntry &e)
{
    a.beginStructure();
    a >> e.id >> e.uid >> e.user >> e.seat >> e.path;
    a.endStructure();
    return a;
}

namespace {

class Logind : public QDBusVirtualObject {
public:
    Logind(const QList<Session> &sessions, const QDBusConnection &bus) : m_sessions(sessions), m_bus(bus) {}

    QString introspect(const QString &) const override { return {}; }

    // The result says whether the message was handled. Calls this object does not know get an
    // error reply, so the caller need not wait for a timeout.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() == "org.freedesktop.login1.Manager" && message.member() == "ListSessions") {
            QList<ListEntry> list;
            for (const Session &s : m_sessions)
                list.append({s.id, s.uid, s.user, s.seat, s.path});
            return connection.send(message.createReply(QVariant::fromValue(list)));
        }
        // The session is chosen by the object path alone; the interface name passed as argument is
        // not looked at.
        if (message.interface() == "org.freedesktop.DBus.Properties" && message.member() == "GetAll") {
            for (const Session &s : m_sessions)
                if (s.path.path() == message.path())
                    return connection.send(message.createReply(QVariant::fromValue(s.properties)));
            return connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownObject", "no session"));
        }
        return connection.send(message.createErrorReply("org.freedesktop.DBus.Error.UnknownMethod", "not here"));
    }

private:
    QList<Session> m_sessions;
    QDBusConnection m_bus;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<ListEntry>();
    // The list is a type of its own for QtDBus: without this the reply to ListSessions could not
    // be marshalled.
    qDBusRegisterMetaType<QList<ListEntry>>();
    QList<Session> sessions;
    for (const QString &arg : app.arguments().mid(1)) {
        const QStringList f = arg.split(',');
        // Empty fields count: "c2,0,tty,,1,user" has no display and still splits into six.
        if (f.size() != 6)
            return 2;
        Session s;
        s.id = f[0];
        s.uid = f[1].toUInt();
        s.user = QStringLiteral("user%1").arg(s.uid);
        s.seat = QStringLiteral("seat0");
        // Object paths allow only letters, digits and underscores between slashes, so an id must
        // keep to these: "c7" gives ".../session/_c7".
        s.path = QDBusObjectPath("/org/freedesktop/login1/session/_" + s.id);
        s.properties = {{"Id", s.id},
                        {"Type", f[2]},
                        {"Display", f[3]},
                        {"Active", f[4] == "1"},
                        {"Remote", false},
                        {"Class", f[5]}};
        sessions.append(s);
    }
    QDBusConnection bus = QDBusConnection::connectToBus(qEnvironmentVariable("FM_FAKE_LOGIND_BUS"), "fake-logind");
    if (!bus.isConnected())
        return 3;
    Logind logind(sessions, bus);
    // SubPath lets this one object receive the calls to the session paths below as well.
    if (!bus.registerVirtualObject("/org/freedesktop/login1", &logind, QDBusConnection::SubPath))
        return 4;
    if (!bus.registerService("org.freedesktop.login1"))
        return 5;
    std::printf("ready\n");
    // Standard output is fully buffered on a pipe, so without the flush a waiting parent would not
    // see the line while the loop runs.
    std::fflush(stdout);
    return app.exec();
}
