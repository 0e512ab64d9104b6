// The channel lists: which update channels exist, where their indexes lie and
// how they install. One built into upwell (resource "INI" 103, UTF-8) and the
// optional "ressrc/chs/sarnic.svr" of the program folder, merged by IndexName.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "CheckSeams.h"

namespace upwell::check {

class IniText;

struct ChannelConfig {
    QString indexName;
    QString method;
    QString checkFile;   // with ".kid" appended; empty: the channel always applies
    int tryType = 0;
    bool useSelfDefineInstallPath = false;
    QString installFolder; // the checked self-defined folder ending in '/', else empty
    QStringList servers;   // https:// base addresses
    QString announcedIndex; // filled from the version check
    QString announcedCrc;
    QString serviceName;    // the name the version service knows it by, when it announced it
};

// The built-in list's text.
QString BuiltinChannelListText();
// "ressrc/chs/sarnic.svr" below the program folder.
QString ExternChannelListPath(const QString &programDir);

// Whether a channel with this CheckFile (".kid" already appended, or empty)
// applies in the program folder.
bool ChannelApplies(const QString &checkFileKid, const QString &programDir);

// The channels of one parsed list. Sections without IndexName or Method, with
// a self-defined folder that is not allowed, or without any https:// server
// are left out (with a log line).
QList<ChannelConfig> ParseChannelList(const IniText &ini, int tryNo, const CheckSettings &settings,
                                      const LogSink &log);

struct ChannelListResult {
    int result = -1; // 0 when at least one channel was read
    int tryNo = 1335;
    bool tryNoChanged = false;
    QList<ChannelConfig> configs;
};

// Both lists read and merged: the TryNo in force is that of "sarnic.svr", else
// the registry's (registryTryNo, -1 when absent), else 1335; tryNoChanged when
// the file's TryNo differs from the registry's, or when there is no file but the
// registry holds one. A file without a TryNo of its own names no new try
// number, so it never counts as changed. A "sarnic.svr"
// channel replaces a built-in one with the same IndexName; the merged list is
// in ascending IndexName order.
ChannelListResult ReadChannelLists(const CheckSettings &settings, int registryTryNo, const LogSink &log,
                                   const QString &builtinText = BuiltinChannelListText());

// TryNo of section "Common" of "ressrc/chs/sarnic.svr"; -1 when the file or
// the key is missing. A run compares it at its end with the TryNo it ran
// with: a run that brought a new channel list is followed by one with it. A
// list without a TryNo never asks for that second run (it would run with the
// same try number, and so on without end).
int ExternChannelListTryNo(const QString &programDir);

// The version service's switches narrow a run's channels. With the normal
// switch off only the channels of the methods "vqg", "fast" and "defend"
// (any case) and the engine channel (engineChannel, any case) stay; with the
// fast switch off the channels of method "fast" go. Each answers the names
// of the channels it dropped; the others keep their order.
QStringList SplitSpecialChannels(QList<ChannelConfig> *configs, const QString &engineChannel);
QStringList DisableChannelByMethod(QList<ChannelConfig> *configs, const QString &method, const LogSink &log);

// The update window's local-folder check: 0 when folder + "fmdata/" holds the
// top index ("<IndexName>.txt") of one of the channels that apply (both lists,
// the file's entry replacing a built-in one of the same IndexName), -1
// otherwise. The filters are the command line's channel-name and
// channel-type filters; an empty filter lets every channel through.
struct LanFolderFilters {
    std::function<bool(const QString &indexName)> name;
    std::function<bool(const QString &method)> type;
};
int CheckLocalFolderIndex(const QString &folder, const QString &programDir, const LanFolderFilters &filters = {},
                          const QString &builtinText = BuiltinChannelListText());

} // namespace upwell::check
