// The general command-line parser: keeps every switch of the process's command
// line for later queries ("source", and switches other programs add).
#pragma once

#include <map>
#include <QString>

namespace fm::cmdLine {

class CmdLineParser {
public:
    using Map = std::map<QString, QString>;

    explicit CmdLineParser(bool caseSensitive = false) : m_caseSensitive(caseSensitive) {}
    virtual ~CmdLineParser() = default;

    // The process-wide parser (names in lower case).
    static CmdLineParser &instance();

    // False for a null text; otherwise true when at least one switch was stored.
    bool Parse(const QString &text);
    Map::const_iterator GetVal(const QString &name) const;
    Map::const_iterator end() const { return m_map.end(); }
    const Map &values() const { return m_map; }
    const QString &text() const { return m_text; }

private:
    void store(const QString &name, const QString &value);

    QString m_text;
    QString m_marker;
    Map m_map;
    bool m_caseSensitive;
};

} // namespace fm::cmdLine
