// The scan window's result views with their real adapters over fixture nodes:
// the folder tree, the type tree with icons and counts, the file list sorted
// by size and the thumbnail grid. The fixture nodes carry made-up records
// (names, sizes, times) in place of an engine's.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTime>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QVector>

#include "FileIconCache.h"
#include "FileTypeMgr.h"
#include "FmRecyclerIconView.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"
#include "MDirTreeAdapter.h"
#include "MFileListAdapter.h"
#include "MIconListAdapter.h"
#include "MKrintoSDK.h"
#include "MFilter.h"
#include "MFilterPopups.h"
#include "IconButton.h"
#include "MFilterWidget.h"
#include "MTypeTreeAdapter.h"
#include "QtHelper.h"
#include "Tour.h"
#include "../results/FoundRecords.h"

namespace {

using resulttest::FoundRecord;
using resulttest::FoundRecords;

// The fixture's tree: folders with the count of files below them, files
// with a size and a change time, each path under its parent's.
class FixtureTree : public resulttest::FoundRecordTree {
public:
    // The count is written into the shared record table after the node is placed; it is the
    // caller's figure, not a sum over the nodes below, so a folder can claim 1180 files with a few
    // dozen present.
    FileNodeFT *folder(MFileID parent, const QString &name, int files)
    {
        FileNodeFT *n = place(parent, name, 0, true);
        FoundRecords()[n->fileId].count = files;
        return n;
    }
    // A change time of 0 means none given and takes the default in place().
    FileNodeFT *file(MFileID parent, const QString &name, quint64 size, qint64 changed)
    {
        return place(parent, name, size, false, changed);
    }

private:
    // The parent has to be placed before its children, because the path is built from the parent's
    // record. DCIM under a top folder at "D:" gets "D:/DCIM", and 100CANON below it
    // "D:/DCIM/100CANON". When nodeById() finds no parent, the path is "D:" alone and the name
    // stays in the record's name.
    FileNodeFT *place(MFileID parent, const QString &name, quint64 size, bool isFolder, qint64 changed = 0)
    {
        // One counter serves all instances of the class. The records of both trees live in one
        // table keyed by file id, so a counter per tree would let the deleted files overwrite the
        // records of the found ones. The first id handed out is 0x7001.
        static MFileID next = 0x7000;
        FoundRecord r;
        r.name = name;
        r.size = size;
        r.changed = changed ? changed : QDateTime(QDate(2025, 3, 14), QTime(9, 30)).toSecsSinceEpoch();
        // Twelve days, 1,036,800 seconds, before the change, so a file is created before it is
        // changed.
        r.created = r.changed - 86400 * 12;
        const FileNodeFT *p = nodeById(parent);
        r.path = (p ? FoundRecords().value(parent).path + "/" : QString("D:")) + (p ? name : QString());
        return add(parent, ++next, r, isFolder);
    }
};

// A photo card scanned as a folder: DCIM with two camera folders, documents,
// a recycle bin; and the deleted files found on it.
struct Fixture {
    FixtureTree all, deleted;
    // Nodes the tours expand, select or tick directly; the constructor sets them while it fills
    // the trees.
    FileNodeFT *top = nullptr, *camera = nullptr, *delTop = nullptr;

