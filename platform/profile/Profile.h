// Profile (INI) files read and written with the rules the Windows-style
// programs rely on: names compare without regard to case, the first of two
// equal sections or keys wins, blanks around names and values go, one pair of
// quotes around a value goes, a missing file or entry gives the default, a
// value longer than the buffer is cut, writing a null key removes the section
// and a null value removes the key.
//
// The files are shared with the main program's QSettings code
// ("fm_user_data.ini"): a writer takes the lock file QSettings takes
// ("<file>.lock", QLockFile) and replaces the file atomically, and values
// travel in QSettings' INI form (UTF-8; a value with characters QSettings
// quotes or escapes is written quoted with its escapes, and read back
// unescaped), so each side reads what the other wrote.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace fmplat::profile {

// GetPrivateProfileString with a buffer of `capacity` characters (terminator
// included): the value, else the default (trailing blanks removed), cut to
// capacity - 1 characters into *out; returns the number of characters given.
// With capacity 0 nothing is given and 0 returned.
uint32_t GetString(const QString &section, const QString &key, const QString &defaultValue, QString *out,
                   uint32_t capacity, const QString &file);
// The same without a buffer limit.
QString GetString(const QString &section, const QString &key, const QString &defaultValue, const QString &file);
// GetPrivateProfileInt: the value's leading decimal number (a sign allowed),
// the default when the entry is missing, 0 when the value holds no number.
int GetInt(const QString &section, const QString &key, int defaultValue, const QString &file);

// The names of all sections, and of the keys of one section, first
// occurrences only, in file order (GetPrivateProfileString with a null
// section or key).
QStringList SectionNames(const QString &file);
QStringList KeyNames(const QString &section, const QString &file);
// A null-separated list as the buffer form of the two calls above gives it
// ("a\0b\0\0"), cut to capacity as Windows cuts it: the result is capacity - 2
// when the list did not fit.
uint32_t PackNames(const QStringList &names, QString *out, uint32_t capacity);

// WritePrivateProfileString: key std::nullopt removes the section (all
// sections of that name), value std::nullopt removes the key; otherwise the
// first such key is replaced, or added at the end of the first such section,
// or a new section is added at the end. The rest of the file (comments, order,
// other entries) stays as it was. False when the file could not be written or
// its lock not taken (then nothing changed).
bool WriteString(const QString &section, const std::optional<QString> &key, const std::optional<QString> &value,
                 const QString &file);

// A value as QSettings' INI writer stores it, and back.
QString EscapeValue(const QString &value);
QString UnescapeValue(const QString &stored);

} // namespace fmplat::profile
