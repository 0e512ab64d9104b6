// A disk with bad sectors, through Veskar's own entries: a loop disk (1.1 GB,
// MBR, one FAT32 volume made by mkfs.vfat and filled by mtools) whose chosen
// sectors answer EIO as a failing drive does (the failing-disk fixture). The
// loop disk's partitions get no nodes of their own, so the engine lists the
// volume from the disk's table (as a partition without a drive letter, which
// it lists from 1 GiB on).
// What the tests hold the program to: a bad sector costs only itself. A read
// of a file's data that meets one is refused; the recovery keeps every other
// byte of that file under a name that says it is incomplete and never counts
// it as recovered; the deep scan carves a file that lies past a bad sector in
// the same buffer; the scan's end names how much of the disk could not be
// read. A disk that goes away during a scan is told once, gets no whole-disk
// pass and does not end "completed".
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>

#include "FailingDisk.h"
#include "FragmentedVolumeFixture.h"
#include "FmTestSupport.h"
#include "MMessageDlg.h"
#include "MRecoveryDlg.h"
#include "MScanDialog.h"
#include "MScanNotices.h"
#include "QtHelper.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TsanOptions.h"
#include "WindowWatcher.h"
#include "krinto/Krinto.h"
#include "mhex/MHex.h"
#include "storage/Storage.h"

namespace {

constexpr quint64 KiB = 1024;
constexpr quint64 MiB = 1024 * KiB;
constexpr quint64 kDiskBytes = 1100 * MiB;
constexpr quint64 kVolumeStart = 2048 * 512;
constexpr quint64 kDeepBuffer = 8 * MiB; // the deep scan's read buffer on a 512-byte-sector disk

// Bytes that differ from file to file and from run to run of the same seed.
QByteArray noise(quint32 seed, int size)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// A text file's lines (every recovered file passes the header check: a
// .TXT must hold text).
QByteArray notes(int size)
{
    QByteArray text;
    for (int line = 1; text.size() < size; ++line)
        text += QByteArray("Line ") + QByteArray::number(line) + " of the notes kept at the end of the volume.\n";
    return text.left(size);
}

// A photograph-like picture: the deep scan finds it by its JPEG signature
// and its end marker.
QByteArray photo()
{
    QImage image(640, 480, QImage::Format_RGB32);
    QRandomGenerator random(7);
    QPainter painter(&image);
    for (int i = 0; i < 400; ++i)
        painter.fillRect(random.bounded(640), random.bounded(480), 20 + random.bounded(80), 10 + random.bounded(60),
                         QColor::fromRgb(random.generate()));
    painter.end();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPG", 92);
    return bytes;
}

struct VolumeFile {
    QString name;
    QByteArray bytes;
    quint64 at = 0; // where its bytes lie on the disk (each file is one run)
};

// The disk image and what it holds, made once per fixture folder.
struct Volume {
    QString image;
    QList<VolumeFile> files;
    QString why;
    const VolumeFile *file(const QString &name) const
    {
        for (const VolumeFile &f : files)
            if (f.name == name)
                return &f;
        return nullptr;
    }
};

// Makes (unless it is there) a disk image of `bytes` bytes with one MBR
// partition at sector 2048 that holds a FAT32 volume (mkfs.vfat with
// `format`, its label among them), the files of `folder` named in `names`
// copied into it in that order. Made under a temporary name: a program
// beside never sees half of it. Empty when it is there, else why not.
QString makeFat32Disk(const QString &image, quint64 bytes, const QString &format, const QString &folder,
                      const QStringList &names)
{
    if (QFile::exists(image))
        return QString();
    QStringList quoted;
    for (const QString &name : names)
        quoted << "'" + folder + "/" + name + "'";
    QByteArray out;
    const QString script = QString(R"(set -eu
disk='%1.tmp'; vol='%2/vol.img'
rm -f "$disk"; truncate -s %3 "$disk"
printf 'label: dos\nstart=2048, type=c\n' | sfdisk -q "$disk"
truncate -s $((%3 - %4)) "$vol"
mkfs.vfat -F 32 %5 "$vol" >/dev/null
MTOOLS_SKIP_CHECK=1 mcopy -i "$vol" %6 ::/
dd if="$vol" of="$disk" bs=1M seek=1 conv=notrunc,sparse status=none
mv "$disk" '%1'
)")
                               .arg(image, folder)
                               .arg(bytes)
                               .arg(kVolumeStart)
                               .arg(format, quoted.join(' '));
    return fmtest::Shell(script, &out) == 0 ? QString() : "making the disk: " + QString::fromUtf8(out);
}

const Volume &volume()
{
    static Volume v;
    static std::once_flag once;
    std::call_once(once, [] {
        v.files = {{"WHOLE.BIN", noise(1, 70001)},
                   {"BROKEN.BIN", noise(2, 600000)},
                   {"PHOTO.JPG", photo()},
                   {"TAIL.TXT", notes(3000)}};
        v.image = fmtest::FixtureDir() + "/failing_disk_fat32_notes_1100m.img";
        if (!QFile::exists(v.image)) {
            QTemporaryDir work(fmtest::RunFolderTemplate("failvol"));
            QStringList names;
            for (const VolumeFile &f : v.files) {
                QFile out(work.filePath(f.name));
                if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size()) {
                    v.why = "cannot write " + f.name;
                    return;
                }
                names << f.name;
            }
            // Copied in this order into a new volume, each file is one run and
            // the picture lies after the broken file.
            v.why = makeFat32Disk(v.image, kDiskBytes, "-n FAILING", work.path(), names);
            if (!v.why.isEmpty())
                return;
        }
        QFile disk(v.image);
        if (!disk.open(QIODevice::ReadOnly)) {
            v.why = "cannot read " + v.image;
            return;
        }
        // A new volume's files lie at its start, after its tables.
        const QByteArray all = disk.read(qint64(64 * MiB));
        for (VolumeFile &f : v.files) {
            const qsizetype at = all.indexOf(f.bytes.left(4096), qsizetype(kVolumeStart));
            if (at < 0 || all.mid(at, f.bytes.size()) != f.bytes) {
                v.why = f.name + " is not one run on the disk";
                return;
            }
            f.at = quint64(at);
        }
    });
    return v;
}

