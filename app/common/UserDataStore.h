// Structured user data kept as one JSON object in "userdata.dat" in the program
// folder; only registered keys may be read or written. Also the ZIP unpacking
// helper of the main application.
#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <atomic>
#include <mutex>

class UserDataStore {
public:
    static constexpr qint64 kMaxFileSize = 10 * 1024 * 1024;
    static inline const QString kMirrorBackupList = QStringLiteral("mirror_backup_list_2");

    static UserDataStore &instance();
    void load();
    QJsonValue value(const QString &key);
    bool setValue(const QString &key, const QJsonValue &value);
    bool save();
    QString filePath() const;

    // Tests point the store at a file of their own.
    void setFilePathForTest(const QString &path) { m_testPath = path; }

private:
    QSet<QString> m_allowed;
    QJsonDocument m_document;
    std::recursive_mutex m_lock;
    QString m_testPath;
};

// Progress of the running UnzipAll (a percentage below 100) and its end.
extern std::atomic<double> unzipProgress;
extern std::atomic<bool> unzipDone;

// Extracts the whole archive below destination: 0 on success, 512 when the
// destination or the archive is missing, 513 for an entry that would land
// outside the destination, else the ZIP library's result.
int UnzipAll(const QString &archive, const QString &destination);

// One file into "<path>.zip" (the file is removed on success).
bool ZipOneFile(const QString &path, QString *archive);
