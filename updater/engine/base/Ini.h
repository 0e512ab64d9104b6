// The updater's three INI readers. They are kept apart on purpose: each reads
// files of a different origin and its callers rely on its own rules for bad
// lines, duplicate keys, comments and encodings.
//   KIniWrapper - files upwell keeps or receives whole; strict (a bad line ends
//                 the parse), last duplicate wins, reads and writes.
//   KIniReader  - channel lists, channel and index files; lenient (bad and
//                 commented lines are skipped), first duplicate wins.
//   KIniParser  - small read-only files (patch servers, reboot records);
//                 strict, last duplicate wins, no comments at all.
// Section and key names are stored lower-cased in all three.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

namespace fm::ini {

// Encoding codes shared by load and save. "ANSI" is the system's 8-bit code
// page, which is UTF-8 on this platform.
enum Encoding : int { kAnsi = 1, kUtf8 = 2, kUtf16Le = 3 };

// Files above this size are refused by every reader.
constexpr qint64 kMaxIniBytes = 0x200000;

using KeyMap = std::map<QString, QString>;
using SectionMap = std::map<QString, KeyMap>;

// Bytes in the given encoding to text (UTF-16LE taken as it is, no BOM handling).
QString DecodeText(const QByteArray &bytes, int encoding);
// Text as UTF-16 little-endian bytes, without a byte-order mark.
QByteArray EncodeUtf16Le(const QString &text);
// Base-10 conversion like wcstol: leading blanks and a sign, stops at the first non-digit.
int32_t ToInt(const QString &text);
int64_t ToInt64(const QString &text);

class KIniWrapper {
public:
    virtual ~KIniWrapper() = default;
    bool LoadFile(const QString &path, int encoding, bool createIfMissing);
    virtual bool Parse(const QString &text);
    virtual bool Serialize(QString *out) const;
    int32_t GetInt(const QString &section, const QString &key) const;
    int64_t GetInt64(const QString &section, const QString &key) const;
    QString GetString(const QString &section, const QString &key) const;
    bool SetString(const QString &section, const QString &key, const QString &value);
    void SetInt(const QString &section, const QString &key, int32_t value);
    void SetInt64(const QString &section, const QString &key, int64_t value);
    bool SaveFile(const QString &path, int encoding) const;
    const SectionMap &sections() const { return m_sections; }

private:
    bool parseLine(QString line);
    QString m_current;
    SectionMap m_sections;
};

class KIniReader {
public:
    bool Load(const QString &path);
    bool LoadText(const QByteArray &ansiText);
    int32_t GetInt(const QString &section, const QString &key, int32_t defaultValue) const;
    // Copies at most capacity - 1 characters into buffer (zeroed first) and
    // answers the number copied; 0 with the buffer untouched when not loaded.
    int GetString(const QString &section, const QString &key, const QString &ignoredDefault, char16_t *buffer,
                  int capacity) const;
    bool Save() const;
    bool loaded() const { return m_loaded; }
    bool unicode() const { return m_unicode; }
    const SectionMap &sections() const { return m_sections; }

private:
    const QString *find(const QString &section, const QString &key) const;
    void parse(const QString &text);
    QString m_path;
    bool m_unicode = false;
    bool m_loaded = false;
    SectionMap m_sections;
};

class KIniParser {
public:
    bool LoadFile(const QString &path, int encoding);
    bool Parse(const QString &text);
    int32_t GetInt(const QString &section, const QString &key) const;
    QString GetString(const QString &section, const QString &key) const;
    const SectionMap &sections() const { return m_sections; }

private:
    SectionMap m_sections;
};

} // namespace fm::ini