#define REQUIRE_VOLUME(v)                                                                  \
    FM_REQUIRE_ROOT();                                                                     \
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy"})                   \
        FM_REQUIRE_TOOL(tool);                                                             \
    if (!QFile::exists("/dev/fuse"))                                                       \
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";                                 \
    ASSERT_TRUE(scantest::Engine::ok) << "engine not loaded";                             \
    const Volume &v = volume();                                                            \
    ASSERT_TRUE(v.why.isEmpty()) << v.why.toStdString()

// Where BROKEN.BIN holds its bad sectors: 4 KiB that begin inside a sector
// in the middle of the recovery's second read of it (256 KiB each), and one
// sector near its end.
QList<fmtest::FailingDisk::Range> brokenRanges(const Volume &v)
{
    const quint64 at = v.file("BROKEN.BIN")->at;
    return {{at + 300000, 4096}, {at + 560000, 512}};
}

// The failing disk over the volume, listed by Veskar: its whole-disk unit and its FAT32 volume.
struct ListedDisk {
    fmtest::RestoredEnv drives{"FM_PHYSICAL_DRIVES"}; // the test's own list, until the disk has gone
    std::unique_ptr<fmtest::FailingDisk> disk;
    IMDevice *unit = nullptr;
    IMDevice *volume = nullptr;
    QString why;
    // The listed devices let go of the disk before it is taken down: a
    // loop device still open would keep it attached until its wait ends.
    ~ListedDisk()
    {
        SdkWrapper::DiskList *disks = SdkWrapper::instance()->diskList();
        for (int i = 0; disks && i < disks->size(); ++i) {
            SdkWrapper::DiskInfo &d = (*disks)[i];
            for (SdkWrapper::PartitionInfo *p : d.partitions)
                if (p->unit && p->unit == volume)
                    p->unit->Close();
            if (d.unit && d.unit == unit)
                d.unit->Close();
        }
    }
};

void listFailingImage(const QString &image, qint32 fsType, const QList<fmtest::FailingDisk::Range> &bad,
                      ListedDisk *out)
{
    fmtest::FailingDisk::Options options;
    options.bad = bad;
    out->disk = std::make_unique<fmtest::FailingDisk>(image, options);
    if (!out->disk->ok()) {
        out->why = out->disk->error();
        return;
    }
    qputenv("FM_PHYSICAL_DRIVES", out->disk->node().toUtf8());
    const QString node = out->disk->node();
    const auto isFailing = [&](const SdkWrapper::DiskInfo &d) {
        return fmplat::ResolveDevicePath(d.unit->GetPath()) == node;
    };
    if (scantest::ListedDiskAndVolume(isFailing, fsType, &out->unit, &out->volume))
        return;
    out->why = QString("the failing disk's volume (file system %1) is not listed; listed:").arg(fsType);
    if (SdkWrapper::DiskList *disks = SdkWrapper::instance()->diskList())
        for (SdkWrapper::DiskInfo &d : *disks) {
            out->why += QString(" [%1 %2:").arg(d.name, d.unit ? d.unit->GetPath() : QString());
            for (SdkWrapper::PartitionInfo *p : d.partitions)
                out->why += QString(" %1 fs%2").arg(p->name).arg(p->unit ? p->unit->GetFileSystemType() : -1);
            out->why += "]";
        }
}

void listFailingDisk(const Volume &v, const QList<fmtest::FailingDisk::Range> &bad, ListedDisk *out)
{
    listFailingImage(v.image, MFS_FAT32, bad, out);
}

// The failing disk with its bad ranges, listed; the case fails when it is not.
#define REQUIRE_LISTED(listed, v, bad)                                   \
    ListedDisk listed;                                                   \
    listFailingDisk(v, bad, &listed);                                    \
    ASSERT_TRUE(listed.why.isEmpty()) << listed.why.toStdString()

using fragvol::FileBytes;
using fragvol::FindFile;

// Scans and waits for the end to be handled (the scan's own prompts answered).
bool scanAndWait(MScanDialog *w, IMDevice *unit, int type)
{
    bool ended = false;
    QObject guard;
    QObject::connect(w, &MScanDialog::scanEndHandled, &guard, [&] { ended = true; });
    if (!w->scanDevices({unit}, type, TabBtn_QuickScan))
        return false;
    return fmtest::WaitFor([&] { return ended && !w->isScanRunning(); }, 600000);
}

