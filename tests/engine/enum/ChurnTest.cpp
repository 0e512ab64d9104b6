// A scan while the machine's disks come and go, as on a machine where other
// programs attach and detach loop devices every moment: a quick scan of a
// volume, the device list refreshed, the whole disk looked up again by its
// name and scanned as a whole, and every file read back, while another
// thread attaches and detaches loop disks that sort before the scanned one.
// Every byte read back is the scanned disk's; no volume of another disk
// enters the result.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <iostream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "FmTestSupport.h"
#include "RootScanHarness.h"
#include "SysfsView.h"
#include "exports/MKrintoSDK.h"
#include "storage/Storage.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;
constexpr int kChurnCycles = 24;

QByteArray Sha(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

// A 64 MiB disk with one FAT32 volume at 1 MiB ("TARGETVOL") holding files of
// known content; returns name -> SHA-256 of the bytes.
QMap<QString, QByteArray> MakeTargetImage(const QString &image, const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QString script = QStringLiteral(
        "set -e; truncate -s 64M '%1'; printf 'label: dos\\nstart=2048, type=c\\n' | sfdisk -q '%1';"
        "mkfs.vfat -F 32 -n TARGETVOL --offset=2048 '%1' %2 >/dev/null; mmd -i '%1@@1048576' ::/DOCS")
                               .arg(image).arg((64 * MiB - MiB) / 1024);
    if (fmtest::Shell(script) != 0)
        return {};
    std::mt19937 random(70);
    for (int i = 0; i < 36; ++i) {
        const QString name = QStringLiteral("FILE%1.BIN").arg(i, 2, 10, QLatin1Char('0'));
        QByteArray bytes(int(1024 + random() % (384 * 1024)), '\0');
        for (char &b : bytes)
            b = char(random());
        const QString local = folder + "/" + name;
        QFile f(local);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        f.close();
        const QString target = (i % 3 == 0 ? QStringLiteral("::/DOCS/") : QStringLiteral("::/")) + name;
        if (fmtest::Run("mcopy", {"-i", image + "@@1048576", local, target}) != 0)
            return {};
        files.insert(name, Sha(bytes));
    }
    return files;
}

// The disks that come and go: a FAT32 volume at 2 MiB ("CHURNVOL") with a
// file of its own, so that anything of theirs in a result shows.
bool MakeChurnTemplate(const QString &image)
{
    return fmtest::Shell(QStringLiteral(
               "set -e; truncate -s 48M '%1'; printf 'label: dos\\nstart=4096, type=c\\n' | sfdisk -q '%1';"
               "mkfs.vfat -F 32 -n CHURNVOL --offset=4096 '%1' %2 >/dev/null;"
               "head -c 200000 /dev/urandom > '%1.bin'; mcopy -i '%1@@2097152' '%1.bin' ::/OTHER.BIN")
                               .arg(image).arg((48 * MiB - 2 * MiB) / 1024)) == 0;
}

class Churn {
public:
    Churn(fmtest::SysfsView *view, const QString &templ, const QString &folder)
        : m_view(view), m_template(templ), m_folder(folder)
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~Churn() { Stop(); }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int Cycles() const { return m_cycles.load(); }
    bool Failed() const { return m_failed.load(); }

private:
    void Run()
    {
        std::mt19937 random(7);
        for (int i = 0; !m_stop || i < kChurnCycles; ++i) {
            const QString image = QStringLiteral("%1/churn-%2.img").arg(m_folder).arg(i % 4);
            QFile::remove(image);
            if (fmtest::Run("cp", {"--sparse=always", m_template, image}) != 0) {
                m_failed = true;
                return;
            }
            auto loop = std::make_unique<fmtest::LoopDevice>(image, true);
            if (!loop->ok()) {
                m_failed = true;
                return;
            }
            m_view->Show(loop->node());
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 120));
            const QString node = loop->node();
            loop.reset();
            m_view->Hide(node);
            ++m_cycles;
        }
    }

    fmtest::SysfsView *m_view;
    QString m_template;
    QString m_folder;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_cycles{0};
    std::thread m_thread;
};

struct Counts {
    int files = 0;
    quint64 bytes = 0;
};

// Checks every listed file of a known name against its bytes, and that
// nothing of the churn disks is there; returns the names it compared.
QSet<QString> CheckItems(const fmroot::Result &result, const QMap<QString, QByteArray> &known,
                         const QMap<QString, quint64> &sizes, Counts *counts)
{
    QSet<QString> seen;
    for (const fmroot::Item &item : result.items) {
        EXPECT_FALSE(item.path.contains(QLatin1String("OTHER.BIN"), Qt::CaseInsensitive))
            << "a file of another disk: " << item.path.toStdString() << " on " << item.volume.toStdString();
        EXPECT_FALSE(item.volume.contains(QLatin1String("CHURN"), Qt::CaseInsensitive)) << item.volume.toStdString();
        const QString name = item.path.section(QLatin1Char('/'), -1);
        if (item.folder || item.carved || item.deleted || !known.contains(name))
            continue;
        EXPECT_EQ(item.sha256, known.value(name)) << item.path.toStdString() << " on " << item.volume.toStdString();
        seen.insert(name);
        ++counts->files;
        counts->bytes += sizes.value(name);
    }
    return seen;
}

