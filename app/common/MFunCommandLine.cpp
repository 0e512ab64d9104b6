// Switches of Veskar: messages for a running instance or start-up requests.
#include "MFun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include "MMsg.h"
#include "MMsgSender.h"
#include "StartupOption.h"

// Switches are read into a SwitchTable and become either messages for running instances or entries
// in one StartupOption shared by the whole process. ParseCommandLine sends what it can and returns
// true once a request is dealt with; a scan or shred target that nobody took goes into
// StartupOption, and the false result lets start-up go on. InstanceCommand only builds the message
// and leaves sending to its caller. A refused target is reported by SayTargetOutcome, which also
// sets the result that HandOverResult returns later.
StartupOption &StartupOption::instance()
{
    static StartupOption option;
    return option;
}

bool MFun::HasSwitch(const QString &name) { return HasSwitch(QCoreApplication::arguments(), name); }

bool MFun::HasSwitch(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments) {
        // The length test comes first, so an empty argument never reaches arg[0]. It also means
        // only the bare switch counts: "-scan" matches the name "scan", "-scan:x" does not.
        if (arg.size() != name.size() + 1 || (arg[0] != '-' && arg[0] != '/'))
            continue;
        if (arg.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool MFun::ParseCommandLine(bool isServer) { return ParseCommandLine(QCoreApplication::arguments(), isServer); }

namespace {
struct SwitchEntry {
    explicit SwitchEntry(const char *n) : name(n) {}
    const char *name;
    bool found = false;
    // The text after the colon. It is empty for "-scan" as well as for "-scan:", so `found` is
    // what tells whether the switch was given.
    QString value;
};

// These values index SwitchTable::entries, so their order must match the initialiser list there. A
// missing entry does not compile, because SwitchEntry has no default constructor, but two swapped
// ones would go unnoticed.
enum { Exit, ExpertMode, ShowFeedback, Scan, Shred, Crash, ExitUi, SwitchCount };

struct SwitchTable {
    SwitchEntry entries[SwitchCount] = {SwitchEntry("exit"),  SwitchEntry("expert_mode"), SwitchEntry("show_feedback"),
                                        SwitchEntry("scan"),  SwitchEntry("shred"),       SwitchEntry("crash"),
                                        SwitchEntry("exit_ui")};
    explicit SwitchTable(const QStringList &arguments);
    const SwitchEntry &operator[](int i) const { return entries[i]; }
};

// Each argument is compared with all names, ignoring case. "/Scan:C:/data" loses its first
// character, matches "scan" over 4 characters, finds ':' at index 4 and stores "C:/data"; later
// colons belong to the value.
SwitchTable::SwitchTable(const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        if (arg.isEmpty() || (arg[0] != '-' && arg[0] != '/'))
            continue;
        const QString rest = arg.mid(1);
        if (rest.isEmpty())
            continue;
        for (SwitchEntry &entry : entries) {
            // The first occurrence of a switch wins; a repeated one does not replace its value.
            if (entry.found)
                continue;
            const QString name = QString::fromLatin1(entry.name);
            if (!rest.startsWith(name, Qt::CaseInsensitive))
                continue;
            // A matching prefix is not enough: "exit_ui" also starts with "exit", but the next
            // character is '_', so neither branch takes it for the shorter switch.
            if (rest.size() == name.size()) {
                entry.found = true;
                entry.value.clear();
            } else if (rest[name.size()] == ':') {
                entry.found = true;
                entry.value = rest.mid(name.size() + 1);
            }
        }
    }
}

// A scan target as the running instance reads it, with this platform's
// separators (on Windows '/' becomes '\'; here the native separator is '/').
MMsgScanTarget scanTargetMessage(const QString &value)
{
    return MMsgScanTarget(mmsg::kScanTarget, QDir::toNativeSeparators(value));
}

// Stays 0 until a target is refused. It is not set back afterwards, so one refusal decides the
// result for the rest of the process.
int g_handOverResult = 0;

} // namespace

void MFun::SayTargetOutcome(const QString &target, const QString &outcome)
{
    // No outcome text and "taken" both count as nothing to report, and leave the hand-over result
    // as it was.
    if (outcome.isEmpty() || outcome == QLatin1String(mmsg::kTargetTaken))
        return;
    QString why;
    if (outcome == QLatin1String(mmsg::kTargetNotReadable))
        why = QStringLiteral("the account that asked may not read that folder");
    else if (outcome == QLatin1String(mmsg::kTargetNoAnswer))
        why = QStringLiteral("the folder did not answer in time (its disk or network share does not respond)");
    else if (outcome == QLatin1String(mmsg::kTargetWholeDrive))
        why = QStringLiteral("it stands for a whole drive, which the account that asked may not read; choose the "
                             "drive in the Fennmark window");
    else if (outcome == QLatin1String(mmsg::kTargetBusy))
        why = QStringLiteral("Fennmark is busy (a scan, a disk image or the list of disks); try again when it is done");
    else
        why = outcome;
    qWarning().noquote() << QStringLiteral("The running Fennmark did not scan %1: %2.").arg(target, why);
    g_handOverResult = kExitTargetRefused;
}

int MFun::HandOverResult() { return g_handOverResult; }

// Gives exactly one message, by fixed priority: exit_ui, exit, scan, shred. With "-shred:a
// -scan:b" only the scan target is passed on. The other switches are not looked at here, so they
// lead to the plain request to show the window.
std::unique_ptr<MMsg> MFun::InstanceCommand(const QStringList &arguments)
{
    const SwitchTable table(arguments);
    if (table[ExitUi].found)
        return std::make_unique<MMsgExitUI>();
    if (table[Exit].found)
        return std::make_unique<MMsgExit>();
    if (table[Scan].found)
        return std::make_unique<MMsgScanTarget>(scanTargetMessage(table[Scan].value));
    if (table[Shred].found)
        return std::make_unique<MMsgScanTarget>(mmsg::kShredTarget, table[Shred].value);
    return std::make_unique<MMsgShowWindow>();
}

// Unlike InstanceCommand, this acts on the switches itself. True means the request was sent, and
// for the exit switches it is returned whether or not an instance was reached. False means this
// process carries on with whatever StartupOption now holds, also when no switch was given.
bool MFun::ParseCommandLine(const QStringList &arguments, bool isServer)
{
    const SwitchTable table(arguments);
    // The updater's exit requests go to every instance of the installation
    // this process may reach (a root one of any desktop user and, from root,
    // its desktop user's own), never to the channel this process serves itself.
    if (table[ExitUi].found) {
        MMsgSender::SendMsgToEveryInstance(MMsgExitUI(), isServer);
        return true;
    }
    if (table[Exit].found) {
        MMsgSender::SendMsgToEveryInstance(MMsgExit(), isServer);
        return true;
    }
    StartupOption &option = StartupOption::instance();
    if (table[ShowFeedback].found)
        option.set(2);
    if (table[ExpertMode].found)
        option.set(1);
    if (table[Scan].found) {
        const MMsgScanTarget target = scanTargetMessage(table[Scan].value);
        QString outcome;
        // Testing isServer first keeps a serving process from sending the target to itself. When
        // sending fails, the target is kept for this process's own start-up, in the form it was
        // typed and not with converted separators.
        if (!isServer && MMsgSender::SendMsg(target, &outcome)) {
            SayTargetOutcome(target.text, outcome);
            return true;
        }
        option.set(4, table[Scan].value);
    }
    if (table[Shred].found) {
        // Reached only if no scan target was handed over, since that returns above. No outcome is
        // asked for here, so a delivered shred target leaves HandOverResult unchanged.
        if (!isServer && MMsgSender::SendMsg(MMsgScanTarget(mmsg::kShredTarget, table[Shred].value)))
            return true;
        option.set(6, table[Shred].value);
    }
    if (table[Crash].found)
        option.set(5);
    return false;
}
