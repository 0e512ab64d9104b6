// The scrolling list: layout of its items, the scroll range and thumb, wheel,
// track and drag scrolling, hover and press routing with the notices the
// host receives, redraw requests of the controls inside items, the forwarded
// pointer-tracking messages and what the list paints.
#include "ControlTestSupport.h"
#include "VxControls.h"
#include "VxCreators.h"
#include "VxLayout.h"
#include "VxListWnd.h"
#include "VxShapes.h"

#include <QTemporaryDir>

#include <string>
#include <tuple>

using namespace vx;
using tktest::Layout;
using tktest::Surface;
using tktest::TestHost;

namespace {

// A control that records the messages it receives.
class Probe : public CVxWindow {
public:
    VX_DECLARE_CLASS("probe")
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override
    {
        // The message is recorded before the base class sees it, so it counts as received whatever
        // the base does with it. Only the low 32 bits of wParam are kept, which is enough for a
        // packed point.
        got.emplace_back(message, std::uint32_t(wParam));
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
    std::vector<std::pair<UINT, std::uint32_t>> got;
    // Returns the wParam values of one message in the order they arrived, so a test can check the
    // count and the points with a single comparison.
    std::vector<std::uint32_t> Received(UINT message) const
    {
        std::vector<std::uint32_t> out;
        for (const auto &g : got)
            if (g.first == message)
                out.push_back(g.second);
        return out;
    }
};

// The probe, then the updater's chain with the toolkit's tags behind it; it
// records every tag it was asked for.
class ProbeCreator : public IVxControlCreator {
public:
    std::unique_ptr<CVxWindow> CreateControl(const char *tag) override
    {
        // The tag is noted before it is matched, so tags that end up producing no control are
        // recorded too.
        asked.emplace_back(tag);
        if (attr::Is(tag, "probe"))
            return std::make_unique<Probe>();
        return VxToolkitCreator::Instance().CreateControl(tag);
    }
    std::vector<std::string> asked;
};
// This must be defined before g_creator, which is given its address. Its list of asked tags keeps
// growing from test to test, so a test that checks that list needs a ProbeCreator of its own.
ProbeCreator g_probes;
CVxControlCreator g_creator(&g_probes);

// Items of the given heights (or widths) with ids 1, 2, ...
std::string Items(const std::vector<int> &sizes, const char *dimension = "height", const std::string &inside = "")
{
    // Ids count from 1 while list indices count from 0, so the item with id 2 has index 1. The
    // extra markup goes into the first item alone.
    std::string xml;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        xml += "<listitem id=\"" + std::to_string(i + 1) + "\" " + dimension + "=\"" + std::to_string(sizes[i]) +
               "\">" + (i == 0 ? inside : std::string()) + "</listitem>";
    return xml;
}

// The list has the id 100 throughout, which ListOf looks up and the notice checks compare against.
std::string ListXml(const std::string &attributes, const std::string &items)
{
    return "<dlg><listwnd id=\"100\" " + attributes + ">" + items + "</listwnd></dlg>";
}

CVxListWnd *ListOf(Layout &l) { return l.ById<CVxListWnd>(100); }

CVxListItem *Item(CVxListWnd *list, int index)
{
    // An index past the end throws from at(), and a child of another class gives null. The list's
    // scroll bar is not among these children: a list of four items has exactly four.
    return dynamic_cast<CVxListItem *>(list->Children().at(std::size_t(index)).get());
}

// The list's notices (code 14) as host-side records.
struct ListEvent {
    int event = 0, index = 0, listId = 0, itemId = 0, controlId = 0;
    std::string listTag, itemTag, controlTag;
};

// Copies the list notices a TestHost receives into plain records that can still be read after the
// send has returned.
struct Recorder {
    std::vector<ListEvent> events;
    std::vector<std::u16string> tips;
    void Attach(TestHost &host)
    {
        // The callback holds a pointer to this recorder, so the recorder must stay at the same
        // address for as long as the host may send notices.
        host.answer = [this](UINT code, LPARAM record) {
            if (code != kNotifyListEvent)
                return;
            // What the LPARAM points to depends on the notice code, so the cast is valid only
            // after the check above.
            const auto *r = reinterpret_cast<const VxNmListEvent *>(record);
            ListEvent e;
            e.event = r->event;
            e.index = r->index;
            e.listId = r->listId;
            e.itemId = r->itemId;
            e.controlId = r->controlId;
            // The tags arrive as C strings that may be null. They are copied, with null stored as
            // an empty string, so no record refers to the sender's memory.
            e.listTag = r->listTag ? r->listTag : "";
            e.itemTag = r->itemTag ? r->itemTag : "";
            e.controlTag = r->controlTag ? r->controlTag : "";
            events.push_back(e);
        };
    }
    std::vector<int> Codes() const
    {
        std::vector<int> out;
        for (const ListEvent &e : events)
            out.push_back(e.event);
        return out;
    }
    bool Has(int code) const
    {
        for (const ListEvent &e : events)
            if (e.event == code)
                return true;
        return false;
    }
};

} // namespace

// One list setup with its expected geometry. The positions and visibility flags hold after
// scrolling to the requested position, while range and thumb are checked before it.
struct GeometryCase {
    const char *name;
    bool horizontal;
    std::vector<int> sizes;
    int scroll;
    int range;
    int thumb;
    std::vector<int> at;      // each item's edge along the axis (list-local)
    std::vector<int> visible; // "viewvisible"
    int first, last;
};

// Range is content minus view, here 30 + 40 + 50 - 60 = 60. The thumb is the view's share of the
// content applied to the bar: 60 * 60 / 120 = 30. Swapping the axes must give the same numbers,
// which is why the horizontal case repeats the first one.
TEST(ToolkitListWnd, ItemsRangeThumbAndViewVisible)
{
    const GeometryCase cases[] = {
        {"scrolled to the end", false, {30, 40, 50}, 60, 60, 30, {-60, -30, 10}, {0, 1, 1}, 1, 2},
        {"at the top", false, {30, 40, 50}, 0, 60, 30, {0, 30, 70}, {1, 1, 0}, 0, 1},
        {"a left-to-right list", true, {30, 40, 50}, 60, 60, 30, {-60, -30, 10}, {0, 1, 1}, 1, 2},
        {"items that fit", false, {20, 20}, 10, 0, 0, {0, 20}, {1, 1}, 0, 1},
    };
    for (const GeometryCase &c : cases) {
        SCOPED_TRACE(c.name);
        // 60 pixels along the axis, 100 across it.
        const std::string xml = ListXml(c.horizontal ? "pos=\"0,0,60,100\" layout=\"1\"" : "pos=\"0,0,100,60\"",
                                        Items(c.sizes, c.horizontal ? "width" : "height"));
        Layout l(xml.c_str(), 200, 200, nullptr, &g_creator);
        CVxListWnd *list = ListOf(l);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->ScrollBar(), nullptr);
        EXPECT_EQ(list->ScrollBar()->Range(), c.range);
        EXPECT_EQ(list->ScrollBar()->Shown(), c.range > 0);
        // A list whose items fit has no range, and the thumb length of its hidden bar is left
        // unchecked.
        if (c.range > 0) {
            EXPECT_EQ(list->ScrollBar()->ThumbLength(), c.thumb);
        }
        // The last case asks for position 10 with a range of 0, and its items are expected to stay
        // at 0 and 20.
        list->SetScrollPos(c.scroll, true);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const RECT r = Item(list, int(i))->Rect();
            // Item rectangles are list-local and already include the scroll position: scrolled by
            // 60, the second item goes from 30 to -30.
            EXPECT_EQ(c.horizontal ? r.left : r.top, c.at[i]) << "item " << i;
            EXPECT_EQ(c.horizontal ? r.width() : r.height(), c.sizes[i]) << "item " << i;
            // The full 100 pixels are expected even while the bar is shown, so by default the bar
            // lies over the items. With externline="0" the items become narrower instead.
            EXPECT_EQ(c.horizontal ? r.height() : r.width(), 100) << "the list gives the other dimension";
            // A partly visible item counts as visible. At position 60 the second item covers
            // -30..10 and is in view, while the first ends at -30 and is not.
            EXPECT_EQ(Item(list, int(i))->ViewVisible(), c.visible[i]) << "item " << i;
        }
        EXPECT_EQ(list->FirstVisible(), c.first);
        EXPECT_EQ(list->LastVisible(), c.last);
    }
}

