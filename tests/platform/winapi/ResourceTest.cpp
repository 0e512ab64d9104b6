// Resources appended to a copy of a program, and the compiled-in table.
#include "FmTestSupport.h"

#include "CFileVersionInfo.h"
#include "resource/Resources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace fmplat::res;

namespace {

const char kBuiltinXml[] = "<uidata><item name=\"App_Name\">Fennmark</item></uidata>";
// The size is one less than sizeof to leave out the terminating NUL; with it the lookup below
// would return one byte more than the text it is compared with.
FM_BUILTIN_RESOURCE(uidata, "XML", 141, 0, kBuiltinXml, sizeof kBuiltinXml - 1);

QByteArray sha(const QByteArray &data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(); }

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite an existing file, so an old target has to go first.
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

} // namespace

// Lookups here must ignore the case of the type, match the id exactly and prefer an exact language
// over the neutral entry, which has language 0.
TEST(ResourceTest, CompiledInTableAnswersByTypeIdAndLanguage)
{
    QByteArray data;
    ASSERT_TRUE(FindBuiltin("xml", 141, 0x0407, &data)); // neutral answers any language
    EXPECT_EQ(data, QByteArray(kBuiltinXml));
    EXPECT_FALSE(FindBuiltin("XML", 142, 0, &data));
    static const char german[] = "de";
    RegisterBuiltin("STR", 7, 0x0407, german, 2);
    static const char neutral[] = "xx";
    // Same type and id as the German entry, registered after it: 0x0407 must still give "de",
    // while 0x0409 has no entry of its own and falls back to "xx".
    RegisterBuiltin("STR", 7, 0, neutral, 2);
    ASSERT_TRUE(FindBuiltin("STR", 7, 0x0407, &data));
    EXPECT_EQ(data, "de");
    ASSERT_TRUE(FindBuiltin("STR", 7, 0x0409, &data));
    EXPECT_EQ(data, "xx");
}

