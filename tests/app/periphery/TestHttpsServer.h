// A small HTTPS server for tests, on 127.0.0.1 only, with a certificate of a
// test CA made by openssl during the run (cached per test process). Runs in a
// thread of its own; each request goes to the handler and is recorded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

struct TestRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct TestResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

class QThread;
class TestServerWorker;

class TestHttpsServer {
public:
    using Handler = std::function<TestResponse(const TestRequest &)>;
    // tls false: a plain TCP server that accepts connections and never answers.
    explicit TestHttpsServer(Handler handler, bool tls = true);
    ~TestHttpsServer();

    bool ok() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString url(const QString &path) const;
    QList<TestRequest> requests() const;
    int connections() const;

    // The test CA (PEM) and whether making it worked.
    static QString caFile();
    // Adds the test CA to the process's default TLS configuration.
    static void trustTestCa();

private:
    std::unique_ptr<QThread> m_thread;
    TestServerWorker *m_worker = nullptr;
    quint16 m_port = 0;
};

// A port on 127.0.0.1 on which nothing listens.
quint16 ClosedLocalPort();