    // Builds top down, since a child needs its parent's id. The counts are chosen to add up: 1180
    // + 24 gives the 1204 of DCIM, and 1204 + 3 + 61 + 18 gives the 1286 of the top folder. A
    // changed count has to be carried up by hand.
    Fixture()
    {
        top = all.folder(0, "Anna's photo card", 1286);
        FileNodeFT *dcim = all.folder(top->fileId, "DCIM", 1204);
        camera = all.folder(dcim->fileId, "100CANON", 1180);
        all.folder(dcim->fileId, "101CANON", 24);
        all.folder(top->fileId, "$RECYCLE.BIN", 3);
        FileNodeFT *docs = all.folder(top->fileId, "Documents", 61);
        all.folder(docs->fileId, "Invoices", 18);
        all.folder(docs->fileId, "Taxes 2024", 9);
        all.folder(top->fileId, "Music", 18);
        all.folder(camera->fileId, "Edited", 12);
        all.folder(camera->fileId, "Panorama", 7);
        const char *kinds[] = {"IMG_%1.JPG", "IMG_%1.CR2", "MVI_%1.MP4", "IMG_%1.HEIC"};
        const quint64 sizes[] = {4718592, 25165824, 187695104, 2621440};
        // The four kinds take turns, ten files of each. For i = 5, k is 1: IMG_4315.CR2 with
        // 25165824 + 5 * 130000 = 25815824 bytes, changed 485 seconds after the first file. The
        // growing term keeps sizes within a kind apart, which gives sorting by size a definite
        // order.
        for (int i = 0; i < 40; ++i) {
            const int k = i % 4;
            all.file(camera->fileId, QString::fromLatin1(kinds[k]).arg(4310 + i), sizes[k] + quint64(i) * 130000,
                     QDateTime(QDate(2025, 3, 14), QTime(9, 30)).toSecsSinceEpoch() + i * 97);
        }
        delTop = deleted.folder(0, "", 57);
        FileNodeFT *gone = deleted.folder(delTop->fileId, "Holiday 2024", 45);
        deleted.folder(gone->fileId, "Beach", 30);
        deleted.folder(delTop->fileId, "Old phone backup", 12);
    }
};

// The application-wide sheet (handles, row texts), as Veskar sets it.
QString treeSheet()
{
    // The view's own rule is appended last, so it wins over a rule of equal weight in the shared
    // sheet.
    return QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")}) +
           QStringLiteral("FmRecyclerTreeView{background:#FFFFFF}");
}

// Built at the first call and kept until the program ends. Check states are stored on the shared
// nodes, so ticks set for one window are still there when another one is built in the same run.
Fixture &fixture()
{
    static Fixture *f = new Fixture; // the views of several tour windows share it
    return *f;
}

} // namespace

FM_TOUR_WINDOW(result_folder_tree)
{
    Fixture &f = fixture();
    auto *view = new FmRecyclerTreeView;
    view->setObjectName("DirTree");
    view->resize(320, 560);
    view->setStyleSheet(treeSheet());
    auto *adapter = new MDirTreeAdapter(view);
    adapter->setAllFilesManager(&f.all);
    adapter->setDeletedManager(&f.deleted);
    adapter->addScanPathRoot(f.top);
    view->setAdapter(adapter);
    adapter->setExpanded(f.camera, true);
    adapter->setExpanded(f.delTop, true);
    adapter->setCurrentNode(f.camera);
    // The states are written straight to the nodes, so the folders above need their partial state
    // set here too: DCIM through the camera folder's parent, then the top folder.
    f.camera->checkState = Qt::Checked;
    f.camera->parent->checkState = Qt::PartiallyChecked;
    f.top->checkState = Qt::PartiallyChecked;
    return view;
}

namespace {
// Three thousand found files filed by type.
FileTypeMgr *fixtureTypes()
{
    static FileTypeMgr *types = nullptr;
    static QVector<QString> names;
    if (!types) {
        types = new FileTypeMgr;
        const char *kinds[] = {"IMG_%1.jpg", "IMG_%1.png", "Report %1.docx", "Invoice %1.pdf", "Budget %1.xlsx",
                               "Clip %1.mp4", "Song %1.mp3", "Backup %1.zip", "DSC%1.nef", "README%1"};
        // Sized in full before an address is taken from it: growing the vector later would move
        // the strings and leave the pointers given out through info.name dangling. It is static
        // for the same reason, to last as long as the type manager.
        names.resize(3000);
        for (int i = 0; i < names.size(); ++i) {
            // Multiples of three become JPG files, the others go by their last digit: 9 gives
            // IMG_9.jpg, 4 gives "Budget 4.xlsx", 19 gives README19 without a suffix. Of the 3000
            // names 1200 are JPG and 200 fall to each other kind, so the counts in the tree
            // differ.
            names[i] = QString::fromLatin1(kinds[i % 3 == 0 ? 0 : i % 10]).arg(i);
            MFileInfo info;
            info.name = &names[i];
            types->addFile(info, MFileID(0x100000 + i));
        }
    }
    return types;
}
} // namespace

