// After an update: the list of replaced files, the reload request to the tray
// program when its protection data changed, the main program's version in
// the uninstall entry ("DisplayVersion") and "upwellupdatedfile.txt" (paths
// relative to the program folder, CR LF), which the uninstaller reads.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace upwell {

class KNotifyDefendReload {
public:
    static KNotifyDefendReload &Instance();
    int AddUpdatedFile(const QString &fullPath);
    int Notify();
    int UpgradeUninstallRegVersion();
    bool RecordUpdatedFile();
    const QStringList &files() const { return m_files; }
    void Clear() { m_files.clear(); }

    // The main program's file version ("a.b.c.d"); the default reads the
    // version record of the program folder's Veskar.
    std::function<QString()> mainExeVersion;

    // Data files of the tray program under "data/" whose change makes it reload.
    static inline const QString kRuleFile = QStringLiteral("defendrule.dat");
    static inline const QString kDataFiles[2] = {QStringLiteral("defenddata.dat"), QStringLiteral("defenddata2.dat")};

private:
    KNotifyDefendReload();
    QStringList m_files;
};

// Writes the version into the uninstall entry and, when the record file was
// written, starts the update-notifier program (when it is installed).
void StartUpdateNotifier();

} // namespace upwell
