// Switches the file systems' delete notifications (TRIM) off while Veskar
// runs, so freed clusters keep their data for recovery, and restores the
// previous setting when it ends. The setting lives in the platform registry
// ("DisableDeleteNotification" and "RefsDisableDeleteNotification" under
// HKLM\SYSTEM\CurrentControlSet\Control\FileSystem); nothing here touches a
// setting of the machine itself. The previous values wait in the user
// settings ("TRIM_NTFS", "TRIM_ReFS") while the switch is off, so a run that
// was killed is repaired at the next start.
#pragma once

#include <QtGlobal>

class MTrim {
public:
    MTrim() = default;
    // The process's switch: the entry function and the immediate exit share it.
    static MTrim &instance();

    void Disable();
    void Restore();
    // Reads the registry values, or repairs them from the saved settings.
    bool readState();

    bool isReady() const { return m_ready; }

private:
    bool m_ntfsPresent = false;
    bool m_refsPresent = false;
    bool m_ready = false;
    qint32 m_ntfs = 0;
    qint32 m_refs = 0;
};
