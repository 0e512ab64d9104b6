// upwell -autorun against the local HTTPS update server: a version service
// answer, a signed top index, a sub-index and zlib objects named by their
// salted digest, and a temporary installation.
#include "CheckTestSupport.h"
#include "Codec.h"
#include "FmTestSupport.h"
#include "NetFixture.h"
#include "PatchTestSupport.h"
#include "profile/Profile.h"
#include "UpdateProtocol.h"
#include "UpwellTestEnv.h"
#include "FakeDns.h"
#include "EventProxy.h"
#include "Updater.h"
#include "Log.h"
#include "Registry.h"
#include "ServerSelect.h"
#include "State.h"
#include "Versions.h"
#include "Extras.h"
#include "system/Processes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using nettest::World;
using checktest::WriteFile;

namespace {

// The test build of upwell where a root run may start it (upwell refuses to
// run as root from a folder another account could change).
QString UpwellTestHost() { return fmtest::RootRunnable(QStringLiteral(FM_UPWELL_TEST_HOST)); }

QByteArray Sha256(const QString &path) { return QCryptographicHash::hash(nettest::ReadFile(path), QCryptographicHash::Sha256); }

uint32_t Crc(const QByteArray &b) { return uint32_t(crc32(0, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size()))); }

QByteArray Deflate(const QByteArray &text)
{
    uLongf size = compressBound(uLong(text.size()));
    QByteArray packed(int(size), '\0');
    compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()), 9);
    packed.resize(int(size));
    return packed;
}

struct NewFile {
    NewFile(QString l, QString f, QByteArray c) : lp(std::move(l)), fn(std::move(f)), content(std::move(c)) {}
    QString lp; // "\" or "bin\"
    QString fn;
    QByteArray content;
    QString installed() const { return (lp == "\\" ? QString() : QString(lp).replace('\\', '/')) + fn; }
    // A patch from this installed content is published beside the object;
    // a wrong one rebuilds other bytes than content.
    enum class Patch { None, Good, Wrong } patch = Patch::None;
    QByteArray patchFrom;
    QString ver; // the entry's file version ("CV=0"), empty: none
};

// A channel besides "indexmain": its name, version service Id, method, files.
struct ExtraChannel {
    QString name;
    uint16_t id;
    QString method;
    std::vector<NewFile> files;
};

class UpwellEndToEnd : public upwelltest::UpwellEnv {
protected:
    void SetUp() override
    {
        UpwellEnv::SetUp();
        NET_REQUIRE_WORLD();
        keys = root() + "/keys";
        QDir().mkpath(keys);
        ASSERT_EQ(fmtest::Run("openssl", {"genrsa", "-out", keys + "/key.pem", "1024"}), 0);
        ASSERT_EQ(fmtest::Run("openssl", {"rsa", "-in", keys + "/key.pem", "-pubout", "-out", keys + "/pub.pem"}), 0);
        files = {{"\\", "Veskar", "#!/bin/sh\nexit 0\n# new main program\n"},
                 {"bin\\", "libcore.so", QByteArray(200000, 'c') + "new"},
                 {"bin\\", "added.dat", "a file new in this version"}};
        WriteFile(prog() + "Veskar", "#!/bin/sh\nexit 0\n# old\n");
        WriteFile(prog() + "bin/libcore.so", QByteArray(1000, 'o'));
        WriteFile(prog() + "unrelated.txt", "stays");
    }

    QByteArray SignDatx(const QByteArray &text)
    {
        QByteArray out;
        for (int at = 0; at < text.size(); at += 117) {
            WriteFile(keys + "/block", text.mid(at, 117));
            EXPECT_EQ(fmtest::Run("openssl", {"rsautl", "-sign", "-inkey", keys + "/key.pem", "-in", keys + "/block", "-out",
                                              keys + "/block.sig"}),
                      0);
            out += nettest::ReadFile(keys + "/block.sig");
        }
        return out;
    }

    // Publishes version `version` of channel "indexmain" (Id 7, method
    // mainMethod) with `files`, and version + k of the k-th extra channel.
    // The channel list names TryNo tryNo (none when it is negative).
    enum class Fault { None, WrongCrc, WrongDigest };
    void Publish(uint32_t version, const QString &tag, Fault fault = Fault::None, int64_t topV = -1, int tryNo = 5)
    {
        const QString server = QString::fromStdString(World::Get().Base()) + "/files/";
        std::vector<checktest::AnnouncedEntry> announced;
        QByteArray svr = "[Common]\nChannelCount=" + QByteArray::number(int(1 + extra.size())) + "\n"
            + (tryNo >= 0 ? "TryNo=" + QByteArray::number(tryNo) + "\n" : QByteArray()) + extraCommon;
        std::map<QString, bool> patchTable; // the patch service's table: lower-cased LP + FN -> has a patch
        for (size_t k = 0; k <= extra.size(); ++k) {
            const QString name = k == 0 ? QStringLiteral("indexmain") : extra[k - 1].name;
            const uint16_t id = k == 0 ? 7 : extra[k - 1].id;
            const QString method = k == 0 ? mainMethod : extra[k - 1].method;
            const std::vector<NewFile> &list = k == 0 ? files : extra[k - 1].files;
            const uint32_t v = version + uint32_t(k);
            const QByteArray signedTop =
                PublishTree(list, v, k == 0 ? "all/" : name + "/", k == 0 ? fault : Fault::None, k == 0 ? topV : -1, &patchTable);
            // What a run that does not ask the version service fetches: the
            // channel's current index under the channel's own name.
            World::Get().Put(name + ".datx", signedTop);
            announced.push_back({id, v, 0x1234});
            svr += QStringLiteral("[Channel%1]\nIndexName=%2\nMethod=%3\nId=%4\nServer0=%5\n").arg(k).arg(name, method).arg(id).arg(server).toUtf8();
        }
        if (std::any_of(patchTable.begin(), patchTable.end(), [](const auto &e) { return e.second; })) {
            // The patch service's answer: one flag per registered file, in the
            // order of the lower-cased paths.
            QByteArray reply(10, '\0');
            reply[8] = char(patchTable.size() & 0xFF);
            reply[9] = char(patchTable.size() >> 8);
            for (const auto &[path, has] : patchTable)
                reply += char(has ? 1 : 0);
            const uint32_t crc = Crc(reply.mid(4));
            for (int i = 0; i < 4; ++i)
                reply[i] = char((crc >> (8 * i)) & 0xFF);
            World::Get().Put("patches-" + tag, reply);
            svr += "[cs3patch]\ns0=" + QByteArray::fromStdString(World::Get().Base()) + "/post/patches-" + tag.toUtf8() + "\n";
        }
        World::Get().Put("answer-" + tag, checktest::MakeVersionResponse(upwell::check::DefaultResponseKey(), 0, 1000, fastSwitch,
                                                                         normalSwitch, svr.contains("[cs3patch]") ? 1 : 0, 5, announced));
        WriteFile(prog() + "ressrc/chs/sarnic.svr", svr);
        query = QString::fromStdString(World::Get().Base()) + "/post/answer-" + tag;
    }

    // One channel's signed top index (remote name: version in hex), its
    // sub-index below subPath and the objects (and patches) of its files.
    QByteArray PublishTree(const std::vector<NewFile> &list, uint32_t version, const QString &subPath, Fault fault, int64_t topV,
                           std::map<QString, bool> *patchTable)
    {
        const QByteArray top = TopIndex(PublishFiles(list, fault, patchTable), topV < 0 ? int64_t(version) : topV, subPath);
        const QString remote = QStringLiteral("%1").arg(version, 8, 16, QLatin1Char('0'));
        const QByteArray signedTop = SignDatx(top);
        World::Get().Put(remote + ".datx", signedTop);
        return signedTop;
    }

    // The top index naming the one sub-index subPath.
    static QByteArray TopIndex(const QByteArray &sub, int64_t v, const QString &subPath = QStringLiteral("all/"))
    {
        const QString subDigest = upwell::check::SaltedDigest(sub, "index.txt");
        World::Get().Put(subDigest, Deflate(sub));
        return "[info]\nv=" + QByteArray::number(qlonglong(v)) + "\nc=1\np0=" + subPath.toUtf8() + "\nm0=" + subDigest.toUtf8() + "\n";
    }

    // The main channel's sub-index, as a LAN share holds it.
    QByteArray PublishFiles(Fault fault)
    {
        std::map<QString, bool> patchTable;
        return PublishFiles(files, fault, &patchTable);
    }

    // The sub-index listing `list`; their objects (and patches) go to the server.
    QByteArray PublishFiles(const std::vector<NewFile> &list, Fault fault, std::map<QString, bool> *patchTable)
    {
        QByteArray sub = "[info]\nc=0\n";
        int n = 0;
        for (const NewFile &f : list) {
            const QByteArray packed = Deflate(f.content);
            // The second file is the faulty one: bytes whose CRC differs, or
            // the right bytes under a digest the index does not match.
            const QString sfn = upwell::check::SaltedDigest(f.content, fault == Fault::WrongDigest && n == 1 ? "x" : f.fn);
            QByteArray served = packed;
            if (fault == Fault::WrongCrc && n == 1)
                served = Deflate(f.content + "x");
            World::Get().Put(sfn, served);
            const QString installed = prog() + f.installed();
            if (QFile::exists(installed) && nettest::ReadFile(installed) != f.content) {
                // A changed file that is installed now is asked about at the patch service.
                (*patchTable)[(f.lp + f.fn).toLower()] = f.patch != NewFile::Patch::None;
            }
            if (f.patch != NewFile::Patch::None) {
                QByteArray fresh = f.content;
                if (f.patch == NewFile::Patch::Wrong)
                    fresh[fresh.size() / 2] = char(fresh[fresh.size() / 2] ^ 0x5A);
                const uint32_t same = uint32_t(std::min(f.patchFrom.size(), fresh.size()));
                const QByteArray raw = patchtest::Encode(f.patchFrom, fresh, {{0, same, fresh.mid(int(same))}});
                WriteFile(keys + "/patch.raw", raw);
                const QString dif = upwell::check::SaltedDigest(f.patchFrom, f.fn) + "_" + sfn + ".dif";
                EXPECT_EQ(fmtest::Shell("xz --format=lzma -c < '" + keys + "/patch.raw' > '" + World::Get().Root() + "/" + dif + "'"), 0);
            }
            sub += QStringLiteral("[f%1]\nFN=%2\nLP=%3\nC=%4\nSFN=%5\nFS=%6\nSFS=%7\n%8\n")
                       .arg(n++)
                       .arg(f.fn, f.lp)
                       .arg(Crc(f.content))
                       .arg(sfn)
                       .arg(f.content.size())
                       .arg(served.size())
                       .arg(f.ver.isEmpty() ? QStringLiteral("CV=1") : QStringLiteral("CV=0\nVer=") + f.ver)
                       .toUtf8();
        }
        return sub;
    }

