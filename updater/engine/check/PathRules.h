// Paths that arrive from the update server and from channel lists are outside
// input: every component is checked and a joined path must stay below the
// folder it is meant for, so a hostile index can never make upwell write or
// delete anywhere else.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace upwell::check {

// A component that is empty, "." or "..", or holds ':', NUL, '/' or '\', is refused.
bool IsSafeComponent(const QString &component);

// The components of a relative path split at `separator` (empty parts
// skipped); std::nullopt when the path is absolute (leading separator, '/' or
// '\', or a drive "X:") or any part is unsafe.
std::optional<QStringList> SplitRelative(const QString &path, QChar separator);

// base joined with the parts, '/' between them; std::nullopt when the result
// would not lie below base (it always does for parts that passed the checks
// above, unless base itself is empty).
std::optional<QString> JoinUnder(const QString &base, const QStringList &parts);

// A folder a channel may install into: after expanding %NAME% environment
// variables it must be absolute, already normalised (no "." or "..", no
// doubled separators) and lie at or below one of the roots.
std::optional<QString> CheckedInstallFolder(const QString &value, const QStringList &roots);

} // namespace upwell::check
