// The unsaved-Office listing against an "office_temp.ini" written the way the
// conversion run writes it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "FmTestSupport.h"
#include "filemodel/MOffice.h"
#include "MemDevice.h"
#include "TestCallback.h"
#include "TreeHelpers.h"
#include "registry/Registry.h"

namespace {
class OfficeDevice : public MemDevice {
public:
    OfficeDevice() : MemDevice(QByteArray(1 << 20, '\0'), 512, MFS_NTFS), manager(this) { SetKind(2); }
    ~OfficeDevice() override { manager.Clear(); }
    IMFileManager *GetFileManager() override { return &manager; }
    MFileManager manager;
};

struct Entry {
    QString path; // empty: no keys written
    QString name;
};

// Points the per-user data folder at a fresh temporary tree.
class OfficeEnv {
public:
    OfficeEnv()
    {
        // The shared folder is "ri_zived" in the (desktop) user's data folder:
        // home/data/ri_zived, two levels below the test's home.
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        m_folder = MOffice::TempFolder();
        QDir().mkpath(m_folder);
        MOffice::SetWaitLimits(60000, 20000, 20);
    }
    ~OfficeEnv() { MOffice::SetWaitLimits(60000, 10 * 60 * 1000, 300); }
    QString Folder() const { return m_folder; }
    QString Outside() const { return m_home.path(); }
    QString Write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(m_folder + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    void WriteList(const QList<Entry> &entries, int fileCount, bool finished) const
    {
        QSettings ini(MOffice::ListPath(), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.clear();
        ini.setValue("DateTime", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
        ini.setValue("FileCount", fileCount);
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].path.isEmpty())
                continue;
            ini.setValue(QString("File_%1/otmp").arg(i), entries[i].path.toUtf8().toHex());
            ini.setValue(QString("File_%1/name").arg(i), entries[i].name.toUtf8().toHex());
            ini.setValue("CurrentIndex", i + 1);
        }
        if (finished)
            ini.setValue("Scaned", 1);
        ini.sync();
    }
    QString Outcome(int i) const
    {
        QSettings ini(MOffice::ListPath(), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        return ini.value(QString("File_%1/scan").arg(i)).toString();
    }

private:
    QTemporaryDir m_home;
    QString m_folder;
};
// One listing run of the engine's reader over the device.
void ListOffice(OfficeDevice &device, TestCallback &cb)
{
    device.manager.SetCallback(&cb);
    MOffice office;
    ASSERT_TRUE(office.Start(&device, &cb));
    office.Stop();
}
} // namespace

TEST(Office, ListsConvertedDocumentsAndWritesOutcomes)
{
    OfficeEnv env;
    // 31 bytes: the zip mark, a text and zero padding (the text alone is shorter).
    QByteArray docx("PK\x03\x04 converted word document");
    docx.append(QByteArray(31 - docx.size(), '\0'));
    const QString report = env.Write("0.otmp", docx);
    const QString deck = env.Write("1.otmp", QByteArray(3000, 'p'));
    const QString sheet = env.Write("2.otmp", QByteArray(100, 'x'));
    QFile outside(env.Outside() + "/secret.xlsx");
    outside.open(QIODevice::WriteOnly);
    outside.write("secret");
    outside.close();
    QFile::link(outside.fileName(), env.Folder() + "/3.otmp");
    QDir(env.Folder()).mkpath("linked");
    QFile::link(env.Outside(), env.Folder() + "/via");

    env.WriteList({{report, "Report.DOCX"},
                   {deck, "Deck.pptx"},
                   {sheet, "Notes.txt"},
                   {sheet, "Deck.dps"},
                   {env.Folder() + "/3.otmp", "Linked.xlsx"},
                   {env.Folder() + "/../../secret.xlsx", "Up.xlsx"},
                   {env.Folder() + "/via/secret.xlsx", "Via.xlsx"},
                   {"/etc/hostname", "Host.doc"},
                   {env.Folder() + "/missing.otmp", "Gone.xls"},
                   {sheet, "Sheet.et"}},
                  12, true);

    OfficeDevice device;
    TestCallback cb;
    ASSERT_NO_FATAL_FAILURE(ListOffice(device, cb));

    const QStringList got = Listing(device.manager);
    const QStringList want{
        "MemDisk/ 3 d0",
        "MemDisk/NoParentFolder/ 0 d0",
        "MemDisk/NoSavedFile/ 3 d0",
        "MemDisk/NoSavedFile/Excel/ 1 d0",
        "MemDisk/NoSavedFile/Excel/Sheet.et 100 d0",
        "MemDisk/NoSavedFile/PPT/ 1 d0",
        "MemDisk/NoSavedFile/PPT/Deck.pptx 3000 d0",
        "MemDisk/NoSavedFile/Word/ 1 d0",
        "MemDisk/NoSavedFile/Word/Report.DOCX 31 d0",
    };
    EXPECT_EQ(got, want) << got.join("\n").toStdString();

    MFileRecord *doc = FindByPath(device.manager, "MemDisk/NoSavedFile/Word/Report.DOCX");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Attribute & 0xFFFFF, quint32(MATTR_OFFICE_ITEM | MATTR_FILE));
    EXPECT_EQ(FindByPath(device.manager, "MemDisk/NoSavedFile")->Attribute & 0xFFFFF,
              quint32(MATTR_OFFICE_TOP | MATTR_OFFICE_ITEM | MATTR_FOLDER));
    QByteArray data(64, '\0');
    ASSERT_TRUE(device.manager.ReadFileData(doc->ToId(), 0, data.data(), 64));
    EXPECT_EQ(data.left(docx.size()), docx);

