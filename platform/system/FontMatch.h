// Font families by the names the Windows layouts ask for: fontconfig says
// which installed family stands for a name ("Microsoft YaHei UI" is none on a
// Linux desktop), with the mapping rules of a configuration file of our own.
#pragma once

#include <QString>

namespace fmplat {

// The installed family fontconfig draws for `family`, with the rules of
// `configFile` (the program folder's fonts.conf, which includes the system's
// own) when that file exists, else the system's; empty when fontconfig
// answers nothing.
QString MatchFontFamily(const QString &family, const QString &configFile);

} // namespace fmplat
