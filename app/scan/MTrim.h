// Keeps the machine from trimming freed blocks while Veskar runs, so deleted
// files on an SSD stay readable, and gives back the earlier state when it
// ends. On Linux the periodic trim is systemd's "fstrim.timer": the guard
// stops the timer if it was running and starts it again at the end. The
// earlier state waits in the user settings ("TRIM_NTFS": 0 the timer ran,
// 1 it did not) while the guard is on, so a run that was killed is repaired
// at the next start. File systems mounted with online discard trim at once;
// the guard cannot change them (it never remounts) and names them in the log.
#pragma once

#include <QtGlobal>

class MTrim {
public:
    MTrim() = default;
    // The process's guard: the entry function and the immediate exit share it.
    static MTrim &instance();

    void Disable();
    void Restore();
    // Reads the timer's state, or first repairs it from the saved settings.
    bool readState();

    bool isReady() const { return m_ready; }

private:
    bool m_present = false; // the timer's state could be read
    bool m_ready = false;
    qint32 m_value = 0;     // 0 periodic trim on, 1 off
};
