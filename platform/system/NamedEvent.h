// Named events shared between processes (CreateEvent/OpenEvent with a name,
// SetEvent, ResetEvent, WaitForSingleObject): a one-byte state file per name
// in the named-object folder (a test build's FM_NAMED_OBJECT_DIR, else the temporary
// folder), changed under an flock. A manual-reset event stays signalled
// until it is reset; an auto-reset event lets one waiter through and resets.
#pragma once

#include <QString>

namespace fmplat {

class NamedEvent {
public:
    // Opens the event, creating it with the given reset mode and state when
    // it does not exist (*existed says which; an existing event keeps its
    // state). False when its file cannot be made.
    bool Create(const QString &name, bool manualReset, bool initialState, bool *existed = nullptr);
    // Opens an existing event only.
    bool Open(const QString &name);
    bool Set();
    bool Reset();
    // True when the event was (or became) signalled within timeoutMs
    // (-1: no limit); an auto-reset event is reset by this wait.
    bool Wait(int timeoutMs);

private:
    bool update(char *state, bool consume);
    QString m_path;
};

} // namespace fmplat
