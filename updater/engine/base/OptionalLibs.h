// The optional companions of upwell in the program folder: the crash-dump
// monitor ("libkdump.so") and the event reporter ("librokevent.so"). They are
// loaded only when present, owned by root (or the running user) and writable
// by neither group nor others; otherwise they count as absent.
#pragma once

#include <QString>

namespace upwell {

// Loads a companion library if it may be trusted; null otherwise.
void *LoadTrustedLibrary(const QString &path);

// 0 when the monitor thread started, -1 when the library is missing or untrusted.
int StartCrashMonitor(const QString &libraryPath);

namespace KEventReporter {
// 0 ready, -2 its channel did not open, -1 the library or its object is unavailable.
int Load();
int Unload();
} // namespace KEventReporter

// Sends a user-level text; the reporter's answer, or -1 without a reporter.
int ReportEventText(const QString &text);

} // namespace upwell
