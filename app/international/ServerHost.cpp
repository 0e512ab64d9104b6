/*
 * Picks the server group to use: a valid stored index is taken at once, otherwise one worker
 * thread per group times a TCP connection to its host and the lowest latency is selected and
 * stored. Results come back by signal to the ServerHost object's own thread, so the latency map
 * needs no lock. The group table and the resolver are reached from several threads and share one
 * mutex. The announcement can be emitted before startSelection() returns, so listeners must be
 * connected before that call.
 */
#include "ServerHost.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QThread>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "MFun.h"

#include "ServerGroups.h"

namespace {

QMutex g_tableLock;
QList<ServerGroup> *g_testGroups = nullptr;
ServerHost::Resolver g_resolver;

bool systemResolve(const QString &name, quint32 *ipv4)
{
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    const QByteArray utf8 = name.toUtf8();
    if (utf8.isEmpty() || ::getaddrinfo(utf8.constData(), nullptr, &hints, &list) != 0 || !list)
        return false;
    bool found = false;
    for (addrinfo *a = list; a; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            *ipv4 = ntohl(reinterpret_cast<sockaddr_in *>(a->ai_addr)->sin_addr.s_addr);
            found = true;
            break;
        }
    }
    ::freeaddrinfo(list);
    return found;
}

// One timed TCP connection; -1 when it did not complete within the time.
qint64 timedConnect(quint32 ipv4, quint16 port, int timeoutMs)
{
    // Non-blocking, so that poll() below sets the time limit instead of the kernel's much longer
    // connect timeout.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(ipv4);
    QElapsedTimer timer;
    timer.start();
    qint64 result = -1;
    int rc = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
    if (rc == 0) {
        result = timer.elapsed();
    } else if (errno == EINPROGRESS) {
        pollfd p {fd, POLLOUT, 0};
        if (::poll(&p, 1, timeoutMs) == 1) {
            int err = 0;
            socklen_t len = sizeof(err);
            // poll() also reports a refused or failed connection as ready, so only SO_ERROR equal
            // to 0 proves that the connection was made.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
                result = timer.elapsed();
        }
    }
    ::close(fd);
    return result;
}

} // namespace

qint64 HostTester::IcmpPing(const QString &domain, int timeOutms, int maxTryTimes)
{
    quint32 ip = 0;
    if (!ServerHost::resolve(domain, &ip) || ip == 0xFFFFFFFFu)
        return ServerHost::kUnreachable;
    for (int attempt = 1; attempt <= maxTryTimes; ++attempt) {
        const qint64 ms = timedConnect(ip, port, timeOutms);
        if (ms >= 0)
            return ms;
        // The pause grows with each failure and is left out after the last one: four attempts wait
        // 100, 200 and 300 ms. With a 5000 ms limit, a silent host therefore takes about 20.6 s.
        if (attempt < maxTryTimes)
            QThread::msleep(static_cast<unsigned long>(100 * attempt));
    }
    return ServerHost::kUnreachable;
}

void HostTester::startTest()
{
    const qint64 latency = IcmpPing(host, 5000, 4);
    emit testFinished(index, latency);
}

ServerHost *ServerHost::instance()
{
    static ServerHost *host = new ServerHost; // lives until the process ends
    return host;
}

QList<ServerGroup> ServerHost::serverGroups()
{
    QMutexLocker lock(&g_tableLock);
    // Returned by value, so a caller's list stays valid when the test table is replaced and the
    // old one deleted.
    if (g_testGroups)
        return *g_testGroups;
    static const QList<ServerGroup> table = {
        {FM_SERVER_GROUP_SV, "sv"},
        {FM_SERVER_GROUP_JB, "jb"},
    };
    return table;
}

void ServerHost::setServerGroupsForTest(const QList<ServerGroup> &groups)
{
    QMutexLocker lock(&g_tableLock);
    delete g_testGroups;
    g_testGroups = new QList<ServerGroup>(groups);
}

void ServerHost::setResolver(Resolver resolver)
{
    QMutexLocker lock(&g_tableLock);
    g_resolver = std::move(resolver);
}

