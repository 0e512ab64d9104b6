// The graphical session this process belongs to, as logind reports it
// (org.freedesktop.login1 on the system bus). A root Veskar started with su
// or from a root shell has no PKEXEC_UID or SUDO_UID; the person at the
// desktop is then the owner of the session its display belongs to.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace fmplat {

struct LoginSession {
    QString id;
    uint32_t uid = 0;
    QString type;    // "x11", "wayland", "mir", "tty", ...
    QString display; // the X display of an x11 session (":0"), else empty
    bool active = false;
    bool remote = false;
    QString sessionClass; // "user", "greeter", ...
};

// Of the sessions logind lists, the one the display belongs to: the x11
// session whose display is `display` (a screen number is ignored, ":0.0" is
// ":0"); else, when exactly one graphical session of class "user" is
// active, that one (a Wayland session names no display). False when none or
// several fit.
bool ChooseGraphicalSession(const QList<LoginSession> &sessions, const QString &display, LoginSession *out);

// Asks logind for its sessions and chooses as above with $DISPLAY. False
// (with *why) without a system bus, without logind, or when no session
// fits; each answer is awaited at most timeoutMs. The answer is kept for a
// few seconds, so callers may ask often.
bool FindGraphicalSession(LoginSession *out, QString *why = nullptr, int timeoutMs = 2000);
// Drops the kept answer (tests that change the sessions).
void ForgetGraphicalSession();

} // namespace fmplat