    const char *dataError = "Error [The file path or file name data is incorrect.]";
    const char *extError = "Error [Incorrect file extension.]";
    const char *outsideError = "Error [The file is outside the conversion folder.]";
    const QStringList outcomes{"Ok", "Ok", extError, extError, outsideError, outsideError, outsideError,
                               outsideError, "Error [The file does not exist.]", "Ok", dataError, dataError};
    for (int i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(env.Outcome(i), outcomes[i]) << "entry " << i;
}

TEST(Office, FileReaderRefusesPathsOutsideTheFolder)
{
    OfficeEnv env;
    const QString inside = env.Write("5.otmp", "inside");
    QFile::link("/etc/hostname", env.Folder() + "/link.otmp");
    struct Case {
        QString path;
        bool allowed;
    } cases[] = {{inside, true},
                 {env.Folder() + "/link.otmp", false},
                 {env.Folder() + "/../data/x", false},
                 {"/etc/hostname", false},
                 {"5.otmp", false},
                 {env.Folder(), false}};
    OfficeDevice device;
    for (const Case &c : cases) {
        EXPECT_EQ(MOffice::IsAllowedPath(c.path), c.allowed) << c.path.toStdString();
        MFileRecord *r = MakeFile("x.doc", 1, MID_ROOT);
        r->Size = 6;
        r->extents = NewPathNode(c.path);
        char buf[16] = {};
        EXPECT_EQ(device.manager.ReadFileData(r->ToId(), 0, buf, sizeof buf), c.allowed) << c.path.toStdString();
        FreeExtentList(r->extents);
        r->extents = nullptr;
        IsRegisteredRecord(r, true);
        delete r;
    }
}

// The converted document is swapped for a link to a file outside the folder
// and back, over and over, while the reader reads it: what is read is only
// ever the document, never what the link points at. A FIFO in its place and
// a link among the folders above it are refused at once; a document in a
// subfolder is read.
TEST(Office, FileReaderNeverFollowsALinkSwappedInAfterTheCheck)
{
    OfficeEnv env;
    QFile secret(env.Outside() + "/secret.bin");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET-OUTSIDE-THE-FOLDER");
    secret.close();
    QDir(env.Folder()).mkpath("sub/deeper");
    const QString nested = env.Write("sub/deeper/7.otmp", "nested document");
    ASSERT_EQ(::mkfifo(QFile::encodeName(env.Folder() + "/fifo.otmp").constData(), 0600), 0);
    QFile::link(env.Outside(), env.Folder() + "/sub/up");
    ASSERT_TRUE(QFile::copy(secret.fileName(), env.Outside() + "/7.otmp"));

    OfficeDevice device;
    auto read = [&](const QString &path, QByteArray *out) {
        MFileRecord *r = MakeFile("x.docx", 1, MID_ROOT);
        r->Size = 64;
        r->extents = NewPathNode(path);
        QByteArray buf(64, '\0');
        const bool ok = device.manager.ReadFileData(r->ToId(), 0, buf.data(), quint32(buf.size()));
        FreeExtentList(r->extents);
        r->extents = nullptr;
        IsRegisteredRecord(r, true);
        delete r;
        *out = buf;
        return ok;
    };
    QByteArray got;
    EXPECT_TRUE(read(nested, &got));
    EXPECT_TRUE(got.startsWith("nested document"));
    EXPECT_FALSE(read(env.Folder() + "/fifo.otmp", &got)) << "no regular file";
    EXPECT_FALSE(read(env.Folder() + "/sub/up/7.otmp", &got)) << "a link among the folders";

    const QString target = env.Folder() + "/swapped.otmp";
    const QByteArray document("the converted document");
    env.Write("swapped.otmp", document);
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const QByteArray t = QFile::encodeName(target);
        const QByteArray link = QFile::encodeName(env.Folder() + "/.link");
        const QByteArray file = QFile::encodeName(env.Folder() + "/.file");
        const QByteArray outside = QFile::encodeName(secret.fileName());
        while (!stop) {
            ::unlink(link.constData());
            if (::symlink(outside.constData(), link.constData()) == 0)
                ::rename(link.constData(), t.constData());
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                (void)!::write(fd, document.constData(), size_t(document.size()));
                ::close(fd);
                ::rename(file.constData(), t.constData());
            }
        }
    });
    int reads = 0, documents = 0, leaks = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        ++reads;
        if (!read(target, &got))
            continue;
        if (got.contains("SECRET"))
            ++leaks;
        else if (got.startsWith(document))
            ++documents;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(leaks, 0) << "of " << reads << " reads";
    EXPECT_GT(documents, 0) << "the document itself is read between the swaps";
}