TEST(ResourceTest, AppendedResourcesAreFoundByteExactAndDamageHidesThemAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString original = FM_RESOURCE_PROBE;
    const QByteArray originalSha = fmtest::Sha256OfFile(original);
    const QString copy = dir.path() + "/offline setup";
    ASSERT_TRUE(copyFile(original, copy));

    // A payload above 100 MiB, written in 1 MiB blocks that all differ.
    const QString bigPath = dir.path() + "/payload.7z";
    QCryptographicHash bigHash(QCryptographicHash::Sha256);
    {
        // The inner scope closes the file, so all bytes are on disk before the update reads them.
        QFile big(bigPath);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < 101; ++i) {
            // The first byte of each 4096-byte page gets i * 7 plus the page number, modulo 256.
            // Page 0 thus holds 0, 7, 14 and so on, and no two of the 101 blocks start alike
            // because 7 and 256 share no factor. A block lost, repeated or swapped changes the
            // hash.
            for (int j = 0; j < block.size(); j += 4096)
                block[j] = static_cast<char>(i * 7 + j / 4096);
            big.write(block);
            bigHash.addData(block);
        }
        // Four more bytes make the length 101 * 1048576 + 4 = 105906180, so the payload does not
        // end on a block boundary.
        big.write("tail", 4);
        bigHash.addData("tail", 4);
    }
    const QByteArray xml = "<uidata/>";
    // The explicit length 2 keeps the NUL and the 0xff, so handling the data as a C string would
    // lose bytes.
    const QByteArray small = QByteArray(1000, 'x') + QByteArray("\0\xff", 2);

    ResourceUpdate update;
    ASSERT_TRUE(update.Begin(copy, false));
    update.Update("XML", 141, 0, xml);
    update.Update("BTE", 143, 0x0409, small);
    update.UpdateFromFile("BTE", 144, 0, bigPath);
    QString why;
    ASSERT_TRUE(update.End(false, &why)) << qPrintable(why);

    EXPECT_EQ(fmtest::Sha256OfFile(original), originalSha); // the original is unchanged

    // The copy finds its own resources and still runs.
    QByteArray out;
    ASSERT_EQ(fmtest::Run(copy, {}, &out), 0);
    // Entries are listed in the order they were added, with the language in decimal: 0x0409 prints
    // as 1033. The last line comes from the probe asking for language 0x0804, which the neutral
    // XML entry answers.
    const QByteArray expected = "XML 141 0 9 " + sha(xml) + "\nBTE 143 1033 1002 " + sha(small) +
                                "\nBTE 144 0 105906180 " + bigHash.result().toHex() + "\nown XML 141 " + sha(xml) + "\n";
    EXPECT_EQ(out, expected);

    // The program's version record reads the same through the version reader.
    CFileVersionInfo before, after;
    ASSERT_TRUE(before.Create(original));
    ASSERT_TRUE(after.Create(copy));
    // Without this check, two empty versions would pass the comparison that follows.
    EXPECT_FALSE(after.FileVersion.isEmpty());
    EXPECT_EQ(after.FileVersion, before.FileVersion);
    EXPECT_EQ(after.FileDescription, "Resource probe");

    ResourceFile file;
    ASSERT_TRUE(file.Open(copy, &why)) << qPrintable(why);
    // Asking for language 0 still finds the entry stored under 0x0409, and the type again matches
    // without case.
    const ContainerEntry *entry = file.Find("bte", 143, 0);
    ASSERT_NE(entry, nullptr);
    QByteArray data;
    ASSERT_TRUE(file.Read(*entry, &data));
    EXPECT_EQ(data, small);
    EXPECT_EQ(file.programLength(), static_cast<uint64_t>(QFileInfo(original).size()));

    // A second update keeps what is there and replaces one.
    ASSERT_TRUE(update.Begin(copy, false));
    update.Update("XML", 141, 0, "<new/>");
    ASSERT_TRUE(update.End(false, &why)) << qPrintable(why);
    ASSERT_TRUE(file.Open(copy));
    ASSERT_EQ(file.entries().size(), 3);
    ASSERT_TRUE(file.Read(*file.Find("XML", 141, 0), &data));
    EXPECT_EQ(data, "<new/>");

    // Damage: cut off the last byte, or flip one bit inside the big payload.
    const QString truncated = dir.path() + "/truncated";
    const QString flipped = dir.path() + "/flipped";
    ASSERT_TRUE(copyFile(copy, truncated));
    ASSERT_TRUE(copyFile(copy, flipped));
    {
        // Both files must be closed before the loop below: closing flushes the changed byte, and
        // Linux will not execute a file that is open for writing.
        QFile t(truncated);
        ASSERT_TRUE(t.resize(t.size() - 1));
        QFile f(flipped);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The payloads follow the program in order, so this lands about 50 MiB into the big one.
        // The exact byte is unimportant, as there is ample payload on either side.
        const qint64 at = QFileInfo(original).size() + 9 + 1002 + 50 * (1 << 20);
        ASSERT_TRUE(f.seek(at));
        char c;
        ASSERT_TRUE(f.getChar(&c));
        // Reading the byte moved the position on by one, so it is set back to overwrite that same
        // byte.
        ASSERT_TRUE(f.seek(at));
        // Flipping a single bit leaves the size as it was, so only a check of the content can
        // notice it.
        ASSERT_TRUE(f.putChar(static_cast<char>(c ^ 0x10)));
    }
    for (const QString &damaged : {truncated, flipped}) {
        ResourceFile bad;
        EXPECT_FALSE(bad.Open(damaged));
        // Even the small entries, whose own bytes are intact, must not be listed.
        EXPECT_TRUE(bad.entries().isEmpty());
        QByteArray probe;
        EXPECT_EQ(fmtest::Run(damaged, {}, &probe), 0) << qPrintable(damaged);
        EXPECT_TRUE(probe.startsWith("none:")) << probe.constData();
    }
}

// One missing payload must fail the whole update, including the valid XML entry queued before it.
TEST(ResourceTest, AFailedUpdateLeavesTheTargetUnchangedAndSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.path() + "/setup";
    ASSERT_TRUE(copyFile(FM_RESOURCE_PROBE, target));
    const QByteArray before = fmtest::Sha256OfFile(target);
    const QString payload = dir.path() + "/payload";
    {
        QFile p(payload);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write("data");
    }
    ResourceUpdate update;
    ASSERT_TRUE(update.Begin(target, true));
    update.Update("XML", 141, 0, "<x/>");
    update.UpdateFromFile("BTE", 143, 0, payload);
    ASSERT_TRUE(QFile::remove(payload)); // gone before the update is written
    QString why;
    EXPECT_FALSE(update.End(false, &why));
    EXPECT_TRUE(why.contains("unchanged")) << qPrintable(why);
    EXPECT_EQ(fmtest::Sha256OfFile(target), before);
    // The payload was removed above, so the target is the one file expected here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    // Discarding writes nothing either.
    ASSERT_TRUE(update.Begin(target, true));
    update.Update("XML", 141, 0, "<x/>");
    EXPECT_TRUE(update.End(true));
    EXPECT_EQ(fmtest::Sha256OfFile(target), before);
}
