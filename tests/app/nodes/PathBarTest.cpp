// The path bar over real node paths: an NTFS image filled through ntfs-3g is
// scanned by the engine, its records are placed in a FileSystemMgr as the
// result intake does, and the bar shows and activates their paths. Layout
// cases (elision, overflow, separators) need no scan and run everywhere.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FmResources.h"
#include "FmTestSupport.h"
#include "MMenu.h"
#include "MPathFrame.h"
#include "MScanAnimation.h"
#include "ScanTestSupport.h"

using namespace scantest;

namespace {

// A 60-character folder name is far wider than 180 pixels at 12 pixels.
const char *const kLongName = "Holiday photos from the summer in the mountains with family";

// Fills the image under a temporary name and renames it only after the unmount, so a run that
// stops halfway under set -eu leaves no half-written image at the final name. The exit trap
// unmounts before it deletes the work folder, because rm would otherwise descend into the mounted
// volume.
const char *const kScript = R"(set -eu
img=$1; long=$2; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 16M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Crumbs "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
d="$mnt/Alpha/Beta two/$long/Gamma"
mkdir -p "$d"
printf 'report' > "$d/report.txt"
umount "$mnt"
mv "$img.tmp" "$img"
)";

// Both pointers come out of mgr and stay null when the scan gives no file; why then receives the
// reason.
struct Scanned {
    FileSystemMgr mgr;
    FileNodeFT *file = nullptr;   // .../Gamma/report.txt
    FileNodeFT *gamma = nullptr;  // its folder
    QString why;
};

// Scans at most once per process and hands each caller the same static result. The flag is set
// before the work starts, so a failed scan is not tried again and later callers find the same null
// nodes and the same reason.
Scanned &ScanOnce()
{
    static Scanned s;
    static bool done = false;
    if (done)
        return s;
    done = true;
    RecordingSink sink;
    IMDevice *device = ScanNtfsFixture(kScript, "app_path_bar_ntfs.img", {kLongName}, &sink, &s.why);
    if (!device)
        return s;
    IMFileManager *fm = device->GetFileManager();
    MFileID fileId = 0;
    const QHash<MFileID, QString> files = EngineFiles(fm);
    // Zero stands for "not found" here. The suffix includes the folder name, so a report.txt
    // elsewhere would not match.
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it.value().endsWith("/Gamma/report.txt"))
            fileId = it.key();
    if (!fileId) {
        s.why = "the scan did not list report.txt";
        return s;
    }
    // The file with every ancestor, root first, as the result intake places it.
    QList<MFileID> chain{fileId};
    MFileID cur = fileId, parent = 0;
    // Climbs from report.txt through Gamma, the long-named folder, Beta two and Alpha until there
    // is no parent left. Prepending each one leaves the chain with the topmost folder first.
    while (fm->GetParent(cur, &parent) && parent) {
        chain.prepend(parent);
        cur = parent;
    }
    MFileID above = 0;
    // Each id is placed under the one added just before it, and the first gets 0 as its parent.
    // After the loop s.file is therefore the last of the chain, the node of report.txt.
    for (MFileID id : chain) {
        s.file = s.mgr.addNode(above, id);
        above = id;
    }
    s.gamma = s.file ? s.file->parent : nullptr;
    return s;
}

// A macro rather than a call, because it brings s into the body of the test that uses it.
#define REQUIRE_SCAN(s) FM_REQUIRE_SCAN(s, ScanOnce())

// A bar as the scan window builds it, `width` pixels wide and 32 high.
std::unique_ptr<MPathFrame> MakeBar(int width)
{
    FmInitResources();
    auto bar = std::make_unique<MPathFrame>();
    bar->setRootIcon(":/images/list_disk_20.png");
    bar->setFolderIcon(":/images/folder_20.png");
    bar->setSeparatorIcon(":/images/right_arrow_normal.png");
    bar->resize(width, 32);
    return bar;
}

// A bar showing the scanned file's path as the scan window shows it: the
// manager's path of the node, and the manager as the path source.
std::unique_ptr<MPathFrame> BarForFile(Scanned &s, int width, QString *path)
{
    // Fills the caller's string, which setPath reads below, so this has to run first. The caller
    // can then name the path in its failure messages.
    s.mgr.nodePath(path, s.file);
    auto bar = MakeBar(width);
    bar->setPath(s.file, *path);
    bar->setPathSource(&s.mgr);
    return bar;
}

