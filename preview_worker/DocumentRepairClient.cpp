/*
 * Runs an online document repair as one blocking sequence on the calling thread. RepairDocument
 * drives the steps, and every request passes through exchange, which turns Qt's asynchronous reply
 * into a plain Reply value. The answer to the create request supplies the task id, upload address
 * and headers that the later steps depend on, so the order is fixed. The first step that fails
 * ends the run with false, and the caller's outputs are written only once the download has
 * succeeded.
 */
#include "DocumentRepairClient.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "MFun.h"
#include "system/TestSettings.h"

namespace repair {

namespace {

// The outcome of one request. A timeout sets failed as well, so failed alone tells whether body
// may be used; error is filled only on failure.
struct Reply {
    bool timedOut = false;
    bool failed = false;
    QString error;
    QByteArray body;
};

// Headers the service may ask the upload to carry (storage services' own and the plain ones).
bool allowedUploadHeader(const QString &name)
{
    // HTTP header names ignore case, so the comparison is made in lower case: "X-Amz-Date" passes
    // through "x-amz-".
    const QString lower = name.toLower();
    static const QStringList exact = {"content-type", "content-md5", "content-disposition", "cache-control",
                                      "authorization"};
    static const QStringList prefixes = {"x-amz-", "x-oss-", "x-goog-", "x-ms-", "x-cos-"};
    if (exact.contains(lower))
        return true;
    // The length test refuses a bare prefix: "x-amz-" with nothing after it is not a header name
    // worth sending.
    for (const QString &p : prefixes)
        if (lower.startsWith(p) && lower.size() > p.size())
            return true;
    return false;
}

QNetworkRequest request(const QUrl &url, const Settings &settings)
{
    QNetworkRequest r(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.extraCaFile.isEmpty()) {
        QList<QSslCertificate> cas = ssl.caCertificates();
        cas << QSslCertificate::fromPath(settings.extraCaFile);
        ssl.setCaCertificates(cas);
    }
    r.setSslConfiguration(ssl);
    // Redirects are not followed, because the callers check only the address they were given; a
    // followed redirect would lead to one that nobody checked.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return r;
}

// Sends one request and waits for it on this thread, at most limitMs (and maxBytes of body when > 0).
Reply exchange(const std::function<QNetworkReply *(QNetworkAccessManager &)> &send, int limitMs, qint64 maxBytes = 0)
{
    QNetworkAccessManager manager;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Declared after the manager so that it is destroyed first. The manager deletes the replies it
    // still owns, so the other order would delete this one twice.
    std::unique_ptr<QNetworkReply> reply(send(manager));
    Reply out;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The total is -1 while the length is unknown, so the received count has to be tested too; a
    // declared length over the bound stops the transfer early.
    if (maxBytes > 0) {
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
            if (received > maxBytes || total > maxBytes) {
                tooLarge = true;
                loop.quit();
            }
        });
    }
    timer.start(limitMs);
    // A reply that has already finished skips the loop, which might otherwise wait for a signal
    // that is past until the timer fires.
    if (!reply->isFinished())
        loop.exec();
    // An unfinished reply means the timer ran out, unless the size bound stopped the loop. Too
    // much data is a failure even if the reply has finished by now.
    if (!reply->isFinished() || tooLarge) {
        out.timedOut = !tooLarge;
        out.failed = true;
        out.error = tooLarge ? QStringLiteral("the file is larger than allowed") : QStringLiteral("timed out");
        reply->abort();
        return out;
    }
    // Qt also reports HTTP 4xx and 5xx answers as errors, so their bodies are not passed on.
    if (reply->error() != QNetworkReply::NoError) {
        out.failed = true;
        out.error = reply->errorString();
        return out;
    }
    out.body = reply->readAll();
    return out;
}

// One log line for a request that did not come back; true when it did.
bool answered(const Reply &r, const char *timedOutText, const char *errorText)
{
    if (r.timedOut)
        qInfo().noquote() << timedOutText;
    else if (r.failed)
        qInfo().noquote() << errorText << r.error;
    return !r.failed;
}

