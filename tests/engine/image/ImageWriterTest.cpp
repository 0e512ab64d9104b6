// The image writer and the image block, over an in-memory device: chunked
// copy with progress, the block that follows, no appending, and no image left
// behind when the save is cancelled or a write fails.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QuietCallback.h"
#include "../enum/MemoryDevice.h"
#include "ImageTrailer.h"
#include "device/MDeviceHandle.h"
#include "device/MImageBlock.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

// Mixes the sector number into the byte, as the offset alone would repeat every 256 bytes. Offset
// 512 gives 31 and offset 1024 gives 62; the whole pattern repeats after 256 sectors, or 128 KiB.
std::uint8_t Pattern(quint64 offset) { return std::uint8_t((offset >> 9) * 31 + offset); }

// Keeps the codes of the events in order and unpacks the two kinds the tests look at: progress
// (code 2) and the count of unread bytes. IsCancelled counts its calls and answers true once there
// were more than cancelAfter.
class RecordingCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        codes.push_back(code);
        if (code == 2) {
            const auto *p = static_cast<MCallbackProgress *>(data);
            done.push_back(p->done);
            totals.push_back(p->total);
        }
        if (code == MEvent_ImageUnreadBytes) {
            const auto *p = static_cast<MCallbackProgress *>(data);
            unread.push_back({p->done, p->total});
        }
        return 0;
    }
    bool IsCancelled() override { return ++cancelAsks > cancelAfter; }

    std::vector<qint32> codes;
    std::vector<quint64> done, totals;
    std::vector<std::pair<quint64, quint64>> unread; // bytes written as zeros, bytes imaged
    int cancelAsks = 0;
    int cancelAfter = 1 << 30;
};

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Decodes the block that must start right after dataBytes bytes of data. The size is tested first,
// so the span cannot reach past the end of a short file; such a file gives false.
bool BlockOfImage(const QByteArray &file, quint64 dataBytes, MImageBlock *out)
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(file.constData());
    return quint64(file.size()) >= dataBytes + mimg::kBlockSize &&
           mimg::DecodeBlock(std::span(p + dataBytes, mimg::kBlockSize), out);
}

class ImageWriter : public testing::Test {
protected:
    QTemporaryDir dir;
    QString Target() const { return dir.filePath("disk.img"); }
    // Lists the whole folder, which lets the tests show that a save left no helper file beside the
    // target.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
};

struct ChunkCase {
    const char *name;
    quint64 size;
    std::vector<quint64> events;
};

class ImageChunks : public ImageWriter, public testing::WithParamInterface<ChunkCase> {};

TEST_P(ImageChunks, EventsPerWholeChunkThenTheBlock)
{
    const ChunkCase &c = GetParam();
    MemoryDevice dev(2, c.size);
    dev.pattern = Pattern;
    dev.clusterSize = 8192;
    dev.startOffset = 3 * 512;
    dev.fsType = 2;
    dev.path = QStringLiteral("\\\\.\\E:");
    dev.displayName = QStringLiteral("STICK(E:)");
    RecordingCallback cb;
    ASSERT_TRUE(SaveDeviceImage(&dev, Target(), &cb));

    EXPECT_EQ(cb.done, c.events);
    EXPECT_EQ(cb.totals, std::vector<quint64>(c.events.size(), c.size));
    // A clean copy sends progress events and nothing else, neither an unread count nor a stop.
    EXPECT_EQ(std::vector<qint32>(cb.codes.size(), 2), cb.codes);
    EXPECT_GE(dev.closeCount, 1);

    const QByteArray file = ReadAll(Target());
    ASSERT_EQ(quint64(file.size()), c.size + mimg::kBlockSize);
    // The step of 4093 is a prime, so the samples fall on changing places within the sectors while
    // only a small part of the large file is compared.
    for (quint64 o = 0; o < c.size; o += 4093)
        ASSERT_EQ(std::uint8_t(file.at(int(o))), Pattern(o)) << "offset " << o;
    MImageBlock block;
    ASSERT_TRUE(BlockOfImage(file, c.size, &block));
    EXPECT_EQ(block.kind, 9);
    EXPECT_EQ(block.size, c.size);
    EXPECT_EQ(block.sectorSize, 512u);
    EXPECT_EQ(block.clusterSize, 8192u);
    EXPECT_EQ(block.startOffset, 1536u);
    EXPECT_EQ(block.fileSystemType, 2);
    EXPECT_EQ(block.devicePath, dev.path);
    EXPECT_EQ(block.displayName, dev.displayName);
    EXPECT_EQ(Files(), QStringList{"disk.img"});
}

