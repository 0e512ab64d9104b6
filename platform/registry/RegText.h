// The registry's text form, as registry editors write it ("Windows Registry
// Editor Version 5.00"): [key] lines, [-key] to remove a tree, and
// "name"=value lines with "text", dword:, hex:, hex(N): and - (remove).
// regtool seeds a registry from it and dumps one back; tests use it for
// fixtures.
#pragma once

#include "registry/Registry.h"

#include <QString>

namespace fmplat::reg {

// Applies the text to the registry; keys named there are taken literally
// (View::Reg64) unless view says otherwise. False, with the line number and
// what was wrong in *error, at the first line that cannot be read; the lines
// before it stay applied.
bool ImportRegText(const QString &text, View view = View::Reg64, bool isVolatile = false, QString *error = nullptr);

// The key and everything below it as text, with the header line; keys in
// stored order. An empty text when the key does not exist.
QString ExportRegText(Hive hive, const QString &key, View view = View::Reg64);

} // namespace fmplat::reg
