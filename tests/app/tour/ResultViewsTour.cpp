// The result views with fixture data: the file list of a million found files
// with its sort header, the thumbnail grid and the type tree.
#include <QDateTime>
#include <QScrollBar>
#include <QVector>

#include "FileIconCache.h"
#include "FileTypeMgr.h"
#include "FmRecyclerIconView.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"
#include "MKrintoSDK.h"
#include "QtHelper.h"
#include "Tour.h"
#include "ViewTestAdapters.h"

namespace {

// The i-th found file of the fixture: names, sizes and times as a camera,
// an office and a music folder would have them.
struct FixtureFile {
    QString name;
    qint64 size;
    QDateTime changed;
    QString folder;
};

// Everything is worked out from i, so a list of a million files needs no stored data, and the same
// i gives the same file at each call. i must not be negative, as it picks the kind by remainder.
FixtureFile fixtureFile(int i)
{
    struct Kind {
        const char *pattern;
        const char *suffix;
        // Smallest size in bytes; files of the kind range up to a third above it.
        qint64 base;
        const char *folder;
    };
    static const Kind kinds[] = {
        {"IMG_%1", "jpg", 2400000, "DCIM/100CANON"},     {"Quarterly report %1", "docx", 48000, "Documents/Work"},
        {"Holiday clip %1", "mp4", 180000000, "Videos"}, {"Invoice-%1", "pdf", 91000, "Documents/Invoices"},
        {"Backup %1", "zip", 52000000, "Backups"},       {"Screenshot %1", "png", 830000, "Pictures/Screenshots"},
        {"Budget %1", "xlsx", 27000, "Documents/Finance"}, {"Track %1", "mp3", 6100000, "Music/Album"},
        {"notes-%1", "txt", 2100, "Documents"},          {"DSC%1", "nef", 24000000, "DCIM/NIKON"},
        {"Presentation %1", "pptx", 3300000, "Documents/Work"}, {"README", "", 900, "Projects/site"},
    };
    const Kind &k = kinds[i % (sizeof kinds / sizeof kinds[0])];
    FixtureFile f;
    // Six digits hold the highest index used, 999999. For i = 13 the second kind gives "Quarterly
    // report 000013". README has no place marker, so arg() leaves it as it is and all files of
    // that kind share the name.
    const QString stem = QString::fromLatin1(k.pattern).arg(i, 6, 10, QLatin1Char('0'));
    f.name = *k.suffix ? stem + "." + k.suffix : stem;
    // For i = 13 this is 48000 + 102947 % 16001 = 54941. The product passes the range of int for
    // high rows, hence qint64; the + 1 keeps the divisor above zero.
    f.size = k.base + (qint64(i) * 7919) % (k.base / 3 + 1);
    // within one year, a few minutes apart
    f.changed = QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs((qint64(i) * 7 * 60 + (i % 50) * 11) % (365LL * 86400));
    f.folder = QString("C/Users/Anna/") + k.folder;
    return f;
}

} // namespace

FM_TOUR_WINDOW(file_list)
{
    auto *view = new FmRecyclerMultiColumnListView;
    view->resize(1100, 640);
    view->setHeader(new FileListHeader(view));
    auto *adapter = new viewtest::TableAdapter(1000000);
    adapter->setParent(view); // lives as long as the view, deleted after it lets go
    adapter->setHeaderHeight(36);
    // Called with a row and column, it builds the file anew and keeps nothing. The return type is
    // deduced, so each branch has to yield a QString.
    adapter->text = [](int row, int column) {
        const FixtureFile f = fixtureFile(row);
        switch (column) {
        case 0: return f.name;
        case 1: return QtHelper::FormatSize(f.size, true);
        case 2: return f.changed.addDays(-3).toString("yyyy-MM-dd hh:mm:ss");
        case 3: return f.changed.toString("yyyy-MM-dd hh:mm:ss");
        default: return f.folder + "/" + f.name;
        }
    };
    adapter->icon = [](int row) { return FileIconCache::fileIconForName(fixtureFile(row).name).pixmap(20, 20); };
    view->setAdapter(adapter);
    // These add up to 1200, which is 100 more than the view is wide.
    const int widths[] = {240, 90, 175, 175, 520};
    for (int c = 0; c < 5; ++c)
        view->header()->setColumnWidth(c, widths[c], false);
    // Sorted by name (one click), scrolled to the middle of the million.
    static_cast<FileListHeader *>(view->header())->setSortOrder(0, 1);
    // Four rows below the one scrolled to, so the current row is in the picture.
    adapter->current = 500004;
    // setValue() clamps to the bar's range, so the layout comes before scrolling.
    view->relayout();
    QScrollBar *bar = view->scrollArea()->verticalScrollBar();
    // Row 500000 at 32 pixels a row, 16,000,000 pixels down.
    bar->setValue(500000 * 32);
    return view;
}