    int RunUpwell(const QStringList &extraEnv = {}, const QString &program = UpwellTestHost(),
                  const QStringList &arguments = {"-autorun"})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove("FM_UPWELL_STANDIN");
        e.insert("FM_UPWELL_RESOLVE", "updates.fennmark.test=127.0.0.1,mirror.fennmark.test=127.0.0.1");
        e.insert("FM_UPWELL_CA_FILE", World::Get().CertDir() + "/ca.pem");
        e.insert("FM_UPWELL_DATX_KEY_FILE", keys + "/pub.pem");
        e.insert("FM_UPWELL_QUERY_URL", query);
        for (const auto &[name, value] : TestMachineEnv())
            e.insert(name, value);
        for (const QString &kv : extraEnv)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(program, arguments);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return -1000;
        }
        return p.exitStatus() == QProcess::CrashExit ? -2000 : p.exitCode();
    }

    // What keeps a run on this machine: the two server groups are the test
    // server under two names (group 0 answers first unless a test says
    // otherwise), the speed-limit settings come from the test server, and
    // the network probe of a failed run asks this machine.
    QString ServerGroups() const
    {
        const QString port = QString::number(World::Get().Port());
        return serverGroups.isEmpty() ? "probe0.fennmark.test,updates.fennmark.test:" + port
                                            + ";probe1.fennmark.test,mirror.fennmark.test:" + port
                                      : serverGroups;
    }
    std::vector<std::pair<QString, QString>> TestMachineEnv() const
    {
        const QString port = QString::number(World::Get().Port());
        return {{"FM_UPWELL_SERVER_GROUPS", ServerGroups()},
                {"FM_UPWELL_TEST_LATENCY", latency},
                {"FM_UPWELL_CONFIG_HOST", "updates.fennmark.test:" + port},
                {"FM_UPWELL_NETWORK_TEST_HOSTS", "127.0.0.1"}};
    }

    QString Log() const
    {
        const QByteArray raw = nettest::ReadFile(prog() + "upwell.log");
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    }

    bool Installed(const NewFile &f) const { return Sha256(prog() + f.installed()) == QCryptographicHash::hash(f.content, QCryptographicHash::Sha256); }

    // Publishes a patch of the given kind for bin/libcore.so from its
    // installed content and runs upwell with a fresh access log.
    int RunWithPatch(NewFile::Patch kind, uint32_t version, const QString &tag, Fault fault = Fault::None)
    {
        files[1].patch = kind;
        files[1].patchFrom = nettest::ReadFile(prog() + files[1].installed());
        Publish(version, tag, fault);
        World::Get().ClearLog();
        return RunUpwell();
    }

    QString keys, query;
    QString latency = QStringLiteral("probe0.fennmark.test=5,probe1.fennmark.test=40");
    QString serverGroups; // "probe,update;..." in place of the two names of the test server
    // A run that does not wait for the version service's word runs every
    // channel, the built-in one too: the test's list points that one at the
    // test server as well.
    void ServeTheBuiltInChannel() { extra.push_back({"indexfmrecovery64", 74, "bin", {}}); }
    uint8_t fastSwitch = 1, normalSwitch = 1; // the version service's switches
    QByteArray extraCommon;                   // more lines of the channel list's [Common]
    std::vector<NewFile> files;
    QString mainMethod = QStringLiteral("normal");
    std::vector<ExtraChannel> extra;
};

TEST_F(UpwellEndToEnd, AutorunInstallsEveryChangedFileThenHasNothingToDo)
{
    Publish(0x20261215, "a");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_EQ(nettest::ReadFile(prog() + "unrelated.txt"), "stays");
    EXPECT_TRUE(QFileInfo(prog() + "Veskar").isFile());
    EXPECT_EQ(fmtest::Run("sh", {prog() + "Veskar"}), 0);
    // Nothing half-written or staged stays beside the installed files.
    EXPECT_FALSE(QFile::exists(prog() + "bin/libcore.so.tmp"));
    EXPECT_FALSE(QDir(prog() + "update/stage").exists());
    // The old copy of a replaced file was kept for rollback.
    EXPECT_EQ(nettest::ReadFile(prog() + "update/restore/indexmain/bin/libcore.so"), QByteArray(1000, 'o'));

    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, AWrongCrcOrDigestOnAWholeFileGives10AndLeavesTheInstallationUnchanged)
{
    const QByteArray before = Sha256(prog() + "bin/libcore.so");
    const QByteArray veskar = Sha256(prog() + "Veskar");
    uint32_t version = 0x20261216;
    for (Fault fault : {Fault::WrongCrc, Fault::WrongDigest}) {
        SCOPED_TRACE(fault == Fault::WrongCrc ? "CRC" : "digest");
        Publish(version, QStringLiteral("b%1").arg(version), fault);
        ++version;
        EXPECT_EQ(RunUpwell(), 10) << Log().toStdString();
        EXPECT_EQ(Sha256(prog() + "bin/libcore.so"), before);
        EXPECT_EQ(Sha256(prog() + "Veskar"), veskar);
        EXPECT_FALSE(QFile::exists(prog() + "bin/added.dat"));
    }
    EXPECT_TRUE(Log().contains("refused: digest")) << "the digest check, not the CRC, refused the second file";
}

TEST_F(UpwellEndToEnd, ADeadVersionServiceGives16)
{
    Publish(0x20261217, "c");
    query = QString::fromStdString(World::Get().Base()) + "/post/no-such-answer";
    EXPECT_EQ(RunUpwell(), 16) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, KilledDuringDownloadStagingOrReplacementEveryFileIsOldOrNewAndTheNextRunCompletes)
{
    std::vector<QByteArray> old;
    for (const NewFile &f : files)
        old.push_back(QFile::exists(prog() + f.installed()) ? Sha256(prog() + f.installed()) : QByteArray());
    Publish(0x20261218, "d");
    for (const char *hook : {"after-download", "between-files", "before-rename"}) {
        EXPECT_EQ(RunUpwell({QStringLiteral("FM_UPWELL_TEST_HOOK=") + hook}), -2000) << hook;
        for (size_t i = 0; i < files.size(); ++i) {
            const QString path = prog() + files[i].installed();
            const bool isOld = QFile::exists(path) ? Sha256(path) == old[i] : old[i].isEmpty();
            EXPECT_TRUE(isOld || Installed(files[i])) << hook << " " << files[i].installed().toStdString();
        }
        EXPECT_EQ(fmtest::Run("sh", {prog() + "Veskar"}), 0) << hook;
    }
    // The next start installs what the killed runs left waiting; the check
    // then finds every file new and records the version as installed.
    ASSERT_EQ(RunUpwell(), 1) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig.dat"));
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig2.dat"));
    World::Get().ClearLog();
    EXPECT_EQ(RunUpwell(), 1);
    for (const std::string &line : World::Get().Log())
        EXPECT_EQ(line.find(".datx"), std::string::npos) << "the installed version is not fetched again: " << line;
}

} // namespace

namespace {

QString Utf16File(const QString &path)
{
    const QByteArray raw = nettest::ReadFile(path);
    if (!raw.startsWith("\xFF\xFE"))
        return QString();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData() + 2), (raw.size() - 2) / 2);
}

} // namespace

TEST_F(UpwellEndToEnd, AFileInUseWaitsInTheRebootRecordAndTheNextStartInstallsIt)
{
    Publish(0x20261219, "e");
    const QString busy = prog() + "bin/libcore.so";
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}), 0) << Log().toStdString();
    EXPECT_EQ(nettest::ReadFile(busy), QByteArray(1000, 'o')) << "a file in use is not touched";
    EXPECT_TRUE(Installed(files[0]));
    EXPECT_TRUE(Installed(files[2]));
    // The record names only the waiting file; it is UTF-16LE with FF FE and LF lines.
    const QString record = prog() + "update/rebootconfig.dat";
    const QByteArray raw = nettest::ReadFile(record);
    ASSERT_TRUE(raw.startsWith(QByteArray("\xFF\xFE[\0", 4))) << raw.toHex().left(16).toStdString();
    const QString text = Utf16File(record);
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.startsWith("[bin/libcore.so]\ncrc=" + QString::number(Crc(files[1].content)) + "\nfilesize=200003\ninstallpath="
                                + prog() + "\npath=bin/libcore.so\npeversion=\nrelative=bin\\\nsrc=bin/libcore.so\nwtime="))
        << text.toStdString();
    EXPECT_EQ(text.count('['), 1);
    EXPECT_EQ(QFileInfo(record).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(nettest::ReadFile(prog() + "update/reboot_update/bin/libcore.so"), files[1].content);

    // Next start: the file is no longer in use and is installed; nothing else to do.
    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
    EXPECT_TRUE(Installed(files[1]));
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig2.dat"));
    EXPECT_FALSE(QDir(prog() + "update/reboot_update").exists());
}

TEST_F(UpwellEndToEnd, RebootRecordEntriesOutsideTheInstallFolderAreRefused)
{
    Publish(0x2026121a, "f");
    const QString outside = root() + "/outside";
    QDir().mkpath(outside);
    WriteFile(prog() + "update/reboot_update/evil", "evil");
    struct Entry {
        const char *name;
        QString installpath, path, src, relative;
    };
    const Entry entries[] = {
        {"install folder elsewhere", outside + "/", "evil", "evil", "\\"},
        {"path climbing out", prog(), "../outside/evil", "evil", "\\"},
        {"absolute path", prog(), outside + "/evil", "evil", "\\"},
        {"source outside the reboot folder", prog(), "good", "../../unrelated.txt", "\\"},
        {"relative climbing out", prog(), "good2", "evil", "..\\"},
    };
    QString text;
    for (const Entry &e : entries)
        text += "[" + e.path + "]\ncrc=" + QString::number(Crc("evil")) + "\ninstallpath=" + e.installpath + "\npath=" + e.path
            + "\nrelative=" + e.relative + "\nsrc=" + e.src + "\n";
    QByteArray bytes("\xFF\xFE", 2);
    bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    WriteFile(prog() + "update/rebootconfig.dat", bytes);
    RunUpwell();
    EXPECT_FALSE(QFile::exists(outside + "/evil"));
    EXPECT_FALSE(QFile::exists(prog() + "good"));
    EXPECT_FALSE(QFile::exists(prog() + "good2"));
    const QString log = Log();
    for (const Entry &e : entries)
        EXPECT_TRUE(log.contains("refused entry " + e.path)) << e.name;
}

TEST_F(UpwellEndToEnd, AFailedReplacementRollsTheChannelBackByteForByte)
{
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(nettest::ReadFile(prog() + f.installed()));
    // The last file's place is taken by a folder with content: renaming the
    // new file over it fails after the first two files were replaced.
    WriteFile(prog() + "bin/added.dat/keep", "x");
    Publish(0x2026121b, "g");
    EXPECT_EQ(RunUpwell(), 11) << Log().toStdString();
    EXPECT_EQ(nettest::ReadFile(prog() + "Veskar"), before[0]);
    EXPECT_EQ(nettest::ReadFile(prog() + "bin/libcore.so"), before[1]);
    EXPECT_TRUE(QFileInfo(prog() + "bin/added.dat").isDir());
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig.dat")) << "nothing of the rolled-back channel waits";
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig2.dat"));
    EXPECT_TRUE(Log().contains("is rolled back"));
}

