// The updater's id-to-text table from the language folder
// ("<program folder>/ressrc/chs/pellup.xml": a root whose child elements carry
// "id" and "text"). The updater loads it at start-up so a broken file shows in
// the log early; the windows take their texts from the string tables.
#pragma once

#include <QString>

#include <map>
#include <mutex>

namespace upwell {

class KTextTable {
public:
    // 0 loaded, -1 file missing or not well-formed XML, -2 no root or an empty
    // root. programDir empty: the running program's folder. An id already in
    // the table keeps its first text.
    int Load(const QString &programDir = QString());
    // The text of an id; empty when absent.
    QString Text(const QString &id) const;
    size_t Size() const;

private:
    mutable std::mutex m_lock;
    std::map<QString, QString> m_texts;
    bool m_loaded = false;
};

} // namespace upwell
