// What a Veskar that runs as root takes from its caller. Root reads the
// machine's disks for whoever started it (through polkit, sudo or a root
// shell), so it trusts nothing else that caller controls: it takes only its
// own arguments. This check runs before the application object exists, since
// that object loads Qt's plug-ins; what Qt may take from the environment is
// the platform's rule for every root program (system/QtForRoot.h).
#pragma once

#include <QString>
#include <QStringList>

namespace rootstart {

// Veskar's own arguments: its switches ("-" or "/" + name, any case; scan,
// shred and source with ":" and a value), the updater's "fromupdate" and
// "runhide" (accepted and ignored), the engine's image switches "VolumeN"
// and "ScanTypeN", and the tool modes "enc"/"dec" (two paths follow) and
// "encini"/"decini" (one path follows). Everything else is foreign: Qt's own
// options ("-platform", "-platformpluginpath", "-style", ...) above all.

// The first of `arguments` (the program path left out) that a root Veskar
// refuses, or an empty text when it takes them all. Started through polkit
// (`throughPolkit`), it refuses the tool modes too: they write the files they
// name, which the polkit prompt ("It only reads them") does not offer.
QString RefusedArgument(const QStringList &arguments, bool throughPolkit);

// The arguments an unprivileged Veskar hands on to its copy started with the
// rights to read disks: its own, without the tool modes (which need no disk
// rights and run without asking for them).
QStringList ArgumentsForElevatedCopy(const QStringList &arguments);

// Whether `arguments` ask for a tool mode.
bool AsksForToolMode(const QStringList &arguments);

} // namespace rootstart