TEST_F(UpwellEndToEnd, AnOlderSignedIndexIsSkippedUnlessTheChannelListChanged)
{
    Publish(0x2026121c, "h", Fault::None, 2026121500);
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    const std::vector<NewFile> installed = files;
    // A newer announcement whose signed index is older than the installed one.
    files[1].content = "an older library";
    Publish(0x2026121d, "i", Fault::None, 2026121400);
    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
    EXPECT_TRUE(Installed(installed[1])) << "files unchanged";
    EXPECT_TRUE(Log().contains("KChannel::IsScrollBack name:indexmain return:1"));
    // The same index with a changed TryNo in the channel list installs.
    Publish(0x2026121d, "j", Fault::None, 2026121400, 6);
    EXPECT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(Installed(files[1]));
}

TEST_F(UpwellEndToEnd, UpwellReplacesItselfAndTheNewOneRuns)
{
    // The installed upwell is the built one; the new one is the same program
    // with a trailer, so it still runs and differs in every digest.
    // (stripped, so a throttled silent run fetches it in a moment).
    ASSERT_EQ(fmtest::Run("strip", {"-o", prog() + "upwell", QStringLiteral(FM_UPWELL_TEST_HOST)}), 0);
    const QByteArray built = nettest::ReadFile(prog() + "upwell");
    QFile::setPermissions(prog() + "upwell", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    files.push_back({"\\", "upwell", built + QByteArray(1, '\0') + "new upwell trailer"});
    Publish(0x2026121e, "k");
    ASSERT_EQ(RunUpwell({}, prog() + "upwell"), 0) << Log().right(3000).toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "upwell.bak"));
    EXPECT_TRUE(Log().contains("SelfUpdate::renameUpdate double check success")) << Log().toStdString();
    EXPECT_TRUE(QFileInfo(prog() + "upwell").isExecutable());
    EXPECT_EQ(RunUpwell({}, prog() + "upwell"), 1) << "the new upwell runs: " << Log().toStdString();
}

namespace {

// Events and file names a listener on the event channel receives.
struct Recorder : upwell::IKUpdateEvent {
    std::vector<int> events;
    QStringList files;
    std::set<std::thread::id> downloadThreads;
    std::mutex lock;
    int OnUpdateEvent(int e, uint32_t, uint32_t) override
    {
        // Delivery is serialised by the proxy; the lock makes an overlap fail loudly.
        std::unique_lock hold(lock, std::try_to_lock);
        EXPECT_TRUE(hold.owns_lock()) << "two events were delivered at once";
        events.push_back(e);
        if (e == 16)
            downloadThreads.insert(std::this_thread::get_id());
        if (const upwell::KUpdateFileEvent *f = upwell::CurrentFileEvent())
            files << QFileInfo(f->localPath).fileName();
        return 0;
    }
};

} // namespace

class UpwellInProcess : public UpwellEndToEnd {
protected:
    // The same run inside this process (user mode: download workers), with a
    // listener on the event channel.
    void RunWithListener(Recorder *recorder, bool userMode, int expectedResult = 0)
    {
        // The engine in this process takes the test settings directly (the
        // test build of upwell takes the same ones from its environment).
        upwell::UpwellTestSettings &t = upwell::TestSettings();
        t.resolve = "updates.fennmark.test=127.0.0.1";
        t.datxKeyFile = keys + "/pub.pem";
        t.queryUrl = query;
        t.serverGroups = ServerGroups();
        t.latency = latency;
        t.networkTestHosts = "127.0.0.1";
        upwell::State().caFile = World::Get().CertDir() + "/ca.pem";
        upwell::State().configHost = "updates.fennmark.test:" + QString::number(World::Get().Port());
        upwell::State().options.silent = 1;
        upwell::State().options.forceQuickUpdate = 1;
        upwell::State().options.forceUserMode = userMode ? 1 : 0;
        upwell::State().options.skipVersionCheck = 0;
        upwell::KUpdateEventProxy::Instance().AddListener(recorder);
        {
            upwell::run::KUpdater updater;
            ASSERT_EQ(updater.Init(), 0);
            ASSERT_EQ(updater.Start(), 0);
            EXPECT_EQ(updater.Wait(), 0);
        }
        upwell::KUpdateEventProxy::Instance().RemoveListener(recorder);
        upwell::ResetTestSettings();
        EXPECT_EQ(upwell::State().runResult.load(), expectedResult);
    }
};

TEST_F(UpwellInProcess, AVersionServiceWhoseNameDoesNotResolveLeavesNetworkError6)
{
    // The window chooses its network-repair page from this error.
    Publish(0x20261240, "d");
    query = "https://no-such-host.invalid/post/answer-d";
    serverGroups = "probe0.fennmark.test,no-such-host.invalid";
    Recorder recorder;
    RunWithListener(&recorder, false, 16);
    EXPECT_EQ(upwell::State().lastNetworkError.load(), 6);
}

TEST_F(UpwellInProcess, ARecordingListenerSeesTheRunsEventsInOrder)
{
    Publish(0x2026121f, "l");
    Recorder recorder;
    RunWithListener(&recorder, false);
    const std::vector<int> expected = {1, 7, 8, 8, 11, 9, 15, 16, 16, 16, 17, 18, 19, 20, 20, 20, 21, 22, 25, 29, 33};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(recorder.files, (QStringList{"indexmain.datx", "index.txt", "Veskar", "libcore.so", "added.dat"}));
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

TEST_F(UpwellInProcess, WithFourWorkersEveryFileEventArrivesOnceBetweenThePhasesEvents)
{
    for (int i = 0; i < 20; ++i)
        files.push_back({"many\\", QStringLiteral("m%1.dat").arg(i), QByteArray(3000 + i, char('a' + i))});
    Publish(0x20261350, "m");
    Recorder recorder;
    RunWithListener(&recorder, true);
    // The download events come from four threads in any order, but each file
    // once, all between the phase events 15 and 17.
    std::vector<int> expected = {1, 7, 8, 8, 11, 9, 15};
    expected.insert(expected.end(), files.size(), 16);
    for (int e : {17, 18, 19})
        expected.push_back(e);
    expected.insert(expected.end(), files.size(), 20);
    for (int e : {21, 22, 25, 29, 33})
        expected.push_back(e);
    EXPECT_EQ(recorder.events, expected);
    QStringList want{"indexmain.datx", "index.txt"};
    for (const NewFile &f : files)
        want << f.fn;
    QStringList got = recorder.files;
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_GE(recorder.downloadThreads.size(), 2u) << "the files came on more than one worker";
}

namespace {

// Index of the first access-log line that holds `part`, -1 when none does.
int FirstLine(const std::vector<std::string> &log, const QString &part)
{
    for (size_t i = 0; i < log.size(); ++i)
        if (QString::fromStdString(log[i]).contains(part))
            return int(i);
    return -1;
}

// Every file below dir (relative name) with its bytes, folders as names only.
std::map<QString, QByteArray> TreeUnder(const QString &dir)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[path.mid(dir.size())] = QFileInfo(path).isDir() ? QByteArray("<folder>") : nettest::ReadFile(path);
    }
    return out;
}

} // namespace

TEST_F(UpwellEndToEnd, AFileWithAPatchIsRebuiltFromItsDifWithoutAWholeDownload)
{
    FM_REQUIRE_TOOL("xz");
    ASSERT_EQ(RunWithPatch(NewFile::Patch::Good, 0x20261301, "p1"), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    const std::vector<std::string> log = World::Get().Log();
    const QString sfn = upwell::check::SaltedDigest(files[1].content, files[1].fn);
    EXPECT_GE(FirstLine(log, "POST /post/patches-p1"), 0) << "the patch service was asked";
    EXPECT_GE(FirstLine(log, "/libcore.so_diff/"), 0);
    EXPECT_EQ(FirstLine(log, "/all/" + sfn), -1) << "no whole download of the patched file";
    // The files without a patch came whole.
    EXPECT_GE(FirstLine(log, "/all/" + upwell::check::SaltedDigest(files[0].content, files[0].fn)), 0);
    EXPECT_TRUE(Log().contains("KChannel::DownloadPatchAndMerge DownloadFile return:0")) << Log().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "update/stage")) << "stage cleaned";
}

TEST_F(UpwellEndToEnd, APatchResultWithAWrongDigestIsDiscardedAndTheFileDownloadedWhole)
{
    FM_REQUIRE_TOOL("xz");
    ASSERT_EQ(RunWithPatch(NewFile::Patch::Wrong, 0x20261302, "p2"), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    const std::vector<std::string> log = World::Get().Log();
    const int dif = FirstLine(log, "/libcore.so_diff/");
    const int whole = FirstLine(log, "/all/" + upwell::check::SaltedDigest(files[1].content, files[1].fn));
    ASSERT_GE(dif, 0);
    EXPECT_GT(whole, dif) << "the .dif, then the whole object";
    EXPECT_TRUE(Log().contains("DownloadPatchAndMerge md5 is dismatch")) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, AWrongPatchAndAWrongWholeObjectGive10AndLeaveTheInstallationUnchanged)
{
    FM_REQUIRE_TOOL("xz");
    const QByteArray veskar = nettest::ReadFile(prog() + "Veskar");
    EXPECT_EQ(RunWithPatch(NewFile::Patch::Wrong, 0x20261303, "p3", Fault::WrongCrc), 10) << Log().toStdString();
    EXPECT_GE(FirstLine(World::Get().Log(), "/libcore.so_diff/"), 0);
    EXPECT_EQ(nettest::ReadFile(prog() + "bin/libcore.so"), QByteArray(1000, 'o'));
    EXPECT_EQ(nettest::ReadFile(prog() + "Veskar"), veskar);
    EXPECT_FALSE(QFile::exists(prog() + "bin/added.dat"));
}

TEST_F(UpwellEndToEnd, LittleFreeSpaceDropsTheBinFastAndDefendChannels)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a 150 MB tmpfs needs root";
    // The installation lives on a 150 MB tmpfs: below the 200 MB the large
    // channels need, while a "normal" channel still updates.
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(prog()).constData(), "tmpfs", 0, "size=150m"), 0) << strerror(errno);
    struct Unmount {
        QString dir;
        ~Unmount() { ::umount2(QFile::encodeName(dir).constData(), MNT_DETACH); }
    } unmount{prog()};
    WriteFile(prog() + "Veskar", "#!/bin/sh\nexit 0\n# old\n");
    WriteFile(prog() + "bin/libcore.so", QByteArray(1000, 'o'));
    mainMethod = "bin";
    extra = {{"indexfast", 8, "fast", {{"\\", "fast.dat", "fast channel file"}}},
             {"indexdefend", 9, "Defend", {{"\\", "defend.dat", "defend channel file"}}},
             {"indexdocs", 10, "normal", {{"docs\\", "guide.txt", "the guide, new"}}}};
    Publish(0x20261310, "s");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(Installed(extra[2].files[0])) << "the normal channel updates";
    EXPECT_EQ(nettest::ReadFile(prog() + "bin/libcore.so"), QByteArray(1000, 'o'));
    EXPECT_FALSE(QFile::exists(prog() + "bin/added.dat"));
    EXPECT_FALSE(QFile::exists(prog() + "fast.dat"));
    EXPECT_FALSE(QFile::exists(prog() + "defend.dat"));
    const QString log = Log();
    EXPECT_TRUE(log.contains(QRegularExpression("CheckDiskSize diskSpace:1[0-4][0-9] MB"))) << log.toStdString();
    for (const char *name : {"indexmain", "indexfast", "indexdefend"})
        EXPECT_TRUE(log.contains(QStringLiteral("delete channle:") + name)) << name;
    EXPECT_FALSE(log.contains("delete channle:indexdocs"));
}

