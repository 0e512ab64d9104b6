// upwell -autorun against the local HTTPS update server: a version service
// answer, a signed top index, a sub-index and zlib objects named by their
// salted digest, and a temporary installation.
#include "CheckTestSupport.h"
#include "Codec.h"
#include "FmTestSupport.h"
#include "NetFixture.h"
#include "UpdateProtocol.h"
#include "UpwellTestEnv.h"
#include "EventProxy.h"
#include "Updater.h"
#include "Log.h"
#include "Registry.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QProcess>
#include <zlib.h>

using nettest::World;
using checktest::WriteFile;

namespace {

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

// The version service's answer: upgrading on, one channel announced.
QByteArray VersionAnswer(uint16_t id, uint32_t version, uint32_t crc)
{
    return checktest::MakeVersionResponse(upwell::check::DefaultResponseKey(), 0, 1000, 1, 1, 0, 5, {{id, version, crc}});
}

struct NewFile {
    QString lp; // "\" or "bin\"
    QString fn;
    QByteArray content;
    QString installed() const { return (lp == "\\" ? QString() : QString(lp).replace('\\', '/')) + fn; }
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

    // Publishes version `version` of channel "indexmain" (Id 7) with `files`.
    enum class Fault { None, WrongCrc, WrongDigest };
    void Publish(uint32_t version, const QString &tag, Fault fault = Fault::None, int64_t topV = -1, int tryNo = 5)
    {
        const QByteArray top = TopIndex(PublishFiles(fault), topV < 0 ? int64_t(version) : topV);
        const QString remote = QStringLiteral("%1").arg(version, 8, 16, QLatin1Char('0'));
        World::Get().Put(remote + ".datx", SignDatx(top));
        World::Get().Put("answer-" + tag, VersionAnswer(7, version, 0x1234));
        const QString server = QString::fromStdString(World::Get().Base()) + "/files/";
        WriteFile(prog() + "ressrc/chs/sarnic.svr", "[Common]\nChannelCount=1\nTryNo=" + QByteArray::number(tryNo) + "\n[Channel0]\nIndexName=indexmain\nMethod=normal\nId=7\nServer0="
                                                    + server.toUtf8() + "\n");
        query = QString::fromStdString(World::Get().Base()) + "/post/answer-" + tag;
    }

    // The top index naming the one sub-index "all/".
    static QByteArray TopIndex(const QByteArray &sub, int64_t v)
    {
        const QString subDigest = upwell::check::SaltedDigest(sub, "index.txt");
        World::Get().Put(subDigest, Deflate(sub));
        return "[info]\nv=" + QByteArray::number(qlonglong(v)) + "\nc=1\np0=all/\nm0=" + subDigest.toUtf8() + "\n";
    }

    // The sub-index listing `files`; their objects go to the server.
    QByteArray PublishFiles(Fault fault)
    {
        QByteArray sub = "[info]\nc=0\n";
        int n = 0;
        for (const NewFile &f : files) {
            const QByteArray packed = Deflate(f.content);
            // The second file is the faulty one: bytes whose CRC differs, or
            // the right bytes under a digest the index does not match.
            const QString sfn = upwell::check::SaltedDigest(f.content, fault == Fault::WrongDigest && n == 1 ? "x" : f.fn);
            QByteArray served = packed;
            if (fault == Fault::WrongCrc && n == 1)
                served = Deflate(f.content + "x");
            World::Get().Put(sfn, served);
            sub += QStringLiteral("[f%1]\nFN=%2\nLP=%3\nC=%4\nSFN=%5\nFS=%6\nSFS=%7\nCV=1\n")
                       .arg(n++)
                       .arg(f.fn, f.lp)
                       .arg(Crc(f.content))
                       .arg(sfn)
                       .arg(f.content.size())
                       .arg(served.size())
                       .toUtf8();
        }
        return sub;
    }

    int RunUpwell(const QStringList &extraEnv = {}, const QString &program = QStringLiteral(FM_PROGRAM_DIR "/upwell"),
                  const QStringList &arguments = {"-autorun"})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove("FM_UPWELL_STANDIN");
        e.insert("FM_UPWELL_RESOLVE", "updates.fennmark.test=127.0.0.1");
        e.insert("FM_UPWELL_CA_FILE", World::Get().CertDir() + "/ca.pem");
        e.insert("FM_UPWELL_DATX_KEY_FILE", keys + "/pub.pem");
        e.insert("FM_UPWELL_QUERY_URL", query);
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

    QString Log() const
    {
        const QByteArray raw = nettest::ReadFile(prog() + "upwell.log");
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    }

    bool Installed(const NewFile &f) const { return Sha256(prog() + f.installed()) == QCryptographicHash::hash(f.content, QCryptographicHash::Sha256); }

