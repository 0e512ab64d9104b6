// The three INI readers side by side on the same files.
#include "Ini.h"
#include "UpwellTestEnv.h"

#include <QFile>

using namespace fm::ini;

namespace {

// Puts the same bytes before three INI readers and records where their answers differ, then checks
// what is written back. The first test writes each case to one file in the program folder and
// loads it with KIniWrapper, KIniReader and KIniParser in turn, each against its own expected
// answer. The second saves through the wrapper in three encodings and through the reader in the
// form it loaded. The helper here builds little-endian UTF-16 with its mark, both as input and as
// expected output.
QByteArray utf16(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text)
        out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

// The key k stands in front of the filler, so a lookup shows whether a file of this size was
// really read. The head takes 12 bytes, so size must be at least 12; the rest is one long value of
// p.
QByteArray padded(qint64 size)
{
    QByteArray head("[s]\r\nk=v\r\np=");
    return head + QByteArray(size - head.size(), 'a');
}

// What one reader should give: whether the load reports success, and the value found afterwards.
// The two are independent, as a failed load can still leave keys behind.
struct Answer {
    bool loaded;
    QString value;
};

struct Case {
    const char *name;
    QByteArray bytes;
    int encoding; // for KIniWrapper and KIniParser
    QString section, key;
    Answer wrapper, reader, parser;
};

class IniReaders : public upwelltest::UpwellEnv {};

} // namespace