// The program's log lines while it lives (the handler before it gets them too).
class LogLines {
public:
    LogLines() { s_previous = qInstallMessageHandler(&LogLines::record); }
    ~LogLines() { qInstallMessageHandler(s_previous); }
    static QStringList taken()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            s_lines << text;
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// ReadFileData refuses any request that holds a byte the disk cannot give;
// the salvaging read gives the same request with zeros only in the bad
// sectors, counts exactly those bytes and names the medium's error.
TEST(FailingDisk, AReadOfFileDataThatMeetsABadSectorIsRefusedAndTheSalvagingReadKeepsTheRest)
{
    REQUIRE_VOLUME(v);
    REQUIRE_LISTED(listed, v, brokenRanges(v));
    scantest::RecordingSink sink;
    MCallBack cb(&sink);
    scantest::ScanRunner runner(scantest::Engine::sdk, &cb);
    runner.start(listed.volume, ScanType_Delete);
    ASSERT_TRUE(runner.wait(300000));
    scantest::WaitForQuietIntake(&sink);
    IMFileManager *manager = listed.volume->GetFileManager();
    ASSERT_TRUE(manager);
    MFileID broken = 0;
    const QHash<MFileID, QString> files = scantest::EngineFiles(manager);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.value().endsWith("BROKEN.BIN"))
            broken = it.key();
    ASSERT_NE(broken, MFileID(0)) << "BROKEN.BIN is not listed";
    const VolumeFile &file = *v.file("BROKEN.BIN");
    const quint32 cluster = listed.volume->GetClusterSize();
    ASSERT_GT(cluster, 0u);