bool isHttps(const QUrl &url) { return url.isValid() && url.scheme() == "https" && !url.host().isEmpty(); }

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// The path starts with a slash and is simply appended, so the base address is expected without one
// at its end.
Reply postJson(const Settings &s, const QString &path, const QJsonObject &body, int limitMs)
{
    QUrl url(s.baseUrl + path);
    return exchange([&](QNetworkAccessManager &m) {
        QNetworkRequest r = request(url, s);
        r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return m.post(r, json(body));
    }, limitMs);
}

bool uploadRepairFile(const Settings &s, const QString &taskId, const QString &method, const QJsonObject &headers,
                      const QString &address, const QByteArray &data)
{
    // Fields missing from the service's answer arrive here as empty values and end the upload
    // before any request; an answer without upload headers counts as incomplete too.
    if (taskId.isEmpty() || method.isEmpty() || address.isEmpty() || data.isEmpty() || headers.keys().isEmpty())
        return false;
    // The document goes only to the service's own host, over https.
    const QUrl url(address);
    const QUrl base(s.baseUrl);
    if (!isHttps(url) || url.host().compare(base.host(), Qt::CaseInsensitive) != 0) {
        // Query and user info are cut from the log because signed addresses carry their
        // credentials there.
        qInfo().noquote() << "upload address refused:" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        return false;
    }
    const Reply r = exchange([&](QNetworkAccessManager &m) {
        QNetworkRequest req = request(url, s);
        // A header outside the allow-list is dropped and the upload goes on without it.
        for (const QString &key : headers.keys()) {
            if (!allowedUploadHeader(key)) {
                qInfo().noquote() << "upload header left out:" << key;
                continue;
            }
            req.setRawHeader(key.toUtf8(), headers.value(key).toString().toUtf8());
        }
        return m.put(req, data);
    }, s.uploadLimitMs);
    if (!answered(r, "Upload timed out", "upload failed:"))
        return false;
    qInfo() << "upload done";
    return true;
}

bool downloadRepairedFile(const Settings &s, const QUrl &url, QByteArray *bytes)
{
    if (!isHttps(url)) {
        qInfo().noquote() << "download address refused:" << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        return false;
    }
    const Reply r = exchange([&](QNetworkAccessManager &m) { return m.get(request(url, s)); }, s.downloadLimitMs,
                             s.downloadMaxBytes);
    if (r.failed) {
        qInfo().noquote() << "Error downloading file:" << r.error;
        return false;
    }
    qInfo() << "File downloaded successfully";
    *bytes = r.body;
    // An empty body counts as a failed download even though the request itself succeeded.
    return !bytes->isEmpty();
}

} // namespace

// Only the part after the last dot counts, so "a.docx.tmp" gives "". The result is both the type
// sent to the service and the group that RepairedName compares.
QString RepairType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "doc" || suffix == "docx")
        return "word";
    if (suffix == "xls" || suffix == "xlsx")
        return "excel";
    if (suffix == "ppt" || suffix == "pptx")
        return "ppt";
    return {};
}

QString RepairedName(const QString &downloadPath, const QString &documentPath)
{
    const QString own = QFileInfo(documentPath).fileName();
    // Decoding comes before the cut at the last slash, so an encoded slash cannot stay in the
    // name: "x%2Fy.docx" ends as "y.docx".
    const QString decoded = QUrl::fromPercentEncoding(downloadPath.toUtf8());
    const QString name = decoded.mid(decoded.lastIndexOf('/') + 1);
    if (name.isEmpty() || name == "." || name == ".." || name.contains('\\') || name.contains(QChar(0)))
        return own;
    // For "old.doc", "new.docx" is kept because both are "word"; "new.exe" has no type, so
    // "old.doc" is returned.
    return RepairType(name) == RepairType(documentPath) ? name : own;
}