TEST(ToolkitListWnd, ThumbIsNeverShorterThanTwentyPixels)
{
    const std::string xml = ListXml("pos=\"0,0,100,60\"", Items(std::vector<int>(100, 30)));
    Layout l(xml.c_str(), 200, 200, nullptr, &g_creator);
    CVxWindowScollBar *bar = ListOf(l)->ScrollBar();
    // A hundred items of 30 make 3000 pixels, less the 60 in view.
    EXPECT_EQ(bar->Range(), 2940);
    EXPECT_EQ(bar->ThumbLength(), 20) << "60 * 60 / 3000 is 1 pixel";
    ListOf(l)->SetScrollPos(2940, true);
    // The position maps to the free track, which is the bar less the thumb: 60 - 20 = 40. At the
    // full range the thumb starts at 40 and ends at 60.
    EXPECT_EQ(bar->ThumbRect().bottom, 60) << "at the end the thumb ends with the bar";
    // The bar is 11 pixels wide and sits at the right edge, 89..100, so the thumb covers 91..98.
    EXPECT_EQ(bar->ThumbRect().left, 89 + 2) << "the thumb is the bar narrowed by 2 pixels";
    EXPECT_EQ(bar->ThumbRect().right, 100 - 2);
}

// Start position and wheel delta of one step, with the return value and the position expected
// after it. In these cases the result is 1 exactly when the position changes.
struct WheelCase {
    int start;
    int delta;
    const char *wheelmove;
    LRESULT result;
    int position;
};

TEST(ToolkitListWnd, WheelScrollsByNotchesAndStopsAtTheEnds)
{
    // Ten items of 30 in 60 pixels: range 240.
    const WheelCase cases[] = {
        {0, -120, "0", 1, 65},   // one notch down
        {0, -60, "0", 0, 0},     // less than a notch: nothing
        {65, 60, "0", 0, 65},    //   either way
        {0, -240, "0", 1, 130},  // two notches
        {200, -120, "0", 1, 240}, // near the end: exactly to the range
        {240, -120, "0", 0, 240}, // at the end: nothing
        {30, 120, "0", 1, 0},    // near the top: exactly to 0
        {0, -120, "10", 1, 10},  // a fixed step
    };
    for (const WheelCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " delta " << c.delta << " wheelmove " << c.wheelmove);
        // With wheelmove="0" a notch moves this list by 65 and two notches by 130, while a
        // non-zero value is itself the step in pixels. Steps past an end are clamped: 200 + 65 =
        // 265 becomes 240.
        const std::string xml =
            ListXml(std::string("pos=\"0,0,100,60\" wheelmove=\"") + c.wheelmove + "\"", Items(std::vector<int>(10, 30)));
        Layout l(xml.c_str(), 200, 200, nullptr, &g_creator);
        CVxListWnd *list = ListOf(l);
        list->SetScrollPos(c.start, true);
        // The wheel delta travels as a signed value in the high word of wParam. Going through an
        // unsigned 32-bit value keeps the shift well defined: -120 is 0xFFFFFF88, and shifted it
        // is 0xFF880000.
        const LRESULT r = list->SendMessage(fmwin::WM_MOUSEWHEEL, WPARAM(std::uint32_t(c.delta) << 16), 0);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(list->ScrollBar()->Position(), c.position);
        EXPECT_EQ(Item(list, 0)->Rect().top, -c.position) << "the items moved with the position";
    }
}