TEST_F(UpwellEndToEnd, AFailedFileRollsItsChannelBackByteForByteFromTheRestoreFolder)
{
    // A second channel (after "indexmain" in name order) of several replaced
    // files; the last one fails.
    WriteFile(prog() + "docs/a.txt", "old a");
    WriteFile(prog() + "docs/sub/b.bin", QByteArray(5000, 'b'));
    extra = {{"indextools", 10, "normal",
              {{"docs\\", "a.txt", "new a"}, {"docs\\sub\\", "b.bin", QByteArray(7000, 'B')}, {"docs\\", "z.txt", "new z"}}}};
    WriteFile(prog() + "docs/z.txt", "old z");
    Publish(0x20261320, "r");
    EXPECT_EQ(RunUpwell({"FM_UPWELL_TEST_FAULT=replace:z.txt"}), 11) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << "the first channel stays updated: " << f.installed().toStdString();
    EXPECT_EQ(nettest::ReadFile(prog() + "docs/a.txt"), "old a");
    EXPECT_EQ(nettest::ReadFile(prog() + "docs/sub/b.bin"), QByteArray(5000, 'b'));
    EXPECT_EQ(nettest::ReadFile(prog() + "docs/z.txt"), "old z");
    EXPECT_TRUE(Log().contains("is rolled back"));
    // A failed run keeps the installed indexes as they were: the next run
    // sees the channel's files as changed and installs them.
    EXPECT_FALSE(QFile::exists(prog() + "update/fmdata/indextools.txt.old.txt"));
    EXPECT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : extra[0].files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    // After a successful run the whole index tree has its ".old.txt" copies.
    EXPECT_TRUE(QFile::exists(prog() + "update/fmdata/indextools.txt.old.txt"));
    EXPECT_TRUE(QFile::exists(prog() + "update/fmdata/indextools/index.txt.old.txt"));
    EXPECT_TRUE(QFile::exists(prog() + "update/fmdata/all/index.txt.old.txt"));
}

TEST_F(UpwellEndToEnd, ScriptedFaultsGiveTheirResultsAndLeaveTheInstallationUnchanged)
{
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(QFile::exists(prog() + f.installed()) ? nettest::ReadFile(prog() + f.installed()) : QByteArray());
    Publish(0x20261330, "t");
    const struct {
        const char *fault;
        int result;
    } cases[] = {
        {"download:libcore.so", 10}, {"cancel:libcore.so", 3}, {"replace:added.dat", 11},
        {"index-parse", 12},        {"index-download", 13},      {"channel-list", 14},
        {"backup:libcore.so", 17},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RunUpwell({QStringLiteral("FM_UPWELL_TEST_FAULT=") + c.fault}), c.result) << c.fault << "\n" << Log().right(3000).toStdString();
        for (size_t i = 0; i < files.size(); ++i) {
            const QString path = prog() + files[i].installed();
            EXPECT_EQ(QFile::exists(path) ? nettest::ReadFile(path) : QByteArray(), before[i]) << c.fault << " " << files[i].installed().toStdString();
        }
    }
    EXPECT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

TEST_F(UpwellEndToEnd, FourWorkersDownloadManySmallAndAFewLargeFiles)
{
    files.clear();
    std::mt19937 random(20261215);
    auto bytes = [&random](int size) {
        QByteArray b(size, '\0');
        for (char &c : b)
            c = char(random() & 0xFF);
        return b;
    };
    for (int i = 0; i < 80; ++i)
        files.push_back({QStringLiteral("small\\d%1\\").arg(i % 7), QStringLiteral("f%1.dat").arg(i), bytes(100 + int(random() % 4000))});
    for (int i = 0; i < 3; ++i)
        files.push_back({"large\\", QStringLiteral("big%1.bin").arg(i), bytes(3 * 1024 * 1024 + i * 1000)});
    // Two more channels, so the index trees are fetched in parallel as well.
    extra = {{"indexmore", 8, "normal", {{"more\\", "m.dat", bytes(5000)}, {"more\\", "n.dat", bytes(70000)}}},
             {"indexnext", 9, "normal", {{"next\\", "x.dat", bytes(9000)}}}};
    Publish(0x20261340, "w");
    const QStringList userMode{"-autorun", "-forceumupdatemode", "-forcequicklyupdate"};
    // One failed file stops every worker after its current file: 10, nothing installed.
    EXPECT_EQ(RunUpwell({"FM_UPWELL_TEST_FAULT=download:f40.dat"}, UpwellTestHost(), userMode), 10);
    EXPECT_TRUE(Log().contains("MTChannel, download failed."));
    for (const NewFile &f : files)
        EXPECT_FALSE(QFile::exists(prog() + f.installed())) << f.installed().toStdString();
    ASSERT_EQ(RunUpwell({}, UpwellTestHost(), userMode), 0) << Log().right(3000).toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    for (const ExtraChannel &c : extra)
        for (const NewFile &f : c.files)
            EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("KMTChannel::DownloadFiles tasks:83 workers:4")) << log.right(3000).toStdString();
    EXPECT_TRUE(log.contains("KMTChannel::DownloadFiles tasks:2 workers:2"));
    EXPECT_TRUE(log.contains("KUpdateInst::DownloadIndex channels:3 workers:3"));
}

TEST_F(UpwellEndToEnd, ASuccessfulRunRecordsTheEngineVersionAndTheUpdatedFiles)
{
    extra = {{"indexengine", 11, "normal", {{"engine\\", "rules.dat", "engine rules, new"}}}};
    Publish(0x20261360, "v");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    // The engine channel's installed index version, as arrived and in use.
    const QString v = QString::number(0x20261361);
    auto record = [this](const char *name) {
        return fmplat::profile::GetString("info", "v", QString(), prog() + "update/fmdata/" + name);
    };
    EXPECT_EQ(record("arriveversion.ini"), v);
    EXPECT_EQ(record("activeversion.ini"), v);
    // Every replaced file, relative to the program folder, CR LF lines.
    const QByteArray list = nettest::ReadFile(prog() + "upwellupdatedfile.txt");
    QStringList lines = QString::fromUtf8(list).split("\r\n", Qt::SkipEmptyParts);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"Veskar", "bin/added.dat", "bin/libcore.so", "engine/rules.dat"})) << list.toStdString();

    // A new channel list (TryNo changed) starts the records over before the run.
    // (The engine file changes on the server: a file changed locally would
    // be a damaged one, which sends the run past the version service.)
    extra[0].files[0].content = "engine rules, newer";
    Publish(0x20261362, "v2", Fault::None, -1, 9);
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(Log().contains("tryno changed, clean version."));
    EXPECT_EQ(record("arriveversion.ini"), QString::number(0x20261363));
}

namespace {

// A version above any the build stamps: the stand-in main program links the
// application core and so carries the product version, and the run installs
// no "Veskar" entry that cannot show it is newer.
const QString kNewerMainVersion = QStringLiteral("99.0.0.0");

// The stand-in main program run from the installation's "Veskar", with its
// instance channel in a private folder, answering an exit request with
// `answer`; upwellEnv is what upwell and the "Veskar /exit" it starts need.
struct RunningVeskar {
    bool Start(const QString &main, const char *answer)
    {
        QFile::remove(main);
        if (!channelDir.isValid() || !instanceDir.isValid() || !QFile::copy(QStringLiteral(FM_DUMMY_VESKAR), main))
            return false;
        QFile::setPermissions(main, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The instance place lies apart from the temporary folder, which a
        // case may open to every account: such a folder is no place.
        upwellEnv = QStringList{"TMPDIR=" + channelDir.path(), "FM_INSTANCE_DIR=" + instanceDir.path(),
                                "XDG_RUNTIME_DIR=" + instanceDir.path(), QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                QStringLiteral("FM_TEST_DUMMY_ANSWER=") + QLatin1String(answer)};
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString &kv : upwellEnv)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        process.setProcessEnvironment(e);
        process.start(main, QStringList());
        return fmtest::ReadyLine(&process) == "ready";
    }
    ~RunningVeskar()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QTemporaryDir channelDir{QStringLiteral("/tmp/fmvk-XXXXXX")};
    QTemporaryDir instanceDir{QStringLiteral("/tmp/fmvi-XXXXXX")};
    QProcess process;
    QStringList upwellEnv;
};

// The stand-in Veskar runs from `main` (it ends when asked) and the desktop
// user (nobody) can reach the installation in `dirs`; the new Veskar of
// `mainFile` writes who started it with what into the returned marker file.
QString RunVeskarToRestart(RunningVeskar &veskar, const QString &main, const QStringList &dirs, NewFile *mainFile)
{
    if (!veskar.Start(main, "accept"))
        return QString();
    for (const QString &dir : dirs)
        ::chmod(QFile::encodeName(dir).constData(), 0755);
    ::chmod(QFile::encodeName(main).constData(), 0755);
    const QString marker = veskar.channelDir.path() + "/started";
    ::chmod(QFile::encodeName(veskar.channelDir.path()).constData(), 01777);
    mainFile->content = "#!/bin/sh\n{ id -u; echo \"$@\"; } > '" + marker.toUtf8() + "'\n";
    mainFile->ver = kNewerMainVersion;
    veskar.upwellEnv << QStringLiteral("PKEXEC_UID=65534");
    return marker;
}

} // namespace

