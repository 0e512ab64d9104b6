/*
 * Stops fstrim.timer for the length of a run and starts it again afterwards, with the earlier
 * state held in a setting in between. Disable first calls readState, which takes m_value from a
 * leftover setting or else from the live timer. Restore acts only after a readState that set
 * m_ready, and starts the timer only when m_value is 0.
 */
#include "MTrim.h"

#include <QDebug>

#include "MFun.h"
#include "storage/Storage.h"
#include "system/PeriodicTrim.h"

namespace {
const QString kSetting = QStringLiteral("TRIM_NTFS");
// Left by earlier versions that kept a second switch; nothing restores it.
const QString kStaleSetting = QStringLiteral("TRIM_ReFS");

void log(const QString &text) { qDebug().noquote() << "TRIM guard: " + text; }

void logDiscardMounts()
{
    for (const fmplat::DiscardMount &m : fmplat::OnlineDiscardMounts())
        log(QStringLiteral("%1 on %2 is mounted with online discard: its freed blocks are trimmed at once, "
                           "which the guard cannot prevent")
                .arg(m.source, m.mountPoint));
}
} // namespace

MTrim &MTrim::instance()
{
    static MTrim trim;
    return trim;
}

bool MTrim::readState()
{
    QString why;
    if (!fmplat::PeriodicTrimControllable(&why)) {
        m_ready = false;
        log(why + "; the periodic trim is left alone");
        return false;
    }
    m_present = false;
    // A leftover setting outranks the live timer: a killed run left the timer stopped, and
    // querying it now would record 1 and lose the 0.
    if (MFun::HasConfigValue(kSetting)) {
        // An earlier run ended without restoring: put its saved state back.
        m_value = MFun::GetConfigValue(kSetting).toInt() == 0 ? 0 : 1;
        if (m_value == 0) {
            if (fmplat::StartPeriodicTrim())
                log("fstrim.timer started again, as it was before a run that did not end in order");
            else
                log("fstrim.timer could not be started again after a run that did not end in order");
        }
        m_present = true;
        m_ready = true;
        return true;
    }
    bool active = false;
    if (fmplat::QueryPeriodicTrim(&active)) {
        m_value = active ? 0 : 1;
        m_present = true;
    } else {
        log("the state of fstrim.timer cannot be read");
    }
    // Ready even when the query failed: m_present stays false, so Disable stops nothing and
    // Restore only clears the settings.
    m_ready = true;
    return true;
}

void MTrim::Disable()
{
    readState();
    logDiscardMounts();
    if (!m_ready || !m_present)
        return;
    // Saved before the timer is stopped, so a kill between the two steps still leaves the state to
    // restore.
    MFun::SetConfigValue(kSetting, QString::number(m_value));
    if (m_value != 0) {
        log("fstrim.timer is not running; nothing to pause");
        return;
    }
    if (fmplat::StopPeriodicTrim())
        log("fstrim.timer paused while deleted files are recovered");
    else
        log("fstrim.timer could not be stopped");
}

void MTrim::Restore()
{
    if (!m_ready)
        return;
    if (m_present && m_value == 0) {
        if (!fmplat::StartPeriodicTrim()) {
            log("fstrim.timer could not be started again; the next start tries once more");
            return; // the saved state stays for the next start
        }
        log("fstrim.timer running again");
    }
    // Reached with the timer started again, or with nothing to start; a key left behind would make
    // the next readState act on an old state.
    MFun::RemoveConfigValue(kSetting);
    MFun::RemoveConfigValue(kStaleSetting);
    m_ready = false; // a second Restore (immediate exit, then the normal end) does nothing
}