// Three ways for the wheel to move nothing. They differ in the return value: without a usable bar
// the result is 0, with wheel scrolling switched off it is 1.
TEST(ToolkitListWnd, WheelWithoutABarOrSwitchedOff)
{
    {
        Layout l(ListXml("pos=\"0,0,100,60\"", Items({20, 20})).c_str(), 200, 200, nullptr, &g_creator);
        EXPECT_FALSE(ListOf(l)->ScrollBar()->Shown()) << "items that fit hide the bar";
        EXPECT_EQ(ListOf(l)->SendMessage(fmwin::WM_MOUSEWHEEL, WPARAM(std::uint32_t(-120) << 16), 0), 0);
    }
    {
        Layout l(ListXml("pos=\"0,0,100,60\" scrollbymousewhell=\"0\"", Items({30, 40, 50})).c_str(), 200, 200,
                 nullptr, &g_creator);
        // The content would scroll here, with a range of 60, but the attribute forbids it. The
        // message still returns 1 although the position stays at 0.
        EXPECT_EQ(ListOf(l)->SendMessage(fmwin::WM_MOUSEWHEEL, WPARAM(std::uint32_t(-120) << 16), 0), 1);
        EXPECT_EQ(ListOf(l)->ScrollBar()->Position(), 0);
    }
    {
        // A scroll class that makes no scroll bar: no bar, no wheel.
        Layout l(ListXml("pos=\"0,0,100,60\" scrollclass=\"text\"", Items({30, 40, 50})).c_str(), 200, 200, nullptr,
                 &g_creator);
        EXPECT_EQ(ListOf(l)->ScrollBar(), nullptr);
        EXPECT_EQ(ListOf(l)->SendMessage(fmwin::WM_MOUSEWHEEL, WPARAM(std::uint32_t(-120) << 16), 0), 0);
        // Missing the bar does not stop the layout: the third item still starts at 30 + 40 = 70.
        EXPECT_EQ(Item(ListOf(l), 2)->Rect().top, 70);
    }
}

TEST(ToolkitListWnd, ExternLineAndHiddenItems)
{
    {
        Layout l(ListXml("pos=\"0,0,100,60\" externline=\"0\"", Items({30, 40, 50})).c_str(), 200, 200, nullptr,
                 &g_creator);
        // The default bar width of 11 is taken off the list's 100 pixels.
        EXPECT_EQ(Item(ListOf(l), 0)->Rect().width(), 89) << "the visible bar takes its width from the items";
    }
    for (const char *keep : {"1", "0"}) {
        SCOPED_TRACE(keep);
        Layout l(ListXml(std::string("pos=\"0,0,100,60\" poschild_while_hide=\"") + keep + "\"",
                         "<listitem height=\"30\"/><listitem height=\"40\" show=\"0\"/><listitem height=\"50\"/>")
                     .c_str(),
                 200, 200, nullptr, &g_creator);
        CVxListWnd *list = ListOf(l);
        // With "1" the hidden item keeps its 40 pixels in the content, with "0" it is left out,
        // and the content length, the range and the items after it all follow from that.
        const bool counted = keep[0] == '1';
        EXPECT_EQ(list->ContentLength(), counted ? 120 : 80);
        // The range follows from the content length: 120 - 60 = 60 with the hidden item counted,
        // 80 - 60 = 20 without it.
        EXPECT_EQ(list->ScrollBar()->Range(), counted ? 60 : 20);
        EXPECT_EQ(Item(list, 2)->Rect().top, counted ? 70 : 30);
    }
}

TEST(ToolkitListWnd, ItemSizeChangeLaysTheListOutAgain)
{
    Layout l(ListXml("pos=\"0,0,100,60\"", Items({30, 40, 50}, "height", "<text id=\"7\" pos=\"-30,-20\">x</text>"))
                 .c_str(),
             200, 200, nullptr, &g_creator);
    CVxListWnd *list = ListOf(l);
    CVxListItem *first = Item(list, 0);
    // Negative positions count back from the item's far edges, so this control moves whenever the
    // item's height changes.
    EXPECT_EQ(l.ById(7)->Rect().top, 10) << "item-local: 30 - 20";
    first->SetAttribute("height", "45", 0);
    EXPECT_EQ(Item(list, 1)->Rect().top, 45);
    // The new content length is 45 + 40 + 50 = 135, which leaves 75 to scroll.
    EXPECT_EQ(list->ScrollBar()->Range(), 75);
    EXPECT_EQ(l.ById(7)->Rect().top, 25) << "the resized item placed its controls again";
    // An item out of view keeps its controls unplaced until it comes into view.
    Layout far(ListXml("pos=\"0,0,100,60\"", "<listitem height=\"100\"/><listitem id=\"2\" height=\"40\">"
                                             "<text id=\"8\" pos=\"5,5\">y</text></listitem>")
                   .c_str(),
               200, 200, nullptr, &g_creator);
    // The first item is 100 high and the view 60, so this one starts below the visible part.
    CVxListItem *second = Item(ListOf(far), 1);
    EXPECT_EQ(second->ViewVisible(), 0);
    EXPECT_TRUE(second->LayoutPending());
    // The content is 140 high, so 80 is the end of the range. The second item then covers 20..60,
    // and coming into view triggers the layout that was put off.
    ListOf(far)->SetScrollPos(80, true);
    EXPECT_EQ(second->ViewVisible(), 1);
    EXPECT_FALSE(second->LayoutPending());
    EXPECT_EQ(far.ById(8)->Rect().left, 5);
}

