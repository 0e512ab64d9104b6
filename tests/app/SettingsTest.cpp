// Settings files, the "EDSTRING" value codec, the start-up merge, the preview
// extension keys and the two tool modes, on real INI files.
#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppGlobals.h"
#include "MFun.h"
#include "PreviewExtensionTable.h"

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the file stores for a key, read with Qt's own INI reader.
QString stored(const QString &path, const QString &key)
{
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("utf-8");
    return s.value(key).toString();
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST(ValueCodec, KnownTokens)
{
    // "1" is the token other programs compare against; the empty value is the suffix alone.
    EXPECT_EQ(MFun::EncodeIniValue("1"), "37EDSTRING");
    EXPECT_EQ(MFun::DecodeIniValue("37EDSTRING"), "1");
    EXPECT_EQ(MFun::EncodeIniValue(""), "EDSTRING");
    EXPECT_EQ(MFun::DecodeIniValue("EDSTRING"), "");
    // 'e' with acute accent is C3 A9 in UTF-8; each byte XOR 06 gives C5 AF.
    EXPECT_EQ(MFun::EncodeIniValue(QString::fromUtf8("\xC3\xA9")), "c5afEDSTRING");
}

TEST(ValueCodec, CodeIniValueTogglesAndSkipsNonHex)
{
    EXPECT_EQ(MFun::CodeIniValue("0"), "36EDSTRING");
    EXPECT_EQ(MFun::CodeIniValue("36EDSTRING"), "0");
    // Characters that are no hexadecimal digits are skipped when decoding.
    EXPECT_EQ(MFun::DecodeIniValue("3 7-EDSTRING"), "1");
    EXPECT_EQ(MFun::DecodeIniValue("37EDSTRING").size(), 1);
}

TEST(ValueCodec, RoundTripsUtf8)
{
    const QStringList texts = {QString::fromUtf8("Grüße aus Köln"), QString::fromUtf8("データ復旧"),
                               QString::fromUtf8("emoji \xF0\x9F\x98\x80 and \xE2\x9C\x93"),
                               "{\"image\": [\"heic\", \"jxl\"]}", "with, commas, and = signs",
                               QString(300, QChar('x'))};
    for (const QString &text : texts) {
        const QString encoded = MFun::EncodeIniValue(text);
        EXPECT_TRUE(encoded.endsWith("EDSTRING"));
        EXPECT_EQ(encoded.size(), text.toUtf8().size() * 2 + 8) << qPrintable(text);
        EXPECT_EQ(encoded.left(encoded.size() - 8), encoded.left(encoded.size() - 8).toLower());
        EXPECT_EQ(MFun::DecodeIniValue(encoded), text) << qPrintable(text);
    }
}

TEST_F(SettingsTest, AccessorsOnTheUserFile)
{
    writeFile(path("fm_user_data.ini"), "[General]\nplain=hello\ncoded=37EDSTRING\n");
    EXPECT_EQ(MFun::GetConfigValue("plain"), "hello"); // written plain by another component
    EXPECT_EQ(MFun::GetConfigValue("coded"), "1");
    EXPECT_EQ(MFun::GetConfigValue("absent"), "");
    EXPECT_TRUE(MFun::HasConfigValue("plain"));
    EXPECT_FALSE(MFun::HasConfigValue("absent"));

    MFun::SetConfigValue("LanguageID", "7");
    EXPECT_EQ(stored(path("fm_user_data.ini"), "LanguageID"), "31EDSTRING");
    EXPECT_EQ(MFun::GetConfigValue("LanguageID"), "7");
    // A value that already ends in the suffix is stored decoded.
    MFun::SetConfigValue("raw", "37EDSTRING");
    EXPECT_EQ(stored(path("fm_user_data.ini"), "raw"), "1");

    MFun::RemoveConfigValue("plain");
    EXPECT_FALSE(MFun::HasConfigValue("plain"));
    EXPECT_EQ(MFun::GetConfigValue("coded"), "1");
}

TEST_F(SettingsTest, EncodeAndDecodeFiles)
{
    const QString file = path("some.ini");
    writeFile(file, "[General]\na=1\nb=37EDSTRING\nc=\nd=\"x, y\"\n");
    MFun::EncodeIniFile(file);
    EXPECT_EQ(stored(file, "a"), "37EDSTRING");
    EXPECT_EQ(stored(file, "b"), "37EDSTRING"); // already encoded: left alone
    EXPECT_EQ(stored(file, "c"), "EDSTRING");
    EXPECT_EQ(MFun::DecodeIniValue(stored(file, "d")), "x, y");

    MFun::DecodeIniFile(file);
    EXPECT_EQ(stored(file, "a"), "1");
    EXPECT_EQ(stored(file, "b"), "1");
    EXPECT_EQ(stored(file, "c"), "");
    EXPECT_EQ(stored(file, "d"), "x, y");
}

TEST_F(SettingsTest, UnquotedCommasSurviveEncoding)
{
    // Qt reads an unquoted value with commas as a list; the encoded form keeps the text.
    const QString file = path("fm_user_data.ini");
    writeFile(file, "[General]\nlist=a,b,c\n");
    MFun::EncodeIniFile(file);
    EXPECT_EQ(MFun::GetConfigValue("list"), "a,b,c");
}

TEST_F(SettingsTest, StartupMergeTable)
{
    struct Case {
        const char *key;
        const char *data;  // nullptr: not in fm_data.ini
        const char *user;  // nullptr: not in fm_user_data.ini
        const char *after; // value in fm_user_data.ini after the merge
    };
    const Case cases[] = {
        {"only_data", "d1", nullptr, "d1"},
        {"both_differ", "from_data", "from_user", "from_data"},
        {"both_same", "same", "same", "same"},
        {"only_user", nullptr, "mine", "mine"},
        {"data_plain_user_coded", "1", "37EDSTRING", "1"},
        {"data_empty", "", "user", ""},
    };
    QByteArray data = "[General]\n";
    QByteArray user = "[General]\n";
    for (const Case &c : cases) {
        if (c.data)
            data += QByteArray(c.key) + "=" + c.data + "\n";
        if (c.user)
            user += QByteArray(c.key) + "=" + c.user + "\n";
    }
    writeFile(path("fm_data.ini"), data);
    writeFile(path("fm_user_data.ini"), user);

    // The start-up steps: both files encoded, then the data file merged into the user file.
    MFun::EncodeIniFile(path("fm_data.ini"));
    MFun::EncodeIniFile(path("fm_user_data.ini"));
    MFun::MergeIniFile(path("fm_data.ini"), path("fm_user_data.ini"));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MFun::GetConfigValue(c.key), QString::fromUtf8(c.after));
        EXPECT_TRUE(stored(path("fm_user_data.ini"), c.key).endsWith("EDSTRING"));
        if (c.data) {
            EXPECT_TRUE(stored(path("fm_data.ini"), c.key).endsWith("EDSTRING"));
        }
    }
}

