// The user data store and the ZIP helpers (minizip).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <vector>

#include "AppServices.h"
#include "FmTestSupport.h"
#include "UserDataStore.h"
#include "archive/Zip.h"

namespace {
// Creates the parent folder first, so a nested target needs no setup, and replaces whatever the
// file held. A failed ASSERT_TRUE returns only from this helper: the failure is recorded, but the
// calling test runs on.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// A file that cannot be opened reads as empty, just like an empty one, so compare the result with
// non-empty contents to prove that the file exists.
QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(UserData, ImageListRoundTripsAndOnlyAllowedKeys)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("userdata.dat");
    // Keys of other versions stay in the file.
    WriteBytes(file, R"({"other_key":[1,2]})");
    // The store is a single instance shared by the tests in this process, so each test gives it a
    // file of its own and calls load() before it relies on the contents.
    UserDataStore &store = UserDataStore::instance();
    store.setFilePathForTest(file);
    store.load();
    EXPECT_TRUE(store.value(UserDataStore::kMirrorBackupList).isNull());
    EXPECT_TRUE(store.value("other_key").isNull()) << "not an allowed key";
    EXPECT_FALSE(store.setValue("other_key", 5));
    // A refused key must leave the file byte for byte as it was.
    EXPECT_EQ(ReadBytes(file), QByteArray(R"({"other_key":[1,2]})"));

    const QJsonArray images{"/data/disk0.dmg", "/data/Ünïcode image.img"};
    ASSERT_TRUE(store.setValue(UserDataStore::kMirrorBackupList, images));
    // Loading again takes the list from the file instead of memory, so the comparison covers what
    // was really written, the non-ASCII name included.
    store.load();
    EXPECT_EQ(store.value(UserDataStore::kMirrorBackupList).toArray(), images);
    const QByteArray text = ReadBytes(file);
    EXPECT_TRUE(text.contains(R"("other_key":[1,2])")) << text.toStdString();
    EXPECT_FALSE(text.contains('\n')) << "compact form";
}

TEST(UserData, OversizedOrInvalidFilesStartEmpty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("userdata.dat");
    UserDataStore &store = UserDataStore::instance();
    store.setFilePathForTest(file);
    // Prefix and suffix make valid JSON around any run of plain letters, so size alone decides
    // whether a case is kept. The key has to be the one behind kMirrorBackupList, or the first
    // case would find nothing.
    const QByteArray prefix = R"({"mirror_backup_list_2":[")";
    const QByteArray suffix = R"("]})";
    struct Case {
        const char *what;
        qint64 size; // total file size
        bool kept;
    } cases[] = {{"exactly 10 MiB", UserDataStore::kMaxFileSize, true},
                 {"10 MiB plus one byte", UserDataStore::kMaxFileSize + 1, false}};
    for (const Case &c : cases) {
        // The wrapping takes 26 + 3 = 29 bytes, so a file of 10 MiB (10485760 bytes) gets 10485731
        // letters between the quotes.
        QByteArray body = prefix + QByteArray(int(c.size - prefix.size() - suffix.size()), 'a') + suffix;
        ASSERT_EQ(body.size(), c.size);
        WriteBytes(file, body);
        store.load();
        // The order of the cases matters: the first leaves a value in the store, so the second
        // also shows that loading a file that is too large drops the value loaded before.
        EXPECT_EQ(!store.value(UserDataStore::kMirrorBackupList).isNull(), c.kept) << c.what;
    }
    WriteBytes(file, "{not json");
    store.load();
    EXPECT_TRUE(store.value(UserDataStore::kMirrorBackupList).isNull());
    // A failed load leaves the store usable, and the next write replaces the broken file with
    // valid JSON.
    ASSERT_TRUE(store.setValue(UserDataStore::kMirrorBackupList, QJsonArray{"/x.img"}));
    EXPECT_EQ(ReadBytes(file), QByteArray(R"({"mirror_backup_list_2":["/x.img"]})"));
    // A value that would make the file larger than the loader accepts is not written.
    EXPECT_FALSE(store.setValue(UserDataStore::kMirrorBackupList,
                                QJsonArray{QString(int(UserDataStore::kMaxFileSize), QLatin1Char('b'))}));
    // The refusal has to come before the file is touched; the earlier list is still there in full.
    EXPECT_EQ(ReadBytes(file), QByteArray(R"({"mirror_backup_list_2":["/x.img"]})"));
}

