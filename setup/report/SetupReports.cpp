/*
 * Reports install steps and the uninstall result to the collector, and fetches display settings,
 * such as a page to open after installation, from a server. SetReportContext belongs before all of
 * it, since the address, version and ids come from that shared context. Each report function
 * starts the wrapper if needed and queues a task; the wrapper's worker thread builds the record
 * and sends it, so callers do not wait for the network. Uninit lets queued tasks finish before it
 * stops the reporter.
 */
#include "SetupReports.h"

#include "shell/Shell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace setup {

// ReportNewInstallTask sets these fields by the same names, so a change here needs the same change
// there.
const char *const kInstallSchema =
    "dr_install_new:8112 step:byte err_code:byte sub_err_code:int err_msg:string ocpc_code:string";
const char *const kUninstallSchema = "dr_uninstall:8103 uninstall_msg:string uninstall_code:byte reason:byte result:byte";

namespace {

std::mutex g_contextLock;
ReportContext g_context;
QString g_installId; // kept for the run, so every record carries the same id

ReportContext Context()
{
    std::lock_guard<std::mutex> lock(g_contextLock);
    return g_context;
}

QString InstallId()
{
    std::lock_guard<std::mutex> lock(g_contextLock);
    // The callback runs with g_contextLock held, so it must not call SetReportContext or anything
    // else that reads the context, or it deadlocks. An empty answer is not kept: the next record
    // asks again.
    if (g_installId.isEmpty() && g_context.installId)
        g_installId = g_context.installId();
    return g_installId;
}

// Builds one record with the run's header and sends it on the wrapper's worker.
void SendRecordOf(CFmTallixWrapper &w, const char *schema, const std::function<void(IReportObject *)> &fill)
{
    const ReportContext c = Context();
    IReportObject *record = nullptr;
    if (!w.CreateRecord(&record) || !record)
        return;
    record->SetSchema(QString::fromLatin1(schema));
    record->SetHeader(InstallId(), c.version, c.tid1, c.tid2, c.tryNo);
    fill(record);
    w.SendNow(record);
    w.ReleaseRecord(record);
}

// Holds its own copies because it runs later, on the worker thread. The campaign code is fixed
// when the task is queued, whereas the header's version and ids are read from the context when it
// runs.
class ReportNewInstallTask : public CFmTallixWrapper::TaskBase {
public:
    ReportNewInstallTask(int step, int error, int sub, QString message, QString campaign)
        : m_step(step), m_error(error), m_sub(sub), m_message(std::move(message)), m_campaign(std::move(campaign))
    {
    }
    void Run(CFmTallixWrapper &w) override
    {
        SendRecordOf(w, kInstallSchema, [this](IReportObject *r) {
            r->SetInt(QStringLiteral("step"), m_step);
            r->SetInt(QStringLiteral("err_code"), m_error);
            r->SetInt(QStringLiteral("sub_err_code"), m_sub);
            r->SetString(QStringLiteral("err_msg"), m_message);
            r->SetString(QStringLiteral("ocpc_code"), m_campaign);
        });
    }

private:
    int m_step, m_error, m_sub;
    QString m_message, m_campaign;
};

// Only reason and result vary; the message goes out empty and the code as 0.
class ReportUninstallTask : public CFmTallixWrapper::TaskBase {
public:
    ReportUninstallTask(int reason, int result) : m_reason(reason), m_result(result) {}
    void Run(CFmTallixWrapper &w) override
    {
        SendRecordOf(w, kUninstallSchema, [this](IReportObject *r) {
            r->SetString(QStringLiteral("uninstall_msg"), QString());
            r->SetInt(QStringLiteral("uninstall_code"), 0);
            r->SetInt(QStringLiteral("reason"), m_reason);
            r->SetInt(QStringLiteral("result"), m_result);
        });
    }

private:
    int m_reason, m_result;
};

} // namespace

