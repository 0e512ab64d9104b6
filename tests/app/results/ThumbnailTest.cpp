// Thumbnail cells and the icon list adapter on the offscreen platform: binding
// reports nothing, clicks toggle the box, a double click toggles twice and
// then asks to open, a right click on the tile asks for the menu; the grid
// counts a folder's children as they arrive and keeps its two sources apart.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FmRecyclerIconView.h"
#include "MIconListAdapter.h"
#include "MIconView.h"
#include "MPreviewTile.h"

namespace {

// Nodes without engine records (ids the engine does not know): enough for
// cells, which only read check marks and ask the manager for names.
struct Nodes {
    FileSystemMgr mgr;
    FileNodeFT *folder = nullptr;
    Nodes()
    {
        folder = mgr.addNode(0, 100);
        folder->isFolder = true;
    }
    FileNodeFT *addFile(MFileID id) { return mgr.addNode(100, id); }
};

} // namespace

TEST(Thumbnails, BindingShowsTheNodeAndEmitsNothing)
{
    Nodes n;
    FileNodeFT *file = n.addFile(1);
    MIconView cell;
    QSignalSpy states(&cell, &MIconView::onCheckStateChanged);
    struct Case {
        int state;
        int border; // 1 checked style, 2 unchecked style
    };
    for (const Case c : {Case{Qt::PartiallyChecked, 1}, Case{Qt::Unchecked, 2}, Case{Qt::Checked, 1}}) {
        file->checkState = c.state;
        cell.setFileNode(&n.mgr, file);
        EXPECT_EQ(cell.checkBox()->checkState(), c.state);
        EXPECT_EQ(cell.borderStyle(), c.border);
        EXPECT_EQ(cell.styleSheet(), QString::fromLatin1(c.border == 1 ? MIconView::kCheckedStyle
                                                                        : MIconView::kUncheckedStyle));
    }
    EXPECT_EQ(states.count(), 0);
    // The placeholder tile shows the type picture of the node.
    auto *tile = qobject_cast<MPlaceholderTile *>(cell.tile());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->node(), file);
    EXPECT_FALSE(tile->picture().isNull());
    EXPECT_EQ(cell.size(), QSize(160, 160));
}

TEST(Thumbnails, ClicksToggleDoubleClicksOpenRightClicksAskForTheMenu)
{
    Nodes n;
    FileNodeFT *file = n.addFile(1);
    file->checkState = Qt::PartiallyChecked;
    MIconView cell;
    cell.setFileNode(&n.mgr, file);
    cell.show();
    QSignalSpy states(&cell, &MIconView::onCheckStateChanged);
    QSignalSpy opens(&cell, &MIconView::onDoubleClicked);
    QSignalSpy menus(&cell, &MIconView::notifyNenu);
    const QPoint onName = cell.nameLabel()->mapTo(&cell, cell.nameLabel()->rect().center());

    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, onName);
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states[0][0].value<FileNodeFT *>(), file);
    EXPECT_EQ(states[0][1].value<Qt::CheckState>(), Qt::Unchecked) << "partial goes to unchecked";
    EXPECT_EQ(file->checkState, Qt::PartiallyChecked) << "the cell never changes the node";

    // A double click (press, release, then the second press as a double
    // click) with the scan window taking each reported state into the node.
    file->checkState = Qt::Unchecked;
    cell.setFileNode(&n.mgr, file);
    QObject::connect(&cell, &MIconView::onCheckStateChanged,
                     [](FileNodeFT *node, Qt::CheckState state) { node->checkState = state; });
    states.clear();
    QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, onName);
    QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, onName);
    QTest::mouseDClick(&cell, Qt::LeftButton, Qt::NoModifier, onName); // the second press, as Qt delivers it
    QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, onName);
    ASSERT_EQ(states.count(), 2);
    EXPECT_EQ(states[0][1].value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(states[1][1].value<Qt::CheckState>(), Qt::Unchecked);
    ASSERT_EQ(opens.count(), 1);
    EXPECT_EQ(opens[0][0].value<FileNodeFT *>(), file);
    EXPECT_EQ(cell.checkBox()->checkState(), Qt::Unchecked) << "a double click leaves the box as it was";

    // Right button: nothing on the name row, the menu request on the tile.
    states.clear();
    QTest::mouseClick(&cell, Qt::RightButton, Qt::NoModifier, onName);
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(menus.count(), 0);
    QTest::mouseClick(cell.tile(), Qt::RightButton, Qt::NoModifier, cell.tile()->rect().center());
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus[0][0].value<FileNodeFT *>(), file);
    EXPECT_EQ(states.count(), 0);

    // An unbound cell opens a null node and reports no state.
    MIconView unbound;
    unbound.show();
    QSignalSpy unboundOpens(&unbound, &MIconView::onDoubleClicked);
    QSignalSpy unboundStates(&unbound, &MIconView::onCheckStateChanged);
    QTest::mouseDClick(&unbound, Qt::LeftButton);
    ASSERT_EQ(unboundOpens.count(), 1);
    EXPECT_EQ(unboundOpens[0][0].value<FileNodeFT *>(), nullptr);
    EXPECT_EQ(unboundStates.count(), 0);
}

TEST(Thumbnails, GridCountsArrivingChildrenAndKeepsSourcesApart)
{
    Nodes n;
    FmRecyclerIconView view;
    view.resize(520, 520);
    auto *adapter = new MIconListAdapter(&view);
    view.setAdapter(adapter);
    view.show();
    adapter->setFolder(&n.mgr, n.folder);
    EXPECT_EQ(adapter->itemCount(), 0) << "a folder without children";
    FileNodeFT *first = n.addFile(1);
    view.notifyDataSetChanged();
    EXPECT_EQ(adapter->itemCount(), 1);
    EXPECT_EQ(adapter->nodeAt(0), first);

    QList<FileNodeFT *> hits{n.addFile(2), n.addFile(3), n.addFile(4)};
    adapter->setRows(&n.mgr, &hits);
    EXPECT_EQ(adapter->itemCount(), 3);
    EXPECT_EQ(adapter->nodeAt(0), hits[0]);
    adapter->setFolder(&n.mgr, n.folder);
    EXPECT_EQ(adapter->itemCount(), 4);
    EXPECT_EQ(adapter->nodeAt(0), first);
    adapter->clear();
    EXPECT_EQ(adapter->itemCount(), 0);

    // An index beyond the source leaves a cell as it was.
    adapter->setFolder(&n.mgr, n.folder);
    MIconView cell;
    adapter->bindItemWidget(&cell, 0);
    EXPECT_EQ(cell.node(), first);
    adapter->bindItemWidget(&cell, 99);
    EXPECT_EQ(cell.node(), first);

    // A cell's box change reaches the adapter's signal with the cell's node.
    QTest::qWait(250); // the view binds its cells after its layout settles
    QSignalSpy states(adapter, &MIconListAdapter::checkStateChanged);
    QSignalSpy menus(adapter, &MIconListAdapter::notifyNenu);
    MIconView *shown = nullptr;
    for (MIconView *c : view.findChildren<MIconView *>())
        if (view.indexOfItemWidget(c) == 0)
            shown = c;
    ASSERT_NE(shown, nullptr);
    QTest::mouseClick(shown->nameFrame(), Qt::LeftButton);
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states[0][0].value<FileNodeFT *>(), first);
    QTest::mouseClick(shown->tile(), Qt::RightButton);
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus[0][0].value<FileNodeFT *>(), first);
}
