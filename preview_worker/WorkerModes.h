// Tessivo's run modes besides the server: the choice from the command line,
// the Office autosave conversion and the media player.
#pragma once

#include <QStringList>

// True when the command line asks for the server (neither a single argument
// nor a player start).
bool WorkerRunsServer(const QStringList &arguments);
// A single argument: "-Convert" or "/Convert" (any case) runs the conversion;
// any other single argument runs nothing. True when main must end now.
bool RunConvertModeIfAsked(const QStringList &arguments);
// A single "-Convert" or "/Convert" (any case).
bool IsConvertStart(const QStringList &arguments);
// Office autosave conversion for the engine.
void ConvertOfficeAutosaves();
// The media player ("-player" first, or no argument).
void RunPlayerMode(const QStringList &arguments);