void SetReportContext(const ReportContext &context)
{
    std::lock_guard<std::mutex> lock(g_contextLock);
    g_context = context;
    // Forgets the id of the previous context, so the next record asks the new context's callback.
    g_installId.clear();
}

CFmTallixWrapper &CFmTallixWrapper::Instance()
{
    static CFmTallixWrapper wrapper;
    return wrapper;
}

// Every report calls this, and only the first call takes effect. Later ones return false and
// change nothing, so the first mode and address stay in force even if the context is replaced.
bool CFmTallixWrapper::Init(int32_t mode, const QString &url)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_initialised)
        return false;
    m_initialised = true;
    IReporter *reporter = nullptr;
    if (CreateReporterObject(nullptr, kTallixClientIid, &reporter) != kSOk || !reporter)
        return false;
    m_reporter.reset(reporter);
    m_reporter->Init(mode, url);
    m_quit = false;
    // Started last: tasks use m_reporter without taking m_lock, so it has to be in place before
    // the thread runs.
    m_worker = std::thread([this] { WorkerLoop(); });
    return true;
}

void CFmTallixWrapper::WorkerLoop()
{
    for (;;) {
        std::vector<std::unique_ptr<TaskBase>> tasks;
        bool quit;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_quit || !m_tasks.empty(); });
            // The whole batch is taken under the lock and run outside it, so new tasks can be
            // queued during an upload. The quit flag is read under the same lock, so tasks queued
            // before Uninit set it are in this batch or an earlier one and still run before the
            // thread ends.
            tasks.swap(m_tasks);
            quit = m_quit;
        }
        for (auto &task : tasks)
            task->Run(*this);
        if (quit)
            return;
    }
}

void CFmTallixWrapper::QueueTask(std::unique_ptr<TaskBase> task)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_tasks.push_back(std::move(task));
    m_wake.notify_all();
}

// The worker goes first, because its remaining tasks still send through the reporter. This wait
// has no time limit: the tasks use SendNow, which the reporter's own Stop does not interrupt.
int CFmTallixWrapper::Uninit()
{
    if (m_worker.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_quit = true;
            m_wake.notify_all();
        }
        m_worker.join();
    }
    return m_reporter ? m_reporter->Uninit() : 0;
}

void CFmTallixWrapper::ResetForTest()
{
    // Called before m_lock is taken, since Uninit locks it too and the worker needs it to finish.
    Uninit();
    std::lock_guard<std::mutex> lock(m_lock);
    m_reporter.reset();
    m_tasks.clear();
    m_initialised = false;
}

// This and the three calls below answer false while there is no reporter.
bool CFmTallixWrapper::Submit(IReportObject *record)
{
    return m_reporter && m_reporter->Submit(record);
}

bool CFmTallixWrapper::SendNow(IReportObject *record)
{
    return m_reporter && m_reporter->SendNow(record);
}

bool CFmTallixWrapper::CreateRecord(IReportObject **record)
{
    return m_reporter && m_reporter->CreateRecord(record);
}

bool CFmTallixWrapper::ReleaseRecord(IReportObject *record)
{
    return m_reporter && m_reporter->ReleaseRecord(record);
}

void ReportInstallStep(int step, int errorCode, int subErrorCode, const QString &message)
{
    const ReportContext c = Context();
    CFmTallixWrapper &w = CFmTallixWrapper::Instance();
    w.Init(2, c.reportUrl);
    w.QueueTask(std::make_unique<ReportNewInstallTask>(step, errorCode, subErrorCode, message, c.campaignCode));
}

void ReportUninstallResult(int reason, int result)
{
    CFmTallixWrapper &w = CFmTallixWrapper::Instance();
    w.Init(2, Context().reportUrl);
    w.QueueTask(std::make_unique<ReportUninstallTask>(reason, result));
}

// Copies the context as it stands now; a later SetReportContext does not reach a config already
// made.
AbTestConfig::AbTestConfig()
{
    const ReportContext c = Context();
    tid1 = c.tid1;
    tid2 = c.tid2;
    uuid = InstallId();
    tryno = QString::number(c.tryNo);
}