// Every device of a tree lies on the scanned disk at a place of its own table.
void CheckTree(IMDevice *device, quint64 volumeStart, int depth = 0)
{
    for (IMDevice *c = device->GetFirstChild(); c && depth < 6; c = c->GetNextSibling()) {
        quint64 start = 0, end = 0;
        c->GetRange(&start, &end);
        if (c->GetFileSystemType() == MFS_FAT32 && c->GetDisplayName().compare("Deep", Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(start, volumeStart) << "a FAT32 volume that is not the disk's own: "
                                          << c->GetDisplayName().toStdString();
        }
        EXPECT_LE(end, 64 * MiB) << c->GetDisplayName().toStdString();
        CheckTree(c, volumeStart, depth + 1);
    }
}

IMDevice *FindListed(QList<IMDevice *> *list, const std::function<bool(IMDevice *)> &match)
{
    for (IMDevice *d : *list)
        if (match(d))
            return d;
    return nullptr;
}

} // namespace

TEST(EngineChurn, ScanAndReadBackStayOnTheirDiskWhileLoopDisksComeAndGo)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"losetup", "sfdisk", "mkfs.vfat", "mcopy", "mmd"})
        FM_REQUIRE_TOOL(tool);
    QTemporaryDir dir(fmtest::RunFolderTemplate("churn"));
    ASSERT_TRUE(dir.isValid());
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    fmtest::RestoredEnv sysfs("FM_SYSFS_ROOT");
    fmtest::RestoredEnv limit("FM_PROBE_TIME_LIMIT_MS");
    fmtest::SysfsView view(dir.filePath("sys"));
    ASSERT_TRUE(view.ok());
    qunsetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_SYSFS_ROOT", view.root().toUtf8());
    // A machine this busy answers slowly; the test is about names, not time.
    qputenv("FM_PROBE_TIME_LIMIT_MS", "60000");

    const QString targetImage = dir.filePath("target.img");
    const QMap<QString, QByteArray> known = MakeTargetImage(targetImage, dir.path());
    ASSERT_EQ(known.size(), 36);
    QMap<QString, quint64> sizes;
    for (const QString &name : known.keys())
        sizes.insert(name, quint64(QFileInfo(dir.filePath(name)).size()));
    const QString churnTemplate = dir.filePath("churn-template.img");
    ASSERT_TRUE(MakeChurnTemplate(churnTemplate));

    // Loop devices that come later take the numbers below the target's.
    std::vector<std::unique_ptr<fmtest::LoopDevice>> spacers;
    for (int i = 0; i < 3; ++i) {
        const QString spacer = dir.filePath(QStringLiteral("spacer-%1.img").arg(i));
        QFile f(spacer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(MiB)));
        f.close();
        spacers.push_back(std::make_unique<fmtest::LoopDevice>(spacer));
    }
    fmtest::LoopDevice target(targetImage, true);
    ASSERT_TRUE(target.ok());
    spacers.clear();
    ASSERT_TRUE(view.Show(target.node()));

    krinto::MKrintoSDK *root = krinto::MKrintoSDK::Instance();
    Counts counts;
    int rounds = 0;
    {
        Churn churn(&view, churnTemplate, dir.path());
        while (rounds < 2 || churn.Cycles() < kChurnCycles) {
            ASSERT_FALSE(churn.Failed()) << "the churn thread could not attach a loop device";
            ++rounds;
            SCOPED_TRACE(QStringLiteral("round %1").arg(rounds).toStdString());
            fmroot::Callback cb;
            QList<IMDevice *> *list = nullptr;
            root->GetDeviceList(&cb, &list, true);
            ASSERT_TRUE(list);
            IMDevice *disk = FindListed(list, [](IMDevice *d) { return d->IsDisk() && d->GetSize() == 64 * MiB; });
            IMDevice *volume = FindListed(list, [](IMDevice *d) {
                return d->IsPartition() && d->GetDisplayName().startsWith(QLatin1String("TARGETVOL"));
            });
            ASSERT_TRUE(disk);
            ASSERT_TRUE(volume);
            const QString diskName = disk->GetName();

            // The quick scan of the volume, and every file read back.
            root->Reset();
            root->Scan(volume, 1, &cb);
            cb.SetScanFinished(true);
            volume->BuildFileTrees();
            fmroot::Result quick;
            fmroot::Collect(volume, &quick, 0);
            EXPECT_EQ(CheckItems(quick, known, sizes, &counts).size(), qsizetype(known.size()));

            // The list changes; the disk is looked up again by its name and
            // scanned as a whole.
            root->GetDeviceList(&cb, &list, true);
            disk = FindListed(list, [&](IMDevice *d) { return d->IsDisk() && d->GetName() == diskName; });
            ASSERT_TRUE(disk) << diskName.toStdString() << " is gone from the list";
            EXPECT_EQ(disk->GetSize(), 64 * MiB) << diskName.toStdString() << " names another disk now";
            root->Reset();
            cb.SetScanFinished(false);
            root->Scan(disk, 9, &cb);
            cb.SetScanFinished(true);
            disk->BuildFileTrees();
            fmroot::Result whole;
            fmroot::Collect(disk, &whole, 0);
            CheckItems(whole, known, sizes, &counts);
            CheckTree(disk, MiB);
        }
        churn.Stop();
        EXPECT_GE(churn.Cycles(), kChurnCycles);
        std::cout << "[ churn ] " << churn.Cycles() << " loop disks attached and detached, " << rounds
                  << " rounds, " << counts.files << " files and " << counts.bytes << " bytes compared" << std::endl;
        testing::Test::RecordProperty("churned", churn.Cycles());
        testing::Test::RecordProperty("files", counts.files);
        testing::Test::RecordProperty("bytes", std::to_string(counts.bytes));
    }
    root->Release(nullptr);
}
