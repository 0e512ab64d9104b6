/*
 * Sends usage records to the collector and judges its INI reply. Submit copies a record into a
 * queue that one thread, started by Init, uploads in order, while SendNow uploads on the caller's
 * thread; both end in SendRecord. m_lock guards the queue, the stop and running flags and
 * m_current, through which Stop can interrupt the queue's upload. Init has to come before Submit
 * or SendNow, and Uninit joins the thread so that Init may run again.
 */
#include "Reporter.h"

#include <QDateTime>
#include <QStringList>

#include <chrono>

namespace setup {

int32_t CreateReporterObject(void *, const FmGuid &iid, IReporter **out)
{
    if (!out)
        return kEFail;
    if (!(iid == kTallixClientIid)) {
        *out = nullptr;
        return kENotImpl;
    }
    *out = new (std::nothrow) KReporter();
    return *out ? kSOk : kEFail;
}

bool ParseReplyIni(const QString &text, QMap<QString, QMap<QString, QString>> *out)
{
    out->clear();
    // Text ahead of the first bracket is skipped; a reply without one is refused.
    const int start = text.indexOf(QLatin1Char('['));
    if (start < 0)
        return false;
    QString section;
    for (QString line : text.mid(start).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            if (section.isEmpty())
                return false;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            return false;
        const QString key = line.left(eq).trimmed().toLower();
        if (key.isEmpty())
            return false;
        (*out)[section][key] = line.mid(eq + 1).trimmed();
    }
    return true;
}

bool ReplySaysSuccess(const QByteArray &reply)
{
    QMap<QString, QMap<QString, QString>> ini;
    if (!ParseReplyIni(QString::fromUtf8(reply), &ini))
        return false;
    const QString value = ini.value(QStringLiteral("common")).value(QStringLiteral("result"));
    // Only the leading digits count: "1;ok" reads as 1 and passes, "10" does not, and a missing
    // value reads as 0.
    int digits = 0;
    while (digits < value.size() && value[digits].isDigit())
        ++digits;
    return value.left(digits).toInt() == 1;
}

bool SendRecord(kReportObject *record, const QString &url, CurlClient *client)
{
    ReportPacket packet(record->mode());
    packet.AddBlock(record->MakePublicBlock(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()))->block());
    if (auto serializer = record->TakeSerializer()) {
        serializer->Finish();
        packet.AddBlock(serializer->block());
    }
    // Built once, so a second attempt sends the same bytes with the same time in them.
    const QByteArray bytes = packet.Build();
    CurlClient own;
    CurlClient *c = client ? client : &own;
    for (int attempt = 0; attempt < 2; ++attempt) {
        KMemWrite reply;
        std::vector<std::string> noHeaders;
        if (c->Post(url, bytes.constData(), bytes.size(), &reply, noHeaders, nullptr) == 0 &&
            ReplySaysSuccess(QByteArray(reply.Data(), reply.Size())))
            return true;
        // Without this check a stopped client would still begin its second attempt, and Stop would
        // wait for it.
        if (c->stopEvent().IsSignalled())
            break;
    }
    return false;
}

KReporter::~KReporter()
{
    Stop(1500);
}

bool KReporter::Init(int32_t mode, const QString &url)
{
    if (m_initialised)
        return false;
    m_initialised = true;
    m_url = url;
    m_mode = mode;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_running) {
        m_stop = false;
        m_running = true;
        m_thread = std::thread([this] { Run(); });
    }
    return true;
}

void KReporter::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        // The record is copied and stays at the front during the upload. It is popped afterwards
        // whether or not it was delivered, so a failed record is not queued again.
        kReportObject record = m_queue.front();
        CurlClient client;
        m_current = &client;
        lock.unlock();
        SendRecord(&record, m_url, &client);
        lock.lock();
        // Cleared under the lock while the client still exists, so Stop cannot signal one that is
        // gone.
        m_current = nullptr;
        if (!m_queue.empty())
            m_queue.pop_front();
    }
    // Records still waiting when the stop comes are dropped unsent.
    m_queue.clear();
    m_running = false;
    m_wake.notify_all();
}

int KReporter::Stop(int graceMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // There is no thread when Init never ran or an earlier Stop joined it, as when the destructor
    // follows Uninit.
    if (!m_thread.joinable())
        return -3;
    m_stop = true;
    m_wake.notify_all();
    if (!m_wake.wait_for(lock, std::chrono::milliseconds(graceMs), [this] { return !m_running; }) && m_current)
        m_current->stopEvent().Set(); // the upload ends at its next progress call
    // Run takes m_lock again after its upload, so joining with the lock held would deadlock.
    lock.unlock();
    m_thread.join();
    return 0;
}

int KReporter::Uninit()
{
    const int result = Stop(3000);
    m_initialised = false;
    return result;
}

// True means accepted, not delivered. The queue holds its own copy, so the caller still releases
// the record.
bool KReporter::Submit(IReportObject *record)
{
    if (!record || !m_initialised)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running) {
        m_queue.push_back(*static_cast<kReportObject *>(record));
        m_wake.notify_all();
    }
    return true;
}

bool KReporter::SendNow(IReportObject *record)
{
    if (!record || !m_initialised)
        return false;
    return SendRecord(static_cast<kReportObject *>(record), m_url);
}

bool KReporter::CreateRecord(IReportObject **record)
{
    if (!record)
        return false;
    *record = new kReportObject(m_mode);
    return true;
}

bool KReporter::ReleaseRecord(IReportObject *record)
{
    if (!record)
        return false;
    delete static_cast<kReportObject *>(record);
    return true;
}

} // namespace setup
