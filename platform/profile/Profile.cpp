/*
 * Reads an INI file whole into a list of classified lines, answers lookups from that list, and for
 * a write changes the list and stores all its lines again. Each lookup and each write loads the
 * file afresh, so no state lives between calls. A line keeps its text beside the parsed name and
 * value, which is how comments and unknown lines survive a rewrite. WriteString holds the lock
 * file from before its load until after its save; readers take no lock and rely on the file being
 * replaced whole.
 */
#include "profile/Profile.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace fmplat::profile {
namespace {

// Only text is written back; name and value serve the lookups. To change a line, build a new one
// with classify so that the three stay in step.
struct Line {
    QString text;
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;  // section or key name, trimmed
    QString value; // the stored value text, trimmed
};

// eol and utf16 are noted by load so that save can write the same form again; the defaults apply
// to a file that does not exist yet.
struct Document {
    QList<Line> lines;
    QString eol = "\n";
    bool utf16 = false;
};

Line classify(const QString &text)
{
    Line line;
    line.text = text;
    const QString t = text.trimmed();
    if (t.startsWith('[')) {
        // The text starts with '[', so a found ']' is at 1 or later. An unclosed heading stays
        // Other, even with a '=' in it, and text after the ']' is ignored.
        const int end = t.indexOf(']');
        if (end > 0) {
            line.kind = Line::Section;
            line.name = t.mid(1, end - 1).trimmed();
        }
        return line;
    }
    const int eq = t.indexOf('=');
    // Only the first '=' splits: "a = b=c" gives the name "a" and the value "b=c". A line that
    // starts with '=' has no name and stays Other.
    if (eq > 0) {
        line.kind = Line::Entry;
        line.name = t.left(eq).trimmed();
        line.value = t.mid(eq + 1).trimmed();
    }
    return line;
}

// A file that cannot be opened gives an empty document, so lookups fall back to the default and a
// write starts a new file.
Document load(const QString &file)
{
    Document doc;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return doc;
    const QByteArray data = f.readAll();
    QString text;
    if (data.startsWith("\xff\xfe")) {
        doc.utf16 = true;
        // Skips the two-byte mark; the division drops an odd last byte.
        text = QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData() + 2), (data.size() - 2) / 2);
    } else {
        text = QString::fromUtf8(data.startsWith("\xef\xbb\xbf") ? data.mid(3) : data);
    }
    // Must be asked before the next step removes the evidence. A single "\r\n" decides for the
    // whole file.
    if (text.contains("\r\n"))
        doc.eol = "\r\n";
    // The pairs go first: replacing '\r' alone first would turn each "\r\n" into two line ends and
    // add blank lines.
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = text.split('\n');
    // Text that ends in a line end splits into one empty piece too many. Since save ends each line
    // with eol, keeping it would add a blank line on every write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &l : lines)
        doc.lines << classify(l);
    return doc;
}

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The line range [begin, end) of the first section named `section` (its
// heading included); begin is -1 when there is none.
void sectionRange(const Document &doc, const QString &section, int *begin, int *end)
{
    *begin = -1;
    *end = -1;
    for (int i = 0; i < doc.lines.size(); ++i) {
        if (doc.lines[i].kind != Line::Section)
            continue;
        // Any next heading ends the section, also one of the same name, so repeated sections are
        // not merged.
        if (*begin >= 0) {
            *end = i;
            return;
        }
        if (same(doc.lines[i].name, section))
            *begin = i;
    }
    if (*begin >= 0)
        *end = doc.lines.size();
}

// Leaves *value alone when nothing is found. With no such section both bounds are -1 and the loop
// does not run.
bool findEntry(const Document &doc, const QString &section, const QString &key, QString *value)
{
    int begin, end;
    sectionRange(doc, section, &begin, &end);
    for (int i = begin + 1; begin >= 0 && i < end; ++i) {
        if (doc.lines[i].kind == Line::Entry && same(doc.lines[i].name, key)) {
            *value = UnescapeValue(doc.lines[i].value);
            return true;
        }
    }
    return false;
}

bool save(const QString &file, const Document &doc)
{
    QString text;
    for (const Line &l : doc.lines)
        text += l.text + doc.eol;
    // QSaveFile writes to a temporary file and commit renames it over the target, so a failure on
    // the way leaves the old file as it was.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray data;
    if (doc.utf16) {
        data = "\xff\xfe";
        data.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    } else {
        data = text.toUtf8();
    }
    // A short write skips the commit, and the temporary file is then discarded.
    return f.write(data) == data.size() && f.commit();
}

} // namespace