TEST_F(IniReaders, DifferOnDuplicatesCommentsBadLinesEncodingsAndSizes)
{
    // On duplicates KIniReader keeps the first key or section, while the other two take the last
    // key and merge the sections. At a line without = the wrapper stops but reports success, the
    // reader skips the line, and the parser stops and reports failure, keeping k=1 from before it.
    // Only the reader treats a semicolon line as a comment.
    const Case cases[] = {
        {"duplicate key", "[s]\r\nk=1\r\nk=2\r\n", kAnsi, "s", "k", {true, "2"}, {true, "1"}, {true, "2"}},
        {"duplicate section", "[s]\r\nk=1\r\n[S]\r\nk=2\r\nm=3\r\n", kAnsi, "s", "m", {true, "3"}, {true, ""}, {true, "3"}},
        {"comment line with =", "[s]\r\n; note=x\r\nk=v\r\n", kAnsi, "s", "; note", {true, "x"}, {true, ""}, {true, "x"}},
        {"line without =", "[s]\r\nk=1\r\nbad line\r\n[t]\r\nm=2\r\n", kAnsi, "t", "m", {true, ""}, {true, "2"}, {false, ""}},
        {"line without =, before it", "[s]\r\nk=1\r\nbad line\r\n", kAnsi, "s", "k", {true, "1"}, {true, "1"}, {false, "1"}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[s]\r\nk=v\r\n", kUtf8, "s", "k", {true, "v"}, {true, "v"}, {true, "v"}},
        // The 8-bit code page is UTF-8 here, and its decoder drops the mark.
        {"UTF-8 byte-order mark, read as 8-bit", "\xEF\xBB\xBF[s]\r\nk=v\r\n", kAnsi, "s", "k", {true, "v"}, {true, "v"}, {true, "v"}},
        {"UTF-16 byte-order mark", utf16(QStringLiteral("[s]\r\nk=v\xe9\r\n")), kUtf16Le, "s", "k",
         {true, QStringLiteral("v\xe9")}, {true, QStringLiteral("v\xe9")}, {true, QStringLiteral("v\xe9")}},
        {"empty file", "", kAnsi, "s", "k", {true, ""}, {false, ""}, {false, ""}},
        {"exactly 2 MiB", padded(kMaxIniBytes), kAnsi, "s", "k", {true, "v"}, {true, "v"}, {true, "v"}},
        {"2 MiB + 1 byte", padded(kMaxIniBytes + 1), kAnsi, "s", "k", {false, ""}, {false, ""}, {false, ""}},
        {"names without case, values kept", "[General]\r\n  Key = Va lue \r\n", kAnsi, "GENERAL", "kEY",
         {true, "Va lue"}, {true, "Va lue"}, {true, "Va lue"}},
        {"two equal signs", "[s]\r\nk=a=b\r\n", kAnsi, "s", "k", {true, "a=b"}, {true, "a=b"}, {true, "a=b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = prog() + QStringLiteral("case.ini");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing flushes the bytes; the readers open the file by name and would otherwise see it
        // short or empty.
        f.close();

        KIniWrapper wrapper;
        // A wrong load result does not end the row, and the lookups run after an expected failure
        // too, since what remains then is part of the answer.
        EXPECT_EQ(wrapper.LoadFile(file, c.encoding, false), c.wrapper.loaded) << "KIniWrapper";
        EXPECT_EQ(wrapper.GetString(c.section, c.key), c.wrapper.value) << "KIniWrapper";

        KIniReader reader;
        EXPECT_EQ(reader.Load(file), c.reader.loaded) << "KIniReader";
        char16_t buffer[64] = {u'#'};
        const int n = reader.GetString(c.section, c.key, QString(), buffer, 64);
        // n counts characters without the terminator, so a missing key with the empty default
        // gives 0 and an empty string.
        EXPECT_EQ(QString::fromUtf16(buffer, n), c.reader.value) << "KIniReader";
        // The default must come back even when the load failed.
        EXPECT_EQ(reader.GetInt(c.section, QStringLiteral("nothing"), 77), 77) << "KIniReader default";

        KIniParser parser;
        EXPECT_EQ(parser.LoadFile(file, c.encoding), c.parser.loaded) << "KIniParser";
        EXPECT_EQ(parser.GetString(c.section, c.key), c.parser.value) << "KIniParser";
    }
}

TEST_F(IniReaders, WrapperSavesLowerCaseNamesInEachEncodingAndReaderCutsToItsBuffer)
{
    KIniWrapper ini;
    // The input has bare line feeds and mixed case; the saved form has CRLF and lower-case names,
    // while the value keeps its case.
    ASSERT_TRUE(ini.Parse(QStringLiteral("[General]\nKey = Value\n")));
    const QString file = prog() + QStringLiteral("out.ini");
    struct Enc {
        int encoding;
        // The 8-bit form carries no byte-order mark; the other two begin with theirs.
        QByteArray expected;
    } encodings[] = {
        {kAnsi, "[general]\r\nkey=Value\r\n"},
        {kUtf8, "\xEF\xBB\xBF[general]\r\nkey=Value\r\n"},
        {kUtf16Le, utf16(QStringLiteral("[general]\r\nkey=Value\r\n"))},
    };
    for (const Enc &e : encodings) {
        ASSERT_TRUE(ini.SaveFile(file, e.encoding));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), e.expected) << e.encoding;
    }
    EXPECT_FALSE(ini.SaveFile(file, 9)) << "an unknown encoding writes nothing and says so";

    KIniReader reader;
    ASSERT_TRUE(reader.LoadText("[a]\r\nname=sixchr\r\n"));
    // Four units hold three characters and the terminator, so sixchr is cut to six and 3 is
    // returned. The section is also found despite its blanks and capital.
    char16_t buffer[4];
    EXPECT_EQ(reader.GetString(QStringLiteral(" A "), QStringLiteral("NAME"), QString(), buffer, 4), 3);
    EXPECT_EQ(QString::fromUtf16(buffer, 3), QStringLiteral("six"));
    EXPECT_EQ(buffer[3], u'\0');

    // KIniReader keeps what it read in the file's own form.
    const QString channel = prog() + QStringLiteral("channel.ini");
    QFile f(channel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(utf16(QStringLiteral("[Main]\r\nVer=5\r\n")));
    f.close();
    KIniReader unicode;
    // No encoding is passed: the reader has to recognise UTF-16 from the mark, and Save later
    // reuses that and the path.
    ASSERT_TRUE(unicode.Load(channel));
    EXPECT_TRUE(unicode.unicode());
    EXPECT_EQ(unicode.GetInt(QStringLiteral("main"), QStringLiteral("ver"), 0), 5);
    ASSERT_TRUE(unicode.Save());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Still UTF-16 with its mark, but the names are now in lower case.
    EXPECT_EQ(f.readAll(), utf16(QStringLiteral("[main]\r\nver=5\r\n")));
}
