// Rights to read the machine's disks, and the re-start through pkexec that
// asks the desktop's polkit agent for them. The polkit action of our own
// (installed by scripts/setup-desktop.sh) names Veskar's path and keeps the
// display, so the elevated window opens on the user's desktop.
#pragma once

#include <QString>
#include <QStringList>

namespace fmplat {

// The polkit actions that let an administrator start Veskar as root: one
// per installation, "org.fennmark.veskar.run.<16 hex digits>" where the digits
// begin the SHA-256 of the program's real path, so installations (and a
// development build) never replace each other's action.
inline const char *const kPolkitActionPrefix = "org.fennmark.veskar.run";
// The action id of the program at this path.
QString PolkitActionId(const QString &program);
// 16 lower-case hex digits that name a path on this machine: the start of
// the SHA-256 of its real path (as written when it does not exist). What one
// installation registers with the system (its polkit action, its boot unit)
// carries it, so installations never replace each other's.
QString PathTag(const QString &path);

// True when this process may read the machine's disks: it runs as root, or
// at least one listed physical drive opens for reading (a member of the
// "disk" group), or there is no drive at all. Otherwise *why says why.
bool CanReadDisks(QString *why = nullptr);

// The policy file of the program's action. A test build's FM_POLKIT_ACTIONS_DIR
// points the lookup at a test fixture instead of /usr/share/polkit-1/actions.
QString PolkitPolicyPath(const QString &program);
// The policy file's text for a program path (the one template the build
// fills for build/bin and setup for the installed program).
QString PolkitPolicyText(const QString &program);
// The program path a policy file names; empty when it is none of ours.
QString PolkitActionProgram(const QString &policyFile);
// The program path an action of ours names as written in it, also when its
// id no longer matches where that path leads now (a part of the path was
// swapped for a link since); empty when the file is none of ours.
QString PolkitActionProgramAsWritten(const QString &policyFile);
// True when the action is installed for exactly this program path and the
// program lies where only root can change it (IsRootOnlyPath): an action for
// a program another account could swap is never used.
bool PolkitActionInstalled(const QString &program, QString *why = nullptr);

enum class ElevationResult {
    Ran,             // the elevated program ran and ended with *exitCode
    NotNeeded,       // already started through pkexec: never asked twice
    PkexecMissing,   // pkexec is not installed
    ActionMissing,   // our polkit action is not installed for this program
    Refused,         // the user was asked, and cancelled or was not authorised
    AgentMissing,    // no polkit authentication agent could ask the user
    PolkitMissing,   // the polkit service did not answer
};

// What pkexec's own messages on its error output say of a failed request
// (its exit code 126 or 127): Refused, AgentMissing or PolkitMissing.
ElevationResult ClassifyPkexecFailure(int exitCode, const QByteArray &errorOutput);

// Runs program with arguments as root through pkexec and waits for it.
ElevationResult RunElevated(const QString &program, const QStringList &arguments, int *exitCode,
                            QString *why = nullptr);

// The same for a program that has no action of its own (setup before it
// installed one): pkexec's own action runs it through env(1) with the
// display, its authority file and the language of this session, so its
// windows open on the user's desktop in the user's language.
ElevationResult RunElevatedKeepingDisplay(const QString &program, const QStringList &arguments, int *exitCode,
                                          QString *why = nullptr);

} // namespace fmplat