QString EscapeValue(const QString &value)
{
    QString out;
    bool quote = false;
    // Set after \x and \0, because a hex digit right behind them could be read as part of the
    // escape. It stays set across a run of such digits: the characters 1, 'A', 'B' become
    // \x1\x41\x42, and the first other character clears it.
    bool escapeNextIfHex = false;
    for (QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quote = true;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (escapeNextIfHex && hex) {
            out += "\\x" + QString::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0': out += "\\0"; escapeNextIfHex = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\': out += '\\'; out += qc; break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QString::number(c, 16);
                escapeNextIfHex = true;
            } else {
                out += qc;
            }
        }
    }
    // QSettings gives a leading '@' a meaning of its own, as in @ByteArray(...), so a plain "@x"
    // is stored as "@@x".
    if (value.startsWith('@'))
        out.prepend('@');
    // Blanks at either end need the quotes because classify trims the stored value; without them "
    // a" would come back as "a".
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

QString UnescapeValue(const QString &stored)
{
    QString s = stored;
    // One pair of single quotes around the whole value goes, as Windows drops it.
    if (s.size() >= 2 && s.startsWith('\'') && s.endsWith('\''))
        return s.mid(1, s.size() - 2);
    if (s.startsWith("@@"))
        s.remove(0, 1);
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '"')
            continue; // quotes only group: they are not part of the value
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const QChar e = s[++i];
        switch (e.unicode()) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case '0': out += QChar(0); break;
        case '"':
        case '\\':
        case '\'':
        case '?': out += e; break;
        case 'x': {
            int j = i + 1;
            uint code = 0;
            // Takes at most four digits, so the code fits one UTF-16 unit: \x00412 gives 'A' and
            // then a plain '2'.
            while (j < s.size() && j < i + 5 && isxdigit(s[j].toLatin1())) {
                code = code * 16 + static_cast<uint>(QString(s[j]).toUInt(nullptr, 16));
                ++j;
            }
            if (j == i + 1) {
                out += "\\x"; // not an escape after all: kept as written
            } else {
                out += QChar(static_cast<char16_t>(code));
                // j is already past the last digit, and the loop's own ++i steps on from j - 1.
                i = j - 1;
            }
            break;
        }
        default: // an unknown escape stays as written (a Windows path such as C:\Data)
            out += '\\';
            out += e;
        }
    }
    return out;
}

uint32_t GetString(const QString &section, const QString &key, const QString &defaultValue, QString *out,
                   uint32_t capacity, const QString &file)
{
    QString value = GetString(section, key, defaultValue, file);
    // Handled first because capacity - 1 would wrap to the largest number and nothing would be
    // cut.
    if (capacity == 0) {
        if (out)
            out->clear();
        return 0;
    }
    // One place is kept for the terminator: "abcdef" with capacity 4 gives "abc" and returns 3,
    // also when out is null.
    if (static_cast<uint32_t>(value.size()) > capacity - 1)
        value.truncate(static_cast<int>(capacity - 1));
    if (out)
        *out = value;
    return static_cast<uint32_t>(value.size());
}

QString GetString(const QString &section, const QString &key, const QString &defaultValue, const QString &file)
{
    QString value;
    if (findEntry(load(file), section, key, &value))
        return value;
    QString d = defaultValue;
    // Only the default loses its trailing blanks here, and only spaces, not tabs; a found value is
    // returned as unescaped.
    while (!d.isEmpty() && d.back() == ' ')
        d.chop(1);
    return d;
}

int GetInt(const QString &section, const QString &key, int defaultValue, const QString &file)
{
    QString value;
    if (!findEntry(load(file), section, key, &value))
        return defaultValue;
    const QString t = value.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        negative = t[i++] == '-';
    // Capping at 0xFFFFFFFF after each digit keeps a long run of digits from overflowing. The
    // ASCII test is needed because isDigit also accepts digits of other scripts. "12abc" gives 12.
    long long n = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
        n = std::min<long long>(n * 10 + (t[i].unicode() - '0'), 0xFFFFFFFFLL);
    // Going through uint32_t wraps as a 32-bit number does: "4294967295" gives -1 and "-5" stays
    // -5.
    return static_cast<int>(static_cast<uint32_t>(negative ? -n : n));
}