    const struct {
        const char *what;
        quint64 offset;
        quint32 length;
        bool whole;
    } cases[] = {
        {"before the bad sectors", 0, 262144, true},
        {"a bad sector in the middle of the read", 262144, 262144, false},
        {"the read begins in the bad sectors", 300000 / cluster * cluster, 65536, false},
        {"between the bad areas", 311296, 131072, true},
        {"the last read, a bad sector before the file's end", 524288, quint32((600000 - 524288 + cluster - 1) / cluster * cluster), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const quint64 within = qMin<quint64>(c.length, quint64(file.bytes.size()) - c.offset);
        QByteArray strict(int(c.length), '\x55');
        EXPECT_EQ(manager->ReadFileData(broken, c.offset, strict.data(), c.length), c.whole);
        if (c.whole) {
            EXPECT_TRUE(strict.left(int(within)) == file.bytes.mid(int(c.offset), int(within)));
        }

        QByteArray salvaged(int(c.length), '\x55');
        MReadLoss loss;
        ASSERT_TRUE(manager->ReadFileDataSalvaged(broken, c.offset, salvaged.data(), c.length, &loss));
        // The oracle: the medium itself, zeros in each sector that touches a bad range.
        const QByteArray expected = listed.disk->salvaged(file.at + c.offset, within);
        EXPECT_TRUE(salvaged.left(int(within)) == expected) << "bytes other than the medium's outside the bad sectors";
        EXPECT_EQ(loss.unreadable, listed.disk->unreadableBytes(file.at + c.offset, within));
        EXPECT_EQ(loss.error, c.whole ? 0u : quint32(EIO));
    }

    // The file's hex view around the end of the first bad stretch: it reads
    // past it (the bytes after it are the medium's), and shows its bytes as
    // unreadable, never as zeros.
    MHex hex;
    hex.resize(900, 700);
    ASSERT_TRUE(hex.SetFileID(broken));
    hex.show();
    const quint64 stretchEnd = (300000 + 4096 + 511) / 512 * 512;
    hex.setPos(qint64(stretchEnd) - 64);
    ASSERT_GE(hex.visibleLines(), 8);
    // The view's own thread reads; no byte shows before they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hex.readPending(); }, 60000));
    int readable = 0;
    for (int row = 0; row < hex.visibleLines(); ++row) {
        const quint64 at = quint64(hex.firstLine() + row) * 16;
        SCOPED_TRACE(testing::Message() << "the row at " << at << " of the file");
        if (listed.disk->unreadableBytes(file.at + at, 16) == 0) {
            ++readable;
            EXPECT_TRUE(hex.rowBytes(row) == listed.disk->medium(file.at + at, 16));
        } else {
            EXPECT_EQ(hex.hexRowText(row).count("??"), 16);
        }
    }
    EXPECT_GT(readable, 0);
    EXPECT_TRUE(hex.unreadableOnScreen());
}

// "Restore Now" of a file with bad sectors: the run goes on, the file's
// readable bytes are kept under a name that says it is incomplete (the
// medium's bytes everywhere but its bad sectors), it is not counted as
// recovered, and the finished dialog names it and how much could not be read.
TEST(FailingDisk, TheRecoveryKeepsEveryReadableByteOfAFileWithBadSectorsAndSaysItIsNotWhole)
{
    REQUIRE_VOLUME(v);
    REQUIRE_LISTED(listed, v, brokenRanges(v));
    MScanDialog window;
    window.show();
    ASSERT_TRUE(scanAndWait(&window, listed.volume, ScanType_Delete));
    for (const VolumeFile &f : v.files) {
        FileNodeFT *node = FindFile(window.allFilesManager(), f.name);
        ASSERT_TRUE(node) << f.name.toStdString() << " is not listed";
        window.setNodeCheckState(node, Qt::Checked);
    }
    RecoverOutcome outcome;
    QObject guard;
    QObject::connect(&window, &MScanDialog::recoveryFinished, &guard, [&](const RecoverOutcome &o) { outcome = o; });
    QTemporaryDir save(fmtest::RunFolderTemplate("failsave"));
    LogLines log;
    FlowDriver driver(save.path());
    MRecoveryDlg::rememberedFolder.clear();
    QTest::mouseClick(window.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);

    ASSERT_TRUE(outcome.ran) << driver.seen.join(" > ").toStdString() << ": "
                             << driver.messages.join(" | ").toStdString();
    EXPECT_EQ(outcome.errorCode, 0) << "a bad sector ended the run";
    EXPECT_EQ(outcome.restoredCount, v.files.size() - 1);
    ASSERT_EQ(outcome.incompleteFiles.size(), 1);
    const VolumeFile &broken = *v.file("BROKEN.BIN");
    const quint64 unreadable = listed.disk->unreadableBytes(broken.at, quint64(broken.bytes.size()));
    EXPECT_EQ(outcome.incompleteFiles[0].unreadable, qint64(unreadable));
    EXPECT_EQ(outcome.incompleteFiles[0].savedAs, "BROKEN (incomplete).BIN");
    EXPECT_EQ(driver.finishTitle, "Recovery incomplete");
    const QString texts = driver.finishTexts.join("|");
    EXPECT_TRUE(texts.contains("Not read whole: 1 files")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("BROKEN (incomplete).BIN: " + QtHelper::FormatSize(qint64(unreadable), true) + " of "))
        << texts.toStdString();
    // The log names the medium's own error, not a device that gave none.
    const QStringList lines = LogLines::taken();
    EXPECT_FALSE(lines.filter(QString("could not be read (device error %1: ").arg(EIO)).isEmpty())
        << lines.filter("Recovery").join("\n").toStdString();
    EXPECT_TRUE(lines.filter("gave no reason").isEmpty()) << lines.filter("gave no reason").join("\n").toStdString();
    // It names each stretch of unreadable bytes: where in the file it lies, and how long it is.
    for (const fmtest::FailingDisk::Range &bad : brokenRanges(v)) {
        const quint64 from = bad.offset / 512 * 512, to = (bad.end() + 511) / 512 * 512;
        const QString named = QString("Recovery: %1 bytes at %2 of record ").arg(to - from).arg(from - broken.at);
        EXPECT_FALSE(lines.filter(named).isEmpty())
            << named.toStdString() << " is not in:\n" << lines.filter("Recovery").join("\n").toStdString();
    }

    // What was written, against the medium.
    QHash<QString, QString> written;
    for (QDirIterator it(save.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        written.insert(QFileInfo(path).fileName(), path);
    }
    EXPECT_EQ(written.size(), v.files.size()) << QStringList(written.keys()).join(", ").toStdString();
    for (const VolumeFile &f : v.files) {
        SCOPED_TRACE(f.name.toStdString());
        if (f.name == "BROKEN.BIN") {
            EXPECT_FALSE(written.contains(f.name)) << "a file with unreadable bytes took the name of a whole one";
            ASSERT_TRUE(written.contains("BROKEN (incomplete).BIN"));
            EXPECT_TRUE(FileBytes(written["BROKEN (incomplete).BIN"]) ==
                        listed.disk->salvaged(f.at, quint64(f.bytes.size())));
        } else {
            ASSERT_TRUE(written.contains(f.name));
            EXPECT_TRUE(FileBytes(written[f.name]) == listed.disk->medium(f.at, quint64(f.bytes.size())));
        }
    }
    window.Exit();
}

// A scan of the whole disk reads past every bad sector: the picture that
// lies after one in the same read buffer is carved whole, and the end of
// the scan says how much of the disk could not be read, not "completed".
TEST(FailingDisk, TheDeepScanCarvesPastABadSectorAndItsEndNamesTheUnreadableAmount)
{
    REQUIRE_VOLUME(v);
    const VolumeFile &picture = *v.file("PHOTO.JPG");
    const QList<fmtest::FailingDisk::Range> bad = brokenRanges(v);
    ASSERT_EQ(bad.first().offset / kDeepBuffer, picture.at / kDeepBuffer) << "the bad sector is in another buffer";
    ASSERT_LT(bad.first().end(), picture.at);
    REQUIRE_LISTED(listed, v, bad);
    MScanDialog window;
    window.show();
    ASSERT_TRUE(scanAndWait(&window, listed.unit, ScanType_Raw));

    // The carved picture, read through its file manager.
    bool carved = false;
    for (MFileID id : window.foundFiles()) {
        IMFileManager *manager = MKrintoSDK::root()->GetFileManagerFromFileID(id);
        if (!manager || manager->GetSize(id) != quint64(picture.bytes.size()))
            continue;
        const quint32 cluster = qMax<quint32>(manager->GetDevice()->GetClusterSize(), 512);
        const quint32 length = quint32((quint64(picture.bytes.size()) + cluster - 1) / cluster * cluster);
        QByteArray data(int(length), '\0');
        if (manager->ReadFileData(id, 0, data.data(), length) && data.left(picture.bytes.size()) == picture.bytes)
            carved = true;
    }
    EXPECT_TRUE(carved) << "the picture after the bad sector was not carved whole";

    const quint64 unreadable = listed.disk->unreadableBytes(0, kDiskBytes);
    EXPECT_EQ(window.unreadableBytes(), unreadable);
    const QString amount = QtHelper::FormatSize(qint64(unreadable), true);
    auto *text = window.findChild<QLabel *>("ScanText");
    auto *issue = window.findChild<QLabel *>("ScanIssue");
    ASSERT_TRUE(text && issue);
    EXPECT_FALSE(text->text().contains("Scan completed")) << text->text().toStdString();
    EXPECT_TRUE(text->text().contains("Scan finished with read errors")) << text->text().toStdString();
    EXPECT_TRUE(issue->isVisibleTo(&window));
    EXPECT_TRUE(issue->text().startsWith(amount + " of the disk could not be read")) << issue->text().toStdString();
    MDelScanFinishDlg *notice = window.scanEndNotice();
    ASSERT_TRUE(notice->isVisibleTo(&window));
    EXPECT_TRUE(notice->findChild<QLabel *>("Note1")->text().contains(amount))
        << notice->findChild<QLabel *>("Note1")->text().toStdString();
    window.Exit();
}

// A disk whose every read fails is listed as a disk that cannot be read,
// not as healthy free space, and a scan of it says that none of it could be
// read.
TEST(FailingDisk, ADiskWhoseReadsAllFailIsNotListedAsFreeSpace)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    ASSERT_TRUE(scantest::Engine::ok);
    constexpr quint64 size = 16 * MiB;
    fmtest::FailingDisk::Options options;
    options.bad = {{0, size}};
    fmtest::FailingDisk disk(size, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", disk.node().toUtf8());
    ASSERT_TRUE(scantest::Relist());
    SdkWrapper *w = SdkWrapper::instance();
    ASSERT_TRUE(w->diskList() && w->diskList()->size() == 1);
    SdkWrapper::DiskInfo &listed = (*w->diskList())[0];
    ASSERT_EQ(listed.partitions.size(), 1);
    SdkWrapper::PartitionInfo *whole = listed.partitions.first();
    whole->refreshNames();
    EXPECT_NE(whole->unit->GetFileSystemType(), MFS_FreeSpace);
    EXPECT_TRUE(whole->isUnreadable());
    EXPECT_EQ(whole->displayName, "cannot be read");

    MScanDialog window;
    window.show();
    ASSERT_TRUE(scanAndWait(&window, whole->unit, ScanType_Raw));
    EXPECT_EQ(window.unreadableBytes(), size);
    EXPECT_EQ(window.findChild<QLabel *>("ScanIssue")->text(), "None of the disk could be read.");
    EXPECT_FALSE(window.findChild<QLabel *>("ScanText")->text().contains("Scan completed"));
    window.Exit();
}

// A disk image that goes away during the quick pass: the one alert comes
// after the scan, no whole-disk pass runs over the gone disk, and the
// scan's end says it was interrupted.
TEST(FailingDisk, ADiskThatGoesAwayDuringAScanIsToldOnceAndGetsNoWholeDiskPass)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "mcopy"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    QTemporaryDir dir(fmtest::RunFolderTemplate("gonedisk"));
    // A card written now: its quick scan is one the window redoes over the whole disk.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString image = scantest::DatedCard(
        dir, {{"DCIM/", now}, {"DCIM/IMG_0001.JPG", now}, {"DCIM/IMG_0002.JPG", now}, {"-DCIM/IMG_0002.JPG", now}});
    ASSERT_TRUE(QFile::exists(image));
    QString why;
    IMDevice *unit = scantest::OpenImageUnit(image, &why, {MFS_FAT32, MFS_FAT16});
    ASSERT_TRUE(unit) << why.toStdString();
    ASSERT_TRUE(scantest::Relist());
    MScanDialog window;
    window.show();
    // The image goes when the quick pass reports its first progress.
    std::atomic<bool> gone{false};
    window.callback()->setEventProbe([&](IMDevice *, qint32 code, const void *) {
        if (code != MEvent_ScanProgress || gone.exchange(true))
            return;
        QFile f(image);
        f.resize(0);
        f.remove();
    });
    LogLines log;
    int alerts = 0;
    WindowWatcher watcher([&](QWidget *w) {
        auto *box = qobject_cast<MMessageDlg *>(w);
        if (!box)
            return;
        if (box->findChild<QLabel *>("Title")->text() == "Scan interruption alert")
            ++alerts;
        QTimer::singleShot(0, box->findChild<QPushButton *>("Ok"), &QPushButton::click);
    });
    ASSERT_TRUE(window.scanDevices({unit}, ScanType_Delete_Deep, TabBtn_QuickScan));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning() && alerts > 0; }, 600000));
    // Anything still to come (a whole-disk pass and its end) would come now.
    QTest::qWait(2000);
    window.callback()->setEventProbe(nullptr);
    EXPECT_TRUE(gone.load());
    EXPECT_TRUE(window.deviceLost());
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(window.scanDevicesList(), QList<IMDevice *>{unit}) << "a whole-disk pass ran over the gone disk";
    // The pass was asked for, and not run because the disk was gone.
    EXPECT_FALSE(LogLines::taken().filter("skip rescan, the disk went away").isEmpty());
    const QString text = window.findChild<QLabel *>("ScanText")->text();
    EXPECT_FALSE(text.contains("Scan completed")) << text.toStdString();
    EXPECT_TRUE(text.contains("Scan interrupted")) << text.toStdString();
    window.Exit();
}