FM_TOUR_WINDOW(result_type_tree)
{
    FileTypeMgr *types = fixtureTypes();
    auto *view = new FmRecyclerTreeView;
    view->setObjectName("TypeTree");
    view->resize(320, 560);
    view->setStyleSheet(treeSheet());
    auto *adapter = new MTypeTreeAdapter(view);
    adapter->setManager(types);
    view->setAdapter(adapter);
    adapter->setExpanded(types->categoryNode(FileExtIconMgr::Image), true);
    adapter->setExpanded(types->categoryNode(FileExtIconMgr::Office), true);
    return view;
}

FM_TOUR_WINDOW(result_file_list)
{
    Fixture &f = fixture();
    FileIconCache::initFileIcons(QSize(20, 20));
    auto *view = new FmRecyclerMultiColumnListView;
    view->resize(1100, 560);
    view->setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")}));
    view->setHeader(new FileListHeader(view));
    auto *adapter = new MFileListAdapter(view);
    adapter->setRowKeyReader(&resulttest::FoundRecordKeys);
    view->setAdapter(adapter);
    // The five widths add up to 1100, the width of the view.
    const int widths[] = {250, 100, 175, 175, 400};
    for (int c = 0; c < 5; ++c)
        view->header()->setColumnWidth(c, widths[c], false);
    adapter->setManager(&f.all);
    adapter->setFolder(f.camera);
    // Sorted by size, largest first (two clicks on the Size title).
    static_cast<FileListHeader *>(view->header())->setSortOrder(1, 2);
    // The header and the adapter are told separately, with the same column and order, so the mark
    // in the title and the order of the rows agree. Change both together.
    adapter->sortByColumn(1, 2);
    // Rows are addressed after sorting, so the ticks and the current row go by sorted position.
    // The largest file is MVI_4349.MP4 with 187695104 + 39 * 130000 = 192765104 bytes.
    for (int r = 0; r < 4; ++r)
        adapter->nodeAt(r)->checkState = Qt::Checked;
    adapter->setCurrentNode(adapter->nodeAt(1));
    return view;
}

FM_TOUR_WINDOW(result_thumbnails)
{
    Fixture &f = fixture();
    auto *view = new FmRecyclerIconView;
    view->resize(700, 560);
    view->setStyleSheet("FmRecyclerIconView{background:#FFFFFF}");
    view->setSpacing(10, QMargins(10, 10, 10, 10));
    auto *adapter = new MIconListAdapter(view);
    view->setAdapter(adapter);
    adapter->setFolder(&f.all, f.camera);
    // Picked by position in the folder's child list, on the same nodes the file list shows.
    f.camera->children->at(3)->checkState = Qt::Checked;
    f.camera->children->at(5)->checkState = Qt::Checked;
    return view;
}

namespace {

// The filter bar of the scan window with one popup open: the popup sits in a
// white card below its button, where its menu opens (the menu itself is a
// window of its own, which a picture of one widget would not show).
QWidget *cardAround(QWidget *parent, QWidget *content, const QRect &geometry)
{
    // The parent owns the card, and the card takes over the content and the shadow, so deleting
    // the window frees them all.
    auto *card = new QFrame(parent);
    card->setObjectName("tourCard");
    // Selecting by object name keeps the white rounded style from reaching frames inside the
    // popup.
    card->setStyleSheet("QFrame#tourCard{background:#FFFFFF;border-radius:5px;}");
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(180, 180, 180));
    card->setGraphicsEffect(shadow);
    card->setGeometry(geometry);
    // Without flags, setParent() clears the window flags, so a popup becomes a plain child that is
    // drawn within the window's picture.
    content->setParent(card);
    // Leaves 8 pixels free above and below: a card of 326 x 346 holds content of 326 x 330.
    // Callers add these 16 pixels to the height they ask for.
    content->setGeometry(QRect(QPoint(0, 8), geometry.size() - QSize(0, 16)));
    return card;
}

