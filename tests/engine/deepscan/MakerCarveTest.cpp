// The signature maker learns an unknown format from sample files, writes
// "custom.txt", and the next deep scan carves that format.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "deepscan/MDeepFactory.h"
#include "deepscan/MFeature.h"
#include "deepscan/MSignatureApi.h"

namespace {

QByteArray FmqFile(quint32 seed, int size)
{
    QByteArray b("FMQ1\x07\x03vendor-x", 14);
    QByteArray body(size - b.size(), 0);
    QRandomGenerator rng(seed);
    for (char &c : body)
        c = char(1 + rng.bounded(250)); // no zero bytes inside the file
    return b + body;
}

} // namespace

TEST(MakerCarve, LearnedSignatureIsWrittenAndCarved)
{
    QTemporaryDir appDir, samples;
    ASSERT_TRUE(appDir.isValid() && samples.isValid());
    qputenv("FM_FEATURE_DIR", appDir.path().toUtf8());
    ClearFeatureLists();
    FeatureSetScanFileType({});
    for (int i = 0; i < 6; ++i) {
        QFile f(samples.filePath(QString("sample%1.fmq").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FmqFile(quint32(i + 1), 3000 + 500 * i));
    }
    QDir(samples.path()).mkdir("nested"); // not searched without recursion
    EXPECT_TRUE(SignaturesMakeFeature(samples.path(), {}, 0));

    QList<MFeatureNode> written;
    ASSERT_TRUE(LoadFeatureFile(false, appDir.filePath("custom.txt"), &written));
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].ext, "fmq");
    EXPECT_EQ(written[0].fileType, 253u);
    ASSERT_GE(written[0].pattern.size(), 14);
    EXPECT_EQ(written[0].pattern[0], (MPatternByte{1, 0, 'F'}));
    QList<QStringList> rows;
    SignaturesGetAllExNameList(&rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][2], "252");

    // A fresh process would read custom.txt: start from the file alone.
    ClearFeatureLists();
    const QByteArray unknown = FmqFile(77, 5003);
    QByteArray image(64 * 512, '\x5a');
    const quint64 sector = quint64(image.size()) / 512;
    image += unknown + QByteArray(512 - unknown.size() % 512 + 4096, 0) + QByteArray(64 * 512, '\x5a');

    FmRecordCapture cap;
    FmMemDevice dev(image);
    FmTestCallback cb;
    IMScan *scan = CreateDeepScan(&dev, &cb, 0, 0, {1});
    scan->Run();
    scan->Release();
    const MFileRecord *r = cap.fileAt(sector * 512);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Name.endsWith(".fmq")) << r->Name.toStdString();
    EXPECT_EQ(r->parentId, cap.folderId("fmq"));
    // Ends after the last non-zero 8-byte word of its last sector.
    EXPECT_EQ(r->Size, (quint64(unknown.size()) + 7) / 8 * 8);
    EXPECT_EQ(image.mid(int(r->entryOffset), unknown.size()), unknown);

    ClearFeatureLists();
    qunsetenv("FM_FEATURE_DIR");
}
