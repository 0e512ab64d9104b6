// The offline installer builder ("setup -p"): a copy of setup named
// "offline_setup" beside it, carrying the payloads and the UI data as
// resources of the container appended to the program:
//   "BTE" 144 (neutral) the 32-bit payload, "BTE" 143 (neutral) the 64-bit
//   payload (the one this platform installs), "XML" 141 (2052) "uidata.xml".
#pragma once

#include <QString>
#include <QStringList>

namespace setup {

constexpr unsigned kPayload32Id = 144, kPayload64Id = 143, kUiDataId = 141, kUiDataLanguage = 2052;

struct PackResult {
    QString target;          // the offline installer written
    QStringList added;       // paths added, in order
    QStringList problems;    // one line per path that could not be read or added
    bool ok() const { return problems.isEmpty() && !added.isEmpty(); }
};

// The paths of the command line after "-p": each ends (any case) with
// "32.7z", "64.7z" or "uidata.xml" and exists; the scan stops at the first
// path that does not (it and every later path are reported).
QStringList AcceptedPackPaths(const QStringList &arguments, QStringList *problems);

// Copies program to targetFolder/"offline_setup" and adds the accepted
// payloads (any size; a path named twice replaces its first resource).
PackResult PackOfflineInstaller(const QString &program, const QStringList &arguments, const QString &targetFolder);

} // namespace setup
