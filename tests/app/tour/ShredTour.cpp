// The shredding windows: the page empty (drop area) and with both groups, the
// progress dialog, the summaries (all shredded; some failed; some refused or
// cancelled; a file whose name alone went and one that could not be
// overwritten, each with what happened to it) and the history window.
#include <QDir>
#include <QFile>
#include <QTimer>

#include "FileDestroyRecordDialog.h"
#include "FileListAdapter.h"
#include "MessageDialog.h"
#include "RecordDataStorage.h"
#include "TabPageDestroyFile.h"
#include "Tour.h"

namespace {

QString tourFolder()
{
    const QString folder = QDir::tempPath() + "/fm-tour-shred";
    QDir().mkpath(folder + "/Holiday photos");
    for (const char *name : {"tax-return-2025.pdf", "passwords-old.xlsx"}) {
        QFile f(folder + "/" + name);
        if (f.open(QIODevice::WriteOnly))
            f.write("sample");
    }
    return folder;
}

// The summary box as the page shows it at the end of a run.
MessageDialog *summary(int succeeded, int failed, int other, const QStringList &entries = {})
{
    const TabPageDestroyFile::Summary s = TabPageDestroyFile::summarize(succeeded, failed, other, entries);
    auto *box = new MessageDialog(nullptr);
    box->configure(s.icon, QStringLiteral("File Shredding"), s.text, false, {QStringLiteral("OK")});
    box->setDetails(s.details);
    return box;
}

} // namespace

FM_TOUR_WINDOW(shred_page_empty) { return new TabPageDestroyFile; }

FM_TOUR_WINDOW(shred_page_groups)
{
    auto *page = new TabPageDestroyFile;
    const QString folder = tourFolder();
    page->addPaths({folder + "/tax-return-2025.pdf", folder + "/passwords-old.xlsx", folder + "/Holiday photos"});
    page->listAdapter()->onFindRecycleBinFiles(
        {"C:\\Users\\ann\\Documents\\old-contract.docx", "D:\\Scans\\id-card.jpg"},
        {folder + "/$Rcontract.docx", folder + "/$Rid-card.jpg"});
    return page;
}

FM_TOUR_WINDOW(shred_progress) { return new FileDestroyDialog; }

FM_TOUR_WINDOW(shred_summary_done) { return summary(3, 0, 0); }

// A run where a program held one file and another had moved since it was added.
FM_TOUR_WINDOW(shred_summary_failed)
{
    return summary(2, 1, 1,
                   {TabPageDestroyFile::summaryEntry(
                        "/home/ann/Documents/budget-2025.ods",
                        "Not shredded, still in place: busy (a running program is using it)"),
                    TabPageDestroyFile::summaryEntry(
                        "/home/ann/Downloads/old/statement.pdf",
                        "Refused, nothing was touched: it, or a folder on its path, changed after it was added")});
}

// Nothing failed, but one target was refused and one was cut short by Cancel.
FM_TOUR_WINDOW(shred_summary_refused)
{
    return summary(1, 0, 2,
                   {TabPageDestroyFile::summaryEntry("/home/ann/Pictures/Holiday photos",
                                                     "Refused, nothing was touched: it is a mount point"),
                    TabPageDestroyFile::summaryEntry("/home/ann/Videos/big-recording.mkv",
                                                     "Cancelled: deleted before it was fully overwritten")});
}

// One file's name alone went (other hard links keep its data: done, not
// shredded) and one file's file system did not tell where its data lies (it
// stays).
FM_TOUR_WINDOW(shred_summary_not_overwritten)
{
    return summary(1, 1, 1,
                   {TabPageDestroyFile::summaryEntry(
                        "/media/ann/sshfs-backup/accounts.kdbx",
                        "Not shredded, still in place: its file system does not tell where its data lies, so none "
                        "of it could be overwritten"),
                    TabPageDestroyFile::summaryEntry("/home/ann/Documents/letter-to-bank.odt",
                                                     "Only this name was removed: its data was not overwritten "
                                                     "because other names (hard links) share it")});
}

FM_TOUR_WINDOW(shred_history)
{
    RecordDataStorage *store = RecordDataStorage::instance();
    store->setFilePath(QDir::tempPath() + "/fm-tour-shredhistory.dat");
    store->clearRecords();
    store->addRecord({"2026-12-10 09:12", "/home/ann/Documents/tax-return-2024.pdf", 1});
    store->addRecord({"2026-12-12 16:40", "/home/ann/Pictures/Holiday photos", 38});
    store->addRecord({"2026-12-14 08:05", "C:\\Users\\ann\\Documents\\old-contract.docx", 1});
    store->addRecord({"2026-12-15 11:20", "/home/ann/Documents/budget-2025.ods", 0,
                      "Not shredded, still in place: busy (a running program is using it)"});
    store->addRecord({"2026-12-15 11:24", "/home/ann/Documents/letter-to-bank.odt", 0,
                      "Only this name was removed: its data was not overwritten because other names (hard links) "
                      "share it"});
    return new FileDestroyRecordDialog;
}