// A bad sector in a volume's file allocation table, on a disk whose
// partition has a node of its own (as a stick's or a card's has): the quick
// scan meets it through the volume's node, the whole-disk pass after it
// through the disk's. Each report (event 11) gives the sector's offset on
// the whole disk, and the window counts it once.
TEST(FailingDisk, ABadSectorMetThroughAVolumeAndItsDiskIsOneAreaOnTheDisk)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat", "mcopy"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    ASSERT_TRUE(scantest::Engine::ok);
    constexpr quint64 size = 48 * MiB;
    const QString image = fmtest::FixtureDir() + "/failing_disk_fat32_parted_48m.img";
    {
        QTemporaryDir work(fmtest::RunFolderTemplate("partvol"));
        QFile note(work.filePath("NOTE.TXT"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly) && note.write("a file on the volume\n") > 0);
        note.close();
        const QString why = makeFat32Disk(image, size, "-s 1 -S 512 -n PARTED", work.path(), {"NOTE.TXT"});
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    }
    // The first sector of the first allocation table: the scan of the
    // volume reads it, and so does the pass over the whole disk.
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && file.seek(qint64(kVolumeStart)));
    const QByteArray boot = file.read(512);
    ASSERT_EQ(boot.size(), 512);
    const quint64 reserved = qFromLittleEndian<quint16>(boot.constData() + 14);
    const quint64 table = kVolumeStart + reserved * 512;
    fmtest::FailingDisk::Options options;
    options.bad = {{table, 512}};
    options.partitions = true;
    fmtest::FailingDisk disk(image, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", disk.node().toUtf8());
    IMDevice *unit = nullptr, *volume = nullptr;
    const auto isFailing = [&](const SdkWrapper::DiskInfo &d) {
        return fmplat::ResolveDevicePath(d.unit->GetPath()) == disk.node();
    };
    ASSERT_TRUE(scantest::ListedDiskAndVolume(isFailing, MFS_FAT32, &unit, &volume));
    ASSERT_EQ(fmplat::ResolveDevicePath(volume->GetPath()), disk.node() + "p1") << "the volume is read through its own node";
    // The disk's nodes are let go (after the window) before the disk is taken down.
    const auto letGo = qScopeGuard([unit, volume] {
        unit->Close();
        volume->Close();
    });

    MScanDialog window;
    window.show();
    std::mutex lock;
    QList<QPair<bool, MUnreadableArea>> met; // through the volume's node, the area
    window.callback()->setEventProbe([&](IMDevice *device, qint32 code, const void *data) {
        if (code != MEvent_UnreadableArea)
            return;
        std::lock_guard<std::mutex> hold(lock);
        met.append({device->GetPath() == volume->GetPath(), *static_cast<const MUnreadableArea *>(data)});
    });
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Delete_Deep, TabBtn_QuickScan));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanDevicesList() == QList<IMDevice *>{unit}; }, 300000))
        << "no pass over the whole disk";
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 600000));
    window.callback()->setEventProbe(nullptr);

    bool throughVolume = false, throughDisk = false;
    for (const auto &m : std::as_const(met)) {
        // A read shorter than the sector reports the part of it that it asked for.
        (m.first ? throughVolume : throughDisk) = true;
        EXPECT_TRUE(m.second.offset >= table && m.second.length > 0 && m.second.offset + m.second.length <= table + 512)
            << m.second.length << " bytes at " << m.second.offset << (m.first ? " through the volume" : " through the disk")
            << " are not the bad sector's, at " << table;
    }
    EXPECT_TRUE(throughVolume) << "the scan of the volume did not meet the bad sector";
    EXPECT_TRUE(throughDisk) << "the pass over the whole disk did not meet the bad sector";
    EXPECT_EQ(window.unreadableBytes(), 512u) << "one bad sector counted as more";
    window.Exit();
}

