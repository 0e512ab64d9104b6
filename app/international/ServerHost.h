// Server-group selection: the group remembered in the settings ("svridx"), or
// else the one whose service host answers fastest, measured in parallel, one
// thread per group. Announced once per run by bestServerWasSelected().
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class QHostAddress;

struct ServerGroup {
    QString serviceHost;   // configuration service; the target of the latency test
    QString secondHost;    // not used by the main application
    QString collectorHost; // usage records
    QString tag;
};

class HostTester : public QObject {
    Q_OBJECT
public:
    HostTester(int index, const QString &host, quint16 port) : index(index), host(host), port(port) {}

    // Latency of the host in milliseconds, or kUnreachable. This platform has no
    // unprivileged echo, so one "echo" is a TCP connection to the service port
    // of the host, timed from the connect call to its completion.
    Q_INVOKABLE qint64 IcmpPing(const QString &domain, int timeOutms, int maxTryTimes);

signals:
    void testFinished(int index, qint64 latencyMs);

public slots:
    void startTest();

public:
    int index;
    QString host;
    quint16 port;
};

class ServerHost : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kUnreachable = 9223372036854775807LL;

    static ServerHost *instance();
    void startSelection();
    bool isSelected() const { return selected; }
    int selectedGroupIndex() const { return selectedIndex; }
    ServerGroup currentGroup() const;
    static QList<ServerGroup> serverGroups();
    static QString replaceHost(const QString &address, const QString &host);

    // Name resolution of the latency test (IPv4). The default uses the system
    // resolver; tests put a table in its place so no name leaves the machine.
    using Resolver = std::function<bool(const QString &name, quint32 *ipv4)>;
    static void setResolver(Resolver resolver);
    static bool resolve(const QString &name, quint32 *ipv4);
    // Tests: another group table, and back to "not selected".
    static void setServerGroupsForTest(const QList<ServerGroup> &groups);
    void resetForTest();

signals:
    void bestServerWasSelected();

public slots:
    void handleTestResult(int index, qint64 latencyMs);

private:
    ServerHost() = default;
    void startTests();
    void selectBestServer();

    QMap<int, qint64> latencies;
    int selectedIndex = -1;
    bool selected = false;
};
