// Reads never run past a buffer: truncated and corrupted headers of every
// family go through the carver, whose device and read buffer are exactly as
// large as the input (run this under -DFM_ASAN=ON to catch overreads).
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtEndian>

#include "CarveFuzzInput.h"
#include "FmSamples.h"
#include "FmTestSupport.h"
#include "deepscan/MFeature.h"

TEST(CarveRobustness, TruncatedAndCorruptedHeadersOfEveryFamily)
{
    FM_REQUIRE_TOOL("python3");
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    FeatureSetScanFileType({});
    const QList<FmSample> samples = FmMakeSamples();
    ASSERT_GE(samples.size(), 30);
    QRandomGenerator rng(99);
    int runs = 0;
    auto carve = [&](const QByteArray &b) {
        CarveOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        ++runs;
    };
    for (const FmSample &s : samples) {
        const QByteArray &b = s.bytes;
        for (int cut : {1, 4, 7, 13, 31, 64, 100, 511, 512, 513, 1023, 1025, 1500, 4096, b.size() / 2, b.size() - 1}) {
            if (cut > 0 && cut < b.size())
                carve(b.left(cut));
        }
        // Size and offset fields of the headers this carver reads, forced to
        // extreme values; then random byte damage in the first two sectors.
        for (int at : {2, 4, 8, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 44, 72, 76, 80}) {
            for (quint32 v : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFF4u, 0xFFFFFFFFu}) {
                QByteArray c = b.left(qMin(b.size(), 2048));
                if (at + 4 > c.size())
                    continue;
                qToLittleEndian(v, c.data() + at);
                carve(c);
                qToBigEndian(v, c.data() + at);
                carve(c);
            }
        }
        for (int round = 0; round < 8; ++round) {
            QByteArray c = b.left(qMin(b.size(), 3000));
            for (int k = 0; k < 12; ++k)
                c[int(rng.bounded(qMin(c.size(), 1024)))] = char(rng.generate());
            carve(c);
        }
    }
    // Headers split across the end of the data at every sector position.
    for (const FmSample &s : samples) {
        QByteArray tail = QByteArray(1024, '\x11') + s.bytes.left(700);
        carve(tail);
    }
    EXPECT_GT(runs, 1000);
}
