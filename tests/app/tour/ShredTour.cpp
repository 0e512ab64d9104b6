// The shredding windows: the page empty (drop area) and with both groups, the
// progress dialog, the two summaries and the history window.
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

MessageDialog *summary(int icon, const QString &text)
{
    auto *box = new MessageDialog(nullptr);
    box->configure(icon, QStringLiteral("File Shredding"), text, false, {QStringLiteral("OK")});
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

FM_TOUR_WINDOW(shred_summary_done)
{
    return summary(MessageDialog::Warning, QStringLiteral("3 shred targets selected, 3 successfully shredded"));
}

FM_TOUR_WINDOW(shred_summary_failed)
{
    return summary(MessageDialog::Information,
                   QStringLiteral("3 shred targets selected, 2 successfully shredded, 1 failed. Please exit the "
                                  "occupied program or restart your computer and try again."));
}

FM_TOUR_WINDOW(shred_history)
{
    RecordDataStorage *store = RecordDataStorage::instance();
    store->setFilePath(QDir::tempPath() + "/fm-tour-shredhistory.dat");
    store->clearRecords();
    store->addRecord({"2026-12-10 09:12", "/home/ann/Documents/tax-return-2024.pdf", 1});
    store->addRecord({"2026-12-12 16:40", "/home/ann/Pictures/Holiday photos", 38});
    store->addRecord({"2026-12-14 08:05", "C:\\Users\\ann\\Documents\\old-contract.docx", 1});
    return new FileDestroyRecordDialog;
}
