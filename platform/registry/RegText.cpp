/*
 * Converts between registry editor text and the registry. Import first joins continued hex lines,
 * then works line by line: a key line sets the hive and key, and the value lines below it write
 * there through parseData. Export walks the tree depth first, writing a key's values before its
 * sub-keys, with dataText choosing the form of each value. What dataText and quoted write is meant
 * for parseData and readQuoted, so a change to one side needs its match on the other.
 */
#include "registry/RegText.h"

#include "registry/RegKey.h"

#include <QRegularExpression>
#include <QStringList>

namespace fmplat::reg {
namespace {

const char kHeader[] = "Windows Registry Editor Version 5.00";

// "HKLM\Software\A" gives LocalMachine and "Software\A". A root name alone gives an empty key,
// which the import refuses.
bool splitRoot(const QString &full, Hive *hive, QString *key)
{
    const int sep = full.indexOf('\\');
    if (!ParseHiveName(sep < 0 ? full : full.left(sep), hive))
        return false;
    *key = sep < 0 ? QString() : full.mid(sep + 1);
    return true;
}

// A quoted text starting at pos (at the opening quote); pos ends after the
// closing quote. False when the quote is not closed.
bool readQuoted(const QString &line, int *pos, QString *out)
{
    out->clear();
    for (int i = *pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        // A backslash makes the next character literal, so an escaped quote does not end the text.
        // There are no letter escapes: \n is just "n".
        if (c == '\\' && i + 1 < line.size()) {
            out->append(line[++i]);
        } else if (c == '"') {
            *pos = i + 1;
            return true;
        } else {
            out->append(c);
        }
    }
    return false;
}

QString quoted(const QString &text)
{
    QString t = text;
    // Backslashes are doubled first; the other way round, those put before the quotes would be
    // doubled too.
    t.replace("\\", "\\\\").replace("\"", "\\\"");
    return "\"" + t + "\"";
}

bool parseData(const QString &text, Value *v, bool *remove, QString *why)
{
    *remove = false;
    if (text == "-") {
        *remove = true;
        return true;
    }
    if (text.startsWith('"')) {
        int pos = 0;
        QString s;
        // Anything left after the closing quote is refused as well.
        if (!readQuoted(text, &pos, &s) || pos != text.size()) {
            *why = "unterminated text";
            return false;
        }
        *v = StringValue(s);
        return true;
    }
    if (text.startsWith("dword:", Qt::CaseInsensitive)) {
        bool ok = false;
        const uint32_t d = text.mid(6).toUInt(&ok, 16);
        // The length is 6 for "dword:" plus 8 digits, so a short form such as "dword:1f" is
        // refused although it is a valid number.
        if (!ok || text.size() != 14) {
            *why = "dword needs eight hexadecimal digits";
            return false;
        }
        *v = DwordValue(d);
        return true;
    }
    // The number in brackets is the value type in hexadecimal; plain "hex:" means binary.
    static const QRegularExpression hexRe("^hex(?:\\(([0-9a-fA-F]+)\\))?:(.*)$");
    const QRegularExpressionMatch m = hexRe.match(text);
    if (!m.hasMatch()) {
        *why = "unknown value form";
        return false;
    }
    bool ok = true;
    v->type = m.captured(1).isEmpty() ? kRegBinary : m.captured(1).toUInt(&ok, 16);
    v->data.clear();
    const QString bytes = m.captured(2).trimmed();
    // An empty list is a value without data. Splitting it would give one empty piece, which the
    // byte check refuses.
    if (!bytes.isEmpty()) {
        for (const QString &b : bytes.split(',')) {
            bool byteOk = false;
            const uint x = b.trimmed().toUInt(&byteOk, 16);
            if (!byteOk || x > 0xFF || b.trimmed().size() > 2) {
                *why = "bad byte \"" + b.trimmed() + "\"";
                return false;
            }
            v->data.append(static_cast<char>(x));
        }
    }
    return ok;
}

QString dataText(const Value &v)
{
    // Text form needs whole two-byte characters and a zero terminator, because StringValue adds
    // that terminator again on import; other data goes out as hex.
    if (v.type == kRegSz && v.data.size() % 2 == 0 && v.data.endsWith(QByteArray(2, '\0'))) {
        QString text;
        bool clean = true;
        // Stops before the terminator: the bytes 41 00 00 00 give "A", and a terminator alone
        // gives an empty text.
        for (int i = 0; i + 3 < v.data.size(); i += 2) {
            const char16_t c = static_cast<char16_t>(static_cast<quint8>(v.data[i]) |
                                                     (static_cast<quint8>(v.data[i + 1]) << 8));
            // A zero inside the text, or a second terminator, sends the value to the hex form,
            // where all its bytes are kept.
            if (c == 0)
                clean = false;
            text.append(QChar(c));
        }
        if (clean)
            return quoted(text);
    }
    // The lowest byte comes first: 10 00 00 00 is written as dword:00000010. A dword of another
    // size falls through to hex.
    if (v.type == kRegDword && v.data.size() == 4) {
        uint32_t d = 0;
        for (int i = 0; i < 4; ++i)
            d |= static_cast<uint32_t>(static_cast<quint8>(v.data[i])) << (8 * i);
        return QString("dword:%1").arg(d, 8, 16, QChar('0'));
    }
    QStringList bytes;
    for (char c : v.data)
        bytes << QString("%1").arg(static_cast<quint8>(c), 2, 16, QChar('0'));
    // The type is written in base 16, as parseData reads it.
    const QString prefix = v.type == kRegBinary ? QString("hex:") : QString("hex(%1):").arg(v.type, 0, 16);
    return prefix + bytes.join(',');
}

void exportKey(Hive hive, const QString &key, View view, QString *out)
{
    // A hive's own root holds no values of ours: only its keys are written.
    if (!key.isEmpty())
        *out += "\n[" + HiveName(hive) + "\\" + key + "]\n";
    for (const QString &name : key.isEmpty() ? QStringList() : ValueNames(hive, key, view)) {
        Value v;
        // Names and values are read in separate calls, so a value removed in between is passed
        // over.
        if (!GetValue(hive, key, name, &v, view))
            continue;
        *out += (name.isEmpty() ? QString("@") : quoted(name)) + "=" + dataText(v) + "\n";
    }
    for (const QString &sub : SubKeys(hive, key, view))
        exportKey(hive, key.isEmpty() ? sub : key + "\\" + sub, view, out);
}

} // namespace

bool ImportRegText(const QString &text, View view, bool isVolatile, QString *error)
{
    // Hex lists may continue on the next line after a trailing backslash.
    QStringList lines;
    QString pending;
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The joined line goes through the test below again, so a list may run over many lines:
        // "hex:01,\" followed by "  02" becomes "hex:01,02".
        if (!pending.isEmpty()) {
            line = pending + line.trimmed();
            pending.clear();
        }
        // Asking for "=hex" keeps other lines that end in a backslash, such as comments, from
        // swallowing the next one.
        if (line.endsWith('\\') && line.contains("=hex", Qt::CaseInsensitive)) {
            pending = line.chopped(1);
            continue;
        }
        lines << line;
    }
    // Text that ends in the middle of a list is still parsed; a comma left at its end is then
    // refused as a bad byte.
    if (!pending.isEmpty())
        lines << pending;

