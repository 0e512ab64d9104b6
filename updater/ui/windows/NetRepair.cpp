/*
 * Points upwell's own lookups at one resolver and keeps that setting only if the resolver proves
 * to work. A run begun by Start passes through OnActorRun on the worker thread, which collects
 * adapter names, writes the resolver for them, tries the hosts and rolls back when none answers.
 * The records made while writing drive the rollback and are what Records() hands out. Results
 * cross threads through atomics and a list guarded by a mutex.
 */
#include "NetRepair.h"

#include "Log.h"
#include "Registry.h"
#include "Seams.h"
#include "network/Network.h"

#include <algorithm>

namespace upwell {

long KNetAdapterManager::GetAdapters(std::vector<KAdapterInfo> *out)
{
    if (!out)
        return 87; // invalid parameter
    out->clear();
    for (const fmplat::net::Adapter &a : fmplat::net::Adapters()) {
        if (a.address.startsWith(QLatin1String("127.")))
            continue;
        auto same = std::find_if(out->begin(), out->end(), [&](const KAdapterInfo &k) { return k.name == a.name; });
        if (same == out->end()) {
            out->push_back(KAdapterInfo{a.name, {a.address}, a.hardware, a.up});
        } else if (!same->addresses.contains(a.address)) {
            same->addresses << a.address;
        }
    }
    return out->empty() ? 232 : 0;
}

QStringList CheckResolvers()
{
    QString text;
    QStringList servers;
    if (KHelper::ReadUpdateString(QStringLiteral("CheckDnsServers"), &text)) {
        for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!part.trimmed().isEmpty())
                servers << part.trimmed();
    }
    // A single configured server is dropped in favour of both defaults, not topped up. The result
    // thus has two entries, which lets OnActorRun take first() without a check.
    if (servers.size() < 2)
        servers = QStringList{QStringLiteral("1.1.1.1"), QStringLiteral("9.9.9.9")};
    return servers.mid(0, 2);
}

namespace {

bool UsableAdapterName(const QString &name)
{
    // The name is appended to a key path, so a separator in it would lead to a different key.
    return !name.isEmpty() && name.size() <= 255 && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char('/'));
}

} // namespace

QList<KDnsRepairRecord> RepairAdapterDns(const QStringList &adapters, const QString &dnsServer)
{
    QList<KDnsRepairRecord> records;
    for (const QString &name : adapters) {
        KDnsRepairRecord record;
        record.adapter = name;
        KRegKey key;
        if (UsableAdapterName(name) && key.OpenLocalMachine(kInterfacesKey + name, false)) {
            // The old value must be read before the write replaces it.
            record.hadOld = key.QueryTextValue(QStringLiteral("NameServer"), &record.oldValue);
            record.written = key.SetStringValue(QStringLiteral("NameServer"), dnsServer);
        }
        // Skipped adapters get a record too, with written false, so records match the names one to
        // one.
        records << record;
    }
    return records;
}

void UndoAdapterDns(const QList<KDnsRepairRecord> &records)
{
    for (const KDnsRepairRecord &record : records) {
        if (!record.written)
            continue;
        KRegKey key;
        if (!key.OpenLocalMachine(kInterfacesKey + record.adapter, true))
            continue;
        // hadOld tells an empty old value, which is put back, from an absent one, which is
        // deleted.
        if (record.hadOld)
            key.SetStringValue(QStringLiteral("NameServer"), record.oldValue);
        else
            key.DeleteValue(QStringLiteral("NameServer"));
    }
}

KNetRepairJob::KNetRepairJob() : m_thread(this, false) {}

KNetRepairJob::~KNetRepairJob()
{
    Cancel();
}

QStringList KNetRepairJob::SystemAdapterNames()
{
    std::vector<KAdapterInfo> adapters;
    QStringList names;
    if (KNetAdapterManager().GetAdapters(&adapters) == 0)
        for (const KAdapterInfo &a : adapters)
            names << a.name;
    return names;
}

bool KNetRepairJob::Start(fmwin::HWND notify, fmwin::UINT doneMessage)
{
    // The old run must end before the flags are reset, or it could still set m_done for the new
    // one.
    Cancel();
    m_notify = notify;
    m_doneMessage = doneMessage;
    m_done = false;
    m_repaired = false;
    return m_thread.Start() == vx::S_OK;
}

void KNetRepairJob::Cancel()
{
    m_thread.Stop();
}

QList<KDnsRepairRecord> KNetRepairJob::Records() const
{
    QMutexLocker lk(&m_mutex);
    return m_records;
}

void KNetRepairJob::OnActorRun(KActorThread *thread)
{
    const QStringList names = m_source ? m_source() : SystemAdapterNames();
    const QString dns = m_dns.isEmpty() ? CheckResolvers().first() : m_dns;
    QList<KDnsRepairRecord> records = RepairAdapterDns(names, dns);
    const bool written = std::any_of(records.begin(), records.end(), [](const KDnsRepairRecord &r) { return r.written; });
    // The repair is what upwell's lookups will use: it counts only when the
    // resolver answers for a host the update needs.
    bool answers = false;
    QStringList hosts = m_checkHosts;
    if (hosts.isEmpty())
        for (const check::ServerGroup &g : run::RunServerGroups())
            hosts << g.updateHost.section(QLatin1Char(':'), 0, 0);
    for (const QString &host : std::as_const(hosts)) {
        // One answering host is enough. A stop request before any answer leaves answers false, so
        // the writes are undone below.
        if (!written || answers || thread->StopRequested())
            break;
        answers = !fmplat::net::ResolveIPv4Via(dns, host, 3000).isEmpty();
    }
    LogPrintf("KMsgBoxDlgRepair: resolver %s set:%d answers:%d", qUtf8Printable(dns), int(written), int(answers));
    if (written && !answers) {
        UndoAdapterDns(records);
        records.clear();
    }
    m_repaired = written && answers;
    {
        QMutexLocker lk(&m_mutex);
        m_records = std::move(records);
    }
    // The pause lets the user see the repair happen; closing the box ends it.
    const bool cancelled = thread->WaitForStop(m_waitMs);
    // Set after m_repaired and m_records, so whoever sees Done() finds both final. A cancelled run
    // sets it too.
    m_done = true;
    // A cancelled job's box is gone or going: nothing to tell.
    if (fmwin::HWND notify = m_notify.load(); notify && !cancelled)
        fmwin::PostMessageW(notify, m_doneMessage, 0, 0);
}

} // namespace upwell
