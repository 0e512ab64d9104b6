/*
 * Picks one server group and remembers the choice in a settings file. select first tries loadSaved
 * and otherwise pings the groups' probe hosts on parallel threads, keeps the quickest and calls
 * save. The index is stored in encoded form, so loadSaved decodes it before reading the number.
 * SubstituteUrlHost is separate from the selector and puts a group's host into an address.
 */
#include "ServerSelect.h"

#include <QFileInfo>
#include <thread>
#include <vector>

#include "network/Network.h"
#include "profile/Profile.h"

#include "IniValueCodec.h"
#include "ServerGroups.h"

namespace upwell::check {

namespace {

ServerGroup makeGroup(const char *probe, const char *update, const char *collector, const char *tag)
{
    return ServerGroup {QString::fromLatin1(probe), QString::fromLatin1(update), QString::fromLatin1(collector),
                        QString::fromLatin1(tag)};
}

} // namespace

QList<ServerGroup> DefaultServerGroups()
{
    return {makeGroup(FM_SERVER_GROUP_SV, "sv"), makeGroup(FM_SERVER_GROUP_JB, "jb")};
}

QString EncodeIniValue(const QString &text)
{
    return QString::fromStdString(fmcodec::EncodeIniValue(text.toStdString()));
}

QString DecodeIniValue(const QString &text)
{
    return QString::fromStdString(fmcodec::DecodeIfEncoded(text.toStdString()));
}

QString SubstituteUrlHost(const QString &address, const QString &host)
{
    // The search covers the whole address, so a host that appears in the path also leaves it
    // unchanged.
    if (address.isEmpty() || host.isEmpty() || address.contains(host))
        return address;
    const int slashes = address.indexOf(QStringLiteral("//"));
    if (slashes < 0)
        return address;
    QString out = address.left(slashes + 2) + host;
    // The old host and port end at the next '/'; without one, nothing after the "//" is carried
    // over.
    const int path = address.indexOf(QLatin1Char('/'), slashes + 2);
    if (path >= 0)
        out += address.mid(path);
    return out;
}

ServerSelector::ServerSelector(const QString &settingsPath, QList<ServerGroup> groups, Pinger pinger)
    : m_settingsPath(settingsPath), m_groups(std::move(groups)), m_pinger(std::move(pinger))
{
    if (!m_pinger)
        m_pinger = [](const QString &host) { return fmplat::net::PingHost(host); };
}

ServerGroup ServerSelector::selectedGroup() const
{
    // m_selected starts at 0 even when the group list is empty, so the range is checked here and
    // an empty group returned.
    return m_selected >= 0 && m_selected < m_groups.size() ? m_groups[m_selected] : ServerGroup {};
}

bool ServerSelector::loadSaved()
{
    if (m_settingsPath.isEmpty() || !QFileInfo::exists(m_settingsPath))
        return false;
    QString stored;
    fmplat::profile::GetString(QStringLiteral("General"), QStringLiteral("svridx"), QString(), &stored, 256,
                               m_settingsPath);
    stored = stored.trimmed();
    if (stored.isEmpty())
        return false;
    const QString plain = DecodeIniValue(stored);
    if (plain.isEmpty())
        return false;
    bool ok = false;
    const int index = plain.toInt(&ok, 10);
    // The index must fit the present group list; on refusal m_selected keeps its value.
    if (!ok || index < 0 || index >= m_groups.size())
        return false;
    m_selected = index;
    return true;
}

void ServerSelector::save() const
{
    if (m_settingsPath.isEmpty())
        return;
    fmplat::profile::WriteString(QStringLiteral("General"), QStringLiteral("svridx"),
                                 EncodeIniValue(QString::number(m_selected)), m_settingsPath);
}

void ServerSelector::select()
{
    if (loadSaved())
        return;
    if (m_groups.isEmpty())
        return;
    if (m_groups.size() == 1) {
        m_selected = 0;
        return;
    }
    // Sized before the threads start, so each one writes its own slot without a lock. The pinger
    // is called from several threads at once.
    std::vector<int64_t> latency(static_cast<size_t>(m_groups.size()), kNoAnswer);
    std::vector<std::thread> racers;
    racers.reserve(latency.size());
    for (int i = 0; i < m_groups.size(); ++i)
        // at(): a const read, so threads never detach a list shared with the caller.
        racers.emplace_back([this, i, &latency] { latency[static_cast<size_t>(i)] = m_pinger(m_groups.at(i).probeHost); });
    // The threads refer to latency and this object, so they must end before the results are read.
    for (std::thread &t : racers)
        t.join();
    int best = -1;
    // The strict comparison gives a tie to the lower index: 40 and 25 select 1, 30 and 30 select
    // 0.
    for (size_t i = 0; i < latency.size(); ++i)
        if (latency[i] != kNoAnswer && (best < 0 || latency[i] < latency[static_cast<size_t>(best)]))
            best = static_cast<int>(i);
    if (best >= 0)
        m_selected = best;
    save();
}

} // namespace upwell::check
