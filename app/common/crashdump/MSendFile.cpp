/*
 * Announces a local file to a service and then sends it to the address the service answers with.
 * Upload hashes the file, signs the JSON body with the configured key and posts it; the reply
 * supplies an upload address and headers, which PutFile uses for the second request. Both requests
 * go through SendHttpsRequest and block the calling thread until they end or time out. The address
 * and key are read once, when the object is built, so a later settings change needs a new object.
 */
#include "MSendFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QUrl>

#include <cstdlib>

#include "MFun.h"
#include "NetRequest.h"
#include "system/TestSettings.h"

namespace {
// Goes into the signed text only. The request itself is sent to the configured address, so
// changing the path in that setting does not change what is signed.
const QString kSignedPath = QStringLiteral("/upload/check_upload/v2");
}

// Uses the URL alphabet ('-' and '_' for '+' and '/') but keeps the '=' padding: a 16-byte MD5
// code becomes 24 characters ending in "==".
QByteArray Base64UrlEncode(const unsigned char *bytes, int count)
{
    if (!bytes || count <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(bytes), count).toBase64(QByteArray::Base64UrlEncoding);
}

int MSendFile::AnnounceTimeoutMs()
{
    bool ok = false;
    const int ms = fmplat::TestSettingInt(fmplat::TestSetting::DumpAnnounceLimitMs, &ok);
    // An absent, zero or negative setting falls back to the 15000 ms default.
    return ok && ms > 0 ? ms : kAnnounceTimeoutMs;
}

MSendFile::MSendFile(QObject *parent) : QObject(parent)
{
    uploadAddress = MFun::GetConfigValue("dump");
    appId = QStringLiteral("dr-dump");
    // The key is a setting the installed fm_data.ini supplies, not a constant of the program.
    signKey = MFun::GetConfigValue("dump_sign_key");
}

// HMAC-MD5 over the fields joined without separators, so their order is part of the protocol. An
// empty key gives an empty string, which Upload treats as a failure.
QString MSendFile::SignRequest(const QString &key, const QString &body, const QString &platform,
                               const QString &deviceId, const QString &appId, const QString &timeStamp,
                               const QString &nonce, const QString &method, const QString &path)
{
    if (key.isEmpty())
        return QString();
    const QByteArray message = (body + platform + deviceId + appId + timeStamp + nonce + method + path).toUtf8();
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key.toUtf8(), QCryptographicHash::Md5);
    if (mac.size() < 1 || mac.size() > 64)
        return QString();
    return QString::fromLatin1(Base64UrlEncode(reinterpret_cast<const unsigned char *>(mac.constData()), mac.size()));
}

QString MSendFile::MakeNonce(int count)
{
    QString nonce;
    for (int i = 0; i < count; ++i) {
        // The first draw picks the case, the second the letter: an odd 7 followed by 27 gives 'A'
        // + 1, which is 'B'.
        const int pick = std::rand();
        if (pick % 2 != 0)
            nonce += QChar('A' + std::rand() % 26);
        else
            nonce += QChar('a' + std::rand() % 26);
    }
    return nonce;
}

