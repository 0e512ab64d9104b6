/*
 * Turns the built-in list text and the optional list file of the program folder into channel
 * records, and narrows or probes them for callers. ReadChannelLists settles the try number first,
 * because ParseChannelList writes it into server addresses, then parses both texts and merges
 * them. SplitSpecialChannels and DisableChannelByMethod edit such a list in place afterwards.
 * CheckLocalFolderIndex takes a lighter path over the same two texts, looking at names and
 * conditions but not at servers, and ends at a file probe. Nothing is kept between calls: the list
 * file is loaded again each time.
 */
#include "ChannelList.h"

#include <QFileInfo>
#include <QMap>

#include "IniText.h"
#include "PathRules.h"
#include "resource/Resources.h"

namespace upwell::check {

namespace {

// The program-files channel every installation has. The TryNo here is not
// read: the one in force comes from "sarnic.svr" or the registry.
const char kBuiltinList[] = "[Common]\r\n"
                            "TryNo=1026\r\n"
                            "ChannelCount=1\r\n"
                            "[Channel0]\r\n"
                            "Id=74\r\n"
                            "Description=Program files\r\n"
                            "IndexName=indexfmrecovery64\r\n"
                            "Method=bin\r\n"
                            "TryType=1\r\n"
                            "Server0=https://dl-sv.fennmark.com/cs3/dr64/\r\n";

// The size leaves out the literal's closing NUL, which would otherwise become part of the list
// text.
FM_BUILTIN_RESOURCE(channellist, "INI", 103, 0, kBuiltinList, sizeof kBuiltinList - 1);

void say(const LogSink &log, const QString &line)
{
    if (log)
        log(line);
}

} // namespace

QString BuiltinChannelListText()
{
    // Type, number and language must equal those of the registration above. A failed lookup gives
    // an empty text, which ReadChannelLists and CheckLocalFolderIndex both answer with -1.
    QByteArray bytes;
    if (!fmplat::res::FindBuiltin(QStringLiteral("INI"), 103, 0, &bytes))
        return QString();
    return QString::fromUtf8(bytes);
}

// Plain concatenation: programDir has to end in '/' already.
QString ExternChannelListPath(const QString &programDir) { return programDir + QStringLiteral("ressrc/chs/sarnic.svr"); }

bool ChannelApplies(const QString &checkFileKid, const QString &programDir)
{
    if (checkFileKid.isEmpty())
        return true;
    // The name comes from a list file: it must be one plain file name.
    if (!IsSafeComponent(checkFileKid))
        return false;
    // A folder of that name does not count, and programDir must end in '/' here too.
    return QFileInfo(programDir + checkFileKid).isFile();
}

QList<ChannelConfig> ParseChannelList(const IniText &ini, int tryNo, const CheckSettings &settings, const LogSink &log)
{
    QList<ChannelConfig> out;
    const long long count = ini.integer(QStringLiteral("Common"), QStringLiteral("ChannelCount"), 0);
    // The upper bound keeps a list with an absurd ChannelCount from looping for long. A missing or
    // incomplete section is skipped without ending the loop, so gaps in the numbering are allowed;
    // sections numbered ChannelCount or higher are not read.
    for (long long i = 0; i < count && i < 4096; ++i) {
        const QString section = QStringLiteral("Channel%1").arg(i);
        ChannelConfig c;
        const auto name = ini.value(section, QStringLiteral("IndexName"));
        const auto method = ini.value(section, QStringLiteral("Method"));
        // Method only has to be present and may be empty, while IndexName must also hold text,
        // since the merge uses it as its key.
        if (!name || !method || name->isEmpty())
            continue;
        c.indexName = name->left(260);
        c.method = *method;
        if (const auto check = ini.value(section, QStringLiteral("CheckFile")))
            c.checkFile = *check + QStringLiteral(".kid");
        c.tryType = static_cast<int>(ini.integer(section, QStringLiteral("TryType"), 0));
        c.useSelfDefineInstallPath = ini.integer(section, QStringLiteral("UseSelfDefineInstallPath"), 0) != 0;
        if (c.useSelfDefineInstallPath) {
            const auto folder = ini.value(section, QStringLiteral("SelfDefineInstallPath"));
            if (!folder)
                continue;
            // The program folder is put in front of the configured roots, because
            // settings.installRoots names just the additional ones.
            QStringList roots = settings.installRoots;
            roots.prepend(settings.programDir);
            const auto checked = CheckedInstallFolder(*folder, roots);
            // A refused folder drops the whole channel. Keeping it would return a record that asks
            // for its own install folder but has an empty installFolder.
            if (!checked) {
                say(log, QStringLiteral("ParseChannelList refuse install folder of %1: %2").arg(c.indexName, *folder));
                continue;
            }
            c.installFolder = *checked;
        }
        // Server numbers run from 0 up to the first missing one: with Server0, Server1 and Server3
        // in the section, Server3 is not reached. A server dropped for its scheme does not end the
        // run, so those after it still count.
        for (int k = 0;; ++k) {
            const auto server = ini.value(section, QStringLiteral("Server%1").arg(k));
            if (!server)
                break;
            if (!server->startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
                say(log, QStringLiteral("ParseChannelList drop server of %1, not https: %2").arg(c.indexName, *server));
                continue;
            }
            // With a TryType other than 0 the try number becomes the last folder of the address: a
            // server ending in "dr64/" and try number 1335 give "dr64/1335/". No '/' is put in
            // between, so the list must write the server with its closing one.
            c.servers.append(c.tryType != 0 ? QStringLiteral("%1%2/").arg(*server).arg(tryNo) : *server);
        }
        if (c.servers.isEmpty())
            continue;
        out.append(c);
    }
    return out;
}

ChannelListResult ReadChannelLists(const CheckSettings &settings, int registryTryNo, const LogSink &log,
                                   const QString &builtinText)
{
    ChannelListResult r;
    IniText builtin;
    // The built-in text is required even when the list file is good: without it the result stays
    // -1 and no channels are returned.
    if (builtinText.isEmpty() || !builtin.parse(builtinText)) {
        say(log, QStringLiteral("KUpdateInst::ReadSvrConfig return:%1").arg(-1));
        return r;
    }
    IniText extern_;
    const bool haveExtern = extern_.load(ExternChannelListPath(settings.programDir));
    // The value -1 stands for a missing file as well as for a missing key; haveExtern is what
    // tells the two apart below.
    const int fileTryNo = haveExtern ? static_cast<int>(extern_.integer(QStringLiteral("Common"), QStringLiteral("TryNo"), -1)) : -1;
    // A list that names no TryNo of its own brings no new try number.
    const bool listWithoutTryNo = haveExtern && fileTryNo == -1;
    // With 1026 in the file and 1335 in the registry this reports a change. With neither file nor
    // registry value both sides are -1, and nothing has changed.
    if (!listWithoutTryNo && fileTryNo != registryTryNo) {
        r.tryNoChanged = true;
        say(log, QStringLiteral("KUpdateInst::ReadExternConfig try no changed, reg tryno:%1 svr tryno:%2")
                     .arg(registryTryNo)
                     .arg(fileTryNo));
    }
    // This has to be settled before either list is parsed, because the number goes into the server
    // addresses of both, the built-in channels included.
    r.tryNo = fileTryNo != -1 ? fileTryNo : registryTryNo != -1 ? registryTryNo : 1335;
    say(log, QStringLiteral("TryNo:%1").arg(r.tryNo));
    const QList<ChannelConfig> fromFile = haveExtern ? ParseChannelList(extern_, r.tryNo, settings, log) : QList<ChannelConfig>();
    r.configs = ParseChannelList(builtin, r.tryNo, settings, log);
    // When the file yields no usable channel, the built-in list stays as parsed, in section order.
    if (!fromFile.isEmpty()) {
        // The map sorts by IndexName, and a later insert replaces an earlier one, so the file's
        // channels must go in second. The whole record is replaced: servers of the built-in
        // channel are not carried over. Keys compare with case, so names that differ just in case
        // remain two channels.
        QMap<QString, ChannelConfig> merged;
        for (const ChannelConfig &c : r.configs)
            merged.insert(c.indexName, c);
        for (const ChannelConfig &c : fromFile)
            merged.insert(c.indexName, c);
        r.configs = merged.values();
    }
    r.result = r.configs.isEmpty() ? -1 : 0;
    say(log, QStringLiteral("KUpdateInst::ReadSvrConfig return:%1").arg(r.result));
    return r;
}

// Reads the file alone, without the fallbacks to the registry and to 1335 that ReadChannelLists
// applies, so the caller can tell that the list names no number.
int ExternChannelListTryNo(const QString &programDir)
{
    IniText ini;
    if (!ini.load(ExternChannelListPath(programDir)))
        return -1;
    return static_cast<int>(ini.integer(QStringLiteral("Common"), QStringLiteral("TryNo"), -1));
}

QStringList SplitSpecialChannels(QList<ChannelConfig> *configs, const QString &engineChannel)
{
    QStringList dropped;
    QList<ChannelConfig> kept;
    for (const ChannelConfig &c : std::as_const(*configs)) {
        // The engine channel stays whatever its method is; other channels have to match one of the
        // three method names in full.
        bool special = c.indexName.compare(engineChannel, Qt::CaseInsensitive) == 0;
        for (const char *method : {"vqg", "fast", "defend"})
            special = special || c.method.compare(QLatin1String(method), Qt::CaseInsensitive) == 0;
        if (special)
            kept.append(c);
        else
            dropped.append(c.indexName);
    }
    *configs = kept;
    return dropped;
}

QStringList DisableChannelByMethod(QList<ChannelConfig> *configs, const QString &method, const LogSink &log)
{
    QStringList dropped;
    QList<ChannelConfig> kept;
    for (const ChannelConfig &c : std::as_const(*configs)) {
        // The whole method name must match apart from case: "fast" also drops "FAST", but not a
        // longer name that begins with it.
        if (c.method.compare(method, Qt::CaseInsensitive) != 0) {
            kept.append(c);
            continue;
        }
        dropped.append(c.indexName);
        say(log, QStringLiteral("KUpdateInst::DisableChannelByMethod method:%1 delete channle:%2").arg(method, c.indexName));
    }
    *configs = kept;
    return dropped;
}

namespace {

// IndexName -> applies, from one list text.
void collectLanEntries(const IniText &ini, const QString &programDir, const LanFolderFilters &filters,
                       QMap<QString, bool> *entries)
{
    // The same bound as in ParseChannelList. Servers and install folders are not looked at here,
    // so a section that ParseChannelList would leave out for them still counts.
    const long long count = ini.integer(QStringLiteral("common"), QStringLiteral("ChannelCount"), 0);
    for (long long k = 0; k < count && k < 4096; ++k) {
        const QString section = QStringLiteral("Channel%1").arg(k);
        const QString name = ini.text(section, QStringLiteral("IndexName"));
        const QString method = ini.text(section, QStringLiteral("Method"));
        const QString check = ini.text(section, QStringLiteral("CheckFile")).toLower();
        if (name.isEmpty())
            continue;
        // The CheckFile condition and both filters must agree. An unset filter is tested first,
        // because calling an empty std::function throws.
        const bool applies = ChannelApplies(check.isEmpty() ? QString() : check + QStringLiteral(".kid"), programDir)
            && (!filters.name || filters.name(name)) && (!filters.type || filters.type(method));
        // Entries that do not apply are stored as false instead of being left out. That way an
        // entry of the list file can switch off a built-in channel of the same name.
        entries->insert(name, applies);
    }
}

} // namespace

int CheckLocalFolderIndex(const QString &folder, const QString &programDir, const LanFolderFilters &filters,
                          const QString &builtinText)
{
    IniText builtin;
    if (builtinText.isEmpty() || !builtin.parse(builtinText))
        return -1;
    QMap<QString, bool> entries;
    // The built-in list goes first so that the file's entries overwrite it; a missing list file is
    // no error.
    collectLanEntries(builtin, programDir, filters, &entries);
    IniText extern_;
    if (extern_.load(ExternChannelListPath(programDir)))
        collectLanEntries(extern_, programDir, filters, &entries);
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // The name becomes part of a path in the next step, so it must be one plain file name.
        if (!it.value() || !IsSafeComponent(it.key()))
            continue;
        // One index found is enough; the remaining channels are not looked at.
        if (QFileInfo(base + QStringLiteral("fmdata/") + it.key() + QStringLiteral(".txt")).isFile())
            return 0;
    }
    return -1;
}

} // namespace upwell::check
