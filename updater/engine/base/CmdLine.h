// upwell's command line: "-key", "/key", "-key:value", "-key:\"value with blanks\"".
#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace upwell {

class CCmdLineParser {
public:
    explicit CCmdLineParser(bool caseSensitive = false) : m_caseSensitive(caseSensitive) {}
    // True when at least one key was found. The first of two equal keys stays.
    bool Parse(const QString &text);
    bool FindKey(const QString &key) const;
    bool GetValue(const QString &key, QString *value) const;

private:
    QString norm(const QString &key) const { return m_caseSensitive ? key : key.toLower(); }
    void store(const QString &key, const QString &value);
    bool m_caseSensitive;
    std::map<QString, QString> m_keys;
};

// Joins program arguments (argv[1..]) into one command-line text, quoting an
// argument that holds blanks. The program path is never part of it, so a '/'
// in the path cannot start a key.
QString JoinArguments(const QStringList &arguments);

// Fills the run options of State() from the command-line text; 0.
int ParseCommandLine(const QString &commandLine);

} // namespace upwell
