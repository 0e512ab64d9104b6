// Settings files, their value codec and the two tool modes of the command line.
#include "MFun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "AppGlobals.h"
#include "IniValueCodec.h"
#include "system/TestSettings.h"

#ifndef FM_FEATURE_PASSPHRASE
#error "FM_FEATURE_PASSPHRASE (12 ASCII characters shared with the engine) must be defined"
#endif

namespace {

// Settings are read and written through a value codec, whole ini files are converted or merged,
// and feature files are scrambled with a keyed XOR and bit rotation. IniFile wraps QSettings and
// lives for one call, so changes are written back when it goes out of scope. Readers accept
// encoded and plain values side by side, telling them apart by IsEncodedIniValue. The two tool
// modes take their switches and paths from the argument list and return true when they had a
// complete request, so the caller can tell it from a normal start.
class IniFile {
public:
    explicit IniFile(const QString &path) : m_settings(path, QSettings::IniFormat)
    {
        // Must come before the first access to a key: Qt decodes the file with the codec set at
        // that time, and without one non-ASCII text would not be read as UTF-8.
        m_settings.setIniCodec("utf-8");
    }
    QSettings &settings() { return m_settings; }

    // The stored text of a key. Qt reads an unquoted value with commas as a
    // list; the text the writer meant is the list joined again.
    QString storedText(const QString &key)
    {
        const QVariant value = m_settings.value(key);
        if (value.type() == QVariant::StringList)
            return value.toStringList().join(',');
        return value.toString();
    }

private:
    QSettings m_settings;
};

} // namespace

bool MFun::IsEncodedIniValue(const QString &text) { return fmcodec::IsEncodedIniValue(text.toStdString()); }

// The codec works on std::string, so the text passes through it as UTF-8 bytes and comes back the
// same way.
QString MFun::EncodeIniValue(const QString &text)
{
    return QString::fromStdString(fmcodec::EncodeIniValue(text.toStdString()));
}

QString MFun::DecodeIniValue(const QString &text)
{
    return QString::fromStdString(fmcodec::DecodeIniValue(text.toStdString()));
}

// Switches between the two forms: plain text comes back encoded, encoded text comes back plain.
QString MFun::CodeIniValue(const QString &text)
{
    return IsEncodedIniValue(text) ? DecodeIniValue(text) : EncodeIniValue(text);
}

QString MFun::GetConfigValue(const QString &key)
{
    IniFile ini(AppGlobals::instance().userIniPath);
    // A missing key gives a null string. A caller that must tell it from an empty value asks
    // HasConfigValue.
    if (!ini.settings().contains(key))
        return QString();
    const QString stored = ini.storedText(key);
    // Plain values are returned as they are, so a file edited by hand or run through DecodeIniFile
    // still reads correctly.
    return IsEncodedIniValue(stored) ? DecodeIniValue(stored) : stored;
}

void MFun::SetConfigValue(const QString &key, const QString &value)
{
    IniFile ini(AppGlobals::instance().userIniPath);
    ini.settings().setValue(key, CodeIniValue(value));
}

bool MFun::HasConfigValue(const QString &key)
{
    IniFile ini(AppGlobals::instance().userIniPath);
    return ini.settings().contains(key);
}

void MFun::RemoveConfigValue(const QString &key)
{
    IniFile ini(AppGlobals::instance().userIniPath);
    ini.settings().remove(key);
}

void MFun::EncodeIniFile(const QString &path)
{
    IniFile ini(path);
    // allKeys returns its own list, so writing values inside the loop does not disturb the
    // iteration.
    for (const QString &key : ini.settings().allKeys()) {
        const QString stored = ini.storedText(key);
        // Values already encoded are skipped. This keeps a second run from encoding them twice and
        // lets a half-converted file be finished.
        if (!IsEncodedIniValue(stored))
            ini.settings().setValue(key, EncodeIniValue(stored));
    }
}

void MFun::DecodeIniFile(const QString &path)
{
    IniFile ini(path);
    for (const QString &key : ini.settings().allKeys()) {
        const QString stored = ini.storedText(key);
        if (IsEncodedIniValue(stored))
            ini.settings().setValue(key, DecodeIniValue(stored));
    }
}

// The source wins where both files have a key, and keys found only in the target stay. Values are
// compared and copied in stored form, without decoding, so encoded ones arrive encoded; equal ones
// are not written again.
void MFun::MergeIniFile(const QString &from, const QString &to)
{
    IniFile source(from);
    IniFile target(to);
    for (const QString &key : source.settings().allKeys()) {
        const QString stored = source.storedText(key);
        if (!target.settings().contains(key) || target.storedText(key) != stored)
            target.settings().setValue(key, stored);
    }
}

bool MFun::ConvertIniFile() { return ConvertIniFile(QCoreApplication::arguments()); }
bool MFun::ScrambleFeatureFile() { return ScrambleFeatureFile(QCoreApplication::arguments()); }