namespace {

// A volume whose FRAG.BIN lies in two fragments (make_fragmented_volume.py:
// made by mkfs.vfat and mtools, or mkfs.exfat and exfat-fuse), with where
// its FAT and its clusters lie, read from the image here.
struct FragmentedVolume {
    QString image;
    qint32 fsType = 0;
    QHash<QString, QByteArray> files; // the originals, by name
    QList<quint64> fatCopies;         // disk offsets of each copy of the FAT
    QList<quint32> fragClusters;      // FRAG.BIN's clusters in file order, found by its bytes
    int firstFragment = 0;            // clusters in FRAG.BIN's first fragment
    QString why;
};

constexpr quint32 kChainCluster = 4096;

const FragmentedVolume &fragmentedVolume(const QString &kind)
{
    static QHash<QString, FragmentedVolume> made;
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    if (made.contains(kind))
        return made[kind];
    FragmentedVolume &v = made[kind];
    v.fsType = kind == "fat32" ? MFS_FAT32 : MFS_ExFAT;
    v.image = fmtest::FixtureDir() + "/failing_disk_fragmented_" + kind + "_1100m.img";
    v.files = fragvol::Make(kind, v.image, kDiskBytes, false, &v.why);
    if (!v.why.isEmpty())
        return v;
    QFile disk(v.image);
    if (!disk.open(QIODevice::ReadOnly) || !disk.seek(qint64(kVolumeStart))) {
        v.why = "cannot read " + v.image;
        return v;
    }
    const QByteArray boot = disk.read(512);
    auto u16 = [&](int at) { return quint64(qFromLittleEndian<quint16>(boot.constData() + at)); };
    auto u32 = [&](int at) { return quint64(qFromLittleEndian<quint32>(boot.constData() + at)); };
    quint64 heap = 0; // where cluster 2 lies on the disk
    if (v.fsType == MFS_FAT32) {
        const quint64 bps = u16(11), perFat = u32(36) * bps;
        for (int k = 0; k < quint8(boot[16]); ++k)
            v.fatCopies << kVolumeStart + u16(14) * bps + quint64(k) * perFat;
        heap = kVolumeStart + u16(14) * bps + quint64(quint8(boot[16])) * perFat;
    } else {
        const int shift = quint8(boot[108]);
        v.fatCopies << kVolumeStart + (u32(80) << shift);
        heap = kVolumeStart + (u32(88) << shift);
    }
    disk.seek(qint64(heap));
    const QByteArray area = disk.read(qint64(64 * MiB));
    const QByteArray frag = v.files.value("FRAG.BIN");
    for (int i = 0; i < frag.size(); i += int(kChainCluster)) {
        const qsizetype at = area.indexOf(frag.mid(i, int(kChainCluster)));
        if (at < 0 || at % kChainCluster != 0) {
            v.why = QString("cluster %1 of FRAG.BIN is not on the disk").arg(i / kChainCluster);
            return v;
        }
        v.fragClusters << quint32(at / kChainCluster + 2);
    }
    while (v.firstFragment + 1 < v.fragClusters.size() &&
           v.fragClusters[v.firstFragment + 1] == v.fragClusters[v.firstFragment] + 1)
        ++v.firstFragment;
    ++v.firstFragment;
    if (v.firstFragment >= v.fragClusters.size())
        v.why = "FRAG.BIN is in one piece";
    return v;
}

// The 512-byte sector of FAT copy `copy` that holds the entry of `cluster`.
fmtest::FailingDisk::Range fatSectorOf(const FragmentedVolume &v, int copy, quint32 cluster)
{
    return {v.fatCopies.value(copy) + quint64(cluster) * 4 / 512 * 512, 512};
}

// How many of FRAG.BIN's clusters a walk of its chain gives before it meets
// an entry on a bad sector: each cluster's entry names the next one, and
// the last cluster's entry is not needed. All of them when none is bad.
int knownClusters(const FragmentedVolume &v, const QList<fmtest::FailingDisk::Range> &bad)
{
    const auto unreadable = [&](quint32 cluster) {
        for (int copy = 0; copy < v.fatCopies.size(); ++copy) {
            if (!bad.contains(fatSectorOf(v, copy, cluster)))
                return false;
        }
        return true;
    };
    for (int i = 0; i + 1 < v.fragClusters.size(); ++i)
        if (unreadable(v.fragClusters[i]))
            return i + 1;
    return int(v.fragClusters.size());
}

} // namespace