// Reads a comma-separated list of numbers and pairs, with -1 for a missing second number.
// "3-7,5,-2,4-" gives (3,7) and (5,-1): the last two pieces lack a side of their dash and are
// dropped. A piece that is no number reads as 0.
QList<QPair<int32_t, int32_t>> ParseSilentInstall(const QString &text)
{
    QList<QPair<int32_t, int32_t>> out;
    for (const QString &piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int dash = piece.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            out.append({piece.toInt(), -1});
            continue;
        }
        const QString a = piece.left(dash), b = piece.mid(dash + 1);
        if (!a.isEmpty() && !b.isEmpty())
            out.append({a.toInt(), b.toInt()});
    }
    return out;
}

QByteArray AbTestRequestBody(const AbTestConfig &c)
{
    // Written by hand: the keys keep their order.
    auto text = [](const QString &v) {
        // The value is wrapped in an array to let Qt quote and escape it, then the brackets are
        // cut off: ["a"] becomes "a" with its quotes kept.
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    QStringList pairs;
    pairs << QStringLiteral("\"tid1\":%1").arg(c.tid1) << QStringLiteral("\"tid2\":%1").arg(c.tid2)
          << QStringLiteral("\"tod1\":%1").arg(c.tod1) << QStringLiteral("\"tod2\":%1").arg(c.tod2)
          << QStringLiteral("\"spid\":%1").arg(c.spid) << QStringLiteral("\"function_id\":%1").arg(c.functionId);
    const QList<QPair<const char *, QString>> texts = {
        {"open_id", c.openId}, {"token", c.token},         {"app_id", c.appId}, {"request_id", c.requestId},
        {"vip_version", c.extra}, {"uuid", c.uuid},        {"platform", c.platform}, {"lang", c.lang},
        {"tryno", c.tryno},    {"install_time", c.installTime}};
    for (const auto &t : texts)
        pairs << QStringLiteral("\"%1\":%2").arg(QLatin1String(t.first), text(t.second));
    return QStringLiteral("{\"common\":{%1},\"key\":\"display\"}").arg(pairs.join(QLatin1Char(','))).toUtf8();
}

bool FetchAbTestConfig(AbTestConfig *config, const QString &url)
{
    const QByteArray body = AbTestRequestBody(*config);
    std::vector<std::string> headers{("X-Fm-Productid: " + config->appId).toStdString(),
                                     "Content-Type: application/json"};
    CurlClient client;
    KMemWrite reply;
    client.Post(url, body.constData(), body.size(), &reply, headers, nullptr);
    const QJsonObject root = QJsonDocument::fromJson(QByteArray(reply.Data(), reply.Size())).object();
    const QJsonValue ret = root.value(QStringLiteral("resp_common")).toObject().value(QStringLiteral("ret"));
    // Only a numeric ret other than 0 counts as a refusal. An empty or unreadable reply parses to
    // an empty object, so the result is true and the config stays unchanged; true alone does not
    // prove that settings arrived.
    if (ret.isDouble() && ret.toInt() != 0)
        return false;
    const QJsonObject display =
        root.value(QStringLiteral("data")).toObject().value(QStringLiteral("display")).toObject();
    const QJsonValue open = display.value(QStringLiteral("url_opened_after_installation"));
    if (open.isString())
        config->openAfterInstallUrl = open.toString();
    const QJsonValue silent = display.value(QStringLiteral("silent_install"));
    // Pairs are added to those already in the config, so fetching twice into the same one lists
    // them twice.
    if (silent.isString())
        config->silentPairs += ParseSilentInstall(silent.toString());
    return true;
}

bool OpenUrlAfterInstall(const QString &url)
{
    // Only a web page over https is handed to the desktop's browser.
    if (url.isEmpty() || !IsHttpsUrl(url))
        return false;
    // False can therefore mean a refused address or a shell call that failed.
    return fmplat::shell::ShellExecute(QStringLiteral("open"), url, QString(), QString());
}

} // namespace setup
