// A local HTTPS update world for the transport tests: a CA and server
// certificates made with the openssl CLI, three scripted servers (trusted, one
// whose CA the client does not trust, one whose certificate names another
// host), test proxies, and the transport settings pointing at them through the
// resolver map. Each server writes an access log the tests read.
#pragma once

#include "NetSettings.h"

#include <QProcess>
#include <QString>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nettest {

struct Server {
    std::unique_ptr<QProcess> process;
    int port = 0;
    QString log;
};

class World {
public:
    static World &Get();
    bool Ok() const { return m_ok; }
    QString Error() const { return m_error; }
    // The folder the servers serve files from.
    QString Root() const { return m_root; }
    QString CertDir() const { return m_certs; }
    QString Scratch() const { return m_scratch; }

    // "https://updates.fennmark.test:PORT" of the trusted server.
    std::string Base() const;
    // Same server under the literal address.
    std::string LiteralBase() const;
    std::string RogueBase() const;     // certificate from a CA the client does not trust
    std::string WrongNameBase() const; // certificate for another host name
    std::string MirrorBase() const;    // trusted server under a second allowed name
    int Port() const { return m_good.port; } // of the trusted server

    // Access log lines of the trusted server since the last ClearLog.
    std::vector<std::string> Log() const;
    std::vector<std::string> LogOf(const Server &server) const;
    void ClearLog();
    const Server &Rogue() const { return m_rogue; }
    const Server &WrongName() const { return m_wrong; }

    // Installs the test settings (allowed hosts, resolver map, trust store,
    // short time-outs) with an optional change.
    void Install(const std::function<void(upwell::NetSettings &)> &change = {});
    std::vector<std::string> NetLogLines();

    // Writes a file into the served folder.
    void Put(const QString &name, const QByteArray &bytes);
    // Starts a local proxy of the given kind ("http" or "socks5"); 0 on failure.
    int StartProxy(const QString &kind, const QString &requireAuth, QString *logPath);

    ~World();

private:
    World();
    bool MakeCertificates();
    bool StartServer(Server *server, const QString &cert, const QString &key, const QString &name);

    bool m_ok = false;
    QString m_error;
    QString m_certs, m_root, m_scratch;
    Server m_good, m_rogue, m_wrong;
    std::vector<std::unique_ptr<QProcess>> m_proxies;
    mutable std::mutex m_lock;
    std::vector<std::string> m_netLog;
};

std::vector<std::string> ReadLines(const QString &path);
QByteArray ReadFile(const QString &path);
bool Exists(const std::string &path);

} // namespace nettest

#define NET_REQUIRE_WORLD()                                                                  \
    do {                                                                                     \
        if (!nettest::World::Get().Ok())                                                     \
            GTEST_SKIP() << "local HTTPS world unavailable: "                                \
                         << nettest::World::Get().Error().toStdString();                    \
    } while (0)
