// Files that wait to be installed: before any installed file is replaced,
// every new file of the run is copied into "update/reboot_update/" and
// described in "update/rebootconfig.dat" (or "rebootconfig2.dat", the two
// alternate so an older record is removed only after the newer one is whole).
// A file replaced at once is taken out again; what stays is installed by the
// next re-update (the end of this run, or upwell's next start).
//
// File format: UTF-16LE with FF FE, lines ending in LF, sections in ascending
// order, one per waiting file, keys crc, filesize, installpath, path,
// peversion, relative, src, wtime. Paths keep their case and '/'. The record
// is readable by its owner only (0600).
#pragma once

#include "IndexTree.h"

#include <QString>
#include <QStringList>
#include <map>

namespace upwell::run {

struct WaitingFile {
    QString target;  // installpath joined with path
    QString source;  // the copy in the reboot folder
    QString crc;
    QString installDir;
};

class KRebootConfigWritter {
public:
    using KeyMap = std::map<QString, QString>;

    void Init(const QString &programDir);
    int AddRebootBackFile(const QString &installDir, const QString &newFile, const QString &target,
                          const check::IndexItem &item);
    void RemoveRebootFile(const QString &installDir, const QString &target);
    bool AddRebootFile();
    void SaveRebootConfig();
    void SetDonotNeedRebootUpdate();

    // The waiting files whose entry passes the path rules: "relative" split at
    // '\', "path" and "src" at '/', the source inside the reboot folder, the
    // target below its install folder, and the install folder the program
    // folder or below it. Others are dropped from the record and logged.
    QList<WaitingFile> Waiting();
    QString ToText() const;
    QString mainFile() const { return m_mainFile; }
    QString alternateFile() const { return m_altFile; }
    bool empty() const { return m_sections.empty(); }

    static QString MakeRelativePath(const QString &installDir, const QString &path);

private:
    bool write(const QString &file) const;
    QString current() const { return m_useBackPath ? m_altFile : m_mainFile; }

    QStringList m_pendingDeletions;
    QString m_programDir, m_mainFile, m_altFile, m_rebootFolder;
    bool m_useBackPath = false;
    std::map<QString, KeyMap> m_sections;
};

} // namespace upwell::run
