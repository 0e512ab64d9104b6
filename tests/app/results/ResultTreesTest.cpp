// The folder and type tree adapters over a real engine scan: rows in
// depth-first order with folders only, the deleted-files branch after the
// volume, captions and icons of special folders, counts, coalesced updates,
// highlighting deep in a collapsed branch and reported check states.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "FileTypeMgr.h"
#include "FmRecyclerTreeView.h"
#include "MDirTreeAdapter.h"
#include "MKrintoSDK.h"
#include "MTypeTreeAdapter.h"
#include "ResultFixture.h"
#include "TreeItem.h"
#include "krinto/Krinto.h"

using namespace resulttest;

namespace {

// Counts how often the view rebuilt its rows (one per relayout).
class CountingDirAdapter : public MDirTreeAdapter {
public:
    using MDirTreeAdapter::MDirTreeAdapter;
    void forEachVisibleRow(const RowVisitor &callback) override
    {
        // Counted before the call is passed on, so the base class still produces the rows and the
        // tests see the real tree.
        ++rebuilds;
        MDirTreeAdapter::forEachVisibleRow(callback);
    }
    // Setting up Trees can already build rows, so a test sets this to 0 before it measures.
    int rebuilds = 0;
};

// The all-files and deleted-files trees of the scan, as the intake builds them.
struct Trees {
    // The managers are declared before the view, so the view and its rows are destroyed first,
    // while the nodes they show still exist.
    FileSystemMgr all;
    FileSystemMgr deleted;
    FmRecyclerTreeView view;
    CountingDirAdapter *adapter = nullptr;

    explicit Trees(const Scanned &s)
    {
        // The ids come out of a QHash in no fixed order. "/A/C" may come before "/A", which works
        // only because missing ancestors are placed along with a record.
        for (MFileID id : s.ids)
            AddWithAncestors(&all, s.fm, id);
        for (MFileID id : s.gone)
            AddWithAncestors(&deleted, s.fm, id); // the deleted records with their folders
        adapter = new CountingDirAdapter(&view);
        // Both managers are set before the adapter goes into the view, so its first layout already
        // has the volume and the deleted branch to show.
        adapter->setAllFilesManager(&all);
        adapter->setDeletedManager(&deleted);
        view.resize(320, 900);
        view.setAdapter(adapter);
        view.show();
        QApplication::processEvents();
    }
    FileNodeFT *node(const Scanned &s, const QString &path) { return all.nodeById(s.ids.value(path)); }
    QString caption(FileNodeFT *n)
    {
        QString text;
        QPixmap *icon = nullptr;
        adapter->nodeCaption(n, &text, &icon);
        return text;
    }
    // Finds the row widget that shows a node now. Asking for the row as well leaves out child
    // widgets that name the node but hold no row. A node in a collapsed branch gives a null
    // pointer, so expand its ancestors and relayout first.
    TreeItem *widgetFor(FileNodeFT *n)
    {
        for (QWidget *w : view.contentWidget()->findChildren<QWidget *>())
            if (adapter->nodeOfWidget(w) == n && view.rowOfWidget(w) >= 0)
                return qobject_cast<TreeItem *>(w);
        return nullptr;
    }
};

// Icons are compared as images, since QPixmap has no equality operator. Loading through QPixmap
// gives both sides the same conversion.
QImage resourceImage(const char *path) { return QPixmap(QString::fromLatin1(path)).toImage(); }

} // namespace

