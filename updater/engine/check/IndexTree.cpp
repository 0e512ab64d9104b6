/*
 * Downloads a tree of index files, reads it back from disk and turns its entries into install
 * paths and download addresses. DownloadTree fetches the top index and then, level by level, the
 * sub-indexes named in it, storing each at the place where walkTree later looks. LoadIndexTree
 * walks those files and makes one group per leaf index through ParseIndexFile; BackupIndexTree
 * uses the same walk. Names and paths from an index are checked before they become part of a path
 * or address, and a refused one stops the parse or walk at hand.
 */
#include "IndexTree.h"

#include <QFileInfo>
#include <algorithm>

#include "IniText.h"
#include "PathRules.h"

namespace upwell::check {

namespace {

// Deeper trees than this are refused: each level is one more download.
constexpr int kMaxDepth = 32;

const QString kInfo = QStringLiteral("info");

void sayTree(const LogSink &log, const QString &line)
{
    if (log)
        log(line);
}

// The two callers differ on "lang/": walkTree reads such an index when it lies on disk, while the
// downloader does not fetch it. The comparison covers the whole text, so "oem" without its '/' is
// not skipped.
bool isSkippedSubPath(const QString &value, bool skipLang)
{
    return value.compare(QLatin1String("oem/"), Qt::CaseInsensitive) == 0
        || (skipLang && value.compare(QLatin1String("lang/"), Qt::CaseInsensitive) == 0);
}

// A sub path from an index: relative, '/' separated, every part safe.
bool checkedSubPath(const QString &value)
{
    // A path that splits into no parts is refused as well, since a sub-index has to lie in a
    // folder of its own.
    const auto parts = SplitRelative(value, QLatin1Char('/'));
    return parts && !parts->isEmpty();
}

// The suffix goes behind the full name: "index.txt" becomes "index.txt.old.txt".
QString indexFileOf(const QString &path, bool useBackups) { return useBackups ? path + QStringLiteral(".old.txt") : path; }

// LP may begin with one '\' (the install folder itself is "\"), but never
// with "\\" (a network share) or '/'.
std::optional<QStringList> localPathParts(const QString &lp)
{
    if (lp.startsWith(QLatin1String("\\\\")) || lp.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return SplitRelative(lp.startsWith(QLatin1Char('\\')) ? lp.mid(1) : lp, QLatin1Char('\\'));
}

// The patch name is not covered here; ItemPatchUrl checks it when it builds an address.
bool itemPathsSafe(const IndexItem &item)
{
    return IsSafeComponent(item.fn) && IsSafeComponent(item.sfn) && localPathParts(item.lp)
        && SplitRelative(item.rp, QLatin1Char('/'));
}

// Walks the tree from file: a missing index is passed over, an index that
// cannot be read ends the walk with -1, a leaf index (c = 0) goes to leaf, an
// index with sub-indexes is walked into ("p%d", up to the first missing one;
// "oem/" left out; a refused sub path ends the walk with -1).
int walkTree(const QString &dataDir, const QString &subPath, const QString &file, bool useBackups, int depth,
             const LogSink &log, const std::function<int(const QString &subPath, const QString &path)> &leaf)
{
    const QString path = indexFileOf(file, useBackups);
    if (!QFileInfo::exists(path))
        return 0;
    IniText ini;
    // The top index has depth 0, so levels 0 to 32 are read and a deeper one ends the walk.
    if (depth > kMaxDepth || !ini.load(path))
        return -1;
    const long long count = ini.integer(kInfo, QStringLiteral("c"), 0);
    if (count <= 0)
        return leaf(subPath, path);
    // The count needs no upper bound, because the first missing "p%d" ends the loop.
    for (long long k = 0; k < count; ++k) {
        const auto value = ini.value(kInfo, QStringLiteral("p%1").arg(k));
        if (!value)
            return 0;
        if (isSkippedSubPath(*value, false))
            continue;
        if (!checkedSubPath(*value)) {
            sayTree(log, QStringLiteral("LoadIndexTree refuse sub path:%1%2").arg(subPath, *value));
            return -1;
        }
        // The closing '/' is added when the index leaves it out: below "a/", both "b" and "b/"
        // give "a/b/". The group's subPath therefore ends in '/', which objectFolderUrl relies on
        // when it joins texts.
        QString child = subPath + *value;
        if (!child.endsWith(QLatin1Char('/')))
            child += QLatin1Char('/');
        // A failure below ends the whole walk, but what leaf did for earlier indexes is not
        // undone.
        if (walkTree(dataDir, child, dataDir + child + QStringLiteral("index.txt"), useBackups, depth + 1, log, leaf) != 0)
            return -1;
    }
    return 0;
}

} // namespace

// Answers the first item whose FN matches in any case. The pointer leads into items, so it must
// not be used after that list changes, for instance through DropUnchangedItems.
const IndexItem *IndexFileGroup::FindItem(const QString &name) const
{
    for (const IndexItem &item : items)
        if (item.fn.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

void IndexFileGroup::DropUnchangedItems(
    const QString &installDir, const std::function<bool(const QString &, const IndexItem &)> &differs,
    const std::function<void(const QString &, const QString &)> &withdrawReboot)
{
    QList<IndexItem> kept;
    for (const IndexItem &item : items) {
        // Items that do not differ are removed, and for each of them the caller may take back a
        // pending reboot replacement. The name passed is LP and FN simply joined: "bin\" and
        // "a.dll" give "bin\a.dll".
        if (differs(installDir, item)) {
            kept.append(item);
        } else if (withdrawReboot) {
            withdrawReboot(installDir, item.lp + item.fn);
        }
    }
    items = kept;
}

std::optional<QString> ItemInstallPath(const QString &installDir, const IndexItem &item)
{
    // LP and FN are checked again here, so the function does not depend on the item having come
    // through ParseIndexFile.
    auto parts = localPathParts(item.lp);
    if (!parts || !IsSafeComponent(item.fn))
        return std::nullopt;
    parts->append(item.fn);
    return JoinUnder(installDir, *parts);
}

namespace {
// server + the group's sub path + RP, ending in '/'.
std::optional<QString> objectFolderUrl(const QString &server, const IndexFileGroup &group, const IndexItem &item)
{
    const auto rp = SplitRelative(item.rp, QLatin1Char('/'));
    // The group of a top index without sub-indexes has an empty subPath, which checkedSubPath
    // would refuse, so it is let through separately.
    if (!rp || (!group.subPath.isEmpty() && !checkedSubPath(group.subPath)))
        return std::nullopt;
    // The server must end in '/', as nothing is put between it and the sub path. An RP of "x/y"
    // then adds "x/y/".
    QString url = server + group.subPath;
    for (const QString &part : *rp)
        url += part + QLatin1Char('/');
    return url;
}
} // namespace

std::optional<QString> ItemObjectUrl(const QString &server, const IndexFileGroup &group, const IndexItem &item)
{
    const auto folder = objectFolderUrl(server, group, item);
    if (!folder || !IsSafeComponent(item.sfn))
        return std::nullopt;
    return *folder + item.sfn;
}

std::optional<QString> ItemPatchUrl(const QString &server, const IndexFileGroup &group, const IndexItem &item)
{
    const auto folder = objectFolderUrl(server, group, item);
    if (!folder || !IsSafeComponent(item.fn) || !IsSafeComponent(item.patchName))
        return std::nullopt;
    // Patches lie in a folder named after the installed file: FN "a.dll" and patch name "p1" give
    // "a.dll_diff/p1" below the object folder.
    return *folder + item.fn + QStringLiteral("_diff/") + item.patchName;
}

int BackupIndexTree(const QString &dataDir, const QString &indexName, const std::function<bool(const QString &)> &backup)
{
    if (!IsSafeComponent(indexName))
        return -1;
    // Visits the current files, not their backups. backup is called for leaf indexes, and the
    // first one it answers with false ends the walk with -1.
    return walkTree(dataDir, QString(), dataDir + indexName + QStringLiteral(".txt"), false, 0, LogSink(),
                    [&backup](const QString &, const QString &path) { return backup(path) ? 0 : -1; });
}

int ParseIndexFile(const QString &file, IndexFileGroup *group, const LogSink &log)
{
    IniText ini;
    if (!ini.load(file))
        return -1;
    QStringList sections = ini.sections();
    // Sorting makes the item order independent of the order in the file. It is text order, so
    // "File10" comes before "File2".
    std::sort(sections.begin(), sections.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &section : sections) {
        // "info" holds the sub-index count under "c", the same key as a file's
        // checksum: it is never a file section.
        if (section.compare(kInfo, Qt::CaseInsensitive) == 0)
            continue;
        IndexItem item;
        // These record that a key was present, whatever its value, so that an incomplete file
        // section can be told from one that describes no file.
        bool hasFn = false, hasC = false, hasSfn = false;
        QString cv;
        for (const QString &key : ini.keys(section)) {
            const QString value = ini.text(section, key);
            const QString k = key.toLower();
            if (k == QLatin1String("fn")) {
                item.fn = value;
                hasFn = true;
            } else if (k == QLatin1String("lp")) {
                item.lp = value;
                // Rewrites the "%P\...%" form to a plain folder with a closing '\': "%P\bin%" has
                // 7 characters, so 3 are taken from position 3, giving "bin\". "%P\%" gives "\",
                // the install folder itself.
                if (value.startsWith(QLatin1String("%P\\")) && value.endsWith(QLatin1Char('%')) && value.size() >= 4)
                    item.lp = value.mid(3, value.size() - 4) + QLatin1Char('\\');
            } else if (k == QLatin1String("cv")) {
                cv = value;
            } else if (k == QLatin1String("ver")) {
                item.ver = value;
            } else if (k == QLatin1String("c")) {
                item.c = value;
                hasC = true;
            } else if (k == QLatin1String("sfn")) {
                item.sfn = value;
                hasSfn = true;
            } else if (k == QLatin1String("rp")) {
                item.rp = value;
            } else if (k == QLatin1String("fs")) {
                item.fs = static_cast<uint32_t>(ini.integer(section, key, 0));
            } else if (k == QLatin1String("sfs")) {
                item.sfs = static_cast<uint32_t>(ini.integer(section, key, 0));
            } else if (k == QLatin1String("pvs")) {
                item.pvs = value;
            }
        }
        // Decided after the loop because CV and VER may come in either order. The version is kept
        // only with a CV of exactly "0"; a missing CV clears it too.
        if (cv != QLatin1String("0"))
            item.ver.clear();
        // A section with none of the three keys is passed over, while one with just one or two of
        // them makes the whole index invalid.
        if (!hasFn && !hasC && !hasSfn)
            continue;
        if (!(hasFn && hasC && hasSfn))
            return -1;
        if (!itemPathsSafe(item)) {
            sayTree(log, QStringLiteral("ParseIndexFile refuse file [%1] FN:%2 LP:%3 RP:%4 in %5")
                         .arg(section, item.fn, item.lp, item.rp, file));
            // One refused path rejects the whole index. Items added before it are still in the
            // group, so a caller must not use the group after -1.
            return -1;
        }
        group->items.append(item);
    }
    return 0;
}

int LoadIndexTree(QList<IndexFileGroup> *groups, const QString &dataDir, const QString &indexName, bool useBackups,
                  const LogSink &log)
{
    if (!IsSafeComponent(indexName))
        return -1;
    return walkTree(dataDir, QString(), dataDir + indexName + QStringLiteral(".txt"), useBackups, 0, log,
                    [groups, &log](const QString &subPath, const QString &path) {
                        IndexFileGroup group;
                        group.subPath = subPath;
                        // The group is local, so a leaf index that fails to parse leaves no
                        // partial items behind. The walk goes on regardless, and 0 can therefore
                        // come with fewer groups than there are leaf indexes.
                        if (ParseIndexFile(path, &group, log) == 0)
                            groups->append(group);
                        return 0;
                    });
}

// Compares number by number, not as text: "1.10" is greater than "1.9" because 10 > 9. When the
// shared parts are equal the longer version wins, so "1.2.0" is greater than "1.2". Empty parts
// are skipped, and a part that is no number counts as 0.
bool VersionGreater(const QString &a, const QString &b)
{
    if (a == b)
        return false;
    const QStringList pa = a.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList pb = b.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (int i = 0; i < pa.size() && i < pb.size(); ++i) {
        const long long x = pa[i].toLongLong();
        const long long y = pb[i].toLongLong();
        if (x != y)
            return x > y;
    }
    return pa.size() > pb.size();
}

IndexDownloader::IndexDownloader(IndexTransport transport, IndexReporter reporter, LogSink log)
    : m_transport(std::move(transport)), m_reporter(std::move(reporter)), m_log(std::move(log))
{
}

// Called once per index after its servers have been tried, with the last address used, so failed
// attempts on earlier servers are not reported singly. The size in the event is always 0.
void IndexDownloader::report(const QString &address, const QString &localFile, int result)
{
    if (m_reporter.text) {
        const QString server = m_reporter.addressText ? m_reporter.addressText(address) : QString();
        m_reporter.text(QStringLiteral("下载升级信息文件:%1%2").arg(address, server));
        m_reporter.text(QStringLiteral("下载升级信息文件%1").arg(result == 0 ? QStringLiteral("成功") : QStringLiteral("失败")));
    }
    if (m_reporter.fileEvent)
        m_reporter.fileEvent(IndexFileEvent {address, localFile, result, 0});
}

int IndexDownloader::DownloadTree(const QString &indexName, const QString &remoteName, const QStringList &servers,
                                  const QString &dataDir)
{
    // These members serve the recursion below and are set anew by each call, so one downloader can
    // work on just one tree at a time.
    m_dataDir = dataDir;
    m_servers = servers;
    m_directSubPaths.clear();
    // The remote name appears only in the address. The local file keeps indexName, under which
    // LoadIndexTree looks for it.
    const QString remote = remoteName.isEmpty() ? indexName : remoteName;
    if (!IsSafeComponent(indexName) || !IsSafeComponent(remote) || !m_transport.datx || !m_transport.object)
        return -1;
    const QString local = dataDir + indexName + QStringLiteral(".txt");
    int result = -1;
    QString address;
    // Servers are tried in list order until one succeeds; otherwise the last server's code is
    // returned. An empty list leaves the result at -1.
    for (const QString &server : servers) {
        address = server + remote + QStringLiteral(".datx");
        result = m_transport.datx(address, local);
        if (result == 0)
            break;
    }
    report(address, dataDir + indexName + QStringLiteral(".datx"), result);
    if (result != 0)
        return result;
    return downloadSubIndexes(local, QString(), 0);
}

int IndexDownloader::downloadSubIndexes(const QString &indexFile, const QString &parent, int depth)
{
    IniText ini;
    // The depth is checked before loading, so a server that keeps naming deeper sub-indexes cannot
    // keep the download going without end.
    if (depth > kMaxDepth || !ini.load(indexFile))
        return 19;
    const long long count = ini.integer(kInfo, QStringLiteral("c"), 0);
    int last = -1;
    for (long long k = 0; k < count; ++k) {
        const auto value = ini.value(kInfo, QStringLiteral("p%1").arg(k));
        if (!value)
            return 0;
        if (isSkippedSubPath(*value, true))
            continue;
        const auto digest = ini.value(kInfo, QStringLiteral("m%1").arg(k));
        // A sub path without a digest ends this level. The result is 0 when a sub-index before it
        // was fetched, and -1 when none was.
        if (!digest)
            return last;
        // The digest is also the object's file name on the server, so it must be one plain name.
        if (!checkedSubPath(*value) || !IsSafeComponent(*digest)) {
            sayTree(m_log, QStringLiteral("refuse sub path:%1%2 m:%3").arg(parent, *value, *digest));
            return 19;
        }
        const QString path = parent + *value;
        sayTree(m_log, QStringLiteral("sub path:%1").arg(path));
        // Only sub paths named by the top index are recorded, and before their download, so one
        // that then fails is in the list too.
        if (parent.isEmpty())
            m_directSubPaths.append(*value);
        const QString local = m_dataDir + path + (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
            + QStringLiteral("index.txt");
        QString address;
        // Reset for each sub path, so that an earlier success cannot stand in for this one when
        // there are no servers.
        last = -1;
        for (const QString &server : m_servers) {
            // Address and local name differ: sub path "cfg/" with digest "ab12" is fetched from
            // "cfg/ab12" and stored as "cfg/index.txt". With the transport of MakeIndexTransport
            // the salt is thus "index.txt" for each sub-index.
            address = server + path + *digest;
            last = m_transport.object(address, local, *digest);
            if (last == 0)
                break;
        }
        report(address, local, last);
        if (last != 0)
            return last;
        const QString childParent = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        // Goes depth first: the whole subtree is fetched before the next sub path, and a failure
        // in it is passed up unchanged to DownloadTree's caller.
        const int child = downloadSubIndexes(local, childParent, depth + 1);
        if (child != 0)
            return child;
    }
    return 0;
}

} // namespace upwell::check
