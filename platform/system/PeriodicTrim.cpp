/*
 * Controls the timer by running systemctl and judging its printed state or its exit code. The
 * queries go by the text, because systemctl also exits non-zero for states that are valid answers;
 * stopping and starting go by the code.
 */
#include "system/PeriodicTrim.h"

#include "system/Process.h"

namespace fmplat {

namespace {
const QString kTimer = QStringLiteral("fstrim.timer");
constexpr int kTimeoutMs = 15000;
} // namespace

bool PeriodicTrimControllable(QString *why)
{
    const QString systemctl = FindProgram(QStringLiteral("systemctl"));
    if (systemctl.isEmpty()) {
        if (why)
            *why = QStringLiteral("systemctl is not installed");
        return false;
    }
    // "offline" (or nothing) when systemd is not the init system.
    QByteArray state;
    // The exit code is ignored: a "degraded" system gives a non-zero one, yet its timers can be
    // controlled.
    RunCommand(systemctl, {QStringLiteral("is-system-running")}, kTimeoutMs, &state);
    state = state.trimmed();
    if (state.isEmpty() || state == "offline" || state == "unknown") {
        if (why)
            *why = QStringLiteral("systemd does not run this machine");
        return false;
    }
    return true;
}

bool QueryPeriodicTrim(bool *active)
{
    QByteArray state;
    // Non-zero exit for any state but "active"; the printed state tells.
    RunCommand(QStringLiteral("systemctl"), {QStringLiteral("is-active"), kTimer}, kTimeoutMs, &state);
    state = state.trimmed();
    if (state.isEmpty() || state == "unknown")
        return false;
    // "inactive" or "failed" gives false here while the function returns true: the state was read.
    if (active)
        *active = state == "active" || state == "activating" || state == "reloading";
    return true;
}

bool StopPeriodicTrim()
{
    // RunCommand's -1 for a start failure or a timeout counts as failure here too.
    return RunCommand(QStringLiteral("systemctl"), {QStringLiteral("stop"), kTimer}, kTimeoutMs) == 0;
}

bool StartPeriodicTrim()
{
    return RunCommand(QStringLiteral("systemctl"), {QStringLiteral("start"), kTimer}, kTimeoutMs) == 0;
}

} // namespace fmplat
