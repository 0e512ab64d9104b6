/*
 * Reads INI text into nested maps of sections and keys, answers lookups from them and writes them
 * back. File loads pass a size check and DecodeText before a class-specific line parser fills the
 * map; lookups fold the names again and search that map. Saving goes through serialize, encodeText
 * and writeWhole, so a saved file holds what the map holds: names in lower case and sorted order,
 * without the comments or layout of the source.
 */
#include "Ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace fm::ini {
namespace {

// Names compare as the Windows programs compare them: only A-Z fold.
QString asciiLower(const QString &text)
{
    // 'A' (65) becomes 'a' (97). Letters outside A-Z keep their case, so names that differ in an
    // accented capital remain two names.
    QString out = text;
    for (QChar &c : out)
        if (c >= QChar('A') && c <= QChar('Z'))
            c = QChar(c.unicode() + 32);
    return out;
}

// Strips the space character alone; tabs stay. Text made of spaces ends with b equal to e and
// gives an empty string.
QString trimSpaces(const QString &text)
{
    int b = 0, e = text.size();
    while (b < e && text[b] == QChar(' '))
        ++b;
    while (e > b && text[e - 1] == QChar(' '))
        --e;
    return text.mid(b, e - b);
}

// The whole file, or nothing when it is missing, too large or reads short.
bool readCapped(const QString &path, QByteArray *out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    // A file of exactly kMaxIniBytes still passes. After a short read *out holds the partial
    // bytes, so callers must look at the result first.
    if (size < 0 || size > kMaxIniBytes)
        return false;
    *out = f.read(size);
    return out->size() == size;
}

// The two encodings with a byte-order mark get it here, since EncodeUtf16Le adds none. For an
// unknown code the result is empty and *ok is false.
QByteArray encodeText(const QString &text, int encoding, bool *ok)
{
    *ok = true;
    switch (encoding) {
    case kAnsi:
        return text.toUtf8();
    case kUtf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case kUtf16Le:
        return QByteArray("\xFF\xFE", 2) + EncodeUtf16Le(text);
    default:
        *ok = false;
        return {};
    }
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(). Leaving before
    // that keeps the old file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}

// Walks std::map, so sections and keys come out sorted by name and not in the order they were
// read. A section without keys still gets its header line.
QString serialize(const SectionMap &sections)
{
    QString out;
    for (const auto &[name, keys] : sections) {
        out += QLatin1Char('[') + name + QStringLiteral("]\r\n");
        for (const auto &[key, value] : keys)
            out += key + QLatin1Char('=') + value + QStringLiteral("\r\n");
    }
    return out;
}

// Parses like ToInt's description and yields 0 when no digit is found; "12ab" gives 12.
template <typename T> T toIntegral(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QChar('-') || text[i] == QChar('+')))
        negative = text[i++] == QChar('-');
    // Accumulate negatively so the most negative value fits; saturate like wcstol.
    T value = 0;
    constexpr T minValue = std::numeric_limits<T>::min();
    for (; i < n && text[i] >= QChar('0') && text[i] <= QChar('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        // Tests before multiplying, because signed overflow is undefined. For 32 bits and value
        // -214748364, a next digit 9 makes the bound -214748363 and saturates, while 8 passes and
        // lands exactly on the minimum.
        if (value < (minValue + digit) / 10) {
            value = minValue;
            while (i + 1 < n && text[i + 1].isDigit())
                ++i;
            return negative ? minValue : std::numeric_limits<T>::max();
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The minimum has no positive counterpart, so the text "2147483648" becomes 2147483647 instead
    // of being negated.
    return value == minValue ? std::numeric_limits<T>::max() : T(-value);
}

// The value of section/key in a map with lower-cased names; null when absent.
const QString *lookup(const SectionMap &sections, const QString &section, const QString &key)
{
    // Folds the requested names as the stored ones were folded. The pointer leads into the map
    // itself and must not be kept across a clear or reload.
    const auto s = sections.find(asciiLower(section));
    if (s == sections.end())
        return nullptr;
    const auto k = s->second.find(asciiLower(key));
    return k == s->second.end() ? nullptr : &k->second;
}

} // namespace

QString DecodeText(const QByteArray &bytes, int encoding)
{
    // An odd last byte is dropped by the division. Codes other than kUtf16Le are read as UTF-8.
    if (encoding == kUtf16Le)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    return QString::fromUtf8(bytes);
}

QByteArray EncodeUtf16Le(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    // Bytes are split by hand, low one first, so the result does not depend on the machine's byte
    // order: 'A' gives 41 00.
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

int32_t ToInt(const QString &text) { return toIntegral<int32_t>(text); }
int64_t ToInt64(const QString &text) { return toIntegral<int64_t>(text); }

// ---- KIniWrapper ----

bool KIniWrapper::LoadFile(const QString &path, int encoding, bool createIfMissing)
{
    // For a missing file this makes the folders and an empty file, and the result says whether
    // that file could be opened. Nothing is parsed on this path.
    if (createIfMissing && !QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    }
    // Clearing comes before the read, so a failed read leaves no old entries behind.
    m_sections.clear();
    QByteArray bytes;
    if (!readCapped(path, &bytes))
        return false;
    QString text = DecodeText(bytes, encoding);
    // CRLF becomes two line ends; the empty line between them is skipped by parseLine. A lone CR
    // ends a line too.
    text.replace(QChar('\r'), QChar('\n'));
    Parse(text); // a bad line keeps what came before it; callers that care parse themselves
    return true;
}

// Text before the first '[' is ignored, which also passes over a leading byte-order mark. The map
// is not cleared here, so entries are added to those already present, and text without '[' is
// refused.
bool KIniWrapper::Parse(const QString &text)
{
    const int start = text.indexOf(QChar('['));
    if (start < 0)
        return false;
    int pos = start;
    while (pos < text.size()) {
        int end = text.indexOf(QChar('\n'), pos);
        end = end < 0 ? text.size() : end + 1;
        if (!parseLine(text.mid(pos, end - pos)))
            return false;
        pos = end;
    }
    return true;
}

// Handles one line, and false makes Parse stop. A line without '=' is an error, so a plain remark
// such as "; note" ends the parse.
bool KIniWrapper::parseLine(QString line)
{
    line = trimSpaces(line.trimmed());
    if (line.isEmpty())
        return true;
    // A header only changes m_current. The section enters the map with its first key, so an empty
    // section leaves no trace.
    if (line.startsWith(QChar('[')) && line.endsWith(QChar(']')) && line.size() >= 2) {
        const QString name = trimSpaces(line.mid(1, line.size() - 2));
        if (name.isEmpty())
            return false;
        m_current = name;
        return true;
    }
    // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c".
    const int eq = line.indexOf(QChar('='));
    if (eq < 0)
        return false;
    QString key = line.left(eq);
    while (key.endsWith(QChar(' ')))
        key.chop(1);
    if (key.isEmpty())
        return false;
    QString value = line.mid(eq + 1);
    while (value.startsWith(QChar(' ')))
        value.remove(0, 1);
    return SetString(m_current, key, value);
}

bool KIniWrapper::Serialize(QString *out) const
{
    *out = serialize(m_sections);
    return true;
}

QString KIniWrapper::GetString(const QString &section, const QString &key) const
{
    // An absent key and an empty value look the same to the caller, and GetInt turns both into 0.
    const QString *value = lookup(m_sections, section, key);
    return value ? *value : QString();
}

int32_t KIniWrapper::GetInt(const QString &section, const QString &key) const { return ToInt(GetString(section, key)); }
int64_t KIniWrapper::GetInt64(const QString &section, const QString &key) const
{
    return ToInt64(GetString(section, key));
}

bool KIniWrapper::SetString(const QString &section, const QString &key, const QString &value)
{
    // Creates the section and key when needed and overwrites an existing value, which is how the
    // last duplicate wins in Parse.
    m_sections[asciiLower(section)][asciiLower(key)] = value;
    return true;
}

void KIniWrapper::SetInt(const QString &section, const QString &key, int32_t value)
{
    SetString(section, key, QString::number(value));
}

void KIniWrapper::SetInt64(const QString &section, const QString &key, int64_t value)
{
    SetString(section, key, QString::number(qlonglong(value)));
}

bool KIniWrapper::SaveFile(const QString &path, int encoding) const
{
    bool known = false;
    const QByteArray bytes = encodeText(serialize(m_sections), encoding, &known);
    // An unknown encoding leaves an empty file, and that is not a success.
    return writeWhole(path, bytes) && known;
}

// ---- KIniReader ----

bool KIniReader::Load(const QString &path)
{
    // The checks run before m_sections is cleared, so a file that is missing, empty, too large or
    // read short leaves earlier entries in place.
    if (path.isEmpty())
        return false;
    m_path = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (size < 1 || size > kMaxIniBytes)
        return false;
    const QByteArray bytes = f.read(size);
    if (bytes.size() != size)
        return false;
    // The mark FF FE selects UTF-16 and is cut off before decoding. m_unicode remembers the choice
    // so that Save writes the same encoding.
    m_unicode = size > 1 && bytes.startsWith("\xFF\xFE");
    m_sections.clear();
    parse(m_unicode ? DecodeText(bytes.mid(2), kUtf16Le) : DecodeText(bytes, kAnsi));
    m_loaded = true;
    return true;
}

// Fills the map from memory and sets no path, so Save returns false unless Load was given one
// before.
bool KIniReader::LoadText(const QByteArray &ansiText)
{
    m_sections.clear();
    parse(DecodeText(ansiText, kAnsi));
    m_loaded = true;
    return true;
}

// Collects keys until the next header or the end of the text, then stores them under the section
// name. Text without a header stores nothing.
void KIniReader::parse(const QString &text)
{
    bool haveSection = false;
    QString sectionName;
    KeyMap keys;
    auto store = [&] {
        // A second block of the same name is dropped whole.
        m_sections.emplace(asciiLower(sectionName), keys);
        keys.clear();
    };
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.size() >= 2 && line.startsWith(QChar('[')) && line.endsWith(QChar(']'))) {
            if (haveSection)
                store();
            haveSection = true;
            sectionName = line.mid(1, line.size() - 2);
            continue;
        }
        const int eq = line.indexOf(QChar('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        // A ';' left of the '=' drops the line, so ";a=1" is skipped, while "a=1;2" keeps the
        // value "1;2".
        if (key.contains(QChar(';')))
            continue;
        // emplace leaves an existing key alone: after "a=1", a line "A=2" in the same block
        // changes nothing.
        keys.emplace(asciiLower(key.trimmed()), line.mid(eq + 1).trimmed());
    }
    // The last section has no header after it to trigger the store.
    if (haveSection)
        store();
}

const QString *KIniReader::find(const QString &section, const QString &key) const
{
    // Stored keys were trimmed in parse, so the requested names are trimmed to match.
    return m_loaded ? lookup(m_sections, section.trimmed(), key.trimmed()) : nullptr;
}

int32_t KIniReader::GetInt(const QString &section, const QString &key, int32_t defaultValue) const
{
    const QString *value = find(section, key);
    // The default stands in for an absent key only. A value that is present but has no digits
    // gives 0.
    return value ? ToInt(*value) : defaultValue;
}

int KIniReader::GetString(const QString &section, const QString &key, const QString &, char16_t *buffer,
                          int capacity) const
{
    if (!m_loaded || !buffer || capacity <= 0)
        return 0;
    std::fill(buffer, buffer + capacity, u'\0');
    const QString *value = find(section, key);
    if (!value)
        return 0;
    // One place is kept for the terminating zero: a value of 10 characters in a buffer of 4 is cut
    // to 3.
    const int n = std::min<int>(value->size(), capacity - 1);
    std::copy_n(reinterpret_cast<const char16_t *>(value->utf16()), n, buffer);
    return n;
}

bool KIniReader::Save() const
{
    bool known = false;
    const QString text = serialize(m_sections);
    const QByteArray bytes = m_unicode ? encodeText(text, kUtf16Le, &known) : encodeText(text, kAnsi, &known);
    // The path test comes first, so nothing is written for a reader filled by LoadText alone.
    return !m_path.isEmpty() && writeWhole(m_path, bytes);
}

// ---- KIniParser ----

bool KIniParser::LoadFile(const QString &path, int encoding)
{
    m_sections.clear();
    QByteArray bytes;
    // Files under 3 bytes are refused. The map was cleared above, so a failed read leaves it
    // empty.
    if (!readCapped(path, &bytes) || bytes.size() < 3)
        return false;
    QString text = DecodeText(bytes, encoding);
    text.replace(QChar('\r'), QChar('\n'));
    if (text.isEmpty())
        return false;
    return Parse(text);
}

// Starts at the first '[' and stops with false at the first line lacking a key, such as "note" or
// "=5". Entries stored before that line stay in the map.
bool KIniParser::Parse(const QString &text)
{
    const int start = text.indexOf(QChar('['));
    if (start < 0)
        return false;
    QString section;
    int pos = start;
    while (pos < text.size()) {
        int end = text.indexOf(QChar('\n'), pos);
        end = end < 0 ? text.size() : end + 1;
        const QString line = text.mid(pos, end - pos).trimmed();
        pos = end;
        if (line.isEmpty())
            continue;
        if (line.size() >= 2 && line.startsWith(QChar('[')) && line.endsWith(QChar(']'))) {
            // The name is folded once here because the entries below go straight into the map;
            // lookup folds the requested name the same way.
            section = asciiLower(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const int eq = line.indexOf(QChar('='));
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
        if (key.isEmpty())
            return false;
        // Assignment replaces an earlier value, so of "a=1" and "A=2" in one section the 2
        // remains.
        m_sections[section][asciiLower(key)] = line.mid(eq + 1).trimmed();
    }
    return true;
}

int32_t KIniParser::GetInt(const QString &section, const QString &key) const { return ToInt(GetString(section, key)); }

QString KIniParser::GetString(const QString &section, const QString &key) const
{
    const QString *value = lookup(m_sections, section, key);
    return value ? *value : QString();
}

} // namespace fm::ini