bool ServerHost::resolve(const QString &name, quint32 *ipv4)
{
    Resolver resolver;
    {
        QMutexLocker lock(&g_tableLock);
        // Copied under the lock and called outside it, so a slow lookup in one test thread does
        // not hold up the others.
        resolver = g_resolver;
    }
    // A literal address needs no resolver.
    QHostAddress literal;
    if (literal.setAddress(name) && literal.protocol() == QAbstractSocket::IPv4Protocol) {
        *ipv4 = literal.toIPv4Address();
        return true;
    }
    return resolver ? resolver(name, ipv4) : systemResolve(name, ipv4);
}

void ServerHost::resetForTest()
{
    latencies.clear();
    selectedIndex = -1;
    selected = false;
}

ServerGroup ServerHost::currentGroup() const
{
    const QList<ServerGroup> groups = serverGroups();
    // With nothing selected the index is -1, which becomes group 0; an index past the table gives
    // an empty group.
    const int i = qMax(selectedIndex, 0);
    return i < groups.size() ? groups[i] : ServerGroup();
}

QString ServerHost::replaceHost(const QString &address, const QString &host)
{
    QUrl url(address);
    url.setHost(host, QUrl::DecodedMode);
    return url.toDisplayString();
}

void ServerHost::startSelection()
{
    bool ok = false;
    const int stored = MFun::GetConfigValue("svridx").toInt(&ok);
    // The stored index may come from a table of another size, so it is checked against the current
    // one; text that is not a number also leads to a new measurement.
    if (ok && stored >= 0 && stored < serverGroups().size()) {
        selected = true;
        selectedIndex = stored;
        emit bestServerWasSelected();
        return;
    }
    startTests();
}

void ServerHost::startTests()
{
    latencies.clear();
    // The test goes to the configuration service's port (the "vip" address), 443 by default.
    // Without a configured service there is nothing to measure: group 0 serves
    // this run, nothing is stored, and no name is looked up.
    const QString vip = MFun::GetConfigValue("vip");
    if (vip.isEmpty()) {
        selected = true;
        emit bestServerWasSelected();
        return;
    }
    const int port = QUrl(vip).port(443);
    const QList<ServerGroup> groups = serverGroups();
    for (int i = 0; i < groups.size(); ++i) {
        auto *thread = new QThread(this);
        auto *tester = new HostTester(i, groups[i].serviceHost, static_cast<quint16>(port));
        // The tester has no parent because Qt refuses to move an object that has one to another
        // thread.
        tester->moveToThread(thread);
        connect(thread, &QThread::started, tester, &HostTester::startTest);
        connect(tester, &HostTester::testFinished, this, &ServerHost::handleTestResult);
        connect(tester, &HostTester::testFinished, thread, &QThread::quit);
        // Runs directly in the ending thread, which still handles deferred deletions after
        // finished(), so the tester is destroyed in the thread it lives in.
        connect(thread, &QThread::finished, thread, [tester, thread]() {
            tester->deleteLater();
            thread->deleteLater();
        }, Qt::DirectConnection);
        thread->start(QThread::InheritPriority);
    }
    // Without groups no result would ever arrive to trigger the announcement.
    if (groups.isEmpty()) {
        selected = true;
        emit bestServerWasSelected();
    }
}

void ServerHost::handleTestResult(int index, qint64 latencyMs)
{
    qDebug() << "Server" << index << "latency:" << latencyMs << "ms";
    latencies[index] = latencyMs;
    // Unreachable hosts are recorded too, so the count is reached even when tests fail; selection
    // waits for the slowest one.
    if (latencies.size() == serverGroups().size()) {
        selectBestServer();
        selected = true;
        emit bestServerWasSelected();
    }
}

void ServerHost::selectBestServer()
{
    if (latencies.isEmpty())
        return;
    int best = -1;
    qint64 bestLatency = kUnreachable;
    for (auto it = latencies.begin(); it != latencies.end(); ++it) {
        // Strictly less, so an unreachable host never wins, and on a tie the lowest index does, as
        // the map is walked in key order: {0: 40, 1: 25, 2: 25} selects 1.
        if (it.value() < bestLatency) {
            bestLatency = it.value();
            best = it.key();
        }
    }
    // No host answered: the index is left as it was and nothing is stored.
    if (best < 0)
        return;
    qDebug() << "Best server is" << best << "with latency" << bestLatency << "ms";
    selectedIndex = best;
    MFun::SetConfigValue("svridx", QString::number(best));
}
