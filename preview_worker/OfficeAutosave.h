// The Office autosave conversion ("Tessivo -Convert"): documents that Word,
// Excel, PowerPoint, WPS Office or LibreOffice kept as autosave or backup
// files are gathered, the ones under autosave suffixes (".asd", ".xlsb",
// ".tmp") are converted to ordinary documents by LibreOffice headless, and
// every result is copied into the Office temp folder ("ri_zived" in the
// desktop user's data folder) as "<i>.otmp" and listed in "office_temp.ini",
// which the engine reads to show the unsaved documents.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace autosave {

// "Draft.asd" -> "Draft.docx", "Report((2024)).wps" -> "Report.docx",
// "Budget%20Q1.xlsb" -> "BudgetQ1.xlsx"; pieces after the second dot are dropped.
QString AutosaveDisplayName(const QString &fileName);
// doc, docx, wps, xls, xlsx, et, ppt, pptx (any case).
bool IsPlainOfficeSuffix(const QString &suffix);
// True when the list file shows a run at most 86400 s old (finished, or
// unfinished and perhaps still running): this run then does nothing. A
// missing file, a missing or unreadable "DateTime", or one older than that
// or in the future, means the run is (re)done.
bool OfficeTempIsFresh(const QString &iniPath, const QDateTime &now = QDateTime::currentDateTime());

// The folders to search: the autosave folders named in the registry (WPS,
// Word, Excel, PowerPoint), LibreOffice's backup folder, and the Microsoft
// folders beside the roaming application data.
QStringList AutosaveFolders();

// Converts one autosave document to format ("docx", "xlsx", "pptx") at target;
// false when nothing came out. LibreOffice is the converter.
class ConvertApps {
public:
    bool start();
    bool convert(const QString &source, const QString &format, const QString &target);
    bool running() const { return !m_soffice.isEmpty(); }
    void quitAll() { m_soffice.clear(); }

private:
    QString m_soffice;
};

// The whole run over the given folders into officeTemp; always true.
bool ConvertAutosaveFiles(const QString &officeTemp, const QStringList &folders);

} // namespace autosave
