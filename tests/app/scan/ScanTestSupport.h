// Shared pieces of the scan-session tests: a recording receiver for the scan
// callback, fixture images made by the real tools, the engine's own listing
// of a device's file records, and waiting for the engine's tree builder.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MKrintoSDK.h"
#include "MPreviewLoader.h"
#include "AppGlobals.h"
#include "FileSystemMgr.h"
#include "MThread.h"
#include "SdkWrapper.h"
#include "krinto/Krinto.h"

namespace scantest {

class RecordingSink : public MScanEventSink {
public:
    ~RecordingSink() override;
    void AddFileToTempList(MFileID id) override;
    void OnScanProgress(MCallbackProgress *progress) override;
    void SetScanType(qint32 type) override { scanTypes.fetch_add(1), lastScanType.store(type); }
    void OnIoError(IMDevice *, quint32 error) override { lastError.store(error); }
    void OnUnreadableArea(IMDevice *, const MUnreadableArea &area) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_unreadable.append(area);
    }
    QList<MUnreadableArea> unreadable();

    QList<MFileID> ids();
    QList<MCallbackProgress> progress();
    void clear();

    std::atomic<int> idCount{0};
    std::atomic<int> scanTypes{0};
    std::atomic<qint32> lastScanType{-1};
    std::atomic<quint32> lastError{0};

private:
    std::mutex m_mutex; // a pthread mutex: visible to ThreadSanitizer, unlike Qt 5's futex QMutex
    QList<MFileID> m_ids;
    QList<MCallbackProgress> m_progress;
    QList<MUnreadableArea> m_unreadable;
};

// Lists the devices again through SdkWrapper and waits until the new lists
// are handed over and the wrapper is at rest: a refresh asked while a job of
// its runs (the last listing still ending, say) would be that job, and no
// new list would come. False when none came within ms.
bool Relist(int ms = fmtest::kPatienceMs);

// A small NTFS image filled through ntfs-3g (root, FUSE), or a FAT32 image
// filled with mtools; empty with *why set when neither can be made.
QString ScanFixtureImage(QString *why);

// File records (attribute 0x10) in the device's file tree, with their full
// paths; with foldersToo the folder records as well.
QHash<MFileID, QString> EngineFiles(IMFileManager *manager, bool foldersToo = false);

// The NTFS or FAT32 unit (or one of the given file-system types) of an image
// file, opened through the engine; null with *why set when the engine lists none.
IMDevice *OpenImageUnit(const QString &image, QString *why, const QList<int> &fsTypes = {1, 2});

// Opens the image's unit, runs one quick scan and returns the found files with
// their full paths (and, when asked, the unit's file manager); empty with *why
// set when the image cannot be opened.
QHash<MFileID, QString> ScanFiles(const QString &image, QString *why, IMFileManager **manager = nullptr);
// The same files by their lower-case names.
QHash<QString, MFileID> ScanFilesByName(const QString &image, QString *why);

// Makes `image`: one MBR partition at sector 2048 holding an exFAT volume of
// volumeMiB and clusterSize made by mkfs.exfat, filled by `fill` (a shell
// script run in the volume's folder) through exfat-fuse on a loop device.
// False with *why set otherwise; *why begins with "needs" when the machine
// lacks root, FUSE or a tool.
bool MakeExFatCard(const QString &image, quint32 clusterSize, quint32 volumeMiB, const QString &fill, QString *why);

// A fill for MakeExFatCard: a card from a device whose clock ran decades
// fast. Its folders DCIM, DCIM/100CANON, Docs and Docs/Deep and the files
// DCIM/100CANON/IMG_0002.JPG and Docs/gone.txt (deleted, in its live folder)
// are dated 2095-07-04 12:00:00 local time (Docs/Deep 400 days later);
// notes.txt, DCIM/100CANON/IMG_0001.JPG, Docs/report.pdf and Docs/Deep/a.txt
// are dated now.
extern const char *const kFarDatedExFatFill;

// The FAT volume of a card: FAT32 or FAT16, its size, and its cluster size in
// sectors (0: what mkfs.vfat picks).
struct CardVolume {
    int bits = 32;
    int kib = 40000;
    int clusterSectors = 0;
};

// Makes dir's "card.img": one MBR partition at sector 2048 holding a FAT
// volume made by mkfs.vfat and filled by mtools with the entries in order,
// each a path and a time (seconds since 1970) given to the entry as its
// creation and change time (in the zone of the caller); a path ending in "/"
// is a folder, one beginning with "-" a file deleted again. Returns the
// image's path.
QString DatedCard(const QTemporaryDir &dir, const QList<QPair<QString, qint64>> &entries,
                  const CardVolume &volume = {});

// A FAT date field.
quint16 FatDate(int year, int month, int day);

// Calls `patch` with each short entry (not a long-name part or the label) of
// the root folder of a DatedCard's volume (a FAT32 root's first cluster, a
// FAT16 root's fixed region), and writes the entries back.
void PatchRootEntries(const QString &image, const std::function<void(uchar *entry)> &patch);

