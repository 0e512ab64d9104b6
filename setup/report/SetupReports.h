// setup's install and uninstall reports, and its remote configuration request.
//
// Reports never block their callers: ReportInstallStep and
// ReportUninstallResult queue a task for one worker thread, which builds each
// record and sends it through the reporter. How it plugs in: the entry fills
// a ReportContext once at start (the collector address with the chosen
// server group's host already put in, the install id source, version,
// identifiers and campaign code), the windows and the install worker call
// the two report functions (InstallOptions::report fits ReportInstallStep),
// and the flows call CFmTallixWrapper::Instance().Uninit() at their end.
#pragma once

#include "Reporter.h"

#include <QList>
#include <QPair>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace setup {

struct ReportContext {
    QString reportUrl;                    // https collector address (path "/c")
    std::function<QString()> installId;   // the machine's install id
    QString version;                      // App_Version
    int32_t tid1 = 0, tid2 = 0, tryNo = 0;
    QString campaignCode;                 // bdId
};
void SetReportContext(const ReportContext &context);

extern const char *const kInstallSchema;
extern const char *const kUninstallSchema;

class CFmTallixWrapper : public IReporter {
public:
    static CFmTallixWrapper &Instance();
    // At process exit: what is still queued is sent before the worker ends.
    ~CFmTallixWrapper() override { Uninit(); }

    class TaskBase {
    public:
        virtual ~TaskBase() = default;
        virtual void Run(CFmTallixWrapper &wrapper) = 0;
    };

    // Only the first call of a run takes effect.
    bool Init(int32_t mode, const QString &url) override;
    // Sends what is queued, then ends the worker and the reporter.
    int Uninit() override;
    bool Submit(IReportObject *record) override;
    bool SendNow(IReportObject *record) override;
    bool CreateRecord(IReportObject **record) override;
    bool ReleaseRecord(IReportObject *record) override;
    void QueueTask(std::unique_ptr<TaskBase> task);
    // Tests: forget the reporter so a later Init starts afresh.
    void ResetForTest();

private:
    // Sets libcurl up first: the wrapper, destroyed at process exit, is then
    // gone before libcurl's and OpenSSL's clean-up runs.
    CFmTallixWrapper() { CurlClient::InitGlobal(); }
    void WorkerLoop();

    std::unique_ptr<IReporter> m_reporter;
    bool m_initialised = false;
    std::thread m_worker;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_quit = false;
    std::vector<std::unique_ptr<TaskBase>> m_tasks;
};

void ReportInstallStep(int step, int errorCode, int subErrorCode, const QString &message);
void ReportUninstallResult(int reason, int result);

// --- Remote configuration ---
struct AbTestConfig {
    AbTestConfig(); // reads the install id and identifiers from the report context
    QString openAfterInstallUrl;
    QList<QPair<int32_t, int32_t>> silentPairs; // tid2 -1 = any
    int32_t tid1 = 0, tid2 = 0, tod1 = 0, tod2 = 0, spid = 0, functionId = 0;
    QString openId, token, appId = QStringLiteral("81"), requestId, extra, uuid, platform, lang, tryno, installTime;
};
// The "silent_install" text: "8-1,10" gives (8, 1), (10, -1).
QList<QPair<int32_t, int32_t>> ParseSilentInstall(const QString &text);
// The request body: {"common": {...keys in order...}, "key": "display"}.
QByteArray AbTestRequestBody(const AbTestConfig &config);
// POSTs to `url` (the service's https address with "/abtesting/config/get");
// false only when the reply's "resp_common" "ret" is not 0.
bool FetchAbTestConfig(AbTestConfig *config, const QString &url);
// Opens the address after a successful install, when it is https.
bool OpenUrlAfterInstall(const QString &url);

} // namespace setup
