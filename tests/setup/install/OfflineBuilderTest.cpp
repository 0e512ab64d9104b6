// "setup -p": the offline installer's resources read back byte-exact; the
// path table (a missing path stops the scan, a payload named twice replaces
// the first, capitals work); every problem is reported with a failing exit.
#include "OfflineBuilder.h"

#include "FmTestSupport.h"
#include "resource/Resources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace setup;

namespace {
// The built program is copied into a temporary folder by the tests, which leaves the original
// untouched.
const QString kSetupProgram = QStringLiteral(FM_PROGRAM_DIR "/setup");

// Returns the bytes it wrote, for comparing with what is read back. The file is closed when f goes
// out of scope, so its content is complete before the caller packs it.
QByteArray writeRandom(const QString &path, int size)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return bytes;
}

// Returns the resource's bytes, or an empty array when the file does not open, the entry is absent
// or reading fails. Tests use the empty result as "not there", so a resource that is really empty
// cannot be told from a missing one.
QByteArray resource(const QString &file, const char *type, unsigned id, unsigned language)
{
    fmplat::res::ResourceFile rf;
    if (!rf.Open(file))
        return {};
    const auto *e = rf.Find(QString::fromLatin1(type), id, uint16_t(language));
    QByteArray out;
    // The language is compared again after Find, so an entry in another language counts as
    // missing.
    if (!e || e->key.language != language || !rf.Read(*e, &out))
        return {};
    return out;
}

// Runs the program to its end, waiting at most 60 seconds, and hands back its error output so a
// failed check can print it.
int runPack(const QString &program, const QStringList &args, QByteArray *err)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    *err = p.readAllStandardError();
    return p.exitCode();
}
} // namespace

TEST(OfflineBuilder, ProgramWritesOfflineSetupWhoseResourcesReadBack)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("setup");
    ASSERT_TRUE(QFile::copy(kSetupProgram, program));
    // The kind of a payload follows from the end of its name: a32.7z goes in under the 32-bit id
    // and b64.7z under the 64-bit one. Different random contents and sizes make a swap of the two
    // visible.
    const QByteArray a32 = writeRandom(dir.filePath("a32.7z"), 70000);
    const QByteArray b64 = writeRandom(dir.filePath("b64.7z"), 123457);
    QFile::copy(QStringLiteral(FM_SOURCE_DIR "/setup/install/uidata.xml"), dir.filePath("uidata.xml"));
    QFile ui(dir.filePath("uidata.xml"));
    ui.open(QIODevice::ReadOnly);
    const QByteArray xml = ui.readAll();
    QByteArray err;
    ASSERT_EQ(runPack(program, {"-p", dir.filePath("a32.7z"), dir.filePath("b64.7z"), dir.filePath("uidata.xml")}, &err),
              0)
        << err.constData();
    // No target is passed to the program; the result is expected under this fixed name in the
    // folder that holds the program copy and its inputs.
    const QString target = dir.filePath("offline_setup");
    EXPECT_EQ(resource(target, "BTE", kPayload32Id, 0), a32);
    EXPECT_EQ(resource(target, "BTE", kPayload64Id, 0), b64);
    EXPECT_EQ(resource(target, "XML", kUiDataId, kUiDataLanguage), xml);
    // The copy is still setup: it runs and prints its usage.
    QByteArray usage;
    EXPECT_EQ(fmtest::Run(target, {"-?"}, &usage), 0);
    EXPECT_TRUE(usage.startsWith("Insert the 32-bit"));
}

TEST(OfflineBuilder, CapitalSwitchAndEndingsWork)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("setup");
    ASSERT_TRUE(QFile::copy(kSetupProgram, program));
    const QByteArray b64 = writeRandom(dir.filePath("PAYLOAD_X64.7Z"), 5000);
    QByteArray err;
    ASSERT_EQ(runPack(program, {"-P", dir.filePath("PAYLOAD_X64.7Z")}, &err), 0) << err.constData();
    EXPECT_EQ(resource(dir.filePath("offline_setup"), "BTE", kPayload64Id, 0), b64);
}