TEST(ToolkitListWnd, EnsureVisibleScrollToAndReorder)
{
    Layout l(ListXml("pos=\"0,0,100,60\"", Items({30, 40, 50, 20})).c_str(), 200, 200, nullptr, &g_creator);
    CVxListWnd *list = ListOf(l);
    // The items before it are 30 and 40 high, so its top edge lies at 70, still inside the range
    // of 140 - 60 = 80.
    list->EnsureIndexVisible(2, true);
    EXPECT_EQ(list->ScrollBar()->Position(), 70) << "the third item's top edge at the list's top";
    EXPECT_EQ(Item(list, 2)->Rect().top, 0);
    // A positive delta scrolls back towards the top: 70 - 30 = 40.
    list->ScrollByDelta(30);
    EXPECT_EQ(list->ScrollBar()->Position(), 40);
    // The fourth item starts at 120, beyond the range of 80, so it cannot be brought to the top of
    // the list and the position stops at the end.
    list->EnsureIndexVisible(3, true);
    EXPECT_EQ(list->ScrollBar()->Position(), 80) << "clamped into the range";

    EXPECT_FALSE(list->ReorderItems({0, 1})) << "a list of another length changes nothing";
    EXPECT_EQ(Item(list, 0)->CommandId(), 1);
    // Entry i of the order names the old index of the item that goes to place i, so this call
    // turns the ids 1, 2, 3, 4 into 4, 3, 2, 1.
    EXPECT_TRUE(list->ReorderItems({3, 2, 1, 0}));
    EXPECT_EQ(Item(list, 0)->CommandId(), 4);
    EXPECT_EQ(Item(list, 3)->CommandId(), 1);
    // Repeated or unknown indices never lose an item.
    EXPECT_TRUE(list->ReorderItems({1, 1, 9, 0}));
    ASSERT_EQ(list->Children().size(), 4u);
    std::vector<int> ids;
    for (const auto &c : list->Children())
        ids.push_back(c->CommandId());
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 1}));
}

// Clicks on the track and drags of the thumb both convert pixels to positions over the free track
// of 60 - 20 = 40 pixels, so one pixel stands for 240 / 40 = 6 positions.
TEST(ToolkitListWnd, TrackClickAndThumbDrag)
{
    // The list at (10, 20), 100 x 60; ten items of 30: range 240, thumb 20 of 60.
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items(std::vector<int>(10, 30))).c_str(), 200, 120, &g_creator);
    Recorder rec;
    rec.Attach(host);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    CVxWindowScollBar *bar = list->ScrollBar();
    ASSERT_TRUE(bar->Shown());
    // A click on the track below the thumb: the thumb's end comes to the point.
    host.Click(10 + 94, 20 + 50);
    // The click is at list-local y 50. For the thumb to end there it has to start at 30, and 30 *
    // 240 / 40 = 180.
    EXPECT_EQ(bar->Position(), 180);
    EXPECT_EQ(bar->ThumbRect().bottom, 50);
    EXPECT_EQ(Item(list, 0)->Rect().top, -180);
    ASSERT_GE(rec.events.size(), 2u);
    // Notices about the bar carry the plain codes, without kListItemEventBase, and the index -1,
    // which tells them apart from notices about items.
    EXPECT_EQ(rec.events[0].event, kListHover) << "the bar's own codes";
    EXPECT_EQ(rec.events[0].index, -1);
    EXPECT_EQ(rec.events[0].itemTag, "listscrollbar");
    EXPECT_TRUE(rec.Has(kListLButtonDown));
    EXPECT_TRUE(rec.Has(kListClick));
    // Dragging the thumb 10 pixels up moves by 10 * 240 / 40 positions.
    host.Drag(10 + 94, 20 + 40, 10 + 94, 20 + 30);
    EXPECT_EQ(bar->Position(), 120);
    EXPECT_EQ(Item(list, 0)->Rect().top, -120);
    EXPECT_EQ(bar->DragMode(), 0) << "the release ends the drag";
}

TEST(ToolkitListWnd, ReleaseOutsideThePressedItemIsALeaveNeverAClick)
{
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items({30, 30, 30})).c_str(), 200, 120, &g_creator);
    Recorder rec;
    rec.Attach(host);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    // In list coordinates the press is at y 10 and the release at y 40, with the boundary between
    // the two items at 30.
    host.Drag(50, 30, 50, 60); // pressed on the first item, released on the second
    EXPECT_FALSE(rec.Has(kListItemEventBase + kListClick)) << "codes: " << testing::PrintToString(rec.Codes());
    ASSERT_TRUE(rec.Has(kListItemEventBase + kListLeave));
    // The leave must name the item that was pressed, not the one under the release point.
    for (const ListEvent &e : rec.events)
        if (e.event == kListItemEventBase + kListLeave) {
            EXPECT_EQ(e.index, 0);
            EXPECT_EQ(e.itemId, 1);
        }
    // The release has to clear both state bits of the pressed item and the list's pressed pointer,
    // or the item would stay drawn as pressed.
    EXPECT_FALSE(Item(list, 0)->State() & (kStatePushed | kStateHover));
    EXPECT_EQ(list->Pressed(), nullptr);
    // A press and release on the same item is a click with its index and ids.
    rec.events.clear();
    // List-local y is 45, inside the second item at 30..60, so the notice carries index 1 and id
    // 2.
    host.Click(50, 65);
    ASSERT_TRUE(rec.Has(kListItemEventBase + kListClick)) << testing::PrintToString(rec.Codes());
    // The click is expected to be the last notice of the whole press and release.
    const ListEvent &click = rec.events.back();
    EXPECT_EQ(click.event, kListItemEventBase + kListClick);
    EXPECT_EQ(click.index, 1);
    EXPECT_EQ(click.itemId, 2);
    EXPECT_EQ(click.listId, 100);
    EXPECT_EQ(click.listTag, "listwnd");
    EXPECT_EQ(click.itemTag, "listitem");
}

