// The product's version texts as upwell reads and writes them: the main
// program's file version, the display version of "ressrc/chs/fmmain.ini"
// (which the update window shows after an update) and the channel list's
// version, and the write that brings "fmmain.ini" up to date after a run.
#pragma once

#include <QString>

namespace upwell {

// The main program's file name in the program folder.
inline const QString kMainProgramName = QStringLiteral("Veskar");

// "a.b.c.d" of the program folder's main program (its version record);
// "0.0.0.0" when it is missing or carries no version.
QString GetMainExeVersion(const QString &programDir);

// The display version built from "ressrc/chs/fmmain.ini": V = [infos]
// "version" (its last 6 characters), D = [DisplayVersions] "Version", M =
// [DisplayVersions] "MainVersion"; Y = the first 4 characters of D. Without
// M: "Y.D'.V" with D' what follows D's first '.'; with M: "M.Y.D'.V" with D'
// what follows D's first '.' and the two characters after it. A file that
// holds none of the three gives the main program's file version instead,
// never a line of dots.
QString GetDisplayVersion(const QString &programDir);

// The channel list's version: [common] "Version" of "ressrc/chs/sarnic.svr"
// (of "sarnic.svr0" when that exists), lower-cased, with every "sp" replaced
// by [common] "MainVersion" and a '.' (by nothing without it).
QString GetMainVersion(const QString &programDir);

// After an update that needs no restart: the engine index's "v" of [info]
// (dataDir + engineIndex + ".txt", only when it is exactly 10 characters)
// becomes [infos] "version" of "ressrc/chs/fmmain.ini", and the channel
// list's [Common] "Version" and "MainVersion" (when not empty) become those
// of [DisplayVersions]. Only an existing "fmmain.ini" is written: the file
// is part of the installation. 1.
int SaveVersionToMainIni(const QString &programDir, const QString &dataDir, const QString &engineIndex);

} // namespace upwell