TEST(OfflineBuilder, PathTable)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    ASSERT_TRUE(QFile::copy(kSetupProgram, program));
    const QByteArray first = writeRandom(dir.filePath("one64.7z"), 1000);
    const QByteArray second = writeRandom(dir.filePath("two64.7z"), 2000);
    // Random bytes will do here, since this file is expected to be left out and its content is
    // never compared.
    writeRandom(dir.filePath("uidata.xml"), 300);

    // A missing path stops the scan: the later uidata.xml is not added, and both are reported.
    PackResult r = PackOfflineInstaller(program, {dir.filePath("one64.7z"), dir.filePath("gone64.7z"),
                                                  dir.filePath("uidata.xml")}, dir.path());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.added, QStringList{dir.filePath("one64.7z")});
    EXPECT_EQ(r.problems.size(), 2) << qPrintable(r.problems.join('\n'));
    // A failed run still leaves a target holding what was added before the scan stopped, so a
    // caller has to look at ok() and not at whether the file exists.
    EXPECT_EQ(resource(r.target, "BTE", kPayload64Id, 0), first);
    EXPECT_TRUE(resource(r.target, "XML", kUiDataId, kUiDataLanguage).isEmpty());

    // A payload kind named twice: the second replaces the first.
    r = PackOfflineInstaller(program, {dir.filePath("one64.7z"), dir.filePath("two64.7z")}, dir.path());
    // Replacing a payload is not counted as a problem, so the result stays ok.
    EXPECT_TRUE(r.ok()) << qPrintable(r.problems.join('\n'));
    EXPECT_EQ(resource(r.target, "BTE", kPayload64Id, 0), second);

    // A file of another kind and an empty payload are reported.
    writeRandom(dir.filePath("notes.txt"), 10);
    r = PackOfflineInstaller(program, {dir.filePath("notes.txt")}, dir.path());
    EXPECT_FALSE(r.ok());
    // Opening for writing creates the file with zero bytes, and the temporary QFile closes it at
    // the end of the statement.
    QFile(dir.filePath("empty32.7z")).open(QIODevice::WriteOnly);
    r = PackOfflineInstaller(program, {dir.filePath("empty32.7z")}, dir.path());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.problems.size(), 1);
    // An empty path list is a failure too, not a plain copy of the program.
    r = PackOfflineInstaller(program, {}, dir.path());
    EXPECT_FALSE(r.ok());
}

TEST(OfflineBuilder, PayloadsAboveOneHundredMebibytesAreAdded)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    ASSERT_TRUE(QFile::copy(kSetupProgram, program));
    const QString big = dir.filePath("big64.7z");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 0x6400000 is 104857600 bytes, exactly 100 MiB, so with 4096 more the payload is
        // 104861696 bytes long.
        ASSERT_TRUE(f.resize(0x6400000 + 4096)); // sparse, above the old 0x63FFFFF limit
        // The marker fills the last five bytes, so a copy cut short or padded at the end would not
        // give it back. The enclosing block closes the file before it is packed.
        f.seek(f.size() - 5);
        f.write("tail!");
    }
    const PackResult r = PackOfflineInstaller(program, {big}, dir.path());
    ASSERT_TRUE(r.ok()) << qPrintable(r.problems.join('\n'));
    fmplat::res::ResourceFile rf;
    ASSERT_TRUE(rf.Open(r.target));
    const auto *e = rf.Find("BTE", kPayload64Id, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->size, uint64_t(0x6400000 + 4096));
    const QString out = dir.filePath("out.7z");
    // Extracted straight to a file, where the resource() helper would hold the whole payload in
    // memory; just the tail is then read for the check.
    ASSERT_TRUE(rf.ExtractTo(*e, out));
    QFile back(out);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    back.seek(back.size() - 5);
    EXPECT_EQ(back.read(5), QByteArray("tail!"));
}