// Sets an entry's creation, access and change dates.
void SetEntryDates(uchar *entry, quint16 date);

// Opens the image's unit of one of the given file-system types, runs one quick
// scan and returns the found files with their full paths (and, when asked, the
// unit's file manager); empty with *why set when the image cannot be opened.
QHash<MFileID, QString> ScanUnitFiles(const QString &image, const QList<int> &fsTypes, QString *why,
                                      IMFileManager **manager = nullptr);

// Runs one engine scan on a thread of its own, as the scan window's scan thread does.
class ScanRunner {
public:
    ScanRunner(MKrintoSDK *sdk, IMCallback *cb) : m_sdk(sdk), m_cb(cb), m_thread(this, &ScanRunner::run) {}
    void start(IMDevice *device, int type)
    {
        m_device = device;
        m_type = type;
        m_thread.start();
    }
    bool wait(int ms)
    {
        if (!m_thread.wait(ms))
            return false;
        m_thread.isFinishedOnce(); // orders the thread's last writes before ours for ThreadSanitizer
        return true;
    }

private:
    void run()
    {
        m_cb->SetScanFinished(false);
        m_sdk->setScanTarget(m_device, m_type);
        m_sdk->scan(m_cb);
    }
    MKrintoSDK *m_sdk;
    IMCallback *m_cb;
    IMDevice *m_device = nullptr;
    int m_type = 1;
    MThread<ScanRunner> m_thread;
};

// One engine for a whole test program, as in Veskar: loaded from the program
// folder before the first case, released after the last. As in Veskar's end,
// the preview loader's thread stops first: a job still reading a found file
// or drawing a text would otherwise run on into the released engine and the
// application object going away after the last case.
class Engine : public ::testing::Environment {
public:
    void SetUp() override
    {
        AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
        sdk = new MKrintoSDK;
        ok = sdk->init();
    }
    void TearDown() override
    {
        if (!MPreviewLoader::quit())
            return; // a job still reads through the engine: it stays
        // The device list's worker may still be listing (a refresh a case
        // started last): it ends before the units it reads are released,
        // as at the program's own shutdown.
        if (!SdkWrapper::release())
            return;
        sdk->release();
        delete sdk;
    }
    static inline MKrintoSDK *sdk = nullptr;
    static inline bool ok = false;
};

// Waits until the receiver's id count stayed the same for four checks 200 ms apart.
void WaitForQuietIntake(RecordingSink *sink);

// An NTFS image made once by `script` (run as `sh -c script sh <image> args...`
// with mkntfs and ntfs-3g, as root) under the fixture folder as `imageName`,
// opened through the engine and quick-scanned (type 1) until the intake is
// quiet; `sink` received the records. Null with *why set otherwise: *why
// begins with "needs" when the machine lacks root or the tools.
IMDevice *ScanNtfsFixture(const char *script, const QString &imageName, const QStringList &args,
                          RecordingSink *sink, QString *why);

// Binds `var` to the result of `scanOnce` (anything with a QString `why`) and
// skips the case on a machine that cannot make the fixture, fails it when the
// fixture or the scan failed.
#define FM_REQUIRE_SCAN(var, scanOnce)                                                   \
    auto &var = (scanOnce);                                                              \
    do {                                                                                 \
        ASSERT_TRUE(scantest::Engine::ok);                                               \
        if (var.why.startsWith("needs"))                                                 \
            GTEST_SKIP() << var.why.toStdString();                                       \
        ASSERT_TRUE(var.why.isEmpty()) << var.why.toStdString();                         \
    } while (0)

// A FUSE mount (`command` and its arguments, the mount point appended) that
// is undone when it goes, so declare it after the loop device it sits on.
// When the command's last argument is a device node, the unmount waits until
// the daemon has let it go and its last writes reached the device.
class FuseMount {
public:
    FuseMount(const QStringList &command, const QString &point);
    ~FuseMount();
    FuseMount(const FuseMount &) = delete;
    FuseMount &operator=(const FuseMount &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QString m_point;
    QString m_device; // the block device it serves from, waited for at the unmount
    QString m_error;
    bool m_ok = false;
};

// Every node of a results manager with its depth (top-level nodes 0).
void WalkNodes(FileSystemMgr *manager, const std::function<void(FileNodeFT *, int)> &visit);

// From a device list made now: the disk `isDisk` picks and its volume of the
// file-system type; false when the list holds none in two minutes.
bool ListedDiskAndVolume(const std::function<bool(const SdkWrapper::DiskInfo &)> &isDisk, qint32 fsType,
                         IMDevice **disk, IMDevice **volume);

// main() of a scan test program: offscreen widgets, none of the machine's
// disks listed, one engine for the whole run.
int RunScanTests(int argc, char **argv);

// Gives a window case places of its own below dir: the program folder
// (returned: settings, stand-in programs), the home and its settings, the
// registry and the applications folder; Veskar runs in test mode from its
// first page.
QString UseOwnWindowPlaces(const QString &dir);

} // namespace scantest