TEST_F(UpwellEndToEnd, ARunningVeskarIsAskedToExitAndItsFileIsReplaced)
{
    const QString main = prog() + "Veskar";
    RunningVeskar veskar;
    ASSERT_TRUE(veskar.Start(main, "accept"));
    files[0].ver = kNewerMainVersion;
    Publish(0x20261220, "m");
    const int result = RunUpwell(veskar.upwellEnv);
    ASSERT_TRUE(veskar.process.waitForFinished(5000));
    ASSERT_EQ(result, 0) << Log().toStdString();
    EXPECT_EQ(veskar.process.exitStatus(), QProcess::NormalExit) << "it ended itself, nobody killed it";
    EXPECT_EQ(veskar.process.exitCode(), 0);
    const QString log = Log();
    EXPECT_TRUE(log.contains("KChannel::Update " + main + " is in use")) << log.toStdString();
    EXPECT_TRUE(log.contains("KReupdate::ExitActiveProcess need restart"));
    EXPECT_TRUE(log.contains("KHelper::NotifyTrevtrayExit return:0"));
    EXPECT_FALSE(log.contains("TerminateProcess"));
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig.dat"));
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig2.dat"));
}

TEST_F(UpwellEndToEnd, AVeskarThatDeclinesKeepsRunningAndItsFileWaits)
{
    // Without a window, upwell hears the cancel message on the window bus.
    const QString main = prog() + "Veskar";
    RunningVeskar veskar;
    ASSERT_TRUE(veskar.Start(main, "decline"));
    const QByteArray before = nettest::ReadFile(main);
    files[0].ver = kNewerMainVersion;
    Publish(0x20261223, "p");
    EXPECT_EQ(RunUpwell(veskar.upwellEnv), 0) << Log().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("PellupMainDlg::OnDrCancelUpdateMsg")) << log.toStdString();
    EXPECT_TRUE(log.contains("KReupdate::ExitActiveProcess CancelUpdate 1"));
    EXPECT_TRUE(log.contains("KReupdate::ReupdateSilent succeed:0, error:14"));
    EXPECT_FALSE(log.contains("TerminateProcess"));
    EXPECT_EQ(veskar.process.state(), QProcess::Running) << "nothing was ended";
    EXPECT_EQ(nettest::ReadFile(main), before);
    EXPECT_TRUE(Installed(files[1]));
    EXPECT_TRUE(Installed(files[2]));
    EXPECT_TRUE(Utf16File(prog() + "update/rebootconfig.dat").startsWith("[Veskar]\n")) << "it waits for the next start";
}

TEST_F(UpwellEndToEnd, LanModeInstallsFromAFolderShareWithTheDigestChecks)
{
    // The share holds the index tree as a run leaves it ("fmdata/indexmain.txt"
    // and its sub-index) and the files under the sub path.
    Publish(0x20261221, "n"); // the channel list; nothing is fetched from the server
    const QString share = root() + "/share/";
    const QByteArray sub = PublishFiles(Fault::None);
    WriteFile(share + "fmdata/indexmain.txt", TopIndex(sub, 2026122100));
    WriteFile(share + "fmdata/all/index.txt", sub);
    for (const NewFile &f : files)
        WriteFile(share + "fmdata/all/" + f.installed(), f.content);
    const QString lan = "-lan:" + share;
    // The share is only read: after every run below it holds what it held
    // before the first one, name for name and byte for byte (apart from the
    // two files this test changes and puts back).
    const std::map<QString, QByteArray> shareAtStart = TreeUnder(share);
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(nettest::ReadFile(prog() + f.installed()));

    // A sub-index that is not the one its parent names: 13, nothing changed.
    WriteFile(share + "fmdata/all/index.txt", sub + "\n");
    EXPECT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", lan}), 13) << Log().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(nettest::ReadFile(prog() + files[i].installed()), before[i]) << files[i].installed().toStdString();
    EXPECT_TRUE(Log().contains("LAN index " + share + "fmdata/all/index.txt does not match its digest"));
    WriteFile(share + "fmdata/all/index.txt", sub);

    // A copy on the share that is not what the index describes: 10, nothing changed.
    WriteFile(share + "fmdata/all/bin/libcore.so", files[1].content + "x");
    World::Get().ClearLog();
    EXPECT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", lan}), 10) << Log().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(nettest::ReadFile(prog() + files[i].installed()), before[i]) << files[i].installed().toStdString();
    EXPECT_TRUE(Log().contains("KChannel::DownloadItem LAN copy " + share + "fmdata/all/bin/libcore.so refused"));

    // The sound share installs every file; the share itself is only read.
    WriteFile(share + "fmdata/all/bin/libcore.so", files[1].content);
    EXPECT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", lan}), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_EQ(TreeUnder(share), shareAtStart);
    EXPECT_TRUE(World::Get().Log().empty()) << "no version service, index or file download in LAN mode";
    // The version records of the run are this installation's own.
    EXPECT_TRUE(QFile::exists(prog() + "update/fmdata/arriveversion.ini"));
}

TEST_F(UpwellEndToEnd, GroupModeInstallsAllFilesTogetherOrNone)
{
    Publish(0x20261222, "o");
    {
        // Group mode is for installations that were updated before.
        upwell::KRegKey key;
        ASSERT_TRUE(key.OpenLocalMachine(upwell::kUpdateKey, false));
        ASSERT_TRUE(key.SetStringValue("UpwellUpdateTime", "2026:12:14 10:00:00"));
        ASSERT_TRUE(key.SetDWORDValue("FirstUpdate", 1));
    }
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(nettest::ReadFile(prog() + f.installed()));
    // One file of the group is in use: none is installed, all wait.
    const QString busy = prog() + "bin/libcore.so";
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}, UpwellTestHost(), {"-autorun", "-group"}), 0)
        << Log().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(nettest::ReadFile(prog() + files[i].installed()), before[i]) << files[i].installed().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("KReupdate::IsAllWritable file is not writable:" + busy)) << log.toStdString();
    EXPECT_TRUE(log.contains("KReupdate::ReupdateSilent succeed:0, error:15"));
    EXPECT_EQ(Utf16File(prog() + "update/rebootconfig.dat").count("\npath="), 3);

    // Nothing in use: the next start installs the whole group.
    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_FALSE(QFile::exists(prog() + "update/rebootconfig.dat"));
}

// ---- The damaged-file check ----

TEST_F(UpwellEndToEnd, ADamagedInstalledFileIsFoundCountedFlaggedAndRepairedByTheRun)
{
    Publish(0x20261250, "dm");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    ASSERT_TRUE(QFile::exists(prog() + "update/fmdata/indexmain.txt.old.txt")) << "the run backed up its index tree";
    upwell::run::KQuarnUpdate check;
    ASSERT_EQ(check.Init(), 0);
    upwell::check::ChannelConfig channel;
    channel.indexName = "indexmain";
    const QString core = prog() + files[1].installed();
    QByteArray sameSize = files[1].content;
    sameSize[100] = 'X'; // other bytes, same size: only the CRC tells
    const struct {
        const char *what;
        std::function<void()> damage;
        int count;
    } cases[] = {
        {"sound", [] {}, 0},
        {"bytes changed, same size", [&] { WriteFile(core, sameSize); }, 1},
        {"missing", [&] { QFile::remove(core); }, 1},
        {"two files", [&] { WriteFile(core, sameSize); WriteFile(prog() + "Veskar", "#!/bin/sh\nexit 3\n"); }, 2},
    };
    for (const auto &c : cases) {
        WriteFile(core, files[1].content);
        WriteFile(prog() + "Veskar", files[0].content);
        c.damage();
        bool loaded = false;
        EXPECT_EQ(check.HasFileDamage({channel}, &loaded), c.count) << c.what;
        EXPECT_TRUE(loaded) << c.what;
    }

    // The check that finds one: the registry's finding, the flag the window
    // shows its page from, and no wait for the service's permission.
    WriteFile(prog() + "Veskar", files[0].content);
    WriteFile(core, sameSize);
    upwell::State().options.skipVersionCheck = 0;
    check.CheckDamaged(true, {channel});
    EXPECT_EQ(check.damagedCount(), 1);
    EXPECT_EQ(upwell::State().fileSystemDamaged.load(), 1);
    EXPECT_TRUE(upwell::State().IsSkipVersionCheck());
    uint32_t flag = 0;
    upwell::KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(upwell::kUpdateKey, true));
    ASSERT_TRUE(key.QueryDWORDValue("upwell_need_check_damaged", &flag));
    EXPECT_EQ(flag, 1u);

    // The run repairs it, although the service announces nothing new. (Not
    // asking the service, a run takes every listed channel; the test server
    // carries only this one.)
    ASSERT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", "-checkdamaged", "-channel:indexmain"}), 0)
        << Log().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("damage file count : 1")) << log.toStdString();
    EXPECT_TRUE(log.contains("has file damaged. skip cs3."));
    EXPECT_TRUE(Installed(files[1])) << "the run repaired the damaged file";
    ASSERT_TRUE(key.QueryDWORDValue("upwell_need_check_damaged", &flag));
    EXPECT_EQ(flag, 3u) << "after the download step the next run looks at the files again";

    // The next forced check finds everything sound.
    ASSERT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", "-checkdamaged"}), 1) << Log().toStdString();
    EXPECT_TRUE(Log().contains("damage file count : 0"));
    ASSERT_TRUE(key.QueryDWORDValue("upwell_need_check_damaged", &flag));
    EXPECT_EQ(flag, 2u);
}

// ---- The re-update's checks before it installs ----

namespace {
void MarkUpdatedBefore()
{
    // The rules that protect a running machine hold for installations that
    // were updated before (a first update installs what it can).
    upwell::KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(upwell::kUpdateKey, false));
    ASSERT_TRUE(key.SetStringValue("UpwellUpdateTime", "2026:12:14 10:00:00"));
    ASSERT_TRUE(key.SetDWORDValue("FirstUpdate", 1));
}
} // namespace

TEST_F(UpwellEndToEnd, TheReupdateKeepsFilesWaitingForTheBootDelayAndTheRebootFileList)
{
    MarkUpdatedBefore();
    const QString busy = prog() + "bin/libcore.so";
    const struct {
        const char *upcfg;
        int outcome;
    } cases[] = {
        {"[common]\nAutoReupdateDelayTime=-1\n", 7},
        {"[common]\nAutoReupdateDelayTime=999999999\n", 7},
        {"[rebootfilelist]\nname0=LIBCORE.SO\n", 17},
        {"[common]\nAutoReupdateDelayTime=0\n[rebootfilelist]\nname0=other.so\n", 1},
    };
    uint32_t version = 0x20261260;
    for (const auto &c : cases) {
        // A fresh old installation each time.
        QDir(prog() + "update").removeRecursively();
        WriteFile(prog() + "Veskar", "#!/bin/sh\nexit 0\n# old\n");
        WriteFile(busy, QByteArray(1000, 'o'));
        QFile::remove(prog() + "bin/added.dat");
        WriteFile(prog() + "ressrc/chs/upcfg.dat", c.upcfg);
        Publish(version, QString::number(version, 16));
        ++version;
        ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}), 0) << c.upcfg << Log().toStdString();
        const QString log = Log();
        EXPECT_TRUE(log.contains(QStringLiteral("KReupdate::ReupdateSilent succeed:%1, error:%2,").arg(int(c.outcome == 1)).arg(c.outcome)))
            << c.upcfg << log.toStdString();
        // The file in use waits in the record, untouched.
        EXPECT_EQ(nettest::ReadFile(busy), QByteArray(1000, 'o')) << c.upcfg;
        EXPECT_TRUE(Utf16File(prog() + "update/rebootconfig.dat").contains("libcore.so")) << c.upcfg;
        EXPECT_TRUE(Installed(files[2])) << c.upcfg << ": what is not in use is installed by the run itself";
    }
}