TEST(ResultTrees, RowsAreFoldersDepthFirstThenTheDeletedBranch)
{
    REQUIRE_SCAN(s);
    Trees t(s);
    FileNodeFT *a = t.node(s, "/A");
    ASSERT_NE(a, nullptr);
    t.adapter->setExpanded(a, true); // expands the volume too
    // value(0) gives a null pointer for an empty list, which the assertion then catches; first()
    // must not be called on an empty list.
    FileNodeFT *delRoot = t.deleted.topLevelNodes()->value(0);
    ASSERT_NE(delRoot, nullptr);
    t.adapter->setExpanded(delRoot, true);
    // Lays the rows out at once instead of after the update interval, so the list read next
    // includes both expansions.
    t.view.relayout();

    const QList<FileNodeFT *> rows = t.adapter->rows();
    // The six are the volume, A, C, B, "Delete Files" and Gone. Other folders, such as
    // $RECYCLE.BIN, can add rows, so this is a lower bound.
    ASSERT_GE(rows.size(), 6);
    EXPECT_EQ(rows[0], t.all.topLevelNodes()->first());
    EXPECT_EQ(t.adapter->depth(0), 0);
    // Positions are checked relative to A, because other folders may come before it. If A is at
    // row 2, C must be at row 3 and B at row 4, back at A's depth.
    const int ia = rows.indexOf(a);
    ASSERT_GT(ia, 0);
    const struct {
        const char *path;
        int offset;
        int depth;
    } expected[] = {{"/A", 0, 1}, {"/A/C", 1, 2}, {"/B", 2, 1}};
    for (const auto &e : expected) {
        // value() gives a null pointer past the end, so a list that is too short fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(rows.value(ia + e.offset), t.node(s, e.path)) << e.path;
        EXPECT_EQ(t.adapter->depth(ia + e.offset), e.depth) << e.path;
    }
    for (FileNodeFT *n : rows)
        EXPECT_TRUE(n->isFolder) << t.caption(n).toStdString() << " is a file row";
    // The deleted branch follows the last row of the volume: "Delete Files", then Gone.
    const int id = rows.indexOf(delRoot);
    ASSERT_GT(id, ia);
    for (int i = 0; i < id; ++i)
        EXPECT_EQ(t.adapter->managerOfRow(rows[i]), &t.all);
    EXPECT_EQ(t.caption(delRoot), QString("Delete Files"));
    EXPECT_EQ(t.adapter->depth(id), 0);
    FileNodeFT *gone = t.deleted.nodeById(s.gone.value("Gone"));
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(t.caption(gone), QString("Gone"));
    EXPECT_EQ(t.adapter->depth(rows.indexOf(gone)), 1);
    for (int i = id; i < rows.size(); ++i)
        EXPECT_EQ(t.adapter->managerOfRow(rows[i]), &t.deleted);
    // Out-of-range rows.
    EXPECT_EQ(t.adapter->depth(rows.size()), -1);
    EXPECT_EQ(t.adapter->expandState(-1), 0);
    EXPECT_EQ(t.adapter->createItemWidget(rows.size(), &t.view), nullptr);
}

