/*
 * Turns INI text into an ordered list of sections with their entries, and back. load sends a
 * file's bytes through decode to parse, which replaces what the object held, and the lookups then
 * search that list; set builds the list entry by entry and serialize writes it out. Names are
 * compared through same, so case does not matter in a search, while the stored spelling is kept
 * for output.
 */
#include "IniText.h"

#include <QFile>

namespace upwell::check {

namespace {
bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

QString IniText::decode(const QByteArray &bytes)
{
    // The two mark bytes are skipped and the rest is counted in 16-bit units, so an odd byte at
    // the end is dropped: 7 bytes give (7 - 2) / 2 = 2 units.
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xFE)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

bool IniText::parse(const QString &text)
{
    // Cleared first, so refused text leaves no sections; a load that cannot open its file does not
    // get here and keeps the old ones.
    m_sections.clear();
    bool sawContent = false;
    bool sawEntry = false;
    Section *current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        sawContent = true;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // Without a ']' the rest of the line is the name. For "[a]" close is 2, so one
            // character is taken.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            sawEntry = true;
            current = nullptr;
            for (Section &s : m_sections)
                if (same(s.name, name))
                    current = &s;
            if (current == nullptr) {
                m_sections.append(Section {name, {}});
                // Taken after the append, which may move the elements.
                current = &m_sections.last();
            }
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without '=', with nothing before it, or ahead of the first section do not count as
        // entries.
        if (eq <= 0 || current == nullptr)
            continue;
        sawEntry = true;
        const QString key = line.left(eq).trimmed();
        bool present = false;
        for (const auto &e : current->entries)
            present = present || same(e.first, key);
        // The first '=' splits the line, so "a=b=c" stores "b=c" under "a".
        if (!present)
            current->entries.append({key, line.mid(eq + 1).trimmed()});
    }
    // Blank or comment-only text passes with no sections; a lone "hello" fails.
    return sawEntry || !sawContent;
}

bool IniText::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return parse(decode(file.readAll()));
}

const IniText::Section *IniText::find(const QString &section) const
{
    for (const Section &s : m_sections)
        if (same(s.name, section))
            return &s;
    return nullptr;
}

bool IniText::hasSection(const QString &section) const { return find(section) != nullptr; }

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    if (const Section *s = find(section))
        for (const auto &e : s->entries)
            if (same(e.first, key))
                return e.second;
    return std::nullopt;
}

QString IniText::text(const QString &section, const QString &key, const QString &fallback) const
{
    // A key with an empty value gives the empty text, not the fallback.
    return value(section, key).value_or(fallback);
}

long long IniText::integer(const QString &section, const QString &key, long long fallback) const
{
    const std::optional<QString> v = value(section, key);
    if (!v)
        return fallback;
    int i = 0;
    bool negative = false;
    if (i < v->size() && (v->at(i) == QLatin1Char('-') || v->at(i) == QLatin1Char('+')))
        negative = v->at(i++) == QLatin1Char('-');
    long long n = 0;
    for (; i < v->size() && v->at(i).isDigit() && v->at(i).unicode() < 128; ++i) {
        n = n * 10 + (v->at(i).unicode() - '0');
        // Stops once 32 bits are exceeded, long before n could overflow: "99999999999" gives
        // 9999999999.
        if (n > 0xFFFFFFFFLL)
            break;
    }
    return negative ? -n : n;
}

QStringList IniText::sections() const
{
    QStringList out;
    for (const Section &s : m_sections)
        out.append(s.name);
    return out;
}

QStringList IniText::keys(const QString &section) const
{
    QStringList out;
    if (const Section *s = find(section))
        for (const auto &e : s->entries)
            out.append(e.first);
    return out;
}

void IniText::set(const QString &section, const QString &key, const QString &value)
{
    Section *target = nullptr;
    for (Section &s : m_sections)
        if (same(s.name, section))
            target = &s;
    if (target == nullptr) {
        m_sections.append(Section {section, {}});
        target = &m_sections.last();
    }
    for (auto &e : target->entries)
        if (same(e.first, key)) {
            e.second = value;
            return;
        }
    target->entries.append({key, value});
}

QString IniText::serialize() const
{
    QString out;
    for (const Section &s : m_sections) {
        out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const auto &e : s.entries)
            out += e.first + QLatin1Char('=') + e.second + QStringLiteral("\r\n");
    }
    return out;
}

} // namespace upwell::check