TEST(ToolkitListWnd, ControlsInsideItemsReportThroughTheList)
{
    QTemporaryDir dir;
    const QString record = dir.filePath("shell.txt");
    // With this variable set, the addresses opened through the shell can be read back from the
    // named file. It applies to the whole process and is therefore unset once the file has been
    // checked.
    qputenv("FM_SHELL_RECORD", QFile::encodeName(record));
    const std::string inside = "<text id=\"7\" pos=\"5,5,45,25\" tip=\"seven\">a</text>"
                               "<text id=\"8\" pos=\"50,5,70,25\" href=\"https://example.org/help\">b</text>"
                               "<text id=\"9\" pos=\"72,5,85,25\" href=\"file:///etc/passwd\">c</text>"
                               "<text pos=\"5,26,45,29\">no id</text>";
    // The markup goes into the first item, so a notice from a control in it must carry index 0 and
    // item id 1.
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items({30, 30, 30}, "height", inside)).c_str(), 200, 120, &g_creator);
    Recorder rec;
    rec.Attach(host);
    host.Click(10 + 10, 20 + 10); // on control 7 of the first item
    std::vector<int> controlCodes;
    for (const ListEvent &e : rec.events)
        if (e.controlId == 7) {
            controlCodes.push_back(e.event);
            EXPECT_EQ(e.index, 0);
            EXPECT_EQ(e.itemId, 1);
            EXPECT_EQ(e.listId, 100);
            EXPECT_EQ(e.controlTag, "text");
        }
    // The exact order matters: the click's initial move is reported first, then the press, then
    // the click. Other notices of the same click have a different control id and are filtered out
    // above.
    EXPECT_EQ(controlCodes, (std::vector<int>{kItemMouseMove, kItemLButtonDown, kItemClick}));
    EXPECT_TRUE(rec.Has(kListItemEventBase + kListClick)) << "the list reports the item's click as well";

    // A web address opens through the shell instead of a click notice; any
    // other address is not handed on.
    rec.events.clear();
    host.Click(10 + 55, 20 + 10);
    // This point is list-local (75, 10), on the control with the file address. It is expected to
    // neither open anything nor send a click notice.
    host.Click(10 + 75, 20 + 10);
    for (const ListEvent &e : rec.events)
        EXPECT_NE(e.event, kItemClick) << "control " << e.controlId;
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray opened = f.readAll();
    EXPECT_TRUE(opened.contains("https://example.org/help"));
    EXPECT_FALSE(opened.contains("passwd"));
    // Counting the lines shows that the two clicks led to a single opened address, not merely that
    // the web address is among them.
    EXPECT_EQ(opened.count('\n'), 1);
    qunsetenv("FM_SHELL_RECORD");

    // A control without an id sends nothing.
    rec.events.clear();
    // List-local (20, 27) lies on the text without an id, which covers y 26..29.
    host.Click(10 + 20, 20 + 27);
    ASSERT_TRUE(rec.Has(kListItemEventBase + kListClick)) << "the item itself was clicked";
    // Notices from controls are picked out by their code, which relies on the item-level codes
    // being lower than kItemMouseMove.
    for (const ListEvent &e : rec.events)
        if (e.event >= kItemMouseMove) {
            EXPECT_NE(e.controlId, 0) << "event " << e.event;
        }
}

