// ".datx" decoding with keys made by the openssl CLI, and binary patches made
// by a small encoder here and packed by xz.
#include "NetFixture.h"

#include "Datx.h"
#include "FmTestSupport.h"
#include "Helpers.h"
#include "Patch.h"
#include "PatchTestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

using nettest::World;
using patchtest::Encode;
using patchtest::PutSigned;
using patchtest::Op;
using patchtest::Tweaks;

namespace {

QString Dir(const QString &name)
{
    // An existing folder is fine for mkpath, so a test may ask for the same name twice, as the
    // "datx_out" one does.
    const QString dir = World::Get().Scratch() + "/" + name;
    QDir().mkpath(dir);
    return dir;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    // Truncate matters because Sign reuses one "block" file: without it a 5-byte block after a
    // 117-byte one would keep the old tail. A short write counts as failure.
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// ---- .datx ----

class UpwellDatx : public ::testing::Test {
protected:
    // Makes two 1024-bit key pairs for each test but installs only the public half of "key".
    // Whatever is signed with "other" is therefore well formed yet must fail to decode.
    void SetUp() override
    {
        NET_REQUIRE_WORLD();
        m_dir = Dir("datx");
        for (const char *key : {"key", "other"})
            ASSERT_EQ(fmtest::Run("openssl", {"genrsa", "-out", m_dir + "/" + key + ".pem", "1024"}), 0);
        ASSERT_EQ(fmtest::Run("openssl", {"rsa", "-in", m_dir + "/key.pem", "-pubout", "-out", m_dir + "/pub.pem"}), 0);
        m_pub = nettest::ReadFile(m_dir + "/pub.pem").toStdString();
        World::Get().Install([&](upwell::NetSettings &s) { s.datxPublicKeyPem = m_pub; });
    }
    // Signs one block with `openssl rsautl -sign` (or -raw for a hand-made padding).
    QByteArray Sign(const QByteArray &block, const char *key = "key", bool raw = false)
    {
        // Without -raw, rsautl adds PKCS#1 type 1 padding itself: 00 01, a run of FF, 00, then the
        // data. With -raw the block must already be a full 128 bytes. When openssl fails the
        // result is empty, which the callers' size checks or expected codes reveal.
        WriteFile(m_dir + "/block", block);
        QStringList args{"rsautl", "-sign", "-inkey", m_dir + "/" + key + ".pem", "-in", m_dir + "/block",
                         "-out", m_dir + "/block.sig"};
        if (raw)
            args << "-raw";
        if (fmtest::Run("openssl", args) != 0)
            return {};
        return nettest::ReadFile(m_dir + "/block.sig");
    }
    QByteArray MakeDatx(const QByteArray &text)
    {
        QByteArray out;
        // A 128-byte RSA block loses at least 11 bytes to padding, which leaves 117 for text. Each
        // piece, however short, becomes 128 bytes, and an empty text gives an empty file.
        for (int at = 0; at < text.size(); at += 117)
            out += Sign(text.mid(at, 117));
        return out;
    }
    int Decode(const QByteArray &bytes, std::string *out)
    {
        // A new key object for each call, so one decode cannot influence the next.
        upwell::DatxKey key(m_pub);
        return upwell::DecryptDatxBuffer(key, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), out);
    }
    QString m_dir;
    std::string m_pub;
};

QByteArray IndexText(int size)
{
    QByteArray text;
    // Whole entries are added until the size is reached, then the text is cut to it. An entry with
    // a one-digit number takes 27 bytes, so IndexText(50) ends inside the second one.
    for (int i = 0; text.size() < size; ++i)
        text += QByteArray("[group") + QByteArray::number(i) + "]\nfile=bin/tool" + QByteArray::number(i) + ".so\n";
    return text.left(size);
}

} // namespace

