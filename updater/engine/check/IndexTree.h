// Index trees: every channel describes its files in a tree of INI index files
// under the update data folder. The top index arrives as a signed ".datx"
// file; an index either lists files or names sub-indexes ("p%d" path, "m%d"
// salted digest, which is also the object's name on the server).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "CheckSeams.h"

namespace upwell::check {

struct IndexItem {
    QString fn;  // file name, one component
    QString lp;  // folder below the install folder, '\' separated, ends in '\'
    QString ver; // four dotted numbers; empty unless CV is "0"
    QString c;   // CRC-32 of the installed file, "%u"
    QString sfn; // object name on the server, the file's salted digest
    QString rp;  // object folder relative to the index's sub path, '/' separated
    QString pvs;
    QString patchName;       // filled by the patch lookup
    QString installedDigest; // filled by the patch lookup
    int32_t patchAvailable = 0;
    uint32_t fs = 0;
    uint32_t sfs = 0;
};

struct IndexFileGroup {
    QString subPath; // '/' separated, empty for the top index
    QList<IndexItem> items;
    const IndexItem *FindItem(const QString &name) const;

    // Keeps only the items whose installed file differs (missing, other FS,
    // Ver or C: the file helpers' comparison, handed in as differs) and
    // withdraws any reboot replacement pending for each dropped one (with the
    // install folder and the item's LP + FN).
    void DropUnchangedItems(const QString &installDir,
                            const std::function<bool(const QString &installDir, const IndexItem &item)> &differs,
                            const std::function<void(const QString &installDir, const QString &relative)> &withdrawReboot);
};

// Where an item lands: installDir joined with the parts of LP and FN; where
// its object lies: server + the group's sub path + RP + SFN. std::nullopt for
// a path that breaks the rules of PathRules.h.
std::optional<QString> ItemInstallPath(const QString &installDir, const IndexItem &item);
std::optional<QString> ItemObjectUrl(const QString &server, const IndexFileGroup &group, const IndexItem &item);
// Where the item's patch lies: server + sub path + RP + FN + "_diff/" + the
// item's patch name.
std::optional<QString> ItemPatchUrl(const QString &server, const IndexFileGroup &group, const IndexItem &item);

// Walks the index tree below dataDir + indexName + ".txt" and hands every
// leaf index (one without sub-indexes, "c" 0) to backup. A missing index is
// passed over; "oem/" is not walked. 0, or -1 when an index cannot be read,
// names a refused path, or backup answered false (the walk ends there).
int BackupIndexTree(const QString &dataDir, const QString &indexName, const std::function<bool(const QString &indexFile)> &backup);

class IndexDownloader {
public:
    IndexDownloader(IndexTransport transport, IndexReporter reporter, LogSink log);

    // Downloads the top index (remoteName + ".datx" from the first server that
    // serves it, decoded to dataDir + indexName + ".txt") and every sub-index
    // below it. 0, the first failing download's code, 19 when an index cannot
    // be read or names a path that is refused, or -1.
    int DownloadTree(const QString &indexName, const QString &remoteName, const QStringList &servers,
                     const QString &dataDir);
    const QStringList &directSubPaths() const { return m_directSubPaths; }

private:
    int downloadSubIndexes(const QString &indexFile, const QString &parent, int depth);
    void report(const QString &address, const QString &localFile, int result);

    IndexTransport m_transport;
    IndexReporter m_reporter;
    LogSink m_log;
    QString m_dataDir;
    QStringList m_servers;
    QStringList m_directSubPaths;
};

// Loads the tree whose top index is dataDir + indexName + ".txt" into groups
// (from the ".old.txt" copies with useBackups). 0, or -1 when an index file
// cannot be read or names a refused path. "oem/" is never loaded; "lang/" only
// when its file is already there.
int LoadIndexTree(QList<IndexFileGroup> *groups, const QString &dataDir, const QString &indexName, bool useBackups,
                  const LogSink &log = {});

// The file sections of one index, in section-name order. -1 when the file
// cannot be read or a section is malformed or names a refused path (the items
// taken before it stay in the group).
int ParseIndexFile(const QString &file, IndexFileGroup *group, const LogSink &log = {});

// a > b for dotted decimal versions: the first differing part decides, a
// longer version is greater than its prefix, equal texts are not greater.
bool VersionGreater(const QString &a, const QString &b);

} // namespace upwell::check