// Only whole chunks of 32 MiB send an event: 100 MiB is three of them and a silent tail of 4 MiB,
// and 5 MiB + 7 is a tail alone.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageChunks,
                         testing::Values(ChunkCase{"ThreeWholeChunks", 96 * MiB, {0, 32 * MiB, 64 * MiB}},
                                         ChunkCase{"TailWithoutEvent", 100 * MiB, {0, 32 * MiB, 64 * MiB}},
                                         ChunkCase{"OnlyATail", 5 * MiB + 7, {}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ImageWriter, KindsDecideTheImageKind)
{
    // Pairs of device kind and the kind stored in the image. A 0 stands for a refused save, which
    // includes kinds 8 and 9, the image kinds themselves.
    const std::vector<std::pair<qint32, qint32>> cases{{1, 8}, {3, 8}, {5, 8}, {10, 8}, {2, 9},
                                                       {4, 9}, {6, 9}, {11, 9}, {7, 0}, {8, 0}, {9, 0}};
    for (const auto &[kind, imageKind] : cases) {
        const QString target = dir.filePath(QStringLiteral("k%1.img").arg(kind));
        MemoryDevice dev(kind, 4096);
        const bool ok = SaveDeviceImage(&dev, target, nullptr);
        EXPECT_EQ(ok, imageKind != 0) << "kind " << kind;
        if (!ok) {
            EXPECT_FALSE(QFile::exists(target)) << "kind " << kind;
            continue;
        }
        MImageBlock block;
        ASSERT_TRUE(BlockOfImage(ReadAll(target), 4096, &block));
        EXPECT_EQ(block.kind, imageKind) << "kind " << kind;
    }
}

TEST_F(ImageWriter, UnreadableStretchesBecomeZerosAtTheirOffset)
{
    MemoryDevice dev(1, 3 * MiB);
    dev.pattern = [](quint64) { return std::uint8_t(0xAB); };
    // Ten unreadable bytes inside the second chunk. With a chunk size of 1 MiB that whole chunk
    // becomes zeros, and the chunks around it keep their place.
    dev.failFrom = MiB + 10;
    dev.failTo = MiB + 20;
    RecordingCallback cb;
    ASSERT_TRUE(SaveDeviceImage(&dev, Target(), &cb, MiB));
    const QByteArray file = ReadAll(Target());
    ASSERT_EQ(file.size(), qsizetype(3 * MiB + 4096));
    EXPECT_EQ(file.mid(int(MiB), int(MiB)), QByteArray(int(MiB), 0));
    EXPECT_EQ(file.mid(0, MiB), QByteArray(MiB, char(0xAB)));
    EXPECT_EQ(file.mid(2 * MiB, MiB), QByteArray(MiB, char(0xAB)));
    // The client learns once how much of the image is zeros for want of bytes.
    EXPECT_EQ(cb.unread, (std::vector<std::pair<quint64, quint64>>{{MiB, 3 * MiB}}));
}

TEST_F(ImageWriter, ExistingFileIsNeitherAppendedToNorReplaced)
{
    QFile f(Target());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("previous image");
    f.close();
    MemoryDevice dev(1, MiB);
    EXPECT_FALSE(SaveDeviceImage(&dev, Target(), nullptr));
    EXPECT_EQ(ReadAll(Target()), QByteArray("previous image"));
    EXPECT_EQ(Files(), QStringList{"disk.img"});
}

TEST_F(ImageWriter, CancelledSaveReturnsFalseAndLeavesNoImage)
{
    MemoryDevice dev(2, 4 * MiB);
    RecordingCallback cb;
    cb.cancelAfter = 1; // answers "cancelled" after the first chunk's question
    EXPECT_FALSE(SaveDeviceImage(&dev, Target(), &cb, MiB));
    // The second question, after the second chunk, cancels the save, so only the first chunk's
    // event was sent.
    EXPECT_EQ(cb.done, (std::vector<quint64>{0}));
    EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
}

// A client that stops the writing after some chunks and says whether the
// stop is a size limit (keep what was written) or a cancel (discard it).
class StoppingCallback : public RecordingCallback {
public:
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override
    {
        // The stop event is answered here and not passed on, so it does not show up in codes. The
        // return value is the client's decision.
        if (code == MEvent_ImageStopped) {
            stoppedAt.push_back(static_cast<MCallbackProgress *>(data)->done);
            return keep ? MImageStop_Keep : 0;
        }
        return RecordingCallback::OnEvent(device, code, data);
    }
    bool keep = false;
    std::vector<quint64> stoppedAt;
};

struct StopCase {
    const char *name;
    quint64 size;
    int cancelAfter; // IsCancelled answers true from this question on (1-based + 1)
    bool keep;
    bool ok;
    quint64 dataBytes; // bytes before the block when ok
};

class ImageStops : public ImageWriter, public testing::WithParamInterface<StopCase> {};

TEST_P(ImageStops, LimitStopsKeepWholeChunksCancelsKeepNothing)
{
    const StopCase &c = GetParam();
    MemoryDevice dev(1, c.size);
    dev.pattern = Pattern;
    StoppingCallback cb;
    cb.cancelAfter = c.cancelAfter;
    cb.keep = c.keep;
    EXPECT_EQ(SaveDeviceImage(&dev, Target(), &cb, MiB), c.ok);
    ASSERT_EQ(cb.stoppedAt.size(), 1u);
    // The question comes after a chunk is written: with cancelAfter = 2 the third one answers
    // true, when 3 MiB are in the file.
    EXPECT_EQ(cb.stoppedAt[0], quint64(c.cancelAfter + 1) * MiB);
    if (!c.ok) {
        EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
        return;
    }
    EXPECT_EQ(Files(), QStringList{"disk.img"});
    const QByteArray file = ReadAll(Target());
    ASSERT_EQ(quint64(file.size()), c.dataBytes + mimg::kBlockSize);
    for (quint64 o = 0; o < c.dataBytes; o += 4093)
        ASSERT_EQ(std::uint8_t(file.at(int(o))), Pattern(o)) << "offset " << o;
    MImageBlock block;
    ASSERT_TRUE(BlockOfImage(file, c.dataBytes, &block));
    EXPECT_EQ(block.kind, 8);
    // The block states the bytes kept, not the device's size: 3 MiB for a device of 8 MiB stopped
    // after three chunks.
    EXPECT_EQ(block.size, c.dataBytes);
}

// A stop at the last whole chunk of a 4 MiB device still asks the client: keeping gives a full
// image, cancelling leaves no file.
INSTANTIATE_TEST_SUITE_P(
    Stops, ImageStops,
    testing::Values(StopCase{"LimitAfterThreeChunks", 8 * MiB, 2, true, true, 3 * MiB},
                    StopCase{"LimitAfterFirstChunk", 5 * MiB + 77, 0, true, true, MiB},
                    StopCase{"LimitAtTheLastWholeChunkOfAnEvenDevice", 4 * MiB, 3, true, true, 4 * MiB},
                    StopCase{"CancelMidway", 8 * MiB, 2, false, false, 0},
                    StopCase{"CancelAtTheLastWholeChunk", 4 * MiB, 3, false, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A writer killed mid-way leaves nothing at the target name that reads as an
// image: at most the empty file that held the name.
TEST_F(ImageWriter, KilledWriterLeavesNoImageAtTheTarget)
{
    const QString ready = dir.filePath("ready");
    // The writer needs a process of its own so that it can be killed. The child leaves through
    // _exit, which skips destructors and so keeps it from removing the parent's temporary folder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        class Slow : public fmtest::QuietCallback {
        public:
            explicit Slow(QString f) : flag(std::move(f)) {}
            bool IsCancelled() override
            {
                // The flag file tells the parent that the copy loop is running. The pause after it
                // stretches 64 chunks to more than 12 seconds, so the kill arrives well before the
                // end.
                QFile(flag).open(QIODevice::WriteOnly);
                ::usleep(200 * 1000);
                return false;
            }
            QString flag;
        } slow(ready);
        MemoryDevice dev(1, 64 * MiB);
        SaveDeviceImage(&dev, Target(), &slow, MiB);
        ::_exit(0);
    }
    // Waits at most 500 * 10 ms, or 5 seconds, for the flag. The further 300 ms let the child get
    // past its first pause.
    for (int i = 0; i < 500 && !QFile::exists(ready); ++i)
        ::usleep(10 * 1000);
    ::usleep(300 * 1000);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died from the signal and had not already finished the save.
    ASSERT_TRUE(WIFSIGNALED(status));
    if (QFile::exists(Target())) {
        EXPECT_EQ(QFileInfo(Target()).size(), 0);
        MDeviceHandle handle;
        handle.SetPath(Target());
        MImageBlock out;
        // Passes if the file cannot be opened or if it opens but holds no valid block.
        EXPECT_FALSE(handle.Open(7) && ReadImageBlock(handle, &out));
    }
}

TEST_F(ImageWriter, FailedWriteReturnsFalseAndLeavesNoImage)
{
    // A file-size limit makes the copy fail part way, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // writer can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    // At 3.5 MiB the limit falls inside the fourth 1 MiB chunk, so at most three chunks can report
    // progress.
    limited.rlim_cur = 3 * MiB + MiB / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    MemoryDevice dev(2, 8 * MiB);
    RecordingCallback cb;
    const bool ok = SaveDeviceImage(&dev, Target(), &cb, MiB);
    // The limit holds for the whole process, so it is lifted before any check can write output.
    // The result is kept in ok until then.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_LE(cb.done.size(), 3u);
    EXPECT_TRUE(Files().isEmpty()) << Files().join(",").toStdString();
}

TEST_F(ImageWriter, MissingFolderFails)
{
    MemoryDevice dev(1, MiB);
    EXPECT_FALSE(SaveDeviceImage(&dev, dir.filePath("no/such/folder/x.img"), nullptr));
}

TEST(ImageBlock, TextsAreCutToTheirAreas)
{
    MImageBlock in;
    in.kind = 8;
    // Both texts are longer than their areas: 600 against 511 characters and 2000 against 1517.
    in.devicePath = QString(600, QChar(u'p'));
    in.displayName = QString(2000, QChar(u'\u00E9'));
    std::uint8_t raw[mimg::kBlockSize];
    mimg::EncodeBlock(in, raw);
    // The path area holds 511 characters and its NUL.
    EXPECT_EQ(raw[mimg::kPathOffset + 2 * 511], 0);
    EXPECT_EQ(raw[mimg::kPathOffset + 2 * 510], 'p');
    // The name area holds at most 1517 characters.
    EXPECT_EQ(raw[mimg::kNameOffset + 2 * 1516], 0xE9);
    EXPECT_EQ(raw[mimg::kNameOffset + 2 * 1517], 0);
    MImageBlock out;
    ASSERT_TRUE(mimg::DecodeBlock(raw, &out));
    EXPECT_EQ(out.devicePath, QString(511, QChar(u'p')));
    // Encoding stores up to 1517 characters of the name, but decoding returns no more than 258 of
    // them.
    EXPECT_EQ(out.displayName, QString(258, QChar(u'\u00E9')));
}

// The last 8192 bytes of an image: device bytes, block, trailer body, L, mark.
std::vector<std::uint8_t> Tail(quint32 bodyLength, quint32 mark = 0x84590134, bool magic = true)
{
    std::vector<std::uint8_t> tail(8192, 0x5A);
    MImageBlock block;
    block.kind = 9;
    block.size = 12345;
    block.displayName = QStringLiteral("PartitionImg");
    // The block's start is 8192 - 8 - 4096 - L = 4088 - L. A body of 504 puts it at 3584, so it
    // ends at 7680 and the body fills the bytes up to 8184. The cap keeps a larger L from wrapping
    // below zero.
    const size_t at = 4088 - std::min<quint32>(bodyLength, 4088);
    mimg::EncodeBlock(block, std::span<std::uint8_t, 4096>(tail.data() + at, 4096));
    if (!magic)
        tail[at] ^= 1;
    // Both numbers are little-endian: L at 8184 and the mark in the last four bytes.
    for (int i = 0; i < 4; ++i) {
        tail[8184 + size_t(i)] = std::uint8_t(bodyLength >> (8 * i));
        tail[8188 + size_t(i)] = std::uint8_t(mark >> (8 * i));
    }
    return tail;
}

TEST(ImageBlock, FoundThroughTheTrailerForEveryBodyLength)
{
    // 4088 is the largest body that fits, with the block at the very start of the tail; 0 puts the
    // block directly before L.
    for (quint32 body : {0u, 504u, 1016u, 2552u, 4088u}) {
        MImageBlock out;
        ASSERT_TRUE(mimg::LocateBlockInTail(Tail(body), &out)) << body;
        EXPECT_EQ(out.size, 12345u);
        EXPECT_EQ(out.displayName, QStringLiteral("PartitionImg"));
    }
}

TEST(ImageBlock, DamagedTrailersAreRejected)
{
    MImageBlock out;
    // A body of 5000 would put the block's start before the 8192 bytes at hand.
    EXPECT_FALSE(mimg::LocateBlockInTail(Tail(5000), &out));
    EXPECT_FALSE(mimg::LocateBlockInTail(Tail(504, 0x84590135), &out));
    EXPECT_FALSE(mimg::LocateBlockInTail(Tail(504, 0x84590134, false), &out));
    const auto tail = Tail(504);
    // The tail must come in full; its first 6000 bytes end before L and the mark.
    EXPECT_FALSE(mimg::LocateBlockInTail(std::span(tail).first(6000), &out));
}

// Whole files read through a device handle: data, block, trailer body of L
// bytes, L, mark.
TEST(ImageBlock, ReadThroughAHandleNeedsMoreThan8192Bytes)
{
    QTemporaryDir dir;
    struct FileCase {
        int dataBytes;
        quint32 bodyLength;
        bool found;
    };
    // 1896 + 4096 + 8 = 6000 bytes: a well-formed tail, but too short a file.
    for (const FileCase &c : {FileCase{1896, 0, false}, FileCase{4096, 0, true}, FileCase{4096, 504, true},
                              FileCase{4096, 5000, false}}) {
        const QString path = dir.filePath(QStringLiteral("f%1-%2").arg(c.dataBytes).arg(c.bodyLength));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(c.dataBytes, 'd'));
        MImageBlock block;
        block.kind = 8;
        block.size = quint64(c.dataBytes);
        block.devicePath = QStringLiteral("\\\\.\\PhysicalDrive3");
        std::uint8_t raw[mimg::kBlockSize];
        mimg::EncodeBlock(block, raw);
        f.write(reinterpret_cast<const char *>(raw), sizeof raw);
        // For the last case only 504 bytes are written while L claims 5000. The file has 8704
        // bytes and is long enough, so it is L that gets it rejected.
        f.write(QByteArray(int(c.bodyLength > 4088 ? 504 : c.bodyLength), 't'));
        QByteArray tail(8, 0);
        for (int i = 0; i < 4; ++i) {
            tail[i] = char(c.bodyLength >> (8 * i));
            tail[4 + i] = char(quint32(0x84590134) >> (8 * i));
        }
        f.write(tail);
        // Closed before the handle opens the same path, so the buffered bytes are in the file.
        f.close();

        MDeviceHandle handle;
        handle.SetPath(path);
        ASSERT_TRUE(handle.Open(7));
        MImageBlock out;
        EXPECT_EQ(ReadImageBlock(handle, &out), c.found) << path.toStdString();
        if (c.found) {
            EXPECT_EQ(out.kind, 8);
            EXPECT_EQ(out.size, quint64(c.dataBytes));
            EXPECT_EQ(out.devicePath, block.devicePath);
        }
    }
}

} // namespace
