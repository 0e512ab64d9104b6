// The online repair of damaged Word, Excel and PowerPoint documents: create a
// repair task at the configured service, upload the document to the address
// it returns, poll the task, download the repaired file.
//
// Only https is spoken and certificates are checked; the upload goes only to
// an https address on the configured host, with headers from a short
// allow-list; the download is bounded in time and size; the repaired file's
// name is reduced to a base name whose suffix stays in the document's group.
#pragma once

#include <QByteArray>
#include <QString>

namespace repair {

// "word" (doc, docx), "excel" (xls, xlsx), "ppt" (ppt, pptx), else "" (any case).
QString RepairType(const QString &path);
// The name to give the repaired document: the file name of the download
// address's path, percent-decoded; when that is empty or its suffix leaves the
// document's group, the document's own file name.
QString RepairedName(const QString &downloadPath, const QString &documentPath);

struct Settings {
    QString baseUrl;    // "doc_repair_url", default https://repair.fennmark.com
    QString appId;      // "doc_repair_app_id", default "81"
    int pollSleepMs = 15000;
    int createLimitMs = 10000;
    int uploadLimitMs = 30000;
    int queryLimitMs = 30000;
    int downloadLimitMs = 120000;
    qint64 downloadMaxBytes = 256LL * 1024 * 1024;
    int polls = 10;
    QString extraCaFile; // tests: a CA certificate trusted besides the system's
};
// From fm_user_data.ini and, in a test build, FM_TESSIVO_REPAIR_CA and FM_TESSIVO_REPAIR_POLL_MS.
Settings CurrentSettings();

// True when the repaired bytes and name have been filled.
bool RepairDocument(const QString &token, const QString &openId, const QString &path, const QByteArray &data,
                    QByteArray *repaired, QString *repairedName, const Settings &settings = CurrentSettings());

} // namespace repair
