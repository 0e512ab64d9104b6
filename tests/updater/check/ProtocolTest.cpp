// The version check against a test version service that runs in the test: it
// checks every byte rule of the request on its own (zlib's CRC, its own XOR)
// and answers scripted responses.
#include <QRegularExpression>
#include <vector>
#include <zlib.h>

#include "ChannelList.h"
#include "CheckTestSupport.h"
#include "Codec.h"
#include "IniText.h"
#include "ServerSelect.h"
#include "UpdateProtocol.h"

using namespace upwell::check;
using checktest::ReadFile;
using checktest::WriteFile;

namespace {

// The two directions use different keys, so mixing them up fails the checksum, which runs over the
// key as well. Both are 16 characters long because the XOR loops of the test repeat the key every
// 16 bytes.
const QByteArray kRequestKey = "TestRequestKey16";
const QByteArray kResponseKey = "TestResponseKy16";

// The casts to uint8_t keep a byte of 0x80 or more from being sign-extended, which would set all
// the upper bits of the result.
uint16_t le16(const QByteArray &b, int at) { return static_cast<uint16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t le32(const QByteArray &b, int at)
{
    // Each byte is widened to uint32_t before the shift, since shifting a promoted int by 24 could
    // run into its sign bit.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
        | uint32_t(uint8_t(b[at + 3])) << 24;
}
using checktest::AnnouncedEntry;
using checktest::crcWithKey;
using checktest::set16;
using checktest::set32;

// One request entry as sent: 2 bytes of Id and three 4-byte values, together the 14 bytes by which
// the service steps.
struct ServiceEntry {
    uint16_t id;
    uint32_t pre, cur, svr;
};

// The service side of the exchange.
struct TestVersionService {
    QString refusal; // why the last request was refused, empty when it passed
    std::vector<ServiceEntry> entries;
    // These fields hold what check() read from the last request that got that far. A request
    // refused earlier leaves the older values in place, so look at refusal first.
    QByteArray installId;
    uint16_t tryNo = 0;
    uint32_t userType = 0;
    QString lastUrl;
    int posts = 0;
    QByteArray response;

    // A refused request returns false without touching out, which the protocol sees as a failed
    // post. It still counts in posts and lastUrl, so posts == 0 means that nothing was sent at
    // all.
    bool handle(const QString &url, const QByteArray &request, QByteArray *out)
    {
        ++posts;
        lastUrl = url;
        refusal = check(request);
        if (!refusal.isEmpty())
            return false;
        *out = response;
        return true;
    }

    QString check(const QByteArray &req)
    {
        // This has to come first, because the reads below index fixed offsets up to byte 30 and
        // then whole entries. A request with two channels has 31 + 28 = 59 bytes.
        if (req.size() < 31 || (req.size() - 31) % 14 != 0)
            return QStringLiteral("size %1 is not 31 + 14n").arg(req.size());
        if (le16(req, 0) != req.size())
            return QStringLiteral("length field");
        // The sum covers the scrambled bytes from 6 on, followed by the key, so it is checked
        // before deciphering. The length and the sum itself lie outside it.
        if (crcWithKey(req, 6, kRequestKey) != le32(req, 2))
            return QStringLiteral("checksum");
        // Bytes 6 and 7 are summed but not scrambled, so they are read from req and not from
        // plain.
        if (le16(req, 6) != 1)
            return QStringLiteral("field at 6");
        QByteArray plain = req;
        for (int i = 8; i < plain.size(); ++i)
            plain[i] = char(plain[i] ^ kRequestKey[(i - 8) % 16]);
        if (plain.at(8) != 1)
            return QStringLiteral("field at 8");
        // The fixed part follows without gaps: 16 bytes from 9 end at 25, two more at 27 and four
        // more at 31, where the entries start.
        installId = plain.mid(9, 16);
        tryNo = le16(plain, 25);
        userType = le32(plain, 27);
        entries.clear();
        for (int at = 31; at < plain.size(); at += 14) {
            const ServiceEntry e {le16(plain, at), le32(plain, at + 2), le32(plain, at + 6), le32(plain, at + 10)};
            // Equal Ids are refused as well, so a channel can't be listed twice. Entries read
            // before the offending one stay in the vector.
            if (!entries.empty() && entries.back().id >= e.id)
                return QStringLiteral("entries not in ascending Id order");
            entries.push_back(e);
        }
        return QString();
    }

    // A response of total size `size` (at least 22), entries laid out from 22.
    static QByteArray Make(uint16_t status, uint32_t serverTime, uint8_t fast, uint8_t normal, uint8_t patch,
                           uint16_t interval, const std::vector<AnnouncedEntry> &announced, int size = -1)
    {
        return checktest::MakeVersionResponse(kResponseKey, status, serverTime, fast, normal, patch, interval, announced, size);
    }
};

class ProtocolTest : public ::testing::Test {
protected:
    // Builds a protocol that knows the built-in channel, Id 74, and has no saved state yet. Tests
    // that change the settings, or need files in place before Init, write them first and then
    // build a protocol of their own.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.programDir = dir.path() + "/";
        // Host and port are there to be replaced: the request goes to the download host of the
        // selected server group, and only the path "/query" remains.
        settings.queryAddress = "https://old.host:8443/query";
        settings.requestKey = kRequestKey;
        settings.responseKey = kResponseKey;
        // The group is remembered, so no echo leaves the machine.
        WriteFile(dir.path() + "/fm_user_data.ini", "[General]\nsvridx=1\n");
        // svridx=1 counts from zero and picks the second group, which is why requests are expected
        // at dl1.test.
        selector = std::make_unique<ServerSelector>(
            dir.path() + "/fm_user_data.ini",
            QList<ServerGroup> {{"p0.invalid", "dl0.test", "", "sv"}, {"p1.invalid", "dl1.test", "", "jb"}});
        // The protocol gets a bare pointer to the selector and a callback into service. Both are
        // declared before it in the fixture, so they are destroyed after it.
        protocol = std::make_unique<KUpdateProtocol>(
            settings, [this](const QString &url, const QByteArray &body, QByteArray *out) { return service.handle(url, body, out); },
            selector.get(), logs.sink());
        protocol->Init();
        ASSERT_TRUE(protocol->AddChannelList(BuiltinChannelListText()));
    }

    QString chupgrade() const { return dir.path() + "/update/chupgrade.ini"; }
    // Reads the file afresh on each call, so a test sees what was really written and not what the
    // protocol holds in memory.
    IniText savedState() const
    {
        IniText ini;
        EXPECT_TRUE(ini.load(chupgrade()));
        return ini;
    }

    QTemporaryDir dir;
    CheckSettings settings;
    TestVersionService service;
    checktest::LogCollector logs;
    std::unique_ptr<ServerSelector> selector;
    std::unique_ptr<KUpdateProtocol> protocol;
};

TEST_F(ProtocolTest, RequestCarriesEveryChannelInAscendingIdOrder)
{
    // Channel 12 comes from this list file and 74 from the built-in list, which is added later.
    // The request must still have 12 first.
    WriteFile(dir.path() + "/ressrc/chs/sarnic.svr",
              "[Common]\nTryNo=1026\nChannelCount=1\n[Channel0]\nId=12\nIndexName=indexextra\nMethod=vqg\n"
              "Server0=https://dl.test/x/\n");
    WriteFile(chupgrade(), "[Common]\nServerTime=777\nChannelCount=1\n[Channel0]\nId=74\nPreVer=5\nCurVer=6\n"
                           "SvrTime=1\nIndexName=00000006\nIndexCrc=0000abcd\n");
    settings.installId = "00112233445566778899AABBCCDDEEFF";
    // The protocol made in SetUp has already run Init without these files and without the install
    // Id, so a new one is needed.
    protocol = std::make_unique<KUpdateProtocol>(
        settings, [this](const QString &url, const QByteArray &body, QByteArray *out) { return service.handle(url, body, out); },
        selector.get(), logs.sink());
    protocol->Init();
    protocol->setInteractive(true);
    ASSERT_TRUE(protocol->AddChannelList(BuiltinChannelListText()));
    service.response = TestVersionService::Make(0, 100, 0, 0, 0, 5, {});

    ASSERT_TRUE(protocol->UpdateRequest()) << service.refusal.toStdString();
    EXPECT_TRUE(service.refusal.isEmpty()) << service.refusal.toStdString();
    ASSERT_EQ(service.entries.size(), 2u); // 31 + 14 * 2 = 59 bytes, checked by the service
    EXPECT_EQ(service.entries[0].id, 12);
    // The saved state has no section for Id 12, so its versions go out as zero.
    EXPECT_EQ(service.entries[0].cur, 0u);
    EXPECT_EQ(service.entries[1].id, 74);
    EXPECT_EQ(service.entries[1].pre, 5u);
    EXPECT_EQ(service.entries[1].cur, 6u);
    EXPECT_EQ(service.entries[1].svr, 777u); // the common server time, not the channel's own
    EXPECT_EQ(service.tryNo, 1026);
    // The top bit comes from setInteractive(true); RequestWithoutIdOrTryNoHoldsZeros leaves that
    // out and gets 0.
    EXPECT_EQ(service.userType, 0x80000000u); // no product probe reports anything
    EXPECT_EQ(service.installId, QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    // The port 8443 is gone together with the old host, and a number is appended as the query
    // part.
    EXPECT_TRUE(QRegularExpression("^https://dl1\\.test/query\\?\\d+$").match(service.lastUrl).hasMatch())
        << service.lastUrl.toStdString();
}

TEST_F(ProtocolTest, RequestWithoutIdOrTryNoHoldsZeros)
{
    service.response = TestVersionService::Make(0, 1, 0, 0, 0, 5, {});
    ASSERT_TRUE(protocol->UpdateRequest());
    EXPECT_EQ(service.installId, QByteArray(16, '\0'));
    EXPECT_EQ(service.tryNo, 0);
    EXPECT_EQ(service.userType, 0u);
    // A missing list file is logged but doesn't stop the request, because the built-in channel is
    // still there to ask about.
    EXPECT_TRUE(logs.has("KUpdateProtocol::LoadDefaultChannelList load sarnic.svr Error!!!"));
}

TEST_F(ProtocolTest, NoChannelSendsNothing)
{
    // Neither Init nor AddChannelList is called on this one, so its channel list stays empty.
    KUpdateProtocol empty(settings, [this](const QString &u, const QByteArray &b, QByteArray *o) { return service.handle(u, b, o); },
                          selector.get(), logs.sink());
    EXPECT_FALSE(empty.UpdateRequest());
    EXPECT_EQ(service.posts, 0);
    EXPECT_TRUE(logs.has("KUpdateProtocol::UpdateRequest Have no Channel!!!"));
}

TEST_F(ProtocolTest, PlainHttpQueryAddressIsNotAsked)
{
    // Only the scheme differs in a way that matters here: the channel is present, so the refusal
    // comes from http and not from an empty list.
    settings.queryAddress = "http://old.host/query";
    KUpdateProtocol p(settings, [this](const QString &u, const QByteArray &b, QByteArray *o) { return service.handle(u, b, o); },
                      selector.get(), logs.sink());
    p.Init();
    ASSERT_TRUE(p.AddChannelList(BuiltinChannelListText()));
    EXPECT_FALSE(p.UpdateRequest());
    EXPECT_EQ(service.posts, 0);
    EXPECT_FALSE(p.requestSucceeded());
}

// accepted means that the response is taken over and saved. newIndex is separate, because a
// response may be valid and still carry no complete entry.
struct ResponseCase {
    const char *name;
    std::function<QByteArray()> make;
    bool accepted;
    bool newIndex; // channel 74 takes the announced index
};

TEST_F(ProtocolTest, ScriptedResponses)
{
    // Version 0x4b turns up again as the index name "0000004b", and checksum 0x1234 as "00001234".
    // Some of the lambdas below hold this entry by reference, so it must outlive cases.
    const AnnouncedEntry newer {74, 0x4b, 0x1234};
    // Entries are 11 bytes apart. At 32 bytes all 10 data bytes of the entry are present, yet
    // without the eleventh it doesn't count; 22 + 11 = 33 is the first size that carries one.
    const std::vector<ResponseCase> cases = {
        {"22 bytes, no entry", [] { return TestVersionService::Make(0, 9, 1, 1, 1, 7, {}); }, true, false},
        {"32 bytes, cut entry", [&] { return TestVersionService::Make(0, 9, 1, 1, 1, 7, {newer}, 32); }, true, false},
        {"33 bytes, one entry", [&] { return TestVersionService::Make(0, 9, 1, 1, 1, 7, {newer}); }, true, true},
        {"bad checksum",
         [&] {
             QByteArray b = TestVersionService::Make(0, 9, 1, 1, 1, 7, {newer});
             b[2] = char(b[2] ^ 1);
             return b;
         },
         false, false},
        {"length one more than received",
         [&] {
             QByteArray b = TestVersionService::Make(0, 9, 1, 1, 1, 7, {newer});
             // The length field lies outside the checksum, so the sum still fits and only the
             // comparison with the received size can refuse this response.
             set16(b, 0, uint16_t(b.size() + 1));
             return b;
         },
         false, false},
        {"one byte more than the length field", [&] { return TestVersionService::Make(0, 9, 1, 1, 1, 7, {newer}) + '\0'; }, false,
         false},
        {"status 3", [&] { return TestVersionService::Make(3, 9, 1, 1, 1, 7, {newer}); }, false, false},
        {"five bytes", [] { return QByteArray(5, '\0'); }, false, false},
    };
    for (const ResponseCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A state file left by an accepted case would make the existence check of the next refused
        // case fail.
        QFile::remove(chupgrade());
        // ParseRequest is called directly and nothing is posted, so an empty post function will
        // do.
        protocol = std::make_unique<KUpdateProtocol>(settings, PostFn(), selector.get(), logs.sink());
        protocol->Init();
        ASSERT_TRUE(protocol->AddChannelList(BuiltinChannelListText()));
        EXPECT_EQ(protocol->ParseRequest(c.make()), c.accepted);
        EXPECT_EQ(QFileInfo::exists(chupgrade()), c.accepted);
        EXPECT_EQ(protocol->fastUpgrade(), c.accepted);
        EXPECT_EQ(protocol->patchOn(), c.accepted);
        // 7 is the announced interval and 5 the value from before, so a refused response must
        // leave it untouched.
        EXPECT_EQ(protocol->interval(), c.accepted ? 7 : 5);
        EXPECT_EQ(protocol->channels()[74].indexName, c.newIndex ? QString("0000004b") : QString());
        if (c.newIndex) {
            EXPECT_EQ(protocol->channels()[74].indexCrc, "00001234");
        }
    }
}

TEST_F(ProtocolTest, NewerVersionNotedOnlyWhenVersionAndChecksumSetAndDifferent)
{
    // 80 is 0x50 and the announced 81 is 0x51, which explains the expected index name "00000051".
    WriteFile(chupgrade(), "[Common]\nChannelCount=1\n[Channel0]\nId=74\nCurVer=80\n");
    ASSERT_TRUE(protocol->LoadChannelUpgradeInfo());
    struct Case {
        AnnouncedEntry entry;
        bool newer;
    };
    // In turn: same version, version zero, checksum zero, a channel that isn't in the list, and a
    // real update. The update stands last because it sets indexName, which the earlier cases
    // expect to be empty.
    const std::vector<Case> cases = {
        {{74, 80, 0x55}, false}, {{74, 0, 0x55}, false}, {{74, 81, 0}, false}, {{75, 81, 0x55}, false}, {{74, 81, 0x55}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry.version);
        // The lines pile up over the loop, so a message from an earlier case would otherwise
        // answer for this one.
        logs.lines.clear();
        ASSERT_TRUE(protocol->ParseRequest(TestVersionService::Make(0, 9, 2, 0, 0, 5, {c.entry})));
        EXPECT_FALSE(protocol->fastUpgrade()); // 2 counts as off
        EXPECT_EQ(logs.has("has new update, ver:80 -> 81"), c.newer);
        EXPECT_EQ(logs.has("CS3 has new verion published, but No ticket"), c.newer);
        EXPECT_EQ(logs.has("Client is newest version. no need updated."), !c.newer);
        EXPECT_EQ(protocol->channels()[74].indexName, c.newer ? QString("00000051") : QString());
    }
}

TEST_F(ProtocolTest, StateIsSavedInIdOrderOnlyWhileSavingIsOn)
{
    // 300 is added before 5, and 74 is there from SetUp, so neither the order of adding nor that
    // of the list matches the expected 5, 74, 300.
    protocol->AddChannelList("[Common]\nChannelCount=2\n[Channel0]\nId=300\nIndexName=late\n[Channel1]\nId=5\nIndexName=early\n");
    protocol->setSaveEnabled(false);
    ASSERT_TRUE(protocol->ParseRequest(TestVersionService::Make(0, 9, 1, 1, 0, 5, {})));
    EXPECT_FALSE(QFileInfo::exists(chupgrade()));

    protocol->setSaveEnabled(true);
    ASSERT_TRUE(protocol->ParseRequest(TestVersionService::Make(0, 4242, 1, 1, 0, 5, {{74, 0x4b, 0x99}})));
    const IniText ini = savedState();
    EXPECT_EQ(ini.integer("Common", "ChannelCount", -1), 3);
    EXPECT_EQ(ini.integer("Common", "ServerTime", -1), 4242);
    EXPECT_EQ(ini.integer("Common", "FastUpgrade", -1), 1);
    EXPECT_EQ(ini.integer("Channel0", "Id", -1), 5);
    // The saved ChannelName is the IndexName from the channel list, while the saved IndexName is
    // the announced version as hex text.
    EXPECT_EQ(ini.text("Channel0", "ChannelName"), "early");
    EXPECT_EQ(ini.integer("Channel1", "Id", -1), 74);
    EXPECT_EQ(ini.text("Channel1", "IndexName"), "0000004b");
    EXPECT_EQ(ini.integer("Channel2", "Id", -1), 300);
}

TEST_F(ProtocolTest, EndOfRunAdvancesUpdatedChannelsOnly)
{
    protocol->AddChannelList("[Common]\nChannelCount=1\n[Channel0]\nId=12\nIndexName=indexextra\n");
    // Written after SetUp, so the versions 3 and 6 have to be loaded in the course of
    // UpdateRequest.
    WriteFile(chupgrade(), "[Common]\nServerTime=1\nChannelCount=2\n[Channel0]\nId=12\nCurVer=3\n"
                           "[Channel1]\nId=74\nPreVer=1\nCurVer=6\n");
    service.response = TestVersionService::Make(0, 5555, 0, 1, 0, 5, {{12, 4, 0x1}, {74, 0x4b, 0x99}});
    ASSERT_TRUE(protocol->UpdateRequest());
    // indexextra is named in both lists, and the exclusion wins: channel 12 stays at 3 although
    // version 4 was announced.
    protocol->setRunChannels({"indexfmrecovery64", "indexextra"});
    protocol->setExcludedChannels({"indexextra"});
    protocol->OnUpdateEnd(true);

    const IniText ini = savedState();
    EXPECT_EQ(ini.integer("Channel1", "Id", -1), 74);
    EXPECT_EQ(ini.integer("Channel1", "CurVer", -1), 0x4b);
    // The old current version moves to PreVer: 6 becomes the previous one and 0x4b, which is 75,
    // the current one. SvrTime takes the server time of the response, 5555.
    EXPECT_EQ(ini.integer("Channel1", "PreVer", -1), 6);
    EXPECT_EQ(ini.integer("Channel1", "SvrTime", -1), 5555);
    EXPECT_EQ(ini.integer("Channel0", "CurVer", -1), 3); // excluded: not advanced
    EXPECT_EQ(ini.integer("Common", "NormalUpgrade", -1), 0);
    EXPECT_TRUE(logs.has("KUpdateProtocol::OnUpdateSuccssd: channel:indexfmrecovery64, 6 -> 75"));

    // A failed run only clears the switches.
    protocol->OnUpdateEnd(false);
    EXPECT_EQ(savedState().integer("Channel1", "CurVer", -1), 0x4b);
}

TEST_F(ProtocolTest, TryNoChangeDropsStoredVersionsBeforeTheCheck)
{
    WriteFile(dir.path() + "/ressrc/chs/sarnic.svr", "[Common]\nTryNo=1027\nChannelCount=0\n");
    WriteFile(chupgrade(), "[Common]\nChannelCount=1\n[Channel0]\nId=74\nCurVer=6\n");
    // 1026 stands for the number known from before. The list file says 1027, and this difference
    // is what sets tryNoChanged.
    const ChannelListResult lists = ReadChannelLists(settings, 1026, logs.sink());
    ASSERT_TRUE(lists.tryNoChanged);
    if (lists.tryNoChanged)
        protocol->DeleteChannelUpgradeInfo();
    // The state file held CurVer=6 for channel 74, so the zero that the service receives shows
    // that the stored version was dropped before the request was built.
    service.response = TestVersionService::Make(0, 1, 0, 0, 0, 5, {});
    ASSERT_TRUE(protocol->UpdateRequest());
    ASSERT_EQ(service.entries.size(), 1u);
    EXPECT_EQ(service.entries[0].cur, 0u);
    EXPECT_EQ(service.tryNo, 1027);
}

TEST_F(ProtocolTest, OlderVersionFileFillsCurrentVersions)
{
    const QString text = "[common]\r\nIndexFmRecovery64=0000004a\r\nother=12\r\n";
    // FF FE is the byte order mark of little-endian UTF-16. The length is given explicitly, and
    // the text follows as two bytes per character in the machine's own order.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    WriteFile(dir.path() + "/update/version.ini", utf16);
    protocol->setSaveEnabled(false);
    ASSERT_TRUE(protocol->LoadChannelUpgradeInfo());
    // The two 74s are unrelated: the index is the channel Id, the expected value is the hex text
    // 0000004a. The key matches the channel name although its case differs.
    EXPECT_EQ(protocol->channels()[74].curVer, 74u);
    EXPECT_EQ(savedState().integer("Channel0", "CurVer", -1), 74); // written although saving is off
}

TEST_F(ProtocolTest, LocalAnswerSendsNothing)
{
    WriteFile(chupgrade(), "[Common]\nFastUpgrade=1\nNormalUpgrade=0\nPatchOn=1\nServerTime=9\nChannelCount=1\n"
                           "[Channel0]\nChannelName=x\nId=3\nPreVer=1\nCurVer=2\nSvrTime=8\nIndexName=00000002\nIndexCrc=0000000f\n");
    // Without this switch UpdateRequest would post. With it the saved file is the answer and
    // replaces the state in memory, so the switches, the server time and channel 3 all come from
    // the text above.
    protocol->setUseLocal(true);
    ASSERT_TRUE(protocol->UpdateRequest());
    EXPECT_EQ(service.posts, 0);
    ASSERT_EQ(protocol->channels().size(), 1); // the built-in channel went with the rest of the state
    const ChannelUpgradeInfo c = protocol->channels()[3];
    EXPECT_EQ(c.channelName, "x");
    EXPECT_EQ(c.curVer, 2u);
    EXPECT_EQ(c.svrTime, 8);
    EXPECT_TRUE(protocol->fastUpgrade());
    EXPECT_TRUE(protocol->patchOn());
    EXPECT_EQ(protocol->serverTime(), 9u);
}

TEST(CodecTest, HexTextsAndChecksum)
{
    EXPECT_EQ(HexToUint32("0000004a"), 0x4au);
    EXPECT_EQ(HexToUint32("0000004A"), 0x4au);
    // The text is read in pairs from the left, so "4a" fills the highest byte. A short text is not
    // the same as one with leading zeros.
    EXPECT_EQ(HexToUint32("4a"), 0x4a000000u); // missing low-order pairs are zero bytes
    EXPECT_EQ(HexToUint32("zz00004a"), 0x4au); // a non-hex character counts as 0
    EXPECT_EQ(Uint32ToHex(0x4b), "0000004b");
    const QByteArray a = "123456789";
    // 0xCBF43926 is the well-known check value of CRC-32 for "123456789". The next line gets the
    // same result in two pieces, 4 and 5 bytes, by passing the first sum in as the start value.
    EXPECT_EQ(Crc32(0, a.constData(), 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(Crc32(0, a.constData(), 4), a.constData() + 4, 5), 0xCBF43926u);
    // A null buffer gives 0 whatever the start value and length are, so the 7 passed in is lost.
    EXPECT_EQ(Crc32(7, nullptr, 3), 0u);
}

} // namespace