TEST(ResultTrees, CaptionsIconsAndCountsOfSpecialFolders)
{
    REQUIRE_SCAN(s);
    Trees t(s);
    FileNodeFT *volume = t.all.topLevelNodes()->first();
    FileNodeFT *recycle = t.node(s, "/$RECYCLE.BIN");
    ASSERT_NE(recycle, nullptr);
    t.adapter->setExpanded(volume, true);
    // Read before the cases run, because the expected texts are built from it and the "deep clone"
    // case changes it.
    const QString display = s.device->GetDisplayName();
    struct Case {
        const char *what;
        std::function<void()> arrange;
        FileNodeFT *node;
        QString text;
        const char *icon;
    };
    // Five of the seven cases read the same volume node, so their differences come from what
    // arrange sets. With the display name "disk.img" the volume reads "disk.img - mirror", and in
    // recycle-bin mode "disk.img - recyclebin". As a scanned desktop it shows the node's own name.
    const Case cases[] = {
        {"volume of an image file", [] {}, volume, display + " - mirror", ":/images/list_disk.png"},
        {"recycle bin", [] {}, recycle, "Recycle", ":/images/recyclebin_20.png"},
        {"plain folder", [] {}, t.node(s, "/A"), "A", ":/images/folder_20.png"},
        {"deep clone", [&] { s.device->SetDisplayName("Deep"); }, volume, "Deep Recovery", ":/images/lostname_20.png"},
        {"recycle-bin scan", [&] { t.adapter->setRecycleBinMode(true); }, volume, display + " - recyclebin",
         ":/images/sys_recyclebin_20.png"},
        {"orphan folder", [&] { t.adapter->addOrphanRoot(volume); }, volume, "UnknownDirectoryName",
         ":/images/lostpath_20.png"},
        {"scanned desktop", [&] { t.adapter->addScanPathRoot(volume), t.adapter->addDesktopRoot(volume); }, volume,
         t.all.nodeName(volume), ":/images/desktop_20.png"},
    };
    for (const Case &c : cases) {
        t.adapter->clear(); // registries and mode back to plain
        c.arrange();
        t.view.relayout(); // rows know their managers
        QString text;
        QPixmap *icon = nullptr;
        t.adapter->nodeCaption(c.node, &text, &icon);
        // Restored before the checks, since a failing ASSERT leaves the test at once and the
        // device is shared with the tests that follow.
        s.device->SetDisplayName(display);
        EXPECT_EQ(text, c.text) << c.what;
        ASSERT_NE(icon, nullptr) << c.what;
        // Two null images compare equal, so without this check a picture missing from the
        // resources would pass the comparison below.
        EXPECT_FALSE(icon->isNull()) << c.what;
        EXPECT_EQ(icon->toImage(), resourceImage(c.icon)) << c.what;
    }
    // Counts: A holds two files (one in C); the deleted branch counts deleted files only.
    t.adapter->clear();
    // nodeFileCount answers -1 for a node that is no row, so A and the deleted root are expanded
    // to make C and Gone rows before their counts are read.
    t.adapter->setExpanded(t.node(s, "/A"), true);
    FileNodeFT *delRoot = t.deleted.topLevelNodes()->first();
    t.adapter->setExpanded(delRoot, true);
    t.view.relayout();
    EXPECT_EQ(t.adapter->nodeFileCount(t.node(s, "/A")), 2);
    EXPECT_EQ(t.adapter->nodeFileCount(t.node(s, "/A/C")), 1);
    EXPECT_EQ(t.adapter->nodeFileCount(t.deleted.nodeById(s.gone.value("Gone"))), 1);
    TreeItem *row = t.widgetFor(t.node(s, "/A"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->countLabel()->text(), QString("2"));
    EXPECT_EQ(row->nameLabel()->text(), QString("A"));
    FileNodeFT stranger;
    EXPECT_EQ(t.adapter->nodeFileCount(&stranger), -1) << "a node that is no row";
}

TEST(ResultTrees, HundredUpdateRequestsMakeOneRelayout)
{
    REQUIRE_SCAN(s);
    Trees t(s);
    // Lets the update requested while the managers were filled run out, so that it is not counted
    // below.
    QTest::qWait(MBaseTreeAdapter::kUpdateIntervalMs + 100); // the managers' own request
    t.adapter->rebuilds = 0;
    // No event is handled between the requests, so however long they take a
    // relayout seen here was made by a request itself, not by the interval.
    for (int i = 0; i < 100; ++i)
        t.adapter->requestUpdate();
    EXPECT_EQ(t.adapter->rebuilds, 0) << "nothing before the interval";
    // The extra 300 ms leave time for a second, unwanted relayout to be counted too.
    QTest::qWait(MBaseTreeAdapter::kUpdateIntervalMs + 300);
    EXPECT_EQ(t.adapter->rebuilds, 1);
}

TEST(ResultTrees, CurrentNodeDeepInACollapsedBranchExpandsItsAncestors)
{
    REQUIRE_SCAN(s);
    Trees t(s);
    t.adapter->clear();
    t.view.relayout();
    FileNodeFT *c = t.node(s, "/A/C");
    // C must not be a row at the start, or the expansions checked below would prove nothing.
    ASSERT_EQ(t.adapter->rows().indexOf(c), -1);
    // No relayout is asked for after this call: setCurrentNode itself must have opened the branch
    // and rebuilt the rows by the time it returns.
    t.adapter->setCurrentNode(c);
    EXPECT_TRUE(t.adapter->isExpanded(t.node(s, "/A")));
    EXPECT_TRUE(t.adapter->isExpanded(t.all.topLevelNodes()->first()));
    EXPECT_FALSE(t.adapter->isExpanded(c)) << "only the ancestors open";
    ASSERT_GE(t.adapter->rows().indexOf(c), 0);
    TreeItem *w = t.widgetFor(c);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isSelected());
    // Another current node takes the highlight away.
    t.adapter->setCurrentNode(t.node(s, "/A"));
    // w was looked up before the change, so this checks that the same widget loses its highlight,
    // not that a new one starts without it.
    EXPECT_FALSE(w->isSelected());
    ASSERT_NE(t.widgetFor(t.node(s, "/A")), nullptr);
    EXPECT_TRUE(t.widgetFor(t.node(s, "/A"))->isSelected());
}