namespace fmtest {
inline bool operator==(const FailingDisk::Range &a, const FailingDisk::Range &b)
{
    return a.offset == b.offset && a.length == b.length;
}
} // namespace fmtest

// A FAT link that no copy of the table can give is no end of the chain:
// nothing past it is taken as the file's. The file is listed, the record
// says so, the engine's strict read refuses the bytes whose place is not
// known and gives the rest, and "Restore Now" keeps the file as incomplete,
// with the original's bytes up to that point and zeros after it, and names
// it in the finished box with what could not be read. A link the backup
// copy still holds costs nothing.
TEST(FailingDisk, AFileWhoseChainCannotBeReadIsKeptAsIncompleteUpToWhereItsPlaceIsKnown)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy", "mkfs.exfat", "mount.exfat-fuse", "python3"})
        FM_REQUIRE_TOOL(tool);
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    ASSERT_TRUE(scantest::Engine::ok) << "engine not loaded";
    enum Where { AfterFirstFragment, InSecondFragment };
    const struct {
        const char *what;
        const char *kind;
        Where where;
        bool everyCopy; // every copy of the FAT fails there, else only the first
    } cases[] = {
        {"FAT32, the link after the first fragment in both copies", "fat32", AfterFirstFragment, true},
        {"FAT32, the link after the first fragment in the first copy only", "fat32", AfterFirstFragment, false},
        {"FAT32, a link inside the second fragment in both copies", "fat32", InSecondFragment, true},
        {"exFAT, the link after the first fragment", "exfat", AfterFirstFragment, true},
        {"exFAT, a link inside the second fragment", "exfat", InSecondFragment, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FragmentedVolume &v = fragmentedVolume(c.kind);
        ASSERT_TRUE(v.why.isEmpty()) << v.why.toStdString();
        // The sector of the link: the entry of the first fragment's last
        // cluster (the fixture puts it first in its sector), or that of a
        // cluster 200 into the second fragment.
        const quint32 cluster =
            c.where == AfterFirstFragment ? v.fragClusters[v.firstFragment - 1] : v.fragClusters[v.firstFragment + 200];
        QList<fmtest::FailingDisk::Range> bad;
        for (int copy = 0; copy < (c.everyCopy ? v.fatCopies.size() : 1); ++copy)
            bad << fatSectorOf(v, copy, cluster);
        const QByteArray original = v.files.value("FRAG.BIN");
        const int size = int(original.size());
        const int known = qMin(size, knownClusters(v, bad) * int(kChainCluster));
        const bool whole = known == size;
        if (c.where == AfterFirstFragment && c.everyCopy) {
            EXPECT_EQ(known, v.firstFragment * int(kChainCluster)) << "the link met first is not the fragment's last";
        }
        EXPECT_EQ(whole, !c.everyCopy);

        ListedDisk listed;
        listFailingImage(v.image, v.fsType, bad, &listed);
        ASSERT_TRUE(listed.why.isEmpty()) << listed.why.toStdString();
        MScanDialog window;
        window.show();
        ASSERT_TRUE(scanAndWait(&window, listed.volume, ScanType_Delete));
        FileNodeFT *node = FindFile(window.allFilesManager(), "FRAG.BIN");
        ASSERT_TRUE(node) << "FRAG.BIN is not listed";
        IMFileManager *manager = MKrintoSDK::root()->GetFileManagerFromFileID(node->fileId);
        ASSERT_TRUE(manager);
        const MFileID id = node->fileId;
        quint32 attribute = 0;
        ASSERT_TRUE(manager->GetAttribute(id, &attribute));
        EXPECT_EQ((attribute & MATTR_CHAIN_UNREAD) != 0, !whole);
        EXPECT_EQ(manager->GetSize(id), quint64(size));

        // The engine's reads, against the original.
        const quint32 all = quint32((size + kChainCluster - 1) / kChainCluster * kChainCluster);
        QByteArray strict(int(all), '\x55');
        EXPECT_EQ(manager->ReadFileData(id, 0, strict.data(), all), whole);
        if (whole) {
            EXPECT_TRUE(strict.left(size) == original);
        } else {
            QByteArray head(known, '\x55');
            ASSERT_TRUE(manager->ReadFileData(id, 0, head.data(), quint32(known)));
            EXPECT_TRUE(head == original.left(known));
            QByteArray tail(int(kChainCluster), '\x55');
            EXPECT_FALSE(manager->ReadFileData(id, quint64(known), tail.data(), kChainCluster));
        }
        QByteArray salvaged(int(all), '\x55');
        MReadLoss loss;
        ASSERT_TRUE(manager->ReadFileDataSalvaged(id, 0, salvaged.data(), all, &loss));
        EXPECT_EQ(loss.unplaced, quint64(size - known));
        EXPECT_EQ(loss.unreadable, quint64(size - known));
        EXPECT_EQ(loss.guessed, 0u);
        const QByteArray expected = original.left(known) + QByteArray(size - known, '\0');
        EXPECT_TRUE(salvaged.left(size) == expected) << "bytes other than the original's before the unknown part";

        // "Restore Now" of every file of the volume.
        for (const QString &name : v.files.keys()) {
            FileNodeFT *f = FindFile(window.allFilesManager(), name);
            ASSERT_TRUE(f) << name.toStdString() << " is not listed";
            window.setNodeCheckState(f, Qt::Checked);
        }
        QTemporaryDir save(fmtest::RunFolderTemplate("chainsave"));
        FlowDriver driver(save.path());
        const fragvol::Restored restored = fragvol::RestoreChecked(&window, &driver, save.path());
        const RecoverOutcome &outcome = restored.outcome;
        const QHash<QString, QString> &written = restored.written;
        ASSERT_TRUE(outcome.ran) << driver.seen.join(" > ").toStdString();
        EXPECT_EQ(outcome.errorCode, 0);
        EXPECT_EQ(written.size(), v.files.size()) << QStringList(written.keys()).join(", ").toStdString();
        for (auto it = v.files.cbegin(); it != v.files.cend(); ++it) {
            if (it.key() == "FRAG.BIN")
                continue;
            ASSERT_TRUE(written.contains(it.key())) << it.key().toStdString();
            EXPECT_TRUE(FileBytes(written[it.key()]) == it.value()) << it.key().toStdString();
        }
        const QString texts = driver.finishTexts.join("|");
        if (whole) {
            EXPECT_EQ(outcome.restoredCount, v.files.size());
            EXPECT_TRUE(outcome.incompleteFiles.isEmpty());
            ASSERT_TRUE(written.contains("FRAG.BIN"));
            EXPECT_TRUE(FileBytes(written["FRAG.BIN"]) == original);
            EXPECT_EQ(driver.finishTitle, "Recovery completed");
        } else {
            EXPECT_EQ(outcome.restoredCount, v.files.size() - 1);
            ASSERT_EQ(outcome.incompleteFiles.size(), 1);
            EXPECT_EQ(outcome.incompleteFiles[0].savedAs, "FRAG (incomplete).BIN");
            EXPECT_EQ(outcome.incompleteFiles[0].unknownFrom, known);
            EXPECT_EQ(outcome.incompleteFiles[0].unreadable, size - known);
            EXPECT_FALSE(written.contains("FRAG.BIN")) << "a file not read whole took the name of a whole one";
            ASSERT_TRUE(written.contains("FRAG (incomplete).BIN"));
            EXPECT_TRUE(FileBytes(written["FRAG (incomplete).BIN"]) == expected);
            EXPECT_EQ(driver.finishTitle, "Recovery incomplete");
            EXPECT_TRUE(texts.contains("Not read whole: 1 files")) << texts.toStdString();
            const QString line = QString("FRAG (incomplete).BIN: where its data lies could not be read past the first "
                                         "%1; the remaining %2 are saved as zeros")
                                     .arg(QtHelper::FormatSize(known, true), QtHelper::FormatSize(size - known, true));
            EXPECT_TRUE(texts.contains(line)) << texts.toStdString();
        }
        window.Exit();
    }
}

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }
