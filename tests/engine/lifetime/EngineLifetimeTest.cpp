// The engine's threads against the client's callback, through the root object
// as the application drives it: deleted-file plus deep scans of NTFS, FAT32
// and exFAT images, their saved scans loaded again (also in a fresh process),
// and a client that releases the root and drops its callback at once.
#include "FmTestSupport.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "exports/MKrintoSDK.h"
#include "QuietCallback.h"

#include <atomic>
#include <deque>
#include <functional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using krinto::MKrintoSDK;

namespace {

// Images only: no disk of the machine is listed (nor by the fresh process that loads a saved scan).
[[maybe_unused]] const bool g_lifetimeTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

// A client callback that the test can declare destroyed: from then on every
// call the engine makes on it is counted (its memory stays, so a late call is
// seen instead of crashing the test program).
class ClientCallback : public fmtest::FinishTrackingCallback {
public:
    qint32 OnEvent(IMDevice *d, qint32 code, void *data) override
    {
        Touch();
        return FinishTrackingCallback::OnEvent(d, code, data);
    }
    bool IsCancelled() override { return Touch(), false; }
    bool IsFilteredOut(MFileID) override { return Touch(), false; }
    bool IsPaused() override { return Touch(), false; }
    bool IsSaveCancelled() override { return Touch(), false; }
    void SetScanFinished(bool f) override
    {
        Touch();
        FinishTrackingCallback::SetScanFinished(f);
    }
    bool IsScanFinished() override
    {
        Touch();
        return !neverFinished && FinishTrackingCallback::IsScanFinished();
    }
    void Destroy() { alive.store(false); }

    std::atomic<bool> alive{true};
    // A client that never tells the engine its scan finished: only the
    // engine's own waits end the tree builders' rounds.
    bool neverFinished = false;
    static std::atomic<int> lateCalls;

private:
    void Touch()
    {
        if (!alive.load())
            lateCalls.fetch_add(1);
    }
};
std::atomic<int> ClientCallback::lateCalls{0};

QString LifetimeDir()
{
    const QString dir = fmtest::FixtureDir() + "/lifetime";
    QDir().mkpath(dir);
    return dir;
}

// Files of a few sizes in two folders, written by each file system's own tools.
const char *kFillFiles = "mkdir -p $W/src/docs $W/src/pics && "
                         "head -c 3000 /dev/urandom > $W/src/docs/a.txt && "
                         "head -c 70000 /dev/urandom > $W/src/docs/b.bin && "
                         "printf '\\xff\\xd8\\xff\\xe0' > $W/src/pics/c.jpg && head -c 40000 /dev/urandom >> $W/src/pics/c.jpg "
                         "&& printf '\\xff\\xd9' >> $W/src/pics/c.jpg";

bool MakeNtfs(const QString &image)
{
    return fmtest::Shell(QString("set -e; W=$(mktemp -d); I='%1'; %2; rm -f $I; truncate -s 8M $I; "
                                 "mkntfs -F -Q -q -s 512 -c 4096 $I >/dev/null 2>&1; "
                                 "for f in docs/a.txt docs/b.bin pics/c.jpg; do ntfscp -q $I $W/src/$f $(basename $f); done; "
                                 "rm -rf $W")
                             .arg(image, kFillFiles)) == 0;
}

bool MakeFat32(const QString &image)
{
    return fmtest::Shell(QString("set -e; W=$(mktemp -d); I='%1'; %2; rm -f $I; truncate -s 34M $I; "
                                 "mkfs.vfat -F 32 -s 1 -n LIFETIME $I >/dev/null; export MTOOLS_SKIP_CHECK=1; "
                                 "mcopy -s -i $I $W/src/docs $W/src/pics ::/; mdel -i $I ::/docs/a.txt; rm -rf $W")
                             .arg(image, kFillFiles)) == 0;
}

bool MakeExfat(const QString &image)
{
    return fmtest::Shell(QString("set -e; . '%3'; W=$(mktemp -d); I='%1'; %2; rm -f $I; truncate -s 8M $I; "
                                 "mkfs.exfat $I >/dev/null; L=$(losetup --find --show $I); mkdir $W/mnt; "
                                 "trap 'umount $W/mnt 2>/dev/null || true; losetup -d $L; rm -rf $W' EXIT; "
                                 "mount.exfat-fuse $L $W/mnt >/dev/null 2>&1; cp -r $W/src/docs $W/src/pics $W/mnt/; "
                                 "rm $W/mnt/docs/a.txt; fuse_unmount $W/mnt $L")
                             .arg(image, kFillFiles, fmtest::FuseUnmountScript())) == 0;
}

struct FsCase {
    const char *name;
    std::function<bool(const QString &)> make;
    const char *tool;
    bool needsRoot;
};
void PrintTo(const FsCase &c, std::ostream *os) { *os << c.name; }

const FsCase kFileSystems[] = {
    {"ntfs", MakeNtfs, "ntfscp", false},
    {"fat32", MakeFat32, "mcopy", false},
    {"exfat", MakeExfat, "mount.exfat-fuse", true},
};

IMDevice *OpenedImage(MKrintoSDK *root, const QString &path)
{
    QString p = path;
    root->OpenImage(nullptr, &p);
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(nullptr, &devices, true);
    for (IMDevice *d : *devices)
        if (d->GetPath() == path && !d->GetParent())
            return d;
    return nullptr;
}

// The device and the devices below it in their order (position in the tree,
// display name, file system, range), then every record of each (device
// position, path, size and whether it is marked deleted), sorted. An empty
// device counts too: a load must not bring one the scan did not have.
void ListDevice(IMDevice *device, const QString &position, QStringList *devices, QStringList *records)
{
    quint64 start = 0, end = 0;
    device->GetRange(&start, &end);
    *devices << QString("device %1 %2 fs%3 %4-%5")
                    .arg(position, device->GetDisplayName())
                    .arg(device->GetFileSystemType())
                    .arg(start)
                    .arg(end);
    IMFileManager *m = device->GetFileManager();
    MFileID root = 0;
    if (m && m->GetRoot(&root)) {
        QList<MFileID> stack{root};
        while (!stack.isEmpty()) {
            const MFileID id = stack.takeLast();
            quint32 attr = 0;
            m->GetAttribute(id, &attr);
            *records << QString("%1 %2 %3 %4")
                            .arg(position, m->GetFullPath(id))
                            .arg(m->GetSize(id))
                            .arg((attr & 0x40) ? "del" : "");
            MFileID c = 0;
            for (bool ok = m->GetFirstChild(id, &c); ok; ok = m->GetNextSibling(c, &c))
                stack.append(c);
        }
    }
    int n = 0;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
        ListDevice(c, QString("%1.%2").arg(position).arg(++n), devices, records);
}

QStringList Listing(IMDevice *device)
{
    QStringList devices, records;
    if (device)
        ListDevice(device, "0", &devices, &records);
    records.sort();
    return devices + records;
}

class EngineLifetime : public ::testing::TestWithParam<FsCase> {
protected:
    void SetUp() override
    {
        const FsCase &c = GetParam();
        if (c.needsRoot && !fmtest::IsRoot()) {
            GTEST_SKIP() << "needs root (loop device, FUSE mount): skipped";
        }
        if (!fmtest::HaveTool(c.tool)) {
            GTEST_SKIP() << "needs the tool " << c.tool << ": skipped";
        }
        image = LifetimeDir() + "/" + c.name + ".img";
        saved = LifetimeDir() + "/" + c.name + "_deep.dat";
        if (!QFileInfo::exists(image)) {
            ASSERT_TRUE(c.make(image)) << c.name;
        }
    }

    QString image, saved;
};

// The scan lists files, the saved deep scan lists the same tree when a fresh
// process loads it, and nothing reaches the callback after Release.
TEST_P(EngineLifetime, DeepScanSavedAndLoadedInFreshProcessListsTheSameTree)
{
    MKrintoSDK *root = MKrintoSDK::Instance();
    QStringList scanned;
    {
        ClientCallback cb;
        IMDevice *device = OpenedImage(root, image);
        ASSERT_TRUE(device);
        root->Reset();
        root->Scan(device, 8, &cb);
        scanned = Listing(device);
        QFile::remove(saved);
        QString path = saved;
        ASSERT_TRUE(root->SaveScanState(&path, nullptr, nullptr));
        root->Release(nullptr);
        cb.Destroy();
    }
    EXPECT_TRUE(scanned.filter(QRegularExpression("b\\.bin 70000 ")).size() >= 1) << scanned.join("\n").toStdString();

    QByteArray output;
    const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
    const int rc = fmtest::Shell(QString("FM_LIFETIME_LOAD='%1' FM_LIFETIME_IMAGE='%2' '%3' "
                                         "--gtest_filter=EngineLifetimeChild.ListsLoadedScan")
                                     .arg(saved, image, self),
                                 &output);
    ASSERT_EQ(rc, 0) << output.toStdString();
    QStringList loaded;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("LIST:"))
            loaded << QString::fromUtf8(line.mid(5));
    EXPECT_EQ(loaded.join("\n").toStdString(), scanned.join("\n").toStdString());
    EXPECT_EQ(ClientCallback::lateCalls.load(), 0);
}

