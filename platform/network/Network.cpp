/*
 * Reads the machine's IPv4 interfaces and DNS servers, times a host's answer and queries a chosen
 * DNS server. Calls keep no state between them and block the calling thread; each opens and
 * releases its own sockets, lists and resolver state. PingHost repeats Echo, which resolves the
 * name, tries an ICMP datagram socket and turns to a TCP connect only when that socket cannot be
 * created. Failures come back as empty lists, as a result whose ok is false, or as INT64_MAX.
 */
#include "network/Network.h"
#include "system/TestSettings.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <resolv.h>
#include <arpa/nameser.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fmplat::net {
namespace {

QString dotted(const sockaddr *sa)
{
    if (!sa || sa->sa_family != AF_INET)
        return QString();
    char buffer[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(sa)->sin_addr, buffer, sizeof buffer);
    return QString::fromLatin1(buffer);
}

// Takes the first IPv4 address the system resolver returns and copies it out before the list is
// freed. On failure out is left untouched.
bool resolve(const QString &host, in_addr *out)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *result = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &result) != 0 || !result)
        return false;
    *out = reinterpret_cast<sockaddr_in *>(result->ai_addr)->sin_addr;
    ::freeaddrinfo(result);
    return true;
}

int64_t elapsedMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

bool isAddress(const QByteArray &text)
{
    in_addr a4;
    in6_addr a6;
    return ::inet_pton(AF_INET, text.constData(), &a4) == 1 || ::inet_pton(AF_INET6, text.constData(), &a6) == 1;
}

} // namespace

QList<Adapter> Adapters()
{
    QList<Adapter> out;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return out;
    // The list has one entry per address, so an interface with two IPv4 addresses appears twice
    // under the same name and index. Entries can also come without an address, hence the null
    // check before the family is read.
    for (ifaddrs *i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        Adapter a;
        a.name = QString::fromLocal8Bit(i->ifa_name);
        a.address = dotted(i->ifa_addr);
        a.mask = dotted(i->ifa_netmask);
        a.index = static_cast<int>(::if_nametoindex(i->ifa_name));
        a.up = i->ifa_flags & IFF_UP;
        // The kernel's file ends with a line feed, which trimmed() removes. An interface without
        // this file keeps an empty hardware field.
        QFile mac("/sys/class/net/" + a.name + "/address");
        if (!(i->ifa_flags & IFF_LOOPBACK) && mac.open(QIODevice::ReadOnly))
            a.hardware = QString::fromLatin1(mac.readAll().trimmed());
        out << a;
    }
    ::freeifaddrs(list);
    return out;
}

QStringList DnsServers()
{
    const QString test = TestSettingPath(TestSetting::ResolvConf);
    QFile f(test.isEmpty() ? QString("/etc/resolv.conf") : test);
    QStringList out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        // simplified() turns tabs and runs of blanks into single blanks, so the split gives clean
        // words however the line is spaced. Words after the address are ignored.
        const QList<QByteArray> words = raw.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "nameserver" && isAddress(words[1]))
            out << QString::fromLatin1(words[1]);
    }
    return out;
}