TEST(ToolkitListWnd, RightButtonDoubleClickDisabledItemsAndLeave)
{
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items({20, 20, 20})).c_str(), 200, 120, &g_creator);
    Recorder rec;
    rec.Attach(host);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    // Messages go straight to the list, but the points are in host coordinates. With the list at
    // (10, 20), y 30 means list-local 10, which is the first item, y 50 the second and y 70 the
    // third.
    auto send = [&](UINT message, int x, int y) { list->SendMessage(message, 0, fmwin::MAKELPARAM(x, y)); };
    // A right press on one item and a release over another: only the press.
    send(fmwin::WM_RBUTTONDOWN, 50, 30);
    send(fmwin::WM_RBUTTONUP, 50, 50);
    // The expected list has no hover notice, so a right press on its own does not report one.
    EXPECT_EQ(rec.Codes(), (std::vector<int>{kListItemEventBase + kListRButtonDown}));
    rec.events.clear();
    send(fmwin::WM_RBUTTONDOWN, 50, 50);
    // The release is 5 pixels lower but still on the second item, list-local 20..40. Being on the
    // same item is enough for a right click.
    send(fmwin::WM_RBUTTONUP, 50, 55);
    send(fmwin::WM_LBUTTONDBLCLK, 50, 55);
    EXPECT_EQ(rec.Codes(), (std::vector<int>{kListItemEventBase + kListRButtonDown, kListItemEventBase + kListRClick,
                                             kListItemEventBase + kListDblClick}));
    // A disabled item is hovered and left, but gets no state bits and no press.
    Item(list, 2)->ModifyState(kStateDisabled, 0);
    rec.events.clear();
    send(fmwin::WM_MOUSEMOVE, 50, 70);
    send(fmwin::WM_LBUTTONDOWN, 50, 70);
    // The list still tracks a disabled item as hovered, although the item itself gets no hover
    // bit. That tracking is what lets its leave be reported later.
    EXPECT_EQ(list->Hovered(), Item(list, 2));
    EXPECT_EQ(list->Pressed(), nullptr);
    EXPECT_FALSE(Item(list, 2)->State() & (kStateHover | kStatePushed));
    EXPECT_EQ(rec.Codes(), (std::vector<int>{kListItemEventBase + kListHover}));
    send(fmwin::WM_LBUTTONUP, 50, 70);
    // Leaving the list while an item is pressed: the press ends with a leave.
    rec.events.clear();
    // The move comes first so that the item is hovered as well as pressed, and the leave below has
    // both state bits to clear.
    send(fmwin::WM_MOUSEMOVE, 50, 30);
    send(fmwin::WM_LBUTTONDOWN, 50, 30);
    EXPECT_TRUE(Item(list, 0)->State() & kStatePushed);
    // No button release follows. The leave alone has to drop the hovered and pressed pointers, so
    // that nothing refers to the item afterwards.
    list->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(Item(list, 0)->State() & (kStateHover | kStatePushed));
    EXPECT_EQ(list->Hovered(), nullptr);
    EXPECT_EQ(list->Pressed(), nullptr);
    EXPECT_EQ(rec.events.back().event, kListItemEventBase + kListLeave);
    EXPECT_EQ(rec.events.back().index, 0);
}

TEST(ToolkitListWnd, ToolTipsOfItemsAndTheirControlsReachTheHost)
{
    const std::string inside = "<text id=\"7\" pos=\"5,5,45,25\" tip=\"seven\">a</text>";
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items({30, 30, 30}, "height", inside)).c_str(), 200, 120,
                  &g_creator);
    host.Move(10 + 10, 20 + 10);
    ASSERT_FALSE(host.tips.empty());
    EXPECT_EQ(host.tips.back(), u"seven") << "the item's tip is its hovered control's";
    // Clearing the list here makes the count below cover the second move alone.
    host.tips.clear();
    host.Move(10 + 60, 20 + 10); // off the control, still on the item
    // Leaving the control sends exactly one tip, and it is empty, so the host replaces the old
    // text instead of going on showing it.
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips.back(), u"") << "the item's own (empty) tip";
}

TEST(ToolkitListWnd, CursorOfTheHoveredControl)
{
    // The style pool is shared by the whole process. Clearing it before and after keeps classes
    // from other tests out of this one and lw_link out of the others.
    VxStylePool::Instance().Clear();
    ASSERT_TRUE(VxStylePool::Instance().AddStylesFromText(QByteArray(R"(<style><class name="lw_link" cursor="hand"/></style>)")));
    const std::string inside = "<text id=\"7\" pos=\"5,5,45,25\" class=\"lw_link\">a</text>";
    TestHost host(ListXml("pos=\"10,20,110,80\"", Items({30, 30, 30}, "height", inside)).c_str(), 200, 120,
                  &g_creator);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    host.Move(10 + 10, 20 + 10);
    list->OnSetCursor();
    EXPECT_EQ(CurrentCursor(), kCursorHand) << "the hovered item asks its hovered control";
    // List-local (60, 10) is right of the control, which ends at x 45, but still on the item, so
    // the arrow must come back without the pointer leaving the item.
    host.Move(10 + 60, 20 + 10);
    list->OnSetCursor();
    EXPECT_EQ(CurrentCursor(), kCursorArrow);
    // The control is disabled while the pointer is elsewhere, and the next move brings the pointer
    // back onto it. Its style still asks for the hand, so the arrow comes from the disabled state.
    host.layout.ById(7)->ModifyState(kStateDisabled, 0);
    host.Move(10 + 10, 20 + 10);
    list->OnSetCursor();
    EXPECT_EQ(CurrentCursor(), kCursorArrow) << "a disabled control keeps the arrow";
    VxStylePool::Instance().Clear();
}

TEST(ToolkitListWnd, BufferedItemPaintEqualsDirectPaint)
{
    Layout l(ListXml("pos=\"0,0,100,60\"", Items({30, 30}, "height",
                                                  "<text id=\"7\" pos=\"5,5,45,25\" crbg=\"2060C0\">a</text>"))
                 .c_str(),
             200, 100, nullptr, &g_creator);
    CVxListItem *item = Item(ListOf(l), 0);
    // Both surfaces have the same size and are painted from the same item, so any difference
    // between them comes from the way of painting.
    Surface direct(100, 60), buffered(100, 60);
    item->RedrawRegion(direct.dc, nullptr);
    item->PaintBuffered(buffered.dc, nullptr);
    EXPECT_EQ(direct.bmp->image, buffered.bmp->image);
    // This pixel lies inside the coloured control. It shows that something was painted, since two
    // blank images would also be equal.
    EXPECT_EQ(direct.rgb(20, 15), 0x2060C0u);
}