TEST(Office, WaitsEndAndResetNeverHangs)
{
    OfficeEnv env;
    OfficeDevice device;
    TestCallback cb;
    device.manager.SetCallback(&cb);
    // Limits no busy machine reaches: a wait that is not cut short lasts
    // that long, one that is ends in a fraction of it.
    constexpr int kLongMs = 60000;
    {
        // No list at all, Reset before Stop: the waiting listing ends.
        MOffice::SetWaitLimits(kLongMs, kLongMs, 20);
        MOffice office;
        ASSERT_TRUE(office.Start(&device, &cb));
        QElapsedTimer t;
        t.start();
        office.Reset();
        EXPECT_LT(t.elapsed(), kLongMs / 2) << "Reset waited out the listing's whole wait";
    }
    {
        // A run that never marks "Scaned" but keeps the file fresh: the whole
        // wait is bounded, then the list is read.
        MOffice::SetWaitLimits(kLongMs, 300, 20);
        const QString doc = env.Write("0.otmp", "word");
        env.WriteList({{doc, "A.doc"}}, 1, false);
        MOffice office;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(office.Start(&device, &cb));
        office.Stop();
        EXPECT_LT(t.elapsed(), kLongMs / 2) << "the list was read only once the file went idle";
        EXPECT_EQ(env.Outcome(0), "Ok");
    }
    {
        // "Scaned" missing, the file unchanged for longer than the idle limit.
        MOffice::SetWaitLimits(200, 20000, 20);
        const QString doc = env.Write("0.otmp", "word");
        env.WriteList({{doc, "B.doc"}}, 1, false);
        QFile list(MOffice::ListPath());
        ASSERT_TRUE(list.open(QIODevice::ReadWrite));
        list.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
        list.close();
        MOffice office;
        ASSERT_TRUE(office.Start(&device, &cb));
        office.Stop();
        EXPECT_EQ(env.Outcome(0), "Ok");
    }
}

// A client callback that keeps the first tree-builder call that reports a
// record inside it until the test lets go.
class HoldingCallback : public TestCallback {
public:
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override
    {
        if (code == MEvent_RecordAdded) {
            std::unique_lock<std::mutex> lock(holdMutex);
            if (!held) {
                held = true;
                inside = true;
                holdChanged.notify_all();
                holdChanged.wait_for(lock, std::chrono::seconds(30), [this] { return released; });
                inside = false;
            }
        }
        return TestCallback::OnEvent(device, code, data);
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        released = true;
        holdChanged.notify_all();
    }
    bool WaitInside(int ms)
    {
        std::unique_lock<std::mutex> lock(holdMutex);
        return holdChanged.wait_for(lock, std::chrono::milliseconds(ms), [this] { return inside.load(); });
    }

    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool held = false, released = false;
    std::atomic<bool> inside{false};
};

