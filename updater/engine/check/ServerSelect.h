// Which of the two regional server groups upwell asks: the group remembered in
// the shared settings ("svridx" of "fm_user_data.ini", written by Veskar too),
// else the group whose probe host answers an echo fastest, raced in parallel;
// the winner is written back.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace upwell::check {

struct ServerGroup {
    QString probeHost;     // raced
    QString updateHost;    // put into the version-service address
    QString collectorHost; // not used by upwell
    QString tag;
};

// Group 0 "sv" and group 1 "jb", the same hosts Veskar races.
QList<ServerGroup> DefaultServerGroups();

constexpr int64_t kNoAnswer = INT64_MAX;

// The settings' scrambled value form (the shared codec of "fm_user_data.ini",
// common/IniValueCodec.h). Decoding returns a text without the suffix unchanged.
QString EncodeIniValue(const QString &text);
QString DecodeIniValue(const QString &text);

// The address with its host (and port) replaced by host; unchanged when either
// is empty, the address already holds host, or it has no "//".
QString SubstituteUrlHost(const QString &address, const QString &host);

class ServerSelector {
public:
    // Round-trip time of one host in milliseconds, kNoAnswer when it does not
    // answer. The default is the platform's echo probe (ICMP datagram socket,
    // else a timed TCP connect).
    using Pinger = std::function<int64_t(const QString &host)>;

    ServerSelector(const QString &settingsPath, QList<ServerGroup> groups = DefaultServerGroups(), Pinger pinger = {});

    // Settles the selected group: the remembered index when valid, else the race.
    void select();
    bool loadSaved();
    void save() const;
    int selectedIndex() const { return m_selected; }
    ServerGroup selectedGroup() const;
    const QList<ServerGroup> &groups() const { return m_groups; }

private:
    QString m_settingsPath;
    QList<ServerGroup> m_groups;
    Pinger m_pinger;
    int m_selected = 0;
};

} // namespace upwell::check