    Hive hive = Hive::LocalMachine;
    QString key;
    bool inKey = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        auto fail = [&](const QString &why) {
            if (error)
                *error = QString("line %1: %2").arg(n + 1).arg(why);
            return false;
        };
        if (line.isEmpty() || line.startsWith(';') || line == kHeader || line == "REGEDIT4")
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return fail("key line without \"]\"");
            const bool remove = line.startsWith("[-");
            // Cuts off the brackets and the minus: "[-HKLM\A]" has 9 characters, and the 6 from
            // position 2 are "HKLM\A".
            const QString full = line.mid(remove ? 2 : 1, line.size() - (remove ? 3 : 2));
            // Refusing an empty key keeps a line such as "[-HKLM]" from naming a whole hive.
            if (!splitRoot(full, &hive, &key) || key.isEmpty())
                return fail("unknown root key in \"" + full + "\"");
            if (remove) {
                // The result is not looked at, so removing a missing tree is no error. inKey is
                // cleared because SetValue creates missing keys, and a value line below would
                // bring the removed key back.
                DeleteTree(hive, key, view);
                inKey = false;
            } else {
                if (!KeyExists(hive, key, view) && !CreateKey(hive, key, view, isVolatile))
                    return fail("cannot create \"" + full + "\"");
                inKey = true;
            }
            continue;
        }
        if (!inKey)
            return fail("value line outside a key");
        QString name;
        int pos = 0;
        // '@' stands for the default value, whose name is empty, so name stays as it is.
        if (line.startsWith('@')) {
            pos = 1;
        } else if (!line.startsWith('"') || !readQuoted(line, &pos, &name)) {
            return fail("value name must be quoted");
        }
        // pos is just behind the name, and the '=' must follow without a blank; blanks after it
        // are trimmed.
        if (pos >= line.size() || line[pos] != '=')
            return fail("\"=\" missing after the value name");
        Value v;
        bool remove = false;
        QString why;
        if (!parseData(line.mid(pos + 1).trimmed(), &v, &remove, &why))
            return fail(why);
        // As with trees, removing a missing value is no error.
        if (remove)
            DeleteValue(hive, key, name, view);
        else if (!SetValue(hive, key, name, v, view))
            return fail("cannot write the value");
    }
    return true;
}

QString ExportRegText(Hive hive, const QString &key, View view)
{
    // A missing key gives no header either, so a caller can tell it from an existing key without
    // content. An empty key stands for the whole hive and is not checked.
    if (!key.isEmpty() && !KeyExists(hive, key, view))
        return QString();
    QString out = kHeader;
    out += "\n";
    exportKey(hive, key, view, &out);
    return out;
}

} // namespace fmplat::reg