    QString keys, query;
    std::vector<NewFile> files;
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
    ASSERT_EQ(fmtest::Run("strip", {"-o", prog() + "upwell", QStringLiteral(FM_PROGRAM_DIR "/upwell")}), 0);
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

TEST_F(UpwellEndToEnd, ARecordingListenerSeesTheRunsEventsInOrder)
{
    Publish(0x2026121f, "l");
    // The same run inside this process, with a listener on the event channel.
    set("FM_UPWELL_RESOLVE", "updates.fennmark.test=127.0.0.1");
    set("FM_UPWELL_DATX_KEY_FILE", keys + "/pub.pem");
    set("FM_UPWELL_QUERY_URL", query);
    upwell::State().caFile = World::Get().CertDir() + "/ca.pem";
    upwell::State().options.silent = 1;
    upwell::State().options.forceQuickUpdate = 1;
    upwell::State().options.skipVersionCheck = 0;
    struct Recorder : upwell::IKUpdateEvent {
        std::vector<int> events;
        QStringList files;
        int OnUpdateEvent(int e, uint32_t, uint32_t) override
        {
            events.push_back(e);
            if (const upwell::KUpdateFileEvent *f = upwell::CurrentFileEvent())
                files << QFileInfo(f->localPath).fileName();
            return 0;
        }
    } recorder;
    upwell::KUpdateEventProxy::Instance().AddListener(&recorder);
    {
        upwell::run::KUpdater updater;
        ASSERT_EQ(updater.Init(), 0);
        ASSERT_EQ(updater.Start(), 0);
        EXPECT_EQ(updater.Wait(), 0);
    }
    upwell::KUpdateEventProxy::Instance().RemoveListener(&recorder);
    for (const char *name : {"FM_UPWELL_RESOLVE", "FM_UPWELL_DATX_KEY_FILE", "FM_UPWELL_QUERY_URL"})
        qunsetenv(name);
    EXPECT_EQ(upwell::State().runResult.load(), 0);
    const std::vector<int> expected = {1, 7, 8, 8, 11, 9, 15, 16, 16, 16, 17, 18, 19, 20, 20, 20, 21, 22, 25, 29, 33};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(recorder.files, (QStringList{"indexmain.datx", "index.txt", "Veskar", "libcore.so", "added.dat"}));
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
}

namespace {

QStringList FilesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(dir.size());
    out.sort();
    return out;
}

} // namespace

namespace {

// The stand-in main program run from the installation's "Veskar", with its
// instance channel in a private folder, answering an exit request with
// `answer`; upwellEnv is what upwell and the "Veskar /exit" it starts need.
struct RunningVeskar {
    bool Start(const QString &main, const char *answer)
    {
        QFile::remove(main);
        if (!channelDir.isValid() || !QFile::copy(QStringLiteral(FM_DUMMY_VESKAR), main))
            return false;
        QFile::setPermissions(main, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        upwellEnv = QStringList{"TMPDIR=" + channelDir.path(), QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                QStringLiteral("FM_TEST_DUMMY_ANSWER=") + QLatin1String(answer)};
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString &kv : upwellEnv)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        process.setProcessEnvironment(e);
        process.start(main, QStringList());
        return process.waitForReadyRead(20000) && process.readLine().trimmed() == "ready";
    }
    ~RunningVeskar()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QTemporaryDir channelDir{QStringLiteral("/tmp/fmvk-XXXXXX")};
    QProcess process;
    QStringList upwellEnv;
};

} // namespace

TEST_F(UpwellEndToEnd, ARunningVeskarIsAskedToExitAndItsFileIsReplaced)
{
    const QString main = prog() + "Veskar";
    RunningVeskar veskar;
    ASSERT_TRUE(veskar.Start(main, "accept"));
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
    std::vector<QByteArray> before;
    for (const NewFile &f : files)
        before.push_back(nettest::ReadFile(prog() + f.installed()));

    // A sub-index that is not the one its parent names: 13, nothing changed.
    WriteFile(share + "fmdata/all/index.txt", sub + "\n");
    EXPECT_EQ(RunUpwell({}, QStringLiteral(FM_PROGRAM_DIR "/upwell"), {"-autorun", lan}), 13) << Log().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(nettest::ReadFile(prog() + files[i].installed()), before[i]) << files[i].installed().toStdString();
    EXPECT_TRUE(Log().contains("LAN index " + share + "fmdata/all/index.txt does not match its digest"));
    WriteFile(share + "fmdata/all/index.txt", sub);

    // A copy on the share that is not what the index describes: 10, nothing changed.
    WriteFile(share + "fmdata/all/bin/libcore.so", files[1].content + "x");
    const QStringList shareBefore = FilesUnder(share);
    World::Get().ClearLog();
    EXPECT_EQ(RunUpwell({}, QStringLiteral(FM_PROGRAM_DIR "/upwell"), {"-autorun", lan}), 10) << Log().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(nettest::ReadFile(prog() + files[i].installed()), before[i]) << files[i].installed().toStdString();
    EXPECT_TRUE(Log().contains("KChannel::DownloadItem LAN copy " + share + "fmdata/all/bin/libcore.so refused"));

    // The sound share installs every file; the share itself is only read.
    WriteFile(share + "fmdata/all/bin/libcore.so", files[1].content);
    EXPECT_EQ(RunUpwell({}, QStringLiteral(FM_PROGRAM_DIR "/upwell"), {"-autorun", lan}), 0) << Log().toStdString();
    for (const NewFile &f : files)
        EXPECT_TRUE(Installed(f)) << f.installed().toStdString();
    EXPECT_EQ(FilesUnder(share), shareBefore);
    EXPECT_TRUE(World::Get().Log().empty()) << "no version service, index or file download in LAN mode";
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
    ASSERT_EQ(RunUpwell({"FM_UPWELL_TEST_IN_USE=" + busy}, QStringLiteral(FM_PROGRAM_DIR "/upwell"), {"-autorun", "-group"}), 0)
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
