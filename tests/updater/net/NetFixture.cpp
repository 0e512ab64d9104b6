/*
 * Builds the local HTTPS world that the transport tests share and tears it down when the program
 * ends. The first call of World::Get runs the constructor, which checks the tools, prepares a
 * scratch folder and the environment, makes or reuses the certificates, starts three servers and
 * installs the client settings. Its steps are ordered: certificates must exist before the servers
 * start, and the ports are read from files the servers write. Success is recorded last, so
 * addresses and logs mean something only when Ok() holds. The client's log lines arrive through a
 * callback and are kept under a mutex.
 */
#include "NetFixture.h"

#include "FmTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

namespace nettest {

namespace {

const char kScriptDir[] = FM_SOURCE_DIR "/tests/updater/net";

// Text that is not a number gives 0 from toInt, so callers treat 0 as "no port".
int WaitForPort(const QString &portFile, QProcess *process)
{
    return fmtest::ReadyFile(portFile, process).toInt();
}

} // namespace

// Empty pieces are dropped, so the newline that ends a log adds no line: "a\nb\n" gives two
// entries. A log that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const QString &path)
{
    std::vector<std::string> lines;
    for (const QByteArray &line : ReadFile(path).split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The static is built on the first call and destroyed at normal program exit. A failed setup is
// not tried again: later calls return the same object with its error.
World &World::Get()
{
    static World world;
    return world;
}

World::World()
{
    if (!fmtest::HaveTool("openssl") || !fmtest::HaveTool("python3")) {
        m_error = "needs openssl and python3";
        return;
    }
    // The process id keeps test programs that run at once apart. Ids get reused, so a folder left
    // under this one is removed first.
    m_scratch = QDir::tempPath() + "/upwell_net_" + QString::number(::getpid());
    QDir(m_scratch).removeRecursively();
    m_root = m_scratch + "/www";
    QDir().mkpath(m_root);
    // No update proxy is configured unless a test writes one.
    QDir().mkpath(m_scratch + "/registry");
    qputenv("FM_REGISTRY_ROOT", (m_scratch + "/registry").toUtf8());
    // libcurl reads several of these variables by itself; a proxy set on the developer's machine
    // would otherwise carry the requests and change the logs the tests count.
    for (const char *v : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                          "socks_proxy", "SOCKS_PROXY", "FM_PROXY_SERVER", "no_proxy", "NO_PROXY"})
        qunsetenv(v);
    // The certificates live outside the scratch folder, so the destructor leaves them and later
    // runs can reuse them.
    m_certs = fmtest::FixtureDir() + "/upwell_net_certs";
    if (!MakeCertificates()) {
        m_error = "certificates could not be made";
        return;
    }
    // Python starts slowly on a busy machine: the three servers start
    // together (each is started, whatever became of the one before).
    const bool good = StartServer(&m_good, m_certs + "/server.pem", m_certs + "/server.key", "good");
    const bool rogue = StartServer(&m_rogue, m_certs + "/rogue_server.pem", m_certs + "/rogue_server.key", "rogue");
    const bool wrong = StartServer(&m_wrong, m_certs + "/wrong_server.pem", m_certs + "/wrong_server.key", "wrong");
    bool started = good && rogue && wrong;
    // The names must match those given to StartServer, as both sides build the port file's path
    // from them. After the first port that is not above 0 the remaining servers are not waited
    // for.
    for (const auto &[server, name] : {std::pair{&m_good, "good"}, {&m_rogue, "rogue"}, {&m_wrong, "wrong"}})
        if (started)
            started = (server->port = WaitForPort(m_scratch + "/" + name + ".port", server->process.get())) > 0;
    if (!started) {
        m_error = "a test server did not start";
        return;
    }
    Install();
    m_ok = true;
}

World::~World()
{
    for (Server *s : {&m_good, &m_rogue, &m_wrong})
        if (s->process) {
            s->process->kill();
            s->process->waitForFinished(3000);
        }
    for (auto &p : m_proxies) {
        p->kill();
        p->waitForFinished(3000);
    }
    // The path is still empty when the tools were missing, and an empty QDir means the working
    // directory, which must not be deleted.
    if (!m_scratch.isEmpty())
        QDir(m_scratch).removeRecursively();
}

bool World::MakeCertificates()
{
    // The script creates "done" as its last step and stops at the first failing command, so this
    // file stands for a complete set.
    if (QFileInfo::exists(m_certs + "/done"))
        return true;
    // Test programs of several folders run at once and share these files:
    // each makes them in a folder of its own and the first one to finish
    // moves its folder into place whole.
    const QString made = m_certs + ".making-" + QString::number(::getpid());
    QDir(made).removeRecursively();
    QDir().mkpath(made);
    // A trusted CA, a rogue CA, the server certificate (update names and the
    // literal address), the same names from the rogue CA, and a certificate
    // for a host the client never asks for.
    const QString script = QStringLiteral(R"(set -e
cd "$0"
ca() { openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2" >/dev/null 2>&1; }
leaf() {
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "/CN=$3" >/dev/null 2>&1
  printf 'subjectAltName=%s\n' "$4" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial -out "$1.pem" -days 3650 -extfile "$1.ext" >/dev/null 2>&1
}
ca ca "Fennmark Test CA"
ca rogue_ca "Rogue Test CA"
leaf server ca updates.fennmark.test "DNS:updates.fennmark.test,DNS:mirror.fennmark.test,DNS:other.fennmark.test,IP:127.0.0.1"
leaf rogue_server rogue_ca updates.fennmark.test "DNS:updates.fennmark.test,DNS:rogue.fennmark.test"
leaf wrong_server ca elsewhere.example "DNS:elsewhere.example"
touch done
)");
    // With "sh -c", the argument after the script becomes $0, which is how the script learns its
    // folder.
    if (fmtest::Run("sh", {"-c", script, made}) != 0) {
        QDir(made).removeRecursively();
        return false;
    }
    // A folder left by an interrupted older run (no "done") is set aside first.
    if (QFileInfo::exists(m_certs) && !QFileInfo::exists(m_certs + "/done")) {
        // A folder cannot be renamed onto one that has files in it, so a partial set would block
        // the move below for good.
        const QString stale = m_certs + ".stale-" + QString::number(::getpid());
        if (::rename(QFile::encodeName(m_certs).constData(), QFile::encodeName(stale).constData()) == 0)
            QDir(stale).removeRecursively();
    }
    if (::rename(QFile::encodeName(made).constData(), QFile::encodeName(m_certs).constData()) != 0)
        QDir(made).removeRecursively(); // another program's set got there first
    // The answer depends on the set in place, not on who made it: a program that lost the race
    // still succeeds.
    return QFileInfo::exists(m_certs + "/done");
}

bool World::StartServer(Server *server, const QString &cert, const QString &key, const QString &name)
{
    server->log = m_scratch + "/" + name + ".log";
    const QString portFile = m_scratch + "/" + name + ".port";
    server->process = std::make_unique<QProcess>();
    server->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->process->start("python3", {QString(kScriptDir) + "/update_server.py", "--cert", cert, "--key", key,
                                       "--root", m_root, "--log", server->log, "--port-file", portFile});
    // True means only that the process runs. The port is not known yet, which lets the constructor
    // launch all three before it waits.
    return server->process->waitForStarted(fmtest::kPatienceMs);
}

int World::StartProxy(const QString &kind, const QString &requireAuth, QString *logPath)
{
    // Each proxy gets its own number, so a second one cannot be mistaken for ready because of the
    // first one's port file.
    static int serial = 0;
    const QString tag = QString("proxy%1").arg(++serial);
    *logPath = m_scratch + "/" + tag + ".log";
    const QString portFile = m_scratch + "/" + tag + ".port";
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The proxy is a separate process and does not see the client's resolver map, so it is given
    // the names itself.
    QStringList args{QString(kScriptDir) + "/test_proxy.py", "--kind", kind, "--log", *logPath, "--port-file", portFile,
                     "--map", "updates.fennmark.test=127.0.0.1", "--map", "mirror.fennmark.test=127.0.0.1"};
    if (!requireAuth.isEmpty())
        args << "--require-auth" << requireAuth;
    process->start("python3", args);
    if (!process->waitForStarted(fmtest::kPatienceMs))
        return 0;
    int port = WaitForPort(portFile, process.get());
    // Stored even when no port came, so that the destructor still ends the process.
    m_proxies.push_back(std::move(process));
    return port;
}

std::string World::Base() const { return "https://updates.fennmark.test:" + std::to_string(m_good.port); }
std::string World::LiteralBase() const { return "https://127.0.0.1:" + std::to_string(m_good.port); }
std::string World::MirrorBase() const { return "https://mirror.fennmark.test:" + std::to_string(m_good.port); }
// Same host name as Base(), only the port differs, so a refusal here comes from the CA and not
// from the name.
std::string World::RogueBase() const { return "https://updates.fennmark.test:" + std::to_string(m_rogue.port); }
std::string World::WrongNameBase() const { return "https://updates.fennmark.test:" + std::to_string(m_wrong.port); }

std::vector<std::string> World::Log() const { return ReadLines(m_good.log); }
std::vector<std::string> World::LogOf(const Server &server) const { return ReadLines(server.log); }

void World::ClearLog()
{
    for (const Server *s : {&m_good, &m_rogue, &m_wrong})
        QFile(s->log).resize(0);
    // The log callback set in Install appends to the same vector, so both sides take this lock.
    std::lock_guard<std::mutex> hold(m_lock);
    m_netLog.clear();
}

void World::Install(const std::function<void(upwell::NetSettings &)> &change)
{
    // Every call starts from the defaults, so nothing a former test changed is carried over.
    upwell::NetSettings s = upwell::DefaultNetSettings();
    // other.fennmark.test is left out here but resolves below and is named in the trusted
    // certificate, so only this list can be the reason it is refused.
    s.allowedHosts = {"updates.fennmark.test", "mirror.fennmark.test", "127.0.0.1"};
    s.resolve = {{"updates.fennmark.test", "127.0.0.1"}, {"mirror.fennmark.test", "127.0.0.1"},
                 {"other.fennmark.test", "127.0.0.1"}};
    s.caFile = (m_certs + "/ca.pem").toStdString();
    s.netTimeoutLimit = 10;
    // A fixed tick makes the "?cid=4242" that the ladder tests look for predictable.
    s.tickCount = [] { return 4242u; };
    s.log = [this](const std::string &line) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_netLog.push_back(line);
    };
    // Applied last, so a test can override any value set above.
    if (change)
        change(s);
    upwell::InstallNetSettings(std::move(s));
}

std::vector<std::string> World::NetLogLines()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_netLog;
}

void World::Put(const QString &name, const QByteArray &bytes)
{
    QFile f(m_root + "/" + name);
    // The file is closed when f goes out of scope, so its bytes are written out before a test
    // requests it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace nettest