TEST_F(UpwellDatx, BlocksSignedWithRsautlDecodeToTheText)
{
    const QByteArray text = IndexText(239); // blocks of 117, 117 and 5 bytes
    const QByteArray datx = MakeDatx(text);
    ASSERT_EQ(datx.size(), 3 * 128);
    std::string out;
    EXPECT_EQ(Decode(datx, &out), 0);
    EXPECT_EQ(QByteArray::fromStdString(out), text);
    // An empty file is valid and yields an empty text. Since out still holds the 239 bytes from
    // before, this also shows that the decoder clears it.
    EXPECT_EQ(Decode(QByteArray(), &out), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(UpwellDatx, BadBlocksAreRefused)
{
    std::string out;
    QByteArray seven(128, '\xFF');
    // The leading zero byte also keeps the block's number below the modulus, which raw signing
    // requires.
    seven[0] = 0;
    seven[1] = 1;
    seven[9] = 0; // only 7 padding bytes before the separator
    // PKCS#1 asks for at least eight padding bytes, and positions 2 to 8 hold seven. Raw mode is
    // needed to keep this layout, as rsautl would otherwise add padding of its own.
    const QByteArray sevenSigned = Sign(seven, "key", true);
    ASSERT_EQ(sevenSigned.size(), 128);
    EXPECT_EQ(Decode(sevenSigned, &out), 1025);

    // After 00 01 there are FF bytes up to the end, so no zero marks where the text would start.
    QByteArray noSeparator(128, '\xFF');
    noSeparator[0] = 0;
    noSeparator[1] = 1;
    EXPECT_EQ(Decode(Sign(noSeparator, "key", true), &out), 1025);

    // Lengths of 127 and 129 are not whole blocks and give -1, apart from the 1025 of a full block
    // that does not decode.
    EXPECT_EQ(Decode(MakeDatx(IndexText(100)).left(127), &out), -1);
    EXPECT_EQ(Decode(MakeDatx(IndexText(100)) + "x", &out), -1);

    EXPECT_EQ(Decode(Sign(IndexText(50), "other"), &out), 1025);

    // A block numerically equal to the modulus.
    QByteArray modulusText;
    // openssl prints "Modulus=" and hexadecimal digits; the prefix and line end are cut off before
    // conversion. RSA input must be smaller than the modulus, so equality is the first value out
    // of range.
    ASSERT_EQ(fmtest::Run("openssl", {"rsa", "-pubin", "-in", m_dir + "/pub.pem", "-noout", "-modulus"}, &modulusText), 0);
    const QByteArray modulus = QByteArray::fromHex(modulusText.trimmed().mid(int(strlen("Modulus="))));
    ASSERT_EQ(modulus.size(), 128);
    EXPECT_EQ(Decode(modulus, &out), 1025);

    // A good block after a bad one does not rescue the file.
    EXPECT_EQ(Decode(Sign(IndexText(50), "other") + MakeDatx(IndexText(50)), &out), 1025);
}

TEST_F(UpwellDatx, DownloadedDatxIsWrittenWholeOrNotAtAll)
{
    // 1000 bytes make nine blocks, eight full ones and one of 64 bytes, so the decoded text has to
    // be joined across blocks.
    const QByteArray text = IndexText(1000);
    World::Get().Put("chan.datx", MakeDatx(text));
    World::Get().Put("forged.datx", Sign(IndexText(90), "other"));
    const std::string target = (Dir("datx_out") + "/chan.txt").toStdString();
    EXPECT_EQ(upwell::KHelper::DownloadAndDecryptDatx(World::Get().Base() + "/files/chan.datx", target), 0);
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), text);
    const std::string forged = (Dir("datx_out") + "/forged.txt").toStdString();
    EXPECT_EQ(upwell::KHelper::DownloadAndDecryptDatx(World::Get().Base() + "/files/forged.datx", forged), 3);
    // Neither the target nor its ".part" file may remain after a refusal, or a later step could
    // take it for a finished index.
    EXPECT_FALSE(nettest::Exists(forged));
    EXPECT_FALSE(nettest::Exists(forged + ".part"));
}

TEST(UpwellDatxKey, ShippedKeyIsAUsable1024BitKey)
{
    upwell::DatxKey key(upwell::ShippedDatxPublicKey());
    EXPECT_TRUE(key.IsValid());
    // BlockSize counts bytes: 128 * 8 = 1024 bits, the block length the tests above work with.
    EXPECT_EQ(key.BlockSize(), 128u);
}

