// Usage records: typed records handed to the optional telemetry client library,
// loaded once the server group is known. Without the library, or without a
// collector address in the settings, records are simply not sent.
//
// Records carry no file paths or contact details unless the user agreed to it
// (settings value "report_personal_info" = "1"); without that, such fields go
// out empty.
#pragma once

#include <QLibrary>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class ITallixClient;
class ITallixRecord;

struct ShredReport {
    qint32 action = 0;
    qint32 add_method = 0;
    qint32 confirm_pop = 0;
    qint32 result = 0;
    QString file_path;
    qint32 file_count = 0;
    qint32 subfolder_count = 0;
    quint32 total_size = 0;
    quint32 clear_records = 0;
    QString shred_time;
    qint32 shred_method = 0;
    QString err_msg;
};

class MTallix : public QObject {
    Q_OBJECT
public:
    static MTallix *instance();

    void reportFunctionUsage(int step, const QString &scanFileSize, const QString &scanFileNum,
                             const QString &checkFileSize, const QString &checkFileNum,
                             const QStringList &checkFileType, const QString &scanDstName, const QString &scanDst,
                             int result, int errCode);
    void reportFunctionResult(int step, const QString &text1, const QString &text2, int result);
    void reportFunction(int functionId, const QString &targetName);
    void reportRecoveryData(int checked, int previewOk, int previewFailed, int headerOk, int headerBad,
                            int recovered, int previewTips);
    void reportFileShred(const ShredReport &report);
    void reportFeedback(const QString &content, const QString &contact, int contactType);
    void reportAbTest();
    void reportActive();
    void reportRaw(const QList<QPair<QString, QString>> &pairs);

    // The page the user is on; records of the function usage carry it.
    void setCurrentFunction(int id) { currentFunction = id; }
    bool isReady() const { return ready; }
    // Tests: unload the library and forget the client.
    void resetForTest();

public slots:
    bool Init();

private:
    MTallix() = default;
    ITallixRecord *begin(const char *schema);
    void finish(ITallixRecord *record);
    void text(ITallixRecord *record, const char *name, const QString &value);
    void number(ITallixRecord *record, const char *name, qint32 value);
    static bool personalInfoAllowed();

    QLibrary library;
    ITallixClient *client = nullptr;
    bool ready = false;
    QString reportUrl;
    qint32 currentFunction = 0;
    bool rawFlag = false;
};
