// The network adapters the repair box goes through, the public resolvers the
// updater checks the network against, and the repair itself: each adapter's
// "NameServer" in the product's own registry is set to the first resolver,
// which upwell's own lookups then use (the machine's resolver configuration
// is left alone and no network command runs). The repair counts only when
// that resolver answers for the update hosts; otherwise what it wrote is
// taken back and the box says the network needs checking.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ActorThread.h"
#include "Extras.h"

#include <QMutex>

#include <atomic>
#include <functional>
#include <vector>

namespace upwell {

// One network adapter as the repair needs it.
struct KAdapterInfo {
    QString name;         // the interface name ("eth0"); the registry key's last part
    QStringList addresses; // dotted IPv4 addresses
    QString hardware;      // "aa:bb:cc:dd:ee:ff", empty when none
    bool up = false;
};

class KNetAdapterManager {
public:
    // One record per adapter with an IPv4 address, loopback left out, in the
    // system's order; 0, or 232 (no data) when there is none.
    long GetAdapters(std::vector<KAdapterInfo> *out);
};

// The two public resolver addresses the updater checks the network with: the
// setting "CheckDnsServers" ("first,second") of the updater's registry key,
// else 1.1.1.1 and 9.9.9.9. The first is the one the repair writes.
QStringList CheckResolvers();

// What the repair did to one adapter.
struct KDnsRepairRecord {
    QString adapter;
    bool written = false;   // "NameServer" was set
    bool hadOld = false;    // a "NameServer" existed before
    QString oldValue;       // ... with this text
};

// Sets "NameServer" = dnsServer below kInterfacesKey + adapter name for each
// adapter in order (HKLM of the file-backed registry). A name that is empty,
// holds a backslash or is longer than 255 characters is skipped, as is an
// adapter whose key cannot be opened or created.
QList<KDnsRepairRecord> RepairAdapterDns(const QStringList &adapters, const QString &dnsServer);
// Puts back what RepairAdapterDns found (removes the values it added).
void UndoAdapterDns(const QList<KDnsRepairRecord> &records);

// The repair box's work on a thread of its own: the adapters' names (from
// KNetAdapterManager unless a source is given), RepairAdapterDns with the
// first check resolver, the check that the resolver answers for one of the
// update hosts (the setting is undone when it does not), a wait of waitMs
// that Cancel cuts short, then one posted message to the box. The thread
// touches no window state.
class KNetRepairJob : private IActorCallBack {
public:
    using AdapterSource = std::function<QStringList()>;
    KNetRepairJob();
    // Cancels and waits for the thread.
    ~KNetRepairJob() override;

    void SetAdapterSource(AdapterSource source) { m_source = std::move(source); }
    void SetDnsServer(const QString &dns) { m_dns = dns; }
    void SetWaitMs(int ms) { m_waitMs = ms; }
    // The hosts the repaired resolver must answer for (default: the update
    // hosts of the server groups).
    void SetCheckHosts(const QStringList &hosts) { m_checkHosts = hosts; }

    // Starts the work (a running one is cancelled first); doneMessage is
    // posted to notify (when set) at the end. False when no thread started.
    bool Start(fmwin::HWND notify, fmwin::UINT doneMessage);
    // Cuts the wait short and waits for the thread.
    void Cancel();
    bool Done() const { return m_done; }
    // Once Done(): true when the resolver was set and answers; false when
    // nothing could be set or the resolver did not answer (nothing stays set).
    bool Repaired() const { return m_repaired; }
    // What the last run wrote (for undo); complete once Done().
    QList<KDnsRepairRecord> Records() const;

    static QStringList SystemAdapterNames();

private:
    void OnActorRun(KActorThread *thread) override;

    AdapterSource m_source;
    QString m_dns;
    int m_waitMs = 5000;
    std::atomic<fmwin::HWND> m_notify{nullptr};
    std::atomic<fmwin::UINT> m_doneMessage{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_repaired{false};
    QStringList m_checkHosts;
    mutable QMutex m_mutex;
    QList<KDnsRepairRecord> m_records;
    KActorThread m_thread;
};

} // namespace upwell
