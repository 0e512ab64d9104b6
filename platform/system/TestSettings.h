// Qt forms of the test-build settings (system/TestSetting.h): unset in every
// shipped program.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "system/TestSetting.h"

namespace fmplat {

// The value's bytes; a null QByteArray when unset.
inline QByteArray TestSettingBytes(TestSetting setting)
{
    const char *value = TestSettingValueOf(setting);
    return value ? QByteArray(value) : QByteArray();
}

inline bool TestSettingIsSet(TestSetting setting) { return TestSettingValueOf(setting) != nullptr; }

// A path, decoded as file names are.
inline QString TestSettingPath(TestSetting setting) { return QFile::decodeName(TestSettingBytes(setting)); }

// A text in the local 8-bit encoding (UTF-8 here).
inline QString TestSettingText(TestSetting setting) { return QString::fromLocal8Bit(TestSettingBytes(setting)); }

// A whole number (decimal, or 0x... hexadecimal); *ok false when unset or no number.
inline int TestSettingInt(TestSetting setting, bool *ok)
{
    return TestSettingBytes(setting).trimmed().toInt(ok, 0);
}

} // namespace fmplat
