// Files of every family written at known sectors between noise and zeroed
// gaps are carved back: found at their sector, named by sector, id and
// extension, ids counted from 101, exact and byte-identical where a format
// walk or end finder defines the end.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "FmSamples.h"
#include "FmTestSupport.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"

// Carves an image of known layout and compares each posted record with the sample placed there.
// Records are looked up by byte offset, then checked for name, folder and id order; samples marked
// exact are also compared in size and content. The feature lists are cleared and the feature
// folder variable is unset first, so signatures from an earlier test play no part.
TEST(SampleCarve, EveryFamilyAtItsSector)
{
    FM_REQUIRE_TOOL("python3");
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    FeatureSetScanFileType({});
    const QList<FmSample> samples = FmMakeSamples();
    ASSERT_GE(samples.size(), 30);
    QList<FmPlaced> placed;
    const QByteArray image = FmBuildImage(samples, &placed);

    // Declared before the device and the callback, so it is destroyed after both.
    FmRecordCapture cap;
    FmMemDevice dev(image);
    FmTestCallback cb;
    auto *scan = static_cast<MDeep *>(CreateDeepScan(&dev, &cb, 0, 0, {1, 8}));
    ASSERT_TRUE(scan->Run());
    ASSERT_FALSE(scan->Analyzers().isEmpty());
    auto *carver = static_cast<MAnalyzeFile *>(scan->Analyzers().first());
    EXPECT_EQ(carver->RootId(), 101u);
    // Ids must rise from the root at 101 through the folders to the files, so each file's id is
    // compared with the highest folder id.
    quint64 maxFolder = 0;
    for (const MFileRecord *f : cap.folders) {
        EXPECT_GT(f->id, 101u);
        maxFolder = qMax(maxFolder, f->id);
    }
    // Failures are gathered so that one run names every sample affected.
    QStringList missing, wrong;
    int exactChecked = 0;
    for (const FmPlaced &p : placed) {
        const QString what = QFileInfo(p.sample.path).fileName();
        const MFileRecord *r = cap.fileAt(p.sector * 512);
        if (!r) {
            missing << what;
            continue;
        }
        EXPECT_GT(r->id, maxFolder) << what.toStdString();
        // A png at sector 70 with id 130 must be called 70_130.png.
        EXPECT_EQ(r->Name, QString("%1_%2.%3").arg(p.sector).arg(r->id).arg(p.sample.ext)) << what.toStdString();
        EXPECT_EQ(r->parentId, cap.folderId(p.sample.ext)) << what.toStdString();
        // Without a defined end the carved size may differ from the sample's, so only place, name
        // and folder are checked.
        if (!p.sample.exact)
            continue;
        ++exactChecked;
        const QByteArray carved = image.mid(int(r->entryOffset), int(r->Size));
        if (r->Size != quint64(p.sample.bytes.size()) || carved != p.sample.bytes)
            wrong << QString("%1 (%2 carved, %3 real)").arg(what).arg(r->Size).arg(p.sample.bytes.size());
        EXPECT_EQ(r->Attribute, 0x1410u) << what.toStdString();
    }
    EXPECT_TRUE(missing.isEmpty()) << "not found: " << missing.join(", ").toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << "not byte-identical: " << wrong.join(", ").toStdString();
    // Keeps the test from passing with hardly any exact comparison made.
    EXPECT_GE(exactChecked, 20);
    scan->Release();
}