TEST_F(SettingsTest, ConvertIniFileModes)
{
    const QString file = path("tool.ini");
    struct Case {
        QStringList args;
        bool ran;
        const char *after; // stored value of "k" afterwards
    };
    const Case cases[] = {
        {{"Veskar", "-encini", file}, true, "6d73EDSTRING"},
        {{"Veskar", "/decini", file}, true, "ku"},
        {{"Veskar", "-Encini", file}, false, "ku"},    // exact case only
        {{"Veskar", "-encini"}, false, "ku"},          // no path
        {{"Veskar", "/encini", file, "x"}, true, "6d73EDSTRING"},
        {{"Veskar", "-decini", file, "-encini"}, true, "ku"}, // decoding wins
    };
    writeFile(file, "[General]\nk=ku\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        EXPECT_EQ(MFun::ConvertIniFile(c.args), c.ran);
        EXPECT_EQ(stored(file, "k"), QString::fromLatin1(c.after));
    }
}

TEST_F(SettingsTest, ScrambleFeatureFileModes)
{
    const QString plain = path("plain.txt");
    const QString scrambled = path("scrambled.bin");
    const QString back = path("back.txt");
    QByteArray content = "jpg|JPEG image|FFD8FF|0|1024\n";
    for (int i = 0; i < 300; ++i)
        content.append(char(i));
    writeFile(plain, content);

    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "-enc", plain, scrambled}));
    const QByteArray s = readFile(scrambled);
    ASSERT_EQ(s.size(), content.size() + 2);
    EXPECT_EQ(quint8(s[0]), 0xED);
    EXPECT_EQ(quint8(s[1]), 0xDD);
    // First byte by hand: XOR with the key's first byte, rotated left by one.
    const QByteArray key = QCryptographicHash::hash(QByteArray(FM_FEATURE_PASSPHRASE), QCryptographicHash::Md5);
    const quint8 x = quint8(content[0]) ^ quint8(key[0]);
    EXPECT_EQ(quint8(s[2]), quint8((x << 1) | (x >> 7)));
    EXPECT_NE(s.mid(2), content);

    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "/dec", scrambled, back}));
    EXPECT_EQ(readFile(back), content);

    // A mark of 0xED alone still strips two bytes and unscrambles the rest.
    QByteArray half = s;
    half[1] = 'x';
    writeFile(path("half.bin"), half);
    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "-dec", path("half.bin"), path("half.out")}));
    EXPECT_EQ(readFile(path("half.out")), content);

    // Unmarked data stays as read; a missing input scrambles to nothing at all.
    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "-dec", plain, path("same.txt")}));
    EXPECT_EQ(readFile(path("same.txt")), content);
    writeFile(path("stale.bin"), "old");
    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "-enc", path("missing"), path("stale.bin")}));
    EXPECT_TRUE(QFile::exists(path("stale.bin")));
    EXPECT_EQ(readFile(path("stale.bin")).size(), 0);

    // Both modes: scrambled first, then unscrambled again.
    ASSERT_TRUE(MFun::ScrambleFeatureFile({"Veskar", "-enc", "-dec", plain, path("both.txt")}));
    EXPECT_EQ(readFile(path("both.txt")), content);

    EXPECT_FALSE(MFun::ScrambleFeatureFile({"Veskar", "-enc", plain}));
    EXPECT_FALSE(MFun::ScrambleFeatureFile({"Veskar", "-ENC", plain, back}));
}