// ---- patches ----

namespace {

// The new file the ops describe: the old bytes plus a change every 7th byte.
QByteArray Apply(const QByteArray &old, const std::vector<Op> &ops)
{
    QByteArray out;
    for (const Op &op : ops) {
        // The change depends on the offset in the new file, not in the old one: offsets 3, 10, 17
        // and so on get 0x21 added, wrapping at 256. The extra bytes follow the copied ones
        // unchanged.
        for (uint32_t i = 0; i < op.copy; ++i)
            out.append(char(uint8_t(old[int(op.oldPos + i)]) + ((out.size() % 7 == 3) ? 0x21 : 0)));
        out += op.extra;
    }
    return out;
}

std::vector<uint8_t> Bytes(const QByteArray &b) { return std::vector<uint8_t>(b.begin(), b.end()); }

QByteArray OldFile()
{
    QByteArray old;
    // The i >> 5 term keeps the bytes from repeating every 256. Without it, a copy from a position
    // wrong by 256 would give the same data and go unnoticed.
    for (int i = 0; i < 20000; ++i)
        old.append(char((i * 31 + (i >> 5)) & 0xFF));
    return old;
}

// Each op is the old position, the count to copy and the bytes to insert. The seeks between them
// are 9000 - 3000 = +6000 and 500 - 11000 = -10500, and the new file has 3010 + 2000 + 8299 =
// 13309 bytes.
std::vector<Op> Ops()
{
    // A patch starts at the old file's first byte; then it inserts, skips
    // forward and moves backwards (negative seek). The last op ends at 8499.
    return {{0, 3000, "NEW HEADER"}, {9000, 2000, ""}, {500, 7999, QByteArray(300, 'x')}};
}

int ApplyRaw(const QByteArray &old, const QByteArray &patch, std::vector<uint8_t> *out)
{
    // Works on the unpacked patch in memory, without xz or files. Clearing first lets callers
    // reuse one vector without leftovers from an earlier case.
    out->clear();
    return upwell::ApplyBinaryPatch(Bytes(old), Bytes(patch), out);
}

} // namespace

TEST(UpwellPatch, PackedWithXzRebuildsTheNewFile)
{
    FM_REQUIRE_TOOL("xz");
    NET_REQUIRE_WORLD();
    const QString dir = Dir("patch");
    const QByteArray old = OldFile();
    const QByteArray fresh = Apply(old, Ops());
    ASSERT_TRUE(WriteFile(dir + "/old.bin", old));
    ASSERT_TRUE(WriteFile(dir + "/patch.raw", Encode(old, fresh, Ops())));
    // From a pipe xz cannot write the size: the stream carries the end marker.
    ASSERT_EQ(fmtest::Shell("xz --format=lzma -c < '" + dir + "/patch.raw' > '" + dir + "/patch.lzma'"), 0);
    const std::string newPath = (dir + "/new.bin").toStdString();
    EXPECT_EQ(upwell::Merge7ZBsDiffFile((dir + "/old.bin").toStdString(), (dir + "/patch.lzma").toStdString(), newPath), 0);
    EXPECT_EQ(nettest::ReadFile(dir + "/new.bin"), fresh);

    // A cut LZMA stream, a missing patch and a missing old file.
    const QByteArray packed = nettest::ReadFile(dir + "/patch.lzma");
    ASSERT_TRUE(WriteFile(dir + "/cut.lzma", packed.left(packed.size() / 2)));
    ::unlink(newPath.c_str());
    // The three failures have distinct codes: 2 for a patch that does not unpack, 1 for a missing
    // patch, 3 for a missing old file. The good output was deleted just before, so the last check
    // proves that none of them left a file.
    EXPECT_EQ(upwell::Merge7ZBsDiffFile((dir + "/old.bin").toStdString(), (dir + "/cut.lzma").toStdString(), newPath), 2);
    EXPECT_EQ(upwell::Merge7ZBsDiffFile((dir + "/old.bin").toStdString(), (dir + "/none.lzma").toStdString(), newPath), 1);
    EXPECT_EQ(upwell::Merge7ZBsDiffFile((dir + "/none.bin").toStdString(), (dir + "/patch.lzma").toStdString(), newPath), 3);
    EXPECT_FALSE(nettest::Exists(newPath));
}

