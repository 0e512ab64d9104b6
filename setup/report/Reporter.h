// setup's usage-record client: hands out records, sends a finished one to
// the collector (at once, or through its own queue thread) over the HTTPS
// client, and judges the collector's short INI reply ("[common]" "result=1").
// It is reached through IReporter, which CreateReporterObject returns for
// the same interface id as the main program's outside telemetry library.
#pragma once

#include "CurlClient.h"
#include "TallixAbi.h"
#include "UsageRecord.h"

#include <QMap>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace setup {

enum : int32_t {
    kSOk = 0,
    kENotImpl = static_cast<int32_t>(0x80004001),
    kEFail = static_cast<int32_t>(0x80004005),
};

class IReporter {
public:
    virtual bool Init(int32_t mode, const QString &url) = 0;
    virtual int Uninit() = 0;
    virtual bool Submit(IReportObject *record) = 0;
    virtual bool SendNow(IReportObject *record) = 0;
    virtual bool CreateRecord(IReportObject **record) = 0;
    virtual bool ReleaseRecord(IReportObject *record) = 0;
    virtual ~IReporter() = default;
};

// For kTallixClientIid a new reporter (S_OK); for any other id the out
// pointer becomes null and the answer is E_NOTIMPL; E_FAIL for a null out pointer.
int32_t CreateReporterObject(void *ignored, const FmGuid &iid, IReporter **out);

// The collector's reply: sections and keys lower-cased; false when it does not parse.
bool ParseReplyIni(const QString &text, QMap<QString, QMap<QString, QString>> *out);
// True when the reply says [common] result=1.
bool ReplySaysSuccess(const QByteArray &reply);

// One record to the collector: public block + record block, at most two uploads.
// `client` (optional) is the transfer's client, so another thread can stop it.
bool SendRecord(kReportObject *record, const QString &url, CurlClient *client = nullptr);

class KReporter : public IReporter {
public:
    KReporter() = default;
    ~KReporter() override;

    bool Init(int32_t mode, const QString &url) override;
    // Stops the queue thread: 3 s of grace, then the running upload is
    // aborted and the thread joined.
    int Uninit() override;
    bool Submit(IReportObject *record) override;
    bool SendNow(IReportObject *record) override;
    bool CreateRecord(IReportObject **record) override;
    bool ReleaseRecord(IReportObject *record) override;

private:
    void Run();
    int Stop(int graceMs);

    bool m_initialised = false;
    QString m_url;
    int32_t m_mode = 0;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<kReportObject> m_queue;
    bool m_stop = false;
    bool m_running = false;
    std::thread m_thread;
    CurlClient *m_current = nullptr; // the queue thread's upload in flight
};

} // namespace setup