TEST_F(UpwellEndToEnd, InGroupModeAFileOnTheIgnoreRebootListIsInstalledWhileTheRestOfTheGroupWaits)
{
    MarkUpdatedBefore();
    WriteFile(prog() + "ressrc/chs/upcfg.dat", "[ignorerebootfilelist]\nname0=ADDED.dat\n");
    Publish(0x20261270, "ig");
    const QString busy = prog() + "bin/libcore.so";
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}, UpwellTestHost(), {"-autorun", "-group"}), 0)
        << Log().toStdString();
    EXPECT_TRUE(Installed(files[2])) << "the ignored file does not wait";
    EXPECT_EQ(nettest::ReadFile(prog() + "Veskar"), "#!/bin/sh\nexit 0\n# old\n");
    EXPECT_EQ(nettest::ReadFile(busy), QByteArray(1000, 'o'));
    EXPECT_TRUE(Log().contains("KReupdate::ReupdateSilent succeed:0, error:15,")) << Log().toStdString();
    const QString record = Utf16File(prog() + "update/rebootconfig.dat");
    EXPECT_EQ(record.count("\npath="), 2) << record.toStdString();
    EXPECT_FALSE(record.contains("added.dat"));
}

TEST_F(UpwellEndToEnd, AProgramOutsideTheFolderHoldingAWaitingFileIsNotEndedAndTheFileKeepsWaiting)
{
    MarkUpdatedBefore();
    Publish(0x20261280, "op");
    const QString busy = prog() + "bin/libcore.so";
    // A program from elsewhere with the installed file mapped, as a library is.
    QProcess holder;
    holder.start("python3", {"-c", "import mmap,sys,time\nf=open(sys.argv[1],'rb')\nm=mmap.mmap(f.fileno(),0,access=mmap.ACCESS_READ)\n"
                                   "print('ready',flush=True)\ntime.sleep(120)\n",
                             busy});
    ASSERT_EQ(fmtest::ReadyLine(&holder), "ready");
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}), 0) << Log().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("KReupdate::ReupdateSilent succeed:0, error:8,")) << log.toStdString();
    EXPECT_TRUE(log.contains("KReupdate::IsOccupeModule <")) << log.toStdString();
    EXPECT_EQ(holder.state(), QProcess::Running) << "a program outside the folder is never ended";
    EXPECT_EQ(nettest::ReadFile(busy), QByteArray(1000, 'o'));
    EXPECT_TRUE(Utf16File(prog() + "update/rebootconfig.dat").contains("libcore.so"));
    holder.kill();
    holder.waitForFinished();
}

TEST_F(UpwellEndToEnd, AGroupWaitingFileThatFailsRollsItsChannelBackByteForByte)
{
    MarkUpdatedBefore();
    Publish(0x20261290, "gr");
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(QFile::exists(prog() + f.installed()) ? nettest::ReadFile(prog() + f.installed()) : QByteArray());
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_FAULT=reupdate:added.dat"}, UpwellTestHost(), {"-autorun", "-group"}), 0)
        << Log().toStdString();
    const QString log = Log();
    EXPECT_TRUE(log.contains("KReupdate::ReupdateSilent succeed:0, error:16,")) << log.toStdString();
    EXPECT_TRUE(log.contains("KBackupRegistry::Rollback channel indexmain")) << log.toStdString();
    EXPECT_TRUE(log.contains("Reupdate: installed " + prog() + "Veskar")) << "a file went in before the failure";
    for (size_t i = 0; i < files.size(); ++i) {
        const QString path = prog() + files[i].installed();
        if (before[i].isEmpty())
            EXPECT_FALSE(QFile::exists(path)) << "a file new in this run is taken out again";
        else
            EXPECT_EQ(nettest::ReadFile(path), before[i]) << path.toStdString();
    }
}

namespace {

// The lines of the test server's access log that name a path part.
std::vector<std::string> RequestsFor(const std::string &part)
{
    std::vector<std::string> out;
    for (const std::string &line : World::Get().Log())
        if (line.find(part) != std::string::npos)
            out.push_back(line);
    return out;
}

// A string value of upwell's registry key, or "<absent>".
QString UpdateValue(const char *name)
{
    upwell::KRegKey key;
    QString text;
    if (!key.OpenLocalMachine(upwell::kUpdateKey, true) || !key.QueryTextValue(QString::fromLatin1(name), &text))
        return QStringLiteral("<absent>");
    return text;
}

uint32_t UpdateDword(const char *name)
{
    upwell::KRegKey key;
    uint32_t value = 0xFFFFFFFFu;
    if (key.OpenLocalMachine(upwell::kUpdateKey, true))
        key.QueryDWORDValue(QString::fromLatin1(name), &value);
    return value;
}

// Starts a local HTTP proxy and sets it by hand (method 2) as upwell's
// proxy; its log gets a "CONNECT host:port" line per tunnel.
bool UseProxy(QString *proxyLog)
{
    const int port = World::Get().StartProxy("http", QString(), proxyLog);
    upwell::KRegKey key;
    if (port <= 0 || !key.OpenLocalMachine(upwell::kUpdateKey, false))
        return false;
    for (const auto &[name, value] : {std::pair{"Update Use Proxy", 1u}, {"Update Proxy Method", 2u}, {"Update Proxy Mode", 1u},
                                      {"Update Proxy Port", uint32_t(port)}, {"Update Proxy Authorization", 0u}})
        if (!key.SetDWORDValue(QString::fromLatin1(name), value))
            return false;
    return key.SetStringValue(QStringLiteral("Update Proxy Host"), QStringLiteral("127.0.0.1"));
}

// Waits until no process runs the program at path (a detached upwell).
bool WaitUntilNoneRuns(const QString &path, int timeoutMs)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return fmtest::WaitFor(
        [&] {
            for (const fmplat::ProcessEntry &p : fmplat::ListProcesses())
                if (p.image == path || p.image == canonical)
                    return false;
            return true;
        },
        timeoutMs);
}

// A copy of upwell's test build in the program folder, where a restart
// starts it; a restart still coming when the test ends starts a program
// that only ends.
struct UpwellInProgramFolder {
    QString program;
    explicit UpwellInProgramFolder(const QString &prog) : program(prog + "upwell")
    {
        fmtest::Run("strip", {"-o", program, QStringLiteral(FM_UPWELL_TEST_HOST)});
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~UpwellInProgramFolder()
    {
        if (WaitUntilNoneRuns(program, 0))
            return;
        WriteFile(program + ".end", "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(program + ".end", QFile::ReadOwner | QFile::ExeOwner);
        ::rename(QFile::encodeName(program + ".end").constData(), QFile::encodeName(program).constData());
        WaitUntilNoneRuns(program, 30000);
    }
    bool ok() const { return QFileInfo(program).isExecutable(); }
};

} // namespace

TEST_F(UpwellEndToEnd, TheConfiguredProxyCarriesEveryRequestOfTheRun)
{
    // A proxy set by hand (method 2, HTTP) on this machine: every request of
    // the run, the version request included, goes through it as a tunnel.
    QString proxyLog;
    ASSERT_TRUE(UseProxy(&proxyLog));
    Publish(0x20261401, "px");
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    const std::vector<std::string> tunnels = nettest::ReadLines(proxyLog);
    const std::vector<std::string> served = World::Get().Log();
    ASSERT_FALSE(served.empty());
    // Each request is one connection (the server closes after each answer),
    // so the proxy opened a tunnel for every one the server saw.
    EXPECT_GE(tunnels.size(), served.size()) << "requests that went around the proxy";
    const std::string target = "CONNECT updates.fennmark.test:" + std::to_string(World::Get().Port());
    for (const std::string &t : tunnels)
        EXPECT_EQ(t.rfind(target, 0), 0u) << t;
    EXPECT_FALSE(RequestsFor("POST /post/answer-px").empty()) << "the version request";
    EXPECT_TRUE(Log().contains("KUpdater::Run proxy method:1, host:127.0.0.1")) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, WithoutAChannelListFileTheBuiltInChannelIsAskedAbout)
{
    // A fresh installation has no "sarnic.svr": the version request still
    // lists the channel every installation has (Id 74), and the run ends
    // with nothing to do instead of "no channel".
    Publish(0x20261402, "bi");
    QFile::remove(prog() + "ressrc/chs/sarnic.svr");
    World::Get().ClearLog();
    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
    const QByteArray request = nettest::ReadFile(World::Get().Root() + "/answer-bi.request");
    ASSERT_FALSE(request.isEmpty()) << Log().toStdString();
    EXPECT_EQ(checktest::RequestChannelIds(request, upwell::check::DefaultRequestKey()), std::vector<uint16_t>{74});
    EXPECT_FALSE(Log().contains("Have no Channel")) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, TheServerGroupIsTheRememberedOneElseTheFastestToAnswer)
{
    const std::string port = std::to_string(World::Get().Port());
    auto askedHost = [&] {
        const std::vector<std::string> posts = RequestsFor("POST /post/answer-");
        return posts.empty() ? std::string() : posts.back().substr(posts.back().find("host=") + 5);
    };
    auto savedGroup = [this] {
        QString stored;
        fmplat::profile::GetString("General", "svridx", QString(), &stored, 256, prog() + "fm_user_data.ini");
        return stored;
    };
    // No group remembered: the race. The second group answers first, so the
    // version request goes to its host and the choice is remembered.
    latency = "probe0.fennmark.test=80,probe1.fennmark.test=5";
    Publish(0x20261403, "sv");
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_EQ(askedHost(), "mirror.fennmark.test:" + port);
    EXPECT_EQ(savedGroup(), upwell::check::EncodeIniValue("1"));
    // A remembered group wins over the race, also in the plain form.
    fmplat::profile::WriteString("General", "svridx", QStringLiteral("0"), prog() + "fm_user_data.ini");
    Publish(0x20261404, "sv2");
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell(), 1) << Log().toStdString(); // the files are current
    EXPECT_EQ(askedHost(), "updates.fennmark.test:" + port);
    // A value out of range is no choice: the race runs again and overwrites it.
    fmplat::profile::WriteString("General", "svridx", upwell::check::EncodeIniValue("2"), prog() + "fm_user_data.ini");
    Publish(0x20261405, "sv3");
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell(), 1) << Log().toStdString();
    EXPECT_EQ(askedHost(), "mirror.fennmark.test:" + port);
    EXPECT_EQ(savedGroup(), upwell::check::EncodeIniValue("1"));
}