bool MSendFile::Upload(const QString &filePath)
{
    const QUrl announce(uploadAddress);
    if (!IsHttpsAddress(announce))
        return false;
    const QFileInfo info(filePath);
    if (!info.exists() || info.size() == 0)
        return false;

    QString md5;
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Md5);
        // Pieces of 1 MiB keep memory use bounded however large the file is.
        for (;;) {
            const QByteArray piece = file.read(1048576);
            if (piece.isEmpty())
                break;
            hash.addData(piece);
        }
        md5 = QString::fromLatin1(hash.result().toHex());
        file.close();
    }

    QJsonObject fileInfo;
    fileInfo.insert("file_name", info.fileName());
    fileInfo.insert("file_path", info.absoluteFilePath());
    fileInfo.insert("file_size", static_cast<double>(info.size()));
    fileInfo.insert("file_type", 1);
    fileInfo.insert("md5", md5);
    QJsonObject body;
    body.insert("file_info", fileInfo);
    body.insert("upload_method", "PUT");
    // Serialised once because the same bytes are signed and sent; another format, even just
    // different white space, would no longer match the signature.
    const QByteArray bodyText = QJsonDocument(body).toJson(QJsonDocument::Indented);

    // The time stamp and nonce are kept in variables because the headers must repeat exactly the
    // strings that were signed.
    const QString ts = QString::number(QDateTime::currentSecsSinceEpoch());
    const QString nonce = MakeNonce(8);
    const QString signature = SignRequest(signKey, QString::fromUtf8(bodyText), "windows", "pc", appId, ts, nonce,
                                          "POST", kSignedPath);
    if (signature.isEmpty())
        return false;

    const HeaderList headers = {
        {"Content-Type", "application/json"},  {"X-Fm-Appid", appId.toUtf8()},
        {"X-Fm-Platform", "windows"},          {"X-Fm-Device-Id", "pc"},
        {"X-Fm-Ts", ts.toUtf8()},              {"X-Fm-Nonce", nonce.toUtf8()},
        {"X-Fm-Signature", signature.toUtf8()},
    };
    const NetResult reply = SendHttpsRequest(announce, "POST", headers, bodyText, nullptr, AnnounceTimeoutMs());
    // Tests finished rather than ok(), so a reply with an HTTP error status is still parsed and
    // its JSON decides.
    if (!reply.finished)
        return false;

    const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
    if (!doc.isObject())
        return false;
    const QJsonObject answer = doc.object();
    const QJsonObject common = answer.value("resp_common").toObject();
    const QJsonObject uploadHeaders = answer.value("upload_headers").toObject();
    const QString uploadUrl = answer.value("upload_url").toString();
    // A missing or non-numeric "ret" reads as -1 and counts as a refusal, as does an answer
    // without upload headers.
    if (common.isEmpty() || uploadHeaders.isEmpty() || common.value("ret").toInt(-1) != 0 ||
        !common.value("ret").isDouble() || common.value("msg").toString() != QLatin1String("ok") ||
        uploadUrl.isEmpty())
        return false;

    // The service names where the file goes; only https on the announcement's own host is accepted.
    const QUrl put(uploadUrl);
    if (!IsHttpsAddress(put) || put.host().compare(announce.host(), Qt::CaseInsensitive) != 0)
        return false;

    QList<QPair<QString, QString>> pairs;
    for (auto it = uploadHeaders.begin(); it != uploadHeaders.end(); ++it)
        pairs.append({it.key(), it.value().isString() ? it.value().toString() : QString()});
    return PutFile(uploadUrl, filePath, pairs);
}

bool MSendFile::PutFile(const QString &address, const QString &filePath, const QList<QPair<QString, QString>> &headers)
{
    // Defaults only: a header of the same name in the answer replaces its entry here.
    HeaderList list = {
        {"Content-Type", "application/ocet-stream"},
        {"User-Agent", "Microsoft-ATL-Native/8.00"},
        {"Accept", "*/*"},
        {"Accept-Language", "zh-CN"},
    };
    for (const auto &h : headers) {
        const QByteArray name = h.first.toUtf8();
        // Header names are case-insensitive, so "content-type" removes "Content-Type". Stepping i
        // back after a removal keeps the entry that moved into its place from being skipped.
        for (int i = 0; i < list.size(); ++i)
            if (list[i].first.compare(name, Qt::CaseInsensitive) == 0)
                list.removeAt(i--);
        // Header names and values from the answer must not carry line breaks.
        const QByteArray value = h.second.toUtf8();
        if (name.isEmpty() || name.contains('\r') || name.contains('\n') || value.contains('\r') ||
            value.contains('\n'))
            return false;
        list.append({name, value});
    }
    // The request body is read from this object, so it must stay alive until SendHttpsRequest
    // returns.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const NetResult reply = SendHttpsRequest(QUrl(address), "PUT", list, QByteArray(), &file, kPutTimeoutMs);
    return reply.ok();
}
