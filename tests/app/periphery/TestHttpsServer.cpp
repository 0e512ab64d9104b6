/*
 * Runs a small server on its own thread, so a test can block on a client while its requests are
 * still answered. The constructor makes the certificate files on first use, moves a worker to the
 * thread and waits until it listens. With TLS, a connection's bytes are gathered until a request
 * is complete, which is then recorded, handed to the handler and answered. The recorded requests
 * and the connection count are shared with the test's thread under one mutex.
 */
#include "TestHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Makes the CA and server certificate in a temporary folder that is removed with this object. Each
// early return leaves ok false.
struct CertFiles {
    QTemporaryDir dir;
    bool ok = false;
    QString ca, cert, key;
    CertFiles()
    {
        if (!dir.isValid())
            return;
        const QString d = dir.path();
        ca = d + "/ca.pem";
        cert = d + "/server.pem";
        key = d + "/server.key";
        QFile ext(d + "/ext.cnf");
        if (!ext.open(QIODevice::WriteOnly))
            return;
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
        ext.close();
        // The last command reads ext.cnf, so the file is closed before this runs. "set -e" stops
        // at the first failing openssl, and the exit code then keeps ok false.
        const QString script = QString(
            "set -e; cd '%1'; "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem "
            "-days 2 -subj '/CN=Fennmark Test CA' -addext 'basicConstraints=critical,CA:TRUE' "
            "-addext 'keyUsage=critical,keyCertSign,cRLSign' 2>/dev/null; "
            "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr "
            "-subj '/CN=127.0.0.1' 2>/dev/null; "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
            "-extfile ext.cnf 2>/dev/null").arg(d);
        ok = QProcess::execute("sh", {"-c", script}) == 0 && QFile::exists(cert);
    }
};

// The static is built on the first call, so later servers in the process share one slow openssl
// run.
CertFiles &certs()
{
    static CertFiles files;
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestServerWorker : public QTcpServer {
public:
    TestServerWorker(TestHttpsServer::Handler handler, bool tls) : m_handler(std::move(handler)), m_tls(tls) {}

    QList<TestRequest> requests() const
    {
        QMutexLocker lock(&m_lock);
        return m_requests;
    }
    int connections() const
    {
        QMutexLocker lock(&m_lock);
        return m_connections;
    }

protected:
    void incomingConnection(qintptr fd) override
    {
        {
            // Counted before the TLS handshake, so silent and failed connections are included.
            QMutexLocker lock(&m_lock);
            ++m_connections;
        }
        if (!m_tls) {
            auto *plain = new QTcpSocket(this); // held open, never answered
            plain->setSocketDescriptor(fd);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(fd)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(QSslCertificate(readAll(certs().cert)));
        socket->setPrivateKey(QSslKey(readAll(certs().key), QSsl::Ec));
        // A request may arrive in pieces. The lambda shares ownership of the buffer, which keeps
        // it alive between readyRead signals.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            serve(socket, *buffer);
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                         [socket]() { socket->abort(); });
        socket->startServerEncryption();
    }

private:
    // Answers one request once its header and body have fully arrived; until then it returns and
    // leaves the buffer for the next readyRead. With the blank line found at 100 and a
    // Content-Length of 20, it needs 100 + 4 + 20 = 124 bytes.
    void serve(QSslSocket *socket, QByteArray &buffer)
    {
        for (;;) {
            const int end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            TestRequest request;
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes. value() gives an empty text where the first line has too few words.
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const int length = request.headers.value("content-length", "0").toInt();
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            buffer.remove(0, end + 4 + length);
            {
                // Recorded before the handler runs, so a client that has its answer finds the
                // request in requests(). The lock ends with this block, so the handler may call
                // requests() itself.
                QMutexLocker lock(&m_lock);
                m_requests.append(request);
            }
            const TestResponse response = m_handler(request);
            QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
            out += "Content-Type: " + response.contentType + "\r\n";
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            out += response.body;
            socket->write(out);
            socket->disconnectFromHost();
            return;
        }
    }

    TestHttpsServer::Handler m_handler;
    bool m_tls;
    mutable QMutex m_lock;
    QList<TestRequest> m_requests;
    int m_connections = 0;
};

// Without certificates there is no worker, the thread is not started and the port stays 0, so ok()
// is false. Otherwise the blocking call returns after listen(), so m_port is settled before the
// caller can read it.
TestHttpsServer::TestHttpsServer(Handler handler, bool tls) : m_thread(std::make_unique<QThread>())
{
    if (tls && !certs().ok)
        return;
    m_worker = new TestServerWorker(std::move(handler), tls);
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, [this]() {
        if (m_worker->listen(QHostAddress(QHostAddress::LocalHost), 0))
            m_port = m_worker->serverPort();
    }, Qt::BlockingQueuedConnection);
}

// The worker is deleted on its own thread, where its sockets live. That needs a running event
// loop, so quit() comes afterwards.
TestHttpsServer::~TestHttpsServer()
{
    if (m_worker) {
        QMetaObject::invokeMethod(m_worker, [this]() { delete m_worker; }, Qt::BlockingQueuedConnection);
        m_worker = nullptr;
    }
    m_thread->quit();
    m_thread->wait();
}

// The path must begin with a slash. It is filled in last, so a "%20" in it is not taken for a
// place marker.
QString TestHttpsServer::url(const QString &path) const
{
    return QString("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QList<TestRequest> TestHttpsServer::requests() const { return m_worker ? m_worker->requests() : QList<TestRequest>(); }
int TestHttpsServer::connections() const { return m_worker ? m_worker->connections() : 0; }

QString TestHttpsServer::caFile() { return certs().ok ? certs().ca : QString(); }

void TestHttpsServer::trustTestCa()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(QSslCertificate::fromPath(caFile()));
    QSslConfiguration::setDefaultConfiguration(config);
}

// Listens on a port the system picks, then gives it up again; 0 means that listening failed.
quint16 ClosedLocalPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