TEST_F(UpwellEndToEnd, AnOlderMainProgramIsNeverInstalledOverANewerOne)
{
    // The installed main program carries a version record (the built upwell
    // stands in for it); an index that lists an older one, or one without a
    // version (it cannot show that it is newer), installs nothing.
    ASSERT_TRUE(QFile::remove(prog() + "Veskar"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FM_PROGRAM_DIR "/upwell"), prog() + "Veskar"));
    const QString installed = upwell::GetMainExeVersion(prog());
    ASSERT_NE(installed, "0.0.0.0");
    const QByteArray before = nettest::ReadFile(prog() + "bin/libcore.so");
    uint32_t version = 0x20261406;
    for (const QString &ver : {QStringLiteral("0.9.0.0"), QString()}) {
        files[0].ver = ver;
        Publish(version++, "nw" + ver);
        EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
        EXPECT_TRUE(Log().contains("KChannel::IsNewest installed:" + installed + ", index:" + ver + ", return:1"))
            << Log().toStdString();
        EXPECT_EQ(nettest::ReadFile(prog() + "bin/libcore.so"), before) << "no file of the run went in";
        EXPECT_FALSE(Installed(files[2]));
    }
    // A newer main program goes in with the rest.
    files[0].ver = kNewerMainVersion;
    Publish(version, "nw2");
    EXPECT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

TEST_F(UpwellEndToEnd, AFastChannelInstallsAtOnceAndNeverFailsTheRun)
{
    // "fast": a file in use is installed at once all the same (the rename
    // leaves the running program its old file), and a file that cannot go
    // in waits for the next start without failing the run.
    mainMethod = "fast";
    Publish(0x20261408, "fa");
    const QString busy = prog() + "bin/libcore.so";
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy, "FM_UPWELL_TEST_FAULT=replace:added.dat"}), 0) << Log().toStdString();
    const QString log = Log();
    EXPECT_TRUE(Installed(files[1])) << "in use, installed at once";
    EXPECT_FALSE(log.contains("KChannel::Update " + busy + " is in use")) << log.toStdString();
    EXPECT_TRUE(log.contains("KFastChannel::Update " + prog() + "bin/added.dat waits for the next start")) << log.toStdString();
    // The file that waited went in from the record (the run's own re-update).
    EXPECT_TRUE(log.contains("Reupdate: installed " + prog() + "bin/added.dat")) << log.toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

TEST_F(UpwellEndToEnd, ANewChannelListTakesEffectInTheSameSessionThroughARestart)
{
    // The run installs a channel list with another TryNo: upwell starts
    // itself again ("-std -continue -autorun"), and that run works with the
    // new list (its TryNo changed, so it starts the version records over).
    // The new run is told why it was started ("-trynorestart").
    const UpwellInProgramFolder upwell(prog());
    ASSERT_TRUE(upwell.ok());
    ServeTheBuiltInChannel(); // the restarted run ("-continue") runs every channel
    Publish(0x20261409, "tn");
    QByteArray list = nettest::ReadFile(prog() + "ressrc/chs/sarnic.svr");
    list.replace("TryNo=5", "TryNo=6");
    files.push_back({"ressrc\\chs\\", "sarnic.svr", list});
    Publish(0x20261409, "tn"); // the installation keeps TryNo 5 until the run
    ASSERT_EQ(RunUpwell({}, upwell.program), 0) << Log().toStdString();
    EXPECT_TRUE(Log().contains("KUpdateInst::CheckTryNoChanged newTryNo:6 oldTryNo:5")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("cmdline:-std -continue -autorun -trynorestart, return 0")) << Log().toStdString();
    // The second run, detached from this test, ends by itself.
    ASSERT_TRUE(fmtest::WaitFor([this] { return Log().count("KUpdater::Run result:") >= 2; }, 90000)) << Log().toStdString();
    ASSERT_TRUE(WaitUntilNoneRuns(upwell.program, 30000));
    const QString second = Log().mid(Log().lastIndexOf("ParseCommandLine:-std -continue -autorun -trynorestart"));
    EXPECT_TRUE(second.contains("tryno changed, clean version.")) << second.toStdString();
    EXPECT_TRUE(second.contains("KUpdateInst::CheckTryNoChanged newTryNo:6 oldTryNo:6")) << second.toStdString();
    EXPECT_TRUE(second.contains("KUpdater::Run result:1")) << "the files are current: " << second.toStdString();
    EXPECT_EQ(UpdateDword("TryNo"), 6u);
}

TEST_F(UpwellEndToEnd, ARunStartedByARestartForANewChannelListRestartsNoMore)
{
    // Two mirrors out of step serve channel lists with different TryNos:
    // every run would install the other one's list and start the next run,
    // without end. The run that such a restart started installs the list it
    // gets and ends there; the next session takes it from there.
    const UpwellInProgramFolder upwell(prog());
    ASSERT_TRUE(upwell.ok());
    ServeTheBuiltInChannel(); // "-continue" runs every channel
    Publish(0x20261411, "tm");
    QByteArray list = nettest::ReadFile(prog() + "ressrc/chs/sarnic.svr");
    list.replace("TryNo=5", "TryNo=7");
    files.push_back({"ressrc\\chs\\", "sarnic.svr", list});
    Publish(0x20261411, "tm"); // the installation keeps TryNo 5 until the run
    ASSERT_EQ(RunUpwell({}, upwell.program, {"-std", "-continue", "-autorun", "-trynorestart"}), 0)
        << Log().toStdString();
    ASSERT_TRUE(WaitUntilNoneRuns(upwell.program, 30000)) << "upwell started itself again: " << Log().right(3000).toStdString();
    EXPECT_TRUE(nettest::ReadFile(prog() + "ressrc/chs/sarnic.svr").contains("TryNo=7")) << "the list went in";
    EXPECT_TRUE(Log().contains("KUpdateInst::CheckTryNoChanged newTryNo:7 oldTryNo:5")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("no further restart")) << Log().toStdString();
    EXPECT_FALSE(Log().contains("KHelper::RestartApp")) << Log().toStdString();
    EXPECT_EQ(Log().count("KUpdater::Run result:"), 1) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, AChannelListWithoutTryNoRunsOnceAndNeverRestartsItself)
{
    // The installation's channel list names no TryNo: the run ends with the
    // same list it started with, so upwell does not start itself again (the
    // next run would find the same and start another, without end). Its own
    // copy lies in the program folder, where a restart would start it.
    const UpwellInProgramFolder upwell(prog());
    ASSERT_TRUE(upwell.ok());
    ServeTheBuiltInChannel(); // "-skipcs3force" runs every channel
    Publish(0x20261510, "nt", Fault::None, -1, -1);
    ASSERT_FALSE(nettest::ReadFile(prog() + "ressrc/chs/sarnic.svr").contains("TryNo"));
    const QStringList arguments{"-autorun", "-skipcs3force"};
    ASSERT_EQ(RunUpwell({}, prog() + "upwell", arguments), 0) << Log().toStdString();
    ASSERT_TRUE(WaitUntilNoneRuns(prog() + "upwell", 30000)) << "upwell started itself again: " << Log().right(3000).toStdString();
    const int runs = int(Log().count("KUpdater::Run result:"));
    std::printf("runs of upwell with a channel list without TryNo: %d\n", runs);
    EXPECT_EQ(runs, 1) << Log().toStdString();
    EXPECT_FALSE(Log().contains("KHelper::RestartApp")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("KUpdateInst::CheckTryNoChanged newTryNo:-1 oldTryNo:1335")) << Log().toStdString();
    EXPECT_EQ(UpdateDword("TryNo"), 1335u) << "the number it ran with";

    // The next start (the registry now holds 1335) sees the same list: no
    // new channel list, so its version records stay, and no restart either.
    ASSERT_EQ(RunUpwell({}, prog() + "upwell", arguments), 1) << Log().toStdString();
    ASSERT_TRUE(WaitUntilNoneRuns(prog() + "upwell", 30000));
    EXPECT_EQ(Log().count("KUpdater::Run result:"), 2) << Log().toStdString();
    const QString second = Log().mid(Log().lastIndexOf("ParseCommandLine:"));
    EXPECT_FALSE(second.contains("try no changed")) << second.toStdString();
    EXPECT_FALSE(second.contains("tryno changed, clean version.")) << second.toStdString();
    EXPECT_FALSE(Log().contains("KHelper::RestartApp"));
}

TEST_F(UpwellEndToEnd, TheServiceSwitchesNarrowTheChannels)
{
    extra = {{"indexdefend", 12, "defend", {{"defend\\", "rules.dat", "defend rules"}}},
             {"indexquick", 13, "fast", {{"quick\\", "hot.dat", "hot data"}}}};
    auto installed = [this](size_t k) { return Sha256(prog() + extra[k].files[0].installed()) == QCryptographicHash::hash(extra[k].files[0].content, QCryptographicHash::Sha256); };
    // Normal switch off: only the set-apart methods run; the fast switch
    // lets the fast channel run too.
    normalSwitch = 0;
    Publish(0x20261410, "sw");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_FALSE(Installed(files[2])) << "the normal channel sits out";
    EXPECT_TRUE(installed(0));
    EXPECT_TRUE(installed(1));
    // Both off: the fast channel sits out as well.
    fastSwitch = 0;
    extra[0].files[0].content = "defend rules 2";
    extra[1].files[0].content = "hot data 2";
    Publish(0x20261420, "sw2");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(installed(0));
    EXPECT_FALSE(installed(1));
    EXPECT_TRUE(Log().contains("KUpdateInst::DisableChannelByMethod method:fast delete channle:indexquick")) << Log().toStdString();
    // No ticket for 20 days: the run goes on without the service's permission.
    upwell::KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(upwell::kUpdateKey, false));
    ASSERT_TRUE(key.SetStringValue("cs3oddtime", QDateTime::currentDateTime().addDays(-25).toString("yyyyMMddhhmmss")));
    Publish(0x20261430, "sw3");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_TRUE(installed(1));
    EXPECT_NE(UpdateValue("cs3oddtime").left(8), QDateTime::currentDateTime().addDays(-25).toString("yyyyMMdd"));
}