TEST(ToolkitListWnd, ItemsAddedByTheProgram)
{
    Layout l(ListXml("pos=\"0,0,100,60\"", Items({30})).c_str(), 200, 200, nullptr, &g_creator);
    CVxListWnd *list = ListOf(l);
    auto item = std::make_unique<CVxListItem>();
    item->SetAttribute("height", "50", 1);
    // The list takes ownership of the item, and the returned pointer is what the test uses to
    // inspect it afterwards.
    CVxListItem *added = list->AddItem(std::move(item));
    EXPECT_EQ(added->Rect().top, 30);
    EXPECT_EQ(added->Host(), list->MessageWindow()) << "its container is the list's message window";
    // Adding the item updates the bar as well: 30 + 50 = 80 pixels of content in a view of 60.
    EXPECT_EQ(list->ScrollBar()->Range(), 20);
}

TEST(ToolkitListWnd, DraggingTheContentScrollsAndSendsNoClick)
{
    TestHost host(ListXml("pos=\"10,20,110,80\" scrollbymousedragmove=\"1\"", Items({30, 30, 30, 30})).c_str(), 200,
                  120, &g_creator);
    Recorder rec;
    rec.Attach(host);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    // The content follows the pointer one to one: 25 pixels up gives position 25, within the range
    // of 120 - 60 = 60.
    host.Drag(50, 70, 50, 45); // up by 25
    EXPECT_EQ(list->ScrollBar()->Position(), 25);
    EXPECT_EQ(Item(list, 0)->Rect().top, -25);
    EXPECT_FALSE(rec.Has(kListItemEventBase + kListClick)) << testing::PrintToString(rec.Codes());
    // Dragging past the end stops at the range.
    host.Drag(50, 70, 50, 0);
    EXPECT_EQ(list->ScrollBar()->Position(), 60);
}

TEST(ToolkitListWnd, RedrawRequestsOfControlsReachTheHostInItsCoordinates)
{
    TestHost host(
        ListXml("pos=\"10,20,110,80\"", Items({30, 40, 50}, "height", "<text id=\"7\" pos=\"5,5,45,25\">a</text>")).c_str(),
        200, 120, &g_creator);
    CVxListWnd *list = host.layout.ById<CVxListWnd>(100);
    CVxWindow *control = host.layout.ById(7);
    // Drops the notices sent so far, so that Take returns just the request made on the next line.
    host.notices.clear();
    // The rectangle passed in is item-local. On its way up it is moved by the item's place in the
    // list and then by the list's place in the host.
    control->NotifyInvalidateRect(control->Rect());
    auto asked = host.Take(kNotifyInvalidateRect);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::uint32_t(asked[0].fields[0]), list->Handle()) << "the list asks for itself";
    // The fields are the list's handle and then the rectangle: 5,5,45,25 moved by the list's
    // origin (10, 20) gives 15,25,55,45.
    EXPECT_EQ(asked[0].fields, (std::vector<std::int32_t>{std::int32_t(list->Handle()), 15, 25, 55, 45}));
    // Scrolled by 20 the control reaches above the list: the request is cut.
    list->SetScrollPos(20, true);
    host.notices.clear();
    control->NotifyInvalidateRect(control->Rect());
    asked = host.Take(kNotifyInvalidateRect);
    ASSERT_EQ(asked.size(), 1u);
    // Scrolled by 20 the control would cover y 5..25 in the host. The part above the list's top
    // edge at 20 is cut off, and the bottom stays at 25.
    EXPECT_EQ(asked[0].fields, (std::vector<std::int32_t>{std::int32_t(list->Handle()), 15, 20, 55, 25}));
}