TEST(Zip, OneFileAndWholeArchiveRoundTrip)
{
    FM_REQUIRE_TOOL("unzip");
    QTemporaryDir dir;
    const QString dump = dir.filePath("crash.dmp");
    WriteBytes(dump, QByteArray(5000, 'd'));
    QString archive;
    ASSERT_TRUE(ZipOneFile(dump, &archive));
    // The suffix is added to the full name, giving crash.dmp.zip, and the source is gone after a
    // successful run, so callers must not use it again.
    EXPECT_EQ(archive, dump + ".zip");
    EXPECT_FALSE(QFile::exists(dump));
    // An independent reader sees the entry under its own name.
    QByteArray listing;
    ASSERT_EQ(fmtest::Run("unzip", {"-l", archive}, &listing), 0);
    EXPECT_TRUE(listing.contains("crash.dmp")) << listing.toStdString();

    // A tree packed by Python's zipfile (three entries) unpacks whole.
    const QString tree = dir.filePath("tree.zip");
    ASSERT_EQ(fmtest::Shell(QString("python3 -c \"import zipfile; z=zipfile.ZipFile('%1','w'); "
                                    "z.writestr('a.txt','alpha'); z.writestr('sub/b.txt','beta'); "
                                    "z.writestr('sub/deeper/c.bin','c'*3000); z.close()\"")
                                .arg(tree)),
              0);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // The old text is longer than the new one (11 bytes against 5), so an unpacker that overwrites
    // without truncating would leave a tail behind "alpha".
    WriteBytes(out + "/a.txt", "old content");
    EXPECT_EQ(UnzipAll(tree, out), 0);
    EXPECT_EQ(ReadBytes(out + "/a.txt"), QByteArray("alpha"));
    EXPECT_EQ(ReadBytes(out + "/sub/b.txt"), QByteArray("beta"));
    EXPECT_EQ(ReadBytes(out + "/sub/deeper/c.bin"), QByteArray(3000, 'c'));
    // These two are shared by the whole process, not tied to one call: after a finished run the
    // done flag is set and the progress stands at zero again.
    EXPECT_TRUE(unzipDone.load());
    EXPECT_EQ(unzipProgress.load(), 0.0);

    // Progress after each of the three entries: 0, 33.3, 66.7.
    std::vector<double> steps;
    // The variant with a callback reports 100 * i / 3 for i = 0, 1, 2, so 100 is never reported;
    // completion shows only in the return value.
    EXPECT_EQ(fmplat::UnzipAll(tree, out, [&](double p) { steps.push_back(p); }), 0);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[0], 0.0);
    EXPECT_NEAR(steps[1], 33.33, 0.01);
    EXPECT_NEAR(steps[2], 66.67, 0.01);

    // One code, 512, covers both an archive that is missing and a target folder that does not
    // exist; UnzipAll does not create the target itself.
    EXPECT_EQ(UnzipAll(dir.filePath("missing.zip"), out), 512);
    EXPECT_EQ(UnzipAll(tree, dir.filePath("no-such-folder")), 512);
}

TEST(Zip, TraversalEntriesAreRefused)
{
    FM_REQUIRE_TOOL("python3");
    QTemporaryDir dir;
    struct Case {
        const char *what;
        const char *python; // builds z (a ZipFile)
        const char *escaped; // a path that must not appear
    } cases[] = {
        {"dot-dot", "z.writestr('../evil.txt','x')", "evil.txt"},
        {"nested dot-dot", "z.writestr('ok/../../evil2.txt','x')", "evil2.txt"},
        {"absolute", "z.writestr('/tmp/fm_zip_abs_evil.txt','x')", "/tmp/fm_zip_abs_evil.txt"},
        {"backslash dot-dot", "z.writestr('..\\\\\\\\evil3.txt','x')", "evil3.txt"},
        {"symlink", "i=zipfile.ZipInfo('link'); i.create_system=3; i.external_attr=(0o120777<<16); "
                    "z.writestr(i,'/etc'); z.writestr('link/passwd2','x')",
         "/etc/passwd2"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString archive = dir.filePath(QString("t%1.zip").arg(n));
        // The extra "inner" level keeps a "../" escape inside the temporary folder, where it can
        // be looked for and is removed afterwards. The increment sits here, after the archive name
        // is built, so t0.zip pairs with o0/inner.
        const QString out = dir.filePath(QString("o%1/inner").arg(n++));
        QDir().mkpath(out);
        // The backslash case is unescaped three times: eight in the source become four in C++, two
        // in the shell's double quotes and one in Python, so the entry is named ..\evil3.txt.
        ASSERT_EQ(fmtest::Shell(QString("python3 -c \"import zipfile; z=zipfile.ZipFile('%1','w'); %2; z.close()\"")
                                    .arg(archive, QString::fromLatin1(c.python))),
                  0)
            << c.what;
        // 513 means a refused entry, distinct from the 512 for a missing archive or folder.
        EXPECT_EQ(UnzipAll(archive, out), 513) << c.what;
        const QString escaped = QString::fromLatin1(c.escaped);
        // Absolute names are checked as they stand, the others beside "inner": ok/../../evil2.txt
        // unpacked in o1/inner would land in o1/evil2.txt.
        const QString where = escaped.startsWith('/') ? escaped : QFileInfo(out).path() + "/" + escaped;
        EXPECT_FALSE(QFileInfo::exists(where)) << c.what;
        // The link itself must not be created either, since the entry after it would be written
        // through it into /etc.
        EXPECT_FALSE(QFileInfo(out + "/link").isSymLink()) << c.what;
    }
}
