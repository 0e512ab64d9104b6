// The custom-format page with the real engine: the built-in and learnt type
// trees, learning from generated samples into "custom.txt" and carving the
// planted files back from a FAT32 image made by mkfs.vfat and mtools; the hex
// search against `grep -obUaP`; the sector viewer in device and file mode
// (fragmented FAT32 file checked against istat, a 2 TiB sparse loop disk).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <cstring>
#include <sys/stat.h>
#include <limits>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "CustomRecoFormats.h"
#include "FailingDisk.h"
#include "FakeFileManager.h"
#include "FmTestSupport.h"
#include "MCheckBox.h"
#include "MDeviceView.h"
#include "MFindHex.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TabPageCustomFmtReco.h"
#include "krinto/Krinto.h"
#include "mhex/MHex.h"

using namespace scantest;

namespace {

bool WaitFor(const std::function<bool()> &done, int ms = 60000) { return fmtest::WaitFor(done, ms); }

// The engine's device of an image file (the whole file, disk or partition image).
IMDevice *ImageDevice(const QString &path)
{
    IMKrinto *root = MKrintoSDK::root();
    QString p = path;
    root->OpenImage(nullptr, &p);
    QList<IMDevice *> *units = nullptr;
    root->GetDeviceList(nullptr, &units, true);
    IMDevice *found = nullptr;
    for (IMDevice *d : units ? *units : QList<IMDevice *>()) {
        if (d->GetType() == 7 && QFileInfo(d->GetName()) == QFileInfo(path) && d->GetFirstChild())
            return d; // a disk image with its partitions
        if (!found && d->IsImage() && QFileInfo(d->GetPath()) == QFileInfo(path))
            found = d;
    }
    return found;
}

// A file of the invented format: a shared header, then bytes without zeros,
// a size that is a multiple of 8 (the carver ends a headerless format after
// the last non-zero 8-byte word, so such a file is carved to its exact size).
QByteArray QzxFile(quint32 seed, int size)
{
    QByteArray b("QZX\x01\x7f" "fennmark-sample", 20);
    QRandomGenerator rng(seed);
    while (b.size() < size)
        b.append(char(1 + rng.bounded(254)));
    return b;
}

bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file record the scan reported, through the managers of its ids: id to full path.
QHash<MFileID, QString> ScannedFiles(RecordingSink &sink)
{
    QSet<IMFileManager *> managers;
    for (MFileID id : sink.ids())
        if (IMFileManager *m = MKrintoSDK::root()->GetFileManagerFromFileID(id))
            managers.insert(m);
    QHash<MFileID, QString> all;
    for (IMFileManager *m : managers) {
        const auto files = EngineFiles(m);
        for (auto it = files.begin(); it != files.end(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

// Carved records sit in a folder named after their type ("…/png/…png");
// the volume's own records (deleted entries included) keep their folders.
bool Carved(const QString &path)
{
    const QFileInfo f(path);
    return f.dir().dirName().compare(f.suffix(), Qt::CaseInsensitive) == 0;
}

QByteArray FileData(MFileID id)
{
    IMFileManager *m = MKrintoSDK::root()->GetFileManagerFromFileID(id);
    const quint64 size = m->GetSize(id);
    QByteArray data(int(size), 0);
    const int unit = 4096;
    QByteArray buffer(int((size + unit - 1) / unit * unit), 0);
    if (!buffer.isEmpty() && !m->ReadFileData(id, 0, buffer.data(), quint32(buffer.size())))
        return QByteArray();
    return buffer.left(int(size));
}

void RunScan(IMDevice *device, int type, RecordingSink *sink)
{
    MKrintoSDK::root()->Reset();
    MCallBack cb(sink);
    ScanRunner runner(Engine::sdk, &cb);
    runner.start(device, type);
    while (!runner.wait(20))
        QCoreApplication::processEvents();
    WaitForQuietIntake(sink);
}

// The user's signature list in a folder of the test's own.
class FeatureDir {
public:
    FeatureDir() { qputenv("FM_FEATURE_DIR", dir.path().toUtf8()); }
    ~FeatureDir() { qunsetenv("FM_FEATURE_DIR"); }
    QString customTxt() const { return dir.filePath("custom.txt"); }
    QTemporaryDir dir;
};

} // namespace

// ---------------------------------------------------------------- hex search

TEST(HexSearch, PatternsOfTheThreeKinds)
{
    const struct {
        const char *text;
        int kind;
        QByteArray bytes;
    } cases[] = {
        {"AB", 1, QByteArray("\x41\x00\x42\x00", 4)}, {"414", 2, QByteArray("\x04\x14", 2)},
        {"abc", 2, QByteArray("\x0a\xbc", 2)},        {"Grüße", 0, QString("Grüße").toUtf8()},
        {"", 0, QByteArray()},
    };
    for (const auto &c : cases) {
        QByteArray p;
        ASSERT_TRUE(HexSearch::patternOf(c.text, c.kind, &p)) << c.text;
        EXPECT_EQ(p.toHex(), c.bytes.toHex()) << c.text;
    }
    QByteArray p;
    EXPECT_FALSE(HexSearch::patternOf("x", 3, &p));
}

TEST(HexSearch, TableAgreesWithGrep)
{
    FM_REQUIRE_TOOL("grep");
    QTemporaryDir dir;
    const QString image = dir.filePath("raw.img");
    HexSearch sized;
    sized.unit = 512;
    const qint64 block = sized.blockBytes(); // positions per read
    ASSERT_EQ(block % 512, 0);
    QByteArray data(int(block + 512 * 3), '\0'); // the last block is short
    QRandomGenerator rng(7);
    QByteArray long1000(1000, 0), otherLong(1000, 0);
    for (char &c : long1000)
        c = char(1 + rng.bounded(254));
    for (char &c : otherLong)
        c = char(1 + rng.bounded(254));
    auto plant = [&](qint64 at, const QByteArray &b) { data.replace(int(at), b.size(), b); };
    plant(51196, "STRADDLE");                            // across the first block border (51,200)
    plant(0, "XY");                                      // backward reaches position 0
    plant(1000, "XY");
    plant(7000, QByteArray("\x41\x00\x42\x00", 4));     // "AB" as UTF-16
    plant(9000, QByteArray("\x04\x14", 2));
    plant(11000, QByteArray("\x0a\xbc", 2));
    plant(51200 * 3 - 300, long1000);                    // 1,000 bytes across a border of 100 sectors
    plant(block - 4, "BORDERXX");                        // across the first read's border
    plant(block + 213, otherLong);                       // across the border of a search from 513
    plant(data.size() - 4, "ENDZ");                      // the final bytes
    ASSERT_TRUE(WriteFile(image, data));

    HexSearch base;
    base.total = data.size();
    base.unit = 512;
    base.read = [&data](qint64 position, char *dst, int length, QList<MReadGap> *unreadable) {
        unreadable->clear();
        if (position % 512 != 0)
            return false; // the search reads aligned only
        const QByteArray part = data.mid(int(position), length);
        std::memset(dst, 0, size_t(length));
        std::memcpy(dst, part.constData(), size_t(part.size()));
        return true;
    };
    auto grepFirst = [&](const QByteArray &pattern, qint64 from) -> qint64 {
        QString re;
        for (char c : pattern)
            re += QString("\\x%1").arg(uchar(c), 2, 16, QChar('0'));
        // grep reads lines: a pattern holding a newline byte is matched in NUL-separated records.
        const QString z = pattern.contains('\n') ? "z" : "";
        QByteArray out;
        fmtest::Run("sh", {"-c", "LC_ALL=C grep -obUaP" + z + " \"$1\" \"$2\" | tr '\\0' '\\n' | cut -d: -f1", "sh", re, image},
                    &out);
        for (const QByteArray &line : out.split('\n'))
            if (!line.isEmpty() && line.toLongLong() >= from)
                return line.toLongLong();
        return -1;
    };
    const struct {
        const char *name;
        QByteArray pattern;
        qint64 start;
        bool forward;
        qint64 expected;
    } cases[] = {
        {"straddles 51,200", "STRADDLE", 0, true, 51196},
        {"from its own start", "STRADDLE", 51196, true, 51196},
        {"after it: none", "STRADDLE", 51197, true, -1},
        {"backward skips a match within L-1 before start", "XY", 1001, false, 0},
        {"backward finds the match ending at start", "XY", 1002, false, 1000},
        {"backward reaches 0 when start - L is 0", "XY", 2, false, 0},
        {"UTF-16 AB", QByteArray("\x41\x00\x42\x00", 4), 0, true, 7000},
        {"hex 414", QByteArray("\x04\x14", 2), 0, true, 9000},
        {"hex abc", QByteArray("\x0a\xbc", 2), 0, true, 11000},
        {"empty forward", QByteArray(), 123, true, 123},
        {"empty backward", QByteArray(), 123, false, 123},
        {"1,000 bytes across a border", long1000, 0, true, 51200 * 3 - 300},
        {"1,000 bytes backward", long1000, qint64(data.size()), false, 51200 * 3 - 300},
        {"across the read border", "BORDERXX", 0, true, block - 4},
        {"across the read border backward", "BORDERXX", qint64(data.size()), false, block - 4},
        {"1,000 bytes across the border of an unaligned search", otherLong, 513, true, block + 213},
        {"the last bytes", "ENDZ", 51200, true, qint64(data.size()) - 4},
        {"the last bytes backward", "ENDZ", qint64(data.size()), false, qint64(data.size()) - 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HexSearch s = base;
        s.pattern = c.pattern;
        s.start = c.start;
        s.forward = c.forward;
        EXPECT_EQ(s.run(), c.expected);
        if (c.forward && !c.pattern.isEmpty() && c.pattern.size() < 100) {
            EXPECT_EQ(grepFirst(c.pattern, c.start), c.expected);
        }
    }
    HexSearch s = base;
    s.pattern = long1000;
    EXPECT_EQ(s.overlap(), 1024); // widened to the pattern, in whole units
}

// A medium of 0xFF bytes whose sector at 4096 cannot be read (its bytes come
// as zeros, listed unreadable), with readable zeros before it, touching it
// on both sides, and after it: a search for zeros matches only readable
// zeros, forward and backward, and never a run that reaches into the sector.
TEST(HexSearch, NoMatchOverlapsAnUnreadableStretch)
{
    QByteArray data(64 * 1024, char(0xFF));
    auto zeros = [&](qint64 at, int n) { data.replace(int(at), n, QByteArray(n, '\0')); };
    zeros(2000, 4);
    zeros(4094, 2);  // four zeros only together with the sector's first two
    zeros(4608, 3);  // and with its last one
    zeros(4096, 512); // what the bad sector reads as
    zeros(10000, 4);
    HexSearch base;
    base.total = data.size();
    base.unit = 512;
    base.pattern = QByteArray(4, '\0');
    base.read = [&data](qint64 position, char *dst, int length, QList<MReadGap> *unreadable) {
        unreadable->clear();
        const QByteArray part = data.mid(int(position), length);
        std::memset(dst, 0, size_t(length));
        std::memcpy(dst, part.constData(), size_t(part.size()));
        if (position < 4608 && position + length > 4096)
            unreadable->append({4096, 512});
        return true;
    };
    const struct {
        const char *name;
        qint64 start;
        bool forward;
        qint64 expected;
    } cases[] = {
        {"forward from the start", 0, true, 2000},
        {"forward past the sector", 2001, true, 10000},
        {"forward from inside the sector", 4200, true, 10000},
        {"backward to before the sector", 10000, false, 2000},
        {"backward from inside the sector", 4400, false, 2000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HexSearch s = base;
        s.start = c.start;
        s.forward = c.forward;
        EXPECT_EQ(s.run(), c.expected);
    }
}

// ---------------------------------------------------------------- type lists

TEST(CustomFormats, DefaultTreeGroupsBuiltInTypesByCategory)
{
    ASSERT_TRUE(Engine::ok);
    CustomRecoDefaultFmt tab;
    tab.initPage();
    QTreeWidget *tree = tab.tree();
    ASSERT_TRUE(WaitFor([&] { return tree->topLevelItemCount() > 0; }));
    QList<QStringList> rows;
    ASSERT_TRUE(MKrintoSDK::root()->GetDeepTypeList(&rows, true, false));
    const QMap<int, FormatGroup> groups = CustomRecoCustomFmt::groupRows(rows);
    ASSERT_EQ(tree->topLevelItemCount(), groups.size());
    int i = 0;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it, ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        EXPECT_EQ(top->data(0, 256).toUInt(), uint(it.key()));
        EXPECT_EQ(top->text(0), CustomRecoDefaultFmt::categoryName(it.key()));
        ASSERT_EQ(top->childCount(), it->extensions.size());
        EXPECT_EQ(top->child(0)->text(0), it->extensions.first());
    }
    const QStringList captions{"Other", "Image", "Video", "Music", "Document", "Archive"};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(CustomRecoDefaultFmt::categoryName(n), captions[n]);
    EXPECT_EQ(CustomRecoDefaultFmt::categoryName(252), "Customize");
    EXPECT_EQ(CustomRecoDefaultFmt::categoryName(17), "Other");

    // Ticking children sets the category and the select-all box.
    QTreeWidgetItem *first = tree->topLevelItem(0);
    ASSERT_GE(first->childCount(), 1);
    for (int c = 0; c < first->childCount(); ++c)
        first->child(c)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(first->checkState(0), Qt::Checked);
    if (tree->topLevelItemCount() > 1) {
        EXPECT_EQ(tab.selectAll()->checkState(), Qt::PartiallyChecked);
    }
    EXPECT_EQ(tab.checkedFileTypes(), groups.first().extensions);
    if (first->childCount() > 1) {
        first->child(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(first->checkState(0), Qt::PartiallyChecked);
        EXPECT_EQ(tab.selectAll()->checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(tab.checkedFileTypes().contains(groups.first().extensions.first()));
    }
    EXPECT_TRUE(tab.hasCheckedItem());
    // A click on a partly set select-all box checks everything.
    tab.selectAll()->click();
    EXPECT_EQ(tab.selectAll()->checkState(), Qt::Checked);
    QStringList every;
    for (const FormatGroup &g : groups)
        every << g.extensions;
    EXPECT_EQ(tab.checkedFileTypes(), every);
    tab.selectAll()->click();
    EXPECT_FALSE(tab.hasCheckedItem());
}

TEST(CustomFormats, UserTreeIsFlatForOneNumberAndNestedForSeveral)
{
    CustomRecoCustomFmt tab;
    tab.initPage();
    EXPECT_TRUE(tab.treeContainer()->isHidden());
    tab.onExtFileNamesUpdatedSlot0(false, new QList<QStringList>{{"aaa", "x", "252"}});
    EXPECT_TRUE(tab.treeContainer()->isHidden()); // a failed run changes nothing
    tab.onExtFileNamesUpdatedSlot0(true, new QList<QStringList>{{"aaa", "first", "252"}, {"bad", "row"},
                                                                 {"bbb", "second", "252"}});
    EXPECT_FALSE(tab.treeContainer()->isHidden());
    ASSERT_EQ(tab.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(tab.tree()->topLevelItem(0)->text(0), "aaa");
    EXPECT_EQ(tab.tree()->topLevelItem(1)->childCount(), 0);
    tab.tree()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(tab.checkedFileTypes(), QStringList{"bbb"});
    EXPECT_EQ(tab.selectAll()->checkState(), Qt::PartiallyChecked);

    tab.onExtFileNamesUpdatedSlot0(true, new QList<QStringList>{{"ccc", "c", "252"}, {"ddd", "d", "7"},
                                                                 {"eee", "e", "x"}});
    ASSERT_EQ(tab.tree()->topLevelItemCount(), 3); // numbers 0, 7, 252 ascending
    EXPECT_EQ(tab.tree()->topLevelItem(0)->text(0), "e");
    EXPECT_EQ(tab.tree()->topLevelItem(2)->text(0), "c");
    EXPECT_EQ(tab.tree()->topLevelItem(2)->child(0)->text(0), "ccc");
    tab.tree()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(tab.tree()->topLevelItem(2)->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(tab.checkedFileTypes(), QStringList{"ccc"}); // the children, not the caption
}

// Veskar runs as root for the user at the desktop: the sample folder dialog
// opens in that user's Documents (as that user's user-dirs.dirs names it),
// or in that user's home when there is no such folder; never in root's.
TEST(CustomFormats, SampleFolderDialogOpensInTheDesktopUsersDocuments)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("useradd");
    QTemporaryDir base;
    ::chmod(QFile::encodeName(base.path()).constData(), 0755);
    const QString home = base.filePath("home");
    fmtest::TestAccount account("samples", home);
    ASSERT_TRUE(account.ok());
    QDir().mkpath(home + "/.config");
    QDir().mkpath(home + "/Unterlagen");
    QFile dirs(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Unterlagen\"\n");
    dirs.close();
    ASSERT_EQ(fmtest::Run("chown", {"-R", QStringLiteral("%1:%2").arg(account.uid()).arg(account.gid()), home}), 0);
    // Root's own home holds a Documents folder too: the one not to open.
    QTemporaryDir rootHome;
    QDir().mkpath(rootHome.filePath("Documents"));
    const fmtest::RestoredEnv keepHome("HOME"), keepConfig("XDG_CONFIG_HOME"), keepSudo("SUDO_UID"),
        keepPkexec("PKEXEC_UID");
    qputenv("HOME", QFile::encodeName(rootHome.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("SUDO_UID");
    qputenv("PKEXEC_UID", QByteArray::number(account.uid()));

    QStringList opened;
    const auto keepDialog = CustomRecoCustomFmt::askFolder;
    CustomRecoCustomFmt::askFolder = [&](QWidget *, const QString &start) {
        opened << start;
        return QString(); // cancelled
    };
    CustomRecoCustomFmt tab;
    tab.initPage();
    QTest::mouseClick(tab.folderButton(), Qt::LeftButton);
    EXPECT_TRUE(tab.folderButton()->isEnabled()); // a cancelled dialog gives the button back
    ASSERT_TRUE(QDir(home + "/Unterlagen").removeRecursively());
    QTest::mouseClick(tab.folderButton(), Qt::LeftButton);
    CustomRecoCustomFmt::askFolder = keepDialog;
    EXPECT_EQ(opened.join(" | ").toStdString(), (home + "/Unterlagen | " + home).toStdString());
}

// ---------------------------------------------------------------- the page

TEST(CustomFormats, PageStepsAndTips)
{
    ASSERT_TRUE(Engine::ok);
    QStringList tips;
    TabPageCustomFmtReco::showTip = [&](TabPageCustomFmtReco *, const QString &t) { tips << t; };
    TabPageCustomFmtReco page;
    page.resize(1000, 700);
    page.show();
    EXPECT_EQ(page.tabWidget()->currentIndex(), 1);
    EXPECT_TRUE(page.tipContainer()->isHidden());
    page.tabWidget()->setCurrentIndex(0);
    EXPECT_FALSE(page.tipContainer()->isHidden());
    page.tabWidget()->setCurrentIndex(1);
    EXPECT_TRUE(page.tipContainer()->isHidden());

    page.nextButton()->click();
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips.last(), "Please select the sample folder to restore");
    page.tabWidget()->setCurrentIndex(0);
    page.nextButton()->click();
    EXPECT_EQ(tips.last(), "Please select the file type you want to recover");
    EXPECT_TRUE(page.isFirstStep());

    QTreeWidget *tree = page.defaultFormats()->tree();
    ASSERT_TRUE(WaitFor([&] { return tree->topLevelItemCount() > 0; }));
    ASSERT_GE(tree->topLevelItem(0)->childCount(), 1);
    tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    page.nextButton()->click();
    EXPECT_EQ(tips.size(), 2);
    EXPECT_FALSE(page.isFirstStep());
    EXPECT_TRUE(page.tabWidget()->isHidden());
    EXPECT_FALSE(page.scrollArea()->isHidden());
    EXPECT_EQ(page.nextButton()->text(), "last");

    QStringList handed;
    TabPageCustomFmtReco::setScanFileType = [&](const QStringList &t) { handed = t; };
    QList<int> requests;
    QObject::connect(&page, &TabPageBase::onClickPartitions, &page,
                     [&](QList<const SdkWrapper::PartitionInfo *>, MScanType type) {
                         EXPECT_EQ(handed.size(), 1) << "the types reach the engine before the scan request";
                         requests << int(type);
                     });
    page.onClickPartitionsSlots({}, ScanType_Feature);
    EXPECT_EQ(handed, QStringList{tree->topLevelItem(0)->child(0)->text(0)});
    EXPECT_EQ(requests, QList<int>{int(ScanType_Feature)});

    page.nextButton()->click();
    EXPECT_TRUE(page.isFirstStep());
    EXPECT_EQ(page.nextButton()->text(), "next");
    page.nextButton()->click();
    page.onHide();
    EXPECT_TRUE(page.isFirstStep());
    EXPECT_FALSE(page.tabWidget()->isHidden());
    EXPECT_TRUE(page.scrollArea()->isHidden());
    TabPageCustomFmtReco::showTip = nullptr;
}

// Learns two invented formats from generated sample folders (the second run
// keeps the first row), plants new files of one of them and PNG, JPEG and PDF
// files on a FAT32 image, deletes them, and carves with one type ticked.
TEST(CustomFormats, LearntFormatIsCarvedFromFat32)
{
    ASSERT_TRUE(Engine::ok);
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FeatureDir features;
    QTemporaryDir work;
    const QString qzxSamples = work.filePath("qzx"), wvbSamples = work.filePath("wvb");
    QDir().mkpath(qzxSamples);
    QDir().mkpath(wvbSamples);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(WriteFile(qzxSamples + QString("/s%1.qzx").arg(i), QzxFile(100 + i, 4000 + 808 * i)));
        QByteArray w = QzxFile(200 + i, 3000 + 96 * i);
        w.replace(0, 4, "WVB9");
        ASSERT_TRUE(WriteFile(wvbSamples + QString("/w%1.wvb").arg(i), w));
    }

    QList<QStringList> none;
    MKrintoSDK::root()->GetDeepTypeList(&none, false, true); // forget lists read from elsewhere
    ASSERT_TRUE(none.isEmpty());
    CustomRecoCustomFmt tab;
    tab.initPage();
    tab.learnFrom(wvbSamples);
    ASSERT_TRUE(WaitFor([&] { return !tab.busy() && tab.folderButton()->isEnabled(); }));
    ASSERT_TRUE(WaitFor([&] { return !tab.treeContainer()->isHidden(); }));
    const QByteArray firstList = ReadAll(features.customTxt());
    ASSERT_FALSE(firstList.isEmpty());
    tab.learnFrom(qzxSamples);
    ASSERT_TRUE(WaitFor([&] { return tab.tree()->topLevelItemCount() == 2 && tab.folderButton()->isEnabled(); }));
    const QByteArray secondList = ReadAll(features.customTxt());
    EXPECT_TRUE(secondList.startsWith(firstList)) << "earlier rows are kept";
    QStringList shown;
    for (int i = 0; i < tab.tree()->topLevelItemCount(); ++i) {
        EXPECT_EQ(tab.tree()->topLevelItem(i)->childCount(), 0); // one flat list
        shown << tab.tree()->topLevelItem(i)->text(0);
    }
    EXPECT_EQ(shown, (QStringList{"wvb", "qzx"}));

    // New files of the format and three known kinds, on a FAT32 image, deleted.
    const QString image = fmtest::FixtureDir() + "/customformat_fat32.img";
    QFile::remove(image);
    QList<QByteArray> planted;
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        planted << QzxFile(900 + i, 17952 + 4104 * i);
        names << QString("p%1.qzx").arg(i);
        ASSERT_TRUE(WriteFile(work.filePath(names.last()), planted.last()));
    }
    // A file of the format with a sector inside that looks like a last one
    // (data at its start, a zero word at its end, past the 1,024-byte
    // minimum): without an end marker the carver ends the file there, at
    // the last non-zero word, and lists it with that shorter size.
    QByteArray inner = QzxFile(950, 9000);
    inner.replace(3 * 512 + 512 - 16, 16, QByteArray(16, '\0'));
    const QByteArray innerCarved = inner.left(3 * 512 + 496);
    names << "p9.qzx";
    ASSERT_TRUE(WriteFile(work.filePath("p9.qzx"), inner));
    QList<QByteArray> pngs;
    for (int i = 0; i < 2; ++i) {
        QImage picture(160 + 40 * i, 120, QImage::Format_RGB32);
        QRandomGenerator rng(30 + i);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, rng.generate());
        ASSERT_TRUE(picture.save(work.filePath(QString("i%1.png").arg(i)), "PNG"));
        ASSERT_TRUE(picture.save(work.filePath(QString("j%1.jpg").arg(i)), "JPG"));
        pngs << ReadAll(work.filePath(QString("i%1.png").arg(i)));
        names << QString("i%1.png").arg(i) << QString("j%1.jpg").arg(i);
    }
    {
        QPdfWriter pdf(work.filePath("d0.pdf"));
        QPainter painter(&pdf);
        painter.drawText(100, 100, "a planted document");
    }
    names << "d0.pdf";
    // A deleted text file: the volume's own entry, and a type no scan below ticks but the last.
    ASSERT_TRUE(WriteFile(work.filePath("notes.txt"), QByteArray("a planted note\n").repeated(300)));
    names << "notes.txt";
    // 512-byte clusters keep 64 MiB a real FAT32 volume; a kept file of
    // zeros behind each planted one gives the headerless format its end.
    QString script = QString("set -eu\ncd '%1'\nrm -f '%2'\nmkfs.vfat -C -F 32 -S 512 -s 1 '%2' 65536 >/dev/null\n"
                             "head -c 8192 /dev/zero > zeros\n")
                         .arg(work.path(), image);
    for (const QString &n : names)
        script += QString("mcopy -i '%1' '%2' ::/\nmcopy -i '%1' zeros ::/z_%3.bin\n").arg(image, n).arg(names.indexOf(n));
    for (const QString &n : names)
        script += QString("mdel -i '%1' ::/%2\n").arg(image, n);
    QByteArray out;
    ASSERT_EQ(fmtest::Shell(script, &out), 0) << out.toStdString();

    IMDevice *device = ImageDevice(image);
    ASSERT_NE(device, nullptr);

    // Tick the learnt type on a page and hand it to the engine as the page does.
    for (int i = 0; i < tab.tree()->topLevelItemCount(); ++i)
        if (tab.tree()->topLevelItem(i)->text(0) == "qzx")
            tab.tree()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    QStringList ticked = tab.checkedFileTypes();
    ASSERT_EQ(ticked, QStringList{"qzx"});
    ASSERT_TRUE(MKrintoSDK::root()->SetScanFileType(&ticked));
    {
        RecordingSink sink;
        RunScan(device, ScanType_Feature, &sink);
        QList<QByteArray> carved;
        const auto files = ScannedFiles(sink);
        for (auto it = files.begin(); it != files.end(); ++it) {
            // Every file listed is of the ticked type, the volume's own entries too.
            EXPECT_TRUE(it.value().endsWith(".qzx", Qt::CaseInsensitive)) << it.value().toStdString();
            if (Carved(it.value()))
                carved << FileData(it.key());
        }
        EXPECT_EQ(carved.size(), planted.size() + 1);
        for (int i = 0; i < planted.size(); ++i)
            EXPECT_TRUE(carved.contains(planted[i])) << "planted file " << i << " carved byte-exact";
        // FileData reads as many bytes as the record's size says: the size the list shows.
        EXPECT_TRUE(carved.contains(innerCarved)) << "ended at the sector that looks like a last one";
    }

    // Only PNG ticked: the PNGs and nothing else that was planted.
    QStringList png{"png"};
    ASSERT_TRUE(MKrintoSDK::root()->SetScanFileType(&png));
    {
        RecordingSink sink;
        RunScan(device, ScanType_Feature, &sink);
        const auto files = ScannedFiles(sink);
        int pngCount = 0;
        QList<QByteArray> carved;
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString suffix = QFileInfo(it.value()).suffix().toLower();
            // The deleted text file's entry and the kept zero files are not listed either.
            EXPECT_EQ(suffix, "png") << it.value().toStdString();
            if (suffix == "png" && Carved(it.value())) {
                ++pngCount;
                carved << FileData(it.key());
            }
        }
        EXPECT_EQ(pngCount, 2);
        for (const QByteArray &p : pngs)
            EXPECT_TRUE(carved.contains(p));
    }
    // No type chosen: every type again, the volume's deleted text entry among them.
    QStringList noTypes;
    MKrintoSDK::root()->SetScanFileType(&noTypes);
    {
        RecordingSink sink;
        RunScan(device, ScanType_Feature, &sink);
        QStringList suffixes;
        bool note = false;
        const auto files = ScannedFiles(sink);
        for (const QString &path : files) {
            suffixes << QFileInfo(path).suffix().toLower();
            note = note || (path.endsWith("otes.txt") && !Carved(path));
        }
        EXPECT_TRUE(note) << "the deleted text file's own entry";
        for (const char *kind : {"png", "jpg", "pdf", "qzx", "bin"})
            EXPECT_TRUE(suffixes.contains(kind)) << kind;
    }
    MKrintoSDK::root()->Reset();
}

// ---------------------------------------------------------------- device view

// A 64 MiB image disk with one FAT32 partition at sector 2048 and the text
// "NEEDLE-ONE" planted at two offsets. It is made under a temporary name and
// renamed, so tests running side by side never see half of it.
static bool MakeDeviceViewDisk(QString *image, QByteArray *out)
{
    *image = fmtest::FixtureDir() + "/deviceview_disk.img";
    if (QFile::exists(*image))
        return true;
    const QString script = QString(R"(set -eu
t='%1.tmp.'$$; rm -f "$t"; truncate -s 64M "$t"
printf 'label: dos\nstart=2048, size=61440, type=c\n' | sfdisk -q "$t"
mkfs.vfat -F 32 -S 512 -s 1 -n PLANTS --offset 2048 "$t" 30720 >/dev/null 2>&1
printf 'NEEDLE-ONE' | dd of="$t" bs=1 seek=3000000 conv=notrunc status=none
printf 'NEEDLE-ONE' | dd of="$t" bs=1 seek=40000000 conv=notrunc status=none
mv -f "$t" '%1'
)").arg(*image);
    return fmtest::Shell(script, out) == 0;
}

// Once the viewer's threads have brought what it shows: the device's
// partitions and properties, the bytes of the hex view's screen.
bool PropertiesShown(const MDeviceView &view)
{
    return QTest::qWaitFor([&] { return view.propertiesWait()->state() == DeviceWait::State::Done; }, 60000);
}
bool Shown(const MHex *hex)
{
    return QTest::qWaitFor([&] { return !hex->readPending(); }, 60000);
}

TEST(DeviceView, SectorGotoAndSearchOnAnImageDisk)
{
    ASSERT_TRUE(Engine::ok);
    FM_REQUIRE_TOOL("sfdisk");
    QString image;
    QByteArray out;
    ASSERT_TRUE(MakeDeviceViewDisk(&image, &out)) << out.toStdString();
    IMDevice *device = ImageDevice(image);
    ASSERT_NE(device, nullptr);

    MDeviceView view(device, 0);
    view.show();
    const qint64 total = qint64(device->GetSize());
    ASSERT_EQ(total, 64 * 1024 * 1024);
    // The image disk's partition, as the engine reads its table; a click moves to its start.
    ASSERT_TRUE(PropertiesShown(view));
    ASSERT_EQ(view.partitionInfo()->topLevelItemCount(), 1);
    QTreeWidgetItem *partition = view.partitionInfo()->topLevelItem(0);
    EXPECT_EQ(partition->text(3), "2048");
    EXPECT_EQ(partition->text(1), "FAT32");
    view.on_PartitionInfo_itemClicked(partition, 0);
    EXPECT_EQ(view.hexView()->firstLine(), 2048 * 512 / 16);
    EXPECT_FALSE(view.titleText().isEmpty());
    EXPECT_TRUE(view.valuesText().contains("<br>67108864<br>")) << view.valuesText().toStdString();
    view.method()->setCurrentIndex(3);
    EXPECT_EQ(view.findText()->text(), "0");
    view.findText()->setText("5");
    QTest::keyClick(view.findText(), Qt::Key_Return);
    EXPECT_EQ(view.findText()->text(), "5");
    ASSERT_EQ(view.hexView()->marks().size(), 1);
    EXPECT_EQ(view.hexView()->marks().firstKey(), 5 * 512);
    view.findChild<QPushButton *>("Next")->click();
    EXPECT_EQ(view.findText()->text(), "6");
    EXPECT_EQ(view.hexView()->marks().firstKey(), 6 * 512);
    view.findText()->setText("0");
    view.findChild<QPushButton *>("Previous")->click();
    EXPECT_EQ(view.findText()->text(), "0");
    view.findText()->setText("99999999999999999");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.findText()->text(), QString::number(total / 512));

    view.method()->setCurrentIndex(0);
    EXPECT_TRUE(view.findText()->text().isEmpty());
    view.findText()->setText("NEEDLE-ONE");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.lastFoundPosition(), 3000000);
    EXPECT_EQ(view.lastFoundLength(), 10);
    view.findChild<QPushButton *>("Next")->click();
    EXPECT_EQ(view.lastFoundPosition(), 40000000);
    view.findChild<QPushButton *>("Previous")->click();
    EXPECT_EQ(view.lastFoundPosition(), 3000000);
    // Empty text: a match of length 0 at position 0.
    view.findText()->clear();
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.lastFoundPosition(), 0);
    EXPECT_EQ(view.lastFoundLength(), 0);

    // Close while searching: the search stops and its dialog closes by itself.
    view.findText()->setText("never-planted-text");
    bool pressed = false;
    MDeviceView::beforeSearchExec = [&](MFindHex *finder) {
        QTimer::singleShot(0, finder, [finder, &pressed] {
            finder->findChild<QPushButton *>("Close")->click();
            pressed = true;
        });
    };
    view.findChild<QPushButton *>("FindNow")->click();
    MDeviceView::beforeSearchExec = nullptr;
    EXPECT_TRUE(pressed);
    EXPECT_EQ(view.lastFoundLength(), 0); // nothing found: the last match stays
}

TEST(DeviceView, SearchDialogRefusesAndCancels)
{
    ASSERT_TRUE(Engine::ok);
    FM_REQUIRE_TOOL("sfdisk");
    QString image;
    QByteArray out;
    ASSERT_TRUE(MakeDeviceViewDisk(&image, &out)) << out.toStdString();
    IMDevice *device = ImageDevice(image);
    ASSERT_NE(device, nullptr);
    MFindHex refused;
    EXPECT_FALSE(refused.startOnDevice(device, 0, "x", 0, false));
    EXPECT_FALSE(refused.startOnDevice(device, qint64(device->GetSize()), "x", 0, true));
    EXPECT_FALSE(refused.startOnDevice(device, 0, "x", 5, true));

    MFindHex finder;
    ASSERT_TRUE(finder.startOnDevice(device, 0, "never-planted-text", 0, true));
    QTimer::singleShot(0, &finder, [&finder] { finder.findChild<QPushButton *>("Close")->click(); });
    finder.exec();
    EXPECT_FALSE(finder.running());
    EXPECT_EQ(finder.foundPosition(), -1);
}

TEST(DeviceView, FileModeListsTheRunsIstatReports)
{
    ASSERT_TRUE(Engine::ok);
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("istat");
    const QString image = fmtest::FixtureDir() + "/deviceview_frag.img";
    QTemporaryDir work;
    QByteArray out;
    // a, b, c in a row, the rest filled up; b goes, and the big file must
    // take b's hole and the space left at the end: two runs.
    const QString script = QString(R"(set -eu
cd '%2'
rm -f '%1'
mkfs.vfat -C -F 32 -S 512 -s 1 '%1' 71680 >/dev/null
head -c 30000 /dev/urandom > a; head -c 20000 /dev/urandom > b; head -c 10000 /dev/urandom > c
head -c 70000 /dev/urandom > big.bin
mcopy -i '%1' a b c ::/
free=$(mdir -i '%1' ::/ | sed -n 's/ //g; s/bytesfree//p')
head -c $((free - 60000)) /dev/zero > fill
mcopy -i '%1' fill ::/
mdel -i '%1' ::/b
mcopy -i '%1' big.bin ::/
)").arg(image, work.path());
    ASSERT_EQ(fmtest::Shell(script, &out), 0) << out.toStdString();
    QString why;
    const QHash<QString, MFileID> files = ScanFilesByName(image, &why);
    ASSERT_TRUE(files.contains("big.bin")) << why.toStdString();
    const MFileID id = files.value("big.bin");

    QByteArray inode, stat;
    fmtest::Run("ifind", {"-f", "fat", "-n", "big.bin", image}, &inode);
    fmtest::Run("istat", {"-f", "fat", image, QString::fromLatin1(inode.trimmed())}, &stat);
    QList<qint64> sectors;
    const int at = stat.indexOf("Sectors:");
    ASSERT_GE(at, 0) << stat.toStdString();
    for (const QByteArray &w : stat.mid(at + 8).simplified().split(' '))
        if (!w.isEmpty())
            sectors << w.toLongLong();

    MDeviceView view(nullptr, id);
    view.show();
    EXPECT_TRUE(view.infoBox()->toPlainText().contains("File Name:"));
    EXPECT_TRUE(view.infoBox()->toPlainText().contains("File System: FAT32"));
    // All sectors: istat's list, cut to whole clusters.
    QList<qint64> shown;
    const MFileDataRows &sectorRows = view.adapter()->rows();
    for (qint64 i = 0; i < sectorRows.count(); ++i)
        shown << sectorRows.at(i).value;
    ASSERT_GE(shown.size(), sectors.size());
    EXPECT_EQ(shown.mid(0, sectors.size()), sectors);
    // Cluster chains: istat's sectors joined into runs of one-sector clusters.
    view.showDataType()->setCurrentIndex(2);
    QList<QPair<qint64, qint64>> runs; // first sector, clusters
    for (int i = 0; i < sectors.size(); ++i) {
        if (!runs.isEmpty() && runs.last().first + runs.last().second == sectors[i])
            ++runs.last().second;
        else
            runs.append({sectors[i], 1});
    }
    ASSERT_GE(runs.size(), 2) << "the file is fragmented";
    const MFileDataRows &rows = view.adapter()->rows();
    ASSERT_EQ(rows.count(), runs.size());
    IMDevice *dev = MKrintoSDK::root()->GetFileManagerFromFileID(id)->GetDevice();
    qint64 before = 0;
    for (int i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(qint64(dev->ClusterToOffset(quint64(rows.at(i).number))) / 512, runs[i].first);
        EXPECT_EQ(rows.at(i).value, runs[i].second);
        EXPECT_EQ(rows.at(i).unitIndex, before);
        before += runs[i].second;
    }
    // All clusters: one row per cluster of the file, at istat's sectors.
    view.showDataType()->setCurrentIndex(1);
    ASSERT_EQ(rows.count(), sectors.size());
    for (int i = 0; i < sectors.size(); ++i) {
        EXPECT_EQ(rows.at(i).number, i);
        EXPECT_EQ(qint64(dev->ClusterToOffset(quint64(rows.at(i).value))) / 512, sectors[i]) << i;
    }
    // Row k moves to k x cluster size.
    view.adapter()->onItemClickedFromListView(20);
    EXPECT_EQ(view.hexView()->firstLine(), 20 * 512 / 16);
    // Sector 5 of the file.
    view.method()->setCurrentIndex(3);
    view.findText()->setText("5");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.hexView()->marks().firstKey(), 5 * 512);
    view.findChild<QPushButton *>("Next")->click();
    EXPECT_EQ(view.findText()->text(), "6");
}

// The data list of a file of 4 TiB in one run behind a small one: 2^33
// sectors are listed as rows made when asked for, never held.
TEST(DeviceView, RowsOfAHugeFileAreMadeWhenAsked)
{
    struct Runs : recoverytest::FakeFileManager {
        QList<MExtentRun> runs;
        void GetExtents(MFileID, QList<MExtentRun> *out) override { *out = runs; }
    } manager;
    const qint64 huge = 1LL << 30; // clusters of 4 KiB
    manager.runs = {{100, 3}, {5000, quint64(huge)}};
    const MFileID id = manager.add("huge.bin", QByteArray());
    struct Case {
        int kind;
        qint64 count;
        QList<std::pair<qint64, MFileDataRow>> rows; // position, row
    } cases[] = {
        {0, 24 + huge * 8,
         {{0, {0, 800, 0}}, {23, {23, 823, 23}}, {24, {24, 40000, 24}}, {24 + huge * 8 - 1, {24 + huge * 8 - 1, 40000 + huge * 8 - 1, 24 + huge * 8 - 1}}}},
        {1, 3 + huge, {{2, {2, 102, 2}}, {3, {3, 5000, 3}}, {3 + huge - 1, {3 + huge - 1, 5000 + huge - 1, 3 + huge - 1}}}},
        {2, 2, {{0, {100, 3, 0}}, {1, {5000, huge, 3}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const MFileDataRows rows = MDeviceView::dataRows(&manager, id, c.kind);
        ASSERT_EQ(rows.count(), c.count);
        for (const auto &[at, want] : c.rows) {
            const MFileDataRow got = rows.at(at);
            EXPECT_EQ(got.number, want.number) << at;
            EXPECT_EQ(got.value, want.value) << at;
            EXPECT_EQ(got.unitIndex, want.unitIndex) << at;
        }
        MFileDataAdapter adapter;
        adapter.setRows(rows);
        EXPECT_EQ(adapter.rowCount(), int(qMin<qint64>(c.count, std::numeric_limits<int>::max())));
    }
    manager.runs.clear();
    EXPECT_EQ(MDeviceView::dataRows(&manager, id, 0).count(), 0) << "no runs, no rows";
}

TEST(DeviceView, TwoTebibyteLoopDisk)
{
    FM_REQUIRE_ROOT();
    ASSERT_TRUE(Engine::ok);
    QTemporaryDir dir(QStringLiteral(FM_BINARY_DIR "/deviceview-XXXXXX"));
    const QString file = dir.filePath("big.img");
    const qint64 size = 2LL << 40;
    QByteArray out;
    const QString script = QString(R"(set -eu
truncate -s 2T '%1'
printf 'FIRST-PLANT' | dd of='%1' bs=1 seek=%2 conv=notrunc status=none
printf 'LAST-16-BYTES!!!' | dd of='%1' bs=1 seek=%3 conv=notrunc status=none
)").arg(file).arg((1LL << 40) + 7).arg(size - 16);
    ASSERT_EQ(fmtest::Shell(script, &out), 0) << out.toStdString();
    fmtest::LoopDevice loop(file);
    ASSERT_TRUE(loop.ok());
    IMDevice *device = ImageDevice(loop.node());
    ASSERT_NE(device, nullptr) << "the engine opens the loop disk " << loop.node().toStdString();
    ASSERT_EQ(qint64(device->GetSize()), size);

    MDeviceView view(device, 0);
    view.resize(1100, 700);
    view.show();
    QTest::qWait(50);
    view.method()->setCurrentIndex(3);
    view.findText()->setText("4294967295");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.findText()->text(), "4294967295");
    EXPECT_EQ(view.hexView()->marks().firstKey(), size - 512);
    EXPECT_EQ(view.hexView()->firstLine(), (size - 512) / 16); // the last sector opens the screen
    // The scroll bar's last value is the last screen, whose last row is the last 16 bytes.
    QScrollBar *bar = view.hexView()->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_TRUE(Shown(view.hexView()));
    EXPECT_EQ(view.hexView()->firstLine(), view.hexView()->maxFirstLine());
    EXPECT_EQ(view.hexView()->rowBytes(int(size / 16 - 1 - view.hexView()->firstLine())), QByteArray("LAST-16-BYTES!!!"));
    view.findText()->setText("4294967296000");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.findText()->text(), "4294967296");

    MFindHex forward;
    ASSERT_TRUE(forward.startOnDevice(device, 1LL << 40, "FIRST-PLANT", 0, true));
    forward.exec();
    EXPECT_EQ(forward.foundPosition(), (1LL << 40) + 7);
    MFindHex backward;
    ASSERT_TRUE(backward.startOnDevice(device, size, "LAST-16-BYTES!!!", 0, false));
    backward.exec();
    EXPECT_EQ(backward.foundPosition(), size - 16);
}

// A disk of 0xFF bytes whose sector 2049 cannot be read (the failing-disk
// fixture: its reads answer EIO), with eight readable zeros at 3 MiB. The
// bad sector's bytes come as zeros, but are no zeros of the disk: the
// device view's hex search for zeros finds the readable ones, forward and
// backward never the sector, and the view shows the sector's bytes as
// unreadable, with its legend, and its readable neighbours as they are.
TEST(DeviceView, AHexSearchNeverMatchesAnUnreadableSectorAndTheViewMarksIt)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    ASSERT_TRUE(Engine::ok);
    constexpr qint64 MiB = 1024 * 1024;
    constexpr qint64 bad = 2049 * 512, zeros = 3 * MiB;
    QTemporaryDir dir(fmtest::RunFolderTemplate("ffdisk"));
    const QString backing = dir.filePath("medium.img");
    QByteArray medium(int(4 * MiB), char(0xFF));
    medium.replace(int(zeros), 8, QByteArray(8, '\0'));
    ASSERT_TRUE(WriteFile(backing, medium));
    fmtest::FailingDisk::Options options;
    options.bad = {{quint64(bad), 512}};
    fmtest::FailingDisk disk(backing, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", disk.node().toUtf8());
    ASSERT_TRUE(Relist());
    SdkWrapper *w = SdkWrapper::instance();
    ASSERT_TRUE(w->diskList() && w->diskList()->size() == 1);
    IMDevice *device = (*w->diskList())[0].unit;
    ASSERT_NE(device, nullptr);

    // The disk's node is let go (after the view) before the disk is taken down.
    const auto letGo = qScopeGuard([device] { device->Close(); });
    MDeviceView view(device, 0);
    view.show();
    view.method()->setCurrentIndex(2); // HEX
    view.findText()->setText("0000000000000000");
    view.findChild<QPushButton *>("FindNow")->click();
    EXPECT_EQ(view.lastFoundPosition(), zeros) << "the unreadable sector's stand-in zeros were found";
    EXPECT_EQ(view.lastFoundLength(), 8);
    view.findChild<QPushButton *>("Previous")->click();
    EXPECT_EQ(view.lastFoundPosition(), zeros) << "a search back from the zeros found the unreadable sector";

    // The readable sector before the bad one, then the bad one, at the top of the view.
    MHex *hex = view.hexView();
    view.method()->setCurrentIndex(3);
    view.findText()->setText("2048");
    view.findChild<QPushButton *>("FindNow")->click();
    ASSERT_EQ(hex->firstLine(), (bad - 512) / 16);
    ASSERT_TRUE(Shown(hex));
    EXPECT_EQ(hex->hexRowText(0), MHex::spacedHex(QByteArray(16, char(0xFF)))) << "a readable row is not shown as read";
    EXPECT_FALSE(hex->isUnreadable(bad - 512));
    EXPECT_FALSE(hex->unreadableOnScreen());
    EXPECT_FALSE(view.unreadableLegend()->isVisibleTo(&view));
    view.findText()->setText("2049");
    view.findChild<QPushButton *>("FindNow")->click();
    ASSERT_EQ(hex->firstLine(), bad / 16);
    ASSERT_TRUE(Shown(hex));
    EXPECT_TRUE(hex->isUnreadable(bad));
    EXPECT_EQ(hex->hexRowText(0).trimmed(), QString("?? ?? ?? ?? ?? ?? ?? ??  ?? ?? ?? ?? ?? ?? ?? ??"))
        << "the unreadable sector shows as bytes";
    EXPECT_TRUE(hex->unreadableOnScreen());
    EXPECT_TRUE(view.unreadableLegend()->isVisibleTo(&view));
    // Away from it, the key goes.
    view.findText()->setText("0");
    view.findChild<QPushButton *>("FindNow")->click();
    ASSERT_TRUE(Shown(hex));
    EXPECT_FALSE(hex->unreadableOnScreen());
    EXPECT_FALSE(view.unreadableLegend()->isVisibleTo(&view));
}

int main(int argc, char **argv) { return RunScanTests(argc, argv); }
