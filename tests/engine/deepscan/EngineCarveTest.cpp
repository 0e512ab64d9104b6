// The deep scan on the engine's own device and file manager: an image file
// opened as a device, carved on its "Deep" clone, the records linked by the
// tree builder into one folder per extension, their data read back through
// the manager, and the scan saved.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "FmCarveTestSupport.h"
#include "FmSamples.h"
#include "FmTestSupport.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"

TEST(EngineCarve, CarvedRecordsOnTheDeepCloneTree)
{
    FM_REQUIRE_TOOL("python3");
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    FeatureSetScanFileType({});
    QList<FmSample> samples;
    for (const FmSample &s : FmMakeSamples())
        if (s.exact)
            samples.append(s);
    ASSERT_GE(samples.size(), 10);
    QList<FmPlaced> placed;
    const QByteArray image = FmBuildImage(samples, &placed, 11);
    const QString path = fmtest::FixtureDir() + "/deepscan_engine.img";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    MDevice *dev = CreateDevice(7);
    QString p = path;
    ASSERT_TRUE(dev->Open(&p));
    FmTestCallback cb;
    static_cast<MFileManager *>(dev->GetFileManager())->SetCallback(&cb);
    IMScan *scan = CreateDeepScan(dev, &cb, 9, 0, {1, 8});
    ASSERT_TRUE(scan->Run());
    dev->BuildFileTrees();

    IMDevice *deep = nullptr;
    for (IMDevice *c = dev->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetDisplayName() == "Deep")
            deep = c;
    ASSERT_NE(deep, nullptr);
    IMFileManager *fm = deep->GetFileManager();
    MFileID root = 0;
    ASSERT_TRUE(fm->GetRoot(&root));
    QMap<QString, QList<MFileID>> byFolder;
    QList<MFileID> folders;
    fm->GetChildren(root, &folders);
    for (MFileID folder : folders) {
        QList<MFileID> files;
        fm->GetFiles(folder, &files);
        byFolder[fm->GetName(folder)] = files;
    }
    for (const FmPlaced &pl : placed) {
        const QString what = QFileInfo(pl.sample.path).fileName();
        MFileID hit = 0;
        for (MFileID f : byFolder.value(pl.sample.ext))
            if (fm->GetName(f).startsWith(QString::number(pl.sector) + "_"))
                hit = f;
        ASSERT_NE(hit, 0u) << what.toStdString() << " not in folder " << pl.sample.ext.toStdString();
        ASSERT_EQ(fm->GetSize(hit), quint64(pl.sample.bytes.size())) << what.toStdString();
        // Data is read in whole clusters (one sector on the clone).
        QByteArray data((pl.sample.bytes.size() + 511) / 512 * 512, 0);
        ASSERT_TRUE(fm->ReadFileData(hit, 0, data.data(), quint32(data.size()))) << what.toStdString();
        EXPECT_EQ(data.left(pl.sample.bytes.size()), pl.sample.bytes) << what.toStdString();
    }
    QString saved = fmtest::FixtureDir() + "/deepscan_engine_scan.dat";
    QFile::remove(saved);
    EXPECT_TRUE(scan->SaveState(&saved));
    EXPECT_GT(QFileInfo(saved).size(), 94);
    // The raw-search clone stays alive when its parent goes (only the newest
    // child is released with a device); no raw search took it here.
    if (IMDevice *raw = static_cast<MDeep *>(scan)->RawSearchDevice())
        raw->Release();
    scan->Release();
    dev->Release();
}