TEST(UpwellPatch, CorruptionTableIsRefused)
{
    const QByteArray old = OldFile();
    const QByteArray fresh = Apply(old, Ops());
    std::vector<uint8_t> out;
    // The untouched patch must work first, so that each refusal below can be put down to its one
    // change.
    ASSERT_EQ(ApplyRaw(old, Encode(old, fresh, Ops()), &out), 0);
    ASSERT_EQ(QByteArray(reinterpret_cast<const char *>(out.data()), int(out.size())), fresh);

    // Five bytes with the continuation bit set, so the value would run into a sixth. The length is
    // passed explicitly to fix it at six bytes.
    QByteArray longVarint("\x80\x80\x80\x80\x80\x01", 6);
    struct Case {
        const char *what;
        Tweaks tweaks;
        int expected;
    };
    std::vector<Case> cases;
    // Every case starts from default Tweaks, so changes do not pile up. Code 3 goes with a wrong
    // stream count or stream lengths, 4 with a wrong tag, old length or content.
    auto add = [&](const char *what, auto change, int expected) {
        Tweaks t;
        change(t);
        cases.push_back({what, t, expected});
    };
    add("wrong tag", [](Tweaks &t) { t.tag = "GBSDIF43"; }, 4);
    add("old length differs", [](Tweaks &t) { t.oldLengthDelta = 1; }, 4);
    add("11 streams", [](Tweaks &t) { t.streamCount = 11; }, 3);
    add("5 streams", [](Tweaks &t) { t.streamCount = 5; t.trailing = QByteArray(); }, 3);
    add("lengths do not add up", [](Tweaks &t) { t.trailing = "z"; }, 3);
    // The last op ends at 8499, so this seek of 11502 lands on 20001, one past the old file's
    // 20000 bytes.
    add("seek past the end", [](Tweaks &t) { t.lastSeek = 20000 - 8499 + 1; }, 4);
    add("varint over 5 bytes", [&](Tweaks &t) { t.copyStream = longVarint; }, 4);
    // Only the declared length changes, while the streams still produce 13309 bytes. Both
    // directions must fail, here and in the next case.
    add("output longer than new length", [](Tweaks &t) { t.newLengthDelta = -1; }, 4);
    add("output shorter than new length", [](Tweaks &t) { t.newLengthDelta = 1; }, 4);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ApplyRaw(old, Encode(old, fresh, Ops(), c.tweaks), &out), c.expected);
    }
    // A seek landing exactly on the end is allowed.
    Tweaks atEnd;
    // 8499 + 11501 = 20000, the highest position accepted; together with the case above this pins
    // the limit from both sides.
    atEnd.lastSeek = 20000 - 8499;
    EXPECT_EQ(ApplyRaw(old, Encode(old, fresh, Ops(), atEnd), &out), 0);
    // Every prefix of a good patch is refused without a crash.
    const QByteArray good = Encode(old, fresh, Ops());
    // Cuts fall at 0, 97, 194 and so on, starting with an empty patch. Each cut is copied into a
    // vector of just that length, so the missing bytes are not there to be read.
    for (int cut = 0; cut < good.size(); cut += 97)
        EXPECT_NE(ApplyRaw(old, good.left(cut), &out), 0) << cut;
}