EchoResult Echo(const QString &host, const QByteArray &payload, int timeoutMs, uint16_t tcpPort)
{
    EchoResult result;
    in_addr addr{};
    if (!resolve(host, &addr)) {
        result.detail = "cannot resolve " + host;
        return result;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = addr;
    // The clock starts after the name lookup, so milliseconds covers the exchange with the host
    // and not the DNS time.
    const auto start = std::chrono::steady_clock::now();

    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) {
        // The eight bytes are the ICMP header: type, code, checksum (2), identifier (2) and
        // sequence (2). The payload follows directly.
        QByteArray packet(8, '\0');
        packet[0] = static_cast<char>(ICMP_ECHO);
        packet[6] = 0;
        packet[7] = 1; // sequence 1; the kernel sets the identifier and the checksum
        packet.append(payload);
        if (::sendto(fd, packet.constData(), static_cast<size_t>(packet.size()), 0,
                     reinterpret_cast<sockaddr *>(&to), sizeof to) < 0) {
            result.detail = QString("echo not sent: %1").arg(strerror(errno));
            ::close(fd);
            return result;
        }
        for (;;) {
            // The time left is worked out anew on each pass, so other packets cannot stretch the
            // wait: with 2000 ms, a packet of another type after 300 ms leaves 1700.
            const int left = timeoutMs - static_cast<int>(elapsedMs(start));
            pollfd p{fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, left) <= 0) {
                result.detail = "no echo reply in time";
                break;
            }
            char reply[2048];
            const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
            // A datagram ICMP socket delivers the message without an IP header, so byte 0 is the
            // ICMP type. A reply longer than the buffer is cut, which does no harm since only its
            // type is read.
            if (n >= 8 && static_cast<quint8>(reply[0]) == ICMP_ECHOREPLY) {
                result.ok = true;
                result.milliseconds = elapsedMs(start);
                result.detail = "ICMP echo";
                break;
            }
        }
        ::close(fd);
        return result;
    }
    // ICMP datagram sockets need the group in net.ipv4.ping_group_range.
    result.tcpFallback = true;
    // A non-blocking connect returns at once with EINPROGRESS, which leaves poll to enforce the
    // time-out instead of the kernel's much longer one.
    const int tcp = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (tcp < 0) {
        result.detail = "no socket";
        return result;
    }
    to.sin_port = htons(tcpPort);
    int rc = ::connect(tcp, reinterpret_cast<sockaddr *>(&to), sizeof to);
    int err = rc == 0 ? 0 : errno;
    if (err == EINPROGRESS) {
        pollfd p{tcp, POLLOUT, 0};
        if (::poll(&p, 1, timeoutMs) == 1) {
            // The socket becomes writable on success and on failure alike. SO_ERROR tells them
            // apart and replaces EINPROGRESS in err with 0 or the real error.
            socklen_t len = sizeof err;
            ::getsockopt(tcp, SOL_SOCKET, SO_ERROR, &err, &len);
        } else {
            err = ETIMEDOUT;
        }
    }
    ::close(tcp);
    qInfo("echo to %s: ICMP datagram sockets are not allowed (net.ipv4.ping_group_range); timing a TCP connect",
          qPrintable(host));
    if (err == 0 || err == ECONNREFUSED) {
        result.ok = true;
        result.milliseconds = elapsedMs(start);
        result.detail = QString("ICMP sockets not allowed; TCP connect to port %1 %2")
                            .arg(tcpPort)
                            .arg(err == 0 ? "accepted" : "refused");
    } else {
        result.detail = QString("ICMP sockets not allowed; TCP connect failed: %1").arg(strerror(err));
    }
    return result;
}

// The first success wins, and 0 is a valid time for a near host. With no reply the waits alone add
// up to 3 * 2000 + 2 * 100 = 6200 ms, and the name is looked up again on each attempt.
int64_t PingHost(const QString &host)
{
    const QByteArray payload(32, static_cast<char>(0xAA));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const EchoResult r = Echo(host, payload, 2000);
        if (r.ok)
            return r.milliseconds;
    }
    return INT64_MAX;
}

QStringList ResolveIPv4Via(const QString &server, const QString &host, int timeoutMs)
{
    QStringList out;
    const int colon = server.lastIndexOf(QLatin1Char(':'));
    const QString address = colon > 0 ? server.left(colon) : server;
    const int port = colon > 0 ? server.mid(colon + 1).toInt() : 53;
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(uint16_t(port));
    // Nothing is sent unless all parts are valid. A port that is not a number becomes 0 through
    // toInt() and is refused here, as is 70000; a text that starts with its only colon stays whole
    // and fails as an address.
    if (host.isEmpty() || port <= 0 || port > 65535 || ::inet_pton(AF_INET, address.toLatin1().constData(), &sin.sin_addr) != 1)
        return out;
    struct __res_state state {};
    if (::res_ninit(&state) != 0)
        return out;
    // This server alone, once, without the search list of the machine.
    state.nscount = 1;
    // res_ninit has loaded the machine's own servers, so this entry has to be written after it.
    state.nsaddr_list[0] = sin;
    // The resolver counts in whole seconds, at least one: 2500 ms becomes 2 and 300 ms becomes 1.
    state.retrans = std::max(1, timeoutMs / 1000);
    state.retry = 1;
    state.options &= ~(unsigned long)(RES_DNSRCH | RES_DEFNAMES);
    unsigned char answer[4096];
    const int length = ::res_nquery(&state, host.toUtf8().constData(), ns_c_in, ns_t_a, answer, sizeof answer);
    ns_msg message;
    if (length > 0 && ::ns_initparse(answer, length, &message) == 0) {
        for (int i = 0; i < ns_msg_count(message, ns_s_an); ++i) {
            ns_rr record;
            // The answer section can also hold aliases (CNAME), which are skipped. The length
            // check guarantees the four bytes that inet_ntop reads.
            if (::ns_parserr(&message, ns_s_an, i, &record) != 0 || ns_rr_type(record) != ns_t_a || ns_rr_rdlen(record) != 4)
                continue;
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, ns_rr_rdata(record), text, sizeof text);
            out << QString::fromLatin1(text);
        }
    }
    ::res_nclose(&state);
    return out;
}

} // namespace fmplat::net
