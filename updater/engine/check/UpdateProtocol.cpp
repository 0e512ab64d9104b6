/*
 * Asks the version service which channels have a new index and keeps the answer in
 * "chupgrade.ini". UpdateRequest fills m_channels from the channel list, adds the saved versions,
 * then builds and posts a binary request; ParseRequest checks and decrypts the reply, reads its
 * head and then its channel entries. A reply changes just the index name and CRC of a channel. The
 * current version moves later, in OnUpdateEnd, once the caller reports that the installation
 * succeeded. With m_useLocal set, the saved file takes the place of the whole exchange.
 */
#include "UpdateProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <chrono>
#include <vector>

#include "ChannelList.h"
#include "Codec.h"
#include "IniText.h"
#include "RequestProbes.h"
#include "ServerSelect.h"

namespace upwell::check {

namespace {

// Numbers in the messages are little-endian and written byte by byte, since fields such as the one
// at offset 25 are not aligned.
void put16(uint8_t *p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t get32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
        | static_cast<uint32_t>(p[3]) << 24;
}

// The first result seeds the second call, so the checksum covers the data and then the key.
uint32_t keyedCrc(const uint8_t *data, size_t length, const QByteArray &key)
{
    return Crc32(Crc32(0, data, length), key.constData(), static_cast<size_t>(key.size()));
}

// Milliseconds cut to 32 bits, which wrap after about 49.7 days; the value merely makes each query
// address differ.
uint32_t tickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QString channelSection(int k) { return QStringLiteral("Channel%1").arg(k); }

} // namespace

QByteArray DefaultRequestKey() { return QByteArrayLiteral("Fm7qLr2Wv9XcTb4N"); }
QByteArray DefaultResponseKey() { return QByteArrayLiteral("Kp3Zs8Hd5GyMw1Qe"); }

// Empty keys in the settings are replaced by the defaults. servers may be null, in which case the
// query address keeps its own host.
KUpdateProtocol::KUpdateProtocol(CheckSettings settings, PostFn post, ServerSelector *servers, LogSink log)
    : m_settings(std::move(settings)), m_post(std::move(post)), m_servers(servers), m_log(std::move(log))
{
    if (m_settings.requestKey.isEmpty())
        m_settings.requestKey = DefaultRequestKey();
    if (m_settings.responseKey.isEmpty())
        m_settings.responseKey = DefaultResponseKey();
}

// Also clears m_useLocal, so the local source must be chosen after this call. The channels and
// filters are left alone.
void KUpdateProtocol::Init()
{
    m_fast = m_normal = m_useLocal = m_patch = false;
    m_serverTime = 0;
    m_interval = 5;
    m_saveEnabled = true;
}

void KUpdateProtocol::log(const QString &line) const
{
    if (m_log)
        m_log(line);
}

QString KUpdateProtocol::chupgradePath() const { return m_settings.programDir + QStringLiteral("update/chupgrade.ini"); }

// Adds to m_channels without clearing it. An Id that is already there gets a fresh entry without
// its saved versions, so LoadChannelUpgradeInfo has to run afterwards. True means that the text
// parsed, even if the filters let no channel through.
bool KUpdateProtocol::AddChannelList(const QString &text)
{
    IniText ini;
    if (!ini.parse(text)) {
        log(QStringLiteral("KUpdateProtocol::AddChannelList ini Parse Error!!"));
        return false;
    }
    const long long count = ini.integer(QStringLiteral("Common"), QStringLiteral("ChannelCount"), 0);
    // The limit counts the sections looked at, including those the filters skip.
    for (long long k = 0; k < count && k < kMaxRequestChannels; ++k) {
        const QString section = channelSection(static_cast<int>(k));
        const QString name = ini.text(section, QStringLiteral("IndexName"));
        const auto id = static_cast<int32_t>(ini.integer(section, QStringLiteral("Id"), 0));
        if (!m_indexNameFilter.isEmpty() && m_indexNameFilter.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString check = ini.text(section, QStringLiteral("CheckFile"));
        if (!check.isEmpty() && !ChannelApplies(check + QStringLiteral(".kid"), m_settings.programDir))
            continue;
        const QString method = ini.text(section, QStringLiteral("Method")).toLower();
        // The method was lower-cased above, so the filter's entries must be in lower case to
        // match.
        if (!m_methodFilter.isEmpty() && !m_methodFilter.contains(method))
            continue;
        ChannelUpgradeInfo info;
        info.channelName = name;
        info.id = id;
        m_channels.insert(id, info);
    }
    return true;
}

bool KUpdateProtocol::LoadDefaultChannelList()
{
    QFile file(ExternChannelListPath(m_settings.programDir));
    QByteArray bytes;
    // A list above 512000 bytes is treated like a missing one.
    if (file.open(QIODevice::ReadOnly) && file.size() <= 512000)
        bytes = file.readAll();
    if (bytes.isEmpty())
        log(QStringLiteral("KUpdateProtocol::LoadDefaultChannelList load sarnic.svr Error!!!"));
    // Empty bytes decode to blank text, which parses, so a missing list still returns true.
    // UpdateRequest therefore tests m_channels and not this result.
    return AddChannelList(IniText::decode(bytes));
}

int KUpdateProtocol::readTryNo() const
{
    IniText ini;
    if (!ini.load(ExternChannelListPath(m_settings.programDir)))
        return 0;
    return static_cast<int>(ini.integer(QStringLiteral("Common"), QStringLiteral("TryNo"), 0));
}

// Merges the saved versions into channels that are already in m_channels; saved sections with
// other Ids are ignored. If "chupgrade.ini" is missing or does not parse, the older "version.ini"
// is used.
bool KUpdateProtocol::LoadChannelUpgradeInfo()
{
    IniText ini;
    if (!QFileInfo(chupgradePath()).isFile() || !ini.load(chupgradePath())) {
        log(QStringLiteral("KUpdateProtocol::LoadChannelUpgradeInfo Load 'chupgrade.ini' error, try to load 'version.ini'"));
        return LoadOldChannelUpgradeInfo();
    }
    const long long count = ini.integer(QStringLiteral("Common"), QStringLiteral("ChannelCount"), 0);
    const auto serverTime = static_cast<int32_t>(ini.integer(QStringLiteral("Common"), QStringLiteral("ServerTime"), 0));
    for (long long k = 0; k < count && k < kMaxRequestChannels; ++k) {
        const QString section = channelSection(static_cast<int>(k));
        const auto id = static_cast<int32_t>(ini.integer(section, QStringLiteral("Id"), 0));
        auto it = m_channels.find(id);
        if (it == m_channels.end())
            continue;
        it->preVer = static_cast<uint32_t>(ini.integer(section, QStringLiteral("PreVer"), 0));
        it->curVer = static_cast<uint32_t>(ini.integer(section, QStringLiteral("CurVer"), 0));
        // Each channel gets the common ServerTime here, whereas LoadUpgradeInfoFromLocal reads the
        // SvrTime of its own section.
        it->svrTime = serverTime;
        it->indexName = ini.text(section, QStringLiteral("IndexName"));
        it->indexCrc = ini.text(section, QStringLiteral("IndexCrc"));
    }
    return true;
}

// In "version.ini" each key of the common section is a channel name and its value the current
// version in eight characters. Names without a channel are passed over.
bool KUpdateProtocol::LoadOldChannelUpgradeInfo()
{
    IniText ini;
    if (!ini.load(m_settings.programDir + QStringLiteral("update/version.ini"))) {
        log(QStringLiteral("KUpdateProtocol::LoadOldChannelUpgradeInfo Load 'version.ini' error"));
        return false;
    }
    for (const QString &key : ini.keys(QStringLiteral("common"))) {
        const QString value = ini.text(QStringLiteral("common"), key);
        for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
            if (it->channelName.compare(key, Qt::CaseInsensitive) != 0)
                continue;
            // A value of another length is ignored and the channel keeps the version it had.
            if (value.size() != 8)
                break;
            it->curVer = HexToUint32(value);
        }
    }
    const bool saved = m_saveEnabled;
    // Saving is forced on for this one call, so that the converted versions reach "chupgrade.ini"
    // even when saving is disabled; the caller's setting is put back afterwards.
    m_saveEnabled = true;
    SaveChannelUpgradeInfo();
    m_saveEnabled = saved;
    return true;
}

bool KUpdateProtocol::LoadUpgradeInfoFromLocal()
{
    // Cleared before the file is opened, so a failure leaves no channels from an earlier run.
    m_channels.clear();
    IniText ini;
    if (!QFileInfo(chupgradePath()).isFile() || !ini.load(chupgradePath())) {
        log(QStringLiteral("KUpdateProtocol::LoadUpgradeInfoFromLocal Load 'chupgrade.ini' error"));
        return false;
    }
    const QString common = QStringLiteral("Common");
    m_fast = ini.integer(common, QStringLiteral("FastUpgrade"), 0) != 0;
    m_normal = ini.integer(common, QStringLiteral("NormalUpgrade"), 0) != 0;
    m_patch = ini.integer(common, QStringLiteral("PatchOn"), 0) != 0;
    m_serverTime = static_cast<uint32_t>(ini.integer(common, QStringLiteral("ServerTime"), 0));
    log(QStringLiteral("FastUpgrade:%1, NormalUpdate:%2, patch:%3").arg(int(m_fast)).arg(int(m_normal)).arg(int(m_patch)));
    const long long count = ini.integer(common, QStringLiteral("ChannelCount"), 0);
    for (long long k = 0; k < count && k < kMaxRequestChannels; ++k) {
        const QString section = channelSection(static_cast<int>(k));
        ChannelUpgradeInfo info;
        info.channelName = ini.text(section, QStringLiteral("ChannelName"));
        info.id = static_cast<int32_t>(ini.integer(section, QStringLiteral("Id"), 0));
        info.preVer = static_cast<uint32_t>(ini.integer(section, QStringLiteral("PreVer"), 0));
        info.curVer = static_cast<uint32_t>(ini.integer(section, QStringLiteral("CurVer"), 0));
        info.svrTime = static_cast<int32_t>(ini.integer(section, QStringLiteral("SvrTime"), 0));
        info.indexName = ini.text(section, QStringLiteral("IndexName"));
        info.indexCrc = ini.text(section, QStringLiteral("IndexCrc"));
        m_channels.insert(info.id, info);
    }
    // Marks the loaded state as a valid answer; without it OnUpdateEnd would return at once and
    // record nothing.
    m_requestSucceeded = true;
    return true;
}

// Writes the flags, the server time and all channels. False means that saving is disabled or the
// file could not be written.
bool KUpdateProtocol::SaveChannelUpgradeInfo()
{
    if (!m_saveEnabled)
        return false;
    IniText ini;
    const QString common = QStringLiteral("Common");
    ini.set(common, QStringLiteral("FastUpgrade"), QString::number(int(m_fast)));
    ini.set(common, QStringLiteral("NormalUpgrade"), QString::number(int(m_normal)));
    ini.set(common, QStringLiteral("PatchOn"), QString::number(int(m_patch)));
    ini.set(common, QStringLiteral("ChannelCount"), QString::number(m_channels.size()));
    ini.set(common, QStringLiteral("ServerTime"), QString::number(m_serverTime));
    int k = 0;
    for (const ChannelUpgradeInfo &c : m_channels) { // QMap: ascending Id
        // Sections are numbered by position, not by Id: channels with Ids 3 and 7 become Channel0
        // and Channel1.
        const QString section = channelSection(k++);
        ini.set(section, QStringLiteral("ChannelName"), c.channelName);
        ini.set(section, QStringLiteral("Id"), QString::number(c.id));
        ini.set(section, QStringLiteral("PreVer"), QString::number(c.preVer));
        ini.set(section, QStringLiteral("CurVer"), QString::number(c.curVer));
        ini.set(section, QStringLiteral("SvrTime"), QString::number(c.svrTime));
        ini.set(section, QStringLiteral("IndexName"), c.indexName);
        ini.set(section, QStringLiteral("IndexCrc"), c.indexCrc);
    }
    QDir().mkpath(m_settings.programDir + QStringLiteral("update"));
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
    // leaves the previous "chupgrade.ini" intact.
    QSaveFile file(chupgradePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(ini.serialize().toUtf8());
    return file.commit();
}

void KUpdateProtocol::DeleteChannelUpgradeInfo() { QFile::remove(chupgradePath()); }

// Bits 0 to 3 stand for the four probes and bit 31 for an interactive run. With the probes all
// false, the word is 0x80000000 or 0.
uint32_t KUpdateProtocol::GetUserType()
{
    uint32_t type = 0;
    if (Probe360Safe())
        type |= 0x1;
    if (Probe360Antivirus())
        type |= 0x2;
    if (ProbeRising())
        type |= 0x4;
    if (ProbeTencentPcManager())
        type |= 0x8;
    if (m_interactive)
        type |= 0x80000000u;
    log(QStringLiteral("KUpdateProtocol::GetUserType : %1").arg(Uint32ToHex(type)));
    return type;
}

// Lays out the head as length at 0, checksum at 2, constant ones at 6 and 8, install id at 9,
// TryNo at 25 and user type at 27, followed by one entry per channel. More than
// kMaxRequestChannels channels give an empty array, which UpdateRequest treats as a failure.
QByteArray KUpdateProtocol::BuildRequest()
{
    const int n = m_channels.size();
    if (n > kMaxRequestChannels)
        return QByteArray();
    const int length = kRequestHeadSize + kRequestEntrySize * n;
    std::vector<uint8_t> request(static_cast<size_t>(length), 0);
    uint8_t *p = request.data();
    put16(p, static_cast<uint16_t>(length));
    put16(p + 6, 1);
    p[8] = 1;
    // An id that is not 32 characters long leaves its 16 bytes zero.
    if (m_settings.installId.size() == 32) {
        const QByteArray id = HexToBytes(m_settings.installId, 16, false);
        std::copy(id.begin(), id.end(), p + 9);
    }
    put16(p + 25, static_cast<uint16_t>(readTryNo()));
    put32(p + 27, GetUserType());
    uint8_t *entry = p + kRequestHeadSize;
    for (const ChannelUpgradeInfo &c : m_channels) {
        // Only the low 16 bits of the Id travel, and the reply is matched by that 16-bit number,
        // so an Id must lie between 0 and 65535 to get an answer.
        put16(entry, static_cast<uint16_t>(c.id));
        put32(entry + 2, c.preVer);
        put32(entry + 6, c.curVer);
        put32(entry + 10, static_cast<uint32_t>(c.svrTime));
        entry += kRequestEntrySize;
    }
    // Encryption starts at byte 8 and comes before the checksum, which covers the encrypted bytes
    // from 6 on. Swapping the two steps would give a checksum that does not match the bytes sent.
    XorWithKey(p + 8, static_cast<size_t>(length - 8), p + 8, m_settings.requestKey);
    put32(p + 2, keyedCrc(p + 6, static_cast<size_t>(length - 6), m_settings.requestKey));
    return QByteArray(reinterpret_cast<const char *>(p), length);
}

// Order matters: the channel list creates the entries, the saved versions are merged into them,
// and only then can the request be built. The outcome is kept in m_requestSucceeded, which
// OnUpdateEnd relies on.
bool KUpdateProtocol::UpdateRequest()
{
    if (m_useLocal) {
        m_requestSucceeded = LoadUpgradeInfoFromLocal();
        return m_requestSucceeded;
    }
    LoadDefaultChannelList();
    if (m_channels.isEmpty()) {
        log(QStringLiteral("KUpdateProtocol::UpdateRequest Have no Channel!!!"));
        m_requestSucceeded = false;
        return false;
    }
    // The result is not needed: without saved versions the request goes out with the values the
    // entries already have.
    LoadChannelUpgradeInfo();
    QString host;
    if (m_servers != nullptr) {
        m_servers->select();
        host = m_servers->selectedGroup().updateHost;
    }
    const QByteArray request = BuildRequest();
    // The host is replaced before the scheme is tested, so the test below sees the address that is
    // really used. An empty host leaves the query address as it is.
    const QString url = SubstituteUrlHost(QStringLiteral("%1?%2").arg(m_settings.queryAddress).arg(tickCount()), host);
    QByteArray response;
    bool ok = false;
    // The answer decides what gets installed: it is only taken over HTTPS.
    if (request.isEmpty() || !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) || !m_post
        || !m_post(url, request, &response)) {
        log(QStringLiteral("KUpdateProtocol::UpdateRequest PostUrl Error!!!"));
    } else {
        ok = ParseRequest(response);
    }
    m_requestSucceeded = ok;
    return ok;
}

// Works in place on a whole reply. length must be at least 6, or length - 6 would wrap around;
// ParseRequest has ruled that out before calling.
bool KUpdateProtocol::DecryptData(uint8_t *data, size_t length)
{
    // The checksum covers the bytes while still encrypted, so it has to be compared before
    // XorWithKey changes them.
    if (keyedCrc(data + 6, length - 6, m_settings.responseKey) != get32(data + 2)) {
        log(QStringLiteral("KUpdateProtocol::DecryptData verify crc error!!!"));
        return false;
    }
    XorWithKey(data + 6, length - 6, data + 6, m_settings.responseKey);
    return true;
}

// Reads 11 bytes: status at 0, server time at 2, three flags at 6 to 8 and the interval at 9. A
// status other than 0 returns before any member is changed.
bool KUpdateProtocol::ParseUPGRADE_RESPONDS_DATA_HEAD(const uint8_t *head)
{
    const uint16_t status = get16(head);
    if (status != 0) {
        log(QStringLiteral("KUpdateProtocol::ParseUPGRADE_RESPONDS_DATA_HEAD Server return %1").arg(status));
        return false;
    }
    // Exactly 1 switches a flag on; other values count as off.
    m_fast = head[6] == 1;
    m_normal = head[7] == 1;
    m_patch = head[8] == 1;
    m_interval = get16(head + 9);
    m_serverTime = get32(head + 2);
    log(QStringLiteral("KUpdateProtocol::ParseUPGRADE_RESPONDS_DATA_HEAD  fastupgrade:%1 normalupgrade:%2 interval:%3 "
                       "patchon:%4 servertime:%5")
            .arg(int(m_fast))
            .arg(int(m_normal))
            .arg(m_interval)
            .arg(int(m_patch))
            .arg(static_cast<int32_t>(m_serverTime)));
    return true;
}

// Each entry holds the Id at 0, the version at 2 and the index CRC at 6. Sets *changed when an
// index name or CRC is replaced and otherwise leaves it, so the caller must start it at false.
bool KUpdateProtocol::ApplyChannelEntries(const uint8_t *entries, int count, bool *changed)
{
    bool newer = false;
    for (int i = 0; i < count; ++i) {
        const uint8_t *e = entries + i * kResponseEntrySize;
        const uint16_t id = get16(e);
        const uint32_t version = get32(e + 2);
        const uint32_t crc = get32(e + 6);
        auto it = m_channels.find(id);
        // Any version that differs from curVer counts as new, a lower one too. Entries for unknown
        // Ids or with a zero version or CRC are skipped.
        if (it == m_channels.end() || version == 0 || crc == 0 || version == it->curVer)
            continue;
        log(QStringLiteral("Channel:%1(%2) has new update, ver:%3 -> %4")
                .arg(id, 3)
                .arg(it->channelName)
                .arg(it->curVer)
                .arg(version));
        newer = true;
        const QString name = Uint32ToHex(version);
        const QString crcText = Uint32ToHex(crc);
        // An update announced by an earlier reply and not yet installed has the same name and CRC,
        // so it counts as newer without being marked as changed. curVer stays as it is until
        // OnUpdateEnd.
        if (name.compare(it->indexName, Qt::CaseInsensitive) != 0 || crcText.compare(it->indexCrc, Qt::CaseInsensitive) != 0) {
            log(QStringLiteral("Update: IndexName: %1 -> %2, IndexCrc:%3 -> %4").arg(it->indexName, name, it->indexCrc, crcText));
            it->indexName = name;
            it->indexCrc = crcText;
            *changed = true;
        }
    }
    // The flags choose the log line here; they do not affect the result.
    if (newer && (m_normal || m_fast))
        log(QStringLiteral("CS3 has new version published, get ticket from cs3, upgraded............."));
    else if (newer)
        log(QStringLiteral("CS3 has new verion published, but No ticket. will no upgrade at this moment"));
    else
        log(QStringLiteral("Client is newest version. no need updated."));
    return true;
}

bool KUpdateProtocol::ParseRequest(const QByteArray &response)
{
    // A copy, because decryption overwrites the bytes.
    QByteArray bytes = response;
    auto *p = reinterpret_cast<uint8_t *>(bytes.data());
    const int length = bytes.size();
    // The length is tested before get16 reads the first two bytes. The 17 bytes are the 6 of
    // length and checksum plus the 11 that the head parser reads.
    const bool shapeOk = length > 5 && get16(p) == length && length >= 17;
    if (!shapeOk || !DecryptData(p, static_cast<size_t>(length)) || !ParseUPGRADE_RESPONDS_DATA_HEAD(p + 6)) {
        log(QStringLiteral("KUpdateProtocol::ParseRequest return %1").arg(0));
        return false;
    }
    // The division rounds down, so an incomplete entry at the end is ignored.
    const int count = length >= kResponseHeadSize + kResponseEntrySize ? (length - kResponseHeadSize) / kResponseEntrySize : 0;
    bool changed = false;
    ApplyChannelEntries(p + kResponseHeadSize, count, &changed);
    log(QStringLiteral("update chupgrade.ini, ini changed:%1, normal:%2, fast:%3").arg(int(changed)).arg(int(m_normal)).arg(int(m_fast)));
    // Saved even when no index changed, since the flags and the server time come from this reply
    // as well.
    SaveChannelUpgradeInfo();
    return true;
}

// Without a successful request there is nothing to record. After a failed update the versions
// stay, so the next request reports the old ones again.
void KUpdateProtocol::OnUpdateEnd(bool success)
{
    if (!m_requestSucceeded)
        return;
    if (success) {
        for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
            // Only channels that took part in this run move forward; the others keep their version
            // and their pending index name.
            if (IsChannelExcluded(it->channelName) || !m_runChannels.contains(it->channelName))
                continue;
            // The index name is the new version as hexadecimal text, written by
            // ApplyChannelEntries. Zero means that there is no usable name.
            const uint32_t v = HexToUint32(it->indexName);
            if (v == 0 || v == it->curVer)
                continue;
            log(QStringLiteral("KUpdateProtocol::OnUpdateSuccssd: channel:%1, %2 -> %3").arg(it->channelName).arg(it->curVer).arg(v));
            // The old version must be kept before curVer is overwritten: going from 10 to 12
            // leaves preVer 10 and curVer 12.
            it->preVer = it->curVer;
            it->svrTime = static_cast<int32_t>(m_serverTime);
            it->curVer = v;
        }
    }
    // Cleared after success and failure alike, so a later run that loads the saved file does not
    // find the permission of this reply still set.
    m_fast = m_normal = m_patch = false;
    log(QStringLiteral("KUpdateProtocol::OnUpdateEnd Save 'chupgrade.ini'"));
    SaveChannelUpgradeInfo();
}

} // namespace upwell::check