Settings CurrentSettings()
{
    Settings s;
    s.baseUrl = MFun::GetConfigValue("doc_repair_url");
    if (s.baseUrl.isEmpty())
        s.baseUrl = QStringLiteral("https://repair.fennmark.com");
    s.appId = MFun::GetConfigValue("doc_repair_app_id");
    if (s.appId.isEmpty())
        s.appId = QStringLiteral("81");
    s.extraCaFile = fmplat::TestSettingPath(fmplat::TestSetting::RepairCaFile);
    bool ok = false;
    // Zero is accepted and polls without a pause; a negative or unreadable value leaves the
    // default.
    const int poll = fmplat::TestSettingInt(fmplat::TestSetting::RepairPollMs, &ok);
    if (ok && poll >= 0)
        s.pollSleepMs = poll;
    return s;
}

bool RepairDocument(const QString &token, const QString &openId, const QString &path, const QByteArray &data,
                    QByteArray *repaired, QString *repairedName, const Settings &s)
{
    qInfo().noquote() << "Repair " << path;
    const QString type = RepairType(path);
    // Checked before any network use, so an unsupported document never leaves the machine.
    if (path.isEmpty() || type.isEmpty()) {
        qInfo().noquote() << "No support file type " << path;
        return false;
    }
    if (!isHttps(QUrl(s.baseUrl))) {
        qInfo().noquote() << "repair service address is not https:" << s.baseUrl;
        return false;
    }
    qInfo().noquote() << "Repair " << path << " openid= " << openId << " app_id= " << s.appId;
    const QJsonObject common{{"open_id", openId}, {"token", token}, {"app_id", s.appId}};
    // The MD5 and the size are taken from the same bytes that are uploaded later, so data must not
    // be altered in between.
    const QJsonObject create{
        {"common", common},
        {"file_md5", QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex())},
        {"filename", QFileInfo(path).fileName()},
        {"filesize", double(data.size())},
        {"repair_filetype", type}};
    const Reply created = postJson(s, "/document/repair/task/create", create, s.createLimitMs);
    if (!answered(created, "Request timed out", "Error getting upload URL:"))
        return false;
    const QJsonDocument createdDoc = QJsonDocument::fromJson(created.body);
    const QJsonObject task = createdDoc.object();
    // Only the upload address is checked here; uploadRepairFile refuses the other fields when they
    // are empty.
    if (!createdDoc.isObject() || !task.contains("upload_url"))
        return false;
    const QString taskId = task.value("task_id").toString();
    if (!uploadRepairFile(s, taskId, task.value("upload_method").toString(), task.value("upload_headers").toObject(),
                          task.value("upload_url").toString(), data)) {
        qInfo() << "UploadFile Error";
        return false;
    }
    const QJsonObject query{{"common", common}, {"task_id", taskId}};
    // With the defaults this makes at most 10 queries of up to 30 s, each followed by a 15 s
    // sleep, so it can hold the thread for about 450 s.
    for (int i = 0; i < s.polls; ++i) {
        const Reply r = postJson(s, "/document/repair/task/query", query, s.queryLimitMs);
        if (!answered(r, "Query request timed out", "Error querying task status:"))
            return false;
        qInfo().noquote() << "QueryTaskStatus " << r.body;
        const QJsonDocument doc = QJsonDocument::fromJson(r.body);
        if (!doc.isObject())
            return false;
        // Status 4 leads to the download, 1 to 3 to another round, and anything else ends the
        // repair. A missing or non-numeric status reads as 0 and so ends it as well.
        const int status = doc.object().value("status").toInt();
        if (status == 4) {
            const QUrl url(doc.object().value("repaired_download_url").toString());
            qInfo().noquote() << "download url " << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
            // A local buffer keeps the caller's outputs untouched if the download fails. The
            // address's path is then passed on still encoded, because RepairedName does the
            // decoding and a second pass could change the name.
            QByteArray bytes;
            if (!downloadRepairedFile(s, url, &bytes))
                return false;
            *repaired = bytes;
            *repairedName = RepairedName(url.path(QUrl::FullyEncoded), path);
            return true;
        }
        if (status < 1 || status > 3)
            return false;
        QThread::msleep(ulong(s.pollSleepMs));
    }
    // The polls ran out while the task was still in progress, which counts as a failure.
    return false;
}

} // namespace repair
