// The version check: one binary request that lists every channel with its
// installed version, posted over HTTPS to the version service, whose answer
// says which channels have a newer index and whether upgrading is switched on.
// The per-channel versions persist in "update/chupgrade.ini".
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <cstdint>

#include "CheckSeams.h"

namespace upwell::check {

class ServerSelector;

struct ChannelUpgradeInfo {
    QString channelName;
    int32_t id = 0;
    uint32_t preVer = 0;
    uint32_t curVer = 0;
    int32_t svrTime = 0;
    QString indexName; // newest announced version, 8 lower-case hex digits
    QString indexCrc;  // announced index checksum, 8 lower-case hex digits
};

// Byte layout of the exchange (little-endian).
constexpr int kRequestHeadSize = 31;
constexpr int kRequestEntrySize = 14;
constexpr int kResponseHeadSize = 22;
constexpr int kResponseEntrySize = 11;
constexpr int kMaxRequestChannels = (0xFFFF - kRequestHeadSize) / kRequestEntrySize;

class KUpdateProtocol {
public:
    KUpdateProtocol(CheckSettings settings, PostFn post, ServerSelector *servers, LogSink log);

    // The run's reset (before each run): switches off, interval 5, saving on.
    void Init();

    bool AddChannelList(const QString &text);
    bool LoadDefaultChannelList();
    bool LoadChannelUpgradeInfo();
    bool LoadOldChannelUpgradeInfo();
    bool LoadUpgradeInfoFromLocal();
    bool SaveChannelUpgradeInfo();
    // A new channel list generation invalidates the stored versions: the file
    // goes before the check so they come from "version.ini" or start at 0.
    void DeleteChannelUpgradeInfo();

    bool UpdateRequest();
    // The request for the channels now in the map (without sending it); empty
    // when there are more channels than the length field can count.
    QByteArray BuildRequest();
    uint32_t GetUserType();

    bool ParseRequest(const QByteArray &response);
    bool DecryptData(uint8_t *data, size_t length);
    bool ParseUPGRADE_RESPONDS_DATA_HEAD(const uint8_t *head);
    bool ApplyChannelEntries(const uint8_t *entries, int count, bool *changed);

    void OnUpdateEnd(bool success);
    bool IsChannelExcluded(const QString &name) const { return m_excluded.contains(name); }

    // State read and set by the update run.
    void setIndexNameFilter(const QString &name) { m_indexNameFilter = name; }
    void setMethodFilter(const QSet<QString> &methods) { m_methodFilter = methods; }
    void setUseLocal(bool on) { m_useLocal = on; }
    void setSaveEnabled(bool on) { m_saveEnabled = on; }
    void setInteractive(bool on) { m_interactive = on; }
    void setExcludedChannels(const QSet<QString> &names) { m_excluded = names; }
    void setRunChannels(const QSet<QString> &names) { m_runChannels = names; }
    const QSet<QString> &excludedChannels() const { return m_excluded; }
    const QMap<int32_t, ChannelUpgradeInfo> &channels() const { return m_channels; }
    bool fastUpgrade() const { return m_fast; }
    bool normalUpgrade() const { return m_normal; }
    bool patchOn() const { return m_patch; }
    int interval() const { return m_interval; }
    uint32_t serverTime() const { return m_serverTime; }
    bool requestSucceeded() const { return m_requestSucceeded; }
    QString chupgradePath() const;

private:
    void log(const QString &line) const;
    int readTryNo() const;

    CheckSettings m_settings;
    PostFn m_post;
    ServerSelector *m_servers;
    LogSink m_log;
    QString m_indexNameFilter;
    QSet<QString> m_methodFilter;
    QMap<int32_t, ChannelUpgradeInfo> m_channels;
    bool m_fast = false;
    bool m_normal = false;
    bool m_useLocal = false;
    int m_interval = 5;
    bool m_patch = false;
    uint32_t m_serverTime = 0;
    bool m_saveEnabled = false;
    bool m_requestSucceeded = false;
    bool m_interactive = false;
    QSet<QString> m_excluded;
    QSet<QString> m_runChannels;
};

} // namespace upwell::check
