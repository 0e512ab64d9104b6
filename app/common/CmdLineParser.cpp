/*
 * Splits a command line into switches that start with '-' or '/' and may carry a value after a
 * colon. Parse scans the text once from left to right and passes each switch to store, which fills
 * the map. GetVal folds the case of a name just as store does, so both must change together.
 */
#include "CmdLineParser.h"

namespace fm::cmdLine {

CmdLineParser &CmdLineParser::instance()
{
    static CmdLineParser parser(false);
    return parser;
}

void CmdLineParser::store(const QString &name, const QString &value)
{
    // Happens for text such as "-:x", where the colon directly follows the sign.
    if (name.isEmpty())
        return;
    const QString key = m_caseSensitive ? name : name.toLower();
    QString restored = value;
    // Replacing an empty marker would insert text between all characters, hence the test.
    if (!m_marker.isEmpty())
        restored.replace(m_marker, QStringLiteral("\\\""));
    m_map.emplace(key, restored); // never replaces: the first occurrence stays
}

static int nextSwitch(const QString &text, int from)
{
    for (int i = from; i < text.size(); ++i)
        if (text[i] == '-' || text[i] == '/')
            return i;
    return -1;
}

static int nextBlankOrColon(const QString &text, int from)
{
    for (int i = from; i < text.size(); ++i)
        if (text[i] == ' ' || text[i] == ':')
            return i;
    return -1;
}

bool CmdLineParser::Parse(const QString &text)
{
    // A null text leaves earlier results in place, while an empty one clears them and also returns
    // false.
    if (text.isNull())
        return false;
    m_text = text;
    m_marker.clear();
    QString work = text;
    if (work.contains(QStringLiteral("\\\""))) {
        // Escaped quotes must not end a quoted value; they travel as a marker
        // that the text does not contain and come back when a value is stored.
        m_marker = QStringLiteral("@#_@");
        // Grows until unique: "@#_@", then "@@#_@@".
        while (work.contains(m_marker))
            m_marker = "@" + m_marker + "@";
        work.replace(QStringLiteral("\\\""), m_marker);
    }
    m_map.clear();

    int pos = 0;
    while (true) {
        const int sw = nextSwitch(work, pos);
        if (sw < 0 || sw + 1 >= work.size())
            break;
        const int nameStart = sw + 1;
        const int mark = nextBlankOrColon(work, nameStart);
        if (mark < 0) {
            store(work.mid(nameStart), QString());
            break;
        }
        const QString name = work.mid(nameStart, mark - nameStart);
        // A blank, or a colon that ends the text, means a switch without a value.
        if (work[mark] == ' ' || mark + 1 >= work.size()) {
            store(name, QString());
            pos = mark + 1;
            if (pos >= work.size())
                break;
            continue;
        }
        // A ':' with a value after it.
        int valueStart = mark + 1;
        int end;
        // A quoted value may hold blanks. An unquoted one ends only at a blank, so
        // "-source:/dev/sdb" yields "/dev/sdb" and its slashes start no switches.
        if (work[valueStart] == '"') {
            ++valueStart;
            end = work.indexOf('"', valueStart);
        } else {
            end = work.indexOf(' ', valueStart);
        }
        // Without a closing quote or blank, the rest of the text is the value.
        if (end < 0) {
            store(name, work.mid(valueStart));
            break;
        }
        store(name, work.mid(valueStart, end - valueStart));
        pos = end + 1;
        if (pos >= work.size())
            break;
    }
    return !m_map.empty();
}

CmdLineParser::Map::const_iterator CmdLineParser::GetVal(const QString &name) const
{
    // Compare the result with end() before using it.
    return m_map.find(m_caseSensitive ? name : name.toLower());
}

} // namespace fm::cmdLine
