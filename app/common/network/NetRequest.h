// Blocking HTTPS requests for the online services, run on a worker thread in a
// local event loop. Every request has a time limit, uses TLS with the library's
// secure default protocol versions and verifies the peer's certificate and
// host name. Addresses other than https are refused without a connection.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <QUrl>

class QIODevice;

struct NetResult {
    bool sent = false;       // false when the address was refused before any connection
    bool finished = false;   // the reply ended (with or without an error) within the time limit
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    int httpStatus = 0;
    QByteArray body;
    bool ok() const { return finished && error == QNetworkReply::NoError; }
};

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// True for an absolute "https" address with a host.
bool IsHttpsAddress(const QUrl &url);

// Sends one request with a fresh network access manager and waits for it at
// most timeoutMs (the wait also ends when the thread is asked to quit).
// verb is "POST" or "PUT"; the body is data, or the device when it is given.
NetResult SendHttpsRequest(const QUrl &url, const QByteArray &verb, const HeaderList &headers,
                           const QByteArray &data, QIODevice *device, int timeoutMs);