// The path is the first argument after a mode switch that is not itself one of the four spellings;
// anything before the switch, such as the program name, is ignored. The spellings are
// case-sensitive here.
bool MFun::ConvertIniFile(const QStringList &arguments)
{
    bool decode = false;
    bool encode = false;
    QString path;
    for (const QString &arg : arguments) {
        // Only the exact switch spellings are excluded, not everything with a leading '/', because
        // an absolute path on this platform starts with that character too.
        if ((decode || encode) && path.isEmpty() && arg != "/decini" && arg != "-decini" &&
            arg != "/encini" && arg != "-encini") {
            path = arg;
            continue;
        }
        if (arg == "/decini" || arg == "-decini")
            decode = true;
        else if (arg == "/encini" || arg == "-encini")
            encode = true;
    }
    // Decoding is tested first, so it wins when both switches are given.
    if (decode && !path.isEmpty()) {
        DecodeIniFile(path);
        return true;
    }
    if (encode && !path.isEmpty()) {
        EncodeIniFile(path);
        return true;
    }
    return false;
}

static QByteArray featureKey()
{
    // The same passphrase the engine reads: the build's, unless a test build names another.
    const QByteArray test = fmplat::TestSettingBytes(fmplat::TestSetting::FeaturePassphrase);
    // MD5 gives 16 bytes, which is why both loops below take the key index modulo 16. Data can
    // only be restored with the passphrase it was scrambled with.
    return QCryptographicHash::hash(test.isEmpty() ? QByteArray(FM_FEATURE_PASSPHRASE) : test, QCryptographicHash::Md5);
}

// The bits pushed out at one end return at the other: rotl8(0x81, 1) gives 0x03, and rotr8(0x03,
// 1) gives 0x81 again.
static quint8 rotl8(quint8 v, int n) { n &= 7; return n ? static_cast<quint8>((v << n) | (v >> (8 - n))) : v; }
static quint8 rotr8(quint8 v, int n) { n &= 7; return n ? static_cast<quint8>((v >> n) | (v << (8 - n))) : v; }

// Each byte is XORed with its key byte and then rotated left by its position plus one, modulo 8:
// byte 0 by 1, byte 6 by 7, byte 7 not at all. Two marker bytes go in front, so the result is two
// bytes longer than the input; empty input stays empty.
QByteArray MFun::ScrambleFeatureData(const QByteArray &plain)
{
    if (plain.isEmpty())
        return QByteArray();
    const QByteArray key = featureKey();
    QByteArray out;
    out.reserve(plain.size() + 2);
    out.append(static_cast<char>(0xED));
    out.append(static_cast<char>(0xDD));
    for (int i = 0; i < plain.size(); ++i) {
        const quint8 x = static_cast<quint8>(plain[i]) ^ static_cast<quint8>(key[i % 16]);
        out.append(static_cast<char>(rotl8(x, (i + 1) % 8)));
    }
    return out;
}

QByteArray MFun::UnscrambleFeatureData(const QByteArray &data)
{
    if (data.size() <= 2 || (static_cast<quint8>(data[0]) != 0xED && static_cast<quint8>(data[1]) != 0xDD))
        return data;
    const QByteArray key = featureKey();
    QByteArray out;
    out.reserve(data.size() - 2);
    for (int i = 2; i < data.size(); ++i) {
        // Undoes the steps in reverse order, rotation first and XOR second. The marker shifts
        // every index by two: data[2] is plain byte 0, so it is rotated back by 1 and uses key
        // byte 0, as when it was scrambled.
        const quint8 x = rotr8(static_cast<quint8>(data[i]), (i - 1) % 8);
        out.append(static_cast<char>(x ^ static_cast<quint8>(key[(i - 2) % 16])));
    }
    return out;
}

bool MFun::ScrambleFeatureFile(const QStringList &arguments)
{
    bool scramble = false;
    bool unscramble = false;
    QString input;
    QString output;
    int paths = 0; // path arguments still expected after the last mode switch
    for (const QString &arg : arguments) {
        if (arg == "/enc" || arg == "-enc") {
            scramble = true;
            paths = 2;
            continue;
        }
        if (arg == "/dec" || arg == "-dec") {
            unscramble = true;
            paths = 2;
            continue;
        }
        // For "/enc a b" the counter goes 2, 1, 0: "a" is the input, "b" the output, and further
        // arguments are ignored. Another mode switch starts the count again, so its paths replace
        // the earlier ones.
        if (paths == 2) {
            input = arg;
            paths = 1;
        } else if (paths == 1) {
            output = arg;
            paths = 0;
        }
    }
    if ((!scramble && !unscramble) || input.isEmpty() || output.isEmpty())
        return false;

    QByteArray data;
    QFile in(input);
    // The input is held in memory before the output is opened, because Truncate empties that file
    // at once; both paths may therefore name the same file.
    if (in.open(QIODevice::ReadOnly))
        data = in.readAll();
    if (scramble)
        data = ScrambleFeatureData(data);
    if (unscramble)
        data = UnscrambleFeatureData(data);

    QFile out(output);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(data);
    return true;
}
