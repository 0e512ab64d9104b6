// The INI text of channel lists, index files and "chupgrade.ini": section and
// key names compare without regard to case, the first of two equal names wins,
// blanks around names and values go, integers are decimal. Files are UTF-8,
// or UTF-16 little-endian after the bytes FF FE.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace upwell::check {

class IniText {
public:
    // False when the text holds no section and no key at all although it is
    // not blank (it is no INI text).
    bool parse(const QString &text);
    // Reads a file; false when it cannot be opened or does not parse.
    bool load(const QString &path);
    static QString decode(const QByteArray &bytes);

    bool hasSection(const QString &section) const;
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString text(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // The value's leading decimal number (a sign allowed); fallback when the
    // key is missing, 0 when its value holds no number.
    long long integer(const QString &section, const QString &key, long long fallback) const;
    // First occurrences, in file order.
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    // Building a file: entries are written in the order they are set.
    void set(const QString &section, const QString &key, const QString &value);
    QString serialize() const;

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    const Section *find(const QString &section) const;
    QList<Section> m_sections;
};

} // namespace upwell::check
