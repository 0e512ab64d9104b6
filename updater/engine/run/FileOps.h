// File operations of an update run: whether an installed file must be
// updated, checks of a downloaded file against its index entry, and the one
// way a file is ever replaced: a verified copy beside the target, flushed to
// disk, then renamed over it, so a run killed at any moment leaves the old or
// the new file, whole.
#pragma once

#include "IndexTree.h"

#include <QString>
#include <cstdint>

namespace upwell::run {

// 0 when the installed file at path matches the entry; otherwise the reason:
// 1 missing, 2 size differs, 3 file version differs, 4 CRC not computable,
// 5 CRC differs.
int IsItemDiffFromFile(const check::IndexItem &item, const QString &path);

// CRC-32 of a file ("%u" of the index's C); false when it cannot be read.
bool FileCrc(const QString &path, uint32_t *crc);

// A downloaded or rebuilt file is what the index describes: its size is FS,
// its CRC-32 is C and its salted digest (salt: FN) is SFN. Every check that
// the entry carries must pass.
bool MatchesItem(const QString &path, const check::IndexItem &item, QString *why = nullptr);

// Copies source over target through target + ".tmp" in the same folder: the
// copy is flushed, its CRC compared with the source's, its mode taken from
// the target (or the source when there is none), and only then renamed over
// the target; the folder is flushed after the rename. On any failure the
// ".tmp" is removed and the target is untouched. A test may stop the process
// between the flush and the rename (the test hook "before-rename").
bool SafeCopy(const QString &source, const QString &target);

// Removes what a finished run leaves in the update data folder: every file
// whose extension is "z" (any case) and every other file whose lower-cased name
// holds none of "index", "upcfg.dat", "signs.ini", "vinfo.ini",
// "reupdatecfg.ini", "activeversion.ini". Folders stay. The number of files removed.
int CleanFolder(const QString &folder);

// Version records: INI text with the version as "v" of section "info".
// Saving replaces the file; reading gives "" when it is absent.
bool SaveVersionRecord(const QString &file, const QString &version);
QString ReadVersionRecord(const QString &file);

// Whether a file is "in use" and cannot be replaced now: a running executable
// (opening it for writing gives ETXTBSY), or a name listed in
// the test settings' in-use list (a test build's seam, absolute paths).
bool FileInUse(const QString &path);

} // namespace upwell::run
