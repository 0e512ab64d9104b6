/*
 * Sends one HTTPS request and waits in a local event loop until the reply finishes, a timer fires
 * or the thread is told to quit. The result keeps "refused", "sent but unfinished" and "finished"
 * apart.
 */
#include "NetRequest.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <memory>

bool IsHttpsAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

NetResult SendHttpsRequest(const QUrl &url, const QByteArray &verb, const HeaderList &headers,
                           const QByteArray &data, QIODevice *device, int timeoutMs)
{
    NetResult result;
    if (!IsHttpsAddress(url))
        return result;

    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::SecureProtocols);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(timeoutMs);
    // A redirect is handed back as the reply instead of being followed, so the request cannot move
    // to an address the caller did not check.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);

    QNetworkAccessManager manager;
    QNetworkReply *reply = device ? manager.sendCustomRequest(request, verb, device)
                                  : manager.sendCustomRequest(request, verb, data);
    result.sent = true;

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // One second above the transfer limit, so 15000 ms gives 16000 and Qt's own time-out normally
    // comes first.
    limit.start(timeoutMs + 1000); // backstop beside the transfer time-out
    if (!reply->isFinished())
        loop.exec(); // QThread::quit of this thread also ends the wait

    if (reply->isFinished()) {
        result.finished = true;
        result.error = reply->error();
        result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
    } else {
        // Reached when the timer or a thread quit ended the wait; finished stays false.
        reply->abort();
    }
    delete reply;
    return result;
}