// Every node the bar reported, in order.
struct Reports {
    explicit Reports(MPathFrame *bar)
    {
        // Without a receiver object the connection lasts as long as the bar, and the lambda holds
        // this. A Reports object must therefore stay where it is, and stay alive, while the bar
        // can still emit.
        QObject::connect(bar, &MPathFrame::pathChange, [this](FileNodeFT *node) { nodes << node; });
    }
    QList<FileNodeFT *> nodes;
};

// These are the texts as drawn, so a shortened name comes back with its ellipsis; the full name is
// in the button's MPathButtonData.
QStringList ButtonTexts(const MPathFrame &bar)
{
    QStringList texts;
    for (QPushButton *b : bar.componentButtons())
        texts << b->text();
    return texts;
}

QStringList MenuTexts(MPathFrame *bar)
{
    QStringList texts;
    // Nothing opens the menu in these tests, so it is filled by hand before its actions are read.
    bar->fillMenu();
    for (QAction *a : bar->overflowMenu()->actions())
        texts << a->text();
    return texts;
}

// Tests compare pixel widths exactly against these metrics, so family and size must stay equal to
// what the bar measures its buttons with.
QFontMetrics BarMetrics(const MPathFrame &bar)
{
    QFont font(bar.font().family());
    font.setPixelSize(12);
    return QFontMetrics(font);
}

TEST(PathBar, AnEmptyPathShowsTheRootIconAndNoButton)
{
    auto bar = MakeBar(600);
    bar->resetPath();
    EXPECT_TRUE(bar->components().isEmpty());
    EXPECT_TRUE(bar->componentButtons().isEmpty());
    EXPECT_EQ(bar->overflowButton(), nullptr);
    const QList<QLabel *> labels = bar->findChildren<QLabel *>();
    // A single label means that no separator was made either.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_FALSE(labels.first()->pixmap(Qt::ReturnByValue).isNull()) << "the root icon";
}

TEST(PathBar, BothSlashKindsGiveTheSameComponents)
{
    struct Case {
        const char *path;
    };
    const QStringList expected{"C:", "Users", "Ann", "Pictures"};
    // The third path mixes both slashes, doubles one and ends in one. Empty parts are dropped, so
    // it still gives four components.
    for (const Case &c : {Case{"C:\\Users\\Ann\\Pictures"}, Case{"C:/Users/Ann/Pictures"},
                          Case{"C:\\Users/Ann\\\\Pictures\\"}}) {
        auto bar = MakeBar(800);
        // Without a node the components come from the text alone, which is enough for layout.
        bar->setPath(nullptr, c.path);
        EXPECT_EQ(bar->components(), expected) << c.path;
        EXPECT_EQ(ButtonTexts(*bar), expected) << c.path;
        EXPECT_EQ(bar->overflowButton(), nullptr) << c.path;
    }
}

TEST(PathBar, ButtonsAreFlatTextOnTheBar)
{
    // Inside a white panel whose own sheet is in force before the bar's, as
    // in the scan window.
    QWidget panel;
    panel.setObjectName("panel");
    panel.setStyleSheet("#panel { background: #FFFFFF; } QLabel { color: #666666; }");
    auto bar = MakeBar(400);
    // The panel becomes the bar's parent although the unique_ptr owns the bar. That works because
    // bar is declared after panel: it is destroyed first and leaves the panel's children before
    // the panel deletes them.
    bar->setParent(&panel);
    bar->setPath(nullptr, "Disk/Folder");
    EXPECT_TRUE(bar->styleSheet().contains("QPushButton#MPathButton")) << bar->styleSheet().toStdString();
    panel.resize(400, 32);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QPushButton *b = bar->componentButtons().first();
    // The button's rectangle is used in the panel's coordinates, which holds while the bar sits at
    // the panel's top left corner.
    const QImage shot = panel.grab(b->geometry()).toImage();
    // No frame: the button's edge shows the bar's white.
    EXPECT_EQ(shot.pixel(0, shot.height() / 2), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(shot.width() / 2, 0), qRgb(255, 255, 255));
}