TEST_F(UpwellEndToEnd, AFailedVersionRequestIsRecordedAndLongFailuresStopAsking)
{
    ServeTheBuiltInChannel();
    Publish(0x20261440, "fr");
    const QString answering = query;
    query = QString::fromStdString(World::Get().Base()) + "/post/no-such-answer";
    EXPECT_EQ(RunUpwell(), 16) << Log().toStdString();
    EXPECT_EQ(UpdateDword("cs3failtimes"), 1u);
    EXPECT_NE(UpdateValue("cs3requestfailed"), "<absent>");
    EXPECT_FALSE(UpdateValue("cs3requestfailed").isEmpty());
    const QString firstFailure = UpdateValue("updatefailed");
    EXPECT_TRUE(QDateTime::fromString(firstFailure, "yyyy-MM-dd hh:mm:ss").isValid()) << firstFailure.toStdString();
    EXPECT_EQ(RunUpwell(), 16);
    EXPECT_EQ(UpdateDword("cs3failtimes"), 2u);
    // A success clears the records.
    query = answering;
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_EQ(UpdateDword("cs3failtimes"), 0u);
    EXPECT_EQ(UpdateValue("cs3requestfailed"), "");
    EXPECT_EQ(UpdateValue("updatefailed"), "");
    // Runs that failed for 30 days no longer ask the service; every channel
    // fetches its own current index.
    files[1].content += " 2";
    Publish(0x20261441, "fr2");
    query = QString::fromStdString(World::Get().Base()) + "/post/no-such-answer";
    upwell::SetUpdateRegString("updatefailed", QDateTime::currentDateTime().addDays(-31).toString("yyyy-MM-dd hh:mm:ss"));
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(RequestsFor("POST").empty()) << "the service was asked";
    EXPECT_TRUE(Installed(files[1]));
}

TEST_F(UpwellEndToEnd, SkipcsForceAloneSendsNoVersionRequest)
{
    ServeTheBuiltInChannel();
    Publish(0x20261450, "sf");
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", "-skipcs3force"}), 0) << Log().toStdString();
    EXPECT_TRUE(RequestsFor("POST").empty());
    EXPECT_FALSE(RequestsFor("GET /files/indexmain.datx").empty()) << "the channel's own current index";
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

TEST_F(UpwellEndToEnd, ASilentRunTakesTheRemoteTimeOutAndPauseAndCleansWhenSetTo)
{
    // "kupdate.ini" of the configuration host steers a background run: a
    // time-out of one second per MiB and a pause of 3 ms after each block of
    // a check, both for the downloads and checks that follow the index check.
    World::Get().Put("kupdate.ini", "[common]\nnettimeoutlimit=1\ncalcsleepms=3\n[updatespeedlimit]\n0=4096\n");
    Publish(0x20261460, "sl");
    // The server announces the first request of bin/libcore.so and then sends
    // nothing: only the remote time-out (not the 120 s of the defaults) lets
    // the run go on to its next attempt well within the test's wait.
    World::Get().Put(upwell::check::SaltedDigest(files[1].content, files[1].fn) + ".stall-once", "");
    const QString pauses = root() + "/pauses.txt";
    World::Get().ClearLog();
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_PAUSES=" + pauses}), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_FALSE(RequestsFor("GET /pellup/5/kupdate.ini").empty());
    EXPECT_FALSE(QFileInfo::exists(World::Get().Root() + "/" + upwell::check::SaltedDigest(files[1].content, files[1].fn)
                                   + ".stall-once"))
        << "the stalled request was made";
    EXPECT_TRUE(Log().contains(QRegularExpression("KHelper::DownloadSimpleCurl return 0, addr:\\S* errorcode:28")))
        << "the stalled attempt timed out: " << Log().toStdString();
    // The pauses of the checks before the settings arrived are the run's
    // default (0 ms); every one after them is the remote 3 ms.
    const QStringList taken = QString::fromLatin1(nettest::ReadFile(pauses)).split('\n', Qt::SkipEmptyParts);
    const int first = int(taken.indexOf("3"));
    ASSERT_GE(first, 0) << "no pause followed the remote value: " << taken.join(' ').toStdString();
    for (int k = first; k < taken.size(); ++k)
        EXPECT_EQ(taken[k], "3") << "pause " << k << " of " << taken.size();
    EXPECT_GT(first, 0) << "the index checks before the settings paused by the default";
    EXPECT_FALSE(QFileInfo::exists(prog() + "update/stage")) << "cleaned after the run";
    // "Clean Temp Dir1" 0 keeps the run's downloads; "-clean" cleans anyway.
    upwell::KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(upwell::kVeskarUpdateKey, false));
    ASSERT_TRUE(key.SetDWORDValue("Clean Temp Dir1", 0));
    files[1].content += " kept";
    Publish(0x20261461, "sl2");
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_TRUE(QFileInfo::exists(prog() + "update/stage/indexmain/bin/libcore.so"));
    files[1].content += " again";
    Publish(0x20261462, "sl3");
    ASSERT_EQ(RunUpwell({}, UpwellTestHost(), {"-autorun", "-clean"}), 0) << Log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(prog() + "update/stage"));
    EXPECT_TRUE(Log().contains("KUpdateInst::Clean return:0"));
}

TEST_F(UpwellEndToEnd, VeskarEndedByASilentReupdateIsStartedAgainAsTheDesktopUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting a program as another user needs root";
    RunningVeskar veskar;
    const QString marker = RunVeskarToRestart(veskar, prog() + "Veskar", {root(), path("prog")}, &files[0]);
    ASSERT_FALSE(marker.isEmpty());
    Publish(0x20261470, "rs");
    ASSERT_EQ(RunUpwell(veskar.upwellEnv), 0) << Log().toStdString();
    ASSERT_TRUE(veskar.process.waitForFinished(5000));
    EXPECT_TRUE(Installed(files[0]));
    ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(marker) && nettest::ReadFile(marker).contains('\n'); }, 20000))
        << Log().toStdString();
    EXPECT_EQ(nettest::ReadFile(marker), "65534\n/fromupdate\n");
    EXPECT_TRUE(Log().contains("StartMainExe return:0"));
}

TEST_F(UpwellEndToEnd, ASuccessfulRunBringsTheVersionFileUpToDate)
{
    // The program folder carries the version file the build ships; after an
    // update it holds the engine data's stamp and the channel list's version,
    // so the window's version line shows the installed version.
    const QString shipped = QStringLiteral(FM_PROGRAM_DIR "/ressrc/chs/fmmain.ini");
    ASSERT_TRUE(QFile::exists(shipped));
    QDir().mkpath(prog() + "ressrc/chs");
    ASSERT_TRUE(QFile::copy(shipped, prog() + "ressrc/chs/fmmain.ini"));
    const QString before = upwell::GetDisplayVersion(prog());
    EXPECT_FALSE(before.contains("..")) << before.toStdString();
    extra = {{upwell::EngineChannelName(), 11, "normal", {{"engine\\", "rules.dat", "engine rules"}}}};
    extraCommon = "Version=2026.0612\nMainVersion=3\n";
    Publish(0x7A000000, "vf"); // the engine channel's index has a ten-digit "v"
    ASSERT_EQ(RunUpwell(), 0) << Log().toStdString();
    EXPECT_EQ(upwell::GetDisplayVersion(prog()), QString("3.2026.12.") + QString::number(0x7A000001).right(6));
    EXPECT_TRUE(Log().contains("KUpdater::SaveVersionToMainIni version:" + QString::number(0x7A000001))) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, AfterTheNetworkRepairUpwellsOwnLookupsGoToTheResolverItSet)
{
    // The update hosts resolve nowhere but at the DNS server the repair
    // recorded: a run that asks it works without the machine's resolver.
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    {
        upwell::KRegKey key;
        ASSERT_TRUE(key.OpenLocalMachine(upwell::kInterfacesKey + "eth0", false));
        ASSERT_TRUE(key.SetStringValue("NameServer", dns.Server()));
    }
    Publish(0x20261480, "dn");
    ASSERT_EQ(RunUpwell({"FM_UPWELL_RESOLVE="}), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_TRUE(dns.Queries().contains("updates.fennmark.test 1")) << dns.Queries().join(' ').toStdString();
    EXPECT_TRUE(Log().contains("Resolve updates.fennmark.test through " + dns.Server() + ": 127.0.0.1")) << Log().toStdString();
}

TEST_F(UpwellEndToEnd, BehindTheProxyTheFasterGroupRefusesAnOlderVeskarRecordsAFailureAndRestartsVeskar)
{
    // The runs of one installation behind a proxy set by hand, with the
    // second server group answering first.
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting a program as another user needs root";
    QString proxyLog;
    ASSERT_TRUE(UseProxy(&proxyLog));
    latency = "probe0.fennmark.test=80,probe1.fennmark.test=5";
    ServeTheBuiltInChannel(); // a run without the service's answer runs every channel
    const std::string port = std::to_string(World::Get().Port());
    World::Get().ClearLog();

    // 1. The version service fails: the run ends with 16 and says so in the hive.
    Publish(0x20261490, "dw");
    query = QString::fromStdString(World::Get().Base()) + "/post/no-such-answer";
    EXPECT_EQ(RunUpwell(), 16) << Log().toStdString();
    EXPECT_EQ(UpdateDword("cs3failtimes"), 1u);
    EXPECT_FALSE(UpdateValue("updatefailed").isEmpty());

    // 2. The service answers with an index whose Veskar is older than the
    // installed one: nothing of the run goes in.
    ASSERT_TRUE(QFile::remove(prog() + "Veskar"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FM_PROGRAM_DIR "/upwell"), prog() + "Veskar"));
    const QByteArray before = nettest::ReadFile(prog() + "bin/libcore.so");
    files[0].ver = "0.9.0.0";
    Publish(0x20261491, "dw2"); // the service answers again
    EXPECT_EQ(RunUpwell(), 1) << Log().toStdString();
    EXPECT_EQ(nettest::ReadFile(prog() + "bin/libcore.so"), before);
    EXPECT_FALSE(Installed(files[2]));

    // 3. A newer one while Veskar runs: it is asked to end, the run installs
    // everything, and Veskar comes back as the desktop user.
    RunningVeskar veskar;
    const QString marker = RunVeskarToRestart(veskar, prog() + "Veskar", {root(), path("prog")}, &files[0]);
    ASSERT_FALSE(marker.isEmpty());
    Publish(0x20261492, "dw3");
    ASSERT_EQ(RunUpwell(veskar.upwellEnv), 0) << Log().toStdString();
    ASSERT_TRUE(veskar.process.waitForFinished(5000));
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    ASSERT_TRUE(fmtest::WaitFor([&] { return nettest::ReadFile(marker).contains('\n'); }, 20000)) << Log().toStdString();
    EXPECT_EQ(nettest::ReadFile(marker), "65534\n/fromupdate\n");
    EXPECT_EQ(UpdateDword("cs3failtimes"), 0u);

    // Every version request went to the faster group's host; every request
    // of the three runs went through the proxy.
    const std::vector<std::string> posts = RequestsFor("POST /post/answer-dw");
    ASSERT_FALSE(posts.empty());
    for (const std::string &post : posts)
        EXPECT_NE(post.find("host=mirror.fennmark.test:" + port), std::string::npos) << post;
    const std::vector<std::string> tunnels = nettest::ReadLines(proxyLog);
    EXPECT_GE(tunnels.size(), World::Get().Log().size()) << "requests that went around the proxy";
    for (const std::string &t : tunnels)
        EXPECT_TRUE(t.rfind("CONNECT updates.fennmark.test:" + port, 0) == 0 || t.rfind("CONNECT mirror.fennmark.test:" + port, 0) == 0)
            << t;
}