TEST(UpwellPatch, VarintReader)
{
    struct Case {
        QByteArray bytes;
        bool ok;
        uint32_t value;
    };
    // Seven bits per byte, lowest first, with the top bit meaning that more follows: 80 01 is 0 +
    // (1 << 7) = 128. Five bytes reach 32 bits because the fifth adds only four, 28 + 4. A fifth
    // byte that still asks for more is refused, as is input that ends early.
    const Case cases[] = {
        {QByteArray("\x00", 1), true, 0},
        {QByteArray("\x7f", 1), true, 127},
        {QByteArray("\x80\x01", 2), true, 128},
        {QByteArray("\xff\xff\xff\xff\x0f", 5), true, 0xFFFFFFFF},
        {QByteArray("\xff\xff\xff\xff\x8f", 5), false, 0},
        {QByteArray("\x80\x80", 2), false, 0},
        {QByteArray(), false, 0},
    };
    for (const auto &c : cases) {
        upwell::PatchReader r(reinterpret_cast<const uint8_t *>(c.bytes.data()), size_t(c.bytes.size()));
        uint32_t v = 0;
        EXPECT_EQ(r.Varint(&v), c.ok) << c.bytes.toHex().toStdString();
        // After a failed read the value is left unchecked, so the test makes no promise about it.
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
    QByteArray s;
    // Written by the test's encoder and read by the program, so both must agree on how the sign is
    // stored. Backward seeks depend on this.
    PutSigned(&s, -5);
    upwell::PatchReader r(reinterpret_cast<const uint8_t *>(s.data()), size_t(s.size()));
    int64_t v = 0;
    ASSERT_TRUE(r.SignedVarint(&v));
    EXPECT_EQ(v, -5);
}

TEST(UpwellPatch, DownloadPatchAndMergeChecksTheDigest)
{
    FM_REQUIRE_TOOL("xz");
    NET_REQUIRE_WORLD();
    World::Get().Install();
    const QString dir = Dir("patchdl");
    const QByteArray old = OldFile();
    const QByteArray fresh = Apply(old, Ops());
    ASSERT_TRUE(WriteFile(dir + "/old.bin", old));
    ASSERT_TRUE(WriteFile(dir + "/p.raw", Encode(old, fresh, Ops())));
    ASSERT_EQ(fmtest::Shell("xz --format=lzma -c < '" + dir + "/p.raw' > '" + World::Get().Root() + "/tool.dif'"), 0);
    ASSERT_TRUE(WriteFile(dir + "/expected.bin", fresh));
    std::string digest;
    // The digest comes from the program's own function, run on a separate copy of the expected
    // file. The test thus shows that merge and digest agree, not that the MD5 itself is right.
    ASSERT_TRUE(upwell::GetFileMd5((dir + "/expected.bin").toStdString(), "tool.so", &digest));
    const std::string out = (dir + "/tool.so").toStdString();
    const std::string url = World::Get().Base() + "/files/tool.dif";
    // The wrong digest goes first, while no output exists yet. The second call differs only in the
    // digest and succeeds, so the refusal cannot come from the download or the merge.
    EXPECT_EQ(upwell::KHelper::DownloadPatchAndMerge(url, (dir + "/old.bin").toStdString(), out, "ffff", 0), -1);
    EXPECT_FALSE(nettest::Exists(out));
    EXPECT_EQ(upwell::KHelper::DownloadPatchAndMerge(url, (dir + "/old.bin").toStdString(), out, digest, 0), 0);
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(out)), fresh);
    EXPECT_FALSE(nettest::Exists(out + ".p"));
}

// ---- patch query ----

namespace {

QByteArray Reply(int n, const QByteArray &flags, int countField = -1)
{
    // Ten header bytes with the CRC in 0 to 3 and the count in 8, then one flag byte per file. A
    // countField of 0 or more replaces the count before the CRC is taken, giving a reply whose
    // only fault is its count.
    QByteArray r(10, '\0');
    r[8] = char(countField < 0 ? n : countField);
    r += flags;
    // Taken last, over everything after its own four bytes. Any later change to the reply breaks
    // it, which the tests use to spoil one on purpose.
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef *>(r.data() + 4), uInt(r.size() - 4)));
    for (int i = 0; i < 4; ++i)
        r[i] = char(crc >> (8 * i));
    return r;
}

} // namespace