QStringList SectionNames(const QString &file)
{
    QStringList names;
    for (const Line &l : load(file).lines)
        if (l.kind == Line::Section && !names.contains(l.name, Qt::CaseInsensitive))
            names << l.name;
    return names;
}

// Looks only into the first section of that name, like findEntry, so it lists no key that a lookup
// could not reach.
QStringList KeyNames(const QString &section, const QString &file)
{
    const Document doc = load(file);
    int begin, end;
    sectionRange(doc, section, &begin, &end);
    QStringList names;
    for (int i = begin + 1; begin >= 0 && i < end; ++i)
        if (doc.lines[i].kind == Line::Entry && !names.contains(doc.lines[i].name, Qt::CaseInsensitive))
            names << doc.lines[i].name;
    return names;
}

// The names "a" and "bc" pack into 6 characters, both final terminators included. Capacity 6 takes
// them all and returns 5; capacity 5 keeps "a", a zero and "b", adds two zeros and returns 3.
uint32_t PackNames(const QStringList &names, QString *out, uint32_t capacity)
{
    QString packed;
    for (const QString &n : names)
        packed += n + QChar(0);
    packed += QChar(0);
    // Two terminators do not fit, and capacity - 2 would wrap below.
    if (capacity < 2) {
        if (out)
            out->fill(QChar(0), static_cast<int>(capacity));
        return 0;
    }
    if (static_cast<uint32_t>(packed.size()) <= capacity) {
        if (out)
            *out = packed;
        return static_cast<uint32_t>(packed.size() - 1);
    }
    // Cut: the list ends with two terminators inside the buffer.
    packed.truncate(static_cast<int>(capacity - 2));
    packed += QChar(0);
    packed += QChar(0);
    if (out)
        *out = packed;
    return capacity - 2;
}

bool WriteString(const QString &section, const std::optional<QString> &key, const std::optional<QString> &value,
                 const QString &file)
{
    // The destructor releases the lock on every return, after the save. Loading before taking it
    // would lose what another writer stored in between.
    QLockFile lock(file + ".lock");
    if (!lock.tryLock(30000)) // a writer holds it for milliseconds; a dead one's lock goes stale
        return false;
    Document doc = load(file);
    int begin, end;
    sectionRange(doc, section, &begin, &end);
    if (!key) {
        if (begin < 0)
            return true;
        // An erase shifts the lines behind it, so the range is looked up again each time until no
        // section of that name is left.
        while (begin >= 0) {
            doc.lines.erase(doc.lines.begin() + begin, doc.lines.begin() + end);
            sectionRange(doc, section, &begin, &end);
        }
        return save(file, doc);
    }
    if (!value) {
        bool removed = false;
        // Goes backwards so that a removal does not shift the lines still to be visited. Repeated
        // keys all go, else the second one would come to light.
        for (int i = end - 1; begin >= 0 && i > begin; --i) {
            if (doc.lines[i].kind == Line::Entry && same(doc.lines[i].name, *key)) {
                doc.lines.removeAt(i);
                removed = true;
            }
        }
        return removed ? save(file, doc) : true;
    }
    const Line entry = classify(*key + "=" + EscapeValue(*value));
    if (begin < 0) {
        doc.lines << classify("[" + section + "]") << entry;
        return save(file, doc);
    }
    for (int i = begin + 1; i < end; ++i) {
        if (doc.lines[i].kind == Line::Entry && same(doc.lines[i].name, *key)) {
            // Keeps the key's spelling from the file, not the caller's.
            Line replaced = classify(doc.lines[i].name + "=" + EscapeValue(*value));
            doc.lines[i] = replaced;
            return save(file, doc);
        }
    }
    // With the heading at 0, an entry at 1, blanks at 2 and 3 and the next heading at 4, at goes
    // from 4 to 2. The bound begin + 1 keeps the entry below its heading.
    int at = end;
    while (at > begin + 1 && doc.lines[at - 1].text.trimmed().isEmpty())
        --at; // after the section's last entry, before its trailing blank lines
    doc.lines.insert(at, entry);
    return save(file, doc);
}

} // namespace fmplat::profile
