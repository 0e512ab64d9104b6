// The network facts the Windows-style programs ask for: the adapters with
// their IPv4 addresses (GetAdaptersInfo), the DNS servers
// (GetNetworkParams), and the echo time to a host (IcmpSendEcho).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fmplat::net {

struct Adapter {
    QString name;        // interface name ("eth0")
    QString address;     // dotted IPv4 address
    QString mask;        // dotted net mask
    QString hardware;    // MAC as "aa:bb:cc:dd:ee:ff"; empty for loopback or none
    int index = 0;       // interface index
    bool up = false;
};

// Every interface address of family IPv4 (getifaddrs), in the system's order.
QList<Adapter> Adapters();

// The "nameserver" lines of the resolver file: /etc/resolv.conf (a test
// build's FM_RESOLV_CONF names another). The first one is the machine's DNS server.
QStringList DnsServers();

struct EchoResult {
    bool ok = false;
    int64_t milliseconds = -1;
    bool tcpFallback = false; // ICMP sockets are not allowed here: a timed TCP connect answered
    QString detail;           // what failed, or how the time was taken
};

// One echo of payload bytes to host (name or dotted address, IPv4) with a
// time-out, over an unprivileged ICMP datagram socket. Where the kernel's
// ping_group_range forbids those sockets, a TCP connect to the host's port
// tcpPort stands in (a refusal counts as an answer: the host is there).
EchoResult Echo(const QString &host, const QByteArray &payload, int timeoutMs, uint16_t tcpPort = 80);

// Asks one DNS server directly (not the machine's resolver) for the IPv4
// addresses of host: server is a dotted IPv4 address with an optional
// ":port" (53 by default), one query over UDP with a time-out. Empty when
// the server gave no address (no answer, a refusal, no such name).
QStringList ResolveIPv4Via(const QString &server, const QString &host, int timeoutMs);

// The update program's probe: the round-trip time in milliseconds of the
// first of up to three echoes of 32 bytes 0xAA (2000 ms each, 100 ms apart);
// INT64_MAX when none answered.
int64_t PingHost(const QString &host);

} // namespace fmplat::net
