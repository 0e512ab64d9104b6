// The optional filter settings "mfilter.ini" in the program folder: hidden file
// and folder names, size limits per extension, the shadow-copy exclusions and
// the folder-rename table. Loaded once per process; read without a lock after.
#pragma once

#include <map>
#include <set>
#include <QString>
#include <QStringList>

struct MFileRecord;

class MFilterConfig {
public:
    static MFilterConfig &Instance();

    MFilterConfig() = default;
    // Reads one settings file into this object (missing file: defaults stay).
    void LoadFile(const QString &path);

    bool IsFilteredOut(const MFileRecord *record) const;
    bool IsSizeAllowed(quint64 size, const QString &name) const;
    quint64 GetFileSizeMin(const QString &extension) const;
    quint64 GetFileSizeMax(const QString &extension) const;
    bool VssOnly() const { return m_vssOnly != 0; }
    bool VssFilterEnabled() const { return m_vssFilter != 0; }
    bool IsExcludedVssFolder(const QString &path) const;
    bool IsExcludedVssFile(const QString &path) const;

    // A folder name that can be created on disk: reserved device names, invalid
    // characters, trailing blanks or dots and class-id suffixes are replaced by a
    // numbered name; otherwise the rename table applies. The tree builder passes
    // every found folder through it, so recovery recreates folders by these names.
    QString RepairedFolderName(const QString &name) const;
    // Applies RepairedFolderName to a record that is not a file.
    void RepairFolderName(MFileRecord *record) const;
    // The folder rules without the rename table, for a file whose name the
    // tree's checks refuse: a numbered name when the name cannot be created
    // on disk, else the name unchanged.
    void RepairFileName(MFileRecord *record) const;

private:
    // The numbered name that the first folder rule a name breaks gives it;
    // false (and no number used) when the name breaks none.
    static bool UncreatableNameRepair(const QString &name, QString *repaired);

    std::set<QString> m_hiddenFiles;
    std::set<QString> m_hiddenFolders;
    std::map<QString, std::pair<quint64, quint64>> m_sizeLimits;
    QStringList m_vssSuffixes;
    QStringList m_vssFolders;
    qint32 m_vssOnly = 0;
    qint32 m_vssFilter = 0;
    QStringList m_renameKeys;
    std::map<QString, QString> m_renames;
};

// The settings file's path: the program folder followed by "/mfilter.ini".
QString FilterSettingsPath();