TEST(PathBar, AWideComponentIsElidedTo180PixelsButKeepsItsFullName)
{
    auto bar = MakeBar(900);
    const QFontMetrics fm = BarMetrics(*bar);
    QString wide = QString::fromLatin1(kLongName);
    // Font widths differ between machines, so the name grows until it is at least 300 pixels wide
    // and clearly over the limit.
    while (fm.horizontalAdvance(wide) < 300)
        wide += " more";
    bar->setPath(nullptr, "D:/" + wide + "/x");
    const QList<QPushButton *> buttons = bar->componentButtons();
    ASSERT_EQ(buttons.size(), 3);
    const QString shown = buttons[1]->text();
    // U+2026 is the single-character ellipsis, not three dots.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(fm.horizontalAdvance(shown), MPathFrame::kMaxComponentWidth);
    EXPECT_EQ(buttons[1]->width(), fm.horizontalAdvance(shown) + MPathFrame::kTextMargin);
    auto *data = buttons[1]->findChild<MPathButtonData *>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text, wide);
    // Indexes count from 0 along the whole path: "D:" is 0, the wide name 1 and "x" 2.
    EXPECT_EQ(data->index, 1);
}

TEST(PathBar, AnOverflowMovesTheLeadingComponentsIntoTheMenu)
{
    const QStringList parts{"Volume", "Projects", "Fennmark", "Sources", "Widgets", "Toolkit"};
    // This bar is wide enough for everything and only serves to measure the buttons, so the narrow
    // bar's width follows from the font in use.
    auto probe = MakeBar(2000);
    probe->setPath(nullptr, parts.join('/'));
    const QList<QPushButton *> all = probe->componentButtons();
    ASSERT_EQ(all.size(), parts.size());
    EXPECT_EQ(probe->overflowButton(), nullptr) << "2000 pixels hold the whole path";
    const int sep = QPixmap(":/images/right_arrow_normal.png").width();
    const int folder = QPixmap(":/images/folder_20.png").width();
    const int arrow = QPixmap(":/images/left_double_arrow_hover.png").width();
    const int trailing = all.last()->width() + all[all.size() - 2]->width() + 2 * sep;
    // Room for the last two components after the folder icon and the double arrow.
    auto bar = MakeBar(folder + arrow + 18 + trailing);
    bar->setPath(nullptr, parts.join('/'));
    ASSERT_NE(bar->overflowButton(), nullptr);
    // Asks isHidden because the bar itself is never shown, and isVisible would be false for its
    // children in that case.
    EXPECT_FALSE(bar->overflowButton()->isHidden());
    EXPECT_EQ(bar->shownCount(), 2);
    // Of the six parts, numbers 4 and 5 (Widgets, Toolkit) keep their buttons, and 0 to 3 go to
    // the menu in path order.
    EXPECT_EQ(ButtonTexts(*bar), parts.mid(4));
    EXPECT_EQ(MenuTexts(bar.get()), parts.mid(0, 4)) << "the first component is in the menu";
}

TEST(PathBar, ALastComponentWiderThanTheRoomShowsNoButton)
{
    // The long name does not fit into 120 pixels even when shortened, so the bar shows no
    // component at all and the menu takes all three, the last one included.
    auto bar = MakeBar(120);
    const QStringList parts{"Disk", "Folder", QString::fromLatin1(kLongName)};
    bar->setPath(nullptr, parts.join('\\'));
    ASSERT_NE(bar->overflowButton(), nullptr);
    EXPECT_EQ(bar->shownCount(), 0);
    EXPECT_TRUE(bar->componentButtons().isEmpty());
    EXPECT_EQ(MenuTexts(bar.get()), parts);
}

