// A deep scan saved to a file and loaded again: the loaded carved records keep
// their ids, and whatever the loader carves afterwards gets ids of its own.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "FmTestSupport.h"
#include "QuietCallback.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDeviceEnum.h"
#include "deepscan/MFeature.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanFile.h"

namespace {

using fmtest::QuietCallback;

QByteArray Encoded(const char *format, int w, int h, quint32 seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 x = seed;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) {
            x = x * 1103515245u + 12345u;
            img.setPixel(i, y, x >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// A partition image with a few pictures at sector-aligned places.
QString MakeCardImage(const QString &dir)
{
    QByteArray bytes(4 * 1024 * 1024, '\0');
    const struct {
        int at;
        QByteArray data;
    } files[] = {
        {64 * 1024, Encoded("PNG", 60, 40, 1)},
        {1024 * 1024, Encoded("JPG", 80, 60, 2)},
        {2048 * 1024, Encoded("PNG", 50, 50, 3)},
    };
    for (const auto &f : files)
        bytes.replace(f.at, f.data.size(), f.data);
    const QString path = dir + "/card.img";
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

IMDevice *DeepChild(IMDevice *device)
{
    for (IMDevice *c = device ? device->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
        if (c->GetDisplayName().compare("Deep", Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

struct Listed {
    quint64 id;
    QString path;
    bool folder;
    // The id the carver handed out: the manager tags file ids when it places them.
    quint64 deepId() const { return folder ? id : id & ~MID_FILE_TAG; }
    // The manager's own reserved folders ("NoParentFolder") are not the carver's.
    bool carved() const { return deepId() < MID_ROOT; }
};

// Every record of the device's "Deep" clone, root included.
QList<Listed> DeepRecords(IMDevice *device)
{
    QList<Listed> out;
    IMDevice *deep = DeepChild(device);
    auto *m = deep ? static_cast<MFileManager *>(deep->GetFileManager()) : nullptr;
    MFileID root = 0;
    if (!m)
        return out;
    m->FinishTree();
    if (!m->GetRoot(&root))
        return out;
    QList<MFileID> stack{root};
    while (!stack.isEmpty()) {
        const MFileID id = stack.takeLast();
        quint32 attr = 0;
        m->GetAttribute(id, &attr);
        out.append({m->GetId(id), m->GetFullPath(id), (attr & MATTR_FOLDER) != 0});
        MFileID c = 0;
        for (bool ok = m->GetFirstChild(id, &c); ok; ok = m->GetNextSibling(c, &c))
            stack.append(c);
    }
    return out;
}

struct SavedDeepScan {
    QString path;
    quint64 counter = 0;  // the id counter when the scan was saved
    QList<Listed> records; // the "Deep" clone's records at that moment
};

// Carves the image, saves the scan and closes the image again.
void SaveDeepScan(const QString &image, const QString &savePath, SavedDeepScan *out)
{
    QuietCallback cb;
    QString path = image;
    IMDevice *device = GetDeviceEnumInstance()->OpenImage(nullptr, &path, MDeviceKind_PartitionImage, true);
    ASSERT_TRUE(device);
    IMScan *scan = CreateDeepScan(device, &cb, 0, 0, {MAnalyzer_Carve});
    ASSERT_TRUE(scan);
    ASSERT_TRUE(scan->Run());
    out->records = DeepRecords(device);
    out->counter = DeepIdCounter();
    out->path = savePath;
    QString save = savePath;
    ASSERT_TRUE(scan->SaveState(&save));
    scan->Release();
    GetDeviceEnumInstance()->CloseImage(&path);
}

int FileCount(const QList<Listed> &records)
{
    int n = 0;
    for (const Listed &r : records)
        n += r.folder ? 0 : 1;
    return n;
}

class DeepResume : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The built-in signatures only, every type carved.
        qunsetenv("FM_FEATURE_DIR");
        ClearFeatureLists();
        FeatureSetScanFileType({});
        image = MakeCardImage(dir.path());
        ASSERT_FALSE(image.isEmpty());
        SaveDeepScan(image, dir.filePath("card_3_deep.dat"), &saved);
        ASSERT_GE(FileCount(saved.records), 3) << "the carver should find the pictures on the card";
        // Another process, or another scan since, starts the counter afresh.
        SetDeepIdCounter(100);
    }
    void TearDown() override
    {
        QString path = image;
        GetDeviceEnumInstance()->CloseImage(&path);
    }

    QTemporaryDir dir;
    QString image;
    SavedDeepScan saved;
};

} // namespace

TEST_F(DeepResume, FirstDeviceLoadRestoresIdCounter)
{
    QuietCallback cb;
    IMDevice *device = LoadFirstDeviceFromScanFile(saved.path, nullptr, &cb);
    ASSERT_TRUE(device);
    EXPECT_EQ(DeepIdCounter(), saved.counter);
    // The loaded records are the saved ones, and no id is handed out twice:
    // the next one lies above all of them.
    const QList<Listed> loaded = DeepRecords(device);
    ASSERT_EQ(loaded.size(), saved.records.size());
    const quint64 next = NextDeepId();
    for (const Listed &r : loaded)
        if (r.carved()) {
            EXPECT_LT(r.deepId(), next) << r.path.toStdString();
        }
}

TEST_F(DeepResume, ResumedScanCarvesWithFreshIds)
{
    // The loader's own way: every top-level node, the deep scan rebuilt and run.
    QuietCallback cb;
    MScanFile file(saved.path, &cb);
    ASSERT_TRUE(file.Open(false));
    ASSERT_TRUE(file.LoadAll(nullptr, &cb));
    ASSERT_EQ(file.LoadedDevices().size(), 1);
    const QList<Listed> now = DeepRecords(file.LoadedDevices().first());

    QSet<quint64> ids;
    for (const Listed &r : now) {
        EXPECT_FALSE(ids.contains(r.deepId())) << "id " << r.deepId() << " used twice, again by "
                                               << r.path.toStdString();
        ids.insert(r.deepId());
    }

    // Every saved record is back with its id (the root excepted: the rescan's
    // carver numbers the clone's root anew) ...
    QSet<quint64> savedIds;
    for (const Listed &s : saved.records) {
        savedIds.insert(s.id);
        if (s.path == saved.records.first().path)
            continue;
        bool found = false;
        for (const Listed &r : now)
            found = found || (r.id == s.id && r.path == s.path);
        EXPECT_TRUE(found) << "saved record lost: " << s.id << " " << s.path.toStdString();
    }
    // ... and the rescan from sector 0 carved the pictures again, as records
    // of their own numbered above the saved counter.
    QList<Listed> fresh;
    for (const Listed &r : now)
        if (!savedIds.contains(r.id))
            fresh.append(r);
    EXPECT_EQ(FileCount(fresh), FileCount(saved.records));
    for (const Listed &r : fresh)
        if (r.carved()) {
            EXPECT_GT(r.deepId(), saved.counter) << r.path.toStdString();
        }
}

namespace {
// Saves the loaded scan the first time the resumed scan reports progress,
// that is while it runs.
class SavingCallback : public QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 event, void *data) override
    {
        // Stage 1 is the scan's own progress; the tree builders report stage 2.
        const auto *progress = static_cast<const MCallbackProgress *>(data);
        if (file && !saved && event == MEvent_ScanProgress && progress && progress->stage == 1) {
            saved = true;
            result = file->SaveAll(target);
        }
        return 0;
    }
    MScanFile *file = nullptr;
    QString target;
    bool saved = false;
    bool result = false;
};
} // namespace

TEST_F(DeepResume, SavingWhileTheResumedScanRunsKeepsTheLoadedDevices)
{
    // A saved file with a plain device node before the deep scan's node.
    const QString other = dir.filePath("other.img");
    ASSERT_TRUE(QFile::copy(image, other));
    QString otherPath = other;
    IMDevice *device = GetDeviceEnumInstance()->OpenImage(nullptr, &otherPath, MDeviceKind_PartitionImage, true);
    ASSERT_TRUE(device);
    const QString devicePart = dir.filePath("device_part.dat");
    {
        QuietCallback cb;
        MScanFile out(devicePart, &cb);
        ASSERT_TRUE(out.Open(true));
        ASSERT_TRUE(device->WriteToScanFile(&out));
        ASSERT_TRUE(out.Commit());
    }
    GetDeviceEnumInstance()->CloseImage(&otherPath);
    QFile a(devicePart), b(saved.path), both(dir.filePath("both.dat"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && both.open(QIODevice::WriteOnly));
    both.write(a.readAll());
    both.write(b.readAll());
    both.close();

    // The loaded devices' tree builders ask these callbacks until both images
    // are closed again: the guard, made after them, closes the images first.
    SavingCallback cb;
    QuietCallback quiet;
    struct CloseImages {
        QStringList paths;
        ~CloseImages()
        {
            for (QString path : paths)
                GetDeviceEnumInstance()->CloseImage(&path);
        }
    } closeImages{{other, image}};
    MScanFile file(both.fileName(), &cb);
    cb.file = &file;
    cb.target = dir.filePath("resaved.dat");
    ASSERT_TRUE(file.Open(false));
    ASSERT_TRUE(file.LoadAll(nullptr, &cb));
    ASSERT_TRUE(cb.saved) << "the resumed scan reported nothing while it ran";
    EXPECT_TRUE(cb.result);
    cb.file = nullptr;
    ASSERT_EQ(file.LoadedDevices().size(), 2);

    // The save holds both: the device loaded first and the running scan.
    MScanFile again(cb.target, &quiet);
    ASSERT_TRUE(again.Open(false));
    ASSERT_TRUE(again.LoadAll(nullptr, &quiet));
    EXPECT_EQ(again.LoadedDevices().size(), 2);
}