TEST_F(SettingsTest, PreviewExtensionsFromSettings)
{
    PreviewExtensionTable &table = PreviewExtensionTable::instance();
    const auto officeBefore = table.set(PreviewExtensionTable::Office);
    MFun::SetConfigValue("preview_ext", "{\"Image\": [\"  HEIC \", \"\"], \"office\": [\"zzz\"], "
                                        "\"shell\": [\"LNK\"], \"audio\": \"notalist\"}");
    MFun::LoadPreviewExtensions();
    EXPECT_TRUE(table.contains(PreviewExtensionTable::Image, "heic"));
    EXPECT_FALSE(table.contains(PreviewExtensionTable::Image, ""));
    EXPECT_TRUE(table.contains(PreviewExtensionTable::Shell, "lnk"));
    EXPECT_EQ(table.set(PreviewExtensionTable::Office), officeBefore);

    // "test_preview_ext" wins whenever the file has it.
    MFun::SetConfigValue("test_preview_ext", "{\"video\": [\"Qqv\"]}");
    MFun::SetConfigValue("preview_ext", "{\"video\": [\"ppv\"]}");
    MFun::LoadPreviewExtensions();
    EXPECT_TRUE(table.contains(PreviewExtensionTable::Video, "qqv"));
    EXPECT_FALSE(table.contains(PreviewExtensionTable::Video, "ppv"));

    // No valid JSON object: nothing changes.
    MFun::RemoveConfigValue("test_preview_ext");
    MFun::SetConfigValue("preview_ext", "[\"text\"]");
    const auto textBefore = table.set(PreviewExtensionTable::Text);
    MFun::LoadPreviewExtensions();
    EXPECT_EQ(table.set(PreviewExtensionTable::Text), textBefore);
}