TEST(ToolkitListWnd, PointerTrackingIsForwardedToTheControlUnderThePoint)
{
    // The message numbers are read from VxTrackMessages, not written as constants here. The test
    // needs them to be non-zero and track to differ from release, or the recorded messages could
    // not be told apart.
    const VxTrackMessages &t = VxTrackMessages::Get();
    ASSERT_NE(t.track, 0u);
    EXPECT_NE(t.track, t.release);
    const std::string items = "<listitem height=\"30\"><probe id=\"1\" pos=\"10,0,40,20\"/></listitem>"
                              "<listitem height=\"30\"><probe id=\"2\" pos=\"10,0,40,20\"/></listitem>";
    Layout l(ListXml("pos=\"10,20,110,80\"", items).c_str(), 200, 200, nullptr, &g_creator);
    CVxListWnd *list = ListOf(l);
    auto *first = l.ById<Probe>(1), *second = l.ById<Probe>(2);
    ASSERT_TRUE(first && second);
    // Packs a point as the tracking messages carry it in wParam, with x in the low word and y in
    // the high word.
    auto word = [](int x, int y) { return std::uint32_t(fmwin::MAKELPARAM(x, y)); };
    // Over the second item's probe: its item-local point.
    list->SendMessage(t.track, word(10 + 20, 20 + 30 + 8), 0);
    // The host point (30, 58) is list-local (20, 38), and the second item starts at 30, which
    // gives (20, 8). The probe's own offset of 10 is not subtracted, so the point is relative to
    // the item, not to the control.
    EXPECT_EQ(second->Received(t.track), (std::vector<std::uint32_t>{word(20, 8)}));
    EXPECT_EQ(list->Tracked(), Item(list, 1));
    // Moving to the first item releases the second one's probe first.
    list->SendMessage(t.track, word(10 + 25, 20 + 5), 0);
    // The release carries 0 instead of a point. Without it the second probe would go on believing
    // that the pointer is over it.
    EXPECT_EQ(second->Received(t.release), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(first->Received(t.track), (std::vector<std::uint32_t>{word(25, 5)}));
    // End goes to the tracked control with the point translated, then it is forgotten.
    list->SendMessage(t.end, word(10 + 30, 20 + 6), 0);
    EXPECT_EQ(first->Received(t.end), (std::vector<std::uint32_t>{word(30, 6)}));
    EXPECT_EQ(list->Tracked(), nullptr);
    // With nothing tracked any more a second end has no receiver, so the probe's count stays at 1.
    list->SendMessage(t.end, word(10 + 30, 20 + 6), 0);
    EXPECT_EQ(first->Received(t.end).size(), 1u);
    // Release passes on unchanged.
    list->SendMessage(t.track, word(10 + 25, 20 + 5), 0);
    list->SendMessage(t.release, 0, 0);
    EXPECT_EQ(first->Received(t.release).size(), 1u);
    // The item keeps its own tracked control besides the list's tracked item, and the release has
    // to clear that one too.
    EXPECT_EQ(Item(list, 0)->Tracked(), nullptr);
}

TEST(ToolkitListWnd, PaintsItemsWhereTheyAreAndTheThumbOverThem)
{
    // The colours differ from one another and from the white background, so a single pixel tells
    // which item, the thumb or nothing was painted there.
    const char *items = "<listitem height=\"30\" crbg=\"C04020\"/><listitem height=\"40\" crbg=\"2060C0\"/>"
                        "<listitem height=\"50\" crbg=\"30A050\"/>"
                        "<listscrollbar color_bar=\"FF102030\" barwidth=\"11\"/>";
    Layout l(ListXml("pos=\"10,20,110,80\"", items).c_str(), 200, 100, nullptr, &g_creator);
    CVxListWnd *list = ListOf(l);
    EXPECT_EQ(list->ScrollBar()->BarColour(), 0xFF102030u) << "the bar element styles the bar";
    // At position 20 the items cover host y 0..30, 30..70 and 70..120, and the list shows 20..80
    // of that.
    list->SetScrollPos(20, true);
    Surface s(200, 100);
    l.Paint(s.dc);
    EXPECT_EQ(s.rgb(50, 25), 0xC04020u) << "the first item, 20 pixels scrolled away";
    EXPECT_EQ(s.rgb(50, 35), 0x2060C0u);
    EXPECT_EQ(s.rgb(50, 75), 0x30A050u) << "the third item, cut at the list's edge";
    EXPECT_EQ(s.rgb(50, 85), 0xFFFFFFu) << "nothing below the list";
    EXPECT_EQ(s.rgb(5, 40), 0xFFFFFFu) << "nothing left of it";
    // Thumb: position 20 of 60 with 30 of 60 pixels: list-local 10..40, x 91..98.
    EXPECT_EQ(s.rgb(10 + 94, 20 + 25), 0x102030u);
    // List-local y 45 is below the thumb's end at 40 and still inside the bar's column, so the bar
    // leaves its track unpainted there.
    EXPECT_EQ(s.rgb(10 + 94, 20 + 45), 0x2060C0u) << "below the thumb the item shows";
    const QString out = QStringLiteral(FM_BINARY_DIR "/screenshots/listwnd.png");
    // Saving an image does not create missing directories, so the folder has to exist first.
    QDir().mkpath(QFileInfo(out).absolutePath());
    EXPECT_TRUE(s.bmp->image.save(out));
}

TEST(ToolkitListWnd, TheUpdatersCreatorChainMakesTheListAndItsChildren)
{
    // A fresh creator starts with an empty list of asked tags. The shared g_probes would already
    // hold tags from other tests.
    ProbeCreator next;
    CVxControlCreator creator(&next);
    // The created control is destroyed at the end of the statement, so the cast result may be
    // compared with null but not kept.
    EXPECT_NE(dynamic_cast<CVxListWnd *>(creator.CreateControl("listwnd").get()), nullptr);
    EXPECT_NE(dynamic_cast<CVxListItem *>(creator.CreateControl("listitem").get()), nullptr);
    EXPECT_NE(dynamic_cast<CVxWindowScollBar *>(creator.CreateControl("listscrollbar").get()), nullptr);
    EXPECT_TRUE(next.asked.empty()) << "the chain's own rows";
    // Upper case is not one of its tags: the next creator is asked (and makes nothing).
    EXPECT_EQ(next.CreateControl("LISTWND"), nullptr);
    next.asked.clear();
    EXPECT_EQ(creator.CreateControl("LISTWND"), nullptr);
    EXPECT_EQ(next.asked, (std::vector<std::string>{"LISTWND"}));

    // Children of a list element reach the same chain: a shape of the chain
    // and, through it, a tag only the next creator knows.
    next.asked.clear();
    // No listscrollbar is written here, so the bar checked below is one the list makes for itself.
    // The rundrect and the probe lie inside an item, which shows that nested children reach the
    // creator too.
    Layout l(R"(<dlg><listwnd id="100" pos="0,0,100,60"><listitem id="1" height="30">
                 <rundrect id="6" pos="0,0,20,20"/><probe id="5" pos="30,0,50,20"/><mystery id="4"/></listitem>
                 <listitem id="2" height="40"/></listwnd></dlg>)",
             200, 200, nullptr, &creator);
    CVxListWnd *list = ListOf(l);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(dynamic_cast<CVxRoundRect *>(l.ById(6)), nullptr) << "a rundrect inside an item";
    EXPECT_NE(dynamic_cast<Probe *>(l.ById(5)), nullptr);
    EXPECT_NE(list->ScrollBar(), nullptr);
    // The next creator is asked in document order and just for the two tags the chain does not
    // know. The rundrect is missing from the list because the chain makes it itself.
    EXPECT_EQ(next.asked, (std::vector<std::string>{"probe", "mystery"}))
        << "the list, its items and its bar came from the chain's own rows";
}
