// Sends one local file (a zipped crash dump) to the file-collection service:
// a signed announcement (HTTPS POST to the settings value "dump"), then an
// HTTPS PUT of the file to the address the service returns. The returned
// address must be https on the host of the announcement address.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class MSendFile : public QObject {
    Q_OBJECT
public:
    explicit MSendFile(QObject *parent = nullptr);

    bool Upload(const QString &filePath);
    QString UploadAddress() const { return uploadAddress; }

    static QString SignRequest(const QString &key, const QString &body, const QString &platform,
                               const QString &deviceId, const QString &appId, const QString &timeStamp,
                               const QString &nonce, const QString &method, const QString &path);
    static QString MakeNonce(int count);
    bool PutFile(const QString &address, const QString &filePath, const QList<QPair<QString, QString>> &headers);

    // Time limits of the two requests; a test build may set another
    // announcement limit (AnnounceTimeoutMs answers the one in force).
    static constexpr int kAnnounceTimeoutMs = 15000;
    static constexpr int kPutTimeoutMs = 60000;
    static int AnnounceTimeoutMs();

private:
    QString uploadAddress;
    QString appId;
    QString signKey; // settings value "dump_sign_key" (16 characters shared with the service)
};

QByteArray Base64UrlEncode(const unsigned char *bytes, int count);