TEST(UpwellPatchQuery, RequestLayoutAndReplyChecks)
{
    upwell::KPatchFiles files;
    files.AddPatchFile("Bin\\Tool.so", "00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100", 7);
    files.AddPatchFile("a.txt", "0123", "zz", 0);
    files.AddPatchFile("A.TXT", "dup", "dup", 0); // same key: not added again
    const auto request = files.BuildRequest();
    // Ten bytes of header and 38 per file, 86 in all; the third file does not count because its
    // key is already there.
    ASSERT_EQ(request.size(), 10u + 38u * 2u);
    EXPECT_EQ(request[4] | request[5] << 8, int(request.size()));
    EXPECT_EQ(request[6], 1);
    EXPECT_EQ(request[8], 2);
    uint32_t crc = uint32_t(crc32(0, request.data() + 4, uInt(request.size() - 4)));
    EXPECT_EQ(request[0] | request[1] << 8 | request[2] << 16 | uint32_t(request[3]) << 24, crc);
    // Entries in key order: "a.txt" then "bin\tool.so".
    const uint8_t *e0 = request.data() + 10, *e1 = e0 + 38;
    const char path0[] = "a.txt";
    // The CRC covers the five letters of the key without the closing zero.
    EXPECT_EQ(e0[2] | e0[3] << 8 | e0[4] << 16 | uint32_t(e0[5]) << 24,
              uint32_t(crc32(0, reinterpret_cast<const Bytef *>(path0), 5)));
    // The short digest "0123" fills only the first bytes of its field, 01 and 23.
    EXPECT_EQ(e0[22], 0x01);
    EXPECT_EQ(e0[23], 0x23);
    EXPECT_EQ(e0[6], 0) << "a digest that is not hexadecimal stays zero";
    EXPECT_EQ(e1[0], 7);
    EXPECT_EQ(e1[6], 0xff);
    EXPECT_EQ(e1[22], 0x00);
    EXPECT_EQ(e1[23], 0x11);

    struct Case {
        const char *what;
        QByteArray reply;
        int expected;
    };
    QByteArray badCrc = Reply(2, QByteArray("\x01\x00", 2));
    badCrc[0] = char(badCrc[0] ^ 1);
    // Apart from the one with the flipped bit, the bad replies carry a correct CRC, so it is the
    // length and count checks that must refuse them.
    const Case cases[] = {
        {"good", Reply(2, QByteArray("\x01\x00", 2)), 0},
        {"ten bytes", Reply(2, QByteArray()), 2},
        {"too short for the flags", Reply(2, QByteArray("\x01", 1)), 2},
        {"wrong CRC", badCrc, 2},
        {"wrong count", Reply(2, QByteArray("\x01\x00", 2), 3), 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(files.VerifyData(Bytes(c.reply)), c.expected) << c.what;
}

TEST(UpwellPatchQuery, QueryMarksTheFilesFromTheFirstGoodReply)
{
    NET_REQUIRE_WORLD();
    World::Get().Install();
    // Cleared so that the request count at the end covers this test alone.
    World::Get().ClearLog();
    // The spoiled reply says 1 for both files and the good one 0 and 1. If flags of the refused
    // reply were kept, a.txt would show 1 below.
    QByteArray bad = Reply(2, QByteArray("\x01\x01", 2));
    bad[1] = char(bad[1] ^ 0x40);
    World::Get().Put("bad.reply", bad);
    World::Get().Put("good.reply", Reply(2, QByteArray("\x00\x01", 2)));
    upwell::KPatchFiles files;
    files.AddPatchFile("a.txt", "00", "11", 0);
    files.AddPatchFile("b.txt", "22", "33", 0);
    EXPECT_EQ(files.QueryAllPatchFiles(), -1) << "no servers";
    files.SetServers({World::Get().Base() + "/post/bad.reply", World::Get().Base() + "/post/good.reply"});
    EXPECT_EQ(files.QueryAllPatchFiles(), 0);
    // Flags follow key order, so the first belongs to a.txt, and the lookup ignores case as adding
    // does.
    EXPECT_EQ(files.GetPatchFlag("A.TXT"), 0);
    EXPECT_EQ(files.GetPatchFlag("b.txt"), 1);
    EXPECT_EQ(nettest::ReadFile(World::Get().Root() + "/good.reply.request").size(), 10 + 38 * 2);
    // Two requests: one to the server with the bad reply, one to the next, and no repeats.
    EXPECT_EQ(World::Get().Log().size(), 2u);

    upwell::KPatchFiles empty;
    // With no files there is nothing to ask, so missing servers are no error here, unlike the -1
    // above.
    EXPECT_EQ(empty.QueryAllPatchFiles(), 0);
}