// Queues one more record for the tree of the device and of every device below
// it, so that each device's tree builder is in a round that asks the client's
// callback when the client lets go: a loaded scan whose trees are still being
// built.
void KeepBuildersBusy(IMDevice *device, quint64 *nextId)
{
    if (auto *manager = dynamic_cast<MFileManager *>(device->GetFileManager())) {
        MFileRecord *record = NewFileRecord();
        record->Name = QString("late%1.bin").arg(*nextId);
        record->id = (*nextId)++;
        record->parentId = manager->GetRootId();
        record->Attribute = MATTR_FILE;
        manager->PostRecord(record, 1);
    }
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
        KeepBuildersBusy(c, nextId);
}

// A client that releases the root and destroys its callback at once, again and
// again after loading a deep saved scan while the trees are still being built:
// no engine thread calls it afterwards, also not the builders of the devices
// below the image (the carving clone, the raw-search clone).
TEST_P(EngineLifetime, ReleaseRightAfterLoadingLeavesTheCallbackAlone)
{
    MKrintoSDK *root = MKrintoSDK::Instance();
    if (!QFileInfo::exists(saved)) {
        ClientCallback cb;
        IMDevice *device = OpenedImage(root, image);
        ASSERT_TRUE(device);
        root->Reset();
        root->Scan(device, 8, &cb);
        QString path = saved;
        ASSERT_TRUE(root->SaveScanState(&path, nullptr, nullptr));
        root->Release(nullptr);
        cb.Destroy();
    }
    std::deque<ClientCallback> callbacks; // kept in memory so late calls are counted, not crashes
    quint64 nextId = 0x7000000;
    int busyDevices = 0;
    for (int round = 0; round < 50; ++round) {
        ClientCallback &cb = callbacks.emplace_back();
        cb.neverFinished = round % 2 == 1;
        QList<IMDevice *> *devices = nullptr;
        root->GetDeviceList(&cb, &devices, false);
        root->Reset();
        QString path = saved;
        root->LoadScan(&path, &cb);
        // Unfinished rounds: the client never says the scan finished.
        cb.neverFinished = true;
        root->GetDeviceList(nullptr, &devices, false);
        for (IMDevice *d : *devices)
            if (d->GetPath() == image && !d->GetParent()) {
                const quint64 before = nextId;
                KeepBuildersBusy(d, &nextId);
                busyDevices = qMax(busyDevices, int(nextId - before));
            }
        root->Release(nullptr);
        cb.Destroy();
    }
    EXPECT_GE(busyDevices, 3) << "the image, its carving clone and its raw-search clone";
    // A thread left running would ask its callback within its idle poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(ClientCallback::lateCalls.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, EngineLifetime, ::testing::ValuesIn(kFileSystems),
                         [](const ::testing::TestParamInfo<FsCase> &info) { return std::string(info.param.name); });

// Runs in the fresh process of the test above: loads the saved scan and lists
// the image's tree.
TEST(EngineLifetimeChild, ListsLoadedScan)
{
    const QString saved = qEnvironmentVariable("FM_LIFETIME_LOAD");
    if (saved.isEmpty())
        GTEST_SKIP() << "runs only as the child of DeepScanSavedAndLoadedInFreshProcessListsTheSameTree";
    MKrintoSDK *root = MKrintoSDK::Instance();
    ClientCallback cb;
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(&cb, &devices, true);
    QString path = saved;
    root->LoadScan(&path, &cb);
    IMDevice *device = nullptr;
    root->GetDeviceList(nullptr, &devices, true);
    for (IMDevice *d : *devices)
        if (d->GetPath() == qEnvironmentVariable("FM_LIFETIME_IMAGE") && !d->GetParent())
            device = d;
    ASSERT_TRUE(device);
    for (const QString &line : Listing(device))
        printf("LIST:%s\n", qPrintable(line));
    fflush(stdout);
    root->Release(nullptr);
    cb.Destroy();
    EXPECT_EQ(ClientCallback::lateCalls.load(), 0);
}

} // namespace