TEST(ResultTrees, ClicksReportStatesAndDoubleClicksOpenOnlyFolderParents)
{
    REQUIRE_SCAN(s);
    Trees t(s);
    FileNodeFT *a = t.node(s, "/A");
    FileNodeFT *c = t.node(s, "/A/C");
    a->checkState = Qt::PartiallyChecked;
    // The spy exists before A is expanded, so it would also catch a state reported while the rows
    // are being made and bound.
    QSignalSpy states(t.adapter, &MBaseTreeAdapter::checkStateChanged);
    t.adapter->setExpanded(a, true); // rows made and bound for partly checked nodes
    t.view.relayout();
    QTest::qWait(20);
    EXPECT_EQ(states.count(), 0) << "binding a row reports nothing";
    QSignalSpy clicks(t.adapter, &MBaseTreeAdapter::onItemClicked);
    struct Case {
        int nodeState; // the node's state when the user clicks
        int boxState;  // what its box shows then
        int reported;  // -1: nothing
    };
    // In the last case the box shows a partial mark while the node is already checked. The click
    // moves the box to checked, which equals the node's state, so there is nothing to report. In
    // the other three the new box state differs from the node's and is reported once.
    const Case cases[] = {{Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Checked},
                          {Qt::Unchecked, Qt::Unchecked, Qt::Checked},
                          {Qt::Checked, Qt::Checked, Qt::Unchecked},
                          {Qt::Checked, Qt::PartiallyChecked, -1}}; // the click gives the node's own state
    for (const Case &k : cases) {
        // Two steps let the box and the node differ: the node first takes the box's state and the
        // rows are refreshed from it, then it gets its own state without a refresh. Refreshing
        // again would make the last case impossible.
        a->checkState = k.boxState;
        t.adapter->refreshCheckStates();
        a->checkState = k.nodeState;
        TreeItem *w = t.widgetFor(a);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->checkBox()->checkState(), k.boxState);
        // Cleared after the refresh, so only reports caused by the click are counted.
        states.clear();
        QTest::mouseClick(w->checkBox(), Qt::LeftButton);
        QTest::qWait(20); // the row re-sends from the event loop
        if (k.reported < 0) {
            EXPECT_EQ(states.count(), 0) << k.nodeState;
            continue;
        }
        ASSERT_EQ(states.count(), 1) << k.nodeState;
        EXPECT_EQ(states[0][0].value<FileNodeFT *>(), a);
        EXPECT_EQ(states[0][1].value<Qt::CheckState>(), Qt::CheckState(k.reported));
        EXPECT_EQ(a->checkState, k.nodeState) << "the adapter never changes a node";
    }
    // C has only a file child: a double click selects it without expanding.
    TreeItem *wc = t.widgetFor(c);
    ASSERT_NE(wc, nullptr);
    clicks.clear();
    QTest::mouseDClick(wc, Qt::LeftButton);
    EXPECT_FALSE(t.adapter->isExpanded(c));
    EXPECT_EQ(t.adapter->currentNode(), c);
    // A double click may report more than one click, so only the last one is checked.
    ASSERT_GE(clicks.count(), 1);
    EXPECT_EQ(clicks.last()[0].value<FileNodeFT *>(), c);
    EXPECT_EQ(t.adapter->expandState(t.adapter->rows().indexOf(c)), 0);
    // A double click on the expanded A collapses it.
    QTest::mouseDClick(t.widgetFor(a), Qt::LeftButton);
    EXPECT_FALSE(t.adapter->isExpanded(a));
    // C leaves the rows without a relayout being asked for, so the collapse must rebuild them
    // itself.
    EXPECT_EQ(t.adapter->rows().indexOf(c), -1);
}

TEST(ResultTrees, TypeTreeShowsCategoriesWithIconsAndSuffixesWithCounts)
{
    REQUIRE_SCAN(s);
    FileTypeMgr types;
    for (MFileID id : s.ids) {
        // Starts at 0, so a record whose attribute is not filled in counts as no file and is
        // skipped, as folders are.
        quint32 attribute = 0;
        s.fm->GetAttribute(id, &attribute);
        if (!(attribute & MATTR_FILE))
            continue;
        MFileInfo info;
        readFileInfo(&info, id);
        types.addFile(info, id);
    }
    FmRecyclerTreeView view;
    auto *adapter = new MTypeTreeAdapter(&view);
    adapter->setManager(&types);
    view.resize(320, 800);
    view.setAdapter(adapter);
    view.show();
    FileNodeFT *image = types.categoryNode(FileExtIconMgr::Image);
    ASSERT_NE(image, nullptr);
    // The suffix nodes become rows only once their category is open, and both the count and the
    // depth checked below need a row.
    adapter->setExpanded(image, true);
    view.relayout();
    QString text;
    QPixmap *icon = nullptr;
    adapter->nodeCaption(image, &text, &icon);
    // Text and icon are compared with the manager's own, so the adapter has to pass them on
    // unchanged.
    EXPECT_EQ(text, types.categoryText(image));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->toImage(), types.categoryIcon(image)->toImage());
    // children may be null as well as empty, so both are ruled out before first() is called.
    ASSERT_TRUE(image->children && !image->children->isEmpty());
    FileNodeFT *jpg = image->children->first();
    adapter->nodeCaption(jpg, &text, &icon);
    EXPECT_EQ(text, QString("jpg"));
    EXPECT_EQ(icon->toImage(), resourceImage(":/images/folder_20.png"));
    EXPECT_EQ(adapter->nodeFileCount(jpg), 1) << "one .jpg in the recycle bin";
    const int row = adapter->rows().indexOf(jpg);
    ASSERT_GE(row, 0);
    EXPECT_EQ(adapter->depth(row), 1);
    // Files (the suffix node's children) are never rows.
    for (FileNodeFT *n : adapter->rows())
        EXPECT_TRUE(n->isFolder);
}

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets and pixmaps need a QApplication, so it is made before the tests run and outlives
    // them all.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}