FM_TOUR_WINDOW(icon_grid)
{
    auto *view = new FmRecyclerIconView;
    view->resize(600, 720);
    view->setStyleSheet("FmRecyclerIconView{background:#FFFFFF}");
    view->setSpacing(10, QMargins(0, 0, 0, 0));
    auto *adapter = new viewtest::GridAdapter(1000000, QSize(160, 160));
    adapter->setParent(view);
    adapter->caption = [](int i) { return fixtureFile(i).name; };
    adapter->picture = [](int i) { return FileIconCache::fileIconForName(fixtureFile(i).name).pixmap(72, 72); };
    view->setAdapter(adapter);
    // A cell of 160 and a spacing of 10 make 170 pixels a row, so this scrolls 1000 rows down and
    // the top row is not cut.
    view->verticalScrollBar()->setValue(170 * 1000);
    return view;
}

FM_TOUR_WINDOW(type_tree)
{
    // A type manager filled with 5,000 fixture names, shown as its tree.
    static FileTypeMgr *types = nullptr;
    static QVector<QString> names;
    if (!types) {
        types = new FileTypeMgr;
        // Sized once, so the addresses taken in the loop stay valid; static, to outlive this call
        // along with the manager.
        names.resize(5000);
        for (int i = 0; i < names.size(); ++i) {
            names[i] = fixtureFile(i).name;
            MFileInfo info;
            info.name = &names[i];
            types->addFile(info, MFileID(i + 1));
        }
    }
    FileIconCache::initFileIcons(QSize(20, 20));
    auto *view = new FmRecyclerTreeView;
    view->resize(340, 640);
    view->setStyleSheet("FmRecyclerTreeView{background:#FFFFFF}");
    auto *adapter = new viewtest::TreeAdapter;
    adapter->setParent(view);
    // Copies the manager's two upper levels, categories and suffixes, into the adapter's own
    // nodes, so later changes in the manager do not show here.
    for (FileNodeFT *cat : *types->topLevelNodes()) {
        auto *node = new viewtest::TreeAdapter::Node;
        node->caption = types->nodeName(cat);
        // A category may have no icon; its picture then stays empty.
        if (QPixmap *pm = types->categoryIcon(cat))
            node->picture = *pm;
        node->count = types->fileCount(cat, false);
        // Goes by the caption's text, so a category named otherwise stays closed.
        node->expanded = node->caption == "Image" || node->caption == "Office";
        // A category without children may have no list at all; an empty one stands in.
        for (FileNodeFT *sn : cat->children ? *cat->children : QList<FileNodeFT *>()) {
            if (sn->fileId != kNoRecordId)
                continue; // files without a suffix hang directly below No Suffix
            auto *child = new viewtest::TreeAdapter::Node;
            child->caption = types->nodeName(sn);
            child->picture = FileIconCache::fileIconForExtension(child->caption).pixmap(20, 20);
            child->count = types->fileCount(sn, false);
            node->children << child;
        }
        adapter->root.children << node;
    }
    // Set last, so the view finds the tree complete.
    view->setAdapter(adapter);
    return view;
}