// The listing ends on its own while the tree builder still places its last
// records: Stop still waits for that builder, so that no engine thread is
// inside the client's callback once Stop has returned (the scan window frees
// its callback after the scan thread's last call, which is this Stop).
TEST(Office, StopWaitsForTheBuilderOfAListingThatEndedByItself)
{
    OfficeEnv env;
    const QString doc = env.Write("0.otmp", "word document");
    env.WriteList({{doc, "Kept.docx"}}, 1, true);
    OfficeDevice device;
    HoldingCallback cb;
    cb.finished = true; // the client's scan has ended: the builder's round ends when its queue is empty
    device.manager.SetCallback(&cb);
    MOffice office;
    ASSERT_TRUE(office.Start(&device, &cb));
    ASSERT_TRUE(cb.WaitInside(20000)) << "the builder never reported a record";
    // The listing thread posts its last record and ends while the builder is held.
    QElapsedTimer listing;
    listing.start();
    while (office.IsListing() && listing.elapsed() < 20000)
        QThread::msleep(5);
    ASSERT_FALSE(office.IsListing());

    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        office.Stop();
        stopped = true;
    });
    // Stop must still be waiting while the builder is inside the callback.
    // Nothing marks "Stop is waiting", so the test gives it a second to
    // return early (the fault) before it lets the builder go.
    QElapsedTimer held;
    held.start();
    while (!stopped && held.elapsed() < 1000)
        QThread::msleep(10);
    const bool returnedWhileInside = stopped.load() && cb.inside.load();
    cb.Release();
    stopper.join();
    EXPECT_FALSE(returnedWhileInside) << "Stop returned while the tree builder was inside the callback";
    EXPECT_FALSE(cb.inside.load());
    EXPECT_EQ(Listing(device.manager).filter("Kept.docx").size(), 1);
}

TEST(Office, StartsOnlyForQualifyingDevices)
{
    OfficeEnv env;
    struct Case {
        qint32 fs;
        bool starts;
        qint32 kind;
    } cases[] = {{MFS_NTFS, true, 2},     {MFS_NTFS, false, 9}, {MFS_NTFS, false, 8},
                 {MFS_Unknown, false, 2}, {MFS_ZERO, false, 2}, {MFS_FreeSpace, false, 2}};
    for (const Case &c : cases) {
        MemDevice device(QByteArray(4096, '\0'), 512, c.fs);
        device.SetKind(c.kind);
        TestCallback cb;
        MOffice office;
        EXPECT_EQ(office.Start(&device, &cb), c.starts) << c.fs;
        office.Reset();
    }
}

// What the worker's conversion run ("Tessivo -Convert") writes is what the engine lists.
TEST(Office, ListsWhatTheConversionRunWrote)
{
    OfficeEnv env;
    QTemporaryDir home;
    const QString wps = home.path() + "/wps";
    QDir().mkpath(wps + "/old");
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QByteArray report = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1500, 'r');
    const QByteArray notes = QByteArray("PK\x03\x04", 4) + QByteArray(700, 'n');
    ASSERT_TRUE(write(wps + "/Report((2024)).wps", report));
    ASSERT_TRUE(write(wps + "/old/Notes.docx", notes));
    ASSERT_TRUE(write(wps + "/Deck.TMP", QByteArray(90, 't')));
    // The run reads the WPS backup folder from the (file-backed) registry of its user.
    QDir().mkpath(home.path() + "/registry");
    const QString registry = home.path() + "/registry";
    std::optional<fmtest::RestoredEnv> keepRegistry;
    keepRegistry.emplace("FM_REGISTRY_ROOT");
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(registry));
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("HOME", home.path());
    penv.insert("XDG_CONFIG_HOME", home.path() + "/config");
    penv.insert("FM_REGISTRY_ROOT", registry);
    penv.insert("FM_DOVRANT_SOFFICE", "/nonexistent/soffice"); // plain files only: no LibreOffice needed
    ASSERT_TRUE(fmplat::reg::SetString(fmplat::reg::Hive::CurrentUser,
                                       "Software\\kingsoft\\Office\\6.0\\Common\\Backup", "AutoRecoverFilePath", wps));
    QProcess run;
    run.setProcessEnvironment(penv);
    run.start(FM_TESSIVO, {"-Convert"});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0);
    keepRegistry.reset();

    OfficeDevice device;
    TestCallback cb;
    ASSERT_NO_FATAL_FAILURE(ListOffice(device, cb));
    const QStringList got = Listing(device.manager);
    // Both plain documents under Word by their display names, with their sizes; Deck.TMP is not listed.
    const QStringList files = got.filter(QRegularExpression(" \\d+ d0$")).filter(QRegularExpression("[^/] \\d+ d0$"));
    EXPECT_EQ(files, QStringList({"MemDisk/NoSavedFile/Word/Notes.docx 704 d0",
                                  "MemDisk/NoSavedFile/Word/Report.docx 1508 d0"}))
        << got.join("\n").toStdString();
    MFileRecord *doc = FindByPath(device.manager, "MemDisk/NoSavedFile/Word/Report.docx");
    ASSERT_TRUE(doc);
    QByteArray data(report.size(), '\0');
    ASSERT_TRUE(device.manager.ReadFileData(doc->ToId(), 0, data.data(), data.size()));
    EXPECT_EQ(data, report);
    EXPECT_EQ(env.Outcome(0), "Ok");
    EXPECT_EQ(env.Outcome(1), "Ok");
}