// The argument indexes both the bars and the popups, so it has to be 0 to 3, in the order of the
// titles. The chosen popup goes into a card, the others stay with their buttons.
QWidget *filterBarWith(int open)
{
    auto *window = new QWidget;
    // The date popup needs more height, as a calendar opens below it.
    window->resize(800, open == 2 ? 700 : 480);
    window->setStyleSheet("QWidget#filterShot{background:#F7F8FA;}");
    window->setObjectName("filterShot");
    auto *filter = new MFilter(window);
    const char *titles[] = {"File State", "File Type", "Modified Date", "File Size"};
    MFilterWidget *bars[4];
    int x = 230;
    for (int i = 0; i < 4; ++i) {
        bars[i] = new MFilterWidget(window);
        bars[i]->setText(QString::fromLatin1(titles[i]));
        // Widths follow the button's text, so x is carried along: a hint of 90 gives a bar of 110,
        // and the next one starts at 230 + 110 + 8 = 348.
        const int w = bars[i]->button()->sizeHint().width() + 20;
        bars[i]->setGeometry(x, 12, w, 51);
        x += w + 8;
    }
    QWidget *popups[4] = {new MFilterState(bars[0], filter), new MFilterType(fixtureTypes(), bars[1], filter),
                          new MFilterDate(bars[2], filter), new MFilterSize(bars[3], filter)};
    // The open popup is left out because cardAround() gives it another parent.
    for (int i = 0; i < 4; ++i)
        if (i != open)
            bars[i]->setPopup(popups[i]);
    bars[open]->button()->setChecked(true);
    QWidget *p = popups[open];
    // The larger of current and minimum size, since the popup has not been shown yet, plus the
    // card's margins.
    const QSize size = p->size().expandedTo(p->minimumSize()) + QSize(0, 16);
    const int right = bars[open]->geometry().right();
    // The bar ends at 12 + 51 - 1 = 62, so the card starts at 50 and overlaps its lower edge.
    const int top = bars[open]->geometry().bottom() - 12;
    cardAround(window, p, QRect(QPoint(right - size.width(), top), size));
    switch (open) {
    case 0:
        // click() also emits clicked(), so slots connected to it run as they would for a user.
        p->findChild<QRadioButton *>("DeleteRadio")->click();
        break;
    case 2: {
        // A custom range being picked: the start calendar open below the popup.
        auto *date = static_cast<MFilterDate *>(p);
        filter->dateFrom = QDateTime(QDate(2025, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
        // The last second of the day, so that files changed on 14 March still fall within the
        // range.
        filter->dateTo = QDateTime(QDate(2025, 3, 14), QTime(23, 59, 59)).toSecsSinceEpoch();
        bars[2]->setActive(1);
        p->findChild<QRadioButton *>("Customize")->setChecked(true);
        // setChecked() does not emit clicked(), so the slot is called by hand.
        date->on_Customize_clicked();
        date->startCalendar()->setSelectedDate(QDate(2025, 3, 1));
        date->slotClickedBegin(QDate(2025, 3, 1));
        date->slotClickedEng(QDate(2025, 3, 14));
        const QSize cal(326, 330);
        cardAround(window, date->startCalendar(), QRect(QPoint(right - cal.width(), top + size.height() + 4),
                                                       cal + QSize(0, 16)));
        break;
    }
    case 3: {
        // A custom range "Ok" refuses, with the reason under the fields.
        auto *sizes = static_cast<MFilterSize *>(p);
        sizes->on_Less1MB_clicked();
        p->findChild<QRadioButton *>("SizeCustomize")->setChecked(true);
        sizes->on_SizeCustomize_clicked();
        sizes->beginEdit()->setText("5");
        // Both fields use the same unit, so 5 to 2 is a range whose start lies above its end.
        sizes->beginUnit()->setCurrentIndex(1);
        sizes->endEdit()->setText("2");
        sizes->endUnit()->setCurrentIndex(1);
        sizes->on_CustomizeOK_clicked();
        break;
    }
    default:
        break;
    }
    return window;
}

} // namespace

FM_TOUR_WINDOW(filter_state) { return filterBarWith(0); }
FM_TOUR_WINDOW(filter_type) { return filterBarWith(1); }
FM_TOUR_WINDOW(filter_date) { return filterBarWith(2); }
FM_TOUR_WINDOW(filter_size) { return filterBarWith(3); }