TEST(PathBar, ClickingAComponentReportsTheNodeOfThatFolder)
{
    REQUIRE_SCAN(s);
    QString path;
    // 3000 pixels leave room for a button per component, so that counting from the end matches the
    // node's ancestors.
    auto bar = BarForFile(s, 3000, &path);
    const QList<QPushButton *> buttons = bar->componentButtons();
    // Alpha, Beta two, the long name, Gamma and report.txt make at least five.
    ASSERT_GE(buttons.size(), 5) << path.toStdString();
    Reports spy(bar.get());
    struct Case {
        int fromEnd;
        FileNodeFT *expected;
    };
    // The last component is the shown node itself; each step left is one parent up.
    for (const Case &c : {Case{1, s.file}, Case{2, s.gamma}, Case{3, s.gamma->parent},
                          Case{int(buttons.size()), s.mgr.topLevelNodes()->first()}}) {
        spy.nodes.clear();
        // The buttons were fetched once before the loop, so a click must not rebuild the bar.
        QTest::mouseClick(buttons[buttons.size() - c.fromEnd], Qt::LeftButton);
        ASSERT_EQ(spy.nodes.size(), 1) << "component " << c.fromEnd << " from the end";
        EXPECT_EQ(spy.nodes[0], c.expected) << "component " << c.fromEnd << " from the end";
    }
}

TEST(PathBar, AMenuEntryReportsItsFolderAndAForeignPathReportsNothing)
{
    REQUIRE_SCAN(s);
    QString path;
    auto bar = BarForFile(s, 260, &path);
    ASSERT_NE(bar->overflowButton(), nullptr) << "the long folder name overflows 260 pixels";
    bar->fillMenu();
    const QList<QAction *> entries = bar->overflowMenu()->actions();
    ASSERT_FALSE(entries.isEmpty());
    Reports spy(bar.get());
    // The first entry is the first component of the path, hence the top-level node.
    entries.first()->trigger();
    ASSERT_EQ(spy.nodes.size(), 1);
    EXPECT_EQ(spy.nodes[0], s.mgr.topLevelNodes()->first());

    // The same folders under another volume name: no ancestor matches.
    auto other = MakeBar(3000);
    // The node is the right one but the text is not: each component's path now starts with
    // "Elsewhere", so even the last button finds no node to report.
    other->setPath(s.file, "Elsewhere/" + path);
    other->setPathSource(&s.mgr);
    Reports otherSpy(other.get());
    const QList<QPushButton *> otherButtons = other->componentButtons();
    ASSERT_GE(otherButtons.size(), 3);
    for (QPushButton *b : otherButtons)
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(otherSpy.nodes.isEmpty());
}

TEST(PathBar, ClearingRemovesTheButtonsButKeepsThePath)
{
    auto bar = MakeBar(800);
    bar->setPath(nullptr, "E:/a/b");
    ASSERT_EQ(bar->componentButtons().size(), 3);
    bar->clearPath();
    EXPECT_TRUE(bar->componentButtons().isEmpty());
    // No events run in between, so the separator labels must be gone when clearPath returns; a
    // deferred deletion would still be found here.
    EXPECT_TRUE(bar->findChildren<QLabel *>().isEmpty());
    EXPECT_EQ(bar->components(), (QStringList{"E:", "a", "b"}));
}

TEST(ScanAnimationCaption, ShowsThePathTheEngineLookedAtLastAndKeepsIt)
{
    REQUIRE_SCAN(s);
    RecordingSink sink;
    MCallBack cb(&sink);
    cb.SetPathFilter("/nowhere"); // every path checked is handed to the animation
    MScanAnimation a;
    a.setCallBack(&cb);
    a.setScanType(1);
    a.resize(900, 300);
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    // The ticks are sent by hand, one full caption period, so the test need not wait for real
    // time.
    for (int i = 0; i < MScanAnimation::kPathEveryTicks; ++i)
        a.slotTimeOut();
    EXPECT_EQ(a.caption(), QString("Delete scanning")) << "no path reported yet";
    // This call does two jobs: it confirms that the path lies outside the filter, and it makes
    // that path the latest one the animation can show.
    EXPECT_TRUE(cb.IsFilteredOut(s.file->fileId));
    const QString path = FileSystemMgr::filePathById(s.file->fileId);
    ASSERT_TRUE(path.endsWith("report.txt")) << path.toStdString();
    for (int i = 0; i < MScanAnimation::kPathEveryTicks; ++i)
        a.slotTimeOut();
    EXPECT_EQ(a.caption(), "Scanning: " + path);
    for (int i = 0; i < 3 * MScanAnimation::kPathEveryTicks; ++i)
        a.slotTimeOut();
    EXPECT_EQ(a.caption(), "Scanning: " + path) << "no newer path: the last one stays";
}

} // namespace

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
